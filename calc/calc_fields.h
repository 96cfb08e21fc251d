#pragma once
// Field lists of the calculation's data classes: parameters, calculation anchors, force sets,
// results and verifications. A class names each stored field once, in its stored order, in the
// rows of core/base/field_list.h, and the list gives its members, its persistence, its copy and
// the visit of its fields, so none of them can leave a field out:
//
//   #define TFoo_FIELDS(X, X_FIELD, ...) X(F, double, A, 0.0) X_FIELD(F, int, B, 1)
//   class TFoo : public TBase { public: void Assign(const TFoo&); CALC_FIELD_MEMBERS(TFoo_FIELDS) };
//   CALC_FIELDS_DESCRIBE(TFoo, "Unit", TBase, TFoo_FIELDS)
//   void TFoo::Assign(const TFoo& aSource) { TBase::Assign(aSource); SUITE_FIELDS_COPY(TFoo_FIELDS, *this, aSource) }
//
// Here an X_FIELD field is public and filled by the libraries directly, an X_SHARED reference
// has its reader and writer as an X row has them and is never stored, and an X_BY_CLASS row is
// stored like the others. The verifications (calc/custom_nachweis.h) share the member,
// persistence and visit rows of this header.
//
// Owned member objects and lists (std::unique_ptr) are copied into the target's own object,
// and every listed class is registered for the tests that walk all of them
// (calc/tests/calc_fields_test.cpp).

#include "calc/calc_json.h"
#include "calc/object_list.h"
#include "core/base/field_list.h"
#include "persistence/attributes.h"
#include "persistence/generic_lists.h"
#include "persistence/rtti/declare.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace persistence {

// The persistence's plain lists of values held by a calculation class (the points of a force
// set): the copy takes the values into the target's own list.
template <class T>
void AssignField(std::unique_ptr<TList<T>>& aTarget, const std::unique_ptr<TList<T>>& aSource) {
  if (!aTarget) aTarget = std::make_unique<TList<T>>();
  aTarget->FItems = aSource ? aSource->FItems : std::vector<T>();
}
template <class T>
void SetDistinct(std::unique_ptr<TList<T>>& aField, int aSeed) {
  if (!aField) aField = std::make_unique<TList<T>>();
  core::fields::SetDistinct(aField->FItems, aSeed);
}
template <class T>
std::string FieldText(const std::unique_ptr<TList<T>>& aField) {
  return aField ? core::fields::FieldText(aField->FItems) : "null";
}

}  // namespace persistence

