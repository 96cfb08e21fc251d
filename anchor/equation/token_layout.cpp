// Measuring and painting of a token tree: the box model with its caches, the generic
// composition of children and scripts, and the geometry of literals, spaces, fractions, roots
// and large delimiters. Everything is in integer device units of the canvas; y grows downwards.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "anchor/equation/command_token_classes.h"
#include "anchor/equation/literal_token_classes.h"
#include "anchor/equation/regex.h"

namespace anchor::equation {

namespace {

constexpr char32_t kMinusSign = 0x2212;
constexpr char32_t kHyphenMinus = 0x002D;

std::u32string Decode(std::string_view aText) { return DecodeUtf8(aText); }

// An all-zero value marks an empty cache. A token that really measures 0 by 0 is therefore
// measured again on each call, while a size such as {12, 0} counts as stored.
bool Unset(const TEquationSize& aSize) { return aSize.cx == 0 && aSize.cy == 0; }
bool Unset(const TEquationPoint& aPoint) { return aPoint.x == 0 && aPoint.y == 0; }

std::int32_t LineGap(const TOutlineTextMetrics& aMetrics) { return static_cast<std::int32_t>(aMetrics.otmLineGap); }

// Nearest integer, ties to even.
std::int32_t Nearest(double aValue) { return static_cast<std::int32_t>(std::nearbyint(aValue)); }

// Two equal points give a zero vector instead of a division by zero, and Offset along that vector
// leaves its point where it was.
TFloatPoint Unit(TFloatPoint aFrom, TFloatPoint aTo) {
  const float dx = aTo.x - aFrom.x, dy = aTo.y - aFrom.y;
  const float length = std::hypot(dx, dy);
  return length > 0 ? TFloatPoint{dx / length, dy / length} : TFloatPoint{};
}

TFloatPoint Offset(TFloatPoint aPoint, TFloatPoint aDirection, float aFactor) {
  return {aPoint.x + aDirection.x * aFactor, aPoint.y + aDirection.y * aFactor};
}

}  // namespace

// --- box model and caches -----------------------------------------------------------------

TOutlineTextMetrics TCustomToken::GetFontMetrics(TEquationCanvas& aCanvas) {
  // The canvas holds one current font, and measuring or painting another token changes it. Each
  // token therefore selects its own font again before it asks for metrics.
  aCanvas.SetFont(FFont);
  return aCanvas.GetFontMetrics();
}

TGlyphMetrics TCustomToken::GetGlyphMetrics(TEquationCanvas& aCanvas, char32_t aChar) {
  aCanvas.SetFont(FFont);
  return aCanvas.GetGlyphMetrics(aChar);
}

// The stored size is keyed by neither canvas nor font. While it is set, a call with another canvas
// gets the earlier measurement, so a change to the font, text, children or scripts calls for an
// emptied cache.
TEquationSize TCustomToken::GetSize(TEquationCanvas& aTargetCanvas) {
  aTargetCanvas.SetFont(FFont);
  if (Unset(FSaveSize)) FSaveSize = DoGetExtents(aTargetCanvas);
  return FSaveSize;
}

TEquationSize TCustomToken::GetBaseSize(TEquationCanvas& aTargetCanvas) {
  aTargetCanvas.SetFont(FFont);
  if (Unset(FSaveBaseSize)) FSaveBaseSize = DoGetBaseExtents(aTargetCanvas);
  return FSaveBaseSize;
}

// Gives the distance from the box's top down to the baseline in y, with a superscript's rise
// included. DoGetBaseAnchorPoint leaves scripts out and is worked out afresh on each call.
TEquationPoint TCustomToken::GetAnchorPoint(TEquationCanvas& aTargetCanvas) {
  aTargetCanvas.SetFont(FFont);
  if (Unset(FSaveAnchorpoint)) FSaveAnchorpoint = DoGetAnchorPoint(aTargetCanvas);
  return FSaveAnchorpoint;
}

TEquationPoint TCustomToken::GetSubScriptAnchorPoint(TEquationCanvas& aTargetCanvas) {
  const TEquationPoint anchor = GetAnchorPoint(aTargetCanvas);
  const TEquationPoint offset = GetSubScriptOffset(aTargetCanvas);
  return {anchor.x + offset.x, anchor.y + offset.y};
}

// aAnchor is the pen position on the baseline, not a corner of the box. DoPaintTo takes it by
// value, so the pen's moves inside the token don't reach the caller, which has to step past the
// token itself, as DoPaintBaseTo does with GetSize.
void TCustomToken::PaintTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor) {
  aTargetCanvas.SetFont(FFont);
  aTargetCanvas.TokenPainted(*this, aAnchor);
  DoPaintTo(aTargetCanvas, aRect, aAnchor);
  if (ShowDebugRect()) {
    const TEquationPoint anchor = GetAnchorPoint(aTargetCanvas);
    const TEquationSize size = GetSize(aTargetCanvas);
    // The box top is the baseline less the ascent: a pen at y 100 and an anchor of 26 put the
    // frame's top at 74.
    const std::int32_t top = aAnchor.y - anchor.y;
    aTargetCanvas.DrawDebugFrame({aAnchor.x, top, aAnchor.x + size.cx, top + size.cy}, aAnchor);
  }
}

// --- generic composition ------------------------------------------------------------------

TEquationPoint TCustomToken::DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) {
  TEquationPoint result;
  FChildList.ForEach([&](TCustomToken* child) {
    const TEquationPoint anchor = child->GetAnchorPoint(aTargetCanvas);
    result.x = std::max(result.x, anchor.x);
    result.y = std::max(result.y, anchor.y);
  });
  return result;
}

// Children share one baseline, so the height is the largest ascent plus the largest descent and
// may exceed that of the tallest child. Heights 10 and 12 with anchors 7 and 6 give an ascent of
// 7, a descent of 6 and a height of 13.
TEquationSize TCustomToken::DoGetBaseExtents(TEquationCanvas& aTargetCanvas) {
  std::int32_t width = 0, ascent = 0, descent = 0;
  FChildList.ForEach([&](TCustomToken* child) {
    const TEquationSize size = child->GetSize(aTargetCanvas);
    const TEquationPoint anchor = child->GetAnchorPoint(aTargetCanvas);
    width += size.cx;
    ascent = std::max(ascent, anchor.y);
    descent = std::max(descent, size.cy - anchor.y);
  });
  return {width, ascent + descent};
}

TEquationPoint TCustomToken::DoGetAnchorPoint(TEquationCanvas& aTargetCanvas) {
  TEquationPoint result = DoGetBaseAnchorPoint(aTargetCanvas);
  if (FSuperScriptToken) {
    const TEquationPoint offset = GetSuperScriptOffset(aTargetCanvas);
    // The offset is negative when the script is raised, so its size plus the script's own ascent
    // is how far the script reaches above the baseline. A subscript has no part in the anchor.
    result.y = std::max(result.y, std::abs(offset.y) + FSuperScriptToken->GetAnchorPoint(aTargetCanvas).y);
  }
  return result;
}

// Starts from the base box and lets each script push the ascent or descent outwards. It must agree
// with DoPaintTo, which places scripts from the end of the base.
TEquationSize TCustomToken::DoGetExtents(TEquationCanvas& aTargetCanvas) {
  const TEquationSize base = GetBaseSize(aTargetCanvas);
  std::int32_t ascent = DoGetBaseAnchorPoint(aTargetCanvas).y;
  std::int32_t descent = base.cy - ascent;
  std::int32_t width = base.cx;
  if (FSubScriptToken) {
    const TEquationPoint offset = GetSubScriptOffset(aTargetCanvas);
    const TEquationSize size = FSubScriptToken->GetSize(aTargetCanvas);
    width = base.cx + offset.x + size.cx;
    descent = std::max(descent, size.cy - FSubScriptToken->GetAnchorPoint(aTargetCanvas).y + offset.y);
  }
  if (FSuperScriptToken) {
    const TEquationPoint offset = GetSuperScriptOffset(aTargetCanvas);
    const TEquationSize size = FSuperScriptToken->GetSize(aTargetCanvas);
    // The scripts stand one above the other, so the wider one decides. With a base of 20, offsets
    // of 2, a subscript of 8 and a superscript of 12, the width goes from 30 to 34.
    width = std::max(width, base.cx + offset.x + size.cx);
    ascent = std::max(ascent, std::abs(offset.y) + FSuperScriptToken->GetAnchorPoint(aTargetCanvas).y);
  }
  return {width, std::max(base.cy, ascent + descent)};
}

