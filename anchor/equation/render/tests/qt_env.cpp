// One QApplication for every test of the folder: text painting and the widget need it.
#include "testing/qt_application.h"

namespace {
[[maybe_unused]] auto* const gQtEnvironment = suite::testing::AddQtApplicationEnvironment("anchor_equation_render_tests");
}  // namespace
