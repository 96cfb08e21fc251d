// The calculation JSON of the parameter classes: golden texts, round trips, and reading that
// refuses what it cannot take.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_duebel_forces.h"
#include "calc/calc_parameter.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/result.h"
#include "core/base/errors.h"
#include "golden_file.h"
#include "persistence/backend/json_reader.h"
#include "persistence/backend/persist_json.h"
#include "persistence/persist.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace calc {
namespace {

using golden::ExpectGolden;
using golden::ReadGolden;

/// A rectangular member 1000 x 600 with an infinite upper side, four anchors, one of them in a
/// slotted hole, and a square plate.
void FillGeometry(TCalcParameterGeometry& g) {
  auto& member = *g.FMember;
  member.FPoints->NewPoint(0, 0);
  member.FPoints->NewPoint(1000, 0);
  member.FPoints->NewPoint(1000, 600);
  member.FPoints->NewPoint(0, 600);
  member.FEdges->New(0, 1, false);
  member.FEdges->New(1, 2, false);
  member.FEdges->New(2, 3, true);
  member.FEdges->New(3, 0, false);
  member.FThickness = 250;
  member.FBevelWidth = 12.5;
  auto& group = *g.FAnchorGroup;
  group.FLayout = model::TAnchorGroupLayout::agl_4;
  group.FPoints->NewPoint(-75, -50, false, 0);
  group.FPoints->NewPoint(75, -50, true, 90);
  group.FPoints->NewPoint(75, 50, false, 0);
  group.FPoints->NewPoint(-75, 50, false, 0);
  group.FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandMitKlemmung;
  group.FConstructiveMeasures = true;
  group.FMountingDistance = 20;
  group.FAlphaM = 2;
  group.FIsUserEinbindetiefe = true;
  group.FHefNutzerdefiniert = 85;
  group.FSlottedHoleSizeType = model::TSlottedHoleSizeType::shtlarge;
  group.FWasherThickness = 4;
  auto& plate = *g.FAnchorPlate;
  plate.FPoints->NewPoint(-125, -100);
  plate.FPoints->NewPoint(125, -100);
  plate.FPoints->NewPoint(125, 100);
  plate.FPoints->NewPoint(-125, 100);
  plate.FThickness = 15;
  plate.FHeight = 200;
  plate.FEccentricityUp = 0.125;
  plate.FLastangriffspunkt->Fx = 10;
  plate.FLastangriffspunkt->Fy = -20;
  plate.Fdf = 14;
  plate.FIsUserDefinedLeverArm = true;
  plate.FUserDefinedLeverArmValue = 33.3;
}

void FillTR029(TCalcParameterTR029& p) {
  FillGeometry(*p.FGeometry);
  p.FBemessungsmethode = model::TBemessungsmethodeType::Li;
  p.FConsiderDisplacement = false;
  p.FInstallationType = model::TMontageArt::maDurchsteck;
  p.FUtilisationMax = 95;
  p.FNutzungsdauer = model::TNutzungsdauer::nd100Jahre;
  p.FParallelLoadsOnlyFirstRow = true;
  p.FBelastung->FBemessungslasten = true;
  auto& seismic = *p.FBelastung->FSeismic;
  seismic.FLeistungskategorie = model::TErdbebenLeistungskategorieType::elktC2;
  seismic.FDLSZugkraft = 3;
  seismic.FDLSQuerkraft = 6.5;
  seismic.FErdbebenVerfahren = model::TErdbebenVerfahrenType::evtTR045;
  seismic.FIsSeismic = true;
  seismic.FLastermittlungsart = model::TErdbebenLastermittlungsArtType::elatB;
  p.FBelastung->FFire->FFeuerwiderstandsklasse = model::TFeuerwiderstandsklasseType::fwtR90;
  p.FBelastung->FFire->FIsFire = true;
  p.FBelastung->FFire->FFeuerart = model::TFeuerArtType::fatMehrseitig;
  p.FBelastung->FFatique->FDynamicType = model::TDynamicType::dtwechselnd;
  p.FInst->FBohrlochType = model::TBohrlochType::bltWassergefuellt;
  p.FInst->FDrillingKind = model::TBohrverfahrenType::bvtDiamantbohren;
  p.FInst->FReinigungsType = model::TReinigungsType::rtPremium;
  p.FInst->FInstallDirection = model::TAnchorInstallDirection::aid_Overhead;
  p.FReinforcement->FAreaReinforcement = model::TFlaechenbewehrungType::fbtDicht;
  p.FReinforcement->FEdgeReinforcement = model::TRandbewehrungType::rbtAufhaenge;
  p.FReinforcement->FSuppReinforcement = model::TZusatzbewehrungType::zbt_ZugQuer;
  p.FReinforcement->FZusatzStabanzahl = 4;
  p.FReinforcement->FZusatzDurchmesser = 12;
  p.FReinforcement->FZusatzQuerForm = model::TZusatzbewehrungQuerType::zqt_Schlaufe;
  p.FConcrete->FTyp = model::TBetonType::btUngerissen;
  p.FConcrete->FFestigkeitsklasse = model::TMemberStrengthClassType::C30_37;
  p.FConcrete->FWuerfelZylinderGroesse = model::TWuerfelZylinderType::wzt150_300;
  p.FConcrete->FFck = 30;
  p.FConcrete->FFck_cube = 37;
  p.FConcrete->FEcm = 33000;
  p.FShortTimeTemperature = 40;
  p.FLongTimeTemperature = 24;
}

TEST(CalcParameterJson, ANewTR029Parameter) {
  const TCalcParameterTR029 p;
  ExpectGolden(p, "parameter_tr029_default.json");
  const std::string text = p.ToJson();
  for (const char* piece :
       {R"("FBemessungsmethode":"Default")", R"("FUnitSystem":"usMetric")", R"("FInstallationType":"maAuto")",
        R"("FUtilisationMax":100)", R"("FConsiderDisplacement":true)", R"("FPoints":{"@Items":[]})",
        R"("FFestigkeitsklasse":"C20_25")"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece;
  EXPECT_EQ(text.find("@Type"), std::string::npos);  // no list items, and none at the root
}

TEST(CalcParameterJson, TR029) {
  TCalcParameterTR029 p;
  FillTR029(p);
  ExpectGolden(p, "parameter_tr029.json");
  const std::string text = p.ToJson();
  EXPECT_NE(text.find(R"({"FIsSlottedHole":true,"FHoleAngle":90,"Fx":75,"Fy":-50,"@Type":"CalcParameter.TCalcParameterAnchorPoint2D"})"), std::string::npos);
  EXPECT_NE(text.find(R"("BreakMatrix":[],"@Type":"CalcParameter.TCalcEdge"})"), std::string::npos);
  EXPECT_NE(text.find(R"("Fy":-100,"@Type":"CalcParameter.TCalcParameterPoint2D"})"), std::string::npos);

  // What a library reads back.
  TCalcParameterTR029 q;
  q.FromJson(ReadGolden("parameter_tr029.json"));
  const auto& anchors = *q.FGeometry->FAnchorGroup->FPoints;
  ASSERT_EQ(anchors.Count(), 4);
  EXPECT_TRUE(anchors[1]->IsSlottedHoleDirZ());
  EXPECT_EQ(anchors[2]->Fx, 75);
  ASSERT_EQ(q.FGeometry->FMember->FEdges->Count(), 4);
  EXPECT_TRUE((*q.FGeometry->FMember->FEdges)[2]->FIsInfinite);
  EXPECT_FALSE((*q.FGeometry->FMember->FEdges)[3]->FIsInfinite);
  EXPECT_EQ((*q.FGeometry->FMember->FEdges)[3]->FP1, 3);
  EXPECT_EQ(q.FGeometry->FAnchorPlate->FLastangriffspunkt->Fy, -20);
  EXPECT_EQ(q.FConcrete->FFestigkeitsklasse, model::TMemberStrengthClassType::C30_37);
  EXPECT_EQ(q.FBelastung->FSeismic->FLastermittlungsart, model::TErdbebenLastermittlungsArtType::elatB);
  EXPECT_EQ(q.FInst->FDrillingKind, model::TBohrverfahrenType::bvtDiamantbohren);
  EXPECT_EQ(q.FLongTimeTemperature, 24);
}

TEST(CalcParameterJson, Forces) {
  TCalcParameterForces p;
  FillGeometry(*p.FGeometry);
  p.FUnitSystem = model::TUnitSystem::usImperial;
  p.FProfile->FAngle = 45;
  p.FProfile->FIsVisible = false;
  auto* flange = p.FProfile->FOutlineList->Add(std::make_unique<TCalcParameterPoint2DList>());
  flange->NewPoint(-50, 40);
  flange->NewPoint(50, 40);
  flange->NewPoint(50, 50);
  auto* web = p.FProfile->FOutlineList->Add(std::make_unique<TCalcParameterPoint2DList>());
  web->NewPoint(-2.5, -40);
  web->NewPoint(2.5, 40);
  p.FEs = 210000;
  p.FEcm = 31000;
  p.FAbweichungQuerkraftUnguenstigsteDuebel = true;
  p.FDuebelCanDruck = true;
  p.FUseSpannungsquerschnitt = true;
  ExpectGolden(p, "parameter_forces.json");

  TCalcParameterForces q;
  q.FromJson(ReadGolden("parameter_forces.json"));
  ASSERT_EQ(q.FProfile->FOutlineList->Count(), 2);
  EXPECT_EQ((*q.FProfile->FOutlineList)[1]->Count(), 2);
  EXPECT_EQ((*(*q.FProfile->FOutlineList)[1])[1]->Fx, 2.5);
  EXPECT_EQ(q.FUnitSystem, model::TUnitSystem::usImperial);
}

TEST(CalcParameterJson, ACI318) {
  TCalcParameterACI318_14 p;
  FillGeometry(*p.FGeometry);
  p.FUnitSystem = model::TUnitSystem::usImperial;
  p.FLoads->FLoadFactors = model::TAmerica_LoadFactors::lfCSA_23_3;
  p.FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  p.FLoads->FBuiltUpGroutPads = true;
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stLegacy;
  p.FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssC;
  p.FLoads->FOmega = 2;
  p.FMaterial->FCracked = false;
  p.FMaterial->FCompressiveStrength.SetValueAndUnit(4000, core::TStressUnit::su_psi);
  p.FMaterial->FInspection = model::TACI_Inspection::inPeriodic;
  p.FMaterial->FConcreteCondition = model::TACI_ConcreteCondition::ccSubmerged;
  p.FMaterial->FReinforcementShearStirrups = true;
  p.FMaterial->FLambda = 0.85;
  p.FMaterial->FConcreteType = model::TACI_ConcreteType::Sand_lightweightConcrete;
  p.FProofs->FDoNotEvaluateConcreteTension = true;
  ExpectGolden(p, "parameter_aci318.json");
  EXPECT_NE(p.ToJson().find(R"("FCompressiveStrength":{"FValue":4000,"FUnit":"su_psi"})"), std::string::npos);

  // The editions share the form: only the class tells the edition.
  TCalcParameterACI318_08 e08;
  e08.FromJson(ReadGolden("parameter_aci318.json"));
  EXPECT_EQ(e08.ToJson(), ReadGolden("parameter_aci318.json"));
  EXPECT_EQ(e08.FMaterial->FCompressiveStrength.StoredValue(), 4000);
  EXPECT_TRUE(e08.FMaterial->IsLightWeightConcrete());
  TCalcParameterACI318_11 e11;
  e11.FromJson(ReadGolden("parameter_aci318.json"));
  EXPECT_EQ(e11.ToJson(), ReadGolden("parameter_aci318.json"));
}

TEST(CalcParameterJson, ACI318Defaults) {
  const TCalcParameterACI318_11 p;
  const std::string text = p.ToJson();
  for (const char* piece :
       {R"("FLoadFactors":"lfACI318_Section_9_2")", R"("FSeismicTensionType":"stb")", R"("FSeismicShearType":"ssb")",
        R"("FOmega":2.5)", R"("FCracked":true)", R"("FCompressiveStrength":{"FValue":2500,"FUnit":"su_psi"})",
        R"("FConcreteType":"Normalbeton")", R"("FDoNotEvaluateConcreteShear":false)"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece;
  EXPECT_FALSE(p.FMaterial->IsLightWeightConcrete());
}

TEST(CalcParameterJson, AClassReferenceCreatesItsClass) {
  const TCustomCalcParameterClass classes[] = {TCustomCalcParameter::ClassOf<TCalcParameterForces>(),
                                               TCustomCalcParameter::ClassOf<TCalcParameterACI318_14>()};
  EXPECT_NE(dynamic_cast<TCalcParameterForces*>(classes[0]().get()), nullptr);
  auto aci = classes[1]();
  ASSERT_NE(dynamic_cast<TCalcParameterACI318_14*>(aci.get()), nullptr);
  EXPECT_EQ(static_cast<TCustomCalcParameterACI318*>(aci.get())->FLoads->FOmega, 2.5);
}

/// aText with the first aPiece replaced by aReplacement (the piece must be there).
std::string With(const std::string& aText, const std::string& aPiece, const std::string& aReplacement) {
  const std::size_t at = aText.find(aPiece);
  EXPECT_NE(at, std::string::npos) << aPiece;
  if (at == std::string::npos) return aText;
  return aText.substr(0, at) + aReplacement + aText.substr(at + aPiece.size());
}

const std::string kRequired = "vOduruzodozu: Required field or prop is missing or of wrong type";
const std::string kTR029Path = "\r\nCurrent path: CalcParameterTR029.TCalcParameterTR029: ";

// Keys no field has are passed over. Every field's key must be there (the host writes each one):
// a text that leaves one out is refused with the field's place, and the object keeps what it held.
TEST(CalcParameterJson, UnknownKeysArePassedOverAMissingKeyIsRefusedWithItsPlace) {
  const std::string golden = ReadGolden("parameter_tr029.json");
  TCalcParameterTR029 p;
  p.FromJson(R"({"FNoSuchField":1,)" + With(golden, R"("FFck":30,)", R"("FFck":30,"FSomethingElse":{"x":[1]},)").substr(1));
  EXPECT_EQ(p.ToJson(), golden);

  struct TRow {
    const char* Piece;  // left out
    const char* Class;  // the object that misses it
    const char* Field;
    const char* Place;
  };
  const TRow rows[] = {
      {R"("FUtilisationMax":95,)", "CalcParameterTR029.TCalcParameterTR029", "FUtilisationMax", "FUtilisationMax"},
      {R"(,"FFck_cube":37)", "CalcParameterBetonEC.TCalcParameterConcrete", "FFck_cube", "FConcrete.FFck_cube"},
      {R"("FHoleAngle":90,)", "CalcParameter.TCalcParameterAnchorPoint2D", "FHoleAngle",
       "FGeometry.FAnchorGroup.FPoints[1].FHoleAngle"},
      {R"("FLastangriffspunkt":{"Fx":10,"Fy":-20},)", "CalcParameter.TCalcParameterPoint2D", "FLastangriffspunkt",
       "FGeometry.FAnchorPlate.FLastangriffspunkt"},
      {R"("BreakMatrix":[],)", "CalcParameter.TCalcEdge", "BreakMatrix", "FGeometry.FMember.FEdges[0].BreakMatrix"},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Piece);
    TCalcParameterTR029 q;
    FillTR029(q);
    try {
      q.FromJson(With(golden, r.Piece, ""));
      ADD_FAILURE() << "read";
    } catch (const persistence::EMissingDataForFieldOrProp& e) {
      EXPECT_EQ(e.what(), kRequired + "\r\nClass: " + r.Class + "\r\nField or property: " + r.Field + kTR029Path + r.Place);
    }
    EXPECT_EQ(q.ToJson(), golden);
  }
}

TEST(CalcParameterJson, ReadingRefusesWhatItCannotTakeAndChangesNothing) {
  const std::string golden = ReadGolden("parameter_tr029.json");
  // Valid values before the damage must not stay behind either.
  const std::string before =
      With(With(golden, R"("FShortTimeTemperature":40)", R"("FShortTimeTemperature":99)"), R"("FUtilisationMax":95)",
           R"("FUtilisationMax":80)");
  const std::string anchorType = R"("@Type":"CalcParameter.TCalcParameterAnchorPoint2D")";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty text", ""},
      {"cut text", golden.substr(0, golden.size() / 2)},
      {"no object", "[1,2,3]"},
      {"a number", "42"},
      {"unknown item class", With(before, anchorType, R"("@Type":"CalcParameter.TCalcParameterAnchorPoint2DX")")},
      {"item of another kind", With(before, anchorType, R"("@Type":"CalcParameter.TCalcEdge")")},
      {"base class where anchors belong", With(before, anchorType, R"("@Type":"CalcParameter.TCalcParameterPoint2D")")},
      {"unknown edge class", With(before, R"("@Type":"CalcParameter.TCalcEdge")", R"("@Type":"Foo.TEdge")")},
      {"a list object without its items", With(before, R"("FEdges":{"@Items":)", R"("FEdges":{"Items":)")},
      {"a number as a string", With(before, R"("FThickness":250)", R"("FThickness":"250")")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCalcParameterTR029 p;
    FillTR029(p);
    EXPECT_THROW(p.FromJson(c.text), persistence::Exception);
    EXPECT_EQ(p.ToJson(), golden);
  }
  TCalcParameterTR029 p;
  FillTR029(p);
  EXPECT_THROW(p.FromJson(cases[4].text), persistence::ETypeNotFound);
  EXPECT_THROW(p.FromJson("{\"FUtilisationMax\":"), persistence::EJsonParserException);
  // A class of another kind, named where it stands.
  const std::string anchorsPath = kTR029Path + "FGeometry.FAnchorGroup.FPoints[0]";
  for (const auto& [text, message] :
       {std::pair{cases[5].text, "Invalid class typecast: CalcParameter.TCalcEdge is no "
                                 "CalcParameter.TCalcParameterAnchorPoint2D" + anchorsPath},
        std::pair{cases[6].text, "Invalid class typecast: CalcParameter.TCalcParameterPoint2D is no "
                                 "CalcParameter.TCalcParameterAnchorPoint2D" + anchorsPath}}) {
    try {
      p.FromJson(text);
      ADD_FAILURE() << "read";
    } catch (const persistence::EInvalidCast& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

// An item without "@Type" is an item of the list's own class.
TEST(CalcParameterJson, AnItemWithoutTypeIsAnItemOfTheList) {
  const std::string golden = ReadGolden("parameter_tr029.json");
  TCalcParameterTR029 p;
  p.FromJson(With(golden, R"("Fy":-50,"@Type":"CalcParameter.TCalcParameterAnchorPoint2D")", R"("Fy":-50)"));
  ASSERT_EQ(p.FGeometry->FAnchorGroup->FPoints->Count(), 4);
  EXPECT_TRUE((*p.FGeometry->FAnchorGroup->FPoints)[1]->FIsSlottedHole);
  EXPECT_EQ((*p.FGeometry->FAnchorGroup->FPoints)[1]->FHoleAngle, 90);
  EXPECT_EQ(p.ToJson(), golden);
}

// An edge from or to a point the member outline lacks would stop every distance to it; the read
// refuses it with the edge's place, and an object that existed keeps what it held.
TEST(CalcParameterJson, AnEdgeFromAPointTheOutlineLacksIsRefusedWithItsPlace) {
  const std::string golden = ReadGolden("parameter_tr029.json");
  const std::string fourth = R"(,{"Fx":0,"Fy":600,"@Type":"CalcParameter.TCalcParameterPoint2D"})";
  struct TRow {
    std::string Text;
    const char* Message;
  };
  const TRow rows[] = {
      // the fourth edge runs from point 3 back to point 0 of the four
      {With(golden, R"({"FP1":3,"FP2":0,)", R"({"FP1":3,"FP2":4,)"),
       "the member outline has no point 4 (it has 4)\r\nCurrent path: CalcParameterTR029.TCalcParameterTR029: "
       "FGeometry.FMember.FEdges[3].FP2"},
      {With(golden, R"({"FP1":0,"FP2":1,)", R"({"FP1":-1,"FP2":1,)"),
       "the member outline has no point -1 (it has 4)\r\nCurrent path: CalcParameterTR029.TCalcParameterTR029: "
       "FGeometry.FMember.FEdges[0].FP1"},
      // three points: the third edge (2, 3) is the first to name the missing one
      {With(golden, fourth, ""),
       "the member outline has no point 3 (it has 3)\r\nCurrent path: CalcParameterTR029.TCalcParameterTR029: "
       "FGeometry.FMember.FEdges[2].FP2"},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Message);
    for (TCalcJsonTarget kind : {TCalcJsonTarget::cjtExisting, TCalcJsonTarget::cjtNew}) {
      TCalcParameterTR029 p;
      FillTR029(p);
      try {
        p.FromJson(r.Text, kind);
        ADD_FAILURE() << "read";
      } catch (const core::EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.what(), std::string("Argument out of range: ") + r.Message);
      }
      if (kind == TCalcJsonTarget::cjtExisting) {
        EXPECT_EQ(p.ToJson(), golden);
      }
    }
  }
}

TEST(CalcParameterJson, DamagedTextNeverHalfLoads) {
  // Cut and scrambled forms of a valid text: each either loads or raises with the object as it was.
  const std::string golden = ReadGolden("parameter_tr029.json");
  std::vector<std::string> damaged;
  for (std::size_t cut = 0; cut < golden.size(); cut += 13) damaged.push_back(golden.substr(0, cut));
  const char replacements[] = {'{', '"', ']', '9', 'x', ',', ':'};
  for (std::size_t i = 0; i < golden.size(); i += 17) {
    std::string text = golden;
    text[i] = replacements[i % sizeof replacements];
    damaged.push_back(text);
  }
  int refused = 0;
  for (const std::string& text : damaged) {
    TCalcParameterTR029 p;
    FillTR029(p);
    try {
      p.FromJson(text);
    } catch (const std::exception&) {
      ++refused;
      ASSERT_EQ(p.ToJson(), golden) << text;
    }
  }
  EXPECT_GT(refused, 0);
}

// Cut after every byte: no cut is JSON, so each raises with the message of the JSON library's
// parser, and the object read before keeps every value. The cuts are shared among eight tests
// (every eighth cut each), which run side by side.
constexpr std::size_t kCutParts = 8;
class EveryCutOfAForcesParameter : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryCutOfAForcesParameter, IsRefusedWithTheParsersMessage) {
  const std::string golden = ReadGolden("parameter_forces.json");
  TCalcParameterForces p;
  p.FromJson(golden);
  ASSERT_EQ(p.ToJson(), golden);
  for (std::size_t cut = 1 + GetParam(); cut < golden.size(); cut += kCutParts) {
    const std::string text = golden.substr(0, cut);
    persistence::TPersist persist;
    std::unique_ptr<persistence::TPersistValue_Object> root;
    std::string expected;
    ASSERT_EQ(persistence::detail::ParseJsonToTreeByLibrary(text, &persist, persistence::TJsonFlavor::jfLibrary, root,
                                                            expected),
              persistence::TJsonParseResult::jprInvalid)
        << cut;
    try {
      p.FromJson(text);
      ADD_FAILURE() << "read a cut after " << cut << " bytes";
    } catch (const persistence::EJsonParserException& e) {
      ASSERT_EQ(e.what(), expected) << cut;
    }
    ASSERT_EQ(p.ToJson(), golden) << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(CalcParameterJson, EveryCutOfAForcesParameter, ::testing::Range<std::size_t>(0, kCutParts));

// The libraries read into objects they have just made, without an undo record: what they read
// must be what a read into an existing object gives, and a text they cannot take still raises.
TEST(CalcParameterJson, ANewTargetReadsWhatAnExistingOneReads) {
  // Reads aText into a new object of one class and answers its text again.
  using TReader = std::function<std::string(const std::string&, TCalcJsonTarget)>;
  auto reader = [](auto aMake) -> TReader {
    return [aMake](const std::string& aText, TCalcJsonTarget aKind) {
      auto object = aMake();
      object->FromJson(aText, aKind);
      return object->ToJson();
    };
  };
  const struct Case {
    const char* golden;
    TReader read;
  } cases[] = {
      {"parameter_forces.json", reader([] { return std::make_unique<TCalcParameterForces>(); })},
      {"parameter_tr029.json", reader([] { return std::make_unique<TCalcParameterTR029>(); })},
      {"parameter_aci318.json", reader([] { return std::make_unique<TCalcParameterACI318_11>(); })},
      {"anchor_forces_default.json", reader([] { return std::make_unique<TCalcDuebelForces>(); })},
      {"anchor_aci318_adhesive.json", reader([] { return std::make_unique<TCalcDuebelACI318_Adhesive>(); })},
      {"anchor_aci318_mechanic.json", reader([] { return std::make_unique<TCalcDuebelACI318_Mechanic>(); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const std::string text = ReadGolden(c.golden);
    const std::string existing = c.read(text, TCalcJsonTarget::cjtExisting);
    EXPECT_EQ(c.read(text, TCalcJsonTarget::cjtNew), existing);
    EXPECT_EQ(existing, text);
    EXPECT_THROW(c.read(text.substr(0, text.size() / 2), TCalcJsonTarget::cjtNew), persistence::Exception);
  }
  // A result: the same items and verifications either way; no JSON at all answers false.
  const std::string result = ReadGolden("result_full.json");
  TDuebelResult existing, created;
  ASSERT_TRUE(existing.FromJson(result, TCalcJsonTarget::cjtExisting));
  ASSERT_TRUE(created.FromJson(result, TCalcJsonTarget::cjtNew));
  EXPECT_EQ(created.ToJson(), existing.ToJson());
  EXPECT_GT(created.PlausibilityList()->Count(), 0);
  EXPECT_FALSE(TDuebelResult().FromJson(result.substr(0, result.size() / 2), TCalcJsonTarget::cjtNew));
}

}  // namespace
}  // namespace calc
