/*
 * Draws scene objects, either directly or through a cached display list, and keeps the colors and
 * face properties they are drawn with. A structure change sets a flag in FChanges, and GetHandle
 * takes that flag as the request to compile the list again. Color edits reach the same path: a
 * color tells its owner, and an owner that is a scene object is marked as changed. The vector
 * helpers at the end transform points and grow bounding boxes.
 */
#include "cad/entities/glqrt_objects.h"

#include <algorithm>

namespace cad::entities {

using document::TGLApi;

TGLQRTSceneObject::TGLQRTSceneObject() : FListHandle(std::make_unique<document::TGLListHandle>()) {}

TGLQRTSceneObject::~TGLQRTSceneObject() = default;

// Takes no settings from the source. The target drops its own list and marks its structure as
// changed, so the next GetHandle asks for a compile.
void TGLQRTSceneObject::Assign(const TGLPersistent& Source) {
  if (!dynamic_cast<const TGLQRTSceneObject*>(&Source)) AssignError(Source);
  DestroyHandle();
  FChanges = {TObjectChange::ocStructure};
}

GLuint TGLQRTSceneObject::GetHandle(TRenderContextInfo& rci) {
  bool compile = FChanges.Contains(TObjectChange::ocStructure);
  // The list is built with fixed draw states, not the caller's, because one compiled list serves
  // every later call.
  const GLuint name = document::CompileListHandle(*FListHandle, compile, rci, [this, &rci] {
    BuildList(rci, TParentDrawStates{false, core::TRenderMode::rmAll});
  });
  // The flag goes only once compile reads false after the call; otherwise the request stands for
  // the next frame.
  if (!compile) FChanges.Exclude(TObjectChange::ocStructure);
  return name;
}

void TGLQRTSceneObject::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                                 TParentDrawStates ParentDrawStates) {
  if (!renderSelf) return;
  // Direct drawing runs BuildList on every call and is the only path on which ParentDrawStates has
  // an effect.
  if (FObjectStyle.Contains(TGLObjectStyle::osDirectDraw)) BuildList(rci, ParentDrawStates);
  else rci.gl().CallList(GetHandle(rci));
}

void TGLQRTSceneObject::DestroyHandle() { FListHandle->DestroyHandle(); }

void TGLQRTSceneObject::StructureChanged() {
  // While a change is still pending, further ones are not announced, so a burst of edits sends one
  // notification.
  if (FChanges.Contains(TObjectChange::ocStructure)) return;
  FChanges.Include(TObjectChange::ocStructure);
  NotifyChange(this);
}

void TGLQRTSceneObject::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  TGLApi& gl = rci.gl();
  gl.PushMatrix();
  if (FObjectStyle.Contains(TGLObjectStyle::osIgnoreDepthBuffer)) {
    rci.GLStates->Disable(document::TGLState::stDepthTest);
    DoRender(rci, true, true, ParentDrawStates);
    rci.GLStates->Enable(document::TGLState::stDepthTest);
  } else {
    DoRender(rci, true, true, ParentDrawStates);
  }
  gl.PopMatrix();
}

void TGLQRTBaseRootClass::Assign(const TGLPersistent& Source) {
  TGLQRTBaseClass::Assign(Source);
  const auto* root = dynamic_cast<const TGLQRTBaseRootClass*>(&Source);
  if (!root) return;
  FOnRender = root->FOnRender;
  // Only light sources are taken over, as new copies this root owns, added from the last child to
  // the first; other children are skipped.
  for (int i = root->Count() - 1; i >= 0; --i) {
    const auto* light = dynamic_cast<const document::TGLLightSource*>(root->Children(i));
    if (!light) continue;
    auto copy = std::make_unique<document::TGLLightSource>();
    copy->Assign(*light);
    AddChild(std::move(copy));
  }
}

void TGLQRTBaseRootClass::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (renderSelf) TGLQRTBaseClass::DoRender(rci, true, false);
  TGLApi& gl = rci.gl();
  // The handler gets its own matrix level, so transforms it applies do not carry over to what is
  // drawn next.
  gl.PushMatrix();
  if (FOnRender) FOnRender(rci, renderSelf, renderChildren);
  gl.PopMatrix();
}

TGLQRTColor::TGLQRTColor(TGLPersistent* AOwner) : TGLUpdateAbleObject(AOwner) {
  Initialize({0.0f, 0.0f, 0.0f, 1.0f});
}

std::unique_ptr<TGLQRTColor> TGLQRTColor::CreateInitialized(TGLPersistent* AOwner, const TVector4f& color,
                                                            TNotifyEvent changeEvent) {
  auto result = std::make_unique<TGLQRTColor>(AOwner);
  result->Initialize(color);
  // Attached last, so the handler does not see the starting color being set.
  result->SetOnNotifyChange(std::move(changeEvent));
  return result;
}

void TGLQRTColor::Assign(const TGLPersistent& Source) {
  if (const auto* qrt = dynamic_cast<const TGLQRTColor*>(&Source)) FColor = qrt->FColor;
  else if (const auto* color = dynamic_cast<const document::TGLColor*>(&Source)) FColor = color->Color();
  else AssignError(Source);
  NotifyChange(this);
}

