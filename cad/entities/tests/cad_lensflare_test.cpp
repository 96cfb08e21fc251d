// The lens flare on the recorder (visibility, size, the mended frame time and vertical
// position, elements, squeeze, gradients) and on Mesa (occlusion by a face in front).
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_lensflare.h"
#include "cad/entities/tests/test_entity.h"

#include "cad/document/cad_view.h"
#include "cad/document/tests/gl_test_env.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cad::entities {
namespace {

using testing::TRecording;

/// Projects every point to one window pixel (y downwards).
class TFixedView : public document::TGLRenderView {
 public:
  core::TPoint At{150, 20};
  core::TPoint CAD_to_Screen(const TPoint3D&, const core::Matrix*) const override { return At; }
  core::Matrix GetCurrentOCS() const override { return core::IdentityMatrix; }
};

class LensFlareTest : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TRecording R;
  TFixedView View;
  document::TGLCamera Camera;
  TLensFlare_* Flare;
  double Now = 10.0;

  LensFlareTest() {
    Camera.SetPosition({0, 0, 100});
    R.rci.Camera = &Camera;
    R.rci.View = &View;
    R.rci.ViewPortWidth = 200;
    R.rci.ViewPortHeight = 100;
    Flare = static_cast<TLensFlare_*>(Doc.CurrentConstruction()->Entities()->AddLensflare(0, {0, 0, 0}));
    Flare->SetClock([this] { return Now; });
  }
  std::vector<document::TGLRecord> Frame() {
    R.GL.ClearLog();
    Flare->BuildList(R.rci, {});
    EXPECT_TRUE(R.GL.Errors().empty());
    EXPECT_EQ(R.GL.StackDepth(GL_PROJECTION), 1u);
    EXPECT_EQ(R.GL.StackDepth(GL_MODELVIEW), 1u);
    return R.Primitives();
  }
};

TEST_F(LensFlareTest, IsAPointOfKind33DrawnDirectly) {
  EXPECT_EQ(Flare->EntityKind(), 33);
  EXPECT_TRUE(Flare->ObjectStyle().Contains(document::TGLObjectStyle::osDirectDraw));
  EXPECT_TRUE(Flare->ObjectStyle().Contains(document::TGLObjectStyle::osNoVisibilityCulling));
  EXPECT_EQ(Flare->SinRes().size(), 64u);
  EXPECT_EQ(Flare->Sin20Res().size(), 1280u);
  // 0 .. 360 degrees: first and last the same direction.
  EXPECT_NEAR(Flare->SinRes().front(), Flare->SinRes().back(), 1e-6);
}

// Counts the structure changes the resolution setter announces along with its tables.
class TCountingFlare : public TLensFlare_ {
 public:
  using TLensFlare_::TLensFlare_;
  void StructureChanged() override {
    ++Changes;
    TLensFlare_::StructureChanged();
  }
  int Changes = 0;
};

TEST_F(LensFlareTest, ResolutionRebuildsTheTablesOnlyWhenItChanges) {
  TCountingFlare flare(true, {0, 0, 0}, 7, 0, 0, nullptr, 33, "");
  const float* sines = flare.SinRes().data();
  struct TCase {
    int Resolution;
    int Changes;          // announced so far
    std::size_t Entries;  // of the table; 20 times as many in the fine one
  };
  // 64 is the start value: setting it again changes nothing, 32 rebuilds, 32 again does not.
  for (const TCase& c : {TCase{64, 0, 64}, TCase{32, 1, 32}, TCase{32, 1, 32}, TCase{64, 2, 64}}) {
    SCOPED_TRACE(c.Resolution);
    flare.SetResolution(c.Resolution);
    EXPECT_EQ(flare.Changes, c.Changes);
    EXPECT_EQ(flare.SinRes().size(), c.Entries);
    EXPECT_EQ(flare.Sin20Res().size(), 20 * c.Entries);
    if (c.Changes == 0) { EXPECT_EQ(flare.SinRes().data(), sines); }
  }
}

TEST_F(LensFlareTest, InViewItTakesItsSizeAtTheConvertedScreenPoint) {
  const std::vector<document::TGLRecord> p = Frame();
  EXPECT_FLOAT_EQ(Flare->FlareInstantaneousSize(), 50.0f);
  ASSERT_FALSE(p.empty());
  // The glow fan first: its centre at (150 - 200 / 2, 100 / 2 - 20) = (50, 30), above the
  // middle as the screen row 20 is (rows count downwards).
  EXPECT_EQ(p[0].Mode, GLenum(GL_TRIANGLE_FAN));
  testing::ExpectNearPoint(p[0].Vertices[0], {50, 30, 0});
  EXPECT_NEAR(p[0].Vertices[1].x, 100.0, 1e-4);  // S cos 0 = 50 from the centre
  EXPECT_TRUE(p[0].Blend);
}

