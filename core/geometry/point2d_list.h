#pragma once
// An ordered list of plane points: polygons of the calculation model and section outlines.

#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"

#include <vector>

namespace core {

class TPoint2DList {
 public:
  TPoint2DList() = default;

  int Count() const { return static_cast<int>(FList.size()); }
  /// The inner list itself, not a copy.
  std::vector<TPoint2D>& List() { return FList; }
  const std::vector<TPoint2D>& List() const { return FList; }

  /// At or beyond Count: the origin; a negative index is an EArgumentOutOfRangeException.
  TPoint2D GetItem(int aIndex) const;
  void SetItem(int aIndex, const TPoint2D& aItem);
  TPoint2D operator[](int aIndex) const { return GetItem(aIndex); }
  TPoint2D First() const;
  TPoint2D Last() const;

  void Clear() { FList.clear(); }
  void Delete(int aIndex);
  void Add(const TPoint2D& aItem) { FList.push_back(aItem); }
  void Add(double aX, double aY) { FList.emplace_back(aX, aY); }
  void AddRange(const TPoint2DList& aList);
  void AddRange(const TPointList2D& aList);
  /// Clear, then the points of aSource when there is one.
  void Assign(const TPoint2DList* aSource);
  void FromPointList(const TPointList& aList, TConversionStategy2D3D aConversionStrategy);
  void FromPointList2D(const TPointList2D& aList);

  auto begin() const { return FList.begin(); }
  auto end() const { return FList.end(); }

  /// Both coordinate differences within aEpsilon (single precision; 0 means 1e-16).
  bool Contains(const TPoint2D& aValue, double aEpsilon) const;

  void Move(const TPoint2D& aVector);
  void Scale(double aValue);
  void GrowFromCenter(double aDelta);
  TPoint2D GetCenter() const;
  double MinX() const;
  double MaxX() const;
  double MinY() const;
  double MaxY() const;

  /// Signed area of the implicitly closed polygon: positive counter-clockwise; 0 below 3 points.
  double Area() const;
  /// Centroid of the polygon area, either orientation; the origin when the area is zero.
  TPoint2D CenterOfGravity() const;
  /// Area greater than 0 by CompareValue: counter-clockwise.
  bool IsPositiveArrangement() const;
  void Reverse();

  TPointList2D ToPointList2D() const { return FList; }
  TPointList2D ToPointList2D(int aStartIndex, int aCount) const;
  TPointList ToPointList(TConversionStategy2D3D aConversionStrategy) const;

 private:
  std::vector<TPoint2D> FList;
};

}  // namespace core
