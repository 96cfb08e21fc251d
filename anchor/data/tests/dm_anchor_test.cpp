// Start-up of the data module on the sample product database: the registered country's range,
// the program-wide anchor IDs, the current anchor lists, reloads and failed start-ups.

#include "anchor/data/dm_anchor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/anchor_registry_utils.h"
#include "app/config_parameters.h"
#include "app/tests/test_env.h"
#include "model/anchors/familie.h"
#include "model/records/dokument.h"
#include "model/records/land.h"
#include "model/records/product_lists.h"

namespace app {
namespace {

using namespace model;
namespace fs = std::filesystem;

// Runs TdmAnchor against the sample database and against in-memory readers, and checks what it
// loads, logs and reports. A TdmAnchorEnvironment carries callbacks that append messages and log
// lines to vectors of the fixture, so a module must not outlive its fixture. Loading happens in
// the module's constructor, which is why the country and the callbacks are set up before it is
// built. While a module lives it is also reachable through global accessors such as dmAnchor().
// StartFake swaps in TFakeReaders, and the list tests start one module in SetUp and then change
// the filter of its current position.
class TdmAnchorTest : public test::TSettingsTest {
 protected:
  TdmAnchorTest() {
    // The installation's key, beside the machine-wide settings of the test's store.
    fs::create_directories(KeyFile().parent_path());
    // copy_file throws if the target already exists, so this relies on the test's store having no
    // key yet.
    fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", KeyFile());
  }
 public:
  // Public because the Prepare functions of the failure cases reach it through a plain
  // TdmAnchorTest reference; from a test body, which belongs to a derived class, protected access
  // through the base type would not compile.
  fs::path KeyFile() const { return FFiles.Machine.parent_path() / "product-db.key"; }

 protected:

  // A country of -1 skips the registration and leaves the setting as it is. An empty database file
  // leaves the choice of the database to the module.
  std::unique_ptr<TdmAnchor> Start(int aCountryID, const std::string& aDatabaseFile = {}) {
    if (aCountryID != -1) TAnchorRegistryUtils().SetCountryID(aCountryID);
    TdmAnchorEnvironment env;
    env.ShowError = [this](const std::string& m) { FMessages.push_back(m); };
    env.LogError = [this](const std::string& m) { FLog.push_back(m); };
    env.DatabaseFile = aDatabaseFile;
    return std::make_unique<TdmAnchor>(std::move(env));
  }

  // Reduces each anchor to one word: the name of its range if it has exactly one distinct name,
  // otherwise "several", which also covers an anchor without a range. Anchors in {Europe} and in
  // {Europe, North America} give {"Europe", "several"}, so a result of just {"Europe"} proves that
  // no loaded anchor belongs to another range as well.
  static std::set<std::string> RangesOfAnchors(const TdmAnchor& dm) {
    std::set<std::string> names;
    const auto all = dm.DuebelDBReader()->AllDuebelList();
    for (const TCustomDuebel* d : *all) {
      std::set<std::string> own;
      const auto ranges = d->Produktpaletten();
      for (const TProduktpalette* p : *ranges) own.insert(p->Name());
      names.insert(own.size() == 1 ? *own.begin() : "several");
    }
    return names;
  }

