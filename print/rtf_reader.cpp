/*
 * Turns the disclaimer text into paragraphs of bold and italic runs. ReadRtf sends text that does
 * not start as rich text through SplitLines, one plain paragraph a line, and the rest through a
 * TReader, which walks the bytes once with a single position. Run keeps the formatting state and
 * the stack of open groups, ControlWord changes that state, and Append collects runs until
 * EndParagraph closes them. Malformed input is not reported; what is not understood is dropped.
 */
#include "print/rtf_reader.h"

#include <cstdint>

#include "persistence/ansi_code_page.h"
#include "persistence/rtti/declare.h"

namespace print {

namespace {

char32_t FromCp1252(std::uint8_t aByte) { return persistence::AnsiCharToUtf16(aByte); }

// Gives -1 for a character that is no hexadecimal digit, which is how \'hh notices a missing
// digit.
int HexDigit(char aChar) {
  if (aChar >= '0' && aChar <= '9') return aChar - '0';
  if (aChar >= 'a' && aChar <= 'f') return aChar - 'a' + 10;
  if (aChar >= 'A' && aChar <= 'F') return aChar - 'A' + 10;
  return -1;
}

struct TState {
  bool Bold = false;
  bool Italic = false;
  bool Skip = false;  // inside a destination that prints nothing
  int UnicodeSkip = 1;
};

// Holds a view, so the text has to outlive the reader. Run moves the paragraphs out and leaves the
// position at the end, so an object serves for one Run.
class TReader {
 public:
  explicit TReader(std::string_view aText) : FText(aText) {}

  std::vector<TRtfParagraph> Run() {
    // Deeply nested groups are flattened rather than followed without bound.
    constexpr std::size_t kMaxDepth = 256;
    std::vector<TState> stack;
    TState state;
    int pendingSkip = 0;  // fallback characters of a \uN still to drop
    while (FPos < FText.size()) {
      const char c = FText[FPos++];
      if (c == '{') {
        if (stack.size() < kMaxDepth) stack.push_back(state);
        pendingSkip = 0;
        // Only looked at, not consumed: ControlWord reads the \* again. The skipping ends when the
        // closing brace brings back the state saved above.
        if (Peek("\\*")) state.Skip = true;
      } else if (c == '}') {
        if (!stack.empty()) {
          state = stack.back();
          stack.pop_back();
        }
        pendingSkip = 0;
      } else if (c == '\\') {
        ControlWord(state, pendingSkip);
      } else if (c == '\r' || c == '\n') {
        // Line ends in rich text are formatting of the file only.
      } else if (pendingSkip > 0) {
        --pendingSkip;
      } else if (!state.Skip) {
        Append(state, NextCharacter(c));
      }
    }
    // Text after the last \par has no mark of its own that would close it.
    EndParagraph();
    return std::move(FParagraphs);
  }

 private:
  // The report hands the file's text over as UTF-8; a byte above 0x7F that starts no valid
  // sequence is taken as Windows-1252, as the rich-text writers store it.
  char32_t NextCharacter(char aFirst) {
    // Example: C3 BC has length 2; 0xC3 & 0x1F is 3, shifted by six bits 192, and 0x3C added gives
    // 252, the letter ü.
    const auto first = static_cast<std::uint8_t>(aFirst);
    if (first < 0x80) return first;
    const int length = first >= 0xF0 && first < 0xF5 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 && first < 0xE0 ? 2 : 0;
    // When a sequence fails, FPos stays just after its first byte, so the bytes that follow are
    // read again as characters of their own.
    if (length == 0 || FPos + length - 1 > FText.size()) return FromCp1252(first);
    char32_t code = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<std::uint8_t>(FText[FPos + i - 1]);
      if ((next & 0xC0) != 0x80) return FromCp1252(first);
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms: E0 80 80 would give 0, but three bytes are only right from 0x800 on.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) return FromCp1252(first);
    FPos += length - 1;
    return code;
  }

  bool Peek(std::string_view aWhat) const { return FText.substr(FPos, aWhat.size()) == aWhat; }

