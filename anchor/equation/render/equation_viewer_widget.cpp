/*
 * Connects a TEquationViewer to a QWidget. The viewer's callbacks become update and setGeometry
 * calls, and the widget's geometry is written back to the viewer's Bounds on resizing and before a
 * size adjustment.
 */
#include "anchor/equation/render/equation_viewer_widget.h"

#include <QImage>
#include <QPainter>
#include <QResizeEvent>

#include "anchor/equation/render/painter_canvas.h"

namespace anchor::equation::render {

TEquationViewerWidget::TEquationViewerWidget(QWidget* aParent) : QWidget(aParent) { Connect(); }

TEquationViewerWidget::TEquationViewerWidget(const TEquationSettings& aEquationSettings, QWidget* aParent)
    : QWidget(aParent), FViewer(aEquationSettings) {
  // The viewer took over its settings before the callbacks were connected, so the size rule has to
  // be run explicitly afterwards.
  Connect();
  AdjustSize();
}

void TEquationViewerWidget::AdjustSize() {
  FViewer.Bounds = {x(), y(), x() + width(), y() + height()};
  FViewer.AdjustSize();
}

void TEquationViewerWidget::Connect() {
  // update only schedules a paint event, so several invalidations from one change can merge into
  // one repaint.
  FViewer.OnInvalidate = [this] { update(); };
  FViewer.OnSetBounds = [this](const TEquationRect& aBounds) {
    setGeometry(aBounds.Left, aBounds.Top, aBounds.Width(), aBounds.Height());
  };
}

QSize TEquationViewerWidget::sizeHint() const {
  const TEquationSize size = const_cast<TEquationViewer&>(FViewer).GetSize();
  return {size.cx, size.cy};
}

void TEquationViewerWidget::resizeEvent(QResizeEvent* aEvent) {
  // Only records the new size and does not call AdjustSize, so a resize that came from OnSetBounds
  // does not start another one.
  FViewer.Bounds = {x(), y(), x() + aEvent->size().width(), y() + aEvent->size().height()};
  QWidget::resizeEvent(aEvent);
}

void TEquationViewerWidget::paintEvent(QPaintEvent*) {
  if (!FViewer.RootNode()) return;
  const TEquationRect clip{0, 0, width(), height()};
  if (FViewer.DoubleBuffered) {
    QImage buffer(size(), QImage::Format_ARGB32);
    buffer.fill(Qt::white);
    {
      QPainter painter(&buffer);
      TPainterCanvas canvas(painter);
      FViewer.PaintTo(canvas, clip);
    }
    // White is the transparent colour of the copy.
    QImage masked = buffer;
    // The mask ignores alpha, so 0xFFFFFFFF becomes fully transparent while 0xFFFEFEFE stays as it
    // is.
    for (int y = 0; y < masked.height(); ++y)
      for (int x = 0; x < masked.width(); ++x)
        if ((masked.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) masked.setPixel(x, y, 0);
    QPainter(this).drawImage(0, 0, masked);
    return;
  }
  QPainter painter(this);
  TPainterCanvas canvas(painter);
  FViewer.PaintTo(canvas, clip);
}

}  // namespace anchor::equation::render
