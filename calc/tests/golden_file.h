#pragma once
// Golden texts of the calculation JSON: a sample object writes exactly its golden file, and the
// golden text read into a new object writes itself again. Objects with their own ToJson and
// FromJson are written and read through them, the others through the library back end.
// Set SUITE_UPDATE_GOLDEN=1 to rewrite the files after a deliberate change.

#include "persistence/backend/persist_json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace calc::golden {

inline const std::filesystem::path kGoldenDir =
    std::filesystem::path(SUITE_SOURCE_DIR) / "calc" / "tests" / "golden";

/// The file's text without its final line break.
inline std::string ReadGolden(const std::string& aName) {
  std::ifstream in(kGoldenDir / aName, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

template <class T>
std::string ToJson(const T& aObject) {
  if constexpr (requires { aObject.ToJson(); })
    return aObject.ToJson();
  else
    return persistence::TPersist_Json_Jdo().Object_SaveToJsonString(aObject);
}

/// Reads aText into aObject; false (or an exception) when it could not.
template <class T>
bool FromJson(const std::string& aText, T& aObject) {
  if constexpr (requires { aObject.FromJson(aText); }) {
    aObject.FromJson(aText);
    return true;
  } else {
    return persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(aText, aObject);
  }
}

/// aPrepareReread readies the new object before it reads the golden text.
template <class T, class Prepare>
void ExpectGolden(const T& aSample, const std::string& aName, Prepare aPrepareReread) {
  const std::string text = ToJson(aSample);
  if (std::getenv("SUITE_UPDATE_GOLDEN")) std::ofstream(kGoldenDir / aName, std::ios::binary) << text << "\n";
  const std::string golden = ReadGolden(aName);
  EXPECT_EQ(text, golden) << aName;
  T reread;
  aPrepareReread(reread);
  ASSERT_TRUE(FromJson(golden, reread)) << aName;
  EXPECT_EQ(ToJson(reread), golden) << aName;
}

template <class T>
void ExpectGolden(const T& aSample, const std::string& aName) {
  ExpectGolden(aSample, aName, [](T&) {});
}

}  // namespace calc::golden
