// Measuring: every node computes its extent bottom-up. The canvas font is shared: each node
// sets the size it is measured at and nobody sets it back, so a symbol measured after an
// operand is measured at the size that operand left behind.

#include <algorithm>
#include <optional>

#include "anchor/graphics/formel_baum.h"
#include "anchor/graphics/formel_regeln.h"
#include "anchor/graphics/formel_zeichen.h"

namespace anchor::graphics {

namespace {

// Measures a single node for TFormelKnoten::GetGroesse. Operands are measured by calling
// GetGroesse on the children, which set up a TFormelSize of their own if they have children, so
// the recursion ends at the leaves. The node and canvas pointers are borrowed for that one call.
class TFormelSize {
 public:
  void Initialize(FormulaCanvas& aCanvas, TFormelKnoten& aFormelKnoten, int aFontSize, double aSubScriptSize,
                  double aSupScriptSize) {
    fFormelKnoten = &aFormelKnoten;
    fCanvas = &aCanvas;
    fFontSize = aFontSize;
    fOperator = aFormelKnoten.Operator_();
    fSubScriptSize = aSubScriptSize;
    fSupScriptSize = aSupScriptSize;
  }

  // The extent by the operator's rule, or nothing when it has none or lacks an operand.
  std::optional<TFormelRect> Messen() {
    // The presence of a right child selects the rule, so "-" with only a left operand is measured
    // as a sign.
    const TFormelRegelInfo info = FindeRegel(fOperator, Rechts() != nullptr);
    // Every rule needs the left operand. An empty result makes GetGroesse keep the extent of the
    // operator text.
    if (info.Regel == TFormelRegel::Keine || !Links() || (info.BrauchtRechts && !Rechts())) return std::nullopt;
    if (info.InfixFamilie) return Infix(info.Symbol);
    if (info.Vorzeichen) return Vorzeichen(info.Symbol);
    using R = TFormelRegel;
    switch (info.Regel) {
      case R::RundeKlammer_Auf: return RundeKlammer_Auf();
      case R::Betrag: return Betrag();
      case R::Min_:
      case R::Max_: return MinMax();
      case R::EckigeKlamme_Auf: return EckigeKlamme_Auf();
      case R::Summe: return Summe();
      case R::Parallel:
      case R::Senkrecht: return ParallelSenkrecht(info.Symbol);
      case R::Add: return Add();
      case R::Binom: return Binom();
      case R::Bruchstrich: return Bruchstrich();
      case R::Hochgestellt: return Hochgestellt();
      case R::Tiefgestellt: return Tiefgestellt();
      case R::Wurzel: return Wurzel();
      case R::nWurzel: return nWurzel();
      default: return std::nullopt;
    }
  }

 private:
  TFormelKnoten* Links() const { return fFormelKnoten->LinkesKind(); }
  TFormelKnoten* Rechts() const { return fFormelKnoten->RechtesKind(); }
  TFormelRect MessLinks(int aFontSize) { return Links()->GetGroesse(*fCanvas, aFontSize); }
  TFormelRect MessRechts(int aFontSize) { return Rechts()->GetGroesse(*fCanvas, aFontSize); }
  int TW(const QString& aText) { return fCanvas->TextWidth(aText); }
  int TH(const QString& aText) { return fCanvas->TextHeight(aText); }
  static TFormelRect Rect(int aWidth, int aHeight) { return {0, 0, aWidth, aHeight}; }

  TFormelRect Infix(const QString& aSymbol) {
    // Measured before the operands, while the canvas still has this node's own size.
    const int tw = TW(aSymbol);
    const TFormelRect l = MessLinks(fFontSize);
    const TFormelRect r = MessRechts(fFontSize);
    return Rect(tw + l.Right + r.Right, std::max(l.Bottom, r.Bottom));
  }

  TFormelRect Vorzeichen(const QString& aSign) {
    const TFormelRect l = MessLinks(fFontSize);
    // The sign is measured after its operand. If that is a superscript at size 10 with factor 0.6,
    // the canvas is left at 6 and the sign's width is taken at 6.
    return Rect(TW(aSign) + l.Right, l.Bottom);
  }

  TFormelRect RundeKlammer_Auf() {
    const int tw = TW(QStringLiteral("(")) + TW(QStringLiteral(")"));
    const TFormelRect l = MessLinks(fFontSize);
    return Rect(tw + l.Right, l.Bottom);
  }

  TFormelRect Betrag() {
    const TFormelRect l = MessLinks(fFontSize);
    // The height grows by a tenth of the operand's operator text height, rounded down: a text 14
    // high adds 1.
    return Rect(2 * TW(QStringLiteral("|")) + l.Right, l.Bottom + TH(Links()->Operator_()) / 10);
  }

  TFormelRect MinMax() {
    // The operator text already contains the opening bracket, as in "Min(", so only the closing
    // one is added.
    const int tw = TW(fOperator) + TW(QStringLiteral(")"));
    const TFormelRect l = MessLinks(fFontSize);
    return Rect(tw + l.Right, l.Bottom);
  }

