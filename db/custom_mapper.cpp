#include "db/custom_mapper.h"

namespace db {

TCustomMapper::TCustomMapper(TDuebelDB& aDB, const std::string& aDBTableName,
                             const std::string& aOrderFieldName, const std::string& aGroupByFieldName,
                             const std::string& aIDFieldName, const TForeignKeyDescriptions& aFKDescriptions)
    : TCustomMapper(&aDB, aDBTableName, aOrderFieldName, aGroupByFieldName, aIDFieldName, aFKDescriptions) {}

TCustomMapper::TCustomMapper(TDuebelDB* aDB, const std::string& aDBTableName,
                             const std::string& aOrderFieldName, const std::string& aGroupByFieldName,
                             const std::string& aIDFieldName, const TForeignKeyDescriptions& aFKDescriptions)
    : FDB(aDB), FFKDescriptions(aFKDescriptions), FIDFieldname(aIDFieldName),
      FOrderFieldName(aOrderFieldName), FDBTableName(aDBTableName) {
  if (aGroupByFieldName.empty() || aGroupByFieldName.find('.') != std::string::npos || aDBTableName.empty())
    FGroupByFieldName = aGroupByFieldName;
  else
    FGroupByFieldName = aDBTableName + "." + aGroupByFieldName;

  // The texts below become SQL: they must be names of the schema, never outside text.
  for (const std::string* name : {&FDBTableName, &FOrderFieldName, &FGroupByFieldName, &FIDFieldname})
    if (!name->empty()) CheckSQLName(*name);
  for (const auto& fk : FFKDescriptions) {
    CheckSQLName(fk.FTableName);
    CheckSQLName(fk.FKTable);
    CheckSQLName(fk.FKField, true);
    CheckSQLName(fk.ForeignTableFKField, true);
  }
}

TDuebelDB& TCustomMapper::DB() const {
  if (!FDB) throw EDuebelDBError("Mapper of " + FDBTableName + " has no connection");
  return *FDB;
}

void TCustomMapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) { aWhere.clear(); }

std::string TCustomMapper::GetSelectText(TDBParams& aParams) {
  std::string selectList = FDBTableName + ".*";
  std::string tableList = FDBTableName;
  std::string where;
  GetWhereClause(where, aParams);
  for (const auto& fk : FFKDescriptions) {
    AppendCommaList(selectList, fk.FKTable + ".*", selectList);
    AppendCommaList(tableList, fk.FKTable, tableList);
    AddJoinCondition(where, fk.FTableName, fk.FKField, fk.FKTable, fk.ForeignTableFKField, where);
  }
  if (!where.empty()) where = " WHERE " + where;
  const std::string order = FOrderFieldName.empty() ? "" : " ORDER BY " + FOrderFieldName;
  const std::string group = FGroupByFieldName.empty() ? "" : " Group BY " + FGroupByFieldName;
  return "SELECT " + selectList + " FROM " + tableList + " " + where + " " + group + " " + order + ";";
}

TLiteQuery* TCustomMapper::GetSelectQuery() {
  TDBParams params;
  const std::string text = GetSelectText(params);
  return &DB().GetQuery(text, params);
}

}  // namespace db
