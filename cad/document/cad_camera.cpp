/*
 * Places the view's camera over a drawing box and keeps a bounded stack of earlier views. The
 * centring calls all end in CenterOn, which sets position and depth of view together: the eye sits
 * CameraZDistance above the top of the box and the depth reaches 100 units below its bottom. That
 * holds for a camera looking down -z, the orientation Initialize sets. Views are stored as
 * single-precision snapshots, and taking one back out does not apply it to the camera.
 */
#include "cad/document/cad_camera.h"

#include <algorithm>

namespace cad::document {

namespace {

// w is 1 for a position and 0 for a direction, so a homogeneous translation moves the first and
// leaves the second alone.
std::array<float, 4> Vector4(const core::TPoint3D& p, float w) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), w};
}

}  // namespace

void TViewMemory::Add(const TGLCamera& Cam, const TGLBaseSceneObject& RootObject) {
  auto item = std::make_unique<TViewMemoryItem>();
  item->Position = Vector4(Cam.Position(), 1.0f);
  item->Up = Vector4(Cam.Up(), 0.0f);
  item->Direction = Vector4(Cam.Direction(), 0.0f);
  item->Focallength = static_cast<float>(Cam.FocalLength);
  item->DepthOfView = static_cast<float>(Cam.DepthOfView);
  item->Scenescale = static_cast<float>(Cam.SceneScale);
  item->CameraStyle = Cam.CameraStyle;
  item->RootGLaobjectUp = Vector4(RootObject.Up(), 0.0f);
  item->RootGLaobjectDir = Vector4(RootObject.Direction(), 0.0f);
  FList.push_back(std::move(item));
  // The new view is appended before the check, so the 101st pushes out the oldest and the count is
  // never above 100 on return.
  if (Count() > kMaxItems) FList.erase(FList.begin());
}

// Ownership passes to the caller.
std::unique_ptr<TViewMemoryItem> TViewMemory::Pop() {
  if (FList.empty()) return nullptr;
  std::unique_ptr<TViewMemoryItem> item = std::move(FList.back());
  FList.pop_back();
  return item;
}

void TCADCamera::Assign(const TGLPersistent& Source) {
  TGLCamera::Assign(Source);
  // A source that is a plain TGLCamera fills only the base part; the three members below then keep
  // their values.
  if (const auto* camera = dynamic_cast<const TCADCamera*>(&Source)) {
    CameraZDistance = camera->CameraZDistance;
    Centermode = camera->Centermode;
    OnGetCenterPoint = camera->OnGetCenterPoint;
  }
}

void TCADCamera::HalfExtent(double w, double h, double& halfW, double& halfH) const {
  double unitsPerLongSide = FocalLength * SceneScale;
  // With focal length 1 and scale 2 the longer side shows 50 units, so an 800 x 600 window gets
  // half extents of 25 and 18.75. A product of zero or less falls back to 100 units instead of
  // dividing by it.
  unitsPerLongSide = unitsPerLongSide > 0.0 ? 100.0 / unitsPerLongSide : 100.0;
  const double longSide = std::max(w, h);
  halfW = 0.5 * unitsPerLongSide * w / longSide;
  halfH = 0.5 * unitsPerLongSide * h / longSide;
}

void TCADCamera::Initialize() {
  DepthOfView = 2000.0;
  FocalLength = 1.0;
  CameraStyle = TGLCameraStyle::csOrthogonal;
  SetPosition({0.0, 0.0, 1000.0});
  SetOrientation({0.0, 0.0, -1.0}, {0.0, 1.0, 0.0});
}

void TCADCamera::ReSetCameraWithLimits(const TCAD_ViewDimensions& Limits, bool aDepthOfViewOnly) {
  const double zmax = Limits.Z().Max();
  const double d = (zmax - Limits.Z().Min()) + 100.0;
  if (aDepthOfViewOnly) {
    // Keeps the eye where it is and moves only the far end. For z from 0 to 50 and an eye at 1050,
    // d is 150 and the depth 1150, which ends at -100.
    DepthOfView = Position().z - zmax + d;
    return;
  }
  DepthOfView = d + CameraZDistance;
  // x and y are carried over, so a panned view stays panned.
  core::TPoint3D p = Position();
  p.z = zmax + CameraZDistance;
  SetPosition(p);
}

void TCADCamera::CenterOn(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax) {
  core::TPoint3D centre{(xmin + xmax) / 2.0, (ymin + ymax) / 2.0, (zmin + zmax) / 2.0};
  DepthOfView = (zmax - zmin) + 100.0 + CameraZDistance;
  // The given point replaces only x and y; height and depth still come from the box. With no event
  // set, the middle of the box is used.
  if (Centermode == TCenterMode::cmPoint && OnGetCenterPoint) {
    const core::TPoint3D given = OnGetCenterPoint();
    centre.x = given.x;
    centre.y = given.y;
  }
  SetPosition({centre.x, centre.y, zmax + CameraZDistance});
}

void TCADCamera::CenterCameraWithLimits(const TCAD_ViewDimensions& Limits) {
  CenterOn(Limits.X().Min(), Limits.X().Max(), Limits.Y().Min(), Limits.Y().Max(), Limits.Z().Min(),
           Limits.Z().Max());
}

void TCADCamera::CenterCameraWithCubePoints(const core::TCubePoints& CP) {
  CenterOn(CP.MinX(), CP.MaxX(), CP.MinY(), CP.MaxY(), CP.MinZ(), CP.MaxZ());
}

}  // namespace cad::document
