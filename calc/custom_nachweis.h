#pragma once
// Verification base and list (unit CustomCalcNachweise).
//
// A verification is one check of one load case (steel failure, pull-out, concrete cone, edge
// failure, interaction, displacement, ...) with its load, capacity and utilisation in percent
// (100 = fully used, -1 = not possible). The concrete classes belong to the calculation
// methods and derive from TCustomNachweis; everything that judges a design reads them through
// the TNachweisList queries.
//
// Classes of verifications. Each class names itself with CALC_NACHWEIS_CLASS in its body and is
// described right after it with CALC_NACHWEIS_PERSIST (unit name, base class, then the persisted
// fields as for PERSIST_CLASS). That gives the class record TNachweisClassInfo (unit-qualified
// name, base, virtual constructor) and the persistence description from one unit name. Every
// deliverable that compiles a class has its own record of it, so
//   - IsClass and GetNachweisByClass compare the unit-qualified names (as the persistence
//     writes them under "@Type"), and so also accept an object that another deliverable
//     created from its own copy of a same-named class, while
//   - InheritsFrom tests the class records themselves (class identity).
//
// Persisted form: every field under its name, the fields of the object's own class first, then
// those of each base; a verification list is an object holding "@Items", each item with the
// "@Type" of its actual class. "FReportResult" is null until the first UpdateReport and is read
// only into an existing report. A class the reader does not know is read as TCustomNachweis.

#include "calc/calc_fields.h"
#include "calc/nachweis_kind.h"
#include "calc/object_list.h"
#include "calc/proof_report_result.h"
#include "core/base/enums.h"
#include "core/base/field_list.h"
#include "core/units/unit_helper.h"
#include "core/units/unit_settings.h"
#include "model/enums/duebel_types.h"
#include "calc/persist_core_records.h"
#include "persistence/rtti/declare.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace calc {

SUITE_ENUM(TNachweisType, nwtNone, nwtTension, nwtShear, nwtInteraktion, nwtVerschiebung, nwtTensionShear,
           nwtMultipleFastenings, nwtAnkerplattendicke, nwtSpaltzugbewehrung, nwtSandwich)
PERSIST_ENUM(TNachweisType, "CustomCalcNachweise")
SUITE_ENUM(TFailureKind, fkNone, fkSteel, fkConcrete, fkReinforcement, fkTimber, fkSandwich)
PERSIST_ENUM(TFailureKind, "CustomCalcNachweise")
using TFailureKindSet = core::EnumSet<TFailureKind>;
SUITE_ENUM(TPeriodType, ptLong, ptShort)
PERSIST_ENUM(TPeriodType, "CustomCalcNachweise")
SUITE_ENUM(TReportFormat, rfDefault, rfTR054)
PERSIST_ENUM(TReportFormat, "CustomCalcNachweise")

class TCustomNachweis;

namespace detail {
/// FNV-1a of "Unit.Class": records of one name hash alike, so unequal hashes are unequal names.
constexpr std::uint64_t QualifiedNameHash(std::string_view aUnitName, std::string_view aClassName) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](char c) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  };
  for (const char c : aUnitName) add(c);
  add('.');
  for (const char c : aClassName) add(c);
  return hash;
}
}  // namespace detail

/// The class record of a verification class.
struct TNachweisClassInfo {
  std::string_view UnitName;
  std::string_view ClassName;
  const TNachweisClassInfo* Parent = nullptr;  // none for TCustomNachweis
  std::unique_ptr<TCustomNachweis> (*Create)() = nullptr;  // none for an abstract class
  /// Hands the fields of the class's own field list (not its bases') to the visit; none for a
  /// class without a list (calc/nachweis_fields.h).
  void (*VisitOwnFields)(TCustomNachweis& aObject, const core::fields::TFieldVisit& aVisit) = nullptr;
  /// Appends the stored names of the X_BY_CLASS rows of the class's own field list: the
  /// fields its Assign leaves to its own code. None for a class without a list.
  void (*ByClassNames)(std::vector<std::string>& aNames) = nullptr;
  /// The class's Assign takes its base's fields first (false: they stay the target's).
  bool AssignTakesBase = true;
  /// The hash of "Unit.Class", made with the record: the checks ask for the class of every
  /// verification they look through, and most answers are a no that the hashes give at once.
  std::uint64_t NameHash = detail::QualifiedNameHash(UnitName, ClassName);

