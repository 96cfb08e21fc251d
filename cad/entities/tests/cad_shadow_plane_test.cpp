// The shadow plane against the recorder: the shadow matrix, the camera side, the nested call,
// the casters flattened along a point or a parallel light, and a light freed under it.
#include "cad/entities/cad_shadow_plane.h"

#include "cad/document/cad_objects.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::ExpectPoint;
using testing::TRecording;
using testing::TStandardDocument;

TPoint3D Apply(const std::array<double, 16>& m, const TPoint3D& p) {
  double v[4];
  for (int r = 0; r < 4; ++r) v[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
  return {v[0] / v[3], v[1] / v[3], v[2] / v[3]};
}

TEST(ShadowMatrixTest, ProjectsAlongTheRaysOfTheLight) {
  // Plane z = 0: q = (0, 0, 1, 0). A point light at (0, 0, 10): dot = 10 and
  // S (x, y, z, 1) = (10x, 10y, 0, 10 - z), so (1, 1, 2) falls to 10/8 (1, 1) = (1.25, 1.25, 0).
  const auto point = TShadowPlane_::ShadowMatrix({0, 0, 0}, {0, 0, 1}, {0, 0, 10, 1});
  ExpectPoint(Apply(point, {1, 1, 2}), {1.25, 1.25, 0});
  // A parallel light along (1, 0, -1) stands at (-1, 0, 1, 0): dot = 1, S v = v - L z, so
  // (0, 0, 2) falls to (2, 0, 0) whatever the height of the light.
  const auto parallel = TShadowPlane_::ShadowMatrix({0, 0, 0}, {0, 0, 1}, {-1, 0, 1, 0});
  ExpectPoint(Apply(parallel, {0, 0, 2}), {2, 0, 0});
  ExpectPoint(Apply(parallel, {3, 1, 5}), {8, 1, 0});
  // A plane through (0, 0, -1): q = (0, 0, 1, 1), the light at (0, 0, 9): (1, 0, 4) on the ray
  // from (0, 0, 9) reaches z = -1 at t = 10/5 = 2: (2, 0, -1).
  const auto lowered = TShadowPlane_::ShadowMatrix({0, 0, -1}, {0, 0, 1}, {0, 0, 9, 1});
  ExpectPoint(Apply(lowered, {1, 0, 4}), {2, 0, -1});
}

class ShadowPlaneTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  document::TGLCamera Camera;
  TShadowPlane_* Plane() {
    auto plane = std::make_unique<TShadowPlane_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0, 0, 0, &List);
    TShadowPlane_* p = plane.get();
    List.AddEntity(std::move(plane));
    p->SetWidth(20.0f);
    p->SetHeight(20.0f);
    return p;
  }
  TLight_* Light(const TPoint3D& aAt, document::TLightStyle aStyle = document::TLightStyle::lsOmni,
                 const TPoint3D& aDirection = {0, 0, -1}) {
    return List.AddLight(1, 1.0, 0, aAt, true, 0, 0, 180, 0, 1, document::clWhite, document::clWhite,
                         document::clBlack, aStyle, aDirection);
  }
  // A construction holding one line from (1, 1, 2) to (2, 1, 2), the only caster.
  document::TUniversalCADObject* Caster() {
    document::TUniversalCADObject* object = Doc.Floors->NewConstruction("Schatten");
    object->PrepareEntityList();
    object->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {1, 1, 2}, {2, 1, 2});
    return object;
  }
  std::vector<TGLRecord> Draw(TShadowPlane_& aPlane, const TPoint3D& aCamera) {
    Camera.SetPosition(aCamera);
    TRecording rec;
    rec.rci.Camera = &Camera;
    aPlane.DoRender(rec.rci, true, false, {});
    EXPECT_TRUE(rec.GL.Errors().empty());
    return rec.Primitives();
  }
};

