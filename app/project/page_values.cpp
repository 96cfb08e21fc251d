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

using TObjects = TPageValue::TObjects;
using TGetChoice = int (*)(C);
using TSetChoice = void (*)(M, int);

// A number of a page.
constexpr TPageValue Number(int aTag, TValuePage aPage, const char* aMember, const char* aOldMember, TValueUnit aUnit,
                  int aCaptionID, const char* aSuffix, TValueLimits aLimits, TSceneUse aScene, int aHintID,
                  double (*aGet)(C), void (*aSet)(M, double)) {
  return {aTag,    aPage,  aMember, aOldMember, aUnit,   aCaptionID, aSuffix, aLimits,
          aScene,  aHintID, aGet,   aSet,       nullptr, nullptr,    {},      cnNone};
}
// A choice of a page: no unit, no limits, nothing to read as a number.
constexpr TPageValue Choice(int aTag, TValuePage aPage, const char* aMember, int aCaptionID, TGetChoice aGet, TSetChoice aSet,
                  TSceneUse aScene = TSceneUse::None, int aHintID = 0) {
  return {aTag, aPage,   aMember, nullptr, kNone, aCaptionID, "", TValueLimits::None,
          aScene, aHintID, nullptr, nullptr, aGet, aSet,      {}, cnNone};
}
// The row shown by the page's objects, with the change codes its change queues.
constexpr TPageValue On(TPageValue aRow, TObjects aObjects, unsigned aNotices = cnNone) {
  aRow.Objects = aObjects;
  aRow.Notices = aNotices;
  return aRow;
}
// A row whose change redraws the scene.
constexpr TPageValue Drawn(TPageValue aRow, TObjects aObjects) { return On(aRow, aObjects, cnScene); }

// Everything that needs a plate goes when the plate does.
void ResetWithoutPlate(M c) {
  TAnchorGroup& group = Group(c);
  if (group.Arrangement() != model::TAnchorArrangement::da1_0) group.SetArrangement(model::TAnchorArrangement::da1_0);
  group.SetPositionY(0.0);
  group.SetPositionZ(0.0);
  c.Profile().PositionY().SetValueInGlobalUnit(0.0);
  c.Profile().PositionZ().SetValueInGlobalUnit(0.0);
  c.Loads().M_ux().SetValueInGlobalUnit(0.0);
  c.Loads().M_uy().SetValueInGlobalUnit(0.0);
  c.Loads().M_uz().SetValueInGlobalUnit(0.0);
}

bool IsACI(C c) { return c.DesignMethod() == model::TVerfahrenSelect::veACI318; }

bool IsSeismicCategoryCDEF(C c) {
  using enum model::TACI_SeismicCategory;
  const model::TACI_SeismicCategory category = c.Seismic().CategoryACI();
  return category == scC || category == scD || category == scE || category == scF;
}

#define APP_VALUE(EXPR) \
  [](C c) { return (EXPR).Value(); }, [](M c, double v) { (EXPR).SetValueInGlobalUnit(v); }
