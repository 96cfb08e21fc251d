/*
 * Drives one anchor calculation: it picks the embedment depth, runs the verification steps for
 * each ultimate-limit-state combination and collects messages for the result. Calc fixes the depth
 * mode, CalcLastfaelle repeats combinations until they all stand at the same depth, CalcLastfall
 * deepens where needed, and CalcNachweise makes one pass of steps. The methods communicate through
 * members: FEinschraubtiefe is the depth in force, and FCurNachweisList and
 * FCurrentBetonkantenList point to the lists of the load case in hand. These pointers are set just
 * for the duration of a load case, so the steps must be called from within it.
 */
#include "engines/tr029/calc_tr029.h"

#include "calc/calc_parameter_tr029.h"
#include "calc/nachweise_ec.h"
#include "core/base/tolerance.h"
#include "model/anchors/duebel_tr029.h"
#include "model/formula/calc_formula.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engines::tr029 {

using calc::TSchnittkraefte;
using calc::TSchnittkraftList;
using model::TLoadType;

namespace {

// Decides three things at once: which combinations get the static steps, which escape the "not
// verified" error, and which get displacements under design loads. A load type added here changes
// all three.
bool IsStatic(TLoadType aLoadType) {
  return aLoadType == TLoadType::ltNormal || aLoadType == TLoadType::ltStaendig ||
         aLoadType == TLoadType::ltVeraenderlich;
}

calc::TLengthCustomValue Millimetres(double aValue) {
  calc::TLengthCustomValue value;
  value.SetValueAndUnit(aValue, core::TLengthUnit::lu_mm, true);
  return value;
}

}  // namespace

// ---------------------------------------------------------------- the driver

model::TDuebel_TR029* TCalcTR029::Duebel() const { return dynamic_cast<model::TDuebel_TR029*>(FDuebel); }

// The unchecked cast relies on Calc having tested the parameter type before any step runs.
const calc::TCalcParameterTR029& TCalcTR029::ParameterTR029() const {
  return static_cast<const calc::TCalcParameterTR029&>(CalcParameter());
}

bool TCalcTR029::Calc(const calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) {
  TCustomCalcBetonEC::Calc(aCalcParameter, aDuebelResult);
  const int n = aDuebelResult.LastKombinationen()->Count();
  if (n == 0) return false;
  if (!dynamic_cast<const calc::TCalcParameterTR029*>(&aCalcParameter))
    throw std::invalid_argument("The calculation parameters are no TR 029 parameters.");
  // Other methods dereference Duebel() without a test, so a wrong anchor type has to stop here.
  const model::TDuebel_TR029* duebel = Duebel();
  if (!duebel) throw std::invalid_argument("The anchor is no TR 029 anchor.");

  // One entry per combination, the depth it was last calculated at. -1 matches no real depth, so
  // the first round takes every ultimate-limit-state combination.
  std::vector<double> hefs(static_cast<std::size_t>(n), -1.0);
  const double hef = duebel->hef();
  const int hefmax = duebel->hefmax();
  FEinschraubtiefe = hef;
  // The depth is optimised only when the product gives a range: hefmax 0, or equal to hef, leaves
  // a single depth.
  if (hefmax != 0 && !core::SameValue(static_cast<double>(hefmax), hef)) {
    FFesteEinschraubtiefe = false;
    CalcLastfaelle(hefs);
    aDuebelResult.SetHefOptimiert(Millimetres(FEinschraubtiefe));
  } else {
    FFesteEinschraubtiefe = true;
    CalcLastfaelle(hefs);
    aDuebelResult.SetHefOptimiert(Millimetres(hef));
    aDuebelResult.SetHefNutzerdefiniert(Millimetres(hef));
  }

  const calc::TCalcParameterAnchorGroup& group = *aCalcParameter.FGeometry->FAnchorGroup;
  // A user depth is calculated after the product's own, with the same hefs, so combinations
  // already at that depth are not run again. The optimised depth stored above stays in the result,
  // while the verification lists end up at the user's depth.
  if (group.FIsUserEinbindetiefe) {
    FFesteEinschraubtiefe = true;
    FEinschraubtiefe = group.FHefNutzerdefiniert;
    CalcLastfaelle(hefs);
    aDuebelResult.SetHefNutzerdefiniert(Millimetres(group.FHefNutzerdefiniert));
  } else {
    aDuebelResult.SetHefNutzerdefiniert(Millimetres(FEinschraubtiefe));
  }

  // Must follow the last CalcLastfaelle: displacements under design loads go to the same lists as
  // the ultimate-limit-state checks, and a later pass would clear them.
  if (aCalcParameter.FConsiderDisplacement) CalcGebrauchstauglichkeit();

  for (const std::string& text : FNotPossible)
    aDuebelResult.PlausibilityList()->AddError(text, model::TDuebelPlausibilityType::ptNone);
  if (!FMissingSteps.empty()) {
    std::string names;
    for (const std::string& step : FMissingSteps) names += (names.empty() ? "" : ", ") + step;
    aDuebelResult.PlausibilityList()->AddError("Not verified: this version of the TR 029 calculation lacks " + names +
                                                   ".",
                                               model::TDuebelPlausibilityType::ptNone);
  }
  aDuebelResult.CheckVerdicts();
  // True says that the combinations were processed, not that they passed.
  return true;
}

