#pragma once
// The save list: copies of working-list objects on their way to a storing server, each copy
// remembering the object it was made from. The server's answer (a list of the same shape with
// a server-info code on every object, property, column, row and cell) is applied back to the
// working list; ID changes and confirmed deletions are recorded for the After and Update_Saved
// operations, and filters strip what still refers to objects the server does not know yet.
//
// Records and events hold non-owning pointers. A reference to an item that the update removed
// from the working list is set to nil.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cad/object/pr_table.h"
#include "cad/object/universal_object.h"

namespace cad::object {

SUITE_ENUM(TPropertySource, psProperty, psShortProperty, psRef, psTableProperty, psTableShortProperty)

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

struct RcSavedNewObjectMemory {
  std::int32_t OldID = 0;
  std::uint8_t OldID2 = 0;
  std::int32_t NewID = 0;
  std::int32_t NewID2 = 0;
  std::int32_t OldTypID = 0;
  std::int32_t NewTypID = 0;
  TUniversalObject* Referenz = nullptr;
};
struct RcSavedNewPropMemory {
  std::int32_t ID = 0, ID2 = 0, TypID = 0, OldPropID = 0, NewPropID = 0;
  TCustomPropertyObject* PropReferenz = nullptr;
};
struct RcSavedNewTableRowMemory {
  std::int32_t ID = 0;
  std::uint8_t ID2 = 0;
  std::int32_t TypID = 0, TablePropID = 0, OldRowID = 0, NewRowID = 0;
  TRowPropertyList_Short* RowReferenz = nullptr;
};
struct RcSavedNewTableColMemory {
  std::int32_t ID = 0, TypID = 0, TablePropID = 0, OldColID = 0, NewColID = 0;
  TPropertyObject* ColReferenz = nullptr;
};
struct RcDeletedObjectMemory {
  std::int32_t ID = 0;
  std::uint8_t ID2 = 0;
  std::int32_t TypID = 0;
  TUniversalObject* Referenz = nullptr;
};
struct RcDeletedPropMemory {
  std::int32_t ID = 0, ID2 = 0, TypID = 0, PropID = 0;
  TCustomPropertyObject* PropReferenz = nullptr;
};
struct RcDeletedTableRowMemory {
  std::int32_t ID = 0, TypID = 0, TablePropID = 0, RowID = 0;
  TRowPropertyList_Short* RowReferenz = nullptr;
};

class TUniversalSaveList;
using TUOCheckEvent =
    std::function<void(TUniversalSaveList* aSender, TUniversalObject* aObjectRefBeforeSave,
                       TUniversalObject* aObjectAfterSave)>;
using TUONameAlreadyExistsCheckEvent = TUOCheckEvent;
using TUONewObjectExistsCheckEvent = TUOCheckEvent;
using TUOErrorCheckEvent = TUOCheckEvent;
using TPropCheckEvent = std::function<void(TUniversalSaveList* aSender, TCustomPropertyObject* aObjectRefBeforeSave,
                                           TCustomPropertyObject* aObjectAfterSave, TPropertySource aPropSource,
                                           TCustomPropertyObject* aTableRef, TRowPropertyList_Short* aRowRef)>;
using TPropNameAlreadyExistsCheckEvent = TPropCheckEvent;
using TPropNewObjectExistsCheckEvent = TPropCheckEvent;
using TPropErrorCheckEvent = TPropCheckEvent;
using TTableRowCheckEvent =
    std::function<void(TUniversalSaveList* aSender, TRowPropertyList_Short* aTableRowRefBeforeSave,
                       TRowPropertyList_Short* aTableRowAfterSave, TPropertyObject_Short* aTableRef)>;
using TTableRowNewObjectExistsCheckEvent = TTableRowCheckEvent;
using TTableRowErrorCheckEvent = TTableRowCheckEvent;
/// Told of one recorded ID change.
using TAfterIDChangeProc =
    std::function<void(int aObjectArt, std::int32_t aOldID, std::int32_t aNewID, std::uint8_t aOldID2,
                       std::uint8_t aNewID2, std::int32_t aOldPropID, std::int32_t aNewPropID,
                       std::int32_t aOldDetailID, std::int32_t aNewDetailID)>;

class TUniversalSaveList : public TUniversalList {
 public:
  explicit TUniversalSaveList(TUniversalObject* aParentObject = nullptr) : TUniversalList(aParentObject) {}

  bool SaveNewValues = false;
  bool SaveDeletedValues = false;
  bool SaveNewTableRows = false;
  bool SaveDeletedTableRows = false;
  bool SaveNewTableCols = false;

  TUONameAlreadyExistsCheckEvent OnUONameAlreadyExistsCheck;
  TUONewObjectExistsCheckEvent OnUONewObjectExistsCheck;
  TUOErrorCheckEvent OnUOErrorCheck;
  TPropNameAlreadyExistsCheckEvent OnPropNameAlreadyExistsCheck;
  TPropNewObjectExistsCheckEvent OnPropNewObjectExistsCheck;
  TPropErrorCheckEvent OnPropErrorCheck;
  TTableRowNewObjectExistsCheckEvent OnTableRowNewObjectExistsCheck;
  TTableRowErrorCheckEvent OnTableRowErrorCheck;

  const std::vector<RcSavedNewObjectMemory>& SavedNewObject() const { return FSavedNewObject; }
  const std::vector<RcSavedNewPropMemory>& SavedNewProps() const { return FSavedNewProps; }
  const std::vector<RcSavedNewPropMemory>& SavedNewShortProps() const { return FSavedNewShortProps; }
  const std::vector<RcSavedNewTableRowMemory>& SavedNewTableRows() const { return FSavedNewTableRows; }
  const std::vector<RcSavedNewTableColMemory>& SavedNewTableCol() const { return FSavedNewTableCol; }
  const std::vector<RcDeletedObjectMemory>& DeletedObject() const { return FDeletedObject; }
  const std::vector<RcDeletedPropMemory>& DeletedProps() const { return FDeletedProps; }
  const std::vector<RcDeletedPropMemory>& DeletedShortProps() const { return FDeletedShortProps; }
  const std::vector<RcDeletedTableRowMemory>& DeletedTableRows() const { return FDeletedTableRows; }
  int CountOfSavedNewObject() const { return static_cast<int>(FSavedNewObject.size()); }
  int CountOfSavedNewProps() const { return static_cast<int>(FSavedNewProps.size()); }
  int CountOfSavedNewShortProps() const { return static_cast<int>(FSavedNewShortProps.size()); }
  int CountOfDeletedObject() const { return static_cast<int>(FDeletedObject.size()); }
  int CountOfDeletedProps() const { return static_cast<int>(FDeletedProps.size()); }
  int CountOfDeletedShortProps() const { return static_cast<int>(FDeletedShortProps.size()); }
  /// The record at aIndex after the index check (an empty record when it fails).
  RcSavedNewObjectMemory GetSNewObject(int aIndex) const { return At(FSavedNewObject, aIndex); }
  RcSavedNewPropMemory GetSNewProp(int aIndex) const { return At(FSavedNewProps, aIndex); }
  RcSavedNewPropMemory GetSNewShortProp(int aIndex) const { return At(FSavedNewShortProps, aIndex); }
  RcSavedNewTableRowMemory GetSNewTableRow(int aIndex) const { return At(FSavedNewTableRows, aIndex); }
  RcSavedNewTableColMemory GetSNewTableCol(int aIndex) const { return At(FSavedNewTableCol, aIndex); }
  RcDeletedObjectMemory GetDeletedObject(int aIndex) const { return At(FDeletedObject, aIndex); }
  RcDeletedPropMemory GetDeletedProp(int aIndex) const { return At(FDeletedProps, aIndex); }
  RcDeletedPropMemory GetDeletedShortProp(int aIndex) const { return At(FDeletedShortProps, aIndex); }
  RcDeletedTableRowMemory GetDeletedTableRow(int aIndex) const { return At(FDeletedTableRows, aIndex); }

  /// Empties the nine change tables.
  void ClearMemory();
  void AddNewSavedObject(std::int32_t aOldID, std::uint8_t aOldID2, std::int32_t aOldTypID,
                         TUniversalObject* aObjectReferenz);

  /// A save copy of aItemToCopy appended (its ID, ID2 and TypID, this list's parent IDs, then
  /// Assign with the flags); nil for nil or after a failure (shown or raised).
  TUniversalSaveObject* CopySaveItem(TUniversalObject* aItemToCopy, bool aCopyProperties, bool aCopyChildLists);

  /// Applies the server's answer (a list of this list's shape) to the source objects and
  /// answers the number of conflicts. Removals (DeleteValuesDirectly) are carried out after the
  /// side-by-side walk, deepest first.
  int Update_SavedListFromServer(TUniversalList* aListAfterSave, bool aDeleteValuesDirectly,
                                 bool aUpdateChildParentIDs, bool aUpdateParentObjectStatus);

  void AfterObjectIDChangeUpdate(int aObjectArt, bool aIsTypObject, const TAfterIDChangeProc& aAfterIDChangeProc);
  void AfterPropIDChangeUpdate(int aObjectArt, bool aIsTypObject, const TUniversalList* aSourceObjectList,
                               const TAfterIDChangeProc& aAfterIDChangeProc);
  void AfterTableColIDChangeUpdate(int aObjectArt, bool aIsTypObject, const TAfterIDChangeProc& aAfterIDChangeProc);
  void AfterTableRowIDChangeUpdate(int aObjectArt, const TAfterIDChangeProc& aAfterIDChangeProc);
  void AfterZuordnungIDChangeUpdate(int aObjectArt, std::int32_t aZuordnungTyp,
                                    const TAfterIDChangeProc& aAfterIDChangeProc);

  // The recorded ID changes carried into other lists; replacements leave change status alone.
  void Update_SavedObjectIDDefinition(TUniversalList* aUniList_To_Update);
  void Update_SavedTypIDDefinition(TUniversalList* aObjectList_To_Update);
  void Update_SavedTypImageIDDefinition(TUniversalList* aTypListToUpdate);
  bool Update_SavedZuordnungID_Definition(TUniversalList* aListToUpdate);
  void Update_SavedTypIDDefinitionForLastPropertyPages(TIntegerList2D* aLastSelectedPages);
  void Update_SavedIDDefinitionForPartedPropertyPages(TIntegerDoubleList* aPartedPropertyPages);
  void Update_SavedPropertyPageIDDefinitionForGraphicLinks(TUniversalList* aUniList);
  void Update_SavedUnitIDDefinition(TUniversalList* aObjectList_WithPropsWithUnits_To_Update);
  void Update_SavedGraphicIDDefinition(TUniversalList* aObjectList_WithGraphicLinks_To_Update);
  void Update_SavedChooseIDDefinition(TUniversalList* aObjectList_To_Update);
  void Update_SavedLinkDocumentIDDefinition(TUniversalList* aObjectList_To_Update, std::uint8_t aLinkTyp);
  bool Update_SavedLinkZuordnungDefinition(TUniversalList* aZuordnungList_To_Update, bool aIsTypList);
  bool Update_SavedPropSourceIDDefinition(TUniversalList* aObjectList_To_Update, std::int32_t aDataDef);
  void Update_SavedPropIDDefinition(TUniversalList* aObjectList_To_Update);
  void Update_SavedConditionPropIDDefinition(TUniversalList* aTypList_To_Update);
  void Update_SavedRowIDDefinition_ForChooseProps(TUniversalList* aObjectList_To_Update,
                                                  const TUniversalList* aTypList);

  /// Re-binds the short lists of aObjectList's objects whose type (saved here) has a table.
  void TableReferenzUpdate_AfterTypSave(TUniversalList* aObjectList);

  // Filters before a save. Objects are visited in tree order; a removed object's subtree is
  // not visited.
  int RemoveObjects_WithNegativeTypID(int& aDeletedChildCount);
  bool RemoveObjects_WithNegativeParentIDOrZuordnungID();
  bool RemoveObjects_WithNegativeParentID();
  bool RemoveOneLevelObjects_WithNegativeParentID();
  bool RemoveTypes_WithNegativeTypImageLink();
  int RemoveShortProperties_WithNegativeID();
  bool RemoveProperties_WithNegativeUnitID();
  bool RemoveProperties_WithNegativeChooseObjectID();
  int RemoveProperties_WithNegativeChooseRows();
  int RemoveGraphicLinks_WithNegativeLinkID();
  int RemoveGraphicLinks_WithNegativeConstructionID();
  bool RemoveServerSavedPropsWithNegativeCourceConditionID();
  int UpdateObjectsToSaveAfterPropRemove();
  void PreparePropSourceIDs();

 private:
  template <class T>
  static T At(const std::vector<T>& aTable, int aIndex) {
    return CheckUniListIndex(aIndex, static_cast<int>(aTable.size()) - 1) ? aTable[aIndex] : T{};
  }
  /// Appends with the growth rule of the change tables (4 below 16 records, then 8).
  template <class T>
  static void Record(std::vector<T>& aTable, const T& aRecord) {
    if (aTable.size() == aTable.capacity()) aTable.reserve(aTable.size() + (aTable.size() < 16 ? 4 : 8));
    aTable.push_back(aRecord);
  }
  /// Removes the objects in tree order for which aRemove answers True.
  bool RemoveObjectsWhere(const std::function<bool(const TUniversalObject&)>& aRemove);
  /// Clears the references of every record that points at one of aFreed.
  void ForgetFreed(const std::vector<const void*>& aFreed);

  friend class TSavedListUpdate;

  std::vector<RcSavedNewObjectMemory> FSavedNewObject;
  std::vector<RcSavedNewPropMemory> FSavedNewProps;
  std::vector<RcSavedNewPropMemory> FSavedNewShortProps;
  std::vector<RcSavedNewTableRowMemory> FSavedNewTableRows;
  std::vector<RcSavedNewTableColMemory> FSavedNewTableCol;
  std::vector<RcDeletedObjectMemory> FDeletedObject;
  std::vector<RcDeletedPropMemory> FDeletedProps;
  std::vector<RcDeletedPropMemory> FDeletedShortProps;
  std::vector<RcDeletedTableRowMemory> FDeletedTableRows;
};

}  // namespace cad::object
