// The anchors of the sample product database, loaded by the anchor mapper chain: every class,
// the values of each level against the sample rows, the records the property mappers attach,
// partners, and the failures a damaged database gives.

#include "core/format/number_format.h"
#include "db/duebel_mapper.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/tests/test_db.h"
#include "model/anchors/familie.h"
#include "model/formula/calc_formula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace db {
namespace {

using namespace model;
using testing::TSampleCopy;

// The names are compared with Programm.Name when the anchors are selected, so they have to match
// the sample's rows letter for letter. The fixture loads for this programme unless a test passes
// its own list.
const std::string kAnchor = "Velk Anchor Design";
const std::string kRebar = "Velk Rebar Works";

// The order is the order in which the registry loads the classes. A failure in a later mapper
// leaves the anchors of the earlier ones in place, and the tests on failing loads depend on that.
TDuebelDBMapperClasses AllClasses() {
  return {DuebelMapperClass<TDuebelTR029Mapper>(), DuebelMapperClass<TDuebelACI318AdhesiveMapper>(),
          DuebelMapperClass<TDuebelACI318MechanicalMapper>()};
}

// The program-wide IDs of the data module: -(group ID * 100000 + database ID).
template <class M>
class TUniqueIDMapper : public M {
 public:
  // The hook of the base class runs first, while the anchor still has its database ID. The group
  // has to be assigned by then, as its ID enters the result: group 1 and database ID 103 give -(1
  // * 100000 + 103) = -100103. The results stay distinct as long as database IDs are below 100000.
  void AfterLoadItem(TCustomDuebel& aDuebel) override {
    M::AfterLoadItem(aDuebel);
    aDuebel.SetID(-(aDuebel.Gruppe()->ID() * 100000 + aDuebel.ID()));
  }
};

// A hook that gives every anchor of a group the same ID.
class TGroupIDMapper : public TDuebelTR029Mapper {
 public:
  // Group 1 gives 1 * 1000 = 1000 for 101, 102 and the others, so the second anchor of the group
  // collides with the first. This is how the duplicate check is provoked without damaging the
  // database.
  void AfterLoadItem(TCustomDuebel& aDuebel) override { aDuebel.SetID(aDuebel.Gruppe()->ID() * 1000); }
};

// A set drops the order and would fold repeated IDs into one, so tests that care about repetition
// compare the list's Count() as well.
std::set<std::int32_t> IDsOf(const IDuebelList<TCustomDuebel>& aList) {
  std::set<std::int32_t> ids;
  for (TCustomDuebel* d : *aList) ids.insert(d->ID());
  return ids;
}

// Keeps the list's order and repeats, unlike IDsOf. A null list gives an empty vector just as an
// empty list does, so a test that has to tell the two apart checks the pointer itself.
template <class L>
std::vector<std::int32_t> IDVector(const L& aList) {
  std::vector<std::int32_t> ids;
  if (aList)
    for (auto* item : *aList) ids.push_back(item->ID());
  return ids;
}

// Gets the expected IDs straight from the tables, past the mappers, so that a mapper error cannot
// appear on both sides of a comparison. The first column of the statement has to be the integer
// ID.
std::set<std::int32_t> DatabaseIDs(TDuebelDB& aDB, const std::string& aSQL) {
  std::set<std::int32_t> ids;
  TLiteQuery& q = aDB.GetQuery(aSQL);
  // Eof() is asked before the first row is read, so a statement without rows gives an empty set.
  for (q.Execute(); !q.Eof(); q.Next()) ids.insert(q.Fields(0).AsInteger());
  q.Close();
  return ids;
}

// Compares whole lines, so a leading tab or a different ending makes the search fail.
bool LogHas(const TDuebelDB& aDB, const std::string& aLine) {
  const auto& log = aDB.ErrorLog();
  return std::find(log.begin(), log.end(), aLine) != log.end();
}

// The fixture holds a chain in which each part refers to the ones before it: connection, database,
// base mapper, registry, list of anchors. Open() builds it as far as the base mapper and Load()
// adds the registry and the list. A test that needs neither a script nor another programme can
// call Load() alone.
class DuebelMapperTest : public ::testing::Test {
 protected:
  // Opens the sample (or a changed copy) and loads its base tables for the programmes.
  void Open(const std::string& aScript = "", const std::vector<std::string>& aProgramme = {kAnchor}) {
    // Tests call Open() repeatedly, so the former chain is taken down first. This also drops the
    // former copy, and an empty script then leads back to the unchanged sample.
    Close();
    // The copy is kept as a member because the connection works on its file for the whole test.
    // Without a script no copy is made and the shared sample is opened itself, so tests that alter
    // data pass a script.
    if (!aScript.empty()) FCopy = std::make_unique<TSampleCopy>(aScript);
    FConnection.SetDatabase(FCopy ? FCopy->Path() : testing::ProductDBPath());
    FConnection.SetEncryptionKey(testing::ProductDBKey());
    FDB = std::make_unique<TDuebelDB>(FConnection);
    FBase = std::make_unique<TDBMapper>(*FDB, aProgramme, false);
    // The groups, product ranges and programmes have to be in place before anchors are read,
    // because the anchor mappers take them from here. Without them no anchor is selected at all.
    FBase->LoadFromDB();
  }
  // The list is returned and also kept in FList, where Anchor() and CountOf() look. A null product
  // range means no restriction. An exception from the load passes through to the test and leaves
  // FRegistry set, so the state after a failure can still be examined.
  IDuebelList<TCustomDuebel> Load(const TDuebelDBMapperClasses& aClasses = AllClasses(),
                                  TProduktpalette* aRange = nullptr) {
    if (!FDB) Open();
    // A second Load() without Open() keeps the same base mapper, so the groups are shared by
    // successive registries. The new registry is constructed before the assignment destroys the
    // old one, and the old one is gone before the new load begins.
    FRegistry = std::make_unique<TAllDuebelDBMapper>(*FDB, nullptr, FBase.get(), aClasses);
    FList = FRegistry->LoadAllFromDB(aRange);
    return FList;
  }
  // Takes the chain down from its end: the list, then the registry that was given the raw base
  // mapper pointer and a reference to the database, then those two, and the connection after its
  // last user. The reset calls accept empty pointers, so this also works on a fixture that was not
  // opened.
  void Close() {
    FList.reset();
    FRegistry.reset();
    FBase.reset();
    FDB.reset();
    FConnection.Disconnect();
    // The file copy goes last, after the connection to it has been closed.
    FCopy.reset();
  }
  // The anchor of that ID in the last load, as a T.
  template <class T = TCustomDuebel>
  T& Anchor(std::int32_t aID) const {
    // An absent list, an unknown ID and an anchor of another class all end as a null pointer here
    // and are reported by one exception. The exception ends the test at that place instead of
    // letting it dereference null. The ID is the one the anchor has now, so after an ID hook the
    // new ID has to be passed.
    TCustomDuebel* d = FList ? FList->GetDuebelByID(aID) : nullptr;
    auto* t = dynamic_cast<T*>(d);
    if (!t) throw std::runtime_error("no anchor " + std::to_string(aID) + " of that class");
    return *t;
  }
  // typeid compares the exact class, whereas Anchor() also accepts descendants of T. An anchor
  // built as a subclass by mistake would therefore be missing from this count.
  std::size_t CountOf(const std::type_info& aClass) const {
    return std::count_if(FList->begin(), FList->end(), [&](TCustomDuebel* d) { return typeid(*d) == aClass; });
  }

