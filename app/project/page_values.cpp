#include "app/project/page_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/language_resources.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/load_predicates.h"
#include "core/format/number_format.h"
#include "core/units/quantity_values.h"

namespace app {

namespace {

using model::TUnitSystem;
using C = const TAnchorPosition&;
using M = TAnchorPosition&;

TConcrete& Concrete(C c) { return c.Geometry().Concrete(); }
TAnchorGroup& Group(C c) { return c.Geometry().AnchorGroup(); }
TAnchorPlate& Plate(C c) { return c.Geometry().AnchorPlate(); }

// Shorthands for the rows.
constexpr auto kGeo = TValuePage::Geometry;
constexpr auto kPlate = TValuePage::AnchorPlate;
constexpr auto kLoads = TValuePage::Loads;
constexpr auto kMat = TValuePage::Material;
constexpr auto kLen = TValueUnit::Length;
constexpr auto kNone = TValueUnit::None;

// A choice of a page: no unit, no limits, nothing to read as a number.
constexpr TPageValue Choice(int aTag, TValuePage aPage, const char* aMember, int aCaptionID = 0,
                            TSceneUse aScene = TSceneUse::None, int aHintID = 0) {
  return {aTag, aPage, aMember, nullptr, kNone, aCaptionID, "", TValueLimits::None, aScene, aHintID, nullptr, nullptr};
}

#define APP_VALUE(EXPR) \
  [](C c) { return (EXPR).Value(); }, [](M c, double v) { (EXPR).SetValueInGlobalUnit(v); }
// A length of 0 ... 1000 mm (40 in), the most common row.
#define APP_LENGTH(TAG, PAGE, MEMBER, OLD_MEMBER, CAPTION, SUFFIX, SCENE, HINT, EXPR) \
  {TAG, PAGE, MEMBER, OLD_MEMBER, kLen, CAPTION, SUFFIX, TValueLimits::Length, SCENE, HINT, APP_VALUE(EXPR)}
// A spacing: -1000 ... 1000 mm (40 in), since a turned or uneven group derives negative ones.
#define APP_SPACING(TAG, SUFFIX, HINT, EXPR)                                                               \
  {TAG, kGeo, "FAnchorGroup.FS" SUFFIX, "fGeometry.fAnchorGroup.fS" SUFFIX, kLen, 20000629, " " SUFFIX, \
   TValueLimits::SignedLength, TSceneUse::Edit, HINT, APP_VALUE(EXPR)}

const TPageValue kPageValues[] = {
    Choice(tagCompressiveStrength, kMat, "FMaterial.FEC_CompressiveStrength"),
    Choice(tagZone, kMat, "FMaterial.FIsCracked"),
    // The two temperatures are picked as a pair from the offered ranges, which give them no
    // limits; a stored one is checked only for being a temperature at all.
    {tagTemperatureRange, kMat, "FMaterial.FMaxShortTermTemperature", "fMaterial.fMaxShortTermTemperature",
     TValueUnit::Temperature, 20000235, "", TValueLimits::Temperature, TSceneUse::None, 0,
     APP_VALUE(c.Material().MaxShortTermTemperature())},
    {tagTemperatureRange, kMat, "FMaterial.FMaxLongTermTermparature", "fMaterial.fMaxLongTermTermparature",
     TValueUnit::Temperature, 20000236, "", TValueLimits::Temperature, TSceneUse::None, 0,
     APP_VALUE(c.Material().MaxLongTermTemperature())},
    Choice(tagInspection, kMat, "FMaterial.FACI_Inspection"),
    Choice(tagInstallationCondition, kMat, "FMaterial.FACI_ConcreteCondition"),
    Choice(tagReinforcementTension, kMat, "FMaterial.FIsReinforcementTension"),
    Choice(tagReinforcementShear, kMat, "FMaterial.FIsReinforcementShear"),
    Choice(tagReinforcementShearStirrups, kMat, "FMaterial.FIsReinforcementShearStirrups"),
    Choice(tagReinforcementSplitting, kMat, "FMaterial.FIsReinforcementSplitting"),
    Choice(tagInstallDirection, kMat, "FMaterial.FInstallDirection"),
    Choice(tagConcreteReinforcement, kMat, "FMaterial.FConcreteReinforcement"),
    Choice(tagEdgeReinforcement, kMat, "FMaterial.FEdgeReinforcement"),
    Choice(tagNotEvaluateConcreteBreakoutTension, kMat, "FMaterial.FDoNotEvaluateConcreteTension"),
    Choice(tagNotEvaluateConcreteBreakoutShear, kMat, "FMaterial.FDoNotEvaluateConcreteShear"),

    APP_LENGTH(tagConcreteThickness, kGeo, "FConcrete.FThickness", "fGeometry.fConcrete.fThickness", 20000038, "",
               TSceneUse::Edit, 20000038, Concrete(c).Thickness()),
    Choice(tagEdgeLeft, kGeo, "FConcrete.FEdgeLeft", 20000106, TSceneUse::Toggle, 20000106),
    APP_LENGTH(tagEdgeDistanceLeft, kGeo, "FConcrete.FEdgeDistanceLeft", "fGeometry.fConcrete.fEdgeDistanceLeft",
               20000106, "", TSceneUse::Edit, 20000010, Concrete(c).EdgeDistanceLeft()),
    Choice(tagEdgeRight, kGeo, "FConcrete.FEdgeRight", 20000107, TSceneUse::Toggle, 20000107),
    APP_LENGTH(tagEdgeDistanceRight, kGeo, "FConcrete.FEdgeDistanceRight", "fGeometry.fConcrete.fEdgeDistanceRight",
               20000107, "", TSceneUse::Edit, 20000011, Concrete(c).EdgeDistanceRight()),
    Choice(tagEdgeBottom, kGeo, "FConcrete.FEdgeBottom", 20000108, TSceneUse::Toggle, 20000108),
    APP_LENGTH(tagEdgeDistanceBottom, kGeo, "FConcrete.FEdgeDistanceBottom", "fGeometry.fConcrete.fEdgeDistanceBottom",
               20000108, "", TSceneUse::Edit, 20000012, Concrete(c).EdgeDistanceBottom()),
    Choice(tagEdgeTop, kGeo, "FConcrete.FEdgeTop", 20000109, TSceneUse::Toggle, 20000109),
    APP_LENGTH(tagEdgeDistanceTop, kGeo, "FConcrete.FEdgeDistanceTop", "fGeometry.fConcrete.fEdgeDistanceTop", 20000109,
               "", TSceneUse::Edit, 20000013, Concrete(c).EdgeDistanceTop()),

    Choice(tagPlateShape, kPlate, "FAnchorPlate.FShape", 20000864),
    APP_LENGTH(tagPlateWidth, kPlate, "FAnchorPlate.FWidth", "fGeometry.fAnchorPlate.fWidth", 20000156, "",
               TSceneUse::Edit, 20000033, Plate(c).Width()),
    APP_LENGTH(tagPlateLength, kPlate, "FAnchorPlate.FLength", "fGeometry.fAnchorPlate.fLength", 20000157, "",
               TSceneUse::Edit, 20000091, Plate(c).Length()),
    // The diameter of a circular plate is its width: one member, shown by two fields.
    APP_LENGTH(tagPlateWidth2, kPlate, "FAnchorPlate.FWidth", "fGeometry.fAnchorPlate.fWidth", 20000865, "",
               TSceneUse::Edit, 20000865, Plate(c).Width()),
    APP_LENGTH(tagPlateThickness, kPlate, "FAnchorPlate.FThickness", "fGeometry.fAnchorPlate.fThickness", 20000258, "",
               TSceneUse::Edit, 0, Plate(c).Thickness()),
    Choice(tagPlateVisible, kPlate, "FAnchorPlate.FVisible", 20000647),

    Choice(tagAnchorGroupArrangement, kGeo, "FAnchorGroup.FArrangement", 20000049),
    APP_SPACING(tagAnchorSpacingY1, "y1", 20000081, Group(c).Achsabstand_Sy1()),
    APP_SPACING(tagAnchorSpacingY2, "y2", 20000081, Group(c).Achsabstand_Sy2()),
    APP_SPACING(tagAnchorSpacingZ1, "z1", 20000082, Group(c).Achsabstand_Sz1()),
    APP_SPACING(tagAnchorSpacingZ2, "z2", 20000082, Group(c).Achsabstand_Sz2()),
    {tagAnchorGroupRotationAngle, kGeo, "FAnchorGroup.FRotationAngle", "fGeometry.fAnchorGroup.fRotationAngle",
     TValueUnit::Angle, 20000134, "", TValueLimits::Angle, TSceneUse::None, 0,
     [](C c) { return Group(c).RotationAngle(); }, [](M c, double v) { Group(c).SetRotationAngle(v); }},
    // The group's reference point is written through the group, which moves the anchors.
    {tagAnchorGroupEccentricityY, kGeo, "FAnchorGroup.FPositionY", "fGeometry.fAnchorGroup.fPositionY", kLen,
     20000215, " y", TValueLimits::SignedLength, TSceneUse::None, 0, [](C c) { return Group(c).PositionY().Value(); },
     [](M c, double v) { Group(c).SetPositionY(v); }},
    {tagAnchorGroupEccentricityZ, kGeo, "FAnchorGroup.FPositionZ", "fGeometry.fAnchorGroup.fPositionZ", kLen,
     20000215, " z", TValueLimits::SignedLength, TSceneUse::None, 0, [](C c) { return Group(c).PositionZ().Value(); },
     [](M c, double v) { Group(c).SetPositionZ(v); }},

    Choice(tagStandOffType, kPlate, "FAnchorPlate.FStandOffType", 20000808),
    APP_LENGTH(tagStandOffDistance, kPlate, "FAnchorPlate.FStandOffDistance", nullptr, 20000814, "", TSceneUse::None, 0,
               Plate(c).StandOffDistance()),
    {tagStandOffRestraint, kPlate, "FAnchorPlate.FStandOffRestraint", nullptr, TValueUnit::Number, 20000815, "",
     TValueLimits::Restraint, TSceneUse::None, 0, [](C c) { return Plate(c).StandOffRestraint(); },
     [](M c, double v) { Plate(c).SetStandOffRestraint(v); }},

    Choice(tagLoadFactor, kLoads, "FLoads.FACI_LoadFactor", 20000659),
    {tagLoadN, kLoads, "FLoads.FNu", "fLoads.fN_u", TValueUnit::Force, 0, "", TValueLimits::Load, TSceneUse::Edit,
     kHintLoadName, APP_VALUE(c.Loads().N_u())},
    {tagLoadVy, kLoads, "FLoads.FVuy", "fLoads.fV_uy", TValueUnit::Force, 0, "", TValueLimits::Load, TSceneUse::Edit,
     kHintLoadName, APP_VALUE(c.Loads().V_uy())},
    {tagLoadVz, kLoads, "FLoads.FVuz", "fLoads.fV_uz", TValueUnit::Force, 0, "", TValueLimits::Load, TSceneUse::Edit,
     kHintLoadName, APP_VALUE(c.Loads().V_uz())},
    {tagLoadMx, kLoads, "FLoads.FMux", "fLoads.fM_ux", TValueUnit::Moment, 0, "", TValueLimits::Load,
     TSceneUse::Edit, kHintLoadName, APP_VALUE(c.Loads().M_ux())},
    {tagLoadMy, kLoads, "FLoads.FMuy", "fLoads.fM_uy", TValueUnit::Moment, 0, "", TValueLimits::Load,
     TSceneUse::Edit, kHintLoadName, APP_VALUE(c.Loads().M_uy())},
    {tagLoadMz, kLoads, "FLoads.FMuz", "fLoads.fM_uz", TValueUnit::Moment, 0, "", TValueLimits::Load,
     TSceneUse::Edit, kHintLoadName, APP_VALUE(c.Loads().M_uz())},
    Choice(tagBuiltUpGroutPads, kLoads, "FLoads.FBuiltUpGroutPads", 20000230),
    Choice(tagSustainedLoad, kLoads, "FLoads.FSustainedLoad", 20000622),

    {tagEccentricityY, kGeo, "FProfile.FPositionY", "fProfile.fPositionY", kLen, 20000101, " y",
     TValueLimits::SignedLength, TSceneUse::None, 0, APP_VALUE(c.Profile().PositionY())},
    {tagEccentricityZ, kGeo, "FProfile.FPositionZ", "fProfile.fPositionZ", kLen, 20000101, " z",
     TValueLimits::SignedLength, TSceneUse::None, 0, APP_VALUE(c.Profile().PositionZ())},

    Choice(tagSeismicCategoryCDEF, kLoads, "FSeismic.FCategoryACI", 20000245),
    Choice(tagIsSeismicEU, kLoads, "FSeismic.FIsSeismicEU", 20000620),
    Choice(tagSeismicCategory, kLoads, "FSeismic.FPerformanceCategoryEU", 20000653),
    Choice(tagLoadLessThan20Percent, kLoads, "FSeismic.FLoadLessThan20PercentEU", 20000658),
    Choice(tagSeismicDesignOptions, kLoads, "FSeismic.FDesignOptionsEU", 20000612),
    Choice(tagSeismicCondition, kLoads, "FSeismic.FSourceOfDLSValuesEU", 20000657),
    {tagDLSTension, kLoads, "FSeismic.FDLSTensionEU", nullptr, kLen, 20000614, "", TValueLimits::LoadLength,
     TSceneUse::None, 0, APP_VALUE(c.Seismic().DLSTensionEU())},
    {tagDLSShear, kLoads, "FSeismic.FDLSShearEU", nullptr, kLen, 20000615, "", TValueLimits::LoadLength,
     TSceneUse::None, 0, APP_VALUE(c.Seismic().DLSShearEU())},
};

#undef APP_SPACING
#undef APP_LENGTH
#undef APP_VALUE

bool Imperial(TUnitSystem aUnitSystem) { return aUnitSystem == TUnitSystem::usImperial; }

// The display unit of a quantity in a unit system (the unit catalogue's switch).
core::TLengthUnit LengthUnit(TUnitSystem s) { return Imperial(s) ? core::TLengthUnit::lu_in : core::TLengthUnit::lu_mm; }
core::TForceUnit ForceUnit(TUnitSystem s) { return Imperial(s) ? core::TForceUnit::fu_lbf : core::TForceUnit::fu_kN; }
core::TMomentUnit MomentUnit(TUnitSystem s) {
  return Imperial(s) ? core::TMomentUnit::mu_lbf_ft : core::TMomentUnit::mu_kNm;
}
core::TTemperatureUnit TemperatureUnit(TUnitSystem s) {
  return Imperial(s) ? core::TTemperatureUnit::tu_GradFahrenheit : core::TTemperatureUnit::tu_GradCelsius;
}

int DecimalPlaces(const TPageValue& aRow, TUnitSystem s) {
  switch (aRow.Unit) {
    case TValueUnit::Length: return core::TLengthValue::GetDecimalPlaces(LengthUnit(s));
    case TValueUnit::Force: return core::TForceValue::GetDecimalPlaces(ForceUnit(s));
    case TValueUnit::Moment: return core::TMomentValue::GetDecimalPlaces(MomentUnit(s));
    // Absolute zero is -273.15 °C and -459.67 °F.
    case TValueUnit::Number:
    case TValueUnit::Temperature: return 2;
    case TValueUnit::Angle:
    case TValueUnit::None: break;
  }
  return 0;
}

// A value read in the current display unit, in the display unit of aUnitSystem.
double InUnitSystem(const TPageValue& aRow, double aValue, TUnitSystem s) {
  switch (aRow.Unit) {
    case TValueUnit::Length:
      return core::TLengthValue::ConvertValue(aValue, core::TLengthValue::GlobalUnit(), LengthUnit(s));
    case TValueUnit::Force:
      return core::TForceValue::ConvertValue(aValue, core::TForceValue::GlobalUnit(), ForceUnit(s));
    case TValueUnit::Moment:
      return core::TMomentValue::ConvertValue(aValue, core::TMomentValue::GlobalUnit(), MomentUnit(s));
    case TValueUnit::Temperature:
      return core::TTemperatureValue::ConvertValue(aValue, core::TTemperatureValue::GlobalUnit(), TemperatureUnit(s));
    default: return aValue;
  }
}

std::string TextOr(int aID, const std::string& aFallback) {
  std::string text = GetLanguageText(aID);
  // "?" is what the library answers for a text it does not know ("[?] ?" with the aliases shown).
  if (text.empty() || text == "?" || text == "[?] ?") return aFallback;
  return text;
}

}  // namespace

std::span<const TPageValue> PageValues() { return kPageValues; }

const TPageValue* PageValueOf(int aTag) {
  const auto it = std::find_if(std::begin(kPageValues), std::end(kPageValues),
                               [aTag](const TPageValue& aRow) { return aRow.Tag == aTag; });
  return it == std::end(kPageValues) ? nullptr : &*it;
}

std::optional<TValueRange> PageValueRange(const TPageValue& aRow, TUnitSystem aUnitSystem) {
  const double length = Imperial(aUnitSystem) ? 40.0 : 1000.0;
  const double load = Imperial(aUnitSystem) ? 1000000.0 : 1000.0;
  switch (aRow.Limits) {
    case TValueLimits::None: return std::nullopt;
    case TValueLimits::Length: return TValueRange{0.0, length};
    case TValueLimits::SignedLength: return TValueRange{-length, length};
    case TValueLimits::Load: return TValueRange{-load, load};
    case TValueLimits::LoadLength: return TValueRange{0.0, load};
    case TValueLimits::Restraint: return TValueRange{1.0, 2.0};
    case TValueLimits::Angle: return TValueRange{-360.0, 360.0};
    case TValueLimits::Temperature:
      return TValueRange{Imperial(aUnitSystem) ? -459.67 : -273.15, std::numeric_limits<double>::infinity()};
  }
  return std::nullopt;
}

bool IsWithinLimits(const TPageValue& aRow, double aValue, TUnitSystem aUnitSystem) {
  if (!std::isfinite(aValue)) return false;
  const std::optional<TValueRange> range = PageValueRange(aRow, aUnitSystem);
  return !range || (aValue >= range->Min && aValue <= range->Max);
}

std::string PageValueCaption(const TPageValue& aRow, const TAnchorPosition* aCase) {
  if (aRow.CaptionID != 0) {
    std::string text = TextOr(aRow.CaptionID, aRow.Member);
    // Some captions end in a blank to stand before a formula.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + aRow.Suffix;
  }
  // The loads are named by their formulas, which differ by design method.
  static const char* const kAci[] = {"N_u", "V_uy", "V_uz", "M_ux", "M_uy", "M_uz"};
  static const char* const kEuro[] = {"N_d", "V_yd", "V_zd", "M_xd", "M_yd", "M_zd"};
  const int index = aRow.Tag - tagLoadN;
  if (index < 0 || index > 5) return aRow.Member;
  const bool aci = aCase && aCase->DesignMethod() == model::TVerfahrenSelect::veACI318;
  return aci ? kAci[index] : kEuro[index];
}

std::string PageValueUnitText(const TPageValue& aRow, TUnitSystem s) {
  switch (aRow.Unit) {
    case TValueUnit::Length: return core::TLengthValue::GetUnitSuffix(LengthUnit(s));
    case TValueUnit::Force: return core::TForceValue::GetUnitSuffix(ForceUnit(s));
    case TValueUnit::Moment: return core::TMomentValue::GetUnitSuffix(MomentUnit(s));
    case TValueUnit::Angle: return "°";
    case TValueUnit::Temperature: return core::TTemperatureValue::GetUnitSuffix(TemperatureUnit(s));
    default: return {};
  }
}

std::string PageValueText(const TPageValue& aRow, double aValue, TUnitSystem s) {
  std::string text;
  // Fixed decimals up to a size a field shows; beyond it the general form, not 300 digits.
  if (std::isfinite(aValue) && std::fabs(aValue) < 1e15) {
    int decimals = DecimalPlaces(aRow, s);
    // A value just past a limit shows the digits that put it there: 1000.0000001 mm is not
    // "1000.0 mm", which lies within 0 ... 1000 mm.
    if (!IsWithinLimits(aRow, aValue, s)) {
      const auto shown = [aValue](int aDecimals) {
        const double scale = std::pow(10.0, aDecimals);
        return std::round(aValue * scale) / scale;
      };
      while (decimals < 15 && IsWithinLimits(aRow, shown(decimals), s)) ++decimals;
    }
    text = core::FormatFloat("%." + std::to_string(decimals) + "f", aValue);
  } else {
    text = core::FormatGeneral(aValue);
  }
  const std::string unit = PageValueUnitText(aRow, s);
  if (unit.empty()) return text;
  return aRow.Unit == TValueUnit::Angle ? text + unit : text + " " + unit;
}

std::string PageValueRangeText(const TPageValue& aRow, TUnitSystem s) {
  const std::optional<TValueRange> range = PageValueRange(aRow, s);
  if (!range) return {};
  return PageValueText(aRow, range->Min, s) + " … " + PageValueText(aRow, range->Max, s);
}

std::array<bool, 4> ShownSpacings(model::TAnchorArrangement aArrangement, bool aLayoutTurned) {
  // Per family of arrangements (the last of its ordinals) the spacings that make the group, in
  // its layout as it stands and turned by a quarter, whose spacings run along the other axis.
  struct TShown {
    int Last;
    std::array<bool, 4> Aligned, Turned;
  };
  static constexpr TShown kShown[] = {{0, {false, false, false, false}, {false, false, false, false}},
                                      {3, {true, false, false, false}, {false, false, true, false}},
                                      {6, {true, true, false, false}, {false, false, true, true}},
                                      {9, {true, false, true, false}, {true, false, true, false}},
                                      {13, {true, true, true, false}, {true, false, true, true}},
                                      {14, {true, true, true, true}, {true, true, true, true}}};
  const int a = static_cast<int>(aArrangement);
  for (const TShown& shown : kShown)
    if (a <= shown.Last) return aLayoutTurned ? shown.Turned : shown.Aligned;
  return {};
}

bool IsPageValueUsed(const TPageValue& aRow, const TAnchorPosition& aCase) {
  const TConcrete& concrete = Concrete(aCase);
  const TAnchorPlate& plate = Plate(aCase);
  const TAnchorGroup& group = Group(aCase);
  const model::TAnchorArrangement arrangement = group.Arrangement();
  const bool tr029 = aCase.DesignMethod() == model::TVerfahrenSelect::veTR029;
  switch (aRow.Tag) {
    case tagEdgeDistanceLeft: return concrete.EdgeLeft();
    case tagEdgeDistanceRight: return concrete.EdgeRight();
    case tagEdgeDistanceBottom: return concrete.EdgeBottom();
    case tagEdgeDistanceTop: return concrete.EdgeTop();
    // Without a plate there is nothing to size, nothing to place on it and no moment that it
    // could bring into the anchors.
    case tagPlateShape:
    case tagPlateThickness:
    case tagAnchorGroupEccentricityY:
    case tagAnchorGroupEccentricityZ:
    case tagEccentricityY:
    case tagEccentricityZ:
    case tagLoadMy:
    case tagLoadMz: return plate.Visible();
    case tagPlateWidth:
    case tagPlateLength:
      return plate.Visible() && (plate.Shape() == model::TAnchorPlateShape::apsViereck ||
                                 plate.Shape() == model::TAnchorPlateShape::apsEllipse);
    // The diameter of a circular plate; the width's member, shown by its own field.
    case tagPlateWidth2: return plate.Visible() && plate.Shape() == model::TAnchorPlateShape::apsKreis;
    // Only the European method bends the anchors over a stand-off.
    case tagStandOffType: return tr029 && plate.Visible();
    case tagStandOffDistance:
    case tagStandOffRestraint:
      return tr029 && plate.Visible() && plate.StandOffType() != model::TDuebelBiegungType::dbtNone;
    // The spacings that make the group; the others are derived from its anchors.
    case tagAnchorSpacingY1:
    case tagAnchorSpacingY2:
    case tagAnchorSpacingZ1:
    case tagAnchorSpacingZ2:
      return ShownSpacings(arrangement, group.IsLayoutTurned())[aRow.Tag - tagAnchorSpacingY1];
    case tagAnchorGroupRotationAngle: return arrangement != model::TAnchorArrangement::da1_0;
    case tagLoadMx: return IsLoadMxUsed(arrangement);
    case tagLoadVy: return IsLoadVyUsed(aCase);
    case tagLoadVz: return IsLoadVzUsed(aCase);
    case tagDLSTension:
    case tagDLSShear: {
      const TSeismic& seismic = aCase.Seismic();
      return tr029 && seismic.IsSeismicEU() &&
             seismic.PerformanceCategoryEU() == model::TErdbebenLeistungskategorieType::elktC2 &&
             seismic.SourceOfDLSValuesEU() == model::TErdbebenVerfahrenType::evtCustom;
    }
    default: return true;
  }
}

bool IsPageValueUsed(int aTag, const TAnchorPosition& aCase) {
  const TPageValue* row = PageValueOf(aTag);
  return !row || IsPageValueUsed(*row, aCase);
}

std::vector<std::string> ValuesBeyondLimits(const TAnchorProject& aProject, const std::string& aFileName,
                                            bool aOldFormat) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  for (const auto& stored : aProject.Positions()) {
    const TAnchorPosition& position = *stored;
    const TUnitSystem system = position.GetUnitSystem();
    for (const TPageValue& row : kPageValues) {
      if (!row.Get || row.Limits == TValueLimits::None || !IsPageValueUsed(row, position)) continue;
      const char* member = aOldFormat ? row.OldMember : row.Member;
      if (!member) continue;
      const double value = InUnitSystem(row, row.Get(position), system);
      if (IsWithinLimits(row, value, system)) continue;
      const std::string place = aOldFormat ? std::string(member)
                                           : "FPositions[" + std::to_string(i) + "]." + member;
      lines.push_back(aFileName + ": " + place + ": " + PageValueCaption(row, &position) + " " +
                      PageValueText(row, value, system) + " lies outside its limits " +
                      PageValueRangeText(row, system) + "; the value is kept as stored.");
    }
    ++i;
  }
  return lines;
}

}  // namespace app
