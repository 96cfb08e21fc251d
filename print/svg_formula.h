#pragma once
// A typeset formula as the report side sends it (an SVG picture of the equation renderer)
// painted as text: every character at the place the renderer put it, in its font, so that
// the PDF holds the formula's glyphs in an embedded font (searchable, copyable) instead of
// outlines. Bars, roots and stretched delimiters stay the renderer's paths.
//
// Only what the renderer's SVG writer emits is understood (groups with fill, stroke, font and
// a matrix, text, path of M/L/C/Z, rect, polyline, polygon, line); anything else makes Parse
// fail, and the caller draws the picture as before.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace print {

class TSvgFormula {
 public:
  /// Null when the bytes are no SVG of the renderer's kind (see above).
  static std::unique_ptr<TSvgFormula> Parse(const QByteArray& aSvg);

  /// The view box in the picture's own units.
  QRectF ViewBox() const { return FViewBox; }
  /// Paints the view box into aTarget (stretched to it).
  void Paint(QPainter& aPainter, const QRectF& aTarget) const;
  /// The characters in drawing order (what a reader of the PDF finds).
  QString Text() const;

  struct TItem {
    QTransform Transform;
    // A text: its characters at the baseline point.
    bool IsText = false;
    QString Characters;
    QPointF At;
    QString Family;
    double Size = 0;  // in the picture's units
    bool Bold = false, Italic = false;
    QColor Fill;
    // A shape: the path, filled and/or stroked.
    QPainterPath Path;
    std::optional<QColor> Brush;
    std::optional<QPen> Pen;
  };

 private:
  QRectF FViewBox;
  std::vector<TItem> FItems;
};

}  // namespace print
