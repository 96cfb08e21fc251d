/*
 * Turns a standard arrangement, four spacings, a reference point and an angle into anchors, and
 * reads the spacings back from the anchors. The offset tables give each family its layout at the
 * four quarter turns, and GeneratePositions fills the anchor list from them. At any other angle it
 * turns the 0 layout instead. Turning or moving a group shifts the existing anchors without
 * rebuilding them. Either way RecalcSpacings comes last and writes silently, because a spacing
 * written with notification starts GeneratePositions again.
 */
#include "app/project/anchor_group.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace app {

using core::TLengthUnit;
using core::TLengthValue;
using model::TAnchorArrangement;
using model::TLangloch;

namespace {

// --- standard layouts -------------------------------------------------------------------

enum class TFamily { Single, Pair, Three, Four, Six, Eight };

// The variants of one family differ only in their slotted holes, so they share a layout. A value
// not listed counts as Single and still yields one anchor.
TFamily FamilyOf(TAnchorArrangement aArrangement) {
  using enum TAnchorArrangement;
  switch (aArrangement) {
    case da2_0: case da2_1: case da2_2: return TFamily::Pair;
    case da3_0: case da3_1: case da3_2: return TFamily::Three;
    case da4_0: case da4_2: case da4_4: return TFamily::Four;
    case da6_0: case da6_2: case da6_3: case da6_4: return TFamily::Six;
    case da8_0: return TFamily::Eight;
    default: return TFamily::Single;
  }
}

struct TSpacings {
  double a, b, c, d;  // Sy1, Sy2, Sz1, Sz2
};

// One offset coordinate as a combination of the four spacings.
struct TTerm {
  double a = 0, b = 0, c = 0, d = 0;
  double Of(const TSpacings& s) const {
    // Only the terms that take part: a zero coefficient must not turn an infinite spacing into NaN.
    double v = 0;
    if (a != 0) v += a * s.a;
    if (b != 0) v += b * s.b;
    if (c != 0) v += c * s.c;
    if (d != 0) v += d * s.d;
    return v;
  }
};

struct TOffset {
  TTerm dY, dZ;
};

// In the tables a whole Sy1 lies to the left of the reference point, Sy2 to the right, Sz1 above
// and Sz2 below, as SpacingsFromExtents measures them. Halved terms belong to families centred on
// the point.
constexpr TTerm O{};
[[maybe_unused]] constexpr TTerm pA{1, 0, 0, 0}, mA{-1, 0, 0, 0}, pB{0, 1, 0, 0}, mB{0, -1, 0, 0};
[[maybe_unused]] constexpr TTerm pC{0, 0, 1, 0}, mC{0, 0, -1, 0}, pD{0, 0, 0, 1}, mD{0, 0, 0, -1};
constexpr TTerm pA2{0.5, 0, 0, 0}, mA2{-0.5, 0, 0, 0}, pC2{0, 0, 0.5, 0}, mC2{0, 0, -0.5, 0};

// Per family the layouts at 0, 90, 180 and 270 degrees, anchor by anchor. The turned layouts
// are the 0 layout turned clockwise, written with the spacings RecalcSpacings derives from the
// turned anchors, so that regenerating a turned group reproduces it.
constexpr TOffset kSingle[1] = {{O, O}};

// A pair with Sy1 = 150 has anchor 0 at (-75, 0). Turned by 90 degrees it stands at (0, 75), and
// the derived spacings are then Sy1 = 0 and Sz1 = 150, hence the Sz1 terms in the second row.
constexpr TOffset kPair[4][2] = {
    {{mA2, O}, {pA2, O}},
    {{O, pC2}, {O, mC2}},
    {{pA2, O}, {mA2, O}},
    {{O, mC2}, {O, pC2}},
};

// Half a turn exchanges the sides. With Sy1 = 50 and Sy2 = 100, anchor 0 goes from -50 to +50, and
// the derived Sy2 is then 50, so the 180 row places it with Sy2.
constexpr TOffset kThree[4][3] = {
    {{mA, O}, {O, O}, {pB, O}},
    {{O, pC}, {O, O}, {O, mD}},
    {{pB, O}, {O, O}, {mA, O}},
    {{O, mD}, {O, O}, {O, pC}},
};

constexpr TOffset kFour[4][4] = {
    {{mA2, pC2}, {pA2, pC2}, {mA2, mC2}, {pA2, mC2}},
    {{pA2, pC2}, {pA2, mC2}, {mA2, pC2}, {mA2, mC2}},
    {{pA2, mC2}, {mA2, mC2}, {pA2, pC2}, {mA2, pC2}},
    {{mA2, mC2}, {mA2, pC2}, {pA2, mC2}, {pA2, pC2}},
};

// Three columns by two rows at 0 and 180 degrees, two columns by three rows at 90 and 270. The
// halved spacing changes axis with them, as in the Six case of SpacingsFromExtents.
constexpr TOffset kSix[4][6] = {
    {{mA, pC2}, {O, pC2}, {pB, pC2}, {mA, mC2}, {O, mC2}, {pB, mC2}},
    {{pA2, pC}, {pA2, O}, {pA2, mD}, {mA2, pC}, {mA2, O}, {mA2, mD}},
    {{pB, mC2}, {O, mC2}, {mA, mC2}, {pB, pC2}, {O, pC2}, {mA, pC2}},
    {{mA2, mD}, {mA2, O}, {mA2, pC}, {pA2, mD}, {pA2, O}, {pA2, pC}},
};

// A ring of three by three places; no anchor stands on the reference point itself.
constexpr TOffset kEight[4][8] = {
    {{mA, pC}, {O, pC}, {pB, pC}, {mA, O}, {pB, O}, {mA, mD}, {O, mD}, {pB, mD}},
    {{pB, pC}, {pB, O}, {pB, mD}, {O, pC}, {O, mD}, {mA, pC}, {mA, O}, {mA, mD}},
    {{pB, mD}, {O, mD}, {mA, mD}, {pB, O}, {mA, O}, {pB, pC}, {O, pC}, {mA, pC}},
    {{mA, mD}, {mA, O}, {mA, pC}, {O, mD}, {O, pC}, {pB, mD}, {pB, O}, {pB, pC}},
};

// aQuarter: 0, 1, 2, 3 for 0, 90, 180, 270 degrees.
std::span<const TOffset> Layout(TFamily aFamily, int aQuarter) {
  switch (aFamily) {
    case TFamily::Pair: return kPair[aQuarter];
    case TFamily::Three: return kThree[aQuarter];
    case TFamily::Four: return kFour[aQuarter];
    case TFamily::Six: return kSix[aQuarter];
    case TFamily::Eight: return kEight[aQuarter];
    case TFamily::Single: break;
  }
  // A single anchor sits on the reference point, so the quarter does not matter.
  return kSingle;
}

// The angle rounded to whole degrees (ties to even) as a quarter 0..3 when it is one of the
// multiples of 90 that have a layout (-270 .. 270); nothing for any other angle.
std::optional<int> QuarterOf(double aAngle) {
  // Checked before the cast, since converting NaN or a value beyond the range of int is undefined.
  // 89.6 gives quarter 1; 360 passes this check but gets no quarter.
  if (!std::isfinite(aAngle) || std::fabs(aAngle) > 1000.0) return std::nullopt;
  switch (static_cast<int>(std::nearbyint(aAngle))) {
    case 0: return 0;
    case 90: case -270: return 1;
    case 180: case -180: return 2;
    case 270: case -90: return 3;
    default: return std::nullopt;
  }
}

// --- slotted holes ----------------------------------------------------------------------

struct TSlot {
  // Place in generation order, the same as the anchor's place in the layout tables.
  int Index;
  TLangloch AtZero;  // at 0 and 180 degrees; a turned group swaps horizontal and vertical
};

struct TSlotRule {
  TAnchorArrangement Arrangement;
  std::span<const TSlot> Slots;
  bool ClearWhenNotSquare;  // at other angles: llNone instead of unchanged
};

constexpr TLangloch H = TLangloch::llHorizontal;
constexpr TLangloch V = TLangloch::llVertical;
// The indices refer to the 0 layout: 0 and 2 of a four are its left column, 0 and 3 of a six
// likewise, and 0 to 2 of a six its top row. Reordering a layout table means changing these too.
constexpr TSlot kSlots2_1[] = {{0, H}};
constexpr TSlot kSlots2_2[] = {{0, H}, {1, V}};
constexpr TSlot kSlots3_1[] = {{0, H}};
constexpr TSlot kSlots3_2[] = {{0, H}, {1, H}};
constexpr TSlot kSlots4_2[] = {{0, H}, {2, H}};
constexpr TSlot kSlots4_4[] = {{0, H}, {1, H}, {2, V}, {3, V}};
constexpr TSlot kSlots6_2[] = {{0, H}, {3, H}};
constexpr TSlot kSlots6_3[] = {{0, V}, {1, V}, {2, V}};
constexpr TSlot kSlots6_4[] = {{0, H}, {1, H}, {3, H}, {4, H}};

const TSlotRule kSlotRules[] = {
    {TAnchorArrangement::da2_1, kSlots2_1, false}, {TAnchorArrangement::da2_2, kSlots2_2, false},
    {TAnchorArrangement::da3_1, kSlots3_1, true},  {TAnchorArrangement::da3_2, kSlots3_2, true},
    {TAnchorArrangement::da4_2, kSlots4_2, false}, {TAnchorArrangement::da4_4, kSlots4_4, false},
    {TAnchorArrangement::da6_2, kSlots6_2, true},  {TAnchorArrangement::da6_3, kSlots6_3, true},
    {TAnchorArrangement::da6_4, kSlots6_4, true},
};

// llNone passes through unchanged.
TLangloch Swapped(TLangloch aValue) { return aValue == H ? V : (aValue == V ? H : aValue); }

// --- spacings from anchors ----------------------------------------------------------------

struct TExtents {
  // Smallest and largest y, then smallest and largest z.
  double L, R, B, T;
};

// The spacings of anchors with these extents about the reference point (y0, z0), as magnitudes
// in the display unit. aSixAlongY: the sixes' form of a group along y (rotation 0 or 180).
TSpacings SpacingsFromExtents(TFamily aFamily, bool aSixAlongY, const TExtents& e, double y0, double z0) {
  TSpacings s{0, 0, 0, 0};
  switch (aFamily) {
    case TFamily::Single:
      break;
    case TFamily::Pair:
    case TFamily::Four:
      // The whole distance between the outer anchors: extents of -75 and 75 give 150, which the
      // layouts halve again. The reference point plays no part.
      s.a = e.L - e.R;
      s.c = e.T - e.B;
      break;
    case TFamily::Three:
    case TFamily::Eight:
      // Measured from the reference point, so it must already have its final value when the
      // spacings are derived.
      s = {e.L - y0, y0 - e.R, e.T - z0, z0 - e.B};
      break;
    case TFamily::Six:
      if (aSixAlongY) s = {e.L - y0, y0 - e.R, e.T - e.B, 0};
      else s = {e.L - e.R, 0, e.T - z0, z0 - e.B};
      break;
  }
  // The differences above may be negative, L - R for instance; a spacing is always stored without
  // its sign.
  return {std::fabs(s.a), std::fabs(s.b), std::fabs(s.c), std::fabs(s.d)};
}

TSpacings CurrentSpacings(const TAnchorGroup& g) {
  return {g.Achsabstand_Sy1().Value(), g.Achsabstand_Sy2().Value(), g.Achsabstand_Sz1().Value(),
          g.Achsabstand_Sz2().Value()};
}

// What RecalcSpacings derives from the anchors as they are.
TSpacings DerivedSpacings(const TAnchorGroup& g) {
  const double angle = g.RotationAngle();
  return SpacingsFromExtents(FamilyOf(g.Arrangement()), angle == 0 || angle == 180 || angle == -180,
                             {g.Left(), g.Right(), g.Bottom(), g.Top()}, g.PositionY().Value(),
                             g.PositionZ().Value());
}

// The spacings to generate the 0 layout with at an angle that has no layout of its own. There
// the spacings show the turned group's extents (RecalcSpacings), which are no spacings of the
// 0 layout; so the 0 layout takes the spacings of the anchors turned back, except where a
// caller has set a spacing to something else than its derived value: that value is meant as
// the group's own spacing. Regenerating an unchanged group thus reproduces it.
TSpacings UnturnedSpacings(const TAnchorGroup& g) {
  // Without anchors there is nothing to turn back, so the stored spacings are used as they are.
  const TSpacings current = CurrentSpacings(g);
  if (g.Positions().IsEmpty()) return current;
  const double alpha = g.RotationAngle() * std::numbers::pi / 180;  // back: counter-clockwise
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double y0 = g.PositionY().Value(), z0 = g.PositionZ().Value();
  TExtents e{};
  bool first = true;
  for (const auto& item : g.Positions()) {
    const double y = item->Y().Value() - y0, z = item->Z().Value() - z0;
    const double yu = c * y - s * z + y0, zu = s * y + c * z + z0;
    // The first anchor starts the box; starting from the zeros of e would draw the origin into the
    // extents.
    e = first ? TExtents{yu, yu, zu, zu}
              : TExtents{std::min(e.L, yu), std::max(e.R, yu), std::min(e.B, zu), std::max(e.T, zu)};
    first = false;
  }
  // The anchors have been turned back to 0 degrees, so a six is measured in its form along y.
  const TSpacings frame = SpacingsFromExtents(FamilyOf(g.Arrangement()), true, e, y0, z0);
  const TSpacings derived = DerivedSpacings(g);
  const auto pick = [](double aCurrent, double aDerived, double aFrame) {
    // A pair of 150 at 45 degrees shows Sy1 = Sz1 = 106.07. Left alone, it is rebuilt with the
    // turned-back values 150 and 0. If Sy1 is set to 200, that differs from 106.07 and is taken as
    // it stands, while Sz1 still becomes 0.
    return core::SameValue(aCurrent, aDerived) ? aFrame : aCurrent;
  };
  return {pick(current.a, derived.a, frame.a), pick(current.b, derived.b, frame.b),
          pick(current.c, derived.c, frame.c), pick(current.d, derived.d, frame.d)};
}

}  // namespace

