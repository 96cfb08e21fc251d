/*
 * Gives the object model its message reporting, stream records, date and number texts, range tests
 * and name search. An index out of range is shown or raised as a switch decides, whereas a bad
 * stream count raises core::EReadError whatever the switches say. String and block readers take a
 * count, hold it against the bytes left through CheckStreamCount and only then allocate; their
 * writers produce the same layout. The switches, hook and clock are plain globals shared by all
 * threads, while the reservation share of a running read is kept per thread and managed by
 * TStreamReadRoom. Strings are held as UTF-8 and turned into UTF-16 to be counted, compared or
 * searched.
 */
#include "cad/object/uni_object_base.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <algorithm>
#include <iostream>
#include <limits>

#include "core/base/errors.h"
#include "persistence/ansi_code_page.h"
#include "persistence/date_time.h"
#include "platform/wide_string.h"

namespace cad::object {

// With the switches on, as they start, errors reported through them become messages and the caller
// must look at the return value; no exception arrives.
bool UniList_ShowErrorMessages = true;
bool UniList_ShowIndexErrorMessages = true;
bool UniList_ShowValueMessages = true;
TUniMessageHook UniList_MessageHook;
core::TFormatSettings UniList_FormatSettings;
std::function<double()> UniList_Clock;

// The catch covers both the hook and the logging, so code that reports an error never gets a
// second exception from here. The 0 it returns equals mrNone, which is neither mrYes nor mrOk.
int ShowUniMessage(const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext) {
  try {
    if (UniList_MessageHook) return UniList_MessageHook(aText, aType, aButtons, aHelpContext);
    std::clog << aText << '\n';
    return (aButtons & (mbYes | mbNo)) ? mrNo : mrOk;
  } catch (...) {
    return 0;
  }
}

void ShowUniValueMessage(const std::string& aText, TMsgDlgType aType) {
  if (UniList_ShowValueMessages) ShowUniMessage(aText, aType, mbOK);
}

// One pass from left to right: inserted arguments are not scanned again, so a "%d" inside a file
// name stays as it is. Markers left over when the arguments run out are copied unchanged, and
// surplus arguments are ignored.
std::string FormatUniMessage(std::string_view aPattern, std::initializer_list<std::string> aArgs) {
  std::string out;
  auto arg = aArgs.begin();
  for (std::size_t i = 0; i < aPattern.size(); ++i) {
    if (aPattern[i] == '%' && i + 1 < aPattern.size() && arg != aArgs.end() &&
        (aPattern[i + 1] == 'd' || aPattern[i + 1] == 's' || aPattern[i + 1] == 'S')) {
      out += *arg++;
      ++i;
    } else {
      out += aPattern[i];
    }
  }
  return out;
}

// An empty list passes aMaxIndex -1, which refuses every index, 0 included. The false result is
// reached only in message mode; otherwise the exception leaves first.
bool CheckUniListIndex(std::int32_t aIndex, std::int32_t aMaxIndex) {
  if (aIndex >= 0 && aIndex <= aMaxIndex) return true;
  const std::string text = FormatUniMessage(
      "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: %d, Maximal möglicher Wert: %d",
      {std::to_string(aIndex), std::to_string(aMaxIndex)});
  if (UniList_ShowIndexErrorMessages) ShowUniMessage(text, TMsgDlgType::mtError, mbOK);
  else throw EUniListIndexError(text);
  return false;
}

void SetBit(std::uint8_t& aValue, int aBit, bool aNewValue) {
  // Shifting by a negative count or by the full width is undefined, so such a bit number leaves
  // the value unchanged.
  if (aBit < 0 || aBit >= 8) return;
  if (aNewValue) aValue = static_cast<std::uint8_t>(aValue | (1u << aBit));
  else aValue = static_cast<std::uint8_t>(aValue & ~(1u << aBit));
}

void SetBit(std::uint32_t& aValue, int aBit, bool aNewValue) {
  if (aBit < 0 || aBit >= 32) return;
  if (aNewValue) aValue |= (1u << aBit);
  else aValue &= ~(1u << aBit);
}

bool IsFileReadOnly(const std::string& aFileName) {
  struct stat st {};
  if (aFileName.empty() || ::stat(aFileName.c_str(), &st) != 0) return false;
  // Looks at the permission bits alone, not at the rights of the current user: a file that only
  // another owner may write still answers false.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// --- stream records ---------------------------------------------------------------------

std::u16string UniChars(std::string_view aText) { return platform::Utf8ToUtf16(aText); }
std::string UniText(std::u16string_view aChars) { return platform::Utf16ToUtf8(aChars); }
// Differs from the byte length: "Maß" has 4 UTF-8 bytes but length 3, and a character outside the
// basic plane counts as 2.
std::int32_t UniLength(std::string_view aText) { return static_cast<std::int32_t>(UniChars(aText).size()); }

void CheckStreamCount(const core::TMemoryStream& aStream, std::int64_t aCount, std::int64_t aItemSize) {
  // Divides the bytes left instead of multiplying the count, so a huge count cannot overflow. With
  // 10 bytes left and items of 4, 10 / 4 = 2, so a count of 3 is refused. An item size of 0 leaves
  // only the test for a negative count.
  if (aCount < 0 || (aItemSize > 0 && aCount > aStream.Remaining() / aItemSize)) throw core::EReadError();
}

namespace {
/// The bytes the read running on this thread may still reserve room for; -1 while none runs.
thread_local std::int64_t tReadShare = -1;
}  // namespace

namespace detail {
std::function<void(std::size_t)> StorageGrowthProbe;
}  // namespace detail

// Only the outermost object on a thread finds the share below 0 and opens it; nested ones leave
// FOpened false, so their destructors do not end the outer read's share. A used-up share is 0 and
// still counts as open.
TStreamReadRoom::TStreamReadRoom(const core::TMemoryStream& aStream) : FOpened(tReadShare < 0) {
  if (FOpened) tReadShare = std::max<std::int64_t>(aStream.Remaining(), 0);
}

TStreamReadRoom::~TStreamReadRoom() {
  // Also runs when an exception ends the read, so the next read on this thread starts with a share
  // of its own.
  if (FOpened) tReadShare = -1;
}

// Example: 100 bytes left, a share of 60, 50 items of 8 bytes. The smaller limit is 60, 60 / 8
// gives room for 7, and the share drops to 60 - 56 = 4, so the next request for 8-byte items gets
// 0.
int TStreamReadRoom::Take(const core::TMemoryStream& aStream, std::int64_t aCount, std::int64_t aRecordBytes) {
  std::int64_t bytes = std::max<std::int64_t>(aStream.Remaining(), 0);
  if (tReadShare >= 0) bytes = std::min(bytes, tReadShare);
  const std::int64_t room = std::clamp<std::int64_t>(aCount, 0, bytes / std::max<std::int64_t>(aRecordBytes, 1));
  // For a positive record size the product is at most the share, which therefore stays at 0 or
  // above and cannot slip to the -1 that means no read is running.
  if (tReadShare >= 0) tReadShare -= room * aRecordBytes;
  return static_cast<int>(std::min<std::int64_t>(room, std::numeric_limits<std::int32_t>::max()));
}

void TStreamReadRoom::Failed(const std::string& aReason) {
  // Set before reporting, because ReportUniError may throw. The value is 0 and not -1, so the read
  // still counts as running and later calls of Take get no room.
  if (tReadShare >= 0) tReadShare = 0;
  ReportUniError<EUniListError>(aReason);
}

std::string ReadUniString(core::TMemoryStream& aStream, int aVersion) {
  const auto n = core::ReadLE<std::int32_t>(aStream);
  // A zero or negative count is an empty string, not a read error.
  if (n < 1) return {};
  const bool wide = aVersion >= 17;
  CheckStreamCount(aStream, n, wide ? 2 : 1);
  if (!wide) {
    std::string bytes(static_cast<std::size_t>(n), '\0');
    aStream.ReadBuffer(bytes.data(), bytes.size());
    return persistence::AnsiToUtf8(bytes);
  }
  std::u16string chars(static_cast<std::size_t>(n), u'\0');
  // Read unit by unit so that the little-endian order holds on any machine; surrogate pairs come
  // in as two units and are joined by UniText.
  for (auto& c : chars) c = core::ReadLE<char16_t>(aStream);
  return UniText(chars);
}

// The text is converted before the count is written, since the count is in stored units, not UTF-8
// bytes. "Maß" in version 17 gives the count 3 and 6 bytes, 10 bytes in all.
void WriteUniString(core::TMemoryStream& aStream, std::string_view aText, int aVersion) {
  if (aVersion >= 17) {
    const std::u16string chars = UniChars(aText);
    core::WriteLE<std::int32_t>(aStream, static_cast<std::int32_t>(chars.size()));
    for (char16_t c : chars) core::WriteLE<char16_t>(aStream, c);
  } else {
    const std::string bytes = persistence::Utf8ToAnsi(aText);
    core::WriteLE<std::int32_t>(aStream, static_cast<std::int32_t>(bytes.size()));
    aStream.Write(bytes.data(), bytes.size());
  }
}

std::int32_t ReadMemoryBlock(core::TMemoryStream& aStream, std::unique_ptr<core::TMemoryStream>& aBlock) {
  if (aStream.Size() < 1) return -1;
  const auto n = core::ReadLE<std::int32_t>(aStream);
  // Must come before the count check, which would reject -1 as a negative count.
  if (n == -1) return -1;
  CheckStreamCount(aStream, n, 1);
  // Made even for n = 0, so an empty block stays distinct from a missing one, just as
  // WriteMemoryBlock writes 0 for the first and -1 for the second.
  if (!aBlock) aBlock = std::make_unique<core::TMemoryStream>();
  if (n >= 1) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n));
    aStream.ReadBuffer(bytes.data(), bytes.size());
    // Moves to the end so that a block handed in with content is extended, not overwritten.
    aBlock->SetPosition(aBlock->Size());
    aBlock->Write(bytes.data(), bytes.size());
    aBlock->SetPosition(0);
  }
  return n;
}

