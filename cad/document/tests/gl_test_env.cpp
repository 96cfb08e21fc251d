#include "cad/document/tests/gl_test_env.h"

#include "cad/document/gl_offscreen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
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

// Mesa's driver keeps one-time allocations in its own globals. Qt unloads the driver with
// its last context, before the leak checker runs, which then takes those for leaks: keep
// every loaded driver module loaded until the process ends.
void PinGLDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

void EnsureGuiApplication() {
  if (gApplication) return;
  static int argc = 1;
  static char name[] = "cad_document_tests";
  static char* argv[] = {name, nullptr};
  PrepareOpenGL();
  gApplication = std::make_unique<QApplication>(argc, argv);
  PinGLDrivers();
}

}  // namespace cad::document::testing

// The widget application of the X platform opens a desktop bus connection whose buffers the
// bus library keeps until the process ends; the leak checker cannot tell them from ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }
