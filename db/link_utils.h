#pragma once
// The one pattern of the link tables: read a query row by row and connect the objects that
// two of its columns name, skipping rows whose objects are not loaded.

#include "core/base/enums.h"
#include "db/duebel_db.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace db {

/// Runs the query (from the cache, where it stays) and hands every row to aRow.
template <class Row>
void ForEachRow(TDuebelDB& aDB, const std::string& aSQL, Row&& aRow, const TDBParams& aParams = {}) {
  TLiteQuery& q = aDB.GetQuery(aSQL, aParams);
  for (q.Execute(); !q.Eof(); q.Next()) aRow(q);
  q.Close();
}

/// For every row of a two-column link query whose owner (column aOwnerColumn, found with
/// aOwner) and linked object (the other column, found with aLinked) are both loaded:
/// aLink(owner, linked). The finders take an ID and answer a pointer, nullptr when not loaded.
template <class FindOwner, class FindLinked, class Link>
void LinkRows(TDuebelDB& aDB, const std::string& aSQL, int aOwnerColumn, FindOwner&& aOwner, FindLinked&& aLinked,
              Link&& aLink, const TDBParams& aParams = {}) {
  ForEachRow(
      aDB, aSQL,
      [&](TLiteQuery& q) {
        auto* owner = aOwner(q.Fields(aOwnerColumn).AsInteger());
        if (!owner) return;
        auto* linked = aLinked(q.Fields(1 - aOwnerColumn).AsInteger());
        if (linked) aLink(*owner, *linked);
      },
      aParams);
}

/// The list of an anchor ID in a per-anchor dictionary, created on first use.
template <class LClass>
LClass& ListOfAnchor(std::map<std::int32_t, std::shared_ptr<LClass>>& aMap, std::int32_t aDuebelID) {
  auto& list = aMap[aDuebelID];
  if (!list) list = std::make_shared<LClass>();
  return *list;
}

/// Per anchor ID (column 0) the set of the enumeration values in column 1 of every row. A value
/// outside 0 to aMaxOrdinal, or outside the enumeration, is not added.
template <core::NamedEnum E>
std::map<std::int32_t, core::EnumSet<E>> LoadEnumSetsByDuebel(TDuebelDB& aDB, const std::string& aSQL,
                                                               std::int64_t aMaxOrdinal) {
  std::map<std::int32_t, core::EnumSet<E>> sets;
  ForEachRow(aDB, aSQL, [&](TLiteQuery& q) {
    const std::int64_t value = q.Fields(1).AsLargeInt();
    if (value < 0 || value > aMaxOrdinal) return;
    const auto member = core::EnumFromOrdinal<E>(value);
    if (member) sets[q.Fields(0).AsInteger()].Include(*member);
  });
  return sets;
}

/// The set stored for the anchor ID, the empty set when there is none.
template <class S>
S SetOfDuebel(const std::map<std::int32_t, S>& aSets, std::int32_t aDuebelID) {
  auto it = aSets.find(aDuebelID);
  return it == aSets.end() ? S{} : it->second;
}

}  // namespace db