void WriteMemoryBlock(core::TMemoryStream& aStream, const core::TMemoryStream* aBlock) {
  if (!aBlock) {
    core::WriteLE<std::int32_t>(aStream, -1);
    return;
  }
  core::WriteLE<std::int32_t>(aStream, static_cast<std::int32_t>(aBlock->Size()));
  if (aBlock->Size() >= 1) aStream.Write(aBlock->Bytes().data(), aBlock->Bytes().size());
}

void WritePicture(core::TMemoryStream& aStream, const TUniPicture* aPicture) {
  // An empty picture is stored like a missing one, without a kind byte; ReadPicture stops at the
  // same point and expects none.
  if (!aPicture || aPicture->Data.empty()) {
    core::WriteLE<std::int32_t>(aStream, -1);
    return;
  }
  core::TMemoryStream block(aPicture->Data);
  WriteMemoryBlock(aStream, &block);
  // Any kind outside 1 to 4 goes out as 10. The bytes are written, but ReadPicture drops them, so
  // such a picture does not come back.
  const std::uint8_t kind = aPicture->Kind >= 1 && aPicture->Kind <= 4 ? aPicture->Kind : 10;
  core::WriteLE<std::uint8_t>(aStream, kind);
}

void ReadPicture(core::TMemoryStream& aStream, std::unique_ptr<TUniPicture>& aPicture) {
  // Released first, so a read error further down leaves no picture instead of the old one.
  aPicture.reset();
  std::unique_ptr<core::TMemoryStream> block;
  const std::int32_t n = ReadMemoryBlock(aStream, block);
  if (n < 1) return;
  // Read even when the picture is then dropped, because the next record begins after this byte.
  const auto kind = core::ReadLE<std::uint8_t>(aStream);
  // Graphics of another class are stored with kind 10 and cannot be made again.
  if (kind < 1 || kind > 4) return;
  aPicture = std::make_unique<TUniPicture>();
  aPicture->Kind = kind;
  aPicture->Data = block->Bytes();
}

