#pragma once
// A minimal entity kind for the base-class and list tests: a segment P1-P2 drawn as GL_LINES,
// measured by its two points, with a kind number of the test's choosing.
#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_entity_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace cad::entities::testing {

inline constexpr std::uint8_t kTestKind = 200;
inline constexpr std::uint8_t kUnknownKind = 201;

class TTestEntity : public TCAD_Entity {
 public:
  explicit TTestEntity(TCAD_EntityList* aList, std::uint8_t aKind = kTestKind, std::int16_t aColIndex = 0,
                       const TPoint3D& aExtrusion = core::UnitZ3D, double aLineTypeScale = 1.0)
      : TCAD_Entity(1, aLineTypeScale, true, aExtrusion, aColIndex, 0, 0, 0.0, aList, aKind, "") {}

  static std::unique_ptr<TCAD_Entity> Make(TCAD_EntityList* aList) { return std::make_unique<TTestEntity>(aList); }

  TPoint3D P1{0.0, 0.0, 0.0};
  TPoint3D P2{1.0, 0.0, 0.0};
  bool Measurable = true;
  int Rebuilds = 0;

  void RebuildExtents() override {
    ++Rebuilds;
    if (!Measurable) return;
    FMinExtent = {std::min(P1.x, P2.x), std::min(P1.y, P2.y), std::min(P1.z, P2.z)};
    FMaxExtent = {std::max(P1.x, P2.x), std::max(P1.y, P2.y), std::max(P1.z, P2.z)};
    FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
  }
  void BuildList(TRenderContextInfo& rci, TParentDrawStates) override {
    rci.gl().Begin(GL_LINES);
    rci.gl().Vertex3d(P1);
    rci.gl().Vertex3d(P2);
    rci.gl().End();
  }
  void ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) override {}
  bool IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  bool IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  int SortOrder() const override { return Order; }
  int Order = 0;
  void Assign(const TGLPersistent& Source) override {
    if (const auto* source = dynamic_cast<const TTestEntity*>(&Source)) {
      P1 = source->P1;
      P2 = source->P2;
    }
    TCAD_Entity::Assign(Source);
  }

  using TCAD_Entity::DrawExtrudedStrip;
  void MakeDashCache() { FLTypeElist = std::make_unique<TCAD_EntityList>(Document(), TEntityListType::eltLinetype); }
};

/// Gives the test kind its factory entry for the scope.
class TTestKindRegistration {
 public:
  TTestKindRegistration() : FPrevious(SetEntityFactory(kTestKind, &TTestEntity::Make)) {}
  ~TTestKindRegistration() { SetEntityFactory(kTestKind, FPrevious); }

 private:
  TEntityFactory FPrevious;
};

/// The recording GL door with its state cache and a render context on them.
struct TRecording {
  document::TGLRecorder GL;
  document::TGLStateCache States{GL};
  TRenderContextInfo rci;
  TRecording() {
    rci.GL = &GL;
    rci.GLStates = &States;
  }
  std::vector<document::TGLRecord> Primitives() const { return GL.Records(document::TGLRecordKind::rkPrimitive); }
};

inline void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A top view: screen = (x, y) of the point under the matrix, rounded.
inline core::coord_convert TopView() {
  return [](const TPoint3D& P, core::pMatrix M) {
    const TPoint3D w = core::PointTransform(P, *M);
    return TPoint{static_cast<std::int32_t>(std::lround(w.x)), static_cast<std::int32_t>(std::lround(w.y))};
  };
}

/// Seen from the front: screen x is x, screen y is z.
inline core::coord_convert FrontView() {
  return [](const TPoint3D& P, core::pMatrix M) {
    const TPoint3D w = core::PointTransform(P, *M);
    return TPoint{static_cast<std::int32_t>(std::lround(w.x)), static_cast<std::int32_t>(std::lround(w.z))};
  };
}

/// The area the recorded triangles, fans and strips cover (each side counts).
inline double FilledArea(const std::vector<document::TGLRecord>& aDrawn) {
  double sum = 0.0;
  const auto add = [&](const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) {
    sum += 0.5 * (b - a).Cross(c - a).VectorLength();
  };
  for (const document::TGLRecord& r : aDrawn) {
    const auto& v = r.Vertices;
    for (std::size_t i = 2; i < v.size(); ++i) {
      if (r.Mode == GL_TRIANGLES && i % 3 == 2) add(v[i - 2], v[i - 1], v[i]);
      if (r.Mode == GL_TRIANGLE_FAN) add(v[0], v[i - 1], v[i]);
      if (r.Mode == GL_TRIANGLE_STRIP) add(v[i - 2], v[i - 1], v[i]);
    }
  }
  return sum;
}

/// Coordinate by coordinate within the tolerance.
inline void ExpectNearPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A document with the standard tables (layer "0" has ID 0).
struct TStandardDocument {
  document::TCAD_Document Doc;
  TStandardDocument() { Doc.New(true); }
};

}  // namespace cad::entities::testing
