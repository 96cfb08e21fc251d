/*
 * Checks one ACI 318 anchor candidate against its approval data and the design input, and records
 * a text for each rule it breaks. CheckBeforCalc runs the checks that need no calculated depth,
 * CheckAfterCalc repeats the geometry checks with the depth found and judges the result. Both stop
 * early unless the parameters and the anchor data are of the ACI kind, and the single checks rely
 * on that test. Approval formulas are evaluated inside Formula, which turns damaged data into an
 * error; the DoCheck methods then compare plain numbers in the anchor's unit.
 */
#include "calc/local_checks_aci318.h"

#include "calc/check_texts.h"

#include "calc/calc_parameter_aci318.h"
#include "core/base/tolerance.h"
#include "core/units/quantity_values.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/formula/parse_class.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

using model::TDuebelBiegungType;
using TPT = model::TDuebelPlausibilityType;
using model::TACI_SeismicCategory;
using model::TAnchorInstallDirection;

namespace {

// Means no upper limit in CheckHefMax: no depth is greater, so a data kind it does not recognise
// passes.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = 1E-5;

// The limits in DoCheckCmin, DoCheckSmin and DoCheckHmin use CompareValue's default tolerance; the
// depth checks and the line in DoCheckCminSmin use kEps. Exchanging the two moves the point at
// which a borderline value fails.
bool LessDefault(double a, double b) { return core::CompareValue(a, b) < 0; }
bool Less(double a, double b) { return core::CompareValue(a, b, kEps) < 0; }
bool Greater(double a, double b) { return core::CompareValue(a, b, kEps) > 0; }

// Categories are judged by group: one allowed member admits the anchor for its whole group, see
// CheckSeismicCategory.
const model::TACI_SeismicCategories kCDEF{TACI_SeismicCategory::scC, TACI_SeismicCategory::scD,
                                          TACI_SeismicCategory::scE, TACI_SeismicCategory::scF};
const model::TACI_SeismicCategories kAB{TACI_SeismicCategory::scA, TACI_SeismicCategory::scB};

// Tries the six categories one by one, so a further category would have to be added to this list
// to be seen. An empty set intersects nothing.
bool Intersects(const model::TACI_SeismicCategories& a, const model::TACI_SeismicCategories& b) {
  for (TACI_SeismicCategory c : {TACI_SeismicCategory::scA, TACI_SeismicCategory::scB, TACI_SeismicCategory::scC,
                                 TACI_SeismicCategory::scD, TACI_SeismicCategory::scE, TACI_SeismicCategory::scF})
    if (a.Contains(c) && b.Contains(c)) return true;
  return false;
}

// Whatever is not usImperial counts as millimetres.
core::TLengthUnit UnitOf(const model::TCustomDuebel_ACI318& aDuebel) {
  return aDuebel.UnitSystem() == model::TUnitSystem::usImperial ? core::TLengthUnit::lu_in : core::TLengthUnit::lu_mm;
}

// Casting a null Current() gives null, so an anchor without a data set ends at 0, like one with
// another kind of data.
double DataHefOf(const model::TCustomDuebel_ACI318& aDuebel) {
  if (const auto* m = dynamic_cast<const model::TAnchorData_ACI318_Mechanical*>(aDuebel.Current())) return m->h_ef();
  if (const auto* a = dynamic_cast<const model::TAnchorData_ACI318_Adhesive*>(aDuebel.Current())) return a->h_ef_min();
  return 0.0;
}

// aHef enters the formulas as a bare number and must already be in the unit of the data set. A
// result may be NaN; the checks pass it through Damaged before comparing.
TMinValues MinValuesFor(const model::TCustomAnchorData_ACI318& aData, double aHef) {
  TMinValues r;
  r.c1 = aData.Get_c_min(aHef);
  r.c2 = aData.Get_c_min2(aHef);
  r.s1 = aData.Get_s_min(aHef);
  r.s2 = aData.Get_s_min2(aHef);
  return r;
}

}  // namespace