  std::vector<std::string> FMessages;
  std::vector<std::string> FLog;
};

TEST_F(TdmAnchorTest, StartUpLoadsTheRangeOfTheRegisteredCountry) {
  struct TCase {
    int Country;
    const char* Range;
  };
  // 999 is no country of the database, -1 means none is registered: the standard range.
  const TCase cases[] = {{276, "Europe"}, {616, "Europe"}, {840, "North America"},
                         {124, "North America"}, {999, "Europe"}, {-1, "Europe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Country);
    auto dm = Start(c.Country);
    // Fatal on purpose: a terminated module has no project, and the checks below dereference it.
    // The first log line is printed as the reason.
    ASSERT_FALSE(dm->Terminated()) << (FLog.empty() ? "" : FLog.front());
    EXPECT_TRUE(FMessages.empty());
    EXPECT_EQ(dmAnchor(), dm.get());
    EXPECT_EQ(GetAnchorModelHost(), dm.get());
    ASSERT_NE(dm->Project(), nullptr);
    ASSERT_NE(GetAnchorProjectHost(), nullptr);
    EXPECT_EQ(GetAnchorProjectHost()->GetProject(), dm->Project());
    ASSERT_NE(dm->Result(), nullptr);
    EXPECT_TRUE(dm->ProjectFilePath().empty());
    ASSERT_FALSE(dm->DuebelDBReader()->AllDuebelList()->IsEmpty());
    // Families of both ranges exist, so one range per country shows that only it was loaded.
    const std::set<std::string> expected{c.Range};
    EXPECT_EQ(RangesOfAnchors(*dm), expected);
    // Destroyed by hand, before the end of the loop body, so that the global accessors can be
    // checked for having let go of the module.
    dm.reset();
    EXPECT_EQ(dmAnchor(), nullptr);
    EXPECT_EQ(GetAnchorModelHost(), nullptr);
    EXPECT_EQ(GetAnchorProjectHost(), nullptr);
  }
}

TEST_F(TdmAnchorTest, ReadersHandOutTheDocumentsAndLanguagesOfTheBaseTables) {
  auto dm = Start(276);
  ASSERT_FALSE(dm->Terminated());
  // documents.sql holds nine document numbers (the last the report's disclaimer); ETA-21/0101
  // has its files in three languages.
  const IDokumentNummerList documents = dm->DuebelDBReader()->Dokumente();
  ASSERT_NE(documents, nullptr);
  EXPECT_EQ(documents->Count(), 9);
  const IDokumentNummerList disclaimers = documents->GetByTyp(TDokumentType::dtHaftungsausschluss);
  ASSERT_NE(disclaimers, nullptr);
  EXPECT_EQ(disclaimers->Count(), 1);
  const IDokumentNummerList approvals = documents->GetByTyp(TDokumentType::dtZulassung);
  ASSERT_NE(approvals, nullptr);
  // Five approvals and one disclaimer leave three of the nine numbers for other types, so GetByTyp
  // must really filter.
  EXPECT_EQ(approvals->Count(), 5);
  const TDokumentNummer* eta = nullptr;
  // Without a match eta stays nullptr, which the next check catches before it is dereferenced.
  for (const TDokumentNummer* d : *documents) if (d->Name() == "ETA-21/0101") eta = d;
  ASSERT_NE(eta, nullptr);
  EXPECT_EQ(eta->DokumentDateien()->Count(), 3);
  // The same list object on every call: the readers hand out their own list.
  EXPECT_EQ(dm->DuebelDBReader()->Dokumente(), documents);
  ASSERT_NE(dm->DuebelDBReader()->Sprachen(), nullptr);
  EXPECT_FALSE(dm->DuebelDBReader()->Sprachen()->IsEmpty());
}

TEST_F(TdmAnchorTest, AnchorsCarryProgramWideIds) {
  auto dm = Start(276);
  ASSERT_FALSE(dm->Terminated());
  // Anchor 101 of group 1: -(1 * 100000 + 101).
  const auto all = dm->DuebelDBReader()->AllDuebelList();
  ASSERT_NE(all->GetByID(-100101), nullptr);
  EXPECT_EQ(all->GetByID(-100101)->Gruppe()->ID(), 1);
  for (const TCustomDuebel* d : *all) {
    ASSERT_NE(d->Gruppe(), nullptr);
    EXPECT_LT(d->ID(), 0);
    // The minus applies before the division: for -100101 this is 100101 / 100000 = 1, the group,
    // with the database ID 101 as the remainder. The split works as long as database IDs stay
    // below 100000.
    EXPECT_EQ(-d->ID() / 100000, d->Gruppe()->ID()) << d->ID();
  }
  // A database ID of a loaded anchor is converted and an ID that is already program-wide passes
  // unchanged. 0 and an ID without a match also come back as they were, so a caller recognises a
  // failed lookup by a result that is not negative.
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(101), -100101);
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(-100101), -100101);
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(0), 0);
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(98765), 98765);

  // The anchors of old project files by their GUID (the database ID is stored).
  EXPECT_EQ(dm->GetAnchorIdFromOldGuid(*core::TryStringToGUID("{5E1C0A65-0065-42C3-9521-1F4A00018175}")), 101);
  // An unknown GUID gives -1, unlike the ID conversion above, which hands back its input.
  EXPECT_EQ(dm->GetAnchorIdFromOldGuid(*core::TryStringToGUID("{00000000-0000-0000-0000-0000000000AB}")), -1);
}

