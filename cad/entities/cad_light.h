#pragma once
// The light entity: draws nothing, is never picked and has no extents; it owns a scene light
// source that it keeps in step with its values and hands to the view of its document.

#include "cad/document/gl_scene.h"
#include "cad/entities/cad_entity.h"

#include <functional>
#include <memory>

namespace cad::entities {

using document::TLightStyle;
using persistence::TColor;

/// What a view offers the lights of its document: it takes a light source into its scene
/// and hands it back out again.
class TLightSourceHost {
 public:
  virtual ~TLightSourceHost() = default;
  virtual void AddLightSource(std::unique_ptr<document::TGLLightSource> aSource) = 0;
  /// Null when the source is not in the scene.
  virtual std::unique_ptr<document::TGLLightSource> RemoveLightSource(document::TGLLightSource* aSource) = 0;
};

class TLight_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 26;
  /// The view of a document, null when it has none.
  using THostLookup = std::function<TLightSourceHost*(const document::TCAD_Document*)>;

  /// Direction is not used: the extrusion is the world Z axis and the thickness 0. The
  /// source goes to the view of the list's document when there is one, else it waits for
  /// AttachHost.
  TLight_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Direction, const TPoint3D& P1_, bool AShining,
          float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff, float ASpotExponent,
          float AConstAttenuation, TColor ASpecular, TColor ADiffuse, TColor AAmbient, TLightStyle ALightStyle,
          const TPoint3D& ASpotDirection, std::int16_t ColIndex_, int LayerID_, int LinetypeID_,
          TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle_ = {});
  /// Takes the source out of the view's scene and frees it.
  ~TLight_() override;
  std::string ClassName() const override { return "TLight_"; }

  /// Base, then every light value from a light; the source follows at once.
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo&, TParentDrawStates) override {}
  /// Nothing: the extents stay dirty, so a light widens no box.
  void RebuildExtents() override {}
  void ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) override {}
  bool IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override { return false; }
  bool IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  /// The base chain, then the source: P1, visibility, moves and copies reach it at once.
  void NotifyChange(TGLPersistent* Sender) override;
  int SortOrder() const override { return 13; }
  /// The entity base's; a light stores nothing of its own, its fields are listed for Assign.
  const TEntityXMLLayout& XMLLayout() const override;

  /// Copies the light's values into its source.
  void NotifyChangeL(TGLPersistent* Sender);
  /// Moves the source to another view's scene (null: back into the light's keeping).
  void AttachHost(TLightSourceHost* aHost);
  TLightSourceHost* Host() const { return FHost; }
  const document::TGLLightSource& LightSource() const { return *FLightSource; }
  /// How a new light finds the view of its document.
  static void SetHostLookup(THostLookup aLookup);
  /// Expires with the light: who keeps a light without owning it (a shadow plane) sees it go.
  std::weak_ptr<const void> AliveToken() const { return FAlive; }

  bool Shining() const { return FShining; }
  void SetShining(bool aValue) { SetLightField(FShining, aValue); }
  float LinearAttenuation() const { return FLinearAttenuation; }
  void SetLinearAttenuation(float aValue) { SetLightField(FLinearAttenuation, aValue); }
  float QuadraticAttenuation() const { return FQuadraticAttenuation; }
  void SetQuadraticAttenuation(float aValue) { SetLightField(FQuadraticAttenuation, aValue); }
  float SpotCutOff() const { return FSpotCutOff; }
  void SetSpotCutOff(float aValue) { SetLightField(FSpotCutOff, aValue); }
  float SpotExponent() const { return FSpotExponent; }
  void SetSpotExponent(float aValue) { SetLightField(FSpotExponent, aValue); }
  float ConstAttenuation() const { return FConstAttenuation; }
  void SetConstAttenuation(float aValue) { SetLightField(FConstAttenuation, aValue); }
  TColor Specular() const { return FSpecular; }
  void SetSpecular(TColor aValue) { SetLightField(FSpecular, aValue); }
  TColor Diffuse() const { return FDiffuse; }
  void SetDiffuse(TColor aValue) { SetLightField(FDiffuse, aValue); }
  TColor Ambient() const { return FAmbient; }
  void SetAmbient(TColor aValue) { SetLightField(FAmbient, aValue); }
  TLightStyle LightStyle() const { return FLightStyle; }
  void SetLightStyle(TLightStyle aValue) { SetLightField(FLightStyle, aValue); }
  const TPoint3D& SpotDirection() const { return FSpotDirection; }
  /// Nothing within 1e-10 per component.
  void SetSpotDirection(const TPoint3D& aValue);
  const TPoint3D& P1() const { return FP1; }
  /// Nothing within 1e-10 per component.
  void SetP1(const TPoint3D& aValue) { SetPointField(FP1, aValue); }

 private:
  template <class V>
  void SetLightField(V& aField, const V& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    NotifyChangeL(this);
    NotifyEntityDataChange(this);
  }

  bool FShining;
  float FLinearAttenuation;
  float FQuadraticAttenuation;
  float FSpotCutOff;
  float FSpotExponent;
  float FConstAttenuation;
  TColor FSpecular;
  TColor FDiffuse;
  TColor FAmbient;
  TLightStyle FLightStyle;
  TPoint3D FSpotDirection;
  /// The source while no view holds it; FLightSource points to it either way.
  std::unique_ptr<document::TGLLightSource> FOwnedSource;
  document::TGLLightSource* FLightSource;
  TLightSourceHost* FHost = nullptr;
  TPoint3D FP1;
  std::shared_ptr<const void> FAlive = std::make_shared<char>(0);
};

}  // namespace cad::entities
