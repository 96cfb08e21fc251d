// The axis cross on entity lists and on the GL recorder: what Build makes, what Render puts
// on the matrix stacks, and the letters' turn toward the camera.
#include "anchor/graphics/coordinate_axes.h"
#include "anchor/graphics/tests/scene_fixture.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_circle.h"

#include <gtest/gtest.h>

#include <array>

namespace anchor::graphics {
namespace {

using cad::document::TUniversalCADObject;
using cad::entities::TArrow_;
using cad::entities::TCircle_;
using cad::entities::TMText_;
using core::TPoint3D;
using testing::EntitiesOf;
using testing::ExpectNear;
using testing::Lit;
using TDrawPosition = TCoordinateAxes::TDrawPosition;
using AxesInSceneTest = testing::SceneTest;

// The recorder with the arguments of the translations and scales.
class TTransformRecorder : public cad::document::TGLRecorder {
 public:
  std::vector<std::array<double, 3>> Translations, Scales;
  void Translated(GLdouble x, GLdouble y, GLdouble z) override {
    Translations.push_back({x, y, z});
    TGLRecorder::Translated(x, y, z);
  }
  void Scaled(GLdouble x, GLdouble y, GLdouble z) override {
    Scales.push_back({x, y, z});
    TGLRecorder::Scaled(x, y, z);
  }
};

class AxesTest : public ::testing::Test {
 protected:
  cad::document::TCAD_Document Parent;
  TCoordinateAxes Axes{&Parent};
  TTransformRecorder GL;
  cad::document::TGLStateCache States{GL};
  cad::entities::TRenderContextInfo rci;