// The result is relative to the baseline, and positive y is down. The font's own offset is the
// least drop, and a tall script is pushed lower. With a font offset of 3, an x-height of 8 and a
// line gap of 2, a script 20 high with ascent 16 gets max(3, 16 - 7 - 4) = 5.
TEquationPoint TCustomToken::GetSubScriptOffset(TEquationCanvas& aTargetCanvas) {
  if (!FSubScriptToken) return {};
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  const TEquationSize size = FSubScriptToken->GetSize(aTargetCanvas);
  const std::int32_t ascent = FSubScriptToken->GetAnchorPoint(aTargetCanvas).y;
  return {m.otmptSubscriptOffset.x,
          std::max(m.otmptSubscriptOffset.y, ascent - (m.otmsXHeight - LineGap(m) / 2) - (size.cy - ascent))};
}

TEquationPoint TCustomToken::GetSuperScriptOffset(TEquationCanvas& aTargetCanvas) {
  if (!FSuperScriptToken) return {};
  // Uses the uncached base anchor on purpose: GetAnchorPoint calls this method when there is a
  // superscript, so asking for it here would recurse without end.
  const TEquationPoint base = DoGetBaseAnchorPoint(aTargetCanvas);
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  const TEquationSize size = FSuperScriptToken->GetSize(aTargetCanvas);
  const std::int32_t ascent = FSuperScriptToken->GetAnchorPoint(aTargetCanvas).y;
  // Scales the font's measures to the real height of the base, so a script on a tall base rises
  // with it. A font ascent of zero gives a factor of 0 and avoids the division.
  const double f = m.tmAscent != 0 ? std::abs(double(base.y) / m.tmAscent) : 0.0;
  const std::int32_t c1 = Nearest((m.tmAscent - m.otmptSuperscriptOffset.y) * f);
  const std::int32_t c2 = (m.tmAscent - m.otmAscent) / 2 + ascent;
  const std::int32_t v = std::min(c1, c2) - base.y;
  const std::int32_t u = -(LineGap(m) / 2 + Nearest(m.otmsXHeight * f) + size.cy - base.y);
  // Negative y is up, so min picks the higher of the two candidates. Take tmAscent 20, otmAscent
  // 18, superscript offset 8, x-height 9, line gap 2, base.y 20, and a script 10 high with ascent
  // 8: v is min(12, 9) - 20 = -11, u is -(1 + 9 + 10 - 20) = 0, and y becomes -11.
  return {m.otmptSubscriptOffset.x, std::min(v, u)};
}

void TCustomToken::DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor) {
  FChildList.ForEach([&](TCustomToken* child) {
    child->PaintTo(aTargetCanvas, aRect, aAnchor);
    // The step is the child's full width, scripts included. When the loop ends, aAnchor stands at
    // the right end of the base, which is where the scripts are attached.
    aAnchor.x += child->GetSize(aTargetCanvas).cx;
  });
}

namespace {
void PaintScript(TCustomToken* aScript, TEquationPoint aOffset, TEquationCanvas& aCanvas, const TEquationRect& aRect,
                 TEquationPoint aAnchor) {
  const TEquationRect moved{aRect.Left + aOffset.x, aRect.Top + aOffset.y, aRect.Right + aOffset.x,
                            aRect.Bottom + aOffset.y};
  // A local copy moves with the script, so the subscript and the superscript both start from the
  // same pen position.
  TEquationPoint anchor{aAnchor.x + aOffset.x, aAnchor.y + aOffset.y};
  aScript->PaintTo(aCanvas, moved, anchor);
}
}  // namespace

void TCustomToken::DoPaintSubScriptTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                      TEquationPoint aAnchor) {
  if (FSubScriptToken)
    PaintScript(FSubScriptToken.get(), GetSubScriptOffset(aTargetCanvas), aTargetCanvas, aRect, aAnchor);
}

void TCustomToken::DoPaintSuperScriptTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                        TEquationPoint aAnchor) {
  if (FSuperScriptToken)
    PaintScript(FSuperScriptToken.get(), GetSuperScriptOffset(aTargetCanvas), aTargetCanvas, aRect, aAnchor);
}

