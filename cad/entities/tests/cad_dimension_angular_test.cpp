// The angular dimension: vertex, sector and whole-degree value; its heads and the arc broken
// at the text frame, also for a sector across 180 degrees; kind, copies and XML.
#include "cad/entities/cad_dimension_angular.h"

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/tests/dimension_test_support.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::entities {
namespace {

using document::TCAD_DimStyle;
using testing::BlockEntities;
using testing::BlockText;
using testing::ExpectNearPoint;
using testing::TStandardDocument;
using testing::WorkedStyle;

constexpr double kPi = std::numbers::pi;

class AngularDimensionTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TCAD_DimStyle& Style = Doc.Globals->Dimstyle();
  void SetUp() override { WorkedStyle(Style); }
  // The lines (s, 0, 0)-(0, 0, 0) and (0, 0, 0)-(0, s, 0); the arc point given.
  TDimensionAngular_* Right(const TPoint3D& aArc, double s = 10.0) {
    return List.AddDimensionAngular({s, 0, 0}, {0, 0, 0}, {0, s, 0}, {0, 0, 0}, aArc);
  }
  static std::vector<TArc_*> Arcs(TDimension_& d) { return BlockEntities<TArc_>(d); }
  static double Deg(double aRad) { return aRad * 180.0 / kPi; }
};

TEST_F(AngularDimensionTest, RightAngleWorkedExample) {
  // The arc (11.1 long) is short for text and heads: DIMATFIT 4 keeps the heads inside.
  Style.SetDIMATFIT(4);
  TDimensionAngular_* d = Right({5, 5, 0});
  EXPECT_EQ(d->DimensionValue(), 0.0);  // nothing computed before the first rebuild
  d->RebuildBlock();
  ExpectNearPoint(d->Center(), {0, 0, 0});
  EXPECT_NEAR(d->Radius(), std::sqrt(50.0), 1e-12);
  EXPECT_DOUBLE_EQ(d->StartAngle(), 0.0);
  EXPECT_DOUBLE_EQ(d->EndAngle(), 90.0);
  EXPECT_EQ(d->DimensionValue(), 90.0);
  EXPECT_EQ(BlockText(*d).TextStr(), "90\xC2\xB0");
  EXPECT_NEAR(d->DimesionSpacing(), 90.0 * kPi / 180.0 * std::sqrt(50.0), 1e-12);
  // The vertex as definition point; one head at each arc end, tip on the arc.
  std::vector<TPoint_*> points = BlockEntities<TPoint_>(*d);
  ASSERT_EQ(points.size(), 1u);
  ExpectNearPoint(points[0]->P1(), {0, 0, 0});
  std::vector<TSolid_*> heads = BlockEntities<TSolid_>(*d);
  ASSERT_EQ(heads.size(), 2u);
  const double r = std::sqrt(50.0);
  ExpectNearPoint(heads[0]->PolyPoints()[0], {r, 0, 0});
  // S + tS + rS: 2.5 along +Y (into the arc), 2.5/6 outwards along +X.
  ExpectNearPoint(heads[0]->PolyPoints()[2], {r + 2.5 / 6, 2.5, 0}, 1e-12);
  ExpectNearPoint(heads[1]->PolyPoints()[0], {0, r, 0}, 1e-12);
  ExpectNearPoint(heads[1]->PolyPoints()[2], {2.5, r + 2.5 / 6, 0}, 1e-12);
  // The text on the bisector, lifted by 2 * 0.625 + 1.25 outwards.
  ExpectNearPoint(d->TextMidPoint(), {(r + 2.5) / std::sqrt(2.0), (r + 2.5) / std::sqrt(2.0), 0}, 1e-9);
}

TEST_F(AngularDimensionTest, TheArcPointChoosesTheSector) {
  // (-5, -5) lies at -135: past L3 = 180 and before L0 = -90, so the sector (180, -90);
  // -270 + 360 = 90.
  TDimensionAngular_* d = Right({-5, -5, 0});
  d->RebuildBlock();
  EXPECT_DOUBLE_EQ(d->StartAngle(), 180.0);
  EXPECT_DOUBLE_EQ(d->EndAngle(), -90.0);
  EXPECT_EQ(d->DimensionValue(), 90.0);
  // (5, -5): between -90 and 0.
  TDimensionAngular_* e = Right({5, -5, 0});
  e->RebuildBlock();
  EXPECT_DOUBLE_EQ(e->StartAngle(), -90.0);
  EXPECT_DOUBLE_EQ(e->EndAngle(), 0.0);
}

TEST_F(AngularDimensionTest, WholeDegreesHalvesToEven) {
  for (const auto& [angle, shown] : {std::pair{44.5, "44"}, std::pair{45.5, "46"}, std::pair{30.2, "30"}}) {
    const double a = angle * kPi / 180.0;
    TDimensionAngular_* d = List.AddDimensionAngular({10, 0, 0}, {0, 0, 0}, {10 * std::cos(a), 10 * std::sin(a), 0},
                                                     {0, 0, 0}, {5 * std::cos(a / 2), 5 * std::sin(a / 2), 0});
    d->RebuildBlock();
    EXPECT_EQ(BlockText(*d).TextStr(), std::string(shown) + "\xC2\xB0") << angle;
    EXPECT_EQ(d->DimensionValue(), std::stod(shown)) << angle;
  }
}

TEST_F(AngularDimensionTest, Dimsd1RemovesOnlyTheStartHead) {
  Style.SetDIMSD1(1);
  TDimensionAngular_* d = Right({5, 5, 0});
  d->RebuildBlock();
  std::vector<TSolid_*> heads = BlockEntities<TSolid_>(*d);
  ASSERT_EQ(heads.size(), 1u);
  ExpectNearPoint(heads[0]->PolyPoints()[0], {0, std::sqrt(50.0), 0}, 1e-12);
}

TEST_F(AngularDimensionTest, AnArcTheFrameMissesIsOneArcOf64Segments) {
  // DIMTAD 1 lifts the text 2.5 outwards; the frame's inner edge stays 0.625 off the arc.
  TDimensionAngular_* d = Right({50, 50, 0}, 100.0);
  d->RebuildBlock();
  std::vector<TArc_*> arcs = Arcs(*d);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0]->Angle(), 0.0, 1e-12);
  EXPECT_NEAR(arcs[0]->EndAngle(), kPi / 2, 1e-12);
  EXPECT_EQ(arcs[0]->Segments(), 64);
  ExpectNearPoint(arcs[0]->P1(), {0, 0, 0});
  EXPECT_NEAR(arcs[0]->Radius(), std::sqrt(5000.0), 1e-9);
}

