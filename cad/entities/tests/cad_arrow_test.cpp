// Straight arrow: counts and setters, extents and moves along other extrusions, the GLU calls
// against the recorder, the pick and window tests in a side view, the factory's empty arrow,
// copies and the XML.
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/tests/arrow_test_support.h"
#include "core/geometry/matrix_utils.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TGLRecord;
using document::TGLRecordKind;
using testing::ExpectExtents;
using testing::ExpectNearPoint;
using testing::TRecording;
using testing::TStandardDocument;

// Seen from the side along -x: screen x is y, screen y is z, one pixel per unit.
core::coord_convert SideView() {
  return [](const TPoint3D& P, core::pMatrix M) {
    const TPoint3D w = core::PointTransform(P, *M);
    return TPoint{static_cast<std::int32_t>(std::lround(w.y)), static_cast<std::int32_t>(std::lround(w.z))};
  };
}

class ArrowTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  // The scene's force arrow: shaft radius 3, tip radius 15, tip length 50, shaft 100.
  TArrow_* SceneArrow(const TPoint3D& aExtrusion = core::UnitZ3D, const TPoint3D& aP1 = {}) {
    return List.AddArrow(1, 1.0, 0, aExtrusion, 16, 3.0, 15.0, 50.0, 100.0, aP1);
  }
  static TFangContextInfo Context(std::uint8_t aWidth = 2) {
    TFangContextInfo c;
    c.map_fn = SideView();
    c.Fangrectwidth = aWidth;
    return c;
  }
  static std::vector<TGLRecord> Quadrics(TCAD_Entity& aEntity) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    EXPECT_TRUE(rec.GL.Errors().empty());
    return rec.GL.Records(TGLRecordKind::rkQuadric);
  }
};

TEST_F(ArrowTest, CreationTakesTheSizesByNameAndOneCountForAll) {
  TArrow_* a = SceneArrow();
  EXPECT_EQ(a->EntityKind(), 25);
  EXPECT_EQ(a->SortOrder(), 100);
  EXPECT_EQ(a->LengthSchaft(), 100.0);
  EXPECT_EQ(a->RadiusSchaft(), 3.0);
  EXPECT_EQ(a->RadiusSpitze(), 15.0);
  EXPECT_EQ(a->LengthSpitze(), 50.0);
  EXPECT_EQ(a->Thickness(), 1.0);
  EXPECT_EQ(a->Angle(), 0.0);
  EXPECT_EQ(a->Segments(), 16);
  EXPECT_EQ(a->Stacks(), 16);
  EXPECT_EQ(a->Loops(), 16);
  // The entity's own stack count stays apart.
  EXPECT_EQ(static_cast<TCAD_Entity*>(a)->Stacks(), 1);
  a->SetSegments(8);
  EXPECT_EQ(a->Segments(), 8);
  EXPECT_EQ(a->Stacks(), 16);
  EXPECT_EQ(a->Loops(), 16);
  // Nothing is clamped.
  a->SetLoops(0);
  EXPECT_EQ(a->Loops(), 0);
}

TEST_F(ArrowTest, SettersNotifyOnlyOnAChange) {
  TArrow_* a = SceneArrow();
  testing::ExpectNoticesOnlyOnChange(
      *a,
      {{"LengthSchaft", [a](double v) { a->SetLengthSchaft(v); }, [a] { return a->LengthSchaft(); }},
       {"LengthSpitze", [a](double v) { a->SetLengthSpitze(v); }, [a] { return a->LengthSpitze(); }},
       {"RadiusSchaft", [a](double v) { a->SetRadiusSchaft(v); }, [a] { return a->RadiusSchaft(); }},
       {"RadiusSpitze", [a](double v) { a->SetRadiusSpitze(v); }, [a] { return a->RadiusSpitze(); }},
       {"Segments", [a](double v) { a->SetSegments(static_cast<int>(v)); }, [a] { return double(a->Segments()); }},
       {"Stacks", [a](double v) { a->SetStacks(static_cast<int>(v)); }, [a] { return double(a->Stacks()); }},
       {"Loops", [a](double v) { a->SetLoops(static_cast<int>(v)); }, [a] { return double(a->Loops()); }}},
      7.0);
  EXPECT_EQ(a->LengthSchaft(), 107.0);
  EXPECT_EQ(a->Loops(), 23);
}

TEST_F(ArrowTest, ExtentsAreTheTipRadiusBoxAlongTheExtrusion) {
  ExpectExtents(*SceneArrow(), {-15, -15, 0}, {15, 15, 150});
  // Extrusion +X: local x, y, z are world y, z, x (arbitrary-axis rule).
  ExpectExtents(*SceneArrow(core::UnitX3D), {0, -15, -15}, {150, 15, 15});
  // A shaft wider than the tip reaches out of the box.
  TArrow_* wide = SceneArrow();
  wide->SetRadiusSchaft(20.0);
  ExpectExtents(*wide, {-15, -15, 0}, {15, 15, 150});
}

