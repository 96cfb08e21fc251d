// The font metrics and the control need a QGuiApplication; one QApplication serves every test
// of the folder, on the platform the test run names (offscreen).
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class TGraphicsQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "anchor_graphics_tests";
    static char* argv[] = {name, nullptr};
    FApp = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { FApp.reset(); }

 private:
  std::unique_ptr<QApplication> FApp;
};

[[maybe_unused]] auto* const gGraphicsQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGraphicsQtEnvironment);

}  // namespace