// --- access ---

const model::TCustomDuebel_ACI318* TCustomLocalPlausibilityACI318::Duebel() const {
  // Null has two causes: no candidate is bound, or its anchor is not an ACI 318 one.
  return FDuebelResult ? dynamic_cast<const model::TCustomDuebel_ACI318*>(FDuebelResult->FCustomDuebel) : nullptr;
}

const TCustomCalcParameterACI318* TCustomLocalPlausibilityACI318::CalcParameter() const {
  return dynamic_cast<const TCustomCalcParameterACI318*>(FCalcParameter);
}

const model::TCustomAnchorData_ACI318* TCustomLocalPlausibilityACI318::Data() const {
  const model::TCustomDuebel_ACI318* d = Duebel();
  return d ? d->Current() : nullptr;
}

// This and the next three dereference Duebel() unasked, so they may be called only after Data()
// was found non-null.
bool TCustomLocalPlausibilityACI318::IsAdhesive() const { return Duebel()->IsAdhesiveAnchor(); }
bool TCustomLocalPlausibilityACI318::IsMechanical() const { return Duebel()->IsMechanicalAnchor(); }
double TCustomLocalPlausibilityACI318::DataHef() const { return DataHefOf(*Duebel()); }
core::TLengthUnit TCustomLocalPlausibilityACI318::AnchorUnit() const { return UnitOf(*Duebel()); }

double TCustomLocalPlausibilityACI318::InAnchorUnit(const model::TLengthCustomValue& aValue) const {
  return aValue.GetValueIn(AnchorUnit());
}

// Refers into the candidate and still carries its own unit; convert it with InAnchorUnit before
// comparing it with approval data.
const model::TLengthCustomValue& TCustomLocalPlausibilityACI318::UsedHef() const {
  return FCalcParameter->FGeometry->FAnchorGroup->FIsUserEinbindetiefe ? FDuebelResult->fHefNutzerdefiniert
                                                                       : FDuebelResult->FHefOptimiert;
}

// Null for an anchor without adhesive data as well as for temperatures no range covers. Callers
// ask IsAdhesive() first to tell the two apart.
const model::TTemperaturbereichACI318* TCustomLocalPlausibilityACI318::TemperatureRange() const {
  const auto* data = dynamic_cast<const model::TAnchorData_ACI318_Adhesive*>(Data());
  if (!data) return nullptr;
  const TCustomCalcParameterACI318& p = *CalcParameter();
  return data->Temperaturbereiche().GetTemperaturbereich(p.FShortTimeTemperature, p.FLongTimeTemperature);
}

bool TCustomLocalPlausibilityACI318::SeismicCDEF() const {
  return kCDEF.Contains(CalcParameter()->FLoads->FACI_SeismicCategory);
}

std::string TCustomLocalPlausibilityACI318::LengthText(double aValue) const {
  return core::TLengthValue::ConvertedValueAsString(aValue, AnchorUnit(), true, true, 0);
}

// Values come in the order of the text's places: the present one first, then the limit. Each goes
// out twice, as display text and as a number with its unit. Only one or two values are filled into
// the wording; with any other count it stays as CheckText gives it.
void TCustomLocalPlausibilityACI318::AddLengths(const TLocalPlausibilityText& aText, TDuebelPlausibilityType aType,
                                                std::initializer_list<double> aValues) {
  std::vector<std::string> texts;
  std::vector<TPlausibilityValue> values;
  for (double v : aValues) {
    texts.push_back(LengthText(v));
    values.push_back(TPlausibilityValue::Length(v, AnchorUnit()));
  }
  std::string text = CheckText(aText);
  if (texts.size() == 1) text = FillText(aText, {texts[0]});
  if (texts.size() == 2) text = FillText(aText, {texts[0], texts[1]});
  AddText(TSeverityType::Error, text, aType, TValueArray(std::move(values)));
}