TEST_F(TdmAnchorTest, UniqueIdOfGroup12Anchor345) {
  TGruppe group;
  group.SetID(12);
  TDuebel_ACI318_Mechanical anchor;
  anchor.SetID(345);
  anchor.SetGruppe(&group);
  // -(12 * 100000 + 345) = -1200345. The number is built from the anchor's group and its database
  // ID, so both have to be set before the call.
  EXPECT_EQ(TdmAnchor::GenerateUniqueAnchorId(anchor), -1200345);
  // The link is removed while both objects still exist, so neither destructor runs with it in
  // place.
  anchor.SetGruppe(nullptr);
}

// Readers that hand out one anchor of group 12 with database ID 345, one country (France)
// without a product range of its own and the standard range; they record each anchor load.
struct TFakeReaders : IAnchorDBReaders {
  TFakeReaders() {
    Group.SetID(12);
    Anchor.SetID(345);
    Anchor.SetGruppe(&Group);
    // Replaces the database ID 345 by -1200345. This has to come after the ID and the group are
    // set, because both go into the result.
    Anchor.SetID(TdmAnchor::GenerateUniqueAnchorId(Anchor));
    France.SetISONumber(250);
    // The lists receive addresses of this object's own members, so the readers must not be copied
    // or moved once built; StartFake keeps them behind a unique_ptr.
    Countries->Add(&France);
    Standard.SetIsStandard(true);
    Ranges->Add(&Standard);
  }
  ~TFakeReaders() override { Anchor.SetGruppe(nullptr); }
  bool LoadBaseTables() override { return true; }
  // Records the requested range, nullptr included, so that tests can tell which one was asked for.
  // Noted is appended at every call and Log is not cleared here, so the log grows over reloads.
  bool LoadAnchorTables(TProduktpalette* aRange) override {
    Loads.push_back(aRange);
    Log.insert(Log.end(), Noted.begin(), Noted.end());
    return true;
  }
  ILandList Laender() const override { return Countries; }
  IProduktpaletteList Produktpaletten() const override { return Ranges; }
  // Empty lists, not nullptr, so that the module can walk through them like real ones.
  IFamilieList Familien() const override { return std::make_shared<TFamilieList>(); }
  ISprachList Sprachen() const override { return std::make_shared<TSprachList>(); }
  IDokumentNummerList Dokumente() const override { return std::make_shared<TDokumentNummerList>(); }
  // Builds a new list at each call, but always around the same anchor object. The const_cast is
  // needed because the method is const while the list takes pointers to mutable anchors.
  IDuebelList<TCustomDuebel> AllDuebelList() const override {
    return std::make_shared<TDuebelList<TCustomDuebel>>(
        std::initializer_list<TCustomDuebel*>{const_cast<TDuebel_ACI318_Mechanical*>(&Anchor)});
  }
  IDuebelList<TCustomDuebelEU> AllDuebelListEU() const override {
    return std::make_shared<TDuebelList<TCustomDuebelEU>>();
  }
  IDuebelList<TCustomDuebel_ACI318> AllDuebelListACI() const override {
    return std::make_shared<TDuebelList<TCustomDuebel_ACI318>>();
  }
  std::vector<std::string> ErrorLog() const override { return Log; }