TEST_F(LensFlareTest, OutOfViewOrOnTheBorderItHasSizeZero) {
  struct TCase {
    core::TPoint At;
    TPoint3D Position;
  };
  // Right border x = 200, bottom border y = 100, left of the viewport, and behind the camera.
  for (const TCase& c : {TCase{{200, 20}, {}}, TCase{{150, 100}, {}}, TCase{{-1, 20}, {}},
                         TCase{{150, 20}, {0, 0, 150}}}) {
    SCOPED_TRACE(c.At.x);
    View.At = c.At;
    Flare->SetP1(c.Position);
    const std::vector<document::TGLRecord> p = Frame();
    EXPECT_FLOAT_EQ(Flare->FlareInstantaneousSize(), 0.0f);
    EXPECT_DOUBLE_EQ(testing::FilledArea(p), 0.0);
  }
}

TEST_F(LensFlareTest, DynamicFlareGrowsWithTheFrameTime) {
  Flare->SetDynamic(true);
  Frame();  // first frame: no time has passed yet
  EXPECT_FLOAT_EQ(Flare->FlareInstantaneousSize(), 0.0f);
  // 0.05 s later: 0.05 * 10 * 50 = 25 pixels; 0.1 s later capped at the size.
  Now += 0.05;
  Frame();
  EXPECT_NEAR(Flare->FlareInstantaneousSize(), 25.0f, 1e-3);
  Now += 0.1;
  Frame();
  EXPECT_FLOAT_EQ(Flare->FlareInstantaneousSize(), 50.0f);
  // Out of view it shrinks at the same rate.
  View.At = {300, 20};
  Now += 0.02;
  Frame();
  EXPECT_NEAR(Flare->FlareInstantaneousSize(), 40.0f, 1e-3);
}

TEST_F(LensFlareTest, WithoutElementsOnlyTheOcclusionTestRuns) {
  Flare->SetElements({});
  Flare->SetDynamic(true);
  const std::vector<document::TGLRecord> p = Frame();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Mode, GLenum(GL_QUADS));
  EXPECT_TRUE(Flare->FlareIsNotOccluded);
  // Not dynamic: the depth read decides; a far depth leaves it visible, a near one hides it.
  Flare->SetDynamic(false);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(Flare->FlareIsNotOccluded);
}

TEST_F(LensFlareTest, SqueezeFlattensAllButTheSecondaries) {
  Flare->SetSqueeze(0.5f);
  Flare->SetElements(TFlareElements{TFlareElement::feGlow, TFlareElement::feSecondaries});
  const std::vector<document::TGLRecord> p = Frame();
  ASSERT_EQ(p.size(), 1u + 8u);
  const auto extent = [](const document::TGLRecord& r, bool y) {
    double lo = 1e9, hi = -1e9;
    for (const TPoint3D& v : r.Vertices) {
      lo = std::min(lo, y ? v.y : v.x);
      hi = std::max(hi, y ? v.y : v.x);
    }
    return hi - lo;
  };
  EXPECT_NEAR(extent(p[0], true), 0.5 * extent(p[0], false), 0.5);
  // Round: the samples miss 90 and 270 degrees by at most half a step, cos(180/63 deg) > 0.998.
  for (std::size_t i = 1; i < p.size(); ++i)
    EXPECT_NEAR(extent(p[i], true), extent(p[i], false), 0.002 * extent(p[i], false)) << i;
}

TEST_F(LensFlareTest, EveryThirdSecondaryTakesTheGlowGradient) {
  Flare->SetNumSecs(3);
  Flare->SetElements(TFlareElements{TFlareElement::feSecondaries});
  const std::vector<document::TGLRecord> p = Frame();
  ASSERT_EQ(p.size(), 3u);
  // The recorder keeps the last colour of a primitive: the gradient's outer colour.
  const document::TVector4f glow = Flare->GlowGradient().ToColor().Color();
  const document::TVector4f secondaries = Flare->SecondariesGradient().ToColor().Color();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(p[0].Color[i], secondaries[i]);
    EXPECT_FLOAT_EQ(p[1].Color[i], secondaries[i]);
    EXPECT_FLOAT_EQ(p[2].Color[i], glow[i]);
  }
  // The same seed draws the same secondaries in every frame.
  const std::vector<document::TGLRecord> again = Frame();
  for (std::size_t i = 0; i < p.size(); ++i) testing::ExpectNearPoint(again[i].Vertices[0], p[i].Vertices[0]);
}