TEST_F(AngularDimensionTest, AFrameOnTheArcLeavesAGap) {
  Style.SetDIMTAD(0);  // the text centred on the arc
  TDimensionAngular_* d = Right({50, 50, 0}, 100.0);
  d->RebuildBlock();
  std::vector<TArc_*> arcs = Arcs(*d);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(arcs[0]->Angle(), 0.0, 1e-12);
  EXPECT_NEAR(arcs[1]->EndAngle(), kPi / 2, 1e-12);
  EXPECT_LT(Deg(arcs[0]->EndAngle()), 45.0);
  EXPECT_GT(Deg(arcs[1]->Angle()), 45.0);
  // The gap is the frame's width along the arc: T + 2 * 0.625 wide, roughly.
  const double gap = (arcs[1]->Angle() - arcs[0]->EndAngle()) * std::sqrt(5000.0);
  EXPECT_NEAR(gap, testing::BlockTextWidth(*d) + 1.25, 0.05);
}

TEST_F(AngularDimensionTest, ASectorAcross180IsCutInTheOrderTheArcRuns) {
  // Sector 180 .. -90, unwrapped 180 .. 270, the text on the bisector at 225 degrees.
  Style.SetDIMTAD(0);
  TDimensionAngular_* d = Right({-50, -50, 0}, 100.0);
  d->RebuildBlock();
  std::vector<TArc_*> arcs = Arcs(*d);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(Deg(arcs[0]->Angle()), 180.0, 1e-9);
  EXPECT_NEAR(Deg(arcs[1]->EndAngle()), 270.0, 1e-9);
  const double c1 = Deg(arcs[0]->EndAngle()), c2 = Deg(arcs[1]->Angle());
  EXPECT_LT(c1, 225.0);
  EXPECT_GT(c2, 225.0);
  EXPECT_GT(c1, 180.0);
  EXPECT_LT(c2, 270.0);
}

