// The viewer: script-size derivation, alignment, auto-size, and the pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include "anchor/equation/render/equation_viewer.h"
#include "anchor/equation/render/equation_viewer_widget.h"
#include "anchor/equation/render/tests/layout_support.h"
#include "testing/pdf_tools.h"
#include "testing/picture_compare.h"

namespace anchor::equation::render {
namespace {

using testing::TFakeCanvas;

TCustomToken* FindText(TCustomToken* aToken, std::string_view aText) {
  if (aToken->Text() == aText) return aToken;
  TCustomToken* found = nullptr;
  auto visit = [&](TCustomToken* aChild) {
    if (!found && aChild) found = FindText(aChild, aText);
  };
  aToken->ChildList().ForEach(visit);
  visit(aToken->SubScriptToken());
  visit(aToken->SuperScriptToken());
  return found;
}

TEST(EquationViewerTest, ScriptSizesFollowTheSymbolFontAndTheScaleFactor) {
  struct {
    double Scale;
    std::int32_t Symbol, Script, ScriptScript;
  } const cases[] = {
      // 10 -> min(MulDiv(10, 8, 10), 9) = 8 -> min(MulDiv(8, 8, 10) = 6, 7) = 6.
      {1.0, 10, 8, 6},
      // The same, each times 2.
      {2.0, 20, 16, 12},
      // 1.25: nearest(12.5) = 12 (ties to even), nearest(10) = 10, nearest(7.5) = 8.
      {1.25, 12, 10, 8},
  };
  for (const auto& c : cases) {
    TEquationSettings settings;
    settings.SetScaleFactor(c.Scale);
    settings.SetFormula("x_{i_j}");
    TEquationViewer viewer(settings);
    const TEquationSettings& root = viewer.RootNode()->OwnSettings();
    EXPECT_EQ(root.SymbolFont().Size, c.Symbol) << c.Scale;
    EXPECT_EQ(root.ScriptSize(), c.Script) << c.Scale;
    EXPECT_EQ(root.ScriptScriptSize(), c.ScriptScript) << c.Scale;
    // The fonts of the tree follow: x, i in the script size, j in the second-level size.
    EXPECT_EQ(FindText(viewer.RootNode(), "x")->Font().Size, c.Symbol);
    EXPECT_EQ(FindText(viewer.RootNode(), "i")->Font().Size, c.Script);
    EXPECT_EQ(FindText(viewer.RootNode(), "j")->Font().Size, c.ScriptScript);
  }
}

TEST(EquationViewerTest, GivenScriptSizesAreKept) {
  TEquationSettings settings;
  settings.SetScriptSize(9);
  settings.SetScriptScriptSize(4);
  TEquationViewer viewer(settings);
  EXPECT_EQ(viewer.RootNode()->OwnSettings().ScriptSize(), 9);
  EXPECT_EQ(viewer.RootNode()->OwnSettings().ScriptScriptSize(), 4);
}

TEST(EquationViewerTest, AlignmentsPlaceTheFormulaInTheClip) {
  // "a" is 41 wide and 11 high on the fake surface; the clip is 100 x 31: dx = 59, dy = 20.
  struct {
    TAlignmentHorizontal Horizontal;
    TAlignmentVertical Vertical;
    TEquationPoint Origin;  // the root's baseline start; its ascent is 10
  } const cases[] = {
      {TAlignmentHorizontal::taLeftJustify, TAlignmentVertical::taAlignTop, {0, 10}},
      {TAlignmentHorizontal::taCenter, TAlignmentVertical::taAlignTop, {29, 10}},  // 59 div 2
      {TAlignmentHorizontal::taRightJustify, TAlignmentVertical::taAlignBottom, {59, 30}},
      {TAlignmentHorizontal::taLeftJustify, TAlignmentVertical::taVerticalCenter, {0, 20}},
  };
  for (const auto& c : cases) {
    TEquationSettings settings;
    settings.SetFormula("a");
    settings.SetAlignmentHorizontal(c.Horizontal);
    settings.SetAlignmentVertical(c.Vertical);
    TEquationViewer viewer(settings);
    TFakeCanvas canvas;
    canvas.WideChars = "a";
    canvas.Wide = 41;
    viewer.RootNode()->InitFontSettings();  // measured on the fake surface from scratch
    ASSERT_EQ(viewer.GetSize(canvas), (TEquationSize{41, 11}));
    viewer.PaintTo(canvas, {0, 0, 100, 31});
    ASSERT_FALSE(canvas.Origins.empty());
    EXPECT_EQ(canvas.Origins.front().second, c.Origin) << int(c.Horizontal) << "/" << int(c.Vertical);
  }
}

TEST(EquationViewerTest, AutoSizeAcceptsOnlyTheFormulasSize) {
  TEquationSettings settings;
  settings.SetFormula("a+b");
  TEquationViewer viewer(settings);
  const TEquationSize size = viewer.GetSize();
  EXPECT_TRUE(viewer.CanResize(size.cx + 5, size.cy));
  viewer.AutoSize = true;
  EXPECT_FALSE(viewer.CanResize(size.cx + 5, size.cy));
  EXPECT_TRUE(viewer.CanResize(size.cx, size.cy));
}

TEST(EquationViewerTest, AdjustSizeGrowsATooSmallControl) {
  TEquationViewer viewer;
  TEquationRect setTo{};
  viewer.OnSetBounds = [&](const TEquationRect& aBounds) { setTo = aBounds; };
  viewer.Bounds = {5, 7, 15, 12};
  viewer.Settings().SetFormula("\\frac{a}{b}");
  const TEquationSize size = viewer.GetSize();
  EXPECT_EQ(setTo.Left, 5);
  EXPECT_EQ(setTo.Width(), size.cx);
  EXPECT_EQ(setTo.Height(), size.cy);
  // A larger control keeps its size without AutoSize, shrinks to the formula with it.
  viewer.Bounds = {0, 0, 300, 100};
  setTo = {};
  viewer.AdjustSize();
  EXPECT_EQ(setTo.Width(), 0);
  viewer.AutoSize = true;
  viewer.AdjustSize();
  EXPECT_EQ(setTo.Width(), size.cx);
}

TEST(EquationViewerTest, ASyntaxErrorLeavesTheFormulaWrite) {
  TEquationViewer viewer;
  EXPECT_THROW(viewer.Settings().SetFormula("a}"), ESyntaxError);
}

TEST(EquationViewerTest, ClassOverloadsMeasureWithTheGivenFonts) {
  TEquationFont big;
  big.Size = 20;
  const TEquationSize plain = TEquationViewer::GetSize("x+1", nullptr, nullptr);
  const TEquationSize large = TEquationViewer::GetSize("x+1", &big, nullptr);
  EXPECT_GT(plain.cx, 0);
  EXPECT_GT(large.cx, plain.cx);
  EXPECT_EQ(TEquationViewer::GetSize("", nullptr, nullptr), (TEquationSize{0, 0}));
}

// --- pictures --------------------------------------------------------------------------------

TEST(EquationPicturesTest, BitmapIsTransparentAndExactlyTheFormulasSize) {
  TEquationSettings settings;
  settings.SetFormula("\\frac{a}{b}");
  TEquationViewer viewer(settings);
  const auto picture = viewer.GetBitmapPicture();
  const TEquationSize size = viewer.GetSize();
  EXPECT_TRUE(picture->Picture().Transparent);
  EXPECT_EQ(picture->Picture().Bitmap.size(), QSize(size.cx, size.cy));
  EXPECT_EQ(qAlpha(picture->Picture().Bitmap.pixel(0, 0)), 0);
  // The PNG is the same bitmap.
  const auto png = viewer.GetPngPicture();
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(png->Picture().Data, "PNG"));
  EXPECT_TRUE(suite::testing::ComparePictures(decoded, picture->Picture().Bitmap, {0, 0.0}).Matches);
}

TEST(EquationPicturesTest, MetafileIsStableTextAndTheDualVariantIsTheSame) {
  const std::string formula = "β_N = {N_{ua} / Φ N_a} = {\\Text{%s} / \\Text{%s} }";
  const auto first = TEquationViewer::GetMetafilePicture(formula, nullptr, nullptr);
  const auto second = TEquationViewer::GetMetafilePicture(formula, nullptr, nullptr);
  EXPECT_EQ(first->Picture().Data, second->Picture().Data);
  EXPECT_TRUE(first->Picture().Data.contains("<text"));
  TEquationSettings settings;
  settings.SetFormula(formula);
  TEquationViewer viewer(settings);
  // The dual variant once painted stale geometry; it now is the same picture.
  viewer.Settings().SetScaleFactor(2);
  EXPECT_EQ(viewer.CreateGDIPlusMetafilePicture()->Data, viewer.CreateMetafilePicture()->Data);
  const TEquationSize size = viewer.GetSize();
  EXPECT_EQ(viewer.CreateMetafilePicture()->Width, size.cx);
}

// The report draws the SVG picture into its PDF: a blank of a text (the gap of "8.29 kN") once
// came out as a lone <text> that reaches the PDF as an empty path readers reject ("No current
// point in closepath"). The blank draws nothing; the words keep their places.
TEST(EquationPicturesTest, BlanksDrawNothingSoTheSvgMakesACleanPdf) {
  const auto svg = TEquationViewer::GetMetafilePicture(R"(\beta={\Text{8.29 kN}/\Text{52.00 kN}})", nullptr, nullptr);
  const QByteArray& data = svg->Picture().Data;
  EXPECT_FALSE(data.contains("> </text>"));
  EXPECT_TRUE(data.contains(">k</text>"));
  const std::string path = ::testing::TempDir() + "equation_blank.pdf";
  {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(72);
    QPainter painter(&writer);
    QSvgRenderer renderer(data);
    ASSERT_TRUE(renderer.isValid());
    renderer.render(&painter, QRectF(50, 50, svg->Picture().Width * 0.75, svg->Picture().Height * 0.75));
  }
  const std::string messages = suite::testing::RunCommand("pdftotext '" + path + "' /dev/null");
  EXPECT_EQ(messages.find("Syntax Error"), std::string::npos) << messages;
  std::remove(path.c_str());
}

TEST(EquationViewerWidgetTest, PaintsTheFormulaAndFollowsItsSize) {
  TEquationSettings settings;
  settings.SetFormula("\\frac{a}{b}");
  for (const bool doubleBuffered : {false, true}) {
    TEquationViewerWidget widget(settings);
    widget.Viewer().DoubleBuffered = doubleBuffered;
    const TEquationSize size = widget.Viewer().GetSize();
    EXPECT_EQ(widget.sizeHint(), QSize(size.cx, size.cy));
    // A control too small for the formula grows to it.
    widget.resize(5, 5);
    widget.AdjustSize();
    EXPECT_EQ(widget.size(), QSize(size.cx, size.cy));
    const QImage shot = widget.grab().toImage();
    // The bar of the fraction is drawn across the middle.
    EXPECT_EQ(shot.pixel(size.cx / 2, 0) & 0xFFFFFF, shot.pixel(0, 0) & 0xFFFFFF);
    bool inked = false;
    for (int y = 0; y < shot.height() && !inked; ++y) inked = qGray(shot.pixel(size.cx / 2, y)) < 64;
    EXPECT_TRUE(inked) << doubleBuffered;
  }
}

}  // namespace
}  // namespace anchor::equation::render
