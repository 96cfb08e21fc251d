// The project file: save and load of whole projects, the written keys and header, the header
// decisions, the names of older files, damaged and foreign files; and the import of old
// project files in their three forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/anchor_registry_utils.h"
#include "app/language_resources.h"
#include "app/project/anchor_file_io_utils.h"
#include "app/project/anchor_project.h"
#include "app/project/old_file_loader.h"
#include "app/project/page_values.h"
#include "persistence/backend/zlib_codec.h"
#include "persistence/exceptions.h"
#include "persistence/legacy/json_dom.h"
#include "persistence/legacy/persist_utils.h"
#include "persistence/rtti/rtti.h"
#include "platform/date_time.h"
#include "testing/fifo_feeder.h"
#include "mirror_values.h"
#include "project_env.h"

namespace {

namespace fs = std::filesystem;
using app::test::GiveEveryFieldAValue;
using app::TAnchorPosition;
using app::TAnchorProject;
using core::TLengthUnit;
using model::TLoadProjectStatus;
using model::TUnitSystem;

std::string ReadFixture(const std::string& aName) {
  std::ifstream in(fs::path(APP_TEST_SOURCE_FIXTURES) / "project" / aName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReplaceFirst(std::string aText, const std::string& aPattern, const std::string& aReplacement) {
  const std::string result =
      std::regex_replace(aText, std::regex(aPattern), aReplacement, std::regex_constants::format_first_only);
  EXPECT_NE(result, aText) << aPattern;
  return result;
}

// The bare zlib stream of the text, and the layer's marker form (marker, then that stream).
std::string Deflated(const std::string& aText) {
  persistence::TMemoryStream stream;
  persistence::ZlibCompress(aText, stream);
  stream.SetPosition(0);
  const persistence::TBytes bytes = stream.ReadToEnd();
  return std::string(bytes.begin(), bytes.end());
}
std::string Marked(const std::string& aText) { return std::string("\xDC\x7F\x41\x02", 4) + Deflated(aText); }

std::vector<std::string> Keys(const persistence::legacy::TJSONObject* aObject) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; aObject && i < aObject->Count(); ++i) keys.push_back(aObject->Pairs(i).Name);
  return keys;
}

// Everything a load replaces: project information, the design cases and which one is current.
std::string ProjectText(const TAnchorProject& aProject) {
  std::string text = aProject.ProjectInfo().ToJson();
  for (const auto& position : aProject.Positions()) text += "\n" + position->ToJson();
  return text + "\ncurrent " + std::to_string(aProject.Positions().IndexOf(aProject.CurrentPosition()));
}

class ProjectFile : public app::test::TProjectTest {
 protected:
  ProjectFile() {
    FGermany.SetISONumber(276);
    FAustria.SetISONumber(40);
    FUSA.SetISONumber(840);
    FLaender.Add(&FAustria);
    FLaender.Add(&FGermany);
    FLaender.Add(&FUSA);
    FHost.Laender = &FLaender;
    // Anchors of the product database: group 12, database IDs 345 and 512.
    FHost.UniqueAnchorIds = {{345, -1200345}, {512, -1200512}};
    FHost.OldGuidAnchorIds = {{"{0E1D2C3B-4A59-6877-8695-A4B3C2D1E0F0}", 512}};
  }

  fs::path WriteFile(const std::string& aName, const std::string& aBytes) {
    const fs::path file = FRoot / aName;
    Write(file, aBytes);
    return file;
  }

  TAnchorPosition& NewCase(TUnitSystem aUnitSystem) {
    TAnchorPosition& p = *FProject.Positions().AddPosition();
    FProject.SetCurrentPosition(&p);
    p.SetUnitSystem(aUnitSystem, true);
    p.Init();
    return p;
  }

  // Three design cases that differ from the defaults and from each other; the second is current.
  void FillProject() {
    using namespace model;
    FProject.Positions().Clear();
    TAnchorPosition& metric = NewCase(TUnitSystem::usMetric);
    metric.SetDesignMethod(TVerfahrenSelect::veTR029);
    metric.SetCountry(276);
    metric.SetAnchorID(-1200345);
    metric.Material().SetEC_CompressiveStrength(TMemberStrengthClassType::LC45_50);
    metric.Material().SetIsCracked(true);
    metric.Material().MaxLongTermTemperature().SetValueAndUnit(24.5, core::TTemperatureUnit::tu_GradCelsius);
    metric.Geometry().AnchorGroup().SetArrangement(TAnchorArrangement::da6_2);
    metric.Geometry().AnchorGroup().SetRotationAngle(30);
    metric.Geometry().AnchorGroup().SetPositionY(12.5);
    metric.Geometry().Concrete().SetEdgeTop(true);
    metric.Geometry().Concrete().EdgeDistanceTop().SetValueAndUnit(80, TLengthUnit::lu_mm);
    metric.Geometry().AnchorPlate().SetShape(TAnchorPlateShape::apsEllipse);
    metric.Geometry().AnchorPlate().SetStandOffRestraint(0.1);
    metric.Loads().N_u().SetValueAndUnit(12.75, core::TForceUnit::fu_kN);
    metric.Loads().M_ux().SetValueAndUnit(1.5, core::TMomentUnit::mu_kNm);
    metric.Seismic().SetDesignOptionsEU(TErdbebenLastermittlungsArtType::elatB);
    metric.Seismic().DLSTensionEU().SetValueAndUnit(3, TLengthUnit::lu_mm);
    metric.Filter().SetIsRebar(false);

    TAnchorPosition& imperial = NewCase(TUnitSystem::usImperial);
    imperial.SetDesignMethod(TVerfahrenSelect::veACI318);
    imperial.SetDesignMethodACI318(TDesignMethodACI318Type::dmACI318_14);
    imperial.SetCountry(840);
    imperial.SetAnchorID(-1200512);
    imperial.Material().SetACI_CompressiveStrength(TACI_ConcreteCompressiveStrength::ccs4000);
    imperial.Geometry().AnchorGroup().SetArrangement(TAnchorArrangement::da4_4);
    imperial.Geometry().AnchorGroup().Positions()[2]->SetPoint({101.6, -50.8});  // moved by hand
    imperial.Geometry().AnchorGroup().Positions()[1]->SetLangloch(TLangloch::llHorizontal);
    imperial.Loads().SetSustainedLoad(true);
    imperial.Loads().V_uy().SetValueAndUnit(1.2, core::TForceUnit::fu_kipf);
    imperial.Loads().M_uy().SetValueAndUnit(-800, core::TMomentUnit::mu_lbf_ft);
    imperial.Seismic().SetCategoryACI(TACI_SeismicCategory::scF);
    imperial.Filter().SetIsMechanical(false);

    TAnchorPosition& plain = NewCase(TUnitSystem::usMetric);
    plain.SetCountry(40);
    FProject.SetCurrentPosition(&imperial);

    app::TProjectInfo& info = FProject.ProjectInfo();
    info.SetName("Halle 3");
    info.SetNummer("P-17");
    info.SetDeadline(app::TDate(platform::EncodeDate(2024, 2, 29)));
    info.SetComment("Stütze \"B4\"\nachsen/1");
    info.Firma().SetContact("A. Engineer");
    info.Bauherr().SetEMail("bau@example.org");
    info.Planer().SetPhone("+49 1");
  }

