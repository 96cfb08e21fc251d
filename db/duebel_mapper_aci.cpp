/*
 * Turns rows of the ACI 318 tables into anchor objects on top of the base mapper's query and row
 * loop. A shared level joins the common table and its lookup tables, and the adhesive and
 * mechanical levels extend it with their own table, columns and data sets; most overrides call the
 * level above first and then add their part. The metric and imperial records, temperature ranges
 * and seismic categories come from property mappers, which have to be loaded before the anchor
 * rows are read. Lookups by anchor use the database ID, so they must run before AfterLoadItem may
 * replace it. At the end, anchors with calculation faults are dropped.
 */
#include "db/duebel_mapper_aci.h"

#include "db/anchor_data_mappers.h"
#include "db/enum_mapper.h"
#include "db/link_utils.h"
#include "db/mapper_utils.h"
#include "db/temperaturbereich_mappers.h"
#include "model/anchors/duebel_calc_check.h"

#include <vector>

namespace db {

using namespace model;

namespace {

// The ranges of that anchor from all ranges of the mapper, in list order.
void AssignTemperaturbereiche(TAnchorData_ACI318_Adhesive* aData, const TTemperaturBereichAci318Mapper* aMapper,
                              std::int32_t aDuebelID) {
  // An anchor may have no data set in one of the unit systems; there is then no record to hold
  // ranges.
  if (!aData) return;
  // Cleared ahead of the mapper check, so that a record ends with an empty list when no range
  // mapper is registered, and filling the same record again does not double its ranges.
  aData->Temperaturbereiche().Clear();
  if (!aMapper) return;
  // Looked up by anchor: a scan of every range per anchor made the start-up quadratic.
  for (TTemperaturbereichACI318* r : aMapper->GetByDuebelID(aDuebelID)) aData->Temperaturbereiche().Add(r);
}

}  // namespace

// ---- shared level ----------------------------------------------------------------------------

void TCustomDuebelACI318Mapper::CheckEnumerations() {
  // FieldAsEnum later turns the Value columns of these lookup tables into enumeration values, so
  // tables and enumerations have to agree. UnitSystem and ACISeismicCategory are checked too,
  // although the anchor query of this level does not join them.
  TCustomDuebelMapper::CheckEnumerations();
  TDuebelDB& db = DuebelDBReader();
  CheckEnumeration<TAnchorDiameterType>(db, "AnchorDiameterTypeValue", "AnchorDiameterTypeName", "AnchorDiameterType");
  CheckEnumeration<TUnitSystem>(db, "UnitSystemValue", "UnitSystemName", "UnitSystem");
  CheckEnumeration<TSteelDuctility>(db, "SteelDuctilityValue", "SteelDuctilityName", "SteelDuctility");
  CheckEnumeration<TACI_AnchorCategory>(db, "ACIAnchorCategoryValue", "ACIAnchorCategoryName", "ACIAnchorCategory");
  CheckEnumeration<TACI_SeismicCategory>(db, "ACISeismicCategoryValue", "ACISeismicCategoryName",
                                         "ACISeismicCategory");
}

void TCustomDuebelACI318Mapper::LoadOptionTables() {
  // The base call also runs CheckEnumerations, which is virtual, so for a mechanical anchor the
  // installation types are checked here as well, before the drilling methods are read.
  TCustomDuebelMapper::LoadOptionTables();
  // One query fetches the drilling methods of all anchors, which spares a query per anchor in
  // AssignOptions. A row is a pair of anchor ID and enumeration value; an anchor with several
  // methods has several rows, which are gathered into one set under its ID.
  FBohrverfahrenTypeSets = LoadEnumSetsByDuebel<TBohrverfahrenType>(
      DuebelDBReader(),
      "SELECT DM.Duebel_ID, M.Value FROM Bohrverfahren AS M, Duebel_Bohrverfahren AS DM WHERE DM.Bohrverfahren_ID = "
      "M.ID;",
      15);
}

bool TCustomDuebelACI318Mapper::AfterLoadAll() {
  // A data set with a diameter of 0 or a minimum thickness formula that gives no number would
  // make every design with the anchor a division by nothing: the anchor is not offered.
  std::vector<TCustomDuebel_ACI318*> faulty;
  for (auto& [id, duebel] : FIDMap) {
    // The cast is unchecked. It holds because TDuebelMapperOf requires the created class to
    // descend from the level's TAnchor.
    auto* a = static_cast<TCustomDuebel_ACI318*>(duebel);
    if (LogCalculationFaults(*a, CalculationFaults(*a))) faulty.push_back(a);
  }
  // Released in a second pass: ReleaseDuebel takes the anchor out of FIDMap, and doing that inside
  // the loop above would invalidate its iterator.
  for (TCustomDuebel_ACI318* a : faulty) ReleaseDuebel(a);
  // Faulty anchors do not fail the load. True is returned even if all were dropped, and the caller
  // gets whatever is left in the ID map.
  return true;
}

std::string TCustomDuebelACI318Mapper::GetForeignKeyConditions(TDBParams& aParams) {
  // The base conditions come first and append their values to aParams. The joins added below
  // compare column with column and append no value, so the order of the parameters stays that of
  // the base level.
  std::string c = TCustomDuebelMapper::GetForeignKeyConditions(aParams);
  AddJoinCondition(c, "DuebelACI318", "Duebel_ID", "Duebel", "ID", c);
  // The lookup joins make the Value columns read in FillDuebel available. A new lookup table needs
  // both a join here and an entry in GetForeignKeyTables; a table listed without a join would
  // multiply the rows.
  AddJoinCondition(c, "DuebelACI318", "DuebelACI318-ACIAnchorCategory_ACIAnchorCategoryID", "ACIAnchorCategory",
                   "ACIAnchorCategoryID", c);
  AddJoinCondition(c, "DuebelACI318", "DuebelACI318-AnchorDiameterType_AnchorDiameterTypeID", "AnchorDiameterType",
                   "AnchorDiameterTypeID", c);
  AddJoinCondition(c, "DuebelACI318", "DuebelACI318-SteelDuctility_SteelDuctilityID", "SteelDuctility",
                   "SteelDuctilityID", c);
  return c;
}

std::string TCustomDuebelACI318Mapper::GetForeignKeyTables() {
  std::string tables = TCustomDuebelMapper::GetForeignKeyTables();
  // Duebel is the main table of the base level, but GetTableName is overridden from here on, so it
  // has to be listed as a joined table. The level's own table is left out for the same reason:
  // GetTableName supplies it.
  for (const char* table : {"Duebel", "ACIAnchorCategory", "AnchorDiameterType", "SteelDuctility"})
    AppendCommaList(tables, table, tables);
  return tables;
}

// The base method is pure virtual, so there is nothing to call first. Adhesive and mechanical
// mappers both register this class; the registry holds one entry per class name, so both kinds
// look up the same mapper.
void TCustomDuebelACI318Mapper::RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) {
  RegisterNewOptionMapper<TSeismicAciMapper>(aOptionMappers);
}