  // Members are destroyed in reverse order of declaration, which repeats the order of Close() for
  // tests that end without calling it. Moving a member would let the connection or the file copy
  // go before the objects that use them.
  std::unique_ptr<TSampleCopy> FCopy;
  TLiteConnection FConnection;
  std::unique_ptr<TDuebelDB> FDB;
  std::unique_ptr<TDBMapper> FBase;
  std::unique_ptr<TAllDuebelDBMapper> FRegistry;
  IDuebelList<TCustomDuebel> FList;
};

TEST_F(DuebelMapperTest, LoadsEveryAnchorOfTheSampleByClass) {
  Load();
  EXPECT_TRUE(FDB->ErrorLog().empty());
  // The class is held by reference because std::type_info cannot be copied. The objects behind
  // typeid live until the program ends, so the reference stays valid.
  struct TClass {
    const std::type_info& FClass;
    const char* FTable;
  };
  const TClass classes[] = {{typeid(TDuebel_TR029), "DuebelTR029"},
                            {typeid(TDuebel_ACI318_Adhesive), "DuebelACI318Adhesive"},
                            {typeid(TDuebel_ACI318_Mechanical), "DuebelACI318Mechanical"}};
  std::set<std::int32_t> all;
  for (const auto& c : classes) {
    SCOPED_TRACE(c.FTable);
    // A row in the table of a class decides which class the anchor must have, so the table is the
    // yardstick for the loaded objects.
    const auto rows = DatabaseIDs(*FDB, std::string("SELECT Duebel_ID FROM ") + c.FTable);
    std::set<std::int32_t> loaded;
    for (TCustomDuebel* d : *FList)
      if (typeid(*d) == c.FClass) loaded.insert(d->ID());
    // Equality of the sets catches both directions: a row that gave no anchor, and an anchor built
    // as this class without a row.
    EXPECT_EQ(loaded, rows);
    EXPECT_NE(FRegistry->GetMapper(c.FClass), nullptr);
    all.insert(rows.begin(), rows.end());
  }
  // The fixed counts give 56 + 7 + 7 = 70. They are needed beside the comparisons above, which
  // would also hold if tables and list were both empty.
  EXPECT_EQ(CountOf(typeid(TDuebel_TR029)), 56u);
  EXPECT_EQ(CountOf(typeid(TDuebel_ACI318_Adhesive)), 7u);
  EXPECT_EQ(CountOf(typeid(TDuebel_ACI318_Mechanical)), 7u);
  EXPECT_EQ(IDsOf(FList), all);
  EXPECT_EQ(IDsOf(FRegistry->AllDuebelList()), all);
  // The union of the class tables equals the common table, so no anchor in Duebel is without a
  // class and none is dropped silently.
  EXPECT_EQ(all, DatabaseIDs(*FDB, "SELECT ID FROM Duebel"));

  // Each mapper's ID map holds its own anchors.
  auto tr029 = std::dynamic_pointer_cast<TDuebelTR029Mapper>(FRegistry->GetMapper(typeid(TDuebel_TR029)));
  ASSERT_TRUE(tr029);
  EXPECT_EQ(tr029->IDMap().size(), 56u);
  // Compares addresses: the mapper's map and the registry's list hold the same object, not two
  // copies.
  EXPECT_EQ(tr029->GetDuebel(301), &Anchor(301));
  // 401 is a mechanical ACI 318 anchor. A mapper answers null for an anchor of another mapper
  // instead of raising an error.
  EXPECT_EQ(tr029->GetDuebel(401), nullptr);
}

TEST_F(DuebelMapperTest, ReadsTheColumnsCommonToEveryAnchor) {
  Load();
  struct TCase {
    std::int32_t FID;
    const char* FName;
    std::int32_t FGruppe;
    TMaterialType FMaterial;
    TFestigkeitsklasseType FKlasse;
    bool FVisible, FSupervisor, FWasser, FDemontierbar;
    TMontageArten FMontage;
    std::int32_t FMoertel;  // 0: none
  };
  // Direct calls with a set of both kinds recur in the table below; the anchors with a single kind
  // name it there.
  const TMontageArten both{TMontageArt::maDurchsteck, TMontageArt::maVorsteck};
  const TCase cases[] = {
      {101, "VBA", 1, TMaterialType::matGV, TFestigkeitsklasseType::fkt8_8, true, false, false, false, both, 0},
      // Visible = 1 in the row hides the anchor.
      {121, "VBA HCR", 11, TMaterialType::matHCR, TFestigkeitsklasseType::fkt80, false, true, false, false, both, 0},
      {201, "VSA", 3, TMaterialType::matGV, TFestigkeitsklasseType::fkt8_8, true, false, false, true,
       {TMontageArt::maDurchsteck}, 0},
      {361, "VAR A4", 5, TMaterialType::matR, TFestigkeitsklasseType::fkt70, true, false, false, false, both, 1},
      {402, "VBA-US", 6, TMaterialType::matOther, TFestigkeitsklasseType::fktNone, true, false, false, false,
       {TMontageArt::maDurchsteck}, 0},
      {512, "VAR-US", 9, TMaterialType::matGV, TFestigkeitsklasseType::fkt5_8, true, false, true, false,
       {TMontageArt::maVorsteck}, 2},
  };
  for (const auto& c : cases) {
    // The ID is added to any failure message of this pass, as the expectations below are the same
    // lines for all cases.
    SCOPED_TRACE(c.FID);
    const TCustomDuebel& d = Anchor(c.FID);
    EXPECT_EQ(d.Bezeichnung(), c.FName);
    // ASSERT and not EXPECT, because the next lines dereference the group.
    ASSERT_TRUE(d.Gruppe());
    EXPECT_EQ(d.Gruppe()->ID(), c.FGruppe);
    // The link runs both ways. The anchor points to its group and the group lists the anchor, so
    // whatever removes an anchor has to undo both.
    EXPECT_TRUE(d.Gruppe()->DuebelList()->Contains(&d));
    EXPECT_EQ(d.Material(), c.FMaterial);
    EXPECT_EQ(d.Festigkeitsklasse(), c.FKlasse);
    EXPECT_EQ(d.Visible(), c.FVisible);
    EXPECT_EQ(d.SupervisorOnly(), c.FSupervisor);
    EXPECT_EQ(d.WassergefuelltesBohrloch(), c.FWasser);
    EXPECT_EQ(d.IsDemontierbar(), c.FDemontierbar);
    EXPECT_EQ(d.Montagearten(), c.FMontage);
    // A null mortar family is turned into 0 to match the 0 in the table, so one line covers
    // anchors with and without a mortar.
    EXPECT_EQ(d.MoertelFamilie() ? d.MoertelFamilie()->ID() : 0, c.FMoertel);
    EXPECT_EQ(d.Programmeignungen()->Items(), std::vector<std::string>{kAnchor});
  }
  // Exactly the one hidden anchor and its twin are invisible.
  std::set<std::int32_t> hidden;
  // The hidden state belongs to the pair: 121 and its twin 121 + 50 = 171.
  for (TCustomDuebel* d : *FList)
    if (!d->Visible()) hidden.insert(d->ID());
  EXPECT_EQ(hidden, (std::set<std::int32_t>{121, 171}));

  const TCustomDuebel& vba = Anchor(101);
  std::vector<std::int32_t> articles;
  // The article number is compared here and not the ID of the record, so IDVector() does not fit.
  for (TDuebelArtikel* a : *vba.DuebelArtikel()) articles.push_back(a->ArtikelID());
  EXPECT_EQ(articles, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(IDVector(vba.DuebelKopfformen()), (std::vector<std::int32_t>{1}));
  // The drill bit linked to the anchor is its own accessory.
  ASSERT_TRUE(vba.GetCustomDuebelZubehoerArtikelList());
  EXPECT_EQ(IDVector(vba.GetCustomDuebelZubehoerArtikelList()), (std::vector<std::int32_t>{82}));
  EXPECT_EQ(core::GUIDToString(vba.GUID()), "{5E1C0A65-0065-42C3-9521-1F4A00018175}");
  // An anchor can be without a GUID. It then has the empty one, and the load reports no error.
  EXPECT_TRUE(Anchor(401).GUID().IsEmpty());
  // Without accessories of its own the anchor has a null list, not an empty one, so callers have
  // to test the pointer. The pointer is checked directly because IDVector() would hide the
  // difference.
  EXPECT_FALSE(Anchor(301).GetCustomDuebelZubehoerArtikelList());
  EXPECT_EQ(IDVector(Anchor(301).DuebelKopfformen()), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(IDVector(Anchor(301).Ankerstangen()), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Anchor(301).Bohrverfahren_Reinigungstyp()->Count(), 4u);
  EXPECT_EQ(Anchor(501).Programmeignungen()->Items(), std::vector<std::string>{kAnchor});
}

TEST_F(DuebelMapperTest, ReadsTheEuropeanLevels) {
  Load();
  // VBA M12 for cracked concrete; rows 3 of DuebelSimpleConcreteEC, DuebelEx and DuebelTR029.
  const auto& vba = Anchor<TDuebel_TR029>(103);
  EXPECT_EQ(vba.Durchmesser(), "M12");
  EXPECT_DOUBLE_EQ(vba.hef(), 71.0);
  // The nominal depth is a text, like the formula fields further down, so it is compared as a
  // string, unlike the numeric hef.
  EXPECT_EQ(vba.hnom(), "81");
  EXPECT_DOUBLE_EQ(vba.Bohrernenndurchmesser(), 12.0);
  EXPECT_DOUBLE_EQ(vba.dfVorsteck(), 14.0);
  EXPECT_DOUBLE_EQ(vba.dfDurchsteck(), 14.0);
  EXPECT_DOUBLE_EQ(vba.TInst(), 60.0);
  EXPECT_DOUBLE_EQ(vba.Kerndurchmesser(), 9.85);
  EXPECT_DOUBLE_EQ(vba.Spannungsquerschnitt(), 84.3);
  EXPECT_DOUBLE_EQ(vba.le(), 71.0);
  EXPECT_TRUE(vba.GeeignetFuerAbstandsMontage());
  EXPECT_TRUE(vba.IsKlemmung());
  EXPECT_FALSE(vba.IsMehrfachbefestigung());
  EXPECT_TRUE(vba.GeeignetFuerSeismic());
  EXPECT_FALSE(vba.GeeignetFuerDynamic());
  EXPECT_EQ(vba.ReinigungsTyp(), TReinigungsType::rtStandard);
  ASSERT_TRUE(vba.BaseMaterial());
  EXPECT_EQ(vba.BaseMaterial()->ID(), 1);
  EXPECT_TRUE(vba.IsBetonGerissen());
  EXPECT_EQ(vba.BaseMaterialStrengths()->Count(), 7u);
  EXPECT_EQ(vba.BaseMaterialStrengths()->First()->StrengthClass(), TMemberStrengthClassType::C20_25);
  EXPECT_EQ(IDVector(vba.SpezialZubehoerartikel()), (std::vector<std::int32_t>{84}));
  EXPECT_EQ(vba.Feuerwiderstaende(), (TFeuerwiderstaende{TFeuerwiderstand::feuR30, TFeuerwiderstand::feuR60,
                                                         TFeuerwiderstand::feuR90, TFeuerwiderstand::feuR120}));
  EXPECT_EQ(vba.BohrverfahrenTypeSet(), TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren});
  EXPECT_EQ(vba.Nutzungsdauer(), TNutzungsdauer::nd50Jahre);
  // Simple concrete level.
  EXPECT_DOUBLE_EQ(vba.Mrks0(), 105.0);
  EXPECT_DOUBLE_EQ(vba.GammaMsqm(), 1.25);
  // 3 * hef = 3 * 71 = 213. Half of that would be 106.5, while the next line expects 106, so the
  // edge distance is the row's own value and not one calculated from the spacing.
  EXPECT_DOUBLE_EQ(vba.scrn(), 213.0);
  EXPECT_DOUBLE_EQ(vba.ccrn(), 106.0);
  EXPECT_EQ(vba.smin(), 60);
  EXPECT_EQ(vba.cmin(), 55);
  EXPECT_EQ(vba.sminRand(), 110);
  EXPECT_EQ(vba.cminRand(), 120);
  // Concrete level.
  EXPECT_DOUBLE_EQ(vba.Nrks(), 40.0);
  EXPECT_DOUBLE_EQ(vba.Vrks(), 37.1);
  EXPECT_DOUBLE_EQ(vba.GammaMs(), 1.5);
  EXPECT_DOUBLE_EQ(vba.GammaMsq(), 1.25);
  // The qualified name picks the drill hole depth of the concrete level and calls it without
  // virtual dispatch, so a declaration of the same name further down the hierarchy cannot answer
  // instead.
  EXPECT_DOUBLE_EQ(vba.TCustomDuebelBetonEC::Bohrlochtiefe(), 90.0);
  EXPECT_FALSE(vba.AbminderungStahlversagenQuer());
  EXPECT_FALSE(vba.ErhoehtesDfZulaessig());
  // TR 029 level: the formula texts as written, psi by the strength classes of the links.
  EXPECT_EQ(vba.ccrsp(), "2*hef");
  // The texts build on one another: for hef 71 mm ccrsp is 2 * 71 = 142 and scrsp_h is 2 * 142 =
  // 284. Loading leaves them as text because their result depends on the depth.
  EXPECT_EQ(vba.scrsp_h(), "2*ccrsp");
  EXPECT_EQ(vba.mind(), "140");
  EXPECT_EQ(vba.hefmax(), 71);
  EXPECT_DOUBLE_EQ(vba.smin_hefmax(), 60.0);
  EXPECT_DOUBLE_EQ(vba.cmin_hefmax(), 55.0);
  EXPECT_DOUBLE_EQ(vba.k(), 2.0);  // pry-out factor, hef 71 mm
  EXPECT_DOUBLE_EQ(vba.GammaMcpq(), 1.5);
  EXPECT_DOUBLE_EQ(vba.Flankendurchmesser(), 10.86);
  EXPECT_DOUBLE_EQ(vba.Gamma2_N_Trocken(), 1.0);
  EXPECT_DOUBLE_EQ(vba.dnom(), 12.0);
  EXPECT_DOUBLE_EQ(vba.psiC20_25(), 1.0);
  EXPECT_DOUBLE_EQ(vba.psiC30_37(), 1.217);
  EXPECT_DOUBLE_EQ(vba.psiC50_60(), 1.549);
  // hmin "140" for the anchor's own formula evaluator.
  EXPECT_DOUBLE_EQ(vba.GetHmin(LengthInMM(71.0), LengthInMM(10.0)).GetValueIn(core::TLengthUnit::lu_mm), 140.0);

  // Its uncracked twin differs in the base material only.
  const auto& twin = Anchor<TDuebel_TR029>(153);
  EXPECT_EQ(twin.BaseMaterial()->ID(), 2);
  EXPECT_TRUE(twin.IsBetonUngerissen());
  EXPECT_DOUBLE_EQ(twin.k(), 2.0);
  EXPECT_DOUBLE_EQ(twin.psiC30_37(), 1.217);
  EXPECT_FALSE(twin.GeeignetFuerSeismic());

  // VAR M12 gvz (bonded, with drilling-and-cleaning combinations).
  const auto& var = Anchor<TDuebel_TR029>(303);
  EXPECT_EQ(var.hnom(), "0");  // a null hnom
  EXPECT_DOUBLE_EQ(var.Tmax(), 120.0);
  EXPECT_DOUBLE_EQ(var.GammaMp(), 1.8);
  EXPECT_DOUBLE_EQ(var.GammaMp_Wassergefuellt(), 2.1);
  EXPECT_DOUBLE_EQ(var.Gamma2_N_Wassergefuellt(), 1.4);
  EXPECT_TRUE(var.ErhoehtesDfZulaessig());
  EXPECT_EQ(var.mind(), "max(100;hef+max(30;2*d0))");
  EXPECT_EQ(var.hefmax(), 144);
  EXPECT_DOUBLE_EQ(var.psiC30_37(), 1.04);
  EXPECT_EQ(var.Nutzungsdauer(), TNutzungsdauer::nd50_100Jahre);
  // Its drilling methods come from the combinations, not from Duebel_Bohrverfahren.
  EXPECT_TRUE(var.BohrverfahrenTypeSet().Empty());
  EXPECT_EQ(var.Bohrverfahren_Reinigungstyp()->GetBohrverfahrenTypeSet(),
            (TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren, TBohrverfahrenType::bvtDiamantbohren,
                                   TBohrverfahrenType::bvtHohlbohren}));
  const auto& a4 = Anchor<TDuebel_TR029>(313);
  // The counterpart to 303: this anchor has its drilling methods in the plain set, which stays
  // empty where combinations supply them.
  EXPECT_EQ(a4.BohrverfahrenTypeSet(),
            (TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren, TBohrverfahrenType::bvtDiamantbohren}));
  EXPECT_EQ(a4.ReinigungsTyp(), TReinigungsType::rtPremium);
  EXPECT_TRUE(a4.Feuerwiderstaende().Empty());
}

