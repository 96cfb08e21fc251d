// The standard case as the report and the export draw it: off screen through the document's
// DrawBitmap2 at 800 x 600 after the standard view, zoomed to all and by 1.05, on Mesa (X
// platform only; skipped elsewhere). The picture is compared with the reference
// fixtures/anchor_scene_standard.png (SUITE_UPDATE_REFERENCE=1 writes it; look at it before
// committing), and probed where the view's camera puts the plate, the anchors and every label.
// The comparison's tolerance is one that a missing dimension chain or anchors 20 % farther
// apart exceed; the probes name what is missing.
#include "anchor/graphics/scene_materials.h"
#include "anchor/graphics/tests/grafik_fixture.h"
#include "cad/document/cad_colors.h"
#include "cad/document/cad_view.h"
#include "cad/document/gl_material.h"
#include "cad/geometry/coordinate_helpers.h"
#include "testing/picture_compare.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace anchor::graphics {
namespace {

using core::TPoint3D;

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/anchor/graphics/tests/fixtures/";
const std::string kReference = kFixtures + "anchor_scene_standard.png";
// Mesa draws the same scene to the same pixels; 24 of 480000 leave room for a few edge pixels
// and none for a drawing fault (a chain's text and lines are well over a hundred).
const suite::testing::TPictureTolerance kDrawingTolerance{32, 5.0E-5};

std::string OutputDir() {
  const std::string dir = std::string(SUITE_BINARY_DIR) + "/anchor_graphics_tests";
  std::filesystem::create_directories(dir);
  return dir;
}

bool IsWhite(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }
// The steel of the plate, lit or not: blue above red and green.
bool IsPlate(QRgb c) { return qBlue(c) > qRed(c) + 15 && qBlue(c) > qGreen(c) + 15; }
// The anchors' colour 44 of the palette (a light orange), as lit: each channel near it.
bool IsAnchor(QRgb c) {
  const std::int32_t v = cad::document::kCADPalette[44].Value;  // red in the low byte
  const int r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
  return std::abs(qRed(c) - r) <= 40 && std::abs(qGreen(c) - g) <= 40 && std::abs(qBlue(c) - b) <= 40;
}
// The texts' colour 7, unlit: black, darker than any shade of the concrete.
bool IsInk(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 40; }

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

  // The screen box of a text as drawn: its extents (turned toward the camera) projected.
  QRect ScreenBox(cad::entities::TMText_& aText) {
    TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
    if (!aText.Max_Min_Extents(eMax, eMin)) return {};
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int i = 0; i < 8; ++i) {
      const QPoint p = Projected({i & 1 ? eMax.x : eMin.x, i & 2 ? eMax.y : eMin.y, i & 4 ? eMax.z : eMin.z});
      left = std::min(left, p.x());
      right = std::max(right, p.x());
      top = std::min(top, p.y());
      bottom = std::max(bottom, p.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
  }
  // Each named construction's label is inked where the camera puts it, wholly in the picture.
  void ExpectLabelsShow(const QImage& aPicture, const std::vector<std::string>& aConstructions) {
    for (const std::string& name : aConstructions) {
      SCOPED_TRACE(name);
      cad::document::TUniversalCADObject* c = Find(name);
      ASSERT_NE(c, nullptr);
      const auto texts = testing::EntitiesOf<cad::entities::TMText_>(*c);
      ASSERT_EQ(texts.size(), 1u);
      const QRect box = ScreenBox(*texts.front());
      ASSERT_TRUE(aPicture.rect().contains(box)) << box.left() << "," << box.top() << " " << box.width() << " x "
                                                 << box.height();
      int ink = 0;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ink += IsInk(aPicture.pixel(x, y));
      // A glyph of the 35 or 20 high texts is some ten pixels of ink at least.
      EXPECT_GE(ink, 10) << "in " << box.left() << "," << box.top() << " " << box.width() << " x " << box.height();
    }
  }
  // Each anchor's cylinder top (zTop above the concrete) shows the anchors' colour there.
  void ExpectAnchorsShow(const QImage& aPicture, const std::vector<TPoint3D>& aTops) {
    for (const TPoint3D& top : aTops) {
      const QPoint at = Projected(top);
      bool anchor = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) anchor = anchor || IsAnchor(aPicture.pixel(at + QPoint(dx, dy)));
      EXPECT_TRUE(anchor) << top.x << "," << top.y << " at " << at.x() << "," << at.y();
    }
  }

