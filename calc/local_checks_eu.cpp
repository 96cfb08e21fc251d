/*
 * Checks European anchor candidates in three layers: rules common to EU anchors, rules for
 * concrete, and the TR 029 rules together with the choice of an anchor article. Each
 * CheckBeforCalc and CheckAfterCalc runs its parent's checks first and then goes on only if its
 * own casts succeed. A candidate can be described by a calculation anchor, a product record or
 * both, and where both are asked either one can refuse it. Lengths are compared in millimetres.
 * SelectAnchorArticle stores the article ID that CheckTfixMax reads, so it has to run before
 * CheckAfterCalc for that check to act.
 */
#include "calc/local_checks_eu.h"

#include "calc/anchor_calc_utils.h"
#include "calc/calc_duebel.h"
#include "calc/calc_parameter_tr029.h"
#include "core/base/tolerance.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/anchor_lists.h"
#include "model/anchors/duebel_tr029.h"
#include "model/records/product_lists.h"
#include "model/records/product_records.h"
#include "model/formula/calc_formula.h"
#include "model/formula/parse_class.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

using model::TDuebelBiegungType;
using TPT = model::TDuebelPlausibilityType;

namespace {

// Start value of the minimum searches; it stays infinite when nothing was found.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = 1E-5;

bool Less(double a, double b) { return core::CompareValue(a, b, kEps) < 0; }
bool Greater(double a, double b) { return core::CompareValue(a, b, kEps) > 0; }

// Two sources: fails when a present source lacks the property.
bool TwoSources(bool aCalcPresent, bool aCalcHas, bool aProductPresent, bool aProductHas) {
  // True means suitable. A source that is absent does not object, so with neither present the
  // answer is true; with both present, one lacking the property is enough for false.
  return !(aCalcPresent && !aCalcHas) && !(aProductPresent && !aProductHas);
}

TValueArray MM(std::initializer_list<double> aValues) {
  std::vector<TPlausibilityValue> v;
  for (double d : aValues) v.push_back(TPlausibilityValue::Length(d, core::TLengthUnit::lu_mm));
  return TValueArray(std::move(v));
}

// Up to the next multiple of 5 mm, the safe side for a required distance; a value within the
// checks' tolerance of a multiple is that multiple.
double RoundUp5(double aValue) { return 5.0 * std::ceil((aValue - kEps) / 5.0); }

// Width times depth of the concrete around the anchors. Spacing counts up to 3c only, and depth
// above and below hef is capped at 1.5c or at the member's faces. For c = 100, s = 200, hef = 80,
// h = 200: (300 + 200) * (120 + 80) = 100000.
double Area(double c, double s, double hef, double h) {
  return (3 * c + std::min(3 * c, s)) * (std::min(1.5 * c, h - hef) + std::min(1.5 * c, hef));
}

}  // namespace

// --- EU ---

const TCalcAnchorEN* TCustomLocalPlausibilitiesEU::CalcAnchor() const {
  return FDuebelResult ? dynamic_cast<const TCalcAnchorEN*>(FDuebelResult->FCalcAnchor) : nullptr;
}

const model::TCustomDuebelEU* TCustomLocalPlausibilitiesEU::GetDuebel() const {
  return FDuebelResult ? dynamic_cast<const model::TCustomDuebelEU*>(FDuebelResult->FCustomDuebel) : nullptr;
}

TMinValues TCustomLocalPlausibilitiesEU::CalcCminSmin(const TCalcAnchorEN& aAnchor) {
  TMinValues r;
  // c1 goes with the small spacing s1, c2 with the larger spacing s2. The maxima keep c1 >= c2 and
  // s2 >= s1 even if the paired value is 0 or smaller. With cmin_N = 50, cmin_V = 60 and cmin_smin
  // = 80, c2 is 50 and c1 is 80.
  r.c2 = std::min(aAnchor.cmin_N(), aAnchor.cmin_V());
  r.c1 = std::max(r.c2, aAnchor.cmin_smin());
  r.s1 = aAnchor.smin();
  r.s2 = std::max(aAnchor.smin(), aAnchor.smin_cmin());
  return r;
}

