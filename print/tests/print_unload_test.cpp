// lib/Print.so loaded and unloaded again, as the program does for every report: what its static
// set-up allocates (the persistence layer's type descriptions) must go with it. The other tests
// keep the library loaded for the run, so this runs in a process of its own, whose exit the leak
// checker of the test build inspects.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "print/tests/print_test_support.h"

namespace print::test {
namespace {

constexpr const char* kChildVariable = "PRINT_UNLOAD_CHILD";

TEST(PrintLibraryUnloadTest, LoadingAndUnloadingLeavesNothingBehind) {
  if (std::getenv(kChildVariable)) {
    for (int i = 0; i < 3; ++i) {
      void* handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(handle, nullptr) << dlerror();
      EXPECT_NE(dlsym(handle, "GetReport"), nullptr);
      EXPECT_EQ(dlclose(handle), 0);
    }
    return;
  }
  const std::string output = RunCommand(std::string(kChildVariable) +
                                        "=1 /proc/" + std::to_string(getpid()) +
                                        "/exe --gtest_filter=PrintLibraryUnloadTest.*; echo \"exit $?\"");
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  EXPECT_EQ(output.find("LeakSanitizer"), std::string::npos) << output;
  EXPECT_NE(output.find("exit 0"), std::string::npos) << output;
}

}  // namespace
}  // namespace print::test