void TCustomDuebelACI318Mapper::Clear() {
  TCustomDuebelMapper::Clear();
  // The base level does not know this dictionary. Without this line, sets keyed by the anchor IDs
  // of an earlier load would stay behind.
  FBohrverfahrenTypeSets.clear();
}

void TCustomDuebelACI318Mapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelMapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TCustomDuebel_ACI318&>(aDuebel);
  d.SetAnchorCategory(FieldAsEnum<TACI_AnchorCategory>(aQuery.FieldByName("ACIAnchorCategoryValue")));
  d.SetDiameterType(FieldAsEnum<TAnchorDiameterType>(aQuery.FieldByName("AnchorDiameterTypeValue")));
  d.SetSteelDuctility(FieldAsEnum<TSteelDuctility>(aQuery.FieldByName("SteelDuctilityValue")));
  // Null when no seismic mapper is registered; the anchor then gets an empty set of categories
  // instead of failing the load.
  const TSeismicAciMapper* categories = PropertyMapper<TSeismicAciMapper>();
  d.SetAllowedSeismicCategories(categories ? categories->GetSetItem(d.ID()) : TACI_SeismicCategories{});
  d.SetHint(aQuery.FieldByName("DuebelACI318-Hint").AsString());
  d.SetDrillBitName(aQuery.FieldByName("DuebelACI318-DrillBitName").AsString());
  d.SetAllowedInUncrackedConcrete(aQuery.FieldByName("DuebelACI318-AllowedInUncrackedConcrete").AsBoolean());
  d.SetAllowedInCrackedConcrete(aQuery.FieldByName("DuebelACI318-AllowedInCrackedConcrete").AsBoolean());
  d.SetAllowedInSandLightweightConcrete(
      aQuery.FieldByName("DuebelACI318-AllowedInSandLightweightConcrete").AsBoolean());
  d.SetLambda_Concrete(aQuery.FieldByName("DuebelACI318-lambda").AsFloat());
}

