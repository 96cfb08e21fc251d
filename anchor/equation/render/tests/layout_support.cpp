/*
 * Supplies constant metrics for layouts worked by hand and turns a token tree into comparable
 * text. DumpLayout first paints the tree, which fills the canvas's list of origins, and then walks
 * it again to print each token's measured boxes beside the recorded origin.
 */
#include "anchor/equation/render/tests/layout_support.h"

#include <sstream>

#include "anchor/equation/regex.h"

namespace anchor::equation::render::testing {

namespace {
// Marks a token without a recorded origin; Dump tests only x against it and prints "-".
constexpr std::int32_t kNotPainted = -999999;
}  // namespace

// The first match wins, so after a second paint on the same canvas the old origin is still
// returned unless Origins is cleared in between.
TEquationPoint TRecordingCanvas::OriginOf(const TCustomToken* aToken) const {
  for (const auto& [token, origin] : Origins)
    if (token == aToken) return origin;
  return {kNotPainted, kNotPainted};
}

TOutlineTextMetrics TFakeCanvas::GetFontMetrics() {
  TOutlineTextMetrics m;
  m.tmAscent = 12;
  m.tmDescent = 3;
  m.tmAveCharWidth = 6;
  m.otmAscent = 10;
  // Negative because it is measured upwards from the baseline, unlike the positive tmDescent.
  m.otmDescent = -2;
  m.otmLineGap = 2;
  m.otmsXHeight = 6;
  m.otmsCapEmHeight = 9;
  m.otmptSubscriptOffset = {0, 3};
  m.otmptSuperscriptOffset = {0, 5};
  m.otmEMSquare = 2048;
  return m;
}

TGlyphMetrics TFakeCanvas::GetGlyphMetrics(char32_t aChar) {
  // The hand-worked fractions take their bar thickness from this height of 1 and their extra width
  // from the hyphen's 4, so changing either shifts the expected boxes.
  if (aChar == 0x2212) return {7, 1, {0, 5}, 7};
  if (aChar == 0x2D) return {4, 2, {0, 4}, 7};
  return {6, 9, {0, 9}, 7};
}

std::int32_t TFakeCanvas::TextWidth(std::string_view aText) {
  std::int32_t width = 0;
  // The range test must precede the narrowing to char: U+0161 would otherwise be cut to 0x61 and
  // match "a". With WideChars "a" and Wide 20, "ab" measures 20 + 7 = 27.
  for (const char32_t c : DecodeUtf8(aText))
    width += c < 0x80 && WideChars.find(char(c)) != std::string::npos ? Wide : 7;
  return width;
}

namespace {

void Dump(TCustomToken& aToken, TRecordingCanvas& aCanvas, int aDepth, const char* aRole, std::ostringstream& aOut) {
  const TEquationSize size = aToken.GetSize(aCanvas);
  const TEquationSize base = aToken.GetBaseSize(aCanvas);
  const TEquationPoint anchor = aToken.GetAnchorPoint(aCanvas);
  const TEquationPoint origin = aCanvas.OriginOf(&aToken);
  const bool painted = origin.x != kNotPainted;
  aOut << std::string(2 * aDepth, ' ') << aRole << aToken.ClassName() << " \"" << aToken.Text() << "\" pt "
       << aToken.Font().Size << " size " << size.cx << "," << size.cy << " base " << base.cx << "," << base.cy
       << " anchor " << anchor.x << "," << anchor.y << " at ";
  if (painted)
    aOut << origin.x << "," << origin.y << "\n";
  else
    aOut << "-\n";
  // Children come before the subscript and superscript; the golden text depends on this order.
  aToken.ChildList().ForEach([&](TCustomToken* child) { Dump(*child, aCanvas, aDepth + 1, "", aOut); });
  if (aToken.SubScriptToken()) Dump(*aToken.SubScriptToken(), aCanvas, aDepth + 1, "_ ", aOut);
  if (aToken.SuperScriptToken()) Dump(*aToken.SuperScriptToken(), aCanvas, aDepth + 1, "^ ", aOut);
}

}  // namespace

std::string DumpLayout(TCustomToken& aRoot, TRecordingCanvas& aCanvas) {
  const TEquationSize size = aRoot.GetSize(aCanvas);
  TEquationPoint anchor = aRoot.GetAnchorPoint(aCanvas);
  // The rectangle starts at (0, 0), so the recorded origins are relative to the root's top left
  // corner.
  aRoot.PaintTo(aCanvas, {0, 0, size.cx, size.cy}, anchor);
  std::ostringstream out;
  Dump(aRoot, aCanvas, 0, "", out);
  return out.str();
}

// Uses the default font record. The hash tells apart two files that carry the same version string.
std::string ReferenceFontIdentity() {
  TFontMetrics& metrics = MetricsFor(TEquationFont{});
  return "version " + metrics.Version() + " hash " + FileHash(metrics.File().Path);
}

}  // namespace anchor::equation::render::testing
