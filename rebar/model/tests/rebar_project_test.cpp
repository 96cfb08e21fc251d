#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cad/object/tests/measured_child.h"
#include "cad/object/tests/packer_samples.h"
#include "cad/object/uni_object_base.h"
#include "platform/directories.h"
#include "platform/tests/full_disk.h"
#include "rebar/model/rebar_project.h"
#include "rebar/model/tests/rebar_test_support.h"

namespace rebar::model {
namespace {

using namespace rebar::model::testing;

constexpr const char* kForeignGUID = "{6F1C52A0-1D0B-4C55-9E53-25A5A1E3B0C4}";

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& aFile, const std::vector<std::uint8_t>& aBytes) {
  std::ofstream(aFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
}

/// The data module's part, with countries 40 (Austria, id 1) and 276 (Germany, id 2).
class FakeHost : public IRebarProjectHost {
 public:
  FakeHost() {
    for (auto [id, iso] : {std::pair{1, 40}, std::pair{2, 276}}) {
      auto land = std::make_unique<::model::TLand>();
      land->SetID(id);
      land->SetISONumber(iso);
      Laender.Add(land.get());
      Lands.push_back(std::move(land));
    }
    Products.Add(std::make_unique<TRebarProduct_Plom_EASF>("", "", "", "", "", ""));
  }
  TRebarProducts* GetProducts() const override { return const_cast<TRebarProducts*>(&Products); }
  const ::model::TLandList* GetLaender() const override { return &Laender; }
  std::int32_t GetRegisteredCountryID() const override { return RegisteredCountryID; }
  ::model::TSprache* GetCurrentLanguage() const override { return Language; }
  void SetCurrentLanguage(::model::TSprache* aLanguage) override { Language = aLanguage; }

  std::vector<std::unique_ptr<::model::TLand>> Lands;
  ::model::TLandList Laender;
  TRebarProducts Products;
  std::int32_t RegisteredCountryID = -1;
  ::model::TSprache* Language = nullptr;
};

class RebarProject : public ::testing::Test {
 protected:
  void SetUp() override {
    // The refused files' messages would go to standard error.
    cad::object::UniList_MessageHook = [](const std::string&, cad::object::TMsgDlgType, cad::object::TMsgDlgButtons,
                                          int) { return int(cad::object::mrOk); };
    FProject = std::make_unique<TRebarProject>(&FHost);
    FixVolatileInputs(*FProject->CurrentPosition());
  }
  void TearDown() override {
    FProject.reset();
    cad::object::UniList_MessageHook = nullptr;
  }
  // The list's messages from here on, in turn, instead of answered unseen.
  std::vector<std::string>& CollectMessages() {
    cad::object::UniList_MessageHook = [this](const std::string& aText, cad::object::TMsgDlgType,
                                              cad::object::TMsgDlgButtons, int) {
      FMessages.push_back(aText);
      return int(cad::object::mrOk);
    };
    return FMessages;
  }
  // The defaults hold today's date and the log-on name: fixed, so files compare byte for byte.
  static void FixVolatileInputs(TRebarPosition& aPosition) {
    aPosition.ProjectInfo().SetProjectDeadline(46000);
    aPosition.ProjectInfo().SetContractorContact("tester");
  }
  std::filesystem::path File(const std::string& aName) const { return FDir / aName; }
  std::vector<std::uint8_t> SavedBytes() {
    const auto file = File("saved.vrw");
    EXPECT_TRUE(FProject->SaveToFile(file.string()));
    return ReadBytes(file);
  }
  /// A default design case's file, changed by aEdit before it is written.
  std::filesystem::path WriteCase(const std::string& aName, const std::function<void(TRebarPosition&)>& aEdit) {
    TRebarPosition position;
    FixVolatileInputs(position);
    position.Geometrie().SetDicke(450);
    aEdit(position);
    const auto file = File(aName);
    EXPECT_TRUE(position.ParameterList().SaveTo_File(file.string(), true, "", false, 0));
    return file;
  }

  // The project's steel grades read the user's files: a folder of the test's own.
  ScopedDataHome FDataHome{platform::PrivateTempDirectory() /
                           ("rebar_project_" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))};
  const std::filesystem::path& FDir = FDataHome.Folder();
  FakeHost FHost;
  std::unique_ptr<TRebarProject> FProject;
  std::vector<std::string> FMessages;
};

TEST_F(RebarProject, CreatedWithOneInitialisedPositionInFileOrder) {
  EXPECT_EQ(FProject->Positions().Count(), 1);
  EXPECT_EQ(FProject->LastChangedItem(), -1);
  EXPECT_FALSE(FProject->Changed());
  EXPECT_EQ(FProject->Report().ZoomPercentage, 0);
  const TUniversalList& list = FProject->CurrentPosition()->ParameterList();
  std::vector<std::int32_t> ids;
  for (const auto& o : list) ids.push_back(o->ID());
  EXPECT_EQ(ids, (std::vector<std::int32_t>{108, 109, 103, 102, 101}));
  EXPECT_EQ(FProject->CurrentPosition()->Country(), nullptr);
}

TEST_F(RebarProject, InitWritesTheDefaultsOfANewDesignCase) {
  TRebarPosition& position = *FProject->CurrentPosition();
  TRebarParameter& p = position.RebarParameter();
  p.SetVerbundbereich_As2(TVerbundbereich::vbMaeszig);
  p.SetC_neu(7);
  position.Geometrie().SetDicke(1);
  FProject->Init();
  EXPECT_EQ(p.GetVerbundbereich_As2(), TVerbundbereich::vbGut);
  EXPECT_EQ(p.GetAnschlusstyp(), TApplication::aFigure1);
  EXPECT_EQ(p.GetApplicationType(), TApplicationType::atWallSlab);
  EXPECT_EQ(position.Material().GetBaustoffguete(), TConcreteClass::C20_25);
  EXPECT_EQ(position.Geometrie().GetDicke(), 300);
  EXPECT_EQ(position.Geometrie().GetBreiteBauteil(), 400);
  EXPECT_EQ(p.GetBohrverfahren(), TBohrverfahren::bvHammerOhne);
  EXPECT_FALSE(p.GetBohrtiefeBegrenzen());
  EXPECT_EQ(p.GetMaxBohrlochtiefe(), 1000);
  EXPECT_EQ(p.GetBaustoffguete_VorhBewehrung(), kDefaultSteelGUID);
  EXPECT_EQ(p.GetBaustoffguete_NeuBewehrung(), kDefaultSteelGUID);
  for (auto v : {p.GetC_alt(), p.GetC_Seite_Alt(), p.GetC_Stirn_Alt()}) EXPECT_EQ(v, 25);
  for (auto v : {p.GetC_neu(), p.GetC_Seite_Neu(), p.GetC_Stirn_Neu()}) EXPECT_EQ(v, 50);
  EXPECT_EQ(p.GetFormbeiwertIndexEC_As1_alt(), TFormbeiwertEC::fbgerade);
  EXPECT_EQ(p.GetQuerstabkindEC_As2_alt(), TQuerstabkind::qsOhne);
  EXPECT_DOUBLE_EQ(p.Getdu_As1_alt(), 10);
  EXPECT_DOUBLE_EQ(p.Getdu_As2_alt(), 10);
  EXPECT_EQ(p.Getds_As1_alt(), 200);
  EXPECT_EQ(p.GetAnzahl_As2_alt(), 2);
  EXPECT_TRUE(p.Getds1eqds2_As1());
  EXPECT_FALSE(p.Getds1eqds2_As2());
  EXPECT_TRUE(p.GetStababstandVorgeben_As2());
  EXPECT_EQ(p.Getds_As2_neu(), 200);
  EXPECT_EQ(p.GetAnteilLaengsversatz_As1(), 100);
  EXPECT_TRUE(p.GetIsUebergreifung_As1());
  EXPECT_FALSE(p.GetIsUebergreifung_As2());
  EXPECT_TRUE(position.Belastung().GetBemessungswerte());
  EXPECT_EQ(position.Belastung().GetLaengeZugkraftdeckung(), 200);
  EXPECT_TRUE(p.Direkt);
  EXPECT_EQ(p.lue_As1, 300);
  EXPECT_EQ(p.lue_As2, 300);
  EXPECT_EQ(p.GetSelectedProduct(), core::TGUID{});
  EXPECT_EQ(position.ProjectInfo().GetSoftwareGUID(), kRebarSoftwareGUID);
  // Not written: they read their defaults.
  EXPECT_EQ(p.GetKombination(), TKombination::koGrundKombination);
  EXPECT_EQ(FProject->Report().ZoomPercentage, 100);
  EXPECT_EQ(FProject->Report().ZoomSettingsType, app::TZoomSettingType::zsPageWidth);
  EXPECT_EQ(FProject->Report().DateType, ::model::TDateType::dtCurrent);
}

TEST_F(RebarProject, SetCountryFallsBackToPreviousRegisteredAndFirst) {
  TRebarPosition& position = *FProject->CurrentPosition();
  position.SetCountry(999);  // unknown, no previous, none registered: the first
  EXPECT_EQ(position.Country()->ISONumber(), 40);
  position.SetCountry(276);
  EXPECT_EQ(position.Country()->ISONumber(), 276);
  position.SetCountry(0);  // keeps
  EXPECT_EQ(position.Country()->ISONumber(), 276);
  position.SetCountry(999);  // unknown: the previous one
  EXPECT_EQ(position.Country()->ISONumber(), 276);

  FHost.RegisteredCountryID = 276;
  TRebarPosition fresh(&FHost);
  fresh.SetCountry(999);
  EXPECT_EQ(fresh.Country()->ISONumber(), 276);
}

TEST_F(RebarProject, NewKeepsLanguageAndCountry) {
  ::model::TSprache language;
  FHost.Language = &language;
  FProject->CurrentPosition()->SetCountry(276);
  FProject->CurrentPosition()->Geometrie().SetDicke(999);
  FProject->Positions().AddPosition();
  FProject->New();
  EXPECT_EQ(FProject->Positions().Count(), 1);
  EXPECT_EQ(FProject->CurrentPosition()->Geometrie().GetDicke(), 300);
  EXPECT_EQ(FHost.Language, &language);
  EXPECT_EQ(FProject->CurrentPosition()->Country()->ISONumber(), 276);
}

TEST_F(RebarProject, ChangesAreQueuedAsUserActions) {
  std::vector<std::int32_t> seen;
  int done = 0;
  FProject->SetOnChange([&](std::int32_t aItem, bool aUser) {
    EXPECT_TRUE(aUser);
    seen.push_back(aItem);
  });
  FProject->SetOnNotifyChangeDone([&] { ++done; });
  FProject->SetLastChangedItem(2500);
  FProject->SetChanged(true);
  FProject->QueueNotifyChange(2501);
  FProject->SetChanged(false);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{2500, 2501}));
  EXPECT_EQ(done, 2);
}

