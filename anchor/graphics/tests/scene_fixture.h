#pragma once
// A scene builder in a 600 x 400 panel, made in its two phases; the small queries the scene
// tests share.
#include "anchor/graphics/custom_grafik.h"
#include "cad/document/cad_view.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace anchor::graphics::testing {

/// Whether the GL tests can run: they need the X platform (Mesa under the test's X server).
inline bool HasGLPlatform() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

template <class T>
std::vector<T*> EntitiesOf(const cad::document::TUniversalCADObject& construction) {
  std::vector<T*> result;
  const cad::entities::TCAD_EntityList* list = construction.Entities();
  for (int i = 0; list && i < list->Count(); ++i)
    if (auto* e = dynamic_cast<T*>(list->GetItem(i))) result.push_back(e);
  return result;
}

/// Pixels of the axis arrows' colours 1, 3 and 5 (red, green, blue), however lit: one channel
/// well above the other two. Outside counts those beyond the bottom-left 80 x 80, where the
/// cross stands.
struct TArrowPixels {
  int Red = 0, Green = 0, Blue = 0, Outside = 0;
  int Inside() const { return Red + Green + Blue - Outside; }
};
inline TArrowPixels ArrowPixels(const QImage& image) {
  TArrowPixels n;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      const bool red = r - std::max(g, b) > 60, green = g - std::max(r, b) > 60, blue = b - std::max(r, g) > 60;
      if (!(red || green || blue)) continue;
      n.Red += red;
      n.Green += green;
      n.Blue += blue;
      if (x >= 80 || y < image.height() - 80) ++n.Outside;
    }
  return n;
}

inline bool Lit(const cad::entities::TCAD_Entity& e) {
  return !e.EntityOptions().Contains(cad::entities::TEntityOption::eoNoLightning);
}

inline void ExpectNear(const core::TPoint3D& actual, const core::TPoint3D& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

class SceneTest : public ::testing::Test {
 protected:
  std::unique_ptr<QWidget> Panel;
  std::unique_ptr<TCustomGrafik> Grafik;

  SceneTest() {
    TCustomGrafik::AntiAliasing = false;
    Panel = std::make_unique<QWidget>();
    Panel->resize(600, 400);
    Grafik = TCustomGrafik::Create<TCustomGrafik>(Panel.get(), nullptr);
    // The drag tests send their events directly: the buttons count as held.
    Doc().Zoom().AnyMouseButtonDown = [] { return true; };
  }
  ~SceneTest() override {
    Grafik.reset();
    Panel.reset();
  }
  cad::document::TCAD_Document& Doc() { return *Grafik->Doc(); }
  cad::document::TCAD_View& View() { return *Doc().CurrentView(); }
  /// A drag with the right button from (x, y) by (dx, dy), through the document's routing.
  void RightDrag(int x, int y, int dx, int dy) {
    Doc().DoCADViewMouseDown(cad::document::TMouseButton::mbRight, cad::document::ssRight, x, y);
    Doc().DoCADViewMouseMove(cad::document::ssRight, x + dx, y + dy);
    Doc().DoCADViewMouseUp(cad::document::TMouseButton::mbRight, 0, x + dx, y + dy);
  }
  cad::document::TUniversalCADObject* Find(const std::string& name) {
    return Doc().Floors->SearchObjectByName(name, false, false);
  }
};

}  // namespace anchor::graphics::testing