// A choice of an enumeration's ordinal.
#define APP_ENUM(OBJECT, NAME, TYPE) \
  [](C c) { return static_cast<int>(OBJECT.NAME()); }, [](M c, int v) { OBJECT.Set##NAME(static_cast<TYPE>(v)); }
// A tick.
#define APP_FLAG(OBJECT, NAME) [](C c) { return OBJECT.NAME() ? 1 : 0; }, [](M c, int v) { OBJECT.Set##NAME(v != 0); }
// A length of 0 ... 1000 mm (40 in), the most common row.
#define APP_LENGTH(TAG, PAGE, MEMBER, OLD_MEMBER, CAPTION, SUFFIX, SCENE, HINT, EXPR) \
  Number(TAG, PAGE, MEMBER, OLD_MEMBER, kLen, CAPTION, SUFFIX, TValueLimits::Length, SCENE, HINT, APP_VALUE(EXPR))
// A spacing: -1000 ... 1000 mm (40 in), since a turned or uneven group derives negative ones.
#define APP_SPACING(TAG, SUFFIX, HINT, EXPR)                                                                    \
  Number(TAG, kGeo, "FAnchorGroup.FS" SUFFIX, "fGeometry.fAnchorGroup.fS" SUFFIX, kLen, 20000629, " " SUFFIX, \
         TValueLimits::SignedLength, TSceneUse::Edit, HINT, APP_VALUE(EXPR))
// A load, named by its formula.
#define APP_LOAD(TAG, UNIT, MEMBER, OLD_MEMBER, EXPR) \
  Number(TAG, kLoads, MEMBER, OLD_MEMBER, UNIT, 0, "", TValueLimits::Load, TSceneUse::Edit, kHintLoadName, APP_VALUE(EXPR))

constexpr TPageValue kPageValues[] = {
    // The material page binds its lists and ticks by their editors; its captions and rows are its own.
    On(Choice(tagCompressiveStrength, kMat, "FMaterial.FEC_CompressiveStrength", 0,
              // One list, of the grades by ACI 318 and of the strength classes otherwise.
              [](C c) {
                return IsACI(c) ? static_cast<int>(c.Material().ACI_CompressiveStrength())
                                : static_cast<int>(c.Material().EC_CompressiveStrength());
              },
              [](M c, int v) {
                if (IsACI(c)) c.Material().SetACI_CompressiveStrength(static_cast<model::TACI_ConcreteCompressiveStrength>(v));
                else c.Material().SetEC_CompressiveStrength(static_cast<model::TMemberStrengthClassType>(v));
              }),
       {"cbCompressiveStrength", nullptr, nullptr}),
    // The list offers cracked (0) before non-cracked (1).
    On(Choice(tagZone, kMat, "FMaterial.FIsCracked", 0, [](C c) { return c.Material().IsCracked() ? 0 : 1; },
              [](M c, int v) { c.Material().SetIsCracked(v == 0); }),
       {"cbZone", nullptr, nullptr}),
    // The two temperatures are picked as a pair from the offered ranges, which give them no
    // limits; a stored one is checked only for being a temperature at all.
    On(Number(tagTemperatureRange, kMat, "FMaterial.FMaxShortTermTemperature", "fMaterial.fMaxShortTermTemperature",
              TValueUnit::Temperature, 20000235, "", TValueLimits::Temperature, TSceneUse::None, 0,
              APP_VALUE(c.Material().MaxShortTermTemperature())),
       {"edtTemperatureRange", nullptr, nullptr}),
    On(Number(tagTemperatureRange, kMat, "FMaterial.FMaxLongTermTermparature", "fMaterial.fMaxLongTermTermparature",
              TValueUnit::Temperature, 20000236, "", TValueLimits::Temperature, TSceneUse::None, 0,
              APP_VALUE(c.Material().MaxLongTermTemperature())),
       {"edtTemperatureRange", nullptr, nullptr}),
    On(Choice(tagInspection, kMat, "FMaterial.FACI_Inspection", 0,
              APP_ENUM(c.Material(), ACI_Inspection, model::TACI_Inspection)),
       {"cbInspection", nullptr, nullptr}),
    On(Choice(tagInstallationCondition, kMat, "FMaterial.FACI_ConcreteCondition", 0,
              APP_ENUM(c.Material(), ACI_ConcreteCondition, model::TACI_ConcreteCondition)),
       {"cbInstallationCondition", nullptr, nullptr}),
    On(Choice(tagReinforcementTension, kMat, "FMaterial.FIsReinforcementTension", 0,
              APP_FLAG(c.Material(), IsReinforcementTension)),
       {"chkReinforcementTension", nullptr, nullptr}),
    On(Choice(tagReinforcementShear, kMat, "FMaterial.FIsReinforcementShear", 0,
              APP_FLAG(c.Material(), IsReinforcementShear)),
       {"chkReinforcementShear", nullptr, nullptr}),
    On(Choice(tagReinforcementShearStirrups, kMat, "FMaterial.FIsReinforcementShearStirrups", 0,
              APP_FLAG(c.Material(), IsReinforcementShearStirrups)),
       {"chkReinforcementShearStirrups", nullptr, nullptr}),
    On(Choice(tagReinforcementSplitting, kMat, "FMaterial.FIsReinforcementSplitting", 0,
              APP_FLAG(c.Material(), IsReinforcementSplitting)),
       {"chkReinforcementSplitting", nullptr, nullptr}),
    On(Choice(tagInstallDirection, kMat, "FMaterial.FInstallDirection", 0,
              APP_ENUM(c.Material(), InstallDirection, model::TAnchorInstallDirection)),
       {"cbInstallDirection", nullptr, nullptr}),
    On(Choice(tagConcreteReinforcement, kMat, "FMaterial.FConcreteReinforcement", 0,
              APP_ENUM(c.Material(), ConcreteReinforcement, model::TFlaechenbewehrungType)),
       {"cbConcreteReinforcement", nullptr, nullptr}),
    On(Choice(tagEdgeReinforcement, kMat, "FMaterial.FEdgeReinforcement", 0,
              APP_ENUM(c.Material(), EdgeReinforcement, model::TRandbewehrungType)),
       {"cbEdgeReinforcement", nullptr, nullptr}),
    On(Choice(tagNotEvaluateConcreteBreakoutTension, kMat, "FMaterial.FDoNotEvaluateConcreteTension", 0,
              APP_FLAG(c.Material(), DoNotEvaluateConcreteTension)),
       {"chkNotEvaluateConcreteBreakoutTension", nullptr, nullptr}),
    On(Choice(tagNotEvaluateConcreteBreakoutShear, kMat, "FMaterial.FDoNotEvaluateConcreteShear", 0,
              APP_FLAG(c.Material(), DoNotEvaluateConcreteShear)),
       {"chkNotEvaluateConcreteBreakoutShear", nullptr, nullptr}),

    // The geometry page: every change draws the scene anew. An edge's tick carries the caption
    // of the edge and of its distance, whose editor alone goes without the edge.
    Drawn(APP_LENGTH(tagConcreteThickness, kGeo, "FConcrete.FThickness", "fGeometry.fConcrete.fThickness", 20000038,
                     "", TSceneUse::Edit, 20000038, Concrete(c).Thickness()),
          {"edtConcreteThickness", "liConcreteThickness1", "liConcreteThickness"}),
    Drawn(Choice(tagEdgeLeft, kGeo, "FConcrete.FEdgeLeft", 20000106, APP_FLAG(Concrete(c), EdgeLeft), TSceneUse::Toggle,
                 20000106),
          {"chkEdgeLeft", "chkEdgeLeft", "lgEdgeLeft"}),
    Drawn(APP_LENGTH(tagEdgeDistanceLeft, kGeo, "FConcrete.FEdgeDistanceLeft", "fGeometry.fConcrete.fEdgeDistanceLeft",
                     20000106, "", TSceneUse::Edit, 20000010, Concrete(c).EdgeDistanceLeft()),
          {"edtEdgeDistanceLeft", nullptr, "edtEdgeDistanceLeft"}),
    Drawn(Choice(tagEdgeRight, kGeo, "FConcrete.FEdgeRight", 20000107, APP_FLAG(Concrete(c), EdgeRight),
                 TSceneUse::Toggle, 20000107),
          {"chkEdgeRight", "chkEdgeRight", "lgEdgeRight"}),
    Drawn(APP_LENGTH(tagEdgeDistanceRight, kGeo, "FConcrete.FEdgeDistanceRight", "fGeometry.fConcrete.fEdgeDistanceRight",
                     20000107, "", TSceneUse::Edit, 20000011, Concrete(c).EdgeDistanceRight()),
          {"edtEdgeDistanceRight", nullptr, "edtEdgeDistanceRight"}),
    Drawn(Choice(tagEdgeBottom, kGeo, "FConcrete.FEdgeBottom", 20000108, APP_FLAG(Concrete(c), EdgeBottom),
                 TSceneUse::Toggle, 20000108),
          {"chkEdgeBottom", "chkEdgeBottom", "lgEdgeBottom"}),
    Drawn(APP_LENGTH(tagEdgeDistanceBottom, kGeo, "FConcrete.FEdgeDistanceBottom",
                     "fGeometry.fConcrete.fEdgeDistanceBottom", 20000108, "", TSceneUse::Edit, 20000012,
                     Concrete(c).EdgeDistanceBottom()),
          {"edtEdgeDistanceBottom", nullptr, "edtEdgeDistanceBottom"}),
    Drawn(Choice(tagEdgeTop, kGeo, "FConcrete.FEdgeTop", 20000109, APP_FLAG(Concrete(c), EdgeTop), TSceneUse::Toggle,
                 20000109),
          {"chkEdgeTop", "chkEdgeTop", "lgEdgeTop"}),
    Drawn(APP_LENGTH(tagEdgeDistanceTop, kGeo, "FConcrete.FEdgeDistanceTop", "fGeometry.fConcrete.fEdgeDistanceTop",
                     20000109, "", TSceneUse::Edit, 20000013, Concrete(c).EdgeDistanceTop()),
          {"edtEdgeDistanceTop", nullptr, "edtEdgeDistanceTop"}),

    // The anchor plate page: its shape and sizes draw the scene anew; the plate coming or going
    // changes what the pages show as well.
    Drawn(Choice(tagPlateShape, kPlate, "FAnchorPlate.FShape", 20000864,
                 APP_ENUM(Plate(c), Shape, model::TAnchorPlateShape)),
          {"cmbShapeType", "liShapeTypeLabel", "lgShapeType"}),
    Drawn(APP_LENGTH(tagPlateWidth, kPlate, "FAnchorPlate.FWidth", "fGeometry.fAnchorPlate.fWidth", 20000156, "",
                     TSceneUse::Edit, 20000033, Plate(c).Width()),
          {"edtWidth", "liWidth1", "lgWidth"}),
    Drawn(APP_LENGTH(tagPlateLength, kPlate, "FAnchorPlate.FLength", "fGeometry.fAnchorPlate.fLength", 20000157, "",
                     TSceneUse::Edit, 20000091, Plate(c).Length()),
          {"edtLength", "liLength1", "lgLength"}),
    // The diameter of a circular plate is its width: one member, shown by two fields.
    Drawn(APP_LENGTH(tagPlateWidth2, kPlate, "FAnchorPlate.FWidth", "fGeometry.fAnchorPlate.fWidth", 20000865, "",
                     TSceneUse::Edit, 20000865, Plate(c).Width()),
          {"edtDiameter", "liDiameterLabel", "lgDiameter"}),
    Drawn(APP_LENGTH(tagPlateThickness, kPlate, "FAnchorPlate.FThickness", "fGeometry.fAnchorPlate.fThickness",
                     20000258, "", TSceneUse::Edit, 0, Plate(c).Thickness()),
          {"edtThickness", "liThickness1", "lgThickness"}),
    On(Choice(tagPlateVisible, kPlate, "FAnchorPlate.FVisible", 20000647, [](C c) { return Plate(c).Visible() ? 1 : 0; },
              [](M c, int v) {
                Plate(c).SetVisible(v != 0);
                if (!Plate(c).Visible()) ResetWithoutPlate(c);
              }),
       {"chkVisible", "chkVisible", "liVisible"}, cnEditors | cnFindings | cnScene),

    // The group's arrangement is picked from the page's gallery, which shows its caption.
    Drawn(Choice(tagAnchorGroupArrangement, kGeo, "FAnchorGroup.FArrangement", 20000049,
                 APP_ENUM(Group(c), Arrangement, model::TAnchorArrangement)),
          {"icbAnchorGroupArrangement", nullptr, "liAnchorGroupArrangement"}),
    // The spacings, the eccentricities and the profile's position are captioned by their formulas.
    Drawn(APP_SPACING(tagAnchorSpacingY1, "y1", 20000081, Group(c).Achsabstand_Sy1()),
          {"edtAnchorSpacingY1", nullptr, "lgAnchorSpacingY1"}),
    Drawn(APP_SPACING(tagAnchorSpacingY2, "y2", 20000081, Group(c).Achsabstand_Sy2()),
          {"edtAnchorSpacingY2", nullptr, "lgAnchorSpacingY2"}),
    Drawn(APP_SPACING(tagAnchorSpacingZ1, "z1", 20000082, Group(c).Achsabstand_Sz1()),
          {"edtAnchorSpacingZ1", nullptr, "lgAnchorSpacingZ1"}),
    Drawn(APP_SPACING(tagAnchorSpacingZ2, "z2", 20000082, Group(c).Achsabstand_Sz2()),
          {"edtAnchorSpacingZ2", nullptr, "lgAnchorSpacingZ2"}),
    Drawn(Number(tagAnchorGroupRotationAngle, kGeo, "FAnchorGroup.FRotationAngle",
                 "fGeometry.fAnchorGroup.fRotationAngle", TValueUnit::Angle, 20000134, "", TValueLimits::Angle,
                 TSceneUse::None, 0, [](C c) { return Group(c).RotationAngle(); },
                 [](M c, double v) { Group(c).SetRotationAngle(v); }),
          {"edtAnchorGroupRotationAngle", "liAnchorGroupRotationAngle1", "lgAnchorGroupRotationAngle"}),
    // The group's reference point is written through the group, which moves the anchors.
    Drawn(Number(tagAnchorGroupEccentricityY, kGeo, "FAnchorGroup.FPositionY", "fGeometry.fAnchorGroup.fPositionY",
                 kLen, 20000215, " y", TValueLimits::SignedLength, TSceneUse::None, 0,
                 [](C c) { return Group(c).PositionY().Value(); }, [](M c, double v) { Group(c).SetPositionY(v); }),
          {"edtAnchorGroupEccentricityY", nullptr, "lgAnchorGroupEccentricityY"}),
    Drawn(Number(tagAnchorGroupEccentricityZ, kGeo, "FAnchorGroup.FPositionZ", "fGeometry.fAnchorGroup.fPositionZ",
                 kLen, 20000215, " z", TValueLimits::SignedLength, TSceneUse::None, 0,
                 [](C c) { return Group(c).PositionZ().Value(); }, [](M c, double v) { Group(c).SetPositionZ(v); }),
          {"edtAnchorGroupEccentricityZ", nullptr, "lgAnchorGroupEccentricityZ"}),

    // The stand-off's group goes with its kind; only its distance draws the scene anew.
    On(Choice(tagStandOffType, kPlate, "FAnchorPlate.FStandOffType", 20000808,
              APP_ENUM(Plate(c), StandOffType, model::TDuebelBiegungType)),
       {"cmbStandOffType", "li_lblStandOffType", "lgStandOff"}),
    Drawn(APP_LENGTH(tagStandOffDistance, kPlate, "FAnchorPlate.FStandOffDistance", nullptr, 20000814, "",
                     TSceneUse::None, 0, Plate(c).StandOffDistance()),
          {"edtStandOffDistance", "li_lblStandOffDistance", "lgStandOffDistance"}),
    On(Number(tagStandOffRestraint, kPlate, "FAnchorPlate.FStandOffRestraint", nullptr, TValueUnit::Number, 20000815,
              "", TValueLimits::Restraint, TSceneUse::None, 0, [](C c) { return Plate(c).StandOffRestraint(); },
              [](M c, double v) { Plate(c).SetStandOffRestraint(v); }),
       {"edtStandOffRestraint", "li_lblStandOffRestraint", "lgStandOffRestraint"}),

    // The loads page: the loads draw their arrows anew. The load combination's group carries
    // its caption.
    On(Choice(tagLoadFactor, kLoads, "FLoads.FACI_LoadFactor", 20000659,
              APP_ENUM(c.Loads(), ACI_LoadFactor, model::TAmerica_LoadFactors)),
       {"cbLoadFactor", nullptr, "lgLoadCombination"}),
    Drawn(APP_LOAD(tagLoadN, TValueUnit::Force, "FLoads.FNu", "fLoads.fN_u", c.Loads().N_u()), {"edtNu", "feNu", "lgNu"}),
    Drawn(APP_LOAD(tagLoadVy, TValueUnit::Force, "FLoads.FVuy", "fLoads.fV_uy", c.Loads().V_uy()),
          {"edtVuy", "feVuy", "lgVuy"}),
    Drawn(APP_LOAD(tagLoadVz, TValueUnit::Force, "FLoads.FVuz", "fLoads.fV_uz", c.Loads().V_uz()),
          {"edtVuz", "feVuz", "lgVuz"}),
    Drawn(APP_LOAD(tagLoadMx, TValueUnit::Moment, "FLoads.FMux", "fLoads.fM_ux", c.Loads().M_ux()),
          {"edtMux", "feMux", "lgMux"}),
    Drawn(APP_LOAD(tagLoadMy, TValueUnit::Moment, "FLoads.FMuy", "fLoads.fM_uy", c.Loads().M_uy()),
          {"edtMuy", "feMuy", "lgMuy"}),
    Drawn(APP_LOAD(tagLoadMz, TValueUnit::Moment, "FLoads.FMuz", "fLoads.fM_uz", c.Loads().M_uz()),
          {"edtMuz", "feMuz", "lgMuz"}),
    On(Choice(tagBuiltUpGroutPads, kLoads, "FLoads.FBuiltUpGroutPads", 20000230, APP_FLAG(c.Loads(), BuiltUpGroutPads)),
       {"chkBuiltUpGroutPads", "chkBuiltUpGroutPads", "liBuiltUpGroutPads"}),
    On(Choice(tagSustainedLoad, kLoads, "FLoads.FSustainedLoad", 20000622, APP_FLAG(c.Loads(), SustainedLoad)),
       {"chkSustainedTension", "chkSustainedTension", "liSustainedTension"}),

    Drawn(Number(tagEccentricityY, kGeo, "FProfile.FPositionY", "fProfile.fPositionY", kLen, 20000101, " y",
                 TValueLimits::SignedLength, TSceneUse::None, 0, APP_VALUE(c.Profile().PositionY())),
          {"edtEccentricityY", nullptr, "lgEccentricityY"}),
    Drawn(Number(tagEccentricityZ, kGeo, "FProfile.FPositionZ", "fProfile.fPositionZ", kLen, 20000101, " z",
                 TValueLimits::SignedLength, TSceneUse::None, 0, APP_VALUE(c.Profile().PositionZ())),
          {"edtEccentricityZ", nullptr, "lgEccentricityZ"}),

    // "Seismic category C, D, E or F" is ticked for each of the four, as the calculation and the
    // report count them. It writes only when the tick and the stored category disagree (a
    // click): ticked C, unticked A. A stored D, E or F stays while the tick stays.
    On(Choice(tagSeismicCategoryCDEF, kLoads, "FSeismic.FCategoryACI", 20000245,
              [](C c) { return IsSeismicCategoryCDEF(c) ? 1 : 0; },
              [](M c, int v) {
                if ((v != 0) == IsSeismicCategoryCDEF(c)) return;
                c.Seismic().SetCategoryACI(v != 0 ? model::TACI_SeismicCategory::scC : model::TACI_SeismicCategory::scA);
              }),
       {"chkSeismicCategoryCDEF", "chkSeismicCategoryCDEF", "liSeismicCategoryCDEF"}),
    On(Choice(tagIsSeismicEU, kLoads, "FSeismic.FIsSeismicEU", 20000620, APP_FLAG(c.Seismic(), IsSeismicEU)),
       {"chkIsSeismicEU", "chkIsSeismicEU", "liSeismic_chkIsSeismicEU"}),
    On(Choice(tagSeismicCategory, kLoads, "FSeismic.FPerformanceCategoryEU", 20000653,
              [](C c) { return static_cast<int>(c.Seismic().PerformanceCategoryEU()); },
              [](M c, int v) {
                using model::TErdbebenLastermittlungsArtType;
                using model::TErdbebenLeistungskategorieType;
                TSeismic& seismic = c.Seismic();
                const auto category = static_cast<TErdbebenLeistungskategorieType>(v);
                seismic.SetPerformanceCategoryEU(category);
                // C1 knows no design option b.
                if (category == TErdbebenLeistungskategorieType::elktC1 &&
                    seismic.DesignOptionsEU() == TErdbebenLastermittlungsArtType::elatB)
                  seismic.SetDesignOptionsEU(TErdbebenLastermittlungsArtType::elatA1);
              }),
       {"cbSeismicCategory", "liSeismicCategory1", "lgSeismicCategory"}),
    On(Choice(tagLoadLessThan20Percent, kLoads, "FSeismic.FLoadLessThan20PercentEU", 20000658,
              APP_FLAG(c.Seismic(), LoadLessThan20PercentEU)),
       {"chkLoadLessThan20Percent", "chkLoadLessThan20Percent", "liSeismic_chkLoadLessThan20Percent"}),
    On(Choice(tagSeismicDesignOptions, kLoads, "FSeismic.FDesignOptionsEU", 20000612,
              APP_ENUM(c.Seismic(), DesignOptionsEU, model::TErdbebenLastermittlungsArtType)),
       {"cbSeismicDesignOptions", "liSeismicDesignOptions1", "lgSeismicDesignOptions"}),
    On(Choice(tagSeismicCondition, kLoads, "FSeismic.FSourceOfDLSValuesEU", 20000657,
              APP_ENUM(c.Seismic(), SourceOfDLSValuesEU, model::TErdbebenVerfahrenType)),
       {"cbSeismicCondition", "liSeismicCondition1", "lgSeismicCondition"}),
    On(Number(tagDLSTension, kLoads, "FSeismic.FDLSTensionEU", nullptr, kLen, 20000614, "", TValueLimits::LoadLength,
              TSceneUse::None, 0, APP_VALUE(c.Seismic().DLSTensionEU())),
       {"edtSeismicDisplacementLimitTension", "liSeismicDisplacementLimitTension1", "lgSeismicDisplacementLimitTension"}),
    On(Number(tagDLSShear, kLoads, "FSeismic.FDLSShearEU", nullptr, kLen, 20000615, "", TValueLimits::LoadLength,
              TSceneUse::None, 0, APP_VALUE(c.Seismic().DLSShearEU())),
       {"edtSeismicDisplacementLimitShear", "liSeismicDisplacementLimitShear1", "lgSeismicDisplacementLimitShear"}),
};

#undef APP_LOAD
#undef APP_FLAG
#undef APP_ENUM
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

// A quantity of the unit catalogue: its display unit's decimals and text, and its conversion.
template <class V, auto UnitIn>
constexpr TValueUnitTraits Quantity(TValueUnit aUnit) {
  return {aUnit,
          [](std::optional<TUnitSystem> s) { return s ? V::GetDecimalPlaces(UnitIn(*s)) : V::GetDecimalPlaces(); },
          [](std::optional<TUnitSystem> s) { return s ? V::GetUnitSuffix(UnitIn(*s)) : V::GetUnitSuffix(); },
          [](double aValue, TUnitSystem s) { return V::ConvertValue(aValue, V::GlobalUnit(), UnitIn(s)); }, false};
}
// A value without a quantity of the catalogue: fixed decimals and text, the same in every system.
template <int Decimals>
constexpr TValueUnitTraits Plain(TValueUnit aUnit, std::string (*aUnitText)(std::optional<TUnitSystem>), bool aJoined) {
  return {aUnit, [](std::optional<TUnitSystem>) { return Decimals; }, aUnitText,
          [](double aValue, TUnitSystem) { return aValue; }, aJoined};
}
std::string NoUnit(std::optional<TUnitSystem>) { return {}; }

// One row per kind. Absolute zero is -273.15 °C and -459.67 °F: a temperature shows two
// decimals, as does a plain number (a degree of restraint of 1 ... 2).
constexpr TValueUnitTraits kUnitTraits[] = {
    Plain<0>(TValueUnit::None, NoUnit, false),
    Quantity<core::TLengthValue, LengthUnit>(TValueUnit::Length),
    Quantity<core::TForceValue, ForceUnit>(TValueUnit::Force),
    Quantity<core::TMomentValue, MomentUnit>(TValueUnit::Moment),
    Plain<2>(TValueUnit::Number, NoUnit, false),
    Plain<0>(TValueUnit::Angle, [](std::optional<TUnitSystem>) { return std::string("°"); }, true),
    {TValueUnit::Temperature, [](std::optional<TUnitSystem>) { return 2; },
     [](std::optional<TUnitSystem> s) {
       return s ? core::TTemperatureValue::GetUnitSuffix(TemperatureUnit(*s)) : core::TTemperatureValue::GetUnitSuffix();
     },
     [](double aValue, TUnitSystem s) {
       return core::TTemperatureValue::ConvertValue(aValue, core::TTemperatureValue::GlobalUnit(), TemperatureUnit(s));
     },
     false},
};

constexpr TLoadName kLoadNames[] = {
    {tagLoadN, "N", false, {"N_u", "{N}_{u}", "Nu"}, {"N_d", "{N}_{d}", "Nd"}},
    {tagLoadVy, "V_y", false, {"V_uy", "{V}_{uy}", "Vuy"}, {"V_yd", "{V}_{yd}", "Vyd"}},
    {tagLoadVz, "V_z", false, {"V_uz", "{V}_{uz}", "Vuz"}, {"V_zd", "{V}_{zd}", "Vzd"}},
    {tagLoadMx, "M_x", false, {"M_ux", "{M}_{ux}", "Mux"}, {"M_xd", "{M}_{xd}", "Mxd"}},
    {tagLoadMy, "M_y", true, {"M_uy", "{M}_{uy}", "Muy"}, {"M_yd", "{M}_{yd}", "Myd"}},
    {tagLoadMz, "M_z", true, {"M_uz", "{M}_{uz}", "Muz"}, {"M_zd", "{M}_{zd}", "Mzd"}},
};

int DecimalPlaces(const TPageValue& aRow, TUnitSystem s) { return UnitTraits(aRow.Unit).Decimals(s); }

// A value read in the current display unit, in the display unit of aUnitSystem.
double InUnitSystem(const TPageValue& aRow, double aValue, TUnitSystem s) {
  return UnitTraits(aRow.Unit).InUnitSystem(aValue, s);
}

std::string TextOr(int aID, const std::string& aFallback) {
  std::string text = GetLanguageText(aID);
  // "?" is what the library answers for a text it does not know ("[?] ?" with the aliases shown).
  if (text.empty() || text == "?" || text == "[?] ?") return aFallback;
  return text;
}

}  // namespace

