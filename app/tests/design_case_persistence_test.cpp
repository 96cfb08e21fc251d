// The design case's member declarations: written and read back through the persistence
// framework's value tree, every value survives, in the declared key order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project/anchor_project.h"
#include "core/format/number_format.h"
#include "persistence/persist.h"
#include "persistence/persist_value.h"
#include "platform/date_time.h"
#include "project_env.h"

namespace {

using app::TAnchorPosition;
using core::TLengthUnit;
using persistence::TPersist;
using persistence::TPersistInstanceOptions;
using persistence::TPersistValue;
using persistence::TPersistValue_Object;

// Field data, nested objects included and created when missing, type names in object lists:
// the options of the design case's text form.
constexpr TPersistInstanceOptions kOptions{
    persistence::TPersistInstanceData::pidFields, persistence::TPersistInstanceNested::pinIncludedNestedInstances,
    persistence::TPersistInstanceCreate::picCreateIfNil, persistence::TPersistInstanceTypeName::pitSaveTypeInObjectList};

// The tree as text, keys in order; numbers with 17 digits so that every bit counts.
std::string Dump(const TPersistValue* aNode) {
  using persistence::As;
  if (!aNode) return "~";
  if (const auto* o = As<TPersistValue_Object>(aNode)) {
    std::string s = "{";
    for (const auto& e : *o) s += e.Key + ":" + Dump(e.Value.get()) + ",";
    return s + "}";
  }
  if (const auto* a = As<persistence::TPersistValue_Array>(aNode)) {
    std::string s = "[";
    for (std::size_t i = 0; i < a->Count(); ++i) s += Dump(a->Get_Value(static_cast<std::int64_t>(i))) + ",";
    return s + "]";
  }
  if (const auto* t = As<persistence::TPersistValue_String>(aNode)) return "\"" + t->Value() + "\"";
  if (const auto* n = As<persistence::TPersistValue_Number>(aNode))
    return core::FormatGeneral(n->Value(), core::GetFormatSettings(), 17);
  if (const auto* b = As<persistence::TPersistValue_Boolean>(aNode)) return b->Value() ? "true" : "false";
  return "null";
}

std::vector<std::string> Keys(const TPersistValue_Object* aObject) {
  std::vector<std::string> keys;
  for (const auto& e : *aObject) keys.push_back(e.Key);
  return keys;
}

class DesignCasePersistence : public app::test::TProjectTest {
 protected:
  DesignCasePersistence() {
    FGermany.SetISONumber(276);
    FAustria.SetISONumber(40);
    FLaender.Add(&FAustria);
    FLaender.Add(&FGermany);
    FHost.Laender = &FLaender;
  }

  // A case in which every value differs from its default.
  TAnchorPosition& FullCase() {
    using namespace model;
    TAnchorPosition& p = InitCase(TUnitSystem::usMetric);
    p.SetDesignMethod(TVerfahrenSelect::veTR029);
    p.SetDesignMethodACI318(TDesignMethodACI318Type::dmACI318_11);
    p.SetCountry(276);
    p.SetAnchorID(-1200345);
    app::TMaterial& m = p.Material();
    m.SetACI_CompressiveStrength(TACI_ConcreteCompressiveStrength::ccs6500);
    m.SetEC_CompressiveStrength(TMemberStrengthClassType::LC45_50);
    m.SetIsCracked(true);
    m.SetIsReinforcementShearStirrups(true);
    m.MaxShortTermTemperature().SetValueAndUnit(120, core::TTemperatureUnit::tu_GradFahrenheit);
    m.MaxLongTermTemperature().SetValueAndUnit(24.5, core::TTemperatureUnit::tu_GradCelsius);
    m.SetACI_ConcreteCondition(TACI_ConcreteCondition::ccSubmerged);
    m.SetInstallDirection(TAnchorInstallDirection::aid_Overhead);
    m.SetEdgeReinforcement(TRandbewehrungType::rbtAufhaenge);
    m.SetDoNotEvaluateConcreteShear(true);
    app::TGeometry& g = p.Geometry();
    app::TAnchorGroup& group = g.AnchorGroup();
    group.SetPositionY(12.5);
    group.SetArrangement(TAnchorArrangement::da6_2);
    group.SetRotationAngle(30);
    group.Achsabstand_Sz1().SetValueAndUnit(7, TLengthUnit::lu_in);
    g.Concrete().Thickness().SetValueAndUnit(0.4, TLengthUnit::lu_m);
    g.Concrete().SetEdgeLeft(true);
    g.Concrete().SetEdgeTop(true);
    g.Concrete().EdgeDistanceTop().SetValueAndUnit(80, TLengthUnit::lu_mm);
    g.AnchorPlate().SetShape(TAnchorPlateShape::apsEllipse);
    g.AnchorPlate().Width().SetValueAndUnit(330, TLengthUnit::lu_mm);
    g.AnchorPlate().SetStandOffType(TDuebelBiegungType::dbtAbstandMitKlemmung);
    g.AnchorPlate().SetStandOffRestraint(0.1);
    g.AnchorPlate().SetVisible(false);
    p.Profile().PositionZ().SetValueAndUnit(-15, TLengthUnit::lu_mm);
    p.Loads().SetACI_LoadFactor(TAmerica_LoadFactors::lfCSA_23_3);
    p.Loads().SetThroughHoleOk(false);
    p.Loads().N_u().SetValueAndUnit(12.75, core::TForceUnit::fu_kN);
    p.Loads().V_uz().SetValueAndUnit(-300, core::TForceUnit::fu_lbf);
    p.Loads().M_ux().SetValueAndUnit(1.5, core::TMomentUnit::mu_kNm);
    p.Seismic().SetCategoryACI(TACI_SeismicCategory::scD);
    p.Seismic().SetIsSeismicEU(true);
    p.Seismic().SetPerformanceCategoryEU(TErdbebenLeistungskategorieType::elktC2);
    p.Seismic().SetDesignOptionsEU(TErdbebenLastermittlungsArtType::elatB);
    p.Seismic().SetSourceOfDLSValuesEU(TErdbebenVerfahrenType::evtCustom);
    p.Seismic().DLSTensionEU().SetValueAndUnit(3, TLengthUnit::lu_mm);
    p.Filter().SetIsRebar(false);
    p.Filter().SetDiameterType(TAnchorDiameterType::adMetric);
    return p;
  }

  model::TLand FGermany, FAustria;
  model::TLandList FLaender;
};

TEST_F(DesignCasePersistence, FullDesignCaseRoundTrip) {
  TAnchorPosition& p = FullCase();
  TPersist engine;
  TPersistValue_Object* root = engine.CreateRootObject();
  TPersist::Object_SaveToPersistObject(persistence::InstanceOf(p), root, kOptions);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"FDesignMethod", "FDesignMethodACI318", "FCountry", "FUnitSystem",
                                                  "FMaterial", "FGeometry", "FProfile", "FLoads", "FSeismic",
                                                  "FFilter", "FAnchorID"}));
  EXPECT_EQ(Dump(root->Get_Value("FCountry")), "276");
  const TPersistValue_Object* group = root->Get_Object("FGeometry")->Get_Object("FAnchorGroup");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Keys(group), (std::vector<std::string>{"FArrangement", "FPositions", "FPositionY", "FPositionZ",
                                                   "FRotationAngle", "FSy1", "FSy2", "FSz1", "FSz2"}));
  const TPersistValue_Object* thickness = root->Get_Object("FGeometry")->Get_Object("FConcrete")->Get_Object("FThickness");
  EXPECT_EQ(Keys(thickness), (std::vector<std::string>{"FValue", "FUnit"}));
  EXPECT_EQ(Dump(thickness), "{FValue:0.40000000000000002,FUnit:\"lu_m\",}");
  EXPECT_EQ(Keys(root->Get_Object("FMaterial"))[8], "FMaxLongTermTermparature");

  // Read into a case that was never initialised: the nested objects and the anchors are filled
  // from the tree, and writing it again gives the same tree.
  TAnchorPosition& back = *FProject.Positions().AddPosition();
  ASSERT_TRUE(TPersist::Object_LoadFromPersistObject(root, persistence::InstanceOf(back), kOptions));
  TPersist again;
  TPersistValue_Object* second = again.CreateRootObject();
  TPersist::Object_SaveToPersistObject(persistence::InstanceOf(back), second, kOptions);
  EXPECT_EQ(Dump(second), Dump(root));

  EXPECT_EQ(back.Country(), &FGermany);
  EXPECT_EQ(back.AnchorID(), -1200345);
  const app::TAnchorGroup& g = back.Geometry().AnchorGroup();
  const app::TAnchorGroup& original = p.Geometry().AnchorGroup();
  ASSERT_EQ(g.Count(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(g.Positions()[i]->ID(), original.Positions()[i]->ID());
    EXPECT_EQ(g.Positions()[i]->Y().StoredValue(), original.Positions()[i]->Y().StoredValue());
    EXPECT_EQ(g.Positions()[i]->Langloch(), original.Positions()[i]->Langloch());
  }
  EXPECT_EQ(g.RotationAngle(), 30);
  EXPECT_EQ(g.Achsabstand_Sz1().StoredValue(), original.Achsabstand_Sz1().StoredValue());
  EXPECT_EQ(back.Material().MaxShortTermTemperature().InternalUnit(), core::TTemperatureUnit::tu_GradFahrenheit);
  EXPECT_EQ(back.Loads().V_uz().StoredValue(), -300);
  EXPECT_FALSE(back.Geometry().AnchorPlate().Visible());
}