void TCustomToken::DoPaintScriptsTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                    TEquationPoint aAnchor) {
  DoPaintSubScriptTo(aTargetCanvas, aRect, aAnchor);
  DoPaintSuperScriptTo(aTargetCanvas, aRect, aAnchor);
}

void TCustomToken::DoPaintTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint aAnchor) {
  const TEquationRect rect = aRect;
  TEquationPoint anchor = aAnchor;
  // The base has to be painted first, because it moves the local anchor to its right end and the
  // scripts are placed from there. An override of DoPaintBaseTo has to advance aAnchor too, or the
  // scripts land on top of the base.
  DoPaintBaseTo(aTargetCanvas, rect, anchor);
  DoPaintScriptsTo(aTargetCanvas, rect, anchor);
}

// --- literals -------------------------------------------------------------------------------

// A literal's box hugs the ink of its glyphs, padded by the font's line gap (half above).
TEquationPoint TLiteralToken::DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) {
  const std::u32string caption = Decode(GetCaption());
  if (caption.empty()) return {};
  std::int32_t top = 0;
  // The glyph origin's y is the top of the ink above the baseline. As the maximum starts at 0, a
  // caption whose ink lies wholly below the baseline still gets a top of 0.
  for (const char32_t c : caption) top = std::max(top, GetGlyphMetrics(aTargetCanvas, c).gmptGlyphOrigin.y);
  return {0, top + LineGap(GetFontMetrics(aTargetCanvas)) / 2};
}

TEquationSize TLiteralToken::DoGetBaseExtents(TEquationCanvas& aTargetCanvas) {
  const std::string caption = GetCaption();
  if (caption.empty()) return {};
  std::int32_t height = 0;
  for (const char32_t c : Decode(caption))
    height = std::max(height, static_cast<std::int32_t>(GetGlyphMetrics(aTargetCanvas, c).gmBlackBoxY));
  // The whole gap goes into the height, but only half of it, rounded down, into the anchor: a gap
  // of 5 puts 2 units above the ink and leaves 3 for below.
  const std::int32_t gap = LineGap(GetFontMetrics(aTargetCanvas));
  return {aTargetCanvas.TextWidth(caption), height + gap};
}

void TLiteralToken::DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect&, TEquationPoint& aAnchor) {
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  // otmDescent is negative, so both terms move the text up: a baseline at 100, otmAscent 16 and
  // otmDescent -4 give y 80.
  aTargetCanvas.TextOut(aAnchor.x, aAnchor.y - m.otmAscent + m.otmDescent, GetCaption());
  // Advances by the base width, not by GetSize, since that would count the scripts' width before
  // they are painted.
  aAnchor.x += GetBaseSize(aTargetCanvas).cx;
}

// --- spaces ---------------------------------------------------------------------------------

std::int32_t TCustomSpaceLiteral::CaptionHeight(TEquationCanvas& aTargetCanvas) {
  // The qualified call skips virtual dispatch. A plain DoGetExtents would land in the space
  // classes' overrides, which call this method again without end.
  return GetCaption().empty() ? 0 : TLiteralToken::DoGetExtents(aTargetCanvas).cy;
}

// Replaces the full extents rather than the base extents, so the width is that of the caption
// alone and scripts add nothing to it.
TEquationSize TCustomSpaceLiteral::DoGetExtents(TEquationCanvas& aTargetCanvas) {
  aTargetCanvas.SetFont(FFont);
  const std::int32_t width = aTargetCanvas.TextWidth(GetCaption());
  return {width, CaptionHeight(aTargetCanvas)};
}

TEquationSize TLatexSpaceLiteral::DoGetExtents(TEquationCanvas& aTargetCanvas) {
  aTargetCanvas.SetFont(FFont);
  // The unit is the width of one U+2000 character in this token's font, which the caption doesn't
  // affect. A unit of 36 with a numerator of 3 and a denominator of 18 makes a space 6 wide.
  const std::int32_t quad = aTargetCanvas.TextWidth("\u2000");
  return {MulDiv(quad, GetQuadNumerator(), GetQuadDenominator()), CaptionHeight(aTargetCanvas)};
}

// --- fractions ------------------------------------------------------------------------------