  void ControlWord(TState& aState, int& aPendingSkip) {
    if (FPos >= FText.size()) return;
    const char c = FText[FPos];
    if (c == '\\' || c == '{' || c == '}') {
      ++FPos;
      if (aPendingSkip > 0) --aPendingSkip;
      else if (!aState.Skip) Append(aState, static_cast<unsigned char>(c));
      return;
    }
    if (c == '\'') {
      ++FPos;
      int value = 0;
      for (int i = 0; i < 2 && FPos < FText.size(); ++i) {
        const int digit = HexDigit(FText[FPos]);
        if (digit < 0) break;
        value = value * 16 + digit;
        ++FPos;
      }
      if (aPendingSkip > 0) --aPendingSkip;
      else if (!aState.Skip) Append(aState, FromCp1252(static_cast<std::uint8_t>(value)));
      return;
    }
    if (c == '*') {
      ++FPos;
      aState.Skip = true;
      return;
    }
    if (!IsLetter(c)) {
      ++FPos;  // control symbols (\~, \-, \_ ...) print nothing here
      return;
    }
    // At most 32 letters are kept; the second loop passes over the rest, which would otherwise
    // print as text.
    std::string word;
    while (FPos < FText.size() && IsLetter(FText[FPos]) && word.size() < 32) word += FText[FPos++];
    while (FPos < FText.size() && IsLetter(FText[FPos])) ++FPos;
    bool hasParameter = false, negative = false;
    long parameter = 0;
    if (FPos < FText.size() && FText[FPos] == '-') {
      negative = true;
      ++FPos;
    }
    while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
      hasParameter = true;
      // Once the value has reached 1000000 further digits are read but not added, so it stays at
      // or below 9999999 and cannot overflow.
      if (parameter < 1000000) parameter = parameter * 10 + (FText[FPos] - '0');
      ++FPos;
    }
    if (negative) parameter = -parameter;
    if (FPos < FText.size() && FText[FPos] == ' ') ++FPos;  // the delimiter belongs to the word

    if (word == "par" || word == "line") {
      if (!aState.Skip) EndParagraph();
    } else if (word == "b") {
      // \b alone and \b1 switch on, \b0 switches off.
      aState.Bold = !hasParameter || parameter != 0;
    } else if (word == "i") {
      aState.Italic = !hasParameter || parameter != 0;
    } else if (word == "plain") {
      aState.Bold = aState.Italic = false;
    } else if (word == "uc") {
      aState.UnicodeSkip = hasParameter && parameter >= 0 && parameter < 16 ? static_cast<int>(parameter) : 1;
    } else if (word == "u") {
      // A signed 16-bit value; negative numbers stand for the upper half.
      long code = parameter < 0 ? parameter + 65536 : parameter;
      if (code < 0 || code > 0xFFFF) code = 0xFFFD;
      if (!aState.Skip) Append(aState, static_cast<char32_t>(code));
      aPendingSkip = aState.UnicodeSkip;
    } else if (word == "tab") {
      if (!aState.Skip) Append(aState, U' ');
    } else if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
               word == "header" || word == "footer" || word == "object" || word == "listtable" ||
               word == "listoverridetable" || word == "generator") {
      aState.Skip = true;
    }
  }

  static bool IsLetter(char aChar) { return (aChar >= 'a' && aChar <= 'z') || (aChar >= 'A' && aChar <= 'Z'); }

  void Append(const TState& aState, char32_t aCode) {
    // A new run starts only where bold or italic changes.
    if (FCurrent.empty() || FCurrent.back().Bold != aState.Bold || FCurrent.back().Italic != aState.Italic)
      FCurrent.push_back(TRtfRun{"", aState.Bold, aState.Italic});
    // \uN names UTF-16 code units: a lone surrogate prints as the replacement character.
    FCurrent.back().Text += persistence::detail::EncodeUtf8(aCode >= 0xD800 && aCode <= 0xDFFF ? U'\uFFFD' : aCode);
  }

  void EndParagraph() {
    // Two \par in a row leave no empty paragraph behind.
    if (!FCurrent.empty()) FParagraphs.push_back(std::move(FCurrent));
    FCurrent.clear();
  }

  std::string_view FText;
  std::size_t FPos = 0;
  TRtfParagraph FCurrent;
  std::vector<TRtfParagraph> FParagraphs;
};

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view aText) {
  // The views point into aText and are valid only as long as its characters are. A line feed at
  // the very end gives one more, empty line, which is left out like the others.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= aText.size()) {
    std::size_t end = aText.find('\n', start);
    if (end == std::string_view::npos) end = aText.size();
    std::string_view line = aText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<TRtfParagraph> ReadRtf(std::string_view aText) {
  if (aText.substr(0, 5) != "{\\rtf") {
    std::vector<TRtfParagraph> paragraphs;
    for (std::string_view line : SplitLines(aText)) paragraphs.push_back({TRtfRun{std::string(line), false, false}});
    return paragraphs;
  }
  return TReader(aText).Run();
}

}  // namespace print
