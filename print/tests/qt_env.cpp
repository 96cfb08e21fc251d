// One QApplication for every test of the folder: the library paints text and pictures.
#include "testing/qt_application.h"

namespace {
[[maybe_unused]] auto* const gQtEnvironment = suite::testing::AddQtApplicationEnvironment("print_tests");
}  // namespace
