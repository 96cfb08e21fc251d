/*
 * Checks the helpers for natural string order, file names, screen scaling, file versions, program
 * folders, concrete strengths and country flags, largely through tables of inputs with exact
 * results. Two pieces of state reach beyond a single check: the version stamped on this test
 * program, which FileVersion reads back from the program's own file, and the screen's pixels per
 * inch, which ResolutionRoundsUp changes. That test sets 96 again before it ends, so its 120 does
 * not leak into later tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/anchor_utils.h"
#include "app/branding.h"
#include "app/utils.h"
#include "platform/directories.h"
#include "platform/file_version.h"
#include "platform/screen.h"

// The FileVersion test repeats these four numbers, so change both together.
SUITE_FILE_VERSION(2, 7, 1, 305);

namespace {

using app::TAnchorUtils;
using app::TUtils;

// The result is exactly -1, 0 or 1, and 0 does not mean identical text: x10 and x010 rank as
// equal. In M8x2 against M8x10 the 8s tie, x ties, and then 2 < 10 gives -1.
TEST(Utils, CompareNatural) {
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"M10", "M8", 1},  // 10 > 8 as numbers, although "1" < "8"
      {"M8", "M10", -1},
      {"m8", "M8", 0},   // A-Z compare as a-z
      {"", "a", -1},     // an empty string: the lengths decide
      {"a", "", 1},
      {"", "", 0},
      {"abc", "ab", 1},
      {"ab", "abc", -1},
      {"abc", "abd", -1},
      {"x10", "x010", 0},  // leading zeros do not count
      {"a2b", "a10b", -1},
      // The character right behind two equal numbers is compared.
      {"x1ab", "x1bb", -1},
      {"x1bb", "x1ab", 1},
      {"1a", "1b", -1},
      {"x1", "x1a", -1},  // equal numbers, then the one that goes on is the greater
      {"M8x2", "M8x10", -1},
      {"M8 x 2", "M8 x 2", 0},
      // A run of digits too long for a 64-bit integer counts as 0.
      {"x99999999999999999999", "x0", 0},
      {"x99999999999999999999", "x1", -1},
      // Only A-Z are folded: "_" (95) lies between "Z" (90) and "a" (97).
      {"_", "A", -1},
      {"_", "Z", -1},
      {"\xC3\xA9", "f", 1},          // e-acute (U+00E9) after f
      {"\xC3\x84", "\xC3\xA4", -1},  // A-umlaut (U+00C4) is not folded to U+00E4
  };
  for (const auto& c : cases) EXPECT_EQ(TUtils::CompareNatural(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

// Only the last dot behind the last slash cuts: b.c.txt becomes b.c, while the dot in /dir.d/file
// belongs to the folder. A name whose only dot comes first is all extension and leaves an empty
// string.
TEST(Utils, FileNameWithoutExtension) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"/home/u/a/b.c.txt", "b.c"}, {"b.c.txt", "b.c"}, {"/dir.d/file", "file"}, {"noext", "noext"},
               {"", ""}, {".hidden", ""}, {"/a/b/", ""}};
  for (const auto& c : cases) EXPECT_EQ(TUtils::GetFileNameWithoutExtension(c.in), c.out) << c.in;
}

TEST(Utils, ResolutionRoundsUp) {
  // ceil(ppi * value / 96): 120 * 10 / 96 = 12.5 -> 13; 144 * 1 / 96 = 1.5 -> 2;
  // 120 * -10 / 96 = -12.5 -> -12 (the smallest integer not below it).
  EXPECT_EQ(TUtils::GetResolution(10, 120), 13);
  EXPECT_EQ(TUtils::GetResolution(10, 96), 10);
  EXPECT_EQ(TUtils::GetResolution(1, 144), 2);
  // 97 * 96 / 96 is exactly 97, so rounding up must not lift it to 98.
  EXPECT_EQ(TUtils::GetResolution(96, 97), 97);
  EXPECT_EQ(TUtils::GetResolution(0, 120), 0);
  EXPECT_EQ(TUtils::GetResolution(-10, 120), -12);
  platform::SetScreenPixelsPerInch(120);
  EXPECT_EQ(TUtils::GetResolution(10), 13);
  platform::SetScreenPixelsPerInch(96);
  EXPECT_EQ(TUtils::GetResolution(10), 10);
}

TEST(Utils, FileVersion) {
  const std::string self = platform::ProgramFile().string();
  // Starting from 9, which is none of the expected parts, shows that success fills each part and,
  // further down, that failure leaves them alone (4 x 9 = 36).
  std::uint16_t a = 9, b = 9, c = 9, d = 9;
  ASSERT_TRUE(TUtils::GetFileVersion(self, a, b, c, d));
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(d, 305);
  EXPECT_EQ(TUtils::GetFileVersionAsString(self), "2.7.1.305");

  a = b = c = d = 9;
  EXPECT_FALSE(TUtils::GetFileVersion("/nonexistent/AnchorStudio", a, b, c, d));
  EXPECT_EQ(a + b + c + d, 36);  // untouched
  EXPECT_EQ(TUtils::GetFileVersionAsString("/nonexistent/AnchorStudio"), "");
}

TEST(Utils, FoldersUnderTheProgramDirectory) {
  // The names are appended straight to dir, so the expected paths rest on ProgramDirectory ending
  // in a separator.
  const std::string dir = platform::ProgramDirectory();
  EXPECT_EQ(TUtils::GetDirectoryLanguage(), dir + "lib/");
  EXPECT_EQ(TUtils::GetDirectoryPrintDll(), dir + "lib/");
  EXPECT_EQ(TUtils::GetFileUpdateClient(), dir + "UpdateAgent");
  EXPECT_EQ(TAnchorUtils::GetDirectoryDoc(), dir + "doc/");
  EXPECT_EQ(TAnchorUtils::GetDLLDirectoryACI318(), dir + "lib/");
  EXPECT_EQ(TAnchorUtils::GetDLLDirectoryResultingForces(), dir + "lib/");
  EXPECT_EQ(TAnchorUtils::GetDLLDirectoryTR029(), dir + "lib/");
  EXPECT_EQ(TAnchorUtils::GetDLLDirectoryData(), dir + "data/");
}

TEST(AnchorUtils, CompressiveStrengthInPsi) {
  using model::TACI_ConcreteCompressiveStrength;
  EXPECT_EQ(TAnchorUtils::GetCompressiveStrengthPsiValue(TACI_ConcreteCompressiveStrength::ccs2500), 2500.0);
  // ccs4500 is ordinal 4: 2500 + 4 x 500 = 4500
  EXPECT_EQ(TAnchorUtils::GetCompressiveStrengthPsiValue(TACI_ConcreteCompressiveStrength::ccs4500), 4500.0);
  EXPECT_EQ(TAnchorUtils::GetCompressiveStrengthPsiValue(TACI_ConcreteCompressiveStrength::ccs8500), 8500.0);
  // ccs8500 is ordinal (8500 - 2500) / 500 = 12, so 13 and -1 lie just outside at either end. They
  // give NaN, which does not even equal itself, hence std::isnan.
  EXPECT_TRUE(std::isnan(TAnchorUtils::GetCompressiveStrengthPsiValue(static_cast<TACI_ConcreteCompressiveStrength>(13))));
  EXPECT_TRUE(std::isnan(TAnchorUtils::GetCompressiveStrengthPsiValue(static_cast<TACI_ConcreteCompressiveStrength>(-1))));
}

// Number and language decide together: 756 takes it, de and fr but not en, and 250 does not take
// fr. The language must match exactly, so DE and en-GB are refused.
TEST(Branding, CountryFlagForLanguage) {
  const struct {
    int country;
    const char* language;
    bool expected;
  } cases[] = {
      {756, "it", true}, {756, "de", true}, {756, "fr", true}, {756, "en", false}, {250, "fr", false},
      {124, "de", false}, {124, "en", true}, {124, "fr", true}, {826, "en", true}, {36, "en", true},
      {554, "en", true},  {40, "de", true},  {40, "DE", false}, {276, "de", false}, {826, "en-GB", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::TBranding::ShouldUseCountryIconForLanguage(c.country, c.language), c.expected)
        << c.country << " " << c.language;
}

}  // namespace
