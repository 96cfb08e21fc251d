// The document's after-render pass and its saved snap options: rubber bands of the
// interactions waiting for their second corner, the snap marker, and the option stack.
#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cad::document {
namespace {

/// A view that projects every point to one window pixel.
class TFixedView : public TGLRenderView {
 public:
  core::TPoint CAD_to_Screen(const core::TPoint3D&, const core::Matrix*) const override { return {50, 20}; }
  core::Matrix GetCurrentOCS() const override { return core::IdentityMatrix; }
};

class InteractionTest : public ::testing::Test {
 protected:
  TCAD_Document Doc;
  TGLRecorder Rec;
  TGLStateCache States{Rec};
  TFixedView View;
  TRenderContextInfo Rci;

  InteractionTest() {
    Doc.New(true);
    Rci.GL = &Rec;
    Rci.GLStates = &States;
    Rci.ViewPortWidth = 200;
    Rci.ViewPortHeight = 100;
    Rci.View = &View;
  }
  std::vector<TGLRecord> Primitives() const { return Rec.Records(TGLRecordKind::rkPrimitive); }
};

TEST_F(InteractionTest, SavedSnapOptionsComeBackInReverseOrder) {
  TCAD_Zoom& zoom = Doc.Zoom();
  TCAD_Fang& fang = Doc.Fang();
  Doc.SetShowAttribs(true);
  zoom.SetZoomDetailAvailable(true);
  zoom.SetBrennweite(80);
  fang.SetSearchType(TCADSearch_Type::ftObject);
  Doc.SaveFangOptions();
  Doc.SetShowAttribs(false);
  zoom.SetZoomDetailAvailable(false);
  zoom.SetBrennweite(120);
  fang.SetSearchType(TCADSearch_Type::ftEntities);
  Doc.SaveFangOptions();
  fang.SetSearchType(TCADSearch_Type::ftNone);
  Doc.RestoreFangOptions();
  EXPECT_FALSE(Doc.ShowAttribs());
  EXPECT_EQ(zoom.Brennweite(), 120);
  EXPECT_EQ(fang.SearchType(), TCADSearch_Type::ftEntities);
  Doc.RestoreFangOptions();
  EXPECT_TRUE(Doc.ShowAttribs());
  EXPECT_TRUE(zoom.ZoomDetailAvailable());
  EXPECT_EQ(zoom.Brennweite(), 80);
  EXPECT_EQ(fang.SearchType(), TCADSearch_Type::ftObject);
  // Nothing saved: everything stays.
  Doc.RestoreFangOptions();
  EXPECT_TRUE(Doc.ShowAttribs());
  EXPECT_EQ(zoom.Brennweite(), 80);
  EXPECT_EQ(fang.SearchType(), TCADSearch_Type::ftObject);
}

TEST_F(InteractionTest, SearchTypeEntitiesDropsTheSelectedConstructions) {
  TCAD_Fang& fang = Doc.Fang();
  fang.SelectedConstr.NewItem(-102);
  fang.SetSearchType(TCADSearch_Type::ftObject);
  EXPECT_EQ(fang.SelectedConstr.Count(), 1);
  fang.SetSearchType(TCADSearch_Type::ftEntities);
  EXPECT_EQ(fang.SelectedConstr.Count(), 0);
  fang.SelectedConstr.NewItem(-102);
  fang.SetSearchType(TCADSearch_Type::ftEntities);
  EXPECT_EQ(fang.SelectedConstr.Count(), 1);
}

TEST_F(InteractionTest, ZoomWindowSavesTheOptionsAndItsStopRestoresThem) {
  Doc.Fang().SetSearchType(TCADSearch_Type::ftObject);
  Doc.Zoom().ZoomFenster_Start();
  EXPECT_EQ(Doc.Zoom().ZoomStatus(), TCADZoom_Status::zsWindow_FROM);
  EXPECT_EQ(Doc.Fang().SearchType(), TCADSearch_Type::ftNone);
  Doc.Zoom().ZoomFenster_Point({10.4, 20.6, 0});
  EXPECT_EQ(Doc.Zoom().ZoomStatus(), TCADZoom_Status::zsWindow_TO);
  EXPECT_EQ(Doc.Zoom().ZoomRect().ZoomStartPoint(), (core::TPoint{10, 21}));
  Doc.Zoom().Zoom_Cancel();
  EXPECT_EQ(Doc.Zoom().ZoomStatus(), TCADZoom_Status::zsNothing);
  EXPECT_EQ(Doc.Fang().SearchType(), TCADSearch_Type::ftObject);
  EXPECT_FALSE(Doc.Zoom().ZoomRect().Dragging());
}

TEST_F(InteractionTest, AfterRenderDrawsNothingWhileNoInteractionWaits) {
  std::vector<std::string> log;
  Doc.OnAfterRender = [&](TRenderContextInfo&, bool, bool) { log.push_back("OnAfterRender"); };
  Doc.DoAfterRender(Rci, true, true);
  EXPECT_TRUE(Primitives().empty());
  EXPECT_EQ(log, std::vector<std::string>{"OnAfterRender"});
}

TEST_F(InteractionTest, AfterRenderDrawsTheBandsInOrderThenTheMarkerThenTheEvent) {
  // Three windows waiting for their second corner, each with its own band.
  Doc.Zoom().ZoomFenster_Start();
  Doc.Zoom().ZoomFenster_Point({0, 0, 0});
  Doc.Zoom().PrepareZoomrect({100, 50});
  Doc.Choose().ChooseFenster_Start();
  Doc.Choose().ChooseFenster_Point({100, 0, 0});
  Doc.Choose().PrepareZoomrect({200, 50});
  Doc.Fang().FangFenster_Start();
  Doc.Fang().FangFenster_Point({0, 50, 0});
  Doc.Fang().PrepareZoomrect({100, 100});
  Doc.Fang().SetFangPunkt({1, 2, 3}, 2);
  std::size_t primitivesAtEvent = 0;
  Doc.OnAfterRender = [&](TRenderContextInfo&, bool, bool) { primitivesAtEvent = Primitives().size(); };
  Doc.DoAfterRender(Rci, true, true);
  const std::vector<TGLRecord> p = Primitives();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(primitivesAtEvent, 4u);
  // Window (px, py) -> (2 px / 200 - 1, 2 (100 - py) / 100 - 1): the zoom band (0,0)-(100,50)
  // has corners (-1, 1), (-1, 0), (0, 0), (0, 1) in the order start, (start.x, end.y), end,
  // (end.x, start.y).
  struct TBand {
    double x0, y0, x1, y1;
  };
  const TBand bands[3] = {{-1, 1, 0, 0}, {0, 1, 1, 0}, {-1, 0, 0, -1}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p[i].Mode, GLenum(GL_LINE_LOOP));
    EXPECT_FLOAT_EQ(p[i].LineWidth, 3.0f);
    ASSERT_EQ(p[i].Vertices.size(), 4u);
    EXPECT_NEAR(p[i].Vertices[0].x, bands[i].x0, 1e-12);
    EXPECT_NEAR(p[i].Vertices[0].y, bands[i].y0, 1e-12);
    EXPECT_NEAR(p[i].Vertices[1].x, bands[i].x0, 1e-12);
    EXPECT_NEAR(p[i].Vertices[1].y, bands[i].y1, 1e-12);
    EXPECT_NEAR(p[i].Vertices[2].x, bands[i].x1, 1e-12);
    EXPECT_NEAR(p[i].Vertices[2].y, bands[i].y1, 1e-12);
  }
  // The midpoint marker (flag 2) at the projected (50, 20): the triangle strip (50, 15),
  // (45, 25), (55, 25), (50, 15) -> x = 2*50/200 - 1 = -0.5, y = 2*(100-15)/100 - 1 = 0.7.
  EXPECT_EQ(p[3].Mode, GLenum(GL_LINE_STRIP));
  EXPECT_FLOAT_EQ(p[3].LineWidth, 1.0f);
  ASSERT_EQ(p[3].Vertices.size(), 4u);
  EXPECT_NEAR(p[3].Vertices[0].x, -0.5, 1e-12);
  EXPECT_NEAR(p[3].Vertices[0].y, 0.7, 1e-12);
  EXPECT_NEAR(p[3].Vertices[1].x, -0.55, 1e-12);
  EXPECT_NEAR(p[3].Vertices[1].y, 0.5, 1e-12);
  // Both matrices are back as they were, and lighting is on again.
  EXPECT_EQ(Rec.StackDepth(GL_MODELVIEW), 1u);
  EXPECT_EQ(Rec.StackDepth(GL_PROJECTION), 1u);
  EXPECT_TRUE(Rec.IsEnabled(GL_LIGHTING));
  EXPECT_TRUE(Rec.Errors().empty());
}

