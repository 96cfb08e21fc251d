/*
 * Measures, sizes and draws one formula as a widget, with RenderFormel as the path shared by
 * setters and paints. A setter that affects the measurement calls Changed, which runs that path at
 * once on a canvas without a painter if there is a parent, then requests a repaint; paintEvent
 * runs it again with a painter. The tree and the working font fFont are shared state: the tree is
 * initialised anew before it is measured, and scaled mode writes the fitted size back into fFont.
 */
#include "anchor/graphics/formel_editor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

#include "anchor/graphics/formel_regeln.h"

namespace anchor::graphics {

namespace {

// A QFont holds its size in points or in pixels and reports -1 for the other. Pixels convert at 96
// per inch, so 16 px gives 12 pt; with neither set the result is 0.
int PointSize(const QFont& aFont) {
  if (aFont.pointSize() > 0) return aFont.pointSize();
  return aFont.pixelSize() > 0 ? aFont.pixelSize() * 72 / 96 : 0;
}

// A NaN fails the first comparison and becomes 1; 1.5 also becomes 1, and -0.2 becomes 0.
double ClampFactor(double aValue) {
  // Written so that a NaN ends up inside the range as well.
  if (!(aValue <= 1)) aValue = 1;
  if (!(aValue >= 0)) aValue = 0;
  return aValue;
}

}  // namespace

TFormelEditor::TFormelEditor(QWidget* aParent) : QWidget(aParent), fFormelBaum(std::make_unique<TFormelBaum>()) {
  setAutoFillBackground(false);
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  fFont = TFormelFont{font().family(), PointSize(font()), palette().color(QPalette::WindowText)};
  fLastFontSize = fFont.Size;
  // Comes last because it measures at once when there is a parent, and that needs fFont filled in.
  SetFormel(QStringLiteral("Formel"));
}

TFormelEditor::~TFormelEditor() = default;

void TFormelEditor::SetAutoSize(bool aValue) {
  if (aValue == fAutoSize) return;
  fAutoSize = aValue;
  // Automatic size and scaling exclude each other, since one fits the control to the formula and
  // the other the formula to the control. Switching one off does not switch the other on.
  if (aValue) fScaled = false;
  Changed();
}

void TFormelEditor::SetScaled(bool aValue) {
  if (aValue == fScaled) return;
  fScaled = aValue;
  if (aValue) fAutoSize = false;
  Changed();
}

namespace {

template <typename T>
bool Store(T& aField, const T& aValue) {
  if (aField == aValue) return false;
  aField = aValue;
  return true;
}

}  // namespace

void TFormelEditor::SetAlignment(TAlignment aValue) {
  if (Store(fAlignment, aValue)) Changed();
}
void TFormelEditor::SetDrawSizeRects(bool aValue) {
  if (Store(fDrawSizeRects, aValue)) Changed();
}
void TFormelEditor::SetFormel(const QString& aValue) {
  if (Store(fFormel, aValue)) Changed();
}
void TFormelEditor::SetVerticalAlignment(TVerticalAlignment aValue) {
  if (Store(fVerticalAlignment, aValue)) Changed();
}
void TFormelEditor::SetGreekSymbols(bool aValue) {
  if (Store(fGreekSymbols, aValue)) Changed();
}

void TFormelEditor::SetSubscriptSize(double aValue) {
  if (aValue == fSubScriptSize) return;
  fSubScriptSize = ClampFactor(aValue);
  Changed();
}

void TFormelEditor::SetSupscriptSize(double aValue) {
  if (aValue == fSupScriptSize) return;
  fSupScriptSize = ClampFactor(aValue);
  Changed();
}

void TFormelEditor::SetParentBackground(bool aValue) {
  if (Store(fParentBackground, aValue)) update();
}

void TFormelEditor::Changed() {
  Render();
  update();
}

void TFormelEditor::Render() {
  // Outside a paint nothing can be drawn: this measures, which applies automatic sizing and
  // scaling at once; the repaint that follows draws.
  if (!parentWidget()) return;
  TQtFormulaCanvas canvas;
  RenderFormel(&canvas);
}

void TFormelEditor::FontChanged() {
  fFont = TFormelFont{font().family(), PointSize(font()), palette().color(QPalette::WindowText)};
  update();
}

void TFormelEditor::changeEvent(QEvent* aEvent) {
  if (aEvent->type() == QEvent::FontChange || aEvent->type() == QEvent::PaletteChange) FontChanged();
  QWidget::changeEvent(aEvent);
}

void TFormelEditor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtFormulaCanvas canvas(&painter);
  canvas.SetBrushStyle(TFormelBrushStyle::bsClear);
  RenderFormel(&canvas);
}

void TFormelEditor::mouseReleaseEvent(QMouseEvent* aEvent) {
  if (aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) emit Click();
  QWidget::mouseReleaseEvent(aEvent);
}