TEST_F(LensFlareTest, GradientAssignmentKeepsItsColoursOnAForeignSource) {
  TGLFlareGradient other(nullptr, {0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f});
  Flare->SetGlowGradient(other);
  EXPECT_FLOAT_EQ(Flare->GlowGradient().ToColor().Color()[2], 0.7f);
  document::TGLColor colour(nullptr);
  EXPECT_ANY_THROW(Flare->GlowGradient().Assign(colour));
  EXPECT_FLOAT_EQ(Flare->GlowGradient().FromColor().Color()[0], 0.1f);
}

TEST_F(LensFlareTest, PreRenderBuildsTheRaysTextureOnce) {
  EXPECT_FALSE(Flare->HasRaysTexture());
  Flare->PreRender(R.rci);
  EXPECT_TRUE(Flare->HasRaysTexture());
  R.GL.ClearLog();
  Flare->PreRender(R.rci);
  EXPECT_TRUE(R.Primitives().empty());
  // Drawn from now on as one textured quad instead of 20 x 64 lines.
  Flare->SetElements(TFlareElements{TFlareElement::feRays});
  const std::vector<document::TGLRecord> p = Frame();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Mode, GLenum(GL_QUADS));
}

/// A view on Mesa with a black background showing the standard document.
class LensFlarePictureTest : public ::testing::Test, public testing::TStandardDocument {
 protected:
  std::unique_ptr<document::TCAD_View> View;
  LensFlarePictureTest() {
    document::testing::EnsureGuiApplication();
    View = std::make_unique<document::TCAD_View>();
    View->resize(200, 100);
    View->SetScrollsVisible(false);
    View->SetVisibleZoomButtons(0);
    View->UpdateLimit = [this](bool t, document::TCAD_ViewDimensions*& l) { Doc.UpdateTLimit(t, l); };
    View->OnRender = [this](TRenderContextInfo& rci, bool s, bool c) { Doc.Render(rci, s, c); };
    View->SetClientAreaColor(document::clBlack);
  }
  QRgb Centre() {
    View->Zoom_Alles(Doc.CurrentSpace());
    QImage picture(200, 100, QImage::Format_RGB32);
    View->RenderToBitmap(picture, 96);
    return picture.pixel(100, 50);
  }
};

TEST_F(LensFlarePictureTest, AFaceInFrontHidesTheFlareFromTheNextFrameOn) {
  Doc.SetCurrentColIndex(5);  // blue
  Doc.CurrentConstruction()->Entities()->Add3DFace(1, 1.0, core::UnitZ3D, 0, {-50, -25, 10}, {50, -25, 10},
                                                    {50, 25, 10}, {-50, 25, 10}, 0);
  // The flare's construction comes after the face's, so the face is in the depth buffer.
  document::TUniversalCADObject* c = Doc.CurrentGroup()->ChildList()->NewItem(Doc.FindNextFreeID(), document::ObjectTypeConstruction, "flare");
  c->Initialize_Standard();
  auto* flare = static_cast<TLensFlare_*>(c->Entities()->AddLensflare(0, {0, 0, 0}));
  // The first frame still takes the flare as visible: the glow adds red to the blue face.
  EXPECT_GT(qRed(Centre()), 40);
  EXPECT_FALSE(flare->FlareIsNotOccluded);
  const QRgb hidden = Centre();
  EXPECT_LT(qRed(hidden), 20);
  EXPECT_GT(qBlue(hidden), 200);
  EXPECT_FLOAT_EQ(flare->FlareInstantaneousSize(), 0.0f);
  // Exactly the face alone: a flare that draws no element leaves the same pixel.
  flare->SetElements({});
  EXPECT_EQ(Centre(), hidden);
}

TEST_F(LensFlarePictureTest, AnUncoveredFlareShinesOnTheBackground) {
  Doc.CurrentConstruction()->Entities()->AddLensflare(0, {0, 0, 0});
  Doc.CurrentConstruction()->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {-50, -25, 0}, {50, 25, 0});
  EXPECT_GT(qRed(Centre()), 40);
  EXPECT_GT(qRed(Centre()), 40);  // and still in the next frame
}

}  // namespace
}  // namespace cad::entities
