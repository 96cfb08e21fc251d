// The pieces of the print library on their own: the rich-text reader, the paginator and the
// PDF date.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "print/pdf_bytes.h"
#include "print/report_layout.h"
#include "print/rtf_reader.h"
#include "print/svg_formula.h"

namespace print {
namespace {

std::string Describe(const std::vector<TRtfParagraph>& aParagraphs) {
  std::string text;
  for (const TRtfParagraph& paragraph : aParagraphs) {
    // The bar depends on the text so far, not on the paragraph's index: an empty first paragraph
    // leaves no trace, while an empty last one would show as a closing "|". "One|Two" therefore
    // also proves that the final \par opens no third paragraph.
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
  // One space after a control word belongs to that word, so "\b0  off" needs two spaces to yield "
  // off". In the C++ literals a \x escape takes every hex digit that follows; the space after \xFC
  // is what ends it.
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
  // The depth is meant for a reader that would recurse once per group and run out of stack. The
  // closing braces match only the inner 100000, so the outermost group also stays open at the end
  // of the input.
  const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}');
  EXPECT_EQ(Describe(ReadRtf(deep)), "x");
}

// Heights are in the unit of the page height given to Paginate, 100 in these cases, so they read
// as percentages of a page.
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
    // One list per page, holding indices into Blocks. A page break block is on no page, so its
    // index is missing: {0}, {2}.
    TPages Expected;
  };
  // A page may be filled exactly: 30 + 30 + 40 = 100 stays on one page. In the heading and formula
  // case 60 + 10 + 10 would fit, but the table's 30 makes 110, so the whole kept run of 50 moves.
  // Two kept 60s and a 10 make 130, more than any page, so that run is split and 60 + 10 share the
  // second page.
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

// Parse takes a picture whole or returns null. Among the refused are a path with relative
// (lower-case) commands, a missing viewBox and a document that breaks off.
TEST(SvgFormula, ReadsTheRenderersPicturesAndNothingElse) {
  // The renderer's kind: groups with a matrix and a font, characters, a bar, a stretched glyph.
  const QByteArray formula =
      "<svg width='10mm' height='5mm' viewBox='0 0 40 20'><title>N_{Rd}</title><defs></defs>"
      "<g fill='#000000' stroke='none' transform='matrix(1,0,0,1,2,0)' font-family='Liberation Serif' "
      "font-size='13.3333' font-weight='400' font-style='italic'>"
      "<text x='0' y='14' xml:space='preserve'>N</text><text x='9' y='17' font-size='10'>Rd</text>"
      "<rect x='0' y='18' width='20' height='1'/><path d='M1,2 L3,4 C5,6 7,8 9,10 Z'/></g></svg>";
  const std::unique_ptr<TSvgFormula> read = TSvgFormula::Parse(formula);
  ASSERT_NE(read, nullptr);
  // The characters of the text elements in document order; the title's "N_{Rd}" adds nothing.
  EXPECT_EQ(read->Text(), "NRd");
  // The box is in viewBox units, not the 10 mm by 5 mm of the width and height.
  EXPECT_EQ(read->ViewBox(), QRectF(0, 0, 40, 20));
  // What the renderer never writes is left to the general SVG renderer.
  for (const char* other : {"<svg viewBox='0 0 10 10'><circle r='2'/></svg>",
                            "<svg viewBox='0 0 10 10'><g clip-path='url(#c)'><text x='0' y='5'>x</text></g></svg>",
                            "<svg viewBox='0 0 10 10'><g transform='rotate(45)'><text>x</text></g></svg>",
                            "<svg viewBox='0 0 10 10'><path d='m1,2 l3,4'/></svg>", "<svg><text>x</text></svg>",
                            "<svg viewBox='0 0 10 10'><text>x", "no svg"})
    EXPECT_EQ(TSvgFormula::Parse(other), nullptr) << other;
}

// The fraction of the day number is the time of day: 0.75 × 24 = 18 h. Day 60 is reached as day 2
// = 1 January 1900, day 32 = 31 January, day 60 = 28 February.
TEST(PdfDate, FromTheReportDate) {
  struct TCase {
    // No date, NaN and a number far beyond the calendar give the same fixed date, 2000-01-01,
    // instead of an error.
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
