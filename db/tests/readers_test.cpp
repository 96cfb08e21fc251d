// The product database reader and its ACI 318 view on the sample database: base lists and
// visible anchors for every programme and country, observers, the state after failed loads,
// the anchor-list queries for a table of design situations and the partner links the sample
// intends.

#include "db/duebel_db_reader.h"
#include "db/duebel_db_reader_aci.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/tests/test_db.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_tr029.h"

#include <gtest/gtest.h>

#include <set>

namespace db {
namespace {

using namespace model;

const std::string kAnchor = "Velk Anchor Design";
const std::string kRebar = "Velk Rebar Works";

TDuebelDBMapperClasses AllClasses() {
  return {DuebelMapperClass<TDuebelTR029Mapper>(), DuebelMapperClass<TDuebelACI318AdhesiveMapper>(),
          DuebelMapperClass<TDuebelACI318MechanicalMapper>()};
}

// Gives every anchor of a group one ID: the registry refuses the load.
class TDuplicateIDMapper : public TDuebelTR029Mapper {
 public:
  void AfterLoadItem(TCustomDuebel& aDuebel) override { aDuebel.SetID(aDuebel.Gruppe()->ID() * 1000); }
};

template <class L>
std::set<std::int32_t> IDsOf(const L& aList) {
  std::set<std::int32_t> ids;
  for (auto* d : *aList) ids.insert(d->ID());
  return ids;
}

std::set<std::int32_t> Range(std::initializer_list<std::pair<int, int>> aSpans) {
  std::set<std::int32_t> ids;
  for (auto [from, to] : aSpans)
    for (int i = from; i <= to; ++i) ids.insert(i);
  return ids;
}

// Records what it is told.
class TRecordingObserver : public IDuebelDBObserver {
 public:
  void OnLoadDB(const IDuebelList<TCustomDuebel>& aDuebelList) override {
    ++FLoads;
    FLast = aDuebelList;
    if (FRaise) throw std::runtime_error("observer failed");
  }
  void OnUnloadDB() noexcept override {
    ++FUnloads;
    FLast.reset();
  }
  int FLoads = 0;
  int FUnloads = 0;
  bool FRaise = false;
  IDuebelList<TCustomDuebel> FLast;
};

class ReaderTest : public ::testing::Test {
 protected:
  std::shared_ptr<TDuebelDBReader> NewReader(const std::vector<std::string>& aProgramme = {kAnchor},
                                             const std::string& aScript = "") {
    if (!aScript.empty()) FCopy = std::make_unique<testing::TSampleCopy>(aScript);
    FConnection.SetDatabase(FCopy ? FCopy->Path() : testing::ProductDBPath());
    FConnection.SetEncryptionKey(testing::ProductDBKey());
    FReaders.push_back(std::make_shared<TDuebelDBReader>(FConnection, aProgramme, AllClasses(), false));
    return FReaders.back();
  }
  // Reader and view hold each other until the observers are cleared, also after a failure.
  void TearDown() override {
    for (auto& r : FReaders) r->ClearDBLoadObservers();
  }
  // The reader's state after any load: no connection, no cached query.
  static void ExpectClosed(TDuebelDBReader& aReader) {
    EXPECT_FALSE(aReader.Connection().Connected());
    EXPECT_EQ(aReader.QueryList().Count(), 0u);
  }

