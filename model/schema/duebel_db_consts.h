#pragma once
// Schema of the product database: one table class per table, naming the table, the column
// that holds each row's ID and the columns the program reads, in that order. The database
// layer takes every name from here. Column names made of a table name, a hyphen and a
// column name are literal: they are the names under which a joined query delivers a column.
//
// Table classes are never instantiated; every operation is class-level:
//   model::TArtikelDBFields::GetTableName()    -> "Artikel"
//   model::TArtikelDBFields::GetIDFieldName()  -> "ArtikelID"
//   model::TArtikelDBFields::GetFieldNames()   -> {"ArtikelTyp_ID", "Artikelnummer", ...}
//
// A table name is never inherited. A class without a table name of its own (TDBFields and
// the intermediate bases) has no usable GetTableName, and a class without a column list no
// usable GetFieldNames: asking for either does not compile, so a query can never be built
// on an empty table name.

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct TDBFields {
  TDBFields() = delete;

  static std::string GetIDFieldName() { return "ID"; }
  static std::string GetTableName() = delete;
  static std::vector<std::string> GetFieldNames() = delete;

 protected:
  /// A new array with the names in order; callers may change it freely.
  template <std::size_t N>
  static std::vector<std::string> DoGetFieldNames(
      const std::array<std::string_view, N>& aPersitentFieldNames) {
    return std::vector<std::string>(aPersitentFieldNames.begin(), aPersitentFieldNames.end());
  }
};

/// The table name and ID column of a table class (inside its body).
#define MODEL_DB_TABLE(aTableName, aIDFieldName)                              \
  static constexpr std::string_view kTableName = aTableName;                 \
  static constexpr std::string_view kIDFieldName = aIDFieldName;             \
  static std::string GetTableName() { return std::string(kTableName); }      \
  static std::string GetIDFieldName() { return std::string(kIDFieldName); }  \
  static_assert(true)

/// The column list of a table class, in the order the program reads it (inside its body).
#define MODEL_DB_FIELDS(...)                                                               \
  static constexpr auto kFieldNames = std::to_array<std::string_view>({__VA_ARGS__});      \
  static std::vector<std::string> GetFieldNames() { return DoGetFieldNames(kFieldNames); } \
  static_assert(true)

/// A table class that names its own table.
template <class T>
concept DBTableClass = std::derived_from<T, TDBFields> && requires { T::GetTableName(); };

/// A table class with a column list.
template <class T>
concept DBTableClassWithFields = DBTableClass<T> && requires { T::GetFieldNames(); };

// Intermediate bases: no table of their own.
struct TEnumDBFields : TDBFields {};
struct TJoinTableDBFields : TDBFields {};
struct TA23_3_14JoinTableDBFields : TDBFields {};
struct TCustomTemperaturbereichDBFields : TDBFields {};

// Articles
struct TArtikelDBFields final : TDBFields {
  MODEL_DB_TABLE("Artikel", "ArtikelID");
  MODEL_DB_FIELDS("ArtikelTyp_ID", "Artikelnummer", "Name", "VE", "ResID", "Gewicht", "ResName");
};
struct TDuebelArtikelDBFields final : TDBFields {
  MODEL_DB_TABLE("DuebelArtikel", "DuebelArtikelID");
  MODEL_DB_FIELDS(
    "Artikel_ID", "tfix", "l", "MSU", "DuebelKopfform_ID", "AnforderungErfuelltAb", "dh",
    "DurchmesserUScheibe", "HoeheUScheibe", "l_th", "l_sdmin", "Schwellenanker");
};
struct TMoertelArtikelDBFields final : TDBFields {
  MODEL_DB_TABLE("MoertelArtikel", "MoertelArtikelID");
  MODEL_DB_FIELDS(
    "Artikel_ID", "Durchmesser", "DurchmesserPrefix", "Moertelfamilie_ID", "MoertelArtikelTyp_ID",
    "Volumen", "hef");
};
struct TSchraubenArtikelDBFields final : TDBFields {
  MODEL_DB_TABLE("SchraubenArtikel", "SchraubenArtikelID");
  MODEL_DB_FIELDS(
    "Artikel_ID", "Durchmesser", "DurchmesserPrefix", "Material_ID", "Schraubenfamilie_ID", "tfix",
    "Tinst");
};
struct TZubehoerArtikelDBFields final : TDBFields {
  MODEL_DB_TABLE("ZubehoerArtikel", "ZubehoerArtikelID");
  MODEL_DB_FIELDS(
    "Artikel_ID", "Zubehoertyp_ID", "DurchmesserMin", "DurchmesserMax", "DurchmesserPrefix",
    "Bild_ID", "ScheibenDicke");
};
struct TAnschlussgewindeDurchmesserDBFields final : TDBFields {
  MODEL_DB_TABLE("AnschlussgewindeDurchmesser", "ID");
  MODEL_DB_FIELDS("ID", "DuebelArtikelID", "Durchmesser");
};

