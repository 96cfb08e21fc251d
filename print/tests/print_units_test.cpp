// The pieces of the print library on their own: the rich-text reader, the paginator and the
// PDF date.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "print/pdf_bytes.h"
#include "print/report_layout.h"
#include "print/rtf_reader.h"

namespace print {
namespace {

std::string Describe(const std::vector<TRtfParagraph>& aParagraphs) {
  std::string text;
  for (const TRtfParagraph& paragraph : aParagraphs) {
    if (!text.empty()) text += "|";
    for (const TRtfRun& run : paragraph)
      text += std::string(run.Bold ? "*" : "") + (run.Italic ? "/" : "") + run.Text + (run.Bold ? "*" : "") +
              (run.Italic ? "/" : "");
  }
  return text;
}

TEST(RtfReader, ReadsTheSubsetInUse) {
  struct TCase {
    const char* Rtf;
    const char* Expected;
  };
  const TCase cases[] = {
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 One\\par Two\\par}", "One|Two"},
      {"{\\rtf1 {\\b bold} plain {\\i italic}\\par}", "*bold* plain /italic/"},
      {"{\\rtf1 \\b on\\b0  off\\par}", "*on* off"},
      // \'fc is ü in Windows-1252; \u8364? is the euro sign, its fallback dropped.
      {"{\\rtf1 Pr\\'fcfung \\u8364?5\\par}", "Prüfung €5"},
      {"{\\rtf1 minus \\u-3916?\\par}", "minus \xEF\x82\xB4"},  // -3916 + 65536 = 0xF0B4: EF 82 B4 in UTF-8
      {"{\\rtf1 {\\*\\generator Writer;}{\\info{\\title t}}shown\\par}", "shown"},
      {"{\\rtf1 a \\{ b \\} c \\\\ d\\par}", "a { b } c \\ d"},
      {"{\\rtf1 UTF-8 stays: Prüfung\\par}", "UTF-8 stays: Prüfung"},
      {"{\\rtf1 \xFC alone\\par}", "ü alone"},  // a lone high byte is Windows-1252
      {"{\\rtf1 unbalanced {\\b{{{text", "unbalanced *text*"},
      {"{\\rtf1 trailing backslash \\", "trailing backslash "},
      {"Plain\r\ntext\r\n", "Plain|text"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Describe(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReader, SurvivesDeepNesting) {
  const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}');
  EXPECT_EQ(Describe(ReadRtf(deep)), "x");
}

TBlock Block(double aHeight, bool aKeep = false, bool aBreak = false) {
  TBlock block;
  block.Height = aHeight;
  block.KeepWithNext = aKeep;
  block.PageBreak = aBreak;
  return block;
}

TEST(Paginate, PlacesBlocksWhole) {
  using TPages = std::vector<std::vector<std::size_t>>;
  struct TCase {
    const char* Name;
    std::vector<TBlock> Blocks;
    TPages Expected;
  };
  const TCase cases[] = {
      {"all on one page", {Block(30), Block(30), Block(40)}, {{0, 1, 2}}},
      {"a block that does not fit moves whole", {Block(60), Block(50)}, {{0}, {1}}},
      {"a heading moves with what follows", {Block(80), Block(10, true), Block(20)}, {{0}, {1, 2}}},
      {"heading and formula keep with the table", {Block(60), Block(10, true), Block(10, true), Block(30)},
       {{0}, {1, 2, 3}}},
      {"a page break starts a page", {Block(10), Block(0, false, true), Block(10)}, {{0}, {2}}},
      {"a page break on an empty page adds none", {Block(0, false, true), Block(10)}, {{1}}},
      {"a run taller than a page goes block by block", {Block(60, true), Block(60, true), Block(10)},
       {{0}, {1, 2}}},
      {"a block taller than a page stands alone", {Block(10), Block(150), Block(10)}, {{0}, {1}, {2}}},
      {"no blocks: one empty page", {}, {{}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Paginate(c.Blocks, 100), c.Expected) << c.Name;
}

TEST(PdfDate, FromTheReportDate) {
  struct TCase {
    std::optional<double> Date;
    const char* Expected;
  };
  // Day 0 is 1899-12-30; 36526 is 2000-01-01 (25569 days to 1970-01-01 plus 10957 to 2000).
  const TCase cases[] = {{std::nullopt, "D:20000101000000Z"},
                         {36526.0, "D:20000101000000Z"},
                         {36526.75, "D:20000101180000Z"},
                         {0.0, "D:18991230000000Z"},
                         {-1.5, "D:18991228120000Z"},  // a day and a half before: the 28th at noon
                         {60.0, "D:19000228000000Z"},  // 1900 has no 29 February
                         {std::numeric_limits<double>::quiet_NaN(), "D:20000101000000Z"},
                         {1e300, "D:20000101000000Z"}};
  for (const TCase& c : cases) EXPECT_EQ(PdfDate(c.Date), c.Expected);
}

}  // namespace
}  // namespace print