TEST_F(DuebelMapperTest, WritesHnomWithTheUsersDecimalSeparatorAndReadsItInEither) {
  // The format settings are global to the process. They are saved before the first change, or the
  // tests that follow would run with the separators of the last case.
  const core::TFormatSettings saved = core::GetFormatSettings();
  // The destructor puts the settings back on every way out of the test, including the exception
  // Anchor() throws.
  struct TRestore {
    core::TFormatSettings FSettings;
    ~TRestore() { core::SetFormatSettings(FSettings); }
  } restore{saved};
  // A user whose locale writes a decimal comma, and one whose locale writes the point.
  const struct {
    core::TFormatSettings Locale;
    const char* Hnom;
  } cases[] = {{{u',', u'.'}, "54,5"}, {{u'.', u','}, "54.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Hnom);
    // Set before the load, so that a text formed while the anchor is being read already uses the
    // separator under test.
    core::SetFormatSettings(c.Locale);
    // The first pass opens the database and the second reuses it with a new registry, so the same
    // row is read under both settings.
    Load();
    const auto& vba = Anchor<TDuebel_TR029>(101);
    EXPECT_EQ(vba.hnom(), c.Hnom);
    // A whole number has no separator, so this text is the same in both locales.
    EXPECT_EQ(Anchor<TDuebel_TR029>(102).hnom(), "69");
    // The evaluator of the nominal depth reads either separator: 54.5 mm at any hef.
    EXPECT_DOUBLE_EQ(GetCalcFormula().hnom()(vba.hnom(), 46.0), 54.5);
  }
}

TEST_F(DuebelMapperTest, AttachesTheTemperatureRanges) {
  Load();
  const auto& var = Anchor<TDuebel_TR029>(301);
  // ASSERT, because the loop below indexes the first three ranges.
  ASSERT_EQ(var.Temperaturbereiche().Count(), 3u);
  // Rows 1 to 3 of TemperaturbereichTR029, in their order.
  const double expected[3][5] = {{40, 24, 7.5, 6.5, 5.5}, {80, 50, 6.0, 5.0, 4.5}, {120, 72, 4.5, 4.0, 3.5}};
  for (std::size_t i = 0; i < 3; ++i) {
    const TTemperaturbereichTR029* r = var.Temperaturbereiche()[i];
    // The rows are numbered from 1 and the list from 0, hence i + 1.
    EXPECT_EQ(r->ID(), static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(r->Duebel_ID(), 301);
    EXPECT_DOUBLE_EQ(r->KurzzeitTemperatur(), expected[i][0]);
    EXPECT_DOUBLE_EQ(r->LangzeitTemperatur(), expected[i][1]);
    EXPECT_DOUBLE_EQ(r->TauRk_Trocken(), expected[i][2]);
    EXPECT_DOUBLE_EQ(r->TauRk_Wassergefuellt(), expected[i][3]);
    EXPECT_DOUBLE_EQ(r->TauRk_UnterWasser(), expected[i][4]);
    EXPECT_DOUBLE_EQ(r->Delta_N_0(), 0.022);
    EXPECT_DOUBLE_EQ(r->Delta_N_Unendlich(), 0.09);
    EXPECT_DOUBLE_EQ(r->Delta_V_0(), 0.06);
    EXPECT_DOUBLE_EQ(r->Delta_V_Unendlich(), 0.09);
  }
  // 60 degrees short-term: the 80/50 range.
  EXPECT_EQ(var.GetTemperaturbereich(60.0), var.Temperaturbereiche()[1]);
  EXPECT_DOUBLE_EQ(Anchor<TDuebel_TR029>(351).Temperaturbereiche()[0]->TauRk_Trocken(), 16.0);
  EXPECT_EQ(Anchor<TDuebel_TR029>(311).Temperaturbereiche().Count(), 2u);
  // The mechanical VBA M8: one range, its pull-out as a bond resistance.
  const auto& vba = Anchor<TDuebel_TR029>(101);
  ASSERT_EQ(vba.Temperaturbereiche().Count(), 1u);
  EXPECT_DOUBLE_EQ(vba.Temperaturbereiche()[0]->KurzzeitTemperatur(), 80.0);
  EXPECT_DOUBLE_EQ(vba.Temperaturbereiche()[0]->LangzeitTemperatur(), 50.0);
  EXPECT_DOUBLE_EQ(vba.Temperaturbereiche()[0]->TauRk_Trocken(), 5.5);
  // 90 lies above the 80 of the only range. There is no fallback to the highest range, so callers
  // have to handle null.
  EXPECT_EQ(vba.GetTemperaturbereich(90.0), nullptr);
}

TEST_F(DuebelMapperTest, AttachesTheSeismicRecordsOfC1AndC2) {
  Load();
  // VBA M12, C1 and C2 (rows 3 of CustomEUSeismik and SeismikTR029).
  const auto& vba = Anchor<TDuebel_TR029>(103);
  // The record belongs to the anchor and is null for an anchor that is not seismic, so it is
  // asserted before use.
  const TSeismicTR029* s = vba.Seismic();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ID(), 3);
  EXPECT_TRUE(s->GeeignetFuerSeismicC1());
  EXPECT_TRUE(s->GeeignetFuerSeismicC2());
  // The anchor's answer for a category has to agree with the flags of its record, which were
  // checked on their own just before.
  EXPECT_TRUE(vba.GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType::elktC2));
  EXPECT_DOUBLE_EQ(s->NRks0Seis_C1(), 40.0);
  EXPECT_DOUBLE_EQ(s->AlphaGap_Vs_Lochspiel(), 0.5);
  EXPECT_DOUBLE_EQ(s->AlphaGap_Vs_KeinLochspiel(), 1.0);
  EXPECT_DOUBLE_EQ(s->AlphaSeis_Nc_Gruppe(), 0.85);
  EXPECT_DOUBLE_EQ(s->AlphaSeis_Ns_Gruppe(), 1.0);
  EXPECT_FALSE(s->UseAlphaFactors());
  EXPECT_DOUBLE_EQ(s->AlphaNpSeis_C1(), 0.85);
  EXPECT_DOUBLE_EQ(s->VRks0Seis_C1(), 26.0);
  EXPECT_DOUBLE_EQ(s->VRks0Seis_C2(), 22.3);
  EXPECT_EQ(s->Bohrverfahren(), TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren});
  // Its seismic bond resistances: one range per category.
  ASSERT_EQ(s->TemperaturbereicheC1().Count(), 1u);
  EXPECT_DOUBLE_EQ(s->TemperaturbereicheC1()[0]->TauRk0Seis_Trocken(), 4.4);
  ASSERT_EQ(s->TemperaturbereicheC2().Count(), 1u);
  const TTemperaturbereichTR029Seismic* vbaC2 = s->TemperaturbereicheC2()[0];
  EXPECT_DOUBLE_EQ(vbaC2->KurzzeitTemperatur(), 80.0);
  EXPECT_DOUBLE_EQ(vbaC2->TauRk0Seis_Trocken(), 3.0);
  EXPECT_DOUBLE_EQ(vbaC2->DeltaNSeis_DLS(), 1.5);
  EXPECT_DOUBLE_EQ(vbaC2->DeltaVSeis_DLS(), 3.0);
  EXPECT_DOUBLE_EQ(vbaC2->DeltaNSeis_ULS(), 4.0);
  EXPECT_DOUBLE_EQ(vbaC2->DeltaVSeis_ULS(), 6.0);
  // VBA M8: C1 only; the uncracked twins are not seismic and keep no record.
  EXPECT_FALSE(Anchor<TDuebel_TR029>(101).GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType::elktC2));
  EXPECT_TRUE(Anchor<TDuebel_TR029>(101).GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType::elktC1));
  // A non-seismic anchor has no record at all, not one filled with zeros.
  EXPECT_EQ(Anchor<TDuebel_TR029>(153).Seismic(), nullptr);

  // VAR M12 gvz with bond resistances per category.
  const TSeismicTR029* v = Anchor<TDuebel_TR029>(303).Seismic();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->UseAlphaFactors());
  EXPECT_DOUBLE_EQ(v->AlphaVsSeis_C1(), 0.7);
  EXPECT_DOUBLE_EQ(v->AlphaVsSeis_C2(), 0.6);
  EXPECT_DOUBLE_EQ(v->AlphaGap_Np_Lochspiel(), 1.0);
  EXPECT_DOUBLE_EQ(v->AlphaSeis_Np_Gruppe(), 0.85);
  // Seismic drilling methods from SeismikDuebel_Bohrverfahren, without the diamond drilling of
  // the anchor's combinations.
  EXPECT_EQ(v->Bohrverfahren(),
            (TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren, TBohrverfahrenType::bvtHohlbohren}));
  ASSERT_EQ(v->TemperaturbereicheC1().Count(), 2u);
  EXPECT_DOUBLE_EQ(v->TemperaturbereicheC1()[0]->TauRk0Seis_Trocken(), 6.4);
  EXPECT_DOUBLE_EQ(v->TemperaturbereicheC1()[0]->TauRk0Seis_Wassergefuellt(), 5.44);
  EXPECT_DOUBLE_EQ(v->TemperaturbereicheC1()[1]->KurzzeitTemperatur(), 80.0);
  // The C1 ranges carry no displacements and give 0 here, in contrast to the C2 range below with
  // 0.35 and 1.1.
  EXPECT_DOUBLE_EQ(v->TemperaturbereicheC1()[0]->DeltaNSeis_DLS(), 0.0);
  ASSERT_EQ(v->TemperaturbereicheC2().Count(), 1u);
  const TTemperaturbereichTR029Seismic* c2 = v->TemperaturbereicheC2()[0];
  EXPECT_EQ(c2->ID(), 7);
  EXPECT_DOUBLE_EQ(c2->TauRk0Seis_Trocken(), 3.6);
  EXPECT_DOUBLE_EQ(c2->DeltaNSeis_DLS(), 0.35);
  EXPECT_DOUBLE_EQ(c2->DeltaNSeis_ULS(), 1.1);
  EXPECT_DOUBLE_EQ(c2->DeltaVSeis_DLS(), 2.8);
  EXPECT_DOUBLE_EQ(c2->DeltaVSeis_ULS(), 5.6);
  // With C1 data alone the seismic record exists and its C2 list is empty, so the list can be
  // asked without a further null check on it.
  EXPECT_TRUE(Anchor<TDuebel_TR029>(301).Seismic()->TemperaturbereicheC2().IsEmpty());
}

