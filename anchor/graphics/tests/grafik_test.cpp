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
#include <functional>
#include <string>
#include <vector>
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
using testing::SetMm;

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
    if (r.Name[0] == 'c' && std::string(r.Name).back() != '_') { EXPECT_EQ(o->SortOrder(), r.SortOrder); }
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
  EXPECT_DOUBLE_EQ(number.TextHeight(), 30);
  EXPECT_EQ(number.Flag71(), 8);
  // White on the plate's dark steel; without a plate, the lines' black on the concrete.
  EXPECT_EQ(number.ColIndex(), 255);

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
  // The numbers stand on the light concrete: black.
  EXPECT_EQ(Only<TMText_>("cAnchor 1").ColIndex(), 7);
  ExpectNear(Only<TLine_>("cMKEdgeLeft_").P1(), {-200, 290, 0});
}

// Design cases as rows: each edge alone and two edges, unequal spacings in y and in z, every
// load component positive and negative. Per row the drawn block, every dimension chain (its
// line, its label's text, anchor and attachment), the chains that must not be there, and every
// load's arrow (start, direction) and label. Expected values by the layout rules from the
// standard case (W 200, L 300, tP 15, so zM 20 and t 15; T 200) and each row's changes.
struct TChainRow {
  const char* Name;
  TPoint3D P1, P2;
  const char* Text;
  TPoint3D Label;
  int Attachment;
};
struct TLoadRow {
  const char* Name;
  TPoint3D Start, Direction;
  const char* Text;
  TPoint3D Label;
};
struct TCaseRow {
  const char* Name;
  std::function<void(app::TAnchorPosition&)> Change;
  double XLeft, XRight, YBottom, YTop;
  std::vector<TChainRow> Chains;
  std::vector<const char*> Absent;
  std::vector<TLoadRow> Loads;
};

void SetEdges(app::TAnchorPosition& c, bool aLeft, bool aRight, bool aBottom, bool aTop) {
  app::TConcrete& k = c.Geometry().Concrete();
  k.SetEdgeLeft(aLeft);
  k.SetEdgeRight(aRight);
  k.SetEdgeBottom(aBottom);
  k.SetEdgeTop(aTop);
}
void SetLoads(app::TAnchorPosition& c, double n, double vy, double vz, double mx, double my, double mz) {
  app::TLoads& l = c.Loads();
  l.N_u().SetValueAndUnit(n, core::TForceUnit::fu_kN, true);
  l.V_uy().SetValueAndUnit(vy, core::TForceUnit::fu_kN, true);
  l.V_uz().SetValueAndUnit(vz, core::TForceUnit::fu_kN, true);
  l.M_ux().SetValueAndUnit(mx, core::TMomentUnit::mu_kNm, true);
  l.M_uy().SetValueAndUnit(my, core::TMomentUnit::mu_kNm, true);
  l.M_uz().SetValueAndUnit(mz, core::TMomentUnit::mu_kNm, true);
}

