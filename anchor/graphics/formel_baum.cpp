#include "anchor/graphics/formel_baum.h"

#include "anchor/graphics/formel_zeichen.h"

namespace anchor::graphics {

bool IsGreekLetter(QChar aChar) { return kGreekLetters.contains(aChar); }

bool HasGreekLetter(const QString& aText) {
  for (const QChar c : aText)
    if (IsGreekLetter(c)) return true;
  return false;
}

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

TFormelKnoten::TFormelKnoten(const QString& aFormel, const QStringList* aTags, bool aDoDrawGreekSymbols,
                             double aSubScriptSize, double aSupScriptSize)
    : fGreekSymbols(aDoDrawGreekSymbols), fSubScriptSize(aSubScriptSize), fSupScriptSize(aSupScriptSize) {
  fFontSonderzeichen.Name = kSonderzeichenFont;
  fFontSonderzeichen.Size = fFontSize;
  fFormelParser.Start(aFormel, aTags);
  if (fFormelParser.isLeftChildValid())
    fLeft = std::make_unique<TFormelKnoten>(fFormelParser.Left(), aTags, aDoDrawGreekSymbols, aSubScriptSize,
                                            aSupScriptSize);
  if (fFormelParser.isRightChildValid())
    fRight = std::make_unique<TFormelKnoten>(fFormelParser.Right(), aTags, aDoDrawGreekSymbols, aSubScriptSize,
                                             aSupScriptSize);
  fOperator = fFormelParser.Operator_();
}

int WidthOf(const TFormelKnoten* aKnoten) { return aKnoten ? aKnoten->Width() : 0; }
int HeightOf(const TFormelKnoten* aKnoten) { return aKnoten ? aKnoten->Height() : 0; }
bool OperatorIs(const TFormelKnoten* aKnoten, QStringView aOperator) {
  return aKnoten && aKnoten->Operator_() == aOperator;
}
QString FirstCharOf(const TFormelKnoten* aKnoten) {
  return aKnoten && !aKnoten->Operator_().isEmpty() ? QString(aKnoten->Operator_().front()) : QString();
}

TFormelBaum::TFormelBaum()
    : fTags{QStringLiteral("abs"),   QStringLiteral("("),     QStringLiteral(")"),        QStringLiteral("add"),
            QStringLiteral("nroot"), QStringLiteral("over"),  QStringLiteral("ortho"),    QStringLiteral("parallel"),
            QStringLiteral("slash"), QStringLiteral("sum"),   QStringLiteral("sqrt"),     QStringLiteral("to"),
            QStringLiteral("+-"),    QStringLiteral("-+"),    QStringLiteral("+"),        QStringLiteral("-"),
            QStringLiteral("["),     QStringLiteral("]"),     QStringLiteral("Min("),     QStringLiteral("Max("),
            QStringLiteral(","),     QStringLiteral(";")} {}

void TFormelBaum::Init(const QString& aFormel, const TFormelFont& aFont, QPoint aPoint, bool aDoDrawGreekSymbols,
                       double aSubScriptSize, double aSupScriptSize) {
  fFont = aFont;
  fStartPoint = aPoint;
  fWurzel.reset();
  fWurzel = std::make_unique<TFormelKnoten>(aFormel, &fTags, aDoDrawGreekSymbols, aSubScriptSize, aSupScriptSize);
}

TFormelRect TFormelBaum::GetGroesse(FormulaCanvas& aCanvas) {
  aCanvas.SetFont(fFont);
  if (!fWurzel) return {};
  return fWurzel->GetGroesse(aCanvas, fFont.Size);
}

void TFormelBaum::DrawBaum(FormulaCanvas& aCanvas, const TFormelFont& aFont, bool aDrawSizeRects, bool aEnabled,
                           const QPalette& aPalette) {
  aCanvas.SetFont(aFont);
  if (!fWurzel) return;
  if (aEnabled) {
    fWurzel->DrawKnoten(aCanvas, fStartPoint, aDrawSizeRects);
    return;
  }
  aCanvas.SetFontColor(aPalette.color(QPalette::Light));
  fWurzel->DrawKnoten(aCanvas, fStartPoint + QPoint(1, 1), aDrawSizeRects);
  aCanvas.SetFontColor(aPalette.color(QPalette::Dark));
  fWurzel->DrawKnoten(aCanvas, fStartPoint, aDrawSizeRects);
}

}  // namespace anchor::graphics