TEST(AngularArcPieces, PiecesAlternateAtEachCrossing) {
  using Pieces = std::vector<std::pair<double, double>>;
  EXPECT_EQ(AngularArcPieces(0, 90, {}, false), (Pieces{{0, 90}}));
  EXPECT_EQ(AngularArcPieces(0, 90, {50, 40}, false), (Pieces{{0, 40}, {50, 90}}));
  // A frame over the start: the arc from its one crossing to the end.
  EXPECT_EQ(AngularArcPieces(0, 90, {10}, true), (Pieces{{10, 90}}));
  // A frame over the end: from the start to the crossing.
  EXPECT_EQ(AngularArcPieces(0, 90, {80}, false), (Pieces{{0, 80}}));
  // Three crossings: outside, inside, outside, inside.
  EXPECT_EQ(AngularArcPieces(180, 270, {200, 230, 250}, false), (Pieces{{180, 200}, {230, 250}}));
  // The frame over the whole arc.
  EXPECT_EQ(AngularArcPieces(0, 90, {}, true), (Pieces{}));
}

TEST_F(AngularDimensionTest, HeadsOutsideAddTheTails) {
  // A small angle at a small radius: nothing fits, heads and text go outside. The tails run
  // the heads' room (5) along the arc beyond each end.
  Style.SetDIMTAD(0);
  TDimensionAngular_* d = Right({1, 1, 0});
  d->RebuildBlock();
  std::vector<TArc_*> arcs = Arcs(*d);
  ASSERT_GE(arcs.size(), 2u);
  const double r = std::sqrt(2.0), span = 5.0 / r;
  bool before = false, after = false;
  for (TArc_* a : arcs) {
    if (std::fabs(a->Angle() + span) < 1e-9 && std::fabs(a->EndAngle()) < 1e-9) before = true;
    if (std::fabs(a->Angle() - kPi / 2) < 1e-9 && std::fabs(a->EndAngle() - kPi / 2 - span) < 1e-9) after = true;
  }
  EXPECT_TRUE(before);
  EXPECT_TRUE(after);
  // The heads point outwards: S - tS, 2.5 along -Y from the start.
  ExpectNearPoint(BlockEntities<TSolid_>(*d)[0]->PolyPoints()[2], {r + 2.5 / 6, -2.5, 0}, 1e-12);
}

TEST_F(AngularDimensionTest, ParallelLinesTakeTheOriginAsVertex) {
  TDimensionAngular_* d = List.AddDimensionAngular({0, 0, 0}, {0, 5, 0}, {10, 5, 0}, {10, 0, 0}, {5, 2, 0});
  d->RebuildBlock();
  ExpectNearPoint(d->Center(), {0, 0, 0});
  EXPECT_TRUE(std::isfinite(d->Radius()));
  EXPECT_NEAR(d->Radius(), std::sqrt(29.0), 1e-12);
  // Directions 180, 0, 0, 180; (5, 2) lies between 0 and 180.
  EXPECT_DOUBLE_EQ(d->StartAngle(), 0.0);
  EXPECT_DOUBLE_EQ(d->EndAngle(), 180.0);
  EXPECT_EQ(d->DimensionValue(), 180.0);
  for (TArc_* a : Arcs(*d)) EXPECT_TRUE(std::isfinite(a->Angle()) && std::isfinite(a->EndAngle()));
}

