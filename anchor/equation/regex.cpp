/*
 * Wraps PCRE2 and adds small UTF-8 helpers. All searches end in Match, which writes the offsets to
 * a per-thread block that MatchAtStart and Find read back straight after; ReplaceAll is a loop
 * over Find. Matching does not check the subject's encoding, so callers have to do that
 * beforehand, for instance with FirstInvalidUtf8. Match offsets and lengths are in bytes.
 */
#include "anchor/equation/regex.h"

// Has to precede the include: it selects the 8-bit API, so code units are bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace anchor::equation {

namespace {

pcre2_code* Code(void* aCode) { return static_cast<pcre2_code*>(aCode); }

// One match-data block per thread is enough: the renderer only asks for the whole match.
struct TMatchData {
  // Room for one offset pair. For a pattern with groups that take part, pcre2_match then returns 0
  // on a match, which is why the callers test for "< 0" and not "<= 0".
  pcre2_match_data* Data = pcre2_match_data_create(1, nullptr);
  ~TMatchData() { pcre2_match_data_free(Data); }
};

// All patterns share the block of their thread, so the offsets must be read before the next match.
pcre2_match_data* MatchData() {
  thread_local TMatchData data;
  if (!data.Data) throw std::bad_alloc();
  return data.Data;
}

// A match that runs into one of PCRE2's resource limits is treated as no match: the formula
// then fails with a syntax error instead of an engine error.
int Match(void* aCode, std::string_view aSubject, std::size_t aStart, uint32_t aOptions) {
  return pcre2_match(Code(aCode), reinterpret_cast<PCRE2_SPTR>(aSubject.data()), aSubject.size(), aStart,
                     aOptions | PCRE2_NO_UTF_CHECK, MatchData(), nullptr);
}

// Gives 0 for bytes that cannot lead a sequence: continuation bytes, 0xC0 and 0xC1, which could
// only begin overlong forms, and values above 0xF4.
std::size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

// Length of the valid sequence at aPos, 0 when it is not valid.
std::size_t ValidSequenceAt(std::string_view aText, std::size_t aPos) {
  const auto c = static_cast<unsigned char>(aText[aPos]);
  const std::size_t n = SequenceLength(c);
  // The length test comes first so that the loop does not read past the end of a truncated
  // sequence.
  if (n == 0 || aPos + n > aText.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(aText[aPos + k]) & 0xC0) != 0x80) return 0;
  if (n >= 3) {
    const auto c1 = static_cast<unsigned char>(aText[aPos + 1]);
    if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // above U+10FFFF
  }
  return n;
}

}  // namespace

TRegex::TRegex(std::string_view aPattern, bool aCaseSensitive) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  const uint32_t options = PCRE2_UTF | PCRE2_UCP | (aCaseSensitive ? 0 : PCRE2_CASELESS);
  FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(aPattern.data()), aPattern.size(), options, &error, &offset,
                        nullptr);
  if (!FCode) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    // The destructor does not run when the constructor throws, but FCode is null here, so nothing
    // is left to free.
    throw std::logic_error("Pattern '" + std::string(aPattern) + "' does not compile at " + std::to_string(offset) +
                           ": " + reinterpret_cast<const char*>(message));
  }
}

TRegex::~TRegex() { pcre2_code_free(Code(FCode)); }

std::optional<std::size_t> TRegex::MatchAtStart(std::string_view aSubject) const {
  // A match of length 0 is still a match and differs from nullopt.
  if (Match(FCode, aSubject, 0, PCRE2_ANCHORED) < 0) return std::nullopt;
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(MatchData());
  return ov[1] - ov[0];
}

std::optional<std::pair<std::size_t, std::size_t>> TRegex::Find(std::string_view aSubject, std::size_t aStart) const {
  // aStart may equal the size, so an empty match at the very end is found.
  if (aStart > aSubject.size() || Match(FCode, aSubject, aStart, 0) < 0) return std::nullopt;
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(MatchData());
  // \K could report a start after the end; the renderer's patterns have none.
  if (ov[1] < ov[0]) return std::nullopt;
  return std::make_pair(std::size_t(ov[0]), std::size_t(ov[1] - ov[0]));
}

// The scan runs over the source text only, so inserted replacements are not matched again. With
// the pattern "x*" and the replacement "-", "ab" becomes "-a-b-".
std::string TRegex::ReplaceAll(std::string_view aSubject, std::string_view aReplacement) const {
  std::string result;
  std::size_t copied = 0, pos = 0;
  while (pos <= aSubject.size()) {
    const auto found = Find(aSubject, pos);
    if (!found) break;
    const auto [start, length] = *found;
    result.append(aSubject.substr(copied, start - copied));
    result.append(aReplacement);
    copied = start + length;
    if (length > 0) {
      pos = copied;
    } else {
      // An empty match: step over one character so the scan moves on.
      if (start >= aSubject.size()) break;
      // Steps over a whole character, since the next search has to start on a character boundary.
      const std::size_t n = CharBytes(aSubject.substr(start), 1);
      result.append(aSubject.substr(start, n));
      copied = pos = start + n;
    }
  }
  result.append(aSubject.substr(copied));
  return result;
}

std::size_t FirstInvalidUtf8(std::string_view aText) {
  std::size_t pos = 0;
  while (pos < aText.size()) {
    const std::size_t n = ValidSequenceAt(aText, pos);
    // A truncated or broken sequence is reported at its lead byte.
    if (n == 0) return pos;
    pos += n;
  }
  return std::string_view::npos;
}

std::size_t CharCount(std::string_view aText) {
  std::size_t count = 0;
  for (char c : aText)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::size_t CharBytes(std::string_view aText, std::size_t aCount) {
  std::size_t pos = 0;
  while (pos < aText.size() && aCount > 0) {
    // The first byte is taken unconditionally, then its continuation bytes: "aé" with aCount 2
    // gives 3.
    ++pos;
    while (pos < aText.size() && (static_cast<unsigned char>(aText[pos]) & 0xC0) == 0x80) ++pos;
    --aCount;
  }
  return pos;
}

std::string SanitizeUtf8(std::string_view aText) {
  std::string result;
  std::size_t pos = 0;
  while (pos < aText.size()) {
    const std::size_t n = ValidSequenceAt(aText, pos);
    if (n == 0) {
      result += "\xEF\xBF\xBD";
      // Advances by one byte, so a cut-off sequence such as E2 82 gives two U+FFFD.
      ++pos;
    } else {
      result.append(aText.substr(pos, n));
      pos += n;
    }
  }
  return result;
}

std::u32string DecodeUtf8(std::string_view aText) {
  std::u32string result;
  for (std::size_t i = 0; i < aText.size();) {
    const auto lead = static_cast<unsigned char>(aText[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte; each continuation byte then adds six more. E2 82 AC
    // runs through 0x2 and 0x82 to 0x20AC.
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length && i + k < aText.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(aText[i + k]) & 0x3F);
    result += c;
    i += length;
  }
  return result;
}

}  // namespace anchor::equation
