// A result text the ACI 318 and resulting-forces libraries cannot read was refused as "the
// result is no JSON object", whatever the cause: a result of many anchors is refused for the
// size limit of a calculation text, and each library now says which cause it was and where.

#include "calc/engine_exports.h"
#include "engines/aci318/tests/entry_point_call.h"
#include "calc/tests/golden_file.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::golden::ReadGolden;

const std::string kLibraryDir = SUITE_BINARY_DIR "/bin/lib/";

using engines::aci318::test_support::Call;
using engines::aci318::test_support::TAnswer;

// The result with the forces of its first anchor given aCount times in its first list of anchor
// forces.
std::string WithAnchorForces(const std::string& aResult, int aCount) {
  const std::size_t start = aResult.find(R"({"FVziMx":)");
  if (start == std::string::npos) return {};
  int depth = 0;
  std::size_t end = start;
  for (; end < aResult.size(); ++end) {
    if (aResult[end] == '{') ++depth;
    if (aResult[end] == '}' && --depth == 0) break;
  }
  const std::string one = aResult.substr(start, end + 1 - start);
  std::string many = one;
  for (int i = 1; i < aCount; ++i) many += "," + one;
  return aResult.substr(0, start) + many + aResult.substr(end + 1);
}

TEST(RefusedResultTexts, EachLibrarySaysWhyAndWhere) {
  platform::TDynamicLibrary aci, forces;
  ASSERT_TRUE(aci.Load(kLibraryDir + calc::ACI318LibraryName, true)) << aci.LastError();
  ASSERT_TRUE(forces.Load(kLibraryDir + calc::ResultingForcesLibraryName, true)) << forces.LastError();
  const auto aciEntry = aci.Function<calc::TCalcJsonProc>(calc::CalcACI318_14_MechName);
  const auto forcesEntry = forces.Function<calc::TCalcJsonProc>(calc::CalcJsonName);
  ASSERT_NE(aciEntry, nullptr);
  ASSERT_NE(forcesEntry, nullptr);
  const std::string aciParameter = ReadGolden("parameter_aci318.json"), aciAnchor = ReadGolden("anchor_aci318_mechanic.json");
  const std::string forcesParameter = ReadGolden("parameter_forces.json"),
                    forcesAnchor = ReadGolden("anchor_forces_default.json");
  const std::string result = ReadGolden("result_full.json");
  ASSERT_EQ(result.front(), '{');
  // The sound texts calculate.
  ASSERT_NE(Call(aciEntry, aciParameter, aciAnchor, result).Code, calc::kCalcJsonFailed);
  ASSERT_NE(Call(forcesEntry, forcesParameter, forcesAnchor, result).Code, calc::kCalcJsonFailed);

  const struct {
    const char* What;
    std::string Text;
    const char* Reason;
  } cases[] = {
      // One anchor's forces are 39 values (the object, 19 keys, 19 values): 26 000 anchors are
      // 26 000 * 39 = 1 014 000 values, beyond the 1 000 000 of a calculation text.
      {"26 000 anchors", WithAnchorForces(result, 26000), "it holds more than 1000000 values"},
      // "1e400" ends with the 13th character of the text's one line.
      {"a number beyond a double", "{\"FPad\":1e400," + result.substr(1),
       "parse error at line 1, column 13: number overflow parsing '1e400'"},
      {"an array", "[" + result + "]", "its top-level value is no JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_FALSE(c.Text.empty());
    const std::string reason = std::string(": the result text is refused: ") + c.Reason + "\n";
    // The failure code, the result text as it came, and the reason reported.
    const TAnswer a = Call(aciEntry, aciParameter, aciAnchor, c.Text);
    EXPECT_EQ(a.Code, calc::kCalcJsonFailed);
    EXPECT_EQ(a.Result, c.Text);
    EXPECT_NE(a.Reported.find(std::string(calc::CalcACI318_14_MechName) + reason), std::string::npos) << a.Reported;
    const TAnswer f = Call(forcesEntry, forcesParameter, forcesAnchor, c.Text);
    EXPECT_EQ(f.Code, calc::kCalcJsonFailed);
    EXPECT_EQ(f.Result, c.Text);
    EXPECT_NE(f.Reported.find(std::string(calc::CalcJsonName) + reason), std::string::npos) << f.Reported;
  }
}

}  // namespace
