#pragma once
// An owning list of plane points that doubles as a closed polygon: the points in list order
// are its corners, and with two points or more the last joins the first.
//
// Operations with a unit read and write coordinates in that unit; those without one use the
// display length unit. Two values are the same within the default tolerance
// max(min(|a|, |b|) * 1e-12, 1e-12).

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

#include "persistence/generic_lists.h"
#include "calc/geometry/geometry_point2d.h"
#include "core/base/tolerance.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"
#include "core/geometry/point_utils.h"
#include "core/units/custom_value.h"

namespace calc {

using TLengthRecord = core::CustomValue<core::TLengthUnit, double, core::TLengthValue>;

template <class T = TGeometryPoint2D>
class TGeometryPoints2D : public persistence::TObjectList<T> {
  static_assert(std::is_base_of_v<TGeometryPoint2D, T>);
  using Base = persistence::TObjectList<T>;

 public:
  using Base::Count;
  using Base::IsEmpty;

  TGeometryPoints2D() = default;

  /// Appends a new point at (x, y) in aUnit; returns its index.
  int New(double x, double y, core::TLengthUnit aUnit) {
    T* point = Base::Add(std::make_unique<T>());
    point->X().SetValueAndUnit(x, aUnit);
    point->Y().SetValueAndUnit(y, aUnit);
    return static_cast<int>(Count()) - 1;
  }
  /// Appends a new point with P's coordinates read in the display unit.
  void Copy(const TGeometryPoint2D& P) { New(P.X().Value(), P.Y().Value(), core::TLengthValue::GlobalUnit()); }

  /// Replaces the points by new copies of aSource's.
  virtual void Assign(const TGeometryPoints2D& aSource) {
    if (&aSource == this) return;
    Base::Clear();
    for (const auto& p : aSource) Base::Add(std::make_unique<T>())->Assign(*p);
  }

  /// Replaces the points by those of aPointList (x, y in aUnit; z ignored).
  void FromPointList(const core::TPointList& aPointList, core::TLengthUnit aUnit) {
    Base::Clear();
    for (const core::TPoint3D& p : aPointList) New(p.x, p.y, aUnit);
  }
  core::TPointList AsPointList(core::TLengthUnit aUnit, double z) const {
    core::TPointList result;
    result.reserve(Count());
    for (const auto& p : *this) result.push_back(p->AsPoint3D(aUnit, z));
    return result;
  }
  core::TPointList2D AsPointList2D(core::TLengthUnit aUnit) const {
    core::TPointList2D result;
    result.reserve(Count());
    for (const auto& p : *this) result.push_back(p->AsPoint2D(aUnit));
    return result;
  }

  /// The first point at (x, y) in the display unit; nullptr when there is none.
  T* GetPointAt(double x, double y) const {
    for (const auto& p : *this)
      if (core::SameValue(p->X().Value(), x) && core::SameValue(p->Y().Value(), y)) return p.get();
    return nullptr;
  }

  /// Inserts a point at P (display unit) into the edge whose line lies nearest, after that
  /// edge's first corner, and returns it. Ties keep the earlier edge; the closing edge wins
  /// only when strictly nearer. An empty list raises the list's index error before anything
  /// is created.
  T* InsertPoint(const core::TPoint3D& P) {
    if (IsEmpty()) throw persistence::ERangeError("List index out of bounds");
    const core::TPointList corners = AsPointList(core::TLengthValue::GlobalUnit(), 0);
    const core::TPoint3D q{P.x, P.y, 0};
    const auto distance = [&q](const core::TPoint3D& L1, const core::TPoint3D& L2) {
      return q.Subtract(q.PerpendicularToLine(L1, L2)).VectorLength();
    };
    double best = std::numeric_limits<double>::infinity();
    std::ptrdiff_t index = -1;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
      const double d = distance(corners[i], corners[i + 1]);
      if (d < best) {
        best = d;
        index = static_cast<std::ptrdiff_t>(i);
      }
    }
    if (distance(corners.back(), corners.front()) < best) index = static_cast<std::ptrdiff_t>(corners.size()) - 1;
    if (index < 0) return nullptr;
    auto point = std::make_unique<T>();
    point->X().SetValueInGlobalUnit(P.x);
    point->Y().SetValueInGlobalUnit(P.y);
    return Base::Insert(static_cast<std::size_t>(index) + 1, std::move(point));
  }

