/*
 * Evaluates rational B-spline curves, turns them into polylines and computes the control points of
 * a cubic spline through given fit points. Order, control points and knots have to be in place
 * before a curve is drawn, because both drawing paths read them through getters that throw on a
 * bad index. One path halves the parameter range of the curve itself; the other turns each span
 * between two fit points into a cubic Bezier and flattens that, and falls back to the first when
 * there is no span. Both stop halving at a tolerance or a depth limit.
 */
#include "cad/geometry/cad_nurbs.h"

#include "cad/geometry/double_matrix.h"
#include "core/base/errors.h"

#include <cmath>
#include <string>

namespace cad::geometry {

namespace {

[[noreturn]] void ThrowListIndex(int aIndex) {
  throw core::EArgumentOutOfRangeException("List index out of bounds (" + std::to_string(aIndex) + ")");
}

TPoint3D XYZ(const TPoint4D& p) { return {p.x, p.y, p.z}; }

TPoint3D Half(const TPoint3D& a, const TPoint3D& b) { return a.Scale(0.5).Add(b.Scale(0.5)); }

}  // namespace

void TNurbsControlList::GetFromPointList(const TPointList4D& PointList) { FItems = PointList; }

void TNurbsControlList::GetFromPointList(const TPointList& PointList, const TDoubleArray& Weights) {
  // Checked before the list is cleared, so a throw leaves the old points in place. The index
  // reported is that of the first missing weight; surplus weights are ignored.
  if (Weights.size() < PointList.size()) ThrowListIndex(static_cast<int>(Weights.size()));
  FItems.clear();
  for (std::size_t i = 0; i < PointList.size(); ++i) FItems.push_back(PointList[i].ToPoint4d(Weights[i]));
}

TPoint4D TNurbsControlList::GetNCP(int Index) const {
  if (Index < 0 || Index >= Count()) ThrowListIndex(Index);
  return FItems[static_cast<std::size_t>(Index)];
}

// An index at or past the end appends, whatever its value: with 3 points, index 7 stores at 3.
// Filling a list therefore has to go in ascending order.
void TNurbsControlList::SetNCP(int Index, const TPoint4D& Value) {
  if (Index < 0) ThrowListIndex(Index);
  if (Index < Count())
    FItems[static_cast<std::size_t>(Index)] = Value;
  else
    FItems.push_back(Value);
}

double TNurbsKnotList::GetNKP(int Index) const {
  if (Index < 0 || Index >= Count()) ThrowListIndex(Index);
  return FItems[static_cast<std::size_t>(Index)];
}

// Appends past the end by the same rule as SetNCP.
void TNurbsKnotList::SetNKP(int Index, double Value) {
  if (Index < 0) ThrowListIndex(Index);
  if (Index < Count())
    FItems[static_cast<std::size_t>(Index)] = Value;
  else
    FItems.push_back(Value);
}

// Cox-de Boor recursion for degree p. With knots 0, 1, 2 and i = 0, p = 1, u = 0.5, a is 0.5 and b
// is 0, which gives 0.5. Knots up to i + p + 1 are read, so a curve needs at least as many knots
// as control points plus order, or GetNKP throws.
double TNurbs::BasisFunction(int i, int p, double u) const {
  const auto knot = [this](int k) { return FKnots.GetNKP(k); };
  if (p == 0) return (knot(i) <= u && u < knot(i + 1)) ? 1.0 : 0.0;
  // The half-open range tests also keep repeated knots from dividing by zero.
  const double a = (knot(i) <= u && u < knot(i + p)) ? (u - knot(i)) / (knot(i + p) - knot(i)) : 0.0;
  const double b =
      (knot(i + 1) <= u && u < knot(i + p + 1)) ? (knot(i + p + 1) - u) / (knot(i + p + 1) - knot(i + 1)) : 0.0;
  return a * BasisFunction(i, p - 1, u) + b * BasisFunction(i + 1, p - 1, u);
}

TPoint3D TNurbs::CurvePoint(double u) const {
  TPoint3D sum;
  double denominator = 0.0;
  for (int i = 0; i < FControlPoints.Count(); ++i) {
    const TPoint4D cp = FControlPoints.GetNCP(i);
    // The weight is multiplied in here, so the control points are expected to hold plain
    // coordinates, not weighted ones.
    const double c = BasisFunction(i, FOrdnung - 1, u) * cp.w;
    sum = sum.Add(cp.x * c, cp.y * c, cp.z * c);
    denominator += c;
  }
  // The denominator is 0 where no basis function is active, for example outside the knot range;
  // the undivided sum is returned then.
  return denominator != 0.0 ? sum.Scale(1.0 / denominator) : sum;
}

// Adds only points strictly between A and B, in the order of rising u; the caller adds the two
// ends.
void TNurbs::SubdivideSpan(const TPoint3D& A, const TPoint3D& B, double ua, double ub, double tolerance, int aDepth,
                           TPointList& aResult) const {
  const double um = (ua + ub) / 2.0;
  const TPoint3D M = CurvePoint(um);
  // Written as a negation so that a NaN distance ends the recursion too.
  if (!(M.DistanceToLine(A, B) > tolerance)) return;
  if (aDepth < kMaxSubdivisionDepth) SubdivideSpan(A, M, ua, um, tolerance, aDepth + 1, aResult);
  aResult.push_back(M);
  if (aDepth < kMaxSubdivisionDepth) SubdivideSpan(M, B, um, ub, tolerance, aDepth + 1, aResult);
}

TPointList TNurbs::NurbSpline(double tolerance) const {
  TPointList result;
  if (FKnots.Count() == 0) return result;
  const double u0 = FKnots.GetNKP(0);
  // Every basis function is 0 at the last knot: the end is taken a tolerance before it.
  const double u1 = FKnots.GetNKP(FKnots.Count() - 1) - tolerance;
  const TPoint3D P0 = CurvePoint(u0);
  result.push_back(P0);
  const TPoint3D P1 = CurvePoint(u1);
  SubdivideSpan(P0, P1, u0, u1, tolerance, 0, result);
  result.push_back(P1);
  return result;
}

void TNurbs::NurbSpline2(double tolerance, const TPointList& fitpoints, TPoint3DList& tmplist3d) const {
  const int n = static_cast<int>(fitpoints.size()) - 1;
  // Fewer than two fit points make no span. The curve is then drawn from its control points with a
  // fixed tolerance of 0.001.
  if (n < 1) {
    tmplist3d.AddList(NurbSpline(0.001));
    return;
  }
  // Knot intervals of the spans; none outside them.
  const auto delta = [&](int i) {
    // With order 4, knots 0 0 0 0 1 3 3 3 3 and n = 2 this gives 1 and 2. The zeros outside let
    // the formulas below hold next to the ends.
    if (i < 0 || i >= n) return 0.0;
    return FKnots.GetNKP(FOrdnung + i) - FKnots.GetNKP(FOrdnung + i - 1);
  };
  std::vector<TPoint3D> C(static_cast<std::size_t>(n + 1));
  // C[i] is control point i + 1. The first control point is skipped because the spans take their
  // end points from the fit points.
  for (int i = 0; i <= n; ++i) C[i] = XYZ(FControlPoints.GetNCP(i + 1));
  const auto zero = [](double s) { return std::fabs(s) <= 1e-8; };
  // The Bezier points of every span first, so that a short control list fails before output.
  std::vector<TPoint3D> inner(static_cast<std::size_t>(2 * n));
  for (int i = 0; i < n; ++i) {
    TPoint3D b1;
    TPoint3D b2;
    if (i == 0) b1 = C[0];
    if (i == n - 1) b2 = C[n];
    // With n = 1 both end cases apply to the same span: delta(-1) and delta(1) are 0, so b1 comes
    // out as C[0] and b2 as C[1].
    if (i == n - 1) {
      const double s = delta(n - 1) + delta(n - 2);
      b1 = zero(s) ? C[n] : (C[n - 1].Scale(delta(n - 1)) + C[n].Scale(delta(n - 2))).Scale(1.0 / s);
    }
    if (i == 0) {
      const double s = delta(0) + delta(1);
      b2 = zero(s) ? C[0] : (C[0].Scale(delta(1)) + C[1].Scale(delta(0))).Scale(1.0 / s);
    }
    if (i >= 1 && i <= n - 2) {
      const double s = delta(i - 1) + delta(i) + delta(i + 1);
      if (zero(s)) {
        b1 = b2 = C[i];
      } else {
        // With equal intervals the two points divide the leg from C[i] to C[i + 1] into thirds: b1
        // = (2 C[i] + C[i + 1]) / 3 and b2 = (C[i] + 2 C[i + 1]) / 3.
        b1 = (C[i].Scale(delta(i) + delta(i + 1)) + C[i + 1].Scale(delta(i - 1))).Scale(1.0 / s);
        b2 = (C[i].Scale(delta(i + 1)) + C[i + 1].Scale(delta(i - 1) + delta(i))).Scale(1.0 / s);
      }
    }
    inner[2 * i] = b1;
    inner[2 * i + 1] = b2;
  }
  for (int i = 0; i < n; ++i) {
    const TPoint3D& b0 = fitpoints[i];
    const TPoint3D& b1 = inner[2 * i];
    const TPoint3D& b2 = inner[2 * i + 1];
    const TPoint3D& b3 = fitpoints[i + 1];
    // Each span adds only its start, so a fit point shared by two spans appears once; the last one
    // follows after the loop.
    tmplist3d.Add(b0);
    const double length = b1.Subtract(b0).VectorLength() + b2.Subtract(b1).VectorLength() + b3.Subtract(b2).VectorLength();
    // A span whose four points coincide has no chord to measure against and adds nothing more.
    if (std::fabs(length) > 1e-10) FlattenBezier(b0, b1, b2, b3, tolerance, tmplist3d);
  }
  tmplist3d.Add(fitpoints[n]);
}

void FlattenBezier(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c, const TPoint3D& d, double aTolerance,
                   TPoint3DList& aList, int aDepth) {
  const TPoint3D ab = Half(a, b);
  const TPoint3D bc = Half(b, c);
  const TPoint3D cd = Half(c, d);
  const TPoint3D abc = Half(ab, bc);
  const TPoint3D bcd = Half(bc, cd);
  const TPoint3D m = Half(abc, bcd);
  if (!(m.DistanceToLine(a, d) > aTolerance)) return;
  if (aDepth < kMaxSubdivisionDepth) FlattenBezier(a, ab, abc, m, aTolerance, aList, aDepth + 1);
  aList.Add(m);
  if (aDepth < kMaxSubdivisionDepth) FlattenBezier(m, bcd, cd, d, aTolerance, aList, aDepth + 1);
}

// The order is the degree plus one, so a cubic passes 3. Points are appended to OutList, which is
// not cleared.
void NurbsCurvePoints(const TPointList& FitPoints, const TPointList4D& ControlPoints, const TDoubleArray& Knots,
                      int Degree, double Tolerance, TPoint3DList& OutList) {
  TNurbs nurbs;
  nurbs.SetOrdnung(Degree + 1);
  nurbs.ControlPoints().GetFromPointList(ControlPoints);
  nurbs.Knots().GetFromDoubleArray(Knots);
  nurbs.NurbSpline2(Tolerance, FitPoints, OutList);
}

// Writes only x, y and z of ctrl[1] to ctrl[n + 1]. The weights and the first and last control
// points stay as the caller set them.
TPointList4D& SplineControlPointsFromFitPoints(TPointList4D& ctrl, const TPointList& F, const TDoubleArray& knots,
                                               const TPoint3D& StartTangent, const TPoint3D& EndTangent) {
  const int n = static_cast<int>(F.size()) - 1;
  // The last interval, delta(n - 1), reads knots[n + 3], hence at least n + 4 knots.
  if (n < 1 || ctrl.size() < static_cast<std::size_t>(n + 3) || knots.size() < static_cast<std::size_t>(n + 4))
    throw core::EArgumentOutOfRangeException("Too few fit points, control points or knots for the spline");
  const auto delta = [&](int i) { return (i < 0 || i >= n) ? 0.0 : knots[i + 4] - knots[i + 3]; };
  const auto setXYZ = [&](int i, const TPoint3D& p) {
    ctrl[i].x = p.x;
    ctrl[i].y = p.y;
    ctrl[i].z = p.z;
  };
  // The end derivative of a cubic is 3 / delta times the first leg of its control polygon, hence
  // the division by 3. Both tangents are added, which puts ctrl[n + 1] on the side EndTangent
  // points to.
  setXYZ(1, F[0].Add(StartTangent.Scale(delta(0) / 3.0)));
  setXYZ(n + 1, F[n].Add(EndTangent.Scale(delta(n - 1) / 3.0)));
  if (n == 1) return ctrl;
  if (n == 2) {
    const double s = delta(0) + delta(1);
    if (std::fabs(s) <= 1e-10) {
      setXYZ(2, F[1]);
    } else {
      // One equation for the single unknown ctrl[2]. With both intervals 1 it gives 2 F[1] -
      // (ctrl[1] + ctrl[3]) / 2.
      const TPoint3D sum = F[1].Scale(delta(0) + delta(1)) - XYZ(ctrl[1]).Scale(delta(1) * delta(1) / s) -
                           XYZ(ctrl[3]).Scale(delta(0) * delta(0) / s);
      setXYZ(2, sum.Scale(1.0 / (2.0 * delta(1) * delta(0) / s)));
    }
    return ctrl;
  }
  // Rows i = 1 .. n - 1 of the tridiagonal system belong to fit point i and solve ctrl[i + 1].
  const int m = n - 1;
  // Indices are column first, then row. With equal intervals of 1 an inner row is 1/3, 4/3, 1/3
  // against 2 F[i], the usual 1/6, 4/6, 1/6 rule doubled.
  TMatrix coefficients(m, m);
  for (int i = 1; i <= m; ++i) {
    const double left = delta(i - 2) + delta(i - 1) + delta(i);
    const double right = delta(i - 1) + delta(i) + delta(i + 1);
    if (i >= 2) coefficients.setvalues(i - 1, i, delta(i) * delta(i) / left);
    coefficients.setvalues(i, i, delta(i) * (delta(i - 2) + delta(i - 1)) / left +
                                     delta(i - 1) * (delta(i) + delta(i + 1)) / right);
    if (i <= m - 1) coefficients.setvalues(i + 1, i, delta(i - 1) * delta(i - 1) / right);
  }
  const TPoint3D first = XYZ(ctrl[1]);
  const TPoint3D last = XYZ(ctrl[n + 1]);
  double TPoint3D::*coordinates[3] = {&TPoint3D::x, &TPoint3D::y, &TPoint3D::z};
  double TPoint4D::*targets[3] = {&TPoint4D::x, &TPoint4D::y, &TPoint4D::z};
  for (int k = 0; k < 3; ++k) {
    TMatrix rightSide(1, m);
    for (int i = 1; i <= m; ++i) {
      double r = (delta(i - 1) + delta(i)) * (F[i].*coordinates[k]);
      // ctrl[1] and ctrl[n + 1] are already known from the tangents, so their terms move to the
      // right side of the first and last row.
      if (i == 1) r -= delta(1) * delta(1) / (delta(0) + delta(1)) * (first.*coordinates[k]);
      if (i == m) r -= delta(n - 2) * delta(n - 2) / (delta(n - 2) + delta(n - 1)) * (last.*coordinates[k]);
      rightSide.setvalues(1, i, r);
    }
    TMatrix work(0, 0);
    // The three coordinates share one matrix, so each solve gets its own copy to work on.
    work.CopyFromMatrix(coefficients);
    TMatrix solution(1, m);
    work.DreieckSolve_WithPivot(rightSide, solution);
    for (int i = 1; i <= m; ++i) ctrl[i + 1].*targets[k] = solution.getvalues(1, i);
  }
  return ctrl;
}

}  // namespace cad::geometry
