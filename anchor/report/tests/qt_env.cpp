// One QApplication for every test of the folder: typesetting and pictures need it, and the
// reports of the design cases draw the anchor scene through Mesa on the X server of the test
// run. It is the CAD kit's GL test application (OpenGL prepared before it exists, the driver
// kept loaded for the leak checker).
#include "cad/document/tests/gl_test_env.h"

#include <gtest/gtest.h>

namespace {

class TReportQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { cad::document::testing::EnsureGuiApplication(); }
};

[[maybe_unused]] auto* const gReportQtEnvironment = ::testing::AddGlobalTestEnvironment(new TReportQtEnvironment);

}  // namespace
