/*
 * Fills the fire and seismic values of the anchors from query rows, and reads the drilling methods
 * that go with the seismic data. The many alpha factors are driven by tables: a row pairs a word
 * of the column names with four setters, and FillAlphaFactors builds the names and calls the
 * setters. FillSeismicBetonEC reads the common seismic part, and the TR029 mapper adds its own
 * columns after its base class has filled the item. The fire values are found by anchor ID, not by
 * an ID of their own.
 */
#include "db/seismic_mappers.h"

#include "db/link_utils.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

namespace {

// The gap factors (with and without annular gap) and the seismic reduction factors (single
// anchor, group) of one failure mode.
struct TAlphaColumns {
  const char* FStem;  // the failure mode's word in the column names
  // The four setters have the same type, so the compiler does not notice two that are swapped.
  // FillAlphaFactors calls all of them, so none may be null.
  void (TSeismicBetonEC::*FGapLochspiel)(const double&);
  void (TSeismicBetonEC::*FGapKeinLochspiel)(const double&);
  void (TSeismicBetonEC::*FSeisEinzel)(const double&);
  void (TSeismicBetonEC::*FSeisGruppe)(const double&);
};

// Builds four column names from the stem. "Spalten" reads AlphaGap_Spalten_Lochspiel,
// AlphaGap_Spalten_KeinLochspiel, AlphaSeis_Spalten_1 and AlphaSeis_Spalten_n, where _1 goes to
// the single anchor and _n to the group.
void FillAlphaFactors(TSeismicBetonEC& aItem, TLiteQuery& aQuery, const TAlphaColumns& aColumns) {
  const std::string stem = aColumns.FStem;
  auto value = [&aQuery](const std::string& aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  (aItem.*aColumns.FGapLochspiel)(value("AlphaGap_" + stem + "_Lochspiel"));
  (aItem.*aColumns.FGapKeinLochspiel)(value("AlphaGap_" + stem + "_KeinLochspiel"));
  (aItem.*aColumns.FSeisEinzel)(value("AlphaSeis_" + stem + "_1"));
  (aItem.*aColumns.FSeisGruppe)(value("AlphaSeis_" + stem + "_n"));
}

// The stems must match the column names to the letter, while the setters use the short signs of
// the failure modes: "StahlversagenQ" fills the Vs factors, "Stahlversagen" the Ns factors. The
// setters stand in the order of the fields of TAlphaColumns.
const TAlphaColumns kBetonECAlphaColumns[] = {
    {"Stahlversagen", &TSeismicBetonEC::SetAlphaGap_Ns_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Ns_KeinLochspiel,
     &TSeismicBetonEC::SetAlphaSeis_Ns_Einzel, &TSeismicBetonEC::SetAlphaSeis_Ns_Gruppe},
    {"Betonausbruch", &TSeismicBetonEC::SetAlphaGap_Nc_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Nc_KeinLochspiel,
     &TSeismicBetonEC::SetAlphaSeis_Nc_Einzel, &TSeismicBetonEC::SetAlphaSeis_Nc_Gruppe},
    {"Spalten", &TSeismicBetonEC::SetAlphaGap_Nsp_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Nsp_KeinLochspiel,
     &TSeismicBetonEC::SetAlphaSeis_Nsp_Einzel, &TSeismicBetonEC::SetAlphaSeis_Nsp_Gruppe},
    {"StahlversagenQ", &TSeismicBetonEC::SetAlphaGap_Vs_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Vs_KeinLochspiel,
     &TSeismicBetonEC::SetAlphaSeis_Vs_Einzel, &TSeismicBetonEC::SetAlphaSeis_Vs_Gruppe},
    {"Betonkantenbruch", &TSeismicBetonEC::SetAlphaGap_Vc_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Vc_KeinLochspiel,
     &TSeismicBetonEC::SetAlphaSeis_Vc_Einzel, &TSeismicBetonEC::SetAlphaSeis_Vc_Gruppe},
    {"Pryout", &TSeismicBetonEC::SetAlphaGap_Vcp_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Vcp_KeinLochspiel,
     &TSeismicBetonEC::SetAlphaSeis_Vcp_Einzel, &TSeismicBetonEC::SetAlphaSeis_Vcp_Gruppe},
};

// Kept out of the table above because only the TR029 mapper reads these columns; a query for
// FillSeismicBetonEC alone does not need them.
const TAlphaColumns kCombinedAlphaColumns = {
    "Kombiniert", &TSeismicBetonEC::SetAlphaGap_Np_Lochspiel, &TSeismicBetonEC::SetAlphaGap_Np_KeinLochspiel,
    &TSeismicBetonEC::SetAlphaSeis_Np_Einzel, &TSeismicBetonEC::SetAlphaSeis_Np_Gruppe};

}  // namespace

// ---- fire --------------------------------------------------------------------------------------

TBrandbeanspruchungECMapper::TBrandbeanspruchungECMapper()
    : TDuebelPropertyMapper(TBrandbeanspruchungDBFields::GetTableName(), TBrandbeanspruchungDBFields::GetIDFieldName()) {}

// Returns the anchor's ID as the key. Five quantities are read at the four steps 30, 60, 90 and
// 120, which makes twenty columns, followed by the spacing and edge values.
std::int32_t TBrandbeanspruchungECMapper::FillItem(TBrandbeanspruchungEC& aItem, TLiteQuery& aQuery) {
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  const std::int32_t key = aQuery.FieldByName("Duebel_ID").AsInteger();
  aItem.SetNrksfi30(flt("Nrksfi30"));
  aItem.SetNrksfi60(flt("Nrksfi60"));
  aItem.SetNrksfi90(flt("Nrksfi90"));
  aItem.SetNrksfi120(flt("Nrksfi120"));
  aItem.SetNrkpfi30(flt("Nrkpfi30"));
  aItem.SetNrkpfi60(flt("Nrkpfi60"));
  aItem.SetNrkpfi90(flt("Nrkpfi90"));
  aItem.SetNrkpfi120(flt("Nrkpfi120"));
  aItem.SetNrkcfi30(flt("Nrkcfi30"));
  aItem.SetNrkcfi60(flt("Nrkcfi60"));
  aItem.SetNrkcfi90(flt("Nrkcfi90"));
  aItem.SetNrkcfi120(flt("Nrkcfi120"));
  aItem.SetVrksfi30(flt("Vrksfi30"));
  aItem.SetVrksfi60(flt("Vrksfi60"));
  aItem.SetVrksfi90(flt("Vrksfi90"));
  aItem.SetVrksfi120(flt("Vrksfi120"));
  aItem.SetMrks0fi30(flt("Mrks0fi30"));
  aItem.SetMrks0fi60(flt("Mrks0fi60"));
  aItem.SetMrks0fi90(flt("Mrks0fi90"));
  aItem.SetMrks0fi120(flt("Mrks0fi120"));
  aItem.Setscrnfi(flt("scrnfi"));
  aItem.Setccrnfi(flt("ccrnfi"));
  aItem.Setcminfi(aQuery.FieldByName("cminfi").AsInteger());
  // This column and K8_fi may be absent from the query: FindField then gives null, the setter is
  // not called and the item keeps the value it had.
  if (TLiteField* f = aQuery.FindField("sminfi")) aItem.Setsminfi(f->AsFloat());
  if (TLiteField* f = aQuery.FindField("K8_fi")) aItem.Setk8_fi(f->AsFloat());
  return key;
}

// ---- seismic -----------------------------------------------------------------------------------

std::map<std::int32_t, TBohrverfahrenTypeSet> LoadSeismicBohrverfahren(TDuebelDB& aDB) {
  // The join gives one row for each pair of anchor and drilling method, and the rows of one anchor
  // are gathered into one set. The set is built from the method's Value, not from its ID. An
  // anchor without a link row yields nothing here, so a caller must expect IDs that are not in the
  // map.
  return LoadEnumSetsByDuebel<TBohrverfahrenType>(
      aDB,
      "SELECT DM.Duebel_ID, M.Value FROM Bohrverfahren AS M, SeismikDuebel_Bohrverfahren AS DM "
      "WHERE DM.Bohrverfahren_ID = M.ID;",
      15);
}

// Fills the item only and reads no key, so the caller takes the anchor ID from the row itself. The
// query has to bring the four columns named here and the alpha columns of the table.
void FillSeismicBetonEC(TSeismicBetonEC& aItem, TLiteQuery& aQuery) {
  aItem.SetGeeignetFuerSeismicC1(aQuery.FieldByName("IsSeismicC1").AsBoolean());
  aItem.SetGeeignetFuerSeismicC2(aQuery.FieldByName("IsSeismicC2").AsBoolean());
  aItem.SetNRks0Seis_C1(aQuery.FieldByName("Nrks0Seis_C1").AsFloat());
  aItem.SetNRks0Seis_C2(aQuery.FieldByName("Nrks0Seis_C2").AsFloat());
  // Six failure modes with four factors each make 24 columns; a further row in the table is read
  // without a change here.
  for (const auto& columns : kBetonECAlphaColumns) FillAlphaFactors(aItem, aQuery, columns);
}

// The last argument pairs SeismikTR029 with CustomEUSeismik by the anchor ID, as FillItem needs
// the columns of both in one row.
TSeismicTR029Mapper::TSeismicTR029Mapper()
    : TSeismicBetonECMapper(TSeismikTR029DBFields::GetTableName(), TSeismikTR029DBFields::GetIDFieldName(),
                            {{"SeismikTR029", "Duebel_ID", "CustomEUSeismik", "Duebel_ID"}}) {}

std::int32_t TSeismicTR029Mapper::FillItem(TSeismicTR029& aItem, TLiteQuery& aQuery) {
  // The base call comes first: it fills the common part and supplies the key that is returned. The
  // ID set below is the TR029 row's own and does not replace that key.
  const std::int32_t key = TSeismicBetonECMapper::FillItem(aItem, aQuery);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  aItem.SetID(aQuery.FieldByName("SeismikTR029ID").AsInteger());
  // The flag is only stored. The alpha factors and the direct resistances are both read whatever
  // it says, so the choice between them is left to the users of the item.
  aItem.SetUseAlphaFactors(aQuery.FieldByName("UseAlphaFactors").AsBoolean());
  aItem.SetAlphaNsSeis_C1(flt("AlphaNs_Seis_C1"));
  aItem.SetAlphaNsSeis_C2(flt("AlphaNs_Seis_C2"));
  aItem.SetAlphaNpSeis_C1(flt("AlphaNp_Seis_C1"));
  aItem.SetAlphaNpSeis_C2(flt("AlphaNp_Seis_C2"));
  aItem.SetAlphaVsSeis_C1(flt("AlphaVs_Seis_C1"));
  aItem.SetAlphaVsSeis_C2(flt("AlphaVs_Seis_C2"));
  // Adds the Np factors, the one failure mode that the table of FillSeismicBetonEC does not cover.
  FillAlphaFactors(aItem, aQuery, kCombinedAlphaColumns);
  aItem.SetVRks0Seis_C1(flt("Vrks0Seis_C1"));
  aItem.SetVRks0Seis_C2(flt("Vrks0Seis_C2"));
  return key;
}

}  // namespace db
