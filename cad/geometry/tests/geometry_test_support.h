/*
 * Compares points axis by axis against an absolute tolerance, and lists by applying that test to
 * each pair in order. Both return an AssertionResult, so a failed EXPECT_TRUE prints the
 * coordinates instead of a bare false.
 */
#pragma once
// Point comparisons shared by the geometry tests.

#include "core/geometry/point3d.h"
#include "core/geometry/point3d_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace cad::geometry::testing {

inline ::testing::AssertionResult PointNear(const core::TPoint3D& aActual, const core::TPoint3D& aExpected,
                                            double aTol = 1e-9) {
  // The tolerance spans a cube, not a sphere: 1e-9 off on all three axes still passes. Zero
  // demands equal coordinates, and a NaN fails.
  if (std::fabs(aActual.x - aExpected.x) <= aTol && std::fabs(aActual.y - aExpected.y) <= aTol &&
      std::fabs(aActual.z - aExpected.z) <= aTol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << aActual.x << ", " << aActual.y << ", " << aActual.z
                                       << ") is not (" << aExpected.x << ", " << aExpected.y << ", " << aExpected.z
                                       << ") within " << aTol;
}

inline ::testing::AssertionResult ListNear(const core::TPoint3DList& aList, const std::vector<core::TPoint3D>& aExpected,
                                           double aTol = 1e-9) {
  // Equal counts keep the index below within aExpected; two empty lists match.
  if (aList.Count() != static_cast<int>(aExpected.size()))
    return ::testing::AssertionFailure() << aList.Count() << " points instead of " << aExpected.size();
  for (int i = 0; i < aList.Count(); ++i) {
    auto r = PointNear(aList[i], aExpected[static_cast<std::size_t>(i)], aTol);
    if (!r) return r << " at index " << i;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace cad::geometry::testing
