/*
 * Finds the governing entries in a tree of anchor results, load combinations, load-case results
 * and verifications, and derives utilisation and validity from them. A combination is judged by
 * its load-case result with the highest utilisation, an anchor by its governing combination, and
 * the result as a whole picks the anchor to show. Nothing found on the way is stored, so each
 * query follows the current values of the verifications. Utilisations are percentages with 100 as
 * the limit. CheckVerdicts changes verifications and adds messages, so validity queries see its
 * findings only once it has run.
 */
#include "calc/result.h"

#include "calc/calc_duebel.h"
#include "calc/calc_json.h"
// The European and ACI 318 verification classes register here, so that every deliverable that
// reads a result knows them by their "@Type" names.
#include "calc/nachweise_aci318.h"
#include "calc/nachweise_tr029.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "model/anchors/custom_duebel.h"
#include "model/records/product_records.h"
#include "persistence/backend/persist_json.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace calc {

using model::TLoadKind;
using model::TLoadType;

namespace {

// Start value of the searches for a minimum, and the rank of a combination that has no governing
// result.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Blanks become no-break spaces and "*" a middle dot, so that a term never breaks apart.
std::string ProtectTerm(const std::string& aTerm) {
  std::string result;
  // Each replacement takes two bytes in UTF-8 instead of one, so the spare eight bytes cover eight
  // replacements before the string has to grow.
  result.reserve(aTerm.size() + 8);
  // Going byte by byte is enough for Greek letters as well: no byte of a multi-byte UTF-8
  // character equals a blank or an asterisk, so they pass through unchanged.
  for (char c : aTerm) {
    if (c == ' ')
      result += "\u00A0";
    else if (c == '*')
      result += "\u00B7";
    else
      result += c;
  }
  return result;
}

// Related kinds share an alias. The non-empty ones have one letter, an underscore and an index,
// and TLoadShortCut::SchortcutAsRTF depends on this shape because it cuts by position.
std::string LoadKindAlias(TLoadKind aKind) {
  switch (aKind) {
    case TLoadKind::lkNone: return "F_n";
    case TLoadKind::lkEigengewicht:
    case TLoadKind::lkG: return "F_G";
    case TLoadKind::lkZusatzlast: return "F_Add";
    case TLoadKind::lkWind: return "F_W";
    case TLoadKind::lkSchneeUnter1000:
    case TLoadKind::lkSchneeUeber1000: return "F_S";
    case TLoadKind::lkSonstige: return "";
    case TLoadKind::lkA:
    case TLoadKind::lkAuflehnlast: return "F_A";
    case TLoadKind::lkB: return "F_B";
    case TLoadKind::lkC: return "F_C";
    case TLoadKind::lkD: return "F_D";
    case TLoadKind::lkE: return "F_E";
    case TLoadKind::lkF: return "F_F";
    case TLoadKind::lkH: return "F_H";
    case TLoadKind::lkBlumenkastenlast: return "F_Bk";
    case TLoadKind::lkHolmachslastPositiv:
    case TLoadKind::lkHolmachslastNegativ: return "F_ax";
    case TLoadKind::lkHorizontaleNutzlastNachAussen: return "F_Ha";
    case TLoadKind::lkHorizontaleNutzlastNachInnen: return "F_Hi";
    case TLoadKind::lkWinddruckD:
    case TLoadKind::lkWinddruckAB: return "F_Wd";
    case TLoadKind::lkWindsogE:
    case TLoadKind::lkWindsogAB: return "F_Ws";
    case TLoadKind::lkWinddruckDWindsogEPositive: return "F_W+";
    case TLoadKind::lkWinddruckDWindsogENegative: return "F_W-";
  }
  // The switch has no default label, so a value without a case ends here with an empty alias.
  return "";
}

/// The verification list of a combination's governing load case; nullptr without one.
const TNachweisList* GoverningNachweise(const TLastKombination* aKombination) {
  if (!aKombination) return nullptr;
  // LastfallResult searches the load-case results anew on each call. It gives nullptr when none
  // can be chosen, and callers then use their own substitute value.
  const TLastfallResult* r = aKombination->LastfallResult();
  return r ? r->FNachweise.get() : nullptr;
}

}  // namespace

// ============================================================== load cases

void TCustomLastfalLoad::Assign(const TCustomLastfalLoad& aSource) {
  SUITE_FIELDS_COPY(TCustomLastfalLoad_FIELDS, *this, aSource)
}

// A moment about y or z is enough without any normal force, since bending pulls on one side of the
// connection. The zero test has a tolerance, so rounding residue does not count as load.
bool TCustomLastfalLoad::HasTension() const {
  for (double v : {FN, FN_sus, FMy, FMy_sus, FMz, FMz_sus})
    if (!core::IsZero(v)) return true;
  return false;
}

// The moment about x counts as shear because torsion reaches the anchors as forces across their
// axes.
bool TCustomLastfalLoad::HasShear() const {
  for (double v : {FVy, FVz, FMx})
    if (!core::IsZero(v)) return true;
  return false;
}

// The normal force counts only when negative, a bending moment with either sign, since bending
// presses on one side whichever way it turns. FN = 5 without moments gives false, the same force
// with FMy = 1 gives true.
bool TCustomLastfalLoad::HasCompression() const {
  if (core::CompareValue(FN, 0.0) < 0 || core::CompareValue(FN_sus, 0.0) < 0) return true;
  for (double v : {FMy, FMy_sus, FMz, FMz_sus})
    if (!core::IsZero(v)) return true;
  return false;
}

void TLastfallItem::Assign(const TLastfallItem& aSource) {
  TCustomLastfalLoad::Assign(aSource);
  SUITE_FIELDS_COPY(TLastfallItem_FIELDS, *this, aSource)
}

double TLastfallItem::CalcLoad(TLastfallItemType atype) const {
  double load = 0.0;
  switch (atype) {
    case TLastfallItemType::litNone: return 0.0;
    case TLastfallItemType::litN: load = FN; break;
    case TLastfallItemType::litN_sus: load = FN_sus; break;
    case TLastfallItemType::litVy: load = FVy; break;
    case TLastfallItemType::litVz: load = FVz; break;
    case TLastfallItemType::litMx: load = FMx; break;
    case TLastfallItemType::litMy: load = FMy; break;
    case TLastfallItemType::litMy_sus: load = FMy_sus; break;
    case TLastfallItemType::litMz: load = FMz; break;
    case TLastfallItemType::litMz_sus: load = FMz_sus; break;
  }
  // All four factors are applied without a look at their Has flags, so a factor that is not meant
  // to act must hold 1. FN = 10 with gamma 1.5, psi0 0.7 and the others 1 gives 10.5; a factor
  // left at 0 would wipe out the load.
  return load * FGamma * FPsi0 * FPsi1 * FPsi2;
}

// AsText takes the empty string as "no symbol" and then leaves out the multiplication sign as
// well.
std::string TLastfallItem::GammaAsString(bool aAsRTFString) const {
  switch (FLoadType) {
    case TLoadType::ltStaendig: return aAsRTFString ? "γ{\\sub\\dn5 G}" : "γ_G";
    case TLoadType::ltVeraenderlich: return aAsRTFString ? "γ{\\sub\\dn5 Q}" : "γ_Q";
    default: return "";
  }
}

std::string TLastfallItem::LoadAliasAsFormulaStringDefault(bool aAsRTFString) const {
  const std::string alias = LoadKindAlias(FLoadKind);
  return aAsRTFString ? TLoadShortCut::SchortcutAsRTF(alias) : alias;
}

// The load number is not part of this text. AsText appends it, so a permanent load with number 1
// ends up as "G_1".
std::string TLastfallItem::LoadAliasAsValueString(bool aAsRTFString) const {
  switch (FLoadType) {
    case TLoadType::ltNormal: return aAsRTFString ? "S{\\sub\\dn5 d}" : "S_d";
    case TLoadType::ltStaendig: return "G";
    case TLoadType::ltVeraenderlich: return "Q";
    case TLoadType::ltFire: return aAsRTFString ? "A{\\sub\\dn5 d}" : "A_d";
    case TLoadType::ltSeismic: return aAsRTFString ? "A{\\sub\\dn5 Ed}" : "A_Ed";
    default: return "";
  }
}

void TLastfallItemList::Assign(const TLastfallItemList& aSource) { AssignCopies(aSource); }

bool TLastfallItemList::HasTension() const {
  for (const TLastfallItem* item : *this)
    if (item->HasTension()) return true;
  return false;
}

bool TLastfallItemList::HasShear() const {
  for (const TLastfallItem* item : *this)
    if (item->HasShear()) return true;
  return false;
}

bool TLastfallItemList::HasCompression() const {
  for (const TLastfallItem* item : *this)
    if (item->HasCompression()) return true;
  return false;
}

// ============================================================== load-case results

TLastfallResult::TLastfallResult()
    : FSchnittkraftList(std::make_unique<TSchnittkraftList>()),
      FNachweise(std::make_unique<TNachweisList>()),
      FBetonkantenNachweise(std::make_unique<TNachweisList>(std::make_shared<TNachweisComparer>())) {}

void TLastfallResult::Assign(const TLastfallResult& aSource) {
  if (&aSource == this) return;
  SUITE_FIELDS_COPY(TLastfallResult_FIELDS, *this, aSource)
}

TSchnittkraefte* TLastfallResult::SchnittkraefteDefault() const { return FSchnittkraftList->GetDefaultSchnittkraft(); }

void TLastfallResult::GetNachweiseOfType(TNachweisType aType, TNachweisList& aNachweisList) const {
  // The selected verifications stay the property of this result, and an owning list would delete
  // them a second time. The check comes before Clear, so a rejected list keeps its content.
  if (aNachweisList.OwnsObjects()) throw std::invalid_argument("the list of selected verifications must not own them");
  aNachweisList.Clear();
  for (TCustomNachweis* n : *FNachweise)
    if (n->FNachweisType == aType) aNachweisList.Add(n);
}

void TLastfallResult::GetNachweiseTension(TNachweisList& aList) const { GetNachweiseOfType(TNachweisType::nwtTension, aList); }
void TLastfallResult::GetNachweiseShear(TNachweisList& aList) const { GetNachweiseOfType(TNachweisType::nwtShear, aList); }
void TLastfallResult::GetNachweiseInteraktion(TNachweisList& aList) const {
  GetNachweiseOfType(TNachweisType::nwtInteraktion, aList);
}
void TLastfallResult::GetNachweiseVerschiebung(TNachweisList& aList) const {
  GetNachweiseOfType(TNachweisType::nwtVerschiebung, aList);
}
void TLastfallResult::GetNachweiseSchraegzug(TNachweisList& aList) const {
  GetNachweiseOfType(TNachweisType::nwtTensionShear, aList);
}
void TLastfallResult::GetNachweiseMehrfachbefestigung(TNachweisList& aList) const {
  GetNachweiseOfType(TNachweisType::nwtMultipleFastenings, aList);
}
void TLastfallResult::GetNachweiseSandwich(TNachweisList& aList) const {
  GetNachweiseOfType(TNachweisType::nwtSandwich, aList);
}

