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

void TCustomMapper::GetFromAndWhere(std::string& aSelectList, std::string& aTableList, std::string& aWhere,
                                    TDBParams& aParams) {
  aTableList = FDBTableName;
  GetWhereClause(aWhere, aParams);
  for (const auto& fk : FFKDescriptions) {
    AppendCommaList(aSelectList, fk.FKTable + ".*", aSelectList);
    AppendCommaList(aTableList, fk.FKTable, aTableList);
    AddJoinCondition(aWhere, fk.FTableName, fk.FKField, fk.FKTable, fk.ForeignTableFKField, aWhere);
  }
  if (!aWhere.empty()) aWhere = " WHERE " + aWhere;
}

std::string TCustomMapper::GetSelectText(TDBParams& aParams) {
  std::string selectList = FDBTableName + ".*";
  std::string tableList, where;
  GetFromAndWhere(selectList, tableList, where, aParams);
  const std::string order = FOrderFieldName.empty() ? "" : " ORDER BY " + FOrderFieldName;
  const std::string group = FGroupByFieldName.empty() ? "" : " Group BY " + FGroupByFieldName;
  return "SELECT " + selectList + " FROM " + tableList + " " + where + " " + group + " " + order + ";";
}

std::string TCustomMapper::GetKeySelectText(TDBParams& aParams) {
  std::string unusedSelectList, tableList, where;
  GetFromAndWhere(unusedSelectList, tableList, where, aParams);
  return "SELECT " + FDBTableName + "." + FIDFieldname + " FROM " + tableList + where;
}

TLiteQuery* TCustomMapper::GetSelectQuery() {
  TDBParams params;
  const std::string text = GetSelectText(params);
  return &DB().GetQuery(text, params);
}

}  // namespace db
