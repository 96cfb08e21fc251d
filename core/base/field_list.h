#pragma once
// The field list of a persisted class: one row per field, from which the class gets its
// members, its copy, its persisted fields and the visit that compares two objects.
//
// The rules every list lives by:
//   - the stored order is the list order: a row is stored under its name, where it stands;
//   - a copy never shares what it owns: an owned object or list is copied into the target's
//     own one (AssignField), only an X_SHARED reference refers to the same object;
//   - the row kind decides copy and storage, never the expansion: every expansion of a list
//     treats a kind the same way in every class.
//
// A class names its own fields once, in their stored order, as an X-macro list of rows
// X(Prefix, Type, Name, initial value...):
//
//   #define TFOO_FIELDS(X, ...) X(F, double, NRk, 0.0) X(f, bool, Allowed, false) X(F, std::string, Text, )
//
// The field is <Prefix><Name> (FNRk), stored under that name; the prefix is the field's first
// letter as the system spells it. A list is expanded with SUITE_FIELDS(FIELDS, X, X_FIELD,
// X_SHARED, X_BY_CLASS, X_UNBOUNDED), and a list names the kinds its rows use (the `...` takes
// the others). The kinds:
//   X           the general row: a field with its reader Name() and writer Set<Name>();
//               copied and stored;
//   X_FIELD     a field without reader and writer of its name (the class has none, or
//               readers named apart); copied and stored;
//   X_SHARED    a reference to an object that others own, with its reader and writer as an X
//               row has them: the copy refers to the same object, and a stored form never
//               holds it;
//   X_BY_CLASS  stored, but left out of the list's copy: the class's own code copies it (through
//               a reader, by class) or keeps the target's own (a verification's report).
//   X_UNBOUNDED a general row whose number (or each number of its record) may be infinite, as
//               a length without limit is: stored as the others, and its reading takes the
//               infinities that a strict reading refuses for any other number.
// An expansion names one macro, X, or the four kinds above X_UNBOUNDED, or all five. Of one,
// only X_FIELD and X_UNBOUNDED take X (copied and stored alike, they differ from X in their
// members or their reading only); an X_SHARED or X_BY_CLASS row of the list stops the build
// there with a static_assert naming the row, as X would copy the one and store the other
// against their kinds. Of four, X_UNBOUNDED takes X. Expansions:
//   SUITE_FIELDS(FIELDS, SUITE_FIELD_DECL)      the members, in list order, of a list of X,
//                                               X_FIELD and X_UNBOUNDED rows;
//   SUITE_FIELDS_MEMBERS(FIELDS)                the members, the X, X_SHARED and X_UNBOUNDED
//                                               rows with reader and writer;
//   SUITE_FIELDS_COPY(FIELDS, TARGET, SOURCE)   copies all but the X_BY_CLASS rows;
//   SUITE_FIELDS_VISIT(FIELDS)                  hands every field of `aObject` with its stored
//                                               name to `aVisit`;
//   SUITE_FIELDS_BY_CLASS_NAMES(FIELDS)         the stored names of the X_BY_CLASS rows.
// The persistence descriptions expand the rows themselves (calc/calc_fields.h); "stored" is
// for the classes that persist, the product records are read by their mappers.
//
// Copy goes through AssignField, the visit through FieldOps: both plain assignment and plain
// values by default; a folder whose fields own objects (a unique_ptr to a list or to a
// sub-object) declares overloads of AssignField, SetDistinct and FieldText in the namespace of
// the owned type, where argument-dependent lookup finds them.

#include "core/base/enums.h"
#include "core/base/guid.h"
#include "core/geometry/point2d.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

// A set of named enumeration members: a distinct value holds two members (the empty set is the
// initial one), the text names the ordinals of its members.
template <NamedEnum E>
void SetDistinct(EnumSet<E>& aField, int aSeed) {
  constexpr std::size_t count = EnumCount<E>();
  const auto seed = static_cast<std::size_t>(aSeed < 0 ? -aSeed : aSeed);
  aField.Include(static_cast<E>(seed % count)).Include(static_cast<E>((seed + 1) % count));
}

template <NamedEnum E>
std::string FieldText(const EnumSet<E>& aField) {
  std::string text = "{";
  aField.ForEach([&text](E aMember) { text.append("#").append(std::to_string(static_cast<long long>(aMember))).append(";"); });
  return text.append("}");
}

}  // namespace core

