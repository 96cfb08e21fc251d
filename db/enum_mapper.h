#pragma once
// A join table between anchors and an enumeration table, read as one set per anchor.
//
// The two schema classes name the tables and columns: the enumeration table (its ID, value
// and name columns) and the join table (its anchor column first, then its column that refers
// to the enumeration table's ID).

#include "core/base/enums.h"
#include "db/duebel_mapper_intf.h"
#include "db/link_utils.h"
#include "db/mapper_utils.h"
#include "model/schema/duebel_db_consts.h"

#include <map>
#include <string_view>

namespace db {

template <core::NamedEnum TEnum, class TEnumTableDBFields, class TJoinTableDBFields>
class TEnumMapper : public IDuebelPropertyMapper {
 public:
  using TSet = core::EnumSet<TEnum>;

  void Clear() override { FIdMap.clear(); }

  /// Adds the join table's values to the sets; the registry empties them before each load.
  void LoadFromDB(TDuebelDB& aDB) override {
    CheckEnumerations(aDB);
    const auto join = TJoinTableDBFields::GetFieldNames();
    const std::string sql = "SELECT J.\"" + join.at(0) + "\", V.\"" + TEnumTableDBFields::GetValueFieldName() +
                            "\" FROM " + TJoinTableDBFields::GetTableName() + " AS J, " +
                            TEnumTableDBFields::GetTableName() + " AS V WHERE J.\"" + join.at(1) + "\" = V.\"" +
                            TEnumTableDBFields::GetIDFieldName() + "\";";
    // The enumeration check guarantees an ordinal of TEnum for every value.
    ForEachRow(aDB, sql, [this](TLiteQuery& q) {
      const std::int32_t id = q.Fields(0).AsInteger();
      FIdMap[id].Include(ValueAsEnum<TEnum>(q.Fields(1).AsLargeInt(), q.Fields(1).FieldName()));
    });
  }

  /// The set of that anchor ID, the empty set when it has none.
  TSet GetSetItem(std::int32_t aID) const { return SetOfDuebel(FIdMap, aID); }

 protected:
  virtual void CheckEnumerations(TDuebelDB& aDB) {
    CheckEnumeration<TEnum>(aDB, TEnumTableDBFields::GetValueFieldName(), TEnumTableDBFields::GetNameFieldName(),
                            TEnumTableDBFields::GetTableName());
  }

 private:
  std::map<std::int32_t, TSet> FIdMap;
};

/// The ACI 318 seismic design categories for which each anchor is approved.
class TSeismicAciMapper
    : public TEnumMapper<model::TACI_SeismicCategory, model::TAciSeismicCategoryDBFields,
                         model::TDuebelACI318_AciSeismicCategoryDBFields> {
 public:
  static constexpr std::string_view kClassName = "TSeismicAciMapper";
};

}  // namespace db
