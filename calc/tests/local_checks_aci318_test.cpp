// Local checks of ACI 318 on hand-built candidates, one table of situations per check group,
// for a metric and an imperial anchor. The approval formulas use the decimal comma.

#include "calc/calc_parameter_aci318.h"
#include "calc/local_checks_aci318.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/familie.h"
#include "model/records/temperaturbereich.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace calc {
namespace {

using model::TACI_SeismicCategory;
using model::TDuebelBiegungType;
using model::TMontageArt;
using TPT = model::TDuebelPlausibilityType;
using core::TLengthUnit;

// Gives a data record its three minimum formulas. They carry no unit, so the same text serves both
// systems: the result is in the unit of the depth put in for hef. The template takes any record
// type with these three setters.
template <class TData>
void SetFormulas(TData& aData) {
  aData.Setc_min("1,5*hef");  // 1.5 hef
  aData.Sets_min("hef");
  aData.Seth_min("2*hef");
}

// A square member around the origin with four finite edges, one anchor at the centre.
// Metric: 1000 mm wide, h = 200 mm, f'c = 25 N/mm², hef 60 mm: cmin 90, smin 60, hmin 120.
// Imperial: 40 in wide, h = 8 in, f'c = 2500 psi, hef 2.5 in: cmin 3.75, smin 2.5, hmin 5.
struct TACICase {
  // Builds a candidate that passes both check groups, so that a test changes only what it is
  // about. The object stores pointers to its own members (group, anchor data, range, message
  // list), so it must stay where it was built: a copy would still point into the source object.
  TACICase(bool aAdhesive, bool aImperial) : Adhesive(aAdhesive), Imperial(aImperial) {
    // The unit catalogue is static state. Resetting it before the switch keeps a unit system
    // chosen elsewhere from leaking into this case.
    core::TUnitCatalogue::RestoreStartState();
    if (aImperial)
      core::TUnitCatalogue::SwitchToImperial();
    else
      core::TUnitCatalogue::SwitchToMetric();
    // Half the member width, and so the edge distance of an anchor at the origin: 500 mm or 20 in,
    // far above cmin. Moving the anchor to x = 420 leaves 500 - 420 = 80 mm.
    const double half = aImperial ? 20 : 500;
    Param.FUnitSystem = aImperial ? model::TUnitSystem::usImperial : model::TUnitSystem::usMetric;
    TCalcParameterMember& m = *Param.FGeometry->FMember;
    // The corners run counter-clockwise, and the edge loop below refers to them by this order.
    m.FPoints->NewPoint(-half, -half);
    m.FPoints->NewPoint(half, -half);
    m.FPoints->NewPoint(half, half);
    m.FPoints->NewPoint(-half, half);
    // The modulo closes the outline: the last edge joins point 3 to point 0.
    for (int i = 0; i < 4; ++i) m.FEdges->New(i, (i + 1) % 4, false);
    m.FThickness = aImperial ? 8 : 200;
    // With a single anchor there is no spacing to judge. A test of smin or of the combined edge
    // and spacing rule has to add a second point.
    Param.FGeometry->FAnchorGroup->FPoints->NewPoint(0, 0, false, 0);
    Param.FGeometry->FAnchorPlate->FIsVisible = false;
    Param.FMaterial->FCracked = true;
    if (aImperial)
      Param.FMaterial->FCompressiveStrength.SetValueAndUnit(2500, core::TStressUnit::su_psi, true);
    else
      Param.FMaterial->FCompressiveStrength.SetValueAndUnit(25, core::TStressUnit::su_N_mm2, true);
    // Both temperatures lie below the 80 / 50 degrees of the range set further down, so the
    // adhesive has a usable bond strength until a test raises one of them.
    Param.FShortTimeTemperature = 40;
    Param.FLongTimeTemperature = 24;

    // The family flag has to agree with the anchor that Anchor() returns, since both follow from
    // aAdhesive.
    Familie.SetIsVerbund(aAdhesive);
    Gruppe.SetFamilie(&Familie);
    // Only the anchor under test gets the group, the mounting types, the seismic categories and
    // the concrete approvals. The data records below are filled for both anchors.
    model::TCustomDuebel_ACI318& a = Anchor();
    a.SetGruppe(&Gruppe);
    a.SetMontagearten({TMontageArt::maAuto, TMontageArt::maDurchsteck, TMontageArt::maVorsteck});
    a.SetAllowedSeismicCategories({TACI_SeismicCategory::scA, TACI_SeismicCategory::scB, TACI_SeismicCategory::scC,
                                   TACI_SeismicCategory::scD, TACI_SeismicCategory::scE, TACI_SeismicCategory::scF});
    a.SetAllowedInCrackedConcrete(true);
    a.SetAllowedInUncrackedConcrete(true);
    // The four records are filled whichever one is in use, so a test may edit a single formula and
    // leave the others valid.
    SetFormulas(MechMetric);
    SetFormulas(MechImperial);
    SetFormulas(AdhMetric);
    SetFormulas(AdhImperial);
    // The casts give the two pointers one common type, which the braced list needs before the loop
    // can run over a mechanical and an adhesive record together.
    for (auto* d : {static_cast<model::TCustomAnchorData_ACI318*>(&MechMetric), static_cast<model::TCustomAnchorData_ACI318*>(&AdhMetric)}) {
      d->Setd(10);
      d->Setd_bit(10);
      d->Setf_c_min(17);
      d->Setf_c_max(60);
    }
    for (auto* d : {static_cast<model::TCustomAnchorData_ACI318*>(&MechImperial), static_cast<model::TCustomAnchorData_ACI318*>(&AdhImperial)}) {
      d->Setd(0.375);
      d->Setd_bit(0.375);
      // The lower limit equals the concrete strength of the imperial case, 2500 psi. That lets the
      // tests probe the tolerance just below it: 2499.95 is 0.05 short and passes, 2499.8 is 0.2
      // short and is reported.
      d->Setf_c_min(2500);
      d->Setf_c_max(8500);
    }
    // A mechanical anchor has one fixed depth, which acts as minimum and maximum for a depth
    // entered by the user. The adhesive below has a span instead, 60 to 240 mm or 2.5 to 10 in.
    MechMetric.Seth_ef(60);
    MechImperial.Seth_ef(2.5);
    // A value other than 0 approves the anchor for seismic shear. The tests set it to 0 to take
    // that approval away.
    MechMetric.SetV_eq(1);
    MechImperial.SetV_eq(1);
    AdhMetric.Seth_ef_min(60);
    AdhMetric.Seth_ef_max(240);
    AdhImperial.Seth_ef_min(2.5);
    AdhImperial.Seth_ef_max(10);
    // The adhesive's one range, 80 / 50 degrees: dry, continuous inspection, cracked and
    // uncracked.
    Range.SetKurzzeitTemperatur(80);
    Range.SetLangzeitTemperatur(50);
    // Only the values for dry concrete with continuous inspection are given. A test that selects
    // another condition or periodic inspection must supply the matching bond strength, phi and
    // kappa, or it also gets the message about the installation conditions.
    Range.SetTau_Rk_cr_dry_ci(10);
    Range.SetTau_Rk_ucr_dry_ci(12);
    // Both adhesive records refer to the same range object, so an edit of Range reaches the metric
    // and the imperial anchor alike.
    AdhMetric.Temperaturbereiche().Add(&Range);
    AdhImperial.Temperaturbereiche().Add(&Range);
    AdhAnchor.SetPhi_dry_ci(0.65);
    AdhAnchor.Setkappa_dry_ci(1.0);
    // Each anchor carries a metric and an imperial record. The unit system set on the anchor under
    // test decides which of the two the checks read.
    MechAnchor.SetMetric(&MechMetric);
    MechAnchor.SetImperial(&MechImperial);
    AdhAnchor.SetMetric(&AdhMetric);
    AdhAnchor.SetImperial(&AdhImperial);
    a.SetUnitSystem(Param.FUnitSystem);

    // The candidate only points to the anchor and the list. The checks write their messages
    // through it into List, where Codes() and the tests read them.
    Candidate.FCustomDuebel = &a;
    Candidate.FPlausibilityList = &List;
    // The optimised depth starts equal to the approved (minimum) depth, so the checks after the
    // calculation pass as well. It carries its own unit, which need not be that of the anchor.
    Candidate.FHefOptimiert = aImperial ? model::TLengthCustomValue(2.5, TLengthUnit::lu_in) : model::LengthInMM(60);
  }
  // Runs also when an assertion or an exception ends a test early, so the next test finds the
  // start state. Because the catalogue is shared, two cases must not be alive at the same time.
  ~TACICase() { core::TUnitCatalogue::RestoreStartState(); }

