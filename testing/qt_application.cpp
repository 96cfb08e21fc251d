/*
 * Hands googletest a global environment that creates one QApplication before the first test runs
 * and destroys it after the last.
 */
#include "testing/qt_application.h"

#include <QApplication>
#include <memory>
#include <string>

namespace suite::testing {

namespace {

class TQtEnvironment : public ::testing::Environment {
 public:
  explicit TQtEnvironment(const char* aName) : FName(aName) {}
  void SetUp() override {
    FArgv[0] = FName.data();
    FApp = std::make_unique<QApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApp.reset(); }

 private:
  std::string FName;
  // QApplication keeps references to the count and the array, so both are members declared before
  // FApp.
  int FArgc = 1;
  char* FArgv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> FApp;
};

}  // namespace

::testing::Environment* AddQtApplicationEnvironment(const char* aApplicationName) {
  return ::testing::AddGlobalTestEnvironment(new TQtEnvironment(aApplicationName));
}

}  // namespace suite::testing
