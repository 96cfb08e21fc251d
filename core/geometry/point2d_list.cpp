#include "core/geometry/point2d_list.h"

#include "core/base/errors.h"

#include <algorithm>
#include <cstdint>

namespace core {

TPoint2D TPoint2DList::GetItem(int aIndex) const {
  if (aIndex < 0) throw EArgumentOutOfRangeException();
  if (aIndex >= Count()) return ZeroPoint2D;
  return FList[static_cast<std::size_t>(aIndex)];
}

void TPoint2DList::SetItem(int aIndex, const TPoint2D& aItem) {
  if (aIndex < 0 || aIndex >= Count()) throw EArgumentOutOfRangeException();
  FList[static_cast<std::size_t>(aIndex)] = aItem;
}

TPoint2D TPoint2DList::First() const { return FList.empty() ? ZeroPoint2D : FList.front(); }
TPoint2D TPoint2DList::Last() const { return FList.empty() ? ZeroPoint2D : FList.back(); }

void TPoint2DList::Delete(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) throw EArgumentOutOfRangeException();
  FList.erase(FList.begin() + aIndex);
}

void TPoint2DList::AddRange(const TPoint2DList& aList) { AddRange(aList.FList); }

void TPoint2DList::AddRange(const TPointList2D& aList) {
  if (&aList == &FList) {
    const TPointList2D copy = aList;
    FList.insert(FList.end(), copy.begin(), copy.end());
    return;
  }
  FList.insert(FList.end(), aList.begin(), aList.end());
}

void TPoint2DList::Assign(const TPoint2DList* aSource) {
  if (aSource == this) return;
  Clear();
  if (aSource) AddRange(*aSource);
}

void TPoint2DList::FromPointList(const TPointList& aList, TConversionStategy2D3D aConversionStrategy) {
  Clear();
  for (const TPoint3D& p : aList) FList.push_back(Point3DTo2D(p, aConversionStrategy));
}

void TPoint2DList::FromPointList2D(const TPointList2D& aList) {
  if (&aList == &FList) return;
  FList = aList;
}

bool TPoint2DList::Contains(const TPoint2D& aValue, double aEpsilon) const {
  const float eps = static_cast<float>(aEpsilon);
  return std::any_of(FList.begin(), FList.end(), [&](const TPoint2D& p) { return p.Equals(aValue, eps); });
}

void TPoint2DList::Move(const TPoint2D& aVector) {
  for (TPoint2D& p : FList) p = p + aVector;
}

void TPoint2DList::Scale(double aValue) {
  for (TPoint2D& p : FList) p = p.Scale(aValue);
}

TPoint2D TPoint2DList::GetCenter() const {
  if (FList.empty()) return ZeroPoint2D;
  TPoint2D sum;
  for (const TPoint2D& p : FList) sum = sum + p;
  return sum / static_cast<double>(FList.size());
}

void TPoint2DList::GrowFromCenter(double aDelta) {
  const TPoint2D c = GetCenter();
  for (TPoint2D& p : FList) p = p + p.Subtract(c).Normalize() * aDelta;
}

double TPoint2DList::MinX() const {
  if (FList.empty()) return 0.0;
  return std::min_element(FList.begin(), FList.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
}
double TPoint2DList::MaxX() const {
  if (FList.empty()) return 0.0;
  return std::max_element(FList.begin(), FList.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
}
double TPoint2DList::MinY() const {
  if (FList.empty()) return 0.0;
  return std::min_element(FList.begin(), FList.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}
double TPoint2DList::MaxY() const {
  if (FList.empty()) return 0.0;
  return std::max_element(FList.begin(), FList.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

double TPoint2DList::Area() const {
  const std::size_t n = FList.size();
  if (n < 3) return 0.0;
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint2D& prev = FList[(i + n - 1) % n];
    const TPoint2D& cur = FList[i];
    s += prev.x * cur.y - cur.x * prev.y;
  }
  return s / 2.0;
}

TPoint2D TPoint2DList::CenterOfGravity() const {
  const std::size_t n = FList.size();
  double s = 0.0, sx = 0.0, sy = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint2D& prev = FList[(i + n - 1) % n];
    const TPoint2D& cur = FList[i];
    const double c = prev.x * cur.y - cur.x * prev.y;
    s += c;
    sx += (cur.x + prev.x) * c;
    sy += (cur.y + prev.y) * c;
  }
  if (IsZero(s)) return ZeroPoint2D;
  return {sx / s / 3.0, sy / s / 3.0};
}

bool TPoint2DList::IsPositiveArrangement() const { return CompareValue(Area(), 0.0) > 0; }

void TPoint2DList::Reverse() { std::reverse(FList.begin(), FList.end()); }

TPointList2D TPoint2DList::ToPointList2D(int aStartIndex, int aCount) const {
  if (aStartIndex < 0 || aCount < 0 || static_cast<std::int64_t>(aStartIndex) + aCount > Count())
    throw EArgumentOutOfRangeException();
  return TPointList2D(FList.begin() + aStartIndex, FList.begin() + aStartIndex + aCount);
}

TPointList TPoint2DList::ToPointList(TConversionStategy2D3D aConversionStrategy) const {
  TPointList r;
  r.reserve(FList.size());
  for (const TPoint2D& p : FList) r.push_back(p.ToPoint3D(aConversionStrategy));
  return r;
}

}  // namespace core