  model::TCustomDuebel_ACI318& Anchor() {
    // One branch needs the explicit cast: the two anchor types are unrelated to each other, and
    // the conditional operator then converts the second to the common base.
    return Adhesive ? static_cast<model::TCustomDuebel_ACI318&>(AdhAnchor) : MechAnchor;
  }
  model::TCustomAnchorData_ACI318& Data() {
    if (Adhesive) return Imperial ? static_cast<model::TCustomAnchorData_ACI318&>(AdhImperial) : AdhMetric;
    return Imperial ? static_cast<model::TCustomAnchorData_ACI318&>(MechImperial) : MechMetric;
  }
  TCalcParameterAnchorGroup& Group() { return *Param.FGeometry->FAnchorGroup; }
  TCalcParameterAnchorPoint2D& Point(int i) { return *(*Group().FPoints)[i]; }
  // Sets up a user's depth for the checks after the calculation. The flag sits on the anchor
  // group, the depth with its unit on the candidate. The checks before the calculation take the
  // depth from a plain number on the group instead.
  void UserHef(const model::TLengthCustomValue& aHef) {
    Group().FIsUserEinbindetiefe = true;
    Candidate.fHefNutzerdefiniert = aHef;
  }

  // A multiset ignores the order of the messages but keeps duplicates: a check that reports the
  // same code twice does not match an expectation that names it once.
  std::multiset<TPT> Codes() const {
    std::multiset<TPT> codes;
    for (const TDuebelPlausibilityItem* i : List) codes.insert(i->FType);
    return codes;
  }
  void Before() { TLocalPlausibilityACI318_08::CheckBeforCalc(&Param, Candidate); }
  void After() { TLocalPlausibilityACI318_08::CheckAfterCalc(&Param, Candidate); }