// The first verification of the wanted period is taken whatever its value, later ones only when
// strictly larger, so the earlier one stays on a tie. Without a displacement verification for the
// period the result is nullptr.
TCustomNachweisVerschiebungen* TLastfallResult::GetNachweisMaxVerschiebung(TPeriodType aPeriod) const {
  TCustomNachweisVerschiebungen* best = nullptr;
  for (TCustomNachweis* n : *FNachweise) {
    auto* v = NachweisAs<TCustomNachweisVerschiebungen>(*n);
    if (!v || v->PeriodType() != aPeriod) continue;
    if (!best || v->FVerschiebungNV > best->FVerschiebungNV) best = v;
  }
  return best;
}

TCustomNachweisVerschiebungen* TLastfallResult::GetNachweisMaxVerschiebungKurz() const {
  return GetNachweisMaxVerschiebung(TPeriodType::ptShort);
}
TCustomNachweisVerschiebungen* TLastfallResult::GetNachweisMaxVerschiebungLang() const {
  return GetNachweisMaxVerschiebung(TPeriodType::ptLong);
}

// One performed verification is enough. The concrete-edge list is not consulted, and
// TDuebelResult::IsCalculated rests on this answer.
bool TLastfallResult::HasNachweisGefuehrt() const {
  for (const TCustomNachweis* n : *FNachweise)
    if (n->FNachweisGefuehrt) return true;
  return false;
}

void TLastfallResultList::Assign(const TLastfallResultList& aSource) { AssignCopies(aSource); }

TLastfallResult* TLastfallResultList::GetLastfallResultMaxEta() const {
  TLastfallResult* best = nullptr;
  // Starting at the lowest finite number lets a negative utilisation, such as the -1 set by
  // CheckVerdicts, still be chosen when nothing higher exists.
  double value = std::numeric_limits<double>::lowest();
  for (TLastfallResult* r : *this) {
    const double eta = r->FNachweise->MaxEta();
    // The comparison has a tolerance and equal values keep the earlier result: for 80, 95 and 95
    // the second one is returned.
    if (core::CompareValue(eta, value) > 0) {
      value = eta;
      best = r;
    }
  }
  return best;
}

bool TLastfallResultList::HasShearHorizontal() const {
  for (const TLastfallResult* r : *this)
    if (!r->FSchnittkraftList->IsEmpty() && r->FSchnittkraftList->HasShearHorizontal()) return true;
  return false;
}

bool TLastfallResultList::HasShearVertikal() const {
  for (const TLastfallResult* r : *this)
    if (!r->FSchnittkraftList->IsEmpty() && r->FSchnittkraftList->HasShearVertikal()) return true;
  return false;
}

// ============================================================== load combinations

TLastKombination::TLastKombination()
    : FLastfallResultList(std::make_unique<TLastfallResultList>()), FLastfallItemList(std::make_unique<TLastfallItemList>()) {
  // A new combination already holds one load-case result. Code that adds another instead of
  // filling this one ends up with two.
  FLastfallResultList->Add(std::make_unique<TLastfallResult>());
}

TLastfallItem* TLastKombination::Init(double aN, double aVy, double aVz, double aMx, double aMy, double aMz,
                                      TLoadKind aLoadKind, TLoadType aLoadType, int aLF, double agamma, bool aHasGamma,
                                      double aPsi0, bool aHasPsi0, double aPsi1, bool aHasPsi1, double aPsi2,
                                      bool aHasPsi2) {
  // Each call appends a further load case and leaves the earlier ones alone, so calling twice with
  // the same values doubles what CalcLoad sums up. The returned item stays in the list.
  TLastfallItem* item = FLastfallItemList->NewItem();
  item->FN = aN;
  // The sustained parts of the normal force and the bending moments start out equal to the full
  // values. A caller with a smaller sustained part has to lower them on the returned item.
  item->FN_sus = aN;
  item->FVy = aVy;
  item->FVz = aVz;
  item->FMx = aMx;
  item->FMy = aMy;
  item->FMy_sus = aMy;
  item->FMz = aMz;
  item->FMz_sus = aMz;
  item->FLoadKind = aLoadKind;
  item->FLoadType = aLoadType;
  item->FLF = aLF;
  item->FGamma = agamma;
  item->FHasGamma = aHasGamma;
  item->FPsi0 = aPsi0;
  item->FHasPsi0 = aHasPsi0;
  item->FPsi1 = aPsi1;
  item->FHasPsi1 = aHasPsi1;
  item->FPsi2 = aPsi2;
  item->FHasPsi2 = aHasPsi2;
  return item;
}

void TLastKombination::Assign(const TLastKombination& aSource) {
  if (&aSource == this) return;
  SUITE_FIELDS_COPY(TLastKombination_FIELDS, *this, aSource)
}

double TLastKombination::CalcLoad(TLastfallItemType atype) const {
  double sum = 0.0;
  // The factored loads are added with their signs, so opposing load cases cancel: 10.5 and -4 give
  // 6.5.
  for (const TLastfallItem* item : *FLastfallItemList) sum += item->CalcLoad(atype);
  return sum;
}

// Permanent and variable combinations count as normal too. AsText uses this to decide whether a
// load case without a partial factor is shown with 1.0.
bool TLastKombination::IsLoadTypeNormal() const {
  return FLoadType == TLoadType::ltNormal || FLoadType == TLoadType::ltStaendig || FLoadType == TLoadType::ltVeraenderlich;
}

TLastfallResult* TLastKombination::LastfallResult() const { return FLastfallResultList->GetLastfallResultMaxEta(); }