  model::TLand FGermany, FAustria, FUSA;
  model::TLandList FLaender;
};

TEST_F(ProjectFile, SavedProjectLoadsBackWithEveryDesignCase) {
  FillProject();
  const fs::path file = FRoot / "projects" / "new folder" / "Halle 3.tqp";  // the folder is created
  FProject.SaveToFile(file);
  EXPECT_EQ(Read(file).substr(0, 4), std::string("\xDC\x7F\x41\x02", 4));

  TAnchorProject loaded;
  ASSERT_EQ(loaded.LoadFromFile(file), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(loaded.LoadWarnings(), std::vector<std::string>{});  // every value it wrote reads back
  EXPECT_EQ(ProjectText(loaded), ProjectText(FProject));
  ASSERT_EQ(loaded.Positions().Count(), 3u);
  EXPECT_EQ(loaded.CurrentPosition(), loaded.Positions()[1]);
  EXPECT_EQ(loaded.Positions()[0]->Country(), &FGermany);
  // The stored anchors, not the layout the arrangement would make.
  EXPECT_NEAR(loaded.Positions()[1]->Geometry().AnchorGroup().Positions()[2]->ToPoint2D(TLengthUnit::lu_mm).x, 101.6,
              1E-9);
  // The display units follow the current case.
  EXPECT_EQ(core::TLengthValue::GlobalUnit(), TLengthUnit::lu_in);

  // Saving the loaded project writes the same file.
  const fs::path again = FRoot / "again.tqp";
  loaded.SaveToFile(again);
  EXPECT_EQ(Read(again), Read(file));
}

TEST_F(ProjectFile, WrittenKeysAndHeader) {
  FillProject();
  const fs::path file = FRoot / "p.tqp";
  FProject.SaveToFile(file);
  const std::string text = persistence::legacy::TPersistUtils::_LoadJsonString(file);
  std::unique_ptr<persistence::legacy::TJSONObject> root;
  ASSERT_TRUE(persistence::legacy::TPersistUtils::Json_LoadFromFile(file, root));
  using persistence::legacy::AsArray;
  using persistence::legacy::AsObject;
  EXPECT_EQ(Keys(root.get()), (std::vector<std::string>{"FPositions", "FCurrentPositionID", "FProjectInfo",
                                                        "FSoftwareGUID", "FSoftware", "FVersion"}));
  const std::string header =
      R"("FSoftwareGUID":"{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}","FSoftware":"stAnchorEngine","FVersion":1})";
  EXPECT_EQ(text.substr(text.size() - header.size()), header);
  EXPECT_EQ(text.rfind(R"({"FPositions":{"@Items":[{"@Type":"SaveParameter_V1.TDuebelPosition_IOV1","FAnchorID":-1200345,)", 0), 0u);
  EXPECT_NE(text.find(R"(]},"FCurrentPositionID":1,"FProjectInfo":{"FName":"Halle 3","FNummer":"P-17","FDeadline":"2024-02-29",)"),
            std::string::npos);

  const auto* positions = AsArray(AsObject(root->GetValue("FPositions"))->GetValue("@Items"));
  ASSERT_EQ(positions->Count(), 3u);
  const auto* position = AsObject(positions->Items(1));
  EXPECT_EQ(Keys(position), (std::vector<std::string>{"@Type", "FAnchorID", "FDesignMethod", "FDesignMethodACI318",
                                                     "FCountryID", "FUnitSystem", "FMaterial", "FConcrete",
                                                     "FAnchorGroup", "FAnchorPlate", "FProfile", "FLoads", "FSeismic",
                                                     "FFilter"}));
  EXPECT_EQ(Keys(AsObject(position->GetValue("FLoads"))),
            (std::vector<std::string>{"FACI_LoadFactor", "FBuiltUpGroutPads", "FSustainedLoad", "FThroughHoleOk", "FNu",
                                      "FVuy", "FVuz", "FMux", "FMuy", "FMuz"}));
  EXPECT_EQ(Keys(AsObject(position->GetValue("FAnchorGroup"))),
            (std::vector<std::string>{"FArrangement", "FPositions", "FPositionY", "FPositionZ", "FRotationAngle", "FSy1",
                                      "FSy2", "FSz1", "FSz2"}));
  EXPECT_EQ(Keys(AsObject(root->GetValue("FProjectInfo"))),
            (std::vector<std::string>{"FName", "FNummer", "FDeadline", "FComment", "FContractor", "FSubcontractor",
                                      "FEngeneer"}));
  EXPECT_NE(text.find(R"("FAnchorID":-1200512,"FDesignMethod":"veACI318","FDesignMethodACI318":"dmACI318_14",)"
                      R"("FCountryID":840,"FUnitSystem":"usImperial","FMaterial":{"FACI_CompressiveStrength":"ccs4000",)"),
            std::string::npos);
  EXPECT_NE(text.find(R"({"@Type":"SaveParameter_V1.TAnchorPositionItem_IOV1","FID":1,"FPositionY":{"FValue":)"),
            std::string::npos);
  EXPECT_NE(text.find(R"("FVuy":{"FValue":1.2,"FUnit":"fu_kipf"},)"), std::string::npos);
  EXPECT_NE(text.find(R"("FSubcontractor":{"FInfoTyp":"itBauherr","FName":"","FContact":"","FAddress":"","FPhone":"",)"
                      R"("FFax":"","FEMail":"bau@example.org"})"),
            std::string::npos);
}

TEST_F(ProjectFile, HandWrittenFileOfVersion1) {
  // Uncompressed and with the older strength-class names; compressed it reads the same.
  const std::string json = ReadFixture("two_cases_v1.json");
  TAnchorProject plain;
  ASSERT_EQ(plain.LoadFromFile(WriteFile("plain.tqp", json)), TLoadProjectStatus::lpSuccess);
  // Values a file lacks keep the unit a new value object has: the display unit of the moment.
  core::TUnitCatalogue::SwitchToMetric();
  ASSERT_EQ(FProject.LoadFromFile(WriteFile("packed.tqp", Marked(json))), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(ProjectText(plain), ProjectText(FProject));

  ASSERT_EQ(FProject.Positions().Count(), 2u);
  EXPECT_EQ(FProject.CurrentPosition(), FProject.Positions()[1]);
  const TAnchorPosition& first = *FProject.Positions()[0];
  EXPECT_EQ(first.AnchorID(), -1200345);  // database ID 345 of the loaded anchor
  EXPECT_EQ(first.Material().EC_CompressiveStrength(), model::TMemberStrengthClassType::C25_30);  // "bfktC25_30"
  EXPECT_EQ(first.Material().InstallDirection(), model::TAnchorInstallDirection::aid_Horizontal);
  EXPECT_EQ(first.Country(), &FGermany);
  EXPECT_EQ(first.GetUnitSystem(), TUnitSystem::usMetric);
  EXPECT_EQ(first.Filter().DiameterType(), model::TAnchorDiameterType::adMetric);
  const app::TAnchorGroup& group = first.Geometry().AnchorGroup();
  EXPECT_EQ(group.Arrangement(), model::TAnchorArrangement::da2_0);
  ASSERT_EQ(group.Count(), 2u);  // the stored anchors; the second has no "@Type"
  EXPECT_EQ(group.Positions()[1]->ToPoint2D(TLengthUnit::lu_mm).x, 75);
  EXPECT_EQ(group.Positions()[1]->Langloch(), model::TLangloch::llVertical);
  EXPECT_EQ(group.PositionY().GetValueIn(TLengthUnit::lu_mm), 7.5);
  EXPECT_EQ(group.Achsabstand_Sy1().GetValueIn(TLengthUnit::lu_mm), 135);
  EXPECT_EQ(first.Loads().M_uy().InternalUnit(), core::TMomentUnit::mu_kNm);
  EXPECT_EQ(first.Loads().M_uy().StoredValue(), 1.5);
  EXPECT_EQ(first.Seismic().DesignOptionsEU(), model::TErdbebenLastermittlungsArtType::elatA2);

  // Without "@Type"; keys it lacks keep the values of a new mirror.
  const TAnchorPosition& second = *FProject.Positions()[1];
  EXPECT_EQ(second.AnchorID(), -1200346);  // a unique ID stays
  EXPECT_EQ(second.DesignMethodACI318(), model::TDesignMethodACI318Type::dmACI318_14);
  EXPECT_EQ(second.Country(), &FUSA);
  EXPECT_EQ(second.Geometry().Concrete().Thickness().GetValueIn(TLengthUnit::lu_in), 8);
  EXPECT_EQ(second.Loads().N_u().InternalUnit(), core::TForceUnit::fu_lbf);
  EXPECT_EQ(second.Geometry().AnchorPlate().Shape(), model::TAnchorPlateShape::apsViereck);
  EXPECT_FALSE(second.Geometry().AnchorPlate().Visible());
  EXPECT_FALSE(second.Loads().ThroughHoleOk());
  EXPECT_EQ(second.Geometry().AnchorGroup().Count(), 0u);
  EXPECT_EQ(core::TLengthValue::GlobalUnit(), TLengthUnit::lu_in);

  EXPECT_EQ(FProject.ProjectInfo().Name(), "Hall 3");
  EXPECT_EQ(FProject.ProjectInfo().Deadline().Value, platform::EncodeDate(2024, 2, 29));
  EXPECT_EQ(FProject.ProjectInfo().Firma().Contact(), "A. Engineer");
  EXPECT_EQ(FProject.ProjectInfo().Firma().EMail(), "a@velk.example");
  EXPECT_EQ(FProject.ProjectInfo().Bauherr().Name(), "Owner Ltd");
  EXPECT_EQ(FProject.ProjectInfo().Planer().InfoTyp(), model::TInfoTyp::itPlaner);
}

TEST_F(ProjectFile, HeaderDecidesWhetherTheFileIsRead) {
  const std::string json = ReadFixture("two_cases_v1.json");
  const std::string noCases =
      R"({"FPositions":{"@Items":[]},"FCurrentPositionID":-1,"FProjectInfo":{"FName":"x"},)"
      R"("FSoftwareGUID":"{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}","FSoftware":"stAnchorEngine","FVersion":1})";
  struct TCase {
    const char* What;
    std::string Text;
    TLoadProjectStatus Status;
  };
  const TCase cases[] = {
      {"version 2", ReplaceFirst(json, "\"FVersion\":1\\}", "\"FVersion\":2}"), TLoadProjectStatus::lpError_TooNew},
      {"version 0", ReplaceFirst(json, "\"FVersion\":1\\}", "\"FVersion\":0}"), TLoadProjectStatus::lpError_InvalidFile},
      {"no version", ReplaceFirst(json, ",\"FVersion\":1\\}", "}"), TLoadProjectStatus::lpError_InvalidFile},
      {"negative version", ReplaceFirst(json, "\"FVersion\":1\\}", "\"FVersion\":-1}"),
       TLoadProjectStatus::lpError_InvalidFile},
      {"version as text", ReplaceFirst(json, "\"FVersion\":1\\}", "\"FVersion\":\"1\"}"),
       TLoadProjectStatus::lpError_InvalidFile},
      {"another program", ReplaceFirst(json, "5C9C\\}", "5C9D}"), TLoadProjectStatus::lpError_InvalidFile},
      {"malformed GUID", ReplaceFirst(json, "\\{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C\\}", "{872C5F89-A42A-49"),
       TLoadProjectStatus::lpError_InvalidFile},
      {"GUID as number", ReplaceFirst(json, "\"\\{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C\\}\"", "42"),
       TLoadProjectStatus::lpError_InvalidFile},
      {"no GUID", ReplaceFirst(json, "\"FSoftwareGUID\":\"[^\"]*\",", ""), TLoadProjectStatus::lpError_InvalidFile},
      {"software stNone", ReplaceFirst(json, "stAnchorEngine", "stNone"), TLoadProjectStatus::lpError_InvalidFile},
      {"unknown software", ReplaceFirst(json, "stAnchorEngine", "stRebarEngine"), TLoadProjectStatus::lpError_InvalidFile},
      {"no design case", noCases, TLoadProjectStatus::lpError_InvalidFile},
      {"anchor ID outside Integer", ReplaceFirst(json, "\"FAnchorID\":345", "\"FAnchorID\":1E12"),
       TLoadProjectStatus::lpError_InvalidFile},
  };
  FillProject();
  const std::string before = ProjectText(FProject);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(FProject.LoadFromFile(WriteFile("case.tqp", Marked(c.Text))), c.Status);
    EXPECT_FALSE(FProject.LoadError().empty());  // the caller can say why
    EXPECT_EQ(ProjectText(FProject), before);
  }
  // A current design case beyond the list: the first one is current.
  for (const char* id : {"5", "-1", "2"}) {
    SCOPED_TRACE(id);
    const std::string text = ReplaceFirst(json, "\"FCurrentPositionID\":1", std::string("\"FCurrentPositionID\":") + id);
    ASSERT_EQ(FProject.LoadFromFile(WriteFile("case.tqp", text)), TLoadProjectStatus::lpSuccess);
    EXPECT_EQ(FProject.CurrentPosition(), FProject.Positions()[0]);
  }
}

// A file refused for what it holds names the file, why, and where in the document, as a file
// refused for its form does: the user can find the place, or tell which file it was.
TEST_F(ProjectFile, ARefusalOfTheContentNamesTheFileAndThePlace) {
  const std::string json = ReadFixture("two_cases_v1.json");
  const std::string noCases = "it holds no design case (\"FPositions\" has no item)\r\nCurrent path: "
                              "SaveParameter_V1.TSaveParameter1: FPositions";
  struct TCase {
    const char* What;
    std::string Text;
    std::string Reason;  // after "Cannot read the file "...": "
  };
  const TCase cases[] = {
      {"no design case", ReplaceFirst(json, "\\{\"FPositions\":\\{\"@Items\":\\[[\\s\\S]*\\]\\},\n\"FCurrentPositionID\"",
                                      "{\"FPositions\":{\"@Items\":[]},\n\"FCurrentPositionID\""),
       noCases},
      {"the design cases null", ReplaceFirst(json, "\\{\"FPositions\":\\{\"@Items\":\\[[\\s\\S]*\\]\\},\n\"FCurrentPositionID\"",
                                             "{\"FPositions\":null,\n\"FCurrentPositionID\""),
       noCases},
      {"anchor ID outside Integer", ReplaceFirst(json, "\"FAnchorID\":345", "\"FAnchorID\":1E12"),
       "TJsonPersist.JsonToValue: Value 1E12 is out of range for Integer\r\nCurrent path: "
       "SaveParameter_V1.TSaveParameter1: FPositions[0].FAnchorID"},
      {"another program", ReplaceFirst(json, "5C9C\\}", "5C9D}"), "its \"FSoftwareGUID\" is not this program's."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_NE(c.Text, json);
    const fs::path file = WriteFile("refused.tqp", c.Text);
    EXPECT_EQ(FProject.LoadFromFile(file), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_EQ(FProject.LoadError(), "Cannot read the file \"" + file.string() + "\": " + c.Reason);
  }
}

TEST_F(ProjectFile, DamagedAndForeignFilesAreRefused) {
  FillProject();
  const fs::path good = FRoot / "good.tqp";
  FProject.SaveToFile(good);
  const std::string bytes = Read(good);
  std::string flipped = bytes;
  flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x10);
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  struct TCase {
    const char* What;
    std::string Bytes;
  };
  const TCase cases[] = {
      {"empty", ""},
      {"the marker alone", bytes.substr(0, 4)},
      {"cut in the middle", bytes.substr(0, bytes.size() / 2)},
      {"last byte missing", bytes.substr(0, bytes.size() - 1)},
      {"a bit flipped", flipped},
      {"marker and plain text", std::string("\xDC\x7F\x41\x02", 4) + ReadFixture("two_cases_v1.json")},
      {"plain text cut", ReadFixture("two_cases_v1.json").substr(0, 300)},
      {"a picture", png},
      {"a JSON array", "[1,2,3]"},
      {"text", "FVersion=1"},
      {"the configuration file", R"({"FVersion":1,"FAvailableLanguages":{"@Items":[1031,1033]},"FDefaultLanguage":1031})"},
      {"an old project file", ReadFixture("old_us.json")},
  };
  TAnchorProject other;
  ASSERT_EQ(other.LoadFromFile(good), TLoadProjectStatus::lpSuccess);
  const std::string before = ProjectText(other);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(other.LoadFromFile(WriteFile("damaged.tqp", c.Bytes)), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_FALSE(other.LoadError().empty());
    EXPECT_EQ(ProjectText(other), before);
  }
  EXPECT_EQ(other.LoadFromFile(FRoot / "missing.tqp"), TLoadProjectStatus::lpError_InvalidFile);
  EXPECT_EQ(other.LoadFromFile(FRoot), TLoadProjectStatus::lpError_InvalidFile);  // a folder
  EXPECT_EQ(ProjectText(other), before);
}

// 194 kB that inflate to 200 MB of "[0,0,...]": once a load that grew past 8 GB and never
// ended. Project files are kilobytes: past the cap the file is refused at once.
TEST_F(ProjectFile, InflatingFileIsRefusedQuickly) {
  FillProject();
  const std::string before = ProjectText(FProject);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FProject.LoadFromFile(fs::path(APP_TEST_SOURCE_FIXTURES) / "project" / "inflating.tqp"),
            TLoadProjectStatus::lpError_InvalidFile);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_NE(FProject.LoadError().find("its compressed data cannot be inflated (inflated data too large)"),
            std::string::npos)
      << FProject.LoadError();
  EXPECT_EQ(ProjectText(FProject), before);

  // Under the size cap, a document of millions of values is refused by the value budget.
  std::string many = "[0";
  for (int i = 0; i < 1'100'000; ++i) many += ",0";
  many += "]";
  EXPECT_EQ(FProject.LoadFromFile(WriteFile("many.tqp", Marked(many))), TLoadProjectStatus::lpError_InvalidFile);
  EXPECT_NE(FProject.LoadError().find("it holds more than 1000000 values"), std::string::npos) << FProject.LoadError();
  EXPECT_EQ(ProjectText(FProject), before);
}

// A value of the wrong type reads as its zero value, as the layer always did, but the load says
// which key and value it could not read instead of reporting a clean success.
TEST_F(ProjectFile, ValuesOfTheWrongTypeAreReported) {
  const std::string json = ReadFixture("two_cases_v1.json");
  const std::string clean = json;
  ASSERT_EQ(FProject.LoadFromFile(WriteFile("clean.tqp", clean)), TLoadProjectStatus::lpSuccess);
  EXPECT_TRUE(FProject.LoadWarnings().empty());

  std::string text = ReplaceFirst(json, "\"FThickness\":\\{[^}]*\\}", "\"FThickness\":\"abc\"");
  text = ReplaceFirst(text, "\"FAnchorID\":345", "\"FAnchorID\":\"345x\"");
  ASSERT_EQ(FProject.LoadFromFile(WriteFile("typed.tqp", text)), TLoadProjectStatus::lpSuccess);
  const std::vector<std::string>& warnings = FProject.LoadWarnings();
  ASSERT_EQ(warnings.size(), 2u);
  auto has = [&](const std::string& aPart) {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& w) { return w.find(aPart) != std::string::npos; });
  };
  EXPECT_TRUE(has("\"FThickness\": the value \"abc\" cannot be read as")) << warnings[0] << "\n" << warnings[1];
  EXPECT_TRUE(has("\"FAnchorID\": the value \"345x\" cannot be read as")) << warnings[0] << "\n" << warnings[1];
  EXPECT_EQ(FProject.Positions()[0]->AnchorID(), 0);  // the zero value
}