void TCustomDuebelACI318Mapper::AssignOptions(TCustomDuebel& aDuebel) {
  TCustomDuebelMapper::AssignOptions(aDuebel);
  auto& d = static_cast<TCustomDuebel_ACI318&>(aDuebel);
  // FBohrverfahrenTypeSets is keyed by Duebel_ID, so LoadOptionTables must have run and the anchor
  // must still carry its database ID.
  d.SetBohrverfahrenTypeSet(SetOfDuebel(FBohrverfahrenTypeSets, d.ID()));
}

// ---- adhesive anchors --------------------------------------------------------------------------

std::string TCustomDuebelACI318AdhesiveMapper::GetForeignKeyConditions(TDBParams& aParams) {
  std::string c = TCustomDuebelACI318Mapper::GetForeignKeyConditions(aParams);
  // Extends the chain of one-to-one joins by the anchor ID: an anchor with ID 7 needs a row with
  // ID 7 in Duebel and rows with Duebel_ID 7 in DuebelACI318 and DuebelACI318Adhesive. Mechanical
  // anchors have no row in the last table and so do not appear in this query.
  AddJoinCondition(c, "DuebelACI318Adhesive", "Duebel_ID", "DuebelACI318", "Duebel_ID", c);
  return c;
}

std::string TCustomDuebelACI318AdhesiveMapper::GetForeignKeyTables() {
  std::string tables;
  // DuebelACI318 is no longer the main table at this level, so it moves into the list of joined
  // tables.
  AppendCommaList(TCustomDuebelACI318Mapper::GetForeignKeyTables(), "DuebelACI318", tables);
  return tables;
}

void TCustomDuebelACI318AdhesiveMapper::RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) {
  TCustomDuebelACI318Mapper::RegisterOptionMappers(aOptionMappers);
  RegisterNewOptionMapper<TAdhesiveAnchorDataMetricMapper>(aOptionMappers);
  RegisterNewOptionMapper<TAdhesiveAnchorDataImperialMapper>(aOptionMappers);
  RegisterNewOptionMapper<TTemperaturBereichAci318MetricMapper>(aOptionMappers);
  RegisterNewOptionMapper<TTemperaturBereichAci318ImperialMapper>(aOptionMappers);
}

void TCustomDuebelACI318AdhesiveMapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelACI318Mapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TDuebel_ACI318_Adhesive&>(aDuebel);
  using TSetter = void (TDuebel_ACI318_Adhesive::*)(const double&);
  struct TColumn {
    const char* FColumn;
    TSetter FSet;
  };
  // Pairs a column with the setter that takes its value. All setters share one signature, so the
  // compiler cannot notice a column paired with the wrong setter; a new factor needs just one more
  // row here.
  static const TColumn kColumns[] = {
      {"DuebelACI318Adhesive-n_cr", &TDuebel_ACI318_Adhesive::Setn_cr},
      {"DuebelACI318Adhesive-n_uncr", &TDuebel_ACI318_Adhesive::Setn_uncr},
      {"DuebelACI318Adhesive-Phi_dry_ci", &TDuebel_ACI318_Adhesive::SetPhi_dry_ci},
      {"DuebelACI318Adhesive-kappa_dry_ci", &TDuebel_ACI318_Adhesive::Setkappa_dry_ci},
      {"DuebelACI318Adhesive-Phi_sat_ci", &TDuebel_ACI318_Adhesive::SetPhi_sat_ci},
      {"DuebelACI318Adhesive-kappa_sat_ci", &TDuebel_ACI318_Adhesive::Setkappa_sat_ci},
      {"DuebelACI318Adhesive-Phi_wf_ci", &TDuebel_ACI318_Adhesive::SetPhi_wf_ci},
      {"DuebelACI318Adhesive-kappa_wf_ci", &TDuebel_ACI318_Adhesive::Setkappa_wf_ci},
      {"DuebelACI318Adhesive-Phi_sub_ci", &TDuebel_ACI318_Adhesive::SetPhi_sub_ci},
      {"DuebelACI318Adhesive-kappa_sub_ci", &TDuebel_ACI318_Adhesive::Setkappa_sub_ci},
      {"DuebelACI318Adhesive-Phi_dry_pi", &TDuebel_ACI318_Adhesive::SetPhi_dry_pi},
      {"DuebelACI318Adhesive-kappa_dry_pi", &TDuebel_ACI318_Adhesive::Setkappa_dry_pi},
      {"DuebelACI318Adhesive-Phi_sat_pi", &TDuebel_ACI318_Adhesive::SetPhi_sat_pi},
      {"DuebelACI318Adhesive-kappa_sat_pi", &TDuebel_ACI318_Adhesive::Setkappa_sat_pi},
      {"DuebelACI318Adhesive-Phi_wf_pi", &TDuebel_ACI318_Adhesive::SetPhi_wf_pi},
      {"DuebelACI318Adhesive-kappa_wf_pi", &TDuebel_ACI318_Adhesive::Setkappa_wf_pi},
      {"DuebelACI318Adhesive-Phi_sub_pi", &TDuebel_ACI318_Adhesive::SetPhi_sub_pi},
      {"DuebelACI318Adhesive-kappa_sub_pi", &TDuebel_ACI318_Adhesive::Setkappa_sub_pi},
  };
  d.Setalpha_N_seis(aQuery.FieldByName("DuebelACI318Adhesive-alpha_N_seis").AsFloat());
  d.Setalpha_V_seis(aQuery.FieldByName("DuebelACI318Adhesive-alpha_V_seis").AsFloat());
  d.SetLambda_BondStrength(aQuery.FieldByName("DuebelACI318Adhesive-Lambda_a_b").AsFloat());
  // Calls the setter through its member pointer; the first row, for instance, amounts to d.Setn_cr
  // with the value of DuebelACI318Adhesive-n_cr.
  for (const TColumn& column : kColumns) (d.*column.FSet)(aQuery.FieldByName(column.FColumn).AsFloat());

  const std::int32_t id = d.ID();
  auto* metric = PropertyMapper<TAdhesiveAnchorDataMetricMapper>();
  auto* imperial = PropertyMapper<TAdhesiveAnchorDataImperialMapper>();
  // The record belongs to the property mapper and the anchor only refers to it, so it must not be
  // used once the next load starts. Without a registered mapper the pointer is null.
  d.SetMetric(metric ? metric->GetItem(id) : nullptr);
  d.SetImperial(imperial ? imperial->GetItem(id) : nullptr);
  // Has to follow SetMetric and SetImperial, because the ranges are stored in the records that
  // Metric() and Imperial() return, not in the anchor itself.
  AssignTemperaturbereiche(d.Metric(), PropertyMapper<TTemperaturBereichAci318MetricMapper>(), id);
  AssignTemperaturbereiche(d.Imperial(), PropertyMapper<TTemperaturBereichAci318ImperialMapper>(), id);
}