  cad::document::TGLMaterialLibrary FLibrary;
};


TEST_F(GrafikPictureTest, StandardCaseMatchesTheReferenceAndShowsPlateAndAnchors) {
  const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
  picture.save(QString::fromStdString(OutputDir() + "/anchor_scene_standard.png"), "PNG");
  const auto comparison = suite::testing::CompareWithReference(picture, kReference, kDrawingTolerance, OutputDir());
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
  ExpectAnchorsShow(picture, {{-50, 100, 25}, {50, 100, 25}, {-50, -100, 25}, {50, -100, 25}});
  // Every dimension chain and load of the case is legible where it stands (the anchor numbers,
  // a few pixels on the plate beside the tension's line, are probed by the test of cut labels).
  ExpectLabelsShow(picture, {"cAnchorPlateWidth", "cAnchorPlateLength", "cMKConcreteThickness", "cMKEdgeLeft",
                             "cAchsabstandSy1", "cAchsabstandSz1", "cTensile", "cShearY", "cShearZ",
                             "cBendingMomentX", "cBendingMomentY", "cBendingMomentZ"});
}

// Each anchor's number, as the picture shows it: high enough to read (at least 10 pixels where
// the old numbers were 6) and drawn in light strokes over the dark steel of the plate.
TEST_F(GrafikPictureTest, AnchorNumbersAreLegibleOnThePlate) {
  const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
  FitViewAsTheExport();
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "cAnchor " + std::to_string(n);
    SCOPED_TRACE(name);
    const auto texts = testing::EntitiesOf<cad::entities::TMText_>(Get(name));
    ASSERT_EQ(texts.size(), 1u);
    const QRect box = ScreenBox(*texts.front());
    ASSERT_TRUE(picture.rect().contains(box));
    EXPECT_GE(box.height(), 10) << box.width() << " x " << box.height();
    int light = 0, plate = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb c = picture.pixel(x, y);
        light += std::min({qRed(c), qGreen(c), qBlue(c)}) > 200;
        plate += IsPlate(c);
      }
    EXPECT_GE(light, 12) << "in " << box.left() << "," << box.top() << " " << box.width() << " x " << box.height();
    EXPECT_GE(plate, box.width() * box.height() / 4) << "the number is not over the plate";
  }
}

// The standard view as an engineer reads it, by projecting through the view's camera: the
// drawing's z (out of the concrete) runs up the screen, the cover and the front face of the
// member (y = yBottom, where the thickness chain stands) are turned toward the viewer, and the
// tension arrow points up and away from the concrete.
TEST_F(GrafikPictureTest, StandardViewShowsTheCoverAndTheFrontFace) {
  FitViewAsTheExport();
  const QPoint base = Projected({0, 0, 0}), up = Projected({0, 0, 300});
  EXPECT_LT(up.y(), base.y() - 100);
  const QPoint tail = Projected({0, 0, 165}), tip = Projected({0, 0, 315});
  EXPECT_LT(tip.y(), tail.y());
  // The direction toward the viewer in the drawing's frame.
  TPoint3D viewer;
  cad::geometry::WorldZAxisInMatrixFrame(View().GetCurrentOCS(), viewer);
  EXPECT_GT(viewer.z, 0.25);  // the cover (normal +z)
  EXPECT_GT(viewer.Dot({0, -1, 0}), 0.25);  // the front face (normal -y)
  // The thickness chain's label stands in front of that face (yBottom = -450) and shows.
  const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
  ExpectLabelsShow(picture, {"cMKConcreteThickness"});
}

