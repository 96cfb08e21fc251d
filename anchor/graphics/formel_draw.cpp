// Drawing: every node draws itself top-down from its top-left corner, from the extents and
// font sizes of the last measurement. Operands are drawn at the current position p, which they
// do not move; the rules move p between the parts.

#include <algorithm>

#include "anchor/graphics/formel_baum.h"
#include "anchor/graphics/formel_regeln.h"
#include "anchor/graphics/formel_zeichen.h"

namespace anchor::graphics {

namespace {

// Draws one node. DrawKnoten makes a new instance per node and the rules call DrawKnoten for the
// operands, so each level has its own fPosition. The canvas is shared, though: an operand sets its
// own font size there, and text heights and widths asked for afterwards follow that size.
class TFormelDraw {
 public:
  void Initialize(FormulaCanvas& aCanvas, QPoint aPosition, bool aGreekSymbols, bool aDrawBorder,
                  const TFormelKnoten& aFormelKnoten, double aSubScriptSize, double aSupScriptSize) {
    fCanvas = &aCanvas;
    fPosition = aPosition;
    fFormelKnoten = &aFormelKnoten;
    fDrawBorder = aDrawBorder;
    fOperator = aFormelKnoten.Operator_();
    fSize = aFormelKnoten.Size();
    fGreekSymbols = aGreekSymbols;
    fSubScriptSize = aSubScriptSize;
    fSupScriptSize = aSupScriptSize;
  }

  // Draws by the operator's rule; false when there is none (the caller draws the text).
  // A rule that lacks an operand draws nothing.
  bool Zeichnen() {
    const TFormelRegelInfo info = FindeRegel(fOperator, Rechts() != nullptr);
    if (info.Regel == TFormelRegel::Keine) return false;
    // Past this check the left operand exists, and the right one too where the rule needs it. The
    // rules and the helpers wL() to hR() dereference them without testing again.
    if (!Links() || (info.BrauchtRechts && !Rechts())) return true;
    if (info.InfixFamilie) {
      Infix(info.Symbol, info.UeberDrawText);
      return true;
    }
    if (info.Vorzeichen) {
      Vorzeichen(info.Symbol);
      return true;
    }
    using R = TFormelRegel;
    switch (info.Regel) {
      case R::RundeKlammer_Auf: Klammern(QStringLiteral("("), QStringLiteral(")")); break;
      case R::Betrag: Klammern(QStringLiteral("|"), QStringLiteral("|")); break;
      case R::Min_:
      case R::Max_: MinMax(); break;
      case R::EckigeKlamme_Auf: EckigeKlamme_Auf(); break;
      case R::Summe: Summe(); break;
      case R::Parallel:
      case R::Senkrecht: ParallelSenkrecht(info.Symbol, info.Regel == R::Senkrecht); break;
      case R::Add: Add(); break;
      case R::Binom: Binom(); break;
      case R::Bruchstrich: Bruchstrich(); break;
      case R::Hochgestellt: Hochgestellt(); break;
      case R::Tiefgestellt: Tiefgestellt(); break;
      case R::Wurzel: Wurzel(); break;
      case R::nWurzel: nWurzel(); break;
      default: break;
    }
    return true;
  }

 private:
  const TFormelKnoten* Links() const { return fFormelKnoten->LinkesKind(); }
  const TFormelKnoten* Rechts() const { return fFormelKnoten->RechtesKind(); }
  int wL() const { return Links()->Width(); }
  int hL() const { return Links()->Height(); }
  int wR() const { return Rechts()->Width(); }
  int hR() const { return Rechts()->Height(); }
  int W() const { return fSize.Right; }
  int H() const { return fSize.Bottom; }
  int TW(const QString& aText) { return fCanvas->TextWidth(aText); }
  int TH(const QString& aText) { return fCanvas->TextHeight(aText); }

