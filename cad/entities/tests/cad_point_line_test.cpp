// Point, line and ray: symbols and outlines against the recorder, extents, snapping and the
// rectangle tests under a top view, the creation methods and the comparer.
#include "cad/entities/cad_entity_comparer.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

// The tolerance is absolute and applies to each coordinate separately. EXPECT_NEAR does not stop
// the test, so a wrong point reports every coordinate that is off.
void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The document comes from a base class and the list is a member, so Doc exists before List takes
// its address and is still there when List is destroyed. Keep that order.
class PointLineTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  // Returned by value, so a test can set P or ExcludeEntity on its own copy without touching the
  // context of another call.
  TFangContextInfo Context() const {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 10;
    return c;
  }
};

TEST_F(PointLineTest, PointSymbolsByMode) {
  // Without a view the size counts in drawing units (PDSize 2: arms of 2, circle diameter 2).
  struct TCase {
    int Mode;
    // Primitive type and vertex count, in the order of drawing. A line strip does not close
    // itself, so a square takes 4 + 1 vertices and a circle of 64 segments 64 + 1.
    std::vector<std::pair<GLenum, std::size_t>> Primitives;
  };
  // The mode splits into a base symbol (mode modulo 32) and a surrounding figure (mode / 32): 98 =
  // 3 x 32 + 2 is the "+" with square and circle, the square first. 131 = 4 x 32 + 3 leaves just
  // the "x". Base symbol 1 is empty, so 65 = 2 x 32 + 1 draws the square alone.
  const TCase cases[] = {
      {0, {{GL_POINTS, 1}}},
      {1, {}},
      {2, {{GL_LINES, 8}}},
      {3, {{GL_LINES, 8}}},
      {4, {{GL_LINES, 2}}},
      {33, {{GL_LINE_STRIP, 65}}},
      {35, {{GL_LINES, 8}, {GL_LINE_STRIP, 65}}},
      {65, {{GL_LINE_STRIP, 5}}},
      {66, {{GL_LINES, 8}, {GL_LINE_STRIP, 5}}},
      {98, {{GL_LINES, 8}, {GL_LINE_STRIP, 5}, {GL_LINE_STRIP, 65}}},
      {131, {{GL_LINES, 8}}},  // figure 4 draws nothing
  };
  Doc.Globals->SetPDSize(2.0);
  TPoint_* point = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {10, 20, 0});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Mode);
    // The mode is changed after the point was created, and the next Render must follow it: the
    // symbol comes from the document's settings at drawing time, not from a shape fixed at
    // creation.
    Doc.Globals->SetPDMode(static_cast<std::int16_t>(c.Mode));
    TRecording rec;
    point->Render(rec.rci, {});
    const std::vector<TGLRecord> drawn = rec.Primitives();
    // Fatal on purpose: the loop below indexes both lists by the same i, so their lengths must
    // agree first.
    ASSERT_EQ(drawn.size(), c.Primitives.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].Mode, c.Primitives[i].first);
      EXPECT_EQ(drawn[i].Vertices.size(), c.Primitives[i].second);
    }
  }
  // Mode 3: the "x" arm to (0.707, 0.707) scaled by 2 around the insertion point.
  Doc.Globals->SetPDMode(3);
  TRecording rec;
  point->Render(rec.rci, {});
  // At the default tolerance of 1e-9 the arm has to be 0.707 itself: the exact half root of two
  // would give 1.41421 instead of 1.414 and fail here.
  ExpectPoint(rec.Primitives()[0].Vertices[1], {10 + 1.414, 20 + 1.414, 0});
}

TEST_F(PointLineTest, PointSymbolScaleAndAngle) {
  // No view: PDSize -10 is 10 drawing units; an angle of 90 turns the "+" arm (1, 0) to (0, 1).
  Doc.Globals->SetPDMode(2);
  Doc.Globals->SetPDSize(-10.0);
  TPoint_* point = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 90.0, {});
  TRecording rec;
  point->Render(rec.rci, {});
  ASSERT_EQ(rec.Primitives().size(), 1u);
  // The tolerance is wider than the default because the rotated arm end carries rounding from the
  // angle's sine and cosine.
  ExpectPoint(rec.Primitives()[0].Vertices[1], {0, 10, 0}, 1e-5);
  // The scale is taken from the size passed in, not from the PDSize of -10 set above. Without a
  // view a positive size comes back unchanged, and 0 stays 0.
  EXPECT_EQ(TPoint_::SymbolScale(rec.rci, 0.0), 0.0);
  EXPECT_EQ(TPoint_::SymbolScale(rec.rci, 3.0), 3.0);
}

