// Entity pairs: lines, circles, arcs, polylines with bulges and elevation, faces and ellipses,
// in block lists or not, as tables of pair and inputs against hand-worked points; then the
// intersection snap of the kinds through a top view.
#include "cad/entities/cad_intersections.h"

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_polyline.h"
#include "cad/entities/tests/test_entity.h"
#include "core/geometry/matrix_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace cad::entities {
namespace {

using core::TPoint3DList;
using testing::TopView;
using testing::TStandardDocument;
using Points = std::vector<TPoint3D>;

constexpr double kPi = std::numbers::pi;
const double kR3 = std::sqrt(3.0) / 2.0;

// Every expected point once among the found ones (order free), and nothing else.
void ExpectPoints(const TPoint3DList& aFound, const Points& aExpected, double aTol = 1e-6) {
  ASSERT_EQ(aFound.Count(), static_cast<int>(aExpected.size()));
  std::vector<bool> used(aExpected.size(), false);
  for (int i = 0; i < aFound.Count(); ++i) {
    bool matched = false;
    for (std::size_t j = 0; j < aExpected.size() && !matched; ++j) {
      if (used[j] || aFound[i].Subtract(aExpected[j]).VectorLength() > aTol) continue;
      used[j] = matched = true;
    }
    EXPECT_TRUE(matched) << "unexpected point " << aFound[i].x << " " << aFound[i].y << " " << aFound[i].z;
  }
}

// The block matrix that turns the Z axis onto the X axis (row vectors: the images of x, y, z):
// x -> (0, 0, -1), y -> y, z -> (1, 0, 0).
const core::Matrix kZOntoX{{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}};

class IntersectionsTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TCAD_EntityList Block{&Doc, TEntityListType::eltBlock};

  TLine_* Line(TCAD_EntityList& L, const TPoint3D& a, const TPoint3D& b) {
    return L.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, a, b);
  }
  TLine_* Line(const TPoint3D& a, const TPoint3D& b) { return Line(List, a, b); }
  TCircle_* Circle(TCAD_EntityList& L, const TPoint3D& c, double r) {
    return L.AddCircle(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, c, r);
  }
  TCircle_* Circle(const TPoint3D& c, double r) { return Circle(List, c, r); }
  TArc_* Arc(const TPoint3D& c, double r, double s, double e) {
    return List.AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, s, e, c, r);
  }
  TEllipse_* Ellipse(const TPoint3D& major, double ratio, double s = 0.0, double e = 2 * kPi) {
    return List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, s, e, {}, major, ratio);
  }
  TLWPolyline_* LW(const core::TPointList& pts, const core::TBulgeList& bulges, bool closed, double elevation = 0.0) {
    return List.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, 0.0, pts, bulges, closed ? 1 : 0, elevation, 0.0);
  }
  TPolyline_* Poly(TCAD_EntityList& L, const core::TPointList& pts, const core::TBulgeList& bulges, bool closed) {
    core::TVertexList v;
    for (std::size_t i = 0; i < pts.size(); ++i) v.AddPoint(pts[i], i < bulges.size() ? bulges[i] : 0.0);
    return L.AddPolyLine(1, 1.0, 0, core::UnitZ3D, {}, 0.0, &v, 0.0, 0.0, closed ? 9 : 8);
  }
  TPolyline_* Poly(const core::TPointList& pts, const core::TBulgeList& bulges, bool closed = false) {
    return Poly(List, pts, bulges, closed);
  }
  T3DFace_* Face(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c, const TPoint3D& d) {
    return List.Add3DFace(1, 1.0, core::UnitZ3D, 0, a, b, c, d, 0);
  }
};

struct TPairCase {
  std::string Name;
  std::function<bool(TPoint3DList&)> Meet;
  Points Expected;
};

void RunPairs(const std::vector<TPairCase>& aCases) {
  for (const TPairCase& c : aCases) {
    SCOPED_TRACE(c.Name);
    TPoint3DList found;
    EXPECT_EQ(c.Meet(found), !c.Expected.empty());
    ExpectPoints(found, c.Expected);
  }
}

