/*
 * Loads two kinds of links per anchor: the names of its programmes, and its combinations of
 * drilling method and hole cleaning. For the combinations the order of calls matters:
 * LoadBohrverfahren fills a lookup map, FillItem reads that map while the rows are loaded, and
 * LoadZuordnungen then groups the finished items by anchor ID. Cleaning kinds are looked up on
 * demand and remembered in the mapper.
 */
#include "db/anchor_link_mappers.h"

#include "db/link_utils.h"
#include "db/mapper_utils.h"
#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

// ---- TProgrammeignungMapper --------------------------------------------------------------------

void TProgrammeignungMapper::LoadProgrammeignungen() {
  // Emptied first because the rows below only add names; a second load would otherwise list each
  // programme twice.
  FDuebelID_ProgramMap.clear();
  ForEachRow(*FDB,
             "SELECT DP.Duebel_ID, P.Name FROM " + TDuebel_ProgrammDBFields::GetTableName() + " AS DP JOIN " +
                 TProgrammDBFields::GetTableName() + " AS P on DP.Programm_ID = P.ID",
             [&](TLiteQuery& q) { ListOfAnchor(FDuebelID_ProgramMap, q.Fields(0).AsInteger()).Add(q.Fields(1).AsString()); });
}

model::IProgrammList TProgrammeignungMapper::GetProgrammeByDuebelID(std::int32_t aDuebelID) const {
  auto it = FDuebelID_ProgramMap.find(aDuebelID);
  return it == FDuebelID_ProgramMap.end() ? nullptr : it->second;
}

// ---- TBohrverfahren_ReinigungstypMapper -------------------------------------------------------

TBohrverfahren_ReinigungstypMapper::TBohrverfahren_ReinigungstypMapper(TDuebelDB& aDB)
    : TGenericMapper(std::make_shared<TBohrverfahren_ReinigungstypList>(), aDB,
                     TBohrverfahrenReinigungstypDBFields::GetTableName(), "ID", "",
                     TBohrverfahrenReinigungstypDBFields::GetIDFieldName(), {}) {}

// Keys the map by the ID of the Duebel_Bohrverfahren row, not by the anchor ID that the map's name
// suggests. The join with the cleaning table repeats such a row once per cleaning: row 7 with two
// cleanings arrives twice, both times with the same drilling method, so keeping the first loses
// nothing.
void TBohrverfahren_ReinigungstypMapper::LoadBohrverfahren() {
  FDuebelID_BohrverfahrenTypItemMap.clear();
  ForEachRow(*FDB,
             "SELECT DB.ID, B.Value FROM Bohrverfahren B, Duebel_Bohrverfahren DB, Duebel_Bohrverfahren_Reinigung DBR "
             "WHERE DB.Bohrverfahren_ID = B.ID and DBR.Duebel_Bohrverfahren_ID = DB.ID",
             [&](TLiteQuery& q) {
               // The first value of a row ID holds.
               FDuebelID_BohrverfahrenTypItemMap.try_emplace(q.Fields(0).AsInteger(),
                                                             FieldAsEnum<TBohrverfahrenType>(q.Fields(1)));
             });
}

// Queries the database once per cleaning ID and answers later calls from FReinigungsTypen. The
// fallback is stored as well, so an ID that finds no row is not queried again until
// ClearZuordnungen empties the map.
TReinigungsType TBohrverfahren_ReinigungstypMapper::ReinigungsTypOf(std::int32_t aReinigungstypID) {
  auto known = FReinigungsTypen.find(aReinigungstypID);
  if (known != FReinigungsTypen.end()) return known->second;
  // A cleaning ID without a row in Reinigungstyp is the standard cleaning.
  TReinigungsType typ = TReinigungsType::rtStandard;
  TLiteQuery& q = FDB->GetQuery(
      "SELECT R.Value FROM Reinigungstyp R, Duebel_Bohrverfahren_Reinigung DBR WHERE DBR.Reinigungstyp_ID = R.ID and "
      "R.ID = ?",
      {aReinigungstypID});
  q.Execute();
  // One row is enough: the join repeats the cleaning's row for each combination that uses it.
  if (!q.Eof()) typ = FieldAsEnum<TReinigungsType>(q.Fields(0));
  q.Close();
  FReinigungsTypen.emplace(aReinigungstypID, typ);
  return typ;
}

std::int32_t TBohrverfahren_ReinigungstypMapper::FillItem(TBohrverfahren_Reinigungstyp& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  auto bohrverfahren = FDuebelID_BohrverfahrenTypItemMap.find(aQuery.FieldByName("Duebel_Bohrverfahren_ID").AsInteger());
  // A row whose drilling method is not in the map counts as hammer drilling. That would apply to
  // all rows if LoadBohrverfahren had not filled the map beforehand.
  aItem.SetBohrverfahrenTyp(bohrverfahren == FDuebelID_BohrverfahrenTypItemMap.end() ? TBohrverfahrenType::bvtHammerbohren
                                                                                    : bohrverfahren->second);
  aItem.SetReinigungsTyp(ReinigungsTypOf(aQuery.FieldByName("Reinigungstyp_ID").AsInteger()));
  struct TFactor {
    const char* FColumn;
    void (TBohrverfahren_Reinigungstyp::*FSet)(const double&);
  };
  static constexpr TFactor kFactors[] = {
      {"Gamma_instN", &TBohrverfahren_Reinigungstyp::SetGamma_instN},
      {"Gamma_Mc", &TBohrverfahren_Reinigungstyp::SetGamma_Mc},
      {"Gamma_Mp", &TBohrverfahren_Reinigungstyp::SetGamma_Mp},
      {"Gamma_Msp", &TBohrverfahren_Reinigungstyp::SetGamma_Msp},
      {"Gamma_instNWaterfilled", &TBohrverfahren_Reinigungstyp::SetGamma_instNWaterfilled},
      {"Gamma_McWaterfilled", &TBohrverfahren_Reinigungstyp::SetGamma_McWaterfilled},
      {"Gamma_MpWaterfilled", &TBohrverfahren_Reinigungstyp::SetGamma_MpWaterfilled},
      {"Gamma_MspWaterfilled", &TBohrverfahren_Reinigungstyp::SetGamma_MspWaterfilled}};
  // The dry and water-filled factors are all read through FieldByName, so the eight columns belong
  // to the expected result.
  for (const auto& f : kFactors) (aItem.*f.FSet)(aQuery.FieldByName(f.FColumn).AsFloat());
  FList->Add(&aItem);
  return key;
}

// Drops the drilling methods along with the links, so LoadBohrverfahren has to run again before
// further rows are filled.
void TBohrverfahren_ReinigungstypMapper::ClearZuordnungen() {
  FDuebelID_ItemMap.clear();
  FDuebelID_BohrverfahrenTypItemMap.clear();
  FReinigungsTypen.clear();
}

void TBohrverfahren_ReinigungstypMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  ForEachRow(*FDB,
             "SELECT db.Duebel_ID, dbr." + TBohrverfahrenReinigungstypDBFields::GetIDFieldName() +
                 " FROM Duebel_Bohrverfahren_Reinigung dbr, Duebel_Bohrverfahren db WHERE  "
                 "dbr.Duebel_Bohrverfahren_ID = db.ID",
             [&](TLiteQuery& q) {
               // A combination that was not loaded gives nullptr and is left out of the anchor's
               // list.
               if (TBohrverfahren_Reinigungstyp* item = GetItem(q.Fields(1).AsInteger()))
                 ListOfAnchor(FDuebelID_ItemMap, q.Fields(0).AsInteger()).Add(item);
             });
}

}  // namespace db
