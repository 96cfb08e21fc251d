#pragma once
// The scene graph under the kit's drawing: persistent and updatable objects, colours, scene
// objects with their local frame, light sources, the camera, the scene and the buffer that
// renders it. All the maths (object matrices, camera projection and model-view, screen
// projection) is done here in C++; the same matrices are loaded into GL.

#include "cad/document/gl_context.h"
#include "cad/document/gl_matrix.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point3d.h"
#include "persistence/color.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cad::document {

using persistence::TColor;

/// The base of everything that can be assigned from another object of a related class.
class TGLPersistent {
 public:
  virtual ~TGLPersistent() = default;
  virtual std::string ClassName() const { return "TPersistent"; }
  /// Copies what Source holds; a source of an unrelated class raises core::EConvertError
  /// "Cannot assign a <source class> to a <this class>.".
  virtual void Assign(const TGLPersistent& Source);

 protected:
  [[noreturn]] void AssignError(const TGLPersistent& Source) const;
};

/// An object with an owner, an update bracket and a change event.
class TGLUpdateAbleObject : public TGLPersistent {
 public:
  using TNotifyEvent = std::function<void(TGLPersistent* Sender)>;

  explicit TGLUpdateAbleObject(TGLPersistent* AOwner) : FOwner(AOwner) {}
  std::string ClassName() const override { return "TGLUpdateAbleObject"; }

  TGLPersistent* Owner() const { return FOwner; }
  int Updating() const { return FUpdating; }
  void BeginUpdate() { ++FUpdating; }
  /// Closing the outermost bracket notifies once.
  void EndUpdate();
  /// Outside an update bracket: tells an updatable owner (NotifyChange with this object as
  /// sender), then fires OnNotifyChange.
  virtual void NotifyChange(TGLPersistent* Sender);

  const TNotifyEvent& OnNotifyChange() const { return FOnNotifyChange; }
  void SetOnNotifyChange(TNotifyEvent aEvent) { FOnNotifyChange = std::move(aEvent); }

 private:
  TGLPersistent* FOwner;
  int FUpdating = 0;
  TNotifyEvent FOnNotifyChange;
};

/// A Windows colour (0x00BBGGRR, system colours resolved) as RGBA with the given alpha.
TVector4f ConvertWinColor(TColor aColor, GLfloat aAlpha = 1.0f);
/// An RGBA vector as a Windows colour: each component clamped to 0..1 and rounded to 0..255.
TColor ConvertColorVector(const TVector4f& aColor);

inline constexpr TColor clBlack = persistence::RGBColor(0, 0, 0);
inline constexpr TColor clWhite = persistence::RGBColor(255, 255, 255);
inline constexpr TColor clRed = persistence::RGBColor(255, 0, 0);
/// The "no colour" value of the platform.
inline constexpr TColor clNone = TColor(0x1FFFFFFF);

/// The scene graph's own colour (light colours, buffer colours).
class TGLColor : public TGLUpdateAbleObject {
 public:
  explicit TGLColor(TGLPersistent* AOwner, const TVector4f& aColor = {0.0f, 0.0f, 0.0f, 1.0f})
      : TGLUpdateAbleObject(AOwner), FColor(aColor) {}
  std::string ClassName() const override { return "TGLColor"; }
  void Assign(const TGLPersistent& Source) override;

  const TVector4f& Color() const { return FColor; }
  /// Notifies when the value differs.
  void SetColor(const TVector4f& aColor);
  TColor AsWinColor() const { return ConvertColorVector(FColor); }
  void SetAsWinColor(TColor aColor) { SetColor(ConvertWinColor(aColor)); }

 private:
  TVector4f FColor;
};

SUITE_ENUM(TGLObjectStyle, osDirectDraw, osIgnoreDepthBuffer, osNoVisibilityCulling, osBuiltStage)
using TGLObjectStyles = core::EnumSet<TGLObjectStyle>;
SUITE_ENUM(TObjectChange, ocTransformation, ocAbsoluteMatrix, ocInvAbsoluteMatrix, ocStructure)
using TObjectChanges = core::EnumSet<TObjectChange>;
inline const TObjectChanges kAllObjectChanges{TObjectChange::ocTransformation, TObjectChange::ocAbsoluteMatrix,
                                              TObjectChange::ocInvAbsoluteMatrix, TObjectChange::ocStructure};

/// A node of the scene: its local frame (position, direction = local z, up = local y, scale),
/// its children (owned), its display list. The local matrix has the rows right*scale.x,
/// up*scale.y, direction*scale.z and position, right = up x direction.
class TGLBaseSceneObject : public TGLPersistent {
 public:
  explicit TGLBaseSceneObject(TGLBaseSceneObject* AOwner = nullptr);
  ~TGLBaseSceneObject() override;
  std::string ClassName() const override { return "TGLBaseSceneObject"; }
  /// From another scene object: its frame, visibility and style (not its children).
  void Assign(const TGLPersistent& Source) override;

