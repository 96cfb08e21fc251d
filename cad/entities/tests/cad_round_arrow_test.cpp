// Curved arrow: the path nodes, the tube, caps and tip against the recorder (ring radii,
// both windings, texture coordinates), extents, the pick of the drawn tube and tip, the
// window test, moves, the factory's empty arrow, copies and the XML.
#include "cad/entities/cad_round_arrow.h"
#include "cad/entities/tests/arrow_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::ExpectExtents;
using testing::ExpectNearPoint;
using testing::TStandardDocument;

constexpr double kDeg = std::numbers::pi / 180.0;

// The recorder with the texture coordinates and normals it does not log.
class TFullRecorder : public document::TGLRecorder {
 public:
  std::vector<std::array<double, 2>> TexCoords;
  std::vector<TPoint3D> Normals;
  void TexCoord2d(GLdouble s, GLdouble t) override { TexCoords.push_back({s, t}); }
  void Normal3d(GLdouble x, GLdouble y, GLdouble z) override { Normals.push_back({x, y, z}); }
};

struct TFullRecording {
  TFullRecorder GL;
  document::TGLStateCache States{GL};
  TRenderContextInfo rci;
  TFullRecording() {
    rci.GL = &GL;
    rci.GLStates = &States;
  }
  std::vector<TGLRecord> Primitives() const { return GL.Records(document::TGLRecordKind::rkPrimitive); }
  // Every vertex, normal and texture coordinate is a number.
  bool AllFinite() const {
    const auto finite = [](const TPoint3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    for (const TGLRecord& r : Primitives())
      for (const TPoint3D& v : r.Vertices)
        if (!finite(v)) return false;
    for (const TPoint3D& n : GL.Normals)
      if (!finite(n)) return false;
    for (const auto& t : GL.TexCoords)
      if (!std::isfinite(t[0]) || !std::isfinite(t[1])) return false;
    return true;
  }
};

// A top view at two pixels per unit, so that half units can be picked.
core::coord_convert TopView2() {
  return [](const TPoint3D& P, core::pMatrix M) {
    const TPoint3D w = core::PointTransform(P, *M);
    return TPoint{static_cast<std::int32_t>(std::lround(2.0 * w.x)), static_cast<std::int32_t>(std::lround(2.0 * w.y))};
  };
}

class RoundArrowTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TRoundArrow_* Arrow(double aStart, double aEnd, int aSegments = 32, double aRadiusSchaft = 2.0,
                      const TPoint3D& aExtrusion = core::UnitZ3D) {
    return List.AddRoundArrow(1, 1.0, 0, aExtrusion, aSegments, aStart, aEnd, 50.0, aRadiusSchaft, 8.0, 50.0, {});
  }
  // The scene's moment arrow: 32 segments, 0 to 180 degrees, radius 50, shaft 2, tip 8 x 50.
  TRoundArrow_* SceneArrow() { return Arrow(0.0, 180.0); }
  static TFangContextInfo Context(core::coord_convert aView, std::uint8_t aWidth = 2) {
    TFangContextInfo c;
    c.map_fn = std::move(aView);
    c.Fangrectwidth = aWidth;
    return c;
  }
  static bool Listed(TRoundArrow_& aArrow, const TPoint& aPick, const TFangContextInfo& c) {
    TFangResult result;
    aArrow.ClosestVertex(aPick, c, result);
    EXPECT_EQ(result.Entity, nullptr);
    EXPECT_EQ(result.SquareDistance, TFangResult{}.SquareDistance);
    return result.EntityList.size() == 1 && result.EntityList[0] == &aArrow;
  }
};

TEST_F(RoundArrowTest, NodesFollowTheSweepInSinglePrecisionRoundedHalfToEven) {
  struct TCase {
    double start, end;
    int segments;
    int nodes;  // sweep / 360 x segments, rounded half to even
    double step;
  };
  const TCase cases[] = {
      {0, 180, 32, 16, 12},        // 0.5 x 32; 180 / 15 apart
      {270, 90, 32, 16, 12},       // the end taken as 450: through 0
      {30, 30, 32, 0, 0},          // no sweep
      {0, 90, 3, 0, 0},            // 0.75 rounds to 1: one node has no step, none are made
      {0, 90, 10, 2, 90},          // 2.5 to even: 2
      {0, 90, 14, 4, 30},          // 3.5 to even: 4
      {0, 90.0000001, 10, 2, 90},  // 2.500000003 is 2.5 in single precision, so 2 (not 3)
      {0, 90, -8, 0, 0},           // a negative count makes none
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end << " x " << c.segments);
    const TRoundArrow_* a = Arrow(c.start, c.end, c.segments);
    ASSERT_EQ(a->Nodes().size(), static_cast<std::size_t>(c.nodes));
    for (int i = 0; i < c.nodes; ++i) {
      const double angle = (c.start + i * c.step) * kDeg;
      const geometry::TVector3f& n = a->Nodes()[i];
      ExpectNearPoint({n.x, n.y, n.z}, {50.0 * std::cos(angle), 50.0 * std::sin(angle), 0.0}, 1e-4);
    }
  }
  // Counts past the node limit (damaged values) make none rather than a huge list.
  EXPECT_TRUE(Arrow(0, 360.0 * (TRoundArrow_::kMaxNodes + 1.0), 1)->Nodes().empty());
}