TEST_F(ArrowTest, MoveTakesAWorldVector) {
  TArrow_* up = SceneArrow();
  up->Move_({1, 2, 3});
  ExpectNearPoint(up->P1(), {1, 2, 3});
  ExpectExtents(*up, {-14, -13, 3}, {16, 17, 153});
  // Along +X the world z is the object's y: the arrow rises by 10 in the world.
  TArrow_* side = SceneArrow(core::UnitX3D);
  int changes = 0;
  side->SetOnChange([&](TGLPersistent*) { ++changes; });
  side->Move_({0, 0, 10});
  ExpectNearPoint(side->P1(), {0, 10, 0});
  ExpectExtents(*side, {0, -15, -5}, {150, 15, 25});
  EXPECT_GE(changes, 1);
}

TEST_F(ArrowTest, RecorderSeesTipAndCollarThenShaftAndFootCap) {
  const std::vector<TGLRecord> q = Quadrics(*SceneArrow());
  ASSERT_EQ(q.size(), 4u);
  struct TCall {
    const char* name;
    std::vector<double> args;
    GLenum orientation;
    double z;  // the translation the quadric is drawn under
  };
  const TCall calls[] = {
      {"Cylinder", {15, 0, 50, 16, 16}, GLU_OUTSIDE, 100.0},
      {"Disk", {3, 15, 16, 16}, GLU_INSIDE, 100.0},
      {"Cylinder", {3, 3, 100, 16, 16}, GLU_OUTSIDE, 0.0},
      {"Disk", {0, 3, 16, 16}, GLU_INSIDE, 0.0},
  };
  for (std::size_t i = 0; i < q.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(q[i].Quadric, calls[i].name);
    EXPECT_EQ(q[i].Args, calls[i].args);
    EXPECT_EQ(q[i].QuadricState.Orientation, calls[i].orientation);
    EXPECT_EQ(q[i].QuadricState.DrawStyle, static_cast<GLenum>(GLU_FILL));
    EXPECT_EQ(q[i].QuadricState.Normals, static_cast<GLenum>(GLU_SMOOTH));
    EXPECT_FALSE(q[i].QuadricState.Texture);
    ExpectNearPoint(core::PointTransform({}, q[i].ModelView), {0, 0, calls[i].z});
  }
  // Normals inside turn every orientation round.
  TArrow_* inside = SceneArrow(core::UnitX3D, {0, 0, 5});
  inside->SetNormalDirection(TNormalDirection::ndInside);
  const std::vector<TGLRecord> qi = Quadrics(*inside);
  ASSERT_EQ(qi.size(), 4u);
  for (std::size_t i = 0; i < qi.size(); ++i)
    EXPECT_NE(qi[i].QuadricState.Orientation, calls[i].orientation) << i;
  // Along +X the tip's frame starts at the shaft's end: P1 (0, 0, 5) in object coordinates is
  // 5 along the extrusion, so world x = 105.
  ExpectNearPoint(core::PointTransform({}, qi[0].ModelView), {105, 0, 0});
}

TEST_F(ArrowTest, PickSquareOnTheCollarAloneListsTheArrowWithoutASnap) {
  TArrow_* a = SceneArrow();
  const TFangContextInfo c = Context();
  // The square y 7..9, z 98..100 meets the collar (edge-on at z = 100); the cone's lines start
  // at the ring points y = 5.74 and 10.61 (15 cos 67.5, 15 cos 45), the shaft is |y| <= 3.
  const TPoint pick{8, 99}, corner1{7, 100}, corner2{9, 98};
  const core::Matrix M = a->GetOCS_WCS();
  const core::Matrix M2 = core::TMatrixUtils::TranslateMatrix({0, 0, 100}).MatrixMultiply(M);
  EXPECT_FALSE(TCADEntityUtils::IsTouchRect_Cylinder(3, 3, 100, 16, 16, corner1, corner2, c.map_fn, M));
  EXPECT_FALSE(TCADEntityUtils::IsTouchRect_Disk(0, 3, 0, 360, 16, 16, corner1, corner2, c.map_fn, M));
  EXPECT_FALSE(TCADEntityUtils::IsTouchRect_Cylinder(15, 0, 50, 16, 16, corner1, corner2, c.map_fn, M2));
  TFangResult result;
  a->ClosestVertex(pick, c, result);
  ASSERT_EQ(result.EntityList.size(), 1u);
  EXPECT_EQ(result.EntityList[0], a);
  EXPECT_EQ(result.Entity, nullptr);
  EXPECT_EQ(result.OsModeFlag, 0);
  EXPECT_EQ(result.SquareDistance, TFangResult{}.SquareDistance);
  // Clear of everything, and as the entity being edited, it is not listed.
  TFangResult away;
  a->ClosestVertex({40, 99}, c, away);
  EXPECT_TRUE(away.EntityList.empty());
  TFangContextInfo excluding = Context();
  excluding.ExcludeEntity = a;
  TFangResult excluded;
  a->ClosestVertex(pick, excluding, excluded);
  EXPECT_TRUE(excluded.EntityList.empty());
}