std::int32_t TFracOperationToken::GetBarThickness(TEquationCanvas& aTargetCanvas) {
  // Taking the minus sign's ink height makes the bar follow the font size. A glyph without ink
  // gives 0, and painting then draws no bar.
  return static_cast<std::int32_t>(GetGlyphMetrics(aTargetCanvas, kMinusSign).gmBlackBoxY);
}

// The bar lies at the height of the minus sign's top above the baseline.
TEquationPoint TFracOperationToken::DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) {
  if (FChildList.Empty()) return {};
  const std::int32_t numerator = FChildList.First()->GetSize(aTargetCanvas).cy;
  // With a numerator 20 high and a minus sign whose top is 6 above the baseline, the anchor is 26.
  // The bar at 20 below the box top is then 6 above the baseline, level with a minus sign beside
  // the fraction.
  return {0, numerator + GetGlyphMetrics(aTargetCanvas, kMinusSign).gmptGlyphOrigin.y};
}

TEquationSize TFracOperationToken::DoGetBaseExtents(TEquationCanvas& aTargetCanvas) {
  if (FChildList.Empty()) return {};
  const TEquationSize numerator = FChildList.First()->GetSize(aTargetCanvas);
  const TEquationSize denominator = FChildList.Last()->GetSize(aTargetCanvas);
  const std::int32_t t = GetBarThickness(aTargetCanvas);
  const auto hyphen = static_cast<std::int32_t>(GetGlyphMetrics(aTargetCanvas, kHyphenMinus).gmBlackBoxX);
  // The hyphen's width lets the bar reach beyond the wider part. Heights of 20 and 18 with a bar
  // of 2 give 20 + 2 + 1 + 18 = 41: the denominator starts at 22, just under the bar, and the t /
  // 2 remains below it.
  return {std::max(numerator.cx, denominator.cx) + hyphen, numerator.cy + t + t / 2 + denominator.cy};
}

void TFracOperationToken::DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                        TEquationPoint& aAnchor) {
  if (FChildList.Empty()) return;
  TCustomToken* numerator = FChildList.First();
  TCustomToken* denominator = FChildList.Last();
  const std::int32_t x0 = aAnchor.x;
  const std::int32_t top = aAnchor.y - GetAnchorPoint(aTargetCanvas).y;
  const std::int32_t width = GetSize(aTargetCanvas).cx;
  const TEquationSize n = numerator->GetSize(aTargetCanvas);
  const TEquationSize d = denominator->GetSize(aTargetCanvas);
  const std::int32_t t = GetBarThickness(aTargetCanvas);
  // Both parts are centred on the same middle: a numerator 10 wide in a width of 30 starts at x0 +
  // 10. Each part gets its own anchor, built from its box top plus its own ascent.
  TEquationPoint anchor{x0 + width / 2 - n.cx / 2, top + numerator->GetAnchorPoint(aTargetCanvas).y};
  numerator->PaintTo(aTargetCanvas, aRect, anchor);
  if (t > 0) {
    // A pen of width t centred on y covers y - t/2 .. y + t/2 as the geometric pen does.
    const float y = float(top + n.cy);
    aTargetCanvas.DrawLine({float(x0), y}, {float(x0 + width), y}, float(t), FFont.Color);
  }
  anchor = {x0 + width / 2 - d.cx / 2, top + n.cy + t + denominator->GetAnchorPoint(aTargetCanvas).y};
  denominator->PaintTo(aTargetCanvas, aRect, anchor);
  aAnchor.x = x0 + width;
}

// --- roots ----------------------------------------------------------------------------------

namespace {
struct TRootParts {
  TCustomToken* Radicand = nullptr;
  TCustomToken* Index = nullptr;
};
// The radicand is the last child, and an index exists only from two children on, so a lone child
// isn't taken for both. Callers return early on an empty list before they get here.
TRootParts RootParts(const TTokenList& aChildren) {
  return {aChildren.Last(), aChildren.Count() >= 2 ? aChildren.First() : nullptr};
}
}  // namespace

