// The standard case as the report and the export draw it: off screen through the document's
// DrawBitmap2 at 800 x 600 after the standard view, zoomed to all and by 1.05, on Mesa (X
// platform only; skipped elsewhere). The picture is compared with the reference
// fixtures/anchor_scene_standard.png (SUITE_UPDATE_REFERENCE=1 writes it; look at it before
// committing), and probed where the view's camera puts the plate and the anchors.
#include "anchor/graphics/scene_materials.h"
#include "anchor/graphics/tests/grafik_fixture.h"
#include "cad/document/cad_colors.h"
#include "cad/document/cad_view.h"
#include "cad/document/gl_material.h"
#include "testing/picture_compare.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace anchor::graphics {
namespace {

using core::TPoint3D;

const std::string kReference = std::string(SUITE_SOURCE_DIR) + "/anchor/graphics/tests/fixtures/anchor_scene_standard.png";

std::string OutputDir() {
  const std::string dir = std::string(SUITE_BINARY_DIR) + "/anchor_graphics_tests";
  std::filesystem::create_directories(dir);
  return dir;
}

class GrafikPictureTest : public testing::GrafikTest {
 protected:
  static constexpr int kWidth = 800, kHeight = 600;

  void SetUp() override {
    if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform with OpenGL";
    ShowScene(false);
    FGrafik->ResetView(false);
    Frame();  // turns the texts toward the camera, as a shown scene has them
  }
  // The scene as the graphic page makes it: its materials, a view of the picture's size; built
  // after the first frame.
  void ShowScene(bool aAxesVisible) {
    FGrafik.reset();
    SetSceneMaterials(FLibrary);
    FPanel->resize(kWidth, kHeight);
    FGrafik = TCustomGrafik::Create<testing::TTestGrafik>(FPanel.get(), &FLibrary);
    FGrafik->CoordinateAxes()->SetVisible(aAxesVisible);
    FPanel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPanel.get()));
    ASSERT_EQ(View().ViewerWidth(), kWidth);
    ASSERT_EQ(View().ViewerHeight(), kHeight);
    FGrafik->Aktualisize(Case());
  }
  void TearDown() override { FGrafik.reset(); }

  cad::document::TCAD_View& View() { return *Doc().CurrentView(); }
  QImage Frame() { return View().ClientAreaGL()->grabFramebuffer(); }

  QImage Picture() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    Doc().DrawBitmap2(picture, 1.05, true);
    return picture;
  }
  // The document's view fitted as the export fits its own: zoomed to all after a frame (the
  // perspective fit measures the last frame), then by 1.05; its camera then projects as the
  // picture's did.
  void FitViewAsTheExport() {
    View().Zoom_Alles(nullptr);
    Frame();
    View().Zoom_Alles(nullptr);
    View().Zoom(1.05);
    Frame();
  }
  QPoint Projected(const TPoint3D& p) {
    const core::TPoint s = View().CAD_to_Screen(p, nullptr);
    return {static_cast<int>(s.x), static_cast<int>(s.y)};
  }

  cad::document::TGLMaterialLibrary FLibrary;
};

bool IsWhite(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }
// The steel of the plate, lit or not: blue above red and green.
bool IsPlate(QRgb c) { return qBlue(c) > qRed(c) + 15 && qBlue(c) > qGreen(c) + 15; }
// The anchors' colour 44 of the palette (a light orange), as lit: each channel near it.
bool IsAnchor(QRgb c) {
  const std::int32_t v = cad::document::kCADPalette[44].Value;  // red in the low byte
  const int r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
  return std::abs(qRed(c) - r) <= 40 && std::abs(qGreen(c) - g) <= 40 && std::abs(qBlue(c) - b) <= 40;
}

TEST_F(GrafikPictureTest, StandardCaseMatchesTheReferenceAndShowsPlateAndAnchors) {
  const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
  picture.save(QString::fromStdString(OutputDir() + "/anchor_scene_standard.png"), "PNG");
  const auto comparison = suite::testing::CompareWithReference(picture, kReference, {}, OutputDir());
  EXPECT_TRUE(comparison.Matches) << comparison.Message;

  for (const QPoint corner : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1), QPoint(kWidth - 1, kHeight - 1)})
    EXPECT_TRUE(IsWhite(picture.pixel(corner))) << corner.x() << "," << corner.y();

  FitViewAsTheExport();
  // The plate's top face at its centre (0, 0, tA = 15); the centre marks cross there, so most
  // of the pixels around it, not every one, show the plate.
  const QPoint centre = Projected({0, 0, 15});
  int plate = 0, around = 0;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx, ++around) plate += IsPlate(picture.pixel(centre + QPoint(dx, dy)));
  EXPECT_GT(plate, around / 2) << "at " << centre.x() << "," << centre.y();
  // Beside the plate the cover shows neither the plate's nor the anchors' colour.
  const QRgb cover = picture.pixel(Projected({250, -300, 0}));
  EXPECT_FALSE(IsPlate(cover));
  EXPECT_FALSE(IsAnchor(cover));

  // Each anchor's cylinder ends at zA + 10 = 25 above its position.
  for (const TPoint3D top : {TPoint3D{-50, 100, 25}, TPoint3D{50, 100, 25}, TPoint3D{-50, -100, 25}, TPoint3D{50, -100, 25}}) {
    const QPoint at = Projected(top);
    bool anchor = false;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) anchor = anchor || IsAnchor(picture.pixel(at + QPoint(dx, dy)));
    EXPECT_TRUE(anchor) << top.x << "," << top.y << " at " << at.x() << "," << at.y();
  }
}

