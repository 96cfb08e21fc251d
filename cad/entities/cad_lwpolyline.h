#pragma once
// The light-weight polyline: a chain of vertices in its OCS plane with bulges (arcs to the
// next vertex), an elevation along the OCS normal and a thickness that extrudes the outline
// into walls; with the face bits of ZTFlag a filled prism. Arcs are resolved once per change
// into the virtual points that everything drawn, tested and measured works on. Widths are
// data only.

#include "cad/entities/cad_entity.h"
#include "core/geometry/vertex_list.h"

namespace cad::entities {

class TLWPolyline_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 12;
  /// ZTFlag bits read while filling (never in the line polygon mode).
  static constexpr int kFillTop = 1;
  static constexpr int kFillBottom = 2;
  static constexpr int kWalls = 4;

  /// One vertex per point, with the bulge of the same index (0 where Bulges is shorter).
  TLWPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               const core::TPointList& Points, const core::TBulgeList& Bulges, double Flag38_, double Flag43_,
               std::int16_t Flag70_, std::int16_t ColIndex, int LayerID, int LinetypeID,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TLWPolyline_"; }

  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Rebuilds the virtual points, then the base's change.
  void NotifyChange(TGLPersistent* Sender) override;
  void RebuildExtents() override;
  /// The base matrix with the elevation lifted in front of it.
  void InitMatrix() override;
  /// From a light-weight polyline the vertices and the four settings; then the base.
  void Assign(const TGLPersistent& Source) override;
  /// End and straight-segment mid points of the vertices (lifted too with a thickness).
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The base and top faces of a closed chain, the wall quadrilaterals with a thickness.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// From two virtual points on: base edges, and with a thickness top and vertical edges.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// In the plane by the OCS x and y of the vector, the elevation by its z.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// Light-weight polylines only; the context's excluded entity is skipped.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The base fields, then int "FFlag70", float "FFlag38", float "FFlag43", int "FSegments"
  /// and the vertex list "VertexList".
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 63; }

  /// Appends a vertex; the caller notifies when done.
  void AddPoint(const TPoint3D& P, double B);
  /// A vertex before Index; out of range is an EArgumentOutOfRangeException. No notice.
  void InsertPoint(int Index, const TPoint3D& P, double B);
  /// Removes vertex i (range checked as InsertPoint) and notifies.
  void DeletePoint(int i);
  bool hasBulges() const;
  /// Some vertex width above 0; Flag43 does not count.
  bool hasWidths() const;

  std::int32_t Flag70() const { return FFlag70; }
  void SetFlag70(std::int32_t aValue) { SetField(FFlag70, aValue); }
  double Flag38() const { return FFlag38; }
  void SetFlag38(double aValue) { SetField(FFlag38, aValue); }
  double Flag43() const { return FFlag43; }
  void SetFlag43(double aValue) { SetField(FFlag43, aValue); }
  std::int32_t Segments() const { return FSegments; }
  void SetSegments(std::int32_t aValue) { SetField(FSegments, aValue); }
  const core::TPointList& VirtualPoints() const { return FVirtualPoints; }
  core::TVertexList& VertexList() { return FVertexList; }
  const core::TVertexList& VertexList() const { return FVertexList; }
  bool Closed() const { return (FFlag70 & 1) != 0; }

 private:
  void UpdateVirtualPoints();
  /// Closed, or the chain's ends meet within 1e-10, with more than two virtual points.
  bool HasFaces() const;
  /// The normal, then the nodes tessellated (reversed when inverted) or as a line strip.
  void DrawContour(TRenderContextInfo& rci, const std::vector<TPoint3D>& aNodes, const TPoint3D& aNormal, bool aFill,
                   bool aInvert);
  /// A face: both sides filled when asked, else the outline.
  void DrawFace(TRenderContextInfo& rci, const std::vector<TPoint3D>& aNodes, bool aFill, bool aInvertFirst);
  /// The points projected (lifted by the thickness when asked); false without a projection.
  bool Project(const TFangContextInfo& FCI, const core::TPointList& aPoints, bool aLifted,
               std::vector<TPoint>& aScreen);

  std::int32_t FFlag70 = 0;
  double FFlag38 = 0.0;
  double FFlag43 = 0.0;
  std::int32_t FSegments = 32;
  core::TPointList FVirtualPoints;
  core::TVertexList FVertexList;

};

}  // namespace cad::entities
