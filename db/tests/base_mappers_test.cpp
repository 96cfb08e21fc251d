// The base tables of the sample product database, loaded in their fixed order: counts and the
// links between the records, the programme and country filters, optional tables, and the
// failures a damaged database gives.

#include "db/base_db_reader.h"
#include "db/base_mappers.h"
#include "db/tests/test_db.h"
#include "model/anchors/ankerstange.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/familie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace db {
namespace {

using namespace model;

// In the sample database the two programmes overlap: the anchor programme offers ranges 1 and 2,
// the rebar programme 1 and 3.
const std::string kAnchor = "Velk Anchor Design";
const std::string kRebar = "Velk Rebar Works";

template <class L>
std::vector<std::int32_t> IDs(const L& aList) {
  // A null list gives an empty vector just as an empty list does, so tests for which the
  // difference matters check the pointer themselves.
  std::vector<std::int32_t> ids;
  if (aList)
    for (auto* item : *aList) ids.push_back(item->ID());
  return ids;
}

bool IsPNG(const TImageData& aData) {
  // The size is tested first, which keeps the four index accesses in range. More than eight bytes
  // are required because the PNG signature alone takes eight.
  return aData.size() > 8 && aData[0] == 0x89 && aData[1] == 'P' && aData[2] == 'N' && aData[3] == 'G';
}

template <class L>
std::vector<std::int32_t> ArtikelIDs(const L& aList) {
  // Anchor articles carry an ID of their own beside the article ID, for example 505 for article 5,
  // so comparing ID() here would give other numbers.
  std::vector<std::int32_t> ids;
  if (aList)
    for (auto* item : *aList) ids.push_back(item->ArtikelID());
  return ids;
}

using testing::TSampleCopy;

// The script that leaves a table with only these columns (the engine cannot drop columns).
std::string KeepColumns(const std::string& aTable, const std::string& aColumns) {
  // CREATE TABLE AS copies the rows but no keys or constraints, a side effect that one of the
  // failure cases below relies on. The script ends with a semicolon and frees the name Kept again,
  // so several calls can be joined into one script.
  return "CREATE TABLE Kept AS SELECT " + aColumns + " FROM " + aTable + "; DROP TABLE " + aTable +
         "; ALTER TABLE Kept RENAME TO " + aTable + ";";
}

// Tests call Load, and before it Open when they need a database other than the sample. Nothing
// here starts a transaction or closes the connection; TBaseDBReader, tested further down, does
// that.
class BaseMapperTest : public ::testing::Test {
 protected:
  void Open(const std::string& aPath = testing::ProductDBPath()) {
    FConnection.SetDatabase(aPath);
    FConnection.SetEncryptionKey(testing::ProductDBKey());
    FDB = std::make_unique<TDuebelDB>(FConnection);
  }
  // The sample is opened only when no Open came before. The returned reference is valid until the
  // next Load, which replaces the mapper.
  TDBMapper& Load(const std::vector<std::string>& aProgramme, bool aUseLandFilter = false) {
    if (!FDB) Open();
    FMapper = std::make_unique<TDBMapper>(*FDB, aProgramme, aUseLandFilter);
    FMapper->LoadFromDB();
    return *FMapper;
  }

  // The order of declaration matters: FDB uses FConnection and FMapper uses FDB, and members are
  // destroyed from the last to the first.
  TLiteConnection FConnection;
  std::unique_ptr<TDuebelDB> FDB;
  std::unique_ptr<TDBMapper> FMapper;
};

// Later tables look up records of earlier ones, for example Land needs Einheit, so the exact
// sequence is compared and not just the set of names. The full database gives 33 steps.
TEST_F(BaseMapperTest, LoadsEveryTableInTheFixedOrder) {
  TDBMapper& m = Load({kAnchor});
  EXPECT_EQ(m.LoadOrder(),
            (std::vector<std::string>{"Krafteinleitung", "Material", "Festigkeitsklasse", "Profil", "Bild", "Einheit",
                                      "Sprachfamilie", "Land", "Land_Sprachfamilie", "DokumentNummer", "Dokument",
                                      "Produktpalette", "DuebelKopfform", "Artikel", "ZubehoerArtikel",
                                      "AnschlussgewindeDurchmesser", "DuebelArtikel", "MoertelFamilie",
                                      "SchraubenFamilie", "SchraubenArtikel", "MoertelArtikel", "Familie", "Gruppe",
                                      "AnkerstangeDurchmesser", "Ankerstange", "VerankerungsgrundMaterial",
                                      "VerankerungsgrundTyp", "MaterialType", "BaseMaterial_Strength", "BaseMaterial",
                                      "Duebel_Programm", "Duebel_Bohrverfahren_Reinigung",
                                      "Land_StandardSprachfamilie"}));
  // LoadStep is empty after a complete load; after a failed one it names the table that was being
  // read.
  EXPECT_EQ(m.LoadStep(), "");
  struct TCount {
    const char* FWhat;
    std::size_t FCount, FExpected;
  };
  const TCount counts[] = {
      {"countries", m.Laender()->Count(), 10},       {"languages", m.Sprachen()->Count(), 13},
      {"unit systems", m.Einheiten()->Count(), 2},   {"ranges", m.Produktpaletten()->Count(), 2},
      {"families", m.Familien()->Count(), 6},        {"groups", m.Gruppen()->Count(), 11},
      {"articles", m.Artikel()->Count(), 79},        {"accessories", m.ZubehoerArtikel()->Count(), 22},
      {"mortar articles", m.MoertelArtikel()->Count(), 4}, {"mortar families", m.MoertelFamilien()->Count(), 2},
      {"head forms", m.DuebelKopfformen()->Count(), 4}, {"pictures", m.Bilder()->Count(), 20},
      {"profiles", m.AllProfiles()->Count(), 6},     {"documents", m.Dokumente()->Count(), 9},
      {"base materials", m.GetBaseMaterials()->Count(), 6}, {"force transfers", m.Krafteinleitungen()->Count(), 6},
  };
  // The label is printed with a failure, since the loop would otherwise not tell which of the
  // lists has the wrong count.
  for (const auto& c : counts) EXPECT_EQ(c.FCount, c.FExpected) << c.FWhat;

  // Loading again replaces every object and link.
  m.LoadFromDB();
  // The second load must give 79 again and not 158. The three checks that follow look at links
  // between records, where entries left from the first load would add up.
  EXPECT_EQ(m.Artikel()->Count(), 79u);
  EXPECT_EQ(m.Familien()->GetByID(1)->Gruppen()->Count(), 3u);
  EXPECT_EQ(m.GetDuebelartikelByDuebelID(103).DuebelArtikel->Count(), 3u);
  EXPECT_EQ(m.Laender()->GetByISO2Code("CH")->SprachFamilien()->Count(), 4u);

  // The one-name constructor is the array one with that name.
  EXPECT_EQ(TDBMapper(*FDB, kAnchor, false).Programmeignungen(), std::vector<std::string>{kAnchor});
}

TEST_F(BaseMapperTest, CountriesTakeTheirUnitSystemAndStandardLanguage) {
  TDBMapper& m = Load({kAnchor});
  const auto& laender = *m.Laender();
  // Sorted by name, letters a to z folded only.
  EXPECT_EQ(laender.First()->Name(), "Canada");
  // Ö is not folded to O, and its code lies above those of the letters a to z, so the name sorts
  // behind the others.
  EXPECT_EQ(laender.Last()->Name(), "Österreich");

  // The last column counts the country's own language families plus one for the standard family.
  // Switzerland has three of its own and reaches 4, Canada two and reaches 3, Germany one and
  // reaches 2.
  struct TCase {
    const char* FISO2;
    std::int32_t FEinheit, FSprache;
    std::size_t FSprachFamilien;
  };
  // Languages: 1 de-DE, 3 de-CH, 6 fr-FR, 10 en-US, 11 en-CA. The standard family stands in
  // the families once more, beside the one the country's own languages bring.
  const TCase cases[] = {{"DE", 1, 1, 2}, {"CH", 1, 3, 4}, {"FR", 1, 6, 2}, {"US", 2, 10, 2}, {"CA", 2, 11, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.FISO2);
    TLand* land = laender.GetByISO2Code(c.FISO2);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->Einheit()->ID(), c.FEinheit);
    ASSERT_NE(land->StandardSprache(), nullptr);
    EXPECT_EQ(land->StandardSprache()->ID(), c.FSprache);
    // The link runs both ways and leads back to the same object, so a second copy of the country
    // would fail here.
    EXPECT_EQ(land->StandardSprache()->Land(), land);
    EXPECT_EQ(land->SprachFamilien()->Count(), c.FSprachFamilien);
  }
  TLand* us = laender.GetByISO2Code("US");
  EXPECT_EQ(us->Einheit()->Value(), TEinheitenType::et4);
  EXPECT_EQ(us->NameTranslated(), "United States");
  EXPECT_TRUE(IsPNG(us->Flagge16()));
  EXPECT_EQ(us->StandardSprache()->SprachDllName(), "Locale.en_US.so");
  EXPECT_EQ(us->StandardSprache()->LCID(), 1033);
  // Several languages can share one library, so the search by library name returns a list.
  EXPECT_EQ(m.Sprachen()->GetBySprachDllName("Locale.it_IT.so")->Count(), 2u);
  EXPECT_EQ((*m.Sprachen())[0]->Name(), "Deutsch (Deutschland)");  // ordered by name
}

// Walks the links from range to family to group and compares them with the sample's IDs. Sort
// order and automatic calculation belong to the pair of family and range, so both getters take the
// range as argument.
TEST_F(BaseMapperTest, RangesLeadToFamiliesAndGroups) {
  TDBMapper& m = Load({kAnchor});
  TProduktpalette* europe = m.GetProduktpaletteByID(1);
  TProduktpalette* america = m.GetProduktpaletteByID(2);
  ASSERT_TRUE(europe && america);
  EXPECT_TRUE(europe->IsStandard());
  EXPECT_FALSE(america->IsStandard());
  EXPECT_EQ(europe->Laender()->Count(), 8u);
  EXPECT_EQ(IDs(america->Laender()), (std::vector<std::int32_t>{8, 9}));
  EXPECT_EQ(m.GetProduktpaletteByID(3), nullptr);  // the rebar range is not the anchor programme's

  // Families ordered by name; each range's families and their groups.
  std::vector<std::string> names;
  for (TFamilie* f : *m.Familien()) names.push_back(f->Name());
  // "VIM 500 Rebar" stands before "VIM 500-US" because a space (0x20) sorts before a hyphen
  // (0x2D).
  EXPECT_EQ(names, (std::vector<std::string>{"VBA", "VBA-US", "VIM 500", "VIM 500 Rebar", "VIM 500-US", "VSA"}));
  std::vector<std::string> europeGroups;
  for (TFamilie* f : *m.Familien())
    if (f->Produktpaletten()->Contains(europe))
      for (TGruppe* g : *f->Gruppen()) europeGroups.push_back(g->Name());
  // The groups come out family by family, in the order of the family list. Within VBA, "HCR"
  // precedes "gvz", since H (0x48) has a lower code than g (0x67).
  EXPECT_EQ(europeGroups, (std::vector<std::string>{"VBA A4", "VBA HCR", "VBA gvz", "VIM 500 VAR", "VIM 500 VAR A4",
                                                    "VSA gvz"}));

  TFamilie* vba = m.Familien()->GetByID(1);
  EXPECT_EQ(vba->Krafteinleitung(), TKrafteinleitungType::Kraftkontrolliert);
  EXPECT_FALSE(vba->IsVerbund());
  EXPECT_EQ(vba->NameTranslated(), "VBA");
  EXPECT_EQ(vba->GetSortOrder(europe), 10);
  EXPECT_TRUE(vba->GetUseForAutoCalculation(europe));
  EXPECT_FALSE(m.Familien()->GetByID(2)->GetUseForAutoCalculation(europe));
  EXPECT_EQ(IDs(vba->Bilder()), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(ArtikelIDs(vba->Zubehoerartikel()), (std::vector<std::int32_t>{81}));
  EXPECT_EQ(m.Familien()->GetByID(6)->Krafteinleitung(), TKrafteinleitungType::None);  // no force transfer given
  TFamilie* vim = m.Familien()->GetByID(3);
  EXPECT_TRUE(vim->IsVerbund());
  EXPECT_EQ(vim->Zubehoerartikel()->Count(), 7u);

  TGruppe* var = m.GetGruppeByID(4);
  ASSERT_NE(var, nullptr);
  // Pointers are compared: the group refers to the family object of the list and not to a copy.
  EXPECT_EQ(var->Familie(), vim);
  EXPECT_EQ(var->DisplayName(), "VIM 500 with VAR threaded rod");
  EXPECT_EQ(IDs(var->Dokumente()), (std::vector<std::int32_t>{3, 7}));
  EXPECT_EQ(IDs(var->Bilder()), (std::vector<std::int32_t>{7}));
  EXPECT_TRUE(m.GetGruppeByID(11)->IsSupervisor());
  EXPECT_EQ(m.GetGruppeByID(99), nullptr);
}

TEST_F(BaseMapperTest, ArticlesLeadToTheirAnchors) {
  TDBMapper& m = Load({kAnchor});
  // VBA gvz M12 (anchor 103) and its uncracked twin (153) share the three M12 articles.
  auto lists = m.GetDuebelartikelByDuebelID(103);
  // Both lists are dereferenced below, so the test stops here if either is missing.
  ASSERT_TRUE(lists.DuebelArtikel && lists.SpezialZubehoerArtikel);
  EXPECT_EQ(ArtikelIDs(lists.DuebelArtikel), (std::vector<std::int32_t>{5, 6, 7}));
  EXPECT_EQ(ArtikelIDs(lists.SpezialZubehoerArtikel), (std::vector<std::int32_t>{84}));
  EXPECT_EQ(ArtikelIDs(m.GetDuebelartikelByDuebelID(153).DuebelArtikel), (std::vector<std::int32_t>{5, 6, 7}));
  auto none = m.GetDuebelartikelByDuebelID(999);
  // An anchor without articles gets two null lists and not empty ones, so callers have to test the
  // pointers.
  EXPECT_FALSE(none.DuebelArtikel || none.SpezialZubehoerArtikel);

  TDuebelArtikel* a5 = (*lists.DuebelArtikel)[0];
  EXPECT_EQ(a5->ID(), 505);  // its own ID; the mapper keys it by article ID
  EXPECT_EQ(a5->Name(), "VBA M12x100/10 gvz");
  EXPECT_DOUBLE_EQ(a5->l(), 100.0);
  EXPECT_DOUBLE_EQ(a5->tfix(), 10.0);
  EXPECT_EQ(a5->Kopfform()->Name(), "Hexagon nut");
  EXPECT_EQ(ArtikelIDs(a5->ZubehoerArtikelList()), (std::vector<std::int32_t>{81, 91}));
  // The general article is searched by its article ID, so that it can be compared with the anchor
  // article made for the same number.
  TArtikel* general = m.Artikel()->FirstOrDefault([](TArtikel* a) { return a->ArtikelID() == 5; });
  ASSERT_NE(general, nullptr);
  // The assertion compares pointers. Both views of article 5 share one list of ranges, so a change
  // made through one is seen through the other.
  EXPECT_EQ(a5->Produktpaletten(), general->Produktpaletten());  // one list object
  EXPECT_EQ(general->ArtikelTyp(), TArtikelType::atDuebelartikel);

  // Connection threads by the anchor article's own ID; a sleeve anchor's screws.
  auto vsa = m.GetDuebelartikelByDuebelID(201).DuebelArtikel;
  ASSERT_TRUE(vsa);
  ASSERT_EQ(vsa->Count(), 1u);
  // The thread list hangs on the anchor article, while the screw families below are asked for by
  // anchor ID.
  ASSERT_EQ((*vsa)[0]->AnschlussgewindeDurchmesserList()->Count(), 1u);
  EXPECT_EQ((*(*vsa)[0]->AnschlussgewindeDurchmesserList())[0]->Durchmesser(), "M8");
  auto screws = m.GetSchraubenFamilienByDuebelID(201);
  ASSERT_TRUE(screws);
  EXPECT_EQ(ArtikelIDs((*screws)[0]->SchraubenArtikel()), (std::vector<std::int32_t>{95, 96, 97}));
  // An anchor without screws gives null and not an empty list.
  EXPECT_EQ(m.GetSchraubenFamilienByDuebelID(101), nullptr);

  // Accessories: the dispenser comes with its mixer; mounting kinds; the mortar family's parts.
  TZubehoerArtikel* dispenser = m.ZubehoerArtikelMapper().GetItem(78);
  ASSERT_NE(dispenser, nullptr);
  EXPECT_EQ(ArtikelIDs(dispenser->ZubehoerartikelList()), (std::vector<std::int32_t>{79}));
  EXPECT_EQ(dispenser->ZubehoerTyp(), TZubehoerartikelType::zatAuspresspistole);
  EXPECT_EQ(IDs(dispenser->Bilder()), (std::vector<std::int32_t>{15}));
  TZubehoerArtikel* filling = m.ZubehoerArtikelMapper().GetItem(91);
  EXPECT_EQ(filling->MontageArten(), (TMontageArten{TMontageArt::maDurchsteck, TMontageArt::maVorsteck}));
  EXPECT_DOUBLE_EQ(filling->ScheibenDicke(), 5.0);
  TMoertelFamilie* vim = m.GetMoertelfamilieByID(1);
  EXPECT_EQ(ArtikelIDs(vim->MoertelArtikel()), (std::vector<std::int32_t>{60, 61}));
  EXPECT_EQ(ArtikelIDs(vim->ZubehoerArtikel()), (std::vector<std::int32_t>{77, 78, 79, 80}));
  // The mortar article points back to the family object it was reached from.
  EXPECT_EQ((*vim->MoertelArtikel())[0]->MoertelFamilie(), vim);
  // The archive article is in no range of the programme.
  EXPECT_EQ(m.Artikel()->FirstOrDefault([](TArtikel* a) { return a->ArtikelID() == 99; }), nullptr);

  // Head forms per anchor and per range.
  EXPECT_EQ(IDs(m.GetDuebelKopfformByDuebelID(301)), (std::vector<std::int32_t>{1, 3}));
  // For an unknown anchor the result is null, as with the article lists.
  EXPECT_EQ(m.GetDuebelKopfformByDuebelID(999), nullptr);
  TDuebelKopfform* hex = m.DuebelKopfformen()->GetByID(1);
  EXPECT_EQ(hex->WasherUsage(), TWasherUsageType::Erforderlich);  // "Value" of the first joined table
  EXPECT_EQ(hex->Typ(), THeadVersions::hv_S);                     // "Value_1" of the second
  EXPECT_TRUE(hex->IsStandard());
  EXPECT_EQ(IDs(hex->Produktpaletten()), (std::vector<std::int32_t>{1, 2}));
  // The sort order of a head form also depends on the range, so the range has to be given.
  EXPECT_EQ(hex->GetSortOrder(m.GetProduktpaletteByID(1)), 10);
  EXPECT_EQ(IDs(hex->Bilder()), (std::vector<std::int32_t>{11}));
}

TEST_F(BaseMapperTest, RodsBaseMaterialsAndPerAnchorData) {
  TDBMapper& m = Load({kAnchor});
  // The VAR gvz anchors take the 5.8 and the 8.8 rod.
  auto rods = m.GetAnkerstangenByDuebelID(301);
  ASSERT_TRUE(rods);
  EXPECT_EQ(IDs(rods), (std::vector<std::int32_t>{1, 2}));
  // An anchor that takes no separate rod has no list at all.
  EXPECT_EQ(m.GetAnkerstangenByDuebelID(101), nullptr);
  TAnkerstange* rod = (*rods)[1];
  EXPECT_EQ(rod->Name(), "VAR 8.8 gvz");
  EXPECT_EQ(rod->Material(), TMaterialType::matGV);
  EXPECT_EQ(rod->Festigkeitsklasse(), TFestigkeitsklasseType::fkt8_8);
  // The rod leads to the same group object that the search by ID returns.
  EXPECT_EQ(rod->Gruppe(), m.GetGruppeByID(4));
  EXPECT_EQ(IDs(rod->Bilder()), (std::vector<std::int32_t>{7}));
  EXPECT_EQ(IDs(rod->Produktpaletten()), (std::vector<std::int32_t>{1}));
  ASSERT_EQ(rod->Durchmesser()->Count(), 6u);
  // The rod has six diameters and M12 is the third of them, hence index 2; the next check guards
  // that assumption.
  TAnkerstangeDurchmesser* m12 = (*rod->Durchmesser())[2];
  EXPECT_EQ(m12->Durchmesser(), "M12");
  // As = 84.3 mm², fuk = 800 N/mm²: NRk,s = 84.3 * 800 / 1000 = 67.44 kN, stored as 67.4;
  // VRk,s = 0.5 * 67.44 = 33.72, stored as 33.7.
  EXPECT_DOUBLE_EQ(m12->NRks(), 67.4);
  EXPECT_DOUBLE_EQ(m12->VRks(), 33.7);
  EXPECT_DOUBLE_EQ(m12->dnom(), 12.0);
  EXPECT_EQ(ArtikelIDs(m12->DuebelArtikel()), (std::vector<std::int32_t>{23}));   // VAR M12x160 gvz
  EXPECT_EQ(ArtikelIDs(m12->Zubehoerartikel()), (std::vector<std::int32_t>{72}));  // its brush

  // Base materials with their strength classes; the lightweight concrete has none.
  TDBBaseMaterial* cracked = m.GetBaseMaterialByID(1);
  ASSERT_NE(cracked, nullptr);
  EXPECT_EQ(cracked->MaterialType(), TMemberMaterialType::mmt_ConcreteNormalCr);
  EXPECT_EQ(cracked->VerankerungsgrundFormat(), TVerankerungsgrundFormatType::Gerissen);
  ASSERT_TRUE(cracked->Strengths());
  EXPECT_EQ(cracked->Strengths()->Count(), 7u);
  EXPECT_EQ(IDs(cracked->Bilder()), (std::vector<std::int32_t>{17}));
  // A material without strength classes returns null, so its list has to be tested before use.
  EXPECT_EQ(m.GetBaseMaterialByID(5)->Strengths(), nullptr);
  TDBBaseMaterial* brick = m.GetBaseMaterialByID(6);
  EXPECT_EQ(brick->VerankerungsgrundMaterial(), TVerankerungsgrundMaterialType::Ziegel);
  EXPECT_DOUBLE_EQ(brick->BrickLength(), 240.0);
  EXPECT_EQ(brick->Format(), "2DF");

  // Strength factors per anchor: psi of C30/37 for an expansion anchor is sqrt(37/25) =
  // 1.2166 (stored 1.217), for a bonded one (37/25)^0.1 = 1.0400 (stored 1.04).
  struct TCase {
    std::int32_t FDuebel;
    double FPsi, FKb;
  };
  // One expansion anchor and one bonded anchor are enough to show that the factors come from the
  // anchor's own rows: the same strength class gives 1.217 for one and 1.04 for the other.
  for (const TCase& c : {TCase{103, 1.217, 0.0}, TCase{301, 1.04, 1.0}}) {
    SCOPED_TRACE(c.FDuebel);
    auto infos = m.GetBaseMaterialStrengthByDuebelID(c.FDuebel);
    ASSERT_EQ(infos->size(), 7u);
    // C30/37 is the third of the seven classes. The class is checked before its factors, so a
    // changed order shows up as such and not as a wrong factor.
    const auto& c30 = (*infos)[2];
    EXPECT_EQ(c30.FBaseMaterialStrength->StrengthClass(), TMemberStrengthClassType::C30_37);
    EXPECT_DOUBLE_EQ(c30.FPsiValue, c.FPsi);
    EXPECT_DOUBLE_EQ(c30.FKbValue, c.FKb);
    EXPECT_EQ(infos->GetBaseMaterialStrengthList()->Count(), 7u);
  }
  // Unlike the other getters per anchor, this one answers an unknown ID with an empty list, so its
  // result can be walked without a null test.
  auto empty1 = m.GetBaseMaterialStrengthByDuebelID(999);
  auto empty2 = m.GetBaseMaterialStrengthByDuebelID(999);
  ASSERT_TRUE(empty1 && empty2);
  EXPECT_TRUE(empty1->empty());
  EXPECT_NE(empty1, empty2);  // a new list each time

  // Programmes and drilling-and-cleaning combinations per anchor.
  EXPECT_EQ(m.GetProgrammeByDuebelID(301)->Items(), (std::vector<std::string>{kAnchor, kRebar}));
  EXPECT_EQ(m.GetProgrammeByDuebelID(101)->Items(), (std::vector<std::string>{kAnchor}));
  EXPECT_EQ(m.GetProgrammeByDuebelID(999), nullptr);
  auto combos = m.GetBohrverfahren_ReinigungstypByDuebelID(301);
  ASSERT_TRUE(combos);
  // Four combinations yield only three drilling methods, because the set below holds a method once
  // even when it is combined with more than one kind of cleaning.
  ASSERT_EQ(combos->Count(), 4u);
  EXPECT_EQ(combos->GetBohrverfahrenTypeSet(),
            (TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren, TBohrverfahrenType::bvtDiamantbohren,
                                   TBohrverfahrenType::bvtHohlbohren}));
  // The method alone would be ambiguous, so the search takes the drilling method and the kind of
  // cleaning together.
  TBohrverfahren_Reinigungstyp* premium = combos->GetItemByBohrverfahrenReinigungstyp(
      TBohrverfahrenType::bvtHammerbohren, TReinigungsType::rtPremium);
  ASSERT_NE(premium, nullptr);
  EXPECT_DOUBLE_EQ(premium->Gamma_instNWaterfilled(), 1.0);
  EXPECT_DOUBLE_EQ(premium->Gamma_McWaterfilled(), 1.5);
  // The fourth combination is one without a cleaning type, which is held as rtNone.
  EXPECT_EQ((*combos)[3]->ReinigungsTyp(), TReinigungsType::rtNone);
  EXPECT_EQ(m.GetBohrverfahren_ReinigungstypByDuebelID(101), nullptr);
}

// Covers records with optional parts: a picture without a material falls back to matOther, and a
// document without an end of validity gives 0.0.
TEST_F(BaseMapperTest, PicturesProfilesAndDocuments) {
  TDBMapper& m = Load({kAnchor});
  TBild* bolt = m.GetBildByID(1);
  EXPECT_EQ(bolt->Material(), TMaterialType::matGV);
  EXPECT_TRUE(IsPNG(bolt->Image()));
  EXPECT_FALSE(bolt->ImageSmall().empty());
  EXPECT_EQ(m.GetBildByID(3)->Material(), TMaterialType::matOther);  // no material given
  EXPECT_EQ(m.GetBildByID(6)->BildTyp(), TBildType::btMontageConcrete);

  const auto& profiles = *m.AllProfiles();
  // The name decides the position in the list, so the profile below is fetched by ID and not by
  // index.
  EXPECT_EQ(profiles[0]->Name(), "HEA 200");  // ordered by name
  TDBProfil* upe = profiles.GetByID(4);
  EXPECT_EQ(upe->Typ(), TProfilType::ptUPE);
  EXPECT_DOUBLE_EQ(upe->ey(), 22.8);
  EXPECT_DOUBLE_EQ(upe->Dicke(), 6.0);

  TDokumentNummer* eta = m.Dokumente()->GetByID(1);
  EXPECT_EQ(eta->Name(), "ETA-21/0101");
  EXPECT_EQ(eta->DokumentTyp(), TDokumentType::dtZulassung);
  EXPECT_DOUBLE_EQ(eta->GueltigVon(), 44270.0);  // 2021-03-15
  EXPECT_EQ(eta->StandardSprache()->ID(), 1);
  EXPECT_EQ(eta->DokumentDateien()->Count(), 3u);
  // Validity dates are numbers of days, so code that compares them must treat 0.0 as having no end
  // and not as a very early day.
  EXPECT_DOUBLE_EQ(m.Dokumente()->GetByID(6)->GueltigBis(), 0.0);  // open-ended
  EXPECT_EQ(m.Dokumente()->GetByID(3)->MoertelfamilieID(), 1);
}

// The fault mended: a range that two of the programmes offer is loaded once, is the standard
// range when either programme names it so, and links each of its countries once.
TEST_F(BaseMapperTest, ARangeOfTwoProgrammesIsLoadedOnce) {
  // The programmes offer ranges 1, 2 and 1, 3. Their union is 1, 2, 3, with range 1 present once.
  TDBMapper& m = Load({kAnchor, kRebar});
  EXPECT_EQ(IDs(m.Produktpaletten()), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_TRUE(m.GetProduktpaletteByID(1)->IsStandard());   // the anchor programme's
  EXPECT_FALSE(m.GetProduktpaletteByID(2)->IsStandard());
  EXPECT_TRUE(m.GetProduktpaletteByID(3)->IsStandard());   // the rebar programme's
  // Still 8 countries, the same as with the anchor programme alone; counting the shared range per
  // programme would raise the number.
  EXPECT_EQ(m.GetProduktpaletteByID(1)->Laender()->Count(), 8u);
  // Under the anchor programme alone range 3 is not loaded. With both programmes, families, mortar
  // families and rods link to it as well, and to range 1 just once.
  EXPECT_EQ(IDs(m.Familien()->GetByID(3)->Produktpaletten()), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(IDs(m.GetMoertelfamilieByID(1)->Produktpaletten()), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(IDs(m.GetAnkerstangenByDuebelID(301)->First()->Produktpaletten()), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(m.Sprachen()->Count(), 13u);  // the language libraries of both, each language once
}

// An unknown programme name is no error: the load goes through, and whatever depends on ranges or
// on the programme's languages stays empty.
TEST_F(BaseMapperTest, AProgrammeWithoutRangesLoadsNoArticles) {
  TDBMapper& m = Load({"Velk Nothing"});
  EXPECT_EQ(m.Laender()->Count(), 10u);  // no country filter
  EXPECT_TRUE(m.Sprachen()->IsEmpty());
  EXPECT_TRUE(m.Produktpaletten()->IsEmpty());
  EXPECT_TRUE(m.Artikel()->IsEmpty());
  EXPECT_TRUE(m.ZubehoerArtikel()->IsEmpty());
  EXPECT_FALSE(m.GetDuebelartikelByDuebelID(103).DuebelArtikel);
  // With no languages loaded, a country has no standard language, so code that follows this link
  // must be ready for null.
  EXPECT_EQ(m.Laender()->GetByISO2Code("DE")->StandardSprache(), nullptr);
  EXPECT_EQ(m.Familien()->Count(), 6u);  // families are not filtered; they have no ranges then
  // The list itself exists and is empty, so it can be asked without a null test.
  EXPECT_TRUE(m.Familien()->GetByID(1)->Produktpaletten()->IsEmpty());
}

TEST_F(BaseMapperTest, TheCountryFilterListsTheProgrammesCountries) {
  TDBMapper& m = Load({kRebar}, true);
  std::vector<std::string> names;
  for (TLand* l : *m.Laender()) names.push_back(l->ISO2Code());
  // The countries are ordered by name and not by code: Österreich comes last because Ö sorts
  // behind the plain letters.
  EXPECT_EQ(names, (std::vector<std::string>{"DE", "CH", "AT"}));
  // The United States come for their English language only: loaded, not listed.
  EXPECT_EQ(m.Sprachen()->Count(), 6u);
  TSprache* enUS = m.Sprachen()->GetByLCID(1033);
  ASSERT_NE(enUS, nullptr);
  ASSERT_NE(enUS->Land(), nullptr);
  EXPECT_EQ(enUS->Land()->ISO2Code(), "US");
  // A language can lead to a country that Laender() does not contain. Code that looks such a
  // country up in the list must expect to find nothing.
  EXPECT_FALSE(m.Laender()->Contains(enUS->Land()));
  EXPECT_EQ(IDs(m.Produktpaletten()), (std::vector<std::int32_t>{1, 3}));
}

// A database of more ranges than the engine takes bound parameters (999): the articles are
// those of the loaded ranges all the same. 1500 ranges 1001 to 2500 of the anchor programme
// come on top of the sample's Europe (1) and North America (2).
TEST_F(BaseMapperTest, ArticlesOfMoreRangesThanBoundParametersLoad) {
  // The recursive query counts from 1001 to 2500, which makes 1500 rows, and the condition ID >
  // 1000 links just these to the programme. The four articles each sit in one range: the last
  // added, the archive, the rebar range and the first added.
  TSampleCopy copy(
      "WITH RECURSIVE n(i) AS (SELECT 1001 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
      "INSERT INTO Produktpalette SELECT i, 'Range ' || i, 30000 + i FROM n;"
      "INSERT INTO Programm_Produktpalette (Programm_ID, Produktpalette_ID) SELECT 1, ID FROM Produktpalette "
      "WHERE ID > 1000;"
      "INSERT INTO Artikel VALUES (9001, 0, 'X-9001', 'in the last added range', 1, 59001, 0.1, '');"
      "INSERT INTO Artikel VALUES (9002, 0, 'X-9002', 'in the archive only', 1, 59002, 0.1, '');"
      "INSERT INTO Artikel VALUES (9003, 0, 'X-9003', 'in the rebar range only', 1, 59003, 0.1, '');"
      "INSERT INTO Artikel VALUES (9004, 0, 'X-9004', 'in the first added range', 1, 59004, 0.1, '');"
      "INSERT INTO Artikel_Produktpalette (Artikel_ID, Produktpalette_ID) VALUES (9001, 2500), (9002, 4), "
      "(9003, 3), (9004, 1001);");
  Open(copy.Path());
  TDBMapper& m = Load({kAnchor});
  EXPECT_EQ(m.LoadStep(), "");
  // These 1502 ranges are more than the 999 parameters one statement could bind.
  EXPECT_EQ(m.Produktpaletten()->Count(), 2u + 1500u);
  // The sample's 79 articles of the two ranges, and 9001 and 9004.
  EXPECT_EQ(m.Artikel()->Count(), 79u + 2u);
  // Articles in the first and in the last added range show whether either end of the range list
  // gets lost. The two in foreign ranges show that the filter is not simply left out when the list
  // is long.
  const struct {
    std::int32_t FArtikelID;
    bool FLoaded;
  } cases[] = {{9001, true}, {9002, false}, {9003, false}, {9004, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FArtikelID);
    // FirstOrDefault returns null when nothing matches, so one comparison covers both the loaded
    // and the absent articles.
    const TArtikel* artikel = m.Artikel()->FirstOrDefault([&](TArtikel* a) { return a->ArtikelID() == c.FArtikelID; });
    EXPECT_EQ(artikel != nullptr, c.FLoaded);
  }
}

TEST_F(BaseMapperTest, OptionalTablesAndColumnsMayBeMissing) {
  // Four tables are dropped and five lose columns. KeepColumns lists what remains, so a column
  // named in a check below but not here is one the mapper has to do without.
  TSampleCopy copy(
      "DROP TABLE AnschlussgewindeDurchmesser; DROP TABLE Duebel_Bohrverfahren_Reinigung;"
      "DROP TABLE ZubehoerArtikel_ZubehoerArtikel; DROP TABLE Ankerstange_Produktpalette;" +
      KeepColumns("Duebel_BaseMaterial_Strength", "ID, Duebel_ID, BaseMaterial_Strength_ID, PsiValue") +
      KeepColumns("DuebelKopfform_Produktpalette", "ID, DuebelKopfform_ID, Produktpalette_ID") +
      KeepColumns("Familie_Produktpalette", "ID, Familie_ID, Produktpalette_ID, Sortorder") +
      KeepColumns("Artikel", "ArtikelID, ArtikelTyp_ID, Artikelnummer, Name, VE, ResID, ResName") +
      KeepColumns("Profil", "ID, Profiltyp_ID, Name, Hoehe, Breite, Dicke, A, Wy, Wz, Iy, Iz"));
  Open(copy.Path());
  TDBMapper& m = Load({kAnchor});
  // A missing optional table means that its mapper does not exist, so callers of these two getters
  // have to test for null.
  EXPECT_EQ(m.AnschlussgewindeDurchmesserMapper(), nullptr);
  EXPECT_EQ(m.Bohrverfahren_ReinigungstypMapper(), nullptr);
  // Only two of the dropped tables have a load step of their own: 33 - 2 = 31. The other two are
  // link tables read along with another mapper's data.
  EXPECT_EQ(m.LoadOrder().size(), 31u);
  // A missing link table leaves an empty list on the record, whereas the combinations per anchor
  // checked next are null because their mapper is missing.
  EXPECT_TRUE((*m.GetDuebelartikelByDuebelID(201).DuebelArtikel)[0]->AnschlussgewindeDurchmesserList()->IsEmpty());
  EXPECT_EQ(m.GetBohrverfahren_ReinigungstypByDuebelID(301), nullptr);
  EXPECT_TRUE(m.ZubehoerArtikelMapper().GetItem(78)->ZubehoerartikelList()->IsEmpty());
  EXPECT_TRUE(m.GetAnkerstangenByDuebelID(301)->First()->Produktpaletten()->IsEmpty());
  const auto& c30 = (*m.GetBaseMaterialStrengthByDuebelID(301))[2];
  EXPECT_DOUBLE_EQ(c30.FPsiValue, 1.04);
  // The four Kb factors have lost their columns and stay at zero, while PsiValue, which was kept,
  // is still read.
  EXPECT_EQ(c30.FKbValue + c30.FKb_SeisValue + c30.FKb_100YValue + c30.FKb_Seis_100YValue, 0.0);
  EXPECT_TRUE(m.DuebelKopfformen()->GetByID(1)->Produktpaletten()->IsEmpty());  // no sort order, no range
  // Without its column the flag counts as set. With the full table the same family and range give
  // false, so the default is visible here.
  EXPECT_TRUE(m.Familien()->GetByID(2)->GetUseForAutoCalculation(m.GetProduktpaletteByID(1)));
  EXPECT_EQ(m.Artikel()->First()->Gewicht(), 0.0);
  EXPECT_EQ(m.AllProfiles()->GetByID(4)->ey(), 0.0);
}

// The copy adds two countries without a language of their own, so their standard language has to
// come from the fall-back.
TEST_F(BaseMapperTest, CountriesWithoutAStandardLanguageOfTheirOwn) {
  // Luxembourg's standard family is French but it has no language: it takes the first French
  // language of all (by name, "Français (Canada)"); Liechtenstein has no standard family and
  // takes the first English one ("English (Canada)").
  TSampleCopy copy(
      "INSERT INTO Land VALUES (11, 'Luxembourg', 'Luxembourg', 442, 'LU', 'LUX', NULL, NULL);"
      "INSERT INTO Land VALUES (12, 'Liechtenstein', 'Liechtenstein', 438, 'LI', 'LIE', NULL, NULL);"
      "INSERT INTO Land_StandardSprachfamilie VALUES (11, 11, 12);");
  Open(copy.Path());
  TDBMapper& m = Load({kAnchor});
  TLand* lu = m.Laender()->GetByISO2Code("LU");
  TLand* li = m.Laender()->GetByISO2Code("LI");
  ASSERT_TRUE(lu && li);
  // "Français (Canada)" comes before "Français (France)" by name, so language 12 is chosen and not
  // 6.
  EXPECT_EQ(lu->StandardSprache()->ID(), 12);
  // This 12 is the ID of a language family, not of a language. The family is listed once, from the
  // standard link alone, because no own language adds it a second time.
  EXPECT_EQ(IDs(lu->SprachFamilien()), (std::vector<std::int32_t>{12}));
  EXPECT_EQ(li->StandardSprache()->ID(), 11);
  EXPECT_TRUE(li->SprachFamilien()->IsEmpty());
  // The copy gives neither country a row with a unit system, and unit system 1 is used for them.
  EXPECT_EQ(li->Einheit()->ID(), 1);
  EXPECT_TRUE(li->Flagge16().empty());

  // Without any language of family 41 the fall-back fails.
  TEinheitMapper einheiten(*FDB);
  TSprachFamilieMapper familien(*FDB, {kAnchor});
  TLandMapper laender(*FDB, {kAnchor}, einheiten, familien, false);
  // The country mapper holds references to the other two and looks records up in them, so it has
  // to load last.
  einheiten.LoadFromDB();
  familien.LoadFromDB();
  laender.LoadFromDB();
  try {
    // The empty list leaves the fall-back nothing to choose from. Handing it in directly reaches
    // this error without building another database.
    laender.SetStandardsprachen(std::make_shared<TSprachList>());
    FAIL() << "no standard language";
  } catch (const EDuebelDBError& e) {
    EXPECT_STREQ(e.what(), "Standardlanguage not available.");
  }
}

// ---- the base reader ---------------------------------------------------------------------------

bool LogHasKey(const TDuebelDB& aDB) {
  // The key is searched as part of each line, so it is also found inside a longer message.
  const std::string key = testing::ProductDBKey();
  return std::any_of(aDB.ErrorLog().begin(), aDB.ErrorLog().end(),
                     [&](const std::string& l) { return l.find(key) != std::string::npos; });
}

// The loop loads twice with one reader. The first pass closes the connection, so the second proves
// that the reader opens it again by itself.
TEST(BaseDBReader, LoadsInsideARolledBackTransactionAndClosesTheConnection) {
  TLiteConnection c;
  c.SetDatabase(testing::ProductDBPath());
  c.SetEncryptionKey(testing::ProductDBKey());
  TBaseDBReader reader(c, kAnchor, false);
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(reader.LoadBaseTables());
    EXPECT_FALSE(c.Connected());
    // No query may remain registered once the connection is closed.
    EXPECT_EQ(reader.QueryList().Count(), 0u);
  }
  EXPECT_TRUE(reader.ErrorLog().empty());
  // The lists are read after the connection was closed, so the records do not depend on it.
  EXPECT_EQ(reader.Laender()->Count(), 10u);
  EXPECT_EQ(reader.Gruppen()->Count(), 11u);
  EXPECT_EQ(reader.Familien()->Count(), 6u);
  EXPECT_EQ(reader.GetBaseMaterials()->Count(), 6u);
}

// The fault mended: a failed load is reported to the caller and its reason is in the error
// log, with the table whose load failed; the key never is.
TEST(BaseDBReader, ReportsAndLogsEveryFailure) {
  // Each case damages a copy of the sample with one script and names the first log line and the
  // table that must be blamed.
  struct TCase {
    const char* FScript;
    const char* FMessage;
    const char* FTable;
  };
  // The blamed table is the one being loaded when the fault shows, not always the one the script
  // changes: deleting a row from Einheit surfaces in Land, and a wrong class name in StrengthClass
  // surfaces in BaseMaterial_Strength.
  const TCase cases[] = {
      {"INSERT INTO Land_Sprachfamilie VALUES (14, 'Deutsch (Luxemburg)', 'German (Luxembourg)', 'LU', 4103, 1252, "
       "850, 7, 99); INSERT INTO Land_Sprachfamilie_SprachDLL VALUES (14, 14, 1);",
       "DB Error - Country not assigned", "Land_Sprachfamilie"},
      {"UPDATE StrengthClass SET StrengthClassName = 'C99_99' WHERE StrengthClassID = 3;",
       "Enumeration comparison Error", "BaseMaterial_Strength"},
      {"UPDATE Profiltyp SET Name = 'ptNone' WHERE ID = 1;", "Enumeration comparison Error", "Profil"},
      {"DELETE FROM Einheit WHERE ID = 1;", "Item not found (Einheit.ID = 1)", "Land"},
      {"UPDATE Land_Programm SET Einheit_ID = 7 WHERE ID = 8;", "Item not found (Einheit_ID = 7)", "Land"},
      {"UPDATE Land SET Flagge16 = 'flag' WHERE ID = 3;", "Invalid class typecast", "Land"},
      {"UPDATE BildTyp SET Value = 99 WHERE ID = 1;", "Invalid value 99 in column Value", "Bild"},
      {"UPDATE Dokument SET DokumentNummer_ID = 99 WHERE ID = 2;", "Item not found (DokumentNummer_ID = 99)",
       "Dokument"},
      {"INSERT INTO Artikel_Produktpalette VALUES (999, 98, 1);"
       "INSERT INTO ZubehoerArtikel VALUES (98, 98, 1, 0, 0, '', NULL, 0, NULL);",
       "Item not found (Artikel_ID = 98)", "ZubehoerArtikel"},
      {"UPDATE DuebelArtikel SET DuebelKopfform_ID = 99 WHERE DuebelArtikelID = 505;",
       "Item not found (DuebelKopfform_ID = 99)", "DuebelArtikel"},
      {"UPDATE Gruppe SET Familie_ID = 99 WHERE ID = 4;", "Item not found (Familie_ID = 99)", "Gruppe"},
      {"UPDATE Ankerstange SET Material_ID = 99 WHERE ID = 2;", "Item not found (Material_ID = 99)", "Ankerstange"},
      {"UPDATE BaseMaterial SET MaterialType_ID = 99 WHERE ID = 1;", "Item not found (MaterialType_ID = 99)",
       "BaseMaterial"},
      {"INSERT INTO Familie_Produktpalette VALUES (99, 1, 1, 5, 1);", "Duplicates not allowed", "Familie"},
      {"DROP TABLE Duebel_Programm;", "no such table: Duebel_Programm", "Duebel_Programm"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.FScript);
    // For the Familie case the table is rebuilt before the insert runs. Copying it with all
    // columns drops its key, so the database accepts the second row and the mapper itself has to
    // object.
    std::string script = c.FScript;
    // A second row for the same family and range needs the table without its unique key.
    if (std::string(c.FTable) == "Familie")
      script = KeepColumns("Familie_Produktpalette", "*") + script;
    TSampleCopy copy(script);
    TLiteConnection connection;
    connection.SetDatabase(copy.Path());
    connection.SetEncryptionKey(testing::ProductDBKey());
    TBaseDBReader reader(connection, kAnchor, false);
    // The failure comes back as false and not as an exception, and even then the connection must
    // be closed and no query left over.
    EXPECT_FALSE(reader.LoadBaseTables());
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(reader.QueryList().Count(), 0u);
    const auto& log = reader.ErrorLog();
    // One failure writes two lines: the message first, then, after a tab, the step and the table.
    // The exact count also rules out repeated entries.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], c.FMessage);
    EXPECT_EQ(log[1], std::string("\tLoadBaseTables: table ") + c.FTable);
    // The mapper is still reachable after a failed load and keeps the name of the table it stopped
    // at.
    EXPECT_EQ(reader.DBMapper()->LoadStep(), c.FTable);
    EXPECT_FALSE(LogHasKey(reader));
  }
}

// A base mapper that writes while it loads: the reader's transaction must take it back.
class TWritingMapper : public TDBMapper {
 public:
  // The database reference is kept here as well, because LoadFromDB below needs the connection for
  // its script.
  TWritingMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammes, bool aUseLandFilter)
      : TDBMapper(aDB, aProgrammes, aUseLandFilter), FDatabase(aDB) {}
  // The script runs before the base class reads, so the load itself sees the changed row. It
  // changes data and also creates a table, since a rollback has to undo both.
  void LoadFromDB() override {
    FDatabase.Connection().ExecuteScript(
        "UPDATE Land SET ISO2Code = 'XX' WHERE ISO2Code = 'AT';"
        "CREATE TABLE Written (x); INSERT INTO Written VALUES (1);");
    TDBMapper::LoadFromDB();
  }

 private:
  TDuebelDB& FDatabase;
};

TEST(BaseDBReader, NoWriteOfALoadSurvivesIt) {
  TSampleCopy copy;
  {
    // The inner block ends the first reader and its connection before the file is looked at again.
    TLiteConnection c;
    c.SetDatabase(copy.Path());
    c.SetEncryptionKey(testing::ProductDBKey());
    // This constructor takes a function that makes the mapper, which is how the writing variant
    // gets into an otherwise ordinary reader.
    TBaseDBReader writing(
        c, {kAnchor},
        [](TDuebelDB& aDB, const std::vector<std::string>& aProgrammes, bool aUseLandFilter) {
          return std::make_unique<TWritingMapper>(aDB, aProgrammes, aUseLandFilter);
        },
        false);
    ASSERT_TRUE(writing.LoadBaseTables());
    // Without this check the test could pass because the update never happened; finding "XX"
    // proves that it did.
    EXPECT_NE(writing.Laender()->GetByISO2Code("XX"), nullptr);  // the load saw its own write
  }
  TLiteConnection c;
  c.SetDatabase(copy.Path());
  c.SetEncryptionKey(testing::ProductDBKey());
  // A second reader on a new connection shows what is really in the file and not what the first
  // one kept in memory.
  TBaseDBReader reader(c, kAnchor, false);
  ASSERT_TRUE(reader.LoadBaseTables());
  EXPECT_NE(reader.Laender()->GetByISO2Code("AT"), nullptr);
  EXPECT_EQ(reader.Laender()->GetByISO2Code("XX"), nullptr);
  // The reader has closed the connection after its load, so it has to be opened again for the
  // script.
  c.Connect();
  // Creating a table that exists is an error in SQL, so success here proves that the first one was
  // rolled back.
  EXPECT_NO_THROW(c.ExecuteScript("CREATE TABLE Written (x);"));  // the table is gone as well
  c.Disconnect();
}

// A file cut short or gone after the first load: the next load reports it. A wrong key, a
// truncated and a damaged file all give the one connection error; the error log adds the
// database's own reason, so that the log tells them apart (never the key).
TEST(BaseDBReader, AFileCutOrGoneBeforeTheLoadIsReported) {
  TSampleCopy copy;
  TLiteConnection c;
  c.SetDatabase(copy.Path());
  c.SetEncryptionKey(testing::ProductDBKey());
  TBaseDBReader reader(c, kAnchor, false);
  // The first load must succeed, both to prove that the copy is intact and to fill the lists that
  // are checked at the end.
  ASSERT_TRUE(reader.LoadBaseTables());
  // The reader has closed its connection by now, so the file can be changed between two loads.
  std::filesystem::resize_file(copy.Path(), std::filesystem::file_size(copy.Path()) - 1000);
  EXPECT_FALSE(reader.LoadBaseTables());
  // This failure happens while connecting, before any table is read, so the second line names the
  // step "connect" instead of a table and a third gives the database's reason.
  EXPECT_EQ(reader.ErrorLog(), (std::vector<std::string>{"Connection Error (DB: " + copy.Path() + ")",
                                                         "\tLoadBaseTables: connect",
                                                         "\tDatabase: the database file is truncated"}));
  EXPECT_FALSE(c.Connected());

  std::filesystem::remove(copy.Path());
  EXPECT_FALSE(reader.LoadBaseTables());
  // The log is not emptied between loads: three lines from the truncated file plus two for the
  // missing one make 5, so the new entries start at index 3.
  ASSERT_EQ(reader.ErrorLog().size(), 5u);
  EXPECT_EQ(reader.ErrorLog()[3], "DB File " + copy.Path() + " not found.");
  EXPECT_EQ(reader.ErrorLog()[4], "\tLoadBaseTables: connect");
  // The failed connection came before any mapper was cleared, so callers can go on using the
  // records of the last good load.
  EXPECT_EQ(reader.Laender()->Count(), 10u);  // the lists of the last load stay
}

}  // namespace
}  // namespace db
