// The anchor scene on entity lists, for the standard case: four anchors at (+-50, +-100) mm,
// a 200 x 300 x 15 plate, a 200 mm member with its left edge 150 mm from the group, the load
// point at the origin and N = +10 kN. No frame is drawn.
#include "anchor/graphics/grafik.h"

#include "anchor/graphics/tests/grafik_fixture.h"
#include "cad/document/gl_scene.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_round_arrow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace anchor::graphics {
namespace {

using cad::document::TUniversalCADObject;
using cad::entities::TLWPolyline_;
using cad::entities::TLine_;
using cad::entities::TMText_;
using core::TLengthUnit;
using core::TPoint3D;
using testing::EntitiesOf;
using testing::ExpectNear;
using testing::GrafikTest;
using testing::Lit;

TEST_F(GrafikTest, DerivedMeasuresOfTheStandardCase) {
  // h = max(15, 4) + 0.5; D = max(200, 50); group extents y -50 .. 50, z -100 .. 100.
  // xLeft = -min(150 - (-50), 200/2 + 300) = -200; xRight = min(50 + 2000, 400) = 400;
  // yBottom = -min(2000 - (-100), 300/2 + 300) = -450; yTop = min(100 + 2000, 450) = 450.
  const TGrafikMasse m = GrafikMasse(Case());
  EXPECT_DOUBLE_EQ(m.h, 15.5);
  EXPECT_DOUBLE_EQ(m.zA, 15);
  EXPECT_DOUBLE_EQ(m.zM, 20);
  EXPECT_DOUBLE_EQ(m.D, 200);
  EXPECT_DOUBLE_EQ(m.xLeft, -200);
  EXPECT_DOUBLE_EQ(m.xRight, 400);
  EXPECT_DOUBLE_EQ(m.yBottom, -450);
  EXPECT_DOUBLE_EQ(m.yTop, 450);
  // Load points with t = tP = 15: N at t + 150, Vy at W/2 + 215, Mx at 450, Mz at -L/2 - 215.
  ExpectNear(LoadArrowPoint(Case(), m, 0), {0, 0, 165});
  ExpectNear(LoadArrowPoint(Case(), m, 1), {315, 0, 115});
  ExpectNear(LoadArrowPoint(Case(), m, 2), {0, 365, 115});
  ExpectNear(LoadArrowPoint(Case(), m, 3), {0, 0, 450});
  ExpectNear(LoadArrowPoint(Case(), m, 4), {-315, 0, 115});
  ExpectNear(LoadArrowPoint(Case(), m, 5), {0, -365, 115});

  // A thin member is drawn 50 deep; without a plate the top is at 0.5 and the anchors sit on
  // the concrete.
  SetMm(Case().Geometry().Concrete().Thickness(), 30);
  Case().Geometry().AnchorPlate().SetVisible(false);
  const TGrafikMasse thin = GrafikMasse(Case());
  EXPECT_DOUBLE_EQ(thin.D, 50);
  EXPECT_DOUBLE_EQ(thin.h, 0.5);
  EXPECT_DOUBLE_EQ(thin.zA, 0);
  EXPECT_DOUBLE_EQ(thin.zM, 0);
  // Compression: the arrow starts at t + 300 (t = 0 without a plate).
  Case().Loads().N_u().SetValueAndUnit(-10.0, core::TForceUnit::fu_kN, true);
  ExpectNear(LoadArrowPoint(Case(), thin, 0), {0, 0, 300});
}

TEST(GrafikHelpers, NamesSignsCutsAndSlottedHoles) {
  EXPECT_EQ(SignOf(0.0), 1);
  EXPECT_EQ(SignOf(-1e-300), -1);
  // From (0,0) to (200,0): u = (1,0), q = (0,-1), step 10; inner points bite 0 .. 9 mm.
  std::mt19937 random(TGrafik::kCutSeed);
  const core::TPointList cut = BrokenEdgePoints({0, 0, 0}, {200, 0, 0}, 20, 10, random);
  ASSERT_EQ(cut.size(), 20u);
  ExpectNear(cut.front(), {0, 0, 0});
  ExpectNear(cut.back(), {200, 0, 0});
  for (std::size_t i = 1; i + 1 < cut.size(); ++i) {
    EXPECT_DOUBLE_EQ(cut[i].x, 10.0 * i);
    EXPECT_LE(cut[i].y, 0.0);
    EXPECT_GE(cut[i].y, -9.0 - 1e-12);
    EXPECT_NEAR(cut[i].y, std::round(cut[i].y), 1e-9);
  }
  // A vertical slot of width 10 at (5, 7): the corners (-15, 5) ... turned by 90 degrees
  // become (-5, -15) ..., then moved; the bulges make the two half circles.
  core::TPointList points;
  core::TBulgeList bulges;
  LanglochOutline({5, 7, 15}, 10, true, points, bulges);
  ASSERT_EQ(points.size(), 4u);
  ExpectNear(points[0], {0, -8, 0});
  ExpectNear(points[1], {0, 22, 0});
  ExpectNear(points[2], {10, 22, 0});
  ExpectNear(points[3], {10, -8, 0});
  EXPECT_EQ(bulges, (core::TBulgeList{0, -1, 0, -1}));
  LanglochOutline({5, 7, 15}, 10, false, points, bulges);
  ExpectNear(points[0], {-10, 12, 0});
  ExpectNear(points[2], {20, 2, 0});
}

TEST_F(GrafikTest, GroupsAndConstructionsWithTheirIdentifiers) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  FGrafik->Aktualisize(Case());
  struct TRow {
    const char* Name;
    int SortOrder;
    bool ShellFang;
  };
  const TRow rows[] = {
      {"gLight", -1, false},           {"cLight", -1, false},
      {"gAnchors", -1, true},          {"cAnchor 1", -1, false},
      {"cAnchor 4", -1, false},        {"gMassketten", -1, true},
      {"cAnchorPlateWidth", 2011, true}, {"cAnchorPlateLength", 2012, true},
      {"cMKConcreteThickness", 2001, true}, {"cMKEdgeLeft", 2003, true},
      {"cAchsabstandSy1", 2018, true}, {"cAchsabstandSz1", 2020, true},
      {"cAnchorPlateWidth_", -1, false}, {"gLoads", -1, true},
      {"cTensile", 3002, true},        {"cTensileArrow", -1, false},
      {"cShearY", 3003, true},         {"cShearZ", 3004, true},
      {"cBendingMomentX", 3005, true}, {"cBendingMomentY", 3006, true},
      {"cBendingMomentZ", 3007, true}, {"gConcrete", -1, true},
      {"cConcreteLeft", 2002, true},   {"cConcreteRight", 2004, true},
      {"cConcreteBottom", 2006, true}, {"cConcreteTop", 2008, true},
      {"cConcreteCover", -1, false},   {"cConcreteGround", -1, false},
      {"gAnchorPlate", -1, false},     {"cAnchorPlate", -1, false},
      {"gMittelpunkte", -1, false},    {"cCenterAnchorPlate", -1, false},
      {"cCenterAnchorGroup", -1, false}, {"cCenterLastN", -1, false},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    TUniversalCADObject* o = Find(r.Name);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ShellFang(), r.ShellFang);
    if (r.Name[0] == 'c' && std::string(r.Name).back() != '_') EXPECT_EQ(o->SortOrder(), r.SortOrder);
  }
  for (const char* absent : {"cMKEdgeRight", "cMKEdgeBottom", "cMKEdgeTop", "cAchsabstandSy2", "cAchsabstandSz2",
                             "cAnchor 5"})
    EXPECT_EQ(Find(absent), nullptr) << absent;
}

