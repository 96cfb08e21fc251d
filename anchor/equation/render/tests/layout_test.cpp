// Layout rules worked by hand on a surface with made-up metrics (TFakeCanvas, layout_support.h),
// and the relations the constructs keep with the real reference font.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "anchor/equation/command_token_classes.h"
#include "anchor/equation/literal_token_classes.h"
#include "anchor/equation/render/font_metrics.h"
#include "anchor/equation/render/tests/layout_support.h"

namespace anchor::equation::render {
namespace {

using testing::TFakeCanvas;
using testing::TRecordingCanvas;

struct TTree {
  std::unique_ptr<TRootToken> Root;
  explicit TTree(const std::string& aFormula) {
    TEquationSettings settings;
    settings.SetFormula(aFormula);
    settings.SetScriptSize(8);
    settings.SetScriptScriptSize(6);
    Root = TRootToken::CreateRootnode(settings);
    Root->InitFontSettings();
  }
  /// The first token of the tree (depth first: children, subscript, superscript) of class aName.
  TCustomToken* Find(std::string_view aName, int aSkip = 0) const {
    TCustomToken* found = nullptr;
    std::function<void(TCustomToken*)> visit = [&](TCustomToken* aToken) {
      if (found) return;
      if (aToken->ClassName() == aName && aSkip-- == 0) {
        found = aToken;
        return;
      }
      aToken->ChildList().ForEach(visit);
      if (aToken->SubScriptToken()) visit(aToken->SubScriptToken());
      if (aToken->SuperScriptToken()) visit(aToken->SuperScriptToken());
    };
    visit(Root.get());
    return found;
  }
};

template <class Canvas>
TEquationPoint OriginOf(const Canvas& aCanvas, const TCustomToken* aToken) {
  for (const auto& [token, origin] : aCanvas.Origins)
    if (token == aToken) return origin;
  ADD_FAILURE() << "not painted";
  return {};
}

template <class Canvas>
void Paint(TTree& aTree, Canvas& aCanvas) {
  TEquationPoint anchor = aTree.Root->GetAnchorPoint(aCanvas);
  const TEquationSize size = aTree.Root->GetSize(aCanvas);
  aTree.Root->PaintTo(aCanvas, {0, 0, size.cx, size.cy}, anchor);
}

// Every literal of the fake surface: ink 9 high with its top 9 above the baseline, line gap 2:
// anchor 9 + 2 div 2 = 10, height 9 + 2 = 11, width 7 a character.
struct THandCase {
  const char* Formula;
  TEquationSize Size;
  std::int32_t Ascent;
};

TEST(LayoutByHandTest, BoxesOfTheGenericRules) {
  const THandCase cases[] = {
      // A literal alone.
      {"x", {7, 11}, 10},
      // Superscript: A0 = 10, f = 10/12; c1 = nearest((12 - 5) * f) = 6, c2 = (12 - 10) div 2 + 10 = 11,
      // v = 6 - 10 = -4; u = -(1 + nearest(6 * f) + 11 - 10) = -7; P.y = -7. Ascent max(10, 7 + 10) = 17;
      // width max(7, 7 + 0 + 7) = 14; height max(11, 17 + 1) = 18.
      {"x^2", {14, 18}, 17},
      // Subscript: Q.y = max(3, 10 - (6 - 1) - (11 - 10)) = 4; descent max(1, 11 - 10 + 4) = 5;
      // width 7 + 0 + 7 = 14; height 10 + 5 = 15.
      {"x_i", {14, 15}, 10},
      // Fraction: t = 1 (black box of U+2212); width max(7, 4 * 7 + 3 gaps of MulDiv(7, 3, 18) = 1)
      // + 4 (hyphen) = 35; height 11 + 1 + 0 + 11 = 23; ascent 11 + 5 (top of U+2212) = 16.
      {"\\frac{a}{bbbb}", {35, 23}, 16},
      // No bar: t = 0, height 11 + 11; the bar height stays at the minus sign's top: 11 + 5.
      {"\\binom{n}{k}", {11, 22}, 16},
      // Root: aw = 6, t = 1; width 2 * 6 + 7 + 2 = 21; radical 11 + 1 + 2 = 14; height
      // max(14, 1 + 15 + 2) = 18; ascent 18 - 14 + 10 + MulDiv(1, 5, 4) = 15.
      {"\\sqrt{x}", {21, 18}, 15},
      // Index 7 x 11 (ascent 10): height 14 + max(0, 10 + 9 - 10) = 23, width 21 + max(0, 7 - 6) = 22;
      // ascent 23 - 14 + 10 + 1 = 20.
      {"\\sqrt[3]{x}", {22, 23}, 20},
      // Delimiters: (6 + 1) + 7 + (6 + 1) + 1 = 22 wide, the content's height and ascent.
      {"\\left( a \\right)", {22, 11}, 10},
      // Superscript of a delimiter: P.y = -(10 - 10 + 10 - 9) = -1; ascent max(10, 1 + 10) = 11;
      // width max(22, 22 + 0 + 7) = 29; height max(11, 11 + 1) = 12.
      {"\\left( a \\right)^2", {29, 12}, 11},
      // Negative space: MulDiv(7, -3, 18) = -1; no automatic gap beside it: 7 - 1 + 7.
      {"2\\!x", {13, 11}, 10},
      // Automatic gap between a number and a letter: 7 + 1 + 7.
      {"2x", {15, 11}, 10},
  };
  for (const auto& c : cases) {
    TTree tree(c.Formula);
    TFakeCanvas canvas;
    EXPECT_EQ(tree.Root->GetSize(canvas), c.Size) << c.Formula;
    EXPECT_EQ(tree.Root->GetAnchorPoint(canvas).y, c.Ascent) << c.Formula;
  }
}

TEST(LayoutByHandTest, PaintOriginsOfScriptsFractionsAndRoots) {
  {
    // The superscript starts at the base's right end, 7 above its baseline.
    TTree tree("x^2");
    TFakeCanvas canvas;
    Paint(tree, canvas);
    EXPECT_EQ(OriginOf(canvas, tree.Find("TSimpleNumberLiteral")), (TEquationPoint{7, 10}));
  }
  {
    // W = 35: numerator at 35 div 2 - 7 div 2 = 14, denominator at 17 - 31 div 2 = 2, on the
    // baselines 0 + 10 and 0 + 11 + 1 + 10.
    TTree tree("\\frac{a}{bbbb}");
    TFakeCanvas canvas;
    Paint(tree, canvas);
    EXPECT_EQ(OriginOf(canvas, tree.Find("TAsciiCharLiteral", 0)), (TEquationPoint{14, 10}));
    EXPECT_EQ(OriginOf(canvas, tree.Find("TAsciiCharLiteral", 1)), (TEquationPoint{2, 22}));
  }
  {
    // P = (0, 20 - 9); the index (7 wide, wider than aw = 6) starts at 0; P.x += 7 - 6; the
    // radicand starts at 1 + 2 * 6 on the root's baseline.
    TTree tree("\\sqrt[3]{x}");
    TFakeCanvas canvas;
    Paint(tree, canvas);
    EXPECT_EQ(OriginOf(canvas, tree.Find("TSimpleNumberLiteral")), (TEquationPoint{0, 11}));
    EXPECT_EQ(OriginOf(canvas, tree.Find("TAsciiCharLiteral")), (TEquationPoint{13, 20}));
  }
}

TEST(LayoutByHandTest, EmptyFormulaAndEmptyBaseWithScripts) {
  TFakeCanvas canvas;
  TTree empty("");
  EXPECT_EQ(empty.Root->GetSize(canvas), (TEquationSize{0, 0}));
  // A leading "^" hangs the script under an empty literal: no box of its own, the script's box.
  TTree leading("^2");
  TCustomToken* base = leading.Root->ChildList().First();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->GetBaseSize(canvas), (TEquationSize{0, 0}));
  EXPECT_NE(base->GetSize(canvas).cx, 0);
}

// --- the real reference font ----------------------------------------------------------------

TEST(LayoutRelationsTest, FractionCentresItsPartsUnderAFullWidthBar) {
  TTree tree("\\frac{a}{bbbb}");
  TRecordingCanvas canvas;
  Paint(tree, canvas);
  TCustomToken* fraction = tree.Find("TFracOperationToken");
  TCustomToken* numerator = fraction->ChildList().First();
  TCustomToken* denominator = fraction->ChildList().Last();
  const std::int32_t width = fraction->GetSize(canvas).cx;
  const std::int32_t n = numerator->GetSize(canvas).cx, d = denominator->GetSize(canvas).cx;
  const TGlyphMetrics hyphen = fraction->GetGlyphMetrics(canvas, U'-');
  const TGlyphMetrics minus = fraction->GetGlyphMetrics(canvas, U'\u2212');
  EXPECT_EQ(width, std::max(n, d) + std::int32_t(hyphen.gmBlackBoxX));
  EXPECT_EQ(OriginOf(canvas, numerator).x, width / 2 - n / 2);
  EXPECT_EQ(OriginOf(canvas, denominator).x, width / 2 - d / 2);
  ASSERT_EQ(canvas.Lines.size(), 1u);
  EXPECT_EQ(canvas.Lines[0].From.x, 0);
  EXPECT_EQ(canvas.Lines[0].To.x, width);
  EXPECT_EQ(canvas.Lines[0].Width, float(minus.gmBlackBoxY));
  EXPECT_EQ(canvas.Lines[0].From.y, float(numerator->GetSize(canvas).cy));
}

TEST(LayoutRelationsTest, BinomHasNoBarAndStacksBothParts) {
  TTree tree("\\binom{n}{k}");
  TRecordingCanvas canvas;
  Paint(tree, canvas);
  TCustomToken* binom = tree.Find("TBinomOperationToken");
  EXPECT_TRUE(canvas.Lines.empty());
  EXPECT_TRUE(canvas.Paths.empty());
  EXPECT_EQ(binom->GetSize(canvas).cy,
            binom->ChildList().First()->GetSize(canvas).cy + binom->ChildList().Last()->GetSize(canvas).cy);
}

TEST(LayoutRelationsTest, LargeDelimitersSpanTheContentLessTwo) {
  TTree tree("\\left( \\frac{a}{b} \\right)");
  TRecordingCanvas canvas;
  Paint(tree, canvas);
  TCustomToken* delimiter = tree.Find("TLeftOperationToken");
  TCustomToken* fraction = tree.Find("TFracOperationToken");
  const std::int32_t top = OriginOf(canvas, delimiter).y - delimiter->GetAnchorPoint(canvas).y;
  const std::int32_t content = fraction->GetSize(canvas).cy;
  const std::int32_t open = std::int32_t(delimiter->GetGlyphMetrics(canvas, U'(').gmBlackBoxX) + 1;
  const std::int32_t close = std::int32_t(delimiter->GetGlyphMetrics(canvas, U')').gmBlackBoxX) + 1;
  EXPECT_EQ(delimiter->GetSize(canvas).cx, open + fraction->GetSize(canvas).cx + close + 1);
  EXPECT_EQ(OriginOf(canvas, fraction).x, open);
  ASSERT_EQ(canvas.Paths.size(), 2u);
  for (const auto& path : canvas.Paths) {
    // The control box of the outline maps onto [top + 1, top + content - 1].
    float low = 1e9f, high = -1e9f;
    for (const auto& contour : path) {
      auto add = [&](TFloatPoint p) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
      };
      add(contour.Start);
      for (const auto& segment : contour.Segments) {
        add(segment.End);
        if (segment.Cubic) add(segment.Control1), add(segment.Control2);
      }
    }
    EXPECT_NEAR(low, top + 1, 1e-3);
    EXPECT_NEAR(high, top + content - 1, 1e-3);
  }
}