double TCustomLocalPlausibilitiesEU::UsedHefMM() const {
  // The user's field is read only when the group's flag is set. The checks on depth, spacing by
  // depth and article share this choice, so they all judge the same depth.
  const model::TLengthCustomValue& hef = FCalcParameter->FGeometry->FAnchorGroup->FIsUserEinbindetiefe
                                             ? FDuebelResult->fHefNutzerdefiniert
                                             : FDuebelResult->FHefOptimiert;
  return hef.GetValueIn(core::TLengthUnit::lu_mm);
}

void TCustomLocalPlausibilitiesEU::CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilities::CheckBeforCalc(aDuebelResult);
  // The checks below dereference the geometry without asking again.
  if (!FCalcParameter) return;
  CheckKlemmung();
  CheckAbstandsmontage();
  CheckWorkingLife();
}

void TCustomLocalPlausibilitiesEU::CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilities::CheckAfterCalc(aDuebelResult);
  if (!FCalcParameter) return;
  CheckStrictEdgeCondition();
  CheckSplittingArea();
}

void TCustomLocalPlausibilitiesEU::CheckKlemmung() {
  if (FCalcParameter->FGeometry->FAnchorGroup->FDuebelBiegung != TDuebelBiegungType::dbtAbstandMitKlemmung) return;
  const TCalcAnchorEN* c = CalcAnchor();
  const model::TCustomDuebelEU* d = GetDuebel();
  // Arguments are evaluated before the call, so each property is guarded by its own pointer;
  // TwoSources could not protect a null source.
  if (!TwoSources(c, c && c->FuerAbstandsmontageKlemmung(), d, d && d->IsKlemmung()))
    Add(TSeverityType::Error, texts::Klemmung, TPT::ptAnchorKlemmungNichtGeeignet);
}

void TCustomLocalPlausibilitiesEU::CheckAbstandsmontage() {
  if (FCalcParameter->FGeometry->FAnchorGroup->FDuebelBiegung != TDuebelBiegungType::dbtAbstandOhneKlemmung) return;
  const TCalcAnchorEN* c = CalcAnchor();
  const model::TCustomDuebelEU* d = GetDuebel();
  if (!TwoSources(c, c && c->FuerAbstandsmontage(), d, d && d->GeeignetFuerAbstandsMontage()))
    Add(TSeverityType::Error, texts::Abstandsmontage, TPT::ptAnchorAbstandsmontageNichtGeeignet);
}

void TCustomLocalPlausibilitiesEU::CheckWorkingLife() {
  const model::TNutzungsdauer life = FCalcParameter->FNutzungsdauer;
  // Only a working life of 100 years has to be covered by the anchor; other values pass without a
  // look at the sources.
  if (life != model::TNutzungsdauer::nd100Jahre) return;
  const TCalcAnchorEN* c = CalcAnchor();
  const model::TCustomDuebelEU* d = GetDuebel();
  // The calculation anchor holds a set of working lives, the product record a single one, which
  // has to be equal.
  if (!TwoSources(c, c && c->Nutzungsdauern().Contains(life), d, d && d->Nutzungsdauer() == life))
    Add(TSeverityType::Error, texts::WorkingLife, TPT::ptWorkingLife);
}

void TCustomLocalPlausibilitiesEU::CheckStrictEdgeCondition() {
  const std::vector<TEdgeVerificationData>& edges = FDuebelResult->FBetonkantenNachweise;
  double c1 = kInf, hef = 0.0, d = 0.0;
  for (const TEdgeVerificationData& e : edges) c1 = std::min(c1, e.Fc1);
  if (!edges.empty()) {
    hef = edges.back().Fhef;
    d = edges.back().Fdnom;
  }
  // Without edge verifications c1 is infinite and both limits are 0, so no warning comes. With hef
  // = 80 and d = 12 the limit is max(800, 720) = 800, and a smallest edge distance of 800 still
  // warns unless the layout is a standard one.
  if (c1 <= std::max(10 * hef, 60 * d) &&
      !TAnchorCalcUtils::IsStandardConfigurationEdge(*FCalcParameter->FGeometry->FAnchorGroup->FPoints))
    Add(TSeverityType::Warning, texts::StrictEdge, TPT::ptStrictEdgeCondition);
}