TEST_F(GrafikTest, AnchorsLightAndPlate) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  FGrafik->Aktualisize(Case());
  // The anchor with ID 1 at (50, 100): zA = 15.
  const auto& duebel = Only<cad::entities::TCircle_>("cAnchor 2");
  ExpectNear(duebel.P1(), {50, 100, 15});
  EXPECT_DOUBLE_EQ(duebel.Radius(), 5);
  EXPECT_DOUBLE_EQ(duebel.Thickness(), 10);
  EXPECT_EQ(duebel.ColIndex(), 44);
  const auto& nut = Only<TLWPolyline_>("cAnchor 2");
  const core::TPointList nutPoints = Points(nut);
  ASSERT_EQ(nutPoints.size(), 6u);
  ExpectNear(nutPoints[0], {60, 100, 0});
  ExpectNear(nutPoints[3], {40, 100, 0});
  EXPECT_DOUBLE_EQ(nut.Thickness(), 20);  // zA + 5
  EXPECT_EQ(nut.ColIndex(), 251);
  const auto& number = Only<TMText_>("cAnchor 2");
  EXPECT_EQ(Text(number), "2");
  ExpectNear(number.P1(), {70, 80, 25});
  EXPECT_DOUBLE_EQ(number.TextHeight(), 20);
  EXPECT_EQ(number.Flag71(), 8);

  const auto& light = Only<cad::entities::TLight_>("cLight");
  ExpectNear(light.P1(), {200, -400, 600});
  EXPECT_EQ(light.LightStyle(), cad::document::TLightStyle::lsSpot);
  EXPECT_FLOAT_EQ(light.SpotCutOff(), 60);
  EXPECT_EQ(light.Diffuse(), persistence::RGBColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(light.Specular(), persistence::RGBColor(0xC0, 0xC0, 0xC0));
  ExpectNear(light.SpotDirection(), {-0.2, 0.4, -1.0});

  const auto plates = EntitiesOf<TLWPolyline_>(Get("cAnchorPlate"));
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_EQ(plates[0]->PrivateBrush(), "Stahl");
  EXPECT_EQ(plates[0]->ZTFlag(), 7);
  EXPECT_EQ(plates[0]->ColIndex(), 7);
  EXPECT_DOUBLE_EQ(plates[0]->Thickness(), 15);
  EXPECT_EQ(plates[1]->ColIndex(), 252);
  EXPECT_FALSE(Lit(*plates[1]));
}

