// The hatch: boundary chains (lines, arcs either way, light-weight polylines), the solid fill
// through the tessellator against the recorder, pattern lines with dashes and dots, the
// guards on spacing and line count, the thickness on the boundaries, copies and picks.
#include "cad/entities/cad_hatch.h"

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace cad::entities {
namespace {

using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

constexpr double kPi = std::numbers::pi;

class HatchTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};

  THatch_* Hatch(bool aSolid) { return List.AddHatch(1, 1.0, 0, core::UnitZ3D, "ANSI31", 0.0, {}, aSolid ? 1 : 0); }
  // A closed path of lines through the corners.
  static void Polygon(TCAD_EntityList& aPath, const std::vector<TPoint3D>& aCorners) {
    for (std::size_t i = 0; i < aCorners.size(); ++i)
      aPath.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, aCorners[i], aCorners[(i + 1) % aCorners.size()]);
  }
  static std::vector<TPoint3D> Square(double x0, double y0, double x1, double y1) {
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  }
  // A 10 x 10 square with a 4 x 4 island in its middle.
  THatch_* WithIsland(bool aSolid) {
    THatch_* h = Hatch(aSolid);
    Polygon(*h->AddPath(THatch_::kExternalPath | THatch_::kOutermostPath), Square(0, 0, 10, 10));
    Polygon(*h->AddPath(0), Square(3, 3, 7, 7));
    h->NotifyChange(h);
    return h;
  }
  static THatch_::THatchpatterndata Horizontal(double aSpacing, std::vector<double> aDashes = {},
                                               core::TPoint2D aBase = {}) {
    THatch_::THatchpatterndata d;
    d.PatternLineBasePoint = aBase;
    d.PatternLineOffset = {0.0, aSpacing};
    d.NumberOfDashLengthItems = static_cast<std::int16_t>(aDashes.size());
    d.DashLength = std::move(aDashes);
    return d;
  }
  static std::vector<std::pair<TPoint3D, TPoint3D>> Lines(THatch_& h) {
    std::vector<std::pair<TPoint3D, TPoint3D>> out;
    for (int i = 0; i < h.Hatchentities().Count(); ++i)
      if (const auto* l = dynamic_cast<const TLine_*>(h.Hatchentities().GetItem(i))) out.emplace_back(l->P1(), l->P2());
    return out;
  }
  static std::vector<TPoint3D> Dots(THatch_& h) {
    std::vector<TPoint3D> out;
    for (int i = 0; i < h.Hatchentities().Count(); ++i) {
      const TCAD_Entity* e = h.Hatchentities().GetItem(i);
      if (e->EntityKind() == TPoint_::kKind) out.push_back(static_cast<const TPoint_*>(e)->P1());
    }
    return out;
  }
  TFangContextInfo Context() const {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 4;
    return c;
  }
};

// The area the triangle primitives cover at height z (fans, strips and separate triangles).
double FilledArea(const std::vector<document::TGLRecord>& aRecords, double z) {
  double area = 0.0;
  const auto tri = [](const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  };
  for (const auto& r : aRecords) {
    const auto& v = r.Vertices;
    if (v.empty() || std::fabs(v[0].z - z) > 1e-9) continue;
    if (r.Mode == GL_TRIANGLES)
      for (std::size_t i = 0; i + 2 < v.size(); i += 3) area += tri(v[i], v[i + 1], v[i + 2]);
    if (r.Mode == GL_TRIANGLE_FAN)
      for (std::size_t i = 1; i + 1 < v.size(); ++i) area += tri(v[0], v[i], v[i + 1]);
    if (r.Mode == GL_TRIANGLE_STRIP)
      for (std::size_t i = 0; i + 2 < v.size(); ++i) area += tri(v[i], v[i + 1], v[i + 2]);
  }
  return area;
}

TEST_F(HatchTest, WithoutPaths) {
  THatch_* h = Hatch(true);
  TRecording rec;
  h->BuildList(rec.rci, {});
  EXPECT_EQ(FilledArea(rec.Primitives(), 0.0), 0.0);
  EXPECT_TRUE(h->IsInsideRect3D(Context(), {-5, -5}, {5, 5}));
  EXPECT_FALSE(h->IsTouchRect3D(Context(), {-1000, -1000}, {1000, 1000}));
  EXPECT_FALSE(h->IsIntersection({0, 0}, 0, Context(), *std::make_unique<TFangResult>()));
}

