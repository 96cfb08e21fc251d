/*
 * Decides whether a shear load along y or z can act on a case. The two shear predicates share one
 * routine and differ only in the TShearAxis they pass: which coordinate is compared, which da4_4
 * rotations count and which da2_2 anchor is taken. The routine settles da2_2 and da4_4 first, then
 * the group's kind, and compares with the mean anchor coordinate only if neither has decided.
 */
#include "app/project/load_predicates.h"

#include "app/project/anchor_position.h"
#include "core/base/tolerance.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

using model::TAnchorArrangement;

// One axis of the shear test: the coordinate of the anchors, the profile and the group, and
// the rotations that keep the da4_4 group symmetric about that axis.
struct TShearAxis {
  const core::TLengthValue& (TAnchorPositionItem::*Position)() const;
  const core::TLengthValue& (TProfile::*Profile)() const;
  const core::TLengthValue& (TAnchorGroup::*Group)() const;
  // The angle is matched by exact value without normalising, so equivalent turns such as 90 and
  // -270 are listed one by one.
  std::vector<double> Rotations;
  bool LastPosition;  // da2_2 compares the last anchor (y: the first)
};

bool IsShearUsed(const TAnchorPosition& aCase, const TShearAxis& aAxis) {
  const TAnchorGroup& group = aCase.Geometry().AnchorGroup();
  const double profile = (aCase.Profile().*aAxis.Profile)().Value();
  const auto& positions = group.Positions();
  switch (group.Arrangement()) {
    case TAnchorArrangement::da2_2: {
      // This test must precede the indexing: with no anchors, Count() - 1 would have no valid
      // element.
      if (positions.Count() == 0) return true;
      const TAnchorPositionItem* item = aAxis.LastPosition ? positions[positions.Count() - 1] : positions[0];
      return core::SameValue(profile, (item->*aAxis.Position)().Value());
    }
    case TAnchorArrangement::da4_4: {
      // Both conditions must hold: a profile off the group's coordinate gives false whatever the
      // rotation.
      if (!core::SameValue(profile, (group.*aAxis.Group)().Value())) return false;
      return std::find(aAxis.Rotations.begin(), aAxis.Rotations.end(), group.RotationAngle()) !=
             aAxis.Rotations.end();
    }
    default: break;
  }
  if (group.IsZweierOderDreierGruppe()) return true;
  // Only a single anchor or a group with slotted holes gets past this line.
  if (!group.HasLangloecher() && !group.IsSingleAnchor()) return true;
  if (positions.Count() == 0) return true;  // no anchor to compare with: nothing to rule out
  double sum = 0.0;
  // Four anchors at 0, 0, 100 and 100 have the mean 50, so the profile has to sit at 50.
  for (const auto& item : positions) sum += ((*item).*aAxis.Position)().Value();
  return core::SameValue(profile, sum / static_cast<double>(positions.Count()));
}

}  // namespace

bool IsLoadMxUsed(TAnchorArrangement aArrangement) {
  switch (aArrangement) {
    case TAnchorArrangement::da1_0:
    case TAnchorArrangement::da2_2:
    case TAnchorArrangement::da4_2:
    case TAnchorArrangement::da4_4:
    case TAnchorArrangement::da6_2:
    case TAnchorArrangement::da6_3:
    case TAnchorArrangement::da6_4: return false;
    default: return true;
  }
}

bool IsLoadVyUsed(const TAnchorPosition& aCase) {
  static const TShearAxis axis{&TAnchorPositionItem::Z, &TProfile::PositionZ, &TAnchorGroup::PositionZ,
                               {90.0, -270.0, 270.0, -90.0}, true};
  return IsShearUsed(aCase, axis);
}

bool IsLoadVzUsed(const TAnchorPosition& aCase) {
  static const TShearAxis axis{&TAnchorPositionItem::Y, &TProfile::PositionY, &TAnchorGroup::PositionY,
                               {0.0, 180.0, -180.0}, false};
  return IsShearUsed(aCase, axis);
}

}  // namespace app
