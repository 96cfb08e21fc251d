// The graphic page: wheel zoom with its lower bound, the held zoom buttons, the standard view
// and the scene's materials, on the anchor scene of the current design case.

#include "anchor/ui/tests/ui_env.h"

#include <QOpenGLWidget>
#include <QTimer>
#include <QToolButton>

#include "anchor/graphics/grafik.h"
#include "anchor/ui/page_forms.h"
#include "cad/document/cad_view.h"

namespace anchor::ui::test {
namespace {

// Works on the scene that the graphic page hosts, mostly the real anchor scene, by calling the
// page's handlers directly or through the window. Zoom is measured as a ratio: Mark() stores the
// camera's scale and ViewZoom() divides the present scale by it, so a test needs no absolute
// scale. Tests that depend on widget positions show the window and process events first, so that
// the layout is in place.
class GraphicPage : public TWindowTest {
 protected:
  TfrmGraphic& Page() { return *FWindow->FormGraphic(); }
  TGrafikScene& Scene() {
    auto* scene = dynamic_cast<TGrafikScene*>(Page().FGraphic());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  cad::document::TCAD_View& View() { return *Scene().Grafik().Doc()->CurrentView(); }
  double SceneScale() { return View().ClientAreaCamera().SceneScale; }
  /// The zoom since the last mark.
  double ViewZoom() { return SceneScale() / FMark; }
  void Mark() { FMark = SceneScale(); }
  double FMark = 1.0;
  // In screen coordinates, as the page compares the pointer with its buttons there.
  static QPoint Centre(const QWidget* aWidget) { return aWidget->mapToGlobal(aWidget->rect().center()); }
};

TEST_F(GraphicPage, AWheelNotchZoomsByEightPerCentAndNeverTurnsTheViewInsideOut) {
  StartWindow();
  // delta / 1500 + 1: 120 -> 1.08, -120 -> 0.92; -3000 would give -1 and is held at 0.05.
  const std::pair<int, double> cases[] = {{120, 1.08}, {-120, 0.92}, {-1500, 0.05}, {-3000, 0.05}, {0, 1.0}};
  // -1500 gives exactly 0, which would collapse the view, and is held at 0.05 as well. A delta of
  // 0 leaves the scale alone but still counts as handled.
  for (const auto& [delta, factor] : cases) {
    SCOPED_TRACE(delta);
    // Zooms build on each other, so each case needs a new mark; without it the second would show
    // 1.08 * 0.92.
    Mark();
    bool handled = false;
    Page().MouseWheel(delta, handled);
    EXPECT_TRUE(handled);
    EXPECT_NEAR(ViewZoom(), factor, 1e-12);
  }
}

TEST_F(GraphicPage, TheWindowRoutesTheWheelOverTheSceneToThePage) {
  TfrmAnchorMain& w = StartWindow();
  w.show();
  QCoreApplication::processEvents();
  Mark();
  bool handled = false;
  // This handler takes the point relative to the window, not to the screen.
  const QPoint overScene = w.pnlGraphic->mapTo(&w, w.pnlGraphic->rect().center());
  w.FormMouseWheel(&w, Qt::NoModifier, 120, overScene, handled);
  EXPECT_TRUE(handled);
  EXPECT_NEAR(ViewZoom(), 1.08, 1e-12);
}

TEST_F(GraphicPage, AHeldZoomButtonZoomsOnlyWhileThePointerIsOverIt) {
  StartWindow().show();
  QCoreApplication::processEvents();
  // If the buttons overlapped, the centre of one could also lie over the other and the steps below
  // would prove nothing.
  ASSERT_FALSE(Page().btnZoomIn->geometry().intersects(Page().btnZoomOut->geometry()));
  QPoint pointer;
  // The page asks this function for the pointer; it captures the variable by reference, so a plain
  // assignment moves the pointer without touching the real mouse.
  Page().SetCursorPosition([&pointer] { return pointer; });
  EXPECT_EQ(Page().timerZoom->interval(), 20);
  EXPECT_FALSE(Page().timerZoom->isActive());
  Mark();

  Page().btnZoomInMouseDown();
  EXPECT_TRUE(Page().timerZoom->isActive());
  pointer = Centre(Page().btnZoomIn);
  // The timer's handler is called by hand and the test processes no events meanwhile, so exactly
  // two steps count: 1.05 * 1.05 = 1.1025.
  Page().timerZoomTimer();
  Page().timerZoomTimer();
  EXPECT_NEAR(ViewZoom(), 1.05 * 1.05, 1e-12);
  // Dragged onto the zoom-out button: the direction stays "in", so nothing happens.
  pointer = Centre(Page().btnZoomOut);
  Page().timerZoomTimer();
  pointer = Page().mapToGlobal(QPoint(5, 5));
  Page().timerZoomTimer();
  EXPECT_NEAR(ViewZoom(), 1.05 * 1.05, 1e-12);
  Page().btnZoomInMouseUp();
  EXPECT_FALSE(Page().timerZoom->isActive());

  // The scale still holds the 1.1025 from zooming in, so the zoom-out step is measured from here.
  Mark();
  Page().btnZoomOutMouseDown();
  pointer = Centre(Page().btnZoomOut);
  Page().timerZoomTimer();
  // The step out is 0.95 and not 1 / 1.05, so one step in and one out do not cancel: 1.05 * 0.95 =
  // 0.9975.
  EXPECT_NEAR(ViewZoom(), 0.95, 1e-12);
  Page().btnZoomOutMouseUp();
  EXPECT_FALSE(Page().timerZoom->isActive());
}

TEST_F(GraphicPage, APointerOnTheEdgeOfAButtonIsOverIt) {
  StartWindow().show();
  QCoreApplication::processEvents();
  const QToolButton* b = Page().btnZoomIn;
  EXPECT_TRUE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(0, 0)), b));
  // The far edge counts too: (width, height) is one past the last pixel and still over the button,
  // while width + 1 is not.
  EXPECT_TRUE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(b->width(), b->height())), b));
  EXPECT_FALSE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(b->width() + 1, 0)), b));
  EXPECT_FALSE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(0, -1)), b));
  EXPECT_FALSE(TfrmGraphic::IsPointOverControl(QPoint(0, 0), nullptr));
}