// --- TAnchorPositionItem ----------------------------------------------------------------

void TAnchorPositionItem::Init() {
  FPositionY.SetValueAndUnit(0, TLengthUnit::lu_mm);
  FPositionZ.SetValueAndUnit(0, TLengthUnit::lu_mm);
}

void TAnchorPositionItem::SetPoint(const core::TPoint2D& aPoint) {
  FPositionY.SetValueAndUnit(aPoint.x, TLengthUnit::lu_mm);
  FPositionZ.SetValueAndUnit(aPoint.y, TLengthUnit::lu_mm);
}

core::TPoint2D TAnchorPositionItem::ToPoint2D(TLengthUnit aUnit) const {
  return {FPositionY.GetValueIn(aUnit), FPositionZ.GetValueIn(aUnit)};
}

double TAnchorPositionItem::LanglochAngleInDeg() const { return FLangloch == TLangloch::llVertical ? 90.0 : 0.0; }

// --- TAnchorGroup -----------------------------------------------------------------------

void TAnchorGroup::Init() {
  if (IsKnownUnitSystem(UnitSystem())) {
    SetPositionY(0);
    SetPositionZ(0);
    FArrangement = TAnchorArrangement::da1_0;
    SetRotationAngle(0);
  }
  SetDefaultSpacings();
  GeneratePositions();
}