TEST_F(AngularDimensionTest, PointsBeyondTheRangeDrawNoArc) {
  // The vertex of these lines overflows: the geometry is not finite and no arc is drawn.
  TDimensionAngular_* d =
      List.AddDimensionAngular({1e308, 0, 0}, {-1e308, 1e308, 0}, {1e308, -1e308, 0}, {-1e308, 0, 0}, {1e308, 1e308, 0});
  d->RebuildBlock();
  for (TArc_* a : Arcs(*d)) EXPECT_TRUE(std::isfinite(a->Angle()) && std::isfinite(a->EndAngle()));
  EXPECT_FALSE(d->Dirty());
}

TEST_F(AngularDimensionTest, KindCopyAndXmlStayAngular) {
  TDimensionAngular_* d = Right({5, 5, 0});
  EXPECT_EQ(d->EntityKind(), 42);
  EXPECT_EQ(d->SortOrder(), 90);
  EXPECT_EQ(d->P4(), TPoint3D(0, 0, 0));
  EXPECT_EQ(d->LineDefPoint(), TPoint3D(10, 0, 0));
  auto* copy = dynamic_cast<TDimensionAngular_*>(List.CopyItem(*d));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->AcrDefPoint(), TPoint3D(5, 5, 0));
  copy->RebuildBlock();
  EXPECT_EQ(copy->DimensionValue(), 90.0);

  d->SetAcrDefPoint({-5, -5, 0});
  d->SetP4({0, 0, 1e-3});
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "L"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 2);
  auto* r = dynamic_cast<TDimensionAngular_*>(back.GetItem(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AcrDefPoint(), TPoint3D(-5, -5, 0));
  EXPECT_EQ(r->P4(), TPoint3D(0, 0, 1e-3));
  r->RebuildBlock();
  EXPECT_EQ(r->DimensionValue(), 90.0);
  EXPECT_DOUBLE_EQ(r->StartAngle(), 180.0);

  // An element stored with 27 reads as a linear dimension, as it always did.
  pugi::xml_document old;
  old.append_child("entitylist").append_child("entity").append_attribute("kind") = 27;
  TCAD_EntityList oldList(&Doc);
  ASSERT_TRUE(oldList.LoadFromXML(old.child("entitylist")));
  ASSERT_EQ(oldList.Count(), 1);
  EXPECT_EQ(oldList.GetItem(0)->ClassName(), "TDimensionLinear_");
}

TEST_F(AngularDimensionTest, ASameArcPointIsNoChange) {
  TDimensionAngular_* d = Right({5, 5, 0});
  d->RebuildBlock();
  ASSERT_FALSE(d->Dirty());
  d->SetAcrDefPoint({5 + 1e-12, 5, 0});
  EXPECT_FALSE(d->Dirty());
  EXPECT_EQ(d->AcrDefPoint(), TPoint3D(5, 5, 0));
  d->SetAcrDefPoint({6, 5, 0});
  EXPECT_TRUE(d->Dirty());
}

TEST_F(AngularDimensionTest, DrawsOnTheRecorder) {
  TDimensionAngular_* d = Right({50, 50, 0}, 100.0);
  testing::TRecording rec;
  d->Render(rec.rci, {});
  EXPECT_FALSE(d->Dirty());
  // The arc passes (r, 0) and (0, r).
  const double r = std::sqrt(5000.0);
  bool start = false, end = false;
  for (const auto& p : rec.Primitives())
    for (const TPoint3D& v : p.Vertices) {
      if (core::SamePoint3D(v, {r, 0, 0}, 1e-6)) start = true;
      if (core::SamePoint3D(v, {0, r, 0}, 1e-6)) end = true;
    }
  EXPECT_TRUE(start);
  EXPECT_TRUE(end);
}

}  // namespace
}  // namespace cad::entities