TEST_F(PointLineTest, LinesDrawSolidOrAsTheirClosedExtrudedOutline) {
  TLine_* flat = List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {4, 0, 0});
  TLine_* thick = List.AddLine(1, 1.0, 0, core::UnitZ3D, 2.0, {0, 0, 0}, {4, 0, 0});
  // Both lines go into one recorder, so the records follow the order of the Render calls: the flat
  // line first, the extruded one second.
  TRecording rec;
  flat->Render(rec.rci, {});
  thick->Render(rec.rci, {});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Vertices.size(), 2u);
  // Along the base from P1 to P2, up by the thickness of 2, back along the top and down again. The
  // repeated first point closes the outline.
  const std::vector<TPoint3D> outline = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}, {0, 0, 0}};
  ASSERT_EQ(drawn[1].Vertices.size(), outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) ExpectPoint(drawn[1].Vertices[i], outline[i]);
}

TEST_F(PointLineTest, PatternedExtrudedLineDrawsEveryStackAndTheDashEdges) {
  // "Dashed line" (5, -5) over length 10: dashes 0-5 and the cut-off 10-10, at heights 0, 1, 2
  // (thickness 2, two stacks), then one vertical edge of 2 at each dash end.
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 2.0, {0, 0, 0}, {10, 0, 0});
  line->SetLineTypeID(1);
  line->SetStacks(2);
  TRecording rec;
  line->Render(rec.rci, {});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  // Three levels with two dashes each give 6 records, and all vertical edges share a seventh. The
  // dash from 10 to 10 has no length but still counts.
  ASSERT_EQ(drawn.size(), 7u);
  for (int level = 0; level < 3; ++level) {
    // Each level takes two records, so 2 x level is its first dash: records 0, 2 and 4 at heights
    // 0, 1 and 2.
    ExpectPoint(drawn[2 * level].Vertices[0], {0, 0, double(level)});
    ExpectPoint(drawn[2 * level].Vertices[1], {5, 0, double(level)});
  }
  EXPECT_EQ(drawn[6].Mode, GLenum(GL_LINES));
  // Four dash ends (0, 5, 10, 10) with two vertices per edge make 8. Vertex 3 is therefore the top
  // of the second edge, at x = 5.
  ASSERT_EQ(drawn[6].Vertices.size(), 8u);
  ExpectPoint(drawn[6].Vertices[3], {5, 0, 2});
}

TEST_F(PointLineTest, RayDrawsToItsLengthAndIsNeverPicked) {
  TRay_* ray = List.AddRay(1, 1.0, 0, core::UnitZ3D, 0.0, {1, 1, 0}, {0, 0, 5});
  // For a ray P2 holds the direction at unit length, not an end point: (0, 0, 5) becomes (0, 0,
  // 1).
  ExpectPoint(ray->P2(), {0, 0, 1});
  ray->SetLength(3.0);
  TRecording rec;
  ray->Render(rec.rci, {});
  ASSERT_EQ(rec.Primitives().size(), 1u);
  // The drawn end is P1 + length x direction: (1, 1, 0) + 3 x (0, 0, 1).
  ExpectPoint(rec.Primitives()[0].Vertices[1], {1, 1, 3});
  // The box starts inside out, the maximum at the lowest point and the minimum at the highest, so
  // that the first real point replaces both.
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(ray->Max_Min_Extents(emax, emin));
  // The upper corner stays at the start point although the ray is drawn up to z = 3: its length
  // does not count in the extents.
  ExpectPoint(emax, {1, 1, 0});
  TFangResult result;
  // The pick lies exactly on the start point, and the rectangles below surround it, so a miss
  // cannot come from distance.
  ray->ClosestVertex({1, 1}, Context(), result);
  EXPECT_TRUE(result.EntityList.empty());
  EXPECT_FALSE(ray->IsTouchRect3D(Context(), {-100, -100}, {100, 100}));
  EXPECT_FALSE(ray->IsInsideRect3D(Context(), {-100, -100}, {100, 100}));
}