void TAnchorGroup::SetArrangement(TAnchorArrangement aValue) {
  if (aValue == FArrangement) return;
  // The angle goes back to 0 while the old arrangement still matches the anchors. The new defaults
  // are then used directly; at an angle without a layout they would first be compared with the old
  // anchors in UnturnedSpacings.
  SetRotationAngle(0);
  FArrangement = aValue;
  SetDefaultSpacings();
  GeneratePositions();
}

void TAnchorGroup::SetRotationAngle(double aValue) {
  // The slots depend on the new angle, and the spacings on both the angle and the turned anchors,
  // so this call comes first. Anchors edited one by one keep their place relative to the group.
  RotateTo(aValue);
  SetSlottedHoles();
  RecalcSpacings();
}

void TAnchorGroup::SetPositionY(double aValue) {
  const double old = FPositionY.Value();
  if (TLengthValue::Equal(aValue, old)) return;
  // Anchors and reference point must both have moved before the spacings are derived. A three at
  // -75, 0, 75 moved to 100 stands at 25, 100, 175 and keeps its spacings of 75.
  MovePositions(aValue - old, 0);
  FPositionY.SetValueInGlobalUnit(aValue, false);
  RecalcSpacings();
}

void TAnchorGroup::SetPositionZ(double aValue) {
  const double old = FPositionZ.Value();
  if (TLengthValue::Equal(aValue, old)) return;
  MovePositions(0, aValue - old);
  FPositionZ.SetValueInGlobalUnit(aValue, false);
  RecalcSpacings();
}

