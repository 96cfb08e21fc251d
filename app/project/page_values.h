#pragma once
// The values of the design case that the input pages edit, one row each: the editor tag (which
// doubles as the change code), the page, the member as the project file stores it, the kind of
// unit, the caption, the limits, the scene's hint, how the value is read and written (a number,
// or a choice as an item's ordinal), the objects of its page and the change codes a change
// queues. The pages walk these rows to bind, caption and show their editors, the scene edits
// and names its constructions by them, and a loaded project is checked against their limits,
// so that a field, the scene and the load agree on what a value may be.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/enums/anchor_types.h"
#include "model/enums/duebel_types.h"

namespace app {

class TAnchorPosition;
class TAnchorProject;

/// The editor tags of the page values. A tag is written as a number here only.
enum TPageValueTag : int {
  // material page; the temperature range has no editor of its own: a pick reports 1003
  tagCompressiveStrength = 1001,
  tagZone = 1002,
  tagTemperatureRange = 1003,
  tagInspection = 1005,
  tagInstallationCondition = 1006,
  tagReinforcementTension = 1007,
  tagReinforcementShear = 1008,
  tagReinforcementShearStirrups = 1009,
  tagReinforcementSplitting = 1010,
  tagInstallDirection = 1011,
  tagConcreteReinforcement = 1012,
  tagEdgeReinforcement = 1013,
  tagNotEvaluateConcreteBreakoutTension = 1014,
  tagNotEvaluateConcreteBreakoutShear = 1015,
  // geometry page
  tagConcreteThickness = 2001,
  tagEdgeLeft = 2002,
  tagEdgeDistanceLeft = 2003,
  tagEdgeRight = 2004,
  tagEdgeDistanceRight = 2005,
  tagEdgeBottom = 2006,
  tagEdgeDistanceBottom = 2007,
  tagEdgeTop = 2008,
  tagEdgeDistanceTop = 2009,
  // anchor plate page
  tagPlateShape = 2010,
  tagPlateWidth = 2011,
  tagPlateLength = 2012,
  tagPlateWidth2 = 2013,  // the diameter of a circular plate, which is its width
  tagPlateThickness = 2014,
  tagPlateVisible = 2015,
  // geometry page
  tagAnchorGroupArrangement = 2016,
  tagAnchorSpacingY1 = 2018,
  tagAnchorSpacingY2 = 2019,
  tagAnchorSpacingZ1 = 2020,
  tagAnchorSpacingZ2 = 2021,
  tagAnchorGroupRotationAngle = 2022,
  tagAnchorGroupEccentricityY = 2023,
  tagAnchorGroupEccentricityZ = 2024,
  // anchor plate page
  tagStandOffType = 2025,
  tagStandOffDistance = 2026,
  tagStandOffRestraint = 2027,
  // loads page
  tagLoadFactor = 3001,
  tagLoadN = 3002,
  tagLoadVy = 3003,
  tagLoadVz = 3004,
  tagLoadMx = 3005,
  tagLoadMy = 3006,
  tagLoadMz = 3007,
  tagBuiltUpGroutPads = 3008,
  tagSustainedLoad = 3009,
  // geometry page: the connected profile
  tagEccentricityY = 4001,
  tagEccentricityZ = 4002,
  // loads page: seismic options
  tagSeismicCategoryCDEF = 10000,
  tagIsSeismicEU = 10001,
  tagSeismicCategory = 10002,
  tagLoadLessThan20Percent = 10003,
  tagSeismicDesignOptions = 10004,
  tagSeismicCondition = 10005,
  tagDLSTension = 10006,
  tagDLSShear = 10007,
};

/// The page whose field shows a value.
enum class TValuePage { Material, Geometry, AnchorPlate, Loads };
/// What the value is: a number in the display unit of a quantity, a plain number, an angle in
/// degrees, or a choice (a list, a tick) without a unit.
enum class TValueUnit { None, Length, Force, Moment, Number, Angle, Temperature };
/// The range a number may take, by the case's unit system.
enum class TValueLimits {
  None,
  Length,        // 0 ... 1000 mm, 0 ... 40 in
  SignedLength,  // -1000 ... 1000 mm, -40 ... 40 in
  Load,          // -1000 ... 1000 kN (kNm), -1 000 000 ... 1 000 000 lbf (lbf ft)
  LoadLength,    // 0 ... the load limit, as a length
  Restraint,     // 1 ... 2
  Angle,         // -360 ... 360 degrees
  Temperature,   // from absolute zero up: -273.15 °C (-459.67 °F) ... no upper limit
};
/// How the scene uses the value: a construction that opens an editor on it, one whose click
/// toggles it, or none.
enum class TSceneUse { None, Edit, Toggle };

/// The scene's hint names the load (its name by the design method) instead of a text.
inline constexpr int kHintLoadName = -1;

/// What a kind of unit gives a value's field and text, one row per TValueUnit: the decimals
/// and the unit text of its display unit, that of a unit system or, without one, the current
/// one, and a value read in the current display unit in that of a unit system.
struct TValueUnitTraits {
  TValueUnit Unit;
  int (*Decimals)(std::optional<model::TUnitSystem> aUnitSystem);
  /// "mm"; empty for a value without a unit.
  std::string (*UnitText)(std::optional<model::TUnitSystem> aUnitSystem);
  double (*InUnitSystem)(double aValue, model::TUnitSystem aUnitSystem);
  /// The unit text follows the number without a blank ("90°").
  bool Joined;
};
/// The traits of a kind of unit.
const TValueUnitTraits& UnitTraits(TValueUnit aUnit);

/// A load's name in the spellings of its readers: the caption and the report ("N_d"), the
/// page's formula ("{N}_{d}") and the scene ("Nd").
struct TLoadSpelling {
  const char* Caption;
  const char* Formula;
  const char* Scene;
};
/// The six loads, in tag order, named by ACI 318 and by the European methods, and by their
/// component alone in the checks' messages ("M_y"); a moment about y or z acts only through a
/// plate.
struct TLoadName {
  int Tag;
  const char* Component;
  bool ThroughPlate;
  TLoadSpelling Aci;
  TLoadSpelling Euro;
};
std::span<const TLoadName> LoadNames();
/// The name of a load's tag; nullptr for a tag that is no load.
const TLoadName* LoadNameOf(int aTag);
/// The spelling a case names its loads by: ACI 318's, or the European one for the other
/// methods and without a case.
const TLoadSpelling& LoadSpelling(const TLoadName& aName, const TAnchorPosition* aCase);

struct TPageValue {
  int Tag;
  TValuePage Page;
  /// The member in the project file, below its design case ("FConcrete.FThickness").
  const char* Member;
  /// The member in a file of the previous program generation; nullptr when it has none.
  const char* OldMember;
  TValueUnit Unit;
  /// The caption: a language text followed by Suffix; 0 names a load by its formula.
  int CaptionID;
  const char* Suffix;
  TValueLimits Limits;
  TSceneUse Scene;
  /// The scene's hint text (0: no hint; kHintLoadName: the load's name).
  int HintID;
  /// The value in the display unit, and writing it; null for a choice.
  double (*Get)(const TAnchorPosition& aCase);
  void (*Set)(TAnchorPosition& aCase, double aValue);
  /// A choice: the ordinal of the chosen item (a tick: 1 or 0), and choosing one; null for a
  /// number. What a choice brings with it is the writer's: a plate taken away resets what
  /// only a plate carries, seismic category C1 turns design option b into a1.
  int (*GetChoice)(const TAnchorPosition& aCase) = nullptr;
  void (*SetChoice)(TAnchorPosition& aCase, int aValue) = nullptr;
  /// Where the value's page shows it, by object name; nullptr where it has none.
  struct TObjects {
    /// The editor.
    const char* Editor = nullptr;
    /// What carries the caption: a label, a formula, or a tick box itself.
    const char* Caption = nullptr;
    /// What is shown exactly when the case uses the value: its row, its group or its editor.
    const char* Shown = nullptr;
  } Objects;
  /// The change codes that a change of the value queues after its tag (TChangeNotice bits).
  unsigned Notices = 0;
};

/// What a change of a value tells besides its tag.
enum TChangeNotice : unsigned {
  cnNone = 0,
  cnEditors = 1,   // 3: the pages bind their editors again (the plate came or went)
  cnFindings = 2,  // 12: the panel's findings
  cnScene = 4,     // 11: the scene draws anew
};
/// The change codes of a row's notices, in the order they are queued.
std::vector<int> NoticeCodes(const TPageValue& aRow);

/// The rows, in tag order.
std::span<const TPageValue> PageValues();
/// The row of a tag; nullptr for a tag that is no page value.
const TPageValue* PageValueOf(int aTag);

struct TValueRange {
  double Min;
  double Max;
};
/// The limits of a row in the display unit of aUnitSystem; none for a value without limits.
std::optional<TValueRange> PageValueRange(const TPageValue& aValue, model::TUnitSystem aUnitSystem);
/// Whether aValue (in that display unit) lies within the row's limits; a number that is not
/// finite never does.
bool IsWithinLimits(const TPageValue& aRow, double aValue, model::TUnitSystem aUnitSystem);

/// The caption of a row for a case (the loads are named by the case's design method).
std::string PageValueCaption(const TPageValue& aRow, const TAnchorPosition* aCase);
/// The unit text of a row in the display unit of aUnitSystem ("mm"); empty without a unit.
std::string PageValueUnitText(const TPageValue& aRow, model::TUnitSystem aUnitSystem);
/// "0.0 mm ... 1000.0 mm": the limits with the display unit's decimals.
std::string PageValueRangeText(const TPageValue& aRow, model::TUnitSystem aUnitSystem);
/// A value of the row in aUnitSystem with its unit ("-20.0 mm"); a value too large for the
/// decimals in general notation ("1E308 mm").
std::string PageValueText(const TPageValue& aRow, double aValue, model::TUnitSystem aUnitSystem);

/// The spacings y1, y2, z1, z2 that make a group of the arrangement, in its layout or in the
/// layout turned by a quarter (TAnchorGroup::IsLayoutTurned); the others follow from its anchors.
std::array<bool, 4> ShownSpacings(model::TAnchorArrangement aArrangement, bool aLayoutTurned);

/// Whether the case uses the row's value, the one rule for what a case is: an edge distance
/// only with its edge; the plate's values, the group's and the profile's positions and the
/// moments M_y, M_z only with a plate (its width and length only with sides, its diameter only
/// when round); the stand-off only by TR 029 with a plate (its distance and restraint only
/// with a stand-off); the spacings the arrangement shows; the turn only for a group; a load
/// only where it can act; the load conditions, the seismic category and (editions 08 and 11)
/// the load combination only by ACI 318; the seismic options only by TR 029, those past the
/// tick only when it is ticked (the design options without the 20 % component, the source of
/// the displacement values only for category C2); the displacement limits only when the user
/// gives them. The pages
/// show a field exactly when its value is used, only a used value can hold the calculation
/// back, and the calculation takes what is unused as having no effect (the stored value stays).
bool IsPageValueUsed(const TPageValue& aRow, const TAnchorPosition& aCase);
/// The same by tag; a tag that is no page value is used.
bool IsPageValueUsed(int aTag, const TAnchorPosition& aCase);

/// Every stored value the project's design cases use that lies beyond its limits, one line
/// each: "<file>: <place>: <caption> <value> lies outside its limits <range>; ...". The values
/// stay as stored. aOldFormat: the file was imported from the previous program generation,
/// whose places are named.
std::vector<std::string> ValuesBeyondLimits(const TAnchorProject& aProject, const std::string& aFileName,
                                            bool aOldFormat);

}  // namespace app