TEST_F(GrafikTest, DimensionChainsOfTheStandardCase) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  FGrafik->Aktualisize(Case());
  struct TChain {
    const char* Name;
    TPoint3D P1, P2;
    const char* Text;
  };
  const TChain chains[] = {
      {"cAnchorPlateWidth", {-100, -215, 20}, {100, -215, 20}, "200"},
      {"cAnchorPlateLength", {-165, -150, 20}, {-165, 150, 20}, "300"},
      {"cMKConcreteThickness", {165, -451, -200}, {165, -451, 0}, "200"},
      {"cMKEdgeLeft", {-200, 290, 20}, {-50, 290, 20}, "150"},
      {"cAchsabstandSy1", {-50, 215, 20}, {50, 215, 20}, "100"},
      {"cAchsabstandSz1", {165, 100, 20}, {165, -100, 20}, "200"},
  };
  for (const TChain& c : chains) {
    SCOPED_TRACE(c.Name);
    const TMText_& text = Only<TMText_>(c.Name);
    EXPECT_EQ(Text(text), c.Text);
    EXPECT_EQ(text.ColIndex(), 7);
    const TLine_& line = Only<TLine_>(std::string(c.Name) + "_");
    ExpectNear(line.P1(), c.P1);
    ExpectNear(line.P2(), c.P2);
  }
  // No offset legs: the group and the load point are at the origin.
  for (const TLine_* l : EntitiesOf<TLine_>(Get("cAchsabstandSz1_"))) EXPECT_NE(l->ColIndex(), 254);
}

