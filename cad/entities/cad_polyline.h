#pragma once
// The 3D polyline: vertices in the OCS drawn as a chain (only with the 3D bit of Flag70),
// curve- and spline-fit polylines splitting their frame control points from the drawn
// chain, an optional thickness drawn as lines. Widths are data only.

#include "cad/entities/cad_entity.h"
#include "core/geometry/vertex_list.h"

namespace cad::entities {

/// A node of a polyline's node collection with its start and end width (1 when new).
class TGLPolyLineNode : public TGLPersistent {
 public:
  explicit TGLPolyLineNode(class TGLPolyLineNodes* aCollection, const TPoint3D& aPoint = {})
      : FCollection(aCollection), FPoint(aPoint) {}
  std::string ClassName() const override { return "TGLPolyLineNode"; }
  /// The point from any node, the widths from a polyline node.
  void Assign(const TGLPersistent& Source) override;

  const TPoint3D& Point() const { return FPoint; }
  double StartWidth() const { return FStartWidth; }
  void SetStartWidth(double aValue);
  double EndWidth() const { return FEndWidth; }
  void SetEndWidth(double aValue);

 private:
  TGLPolyLineNodes* FCollection;
  TPoint3D FPoint;
  double FStartWidth = 1.0;
  double FEndWidth = 1.0;
};

/// The nodes of a polyline; a change restructures the owning scene object. An entity's own
/// change ignores senders of the two node classes.
class TGLPolyLineNodes : public TGLPersistent {
 public:
  explicit TGLPolyLineNodes(TGLQRTSceneObject* aOwner) : FOwner(aOwner) {}
  std::string ClassName() const override { return "TGLPolyLineNodes"; }

  TGLPolyLineNode& AddNode(const TPoint3D& aPoint);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TGLPolyLineNode& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  TGLPolyLineNode& Items(int aIndex) { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void NotifyChange();

 private:
  TGLQRTSceneObject* FOwner;
  std::vector<std::unique_ptr<TGLPolyLineNode>> FItems;
};

/// Senders that are polyline nodes or node collections.
bool IsPolyLineNodeSender(const TGLPersistent* aSender);

class TPolyline_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 21;
  /// Flag70 bits acted on.
  static constexpr std::int32_t kClosed = 1;
  static constexpr std::int32_t kCurveFit = 2;
  static constexpr std::int32_t kSplineFit = 4;
  static constexpr std::int32_t k3DPolyline = 8;

  /// The vertices of VertexList_ are copied (none when null).
  TPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_, double Thickness_,
             const core::TVertexList* VertexList_, double StartWidth_, double EndWidth_, std::uint8_t Flag70_,
             std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
             std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TPolyline_"; }

  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Rebuilds the virtual and frame points, then the base's change.
  void NotifyChange(TGLPersistent* Sender) override;
  void RebuildExtents() override;
  /// From a polyline P1, Flag70, the widths and the vertices; then the base.
  void Assign(const TGLPersistent& Source) override;
  /// End and straight-segment mid points of the vertices (frame vertices included).
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// From two virtual points on: the segments, with a thickness the vertical edges.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Every vertex by the world vector; P1 stays.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// Polylines only, the polyline itself included.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The base fields, then int "FFlag70", float "FStartWidth", "FEndWidth", point3d "FP1"
  /// and the vertex list "VertexList".
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 62; }

  /// Appends a vertex at P and notifies.
  void AddPoint(const TPoint3D& P);

  std::int32_t Flag70() const { return FFlag70; }
  void SetFlag70(std::int32_t aValue) { SetField(FFlag70, aValue); }
  double StartWidth() const { return FStartWidth; }
  void SetStartWidth(double aValue) { SetField(FStartWidth, aValue); }
  double EndWidth() const { return FEndWidth; }
  void SetEndWidth(double aValue) { SetField(FEndWidth, aValue); }
  const TPoint3D& P1() const { return FP1; }
  void SetP1(const TPoint3D& aValue) { SetPointField(FP1, aValue); }
  core::TPointList PolyPoints() const { return FVertexList.ToPointList(); }
  core::TVertexList& VertexList() { return FVertexList; }
  const core::TVertexList& VertexList() const { return FVertexList; }
  const core::TPointList& VirtualPoints() const { return FVirtualPoints; }
  const core::TPointList& SplineFramePoints() const { return Fsplfrm_pts; }
  bool Closed() const { return (FFlag70 & kClosed) != 0; }

 protected:
  /// The drawn points; the meshes derive theirs from the vertex list in their own way.
  core::TPointList FVirtualPoints;

 private:
  void UpdateVirtualPoints();
  bool Project(const TFangContextInfo& FCI, bool aLifted, std::vector<TPoint>& aScreen);
  void LineStrip(document::TGLApi& gl, const core::TPointList& aPoints, bool aClose);

  TPoint3D FP1;
  std::int32_t FFlag70 = 0;
  double FStartWidth = 0.0;
  double FEndWidth = 0.0;
  core::TVertexList FVertexList;
  core::TPointList Fsplfrm_pts;

};

}  // namespace cad::entities