TEST(LayoutRelationsTest, ExplicitNegativeSpaceAndAutomaticGap) {
  TRecordingCanvas canvas;
  canvas.SetFont(TEquationFont{});
  const std::int32_t quad = canvas.TextWidth("\u2000");
  for (const auto& [formula, numerator] : {std::pair{"2\\!x", -3}, std::pair{"2x", 3}}) {
    TTree tree(formula);
    Paint(tree, canvas);
    TCustomToken* two = tree.Find("TSimpleNumberLiteral");
    TCustomToken* x = tree.Find("TAsciiCharLiteral");
    EXPECT_EQ(OriginOf(canvas, x).x, OriginOf(canvas, two).x + two->GetSize(canvas).cx + MulDiv(quad, numerator, 18))
        << formula;
    canvas.Origins.clear();
  }
}

TEST(LayoutRelationsTest, RootIndexIsRightAlignedToOneAverageWidthInTheScriptScriptSize) {
  TTree tree("\\sqrt[3]{x}");
  TRecordingCanvas canvas;
  Paint(tree, canvas);
  TCustomToken* root = tree.Find("TSqrtOperationToken");
  TCustomToken* index = tree.Find("TSimpleNumberLiteral");
  EXPECT_EQ(index->Font().Size, 6);
  const std::int32_t aw = root->GetFontMetrics(canvas).tmAveCharWidth;
  ASSERT_LT(index->GetSize(canvas).cx, aw);
  EXPECT_EQ(OriginOf(canvas, index).x + index->GetSize(canvas).cx, aw);
  EXPECT_EQ(canvas.Polylines.size(), 1u);
}

