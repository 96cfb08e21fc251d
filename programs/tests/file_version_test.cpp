// Every deliverable of the installation states the suite's one version, the project version of
// the build: the about box and the report header read it from the program file.

#include <gtest/gtest.h>

#include <string>

#include "app/utils.h"

namespace programs::test {
namespace {

TEST(FileVersion, EveryDeliverableCarriesTheProjectVersion) {
  const std::string bin = std::string(SUITE_BINARY_DIR) + "/bin/";
  for (const char* file : {"AnchorStudio", "lib/Print.so", "lib/Locale.en_US.so", "lib/AnchorEngine.TR029.so",
                           "lib/AnchorEngine.ACI318.so", "lib/AnchorEngine.ResultingForces.so"})
    EXPECT_EQ(app::TUtils::GetFileVersionAsString(bin + file), SUITE_PROJECT_VERSION) << file;
}

}  // namespace
}  // namespace programs::test