  TGLBaseSceneObject* Owner() const { return FOwner; }
  TGLBaseSceneObject* Parent() const { return FParent; }
  int Count() const { return static_cast<int>(FChildren.size()); }
  TGLBaseSceneObject* Children(int aIndex) const;
  /// Takes ownership and appends; answers the child.
  TGLBaseSceneObject* AddChild(std::unique_ptr<TGLBaseSceneObject> aChild);
  template <class T, class... Args>
  T* AddNewChild(Args&&... args) {
    return static_cast<T*>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// Takes the child out and hands it back (null when it is not a child).
  std::unique_ptr<TGLBaseSceneObject> Remove(TGLBaseSceneObject* aChild);
  void DeleteChildren() { FChildren.clear(); }

  const std::string& Name() const { return FName; }
  void SetName(std::string aName) { FName = std::move(aName); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aVisible) { FVisible = aVisible; }
  TGLObjectStyles ObjectStyle() const { return FObjectStyle; }
  void SetObjectStyle(TGLObjectStyles aStyle) { FObjectStyle = aStyle; }
  TObjectChanges Changes() const { return FChanges; }

  const core::TPoint3D& Position() const { return FPosition; }
  void SetPosition(const core::TPoint3D& aPosition);
  const core::TPoint3D& Direction() const { return FDirection; }
  const core::TPoint3D& Up() const { return FUp; }
  /// Sets both axes: the direction normalised, the up made perpendicular to it. A zero
  /// direction, or an up parallel to it, is refused (the frame stays).
  void SetOrientation(const core::TPoint3D& aDirection, const core::TPoint3D& aUp);
  const core::TPoint3D& Scale() const { return FScale; }
  void SetScale(const core::TPoint3D& aScale);
  /// The local matrix from the frame.
  core::Matrix Matrix() const;
  /// Sets the frame from a matrix: position from row 3, scale from the lengths of rows 0..2,
  /// direction and up from rows 2 and 1.
  void SetMatrix(const core::Matrix& aMatrix);
  /// Local times the parents' matrices: object to scene coordinates.
  core::Matrix AbsoluteMatrix() const;
  /// Direction (0, 0, 1), up (0, 1, 0); position and scale stay.
  void ResetRotations();
  /// Turns the frame by angle degrees, clockwise about its own right (pitch), up (turn) or
  /// direction (roll) axis as seen from the axis' tip: a positive pitch lifts the direction
  /// towards up, a positive roll tips up towards right.
  void Pitch(double angle);
  void Turn(double angle);
  void Roll(double angle);
  /// Turns the frame by angle degrees, clockwise (as Pitch) about an axis of the parent's frame
  /// (the position stays).
  void RotateAbsolute(const core::TPoint3D& aAxis, double angle);

  /// Emits the object's own geometry; empty here.
  virtual void BuildList(TRenderContextInfo& rci) {}
  /// renderSelf: the own geometry (BuildList with osDirectDraw, else the display list);
  /// renderChildren: each visible child's Render.
  virtual void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  /// Pushes the matrix, multiplies the local matrix, DoRender(rci, true, true), pops.
  virtual void Render(TRenderContextInfo& rci);
  /// The display list must be rebuilt.
  virtual void StructureChanged() { FChanges.Include(TObjectChange::ocStructure); }
  virtual void TransformationChanged() { FChanges.Include(TObjectChange::ocTransformation); }
  /// The display list's name for rci's door, compiled first when needed.
  GLuint GetHandle(TRenderContextInfo& rci);

 protected:
  TGLListHandle& ListHandle() { return FListHandle; }

 private:
  TGLBaseSceneObject* FOwner;
  TGLBaseSceneObject* FParent = nullptr;
  std::vector<std::unique_ptr<TGLBaseSceneObject>> FChildren;
  std::string FName;
  bool FVisible = true;
  TGLObjectStyles FObjectStyle;
  TObjectChanges FChanges = kAllObjectChanges;
  TGLListHandle FListHandle;
  core::TPoint3D FPosition{0.0, 0.0, 0.0};
  core::TPoint3D FDirection{0.0, 0.0, 1.0};
  core::TPoint3D FUp{0.0, 1.0, 0.0};
  core::TPoint3D FScale{1.0, 1.0, 1.0};
};

/// The scene graph's drawable object.
class TGLSceneObject : public TGLBaseSceneObject {
 public:
  using TGLBaseSceneObject::TGLBaseSceneObject;
  std::string ClassName() const override { return "TGLSceneObject"; }
};

SUITE_ENUM(TLightStyle, lsSpot, lsOmni, lsParallel)

/// A light; the buffer switches on the shining lights of the scene (at most eight) before
/// it draws, at their scene positions.
class TGLLightSource : public TGLBaseSceneObject {
 public:
  explicit TGLLightSource(TGLBaseSceneObject* AOwner = nullptr);
  std::string ClassName() const override { return "TGLLightSource"; }
  /// A light source copies the frame and every light property; other scene objects as the base.
  void Assign(const TGLPersistent& Source) override;
  /// Lights draw nothing.
  void Render(TRenderContextInfo&) override {}

