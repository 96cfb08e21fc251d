// One QApplication for every test of the folder (the widgets need it), on the platform the
// test run names (offscreen).
#include "testing/qt_application.h"

namespace {
[[maybe_unused]] auto* const gQtEnvironment = suite::testing::AddQtApplicationEnvironment("app_forms_tests");
}  // namespace