namespace calc {

/// Filled by CALC_FIELDS_DESCRIBE for each listed class: its base and the visit of its own rows.
template <class T>
struct TFieldList {
  static constexpr bool kListed = false;
};

template <class T>
concept ListedFields = TFieldList<T>::kListed;

/// Every field of the lists of T and of its listed bases, the own class first (as stored).
template <ListedFields T>
void VisitFields(T& aObject, const core::fields::TFieldVisit& aVisit) {
  TFieldList<T>::VisitOwn(aObject, aVisit);
  using BaseClass = typename TFieldList<T>::BaseClass;
  if constexpr (ListedFields<BaseClass>) VisitFields<BaseClass>(aObject, aVisit);
}

/// The names of the X_BY_CLASS rows of T's list and its listed bases' lists.
template <ListedFields T>
void ByClassNames(std::vector<std::string>& aNames) {
  TFieldList<T>::ByClassNames(aNames);
  using BaseClass = typename TFieldList<T>::BaseClass;
  if constexpr (ListedFields<BaseClass>) ByClassNames<BaseClass>(aNames);
}

/// Appends aRowNames (the expansion of SUITE_FIELDS_BY_CLASS_NAMES) to aNames.
inline void AppendRowNames(std::vector<std::string>& aNames, std::initializer_list<const char*> aRowNames) {
  aNames.insert(aNames.end(), aRowNames.begin(), aRowNames.end());
}

/// The field lists of the calculation's own object lists (TObjectList<Item>).
template <class L>
concept CalcObjectList = requires { typename L::value_type; } && std::derived_from<L, TObjectList<typename L::value_type>>;

// Fields that own objects, found by argument-dependent lookup from core::fields::Copy and the
// visit. A missing object is created, so that what reads the field always finds one; a missing
// source leaves the target as a new object has it.
template <class C>
  requires ListedFields<C> || CalcObjectList<C>
void AssignField(std::unique_ptr<C>& aTarget, const std::unique_ptr<C>& aSource) {
  if (!aTarget) aTarget = std::make_unique<C>();
  if (aSource)
    aTarget->Assign(*aSource);
  else
    aTarget->Assign(C());
}

// The test values of listed objects and object lists: every field of a member object, two items
// of the item class for a list (each of them with fields of its own); their texts name every
// field, so that two differ wherever one field does.
template <class C>
  requires ListedFields<C> || CalcObjectList<C>
void SetDistinct(std::unique_ptr<C>& aField, int aSeed);

template <class C>
  requires ListedFields<C> || CalcObjectList<C>
void SetDistinct(C& aField, int aSeed) {
  if constexpr (ListedFields<C>)
    VisitFields(aField, [&aSeed](std::string_view, core::fields::TFieldRef aRef) { aRef.Ops->SetDistinct(aRef.Field, aSeed += 3); });
  if constexpr (CalcObjectList<C>) {
    using Item = typename C::value_type;
    aField.Clear();
    for (int i = 0; i < 2; ++i) {
      std::unique_ptr<Item> item;
      SetDistinct(item, aSeed + 7 * i);
      aField.Add(std::move(item));
    }
  }
}

template <class C>
  requires ListedFields<C> || CalcObjectList<C>
std::string FieldText(const C& aField) {
  std::string text = "{";
  if constexpr (ListedFields<C>)
    VisitFields(const_cast<C&>(aField), [&text](std::string_view aName, core::fields::TFieldRef aRef) {
      text.append(aName).append("=").append(aRef.Ops->Text(aRef.Field)).append(";");
    });
  if constexpr (CalcObjectList<C>) {
    text += "[";
    for (const auto* item : aField) text += (item ? FieldItemText(*item) : std::string("null")) + ";";
    text += "]";
  }
  return text + "}";
}

template <class C>
  requires ListedFields<C> || CalcObjectList<C>
void SetDistinct(std::unique_ptr<C>& aField, int aSeed) {
  if (!aField) aField = std::make_unique<C>();
  SetDistinct(*aField, aSeed);
}

template <class C>
  requires ListedFields<C> || CalcObjectList<C>
std::string FieldText(const std::unique_ptr<C>& aField) {
  return aField ? FieldText(*aField) : "null";
}

/// An item's text (the verifications give theirs in calc/nachweis_fields.h).
template <class C>
  requires ListedFields<C> || CalcObjectList<C>
std::string FieldItemText(const C& aItem) {
  return FieldText(aItem);
}

/// The object a shared reference refers to in the tests that must see every field take
/// another value: one of its own that lives as long as the program. A reference to an abstract
/// class names a concrete one with a specialisation.
template <class T>
struct TSharedReferenceTarget {
  static T* Make() {
    static std::deque<T> objects;
    return &objects.emplace_back();
  }
};

namespace detail {
template <class T>
const core::fields::TFieldOps& SharedReferenceOps() {
  static const core::fields::TFieldOps ops{
      [](void* aField, int) { *static_cast<T**>(aField) = TSharedReferenceTarget<T>::Make(); },
      [](const void* aField) {
        const T* reference = *static_cast<T* const*>(aField);
        return reference ? "@" + std::to_string(reinterpret_cast<std::uintptr_t>(reference)) : std::string("null");
      }};
  return ops;
}
template <class T>
core::fields::TFieldRef SharedReferenceOf(T*& aField) {
  return {&aField, &SharedReferenceOps<T>()};
}
}  // namespace detail

// --- the registry of the listed classes, for the tests that walk every one ---

/// An object of a listed class, seen through its list.
class TListedObject {
 public:
  virtual ~TListedObject() = default;
  /// The fields of the class's list and its bases' lists, as stored.
  virtual void Visit(const core::fields::TFieldVisit& aVisit) = 0;
  /// The rows that the class's copy takes by its own rule (X_BY_CLASS), its bases' too.
  virtual std::vector<std::string> CopiedByClass() const = 0;
  /// The class has a copy (Assign); CopyFrom takes aSource's fields with it.
  virtual bool CanCopy() const = 0;
  virtual void CopyFrom(const TListedObject& aSource) = 0;
  /// The calculation JSON of the object, and its read into the object.
  virtual std::string Save() const = 0;
  virtual void Load(const std::string& aText) = 0;
};

struct TListedClass {
  std::string Name;                                   // "Unit.TName", as stored
  const std::type_info* Type = nullptr;
  bool Record = false;  // a record: stored inside the objects that hold one, never on its own
  std::unique_ptr<TListedObject> (*Create)() = nullptr;  // nullptr for an abstract class
};

/// Every listed class that the program has seen, in the order of registration.
std::vector<TListedClass>& ListedClasses();
bool RegisterListedClass(TListedClass aClass);

namespace detail {

template <class T, bool kRecord>
class TListedObjectOf final : public TListedObject {
 public:
  TListedObjectOf() : FObject(std::make_unique<T>()) {}
  void Visit(const core::fields::TFieldVisit& aVisit) override { VisitFields(*FObject, aVisit); }
  std::vector<std::string> CopiedByClass() const override {
    std::vector<std::string> names;
    ByClassNames<T>(names);
    return names;
  }
  bool CanCopy() const override {
    return requires(T& aTarget, const T& aSource) { aTarget.Assign(aSource); };
  }
  void CopyFrom(const TListedObject& aSource) override {
    if constexpr (requires(T& aTarget, const T& aSource) { aTarget.Assign(aSource); })
      FObject->Assign(*static_cast<const TListedObjectOf&>(aSource).FObject);
  }
  std::string Save() const override {
    if constexpr (kRecord)
      return {};
    else
      return CalcJson_Save(persistence::InstanceOf(*FObject), TCalcJsonBackEnd::cjbLibrary);
  }
  void Load(const std::string& aText) override {
    if constexpr (!kRecord) CalcJson_Load(aText, persistence::InstanceOf(*FObject), TCalcJsonBackEnd::cjbLibrary);
  }

