#pragma once
// Helpers of the anchor classes without state.

#include <string_view>

namespace model {

class TDuebelUtils {
 public:
  TDuebelUtils() = delete;

  /// The first number of a diameter text: "M12" 12, "M 16" 16, "12,5" and "12.5" 12.5,
  /// "M8x80" 8. The number starts at the first digit (or at a decimal point or comma right
  /// before it) and runs over digits, points and commas; a run with two separators ("12.5.3")
  /// and a text without digits yield 0. Inch fractions are not read by this routine.
  static double DiameterToFloat(std::string_view aDiameter);
};

}  // namespace model