const std::vector<const char*> kEdgeChains = {"cMKEdgeLeft", "cMKEdgeRight", "cMKEdgeBottom", "cMKEdgeTop"};
const std::vector<const char*> kNoSecondSpacings = {"cAchsabstandSy2", "cAchsabstandSz2"};
std::vector<const char*> Except(std::vector<const char*> aNames, const char* aKept) {
  std::erase_if(aNames, [aKept](const char* n) { return std::string(n) == aKept; });
  return aNames;
}
std::vector<const char*> Join(std::vector<const char*> a, const std::vector<const char*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The standard thickness chain for the given front y: at x = W/2 + 65 = 165, from -D to 0; not
// planar, so its label stands at the middle + (20, -20, 0), top left.
TChainRow Thickness(double yBottom) {
  return {"cMKConcreteThickness", {165, yBottom - 1, -200}, {165, yBottom - 1, 0}, "200", {185, yBottom - 21, -100}, 1};
}

const TCaseRow kCaseRows[] = {
    // Bottom edge 120 from the group's bottom z -100: yBottom = -min(120 + 100, 450).
    {"bottom edge alone",
     [](app::TAnchorPosition& c) {
       SetEdges(c, false, false, true, false);
       SetMm(c.Geometry().Concrete().EdgeDistanceBottom(), 120);
     },
     -400, 400, -220, 450,
     {Thickness(-220), {"cMKEdgeBottom", {240, -220, 20}, {240, -100, 20}, "120", {260, -160, 20}, 8}},
     Join(Except(kEdgeChains, "cMKEdgeBottom"), kNoSecondSpacings),
     {}},
    // Top edge 80 beyond the group's top z 100: yTop = min(80 + 100, 450).
    {"top edge alone",
     [](app::TAnchorPosition& c) {
       SetEdges(c, false, false, false, true);
       SetMm(c.Geometry().Concrete().EdgeDistanceTop(), 80);
     },
     -400, 400, -450, 180,
     {Thickness(-450), {"cMKEdgeTop", {240, 180, 20}, {240, 100, 20}, "80", {260, 140, 20}, 8}},
     Join(Except(kEdgeChains, "cMKEdgeTop"), kNoSecondSpacings),
     {}},
    // Left edge 150 from y -50: xLeft = -min(150 + 50, 400).
    {"left edge alone", [](app::TAnchorPosition&) {}, -200, 400, -450, 450,
     {Thickness(-450), {"cMKEdgeLeft", {-200, 290, 20}, {-50, 290, 20}, "150", {-125, 310, 20}, 8}},
     Join(Except(kEdgeChains, "cMKEdgeLeft"), kNoSecondSpacings),
     {}},
    // Right edge 500 beyond y 50, farther than the cut-off W/2 + 300: drawn at 400.
    {"right edge beyond the cut-off",
     [](app::TAnchorPosition& c) {
       SetEdges(c, false, true, false, false);
       SetMm(c.Geometry().Concrete().EdgeDistanceRight(), 500);
     },
     -400, 400, -450, 450,
     {Thickness(-450), {"cMKEdgeRight", {50, 290, 20}, {400, 290, 20}, "500", {225, 310, 20}, 8}},
     Join(Except(kEdgeChains, "cMKEdgeRight"), kNoSecondSpacings),
     {}},
    // Six anchors at y -100, 0, 150 and z -60, 60 under a 400 x 250 plate, near the left edge
    // (120) and the bottom edge (90): W/2 + 300 = 500, L/2 + 300 = 425; xLeft = -(120 + 100),
    // yBottom = -(90 + 60). Chains at L/2 + 65 = 190, L/2 + 140 = 265, W/2 + 65 = 265,
    // W/2 + 140 = 340; Sy2 starts where Sy1 ends.
    {"six anchors near two edges, Sy1 and Sy2 unequal",
     [](app::TAnchorPosition& c) {
       c.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da6_0);
       testing::SetAnchors(c, {{-100, 60}, {0, 60}, {150, 60}, {-100, -60}, {0, -60}, {150, -60}});
       app::TAnchorGroup& g = c.Geometry().AnchorGroup();
       SetMm(g.Achsabstand_Sy1(), 100);
       SetMm(g.Achsabstand_Sy2(), 150);
       SetMm(g.Achsabstand_Sz1(), 120);
       SetMm(c.Geometry().AnchorPlate().Width(), 400);
       SetMm(c.Geometry().AnchorPlate().Length(), 250);
       SetEdges(c, true, false, true, false);
       SetMm(c.Geometry().Concrete().EdgeDistanceLeft(), 120);
       SetMm(c.Geometry().Concrete().EdgeDistanceBottom(), 90);
     },
     -220, 500, -150, 425,
     {{"cAnchorPlateWidth", {-200, -190, 20}, {200, -190, 20}, "400", {0, -170, 20}, 8},
      {"cAnchorPlateLength", {-265, -125, 20}, {-265, 125, 20}, "250", {-285, 0, 20}, 8},
      {"cMKConcreteThickness", {265, -151, -200}, {265, -151, 0}, "200", {285, -171, -100}, 1},
      {"cMKEdgeLeft", {-220, 265, 20}, {-100, 265, 20}, "120", {-160, 285, 20}, 8},
      {"cMKEdgeBottom", {340, -150, 20}, {340, -60, 20}, "90", {360, -105, 20}, 8},
      {"cAchsabstandSy1", {-100, 190, 20}, {0, 190, 20}, "100", {-50, 210, 20}, 8},
      {"cAchsabstandSy2", {0, 190, 20}, {150, 190, 20}, "150", {75, 210, 20}, 8},
      {"cAchsabstandSz1", {265, 60, 20}, {265, -60, 20}, "120", {285, 0, 20}, 8}},
     {"cMKEdgeRight", "cMKEdgeTop", "cAchsabstandSz2"},
     {}},
    // Three rows at z 100, -20, -120 (Sz1 120 from the top, Sz2 100 from the bottom) near the
    // right edge (100) and the top edge (150): xRight = 100 + 50, yTop = 150 + 100.
    {"three rows near two edges, Sz1 and Sz2 unequal",
     [](app::TAnchorPosition& c) {
       c.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da6_0);
       testing::SetAnchors(c, {{-50, 100}, {50, 100}, {-50, -20}, {50, -20}, {-50, -120}, {50, -120}});
       app::TAnchorGroup& g = c.Geometry().AnchorGroup();
       SetMm(g.Achsabstand_Sy1(), 100);  // the arrangement came with its own default spacings
       SetMm(g.Achsabstand_Sy2(), 0);
       SetMm(g.Achsabstand_Sz1(), 120);
       SetMm(g.Achsabstand_Sz2(), 100);
       SetEdges(c, false, true, false, true);
       SetMm(c.Geometry().Concrete().EdgeDistanceRight(), 100);
       SetMm(c.Geometry().Concrete().EdgeDistanceTop(), 150);
     },
     -400, 150, -450, 250,
     {Thickness(-450),
      {"cMKEdgeRight", {50, 290, 20}, {150, 290, 20}, "100", {100, 310, 20}, 8},
      {"cMKEdgeTop", {240, 250, 20}, {240, 100, 20}, "150", {260, 175, 20}, 8},
      {"cAchsabstandSy1", {-50, 215, 20}, {50, 215, 20}, "100", {0, 235, 20}, 8},
      {"cAchsabstandSz1", {165, 100, 20}, {165, -20, 20}, "120", {185, 40, 20}, 8},
      {"cAchsabstandSz2", {165, -120, 20}, {165, -20, 20}, "100", {185, -70, 20}, 8}},
     {"cMKEdgeLeft", "cMKEdgeBottom", "cAchsabstandSy2"},
     {}},
    // Every load positive, the load point at (20, -30): N from t + 150, Vy from W/2 + 215,
    // Vz from L/2 + 215, Mx at 450, My at -W/2 - 215, Mz at -L/2 - 215.
    {"every load positive",
     [](app::TAnchorPosition& c) {
       SetLoads(c, 10, 5, 7, 2, 3, 4);
       SetMm(c.Profile().PositionY(), 20);
       SetMm(c.Profile().PositionZ(), -30);
     },
     -200, 400, -450, 450,
     {},
     {},
     {{"cTensile", {20, -30, 165}, {0, 0, 1}, "Nd = 10 kN", {50, -30, 165}},
      {"cShearY", {315, -30, 115}, {1, 0, 0}, "Vyd = 5 kN", {415, -60, 115}},
      {"cShearZ", {20, 365, 115}, {0, 1, 0}, "Vzd = 7 kN", {-10, 465, 115}},
      {"cBendingMomentX", {20, -30, 450}, {0, 0, 1}, "Mxd = 2 kNm", {80, 0, 450}},
      {"cBendingMomentY", {-315, -30, 115}, {1, 0, 0}, "Myd = 3 kNm", {-345, 0, 115}},
      {"cBendingMomentZ", {20, -365, 115}, {0, 1, 0}, "Mzd = 4 kNm", {110, -365, 115}}}},
    // Every load negative: N from t + 300 down, the shears 150 farther out pointing in, the
    // moments turned round; the N label 150 down, the shear labels on the other side.
    {"every load negative", [](app::TAnchorPosition& c) { SetLoads(c, -10, -5, -7, -2, -3, -4); }, -200, 400,
     -450, 450,
     {},
     {},
     {{"cTensile", {0, 0, 315}, {0, 0, -1}, "Nd = -10 kN", {30, 0, 165}},
      {"cShearY", {465, 0, 115}, {-1, 0, 0}, "Vyd = -5 kN", {415, -30, 115}},
      {"cShearZ", {0, 515, 115}, {0, -1, 0}, "Vzd = -7 kN", {-30, 465, 115}},
      {"cBendingMomentX", {0, 0, 450}, {0, 0, -1}, "Mxd = -2 kNm", {60, 30, 450}},
      {"cBendingMomentY", {-315, 0, 115}, {-1, 0, 0}, "Myd = -3 kNm", {-345, 30, 115}},
      {"cBendingMomentZ", {0, -365, 115}, {0, -1, 0}, "Mzd = -4 kNm", {90, -365, 115}}}},
};