TEST_F(GrafikTest, LoadsConcreteAndCentreMarks) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  FGrafik->Aktualisize(Case());
  const TMText_& label = Only<TMText_>("cTensile");
  EXPECT_EQ(Text(label), "Nd = 10 kN");
  ExpectNear(label.P1(), {30, 0, 165});
  EXPECT_EQ(label.Flag71(), 4);
  EXPECT_DOUBLE_EQ(label.TextHeight(), 35);
  auto& arrow = Only<cad::entities::TArrow_>("cTensileArrow");
  EXPECT_EQ(arrow.EntityKind(), 25);
  ExpectNear(arrow.P1(), {0, 0, 165});
  // The query widens what it is given.
  TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
  ASSERT_TRUE(arrow.Max_Min_Extents(eMax, eMin));
  EXPECT_NEAR(eMin.z, 165, 1e-9);
  EXPECT_NEAR(eMax.z, 315, 1e-9);  // shaft 100 + tip 50
  for (const char* c : {"cShearY", "cShearZ", "cBendingMomentX", "cBendingMomentY", "cBendingMomentZ"})
    EXPECT_EQ(EntitiesOf<TMText_>(Get(c)).size(), 1u) << c;
  EXPECT_EQ(EntitiesOf<cad::entities::TRoundArrow_>(Get("cBendingMomentXArrow")).size(), 1u);

  const TLWPolyline_& left = Only<TLWPolyline_>("cConcreteLeft");
  EXPECT_EQ(left.PrivateBrush(), "Beton");
  const core::TPointList leftPoints = Points(left);
  ASSERT_EQ(leftPoints.size(), 2u);
  ExpectNear(leftPoints[0], {-200, -450, 0});
  ExpectNear(leftPoints[1], {-200, 450, 0});
  EXPECT_DOUBLE_EQ(left.Flag38(), 0);
  EXPECT_DOUBLE_EQ(left.Thickness(), -200);
  std::map<std::string, core::TPointList> cuts;
  for (const char* side : {"cConcreteRight", "cConcreteBottom", "cConcreteTop"}) {
    SCOPED_TRACE(side);
    const TLWPolyline_& cut = Only<TLWPolyline_>(side);
    EXPECT_EQ(cut.PrivateBrush(), "Kante");
    EXPECT_DOUBLE_EQ(cut.Flag38(), -200);
    EXPECT_DOUBLE_EQ(cut.Thickness(), 200);
    cuts[side] = Points(cut);
    ASSERT_EQ(cuts[side].size(), 20u);
  }
  // The right side runs RT (400, 450) -> RB (400, -450): inward is -x, by 0 ... 9 mm.
  for (std::size_t i = 1; i + 1 < 20; ++i) {
    EXPECT_LE(cuts["cConcreteRight"][i].x, 400.0);
    EXPECT_GE(cuts["cConcreteRight"][i].x, 391.0 - 1e-9);
  }
  EXPECT_DOUBLE_EQ(Only<TLWPolyline_>("cConcreteCover").Flag38(), 0);
  EXPECT_DOUBLE_EQ(Only<TLWPolyline_>("cConcreteGround").Flag38(), -200);
  EXPECT_EQ(Points(Only<TLWPolyline_>("cConcreteCover")).size(), 62u);  // 20 + 2 + 20 + 20

  // A second build draws the same cuts: the random source starts from its seed each time.
  FGrafik->Aktualisize(Case());
  for (const auto& [side, points] : cuts) {
    const core::TPointList again = Points(Only<TLWPolyline_>(side));
    ASSERT_EQ(again.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(again[i], points[i]);
  }

  // Group centre at (0, 0, h): a cross and a hexagon in colour 255.
  const auto& hexagon = Only<cad::entities::TCircle_>("cCenterAnchorGroup");
  ExpectNear(hexagon.P1(), {0, 0, 15.5});
  EXPECT_EQ(hexagon.Segments(), 6);
  EXPECT_EQ(hexagon.ColIndex(), 255);
  EXPECT_EQ(hexagon.ZTFlag(), 3);
  const auto n = EntitiesOf<TLine_>(Get("cCenterLastN"));
  ASSERT_EQ(n.size(), 3u);
  ExpectNear(n[0]->P1(), {0, 0, 165});
  ExpectNear(n[0]->P2(), {0, 0, 15.5});
  EXPECT_EQ(n[0]->LineWidth(), 2);
  EXPECT_DOUBLE_EQ(n[0]->LineTypeScale(), 2.5);
}