  /// What every load of the anchors notes in the log (products it refused).
  std::vector<std::string> Noted;
  std::vector<std::string> Log;
  TGruppe Group;
  TDuebel_ACI318_Mechanical Anchor;
  TLand France;
  ILandList Countries = std::make_shared<TLandList>();
  TProduktpalette Standard;
  IProduktpaletteList Ranges = std::make_shared<TProduktPaletteList>();
  std::vector<TProduktpalette*> Loads;
};

class TdmAnchorFakeTest : public TdmAnchorTest {
 protected:
  std::unique_ptr<TdmAnchor> StartFake(int aCountryID) {
    TAnchorRegistryUtils().SetCountryID(aCountryID);
    TdmAnchorEnvironment env;
    env.ShowError = [this](const std::string& m) { FMessages.push_back(m); };
    // Log lines of this fixture go to FLogged; the FLog of the base fixture stays empty here.
    env.LogError = [this](const std::string& aLine) { FLogged.push_back(aLine); };
    // Called while the module is being constructed. FNoted is copied at that moment, so a test
    // must fill it before StartFake. The module receives the ownership, and FReaders is only a
    // view that is valid as long as the module lives.
    env.CreateReaders = [this](auto&, auto&, auto&) {
      auto readers = std::make_unique<TFakeReaders>();
      readers->Noted = FNoted;
      FReaders = readers.get();
      return readers;
    };
    return std::make_unique<TdmAnchor>(std::move(env));
  }
  TFakeReaders* FReaders = nullptr;
  std::vector<std::string> FNoted;
  std::vector<std::string> FLogged;
};

TEST_F(TdmAnchorFakeTest, WhatTheReadersNoteOnALoadThatSucceedsIsLoggedAndTakenOnceAfterEachLoad) {
  FNoted = {"Anchor ID 105 cannot be calculated: hef = 0.", "Anchor ID 502 cannot be calculated: metric d = 0."};
  auto dm = StartFake(250);
  ASSERT_FALSE(dm->Terminated());
  EXPECT_TRUE(FMessages.empty());
  // The same lines must arrive in three places: the log callback, the module's ErrorLog and the
  // product warnings. Only the last are used up by reading them.
  EXPECT_EQ(FLogged, FNoted);
  EXPECT_EQ(dm->ErrorLog(), FNoted);
  EXPECT_EQ(dm->TakeProductWarnings(), FNoted);
  EXPECT_TRUE(dm->TakeProductWarnings().empty());
  // A reload tells it again, of its own load only; the log keeps every line.
  ASSERT_TRUE(dm->ReLoadDuebelDB());
  // The readers' own log holds four lines by now, yet only the two added by this load may come
  // back.
  EXPECT_EQ(dm->TakeProductWarnings(), FNoted);
  // Two loads with two lines each make four; taking the warnings has removed nothing from the log.
  EXPECT_EQ(dm->ErrorLog().size(), 2 * FNoted.size());
  // A load that notes nothing leaves nothing to tell.
  FReaders->Noted.clear();
  // Noted was cleared on the live readers, since changing FNoted after the start would no longer
  // reach them. Their log still holds the earlier four lines, which must not be reported again.
  ASSERT_TRUE(dm->ReLoadDuebelDB());
  EXPECT_TRUE(dm->TakeProductWarnings().empty());
}

TEST_F(TdmAnchorFakeTest, ConvertsStoredIdsOfGroup12) {
  auto dm = StartFake(250);
  ASSERT_FALSE(dm->Terminated());
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(345), -1200345);
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(-1200345), -1200345);
  // The readers know one anchor only, so 346 finds no match and is returned unchanged.
  EXPECT_EQ(dm->ConvertAnchorIdToUniqueAnchorId(346), 346);
}