// A list element the file holds in no readable form is left out, and an enumeration stored as a
// number beyond its members takes its default: the load names each with its place, so that
// the user hears of it before the next save makes the loss permanent.
TEST_F(ProjectFile, ListElementsAndOrdinalsThatCannotBeReadAreNamed) {
  const std::string json = ReadFixture("two_cases_v1.json");
  const std::string path = "\r\nCurrent path: SaveParameter_V1.TSaveParameter1: FPositions";
  // The fixture with the first design case's anchors stored as aList in place of their list.
  const auto withAnchors = [&json](const std::string& aList) {
    return ReplaceFirst(json, "(\"FArrangement\":\"da2_0\",\"FPositions\":)\\{\"@Items\":\\[[\\s\\S]*?\\]\\}", "$1" + aList);
  };
  struct TCase {
    const char* What;
    std::string Text;
    std::size_t Cases, Anchors;  // design cases, anchors of the first one
    std::string Warning;
  };
  const TCase cases[] = {
      {"anchors as a text",
       withAnchors("{\"@Items\":\"abc\"}"), 2, 0,
       "\"@Items\": the value \"abc\" cannot be read as TAnchorPositionList_IOV1; the list is read as empty" + path +
           "[0].FAnchorGroup.FPositions"},
      {"the first of two anchors an array",
       ReplaceFirst(json, "\\{\"@Type\":\"SaveParameter_V1\\.TAnchorPositionItem_IOV1\"[^\n]*\n", "[1,2,3],\n"), 2, 1,
       "\"@Items\": the value [1,2,3] cannot be read as TAnchorPositionItem_IOV1; it is left out" + path +
           "[0].FAnchorGroup.FPositions[0]"},
      // A list is always written with its item array: null or none loses every anchor.
      {"anchors' item array null",
       withAnchors("{\"@Items\":null}"), 2, 0,
       "\"@Items\": the value null cannot be read as TAnchorPositionList_IOV1; the list is read as empty" + path +
           "[0].FAnchorGroup.FPositions"},
      {"anchors without their item array",
       withAnchors("{}"), 2, 0,
       "\"@Items\": the key is missing from TAnchorPositionList_IOV1; the list is read as empty" + path +
           "[0].FAnchorGroup.FPositions"},
      // The list itself null: no anchor is read, as for its item array null.
      {"the anchor list null",
       withAnchors("null"), 2, 0,
       "\"FPositions\": the value null cannot be read as TAnchorPositionList_IOV1; the list stays as it was" + path +
           "[0].FAnchorGroup.FPositions"},
      // An integer stored as a fraction is no value of it: cut to 345 or 0 it would name another
      // anchor product or anchor than the file does.
      {"the anchor product's ID a fraction", ReplaceFirst(json, "\"FAnchorID\":345", "\"FAnchorID\":345.5"), 2, 2,
       "\"FAnchorID\": the value 345.5 cannot be read as Integer; the default is used" + path + "[0].FAnchorID"},
      {"an anchor's ID a fraction", ReplaceFirst(json, "\"FID\":1,", "\"FID\":0.5,"), 2, 2,
       "\"FID\": the value 0.5 cannot be read as Integer; the default is used" + path +
           "[0].FAnchorGroup.FPositions[1].FID"},
      {"a design case appended as a number",
       ReplaceFirst(json, "\\}\\]\\},\n\"FCurrentPositionID\"", "},7]},\n\"FCurrentPositionID\""), 2, 2,
       "\"@Items\": the value 7 cannot be read as TDuebelPosition_IOV1; it is left out" + path + "[2]"},
      // TVerfahrenSelect has 20 members (0 to 19); the default is veAll.
      {"a design method beyond its members", ReplaceFirst(json, "\"veTR029\"", "42"), 2, 2,
       "\"FDesignMethod\": the value 42 cannot be read as TVerfahrenSelect; the default is used" + path +
           "[0].FDesignMethod"},
      // An ordinal is a whole number: 1.5 is no member, not member 1 (veTR029).
      {"a design method as a fraction", ReplaceFirst(json, "\"veTR029\"", "1.5"), 2, 2,
       "\"FDesignMethod\": the value 1.5 cannot be read as TVerfahrenSelect; the default is used" + path +
           "[0].FDesignMethod"},
      // TLengthUnit has 7 members (0 to 6); the default is lu_mm.
      {"a unit beyond its members",
       ReplaceFirst(json, "\"FThickness\":\\{\"FValue\":300,\"FUnit\":\"lu_mm\"\\}", "\"FThickness\":{\"FValue\":300,\"FUnit\":7}"),
       2, 2,
       "\"FUnit\": the value 7 cannot be read as TLengthUnit; the default is used" + path +
           "[0].FConcrete.FThickness.FUnit"},
      {"a negative unit",
       ReplaceFirst(json, "\"FThickness\":\\{\"FValue\":300,\"FUnit\":\"lu_mm\"\\}", "\"FThickness\":{\"FValue\":300,\"FUnit\":-1}"),
       2, 2,
       "\"FUnit\": the value -1 cannot be read as TLengthUnit; the default is used" + path +
           "[0].FConcrete.FThickness.FUnit"},
      // A key given twice: the first value is taken, and named with its place.
      {"the thickness's value given twice",
       ReplaceFirst(json, "\"FThickness\":\\{\"FValue\":300,", "\"FThickness\":{\"FValue\":300,\"FValue\":30,"), 2, 2,
       "\"FValue\": the key is given more than once; the first value 300 is taken" + path + "[0].FConcrete.FThickness.FValue"},
      {"a design method given twice",
       ReplaceFirst(json, "\"FDesignMethod\":\"veTR029\"", "\"FDesignMethod\":\"veTR029\",\"FDesignMethod\":\"veAll\""), 2, 2,
       "\"FDesignMethod\": the key is given more than once; the first value \"veTR029\" is taken" + path +
           "[0].FDesignMethod"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_EQ(FProject.LoadFromFile(WriteFile("damaged.tqp", c.Text)), TLoadProjectStatus::lpSuccess);
    EXPECT_EQ(FProject.LoadWarnings(), std::vector<std::string>{c.Warning});
    ASSERT_EQ(FProject.Positions().Count(), c.Cases);
    EXPECT_EQ(FProject.Positions()[0]->Geometry().AnchorGroup().Count(), c.Anchors);
  }
  EXPECT_EQ(FProject.Positions()[0]->Geometry().Concrete().Thickness().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(FProject.Positions()[0]->Geometry().Concrete().Thickness().StoredValue(), 300);

  // A fraction takes the default, 0, not the whole number below it; a whole number written
  // with a point is that number (the file's 345, as the program numbers it).
  ASSERT_EQ(FProject.LoadFromFile(WriteFile("id.tqp", json)), TLoadProjectStatus::lpSuccess);
  const std::int32_t stored345 = FProject.Positions()[0]->AnchorID();
  for (const auto& [stored, id] : {std::pair{"345.5", 0}, std::pair{"345.0", stored345}, std::pair{"3.45E2", stored345}}) {
    SCOPED_TRACE(stored);
    const std::string text = ReplaceFirst(json, "\"FAnchorID\":345", std::string("\"FAnchorID\":") + stored);
    ASSERT_EQ(FProject.LoadFromFile(WriteFile("id.tqp", text)), TLoadProjectStatus::lpSuccess);
    EXPECT_EQ(FProject.LoadWarnings().size(), id == 0 ? 1u : 0u);
    EXPECT_EQ(FProject.Positions()[0]->AnchorID(), id);
  }

  // An ordinal within the members is that member: 5 is lu_km, also written as 5.0.
  for (const char* five : {"5", "5.0"}) {
    SCOPED_TRACE(five);
    const std::string km = ReplaceFirst(json, "\"FEdgeDistanceLeft\":\\{\"FValue\":120,\"FUnit\":\"lu_mm\"\\}",
                                        "\"FEdgeDistanceLeft\":{\"FValue\":120,\"FUnit\":" + std::string(five) + "}");
    ASSERT_EQ(FProject.LoadFromFile(WriteFile("km.tqp", km)), TLoadProjectStatus::lpSuccess);
    EXPECT_TRUE(FProject.LoadWarnings().empty());
    EXPECT_EQ(FProject.Positions()[0]->Geometry().Concrete().EdgeDistanceLeft().InternalUnit(), TLengthUnit::lu_km);
    EXPECT_EQ(FProject.Positions()[0]->Geometry().Concrete().EdgeDistanceLeft().StoredValue(), 120);
  }
}

// The sample projects the program ships open cleanly: no value of theirs is named.
TEST_F(ProjectFile, ShippedSamplesOpenWithoutWarnings) {
  int samples = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "data" / "samples")) {
    if (entry.path().extension() != ".tqp") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++samples;
    ASSERT_EQ(FProject.LoadFromFile(entry.path()), TLoadProjectStatus::lpSuccess) << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), std::vector<std::string>{});
    EXPECT_EQ(app::ValuesBeyondLimits(FProject, entry.path().string(), false), std::vector<std::string>{});
  }
  EXPECT_GT(samples, 0);  // the folder was found
}

