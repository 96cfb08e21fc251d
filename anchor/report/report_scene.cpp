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
  if (cad::document::TCADCamera* camera = Camera()) camera->SceneScale = kSceneScale;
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
  // The scene's picture path fits the scene to the bitmap from the report's scale; the camera
  // keeps the report's scale afterwards.
  const double reportScale = camera->SceneScale;
  FGraphic->DrawToBitmap2(bitmap);
  camera->SceneScale = reportScale;
  return bitmap;
}

}  // namespace anchor::report