void SkipObsoleteSection(core::TMemoryStream& aStream, int aVersion) {
  const auto n = core::ReadLE<std::int32_t>(aStream);
  const std::int64_t entry = aVersion >= 8 ? 13 : 9;
  CheckStreamCount(aStream, n, entry);
  // The check above keeps the new position within the stream. Three entries at version 8 skip 3 *
  // 13 = 39 bytes, at version 7 only 27.
  aStream.SetPosition(aStream.Position() + n * entry);
}

// --- values -----------------------------------------------------------------------------

int CharNMaxLength(int aPropertyKind) {
  // The mask drops the high bit: 0x83 becomes 3 and gives 20.
  switch (aPropertyKind & 0x7F) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 20;
    case 4: return 35;
    case 5: return 50;
    case 6: return 75;
    case 7: return 100;
    default: return 0;
  }
}

std::string BoolToJaNein(bool aValue) { return aValue ? "Ja" : "Nein"; }

double UniNow() {
  if (UniList_Clock) return UniList_Clock();
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // The seconds are capped because tm_sec may be 60 in a leap second.
  return persistence::EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         persistence::EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms));
}

double UniToday() { return std::trunc(UniNow()); }

namespace {

// Day and time of day of a date-time number; the time of a negative number counts from its
// day as well (its fraction is the absolute one).
void SplitDateTime(double aValue, double& aDay, double& aTime) {
  // Truncates towards zero: -1.25 gives day -1 and time 0.25, which is 06:00.
  aDay = std::trunc(aValue);
  aTime = std::fabs(aValue - aDay);
}

// Whole milliseconds of a time of day, at most 23:59:59.999.
double DayMilliseconds(double aTime) { return std::min(std::round(aTime * 86400000.0), 86399999.0); }

// Rounds to milliseconds before cutting to seconds. A time stored a hair below 12:00:01 would
// otherwise fall back to 12:00:00.
double TimeWithoutMs(double aTime) { return std::floor(DayMilliseconds(aTime) / 1000.0) / 86400.0; }

std::string TwoDigits(int aValue) { return std::string(aValue < 10 ? "0" : "").append(std::to_string(aValue)); }

}  // namespace