// A country number the product database does not know opened as the registered country
// without a word: the case still takes that country (so that it has one), and the load names
// the number with its place and the country used. 0 is what the program writes for a case
// without a country: it takes the same country silently.
TEST_F(ProjectFile, ACountryNumberThatNamesNoCountryIsNamed) {
  FUSA.SetNameTranslated("United States");
  app::TAnchorRegistryUtils().SetCountryID(840);
  const std::string json = ReadFixture("two_cases_v1.json");
  const std::string path = "\r\nCurrent path: SaveParameter_V1.TSaveParameter1: FPositions[";
  struct TCase {
    const char* What;
    std::string Text;
    std::size_t Case;  // the design case whose number is changed
    std::vector<std::string> Warnings;
  };
  const TCase cases[] = {
      {"99999 in the first case", ReplaceFirst(json, "\"FCountryID\":276", "\"FCountryID\":99999"), 0,
       {"\"FCountryID\": the value 99999 names no country of the product database; United States (840) is used" +
        path + "0].FCountryID"}},
      {"-1 in the second case", ReplaceFirst(json, "\"FCountryID\":840", "\"FCountryID\":-1"), 1,
       {"\"FCountryID\": the value -1 names no country of the product database; United States (840) is used" + path +
        "1].FCountryID"}},
      {"0 in the first case", ReplaceFirst(json, "\"FCountryID\":276", "\"FCountryID\":0"), 0, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_EQ(FProject.LoadFromFile(WriteFile("country.tqp", c.Text)), TLoadProjectStatus::lpSuccess)
        << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), c.Warnings);
    ASSERT_EQ(FProject.Positions().Count(), 2u);
    // The registered country, as before; the other case keeps its own.
    EXPECT_EQ(FProject.Positions()[c.Case]->Country(), &FUSA);
    EXPECT_EQ(FProject.Positions()[1 - c.Case]->Country(), c.Case == 0 ? &FUSA : &FGermany);
  }
}

TEST_F(ProjectFile, SaveReplacesTheFileAsAWhole) {
  FillProject();
  const fs::path folder = FRoot / "out";
  const fs::path file = folder / "p.tqp";
  FProject.SaveToFile(file);
  FProject.ProjectInfo().SetName("renamed");
  FProject.SaveToFile(file);
  TAnchorProject loaded;
  ASSERT_EQ(loaded.LoadFromFile(file), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(loaded.ProjectInfo().Name(), "renamed");
  // A save that cannot replace its target raises and leaves nothing behind.
  const fs::path blocked = folder / "blocked.tqp";
  fs::create_directories(blocked / "inside");
  EXPECT_THROW(FProject.SaveToFile(blocked), persistence::EFileError);
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"blocked.tqp", "p.tqp"}));
}

// A project the user made read-only is not replaced: the save raises with the reason, and the
// file keeps its bytes and its mode (the tests run as root, whom the system would let replace it).
TEST_F(ProjectFile, AReadOnlyProjectIsNotReplaced) {
  FillProject();
  const fs::path file = FRoot / "read-only.tqp";
  FProject.SaveToFile(file);
  const std::string bytes = Read(file);
  fs::permissions(file, fs::perms(0444));
  FProject.ProjectInfo().SetName("renamed");
  try {
    FProject.SaveToFile(file);
    ADD_FAILURE() << "replaced";
  } catch (const persistence::EFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + file.string() + "\". The file is read-only");
  }
  EXPECT_EQ(Read(file), bytes);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
  fs::permissions(file, fs::perms(0644));
}

