/*
 * Checks the formula control from its property setters to the pixels it paints. Most tests call
 * RenderFormel directly with a recording canvas of fixed text metrics, so positions and sizes can
 * be worked out by hand. The others measure with real fonts, paint into an image or show a window,
 * and compare results with each other instead of with fixed numbers. Rendering is also where the
 * control changes itself: in AutoSize mode it takes the size of the formula, in Scaled mode it
 * adjusts its working font and leaves the drawing to the next pass.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtTest/QTest>

#include <vector>

#include "anchor/graphics/formel_editor.h"
#include "recording_canvas.h"

namespace anchor::graphics {
namespace {

using test::TRecordingCanvas;

TEST(FormelEditorTest, Defaults) {
  TFormelEditor editor;
  EXPECT_EQ(editor.Formel(), QStringLiteral("Formel"));
  EXPECT_EQ(editor.Alignment(), TAlignment::taCenter);
  EXPECT_EQ(editor.VerticalAlignment(), TVerticalAlignment::taVerticalCenter);
  EXPECT_FALSE(editor.AutoSize());
  EXPECT_FALSE(editor.Scaled());
  EXPECT_FALSE(editor.DrawSizeRects());
  EXPECT_FALSE(editor.GreekSymbols());
  EXPECT_TRUE(editor.ParentBackground());
  EXPECT_DOUBLE_EQ(editor.SubscriptSize(), 0.6);
  EXPECT_DOUBLE_EQ(editor.SupscriptSize(), 0.6);
  EXPECT_FALSE(editor.autoFillBackground());
}

TEST(FormelEditorTest, ScriptFactorsAreClampedToTheUnitRange) {
  TFormelEditor editor;
  editor.SetSubscriptSize(1.5);
  EXPECT_DOUBLE_EQ(editor.SubscriptSize(), 1.0);
  editor.SetSubscriptSize(-0.2);
  EXPECT_DOUBLE_EQ(editor.SubscriptSize(), 0.0);
  editor.SetSupscriptSize(0.99);
  EXPECT_DOUBLE_EQ(editor.SupscriptSize(), 0.99);
  editor.SetSupscriptSize(7);
  EXPECT_DOUBLE_EQ(editor.SupscriptSize(), 1.0);
}

// One mode fits the control to the formula, the other fits the font to the control. Switching one
// on therefore switches the other off.
TEST(FormelEditorTest, AutoSizeAndScaledExcludeEachOther) {
  TFormelEditor editor;
  editor.SetScaled(true);
  editor.SetAutoSize(true);
  EXPECT_TRUE(editor.AutoSize());
  EXPECT_FALSE(editor.Scaled());
  editor.SetScaled(true);
  EXPECT_TRUE(editor.Scaled());
  EXPECT_FALSE(editor.AutoSize());
  // Switching one off leaves the other alone.
  editor.SetScaled(false);
  EXPECT_FALSE(editor.AutoSize());
}

TEST(FormelEditorTest, AutoSizeTakesTheMeasuredExtentAtOnce) {
  QWidget host;
  // The editor needs a parent here, since a property change without one renders nothing and would
  // leave the size alone. The host deletes the editor as its child.
  auto* editor = new TFormelEditor(&host);
  editor->resize(100, 50);
  editor->SetSubscriptSize(0.99);
  editor->SetFormel(QStringLiteral("{N}_{u}"));
  editor->SetAutoSize(true);
  TQtFormulaCanvas canvas;
  const QRect extent = editor->GetRect(&canvas);
  EXPECT_GT(extent.width(), 0);
  EXPECT_EQ(editor->size(), extent.size());
  // On the fixed metrics: 7 x 13, as measured by hand in the layout tests.
  TRecordingCanvas fake;
  // Rendering applies AutoSize again with the metrics of the canvas it is given. N is 4 x 10 and u
  // at 7 pt is 3 wide, so the control becomes 4 + 3 by 10 + 3.
  editor->RenderFormel(&fake);
  EXPECT_EQ(editor->size(), QSize(7, 13));
}

// The counterpart to the test above: AutoSize is on and the formula changes, yet the control keeps
// its 100 x 50.
TEST(FormelEditorTest, WithoutAParentAPropertyChangeRendersNothing) {
  TFormelEditor editor;
  editor.resize(100, 50);
  editor.SetAutoSize(true);
  editor.SetFormel(QStringLiteral("{N}_{u}"));
  EXPECT_EQ(editor.size(), QSize(100, 50));
}

TEST(FormelEditorTest, StartPointFollowsTheAlignment) {
  TFormelEditor editor;
  TRecordingCanvas canvas;
  // "abcde" at 8 pt is 20 x 10; width 100: T = 33, x = 33 + 16 - 10 - 1.
  editor.setFont(QFont(QStringLiteral("Tahoma"), 8));
  editor.SetFormel(QStringLiteral("abcde"));
  editor.resize(100, 40);
  EXPECT_EQ(editor.GetStartPunkt(canvas).x(), 38);
  editor.SetAlignment(TAlignment::taRightJustify);
  EXPECT_EQ(editor.GetStartPunkt(canvas).x(), 100 - 1 - 20);
  editor.SetAlignment(TAlignment::taLeftJustify);
  EXPECT_EQ(editor.GetStartPunkt(canvas).x(), 0);
  // Vertical: V = 13, 13 + 6 - 5 = 14; bottom 40 - 1 - 10; top 0.
  EXPECT_EQ(editor.GetStartPunkt(canvas).y(), 14);
  // Up to here the default vertical centring applied. The three alignments are switched in turn on
  // the same 40-pixel control, so only the rule differs.
  editor.SetVerticalAlignment(TVerticalAlignment::taAlignBottom);
  EXPECT_EQ(editor.GetStartPunkt(canvas).y(), 29);
  editor.SetVerticalAlignment(TVerticalAlignment::taAlignTop);
  EXPECT_EQ(editor.GetStartPunkt(canvas).y(), 0);
  // A 17-pixel formula ("x" at 14 pt: 70 div 4) in a 17-pixel control: V = 5, 5 + 2 - 8.
  editor.setFont(QFont(QStringLiteral("Tahoma"), 14));
  editor.SetFormel(QStringLiteral("x"));
  editor.SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
  editor.resize(100, 17);
  EXPECT_EQ(editor.GetStartPunkt(canvas).y(), -1);
  // Rendering draws from there.
  editor.RenderFormel(&canvas);
  // The start point used by the last render is kept in the control. Its x is 0 because the left
  // alignment set earlier still applies.
  EXPECT_EQ(editor.StartPunkt(), QPoint(0, -1));
  ASSERT_EQ(canvas.Texts.size(), 1u);
  EXPECT_EQ(canvas.Texts[0].At, QPoint(0, -1));
}

// The arguments are the measured width and height of the formula and the font size they were
// measured at; the result is the size to use in the current control.
TEST(FormelEditorTest, FitFontSizeScalesToTheControlWithHysteresis) {
  TFormelEditor editor;
  editor.resize(50, 50);
  // 10 x 10 in 50 x 50: h' = 50, five times the height.
  EXPECT_EQ(editor.FitFontSize(10, 10, 8), 40);
  // The result does not fall below 1 pt, even when the size passed in is 0.
  EXPECT_EQ(editor.FitFontSize(10, 10, 0), 1);
  // 48 of 50: less than ten per cent to grow, and 2 to shrink is needed.
  EXPECT_EQ(editor.FitFontSize(48, 48, 8), 8);
  // Wider than high: w' = 50, h' = Trunc(50 / 4) = 12, 1.2 times: 8 * 12 div 10; then 10 - 20 shrinks.
  EXPECT_EQ(editor.FitFontSize(40, 10, 8), 9);
  // The width decides: w' = 50 and h' = 50 / 5 = 10, half the measured 20, so 10 pt becomes 5 pt.
  EXPECT_EQ(editor.FitFontSize(100, 20, 10), 10 * 10 / 20);
  // A formula without height gives no ratio to scale by, so the font size comes back unchanged.
  EXPECT_EQ(editor.FitFontSize(10, 0, 8), 8);
  // Squeezed flat the font stays at 1 pt, which still measures and so can grow again.
  editor.resize(50, 0);
  EXPECT_EQ(editor.FitFontSize(10, 10, 8), 1);
}

// Follows the working font over three renders. If a fit could return to the size used before the
// last change, two sizes might alternate for ever, and as a pass that changes the size draws
// nothing, the formula would never appear.
TEST(FormelEditorTest, ScaledModeNeverSwitchesBackToThePreviousSize) {
  TFormelEditor editor;
  editor.setFont(QFont(QStringLiteral("Tahoma"), 8));
  editor.SetFormel(QStringLiteral("x"));
  editor.resize(100, 40);
  editor.SetScaled(true);
  // "x" at 8 pt is 4 x 10; h' = 40: n = 8 * 40 div 10 = 32. The size changes, nothing is drawn.
  TRecordingCanvas first;
  editor.RenderFormel(&first);
  EXPECT_EQ(editor.WorkingFont().Size, 32);
  EXPECT_TRUE(first.Texts.empty());
  // At 32 pt (16 x 40) it fits: drawn.
  TRecordingCanvas second;
  editor.RenderFormel(&second);
  ASSERT_EQ(second.Texts.size(), 1u);
  EXPECT_EQ(second.Texts[0].Font.Size, 32);
  // Shrunk to 10 high the fit asks for 32 * 10 div 40 = 8, the size before the last change.
  editor.resize(100, 10);
  TRecordingCanvas third;
  // The proposed 8 pt is refused, so 32 pt stays. As the size did not change, this pass draws,
  // although the text is higher than the control.
  editor.RenderFormel(&third);
  EXPECT_EQ(editor.WorkingFont().Size, 32);
  ASSERT_EQ(third.Texts.size(), 1u);
}

// Paints onto the recording canvas, one entry per paint: how many texts it drew.
class TRecordingEditor : public TFormelEditor {
 public:
  using TFormelEditor::TFormelEditor;
  std::vector<std::size_t> Paints;

 protected:
  // Replaces the painting on screen. The window system still decides when a paint happens, but
  // what it drew can be counted: 0 marks a pass that only changed the font size.
  void paintEvent(QPaintEvent*) override {
    TRecordingCanvas canvas;
    RenderFormel(&canvas);
    Paints.push_back(canvas.Texts.size());
  }
};

TEST(FormelEditorTest, FirstScaledPaintIsFollowedByADrawnOne) {
  QWidget host;
  host.resize(200, 100);
  // Created without a parent, so setting the properties renders nothing and the change from 8 to
  // 32 pt is left to the first paint. The parent is set before the host is shown because show()
  // makes the children visible too.
  auto* editor = new TRecordingEditor;
  editor->setFont(QFont(QStringLiteral("Tahoma"), 8));
  editor->SetFormel(QStringLiteral("x"));
  editor->SetScaled(true);
  editor->setParent(&host);
  editor->setGeometry(0, 0, 100, 40);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  // Processes events for at most 10 times 20 ms and stops as soon as the latest paint has drawn
  // something.
  for (int i = 0; i < 10 && (editor->Paints.empty() || editor->Paints.back() == 0); ++i) QTest::qWait(20);
  // The test asks for no repaint itself; a second entry has to come from the events that follow
  // the first paint.
  ASSERT_GE(editor->Paints.size(), 2u);
  EXPECT_EQ(editor->Paints.front(), 0u);  // the size changed from 8 to 32 pt
  EXPECT_EQ(editor->Paints.back(), 1u);
  EXPECT_EQ(editor->WorkingFont().Size, 32);
}

// The working font is a separate copy of name, size and colour. Its colour follows the palette's
// WindowText role, since a QFont carries none.
TEST(FormelEditorTest, FontChangesReachTheWorkingFont) {
  TFormelEditor editor;
  editor.setFont(QFont(QStringLiteral("Times New Roman"), 12));
  EXPECT_EQ(editor.WorkingFont().Name, QStringLiteral("Times New Roman"));
  EXPECT_EQ(editor.WorkingFont().Size, 12);
  QPalette palette = editor.palette();
  palette.setColor(QPalette::WindowText, Qt::darkBlue);
  editor.setPalette(palette);
  EXPECT_EQ(editor.WorkingFont().Color, QColor(Qt::darkBlue));
}

// With nothing to measure, AutoSize must not collapse the control to 0 x 0; it keeps its 30 x 20.
TEST(FormelEditorTest, EmptyFormulaRendersNothing) {
  TFormelEditor editor;
  editor.SetFormel(QString());
  editor.SetAutoSize(true);
  TRecordingCanvas canvas;
  editor.resize(30, 20);
  editor.RenderFormel(&canvas);
  EXPECT_TRUE(canvas.Texts.empty());
  EXPECT_EQ(editor.size(), QSize(30, 20));
  EXPECT_EQ(editor.GetRect(&canvas), QRect());
  EXPECT_EQ(editor.GetRect(nullptr), QRect());
}

// With real fonts at 96 dpi, on a white picture.
class FormelEditorPictureTest : public ::testing::Test {
 protected:
  // Left and top alignment put the formula at the origin, so pixel positions in the picture can be
  // compared directly with the measured rectangle.
  FormelEditorPictureTest() {
    FEditor.setFont(QFont(QStringLiteral("Tahoma"), 8));
    FEditor.SetSubscriptSize(0.99);
    FEditor.SetAlignment(TAlignment::taLeftJustify);
    FEditor.SetVerticalAlignment(TVerticalAlignment::taAlignTop);
    FEditor.SetFormel(QStringLiteral("{N}_{u}"));
    FEditor.resize(40, 30);
  }

  QImage Paint() {
    QImage image(FEditor.size(), QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 is about 96 dpi. Point sizes turn into pixels through this
    // value.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    // No background: the control never fills it.
    FEditor.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }

  // Bounding box of the pixels aAccept takes, within the columns [aFromX, aToX).
  template <typename F>
  static QRect Box(const QImage& aImage, int aFromX, int aToX, F aAccept) {
    // Starts as a null rectangle, which the union ignores. The result stays empty when no pixel is
    // accepted, and callers assert on that before comparing edges.
    QRect box;
    for (int y = 0; y < aImage.height(); ++y)
      for (int x = std::max(aFromX, 0); x < std::min(aToX, aImage.width()); ++x)
        if (aAccept(aImage.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
  }
  static bool NotWhite(const QColor& aColor) { return aColor != QColor(Qt::white); }

  TFormelEditor FEditor;
};

TEST_F(FormelEditorPictureTest, SubscriptInsideTheMeasuredRectangle) {
  const QImage image = Paint();
  TQtFormulaCanvas canvas;
  const QRect extent = FEditor.GetRect(&canvas);
  // Measures N alone at the base size. Its width is the column where the subscript begins and
  // splits the picture into two parts.
  canvas.SetFont(TFormelFont{FEditor.WorkingFont().Name, 8, Qt::black});
  const int widthN = canvas.TextWidth(QStringLiteral("N"));
  ASSERT_GT(extent.width(), widthN);
  const QRect all = Box(image, 0, image.width(), NotWhite);
  ASSERT_FALSE(all.isEmpty());
  EXPECT_TRUE(extent.contains(all)) << all.x() << "," << all.y() << " " << all.width() << "x" << all.height();
  const QRect n = Box(image, 0, widthN, NotWhite);
  const QRect u = Box(image, widthN, image.width(), NotWhite);
  ASSERT_FALSE(n.isEmpty());
  ASSERT_FALSE(u.isEmpty());
  EXPECT_GT(u.left(), n.left());
  EXPECT_GT(u.bottom(), n.bottom());
}

TEST_F(FormelEditorPictureTest, DisabledIsEmbossedInTwoColours) {
  QPalette palette = FEditor.palette();
  palette.setColor(QPalette::Light, QColor(0, 0, 255));
  // Without a colour group, setColor writes the role for all groups, so the disabled state sees
  // these colours as well.
  palette.setColor(QPalette::Dark, QColor(255, 0, 0));
  FEditor.setPalette(palette);
  FEditor.setEnabled(false);
  const QImage image = Paint();
  // Smoothed glyph edges blend with the background, so each channel may differ by less than 40
  // from the wanted colour.
  const auto near = [](QColor aWant) {
    return [aWant](const QColor& aColor) {
      return std::abs(aColor.red() - aWant.red()) < 40 && std::abs(aColor.green() - aWant.green()) < 40 &&
             std::abs(aColor.blue() - aWant.blue()) < 40;
    };
  };
  const QRect light = Box(image, 0, image.width(), near(QColor(0, 0, 255)));
  const QRect dark = Box(image, 0, image.width(), near(QColor(255, 0, 0)));
  ASSERT_FALSE(light.isEmpty());
  ASSERT_FALSE(dark.isEmpty());
  // The light copy lies one pixel down and right.
  EXPECT_EQ(light.bottom(), dark.bottom() + 1);
  EXPECT_EQ(light.right(), dark.right() + 1);
}

TEST_F(FormelEditorPictureTest, ClickIsReported) {
  int clicks = 0;
  QObject::connect(&FEditor, &TFormelEditor::Click, [&] { ++clicks; });
  QTest::mouseClick(&FEditor, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace anchor::graphics
