// The light entity: its source follows every change, goes to the view when there is one and
// leaves it with the light; it is never picked nor measured. The pictures need an X display.
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/tests/test_entity.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TGLLightSource;
using testing::TopView;
using testing::TStandardDocument;

constexpr TColor kGrey = persistence::RGBColor(192, 192, 192);

// A view's side of the hand-over: the sources live under one scene object.
struct TSceneHost : TLightSourceHost {
  explicit TSceneHost(document::TGLBaseSceneObject& aParent) : Parent(aParent) {}
  document::TGLBaseSceneObject& Parent;
  void AddLightSource(std::unique_ptr<TGLLightSource> aSource) override { Parent.AddChild(std::move(aSource)); }
  std::unique_ptr<TGLLightSource> RemoveLightSource(TGLLightSource* aSource) override {
    std::unique_ptr<document::TGLBaseSceneObject> child = Parent.Remove(aSource);
    return std::unique_ptr<TGLLightSource>(static_cast<TGLLightSource*>(child.release()));
  }
};

class LightTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  ~LightTest() override { TLight_::SetHostLookup({}); }
  std::unique_ptr<TLight_> MakeLight(const TPoint3D& aDirection, bool aShining = true) {
    return std::make_unique<TLight_>(1, 1.0, true, aDirection, TPoint3D{0, 0, 50}, aShining, 0.0f, 0.0f, 180.0f, 0.0f,
                                     1.0f, kGrey, kGrey, document::clBlack, TLightStyle::lsOmni,
                                     TPoint3D{0, 0, -1}, 0, 0, 0, &List);
  }
  TLight_* AddLight(bool aShining = true) {
    return List.AddLight(1, 1.0, 0, {0, 0, 50}, aShining, 0.0f, 0.0f, 180.0f, 0.0f, 1.0f, kGrey, kGrey,
                         document::clBlack, TLightStyle::lsOmni, {0, 0, -1});
  }
};

TEST_F(LightTest, ValuesReachTheSourceAtOnce) {
  std::unique_ptr<TLight_> light = MakeLight({1, 0, 0});
  EXPECT_EQ(light->Extrusion(), core::UnitZ3D);
  EXPECT_EQ(light->Thickness(), 0.0);
  EXPECT_EQ(light->SortOrder(), 13);
  const TGLLightSource& s = light->LightSource();
  EXPECT_EQ(s.Position(), (TPoint3D{0, 0, 50}));
  EXPECT_EQ(s.Diffuse().AsWinColor(), kGrey);
  EXPECT_EQ(s.ConstAttenuation, 1.0f);
  int events = 0;
  light->SetOnDataChange([&](TGLPersistent*) { ++events; });
  light->SetSpotDirection({1e-11, 1e-11, -1 + 1e-11});
  EXPECT_EQ(events, 0);
  light->SetSpotDirection({0, 1, 0});
  EXPECT_EQ(events, 1);
  EXPECT_EQ(s.SpotDirection, (TPoint3D{0, 1, 0}));
  light->SetShining(false);
  EXPECT_FALSE(s.Shining);
  light->SetShining(false);
  EXPECT_EQ(events, 2);
  // P1, visibility, a copy and a move reach the source without waiting for another setter.
  light->SetP1({1, 2, 3});
  EXPECT_EQ(s.Position(), (TPoint3D{1, 2, 3}));
  light->SetVisibility(false);
  EXPECT_FALSE(s.Visible());
  std::unique_ptr<TLight_> other = MakeLight({0, 0, 1});
  other->Assign(*light);
  EXPECT_EQ(other->LightSource().Position(), (TPoint3D{1, 2, 3}));
  EXPECT_FALSE(other->LightSource().Shining);
  light->Move_({10, 10, 10});
  EXPECT_EQ(light->P1(), (TPoint3D{1, 2, 3}));
}

TEST_F(LightTest, IsNeverPickedNorMeasured) {
  TLight_* light = AddLight();
  TFangContextInfo c;
  c.map_fn = TopView();
  c.Fangrectwidth = 255;
  Doc.Globals->SetOSMode(255);
  TFangResult r;
  light->ClosestVertex({0, 0}, c, r);
  EXPECT_TRUE(r.EntityList.empty());
  EXPECT_FALSE(light->IsInsideRect3D(c, {-100, -100}, {100, 100}));
  EXPECT_FALSE(light->IsTouchRect3D(c, {-100, -100}, {100, 100}));
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  EXPECT_FALSE(light->Max_Min_Extents(emax, emin));
  EXPECT_EQ(List.NewItem(TLight_::kKind), nullptr);  // no factory entry
}