// A project opened through a link (a shortcut to a project of a shared folder, say) and saved is
// saved into the file the link leads to: the link stays, and opening it again shows the change.
TEST_F(ProjectFile, ASaveThroughALinkReplacesTheLinkedProject) {
  FillProject();
  const fs::path shared = FRoot / "shared" / "p.tqp";
  fs::create_directories(shared.parent_path());
  FProject.SaveToFile(shared);
  const fs::path link = FRoot / "desk" / "p.tqp";
  fs::create_directories(link.parent_path());
  fs::create_symlink("../shared/p.tqp", link);

  TAnchorProject opened;
  ASSERT_EQ(opened.LoadFromFile(link), TLoadProjectStatus::lpSuccess);
  opened.ProjectInfo().SetName("renamed through the link");
  opened.SaveToFile(link);

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../shared/p.tqp");
  for (const fs::path& file : {shared, link}) {
    TAnchorProject loaded;
    ASSERT_EQ(loaded.LoadFromFile(file), TLoadProjectStatus::lpSuccess) << file;
    EXPECT_EQ(loaded.ProjectInfo().Name(), "renamed through the link") << file;
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(shared.parent_path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"p.tqp"});
}

// One value a line, so that a difference names its key.
std::string MirrorText(app::TSaveParameter1& aMirror) {
  using namespace persistence::legacy;
  return TPersistUtils::Object_ToJson(persistence::InstanceOf(aMirror), cPersistOptionsNested,
                                      {TPersistSaveCompressed::pscUncompressed, TPersistSaveOutput::psoPrettyPrint});
}

// The two copies between project and mirror are one walk: every field of the mirror, given a
// value of its own, reaches the project and comes back, and the project so filled makes the
// same mirror and, read back, the same project.
TEST_F(ProjectFile, EveryFieldOfTheMirrorTravelsBothWays) {
  FillProject();
  app::TSaveParameter1 mirror;
  app::TAnchorFileIOUtils(&FProject).CopyToSaveParameter(mirror);
  const std::string before = MirrorText(mirror);
  int seed = 0;
  // The header is no part of the copy; a party's kind is fixed by the model. The current case
  // and the countries must name what the project and the product list hold.
  GiveEveryFieldAValue(persistence::InstanceOf(mirror), seed,
                       {"FSoftwareGUID", "FSoftware", "FVersion", "FInfoTyp", "FCurrentPositionID", "FCountryID"});
  ASSERT_EQ(mirror.FPositions.Count(), 3u);
  mirror.FCurrentPositionID = 2;
  const std::int32_t countries[] = {40, 840, 276};
  for (std::size_t i = 0; i < 3; ++i) mirror.FPositions[static_cast<int>(i)]->FCountryID = countries[i];
  const std::string changed = MirrorText(mirror);
  ASSERT_NE(changed, before);

  TAnchorProject project;
  app::TAnchorFileIOUtils(&project).CopyFromSaveParameter(mirror);
  app::TSaveParameter1 again;
  app::TAnchorFileIOUtils(&project).CopyToSaveParameter(again);
  EXPECT_EQ(MirrorText(again), changed);

  TAnchorProject copy;
  app::TAnchorFileIOUtils(&copy).CopyFromSaveParameter(again);
  EXPECT_EQ(ProjectText(copy), ProjectText(project));
}

// --- old project files --------------------------------------------------------------------

// Each number of the input pages is stored where its page-value row says: written through the
// row, saved, and found at the row's member of the saved case with that value (a misspelt
// member finds nothing, another member another value).
TEST_F(ProjectFile, EveryPageValueIsSavedAtItsMember) {
  using persistence::legacy::AsArray;
  using persistence::legacy::AsObject;
  for (const app::TPageValue& row : app::PageValues()) {
    if (!row.Set) continue;
    SCOPED_TRACE(row.Member);
    FProject.Positions().Clear();
    TAnchorPosition& p = NewCase(TUnitSystem::usMetric);
    // Every spacing counts in a group of eight.
    p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da8_0);
    const std::optional<app::TValueRange> range = app::PageValueRange(row, TUnitSystem::usMetric);
    ASSERT_TRUE(range);
    // A value of the row's own, within its limits: 0.6875 of the way (exact in binary, and a
    // spacing the group's anchors give back); 40 in a range without an upper limit (a
    // temperature, 40 °C as the samples offer it).
    const double value =
        std::isfinite(range->Max) ? range->Min + 0.6875 * (range->Max - range->Min) : 40.0;
    row.Set(p, value);
    ASSERT_DOUBLE_EQ(row.Get(p), value);
    const fs::path file = FRoot / "values.tqp";
    FProject.SaveToFile(file);
    std::unique_ptr<persistence::legacy::TJSONObject> root;
    ASSERT_TRUE(persistence::legacy::TPersistUtils::Json_LoadFromFile(file, root));
    const persistence::legacy::TJSONValue* at =
        AsArray(AsObject(root->GetValue("FPositions"))->GetValue("@Items"))->Items(0);
    std::string path = row.Member;
    for (std::size_t start = 0; at;) {
      const std::size_t dot = path.find('.', start);
      const auto* object = AsObject(at);
      at = object ? object->GetValue(path.substr(start, dot - start)) : nullptr;
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    ASSERT_NE(at, nullptr) << "no member " << row.Member;
    // A value with a unit is stored as {"FValue": ..., "FUnit": ...}, in the case's metric units.
    if (const auto* object = AsObject(at)) at = object->GetValue("FValue");
    ASSERT_NE(at, nullptr);
    ASSERT_EQ(at->Kind(), persistence::legacy::TJSONKind::jkNumber);
    EXPECT_DOUBLE_EQ(static_cast<const persistence::legacy::TJSONNumber*>(at)->AsDouble(), value);
  }
}

class OldProjectFile : public ProjectFile {
 protected:
  OldProjectFile() {
    // The project before the import: one Austrian case.
    Case().SetCountry(40);
  }
};

TEST_F(OldProjectFile, ImportedFromEachOfTheThreeForms) {
  const std::string json = ReadFixture("old_us.json");
  TAnchorProject plain;
  plain.CurrentPosition()->SetCountry(40);
  ASSERT_EQ(app::TOldFileLoader(&plain).LoadFromFile(WriteFile("old.json", json)), TLoadProjectStatus::lpSuccess);
  for (const std::string& bytes : {Marked(json), Deflated(json)}) {
    TAnchorProject other;
    other.CurrentPosition()->SetCountry(40);
    ASSERT_EQ(app::TOldFileLoader(&other).LoadFromFile(WriteFile("old.dat", bytes)), TLoadProjectStatus::lpSuccess);
    EXPECT_EQ(ProjectText(other), ProjectText(plain));
  }
  EXPECT_EQ(plain.CurrentPosition()->Country(), &FAustria);
}

