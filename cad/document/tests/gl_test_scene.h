#pragma once
// A tiny drawing for the GL tests: shapes drawn by the kit's scene objects under the view's
// root object, in two passes (opaque, then blended), seen by an orthogonal camera at one
// pixel per unit.
//
// The camera stands at (0, 0, 100) looking down -z; the root object is moved by (5, 5, 0).
// A 200 x 200 picture therefore shows x and y from -100 to 100 around the root's origin
// minus 5: the world point (x, y, 0) lands on window pixel (100 + x + 5, 100 + y + 5).

#include "cad/document/gl_scene.h"
#include "cad/entities/glqrt_objects.h"

#include <memory>
#include <vector>

namespace cad::document::testing {

using entities::TParentDrawStates;

class TTestShape : public entities::TGLQRTSceneObject {
 public:
  TTestShape(GLenum aMode, std::vector<core::TPoint3D> aPoints, TVector4f aColor, bool aBlended = false)
      : FMode(aMode), FPoints(std::move(aPoints)), FColor(aColor), FBlended(aBlended) {}

  int Builds = 0;
  GLfloat Width = 1.0f;
  /// Drawn as an emissive material as well as the current colour.
  entities::TGLQRTFaceProperties* Face = nullptr;

  bool IsBlended() const { return FBlended; }
  void BuildList(TRenderContextInfo& rci, TParentDrawStates states) override {
    ++Builds;
    TGLApi& gl = rci.gl();
    if (FBlended) {
      rci.GLStates->Enable(TGLState::stBlend);
      rci.GLStates->SetBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      rci.GLStates->Disable(TGLState::stBlend);
    }
    if (Face) Face->Apply(rci, GL_FRONT_AND_BACK);
    rci.GLStates->SetLineWidth(Width);
    gl.Color4fv(FColor.data());
    gl.Begin(FMode);
    for (const auto& p : FPoints) gl.Vertex3d(p);
    gl.End();
    if (FBlended) rci.GLStates->Disable(TGLState::stBlend);
  }

 private:
  GLenum FMode;
  std::vector<core::TPoint3D> FPoints;
  TVector4f FColor;
  bool FBlended;
};

struct TTestDrawing {
  TGLScene Scene;
  TGLCamera Camera;
  entities::TGLQRTBaseRootClass* Root = nullptr;
  std::vector<std::unique_ptr<TTestShape>> Shapes;

  TTestDrawing() {
    Camera.CameraStyle = TGLCameraStyle::csOrthogonal;
    Camera.FocalLength = 1.0;
    Camera.SceneScale = 1.0;
    Camera.NearPlaneBias = 1.0;
    Camera.DepthOfView = 200.0;
    Camera.SetPosition({0.0, 0.0, 100.0});
    Root = Scene.Objects().AddNewChild<entities::TGLQRTBaseRootClass>();
    Root->SetPosition({5.0, 5.0, 0.0});
    Root->SetOnRender([this](TRenderContextInfo& rci, bool, bool) { Draw(rci); });
  }

  TTestShape* Add(std::unique_ptr<TTestShape> aShape) {
    Shapes.push_back(std::move(aShape));
    return Shapes.back().get();
  }

  // The two passes of the drawing: what is opaque first, so blended shapes see it.
  void Draw(TRenderContextInfo& rci) {
    for (core::TRenderMode pass : {core::TRenderMode::rmSolidOnly, core::TRenderMode::rmTransparentOnly})
      for (const auto& shape : Shapes)
        if (shape->IsBlended() == (pass == core::TRenderMode::rmTransparentOnly)) shape->Render(rci, {false, pass});
  }

  /// The blended quad first in the list, then a red line strip and an opaque blue quad.
  void AddStandardShapes() {
    Add(std::make_unique<TTestShape>(GL_QUADS,
                                     std::vector<core::TPoint3D>{{30, -70, 1}, {80, -70, 1}, {80, -30, 1}, {30, -30, 1}},
                                     TVector4f{0.0f, 1.0f, 0.0f, 0.5f}, true));
    Add(std::make_unique<TTestShape>(GL_LINE_STRIP,
                                     std::vector<core::TPoint3D>{{-80, -60, 0}, {-20, -60, 0}, {-20, -20, 0}},
                                     TVector4f{1.0f, 0.0f, 0.0f, 1.0f}));
    Add(std::make_unique<TTestShape>(GL_QUADS,
                                     std::vector<core::TPoint3D>{{10, 10, 0}, {60, 10, 0}, {60, 50, 0}, {10, 50, 0}},
                                     TVector4f{0.0f, 0.0f, 1.0f, 1.0f}));
  }
};

}  // namespace cad::document::testing
