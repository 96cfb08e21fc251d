/*
 * Compares a rendered picture with an expected one, pixel by pixel within a tolerance, and keeps
 * evidence when they differ. CompareWithReference loads the stored picture, leaves the verdict to
 * ComparePictures and on a mismatch writes the actual picture and a map of the differences. With
 * the environment switch set it overwrites the reference instead and compares nothing.
 */
#include "testing/picture_compare.h"

#include <cstdlib>
#include <cstring>

namespace suite::testing {

namespace {

// A dot counts only behind the last slash: "a/x.png" gives "a/x", while "a.b/x" has no extension
// and stays whole.
std::string Stem(const std::string& aPath) {
  const std::size_t dot = aPath.rfind('.');
  const std::size_t slash = aPath.rfind('/');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? aPath.substr(0, dot) : aPath;
}

}  // namespace

bool UpdateReferences() {
  const char* value = std::getenv("SUITE_UPDATE_REFERENCE");
  return value && std::strcmp(value, "1") == 0;
}

TPictureComparison ComparePictures(const QImage& aActual, const QImage& aExpected,
                                   const TPictureTolerance& aTolerance) {
  // Must come first: the loop below uses the actual picture's width and height to index both.
  if (aActual.size() != aExpected.size())
    return {false, "the size is " + std::to_string(aActual.width()) + "x" + std::to_string(aActual.height()) +
                       ", expected " + std::to_string(aExpected.width()) + "x" + std::to_string(aExpected.height())};
  // Both need the same 32-bit format, because the scan lines are read as QRgb.
  const QImage actual = aActual.convertToFormat(QImage::Format_ARGB32);
  const QImage expected = aExpected.convertToFormat(QImage::Format_ARGB32);
  long long differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    for (int x = 0; x < actual.width(); ++x) {
      const int delta = std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                                  std::abs(qBlue(a[x]) - qBlue(e[x])), std::abs(qAlpha(a[x]) - qAlpha(e[x]))});
      // A deviation equal to ChannelDelta still passes. A pixel counts once, by its worst channel,
      // alpha included.
      if (delta > aTolerance.ChannelDelta) ++differing;
    }
  }
  const long long pixels = static_cast<long long>(actual.width()) * actual.height();
  // The allowance is rounded down: a fraction of 0.01 of 250 pixels is 2.5 and permits 2.
  const bool matches = differing <= static_cast<long long>(aTolerance.DifferingFraction * double(pixels));
  return {matches, std::to_string(differing) + " of " + std::to_string(pixels) + " pixels differ by more than " +
                       std::to_string(aTolerance.ChannelDelta)};
}

TPictureComparison CompareWithReference(const QImage& aActual, const std::string& aReferencePath,
                                        const TPictureTolerance& aTolerance, const std::string& aKeepDir) {
  const QString reference = QString::fromStdString(aReferencePath);
  if (UpdateReferences()) {
    if (!aActual.save(reference, "PNG")) return {false, "the reference " + aReferencePath + " cannot be written"};
    return {true, "reference " + aReferencePath + " written"};
  }
  const QImage expected(reference);
  // Caught before the comparison, which would only report a wrong size for a null image.
  if (expected.isNull())
    return {false, "the reference " + aReferencePath + " cannot be read; run with SUITE_UPDATE_REFERENCE=1 to make it"};
  TPictureComparison result = ComparePictures(aActual, expected, aTolerance);
  if (result.Matches) return result;
  std::string stem = Stem(aReferencePath);
  // For a name without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
  // is kept.
  if (!aKeepDir.empty()) stem = aKeepDir + "/" + stem.substr(stem.find_last_of('/') + 1);
  const QImage actual = aActual.convertToFormat(QImage::Format_ARGB32);
  QImage difference(actual.size(), QImage::Format_ARGB32);
  difference.fill(Qt::white);
  // Pictures of different size have no matching pixels to mark; their difference picture stays
  // white.
  if (actual.size() == expected.size()) {
    const QImage wanted = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x) {
        const QRgb a = actual.pixel(x, y), e = wanted.pixel(x, y);
        const int delta = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                    std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
        // The same limit as in ComparePictures, so the red pixels are the ones counted in the
        // message.
        if (delta > aTolerance.ChannelDelta) difference.setPixel(x, y, qRgb(255, 0, 0));
      }
  }
  actual.save(QString::fromStdString(stem + ".actual.png"), "PNG");
  difference.save(QString::fromStdString(stem + ".diff.png"), "PNG");
  result.Message += "; kept " + stem + ".actual.png and " + stem + ".diff.png";
  return result;
}

}  // namespace suite::testing
