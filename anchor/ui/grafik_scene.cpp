#include "anchor/ui/grafik_scene.h"

#include <QLayout>

#include "anchor/graphics/grafik.h"
#include "cad/document/cad_view.h"

namespace anchor::ui {

namespace {

TGrafikFactory& Factory() {
  static TGrafikFactory factory;
  return factory;
}

}  // namespace

void SetGrafikFactory(TGrafikFactory aFactory) { Factory() = std::move(aFactory); }

std::unique_ptr<IGrafik> CreateGrafik(QWidget* aPanel, cad::document::TGLMaterialLibrary& aLibrary,
                                      TScenePages aPages) {
  if (Factory()) return Factory()(aPanel, aLibrary);
  return std::make_unique<TGrafikScene>(aPanel, aLibrary, std::move(aPages));
}

TGrafikScene::TGrafikScene(QWidget* aPanel, cad::document::TGLMaterialLibrary& aLibrary, TScenePages aPages)
    : FGrafik(anchor::graphics::TCustomGrafik::Create<anchor::graphics::TGrafik>(
          aPanel, &aLibrary, std::make_unique<TSceneEditors>(aPages), std::make_unique<TSceneEditors>(aPages))) {
  // The scene appends its form to the panel's layout; the page places it itself.
  if (aPanel && aPanel->layout()) aPanel->layout()->removeWidget(View());
  // After resizes the scene asks, once per event-loop turn, to be fitted again.
  QObject::connect(FGrafik.get(), &anchor::graphics::TGrafik::zoomAllRequested, FGrafik.get(), [this] { ZoomAll(); });
}

TGrafikScene::~TGrafikScene() = default;

QWidget* TGrafikScene::View() { return FGrafik->CADForm(); }

void TGrafikScene::Aktualisize() { FGrafik->Aktualisize(); }

// The scene's own zoom commits a value being typed in its editor first.
void TGrafikScene::Zoom(double aFactor) { FGrafik->Zoom(aFactor); }

void TGrafikScene::ZoomAll() { FGrafik->ZoomAll(); }

void TGrafikScene::ResetView(bool aResetRotation) { FGrafik->ResetView(aResetRotation); }

void TGrafikScene::SetSceneScale(double aValue) {
  FGrafik->Doc()->CurrentView()->ClientAreaCamera().SceneScale = static_cast<float>(aValue);
}

}  // namespace anchor::ui
