#pragma once
// The kit's light scene objects. A drawing entity is not a node of the scene graph: it is a
// small persistent object with its own display list and render protocol, and the whole
// drawing hangs under one root object per view whose render event draws the document.

#include "cad/document/gl_material.h"
#include "cad/document/gl_scene.h"
#include "cad/geometry/coordinate_helpers.h"
#include "core/geometry/render_mode.h"

#include <functional>
#include <memory>

namespace cad::entities {

using document::TColor;
using document::TGLObjectStyle;
using document::TGLObjectStyles;
using document::TGLPersistent;
using document::TObjectChange;
using document::TObjectChanges;
using document::TRenderContextInfo;
using document::TVector4f;

/// Passed by value down the draw recursion.
struct TParentDrawStates {
  /// The enclosing object (a block reference, say) is selected: draw as selected.
  bool ParentChoosed = false;
  /// Which pass of the two-pass drawing runs.
  core::TRenderMode ParentRenderMode = core::TRenderMode::rmAll;
};

/// The base of every drawing entity and of the colour-table entry.
class TGLQRTSceneObject : public TGLPersistent {
 public:
  /// Direct draw; every change flag set; a list handle without a name yet.
  TGLQRTSceneObject();
  ~TGLQRTSceneObject() override;
  std::string ClassName() const override { return "TGLQRTSceneObject"; }

  /// From another scene object: frees the own list and marks the structure changed (the
  /// data is copied by the derived classes). Any other source raises.
  void Assign(const TGLPersistent& Source) override;
  /// The display list's name, compiled first when it has none yet or the structure changed.
  /// The list is always compiled with the draw states (false, rmAll).
  virtual GLuint GetHandle(TRenderContextInfo& rci);
  virtual void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate() { --FUpdateCount; }
  /// Emits the geometry; empty here.
  virtual void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {}
  /// Nothing unless renderSelf: with osDirectDraw BuildList, else CallList of GetHandle.
  /// renderChildren is not used.
  virtual void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                        TParentDrawStates ParentDrawStates);
  /// Derived classes react to changes here; empty in the base.
  virtual void NotifyChange(TGLPersistent* Sender) {}
  /// Frees the GL list; the handle stays and makes a new name on the next GetHandle.
  virtual void DestroyHandle();
  /// The first call after a compilation marks the structure changed and notifies; further
  /// calls until the next compilation do nothing.
  virtual void StructureChanged();

  /// What lists and containers call: matrix pushed, DoRender(rci, true, true, states) (with
  /// the depth test off for osIgnoreDepthBuffer), matrix popped.
  void Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);

  TGLObjectStyles ObjectStyle() const { return FObjectStyle; }
  void SetObjectStyle(TGLObjectStyles aStyle) { FObjectStyle = aStyle; }
  TObjectChanges Changes() const { return FChanges; }
  int UpdateCount() const { return FUpdateCount; }
  const document::TGLListHandle& ListHandle() const { return *FListHandle; }

 protected:
  TGLObjectStyles FObjectStyle{TGLObjectStyle::osDirectDraw};
  std::unique_ptr<document::TGLListHandle> FListHandle;
  TObjectChanges FChanges = document::kAllObjectChanges;
  int FUpdateCount = 0;
};

/// The named base of the root class.
class TGLQRTBaseClass : public document::TGLSceneObject {
 public:
  using TGLSceneObject::TGLSceneObject;
  std::string ClassName() const override { return "TGLQRTBaseClass"; }
};

/// The one scene object of a view under which the document draws itself.
class TGLQRTBaseRootClass : public TGLQRTBaseClass {
 public:
  using TGLOnBaseRootRender = std::function<void(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)>;

  using TGLQRTBaseClass::TGLQRTBaseClass;
  std::string ClassName() const override { return "TGLQRTBaseRootClass"; }

  /// The scene-object assignment (the frame), the render event, then a copy of each light
  /// source child of Source, taken from the last to the first (so they stand reversed).
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo& rci) override {}
  /// With renderSelf the own (empty) list; then, always, the render event inside a matrix
  /// push/pop. Children of the scene graph are not rendered.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) override;
  /// The view calls it when the view orientation is reset.
  void ResetMatrix() { ResetRotations(); }

  const TGLOnBaseRootRender& OnRender() const { return FOnRender; }
  void SetOnRender(TGLOnBaseRootRender aEvent) { FOnRender = std::move(aEvent); }

 private:
  TGLOnBaseRootRender FOnRender;
};

/// An RGBA colour (0..1 singles) whose owner hears of its changes.
class TGLQRTColor : public document::TGLUpdateAbleObject {
 public:
  /// Black, opaque.
  explicit TGLQRTColor(TGLPersistent* AOwner);
  static std::unique_ptr<TGLQRTColor> CreateInitialized(TGLPersistent* AOwner, const TVector4f& color,
                                                        TNotifyEvent changeEvent = {});
  std::string ClassName() const override { return "TGLQRTColor"; }

