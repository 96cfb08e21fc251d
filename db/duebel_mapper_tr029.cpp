/*
 * Adds the TR 029 level to the anchor mapper chain: joins DuebelTR029 to the concrete level's
 * tables, copies its columns into a TDuebel_TR029 and attaches the seismic, fire and
 * temperature-range records. The query, fill and assign overrides run the concrete level first and
 * then add their own part. AssignOptions looks up the property mappers registered here by class,
 * so their tables must be loaded before the options are assigned.
 */
#include "db/duebel_mapper_tr029.h"

#include "db/mapper_utils.h"
#include "db/seismic_mappers.h"
#include "db/temperaturbereich_mappers.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

std::string TCustomDuebelTR029Mapper::GetForeignKeyConditions(TDBParams& aParams) {
  std::string conditions = TCustomDuebelBetonECMapper::GetForeignKeyConditions(aParams);
  // Without this equality SQL would pair every TR 029 row with every row of the concrete table.
  AddJoinCondition(conditions, "DuebelTR029", "Duebel_ID", TCustomDuebelExDBFields::GetTableName(), "Duebel_ID",
                   conditions);
  return conditions;
}

std::string TCustomDuebelTR029Mapper::GetForeignKeyTables() {
  std::string tables;
  // Names the table one level down; DuebelTR029 itself comes from GetTableName.
  AppendCommaList(TCustomDuebelBetonECMapper::GetForeignKeyTables(), TCustomDuebelExDBFields::GetTableName(), tables);
  return tables;
}

void TCustomDuebelTR029Mapper::RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) {
  RegisterNewOptionMapper<TBrandbeanspruchungECMapper>(aOptionMappers);
  RegisterNewOptionMapper<TSeismicTR029Mapper>(aOptionMappers);
  RegisterNewOptionMapper<TTemperaturBereichMapperTR029>(aOptionMappers);
  // C1 and C2 need separate classes, because a second mapper under the same class name would
  // replace the first.
  RegisterNewOptionMapper<TTemperaturBereichMapperTR029SeismicC1>(aOptionMappers);
  RegisterNewOptionMapper<TTemperaturBereichMapperTR029SeismicC2>(aOptionMappers);
}

void TCustomDuebelTR029Mapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  TCustomDuebelBetonECMapper::FillDuebel(aDuebel, aQuery);
  auto& d = static_cast<TDuebel_TR029&>(aDuebel);
  auto flt = [&aQuery](const char* aColumn) { return aQuery.FieldByName(aColumn).AsFloat(); };
  // The formula texts (hidden namesakes of the concrete level's numbers) stay unparsed.
  d.Setccrsp(aQuery.FieldByName("ccrsp").AsString());
  d.Setscrsp_h(aQuery.FieldByName("scrsp_h").AsString());
  // Cleared even without a base mapper, which leaves the anchor with no psi values. Entries
  // without a strength record are skipped, as the strength class is the key.
  d.ClearPsiValues();
  if (FBaseMapper)
    for (const TBaseMaterialStrengthInfo& info : *FBaseMapper->GetBaseMaterialStrengthByDuebelID(d.ID()))
      if (info.FBaseMaterialStrength) d.SetPsiValue(info.FBaseMaterialStrength->StrengthClass(), info.FPsiValue);
  d.SetGammaMp_Wassergefuellt(flt("GammaMp_Wassergefuellt"));
  d.SetGammaMc_Wassergefuellt(flt("GammaMc_Wassergefuellt"));
  d.SetGammaMsp_Wassergefuellt(flt("GammaMsp_Wassergefuellt"));
  d.SetGammaMcpq(flt("GammaMcpq"));
  d.Sethefmax(aQuery.FieldByName("hefmax").AsInteger());
  // An absent column leaves the anchor's current value untouched.
  if (TLiteField* f = aQuery.FindField("smin_hefmax")) d.Setsmin_hefmax(f->AsFloat());
  if (TLiteField* f = aQuery.FindField("cmin_hefmax")) d.Setcmin_hefmax(f->AsFloat());
  d.SetGammaMcq2(flt("GammaMcq2"));
  d.SetGammaMsp(flt("GammaMsp"));
  d.Setk(flt("k"));
  d.Setmind(aQuery.FieldByName("mind").AsString());
  d.SetFlankendurchmesser(flt("Flankendurchmesser"));
  d.SetGamma2_N_Trocken(flt("Gamma2_N_Trocken"));
  d.SetGamma2_N_Wassergefuellt(flt("Gamma2_N_Wassergefuellt"));
  d.SetGamma2_V(flt("Gamma2_V"));
  if (TLiteField* f = aQuery.FindField("dnom")) d.Setdnom(f->AsFloat());
}

void TCustomDuebelTR029Mapper::AssignOptions(TCustomDuebel& aDuebel) {
  TCustomDuebelBetonECMapper::AssignOptions(aDuebel);
  auto& d = static_cast<TDuebel_TR029&>(aDuebel);
  // The records are looked up by the database ID (the per-item hook runs later).
  const std::int32_t id = d.ID();
  // The flag was set from IsSeismic in the European level's FillDuebel.
  if (d.GeeignetFuerSeismic()) {
    TSeismicTR029Mapper* seismic = PropertyMapper<TSeismicTR029Mapper>();
    d.SetSeismic(seismic ? seismic->GetItem(id) : nullptr);
    // Null when the mapper is absent or holds no record for this anchor. The ranges are emptied
    // first so that assigning the same record again does not double them.
    if (TSeismicTR029* record = d.Seismic()) {
      record->TemperaturbereicheC1().Clear();
      record->TemperaturbereicheC2().Clear();
      if (auto* c1 = PropertyMapper<TTemperaturBereichMapperTR029SeismicC1>())
        for (TTemperaturbereichTR029Seismic* r : c1->GetByDuebelID(id)) record->TemperaturbereicheC1().Add(r);
      if (auto* c2 = PropertyMapper<TTemperaturBereichMapperTR029SeismicC2>())
        for (TTemperaturbereichTR029Seismic* r : c2->GetByDuebelID(id)) record->TemperaturbereicheC2().Add(r);
    }
  }
  // The base call above has set the fire resistances, so it must stay ahead of this test.
  if (!d.Feuerwiderstaende().Empty()) {
    TBrandbeanspruchungECMapper* fire = PropertyMapper<TBrandbeanspruchungECMapper>();
    d.SetBrandbeanspruchung(fire ? fire->GetItem(id) : nullptr);
  }
  d.Temperaturbereiche().Clear();
  if (auto* ranges = PropertyMapper<TTemperaturBereichMapperTR029>())
    for (TTemperaturbereichTR029* r : ranges->GetByDuebelID(id)) d.Temperaturbereiche().Add(r);
}

}  // namespace db
