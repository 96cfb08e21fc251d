/*
 * Keeps the pen, font and brush state of the formula surface and hands finished requests to the
 * virtual Do methods, which the Qt back end answers with font metrics and a QPainter. Measuring
 * and drawing build their QFont through the same helper, so measured extents match the painted
 * text. Without a painter the drawing methods return early and measuring still works.
 */
#include "anchor/graphics/formula_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>

namespace anchor::graphics {

QSize FormulaCanvas::TextExtent(const QString& aText) {
  if (FFont.Size < 1) return {0, 0};
  return DoTextExtent(FFont, aText);
}

void FormulaCanvas::TextOut(int aX, int aY, const QString& aText) {
  if (FFont.Size < 1 || aText.isEmpty()) return;
  DoTextOut(FFont, aX, aY, aText);
}

void FormulaCanvas::LineTo(int aX, int aY) {
  const QPoint to(aX, aY);
  // The line starts where MoveTo or the previous LineTo left the pen; the position moves on after
  // drawing, so successive calls form a connected path.
  DoLine(FPenPos, to, FPen);
  FPenPos = to;
}

void FormulaCanvas::Rectangle(int aX1, int aY1, int aX2, int aY2) {
  const int left = std::min(aX1, aX2);
  const int top = std::min(aY1, aY2);
  const int right = std::max(aX1, aX2);
  const int bottom = std::max(aY1, aY2);
  DoRectangle(QRect(left, top, right - left, bottom - top), FPen, FBrushColor, FBrushStyle);
}

int FormelPixelSize(int aPoints) {
  // Points to pixels is times 96 over 72, in 64 bits so that a huge size cannot overflow. Adding
  // half the divisor rounds to nearest: 8 pt gives 768, plus 36 is 804, divided by 72 is 11. The
  // clamp then keeps the result at 1 or more.
  const std::int64_t scaled = static_cast<std::int64_t>(aPoints) * 96;
  const std::int64_t rounded = scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
  return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, 1 << 20));
}

namespace {

QFont MakeFont(const TFormelFont& aFont) {
  QFont font(aFont.Name);
  font.setPixelSize(FormelPixelSize(aFont.Size));
  return font;
}

}  // namespace

QSize TQtFormulaCanvas::DoTextExtent(const TFormelFont& aFont, const QString& aText) {
  const QFontMetrics metrics(MakeFont(aFont));
  return {metrics.horizontalAdvance(aText), metrics.height()};
}

void TQtFormulaCanvas::DoTextOut(const TFormelFont& aFont, int aX, int aY, const QString& aText) {
  if (!FPainter) return;
  const QFont font = MakeFont(aFont);
  FPainter->setFont(font);
  FPainter->setPen(aFont.Color);
  FPainter->setBackgroundMode(Qt::TransparentMode);
  // QPainter places text by its baseline, so the ascent is added to turn the caller's top edge
  // into a baseline.
  FPainter->drawText(aX, aY + QFontMetrics(font).ascent(), aText);
}

namespace {

QPen MakePen(const TFormelPen& aPen) {
  // Plain pens leave out the end point of a line, as the toolkit's line-to does.
  return aPen.Geometric ? QPen(QBrush(Qt::black), aPen.Width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
                        : QPen(QBrush(Qt::black), aPen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

}  // namespace

void TQtFormulaCanvas::DoLine(QPoint aFrom, QPoint aTo, const TFormelPen& aPen) {
  if (!FPainter) return;
  FPainter->setPen(MakePen(aPen));
  FPainter->drawLine(aFrom, aTo);
}

void TQtFormulaCanvas::DoRectangle(const QRect& aRect, const TFormelPen& aPen, const QColor& aBrushColor,
                                   TFormelBrushStyle aBrushStyle) {
  if (!FPainter || aRect.isEmpty()) return;
  // The fill goes first, so the outline drawn afterwards stays visible on top of it.
  if (aBrushStyle == TFormelBrushStyle::bsSolid) FPainter->fillRect(aRect, aBrushColor);
  FPainter->setPen(MakePen(aPen));
  FPainter->setBrush(Qt::NoBrush);
  // The outline covers the outermost pixels of the rectangle.
  FPainter->drawRect(aRect.adjusted(0, 0, -1, -1));
}

}  // namespace anchor::graphics