std::span<const TPageValue> PageValues() { return kPageValues; }

const TValueUnitTraits& UnitTraits(TValueUnit aUnit) {
  for (const TValueUnitTraits& traits : kUnitTraits)
    if (traits.Unit == aUnit) return traits;
  return kUnitTraits[0];
}

std::span<const TLoadName> LoadNames() { return kLoadNames; }

const TLoadName* LoadNameOf(int aTag) {
  for (const TLoadName& name : kLoadNames)
    if (name.Tag == aTag) return &name;
  return nullptr;
}

const TLoadSpelling& LoadSpelling(const TLoadName& aName, const TAnchorPosition* aCase) {
  return aCase && aCase->DesignMethod() == model::TVerfahrenSelect::veACI318 ? aName.Aci : aName.Euro;
}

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
  const TLoadName* load = LoadNameOf(aRow.Tag);
  return load ? LoadSpelling(*load, aCase).Caption : aRow.Member;
}

std::string PageValueUnitText(const TPageValue& aRow, TUnitSystem s) { return UnitTraits(aRow.Unit).UnitText(s); }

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
  return UnitTraits(aRow.Unit).Joined ? text + unit : text + " " + unit;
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
  // A moment about y or z reaches the anchors only through a plate.
  if (const TLoadName* load = LoadNameOf(aRow.Tag); load && load->ThroughPlate && !plate.Visible()) return false;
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
    case tagEccentricityZ: return plate.Visible();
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
    // The load conditions, the seismic category and the load combination are ACI 318's (the
    // combination only its editions 08 and 11), the seismic options the European method's.
    case tagSustainedLoad:
    case tagBuiltUpGroutPads:
    case tagSeismicCategoryCDEF: return IsACI(aCase);
    case tagLoadFactor: {
      const model::TDesignMethodACI318Type edition = aCase.DesignMethodACI318();
      return IsACI(aCase) && (edition == model::TDesignMethodACI318Type::dmACI318_08 ||
                              edition == model::TDesignMethodACI318Type::dmACI318_11);
    }
    case tagIsSeismicEU: return tr029;
    case tagSeismicCategory:
    case tagLoadLessThan20Percent:
    case tagSeismicDesignOptions:
    case tagSeismicCondition:
    case tagDLSTension:
    case tagDLSShear: {
      const TSeismic& seismic = aCase.Seismic();
      if (!tr029 || !seismic.IsSeismicEU()) return false;
      const bool c2 = seismic.PerformanceCategoryEU() == model::TErdbebenLeistungskategorieType::elktC2;
      switch (aRow.Tag) {
        case tagSeismicDesignOptions: return !seismic.LoadLessThan20PercentEU();
        case tagSeismicCondition: return c2;
        case tagDLSTension:
        case tagDLSShear: return c2 && seismic.SourceOfDLSValuesEU() == model::TErdbebenVerfahrenType::evtCustom;
        default: return true;
      }
    }
    default: return true;
  }
}

std::vector<int> NoticeCodes(const TPageValue& aRow) {
  std::vector<int> codes;
  // The editors first, for the findings and the scene read what they show.
  for (const auto& [notice, code] : {std::pair{cnEditors, 3}, {cnFindings, 12}, {cnScene, 11}})
    if (aRow.Notices & notice) codes.push_back(code);
  return codes;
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