TEST_F(RoundArrowTest, TubeCapsAndTipOfTheScenesArrow) {
  // Rings are scaled by RadiusSchaft on top of their radius: shaft 2 draws a tube of 4 and a
  // tip base of 8 x 2 = 16; shaft 1 draws them as given.
  struct TCase {
    double radiusSchaft, tube, tip;
  };
  for (const TCase& c : {TCase{2.0, 4.0, 16.0}, TCase{1.0, 1.0, 8.0}}) {
    SCOPED_TRACE(c.radiusSchaft);
    TRoundArrow_* a = Arrow(0.0, 180.0, 32, c.radiusSchaft);
    TFullRecording rec;
    a->Render(rec.rci, {});
    EXPECT_TRUE(rec.GL.Errors().empty());
    const std::vector<TGLRecord> p = rec.Primitives();
    // Start cap, 15 bands of 32 strips in both windings, end cap, tip base twice, cone.
    ASSERT_EQ(p.size(), 1u + 15 * 2 * 32 + 1 + 2 + 1);
    const auto& nodes = a->Nodes();
    const auto nearestNode = [&](const TPoint3D& v) {
      double best = 1e300;
      for (const auto& n : nodes) best = std::min(best, v.Distance({n.x, n.y, n.z}));
      return best;
    };
    for (std::size_t k = 1; k + 4 < p.size(); ++k) {
      ASSERT_EQ(p[k].Mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
      ASSERT_EQ(p[k].Vertices.size(), 4u);
      for (const TPoint3D& v : p[k].Vertices) ASSERT_NEAR(nearestNode(v), c.tube, 1e-4) << k;
    }
    // The second winding of a band runs ring A before ring B.
    for (std::size_t j = 0; j < 32; ++j) {
      const auto& first = p[1 + j].Vertices;
      const auto& second = p[1 + 32 + j].Vertices;
      ExpectNearPoint(second[0], first[2], 1e-12);
      ExpectNearPoint(second[1], first[3], 1e-12);
      ExpectNearPoint(second[2], first[0], 1e-12);
      ExpectNearPoint(second[3], first[1], 1e-12);
    }
    const auto expectFan = [&](const TGLRecord& r, const TPoint3D& aCentre, const TPoint3D& aRingCentre,
                               double aRadius) {
      ASSERT_EQ(r.Mode, static_cast<GLenum>(GL_TRIANGLE_FAN));
      ASSERT_EQ(r.Vertices.size(), 34u);
      ExpectNearPoint(r.Vertices[0], aCentre, 1e-4);
      for (std::size_t k = 1; k < r.Vertices.size(); ++k) EXPECT_NEAR(r.Vertices[k].Distance(aRingCentre), aRadius, 1e-4);
    };
    expectFan(p.front(), {50, 0, 0}, {50, 0, 0}, c.tube);
    expectFan(p[p.size() - 4], {-50, 0, 0}, {-50, 0, 0}, c.tube);
    expectFan(p[p.size() - 3], {-50, 0, 0}, {-50, 0, 0}, c.tip);
    expectFan(p[p.size() - 2], {-50, 0, 0}, {-50, 0, 0}, c.tip);
    // The tip leaves (-50, 0, 0) along the tangent (0, -1, 0): apex at (-50, -50, 0).
    expectFan(p.back(), {-50, -50, 0}, {-50, 0, 0}, c.tip);
    // The tip's base ring stands across the tangent.
    for (std::size_t k = 1; k < p.back().Vertices.size(); ++k) EXPECT_NEAR(p.back().Vertices[k].y, 0.0, 1e-4);
    EXPECT_TRUE(rec.AllFinite());
  }
}

TEST_F(RoundArrowTest, BothWindingsOfABandShareTheirTextureRow) {
  // F = 180 x 50 / (360 x 2) = 12.5 turns of the texture along the tube; 16 nodes. Band i
  // starts at v = i / 16 x F and spans F / 16, in both windings.
  TFullRecording rec;
  SceneArrow()->Render(rec.rci, {});
  const auto& t = rec.GL.TexCoords;
  ASSERT_EQ(t.size(), 15u * 2 * 32 * 4);
  const double F = 12.5, dv = F / 16.0, du = 1.0 / 32.0;
  for (int i = 1; i <= 15; ++i)
    for (int winding = 0; winding < 2; ++winding)
      for (int j = 0; j < 32; ++j) {
        const std::size_t k = ((static_cast<std::size_t>(i - 1) * 2 + winding) * 32 + j) * 4;
        const double v = i / 16.0 * F;
        EXPECT_NEAR(t[k][0], j * du, 1e-12);
        EXPECT_NEAR(t[k][1], v, 1e-12) << i << " " << winding;
        EXPECT_NEAR(t[k + 3][0], (j + 1) * du, 1e-12);
        EXPECT_NEAR(t[k + 3][1], v + dv, 1e-12);
      }
}

TEST_F(RoundArrowTest, NothingDrawnForFewerThanTwoNodes) {
  for (TRoundArrow_* a : {Arrow(0, 90, 3), Arrow(45, 45)}) {
    TFullRecording rec;
    a->Render(rec.rci, {});
    EXPECT_TRUE(rec.Primitives().empty());
    EXPECT_TRUE(rec.GL.Normals.empty());
  }
}

TEST_F(RoundArrowTest, ExtentsCoverTheFullCircleWhateverTheSweep) {
  for (const auto& [start, end] : {std::pair{0.0, 180.0}, {270.0, 90.0}, {10.0, 10.0}})
    ExpectExtents(*Arrow(start, end), {-58, -58, -8}, {58, 58, 8});
  // The larger of the two radius values: a shaft value above the tip's.
  ExpectExtents(*Arrow(0, 180, 32, 9.0), {-59, -59, -9}, {59, 59, 9});
}

TEST_F(RoundArrowTest, SettersNotifyOnlyOnAChangeAndRebuildTheNodes) {
  TRoundArrow_* a = SceneArrow();
  testing::ExpectNoticesOnlyOnChange(
      *a,
      {{"SchaftStartAngle", [a](double v) { a->SetSchaftStartAngle(v); }, [a] { return a->SchaftStartAngle(); }},
       {"SchaftEndAngle", [a](double v) { a->SetSchaftEndAngle(v); }, [a] { return a->SchaftEndAngle(); }},
       {"Radius", [a](double v) { a->SetRadius(v); }, [a] { return a->Radius(); }},
       {"RadiusSchaft", [a](double v) { a->SetRadiusSchaft(v); }, [a] { return a->RadiusSchaft(); }},
       {"RadiusSpitze", [a](double v) { a->SetRadiusSpitze(v); }, [a] { return a->RadiusSpitze(); }},
       {"LengthSpitze", [a](double v) { a->SetLengthSpitze(v); }, [a] { return a->LengthSpitze(); }},
       {"Segments", [a](double v) { a->SetSegments(static_cast<int>(v)); }, [a] { return double(a->Segments()); }}},
      36.0);
  // Now 36 .. 216 degrees on radius 86 with 68 segments: 0.5 x 68 = 34 nodes.
  ASSERT_EQ(a->Nodes().size(), 34u);
  EXPECT_NEAR(a->Nodes()[0].x, 86.0 * std::cos(36.0 * kDeg), 1e-4);
}

TEST_F(RoundArrowTest, PicksFindTheDrawnTubeAndTip) {
  TRoundArrow_* a = SceneArrow();
  const TFangContextInfo c = Context(TopView2());
  // 3.5 off the centre line at 90 degrees, (0, 53.5): inside the drawn tube (radius 4), outside
  // a tube of the shaft value 2.
  EXPECT_TRUE(Listed(*a, {0, 107}, c));
  EXPECT_FALSE(Listed(*Arrow(0, 180, 32, 1.0), {0, 107}, c));
  // (-50, -49), next to the apex of the drawn tip; nothing is drawn at its mirror image.
  EXPECT_TRUE(Listed(*a, {-100, -98}, c));
  EXPECT_FALSE(Listed(*a, {-100, 98}, c));
  TRoundArrow_* noTip = SceneArrow();
  noTip->SetLengthSpitze(0.0);
  EXPECT_FALSE(Listed(*noTip, {-100, -98}, c));
  // The tip along other end angles: end 90 leaves (0, 50) along (-1, 0), end 0 leaves
  // (50, 0) along (0, 1) (a full turn); each apex is 50 further on.
  EXPECT_TRUE(Listed(*Arrow(0, 90), {-98, 100}, c));
  EXPECT_TRUE(Listed(*Arrow(10, 0), {100, 98}, c));
  EXPECT_FALSE(Listed(*Arrow(10, 0), {100, -98}, c));
  TFangContextInfo excluding = Context(TopView2());
  excluding.ExcludeEntity = a;
  EXPECT_FALSE(Listed(*a, {0, 107}, excluding));
}

TEST_F(RoundArrowTest, WindowHoldsTheExtentsStrictly) {
  TRoundArrow_* a = SceneArrow();
  const TFangContextInfo c = Context(testing::TopView());
  EXPECT_TRUE(a->IsInsideRect3D(c, {-59, -59}, {59, 59}));
  EXPECT_TRUE(a->IsInsideRect3D(c, {59, 59}, {-59, -59}));
  EXPECT_FALSE(a->IsInsideRect3D(c, {-58, -59}, {59, 59}));
  a->SetVisibility(false);
  EXPECT_FALSE(a->IsInsideRect3D(c, {-59, -59}, {59, 59}));
}

TEST_F(RoundArrowTest, MoveTakesAWorldVectorThroughTheObjectSystem) {
  // Extrusion +X: local x, y, z are world y, z, x.
  TRoundArrow_* a = Arrow(0, 180, 32, 2.0, core::UnitX3D);
  ExpectExtents(*a, {-8, -58, -58}, {8, 58, 58});
  a->Move_({0, 0, 10});
  ExpectNearPoint(a->P1(), {0, 10, 0});
  ExpectExtents(*a, {-8, -58, -48}, {8, 58, 68});
  TRoundArrow_* flat = SceneArrow();
  flat->Move_({1, 2, 3});
  ExpectNearPoint(flat->P1(), {1, 2, 3});
  // The nodes stay round P1: the entity matrix carries the move.
  EXPECT_NEAR(flat->Nodes()[0].x, 50.0, 1e-4);
}

TEST_F(RoundArrowTest, FactoryArrowIsDrawnPickedAndMovedSafely) {
  auto* a = dynamic_cast<TRoundArrow_*>(List.NewItem(24));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->SortOrder(), 101);
  EXPECT_EQ(a->Segments(), 0);
  EXPECT_EQ(a->RadiusSchaft(), 0.0);
  EXPECT_TRUE(a->Nodes().empty());
  const TFangContextInfo c = Context(testing::TopView(), 255);
  const auto drawnAndPicked = [&] {
    TFullRecording rec;
    a->Render(rec.rci, {});
    EXPECT_TRUE(rec.AllFinite());
    TFangResult result;
    a->ClosestVertex({0, 0}, c, result);
    return std::pair{rec.Primitives().size(), result.EntityList.size()};
  };
  EXPECT_EQ(drawnAndPicked(), (std::pair<std::size_t, std::size_t>{0, 0}));
  a->Move_({1, 2, 3});
  ExpectNearPoint(a->P1(), {1, 2, 3});
  // Segments 3 over a quarter turn: one node, nothing drawn.
  a->SetSegments(3);
  a->SetSchaftEndAngle(90.0);
  EXPECT_EQ(drawnAndPicked().first, 0u);
  // A real sweep with shaft radius 0: the rings shrink to their nodes, the texture rows to 0.
  a->SetSegments(32);
  a->SetSchaftEndAngle(180.0);
  a->SetRadius(50.0);
  EXPECT_GT(drawnAndPicked().first, 0u);
}

