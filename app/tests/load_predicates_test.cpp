#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/project/anchor_position.h"
#include "app/project/load_predicates.h"
#include "core/geometry/point2d.h"
#include "project_env.h"

namespace {

using core::TLengthUnit;
using model::TAnchorArrangement;
using enum model::TAnchorArrangement;

class LoadPredicates : public app::test::TProjectTest {};

TEST(LoadPredicatesMx, NoMomentAboutTheAxisForSingleAnchorsAndSlottedLayouts) {
  for (const TAnchorArrangement a : {da1_0, da2_2, da4_2, da4_4, da6_2, da6_3, da6_4})
    EXPECT_FALSE(app::IsLoadMxUsed(a)) << static_cast<int>(a);
  for (const TAnchorArrangement a : {da2_0, da2_1, da3_0, da3_1, da3_2, da4_0, da6_0, da8_0})
    EXPECT_TRUE(app::IsLoadMxUsed(a)) << static_cast<int>(a);
}

TEST_F(LoadPredicates, ShearComponentsFollowTheLayoutAndTheProfile) {
  // Anchors, group reference point and profile in mm (metric display unit). The anchors are
  // written after the arrangement and rotation, so each row states its own layout.
  struct TCase {
    const char* Name;
    TAnchorArrangement Arrangement;
    double Rotation;
    core::TPoint2D Group;
    std::vector<core::TPoint2D> Anchors;
    core::TPoint2D Profile;
    bool Vy, Vz;
  };
  const std::vector<core::TPoint2D> pair = {{-75, 10}, {75, 20}};  // first y -75, last z 20
  const std::vector<core::TPoint2D> four = {{-50, 100}, {50, 100}, {-50, -60}, {50, -60}};  // mean (0, 20)
  const TCase cases[] = {
      // da2_2: Vy needs the profile at the last anchor's z, Vz at the first anchor's y.
      {"da2_2 on both", da2_2, 0, {0, 0}, pair, {-75, 20}, true, true},
      {"da2_2 off both", da2_2, 0, {0, 0}, pair, {75, 10}, false, false},
      {"da2_2 empty", da2_2, 0, {0, 0}, {}, {33, 44}, true, true},
      // da4_4: the profile on the group's axis and the matching rotation.
      {"da4_4 turned 90", da4_4, 90, {10, 20}, four, {10, 20}, true, false},
      {"da4_4 turned -270", da4_4, -270, {10, 20}, four, {10, 20}, true, false},
      {"da4_4 turned 270", da4_4, 270, {10, 20}, four, {10, 20}, true, false},
      {"da4_4 turned -90", da4_4, -90, {10, 20}, four, {10, 20}, true, false},
      {"da4_4 unturned", da4_4, 0, {10, 20}, four, {10, 20}, false, true},
      {"da4_4 turned 180", da4_4, 180, {10, 20}, four, {10, 20}, false, true},
      {"da4_4 turned -180", da4_4, -180, {10, 20}, four, {10, 20}, false, true},
      {"da4_4 turned 45", da4_4, 45, {10, 20}, four, {10, 20}, false, false},
      {"da4_4 profile off the axis", da4_4, 90, {10, 20}, four, {11, 21}, false, false},
      // Any other group of two or three anchors takes both shears wherever the profile is.
      {"da2_0", da2_0, 0, {0, 0}, pair, {500, 500}, true, true},
      {"da3_2", da3_2, 0, {0, 0}, pair, {500, 500}, true, true},
      // Without slotted holes and more than one anchor: both shears.
      {"da4_0", da4_0, 0, {0, 0}, four, {500, 500}, true, true},
      // A single anchor or slotted holes: only with the profile at the anchors' mean.
      {"da1_0 at the anchor", da1_0, 0, {0, 0}, {{30, 40}}, {30, 40}, true, true},
      {"da1_0 off in z", da1_0, 0, {0, 0}, {{30, 40}}, {30, 90}, false, true},
      {"da1_0 off in y", da1_0, 0, {0, 0}, {{30, 40}}, {80, 40}, true, false},
      {"da4_2 at the mean", da4_2, 0, {0, 0}, four, {0, 20}, true, true},
      {"da4_2 off the mean", da4_2, 0, {0, 0}, four, {1, 21}, false, false},
      // No anchor to compare with rules nothing out.
      {"da1_0 empty", da1_0, 0, {0, 0}, {}, {80, 90}, true, true},
      {"da4_2 empty", da4_2, 0, {0, 0}, {}, {80, 90}, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    app::TAnchorPosition& position = InitCase(model::TUnitSystem::usMetric);
    app::TAnchorGroup& group = position.Geometry().AnchorGroup();
    group.SetArrangement(c.Arrangement);
    group.SetRotationAngle(c.Rotation);
    group.SetStoredPosition(c.Group.x, c.Group.y, TLengthUnit::lu_mm, TLengthUnit::lu_mm);
    group.Positions().Clear();
    for (std::size_t i = 0; i < c.Anchors.size(); ++i) {
      auto item = std::make_unique<app::TAnchorPositionItem>();
      item->SetID(static_cast<int>(i));
      item->SetPoint(c.Anchors[i]);
      group.Positions().Add(std::move(item));
    }
    position.Profile().PositionY().SetValueAndUnit(c.Profile.x, TLengthUnit::lu_mm, true);
    position.Profile().PositionZ().SetValueAndUnit(c.Profile.y, TLengthUnit::lu_mm, true);
    ASSERT_EQ(group.Arrangement(), c.Arrangement);
    ASSERT_DOUBLE_EQ(group.RotationAngle(), c.Rotation);
    EXPECT_EQ(app::IsLoadVyUsed(position), c.Vy);
    EXPECT_EQ(app::IsLoadVzUsed(position), c.Vz);
  }
}

TEST_F(LoadPredicates, NearlyEqualCoordinatesCountAsTheSame) {
  // The comparison is relative to 1e-12: 100 and 100 + 1e-11 agree, 100 + 1e-9 does not.
  app::TAnchorPosition& position = InitCase(model::TUnitSystem::usMetric);
  app::TAnchorGroup& group = position.Geometry().AnchorGroup();
  group.SetArrangement(da1_0);
  group.Positions()[0]->SetPoint({0, 100});
  position.Profile().PositionZ().SetValueAndUnit(100 + 1e-11, TLengthUnit::lu_mm, true);
  EXPECT_TRUE(app::IsLoadVyUsed(position));
  position.Profile().PositionZ().SetValueAndUnit(100 + 1e-9, TLengthUnit::lu_mm, true);
  EXPECT_FALSE(app::IsLoadVyUsed(position));
}

}  // namespace
