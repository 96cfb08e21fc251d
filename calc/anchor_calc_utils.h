#pragma once
// Standard layouts and slotted holes: two geometric questions about an anchor group that the
// local checks, the plate-hole distances and all three calculation libraries ask alike.

#include "core/geometry/point2d.h"
#include "model/enums/duebel_types.h"

#include <concepts>

namespace calc {

/// Orders coordinates: 0 when equal within the default tolerance, else -1 or +1.
class TAnchorPositionComparer {
 public:
  int Compare(double aLeft, double aRight) const;
};

/// A list of anchor points of the calculation parameters, which gives its points as a plain list.
template <class L>
concept AnchorPointList = requires(const L& aList) {
  { aList.AsPointList2D() } -> std::convertible_to<core::TPointList2D>;
};

class TAnchorCalcUtils {
 public:
  TAnchorCalcUtils() = delete;

  /// The points occupy every position on the border of the grid spanned by their distinct x and
  /// y values. aCountX and aCountY receive the numbers of distinct values in every case.
  static bool IsStandardizedConfiguration(const core::TPointList2D& aAnchorPoints, int& aCountX, int& aCountY);
  /// A standardized layout of at most 3 x 3 positions.
  static bool IsStandardConfiguration(const core::TPointList2D& aAnchorPoints);
  /// A standardized layout of at most 2 x 2 positions.
  static bool IsStandardConfigurationEdge(const core::TPointList2D& aAnchorPoints);

  template <AnchorPointList L>
  static bool IsStandardizedConfiguration(const L& aAnchorPoints, int& aCountX, int& aCountY) {
    return IsStandardizedConfiguration(core::TPointList2D(aAnchorPoints.AsPointList2D()), aCountX, aCountY);
  }
  template <AnchorPointList L>
  static bool IsStandardConfiguration(const L& aAnchorPoints) {
    return IsStandardConfiguration(core::TPointList2D(aAnchorPoints.AsPointList2D()));
  }
  template <AnchorPointList L>
  static bool IsStandardConfigurationEdge(const L& aAnchorPoints) {
    return IsStandardConfigurationEdge(core::TPointList2D(aAnchorPoints.AsPointList2D()));
  }

  /// Distance between the centres of the two end circles of a slotted hole, in the length unit
  /// of the arguments (the fixed values of shtshort are plain numbers).
  static double DistanceSlottedHoleCenters(double adnom, double adf, model::TSlottedHoleSizeType aType);
};

}  // namespace calc