  /// "Unit.Class".
  std::string QualifiedName() const;
  bool HasQualifiedName(std::string_view aQualifiedName) const;
  /// Whether both have the same "Unit.Class".
  bool HasQualifiedNameOf(const TNachweisClassInfo& aOther) const;
  /// This class or one of its bases is aClass (the very record).
  bool InheritsFrom(const TNachweisClassInfo& aClass) const;
};
using TCustomNachweisClass = const TNachweisClassInfo*;

namespace detail {
template <class T>
constexpr auto NachweisFactory() -> std::unique_ptr<TCustomNachweis> (*)() {
  if constexpr (std::is_abstract_v<T>)
    return nullptr;
  else
    return []() -> std::unique_ptr<TCustomNachweis> { return std::make_unique<T>(); };
}
}  // namespace detail

#define CALC_NACHWEIS_CLASS(T)                            \
 public:                                                  \
  static const ::calc::TNachweisClassInfo& StaticClass(); \
  const ::calc::TNachweisClassInfo& ClassType() const override

/// Defines the class record of T and describes T for the persistence; the field list follows
/// as the body, with the builder `d`. Use it at namespace scope in T's own namespace.
#define CALC_NACHWEIS_PERSIST(T, Unit, Base) CALC_NACHWEIS_PERSIST_VISIT(T, Unit, Base, nullptr, nullptr, true)
/// The same for a class with a field list: aVisitOwnFields visits the list's fields,
/// aByClassNames names its X_BY_CLASS rows.
#define CALC_NACHWEIS_PERSIST_VISIT(T, Unit, Base, aVisitOwnFields, aByClassNames, kAssignTakesBase) \
  inline const ::calc::TNachweisClassInfo& T::StaticClass() {                                      \
    static const ::calc::TNachweisClassInfo info{Unit,                                             \
                                                 #T,                                               \
                                                 &Base::StaticClass(),                             \
                                                 ::calc::detail::NachweisFactory<T>(),             \
                                                 aVisitOwnFields,                                  \
                                                 aByClassNames,                                    \
                                                 kAssignTakesBase};                                \
    return info;                                                                                   \
  }                                                                                                \
  inline const ::calc::TNachweisClassInfo& T::ClassType() const { return StaticClass(); }          \
  PERSIST_CLASS(T, Unit, Base)

// One field list per class, for its members, its Assign, its persistence and the visit of its
// fields, in the rows and by the expansions of the data classes (calc/calc_fields.h). A class
// names its own fields once, in their stored order, before its declaration:
//   #define TFoo_FIELDS(X, ...) X(F, double, A, 0.0) X(F, std::string, B, )
//   class TFoo : public TBase { ...  void Assign(const TCustomNachweis&) override;
//                               CALC_FIELD_MEMBERS(TFoo_FIELDS) };
//   CALC_NACHWEIS_DESCRIBE(TFoo, "Unit", TBase, TFoo_FIELDS)
// which gives the members, the class record with the visit of the list, the persistence
// description and the body of TFoo::Assign: the base's Assign, then every listed field but the
// X_BY_CLASS ones from a source of the same class. Fields that own objects need
// calc/nachweis_fields.h.

