// Layout and drawing on the recording canvas: a text of n characters at fs points is
// TW = n * fs div 2 wide and TH = fs * 5 div 4 high. At 8 pt one character is 4 x 10.

#include <gtest/gtest.h>

#include <QPalette>

#include <ostream>

#include "anchor/graphics/formel_baum.h"
#include "recording_canvas.h"

namespace anchor::graphics {
namespace {

using test::TRecordedText;
using test::TRecordingCanvas;

class FormelLayoutTest : public ::testing::Test {
 protected:
  TFormelRect Measure(const QString& aFormel, int aSize = 8, double aFactor = 0.99) {
    FBaum.Init(aFormel, TFormelFont{QStringLiteral("Tahoma"), aSize, Qt::black}, QPoint(0, 0), false, aFactor,
               aFactor);
    return FBaum.GetGroesse(FCanvas);
  }
  // Measures and draws at (0, 0) on a fresh recording.
  void Draw(const QString& aFormel, int aSize = 8, double aFactor = 0.99, bool aEnabled = true) {
    Measure(aFormel, aSize, aFactor);
    FCanvas = TRecordingCanvas();
    FBaum.DrawBaum(FCanvas, TFormelFont{QStringLiteral("Tahoma"), aSize, Qt::black}, false, aEnabled, FPalette);
  }
  TRecordedText Only(const QString& aText) {
    const auto texts = FCanvas.TextsOf(aText);
    EXPECT_EQ(texts.size(), 1u) << aText.toStdString();
    return texts.empty() ? TRecordedText{} : texts.front();
  }