TAnchorPositionItem* TAnchorGroup::GetPositionById(std::int32_t aID) const {
  for (const auto& item : FPositions)
    if (item->ID() == aID) return item.get();
  return nullptr;
}

bool TAnchorGroup::IsSingleAnchor() const { return FArrangement == TAnchorArrangement::da1_0; }

bool TAnchorGroup::IsZweierOderDreierGruppe() const {
  const TFamily family = FamilyOf(FArrangement);
  return family == TFamily::Pair || family == TFamily::Three;
}

bool TAnchorGroup::HasLangloecher() const {
  // Answers for the arrangement, not for the anchors: it stays true at an angle where
  // SetSlottedHoles has set the holes to llNone.
  return std::any_of(std::begin(kSlotRules), std::end(kSlotRules),
                     [this](const TSlotRule& r) { return r.Arrangement == FArrangement; });
}

double TAnchorGroup::Left() const {
  // The reference point counts only for an empty group; the first anchor replaces it. Right,
  // Bottom and Top work the same way.
  double v = FPositionY.Value();
  for (std::size_t i = 0; i < FPositions.Count(); ++i) {
    const double y = FPositions[i]->Y().Value();
    v = i == 0 ? y : std::min(v, y);
  }
  return v;
}

double TAnchorGroup::Right() const {
  double v = FPositionY.Value();
  for (std::size_t i = 0; i < FPositions.Count(); ++i) {
    const double y = FPositions[i]->Y().Value();
    v = i == 0 ? y : std::max(v, y);
  }
  return v;
}

