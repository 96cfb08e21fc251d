/*
 * Checks a project and its design cases: the defaults after creation and Init, values derived from
 * them such as concrete moduli and outlines, the switch between unit systems, and the queue that
 * reports changes. Most tests prepare a case with InitCase for one unit system and then work on
 * references to its parts. Three things reach beyond a single case and affect the results: the
 * display units, which are program-wide, the current case, whose unit system the parameters
 * follow, and the host FHost, which supplies countries and language. New and Init are tested for
 * what they keep as much as for what they reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/anchor_registry_utils.h"
#include "app/project/anchor_project.h"
#include "platform/date_time.h"
#include "project_env.h"

namespace {

using app::TAnchorPosition;
using app::TAnchorProject;
using core::TForceUnit;
using core::TLengthUnit;
using core::TMomentUnit;
using core::TTemperatureUnit;
using model::TUnitSystem;
using model::TVerfahrenSelect;

class AnchorProject : public app::test::TProjectTest {};

// Hand values of the unit factors used below.
constexpr double kMmPerIn = 25.4;
constexpr double kNPerLbf = 4.4482216152605;
// One psi is one lbf on a square inch of 25.4 * 25.4 = 645.16 mm2, hence the division.
constexpr double kNmm2PerPsi = kNPerLbf / (kMmPerIn * kMmPerIn);  // 0.0068947572931684

TEST_F(AnchorProject, CreatedWithOneUninitialisedCase) {
  EXPECT_EQ(FProject.Positions().Count(), 1u);
  EXPECT_EQ(FProject.CurrentPosition(), FProject.Positions()[0]);
  // No item has changed yet; 0 and above remain free for real change codes.
  EXPECT_EQ(FProject.LastChangedItem(), -1);
  EXPECT_FALSE(FProject.Changed());
  EXPECT_FALSE(FProject.OnNotifyChangeDone());
  const TAnchorPosition& p = Case();
  EXPECT_EQ(p.DesignMethod(), TVerfahrenSelect::veAll);
  EXPECT_EQ(p.DesignMethodACI318(), model::TDesignMethodACI318Type::dmACI318_None);
  EXPECT_EQ(p.Country(), nullptr);
  EXPECT_EQ(p.GetUnitSystem(), TUnitSystem::usImperial);
  EXPECT_EQ(p.AnchorID(), 0);
  // AddPosition neither initialises nor selects.
  TAnchorPosition* added = FProject.Positions().AddPosition();
  EXPECT_EQ(FProject.Positions().Count(), 2u);
  EXPECT_EQ(FProject.CurrentPosition(), FProject.Positions()[0]);
  EXPECT_EQ(added->Geometry().AnchorGroup().Count(), 0u);
}

// Defaults that depend on the unit system: each value with its stored number and unit.
struct TUnitDefaults {
  TUnitSystem UnitSystem;
  TLengthUnit Length;
  double Member, PlateThickness, StandOff;
  TForceUnit Force;
  TMomentUnit Moment;
};

TEST_F(AnchorProject, InitSetsTheDefaultsOfEachUnitSystem) {
  const TUnitDefaults cases[] = {
      {TUnitSystem::usMetric, TLengthUnit::lu_mm, 250, 10, 25, TForceUnit::fu_kN, TMomentUnit::mu_kNm},
      {TUnitSystem::usImperial, TLengthUnit::lu_in, 10, 0.375, 1, TForceUnit::fu_lbf, TMomentUnit::mu_lbf_ft},
  };
  for (const TUnitDefaults& d : cases) {
    SCOPED_TRACE(core::EnumName(d.UnitSystem));
    TAnchorPosition& p = InitCase(d.UnitSystem);
    // Compares the stored number together with its unit, without conversion. A default stored as
    // 254 mm in an imperial case would therefore fail, although it equals 10 in.
    const auto expectLength = [&](const core::TLengthValue& v, double value) {
      EXPECT_EQ(v.InternalUnit(), d.Length);
      EXPECT_DOUBLE_EQ(v.StoredValue(), value);
    };
    const app::TConcrete& c = p.Geometry().Concrete();
    for (const core::TLengthValue* v : {&c.Thickness(), &c.EdgeDistanceLeft(), &c.EdgeDistanceRight(),
                                        &c.EdgeDistanceBottom(), &c.EdgeDistanceTop()})
      expectLength(*v, d.Member);
    // The edge distances hold 250 mm or 10 in, yet there is no edge: a distance counts only once
    // the flag of its side is set.
    EXPECT_FALSE(c.HasEdges());
    const app::TAnchorPlate& plate = p.Geometry().AnchorPlate();
    expectLength(plate.Width(), d.Member);
    expectLength(plate.Length(), d.Member);
    expectLength(plate.Thickness(), d.PlateThickness);
    expectLength(plate.StandOffDistance(), d.StandOff);
    EXPECT_EQ(plate.Shape(), model::TAnchorPlateShape::apsViereck);
    EXPECT_TRUE(plate.Visible());
    EXPECT_EQ(plate.StandOffType(), model::TDuebelBiegungType::dbtNone);
    EXPECT_EQ(plate.StandOffRestraint(), 2.0);
    expectLength(p.Profile().PositionY(), 0);
    expectLength(p.Profile().PositionZ(), 0);
    const app::TLoads& loads = p.Loads();
    // A load of zero still has a unit, and that must be the one of the unit system.
    for (const core::TForceValue* f : {&loads.N_u(), &loads.V_uy(), &loads.V_uz()}) {
      EXPECT_EQ(f->InternalUnit(), d.Force);
      EXPECT_EQ(f->StoredValue(), 0);
    }
    for (const core::TMomentValue* m : {&loads.M_ux(), &loads.M_uy(), &loads.M_uz()}) {
      EXPECT_EQ(m->InternalUnit(), d.Moment);
      EXPECT_EQ(m->StoredValue(), 0);
    }
    EXPECT_EQ(loads.ACI_LoadFactor(), model::TAmerica_LoadFactors::lfACI318_Section_9_2);
    EXPECT_FALSE(loads.BuiltUpGroutPads());
    EXPECT_FALSE(loads.SustainedLoad());
    EXPECT_TRUE(loads.ThroughHoleOk());

    const app::TMaterial& m = p.Material();
    EXPECT_EQ(m.ACI_CompressiveStrength(), model::TACI_ConcreteCompressiveStrength::ccs2500);
    EXPECT_EQ(m.EC_CompressiveStrength(), model::TMemberStrengthClassType::C20_25);
    EXPECT_FALSE(m.IsCracked() || m.IsReinforcementTension() || m.IsReinforcementShear() ||
                 m.IsReinforcementShearStirrups() || m.IsReinforcementSplitting() ||
                 m.DoNotEvaluateConcreteTension() || m.DoNotEvaluateConcreteShear());
    // Read in Celsius for both rows, since these two defaults are the same temperatures in either
    // unit system.
    EXPECT_EQ(m.MaxShortTermTemperature().GetValueIn(TTemperatureUnit::tu_GradCelsius), 43);
    EXPECT_EQ(m.MaxLongTermTemperature().GetValueIn(TTemperatureUnit::tu_GradCelsius), 20);
    EXPECT_EQ(m.ACI_Inspection(), model::TACI_Inspection::inPeriodic);
    EXPECT_EQ(m.ACI_ConcreteCondition(), model::TACI_ConcreteCondition::ccDry);
    EXPECT_EQ(m.InstallDirection(), model::TAnchorInstallDirection::aid_Down);
    EXPECT_EQ(m.ConcreteReinforcement(), model::TFlaechenbewehrungType::fbtNormal);
    EXPECT_EQ(m.EdgeReinforcement(), model::TRandbewehrungType::rbtNone);

    const app::TSeismic& s = p.Seismic();
    EXPECT_EQ(s.CategoryACI(), model::TACI_SeismicCategory::scA);
    EXPECT_FALSE(s.IsSeismicEU() || s.LoadLessThan20PercentEU());
    EXPECT_EQ(s.PerformanceCategoryEU(), model::TErdbebenLeistungskategorieType::elktC1);
    EXPECT_EQ(s.DesignOptionsEU(), model::TErdbebenLastermittlungsArtType::elatA1);
    EXPECT_EQ(s.SourceOfDLSValuesEU(), model::TErdbebenVerfahrenType::evtETA);
    EXPECT_EQ(s.DLSTensionEU().GetValueIn(TLengthUnit::lu_mm), 0);
    EXPECT_EQ(s.DLSShearEU().GetValueIn(TLengthUnit::lu_mm), 0);

    const app::TFilter& f = p.Filter();
    EXPECT_TRUE(f.IsMechanical() && f.IsAdhesive() && f.IsRebar() && f.IsThreadedRod());
    // Fractional in the metric row as well. SetUnitSystem adapts the diameter type just when its
    // second argument is true, as the test of the switch shows.
    EXPECT_EQ(f.DiameterType(), model::TAnchorDiameterType::adFractional);
    EXPECT_FALSE(f.Filtered());

    const app::TAnchorGroup& g = p.Geometry().AnchorGroup();
    // Stops the test before the first anchor is read from an empty list.
    ASSERT_EQ(g.Count(), 1u);
    EXPECT_EQ(g.Positions()[0]->ID(), 0);
    EXPECT_EQ(g.Positions()[0]->Y().Value(), 0);
    EXPECT_EQ(g.Positions()[0]->Z().Value(), 0);
    EXPECT_EQ(g.Arrangement(), model::TAnchorArrangement::da1_0);
    EXPECT_EQ(g.RotationAngle(), 0);
  }
}

TEST_F(AnchorProject, ProjectInfoAndReportDefaults) {
  FProject.Init();
  const app::TProjectInfo& info = FProject.ProjectInfo();
  EXPECT_EQ(info.Name(), "");
  EXPECT_EQ(info.Nummer(), "");
  EXPECT_EQ(info.Comment(), "");
  EXPECT_EQ(info.Deadline().Value, platform::CurrentDate());
  EXPECT_EQ(info.Firma().InfoTyp(), model::TInfoTyp::itFirma);
  EXPECT_EQ(info.Bauherr().InfoTyp(), model::TInfoTyp::itBauherr);
  EXPECT_EQ(info.Planer().InfoTyp(), model::TInfoTyp::itPlaner);
  // Only the company's contact starts with the logged-on user's name. It must not make the project
  // count as filled in, so IsEmpty below is still true.
  EXPECT_EQ(info.Firma().Contact(), app::TCustomInfo::GetLogonUserName());
  EXPECT_FALSE(info.Firma().Contact().empty());
  EXPECT_EQ(info.Bauherr().Contact(), "");
  EXPECT_TRUE(info.IsEmpty());

  const app::TReport& report = FProject.Report();
  EXPECT_EQ(report.ZoomPercentage(), 100);
  EXPECT_EQ(report.ZoomSettingsType(), app::TZoomSettingType::zsPageWidth);
  EXPECT_EQ(report.DateType(), model::TDateType::dtCurrent);
  EXPECT_EQ(report.CurrentDate().Value, platform::CurrentDate());
  EXPECT_FALSE(report.PrintProjectInfo());
}

TEST_F(AnchorProject, PartiesAndProjectInfoCountAsEmptyUntilSomethingIsEntered) {
  FProject.Init();
  app::TProjectInfo& info = FProject.ProjectInfo();
  // The company's contact still holding the user's name is not an entry; blanks are none either.
  info.Bauherr().SetName("  \t");
  EXPECT_TRUE(info.Firma().IsEmpty());
  EXPECT_TRUE(info.Bauherr().IsEmpty());
  EXPECT_TRUE(info.IsEmpty());

  // Each function makes a single entry, enough on its own to end the empty state. The user's name
  // counts as an entry for the planner, because only the company has it as a default, and the
  // deadline counts as soon as it is not today's date.
  const std::vector<std::function<void(app::TProjectInfo&)>> entries = {
      [](app::TProjectInfo& i) { i.Firma().SetContact("Jane Roe"); },
      [](app::TProjectInfo& i) { i.Planer().SetContact(app::TCustomInfo::GetLogonUserName()); },
      [](app::TProjectInfo& i) { i.Bauherr().SetEMail("a@b.c"); },
      [](app::TProjectInfo& i) { i.Planer().SetAddress("Hauptstr. 1"); },
      [](app::TProjectInfo& i) { i.SetNummer("4711"); },
      [](app::TProjectInfo& i) { i.SetComment("x"); },
      [](app::TProjectInfo& i) { i.SetDeadline(app::TDate(platform::CurrentDate() + 1)); },
  };
  for (std::size_t k = 0; k < entries.size(); ++k) {
    SCOPED_TRACE(k);
    // A fresh object for each entry, so that no earlier one can be the reason for the result.
    app::TProjectInfo edited;
    edited.Init();
    entries[k](edited);
    EXPECT_FALSE(edited.IsEmpty());
    // Assign carries every entry over, the kinds of the parties stay.
    app::TProjectInfo copy;
    // Init gives each party its kind; Assign then copies the entries but must leave the kinds
    // alone.
    copy.Init();
    copy.Assign(edited);
    EXPECT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy.Firma().Contact(), edited.Firma().Contact());
    EXPECT_EQ(copy.Planer().InfoTyp(), model::TInfoTyp::itPlaner);
  }
}

TEST_F(AnchorProject, StrengthValuesOfTheConcreteClasses) {
  using enum model::TMemberStrengthClassType;
  struct TCase {
    model::TMemberStrengthClassType Class;
    double Fck, FckCube, Ecm;
  };
  // The normal classes rise in modulus from 27000 to 44000, while the lightweight ones all give
  // 33000. The last four have no strengths of their own and fall back to 20 and 25 with 33000,
  // which is not the C20_25 row with its 30000.
  const TCase cases[] = {
      {C12_15, 12, 15, 27000},  {C16_20, 16, 20, 29000},  {C20_25, 20, 25, 30000},  {C25_30, 25, 30, 31000},
      {C30_37, 30, 37, 33000},  {C35_45, 35, 45, 34000},  {C40_50, 40, 50, 35000},  {C45_55, 45, 55, 36000},
      {C50_60, 50, 60, 37000},  {C55_67, 55, 67, 38000},  {C60_75, 60, 75, 39000},  {C70_85, 70, 85, 41000},
      {C80_95, 80, 95, 42000},  {C90_105, 90, 105, 44000}, {LC12_13, 12, 13, 33000}, {LC16_18, 16, 18, 33000},
      {LC20_22, 20, 22, 33000}, {LC25_28, 25, 28, 33000}, {LC30_33, 30, 33, 33000}, {LC35_38, 35, 38, 33000},
      {LC40_44, 40, 44, 33000}, {LC45_50, 45, 50, 33000}, {LC50_55, 50, 55, 33000}, {LC55_60, 55, 60, 33000},
      {LC60_66, 60, 66, 33000}, {LC70_77, 70, 77, 33000}, {LC80_88, 80, 88, 33000}, {msc_Custom, 20, 25, 33000},
      {SFK2, 20, 25, 33000},    {PSI4000, 20, 25, 33000}, {SFK4_5, 20, 25, 33000},
  };
  app::TMaterial& m = InitCase(TUnitSystem::usMetric).Material();
  // m belongs to this case, so the method set here decides which modulus GetEcm returns. With
  // veACI318 it would follow the ACI strength and ignore the class set in the loop.
  Case().SetDesignMethod(TVerfahrenSelect::veTR029);
  for (const TCase& c : cases) {
    SCOPED_TRACE(core::EnumName(c.Class));
    m.SetEC_CompressiveStrength(c.Class);
    EXPECT_EQ(m.Getfck(), c.Fck);
    EXPECT_EQ(m.Getfck_cube(), c.FckCube);
    EXPECT_EQ(m.GetEcm(), c.Ecm);
  }
}

TEST_F(AnchorProject, ModuliOfTheACI318CaseFollowTheUnitSystem) {
  app::TMaterial& m = InitCase(TUnitSystem::usImperial).Material();
  Case().SetDesignMethod(TVerfahrenSelect::veACI318);
  m.SetACI_CompressiveStrength(model::TACI_ConcreteCompressiveStrength::ccs4000);
  // 57000 * sqrt(4000) = 57000 * 63.2455532 = 3604996.53 psi
  const double ecmPsi = 57000 * std::sqrt(4000.0);
  EXPECT_NEAR(m.GetEcm(), 3604996.53, 0.01);
  // Es = 210000 N/mm2 / 0.0068947573 N/mm2 per psi = 30457924.9 psi
  EXPECT_NEAR(m.GetEs(), 210000 / kNmm2PerPsi, 1e-6 * 210000 / kNmm2PerPsi);
  EXPECT_NEAR(m.GetEs(), 30457924.9, 0.1);

  // The same getters now answer in N/mm2: the unit of the result follows the unit system of the
  // case, not the design method.
  Case().SetUnitSystem(TUnitSystem::usMetric, true);
  // 3604996.53 psi * 0.0068947573 = 24855.57 N/mm2
  EXPECT_NEAR(m.GetEcm(), ecmPsi * kNmm2PerPsi, 1e-9 * ecmPsi * kNmm2PerPsi);
  EXPECT_NEAR(m.GetEcm(), 24855.57, 0.01);
  // Exact, because 210000 N/mm2 is the base value and only the imperial result is converted.
  EXPECT_EQ(m.GetEs(), 210000);
  // The EN table does not apply to an ACI case.
  m.SetEC_CompressiveStrength(model::TMemberStrengthClassType::C12_15);
  EXPECT_NEAR(m.GetEcm(), 24855.57, 0.01);
  // The strength still comes from the EN class, even in an ACI case; only the modulus ignores it.
  EXPECT_EQ(m.Getfck(), 12);
}

TEST_F(AnchorProject, PlateOutlines) {
  app::TAnchorPlate& plate = InitCase(TUnitSystem::usMetric).Geometry().AnchorPlate();
  plate.Width().SetValueAndUnit(300, TLengthUnit::lu_mm);
  plate.Length().SetValueAndUnit(200, TLengthUnit::lu_mm);
  const core::TPointList corners = plate.GetPoints(TLengthUnit::lu_mm);
  // The width runs along x and the length along y, centred on the origin: 300 / 2 = 150 and 200 /
  // 2 = 100. The corners start at the lower left and go counterclockwise.
  const core::TPointList expected = {{-150, -100, 0}, {150, -100, 0}, {150, 100, 0}, {-150, 100, 0}};
  ASSERT_EQ(corners.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9);
    EXPECT_EQ(corners[i].z, 0);
  }
  // Every other shape but circle and ellipse is drawn as its rectangle; in the unit asked for.
  plate.SetShape(model::TAnchorPlateShape::apsAchteck);
  // Corner 2 is the upper right one: 150 mm = 15 cm.
  EXPECT_NEAR(plate.GetPoints(TLengthUnit::lu_cm)[2].x, 15, 1e-9);

  plate.SetShape(model::TAnchorPlateShape::apsKreis);
  plate.Width().SetValueAndUnit(200, TLengthUnit::lu_mm);
  const core::TPointList circle = plate.GetPoints(TLengthUnit::lu_mm);
  // 32 points are 360 / 32 = 11.25 degrees apart. The first lies at angle pi, so it is the
  // leftmost point (-100, 0).
  ASSERT_EQ(circle.size(), 32u);
  EXPECT_NEAR(circle[0].x, -100, 1e-9);
  EXPECT_NEAR(circle[0].y, 0, 1e-9);
  for (const core::TPoint3D& p : circle) EXPECT_NEAR(std::hypot(p.x, p.y), 100, 1e-9);

  // An ellipse 200 wide and 100 long.
  plate.SetShape(model::TAnchorPlateShape::apsEllipse);
  plate.Length().SetValueAndUnit(100, TLengthUnit::lu_mm);
  const core::TPointList ellipse = plate.GetPoints(TLengthUnit::lu_mm);
  ASSERT_EQ(ellipse.size(), 32u);
  EXPECT_NEAR(ellipse[0].x, -100, 1e-9);
  // point 8 at angle pi + pi/2: (0, -L/2)
  EXPECT_NEAR(ellipse[8].x, 0, 1e-9);
  EXPECT_NEAR(ellipse[8].y, -50, 1e-9);

  // A plate without size gives a point, not NaN.
  plate.SetShape(model::TAnchorPlateShape::apsViereck);
  plate.Width().SetValueAndUnit(0, TLengthUnit::lu_mm);
  for (const core::TPoint3D& p : plate.GetPoints(TLengthUnit::lu_mm)) {
    // Only x must be 0, as the length is still 100 from the ellipse; for y it is enough that the
    // division by a zero width leaves no NaN.
    EXPECT_EQ(p.x, 0);
    EXPECT_FALSE(std::isnan(p.y));
  }
}

TEST_F(AnchorProject, ConcreteOutline) {
  app::TGeometry& geometry = InitCase(TUnitSystem::usMetric).Geometry();
  app::TAnchorGroup& group = geometry.AnchorGroup();
  group.SetArrangement(model::TAnchorArrangement::da4_0);  // anchors at +-75 mm
  // Without edges: +-10 m, whatever the group; 10000 mm = 393.7008 in.
  core::TPointList points = geometry.GetConcretePoints(TLengthUnit::lu_in);
  // Points 0 and 2 are the lower left and upper right corners, so together they cover all four
  // sides.
  EXPECT_NEAR(points[0].x, -10000 / kMmPerIn, 1e-9);
  EXPECT_NEAR(points[2].y, 10000 / kMmPerIn, 1e-9);

  app::TConcrete& c = geometry.Concrete();
  c.SetEdgeLeft(true);
  c.EdgeDistanceLeft().SetValueAndUnit(100, TLengthUnit::lu_mm);
  c.SetEdgeTop(true);
  c.EdgeDistanceTop().SetValueAndUnit(4, TLengthUnit::lu_in);  // 101.6 mm
  points = geometry.GetConcretePoints(TLengthUnit::lu_mm);
  // Edges are measured from the outermost anchors: left -75 - 100 = -175, top 75 + 101.6 = 176.6.
  // The sides without an edge stay at 10000.
  const core::TPointList expected = {{-175, -10000, 0}, {10000, -10000, 0}, {10000, 176.6, 0}, {-175, 176.6, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-9);
  }
  // Only sides with their flag set are listed, left before top, as pointers to the concrete's own
  // values.
  ASSERT_EQ(c.EdgeDistances().size(), 2u);
  EXPECT_EQ(c.EdgeDistances()[0], &c.EdgeDistanceLeft());
  EXPECT_EQ(c.EdgeDistances()[1], &c.EdgeDistanceTop());
  EXPECT_TRUE(c.HasEdges());

  // An empty group has no extent: the edges are measured from its reference point.
  group.SetPositionY(20);
  group.Positions().Clear();
  points = geometry.GetConcretePoints(TLengthUnit::lu_mm);
  // With anchors present the left edge would be at 20 - 75 - 100; without them the 75 drops out.
  EXPECT_NEAR(points[0].x, 20 - 100, 1e-9);
  EXPECT_NEAR(points[2].y, 0 + 101.6, 1e-9);
}

TEST_F(AnchorProject, UnitSystemSwitchShowsEveryValueInTheNewUnits) {
  TAnchorPosition& p = InitCase(TUnitSystem::usMetric);
  p.Loads().N_u().SetValueAndUnit(10, TForceUnit::fu_kN);
  p.Loads().M_uy().SetValueAndUnit(1, TMomentUnit::mu_kNm);
  p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da2_0);  // Sy1 150 mm
  // A second case shows in the same units: they are program-wide.
  TAnchorPosition* other = FProject.Positions().AddPosition();
  // Stored in metres on purpose, so that it has to be converted from a unit other than the display
  // one: 2 m = 2000 mm.
  other->Geometry().Concrete().Thickness().SetValueAndUnit(2, TLengthUnit::lu_m);

  // The false leaves the anchor diameter filter alone; the calls with true further down adapt it.
  p.SetUnitSystem(TUnitSystem::usImperial, false);
  EXPECT_EQ(p.GetUnitSystem(), TUnitSystem::usImperial);
  EXPECT_EQ(p.Filter().DiameterType(), model::TAnchorDiameterType::adFractional);  // untouched
  EXPECT_EQ(core::TLengthValue::GlobalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(core::TSurfaceValue::GlobalUnit(), core::TSurfaceUnit::su_in2);
  EXPECT_EQ(core::TStressValue::GlobalUnit(), core::TStressUnit::su_psi);
  // 250 mm / 25.4 = 9.84252 in
  EXPECT_NEAR(p.Geometry().Concrete().Thickness().Value(), 9.842519685, 1e-9);
  EXPECT_NEAR(p.Geometry().AnchorPlate().Thickness().Value(), 10 / kMmPerIn, 1e-12);
  EXPECT_NEAR(p.Geometry().AnchorGroup().Achsabstand_Sy1().Value(), 150 / kMmPerIn, 1e-12);
  EXPECT_NEAR(p.Geometry().AnchorGroup().Positions()[1]->Y().Value(), 75 / kMmPerIn, 1e-12);
  EXPECT_NEAR(other->Geometry().Concrete().Thickness().Value(), 2000 / kMmPerIn, 1e-9);
  // 10 kN = 10000 N / 4.44822 = 2248.09 lbf; 1 kNm = 1000 / (4.44822 * 0.3048) = 737.562 lbf ft
  EXPECT_NEAR(p.Loads().N_u().Value(), 10000 / kNPerLbf, 1e-6);
  EXPECT_NEAR(p.Loads().M_uy().Value(), 1000 / (kNPerLbf * 0.3048), 1e-6);
  // 43 C = 43 * 1.8 + 32 = 109.4 F; 20 C = 68 F
  EXPECT_NEAR(p.Material().MaxShortTermTemperature().Value(), 109.4, 1e-9);
  EXPECT_NEAR(p.Material().MaxLongTermTemperature().Value(), 68, 1e-9);
  // The values keep what was stored.
  EXPECT_EQ(p.Loads().N_u().StoredValue(), 10);
  EXPECT_EQ(p.Loads().N_u().InternalUnit(), TForceUnit::fu_kN);

  p.SetUnitSystem(TUnitSystem::usMetric, true);
  EXPECT_EQ(p.Filter().DiameterType(), model::TAnchorDiameterType::adMetric);
  EXPECT_EQ(core::TLengthValue::GetDecimalPlaces(TLengthUnit::lu_mm), 1);
  EXPECT_NEAR(p.Loads().M_uy().Value(), 1, 1e-12);
  EXPECT_NEAR(p.Material().MaxShortTermTemperature().Value(), 43, 1e-12);
  p.SetUnitSystem(TUnitSystem::usImperial, true);
  EXPECT_EQ(p.Filter().DiameterType(), model::TAnchorDiameterType::adFractional);

  // A value outside the enumeration is only stored.
  p.SetUnitSystem(static_cast<TUnitSystem>(7), true);
  EXPECT_EQ(static_cast<int>(p.GetUnitSystem()), 7);
  EXPECT_EQ(core::TLengthValue::GlobalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(p.Filter().DiameterType(), model::TAnchorDiameterType::adFractional);
}

TEST_F(AnchorProject, UnitSystemOfTheParametersIsTheCurrentCasesOne) {
  TAnchorPosition& p = InitCase(TUnitSystem::usMetric);
  TAnchorPosition* other = FProject.Positions().AddPosition();
  // The case now differs from the current one. Its own parameters still report metric, because
  // they ask the current case and not the one they belong to.
  other->SetUnitSystem(TUnitSystem::usImperial, false);  // switches the display units too
  EXPECT_EQ(p.Loads().UnitSystem(), TUnitSystem::usMetric);
  EXPECT_EQ(other->Loads().UnitSystem(), TUnitSystem::usMetric);
  // Turns the answer around for p as well, although the unit system of p itself is still metric.
  FProject.SetCurrentPosition(other);
  EXPECT_EQ(p.Loads().UnitSystem(), TUnitSystem::usImperial);

  // Without a data module the display units tell.
  app::SetAnchorModelHost(nullptr);
  EXPECT_EQ(p.Loads().UnitSystem(), TUnitSystem::usImperial);
  // The current case is still imperial, so the metric answer can only come from the display units.
  core::TUnitCatalogue::SwitchToMetric();
  EXPECT_EQ(other->Loads().UnitSystem(), TUnitSystem::usMetric);
  // The host is shared by the whole program and not part of the project, so it has to be put back
  // after the nullptr above.
  app::SetAnchorModelHost(&FHost);
}

TEST_F(AnchorProject, InitWithAnUnknownUnitSystemKeepsTheUnitValues) {
  TAnchorPosition& p = InitCase(TUnitSystem::usMetric);
  p.Geometry().Concrete().Thickness().SetValueAndUnit(400, TLengthUnit::lu_mm);
  p.Geometry().Concrete().SetEdgeLeft(true);
  p.Loads().N_u().SetValueAndUnit(5, TForceUnit::fu_kN);
  p.Loads().SetThroughHoleOk(false);
  // 2 is neither metric nor imperial, so Init has no set of defaults to choose from and leaves the
  // thickness, the edge flag and the loads as they were.
  p.SetUnitSystem(static_cast<TUnitSystem>(2), false);
  p.Init();
  EXPECT_EQ(p.Geometry().Concrete().Thickness().StoredValue(), 400);
  EXPECT_TRUE(p.Geometry().Concrete().EdgeLeft());
  EXPECT_EQ(p.Loads().N_u().StoredValue(), 5);
  EXPECT_TRUE(p.Loads().ThroughHoleOk());  // not tied to the unit system
}

TEST_F(AnchorProject, NewKeepsTheCaseSettings) {
  model::TSprache english;
  FHost.Language = &english;
  model::TLand austria, germany;
  austria.SetISONumber(40);
  germany.SetISONumber(276);
  model::TLandList laender;
  laender.Add(&austria);
  laender.Add(&germany);
  FHost.Laender = &laender;

  struct TCase {
    TVerfahrenSelect DesignMethod;
    TUnitSystem Before, After;
    model::TAnchorDiameterType Diameter;
  };
  // TR029 comes back metric even from an imperial case, whereas ACI318 keeps the system it had.
  // The diameter type follows the system that results.
  const TCase cases[] = {
      {TVerfahrenSelect::veTR029, TUnitSystem::usImperial, TUnitSystem::usMetric, model::TAnchorDiameterType::adMetric},
      {TVerfahrenSelect::veACI318, TUnitSystem::usImperial, TUnitSystem::usImperial,
       model::TAnchorDiameterType::adFractional},
      {TVerfahrenSelect::veACI318, TUnitSystem::usMetric, TUnitSystem::usMetric, model::TAnchorDiameterType::adMetric},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(core::EnumName(c.DesignMethod));
    TAnchorPosition& old = InitCase(c.Before);
    old.SetDesignMethod(c.DesignMethod);
    old.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_14);
    old.SetCountry(276);
    old.SetAnchorID(-1200345);
    old.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da8_0);
    // A second case shows that New goes back to exactly one.
    FProject.Positions().AddPosition();
    FProject.ProjectInfo().SetName("Old");
    // The counter runs on over the rows, so each pass compares against its own starting value.
    const int languageWrites = FHost.LanguageWrites;

    FProject.New();
    ASSERT_EQ(FProject.Positions().Count(), 1u);
    // Asked for again, since the one case left after New need not be the object behind old.
    TAnchorPosition& p = Case();
    EXPECT_EQ(p.DesignMethod(), c.DesignMethod);
    EXPECT_EQ(p.DesignMethodACI318(), model::TDesignMethodACI318Type::dmACI318_14);
    EXPECT_EQ(p.GetUnitSystem(), c.After);
    EXPECT_EQ(p.Filter().DiameterType(), c.Diameter);
    EXPECT_EQ(p.Country(), &germany);
    // The chosen anchor is dropped, while design method and country above are carried over.
    EXPECT_EQ(p.AnchorID(), 0);
    EXPECT_EQ(p.Geometry().AnchorGroup().Count(), 1u);  // initialised
    // The unit of a default shows the order inside New: the unit system has to be in place before
    // the case is initialised, or the thickness would have the wrong unit.
    EXPECT_EQ(p.Geometry().Concrete().Thickness().InternalUnit(),
              c.After == TUnitSystem::usMetric ? TLengthUnit::lu_mm : TLengthUnit::lu_in);
    EXPECT_EQ(FProject.ProjectInfo().Name(), "");
    // One write for each New, and it must hand back the language that was set before.
    EXPECT_EQ(FHost.LanguageWrites, languageWrites + 1);
    EXPECT_EQ(FHost.Language, &english);
  }
}

// A number is looked up in the host's list first. If it is not there, a case that already has a
// country keeps it; a case without one takes the registered country, and failing that the first in
// the list.
TEST_F(AnchorProject, CountryFallsBackToTheRegisteredThenTheFirstOne) {
  model::TLand austria, germany;
  austria.SetISONumber(40);
  germany.SetISONumber(276);
  model::TLandList laender;
  laender.Add(&austria);
  laender.Add(&germany);

  // No product reader: nothing to look up.
  TAnchorPosition& p = Case();
  p.SetCountry(276);
  EXPECT_EQ(p.Country(), nullptr);

  FHost.Laender = &laender;
  app::TAnchorRegistryUtils().SetCountryID(276);
  // 0 matches no country and p has none yet, so the registered 276 decides.
  p.SetCountry(0);
  EXPECT_EQ(p.Country(), &germany);  // registered
  p.SetCountry(40);
  EXPECT_EQ(p.Country(), &austria);
  p.SetCountry(999);
  // Unlike the 0 above, the unknown number now meets a case with a country and changes nothing.
  EXPECT_EQ(p.Country(), &austria);  // kept

  TAnchorPosition* fresh = FProject.Positions().AddPosition();
  // -1 matches no entry either, so only the first country remains for the new case.
  app::TAnchorRegistryUtils().SetCountryID(-1);
  fresh->SetCountry(999);
  EXPECT_EQ(fresh->Country(), &austria);  // the list's first
}

TEST_F(AnchorProject, ChangeFlagAndCodesReachTheHandlerInOrder) {
  std::vector<std::pair<int, bool>> delivered;
  int done = 0;
  FProject.SetOnChange([&](std::int32_t code, bool user) {
    delivered.emplace_back(code, user);
    // A handler queueing codes: they follow in the same run, a waiting one is not doubled.
    if (code == 3) {
      FProject.QueueNotifyChange(11);
      FProject.QueueNotifyChange_SkipIfAlreadyInQueue(11);
      FProject.QueueNotifyChange_SkipIfAlreadyInQueue(15);
      FProject.QueueNotifyChange(15);
    }
  });
  FProject.SetOnNotifyChangeDone([&] { ++done; });

  // Sets the code that SetChanged(true) will report, without reporting anything itself.
  FProject.SetLastChangedItem(7);
  FProject.SetChanged(false);
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(done, 0);
  // Each call with true reports again, even though the flag is already set; a caller must not
  // count on only the first one getting through.
  FProject.SetChanged(true);
  FProject.SetChanged(true);
  EXPECT_TRUE(FProject.Changed());
  EXPECT_EQ(delivered, (std::vector<std::pair<int, bool>>{{7, true}, {7, true}}));
  EXPECT_EQ(done, 2);

  delivered.clear();
  FProject.QueueNotifyChange(3);
  EXPECT_EQ(delivered, (std::vector<std::pair<int, bool>>{{3, true}, {11, true}, {15, true}, {15, true}}));
  // Up by one for four codes: calls from within the handler only extend the running queue, and the
  // done handler fires once when it is empty.
  EXPECT_EQ(done, 3);

  // Without a done handler the queue still works off.
  FProject.SetOnNotifyChangeDone(nullptr);
  delivered.clear();
  FProject.QueueNotifyChange_SkipIfAlreadyInQueue(21);
  EXPECT_EQ(delivered, (std::vector<std::pair<int, bool>>{{21, true}}));
  EXPECT_EQ(done, 3);
}

TEST_F(AnchorProject, CurrentCaseFallsBackToTheFirst) {
  TAnchorPosition* first = FProject.Positions()[0];
  TAnchorPosition* second = FProject.Positions().AddPosition();
  FProject.SetCurrentPosition(second);
  EXPECT_EQ(FProject.CurrentPosition(), second);
  // Removing the current case must not leave the project pointing to it; the first case takes
  // over.
  FProject.Positions().Remove(second);
  EXPECT_EQ(FProject.CurrentPosition(), first);
  FProject.Init();  // the removed case is not touched
  // Initialising the project does not initialise its cases, so the first one still has no anchors.
  EXPECT_EQ(first->Geometry().AnchorGroup().Count(), 0u);
  FProject.SetCurrentPosition(nullptr);
  EXPECT_EQ(FProject.CurrentPosition(), first);
  FProject.Positions().Clear();
  EXPECT_EQ(FProject.CurrentPosition(), nullptr);
  // There is no case whose settings could be carried over, so the new one has the imperial system
  // of a freshly created project.
  FProject.New();  // starts from the defaults
  ASSERT_NE(FProject.CurrentPosition(), nullptr);
  EXPECT_EQ(Case().GetUnitSystem(), TUnitSystem::usImperial);
}

TEST_F(AnchorProject, FilterIsOffOnlyForEverythingFractional) {
  app::TFilter& f = InitCase(TUnitSystem::usImperial).Filter();
  EXPECT_FALSE(f.Filtered());
  f.SetDiameterType(model::TAnchorDiameterType::adMetric);
  EXPECT_TRUE(f.Filtered());
  // Back to fractional first, so that the rebar flag alone is the reason for the filter being on.
  f.SetDiameterType(model::TAnchorDiameterType::adFractional);
  f.SetIsRebar(false);
  EXPECT_TRUE(f.Filtered());
}

}  // namespace
