/*
 * Implements the verification base class, its class records, the texts for its values and the list
 * queries that sum up a load case. Class questions walk the Parent chain from ClassType() up to
 * the base, by name for IsClass and NachweisAs, by record address for InheritsFrom.
 * NachweisOhneVerdikt decides whether a performed result counts at all, and MaxEta, MaxAuslastung
 * and NachweisNichtMoeglich build on it, so a change to that rule shifts all three. The remaining
 * queries read the stored fields directly, so utilisation, type and the performed flag have to be
 * set before a list is asked.
 */
#include "calc/custom_nachweis.h"

#include "core/base/errors.h"
#include "core/base/stable_sort.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace calc {

namespace {

// Serves two ends: MaxAuslastung reports it for a verification that is not possible, and MinEta
// starts from it so that the first performed item can undercut it.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// --- the platform's Format, as far as verification texts use it ---

// The text of a value that does not exist: one that is no finite number.
constexpr std::string_view kMissingValue = "–";
bool ValueMissing(double aValue) { return !std::isfinite(aValue); }

// Builds the digits without a sign, pads them with zeros to the precision and puts the minus in
// front last, so -5 with precision 3 gives "-005" and not "0-5".
std::string FormatInteger(std::int64_t aValue, char aType, int aPrecision) {
  std::string digits;
  bool negative = false;
  if (aType == 'x') {
    static const char* kHex = "0123456789ABCDEF";
    auto u = static_cast<std::uint64_t>(aValue);
    // The loop body runs once even for 0, which therefore prints as "0" and not as an empty text.
    // Negative values show their 64-bit two's complement, so -1 gives sixteen F digits.
    do {
      digits.insert(digits.begin(), kHex[u & 15]);
      u >>= 4;
    } while (u);
  } else if (aType == 'u') {
    // Keeps the low 32 bits only: -1 prints as 4294967295.
    digits = std::to_string(static_cast<std::uint32_t>(aValue));
  } else {
    negative = aValue < 0;
    // Negates in unsigned arithmetic, because the smallest 64-bit integer has no positive
    // counterpart and negating it as a signed value would overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(aValue) : static_cast<std::uint64_t>(aValue);
    digits = std::to_string(magnitude);
  }
  if (aPrecision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(aPrecision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

/// Literal text, "%%" and conversions "%[-][width][.precision]type" with the types d, u, x, s
/// and f, g, e, n (numbers through the project formatter), one value each, in order.
std::string FormatValues(std::string_view aFormat, std::initializer_list<TFormatArg> aValues) {
  std::string out;
  auto next = aValues.begin();
  core::TFormatScanner scanner(aFormat);
  core::TFormatConversion conversion;
  while (scanner.Next(out, conversion)) {
    // Has to come before the iterator is dereferenced below. The opposite case is tolerated:
    // values left over after the last conversion are ignored.
    if (next == aValues.end()) core::ThrowInvalidFormat(aFormat);
    const auto& value = (next++)->Value();
    switch (conversion.Type) {
      case 'f':
      case 'g':
      case 'e':
      case 'n':
        // The stored alternative must match exactly, nothing is converted: ValueStr("%v", {5})
        // holds an integer and raises the format error, while {5.0} prints.
        if (!std::holds_alternative<double>(value)) core::ThrowInvalidFormat(aFormat);
        if (ValueMissing(std::get<double>(value)))
          out += kMissingValue;
        else
          core::AppendFloatConversion(out, conversion, std::get<double>(value), core::GetFormatSettings());
        break;
      case 'd':
      case 'u':
      case 'x':
        if (!std::holds_alternative<std::int64_t>(value)) core::ThrowInvalidFormat(aFormat);
        core::AppendPadded(out, FormatInteger(std::get<std::int64_t>(value), conversion.Type, conversion.Precision),
                           conversion);
        break;
      case 's': {
        if (!std::holds_alternative<std::string>(value)) core::ThrowInvalidFormat(aFormat);
        std::string_view text = std::get<std::string>(value);
        // A negative precision means that none was given and the whole text is kept; otherwise it
        // is the maximum length, as in "%.3s".
        if (conversion.Precision >= 0) text = text.substr(0, static_cast<std::size_t>(conversion.Precision));
        core::AppendPadded(out, text, conversion);
        break;
      }
      default:
        core::ThrowInvalidFormat(aFormat);
    }
  }
  return out;
}

/// Position of the first "%v" or "%V"; npos when there is none.
std::size_t FindPlaceholder(std::string_view aText) {
  // Written as i + 1 < size() because size() - 1 would wrap around to a huge number for an empty
  // text.
  for (std::size_t i = 0; i + 1 < aText.size(); ++i)
    if (aText[i] == '%' && (aText[i + 1] == 'v' || aText[i + 1] == 'V')) return i;
  return std::string_view::npos;
}

}  // namespace

// --- TNachweisClassInfo ---

std::string TNachweisClassInfo::QualifiedName() const {
  std::string result(UnitName);
  result += '.';
  result += ClassName;
  return result;
}

bool TNachweisClassInfo::HasQualifiedName(std::string_view aQualifiedName) const {
  // The length test must stay first: it guarantees that the index of the dot lies inside
  // aQualifiedName. Together with the dot, prefix and suffix it covers every character, so this is
  // full equality.
  return aQualifiedName.size() == UnitName.size() + 1 + ClassName.size() && aQualifiedName.starts_with(UnitName) &&
         aQualifiedName[UnitName.size()] == '.' && aQualifiedName.ends_with(ClassName);
}

bool TNachweisClassInfo::HasQualifiedNameOf(const TNachweisClassInfo& aOther) const {
  // Asked for every verification of a list a check looks through: the two "Unit.Class" names
  // are compared piece by piece where their dots stand at the same place, without making them,
  // when their hashes do not tell them apart already.
  if (NameHash != aOther.NameHash) return false;
  // Both full names contain one joining dot, so comparing the sums of the two parts compares the
  // full lengths.
  if (UnitName.size() + ClassName.size() != aOther.UnitName.size() + aOther.ClassName.size()) return false;
  if (UnitName.size() == aOther.UnitName.size()) return UnitName == aOther.UnitName && ClassName == aOther.ClassName;
  // Reached when the same total length is split differently. Unit "A.B" with class "C" and unit
  // "A" with class "B.C" both read "A.B.C", so here the joined name has to be built.
  return HasQualifiedName(aOther.QualifiedName());
}

// Compares addresses, so a record of the same name from another deliverable does not match here,
// although IsClass accepts it.
bool TNachweisClassInfo::InheritsFrom(const TNachweisClassInfo& aClass) const {
  for (const TNachweisClassInfo* c = this; c; c = c->Parent)
    if (c == &aClass) return true;
  return false;
}

// --- TCustomNachweis ---

namespace {
void VisitCommonFields(TCustomNachweis& aObject, [[maybe_unused]] const core::fields::TFieldVisit& aVisit) {
  CALC_FIELDS_VISIT_(TCustomNachweis_FIELDS)
}
void CommonByClassNames(std::vector<std::string>& aNames) {
  AppendRowNames(aNames, {SUITE_FIELDS_BY_CLASS_NAMES(TCustomNachweis_FIELDS)});
}
}  // namespace

// The null parent ends every walk along the Parent chain. The record is a function-local static,
// so it is built on first use and its address stays the same, which InheritsFrom relies on.
const TNachweisClassInfo& TCustomNachweis::StaticClass() {
  static const TNachweisClassInfo info{"CustomCalcNachweise", "TCustomNachweis", nullptr,
                                       detail::NachweisFactory<TCustomNachweis>(), &VisitCommonFields,
                                       &CommonByClassNames};
  return info;
}

const TNachweisClassInfo& TCustomNachweis::ClassType() const { return StaticClass(); }

TCustomNachweis::TCustomNachweis() : FUnitSettings(core::TUnitSettings::Make()) {}

TCustomNachweis::~TCustomNachweis() = default;

std::string TCustomNachweis::ShortName() const { return {}; }

void TCustomNachweis::Assign(const TCustomNachweis& aSource) {
  SUITE_FIELDS_COPY(TCustomNachweis_FIELDS, *this, aSource)
}

// An existing report is emptied and not replaced, so a pointer obtained earlier from
// ReportResult() stays valid across updates.
void TCustomNachweis::UpdateReport(TReportFormat) {
  if (!FReportResult)
    FReportResult = std::make_unique<TProofReportResult>();
  else
    FReportResult->Clear();
}

namespace {
std::string Is(std::string_view aWhat, double aValue) {
  return "the " + std::string(aWhat) + " is " + core::FormatGeneral(aValue);
}
}  // namespace

// The order of the tests matters: NaN makes every comparison false, so the finite checks come
// before the sign checks. With utilisation 0 and capacity 0 the answer is "the capacity is 0";
// with -1 and capacity 12 it is "it is not possible"; with 80 and capacity 12 it is empty.
std::string NachweisOhneVerdikt(const TCustomNachweis& n) {
  if (!n.FNachweisGefuehrt) return {};
  if (!std::isfinite(n.FEta)) return Is("utilisation", n.FEta);
  const auto* displacement = NachweisAs<TCustomNachweisVerschiebungen>(n);
  if (displacement && !std::isfinite(displacement->VerschiebungNV()))
    return Is("displacement", displacement->VerschiebungNV());
  // A capacity of 0 with a utilisation of 0 is the "passed" that a zero strength used to give.
  const bool capacityWithoutVerdict =
      !std::isfinite(n.FCapacity) || n.FCapacity < 0.0 || (n.FCapacity == 0.0 && n.FEta == 0.0);
  // A sound capacity and utilisation need not know whether the verification carries a capacity.
  if (!capacityWithoutVerdict && n.FEta >= 0.0) return {};
  // These class questions walk the class chain, so they are asked only once the plain number
  // checks have found something suspicious.
  const bool carriesCapacity = !displacement && !n.IsClass<TCustomNachweisInteraktion>();
  if (carriesCapacity && capacityWithoutVerdict) return Is("capacity", n.FCapacity);
  // The library's own -1: name the zero capacity where there is one, as the cause.
  if (n.FEta < 0.0) return carriesCapacity && n.FCapacity == 0.0 ? Is("capacity", n.FCapacity) : "it is not possible";
  // Ends here, for example, for an interaction with utilisation 0 and capacity 0: its capacity
  // means nothing, so it keeps its verdict.
  return {};
}

bool IsNachweisNichtMoeglich(const TCustomNachweis& aNachweis) { return !NachweisOhneVerdikt(aNachweis).empty(); }

// Looks at the utilisation alone, performed or not. A performed steel check with utilisation 0 and
// capacity 0 is not caught here, but IsNachweisNichtMoeglich reports it.
bool TCustomNachweis::NotPossible() const { return FEta < 0.0 || !std::isfinite(FEta); }

// The comparison is tolerant, so a tiny positive capacity within the tolerance of 0 counts as
// none.
bool TCustomNachweis::HasCapacity() const { return core::CompareValue(FCapacity, 0.0) > 0; }

// The address comparison answers the usual case at once; the name comparison after it also accepts
// a record that another deliverable made for the same class.
bool TCustomNachweis::IsClass(const TNachweisClassInfo& aClass) const {
  for (const TNachweisClassInfo* c = &ClassType(); c; c = c->Parent)
    if (c == &aClass || c->HasQualifiedNameOf(aClass)) return true;
  return false;
}

bool TCustomNachweis::IsClass(std::string_view aQualifiedName) const {
  for (const TNachweisClassInfo* c = &ClassType(); c; c = c->Parent)
    if (c->HasQualifiedName(aQualifiedName)) return true;
  return false;
}

// Only rewrites the placeholders; the other conversions in the text pass through and take their
// values in order. "%v of %d" becomes "%.2f of %d" and needs a double, then an integer.
std::string TCustomNachweis::ValueStr(std::string_view aFormatStr, std::initializer_list<TFormatArg> aValues) const {
  std::string format;
  for (std::size_t i = 0; i < aFormatStr.size(); ++i) {
    if (aFormatStr[i] == '%' && i + 1 < aFormatStr.size() && (aFormatStr[i + 1] == 'v' || aFormatStr[i + 1] == 'V')) {
      format += "%.2f";
      ++i;
    } else {
      format += aFormatStr[i];
    }
  }
  return FormatValues(format, aValues);
}

std::string TCustomNachweis::ValueStr(std::string_view aFormatStr, const std::vector<double>& aValues,
                                      const std::vector<core::TFormatUnit>& aUnits,
                                      const std::vector<int>& aAdditionalDecimalPlaces,
                                      const std::vector<bool>& aShortest) const {
  std::string text(aFormatStr);
  // A value without a unit is dropped, because there is nothing to convert it from; the two later
  // arrays may be shorter and fall back to their defaults.
  const std::size_t n = std::min(aValues.size(), aUnits.size());
  for (std::size_t i = 0; i < n; ++i) {
    const bool shortest = i < aShortest.size() && aShortest[i];
    const int additional = i < aAdditionalDecimalPlaces.size() ? aAdditionalDecimalPlaces[i] : 0;
    const std::string valueText =
        ValueMissing(aValues[i])
            ? std::string(kMissingValue)
            : core::TUnitHelper::ConvertedValueAsString(aValues[i], aUnits[i], FUnitSettings, true, shortest, additional);
    // Searches from the start each time: earlier placeholders have already been replaced, so value
    // i lands on the next one that is left.
    const std::size_t pos = FindPlaceholder(text);
    if (pos != std::string::npos) text.replace(pos, 2, valueText);
  }
  return text;
}

// FUnitSystem tells in which unit the caller's number is given and FUnitSettings in which it is
// shown. In the metric system 12.5 is read as 12.5 kN, otherwise as 12.5 lbf. The length, area,
// stress and moment forms work the same way.
std::string TCustomNachweis::ValueStrForce(double aValue) const {
  const bool metric = FUnitSystem == model::TUnitSystem::usMetric;
  return ValueStr("%v", {aValue}, {metric ? core::TFormatUnit::ffu_kN : core::TFormatUnit::ffu_lbf});
}

std::string TCustomNachweis::ValueStrLength(double aValue) const {
  const bool metric = FUnitSystem == model::TUnitSystem::usMetric;
  return ValueStr("%v", {aValue}, {metric ? core::TFormatUnit::flu_mm : core::TFormatUnit::flu_in});
}

std::string TCustomNachweis::ValueStrArea(double aValue) const {
  const bool metric = FUnitSystem == model::TUnitSystem::usMetric;
  return ValueStr("%v", {aValue}, {metric ? core::TFormatUnit::fsu_mm2 : core::TFormatUnit::fsu_in2});
}

std::string TCustomNachweis::ValueStrStress(double aValue) const {
  const bool metric = FUnitSystem == model::TUnitSystem::usMetric;
  return ValueStr("%v", {aValue}, {metric ? core::TFormatUnit::fsu_N_mm2 : core::TFormatUnit::fsu_psi});
}

// The metric moment is expected in kNm, although lengths are in mm: a moment of 2,000,000 Nmm has
// to be passed as 2.
std::string TCustomNachweis::ValueStrMoment(double aValue) const {
  const bool metric = FUnitSystem == model::TUnitSystem::usMetric;
  return ValueStr("%v", {aValue}, {metric ? core::TFormatUnit::fmu_kNm : core::TFormatUnit::fmu_lbf_in});
}

// --- TCustomNachweisInteraktion ---

TCustomNachweisInteraktion::TCustomNachweisInteraktion() {
  // Set in the body because these members belong to the base class and cannot appear in this
  // constructor's initialiser list. betaNV finds interactions by this type and not by their class.
  FNachweisType = TNachweisType::nwtInteraktion;
  FFailureKind = TFailureKind::fkNone;
}

std::string TCustomNachweisInteraktion::ShortName() const { return "β_NV"; }

// --- comparers ---

int TNachweisComparer::Compare(const TCustomNachweis& aLeft, const TCustomNachweis& aRight) const {
  // The difference of two infinities is NaN, so a comparison by difference could not find them
  // equal.
  if (aLeft.FEta == kInfinity && aRight.FEta == kInfinity) return 0;
  return core::CompareValue(aLeft.FEta, aRight.FEta);
}

int TNachweisVerschiebungComparer::Compare(const TCustomNachweis& aLeft, const TCustomNachweis& aRight) const {
  const auto* left = NachweisAs<TCustomNachweisVerschiebungen>(aLeft);
  const auto* right = NachweisAs<TCustomNachweisVerschiebungen>(aRight);
  // One verification of another kind is enough to make a sort with this comparer throw, so the
  // list must hold displacement verifications only.
  if (!left || !right) throw std::invalid_argument("only displacement verifications compare by displacement");
  return core::CompareValue(left->FVerschiebungNV, right->FVerschiebungNV);
}

// --- TNachweisList ---

TCustomNachweis* TNachweisList::AddNew(const TNachweisClassInfo& aCustomNachweisClass) {
  // Create is null exactly for abstract classes, see NachweisFactory, so this also guards the call
  // below.
  if (!aCustomNachweisClass.Create)
    throw std::invalid_argument("abstract verification class " + aCustomNachweisClass.QualifiedName());
  return Add(aCustomNachweisClass.Create());
}

void TNachweisList::Assign(const TNachweisList& aSource) {
  // Without this, assigning a list to itself would clear the source before anything was copied.
  if (&aSource == this) return;
  Clear();
  for (const TCustomNachweis* source : aSource) {
    // Creating through the item's own record keeps its actual class; the virtual Assign then fills
    // the fields of that class too. The target keeps its own comparer.
    std::unique_ptr<TCustomNachweis> item = source->ClassType().Create();
    item->Assign(*source);
    Add(std::move(item));
  }
}

// Starts at 0 and takes only greater values, so items with 0, -1 or NaN never win. Utilisations of
// 0, -1, 80 and 80 give 80 and the first item holding it; without a winner the result is 0 and the
// item null. No verdict is asked for, so an infinite utilisation is returned as it is, unlike in
// MaxEta.
double TNachweisList::MaxEtaOfType(TNachweisType aType, TCustomNachweis** aNachweis) const {
  double result = 0.0;
  TCustomNachweis* best = nullptr;
  for (TCustomNachweis* n : *this) {
    if (!n->FNachweisGefuehrt || n->FNachweisType != aType) continue;
    if (n->FEta > result) {
      result = n->FEta;
      best = n;
    }
  }
  if (aNachweis) *aNachweis = best;
  return result;
}

double TNachweisList::betaN(TCustomNachweis*& aNachweis) const {
  return MaxEtaOfType(TNachweisType::nwtTension, &aNachweis);
}
double TNachweisList::betaN() const { return MaxEtaOfType(TNachweisType::nwtTension, nullptr); }
double TNachweisList::betaV(TCustomNachweis*& aNachweis) const {
  return MaxEtaOfType(TNachweisType::nwtShear, &aNachweis);
}
double TNachweisList::betaV() const { return MaxEtaOfType(TNachweisType::nwtShear, nullptr); }
double TNachweisList::betaTensionShear(TCustomNachweis*& aNachweis) const {
  return MaxEtaOfType(TNachweisType::nwtTensionShear, &aNachweis);
}
double TNachweisList::betaMultipleFastening(TCustomNachweis*& aNachweis) const {
  return MaxEtaOfType(TNachweisType::nwtMultipleFastenings, &aNachweis);
}
double TNachweisList::betaNV() const { return MaxEtaOfType(TNachweisType::nwtInteraktion, nullptr); }

// Takes the first match in list order, whether it was performed or not; callers that need a result
// have to check FNachweisGefuehrt themselves.
TCustomNachweis* TNachweisList::GetNachweis(TNachweisKind aNachweisKind) const {
  for (TCustomNachweis* n : *this)
    if (n->FNachweisKind == aNachweisKind) return n;
  return nullptr;
}

TCustomNachweis* TNachweisList::GetNachweis(TNachweisType aNachweisType) const {
  for (TCustomNachweis* n : *this)
    if (n->FNachweisType == aNachweisType) return n;
  return nullptr;
}

TCustomNachweis* TNachweisList::GetNachweisByClass(const TNachweisClassInfo& aNachweisClass) const {
  for (TCustomNachweis* n : *this)
    if (n->IsClass(aNachweisClass)) return n;
  return nullptr;
}

TCustomNachweis* TNachweisList::GetNachweisByFailureKind(TNachweisType aNachweisType, TFailureKind aFailureKind,
                                                         bool aCheckNachweisGefuehrt) const {
  TCustomNachweis* best = nullptr;
  for (TCustomNachweis* n : *this) {
    if (n->FNachweisType != aNachweisType || n->FFailureKind != aFailureKind) continue;
    if (aCheckNachweisGefuehrt && !n->FNachweisGefuehrt) continue;
    // The first match is taken whatever its utilisation, so an item with -1 can be returned, which
    // MaxEtaOfType would never do.
    if (!best || core::CompareValue(n->FEta, best->FEta) > 0) best = n;
  }
  return best;
}

TCustomNachweis* TNachweisList::GetNachweisMaxEta(TNachweisType aNachweisType,
                                                  const TFailureKindSet& aFailureKindSet) const {
  TCustomNachweis* best = nullptr;
  for (TCustomNachweis* n : *this) {
    if (!n->FNachweisGefuehrt || n->FNachweisType != aNachweisType || !aFailureKindSet.Contains(n->FFailureKind))
      continue;
    if (!best || n->FEta > best->FEta) best = n;
  }
  return best;
}

void TNachweisList::GetNachweiseBetonkantenbruch(TNachweisList& aList) const {
  // The items stay the property of this list; an owning target would delete them a second time.
  if (aList.OwnsObjects()) throw std::invalid_argument("the list of edge-failure verifications must not own them");
  aList.Clear();
  for (TCustomNachweis* n : *this)
    if (n->IsClass(kCustomNachweisBetonkantenbruchName)) aList.Add(n);
}

std::vector<TCustomNachweis*> TNachweisList::GetNachweiseBetonkantenbruch() const {
  // Not owning, so the items survive when this helper list goes out of scope. The returned
  // pointers are valid only as long as the items themselves.
  TNachweisList list(false);
  GetNachweiseBetonkantenbruch(list);
  return list.Items();
}

// A utilisation of -1 is not zero, so a performed verification that was not possible is counted as
// well.
int TNachweisList::GetNachweisGefuehrtCount() const {
  int count = 0;
  for (const TCustomNachweis* n : *this)
    if (n->FNachweisGefuehrt && !core::IsZero(n->FEta)) ++count;
  return count;
}

double TNachweisList::MaxEta() const {
  double result = 0.0;
  // The verdict is asked only of a verification that would raise the maximum.
  for (const TCustomNachweis* n : *this)
    if (n->FNachweisGefuehrt && n->FEta > result && !IsNachweisNichtMoeglich(*n)) result = n->FEta;
  return result;
}

double TNachweisList::MaxAuslastung() const {
  double result = 0.0;
  for (const TCustomNachweis* n : *this) {
    if (!n->FNachweisGefuehrt) continue;
    // One impossible verification decides the result: 80 and -1 give infinity here, while MaxEta
    // gives 80.
    const double eta = core::SameValue(n->FEta, -1.0) || IsNachweisNichtMoeglich(*n) ? kInfinity : n->FEta;
    if (eta > result) result = eta;
  }
  return result;
}

double TNachweisList::MinEta() const {
  double result = kInfinity;
  for (const TCustomNachweis* n : *this) {
    if (!n->FNachweisGefuehrt) continue;
    if (n->FEta < result) result = n->FEta;
    // Lifts a negative mark to 0: 35 followed by -1 ends at 0 and not at -1.
    if (result <= 0.0) result = 0.0;
  }
  return result;
}

double TNachweisList::MaxVerschiebung() const {
  double result = 0.0;
  for (const TCustomNachweis* n : *this) {
    if (!n->FNachweisGefuehrt || n->FNachweisType != TNachweisType::nwtVerschiebung) continue;
    // The type field alone does not prove the class, so the cast is checked before the
    // displacement is read.
    if (const auto* v = NachweisAs<TCustomNachweisVerschiebungen>(*n); v && v->FVerschiebungNV > result)
      result = v->FVerschiebungNV;
  }
  return result;
}

// The sign is tested separately because IsNachweisNichtMoeglich is false for every verification
// that was not performed.
bool TNachweisList::NachweisNichtMoeglich() const {
  for (const TCustomNachweis* n : *this)
    if (n->FEta < 0.0 || IsNachweisNichtMoeglich(*n)) return true;
  return false;
}

void TNachweisList::UpdateReport(TReportFormat aReportFormat) {
  for (TCustomNachweis* n : *this) n->UpdateReport(aReportFormat);
}

void TNachweisList::Sort() {
  if (fComparer) Sort(*fComparer);
}

void TNachweisList::Sort(const TCustomNachweisComparer& aComparer) {
  Reorder([&](std::vector<TCustomNachweis*>& items) {
    // Only pointers change places, so references to the items stay valid. A tolerant comparer can
    // call a equal to b and b equal to c, yet a less than c, which is not the strict weak ordering
    // that std::stable_sort demands.
    core::SafeStableSort(items.begin(), items.end(),
                         [&](const TCustomNachweis* a, const TCustomNachweis* b) { return aComparer.Compare(*a, *b) < 0; });
  });
}

}  // namespace calc