TEquationSize TSqrtOperationToken::DoGetBaseExtents(TEquationCanvas& aTargetCanvas) {
  if (FChildList.Empty()) return {};
  const auto [radicand, index] = RootParts(FChildList);
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  const std::int32_t t = static_cast<std::int32_t>(GetGlyphMetrics(aTargetCanvas, kMinusSign).gmBlackBoxY);
  const std::int32_t aw = m.tmAveCharWidth;
  const TEquationSize r = radicand->GetSize(aTargetCanvas);
  const std::int32_t rAscent = radicand->GetAnchorPoint(aTargetCanvas).y;
  // The 2 * aw is the room for the sign left of the radicand, and the 2 * t is the bar's run past
  // it. DoPaintBaseTo uses the same amounts, so change them together.
  std::int32_t cx = 2 * aw + r.cx + 2 * t;
  std::int32_t cy = r.cy + t - m.otmDescent;  // the radical's height; otmDescent is negative
  if (index) {
    const TEquationSize i = index->GetSize(aTargetCanvas);
    const std::int32_t iAscent = index->GetAnchorPoint(aTargetCanvas).y;
    // The index's baseline lies a cap height above the root's, so its top is iAscent +
    // otmsCapEmHeight above the root's baseline. With 9 and 12 against a radicand ascent of 15, a
    // radical of 25 grows by 6 to 31. An index taller than the radical instead sets the height by
    // its own size or by its top plus everything below the baseline.
    if (i.cy > cy)
      cy = std::max(i.cy, iAscent + m.otmsCapEmHeight + r.cy - rAscent - m.otmDescent);
    else
      cy += std::max(0, iAscent + m.otmsCapEmHeight - rAscent);
    // The sign's left part already has room for an index up to aw wide, so only the excess widens
    // the root: 16 against an aw of 10 adds 6.
    cx += std::max(0, i.cx - aw);
  }
  aTargetCanvas.SetFont(FFont);
  // A small or empty radicand still gets a sign of normal text height. The font is selected again
  // just before, because measuring the children may have left theirs on the canvas.
  return {cx, std::max(cy, t + aTargetCanvas.TextHeight(" ") - m.otmDescent)};
}

TEquationPoint TSqrtOperationToken::DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) {
  if (FChildList.Empty()) return {};
  const auto [radicand, index] = RootParts(FChildList);
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  const std::int32_t t = static_cast<std::int32_t>(GetGlyphMetrics(aTargetCanvas, kMinusSign).gmBlackBoxY);
  // The anchor is derived from the base size, so DoGetBaseExtents must not ask for this token's
  // own anchor, or the two would call each other without end.
  const std::int32_t height = GetBaseSize(aTargetCanvas).cy;
  TCustomToken* first = FChildList.First();
  // Holds when the first child alone is as tall as the base box, as when an index's own height
  // decided it. The anchor then comes from that child and not from the radicand.
  if (first->GetSize(aTargetCanvas).cy == height) {
    const std::int32_t ascent = first->GetFontMetrics(aTargetCanvas).tmAscent;
    return {0, first->GetAnchorPoint(aTargetCanvas).y + ascent + 2 * t};
  }
  const std::int32_t radical = radicand->GetSize(aTargetCanvas).cy + t - m.otmDescent;
  // Whatever the box has beyond the radical lies above it and pushes the baseline down. A height
  // of 34, a radical of 28, a radicand ascent of 15 and a t of 4 give 6 + 15 + 5 = 26.
  return {0, height - radical + radicand->GetAnchorPoint(aTargetCanvas).y + MulDiv(t, 5, 4)};
}

