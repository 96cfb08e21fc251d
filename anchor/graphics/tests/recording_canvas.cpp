/*
 * Answers measuring calls by arithmetic and appends draw calls to public lists in call order.
 * Nothing here clears the lists or the smallest size, so they accumulate over several drawings.
 */
#include "recording_canvas.h"

#include <algorithm>

namespace anchor::graphics::test {

std::vector<TRecordedText> TRecordingCanvas::TextsOf(const QString& aText) const {
  std::vector<TRecordedText> result;
  std::copy_if(Texts.begin(), Texts.end(), std::back_inserter(result),
               [&](const TRecordedText& aRecorded) { return aRecorded.Text == aText; });
  return result;
}

QSize TRecordingCanvas::DoTextExtent(const TFormelFont& aFont, const QString& aText) {
  SmallestSizeSeen = std::min(SmallestSizeSeen, aFont.Size);
  // Both divisions truncate: three characters at 9 points give 13 by 11 pixels.
  return {TW(aText, aFont.Size), TH(aFont.Size)};
}

void TRecordingCanvas::DoTextOut(const TFormelFont& aFont, int aX, int aY, const QString& aText) {
  // Drawing counts too, so a size drawn without being measured still lowers the minimum.
  SmallestSizeSeen = std::min(SmallestSizeSeen, aFont.Size);
  Texts.push_back({QPoint(aX, aY), aText, aFont});
}

void TRecordingCanvas::DoLine(QPoint aFrom, QPoint aTo, const TFormelPen& aPen) {
  Lines.push_back({aFrom, aTo, aPen});
}

// The pen is dropped, so Rects cannot tell outlines apart.
void TRecordingCanvas::DoRectangle(const QRect& aRect, const TFormelPen&, const QColor& aBrushColor,
                                   TFormelBrushStyle aBrushStyle) {
  Rects.push_back({aRect, aBrushColor, aBrushStyle});
}

}  // namespace anchor::graphics::test