TEST_F(PointLineTest, ExtentsOfPointAndLine) {
  TPoint_* point = List.AddPoint(1.0, 0, core::UnitZ3D, 3.0, 0.0, {1, 2, 0});
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(point->Max_Min_Extents(emax, emin));
  ExpectPoint(emin, {1, 2, 0});
  // The thickness of 3 raises the upper z from 0 to 3. The line below gains its thickness of 1 in
  // the same way.
  ExpectPoint(emax, {1, 2, 3});
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 1.0, {-1, 0, 0}, {2, 5, 0});
  // Both corners go back to the inside-out start, so nothing of the point's box can carry over
  // into the line's.
  emax = core::MinPoint3D;
  emin = core::MaxPoint3D;
  ASSERT_TRUE(line->Max_Min_Extents(emax, emin));
  ExpectPoint(emin, {-1, 0, 0});
  ExpectPoint(emax, {2, 5, 1});
}

TEST_F(PointLineTest, LineSnapsByOSModeFlags) {
  // The line (0,0)-(10,0) under the top view; pick squares of 10 pixels.
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {10, 0, 0});
  const TPoint3D query{3, 4, 0};
  struct TCase {
    int OSMode;
    // The pick is in pixels, while the query point and the expected snap are in drawing units.
    // Under this view one unit is one pixel, so pick (9, 1) to end (10, 0) gives the squared
    // distance 1 + 1 = 2.
    TPoint Pick;
    int Flag;  // 0: no snap
    TPoint3D Point;
    double SquareDistance;
  };
  // With flags 1 and 2 both set, pick (6, 1) is 1 + 1 = 2 from the mid point but 16 + 1 = 17 from
  // the end. For flag 128 the foot belongs to the query (3, 4), while the distance is still
  // measured from the pick.
  const TCase cases[] = {
      {1, {9, 1}, 1, {10, 0, 0}, 2},
      {2, {5, 2}, 2, {5, 0, 0}, 4},
      {3, {6, 1}, 2, {5, 0, 0}, 2},    // the mid point is nearer than the end
      {128, {3, 1}, 128, {3, 0, 0}, 1},  // the foot of the query point
      {8, {5, 1}, 0, {}, 0},            // a line has no node
      {0, {5, 1}, 0, {}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "OSMode " << c.OSMode);
    Doc.Globals->SetOSMode(static_cast<std::int16_t>(c.OSMode));
    TFangContextInfo context = Context();
    // The context holds a pointer, so the query point must outlive the call.
    context.P = &query;
    TFangResult result;
    line->ClosestVertex(c.Pick, context, result);
    // Being hit and offering a snap are separate results: the line is collected in every case,
    // even where no enabled mode yields a point.
    ASSERT_EQ(result.EntityList.size(), 1u);
    if (c.Flag == 0) {
      EXPECT_EQ(result.Entity, nullptr);
      continue;
    }
    EXPECT_EQ(result.Entity, line);
    EXPECT_EQ(result.OsModeFlag, c.Flag);
    ExpectPoint(result.closest_vertex, c.Point);
    EXPECT_EQ(result.SquareDistance, c.SquareDistance);
  }
  // Far away: not touched, nothing collected; the edited entity offers nothing.
  TFangResult far;
  line->ClosestVertex({50, 50}, Context(), far);
  EXPECT_TRUE(far.EntityList.empty());
  TFangContextInfo editing = Context();
  editing.ExcludeEntity = line;
  TFangResult excluded;
  // The first case collected the line with this same pick, so the empty list here is due to the
  // exclusion.
  line->ClosestVertex({9, 1}, editing, excluded);
  EXPECT_TRUE(excluded.EntityList.empty());
  EXPECT_EQ(excluded.Entity, nullptr);
}

