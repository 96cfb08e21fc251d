// The graphic page: wheel zoom with its lower bound, the held zoom buttons, the standard view
// and the scene's materials.

#include "anchor/ui/tests/ui_env.h"

#include <QTimer>
#include <QToolButton>

#include "anchor/ui/page_forms.h"

namespace anchor::ui::test {
namespace {

class GraphicPage : public TWindowTest {
 protected:
  TfrmGraphic& Page() { return *FWindow->FormGraphic(); }
  TGrafikStandIn& Scene() {
    auto* scene = dynamic_cast<TGrafikStandIn*>(Page().FGraphic());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  static QPoint Centre(const QWidget* aWidget) { return aWidget->mapToGlobal(aWidget->rect().center()); }
};

TEST_F(GraphicPage, AWheelNotchZoomsByEightPerCentAndNeverTurnsTheViewInsideOut) {
  StartWindow();
  // delta / 1500 + 1: 120 -> 1.08, -120 -> 0.92; -3000 would give -1 and is held at 0.05.
  const std::pair<int, double> cases[] = {{120, 1.08}, {-120, 0.92}, {-1500, 0.05}, {-3000, 0.05}, {0, 1.0}};
  for (const auto& [delta, factor] : cases) {
    SCOPED_TRACE(delta);
    Scene().ZoomAll();
    bool handled = false;
    Page().MouseWheel(delta, handled);
    EXPECT_TRUE(handled);
    EXPECT_NEAR(Scene().ViewZoom(), factor, 1e-12);
  }
}

TEST_F(GraphicPage, TheWindowRoutesTheWheelOverTheSceneToThePage) {
  TfrmAnchorMain& w = StartWindow();
  w.show();
  QCoreApplication::processEvents();
  Scene().ZoomAll();
  bool handled = false;
  const QPoint overScene = w.pnlGraphic->mapTo(&w, w.pnlGraphic->rect().center());
  w.FormMouseWheel(&w, Qt::NoModifier, 120, overScene, handled);
  EXPECT_TRUE(handled);
  EXPECT_NEAR(Scene().ViewZoom(), 1.08, 1e-12);
}

TEST_F(GraphicPage, AHeldZoomButtonZoomsOnlyWhileThePointerIsOverIt) {
  StartWindow().show();
  QCoreApplication::processEvents();
  ASSERT_FALSE(Page().btnZoomIn->geometry().intersects(Page().btnZoomOut->geometry()));
  QPoint pointer;
  Page().SetCursorPosition([&pointer] { return pointer; });
  EXPECT_EQ(Page().timerZoom->interval(), 20);
  EXPECT_FALSE(Page().timerZoom->isActive());
  Scene().ZoomAll();

  Page().btnZoomInMouseDown();
  EXPECT_TRUE(Page().timerZoom->isActive());
  pointer = Centre(Page().btnZoomIn);
  Page().timerZoomTimer();
  Page().timerZoomTimer();
  EXPECT_NEAR(Scene().ViewZoom(), 1.05 * 1.05, 1e-12);
  // Dragged onto the zoom-out button: the direction stays "in", so nothing happens.
  pointer = Centre(Page().btnZoomOut);
  Page().timerZoomTimer();
  pointer = Page().mapToGlobal(QPoint(5, 5));
  Page().timerZoomTimer();
  EXPECT_NEAR(Scene().ViewZoom(), 1.05 * 1.05, 1e-12);
  Page().btnZoomInMouseUp();
  EXPECT_FALSE(Page().timerZoom->isActive());

  Scene().ZoomAll();
  Page().btnZoomOutMouseDown();
  pointer = Centre(Page().btnZoomOut);
  Page().timerZoomTimer();
  EXPECT_NEAR(Scene().ViewZoom(), 0.95, 1e-12);
  Page().btnZoomOutMouseUp();
  EXPECT_FALSE(Page().timerZoom->isActive());
}

TEST_F(GraphicPage, APointerOnTheEdgeOfAButtonIsOverIt) {
  StartWindow().show();
  QCoreApplication::processEvents();
  const QToolButton* b = Page().btnZoomIn;
  EXPECT_TRUE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(0, 0)), b));
  EXPECT_TRUE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(b->width(), b->height())), b));
  EXPECT_FALSE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(b->width() + 1, 0)), b));
  EXPECT_FALSE(TfrmGraphic::IsPointOverControl(b->mapToGlobal(QPoint(0, -1)), b));
  EXPECT_FALSE(TfrmGraphic::IsPointOverControl(QPoint(0, 0), nullptr));
}

TEST_F(GraphicPage, TheStandardViewUndoesZoomAndRotation) {
  StartWindow();
  Scene().ZoomAll();
  const double zoom = Scene().ViewZoom();
  const double rotation = Scene().RotationAngle();
  Scene().Zoom(3.0);
  Scene().Rotate(35.0);
  Page().btnStandardView->click();
  EXPECT_DOUBLE_EQ(Scene().ViewZoom(), zoom);
  EXPECT_DOUBLE_EQ(Scene().RotationAngle(), rotation);
  EXPECT_EQ(Page().btnStandardView->toolTip(), "Original size");
  EXPECT_EQ(Page().btnZoomIn->toolTip(), "Zoom in");
  EXPECT_EQ(Page().btnZoomOut->toolTip(), "Zoom out");
}

TEST_F(GraphicPage, TheSceneIsBuiltOnceAtStartAndOnChangeEleven) {
  StartWindow();
  EXPECT_DOUBLE_EQ(Scene().SceneScale(), 1.0E-8);
  const int builds = Scene().Builds();
  FDM->Project()->QueueNotifyChange(11);
  EXPECT_EQ(Scene().Builds(), builds + 1);
}

TEST_F(GraphicPage, TheMaterialLibraryHoldsConcreteEdgeAndSteel) {
  StartWindow();
  const TGLMaterialLibrary& library = Page().GLMaterialLibrary;
  ASSERT_EQ(library.Materials().size(), 3U);
  const TGLMaterial* stahl = library.Find("Stahl");
  ASSERT_NE(stahl, nullptr);
  EXPECT_FLOAT_EQ(stahl->FrontSpecular[3], 0.651F);
  EXPECT_FLOAT_EQ(stahl->FrontShininess, 128.0F);
  EXPECT_EQ(stahl->TextureSize, QSize(512, 512));
  ASSERT_NE(library.Find("Beton"), nullptr);
  EXPECT_EQ(library.Find("Beton")->TextureSize, QSize(253, 380));
  ASSERT_NE(library.Find("Kante"), nullptr);
  EXPECT_FLOAT_EQ(library.Find("Kante")->FrontEmission[0], 0.392F);
  EXPECT_EQ(library.Find("Glas"), nullptr);
}

TEST_F(GraphicPage, ARegisteredSceneReplacesTheStandIn) {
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
  TCountingScene* made = nullptr;
  SetGrafikFactory([&made](QWidget*, const TGLMaterialLibrary&) {
    auto scene = std::make_unique<TCountingScene>();
    made = scene.get();
    return scene;
  });
  StartWindow();
  SetGrafikFactory({});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Page().FGraphic(), made);
  bool handled = false;
  Page().MouseWheel(120, handled);
  EXPECT_EQ(made->Zooms, 1);
}

}  // namespace
}  // namespace anchor::ui::test
