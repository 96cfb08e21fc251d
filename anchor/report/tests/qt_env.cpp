// One widget application for every test of the folder, made before the first test: typesetting
// and pictures need it, and the scene picture draws through the CAD kit's shared GL contexts
// (the GL test application sets them up and keeps the GL driver's allocations from the leak
// check).
#include <gtest/gtest.h>

#include "cad/document/tests/gl_test_env.h"

namespace {
class TReportTestApplication : public ::testing::Environment {
 public:
  void SetUp() override { cad::document::testing::EnsureGuiApplication(); }
};
[[maybe_unused]] auto* const gApplication = ::testing::AddGlobalTestEnvironment(new TReportTestApplication);
}  // namespace
