#pragma once
// A canvas with fixed metrics that records what is drawn: a text of n characters at fs points
// is n * fs div 2 pixels wide and fs * 5 div 4 pixels high, whatever the font name.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

#include "anchor/graphics/formula_canvas.h"

namespace anchor::graphics::test {

struct TRecordedText {
  QPoint At;
  QString Text;
  TFormelFont Font;
};

struct TRecordedLine {
  QPoint From;
  QPoint To;
  TFormelPen Pen;
};

struct TRecordedRect {
  QRect Rect;
  QColor Brush;
  TFormelBrushStyle Style;
};

class TRecordingCanvas : public FormulaCanvas {
 public:
  static int TW(const QString& aText, int aSize) { return static_cast<int>(aText.size()) * aSize / 2; }
  static int TH(int aSize) { return aSize * 5 / 4; }

  // The texts drawn with this exact text, in drawing order.
  std::vector<TRecordedText> TextsOf(const QString& aText) const;

  std::vector<TRecordedText> Texts;
  std::vector<TRecordedLine> Lines;
  std::vector<TRecordedRect> Rects;
  int SmallestSizeSeen = 1 << 30;  // smallest font size the back end was handed

 protected:
  QSize DoTextExtent(const TFormelFont& aFont, const QString& aText) override;
  void DoTextOut(const TFormelFont& aFont, int aX, int aY, const QString& aText) override;
  void DoLine(QPoint aFrom, QPoint aTo, const TFormelPen& aPen) override;
  void DoRectangle(const QRect& aRect, const TFormelPen& aPen, const QColor& aBrushColor,
                   TFormelBrushStyle aBrushStyle) override;
};

}  // namespace anchor::graphics::test