TEST_F(OldProjectFile, UsFileBecomesOneImperialAci318Case) {
  FillProject();
  FProject.CurrentPosition()->SetCountry(40);
  ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(WriteFile("old.json", ReadFixture("old_us.json"))),
            TLoadProjectStatus::lpSuccess);
  ASSERT_EQ(FProject.Positions().Count(), 1u);
  const TAnchorPosition& p = *FProject.CurrentPosition();
  EXPECT_EQ(&p, FProject.Positions()[0]);
  EXPECT_EQ(p.DesignMethod(), model::TVerfahrenSelect::veACI318);
  EXPECT_EQ(p.DesignMethodACI318(), model::TDesignMethodACI318Type::dmACI318_08);
  EXPECT_EQ(p.GetUnitSystem(), TUnitSystem::usImperial);
  EXPECT_EQ(p.AnchorID(), -1200512);  // GUID -> database ID 512 -> the loaded anchor
  EXPECT_EQ(p.Country(), &FAustria);  // the project's country before the import

  const app::TMaterial& m = p.Material();
  EXPECT_EQ(m.ACI_CompressiveStrength(), model::TACI_ConcreteCompressiveStrength::ccs4000);  // 3960 -> 4000 psi
  EXPECT_EQ(m.EC_CompressiveStrength(), model::TMemberStrengthClassType::C20_25);
  EXPECT_TRUE(m.IsCracked());
  EXPECT_TRUE(m.IsReinforcementShear());
  EXPECT_FALSE(m.IsReinforcementSplitting());
  EXPECT_EQ(m.ACI_Inspection(), model::TACI_Inspection::inContinuous);
  EXPECT_EQ(m.ACI_ConcreteCondition(), model::TACI_ConcreteCondition::ccWaterSaturated);
  EXPECT_EQ(m.InstallDirection(), model::TAnchorInstallDirection::aid_Overhead);
  EXPECT_EQ(m.MaxShortTermTemperature().InternalUnit(), core::TTemperatureUnit::tu_GradFahrenheit);
  EXPECT_EQ(m.MaxLongTermTemperature().StoredValue(), 75);

  const app::TConcrete& c = p.Geometry().Concrete();
  EXPECT_EQ(c.Thickness().InternalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(c.Thickness().StoredValue(), 12);
  EXPECT_EQ(c.EdgeDistanceLeft().StoredValue(), 6);
  EXPECT_TRUE(c.EdgeLeft() && c.EdgeTop() && !c.EdgeRight() && !c.EdgeBottom());

  // Anchors without "fID" are numbered on from the leading ones numbered 0, 1, ...
  const app::TAnchorGroup& g = p.Geometry().AnchorGroup();
  EXPECT_EQ(g.Arrangement(), model::TAnchorArrangement::da2_0);
  ASSERT_EQ(g.Count(), 4u);
  EXPECT_EQ(g.Positions()[0]->ID(), 0);
  EXPECT_EQ(g.Positions()[1]->ID(), 1);
  EXPECT_EQ(g.Positions()[2]->ID(), 7);
  EXPECT_EQ(g.Positions()[3]->ID(), 2);
  EXPECT_EQ(g.Positions()[1]->Y().InternalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(g.Positions()[1]->Y().StoredValue(), 3.5);
  EXPECT_EQ(g.Positions()[1]->Langloch(), model::TLangloch::llHorizontal);
  EXPECT_EQ(g.Positions()[3]->Z().StoredValue(), -4);
  EXPECT_EQ(g.PositionY().GetValueIn(TLengthUnit::lu_in), 0.5);
  EXPECT_EQ(g.Achsabstand_Sy1().GetValueIn(TLengthUnit::lu_in), 6);

  const app::TAnchorPlate& plate = p.Geometry().AnchorPlate();
  EXPECT_EQ(plate.Width().GetValueIn(TLengthUnit::lu_in), 10);
  EXPECT_EQ(plate.Thickness().GetValueIn(TLengthUnit::lu_in), 0.5);
  EXPECT_TRUE(plate.Visible());
  EXPECT_EQ(plate.StandOffType(), model::TDuebelBiegungType::dbtNone);
  EXPECT_EQ(plate.StandOffRestraint(), 2.0);
  EXPECT_EQ(plate.StandOffDistance().InternalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(plate.StandOffDistance().StoredValue(), 1);
  EXPECT_EQ(p.Profile().PositionY().GetValueIn(TLengthUnit::lu_in), 0.5);

  const app::TLoads& l = p.Loads();
  EXPECT_EQ(l.ACI_LoadFactor(), model::TAmerica_LoadFactors::lfACI318_Appendix_C);
  EXPECT_TRUE(l.BuiltUpGroutPads());
  EXPECT_FALSE(l.ThroughHoleOk());
  EXPECT_FALSE(l.SustainedLoad());
  EXPECT_EQ(l.N_u().InternalUnit(), core::TForceUnit::fu_lbf);
  EXPECT_EQ(l.N_u().StoredValue(), 2500);
  EXPECT_EQ(l.V_uy().StoredValue(), 1200);
  EXPECT_EQ(l.M_uy().InternalUnit(), core::TMomentUnit::mu_lbf_ft);
  EXPECT_EQ(l.M_uy().StoredValue(), -800);
  EXPECT_EQ(p.Seismic().CategoryACI(), model::TACI_SeismicCategory::scC);
  EXPECT_FALSE(p.Seismic().IsSeismicEU());
  EXPECT_TRUE(p.Filter().IsMechanical() && p.Filter().IsAdhesive() && p.Filter().IsRebar() && p.Filter().IsThreadedRod());
  EXPECT_EQ(p.Filter().DiameterType(), model::TAnchorDiameterType::adFractional);

  const app::TProjectInfo& info = FProject.ProjectInfo();
  EXPECT_EQ(info.Name(), "Warehouse 7");
  EXPECT_EQ(info.Nummer(), "W-7");
  EXPECT_EQ(info.Deadline().Value, platform::EncodeDate(2011, 6, 30));
  EXPECT_EQ(info.Comment(), "Column line B");  // the part's own remark, not the project's
  EXPECT_EQ(info.Firma().Contact(), "J. Doe");
  EXPECT_EQ(info.Firma().Address(), "1 Main St");
  EXPECT_EQ(info.Firma().Fax(), "555-2");
  EXPECT_EQ(info.Bauherr().Name(), "Owner Inc");
  EXPECT_EQ(info.Planer().Phone(), "555-3");
}

TEST_F(OldProjectFile, MetricFileBecomesAMetricCase) {
  ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(WriteFile("old.json", ReadFixture("old_metric.json"))),
            TLoadProjectStatus::lpSuccess);
  const TAnchorPosition& p = *FProject.CurrentPosition();
  EXPECT_EQ(p.GetUnitSystem(), TUnitSystem::usMetric);
  EXPECT_EQ(p.AnchorID(), -1);  // a GUID the product database does not know
  // 25 MPa = 25 · 145.0377 psi = 3625.9 psi, rounded 3600 psi: the class at or below is 3500.
  EXPECT_EQ(p.Material().ACI_CompressiveStrength(), model::TACI_ConcreteCompressiveStrength::ccs3500);
  EXPECT_EQ(p.Material().MaxShortTermTemperature().InternalUnit(), core::TTemperatureUnit::tu_GradCelsius);
  EXPECT_EQ(p.Geometry().Concrete().Thickness().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(p.Geometry().Concrete().Thickness().StoredValue(), 250);
  EXPECT_EQ(p.Geometry().AnchorPlate().Width().StoredValue(), 300);
  EXPECT_EQ(p.Geometry().AnchorPlate().StandOffDistance().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(p.Geometry().AnchorPlate().StandOffDistance().StoredValue(), 25);
  EXPECT_EQ(p.Geometry().AnchorGroup().Count(), 1u);
  EXPECT_EQ(p.Profile().PositionZ().GetValueIn(TLengthUnit::lu_mm), 20);
  EXPECT_EQ(p.Loads().N_u().InternalUnit(), core::TForceUnit::fu_kN);
  EXPECT_EQ(p.Loads().N_u().StoredValue(), 12.5);
  EXPECT_EQ(p.Loads().M_uz().InternalUnit(), core::TMomentUnit::mu_kNm);
  EXPECT_EQ(p.Loads().M_uz().StoredValue(), 0.75);
  EXPECT_EQ(p.Filter().DiameterType(), model::TAnchorDiameterType::adFractional);
  EXPECT_EQ(FProject.ProjectInfo().Name(), "Bridge");
  EXPECT_EQ(core::TLengthValue::GlobalUnit(), TLengthUnit::lu_mm);
}

TEST(OldProjectFileStrength, EachValueTakesTheClassAtOrBelowIt) {
  using C = model::TACI_ConcreteCompressiveStrength;
  // Rounded to 100 psi (halves away from zero), then the highest class not above the value.
  const std::pair<double, C> cases[] = {
      {3960, C::ccs4000}, {3450, C::ccs3500}, {3449, C::ccs3000}, {3700, C::ccs3500}, {4100, C::ccs4000},
      {4449, C::ccs4000}, {4450, C::ccs4500}, {2500, C::ccs2500}, {8549, C::ccs8500}, {9000, C::ccs8500},
      {2000, C::ccs2500}, {-50, C::ccs2500},  {0, C::ccs2500},    {1E300, C::ccs8500}, {NAN, C::ccs2500},
  };
  for (const auto& [psi, expected] : cases) EXPECT_EQ(app::TOldFileLoader::StrengthClassOfPsi(psi), expected) << psi;
}

// An enumeration stored as a number beyond its members (TOld_AnchorArrangement has 15) takes
// its default da1_0, and the import names it: an import is the project's last load, so its
// warnings are the project's, and a clean import leaves none of an earlier load's.
TEST_F(OldProjectFile, OrdinalsBeyondTheMembersAreNamed) {
  const std::string json = ReadFixture("old_us.json");
  const fs::path file = WriteFile("old.json", ReplaceFirst(json, "\"da2_0\"", "99"));
  EXPECT_EQ(FProject.LoadFromFile(file), TLoadProjectStatus::lpError_InvalidFile);  // no current project file
  ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(file), TLoadProjectStatus::lpSuccess);
  EXPECT_TRUE(FProject.LoadError().empty());
  EXPECT_EQ(FProject.LoadWarnings(),
            std::vector<std::string>{"\"fArrangement\": the value 99 cannot be read as TOld_AnchorArrangement; the "
                                     "default is used\r\nCurrent path: OldProjectFile.TOld_AnchorGroup: fArrangement"});
  EXPECT_EQ(FProject.CurrentPosition()->Geometry().AnchorGroup().Arrangement(), model::TAnchorArrangement::da1_0);

  ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(WriteFile("clean.json", json)), TLoadProjectStatus::lpSuccess);
  EXPECT_TRUE(FProject.LoadWarnings().empty());
}

// An anchor entry that is no object is left out of the import, and the import names each with
// its place (the element's index in the file): saved again, the project would have lost it.
TEST_F(OldProjectFile, AnchorEntriesThatAreNoObjectsAreNamed) {
  const std::string json = ReadFixture("old_us.json");
  const std::string second = "\\{\"fPositionY\":3\\.5,\"fPositionZ\":-1,\"FLangloch\":\"llHorizontal\"\\}";
  const std::string path = "\r\nCurrent path: OldProjectFile.TOld_AnchorGroup: fAnchorPositions";
  struct TCase {
    const char* What;
    std::string Text;
    std::vector<std::string> Warnings;
  };
  const TCase cases[] = {
      {"the second anchor a number", ReplaceFirst(json, second, "7"),
       {"\"fAnchorPositions\": the value 7 cannot be read as TOld_AnchorPosition; it is left out" + path + "[1]"}},
      {"the second anchor null", ReplaceFirst(json, second, "null"),
       {"\"fAnchorPositions\": the value null cannot be read as TOld_AnchorPosition; it is left out" + path + "[1]"}},
      {"the first a text, the second an array", ReplaceFirst(ReplaceFirst(json, second, "[1]"), "\\{\"fPositionY\":-2\\.5[^}]*\\}", "\"a\""),
       {"\"fAnchorPositions\": the value \"a\" cannot be read as TOld_AnchorPosition; it is left out" + path + "[0]",
        "\"fAnchorPositions\": the value [1] cannot be read as TOld_AnchorPosition; it is left out" + path + "[1]"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(WriteFile("old.json", c.Text)), TLoadProjectStatus::lpSuccess);
    EXPECT_EQ(FProject.LoadWarnings(), c.Warnings);
    EXPECT_EQ(FProject.CurrentPosition()->Geometry().AnchorGroup().Count(), 4u - c.Warnings.size());
  }
}

// An anchor list that is no array loses every anchor: the import names it with its place. A
// group without the key (an old file of a group of no anchors) imports silently. An anchor's ID
// stored as a fraction takes the default.
TEST_F(OldProjectFile, AnAnchorListThatIsNoArrayIsNamed) {
  const std::string json = ReadFixture("old_us.json");
  const std::string list = "\"fAnchorPositions\":\\[[^\\]]*\\]";
  const std::string warning = "\"fAnchorPositions\": the value %s cannot be read as a list of TOld_AnchorPosition; the "
                              "list is read as empty\r\nCurrent path: OldProjectFile.TOld_AnchorGroup: fAnchorPositions";
  const auto named = [&warning](const std::string& aValue) {
    return std::vector<std::string>{ReplaceFirst(warning, "%s", aValue)};
  };
  struct TCase {
    const char* What;
    std::string Text;
    std::vector<std::string> Warnings;
    std::size_t Anchors;
  };
  const TCase cases[] = {
      {"null", ReplaceFirst(json, list, "\"fAnchorPositions\":null"), named("null"), 0},
      {"a number", ReplaceFirst(json, list, "\"fAnchorPositions\":7"), named("7"), 0},
      {"an object", ReplaceFirst(json, list, "\"fAnchorPositions\":{\"a\":1}"), named("{\"a\":1}"), 0},
      {"missing", ReplaceFirst(json, ",\n" + list, ""), {}, 0},
      {"an ID a fraction", ReplaceFirst(json, "\"fID\":7", "\"fID\":7.5"),
       {"\"fID\": the value 7.5 cannot be read as Integer; the default is used\r\nCurrent path: "
        "OldProjectFile.TOld_AnchorPosition: fID"},
       4},
      // A key given twice: the first value is taken, and named with its place.
      {"an ID given twice", ReplaceFirst(json, "\"fID\":7", "\"fID\":7,\"fID\":8"),
       {"\"fID\": the key is given more than once; the first value 7 is taken\r\nCurrent path: "
        "OldProjectFile.TOld_AnchorPosition: fID"},
       4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_NE(c.Text, json);
    ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(WriteFile("old.json", c.Text)), TLoadProjectStatus::lpSuccess)
        << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), c.Warnings);
    EXPECT_EQ(FProject.CurrentPosition()->Geometry().AnchorGroup().Count(), c.Anchors);
  }
}