  bool Adhesive;
  bool Imperial;
  TCalcParameterACI318_08 Param;
  model::TFamilie Familie;
  model::TGruppe Gruppe;
  model::TDuebel_ACI318_Mechanical MechAnchor;
  model::TDuebel_ACI318_Adhesive AdhAnchor;
  model::TAnchorData_ACI318_Mechanical MechMetric, MechImperial;
  model::TAnchorData_ACI318_Adhesive AdhMetric, AdhImperial;
  model::TTemperaturbereichACI318 Range;
  TDuebelPlausibilityList List;
  TLocalCheckCandidate Candidate;
};

// One row of a test table: a change to the passing case and the messages it must cause. An empty
// Expected means that the changed case must still pass.
struct TSituation {
  const char* Name;
  bool Adhesive;
  bool Imperial;
  // May be nullptr, which leaves the function empty and runs the case as the constructor built it.
  std::function<void(TACICase&)> Set;
  std::multiset<TPT> Expected;
  const char* Text;  // of the first message; nullptr: not compared
};

// Runs each row on a case of its own, so that no change carries over to the next row. aBefore
// selects the check group: true for the checks before the calculation, false for those after it.
void RunSituations(const TSituation* aBegin, const TSituation* aEnd, bool aBefore) {
  for (const TSituation* s = aBegin; s != aEnd; ++s) {
    // Adds the row's name to any failure below, which would otherwise show only a line shared by
    // the whole table.
    SCOPED_TRACE(s->Name);
    TACICase f(s->Adhesive, s->Imperial);
    if (s->Set) s->Set(f);
    // A fatal assertion: an exception in one row ends the run, and the rows after it are not
    // tried. A mismatch of codes or texts below is recorded and the loop goes on.
    ASSERT_NO_THROW(aBefore ? f.Before() : f.After());
    // The texts are gathered only to explain a mismatch of the codes in the test output.
    std::string texts;
    for (const TDuebelPlausibilityItem* i : f.List) texts += i->FText + "\n";
    EXPECT_EQ(f.Codes(), s->Expected) << texts;
    // The guard avoids reading the first message of an empty list. A missing message has already
    // failed the comparison of the codes, as the rows with a text also expect a code.
    if (s->Text && !f.List.IsEmpty()) { EXPECT_EQ(f.List[0]->FText, s->Text); }
  }
}

constexpr bool M = false, A = true;          // mechanical, adhesive
constexpr bool mm = false, inch = true;      // the anchor's unit system and the display

TEST(LocalChecksACI318, BeforeCalculation) {
  using F = TACICase;
  const TSituation situations[] = {
      {"metric mechanical passes", M, mm, nullptr, {}, nullptr},
      {"metric adhesive passes", A, mm, nullptr, {}, nullptr},
      {"imperial mechanical passes", M, inch, nullptr, {}, nullptr},
      {"imperial adhesive passes", A, inch, nullptr, {}, nullptr},
      // c = 500 - 420 = 80 < 1.5 * 60 = 90.
      {"edge too close, metric", M, mm, [](F& f) { f.Point(0).Fx = 420; }, {TPT::ptAnchorCmin},
       "Der vorhandene kleinste Randabstand c = 80 mm ist kleiner als der erforderliche Randabstand cmin = 90 mm."},
      // c = 20 - 17 = 3 < 1.5 * 2.5 = 3.75 in.
      {"edge too close, imperial", M, inch, [](F& f) { f.Point(0).Fx = 17; }, {TPT::ptAnchorCmin},
       "Der vorhandene kleinste Randabstand c = 3 in ist kleiner als der erforderliche Randabstand cmin = 3.75 in."},
      {"edge exactly at cmin", A, inch, [](F& f) { f.Point(0).Fx = 16.25; }, {}, nullptr},
      // s = 50 < 60; one line through (60, 90) twice: slope 0, c 500 - 50 = 450 >= 90.
      {"spacing too small", A, mm, [](F& f) { f.Group().FPoints->NewPoint(50, 0, false, 0); }, {TPT::ptAnchorSmin},
       "Der vorhandene kleinste Achsabstand s = 50 mm ist kleiner als der erforderliche Achsabstand smin = 60 mm."},
      // hmin = 2 * 60 = 120 mm; 2 * 2.5 = 5 in.
      {"thin member, metric", M, mm, [](F& f) { f.Param.FGeometry->FMember->FThickness = 100; }, {TPT::ptAnchorHmin},
       "Die vorhandene Bauteildicke h = 100 mm ist kleiner als die erforderliche Bauteildicke hmin = 120 mm."},
      {"thin member, imperial", A, inch, [](F& f) { f.Param.FGeometry->FMember->FThickness = 4.5; },
       {TPT::ptAnchorHmin},
       "Die vorhandene Bauteildicke h = 4.5 in ist kleiner als die erforderliche Bauteildicke hmin = 5 in."},
      // The user's depth 80 mm: 2 * 80 = 160 > 150.
      {"thin member for the user's depth", M, mm,
       [](F& f) {
         // 150 mm would be enough for the approved depth, 2 * 60 = 120, so the message shows that
         // the user's depth went into the formula.
         f.Param.FGeometry->FMember->FThickness = 150;
         f.Group().FIsUserEinbindetiefe = true;
         f.Group().FHefNutzerdefiniert = 80;
       },
       {TPT::ptAnchorHmin}, nullptr},
      {"condition without factors", A, mm,
       [](F& f) { f.Param.FMaterial->FConcreteCondition = model::TACI_ConcreteCondition::ccWaterSaturated; },
       // phi and kappa are 0, and so is the bond strength for saturated concrete: the list keeps
       // the one message.
       {TPT::ptAnchorCondition},
       "Die gewählten Installationsbedingungen sind für diesen Dübel nicht zugelassen."},
      {"bond strength 0 in uncracked concrete", A, mm,
       [](F& f) {
         // The cracked strength stays at 10 and phi and kappa keep their values, so the message
         // can only come from the uncracked strength set to 0 below.
         f.Param.FMaterial->FCracked = false;
         f.Range.SetTau_Rk_ucr_dry_ci(0);
       },
       {TPT::ptAnchorCondition}, nullptr},
      // No range reaches 90 degrees: no bond strength, no direction check either.
      {"too hot", A, mm, [](F& f) { f.Param.FShortTimeTemperature = 90; }, {TPT::ptAnchorTemperature},
       "Der Dübel ist für den gewählten Temperaturbereich nicht geeignet."},
      {"a mechanical anchor has no temperature limit", M, mm, [](F& f) { f.Param.FShortTimeTemperature = 90; }, {},
       nullptr},
      // f'c within 0.1 of the approved range passes.
      {"2499.95 psi", M, inch,
       [](F& f) { f.Param.FMaterial->FCompressiveStrength.SetValueAndUnit(2499.95, core::TStressUnit::su_psi, true); },
       {}, nullptr},
      {"2499.8 psi", M, inch,
       [](F& f) { f.Param.FMaterial->FCompressiveStrength.SetValueAndUnit(2499.8, core::TStressUnit::su_psi, true); },
       {TPT::ptConcreteCompressiveStrength_ACI},
       "Der Dübel wurde für andere Betondruckfestigkeiten getestet. Die gewählte Betondruckfestigkeit ist in der "
       "Zulassung nicht geregelt."},
      // 65 N/mm² > 60 + 0.1; a metric anchor reads the psi value in N/mm² (9427.5 psi = 65 N/mm²).
      {"too strong, metric", M, mm,
       [](F& f) {
         f.Param.FMaterial->FCompressiveStrength.SetValueAndUnit(65 / 0.00689475729, core::TStressUnit::su_psi, true);
       },
       {TPT::ptConcreteCompressiveStrength_ACI}, nullptr},
      {"category B, anchor for C to F only", M, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scB;
         // Replaces the full set from the constructor. The check asks for membership, not rank:
         // approval for the higher categories C and D does not include B.
         f.Anchor().SetAllowedSeismicCategories({TACI_SeismicCategory::scC, TACI_SeismicCategory::scD});
       },
       {TPT::ptSeismicCategory}, "Die gewählte Erdbebenkategorie ist für diesen Dübel nicht zugelassen."},
      {"category D, anchor for A and B only", A, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scD;
         f.Anchor().SetAllowedSeismicCategories({TACI_SeismicCategory::scA, TACI_SeismicCategory::scB});
       },
       {TPT::ptSeismicCategory}, nullptr},
      {"in wall, mechanical not allowed", M, mm,
       [](F& f) { f.Param.FMaterial->FInstallDirection = model::TAnchorInstallDirection::aid_Horizontal; },
       {TPT::ptAnchorInstallDirection}, "Die gewählte Einbaurichtung ist für diesen Dübel nicht zugelassen."},
      {"in wall, mechanical allowed", M, mm,
       [](F& f) {
         f.Param.FMaterial->FInstallDirection = model::TAnchorInstallDirection::aid_Horizontal;
         // A mechanical anchor holds the permission for a direction itself. For an adhesive it
         // belongs to the temperature range, as the overhead rows show.
         f.MechAnchor.SetAllowedInWall(true);
       },
       {}, nullptr},
      {"overhead, range not allowed", A, inch,
       [](F& f) { f.Param.FMaterial->FInstallDirection = model::TAnchorInstallDirection::aid_Overhead; },
       {TPT::ptAnchorInstallDirection}, nullptr},
      {"overhead, periodic inspection, range needs continuous", A, mm,
       [](F& f) {
         f.Param.FMaterial->FInstallDirection = model::TAnchorInstallDirection::aid_Overhead;
         f.Param.FMaterial->FInspection = model::TACI_Inspection::inPeriodic;
         // Allowing overhead removes the message about the direction, so that the demand for
         // continuous inspection is what remains.
         f.Range.SetAllowedOverhead(true);
         f.Range.SetContinousInspectionRequiredForOverheadInstallation(true);
         // Periodic inspection reads its own factors and bond strength. Left unset, these three
         // would add the message about the installation conditions.
         f.AdhAnchor.SetPhi_dry_pi(0.55);
         f.AdhAnchor.Setkappa_dry_pi(0.9);
         f.Range.SetTau_Rk_cr_dry_pi(8);
       },
       {TPT::ptContinousInspectionRequired_ACI}, "Kontinuierliche Inspektion erforderlich."},
      {"seismic, adhesive in uncracked concrete", A, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scC;
         f.Param.FMaterial->FCracked = false;
       },
       {TPT::ptSeismicConcreteCondition}, "Der Dübel ist bei Erdbeben für ungerissenen Beton nicht zugelassen."},
      {"seismic shear without V_eq", M, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scD;
         f.MechMetric.SetV_eq(0);
         // The message needs both, V_eq = 0 and a shear load. The next row leaves the shear out
         // and passes.
         f.Candidate.FHasShear = true;
       },
       {TPT::ptSeismicNoShear}, "Der Dübel ist bei Erdbeben für Querkräfte nicht zugelassen."},
      {"seismic without shear", M, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scD;
         f.MechMetric.SetV_eq(0);
       },
       {}, nullptr},
      {"cracked concrete not approved", M, inch, [](F& f) { f.Anchor().SetAllowedInCrackedConcrete(false); },
       {TPT::ptConcreteCondition}, "Der Dübel ist für den gewählten Betonzustand nicht zugelassen."},
      {"mechanical without breakout verification", M, mm,
       [](F& f) { f.Param.FProofs->FDoNotEvaluateConcreteTension = true; }, {TPT::ptMechanical_NoBreakoutTension},
       "Mechanische Dübel erfordern den Nachweis für Betonausbruch."},
      {"adhesive without breakout verification", A, mm,
       [](F& f) { f.Param.FProofs->FDoNotEvaluateConcreteTension = true; }, {}, nullptr},
      // Second formulas: c 90 at s 60, c 60 at s 180: c = 105 - s / 4; s = 100 needs c 80.
      {"edge distance for the spacing too small", M, mm,
       [](F& f) {
         f.MechMetric.Setc_min2("hef");
         f.MechMetric.Sets_min2("3*hef");
         // The left edge is 500 - 425 = 75 mm away. That is above 60, the smaller of the two edge
         // minimums, so ptAnchorCmin stays out, but below the 80 mm needed at this spacing.
         f.Point(0).Fx = -425;
         f.Group().FPoints->NewPoint(-425, 100, false, 0);
       },
       {TPT::ptAnchorCminSmin}, "Ungültiger Achs- oder Randabstand."},
      {"edge distance for the spacing enough", M, mm,
       [](F& f) {
         f.MechMetric.Setc_min2("hef");
         f.MechMetric.Sets_min2("3*hef");
         // Now 500 - 415 = 85 mm, above the 80 mm needed for s = 100.
         f.Point(0).Fx = -415;
         f.Group().FPoints->NewPoint(-415, 100, false, 0);
       },
       {}, nullptr},
      {"stand-off with clamping, mechanical", M, mm,
       [](F& f) { f.Group().FDuebelBiegung = TDuebelBiegungType::dbtAbstandMitKlemmung; },
       {TPT::ptAnchorAbstandsmontageMitKlemmung, TPT::ptAnchorKlemmungNichtGeeignet}, nullptr},
      {"stand-off without clamping, adhesive", A, mm,
       [](F& f) { f.Group().FDuebelBiegung = TDuebelBiegungType::dbtAbstandOhneKlemmung; },
       {TPT::ptAnchorAbstandsmontageOhneKlemmung}, nullptr},
      // One message per damaged formula, though three checks read it; the anchor stops.
      {"unknown name in the edge formula", M, mm, [](F& f) { f.MechMetric.Setc_min("1,5*hx"); }, {TPT::ptAnchorCmin},
       "Die Zulassungsdaten des Dübels enthalten eine ungültige Formel: 1,5*hx"},
      // The edge check reads all four minimum formulas first.
      {"unknown function in the spacing formula", M, inch, [](F& f) { f.MechImperial.Sets_min("foo(hef)"); },
       {TPT::ptAnchorCmin}, "Die Zulassungsdaten des Dübels enthalten eine ungültige Formel: foo is an unknown function"},
      {"unknown name in the thickness formula", A, inch, [](F& f) { f.AdhImperial.Seth_min("2*hef+dx"); },
       {TPT::ptAnchorHmin}, nullptr},
  };
  RunSituations(std::begin(situations), std::end(situations), true);
}

