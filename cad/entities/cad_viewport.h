#pragma once
// The viewport: a window on a paper-space sheet through which the drawing of the document's
// Floors is drawn again, scaled by Height / ViewHeight and clipped through the stencil buffer
// to the rectangle Width x Height around Center or to the outline of a clip entity. Its
// accessors store without notifying: the caller sends NotifyChange after a change.

#include "cad/entities/cad_entity.h"
#include "core/geometry/point2d.h"

#include <string>
#include <vector>

namespace cad::entities {

// Type, name: the field F<name> with <name>() and Set<name>().
#define CAD_VIEWPORT_FIELDS(X)                                                                        \
  X(std::uint8_t, Stackval) X(TPoint3D, Center) X(double, Width) X(double, Height) X(std::uint8_t, ID) \
  X(std::string, Clipboundobjecthandle) X(std::uint32_t, Statusflags) X(std::uint8_t, Rendermode)     \
  X(std::string, Plotstylesheetname) X(std::uint8_t, UCSVP) X(std::uint8_t, UCSIconAtUCSOrigin)       \
  X(TPoint3D, UCSOrg) X(TPoint3D, UCSXDir) X(TPoint3D, UCSYDir) X(std::uint8_t, UCSOrthoViewType)     \
  X(double, UCSElevation) X(std::string, UCSObjectHandle) X(std::string, BaseUCSObjectHandle)         \
  X(TPoint3D, ViewTarget) X(TPoint3D, ViewDir) X(double, ViewTwist) X(double, ViewHeight)             \
  X(core::TPoint2D, ViewCenter) X(double, Viewlenslength) X(double, ViewFrontClip)                    \
  X(double, ViewBackClip) X(std::uint8_t, ViewCircleZoom) X(core::TPoint2D, ViewSnapDist)             \
  X(core::TPoint2D, ViewGridDist) X(double, ViewSnapAngle) X(core::TPoint2D, ViewSnapBase)            \
  X(std::string, Name)

class TViewport_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 29;
  /// The viewport of this ID is not drawn.
  static constexpr std::uint8_t kHiddenID = 1;

  TViewport_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex, int LayerID,
             int LinetypeID, const std::string& name_, TCAD_EntityList* ParentEntityList_,
             std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TViewport_"; }

  /// The model's matrix inside the window (row vectors): the view direction's frame, +target,
  /// -view centre, the twist about Center, then the scale Height / ViewHeight (1 for a
  /// ViewHeight of 0, which shows nothing but the frame).
  core::Matrix GetViewMatrix() const;
  /// The clip entity by handle in Floors, then in the paper spaces; null for none.
  TCAD_Entity* ClipEntity() const;

  void BuildList(TRenderContextInfo&, TParentDrawStates) override {}
  /// The Floors through the stencil of the window, then the frame without a clip entity.
  /// Nothing for ID 1 or while this viewport is already being drawn (a viewport in Floors).
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  void RebuildExtents() override;
  /// The translation to Center.
  void InitMatrix() override;
  /// The base, then from a viewport every field and the frozen layers.
  void Assign(const TGLPersistent& Source) override;
  /// Collected when the frame touches; no snap point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override { return false; }
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The base fields, then the viewport's; an element without them (as older files were
  /// written) loads as the bare viewport it was.
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 110; }

  /// Empty from the start.
  std::vector<std::string>& FrozenLayers() { return FFrozenlayers; }
  const std::vector<std::string>& FrozenLayers() const { return FFrozenlayers; }

#define CAD_VIEWPORT_ACCESSORS(T, N) \
  const T& N() const { return F##N; } \
  void Set##N(const T& aValue) { F##N = aValue; }
  CAD_VIEWPORT_FIELDS(CAD_VIEWPORT_ACCESSORS)
#undef CAD_VIEWPORT_ACCESSORS

 private:
  /// The frame corners relative to the centre (z = Center.z), the first again at the end.
  std::vector<TPoint3D> FrameCorners() const;
  /// The clip outline relative to the centre; empty (the rectangle is drawn) for a kind
  /// without an outline.
  std::vector<TPoint3D> ClipOutline(TCAD_Entity& aClip) const;

  std::vector<std::string> FFrozenlayers;
#define CAD_VIEWPORT_MEMBER(T, N) T F##N{};
  CAD_VIEWPORT_FIELDS(CAD_VIEWPORT_MEMBER)
#undef CAD_VIEWPORT_MEMBER
  bool FRendering = false;

};

}  // namespace cad::entities
