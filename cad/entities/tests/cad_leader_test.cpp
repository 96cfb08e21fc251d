// The leader against the recorder: the default arrowhead, hooks, arrow blocks that move the
// start, the spline path, short and degenerate leaders, Assign, hit tests and the XML.
#include "cad/entities/cad_leader.h"

#include "cad/document/cad_tables.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::ExpectPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

class LeaderTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  // Arrow size 3 and gap 0.625 (DIMSCALE 1) from the document's style.
  void SetUp() override { Doc.Globals->Dimstyle().SetDIMASZ(3.0); }
  TLeader_* Add(const core::TPointList& aPoints) {
    TLeader_* l = List.AddLeader(1.0, 0, core::UnitZ3D);
    l->LeaderPoints = aPoints;
    l->NotifyChange(l);
    return l;
  }
  static std::vector<TGLRecord> Draw(TCAD_Entity& aEntity) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    return rec.Primitives();
  }
  static TFangContextInfo Context() {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 4;
    return c;
  }
  // A leader style whose arrow block is a block of that name.
  void ArrowBlockStyle(TLeader_& l, const std::string& aBlockName) {
    TCAD_Block& block = *Doc.Blockliste->NewItem();
    block.SetBlockName(aBlockName);
    block.SetHandle(std::string("B").append(std::to_string(Doc.Blockliste->Count())));
    StyleWithArrow(l, block.Handle());
  }
  void StyleWithArrow(TLeader_& l, const std::string& aArrow) {
    document::TCAD_DimStyle* style = Doc.DimStyles->NewDimStyleEx("L" + aArrow);
    style->SetDIMASZ(3.0);
    style->SetDIMLDRBLK(aArrow);
    l.SetDimstyleObjHandle(style->DimStyle_Handle());
  }
};

TEST_F(LeaderTest, DefaultArrowhead) {
  const std::vector<TGLRecord> drawn = Draw(*Add({{0, 0, 0}, {10, 0, 0}}));
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Mode, static_cast<GLenum>(GL_LINE_STRIP));
  ASSERT_EQ(drawn[1].Mode, static_cast<GLenum>(GL_POLYGON));
  // u = (-1, 0, 0), w = normalise(u x Z) asz / 6 = (0, 0.5, 0), base centre P0 - 3 u.
  ASSERT_EQ(drawn[1].Vertices.size(), 3u);
  ExpectPoint(drawn[1].Vertices[0], {0, 0, 0});
  ExpectPoint(drawn[1].Vertices[1], {3, -0.5, 0});
  ExpectPoint(drawn[1].Vertices[2], {3, 0.5, 0});
  // No longer than the arrow: the line only.
  EXPECT_EQ(Draw(*Add({{0, 0, 0}, {3, 0, 0}})).size(), 1u);
}

TEST_F(LeaderTest, HookLines) {
  // Annowidth 4 and gap 0.625: the hook ends 4.625 beyond the last point along XDir.
  struct TCase {
    double Degrees;
    std::string Annotation;
    double HookStart;  // along x from the last point
    double HookEnd;
  };
  const TCase cases[] = {
      {10.0, "A5", 0.0, 4.625},   // horizontal enough: starts at the last point
      {45.0, "A5", -3.0, 4.625},  // steep: starts dasz before it, asz longer
      {45.0, "00", 0.0, 7.625},   // no annotation: at the last point, asz longer
  };
  for (const TCase& c : cases) {
    const double a = c.Degrees * std::numbers::pi / 180.0;
    const TPoint3D last{10.0 * std::cos(a), 10.0 * std::sin(a), 0.0};
    TLeader_* l = Add({{0, 0, 0}, last});
    l->SetHasHookLine(1);
    l->SetXDir({1, 0, 0});
    l->SetAnnowidth(4.0);
    l->SetAnnotationHandle(c.Annotation);
    const std::vector<TGLRecord> drawn = Draw(*l);
    ASSERT_FALSE(drawn.empty());
    const auto& v = drawn[0].Vertices;
    ASSERT_EQ(v.size(), 3u) << c.Degrees;
    ExpectPoint(v[1], last + TPoint3D{c.HookStart, 0, 0});
    ExpectPoint(v[2], last + TPoint3D{c.HookEnd, 0, 0});
  }
}

TEST_F(LeaderTest, ArrowBlocksThatMoveTheStart) {
  TLeader_* open = Add({{0, 0, 0}, {10, 0, 0}});
  ArrowBlockStyle(*open, "_Open");
  ExpectPoint(open->GetLeaderVertex(0), {3, 0, 0});
  // The block is drawn instead of the triangle (it is empty here).
  const std::vector<TGLRecord> drawn = Draw(*open);
  ASSERT_EQ(drawn.size(), 1u);
  ExpectPoint(drawn[0].Vertices[0], {3, 0, 0});
  TLeader_* other = Add({{0, 0, 0}, {10, 0, 0}});
  ArrowBlockStyle(*other, "_Mine");
  ExpectPoint(other->GetLeaderVertex(0), {0, 0, 0});
  // An arrow value that names no block acts as "00": the triangle, and on a spline path the
  // start moves.
  TLeader_* missing = Add({{0, 0, 0}, {10, 0, 0}});
  StyleWithArrow(*missing, "7F");
  EXPECT_EQ(Draw(*missing).size(), 2u);
  ExpectPoint(missing->GetLeaderVertex(0), {0, 0, 0});
  missing->SetPathType(1);
  ExpectPoint(missing->GetLeaderVertex(0), {3, 0, 0});
}