/// The class record, the persistence and the visit of T's field list (without Assign);
/// kAssignTakesBase: T's Assign starts with its base's.
#define CALC_NACHWEIS_DESCRIBE_FIELDS(T, Unit, Base, FIELDS, kAssignTakesBase)                  \
  inline void CalcVisitOwnFields_##T(::calc::TCustomNachweis& aVisited,                         \
                                     [[maybe_unused]] const ::core::fields::TFieldVisit& aVisit) { \
    [[maybe_unused]] T& aObject = static_cast<T&>(aVisited);                                    \
    CALC_FIELDS_VISIT_(FIELDS)                                                                  \
  }                                                                                             \
  inline void CalcByClassNames_##T(std::vector<std::string>& aNames) {                          \
    ::calc::AppendRowNames(aNames, {SUITE_FIELDS_BY_CLASS_NAMES(FIELDS)});                       \
  }                                                                                             \
  CALC_NACHWEIS_PERSIST_VISIT(T, Unit, Base, &CalcVisitOwnFields_##T, &CalcByClassNames_##T, kAssignTakesBase) { \
    CALC_FIELDS_PERSIST_(T, FIELDS, CALC_FIELD_PERSIST_)                                        \
  }

/// The copy of T's own fields, for the body of its Assign from `aSourceObject`.
#define CALC_NACHWEIS_COPY_FIELDS(T, FIELDS)                    \
  if (const T* source = ::calc::NachweisAs<T>(aSourceObject)) { \
    SUITE_FIELDS_COPY(FIELDS, *this, *source)                   \
  }

#define CALC_NACHWEIS_DESCRIBE(T, Unit, Base, FIELDS)                   \
  inline void T::Assign(const ::calc::TCustomNachweis& aSourceObject) { \
    Base::Assign(aSourceObject);                                        \
    CALC_NACHWEIS_COPY_FIELDS(T, FIELDS)                                \
  }                                                                     \
  CALC_NACHWEIS_DESCRIBE_FIELDS(T, Unit, Base, FIELDS, true)

// Unit-qualified names of the library base classes that the program selects by name.
inline constexpr std::string_view kCustomNachweisBetonkantenbruchName = "CalcNachweiseEC.TCustomNachweisBetonkantenbruch";
inline constexpr std::string_view kCustomNachweisStahlVersagenName = "CalcNachweiseEC.TCustomNachweisStahlVersagen";
inline constexpr std::string_view kSteelFailureTension_ACI318Name = "CalcNachweiseACI318.TSteelFailureTension_ACI318";

/// The fields every verification has, in their stored order. Eta has the readers eta() and
/// Seteta(); a copy keeps its own report: the reader ReportResult() hands out the report itself
/// (none before UpdateReport).
#define TCustomNachweis_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)       \
  X_FIELD(F, double, Eta, 0.0) /* utilisation in percent */            \
  X(F, bool, NachweisGefuehrt, false)                                  \
  X(F, TNachweisType, NachweisType, TNachweisType::nwtNone)            \
  X(F, TNachweisKind, NachweisKind, TNachweisKind::nkNone)             \
  X_BY_CLASS(F, std::unique_ptr<TProofReportResult>, ReportResult, )   \
  X(F, double, Load, 0.0)                                              \
  X(F, double, Capacity, 0.0)                                          \
  X(F, TFailureKind, FailureKind, TFailureKind::fkNone)                \
  X(F, model::TLoadType, LoadType, model::TLoadType::ltNormal)         \
  X(F, model::TUnitSystem, UnitSystem, model::TUnitSystem::usMetric)   \
  X(F, core::TUnitSettings, UnitSettings, )

/// One value of the array-of-const ValueStr: a number, a text or a Boolean.
class TFormatArg {
 public:
  TFormatArg(int aValue) : fValue(std::int64_t{aValue}) {}
  TFormatArg(std::int64_t aValue) : fValue(aValue) {}
  TFormatArg(double aValue) : fValue(aValue) {}
  TFormatArg(const char* aValue) : fValue(std::string(aValue)) {}
  TFormatArg(std::string aValue) : fValue(std::move(aValue)) {}
  TFormatArg(bool aValue) : fValue(aValue) {}

