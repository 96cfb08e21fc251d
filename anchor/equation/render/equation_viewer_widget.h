#pragma once
// The visual control: a thin QWidget over TEquationViewer. It paints the formula (double
// buffered on request, white as the transparent colour), follows the viewer's own bounds when
// AutoSize or a too small size asks for it, and repaints on every settings change.

#include <QWidget>

#include "anchor/equation/render/equation_viewer.h"

namespace anchor::equation::render {

class TEquationViewerWidget : public QWidget {
 public:
  explicit TEquationViewerWidget(QWidget* aParent = nullptr);
  TEquationViewerWidget(const TEquationSettings& aEquationSettings, QWidget* aParent = nullptr);

  TEquationViewer& Viewer() { return FViewer; }
  QSize sizeHint() const override;
  /// The viewer's size rule on the widget's current geometry.
  void AdjustSize();

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;

 private:
  void Connect();
  TEquationViewer FViewer;
};

}  // namespace anchor::equation::render
