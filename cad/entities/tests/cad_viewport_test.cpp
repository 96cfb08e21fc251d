// The viewport against the recorder: frame and extents, the view matrix, the stencil area of
// the rectangle and of clip entities, viewports that must not draw, Assign and the XML.
#include "cad/entities/cad_viewport.h"

#include "cad/document/cad_objects.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_spline.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::ExpectPoint;
using testing::TopView;
using testing::TStandardDocument;

/// The recorder, keeping the colour mask as well.
class TMaskRecorder : public document::TGLRecorder {
 public:
  void ColorMask(GLboolean r, GLboolean, GLboolean, GLboolean) override { ColorWrites = r == GL_TRUE; }
  bool ColorWrites = true;
};

struct TMaskRecording {
  TMaskRecorder GL;
  document::TGLStateCache States{GL};
  TRenderContextInfo rci;
  TMaskRecording() {
    rci.GL = &GL;
    rci.GLStates = &States;
  }
  std::vector<TGLRecord> Primitives() const { return GL.Records(document::TGLRecordKind::rkPrimitive); }
};

class ViewportTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList Sheet{&Doc};
  TCAD_EntityList& Model() { return *Doc.CurrentConstruction()->Entities(); }
  // Centre (100, 50), 40 x 20; the view centre (10, 10) with a model height of 100.
  TViewport_* Add(TCAD_EntityList& aList, double aViewHeight = 100.0) {
    TViewport_* v = aList.AddViewport(1.0, 0, core::UnitZ3D, "VP");
    v->SetCenter({100, 50, 0});
    v->SetWidth(40);
    v->SetHeight(20);
    v->SetViewDir({0, 0, 1});
    v->SetViewCenter({10, 10});
    v->SetViewHeight(aViewHeight);
    v->NotifyChange(v);
    return v;
  }
  static std::size_t FrameSegments(const std::vector<TGLRecord>& aDrawn) {
    std::size_t n = 0;
    for (const TGLRecord& r : aDrawn)
      if (r.Mode == GL_LINE_STRIP && r.Vertices.size() == 2 && r.Vertices[0].x >= 80 - 1e-9 && r.Vertices[0].x <= 120 + 1e-9 &&
          (r.Vertices[0].y == 40 || r.Vertices[0].y == 60 || r.Vertices[1].y == 40 || r.Vertices[1].y == 60))
        ++n;
    return n;
  }
};

TEST_F(ViewportTest, FrameAndExtents) {
  TViewport_* v = Add(Sheet, 0.0);
  TMaskRecording rec;
  v->Render(rec.rci, {});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  // A model height of 0 shows no model: the four frame segments only.
  ASSERT_EQ(drawn.size(), 4u);
  ExpectPoint(drawn[0].Vertices[0], {80, 60, 0});
  ExpectPoint(drawn[0].Vertices[1], {120, 60, 0});
  ExpectPoint(drawn[2].Vertices[1], {80, 40, 0});
  TPoint3D max = core::MinPoint3D, min = core::MaxPoint3D;
  ASSERT_TRUE(v->Max_Min_Extents(max, min));
  ExpectPoint(max, {120, 60, 0});
  ExpectPoint(min, {80, 40, 0});
  TFangContextInfo c;
  c.map_fn = TopView();
  EXPECT_TRUE(v->IsTouchRect3D(c, {99, 61}, {101, 59}));
  EXPECT_TRUE(v->IsInsideRect3D(c, {79, 61}, {121, 39}));
  EXPECT_FALSE(v->IsInsideRect3D(c, {79, 61}, {110, 39}));
  // A viewport is not moved.
  v->Move_({5, 5, 0});
  ExpectPoint(v->Center(), {100, 50, 0});
  // ID 1 draws nothing.
  v->SetID(1);
  TMaskRecording hidden;
  v->Render(hidden.rci, {});
  EXPECT_TRUE(hidden.Primitives().empty());
}

TEST_F(ViewportTest, ViewMatrixPutsTheViewCentreOnTheWindowCentre) {
  TViewport_* v = Add(Sheet);
  // Model p goes to (p - view centre) x Height / ViewHeight + Center = (p - (10, 10)) / 5 +
  // (100, 50).
  const core::Matrix M = v->GetViewMatrix().MatrixMultiply(v->GetOCS_WCS());
  ExpectPoint(core::PointTransform({10, 10, 0}, M), {100, 50, 0});
  ExpectPoint(core::PointTransform({60, 10, 0}, M), {110, 50, 0});
  ExpectPoint(core::PointTransform({10, -40, 0}, M), {100, 40, 0});
  // No model height: no scale and no division by zero.
  v->SetViewHeight(0.0);
  ExpectPoint(core::PointTransform({11, 10, 0}, v->GetViewMatrix()), {1, 0, 0});
}

TEST_F(ViewportTest, ModelDrawnOnceThroughTheRectangle) {
  Model().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {10, 10, 0}, {60, 10, 0});
  // The viewport itself among the model's entities: it draws nothing there.
  TViewport_* v = Add(Model());
  TMaskRecording rec;
  v->Render(rec.rci, {});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  std::size_t polygons = 0, modelLines = 0;
  for (const TGLRecord& r : drawn) {
    if (r.Mode == GL_POLYGON) ++polygons;
    if (r.Mode == GL_LINES || (r.Mode == GL_LINE_STRIP && r.Vertices.size() == 2 && r.Vertices[0].y == 50)) {
      ++modelLines;
      // (10, 10)-(60, 10) at a fifth from the window centre.
      ExpectPoint(r.Vertices[0], {100, 50, 0});
      ExpectPoint(r.Vertices[1], {110, 50, 0});
    }
  }
  EXPECT_EQ(polygons, 1u);
  EXPECT_EQ(modelLines, 1u);
  EXPECT_EQ(FrameSegments(drawn), 4u);
  EXPECT_TRUE(rec.GL.ColorWrites);
}

