#include "app/forms/graphic_to_string.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace app {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
// The header of the bitmap's fourth version: the first that names an alpha mask. Qt's own
// bitmap writer writes 24 bits and so turns every transparent pixel black.
constexpr std::uint32_t kInfoHeaderSize = 108;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kColorSpaceSRGB = 0x73524742;  // "sRGB"

void Put16(std::string& aOut, std::uint16_t aValue) {
  aOut += static_cast<char>(aValue & 0xFF);
  aOut += static_cast<char>(aValue >> 8);
}

void Put32(std::string& aOut, std::uint32_t aValue) {
  for (int shift = 0; shift < 32; shift += 8) aOut += static_cast<char>((aValue >> shift) & 0xFF);
}

}  // namespace

std::string GraphicToString(const QImage& aGraphic) {
  if (aGraphic.isNull()) return {};
  // Straight (not premultiplied) alpha, as the bitmap file keeps it; a picture without alpha
  // becomes opaque.
  const QImage image = aGraphic.convertToFormat(QImage::Format_ARGB32);
  const std::uint64_t width = static_cast<std::uint64_t>(image.width());
  const std::uint64_t height = static_cast<std::uint64_t>(image.height());
  const std::uint64_t pixelBytes = width * height * 4;
  const std::uint64_t offset = kFileHeaderSize + kInfoHeaderSize;
  if (pixelBytes > std::numeric_limits<std::uint32_t>::max() - offset)
    throw std::length_error("picture too large for a bitmap file");

  std::string out;
  out.reserve(static_cast<std::size_t>(offset + pixelBytes));
  out += "BM";
  Put32(out, static_cast<std::uint32_t>(offset + pixelBytes));
  Put32(out, 0);  // reserved
  Put32(out, static_cast<std::uint32_t>(offset));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));  // positive: the bottom row first
  Put16(out, 1);                                   // planes
  Put16(out, 32);                                  // bits a pixel
  Put32(out, kBitFields);
  Put32(out, static_cast<std::uint32_t>(pixelBytes));
  Put32(out, static_cast<std::uint32_t>(std::max(0, image.dotsPerMeterX())));
  Put32(out, static_cast<std::uint32_t>(std::max(0, image.dotsPerMeterY())));
  Put32(out, 0);  // colours used
  Put32(out, 0);  // important colours
  Put32(out, 0x00FF0000);  // red mask
  Put32(out, 0x0000FF00);  // green
  Put32(out, 0x000000FF);  // blue
  Put32(out, 0xFF000000);  // alpha
  Put32(out, kColorSpaceSRGB);
  out.append(36 + 12, '\0');  // end points and gammas, unused with sRGB
  for (int y = image.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) Put32(out, line[x]);  // 0xAARRGGBB: B, G, R, A in the file
  }
  return out;
}

QImage StringToGraphic(const std::string& aData) {
  if (aData.empty()) return {};
  return QImage::fromData(QByteArrayView(aData.data(), static_cast<qsizetype>(aData.size())), "BMP");
}

}  // namespace app
