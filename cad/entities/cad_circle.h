#pragma once
// The circle (outline, disc, ring, cylinder or cone, textured or dashed walls) and the
// circular arc (open outline or extruded band). Both are centred on P1 in the OCS of their
// extrusion and keep their tessellated outline in VirtualPoints, which every change rebuilds.

#include "cad/entities/cad_quadric.h"

namespace cad::document {
class TCAD_LType;
}

namespace cad::entities {

class TCircle_ : public TQuadricPoint_ {
 public:
  static constexpr std::uint8_t kKind = 3;

  /// Angle_ is the inner radius of a ring (ZTFlag bit 2).
  TCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
           const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, int LayerID, int LinetypeID,
           TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TCircle_"; }

  /// From a circle (arcs and ellipses too) radius, top radius, segments and loops; then the
  /// point's assignment and NotifyChange.
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Refills the outline, then the base chain.
  void NotifyChange(TGLPersistent* Sender) override;
  /// GL_LINE unless filled (ZTFlag bit 1), then the base rule.
  GLenum GetPolygonMode() const override;
  /// The corners of the squares around the base and (when extruded) the top circle.
  void RebuildExtents() override;
  /// Centre, quadrant and perpendicular snaps (OSMode 4, 16, 128).
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Inside the projected outline, top outline or a side quad (edges included).
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// The centre moved by a world vector; no data-change event.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int SortOrder() const override { return 32; }
  /// Ellipses, arcs, circles, both polyline kinds and faces; the context's excluded entity is
  /// skipped.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The point's fields, then "FRadius", "FTopRadius", "FSegments" and "FLoops"; the outline
  /// is rebuilt from them.
  const TEntityXMLLayout& XMLLayout() const override;

  /// Refills VirtualPoints from the geometry (only for the class's own kind number).
  virtual void UpdateVirtualPoints();
  /// The outline is closed.
  virtual bool IsFullCircle() const { return true; }

  double Radius() const { return FRadius; }
  void SetRadius(double aValue) { SetField(FRadius, aValue); }
  double TopRadius() const { return FTopRadius; }
  void SetTopRadius(double aValue) { SetField(FTopRadius, aValue); }
  std::uint8_t Segments() const { return FSegments; }
  /// Below 3 is taken as 3, above 255 as 255.
  void SetSegments(int aValue);
  int Loops() const { return FLoops; }
  /// Below 1 is taken as 1.
  void SetLoops(int aValue);
  const core::TPointList& VirtualPoints() const { return FVirtualPoints; }

 protected:
  /// The outline raised by the thickness: the top circle (top radius) for a circle.
  virtual core::TPointList TopOutline() const;
  /// The screen points of local points; empty without a projection.
  std::vector<TPoint> ScreenPoints(const TFangContextInfo& FCI, const core::TPointList& aPoints);
  /// The projected polygon holds the screen point (inside or on an edge).
  bool PolygonHolds(const TFangContextInfo& FCI, const core::TPointList& aPoints, const TPoint& aPoint);
  /// One wall quad A-B (bottom) to A'-B' (top), textured from (u, v0) to (u + 1/n, v0 + dv).
  void DrawSideQuad(document::TGLApi& gl, TPoint3D A, TPoint3D B, TPoint3D A2, TPoint3D B2, double u, double v0,
                    double dv, bool TwoSided) const;
  /// The pattern at the base, and at every stack with the dash ends' vertical edges.
  void RenderPatternWall(document::TCAD_LType& LType, TRenderContextInfo& rci, TParentDrawStates ParentDrawStates,
                         bool aStacked);
  /// The line type the entity draws with when it is patterned, else null (solid).
  document::TCAD_LType* PatternLineType() const;
  /// The snap offer under the screen matrix Ms and the world matrix Mw.
  void Offer(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult, const TPoint3D& aLocal,
             int aFlag);
  /// The world matrix of snap points: OCS_WCS x the context's in a block, else OCS_WCS.
  core::Matrix SnapWorldMatrix(const TFangContextInfo& FCI);
  /// The pick square test of every snap search.
  bool PickSquareHits(const TPoint& P_, const TFangContextInfo& FCI);

  double FRadius;
  double FTopRadius;
  std::uint8_t FSegments = 32;
  int FLoops = 1;
  core::TPointList FVirtualPoints;
};

class TArc_ : public TCircle_ {
 public:
  static constexpr std::uint8_t kKind = 4;

  /// Angle_ and EndAngle_ in radians, counter-clockwise from the local X axis.
  TArc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
        double EndAngle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, int LayerID, int LinetypeID,
        TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TArc_"; }

  /// From an arc the end angle, then the circle's assignment and NotifyChange.
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The outline points (and their extruded copies).
  void RebuildExtents() override;
  /// End, centre, midpoint, quadrant and perpendicular snaps (OSMode 1, 4, 2, 16, 128).
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// A full turn as the circle; otherwise only the side quads of an extruded arc.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int SortOrder() const override { return 34; }
  /// Ellipses, arcs, faces and polylines.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The circle's fields, then "FEndAngle".
  const TEntityXMLLayout& XMLLayout() const override;

  /// The arc from Angle to EndAngle; in a hatch boundary without ZTFlag bit 128 clockwise.
  void UpdateVirtualPoints() override;
  /// Start and end angle coincide (modulo a full turn).
  bool IsFullCircle() const override;

  double EndAngle() const { return FEndAngle; }
  void SetEndAngle(double aValue) { SetField(FEndAngle, aValue); }

  /// The direction bit of an arc in a hatch boundary: counter-clockwise.
  static constexpr int kCounterClockwiseFlag = 128;

 protected:
  core::TPointList TopOutline() const override;
  /// The angles the outline runs between: in a hatch boundary without the direction bit the
  /// stored ones mirrored (the arc is clockwise there).
  void OutlineAngles(double& S, double& E) const;
  /// The snap points of an arc-shaped outline between the normalised angles.
  void OfferArcPoints(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult, int osmode);

  double FEndAngle;
};

}  // namespace cad::entities
