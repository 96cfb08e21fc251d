#pragma once
// Building blocks of the table mappers' SQL: join descriptions, comma lists, join conditions,
// parameter lists, the table probe and the check of lookup tables against enumerations.
//
// Table and column names in the SQL texts are constants of the schema; every value (a
// programme name, an ID, a table name looked for) reaches the engine as a bound parameter.

#include "core/base/enums.h"
#include "db/lite/db_value.h"
#include "db/lite/lite_query.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class TDuebelDB;

/// One join: FTableName.FKField = FKTable.ForeignTableFKField.
struct TForeignKeyDescription {
  std::string FTableName;
  std::string FKField;
  std::string FKTable;
  std::string ForeignTableFKField;
};
using TForeignKeyDescriptions = std::vector<TForeignKeyDescription>;

/// aItem when aList is empty, else aList, ", " and aItem.
void AppendCommaList(const std::string& aList, const std::string& aItem, std::string& aResult);

/// aTable1."aField1"=aTable2."aField2", appended to aWhere with " AND " when aWhere is not empty.
void AddJoinCondition(const std::string& aWhere, const std::string& aTable1, const std::string& aField1,
                      const std::string& aTable2, const std::string& aField2, std::string& aResult);

/// The items in double quotes, separated by ", ", in parentheses when asked. This text form is
/// kept for what shows the lists; SQL takes the items as parameters (StringArrayToSQLParams).
void StringArrayToSQLList(const std::vector<std::string>& aItems, bool aWithParentheses,
                          std::string& aResult);

/// The decimal texts of the items, separated by ", ", without parentheses.
void IntegerListToString(std::span<const int> aItems, std::string& aResult);

/// One placeholder per item ("?, ?", in parentheses when asked) and the items appended to
/// aParams in the same order: the bound form of StringArrayToSQLList.
void StringArrayToSQLParams(const std::vector<std::string>& aItems, bool aWithParentheses,
                            std::string& aResult, TDBParams& aParams);

/// The bound form of IntegerListToString: "?, ?" and the items appended to aParams.
void IntegerListToSQLParams(std::span<const int> aItems, std::string& aResult, TDBParams& aParams);

/// True when the database has a table of that name.
bool TableExists(TDuebelDB& aDB, const std::string& aName);

/// Every row of the lookup table must carry, in aNameField, the name of the enumeration member
/// whose ordinal is in aIDField (letter case of A to Z aside); otherwise "Enumeration
/// comparison Error".
void CheckEnumeration(TDuebelDB& aDB, const std::string& aIDField, const std::string& aNameField,
                      const std::string& aTableName, std::span<const std::string_view> aNames);

template <core::NamedEnum E>
void CheckEnumeration(TDuebelDB& aDB, const std::string& aIDField, const std::string& aNameField,
                      const std::string& aTableName) {
  const auto& names = core::EnumNames<E>();
  CheckEnumeration(aDB, aIDField, aNameField, aTableName,
                   std::span<const std::string_view>(names.data(), names.size()));
}

/// The member whose ordinal the column holds (null reads as ordinal 0); a value outside the
/// enumeration is an error naming the column and the value.
[[noreturn]] void RaiseInvalidOrdinal(const std::string& aColumn, std::int64_t aValue);

/// The member of that ordinal; aColumn names where the value came from in the error.
template <core::NamedEnum E>
E ValueAsEnum(std::int64_t aOrdinal, const std::string& aColumn) {
  const auto member = core::EnumFromOrdinal<E>(aOrdinal);
  if (!member) RaiseInvalidOrdinal(aColumn, aOrdinal);
  return *member;
}

template <core::NamedEnum E>
E FieldAsEnum(const TLiteField& aField) {
  return ValueAsEnum<E>(aField.AsLargeInt(), aField.FieldName());
}

/// A picture column: its bytes, empty for null. A column of another kind than a blob is an
/// error ("Invalid class typecast").
TBlob FieldAsPicture(const TLiteField& aField);

/// The platform's missing-key error of a lookup through another mapper's dictionary: a row
/// names a key that is not loaded.
[[noreturn]] void RaiseItemNotFound(const std::string& aColumn, std::int64_t aKey);

/// The object of a dictionary lookup that must succeed.
template <class M>
auto& RequireItem(const M& aMapper, const TLiteField& aField) {
  const std::int64_t key = aField.AsLargeInt();
  auto* item = key >= INT32_MIN && key <= INT32_MAX ? aMapper.GetItem(static_cast<std::int32_t>(key)) : nullptr;
  if (!item) RaiseItemNotFound(aField.FieldName(), key);
  return *item;
}

/// Throws unless aName is a name of the schema: letters, digits and "_", parts joined by "."
/// (a quoted column may also hold "-"). Guards the texts that the SQL is built from.
void CheckSQLName(const std::string& aName, bool aQuoted = false);

}  // namespace db
