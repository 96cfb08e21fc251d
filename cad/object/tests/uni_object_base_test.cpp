/*
 * Tests the free helper routines that the object classes build on: index and value checks, number
 * ranges, dates, stream records, name patterns and text comparison. Checks that fail report
 * through a message, which the tests read back from the fixture's Messages and LastText. The
 * UniList_ globals decide whether and how such a message appears, so a test sets them before the
 * call it examines. The stream tests compare the written bytes as hex text and then rewind the
 * same stream to read the values back.
 */
#include "cad/object/uni_object_base.h"

#include <cmath>

#include "cad/object/tests/object_test_support.h"
#include "persistence/date_time.h"

namespace cad::object {
namespace {

using testing::Hex;
using testing::ObjectModelTest;
using testing::ToHex;

using UnitRoutinesTest = ObjectModelTest;

TEST_F(UnitRoutinesTest, IndexCheckReportsWithTwoSpacesAroundTheDashOrRaises) {
  // The second argument is the highest valid index, not the count: -1 describes an empty list, so
  // even 0 fails, while 3 of 3 passes below.
  EXPECT_FALSE(CheckUniListIndex(0, -1));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text,
            "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 0, Maximal möglicher Wert: -1");
  EXPECT_EQ(Messages[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(Messages[0].Buttons, mbOK);
  EXPECT_TRUE(CheckUniListIndex(3, 3));
  EXPECT_EQ(Messages.size(), 1u);

  // With the messages switched off the same failure is raised as an exception, so callers must be
  // ready for either a false result or a throw.
  UniList_ShowIndexErrorMessages = false;
  EXPECT_THROW(CheckUniListIndex(4, 3), EUniListIndexError);
}

TEST_F(UnitRoutinesTest, MessagesWithoutHookAnswerOkOrNo) {
  UniList_MessageHook = nullptr;
  EXPECT_EQ(ShowUniMessage("box", TMsgDlgType::mtError, mbOK), mrOk);
  // With nobody to ask, a yes/no question is answered with the declining choice.
  EXPECT_EQ(ShowUniMessage("question", TMsgDlgType::mtConfirmation, mbYes | mbNo), mrNo);
  // A failing hook is swallowed.
  UniList_MessageHook = [](const std::string&, TMsgDlgType, TMsgDlgButtons, int) -> int { throw 1; };
  EXPECT_EQ(ShowUniMessage("x", TMsgDlgType::mtError, mbOK), 0);
  UniList_MessageHook = [](const std::string&, TMsgDlgType, TMsgDlgButtons, int) { return int(mrYes); };
  EXPECT_EQ(ShowUniMessage("x", TMsgDlgType::mtConfirmation, mbYes | mbNo), mrYes);
}

TEST_F(UnitRoutinesTest, DoublesAndRanges) {
  // 1e-16 is less than half the spacing of doubles above 1.0, so the sum rounds back to 1.0 and
  // both arguments are the same number.
  EXPECT_EQ(CompareDouble(1.0, 1.0 + 1e-16), 0);
  EXPECT_EQ(CompareDouble(1.0, 1.1), -1);
  EXPECT_EQ(CompareDouble(1.1, 1.0), 1);
  // NaN has an answer of its own beside -1, 0 and 1; a caller that only tests for a negative
  // result would take it for smaller.
  EXPECT_EQ(CompareDouble(NAN, 1.0), -2);
  // The accepted range is not symmetric: this magnitude is refused as a negative number and
  // accepted as a positive one.
  EXPECT_FALSE(IsSingleValue(-3.35e38));
  EXPECT_TRUE(IsSingleValue(3.35e38));
  EXPECT_TRUE(IsByteValue(255));
  EXPECT_FALSE(IsByteValue(256));
  EXPECT_FALSE(IsSmallIntValue(-32769));
  // The currency bounds as doubles are ...477.625: x 10000 leaves the 64-bit range.
  EXPECT_FALSE(IsMoneyValue(922337203685477.5807));
  EXPECT_FALSE(IsMoneyValue(-922337203685477.5807));
  // Times 10000 this is 9223372036854775000, just below the 64-bit maximum of 9223372036854775807.
  EXPECT_TRUE(IsMoneyValue(922337203685477.5));
  EXPECT_TRUE(IsMoneyValue(-922337203685477.5));
  EXPECT_FALSE(IsMoneyValue(INFINITY));

  double stored = 5.0;
  // The comparison is strict: an equal value is not stored, and the result tells whether the
  // variable was replaced.
  EXPECT_FALSE(SetIfSmaller(stored, 5.0));
  EXPECT_TRUE(SetIfSmaller(stored, 4.0));
  EXPECT_EQ(stored, 4.0);
  EXPECT_FALSE(SetIfLarger(stored, 4.0));
  EXPECT_TRUE(SetIfLarger(stored, 6.0));
  EXPECT_EQ(BoolToJaNein(true), "Ja");
  EXPECT_EQ(BoolToJaNein(false), "Nein");
  EXPECT_EQ(CharNMaxLength(0x80 | 3), 20);
  EXPECT_EQ(CharNMaxLength(8), 0);
}

TEST_F(UnitRoutinesTest, MillisecondsAreDropped) {
  const double value = persistence::EncodeDate(2020, 5, 1) + persistence::EncodeTime(10, 20, 30, 456);
  double time = value, dateTime = value;
  // Drops the date as well: only the fraction of the day, 10:20:30, is left, whereas the DateTime
  // variant below keeps the day.
  TimeWithoutMilliseconds(time);
  DateTimeWithoutMilliseconds(dateTime);
  EXPECT_DOUBLE_EQ(time, persistence::EncodeTime(10, 20, 30, 0));
  EXPECT_DOUBLE_EQ(dateTime, persistence::EncodeDate(2020, 5, 1) + persistence::EncodeTime(10, 20, 30, 0));
  EXPECT_EQ(UniDateTimeToStr(dateTime), "01.05.2020 10:20:30");
}

TEST_F(UnitRoutinesTest, MinMaxMessagesUseThreeDecimalsAndTheSetSeparator) {
  UniList_FormatSettings = core::TFormatSettings{u',', u'.'};
  // The first argument selects how the values are printed: 0 gives numbers with three decimals, 1
  // further down gives dates.
  EXPECT_FALSE(CheckMinValue(0, 0.0, 1.0));
  EXPECT_EQ(LastText(),
            "Der neue Wert (0,000) ist kleiner als der minimal erforderliche Wert von 1,000. "
            "Der Wert wird nicht übernommen.");
  EXPECT_EQ(Messages.back().Type, TMsgDlgType::mtWarning);
  EXPECT_FALSE(CheckMaxValue(1, persistence::EncodeDate(2002, 1, 1), persistence::EncodeDate(2001, 12, 31)));
  EXPECT_EQ(LastText(),
            "Der neue Wert (01.01.2002) ist größer als der maximal zulässige Wert von 31.12.2001. "
            "Der Wert wird nicht übernommen.");
  // The bound itself is allowed.
  EXPECT_TRUE(CheckMinValue(0, 1.0, 1.0));
  // Unlike the index check, this switch only silences the message; the check still answers false
  // and does not throw.
  UniList_ShowValueMessages = false;
  const auto before = Messages.size();
  EXPECT_FALSE(CheckMaxValue(0, 2.0, 1.0));
  EXPECT_EQ(Messages.size(), before);
}

// Text is UTF-8, and Bytes is the expected record as hex: a 32-bit little-endian character count,
// then one code-page byte per character in version 16 or UTF-16 little-endian in version 17.
struct TStringCase {
  const char* Text;
  int Version;
  const char* Bytes;
};

TEST_F(UnitRoutinesTest, StringRecords) {
  const TStringCase cases[] = {
      {"", 17, "00 00 00 00"},
      {"", 16, "00 00 00 00"},
      {"\xC3\x84", 17, "01 00 00 00 C4 00"},  // U+00C4
      {"\xC3\x84", 16, "01 00 00 00 C4"},
      {"\xE2\x82\xAC", 16, "01 00 00 00 80"},         // the euro sign is 0x80 in the code page
      {"\xE2\x82\xAC", 17, "01 00 00 00 AC 20"},
  };
  for (const auto& c : cases) {
    core::TMemoryStream s;
    WriteUniString(s, c.Text, c.Version);
    // Both sides pass through ToHex, so the spacing used in the table does not matter.
    EXPECT_EQ(ToHex(s.Bytes()), ToHex(Hex(c.Bytes))) << c.Text << " v" << c.Version;
    // Writing left the position at the end, where a read would find no record.
    s.SetPosition(0);
    EXPECT_EQ(ReadUniString(s, c.Version), c.Text);
  }
  // A character outside the code page becomes '?'.
  core::TMemoryStream s;
  // The replacement loses the character, so this text cannot be read back and stays out of the
  // round-trip table.
  WriteUniString(s, "\xD0\x96", 16);  // U+0416
  EXPECT_EQ(ToHex(s.Bytes()), "01 00 00 00 3F");
  // A negative count reads as the empty text.
  core::TMemoryStream negative(Hex("FF FF FF FF"));
  EXPECT_EQ(ReadUniString(negative, 17), "");
}

TEST_F(UnitRoutinesTest, CountsBeyondTheBytesLeftAreReadErrors) {
  // 3 UTF-16 characters announced, 5 bytes there; a huge count; 2 bytes for 3 code-page ones.
  for (auto [bytes, version] : {std::pair{"03 00 00 00 41 00 42 00 43", 17}, {"FF FF FF 7F 41 00", 17},
                                {"03 00 00 00 41 42", 16}}) {
    // The count 7FFFFFFF needs 4294967294 bytes as UTF-16, more than a signed 32-bit size can
    // hold, so the comparison with the bytes left has to survive that product.
    core::TMemoryStream s(Hex(bytes));
    EXPECT_THROW(ReadUniString(s, version), core::EReadError) << bytes;
  }
  // The last record holds the count -2: for memory blocks only -1 is shown as a valid negative
  // count, while a text accepts a negative one as empty.
  for (const char* bytes : {"05 00 00 00 01 02", "FF FF FF 7F", "FE FF FF FF"}) {
    core::TMemoryStream s(Hex(bytes));
    std::unique_ptr<core::TMemoryStream> block;
    EXPECT_THROW(ReadMemoryBlock(s, block), core::EReadError) << bytes;
    EXPECT_EQ(block, nullptr);
  }
  // Two entries of 13 bytes are announced for version 8, but only 9 bytes follow the count.
  core::TMemoryStream section(Hex("02 00 00 00 01 02 00 00 00 03 00 00 00"));
  EXPECT_THROW(SkipObsoleteSection(section, 8), core::EReadError);
}

TEST_F(UnitRoutinesTest, MemoryBlocksAndPictures) {
  core::TMemoryStream s;
  WriteMemoryBlock(s, nullptr);
  core::TMemoryStream empty;
  WriteMemoryBlock(s, &empty);
  core::TMemoryStream two(Hex("AA BB"));
  WriteMemoryBlock(s, &two);
  // A null block is stored as the count -1 and an empty one as 0, so reading can tell them apart.
  EXPECT_EQ(ToHex(s.Bytes()), "FF FF FF FF 00 00 00 00 02 00 00 00 AA BB");

  s.SetPosition(0);
  std::unique_ptr<core::TMemoryStream> block;
  EXPECT_EQ(ReadMemoryBlock(s, block), -1);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(ReadMemoryBlock(s, block), 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Size(), 0);
  EXPECT_EQ(ReadMemoryBlock(s, block), 2);
  EXPECT_EQ(ToHex(block->Bytes()), "AA BB");
  EXPECT_EQ(block->Position(), 0);

  // An empty stream answers -1 and leaves the variable alone.
  core::TMemoryStream nothing;
  // A null block also answers -1, so the number alone does not say which of the two cases
  // occurred.
  EXPECT_EQ(ReadMemoryBlock(nothing, block), -1);
  EXPECT_EQ(ToHex(block->Bytes()), "AA BB");

  // Pictures: opaque bytes with their kind; another graphic class is kind 10 and reads back as none.
  core::TMemoryStream p;
  TUniPicture jpeg{3, {1, 2, 3}};
  TUniPicture other{7, {9}};
  WritePicture(p, &jpeg);
  WritePicture(p, &other);
  WritePicture(p, nullptr);
  // Each picture is a byte count, the bytes and then the kind: 3, 01 02 03, kind 03. The second
  // has its kind 7 written as 0A, and the null picture is the count -1 with no kind byte.
  EXPECT_EQ(ToHex(p.Bytes()), "03 00 00 00 01 02 03 03 01 00 00 00 09 0A FF FF FF FF");
  p.SetPosition(0);
  auto picture = std::make_unique<TUniPicture>();
  ReadPicture(p, picture);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, jpeg);
  ReadPicture(p, picture);
  // The record is read to its end although no picture comes out of it; otherwise the next read
  // would start inside it.
  EXPECT_EQ(picture, nullptr);
  ReadPicture(p, picture);
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(p.Remaining(), 0);
}

TEST_F(UnitRoutinesTest, ObsoleteSectionIsSkippedByVersion) {
  // One entry of u8, i32, i32 (9 bytes), from version 8 one more i32.
  core::TMemoryStream old(Hex("01 00 00 00 01 02 00 00 00 03 00 00 00 EE"));
  SkipObsoleteSection(old, 7);
  // EE is a marker behind the section: it is read here only if exactly the 9 bytes of the entry
  // and the count were skipped.
  EXPECT_EQ(core::ReadLE<std::uint8_t>(old), 0xEE);
  core::TMemoryStream current(Hex("01 00 00 00 01 02 00 00 00 03 00 00 00 04 00 00 00 EE"));
  SkipObsoleteSection(current, 8);
  EXPECT_EQ(core::ReadLE<std::uint8_t>(current), 0xEE);
}

struct TPatternCase {
  std::uint32_t Options;
  const char* Name;
  const char* Pattern;
  bool Matches;
};

TEST_F(UnitRoutinesTest, NameMatchesPattern) {
  constexpr std::uint32_t kCase = 1u << 1, kWhole = 1u << 2, kWild = 1u << 3;
  // For abcd against ab*cd without kWhole, ab ends at position 1, so the search for cd starts at 3
  // and misses the one at 2. The patterns * and *.* match even with options 0, where a star is
  // otherwise literal, so they are special cases.
  const TPatternCase cases[] = {
      {kWhole | kWild, "abxcd", "ab*cd", true},
      {kWhole | kWild, "abcd", "ab*cd", true},
      {kWhole | kWild, "xabcd", "ab*cd", false},
      {kWhole | kWild, "abcdx", "ab*cd", false},
      // the part after '*' starts at least one character after the previous part
      {kWild, "xabyycd", "ab*cd", true},
      {kWild, "abcd", "ab*cd", false},
      // without the wildcard option the star is an ordinary character
      {kWhole, "ab*cdef", "ab*cd", true},
      {kWhole, "abxcd", "ab*cd", false},
      {kWhole, "abc", "abc", true},
      {kWhole, "abcd", "abc", false},
      {0, "xxabcxx", "abc", true},
      {0, "xxa?cxx", "a?c", true},
      {0, "xxAbcxx", "abc", true},
      {kCase, "xxAbcxx", "abc", false},
      {0, "anything", "*", true},
      {0, "anything", "*.*", true},
      {0, "anything", "", true},
      {kWild, "anything", "**", true},
      {kWhole | kWild, "a1b2c", "a*b*c", true},
      {kWhole | kWild, "abc", "a*b*c", false},
      {0, "\xC3\x84rger", "\xC3\xA4rg", true},  // upper-case umlaut lowered
  };
  for (const auto& c : cases)
    EXPECT_EQ(NameMatchesPattern(c.Options, c.Name, c.Pattern), c.Matches)
        << c.Options << " " << c.Name << " " << c.Pattern;
}

TEST_F(UnitRoutinesTest, PieceSearch) {
  // The search starts at 2, behind the match at 1, and the result counts from the beginning of the
  // text, not from the start position.
  EXPECT_EQ(FindPiece(u"abcabc", u"bc", 2, false, false), 4);
  // With the fourth argument true, finding the piece further on is not enough, and neither is text
  // left over behind it, as abcd against a?c shows.
  EXPECT_EQ(FindPiece(u"abcabc", u"bc", 2, true, false), -1);
  EXPECT_EQ(FindPiece(u"abc", u"abcd", 0, false, false), -1);
  EXPECT_EQ(FindPiece(u"abc", u"a?c", 0, true, true), 0);
  EXPECT_EQ(FindPiece(u"abcd", u"a?c", 0, true, true), -1);
  EXPECT_TRUE(MatchPiece(u"abc", u"???"));
}

TEST_F(UnitRoutinesTest, TextComparisonDoesNotDependOnTheProcessLocale) {
  EXPECT_EQ(CompareUniText("abc", "abc"), 0);
  // A plain comparison by character code would put the capitals first and answer 1; ignoring case,
  // c against d decides.
  EXPECT_EQ(CompareUniText("abc", "ABD"), -1);  // case-blind first
  EXPECT_EQ(CompareUniText("ABC", "abc"), -1);  // then upper before lower
  EXPECT_EQ(CompareUniText("b", "a"), 1);
}

}  // namespace
}  // namespace cad::object