TEST_F(TdmAnchorFakeTest, ReloadWithoutARangeOfTheCountryLoadsTheStandardRange) {
  auto dm = StartFake(250);
  ASSERT_FALSE(dm->Terminated());
  // France has no range of its own, so the start-up already falls back to the standard range, and
  // does so with a single load.
  ASSERT_EQ(FReaders->Loads, std::vector<TProduktpalette*>{&FReaders->Standard});
  int reloads = 0;
  // Registered after the start-up and counting code 3 alone, so neither the first load nor
  // notifications with other codes can disturb the expected count.
  dm->Project()->SetOnChange([&](std::int32_t aCode, bool) { reloads += aCode == 3; });
  dm->GetCurrentPosition()->SetCountry(250);
  // The ISO number 250 must resolve to the very object in the readers' list, not to a copy of it.
  ASSERT_EQ(dm->GetCurrentPosition()->Country(), &FReaders->France);
  EXPECT_TRUE(dm->ReLoadDuebelDB());
  // Never nullptr, which would load the anchors of every range.
  EXPECT_EQ(FReaders->Loads.back(), &FReaders->Standard);
  EXPECT_EQ(reloads, 1);
}

TEST_F(TdmAnchorTest, FailedStartUpShowsTheMessageOnceAndEnds) {
  struct TCase {
    const char* Name;
    std::function<void(TdmAnchorTest&)> Prepare;
    std::string DatabaseFile;
    const char* Reason;          // a piece of the first log line
    const char* DatabaseReason;  // the database's own reason, the next line; nullptr: none
  };
  const std::string damaged = (FRoot / "damaged.db").string();
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // case opens it.
  std::ofstream(damaged) << "no database at all";
  // The sample without its last 1000 bytes: the pages it counts are not all there.
  const std::string truncated = (FRoot / "truncated.db").string();
  fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/data/VelkAnchor.db", truncated);
  fs::resize_file(truncated, fs::file_size(truncated) - 1000);
  const char* notADatabase = "\tDatabase: file is encrypted or is not a database";
  fs::create_directories(FRoot / "folder.db");
  // An empty Prepare changes nothing, and an empty DatabaseFile means the sample database is used,
  // so such a case fails through its key alone.
  const TCase cases[] = {
      {"missing database", {}, (FRoot / "VelkAnchor.db").string(), "not found", nullptr},
      // What is wrong, in words: not "not found" for what is there.
      {"a folder in place of the database", {}, (FRoot / "folder.db").string(),
       "folder.db is a folder, not a database file.", nullptr},
      {"an empty key file", [](TdmAnchorTest& t) { std::ofstream(t.KeyFile(), std::ios::trunc); }, "",
       "product-db.key is empty", nullptr},
      {"wrong key",
       [](TdmAnchorTest& t) { std::ofstream(t.KeyFile(), std::ios::trunc) << std::string(64, 'a') << "\n"; }, "",
       "Connection Error", notADatabase},
      {"no key", [](TdmAnchorTest& t) { fs::remove(t.KeyFile()); }, "", "key", nullptr},
      {"damaged file", {}, damaged, "Connection Error", notADatabase},
      {"truncated file", {}, truncated, "Connection Error", "\tDatabase: the database file is truncated"},
  };
  // Read before the first case changes the file. getline drops the line end, so the text can be
  // written back and also searched for in the log.
  const std::string key = [&] {
    std::ifstream in(KeyFile());
    std::string line;
    std::getline(in, line);
    return line;
  }();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases empty, replace or delete the key file. Writing it anew each time gives every case
    // the right key, whatever the one before it did; Prepare therefore has to run after this.
    fs::remove(KeyFile());
    std::ofstream(KeyFile()) << key << "\n";
    if (c.Prepare) c.Prepare(*this);
    // The callbacks append, so lines left from the previous case would spoil the exact comparison
    // below.
    FMessages.clear();
    FLog.clear();
    auto dm = Start(276, c.DatabaseFile);
    EXPECT_TRUE(dm->Terminated());
    // The user sees one and the same message for every cause; the cause itself is found only in
    // the log.
    EXPECT_EQ(FMessages, std::vector<std::string>{"Database load error"});
    EXPECT_EQ(dm->Project(), nullptr);
    EXPECT_EQ(dm->Result(), nullptr);
    ASSERT_FALSE(FLog.empty());
    EXPECT_NE(FLog.front().find(c.Reason), std::string::npos) << FLog.front();
    if (c.DatabaseReason) {
      ASSERT_GE(FLog.size(), 2u);
      EXPECT_EQ(FLog[1], c.DatabaseReason);
    } else {
      // rfind with position 0 can match only at the start of the line, so this checks for the
      // prefix. A case without a database reason must not show such a line at all.
      for (const auto& line : FLog) EXPECT_EQ(line.rfind("\tDatabase: ", 0), std::string::npos) << line;
    }
    EXPECT_EQ(dm->ErrorLog(), FLog);
    // The key never reaches the log.
    for (const auto& line : FLog) EXPECT_EQ(line.find(key), std::string::npos);
    // Lists stay empty lists; a reload without reader reports failure and changes nothing.
    EXPECT_TRUE(dm->CurrentAnchorList_ACI()->IsEmpty());
    EXPECT_FALSE(dm->ReLoadDuebelDB());
  }
}