  std::unique_ptr<testing::TSampleCopy> FCopy;
  TLiteConnection FConnection;
  std::vector<std::shared_ptr<TDuebelDBReader>> FReaders;
};

TEST_F(ReaderTest, DeliversBaseListsAndVisibleAnchorsForEveryProgrammeAndCountry) {
  // Visible anchors of each range by class. Europe: the 56 TR 029 anchors but the hidden
  // VBA HCR pair 121/171; North America: the 14 ACI 318 anchors; the rebar programme sees
  // only the VIM 500 gvz system (VAR 301-306, 351-356) in Europe and in the rebar range; with
  // both programmes the rebar range holds the whole VIM 500 family.
  const auto europe = Range({{101, 106}, {111, 115}, {151, 156}, {161, 165}, {201, 204}, {251, 254}, {301, 306},
                             {311, 316}, {351, 356}, {361, 366}});
  const auto america = Range({{401, 404}, {411, 413}, {501, 504}, {511, 513}});
  const auto varGvz = Range({{301, 306}, {351, 356}});
  const auto vim500 = Range({{301, 306}, {311, 316}, {351, 356}, {361, 366}});
  struct TCase {
    std::vector<std::string> FProgramme;
    std::vector<std::int32_t> FRanges;
    std::size_t FServedLaender;  // the countries with a range of the programmes
    std::map<std::int32_t, std::set<std::int32_t>> FVisible;  // by range ID
  };
  const TCase cases[] = {
      {{kAnchor}, {1, 2}, 10, {{1, europe}, {2, america}}},
      {{kRebar}, {1, 3}, 8, {{1, varGvz}, {3, varGvz}}},
      {{kAnchor, kRebar}, {1, 2, 3}, 10, {{1, europe}, {2, america}, {3, vim500}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FProgramme.front() + (c.FProgramme.size() > 1 ? " and more" : ""));
    auto reader = NewReader(c.FProgramme);
    auto view = TDuebelDBReaderACIDecorator::Create(reader);
    // The connection that proved file and key serves the first load.
    EXPECT_TRUE(reader->Connection().Connected());
    ASSERT_TRUE(reader->LoadBaseTables());
    ExpectClosed(*reader);
    std::vector<std::int32_t> ranges;
    for (auto* p : *reader->Produktpaletten()) ranges.push_back(p->ID());
    EXPECT_EQ(ranges, c.FRanges);
    EXPECT_EQ(reader->Laender()->Count(), 10u);  // no country filter
    for (auto list : {reader->Sprachen()->Count(), reader->Einheiten()->Count(), reader->Familien()->Count(),
                      reader->Gruppen()->Count(), reader->Artikel()->Count(), reader->GetBaseMaterials()->Count(),
                      reader->Duebelkopfformen()->Count()})
      EXPECT_GT(list, 0u);
    // Before the first anchor load.
    EXPECT_EQ(reader->AllDuebelList(), nullptr);
    EXPECT_TRUE(reader->AllDuebelListEU()->IsEmpty());

    std::size_t served = 0;
    for (TLand* land : *reader->Laender()) {
      SCOPED_TRACE(land->ISO2Code());
      const auto landRanges = reader->Produktpaletten()->GetByLand(land);
      served += landRanges->IsEmpty() ? 0 : 1;
      for (TProduktpalette* range : *landRanges) {
        SCOPED_TRACE(range->ID());
        ASSERT_TRUE(reader->LoadAnchorTables(range));
        ExpectClosed(*reader);
        const auto& expected = c.FVisible.at(range->ID());
        EXPECT_EQ(IDsOf(reader->AllDuebelList()), expected);
        // Each design method's list holds its visible anchors.
        std::set<std::int32_t> tr029, aci;
        for (TCustomDuebel* d : *reader->AllDuebelList()) {
          EXPECT_TRUE(d->Visible());
          (d->GetVerfahren() == TVerfahrenSelect::veTR029 ? tr029 : aci).insert(d->ID());
        }
        EXPECT_EQ(IDsOf(reader->AllDuebelListEU()), tr029);
        ASSERT_TRUE(view->GetAllDuebelAmericaList());
        EXPECT_EQ(IDsOf(view->GetAllDuebelAmericaList()), aci);
        EXPECT_EQ(IDsOf(view->GetDuebelList()), aci);
      }
    }
    EXPECT_EQ(served, c.FServedLaender);
    // Every range of the programmes at once.
    ASSERT_TRUE(reader->LoadAnchorTables(nullptr));
    std::set<std::int32_t> all;
    for (const auto& [range, ids] : c.FVisible) all.insert(ids.begin(), ids.end());
    EXPECT_EQ(IDsOf(reader->AllDuebelList()), all);
    EXPECT_TRUE(reader->ErrorLog().empty());
  }
}

// Start-up as the data module runs it (base tables, then the anchors of the country's range):
// the constructor's connection serves the base tables, the anchors reconnect without checking
// every page again, and the key is the raw AES key (no derivation) on each connect.
TEST_F(ReaderTest, StartUpChecksEveryPageOnce) {
  const auto checks = FConnection.FullCheckCount();
  auto reader = NewReader();
  const auto connects = FConnection.ConnectCount();
  EXPECT_EQ(FConnection.FullCheckCount(), checks + 1);
  ASSERT_TRUE(reader->LoadBaseTables());
  ExpectClosed(*reader);
  EXPECT_EQ(FConnection.ConnectCount(), connects);
  ASSERT_TRUE(reader->LoadAnchorTables(reader->Produktpaletten()->GetByID(1)));
  ExpectClosed(*reader);
  EXPECT_EQ(FConnection.ConnectCount(), connects + 1);
  EXPECT_EQ(FConnection.FullCheckCount(), checks + 1);
}

TEST_F(ReaderTest, TellsObserversInRegistrationOrder) {
  auto reader = NewReader();
  auto first = std::make_shared<TRecordingObserver>();
  auto second = std::make_shared<TRecordingObserver>();
  reader->AddDBLoadObserver(first);
  reader->AddDBLoadObserver(second);
  reader->AddDBLoadObserver(first);  // told twice
  EXPECT_FALSE(reader->RemoveDBLoadObserver(std::make_shared<TRecordingObserver>().get()));
  const auto connects = FConnection.ConnectCount();
  const auto checks = FConnection.FullCheckCount();
  ASSERT_TRUE(reader->LoadFromSQLiteDB());
  // Start-up: the constructor's connection serves base and anchor tables, and every page was
  // checked once.
  EXPECT_EQ(FConnection.ConnectCount(), connects);
  EXPECT_EQ(FConnection.FullCheckCount(), checks);
  ExpectClosed(*reader);
  EXPECT_EQ(first->FLoads, 2);
  EXPECT_EQ(second->FLoads, 1);
  EXPECT_EQ(first->FLast, reader->AllDuebelList());
  EXPECT_EQ(reader->AllDuebelList()->Count(), 68u);

  // A raising observer fails the load; the list is the new one, the observers after it are
  // not told.
  ASSERT_TRUE(reader->RemoveDBLoadObserver(first.get()));  // the first registration
  second->FRaise = true;
  EXPECT_FALSE(reader->LoadAnchorTables(nullptr));
  ExpectClosed(*reader);
  EXPECT_EQ(second->FLoads, 2);
  EXPECT_EQ(first->FLoads, 2);
  EXPECT_EQ(first->FUnloads, 3);  // twice at the first load, once (still registered) now
  ASSERT_TRUE(reader->AllDuebelList());
  EXPECT_EQ(reader->AllDuebelList()->Count(), 68u);
  reader->ClearDBLoadObservers();
  EXPECT_EQ(reader->DBLoadObserverCount(), 0u);
}

TEST_F(ReaderTest, AFailedReloadLeavesNoViewOnFreedAnchors) {
  auto reader = NewReader();
  auto view = TDuebelDBReaderACIDecorator::Create(reader);
  auto observer = std::make_shared<TRecordingObserver>();
  reader->AddDBLoadObserver(observer);
  ASSERT_TRUE(reader->LoadFromSQLiteDB());
  ASSERT_EQ(view->GetAllDuebelAmericaList()->Count(), 14u);

  // The registry refuses the next load after it has freed the anchors of the first.
  reader->SetMapperClasses(
      {DuebelMapperClass<TDuebelACI318MechanicalMapper>(), DuebelMapperClass<TDuplicateIDMapper>()});
  EXPECT_FALSE(reader->LoadAnchorTables(nullptr));
  ExpectClosed(*reader);
  EXPECT_FALSE(reader->ErrorLog().empty());
  // The log reaches the user as it stands: the reasons, not the name of the routine.
  for (const std::string& line : reader->ErrorLog()) EXPECT_EQ(line.find("LoadAnchorTables"), std::string::npos) << line;
  EXPECT_EQ(reader->AllDuebelList(), nullptr);
  EXPECT_EQ(observer->FLast, nullptr);
  EXPECT_EQ(observer->FLoads, 1);
  // The view holds nothing of the freed anchors and builds nothing from a missing list.
  EXPECT_EQ(view->GetAllDuebelAmericaList(), nullptr);
  EXPECT_TRUE(view->GetDuebelList()->IsEmpty());

  // The next good load fills the view again.
  reader->SetMapperClasses(AllClasses());
  ASSERT_TRUE(reader->LoadAnchorTables(reader->Produktpaletten()->GetByID(2)));
  EXPECT_EQ(view->GetAllDuebelAmericaList()->Count(), 14u);
}

TEST_F(ReaderTest, AFailedBaseLoadLoadsNoAnchors) {
  auto reader = NewReader({kAnchor}, "DROP TABLE Programm;");
  EXPECT_FALSE(reader->LoadFromSQLiteDB());
  ExpectClosed(*reader);
  EXPECT_EQ(reader->AllDuebelList(), nullptr);
}

TEST_F(ReaderTest, AViewCreatedAfterTheLoadBuildsItsListOnFirstUse) {
  auto reader = NewReader();
  ASSERT_TRUE(reader->LoadFromSQLiteDB());
  auto view = TDuebelDBReaderACIDecorator::Create(reader);
  const auto list = view->GetAllDuebelAmericaList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 14u);
  EXPECT_EQ(view->GetAllDuebelAmericaList(), list);  // the same list until the next load
  ASSERT_TRUE(reader->LoadAnchorTables(reader->Produktpaletten()->GetByID(1)));
  EXPECT_TRUE(view->GetAllDuebelAmericaList()->IsEmpty());  // a load without ACI anchors
}

// The anchors offered for a design situation, as the data module narrows them down.
TEST_F(ReaderTest, QueriesOfferTheCandidatesOfADesignSituation) {
  auto reader = NewReader();
  auto view = TDuebelDBReaderACIDecorator::Create(reader);
  ASSERT_TRUE(reader->LoadBaseTables());
  struct TCase {
    TVerfahrenSelect FMethod;
    const char* FCountry;
    TBetonType FBeton;
    TUnitSystem FUnits;  // ACI 318 only
    const char* FDurchmesser;
    double FHef;
    std::int32_t FTemperature;  // 0: not asked
    std::set<std::int32_t> FExpected;
  };
  const auto cr = TBetonType::btGerissen, ucr = TBetonType::btUngerissen;
  const auto imp = TUnitSystem::usImperial, met = TUnitSystem::usMetric;
  const TCase cases[] = {
      // VBA and VBA A4 M12 with hef 71 fixed; VAR and VAR A4 M12 adjustable 70..144; VSA hef 80.
      {TVerfahrenSelect::veTR029, "DE", cr, met, "M12", 71.0, 0, {103, 113, 303, 313}},
      // Only the VBA M12 with reduced depth 50 (uncracked twin 156); the VAR starts at 70.
      {TVerfahrenSelect::veTR029, "AT", ucr, met, "M12", 50.0, 0, {156}},
      {TVerfahrenSelect::veTR029, "FR", cr, met, "M8", 46.0, 0, {101, 111}},
      // hef 100: VSA M16 (fixed 100) and VAR M16 (80..192); 100 degrees: only the VAR gvz has
      // a range reaching it (120), the VAR A4 and the VSA end at 80.
      {TVerfahrenSelect::veTR029, "IT", cr, met, "M16", 100.0, 100, {304}},
      {TVerfahrenSelect::veTR029, "NL", ucr, met, "M16", 100.0, 80, {254, 354, 364}},
      {TVerfahrenSelect::veTR029, "PL", ucr, met, "M16", 100.0, 0, {254, 354, 364}},
      // VBA-US 1/2" h_ef 3.25 in; VAR-US 1/2" 2.75..10 in.
      {TVerfahrenSelect::veACI318, "US", cr, imp, "1/2\"", 3.25, 0, {402, 502}},
      // Metric sets: VBA-US M12 h_ef 70 mm, VAR-US M12 70..240 mm; range B reaches 80 C.
      {TVerfahrenSelect::veACI318, "US", ucr, met, "M12", 70.0, 60, {412, 512}},
      {TVerfahrenSelect::veACI318, "US", ucr, met, "M12", 70.0, 90, {412}},
      // VBA-US 3/4" sets at 4.75 in; VAR-US 3/4" 3.5..15 in.
      {TVerfahrenSelect::veACI318, "CA", cr, imp, "3/4\"", 4.0, 0, {504}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.FCountry) + " " + c.FDurchmesser);
    TLand* land = reader->Laender()->GetByISO2Code(c.FCountry);
    ASSERT_TRUE(land);
    ASSERT_TRUE(reader->LoadAnchorTables(reader->Produktpaletten()->GetByLand(land)->First()));
    if (c.FMethod == TVerfahrenSelect::veACI318) {
      auto list = view->GetAllDuebelAmericaList();
      for (TCustomDuebelAmerica* d : *list) d->SetUnitSystem(c.FUnits);
      list = list->GetDuebelByVerfahren({c.FMethod})
                 ->GetDuebelByBetonType(c.FBeton)
                 ->GetDuebelByDurchmesserList(std::vector<std::string>{c.FDurchmesser})
                 ->GetDuebelByHef(c.FHef);
      if (c.FTemperature) list = list->GetDuebelByMaxShortTimeTemperature(c.FTemperature);
      EXPECT_EQ(IDsOf(list), c.FExpected);
    } else {
      auto list = reader->AllDuebelListEU()
                      ->GetDuebelByVerfahren({c.FMethod})
                      ->GetDuebelByBetonType(c.FBeton)
                      ->GetDuebelByDurchmesser(c.FDurchmesser)
                      ->GetDuebelByHef(c.FHef);
      if (c.FTemperature) list = list->GetDuebelByMaxShortTimeTemperature(c.FTemperature);
      EXPECT_EQ(IDsOf(list), c.FExpected);
    }
  }
}

TEST_F(ReaderTest, PartnerAnchorsPairAsTheSampleIntends) {
  auto reader = NewReader();
  auto view = TDuebelDBReaderACIDecorator::Create(reader);
  ASSERT_TRUE(reader->LoadFromSQLiteDB());

  auto eu = reader->AllDuebelListEU();
  eu->UpdatePartnerDuebel();
  for (TCustomDuebelEU* d : *eu) {
    SCOPED_TRACE(d->ID());
    // The uncracked twin is 50 above the cracked anchor.
    ASSERT_TRUE(d->PartnerDuebel());
    EXPECT_EQ(d->PartnerDuebel()->ID(), d->IsBetonGerissen() ? d->ID() + 50 : d->ID() - 50);
    // Only the VBA M12 comes in two depths (hef 71 and 50), per concrete condition.
    const std::map<std::int32_t, std::int32_t> depth{{103, 106}, {106, 103}, {153, 156}, {156, 153}};
    if (depth.count(d->ID()))
      EXPECT_EQ(IDsOf(d->PartnerDuebelVerankerungstiefe()), std::set<std::int32_t>{depth.at(d->ID())});
    else
      EXPECT_TRUE(d->PartnerDuebelVerankerungstiefe()->IsEmpty());
  }

  // Every ACI 318 anchor of the sample is approved for cracked and uncracked concrete and
  // differs from the others in diameter: each is its own partner, none has a depth partner.
  auto aci = view->GetAllDuebelAmericaList();
  aci->UpdatePartnerDuebel();
  for (TCustomDuebelAmerica* d : *aci) {
    SCOPED_TRACE(d->ID());
    auto* a = dynamic_cast<TCustomDuebel_ACI318*>(d);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PartnerDuebel(), a);
    EXPECT_TRUE(a->PartnerDuebelVerankerungstiefe()->IsEmpty());
  }
}

}  // namespace
}  // namespace db