 private:
  std::unique_ptr<T> FObject;
};

/// A stored row; a field whose stored form is not its own type has an overload of its own
/// (declared before the description that uses it).
template <class D, class C, class F, class... A>
void PersistField(D& d, const char* aName, F C::*aField, A&&... aAttributes) {
  d.Field(aName, aField, std::forward<A>(aAttributes)...);
}

template <class T, bool kRecord = false>
bool RegisterListed(const char* aUnit, const char* aName) {
  TListedClass c;
  c.Name = std::string(aUnit) + "." + aName;
  c.Type = &typeid(T);
  c.Record = kRecord;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    c.Create = []() -> std::unique_ptr<TListedObject> { return std::make_unique<TListedObjectOf<T, kRecord>>(); };
  return RegisterListedClass(std::move(c));
}

}  // namespace detail
}  // namespace calc

/// The members of a field list, inside the class body (the access is public).
#define CALC_FIELD_MEMBERS(FIELDS) \
 public:                           \
  SUITE_FIELDS_MEMBERS(FIELDS)

/// The visit of a list's rows of `aObject`; a shared reference is visited as a reference.
#define CALC_FIELDS_VISIT_(FIELDS) \
  SUITE_FIELDS(FIELDS, SUITE_FIELD_VISIT, SUITE_FIELD_VISIT, CALC_FIELD_VISIT_SHARED_, SUITE_FIELD_VISIT)
#define CALC_FIELD_VISIT_SHARED_(Prefix, Type, Name, ...) \
  aVisit(SUITE_FIELD_NAME(Prefix, Name), ::calc::detail::SharedReferenceOf(aObject.Prefix##Name));

/// The persistence of T (unit Unit, base Base) from its field list, the visit of the list and
/// the registration of T. At namespace scope in calc.
#define CALC_FIELDS_DESCRIBE(T, Unit, Base, FIELDS) \
  CALC_FIELD_LIST_(T, Base, false, Unit, FIELDS)    \
  PERSIST_CLASS(T, Unit, Base) { CALC_FIELDS_PERSIST_(T, FIELDS, CALC_FIELD_PERSIST_) }
/// The same for a list class whose own fields follow its "@Items" (each row carries Persist).
#define CALC_FIELDS_DESCRIBE_AFTER_ITEMS(T, Unit, Base, FIELDS) \
  CALC_FIELD_LIST_(T, Base, false, Unit, FIELDS)                \
  PERSIST_CLASS(T, Unit, Base) { CALC_FIELDS_PERSIST_(T, FIELDS, CALC_FIELD_PERSIST_AFTER_ITEMS_) }
/// The same for a record (no base, no registration of its own in the persistence's class chain).
#define CALC_FIELDS_DESCRIBE_RECORD(T, Unit, FIELDS) \
  CALC_FIELD_LIST_(T, void, true, Unit, FIELDS)      \
  PERSIST_RECORD(T, Unit) { CALC_FIELDS_PERSIST_(T, FIELDS, CALC_FIELD_PERSIST_) }

/// A stored row, under its name; an X_UNBOUNDED row carries the mark that lets it be infinite.
#define CALC_FIELD_PERSIST_(Prefix, Type, Name, ...) \
  ::calc::detail::PersistField(d, SUITE_FIELD_NAME(Prefix, Name), &PersistedClass::Prefix##Name);
#define CALC_FIELD_PERSIST_UNBOUNDED_(Prefix, Type, Name, ...)                                     \
  ::calc::detail::PersistField(d, SUITE_FIELD_NAME(Prefix, Name), &PersistedClass::Prefix##Name, \
                               ::persistence::PersistInfinite());
#define CALC_FIELD_PERSIST_AFTER_ITEMS_(Prefix, Type, Name, ...) \
  ::calc::detail::PersistField(d, SUITE_FIELD_NAME(Prefix, Name), &PersistedClass::Prefix##Name, ::persistence::Persist());
#define CALC_FIELD_PERSIST_AFTER_ITEMS_UNBOUNDED_(Prefix, Type, Name, ...)                          \
  ::calc::detail::PersistField(d, SUITE_FIELD_NAME(Prefix, Name), &PersistedClass::Prefix##Name, \
                               ::persistence::Persist(), ::persistence::PersistInfinite());
/// The stored rows of a description: every kind but the shared references (PERSIST_ROW names
/// the row's macro, PERSIST_ROW##UNBOUNDED_ that of its X_UNBOUNDED rows).
#define CALC_FIELDS_PERSIST_(T, FIELDS, PERSIST_ROW) \
  [[maybe_unused]] typedef T PersistedClass;         \
  SUITE_FIELDS(FIELDS, PERSIST_ROW, PERSIST_ROW, SUITE_FIELD_SKIP, PERSIST_ROW, PERSIST_ROW##UNBOUNDED_)
/// What a class and a record description share: the list's visit and by-class names, and the
/// registration for the tests (kRecord: stored inside the objects that hold one only).
#define CALC_FIELD_LIST_(T, Base, kRecord, Unit, FIELDS)                                                      \
  template <>                                                                                             \
  struct TFieldList<T> {                                                                                  \
    static constexpr bool kListed = true;                                                                 \
    using BaseClass = Base;                                                                               \
    static void VisitOwn([[maybe_unused]] T& aObject, [[maybe_unused]] const ::core::fields::TFieldVisit& aVisit) { \
      CALC_FIELDS_VISIT_(FIELDS)                                                                          \
    }                                                                                                     \
    static void ByClassNames(std::vector<std::string>& aNames) {                                          \
      ::calc::AppendRowNames(aNames, {SUITE_FIELDS_BY_CLASS_NAMES(FIELDS)});                               \
    }                                                                                                     \
  };                                                                                                      \
  inline const bool kListedClass_##T = ::calc::detail::RegisterListed<T, kRecord>(Unit, #T);

/// The list of a class without fields of its own.
#define CALC_NO_FIELDS(...)