// ---- mechanical anchors ------------------------------------------------------------------------

void TCustomDuebelACI318MechanicalMapper::CheckEnumerations() {
  TCustomDuebelACI318Mapper::CheckEnumerations();
  // The table is called ACIInstallationType, while its columns carry no ACI prefix.
  CheckEnumeration<TInstallationType>(DuebelDBReader(), "InstallationTypeValue", "InstallationTypeName",
                                      "ACIInstallationType");
}

std::string TCustomDuebelACI318MechanicalMapper::GetForeignKeyConditions(TDBParams& aParams) {
  std::string c = TCustomDuebelACI318Mapper::GetForeignKeyConditions(aParams);
  AddJoinCondition(c, "DuebelACI318Mechanical", "Duebel_ID", "DuebelACI318", "Duebel_ID", c);
  // Supplies InstallationTypeValue for FillDuebel. The mechanical row holds the ID of the lookup
  // row; the enumeration is read from that row's Value column, not from the ID.
  AddJoinCondition(c, "DuebelACI318Mechanical", "DuebelACI318Mechanical-InstallationType_ID", "ACIInstallationType",
                   "InstallationTypeID", c);
  return c;
}

std::string TCustomDuebelACI318MechanicalMapper::GetForeignKeyTables() {
  std::string tables = TCustomDuebelACI318Mapper::GetForeignKeyTables();
  // With the lists of the levels above, the joined tables are Duebel_Gruppe, Material,
  // Festigkeitsklasse, Duebel, ACIAnchorCategory, AnchorDiameterType, SteelDuctility, DuebelACI318
  // and ACIInstallationType; DuebelACI318Mechanical itself comes from GetTableName.
  for (const char* table : {"DuebelACI318", "ACIInstallationType"}) AppendCommaList(tables, table, tables);
  return tables;
}

void TCustomDuebelACI318MechanicalMapper::RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) {
  TCustomDuebelACI318Mapper::RegisterOptionMappers(aOptionMappers);
  RegisterNewOptionMapper<TMechanicalAnchorDataMetricMapper>(aOptionMappers);
  RegisterNewOptionMapper<TMechanicalAnchorDataImperialMapper>(aOptionMappers);
}

void TCustomDuebelACI318MechanicalMapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelACI318Mapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TDuebel_ACI318_Mechanical&>(aDuebel);
  d.SetPullOutUsesConcreteFactor(aQuery.FieldByName("DuebelACI318Mechanical-PullOutUsesConcreteFactor").AsBoolean());
  d.SetAllowedOverhead(aQuery.FieldByName("DuebelACI318Mechanical-AllowedOverhead").AsBoolean());
  d.SetAllowedInWall(aQuery.FieldByName("DuebelACI318Mechanical-AllowedInWall").AsBoolean());
  d.SetInstallationType(FieldAsEnum<TInstallationType>(aQuery.FieldByName("InstallationTypeValue")));
  d.Setn_cr(aQuery.FieldByName("DuebelACI318Mechanical-n_cr").AsFloat());
  d.Setn_uncr(aQuery.FieldByName("DuebelACI318Mechanical-n_uncr").AsFloat());

  const std::int32_t id = d.ID();
  auto* metric = PropertyMapper<TMechanicalAnchorDataMetricMapper>();
  auto* imperial = PropertyMapper<TMechanicalAnchorDataImperialMapper>();
  // As with adhesive anchors, these are references to records owned by the property mappers, and
  // either may be null; mechanical data sets get no temperature ranges.
  d.SetMetric(metric ? metric->GetItem(id) : nullptr);
  d.SetImperial(imperial ? imperial->GetItem(id) : nullptr);
}

}  // namespace db
