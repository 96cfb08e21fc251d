#pragma once
// The 3D scene as the graphic page and the main window use it: rebuilt from the current design
// case, zoomed and reset to the standard view. The page talks only to IGrafik; the anchor
// scene (TGrafikScene, around anchor::graphics::TGrafik) is made unless a factory registered
// through SetGrafikFactory makes another (tests count calls through one).

#include <QWidget>

#include <functional>
#include <memory>

#include "anchor/ui/scene_editors.h"

namespace anchor::graphics {
class TGrafik;
}
namespace cad::document {
class TGLMaterialLibrary;
}

namespace anchor::ui {

class IGrafik {
 public:
  virtual ~IGrafik() = default;
  /// The scene's view inside the panel it was made for.
  virtual QWidget* View() = 0;
  /// Rebuilds the scene from the current design case.
  virtual void Aktualisize() = 0;
  /// Zooms the view by aFactor (above 1 enlarges).
  virtual void Zoom(double aFactor) = 0;
  /// Zooms the view to the whole scene.
  virtual void ZoomAll() = 0;
  /// The standard view: zoomed to all, standard rotation; with aResetRotation also the
  /// rotation tool's angles reset.
  virtual void ResetView(bool aResetRotation) = 0;
  /// The scene scale of the view's camera.
  virtual void SetSceneScale(double aValue) = 0;
};

/// The library must outlive the scene: the scene's entities keep its materials.
using TGrafikFactory =
    std::function<std::unique_ptr<IGrafik>(QWidget* aPanel, cad::document::TGLMaterialLibrary& aLibrary)>;

/// The scene the graphic page creates from now on; an empty factory brings the anchor scene back.
void SetGrafikFactory(TGrafikFactory aFactory);
/// aPages are the input pages whose fields the scene's in-place editor edits (none: the editor
/// edits nothing).
std::unique_ptr<IGrafik> CreateGrafik(QWidget* aPanel, cad::document::TGLMaterialLibrary& aLibrary,
                                      TScenePages aPages = {});

/// The anchor scene hosted in aPanel. Its view is the scene's CAD form, which the caller
/// places in the panel's layout. A value clicked in it is edited as the field of aPages that
/// shows it (TSceneEditors).
class TGrafikScene : public IGrafik {
 public:
  TGrafikScene(QWidget* aPanel, cad::document::TGLMaterialLibrary& aLibrary, TScenePages aPages = {});
  ~TGrafikScene() override;

  QWidget* View() override;
  void Aktualisize() override;
  void Zoom(double aFactor) override;
  void ZoomAll() override;
  void ResetView(bool aResetRotation) override;
  void SetSceneScale(double aValue) override;

  anchor::graphics::TGrafik& Grafik() const { return *FGrafik; }

 private:
  std::unique_ptr<anchor::graphics::TGrafik> FGrafik;
};

}  // namespace anchor::ui