TEST_F(IntersectionsTest, LinesCirclesAndArcs) {
  // Unit circles at (0,0) and (1,0) cross where x = 1/2, y = +-sqrt(3)/2.
  auto* unit = Circle({0, 0, 0}, 1.0);
  auto* right = Circle({1, 0, 0}, 1.0);
  auto* across = Line({-2, 0, 0}, {2, 0, 0});
  auto* high = Line({-2, 0.5, 0}, {2, 0.5, 0});  // meets the unit circle at x = +-sqrt(1 - 1/4)
  auto* quarter = Arc({0, 0, 0}, 1.0, 0.0, kPi / 2);
  // Seen from the arc's centre (1,0) the circles' crossings lie at 120 and 240 degrees.
  auto* upperHalf = Arc({1, 0, 0}, 1.0, 0.0, kPi);
  auto* firstQuarter = Arc({1, 0, 0}, 1.0, 0.0, kPi / 2);
  auto* diag1 = Line({0, 0, 0}, {2, 2, 0});
  auto* diag2 = Line({0, 2, 0}, {2, 0, 0});
  auto* shortDiag = Line({0, 2, 0}, {0.5, 1.5, 0});  // ends before (1,1)
  TPoint3D pt;
  RunPairs({
      {"line-line", [&](TPoint3DList& L) { return Intersect_Line_Line(*diag1, *diag2, pt, true) && (L.Add(pt), true); },
       {{1, 1, 0}}},
      {"line-line short of the crossing",
       [&](TPoint3DList& L) { return Intersect_Line_Line(*diag1, *shortDiag, pt, true) && (L.Add(pt), true); }, {}},
      {"line-circle", [&](TPoint3DList& L) { return Intersect_Line_Circle(*across, *unit, L, true); },
       {{1, 0, 0}, {-1, 0, 0}}},
      {"line-arc keeps the arc's point", [&](TPoint3DList& L) { return Intersect_Line_Arc(*high, *quarter, L, true); },
       {{kR3, 0.5, 0}}},
      {"circle-circle", [&](TPoint3DList& L) { return Intersect_Circle_Circle(*unit, *right, L); },
       {{0.5, kR3, 0}, {0.5, -kR3, 0}}},
      {"circle-arc on the arc", [&](TPoint3DList& L) { return Intersect_Circle_Arc(*unit, *upperHalf, L); },
       {{0.5, kR3, 0}}},
      {"circle-arc on the missing part only",
       [&](TPoint3DList& L) { return Intersect_Circle_Arc(*unit, *firstQuarter, L); }, {}},
      {"arc-arc", [&](TPoint3DList& L) { return Intersect_Arc_Arc(*quarter, *upperHalf, L); }, {{0.5, kR3, 0}}},
  });
}

TEST_F(IntersectionsTest, PlanesDiscsAndLightWeightCircles) {
  // The plane z = 2 (a point (0, 0, 2) in the OCS of its normal Z).
  const TPlaneFields z2{{0, 0, 2}, {0, 0, 1}};
  auto* down = Line({1, 1, 5}, {1, 1, -5});
  auto* shortDown = Line({1, 1, 5}, {1, 1, 3});  // would reach z = 2 beyond its end
  auto* flat = Line({3, 4, 2}, {7, 4, 2});       // lies in the plane
  auto* parallel = Line({3, 4, 0}, {7, 4, 0});
  // A disc of radius 2 with a hole of radius 1 at (0, 0); a line through the centre meets the
  // outer circle at x = +-2 only, one at y = 3 misses both.
  const TCircleFields disc{{0, 0, 0}, {0, 0, 1}, 2.0, 1.0};
  auto* across = Line({-5, 0, 0}, {5, 0, 0});
  auto* above = Line({-5, 3, 0}, {5, 3, 0});
  // Unit light-weight circles at (0,0) and (1,0), and a circle at (1,0).
  const TCircleFields lw0{{0, 0, 0}, {0, 0, 1}, 1.0, 0.0}, lw1{{1, 0, 0}, {0, 0, 1}, 1.0, 0.0};
  auto* right = Circle({1, 0, 0}, 1.0);
  RunPairs({
      {"line through a plane", [&](TPoint3DList& L) { return Intersect_Line_Plane(*down, z2, L, true); }, {{1, 1, 2}}},
      {"segment short of a plane", [&](TPoint3DList& L) { return Intersect_Line_Plane(*shortDown, z2, L, true); }, {}},
      {"line in the plane", [&](TPoint3DList& L) { return Intersect_Line_Plane(*flat, z2, L, true); }, {{3, 4, 2}}},
      {"line parallel off the plane", [&](TPoint3DList& L) { return Intersect_Line_Plane(*parallel, z2, L, true); },
       {}},
      {"line through a disc", [&](TPoint3DList& L) { return Intersect_Line_Disc(*across, disc, L, true); },
       {{2, 0, 0}, {-2, 0, 0}}},
      {"line missing a disc", [&](TPoint3DList& L) { return Intersect_Line_Disc(*above, disc, L, true); }, {}},
      {"line and light-weight circle", [&](TPoint3DList& L) { return Intersect_Line_LWCircle(*across, lw0, L, true); },
       {{1, 0, 0}, {-1, 0, 0}}},
      {"two light-weight circles", [&](TPoint3DList& L) { return Intersect_LWCircle_LWCircle(lw0, lw1, L); },
       {{0.5, kR3, 0}, {0.5, -kR3, 0}}},
      {"light-weight circle and circle", [&](TPoint3DList& L) { return Intersect_LWCircle_Circle(lw0, *right, L); },
       {{0.5, kR3, 0}, {0.5, -kR3, 0}}},
  });
}