TEST_F(DuebelMapperTest, AttachesTheFireRecords) {
  Load();
  // Row 3 of Brandbeanspruchung: VBA M12.
  const TBrandbeanspruchungEC* f = Anchor<TDuebel_TR029>(103).Brandbeanspruchung();
  ASSERT_TRUE(f);
  EXPECT_DOUBLE_EQ(f->Nrksfi30(), 1.69);
  EXPECT_DOUBLE_EQ(f->Nrksfi120(), 0.67);
  EXPECT_DOUBLE_EQ(f->Nrkpfi60(), 3.23);
  EXPECT_DOUBLE_EQ(f->Nrkcfi120(), 6.12);
  EXPECT_DOUBLE_EQ(f->Vrksfi90(), 0.84);
  EXPECT_DOUBLE_EQ(f->Mrks0fi30(), 2.62);
  // For hef 71 mm these are 4 * 71 = 284 for the spacing and 2 * 71 = 142 for the edge distance,
  // larger than the 213 and 106 of the cold state.
  EXPECT_DOUBLE_EQ(f->scrnfi(), 284.0);
  EXPECT_DOUBLE_EQ(f->ccrnfi(), 142.0);
  EXPECT_EQ(f->cminfi(), 142);
  EXPECT_DOUBLE_EQ(f->sminfi(), 60.0);
  EXPECT_DOUBLE_EQ(f->k8_fi(), 0.0);
  const TBrandbeanspruchungEC* var = Anchor<TDuebel_TR029>(301).Brandbeanspruchung();
  ASSERT_TRUE(var);
  EXPECT_DOUBLE_EQ(var->k8_fi(), 1.0);
  EXPECT_DOUBLE_EQ(var->Nrkpfi30(), 2.51);
  // Both twins have fire data; the stainless anchors none.
  EXPECT_TRUE(Anchor<TDuebel_TR029>(153).Brandbeanspruchung());
  // An anchor without fire data gives null, so that absent data is not mistaken for a resistance
  // of 0.
  EXPECT_EQ(Anchor<TDuebel_TR029>(113).Brandbeanspruchung(), nullptr);
}