TEST_F(RebarProject, SaveLoadSaveGivesTheSameBytes) {
  TRebarPosition& position = *FProject->CurrentPosition();
  position.RebarParameter().SetC_alt(33);
  position.ProjectInfo().SetProjectName("Brücke Süd");
  const auto first = SavedBytes();
  FProject->New();
  ASSERT_EQ(FProject->LoadFromFile(File("saved.vrw").string()), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(FProject->CurrentPosition()->RebarParameter().GetC_alt(), 33);
  EXPECT_EQ(SavedBytes(), first);
}

// The default design case's file as this program writes it (packed list, assignment number 0,
// objects 108..101): a change of the format shows here first.
// The disk fills up half way through the save: the caller learns of it, the message hook has
// the system's reason, and the old file stays byte for byte with no temporary file beside it.
TEST_F(RebarProject, AFailedSaveReachesTheCallerAndKeepsTheOldFile) {
  std::vector<std::string>& messages = CollectMessages();
  const auto file = File("project.vrw");
  ASSERT_TRUE(FProject->SaveToFile(file.string()));
  const std::vector<std::uint8_t> old = ReadBytes(file);
  ASSERT_GT(old.size(), 100u);
  FProject->CurrentPosition()->Geometrie().SetDicke(450);
  {
    platform::test::TFullDisk disk(100);
    EXPECT_FALSE(FProject->SaveToFile(file.string()));
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("No space left on device"), std::string::npos) << messages[0];
  EXPECT_EQ(ReadBytes(file), old);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FDir)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(std::count(names.begin(), names.end(), "project.vrw"), 1);
  for (const auto& name : names) EXPECT_EQ(name.find("project.vrw."), std::string::npos) << name;
}