// No label is cut by the member or the plate: turned toward the camera, every text's box stays
// above the cover (z >= 0) or in front of the front face (y <= yBottom), and above the plate
// (z >= tA = 15) where it lies over it. The standard case and one near two edges with every load.
TEST_F(GrafikPictureTest, NoLabelIsCutByTheMemberOrThePlate) {
  for (bool twoEdges : {false, true}) {
    SCOPED_TRACE(twoEdges ? "two edges" : "standard case");
    if (twoEdges) {
      app::TConcrete& k = Case().Geometry().Concrete();
      k.SetEdgeBottom(true);
      SetMm(k.EdgeDistanceBottom(), 100);
      for (auto* v : {&Case().Loads().V_uy(), &Case().Loads().V_uz()})
        v->SetValueAndUnit(7.0, core::TForceUnit::fu_kN, true);
      FGrafik->Aktualisize(Case());
    }
    FitViewAsTheExport();
    const double yBottom = GrafikMasse(Case()).yBottom;
    int texts = 0;
    for (const char* group : {"gMassketten", "gLoads", "gAnchors"}) {
      cad::document::TUniversalCADObject& g = Get(group);
      for (int i = 0; i < g.ChildList()->Count(); ++i) {
        for (cad::entities::TMText_* t : testing::EntitiesOf<cad::entities::TMText_>(*g.ChildList()->Get(i))) {
          SCOPED_TRACE(g.ChildList()->Get(i)->Name() + " " + Text(*t));
          ++texts;
          TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
          ASSERT_TRUE(t->Max_Min_Extents(eMax, eMin));
          EXPECT_TRUE(eMin.z >= -1e-6 || eMax.y <= yBottom) << eMin.z << " " << eMax.y;
          const bool overPlate = eMax.x > -100 && eMin.x < 100 && eMax.y > -150 && eMin.y < 150;
          if (overPlate) { EXPECT_GE(eMin.z, 15 - 1e-6); }
        }
      }
    }
    EXPECT_GE(texts, 16);
  }
}

// The two sample projects of data/samples in the standard view as the report draws them,
// against their reference pictures; every dimension chain and load label legible and every
// anchor at its place (the cylinder top zA + 10 above it).
TEST_F(GrafikPictureTest, SampleProjectsMatchTheirReferencesWithEveryLabelAndAnchor) {
  const std::filesystem::path samples = std::filesystem::path(SUITE_SOURCE_DIR) / "data/samples";
  for (const std::string name : {"tr029_four_anchors_edge", "aci318_11_imperial"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(FProject->LoadFromFile(samples / (name + ".tqp")), model::TLoadProjectStatus::lpSuccess);
    // The program shows a case in its own units.
    if (Case().GetUnitSystem() == model::TUnitSystem::usImperial)
      core::TUnitCatalogue::SwitchToImperial();
    else
      core::TUnitCatalogue::SwitchToMetric();
    ShowScene(false);
    FGrafik->ResetView(false);
    Frame();
    const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
    const auto comparison = suite::testing::CompareWithReference(picture, kFixtures + "anchor_scene_" + name + ".png",
                                                                 kDrawingTolerance, OutputDir());
    EXPECT_TRUE(comparison.Matches) << comparison.Message;

    FitViewAsTheExport();
    std::vector<std::string> labels;
    for (const char* group : {"gMassketten", "gLoads"}) {
      cad::document::TUniversalCADObject& g = Get(group);
      for (int i = 0; i < g.ChildList()->Count(); ++i)
        if (g.ChildList()->Get(i)->SortOrder() > 0) labels.push_back(g.ChildList()->Get(i)->Name());
    }
    EXPECT_GE(labels.size(), 3u);  // the thickness, N and Vy or Vz at least
    ExpectLabelsShow(picture, labels);
    const TGrafikMasse m = GrafikMasse(Case());
    std::vector<TPoint3D> tops;
    for (const auto& item : Case().Geometry().AnchorGroup().Positions())
      tops.push_back({item->Y().GetValueIn(core::TLengthUnit::lu_mm), item->Z().GetValueIn(core::TLengthUnit::lu_mm),
                      m.zA + 10});
    EXPECT_FALSE(tops.empty());
    ExpectAnchorsShow(picture, tops);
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
  const auto comparison = suite::testing::CompareWithReference(picture, kReference, kDrawingTolerance, OutputDir());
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