TEST_F(GrafikTest, DesignCaseRows) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
  const int attachments[6] = {4, 1, 6, 7, 9, 4};
  for (const TCaseRow& row : kCaseRows) {
    SCOPED_TRACE(row.Name);
    MakeStandardCase();
    row.Change(Case());
    const TGrafikMasse m = GrafikMasse(Case());
    EXPECT_DOUBLE_EQ(m.xLeft, row.XLeft);
    EXPECT_DOUBLE_EQ(m.xRight, row.XRight);
    EXPECT_DOUBLE_EQ(m.yBottom, row.YBottom);
    EXPECT_DOUBLE_EQ(m.yTop, row.YTop);
    FGrafik->Aktualisize(Case());
    for (const TChainRow& c : row.Chains) {
      SCOPED_TRACE(c.Name);
      const TMText_& label = Only<TMText_>(c.Name);
      EXPECT_EQ(Text(label), c.Text);
      ExpectNear(label.P1(), c.Label);
      EXPECT_EQ(label.Flag71(), c.Attachment);
      const TLine_& line = Only<TLine_>(std::string(c.Name) + "_");
      ExpectNear(line.P1(), c.P1);
      ExpectNear(line.P2(), c.P2);
    }
    for (const char* absent : row.Absent) EXPECT_EQ(Find(absent), nullptr) << absent;
    for (std::size_t k = 0; k < row.Loads.size(); ++k) {
      const TLoadRow& l = row.Loads[k];
      SCOPED_TRACE(l.Name);
      const TMText_& label = Only<TMText_>(l.Name);
      EXPECT_EQ(Text(label), l.Text);
      ExpectNear(label.P1(), l.Label);
      EXPECT_EQ(label.Flag71(), attachments[k]);
      const auto& arrow = Only<cad::entities::TPoint_>(std::string(l.Name) + "Arrow");
      ExpectNear(arrow.Extrusion(), l.Direction);
      // The arrow keeps its start in the object coordinates of its direction.
      ExpectNear(arrow.P1().FromOcsToWcs(arrow.Extrusion()), l.Start, 1e-9);
    }
  }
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
