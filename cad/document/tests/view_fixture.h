#pragma once
// A document with its view in a panel without scroll strips (the viewer is the whole panel),
// on Mesa under the test's X server.
#include "cad/document/cad_view.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/entities/cad_line.h"

#include <QOpenGLWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace cad::document::testing {

class ShownViewTest : public ::testing::Test {
 protected:
  std::unique_ptr<QWidget> Panel;
  std::unique_ptr<TCAD_Document> Doc;

  explicit ShownViewTest(int aWidth = 400, int aHeight = 300) {
    EnsureGuiApplication();
    Panel = std::make_unique<QWidget>();
    Panel->resize(aWidth, aHeight);
    Doc = std::make_unique<TCAD_Document>();
    Doc->Initialize(Panel.get(), Panel.get());
    Doc->New(true);
  }
  ~ShownViewTest() override {
    Doc.reset();
    Panel.reset();
  }
  TCAD_View& View() { return *Doc->CurrentView(); }
  int W() { return View().ViewerWidth(); }
  int H() { return View().ViewerHeight(); }
  void Show() {
    Panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.get()));
    Render();
  }
  /// One frame, so that the projections are those of the current camera.
  void Render() { View().ClientAreaGL()->grabFramebuffer(); }
  entities::TCAD_EntityList& Entities() { return *Doc->CurrentConstruction()->Entities(); }
  entities::TLine_* AddLine(const core::TPoint3D& a, const core::TPoint3D& b, entities::TCAD_EntityList* aList = nullptr) {
    return (aList ? aList : &Entities())->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, a, b);
  }
  /// Shown, zoomed to all, rendered.
  void ShowAll() {
    Show();
    View().Zoom_Alles(Doc->CurrentSpace());
    Render();
  }
};

}  // namespace cad::document::testing
