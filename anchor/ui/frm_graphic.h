#pragma once
// TfrmGraphic: the page beside the input pages that hosts the 3D scene, with buttons for the
// standard view and for zooming (held down: a zoom step every 20 ms while the pointer stays
// over the pressed button) and zoom by the mouse wheel.

#include <QPoint>

#include <functional>
#include <memory>

#include "anchor/ui/grafik_scene.h"
#include "app/forms/frm_custom.h"
#include "cad/document/gl_material.h"

class QTimer;
class QToolButton;

namespace anchor::ui {

class TfrmGraphic : public app::TfrmCustom {
  Q_OBJECT
 public:
  explicit TfrmGraphic(QWidget* aOwner = nullptr);
  ~TfrmGraphic() override;

  QWidget* pnlGrafik = nullptr;
  QWidget* pnlGrafikControls = nullptr;
  QToolButton* btnStandardView = nullptr;
  QToolButton* btnZoomIn = nullptr;
  QToolButton* btnZoomOut = nullptr;
  QTimer* timerZoom = nullptr;
  /// The zoom direction of the timer: 0 in, 1 out.
  int timerZoomTag = 0;
  /// The scene's materials; the main window hands them on to the report page.
  cad::document::TGLMaterialLibrary GLMaterialLibrary;
  /// The scene; nullptr before Init.
  IGrafik* FGraphic() const { return FGrafik.get(); }

  /// The input pages whose fields the scene edits; before Init.
  void SetScenePages(TScenePages aPages) { FScenePages = std::move(aPages); }
  void Init() override;
  void LoadResStrings() override;
  /// Zooms by aWheelDelta / 1500 + 1, at least by 0.05 (a delta of -1500 or less would turn
  /// the view inside out), and marks the wheel handled.
  void MouseWheel(int aWheelDelta, bool& aHandled);
  /// The three named materials of the scene.
  void SetMaterialLibrary();

  /// Rebuilds the scene from the current design case.
  void Aktualisize();
  /// Zooms to the whole scene, deferred to the event loop so the window has its final size.
  void PostZoomAllRequest();
  int Rebuilds() const { return FRebuilds; }
  int ZoomAlls() const { return FZoomAlls; }

  // The form's event handlers.
  void btnStandardViewClick();
  void btnZoomInMouseDown();
  void btnZoomInMouseUp();
  void btnZoomOutMouseDown();
  void btnZoomOutMouseUp();
  void timerZoomTimer();

  /// Whether aScreenPoint lies over aControl, bounds included; a missing control never is.
  static bool IsPointOverControl(const QPoint& aScreenPoint, const QWidget* aControl);
  /// Where the pointer is, in screen coordinates (tests set their own).
  void SetCursorPosition(std::function<QPoint()> aValue) { FCursorPosition = std::move(aValue); }

 private:
  std::unique_ptr<IGrafik> FGrafik;
  TScenePages FScenePages;
  std::function<QPoint()> FCursorPosition;
  int FRebuilds = 0;
  int FZoomAlls = 0;
};

}  // namespace anchor::ui
