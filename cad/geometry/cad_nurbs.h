#pragma once
// NURBS curves flattened into polylines, and the control points of a cubic spline fitted through
// given points.
//
// Control points keep their coordinates as stored (not multiplied by the weight); w is the
// weight. The flattening divides a piece while its midpoint lies farther than the tolerance from
// its chord, at most kMaxSubdivisionDepth levels deep.

#include "core/geometry/point3d.h"
#include "core/geometry/point3d_list.h"

#include <vector>

namespace cad::geometry {

using core::TDoubleArray;
using core::TPoint3D;
using core::TPoint3DList;
using core::TPoint4D;
using core::TPointList;
using core::TPointList4D;

/// How often a piece is halved at most (a tolerance of 0 would never end otherwise).
inline constexpr int kMaxSubdivisionDepth = 16;

class TNurbsControlList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  void Clear() { FItems.clear(); }
  void GetFromPointList(const TPointList4D& PointList);
  /// Weights[i] becomes the weight of PointList[i]; a shorter Weights is an index error.
  void GetFromPointList(const TPointList& PointList, const TDoubleArray& Weights);
  /// An index outside the list is an EArgumentOutOfRangeException.
  TPoint4D GetNCP(int Index) const;
  /// Replaces the record at Index, or appends when Index is beyond the list; negative raises.
  void SetNCP(int Index, const TPoint4D& Value);

 private:
  std::vector<TPoint4D> FItems;
};

class TNurbsKnotList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  void Clear() { FItems.clear(); }
  void GetFromDoubleArray(const TDoubleArray& DA) { FItems = DA; }
  double GetNKP(int Index) const;
  void SetNKP(int Index, double Value);

 private:
  std::vector<double> FItems;
};

class TNurbs {
 public:
  /// Order (degree + 1); 4 after construction. Stored as given.
  int Ordnung() const { return FOrdnung; }
  void SetOrdnung(int aValue) { FOrdnung = aValue; }
  TNurbsControlList& ControlPoints() { return FControlPoints; }
  TNurbsKnotList& Knots() { return FKnots; }

  /// The point at parameter u; every basis function is 0 at the last knot, so there it is the
  /// origin.
  TPoint3D CurvePoint(double u) const;
  /// The curve from its control points and knots alone, from the first knot to the last knot
  /// minus the tolerance.
  TPointList NurbSpline(double tolerance) const;
  /// Appends the flattened curve: with two or more fit points as cubic Bezier spans through
  /// them, otherwise NurbSpline at the fixed tolerance 0.001.
  void NurbSpline2(double tolerance, const TPointList& fitpoints, TPoint3DList& tmplist3d) const;

 private:
  double BasisFunction(int i, int p, double u) const;
  void SubdivideSpan(const TPoint3D& A, const TPoint3D& B, double ua, double ub, double tolerance, int aDepth,
                     TPointList& aResult) const;

  int FOrdnung = 4;
  TNurbsControlList FControlPoints;
  TNurbsKnotList FKnots;
};

/// Appends to aList the points m of the de Casteljau halving of the cubic Bezier a, b, c, d
/// wherever m lies farther than aTolerance from the chord a-d.
void FlattenBezier(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c, const TPoint3D& d, double aTolerance,
                   TPoint3DList& aList, int aDepth = 0);

/// Flattens the spline of the given degree into OutList (appended).
void NurbsCurvePoints(const TPointList& FitPoints, const TPointList4D& ControlPoints, const TDoubleArray& Knots,
                      int Degree, double Tolerance, TPoint3DList& OutList);

/// Writes x, y, z of ctrl[1 .. n + 1] (n = fit points - 1) of the clamped cubic through the fit
/// points with the given end tangents, and returns ctrl. A zero pivot of the tridiagonal system
/// passes on as the matrix's EMathError.
TPointList4D& SplineControlPointsFromFitPoints(TPointList4D& ctrl, const TPointList& F, const TDoubleArray& knots,
                                               const TPoint3D& StartTangent, const TPoint3D& EndTangent);

}  // namespace cad::geometry
