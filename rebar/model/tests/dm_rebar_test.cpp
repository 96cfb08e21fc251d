// The rebar data module on the generated VelkRebar.db, as RebarStudio starts it, and its
// companions: the registry values and the utilities.

#include "rebar/model/dm_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/tests/test_env.h"
#include "cad/object/uni_object_base.h"
#include "model/records/dokument.h"
#include "model/records/land.h"
#include "rebar/model/rebar_current_case.h"
#include "rebar/model/rebar_registry_utils.h"
#include "rebar/model/rebar_utils.h"
#include "rebar/model/tests/rebar_test_support.h"

namespace rebar::model {
namespace {

namespace fs = std::filesystem;

class TdmRebarTest : public app::test::TSettingsTest {
 protected:
  TdmRebarTest() {
    // The installation's key, beside the machine-wide settings of the test's store.
    fs::create_directories(KeyFile().parent_path());
    fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", KeyFile());
  }

 public:
  fs::path KeyFile() const { return FFiles.Machine.parent_path() / "product-db.key"; }

 protected:
  std::unique_ptr<TdmRebar> Start(const std::string& aDatabaseFile = {}) {
    TdmRebarEnvironment env;
    env.ShowError = [this](const std::string& m) { FMessages.push_back(m); };
    env.DatabaseFile = aDatabaseFile;
    return std::make_unique<TdmRebar>(std::move(env));
  }

