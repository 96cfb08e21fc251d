#pragma once
// Field lists of the product records.
//
// A record names its fields once, in the rows of core/base/field_list.h,
// X(Prefix, Type, Name, initial value...), and expands that list into its members and into
// the field copy of its Assign, so the two can never drift apart:
//
//   #define TFOO_FIELDS(X, ...) X(F, double, NRks, 0.0) X(f, bool, Allowed, false)
//   class TFoo : public TDBObject { MODEL_FIELD_MEMBERS(TFoo, TFOO_FIELDS) public: ... };
//   ... if (const auto* src = dynamic_cast<const TFoo*>(&aSource)) SUITE_FIELDS_COPY(TFOO_FIELDS, *this, *src)
//
// The X rows are properties: the field <Prefix><Name> (protected), its reader Name() and its
// writer Set<Name>(); so are the X_SHARED rows, the records another object owns that this one
// refers to (its seismic data, its base material). The X_FIELD and X_BY_CLASS rows are fields
// only, whose readers (named apart, or none) the class writes itself. The prefix is the field's
// first letter as the system spells it (F or f).
//
// The member list names its class: every class with a list is walked by the tests of every
// listed field (model/tests/record_fields_test.cpp), which find the classes by that name.

#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/base/field_list.h"
#include "model/records/db_object.h"

/// MODEL_PROPERTY with the field's prefix letter given: field <Prefix><Name>, reader Name(),
/// writer Set<Name>(). Leaves the access at protected.
#define MODEL_PREFIXED_PROPERTY(Prefix, Type, Name, ...) \
 public:                                                \
  SUITE_FIELD_ACCESSORS(Prefix, Type, Name)             \
                                                        \
 protected:                                             \
  Type Prefix##Name { __VA_ARGS__ }

#define MODEL_FIELD_PROPERTY(Prefix, Type, Name, ...) MODEL_PREFIXED_PROPERTY(Prefix, Type, Name, __VA_ARGS__);
/// The members of class T's field list, and VisitListedFields, which hands each row of the
/// list to aVisit(kind, stored name, field) (core::fields::TRowKind): for the tests that must
/// see every listed field, a template that only they instantiate. Leaves the access at
/// protected.
#define MODEL_FIELD_MEMBERS(T, FIELDS)                                                                  \
  SUITE_FIELDS(FIELDS, MODEL_FIELD_PROPERTY, MODEL_FIELD_DECL, MODEL_FIELD_PROPERTY, MODEL_FIELD_DECL) \
                                                                                                       \
 public:                                                                                               \
  template <class V>                                                                                   \
  void VisitListedFields(V&& aVisit) {                                                                 \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(*this)>, T>,                             \
                  "MODEL_FIELD_MEMBERS names a class other than its own");                             \
    SUITE_FIELDS(FIELDS, MODEL_FIELD_VISIT_GENERAL_, MODEL_FIELD_VISIT_FIELD_, MODEL_FIELD_VISIT_SHARED_, \
                 MODEL_FIELD_VISIT_BY_CLASS_)                                                          \
  }                                                                                                    \
                                                                                                       \
 protected:
#define MODEL_FIELD_DECL(Prefix, Type, Name, ...) \
 protected:                                     \
  Type Prefix##Name{__VA_ARGS__};
#define MODEL_FIELD_VISIT_GENERAL_(Prefix, Type, Name, ...) MODEL_FIELD_VISIT_ROW_(kGeneral, Prefix, Name)
#define MODEL_FIELD_VISIT_FIELD_(Prefix, Type, Name, ...) MODEL_FIELD_VISIT_ROW_(kField, Prefix, Name)
#define MODEL_FIELD_VISIT_SHARED_(Prefix, Type, Name, ...) MODEL_FIELD_VISIT_ROW_(kShared, Prefix, Name)
#define MODEL_FIELD_VISIT_BY_CLASS_(Prefix, Type, Name, ...) MODEL_FIELD_VISIT_ROW_(kByClass, Prefix, Name)
#define MODEL_FIELD_VISIT_ROW_(Kind, Prefix, Name) \
  aVisit(::core::fields::TRowKind::Kind, std::string_view(SUITE_FIELD_NAME(Prefix, Name)), this->Prefix##Name);
/// Copies one field through the reader of `src`, a source of another class with the same field.
#define MODEL_FIELD_COPY_READER(Prefix, Type, Name, ...) Prefix##Name = src.Name();

namespace model {

// Fields that refer to what another object owns: a record by its pointer (the seismic or fire
// data of an anchor, its base material) or a list the records share. Their copy is the
// reference itself, and their text says which object they refer to; found by
// argument-dependent lookup (core/base/field_list.h).

/// Refers the field to a record of its own, which lives as long as the program: for the tests
/// that must see every field take another value.
template <std::derived_from<TDBObject> T>
  requires(!std::is_abstract_v<T>)
void SetDistinct(T*& aField, int) {
  static std::deque<T> records;
  aField = &records.emplace_back();
}

template <std::derived_from<TDBObject> T>
std::string FieldText(T* const& aField) {
  return aField ? std::string("@").append(std::to_string(reinterpret_cast<std::uintptr_t>(aField))) : "null";
}

/// Refers the field to a new list of its own.
template <class T>
  requires(!std::is_abstract_v<T>)
void SetDistinct(std::shared_ptr<T>& aField, int) {
  aField = std::make_shared<T>();
}

template <class T>
std::string FieldText(const std::shared_ptr<T>& aField) {
  return aField ? std::string("@").append(std::to_string(reinterpret_cast<std::uintptr_t>(aField.get()))) : "null";
}

}  // namespace model