  /// From a scene-graph colour or another TGLQRTColor: the four components, then a
  /// notification. Any other source raises.
  void Assign(const TGLPersistent& Source) override;
  /// Only with an owner: a scene-object owner gets StructureChanged, then the inherited
  /// notification runs. A colour without owner tells nobody.
  void NotifyChange(TGLPersistent* Sender) override;

  /// Sets the colour without notification.
  void Initialize(const TVector4f& color) { FColor = color; }

  GLfloat Red() const { return FColor[0]; }
  GLfloat Green() const { return FColor[1]; }
  GLfloat Blue() const { return FColor[2]; }
  GLfloat Alpha() const { return FColor[3]; }
  /// Each notifies only when the value differs.
  void SetRed(GLfloat aValue) { SetComponent(0, aValue); }
  void SetGreen(GLfloat aValue) { SetComponent(1, aValue); }
  void SetBlue(GLfloat aValue) { SetComponent(2, aValue); }
  void SetAlpha(GLfloat aValue) { SetComponent(3, aValue); }

  const TVector4f& Color() const { return FColor; }
  /// Copies and notifies, changed or not.
  void SetColor(const TVector4f& aColor);
  const TVector4f& DefaultColor() const { return FColor; }
  TColor AsWinColor() const { return document::ConvertColorVector(FColor); }
  /// Alpha 1; notifies, changed or not.
  void SetAsWinColor(TColor aColor);
  TColor ZTColor() const { return AsWinColor(); }
  /// Alpha 1; never notifies.
  void SetZTColor(TColor aColor) { FColor = document::ConvertWinColor(aColor, 1.0f); }
  /// For handing to GL.
  const GLfloat* AsAddress() const { return FColor.data(); }

 private:
  void SetComponent(int aIndex, GLfloat aValue);
  TVector4f FColor{0.0f, 0.0f, 0.0f, 1.0f};
};

using TShininess = std::uint8_t;  // 0..128

/// The four material colours of a face with shininess and polygon mode.
class TGLQRTFaceProperties : public document::TGLUpdateAbleObject {
 public:
  explicit TGLQRTFaceProperties(TGLPersistent* AOwner);
  std::string ClassName() const override { return "TGLQRTFaceProperties"; }

  /// Only from another TGLQRTFaceProperties (values copied without the colours' own
  /// notifications, then one notification); any other source is ignored.
  void Assign(const TGLPersistent& Source) override;
  /// The material of the face (GL_FRONT, GL_BACK, GL_FRONT_AND_BACK) through the state cache.
  void Apply(TRenderContextInfo& rci, GLenum AFace) const;
  /// The emission from a Windows colour (alpha 1), without notification: the kit's entity
  /// colours are emissive.
  void ZTSetColor(TColor Color) { FEmission->SetZTColor(Color); }

  TGLQRTColor& Ambient() const { return *FAmbient; }
  TGLQRTColor& Diffuse() const { return *FDiffuse; }
  TGLQRTColor& Specular() const { return *FSpecular; }
  TGLQRTColor& Emission() const { return *FEmission; }
  /// The setters copy the components and notify (no test for equality).
  void SetAmbient(const TGLQRTColor& aColor) { SetFaceColor(*FAmbient, aColor); }
  void SetDiffuse(const TGLQRTColor& aColor) { SetFaceColor(*FDiffuse, aColor); }
  void SetSpecular(const TGLQRTColor& aColor) { SetFaceColor(*FSpecular, aColor); }
  void SetEmission(const TGLQRTColor& aColor) { SetFaceColor(*FEmission, aColor); }
  TShininess Shininess() const { return FShininess; }
  /// Above 128 (GL's limit) is taken as 128.
  void SetShininess(TShininess aValue);
  document::TPolygonMode PolygonMode() const { return FPolygonMode; }
  void SetPolygonMode(document::TPolygonMode aValue);

 private:
  void SetFaceColor(TGLQRTColor& aTarget, const TGLQRTColor& aSource);
  std::unique_ptr<TGLQRTColor> FAmbient, FDiffuse, FSpecular, FEmission;
  document::TPolygonMode FPolygonMode = document::TPolygonMode::pmFill;
  TShininess FShininess = 0;
};

using geometry::TMatrix4f;
using geometry::TVector3f;

/// (x, y, z, 1) * M with x, y and z divided by the resulting w; every product and partial
/// sum rounded to single.
void SingleVectorTransformHomogeneous(const TVector3f& V, const TMatrix4f& M, TVector3f& R);
/// Per component A := V where V is greater.
void SingleVectorMax(TVector3f& A, const TVector3f& V);
/// Per component A := V where V is smaller.
void SingleVectorMin(TVector3f& A, const TVector3f& V);

}  // namespace cad::entities