// Families, head forms and threaded rods
struct TFamilieDBFields final : TDBFields {
  MODEL_DB_TABLE("Familie", "ID");
};
struct TGruppeDBFields final : TDBFields {
  MODEL_DB_TABLE("Gruppe", "ID");
};
struct TMoertelFamilieDBFields final : TDBFields {
  MODEL_DB_TABLE("MoertelFamilie", "ID");
  MODEL_DB_FIELDS("ID", "Name", "Bild_ID", "IsSupervisor", "DisplayName", "FireDBName");
};
struct TSchraubenFamilieDBFields final : TDBFields {
  MODEL_DB_TABLE("SchraubenFamilie", "ID");
  MODEL_DB_FIELDS("StandardBezeichnung", "Bild", "Norm");
};
struct TDuebelKopfformDBFields final : TDBFields {
  MODEL_DB_TABLE("DuebelKopfform", "ID");
  MODEL_DB_FIELDS(
    "StandardBezeichnung", "Bild", "Bild2", "DuebelKopfform-IsUnterlegscheibeErlaubt",
    "WasherUsageType_ID", "DuebelKopfformTyp_ID", "IsStandard");
};
struct TAnkerstangeDBFields final : TDBFields {
  MODEL_DB_TABLE("Ankerstange", "ID");
  MODEL_DB_FIELDS("Bezeichnung", "DuebelGruppe_ID", "Material_ID", "Festigkeitsklasse_ID");
};
struct TAnkerstangeDurchmesserDBFields final : TDBFields {
  MODEL_DB_TABLE("AnkerstangeDurchmesser", "ID");
  MODEL_DB_FIELDS(
    "Ankerstange_ID", "Durchmesser", "Kerndurchmesser", "Spannungsquerschnitt", "NRk_s", "VRk_s",
    "MRk_s", "Flankendurchmesser", "d_nom");
};

// Anchor design data
struct TCustomDuebelExDBFields final : TDBFields {
  MODEL_DB_TABLE("DuebelEx", "ID");
  MODEL_DB_FIELDS(
    "ID", "Duebel_ID", "Nrks", "Vrks", "Mrks0", "smin", "cmin", "GammaMs", "GammaMp", "GammaMc",
    "GammaMsq", "GammaMsqm", "AbminderungStahlversagenQuer", "ErhoehtesDfZulaessig");
};
struct TCustomDuebelSimpleConcreteEC_DBFields final : TDBFields {
  MODEL_DB_TABLE("DuebelSimpleConcreteEC", "ID");
  MODEL_DB_FIELDS(
    "Duebel_ID", "Mrks0", "GammaMsqm", "scrn", "ccrn", "smin", "cmin", "sminRand", "cminRand");
};
struct TBrandbeanspruchungDBFields final : TDBFields {
  MODEL_DB_TABLE("Brandbeanspruchung", "ID");
  MODEL_DB_FIELDS(
    "Duebel_ID", "Nrksfi30", "Nrksfi60", "Nrksfi90", "Nrksfi120", "Nrkpfi30", "Nrkpfi60",
    "Nrkpfi90", "Nrkpfi120", "Nrkcfi30", "Nrkcfi60", "Nrkcfi90", "Nrkcfi120", "Vrksfi30",
    "Vrksfi60", "Vrksfi90", "Vrksfi120", "Mrks0fi30", "Mrks0fi60", "Mrks0fi90", "Mrks0fi120",
    "scrnfi", "ccrnfi", "cminfi", "sminfi", "K8_fi");
};
struct TSeismikTR029DBFields final : TDBFields {
  MODEL_DB_TABLE("SeismikTR029", "SeismikTR029ID");
  MODEL_DB_FIELDS(
    "Duebel_ID", "AlphaSeis_Kombiniert_1", "AlphaSeis_Kombiniert_n",
    "AlphaGap_Kombiniert_Lochspiel", "AlphaGap_Kombiniert_KeinLochspiel", "UseAlphaFactors",
    "AlphaNs_Seis_C1", "AlphaNs_Seis_C2", "AlphaNp_Seis_C1", "AlphaNp_Seis_C2", "AlphaVs_Seis_C1",
    "AlphaVs_Seis_C2");
};
struct TTemperaturbereichTR029DBFields final : TCustomTemperaturbereichDBFields {
  MODEL_DB_TABLE("TemperaturbereichTR029", "ID");
  MODEL_DB_FIELDS(
    "Duebel_ID", "KurzzeitTemperatur", "LangzeitTemperatur", "TauRk_Trocken",
    "TauRk_Wassergefuellt", "TauRk_UnterWasser", "Delta_N_0", "Delta_N_unendlich", "Delta_V_0",
    "Delta_V_unendlich");
};
struct TTemperaturbereichSeismikTR029DBFields final : TCustomTemperaturbereichDBFields {
  MODEL_DB_TABLE("TemperaturbereichSeismikTR029", "TemperaturbereichSeismikTR029ID");
  MODEL_DB_FIELDS(
    "Duebel_ID", "IsSeismicCx", "KurzzeitTemperatur", "LangzeitTemperatur", "TauRk_Trocken",
    "TauRk_Wassergefuellt", "Delta_N_seis", "Delta_V_seis", "Delta_N_seis_ULS", "Delta_V_seis_ULS");
};
struct TBohrverfahrenReinigungstypDBFields final : TDBFields {
  MODEL_DB_TABLE("Duebel_Bohrverfahren_Reinigung", "ID");
  MODEL_DB_FIELDS(
    "ID", "Duebel_Bohrverfahren_ID", "Reinigungstyp_ID", "Gamma_instN", "Gamma_Mc", "Gamma_Mp",
    "Gamma_Msp", "Gamma_instNWaterfilled", "Gamma_McWaterfilled", "Gamma_MpWaterfilled",
    "Gamma_MspWaterfilled");
};