// An old file's compressive strength that is no positive finite number (also once converted to
// psi) names no concrete: the import is refused with the file and the place, and the project
// stays as it was. One that rounds to 100 psi outside the classes 2500 ... 8500 psi takes the
// nearest class, and the import names it with its place and the class used.
TEST_F(OldProjectFile, CompressiveStrengthsOutsideTheClassesAreNamedOrRefused) {
  using C = model::TACI_ConcreteCompressiveStrength;
  const std::string place = "\r\nCurrent path: OldProjectFile.TOld_Material: fCompressiveStrength";
  const std::string outside = "\"fCompressiveStrength\": the value ";
  const std::string classes = " lies outside the strength classes 2500 psi … 8500 psi; ";
  struct TCase {
    const char* Fixture;
    const char* Stored;
    const char* Value;
    std::string Refusal;  // the reason after the file; empty when imported
    std::string Warning;  // when imported
    C Class;
  };
  const char* us = "\"fCompressiveStrength\":3960";
  const char* metric = "\"fCompressiveStrength\":25";
  const TCase cases[] = {
      {"old_us.json", us, "0", "the compressive strength 0 psi is no positive finite number" + place, "", C::ccs2500},
      {"old_us.json", us, "-4000", "the compressive strength -4000 psi is no positive finite number" + place, "",
       C::ccs2500},
      {"old_us.json", us, "1e308", "", outside + "1E308 psi" + classes + "8500 psi is used" + place, C::ccs8500},
      // 2449 psi rounds to 2400 psi, below the lowest class; 2450 psi rounds (half up) to 2500.
      {"old_us.json", us, "2449", "", outside + "2449 psi" + classes + "2500 psi is used" + place, C::ccs2500},
      {"old_us.json", us, "2450", "", "", C::ccs2500},
      // 8549 psi rounds to 8500 psi, the highest class.
      {"old_us.json", us, "8549", "", "", C::ccs8500},
      {"old_metric.json", metric, "0", "the compressive strength 0 MPa (0 psi) is no positive finite number" + place,
       "", C::ccs2500},
      // 1E308 MPa = 1.45E310 psi: beyond any double.
      {"old_metric.json", metric, "1e308", "the compressive strength 1E308 MPa is no positive finite number" + place,
       "", C::ccs2500},
      // 60 MPa = 60 * 145.0377 psi = 8702.3 psi, rounded 8700 psi: above the highest class.
      {"old_metric.json", metric, "60", "", outside + "60 MPa (8702 psi)" + classes + "8500 psi is used" + place,
       C::ccs8500},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Fixture) + " " + c.Value);
    FillProject();
    const std::string before = ProjectText(FProject);
    std::string json = ReadFixture(c.Fixture);
    const std::size_t at = json.find(c.Stored);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, std::strlen(c.Stored), std::string("\"fCompressiveStrength\":") + c.Value);
    const fs::path file = WriteFile("strength.json", json);
    const TLoadProjectStatus status = app::TOldFileLoader(&FProject).LoadFromFile(file);
    if (!c.Refusal.empty()) {
      EXPECT_EQ(status, TLoadProjectStatus::lpError_InvalidFile);
      EXPECT_EQ(FProject.LoadError(), "Cannot read the file \"" + file.string() + "\": " + c.Refusal);
      EXPECT_EQ(ProjectText(FProject), before);
      continue;
    }
    ASSERT_EQ(status, TLoadProjectStatus::lpSuccess) << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), c.Warning.empty() ? std::vector<std::string>{} : std::vector{c.Warning});
    EXPECT_EQ(FProject.CurrentPosition()->Material().ACI_CompressiveStrength(), c.Class);
  }
}

// The project files of every earlier form the tests hold open as cleanly: the report's cases,
// the hand-written file of version 1 and the old project files (imported).
TEST_F(OldProjectFile, EarlierFormsOpenWithoutWarnings) {
  const fs::path source = SUITE_SOURCE_DIR;
  for (const fs::path& file : {source / "anchor/report/tests/cases/aci318_case.tqp",
                               source / "anchor/report/tests/cases/tr029_case.tqp",
                               fs::path(APP_TEST_SOURCE_FIXTURES) / "project" / "two_cases_v1.json"}) {
    SCOPED_TRACE(file.filename().string());
    ASSERT_EQ(FProject.LoadFromFile(file), TLoadProjectStatus::lpSuccess) << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), std::vector<std::string>{});
    EXPECT_EQ(app::ValuesBeyondLimits(FProject, file.string(), FProject.LoadedOldFormat()), std::vector<std::string>{});
  }
  for (const char* old : {"old_us.json", "old_metric.json"}) {
    SCOPED_TRACE(old);
    ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(fs::path(APP_TEST_SOURCE_FIXTURES) / "project" / old),
              TLoadProjectStatus::lpSuccess)
        << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), std::vector<std::string>{});
    EXPECT_TRUE(FProject.LoadedOldFormat());
    EXPECT_EQ(app::ValuesBeyondLimits(FProject, old, true), std::vector<std::string>{});
  }
}

