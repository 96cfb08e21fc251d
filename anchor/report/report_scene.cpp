#include "anchor/report/report_scene.h"

#include <QWidget>

#include "anchor/graphics/grafik.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"

namespace anchor::report {

TReportScene::TReportScene(QWidget* aDrawingPanelParent, cad::document::TGLMaterialLibrary* aMaterialLibrary,
                           const app::TAnchorPosition* aCase)
    : FDrawingPanel(std::make_unique<QWidget>(aDrawingPanelParent)) {
  FDrawingPanel->setVisible(false);
  FGraphic = anchor::graphics::TCustomGrafik::Create<anchor::graphics::TGrafik>(FDrawingPanel.get(), aMaterialLibrary);
  if (aCase) FGraphic->Aktualisize(*aCase);
  if (cad::document::TCAD_Document* doc = FGraphic->Doc())
    if (cad::document::TCAD_View* view = doc->CurrentView()) view->ClientAreaCamera().SceneScale = kSceneScale;
}

TReportScene::~TReportScene() {
  // The scene's form lives in the panel: the scene goes first.
  FGraphic.reset();
  FDrawingPanel.reset();
}

QImage TReportScene::DrawToBitmap(int aWidth, int aHeight) {
  QImage bitmap(aWidth, aHeight, QImage::Format_RGB888);
  bitmap.fill(Qt::white);
  if (cad::document::TCAD_Document* doc = FGraphic ? FGraphic->Doc() : nullptr) doc->DrawBitmap2(bitmap, 1.0, true);
  return bitmap;
}

}  // namespace anchor::report
