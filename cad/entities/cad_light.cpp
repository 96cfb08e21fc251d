/*
 * Keeps a scene light source in step with the values of a light entity and passes its ownership
 * between the entity and a view. Changes made through the setters, an assignment or a change
 * notification end in NotifyChangeL, which copies the whole set of values into the source.
 * AttachHost moves the source into a view's scene and takes it back, while FLightSource keeps
 * pointing at it wherever it lives. The destructor goes through the same path, so a view must
 * outlive the lights attached to it or detach them first.
 */
#include "cad/entities/cad_light.h"

#include "cad/entities/entity_xml.h"
#include "core/geometry/point_utils.h"

namespace cad::entities {

namespace {

constexpr double kSameDirection = 1e-10;

// The function-local static exists from the first call on, so lights created during static
// initialisation can use it too. Until a lookup is set it is empty and tests false.
TLight_::THostLookup& HostLookup() {
  static TLight_::THostLookup lookup;
  return lookup;
}

core::TPoint3D AsSingles(const TPoint3D& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

}  // namespace

TLight_::TLight_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D&, const TPoint3D& P1_, bool AShining,
                 float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff, float ASpotExponent,
                 float AConstAttenuation, TColor ASpecular, TColor ADiffuse, TColor AAmbient, TLightStyle ALightStyle,
                 const TPoint3D& ASpotDirection, std::int16_t ColIndex_, int LayerID_, int LinetypeID_,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle_)
    : TCAD_Entity(LW, LTS, Visi, core::UnitZ3D, ColIndex_, LayerID_, LinetypeID_, 0.0, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle_)),
      FShining(AShining),
      FLinearAttenuation(ALinearAttenuation),
      FQuadraticAttenuation(AQuadraticAttenuation),
      FSpotCutOff(ASpotCutOff),
      FSpotExponent(ASpotExponent),
      FConstAttenuation(AConstAttenuation),
      FSpecular(ASpecular),
      FDiffuse(ADiffuse),
      FAmbient(AAmbient),
      FLightStyle(ALightStyle),
      FSpotDirection(ASpotDirection),
      FOwnedSource(std::make_unique<document::TGLLightSource>()),
      FLightSource(FOwnedSource.get()),
      FP1(P1_) {
  // The values go in before the source is handed over, so a view receives it already filled.
  NotifyChangeL(this);
  // A document without a view keeps the source until one is attached.
  if (HostLookup())
    if (TLightSourceHost* host = HostLookup()(Document())) AttachHost(host);
}

TLight_::~TLight_() { AttachHost(nullptr); }

void TLight_::SetHostLookup(THostLookup aLookup) { HostLookup() = std::move(aLookup); }

// Going from one view to another runs both halves: the source comes back from the old view, is
// refreshed, then moves to the new one. Attaching the current host again does nothing.
void TLight_::AttachHost(TLightSourceHost* aHost) {
  if (aHost == FHost) return;
  if (FHost) {
    std::unique_ptr<document::TGLLightSource> back = FHost->RemoveLightSource(FLightSource);
    FHost = nullptr;
    // A view that already let the source go leaves the light a fresh one with its values.
    FOwnedSource = back ? std::move(back) : std::make_unique<document::TGLLightSource>();
    FLightSource = FOwnedSource.get();
    NotifyChangeL(this);
  }
  if (aHost) {
    FHost = aHost;
    // Ownership leaves here, but the object stays at its address, so FLightSource remains usable
    // for as long as the host keeps the source.
    aHost->AddLightSource(std::move(FOwnedSource));
  }
}

void TLight_::NotifyChange(TGLPersistent* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  NotifyChangeL(Sender);
}

void TLight_::NotifyChangeL(TGLPersistent*) {
  document::TGLLightSource& s = *FLightSource;
  s.Shining = FShining;
  s.SetVisible(FVisibility);
  // Narrowed before the comparison, so a move lost in single precision sets no position: x going
  // from 16777216 to 16777216.5 gives the same float.
  const TPoint3D position = AsSingles(FP1);
  if (!(s.Position() == position)) s.SetPosition(position);
  s.LinearAttenuation = FLinearAttenuation;
  s.QuadraticAttenuation = FQuadraticAttenuation;
  s.SpotCutOff = FSpotCutOff;
  s.SpotExponent = FSpotExponent;
  s.ConstAttenuation = FConstAttenuation;
  s.Specular().SetAsWinColor(FSpecular);
  s.Diffuse().SetAsWinColor(FDiffuse);
  s.Ambient().SetAsWinColor(FAmbient);
  s.LightStyle = FLightStyle;
  s.SpotDirection = AsSingles(FSpotDirection);
}

void TLight_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  // The layout lists bare members, not setters, so the source has to be refreshed afterwards.
  TLight_::XMLLayout().AssignFields(*this, Source);
  NotifyChangeL(this);
}

const TEntityXMLLayout& TLight_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TLight_>(
      TCAD_Entity::XMLLayout(),
      {AssignedField<TLight_>("FShining", &TLight_::FShining),
       AssignedField<TLight_>("FLinearAttenuation", &TLight_::FLinearAttenuation),
       AssignedField<TLight_>("FQuadraticAttenuation", &TLight_::FQuadraticAttenuation),
       AssignedField<TLight_>("FSpotCutOff", &TLight_::FSpotCutOff),
       AssignedField<TLight_>("FSpotExponent", &TLight_::FSpotExponent),
       AssignedField<TLight_>("FConstAttenuation", &TLight_::FConstAttenuation),
       AssignedField<TLight_>("FSpecular", &TLight_::FSpecular), AssignedField<TLight_>("FDiffuse", &TLight_::FDiffuse),
       AssignedField<TLight_>("FAmbient", &TLight_::FAmbient),
       AssignedField<TLight_>("FLightStyle", &TLight_::FLightStyle),
       AssignedField<TLight_>("FSpotDirection", &TLight_::FSpotDirection),
       AssignedField<TLight_>("FP1", &TLight_::FP1)});
  return layout;
}

void TLight_::SetSpotDirection(const TPoint3D& aValue) {
  // A skipped value is not stored, so tiny steps add up against the old direction until they pass
  // the tolerance.
  if (core::SamePoint3D(aValue, FSpotDirection, kSameDirection)) return;
  FSpotDirection = aValue;
  NotifyChangeL(this);
  NotifyEntityDataChange(this);
}

}  // namespace cad::entities
