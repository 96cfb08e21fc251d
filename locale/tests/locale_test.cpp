#include <dlfcn.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "locale/text_table.h"
#include "platform/wide_string.h"

namespace {

using TGetText = const char16_t* (*)(std::int32_t);

std::string ReadSourceTable() {
  std::ifstream in(SUITE_SOURCE_DIR "/locale/texts/en_US.tsv", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class EnglishLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    FHandle = ::dlopen(SUITE_BINARY_DIR "/bin/lib/Locale.en_US.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(FHandle, nullptr) << ::dlerror();
    FGetRes = reinterpret_cast<TGetText>(::dlsym(FHandle, "GetRes"));
    FGetAlias = reinterpret_cast<TGetText>(::dlsym(FHandle, "GetAlias"));
    ASSERT_NE(FGetRes, nullptr);
    ASSERT_NE(FGetAlias, nullptr);
  }
  void TearDown() override {
    if (FHandle != nullptr) ::dlclose(FHandle);
  }
  std::string Res(std::int32_t id) const { return platform::WideToUtf8(FGetRes(id)); }

  void* FHandle = nullptr;
  TGetText FGetRes = nullptr;
  TGetText FGetAlias = nullptr;
};

TEST(TextTable, SourceTableIsWellFormedAndCompiledIn) {
  const std::string source = ReadSourceTable();
  ASSERT_FALSE(source.empty());
  std::vector<locale::TTextTableError> errors;
  const auto entries = locale::ParseTextTable(source, &errors);
  for (const auto& e : errors) ADD_FAILURE() << "en_US.tsv line " << e.Line << ": " << e.Message;
  EXPECT_GT(entries.size(), 350u);
  // The library holds the table as it is in the sources now.
  EXPECT_EQ(locale::EnglishTextTableSource(), source);
}

TEST(TextTable, MalformedLinesAreSkippedAndReported) {
  const std::string source =
      "# comment\n"
      "\n"
      "20000266\tWarning\r\n"
      "20000215\tEccentricity\\s\n"
      "20000200\tline\\r\\nbreak \\\\ tab\\t\n"
      "2000026\tseven digits\n"
      "19999999\tbelow the first ID\n"
      "2000026x\tnot a number\n"
      "20000267 Error without tab\n"
      "20000268\tbad \\q escape\n"
      "20000269\ttrailing backslash\\\n"
      "20000270\t\xC3\x28\n"
      "20000266\tsecond Warning\n"
      "20000271\t\n";
  std::vector<locale::TTextTableError> errors;
  const auto entries = locale::ParseTextTable(source, &errors);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].ID, 20000266);
  EXPECT_EQ(entries[0].Text, "Warning");
  EXPECT_EQ(entries[1].Text, "Eccentricity ");
  EXPECT_EQ(entries[2].Text, "line\r\nbreak \\ tab\t");
  EXPECT_EQ(entries[3].ID, 20000271);
  EXPECT_EQ(entries[3].Text, "");
  std::vector<int> lines;
  for (const auto& e : errors) lines.push_back(e.Line);
  EXPECT_EQ(lines, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(EnglishLibrary, TextsByIdAndQuestionMarkForUnknownIds) {
  EXPECT_EQ(Res(20000266), "Warning");
  EXPECT_EQ(Res(20000269), "Confirmation");
  EXPECT_EQ(Res(20000466), "Close");
  EXPECT_EQ(Res(20000215), "Eccentricity ");
  EXPECT_EQ(Res(20000658), "Seismic load component \xE2\x89\xA4 20 %");  // U+2264
  EXPECT_EQ(Res(20000200), "These entries only affect the calculation\r\nof adhesive anchors.");
  EXPECT_EQ(Res(20012284), "The distance from the outer center of a slotted hole to the edge of the anchor plate must be at least %s.");
  for (std::int32_t unknown : {0, -1, 19999999, 20000000, 20000001, 99999999})
    EXPECT_EQ(std::u16string_view(FGetRes(unknown)), u"?") << unknown;
  EXPECT_EQ(std::u16string_view(FGetAlias(20000001)), u"?");
}

TEST_F(EnglishLibrary, EveryTextOfTheTableWithItsAlias) {
  for (const auto& e : locale::ParseTextTable(ReadSourceTable())) {
    EXPECT_EQ(Res(e.ID), e.Text) << e.ID;
    EXPECT_EQ(platform::WideToUtf8(FGetAlias(e.ID)), e.Text) << e.ID;
  }
  // The pointers stay valid and unchanged between calls.
  EXPECT_EQ(FGetRes(20000266), FGetRes(20000266));
}

TEST_F(EnglishLibrary, ExportsOnlyTheTwoLookups) {
  // Code of the static libraries linked in stays hidden.
  EXPECT_EQ(::dlsym(FHandle, "_ZN8platform11Utf8ToUtf16B5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr);
  EXPECT_EQ(::dlsym(FHandle, "_ZN6locale22EnglishTextTableSourceEv"), nullptr);
}

}  // namespace