TEST_F(HatchTest, SolidFillBothFacesAndRaisedByTheThickness) {
  THatch_* h = WithIsland(true);
  h->SetThickness(2.0);
  TRecording rec;
  h->BuildList(rec.rci, {});
  // (10 x 10 - 4 x 4) = 84 per face, front and back at z 0 and again at z 2.
  EXPECT_NEAR(FilledArea(rec.Primitives(), 0.0), 2 * 84.0, 1e-6);
  EXPECT_NEAR(FilledArea(rec.Primitives(), 2.0), 2 * 84.0, 1e-6);
}

TEST_F(HatchTest, StylesChooseTheFilledAndPatternedPaths) {
  struct TCase {
    std::uint8_t Style;
    std::vector<bool> FilledPaths;
    bool IslandPatterned;
  };
  for (const TCase& c : {TCase{0, {true, true}, false}, TCase{1, {true, false}, false}, TCase{2, {true, false}, true}}) {
    SCOPED_TRACE(int(c.Style));
    THatch_* h = WithIsland(false);
    h->SetPatternLineData({Horizontal(1.0)});
    h->SetFlag75(c.Style);
    const auto contours = h->FillContours();
    ASSERT_EQ(contours.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(!contours[i].empty(), c.FilledPaths[i]);
    // y = 5 runs through the island (x 3 .. 7).
    bool islandCrossed = false;
    for (const auto& [a, b] : Lines(*h))
      if (std::fabs(a.y - 5.0) < 1e-9 && std::min(a.x, b.x) < 5.0 && std::max(a.x, b.x) > 5.0) islandCrossed = true;
    EXPECT_EQ(islandCrossed, c.IslandPatterned);
  }
}

TEST_F(HatchTest, StyleZeroHatchesBetweenOuterAndIslandAndSeparatePaths) {
  THatch_* h = WithIsland(false);
  h->SetPatternLineData({Horizontal(1.0)});
  // y = 5: from 0 to 3 and from 7 to 10; y = 1: across the whole square.
  std::vector<std::pair<double, double>> at5, at1;
  for (const auto& [a, b] : Lines(*h)) {
    if (std::fabs(a.y - 5.0) < 1e-9) at5.emplace_back(std::min(a.x, b.x), std::max(a.x, b.x));
    if (std::fabs(a.y - 1.0) < 1e-9) at1.emplace_back(std::min(a.x, b.x), std::max(a.x, b.x));
  }
  std::sort(at5.begin(), at5.end());
  ASSERT_EQ(at5.size(), 2u);
  EXPECT_NEAR(at5[0].first, 0.0, 1e-9);
  EXPECT_NEAR(at5[0].second, 3.0, 1e-9);
  EXPECT_NEAR(at5[1].first, 7.0, 1e-9);
  EXPECT_NEAR(at5[1].second, 10.0, 1e-9);
  ASSERT_EQ(at1.size(), 1u);

  // Two squares side by side, neither inside the other: both hatched.
  THatch_* two = Hatch(false);
  Polygon(*two->AddPath(THatch_::kExternalPath), Square(0, 0, 4, 4));
  Polygon(*two->AddPath(THatch_::kExternalPath), Square(10, 0, 14, 4));
  two->SetPatternLineData({Horizontal(1.0, {}, {0.0, 0.5})});
  int left = 0, right = 0;
  for (const auto& [a, b] : Lines(*two)) (a.x < 5 ? left : right)++;
  EXPECT_EQ(left, 4);  // y = 0.5, 1.5, 2.5, 3.5
  EXPECT_EQ(right, 4);
}

TEST_F(HatchTest, ClockwiseArcEdgeRunsBackwards) {
  THatch_* h = Hatch(true);
  TCAD_EntityList* path = h->AddPath(THatch_::kExternalPath);
  path->AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, kPi / 2, {0, 0, 0}, 2.0);
  h->NotifyChange(h);
  // Without bit 128 the arc 0 .. pi/2 is taken mirrored: 3 pi/2 .. 2 pi, reversed, so it runs
  // clockwise from angle 0 down to -pi/2.
  const core::TPointList& pts = h->PointListArray().at(0);
  ASSERT_GE(pts.size(), 3u);
  testing::ExpectNearPoint(pts.front(), {2, 0, 0}, 1e-9);
  testing::ExpectNearPoint(pts.back(), {0, -2, 0}, 1e-9);
  const TPoint3D mid = pts[pts.size() / 2];
  EXPECT_GT(mid.x, 0.0);
  EXPECT_LT(mid.y, 0.0);
  // Counter-clockwise with the bit: from (2, 0) up to (0, 2).
  path->GetItem(0)->SetZTFlag(TArc_::kCounterClockwiseFlag);
  h->NotifyChange(h);
  testing::ExpectNearPoint(h->PointListArray().at(0).back(), {0, 2, 0}, 1e-9);
}

