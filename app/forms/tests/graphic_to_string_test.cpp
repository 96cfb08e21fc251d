// A picture as the bytes of a bitmap file in a string, and back.
#include "app/forms/graphic_to_string.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace app {
namespace {

std::string Bytes(std::initializer_list<int> aBytes) {
  std::string s;
  for (int b : aBytes) s += static_cast<char>(b);
  return s;
}

// Two by two pixels: opaque red, transparent, half-transparent blue and an opaque dark grey.
QImage Sample() {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(255, 0, 0, 255));
  image.setPixel(1, 0, qRgba(0, 0, 0, 0));
  image.setPixel(0, 1, qRgba(0, 0, 255, 128));
  image.setPixel(1, 1, qRgba(1, 2, 3, 255));
  image.setDotsPerMeterX(2835);  // 72 dots an inch
  image.setDotsPerMeterY(3780);  // 96
  return image;
}

// Every byte worked out from the file layout: a 14-byte file header, the 108-byte header of the
// fourth version (the first with an alpha mask), then 4 bytes a pixel, the bottom row first.
TEST(GraphicToString, TheBitmapFileByteForByte) {
  std::string expected = "BM";
  expected += Bytes({138, 0, 0, 0,     // file size: 14 + 108 + 2 * 2 * 4
                     0, 0, 0, 0,       // reserved
                     122, 0, 0, 0,     // the pixels' offset: 14 + 108
                     108, 0, 0, 0,     // header size
                     2, 0, 0, 0,       // width
                     2, 0, 0, 0,       // height, positive: bottom row first
                     1, 0,             // planes
                     32, 0,            // bits a pixel
                     3, 0, 0, 0,       // bit fields
                     16, 0, 0, 0,      // pixel bytes
                     0x13, 0x0B, 0, 0, // 2835 = 0x0B13 dots a metre
                     0xC4, 0x0E, 0, 0, // 3780 = 0x0EC4
                     0, 0, 0, 0, 0, 0, 0, 0,
                     0, 0, 0xFF, 0,    // red mask 0x00FF0000
                     0, 0xFF, 0, 0,    // green
                     0xFF, 0, 0, 0,    // blue
                     0, 0, 0, 0xFF,    // alpha 0xFF000000
                     'B', 'G', 'R', 's'});  // the colour space "sRGB", little-endian
  expected.append(48, '\0');
  expected += Bytes({0xFF, 0, 0, 0x80,  // row 2: blue at half alpha (blue, green, red, alpha)
                     3, 2, 1, 0xFF,     //        1, 2, 3
                     0, 0, 0xFF, 0xFF,  // row 1: red
                     0, 0, 0, 0});      //        transparent
  EXPECT_EQ(GraphicToString(Sample()), expected);
}

// What the string holds reads back pixel for pixel, transparency included; a picture of another
// format is written as 32 bits with alpha, an opaque one with full alpha.
TEST(GraphicToString, ReadsBackWithItsTransparency) {
  const QImage sample = Sample();
  const QImage back = StringToGraphic(GraphicToString(sample));
  ASSERT_FALSE(back.isNull());
  ASSERT_EQ(back.size(), sample.size());
  EXPECT_TRUE(back.hasAlphaChannel());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(back.pixel(x, y), sample.pixel(x, y)) << x << ", " << y;

  // Premultiplied: written straight (half-transparent blue 128 of 255 stays blue 255).
  const std::string premultiplied = GraphicToString(sample.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  EXPECT_EQ(premultiplied.substr(122, 4), Bytes({0xFF, 0, 0, 0x80}));
  QImage opaque(1, 1, QImage::Format_RGB888);
  opaque.setPixel(0, 0, qRgb(10, 20, 30));
  EXPECT_EQ(GraphicToString(opaque).substr(122), Bytes({30, 20, 10, 0xFF}));
}

TEST(GraphicToString, NoPictureIsTheEmptyStringAndDamageReadsAsNone) {
  EXPECT_EQ(GraphicToString(QImage()), "");
  EXPECT_TRUE(StringToGraphic("").isNull());
  const std::string file = GraphicToString(Sample());
  EXPECT_TRUE(StringToGraphic(file.substr(0, 40)).isNull());   // cut inside the header
  EXPECT_TRUE(StringToGraphic("BM" + std::string(200, '\xFF')).isNull());
}

}  // namespace
}  // namespace app