// aEvaluate also stores its numbers in the caller's variables, which may be used only when this
// answers true. Both ways of failing, a returned formula text and a raised EParserException, end
// in the same message; other exceptions pass through.
bool TCustomLocalPlausibilityACI318::Formula(TDuebelPlausibilityType aType,
                                             const std::function<std::string()>& aEvaluate) {
  std::string damaged;
  try {
    damaged = aEvaluate();
  } catch (const model::EParserException& e) {
    damaged = e.what();
  }
  if (damaged.empty()) return true;
  // Damaged approval data stop this anchor only; several checks read the same formula, and
  // one message says it.
  const std::string text = FillText(texts::FormulaError, {damaged});
  // Compared by text alone, so the first check to meet the damage sets the type. CheckCmin,
  // CheckSmin and CheckCminSmin evaluate the same four values: a damaged c_min gives one error
  // under ptAnchorCmin, not three.
  bool known = false;
  if (FList)
    for (const TDuebelPlausibilityItem* item : *FList) known = known || item->FText == text;
  if (!known) AddText(TSeverityType::Error, text, aType);
  // False even if the message was already listed, as the caller still has no number to compare.
  return false;
}

std::string TCustomLocalPlausibilityACI318::Damaged(const TMinValues& aMin) const {
  // The data parser reads a name it does not know as no number.
  const model::TCustomAnchorData_ACI318& d = *Data();
  const auto formulas = [](const std::string& a, const std::string& b) { return b.empty() ? a : a + "; " + b; };
  // Edge distances are looked at first, so when both pairs are damaged only the c formulas are
  // named. A NaN let through would spread into the slope and offset of DoCheckCminSmin.
  if (std::isnan(aMin.c1) || std::isnan(aMin.c2)) return formulas(d.c_min(), d.c_min2());
  if (std::isnan(aMin.s1) || std::isnan(aMin.s2)) return formulas(d.s_min(), d.s_min2());
  return {};
}

// --- class level ---

TMinValues TCustomLocalPlausibilityACI318::CalcCminSmin(const model::TCustomDuebel_ACI318& aDuebel) {
  // Without a data set no formula is evaluated and a default TMinValues comes back.
  const model::TCustomAnchorData_ACI318* data = aDuebel.Current();
  return data ? MinValuesFor(*data, DataHefOf(aDuebel)) : TMinValues{};
}

TMinValues TCustomLocalPlausibilityACI318::CalcCminSmin(const model::TCustomDuebel_ACI318& aDuebel,
                                                        const model::TLengthCustomValue& ahef) {
  // ahef is converted before it enters the formulas, so its own unit does not matter: 101.6 mm
  // reaches the data of an inch anchor as 4.
  const model::TCustomAnchorData_ACI318* data = aDuebel.Current();
  return data ? MinValuesFor(*data, ahef.GetValueIn(UnitOf(aDuebel))) : TMinValues{};
}

// 0 stands for no diameter: no ACI anchor, no data set, or an anchor of neither class below. The
// value is in the unit of the data set, not converted.
double TCustomLocalPlausibilityACI318::GetDnom() const {
  const model::TCustomDuebel_ACI318* d = Duebel();
  if (!d || !d->Current()) return 0.0;
  if (dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(d) || dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(d))
    return d->Current()->d();
  return 0.0;
}

// --- order ---

void TCustomLocalPlausibilityACI318::CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilities::CheckBeforCalc(aDuebelResult);
  // The checks below dereference the parameters, anchor and data without asking again. A non-null
  // Data() implies a non-null Duebel().
  if (!CalcParameter() || !Data()) return;
  CheckCmin();
  CheckSmin();
  CheckHmin();
  CheckCondition();
  CheckBondStrength();
  CheckTemperatureRange();
  CheckConcreteStrength();
  CheckSeismicCategory();
  CheckInstallDirection();
  CheckSeismicConcrete();
  CheckSeismicShear();
  CheckConcreteCondition();
  CheckContinuousInspection();
  CheckBreakoutTension();
  CheckCminSmin();
  CheckKlemmung();
  CheckAbstandsmontage();
}

