/*
 * Reads font files through FreeType and turns them into text, glyph and outline metrics in device
 * units or design units. A font description is resolved to a file, MetricsFor keeps one
 * TFontMetrics per file and pixel size, and each of those caches its glyphs as they are asked for.
 * TMeasuringCanvas sits on top and looks its metrics up on first use. The caches are plain static
 * maps without a lock, so callers have to stay on one thread or synchronise themselves.
 */
#include "anchor/equation/render/font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <tuple>

#include "anchor/equation/regex.h"

namespace anchor::equation::render {

namespace {

// Created on first use; if initialisation throws, the next call tries again. The library is not
// released, so faces held by static caches can still be closed at program exit, whatever the order
// of destruction.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library result = nullptr;
    if (FT_Init_FreeType(&result) != 0) throw std::runtime_error("FreeType could not be initialised.");
    return result;
  }();
  return library;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t Round(double aValue) { return static_cast<std::int32_t>(std::lround(aValue)); }

// 26.6 fixed point to device units.
std::int32_t Floor26(FT_Pos aValue) { return static_cast<std::int32_t>(std::floor(aValue / 64.0)); }
std::int32_t Ceil26(FT_Pos aValue) { return static_cast<std::int32_t>(std::ceil(aValue / 64.0)); }

// Uses the control box, which also encloses off-curve points and so may be larger than the visible
// shape. On the pixel grid the edges are rounded outwards: xMin 70 and xMax 600 in 26.6 units give
// 1 and 10, a width of 9. Otherwise the coordinates are multiplied by aUnit, which the grid case
// ignores. An outline without points, such as a space, returns default metrics; others are at
// least 1 x 1. The y axis points up, so the origin's y is the top edge.
TGlyphMetrics BlackBox(FT_Outline& aOutline, double aUnit, bool aPixelGrid) {
  FT_BBox box;
  FT_Outline_Get_CBox(&aOutline, &box);
  TGlyphMetrics result;
  if (aOutline.n_points == 0) return result;
  std::int32_t left, right, bottom, top;
  if (aPixelGrid) {
    left = Floor26(box.xMin), right = Ceil26(box.xMax), bottom = Floor26(box.yMin), top = Ceil26(box.yMax);
  } else {
    left = Round(box.xMin * aUnit), right = Round(box.xMax * aUnit), bottom = Round(box.yMin * aUnit),
    top = Round(box.yMax * aUnit);
  }
  result.gmBlackBoxX = static_cast<std::uint32_t>(std::max(1, right - left));
  result.gmBlackBoxY = static_cast<std::uint32_t>(std::max(1, top - bottom));
  result.gmptGlyphOrigin = {left, top};
  return result;
}

void LogMissingGlyph(const TFontFile& aFile, char32_t aChar) {
  static std::set<std::pair<std::string, char32_t>> logged;
  // emplace reports whether the pair is new, so a file and character are logged once per run.
  if (!logged.emplace(aFile.Path, aChar).second) return;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(aChar));
  std::clog << "Equation: the font " << aFile.Family << " has no glyph for " << code
            << "; its .notdef metrics are used.\n";
}

}  // namespace

// Converts points to pixels at 96 dpi: 12 points are 16 pixels.
std::int32_t PixelSize(std::int32_t aPoints) { return MulDiv(aPoints, 96, 72); }

TFontFile FindFontFile(const TEquationFont& aFont) {
  static std::map<std::tuple<std::string, std::uint8_t>, TFontFile> cache;
  // Only bold and italic take part in the lookup and the key, so fonts that differ in other style
  // bits share one entry.
  const std::uint8_t style = aFont.Style & (TEquationFont::fsBold | TEquationFont::fsItalic);
  const auto key = std::make_tuple(aFont.Name, style);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const std::optional<TFontFile> found = platform::MatchFontFile(
      aFont.Name, style & TEquationFont::fsBold, style & TEquationFont::fsItalic);
  TFontFile file = found.value_or(TFontFile{});
  // Thrown before the emplace, so a failed lookup is not remembered and the next call searches
  // again.
  if (file.Path.empty()) throw std::runtime_error("No font file found for " + aFont.Name + ".");
  return cache.emplace(key, file).first->second;
}

TFontMetrics::TFontMetrics(const TFontFile& aFile, std::int32_t aPixelSize)
    : FFile(aFile), FPixelSize(std::max(1, aPixelSize)) {
  FT_Face face = nullptr;
  if (FT_New_Face(Library(), FFile.Path.c_str(), FFile.Index, &face) != 0)
    throw std::runtime_error("The font file " + FFile.Path + " cannot be read.");
  FFace = face;
  if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(FPixelSize)) != 0) {
    // The destructor does not run when a constructor throws, so the face must be closed here by
    // hand.
    FT_Done_Face(face);
    throw std::runtime_error("The font " + FFile.Path + " is no outline font.");
  }
  // Pixels per design unit. At 16 pixels and an em of 2048 it is 0.0078125, so an ascent of 1900
  // units becomes 14.84 and is rounded to 15.
  const double unit = double(FPixelSize) / face->units_per_EM;
  // Both tables belong to the face and must not be freed here.
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  TOutlineTextMetrics& m = FTextMetrics;
  m.otmEMSquare = face->units_per_EM;
  // FreeType marks a missing OS/2 table with version 0xFFFF; the horizontal header then supplies
  // the values. Without either table only the em size is set.
  if (os2 && os2->version != 0xFFFF) {
    m.tmAscent = Round(os2->usWinAscent * unit);
    m.tmDescent = Round(os2->usWinDescent * unit);
    m.tmAveCharWidth = Round(os2->xAvgCharWidth * unit);
    m.otmAscent = Round(os2->sTypoAscender * unit);
    m.otmDescent = Round(os2->sTypoDescender * unit);
    m.otmLineGap = static_cast<std::uint32_t>(std::max(0, Round(os2->sTypoLineGap * unit)));
    // The x-height and capital height fields exist from table version 2 on. Older tables fall back
    // to half the em and the typographic ascender.
    m.otmsXHeight = Round((os2->version >= 2 ? os2->sxHeight : face->units_per_EM / 2) * unit);
    m.otmsCapEmHeight = Round((os2->version >= 2 ? os2->sCapHeight : os2->sTypoAscender) * unit);
    m.otmptSubscriptOffset = {Round(os2->ySubscriptXOffset * unit), Round(os2->ySubscriptYOffset * unit)};
    m.otmptSuperscriptOffset = {Round(os2->ySuperscriptXOffset * unit), Round(os2->ySuperscriptYOffset * unit)};
  } else if (hhea) {
    m.tmAscent = m.otmAscent = Round(hhea->Ascender * unit);
    // The header's descender is normally negative. tmDescent takes it with the sign turned,
    // because TextHeight adds it to the ascent, while otmDescent keeps the sign: -400 units at
    // 0.0078125 give 3 and -3.
    m.tmDescent = Round(-hhea->Descender * unit);
    m.otmDescent = Round(hhea->Descender * unit);
    m.otmLineGap = static_cast<std::uint32_t>(std::max(0, Round(hhea->Line_Gap * unit)));
    m.tmAveCharWidth = Round(face->units_per_EM / 2 * unit);
    m.otmsXHeight = Round(face->units_per_EM / 2 * unit);
    m.otmsCapEmHeight = m.otmAscent;
  }
}

TFontMetrics::~TFontMetrics() { FT_Done_Face(static_cast<FT_Face>(FFace)); }