TEST_F(RebarProject, DefaultCaseFileMatchesGoldenBytes) {
  std::ostringstream hex;
  for (std::uint8_t b : SavedBytes()) hex << std::hex << std::setw(2) << std::setfill('0') << int(b);
  std::ifstream golden(std::filesystem::path(SUITE_SOURCE_DIR) / "rebar/model/tests/fixtures/default_case.vrw.hex");
  std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
  while (!expected.empty() && std::isspace(static_cast<unsigned char>(expected.back()))) expected.pop_back();
  EXPECT_EQ(hex.str(), expected);
}

TEST_F(RebarProject, OlderGenerationFileLoadsAndIsSavedAsCurrent) {
  const auto file = WriteCase("old.vrw", [](TRebarPosition& p) {
    p.ParameterList().SetZuordnungNr(kRebarOldFileZuordnungNr);
    p.ProjectInfo().UniObject()->ShortProps()->Remove_ByID(666);
  });
  ASSERT_EQ(FProject->LoadFromFile(file.string()), TLoadProjectStatus::lpSuccess);
  TRebarPosition& position = *FProject->CurrentPosition();
  EXPECT_EQ(position.ProjectInfo().GetSoftwareGUID(), kRebarSoftwareGUID);
  EXPECT_EQ(position.Geometrie().GetDicke(), 450);
  SavedBytes();
  TUniversalList saved;
  ASSERT_TRUE(saved.LoadFrom_File(File("saved.vrw").string(), "", false));
  EXPECT_EQ(saved.ZuordnungNr(), 0);
  TRebarProjectInfo info;
  ASSERT_EQ(info.BindToList(&saved), 0);
  EXPECT_EQ(info.GetSoftwareGUID(), kRebarSoftwareGUID);
}

