// Design case to calculation parameters: a metric TR 029 case and an imperial ACI 318 case
// against their golden texts, with the values that matter checked by hand.

#include "app/tests/project_env.h"
#include "calc/anchor_result_converter.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/tests/golden_file.h"

namespace calc {
namespace {

using model::TDuebelBiegungType;
using model::TUnitSystem;

class AnchorResultConverter : public app::test::TProjectTest {
 protected:
  // Two anchors with a right and a bottom edge; a stand-off with clamping on the plate.
  app::TAnchorPosition& MakeCase(TUnitSystem aUnitSystem, model::TVerfahrenSelect aMethod) {
    app::TAnchorPosition& p = InitCase(aUnitSystem);
    p.SetDesignMethod(aMethod);
    p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da2_0);
    app::TConcrete& c = p.Geometry().Concrete();
    c.SetEdgeRight(true);
    c.SetEdgeBottom(true);
    p.Geometry().AnchorPlate().SetStandOffType(TDuebelBiegungType::dbtAbstandMitKlemmung);
    p.Material().SetIsCracked(true);
    p.Material().SetACI_CompressiveStrength(model::TACI_ConcreteCompressiveStrength::ccs8500);
    p.Material().SetACI_ConcreteCondition(model::TACI_ConcreteCondition::ccWaterFilledHoles);
    return p;
  }
  TAnchorResultConverter FConverter;
};

TEST_F(AnchorResultConverter, MetricTR029Case) {
  const app::TAnchorPosition& p = MakeCase(TUnitSystem::usMetric, model::TVerfahrenSelect::veTR029);
  TCalcParameterTR029 param;
  FConverter.Convert_TR029(&param);  // the host's current case
  FConverter.Convert_TR029(&param);  // twice: lists are not doubled
  golden::ExpectGolden(param, "converter_tr029_metric.json");

  const TCalcParameterAnchorGroup& g = *param.FGeometry->FAnchorGroup;
  ASSERT_EQ(g.FPoints->Count(), static_cast<int>(p.Geometry().AnchorGroup().Count()));
  EXPECT_EQ(g.FLayout, model::TAnchorGroupLayout::agl_2);
  EXPECT_EQ(g.FDuebelBiegung, TDuebelBiegungType::dbtAbstandMitKlemmung);
  EXPECT_DOUBLE_EQ(g.FMountingDistance, 25.0);  // the metric default stand-off, mm
  EXPECT_EQ(param.FGeometry->FMember->FEdges->Count(), 4);
  const TCalcEdgeList& e = *param.FGeometry->FMember->FEdges;
  EXPECT_FALSE(e[0]->FIsInfinite);  // bottom
  EXPECT_FALSE(e[1]->FIsInfinite);  // right
  EXPECT_TRUE(e[2]->FIsInfinite);
  EXPECT_TRUE(e[3]->FIsInfinite);
  EXPECT_DOUBLE_EQ(param.FGeometry->FMember->FThickness, 250.0);
  EXPECT_EQ(param.FInst->FBohrlochType, model::TBohrlochType::bltWassergefuellt);
  EXPECT_EQ(param.FConcrete->FTyp, model::TBetonType::btGerissen);

  TCalcParameterForces forces;
  FConverter.Convert_Forces(&forces);
  EXPECT_TRUE(forces.FDuebelCanDruck);
  EXPECT_FALSE(forces.FProfile->FIsVisible);
}

TEST_F(AnchorResultConverter, ImperialACI318Case) {
  MakeCase(TUnitSystem::usImperial, model::TVerfahrenSelect::veACI318);
  TCalcParameterACI318_14 param;
  FConverter.Convert_ACI318(&param);
  golden::ExpectGolden(param, "converter_aci318_imperial.json");

  // No stand-off for ACI 318, whatever the plate says.
  const TCalcParameterAnchorGroup& g = *param.FGeometry->FAnchorGroup;
  EXPECT_EQ(g.FDuebelBiegung, TDuebelBiegungType::dbtNone);
  EXPECT_DOUBLE_EQ(g.FMountingDistance, 0.0);
  EXPECT_DOUBLE_EQ(g.FAlphaM, 2.0);
  EXPECT_DOUBLE_EQ(param.FGeometry->FMember->FThickness, 10.0);        // in
  EXPECT_DOUBLE_EQ(param.FGeometry->FAnchorPlate->FThickness, 0.375);  // in
  // ccs8500: 2500 + 500 * 12 = 8500 psi.
  EXPECT_DOUBLE_EQ(param.FMaterial->FCompressiveStrength.GetValueIn(core::TStressUnit::su_psi), 8500.0);
  EXPECT_EQ(param.FLoads->FSeismicTensionType, model::TACI_SeismicTensionType::stLegacy);

  TCalcParameterForces forces;
  FConverter.Convert_Forces(&forces);
  EXPECT_FALSE(forces.FDuebelCanDruck);
}

// Without a plate the case shows neither the group's nor the profile's position, nor the
// stand-off: the calculation takes the anchors at the origin under the load, with the member
// moved along (edge distances as shown), and no stand-off. The stored values stay.
TEST_F(AnchorResultConverter, WithoutAPlateTheHiddenPositionsAndTheStandOffHaveNoEffect) {
  app::TAnchorPosition& p = MakeCase(TUnitSystem::usMetric, model::TVerfahrenSelect::veTR029);
  app::TGeometry& geometry = p.Geometry();
  geometry.AnchorPlate().StandOffDistance().SetValueInGlobalUnit(40.0);
  geometry.AnchorPlate().SetVisible(false);
  geometry.AnchorGroup().SetPositionY(30.0);
  geometry.AnchorGroup().SetPositionZ(-20.0);
  p.Profile().PositionY().SetValueInGlobalUnit(15.0);
  p.Profile().PositionZ().SetValueInGlobalUnit(5.0);
  const double right = geometry.Concrete().EdgeDistanceRight().Value();
  const double bottom = geometry.Concrete().EdgeDistanceBottom().Value();

  TCalcParameterTR029 param;
  FConverter.Convert_TR029(&param);
  const TCalcParameterAnchorGroup& g = *param.FGeometry->FAnchorGroup;
  EXPECT_EQ(g.FDuebelBiegung, TDuebelBiegungType::dbtNone);
  EXPECT_DOUBLE_EQ(g.FMountingDistance, 0.0);
  EXPECT_DOUBLE_EQ(g.FAlphaM, 2.0);
  const TCalcParameterAnchorPlate& plate = *param.FGeometry->FAnchorPlate;
  EXPECT_FALSE(plate.FIsVisible);
  EXPECT_DOUBLE_EQ(plate.FLastangriffspunkt->Fx, 0.0);
  EXPECT_DOUBLE_EQ(plate.FLastangriffspunkt->Fy, 0.0);
  // The pair's spacing of 150 mm about the origin: y -75 and 75, z 0.
  ASSERT_EQ(g.FPoints->Count(), 2);
  EXPECT_DOUBLE_EQ((*g.FPoints)[0]->Fx, -75.0);
  EXPECT_DOUBLE_EQ((*g.FPoints)[1]->Fx, 75.0);
  EXPECT_DOUBLE_EQ((*g.FPoints)[0]->Fy, 0.0);
  // The right edge 75 mm + c right from the origin, the bottom edge c bottom below it; the
  // sides without an edge stay 10 m out.
  const auto& m = *param.FGeometry->FMember->FPoints;
  ASSERT_EQ(m.Count(), 4);
  EXPECT_DOUBLE_EQ(m[1]->Fx, 75.0 + right);
  EXPECT_DOUBLE_EQ(m[0]->Fy, -bottom);
  EXPECT_DOUBLE_EQ(m[0]->Fx, -10000.0);
  EXPECT_DOUBLE_EQ(m[2]->Fy, 10000.0);
  // As stored.
  EXPECT_DOUBLE_EQ(geometry.AnchorGroup().PositionY().Value(), 30.0);
  EXPECT_DOUBLE_EQ(geometry.AnchorPlate().StandOffDistance().Value(), 40.0);

  // With the plate the same case takes them all.
  geometry.AnchorPlate().SetVisible(true);
  FConverter.Convert_TR029(&param);
  EXPECT_EQ(g.FDuebelBiegung, TDuebelBiegungType::dbtAbstandMitKlemmung);
  EXPECT_DOUBLE_EQ(g.FMountingDistance, 40.0);
  EXPECT_DOUBLE_EQ(plate.FLastangriffspunkt->Fx, 15.0);
  EXPECT_DOUBLE_EQ(plate.FLastangriffspunkt->Fy, 5.0);
  EXPECT_DOUBLE_EQ((*g.FPoints)[0]->Fx, 30.0 - 75.0);
  EXPECT_DOUBLE_EQ((*g.FPoints)[0]->Fy, -20.0);
  EXPECT_DOUBLE_EQ(m[1]->Fx, 30.0 + 75.0 + right);
}

TEST_F(AnchorResultConverter, NothingWithoutParameterOrCase) {
  FConverter.Convert_TR029(nullptr);
  FHost.Project = nullptr;
  TCalcParameterTR029 param;
  FConverter.Convert_TR029(&param);
  EXPECT_EQ(param.FGeometry->FAnchorGroup->FPoints->Count(), 0);
}

}  // namespace
}  // namespace calc
