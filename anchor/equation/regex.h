#pragma once
// Compiled regular expressions of the formula language (PCRE syntax through PCRE2, UTF and
// Unicode-property mode). Every pattern of the renderer is compiled once, at first use.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace anchor::equation {

class TRegex {
 public:
  /// std::logic_error when the pattern does not compile (patterns are the system's own).
  TRegex(std::string_view aPattern, bool aCaseSensitive);
  ~TRegex();
  TRegex(const TRegex&) = delete;
  TRegex& operator=(const TRegex&) = delete;

  /// Byte length of a match that starts at the very beginning of aSubject, none without one.
  /// aSubject must be valid UTF-8 (the callers check once at their entry).
  std::optional<std::size_t> MatchAtStart(std::string_view aSubject) const;

  /// The first match at or after byte aStart as (offset, length); none without one. Look-behind
  /// sees the text before aStart.
  std::optional<std::pair<std::size_t, std::size_t>> Find(std::string_view aSubject, std::size_t aStart) const;

  /// Every match replaced by aReplacement, inserted as it stands.
  std::string ReplaceAll(std::string_view aSubject, std::string_view aReplacement) const;

 private:
  void* FCode = nullptr;  // pcre2_code
};

/// Byte offset of the first byte that does not belong to a valid UTF-8 sequence (overlong forms,
/// surrogates and values above U+10FFFF are invalid), or npos when the whole text is valid.
std::size_t FirstInvalidUtf8(std::string_view aText);

/// Number of characters of a valid UTF-8 text.
std::size_t CharCount(std::string_view aText);

/// Byte length of the first aCount characters of a valid UTF-8 text (all of it when shorter).
std::size_t CharBytes(std::string_view aText, std::size_t aCount);

/// The characters of a valid UTF-8 text.
std::u32string DecodeUtf8(std::string_view aText);

/// The text with every invalid byte replaced by U+FFFD, for messages.
std::string SanitizeUtf8(std::string_view aText);

}  // namespace anchor::equation
