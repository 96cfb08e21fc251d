#pragma once
// The view's camera with its memory of earlier views.
//
// Projection: with focal length f and scene scale s, the longer side of the window shows
// 100 / (f * s) drawing units (orthogonal), or that extent at distance 1 from the eye
// (perspective), so CalculateScaleFromLimits of a box is the scale that fits it.

#include "cad/document/cad_view_dimensions.h"
#include "cad/document/gl_scene.h"
#include "core/base/enums.h"
#include "cad/object/universal_object.h"
#include "core/geometry/cube_points.h"

#include <functional>
#include <memory>
#include <vector>

namespace cad::document {

/// One stored view: camera frame and projection, and the drawing orientation.
class TViewMemoryItem {
 public:
  std::array<float, 4> Position{}, Up{}, Direction{};
  float Focallength = 0.0f;
  float DepthOfView = 0.0f;
  float Scenescale = 0.0f;
  TGLCameraStyle CameraStyle = TGLCameraStyle::csOrthogonal;
  std::array<float, 4> RootGLaobjectUp{}, RootGLaobjectDir{};
  /// Created empty with the item and freed with it; nothing else uses it.
  cad::object::TUniversalObject& ArcballInfo() const { return *FAcrballInfo; }

 private:
  std::unique_ptr<cad::object::TUniversalObject> FAcrballInfo =
      std::make_unique<cad::object::TUniversalObject>(0, 0, 0, 0, 0, std::string(), nullptr);
};

/// The stored views, newest last, at most 100.
class TViewMemory {
 public:
  static constexpr int kMaxItems = 100;
  /// The camera's and the root object's current state; the oldest goes beyond 100 items.
  void Add(const TGLCamera& Cam, const TGLBaseSceneObject& RootObject);
  void Clear() { FList.clear(); }
  int Count() const { return static_cast<int>(FList.size()); }
  /// The newest item, taken out of the memory; null when empty.
  std::unique_ptr<TViewMemoryItem> Pop();

 private:
  std::vector<std::unique_ptr<TViewMemoryItem>> FList;
};

SUITE_ENUM(TCenterMode, cmMiddleExtents, cmPoint)

class TCADCamera : public TGLCamera {
 public:
  using TGetCenterPointEvent = std::function<core::TPoint3D()>;

  explicit TCADCamera(TGLBaseSceneObject* AOwner = nullptr) : TGLCamera(AOwner) {}
  std::string ClassName() const override { return "TCADCamera"; }
  /// The camera's frame and projection, then distance, centre mode and centre event of a
  /// TCADCamera (the view memory stays).
  void Assign(const TGLPersistent& Source) override;
  void HalfExtent(double w, double h, double& halfW, double& halfH) const override;

  TViewMemory& Viewmemory() { return FViewMemory; }
  float CameraZDistance = 1000.0f;
  TCenterMode Centermode = TCenterMode::cmMiddleExtents;
  TGetCenterPointEvent OnGetCenterPoint;

  void AddViewMemoryItem(const TGLBaseSceneObject& Root) { FViewMemory.Add(*this, Root); }
  /// Depth 2000, focal length 1, orthogonal, at (0, 0, 1000) looking down -z with y up.
  void Initialize();
  void ReSetCameraWithLimits(const TCAD_ViewDimensions& Limits, bool aDepthOfViewOnly);
  void CenterCameraWithLimits(const TCAD_ViewDimensions& Limits);
  void CenterCameraWithCubePoints(const core::TCubePoints& CP);

 private:
  void CenterOn(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax);
  TViewMemory FViewMemory;
};

}  // namespace cad::document