// Two independent choices shape the text: symbols or numbers for the factors, and load kind or
// numbered load type for the load. A permanent load of kind lkG, number 1 and factor 1.35 reads
// "E_d = γ_G * G_1" as Formula and "E_d = 1.35 * F_G" as ValueDefault, apart from the protected
// blanks and dots.
std::string TLastKombination::AsText(TTextForm aForm, bool aAsRTFString) const {
  const bool symbols = aForm == TTextForm::Formula || aForm == TTextForm::FormulaDefault;
  const bool byKind = aForm == TTextForm::FormulaDefault || aForm == TTextForm::ValueDefault;
  std::string text = aAsRTFString ? "E{\\sub\\dn5d} = " : "E_d = ";
  bool first = true;
  for (const TLastfallItem* item : *FLastfallItemList) {
    std::string term;
    // The value forms show the partial factor of every load case that has one; the symbol forms
    // name it where the load type has a symbol.
    if (item->FHasGamma) {
      const std::string gamma = symbols ? item->GammaAsString(aAsRTFString) : core::FormatFloat("%.2f", item->FGamma);
      if (!gamma.empty()) term += gamma + " * ";
    } else if (IsLoadTypeNormal()) {
      // The type of the combination decides here, not that of the load case. The number 1.0
      // appears in the symbol forms as well, since there is no symbol for it.
      term += core::FormatFloat("%.1f * ", 1.0);
    }
    const struct {
      bool Has;
      double Value;
      const char* Symbol;
      const char* RTFSymbol;
    } psis[] = {{item->FHasPsi0, item->FPsi0, "ψ_0", "ψ{\\sub\\dn5 0}"},
                {item->FHasPsi1, item->FPsi1, "ψ_1", "ψ{\\sub\\dn5 1}"},
                {item->FHasPsi2, item->FPsi2, "ψ_2", "ψ{\\sub\\dn5 2}"}};
    // A factor is shown when its flag is set, even if its value is 1. The order is fixed, so ψ_0
    // comes before ψ_1 and ψ_2.
    for (const auto& psi : psis) {
      if (!psi.Has) continue;
      term += symbols ? std::string(aAsRTFString ? psi.RTFSymbol : psi.Symbol) + " * "
                      : core::FormatFloat("%.2f * ", psi.Value);
    }
    // The kind forms carry no load number, so two wind loads read the same; the type forms tell
    // them apart by FLF.
    if (byKind) {
      term += item->LoadAliasAsFormulaStringDefault(aAsRTFString);
    } else {
      term += item->LoadAliasAsValueString(aAsRTFString);
      const std::string number = std::to_string(item->FLF);
      term += aAsRTFString ? "{\\sub\\dn5 " + number + "}" : "_" + number;
    }
    // The separator is added outside ProtectTerm and keeps its ordinary blanks, so a long text can
    // wrap around the plus sign but not inside a term.
    if (!first) text += " + ";
    text += ProtectTerm(term);
    first = false;
  }
  return text;
}

std::string TLastKombination::AsFormulaString(bool aAsRTFString) const { return AsText(TTextForm::Formula, aAsRTFString); }
std::string TLastKombination::AsFormulaStringDefault(bool aAsRTFString) const {
  return AsText(TTextForm::FormulaDefault, aAsRTFString);
}
std::string TLastKombination::AsValueString(bool aAsRTFString) const { return AsText(TTextForm::Value, aAsRTFString); }
std::string TLastKombination::AsValueStringDefault(bool aAsRTFString) const {
  return AsText(TTextForm::ValueDefault, aAsRTFString);
}

// --- the list ---

void TLastKombinationList::Assign(const TLastKombinationList& aSource) { AssignCopies(aSource); }

// Common search behind the queries for the highest utilisation. It scores each accepted
// combination by its governing verifications and returns a pointer into this list, or nullptr when
// no combination beats the start score.
template <class Pred>
TLastKombination* TLastKombinationList::GetMax(TMeasure aMeasure, bool aFirstIsStart, Pred aIsCandidate) const {
  struct TScore {
    double Measure, BetaN, BetaV;
  };
  auto score = [aMeasure](const TLastKombination& k) -> TScore {
    const TNachweisList* l = GoverningNachweise(&k);
    if (!l) return {0.0, 0.0, 0.0};  // no load-case result: an empty verification list
    return {aMeasure == TMeasure::MaxEta ? l->MaxEta() : l->MaxAuslastung(), l->betaN(), l->betaV()};
  };
  TLastKombination* best = nullptr;
  // Below any score of zero or more, so a combination without a load-case result, which scores 0,
  // can still be found. A measure of exactly -1 gets in through the tie rule if one of its beta
  // values is above -1.
  TScore bestScore{-1.0, -1.0, -1.0};
  std::size_t start = 0;
  // In this mode the first combination is the answer until another beats it, so a non-empty list
  // never yields nullptr. The first one is not put to aIsCandidate, which is why the callers using
  // this mode accept every combination.
  if (aFirstIsStart) {
    if (IsEmpty()) return nullptr;
    best = First();
    bestScore = score(*best);
    start = 1;
  }
  for (std::size_t i = start; i < Items().size(); ++i) {
    TLastKombination* k = Items()[i];
    if (!aIsCandidate(*k)) continue;
    const TScore s = score(*k);
    const int c = core::CompareValue(s.Measure, bestScore.Measure);
    // With equal measures a higher value of either beta is enough to take over: (80, 0.6, 0.2)
    // replaces (80, 0.5, 0.9) because 0.6 exceeds 0.5. With all three equal the earlier
    // combination stays.
    if (c > 0 || (c == 0 && (core::CompareValue(s.BetaN, bestScore.BetaN) > 0 ||
                             core::CompareValue(s.BetaV, bestScore.BetaV) > 0))) {
      best = k;
      bestScore = s;
    }
  }
  return best;
}

TLastKombination* TLastKombinationList::GetLastKombinationMaxEta() const {
  return GetMax(TMeasure::MaxEta, true, [](const TLastKombination&) { return true; });
}

