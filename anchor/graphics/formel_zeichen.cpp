/*
 * Measures an operator text and, if given a position, draws it in the same pass, so both take the
 * same branch and the same fonts. OperatorText passes texts with Greek letters to ZeichenweiseText
 * when Greek symbols are enabled, and handles others as one piece.
 */
#include "anchor/graphics/formel_zeichen.h"

#include <algorithm>

namespace anchor::graphics {

QSize ZeichenweiseText(FormulaCanvas& aCanvas, const TFormelKnoten& aKnoten, const QString& aText,
                       const QPoint* aDrawAt) {
  QSize extent(0, 0);
  for (const QChar c : aText) {
    const QString zeichen(c);
    QSize zeichenExtent;
    const int x = aDrawAt ? aDrawAt->x() + extent.width() : 0;
    if (IsGreekLetter(c)) {
      const TFormelFont saved = aCanvas.Font();
      TFormelFont greek = aKnoten.FontSonderzeichen();
      // The size comes from the node and the colour from the canvas, so a Greek letter differs
      // from its neighbours only in the other font properties.
      greek.Size = aKnoten.FontSize();
      greek.Color = saved.Color;
      aCanvas.SetFont(greek);
      if (aDrawAt) aCanvas.TextOut(x, aDrawAt->y(), zeichen);
      zeichenExtent = aCanvas.TextExtent(zeichen);
      aCanvas.SetFont(saved);
    } else {
      if (aDrawAt) aCanvas.TextOut(x, aDrawAt->y(), zeichen);
      zeichenExtent = aCanvas.TextExtent(zeichen);
    }
    // Widths add up and the tallest character sets the height: after a character 5 wide, the next
    // is drawn at x + 5.
    extent.rwidth() += zeichenExtent.width();
    extent.setHeight(std::max(extent.height(), zeichenExtent.height()));
  }
  return extent;
}

QSize OperatorText(FormulaCanvas& aCanvas, const TFormelKnoten& aKnoten, const QPoint* aDrawAt) {
  if (aKnoten.GreekSymbols() && HasGreekLetter(aKnoten.Operator_()))
    return ZeichenweiseText(aCanvas, aKnoten, aKnoten.Operator_(), aDrawAt);
  if (aDrawAt) aCanvas.TextOut(aDrawAt->x(), aDrawAt->y(), aKnoten.Operator_());
  return aCanvas.TextExtent(aKnoten.Operator_());
}

}  // namespace anchor::graphics