TEST_F(IntersectionsTest, BlockPlacement) {
  // Moved by (10, 0, 0): the diagonals of the square 0..2 cross at (1, 1) + (10, 0, 0).
  Block.SetParentMatrix(core::TMatrixUtils::TranslateMatrix({10, 0, 0}));
  auto* a = Line(Block, {0, 0, 0}, {2, 2, 0});
  auto* b = Line(Block, {0, 2, 0}, {2, 0, 0});
  TPoint3D pt;
  ASSERT_TRUE(Intersect_Line_Line(*a, *b, pt, true));
  testing::ExpectNearPoint(pt, {11, 1, 0});

  // Turned Z onto X: the unit circles at (0,0) and (1,0) cross at (1/2, +-sqrt(3)/2, 0) in the
  // block, which the matrix takes to x * (0,0,-1) + y * (0,1,0) = (0, +-sqrt(3)/2, -1/2).
  TCAD_EntityList turned{&Doc, TEntityListType::eltBlock};
  turned.SetParentMatrix(kZOntoX);
  auto* c1 = Circle(turned, {0, 0, 0}, 1.0);
  auto* c2 = Circle(turned, {1, 0, 0}, 1.0);
  TPoint3DList found;
  ASSERT_TRUE(Intersect_Circle_Circle(*c1, *c2, found));
  ExpectPoints(found, {{0, kR3, -0.5}, {0, -kR3, -0.5}});

  // A bulged polyline and a straight one in the turned block: the lower half circle from (0,0)
  // to (2,0) (bulge 1) meets x = 1 at (1, -1, 0), placed at (0, -1, -1). The bulge circle lies
  // in the turned plane, so it must be taken with the carried normal.
  auto* arc = Poly(turned, core::TPointList{{0, 0, 0}, {2, 0, 0}}, core::TBulgeList{1.0}, false);
  auto* cut = Poly(turned, core::TPointList{{1, -2, 0}, {1, 2, 0}}, core::TBulgeList{}, false);
  found.Clear();
  ASSERT_TRUE(Intersect_Polyline_Polyline(*arc, *cut, found));
  ExpectPoints(found, {{0, -1, -1}});
  found.Clear();
  ASSERT_TRUE(Intersect_Polyline_Polyline(*cut, *arc, found));
  ExpectPoints(found, {{0, -1, -1}});

  // A placement passed for the member (as a block reference does) wins over the list's.
  found.Clear();
  TPairPlacement place;
  place.First = place.Second = core::TMatrixUtils::TranslateMatrix({0, 0, 5});
  ASSERT_TRUE(Intersect_Circle_Circle(*Circle({0, 0, 0}, 1.0), *Circle({1, 0, 0}, 1.0), found, place));
  ExpectPoints(found, {{0.5, kR3, 5}, {0.5, -kR3, 5}});
}