  TFormelBaum FBaum;
  TRecordingCanvas FCanvas;
  QPalette FPalette;
};

TEST_F(FormelLayoutTest, SubscriptAtEightPoints) {
  // N at 8: 4 x 10; u at Trunc(8 * 0.99) = 7: 7 div 2 = 3 wide, 35 div 4 = 8 high.
  // W = 4 + 3 = 7, H = 10 + Trunc(8 * 0.4) = 13.
  EXPECT_EQ(Measure(QStringLiteral("{N}_{u}")), (TFormelRect{0, 0, 7, 13}));
  EXPECT_EQ(FBaum.Wurzel()->RechtesKind()->FontSize(), 7);
}

struct TMeasureCase {
  const char16_t* Formel;
  int W;
  int H;
};

void PrintTo(const TMeasureCase& aCase, std::ostream* aOut) { *aOut << QString::fromUtf16(aCase.Formel).toStdString(); }

class FormelMeasureTest : public FormelLayoutTest, public ::testing::WithParamInterface<TMeasureCase> {};

TEST_P(FormelMeasureTest, MeasuresByTheOperatorsRule) {
  const TMeasureCase& c = GetParam();
  EXPECT_EQ(Measure(QString::fromUtf16(c.Formel)), (TFormelRect{0, 0, c.W, c.H}));
}

// Every case at 8 pt, factors 0.99; a one-letter leaf is 4 x 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormelMeasureTest,
    ::testing::Values(
        // Fraction: max(4, 4) x (10 + 10).
        TMeasureCase{u"{a}over{b}", 4, 20},
        // Infix family: W = TW(s) + wL + wR with TW(s) = len(s) * 4, H = max(hL, hR).
        TMeasureCase{u"{a}+{b}", 12 + 8, 10}, TMeasureCase{u"{a}-{b}", 12 + 8, 10},
        TMeasureCase{u"{a}<{b}", 12 + 8, 10}, TMeasureCase{u"{a}>{b}", 12 + 8, 10},
        TMeasureCase{u"{a}<={b}", 12 + 8, 10}, TMeasureCase{u"{a}>={b}", 12 + 8, 10},
        TMeasureCase{u"{a}.{b}", 12 + 8, 10}, TMeasureCase{u"{a}={b}", 12 + 8, 10},
        TMeasureCase{u"{a}<>{b}", 16 + 8, 10}, TMeasureCase{u"{a}*{b}", 12 + 8, 10},
        TMeasureCase{u"{a}/{b}", 12 + 8, 10}, TMeasureCase{u"{a}slash{b}", 28 + 8, 10},
        TMeasureCase{u"{a},{b}", 8 + 8, 10}, TMeasureCase{u"{a};{b}", 8 + 8, 10},
        // The taller operand sets H: "{x}over{y}" is 4 x 20, so 12 + 4 + 4 by 20.
        TMeasureCase{u"{{x}over{y}}={b}", 12 + 8, 20},
        // Signs: TW(sign) + wL by hL.
        TMeasureCase{u"-{x}", 8, 10}, TMeasureCase{u"+-{x}", 8, 10}, TMeasureCase{u"-+{x}", 8, 10},
        // sum: x at 8 is 4 x 10; the sign at Trunc(12) = 12 pt is 6 x 15: W = 6 + 4, H = max(15, 10).
        TMeasureCase{u"sum{x}", 10, 15},
        // sqrt over "abcde" (20 x 10): k = Trunc(20 * 0.2) = 4, TW("a") div 3 = 1, so W = 1 + 4 + 20;
        // H = 10 + Nearest(1.0) = 11.
        TMeasureCase{u"sqrt{abcde}", 25, 11},
        // nroot: index "3" at 8 * 2 div 3 = 5 pt is 2 x 6; radicand 20 x 10;
        // W = 2 + 20 + Nearest(2.0), H = 6 + 10.
        TMeasureCase{u"{3}nroot{abcde}", 24, 16},
        // nroot with a fraction as index: "{1}over{2}" at 5 pt is 2 x 12, its numerator 6 high:
        // H = 12 + 10 + 6, W = 2 + 4 + Nearest(0.4).
        TMeasureCase{u"{{1}over{2}}nroot{x}", 6, 28},
        // Square brackets at f = 8: W = 2 * (8 div 2) + 4, H = hL.
        TMeasureCase{u"[{x}", 12, 10},
        // abs: W = 2 * TW("|") + 4, H = 10 + TH("x") div 10.
        TMeasureCase{u"abs{x}", 12, 11},
        // "ABS" passes the prefix test but has no rule: the text, 12 x 10.
        TMeasureCase{u"ABS{x}", 12, 10},
        // binom: entries at 5 pt, 2 x 6 each: W = 2, H = 12.
        TMeasureCase{u"{n}binom{k}", 2, 12},
        // "(" measures both parentheses at 8 pt before the binomial: 4 + 4 + 2 by 12.
        TMeasureCase{u"({{n}binom{k}}", 10, 12},
        // Min(: TW("Min(") + TW(")") + wL = 16 + 4 + 4.
        TMeasureCase{u"Min({x}", 24, 10},
        // parallel and ortho: symbol 4 + 4 + 4.
        TMeasureCase{u"{a}parallel{b}", 12, 10}, TMeasureCase{u"{a}ortho{b}", 12, 10},
        // add: 4 + 20 by max(10, 20).
        TMeasureCase{u"{a}add{{p}over{q}}", 8, 20},
        // Superscript at 7 pt (3 x 8): W = 4 + 3, H = 10 + Trunc(3.2).
        TMeasureCase{u"{x}^{2}", 7, 13},
        // Subscript under a superscript: H = hL = 13; the superscript "2" (3 wide) is not
        // narrower than the subscript "i" (3 wide), so W = wL = 7.
        TMeasureCase{u"{{x}^{2}}_{i}", 7, 13},
        // A wider subscript "ij" (7 div 2 * ... = 2 * 7 div 2 = 7 wide): W = wx + 7 = 11.
        TMeasureCase{u"{{x}^{2}}_{ij}", 11, 13},
        // Without a rule, or lacking an operand, a node is its operator text.
        TMeasureCase{u"+", 4, 10}, TMeasureCase{u"SQRT{x}", 16, 10}, TMeasureCase{u"over{x}", 16, 10},
        TMeasureCase{u"{}+{b}", 4, 10}, TMeasureCase{u"{a}{b}", 24, 10}, TMeasureCase{u"){x}", 4, 10},
        // Missing operands of operands count as 0 (see the drawing tests below).
        TMeasureCase{u"({{}over{b}}", 8 + 16, 10}, TMeasureCase{u"{{x}^{}}_{y}", 0 + 3, 10},
        TMeasureCase{u"{a}add{{}binom{k}}", 4 + 20, 10}, TMeasureCase{u"{{}over{b}}nroot{x}", 10 + 4, 6 + 10}));

TEST_F(FormelLayoutTest, SubscriptDrawsBelowRightOfItsBase) {
  // Base moved down Trunc(10 * 0.99 / 5) = 1; the script right of it at y 1 + 10 - Trunc(8 * 0.8).
  Draw(QStringLiteral("{N}_{u}"));
  EXPECT_EQ(Only("N").At, QPoint(0, 1));
  EXPECT_EQ(Only("N").Font.Size, 8);
  EXPECT_EQ(Only("u").At, QPoint(4, 5));
  EXPECT_EQ(Only("u").Font.Size, 7);
}

TEST_F(FormelLayoutTest, FractionBarsAndTheirGap) {
  Draw(QStringLiteral("{a}over{b}"));
  EXPECT_EQ(Only("a").At, QPoint(0, 0));
  ASSERT_EQ(FCanvas.Lines.size(), 1u);
  EXPECT_EQ(FCanvas.Lines[0].From, QPoint(0, 10));
  EXPECT_EQ(FCanvas.Lines[0].To, QPoint(4, 10));
  EXPECT_EQ(FCanvas.Lines[0].Pen, (TFormelPen{1, false}));
  EXPECT_EQ(Only("b").At, QPoint(0, 11));  // one pen width below the bar

  // Wider numerator (8 vs 4): bar under it, denominator centred (8 - 4) div 2 right, no gap.
  Draw(QStringLiteral("{ab}over{c}"));
  ASSERT_EQ(FCanvas.Lines.size(), 1u);
  EXPECT_EQ(FCanvas.Lines[0].From, QPoint(0, 10));
  EXPECT_EQ(FCanvas.Lines[0].To, QPoint(8, 10));
  EXPECT_EQ(Only("c").At, QPoint(2, 10));

  // Narrower numerator: centred over the bar, gap below it.
  Draw(QStringLiteral("{c}over{ab}"));
  EXPECT_EQ(Only("c").At, QPoint(2, 0));
  EXPECT_EQ(FCanvas.Lines[0].To, QPoint(8, 10));
  EXPECT_EQ(Only("ab").At, QPoint(0, 11));

  // Equal widths with a fraction inside: both 4 wide, k = (4 div 5) div 2 = 0, the bar
  // longer by 4 div 5 = 0; the inner bars come first.
  Draw(QStringLiteral("{{a}over{b}}over{c}"));
  EXPECT_EQ(FCanvas.Lines.size(), 2u);
}

TEST_F(FormelLayoutTest, SquareBracketsAreBlackBars) {
  // f = 8: serif a = Trunc(8 / 2.25) = 3, thickness b = 1, inset d = 1, side e = 4; hL = 10.
  // The right bracket mirrors at x1 = 4 + 4 + 4 = 12.
  Draw(QStringLiteral("[{x}"));
  const std::vector<QRect> expected{QRect(0, 1, 1, 9), QRect(0, 1, 3, 1), QRect(0, 9, 3, 1),
                                    QRect(11, 1, 1, 9), QRect(9, 1, 3, 1), QRect(9, 9, 3, 1)};
  ASSERT_EQ(FCanvas.Rects.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(FCanvas.Rects[i].Rect, expected[i]) << i;
    EXPECT_EQ(FCanvas.Rects[i].Brush, QColor(Qt::black));
    EXPECT_EQ(FCanvas.Rects[i].Style, TFormelBrushStyle::bsSolid);
  }
  EXPECT_EQ(Only("x").At, QPoint(4, 0));
  EXPECT_EQ(FCanvas.BrushStyle(), TFormelBrushStyle::bsClear);  // restored
}

TEST_F(FormelLayoutTest, RootSignPenFollowsTheFontSize) {
  // At 8 pt over "x" (4 x 10): k = 0, TW("x") div 3 = 1, P0 = (0, 5), P2 = (0, 5 + 5 + 1),
  // P3 = (0, 1), P4 = (0 + 4 + 1, 1); the radicand starts 1 right of the up stroke's top.
  Draw(QStringLiteral("sqrt{x}"));
  ASSERT_EQ(FCanvas.Lines.size(), 4u);
  EXPECT_EQ(FCanvas.Lines[0].From, QPoint(0, 5));
  EXPECT_EQ(FCanvas.Lines[1].To, QPoint(0, 11));
  EXPECT_EQ(FCanvas.Lines[2].To, QPoint(0, 1));
  EXPECT_EQ(FCanvas.Lines[3].To, QPoint(5, 1));
  for (const auto& line : FCanvas.Lines) EXPECT_EQ(line.Pen, (TFormelPen{8 / 20, true}));
  EXPECT_EQ(Only("x").At, QPoint(1, 1));
  EXPECT_EQ(FCanvas.Pen(), (TFormelPen{1, false}));

  Draw(QStringLiteral("sqrt{x}"), 20);
  for (const auto& line : FCanvas.Lines) EXPECT_EQ(line.Pen, (TFormelPen{1, true}));
}

TEST_F(FormelLayoutTest, IndexedRoot) {
  // "{3}nroot{x}": index 2 x 6 at 5 pt, radicand 4 x 10, H = 16; at 8 pt t = TW("3") div 2 = 2
  // and v = TW("x") div 3 = 1. hR >= hL: the index at y = 16 - 5 - 6 = 5; the pen from
  // (0, 11) right by wL = 2, down to (2 + 1, 16), up to (3 + 1, Trunc(10 * 0.1) = 1); the bar
  // to (4 + 4 + 1, 1); the radicand at (4 + 1, 1).
  Draw(QStringLiteral("{3}nroot{x}"));
  EXPECT_EQ(Only("3").At, QPoint(0, 5));
  EXPECT_EQ(Only("3").Font.Size, 5);
  ASSERT_EQ(FCanvas.Lines.size(), 4u);
  EXPECT_EQ(FCanvas.Lines[0].From, QPoint(0, 11));
  EXPECT_EQ(FCanvas.Lines[0].To, QPoint(2, 11));
  EXPECT_EQ(FCanvas.Lines[1].To, QPoint(3, 16));
  EXPECT_EQ(FCanvas.Lines[2].To, QPoint(4, 1));
  EXPECT_EQ(FCanvas.Lines[3].To, QPoint(9, 1));
  EXPECT_EQ(Only("x").At, QPoint(5, 1));
}

TEST_F(FormelLayoutTest, ClosingParenthesisTakesTheSizeLeftByTheOperand) {
  // "(" at 8 pt: a = 12 div 2 - 10 div 2 = 1, so "(" at (0, 1); the entries at 5 pt at (4, 0)
  // and (4, 6); ")" after them at 5 pt: a = 6 - 6 div 2 = 3, at (4 + 2, 3).
  Draw(QStringLiteral("({{n}binom{k}}"));
  EXPECT_EQ(Only("(").At, QPoint(0, 1));
  EXPECT_EQ(Only("(").Font.Size, 8);
  EXPECT_EQ(Only("n").At, QPoint(4, 0));
  EXPECT_EQ(Only("k").At, QPoint(4, 6));
  EXPECT_EQ(Only(")").At, QPoint(6, 3));
  EXPECT_EQ(Only(")").Font.Size, 5);
}

TEST_F(FormelLayoutTest, InfixCentresTheShorterOperand) {
  // "{a}={{p}over{q}}": hL 10 < hR 20: a moved down 5; d = (20 - 10) div 2 = 5, " = " at
  // (4, 5); the fraction at (16, 0).
  Draw(QStringLiteral("{a}={{p}over{q}}"));
  EXPECT_EQ(Only("a").At, QPoint(0, 5));
  EXPECT_EQ(Only(" = ").At, QPoint(4, 5));
  EXPECT_EQ(Only("p").At, QPoint(16, 0));
  EXPECT_EQ(Only("q").At, QPoint(16, 11));
  // "{a}slash{b}" shows the word, "{a}/{b}" the sign.
  Draw(QStringLiteral("{a}slash{b}"));
  EXPECT_EQ(Only(" slash ").At, QPoint(4, 0));
  EXPECT_EQ(Only("b").At, QPoint(32, 0));
  Draw(QStringLiteral("-+{x}"));
  EXPECT_EQ(Only(QStringLiteral("\u00B1")).At, QPoint(0, 0));
  EXPECT_EQ(Only("x").At, QPoint(4, 0));
}

TEST_F(FormelLayoutTest, DisabledLookDrawsTextTwiceAndLinesBlack) {
  FPalette.setColor(QPalette::Light, QColor(250, 250, 200));
  FPalette.setColor(QPalette::Dark, QColor(90, 90, 90));
  Draw(QStringLiteral("{a}over{b}"), 8, 0.99, false);
  ASSERT_EQ(FCanvas.Texts.size(), 4u);
  EXPECT_EQ(FCanvas.Texts[0].At, QPoint(1, 1));
  EXPECT_EQ(FCanvas.Texts[0].Font.Color, QColor(250, 250, 200));
  EXPECT_EQ(FCanvas.Texts[1].At, QPoint(1, 12));
  EXPECT_EQ(FCanvas.Texts[2].At, QPoint(0, 0));
  EXPECT_EQ(FCanvas.Texts[2].Font.Color, QColor(90, 90, 90));
  EXPECT_EQ(FCanvas.Texts[3].At, QPoint(0, 11));
  EXPECT_EQ(FCanvas.Lines.size(), 2u);  // black: the canvas has no other pen colour
}

TEST_F(FormelLayoutTest, SizeRectsOutlineEveryNode) {
  Measure(QStringLiteral("{N}_{u}"));
  FCanvas = TRecordingCanvas();
  FBaum.DrawBaum(FCanvas, TFormelFont{}, true, true, FPalette);
  ASSERT_EQ(FCanvas.Rects.size(), 3u);
  EXPECT_EQ(FCanvas.Rects[0].Rect, QRect(0, 0, 7, 13));
  EXPECT_EQ(FCanvas.Rects[0].Style, TFormelBrushStyle::bsClear);
  EXPECT_EQ(FCanvas.Rects[1].Rect, QRect(0, 1, 4, 10));
  EXPECT_EQ(FCanvas.Rects[2].Rect, QRect(4, 5, 3, 8));
}

TEST_F(FormelLayoutTest, GreekLettersUseTheSpecialFont) {
  FBaum.Init(QStringLiteral(u"a\u03B1"), TFormelFont{QStringLiteral("Tahoma"), 8, Qt::blue}, QPoint(), true, 0.6,
             0.6);
  EXPECT_EQ(FBaum.GetGroesse(FCanvas), (TFormelRect{0, 0, 8, 10}));
  FCanvas = TRecordingCanvas();
  FBaum.DrawBaum(FCanvas, TFormelFont{QStringLiteral("Tahoma"), 8, Qt::blue}, false, true, FPalette);
  ASSERT_EQ(FCanvas.Texts.size(), 2u);
  EXPECT_EQ(FCanvas.Texts[0].Font.Name, QStringLiteral("Tahoma"));
  EXPECT_EQ(FCanvas.Texts[1].At, QPoint(4, 0));
  EXPECT_EQ(FCanvas.Texts[1].Font, (TFormelFont{QStringLiteral("Times New Roman"), 8, Qt::blue}));
  EXPECT_EQ(FCanvas.Font().Name, QStringLiteral("Tahoma"));

  // With Greek symbols on, the symbols drawn through DrawText switch fonts, plain ones do not.
  const TFormelFont tahoma{QStringLiteral("Tahoma"), 8, Qt::black};
  FBaum.Init(QStringLiteral("{{a}={b}}+{c}"), tahoma, QPoint(), true, 0.6, 0.6);
  FBaum.GetGroesse(FCanvas);
  FCanvas = TRecordingCanvas();
  FBaum.DrawBaum(FCanvas, tahoma, false, true, FPalette);
  EXPECT_EQ(Only(" = ").Font.Name, QStringLiteral("Times New Roman"));
  EXPECT_EQ(Only(" + ").Font.Name, QStringLiteral("Tahoma"));
  EXPECT_EQ(Only("b").Font.Name, QStringLiteral("Tahoma"));
}

TEST_F(FormelLayoutTest, MalformedTextsDrawWithoutReadingAbsentOperands) {
  // "(" around a fraction without numerator: the fraction is its text "over" (16 x 10) and
  // draws nothing; the parentheses are centred on a missing numerator of height 0: a = -5.
  Draw(QStringLiteral("({{}over{b}}"));
  EXPECT_EQ(Only("(").At, QPoint(0, -5));
  EXPECT_EQ(Only(")").At, QPoint(20, -5));
  EXPECT_EQ(FCanvas.Texts.size(), 2u);
  // Subscript under a superscript without its script: the superscript draws nothing, the
  // subscript (y at 7 pt, 3 x 8) goes right of it, 0 back, down 10 - 8.
  Draw(QStringLiteral("{{x}^{}}_{y}"));
  EXPECT_EQ(Only("y").At, QPoint(4, 2));
  EXPECT_EQ(FCanvas.Texts.size(), 1u);
  Draw(QStringLiteral("{a}add{{}binom{k}}"));
  EXPECT_EQ(Only("a").At, QPoint(0, 0));
  EXPECT_EQ(FCanvas.Texts.size(), 1u);
  // Root with an index fraction lacking its numerator: the index is its text "over" at 5 pt
  // (10 x 6) and draws nothing; t div 2 = 1 and v = 1 at 8 pt, the pen from (0, 11) to
  // (10, 11), (11, 16) and up to (12, 0 div 2); the radicand at (12 + 1, 0).
  Draw(QStringLiteral("{{}over{b}}nroot{x}"));
  EXPECT_EQ(Only("x").At, QPoint(13, 0));
  EXPECT_EQ(FCanvas.Lines.size(), 4u);
}

TEST_F(FormelLayoutTest, FontsBelowOnePointMeasureAndDrawNothing) {
  // Subscript factor 0: u at Trunc(0) = 0 pt is 0 x 0; N at (0, Trunc(10 * 0 / 5)).
  EXPECT_EQ(Measure(QStringLiteral("{N}_{u}"), 8, 0.0), (TFormelRect{0, 0, 4, 10}));
  Draw(QStringLiteral("{N}_{u}"), 8, 0.0);
  EXPECT_EQ(FCanvas.Texts.size(), 1u);
  EXPECT_EQ(Only("N").At, QPoint(0, 0));
  EXPECT_EQ(Measure(QStringLiteral("{N}_{u}"), 0), TFormelRect{});
  Draw(QStringLiteral("{N}_{u}"), 0);
  EXPECT_TRUE(FCanvas.Texts.empty());
  EXPECT_GE(FCanvas.SmallestSizeSeen, 1);
}

}  // namespace
}  // namespace anchor::graphics