TEST_F(GraphicPage, TheStandardViewUndoesZoomAndRotation) {
  StartWindow();
  // Sets the reference by a reset of its own, so the test does not depend on the view the window
  // starts with.
  Scene().ResetView(false);
  const core::Matrix standard = View().GetCurrentOCS();
  Scene().Zoom(3.0);
  View().RotateAxis(cad::document::TArtRotation::rotZ, 35.0);
  // Makes sure zoom and rotation really changed the view; otherwise the button could pass by doing
  // nothing.
  ASSERT_NE(View().GetCurrentOCS(), standard);
  Page().btnStandardView->click();
  // An exact comparison: the button has to set the view anew, since turning the steps back one by
  // one could leave rounding differences.
  EXPECT_EQ(View().GetCurrentOCS(), standard);
  EXPECT_EQ(Page().btnStandardView->toolTip(), "Original size");
  EXPECT_EQ(Page().btnZoomIn->toolTip(), "Zoom in");
  EXPECT_EQ(Page().btnZoomOut->toolTip(), "Zoom out");
}

// The page's panel hosts the scene's CAD form; the scene of the sample case has its anchors.
TEST_F(GraphicPage, TheSceneIsBuiltOnceAtStartAndOnChangeEleven) {
  StartWindow();
  EXPECT_EQ(Scene().View()->parentWidget(), Page().pnlGrafik);
  // The window is never shown in this test, so the fit after the first show has not replaced the
  // start scale.
  EXPECT_NEAR(SceneScale(), 1.0E-8, 1e-15);
  const int builds = Page().Rebuilds();
  cad::document::TCAD_Document& doc = *Scene().Grafik().Doc();
  const app::TAnchorGroup& group = FDM->GetCurrentPosition()->Geometry().AnchorGroup();
  ASSERT_GT(group.Count(), 0U);
  for (const auto& item : group.Positions()) {
    // IDs count from 0 and the object names from 1, so ID 0 is "cAnchor 1".
    const std::string name = "cAnchor " + std::to_string(item->ID() + 1);
    EXPECT_NE(doc.Floors->SearchObjectByName(name, false, false), nullptr) << name;
  }
  // Empties the group first, so that finding "cAnchor 1" again proves that the scene was rebuilt
  // and not just counted.
  doc.Floors->SearchObjectByName("gAnchors", false, false)->ChildList()->Clear();
  FDM->Project()->QueueNotifyChange(11);
  EXPECT_EQ(Page().Rebuilds(), builds + 1);
  EXPECT_NE(doc.Floors->SearchObjectByName("cAnchor 1", false, false), nullptr);
}

