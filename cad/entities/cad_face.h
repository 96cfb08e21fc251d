#pragma once
// The 3D face (a flat three- or four-cornered polygon in space) and the solid (the same
// corners as a filled area, extruded into a prism by the thickness).

#include "cad/entities/cad_entity.h"

#include <array>

namespace cad::entities {

class T3DFace_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 13;

  /// The corners are kept in the order given (a triangle repeats P3 as P4); ZTFlag 3 asks for
  /// both sides filled.
  T3DFace_(std::uint8_t LW, double LTS, const TPoint3D& Extr_, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_,
           const TPoint3D& p3_, const TPoint3D& p4_, std::int16_t Flag70_, std::int16_t ColIndex, int LayerID,
           int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind,
           std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "T3DFace_"; }

  /// The normal of the corners: first edge (P3 - P1 when P2 repeats P1) across the last edge
  /// (P3 - P1 when P4 repeats P1); (0, 0, 1) when the two run the same way.
  static TPoint3D FaceNormal(const std::array<TPoint3D, 4>& aCorners);

  /// From a face (a solid is one) the corners and Flag70, then the base.
  void Assign(const TGLPersistent& Source) override;
  /// Filled front and back with Fillmode 1 and ZTFlag bits 1 and 2, else the outline.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  void RebuildExtents() override;
  /// End, mid and perpendicular snap (OSMode bits 1, 2, 128) when the pick square touches.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Inside the convex hull of the projected corners (top corners too with a thickness).
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The world vector in object coordinates added to every corner.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// Faces (solids too) and both polyline kinds.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The base fields, then point3d "FP1" ... "FP4" and int "FFlag70". An element without
  /// them (as older files were written) leaves the corners at the origin.
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 50; }

  const TPoint3D& P1() const { return FPolyPoints[0]; }
  void SetP1(const TPoint3D& aValue) { SetPointField(FPolyPoints[0], aValue); }
  const TPoint3D& P2() const { return FPolyPoints[1]; }
  void SetP2(const TPoint3D& aValue) { SetPointField(FPolyPoints[1], aValue); }
  const TPoint3D& P3() const { return FPolyPoints[2]; }
  void SetP3(const TPoint3D& aValue) { SetPointField(FPolyPoints[2], aValue); }
  const TPoint3D& P4() const { return FPolyPoints[3]; }
  void SetP4(const TPoint3D& aValue) { SetPointField(FPolyPoints[3], aValue); }
  std::uint8_t Flag70() const { return FFlag70; }
  void SetFlag70(std::uint8_t aValue) { SetField(FFlag70, aValue); }
  const std::array<TPoint3D, 4>& PolyPoints() const { return FPolyPoints; }

  /// One cap of a solid: a triangle strip P1 P2 P3 P4 with its normal, textured along the
  /// first edge when the entity has a brush; nothing when the edges run the same way.
  void RenderTopQuad(TRenderContextInfo& rci, const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_,
                     const TPoint3D& P4_);

 protected:
  /// The face's drawing, also the solid's with no thickness.
  void BuildFace(TRenderContextInfo& rci);
  /// The corners, and with a thickness the top corners after them.
  std::vector<TPoint3D> PickCorners() const;

  std::array<TPoint3D, 4> FPolyPoints;
  std::uint8_t FFlag70 = 0;
};

class TSolid_ : public T3DFace_ {
 public:
  static constexpr std::uint8_t kKind = 14;

  TSolid_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_, const TPoint3D& p3_,
          const TPoint3D& p4_, const TPoint3D& Extrusion_, double Thickness_, std::int16_t ColIndex, int LayerID,
          int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind,
          std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TSolid_"; }

  /// Walls over the thickness and both caps facing outwards; with no thickness the face.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The face's edges, then the top and the vertical edges.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  int SortOrder() const override { return 51; }
};

}  // namespace cad::entities