TEST_F(DuebelMapperTest, AssignsPartnerAnchors) {
  Load();
  for (TCustomDuebel* d : *FList) {
    auto* eu = dynamic_cast<TCustomDuebelEU*>(d);
    // The ACI 318 anchors are not European and have no twins, so they are passed over here.
    if (!eu) continue;
    SCOPED_TRACE(eu->ID());
    // Every European anchor of the sample is a pair: the uncracked twin is 50 above.
    ASSERT_TRUE(eu->PartnerDuebel());
    // Cracked 101 expects 151, and uncracked 151 expects 101. The concrete state of the loaded
    // anchor decides the direction, so a wrong base material fails here as well.
    EXPECT_EQ(eu->PartnerDuebel()->ID(), eu->IsBetonGerissen() ? eu->ID() + 50 : eu->ID() - 50);
    // Following the link twice returns to the same object, so both sides point at each other.
    EXPECT_EQ(eu->PartnerDuebel()->PartnerDuebel(), eu);
  }
  // The two depths of the VBA M12 know each other, per concrete state.
  EXPECT_EQ(IDVector(Anchor<TDuebel_TR029>(103).PartnerDuebelVerankerungstiefe()), std::vector<std::int32_t>{106});
  EXPECT_EQ(IDVector(Anchor<TDuebel_TR029>(106).PartnerDuebelVerankerungstiefe()), std::vector<std::int32_t>{103});
  EXPECT_EQ(IDVector(Anchor<TDuebel_TR029>(153).PartnerDuebelVerankerungstiefe()), std::vector<std::int32_t>{156});
  // An anchor without a sibling of another depth has an empty list, not a null one, and the call
  // on it needs no check.
  EXPECT_TRUE(Anchor<TDuebel_TR029>(101).PartnerDuebelVerankerungstiefe()->IsEmpty());
  EXPECT_TRUE(Anchor<TDuebel_TR029>(301).PartnerDuebelVerankerungstiefe()->IsEmpty());
  EXPECT_EQ(Anchor<TDuebel_ACI318_Mechanical>(401).PartnerDuebel(), nullptr);
}

TEST_F(DuebelMapperTest, AnAnchorWithoutItsTwinIsLeftOutAndLogged) {
  // The row in DuebelTR029 goes, while the one in Duebel stays. 155 is then no longer read as a TR
  // 029 anchor, and 105 is left without its twin.
  Open("DELETE FROM DuebelTR029 WHERE Duebel_ID = 155;");
  Load();
  // One event writes two lines, the name of the anchor and an indented line with its ID. The name
  // alone would not identify it, since both twins carry the same one.
  EXPECT_TRUE(LogHas(*FDB, "Partnerduebel for VBA M20 not assigned"));
  EXPECT_TRUE(LogHas(*FDB, "\tanchor ID 105"));
  EXPECT_EQ(FDB->ErrorLog().size(), 2u);
  // 56 - 2 = 54: 155 had no row to load and 105 was taken out again. An anchor without its twin is
  // logged and dropped, and it does not end the load.
  EXPECT_EQ(CountOf(typeid(TDuebel_TR029)), 54u);
  EXPECT_EQ(FList->GetDuebelByID(105), nullptr);
  EXPECT_EQ(FList->GetDuebelByID(155), nullptr);
  // The rest loads with its partners; the group no longer lists the anchor left out.
  EXPECT_EQ(Anchor<TDuebel_TR029>(104).PartnerDuebel(), &Anchor<TDuebel_TR029>(154));
  EXPECT_EQ(CountOf(typeid(TDuebel_ACI318_Mechanical)), 7u);
  const TGruppe* vba = Anchor(101).Gruppe();
  // 105 had already been entered in its group when the missing twin was noticed, so leaving it out
  // has to take it off this list too, or the group would point to an anchor that is no longer
  // loaded.
  EXPECT_EQ(IDsOf(vba->DuebelList()), (std::set<std::int32_t>{101, 102, 103, 104, 106, 151, 152, 153, 154, 156}));
}

TEST_F(DuebelMapperTest, LoadsTheAnchorsOfEveryListedProgramme) {
  // VAR M24 gvz is offered only for rebar works.
  const std::string script = "DELETE FROM Duebel_Programm WHERE Programm_ID = 1 AND Duebel_ID IN (306, 356);";
  // Both orders are run because 306 and 356 are now offered by one of the two programmes only. A
  // load that looked at just the first or just the last name would lose them in one of the passes.
  for (const auto& programmes : {std::vector<std::string>{kAnchor, kRebar}, std::vector<std::string>{kRebar, kAnchor}}) {
    Open(script, programmes);
    Load();
    const auto ids = IDsOf(FList);
    EXPECT_TRUE(ids.count(306) && ids.count(356));
    // Anchors offered by both programmes still come once each. A second reading would repeat an
    // ID, and that ends the load with an error.
    EXPECT_EQ(ids.size(), 70u);
  }
  Open(script, {kAnchor});
  EXPECT_EQ(IDsOf(Load()).count(306), 0u);
  // The rebar programme alone: the VAR gvz anchors.
  Open(script, {kRebar});
  // Six sizes and their uncracked twins, 12 anchors. This includes 306 and 356, whose link to the
  // other programme was deleted.
  EXPECT_EQ(IDsOf(Load()), (std::set<std::int32_t>{301, 302, 303, 304, 305, 306, 351, 352, 353, 354, 355, 356}));
}

TEST_F(DuebelMapperTest, ADuplicateIDIsAnErrorNamingTheAnchors) {
  Open();
  // The ACI 318 mechanical anchors load before the failing mapper.
  TAllDuebelDBMapper registry(*FDB, nullptr, FBase.get(),
                              {DuebelMapperClass<TDuebelACI318MechanicalMapper>(), DuebelMapperClass<TGroupIDMapper>()});
  try {
    registry.LoadAllFromDB();
    FAIL() << "no error";
  } catch (const EDuebelDBError& e) {
    // The second VBA of group 1 to be read takes the ID 1000 of the first.
    const std::string message = e.what();
    // rfind with position 0 tests the start of the message. The text breaks off after the first
    // digit of the database ID, so it fits whichever anchor of the group is read second.
    EXPECT_EQ(message.rfind("Duplicates not allowed: anchor \"VBA\" (database ID 1", 0), 0u) << message;
    EXPECT_NE(message.find(") has the ID 1000 of anchor \"VBA\""), std::string::npos) << message;
  }
  // Every anchor of the failed mapper is gone (the sanitizer sees leaks), and its groups no
  // longer list any of them; the anchors of the mapper before stay.
  EXPECT_EQ(IDsOf(registry.AllDuebelList()), (std::set<std::int32_t>{401, 402, 403, 404, 411, 412, 413}));
  // Group 1 held the first anchor when the second was refused, so an empty list shows that the
  // links are undone on failure. Group 6 keeps its four anchors 401 to 404.
  EXPECT_TRUE(FBase->GetGruppeByID(1)->DuebelList()->IsEmpty());
  EXPECT_EQ(FBase->GetGruppeByID(6)->DuebelList()->Count(), 4u);
  // The mapper stays registered after its failure with an empty map, so it can be asked without
  // leading to destroyed anchors.
  auto failed = std::dynamic_pointer_cast<TCustomDuebelMapper>(registry.GetMapper(typeid(TDuebel_TR029)));
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->IDMap().empty());
}

TEST_F(DuebelMapperTest, TheHookReplacesTheIDsAfterEverythingIsLookedUp) {
  // Seismic, fire and temperature records, GUIDs and partners are found by database ID. If the
  // hook ran before those lookups, they would search for the negative ID and find nothing, and the
  // checks below would meet empty records.
  Load({DuebelMapperClass<TUniqueIDMapper<TDuebelTR029Mapper>>(),
        DuebelMapperClass<TUniqueIDMapper<TDuebelACI318AdhesiveMapper>>(),
        DuebelMapperClass<TUniqueIDMapper<TDuebelACI318MechanicalMapper>>()});
  EXPECT_TRUE(FDB->ErrorLog().empty());
  ASSERT_EQ(FList->Count(), 70u);
  // Group 1, database ID 103.
  const auto& vba = Anchor<TDuebel_TR029>(-100103);
  EXPECT_EQ(core::GUIDToString(vba.GUID()), "{5E1C0A67-0067-42D1-953B-1F4A00018917}");
  ASSERT_TRUE(vba.Seismic());
  EXPECT_TRUE(vba.Brandbeanspruchung());
  // The partner is the object itself and not a stored ID, so it shows its new ID too: -(1 * 100000
  // + 153).
  EXPECT_EQ(vba.PartnerDuebel()->ID(), -100153);
  EXPECT_EQ(IDVector(vba.PartnerDuebelVerankerungstiefe()), std::vector<std::int32_t>{-100106});
  EXPECT_EQ(Anchor<TDuebel_TR029>(-400301).Temperaturbereiche().Count(), 3u);
  // Group 8 and database ID 501: -(8 * 100000 + 501). The ranges of its metric set are checked
  // because they hang one level deeper, below the data set.
  const auto& adhesive = Anchor<TDuebel_ACI318_Adhesive>(-800501);
  ASSERT_TRUE(adhesive.Metric());
  EXPECT_EQ(adhesive.Metric()->Temperaturbereiche().Count(), 2u);
  EXPECT_EQ(adhesive.AllowedSeismicCategories().Count(), 4u);
}

