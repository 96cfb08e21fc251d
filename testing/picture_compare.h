#pragma once
// Reference pictures of the tests: an actual picture is compared with a PNG file kept beside
// the test. Two pictures match when at most 0.5 % of the pixels differ by more than 32 in any
// channel (alpha included) and the sizes agree. On a mismatch the actual picture and a
// difference picture are kept next to the reference (NAME.actual.png, NAME.diff.png) for a
// person to look at. With SUITE_UPDATE_REFERENCE=1 in the environment the reference is written
// from the actual picture instead; look at it before committing it.

#include <string>

#include <QImage>

namespace suite::testing {

struct TPictureTolerance {
  int ChannelDelta = 32;          // a pixel differs when a channel differs by more than this
  double DifferingFraction = 0.005;  // at most this share of pixels may differ
};

struct TPictureComparison {
  bool Matches = false;
  std::string Message;  // why not, with the paths of the kept pictures
};

/// Compares two pictures (no files).
TPictureComparison ComparePictures(const QImage& aActual, const QImage& aExpected,
                                   const TPictureTolerance& aTolerance = {});

/// Compares aActual with the reference PNG at aReferencePath (see above). With aKeepDir the
/// pictures of a mismatch go into that folder (the build tree) instead.
TPictureComparison CompareWithReference(const QImage& aActual, const std::string& aReferencePath,
                                        const TPictureTolerance& aTolerance = {}, const std::string& aKeepDir = {});

/// True when SUITE_UPDATE_REFERENCE=1 asks to regenerate references and fixtures.
bool UpdateReferences();

}  // namespace suite::testing