void TCustomLocalPlausibilityACI318::CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilities::CheckAfterCalc(aDuebelResult);
  if (!CalcParameter() || !Data()) return;
  // The minimum distances and thickness can depend on the depth, so an anchor that passed with the
  // data hef may fail these four with the calculated one.
  CheckHminHef();
  CheckCminHef();
  CheckSminHef();
  CheckCminSminHef();
  CheckHefMin();
  CheckHefMax();
  CheckSeismicTensionType();
}

// --- edge distance, spacing, thickness ---

void TCustomLocalPlausibilityACI318::DoCheckCmin(const TMinValues& aMin) {
  const double c = FCalcParameter->FGeometry->GetMinC();
  // The smaller value is the least edge distance allowed at any spacing; whether spacing and edge
  // distance go together is left to DoCheckCminSmin. With c1 = 4 and c2 = 2.5 an edge distance of
  // 3 passes here.
  const double required = std::min(aMin.c1, aMin.c2);
  if (LessDefault(c, required)) AddLengths(texts::Cmin, TPT::ptAnchorCmin, {c, required});
}

void TCustomLocalPlausibilityACI318::DoCheckSmin(const TMinValues& aMin) {
  const double s = FCalcParameter->FGeometry->FAnchorGroup->GetMinS();
  const double required = std::min(aMin.s1, aMin.s2);
  if (LessDefault(s, required)) AddLengths(texts::Smin, TPT::ptAnchorSmin, {s, required});
}

void TCustomLocalPlausibilityACI318::DoCheckHmin(double aHef) {
  const double h = FCalcParameter->FGeometry->FMember->FThickness;
  double hmin = 0.0;
  // For a NaN the lambda answers the text of the formula, which Formula then reports. hmin lives
  // outside the lambda so that the comparison below can use it.
  if (!Formula(TPT::ptAnchorHmin, [&] {
        hmin = Data()->Get_h_min(aHef);
        return std::isnan(hmin) ? Data()->h_min() : std::string();
      })) return;
  if (LessDefault(h, hmin)) AddLengths(texts::Hmin, TPT::ptAnchorHmin, {h, hmin});
}

void TCustomLocalPlausibilityACI318::DoCheckCminSmin(const TMinValues& aMin) {
  // The straight line through (s1, c1) and (s2, c2) gives the edge distance a spacing needs.
  const double ds = aMin.s1 - aMin.s2;
  // With (s1, c1) = (3, 6) and (s2, c2) = (7, 4) the slope is -0.5 and b is 7.5, so a spacing of 5
  // needs an edge distance of 5. Equal spacings would divide by zero; slope 0 asks for c1 at every
  // spacing.
  const double m = ds == 0.0 ? 0.0 : (aMin.c1 - aMin.c2) / ds;
  const double b = aMin.c1 - m * aMin.s1;
  const TCalcParameterGeometry& g = *FCalcParameter->FGeometry;
  for (const TCalcParameterAnchorPoint2D* p : *g.FAnchorGroup->FPoints) {
    const double s = g.FAnchorGroup->GetMinS(*p);
    // Without a finite spacing there is no pair to judge, and m * s would become infinite, or NaN
    // for slope 0.
    if (std::isinf(s)) continue;
    for (const TCalcEdge* edge : *g.FMember->FEdges) {
      // Every anchor point is held against every edge with its own spacing. The text names no
      // numbers, so the first failing pair ends the search.
      if (Less(g.GetMinC(*p, *edge), m * s + b)) {
        Add(TSeverityType::Error, texts::CminSmin, TPT::ptAnchorCminSmin);
        return;
      }
    }
  }
}

// Runs before a depth is calculated and so takes the minimum distances for the data hef;
// CheckCminHef repeats it with the calculated one.
void TCustomLocalPlausibilityACI318::CheckCmin() {
  TMinValues min;
  if (Formula(TPT::ptAnchorCmin, [&] {
        min = CalcCminSmin(*Duebel());
        return Damaged(min);
      })) DoCheckCmin(min);
}

