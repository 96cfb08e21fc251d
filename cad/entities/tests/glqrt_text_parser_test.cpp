// The multi-line text parser: format codes into lines of runs. No GL, no font manager.
#include "cad/entities/glqrt_text_parser.h"

#include "cad/document/cad_colors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>
#include <vector>

namespace cad::entities {
namespace {

using document::kCADPalette;

// What a run must hold; the defaults are the first format's.
struct TRun {
  std::string Text;
  // The height that applies when a case passes a start height of 0.
  double Height = 8.0;
  TFontStyles Styles = {};
  // The palette entry of the colour; -1 for the first format's colour 0.
  int Palette = -1;
  double Offset = 0.0;
  std::string Font = "Arial";
};

struct TCase {
  const char* Name;
  std::string Input;
  // A value of 0 selects the default height of 8; a positive value becomes the height of the first
  // format, as the height cases with 2.5 show.
  double StartHeight;
  // The outer vector holds the lines, the inner ones the runs of each line. An empty inner vector
  // is a line without runs, which is what empty input gives.
  std::vector<std::vector<TRun>> Lines;
};

// GoogleTest prints the parameter of a failing case through this operator, so the report shows the
// case's name instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const TCase& c) { return os << c.Name; }

// These constants must stay above the table: objects in one file are initialised from top to
// bottom, and the table copies them.
const TFontStyles kBold{TFontStyle::fsBold};
const TFontStyles kUnderline{TFontStyle::fsUnderline};
const TFontStyles kStrikeOut{TFontStyle::fsStrikeOut};

// Each code is a backslash with a letter, and codes with an argument run to the semicolon. A run
// takes the format in force when its text is read, so a code affects the text after it and leaves
// earlier runs alone. Fields not named in an expected run keep the defaults of TRun.
const TCase kCases[] = {
    {"Empty", "", 0.0, {{}}},
    {"WordsEndAtTheirSpace", "ab cd", 0.0, {{{"ab "}, {"cd"}}}},
    {"EverySpaceOfARowIsARun", "a  b", 0.0, {{{"a "}, {" "}, {"b"}}}},
    {"ParagraphStartsALine", "a\\Pb", 0.0, {{{"a"}}, {{"b"}}}},
    {"XStartsALineAsWell", "a\\Xb", 0.0, {{{"a"}}, {{"b"}}}},
    {"FontCodeWithPlainFlags", "\\fArial|b0|i0|c0|p34;Word", 0.0, {{{"Word"}}}},
    {"FontCodeBoldFace", "\\FTimes New Roman|b1;Word", 0.0, {{{.Text = "Word", .Styles = kBold, .Font = "Times New Roman"}}}},
    {"FontCodeWithoutNameKeepsTheFace", "\\f|i1;W", 0.0, {{{.Text = "W", .Styles = {TFontStyle::fsItalic}}}}},
    // Start height 2.5: 2x doubles it; 3 sets 3; abc fails and sets 8; abcx fails and multiplies by 1.
    {"HeightRelative", "\\H2x;A", 2.5, {{{.Text = "A", .Height = 5.0}}}},
    {"HeightAbsolute", "\\H3;A", 2.5, {{{.Text = "A", .Height = 3.0}}}},
    {"HeightNotANumber", "\\Habc;A", 2.5, {{{.Text = "A", .Height = 8.0}}}},
    {"HeightRelativeNotANumber", "\\Habcx;A", 2.5, {{{.Text = "A", .Height = 2.5}}}},
    {"HeightNegativeKeepsTheHeight", "\\H-2;A", 2.5, {{{.Text = "A", .Height = 2.5}}}},
    {"HeightZeroKeepsTheHeight", "\\H0;A", 2.5, {{{.Text = "A", .Height = 2.5}}}},
    {"HeightNegativeFactorKeepsTheHeight", "\\H-2x;A", 2.5, {{{.Text = "A", .Height = 2.5}}}},
    {"HeightWithDecimalComma", "\\H2,5;A", 0.0, {{{.Text = "A", .Height = 2.5}}}},
    {"HeightWithDecimalPoint", "\\H0.5x;A", 3.0, {{{.Text = "A", .Height = 1.5}}}},
    {"HeightAtTheEndMakesNoRun", "A\\H2.5;", 0.0, {{{"A"}}}},
    {"HeightAppliesFromTheNextRun", "ab\\H3;cd", 0.0, {{{"ab"}, {.Text = "cd", .Height = 3.0}}}},
    {"ColourIndex", "\\C1;A", 0.0, {{{.Text = "A", .Palette = 1}}}},
    {"ColourAbovePalette", "\\C999;A", 0.0, {{{.Text = "A", .Palette = 255}}}},
    {"ColourNotANumber", "\\Cx;A", 0.0, {{{.Text = "A", .Palette = 255}}}},
    {"ColourNegative", "\\C-3;A", 0.0, {{{.Text = "A", .Palette = 255}}}},
    {"UnderlineInASection", "{\\LA}B", 0.0, {{{.Text = "A", .Styles = kUnderline}, {"B"}}}},
    {"UnderlineOff", "\\LA\\lB", 0.0, {{{.Text = "A", .Styles = kUnderline}, {"B"}}}},
    {"OverlineSetsStrikeOut", "\\OA\\oB", 0.0, {{{.Text = "A", .Styles = kStrikeOut}, {"B"}}}},
    {"TextBeforeASectionLooksTheSame", "x{\\H3;y}z", 0.0, {{{"x"}, {.Text = "y", .Height = 3.0}, {"z"}}}},
    {"DoubleBackslashIsText", "a\\\\b", 0.0, {{{"a\\"}, {"b"}}}},
    {"EscapedBracesAreText", "a\\{b\\}", 0.0, {{{"a{"}, {"b}"}}}},
    {"TrailingBackslashIsIgnored", "A\\", 0.0, {{{"A"}}}},
    {"HardSpace", "a\\~b", 0.0, {{{"a"}, {" "}, {"b"}}}},
    {"StackedUp", "\\S2^ ;", 0.0, {{{.Text = "2", .Offset = 0.6}}}},
    {"StackedDown", "\\S^ 2;", 0.0, {{{.Text = "2", .Offset = -0.6}}}},
    // The offset stays in force to the end of the section.
    {"StackedOffsetEndsWithItsSection", "{\\S1^ ;x}y", 0.0, {{{.Text = "1", .Offset = 0.6}, {.Text = "x", .Offset = 0.6}, {"y"}}}},
    {"UnknownCodeSkipsToItsSemicolon", "\\Qabc;Word", 0.0, {{{"Word"}}}},
    {"UnknownCodeWithoutSemicolonSwallowsTheRest", "A \\Qabc Word", 0.0, {{{"A "}}}},
    {"LowerCaseIsAnotherCode", "\\h3;A", 0.0, {{{"A"}}}},
    {"AlignmentCodeIsSkipped", "\\A1;A", 0.0, {{{"A"}}}},
    {"TabAndWidthConsumeOnlyTheirLetter", "\\T2;A\\W", 0.0, {{{"2;A"}}}},
    {"StrayClosingBrace", "}A", 0.0, {{{"A"}}}},
    {"UnbalancedOpeningBrace", "{\\H3;A", 0.0, {{{.Text = "A", .Height = 3.0}}}},
    {"NonAsciiText", "Länge 3\xE2\x80\xAF" "m", 0.0, {{{"Länge "}, {"3\xE2\x80\xAF" "m"}}}},
};

class ParserTable : public ::testing::TestWithParam<TCase> {};

// Compares a whole result with the expected lines. The ASSERT checks on the counts leave this
// helper before an index could go past the end of either side; the EXPECT checks let the remaining
// runs be compared after a mismatch.
void ExpectLines(const TGLTextLines& lines, const std::vector<std::vector<TRun>>& expected) {
  ASSERT_EQ(lines.Count(), static_cast<int>(expected.size()));
  for (int l = 0; l < lines.Count(); ++l) {
    const TGLTextItemList& line = *lines.GetItem(l);
    const auto& want = expected[static_cast<std::size_t>(l)];
    ASSERT_EQ(line.Count(), static_cast<int>(want.size())) << "line " << l;
    for (int r = 0; r < line.Count(); ++r) {
      const TGLTextItem& run = *line.GetItem(r);
      const TRun& w = want[static_cast<std::size_t>(r)];
      const TGLTextDescription& d = run.TextDescription();
      // Adds the line and run number to each failure reported below, since the checks themselves
      // do not show which run they looked at.
      SCOPED_TRACE("line " + std::to_string(l) + " run " + std::to_string(r));
      EXPECT_EQ(run.Text(), w.Text);
      EXPECT_DOUBLE_EQ(d.TextHeight(), w.Height);
      EXPECT_EQ(d.TextStyle(), w.Styles);
      // A negative index stands for the first format's colour, which is not taken from the palette
      // and so cannot be written as an index.
      EXPECT_EQ(d.FontColor(), w.Palette < 0 ? document::TColor() : kCADPalette[static_cast<std::size_t>(w.Palette)]);
      EXPECT_DOUBLE_EQ(d.VerticalOffset, w.Offset);
      EXPECT_EQ(d.Fontname(), w.Font);
    }
  }
}

TEST_P(ParserTable, LinesRunsAndFormats) {
  const TCase& c = GetParam();
  TGLTextACTextParser parser(nullptr);
  TGLTextLines result(nullptr);
  // The result object belongs to the caller; Parse fills it and does not replace it.
  parser.Parse(c.Input, c.StartHeight, &result);
  ExpectLines(result, c.Lines);
  // The parser keeps its own copy.
  ExpectLines(parser.TextLines(), c.Lines);
}

// The name of each case becomes part of the test's name, so names must be unique and consist of
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Codes, ParserTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TextParser, NumbersReadTheSameUnderACommaLocale) {
  // The parser does not ask the locale; a German one (when installed) changes nothing.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // The old name was copied into a string because a later setlocale call may overwrite the buffer
  // it came from. If the German locale is not installed, this call returns null and leaves the
  // locale as it was, and the checks still hold.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // The comma and the point must both give 2.5, although a C library function that follows the
  // locale would accept just one of them.
  for (const char* text : {"\\H2,5;A", "\\H2.5;A"}) {
    TGLTextACTextParser parser(nullptr);
    TGLTextLines result(nullptr);
    parser.Parse(text, 0.0, &result);
    ASSERT_EQ(result.GetItem(0)->Count(), 1) << text;
    EXPECT_DOUBLE_EQ(result.GetItem(0)->GetItem(0)->TextDescription().TextHeight(), 2.5) << text;
  }
  // The locale belongs to the whole process, so it is put back for the tests that run afterwards.
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(TextParser, FormatNumbers) {
  // An empty optional marks text that is not a number. Spaces around the number are accepted but
  // not within it, as "2 5" shows. One separator is allowed, so "1.2.3" fails, and a digit may be
  // missing on one side of it. A sign needs digits, and an exponent is refused.
  const std::pair<std::u16string, std::optional<double>> cases[] = {
      {u"2.5", 2.5}, {u"2,5", 2.5}, {u" 3 ", 3.0}, {u"-2", -2.0}, {u"+4", 4.0}, {u".5", 0.5},
      {u"7.", 7.0},  {u"", {}},     {u"-", {}},    {u"1.2.3", {}}, {u"1e3", {}}, {u"abc", {}}, {u"2 5", {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadFormatNumber(text), value);
}

TEST(TextParser, ResultReplacesTheCallersLinesAndKeepsTheirIdentity) {
  TGLTextLines result(nullptr);
  // The caller's lines start with two entries, one holding an old run, so the single line expected
  // later proves that the old content was removed and not added to.
  result.AddNew()->AddNew()->SetText("old");
  result.AddNew();
  int changes = 0;
  // Attached after the lines were filled, so the count starts with the parse.
  result.OnChange = [&](document::TGLPersistent*) { ++changes; };
  const TGLTextLines* before = &result;

  TGLTextACTextParser parser(nullptr);
  parser.Parse("new", 0.0, &result);
  EXPECT_EQ(&result, before);
  ASSERT_EQ(result.Count(), 1);
  EXPECT_EQ(result.GetItem(0)->GetItem(0)->Text(), "new");
  // Removing the old lines and adding the new ones is reported as one change.
  EXPECT_EQ(changes, 1);
  // A change of a copied run still reaches the caller's lines.
  result.GetItem(0)->GetItem(0)->SetText("newer");
  // The runs must therefore be linked to the caller's lines and not to the parser's own copy, or
  // this edit would go unheard.
  EXPECT_EQ(changes, 2);
}

TEST(TextParser, StreamIsReadAsLittleEndianCodeUnitsFromItsPosition) {
  core::TMemoryStream stream;
  // After the two leading bytes come five complete units: a, 0xE4, a backslash, P and b. The final
  // c lacks its high byte and forms no unit.
  const std::vector<std::uint8_t> bytes = {0xFF, 0xFF, 'a', 0, 0xE4, 0, '\\', 0, 'P', 0, 'b', 0, 'c'};
  stream.Write(bytes.data(), bytes.size());
  stream.SetPosition(2);  // the first unit is not part of the text; the lone last byte ends it
  TGLTextACTextParser parser(nullptr);
  TGLTextLines result(nullptr);
  parser.Parse(stream, 0.0, &result);
  // The unit 0xE4 comes out as the two UTF-8 bytes C3 A4, and the backslash with P splits the text
  // into two lines.
  ExpectLines(result, {{{"a\xC3\xA4"}}, {{"b"}}});
  // The lone last byte is consumed as well: 2 skipped bytes, 10 for the five units and 1 more make
  // 13, the size of the stream.
  EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(TextParser, SectionsRestoreTheFormatAndIgnoreAStrayClose) {
  TGLTextCurrentParseResult result;
  result.SetTextHeightAbsolute(2.0);
  // Saves the current format, height 2 without styles, which the matching EndAbschnitt brings
  // back.
  result.BeginAbschnitt();
  // Adds to the height, 2 + 1 = 3, whereas SetTextHeightRelativEx below multiplies it, 3 * 2 = 6.
  result.SetTextHeightRelativ(1.0);
  result.SetTextAttribsRelativ(TFontStyle::fsBold, true);
  result.BeginAbschnitt();
  result.SetTextHeightRelativEx(2.0);
  EXPECT_DOUBLE_EQ(result.TextDescription().TextHeight(), 6.0);
  result.EndAbschnitt();
  // Closing the inner section returns to the outer one's format, height 3 and bold, and not to the
  // format at the start.
  EXPECT_DOUBLE_EQ(result.TextDescription().TextHeight(), 3.0);
  EXPECT_EQ(result.TextDescription().TextStyle(), kBold);
  result.EndAbschnitt();
  // A close without an open section must leave the format alone and must not push the depth below
  // 0.
  result.EndAbschnitt();  // nothing to close
  EXPECT_DOUBLE_EQ(result.TextDescription().TextHeight(), 2.0);
  EXPECT_EQ(result.TextDescription().TextStyle(), TFontStyles{});
  EXPECT_EQ(result.Depth(), 0);
  result.SetTextAttribsAbsolute({TFontStyle::fsItalic, TFontStyle::fsUnderline});
  EXPECT_EQ(result.TextDescription().TextStyle(), (TFontStyles{TFontStyle::fsItalic, TFontStyle::fsUnderline}));
}

}  // namespace
}  // namespace cad::entities
