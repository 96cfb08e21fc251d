#pragma once
// One QApplication for every test of an executable (widgets and text painting need it), on
// the platform the test run names (offscreen). Register it from a test file:
//   [[maybe_unused]] auto* const gQt = suite::testing::AddQtApplicationEnvironment("name_tests");

#include <gtest/gtest.h>

namespace suite::testing {

::testing::Environment* AddQtApplicationEnvironment(const char* aApplicationName);

}  // namespace suite::testing