TEST(LocalChecksACI318, AfterCalculation) {
  using F = TACICase;
  // The rows that use this helper capture it by reference, which holds because the table is run
  // before this function returns.
  const auto in = [](double v) { return model::TLengthCustomValue(v, TLengthUnit::lu_in); };
  const TSituation situations[] = {
      {"metric passes", A, mm, nullptr, {}, nullptr},
      {"imperial passes", M, inch, nullptr, {}, nullptr},
      // The optimised depth 2.5 in = 63.5 mm: hmin 127 mm > 120 mm.
      {"thin member for the optimised depth", A, mm,
       [&](F& f) {
         f.Candidate.FHefOptimiert = in(2.5);
         // Exactly enough for the approved depth, 2 * 60 = 120, so the check fails only if it uses
         // the optimised depth.
         f.Param.FGeometry->FMember->FThickness = 120;
       },
       {TPT::ptAnchorHmin},
       "Die vorhandene Bauteildicke h = 120 mm ist kleiner als die erforderliche Bauteildicke hmin = 127 mm."},
      // hef 62: cmin 93 > c = 90.
      {"edge too close for the optimised depth", A, mm,
       [](F& f) {
         f.Candidate.FHefOptimiert = model::LengthInMM(62);
         // c = 500 - 410 = 90 mm just meets cmin for hef 60. The 2 mm of extra depth alone cause
         // the message.
         f.Point(0).Fx = 410;
       },
       {TPT::ptAnchorCmin},
       "Der vorhandene kleinste Randabstand c = 90 mm ist kleiner als der erforderliche Randabstand cmin = 93 mm."},
      // hef 70: smin 70 > s = 62.
      {"spacing too small for the optimised depth", A, mm,
       [](F& f) {
         f.Candidate.FHefOptimiert = model::LengthInMM(70);
         // 62 mm would satisfy smin = 60 for the approved depth. The second anchor is needed to
         // have a spacing at all.
         f.Group().FPoints->NewPoint(62, 0, false, 0);
       },
       {TPT::ptAnchorSmin},
       "Der vorhandene kleinste Achsabstand s = 62 mm ist kleiner als der erforderliche Achsabstand smin = 70 mm."},
      // hef 2.5 in as 63.5 mm; line c = 4.375 - s / 4 (c 3.75 at s 2.5, c 2.5 at s 7.5): s = 4 needs
      // 3.375 in > c = 3.25 in.
      {"edge distance for the spacing, imperial", A, inch,
       [&](F& f) {
         f.Candidate.FHefOptimiert = model::LengthInMM(63.5);
         f.AdhImperial.Setc_min2("hef");
         f.AdhImperial.Sets_min2("3*hef");
         // c = 20 - 16.75 = 3.25 in, above the smaller edge minimum of 2.5 in. Only the combined
         // rule for edge and spacing is broken, so one code is expected.
         f.Point(0).Fx = 16.75;
         f.Group().FPoints->NewPoint(16.75, 4, false, 0);
       },
       {TPT::ptAnchorCminSmin}, nullptr},
      // The user's depth in mm against the imperial approval: 50.8 mm = 2 in < 2.5 in.
      {"user depth below the approval, imperial", M, inch, [](F& f) { f.UserHef(model::LengthInMM(50.8)); },
       {TPT::ptHefKleinerZulassung},
       "Die eingegebene Verankerungstiefe hef = 2 in ist kleiner als die zugelassene minimale Verankerungstiefe "
       "hef,min = 2.5 in."},
      // 76.2 mm = 3 in > h_ef 2.5 in of a mechanical anchor.
      {"user depth above the approval, imperial", M, inch, [](F& f) { f.UserHef(model::LengthInMM(76.2)); },
       {TPT::ptHefGroesserZulassung},
       "Die eingegebene Verankerungstiefe hef = 3 in ist größer als die zugelassene maximale Verankerungstiefe "
       "hef,max = 2.5 in."},
      // 10 in = 254 mm > h_ef_max 240 mm (a thick member keeps hmin quiet: 2 * 60 for the optimised depth).
      {"user depth above the approval, metric", A, mm, [&](F& f) { f.UserHef(in(10)); },
       {TPT::ptHefGroesserZulassung},
       "Die eingegebene Verankerungstiefe hef = 254 mm ist größer als die zugelassene maximale Verankerungstiefe "
       "hef,max = 240 mm."},
      {"user depth 2 in on a metric anchor", A, mm, [&](F& f) { f.UserHef(in(2)); }, {TPT::ptHefKleinerZulassung},
       "Die eingegebene Verankerungstiefe hef = 50.8 mm ist kleiner als die zugelassene minimale Verankerungstiefe "
       "hef,min = 60 mm."},
      {"seismic type A, concrete governs", M, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scE;
         f.Param.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::sta;
         // The only difference from the next row, which relies on the candidate's initial value
         // and passes.
         f.Candidate.FGoverningTensionIsSteelFailure = false;
       },
       {TPT::ptSeismicTensionTypeA}, "Bei dem gewähltem Berechnungstyp für Seismic muss Stahlversagen maßgebend sein."},
      {"seismic type A, steel governs", M, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scE;
         f.Param.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::sta;
       },
       {}, nullptr},
      {"seismic legacy type", M, mm,
       [](F& f) {
         f.Param.FLoads->FACI_SeismicCategory = TACI_SeismicCategory::scE;
         f.Param.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stLegacy;
         // Concrete governs here too, yet no message is expected: the demand for steel failure is
         // tied to type sta, not to the seismic category.
         f.Candidate.FGoverningTensionIsSteelFailure = false;
       },
       {}, nullptr},
  };
  RunSituations(std::begin(situations), std::end(situations), false);
}

