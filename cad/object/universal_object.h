#pragma once
// The universal object tree: TUniversalObject is a named, identified node with typed property
// lists, an optional child list and an optional reference list; TUniversalList is the owning,
// ordered list of such nodes and, through the child lists, the tree below it.
//
// Ownership: a list owns its objects (std::unique_ptr); an object owns its lists. An object is
// in at most one list, which is its ParentList; Add refuses an object that is still in a list.
// Delete and Assign with no source destroy the object, so the caller's pointer is dead after.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/object/lzrw1.h"
#include "cad/object/number_lists.h"
#include "cad/object/owned_array.h"
#include "cad/object/pr_date_time.h"
#include "cad/object/pr_misc.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_list.h"

namespace cad::object {

class TUniversalSaveList;

/// The order of the step-by-step walk: one pass, or the deleted objects in a second pass.
SUITE_ENUM(TOrderKind, orNormal, orDeletedLast)

SUITE_ENUM(TAccessKind, akNavigate, akRead, akWrite, akCreate, akPositionChange, akDelete, akEditAccess, akExecute,
           akAll)

/// The packer method of the list stream.
extern TCompressMode UniList_CompressMode;

/// The ceiling of the access test (akExecute is always tested against its bit).
extern TAccessKind UniList_MaxAccessKind;
bool HasAccessRight(TAccessKind aKind, std::int32_t aSecurityValue);

using TUOCompareProc = std::function<bool(const TUniversalObject* aListItem, const TUniversalObject* aValueItem)>;

class TUniversalObject {
 public:
  TUniversalObject(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID, std::int32_t aParentID,
                   std::uint8_t aParentID2, const std::string& aName, TUniversalList* aParentList);
  /// Ends every open walk whose snapshot holds the object.
  virtual ~TUniversalObject();
  TUniversalObject(const TUniversalObject&) = delete;
  TUniversalObject& operator=(const TUniversalObject&) = delete;

  /// Removes the object from its list and destroys it; False (nothing happens) for an object in
  /// no list, which its caller owns.
  bool Delete();

  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue);
  std::int32_t ID() const { return FID; }
  void SetID(std::int32_t aValue);
  std::uint8_t ID2() const { return FID2; }
  void SetID2(std::uint8_t aValue);
  std::int32_t ParentID() const { return FParentID; }
  void SetParentID(std::int32_t aValue);
  std::uint8_t ParentID2() const { return FParentID2; }
  void SetParentID2(std::uint8_t aValue);
  std::int32_t TypID() const { return FTypID; }
  void SetTypID(std::int32_t aValue);
  std::int32_t ZuordnungNr() const { return FZuordnungNr; }
  void SetZuordnungNr(std::int32_t aValue);
  std::int32_t SecurityValue() const { return FSecurityValue; }
  void SetSecurityValue(std::int32_t aValue);
  std::int32_t SortOrder() const { return FSortOrder; }
  /// Marks the object changed only when the value differs.
  void SetSortOrder(std::int32_t aValue);
  TUniversalList* ParentList() const { return FParentList; }
  TServerInfo ServerInfo() const { return FServerInfo; }
  void SetServerInfo(TServerInfo aValue) { FServerInfo = aValue; }
  std::uint16_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(std::uint16_t aValue) { FImageIndex = aValue; }
  std::uint16_t SelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(std::uint16_t aValue) { FSelectedIndex = aValue; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  std::int16_t UpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(std::int16_t aValue) { FUpdateNr = aValue; }
  void* Data() const { return FData; }
  void SetData(void* aValue) { FData = aValue; }
  std::int32_t ObjectStatus_AsInteger() const { return FObjectStatus; }
  void SetObjectStatus_AsInteger(std::int32_t aValue) { FObjectStatus = aValue; }
  std::uint32_t StatusDef() const { return FStatusDef; }
  void SetStatusDef(std::uint32_t aValue) { FStatusDef = aValue; }

  TUniversalList* ChildList() const { return FChildList.get(); }
  TPropertyList* Props() const { return FProps.get(); }
  TPropertyList_Short* ShortProps() const { return FShortProps.get(); }
  TPropertyList_Short* Refs() const { return FRefs.get(); }
  /// The object takes the list as its own reference list.
  void SetRefs(std::unique_ptr<TPropertyList_Short> aValue) { FRefs = std::move(aValue); }

  // Status word.
  bool ChildsExists() const { return StatusBit(0); }
  void SetChildsExists(bool aValue) { SetStatusBit(0, aValue); }
  bool Properties_Loaded() const { return StatusBit(1); }
  void SetProperties_Loaded(bool aValue) { SetStatusBit(1, aValue); }
  bool ChildList_Loaded() const { return StatusBit(2); }
  void SetChildList_Loaded(bool aValue) { SetStatusBit(2, aValue); }
  bool Status_Changed() const { return StatusBit(3); }
  void SetStatus_Changed(bool aValue) { SetStatusBit(3, aValue); }
  bool Status_Deleted() const { return StatusBit(4); }
  /// True also sets Status_Changed.
  void SetStatus_Deleted(bool aValue);
  bool Status_Moved() const { return StatusBit(5); }
  void SetStatus_Moved(bool aValue) { SetStatusBit(5, aValue); }
  bool Status_Archiv() const { return StatusBit(6); }
  void SetStatus_Archiv(bool aValue) { SetStatusBit(6, aValue); }
  bool Status_X() const { return StatusBit(7); }
  void SetStatus_X(bool aValue) { SetStatusBit(7, aValue); }
  bool ParentObjStatusDeleted() const { return StatusBit(8); }
  void SetParentObjStatusDeleted(bool aValue) { SetStatusBit(8, aValue); }
  bool Status_NameChanged() const { return StatusBit(9); }
  void SetStatus_NameChanged(bool aValue) { SetStatusBit(9, aValue); }
  bool GetPrivateStatusBit(int aIndex) const { return aIndex >= 0 && aIndex <= 15 && StatusBit(aIndex + 15); }
  /// Index 16 and above are ignored.
  void SetPrivateStatusBit(int aIndex, bool aNewValue);
  bool GetObjectStatusBit(int aIndex) const;
  void SetObjectStatusBit(int aIndex, bool aNewValue);
  void ResetStatus(bool aWithProps);
  /// Bit 8 of the object status of the parent object of the object's list.
  void SetParentObjectFlag8();

  TUniversalList* PrepareChildList();
  TPropertyList* PreparePropertyList();
  TPropertyList_Short* PreparePropertyListShort();
  /// Creates the reference list as a copy of a non-empty template when there is none.
  TPropertyList_Short* PrepareRefList(const TPropertyList_Short* aRefVorlage);
  void FreeAndNilChildList();
  void FreeAndNilRefList() { FRefs.reset(); }
  void FreeAndNilPropertyList() { FProps.reset(); }
  void FreeAndNilShortPropertyList() { FShortProps.reset(); }
  bool HasObjectProps() const { return FProps && FProps->Count() > 0; }
  bool HasObjectShortProps() const { return FShortProps && FShortProps->Count() > 0; }
  bool HasObjectRefs() const { return FRefs && FRefs->Count() > 0; }
  bool HasObjectChilds(TAccessKind aMinAccessKind = TAccessKind::akAll) const;

  /// Copies Source; a nil Source destroys this object (Delete): the caller's pointer is dead.
  void Assign(const TUniversalObject* aSource, bool aAssignProps, bool aAssignChildList, int aMaxChildLevel);
  void Assign_OnlyNewerData(const TUniversalObject* aSource, bool aAssignProps, bool aUseLastUpdateTimeProperties,
                            bool aUseLastUpdateTimeTables, bool aResetStatusAssignedData, bool aAssignData,
                            bool aAssignImageIndex, bool& aListObjectChanged, bool aTestOnlyLastUpdate,
                            bool& aOnlySecurityChanged);
  /// A copy in no list; with aSetParentList its ParentList field names this object's list.
  std::unique_ptr<TUniversalObject> DuplicateObject(bool aSetParentList, bool aWithProps_And_ShortProps,
                                                    bool aWithChildLists) const;

  bool IsObjectOneChild(const TUniversalObject* aTreeStartObject) const;
  bool HasObjectChanges(TSearchTyp aSearchTyp, bool aTestOwnChildList, bool aTestAllChildLists) const;
  bool HasObjectServerInfo(const TServerInfos& aServerInfos, bool aTestOwnChildList, bool aTestAllChildLists) const;

  TPropertyObject* SearchPropertyByName(const std::string& aPropertyName) const;
  TPropertyObject* SearchPropertyByID(std::int32_t aPropID) const;
  TPropertyObject_Short* SearchShortPropertyByID(std::int32_t aPropID) const;
  std::string GetStringValueByPropertyName(const std::string& aPropertyName) const;
  TPr_GraphicLink* SearchFirstCADConstruction() const;
  /// The full list's graphic link for the construction, else the short list's.
  TCustomPropertyObject* SearchConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID) const;
  TCustomPropertyObject* SearchConstructionByList(const TIntegerList* aConstructionList,
                                                  std::int32_t aZeichnungsID) const;
  /// The error at that place and index, else the first error (the flag changes nothing).
  TPr_Error* GetError(std::uint8_t aFehlerObjektOrt, std::int32_t aFehlerObjektIndex,
                      bool aOnFailGiveFirstError) const;
  /// This object or its nearest ancestor with a short graphic link to a construction.
  TUniversalObject* GetPrevObject_WithGraphicLink() const;

  // Short properties addressed by ID alone: the setters take the kind by exact ordinal
  // (creating a missing property without definition), the getters by class with a fallback.
  // Each answers the property it used, or nil; none reports anything.
  TPr_Text_Short* SetPropertyShort_Text(const std::string& aValue, std::int32_t aPropID);
  TPr_Date_Short* SetPropertyShort_Date(double aValue, std::int32_t aPropID);
  TPr_Byte_Short* SetPropertyShort_Byte(std::uint8_t aValue, std::int32_t aPropID);
  TPr_LongInt_Short* SetPropertyShort_LongInt(std::int32_t aValue, std::int32_t aPropID);
  TPr_Double_Short* SetPropertyShort_Double(double aValue, std::int32_t aPropID);
  TPr_Boolean_Short* SetPropertyShort_Boolean(bool aValue, std::int32_t aPropID);
  TPr_Image_Short* SetPropertyShort_Image(const TUniPicture* aValue, std::int32_t aPropID);
  /// Also the fixed-length texts and links (derived classes).
  TPr_Text_Short* GetPropertyShort_Text(std::int32_t aPropID, std::string& aValue) const;
  TPr_Byte_Short* GetPropertyShort_Byte(std::int32_t aPropID, std::uint8_t& aValue) const;
  TPr_LongInt_Short* GetPropertyShort_LongInt(std::int32_t aPropID, std::int32_t& aValue) const;
  TPr_Double_Short* GetPropertyShort_Double(std::int32_t aPropID, double& aValue) const;
  TPr_Boolean_Short* GetPropertyShort_Boolean(std::int32_t aPropID, bool& aValue) const;
  /// Falls back to today's date.
  TPr_Date_Short* GetPropertyShort_Date(std::int32_t aPropID, double& aValue) const;

  TUniversalObject* GetNext() const;
  TUniversalObject* GetPrev() const;
  TUniversalObject* GetNextSibling() const;
  TUniversalObject* GetPrevSibling() const;
  TUniversalObject* GetNextSiblingEx() const;
  TUniversalObject* GetNext(TSearchTyp aSearchTyp) const;
  TUniversalObject* GetPrev(TSearchTyp aSearchTyp) const;
  TUniversalObject* GetNextSibling(TSearchTyp aSearchTyp) const;
  TUniversalObject* GetPrevSibling(TSearchTyp aSearchTyp) const;
  TUniversalObject* GetNext(const TUOCompareProc& aCompareProc, const TUniversalObject* aValueItem) const;
  TUniversalObject* GetPrev(const TUOCompareProc& aCompareProc, const TUniversalObject* aValueItem) const;
  TUniversalObject* GetNextSibling(const TUOCompareProc& aCompareProc, const TUniversalObject* aValueItem) const;
  TUniversalObject* GetPrevSibling(const TUOCompareProc& aCompareProc, const TUniversalObject* aValueItem) const;
  TUniversalObject* GetFirstSibling() const;
  TUniversalObject* GetLastSibling() const;
  TUniversalObject* GetFirstChild() const;
  TUniversalObject* GetLastChild() const;
  int GetListIndex() const;

  /// The cached position in the parent list (the list operations keep it).
  int InternListIndex() const { return FInternListIndex; }
  void SetInternListIndex(int aValue) { FInternListIndex = aValue; }

 private:
  friend class TUniversalList;
  friend class TUniversalSaveObject;
  friend class TUniversalSaveList;
  friend class TSavedListUpdate;
  friend class TListStreamCodec;
  bool StatusBit(int aBit) const { return IsBitSet(FStatusDef, aBit); }
  void SetStatusBit(int aBit, bool aValue) { SetBit(FStatusDef, aBit, aValue); }
  TUniversalObject* ParentObject() const;
  TUniversalObject* Step(TUniversalObject* (TUniversalObject::*aStep)() const,
                         const std::function<bool(const TUniversalObject*)>& aAccept) const;

  std::string FName;
  std::int32_t FID = 0;
  std::uint8_t FID2 = 0;
  std::int32_t FParentID = 0;
  std::uint8_t FParentID2 = 0;
  std::int32_t FTypID = 0;
  std::int32_t FZuordnungNr = 0;
  TUniversalList* FParentList = nullptr;
  std::uint32_t FStatusDef = 0;
  TServerInfo FServerInfo = TServerInfo::siNone;
  std::uint16_t FImageIndex = 0;
  std::uint16_t FSelectedIndex = 0;
  double FLastUpdate = kUniDefaultLastUpdate;
  std::int16_t FUpdateNr = 0;
  void* FData = nullptr;
  std::unique_ptr<TUniversalList> FChildList;
  std::unique_ptr<TPropertyList> FProps;
  std::unique_ptr<TPropertyList_Short> FShortProps;
  std::unique_ptr<TPropertyList_Short> FRefs;
  std::int32_t FSecurityValue = 0;
  std::int32_t FSortOrder = 0;
  std::int32_t FObjectStatus = 0;
  std::int32_t FInternListIndex = 0;
};

/// The object's short property with that ID, created with aKind (no definition) when missing;
/// nil when the property found is of another kind (it stays as it is).
TPropertyObject_Short* FindOrCreateShortProperty(TUniversalObject& aObject, TPropertyKind aKind, std::int32_t aPropID);

/// True when Item1 belongs after Item2.
using TUOCustomSortProc = std::function<bool(const TUniversalObject* aItem1, const TUniversalObject* aItem2, int aParam)>;
using TUOCustomSortProcEx = TUOCustomSortProc;
/// The progress callback of AddAsNewItems: the source object's name, once per object.
using TUniProgressProc = std::function<void(const std::string& aStatusText)>;

/// -1, 0 or 1 of two objects' reference values (RefSort's order).
int CompareObjectRefs(const TUniversalObject* aItem1, const TUniversalObject* aItem2);

class TUniversalList {
 public:
  explicit TUniversalList(TUniversalObject* aParentObject = nullptr) : FParentObject(aParentObject) {}
  virtual ~TUniversalList();
  TUniversalList(const TUniversalList&) = delete;
  TUniversalList& operator=(const TUniversalList&) = delete;