TEST_F(HatchTest, DashesAndDotsKeepThePhaseOfTheBasePoint) {
  THatch_* h = Hatch(false);
  Polygon(*h->AddPath(THatch_::kExternalPath), Square(1, 1, 31, 19));
  // Items (5, -2, 0, -2): period 9 from the base point's x = 0 on y = 10 (the one line whose
  // k lies in 0.1 .. 1.9). The square cuts x 1 .. 31: dashes 1-5 (clipped), 9-14, 18-23,
  // 27-31 (clipped); dots at 7, 16, 25.
  h->SetPatternLineData({Horizontal(10.0, {5, -2, 0, -2})});
  std::vector<std::pair<double, double>> dashes;
  for (const auto& [a, b] : Lines(*h)) {
    EXPECT_NEAR(a.y, 10.0, 1e-9);
    dashes.emplace_back(a.x, b.x);
  }
  const std::vector<std::pair<double, double>> expected = {{1, 5}, {9, 14}, {18, 23}, {27, 31}};
  ASSERT_EQ(dashes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(dashes[i].first, expected[i].first, 1e-9);
    EXPECT_NEAR(dashes[i].second, expected[i].second, 1e-9);
  }
  const auto dots = Dots(*h);
  ASSERT_EQ(dots.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(dots[i].x, 7.0 + 9.0 * i, 1e-9);
  // Every generated entity is by block (colour 0); the document's current colour stays.
  EXPECT_EQ(h->Hatchentities().GetItem(0)->ColIndex(), 0);
  EXPECT_EQ(Doc.CurrentColIndex(), 256);
}

TEST_F(HatchTest, TangentGivesAZeroLengthLine) {
  THatch_* h = Hatch(false);
  // A diamond from y 1 to y 10: the line y = 10 (k = 1) touches its top corner only.
  Polygon(*h->AddPath(THatch_::kExternalPath), {{5, 1, 0}, {9, 5, 0}, {5, 10, 0}, {1, 5, 0}});
  h->SetPatternLineData({Horizontal(10.0)});
  const auto lines = Lines(*h);
  ASSERT_EQ(lines.size(), 1u);
  testing::ExpectNearPoint(lines[0].first, {5, 10, 0}, 1e-9);
  testing::ExpectNearPoint(lines[0].second, {5, 10, 0}, 1e-9);
}

TEST_F(HatchTest, GuardsOnSpacingAndLineCount) {
  THatch_* h = Hatch(false);
  Polygon(*h->AddPath(THatch_::kExternalPath), Square(0, 0, 100, 100));
  // 1e-9 apart over 100 units would be 1e11 lines: that family is left out, promptly.
  const auto start = std::chrono::steady_clock::now();
  h->SetPatternLineData({Horizontal(1e-9), Horizontal(10.0, {}, {0.0, 5.0})});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(Lines(*h).size(), 10u);  // the second family: y = 5, 15, ..., 95
  // No spacing, and dash items that add up to nothing: skipped without an error.
  EXPECT_NO_THROW(h->SetPatternLineData({Horizontal(0.0), Horizontal(10.0, {0.0, 0.0})}));
  EXPECT_EQ(h->Hatchentities().Count(), 0);
  // A base point far out of range numbers the lines beyond whole numbers: none drawn.
  h->SetPatternLineData({Horizontal(1.0, {}, {0.0, 1e300})});
  EXPECT_EQ(h->Hatchentities().Count(), 0);
}

TEST_F(HatchTest, ThicknessReachesTheBoundariesAndKeepsTheirBits) {
  THatch_* h = Hatch(true);
  TCAD_EntityList* path = h->AddPath(THatch_::kExternalPath);
  TArc_* arc = path->AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, kPi, {0, 0, 0}, 1.0);
  TLine_* line = path->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {-1, 0, 0}, {1, 0, 0});
  arc->SetZTFlag(TArc_::kCounterClockwiseFlag | kChoosedFlag);
  h->SetThickness(2.0);
  EXPECT_EQ(arc->Thickness(), 2.0);
  EXPECT_EQ(line->Thickness(), 2.0);
  EXPECT_EQ(arc->ZTFlag(), TArc_::kCounterClockwiseFlag | kChoosedFlag | THatch_::kThickBoundaryFlag);
  EXPECT_EQ(line->ZTFlag(), THatch_::kThickBoundaryFlag);
}