TEST_F(PointLineTest, PointSnapsToItsNode) {
  TPoint_* point = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {4, 4, 0});
  // Mode 8 asks for nodes, mode 1 for end points. The point is hit both times but has a snap to
  // offer just for the node, at squared distance 1 + 4 = 5.
  for (int osmode : {8, 1}) {
    Doc.Globals->SetOSMode(static_cast<std::int16_t>(osmode));
    TFangResult result;
    point->ClosestVertex({5, 6}, Context(), result);
    ASSERT_EQ(result.EntityList.size(), 1u);
    EXPECT_EQ(result.Entity, osmode == 8 ? point : nullptr);
    if (osmode == 8) {
      EXPECT_EQ(result.SquareDistance, 5.0);
      ExpectPoint(result.closest_vertex, {4, 4, 0});
    }
  }
}

TEST_F(PointLineTest, RectangleTests) {
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 3.0, {0, 0, 0}, {10, 0, 0});
  const TFangContextInfo c = Context();
  EXPECT_TRUE(line->IsInsideRect3D(c, {12, 5}, {-1, -5}));  // corners in any order
  // The rectangle begins at x = 1 and leaves out the start at x = 0. Inside means the whole line,
  // whereas touching needs no end point: the next rectangle is crossed between them.
  EXPECT_FALSE(line->IsInsideRect3D(c, {1, -5}, {12, 5}));
  EXPECT_TRUE(line->IsTouchRect3D(c, {4, -1}, {6, 1}));
  EXPECT_FALSE(line->IsTouchRect3D(c, {4, 2}, {6, 8}));
  // A line encloses no area, so even a position on it is not inside.
  EXPECT_FALSE(line->Is_Point_Inside_Object3D({5, 0}, c));

  Doc.Globals->SetPDSize(2.0);
  TPoint_* point = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {0, 0, 0});
  struct TCase {
    int Mode;
    TPoint R1, R2;
    bool Inside;
  };
  // "x" corners at +-0.707 x 2 = +-1.414 (pixels +-1); figure corners at +-1.
  for (const TCase& k : {TCase{3, {-2, -2}, {2, 2}, true}, TCase{3, {0, 0}, {2, 2}, false},
                         TCase{1, {-9, -9}, {9, 9}, false}, TCase{33, {-1, -1}, {1, 1}, true},
                         TCase{0, {0, 0}, {0, 0}, true}}) {
    Doc.Globals->SetPDMode(static_cast<std::int16_t>(k.Mode));
    EXPECT_EQ(point->IsInsideRect3D(c, k.R1, k.R2), k.Inside) << k.Mode;
  }
  // The last case left the mode at 0, so a single dot at the origin is tested here. The
  // rectangle's corner falls on it, which counts as a touch.
  EXPECT_TRUE(point->IsTouchRect3D(c, {0, 0}, {1, 1}));
  EXPECT_FALSE(point->IsTouchRect3D(c, {1, 1}, {2, 2}));
}

TEST_F(PointLineTest, MovesAndCopies) {
  TPoint_* point = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 30.0, {1, 1, 0});
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {1, 0, 0});
  int pointData = 0, lineData = 0;
  point->SetOnDataChange([&](TGLPersistent*) { ++pointData; });
  line->SetOnDataChange([&](TGLPersistent*) { ++lineData; });
  point->Move_({1, 0, 0});
  line->Move_({0, 2, 0});
  // The two kinds differ in what a move reports: the point signals one data change, the line none,
  // although both end up in the new place.
  EXPECT_EQ(pointData, 1);
  EXPECT_EQ(lineData, 0);
  ExpectPoint(point->P1(), {2, 1, 0});
  ExpectPoint(line->P2(), {1, 2, 0});
  // The point's matrix places its local origin at P1.
  ExpectPoint({point->GetOCS_WCS().val[3][0], point->GetOCS_WCS().val[3][1], 0}, {2, 1, 0});

  // CopyItem hands back the base type, so the cast also checks that the copy has the class of its
  // source.
  auto* copy = dynamic_cast<TPoint_*>(List.CopyItem(*point));
  ASSERT_NE(copy, nullptr);
  ExpectPoint(copy->P1(), {2, 1, 0});
  EXPECT_EQ(copy->Angle(), 30.0);
  auto* lineCopy = dynamic_cast<TLine_*>(List.CopyItem(*line));
  ASSERT_NE(lineCopy, nullptr);
  ExpectPoint(lineCopy->P2(), {1, 2, 0});
  lineCopy->Assign(*point);  // a non-line source copies the common attributes only
  ExpectPoint(lineCopy->P2(), {1, 2, 0});
}