// Starts with country 840, so the North America range is loaded, and with an imperial design case.
class TAnchorListsTest : public TdmAnchorTest {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests may use FDm without
  // checking it.
  void SetUp() override {
    FDm = Start(840);
    ASSERT_FALSE(FDm->Terminated());
    Case().SetUnitSystem(TUnitSystem::usImperial, true);
    Case().Init();
  }
  TAnchorPosition& Case() { return *FDm->GetCurrentPosition(); }
  TFilter& Filter() { return Case().Filter(); }
  // The setters alone leave the lists as they are; the closing update makes them follow. Other
  // filter values, such as the diameter type, have to be set before this call to take part in it.
  void SetFlags(bool aMechanical, bool aAdhesive, bool aRebar, bool aRod) {
    Filter().SetIsMechanical(aMechanical);
    Filter().SetIsAdhesive(aAdhesive);
    Filter().SetIsRebar(aRebar);
    Filter().SetIsThreadedRod(aRod);
    FDm->UpdateCurrentAnchorLists();
  }
  std::unique_ptr<TdmAnchor> FDm;
};

TEST_F(TAnchorListsTest, FilterFlagsSelectTheAciAnchors) {
  Filter().SetDiameterType(TAnchorDiameterType::adFractional);
  SetFlags(true, true, true, true);
  // Refers to the list of this update and is used only up to the next SetFlags, which updates the
  // lists.
  const auto& all = *FDm->CurrentAnchorList_ACI();
  ASSERT_FALSE(all.IsEmpty());
  // Gathered over the whole list, because the checks per anchor would also pass if only one kind
  // had been selected.
  bool mechanical = false, rod = false;
  for (const TCustomDuebelAmerica* d : all) {
    EXPECT_EQ(d->DiameterType(), TAnchorDiameterType::adFractional);
    EXPECT_EQ(d->UnitSystem(), TUnitSystem::usImperial);
    mechanical |= d->IsMechanicalAnchor();
    rod |= d->IsAdhesiveAnchor();
  }
  EXPECT_TRUE(mechanical);
  EXPECT_TRUE(rod);
  // Mechanical anchors come first.
  EXPECT_TRUE(all[0]->IsMechanicalAnchor());

  SetFlags(true, false, false, false);
  for (const TCustomDuebelAmerica* d : *FDm->CurrentAnchorList_ACI()) EXPECT_TRUE(d->IsMechanicalAnchor());
  // The adhesive flag by itself selects nothing: with neither rebar nor threaded rod chosen, no
  // adhesive anchor qualifies.
  SetFlags(false, true, false, false);
  EXPECT_TRUE(FDm->CurrentAnchorList_ACI()->IsEmpty());
  SetFlags(false, false, false, false);
  EXPECT_TRUE(FDm->CurrentAnchorList_ACI()->IsEmpty());
  EXPECT_TRUE(FDm->CurrentAnchorList_EU()->IsEmpty());

  // The metric anchors' data sets follow a metric design case.
  Case().SetUnitSystem(TUnitSystem::usMetric, true);
  Filter().SetDiameterType(TAnchorDiameterType::adMetric);
  SetFlags(true, true, true, true);
  ASSERT_FALSE(FDm->CurrentAnchorList_ACI()->IsEmpty());
  for (const TCustomDuebelAmerica* d : *FDm->CurrentAnchorList_ACI()) {
    EXPECT_EQ(d->DiameterType(), TAnchorDiameterType::adMetric);
    EXPECT_EQ(d->UnitSystem(), TUnitSystem::usMetric);
  }
}