namespace core::fields {

template <class F>
void AssignField(F& aTarget, const F& aSource) {
  aTarget = aSource;
}

/// Sets aField to a value that differs from the value it has when default-constructed; aSeed
/// makes the values of neighbouring fields differ too. For the tests that must see every field.
template <class F>
void SetDistinct(F& aField, int aSeed) {
  if constexpr (std::is_same_v<F, bool>) {
    aField = !aField;
  } else if constexpr (std::is_enum_v<F>) {
    // The next ordinal, or the first one for the last: enumerations have at least two values.
    const auto ordinal = static_cast<std::underlying_type_t<F>>(aField);
    aField = static_cast<F>(ordinal == 0 ? 1 : 0);
  } else if constexpr (std::is_integral_v<F>) {
    aField = static_cast<F>(aField + 1 + aSeed % 100);
  } else if constexpr (std::is_floating_point_v<F>) {
    // An infinite value (a length without limit) plus a step is the same value: start at 0.
    if (!std::isfinite(aField)) aField = F(0);
    aField = aField + 1.25 + aSeed;
  } else if constexpr (std::is_same_v<F, std::string>) {
    aField.append("v").append(std::to_string(aSeed));
  } else {
    static_assert(sizeof(F) == 0, "no SetDistinct for this field type");
  }
}

inline void SetDistinct(TPoint2D& aField, int aSeed) {
  SetDistinct(aField.x, aSeed);
  SetDistinct(aField.y, aSeed + 1);
}

inline void SetDistinct(TGUID& aField, int aSeed) {
  SetDistinct(aField.D1, aSeed);
  SetDistinct(aField.D4[0], aSeed + 1);
}

template <class E>
void SetDistinct(std::vector<E>& aField, int aSeed) {
  aField.emplace_back();
  SetDistinct(aField.back(), aSeed);
  aField.emplace_back();
  SetDistinct(aField.back(), aSeed + 1);
}

/// The value as text, exact enough that two texts differ when the values do.
template <class F>
std::string FieldText(const F& aField) {
  if constexpr (std::is_same_v<F, bool>) {
    return aField ? "true" : "false";
  } else if constexpr (std::is_enum_v<F>) {
    // Appended, not prefixed: a literal before a string trips GCC 12's -Wrestrict at -O2.
    return std::string("#").append(std::to_string(static_cast<long long>(aField)));
  } else if constexpr (std::is_integral_v<F>) {
    return std::to_string(static_cast<long long>(aField));
  } else if constexpr (std::is_floating_point_v<F>) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(aField));
    return text;
  } else if constexpr (std::is_same_v<F, std::string>) {
    return std::string("\"").append(aField).append("\"");
  } else {
    static_assert(sizeof(F) == 0, "no FieldText for this field type");
  }
}

inline std::string FieldText(const TPoint2D& aField) {
  return std::string("(").append(FieldText(aField.x)).append(",").append(FieldText(aField.y)).append(")");
}

inline std::string FieldText(const TGUID& aField) { return GUIDToString(aField); }

template <class E>
std::string FieldText(const std::vector<E>& aField) {
  std::string text = "[";
  for (const E& element : aField) text.append(FieldText(element)).append(";");
  return text.append("]");
}

/// The kind of a row (see above), for a visit that treats the kinds apart.
enum class TRowKind { kGeneral, kField, kShared, kByClass };

/// What a visit can do with a field whose type it does not know.
struct TFieldOps {
  void (*SetDistinct)(void* aField, int aSeed);
  std::string (*Text)(const void* aField);
};

template <class F>
const TFieldOps& FieldOps() {
  // Unqualified calls: the overloads of the field's own namespace take part.
  static const TFieldOps ops{[](void* aField, int aSeed) { SetDistinct(*static_cast<F*>(aField), aSeed); },
                             [](const void* aField) { return FieldText(*static_cast<const F*>(aField)); }};
  return ops;
}

/// One field of an object: where it is and what can be done with it.
struct TFieldRef {
  void* Field;
  const TFieldOps* Ops;
};

template <class F>
TFieldRef FieldRefOf(F& aField) {
  return {&aField, &FieldOps<F>()};
}

/// Receives the stored name and the field of each row in turn.
using TFieldVisit = std::function<void(std::string_view aName, TFieldRef aField)>;

template <class F>
void Copy(F& aTarget, const F& aSource) {
  AssignField(aTarget, aSource);
}

}  // namespace core::fields

/// The stored name of a row: "<Prefix><Name>".
#define SUITE_FIELD_NAME(Prefix, Name) #Prefix #Name
#define SUITE_FIELD_DECL(Prefix, Type, Name, ...) Type Prefix##Name{__VA_ARGS__};
/// The reader Name() and the writer Set<Name>() of a row's field.
#define SUITE_FIELD_ACCESSORS(Prefix, Type, Name)                                 \
  const std::type_identity_t<Type>& Name() const { return Prefix##Name; }        \
  void Set##Name(const std::type_identity_t<Type>& aValue) { Prefix##Name = aValue; }
/// The field with its reader and writer.
#define SUITE_FIELD_PROPERTY(Prefix, Type, Name, ...) \
  SUITE_FIELD_ACCESSORS(Prefix, Type, Name)           \
  SUITE_FIELD_DECL(Prefix, Type, Name, __VA_ARGS__)
#define SUITE_FIELD_VISIT(Prefix, Type, Name, ...) \
  aVisit(SUITE_FIELD_NAME(Prefix, Name), ::core::fields::FieldRefOf(aObject.Prefix##Name));
/// A row that an expansion leaves out.
#define SUITE_FIELD_SKIP(Prefix, Type, Name, ...)

/// The rows of FIELDS, each kind through its macro: X alone, the four kinds or all five (see
/// above).
#define SUITE_FIELDS(FIELDS, ...)                                                                   \
  SUITE_FIELDS_SELECT_(__VA_ARGS__, SUITE_FIELDS_5_, SUITE_FIELDS_4_, SUITE_FIELDS_SOME_, SUITE_FIELDS_SOME_, \
                       SUITE_FIELDS_1_, )                                                           \
  (FIELDS, __VA_ARGS__)
#define SUITE_FIELDS_SELECT_(A1, A2, A3, A4, A5, EXPANSION, ...) EXPANSION
#define SUITE_FIELDS_5_(FIELDS, X, X_FIELD, X_SHARED, X_BY_CLASS, X_UNBOUNDED) \
  FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, X_UNBOUNDED)
#define SUITE_FIELDS_4_(FIELDS, X, X_FIELD, X_SHARED, X_BY_CLASS) FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, X)
#define SUITE_FIELDS_1_(FIELDS, X) FIELDS(X, X, SUITE_FIELD_UNNAMED_SHARED_, SUITE_FIELD_UNNAMED_BY_CLASS_, X)
#define SUITE_FIELDS_SOME_(FIELDS, ...) \
  static_assert(false, "SUITE_FIELDS of " #FIELDS ": name one macro (X) or one for each of the four kinds (or the five)");
/// The rows that an expansion naming X alone cannot take.
#define SUITE_FIELD_UNNAMED_SHARED_(Prefix, Type, Name, ...)                                      \
  static_assert(false, "an expansion that names only X meets the X_SHARED row " #Prefix #Name \
                       ": a reference is neither copied as X nor stored, name the four kinds");
#define SUITE_FIELD_UNNAMED_BY_CLASS_(Prefix, Type, Name, ...)                                      \
  static_assert(false, "an expansion that names only X meets the X_BY_CLASS row " #Prefix #Name \
                       ": the class copies it itself, name the four kinds");

/// The members of FIELDS: the X and X_SHARED rows with reader and writer, the others fields only.
#define SUITE_FIELDS_MEMBERS(FIELDS) \
  SUITE_FIELDS(FIELDS, SUITE_FIELD_PROPERTY, SUITE_FIELD_DECL, SUITE_FIELD_PROPERTY, SUITE_FIELD_DECL)
/// Hands every row of `aObject` to `aVisit`, whatever its kind.
#define SUITE_FIELDS_VISIT(FIELDS) SUITE_FIELDS(FIELDS, SUITE_FIELD_VISIT, SUITE_FIELD_VISIT, SUITE_FIELD_VISIT, SUITE_FIELD_VISIT)

/// Copies the rows of FIELDS from SOURCE into TARGET (objects of the list's class), all but the
/// X_BY_CLASS rows, which are the class's.
#define SUITE_FIELDS_COPY(FIELDS, TARGET, SOURCE)                                                  \
  {                                                                                                \
    [[maybe_unused]] auto& suiteCopyTarget_ = (TARGET);                                            \
    [[maybe_unused]] const auto& suiteCopySource_ = (SOURCE);                                      \
    SUITE_FIELDS(FIELDS, SUITE_FIELD_COPY_, SUITE_FIELD_COPY_, SUITE_FIELD_COPY_, SUITE_FIELD_SKIP) \
  }
#define SUITE_FIELD_COPY_(Prefix, Type, Name, ...) \
  ::core::fields::Copy(suiteCopyTarget_.Prefix##Name, suiteCopySource_.Prefix##Name);
/// The stored names of the X_BY_CLASS rows of FIELDS, for a braced list of strings.
#define SUITE_FIELDS_BY_CLASS_NAMES(FIELDS) \
  SUITE_FIELDS(FIELDS, SUITE_FIELD_SKIP, SUITE_FIELD_SKIP, SUITE_FIELD_SKIP, SUITE_FIELD_NAME_ITEM_)
#define SUITE_FIELD_NAME_ITEM_(Prefix, Type, Name, ...) SUITE_FIELD_NAME(Prefix, Name),
