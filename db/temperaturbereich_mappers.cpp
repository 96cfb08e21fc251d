/*
 * Reads temperature-range rows of bonded anchors into records and limits the rows by seismic
 * category or unit system. A FillItem here first lets its base version read the common part, then
 * adds the columns of its own table and hands back the base's key. The European mappers leave the
 * listing in FList and the entry per anchor to TCustomTemperaturBereichECMapper, while the ACI 318
 * mapper does both itself. A GetWhereClause calls its base first and then appends one condition
 * together with its parameter, because the question marks are matched to the parameters by
 * position.
 */
#include "db/temperaturbereich_mappers.h"

#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

std::string UnitSystemCondition(const std::string& aTable, const std::string& aColumn, TUnitSystem aUnitSystem,
                                TDBParams& aParams) {
  // Names cannot be bound as SQL parameters, so both are checked before they become part of the
  // statement text. The checks stand before the parameter is added, so a check that throws leaves
  // aParams as it was.
  CheckSQLName(aTable);
  CheckSQLName(aColumn, true);
  // The ordinal is compared with the stored UnitSystemValue, so the order of the values in
  // TUnitSystem is part of the agreement with the database.
  aParams.emplace_back(core::EnumOrdinal(aUnitSystem));
  // The column stands in double quotes because the callers' names contain a hyphen, which SQL
  // would otherwise read as a minus.
  return aTable + ".\"" + aColumn + "\" in (SELECT UnitSystemID FROM UnitSystem WHERE UnitSystemValue = ?)";
}

// ---- European ranges ---------------------------------------------------------------------------

TTemperaturBereichMapperTR029::TTemperaturBereichMapperTR029()
    : TCustomTemperaturBereichECMapper(TTemperaturbereichTR029DBFields::GetTableName(),
                                       TTemperaturbereichTR029DBFields::GetIDFieldName()) {}

// The base call already puts the record into FList as a pointer, so the values set afterwards are
// seen through the list too.
std::int32_t TTemperaturBereichMapperTR029::FillItem(TTemperaturbereichTR029& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TCustomTemperaturBereichECMapper::FillItem(aItem, aQuery);
  aItem.SetTauRk_Trocken(aQuery.FieldByName("TauRk_Trocken").AsFloat());
  aItem.SetTauRk_Wassergefuellt(aQuery.FieldByName("TauRk_Wassergefuellt").AsFloat());
  aItem.SetTauRk_UnterWasser(aQuery.FieldByName("TauRk_UnterWasser").AsFloat());
  aItem.SetDelta_N_0(aQuery.FieldByName("Delta_N_0").AsFloat());
  aItem.SetDelta_N_Unendlich(aQuery.FieldByName("Delta_N_unendlich").AsFloat());
  aItem.SetDelta_V_0(aQuery.FieldByName("Delta_V_0").AsFloat());
  aItem.SetDelta_V_Unendlich(aQuery.FieldByName("Delta_V_unendlich").AsFloat());
  return key;
}

// The category is kept as the plain number that GetWhereClause binds; the subclasses pass 1 and 2.
TTemperaturBereichMapperTR029Seismic::TTemperaturBereichMapperTR029Seismic(int aSeismicCategory)
    : TCustomTemperaturBereichECMapper(TTemperaturbereichSeismikTR029DBFields::GetTableName(),
                                       TTemperaturbereichSeismikTR029DBFields::GetIDFieldName()),
      FSeismicCategory(aSeismicCategory) {}

// Neither WHERE nor AND is added here, so the text left by the base must be one that a bare
// condition can follow. The spaces around the condition keep it apart from its neighbours.
void TTemperaturBereichMapperTR029Seismic::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  TCustomTemperaturBereichECMapper::GetWhereClause(aWhere, aParams);
  aWhere += " IsSeismicCx = ? ";
  aParams.emplace_back(FSeismicCategory);
}

// The bond resistance columns have the same names as in the non-seismic table, but their values go
// to the seismic setters. No underwater value is read for this record.
std::int32_t TTemperaturBereichMapperTR029Seismic::FillItem(TTemperaturbereichTR029Seismic& aItem,
                                                            TLiteQuery& aQuery) {
  const std::int32_t key = TCustomTemperaturBereichECMapper::FillItem(aItem, aQuery);
  aItem.SetTauRk0Seis_Trocken(aQuery.FieldByName("TauRk_Trocken").AsFloat());
  aItem.SetTauRk0Seis_Wassergefuellt(aQuery.FieldByName("TauRk_Wassergefuellt").AsFloat());
  // The displacement column without a suffix holds the DLS value and only the ULS column is
  // marked: Delta_N_seis goes to DLS, Delta_N_seis_ULS to ULS, and likewise for V.
  aItem.SetDeltaNSeis_DLS(aQuery.FieldByName("Delta_N_seis").AsFloat());
  aItem.SetDeltaNSeis_ULS(aQuery.FieldByName("Delta_N_seis_ULS").AsFloat());
  aItem.SetDeltaVSeis_DLS(aQuery.FieldByName("Delta_V_seis").AsFloat());
  aItem.SetDeltaVSeis_ULS(aQuery.FieldByName("Delta_V_seis_ULS").AsFloat());
  return key;
}

