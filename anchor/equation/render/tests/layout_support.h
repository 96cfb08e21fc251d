#pragma once
// Test support of the renderer's tests: a surface that records what is painted and where each
// token starts, and the box dump of a laid-out tree.

#include <string>
#include <vector>

#include "anchor/equation/render/font_metrics.h"
#include "anchor/equation/token_classes.h"

namespace anchor::equation::render::testing {

/// Real metrics; records the tokens' paint origins, the lines and the stretched paths.
class TRecordingCanvas : public TMeasuringCanvas {
 public:
  struct TLine {
    TFloatPoint From, To;
    float Width;
  };
  std::vector<std::pair<const TCustomToken*, TEquationPoint>> Origins;
  std::vector<TLine> Lines;
  std::vector<std::vector<TOutlineContour>> Paths;
  std::vector<std::vector<TFloatPoint>> Polylines;

  void TokenPainted(const TCustomToken& aToken, TEquationPoint aAnchor) override {
    Origins.emplace_back(&aToken, aAnchor);
  }
  void DrawLine(TFloatPoint aFrom, TFloatPoint aTo, float aWidth, std::uint32_t) override {
    Lines.push_back({aFrom, aTo, aWidth});
  }
  void FillPath(const std::vector<TOutlineContour>& aPath, std::uint32_t) override { Paths.push_back(aPath); }
  void DrawPolyline(const std::vector<TFloatPoint>& aLine, float, const std::vector<TFloatPoint>&,
                    std::uint32_t) override {
    Polylines.push_back(aLine);
  }
  TEquationPoint OriginOf(const TCustomToken* aToken) const;
};

/// Made-up metrics for rules worked by hand: every glyph 6 x 9 with its top 9 above the
/// baseline and an advance of 7, except U+2212 (7 x 1, top 5), U+002D (4 x 2, top 4) and the
/// characters of WideChars (advance Wide). tmAscent 12, tmDescent 3, tmAveCharWidth 6,
/// otmAscent 10, otmDescent -2, line gap 2, x-height 6, cap height 9, subscript offset (0, 3),
/// superscript offset (0, 5). Records the tokens' paint origins.
class TFakeCanvas : public TEquationCanvas {
 public:
  std::string WideChars;
  std::int32_t Wide = 7;
  std::vector<std::pair<const TCustomToken*, TEquationPoint>> Origins;

  void SetFont(const TEquationFont& aFont) override { FFont = aFont; }
  const TEquationFont& Font() const override { return FFont; }
  TOutlineTextMetrics GetFontMetrics() override;
  TGlyphMetrics GetGlyphMetrics(char32_t aChar) override;
  TGlyphOutline GetGlyphOutline(char32_t) override { return {}; }
  std::int32_t TextWidth(std::string_view aText) override;
  std::int32_t TextHeight(std::string_view) override { return 15; }
  void TokenPainted(const TCustomToken& aToken, TEquationPoint aAnchor) override {
    Origins.emplace_back(&aToken, aAnchor);
  }

 private:
  TEquationFont FFont;
};

/// Paints aRoot at its anchor point on aCanvas and dumps every token, one a line, indented by
/// depth: class, text, font size, size, base size, anchor and paint origin.
std::string DumpLayout(TCustomToken& aRoot, TRecordingCanvas& aCanvas);

/// The reference font's identity: "version <version string> hash <file hash>".
std::string ReferenceFontIdentity();

}  // namespace anchor::equation::render::testing