// Separates the unit of the anchor from the unit of the display, which the constructor otherwise
// sets together.
TEST(LocalChecksACI318, LengthsShowInTheDisplayUnit) {
  // An imperial anchor on a metric display: c = 3 in = 76.2 mm, cmin 3.75 in = 95.25 mm, shown
  // with the one decimal of millimetres as 95.3 mm.
  TACICase f(M, inch);
  // Has to follow the construction of the case, since the constructor switches the catalogue to
  // the anchor's system.
  core::TUnitCatalogue::SwitchToMetric();
  f.Point(0).Fx = 17;
  f.Before();
  // Fatal, because the lines below read the first message. The same holds for the count of its
  // values.
  ASSERT_EQ(f.List.Count(), 1u);
  EXPECT_EQ(f.List[0]->FText,
            "Der vorhandene kleinste Randabstand c = 76.2 mm ist kleiner als der erforderliche Randabstand cmin = "
            "95.3 mm.");
  ASSERT_EQ(f.List[0]->FValues.size(), 2u);
  // The stored values keep the anchor's unit and full precision. Conversion and rounding touch
  // only the text: 3.75 in is kept here, while the message shows 95.3 mm.
  EXPECT_EQ(f.List[0]->FValues[0], TPlausibilityValue::Length(3, TLengthUnit::lu_in));
  EXPECT_EQ(f.List[0]->FValues[1], TPlausibilityValue::Length(3.75, TLengthUnit::lu_in));
}