int TCalcTR029::NextTragfaehigkeitKombination(const std::vector<double>& aHefs) const {
  const calc::TLastKombinationList& list = *FDuebelResult->LastKombinationen();
  for (int i = 0; i < list.Count(); ++i)
    if (list[i]->GrenzZustand() == model::TGrenzZustandType::gzTragfaehigkeit &&
        !core::SameValue(aHefs[static_cast<std::size_t>(i)], FEinschraubtiefe))
      return i;
  return -1;
}

void TCalcTR029::CalcLastfaelle(std::vector<double>& aHefs) {
  // The search restarts from the first combination because a later one may have deepened the
  // anchor. Example: combination 1 passes at 100 mm, combination 2 needs 104 mm; the entries are
  // then 100 and 104, so combination 1 is run again, starting at 104. The depth never shrinks, so
  // this ends.
  for (int i = NextTragfaehigkeitKombination(aHefs); i >= 0; i = NextTragfaehigkeitKombination(aHefs)) {
    calc::TLastKombination& kombination = *(*FDuebelResult->LastKombinationen())[i];
    if (calc::TLastfallResult* lastfall = kombination.LastfallResult()) {
      FCurNachweisList = lastfall->FNachweise.get();
      FCurrentBetonkantenList = lastfall->FBetonkantenNachweise.get();
      CalcLastfall(*lastfall->FSchnittkraftList, kombination.LoadType());
      FCurNachweisList = nullptr;
      FCurrentBetonkantenList = nullptr;
    }
    if (!IsStatic(kombination.LoadType()) && kombination.LoadType() != TLoadType::ltSeismic)
      MarkNotVerified(kombination);
    // Read after CalcLastfall, which may have raised the depth. It is also recorded when there is
    // no load case; otherwise the search would return the same combination forever.
    aHefs[static_cast<std::size_t>(i)] = FEinschraubtiefe;
  }
}

void TCalcTR029::CalcLastfall(TSchnittkraftList& aSchnittkraftList, TLoadType aLoadType) {
  if (FFesteEinschraubtiefe) {
    ClearCurrentLists();
    CalcNachweise(aSchnittkraftList, aLoadType);
    return;
  }
  // Starts from the depth reached by earlier combinations, not from the product's hef.
  double h = FEinschraubtiefe;
  const int hmax = GetHefMax();
  for (;;) {
    ClearCurrentLists();
    FEinschraubtiefe = h;
    CalcNachweise(aSchnittkraftList, aLoadType);
    if (core::CompareValue(FCurNachweisList->MaxEta(), CalcParameter().FUtilisationMax) <= 0) break;
    h += 1.0;
    // Tested before h is stored, so FEinschraubtiefe stays at the depth the lists belong to. With
    // a start of 100 and hmax 102, the passes run at 100, 101 and 102, and 102 remains even if it
    // fails. A start at or above hmax still gets one pass.
    if (h > hmax) break;  // the lists keep the last depth calculated
  }
}

void TCalcTR029::CalcNachweise(TSchnittkraftList& aSchnittkraftList, TLoadType aLoadType) {
  TSchnittkraefte* s = aSchnittkraftList.GetDefaultSchnittkraft();
  if (!s) return;
  const std::unique_ptr<TSchnittkraefte> a = GetSchnittkraefteAxial(*s);
  const std::unique_ptr<TSchnittkraefte> b = GetSchnittkraefteZug(*s);
  const std::unique_ptr<TSchnittkraefte> c = GetSchnittkraefteQuer(*s);
  if (IsStatic(aLoadType)) {
    CalcStahlversagen(*a);
    CalcHerausziehenBetonausbruch(*b);
    CalcBetonausbruch(*b);
    CalcSpalten(*b);
    CalcStahlversagenV(*c);
    CalcStahlversagenVH(*c);
    CalcPryoutGruppe(*c);
    CalcPryoutDuebel(*c);
    CalcBetonkantenbruch(aSchnittkraftList);
    // Pruning comes before the interaction, so entries the interaction adds are not subject to it.
    EntferneNichtMassgebende(*FCurNachweisList);
    CalcInteraktion();
  } else if (aLoadType == TLoadType::ltSeismic) {
    // Combined pull-out works on the tension set as its static counterpart does: anchors in
    // compression would enlarge its projected area and the anchor count of its group factor.
    CalcHerausziehenBetonausbruchSeismic(*b);
    CalcBetonausbruchSeismic(*b);
    CalcSpaltenSeismic(*b);
    CalcStahlVersagenVSeismic(*c);
    CalcPryoutGruppeSeismic(*c);
    CalcPryoutDuebelSeismic(*c);
    CalcBetonkantenbruchSeismic(aSchnittkraftList);
    EntferneNichtMassgebende(*FCurNachweisList);
    // Steel in tension reads the resistances of the concrete steps before it.
    CalcStahlVersagenSeismic(*b);
    CalcInteraktionSeismic();
  }
  // Fire, dynamic and accidental load types: no step (see MarkNotVerified).
}

