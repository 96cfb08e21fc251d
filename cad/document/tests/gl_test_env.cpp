#include "cad/document/tests/gl_test_env.h"

#include "cad/document/gl_offscreen.h"
#include "testing/gl_drivers.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace cad::document::testing {
namespace {

// A widget application: the view and the host form are widgets.
std::unique_ptr<QApplication> gApplication;

class TGuiEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { gApplication.reset(); }
};

[[maybe_unused]] auto* const gGuiEnvironment = ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

}  // namespace

void EnsureGuiApplication() {
  if (gApplication) return;
  static int argc = 1;
  static char name[] = "cad_document_tests";
  static char* argv[] = {name, nullptr};
  PrepareOpenGL();
  gApplication = std::make_unique<QApplication>(argc, argv);
  suite::testing::PinGLDrivers();
}

}  // namespace cad::document::testing

// The widget application of the X platform opens a desktop bus connection whose buffers the
// bus library keeps until the process ends; the leak checker cannot tell them from ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }
