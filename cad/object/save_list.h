#pragma once
// The save list: copies of working-list objects on their way to a storing server, each copy
// remembering the object it was made from.

#include <cstdint>
#include <memory>

#include "cad/object/universal_object.h"

namespace cad::object {

class TUniversalSaveObject final : public TUniversalObject {
 public:
  using TUniversalObject::TUniversalObject;

  /// The working-list object the copy was made from (not owned).
  TUniversalObject* SourceObject() const { return FSourceObject; }
  void SetSourceObject(TUniversalObject* aValue) { FSourceObject = aValue; }
  /// The child list, created as a save list when there is none; nil when it is another list.
  TUniversalSaveList* PrepareSaveChildList();

 private:
  TUniversalObject* FSourceObject = nullptr;
};

class TUniversalSaveList : public TUniversalList {
 public:
  explicit TUniversalSaveList(TUniversalObject* aParentObject = nullptr) : TUniversalList(aParentObject) {}

  /// A save copy of aItemToCopy appended (its ID, ID2 and TypID, this list's parent IDs, then
  /// Assign with the flags); nil for nil or after a failure (shown or raised).
  TUniversalSaveObject* CopySaveItem(TUniversalObject* aItemToCopy, bool aCopyProperties, bool aCopyChildLists);
};

}  // namespace cad::object
