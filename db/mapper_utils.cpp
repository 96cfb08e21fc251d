/*
 * Builds the pieces of SQL text for the mappers and checks names and values on their way into and
 * out of the database. The text builders replace what aResult held, while the parameter builders
 * add to aParams, so placeholders and values grow in step. The table probe and the enumeration
 * check run a query obtained from the database object. Names, ordinals, keys and pictures that do
 * not fit end in EDuebelDBError.
 */
#include "db/mapper_utils.h"

#include "db/duebel_db.h"

namespace db {

void AppendCommaList(const std::string& aList, const std::string& aItem, std::string& aResult) {
  // The new text is complete before the assignment, so aResult may be the same string as aList;
  // the loops below rely on this.
  aResult = aList.empty() ? aItem : aList + ", " + aItem;
}

void AddJoinCondition(const std::string& aWhere, const std::string& aTable1, const std::string& aField1,
                      const std::string& aTable2, const std::string& aField2, std::string& aResult) {
  const std::string condition = aTable1 + ".\"" + aField1 + "\"=" + aTable2 + ".\"" + aField2 + "\"";
  aResult = aWhere.empty() ? condition : aWhere + " AND " + condition;
}

void StringArrayToSQLList(const std::vector<std::string>& aItems, bool aWithParentheses,
                          std::string& aResult) {
  std::string list;
  for (const auto& item : aItems) AppendCommaList(list, "\"" + item + "\"", list);
  aResult = aWithParentheses ? "(" + list + ")" : list;
}

void IntegerListToString(std::span<const int> aItems, std::string& aResult) {
  std::string list;
  for (int item : aItems) AppendCommaList(list, std::to_string(item), list);
  aResult = list;
}

void StringArrayToSQLParams(const std::vector<std::string>& aItems, bool aWithParentheses,
                            std::string& aResult, TDBParams& aParams) {
  std::string list;
  for (const auto& item : aItems) {
    AppendCommaList(list, "?", list);
    // Appended without clearing, so values already there for earlier placeholders keep their
    // positions.
    aParams.emplace_back(item);
  }
  aResult = aWithParentheses ? "(" + list + ")" : list;
}

void IntegerListToSQLParams(std::span<const int> aItems, std::string& aResult, TDBParams& aParams) {
  std::string list;
  for (int item : aItems) {
    AppendCommaList(list, "?", list);
    aParams.emplace_back(item);
  }
  aResult = list;
}

bool TableExists(TDuebelDB& aDB, const std::string& aName) {
  TLiteQuery& q = aDB.GetQuery("SELECT name FROM sqlite_master WHERE type='table' AND name=?;", {aName});
  q.Execute();
  const bool found = !q.Eof();
  q.Close();
  return found;
}

void CheckEnumeration(TDuebelDB& aDB, const std::string& aIDField, const std::string& aNameField,
                      const std::string& aTableName, std::span<const std::string_view> aNames) {
  // Names cannot be bound as parameters and go into the text as they are, so they are checked
  // before it is built.
  CheckSQLName(aIDField);
  CheckSQLName(aNameField);
  CheckSQLName(aTableName);
  TLiteQuery& q = aDB.GetQuery("SELECT " + aIDField + ", " + aNameField + " FROM " + aTableName);
  for (q.Execute(); !q.Eof(); q.Next()) {
    TLiteField& id = q.Fields(0);
    TLiteField& name = q.Fields(1);
    bool same = false;
    // A row without ordinal or name cannot match any member.
    if (!id.IsNull() && !name.IsNull()) {
      // Stays -1 when the ID does not convert, so such a row fails the range test below and ends
      // in the comparison error instead of EConvertError.
      std::int64_t ordinal = -1;
      try {
        ordinal = id.AsLargeInt();
      } catch (const EConvertError&) {
      }
      // The range is tested before the index is used: with 3 names, ordinal 3 stops here without
      // reading aNames.
      same = ordinal >= 0 && ordinal < static_cast<std::int64_t>(aNames.size()) &&
             core::detail::SameTextAscii(aNames[static_cast<std::size_t>(ordinal)], name.AsString());
    }
    if (!same) {
      // The throw leaves the loop with a row still current, so reading is ended first.
      q.Close();
      throw EDuebelDBError("Enumeration comparison Error");
    }
  }
}

void RaiseInvalidOrdinal(const std::string& aColumn, std::int64_t aValue) {
  throw EDuebelDBError("Invalid value " + std::to_string(aValue) + " in column " + aColumn);
}

TBlob FieldAsPicture(const TLiteField& aField) {
  // The stored kind decides before anything is read, so a number or a text is refused rather than
  // taken as picture bytes.
  switch (aField.DataKind()) {
    case TDBValue::Kind::Null: return {};
    case TDBValue::Kind::Blob: return aField.AsBytes();
    default: throw EDuebelDBError("Invalid class typecast");
  }
}

void RaiseItemNotFound(const std::string& aColumn, std::int64_t aKey) {
  throw EDuebelDBError("Item not found (" + aColumn + " = " + std::to_string(aKey) + ")");
}

void CheckSQLName(const std::string& aName, bool aQuoted) {
  bool ok = !aName.empty() && aName.front() != '.' && aName.back() != '.';
  char previous = 0;
  for (char c : aName) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || (aQuoted && c == '-');
    // A dot passes only after a character other than a dot: "a.b" is accepted, "a..b" fails at its
    // second dot.
    if (!plain && !(c == '.' && previous != '.')) ok = false;
    previous = c;
  }
  if (!ok) throw EDuebelDBError("Invalid name in SQL text: " + aName);
}

}  // namespace db