TEST_F(GrafikTest, CaseRows) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  // Compression: the arrow from (0,0,315) downward, the label 150 down at (30,0,165); ACI names.
  Case().Loads().N_u().SetValueAndUnit(-10.0, core::TForceUnit::fu_kN, true);
  Case().SetDesignMethod(model::TVerfahrenSelect::veACI318);
  FGrafik->Aktualisize(Case());
  EXPECT_EQ(Text(Only<TMText_>("cTensile")).rfind("Nu = ", 0), 0u);
  ExpectNear(Only<TMText_>("cTensile").P1(), {30, 0, 165});
  auto& arrow = Only<cad::entities::TArrow_>("cTensileArrow");
  ExpectNear(arrow.Extrusion(), {0, 0, -1});
  // The query widens what it is given.
  TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
  ASSERT_TRUE(arrow.Max_Min_Extents(eMax, eMin));
  EXPECT_NEAR(eMin.z, 165, 1e-9);
  EXPECT_NEAR(eMax.z, 315, 1e-9);

  // A thin member: drawn 50 deep, its chain shows "30"; thickness 0 shows in colour 1.
  SetMm(Case().Geometry().Concrete().Thickness(), 30);
  FGrafik->Aktualisize(Case());
  EXPECT_EQ(Text(Only<TMText_>("cMKConcreteThickness")), "30");
  EXPECT_DOUBLE_EQ(Only<TLWPolyline_>("cConcreteGround").Flag38(), -50);
  SetMm(Case().Geometry().Concrete().Thickness(), 0);
  FGrafik->Aktualisize(Case());
  EXPECT_EQ(Only<TMText_>("cMKConcreteThickness").ColIndex(), 1);

  // A circular plate has only the width chain, 2013; a custom plate none.
  Case().Geometry().AnchorPlate().SetShape(model::TAnchorPlateShape::apsKreis);
  FGrafik->Aktualisize(Case());
  EXPECT_EQ(Get("cAnchorPlateWidth").SortOrder(), 2013);
  EXPECT_EQ(Find("cAnchorPlateLength"), nullptr);
  Case().Geometry().AnchorPlate().SetShape(model::TAnchorPlateShape::apsCustom);
  FGrafik->Aktualisize(Case());
  EXPECT_EQ(Find("cAnchorPlateWidth"), nullptr);

  // Hidden plate: no plate, no plate chains, no plate centre, no My and Mz; nut from 0 to 5.
  Case().Geometry().AnchorPlate().SetShape(model::TAnchorPlateShape::apsViereck);
  Case().Geometry().AnchorPlate().SetVisible(false);
  FGrafik->Aktualisize(Case());
  for (const char* absent : {"gAnchorPlate", "cAnchorPlateWidth", "cCenterAnchorPlate", "cBendingMomentY",
                             "cBendingMomentZ"})
    EXPECT_EQ(Find(absent), nullptr) << absent;
  EXPECT_DOUBLE_EQ(Only<TLWPolyline_>("cAnchor 1").Thickness(), 5);
  ExpectNear(Only<TLine_>("cMKEdgeLeft_").P1(), {-200, 290, 0});
}

TEST_F(GrafikTest, GroupOffsetDrawsTwoLegsInTheLastChainsLines) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  // The group at (20, 30): a leg along Y to (0, 30, h + 1) labelled "30", then along X by 20.
  Case().Geometry().AnchorGroup().SetStoredPosition(20, 30, TLengthUnit::lu_mm, TLengthUnit::lu_mm);
  FGrafik->Aktualisize(Case());
  std::vector<const TLine_*> legs;
  for (const TLine_* l : EntitiesOf<TLine_>(Get("cAchsabstandSz1_")))
    if (l->ColIndex() == 254) legs.push_back(l);
  ASSERT_EQ(legs.size(), 2u);
  ExpectNear(legs[0]->P1(), {0, 0, 16.5});
  ExpectNear(legs[0]->P2(), {0, 30, 16.5});
  ExpectNear(legs[1]->P2(), {20, 30, 16.5});
  EXPECT_DOUBLE_EQ(legs[0]->LineTypeScale(), 0.5);
  std::vector<std::string> texts;
  for (const TMText_* t : EntitiesOf<TMText_>(Get("cAchsabstandSz1_")))
    if (t->ColIndex() == 254) texts.push_back(Text(*t));
  EXPECT_EQ(texts, (std::vector<std::string>{"30", "20"}));
}