// Results are cached per character, including those of a missing glyph or a failed load, which
// keeps its default values. The returned reference points into FGlyphs.
const TFontMetrics::TGlyph& TFontMetrics::Glyph(char32_t aChar) {
  if (auto found = FGlyphs.find(aChar); found != FGlyphs.end()) return found->second;
  auto face = static_cast<FT_Face>(FFace);
  TGlyph glyph;
  FT_UInt index = FT_Get_Char_Index(face, aChar);
  // Only used when the font lacks the character; at 16 pixels the advance is 8. This comes before
  // the log call, so the substitution is not reported.
  if (index == 0 && aChar == 0x2000) {
    // The en quad is half an em by definition.
    glyph.Advance = MulDiv(FPixelSize, 1, 2);
    return FGlyphs.emplace(aChar, glyph).first->second;
  }
  if (index == 0) LogMissingGlyph(FFile, aChar);
  // Index 0 is the .notdef glyph, so a missing character still gets metrics here. Hinting is off,
  // so the shapes are not fitted to the grid; the rounding happens in BlackBox and Round.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
      face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    glyph.Metrics = BlackBox(face->glyph->outline, 0, true);
    glyph.Advance = Round(face->glyph->advance.x / 64.0);
    glyph.Metrics.gmCellIncX = glyph.Advance;
  }
  return FGlyphs.emplace(aChar, glyph).first->second;
}

TGlyphMetrics TFontMetrics::GlyphMetrics(char32_t aChar) { return Glyph(aChar).Metrics; }
std::int32_t TFontMetrics::Advance(char32_t aChar) { return Glyph(aChar).Advance; }

namespace {

// State handed through FreeType's untyped user pointer. Contours is borrowed from the outline
// being built, and Current is the end of the last segment, which ConicTo needs as its start point.
struct TDecomposer {
  std::vector<TOutlineContour>* Contours;
  TFloatPoint Current;
  static TFloatPoint Point(const FT_Vector* aVector) { return {float(aVector->x), float(aVector->y)}; }
  static TDecomposer& Self(void* aUser) { return *static_cast<TDecomposer*>(aUser); }
};

// Starts a contour. The other callbacks append to the last one, so they rely on FreeType sending a
// move first for each contour. Returning 0 lets the decomposition go on.
int MoveTo(const FT_Vector* aTo, void* aUser) {
  auto& self = TDecomposer::Self(aUser);
  self.Current = TDecomposer::Point(aTo);
  self.Contours->push_back({self.Current, {}});
  return 0;
}
int LineTo(const FT_Vector* aTo, void* aUser) {
  auto& self = TDecomposer::Self(aUser);
  self.Current = TDecomposer::Point(aTo);
  self.Contours->back().Segments.push_back({false, {}, {}, self.Current});
  return 0;
}
// A quadratic segment raised to a cubic one.
int ConicTo(const FT_Vector* aControl, const FT_Vector* aTo, void* aUser) {
  auto& self = TDecomposer::Self(aUser);
  const TFloatPoint p0 = self.Current, q = TDecomposer::Point(aControl), p1 = TDecomposer::Point(aTo);
  // Each control point lies two thirds of the way from an end point to the quadratic control
  // point, which keeps the curve the same. With x values 0, 30 and 60 the new control points are
  // at 20 and 40.
  const TFloatPoint c1{p0.x + 2.0f / 3 * (q.x - p0.x), p0.y + 2.0f / 3 * (q.y - p0.y)};
  const TFloatPoint c2{p1.x + 2.0f / 3 * (q.x - p1.x), p1.y + 2.0f / 3 * (q.y - p1.y)};
  self.Contours->back().Segments.push_back({true, c1, c2, p1});
  self.Current = p1;
  return 0;
}
int CubicTo(const FT_Vector* aControl1, const FT_Vector* aControl2, const FT_Vector* aTo, void* aUser) {
  auto& self = TDecomposer::Self(aUser);
  self.Current = TDecomposer::Point(aTo);
  self.Contours->back().Segments.push_back(
      {true, TDecomposer::Point(aControl1), TDecomposer::Point(aControl2), self.Current});
  return 0;
}

}  // namespace

// The outline in design units: loaded unscaled, so it comes at the em size.
TGlyphOutline TFontMetrics::Outline(char32_t aChar) {
  auto face = static_cast<FT_Face>(FFace);
  TGlyphOutline result;
  const FT_UInt index = FT_Get_Char_Index(face, aChar);
  // A missing character gives an empty outline here, not the .notdef shape that Glyph measures.
  if (index == 0) return result;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return result;
  FT_Outline& outline = face->glyph->outline;
  // Unscaled loading delivers whole design units rather than 26.6 values, hence the factor 1.0 and
  // no pixel grid.
  result.Metrics = BlackBox(outline, 1.0, false);
  TDecomposer decomposer{&result.Contours, {}};
  const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  // A failed decomposition drops the partial contours but keeps the metrics.
  if (FT_Outline_Decompose(&outline, &funcs, &decomposer) != 0) result.Contours.clear();
  // The next metric request loads its glyph at the pixel size again.
  return result;
}