TLastKombination* TLastKombinationList::GetLastKombinationMaxAuslastung() const {
  return GetMax(TMeasure::MaxAuslastung, true, [](const TLastKombination&) { return true; });
}

TLastKombination* TLastKombinationList::GetLastKombinationMaxEta(const model::TLoadTypeSet& aLoadTypeSet) const {
  TLastKombination* best =
      GetMax(TMeasure::MaxEta, false, [&](const TLastKombination& k) { return aLoadTypeSet.Contains(k.FLoadType); });
  // When no matching combination beats the start score, the first one of a matching load type is
  // returned, so nullptr means that none matches. The MaxAuslastung counterpart has no such
  // fallback.
  return best ? best : GetFirstLastKombinationByLoadType(aLoadTypeSet);
}

TLastKombination* TLastKombinationList::GetLastKombinationMaxAuslastung(const model::TLoadTypeSet& aLoadTypeSet) const {
  return GetMax(TMeasure::MaxAuslastung, false,
                [&](const TLastKombination& k) { return aLoadTypeSet.Contains(k.FLoadType); });
}

TLastKombination* TLastKombinationList::GetLastKombinationMaxEta(int aLFNumber) const {
  return GetMax(TMeasure::MaxEta, false,
                [aLFNumber](const TLastKombination& k) { return k.FLastkombinationsnummer == aLFNumber; });
}

TLastKombination* TLastKombinationList::GetLastKombinationMaxAuslastung(int aLFNumber) const {
  return GetMax(TMeasure::MaxAuslastung, false,
                [aLFNumber](const TLastKombination& k) { return k.FLastkombinationsnummer == aLFNumber; });
}

TLastKombination* TLastKombinationList::GetFirstLastKombinationByLoadType(const model::TLoadTypeSet& aLoadTypeSet) const {
  for (TLastKombination* k : *this)
    if (aLoadTypeSet.Contains(k->FLoadType)) return k;
  return nullptr;
}

std::unique_ptr<TLastKombinationList> TLastKombinationList::GetByGrenzzustand(
    const model::TGrenzZustandTypeSet& aGrenzzustaende) const {
  // The returned list does not own its entries. They stay with this list, so the selection must
  // not be used after they are deleted here, for example by Minimize.
  auto list = std::make_unique<TLastKombinationList>(false);
  for (TLastKombination* k : *this)
    if (aGrenzzustaende.Contains(k->FGrenzZustand)) list->Add(k);
  return list;
}

TLastKombination* TLastKombinationList::GetByLFNumber(int aLF) const {
  TLastKombination* result = nullptr;
  // The loop runs on after a match, so with duplicate numbers the last combination is returned.
  for (TLastKombination* k : *this)
    if (k->FLastkombinationsnummer == aLF) result = k;
  return result;
}

TLastKombination* TLastKombinationList::GetLastkombinationMaxVerschiebung(model::TGrenzZustandType aGrenzZustandType) const {
  TLastKombination* best = nullptr;
  // Starting at 0 with a strict comparison means that a combination without displacement is never
  // chosen; if there is no other, the result is nullptr.
  double value = 0.0;
  for (TLastKombination* k : *this) {
    if (k->FGrenzZustand != aGrenzZustandType) continue;
    const TNachweisList* l = GoverningNachweise(k);
    if (!l) continue;
    const double v = l->MaxVerschiebung();
    if (v > value) {
      value = v;
      best = k;
    }
  }
  return best;
}

TLastKombination* TLastKombinationList::GetLastKombinationMinEta() const {
  TLastKombination* best = nullptr;
  double value = kInfinity;
  for (TLastKombination* k : *this) {
    const TNachweisList* l = GoverningNachweise(k);
    const double v = l ? l->MinEta() : kInfinity;
    // The first combination is always taken, so a non-empty list gives a result even if all values
    // are infinite. One without a governing result ranks as infinite and gives way to any finite
    // value.
    if (!best || v < value) {
      value = v;
      best = k;
    }
  }
  return best;
}

int TLastKombinationList::GetMaxLastKombinationNummer() const {
  int result = 0;
  // The flag lets the first number replace the initial 0, so negative numbers are handled: -3 and
  // -1 give -1. An empty list gives 0.
  bool found = false;
  for (const TLastKombination* k : *this) {
    if (!found || k->FLastkombinationsnummer > result) result = k->FLastkombinationsnummer;
    found = true;
  }
  return result;
}

template <class Get>
double TLastKombinationList::GetMaxOfDefaultForces(Get aGet) const {
  double result = 0.0;
  bool found = false;
  for (const TLastKombination* k : *this) {
    // Only the governing load-case result of each combination contributes, so a larger force in
    // another load-case result is not seen here.
    const TLastfallResult* r = k->LastfallResult();
    const TSchnittkraefte* forces = r ? r->SchnittkraefteDefault() : nullptr;
    if (!forces) continue;
    const double v = aGet(*forces);
    // The first value found is taken even if negative, so -4 and -2 give -2. The initial 0 is
    // returned only when no combination has default forces.
    if (!found || v > result) result = v;
    found = true;
  }
  return result;
}

double TLastKombinationList::GetMaxNsdg() const {
  return GetMaxOfDefaultForces([](const TSchnittkraefte& s) { return s.Nsdg(); });
}
double TLastKombinationList::GetMaxNsdh() const {
  return GetMaxOfDefaultForces([](const TSchnittkraefte& s) { return s.Nsdh(); });
}
double TLastKombinationList::GetMaxVsdg() const {
  return GetMaxOfDefaultForces([](const TSchnittkraefte& s) { return s.VSdg(); });
}
double TLastKombinationList::GetMaxVsdh() const {
  return GetMaxOfDefaultForces([](const TSchnittkraefte& s) { return s.Vsdh(); });
}