void TimeWithoutMilliseconds(double& aValue) {
  double day, time;
  SplitDateTime(aValue, day, time);
  aValue = TimeWithoutMs(time);
}

void DateTimeWithoutMilliseconds(double& aValue) {
  double day, time;
  SplitDateTime(aValue, day, time);
  const double t = TimeWithoutMs(time);
  // Tests aValue and not day, since -0.25 has day -0.0, which is not below 0. For negative numbers
  // the time is subtracted: -1.25 stays -1.25, where adding would give -0.75.
  aValue = aValue < 0 ? day - t : day + t;
}

std::string UniDateToStr(double aValue) {
  persistence::TDateParts parts;
  // A number that cannot be decoded as a date is shown as a plain number.
  if (!persistence::DecodeDateTime(std::trunc(aValue), parts)) return UniFloatToStr(aValue);
  std::string year = std::to_string(parts.Year);
  while (year.size() < 4) year = "0" + year;
  return TwoDigits(parts.Day) + "." + TwoDigits(parts.Month) + "." + year;
}

std::string UniTimeToStr(double aValue) {
  // Has to come first: converting a NaN to an integer below would be undefined.
  if (!std::isfinite(aValue)) return UniFloatToStr(aValue);
  double day, time;
  SplitDateTime(aValue, day, time);
  // Example: 0.75 is 64800000 ms, so 64800 s, shown as 18:00:00.
  const auto s = static_cast<long long>(std::floor(DayMilliseconds(time) / 1000.0));
  return TwoDigits(static_cast<int>(s / 3600 % 24)) + ":" + TwoDigits(static_cast<int>(s / 60 % 60)) + ":" +
         TwoDigits(static_cast<int>(s % 60));
}

std::string UniDateTimeToStr(double aValue) { return UniDateToStr(aValue) + " " + UniTimeToStr(aValue); }

std::string UniFloatToStr3(double aValue) { return core::FormatFixed(aValue, 3, UniList_FormatSettings); }
std::string UniFloatToStr(double aValue) { return core::FormatGeneral(aValue, UniList_FormatSettings, 15); }

std::string UniValueToStr(int aValueKind, double aValue) {
  switch (aValueKind) {
    case 1: return UniDateToStr(aValue);
    case 2: return UniTimeToStr(aValue);
    case 3: return UniDateTimeToStr(aValue);
    default: return UniFloatToStr3(aValue);
  }
}