void TCustomLocalPlausibilityACI318::CheckSmin() {
  TMinValues min;
  if (Formula(TPT::ptAnchorSmin, [&] {
        min = CalcCminSmin(*Duebel());
        return Damaged(min);
      })) DoCheckSmin(min);
}

void TCustomLocalPlausibilityACI318::CheckHmin() {
  const TCalcParameterAnchorGroup& group = *FCalcParameter->FGeometry->FAnchorGroup;
  // The group's user depth is in the parameters' working unit, the anchor's unit.
  DoCheckHmin(group.FIsUserEinbindetiefe ? group.FHefNutzerdefiniert : DataHef());
}

void TCustomLocalPlausibilityACI318::CheckCminSmin() {
  TMinValues min;
  if (Formula(TPT::ptAnchorCminSmin, [&] {
        min = CalcCminSmin(*Duebel());
        return Damaged(min);
      })) DoCheckCminSmin(min);
}

// DoCheckHmin takes a bare number, hence the conversion here; the three checks that follow leave
// it to CalcCminSmin.
void TCustomLocalPlausibilityACI318::CheckHminHef() { DoCheckHmin(InAnchorUnit(FDuebelResult->FHefOptimiert)); }

void TCustomLocalPlausibilityACI318::CheckCminHef() {
  TMinValues min;
  if (Formula(TPT::ptAnchorCmin, [&] {
        min = CalcCminSmin(*Duebel(), FDuebelResult->FHefOptimiert);
        return Damaged(min);
      }))
    DoCheckCmin(min);
}

void TCustomLocalPlausibilityACI318::CheckSminHef() {
  TMinValues min;
  if (Formula(TPT::ptAnchorSmin, [&] {
        min = CalcCminSmin(*Duebel(), FDuebelResult->FHefOptimiert);
        return Damaged(min);
      }))
    DoCheckSmin(min);
}

void TCustomLocalPlausibilityACI318::CheckCminSminHef() {
  TMinValues min;
  if (Formula(TPT::ptAnchorCminSmin, [&] {
        min = CalcCminSmin(*Duebel(), FDuebelResult->FHefOptimiert);
        return Damaged(min);
      }))
    DoCheckCminSmin(min);
}

void TCustomLocalPlausibilityACI318::CheckHefMin() {
  // Depth and approval in the anchor's unit.
  const double hef = InAnchorUnit(UsedHef());
  const double min = DataHef();
  // The tolerance keeps a depth equal to the limit from failing over a last digit lost in the unit
  // conversion.
  if (Less(hef, min)) AddLengths(texts::HefMin, TPT::ptHefKleinerZulassung, {hef, min});
}

void TCustomLocalPlausibilityACI318::CheckHefMax() {
  const double hef = InAnchorUnit(UsedHef());
  double max = kInf;
  // A mechanical anchor has one depth as lower and upper limit: with h_ef = 4, CheckHefMin refuses
  // 3.9 and this check 4.1. An adhesive anchor may use the range from h_ef_min to h_ef_max.
  if (const auto* m = dynamic_cast<const model::TAnchorData_ACI318_Mechanical*>(Data()); m && IsMechanical())
    max = m->h_ef();
  else if (const auto* a = dynamic_cast<const model::TAnchorData_ACI318_Adhesive*>(Data()); a && IsAdhesive())
    max = a->h_ef_max();
  if (Greater(hef, max)) AddLengths(texts::HefMax, TPT::ptHefGroesserZulassung, {hef, max});
}

// --- adhesive data, material, seismic, direction ---

void TCustomLocalPlausibilityACI318::CheckCondition() {
  if (!IsAdhesive()) return;
  const auto* d = dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(Duebel());
  if (!d) return;
  const TCalcParameterMaterial& m = *CalcParameter()->FMaterial;
  // A factor of 0 marks a combination of inspection and concrete condition the data do not cover;
  // one of the two being 0 is enough.
  if (d->GetConditionPhi(m.FInspection, m.FConcreteCondition) == 0.0 ||
      d->GetConditionKappa(m.FInspection, m.FConcreteCondition) == 0.0)
    Add(TSeverityType::Error, texts::Condition, TPT::ptAnchorCondition);
}