TEST_F(IntersectionsTest, PolylinesAndFaces) {
  const core::TPointList square = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  auto* closed = LW(square, {}, true);
  auto* open = LW(square, {}, false);
  auto* middle = Line({-1, 2, 0}, {5, 2, 0});
  // Elevation 5 with vertices at z 0: the line at z 5 meets the lifted chain; between two
  // chains the vertices' own z counts.
  auto* raised = LW(square, {}, true, 5.0);
  auto* middleAt5 = Line({-1, 2, 5}, {5, 2, 5});
  auto* raisedCross = LW({{2, -1, 0}, {2, 5, 0}}, {}, false, 5.0);
  // Bulge 1 from (0,0) to (2,0): counter-clockwise about (1,0) through (1,-1); -1 through (1,1).
  auto* up = Poly({{0, 0, 0}, {2, 0, 0}}, {1.0});
  auto* down = Poly({{0, 0, 0}, {2, 0, 0}}, {-1.0});
  auto* vertical = Line({1, -2, 0}, {1, 2, 0});
  // Two lower half circles about (1,0) and (3,0), radius 1; y = -1/2 meets each at
  // x = centre +- sqrt(1 - 1/4).
  auto* twoBulges = Poly({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {1.0, 1.0});
  auto* low = Line({-1, -0.5, 0}, {5, -0.5, 0});
  auto* circle = Circle({0, 2, 0}, 1.0);  // meets the square's left side x = 0 at (0, 1) and (0, 3)
  auto* arcRight = Arc({0, 2, 0}, 1.0, -kPi / 2, kPi / 2);
  auto* faceA = Face({0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0});
  // Shares the corner (2,2); its two edges there are not parallel to A's two, so each of the
  // 2 x 2 edge pairs through the corner yields it once.
  auto* faceB = Face({2, 2, 0}, {4, 3, 0}, {4, 5, 0}, {3, 4, 0});
  auto* faceC = Face({0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0});
  auto* wide = Poly({{-1, 1, 0}, {3, 1, 0}}, {1.0});
  auto* through = LW({{-1, 1, 0}, {3, 1, 0}}, {}, false);
  RunPairs({
      {"line-closed square", [&](TPoint3DList& L) { return Intersect_Line_LWPolyline(*middle, *closed, L, true); },
       {{0, 2, 0}, {4, 2, 0}}},
      {"line-open square", [&](TPoint3DList& L) { return Intersect_Line_LWPolyline(*middle, *open, L, true); },
       {{4, 2, 0}}},
      {"line at the elevation",
       [&](TPoint3DList& L) { return Intersect_Line_LWPolyline(*middleAt5, *raised, L, true); },
       {{0, 2, 5}, {4, 2, 5}}},
      {"line below the elevation", [&](TPoint3DList& L) { return Intersect_Line_LWPolyline(*middle, *raised, L, true); },
       {}},
      {"two chains at their own z",
       [&](TPoint3DList& L) { return Intersect_LWPolyline_LWPolyline(*raisedCross, *raised, L); },
       {{2, 0, 0}, {2, 4, 0}}},
      {"bulge +1", [&](TPoint3DList& L) { return Intersect_Line_Polyline(*vertical, *up, L, true); }, {{1, -1, 0}}},
      {"bulge -1", [&](TPoint3DList& L) { return Intersect_Line_Polyline(*vertical, *down, L, true); }, {{1, 1, 0}}},
      {"two bulges, each point once",
       [&](TPoint3DList& L) { return Intersect_Line_Polyline(*low, *twoBulges, L, true); },
       {{1 - kR3, -0.5, 0}, {1 + kR3, -0.5, 0}, {3 - kR3, -0.5, 0}, {3 + kR3, -0.5, 0}}},
      {"circle-square", [&](TPoint3DList& L) { return Intersect_Circle_LWPolyline(*circle, *closed, L); },
       {{0, 1, 0}, {0, 3, 0}}},
      // The right half circle about (0,2) meets A's top y = 2 at (1,2) and its left side x = 0
      // at its end (0,1); (0,3) lies beyond the side's end.
      {"arc-face", [&](TPoint3DList& L) { return Intersect_Arc_3DFace(*arcRight, *faceA, L); },
       {{1, 2, 0}, {0, 1, 0}}},
      {"circle-face", [&](TPoint3DList& L) { return Intersect_Circle_3DFace(*circle, *faceA, L); },
       {{1, 2, 0}, {0, 1, 0}}},
      {"line-face", [&](TPoint3DList& L) { return Intersect_Line_3DFace(*vertical, *faceA, L, true); },
       {{1, 0, 0}, {1, 2, 0}}},
      {"face corner per edge pair", [&](TPoint3DList& L) { return Intersect_3DFace_3DFace(*faceA, *faceB, L); },
       {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}},
      // Bulge 1 from (-1,1) to (3,1): the lower half circle about (1,1), radius 2; the bottom
      // edge y = 0 of the 4 x 4 face meets it at (1 + sqrt(3), 0), (1 - sqrt(3), 0) is off the edge.
      {"face-bulged polyline", [&](TPoint3DList& L) { return Intersect_3DFace_Polyline(*faceC, *wide, L); },
       {{1 + std::sqrt(3.0), 0, 0}}},
      {"face-light-weight polyline", [&](TPoint3DList& L) { return Intersect_3DFace_LWPolyline(*faceA, *through, L); },
       {{0, 1, 0}, {2, 1, 0}}},
  });
}

TEST_F(IntersectionsTest, Ellipses) {
  // Centre 0, major axis (4,0,0), ratio 0.5: x^2/16 + y^2/4 = 1.
  auto* ellipse = Ellipse({4, 0, 0}, 0.5);
  auto* turned = Ellipse({0, 4, 0}, 0.5);  // x^2/4 + y^2/16 = 1
  auto* vertical = Line({0, -5, 0}, {0, 5, 0});
  auto* halfVertical = Line({0, 0, 0}, {0, 5, 0});
  auto* horizontal = Line({-5, 0, 0}, {5, 0, 0});
  // Drawn from parameter 0 to pi: the upper half.
  auto* upper = Ellipse({4, 0, 0}, 0.5, 0.0, kPi);
  auto* shortSegment = Poly({{0, -5, 0}, {0, -3, 0}}, {});  // its extension would meet (0, -2)
  auto* crossing = Poly({{0, -5, 0}, {0, 5, 0}}, {});
  // A half circle of radius 3 about (0, 2.5) from (-3, 2.5) to (3, 2.5), bulge 1 (below the
  // chord). The chord y = 2.5 misses the ellipse; the arc meets it where x^2 = 16 - 4y^2 and
  // x^2 + (y - 2.5)^2 = 9: 3y^2 + 5y - 13.25 = 0, y = (-5 + sqrt(184)) / 6.
  auto* sagging = Poly({{-3, 2.5, 0}, {3, 2.5, 0}}, {1.0});
  const double ys = (-5.0 + std::sqrt(184.0)) / 6.0, xs = std::sqrt(16.0 - 4.0 * ys * ys);
  auto* face = Face({-5, -1, 0}, {5, -1, 0}, {5, 1, 0}, {-5, 1, 0});  // y = +-1: x = +-sqrt(16 - 4)
  const double x1 = std::sqrt(12.0);
  // Circle radius 3 at the centre: x^2 + y^2 = 9 with x^2 = 16 - 4y^2 gives y^2 = 7/3, x^2 = 20/3.
  auto* circle = Circle({0, 0, 0}, 3.0);
  const double cx = std::sqrt(20.0 / 3.0), cy = std::sqrt(7.0 / 3.0);
  auto* rightArc = Arc({0, 0, 0}, 3.0, -kPi / 2, kPi / 2);
  RunPairs({
      {"line through", [&](TPoint3DList& L) { return Intersect_Line_Ellipse(*vertical, *ellipse, L, true); },
       {{0, 2, 0}, {0, -2, 0}}},
      {"segment from the centre",
       [&](TPoint3DList& L) { return Intersect_Line_Ellipse(*halfVertical, *ellipse, L, true); }, {{0, 2, 0}}},
      {"turned ellipse", [&](TPoint3DList& L) { return Intersect_Line_Ellipse(*horizontal, *turned, L, true); },
       {{2, 0, 0}, {-2, 0, 0}}},
      {"segment ending short", [&](TPoint3DList& L) { return Intersect_Ellipse_Polyline(*ellipse, *shortSegment, L); },
       {}},
      {"polyline on the drawn range", [&](TPoint3DList& L) { return Intersect_Ellipse_Polyline(*upper, *crossing, L); },
       {{0, 2, 0}}},
      {"bulge meets the arc, not the chord",
       [&](TPoint3DList& L) { return Intersect_Ellipse_Polyline(*ellipse, *sagging, L); },
       {{xs, ys, 0}, {-xs, ys, 0}}},
      {"face edges", [&](TPoint3DList& L) { return Intersect_Ellipse_3DFace(*ellipse, *face, L); },
       {{x1, -1, 0}, {-x1, -1, 0}, {x1, 1, 0}, {-x1, 1, 0}}},
      {"circle", [&](TPoint3DList& L) { return Intersect_Circle_Ellipse(*circle, *ellipse, L); },
       {{cx, cy, 0}, {-cx, cy, 0}, {cx, -cy, 0}, {-cx, -cy, 0}}},
      {"arc on both ranges", [&](TPoint3DList& L) { return Intersect_Circle_Ellipse(*rightArc, *upper, L); },
       {{cx, cy, 0}}},
  });
}

// The intersection snap through a top view (screen = world x, y rounded).
class IntersectionSnapTest : public IntersectionsTest {
 protected:
  TFangContextInfo Context() const {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 4;
    return c;
  }
  TFangResult Result(std::initializer_list<TCAD_Entity*> aEntities) const {
    TFangResult r;
    r.EntityList.assign(aEntities.begin(), aEntities.end());
    return r;
  }
};

TEST_F(IntersectionSnapTest, EveryKindOffersItsCrossings) {
  auto* line = Line({-10, 3, 0}, {10, 3, 0});
  auto* circle = Circle({3, 0, 0}, 3.0);  // touches y = 3 at (3, 3)
  auto* lw = LW({{-1, -1, 0}, {1, 1, 0}}, {}, false);
  auto* lw2 = LW({{-1, 1, 0}, {1, -1, 0}}, {}, false);
  auto* poly = Poly({{5, -1, 0}, {5, 8, 0}}, {});
  auto* poly2 = Poly({{4, 6, 0}, {7, 6, 0}}, {});
  auto* face = Face({-2, -2, 0}, {0, -2, 0}, {0, 0, 0}, {-2, 0, 0});
  auto* solid = List.AddSolid(1, 1.0, 0, {0, 5, 0}, {0, 5, 0}, {-5, 5, 0}, {-5, 5, 0}, core::UnitZ3D, 2.0);
  struct TCase {
    std::string Name;
    TCAD_Entity* Self;
    std::vector<TCAD_Entity*> Partners;
    TPoint Pick;
    TPoint3D Expected;
  };
  const std::vector<TCase> cases = {
      {"line with circle", line, {line, circle}, {3, 3}, {3, 3, 0}},
      {"circle with polyline", circle, {circle, poly}, {5, 2}, {5, 2.2360679775, 0}},
      {"lw with lw", lw, {lw, lw2}, {0, 0}, {0, 0, 0}},
      {"polyline with polyline", poly, {poly, poly2}, {5, 6}, {5, 6, 0}},
      {"face with lw", face, {face, lw}, {0, 0}, {0, 0, 0}},  // the chain ends at the face's corner region
      {"solid with line", solid, {line}, {0, 0}, {0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFangResult r;
    r.EntityList = c.Partners;
    const bool offered = c.Self->IsIntersection(c.Pick, 0, Context(), r);
    if (c.Name == "solid with line") {
      // A face meets faces and polylines only.
      EXPECT_FALSE(offered);
      EXPECT_EQ(r.Entity, nullptr);
      continue;
    }
    ASSERT_TRUE(offered);
    EXPECT_EQ(r.Entity, c.Self);
    EXPECT_EQ(r.OsModeFlag, 32);
    testing::ExpectNearPoint(r.closest_vertex, c.Expected, 1e-6);
  }
  // 3 + sqrt(9 - 4) on x = 5 at y = sqrt(5) from the circle's (5-3)^2 + y^2 = 9.
}

TEST_F(IntersectionSnapTest, BlockReferencePlacesThroughTheContext) {
  // The entities of a block seen through a reference placed by (10, 0, 0): the diagonals of the
  // square 0..2 cross at (1, 1) + (10, 0, 0), on the screen as in the world (top view).
  auto* a = Line(Block, {0, 0, 0}, {2, 2, 0});
  auto* b = Line(Block, {0, 2, 0}, {2, 0, 0});
  const core::Matrix placement = core::TMatrixUtils::TranslateMatrix({10, 0, 0});
  TFangContextInfo c = Context();
  c.BlockMatrix = &placement;
  TFangResult r = Result({a, b});
  ASSERT_TRUE(a->IsIntersection({11, 1}, 0, c, r));
  EXPECT_EQ(r.SquareDistance, 0.0);
  testing::ExpectNearPoint(r.closest_vertex, {11, 1, 0});
}

TEST_F(IntersectionSnapTest, BeyondTheEndOffersNothing) {
  auto* a = Poly({{0, 0, 0}, {2, 2, 0}}, {});
  auto* b = Poly({{0, 2, 0}, {2, 0, 0}}, {});
  auto* lw = LW({{0, 0, 0}, {2, 2, 0}}, {}, false);
  auto* face = Face({0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0});
  for (TCAD_Entity* self : std::vector<TCAD_Entity*>{a, lw, face}) {
    TFangResult r = Result({self, b});
    EXPECT_FALSE(self->IsIntersection({1, 1}, 2, Context(), r));
    EXPECT_FALSE(self->IsIntersection({1, 1}, 7, Context(), r));
    EXPECT_EQ(r.Entity, nullptr);
  }
}

TEST_F(IntersectionSnapTest, CircleAndEllipseFromBothSides) {
  // x^2 + y^2 = 9 and x^2/16 + y^2/4 = 1 meet at (+-sqrt(20/3), +-sqrt(7/3)) = (+-2.582, +-1.528).
  auto* circle = Circle({0, 0, 0}, 3.0);
  auto* ellipse = Ellipse({4, 0, 0}, 0.5);
  const TPoint3D expected{std::sqrt(20.0 / 3.0), std::sqrt(7.0 / 3.0), 0};
  for (TCAD_Entity* self : std::vector<TCAD_Entity*>{circle, ellipse}) {
    SCOPED_TRACE(self->ClassName());
    TFangResult r = Result({self, self == circle ? static_cast<TCAD_Entity*>(ellipse) : circle});
    ASSERT_TRUE(self->IsIntersection({3, 2}, 0, Context(), r));
    EXPECT_EQ(r.Entity, self);
    testing::ExpectNearPoint(r.closest_vertex, expected, 1e-6);
  }
}

TEST_F(IntersectionSnapTest, EllipsePartnerKeepsAnEarlierSuccess) {
  auto* circle = Circle({0, 0, 0}, 1.0);
  auto* line = Poly({{-2, 0, 0}, {2, 0, 0}}, {});  // circles leave lines to the lines' own snap
  auto* far = Ellipse({4, 0, 0}, 0.5);  // x^2/16 + y^2/4 = 1 lies outside the unit circle
  far->Move_({20, 0, 0});
  TFangResult r = Result({circle, line, far});
  EXPECT_TRUE(circle->IsIntersection({1, 0}, 0, Context(), r));
  EXPECT_EQ(r.Entity, circle);
  testing::ExpectNearPoint(r.closest_vertex, {1, 0, 0});
}

TEST_F(IntersectionSnapTest, CircleAfterMoveUsesTheMovedPlace) {
  auto* circle = Circle({0, 0, 0}, 1.0);
  auto* line = Poly({{3, 0, 0}, {7, 0, 0}}, {});
  circle->GetOCS_WCS();  // the matrix is built for the old place
  circle->Move_({5, 0, 0});
  // Centre (5,0), radius 1: y = 0 at x = 4 and 6; the pick at (4,0) hits exactly.
  TFangResult r = Result({circle, line});
  ASSERT_TRUE(circle->IsIntersection({4, 0}, 0, Context(), r));
  EXPECT_EQ(r.SquareDistance, 0.0);
  testing::ExpectNearPoint(r.closest_vertex, {4, 0, 0});
}

}  // namespace
}  // namespace cad::entities
