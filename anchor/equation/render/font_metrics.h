#pragma once
// Font and glyph metrics from the font files: fontconfig finds the file of a font record
// ("Times New Roman" is Liberation Serif, Arial Liberation Sans), FreeType reads the OS/2,
// hhea and head tables and the unhinted outlines at the pixel size of the fixed 96-dpi
// reference device. A glyph the font lacks never stops typesetting: U+2000 is half an em wide
// (the en quad by definition), any other takes the font's .notdef metrics and is logged once.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "anchor/equation/equation_canvas.h"
#include "platform/font_files.h"

namespace anchor::equation::render {

/// Pixels of a font size in points on the 96-dpi reference device: 10 pt = 13 px.
std::int32_t PixelSize(std::int32_t aPoints);

/// The font file fontconfig chooses for a record; std::runtime_error when there is none.
using TFontFile = platform::TFontFile;
TFontFile FindFontFile(const TEquationFont& aFont);

/// One face at one pixel size. Metrics are cached; the object is not thread-safe.
class TFontMetrics {
 public:
  TFontMetrics(const TFontFile& aFile, std::int32_t aPixelSize);
  ~TFontMetrics();
  TFontMetrics(const TFontMetrics&) = delete;
  TFontMetrics& operator=(const TFontMetrics&) = delete;

  const TFontFile& File() const { return FFile; }
  std::int32_t PixelSize() const { return FPixelSize; }
  const TOutlineTextMetrics& TextMetrics() const { return FTextMetrics; }
  TGlyphMetrics GlyphMetrics(char32_t aChar);
  /// Rounded advance of one character.
  std::int32_t Advance(char32_t aChar);
  TGlyphOutline Outline(char32_t aChar);
  /// The font's version string from its name table (golden fixtures hold for one font only).
  std::string Version() const;

 private:
  struct TGlyph {
    TGlyphMetrics Metrics;
    std::int32_t Advance = 0;
  };
  const TGlyph& Glyph(char32_t aChar);

  TFontFile FFile;
  std::int32_t FPixelSize;
  void* FFace = nullptr;  // FT_Face
  TOutlineTextMetrics FTextMetrics;
  std::map<char32_t, TGlyph> FGlyphs;
};

/// Process-wide cache of faces by font record and pixel size (user-interface thread only).
TFontMetrics& MetricsFor(const TEquationFont& aFont);

/// 64-bit FNV-1a hash of a file's bytes as 16 hex digits; std::runtime_error when unreadable.
std::string FileHash(const std::string& aPath);

/// The measuring surface: metrics only, painting does nothing.
class TMeasuringCanvas : public TEquationCanvas {
 public:
  void SetFont(const TEquationFont& aFont) override;
  const TEquationFont& Font() const override { return FFont; }
  TOutlineTextMetrics GetFontMetrics() override;
  TGlyphMetrics GetGlyphMetrics(char32_t aChar) override;
  TGlyphOutline GetGlyphOutline(char32_t aChar) override;
  std::int32_t TextWidth(std::string_view aText) override;
  std::int32_t TextHeight(std::string_view aText) override;

 protected:
  TFontMetrics& Metrics();

  TEquationFont FFont;
  TFontMetrics* FMetrics = nullptr;
};

}  // namespace anchor::equation::render