  TFormelRect EckigeKlamme_Auf() {
    // Read before the operand changes the canvas size. Each bracket takes half the font size
    // rounded down, so size 9 gives 2 * 4 = 8.
    const int f = fCanvas->Font().Size;
    const TFormelRect l = MessLinks(fFontSize);
    return Rect(2 * (f / 2) + l.Right, l.Bottom);
  }

  TFormelRect Summe() {
    const TFormelRect l = MessLinks(fFontSize);
    // Set only after the operand has been measured, since measuring it would overwrite the size.
    // Font size 9 gives a sum sign at 13.
    fCanvas->SetFontSize(Trunc(fFontSize * 1.5));
    return Rect(TW(kSummenzeichen) + l.Right, std::max(TH(kSummenzeichen), l.Bottom));
  }

  TFormelRect ParallelSenkrecht(const QString& aSymbol) {
    const TFormelRect l = MessLinks(fFontSize);
    const TFormelRect r = MessRechts(fFontSize);
    // Unlike in Infix, the symbol is measured last, at the size the right operand left on the
    // canvas.
    return Rect(TW(aSymbol) + l.Right + r.Right, std::max(l.Bottom, r.Bottom));
  }

  TFormelRect Add() {
    const TFormelRect l = MessLinks(fFontSize);
    const TFormelRect r = MessRechts(fFontSize);
    return Rect(l.Right + r.Right, std::max(l.Bottom, r.Bottom));
  }

  TFormelRect Binom() {
    // The two operands are stacked at two thirds of the size, rounded down: 10 becomes 6.
    const int size = fFontSize * 2 / 3;
    const TFormelRect l = MessLinks(size);
    const TFormelRect r = MessRechts(size);
    return Rect(std::max(l.Right, r.Right), l.Bottom + r.Bottom);
  }

  TFormelRect Bruchstrich() {
    const TFormelRect l = MessLinks(fFontSize);
    const TFormelRect r = MessRechts(fFontSize);
    // Both operands keep the full size, and the bar itself adds no height.
    return Rect(std::max(l.Right, r.Right), l.Bottom + r.Bottom);
  }

  TFormelRect Hochgestellt() {
    const TFormelRect l = MessLinks(fFontSize);
    const TFormelRect r = MessRechts(Trunc(fFontSize * fSupScriptSize));
    // The superscript rises above the base by four tenths of its own height: one 10 high adds 4,
    // and the rest overlaps the base.
    return Rect(l.Right + r.Right, l.Bottom + Trunc(r.Bottom * 0.4));
  }

  TFormelRect Tiefgestellt() {
    const TFormelRect l = MessLinks(fFontSize);
    const TFormelRect r = MessRechts(Trunc(fFontSize * fSubScriptSize));
    if (!OperatorIs(Links(), u"^")) return Rect(l.Right + r.Right, l.Bottom + Trunc(r.Bottom * 0.4));
    // Under a superscript: the subscript takes the place below it.
    const TFormelKnoten* hoch = Links();
    // With a base 10 wide and a superscript 6 wide, a subscript 8 wide gives 10 + 8 = 18. One only
    // 4 wide fits below the superscript, and the width stays at 16.
    const int width =
        WidthOf(hoch->RechtesKind()) < r.Right ? WidthOf(hoch->LinkesKind()) + r.Right : l.Right;
    return Rect(width, l.Bottom);
  }

  TFormelRect Wurzel() {
    const TFormelRect l = MessLinks(fFontSize);
    // An operand 50 wide adds 10 here; together with a third of a character's width this widens
    // the result beyond the operand.
    const int k = Trunc(l.Right * 0.2);
    return Rect(TW(FirstCharOf(Links())) / 3 + k + l.Right, l.Bottom + Nearest(l.Bottom * 0.1));
  }

  TFormelRect nWurzel() {
    // The left operand is the index, measured at two thirds of the size (8 becomes 5), and the
    // right one is the radicand at full size.
    const TFormelRect l = MessLinks(fFontSize * 2 / 3);
    const TFormelRect r = MessRechts(fFontSize);
    int height = l.Bottom + r.Bottom;
    // An index that is itself a fraction adds the height of its upper part once more.
    if (OperatorIs(Links(), u"over")) height += HeightOf(Links()->LinkesKind());
    return Rect(l.Right + r.Right + Nearest(r.Right * 0.1), height);
  }

  TFormelKnoten* fFormelKnoten = nullptr;
  FormulaCanvas* fCanvas = nullptr;
  int fFontSize = 0;
  QString fOperator;
  double fSubScriptSize = 0;
  double fSupScriptSize = 0;
};

}  // namespace

TFormelRect TFormelKnoten::GetGroesse(FormulaCanvas& aCanvas, int aFontSize) {
  fFontSize = aFontSize;
  aCanvas.SetFontSize(aFontSize);
  // The null position means measure only. The canvas is back at this node's size afterwards, which
  // the rules that measure a symbol before the operands rely on.
  const QSize text = OperatorText(aCanvas, *this, nullptr);
  TFormelRect result{0, 0, text.width(), text.height()};
  if (fLeft || fRight) {
    TFormelSize size;
    size.Initialize(aCanvas, *this, aFontSize, fSubScriptSize, fSupScriptSize);
    if (const std::optional<TFormelRect> regel = size.Messen()) result = *regel;
  }
  fSize = result;
  return result;
}

}  // namespace anchor::graphics