  void DrawLinks() { Links()->DrawKnoten(*fCanvas, fPosition, fDrawBorder); }
  void DrawLinksAt(QPoint aAt) { Links()->DrawKnoten(*fCanvas, aAt, fDrawBorder); }
  void DrawRechts() { Rechts()->DrawKnoten(*fCanvas, fPosition, fDrawBorder); }
  void Move(int aDx, int aDy) { fPosition += QPoint(aDx, aDy); }
  void Plain(const QString& aText) { fCanvas->TextOut(fPosition.x(), fPosition.y(), aText); }

  // Unlike Plain, this moves the position on by the text's width and honours the Greek setting.
  // The font name is put back before the width is taken, so the advance is that of the ordinary
  // font.
  void DrawText(const QString& aText) { DrawTextAt(aText, fPosition.x(), fPosition.y()); }
  void DrawTextAt(const QString& aText, int aX, int aY) {
    if (fGreekSymbols) {
      const QString name = fCanvas->Font().Name;
      fCanvas->SetFontName(kSonderzeichenFont);
      fCanvas->TextOut(aX, aY, aText);
      fCanvas->SetFontName(name);
    } else {
      fCanvas->TextOut(aX, aY, aText);
    }
    Move(TW(aText), 0);
  }

  // Centres both operands and the symbol on one horizontal axis. With heights 20 and 40 and an
  // operator text 16 high, the left operand starts 10 down, the symbol 12 down and the right
  // operand at the top.
  void Infix(const QString& aSymbol, bool aUeberDrawText) {
    const int d = (std::max(hL(), hR()) - TH(fOperator)) / 2;
    if (hL() < hR()) {
      const int dy = (hR() - hL()) / 2;
      Move(0, dy);
      DrawLinks();
      Move(0, -dy);
    } else {
      DrawLinks();
    }
    Move(wL(), d);
    if (aUeberDrawText) {
      DrawText(aSymbol);
      Move(0, -d);
    } else {
      Plain(aSymbol);
      Move(TW(aSymbol), -d);
    }
    if (hL() < hR()) {
      DrawRechts();
    } else {
      Move(0, (hL() - hR()) / 2);
      DrawRechts();
    }
  }

  void Vorzeichen(const QString& aSign) {
    fCanvas->TextOut(fPosition.x(), fPosition.y() + (hL() - TH(aSign)) / 2, aSign);
    Move(TW(aSign), 0);
    DrawLinks();
  }

  // "(" and "abs": the bars are centred on the operand or, for a fraction, on its bar.
  void Klammern(const QString& aAuf, const QString& aZu) {
    // A fraction's bar lies at the bottom of its numerator, hence the numerator's height as the
    // centre: with a numerator 18 high and a bracket 20 high the offset is 8, and the bracket's
    // middle falls on 18.
    const auto versatz = [this](const QString& aBar) {
      return OperatorIs(Links(), u"over") ? HeightOf(Links()->LinkesKind()) - TH(aBar) / 2 : hL() / 2 - TH(aBar) / 2;
    };
    int a = versatz(aAuf);
    Move(0, a);
    DrawText(aAuf);
    Move(0, -a);
    DrawLinks();
    Move(wL(), 0);
    // Worked out again because drawing the operand can have changed the canvas's font size, and
    // with it the height of the closing sign.
    a = versatz(aZu);
    Move(0, a);
    DrawText(aZu);
    Move(0, -a);
  }

  // The operator text already carries its opening parenthesis, so only the closing one is added.
  // The lambda sees t by reference and therefore uses the height measured anew after the operand,
  // while the choice made in klein stays.
  void MinMax() {
    const QString zu = QStringLiteral(")");
    int t = TH(fOperator);
    const bool klein = hL() < t;
    const auto dy = [&] { return klein ? 0 : (hL() - t) / 2; };
    fCanvas->TextOut(fPosition.x(), fPosition.y() + dy(), fOperator);
    Move(TW(fOperator), 0);
    DrawLinks();
    Move(wL(), 0);
    t = TH(fOperator);
    fCanvas->TextOut(fPosition.x(), fPosition.y() + dy(), zu);
  }