void TSqrtOperationToken::DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                        TEquationPoint& aAnchor) {
  if (FChildList.Empty()) return;
  const auto [radicand, index] = RootParts(FChildList);
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  const std::int32_t t = static_cast<std::int32_t>(GetGlyphMetrics(aTargetCanvas, kMinusSign).gmBlackBoxY);
  const std::int32_t aw = m.tmAveCharWidth;
  aTargetCanvas.SetFont(FFont);
  const std::int32_t spaceHeight = aTargetCanvas.TextHeight(" ");
  const std::int32_t baseWidth = GetBaseSize(aTargetCanvas).cx;
  // This is the index's baseline, a cap height above the root's, as the extents assume.
  TEquationPoint p{aAnchor.x, aAnchor.y - m.otmsCapEmHeight};
  if (index) {
    const std::int32_t indexWidth = index->GetSize(aTargetCanvas).cx;
    // A narrow index is moved right so that it ends aw from the start. For a width of 4 and an aw
    // of 10, p.x goes up by 6 and later down by 6; for a width of 16 it only goes up by 6. The net
    // shift equals the width the extents added.
    p.x += std::max(0, aw - indexWidth);
    TEquationPoint indexAnchor = p;
    index->PaintTo(aTargetCanvas, aRect, indexAnchor);
    p.x += indexWidth - aw;
  }
  // The descent is negative, so this lowers p by half of it and sets the height where the
  // down-stroke begins. It comes after the index is painted, which must stay on the unshifted
  // line.
  p.y -= radicand->GetFontMetrics(aTargetCanvas).otmDescent / 2;
  const TEquationSize r = radicand->GetSize(aTargetCanvas);
  const std::int32_t frameTop = aAnchor.y - radicand->GetAnchorPoint(aTargetCanvas).y - t;
  // Applies the same least height as the extents: a frame top of 83, a t of 2 and a radicand of 20
  // would end at 105, but a blank 24 high moves the bottom to 109.
  const std::int32_t frameBottom = std::max(frameTop + t + r.cy, frameTop + t + spaceHeight);
  const std::int32_t frameRight = p.x + 2 * aw;

  // The radical sign: a short tick left of A, the thick down-stroke A-B, the up-stroke to the
  // frame's top right corner and the bar over the radicand, 2t past it.
  const float ft = float(t);
  const TFloatPoint a{float(p.x) + 4 * ft, float(p.y)};
  const TFloatPoint b{a.x + (float(frameRight) - a.x) / 3, float(frameBottom)};
  const TFloatPoint d = Unit(a, b);
  // Turns the stroke's direction by a right angle. For a stroke straight down, {0, 1}, the normal
  // is {1, 0}, so q lies t to the right of A and c lies 4t to its left, back at p.x.
  const TFloatPoint n{d.y, -d.x};
  const TFloatPoint q = Offset(a, n, ft);
  const TFloatPoint c = Offset(a, n, -4 * ft);
  const TFloatPoint e{float(frameRight), float(frameTop)};
  const TFloatPoint be = Offset(b, Unit(b, e), ft);
  const TFloatPoint g{e.x + float(r.cx) + 2 * ft, e.y};
  // The line passes through A twice, out to the tick's end and back, so that one polyline draws
  // the whole sign. The second list is the four-cornered area that makes the down-stroke thick.
  aTargetCanvas.DrawPolyline({b, be, q, a, c, a, b, e, g}, ft, {b, be, q, a}, FFont.Color);

  // Starts at frameRight, where the up-stroke ends, and on the root's own baseline rather than at
  // p.y, which belongs to the sign.
  TEquationPoint radicandAnchor{p.x + 2 * aw, aAnchor.y};
  radicand->PaintTo(aTargetCanvas, aRect, radicandAnchor);
  aAnchor.x += baseWidth;
}

// --- large delimiters -----------------------------------------------------------------------

namespace {
// One unit of space is added to the ink width of the first character. An empty delimiter takes no
// width at all.
std::int32_t DelimiterWidth(TCustomToken& aToken, TEquationCanvas& aCanvas, std::string_view aChar) {
  const std::u32string chars = Decode(aChar);
  if (chars.empty()) return 0;
  return static_cast<std::int32_t>(aToken.GetGlyphMetrics(aCanvas, chars.front()).gmBlackBoxX) + 1;
}
}  // namespace

TEquationSize TLeftOperationToken::DoGetBaseExtents(TEquationCanvas& aTargetCanvas) {
  // The qualified call measures the content without delimiters. Content 30 wide between two
  // delimiters with 5 units of ink each gives 30 + 6 + 6 + 1 = 43.
  const TEquationSize content = TOpeningDelimiterToken::DoGetBaseExtents(aTargetCanvas);
  return {content.cx + DelimiterWidth(*this, aTargetCanvas, FStartText) + DelimiterWidth(*this, aTargetCanvas, FEndText) + 1,
          content.cy};
}