// The box of the picture's non-white pixels.
QRect SceneBox(const QImage& picture) {
  int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (!IsWhite(picture.pixel(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void ExpectSameMatrix(const core::Matrix& actual, const core::Matrix& expected) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual.val[r][c], expected.val[r][c], 1e-12) << r << "," << c;
}

TEST_F(GrafikPictureTest, DrawToBitmap2IsTheReferencePictureWithoutTheAxes) {
  // The perspective fit measures the last frame drawn: the picture is taken with the history
  // the reference had (one frame before the build), the cross shown on screen this time.
  ShowScene(true);
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  FGrafik->DrawToBitmap2(picture);
  picture = picture.convertToFormat(QImage::Format_RGB32);
  // The standard direction, fitted and enlarged by 5 %: the reference picture.
  const auto comparison = suite::testing::CompareWithReference(picture, kReference, {}, OutputDir());
  EXPECT_TRUE(comparison.Matches) << comparison.Message;
  EXPECT_EQ(testing::ArrowPixels(picture).Inside(), 0);
  EXPECT_TRUE(FGrafik->CoordinateAxes()->Visible());
  // A frame on screen has the cross.
  const testing::TArrowPixels screen = testing::ArrowPixels(Frame().convertToFormat(QImage::Format_RGB32));
  EXPECT_GT(screen.Red, 0);
  EXPECT_GT(screen.Green, 0);
  EXPECT_GT(screen.Blue, 0);
}

TEST_F(GrafikPictureTest, DrawToBitmap2KeepsTheUsersRotation) {
  FGrafik->CoordinateAxes()->SetVisible(true);
  View().RotateAxis(cad::document::TArtRotation::rotZ, 25.0);
  Frame();
  const core::Matrix users = View().RootGLObject().Matrix();
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  FGrafik->DrawToBitmap2(picture);
  EXPECT_EQ(testing::ArrowPixels(picture.convertToFormat(QImage::Format_RGB32)).Inside(), 0);
  ExpectSameMatrix(View().RootGLObject().Matrix(), users);
  EXPECT_TRUE(FGrafik->CoordinateAxes()->Visible());
  // The next frame shows the user's view again, cross included.
  const testing::TArrowPixels screen = testing::ArrowPixels(Frame().convertToFormat(QImage::Format_RGB32));
  EXPECT_GT(screen.Red + screen.Green + screen.Blue, 0);
}

TEST_F(GrafikPictureTest, DrawToBitmap2FitsEveryAspect) {
  for (const QSize size : {QSize(1200, 300), QSize(300, 1200), QSize(kWidth, kHeight)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    QImage picture(size, QImage::Format_RGB32);
    FGrafik->DrawToBitmap2(picture);
    const QRect box = SceneBox(picture.convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(box.isNull());
    EXPECT_GT(box.left(), 0);
    EXPECT_GT(box.top(), 0);
    EXPECT_LT(box.right(), size.width() - 1);
    EXPECT_LT(box.bottom(), size.height() - 1);
    // The fit takes the corners of the drawing limits' box, which reach beyond what shows:
    // the scene spans about two thirds of the side that limits it (as in the reference).
    const double span = std::max(double(box.width()) / size.width(), double(box.height()) / size.height());
    EXPECT_GE(span, 0.6) << box.width() << " x " << box.height();

    // The report's scene is never shown and takes its picture without a frame of its own to
    // measure: the fit needs none, so it is the shown scene's picture, up to a few pixels
    // the rasteriser places otherwise (a fit measured on a last frame showed one anchor here).
    QWidget hiddenPanel;
    hiddenPanel.resize(kWidth, kHeight);
    std::unique_ptr<TGrafik> hidden = TCustomGrafik::Create<TGrafik>(&hiddenPanel, &FLibrary);
    hidden->Aktualisize(Case());
    QImage hiddenPicture(size, QImage::Format_RGB32);
    hidden->DrawToBitmap2(hiddenPicture);
    const suite::testing::TPictureComparison same = suite::testing::ComparePictures(hiddenPicture, picture, {32, 1.0E-4});
    EXPECT_TRUE(same.Matches) << same.Message;
  }
}

TEST_F(GrafikPictureTest, DrawToMetafileKeepsTheUsersRotation) {
  View().RotateAxis(cad::document::TArtRotation::rotX, -20.0);
  const core::Matrix users = View().RootGLObject().Matrix();
  cad::document::TMetafile metafile;
  metafile.Width = kWidth;
  metafile.Height = kHeight;
  FGrafik->DrawToMetafile(metafile);
  EXPECT_FALSE(metafile.Picture.isNull());
  EXPECT_GT(metafile.Picture.size(), 0u);
  EXPECT_EQ(metafile.Picture.boundingRect(), QRect(0, 0, kWidth, kHeight));
  ExpectSameMatrix(View().RootGLObject().Matrix(), users);
}

}  // namespace
}  // namespace anchor::graphics
