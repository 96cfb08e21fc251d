/*
 * Turns a formula text into a tree of nodes and passes measuring and drawing on to the root. Each
 * node parses its own piece of text and builds its operands from what the parser splits off, so
 * the tree grows by recursion in the constructor. Init comes first, then GetGroesse, then
 * DrawBaum, because a fresh node has extent and font size 0 until it is measured.
 */
#include "anchor/graphics/formel_baum.h"

namespace anchor::graphics {

bool IsGreekLetter(QChar aChar) { return kGreekLetters.contains(aChar); }

bool HasGreekLetter(const QString& aText) {
  for (const QChar c : aText)
    if (IsGreekLetter(c)) return true;
  return false;
}

TFormelKnoten::TFormelKnoten(const QString& aFormel, const QStringList* aTags, bool aDoDrawGreekSymbols,
                             double aSubScriptSize, double aSupScriptSize)
    : fGreekSymbols(aDoDrawGreekSymbols), fSubScriptSize(aSubScriptSize), fSupScriptSize(aSupScriptSize) {
  fFontSonderzeichen.Name = kSonderzeichenFont;
  fFontSonderzeichen.Size = fFontSize;
  fFormelParser.Start(aFormel, aTags);
  // The recursion ends at a piece for which the parser reports neither side valid; that node stays
  // a leaf.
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
// An absent node matches no operator, so rules can ask about an operand's operand without testing
// for null first.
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
  // The old nodes go before the new ones are built, so a pointer taken earlier from Wurzel()
  // dangles after this call.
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
  // Each node sets its own measured font size again while drawing, so the size in aFont does not
  // decide how large the texts come out.
  aCanvas.SetFont(aFont);
  if (!fWurzel) return;
  if (aEnabled) {
    fWurzel->DrawKnoten(aCanvas, fStartPoint, aDrawSizeRects);
    return;
  }
  // The light copy lies one pixel right and down and is drawn first, so that the dark one covers
  // it where they overlap.
  aCanvas.SetFontColor(aPalette.color(QPalette::Light));
  fWurzel->DrawKnoten(aCanvas, fStartPoint + QPoint(1, 1), aDrawSizeRects);
  aCanvas.SetFontColor(aPalette.color(QPalette::Dark));
  fWurzel->DrawKnoten(aCanvas, fStartPoint, aDrawSizeRects);
}

}  // namespace anchor::graphics
