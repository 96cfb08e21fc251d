#pragma once
// The picture of the anchor configuration in the report. The report asks a scene for a bitmap
// of a given size; TReportScene is the program's scene: an invisible panel hosting the anchor
// scene of the design case, built once when the report is made. Tests give the report a scene
// of their own.

#include <memory>

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace app {
class TAnchorPosition;
}

namespace cad::document {
class TCADCamera;
class TGLMaterialLibrary;
}

namespace anchor::graphics {
class TGrafik;
}

namespace anchor::report {

class IReportScene {
 public:
  virtual ~IReportScene() = default;
  /// The scene, zoomed to fit, drawn into a new opaque bitmap of that size (24-bit colour).
  virtual QImage DrawToBitmap(int aWidth, int aHeight) = 0;
};

class TReportScene final : public IReportScene {
 public:
  /// The report's camera scale: the report picture is framed by zooming to all, not by the
  /// scale of the graphic page's view.
  static constexpr float kSceneScale = 1.0E-8f;

  /// An invisible panel below aDrawingPanelParent with the scene of aCase (none without a case).
  /// The parent may go before the scene; the scene then draws nothing.
  TReportScene(QWidget* aDrawingPanelParent, cad::document::TGLMaterialLibrary* aMaterialLibrary,
               const app::TAnchorPosition* aCase);
  ~TReportScene() override;
  TReportScene(const TReportScene&) = delete;
  TReportScene& operator=(const TReportScene&) = delete;

  /// The scene's picture: fitted to the bitmap in the standard orientation, without the axis
  /// cross, on a white background.
  QImage DrawToBitmap(int aWidth, int aHeight) override;

  anchor::graphics::TGrafik* Graphic() const { return FGraphic.get(); }
  QWidget* DrawingPanel() const { return FDrawingPanel.data(); }
  /// The camera of the scene's view; null without one.
  cad::document::TCADCamera* Camera() const;

 private:
  // Owned, but a child of the drawing parent: when the parent goes first it takes the panel.
  QPointer<QWidget> FDrawingPanel;
  std::unique_ptr<anchor::graphics::TGrafik> FGraphic;
};

}  // namespace anchor::report