TEST_F(HatchTest, AssignCopiesDeeplyAndKeepsOwnPatternLines) {
  THatch_* source = WithIsland(false);
  source->SetPatternLineData({Horizontal(1.0)});
  source->SetFlag75(1);
  THatch_* copy = Hatch(true);
  copy->Assign(*source);
  ASSERT_EQ(copy->PathListArray().size(), 2u);
  EXPECT_NE(copy->PathListArray()[0].get(), source->PathListArray()[0].get());
  EXPECT_EQ(copy->PathListArray()[0]->Count(), 4);
  EXPECT_FALSE(copy->SolidFill());
  EXPECT_EQ(copy->Flag75(), 1);
  EXPECT_EQ(copy->PatternLineData().size(), 1u);
  EXPECT_EQ(Lines(*copy).size(), Lines(*source).size());

  // A source without pattern lines leaves the target's.
  THatch_* bare = WithIsland(true);
  copy->Assign(*bare);
  EXPECT_TRUE(copy->SolidFill());
  EXPECT_EQ(copy->PatternLineData().size(), 1u);
}

TEST_F(HatchTest, PicksAndMove) {
  THatch_* h = WithIsland(true);
  EXPECT_TRUE(h->IsTouchRect3D(Context(), {-1, -1}, {1, 1}));
  EXPECT_FALSE(h->IsTouchRect3D(Context(), {20, 20}, {30, 30}));
  EXPECT_TRUE(h->IsInsideRect3D(Context(), {-1, -1}, {11, 11}));
  EXPECT_FALSE(h->IsInsideRect3D(Context(), {-1, -1}, {8, 8}));
  EXPECT_TRUE(h->Is_Point_Inside_Object3D({1, 1}, Context()));
  EXPECT_FALSE(h->Is_Point_Inside_Object3D({20, 1}, Context()));
  TFangResult r;
  h->ClosestVertex({10, 5}, Context(), r);
  ASSERT_EQ(r.EntityList.size(), 1u);
  EXPECT_EQ(r.Entity, nullptr);
  // Moved by (20, 0, 0): the insertion point places the boundaries.
  h->SetPatternLineData({Horizontal(1.0, {}, {0.5, 0.5})});
  h->Move_({20, 0, 0});
  testing::ExpectNearPoint(h->P1(), {20, 0, 0});
  EXPECT_EQ(h->PatternLineData()[0].PatternLineBasePoint.x, 20.5);
  EXPECT_TRUE(h->IsTouchRect3D(Context(), {19, -1}, {21, 1}));
  EXPECT_FALSE(h->IsTouchRect3D(Context(), {-1, -1}, {1, 1}));
  // The extents follow the matrix.
  TPoint3D mx = core::MinPoint3D, mn = core::MaxPoint3D;
  ASSERT_TRUE(h->Max_Min_Extents(mx, mn));
  testing::ExpectNearPoint(mn, {20, 0, 0});
  testing::ExpectNearPoint(mx, {30, 10, 0});
}

TEST_F(HatchTest, LightWeightPolylineBoundaryAtItsElevation) {
  THatch_* h = Hatch(true);
  TCAD_EntityList* path = h->AddPath(THatch_::kExternalPath);
  path->AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, 0.0, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, {}, 1, 3.0, 0.0);
  h->NotifyChange(h);
  const core::TPointList& pts = h->PointListArray().at(0);
  ASSERT_GE(pts.size(), 3u);
  for (const TPoint3D& p : pts) EXPECT_EQ(p.z, 3.0);
  EXPECT_NE(List.NewItem(THatch_::kKind), nullptr);
}

TEST_F(HatchTest, WithoutListOrDocument) {
  THatch_ loose(1, 1.0, true, core::UnitZ3D, 0, 0, 0, nullptr, "", 0.0, {}, 0);
  Polygon(*loose.AddPath(THatch_::kExternalPath), Square(0, 0, 4, 4));
  loose.SetPatternLineData({Horizontal(1.0, {}, {0.0, 0.5})});
  EXPECT_EQ(Lines(loose).size(), 4u);
}

}  // namespace
}  // namespace cad::entities
