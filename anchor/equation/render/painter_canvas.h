#pragma once
// The painting surface on QPainter: metrics as the measuring surface has them, text drawn
// glyph by glyph at the advances the layout counted (so the picture matches the measured
// boxes exactly), vector strokes and fills anti-aliased. Works on any paint device: QImage
// bitmaps, SVG recording, the viewer widget.

#include "anchor/equation/render/font_metrics.h"

class QPainter;

namespace anchor::equation::render {

class TPainterCanvas : public TMeasuringCanvas {
 public:
  /// aPainter must outlive the canvas.
  explicit TPainterCanvas(QPainter& aPainter) : FPainter(aPainter) {}

  void TextOut(std::int32_t aX, std::int32_t aTop, std::string_view aText) override;
  void DrawLine(TFloatPoint aFrom, TFloatPoint aTo, float aWidth, std::uint32_t aColor) override;
  void DrawPolyline(const std::vector<TFloatPoint>& aLine, float aWidth, const std::vector<TFloatPoint>& aFill,
                    std::uint32_t aColor) override;
  void FillPath(const std::vector<TOutlineContour>& aPath, std::uint32_t aColor) override;
  void DrawDebugFrame(const TEquationRect& aFrame, TEquationPoint aBaseline) override;
  void FillRect(const TEquationRect& aRect, std::uint32_t aColor) override;

 private:
  QPainter& FPainter;
};

}  // namespace anchor::equation::render