TEST_F(GrafikTest, AnEmptyGroupBuildsWithoutAnchorsAndGroupCentre) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  SetAnchors({});
  FGrafik->Aktualisize(Case());
  ASSERT_NE(Find("gAnchors"), nullptr);
  EXPECT_EQ(Find("cAnchor 1"), nullptr);
  EXPECT_EQ(Find("cCenterAnchorGroup"), nullptr);
  EXPECT_NE(Find("cCenterLastN"), nullptr);
  // Nothing rules a shear out without anchors.
  EXPECT_NE(Find("cShearY"), nullptr);
}

TEST_F(GrafikTest, BuildingAgainAfterAHighlightReadsNoFreedConstruction) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  FGrafik->Aktualisize(Case());
  FGrafik->Hover(Find("cMKEdgeLeft"));
  FGrafik->HighlightConstruction("cMKEdgeLeft");
  EXPECT_EQ(FGrafik->CurConstructionName(), "cMKEdgeLeft");
  // The build frees the hovered construction; a highlight afterwards must not read it.
  FGrafik->Aktualisize(Case());
  FGrafik->HighlightConstruction("cTensile");
  EXPECT_EQ(FGrafik->CurConstructionName(), "cMKEdgeLeft");
  FGrafik->Aktualisize();  // through the model host's current case
  EXPECT_NE(Find("cTensile"), nullptr);
  EXPECT_TRUE(Doc().Fang().SelectedConstr.Count() == 0);
}

TEST_F(GrafikTest, SlottedHolesAndTwoAnchorsWithOneNumber) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  app::TAnchorGroup& g = Case().Geometry().AnchorGroup();
  g.Positions()[0]->SetLangloch(model::TLangloch::llVertical);
  g.Positions()[1]->SetLangloch(model::TLangloch::llHorizontal);
  g.Positions()[3]->SetID(2);  // the fourth anchor takes the third one's number
  FGrafik->Aktualisize(Case());
  // Anchor 1 at (-50, 100): a vertical slot of width 10, 40 long, from z 85 to 115.
  const auto holes = EntitiesOf<TLWPolyline_>(Get("cAnchor 1"));
  ASSERT_EQ(holes.size(), 2u);  // the slot, then the nut
  EXPECT_EQ(holes[0]->ColIndex(), 177);
  const core::TPointList slot = Points(*holes[0]);
  ASSERT_EQ(slot.size(), 4u);
  ExpectNear(slot[0], {-55, 85, 0});
  ExpectNear(slot[1], {-55, 115, 0});
  EXPECT_EQ(EntitiesOf<TLWPolyline_>(Get("cAnchor 2"))[0]->ColIndex(), 177);
  // Both anchors numbered 3 are drawn into the one construction of that name: two nuts, no slot.
  EXPECT_EQ(EntitiesOf<cad::entities::TCircle_>(Get("cAnchor 3")).size(), 2u);
  const auto nuts = EntitiesOf<TLWPolyline_>(Get("cAnchor 3"));
  ASSERT_EQ(nuts.size(), 2u);
  for (const TLWPolyline_* nut : nuts) EXPECT_EQ(nut->ColIndex(), 251);
  EXPECT_EQ(Find("cAnchor 4"), nullptr);
}

TEST_F(GrafikTest, InchUnitsKeepTheCoordinatesAndShowInchTexts) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  core::TUnitCatalogue::SwitchToImperial();
  FGrafik->Aktualisize(Case());
  // 150 mm = 5.906 in; the chain's end points stay in millimetres.
  const TLine_& line = Only<TLine_>("cMKEdgeLeft_");
  ExpectNear(line.P1(), {-200, 290, 20});
  ExpectNear(line.P2(), {-50, 290, 20});
  EXPECT_EQ(Text(Only<TMText_>("cMKEdgeLeft")), "5.906");
  EXPECT_EQ(Text(Only<TMText_>("cAnchorPlateWidth")), "7.874");  // 200 mm
}

}  // namespace
}  // namespace anchor::graphics
