#pragma once
// Base of the table mappers: the SELECT builder and the hooks of a table load.
//
// A mapper reads its own table, joined with the lookup tables of its join descriptions and
// restricted by its filter, with one query; the filter's values are parameters of that query.

#include "db/duebel_db.h"
#include "db/mapper_utils.h"
#include "model/records/db_object.h"

#include <cstdint>
#include <string>

namespace db {

class TCustomMapper {
 public:
  /// The group column is qualified with the table name unless it is empty, already holds a
  /// point, or the table name is empty ("ID" of "Sprachfamilie" becomes Sprachfamilie.ID).
  TCustomMapper(TDuebelDB& aDB, const std::string& aDBTableName, const std::string& aOrderFieldName,
                const std::string& aGroupByFieldName, const std::string& aIDFieldName,
                const TForeignKeyDescriptions& aFKDescriptions);
  /// A mapper without connection yet (the anchor property mappers take theirs when they load).
  TCustomMapper(TDuebelDB* aDB, const std::string& aDBTableName, const std::string& aOrderFieldName,
                const std::string& aGroupByFieldName, const std::string& aIDFieldName,
                const TForeignKeyDescriptions& aFKDescriptions);
  virtual ~TCustomMapper() = default;
  TCustomMapper(const TCustomMapper&) = delete;
  TCustomMapper& operator=(const TCustomMapper&) = delete;

  /// The main query for the SELECT text, prepared and bound, not executed.
  virtual TLiteQuery* GetSelectQuery();
  /// The filter; its values go to aParams in the order of their placeholders. Empty: no filter.
  virtual void GetWhereClause(std::string& aWhere, TDBParams& aParams);
  /// Checks lookup tables against the program's enumerations; nothing by default.
  virtual void CheckEnumerations() {}
  /// Empties the links of the loaded objects and the mapper's link dictionaries.
  virtual void ClearZuordnungen() {}
  /// Reads the link tables; an override begins with the inherited call.
  virtual void LoadZuordnungen() { ClearZuordnungen(); }
  virtual void LoadFromDB() = 0;
  virtual void Clear() = 0;
  /// The object loaded under that key, nullptr when none.
  virtual model::TDBObject* GetItem(std::int32_t aID) const = 0;

  /// "SELECT %s FROM %s %s %s %s;" with the select list, the table list, the where part, the
  /// group part and the order part, each separated by one blank even when empty.
  std::string GetSelectText(TDBParams& aParams);
  /// "SELECT <table>.<ID field> FROM ..." with the tables, joins and filter of the SELECT text,
  /// without order, group or closing ";": the keys a load takes, as a sub-select that other
  /// mappers filter by (bound parameters stay few however many rows it yields).
  std::string GetKeySelectText(TDBParams& aParams);

  TDuebelDB& DB() const;
  const std::string& DBTableName() const { return FDBTableName; }
  const std::string& IDFieldName() const { return FIDFieldname; }
  const std::string& OrderFieldName() const { return FOrderFieldName; }
  const std::string& GroupByFieldName() const { return FGroupByFieldName; }

 protected:
  /// The table list, the where part (" WHERE ..." or empty) and the join tables' ".*" appended
  /// to aSelectList, as the SELECT text and the key sub-select share them.
  void GetFromAndWhere(std::string& aSelectList, std::string& aTableList, std::string& aWhere, TDBParams& aParams);
  /// Sets the connection the next load reads from.
  void SetDB(TDuebelDB& aDB) { FDB = &aDB; }

  TDuebelDB* FDB;
  TForeignKeyDescriptions FFKDescriptions;
  std::string FIDFieldname;
  std::string FOrderFieldName;
  std::string FGroupByFieldName;
  std::string FDBTableName;
};

}  // namespace db