bool TLastKombinationList::HasTension() const {
  for (const TLastKombination* k : *this)
    if (k->FLastfallItemList->HasTension()) return true;
  return false;
}

bool TLastKombinationList::HasShear() const {
  for (const TLastKombination* k : *this)
    if (k->FLastfallItemList->HasShear()) return true;
  return false;
}

bool TLastKombinationList::HasCompression() const {
  for (const TLastKombination* k : *this)
    if (k->FLastfallItemList->HasCompression()) return true;
  return false;
}

bool TLastKombinationList::HasDynamic() const {
  for (const TLastKombination* k : *this)
    if (k->FLoadType == TLoadType::ltDynamic) return true;
  return false;
}

// Unlike the maximum forces above, this asks all load-case results of a combination, not just the
// governing one.
bool TLastKombinationList::HasShearHorizontal() const {
  for (const TLastKombination* k : *this)
    if (k->FLastfallResultList->HasShearHorizontal()) return true;
  return false;
}

bool TLastKombinationList::HasShearVertikal() const {
  for (const TLastKombination* k : *this)
    if (k->FLastfallResultList->HasShearVertikal()) return true;
  return false;
}

void TLastKombinationList::Minimize() {
  // All searches run before the first deletion because each needs the complete list. At most five
  // combinations survive, fewer when one leads in several respects; a search without a match
  // contributes a nullptr, which equals no entry.
  const TLastKombination* keep[] = {
      GetLastKombinationMaxEta(),
      GetLastKombinationMinEta(),
      GetLastKombinationMaxAuslastung(),
      GetLastkombinationMaxVerschiebung(model::TGrenzZustandType::gzGebrauchKurz),
      GetLastkombinationMaxVerschiebung(model::TGrenzZustandType::gzGebrauchLang),
  };
  // Going backwards keeps the indices still to be visited valid, since a deletion shifts only the
  // entries behind it.
  for (int i = Count() - 1; i >= 0; --i) {
    const TLastKombination* k = (*this)[i];
    if (std::find(std::begin(keep), std::end(keep), k) == std::end(keep)) Delete(i);
  }
}

// ============================================================== anchor results

TDuebelResult::TDuebelResult()
    : FLastkombinationen(std::make_unique<TLastKombinationList>()),
      FPlausibilityList(std::make_unique<TDuebelPlausibilityList>()) {
  FHefOptimiert.SetValueInGlobalUnit(0.0, true);
  fHefNutzerdefiniert.SetValueInGlobalUnit(0.0, true);
}

TDuebelResult::~TDuebelResult() {
  // The product and the calculation anchor belong to others.
  FCustomDuebel = nullptr;
  FCalcAnchor = nullptr;
}

std::string TDuebelResult::ToJson() const {
  // The const_cast is there because the object is handed to the persistence layer through a
  // non-const reference, while saving is offered on const results.
  return CalcJson_Save(persistence::InstanceOf(const_cast<TDuebelResult&>(*this)), TCalcJsonBackEnd::cjbLibrary);
}

bool TDuebelResult::FromJson(const std::string& aValue, TCalcJsonTarget aTargetKind) {
  // Unlike the parameters, a result is read leniently: a verification of a class this program
  // does not know is read as the list's item class.
  return CalcJson_LoadResult(aValue, persistence::InstanceOf(*this), aTargetKind);
}

void TDuebelResult::Assign(const TDuebelResult& aSource) {
  if (&aSource == this) return;
  SUITE_FIELDS_COPY(TDuebelResult_FIELDS, *this, aSource)
  FSelectedAnchorID = aSource.SelectedAnchorID();
  // Copied separately because the object must be created again in its own class, which the
  // pointer's static type does not tell.
  AssignBaustellenTestResult(aSource);
}

void TDuebelResult::AssignBaustellenTestResult(const TDuebelResult& aSource) {
  if (&aSource == this) return;
  // The old test result goes first, so the target ends up with none when the source has none or
  // its class is not in the table below.
  FBaustellenTestResult.reset();
  const TCustomBaustellenTestResult* source = aSource.FBaustellenTestResult.get();
  if (!source) return;
  // By name, so that a same-named class of another deliverable is copied as well; the first
  // match in this order decides.
  static const TNachweisClassInfo* const kClasses[] = {
      &TBaustellenTestResultAbnahme2016::StaticClass(),
      &TBaustellenTestResultAbnahmeInjection2019::StaticClass(),
      &TBaustellenTestResultAuszug2016::StaticClass(),
      &TBaustellenTestResultAuszugInjection2019::StaticClass(),
      &TBaustellenTestResultAuszugPlastic2019::StaticClass(),
      &TBaustellenTestResultAuszugTR051_2018::StaticClass(),
      &TBaustellenTestResultAuszugInjectionTR053_2016::StaticClass(),
      &TBaustellenTestResultProbeInjectionTR053_2016::StaticClass(),
      &TBaustellenTestResultEingabe2016::StaticClass(),
      &TBaustellenTestResultEingabeInjection2019::StaticClass(),
      &TBaustellenTestResultEingabePlastic2019::StaticClass(),
      &TBaustellenTestResultProbe2016::StaticClass(),
      &TBaustellenTestResultProbeInjection2019::StaticClass(),
      &TBaustellenTestResultProbePlastic2019::StaticClass(),
  };
  // A new test result class has to be entered in the table, otherwise copies of an anchor result
  // lose it.
  for (const TNachweisClassInfo* c : kClasses) {
    if (!source->IsClass(*c)) continue;
    std::unique_ptr<TCustomNachweis> copy = c->Create();
    copy->Assign(*source);
    // The cast is unchecked, so the table may name only classes derived from
    // TCustomBaustellenTestResult. Ownership passes from the temporary pointer to the member.
    FBaustellenTestResult.reset(static_cast<TCustomBaustellenTestResult*>(copy.release()));
    return;
  }
}