  const std::variant<std::int64_t, double, std::string, bool>& Value() const { return fValue; }

 private:
  std::variant<std::int64_t, double, std::string, bool> fValue;
};

class TCustomNachweis {
 public:
  TCustomNachweis();
  TCustomNachweis(const TCustomNachweis&) = delete;
  TCustomNachweis& operator=(const TCustomNachweis&) = delete;
  virtual ~TCustomNachweis();

  static const TNachweisClassInfo& StaticClass();
  /// The record of the object's own class.
  virtual const TNachweisClassInfo& ClassType() const;

  /// Short symbol for tables; empty here.
  virtual std::string ShortName() const;
  /// Copies the common fields and the unit settings, never the report. Subclasses call it first
  /// and then copy their own fields when the source is of their class.
  virtual void Assign(const TCustomNachweis& aSource);
  /// Creates the report when there is none and empties it; subclasses then add their lines.
  virtual void UpdateReport(TReportFormat aReportFormat);

  double eta() const { return FEta; }
  void Seteta(double aValue) { FEta = aValue; }
  TProofReportResult* ReportResult() const { return FReportResult.get(); }
  // The common fields in their stored order; FUnitSettings is set by the constructor.
  CALC_FIELD_MEMBERS(TCustomNachweis_FIELDS)

  bool HasCapacity() const;
  /// The utilisation marks a verification that was not possible: negative or no finite number.
  bool NotPossible() const;
  bool IsDynamic() const { return FLoadType == model::TLoadType::ltDynamic; }
  bool IsFire() const { return FLoadType == model::TLoadType::ltFire; }
  bool IsSeismic() const { return FLoadType == model::TLoadType::ltSeismic; }

  /// The object's class or one of its bases has the unit-qualified name of aClass.
  bool IsClass(const TNachweisClassInfo& aClass) const;
  bool IsClass(std::string_view aQualifiedName) const;
  template <class C>
  bool IsClass() const {
    return IsClass(C::StaticClass());
  }
  /// The object's class is aClass or derives from it (class identity).
  bool InheritsFrom(const TNachweisClassInfo& aClass) const { return ClassType().InheritsFrom(aClass); }

  /// Both forms write "–" for a value that is no finite number.
  /// Every "%v" (any case) becomes "%.2f", then the values are formatted into the text with
  /// the process-wide format settings; a value that does not suit its conversion, or too few
  /// values, raise core::EConvertError.
  std::string ValueStr(std::string_view aFormatStr, std::initializer_list<TFormatArg> aValues) const;
  /// Value i, given in aUnits[i], converted into the display unit of UnitSettings and written
  /// with that unit's decimals plus aAdditionalDecimalPlaces[i] (0 beyond the array), the
  /// shortest form when aShortest[i] (false beyond the array) and the suffix, replaces the first
  /// "%v" (any case) left in the text. Surplus values and surplus placeholders stay unused.
  std::string ValueStr(std::string_view aFormatStr, const std::vector<double>& aValues,
                       const std::vector<core::TFormatUnit>& aUnits, const std::vector<int>& aAdditionalDecimalPlaces = {},
                       const std::vector<bool>& aShortest = {}) const;
  std::string ValueStrForce(double aValue) const;
  std::string ValueStrLength(double aValue) const;
  std::string ValueStrArea(double aValue) const;
  std::string ValueStrStress(double aValue) const;
  std::string ValueStrMoment(double aValue) const;
};

PERSIST_CLASS(TCustomNachweis, "CustomCalcNachweise", persistence::TObject) {
  CALC_FIELDS_PERSIST_(TCustomNachweis, TCustomNachweis_FIELDS, CALC_FIELD_PERSIST_)
}

