#pragma once
// The lens flare: a screen-space light effect at a point of the drawing (glow, ring,
// streaks, rays and secondary glows, blended additively), sized in pixels and hidden when
// its point is behind the camera, outside the viewport or occluded. It reads the projection
// of the view that renders the frame, so an export's temporary view places it in the
// exported picture.

#include "cad/entities/cad_point.h"

#include <functional>
#include <vector>

namespace cad::entities {

using document::TGLApi;
using document::TGLColor;

/// One colour gradient of a flare.
class TGLFlareGradient : public document::TGLUpdateAbleObject {
 public:
  explicit TGLFlareGradient(TGLPersistent* AOwner) : TGLUpdateAbleObject(AOwner), FFromColor(this), FToColor(this) {}
  TGLFlareGradient(TGLPersistent* AOwner, const TVector4f& fromColor, const TVector4f& toColor)
      : TGLUpdateAbleObject(AOwner), FFromColor(this, fromColor), FToColor(this, toColor) {}
  std::string ClassName() const override { return "TGLFlareGradient"; }
  /// From a flare gradient its two colours; any other source raises the assignment error.
  void Assign(const TGLPersistent& Source) override;

  const TGLColor& FromColor() const { return FFromColor; }
  const TGLColor& ToColor() const { return FToColor; }
  void SetFromColor(const TGLColor& aColor) { FFromColor.Assign(aColor); }
  void SetToColor(const TGLColor& aColor) { FToColor.Assign(aColor); }

 private:
  TGLColor FFromColor;
  TGLColor FToColor;
};

SUITE_ENUM(TFlareElement, feGlow, feRing, feStreaks, feRays, feSecondaries)
using TFlareElements = core::EnumSet<TFlareElement>;
inline const TFlareElements kAllFlareElements{TFlareElement::feGlow, TFlareElement::feRing, TFlareElement::feStreaks,
                                              TFlareElement::feRays, TFlareElement::feSecondaries};

class TLensFlare_ : public TPoint_ {
 public:
  static constexpr std::uint8_t kKind = 33;
  /// Seconds on a monotonic clock.
  using TClock = std::function<double()>;

  /// A point entity (line width 1, line-type scale 1, extrusion (0, 0, 1)) drawn directly
  /// every frame and never culled; size 50, seed 1465, 4 streaks, 8 secondaries, resolution
  /// 64, automatic occlusion test, all elements.
  TLensFlare_(bool Visibility_, const TPoint3D& Position_, std::int16_t ColIndex_, int LayerID_, int LinetypeID_,
              TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle_ = {});
  ~TLensFlare_() override;
  std::string ClassName() const override { return "TLensFlare_"; }

  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Builds the rays texture once, from the frame buffer of rci's viewport.
  void PreRender(TRenderContextInfo& rci);

  int Size() const { return FSize; }
  void SetSize(int aValue) { SetAndChange(FSize, aValue); }
  int Seed() const { return FSeed; }
  void SetSeed(int aValue) { SetAndChange(FSeed, aValue); }
  float Squeeze() const { return FSqueeze; }
  void SetSqueeze(float aValue) { SetAndChange(FSqueeze, aValue); }
  int NumStreaks() const { return FNumStreaks; }
  void SetNumStreaks(int aValue) { SetAndChange(FNumStreaks, aValue); }
  float StreakWidth() const { return FStreakWidth; }
  void SetStreakWidth(float aValue) { SetAndChange(FStreakWidth, aValue); }
  float StreakAngle() const { return FStreakAngle; }
  void SetStreakAngle(float aValue) { SetAndChange(FStreakAngle, aValue); }
  int NumSecs() const { return FNumSecs; }
  void SetNumSecs(int aValue) { SetAndChange(FNumSecs, aValue); }
  int Resolution() const { return FResolution; }
  /// A changed value rebuilds the sine and cosine tables.
  void SetResolution(int aValue);
  bool AutoZTest() const { return FAutoZTest; }
  void SetAutoZTest(bool aValue);
  TFlareElements Elements() const { return FElements; }
  void SetElements(TFlareElements aValue);
  bool Dynamic() const { return FDynamic; }
  void SetDynamic(bool aValue) { FDynamic = aValue; }
  bool FlareIsNotOccluded = true;
  float FlareInstantaneousSize() const { return FCurrSize; }
  void SetFlareInstantaneousSize(float aValue) { FCurrSize = aValue; }

  TGLFlareGradient& GlowGradient() { return FGlowGradient; }
  void SetGlowGradient(const TGLFlareGradient& aValue);
  TGLFlareGradient& RingGradient() { return FRingGradient; }
  TGLFlareGradient& StreaksGradient() { return FStreaksGradient; }
  TGLFlareGradient& RaysGradient() { return FRaysGradient; }
  TGLFlareGradient& SecondariesGradient() { return FSecondariesGradient; }
  /// The tables of Resolution and 20 x Resolution samples from 0 to 360 degrees.
  const std::vector<float>& SinRes() const { return FSinRes; }
  const std::vector<float>& Sin20Res() const { return FSin20Res; }
  bool HasRaysTexture() const { return FTexRays.Handle() != 0; }

  /// Where the frame time of a dynamic flare comes from (a monotonic clock unless set).
  void SetClock(TClock aClock) { FClock = std::move(aClock); }

 private:
  template <class T>
  void SetAndChange(T& aField, T aValue) {
    aField = aValue;
    StructureChanged();
  }
  void DrawRays(TGLApi& gl, double R);
  void DrawFan(TGLApi& gl, double cx, double cy, double rx, double ry, const TGLFlareGradient& g);

  int FSize = 50;
  float FDeltaTime = 0.0f;
  float FCurrSize = 0.0f;
  int FSeed = 1465;
  float FSqueeze = 1.0f;
  int FNumStreaks = 4;
  float FStreakWidth = 2.0f;
  float FStreakAngle = 0.0f;
  int FNumSecs = 8;
  int FResolution = 0;
  bool FAutoZTest = true;
  TFlareElements FElements = kAllFlareElements;
  std::vector<float> FSin20Res, FCos20Res, FSinRes, FCosRes;
  document::TGLTextureHandle FTexRays;
  document::TGLQueryHandle FOcclusionQuery;
  TGLFlareGradient FGlowGradient, FRingGradient, FStreaksGradient, FRaysGradient, FSecondariesGradient;
  bool FDynamic = false;
  TClock FClock;
  /// When the flare was last drawn; negative before the first frame.
  double FLastDrawn = -1.0;
};

}  // namespace cad::entities