  TGLColor& Ambient() { return FAmbient; }
  TGLColor& Diffuse() { return FDiffuse; }
  TGLColor& Specular() { return FSpecular; }
  const TGLColor& Ambient() const { return FAmbient; }
  const TGLColor& Diffuse() const { return FDiffuse; }
  const TGLColor& Specular() const { return FSpecular; }

  float ConstAttenuation = 1.0f;
  float LinearAttenuation = 0.0f;
  float QuadraticAttenuation = 0.0f;
  TLightStyle LightStyle = TLightStyle::lsSpot;
  bool Shining = true;
  /// 180: no cone.
  float SpotCutOff = 180.0f;
  core::TPoint3D SpotDirection{0.0, 0.0, -1.0};
  float SpotExponent = 0.0f;

  /// Sets light number aIndex (0..7) of rci's door from this light placed at aAbsolute.
  void SetupLight(TRenderContextInfo& rci, int aIndex, const core::Matrix& aAbsolute) const;

 private:
  TGLColor FAmbient, FDiffuse, FSpecular;
};

SUITE_ENUM(TGLCameraStyle, csPerspective, csOrthogonal)

/// The camera: a frame (position, direction it looks along, up) and the projection.
///
/// Orthogonal: the view shows Width / (FocalLength * SceneScale) by Height / (...) world
/// units around the view axis, so FocalLength * SceneScale is pixels per unit.
/// Perspective: the same extent at distance 1 from the eye, scaled with the distance.
/// Both clip at NearPlaneBias and DepthOfView in front of the eye.
class TGLCamera : public TGLBaseSceneObject {
 public:
  explicit TGLCamera(TGLBaseSceneObject* AOwner = nullptr);
  std::string ClassName() const override { return "TGLCamera"; }
  void Assign(const TGLPersistent& Source) override;
  void Render(TRenderContextInfo&) override {}

  TGLCameraStyle CameraStyle = TGLCameraStyle::csPerspective;
  double FocalLength = 50.0;
  double SceneScale = 1.0;
  double NearPlaneBias = 1.0;
  double DepthOfView = 100.0;
  /// Whether the camera's axes are to be shown (kept for the interaction, not drawn).
  bool ShowAxes = false;

  /// The camera looks along Direction(); SetOrientation sets it with the up vector.
  core::Matrix ProjectionMatrix(int aWidth, int aHeight) const;
  /// Half the extent the window of w x h pixels shows, at distance 1 for a perspective.
  virtual void HalfExtent(double w, double h, double& halfW, double& halfH) const;
  /// World to eye coordinates (the eye at the origin looking down -z).
  core::Matrix ViewMatrix() const;
};

/// The scene: the tree of top objects under one unnamed root.
class TGLScene {
 public:
  TGLBaseSceneObject& Objects() { return FObjects; }
  const TGLBaseSceneObject& Objects() const { return FObjects; }

 private:
  TGLBaseSceneObject FObjects;
};

/// Renders a scene through a camera into whatever the door draws on, and keeps the
/// matrices of the last frame for the screen projections.
class TGLSceneBuffer {
 public:
  TColor BackgroundColor = clWhite;
  /// The light model's ambient colour.
  TVector4f AmbientColor{0.2f, 0.2f, 0.2f, 1.0f};
  bool Lighting = true;
  bool DepthTest = true;
  /// Back faces are not drawn: the filled entities draw each face twice, once for each side,
  /// and without culling the two passes fight over the same depth.
  bool FaceCulling = true;

  /// Viewport, clear, projection and camera into GL, the shining lights, then each top object.
  void Render(TRenderContextInfo& rci, TGLScene& aScene, const TGLCamera& aCamera, int aWidth, int aHeight);

  /// The viewport and matrices of a frame of aCamera at aWidth x aHeight, as Render sets them:
  /// the fits measure through them before anything is drawn.
  void SetFrame(const TGLCamera& aCamera, int aWidth, int aHeight);
  /// Zero matrices until the first frame.
  const core::Matrix& ProjectionMatrix() const { return FProjection; }
  const core::Matrix& ModelViewMatrix() const { return FModelView; }
  const TGLViewport& Viewport() const { return FViewport; }
  int Width() const { return FViewport[2]; }
  int Height() const { return FViewport[3]; }
  /// World to window (pixels from the lower left, depth 0..1) with the last frame's matrices.
  core::TPoint3D WorldToScreen(const core::TPoint3D& aWorld) const;
  /// Window point with its depth (0..1) back to the world; NaN before the first frame.
  core::TPoint3D ScreenToWorld(const core::TPoint3D& aWindow) const;

 private:
  core::Matrix FProjection{};
  core::Matrix FModelView{};
  TGLViewport FViewport{0, 0, 0, 0};
};

}  // namespace cad::document