TLastKombination* TDuebelResult::LastKombinationMax() const { return FLastkombinationen->GetLastKombinationMaxEta(); }

double TDuebelResult::MaxAuslastung() const {
  // The combination is selected by its highest MaxEta, and its MaxAuslastung is then read. This
  // need not be the largest MaxAuslastung of all combinations.
  const TNachweisList* l = GoverningNachweise(LastKombinationMax());
  return l ? l->MaxAuslastung() : 0.0;
}

double TDuebelResult::GetDf(model::TMontageArt aInstallationType) const {
  using model::TMontageArt;
  // The calculation anchor has priority and its value is returned whatever installation type is
  // asked for. Only without it does the product decide.
  if (FCalcAnchor) return FCalcAnchor->Fdf;
  if (!FCustomDuebel) return 0.0;
  const model::TMontageArten arten = FCustomDuebel->Montagearten();
  // For maAuto this branch is tried first, so a product that allows both types gives its
  // maDurchsteck diameter.
  if (arten.Contains(TMontageArt::maDurchsteck) &&
      (aInstallationType == TMontageArt::maDurchsteck || aInstallationType == TMontageArt::maAuto))
    return FCustomDuebel->GetdfDurchsteck();
  if (arten.Contains(TMontageArt::maVorsteck) &&
      (aInstallationType == TMontageArt::maVorsteck || aInstallationType == TMontageArt::maAuto))
    return FCustomDuebel->GetdfVorsteck();
  // Reached when the product does not offer the requested type; the larger of its two diameters is
  // then used.
  return std::max(FCustomDuebel->GetdfDurchsteck(), FCustomDuebel->GetdfVorsteck());
}

TLengthCustomValue TDuebelResult::Gethef(bool aIsUserEinbindetiefe) const {
  return aIsUserEinbindetiefe ? fHefNutzerdefiniert : FHefOptimiert;
}

// Looks only at the governing load-case result of the governing combination; performed
// verifications elsewhere do not make the anchor calculated.
bool TDuebelResult::IsCalculated() const {
  const TLastKombination* k = LastKombinationMax();
  const TLastfallResult* r = k ? k->LastfallResult() : nullptr;
  return r && r->HasNachweisGefuehrt();
}

bool TDuebelResult::IsNotApplicable() const {
  return (FPlausibilityList && FPlausibilityList->HasError()) || !IsCalculated();
}

namespace {
// Visits every load-case result of every combination and both of its verification lists, not just
// the governing ones. The combinations are const but the verifications are passed as mutable,
// which CheckVerdicts needs.
template <class F>
void ForEachNachweis(const TLastKombinationList& aKombinationen, F aVisit) {
  for (const TLastKombination* k : aKombinationen)
    for (const TLastfallResult* r : *k->FLastfallResultList)
      for (const TNachweisList* l : {r->FNachweise.get(), r->FBetonkantenNachweise.get()})
        if (l)
          for (TCustomNachweis* n : *l) aVisit(*k, *n);
}
}  // namespace

void TDuebelResult::CheckVerdicts() {
  ForEachNachweis(*FLastkombinationen, [&](const TLastKombination& k, TCustomNachweis& n) {
    const std::string reason = NachweisOhneVerdikt(n);
    if (reason.empty()) return;
    // Must be read before the next line overwrites FEta. A finite negative value means that the
    // verification was already marked as not possible; NaN and infinities do not count as marked.
    const bool marked = n.FEta < 0.0 && std::isfinite(n.FEta);
    n.FEta = -1.0;
    // A verification marked earlier adds no message if the list already holds an error. An
    // infinite FEta is set to -1 and reported on the first run, and a second run finds the mark
    // and the message and adds nothing.
    if (marked && FPlausibilityList->HasErrorOrHigher()) return;
    const std::string_view kind = core::EnumName(n.FNachweisKind);
    // The text names the kind of verification, or its class when the kind is nkNone. AddError
    // drops an identical message, so several verifications with the same name, combination and
    // reason are reported once.
    FPlausibilityList->AddError("Verification not possible: " +
                                    std::string(n.FNachweisKind != TNachweisKind::nkNone ? kind : n.ClassType().ClassName) +
                                    " in load combination " + std::to_string(k.Lastkombinationsnummer()) + ", " +
                                    reason + ".",
                                model::TDuebelPlausibilityType::ptNone);
  });
}

bool TDuebelResult::HasNachweisNichtMoeglich() const {
  bool found = false;
  ForEachNachweis(*FLastkombinationen, [&](const TLastKombination&, const TCustomNachweis& n) {
    // The visitor cannot stop the walk, but once one is found the remaining verifications are no
    // longer tested.
    found = found || IsNachweisNichtMoeglich(n);
  });
  return found;
}

// The last condition covers all combinations, not just the governing one: an impossible
// verification marked with a negative utilisation would otherwise disappear behind any higher
// value in the search for the maximum.
bool TDuebelResult::IsValid() const { return HasNoError() && IsCalculated() && !HasNachweisNichtMoeglich(); }

double TDuebelResult::Utilisation() const {
  const TNachweisList* l = GoverningNachweise(LastKombinationMax());
  // A missing result also gives 0, which looks like an unused anchor. IsAdequate and IsOverloaded
  // therefore ask IsValid first.
  return l ? l->MaxEta() : 0.0;
}

bool TDuebelResult::IsAdequate() const { return IsValid() && Utilisation() <= 100.0; }

// Both limits are exact, so a valid result at 100.0 is adequate and one minimally above it is
// overloaded.
bool TDuebelResult::IsOverloaded() const { return IsValid() && Utilisation() > 100.0; }

