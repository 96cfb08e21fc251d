#pragma once
// Compares a picture with its kept reference. With SUITE_UPDATE_REFERENCE=1 the reference is
// written from the actual picture instead (a person looks at it before it is committed). On a
// difference the actual picture and a difference picture are kept beside the test's output.

#include <QImage>
#include <QString>

namespace programs::test {

struct TPictureTolerance {
  /// Largest difference in any colour channel that still counts as equal.
  int ChannelDifference = 32;
  /// Share of the pixels that may differ by more.
  double DifferingShare = 0.005;
};

struct TPictureComparison {
  bool Equal = false;
  /// Why not: size, share of differing pixels, missing reference.
  QString Message;
};

/// aReference is the reference file; failures are kept as <name>.actual.png and
/// <name>.diff.png in aKeepFolder.
TPictureComparison ComparePictures(const QImage& aActual, const QString& aReference, const TPictureTolerance& aTolerance,
                                   const QString& aKeepFolder);

}  // namespace programs::test