bool CheckMinValue(int aValueKind, double aNewValue, double aMinValue) {
  // Written as a negation so that an equal value passes, and so does a NaN. The refusal below does
  // not depend on whether the message is shown.
  if (!(aNewValue < aMinValue)) return true;
  ShowUniValueMessage(FormatUniMessage("Der neue Wert (%S) ist kleiner als der minimal erforderliche Wert von %S. "
                                       "Der Wert wird nicht übernommen.",
                                       {UniValueToStr(aValueKind, aNewValue), UniValueToStr(aValueKind, aMinValue)}),
                      TMsgDlgType::mtWarning);
  return false;
}

bool CheckMaxValue(int aValueKind, double aNewValue, double aMaxValue) {
  if (!(aNewValue > aMaxValue)) return true;
  ShowUniValueMessage(FormatUniMessage("Der neue Wert (%S) ist größer als der maximal zulässige Wert von %S. "
                                       "Der Wert wird nicht übernommen.",
                                       {UniValueToStr(aValueKind, aNewValue), UniValueToStr(aValueKind, aMaxValue)}),
                      TMsgDlgType::mtWarning);
  return false;
}

bool IsByteValue(std::int64_t aValue) { return aValue >= 0 && aValue <= 255; }
bool IsSmallIntValue(std::int64_t aValue) { return aValue >= -32768 && aValue <= 32767; }
bool IsSingleValue(double aValue) { return aValue >= -3.3e38 && aValue <= 3.4e38; }

bool IsMoneyValue(double aValue) {
  if (!std::isfinite(aValue)) return false;
  // Exact in the 64-bit mantissa of the extended type: the product is tested, not its double.
  const long double scaled = std::nearbyint(static_cast<long double>(aValue) * 10000.0L);
  return scaled >= -9223372036854775808.0L && scaled <= 9223372036854775807.0L;
}

// Call IsMoneyValue first: casting a NaN or an out-of-range product is undefined. In the default
// rounding mode 0.03125 gives 312.5 and so 312, while 0.09375 gives 937.5 and so 938.
std::int64_t MoneyFromDouble(double aValue) {
  return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(aValue) * 10000.0L));
}

int CompareDouble(double A, double B) {
  // Comparisons with NaN are false, so without this line a NaN would come out as -1, "smaller".
  if (std::isnan(A) || std::isnan(B)) return -2;
  // The tolerance is absolute and matters only for small numbers: from 8 upwards neighbouring
  // doubles lie further apart than 1e-15, so there only identical finite values are equal.
  if (std::fabs(A - B) < 1e-15) return 0;
  return A > B ? 1 : -1;
}

bool SetIfSmaller(double& aStored, double aNewValue) {
  // A NaN on either side changes nothing, so aStored has to start from a real number.
  if (!(aNewValue < aStored)) return false;
  aStored = aNewValue;
  return true;
}

bool SetIfLarger(double& aStored, double aNewValue) {
  if (!(aNewValue > aStored)) return false;
  aStored = aNewValue;
  return true;
}

namespace {

// Maps one code unit to one code unit, so lower-casing keeps lengths and offsets. The excluded
// points inside the ranges, such as the multiplication sign U+00D7, have no partner at the fixed
// distance.
char16_t LowerChar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c < 0x80) return c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
    return static_cast<char16_t>(c + 32);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
  // Must precede the pair rule, which would turn the even U+0178 into U+0179, another letter.
  if (c == 0x178) return 0xFF;
  // Latin Extended-A pairs: upper case on the even (or, from U+0139 to U+0148 and U+0179 on,
  // the odd) code point.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Example: U+0141 is odd within the first odd range and becomes U+0142; U+0160 is even outside
    // it and becomes U+0161.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    if ((c % 2 == 1) == oddUpper) return static_cast<char16_t>(c + 1);
  }
  return c;
}

}  // namespace

std::u16string UniLowerCase(std::u16string_view aText) {
  std::u16string out(aText);
  for (auto& c : out) c = LowerChar(c);
  return out;
}

