#pragma once
// The two meshes kept in a polyline's vertex list: the polygon mesh (an M x N grid of points,
// row after row, drawn as triangle strips or as a wire net) and the polyface mesh (points,
// then one face-record vertex per face naming its corners by 1-based number). A point a grid
// or face names beyond the list is the origin.

#include "cad/entities/cad_polyline.h"
#include "cad/entities/cad_xml.h"

#include <array>
#include <vector>

namespace cad::entities {

/// Point k of the list, the origin for k outside it.
TPoint3D MeshPoint(const core::TPointList& aPoints, long long k);

class TPolygon_mesh_ : public TPolyline_ {
 public:
  static constexpr std::uint8_t kKind = 16;
  /// Flag70 bits: the last row joins the first (M direction), each row closes (N direction).
  static constexpr std::int32_t kClosedM = 1;
  static constexpr std::int32_t kClosedN = 32;

  /// The vertices are copied; thickness and widths 0.
  TPolygon_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                 const core::TVertexList* VertexList_, std::uint8_t Flag70_, std::uint8_t Flag71_,
                 std::uint8_t Flag72_, std::uint8_t Flag73_, std::uint8_t Flag74_, std::uint8_t Flag75_,
                 std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                 std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TPolygon_mesh_"; }

  /// The normal of the quad at a (a-below and a-right edges): the row-edge cross product
  /// (below-right minus below) when that is zero, (0, 0, 1) when both are; normalised.
  static TPoint3D QuadNormal(const TPoint3D& a, const TPoint3D& below, const TPoint3D& right,
                             const TPoint3D& belowRight);

  /// Triangle strips (filled with Fillmode on and ZTFlag bit 1) or the wire net.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  void RebuildExtents() override;
  /// The polyline's, then from a polygon mesh Flag71 .. Flag75.
  void Assign(const TGLPersistent& Source) override;
  /// The base entity's test: inside the screen outline of the extents box.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// The segments the wire net draws, closing segments included; false with at most two
  /// points.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  int SortOrder() const override { return 65; }
  /// The polyline's values, then int "FFlag71" .. "FFlag75" (the grid's shape); an element
  /// written without them leaves the flags as they were, as before.
  const TEntityXMLLayout& XMLLayout() const override;

  /// Rows and points per row in use: Flag73 x Flag74 with a surface type, else Flag71 x Flag72.
  int Rows() const { return FFlag75 != 0 ? FFlag73 : FFlag71; }
  int Columns() const { return FFlag75 != 0 ? FFlag74 : FFlag72; }
  std::uint8_t Flag71() const { return FFlag71; }
  std::uint8_t Flag72() const { return FFlag72; }
  std::uint8_t Flag73() const { return FFlag73; }
  std::uint8_t Flag74() const { return FFlag74; }
  std::uint8_t Flag75() const { return FFlag75; }

 private:
  /// The grid's segments as the wire net draws them, in grid indices.
  template <class F>
  void ForEachNetSegment(F&& aSegment) const;
  std::uint8_t FFlag71 = 0;
  std::uint8_t FFlag72 = 0;
  std::uint8_t FFlag73 = 0;
  std::uint8_t FFlag74 = 0;
  std::uint8_t FFlag75 = 0;
};

class TPolyface_mesh_ : public TPolyline_ {
 public:
  static constexpr std::uint8_t kKind = 15;
  using TFaceList = std::vector<TPolyFace>;

  /// The vertices are copied; P1 the origin, thickness 0.
  TPolyface_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const core::TVertexList* VertexList_,
                  double StartWidth_, double EndWidth_, std::uint8_t Flag70_, int PointCount_, int FaceCount_,
                  std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                  std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TPolyface_mesh_"; }

  /// Points and faces from the vertex list. Counts beyond the list read only the vertices
  /// there are (the counts stay): missing points are the origin, missing face records no face.
  void GetVirtualPoints();

  /// Textured triangles (a material name and fill mode) or line loops of each face's first
  /// three corners.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Points and faces rebuilt, then the base's change (extents and matrix dirty, OnChange).
  void NotifyChange(TGLPersistent* Sender) override;
  void RebuildExtents() override;
  /// The polyline's, then from a polyface mesh the counts, points and faces.
  void Assign(const TGLPersistent& Source) override;
  /// Every one of the first FPointCount points inside; a mesh without points is not.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The polyline's, then int "FPointCount" and "FFaceCount".
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 64; }

  int PointCount() const { return FPointCount; }
  int FaceCount() const { return FFaceCount; }
  const TFaceList& FaceList() const { return FFaceList; }
  /// The three drawn corners of a face: V[k - 1] for its first three numbers (the origin for
  /// a number of 0 or below or beyond the points).
  std::array<TPoint3D, 3> FaceCorners(const TPolyFace& aFace) const;

 private:
  bool ProjectFace(const TFangContextInfo& FCI, const TPolyFace& aFace, std::array<TPoint, 3>& aScreen);

  int FPointCount = 0;
  int FFaceCount = 0;
  TFaceList FFaceList;
};

}  // namespace cad::entities