  std::vector<std::string> FMessages;
  testing::ScopedDataHome FDataHome{FRoot / "data"};
};

TEST_F(TdmRebarTest, StartsOnTheSampleDatabase) {
  auto dm = Start();
  ASSERT_FALSE(dm->Terminated()) << (dm->ErrorLog().empty() ? "" : dm->ErrorLog().front());
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(dmRebar(), dm.get());
  ASSERT_NE(dm->Project(), nullptr);
  EXPECT_EQ(dm->ProjectFilePath(), "");
  EXPECT_EQ(dm->Config(), nullptr);
  ASSERT_NE(dm->GetLaender(), nullptr);
  EXPECT_EQ(dm->GetLaender()->Count(), 4u);
  // The products and the steel grades read the current position.
  TRebarPosition* position = dm->CurrentPosition();
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(GetRebarCurrentCase().Parameter, &position->RebarParameter());
  EXPECT_EQ(GetRebarCurrentCase().Products, &dm->Products());
  // New hands on the old position's country; with none, the registered one (an ISO number).
  TRebarRegistryUtils().SetCountryID(756);
  dm->Project()->New();
  EXPECT_EQ(GetRebarCurrentCase().Material, &dm->CurrentPosition()->Material());
  ASSERT_NE(dm->CurrentPosition()->Country(), nullptr);
  EXPECT_EQ(dm->CurrentPosition()->Country()->ISONumber(), 756);
  dm->CurrentPosition()->SetCountry(40);
  EXPECT_EQ(dm->CurrentPosition()->Country()->ISONumber(), 40);
  dm->Project()->New();
  EXPECT_EQ(dm->CurrentPosition()->Country()->ISONumber(), 40);
  dm.reset();
  EXPECT_EQ(dmRebar(), nullptr);
  EXPECT_EQ(GetRebarCurrentCase().Parameter, nullptr);
}

TEST_F(TdmRebarTest, FailedStartUpShowsDatabaseLoadErrorAndEnds) {
  struct Case {
    const char* name;
    std::function<void(TdmRebarTest&)> prepare;
    std::string file;
    const char* reason;  // the database's own reason in the log; nullptr: none
  };
  // The sample without its last 1000 bytes: the pages it counts are not all there.
  const fs::path truncated = FRoot / "truncated.db";
  fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/data/VelkRebar.db", truncated);
  fs::resize_file(truncated, fs::file_size(truncated) - 1000);
  const Case cases[] = {
      {"no database", [](TdmRebarTest&) {}, (fs::temp_directory_path() / "no-such-dir/VelkRebar.db").string(), nullptr},
      {"truncated file", [](TdmRebarTest&) {}, truncated.string(), "\tDatabase: the database file is truncated"},
      {"wrong key", [](TdmRebarTest& t) { std::ofstream(t.KeyFile(), std::ios::trunc) << std::string(64, 'a') << "\n"; }, "",
       "\tDatabase: file is encrypted or is not a database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FMessages.clear();
    c.prepare(*this);
    auto dm = Start(c.file);
    EXPECT_TRUE(dm->Terminated());
    EXPECT_EQ(FMessages, std::vector<std::string>{"Database load error"});
    EXPECT_EQ(dm->Project(), nullptr);
    EXPECT_EQ(dm->CurrentPosition(), nullptr);
    const std::vector<std::string>& log = dm->ErrorLog();
    ASSERT_FALSE(log.empty());
    if (c.reason) {
      // The connection error, and why the database refused it.
      EXPECT_EQ(log[0].rfind("Connection Error", 0), 0u) << log[0];
      EXPECT_NE(std::find(log.begin(), log.end(), c.reason), log.end()) << log.back();
    } else {
      for (const auto& line : log) EXPECT_EQ(line.rfind("\tDatabase: ", 0), std::string::npos) << line;
    }
  }
}

TEST_F(TdmRebarTest, CountryIDIsStoredUnderTheProgramsKey) {
  EXPECT_EQ(TRebarRegistryUtils().GetCountryID(), -1);
  TRebarRegistryUtils().SetCountryID(40);
  EXPECT_EQ(TRebarRegistryUtils().GetCountryID(), 40);
  const std::string stored = Read(FFiles.User);
  EXPECT_NE(stored.find("RebarWorks"), std::string::npos) << stored;
  EXPECT_NE(stored.find("CountryID"), std::string::npos) << stored;
}

// The first document of the type: in the language when it has a file there, else its first
// file; only files inside the documentation folder.
TEST_F(TdmRebarTest, DocumentsOfTheSampleDatabase) {
  auto dm = Start();
  ASSERT_FALSE(dm->Terminated());
  const fs::path doc = FRoot / "doc";
  for (const char* file : {"disclaimer/Haftungsausschluss_Rebar_de.pdf", "disclaimer/Disclaimer_Rebar_en.pdf",
                           "tds/TDS_Rebar_Mortar_en.pdf", "tds/TDS_Rebar_Mortar_en_2.pdf"})
    Write(doc / file, "%PDF");
  const auto dokumente = dm->DBReader()->Dokumente();
  const auto sprachen = dm->DBReader()->Sprachen();
  ASSERT_TRUE(dokumente && sprachen);
  const ::model::TSprache* german = sprachen->GetByLCID(1031);
  const ::model::TSprache* english = sprachen->GetByLCID(2057);
  ASSERT_TRUE(german && english);
  const std::string docDir = doc.string() + "/";
  auto document = [&](::model::TDokumentType aType, const ::model::TSprache* aSprache) {
    const std::string path = TRebarUtils::GetDocument(*dokumente, aType, aSprache, docDir);
    return path.empty() ? path : fs::relative(path, fs::canonical(doc)).string();
  };
  EXPECT_EQ(document(::model::TDokumentType::dtHaftungsausschluss, german), "disclaimer/Haftungsausschluss_Rebar_de.pdf");
  EXPECT_EQ(document(::model::TDokumentType::dtHaftungsausschluss, english), "disclaimer/Disclaimer_Rebar_en.pdf");
  EXPECT_EQ(document(::model::TDokumentType::dtTechnischesDatenblatt, german), "tds/TDS_Rebar_Mortar_en.pdf");
  EXPECT_EQ(document(::model::TDokumentType::dtLizenz, german), "");
  // Without the file in the folder nothing is offered.
  fs::remove(doc / "tds/TDS_Rebar_Mortar_en.pdf");
  EXPECT_EQ(document(::model::TDokumentType::dtTechnischesDatenblatt, german), "");
}

// Factor per mm of depth times the depth: 16 mm at 300 mm is 0.157164179 x 300 = 47.1492537.
TEST(RebarUtils, MortarVolume) {
  EXPECT_NEAR(TRebarUtils::GetVolume(16, 300), 47.1492537, 1e-9);
  EXPECT_NEAR(TRebarUtils::GetVolume(40, 100), 97.4586432, 1e-9);
  EXPECT_NEAR(TRebarUtils::GetVolume(8 * (1 + 1e-14), 1000), 41.931818, 1e-9);
  EXPECT_EQ(TRebarUtils::GetVolume(18, 300), 0);
}

TEST_F(TdmRebarTest, DisplayTexts) {
  auto dm = Start();  // loads the language library
  EXPECT_EQ(TRebarUtils::GetDrillingMethod(TBohrverfahren::bvHammerMit), "");
  EXPECT_EQ(TRebarUtils::GetDrillingMethod(TBohrverfahren::bvDiamantbohrenMit), "");
  EXPECT_EQ(TRebarUtils::GetDrillingMethod(TBohrverfahren::bvHammerOhne), "Hammer drilling");
  EXPECT_EQ(TRebarUtils::GetApplication(TApplication::aFigure1), "Figure 1");
  EXPECT_EQ(TRebarUtils::GetApplication(TApplication::aNone), "");
  EXPECT_EQ(TRebarUtils::GetApplicationLong(TApplication::aNone), "");
  EXPECT_EQ(TRebarUtils::GetApplicationType(TApplicationType::atWallSlab), "Wall / Slab");
  EXPECT_EQ(TRebarUtils::GetConcreteClass(TConcreteClass::C30_37), "C30/37");
}

}  // namespace
}  // namespace rebar::model