TEST_F(RebarProject, SelectedProductIsLookedUpAmongTheFilteredProducts) {
  TRebarProduct* product = *FHost.Products.begin();
  const auto known = WriteCase("known.vrw", [&](TRebarPosition& p) { p.RebarParameter().SetSelectedProduct(product->Guid()); });
  ASSERT_EQ(FProject->LoadFromFile(known.string()), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(FHost.Products.SelectedProduct(), product);
  const auto unknown = WriteCase("unknown.vrw", [](TRebarPosition& p) {
    p.RebarParameter().SetSelectedProduct(*core::TryStringToGUID(kForeignGUID));
  });
  ASSERT_EQ(FProject->LoadFromFile(unknown.string()), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(FHost.Products.SelectedProduct(), nullptr);
}

// Every damaged or foreign file is refused before anything changes: the open position keeps
// its inputs and saves to the same bytes as before.
TEST_F(RebarProject, InvalidFilesLeaveTheOpenPositionUntouched) {
  FProject->CurrentPosition()->Geometrie().SetDicke(777);
  const auto before = SavedBytes();
  std::vector<std::filesystem::path> files = {
      WriteCase("foreign.vrw", [](TRebarPosition& p) { p.ProjectInfo().SetSoftwareGUID(kForeignGUID); }),
      WriteCase("number7.vrw", [](TRebarPosition& p) { p.ParameterList().SetZuordnungNr(7); }),
      WriteCase("noguid.vrw", [](TRebarPosition& p) { p.RebarParameter().UniObject()->SetPropertyShort_Text("Plom", 3006); }),
      File("missing.vrw"),
  };
  for (std::int32_t missing : {108, 109, 103, 102, 101}) {
    TUniversalList list;
    TRebarProjectInfo info(missing == 108 ? nullptr : &list);
    TRebarParameter parameter(missing == 109 ? nullptr : &list);
    TRebarMaterial material(missing == 103 ? nullptr : &list);
    TRebarGeometrie geometrie(missing == 102 ? nullptr : &list);
    TRebarBelastung belastung(missing == 101 ? nullptr : &list);
    files.push_back(File("without" + std::to_string(missing) + ".vrw"));
    ASSERT_TRUE(list.SaveTo_File(files.back().string(), true, "", false, 0));
  }
  // A current file cut at every length short of its whole.
  const auto good = ReadBytes(WriteCase("good.vrw", [](TRebarPosition&) {}));
  for (std::size_t n = 0; n < good.size(); ++n) {
    files.push_back(File("cut" + std::to_string(n) + ".vrw"));
    WriteBytes(files.back(), std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)));
  }
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(FProject->LoadFromFile(file.string()), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_EQ(FProject->CurrentPosition()->Geometrie().GetDicke(), 777);
  }
  EXPECT_EQ(SavedBytes(), before);
  ASSERT_EQ(FProject->LoadFromFile(File("good.vrw").string()), TLoadProjectStatus::lpSuccess);
  EXPECT_EQ(FProject->CurrentPosition()->Geometrie().GetDicke(), 450);
}

