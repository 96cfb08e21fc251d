// One QApplication serves every test of the folder, on the platform the test run names:
// offscreen for the formula tests, the X platform (Mesa under the test's X server) for the
// scene's GL tests, which skip themselves elsewhere. It is the CAD kit's GL test application
// (OpenGL prepared before it exists, the driver kept loaded for the leak checker).
#include "cad/document/tests/gl_test_env.h"

#include <gtest/gtest.h>

namespace {

class TGraphicsQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { cad::document::testing::EnsureGuiApplication(); }
};

[[maybe_unused]] auto* const gGraphicsQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGraphicsQtEnvironment);

}  // namespace