  // Square brackets built from filled bars, always black.
  void EckigeKlamme_Auf() {
    // Everything scales with the font size: at 18 the arms are 8 long, the bars 3 thick, the top
    // gap is 2 and the operand starts 9 to the right. Below size 8 the gap becomes 0.
    const int f = fCanvas->Font().Size;
    const int a = Trunc(f / 2.25);
    const int b = f / 6;
    const int d = f / 8;
    const int e = f / 2;
    const int y0 = fPosition.y();
    // Draws the upright, the top arm and the bottom arm; aRichtung is 1 to let them grow rightward
    // and -1 leftward. Brush colour and style are put back, since a solid brush left behind would
    // also fill what the operand draws.
    const auto klammer = [&](int aX, int aRichtung) {
      const QColor color = fCanvas->BrushColor();
      const TFormelBrushStyle style = fCanvas->BrushStyle();
      fCanvas->SetBrushColor(Qt::black);
      fCanvas->SetBrushStyle(TFormelBrushStyle::bsSolid);
      fCanvas->Rectangle(aX, y0 + d, aX + aRichtung * b, y0 + hL());
      fCanvas->Rectangle(aX, y0 + d, aX + aRichtung * a, y0 + d + b);
      fCanvas->Rectangle(aX, y0 + hL(), aX + aRichtung * a, y0 + hL() - b);
      fCanvas->SetBrushColor(color);
      fCanvas->SetBrushStyle(style);
    };
    klammer(fPosition.x(), 1);
    Move(e, 0);
    DrawLinks();
    Move(wL(), 0);
    // The x given here is the bracket's outer right edge, from which the arms point back to the
    // operand.
    klammer(fPosition.x() + e, -1);
  }

  void Summe() {
    // The sign is half as large again as the node's font, 18 for 12. It need not be set back for
    // the operand, which sets its own size.
    fCanvas->SetFontSize(Trunc(fCanvas->Font().Size * 1.5));
    const int t = TH(kSummenzeichen);
    if (t < hL())
      DrawTextAt(kSummenzeichen, fPosition.x(), fPosition.y() + hL() / 2 - t / 2);
    else
      DrawText(kSummenzeichen);
    // A sign taller than the operand stays at the top and the operand is lowered to its middle:
    // with heights 30 and 20 by 5.
    if (t > hL()) Move(0, t / 2 - hL() / 2);
    DrawLinks();
  }

  void ParallelSenkrecht(const QString& aSymbol, bool aSenkrecht) {
    // For the perpendicular sign the advance is whatever width the measurement left between the
    // operands, so the right operand ends at the node's right edge; otherwise it is the width of
    // the symbol.
    const auto weiter = [&] { return aSenkrecht ? W() - wL() - wR() : TW(aSymbol); };
    if (hR() <= hL()) {
      DrawLinks();
      // The symbol starts level with the top of the shorter operand, here the right one and in the
      // other branch the left one.
      Move(wL(), (hL() - hR()) / 2);
      Plain(aSymbol);
      Move(weiter(), 0);
      DrawRechts();
    } else {
      const int dy = (hR() - hL()) / 2;
      Move(0, dy);
      DrawLinks();
      Move(wL(), 0);
      Plain(aSymbol);
      Move(weiter(), -dy);
      DrawRechts();
    }
  }

  // Sets the operands side by side without a sign, the shorter one centred on the taller.
  void Add() {
    if (hR() <= hL()) {
      DrawLinks();
      Move(wL(), hL() / 2 - hR() / 2);
      DrawRechts();
      return;
    }
    // Beside a binomial, L is centred on the gap between its entries.
    const int m = OperatorIs(Rechts(), u"binom") ? HeightOf(Rechts()->LinkesKind()) : hR() / 2;
    // With a left operand 16 high beside a binomial whose entries are 12 and 20 high, m is 12 and
    // the shift 4.
    const int dy = m - hL() / 2;
    Move(0, dy);
    DrawLinks();
    Move(wL(), -dy);
    DrawRechts();
  }

  // Stacks the entries flush left with no gap; no brackets are drawn here.
  void Binom() {
    DrawLinks();
    Move(0, hL());
    DrawRechts();
  }