TEST_F(ViewportTest, ClipEntities) {
  // A line has no outline: the rectangle and the frame, with colour writes on again.
  TLine_* line = Model().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {1, 0, 0});
  line->SetEntityhandle("L1");
  TViewport_* v = Add(Sheet);
  v->SetClipboundobjecthandle("L1");
  TMaskRecording rec;
  v->Render(rec.rci, {});
  EXPECT_TRUE(rec.GL.ColorWrites);
  EXPECT_EQ(FrameSegments(rec.Primitives()), 4u);
  // A closed spline clips: its area is tessellated, no frame is drawn.
  TSpline_* outline = Model().AddSpline(1, 1.0, 0, core::UnitZ3D, {}, {}, TSpline_::kClosed, 3);
  outline->SetFitPoints({{90, 45, 0}, {110, 45, 0}, {110, 55, 0}, {90, 55, 0}});
  outline->SetEntityhandle("S1");
  v->SetClipboundobjecthandle("S1");
  TMaskRecording clipped;
  v->Render(clipped.rci, {});
  EXPECT_TRUE(clipped.GL.ColorWrites);
  EXPECT_EQ(FrameSegments(clipped.Primitives()), 0u);
  EXPECT_GT(testing::FilledArea(clipped.Primitives()), 0.0);
  // A clip handle naming nothing: not inside any window.
  v->SetClipboundobjecthandle("77");
  TFangContextInfo c;
  c.map_fn = TopView();
  EXPECT_FALSE(v->IsInsideRect3D(c, {0, 200}, {200, 0}));
}

TEST_F(ViewportTest, AssignAndXml) {
  TViewport_* v = Add(Sheet);
  v->SetViewTwist(0.5);
  v->SetStatusflags(4000000000u);
  v->SetPlotstylesheetname("mono.ctb");
  v->FrozenLayers().push_back("Hidden");
  TViewport_* copy = Sheet.AddViewport(1.0, 0, core::UnitZ3D, "");
  copy->Assign(*v);
  EXPECT_EQ(copy->FrozenLayers(), v->FrozenLayers());
  EXPECT_EQ(copy->ViewTwist(), 0.5);
  EXPECT_EQ(copy->Name(), "VP");
  pugi::xml_document doc;
  ASSERT_TRUE(v->SaveToXML(doc, "v"));
  TViewport_* loaded = Sheet.AddViewport(1.0, 0, core::UnitZ3D, "");
  ASSERT_TRUE(loaded->LoadFromXML(doc.first_child()));
  ExpectPoint(loaded->Center(), {100, 50, 0});
  EXPECT_EQ(loaded->ViewHeight(), 100.0);
  EXPECT_EQ(loaded->ViewCenter().x, 10.0);
  EXPECT_EQ(loaded->Statusflags(), 4000000000u);
  EXPECT_EQ(loaded->Plotstylesheetname(), "mono.ctb");
  EXPECT_EQ(loaded->Name(), "VP");
}

TEST_F(ViewportTest, NewKindsLoadFromAListAndDrawSafely) {
  // Counts beyond the vertices, corner numbers outside the points, coincident leader points,
  // a clip handle naming nothing: loaded, drawn and measured without reading past anything.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<entitylist><int name="accessflag" value="0"/><entity kind="19"><point3d name="FExtrusion" z="1"/><int name="FDegree" value="3"/><int name="FSplineFlag" value="1"/><pointlist name="FFitPoints"><point3d/><point3d x="10" y="5"/><point3d x="20"/></pointlist></entity><entity kind="31"><point3d name="FExtrusion" z="1"/><int name="FPathType" value="1"/><int name="Fhashookline" value="1"/><point3d name="FXdir" x="1"/><pointlist name="LeaderPoints"><point3d/><point3d x="10" y="5"/><point3d x="10" y="5"/><point3d x="20"/></pointlist></entity><entity kind="29"><point3d name="FExtrusion" z="1"/><point3d name="FCenter" x="100" y="50"/><float name="FWidth" value="40"/><float name="FHeight" value="20"/><float name="FViewHeight" value="0"/><str name="FClipboundobjecthandle" value="77"/></entity><entity kind="15"><point3d name="FExtrusion" z="1"/><cadlist name="VertexList"><ztvertex><point3d name="FP" x="1"/></ztvertex><ztvertex><int name="FFlag71" value="1"/><int name="FFlag72" value="-4"/><int name="FFlag73" value="9"/></ztvertex></cadlist><int name="FPointCount" value="1"/><int name="FFaceCount" value="1000000"/></entity><entity kind="16"><point3d name="FExtrusion" z="1"/><int name="FFlag70" value="33"/></entity></entitylist>)"));
  TCAD_EntityList list(&Doc);
  list.LoadFromXML(doc.first_child());
  ASSERT_EQ(list.Count(), 5);
  for (int i = 0; i < list.Count(); ++i) {
    TMaskRecording rec;
    list.GetItem(i)->Render(rec.rci, {});
    TPoint3D max = core::MinPoint3D, min = core::MaxPoint3D;
    list.GetItem(i)->Max_Min_Extents(max, min);
  }
}

}  // namespace
}  // namespace cad::entities