void TFormelEditor::RenderFormel(FormulaCanvas* aCanvas) {
  if (fFormel.isEmpty() || !aCanvas) return;
  // GetStartPunkt leaves the tree initialised at the origin, so Init must follow with the real
  // start point before drawing.
  fStartPunkt = GetStartPunkt(*aCanvas);
  fFormelBaum->Init(fFormel, fFont, fStartPunkt, fGreekSymbols, fSubScriptSize, fSupScriptSize);
  const TFormelRect extent = fFormelBaum->GetGroesse(*aCanvas);
  if (fScaled) {
    const int n = FitFontSize(extent.Right, extent.Bottom, fFont.Size);
    // The previous size is refused too, which stops two sizes from alternating: after a step from
    // 8 to 12, a fit that asks for 8 again is ignored and the formula is drawn at 12.
    if (n != fFont.Size && n != fLastFontSize) {
      fLastFontSize = fFont.Size;
      fFont.Size = n;
      // The next paint draws at the new size.
      update();
      return;
    }
  }
  if (fAutoSize) {
    const QSize size(extent.Right, extent.Bottom);
    resize(size);
    // sizeHint returns fAutoExtent, so it is stored before the layout is notified; the comparison
    // keeps an unchanged extent from causing a layout pass on every paint.
    if (size != fAutoExtent) {
      fAutoExtent = size;
      updateGeometry();
    }
  }
  fFormelBaum->DrawBaum(*aCanvas, fFont, fDrawSizeRects, isEnabled(), palette());
}

QSize TFormelEditor::sizeHint() const {
  return fAutoSize && fAutoExtent.isValid() ? fAutoExtent : QWidget::sizeHint();
}

QRect TFormelEditor::GetRect(FormulaCanvas* aCanvas) {
  if (fFormel.isEmpty() || !aCanvas) return {};
  aCanvas->SetFont(fFont);
  const QPoint start = GetStartPunkt(*aCanvas);
  fFormelBaum->Init(fFormel, fFont, start, fGreekSymbols, fSubScriptSize, fSupScriptSize);
  const TFormelRect extent = fFormelBaum->GetGroesse(*aCanvas);
  return QRect(0, 0, extent.Right, extent.Bottom);
}

QPoint TFormelEditor::GetStartPunkt(FormulaCanvas& aCanvas) {
  fFormelBaum->Init(fFormel, fFont, QPoint(0, 0), fGreekSymbols, fSubScriptSize, fSupScriptSize);
  const TFormelRect extent = fFormelBaum->GetGroesse(aCanvas);
  const int w = extent.Right;
  const int h = extent.Bottom;
  // With width 90 and a formula 20 wide, centring gives 30 + 15 - 10 - 1 = 34. A formula wider
  // than the control starts at a negative x when centred or right-aligned.
  const int t = width() / 3;
  const int v = height() / 3;
  int x = 0;
  switch (fAlignment) {
    case TAlignment::taLeftJustify: x = 0; break;
    case TAlignment::taRightJustify: x = width() - 1 - w; break;
    // Up to a pixel left of the middle, as the forms were laid out with.
    case TAlignment::taCenter: x = t + t / 2 - w / 2 - 1; break;
  }
  int y = 0;
  switch (fVerticalAlignment) {
    case TVerticalAlignment::taAlignTop: y = 0; break;
    case TVerticalAlignment::taAlignBottom: y = height() - 1 - h; break;
    case TVerticalAlignment::taVerticalCenter: y = v + v / 2 - h / 2; break;
  }
  return {x, y};
}

int TFormelEditor::FitFontSize(int aW, int aH, int aN) const {
  const int wc = width();
  const int hc = height();
  int w = aW;
  int h = aH;
  if (aW >= 1 && aH >= 1) {
    // The largest extent of the same proportions that fits the control.
    const double r = static_cast<double>(aW) / aH;
    // For an extent of 40 x 10 in a control of 100 x 50, r is 4 and the full width gives h = 25,
    // which fits. In a control of 100 x 20 the height is the limit and h becomes 20.
    if (aH < aW) {
      w = wc;
      h = Trunc(wc / r);
      if (h > hc) {
        h = hc;
        w = Trunc(hc * r);
      }
    } else {
      h = hc;
      w = Trunc(hc * r);
      if (wc < w) {
        w = wc;
        h = Trunc(wc / r);
      }
    }
  }
  if (aH == 0) return aN;
  // The size changes only if the height would grow by a tenth or more or, both heights being whole
  // numbers, shrink by at least 2 pixels. Going from height 10 to 25 at 8 pt gives 8 * 25 / 10 =
  // 20.
  if (static_cast<double>(h) / aH >= 1.1 || h - aH <= -1.1) {
    if (aN == 0) return 1;
    // Never below 1 pt: a smaller font measures nothing, so it could never grow back.
    const std::int64_t n = static_cast<std::int64_t>(aN) * h / aH;
    return static_cast<int>(std::clamp<std::int64_t>(n, 1, 1 << 16));
  }
  return aN;
}

}  // namespace anchor::graphics