void TCustomLocalPlausibilitiesEU::CheckSplittingArea() {
  // 0 means no required area. The calculation anchor's value goes first; the product record is
  // asked only when that gives none.
  double A_req = 0.0;
  const TCalcAnchorEN* ca = CalcAnchor();
  const model::TCustomDuebelEU* d = GetDuebel();
  if (ca && ca->Aspmin() > 0)
    A_req = ca->Aspmin();
  else if (d && d->Apr_req() > 0)
    A_req = d->Apr_req();
  if (A_req == 0.0) return;

  const TCalcParameterGeometry& g = *FCalcParameter->FGeometry;
  const double h = g.FMember->FThickness;
  // The depth the calculation uses; the user-defined field alone is 0 without a user choice.
  const double hef = UsedHefMM();
  const TCalcParameterDuebelPoint2DList& points = *g.FAnchorGroup->FPoints;

  // Tracks the edge with the smallest area, whose distances the message names; on equal areas the
  // first edge stays.
  double A_min = kInf;
  bool anyEdge = false;
  bool failed = false;  // some edge below the required area
  int k = 0;
  double cReq = 0, sReq = 0, hefReq = 0;
  bool kExceeded = false;
  for (const TCalcEdge* edge : *g.FMember->FEdges) {
    if (edge->FIsInfinite) continue;
    TCalcParameterPoint2D n;
    // The layout's own distances: rounding them first could lift a short one over the
    // required area.
    const double c = g.GetMinC_Edge(*edge, &n);
    // Without a finite edge distance no area can be formed for this edge.
    if (std::isinf(c)) continue;
    const core::TPoint2D p1 = g.FMember->EdgeStart(*edge);
    const core::TPoint2D p2 = g.FMember->EdgeEnd(*edge);
    // An edge whose ends share x runs along y, so neighbours in the row beside it share the x of
    // n; otherwise y is compared.
    const bool sameX = core::SameValue(p1.x, p2.x);
    double s = kInf;
    for (const TCalcParameterAnchorPoint2D* p : points) {
      // n is itself one of the group's points and would give a spacing of 0.
      if (p->Fx == n.Fx && p->Fy == n.Fy) continue;
      if (sameX ? core::SameValue(p->Fx, n.Fx) : core::SameValue(p->Fy, n.Fy))
        s = std::min(s, std::hypot(p->Fx - n.Fx, p->Fy - n.Fy));
    }
    // Without a neighbour in the row the full 3c counts, the most Area takes for a spacing.
    if (std::isinf(s)) s = 3 * c;
    anyEdge = true;
    const double A = Area(c, s, hef, h);
    // Only an area above the required one passes; at equality the required values are the
    // present ones (the search makes no step).
    if (A <= A_req) failed = true;
    if (A < A_min) {
      A_min = A;
      if (A_min <= A_req) {
        // Each search raises one value while the others stay as laid out, so the message names
        // three alternatives. The 1000 steps are shared and needed, since s and hef stop adding
        // area at some point. With c = 50, s = 150, hef = 100, h = 200 the area is 45000; if 50000
        // is required, c2 = 55 suffices after one step, but no s2 ever does.
        k = 0;
        double c2 = c, s2 = s, h2 = hef;
        while (Area(c2, s, hef, h) < A_req && k < 1000) c2 += 5, ++k;
        while (Area(c, s2, hef, h) < A_req && k < 1000) s2 += 5, ++k;
        while (Area(c, s, h2, h) < A_req && k < 1000) h2 += 1, ++k;
        // The search steps from the layout's values; the distances it names are rounded up.
        cReq = RoundUp5(c2), sReq = RoundUp5(s2), hefReq = h2;
        // At the limit at least one search was cut short and its value is no remedy, so the
        // message without numbers is used.
        kExceeded = k > 999;
      }
    }
  }
  // Decided over every edge: an earlier edge below the required area is not hidden by a
  // later one that passes.
  if (!anyEdge || !failed) return;
  if (kExceeded)
    Add(TSeverityType::Error, texts::CminSmin, TPT::ptAnchorCminSmin);
  else
    AddText(TSeverityType::Error,
            FillText(texts::CminSminDetail, {MMText(cReq), MMText(sReq), MMText(hefReq)}),
            TPT::ptAnchorCminSminDetail, MM({cReq, sReq, hefReq}));
}

