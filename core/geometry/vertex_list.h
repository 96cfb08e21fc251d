#pragma once
// Polyline vertices with bulges (the arc to the next vertex), their owning list, the
// expansion of a bulged polyline into points, and the arc and ellipse helpers it uses.

#include "core/geometry/point3d.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Texts of the CAD object lists and drawing tables.
/// The name of the standard floor, group and construction of a new object list.
inline constexpr std::string_view StandardObjectName = "Standard";
/// The name of the standard group that a new floor gets.
inline constexpr std::string_view StandardGroupName = "Standard";
/// The name of the standard construction of a new group; empty-object removal keeps it.
inline constexpr std::string_view StandardConstructionName = "Standard";
inline constexpr std::string_view SCannotDeleteLayer = "Can not delete layer";
inline constexpr std::string_view SCannotDeleteStyle = "Can not delete style";
inline constexpr std::string_view SCannotDeleteLType = "Can not delete LType";
/// The name of the standard model space.
inline constexpr std::string_view SModelSpaceName = "Modellbereich";

using TBulgeList = std::vector<double>;

/// Base of the CAD kit's auxiliary lists.
class TCAD_List {
 public:
  TCAD_List() = default;
  virtual ~TCAD_List() = default;

  std::int32_t ID() const { return FID; }
  void SetID(std::int32_t aValue) { FID = aValue; }
  std::int32_t ParentID() const { return FParentID; }
  void SetParentID(std::int32_t aValue) { FParentID = aValue; }

 private:
  std::int32_t FID = 0;
  std::int32_t FParentID = 0;
};

/// One polyline vertex. Bulge = tan(theta / 4) of the arc to the next vertex: 0 straight,
/// positive counter-clockwise. Flag70 bit value 16 marks a spline frame control point.
class TZTVertex {
 public:
  static constexpr std::int32_t kSplineFrameFlag = 16;

  TZTVertex() = default;
  void assign(const TZTVertex& aSource) { *this = aSource; }

  const TPoint3D& P() const { return FP; }
  void SetP(const TPoint3D& aValue) { FP = aValue; }
  double X() const { return FP.x; }
  void SetX(double aValue) { FP.x = aValue; }
  double Y() const { return FP.y; }
  void SetY(double aValue) { FP.y = aValue; }
  double Z() const { return FP.z; }
  void SetZ(double aValue) { FP.z = aValue; }
  const std::string& handle() const { return FHandle; }
  void Sethandle(const std::string& aValue) { FHandle = aValue; }
  double Startwidth() const { return FStartwidth; }
  void SetStartwidth(double aValue) { FStartwidth = aValue; }
  double Endwidth() const { return FEndwidth; }
  void SetEndwidth(double aValue) { FEndwidth = aValue; }
  double Bulge() const { return FBulge; }
  void SetBulge(double aValue) { FBulge = aValue; }
  double Tangente() const { return FTangente; }
  void SetTangente(double aValue) { FTangente = aValue; }
  const TPoint3D& Extrusion() const { return FExtrusion; }
  void SetExtrusion(const TPoint3D& aValue) { FExtrusion = aValue; }
  std::int32_t Flag70() const { return FFlag70; }
  void SetFlag70(std::int32_t aValue) { FFlag70 = aValue; }
  std::int32_t Flag71() const { return FFlag71; }
  void SetFlag71(std::int32_t aValue) { FFlag71 = aValue; }
  std::int32_t Flag72() const { return FFlag72; }
  void SetFlag72(std::int32_t aValue) { FFlag72 = aValue; }
  std::int32_t Flag73() const { return FFlag73; }
  void SetFlag73(std::int32_t aValue) { FFlag73 = aValue; }
  std::int32_t Flag74() const { return FFlag74; }
  void SetFlag74(std::int32_t aValue) { FFlag74 = aValue; }

  bool IsSplineFrameControlPoint() const { return (FFlag70 & kSplineFrameFlag) != 0; }