TEST(FontMetricsTest, MissingGlyphsFallBackInsteadOfStopping) {
  // Liberation Mono has no U+2000: half the em (13 px) to the nearest, 7.
  TEquationFont mono;
  mono.Name = "Liberation Mono";
  TFontMetrics& metrics = MetricsFor(mono);
  ASSERT_EQ(metrics.File().Family, "Liberation Mono");
  EXPECT_EQ(metrics.Advance(U'\u2000'), 7);
  // A Han character is in no Liberation font: the .notdef metrics, the same for every such glyph.
  TFontMetrics& serif = MetricsFor(TEquationFont{});
  const TGlyphMetrics han = serif.GlyphMetrics(U'\u4E00');
  const TGlyphMetrics other = serif.GlyphMetrics(U'\u4E8C');
  EXPECT_GT(serif.Advance(U'\u4E00'), 0);
  EXPECT_EQ(han.gmBlackBoxX, other.gmBlackBoxX);
  EXPECT_EQ(serif.Advance(U'\u4E00'), serif.Advance(U'\u4E8C'));
  TTree tree("\u4E00 + \\left( a \\right)");
  TRecordingCanvas canvas;
  EXPECT_NO_THROW(Paint(tree, canvas));
}

TEST(FontMetricsTest, ReferenceDeviceSizes) {
  // 96 dpi: points * 96 / 72 to the nearest.
  EXPECT_EQ(PixelSize(10), 13);
  EXPECT_EQ(PixelSize(8), 11);
  EXPECT_EQ(PixelSize(6), 8);
  EXPECT_EQ(PixelSize(20), 27);
  EXPECT_EQ(FindFontFile(TEquationFont{}).Family, "Liberation Serif");
  TEquationFont arial;
  arial.Name = "Arial";
  EXPECT_EQ(FindFontFile(arial).Family, "Liberation Sans");
}

}  // namespace
}  // namespace anchor::equation::render