TEST_F(LeaderTest, SplinePath) {
  TLeader_* l = Add({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}});
  l->SetPathType(1);
  const std::vector<TGLRecord> drawn = Draw(*l);
  ASSERT_EQ(drawn.size(), 2u);
  const auto& v = drawn[0].Vertices;
  ASSERT_GT(v.size(), 3u);
  // The start one arrow size towards P1 (default arrow on a spline path), the end at P2.
  const TPoint3D start = TPoint3D{10, 5, 0}.Normalize().Scale(3.0);
  ExpectPoint(v.front(), start);
  ExpectPoint(v.back(), {20, 0, 0});
  EXPECT_EQ(l->KnotValue().size(), 9u);
  EXPECT_EQ(l->ControlPoints().size(), 5u);
  EXPECT_FALSE(l->SplineOptions().Contains(TSplineOption::soPointsDirty));
  // Three coincident points: no curve, nothing drawn, no NaN.
  TLeader_* same = Add({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
  same->SetPathType(1);
  EXPECT_TRUE(Draw(*same).empty());
  for (const core::TPoint4D& c : same->ControlPoints()) EXPECT_FALSE(std::isnan(c.x));
  // Coincident neighbours inside a longer leader are left out of the curve.
  TLeader_* twice = Add({{0, 0, 0}, {10, 5, 0}, {10, 5, 0}, {20, 0, 0}});
  twice->SetPathType(1);
  const std::vector<TGLRecord> curve = Draw(*twice);
  ASSERT_FALSE(curve.empty());
  for (const TPoint3D& p : curve[0].Vertices) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

TEST_F(LeaderTest, ShortLeadersAndHitTests) {
  EXPECT_TRUE(Draw(*Add({{5, 5, 0}})).empty());
  TLeader_* spline = Add({{5, 5, 0}});
  spline->SetPathType(1);
  spline->SetHasHookLine(1);
  EXPECT_TRUE(Draw(*spline).empty());
  EXPECT_TRUE(Add({})->IsInsideRect3D(Context(), {0, 1}, {1, 0}));
  EXPECT_FALSE(Add({{5, 5, 0}})->IsTouchRect3D(Context(), {0, 10}, {10, 0}));
  TLeader_* l = Add({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  EXPECT_TRUE(l->IsTouchRect3D(Context(), {9, 6}, {11, 4}));
  EXPECT_FALSE(l->IsInsideRect3D(Context(), {-1, 1}, {11, -1}));
  Doc.Globals->SetOSMode(1);
  TFangResult r;
  l->ClosestVertex({10, 9}, Context(), r);
  EXPECT_EQ(r.Entity, l);
  ExpectPoint(r.closest_vertex, {10, 10, 0});
}

TEST_F(LeaderTest, AssignAndXml) {
  TLeader_* l = Add({{0, 0, 0}, {10, 5, 0}});
  l->SetPathType(1);
  l->SetAnnowidth(2.5);
  l->SetXDir({0, 1, 0});
  l->SetAnnotationHandle("4A");
  // Another kind copies only the base part.
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {1, 1, 0});
  line->SetColIndex(3);
  l->Assign(*line);
  EXPECT_EQ(l->ColIndex(), 3);
  EXPECT_EQ(l->Annowidth(), 2.5);
  EXPECT_EQ(l->LeaderPoints.size(), 2u);
  // From a leader: the values and points, not the caches.
  TLeader_* copy = Add({});
  Draw(*copy);
  const TSplineOptions before = copy->SplineOptions();
  copy->Assign(*l);
  EXPECT_EQ(copy->LeaderPoints, l->LeaderPoints);
  EXPECT_EQ(copy->AnnotationHandle(), "4A");
  EXPECT_EQ(copy->SplineOptions(), before);
  pugi::xml_document doc;
  ASSERT_TRUE(l->SaveToXML(doc, "l"));
  TLeader_* loaded = Add({});
  ASSERT_TRUE(loaded->LoadFromXML(doc.first_child()));
  EXPECT_EQ(loaded->LeaderPoints, l->LeaderPoints);
  EXPECT_EQ(loaded->PathType(), 1);
  EXPECT_EQ(loaded->Annowidth(), 2.5);
  ExpectPoint(loaded->XDir(), {0, 1, 0});
  EXPECT_EQ(loaded->AnnotationHandle(), "4A");
  // An element as older files have it loads as a leader without points.
  pugi::xml_document old;
  pugi::xml_node entity = old.append_copy(doc.first_child());
  entity.remove_child(entity.find_child_by_attribute("name", "LeaderPoints"));
  TLeader_* bare = Add({});
  ASSERT_TRUE(bare->LoadFromXML(entity));
  EXPECT_TRUE(bare->LeaderPoints.empty());
}

}  // namespace
}  // namespace cad::entities
