// One QApplication serves every test of the folder, on the platform the test run names:
// offscreen for the formula tests, the X platform (Mesa under the test's X server) for the
// scene's GL tests, which skip themselves elsewhere. OpenGL is prepared before it exists.
#include "cad/document/gl_offscreen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <memory>

namespace {

// Mesa keeps one-time allocations in its driver's globals; Qt unloads the driver with its
// last context, before the leak checker runs: keep the driver loaded until the process ends.
void PinGLDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

class TGraphicsQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "anchor_graphics_tests";
    static char* argv[] = {name, nullptr};
    cad::document::PrepareOpenGL();
    FApp = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    PinGLDrivers();
    FApp.reset();
  }

 private:
  std::unique_ptr<QApplication> FApp;
};

[[maybe_unused]] auto* const gGraphicsQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGraphicsQtEnvironment);

}  // namespace

// The X platform opens a desktop bus connection whose buffers the bus library keeps until
// the process ends; the leak checker cannot tell them from ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }
