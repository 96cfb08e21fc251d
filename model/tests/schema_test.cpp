/*
 * Compares the table classes of the schema header with the names written out in kExpectedSchema.
 * ParseExpected turns each text row into a TExpectedTable under its class name, kActualSchema
 * holds pointers to the static functions of the classes under the same names, and the first test
 * joins the two maps by that key. The static assertions settle at compile time which classes can
 * be asked for a table name or a column list, so a breach stops the build instead of failing a
 * test. The last tests pin single names and the independence of the returned lists.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/schema/duebel_db_consts.h"

using namespace model;

namespace {

// The schema as the product database has it: table class | table | ID column | columns.
constexpr std::string_view kExpectedSchema = R"(
| `TArtikelDBFields` | `Artikel` | `ArtikelID` | `ArtikelTyp_ID`, `Artikelnummer`, `Name`, `VE`, `ResID`, `Gewicht`, `ResName` |
| `TDuebelArtikelDBFields` | `DuebelArtikel` | `DuebelArtikelID` | `Artikel_ID`, `tfix`, `l`, `MSU`, `DuebelKopfform_ID`, `AnforderungErfuelltAb`, `dh`, `DurchmesserUScheibe`, `HoeheUScheibe`, `l_th`, `l_sdmin`, `Schwellenanker` |
| `TMoertelArtikelDBFields` | `MoertelArtikel` | `MoertelArtikelID` | `Artikel_ID`, `Durchmesser`, `DurchmesserPrefix`, `Moertelfamilie_ID`, `MoertelArtikelTyp_ID`, `Volumen`, `hef` |
| `TSchraubenArtikelDBFields` | `SchraubenArtikel` | `SchraubenArtikelID` | `Artikel_ID`, `Durchmesser`, `DurchmesserPrefix`, `Material_ID`, `Schraubenfamilie_ID`, `tfix`, `Tinst` |
| `TZubehoerArtikelDBFields` | `ZubehoerArtikel` | `ZubehoerArtikelID` | `Artikel_ID`, `Zubehoertyp_ID`, `DurchmesserMin`, `DurchmesserMax`, `DurchmesserPrefix`, `Bild_ID`, `ScheibenDicke` |
| `TAnschlussgewindeDurchmesserDBFields` | `AnschlussgewindeDurchmesser` | `ID` | `ID`, `DuebelArtikelID`, `Durchmesser` |
| `TFamilieDBFields` | `Familie` | `ID` | none (no column list) |
| `TGruppeDBFields` | `Gruppe` | `ID` | none (no column list) |
| `TMoertelFamilieDBFields` | `MoertelFamilie` | `ID` | `ID`, `Name`, `Bild_ID`, `IsSupervisor`, `DisplayName`, `FireDBName` |
| `TSchraubenFamilieDBFields` | `SchraubenFamilie` | `ID` | `StandardBezeichnung`, `Bild`, `Norm` |
| `TDuebelKopfformDBFields` | `DuebelKopfform` | `ID` | `StandardBezeichnung`, `Bild`, `Bild2`, `DuebelKopfform-IsUnterlegscheibeErlaubt`, `WasherUsageType_ID`, `DuebelKopfformTyp_ID`, `IsStandard` |
| `TAnkerstangeDBFields` | `Ankerstange` | `ID` | `Bezeichnung`, `DuebelGruppe_ID`, `Material_ID`, `Festigkeitsklasse_ID` |
| `TAnkerstangeDurchmesserDBFields` | `AnkerstangeDurchmesser` | `ID` | `Ankerstange_ID`, `Durchmesser`, `Kerndurchmesser`, `Spannungsquerschnitt`, `NRk_s`, `VRk_s`, `MRk_s`, `Flankendurchmesser`, `d_nom` |
| `TCustomDuebelExDBFields` | `DuebelEx` | `ID` | `ID`, `Duebel_ID`, `Nrks`, `Vrks`, `Mrks0`, `smin`, `cmin`, `GammaMs`, `GammaMp`, `GammaMc`, `GammaMsq`, `GammaMsqm`, `AbminderungStahlversagenQuer`, `ErhoehtesDfZulaessig` |
| `TCustomDuebelSimpleConcreteEC_DBFields` | `DuebelSimpleConcreteEC` | `ID` | `Duebel_ID`, `Mrks0`, `GammaMsqm`, `scrn`, `ccrn`, `smin`, `cmin`, `sminRand`, `cminRand` |
| `TBrandbeanspruchungDBFields` | `Brandbeanspruchung` | `ID` | `Duebel_ID`, `Nrksfi30`, `Nrksfi60`, `Nrksfi90`, `Nrksfi120`, `Nrkpfi30`, `Nrkpfi60`, `Nrkpfi90`, `Nrkpfi120`, `Nrkcfi30`, `Nrkcfi60`, `Nrkcfi90`, `Nrkcfi120`, `Vrksfi30`, `Vrksfi60`, `Vrksfi90`, `Vrksfi120`, `Mrks0fi30`, `Mrks0fi60`, `Mrks0fi90`, `Mrks0fi120`, `scrnfi`, `ccrnfi`, `cminfi`, `sminfi`, `K8_fi` |
| `TSeismikTR029DBFields` | `SeismikTR029` | `SeismikTR029ID` | `Duebel_ID`, `AlphaSeis_Kombiniert_1`, `AlphaSeis_Kombiniert_n`, `AlphaGap_Kombiniert_Lochspiel`, `AlphaGap_Kombiniert_KeinLochspiel`, `UseAlphaFactors`, `AlphaNs_Seis_C1`, `AlphaNs_Seis_C2`, `AlphaNp_Seis_C1`, `AlphaNp_Seis_C2`, `AlphaVs_Seis_C1`, `AlphaVs_Seis_C2` |
| `TTemperaturbereichTR029DBFields` | `TemperaturbereichTR029` | `ID` | `Duebel_ID`, `KurzzeitTemperatur`, `LangzeitTemperatur`, `TauRk_Trocken`, `TauRk_Wassergefuellt`, `TauRk_UnterWasser`, `Delta_N_0`, `Delta_N_unendlich`, `Delta_V_0`, `Delta_V_unendlich` |
| `TTemperaturbereichSeismikTR029DBFields` | `TemperaturbereichSeismikTR029` | `TemperaturbereichSeismikTR029ID` | `Duebel_ID`, `IsSeismicCx`, `KurzzeitTemperatur`, `LangzeitTemperatur`, `TauRk_Trocken`, `TauRk_Wassergefuellt`, `Delta_N_seis`, `Delta_V_seis`, `Delta_N_seis_ULS`, `Delta_V_seis_ULS` |
| `TBohrverfahrenReinigungstypDBFields` | `Duebel_Bohrverfahren_Reinigung` | `ID` | `ID`, `Duebel_Bohrverfahren_ID`, `Reinigungstyp_ID`, `Gamma_instN`, `Gamma_Mc`, `Gamma_Mp`, `Gamma_Msp`, `Gamma_instNWaterfilled`, `Gamma_McWaterfilled`, `Gamma_MpWaterfilled`, `Gamma_MspWaterfilled` |
| `TBaseMaterialDBFields` | `BaseMaterial` | `ID` | `Name`, `ResID`, `Standard`, `MaterialType_ID`, `BrickLength`, `BrickWidth`, `BrickHeight`, `IsBrickSizeMinimum`, `IsStrengthAndDensityMinimum`, `IsOnlyStretcherBond`, `VerankerungsgrundMaterial_ID`, `VerankerungsgrundTyp_ID`, `StandardStossfugenBreite`, `Hersteller`, `Format` |
| `TBaseMaterial_PictureDBFields` | `BaseMaterial_Picture` | `ID` | `BaseMaterial_ID`, `Picture_ID` |
| `TBaseMaterial_StrengthDBFields` | `BaseMaterial_Strength` | `ID` | `BaseMaterial_ID`, `StrengthClass_ID`, `Density` |
| `TMaterialTypeDBFields` | `MaterialType` | `MaterialTypeID` | `MaterialTypeValue`, `MaterialTypeName` |
| `TStrengthClassDBFields` | `StrengthClass` | `StrengthClassID` | `StrengthClassValue`, `StrengthClassName` |
| `TVerankerungsgrundMaterialDBFields` | `VerankerungsgrundMaterial` | `ID` | `Value`, `Name` |
| `TVerankerungsgrundTypDBFields` | `VerankerungsgrundTyp` | `ID` | `Value`, `Name` |
| `TMaterialDBFields` | `Material` | `ID` | `Value`, `Name` |
| `TFestigkeitsklasseDBFields` | `Festigkeitsklasse` | `ID` | `Value`, `Name` |
| `TKrafteinleitungDBFields` | `Krafteinleitung` | `ID` | `Value`, `Name` |
| `TProfilDBFields` | `Profil` | `ID` | `ID`, `Profiltyp_ID`, `Name`, `Hoehe`, `Breite`, `Dicke`, `A`, `Wy`, `Wz`, `Iy`, `Iz` |
| `TBildDBFields` | `Bild` | `ID` | `Name`, `Data`, `Data_Klein`, `BildTyp_ID`, `Material_ID` |
| `TLandDBFields` | `Land` | `ID` | `Name`, `Name2`, `ISONumber`, `ISO2Code`, `ISO3Code`, `Flagge16`, `Flagge32` |
| `TSprachFamilieDBFields` | `Sprachfamilie` | `ID` | `ISO2Code`, `ISO3Code`, `Name` |
| `TLand_SprachfamilieDBFields` | `Land_Sprachfamilie` | `ID` | `lcid`, `Sprachfamilie_ID`, `Land_ID`, `Name`, `Name2`, `ANSICodepage`, `OEMCodepage` |
| `TEinheitDBFields` | `Einheit` | `ID` | `Value`, `Name` |
| `TProgrammDBFields` | `Programm` | `ID` | `Name`, `Standard_Produktpalette_ID` |
| `TProgramm_ProduktpaletteDBFields` | `Programm_Produktpalette` | `ID` | `Programm_ID`, `Produktpalette_ID` |
| `TDuebel_ProgrammDBFields` | `Duebel_Programm` | `ID` | `Duebel_ID`, `Programm_ID` |
| `TProduktpaletteDBFields` | `Produktpalette` | `ID` | `Name`, `ResID` |
| `TDokumentNummerDBFields` | `DokumentNummer` | `ID` | `Name`, `Typ_ID`, `Standard_Land_Sprachfamilie_ID`, `GueltigBis`, `GueltigVon`, `MoertelFamilie_ID` |
| `TDokumentDateiDBFields` | `Dokument` | `ID` | `Name`, `Pfad`, `DokumentNummer_ID`, `Land_Sprachfamilie_ID`, `Version` |
| `TDuebelACI318_AciSeismicCategoryDBFields` | `DuebelACI318_ACISeismicCategory` | `ID` | `Duebel_ID`, `DuebelACI318_ACISeismicCategory-ACISeismicCategory_ACISeismicCategoryID` |
| `TDuebelA23_3_14_ACISeismicCategoryDBFields` | `DuebelA23_3_14_ACISeismicCategory` | `ID` | `Duebel_ID`, `DuebelA23_3_14_ACISeismicCategory-ACISeismicCategory_ACISeismicCategoryID` |
| `TAciSeismicCategoryDBFields` | `ACISeismicCategory` | `ACISeismicCategoryID` | none (no column list) |
)";

// One parsed row of the text. ParseExpected fills it by position from a braced list, so the order
// Table, IDField, Fields matters: the first two are both strings, and swapping them would still
// compile.
struct TExpectedTable {
  std::string Table, IDField;
  std::vector<std::string> Fields;  // empty: no column list
};

// Returns the texts between backticks in their order and drops everything outside them, so commas,
// blanks and a cell such as "none (no column list)" need no handling of their own; that cell gives
// an empty list. The backticks of a cell must come in pairs.
std::vector<std::string> Backticked(const std::string& aCell) {
  std::vector<std::string> names;
  for (std::size_t b = aCell.find('`'); b != std::string::npos; b = aCell.find('`', b + 1)) {
    std::size_t e = aCell.find('`', b + 1);
    // For a cell that starts with `ID`, `Name` the first pass has b = 0 and e = 3 and takes 2
    // characters from position 1, "ID". The next pass has b = 6 and e = 11 and takes 4 characters
    // from position 7, "Name".
    names.push_back(aCell.substr(b + 1, e - b - 1));
    // Continues from the closing backtick. The loop then searches one past it, so a closing mark
    // is not taken for the next opening one.
    b = e;
  }
  return names;
}

// Reads the text row by row. The result is keyed by class name, the same key that the macros below
// make from the class itself.
std::map<std::string, TExpectedTable> ParseExpected() {
  std::map<std::string, TExpectedTable> tables;
  // The braces matter: with parentheses this line would declare a function instead of a stream.
  std::istringstream in{std::string(kExpectedSchema)};
  for (std::string line; std::getline(in, line);) {
    // The raw string starts with a line break straight after its opening parenthesis, so the first
    // line read is empty.
    if (line.empty()) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar makes the class name cell 0; otherwise an empty cell would come
    // first and shift the others. The closing bar adds no cell, because nothing follows it. That
    // leaves class, table, ID column and columns at 0 to 3.
    std::istringstream cellsIn(line.substr(1));
    for (std::string cell; std::getline(cellsIn, cell, '|');) cells.push_back(cell);
    // The checked at() throws on a row that lacks a cell or a quoted name, so a malformed row ends
    // the test instead of being read past its end.
    auto cls = Backticked(cells.at(0)).at(0);
    // Only the column cell may be without names; the table and ID cells must have one each. A
    // class listed twice would keep its later row.
    tables[cls] = {Backticked(cells.at(1)).at(0), Backticked(cells.at(2)).at(0),
                   Backticked(cells.at(3))};
  }
  return tables;
}

// Holds the functions and not their results, so nothing is called until the test runs. A pointer
// to a static member function is a plain function pointer, also when the function is inherited, so
// classes of differing bases fit the same type. GetFieldNames is null for a class without a column
// list.
struct TActualTable {
  std::string (*GetTableName)();
  std::string (*GetIDFieldName)();
  std::vector<std::string> (*GetFieldNames)();
};

// The key is spelled from the same token that names the class, so a key cannot point to another
// class's functions. Using this for a class without GetFieldNames does not compile.
#define WITH_FIELDS(T)                                              \
  {                                                                 \
#T, { &T::GetTableName, &T::GetIDFieldName, &T::GetFieldNames } \
  }
// This also compiles for a class that has a column list. The mistake then shows in the test, which
// finds columns in the expected row and a null pointer here.
#define WITHOUT_FIELDS(T)                                 \
  {                                                       \
#T, { &T::GetTableName, &T::GetIDFieldName, nullptr } \
  }

// A new table class needs an entry here and a row in kExpectedSchema; with only one of the two,
// the size comparison in the test fails.
const std::map<std::string, TActualTable> kActualSchema = {
    WITH_FIELDS(TArtikelDBFields),
    WITH_FIELDS(TDuebelArtikelDBFields),
    WITH_FIELDS(TMoertelArtikelDBFields),
    WITH_FIELDS(TSchraubenArtikelDBFields),
    WITH_FIELDS(TZubehoerArtikelDBFields),
    WITH_FIELDS(TAnschlussgewindeDurchmesserDBFields),
    WITH_FIELDS(TMoertelFamilieDBFields),
    WITH_FIELDS(TSchraubenFamilieDBFields),
    WITH_FIELDS(TDuebelKopfformDBFields),
    WITH_FIELDS(TAnkerstangeDBFields),
    WITH_FIELDS(TAnkerstangeDurchmesserDBFields),
    WITH_FIELDS(TCustomDuebelExDBFields),
    WITH_FIELDS(TCustomDuebelSimpleConcreteEC_DBFields),
    WITH_FIELDS(TBrandbeanspruchungDBFields),
    WITH_FIELDS(TSeismikTR029DBFields),
    WITH_FIELDS(TTemperaturbereichTR029DBFields),
    WITH_FIELDS(TTemperaturbereichSeismikTR029DBFields),
    WITH_FIELDS(TBohrverfahrenReinigungstypDBFields),
    WITH_FIELDS(TBaseMaterialDBFields),
    WITH_FIELDS(TBaseMaterial_PictureDBFields),
    WITH_FIELDS(TBaseMaterial_StrengthDBFields),
    WITH_FIELDS(TMaterialTypeDBFields),
    WITH_FIELDS(TStrengthClassDBFields),
    WITH_FIELDS(TVerankerungsgrundMaterialDBFields),
    WITH_FIELDS(TVerankerungsgrundTypDBFields),
    WITH_FIELDS(TMaterialDBFields),
    WITH_FIELDS(TFestigkeitsklasseDBFields),
    WITH_FIELDS(TKrafteinleitungDBFields),
    WITH_FIELDS(TProfilDBFields),
    WITH_FIELDS(TBildDBFields),
    WITH_FIELDS(TLandDBFields),
    WITH_FIELDS(TSprachFamilieDBFields),
    WITH_FIELDS(TLand_SprachfamilieDBFields),
    WITH_FIELDS(TEinheitDBFields),
    WITH_FIELDS(TProgrammDBFields),
    WITH_FIELDS(TProgramm_ProduktpaletteDBFields),
    WITH_FIELDS(TDuebel_ProgrammDBFields),
    WITH_FIELDS(TProduktpaletteDBFields),
    WITH_FIELDS(TDokumentNummerDBFields),
    WITH_FIELDS(TDokumentDateiDBFields),
    WITH_FIELDS(TDuebelACI318_AciSeismicCategoryDBFields),
    WITH_FIELDS(TDuebelA23_3_14_ACISeismicCategoryDBFields),
    WITHOUT_FIELDS(TFamilieDBFields),
    WITHOUT_FIELDS(TGruppeDBFields),
    WITHOUT_FIELDS(TAciSeismicCategoryDBFields),
};

}  // namespace

TEST(Schema, EveryTableClassMatchesTheDatabase) {
  auto expected = ParseExpected();
  // The loop walks the expected rows only, so a class present just in kActualSchema would go
  // unseen without this comparison. It is fatal, since the maps no longer match up.
  ASSERT_EQ(expected.size(), kActualSchema.size());
  for (const auto& [cls, want] : expected) {
    SCOPED_TRACE(cls);
    auto it = kActualSchema.find(cls);
    // Fatal because the next line reads through the iterator, which must not be the end.
    ASSERT_NE(it, kActualSchema.end());
    const TActualTable& have = it->second;
    EXPECT_EQ(have.GetTableName(), want.Table);
    EXPECT_EQ(have.GetIDFieldName(), want.IDField);
    // An expected row without columns demands that there is no function at all, not one that
    // returns an empty list. Otherwise the null check comes before the call, and it records a
    // failure without leaving the loop, so the remaining classes are still compared. The vectors
    // must agree in order as well as in content.
    if (want.Fields.empty())
      EXPECT_EQ(have.GetFieldNames, nullptr);
    else if (have.GetFieldNames == nullptr)
      ADD_FAILURE() << "no column list";
    else
      EXPECT_EQ(have.GetFieldNames(), want.Fields);
  }
}

// A table name is never inherited; a class without one, or without a column list, cannot
// be asked for it.
static_assert(!DBTableClass<TDBFields>);
static_assert(!DBTableClass<TCustomTemperaturbereichDBFields>);
static_assert(!DBTableClass<TEnumDBFields>);
static_assert(!DBTableClass<TJoinTableDBFields>);
static_assert(!DBTableClass<TA23_3_14JoinTableDBFields>);
static_assert(DBTableClassWithFields<TTemperaturbereichSeismikTR029DBFields>);
// Both halves count: the class has a table name and still offers no column list, which is why it
// stands under WITHOUT_FIELDS above.
static_assert(DBTableClass<TFamilieDBFields> && !DBTableClassWithFields<TFamilieDBFields>);
static_assert(DBTableClass<TAciSeismicCategoryDBFields> &&
              !DBTableClassWithFields<TAciSeismicCategoryDBFields>);
// The table classes are used through their static functions, and this one cannot be created
// without arguments.
static_assert(!std::is_default_constructible_v<TArtikelDBFields>);

TEST(Schema, IDColumnsAndTableNamesOfTheirOwn) {
  EXPECT_EQ(TTemperaturbereichSeismikTR029DBFields::GetTableName(),
            "TemperaturbereichSeismikTR029");
  // The ID column is not uniform: this class names its own, while the two below answer plain "ID".
  EXPECT_EQ(TArtikelDBFields::GetIDFieldName(), "ArtikelID");
  EXPECT_EQ(TAnschlussgewindeDurchmesserDBFields::GetIDFieldName(), "ID");
  EXPECT_EQ(TBaseMaterialDBFields::GetIDFieldName(), "ID");
  // TDBFields fails DBTableClass above for want of a table name, yet it does answer for the ID
  // column.
  EXPECT_EQ(TDBFields::GetIDFieldName(), "ID");
  // This class has no column list, so its value and name columns are checked through functions of
  // their own. They carry the table name as a prefix, unlike the plain `Value` and `Name` of
  // tables such as `Material`.
  EXPECT_EQ(TAciSeismicCategoryDBFields::GetValueFieldName(), "ACISeismicCategoryValue");
  EXPECT_EQ(TAciSeismicCategoryDBFields::GetNameFieldName(), "ACISeismicCategoryName");
}

// A caller may change the list it receives. If the calls shared one list, the second would start
// with "changed" and hold 12 names instead of the 11 in the expected row.
TEST(Schema, EachCallReturnsANewColumnList) {
  auto first = TProfilDBFields::GetFieldNames();
  ASSERT_EQ(first.front(), "ID");
  first[0] = "changed";
  first.push_back("extra");
  auto second = TProfilDBFields::GetFieldNames();
  EXPECT_EQ(second.front(), "ID");
  EXPECT_EQ(second.size(), 11u);
}