TEST_F(InteractionTest, SnapMarkerGlyphsBySnapFlag) {
  struct TCase {
    int Flag;
    std::size_t Primitives;
    GLenum FirstMode;
    std::size_t FirstVertices;
  };
  // 1 square, 2 triangle, 4 octagon, 8 octagon and two strokes, 16 diamond, 32 two strokes,
  // 64 offset squares, 128 two strips, anything else the square.
  for (const TCase c : {TCase{1, 1, GL_LINE_STRIP, 5}, TCase{2, 1, GL_LINE_STRIP, 4}, TCase{4, 1, GL_LINE_LOOP, 8},
                        TCase{8, 3, GL_LINE_LOOP, 8}, TCase{16, 1, GL_LINE_STRIP, 5}, TCase{32, 2, GL_LINE_STRIP, 2},
                        TCase{64, 1, GL_LINE_STRIP, 9}, TCase{128, 2, GL_LINE_STRIP, 3},
                        TCase{3, 1, GL_LINE_STRIP, 5}}) {
    SCOPED_TRACE(c.Flag);
    Rec.ClearLog();
    Doc.Fang().SetFangPunkt({}, c.Flag);
    Doc.Fang().RenderFangPoint(Rci);
    const std::vector<TGLRecord> p = Primitives();
    ASSERT_EQ(p.size(), c.Primitives);
    EXPECT_EQ(p[0].Mode, c.FirstMode);
    EXPECT_EQ(p[0].Vertices.size(), c.FirstVertices);
  }
  // Without a view of the frame or the document there is no projection: no marker.
  Rec.ClearLog();
  Rci.View = nullptr;
  Doc.Fang().RenderFangPoint(Rci);
  EXPECT_TRUE(Primitives().empty());
}

}  // namespace
}  // namespace cad::document