std::string TFontMetrics::Version() const {
  auto face = static_cast<FT_Face>(FFace);
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    // Unreadable entries and other names are skipped; the first version string found is returned,
    // and an empty string if there is none.
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_VERSION_STRING) continue;
    std::string text;
    // Windows names are UTF-16BE; the version string is ASCII.
    const bool wide = name.platform_id == TT_PLATFORM_MICROSOFT;
    // For wide names the loop starts at the second byte and takes every other one, the low byte of
    // each unit: 00 31 00 2E becomes "1.".
    for (FT_UInt k = wide ? 1 : 0; k < name.string_len; k += wide ? 2 : 1) text += char(name.string[k]);
    return text;
  }
  return {};
}

std::string FileHash(const std::string& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  if (!in) throw std::runtime_error("The file " + aPath + " cannot be read.");
  std::uint64_t hash = 1469598103934665603ull;
  char buffer[65536];
  // The last short read fails but still delivers bytes, so gcount has to be checked too. A file of
  // 70000 bytes is read as 65536 and then 4464; the next read delivers 0 and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      // The cast avoids sign extension, which would let a byte above 127 change the upper bits of
      // the hash as well. The multiplication wraps modulo 2^64.
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= 1099511628211ull;
    }
  }
  // Sixteen hex digits, padded with zeros, and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

TFontMetrics& MetricsFor(const TEquationFont& aFont) {
  static std::map<std::pair<std::string, std::int32_t>, std::unique_ptr<TFontMetrics>> cache;
  const TFontFile file = FindFontFile(aFont);
  const std::int32_t pixels = PixelSize(aFont.Size);
  // Keyed by file and pixel size, not by font name, so names that resolve to the same file share
  // their metrics. The objects are held by pointer and not removed, so the reference stays valid
  // while the program runs. If construction throws, the slot stays empty and the next call tries
  // again.
  auto& slot = cache[{file.Path + "#" + std::to_string(file.Index), pixels}];
  if (!slot) slot = std::make_unique<TFontMetrics>(file, pixels);
  return *slot;
}

// Only drops the old metrics; the new ones are looked up on first use, so a missing font shows up
// there and not here.
void TMeasuringCanvas::SetFont(const TEquationFont& aFont) {
  if (FMetrics && aFont == FFont) return;
  FFont = aFont;
  FMetrics = nullptr;
}

TFontMetrics& TMeasuringCanvas::Metrics() {
  if (!FMetrics) FMetrics = &MetricsFor(FFont);
  return *FMetrics;
}

TOutlineTextMetrics TMeasuringCanvas::GetFontMetrics() { return Metrics().TextMetrics(); }
TGlyphMetrics TMeasuringCanvas::GetGlyphMetrics(char32_t aChar) { return Metrics().GlyphMetrics(aChar); }
TGlyphOutline TMeasuringCanvas::GetGlyphOutline(char32_t aChar) { return Metrics().Outline(aChar); }

// Adds advances already rounded to whole pixels, without kerning. Three glyphs of 550/64 pixels
// count 9 each and give 27, although their exact sum would round to 26.
std::int32_t TMeasuringCanvas::TextWidth(std::string_view aText) {
  std::int32_t width = 0;
  TFontMetrics& metrics = Metrics();
  for (const char32_t c : DecodeUtf8(aText)) width += metrics.Advance(c);
  return width;
}

// Depends only on the font, so an empty text has the full line height too.
std::int32_t TMeasuringCanvas::TextHeight(std::string_view) {
  const TOutlineTextMetrics& m = Metrics().TextMetrics();
  return m.tmAscent + m.tmDescent;
}

}  // namespace anchor::equation::render