// Every refusal says what is wrong and where: a changed byte of the packed file that left the
// header's check value not 0 was refused for a wrong password (the list has none), and files
// that read as lists but hold no project of this program (foreign, incomplete, or damaged so)
// were refused without a word. Each names the file and what it lacks, or the list reader's
// reason. A byte changed where the list still reads is not found: the format has no check.
TEST_F(RebarProject, RefusedFilesSayWhatIsWrongAndWhere) {
  std::vector<std::string>& messages = CollectMessages();
  FProject->CurrentPosition()->Geometrie().SetDicke(777);
  const auto good = ReadBytes(WriteCase("good.vrw", [](TRebarPosition&) {}));
  // The good file with the bytes at the offsets changed by the masks (offsets in the packed file).
  const auto changed = [&](const std::string& aName, std::initializer_list<std::pair<std::size_t, std::uint8_t>> aFlips) {
    auto bytes = good;
    for (const auto& [at, mask] : aFlips) bytes.at(at) ^= mask;
    WriteBytes(File(aName), bytes);
    return File(aName);
  };
  const auto without = [&](std::int32_t aMissing) {
    TUniversalList list;
    TRebarProjectInfo info(&list);
    TRebarParameter parameter(aMissing == 109 ? nullptr : &list);
    TRebarMaterial material(&list);
    TRebarGeometrie geometrie(&list);
    TRebarBelastung belastung(&list);
    const auto file = File("without" + std::to_string(aMissing) + ".vrw");
    EXPECT_TRUE(list.SaveTo_File(file.string(), true, "", false, 0));
    return file;
  };
  const auto project = [](const std::filesystem::path& aFile, const std::string& aWhat) {
    return "Cannot read the file \"" + aFile.string() + "\": " + aWhat + ".";
  };
  const auto list = [](const std::filesystem::path& aFile, const std::string& aWhat) {
    return "Die Daten der Datei >" + aFile.string() + "< wurden nicht ordnungsgemäß geladen.\r\n" + aWhat;
  };
  const std::vector<std::pair<std::filesystem::path, std::string>> cases = [&] {
    std::vector<std::pair<std::filesystem::path, std::string>> c;
    // Byte 18 of the packed file is the last of the unpacked header's check value.
    const auto check = changed("check.vrw", {{18, 0xFF}});
    c.emplace_back(check, list(check, "Der Listenkopf ist beschädigt: Die Liste hat kein Passwort, ihr Prüfwert (Bytes "
                                      "6 bis 9) ist aber 4294967295 statt 0."));
    // Bytes 4 to 7 state the unpacked size.
    const auto size = changed("size.vrw", {{4, 0xFF}});
    c.emplace_back(size, list(size, "Packer - Orginalgröße und gepackte Größe stimmen nicht überein!"));
    const auto loads = changed("loads.vrw", {{68, 0xFF}});
    c.emplace_back(loads, project(loads, "it holds no loads (the list has no object of ID 101)"));
    const auto info = changed("info.vrw", {{39, 0xFF}});
    c.emplace_back(info, project(info, "it holds no project information (the list has no object of ID 108)"));
    const auto product = changed("product.vrw", {{452, 0xFF}});
    c.emplace_back(product, project(product, "its selected product is no GUID (property 3006 of object 109)"));
    const auto foreign = WriteCase("foreign.vrw", [](TRebarPosition& p) { p.ProjectInfo().SetSoftwareGUID(kForeignGUID); });
    c.emplace_back(foreign, project(foreign, "it is no project of this program (its program GUID, property 666 of "
                                             "object 108, is \"" + std::string(kForeignGUID) + "\")"));
    const auto number7 = WriteCase("number7.vrw", [](TRebarPosition& p) { p.ParameterList().SetZuordnungNr(7); });
    c.emplace_back(number7, project(number7, "it is no project of this program (its list's assignment number is 7, "
                                             "not 0 or 105)"));
    const auto parameters = without(109);
    c.emplace_back(parameters, project(parameters, "it holds no rebar parameters (the list has no object of ID 109)"));
    return c;
  }();
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(file.filename().string());
    messages.clear();
    EXPECT_EQ(FProject->LoadFromFile(file.string()), TLoadProjectStatus::lpError_InvalidFile);
    EXPECT_EQ(messages, std::vector<std::string>{message});
    EXPECT_EQ(FProject->CurrentPosition()->Geometrie().GetDicke(), 777);
  }
}