TEST_F(ArrowTest, WindowMustHoldTheApex) {
  TArrow_* a = SceneArrow();
  const TFangContextInfo c = Context();
  // Shaft, foot cap and collar lie in y -15..15, z 0..100; the apex is at z 150.
  EXPECT_FALSE(a->IsInsideRect3D(c, {-20, -5}, {20, 140}));
  EXPECT_TRUE(a->IsInsideRect3D(c, {-20, -5}, {20, 160}));
  // Corners in the other order span the same window.
  EXPECT_TRUE(a->IsInsideRect3D(c, {20, 160}, {-20, -5}));
  EXPECT_TRUE(a->IsTouchRect3D(c, {-20, 140}, {20, 160}));
}

TEST_F(ArrowTest, FactoryArrowIsEmptyAndSafeUntilItsCountsAreSet) {
  auto* a = dynamic_cast<TArrow_*>(List.NewItem(25));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Segments(), 0);
  EXPECT_EQ(a->Stacks(), 0);
  EXPECT_EQ(a->Loops(), 0);
  EXPECT_EQ(a->LengthSchaft(), 0.0);
  const TFangContextInfo c = Context(255);
  // Drawn, picked, windowed and moved: no quadric, no hit, no zero-count helper call.
  const auto check = [&] {
    EXPECT_TRUE(Quadrics(*a).empty());
    EXPECT_FALSE(a->IsTouchRect3D(c, {-100, -100}, {100, 100}));
    EXPECT_FALSE(a->IsInsideRect3D(c, {-100, -100}, {100, 100}));
    TFangResult result;
    a->ClosestVertex({0, 0}, c, result);
    EXPECT_TRUE(result.EntityList.empty());
  };
  check();
  a->Move_({1, 1, 1});
  ExpectNearPoint(a->P1(), {1, 1, 1});
  ExpectExtents(*a, {1, 1, 1}, {1, 1, 1});
  // Slices alone (stacks and loops 0) still give GLU and the helpers nothing to divide by.
  a->SetSegments(16);
  a->SetRadiusSpitze(5.0);
  a->SetLengthSpitze(10.0);
  check();
  a->SetStacks(1);
  a->SetLoops(1);
  EXPECT_EQ(Quadrics(*a).size(), 4u);
  EXPECT_TRUE(a->IsTouchRect3D(c, {-100, -100}, {100, 100}));
}

TEST_F(ArrowTest, CopyAndXMLKeepEveryValue) {
  TArrow_* a = List.AddArrow(1, 1.0, 0, {0, 1, 0}, 12, 2.5, 7.25, 30.5, 80.125, {1, 2, 3});
  a->SetStacks(5);
  a->SetLoops(3);
  const auto expectSame = [&](const TCAD_Entity* aCopy) {
    const auto* b = dynamic_cast<const TArrow_*>(aCopy);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->LengthSchaft(), 80.125);
    EXPECT_EQ(b->RadiusSchaft(), 2.5);
    EXPECT_EQ(b->RadiusSpitze(), 7.25);
    EXPECT_EQ(b->LengthSpitze(), 30.5);
    EXPECT_EQ(b->Segments(), 12);
    EXPECT_EQ(b->Stacks(), 5);
    EXPECT_EQ(b->Loops(), 3);
    ExpectNearPoint(b->P1(), {1, 2, 3});
    ExpectNearPoint(b->Extrusion(), {0, 1, 0});
  };
  testing::ExpectCopyAndXMLRoundTrip(List, *a, expectSame, [](const TCAD_Entity* aEmpty) {
    const auto* o = dynamic_cast<const TArrow_*>(aEmpty);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->LengthSchaft(), 0.0);
    EXPECT_EQ(o->RadiusSpitze(), 0.0);
    EXPECT_EQ(o->Segments(), 0);
    EXPECT_EQ(o->Loops(), 0);
  });
}

}  // namespace
}  // namespace cad::entities