// The page starts the scene at the scale 1E-8, where it is one pixel; the window's fit after
// the first show brings it to the scale of a fit, which a further fit keeps.
TEST_F(GraphicPage, ZoomAllFitsTheSceneFromTheStartScale) {
  StartWindow().show();
  QCoreApplication::processEvents();
  Scene().ZoomAll();
  const double fitted = SceneScale();
  // The bound is five powers of ten above the start scale of 1E-8, so only a real fit can pass it.
  EXPECT_GT(fitted, 1.0E-3);
  // Renders a frame at once, without waiting for a paint event, so that the next fit works on a
  // view that has been drawn.
  View().ClientAreaGL()->grabFramebuffer();
  View().Zoom_Alles(nullptr);
  EXPECT_NEAR(SceneScale() / fitted, 1.0, 1e-4);
  View().ClientAreaGL()->grabFramebuffer();
  // The origin has to land inside the viewport: a fit with the right scale could still have moved
  // the scene out of sight.
  const core::TPoint centre = View().CAD_to_Screen({0, 0, 0}, nullptr);
  EXPECT_GT(centre.x, 0);
  EXPECT_LT(centre.x, View().ViewerWidth());
  EXPECT_GT(centre.y, 0);
  EXPECT_LT(centre.y, View().ViewerHeight());
}

// One library: the page's, which the scene's entities draw with.
TEST_F(GraphicPage, TheMaterialLibraryHoldsConcreteEdgeAndSteel) {
  StartWindow();
  const cad::document::TGLMaterialLibrary& library = Page().GLMaterialLibrary;
  // Compares addresses: the document has to use the page's library itself, not a copy that would
  // miss later changes.
  EXPECT_EQ(Scene().Grafik().Doc()->MaterialLibrary(), &library);
  ASSERT_EQ(library.Count(), 3);
  const cad::document::TGLLibMaterial* stahl = library.LibMaterialByName("Stahl");
  ASSERT_NE(stahl, nullptr);
  EXPECT_FLOAT_EQ(stahl->FrontProperties.Specular[3], 0.651F);
  EXPECT_FLOAT_EQ(stahl->FrontProperties.Shininess, 128.0F);
  EXPECT_FLOAT_EQ(stahl->BackProperties.Diffuse[0], 0.518F);
  EXPECT_EQ(stahl->Texture.Width(), 512);
  EXPECT_FALSE(stahl->Texture.Disabled);
  EXPECT_DOUBLE_EQ(stahl->TextureScale.x, 0.002);
  const cad::document::TGLLibMaterial* beton = library.LibMaterialByName("Beton");
  ASSERT_NE(beton, nullptr);
  EXPECT_EQ(beton->Texture.Width(), 253);
  EXPECT_EQ(beton->Texture.Height(), 380);
  EXPECT_FLOAT_EQ(beton->FrontProperties.Emission[1], 0.271F);
  const cad::document::TGLLibMaterial* kante = library.LibMaterialByName("Kante");
  ASSERT_NE(kante, nullptr);
  EXPECT_FLOAT_EQ(kante->FrontProperties.Emission[0], 0.392F);
  EXPECT_EQ(kante->Texture.Width(), 269);
  // An unknown name gives null and not a default material, so callers have to check the result.
  EXPECT_EQ(library.LibMaterialByName("Glas"), nullptr);
}

TEST_F(GraphicPage, ARegisteredSceneReplacesTheAnchorScene) {
  struct TCountingScene : IGrafik {
    QWidget View_;
    int Zooms = 0;
    QWidget* View() override { return &View_; }
    void Aktualisize() override {}
    void Zoom(double) override { ++Zooms; }
    void ZoomAll() override {}
    void ResetView(bool) override {}
    void SetSceneScale(double) override {}
  };
  // A bare look at an object handed over through the unique_ptr; it is valid only as long as its
  // new owner keeps the scene.
  TCountingScene* made = nullptr;
  // Has to be set before StartWindow, because the page makes its scene while the window starts.
  SetGrafikFactory([&made](QWidget*, cad::document::TGLMaterialLibrary&) {
    auto scene = std::make_unique<TCountingScene>();
    made = scene.get();
    return scene;
  });
  StartWindow();
  // The factory is kept outside the window, so it is emptied here; otherwise the next window would
  // call a lambda whose captured variable no longer exists.
  SetGrafikFactory({});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Page().FGraphic(), made);
  bool handled = false;
  Page().MouseWheel(120, handled);
  EXPECT_EQ(made->Zooms, 1);
}

}  // namespace
}  // namespace anchor::ui::test