  // --- extrema: 0 for an empty list ---
  double GetMaxX(core::TLengthUnit aUnit) const { return Extreme(aUnit, true, true); }
  double GetMaxY(core::TLengthUnit aUnit) const { return Extreme(aUnit, false, true); }
  double GetMinX(core::TLengthUnit aUnit) const { return Extreme(aUnit, true, false); }
  double GetMinY(core::TLengthUnit aUnit) const { return Extreme(aUnit, false, false); }

  /// The extreme coordinate as a length record, compared in the display unit.
  TLengthRecord GetMax_X() const { return ExtremeRecord(true, true); }
  TLengthRecord GetMax_Y() const { return ExtremeRecord(false, true); }
  TLengthRecord GetMin_X() const { return ExtremeRecord(true, false); }
  TLengthRecord GetMin_Y() const { return ExtremeRecord(false, false); }

  double GetMaxX() const { return GetMax_X().Value(); }
  double GetMaxY() const { return GetMax_Y().Value(); }
  double GetMinX() const { return GetMin_X().Value(); }
  double GetMinY() const { return GetMin_Y().Value(); }

  /// The smallest x (y) in aUnit that is above aMinValue and not the same value; aMinValue
  /// when no point has one.
  double GetMinX(core::TLengthUnit aUnit, double aMinValue) const { return SmallestAbove(aUnit, true, aMinValue); }
  double GetMinY(core::TLengthUnit aUnit, double aMinValue) const { return SmallestAbove(aUnit, false, aMinValue); }

  void GetExtrema(core::TLengthUnit aUnit, double& aMinX, double& aMinY, double& aMaxX, double& aMaxY) const {
    aMinX = aMinY = aMaxX = aMaxY = 0;
    bool first = true;
    for (const auto& p : *this) {
      const double x = p->X().GetValueIn(aUnit), y = p->Y().GetValueIn(aUnit);
      if (first) {
        aMinX = aMaxX = x;
        aMinY = aMaxY = y;
        first = false;
        continue;
      }
      aMinX = std::min(aMinX, x);
      aMaxX = std::max(aMaxX, x);
      aMinY = std::min(aMinY, y);
      aMaxY = std::max(aMaxY, y);
    }
  }
  /// Left = smallest x, Top = largest y, Right = largest x, Bottom = smallest y.
  core::TDblRect GetExtrema(core::TLengthUnit aUnit) const {
    double minX, minY, maxX, maxY;
    GetExtrema(aUnit, minX, minY, maxX, maxY);
    return {minX, maxY, maxX, minY};
  }

  /// Middle of the bounding box in aUnit; (0, 0) for an empty list.
  core::TPoint2D MidPoint(core::TLengthUnit aUnit) const {
    return {(GetMin_X().GetValueIn(aUnit) + GetMax_X().GetValueIn(aUnit)) / 2,
            (GetMin_Y().GetValueIn(aUnit) + GetMax_Y().GetValueIn(aUnit)) / 2};
  }

  /// P lies on the outline within 1e-12 (display unit).
  bool PointAtPolygon(const TGeometryPoint2D& P) const { return PointAtPolygonWithEps(P, 1E-12L); }
  /// The same within Epsilon; 0 stands for 1e-16.
  bool PointAtPolygonWithEps(const TGeometryPoint2D& P, core::Extended Epsilon) const {
    if (Count() < 2) return false;
    if (Epsilon == 0) Epsilon = core::kExtendedResolution;
    const core::TPointList corners = AsPointList(core::TLengthValue::GlobalUnit(), 0);
    const core::TPoint3D q = P.AsPoint3D();
    const auto onEdge = [&](const core::TPoint3D& L1, const core::TPoint3D& L2) {
      return std::fabs(static_cast<core::Extended>(q.DistanceToLineSegment(L1, L2))) <= Epsilon;
    };
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
      if (onEdge(corners[i], corners[i + 1])) return true;
    return onEdge(corners.back(), corners.front());
  }
  /// P lies inside by the even-odd crossing test (display unit).
  bool PointInPolygon(const TGeometryPoint2D& P) const {
    return core::PointInPolygon(P.AsPoint3D(), AsPointList(core::TLengthValue::GlobalUnit(), 0));
  }