// A stored value beyond its field's limits is read as it stands (the reader has nothing to
// say about it) and named with the file and its place; it is never replaced. The member
// thickness may be 0 ... 1000 mm (0 ... 40 in).
TEST_F(OldProjectFile, StoredValuesBeyondTheirLimitsAreNamedAndKept) {
  struct TCase {
    const char* Name;
    const char* Fixture;
    const char* From;
    const char* To;
    bool Old;
    const char* Line;
  };
  // The lines name the values by their captions, which the language library holds.
  const app::TLanguageResources texts(app::TLanguageResources::DefaultLibrary());
  ASSERT_TRUE(texts.IsLoaded()) << texts.LastError();
  const TCase cases[] = {
      {"project file", "two_cases_v1.json", R"("FThickness":{"FValue":300,"FUnit":"lu_mm"})",
       R"("FThickness":{"FValue":1e308,"FUnit":"lu_mm"})", false,
       ": FPositions[0].FConcrete.FThickness: Concrete thickness 1E308 mm lies outside its limits 0.0 mm … "
       "1000.0 mm; the value is kept as stored."},
      {"old project file", "old_metric.json", R"("fThickness":250)", R"("fThickness":1e308)", true,
       ": fGeometry.fConcrete.fThickness: Concrete thickness 1E308 mm lies outside its limits 0.0 mm … 1000.0 mm; "
       "the value is kept as stored."},
      // -20 mm stand-off would be 0 mm if it were limited (the case uses it: a stand-off with
      // clamping, by TR 029).
      {"negative stand-off", "two_cases_v1.json",
       R"("FStandOffType":"dbtNone","FStandOffDistance":{"FValue":25,"FUnit":"lu_mm"})",
       R"("FStandOffType":"dbtAbstandMitKlemmung","FStandOffDistance":{"FValue":-20,"FUnit":"lu_mm"})", false,
       ": FPositions[0].FAnchorPlate.FStandOffDistance: Distance -20.0 mm lies outside its limits 0.0 mm … "
       "1000.0 mm; the value is kept as stored."},
      // A spacing may be negative (-1000 ... 1000 mm): a turned or uneven group derives such.
      {"negative spacing", "two_cases_v1.json", R"("FSy1":{"FValue":135,"FUnit":"lu_mm"})",
       R"("FSy1":{"FValue":-135,"FUnit":"lu_mm"})", false, nullptr},
      // A value just past a limit is written with the digits that put it there.
      {"edge distance just past its limit", "two_cases_v1.json",
       R"("FEdgeDistanceLeft":{"FValue":120,"FUnit":"lu_mm"})",
       R"("FEdgeDistanceLeft":{"FValue":1000.0000001,"FUnit":"lu_mm"})", false,
       ": FPositions[0].FConcrete.FEdgeDistanceLeft: Edge left 1000.0000001 mm lies outside its limits 0.0 mm … "
       "1000.0 mm; the value is kept as stored."},
      // A temperature exists only from absolute zero up; the ranges offered give no upper limit.
      {"short-term temperature below absolute zero", "two_cases_v1.json",
       R"("FMaxShortTermTemperature":{"FValue":40,"FUnit":"tu_GradCelsius"})",
       R"("FMaxShortTermTemperature":{"FValue":-300,"FUnit":"tu_GradCelsius"})", false,
       ": FPositions[0].FMaterial.FMaxShortTermTemperature: Maximum short term temperature -300.00 °C lies outside "
       "its limits -273.15 °C … ∞ °C; the value is kept as stored."},
      // (1E300 °C: read in the °F of the current imperial case, 1E308 °C would be beyond a double.)
      {"long-term temperature of 1E300 °C", "two_cases_v1.json",
       R"("FMaxLongTermTermparature":{"FValue":24,"FUnit":"tu_GradCelsius"})",
       R"("FMaxLongTermTermparature":{"FValue":1e300,"FUnit":"tu_GradCelsius"})", false, nullptr},
      {"old long-term temperature below absolute zero", "old_us.json", R"("fMaxLongTermTermparature":75)",
       R"("fMaxLongTermTermparature":-500)", true,
       ": fMaterial.fMaxLongTermTermparature: Maximum long term temperature -500.00 °F lies outside its limits "
       "-459.67 °F … ∞ °F; the value is kept as stored."},
      // Without a stand-off the case does not use the distance (its field is hidden): nothing
      // to correct, nothing named.
      {"stand-off distance the case does not use", "two_cases_v1.json",
       R"("FStandOffDistance":{"FValue":25,"FUnit":"lu_mm"})", R"("FStandOffDistance":{"FValue":-20,"FUnit":"lu_mm"})",
       false, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string json = ReadFixture(c.Fixture);
    const std::size_t at = json.find(c.From);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, std::strlen(c.From), c.To);
    const fs::path file = WriteFile("beyond.json", json);
    const TLoadProjectStatus status =
        c.Old ? app::TOldFileLoader(&FProject).LoadFromFile(file) : FProject.LoadFromFile(file);
    ASSERT_EQ(status, TLoadProjectStatus::lpSuccess) << FProject.LoadError();
    // Not a reader's warning: the text reads cleanly, so the calculation's snapshot takes it.
    EXPECT_EQ(FProject.LoadWarnings(), std::vector<std::string>{});
    EXPECT_EQ(FProject.LoadedOldFormat(), c.Old);
    const std::vector<std::string> expected =
        c.Line ? std::vector<std::string>{file.string() + c.Line} : std::vector<std::string>{};
    EXPECT_EQ(app::ValuesBeyondLimits(FProject, file.string(), c.Old), expected);
  }
  // Kept as stored.
  EXPECT_DOUBLE_EQ(FProject.Positions()[0]->Geometry().AnchorPlate().StandOffDistance().GetValueIn(TLengthUnit::lu_mm),
                   -20.0);
}

// Each number of the input pages that a file of the previous generation holds is read from the
// row's old member: written into the old file at that member, imported, and read through the
// row with that value.
TEST_F(OldProjectFile, EveryPageValueIsReadFromItsOldMember) {
  const std::string json = ReadFixture("old_metric.json");
  for (const app::TPageValue& row : app::PageValues()) {
    if (!row.Get || !row.OldMember) continue;
    SCOPED_TRACE(row.OldMember);
    const std::optional<app::TValueRange> range = app::PageValueRange(row, TUnitSystem::usMetric);
    ASSERT_TRUE(range);
    const double value =
        std::isfinite(range->Max) ? range->Min + 0.6875 * (range->Max - range->Min) : 40.0;
    // The member in the old text: the objects on its path are there, the number is written
    // or added.
    nlohmann::ordered_json old = nlohmann::ordered_json::parse(json);
    nlohmann::ordered_json* at = &old;
    const std::string path = row.OldMember;
    for (std::size_t start = 0;;) {
      const std::size_t dot = path.find('.', start);
      const std::string key = path.substr(start, dot - start);
      if (dot == std::string::npos) {
        (*at)[key] = value;
        break;
      }
      ASSERT_TRUE(at->contains(key)) << "the old file has no " << key;
      at = &(*at)[key];
      start = dot + 1;
    }
    const std::string text = old.dump();
    ASSERT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(WriteFile("old.json", text)), TLoadProjectStatus::lpSuccess)
        << FProject.LoadError();
    EXPECT_EQ(FProject.LoadWarnings(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(row.Get(*FProject.CurrentPosition()), value);
  }
}

TEST_F(OldProjectFile, FilesThatAreNotOldProjectsAreRefused) {
  const std::string json = ReadFixture("old_us.json");
  struct TCase {
    const char* What;
    std::string Bytes;
  };
  const TCase cases[] = {
      {"version 2", ReplaceFirst(json, "\"@Version\":1", "\"@Version\":2")},
      {"no version", ReplaceFirst(json, "\"@Version\":1,", "")},
      {"version as text", ReplaceFirst(json, "\"@Version\":1", "\"@Version\":\"1\"")},
      {"no loads", ReplaceFirst(json, "\"fLoads\"", "\"fLasten\"")},
      {"loads not an object", ReplaceFirst(json, "\"fLoads\":\\{", "\"fLoads\":[{") + "]"},
      {"geometry without its concrete member", ReplaceFirst(json, "\"fConcrete\"", "\"fBeton\"")},
      {"malformed anchor GUID", ReplaceFirst(json, "\\{0E1D2C3B-4A59-6877-8695-A4B3C2D1E0F0\\}", "{0E1D2C3B-4A59}")},
      {"cut", json.substr(0, json.size() / 2)},
      {"compressed and cut", Deflated(json).substr(0, 200)},
      {"empty", ""},
      {"a project file", ReadFixture("two_cases_v1.json")},
  };
  FillProject();
  const std::string before = ProjectText(FProject);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    app::TOldFileLoader loader(&FProject);
    EXPECT_EQ(loader.LoadFromFile(WriteFile("old.dat", c.Bytes)), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_FALSE(loader.LoadError().empty());  // the caller can say why
    EXPECT_EQ(ProjectText(FProject), before);
  }
  app::TOldFileLoader loader(&FProject);
  EXPECT_EQ(loader.LoadFromFile(FRoot / "missing.dat"), TLoadProjectStatus::lpError_InvalidFile);
  EXPECT_EQ(loader.LoadError(), "it cannot be opened for reading");
}

// What is no regular file is refused unopened, by both loaders: a FIFO once held the import for
// ever, waiting for a writer. A link to a file is read as that file.
TEST_F(OldProjectFile, WhatIsNoFileIsRefusedUnopened) {
  FillProject();
  const std::string before = ProjectText(FProject);
  const suite::testing::TFifoFeeder fifo(FRoot / "old.fifo");
  fs::create_directories(FRoot / "folder.dat");
  for (const fs::path& file : {fifo.Path(), FRoot / "folder.dat", fs::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    app::TOldFileLoader loader(&FProject);
    EXPECT_EQ(loader.LoadFromFile(file), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_EQ(loader.LoadError(), "it is no file");
    EXPECT_EQ(FProject.LoadFromFile(file), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_EQ(FProject.LoadError(), "Cannot read the file \"" + file.string() + "\": it is no file.");
    EXPECT_EQ(ProjectText(FProject), before);
  }
  EXPECT_EQ(fifo.Opened(), 0);
  fs::create_symlink(WriteFile("old.json", ReadFixture("old_us.json")), FRoot / "link.json");
  EXPECT_EQ(app::TOldFileLoader(&FProject).LoadFromFile(FRoot / "link.json"), TLoadProjectStatus::lpSuccess);
}

// Random cuts and bit flips of valid files through both loaders: every load answers a status,
// and the project changes only on success.
TEST_F(ProjectFile, DamagedBytesNeverBreakTheLoaders) {
  FillProject();
  const fs::path good = FRoot / "good.tqp";
  FProject.SaveToFile(good);
  const std::string samples[] = {Read(good), ReadFixture("two_cases_v1.json"), ReadFixture("old_us.json"),
                                 Deflated(ReadFixture("old_metric.json"))};
  std::mt19937 random(20240229);
  int successes = 0;
  for (const std::string& sample : samples) {
    for (int i = 0; i < 150; ++i) {
      std::string bytes = sample;
      if (i % 3 == 0) {
        bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random));
      } else {
        for (int flips = 1 + i % 4; flips > 0; --flips) {
          const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
          bytes[at] = static_cast<char>(bytes[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
        }
      }
      TAnchorProject project;
      FHost.Project = &project;
      const std::string before = ProjectText(project);
      persistence::TMemoryStream stream(persistence::TBytes(bytes.begin(), bytes.end()));
      const TLoadProjectStatus status = app::TAnchorFileIOUtils(&project).LoadFromStream(&stream);
      if (status == TLoadProjectStatus::lpSuccess) {
        ++successes;
      } else {
        EXPECT_EQ(ProjectText(project), before);
      }
      persistence::TMemoryStream again(persistence::TBytes(bytes.begin(), bytes.end()));
      if (app::TOldFileLoader(&project).LoadFromStream(&again) == TLoadProjectStatus::lpSuccess) {
        EXPECT_EQ(project.Positions().Count(), 1u);
      }
      FHost.Project = &FProject;
    }
  }
  EXPECT_GT(successes, 0);  // some flips land in texts and still make a project
}

}  // namespace