TEST_F(PointLineTest, CreationMethodsTakeTheCurrentSettings) {
  Doc.SetCurrentColIndex(5);
  Doc.SetCurrentLayer(Doc.Layers->NewLayer("Walls"));
  // The third argument works in reverse: 0 makes the entity visible, 1 hides it. Colour and layer
  // are taken at creation, so they are set beforehand.
  TLine_* shown = List.AddLine(2, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  TLine_* hidden = List.AddLine(2, 1.0, 1, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  EXPECT_TRUE(shown->Visibility());
  EXPECT_FALSE(hidden->Visibility());
  EXPECT_EQ(shown->ColIndex(), 5);
  EXPECT_EQ(shown->LayerID(), Doc.CurrentLayer()->ID());
  EXPECT_EQ(shown->LineTypeID(), 0);
  EXPECT_EQ(shown->EntityKind(), TLine_::kKind);
  // Consecutive handles from the seed.
  EXPECT_EQ(std::stoi(hidden->Entityhandle(), nullptr, 16), std::stoi(shown->Entityhandle(), nullptr, 16) + 1);
  // A set current handle goes to the next entity only.
  Doc.SetCurrentEntityhandle("FF0");
  EXPECT_EQ(List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {})->Entityhandle(), "FF0");
  EXPECT_NE(List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {})->Entityhandle(), "FF0");
  // Using the handle also clears it, which is why the second point above did not receive it again.
  EXPECT_EQ(Doc.CurrentEntityhandle(), "");

  // No current layer: the first becomes current.
  Doc.SetCurrentLayer(nullptr);
  List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  EXPECT_EQ(Doc.CurrentLayer(), Doc.Layers->GetLayer(0));

  // Without layers and line types the IDs are 0, not left unwritten.
  document::TCAD_Document bare;
  TCAD_EntityList bareList(&bare);
  // The start values are ones the call must overwrite, so a result left unwritten would show.
  std::int16_t col = -1;
  int layer = -1, ltype = -1;
  std::string handle = "x";
  bareList.GetCurrentIndexValues(col, layer, ltype, handle);
  EXPECT_EQ(layer, 0);
  EXPECT_EQ(ltype, 0);
  EXPECT_EQ(handle, "");
}

TEST_F(PointLineTest, ComparerSortsBySortOrderAndKeepsTiesInOrder) {
  auto make = [&](int order) {
    auto e = std::make_unique<testing::TTestEntity>(&List);
    e->Order = order;
    // The list takes ownership, so the plain pointer is fetched before the move. It serves as an
    // identity for the comparison below.
    TCAD_Entity* raw = e.get();
    List.AddEntity(std::move(e));
    return raw;
  };
  TCAD_Entity* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  TCAD_Entity* ray = List.AddRay(1, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 0, 0});
  TCAD_Entity* point = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {});
  TCAD_Entity* viewport = make(110);
  TCAD_Entity* insert = make(1);
  TCAD_Entity* point2 = List.AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {});
  TCAD_Entity* lensFlare = make(11);
  std::vector<TCAD_Entity*> picked = {line, ray, point, viewport, insert, point2, lensFlare};
  SortBySortOrder(picked);
  // Entities go from low order to high: the insert (1), the points, the lens flare (11), line and
  // ray, then the viewport (110). The two points compare equal, so point stays ahead of point2 as
  // it was picked.
  EXPECT_EQ(picked, (std::vector<TCAD_Entity*>{insert, point, point2, lensFlare, line, ray, viewport}));
  const TCADEntityComparer comparer;
  EXPECT_EQ(comparer.Compare(*point, *point2), 0);
  EXPECT_EQ(comparer.Compare(*insert, *line), -1);
  EXPECT_EQ(comparer.Compare(*viewport, *ray), 1);
}

}  // namespace
}  // namespace cad::entities