TEST_F(ShadowPlaneTest, DefaultsAndCopies) {
  TShadowPlane_* plane = Plane();
  EXPECT_EQ(plane->EntityKind(), 35);
  EXPECT_EQ(plane->SortOrder(), 71);
  EXPECT_EQ(plane->ShadowOptions(),
            (TShadowPlaneOptions{TShadowPlaneOption::spoUseStencil, TShadowPlaneOption::spoScissor}));
  EXPECT_EQ(plane->ShadowColor(), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 0.3f}));
  TLight_* light = Light({0, 0, 10});
  plane->SetShadowedLight(light);
  plane->SetShadowColor({0, 0, 0, 0.5f});
  auto* copy = dynamic_cast<TShadowPlane_*>(List.CopyItem(*plane));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ShadowedLight(), light);
  EXPECT_EQ(copy->ShadowColor()[3], 0.5f);
  EXPECT_EQ(copy->Width(), 20.0f);
  EXPECT_NE(dynamic_cast<TShadowPlane_*>(List.NewItem(35)), nullptr);
}

TEST_F(ShadowPlaneTest, CastsFromAbovePointAndParallelLights) {
  TShadowPlane_* plane = Plane();
  plane->SetShadowingObject(Caster());
  // Without a light only the plane.
  EXPECT_EQ(Draw(*plane, {0, 0, 100}).size(), 1u);
  // The point light at (0, 0, 10): (1, 1, 2) falls to (1.25, 1.25, 0), (2, 1, 2) to (2.5, 1.25, 0).
  plane->SetShadowedLight(Light({0, 0, 10}));
  std::vector<TGLRecord> p = Draw(*plane, {0, 0, 100});
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Mode, GLenum(GL_QUADS));
  ASSERT_EQ(p[1].Vertices.size(), 2u);
  ExpectPoint(p[1].Vertices[0], {1.25, 1.25, 0}, 1e-9);
  ExpectPoint(p[1].Vertices[1], {2.5, 1.25, 0}, 1e-9);
  EXPECT_EQ(p[1].Color, (document::TGLColor4{0.8f, 0.8f, 0.8f, 0.3f}));
  EXPECT_TRUE(p[1].Blend);
  // From below the plane nothing at all.
  EXPECT_TRUE(Draw(*plane, {0, 0, -100}).empty());
  // A parallel light straight down casts the line onto its foot point, however high it is.
  plane->SetShadowedLight(Light({0, 0, 1000}, document::TLightStyle::lsParallel, {0, 0, -1}));
  p = Draw(*plane, {0, 0, 100});
  ASSERT_EQ(p.size(), 2u);
  ExpectPoint(p[1].Vertices[0], {1, 1, 0}, 1e-9);
  ExpectPoint(p[1].Vertices[1], {2, 1, 0}, 1e-9);
}

TEST_F(ShadowPlaneTest, NestedCallReturnsAtOnceAndAFreedLightCastsNothing) {
  TShadowPlane_* plane = Plane();
  plane->SetShadowingObject(Caster());
  TLight_* light = Light({0, 0, 10});
  plane->SetShadowedLight(light);
  int nested = 0;
  TRecording* current = nullptr;
  plane->OnBeginRenderingShadows = [&](TGLPersistent*) {
    ++nested;
    plane->DoRender(current->rci, true, false, {});
  };
  Camera.SetPosition({0, 0, 100});
  TRecording rec;
  rec.rci.Camera = &Camera;
  current = &rec;
  plane->DoRender(rec.rci, true, false, {});
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(rec.Primitives().size(), 2u);  // the plane once, the shadow once
  plane->OnBeginRenderingShadows = nullptr;
  // The light is deleted from its list: the plane forgets it and draws itself alone.
  List.RemoveEntity(light, true);
  EXPECT_EQ(plane->ShadowedLight(), nullptr);
  EXPECT_EQ(Draw(*plane, {0, 0, 100}).size(), 1u);
}

}  // namespace
}  // namespace cad::entities
