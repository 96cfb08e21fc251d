#pragma once
// The shadow plane: a plane that draws itself (marked in the stencil buffer) and then the
// drawing, or one document object, flattened onto it along the rays of a light, in a shadow
// colour, at most once per pixel.

#include "cad/entities/cad_plane.h"

#include <array>
#include <memory>

namespace cad::document {
class TUniversalCADObject;
}

namespace cad::entities {

class TLight_;

SUITE_ENUM(TShadowPlaneOption, spoUseStencil, spoScissor, spoTransparent, spoIgnoreZ)
using TShadowPlaneOptions = core::EnumSet<TShadowPlaneOption>;

class TShadowPlane_ : public TPlane_ {
 public:
  static constexpr std::uint8_t kKind = 35;

  TShadowPlane_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
                const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID,
                TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TShadowPlane_"; }

  /// Plane and shadows, seen from the side the extrusion points to; a nested call (the shadow
  /// pass draws the drawing, which holds this plane) returns at once.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  /// The plane's assignment, then from a shadow plane its shadow values.
  void Assign(const TGLPersistent& Source) override;
  int SortOrder() const override { return 71; }
  const TEntityXMLLayout& XMLLayout() const override;

  /// Null while none is set or once it is freed: the whole drawing casts.
  document::TUniversalCADObject* ShadowingObject() const;
  void SetShadowingObject(document::TUniversalCADObject* aValue);
  /// Null while none is set or once it is freed: no shadows.
  TLight_* ShadowedLight() const;
  void SetShadowedLight(TLight_* aValue);
  const std::array<float, 4>& ShadowColor() const { return FShadowColor; }
  void SetShadowColor(const std::array<float, 4>& aValue) { FShadowColor = aValue; }
  TShadowPlaneOptions ShadowOptions() const { return FShadowOptions; }
  void SetShadowOptions(TShadowPlaneOptions aValue);
  TNotifyEvent OnBeginRenderingShadows;
  TNotifyEvent OnEndRenderingShadows;

  /// The projection onto the plane through the point P (world) with normal N along the rays
  /// from the homogeneous light L, column-major as GL takes it: S = (q . L) I - L q^T with
  /// q = (N, -N . P).
  static std::array<double, 16> ShadowMatrix(const TPoint3D& P, const TPoint3D& N, const std::array<double, 4>& L);

 private:
  /// P1 is an object coordinate: the plane's world point for the camera side and the shadows.
  TPoint3D WorldP1() const;
  void RenderShadows(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);

  bool FRendering = false;
  document::TUniversalCADObject* FShadowingObject = nullptr;
  std::weak_ptr<const void> FShadowingAlive;
  TLight_* FShadowedLight = nullptr;
  std::weak_ptr<const void> FLightAlive;
  std::array<float, 4> FShadowColor{0.8f, 0.8f, 0.8f, 0.3f};
  TShadowPlaneOptions FShadowOptions{TShadowPlaneOption::spoUseStencil, TShadowPlaneOption::spoScissor};
};

}  // namespace cad::entities