TEquationPoint TLeftOperationToken::GetSuperScriptOffset(TEquationCanvas& aTargetCanvas) {
  if (!FSuperScriptToken) return {};
  const TEquationPoint base = DoGetBaseAnchorPoint(aTargetCanvas);
  const std::int32_t ascent = FSuperScriptToken->GetAnchorPoint(aTargetCanvas).y;
  const TOutlineTextMetrics m = GetFontMetrics(aTargetCanvas);
  // Lines the script's top up with the content's top, then raises it by the font's ascent less its
  // cap height. A base of 30, a script ascent of 8, otmAscent 16 and cap height 12 give -26.
  return {m.otmptSubscriptOffset.x, -(base.y - ascent + m.otmAscent - m.otmsCapEmHeight)};
}

void TLeftOperationToken::DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                        TEquationPoint& aAnchor) {
  PaintStretchedGlyph(aTargetCanvas, FStartText, aAnchor);
  aAnchor.x += DelimiterWidth(*this, aTargetCanvas, FStartText);
  const std::int32_t contentWidth = TOpeningDelimiterToken::DoGetBaseExtents(aTargetCanvas).cx;
  // The content moves a copy of the pen, and aAnchor is then advanced by the measured width. The
  // font is selected again because measuring the content may have changed it.
  TEquationPoint content = aAnchor;
  aTargetCanvas.SetFont(FFont);
  TOpeningDelimiterToken::DoPaintBaseTo(aTargetCanvas, aRect, content);
  aAnchor.x += contentWidth;
  if (!FEndText.empty()) {
    PaintStretchedGlyph(aTargetCanvas, FEndText, aAnchor);
    aAnchor.x += DelimiterWidth(*this, aTargetCanvas, FEndText);
  }
}

// The glyph keeps its normal width and is stretched from 1 unit below the token's top to
// 1 unit above its bottom.
void TLeftOperationToken::PaintStretchedGlyph(TEquationCanvas& aTargetCanvas, std::string_view aChar,
                                              TEquationPoint aAnchor) {
  const std::u32string chars = Decode(aChar);
  if (chars.empty()) return;
  const TGlyphMetrics normal = GetGlyphMetrics(aTargetCanvas, chars.front());
  const TGlyphOutline outline = aTargetCanvas.GetGlyphOutline(chars.front());
  // A glyph without ink has nothing to stretch, and its zero box would be a divisor in the scales
  // below.
  if (outline.Contours.empty() || outline.Metrics.gmBlackBoxX == 0 || outline.Metrics.gmBlackBoxY == 0) return;
  const std::int32_t contentHeight = TOpeningDelimiterToken::DoGetBaseExtents(aTargetCanvas).cy;
  const std::int32_t ascent = GetAnchorPoint(aTargetCanvas).y;
  // The outline has its own metrics, so the scales relate its box to the wanted one. A normal
  // width of 6 over an outline box of 600 gives 0.01, and a content height of 42 over 800 gives 40
  // / 800 = 0.05.
  const double sx = double(normal.gmBlackBoxX) / outline.Metrics.gmBlackBoxX;
  const double sy = double(contentHeight - 2) / outline.Metrics.gmBlackBoxY;
  // Outline y grows upwards and canvas y downwards, hence the minus. With an origin of 700, a
  // scale of 0.05, an ascent of 26 and a pen at 100, the outline's top at 700 maps to 75 and its
  // bottom at -100 to 115, one unit inside a box from 74 to 116. Subtracting the normal origin in
  // x removes the side bearing, so the ink begins at the pen.
  auto map = [&](TFloatPoint aPoint) {
    return TFloatPoint{float(aPoint.x * sx + aAnchor.x - normal.gmptGlyphOrigin.x),
                       float(outline.Metrics.gmptGlyphOrigin.y * sy + 1 - ascent + aAnchor.y - aPoint.y * sy)};
  };
  std::vector<TOutlineContour> path;
  path.reserve(outline.Contours.size());
  // The map only scales and shifts, so mapping the end and control points is enough to stretch the
  // curves exactly.
  for (const TOutlineContour& contour : outline.Contours) {
    TOutlineContour mapped{map(contour.Start), {}};
    for (const auto& segment : contour.Segments)
      mapped.Segments.push_back({segment.Cubic, map(segment.Control1), map(segment.Control2), map(segment.End)});
    path.push_back(std::move(mapped));
  }
  aTargetCanvas.FillPath(path, FFont.Color);
}

}  // namespace anchor::equation