bool TDuebelResult::HasResult() const {
  if (!HasNoError() || HasNachweisNichtMoeglich()) return false;
  // Here the combination is selected by MaxAuslastung, but the test is made on its MaxEta, so a
  // result whose utilisation is 0 does not count.
  const TNachweisList* l = GoverningNachweise(FLastkombinationen->GetLastKombinationMaxAuslastung());
  return l && l->MaxEta() > 0.0;
}

bool TDuebelResult::IsAcceptable() const {
  // The tolerance of CompareValue also admits a utilisation just above 100, which IsOverloaded
  // reports as overloaded.
  return IsValid() && core::CompareValue(Utilisation(), 100.0) <= 0;
}

// An attached product takes precedence over the stored number. Assign stores the number obtained
// this way, so a copy can still be found by it when no product is attached.
int TDuebelResult::SelectedAnchorID() const { return FCustomDuebel ? FCustomDuebel->ID() : FSelectedAnchorID; }

// --- the list ---

void TDuebelResultList::Assign(const TDuebelResultList& aSource) { AssignCopies(aSource); }

TDuebelResult* TDuebelResultList::GetFirstPossibleResult() const {
  for (TDuebelResult* r : *this)
    if (r->IsAdequate()) return r;
  return nullptr;
}

// The best adequate anchor is the one used most fully: of 60, 95 and 120 the result with 95 is
// returned. Equal values keep the earlier one.
TDuebelResult* TDuebelResultList::GetBestPossibleResult() const {
  TDuebelResult* best = nullptr;
  // Below zero, so that an adequate result with utilisation 0 can still be chosen.
  double value = -1.0;
  for (TDuebelResult* r : *this) {
    if (!r->IsAdequate()) continue;
    const double u = r->Utilisation();
    if (u > value) {
      value = u;
      best = r;
    }
  }
  return best;
}

TDuebelResult* TDuebelResultList::GetBestOverloadResult() const {
  TDuebelResult* best = nullptr;
  double value = kInfinity;
  for (TDuebelResult* r : *this) {
    if (!r->IsOverloaded()) continue;
    const double u = r->Utilisation();
    // The smallest overload wins, and because equal values replace the current choice the last of
    // them is returned: for 130, 110 and 110 it is the third.
    if (u <= value) {
      value = u;
      best = r;
    }
  }
  return best;
}

std::unique_ptr<TDuebelResultList> TDuebelResultList::GetAllPossibleResults() const {
  // The selection only refers to the results; they stay with this list and must outlive it.
  auto list = std::make_unique<TDuebelResultList>(false);
  for (TDuebelResult* r : *this)
    if (r->IsAdequate()) list->Add(r);
  return list;
}

TDuebelResult* TDuebelResultList::GetByAnchorId(int aAnchorId) const {
  // The first match is returned. Where several articles of one product are listed, the overload
  // that also takes an article tells them apart.
  for (TDuebelResult* r : *this)
    if (r->SelectedAnchorID() == aAnchorId) return r;
  return nullptr;
}

TDuebelResult* TDuebelResultList::GetResultForDuebel(const model::TCustomDuebel* aCustomDuebel) const {
  return aCustomDuebel ? GetByAnchorId(aCustomDuebel->ID()) : nullptr;
}

TDuebelResult* TDuebelResultList::GetResultForDuebel(const model::TCustomDuebel* aCustomDuebel,
                                                     const model::TDuebelArtikel* aDuebelArtikel) const {
  if (!aCustomDuebel || !aDuebelArtikel) return nullptr;
  for (TDuebelResult* r : *this)
    if (r->SelectedAnchorID() == aCustomDuebel->ID() && r->FSelectedAnchorArticleID == aDuebelArtikel->ID()) return r;
  return nullptr;
}

// ============================================================== TResult

TResult::TResult()
    : FDuebelResultList(std::make_unique<TDuebelResultList>()),
      FPlausibilityList(std::make_unique<TDuebelPlausibilityList>()) {}

void TResult::Assign(const TResult& aSource) {
  if (&aSource == this) return;
  // The content of both lists is replaced while the list objects stay. All four lists are
  // dereferenced, so neither side may have a null list here.
  FDuebelResultList->Assign(*aSource.FDuebelResultList);
  FPlausibilityList->Assign(*aSource.FPlausibilityList);
}

TDuebelResult* TResult::GetCurrentDuebelResult() const {
  if (!FDuebelResultList || FDuebelResultList->IsEmpty()) return nullptr;
  // An adequate anchor comes first, then the least overloaded one. If all are invalid the first
  // entry is still returned, so that a non-empty list has a current result with its messages.
  if (TDuebelResult* r = FDuebelResultList->GetBestPossibleResult()) return r;
  if (TDuebelResult* r = FDuebelResultList->GetBestOverloadResult()) return r;
  return FDuebelResultList->First();
}

// ============================================================== TLoadShortCut

std::string TLoadShortCut::SchortcutAsRTF(const std::string& s) {
  if (s.empty()) return s;
  // The second character is dropped without a check, as it is expected to be the underscore:
  // "F_Wd" becomes F with Wd as subscript. One or two characters give an empty subscript.
  return s.substr(0, 1) + "{\\sub\\dn5 " + (s.size() > 2 ? s.substr(2) : std::string()) + "}";
}

std::string TLoadShortCut::SchortcutShort(const std::string& s) {
  // Shorter texts are returned as they are, because substr(2) throws on a single character. "F_Wd"
  // becomes "FWd", and a text of two characters keeps only its first.
  if (s.size() < 2) return s;
  return s.substr(0, 1) + s.substr(2);
}

}  // namespace calc