  // Takes an absolute end x and leaves fPosition where it is, so the caller still has to step
  // below the line.
  void Linie(int aToX) {
    fCanvas->MoveTo(fPosition.x(), fPosition.y());
    fCanvas->LineTo(aToX, fPosition.y());
  }

  void Bruchstrich() {
    const int pen = fCanvas->PenWidth();
    if (wL() < wR()) {
      // The narrower numerator is centred over the bar: widths 10 and 30 give a shift of 10,
      // undone before the bar is drawn in the denominator's full width.
      const int dx = (wR() - wL()) / 2;
      Move(dx, 0);
      DrawLinks();
      Move(-dx, hL());
      Linie(fPosition.x() + wR());
      Move(0, pen);
      DrawRechts();
    } else if (wL() == wR() && !OperatorIs(Links(), u"over") && !OperatorIs(Rechts(), u"over")) {
      DrawLinks();
      Move(0, hL());
      Linie(fPosition.x() + wR());
      Move(0, pen);
      DrawRechts();
    } else if (wL() == wR()) {
      // A fraction of fractions gets a longer bar.
      const int k = (wL() / 5) / 2;
      // Reached when either part is itself a fraction. For a width of 40 the bar is 48 long and
      // both parts are indented by 4, which leaves it jutting out equally on both sides.
      Move(k, 0);
      DrawLinks();
      Move(-k, hL());
      Linie(fPosition.x() + wR() + wL() / 5);
      Move(k, pen);
      DrawRechts();
    } else {
      // Lowers a short numerator so that the bar falls at half the node's height: with H 50 and a
      // numerator 20 high it moves down 5 and the bar lies at 25.
      if (hL() < H() / 2) Move(0, H() / 2 - hL());
      DrawLinks();
      Move(0, hL());
      Linie(fPosition.x() + wL());
      Move((wL() - wR()) / 2, 0);
      DrawRechts();
    }
  }

  void Hochgestellt() {
    // The base drops by a fifth of the exponent's height, so an exponent 15 high starts 3 above
    // the base.
    const int dy = hR() / 5;
    Move(0, dy);
    DrawLinks();
    Move(wL(), -dy);
    const int s = fCanvas->Font().Size;
    DrawRechts();
    // Without this, a sign that the parent draws next, such as the plus after a power, would come
    // out in the exponent's size.
    fCanvas->SetFontSize(s);
  }

  void Tiefgestellt() {
    if (!OperatorIs(Links(), u"^")) {
      Move(0, Trunc(hL() * fSubScriptSize / 5));
      DrawLinks();
      Move(wL(), 0);
      const int s = fCanvas->Font().Size;
      // A fifth of the index hangs below the base: with a base 20 high and an index 10 high it
      // starts 12 below the base's top and ends at 22.
      Move(0, hL() - Trunc(hR() * 0.8));
      DrawRechts();
      fCanvas->SetFontSize(s);
      return;
    }
    // Under a superscript, its bottom level with the base's bottom.
    DrawLinks();
    Move(wL(), 0);
    const int s = fCanvas->Font().Size;
    // Steps back over the superscript so that the index starts at the same x: in a power 20 wide
    // with a superscript 8 wide, at 12.
    Move(-WidthOf(Links()->RechtesKind()), hL() - hR());
    DrawRechts();
    fCanvas->SetFontSize(s);
  }

  // Draws the sign as one line through five points, then the operand under its bar. For an operand
  // 60 wide and 40 high they are (0,20), (4,20), (8,44), (12,4) and (72+tw,4); the operand starts
  // at (12+tw,4), so the tip is level with its bottom and the bar ends at its right edge.
  void Wurzel() {
    const int pen = fCanvas->PenWidth();
    fCanvas->SetGeometricPen(fCanvas->Font().Size / 20);
    const int k = Trunc(wL() * 0.2);
    const int tw = TW(FirstCharOf(Links())) / 3;
    const int ueberstand = Trunc(hL() * 0.1);
    const QPoint p0(fPosition.x(), fPosition.y() + Trunc(hL() * 0.5));
    const QPoint p1 = p0 + QPoint(k / 3, 0);
    const QPoint p2 = p1 + QPoint(k / 3, hL() / 2 + ueberstand);
    const QPoint p3(fPosition.x() + k, fPosition.y() + ueberstand);
    const QPoint p4 = p3 + QPoint(wL() + tw, 0);
    fCanvas->MoveTo(p0.x(), p0.y());
    for (const QPoint& p : {p1, p2, p3, p4}) fCanvas->LineTo(p.x(), p.y());
    // The pen goes back before the operand is drawn, because fraction bars inside it use the
    // canvas's current pen.
    fCanvas->SetPenWidth(pen);
    fPosition = QPoint(p3.x() + tw, fPosition.y() + ueberstand);
    DrawLinks();
  }

