#pragma once
// The object model's shared routines and unit-wide settings: the switches between message
// boxes and exceptions, the message hook, the exception classes, the string, memory-block and
// picture records of every stream, value-range tests and the piece search of the text searches.
//
// Data code opens no dialogs: ShowUniMessage hands every message to UniList_MessageHook; with no
// hook set it logs the text and answers as if OK (or, for a question, No) was pressed. Regional
// settings are the object model's own (UniList_FormatSettings, fixed date and time patterns, one
// text comparison), so no result depends on the process locale.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/memory_stream.h"
#include "core/format/number_format.h"

namespace cad::object {

/// The current list stream version; readers accept 2 to it.
inline constexpr int kUniListVersion = 17;

// --- messages ---------------------------------------------------------------------------

enum class TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

/// Buttons of a message, as bits of a button set.
enum TMsgDlgBtn : std::uint16_t {
  mbYes = 1 << 0, mbNo = 1 << 1, mbOK = 1 << 2, mbCancel = 1 << 3, mbAbort = 1 << 4, mbRetry = 1 << 5,
  mbIgnore = 1 << 6, mbAll = 1 << 7, mbNoToAll = 1 << 8, mbYesToAll = 1 << 9, mbHelp = 1 << 10, mbClose = 1 << 11
};
using TMsgDlgButtons = std::uint16_t;

/// The pressed button.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

using TUniMessageHook =
    std::function<int(const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext)>;

/// Errors are shown (and the operation answers failure) instead of raised.
extern bool UniList_ShowErrorMessages;
/// CheckUniListIndex shows its message instead of raising EUniListIndexError.
extern bool UniList_ShowIndexErrorMessages;
/// Value warnings, refusals and questions are shown only while this is set.
extern bool UniList_ShowValueMessages;
/// Receives every message; none by default.
extern TUniMessageHook UniList_MessageHook;

/// The number separators of the object model's texts; a zero decimal separator stands for the
/// process-wide settings of core's formatter.
extern core::TFormatSettings UniList_FormatSettings;
/// The clock of "today" and "now" (a date-time number); none means the local system time.
extern std::function<double()> UniList_Clock;

/// Hands the message to the hook; without one logs it and answers mrOk, or mrNo when the
/// buttons ask a question. Never fails (a failing hook answers 0).
int ShowUniMessage(const std::string& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext = 0);

// --- exceptions -------------------------------------------------------------------------

class EUniListError : public std::runtime_error {
 public:
  explicit EUniListError(const std::string& aMessage) : std::runtime_error(aMessage) {}
};
class EUniListIndexError : public EUniListError { using EUniListError::EUniListError; };
class EUniListReadError : public EUniListError { using EUniListError::EUniListError; };
class EUniListVersionError : public EUniListError { using EUniListError::EUniListError; };
class EUniListWriteError : public EUniListError { using EUniListError::EUniListError; };

/// Reports an error as UniList_ShowErrorMessages decides: an error box with OK, or E raised.
template <class E>
void ReportUniError(const std::string& aText) {
  if (UniList_ShowErrorMessages) ShowUniMessage(aText, TMsgDlgType::mtError, mbOK);
  else throw E(aText);
}

/// Shows a value message (warning or error box with OK) while UniList_ShowValueMessages is set.
void ShowUniValueMessage(const std::string& aText, TMsgDlgType aType);

/// Replaces the "%d", "%s" and "%S" markers of a message text, in order, by the arguments.
std::string FormatUniMessage(std::string_view aPattern, std::initializer_list<std::string> aArgs);

/// True when 0 <= aIndex <= aMaxIndex; otherwise shows or raises the index message.
bool CheckUniListIndex(std::int32_t aIndex, std::int32_t aMaxIndex);

// --- bits and files ---------------------------------------------------------------------

inline bool IsBitSet(std::uint8_t aValue, int aBit) { return aBit >= 0 && aBit < 8 && (aValue >> aBit & 1u); }
inline bool IsBitSet(std::uint32_t aValue, int aBit) { return aBit >= 0 && aBit < 32 && (aValue >> aBit & 1u); }
void SetBit(std::uint8_t& aValue, int aBit, bool aNewValue);
void SetBit(std::uint32_t& aValue, int aBit, bool aNewValue);

/// True when the file exists and nobody may write it (no write permission bit).
bool IsFileReadOnly(const std::string& aFileName);

// --- stream records ---------------------------------------------------------------------

/// The characters of a text as they are counted in the stream: UTF-16 code units.
std::u16string UniChars(std::string_view aText);
std::string UniText(std::u16string_view aChars);
/// Number of characters (UTF-16 code units) of a text.
std::int32_t UniLength(std::string_view aText);

/// i32 count, then UTF-16LE (version 17 on) or one code-page byte per character. A count
/// beyond the bytes left is a read error before anything is allocated.
std::string ReadUniString(core::TMemoryStream& aStream, int aVersion);
void WriteUniString(core::TMemoryStream& aStream, std::string_view aText, int aVersion);

/// i32 n (-1: no stream), then n bytes. Answers n; -1 without reading for an empty stream.
/// After -1 aBlock is left as it was; otherwise it is created when missing and the bytes are
/// appended, position 0. A count below -1 or beyond the bytes left is a read error.
std::int32_t ReadMemoryBlock(core::TMemoryStream& aStream, std::unique_ptr<core::TMemoryStream>& aBlock);
void WriteMemoryBlock(core::TMemoryStream& aStream, const core::TMemoryStream* aBlock);

/// A picture kept as it was stored: its graphic kind (1 bitmap, 2 metafile, 3 JPEG, 4 icon,
/// 10 other) and the graphic's own file bytes; nothing is decoded.
struct TUniPicture {
  std::uint8_t Kind = 1;
  std::vector<std::uint8_t> Data;
  bool operator==(const TUniPicture&) const = default;
};

/// Memory block of the graphic, then (for a block of 1 byte or more) the kind byte.
void WritePicture(core::TMemoryStream& aStream, const TUniPicture* aPicture);
/// Releases the old picture; keeps a new one only for a non-empty block of kind 1 to 4.
void ReadPicture(core::TMemoryStream& aStream, std::unique_ptr<TUniPicture>& aPicture);

/// Reads and discards the obsolete tag-20 section (after its tag).
void SkipObsoleteSection(core::TMemoryStream& aStream, int aVersion);

/// A count read from a stream that announces aCount items of at least aItemSize bytes each:
/// a read error unless 0 <= aCount and the items fit in the bytes left.
void CheckStreamCount(const core::TMemoryStream& aStream, std::int64_t aCount, std::int64_t aItemSize);

/// The room the lists of one read reserve for the counts their stream states. A stated count is
/// a hint (the records found decide), so it is capped by what the stream can hold; and since
/// every record of a sound stream has bytes of its own, the lists that one read fills on this
/// thread (nested lists, property lists, the lists of list values) together reserve no more
/// than the bytes the stream had left when the read began hold, instead of each level of a
/// nested tree as much again.
class TStreamReadRoom {
 public:
  /// Begins the share of a read of aStream, unless a read on this thread has one already.
  explicit TStreamReadRoom(const core::TMemoryStream& aStream);
  ~TStreamReadRoom();
  TStreamReadRoom(const TStreamReadRoom&) = delete;
  TStreamReadRoom& operator=(const TStreamReadRoom&) = delete;