  AxesTest() {
    Parent.New(true);
    rci.GL = &GL;
    rci.GLStates = &States;
    rci.ViewPortWidth = 600;
    rci.ViewPortHeight = 400;
  }
  std::vector<TUniversalCADObject*> Groups() {
    std::vector<TUniversalCADObject*> groups;
    for (const auto& g : Axes.CadDocument().CurrentFloor()->ChildList()->Items())
      if (g->Name() == TCoordinateAxes::kName) groups.push_back(g.get());
    return groups;
  }
  TUniversalCADObject& Construction() {
    const auto groups = Groups();
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(0)->ChildList()->Count(), 1);
    return *groups.at(0)->ChildList()->Get(0);
  }
  void Render() { Axes.Render(rci, true, true); }
};

TEST_F(AxesTest, BuildTwiceLeavesOneGroupWithThreeArrowsConesAndLetters) {
  Axes.SetTexts("N", "V", "M");
  Axes.Build();
  Axes.Build();
  TUniversalCADObject& c = Construction();
  EXPECT_EQ(c.Name(), TCoordinateAxes::kName);
  EXPECT_FALSE(c.ShellFang());
  EXPECT_FALSE(Groups()[0]->ShellFang());
  const auto arrows = EntitiesOf<TArrow_>(c);
  const auto cones = EntitiesOf<TCircle_>(c);
  const auto letters = EntitiesOf<TMText_>(c);
  ASSERT_EQ(arrows.size(), 3u);
  ASSERT_EQ(cones.size(), 3u);
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(c.Entities()->Count(), 9);

  // Defaults: directions x, y, z stored negated; colours 1, 3, 5; letters 7, unlit.
  const std::array<TPoint3D, 3> a{-core::UnitX3D, -core::UnitY3D, -core::UnitZ3D};
  const std::array<int, 3> colours{1, 3, 5};
  const std::array<const char*, 3> names{"N", "V", "M"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(arrows[i]->Extrusion(), a[i]);
    // At a/30, in the arrow's own object coordinates: 1/30 along its local Z.
    ExpectNear(arrows[i]->P1().FromOcsToWcs(a[i]), a[i] * (1.0 / 30.0), 1e-6);
    EXPECT_DOUBLE_EQ(arrows[i]->LengthSchaft(), 0.45);
    EXPECT_DOUBLE_EQ(arrows[i]->RadiusSpitze(), 1.0 / 15.0);
    EXPECT_EQ(arrows[i]->ColIndex(), colours[i]);
    EXPECT_TRUE(Lit(*arrows[i]));
    ExpectNear(cones[i]->Extrusion(), -a[i]);
    EXPECT_DOUBLE_EQ(cones[i]->TopRadius(), 0.0);
    EXPECT_DOUBLE_EQ(cones[i]->Thickness(), 1.0 / 30.0);
    EXPECT_EQ(cones[i]->ZTFlag(), 1);
    EXPECT_EQ(cones[i]->ColIndex(), colours[i]);
    EXPECT_EQ(letters[i]->TextStr(), std::string("\\fArial|b0|i0|c0|p34;") + names[i]);
    EXPECT_EQ(letters[i]->ColIndex(), 7);
    EXPECT_EQ(letters[i]->Flag71(), 5);
    EXPECT_FALSE(Lit(*letters[i]));
    // At 0.85 a, letter normal +Z: object and world coordinates agree.
    ExpectNear(letters[i]->P1(), a[i] * 0.85);
  }
}

TEST_F(AxesTest, VisibilityRebuildsOnlyWhenAsked) {
  Axes.SetVisibility(true, true, false, false);
  EXPECT_EQ(EntitiesOf<TArrow_>(Construction()).size(), 3u);
  Axes.SetVisibility(true, true, false, true);
  const auto arrows = EntitiesOf<TArrow_>(Construction());
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(EntitiesOf<TMText_>(Construction()).size(), 2u);
  for (const TArrow_* arrow : arrows) EXPECT_NE(arrow->ColIndex(), 5);
}

TEST_F(AxesTest, DirectionsAreStoredNegatedAndNormalised) {
  Axes.SetDirectionsArrow({0, 0, 2}, {3, 0, 0}, {0, -4, 0});
  ExpectNear(Axes.DirectionArrowX(), {0, 0, -1});
  ExpectNear(Axes.DirectionArrowY(), {-1, 0, 0});
  ExpectNear(Axes.DirectionArrowZ(), {0, 1, 0});
}

// k = 80 at Scale 1 in 600 x 400: bottom left the cross's centre sits k/2 = 40 pixels in from
// both edges, i.e. at NDC (80/600 - 1, 80/400 - 1); one unit is k/2 pixels in x and y.
TEST_F(AxesTest, RenderPlacesTheCrossInItsCornerAtAFixedPixelSize) {
  Render();
  // The first translation and scale are the cross's; its entities place themselves after.
  ASSERT_FALSE(GL.Translations.empty());
  ASSERT_FALSE(GL.Scales.empty());
  EXPECT_DOUBLE_EQ(GL.Translations[0][0], 80.0 / 600.0 - 1.0);
  EXPECT_DOUBLE_EQ(GL.Translations[0][1], 80.0 / 400.0 - 1.0);
  EXPECT_DOUBLE_EQ(GL.Translations[0][2], 0.0);
  EXPECT_DOUBLE_EQ(GL.Scales[0][0], 80.0 / 600.0);
  EXPECT_DOUBLE_EQ(GL.Scales[0][1], 80.0 / 400.0);
  EXPECT_DOUBLE_EQ(GL.Scales[0][2], 160.0 / 1000.0);
  EXPECT_GT(GL.CountOf(cad::document::TGLRecordKind::rkQuadric), 0u);
  // Both stacks are back where they were.
  EXPECT_EQ(GL.StackDepth(GL_MODELVIEW), 1u);
  EXPECT_EQ(GL.StackDepth(GL_PROJECTION), 1u);
  EXPECT_TRUE(GL.Errors().empty());
}

TEST_F(AxesTest, PositionsAndScale) {
  struct TCase {
    TDrawPosition Position;
    double Scale, X, Y;
  };
  const double sx = 80.0 / 600.0, sy = 80.0 / 400.0;
  for (const TCase& c : {TCase{TDrawPosition::dpCenter, 1.0, -sx / 2, -sy / 2},
                         TCase{TDrawPosition::dpTopRight, 1.0, 1 - sx, 1 - sy},
                         TCase{TDrawPosition::dpTopCenter, 1.0, -sx / 2, 1 - sy},
                         TCase{TDrawPosition::dpCenterLeft, 1.0, sx - 1, -sy / 2},
                         TCase{TDrawPosition::dpBottomRight, 2.0, 1 - 2 * sx, 2 * sy - 1}}) {
    SCOPED_TRACE(static_cast<int>(c.Position));
    Axes.SetPosition(c.Position);
    Axes.SetScale(c.Scale);
    GL.Translations.clear();
    GL.Scales.clear();
    Render();
    ASSERT_FALSE(GL.Translations.empty());
    EXPECT_DOUBLE_EQ(GL.Translations[0][0], c.X);
    EXPECT_DOUBLE_EQ(GL.Translations[0][1], c.Y);
    EXPECT_DOUBLE_EQ(GL.Scales[0][0], c.Scale * sx);
  }
}

TEST_F(AxesTest, InvisibleOrCollapsedDrawsNothing) {
  Axes.SetVisible(false);
  Render();
  EXPECT_TRUE(GL.Log().empty());
  EXPECT_TRUE(GL.Translations.empty());
  Axes.SetVisible(true);
  for (const auto& [w, h] : {std::pair{0, 0}, std::pair{600, 0}, std::pair{0, 400}}) {
    rci.ViewPortWidth = w;
    rci.ViewPortHeight = h;
    Render();
  }
  EXPECT_TRUE(GL.Log().empty());
  EXPECT_TRUE(GL.Translations.empty());
  EXPECT_EQ(GL.StackDepth(GL_MODELVIEW), 1u);
}

TEST_F(AxesTest, LettersFaceTheCameraTurnedHalfARound) {
  // The parent has no view: the identity orientation, screen normal +Z, baseline angle 0.
  Axes.RotateTextToCamera();
  for (const TMText_* letter : EntitiesOf<TMText_>(Construction())) {
    ExpectNear(letter->Extrusion(), core::UnitZ3D);
    EXPECT_DOUBLE_EQ(letter->Angle(), 180.0);
  }
}

// In a scene with its turned view: a letter's angle is the scene texts' angle + 180.
TEST_F(AxesInSceneTest, LettersTurnWithTheSceneTexts) {
  Grafik->AddGroup("Bemassung", true);
  Grafik->AddConstruction("2001", 2001);
  TMText_* text = Grafik->AddText(7, {10, 20, 0}, "40", 35, 0, 8);
  RightDrag(300, 200, 15, 0);
  Grafik->TurnAllTextsToCamera();
  TCoordinateAxes& axes = *Grafik->CoordinateAxes();
  axes.RotateTextToCamera();
  TUniversalCADObject* c = axes.CadDocument().Floors->SearchObjectByName(TCoordinateAxes::kName, false, false);
  ASSERT_NE(c, nullptr);
  for (const TMText_* letter : EntitiesOf<TMText_>(*c->ChildList()->Get(0))) {
    ExpectNear(letter->Extrusion(), text->Extrusion(), 1e-12);
    EXPECT_NEAR(letter->Angle(), text->Angle() + 180.0, 1e-9);
  }
}

}  // namespace
}  // namespace anchor::graphics
