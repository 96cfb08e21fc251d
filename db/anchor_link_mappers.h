#pragma once
// What the base tables know per anchor beyond articles, head forms, screw families, rods and
// strength factors: the programmes each anchor is suitable for, and its admissible
// combinations of drilling method and hole cleaning with their partial factors.

#include "db/generic_mapper.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/records/duebel_db_utils.h"

#include <map>

namespace db {

/// The names of the programmes each anchor is suitable for.
class TProgrammeignungMapper {
 public:
  explicit TProgrammeignungMapper(TDuebelDB& aDB) : FDB(&aDB) {}

  void LoadProgrammeignungen();
  /// nullptr when the anchor has none.
  model::IProgrammList GetProgrammeByDuebelID(std::int32_t aDuebelID) const;

 private:
  std::map<std::int32_t, model::IProgrammList> FDuebelID_ProgramMap;
  TDuebelDB* FDB;
};

class TBohrverfahren_ReinigungstypMapper
    : public TGenericMapper<model::TBohrverfahren_Reinigungstyp, model::IBohrverfahren_ReinigungstypList> {
 public:
  explicit TBohrverfahren_ReinigungstypMapper(TDuebelDB& aDB);

  /// The drilling method of each anchor-to-drilling-method row; read by the rows of the next
  /// LoadFromDB.
  void LoadBohrverfahren();

  const std::map<std::int32_t, model::TBohrverfahrenType>& DuebelID_BohrverfahrenTypItemMap() const {
    return FDuebelID_BohrverfahrenTypItemMap;
  }
  /// The combinations of each anchor ID.
  const std::map<std::int32_t, model::IBohrverfahren_ReinigungstypList>& DuebelID_ItemMap() const {
    return FDuebelID_ItemMap;
  }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TBohrverfahren_Reinigungstyp& aItem, TLiteQuery& aQuery) override;

 private:
  model::TReinigungsType ReinigungsTypOf(std::int32_t aReinigungstypID);

  std::map<std::int32_t, model::TBohrverfahrenType> FDuebelID_BohrverfahrenTypItemMap;
  std::map<std::int32_t, model::IBohrverfahren_ReinigungstypList> FDuebelID_ItemMap;
  // The cleaning kinds already looked up during one load, by cleaning ID.
  std::map<std::int32_t, model::TReinigungsType> FReinigungsTypen;
};

}  // namespace db
