#pragma once
// An ordered list of 3D points (outlines, paths, vertex sets) with whole-list geometry and
// a binary stream form: int32 count, then count x (x, y, z) as 64-bit floats, little-endian.

#include "core/base/memory_stream.h"
#include "core/geometry/point3d.h"

#include <functional>
#include <vector>

namespace core {

class TPoint3DList {
 public:
  using TPoint3DFunc = std::function<TPoint3D(const TPoint3D&)>;

  TPoint3DList() = default;

  int Count() const { return static_cast<int>(FList.size()); }
  int GetCount() const { return Count(); }
  int Capacity() const { return static_cast<int>(FList.capacity()); }
  /// Below Count the list is first truncated to that many points.
  void SetCapacity(int aCapacity);

  /// At or beyond Count: the origin; a negative index is an EArgumentOutOfRangeException.
  TPoint3D GetItem(int aIndex) const;
  void SetItem(int aIndex, const TPoint3D& aItem);
  TPoint3D operator[](int aIndex) const { return GetItem(aIndex); }
  /// The origin for an empty list.
  TPoint3D First() const;
  TPoint3D Last() const;

  void Clear() { FList.clear(); }
  void Add(const TPoint3D& aItem) { FList.push_back(aItem); }
  void Add(double aX, double aY, double aZ) { FList.emplace_back(aX, aY, aZ); }
  void AddList(const TPoint3DList& aList);
  void AddList(const TPointList& aList);
  void Assign(const TPoint3DList& aSource);
  void Delete(int aIndex);
  /// Before aIndex; aIndex = Count appends. False (and no change) when aIndex > Count.
  bool Insert(int aIndex, const TPoint3D& aItem);

  /// The index of the last point equal to aValue (relative tolerance), or -1.
  int IndexOf(const TPoint3D& aValue) const;
  bool Contains(const TPoint3D& aValue) const { return IndexOf(aValue) >= 0; }

  auto begin() const { return FList.begin(); }
  auto end() const { return FList.end(); }

  void Move(const TPoint3D& aVector);
  void Move(double aX, double aY, double aZ) { Move(TPoint3D(aX, aY, aZ)); }
  /// About the origin.
  void Scale(double aValue);
  void SetX(double aValue);
  void SetY(double aValue);
  void SetZ(double aValue);
  void Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis, double aAngleInDeg);
  /// PointTransform of every point (no homogeneous division).
  void Transform(const Matrix& aMatrix);
  void Untransform(const Matrix& aMatrix);
  void FromWcsToOcs(const TPoint3D& aOcsAxis);
  void FromOcsToWcs(const TPoint3D& aOcsAxis);
  void UpdateAll(const TPoint3DFunc& aFunc);

  /// The mean of the points; the origin for an empty list.
  TPoint3D GetCenter() const;
  /// Moves every point aDelta away from the mean along its own direction from it.
  void GrowFromCenter(double aDelta);
  /// False for an empty list, the minima then +infinity and the maxima -infinity.
  bool GetBoundingCube(double& aMinX, double& aMinY, double& aMinZ, double& aMaxX, double& aMaxY,
                       double& aMaxZ) const;
  // 0 for an empty list.
  double MinX() const;
  double MaxX() const;
  double MinY() const;
  double MaxY() const;
  double MinZ() const;
  double MaxZ() const;
  /// Over the points whose y is the same value as aFixedY; +/-infinity when none is.
  double MinX(double aFixedY) const;
  double MaxX(double aFixedY) const;
  double MinY(double aFixedX) const;
  double MaxY(double aFixedX) const;
  /// The largest distance between two points; 0 for fewer than two.
  double MaxDistance() const;

  /// Ascending by p . aVector (relative tolerance; ties in no defined order).
  void SortByVector(const TPoint3D& aVector);
  /// Ascending by the XY direction angle of p - aVector in [0, 360): counter-clockwise from +x.
  void SortByAngle(const TPoint3D& aVector);

  TPointList ToPointList() const { return FList; }
  /// aCount points from aStartIndex; a range outside the list is an EArgumentOutOfRangeException.
  TPointList ToPointList(int aStartIndex, int aCount) const;
  TPointList2D ToPointList2D(TConversionStategy2D3D aConversionStrategy) const;
  TPointList4D ToPointList4D(double aW) const;

  /// Replaces the stream's content by the stream form, every coordinate times aFaktor.
  void SaveToStream(TMemoryStream& aStream, double aFaktor) const;
  /// Reads the stream form from offset 0. A short or damaged stream raises EReadError and
  /// leaves the list as it was.
  void LoadFromSream(TMemoryStream& aStream);

 private:
  std::vector<TPoint3D> FList;
};

}  // namespace core
