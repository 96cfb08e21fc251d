/*
 * Keeps a tree of objects with local frames and draws it through a camera with fixed-function GL.
 * Each node stores position, direction, up and scale, from which Matrix() derives a row-vector
 * matrix; AbsoluteMatrix() multiplies these up the parents, while Render nests them on the GL
 * matrix stack. Frame setters mark a transformation change, but only a structure change makes
 * GetHandle ask for a new display list. TGLSceneBuffer::Render stores and loads the projection and
 * view, places up to eight lights, then draws the root's children. WorldToScreen and ScreenToWorld
 * reuse the stored matrices, so SetFrame or Render has to come first.
 */
#include "cad/document/gl_scene.h"

#include "core/base/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cad::document {

// Refuses whatever it is given; a class that can copy overrides this and falls back on AssignError
// for types it does not know.
void TGLPersistent::Assign(const TGLPersistent& Source) { AssignError(Source); }

void TGLPersistent::AssignError(const TGLPersistent& Source) const {
  throw core::EConvertError("Cannot assign a " + Source.ClassName() + " to a " + ClassName() + ".");
}

// Brackets nest: after two BeginUpdate calls the first EndUpdate takes the count from 2 to 1
// silently and the second, reaching 0, notifies. It does so whether or not anything changed in
// between; a call with no open bracket does nothing.
void TGLUpdateAbleObject::EndUpdate() {
  if (FUpdating > 0 && --FUpdating == 0) NotifyChange(this);
}

void TGLUpdateAbleObject::NotifyChange(TGLPersistent* Sender) {
  // A change inside a bracket is dropped, not queued; the single notice from EndUpdate stands in
  // for it.
  if (FUpdating != 0) return;
  // An owner that is null or not updatable, such as the light source owning its three colours, is
  // skipped. An owner inside its own bracket holds back only its own notice; the event below still
  // fires.
  if (auto* owner = dynamic_cast<TGLUpdateAbleObject*>(FOwner)) owner->NotifyChange(this);
  if (FOnNotifyChange) FOnNotifyChange(this);
}