TEST_F(RoundArrowTest, CopyAndXMLKeepEveryValue) {
  TRoundArrow_* a = List.AddRoundArrow(1, 1.0, 0, {0, 1, 0}, 24, 15.5, 200.25, 40.0, 1.5, 6.5, 30.75, {1, 2, 3});
  const auto expectSame = [&](const TCAD_Entity* aCopy) {
    const auto* b = dynamic_cast<const TRoundArrow_*>(aCopy);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Segments(), 24);
    EXPECT_EQ(b->SchaftStartAngle(), 15.5);
    EXPECT_EQ(b->SchaftEndAngle(), 200.25);
    EXPECT_EQ(b->Radius(), 40.0);
    EXPECT_EQ(b->RadiusSchaft(), 1.5);
    EXPECT_EQ(b->RadiusSpitze(), 6.5);
    EXPECT_EQ(b->LengthSpitze(), 30.75);
    ExpectNearPoint(b->P1(), {1, 2, 3});
    ExpectNearPoint(b->Extrusion(), {0, 1, 0});
    EXPECT_EQ(b->Nodes(), a->Nodes());
  };
  ASSERT_FALSE(a->Nodes().empty());
  testing::ExpectCopyAndXMLRoundTrip(List, *a, expectSame, [](const TCAD_Entity* aEmpty) {
    const auto* o = dynamic_cast<const TRoundArrow_*>(aEmpty);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Radius(), 0.0);
    EXPECT_EQ(o->SchaftEndAngle(), 0.0);
    EXPECT_EQ(o->Segments(), 0);
    EXPECT_TRUE(o->Nodes().empty());
  });
}

}  // namespace
}  // namespace cad::entities