double TAnchorGroup::Bottom() const {
  double v = FPositionZ.Value();
  for (std::size_t i = 0; i < FPositions.Count(); ++i) {
    const double z = FPositions[i]->Z().Value();
    v = i == 0 ? z : std::min(v, z);
  }
  return v;
}

double TAnchorGroup::Top() const {
  double v = FPositionZ.Value();
  for (std::size_t i = 0; i < FPositions.Count(); ++i) {
    const double z = FPositions[i]->Z().Value();
    v = i == 0 ? z : std::max(v, z);
  }
  return v;
}

double TAnchorGroup::MaxAchsabstandY() const { return std::max(FSy1.Value(), FSy2.Value()); }
double TAnchorGroup::MaxAchsabstandZ() const { return std::max(FSz1.Value(), FSz2.Value()); }

std::vector<TLengthValue*> TAnchorGroup::Achsabstaende() {
  // The pointers lead to the group's own members and must not outlive it. Changing a value through
  // one with notification rebuilds the anchors and may change which spacings are zero.
  std::vector<TLengthValue*> result;
  for (TLengthValue* spacing : {&FSy1, &FSy2, &FSz1, &FSz2})
    if (!core::IsZero(spacing->Value())) result.push_back(spacing);
  return result;
}

core::TPoint3D TAnchorGroup::GetCenter() const {
  // Each bound starts at the opposite end of the range, so the first anchor sets all four.
  double ymin = core::MaxPoint3D.x, ymax = core::MinPoint3D.x;
  double zmin = core::MaxPoint3D.y, zmax = core::MinPoint3D.y;
  for (const auto& item : FPositions) {
    const double y = item->Y().GetValueIn(TLengthUnit::lu_mm), z = item->Z().GetValueIn(TLengthUnit::lu_mm);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
    zmin = std::min(zmin, z);
    zmax = std::max(zmax, z);
  }
  return {(ymin + ymax) / 2, (zmin + zmax) / 2, 0};
}