void TGLQRTColor::NotifyChange(TGLPersistent* Sender) {
  // A color without an owner stays silent, even towards its own change handler.
  if (!Owner()) return;
  if (auto* sceneObject = dynamic_cast<document::TGLBaseSceneObject*>(Owner())) sceneObject->StructureChanged();
  TGLUpdateAbleObject::NotifyChange(Sender);
}

void TGLQRTColor::SetComponent(int aIndex, GLfloat aValue) {
  // An equal component is not announced, unlike in SetColor, which notifies every time. aIndex
  // must be 0 .. 3.
  if (FColor[static_cast<std::size_t>(aIndex)] == aValue) return;
  FColor[static_cast<std::size_t>(aIndex)] = aValue;
  NotifyChange(this);
}

void TGLQRTColor::SetColor(const TVector4f& aColor) {
  FColor = aColor;
  NotifyChange(this);
}

void TGLQRTColor::SetAsWinColor(TColor aColor) {
  FColor = document::ConvertWinColor(aColor, 1.0f);
  NotifyChange(this);
}

TGLQRTFaceProperties::TGLQRTFaceProperties(TGLPersistent* AOwner)
    : TGLUpdateAbleObject(AOwner),
      FAmbient(TGLQRTColor::CreateInitialized(this, {0.2f, 0.2f, 0.2f, 1.0f})),
      FDiffuse(TGLQRTColor::CreateInitialized(this, {0.8f, 0.8f, 0.8f, 1.0f})),
      FSpecular(TGLQRTColor::CreateInitialized(this, {0.0f, 0.0f, 0.0f, 1.0f})),
      FEmission(TGLQRTColor::CreateInitialized(this, {0.0f, 0.0f, 0.0f, 1.0f})) {}

void TGLQRTFaceProperties::Assign(const TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLQRTFaceProperties*>(&Source);
  if (!source) return;
  // Values go into the existing color objects, which therefore keep this object as their owner; a
  // single notification follows at the end.
  FAmbient->Initialize(source->FAmbient->Color());
  FDiffuse->Initialize(source->FDiffuse->Color());
  FSpecular->Initialize(source->FSpecular->Color());
  FEmission->Initialize(source->FEmission->Color());
  FShininess = source->FShininess;
  FPolygonMode = source->FPolygonMode;
  NotifyChange(this);
}

void TGLQRTFaceProperties::Apply(TRenderContextInfo& rci, GLenum AFace) const {
  rci.GLStates->SetGLMaterialColors(AFace, FEmission->Color(), FAmbient->Color(), FDiffuse->Color(),
                                    FSpecular->Color(), static_cast<GLfloat>(FShininess));
}

void TGLQRTFaceProperties::SetFaceColor(TGLQRTColor& aTarget, const TGLQRTColor& aSource) {
  aTarget.Initialize(aSource.Color());
  NotifyChange(this);
}

void TGLQRTFaceProperties::SetShininess(TShininess aValue) {
  // 128 is the largest shininess OpenGL accepts, so 200 is stored as 128.
  FShininess = std::min<TShininess>(aValue, 128);
  NotifyChange(this);
}

void TGLQRTFaceProperties::SetPolygonMode(document::TPolygonMode aValue) {
  FPolygonMode = aValue;
  NotifyChange(this);
}

// Treats V as a row vector with w = 1, so row 3 of M holds the translation. With an identity M
// whose row 3 is (10, 0, 0, 2), V = (1, 2, 3) sums to (11, 2, 3, 2) and R becomes (5.5, 1, 1.5). M
// must yield a w other than 0.
void SingleVectorTransformHomogeneous(const TVector3f& V, const TMatrix4f& M, TVector3f& R) {
  // One single-precision step at a time, as the scene graph's vector unit computes.
  auto column = [&V, &M](int c) {
    float s = V.x * M.val[0][c];
    s = s + V.y * M.val[1][c];
    s = s + V.z * M.val[2][c];
    s = s + M.val[3][c];
    return s;
  };
  // All four sums are finished before R is written, so R may be the same object as V.
  const float x = column(0), y = column(1), z = column(2), w = column(3);
  R = {x / w, y / w, z / w};
}

// Works per component, so A becomes a box corner and need not be one of the points: (1, 5, 0) with
// (3, 2, 0) gives (3, 5, 0).
void SingleVectorMax(TVector3f& A, const TVector3f& V) {
  if (V.x > A.x) A.x = V.x;
  if (V.y > A.y) A.y = V.y;
  if (V.z > A.z) A.z = V.z;
}

// The opposite corner; A has to start at a real point or at very large values, or the minimum is
// never taken over.
void SingleVectorMin(TVector3f& A, const TVector3f& V) {
  if (V.x < A.x) A.x = V.x;
  if (V.y < A.y) A.y = V.y;
  if (V.z < A.z) A.z = V.z;
}

}  // namespace cad::entities