// --- concrete ---

const TCalcAnchorEN_Concrete* TCustomLocalPlausibilitiesBetonEC::CalcAnchor() const {
  // Hides the EU method of the same name and is null for a calculation anchor that is not a
  // concrete one. Checks that need only the common properties therefore call the EU version by its
  // qualified name.
  return FDuebelResult ? dynamic_cast<const TCalcAnchorEN_Concrete*>(FDuebelResult->FCalcAnchor) : nullptr;
}

const TCalcParameterBetonEC* TCustomLocalPlausibilitiesBetonEC::CalcParameter() const {
  return dynamic_cast<const TCalcParameterBetonEC*>(FCalcParameter);
}

void TCustomLocalPlausibilitiesBetonEC::CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilitiesEU::CheckBeforCalc(aDuebelResult);
  if (!CalcParameter()) return;
  using F = model::TFeuerwiderstandsklasseType;
  // A call for a class other than the requested one returns at once, so only one of the four can
  // add an error.
  for (F f : {F::fwtR30, F::fwtR60, F::fwtR90, F::fwtR120}) CheckFireResistance(f);
  CheckDrillingMethod();
  CheckConcreteCondition();
  CheckDrillHoleCondition();
}

void TCustomLocalPlausibilitiesBetonEC::CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilitiesEU::CheckAfterCalc(aDuebelResult);
}

void TCustomLocalPlausibilitiesBetonEC::CheckFireResistance(model::TFeuerwiderstandsklasseType aClass) {
  const TCalcParameterFire& fire = *CalcParameter()->FBelastung->FFire;
  // Without a fire load no class is asked for, whatever the class field holds.
  if (!fire.FIsFire || fire.FFeuerwiderstandsklasse != aClass) return;
  using F = model::TFeuerwiderstandsklasseType;
  using W = model::TFeuerwiderstand;
  // Ties the requested class to the value in the anchor's sets and to the type of its message. A
  // further class needs a row here and a place in the loop of CheckBeforCalc.
  static constexpr struct {
    F Class;
    W Value;
    TPT Type;
  } kClasses[] = {{F::fwtR30, W::feuR30, TPT::ptAnchorFireR30},
                  {F::fwtR60, W::feuR60, TPT::ptAnchorFireR60},
                  {F::fwtR90, W::feuR90, TPT::ptAnchorFireR90},
                  {F::fwtR120, W::feuR120, TPT::ptAnchorFireR120}};
  for (const auto& k : kClasses) {
    if (k.Class != aClass) continue;
    const TCalcAnchorEN* c = TCustomLocalPlausibilitiesEU::CalcAnchor();
    const model::TCustomDuebelEU* d = GetDuebel();
    if (!TwoSources(c, c && c->Feuerklassen().Contains(k.Value), d, d && d->Feuerwiderstaende().Contains(k.Value)))
      Add(TSeverityType::Error, texts::Fire, k.Type);
  }
}

void TCustomLocalPlausibilitiesBetonEC::CheckDrillingMethod() {
  const model::TBohrverfahrenType kind = CalcParameter()->FInst->FDrillingKind;
  bool fails = false;
  if (const TCalcAnchorEN* c = TCustomLocalPlausibilitiesEU::CalcAnchor())
    fails = !c->Bohrverfahren().Contains(kind);
  // The product record may name the method in its type set or in its list of drilling and cleaning
  // pairs; one of them is enough. From here on fails is only ever set to true, so a refusal by the
  // calculation anchor stands.
  if (const model::TCustomDuebelEU* d = GetDuebel(); d && !d->BohrverfahrenTypeSet().Contains(kind)) {
    const model::IBohrverfahren_ReinigungstypList& list = d->Bohrverfahren_Reinigungstyp();
    if (!list) {
      fails = true;
    } else {
      const model::IBohrverfahren_ReinigungstypList found = list->GetItemListByBohrverfahren(kind);
      // A list without an entry for the method counts like no list at all.
      if (!found || found->Count() == 0) fails = true;
    }
  }
  if (fails) Add(TSeverityType::Error, texts::Bohrverfahren, TPT::ptAnchorBohrverfahrenNichtGeeignet);
}

void TCustomLocalPlausibilitiesBetonEC::CheckConcreteCondition() {
  // Only cracked concrete asks something of the anchor here; other concrete types pass.
  if (CalcParameter()->FConcrete->FTyp != model::TBetonType::btGerissen) return;
  const TCalcAnchorEN_Concrete* c = CalcAnchor();
  const model::TCustomDuebelEU* d = GetDuebel();
  if (!TwoSources(c, c && c->Betonzustaende().Contains(model::TBetonType::btGerissen), d,
                  d && d->IsBetonGerissen()))
    Add(TSeverityType::Error, texts::ConcreteCondition, TPT::ptConcreteCondition);
}

void TCustomLocalPlausibilitiesBetonEC::CheckDrillHoleCondition() {
  const model::TBohrlochType type = CalcParameter()->FInst->FBohrlochType;
  const TCalcAnchorEN* c = TCustomLocalPlausibilitiesEU::CalcAnchor();
  const model::TCustomDuebelEU* d = GetDuebel();
  // Drilling under water is refused whatever the sources say. The calculation anchor is asked
  // about every type, the product record only about water-filled holes.
  if ((c && !c->Nutzungskategorien().Contains(type)) ||
      (type == model::TBohrlochType::bltWassergefuellt && d && !d->WassergefuelltesBohrloch()) ||
      type == model::TBohrlochType::bltUnterWasser)
    Add(TSeverityType::Error, texts::DrillHole, TPT::ptDrillHoleCondition);
}

// --- TR 029 ---

const model::TDuebel_TR029* TTR029LocalPlausibilities::Duebel() const {
  return FDuebelResult ? dynamic_cast<const model::TDuebel_TR029*>(FDuebelResult->FCustomDuebel) : nullptr;
}

const TCalcParameterTR029* TTR029LocalPlausibilities::CalcParameter() const {
  return dynamic_cast<const TCalcParameterTR029*>(FCalcParameter);
}

double TTR029LocalPlausibilities::GetDnom() const {
  const model::TDuebel_TR029* d = Duebel();
  return d ? d->dnom() : 0.0;
}

double TTR029LocalPlausibilities::Get_hmin(const model::TDuebel_TR029& aDuebel, bool aIsUserHef, double aUserHefMM) {
  // Works on a copy in which decimal commas become points, so "30,5" is read as 30.5. Every comma
  // is replaced, so none can serve to separate arguments.
  std::string formula = aDuebel.mind();
  std::replace(formula.begin(), formula.end(), ',', '.');
  // The depth of the approval stands in when the user chose none. Callers must be ready for
  // EParserException, as CheckHmin is.
  const double hef = aIsUserHef ? aUserHefMM : aDuebel.hef();
  return model::GetCalcFormula().hmin(formula, hef, hef, aDuebel.Bohrernenndurchmesser());
}

void TTR029LocalPlausibilities::CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilitiesBetonEC::CheckBeforCalc(aDuebelResult);
  // Both casts are needed: the checks below dereference the TR 029 parameters and the TR 029
  // anchor directly.
  if (!CalcParameter() || !Duebel()) return;
  CheckCmin();
  CheckSmin();
  CheckHmin();
  CheckTemperatureRange();
  // CheckSeismic returns unless the requested category is the one passed, so at most one of these
  // two calls acts.
  CheckSeismic(model::TErdbebenLeistungskategorieType::elktC1);
  CheckSeismic(model::TErdbebenLeistungskategorieType::elktC2);
  CheckSeismicOptionB();
  CheckWaterFilledCleaning();
  CheckShimThickness();
}

void TTR029LocalPlausibilities::CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) {
  TCustomLocalPlausibilitiesBetonEC::CheckAfterCalc(aDuebelResult);
  if (!CalcParameter() || !Duebel()) return;
  CheckHangerReinforcement();
  CheckCminSminHef(false);
  CheckCminSminHef(true);
  CheckHefMin();
  CheckHefMax();
  CheckTfixMax();
}

// Uses the basic cmin. Where the approval gives a larger one for hefmax, CheckCminSminHef tests
// again with the depth the calculation uses.
void TTR029LocalPlausibilities::CheckCmin() {
  const double c = FCalcParameter->FGeometry->GetMinC();
  const double cmin = Duebel()->cmin();
  if (Less(c, cmin))
    AddText(TSeverityType::Error, FillText(texts::Cmin, {MMText(c), MMText(cmin)}), TPT::ptAnchorCmin,
            MM({c, cmin}));
}

void TTR029LocalPlausibilities::CheckSmin() {
  const double s = FCalcParameter->FGeometry->FAnchorGroup->GetMinS();
  const double smin = Duebel()->smin();
  if (Less(s, smin))
    AddText(TSeverityType::Error, FillText(texts::Smin, {MMText(s), MMText(smin)}), TPT::ptAnchorSmin,
            MM({s, smin}));
}

void TTR029LocalPlausibilities::CheckHmin() {
  const TCalcParameterAnchorGroup& group = *FCalcParameter->FGeometry->FAnchorGroup;
  const double h = FCalcParameter->FGeometry->FMember->FThickness;
  double hmin = 0.0;
  try {
    hmin = Get_hmin(*Duebel(), group.FIsUserEinbindetiefe, group.FHefNutzerdefiniert);
  } catch (const model::EParserException& e) {
    // Damaged approval data stop this anchor only.
    AddText(TSeverityType::Error, FillText(texts::FormulaError, {e.what()}), TPT::ptAnchorHmin);
    // hmin is still 0 here, so a comparison would say nothing about the member.
    return;
  }
  if (Less(h, hmin))
    AddText(TSeverityType::Error, FillText(texts::Hmin, {MMText(h), MMText(hmin)}), TPT::ptAnchorHmin,
            MM({h, hmin}));
}

void TTR029LocalPlausibilities::CheckTemperatureRange() {
  const TCalcParameterTR029& p = *CalcParameter();
  if (!Duebel()->Temperaturbereiche().GetTemperaturbereich(p.FShortTimeTemperature, p.FLongTimeTemperature))
    Add(TSeverityType::Error, texts::Temperature, TPT::ptAnchorTemperature);
}

void TTR029LocalPlausibilities::CheckSeismic(model::TErdbebenLeistungskategorieType aCategory) {
  const TCalcParameterSeismic& s = *CalcParameter()->FBelastung->FSeismic;
  if (!s.FIsSeismic || s.FLeistungskategorie != aCategory) return;
  const model::TDuebel_TR029& d = *Duebel();
  // The general seismic approval and the one for the category are both needed.
  if (d.GeeignetFuerSeismic() && d.GetIsGeeignetFuerSeismicKategorie(aCategory)) return;
  if (aCategory == model::TErdbebenLeistungskategorieType::elktC1)
    Add(TSeverityType::Error, texts::SeismicC1, TPT::ptAnchorSeismicC1);
  else
    Add(TSeverityType::Error, texts::SeismicC2, TPT::ptAnchorSeismicC2);
}

void TTR029LocalPlausibilities::CheckSeismicOptionB() {
  const TCalcParameterSeismic& s = *CalcParameter()->FBelastung->FSeismic;
  // Applies to option B alone, and not when the seismic share of the load is flagged as below 20
  // percent.
  if (!s.FIsSeismic || s.FLastanteilKleiner20Prozent ||
      s.FLastermittlungsart != model::TErdbebenLastermittlungsArtType::elatB)
    return;
  const model::TDuebel_TR029& d = *Duebel();
  // Option B asks for C2 whatever category is requested, so an anchor approved for C1 alone passes
  // CheckSeismic for C1 and is refused here.
  if (d.GeeignetFuerSeismic() && d.GetIsGeeignetFuerSeismicKategorie(model::TErdbebenLeistungskategorieType::elktC2))
    return;
  Add(TSeverityType::Error, texts::SeismicOptionB, TPT::ptSeismicDesignOptionB);
}