TEST_F(TAnchorListsTest, ReloadForTheCountryOfTheDesignCase) {
  int changes = 0;
  FDm->Project()->SetOnChange([&](std::int32_t aCode, bool) { changes += aCode == 3; });

  // Only the design case changes its country here. The registered one remains 840, so the European
  // range below shows that a reload follows the design case.
  Case().SetCountry(276);
  EXPECT_TRUE(FDm->ReLoadDuebelDB());
  EXPECT_EQ(RangesOfAnchors(*FDm), std::set<std::string>{"Europe"});
  Filter().SetIsThreadedRod(true);
  FDm->UpdateCurrentAnchorLists();
  EXPECT_FALSE(FDm->CurrentAnchorList_EU()->IsEmpty());
  for (const TCustomDuebelEU* d : *FDm->CurrentAnchorList_EU()) EXPECT_EQ(d->GetVerfahren(), TVerfahrenSelect::veTR029);

  Case().SetCountry(840);
  EXPECT_TRUE(FDm->ReLoadDuebelDB());
  EXPECT_EQ(RangesOfAnchors(*FDm), std::set<std::string>{"North America"});
  // No update is called after this reload, so the reload itself must have emptied the European
  // list.
  EXPECT_TRUE(FDm->CurrentAnchorList_EU()->IsEmpty());
  // One notification with code 3 for each of the two reloads.
  EXPECT_EQ(changes, 2);
}

TEST_F(TAnchorListsTest, ConfigurationKeepsItsProductFamilies) {
  Filter().SetDiameterType(TAnchorDiameterType::adFractional);
  auto config = std::make_unique<TConfigParameters>();
  config->AnchorEngineProducts().Add(4);  // VBA-US
  // The module takes over the configuration and config is null afterwards, so the family is added
  // before. SetFlags comes last because its update applies the restriction.
  FDm->SetConfig(std::move(config));
  SetFlags(true, true, true, true);
  ASSERT_FALSE(FDm->CurrentAnchorList_ACI()->IsEmpty());
  for (const TCustomDuebelAmerica* d : *FDm->CurrentAnchorList_ACI()) EXPECT_EQ(d->Familie()->ID(), 4);
}

TEST_F(TdmAnchorTest, CurrentLanguageSetsItsLcid) {
  auto dm = Start(276);
  TSprache language;
  language.SetLCID(1031);
  dm->SetCurrentLanguage(&language);
  EXPECT_EQ(dm->CurrentLanguageID(), 1031);
  EXPECT_EQ(dm->GetCurrentLanguage(), &language);
  // The module returns the very pointer it was given, and language, declared after dm, is
  // destroyed first. Resetting to nullptr, which is allowed and gives the ID 0, keeps the module
  // from holding a dead pointer.
  dm->SetCurrentLanguage(nullptr);
  EXPECT_EQ(dm->CurrentLanguageID(), 0);
  // The texts of the strength classes are available without a current language.
  EXPECT_EQ(dm->ToStr().Festigkeitsklasse(TFestigkeitsklasseType::fkt8_8), "8.8");
}

}  // namespace
}  // namespace app