std::int32_t TAnchorGroup::NextFreeID() const {
  std::int32_t i = 0;
  // Relies on the IDs rising from 0 in list order, as GeneratePositions assigns them; 0, 1, 3
  // gives 2.
  for (const auto& item : FPositions) {
    if (item->ID() != i) break;
    ++i;
  }
  return i;
}

void TAnchorGroup::GeneratePositions() {
  const std::optional<int> quarter = QuarterOf(FRotationAngle);
  // Must come before Clear: UnturnedSpacings works out the spacings from the anchors about to be
  // removed.
  const TSpacings s = quarter ? CurrentSpacings(*this) : UnturnedSpacings(*this);
  FPositions.Clear();
  const double y0 = FPositionY.Value(), z0 = FPositionZ.Value();
  for (const TOffset& offset : Layout(FamilyOf(FArrangement), quarter.value_or(0))) {
    // Each rebuild makes new objects, so edits to single anchors are lost and pointers obtained
    // earlier do not refer to the new ones.
    auto item = std::make_unique<TAnchorPositionItem>();
    item->SetID(NextFreeID());
    item->Y().SetValueInGlobalUnit(y0 + offset.dY.Of(s));
    item->Z().SetValueInGlobalUnit(z0 + offset.dZ.Of(s));
    FPositions.Add(std::move(item));
  }
  // Only the multiples of 90 degrees have layouts of their own; at any other angle the 0
  // layout is generated and turned, so that the group never ends up without anchors.
  if (!quarter) TurnPositions(FRotationAngle);
  SetSlottedHoles();
  // Also brings the spacings into line with the layout: Sy2 set on an unturned pair returns to 0,
  // and a Sy1 of -150 becomes 150.
  RecalcSpacings();
}

void TAnchorGroup::SetDefaultSpacings() {
  // Remains 0 for a unit system other than the two below.
  double s = 0;
  switch (UnitSystem()) {
    case model::TUnitSystem::usMetric: s = 150; break;
    // 6 in are 152.4 mm.
    case model::TUnitSystem::usImperial: s = TLengthValue::ConvertValue(6, TLengthUnit::lu_in, TLengthUnit::lu_mm); break;
  }
  double sy1 = 0, sy2 = 0, sz1 = 0, sz2 = 0;
  switch (FamilyOf(FArrangement)) {
    case TFamily::Single: break;
    case TFamily::Pair: sy1 = s; break;
    // The halves add up to the base spacing, so the outer anchors stand as far apart as those of a
    // pair.
    case TFamily::Three: sy1 = sy2 = s / 2; break;
    case TFamily::Four: sy1 = sz1 = s; break;
    case TFamily::Six: sy1 = sy2 = s / 2; sz1 = s; break;
    case TFamily::Eight: sy1 = sy2 = sz1 = sz2 = s / 2; break;
  }
  // The four assignments as one change: every one of them would regenerate the anchors, and
  // the last regeneration is the one that counts.
  FSy1.SetValueAndUnit(sy1, TLengthUnit::lu_mm, true);
  FSy2.SetValueAndUnit(sy2, TLengthUnit::lu_mm, true);
  FSz1.SetValueAndUnit(sz1, TLengthUnit::lu_mm, true);
  FSz2.SetValueAndUnit(sz2, TLengthUnit::lu_mm, true);
  GeneratePositions();
}