TEST_F(DuebelMapperTest, AProductRangeRestrictsTheLoad) {
  Open();
  // 7 adhesive and 7 mechanical anchors make 14. The 56 European ones are not selected, though
  // their mapper is registered.
  Load(AllClasses(), FBase->GetProduktpaletteByID(2));  // North America
  EXPECT_EQ(FList->Count(), 14u);
  EXPECT_EQ(CountOf(typeid(TDuebel_TR029)), 0u);
  Load(AllClasses(), FBase->GetProduktpaletteByID(1));  // Europe
  EXPECT_EQ(FList->Count(), 56u);

  // The statement can be built without a load. The mapper needs just the base mapper, from which
  // it takes the programme names.
  TDuebelTR029Mapper mapper;
  mapper.SetBaseMapper(FBase.get());
  TDBParams params;
  const std::string all = mapper.GetSelectText(params);
  // The tables follow the class hierarchy from the general to the special, each level adding its
  // own. The text is fixed here because a table left out would leave its level without columns.
  EXPECT_NE(all.find(" FROM Duebel_Gruppe, Material, Festigkeitsklasse, Reinigungstyp, Duebel, "
                     "DuebelSimpleConcreteEC, DuebelEx, DuebelTR029 WHERE "),
            std::string::npos);
  EXPECT_NE(all.find("Programm WHERE Name in (?))  )))"), std::string::npos);
  // The text holds the programme condition twice, so the one name is bound twice. The values have
  // to stand in the order of the question marks.
  EXPECT_EQ(params, (TDBParams{kAnchor, kAnchor}));
  mapper.SetProduktpalette(FBase->GetProduktpaletteByID(1));
  // Cleared so that the comparison below sees the values of the second call alone.
  params.clear();
  EXPECT_NE(mapper.GetSelectText(params).find("(?))  AND \"Produktpalette_ID\" = ?  )))"), std::string::npos);
  // The product range adds one condition after the programmes, and its ID is accordingly the last
  // value.
  EXPECT_EQ(params, (TDBParams{kAnchor, kAnchor, 1}));

  // Without base tables no programme is named and no anchor is selected.
  TAllDuebelDBMapper unbased(*FDB, nullptr, nullptr, AllClasses());
  // A null base mapper is accepted and gives an empty list, not an exception.
  EXPECT_TRUE(unbased.LoadAllFromDB()->IsEmpty());
}

TEST_F(DuebelMapperTest, TheAciMappersJoinTheirTables) {
  Open();
  TDBParams params;
  // Neither mapper here has a base mapper, so the checks cover the joined tables and the order and
  // leave out the programme condition.
  TDuebelACI318AdhesiveMapper adhesive;
  EXPECT_NE(adhesive.GetSelectText(params).find(" FROM Duebel_Gruppe, Material, Festigkeitsklasse, Duebel, "
                                                "ACIAnchorCategory, AnchorDiameterType, SteelDuctility, "
                                                "DuebelACI318, DuebelACI318Adhesive WHERE "),
            std::string::npos);
  TDuebelACI318MechanicalMapper mechanical;
  const std::string text = mechanical.GetSelectText(params);
  EXPECT_NE(text.find("SteelDuctility, DuebelACI318, ACIInstallationType, DuebelACI318Mechanical WHERE "),
            std::string::npos);
  // The installation type is joined by its own key columns, and the sorting by Name comes after
  // the last condition.
  EXPECT_NE(text.find(" AND DuebelACI318Mechanical.\"DuebelACI318Mechanical-InstallationType_ID\"="
                      "ACIInstallationType.\"InstallationTypeID\" ORDER BY Name"),
            std::string::npos);
}

TEST_F(DuebelMapperTest, LoadingAgainReplacesEveryAnchor) {
  Load();
  const auto first = IDsOf(FList);
  const TGruppe* vba = FBase->GetGruppeByID(1);
  // Taken before the second load, so that anchors left over from the first would show as a higher
  // count.
  const std::size_t members = vba->DuebelList()->Count();
  // The call goes to the same registry, unlike Load(), which would create a new one. Clearing the
  // former anchors is thus the registry's own task here.
  FList = FRegistry->LoadAllFromDB();
  EXPECT_EQ(IDsOf(FList), first);
  // The group lists the new anchors only, once each.
  EXPECT_EQ(vba->DuebelList()->Count(), members);
  // The list is searched by pointer, so a group entry left from the first load would fail even
  // though its ID is the same.
  for (TCustomDuebel* d : *vba->DuebelList()) EXPECT_TRUE(FList->Contains(d));
  // Another set of mapper classes: only the later of two for one anchor class stays.
  FRegistry->SetMapperClasses(
      {DuebelMapperClass<TDuebelTR029Mapper>(), DuebelMapperClass<TUniqueIDMapper<TDuebelTR029Mapper>>()});
  // Mappers are kept by the anchor class they build. Both of these build TDuebel_TR029, so the
  // second takes the place of the first.
  EXPECT_EQ(FRegistry->Mappers().size(), 1u);
  EXPECT_TRUE(FRegistry->AllDuebelList()->IsEmpty());
  EXPECT_TRUE(vba->DuebelList()->IsEmpty());
  FList = FRegistry->LoadAllFromDB();
  EXPECT_EQ(FList->Count(), 56u);
  // The ID from the hook shows which of the two mappers is left.
  EXPECT_TRUE(FList->GetDuebelByID(-100101));
}

TEST_F(DuebelMapperTest, TheGuidTableIsOptional) {
  Open("DROP TABLE DuebelGuid;");
  // An absent table gives an empty map and no exception, so the load goes on without GUIDs.
  EXPECT_TRUE(LoadDuebelGuids(*FDB).empty());
  Load();
  EXPECT_EQ(FList->Count(), 70u);
  for (TCustomDuebel* d : *FList) EXPECT_TRUE(d->GUID().IsEmpty()) << d->ID();
}

TEST_F(DuebelMapperTest, AMalformedGuidFailsBeforeAnyAnchorIsRead) {
  Open("UPDATE DuebelGuid SET \"DuebelGuid-GUID\" = '{5E1C0A65-0065}' WHERE Duebel_ID = 101;");
  // The exception passes through Load(), which by then may have created the registry but has not
  // assigned a new list.
  try {
    Load();
    FAIL() << "no error";
  } catch (const EDuebelDBError& e) {
    // The message names both the text and the anchor, which is enough to find the row.
    EXPECT_STREQ(e.what(), "'{5E1C0A65-0065}' is not a valid GUID value (anchor 101)");
  }
  // Accepts a failure at either stage, while the registry is constructed or while it loads. What
  // counts is that no anchor exists afterwards.
  EXPECT_TRUE(FRegistry == nullptr || FRegistry->AllDuebelList()->IsEmpty());
}

TEST_F(DuebelMapperTest, EuropeanRecordsFollowTheAnchorsFlags) {
  Open(
      // Seismic data of an anchor no longer marked seismic; fire classes without fire data;
      // a fire class and a drilling method outside their enumerations; a seismic range of
      // category 3.
      "UPDATE Duebel SET IsSeismic = 0 WHERE ID = 103;"
      "INSERT INTO Duebel_Feuerwiderstand VALUES (900, 113, 2);"
      "INSERT INTO Feuerwiderstand VALUES (8, 8, 'feuR300');"
      "INSERT INTO Duebel_Feuerwiderstand VALUES (901, 101, 8);"
      "INSERT INTO Bohrverfahren VALUES (10, 16, 'bvtLaser');"
      "INSERT INTO Duebel_Bohrverfahren VALUES (900, 101, 10);"
      "INSERT INTO TemperaturbereichSeismikTR029 VALUES (900, 303, 3, 40, 24, 1, 1, 0, 0, 0, 0);");
  Load();
  // The row of 103 in the seismic table is still there. The flag in Duebel decides whether it is
  // attached.
  EXPECT_EQ(Anchor<TDuebel_TR029>(103).Seismic(), nullptr);
  // The fire classes come from the link table and do not depend on fire data, so 113 has a class
  // and still no record on the next line. Code that sees a class has to check the record as well.
  EXPECT_EQ(Anchor<TDuebel_TR029>(113).Feuerwiderstaende(), TFeuerwiderstaende{TFeuerwiderstand::feuR30});
  EXPECT_EQ(Anchor<TDuebel_TR029>(113).Brandbeanspruchung(), nullptr);
  // The link to 'feuR300' is passed over and the four known classes remain. The same holds for
  // 'bvtLaser' below. Unknown members of these two tables do not stop the load, unlike those of
  // the tables checked in full against their enumeration.
  EXPECT_EQ(Anchor<TDuebel_TR029>(101).Feuerwiderstaende().Count(), 4u);
  EXPECT_EQ(Anchor<TDuebel_TR029>(101).BohrverfahrenTypeSet(),
            TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren});
  const TSeismicTR029* s = Anchor<TDuebel_TR029>(303).Seismic();
  // 303 has two C1 ranges and one C2 range, 2 + 1 = 3. The added row of category 3 would make it 4
  // if it were put into either list.
  EXPECT_EQ(s->TemperaturbereicheC1().Count() + s->TemperaturbereicheC2().Count(), 3u);
}

