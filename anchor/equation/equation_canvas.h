#pragma once
// The drawing surface of measuring and painting. The layout rules need font and glyph
// metrics in the fields the outline-font tables define (names as the Windows headers spell
// them) and a handful of drawing primitives; the renderer below supplies both from FreeType
// and QPainter, the layout itself knows neither.

#include <cstdint>
#include <string_view>
#include <vector>

#include "anchor/equation/equation_settings.h"

namespace anchor::equation {

class TCustomToken;

struct TEquationSize {
  std::int32_t cx = 0, cy = 0;
  bool operator==(const TEquationSize&) const = default;
};
struct TEquationPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const TEquationPoint&) const = default;
};
struct TEquationRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::int32_t Width() const { return Right - Left; }
  std::int32_t Height() const { return Bottom - Top; }
};

struct TMetricPoint {
  std::int32_t x = 0, y = 0;
};

/// Text metrics of one font at one pixel size, each rounded to integer device units.
struct TOutlineTextMetrics {
  std::int32_t tmAscent = 0;   // win ascent
  std::int32_t tmDescent = 0;  // win descent
  std::int32_t tmAveCharWidth = 0;
  std::int32_t otmAscent = 0;      // typographic ascender
  std::int32_t otmDescent = 0;     // typographic descender (negative)
  std::uint32_t otmLineGap = 0;    // typographic line gap
  std::int32_t otmsXHeight = 0;
  std::int32_t otmsCapEmHeight = 0;
  TMetricPoint otmptSubscriptOffset;
  TMetricPoint otmptSuperscriptOffset;
  std::uint32_t otmEMSquare = 0;  // design units per em
};

/// Ink box of one glyph: gmptGlyphOrigin is the black box's top-left corner relative to the
/// glyph origin on the baseline, y upwards.
struct TGlyphMetrics {
  std::uint32_t gmBlackBoxX = 0;
  std::uint32_t gmBlackBoxY = 0;
  TMetricPoint gmptGlyphOrigin;
  std::int32_t gmCellIncX = 0;
};

struct TFloatPoint {
  float x = 0, y = 0;
};

/// A closed contour of an outline: a start point, then straight and cubic segments.
struct TOutlineContour {
  struct TSegment {
    bool Cubic = false;
    TFloatPoint Control1, Control2;  // cubic only
    TFloatPoint End;
  };
  TFloatPoint Start;
  std::vector<TSegment> Segments;
};

/// The unhinted outline of a glyph in design units (y upwards) and its metrics in the same
/// units; empty Contours when the font has no outline for it.
struct TGlyphOutline {
  TGlyphMetrics Metrics;
  std::vector<TOutlineContour> Contours;
};

class TEquationCanvas {
 public:
  virtual ~TEquationCanvas() = default;

  /// Selects the font that the metric and text calls below use.
  virtual void SetFont(const TEquationFont& aFont) = 0;
  virtual const TEquationFont& Font() const = 0;

  virtual TOutlineTextMetrics GetFontMetrics() = 0;
  /// Metrics of one character; a character the font lacks never throws (see the renderer).
  virtual TGlyphMetrics GetGlyphMetrics(char32_t aChar) = 0;
  /// The outline at the em size, for stretching.
  virtual TGlyphOutline GetGlyphOutline(char32_t aChar) = 0;
  /// Sum of the rounded advances, no kerning.
  virtual std::int32_t TextWidth(std::string_view aText) = 0;
  /// Height of a text line: tmAscent + tmDescent.
  virtual std::int32_t TextHeight(std::string_view aText) = 0;

  // Painting; a measuring surface ignores these.
  /// Told before each token paints itself, with the baseline start it paints at.
  virtual void TokenPainted(const TCustomToken& /*aToken*/, TEquationPoint /*aAnchor*/) {}
  /// Draws aText with the cell top at aTop (the baseline lies tmAscent below).
  virtual void TextOut(std::int32_t /*aX*/, std::int32_t /*aTop*/, std::string_view /*aText*/) {}
  /// A solid line with flat ends in aColor.
  virtual void DrawLine(TFloatPoint /*aFrom*/, TFloatPoint /*aTo*/, float /*aWidth*/, std::uint32_t /*aColor*/) {}
  /// Anti-aliased open polyline, then the filled polygon aFill (may be empty).
  virtual void DrawPolyline(const std::vector<TFloatPoint>& /*aLine*/, float /*aWidth*/,
                            const std::vector<TFloatPoint>& /*aFill*/, std::uint32_t /*aColor*/) {}
  /// Anti-aliased path of closed contours in device units, stroked with a hair line and filled.
  virtual void FillPath(const std::vector<TOutlineContour>& /*aPath*/, std::uint32_t /*aColor*/) {}
  /// Fills a rectangle (the background of a non-transparent viewer).
  virtual void FillRect(const TEquationRect& /*aRect*/, std::uint32_t /*aColor*/) {}
  /// The debug frame: a red rectangle and a short baseline mark.
  virtual void DrawDebugFrame(const TEquationRect& /*aFrame*/, TEquationPoint /*aBaseline*/) {}
};

}  // namespace anchor::equation
