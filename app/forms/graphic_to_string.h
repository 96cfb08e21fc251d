#pragma once
// A picture as a string: the bytes of a bitmap file, the form in which a grid's picture cell
// holds its picture.

#include <QImage>

#include <string>

namespace app {

/// The picture as a bitmap file in a string: 32 bits a pixel (blue, green, red, alpha), rows
/// from the bottom up, with the header that names the alpha channel, so that its transparent
/// pixels stay transparent. Empty for a null picture; a picture too large for a bitmap file
/// (4 GiB) raises std::length_error.
std::string GraphicToString(const QImage& aGraphic);

/// The picture a string of GraphicToString (or any bitmap file) holds; a null image for an
/// empty or damaged one.
QImage StringToGraphic(const std::string& aData);

}  // namespace app
