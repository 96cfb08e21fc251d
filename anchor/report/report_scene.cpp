#include "anchor/report/report_scene.h"

#include <QWidget>

#include "anchor/graphics/grafik.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"

namespace anchor::report {

TReportScene::TReportScene(QWidget* aDrawingPanelParent, cad::document::TGLMaterialLibrary* aMaterialLibrary,
                           const app::TAnchorPosition* aCase)
    : FDrawingPanel(new QWidget(aDrawingPanelParent)) {
  FDrawingPanel->setVisible(false);
  FGraphic = anchor::graphics::TCustomGrafik::Create<anchor::graphics::TGrafik>(FDrawingPanel.data(), aMaterialLibrary);
  if (aCase) FGraphic->Aktualisize(*aCase);
  if (cad::document::TCADCamera* camera = Camera()) {
    FFitScale = camera->SceneScale;
    camera->SceneScale = kSceneScale;
  }
}

cad::document::TCADCamera* TReportScene::Camera() const {
  cad::document::TCAD_Document* doc = FGraphic ? FGraphic->Doc() : nullptr;
  cad::document::TCAD_View* view = doc ? doc->CurrentView() : nullptr;
  return view ? &view->ClientAreaCamera() : nullptr;
}

TReportScene::~TReportScene() {
  // The scene's form lives in the panel: the scene goes first.
  FGraphic.reset();
  delete FDrawingPanel.data();
}

QImage TReportScene::DrawToBitmap(int aWidth, int aHeight) {
  QImage bitmap(aWidth, aHeight, QImage::Format_RGB888);
  if (bitmap.isNull()) return bitmap;
  bitmap.fill(Qt::white);
  cad::document::TCADCamera* camera = Camera();
  if (!FGraphic || !camera) return bitmap;
  // The export zooms to all by multiplying the camera's current scale, which cannot climb
  // back from the report's scale (the picture would stay white): it starts from the scale the
  // scene was fitted with, and the camera keeps the report's scale afterwards.
  // The scene's own picture path fits again first, which from a never-drawn view overshoots
  // (before the first frame every point projects to the origin): draw from the fitted camera,
  // without the axis cross, with the texts facing that camera.
  const double reportScale = camera->SceneScale;
  camera->SceneScale = FFitScale;
  anchor::graphics::TCoordinateAxes* axes = FGraphic->CoordinateAxes();
  const bool axesVisible = axes && axes->Visible();
  if (axes) axes->SetVisible(false);
  FGraphic->TurnAllTextsToCamera();
  FGraphic->Doc()->DrawBitmap2(bitmap, 1.0, true);
  if (axes) axes->SetVisible(axesVisible);
  camera->SceneScale = reportScale;
  return bitmap;
}

}  // namespace anchor::report