// Base materials
struct TBaseMaterialDBFields final : TDBFields {
  MODEL_DB_TABLE("BaseMaterial", "ID");
  MODEL_DB_FIELDS(
    "Name", "ResID", "Standard", "MaterialType_ID", "BrickLength", "BrickWidth", "BrickHeight",
    "IsBrickSizeMinimum", "IsStrengthAndDensityMinimum", "IsOnlyStretcherBond",
    "VerankerungsgrundMaterial_ID", "VerankerungsgrundTyp_ID", "StandardStossfugenBreite",
    "Hersteller", "Format");
};
struct TBaseMaterial_PictureDBFields final : TDBFields {
  MODEL_DB_TABLE("BaseMaterial_Picture", "ID");
  MODEL_DB_FIELDS("BaseMaterial_ID", "Picture_ID");
};
struct TBaseMaterial_StrengthDBFields final : TDBFields {
  MODEL_DB_TABLE("BaseMaterial_Strength", "ID");
  MODEL_DB_FIELDS("BaseMaterial_ID", "StrengthClass_ID", "Density");
};
struct TMaterialTypeDBFields final : TDBFields {
  MODEL_DB_TABLE("MaterialType", "MaterialTypeID");
  MODEL_DB_FIELDS("MaterialTypeValue", "MaterialTypeName");
};
struct TStrengthClassDBFields final : TDBFields {
  MODEL_DB_TABLE("StrengthClass", "StrengthClassID");
  MODEL_DB_FIELDS("StrengthClassValue", "StrengthClassName");
};
struct TVerankerungsgrundMaterialDBFields final : TDBFields {
  MODEL_DB_TABLE("VerankerungsgrundMaterial", "ID");
  MODEL_DB_FIELDS("Value", "Name");
};
struct TVerankerungsgrundTypDBFields final : TDBFields {
  MODEL_DB_TABLE("VerankerungsgrundTyp", "ID");
  MODEL_DB_FIELDS("Value", "Name");
};

// Lookup tables of steel and sections
struct TMaterialDBFields final : TDBFields {
  MODEL_DB_TABLE("Material", "ID");
  MODEL_DB_FIELDS("Value", "Name");
};
struct TFestigkeitsklasseDBFields final : TDBFields {
  MODEL_DB_TABLE("Festigkeitsklasse", "ID");
  MODEL_DB_FIELDS("Value", "Name");
};
struct TKrafteinleitungDBFields final : TDBFields {
  MODEL_DB_TABLE("Krafteinleitung", "ID");
  MODEL_DB_FIELDS("Value", "Name");
};
struct TProfilDBFields final : TDBFields {
  MODEL_DB_TABLE("Profil", "ID");
  MODEL_DB_FIELDS(
    "ID", "Profiltyp_ID", "Name", "Hoehe", "Breite", "Dicke", "A", "Wy", "Wz", "Iy", "Iz");
};

