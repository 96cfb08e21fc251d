// Rectangle hit tests on screen images, with a top-view projection (screen = rounded x, y of
// the point moved by the matrix's translation row), so every edge can be worked out by hand.
#include "cad/entities/cad_entity_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace cad::entities {
namespace {

using core::Matrix;
using core::TPoint3D;

struct TTopView {
  std::vector<TPoint> Calls;
  coord_convert Fn() {
    return [this](const TPoint3D& P, core::pMatrix M) {
      const TPoint S{static_cast<std::int32_t>(std::lround(P.x + M->val[3][0])),
                     static_cast<std::int32_t>(std::lround(P.y + M->val[3][1]))};
      Calls.push_back(S);
      return S;
    };
  }
};

const TPoint kBig1{-1000, -1000};
const TPoint kBig2{1000, 1000};

TEST(CADEntityUtils, PointAndSegmentRules) {
  const TPoint r1{0, 0}, r2{10, 10};
  struct Case {
    TPoint a, b;
    bool touch, inside;
  };
  const Case cases[] = {
      {{5, 5}, {5, 5}, true, true},          // one point inside: a point test
      {{0, 0}, {5, 5}, true, true},          // left and top edges are inside
      {{5, 5}, {10, 5}, true, false},        // right edge is outside for the inside test
      {{5, 5}, {5, 10}, true, false},        // bottom edge likewise
      {{11, 5}, {11, 5}, false, false},      // a point beside the rectangle
      {{-5, 10}, {15, 10}, true, false},     // along the bottom edge
      {{-5, 5}, {5, -5}, true, false},       // through the corner (0, 0)
      {{8, -5}, {15, 2}, false, false},      // extents overlap, passes beside corner (10, 0)
      {{-5, -5}, {15, 15}, true, false},     // the diagonal through
      {{-2000000000, 5}, {2000000000, 5}, true, false},  // far off screen: no overflow
      {{5, 2000000000}, {5, -2000000000}, true, false},
      // Vertical segments on the edge lines: only the top-edge step decides them (dx = 0),
      // x = 0 against L - x1 ... R - x1, that is -10 ... 0 on the right edge.
      {{10, 2}, {10, 8}, true, false},       // on the right edge
      {{10, -5}, {10, 15}, true, false},     // along the right edge and beyond
      {{0, 2}, {0, 8}, true, true},          // on the left edge (inside for the inside test)
      {{11, 2}, {11, 8}, false, false},      // beside the right edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y);
    EXPECT_EQ(TCADEntityUtils::IsTouchRect_Line(c.a, c.b, r1, r2), c.touch);
    EXPECT_EQ(TCADEntityUtils::IsTouchRect_Line(c.a, c.b, r2, r1), c.touch);
    EXPECT_EQ(TCADEntityUtils::IsTouchRect_Line(c.b, c.a, TPoint{0, 10}, TPoint{10, 0}), c.touch);
    EXPECT_EQ(TCADEntityUtils::IsLineInRect(c.a, c.b, r1, r2), c.inside);
    // Corners in the wrong order are not normalised: nothing lies inside.
    EXPECT_FALSE(TCADEntityUtils::IsLineInRect(c.a, c.b, r2, r1));
    if (c.a == c.b) {
      EXPECT_EQ(TCADEntityUtils::IsTouchRect_Point(c.a, r1, r2), c.touch);
      EXPECT_EQ(TCADEntityUtils::IsTouchRect_Point(c.a, r2, r1), c.touch);
    }
  }
  for (const TPoint corner : {r1, r2, TPoint{0, 10}, TPoint{10, 0}})
    EXPECT_TRUE(TCADEntityUtils::IsTouchRect_Point(corner, r2, r1));
}

TEST(CADEntityUtils, PointInDoubleRectIncludesAllBounds) {
  const core::TDblRect rect(0.0, 0.0, 10.0, 10.0);
  for (const core::TPoint2D p : {core::TPoint2D{0, 5}, {10, 5}, {5, 0}, {5, 10}, {0, 0}, {10, 10}})
    EXPECT_TRUE(TCADEntityUtils::IsPointInRect(p, rect));
  for (const core::TPoint2D p : {core::TPoint2D{-0.001, 5}, {10.001, 5}, {5, -0.001}, {5, 10.001}})
    EXPECT_FALSE(TCADEntityUtils::IsPointInRect(p, rect));
}

TEST(CADEntityUtils, DiskSectorNegativeSweepStartsEarlier) {
  // Start 30, sweep -90 is the sector -60..30 degrees; angles run from +y towards +x, so a
  // rim vertex at angle a is (100 sin a, 100 cos a): -60 -> (-86.6, 50), 30 -> (50, 86.6).
  TTopView view;
  EXPECT_TRUE(TCADEntityUtils::IsInsideRect_Disk(0, 100, 30, -90, 3, 1, kBig1, kBig2, view.Fn(),
                                                 core::IdentityMatrix));
  // Rim edges (3), centre edges (3), spokes (Slices + 1 = 4), both ends each.
  ASSERT_EQ(view.Calls.size(), 20u);
  EXPECT_EQ(view.Calls[0], (TPoint{-87, 50}));
  EXPECT_EQ(view.Calls[5], (TPoint{50, 87}));
  // The same sector written forwards visits the same points.
  TTopView forward;
  TCADEntityUtils::IsInsideRect_Disk(0, 100, -60, 90, 3, 1, kBig1, kBig2, forward.Fn(),
                                     core::IdentityMatrix);
  EXPECT_EQ(view.Calls, forward.Calls);
}

TEST(CADEntityUtils, DiskEdgeCounts) {
  struct Case {
    double inner, outer, sweep;
    std::size_t calls;
  };
  const Case cases[] = {
      {10, 100, 400, 2 * (4 + 4 + 4)},  // over 360 is a full disk: Slices spokes
      {10, 100, 360, 2 * (4 + 4 + 4)},
      {10, 100, 350, 2 * (4 + 4 + 5)},  // an open sector has Slices + 1 spokes
      {50, 50, 360, 2 * 4},             // equal radii: the arc alone
  };
  for (const Case& c : cases) {
    TTopView view;
    EXPECT_TRUE(TCADEntityUtils::IsInsideRect_Disk(c.inner, c.outer, 0, c.sweep, 4, 1, kBig1, kBig2,
                                                   view.Fn(), core::IdentityMatrix));
    EXPECT_EQ(view.Calls.size(), c.calls) << c.sweep;
  }
  // The full disk closes on its first vertex (0, 100).
  TTopView full;
  TCADEntityUtils::IsInsideRect_Disk(10, 100, 0, 400, 4, 1, kBig1, kBig2, full.Fn(),
                                     core::IdentityMatrix);
  EXPECT_EQ(full.Calls[7], (TPoint{0, 100}));
  // Loops of zero with a ring is the drawing code's floating-point error.
  TTopView none;
  EXPECT_THROW(TCADEntityUtils::IsTouchRect_Disk(10, 100, 0, 90, 4, 0, kBig1, kBig2, none.Fn(),
                                                 core::IdentityMatrix),
               std::domain_error);
}

TEST(CADEntityUtils, CylinderTestsOnlyInnerRingsAndAxialEdges) {
  // Radius 10, four slices: rim vertices (0, 10), (10, 0), (0, -10), (-10, 0) in top view;
  // the axial edges collapse to those points. The rim chord (0, 10)-(10, 0) passes through
  // (5, 5): with one stack the rim is not an edge of the test, with two the middle ring is.
  const TPoint r1{4, 4}, r2{6, 6};
  struct Case {
    int stacks;
    bool touch;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{0, false}}) {
    TTopView view;
    EXPECT_EQ(TCADEntityUtils::IsTouchRect_Cylinder(10, 10, 10, 4, c.stacks, r1, r2, view.Fn(),
                                                    core::IdentityMatrix),
              c.touch)
        << c.stacks;
  }
  // No stacks, no edges: inside holds. The matrix moves the shape by (100, 0).
  TTopView view;
  EXPECT_TRUE(TCADEntityUtils::IsInsideRect_Cylinder(10, 10, 10, 4, 0, r1, r2, view.Fn(),
                                                     core::IdentityMatrix));
  EXPECT_TRUE(view.Calls.empty());
  Matrix moved = core::IdentityMatrix;
  moved.val[3][0] = 100;
  EXPECT_TRUE(TCADEntityUtils::IsInsideRect_Cylinder(10, 0, 10, 4, 3, TPoint{89, -11},
                                                     TPoint{112, 12}, view.Fn(), moved));
  EXPECT_FALSE(TCADEntityUtils::IsInsideRect_Cylinder(10, 0, 10, 4, 3, TPoint{89, -11},
                                                      TPoint{110, 12}, view.Fn(), moved));
}

TEST(CADEntityUtils, TorusSectorThroughZero) {
  // Major 100, minor 10: the outermost side (phi = 360) lies at d = 110, so the sector through
  // 0 degrees has the vertex (110, 0); the sector 30..330 passes round the other side.
  const TPoint r1{105, -2}, r2{115, 2};
  TTopView through;
  EXPECT_TRUE(TCADEntityUtils::IsTouchRect_Torus(100, 10, 330, 30, 2, 4, r1, r2, through.Fn(),
                                                 core::IdentityMatrix));
  TTopView other;
  EXPECT_FALSE(TCADEntityUtils::IsTouchRect_Torus(100, 10, 30, 330, 2, 4, r1, r2, other.Fn(),
                                                  core::IdentityMatrix));
  // Rings x (Sides + 1) edges, both ends each.
  EXPECT_EQ(other.Calls.size(), 2u * 2 * 5);
  EXPECT_THROW(TCADEntityUtils::IsTouchRect_Torus(100, 10, 0, 90, 0, 4, r1, r2, other.Fn(),
                                                  core::IdentityMatrix),
               std::domain_error);
}

}  // namespace
}  // namespace cad::entities