// Red sits in the lowest byte, so 0x000000FF becomes (1, 0, 0, aAlpha).
TVector4f ConvertWinColor(TColor aColor, GLfloat aAlpha) {
  const std::int32_t rgb = persistence::ColorToRGB(aColor);
  return {(rgb & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, ((rgb >> 16) & 0xFF) / 255.0f, aAlpha};
}

TColor ConvertColorVector(const TVector4f& aColor) {
  // Clamping comes before scaling so that no component can spill over a byte: 1.5 gives 255, and
  // 0.5 gives 127.5, which rounds to 128. Alpha has no place in the result and is lost.
  auto byte = [](GLfloat c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
  return persistence::RGBColor(byte(aColor[0]), byte(aColor[1]), byte(aColor[2]));
}

void TGLColor::Assign(const TGLPersistent& Source) {
  if (const auto* color = dynamic_cast<const TGLColor*>(&Source)) SetColor(color->FColor);
  else AssignError(Source);
}

void TGLColor::SetColor(const TVector4f& aColor) {
  // Setting an equal colour stays silent, so listeners hear only of real changes.
  if (FColor == aColor) return;
  FColor = aColor;
  NotifyChange(this);
}

// --- scene objects ---

TGLBaseSceneObject::TGLBaseSceneObject(TGLBaseSceneObject* AOwner) : FOwner(AOwner) {}

TGLBaseSceneObject::~TGLBaseSceneObject() = default;

void TGLBaseSceneObject::Assign(const TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLBaseSceneObject*>(&Source);
  // AssignError throws and never returns, so source is not null below and a refused assignment
  // leaves this object untouched.
  if (!source) AssignError(Source);
  FPosition = source->FPosition;
  FDirection = source->FDirection;
  FUp = source->FUp;
  FScale = source->FScale;
  FVisible = source->FVisible;
  FObjectStyle = source->FObjectStyle;
  TransformationChanged();
  StructureChanged();
}

TGLBaseSceneObject* TGLBaseSceneObject::Children(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  return FChildren[static_cast<std::size_t>(aIndex)].get();
}

// The parent link is set here and cleared in Remove; AbsoluteMatrix relies on it. The returned
// pointer stays valid when the vector grows, since only the owning pointers move, and lasts until
// the child is removed and released or the children are deleted.
TGLBaseSceneObject* TGLBaseSceneObject::AddChild(std::unique_ptr<TGLBaseSceneObject> aChild) {
  if (!aChild) return nullptr;
  aChild->FParent = this;
  FChildren.push_back(std::move(aChild));
  return FChildren.back().get();
}

std::unique_ptr<TGLBaseSceneObject> TGLBaseSceneObject::Remove(TGLBaseSceneObject* aChild) {
  auto found = std::find_if(FChildren.begin(), FChildren.end(), [aChild](const auto& c) { return c.get() == aChild; });
  if (found == FChildren.end()) return nullptr;
  // Ownership moves out before the erase; erasing first would destroy the child that is to be
  // handed back.
  std::unique_ptr<TGLBaseSceneObject> child = std::move(*found);
  FChildren.erase(found);
  child->FParent = nullptr;
  return child;
}

void TGLBaseSceneObject::SetPosition(const core::TPoint3D& aPosition) {
  FPosition = aPosition;
  TransformationChanged();
}

// Both refusals come before the first write, so the axes change together or not at all. Example:
// direction (0, 0, 2) and up (0, 1, 1) give d = (0, 0, 1), a dot product of 1, and so up (0, 1,
// 0).
void TGLBaseSceneObject::SetOrientation(const core::TPoint3D& aDirection, const core::TPoint3D& aUp) {
  const core::TPoint3D d = aDirection.Normalize();
  if (d.VectorLength() == 0.0) return;
  // Gram-Schmidt: keep the direction, take of the up only what is perpendicular to it.
  const core::TPoint3D u = aUp.Subtract(d.Scale(aUp.Dot(d))).Normalize();
  if (u.VectorLength() < 1e-12) return;
  FDirection = d;
  FUp = u;
  TransformationChanged();
}

void TGLBaseSceneObject::SetScale(const core::TPoint3D& aScale) {
  FScale = aScale;
  TransformationChanged();
}

core::Matrix TGLBaseSceneObject::Matrix() const {
  // The right axis is never stored; it follows from the other two, (0, 1, 0) x (0, 0, 1) = (1, 0,
  // 0) for the default frame. This holds only while up and direction stay perpendicular unit
  // vectors.
  const core::TPoint3D right = FUp.Cross(FDirection);
  core::Matrix m = core::IdentityMatrix;
  const core::TPoint3D rows[3] = {right.Scale(FScale.x), FUp.Scale(FScale.y), FDirection.Scale(FScale.z)};
  for (int i = 0; i < 3; ++i) {
    m.val[i][0] = rows[i].x;
    m.val[i][1] = rows[i].y;
    m.val[i][2] = rows[i].z;
  }
  m.val[3][0] = FPosition.x;
  m.val[3][1] = FPosition.y;
  m.val[3][2] = FPosition.z;
  return m;
}

void TGLBaseSceneObject::SetMatrix(const core::Matrix& aMatrix) {
  auto row = [&aMatrix](int i) { return core::TPoint3D(aMatrix.val[i][0], aMatrix.val[i][1], aMatrix.val[i][2]); };
  const core::TPoint3D right = row(0), up = row(1), direction = row(2);
  const core::TPoint3D scale(right.VectorLength(), up.VectorLength(), direction.VectorLength());
  // A row of zero length has no direction to normalise, so the whole matrix is refused before any
  // field changes. Row 0 otherwise gives only its length, as Matrix() rebuilds the right axis.
  if (scale.x == 0.0 || scale.y == 0.0 || scale.z == 0.0) return;
  FScale = scale;
  FUp = up.Normalize();
  FDirection = direction.Normalize();
  FPosition = row(3);
  TransformationChanged();
}

core::Matrix TGLBaseSceneObject::AbsoluteMatrix() const {
  core::Matrix m = Matrix();
  // Points are row vectors, so the nearest parent is multiplied on first and the root last. A
  // child at (1, 0, 0) under a parent scaled by 2 and placed at (5, 0, 0) lands at (7, 0, 0).
  for (const TGLBaseSceneObject* p = FParent; p; p = p->FParent) m = core::MatrixMultiply(m, p->Matrix());
  return m;
}

void TGLBaseSceneObject::ResetRotations() {
  FDirection = {0.0, 0.0, 1.0};
  FUp = {0.0, 1.0, 0.0};
  TransformationChanged();
}

// The frame turns clockwise about the axis seen from its tip: a positive pitch lifts the
// direction towards the up axis. With the camera on +Z looking down, the standard views come out
// as named: the front view (pitch 90) shows the drawing's z upwards, the right view (pitch 90,
// roll 90) its y to the right.
void TGLBaseSceneObject::Pitch(double angle) {
  // The axis is taken once, before FUp changes, so that both vectors turn about the same line.
  // From the default frame a pitch of 90 takes the direction to (0, 1, 0) and up to (0, 0, -1).
  const core::TPoint3D right = FUp.Cross(FDirection);
  FUp = FUp.Rotate({}, right, -angle).Normalize();
  FDirection = FDirection.Rotate({}, right, -angle).Normalize();
  TransformationChanged();
}

void TGLBaseSceneObject::RotateAbsolute(const core::TPoint3D& aAxis, double angle) {
  if (aAxis.VectorLength() == 0.0) return;
  const core::TPoint3D axis = aAxis.Normalize();
  FUp = FUp.Rotate({}, axis, -angle).Normalize();
  FDirection = FDirection.Rotate({}, axis, -angle).Normalize();
  TransformationChanged();
}

// Up is the axis itself and needs no update; Roll likewise leaves the direction alone.
void TGLBaseSceneObject::Turn(double angle) {
  FDirection = FDirection.Rotate({}, FUp, -angle).Normalize();
  TransformationChanged();
}

void TGLBaseSceneObject::Roll(double angle) {
  FUp = FUp.Rotate({}, FDirection, -angle).Normalize();
  TransformationChanged();
}

// Moving, turning or scaling does not mark the structure, because the matrix is applied outside
// the list in Render.
GLuint TGLBaseSceneObject::GetHandle(TRenderContextInfo& rci) {
  bool compile = FChanges.Contains(TObjectChange::ocStructure);
  const GLuint name = CompileListHandle(FListHandle, compile, rci, [this, &rci] { BuildList(rci); });
  // The request is dropped only if compile reads false after the call; otherwise the mark stays
  // and the next call asks again.
  if (!compile) FChanges.Exclude(TObjectChange::ocStructure);
  return name;
}

void TGLBaseSceneObject::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (renderSelf) {
    if (FObjectStyle.Contains(TGLObjectStyle::osDirectDraw)) BuildList(rci);
    else rci.gl().CallList(GetHandle(rci));
  }
  if (renderChildren)
    for (const auto& child : FChildren)
      if (child->Visible()) child->Render(rci);
}

// An invisible object hides its whole subtree, since the children are drawn from DoRender inside
// this push and pop. The children's matrices thus multiply onto this one, and the pop restores the
// parent's for the next sibling.
void TGLBaseSceneObject::Render(TRenderContextInfo& rci) {
  if (!FVisible) return;
  TGLApi& gl = rci.gl();
  gl.PushMatrix();
  double m[16];
  MatrixToGL(Matrix(), m);
  gl.MultMatrixd(m);
  DoRender(rci, true, true);
  gl.PopMatrix();
}

// --- lights ---

TGLLightSource::TGLLightSource(TGLBaseSceneObject* AOwner)
    : TGLBaseSceneObject(AOwner),
      FAmbient(this, {0.0f, 0.0f, 0.0f, 1.0f}),
      FDiffuse(this, {1.0f, 1.0f, 1.0f, 1.0f}),
      FSpecular(this, {0.0f, 0.0f, 0.0f, 1.0f}) {}

void TGLLightSource::Assign(const TGLPersistent& Source) {
  TGLBaseSceneObject::Assign(Source);
  const auto* light = dynamic_cast<const TGLLightSource*>(&Source);
  // Any scene object is accepted as a source; one that is not a light has already given its frame,
  // visibility and style.
  if (!light) return;
  FAmbient.SetColor(light->FAmbient.Color());
  FDiffuse.SetColor(light->FDiffuse.Color());
  FSpecular.SetColor(light->FSpecular.Color());
  ConstAttenuation = light->ConstAttenuation;
  LinearAttenuation = light->LinearAttenuation;
  QuadraticAttenuation = light->QuadraticAttenuation;
  LightStyle = light->LightStyle;
  Shining = light->Shining;
  SpotCutOff = light->SpotCutOff;
  SpotDirection = light->SpotDirection;
  SpotExponent = light->SpotExponent;
}

// GL transforms the position and spot direction by the model-view matrix current at the call. The
// view alone must therefore be loaded, before any object pushes its own matrix.
void TGLLightSource::SetupLight(TRenderContextInfo& rci, int aIndex, const core::Matrix& aAbsolute) const {
  TGLApi& gl = rci.gl();
  const GLenum light = GL_LIGHT0 + static_cast<GLenum>(aIndex);
  const core::TPoint3D at = core::PointTransform({}, aAbsolute);
  // A parallel light shines from its position towards the origin of its frame's parent.
  const TVector4f position = LightStyle == TLightStyle::lsParallel
                                 ? TVector4f{GLfloat(at.x), GLfloat(at.y), GLfloat(at.z), 0.0f}
                                 : TVector4f{GLfloat(at.x), GLfloat(at.y), GLfloat(at.z), 1.0f};
  gl.Lightfv(light, GL_POSITION, position.data());
  gl.Lightfv(light, GL_AMBIENT, FAmbient.Color().data());
  gl.Lightfv(light, GL_DIFFUSE, FDiffuse.Color().data());
  gl.Lightfv(light, GL_SPECULAR, FSpecular.Color().data());
  const bool spot = LightStyle == TLightStyle::lsSpot;
  // A cutoff of 180 is set explicitly for the other styles, or a cone left in this slot by an
  // earlier spot light would remain.
  gl.Lightf(light, GL_SPOT_CUTOFF, spot ? SpotCutOff : 180.0f);
  if (spot) {
    // Transforming the direction as a point and subtracting the light's place cancels the
    // translation and leaves the rotation and scale.
    const core::TPoint3D d = core::PointTransform(SpotDirection, aAbsolute).Subtract(at);
    const TVector4f direction{GLfloat(d.x), GLfloat(d.y), GLfloat(d.z), 0.0f};
    gl.Lightfv(light, GL_SPOT_DIRECTION, direction.data());
    gl.Lightf(light, GL_SPOT_EXPONENT, SpotExponent);
  }
  gl.Lightf(light, GL_CONSTANT_ATTENUATION, ConstAttenuation);
  gl.Lightf(light, GL_LINEAR_ATTENUATION, LinearAttenuation);
  gl.Lightf(light, GL_QUADRATIC_ATTENUATION, QuadraticAttenuation);
  gl.Enable(light);
}

// --- camera ---

TGLCamera::TGLCamera(TGLBaseSceneObject* AOwner) : TGLBaseSceneObject(AOwner) {
  // Looking down the negative z axis with y up, like GL's own eye.
  SetOrientation({0.0, 0.0, -1.0}, {0.0, 1.0, 0.0});
}

void TGLCamera::Assign(const TGLPersistent& Source) {
  TGLBaseSceneObject::Assign(Source);
  if (const auto* camera = dynamic_cast<const TGLCamera*>(&Source)) {
    CameraStyle = camera->CameraStyle;
    FocalLength = camera->FocalLength;
    SceneScale = camera->SceneScale;
    NearPlaneBias = camera->NearPlaneBias;
    DepthOfView = camera->DepthOfView;
  }
}

void TGLCamera::HalfExtent(double w, double h, double& halfW, double& halfH) const {
  double pixelsPerUnit = FocalLength * SceneScale;
  // Written as a negated comparison so that NaN, like zero and negative values, falls back to one
  // pixel per unit. With the default 50 * 1, a window 800 wide gives halfW = 400 / 50 = 8.
  if (!(pixelsPerUnit > 0.0)) pixelsPerUnit = 1.0;
  halfW = 0.5 * w / pixelsPerUnit;
  halfH = 0.5 * h / pixelsPerUnit;
}

core::Matrix TGLCamera::ProjectionMatrix(int aWidth, int aHeight) const {
  // A window of zero size counts as one pixel, which keeps the extents above zero for the matrix.
  const double w = std::max(aWidth, 1), h = std::max(aHeight, 1);
  double halfW = 0.0, halfH = 0.0;
  HalfExtent(w, h, halfW, halfH);
  const double zNear = NearPlaneBias > 0.0 ? NearPlaneBias : 1.0;
  // The far plane always lies beyond the near one: near 5 with a depth of 3 gives far 6.
  const double zFar = DepthOfView > zNear ? DepthOfView : zNear + 1.0;
  if (CameraStyle == TGLCameraStyle::csOrthogonal) return GLOrthoMatrix(-halfW, halfW, -halfH, halfH, zNear, zFar);
  // The half extents hold at distance 1, so they are scaled to the near plane, where a frustum is
  // measured.
  return GLFrustumMatrix(-halfW * zNear, halfW * zNear, -halfH * zNear, halfH * zNear, zNear, zFar);
}

// Only the camera's own position and axes enter; its scale and parents do not. The inverse of a
// rotation is its transpose, hence axes in columns, and row 3 is the eye's place in those axes,
// negated: a default camera at (0, 0, 10) puts the world origin at z = -10.
core::Matrix TGLCamera::ViewMatrix() const {
  const core::TPoint3D d = Direction(), u = Up(), r = d.Cross(u);
  // Columns: the eye's x (right), y (up) and z (backwards) in world coordinates.
  core::Matrix m = core::IdentityMatrix;
  const core::TPoint3D axes[3] = {r, u, d.Scale(-1.0)};
  for (int c = 0; c < 3; ++c) {
    m.val[0][c] = axes[c].x;
    m.val[1][c] = axes[c].y;
    m.val[2][c] = axes[c].z;
  }
  const core::TPoint3D p = Position();
  for (int c = 0; c < 3; ++c) m.val[3][c] = -(p.x * m.val[0][c] + p.y * m.val[1][c] + p.z * m.val[2][c]);
  return m;
}

// --- buffer ---

namespace {

// Walks depth first, parents before children, which decides the lights that get a slot. Visibility
// is tested on the light itself, and the search goes on below objects that are hidden.
void CollectLights(TGLBaseSceneObject& aObject, std::vector<TGLLightSource*>& aLights) {
  for (int i = 0; i < aObject.Count(); ++i) {
    TGLBaseSceneObject* child = aObject.Children(i);
    if (auto* light = dynamic_cast<TGLLightSource*>(child); light && light->Shining && light->Visible())
      aLights.push_back(light);
    CollectLights(*child, aLights);
  }
}

}  // namespace

void TGLSceneBuffer::SetFrame(const TGLCamera& aCamera, int aWidth, int aHeight) {
  FViewport = {0, 0, aWidth, aHeight};
  FProjection = aCamera.ProjectionMatrix(aWidth, aHeight);
  FModelView = aCamera.ViewMatrix();
}

void TGLSceneBuffer::Render(TRenderContextInfo& rci, TGLScene& aScene, const TGLCamera& aCamera, int aWidth,
                            int aHeight) {
  TGLApi& gl = rci.gl();
  TGLStateCache& states = *rci.GLStates;
  rci.Buffer = this;
  rci.Camera = &aCamera;
  rci.ViewPortWidth = aWidth;
  rci.ViewPortHeight = aHeight;
  SetFrame(aCamera, aWidth, aHeight);

  gl.Viewport(0, 0, aWidth, aHeight);
  const TVector4f background = ConvertWinColor(BackgroundColor, 1.0f);
  gl.ClearColor(background[0], background[1], background[2], background[3]);
  gl.ClearDepth(1.0);
  gl.ClearStencil(0);
  // GL clears depth only while depth writes are on, so a mask left off by earlier drawing would
  // keep the old depths.
  states.SetDepthMask(true);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  double m[16];
  gl.MatrixMode(GL_PROJECTION);
  MatrixToGL(FProjection, m);
  gl.LoadMatrixd(m);
  gl.MatrixMode(GL_MODELVIEW);
  MatrixToGL(FModelView, m);
  gl.LoadMatrixd(m);

  if (DepthTest) states.Enable(TGLState::stDepthTest);
  else states.Disable(TGLState::stDepthTest);
  gl.DepthFunc(GL_LESS);
  if (FaceCulling) {
    states.Enable(TGLState::stCullFace);
    gl.CullFace(GL_BACK);
  } else {
    states.Disable(TGLState::stCullFace);
  }

  // Runs once the view is loaded and before anything is drawn, as SetupLight needs.
  std::vector<TGLLightSource*> lights;
  CollectLights(aScene.Objects(), lights);
  constexpr std::size_t kMaxLights = 8;
  for (std::size_t i = 0; i < kMaxLights; ++i) {
    if (i < lights.size()) lights[i]->SetupLight(rci, static_cast<int>(i), lights[i]->AbsoluteMatrix());
    else gl.Disable(GL_LIGHT0 + static_cast<GLenum>(i));
  }
  gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, AmbientColor.data());
  if (Lighting) states.Enable(TGLState::stLighting);
  else states.Disable(TGLState::stLighting);

  // Calling DoRender instead of Render skips the root's own geometry and matrix and starts with
  // its children.
  aScene.Objects().DoRender(rci, false, true);
  gl.Flush();
}

core::TPoint3D TGLSceneBuffer::WorldToScreen(const core::TPoint3D& aWorld) const {
  return EyeToWindow(core::PointTransformHomogeneous(aWorld, FModelView), FProjection, FViewport);
}

// Undoes WorldToScreen in reverse order, window to eye and then eye to world. If either step
// cannot be inverted all three coordinates are NaN, so a caller can test any one of them.
core::TPoint3D TGLSceneBuffer::ScreenToWorld(const core::TPoint3D& aWindow) const {
  const core::TPoint3D eye = WindowToEye(aWindow, FProjection, FViewport);
  core::Matrix inverse;
  if (std::isnan(eye.x) || !InvertMatrix(FModelView, inverse)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
  }
  return core::PointTransformHomogeneous(eye, inverse);
}

}  // namespace cad::document
