/*
 * Turns the canvas calls of the equation layout into QPainter operations. Text positions come from
 * the inherited font metrics and Qt only draws the glyphs, so Qt's own advances never shift a
 * character. The stroke, path and frame methods change pen, brush and hints between save and
 * restore, while TextOut leaves its font and pen set on the shared painter.
 */
#include "anchor/equation/render/painter_canvas.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "anchor/equation/regex.h"

namespace anchor::equation::render {

namespace {

// Takes 0xRRGGBB and ignores the top byte, so the result is opaque: 0xFF8000 gives (255, 128, 0).
QColor Color(std::uint32_t aColor) { return QColor(int((aColor >> 16) & 0xFF), int((aColor >> 8) & 0xFF), int(aColor & 0xFF)); }

QPointF Point(TFloatPoint aPoint) { return {aPoint.x, aPoint.y}; }

// The Qt font of the file fontconfig chose for the record, at the reference pixel size,
// unhinted and without kerning as the metrics are.
QFont QtFont(const TEquationFont& aFont, const TFontMetrics& aMetrics) {
  // The family comes from the file that was measured, not from the requested name, so the drawn
  // glyphs belong to the measured font.
  QFont font(QString::fromStdString(aMetrics.File().Family));
  // A size in pixels keeps the paint device's resolution from scaling the text away from its
  // measured boxes.
  font.setPixelSize(aMetrics.PixelSize());
  font.setBold(aFont.Style & TEquationFont::fsBold);
  font.setItalic(aFont.Style & TEquationFont::fsItalic);
  font.setUnderline(aFont.Style & TEquationFont::fsUnderline);
  font.setStrikeOut(aFont.Style & TEquationFont::fsStrikeOut);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Without this Qt could take a missing glyph from another font, whose width would not match the
  // measured advance.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace

void TPainterCanvas::TextOut(std::int32_t aX, std::int32_t aTop, std::string_view aText) {
  TFontMetrics& metrics = Metrics();
  FPainter.setFont(QtFont(FFont, metrics));
  FPainter.setPen(Color(FFont.Color));
  // aTop is the top of the text cell, but drawText places a glyph by its baseline.
  const std::int32_t baseline = aTop + metrics.TextMetrics().tmAscent;
  // A blank has no ink unless a line runs through it; drawn alone it reaches a PDF (through
  // the SVG picture) as an empty path that PDF readers reject.
  const bool lined = FFont.Style & (TEquationFont::fsUnderline | TEquationFont::fsStrikeOut);
  std::int32_t x = aX;
  for (const char32_t c : DecodeUtf8(aText)) {
    if (lined || !QChar::isSpace(c)) FPainter.drawText(QPointF(x, baseline), QString::fromUcs4(&c, 1));
    // Skipped blanks advance too, otherwise the characters after them would move left.
    x += metrics.Advance(c);
  }
}

void TPainterCanvas::DrawLine(TFloatPoint aFrom, TFloatPoint aTo, float aWidth, std::uint32_t aColor) {
  if (aFrom.y == aTo.y) {
    // A horizontal bar covers whole pixel rows, as the geometric pen does; a rectangle on the
    // pixel grid looks the same in a bitmap and in SVG.
    const int top = int(std::floor(aFrom.y - aWidth / 2 + 0.5f));
    const int left = int(std::floor(std::min(aFrom.x, aTo.x)));
    const int right = int(std::ceil(std::max(aFrom.x, aTo.x)));
    // The lower limit keeps a bar thinner than half a pixel visible as one row. At y = 11, width 1
    // fills row 11; width 2 gives top floor(10.5) = 10 and fills rows 10 and 11.
    FPainter.fillRect(QRect(left, top, right - left, std::max(1, int(std::lround(aWidth)))), Color(aColor));
    return;
  }
  FPainter.save();
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setPen(QPen(Color(aColor), aWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  FPainter.drawLine(Point(aFrom), Point(aTo));
  FPainter.restore();
}

void TPainterCanvas::DrawPolyline(const std::vector<TFloatPoint>& aLine, float aWidth,
                                  const std::vector<TFloatPoint>& aFill, std::uint32_t aColor) {
  FPainter.save();
  FPainter.setRenderHint(QPainter::Antialiasing, true);
  QPolygonF line;
  for (const auto& point : aLine) line << Point(point);
  FPainter.setPen(QPen(Color(aColor), aWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  FPainter.setBrush(Qt::NoBrush);
  FPainter.drawPolyline(line);
  if (!aFill.empty()) {
    QPolygonF fill;
    for (const auto& point : aFill) fill << Point(point);
    // The fill goes over the stroke without a pen, so an outline does not enlarge the polygon.
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(Color(aColor));
    FPainter.drawPolygon(fill);
  }
  FPainter.restore();
}

void TPainterCanvas::FillPath(const std::vector<TOutlineContour>& aPath, std::uint32_t aColor) {
  QPainterPath path;
  // With the winding rule, overlapping contours of one direction stay solid and an opposite inner
  // contour cuts a hole; Qt's default odd-even rule would punch out the overlaps.
  path.setFillRule(Qt::WindingFill);
  for (const auto& contour : aPath) {
    path.moveTo(Point(contour.Start));
    for (const auto& segment : contour.Segments) {
      // A segment stores no start of its own: it continues from the previous end, or from the
      // contour's Start.
      if (segment.Cubic)
        path.cubicTo(Point(segment.Control1), Point(segment.Control2), Point(segment.End));
      else
        path.lineTo(Point(segment.End));
    }
    path.closeSubpath();
  }
  FPainter.save();
  FPainter.setRenderHint(QPainter::Antialiasing, true);
  FPainter.setPen(QPen(Color(aColor), 0.01));
  FPainter.setBrush(Color(aColor));
  FPainter.drawPath(path);
  FPainter.restore();
}

void TPainterCanvas::DrawDebugFrame(const TEquationRect& aFrame, TEquationPoint aBaseline) {
  FPainter.save();
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setPen(QPen(QColor(255, 0, 0), 1));
  FPainter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws one column and row beyond the rectangle's size, so subtracting 1 keeps
  // the outline inside the frame: a width of 35 marks columns 0 to 34.
  FPainter.drawRect(QRect(aFrame.Left, aFrame.Top, aFrame.Width() - 1, aFrame.Height() - 1));
  FPainter.drawLine(aBaseline.x, aBaseline.y, aBaseline.x + 5, aBaseline.y);
  FPainter.restore();
}

void TPainterCanvas::FillRect(const TEquationRect& aRect, std::uint32_t aColor) {
  FPainter.fillRect(QRect(aRect.Left, aRect.Top, aRect.Width(), aRect.Height()), Color(aColor));
}

}  // namespace anchor::equation::render