TEST_F(DuebelMapperTest, ReadsBothAciDataSetsOfAMechanicalAnchor) {
  Load();
  // Taken as non-const because the test switches the unit system of this anchor at the end.
  auto& wedge = Anchor<TDuebel_ACI318_Mechanical>(401);
  EXPECT_EQ(wedge.AnchorCategory(), TACI_AnchorCategory::acPostInstalled_Cat1);
  EXPECT_EQ(wedge.DiameterType(), TAnchorDiameterType::adFractional);
  EXPECT_EQ(Anchor<TDuebel_ACI318_Mechanical>(411).DiameterType(), TAnchorDiameterType::adMetric);
  EXPECT_EQ(wedge.SteelDuctility(), TSteelDuctility::sdDuctile);
  EXPECT_EQ(wedge.Hint(), "Carbon steel wedge anchor for cracked and uncracked concrete");
  EXPECT_EQ(wedge.DrillBitName(), "ANSI B212.15");
  EXPECT_TRUE(wedge.AllowedInCrackedConcrete() && wedge.AllowedInUncrackedConcrete());
  EXPECT_TRUE(wedge.AllowedInSandLightweightConcrete());
  EXPECT_DOUBLE_EQ(wedge.Lambda_Concrete(), 1.0);
  EXPECT_EQ(wedge.AllowedSeismicCategories(),
            (TACI_SeismicCategories{TACI_SeismicCategory::scA, TACI_SeismicCategory::scB, TACI_SeismicCategory::scC,
                                    TACI_SeismicCategory::scD, TACI_SeismicCategory::scE, TACI_SeismicCategory::scF}));
  EXPECT_EQ(wedge.BohrverfahrenTypeSet(), TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren});
  EXPECT_EQ(wedge.InstallationType(), TInstallationType::itExpansion);
  EXPECT_TRUE(wedge.PullOutUsesConcreteFactor());
  EXPECT_TRUE(wedge.AllowedOverhead() && wedge.AllowedInWall());
  EXPECT_DOUBLE_EQ(wedge.n_cr(), 0.5);

  // Rows 1 (imperial) and 2 (metric) of BaseAnchorData and MechanicalAnchorData.
  const TAnchorData_ACI318_Mechanical* imp = wedge.Imperial();
  const TAnchorData_ACI318_Mechanical* met = wedge.Metric();
  ASSERT_TRUE(imp && met);
  EXPECT_EQ(imp->ID(), 1);
  EXPECT_EQ(met->ID(), 2);
  EXPECT_EQ(imp->DiameterName(), "3/8\"");
  EXPECT_DOUBLE_EQ(imp->d(), 0.375);
  // The metric set has a row of its own and is not converted from the imperial one: 0.375 in would
  // be 9.525 mm, and the row says 9.5. Changes to the data therefore concern both rows.
  EXPECT_DOUBLE_EQ(met->d(), 9.5);
  // 6500 lbf correspond to the 28.91 kN of the metric set.
  EXPECT_DOUBLE_EQ(imp->N_sa(), 6500.0);
  EXPECT_DOUBLE_EQ(met->N_sa(), 28.91);  // kN: the metric set holds forces as the library takes them
  EXPECT_DOUBLE_EQ(imp->k_cr(), 17.0);
  EXPECT_DOUBLE_EQ(met->k_cr(), 7.1);
  EXPECT_DOUBLE_EQ(imp->f_c_min(), 2500.0);
  EXPECT_DOUBLE_EQ(met->f_c_max(), 58.6);
  EXPECT_DOUBLE_EQ(imp->Ase(), 0.052);
  EXPECT_DOUBLE_EQ(imp->fut(), 115000.0);
  // Texts of this kind are written with a decimal comma and kept as they are. The semicolon
  // separates arguments in the next one, so the comma is free to mark decimals.
  EXPECT_EQ(imp->c_min(), "2,5");
  EXPECT_EQ(imp->h_min(), "max(1,5*hef;4)");
  EXPECT_EQ(met->k_cp(), "1");
  EXPECT_DOUBLE_EQ(imp->h_ef(), 2.0);
  EXPECT_DOUBLE_EQ(met->h_ef(), 50.8);
  EXPECT_DOUBLE_EQ(imp->h_nom(), 2.375);
  EXPECT_DOUBLE_EQ(imp->h_0(), 2.625);
  EXPECT_DOUBLE_EQ(imp->N_p_cr(), 2270.0);
  EXPECT_DOUBLE_EQ(met->N_p_uncr(), 13.32);
  EXPECT_DOUBLE_EQ(imp->V_eq(), 2855.0);
  EXPECT_EQ(imp->ConcreteFactor_2500(), "1");
  // The factors grow with the root of the strength ratio: sqrt(3000 / 2500) = 1.095, and for 8500
  // psi sqrt(8500 / 2500) = 1.844. They are texts as well.
  EXPECT_EQ(imp->ConcreteFactor_3000(), "1,095");
  EXPECT_EQ(met->ConcreteFactor_8500(), "1,844");
  // The formulas read with a decimal comma, in the set's own unit:
  //   h_min = max(1.5 * 2 in; 4 in) = 4 in; metric max(1.5 * 50.8; 101.6) = 101.6 mm;
  //   c_min = the larger of 2.5 in and the second formula, 4 in.
  EXPECT_DOUBLE_EQ(imp->Get_h_min(2.0), 4.0);
  EXPECT_DOUBLE_EQ(met->Get_h_min(50.8), 101.6);
  EXPECT_DOUBLE_EQ(imp->Get_c_min(2.0), 4.0);
  EXPECT_DOUBLE_EQ(imp->Get_s_min(2.0), 2.5);
  // The unit system selects the current set.
  wedge.SetUnitSystem(TUnitSystem::usMetric);
  // Current() points to one of the two sets and copies nothing, so the core diameter on the next
  // line follows the switch.
  EXPECT_EQ(wedge.Current(), met);
  EXPECT_DOUBLE_EQ(wedge.GetKerndurchmesser(), 7.6);
  wedge.SetUnitSystem(TUnitSystem::usImperial);
  EXPECT_EQ(wedge.Current(), imp);
}

TEST_F(DuebelMapperTest, ReadsBothAciDataSetsOfAnAdhesiveAnchorWithTheirTemperatureRanges) {
  Load();
  auto& rod = Anchor<TDuebel_ACI318_Adhesive>(501);
  EXPECT_FALSE(rod.AllowedInSandLightweightConcrete());
  EXPECT_EQ(rod.AllowedSeismicCategories(),
            (TACI_SeismicCategories{TACI_SeismicCategory::scA, TACI_SeismicCategory::scB, TACI_SeismicCategory::scC,
                                    TACI_SeismicCategory::scD}));
  EXPECT_EQ(rod.BohrverfahrenTypeSet(),
            (TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren, TBohrverfahrenType::bvtHohlbohren}));
  EXPECT_DOUBLE_EQ(rod.alpha_N_seis(), 0.75);
  EXPECT_DOUBLE_EQ(rod.alpha_V_seis(), 0.7);
  EXPECT_DOUBLE_EQ(rod.Lambda_BondStrength(), 0.6);
  EXPECT_DOUBLE_EQ(rod.n_uncr(), 0.1);
  // The factor depends on two things together, the kind of inspection and the state of the hole,
  // so the four checks mix both and would show swapped columns.
  EXPECT_DOUBLE_EQ(rod.GetConditionPhi(TACI_Inspection::inContinuous, TACI_ConcreteCondition::ccDry), 0.65);
  EXPECT_DOUBLE_EQ(rod.GetConditionKappa(TACI_Inspection::inContinuous, TACI_ConcreteCondition::ccSubmerged), 0.64);
  EXPECT_DOUBLE_EQ(rod.GetConditionKappa(TACI_Inspection::inPeriodic, TACI_ConcreteCondition::ccWaterFilledHoles),
                   0.74);
  EXPECT_DOUBLE_EQ(rod.GetConditionPhi(TACI_Inspection::inPeriodic, TACI_ConcreteCondition::ccSubmerged), 0.0);

  // Rows 15 (imperial) and 16 (metric) of BaseAnchorData.
  const TAnchorData_ACI318_Adhesive* imp = rod.Imperial();
  const TAnchorData_ACI318_Adhesive* met = rod.Metric();
  ASSERT_TRUE(imp && met);
  EXPECT_EQ(imp->ID(), 15);
  EXPECT_DOUBLE_EQ(imp->h_ef_min(), 2.375);
  EXPECT_DOUBLE_EQ(imp->h_ef_max(), 7.5);
  // Again a rounded value of the metric row, as 2.375 in would be 60.325 mm.
  EXPECT_DOUBLE_EQ(met->h_ef_min(), 60.3);
  EXPECT_DOUBLE_EQ(imp->d_bit(), 0.4375);
  EXPECT_DOUBLE_EQ(met->dfDurchsteck(), 12.7);
  EXPECT_EQ(imp->c_min2(), "");
  // c_min = 5 d0 = 5 * 0.4375 in = 2.1875 in; h_min = hef + 1.25 in = 4.25 in for hef 3 in;
  // metric hef + 31.75 mm = 91.75 mm for hef 60 mm.
  EXPECT_DOUBLE_EQ(imp->Get_c_min(3.0), 2.1875);
  EXPECT_DOUBLE_EQ(imp->Get_h_min(3.0), 4.25);
  EXPECT_DOUBLE_EQ(met->Get_h_min(60.0), 91.75);

  // Ranges A and B in both unit systems (rows 1 to 4 of TemperaturBereichAci318).
  ASSERT_EQ(imp->Temperaturbereiche().Count(), 2u);
  ASSERT_EQ(met->Temperaturbereiche().Count(), 2u);
  const TTemperaturbereichACI318* a = imp->Temperaturbereiche()[0];
  EXPECT_EQ(a->ID(), 1);
  EXPECT_EQ(a->Duebel_ID(), 501);
  EXPECT_DOUBLE_EQ(a->KurzzeitTemperatur(), 110.0);
  EXPECT_DOUBLE_EQ(a->LangzeitTemperatur(), 75.0);
  EXPECT_DOUBLE_EQ(a->Tau_Rk_ucr_dry_pi(), 1930.0);
  EXPECT_DOUBLE_EQ(a->Tau_Rk_cr_dry_ci(), 1035.0);
  EXPECT_DOUBLE_EQ(a->Tau_Rk_cr_sub_ci(), 830.0);
  EXPECT_DOUBLE_EQ(a->Tau_Rk_ucr_wf_pi(), 1735.0);
  EXPECT_DOUBLE_EQ(a->Ksust(), 0.58);
  EXPECT_TRUE(a->AllowedOverhead());
  EXPECT_TRUE(a->ContinousInspectionRequiredForOverheadInstallation());
  EXPECT_FALSE(a->ContinousInspectionRequiredForInWallInstallation());
  const TTemperaturbereichACI318* b = met->Temperaturbereiche()[1];
  EXPECT_EQ(b->ID(), 4);
  EXPECT_DOUBLE_EQ(b->KurzzeitTemperatur(), 80.0);
  EXPECT_DOUBLE_EQ(b->LangzeitTemperatur(), 43.0);
  EXPECT_DOUBLE_EQ(b->Tau_Rk_ucr_dry_pi(), 10.2);
  EXPECT_DOUBLE_EQ(b->Ksust(), 0.47);
  // The current set answers for the unit system.
  rod.SetUnitSystem(TUnitSystem::usMetric);
  // 110 degrees Fahrenheit are about 43 degrees Celsius, so after the switch 43 still falls into
  // range A, now taken from the metric set. Under the imperial system the same number would mean a
  // much lower temperature.
  EXPECT_EQ(rod.GetTemperaturbereich(43.0), met->Temperaturbereiche()[0]);
}