/// The object as the verification class C, when it is of that class by name (see IsClass); the
/// layouts are the same in every deliverable, being compiled from the same declarations.
template <class C>
const C* NachweisAs(const TCustomNachweis& aNachweis) {
  // The C++ cast as well: a class described under another base is no C, and the compiler sees
  // that a verification of another class never reaches the fields of a C.
  return aNachweis.IsClass(C::StaticClass()) ? dynamic_cast<const C*>(&aNachweis) : nullptr;
}
template <class C>
C* NachweisAs(TCustomNachweis& aNachweis) {
  return aNachweis.IsClass(C::StaticClass()) ? dynamic_cast<C*>(&aNachweis) : nullptr;
}

/// Interaction of tension and shear.
#define TCustomNachweisInteraktion_FIELDS(X, ...)                  \
  X(F, double, BetaV, 0.0) /* share from shear */                  \
  X(F, double, BetaN, 0.0) /* share from tension */                \
  X(F, double, Alpha, 0.0) /* exponent of the interaction equation */ \
  X(F, bool, Interaktion120Prozent, false)
class TCustomNachweisInteraktion : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisInteraktion);

 public:
  TCustomNachweisInteraktion();

  std::string ShortName() const override;
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomNachweisInteraktion_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisInteraktion, "CustomCalcNachweise", TCustomNachweis,
                       TCustomNachweisInteraktion_FIELDS)

/// Displacement; each concrete class tells whether it is long-term or short-term.
#define TCustomNachweisVerschiebungen_FIELDS(X, ...) X(F, double, VerschiebungNV, 0.0)
class TCustomNachweisVerschiebungen : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisVerschiebungen);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomNachweisVerschiebungen_FIELDS)
  TPeriodType PeriodType() const { return GetPeriodType(); }

 protected:
  virtual TPeriodType GetPeriodType() const = 0;
};
CALC_NACHWEIS_DESCRIBE(TCustomNachweisVerschiebungen, "CustomCalcNachweise", TCustomNachweis,
                       TCustomNachweisVerschiebungen_FIELDS)

/// The one rule for a verdict: a performed verification has one only when its utilisation is a
/// finite number not below 0 and, for a verification that carries a capacity (every one but the
/// interaction and the displacement verifications), the capacity is a finite number not below
/// 0, and not 0 with a utilisation of 0 (a zero strength, never a pass); a displacement must be
/// a finite number too. What keeps it from a verdict, for the message:
/// "the utilisation is NaN", "the capacity is 0", "it is not possible" (a negative utilisation,
/// the library's own mark) ...; empty when it has a verdict or was not performed.
std::string NachweisOhneVerdikt(const TCustomNachweis& aNachweis);
/// A performed verification without a verdict: it counts as not possible (utilisation -1).
bool IsNachweisNichtMoeglich(const TCustomNachweis& aNachweis);

/// Orders verifications for TNachweisList::Sort: negative when Left goes first.
class TCustomNachweisComparer {
 public:
  virtual ~TCustomNachweisComparer() = default;
  virtual int Compare(const TCustomNachweis& aLeft, const TCustomNachweis& aRight) const = 0;
};

/// By utilisation, lowest first (tolerant); two infinite utilisations are equal.
class TNachweisComparer : public TCustomNachweisComparer {
 public:
  int Compare(const TCustomNachweis& aLeft, const TCustomNachweis& aRight) const override;
};

/// Displacement verifications by displacement, smallest first (tolerant). Other verifications
/// raise std::invalid_argument.
class TNachweisVerschiebungComparer : public TCustomNachweisComparer {
 public:
  int Compare(const TCustomNachweis& aLeft, const TCustomNachweis& aRight) const override;
};