void TCalcTR029::ClearCurrentLists() {
  FCurNachweisList->Clear();
  FCurrentBetonkantenList->Clear();
}

void TCalcTR029::MarkNotVerified(const calc::TLastKombination& aKombination) {
  FDuebelResult->PlausibilityList()->AddError("Load combination " +
                                                  std::to_string(aKombination.Lastkombinationsnummer()) +
                                                  " is not verified: the TR 029 calculation has no verification for " +
                                                  common::TCustomCalc::LoadTypeText(aKombination.LoadType()) + " loads.",
                                              model::TDuebelPlausibilityType::ptNone);
}

void TCalcTR029::CalcGebrauchstauglichkeit() {
  // With design loads, each static combination gets both displacement checks. Otherwise only the
  // serviceability combinations do, short-term or long-term according to their limit state.
  const bool designLoads = ParameterTR029().FBelastung->FBemessungslasten;
  for (calc::TLastKombination* kombination : *FDuebelResult->LastKombinationen()) {
    for (calc::TLastfallResult* lastfall : *kombination->FLastfallResultList) {
      TSchnittkraefte* s = lastfall->FSchnittkraftList->GetDefaultSchnittkraft();
      if (!s) continue;
      FCurNachweisList = lastfall->FNachweise.get();
      if (designLoads) {
        if (IsStatic(kombination->LoadType())) {
          CalcKurzzeitVerschiebungen(*s);
          CalcLangzeitVerschiebungen(*s);
        }
      } else if (kombination->GrenzZustand() == model::TGrenzZustandType::gzGebrauchKurz) {
        CalcKurzzeitVerschiebungen(*s);
      } else if (kombination->GrenzZustand() == model::TGrenzZustandType::gzGebrauchLang) {
        CalcLangzeitVerschiebungen(*s);
      }
      FCurNachweisList = nullptr;
    }
  }
}

// ---------------------------------------------------------------- product values

double TCalcTR029::CalcHminFormel(double aHef) const {
  const model::TDuebel_TR029& duebel = *Duebel();
  return model::GetCalcFormula().hmin(duebel.mind(), aHef, aHef, duebel.Bohrernenndurchmesser());
}

int TCalcTR029::GetHefMax() { return HefMaxBis(Duebel()->hefmax()); }

int TCalcTR029::HefMaxBis(int aCap) const {
  const model::TDuebel_TR029& duebel = *Duebel();
  const double h = CalcParameter().FGeometry->FMember->FThickness;
  // Without a lower bound a formula that exceeds every thickness would never end; at the
  // product's own depth the optimisation keeps that depth (a member thinner than that, or no
  // number at all, gives the same: one pass at hef).
  const double lowest = std::floor(duebel.hef());
  double a = std::nearbyint(h);  // halves to even
  // Written as a negated comparison so that NaN also falls back to the lower bound.
  if (!(a >= lowest)) a = lowest;
  while (a > duebel.hef() && CalcHminFormel(a) > h) a -= 1.0;
  // The cap applies last. Example: for a 200 mm member and a formula giving hef + 30, the loop
  // stops at 170; a cap of 144 then gives 144.
  return static_cast<int>(std::min(a, static_cast<double>(aCap)));
}

double TCalcTR029::GetDnom() const {
  const model::TDuebel_TR029& duebel = *Duebel();
  return duebel.dnom() != 0.0 ? duebel.dnom() : duebel.GetDurchmesserMetricAsFloat();
}

// ---------------------------------------------------------------- resistance models

void TCalcTR029::CalcVRkc0(calc::TCustomNachweisBetonkantenbruch& v, double aK1, double aC1) {
  // The caller must have set v.Fdnom, and aC1 must be above zero because it is a divisor. Example:
  // hef 110, dnom 12 and c1 100 give lf = min(110, 96) = 96, α ≈ 0.098 and β ≈ 0.065. With lengths
  // in mm and strength in N/mm², the division by 1000 turns N into kN.
  const double hef = FEinschraubtiefe;
  const double dnom = v.Fdnom;
  v.Fhef = hef;
  v.Flf = std::min(hef, 8.0 * dnom);
  v.Falpha = 0.1 * std::sqrt(v.Flf / aC1);
  v.Fbeta = 0.1 * std::pow(dnom / aC1, 0.2);
  v.Ffck_cube = ParameterTR029().FConcrete->FFck_cube;
  v.FVrkc0 = aK1 * std::pow(dnom, v.Falpha) * std::pow(v.Flf, v.Fbeta) * std::sqrt(v.Ffck_cube) *
             std::pow(aC1, 1.5) / 1000.0;
}

// ---------------------------------------------------------------- steps this build lacks

void TCalcTR029::StepNotAvailable(std::string_view aStep) {
  // Depth steps and further combinations reach the same step repeatedly; the search keeps each
  // name once, in the order met.
  if (std::find(FMissingSteps.begin(), FMissingSteps.end(), aStep) == FMissingSteps.end())
    FMissingSteps.emplace_back(aStep);
}

}  // namespace engines::tr029
