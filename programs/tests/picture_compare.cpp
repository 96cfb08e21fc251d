/*
 * Converts both pictures to one pixel format, then passes them while the share of clearly
 * differing pixels stays within the tolerance. The checks build on each other: update mode returns
 * first, then a readable reference and equal sizes are required before pixels are read. Pictures
 * are written in update mode or on a failure, so a passing comparison saves none.
 */
#include "programs/tests/picture_compare.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cmath>

namespace programs::test {

TPictureComparison ComparePictures(const QImage& aActual, const QString& aReference, const TPictureTolerance& aTolerance,
                                   const QString& aKeepFolder) {
  const QImage actual = aActual.convertToFormat(QImage::Format_ARGB32);
  const char* update = std::getenv("SUITE_UPDATE_REFERENCE");
  if (update && std::strcmp(update, "1") == 0) {
    QDir().mkpath(QFileInfo(aReference).absolutePath());
    const bool saved = actual.save(aReference, "PNG");
    return {saved, saved ? QString() : "cannot write " + aReference};
  }
  const QString base = aKeepFolder + "/" + QFileInfo(aReference).completeBaseName();
  QDir().mkpath(aKeepFolder);
  // A missing or unreadable file gives a null image, and converting that stays null, so the test
  // below covers both cases.
  const QImage reference = QImage(aReference).convertToFormat(QImage::Format_ARGB32);
  if (reference.isNull()) {
    actual.save(base + ".actual.png", "PNG");
    return {false, "no reference picture " + aReference};
  }
  // The loop below indexes both pictures with the actual one's width and height, so unequal sizes
  // must leave here.
  if (reference.size() != actual.size()) {
    actual.save(base + ".actual.png", "PNG");
    return {false, QString("size %1x%2, reference %3x%4")
                       .arg(actual.width()).arg(actual.height()).arg(reference.width()).arg(reference.height())};
  }
  QImage diff(actual.size(), QImage::Format_ARGB32);
  diff.fill(Qt::white);
  long long differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    const QRgb* r = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
    for (int x = 0; x < actual.width(); ++x) {
      const int d = std::max({std::abs(qRed(a[x]) - qRed(r[x])), std::abs(qGreen(a[x]) - qGreen(r[x])),
                              std::abs(qBlue(a[x]) - qBlue(r[x])), std::abs(qAlpha(a[x]) - qAlpha(r[x]))});
      // The worst of the four channels decides: with a tolerance of 32, a difference of 32 is
      // equal and 33 counts.
      if (d > aTolerance.ChannelDifference) {
        ++differing;
        diff.setPixel(x, y, qRgb(255, 0, 0));
      }
    }
  }
  const double share = static_cast<double>(differing) / (static_cast<double>(actual.width()) * actual.height());
  // At 200 x 100 pixels a share of 0.005 lets 100 pixels differ; the 101st fails.
  if (share <= aTolerance.DifferingShare) return {true, {}};
  actual.save(base + ".actual.png", "PNG");
  diff.save(base + ".diff.png", "PNG");
  return {false, QString("%1 % of the pixels differ; kept %2.actual.png and %2.diff.png").arg(share * 100).arg(base)};
}

}  // namespace programs::test