/// The verifications of one load case. "Performed" means NachweisGefuehrt. Utilisations compare
/// exactly unless stated; a candidate replaces the best so far only when strictly greater (or
/// smaller), so the first in list order wins a tie. Queries that return an item return nullptr
/// when nothing qualifies.
class TNachweisList : public TObjectList<TCustomNachweis> {
 public:
  explicit TNachweisList(bool aOwnsObjects = true) : TObjectList<TCustomNachweis>(aOwnsObjects) {}
  /// A list that Sort orders with aComparer.
  explicit TNachweisList(std::shared_ptr<const TCustomNachweisComparer> aComparer, bool aOwnsObjects = true)
      : TObjectList<TCustomNachweis>(aOwnsObjects), fComparer(std::move(aComparer)) {}

  /// Creates an instance with the class's virtual constructor and appends it; an abstract class
  /// raises std::invalid_argument.
  TCustomNachweis* AddNew(const TNachweisClassInfo& aCustomNachweisClass);
  template <class C>
  C* AddNew() {
    return static_cast<C*>(AddNew(C::StaticClass()));
  }
  /// Replaces the items by new instances of the source items' own classes, filled with Assign.
  void Assign(const TNachweisList& aSource);

  double betaN(TCustomNachweis*& aNachweis) const;
  double betaN() const;
  double betaV(TCustomNachweis*& aNachweis) const;
  double betaV() const;
  double betaTensionShear(TCustomNachweis*& aNachweis) const;
  double betaMultipleFastening(TCustomNachweis*& aNachweis) const;
  double betaNV() const;

  TCustomNachweis* GetNachweis(TNachweisKind aNachweisKind) const;
  TCustomNachweis* GetNachweis(TNachweisType aNachweisType) const;
  /// The first item of that class or of a class derived from it, by unit-qualified name (see
  /// IsClass): a verification the TR 029 library made from its own copy of the class is found.
  TCustomNachweis* GetNachweisByClass(const TNachweisClassInfo& aNachweisClass) const;
  template <class C>
  C* GetNachweisByClass() const {
    return static_cast<C*>(GetNachweisByClass(C::StaticClass()));
  }
  /// Of the items of that type and failure kind (performed ones only when asked), the one with
  /// the largest utilisation; a later item wins only when greater by the tolerant comparison.
  TCustomNachweis* GetNachweisByFailureKind(TNachweisType aNachweisType, TFailureKind aFailureKind,
                                            bool aCheckNachweisGefuehrt) const;
  TCustomNachweis* GetNachweisMaxEta(TNachweisType aNachweisType, const TFailureKindSet& aFailureKindSet) const;

  /// Empties aList and appends every concrete edge-failure verification (by class name);
  /// aList must not own its items (an owning list raises std::invalid_argument).
  void GetNachweiseBetonkantenbruch(TNachweisList& aList) const;
  std::vector<TCustomNachweis*> GetNachweiseBetonkantenbruch() const;

  /// Performed items whose utilisation is not zero.
  int GetNachweisGefuehrtCount() const;
  /// Largest utilisation of the performed items that have a verdict: one that is not possible,
  /// whatever number it holds, counts as -1.
  double MaxEta() const;
  /// As MaxEta, with a verification that is not possible counting as +infinity.
  double MaxAuslastung() const;
  /// Smallest utilisation of the performed items, never below 0; +infinity when none.
  double MinEta() const;
  double MaxVerschiebung() const;
  /// Some item, performed or not, has a negative utilisation, or a performed one has no
  /// verdict (IsNachweisNichtMoeglich).
  bool NachweisNichtMoeglich() const;
  void UpdateReport(TReportFormat aReportFormat);

  /// Orders the items with the list's comparer; without one the order stays.
  void Sort();
  void Sort(const TCustomNachweisComparer& aComparer);

 private:
  double MaxEtaOfType(TNachweisType aType, TCustomNachweis** aNachweis) const;

  std::shared_ptr<const TCustomNachweisComparer> fComparer;
};
PERSIST_CLASS(TNachweisList, "CustomCalcNachweise", TObjectList<TCustomNachweis>) {}

}  // namespace calc