void TAnchorGroup::SetSlottedHoles() {
  const auto rule = std::find_if(std::begin(kSlotRules), std::end(kSlotRules),
                                 [this](const TSlotRule& r) { return r.Arrangement == FArrangement; });
  if (rule == std::end(kSlotRules)) return;
  const std::optional<int> quarter = QuarterOf(FRotationAngle);
  if (!quarter && !rule->ClearWhenNotSquare) return;
  for (const TSlot& slot : rule->Slots) {
    if (static_cast<std::size_t>(slot.Index) >= FPositions.Count()) continue;  // edited by the caller
    TLangloch value = TLangloch::llNone;
    // Quarters 1 and 3 swap the directions: da4_4 at 90 degrees has anchors 0 and 1 vertical, 2
    // and 3 horizontal. Without a quarter the value stays llNone.
    if (quarter) value = (*quarter % 2 == 0) ? slot.AtZero : Swapped(slot.AtZero);
    FPositions[static_cast<std::size_t>(slot.Index)]->SetLangloch(value);
  }
}

void TAnchorGroup::RecalcSpacings() {
  // All four are computed before the first is written.
  const TSpacings s = DerivedSpacings(*this);
  FSy1.SetValueInGlobalUnit(s.a, true);
  FSy2.SetValueInGlobalUnit(s.b, true);
  FSz1.SetValueInGlobalUnit(s.c, true);
  FSz2.SetValueInGlobalUnit(s.d, true);
}

void TAnchorGroup::RotateTo(double aAngle) {
  // Turns by the difference only, so the old angle must still be stored here: from 90 to 30 is
  // -60, counter-clockwise.
  TurnPositions(aAngle - FRotationAngle);
  FRotationAngle = aAngle;
}

void TAnchorGroup::TurnPositions(double aDeltaDeg) {
  // The formula below turns counter-clockwise, hence the minus sign. For 90 degrees c = 0 and s =
  // -1, which takes (-75, 0) to (0, 75) as in kPair.
  const double alpha = -aDeltaDeg * std::numbers::pi / 180;
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double y0 = FPositionY.GetValueIn(TLengthUnit::lu_mm), z0 = FPositionZ.GetValueIn(TLengthUnit::lu_mm);
  for (const auto& item : FPositions) {
    // The turn mixes y and z, so both are read in one unit, and before either is overwritten. The
    // anchors hold millimetres afterwards.
    const double y = item->Y().GetValueIn(TLengthUnit::lu_mm) - y0;
    const double z = item->Z().GetValueIn(TLengthUnit::lu_mm) - z0;
    item->Y().SetValueAndUnit(c * y - s * z + y0, TLengthUnit::lu_mm);
    item->Z().SetValueAndUnit(s * y + c * z + z0, TLengthUnit::lu_mm);
  }
}

// Leaves the reference point and the spacings alone; SetPositionY and SetPositionZ update those
// themselves.
void TAnchorGroup::MovePositions(double aDY, double aDZ) {
  for (const auto& item : FPositions) {
    item->Y().SetValueInGlobalUnit(item->Y().Value() + aDY);
    item->Z().SetValueInGlobalUnit(item->Z().Value() + aDZ);
  }
}

void TAnchorGroup::SpacingChanged() { GeneratePositions(); }

bool TAnchorGroup::IsLayoutTurned() const {
  const std::optional<int> quarter = QuarterOf(FRotationAngle);
  // An empty quarter equals neither number, so 45 degrees answers false.
  return quarter == 1 || quarter == 3;
}

}  // namespace app