  // The left operand is the root's index, the right one the radicand. One line runs under the
  // index, down to the node's bottom, up to the top and across the radicand, each stretch starting
  // from the pen position the last one left.
  void nWurzel() {
    const int t = TW(FirstCharOf(Links())) / 2;
    const int v = TW(FirstCharOf(Rechts())) / 3;
    const int pen = fCanvas->PenWidth();
    fCanvas->SetGeometricPen(fCanvas->Font().Size / 20);
    const bool bruch = OperatorIs(Links(), u"over");
    if (hR() < hL()) {
      DrawLinks();
      fCanvas->MoveTo(fPosition.x(), fPosition.y() + hL());
    } else {
      // The index stands on the line at half the radicand's height, counted from the bottom: with
      // H 44, radicand 40 and index 12 high it starts at 12 and the line lies at 24.
      DrawLinksAt(QPoint(fPosition.x(), fPosition.y() + H() - hR() / 2 - hL()));
      fCanvas->MoveTo(fPosition.x(), fPosition.y() + H() - hR() / 2);
    }
    fCanvas->LineTo(fCanvas->PenPos().x() + wL(), fCanvas->PenPos().y());
    fCanvas->LineTo(fCanvas->PenPos().x() + t / 2, fPosition.y() + H());
    const int oben = bruch ? HeightOf(Links()->LinkesKind()) / 2 : Trunc(hR() * 0.1);
    fCanvas->LineTo(fCanvas->PenPos().x() + t / 2, fPosition.y() + oben);
    // The radicand's x is taken before the bar moves the pen. With the pen at 20, v 4 and a
    // radicand 30 wide it covers 24 to 54, and the bar ends at 54 too.
    fPosition.setX(fCanvas->PenPos().x() + v);
    fCanvas->LineTo(fCanvas->PenPos().x() + wR() + v, fCanvas->PenPos().y());
    fCanvas->SetPenWidth(pen);
    Move(0, bruch ? HeightOf(Links()->LinkesKind()) : Trunc(hR() * 0.1));
    DrawRechts();
  }

  FormulaCanvas* fCanvas = nullptr;
  QPoint fPosition;
  const TFormelKnoten* fFormelKnoten = nullptr;
  bool fDrawBorder = false;
  QString fOperator;
  TFormelRect fSize;
  bool fGreekSymbols = false;
  double fSubScriptSize = 0;
  double fSupScriptSize = 0;
};

}  // namespace

void TFormelKnoten::DrawKnoten(FormulaCanvas& aCanvas, QPoint aPosition, bool aDrawSizeRects) const {
  // Has to come before the rule runs, since the rules measure their signs with the canvas's
  // current font.
  aCanvas.SetFontSize(fFontSize);
  aCanvas.SetBrushStyle(TFormelBrushStyle::bsClear);
  TFormelDraw draw;
  draw.Initialize(aCanvas, aPosition, fGreekSymbols, aDrawSizeRects, *this, fSubScriptSize, fSupScriptSize);
  if (aDrawSizeRects) aCanvas.Rectangle(aPosition.x(), aPosition.y(), aPosition.x() + Width(), aPosition.y() + Height());
  // A node without operands skips the rules, so a lone operator word is drawn as plain text.
  if ((fLeft || fRight) && draw.Zeichnen()) return;
  OperatorText(aCanvas, *this, &aPosition);
}

}  // namespace anchor::graphics
