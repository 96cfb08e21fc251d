#pragma once
// The multi-line text parser: a string with backslash format codes and brace sections (the
// multi-line text format of drawing exchange files) becomes lines of runs, each run with the
// format in force where it was read. It needs no GL: the font manager is only handed on to
// the lines and runs it makes.
//
// The text is read as UTF-16 code units, two bytes each, little-endian, to the stream's end.
// Nothing raises: malformed numbers fall back, unknown codes are skipped to their semicolon
// (or to the end when there is none), unmatched braces are ignored.

#include "cad/entities/glqrt_text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cad::entities {

/// The format in force while parsing, with the formats saved at each opening brace.
class TGLTextCurrentParseResult {
 public:
  TGLTextCurrentParseResult();
  ~TGLTextCurrentParseResult();

  TGLTextDescription& TextDescription() const { return *FTextDescription; }
  void SetTextDescription(const TGLTextDescription& aValue) { FTextDescription->Assign(aValue); }

  /// Saves the current format; the section goes on with a copy of it.
  void BeginAbschnitt();
  /// Back to the format saved at the section's start; nothing outside a section.
  void EndAbschnitt();
  int Depth() const { return static_cast<int>(FList.size()); }

  void SetTextHeightAbsolute(double AAbsTextHeight);
  void SetTextHeightRelativ(double ARelTextHeight);
  void SetTextHeightRelativEx(double ARelativ);
  void SetTextAttribsAbsolute(TFontStyles AAbsTextAttribs);
  void SetTextAttribsRelativ(TFontStyle ARelTextAttribs, bool AInclude);

 private:
  std::unique_ptr<TGLTextDescription> FTextDescription;
  std::vector<std::unique_ptr<TGLTextDescription>> FList;
};

/// A number of a code parameter: optional sign, digits with at most one "." or "," as the
/// decimal separator, surrounding spaces allowed; the same under every locale.
std::optional<double> ReadFormatNumber(std::u16string_view aText);

class TGLTextACTextParser {
 public:
  /// One empty line, the current one.
  explicit TGLTextACTextParser(TFontManager* Fontmanager);
  ~TGLTextACTextParser();
  TGLTextACTextParser(const TGLTextACTextParser&) = delete;
  TGLTextACTextParser& operator=(const TGLTextACTextParser&) = delete;

  /// Parses from the stream's position to its end; a non-zero start height is the first
  /// format's height. TextLines, when given, becomes a copy of the result. Only the runs of
  /// the current line are cleared first: a parser is made for one text.
  void Parse(core::TMemoryStream& AText, double AStartHeight, TGLTextLines* TextLines);
  /// The same for a UTF-8 string.
  void Parse(const std::string& AText, double AStartHeight, TGLTextLines* TextLines);

  /// The parser's own result (it stays the owner).
  TGLTextLines& TextLines() const { return *FTextLines; }

 private:
  // 0 when the stream has ended; a lone last byte ends it too.
  bool ReadChar(char16_t& c);
  void ReadUntil(char16_t Terminator, std::u16string& S);
  char16_t ReadText(std::u16string& S);
  bool ReadEscapedChar(std::u16string& S);
  void AddItem(const std::u16string& S, const TGLTextDescription& Description);
  void NewLine();
  void ReadCode();
  void ReadFontCode();
  void ReadHeightCode();
  void ReadColorCode();
  void ReadStackCode();

  std::unique_ptr<TGLTextCurrentParseResult> FCurrentRes;
  core::TMemoryStream* FStream = nullptr;
  std::unique_ptr<TGLTextLines> FTextLines;
  TGLTextItemList* FTextItemList = nullptr;
  TFontManager* FFontmanager;
};

}  // namespace cad::entities