void TCustomLocalPlausibilityACI318::CheckBondStrength() {
  if (!IsAdhesive()) return;
  const model::TTemperaturbereichACI318* range = TemperatureRange();
  // A missing range is reported by CheckTemperatureRange, so it adds nothing here.
  if (!range) return;
  const TCalcParameterMaterial& m = *CalcParameter()->FMaterial;
  const double tau = m.FCracked ? range->GetTau_Rk_cr(m.FInspection, m.FConcreteCondition)
                                : range->GetTau_Rk_ucr(m.FInspection, m.FConcreteCondition);
  // Bond strength 0 means not covered, as in CheckCondition, and gives the same text and type.
  if (tau == 0.0) Add(TSeverityType::Error, texts::Condition, TPT::ptAnchorCondition);
}

void TCustomLocalPlausibilityACI318::CheckTemperatureRange() {
  if (IsAdhesive() && !TemperatureRange()) Add(TSeverityType::Error, texts::Temperature, TPT::ptAnchorTemperature);
}

void TCustomLocalPlausibilityACI318::CheckConcreteStrength() {
  // The strength must be compared in the unit of f_c_min and f_c_max, which follows the anchor's
  // unit system.
  const core::TStressUnit unit =
      Duebel()->UnitSystem() == model::TUnitSystem::usMetric ? core::TStressUnit::su_N_mm2 : core::TStressUnit::su_psi;
  const double fc = CalcParameter()->FMaterial->FCompressiveStrength.GetValueIn(unit);
  // The margin of 0.1 is in that same unit and absorbs conversion remainders: with a minimum of
  // 2500 psi, 2499.95 passes and 2499 fails.
  if (fc < Data()->f_c_min() - 0.1 || fc > Data()->f_c_max() + 0.1)
    Add(TSeverityType::Error, texts::ConcreteStrength, TPT::ptConcreteCompressiveStrength_ACI);
}

void TCustomLocalPlausibilityACI318::CheckSeismicCategory() {
  const TACI_SeismicCategory category = CalcParameter()->FLoads->FACI_SeismicCategory;
  const model::TACI_SeismicCategories allowed = Duebel()->AllowedSeismicCategories();
  // An anchor allowed for D alone passes for C, since both lie in kCDEF; one allowed for A and B
  // alone fails. A category outside kAB is judged by kCDEF.
  const bool fails = kAB.Contains(category) ? !Intersects(allowed, kAB) : !Intersects(allowed, kCDEF);
  if (fails) Add(TSeverityType::Error, texts::SeismicCategory, TPT::ptSeismicCategory);
}

void TCustomLocalPlausibilityACI318::CheckInstallDirection() {
  const TAnchorInstallDirection direction = CalcParameter()->FMaterial->FInstallDirection;
  if (direction == TAnchorInstallDirection::aid_Down) return;
  // Downward installation has left above, so whatever is not horizontal is judged as overhead.
  const bool wall = direction == TAnchorInstallDirection::aid_Horizontal;
  bool allowed = false;
  if (IsMechanical()) {
    if (const auto* m = dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(Duebel()))
      allowed = wall ? m->AllowedInWall() : m->AllowedOverhead();
  } else if (IsAdhesive()) {
    // Without a range for the temperatures allowed stays false, so the anchor is refused here as
    // well as in CheckTemperatureRange.
    if (const model::TTemperaturbereichACI318* r = TemperatureRange())
      allowed = wall ? r->AllowedInWall() : r->AllowedOverhead();
  }
  if (!allowed) Add(TSeverityType::Error, texts::InstallDirection, TPT::ptAnchorInstallDirection);
}