// ---- ACI 318 ranges ----------------------------------------------------------------------------

TTemperaturBereichAci318Mapper::TTemperaturBereichAci318Mapper(TUnitSystem aUnitSystem)
    : TDuebelPropertyMapper("TemperaturBereichAci318", "TemperaturbereichACI318ID",
                            {{"TemperaturBereichAci318",
                              "TemperaturbereichACI318-CustomTemperaturbereichACI318_CustomTemperaturbereichACI318ID",
                              "CustomTemperaturBereichAci318", "CustomTemperaturbereichACI318ID"}}),
      FUnitSystem(aUnitSystem) {}

void TTemperaturBereichAci318Mapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  TDuebelPropertyMapper::GetWhereClause(aWhere, aParams);
  // UnitSystemCondition adds its parameter after those the base has bound, which is also the order
  // of the placeholders in the text.
  aWhere.append(" ").append(UnitSystemCondition(
      "TemperaturBereichAci318", "TemperaturbereichACI318-UnitSystem_UnitSystemID", FUnitSystem, aParams));
}

std::int32_t TTemperaturBereichAci318Mapper::FillItem(TTemperaturbereichACI318& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TDuebelPropertyMapper::FillItem(aItem, aQuery);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  auto flag = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsBoolean(); };
  aItem.SetDuebel_ID(aQuery.FieldByName("Duebel_ID").AsInteger());
  aItem.SetAllowedOverhead(flag("CustomTemperaturbereichACI318-AllowedOverhead"));
  aItem.SetAllowedInWall(flag("CustomTemperaturbereichACI318-AllowedInWall"));
  aItem.SetContinousInspectionRequiredForOverheadInstallation(
      flag("CustomTemperaturbereichACI318-ContInspReqForOverheadInstall"));
  aItem.SetContinousInspectionRequiredForInWallInstallation(
      flag("CustomTemperaturbereichACI318-ContInspReqForInWallInstall"));
  // This column may be missing: FindField is tested for null, and without the column the record
  // keeps the Ksust it had.
  if (TLiteField* ksust = aQuery.FindField("CustomTemperaturbereichACI318-Ksust")) aItem.SetKsust(ksust->AsFloat());
  aItem.SetKurzzeitTemperatur(flt("TemperaturbereichACI318-MaxShortTermTemp"));
  aItem.SetLangzeitTemperatur(flt("TemperaturbereichACI318-MaxLongTermTemp"));
  // The columns without a suffix are the dry values under periodic inspection.
  aItem.SetTau_Rk_cr_dry_ci(flt("TemperaturbereichACI318-TauRk_cr_dry_ci"));
  aItem.SetTau_Rk_cr_dry_pi(flt("TemperaturbereichACI318-TauRk_cr"));
  // Two crack states (cr, ucr), four suffixes (dry, sat, sub, wf) and two inspection suffixes (ci,
  // pi) make sixteen values. They are all plain numbers found by text, so the compiler cannot
  // notice a mixed-up pair.
  aItem.SetTau_Rk_cr_sat_ci(flt("TemperaturbereichACI318-TauRk_cr_sat_ci"));
  aItem.SetTau_Rk_cr_sat_pi(flt("TemperaturbereichACI318-TauRk_cr_sat_pi"));
  aItem.SetTau_Rk_cr_sub_ci(flt("TemperaturbereichACI318-TauRk_cr_sub_ci"));
  aItem.SetTau_Rk_cr_sub_pi(flt("TemperaturbereichACI318-TauRk_cr_sub_pi"));
  aItem.SetTau_Rk_cr_wf_ci(flt("TemperaturbereichACI318-TauRk_cr_wf_ci"));
  aItem.SetTau_Rk_cr_wf_pi(flt("TemperaturbereichACI318-TauRk_cr_wf_pi"));
  aItem.SetTau_Rk_ucr_dry_ci(flt("TemperaturbereichACI318-TauRk_ucr_dry_ci"));
  aItem.SetTau_Rk_ucr_dry_pi(flt("TemperaturbereichACI318-TauRk_ucr"));
  aItem.SetTau_Rk_ucr_sat_ci(flt("TemperaturbereichACI318-TauRk_ucr_sat_ci"));
  aItem.SetTau_Rk_ucr_sat_pi(flt("TemperaturbereichACI318-TauRk_ucr_sat_pi"));
  aItem.SetTau_Rk_ucr_sub_ci(flt("TemperaturbereichACI318-TauRk_ucr_sub_ci"));
  aItem.SetTau_Rk_ucr_sub_pi(flt("TemperaturbereichACI318-TauRk_ucr_sub_pi"));
  aItem.SetTau_Rk_ucr_wf_ci(flt("TemperaturbereichACI318-TauRk_ucr_wf_ci"));
  aItem.SetTau_Rk_ucr_wf_pi(flt("TemperaturbereichACI318-TauRk_ucr_wf_pi"));
  FList->Add(&aItem);
  // The entry is made under the anchor's ID and not under the row's key, so Duebel_ID must have
  // been set above.
  AddToDict(aItem.Duebel_ID(), aItem);
  return key;
}

}  // namespace db