// 16 MiB = 16777216 bytes: a file of one byte more is refused unread, and says why in the
// words the anchor project uses; one of exactly 16 MiB is read (this one is then refused by
// the list reader, with its own reason).
TEST_F(RebarProject, OversizedFileIsRefusedUnreadWithItsReason) {
  static_assert(kMaxRebarProjectFileSize == 16777216);
  std::vector<std::string>& messages = CollectMessages();
  FProject->CurrentPosition()->Geometrie().SetDicke(777);
  const auto file = WriteCase("big.vrw", [](TRebarPosition&) {});
  std::filesystem::resize_file(file, kMaxRebarProjectFileSize + 1);
  EXPECT_EQ(FProject->LoadFromFile(file.string()), TLoadProjectStatus::lpError_InvalidFile);
  EXPECT_EQ(messages, std::vector<std::string>{"Cannot read the file \"" + file.string() +
                                               "\": it is larger than 16 MiB."});
  EXPECT_EQ(FProject->CurrentPosition()->Geometrie().GetDicke(), 777);

  // A missing file is named by the list reader.
  messages.clear();
  EXPECT_EQ(FProject->LoadFromFile(File("missing.vrw").string()), TLoadProjectStatus::lpError_InvalidFile);
  EXPECT_EQ(messages, std::vector<std::string>{"Die Datei >" + File("missing.vrw").string() + "< wurde nicht gefunden!"});
  EXPECT_EQ(FProject->CurrentPosition()->Geometrie().GetDicke(), 777);

  // At the limit the file is read (what the reader makes of the zeros behind the packed list is
  // its own affair).
  messages.clear();
  std::filesystem::resize_file(file, kMaxRebarProjectFileSize);
  FProject->LoadFromFile(file.string());
  for (const std::string& m : messages) EXPECT_EQ(m.find("larger than"), std::string::npos) << m;
}