// Pictures, countries, languages, units, programmes and documents
struct TBildDBFields final : TDBFields {
  MODEL_DB_TABLE("Bild", "ID");
  MODEL_DB_FIELDS("Name", "Data", "Data_Klein", "BildTyp_ID", "Material_ID");
};
struct TLandDBFields final : TDBFields {
  MODEL_DB_TABLE("Land", "ID");
  MODEL_DB_FIELDS("Name", "Name2", "ISONumber", "ISO2Code", "ISO3Code", "Flagge16", "Flagge32");
};
struct TSprachFamilieDBFields final : TDBFields {
  MODEL_DB_TABLE("Sprachfamilie", "ID");
  MODEL_DB_FIELDS("ISO2Code", "ISO3Code", "Name");
};
struct TLand_SprachfamilieDBFields final : TDBFields {
  MODEL_DB_TABLE("Land_Sprachfamilie", "ID");
  MODEL_DB_FIELDS(
    "lcid", "Sprachfamilie_ID", "Land_ID", "Name", "Name2", "ANSICodepage", "OEMCodepage");
};
struct TEinheitDBFields final : TDBFields {
  MODEL_DB_TABLE("Einheit", "ID");
  MODEL_DB_FIELDS("Value", "Name");
};
struct TProgrammDBFields final : TDBFields {
  MODEL_DB_TABLE("Programm", "ID");
  MODEL_DB_FIELDS("Name", "Standard_Produktpalette_ID");
};
struct TProgramm_ProduktpaletteDBFields final : TDBFields {
  MODEL_DB_TABLE("Programm_Produktpalette", "ID");
  MODEL_DB_FIELDS("Programm_ID", "Produktpalette_ID");
};
struct TDuebel_ProgrammDBFields final : TDBFields {
  MODEL_DB_TABLE("Duebel_Programm", "ID");
  MODEL_DB_FIELDS("Duebel_ID", "Programm_ID");
};
struct TProduktpaletteDBFields final : TDBFields {
  MODEL_DB_TABLE("Produktpalette", "ID");
  MODEL_DB_FIELDS("Name", "ResID");
};
struct TDokumentNummerDBFields final : TDBFields {
  MODEL_DB_TABLE("DokumentNummer", "ID");
  MODEL_DB_FIELDS(
    "Name", "Typ_ID", "Standard_Land_Sprachfamilie_ID", "GueltigBis", "GueltigVon",
    "MoertelFamilie_ID");
};
struct TDokumentDateiDBFields final : TDBFields {
  MODEL_DB_TABLE("Dokument", "ID");
  MODEL_DB_FIELDS("Name", "Pfad", "DokumentNummer_ID", "Land_Sprachfamilie_ID", "Version");
};

// Enumeration lookup and join tables of the ACI seismic categories. Their column names are
// class-level constants as well, for the statements the database layer writes itself.
struct TAciSeismicCategoryDBFields final : TEnumDBFields {
  MODEL_DB_TABLE("ACISeismicCategory", "ACISeismicCategoryID");
  static constexpr std::string_view kValueFieldName = "ACISeismicCategoryValue";
  static constexpr std::string_view kNameFieldName = "ACISeismicCategoryName";
  static std::string GetValueFieldName() { return std::string(kValueFieldName); }
  static std::string GetNameFieldName() { return std::string(kNameFieldName); }
};
struct TDuebelACI318_AciSeismicCategoryDBFields final : TJoinTableDBFields {
  MODEL_DB_TABLE("DuebelACI318_ACISeismicCategory", "ID");
  MODEL_DB_FIELDS("Duebel_ID",
                  "DuebelACI318_ACISeismicCategory-ACISeismicCategory_ACISeismicCategoryID");
};
struct TDuebelA23_3_14_ACISeismicCategoryDBFields final : TA23_3_14JoinTableDBFields {
  MODEL_DB_TABLE("DuebelA23_3_14_ACISeismicCategory", "ID");
  MODEL_DB_FIELDS("Duebel_ID",
                  "DuebelA23_3_14_ACISeismicCategory-ACISeismicCategory_ACISeismicCategoryID");
};

}  // namespace model