// The pry-out factor of every ACI 318 data set of the sample: 1 below an embedment depth of
// 2.5 in (63.5 mm), 2 from there, at each depth the set offers (a mechanical anchor its one
// depth, a bonded anchor the ends of its range).
TEST_F(DuebelMapperTest, EveryAciDataSetTakesThePryoutFactorOfItsDepth) {
  Load();
  auto check = [](const TCustomAnchorData_ACI318& aSet, bool aMetric, std::initializer_list<double> aDepths) {
    const double limit = aMetric ? 63.5 : 2.5;
    for (const double hef : aDepths) {
      SCOPED_TRACE(hef);
      // The comparison is strict, so a depth of exactly 2.5 in or 63.5 mm already takes the factor
      // 2. The limit is chosen by the unit of the set, since depths are given in that unit.
      EXPECT_EQ(aSet.Get_k_cp(hef), hef < limit ? 1.0 : 2.0);
    }
  };
  // Counts the sets examined. Without it the test would also pass if both casts failed and the
  // loop checked nothing.
  int sets = 0;
  for (TCustomDuebel* d : *FList) {
    SCOPED_TRACE(d->ID());
    if (const auto* m = dynamic_cast<const TDuebel_ACI318_Mechanical*>(d)) {
      for (const bool metric : {false, true}) {
        const TAnchorData_ACI318_Mechanical* set = metric ? m->Metric() : m->Imperial();
        // Returns from the test on a null set before it is dereferenced. The sample has both sets
        // for these anchors, though a set can be null in general.
        ASSERT_NE(set, nullptr);
        check(*set, metric, {set->h_ef()});
        ++sets;
      }
    } else if (const auto* a = dynamic_cast<const TDuebel_ACI318_Adhesive*>(d)) {
      for (const bool metric : {false, true}) {
        const TAnchorData_ACI318_Adhesive* set = metric ? a->Metric() : a->Imperial();
        ASSERT_NE(set, nullptr);
        // A bonded anchor is checked at both ends of its range, because the limit can lie between
        // them and the factor then differs within one set.
        check(*set, metric, {set->h_ef_min(), set->h_ef_max()});
        ++sets;
      }
    }
  }
  EXPECT_EQ(sets, 2 * (7 + 7));
}

TEST_F(DuebelMapperTest, AciDataSetsMayBeMissing) {
  // The range rows name their unit system but reach the anchor only through
  // CustomTemperaturBereichAci318, hence the inner SELECT in the first statement.
  Open(
      // No imperial ranges for 501; no metric base row for 502.
      "DELETE FROM TemperaturBereichAci318 WHERE \"TemperaturbereichACI318-UnitSystem_UnitSystemID\" = 1 AND "
      "\"TemperaturbereichACI318-CustomTemperaturbereichACI318_CustomTemperaturbereichACI318ID\" IN "
      "(SELECT CustomTemperaturbereichACI318ID FROM CustomTemperaturBereichAci318 WHERE Duebel_ID = 501);"
      "DELETE FROM BaseAnchorData WHERE Duebel_ID = 502 AND \"BaseAnchorData-UnitSystem_UnitSystemID\" = 2;");
  Load();
  const auto& a = Anchor<TDuebel_ACI318_Adhesive>(501);
  // Without range rows the data set itself is still there and its list is empty. The ranges of the
  // other unit system are not affected.
  EXPECT_TRUE(a.Imperial()->Temperaturbereiche().IsEmpty());
  EXPECT_EQ(a.Metric()->Temperaturbereiche().Count(), 2u);
  const auto& b = Anchor<TDuebel_ACI318_Adhesive>(502);
  // Without its base row the whole set is null, and nothing is filled in from the imperial one.
  // Code that switches the unit system has to expect this.
  EXPECT_EQ(b.Metric(), nullptr);
  ASSERT_TRUE(b.Imperial());
  EXPECT_EQ(b.Imperial()->Temperaturbereiche().Count(), 2u);
}

TEST_F(DuebelMapperTest, ALookupTableThatDoesNotMatchItsEnumerationStopsTheLoad) {
  struct TCase {
    const char* FScript;
  };
  // The scripts change a name and keep its number, so the comparison has to match the pair of both
  // and not just check that the number is in range.
  const TCase cases[] = {
      {"UPDATE ACIInstallationType SET InstallationTypeName = 'itWedge' WHERE InstallationTypeValue = 1;"},
      {"UPDATE ACISeismicCategory SET ACISeismicCategoryName = 'scG' WHERE ACISeismicCategoryValue = 5;"},
      {"UPDATE Montageart SET Name = 'maSchraube' WHERE Value = 2;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FScript);
    // Opened outside the try block, so loading the base tables has to succeed with these scripts.
    // The error is expected from the load of the anchors.
    Open(c.FScript);
    try {
      Load();
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run, where FAIL
      // would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const EDuebelDBError& e) {
      EXPECT_STREQ(e.what(), "Enumeration comparison Error");
    }
  }
}

TEST_F(DuebelMapperTest, DamagedAnchorRowsEndTheLoadWithAClearError) {
  struct TCase {
    const char* FScript;
    // Null where the test expects some exception but does not fix its text.
    const char* FMessage;
  };
  // The cases are a text in a numeric column, a number outside an enumeration, binary data in a
  // numeric column, and a table rebuilt without one of its columns. They fail at different depths
  // of the load.
  const TCase cases[] = {
      {"UPDATE DuebelEx SET Nrks = 'viel' WHERE Duebel_ID = 101;",
       "'viel' is not a valid floating point value (field 'Nrks')"},
      {"UPDATE Nutzungsdauer SET Value = 7 WHERE ID = 3;", "Invalid value 7 in column Value"},
      {"UPDATE DuebelACI318 SET \"DuebelACI318-lambda\" = x'00ff' WHERE Duebel_ID = 512;", nullptr},
      {"CREATE TABLE Kept AS SELECT ID, Duebel_ID, hnom, ccrsp, scrsp_h, hefmax, smin_hefmax, cmin_hefmax, "
       "GammaMp_Wassergefuellt, GammaMc_Wassergefuellt, GammaMsp_Wassergefuellt, GammaMcpq, GammaMcq2, GammaMsp, k, "
       "Flankendurchmesser, Gamma2_N_Trocken, Gamma2_N_Wassergefuellt, Gamma2_V, dnom FROM DuebelTR029; "
       "DROP TABLE DuebelTR029; ALTER TABLE Kept RENAME TO DuebelTR029;",
       "Field 'mind' not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FScript);
    Open(c.FScript);
    // Constructed outside the try block, so the construction has to work on the damaged data and
    // the error has to come from the load.
    FRegistry = std::make_unique<TAllDuebelDBMapper>(*FDB, nullptr, FBase.get(), AllClasses());
    try {
      FRegistry->LoadAllFromDB();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      if (c.FMessage) {
        EXPECT_STREQ(e.what(), c.FMessage);
      }
    }
    // No group lists an anchor of the failed load.
    const auto kept = FRegistry->AllDuebelList();
    for (TGruppe* g : *FBase->Gruppen())
      for (TCustomDuebel* d : *g->DuebelList()) EXPECT_TRUE(kept->Contains(d)) << g->Name();
  }
}

}  // namespace
}  // namespace db