// The packed files of zero blocks that would unpack to 1 and 4 GiB (both under the 16 MiB file
// limit): each is refused with its reason, in a child limited to 64 MiB above its start, and the
// open position keeps its inputs.
TEST_F(RebarProject, PackedFilesStatingGigabytesAreRefusedQuicklyInLittleMemory) {
  FProject->CurrentPosition()->Geometrie().SetDicke(777);
  for (const auto& c : cad::object::samples::kGigabyteZeroBlockFiles) {
    SCOPED_TRACE(c.Name);
    const auto file = File(std::string(c.Name) + ".vrw");
    WriteBytes(file, cad::object::samples::ZeroBlocks(c.Stated, c.Blocks));
    ASSERT_EQ(std::filesystem::file_size(file), c.FileSize);
    const auto run = cad::object::testing::RunInMeasuredChild({64 << 20, 10.0}, [&] {
      std::string message;
      cad::object::UniList_MessageHook = [&](const std::string& aText, cad::object::TMsgDlgType,
                                             cad::object::TMsgDlgButtons, int) {
        message = aText;
        return int(cad::object::mrOk);
      };
      const TLoadProjectStatus status = FProject->LoadFromFile(file.string());
      return std::string(status == TLoadProjectStatus::lpError_InvalidFile ? "invalid" : "other") + "|" +
             (FProject->CurrentPosition()->Geometrie().GetDicke() == 777 ? "kept" : "changed") + "|" + message;
    });
    EXPECT_EQ(run.Stopped, "");
    EXPECT_EQ(run.Output, "invalid|kept|Die Daten der Datei >" + file.string() +
                              "< wurden nicht ordnungsgemäß geladen.\r\nDie gepackte Liste gibt eine Größe von " +
                              c.StatedText + " Bytes an; mehr als 64 MiB werden nicht entpackt.");
    // Refused from the stated size, before anything is unpacked: a tenth of a second of
    // processor time is far more than that takes, also under the sanitizers.
    cad::object::testing::ExpectQuickAndSmall(run, c.Name, 64 << 20, 0.1);
  }
}

// --- results ------------------------------------------------------------------------------

TRebarResult* AddResult(TRebarResultList& aList, double aDiameter, double aVorh, double aNeu, bool aError = false) {
  TRebarResult* r = aList.NewResult(TLayerType::ltAs1, aDiameter);
  r->AuslastungAsvorh = aVorh;
  r->AuslastungAsneu = aNeu;
  if (aError) r->Plausibilities.NewItem("error", TRebarPlausibilityTyp::ptLocalError);
  return r;
}

TEST(RebarResultList, HighestPassingUtilisationIsChosen) {
  TRebarResultList list;
  EXPECT_EQ(list.GetNiedrigsteAuslastung(), nullptr);
  AddResult(list, 10, 80, 20);
  TRebarResult* r95 = AddResult(list, 12, 30, 95);
  AddResult(list, 14, 101, 10);  // the larger of the two governs: fails
  EXPECT_EQ(list.GetNiedrigsteAuslastung(), r95);
  AddResult(list, 16, 95, 0);  // a tie keeps the earlier
  EXPECT_EQ(list.GetNiedrigsteAuslastung(), r95);
  r95->Plausibilities.NewItem("error", TRebarPlausibilityTyp::ptLocalError);
  EXPECT_EQ(list.GetNiedrigsteAuslastung(), list.GetResult(3));
}

TEST(RebarResultList, NothingIsChosenWhenNoResultPasses) {
  TRebarResultList list;
  AddResult(list, 10, 120, 10);
  AddResult(list, 12, 50, 50, true);
  AddResult(list, 14, 0, 0);  // 0 is never taken
  EXPECT_EQ(list.GetNiedrigsteAuslastung(), nullptr);
  TRebarResultList exact;
  TRebarResult* at100 = AddResult(exact, 10, 100, 100);
  EXPECT_EQ(exact.GetNiedrigsteAuslastung(), at100);
}

TEST(RebarResultList, ByDiameterWithinToleranceElseTheFirst) {
  TRebarResultList list;
  EXPECT_EQ(list.GetResult(0), nullptr);
  EXPECT_THROW(list.First(), cad::object::EUniListIndexError);
  TRebarResult* r12 = AddResult(list, 12, 0, 0);
  TRebarResult* r16 = AddResult(list, 16, 0, 0);
  EXPECT_EQ(list.GetResultByDiameter(16 * (1 + 1e-13)), r16);
  EXPECT_EQ(list.GetResultByDiameter(16.001), r12);
  EXPECT_EQ(list.GetResult(2), nullptr);
  EXPECT_EQ(list.GetResult(-1), nullptr);
}

}  // namespace
}  // namespace rebar::model