void TTR029LocalPlausibilities::CheckWaterFilledCleaning() {
  const TCalcParameterTR029& p = *CalcParameter();
  if (p.FInst->FBohrlochType != model::TBohrlochType::bltWassergefuellt) return;
  const model::IBohrverfahren_ReinigungstypList& list = Duebel()->Bohrverfahren_Reinigungstyp();
  // With no more than one entry there is no choice of cleaning to judge, and the check is left
  // out.
  if (!list || list->Count() <= 1) return;
  const model::TBohrverfahren_Reinigungstyp* item =
      list->GetItemByBohrverfahrenReinigungstyp(p.FInst->FDrillingKind, p.FInst->FReinigungsType);
  if (!item) return;
  // A factor of 0 marks a method not approved for water-filled holes; one of the four is enough to
  // refuse it.
  if (item->Gamma_instNWaterfilled() == 0 || item->Gamma_McWaterfilled() == 0 || item->Gamma_MpWaterfilled() == 0 ||
      item->Gamma_MspWaterfilled() == 0)
    Add(TSeverityType::Error, texts::WaterFilledCleaning, TPT::ptNone);
}

void TTR029LocalPlausibilities::CheckShimThickness() {
  const TCalcParameterAnchorGroup& group = *FCalcParameter->FGeometry->FAnchorGroup;
  if (!CalcParameter()->FBelastung->FSeismic->FIsSeismic || group.FDuebelBiegung != TDuebelBiegungType::dbtUnterfuetterung)
    return;
  // The calculation anchor's diameter goes first, the product record's is used only without one.
  double d = 0.0;
  if (const TCalcAnchorEN* c = TCustomLocalPlausibilitiesEU::CalcAnchor())
    d = c->DurchmesserAsFloat();
  else if (const model::TDuebel_TR029* p = Duebel())
    d = p->GetDurchmesserMetricAsFloat();
  const double t = group.FMountingDistance;
  // The shim may be at most half the diameter: for d = 12 a thickness of 6 passes and 7 fails. The
  // comparison has no tolerance.
  if (t > 0.5 * d)
    AddText(TSeverityType::Error, FillText(texts::Unterfuetterung, {MMText(t, 1), MMText(0.5 * d, 1)}),
            TPT::ptSeismicUnterfuetterung, MM({t, 0.5 * d}));
}

void TTR029LocalPlausibilities::CheckHangerReinforcement() {
  if (!FDuebelResult->FHasLoadCombinations) return;
  const double h = FCalcParameter->FGeometry->FMember->FThickness;
  // The depth the calculation uses, not the user-defined field alone.
  const double hef = UsedHefMM();
  for (double nsdg : FDuebelResult->FNsdg) {
    // One load combination is enough, and the warning is given once. A value of 84 gives exactly
    // 60 and stays silent, 85 gives 60.7. With h = 200 the depth must also be below 160.
    if (nsdg / 1.4 > 60.0 && hef < 0.8 * h) {
      Add(TSeverityType::Warning, texts::Hanger, TPT::ptHangerReinforcementRequired_TR029);
      return;
    }
  }
}

void TTR029LocalPlausibilities::CheckCminSminHef(bool aSpacing) {
  const model::TDuebel_TR029& d = *Duebel();
  const double lo = aSpacing ? d.smin() : d.cmin();
  const double hi = aSpacing ? d.smin_hefmax() : d.cmin_hefmax();
  // 0 means the approval gives no value for hefmax. Where the value does not grow with the depth,
  // the check before the calculation already covers it. Leaving here also secures lo < hi, which
  // std::clamp relies on.
  if (hi == 0.0 || !(lo < hi)) return;
  const double value = aSpacing ? FCalcParameter->FGeometry->FAnchorGroup->GetMinS() : FCalcParameter->FGeometry->GetMinC();
  const double hef = UsedHefMM();
  const double range = d.hefmax() - d.hef();
  // Interpolates between hef and hefmax. With depths 80 to 160 and distances 40 to 80, a depth of
  // 100 gives t = 0.25 and a required distance of 50. A single depth gives t = 0, which also
  // avoids dividing by zero.
  const double t = range > 0 ? (hef - d.hef()) / range : 0.0;
  // Depths outside the approved range are refused by CheckHefMin and CheckHefMax; here they take
  // the nearer end value instead of an extrapolated one.
  const double required = std::clamp(lo + (hi - lo) * t, lo, hi);
  if (Less(value, required)) {
    const TLocalPlausibilityText& text = aSpacing ? texts::Smin : texts::Cmin;
    AddText(TSeverityType::Error, FillText(text, {MMText(value), MMText(required)}),
            aSpacing ? TPT::ptAnchorSmin : TPT::ptAnchorCmin, MM({value, required}));
  }
}