  int Count() const { return FItems.Count(); }
  int Capacity() const { return FItems.Capacity(); }
  TUniversalObject* ParentObject() const { return FParentObject; }
  void SetParentObject(TUniversalObject* aValue) { FParentObject = aValue; }
  TUniListStatus ListStatus() const { return FListStatus; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  std::int16_t UpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(std::int16_t aValue) { FUpdateNr = aValue; }
  std::int32_t ZuordnungNr() const { return FZuordnungNr; }
  void SetZuordnungNr(std::int32_t aValue) { FZuordnungNr = aValue; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& aValue) { FFileName = aValue; }
  bool SuperProtection() const { return FSuperProtection; }
  void SetSuperProtection(bool aValue) { FSuperProtection = aValue; }
  bool ExtendedStreamAssignMode() const { return FExtendedStreamAssignMode; }
  void SetExtendedStreamAssignMode(bool aValue) { FExtendedStreamAssignMode = aValue; }

  void Clear();
  /// Empties the list and hands its objects to the caller (they leave the list).
  [[nodiscard]] std::vector<std::unique_ptr<TUniversalObject>> ClearListOnly();
  TUniversalObject* Get(int aIndex) const { return FItems.Get(aIndex); }
  TUniversalObject* operator[](int aIndex) const { return FItems.Get(aIndex); }
  /// Stores aItem at the slot (list index and ParentList set) and hands the displaced object
  /// back; after a failed check aItem itself comes back.
  std::unique_ptr<TUniversalObject> Put(int aIndex, std::unique_ptr<TUniversalObject> aItem);
  std::int32_t GetParentID() const;
  std::uint8_t GetParentID2() const;
  TUniversalList* TopList();
  TUniversalObject* TopItem();
  TUniversalObject* LastItem() const { return Count() ? FItems.At(Count() - 1) : nullptr; }
  int Level() const;
  int MaxLevel() const;
  int CountOfAllObjects() const;
  /// Every object of the tree, in pre-order (not owned).
  std::vector<TUniversalObject*> AllObjects() const;
  bool ReserveCapacity(int aNewItemCount_ToReserve) { return FItems.ReserveCapacity(aNewItemCount_ToReserve); }
  void ResetAllCapacity(bool aWithProps);

  /// Takes ownership and answers the object; an object still in a list is refused with
  /// EUniListError (take it out with Remove_Objekt first) and stays where it is.
  TUniversalObject* Add(std::unique_ptr<TUniversalObject> aItem);
  TUniversalObject* NewItem(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID, const std::string& aName);
  TUniversalObject* NewItem(TUniversalList* aListForStartAutoIDSearch, std::int32_t aTypID, const std::string& aName);
  TUniversalObject* CopyItem(const TUniversalObject* aItemToCopy, bool aCopyProperties, bool aCopyChildLists,
                             int aMaxChildLevel);
  void AddAsNewItems(const TUniversalList* aItemList, bool aWithProperties, bool aWithChildLists, bool aAutoID,
                     bool aPropertyAutoID, bool aNameNichtMehrfach, bool aPropertyID_Unveraendert,
                     const TUniProgressProc& aProgress = nullptr, TUniversalList* aMainTopList = nullptr);
  bool CopyRetureItems(const TUniversalObject* aItem, bool aCopyProperties, TUniversalList& aDestinationList);
  void Assign(const TUniversalList* aSource, bool aOnlyOneLevel, bool aCopyProperties, int aMaxChildLevel,
              bool aOnlyAppendNewItems);
  /// At 0..Count; on failure aItem stays with the caller.
  bool Insert(int aIndex, std::unique_ptr<TUniversalObject>& aItem);
  /// Removes the object: destroyed, or handed to aTaken (the DoFree False form).
  bool Delete(int aIndex, std::unique_ptr<TUniversalObject>* aTaken = nullptr);
  int Remove_Objekt(const TUniversalObject* aItem, std::unique_ptr<TUniversalObject>* aTaken = nullptr);
  int Remove(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID,
             std::unique_ptr<TUniversalObject>* aTaken = nullptr);
  bool Exchange(int aIndex1, int aIndex2) { return FItems.Exchange(aIndex1, aIndex2); }
  bool Exchange(const TUniversalObject* aObject1, const TUniversalObject* aObject2);
  void Move(int aCurIndex, int aNewIndex) { FItems.Move(aCurIndex, aNewIndex); }
  static bool MoveObjectIntoOtherChildList(TUniversalObject* aObjectToMove, TUniversalList* aDestinationChildList);

  /// The next free pair counting down from -2; raises EUniListError when the ID space is used up.
  void FindNextFreeID(std::int32_t& aID, std::uint8_t& aID2) const;
  std::int32_t FindNextFreeID_OnlyID1() const;
  std::int32_t FindNextFreeTypID() const;
  int IndexOfName(const std::string& aItem_Name) const;
  int IndexOfID(std::int32_t aID, std::uint8_t aID2) const;
  int IndexOfObject(const TUniversalObject* aUniObject) const;
  std::string NameOfTypID(std::int32_t aTypID, bool aOnlyOneLevel) const;
  std::int32_t TypIDOfName(const std::string& aName, bool aOnlyOneLevel) const;
  std::string FindName_AlsEindeutig(const std::string& aCurName, bool aOnlyOneLevel, bool aCompareLowerCase,
                                    bool aMustNumberExtensionToFirstName) const;
  std::string FindName_AlsEindeutig_WithParentID(const std::string& aCurName, std::int32_t aCurParentID,
                                                 bool aOnlyOneLevel) const;
  std::string FindName_AlsEindeutig_WithSelectedIndex(const std::string& aCurName, std::uint16_t aCurSelectedIndex,
                                                      bool aOnlyOneLevel) const;
  void GetAllTypID(TIntegerList* aTypIDList, bool aOnlyOneLevel) const;
  /// The ancestors of aStartObject, nearest first (top first with aStartAtTopList); the
  /// answer does not own them.
  static bool GetParentOfParent_ObjectList(const TUniversalObject* aStartObject,
                                           std::vector<TUniversalObject*>& aParentOfParentList, bool aStartAtTopList);

  /// The first object in pre-order that passes aMatch.
  TUniversalObject* SearchObjectBy(const std::function<bool(const TUniversalObject&)>& aMatch,
                                   bool aOnlyOneLevel) const;
  TUniversalObject* SearchObject(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByID(std::int32_t aID, std::uint8_t aID2, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByParentID(std::int32_t aParentID, std::uint8_t aParentID2, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByParent(std::int32_t aParentID, std::uint8_t aParentID2, std::int32_t aTypID,
                                         bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByTypID(std::int32_t aTypID, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectBySecurityValue(std::int32_t aSecurityValue, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectBySortOrder(std::int32_t aSortOrder, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByZuordnungNr(std::int32_t aZuordnung_Nr, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByImageIndex(std::uint16_t aImageIndex, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectBySelectedIndex(std::uint16_t aSelectedIndex, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByData(const void* aData, bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID,
                                               bool aOnlyOneLevel) const;
  TUniversalObject* SearchObjectByName(const std::string& aItem_Name, bool aOnlyOneLevel,
                                       bool aCompareLowerCase) const;
  TUniversalObject* SearchObjectByNameAndParentID(const std::string& aItem_Name, std::int32_t aItem_ParentID,
                                                  bool aOnlyOneLevel, bool aCompareLowerCase) const;
  TUniversalObject* SearchObjectByNameAndSelectedIndex(const std::string& aItem_Name, std::uint16_t aItem_SelectedIndex,
                                                       bool aOnlyOneLevel, bool aCompareLowerCase) const;
  /// Reference values equal to the template position by position (kinds below pkLink); an
  /// object whose entry is missing or of another class there does not match.
  TUniversalObject* SearchObjectByRef(const TPropertyList_Short* aRef, bool aOnlyOneLevel) const;
  TPropertyObject* SearchPropertyByName(const std::string& aPropertyName, bool aOnlyOneLevel) const;
  TPropertyObject* SearchPropertyByID(std::int32_t aTypID, std::int32_t aPropID, bool aOnlyOneLevel) const;
  TPropertyObject_Short* SearchShortPropertyByID(std::int32_t aTypID, std::int32_t aPropID, bool aOnlyOneLevel,
                                                 bool aUseTypID) const;

  void AlphaSort(bool aA_to_Z, bool aOnlyOneLevel);
  void SortOrderSort(bool aOnlyOneLevel, bool aSortAscending);
  void RefSort(bool aOnlyOneLevel);
  void CustomSort(const TUOCustomSortProc& aUOCustomSortProc, bool aOnlyOneLevel, int aParam);
  void CustomSortEx(const TUOCustomSortProcEx& aUOCustomSortProcEx, bool aOnlyOneLevel, int aParam) {
    CustomSort(aUOCustomSortProcEx, aOnlyOneLevel, aParam);
  }

  /// An object of the list (or, with aTestChildLists, of a list below) passes HasObjectChanges.
  bool HasListChanges(TSearchTyp aSearchTyp, bool aTestChildLists) const;
  bool HasListServerInfo(const TServerInfos& aServerInfos, bool aTestChildLists) const;

  // --- change tracking, merge and text search ---------------------------------------------
  /// Objects of the whole tree that pass HasObjectChanges(aSearchTyp, False, False).
  int CalcListWithChanges(TSearchTyp aSearchTyp) const;
  /// Counters over the tree; an object below a deleted one counts only in the last.
  void CountOfAllObjectStatus(int& aCountOfAll_Objects, int& aCountOfAll_StatusNewObjects,
                              int& aCountOfAll_StatusChangedObjects, int& aCountOfAll_StatusDeletedObjects,
                              int& aCountOfAll_OnlyStatusNewObjects, int& aCountOfAll_OnlyChangedObjects,
                              int& aCountOfAll_OnlyStatusDeletedObjects, int& aCountOfAll_OnlyDeletedChildObjects,
                              bool aIsTypList) const;
  double MaxItemDate(bool aTestOnlyObjects, bool aOnlyOneLevel) const;
  double MaxItemDateByParent(std::int32_t aParentID) const;
  /// Flat save copies of the changed objects of the tree (at most aMaxSearchItemCount when
  /// that is 1 or more); the objects' own reference values have their status reset.
  bool GetList_With_Changes(TUniversalSaveList& aDestination, TSearchTyp aSearchTyp, int aMaxSearchItemCount);

  /// The walk works on a snapshot of the tree. Releasing an object of the snapshot ends the
  /// walk, so it never hands out a released object; added objects are not seen.
  void InitializeSearchNext(TSearchTyp aSearchTyp, TOrderKind aSearchOrderKind);
  TUniversalObject* GetNextObject();
  /// The next GetNextObject skips the descendants of the object returned last.
  void SkipChildObjects();
  void DeInitializeSearchNext();
  bool SearchNextActive() const { return !FGet_UniListSearchArray.empty(); }

  TUniversalObject* AddOrUpdate(const TUniversalObject* aItem, bool aWithProperties, bool aIsTypObject,
                                bool aDoResetStatus);
  TUniversalObject* AddOrUpdate_WithTime(const TUniversalObject* aItem, bool aWithProperties,
                                         bool aUseLastUpdateTimeProperties, bool aUseLastUpdateTimeTables,
                                         bool aIsTypObject, bool& aNewObjectCreated, bool& aListObjectChanged,
                                         bool aAssignImageIndex, bool& aImageIndexChanged, bool& aOnlySecurityChanged,
                                         TUniversalObject* aSearchedObjectToUpdate, bool aTestOnlyLastUpdate);
  /// Merges every object of aOtherList's tree; objects without a usable ID are skipped with a
  /// warning through the message hook (value messages on).
  void Update_WithOtherList(TUniversalList* aOtherList, bool aIsTypList, bool aAcceptIDValue_0,
                            bool aAcceptTypIDValue_0, bool aSearchParentObject);
  void UpdateImageIndex_WithTypList(const TUniversalList* aTypList_, bool aOnlyOneLevel);

  // Find and replace; the new values are stored directly, Status_Changed is set with the flag.
  bool FindAndReplace_ObjectID(std::int32_t aOldID_, std::int32_t aNewID_, std::uint8_t aOldID2_,
                               std::uint8_t aNewID2_, bool aSetStatus_Changed);
  bool FindAndReplace_TypID(std::int32_t aOldTypID_, std::int32_t aNewTypID_, bool aSetStatus_Changed);
  bool FindAndReplace_ZuordnungNr(std::int32_t aOldZuordnungNr_, std::int32_t aNewZuordnungNr_,
                                  bool aSetStatus_Changed);
  bool FindAndReplace_ShortPropID(std::int32_t aTypID_, std::int32_t aOldPropID_, std::int32_t aNewPropID_,
                                  bool aSetStatus_Changed, bool aUseTypID);
  /// This list only.
  bool FindAndReplace_SortOrder(std::int32_t aTypID_, std::int32_t aOldSortOrder_, std::int32_t aNewSortOrder_,
                                bool aSetStatus_Changed);
  bool FindAndReplace_ParentID(std::int32_t aOldParentID_, std::uint8_t aOldParentID2_, std::int32_t aNewParentID_,
                               std::uint8_t aNewParentID2_, bool aSetStatus_Changed, bool aStopAfterFirstObject);
  bool FindAndReplace_UnitDefID(std::int32_t aOldUnitDefID, std::int32_t aNewUnitDefID, bool aSetStatus_Changed,
                                bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_ChooseID(std::int32_t aOldChooseObjectID, std::int32_t aNewChooseObjectID,
                               bool aSetStatus_Changed);
  bool FindAndReplace_GraphicLink_ID(std::uint8_t aGraphicTyp, std::int32_t aOldID, std::int32_t aNewID,
                                     bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID, std::int32_t aOldRowID,
                                        std::int32_t aNewRowID, bool aSetStatus_Changed, const TUniversalList* aTypList,
                                        bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_DocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID, std::int32_t aNewDocumentID,
                                 std::int32_t aOldDocumentID2, std::int32_t aNewDocumentID2, bool aSetStatus_Changed,
                                 bool aEditOnlyNotServerSavedProps);
  /// In every object of the whole tree; False when the top list is empty.
  bool ConvertPropertyKind_ImagesToStreams();
  bool ConvertPropertyKind_StreamsToImages();

  void EnumItems(const TUniEnumProc& aUniEnumProc, bool aWithChilds, bool aWithProps, std::string& aUniTxt);
  /// Copies of the objects whose names match aSearchObject's name (its object status bits are
  /// the options) into aResultList; the matches are collected before anything is copied.
  bool SearchNameEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList, int& aResultCount,
                    std::uint16_t aObjectArtAsSelectedIndex, std::int32_t aObjectZuordnungTyp) const;
  bool SearchPropNameEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList, int& aResultCount,
                        std::uint16_t aObjectArtAsSelectedIndex, bool aSearchInTableCols) const;
  bool SearchRefEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList, int& aResultCount,
                   std::uint16_t aObjectArtAsSelectedIndex, std::int32_t aObjectZuordnungTyp) const;

  // --- list stream ----------------------------------------------------------------------
  // Header (start byte 1, signature, password flag, check value, version), then the list
  // record. Failures are shown or raised as UniList_ShowErrorMessages decides; a failed save
  // leaves its target as it was, a failed load leaves the list empty. Passwords are not
  // supported: a non-empty Passwort is refused.

  /// Size estimate of the list record (one byte per character); pre-sizes the output.
  int SaveSize() const;
  bool SaveTo_File(const std::string& aFileName, bool aUsePacker, const std::string& aPasswort, bool aSaveFileName,
                   int aSaveToVersion);
  /// The caller's stream receives the bytes only when the save succeeds.
  bool SaveTo_ExternMemoryStream(core::TMemoryStream& aExternStream, bool aUsePacker, const std::string& aPasswort,
                                 int aSaveToVersion);
  /// Saves the top list under its FileName; False when it has none.
  bool SaveTo_DefaultFile(bool aUsePacker, const std::string& aPasswort);
  /// Empty after a failure.
  std::vector<std::uint8_t> SaveTo_OleVariant(bool aUsePacker, const std::string& aPasswort, int aSaveToVersion);
  bool SaveTo_OleVariantEx(std::vector<std::uint8_t>& aBytes, bool aUsePacker, const std::string& aPasswort,
                           int aSaveToVersion);
  bool LoadFrom_File(const std::string& aFileName, const std::string& aPasswort, bool aSaveFileName);
  bool LoadFrom_FileEx(const std::string& aFileName, const std::string& aPasswort, bool aSaveFileName,
                       std::int16_t& aStreamVersion);
  /// With aModifyStreamAllowed the caller's stream is unpacked in place; otherwise it is left
  /// as it is.
  bool LoadFrom_ExternMemoryStream(core::TMemoryStream& aExternStream, const std::string& aPasswort,
                                   bool aModifyStreamAllowed);
  /// 0 or the negative load code.
  int LoadFrom_OleVariant(const std::vector<std::uint8_t>& aBytes, const std::string& aPasswort);
  /// The file's bytes as they are; aErrorCode 0, -1 (missing file, busy list) or -2.
  std::vector<std::uint8_t> CopyUniListFile_ToOleVariant(const std::string& aFileName, std::int32_t& aErrorCode);
  /// Called by SaveTo_File just before the bytes go to the file.
  const std::function<void(TUniversalList*)>& BeforeDirectSaveToFile() const { return FBeforeDirectSaveToFile; }
  void SetBeforeDirectSaveToFile(std::function<void(TUniversalList*)> aValue) {
    FBeforeDirectSaveToFile = std::move(aValue);
  }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  friend class TUniversalObject;
  friend class TListStreamCodec;
  TUniversalObject* At(int aIndex) const { return FItems.At(aIndex); }
  TUniversalObject* Append(std::unique_ptr<TUniversalObject> aItem);
  void ResetWalk();
  std::string UniqueName(const std::string& aCurName, bool aFirstWithNumber,
                         const std::function<bool(const std::string&)>& aTaken) const;

  TOwnedArray<TUniversalObject> FItems;
  TUniversalObject* FParentObject = nullptr;
  // The step-by-step walk (its operations arrive with the change tracking).
  TSearchTyp FGet_UniListSearchTyp = TSearchTyp::stAllChanging;
  std::vector<TUniversalObject*> FGet_UniListSearchArray;
  std::int32_t FGet_UniListLastIndex = -1;
  double FLastUpdate = kUniDefaultLastUpdate;
  std::int16_t FUpdateNr = 0;
  std::int32_t FZuordnungNr = 0;
  std::string FFileName;
  bool FSuperProtection = false;
  TUniListStatus FListStatus = TUniListStatus::lsReady;
  std::int32_t FSearchNextKind = 0;
  std::function<void(TUniversalList*)> FBeforeDirectSaveToFile;
  bool FExtendedStreamAssignMode = false;
};

}  // namespace cad::object
