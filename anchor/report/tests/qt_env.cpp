// One QApplication for every test of the folder: typesetting and pictures need it.
#include "testing/qt_application.h"

namespace {
[[maybe_unused]] auto* const gQtEnvironment = suite::testing::AddQtApplicationEnvironment("anchor_report_tests");
}  // namespace