void TTR029LocalPlausibilities::CheckHefMin() {
  const double hef = UsedHefMM();
  const double min = Duebel()->hef();
  if (Less(hef, min))
    AddText(TSeverityType::Error, FillText(texts::HefMin, {MMText(hef), MMText(min)}),
            TPT::ptHefKleinerZulassung, MM({hef, min}));
}

void TTR029LocalPlausibilities::CheckHefMax() {
  const double hef = UsedHefMM();
  // A hefmax of 0 or below hef leaves hef as the upper limit, so the maximum never falls below the
  // minimum of CheckHefMin.
  const double max = std::max(Duebel()->hef(), static_cast<double>(Duebel()->hefmax()));
  if (Greater(hef, max))
    AddText(TSeverityType::Error, FillText(texts::HefMax, {MMText(hef), MMText(max)}),
            TPT::ptHefGroesserZulassung, MM({hef, max}));
}

double TTR029LocalPlausibilities::FixtureThicknessMM() const {
  const TCalcParameterGeometry& g = *FCalcParameter->FGeometry;
  // GetTfix holds the washer, which the article's maximum takes off the length itself.
  const double tfix = g.GetTfix();
  // Without a fixture the answer is 0; taking off the washer would make it negative.
  return tfix > 0.0 ? tfix - g.FAnchorGroup->FWasherThickness : 0.0;
}

void TTR029LocalPlausibilities::SelectAnchorArticle(TLocalCheckCandidate& aDuebelResult) {
  // Called on its own, outside the two check methods, so it has to bind the candidate itself:
  // Duebel() and UsedHefMM() read FDuebelResult. The depth must be settled by then, as the
  // article's limit depends on it.
  Bind(aDuebelResult);
  if (!CalcParameter() || !Duebel()) return;
  const model::TDuebel_TR029& d = *Duebel();
  const model::IDuebelArtikelList& articles = d.DuebelArtikel();
  // The early returns leave the candidate's article ID as it was.
  if (!articles || articles->IsEmpty()) return;
  const double hnom = UsedHefMM();
  const double washer = FCalcParameter->FGeometry->FAnchorGroup->FWasherThickness;
  const bool variable = d.HasVariableVerankerungstiefe();
  const model::TDuebelArtikel* chosen = articles->GetBestArtikelByTFix(FixtureThicknessMM(), hnom, washer, variable);
  if (!chosen) {
    // None takes the fixture: the longest, which the check then holds the fixture against.
    double most = 0.0;
    for (const model::TDuebelArtikel* a : *articles) {
      const double m = a->GetTfixmax_WithWasher(hnom, washer, variable);
      // The first article is taken whatever its limit, even 0 or less, so a non-empty list always
      // yields one. After that only a clearly longer one replaces it; on a tie the earlier stays.
      if (!chosen || core::CompareValue(m, most) > 0) {
        chosen = a;
        most = m;
      }
    }
  }
  aDuebelResult.FSelectedAnchorArticleID = chosen->ID();
}

void TTR029LocalPlausibilities::CheckTfixMax() {
  const model::TDuebel_TR029& d = *Duebel();
  const model::IDuebelArtikelList& articles = d.DuebelArtikel();
  if (!articles || articles->IsEmpty()) return;
  // Only the article the result carries limits the fixture; none chosen, nothing to check.
  const model::TDuebelArtikel* article = articles->GetByID(FDuebelResult->FSelectedAnchorArticleID);
  if (!article) return;
  const TCalcParameterGeometry& g = *FCalcParameter->FGeometry;
  const double hef = UsedHefMM();
  // Depth, washer and the variable flag are the same as in SelectAnchorArticle, so the fixture is
  // held against the limit the choice was based on.
  const double max = article->GetTfixmax_WithWasher(hef, g.FAnchorGroup->FWasherThickness,
                                                    d.HasVariableVerankerungstiefe());
  if (max == 0.0) return;  // the article gives no limit
  // Both without the washer: the maximum has taken it off the article's length already.
  const double tfix = FixtureThicknessMM();
  if (Greater(tfix, max))
    AddText(TSeverityType::Error, FillText(texts::TfixMax, {MMText(tfix), MMText(max)}), TPT::ptArticle_tfixmax,
            MM({tfix, max}));
}

}  // namespace calc