TEST(LocalChecksACI318, EditionsRunTheSameChecks) {
  // Builds a new case for each call and returns the codes by value, since the case and its list
  // end with the call.
  const auto run = [](auto aCheck) {
    TACICase f(M, mm);
    f.Point(0).Fx = 420;
    // A second violation, 100 < 120 mm beside c = 80 < 90 mm, so that an edition which ran only
    // one of the two checks would be noticed.
    f.Param.FGeometry->FMember->FThickness = 100;
    aCheck(f);
    return f.Codes();
  };
  const std::multiset<TPT> expected{TPT::ptAnchorCmin, TPT::ptAnchorHmin};
  EXPECT_EQ(run([](TACICase& f) { TLocalPlausibilityACI318_08::CheckBeforCalc(&f.Param, f.Candidate); }), expected);
  EXPECT_EQ(run([](TACICase& f) { TLocalPlausibilityACI318_11::CheckBeforCalc(&f.Param, f.Candidate); }), expected);
  EXPECT_EQ(run([](TACICase& f) { TLocalPlausibilityACI318_14::CheckBeforCalc(&f.Param, f.Candidate); }), expected);
  // Goes through an object that holds the parameters, so the call takes only the candidate. It
  // must give the same codes as the static call.
  EXPECT_EQ(run([](TACICase& f) { TLocalPlausibilityACI318_14(&f.Param).CheckBeforCalc(f.Candidate); }), expected);
}

TEST(LocalChecksACI318, MinimumValuesAndDiameter) {
  TACICase f(A, mm);
  f.AdhMetric.Setc_min2("hef");
  f.AdhMetric.Sets_min2("3*hef");
  // Data hef 60: c1 90, c2 60, s1 60, s2 180; for 4 in = 101.6 mm: 152.4, 101.6, 101.6, 304.8.
  const TMinValues m = TCustomLocalPlausibilityACI318::CalcCminSmin(f.AdhAnchor);
  // Without a depth argument the adhesive's minimum depth counts: 1.5 * 60 = 90. The maximum of
  // 240 would give 360.
  EXPECT_DOUBLE_EQ(m.c1, 90);
  EXPECT_DOUBLE_EQ(m.c2, 60);
  EXPECT_DOUBLE_EQ(m.s1, 60);
  EXPECT_DOUBLE_EQ(m.s2, 180);
  const TMinValues h = TCustomLocalPlausibilityACI318::CalcCminSmin(
      f.AdhAnchor, model::TLengthCustomValue(4, TLengthUnit::lu_in));
  // The depth is given in inches but the result is in the unit of the metric anchor: 4 * 25.4 =
  // 101.6 mm, times 1.5 gives 152.4.
  EXPECT_DOUBLE_EQ(h.c1, 152.4);
  EXPECT_DOUBLE_EQ(h.s2, 304.8);
  TLocalPlausibilityACI318_08 checks(&f.Param);
  f.Before();
  // The second pair of formulas alone causes no message, since the single anchor has no spacing.
  EXPECT_TRUE(f.List.IsEmpty());
  checks.CheckBeforCalc(f.Candidate);
  // The diameter is read after the check has run on this object. It is the d of the metric
  // adhesive record.
  EXPECT_DOUBLE_EQ(checks.GetDnom(), 10);
  // A damaged formula stops the candidate.
  f.List.Clear();
  // q is not a name the formulas know, so the spacing formula cannot be evaluated.
  f.AdhMetric.Sets_min("hef+q");
  f.Before();
  EXPECT_TRUE(CandidateStopped(f.List));
  // Several checks need this formula, but the damage is reported once.
  EXPECT_EQ(f.List.Count(), 1u);
}

}  // namespace
}  // namespace calc
