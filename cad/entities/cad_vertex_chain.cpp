/*
 * Answers picks and snaps for chains of vertices. ProjectChain turns local points into screen
 * points, and the hit tests then work on such points in the plane of the screen: inside a polygon,
 * inside a rectangle or touching one. OfferVertexSnaps stands apart from them, since it works on
 * the unprojected vertices and hands its candidates to a callback. No function here keeps state
 * between calls.
 */
#include "cad/entities/cad_vertex_chain.h"

#include "cad/entities/cad_entity_utils.h"
#include "core/geometry/polygon.h"

#include <algorithm>

namespace cad::entities {

namespace {

bool InPolygon(const std::vector<TPoint>& aScreen, const TPoint& aPoint) {
  core::TPointList2D points;
  for (const TPoint& s : aScreen) points.push_back({static_cast<double>(s.x), static_cast<double>(s.y)});
  const core::TPolygon polygon(points.begin(), points.end());
  return polygon.IsPointInPolygon({static_cast<double>(aPoint.x), static_cast<double>(aPoint.y)}) !=
         core::TPointInPolygonRelationship::piOutside;
}

}  // namespace

bool ChainContainsPoint(const std::vector<TPoint>& b, const std::vector<TPoint>& t, bool aClosed, bool aThick,
                        const TPoint& aPoint) {
  const std::size_t n = b.size();
  if (aClosed && n > 2) {
    if (InPolygon(b, aPoint)) return true;
    if (aThick && InPolygon(t, aPoint)) return true;
  }
  if (!aThick) return false;
  // The loop runs by the size of b, so t must hold at least as many points. The corners go along
  // the base and back along the top, which keeps the quadrilateral from crossing itself: for i = 0
  // they are b0, b1, t1, t0.
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (InPolygon({b[i], b[i + 1], t[i + 1], t[i]}, aPoint)) return true;
  return aClosed && n > 1 && InPolygon({b[n - 1], b[0], t[0], t[n - 1]}, aPoint);
}

bool ChainInsideRect(const std::vector<TPoint>& aScreen, const TPoint& RectP1, const TPoint& RectP2) {
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  return std::all_of(aScreen.begin(), aScreen.end(), [&](const TPoint& p) {
    return TCADEntityUtils::IsPointInRect({static_cast<double>(p.x), static_cast<double>(p.y)}, rect);
  });
}

void OfferVertexSnaps(const core::TVertexList& aVertices, bool aClosed, int aOSMode, double aLift,
                      const std::function<void(const TPoint3D& aLocal, int aFlag)>& aOffer) {
  constexpr int kEndPoint = 1, kMidPoint = 2;
  const int count = aVertices.Count();
  const bool lifted = aLift != 0.0;
  const auto point = [&](int i) { return aVertices.Items(i).P(); };
  if (aOSMode & kEndPoint) {
    for (int i = 0; i < count; ++i) aOffer(point(i), kEndPoint);
    if (lifted)
      for (int i = 0; i < count; ++i) aOffer(point(i).IncZ(aLift), kEndPoint);
  }
  if (aOSMode & kMidPoint) {
    const auto mid = [&](int a, int b) {
      // The bulge of a vertex belongs to the segment that leaves it. The middle of the chord would
      // lie off the arc, so a curved segment offers no mid point.
      if (aVertices.Items(a).Bulge() != 0.0) return;
      const TPoint3D m = point(a).Middle(point(b));
      aOffer(m, kMidPoint);
      if (lifted) aOffer(m.IncZ(aLift), kMidPoint);
    };
    for (int i = 0; i + 1 < count; ++i) mid(i, i + 1);
    if (aClosed && count > 0) mid(count - 1, 0);
  }
}

std::vector<TPoint> ProjectChain(const TFangContextInfo& FCI, const core::Matrix& aMatrix,
                                 const core::TPointList& aPoints) {
  std::vector<TPoint> screen;
  if (!FCI.map_fn) return screen;
  for (const TPoint3D& p : aPoints) {
    // Each point is mapped with a copy of its own, so nothing done through the pointer can reach
    // aMatrix or the next point.
    core::Matrix m = aMatrix;
    screen.push_back(FCI.map_fn(p, &m));
  }
  return screen;
}

bool ChainTouchesRect(const std::vector<TPoint>& aScreen, bool aClosed, const TPoint& RectP1, const TPoint& RectP2) {
  if (aScreen.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < aScreen.size(); ++i)
    if (TCADEntityUtils::IsTouchRect_Line(aScreen[i], aScreen[i + 1], RectP1, RectP2)) return true;
  return aClosed && TCADEntityUtils::IsTouchRect_Line(aScreen.back(), aScreen.front(), RectP1, RectP2);
}

bool PolygonContainsPoint(const std::vector<TPoint>& aScreen, const TPoint& aPoint) { return InPolygon(aScreen, aPoint); }

}  // namespace cad::entities