void TCustomLocalPlausibilityACI318::CheckSeismicConcrete() {
  if (SeismicCDEF() && IsAdhesive() && !CalcParameter()->FMaterial->FCracked)
    Add(TSeverityType::Error, texts::SeismicConcrete, TPT::ptSeismicConcreteCondition);
}

void TCustomLocalPlausibilityACI318::CheckSeismicShear() {
  // An anchor with no category of C to F allowed is already refused by CheckSeismicCategory, so
  // its missing shear value is not reported too.
  if (!SeismicCDEF() || !Intersects(Duebel()->AllowedSeismicCategories(), kCDEF) || !IsMechanical()) return;
  const auto* data = dynamic_cast<const model::TAnchorData_ACI318_Mechanical*>(Data());
  // V_eq of 0 means no seismic shear resistance, which matters only when the candidate carries
  // shear.
  if (data && data->V_eq() == 0.0 && FDuebelResult->FHasShear)
    Add(TSeverityType::Error, texts::SeismicNoShear, TPT::ptSeismicNoShear);
}

void TCustomLocalPlausibilityACI318::CheckConcreteCondition() {
  const bool cracked = CalcParameter()->FMaterial->FCracked;
  if ((cracked && !Duebel()->AllowedInCrackedConcrete()) || (!cracked && !Duebel()->AllowedInUncrackedConcrete()))
    Add(TSeverityType::Error, texts::ConcreteCondition, TPT::ptConcreteCondition);
}

void TCustomLocalPlausibilityACI318::CheckContinuousInspection() {
  const TCalcParameterMaterial& m = *CalcParameter()->FMaterial;
  // Only periodic inspection can conflict with the data here. Downward installation matches
  // neither condition below and passes.
  if (!IsAdhesive() || m.FInspection != model::TACI_Inspection::inPeriodic) return;
  const model::TTemperaturbereichACI318* r = TemperatureRange();
  if (!r) return;
  if ((m.FInstallDirection == TAnchorInstallDirection::aid_Horizontal &&
       r->ContinousInspectionRequiredForInWallInstallation()) ||
      (m.FInstallDirection == TAnchorInstallDirection::aid_Overhead &&
       r->ContinousInspectionRequiredForOverheadInstallation()))
    Add(TSeverityType::Error, texts::ContinousInspection, TPT::ptContinousInspectionRequired_ACI);
}

void TCustomLocalPlausibilityACI318::CheckBreakoutTension() {
  // Leaving out the concrete tension proof is refused for mechanical anchors, whatever their data
  // say.
  if (IsMechanical() && CalcParameter()->FProofs->FDoNotEvaluateConcreteTension)
    Add(TSeverityType::Error, texts::BreakoutTension, TPT::ptMechanical_NoBreakoutTension);
}

void TCustomLocalPlausibilityACI318::CheckKlemmung() {
  if (FCalcParameter->FGeometry->FAnchorGroup->FDuebelBiegung == TDuebelBiegungType::dbtAbstandMitKlemmung &&
      !dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(Duebel()))
    Add(TSeverityType::Error, texts::Klemmung, TPT::ptAnchorKlemmungNichtGeeignet);
}

void TCustomLocalPlausibilityACI318::CheckAbstandsmontage() {
  if (FCalcParameter->FGeometry->FAnchorGroup->FDuebelBiegung == TDuebelBiegungType::dbtAbstandOhneKlemmung &&
      !dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(Duebel()))
    Add(TSeverityType::Error, texts::Abstandsmontage, TPT::ptAnchorAbstandsmontageNichtGeeignet);
}

// Needs the governing tension failure, a result of the calculation, and so cannot run earlier.
// Under type sta steel has to govern.
void TCustomLocalPlausibilityACI318::CheckSeismicTensionType() {
  if (SeismicCDEF() && CalcParameter()->FLoads->FSeismicTensionType == model::TACI_SeismicTensionType::sta &&
      !FDuebelResult->FGoverningTensionIsSteelFailure)
    Add(TSeverityType::Error, texts::SeismicTensionTypeA, TPT::ptSeismicTensionTypeA);
}

}  // namespace calc