int CompareUniText(std::string_view A, std::string_view B) {
  const std::u16string a = UniChars(A), b = UniChars(B);
  const std::u16string la = UniLowerCase(a), lb = UniLowerCase(b);
  const int blind = la.compare(lb);
  // The exact comparison only breaks ties, so 0 means identical text. "abc" is below "ABD" by its
  // letters, while "abc" against "ABC" ties and then gives 1. Order follows code units, so "Z"
  // sorts before "Ä".
  const int r = blind != 0 ? blind : a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Tests only the start of S, and an empty P always matches. The '?' stands for any one code unit,
// whatever the option bits say.
bool MatchPiece(std::u16string_view S, std::u16string_view P) {
  if (S.size() < P.size()) return false;
  for (std::size_t i = 0; i < P.size(); ++i)
    if (P[i] != u'?' && P[i] != S[i]) return false;
  return true;
}

int FindPiece(std::u16string_view S, std::u16string_view P, int aStartOffset, bool aAnchored, bool aExactLength) {
  // Rejecting a piece longer than S here also covers callers that compute the offset as length
  // minus piece size: a negative offset never reaches the clamp to 0 below.
  if (S.size() < P.size() || (aExactLength && S.size() != P.size())) return -1;
  if (aStartOffset < 0) aStartOffset = 0;
  const auto start = static_cast<std::size_t>(aStartOffset);
  // The caller's next offset can lie beyond the end, where substr would throw.
  if (start > S.size()) return -1;
  if (aAnchored) return MatchPiece(S.substr(start), P) ? aStartOffset : -1;
  for (std::size_t i = start; i + P.size() <= S.size(); ++i)
    if (MatchPiece(S.substr(i), P)) return static_cast<int>(i);
  return -1;
}

bool NameMatchesPattern(std::uint32_t aOptions, std::string_view N, std::string_view P) {
  if (P == "*" || P == "*.*") return true;
  const bool caseSensitive = aOptions & (1u << 1), wholeName = aOptions & (1u << 2), wildcard = aOptions & (1u << 3);
  const std::u16string pattern = UniChars(P);
  std::u16string a = pattern, b, c;
  const std::size_t star = pattern.find(u'*');
  const bool hasStar = star != std::u16string::npos;
  // Two stars at most split the pattern: "ab*cd*ef" gives a = "ab", b = "cd", c = "ef". Any
  // further star stays in c as an ordinary character.
  if (wildcard && hasStar) {
    a = pattern.substr(0, star);
    const std::u16string rest = pattern.substr(star + 1);
    const std::size_t second = rest.find(u'*');
    if (second == std::u16string::npos) {
      b = rest;
    } else {
      b = rest.substr(0, second);
      c = rest.substr(second + 1);
    }
  }
  std::u16string name = UniChars(N);
  if (!caseSensitive) name = UniLowerCase(name);
  const int len = static_cast<int>(name.size());
  // Where the next piece may start: one character past the end of the previous match.
  int next = 0;
  if (wholeName) {
    if (!a.empty()) {
      // With the wildcard bit set, "ab" must have the length of the name and refuses "abc", while
      // "ab*" fixes only the start and accepts it.
      const int pos = FindPiece(name, a, 0, true, !hasStar);
      if (pos < 0) return false;
      next = pos + static_cast<int>(a.size()) + 1;
    }
    if (!b.empty() && c.empty()) return FindPiece(name, b, len - static_cast<int>(b.size()), true, false) >= 0;
    if (!c.empty()) {
      if (!b.empty() && FindPiece(name, b, next, false, false) < 0) return false;
      // The last piece is tied to the end of the name. For "ab*cd*ef" and "abxcdyef", "ab" matches
      // at 0, "cd" is sought from 3 and found there, and "ef" is tested at 8 - 2 = 6.
      return FindPiece(name, c, len - static_cast<int>(c.size()), true, false) >= 0;
    }
    return true;
  }
  // Without the whole-name bit the pieces may lie anywhere but must keep their order. As each
  // search starts one past the previous end, "ab*cd" finds "abxcd" but not "abcd". An empty
  // pattern has no pieces and matches every name.
  for (const std::u16string* piece : {&a, &b, &c}) {
    if (piece->empty()) continue;
    const int pos = FindPiece(name, *piece, next, false, false);
    if (pos < 0) return false;
    next = pos + static_cast<int>(piece->size()) + 1;
  }
  return true;
}

}  // namespace cad::object
