#include "core/base/enums.h"
#include "core/base/tolerance.h"

#include <gtest/gtest.h>

namespace sample {
SUITE_ENUM(TColour, clRed, clGreen, clBlue)
struct THolder {
  SUITE_NESTED_ENUM(TKind, kOne, kTwo)
};
}  // namespace sample

TEST(Enums, NamesOrdinalsAndLookup) {
  using sample::TColour;
  EXPECT_EQ(core::EnumCount<TColour>(), 3u);
  EXPECT_EQ(core::EnumName(TColour::clBlue), "clBlue");
  EXPECT_EQ(core::EnumFromName<TColour>("CLGREEN"), TColour::clGreen);
  EXPECT_FALSE(core::EnumFromName<TColour>("clGreenish").has_value());
  EXPECT_FALSE(core::EnumFromOrdinal<TColour>(3).has_value());
  EXPECT_EQ(core::EnumName(static_cast<TColour>(7)), "");
  EXPECT_EQ(core::EnumName(sample::THolder::TKind::kTwo), "kTwo");
}

TEST(Enums, SetsAreBitMasksOverOrdinals) {
  using sample::TColour;
  core::EnumSet<TColour> s{TColour::clRed, TColour::clBlue};
  EXPECT_EQ(s.ToInteger(), 0b101u);
  EXPECT_EQ(core::EnumSet<TColour>::FromInteger(0b010u), core::EnumSet<TColour>{TColour::clGreen});
  EXPECT_THROW(core::EnumSet<TColour>::FromInteger(0b1000u), std::out_of_range);
}

TEST(Tolerance, DefaultsAreRelativeWithAbsoluteFloor) {
  EXPECT_TRUE(core::SameValue(1.0, 1.0 + 1e-13));
  EXPECT_FALSE(core::SameValue(1.0, 1.0 + 1e-11));
  EXPECT_TRUE(core::SameValue(1e6, 1e6 + 1e-7));   // relative: 1e6 * 1e-12 = 1e-6
  EXPECT_FALSE(core::SameValue(0.0, 2e-12));
  EXPECT_TRUE(core::IsZero(1e-12));
  EXPECT_FALSE(core::IsZero(1.1e-12));
  EXPECT_TRUE(core::IsZero(core::Extended(1e-16L)));
  EXPECT_FALSE(core::IsZero(core::Extended(1e-13L)));
  EXPECT_EQ(core::CompareValue(1.0, 2.0), -1);
  EXPECT_EQ(core::CompareValue(2.0, 1.0), 1);
  EXPECT_EQ(core::CompareValue(1.0, 1.0 + 1e-13), 0);
}