  // --- transforms of the existing points ---
  void MovePoints(double aDeltaX, double aDeltaY, core::TLengthUnit aUnit) {
    for (const auto& p : *this) p->Move(aDeltaX, aDeltaY, aUnit);
  }
  /// Turns every point by aAngle degrees (counter-clockwise) about aCenter, in aUnit.
  void RotatePoints(double aAngle, const core::TPoint3D& aCenter, core::TLengthUnit aUnit) {
    for (const auto& p : *this) p->FromPoint3D(p->AsPoint3D(aUnit, 0).Rotate(aCenter, core::UnitZ3D, aAngle), aUnit);
  }
  void ScalePoints(double aFactorX, double aFactorY, const core::TPoint3D& aCenter, core::TLengthUnit aUnit) {
    for (const auto& p : *this) {
      p->X().SetValueAndUnit((p->X().GetValueIn(aUnit) - aCenter.x) * aFactorX + aCenter.x, aUnit);
      p->Y().SetValueAndUnit((p->Y().GetValueIn(aUnit) - aCenter.y) * aFactorY + aCenter.y, aUnit);
    }
  }
  /// Every x that is aFrom in aUnit becomes aTo in aUnit.
  void SetSpecificX(double aFrom, double aTo, core::TLengthUnit aUnit) {
    for (const auto& p : *this)
      if (core::SameValue(p->X().GetValueIn(aUnit), aFrom)) p->X().SetValueAndUnit(aTo, aUnit);
  }
  void SetSpecificY(double aFrom, double aTo, core::TLengthUnit aUnit) {
    for (const auto& p : *this)
      if (core::SameValue(p->Y().GetValueIn(aUnit), aFrom)) p->Y().SetValueAndUnit(aTo, aUnit);
  }

  /// Turns the polygon about the mean of its points; the points are replaced, in millimetres.
  void RotateAroundCenter(double aAngleDeg) {
    RotateAbout(aAngleDeg, [](const core::TPointList& L) {
      const core::TPoint3D c = core::PointListCenter(L);
      return core::TPoint3D{c.x, c.y, 0};
    });
  }
  /// Turns the polygon about the middle of its bounding box; the points are replaced, in mm.
  void RotateAroundMidPoint(double aAngleDeg) {
    RotateAbout(aAngleDeg, [](const core::TPointList& L) {
      double minX = L.front().x, maxX = minX, minY = L.front().y, maxY = minY;
      for (const core::TPoint3D& p : L) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
      return core::TPoint3D{(minX + maxX) / 2, (minY + maxY) / 2, 0};
    });
  }

 private:
  double Extreme(core::TLengthUnit aUnit, bool aX, bool aMax) const {
    double v = 0;
    bool first = true;
    for (const auto& p : *this) {
      const double c = (aX ? p->X() : p->Y()).GetValueIn(aUnit);
      v = first ? c : (aMax ? std::max(v, c) : std::min(v, c));
      first = false;
    }
    return v;
  }

  TLengthRecord ExtremeRecord(bool aX, bool aMax) const {
    if (IsEmpty()) return TLengthRecord();
    const double inf = std::numeric_limits<double>::infinity();
    TLengthRecord v(aMax ? -inf : inf, core::TLengthValue::GlobalUnit());
    for (const auto& p : *this) {
      const TLengthRecord c(aX ? p->X() : p->Y());
      v = aMax ? core::MaxValue(v, c) : core::MinValue(v, c);
    }
    return v;
  }

  double SmallestAbove(core::TLengthUnit aUnit, bool aX, double aMinValue) const {
    double v = aMinValue;
    bool found = false;
    for (const auto& p : *this) {
      const double c = (aX ? p->X() : p->Y()).GetValueIn(aUnit);
      if (c <= aMinValue || core::SameValue(c, aMinValue)) continue;
      if (!found || c < v) v = c;
      found = true;
    }
    return v;
  }

  template <class Centre>
  void RotateAbout(double aAngleDeg, Centre&& aCentre) {
    if (std::fabs(aAngleDeg) <= 1E-12 || Count() < 2) return;
    const core::TPointList L = AsPointList(core::TLengthUnit::lu_mm, 0);
    FromPointList(core::PointListRotate(L, aCentre(L), core::UnitZ3D, aAngleDeg), core::TLengthUnit::lu_mm);
  }
};

}  // namespace calc