 private:
  TPoint3D FP;
  std::string FHandle;
  double FStartwidth = 0.0;
  double FEndwidth = 0.0;
  double FBulge = 0.0;
  double FTangente = 0.0;
  TPoint3D FExtrusion;
  std::int32_t FFlag70 = 0;
  std::int32_t FFlag71 = 0;
  std::int32_t FFlag72 = 0;
  std::int32_t FFlag73 = 0;
  std::int32_t FFlag74 = 0;
};

/// An owning list of vertices.
class TVertexList : public TCAD_List {
 public:
  TVertexList() = default;
  TVertexList(const TVertexList&) = delete;
  TVertexList& operator=(const TVertexList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  /// An index outside the list is an EArgumentOutOfRangeException.
  TZTVertex& Items(int aIndex);
  const TZTVertex& Items(int aIndex) const;

  /// Appends a vertex at the origin with extrusion (0, 0, 1) and everything else zero.
  TZTVertex& NewItem();
  /// NewItem with the point and bulge; errors reach the caller.
  bool AddPoint(const TPoint3D& P, double Bulge);
  /// Before Index (0 .. Count); the list takes the vertex over.
  void Insert(int Index, std::unique_ptr<TZTVertex> Vertex);
  void Delete(int Index);
  void Clear() { FItems.clear(); }
  /// Frees all vertices, then copies those of aSource when there is one.
  void Assign(const TVertexList* aSource);

  void Move(const TPoint3D& aVector);
  /// About the world z axis through the origin.
  void Rotate(double angleInDeg);
  void FromWcsToOcs(const TPoint3D& aOcsAxis);
  void FromOcsToWcs(const TPoint3D& aOcsAxis);
  TPointList ToPointList() const;
  TBulgeList ToBulgeList() const;

  /// The polyline as points: straight segments by their end vertex, bulged ones by arc
  /// points; closed (Flag70 bit 0) with the closing segment. An empty list has no first
  /// vertex to start from: EArgumentOutOfRangeException.
  TPointList GetPolylinePoints(std::int32_t Flag70, std::uint8_t Segments) const;
  /// The same with an exact zero test for straight segments, and spline frame control
  /// points contributing (as plain points) only when SPLFrame is true; an empty list raises
  /// as above.
  TPointList GetPolylinePoints(std::uint8_t Flag70, bool SPLFrame, std::uint8_t Segments) const;

 private:
  std::vector<std::unique_ptr<TZTVertex>> FItems;
};

/// Centre and radius of the arc from P1 to P2 with the bulge; nothing written for bulge 0.
void BulgeToArc(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& aCenter, double& aRadius, double aBulge);
/// The radius of the circle through three points; 0 when they are collinear.
double CircleRadiusFrom3Points(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3);
/// The direction angles (radians) of A and B seen from aCenter; aEnd >= aStart, so the arc
/// from aStart to aEnd runs counter-clockwise.
void GetArcAngles(const TPoint3D& aCenter, const TPoint3D& A, const TPoint3D& B, double& aStart, double& aEnd);
/// At least four points of the counter-clockwise arc from aStart to aEnd; none when the
/// sweep is not finite or would need more than kMaxArcPoints.
void ArcPointList(const TPoint3D& aCenter, int aSegments, double aRadius, double aStart, double aEnd,
                  TPointList& aResult);
/// An elliptic arc about the origin by parameter angles measured from the major axis.
void EllipseArcPointsAtOrigin(const TPoint3D& aMajorAxis, double aRatio, double aStartParam, double aEndParam,
                              TPointList& aResult);
void EllipseArcPoints(const TPoint3D& aCenter, const TPoint3D& aMajorAxis, double aRatio, double aStartParam,
                      double aEndParam, TPointList& aResult);
/// The x and y extremes over the array; all four 0 when it is empty.
void PointListBounds2D(const TPointList& aList, double& aMinX, double& aMinY, double& aMaxX, double& aMaxY);

}  // namespace core