TEST_F(LightTest, SourceWaitsForAViewAndLeavesItWithTheLight) {
  document::TGLScene scene;
  TSceneHost host(scene.Objects());
  // No view yet: the light keeps its source.
  std::unique_ptr<TLight_> light = MakeLight({0, 0, 1});
  EXPECT_EQ(light->Host(), nullptr);
  light->AttachHost(&host);
  ASSERT_EQ(scene.Objects().Count(), 1);
  EXPECT_EQ(scene.Objects().Children(0), &light->LightSource());
  light->SetShining(false);  // still refreshed in the scene
  EXPECT_FALSE(static_cast<TGLLightSource*>(scene.Objects().Children(0))->Shining);
  light.reset();
  EXPECT_EQ(scene.Objects().Count(), 0);
  // With a view to find, a new light goes to it at once.
  TLight_::SetHostLookup([&](const document::TCAD_Document* d) { return d == &Doc ? &host : nullptr; });
  TLight_* added = AddLight();
  EXPECT_EQ(added->Host(), &host);
  EXPECT_EQ(scene.Objects().Count(), 1);
  // Detached, it takes its source back with its values.
  added->AttachHost(nullptr);
  EXPECT_EQ(scene.Objects().Count(), 0);
  EXPECT_TRUE(added->LightSource().Shining);
}

// Window pixel (x, y) of a picture (rows from the top).
QColor WindowPixel(const QImage& image, int x, int y) { return image.pixelColor(x, image.height() - 1 - y); }

constexpr int kSize = 200;

TEST_F(LightTest, ShiningLightsTheFaceAndFollowsItsPosition) {
  document::testing::EnsureGuiApplication();
  document::testing::TTestDrawing drawing;
  // A grey square of side 40 facing +z around the origin, lit by the material's default
  // diffuse 0.8 (the light model's ambient 0.2 x material ambient 0.2 when the light is off).
  drawing.Add(std::make_unique<document::testing::TTestShape>(
      GL_QUADS, std::vector<TPoint3D>{{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}},
      document::TVector4f{0.5f, 0.5f, 0.5f, 1.0f}));
  TSceneHost host(drawing.Scene.Objects());
  std::unique_ptr<TLight_> light = MakeLight({0, 0, 1}, false);
  light->AttachHost(&host);
  document::TGLMemoryViewer viewer(kSize, kSize);
  const auto centre = [&] { return WindowPixel(viewer.RenderToImage(drawing.Scene, drawing.Camera), 105, 105); };
  const int dark = centre().red();
  light->SetShining(true);
  const int lit = centre().red();
  EXPECT_GT(lit, dark + 50);
  // An omni light at distance 50 straight above shines at 0 degrees (cos 1); moved far to the
  // side at (1000, 0, 1) it meets the face at nearly 90 degrees.
  light->SetP1({1000, 0, 1});
  const int grazing = centre().red();
  EXPECT_LT(grazing, lit - 50);
}

TEST_F(LightTest, FilledDiscFillsItsCentreOnly) {
  document::testing::EnsureGuiApplication();
  document::testing::TTestDrawing drawing;
  TCircle_* disc = List.AddCircle(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {}, 10.0);
  disc->SetColIndex(3);
  disc->SetZTFlag(1);
  Doc.Globals->SetFillmode(1);
  drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { disc->Render(rci, {}); });
  // Unlit entities show their colour as the material's emission.
  disc->EnableLightning(false);
  document::TGLMemoryViewer viewer(kSize, kSize);
  const QImage image = viewer.RenderToImage(drawing.Scene, drawing.Camera);
  // World (x, y) lands on pixel (105 + x, 105 + y); ACI 3 is green.
  const QColor centre = WindowPixel(image, 105, 105);
  EXPECT_GT(centre.green(), 200);
  EXPECT_LT(centre.red(), 50);
  EXPECT_EQ(WindowPixel(image, 117, 105), QColor(Qt::white));
}

}  // namespace
}  // namespace cad::entities