TEST_F(DesignCasePersistence, LoadingSetsValuesWithoutRegenerating) {
  TAnchorPosition& p = FullCase();
  // Anchors moved by hand are part of the case: reading the spacings back must not regenerate.
  app::TAnchorGroup& group = p.Geometry().AnchorGroup();
  group.Positions()[0]->SetPoint({500, 500});
  TPersist engine;
  TPersistValue_Object* root = engine.CreateRootObject();
  TPersist::Object_SaveToPersistObject(persistence::InstanceOf(p), root, kOptions);
  TAnchorPosition& back = *FProject.Positions().AddPosition();
  back.Init();
  ASSERT_TRUE(TPersist::Object_LoadFromPersistObject(root, persistence::InstanceOf(back), kOptions));
  EXPECT_EQ(back.Geometry().AnchorGroup().Positions()[0]->ToPoint2D(TLengthUnit::lu_mm).x, 500);
}

TEST_F(DesignCasePersistence, ProjectInformationAndReportOptions) {
  FProject.Init();
  app::TProjectInfo& info = FProject.ProjectInfo();
  info.SetName("Halle 3");
  info.SetNummer("P-17");
  info.SetDeadline(app::TDate(platform::EncodeDate(2024, 2, 29)));
  info.SetComment("Stütze \"B4\"\nachsen");
  info.Bauherr().SetEMail("bau@example.org");
  info.Planer().SetPhone("+49 1");
  FProject.Report().SetZoomSettingsType(app::TZoomSettingType::zsPercentage);
  FProject.Report().SetZoomPercentage(75);
  FProject.Report().SetPrintProjectInfo(true);

  for (app::TCustomParameter* object : std::vector<app::TCustomParameter*>{&info, &FProject.Report()}) {
    TPersist engine;
    TPersistValue_Object* root = engine.CreateRootObject();
    TPersist::Object_SaveToPersistObject(persistence::InstanceOf(*object), root, kOptions);
    app::TAnchorProject fresh;
    app::TCustomParameter* target = object == &info ? static_cast<app::TCustomParameter*>(&fresh.ProjectInfo())
                                                    : &fresh.Report();
    ASSERT_TRUE(TPersist::Object_LoadFromPersistObject(root, persistence::InstanceOf(*target), kOptions));
    TPersist again;
    TPersistValue_Object* second = again.CreateRootObject();
    TPersist::Object_SaveToPersistObject(persistence::InstanceOf(*target), second, kOptions);
    EXPECT_EQ(Dump(second), Dump(root));
  }
  TPersist engine;
  TPersistValue_Object* root = engine.CreateRootObject();
  TPersist::Object_SaveToPersistObject(persistence::InstanceOf(info), root, kOptions);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"FName", "FNummer", "FDeadline", "FComment", "FFirma", "FBauherr",
                                                  "FPlaner"}));
  EXPECT_EQ(Keys(root->Get_Object("FBauherr")),
            (std::vector<std::string>{"FInfoTyp", "FName", "FContact", "FAddress", "FPhone", "FFax", "FEMail"}));
  EXPECT_EQ(Dump(root->Get_Object("FBauherr")->Get_Value("FInfoTyp")), "\"itBauherr\"");
}

}  // namespace
