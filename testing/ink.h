#pragma once
// The ink of a part of a picture, for tests that must tell text drawn in the palette's black
// from the grey text of a disabled view (128 or lighter in every style).

#include <algorithm>

#include <QImage>
#include <QRect>

namespace suite::testing {

struct TInk {
  int DarkPixels = 0;  // pixels with every channel below 100
  int Darkest = 255;   // the lightest channel of the darkest pixel; 255 for an empty area
};

inline TInk InkOf(const QImage& aPicture, const QRect& aArea) {
  TInk ink;
  const QRect area = aArea & aPicture.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = aPicture.pixel(x, y);
      const int shade = std::max({qRed(c), qGreen(c), qBlue(c)});
      ink.DarkPixels += shade < 100;
      ink.Darkest = std::min(ink.Darkest, shade);
    }
  return ink;
}

}  // namespace suite::testing