  /// How many of aCount items of at least aRecordBytes bytes each to reserve room for: no more
  /// than the bytes left in the stream and in the read's share hold. Taken from the share.
  static int Take(const core::TMemoryStream& aStream, std::int64_t aCount, std::int64_t aRecordBytes);
  /// A reservation failed: reported once, as errors are; the read reserves nothing more (its
  /// lists grow by their rule).
  static void Failed(const std::string& aReason);

 private:
  bool FOpened;
};

namespace detail {
/// Called with the slots an owned array's storage is about to grow to; none by default. Tests
/// make it raise to see how a failed allocation is handled.
extern std::function<void(std::size_t aSlots)> StorageGrowthProbe;
}  // namespace detail

// --- values -----------------------------------------------------------------------------

/// Lengths of the kinds pkChar5 .. pkChar100 by kind ordinal (high bit ignored); 0 otherwise.
int CharNMaxLength(int aPropertyKind);
std::string BoolToJaNein(bool aValue);

/// Today (whole day) and now, from UniList_Clock.
double UniToday();
double UniNow();
/// The time of day without milliseconds (date dropped) / the day plus that time.
void TimeWithoutMilliseconds(double& aValue);
void DateTimeWithoutMilliseconds(double& aValue);

/// The object model's date and time texts: "dd.mm.yyyy", "hh:nn:ss" and both joined by a blank.
std::string UniDateToStr(double aValue);
std::string UniTimeToStr(double aValue);
std::string UniDateTimeToStr(double aValue);
/// "%.3f" with the object model's decimal separator.
std::string UniFloatToStr3(double aValue);
/// General format, 15 significant digits, the object model's decimal separator.
std::string UniFloatToStr(double aValue);

/// A value in the text of its kind: 1 date, 2 time, 3 date-time, any other "%.3f".
std::string UniValueToStr(int aValueKind, double aValue);

/// Warns (while value messages are on) and answers False when the new value is below / above.
bool CheckMinValue(int aValueKind, double aNewValue, double aMinValue);
bool CheckMaxValue(int aValueKind, double aNewValue, double aMaxValue);

bool IsByteValue(std::int64_t aValue);
bool IsSmallIntValue(std::int64_t aValue);
bool IsSingleValue(double aValue);
/// The currency range; a value whose rounded x 10000 leaves the 64-bit range (the bounds
/// +-922337203685477.5807 themselves, which a double cannot hold) is refused.
bool IsMoneyValue(double aValue);
/// aValue x 10000 rounded half to even, for a value that IsMoneyValue accepts.
std::int64_t MoneyFromDouble(double aValue);

/// 0 when |A - B| < 1e-15, 1 when A > B, -1 when A < B, -2 when either is not a number.
int CompareDouble(double A, double B);
bool SetIfSmaller(double& aStored, double aNewValue);
bool SetIfLarger(double& aStored, double aNewValue);

/// The one text comparison of the object model, independent of the process locale: letters
/// compare case-blind first, then case decides (upper before lower). Answers -1, 0 or 1.
int CompareUniText(std::string_view A, std::string_view B);
/// Lower case of the letters of Latin, Greek and Cyrillic script.
std::u16string UniLowerCase(std::u16string_view aText);

bool MatchPiece(std::u16string_view S, std::u16string_view P);
int FindPiece(std::u16string_view S, std::u16string_view P, int aStartOffset, bool aAnchored, bool aExactLength);
/// Option bits: 1 case-sensitive, 2 whole name, 3 '*' is a wildcard. P is lower-cased by the
/// caller unless option 1.
bool NameMatchesPattern(std::uint32_t aOptions, std::string_view N, std::string_view P);

}  // namespace cad::object
