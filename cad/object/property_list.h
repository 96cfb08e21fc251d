#pragma once
// The property lists of a universal object: TPropertyList holds full properties (the
// definitions of an object type, the extra properties of an object, a table's header row),
// TPropertyList_Short the short values, the reference values and, as TRowPropertyList_Short,
// one row of a short table. Each owns its properties, creates them by kind through the kind
// descriptor list and writes and reads itself as one section of the list stream.
//
// Section readers always raise EUniListReadError with the list cleared: only the list stream
// loader decides whether a damaged stream is shown or raised, and it fails the load.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/object/owned_array.h"
#include "cad/object/property_object.h"

namespace cad::object {

class TUniversalList;
class TPropertyList;
class TPropertyList_Short;
class TIntegerList;
class TPr_GraphicLink;
class TPr_GraphicLink_Short;
class TPr_Error;

/// Stream tags of the property list sections.
inline constexpr std::uint8_t kTagPropertyListStart = 5, kTagPropertyListEnd = 6, kTagShortPropertyListStart = 9,
                              kTagShortPropertyListEnd = 10;

SUITE_ENUM(TUniDataDef, udd_UniList_Start, udd_UniList_End, udd_UniObject_Start, udd_UniObject_End, udd_RefList_Start,
           udd_RefList_End, udd_PropertyList_Start, udd_PropertyList_End, udd_ShortPropertyList_Start,
           udd_ShortPropertyList_End, udd_RowShortPropertyList_Start, udd_RowShortPropertyList_End,
           udd_PropertyObject_Start, udd_PropertyObject_End, udd_ShortPropertyObject_Start,
           udd_ShortPropertyObject_End)

/// The enumeration callback; UniTxt is the caller's text that the callback may extend.
using TUniEnumProc = std::function<void(TUniDataDef aUniDataDef, TUniversalList* UOL, TUniversalObject* UO,
                                        TPropertyList* PL, TPropertyList_Short* PLS, TCustomPropertyObject* CPo,
                                        std::string& UniTxt)>;

/// True when the first belongs after the second.
using TPropCustomSortProc = std::function<bool(const TPropertyObject* aItem1, const TPropertyObject* aItem2)>;
using TShortPropCustomSortProcEx =
    std::function<bool(const TPropertyObject_Short* aItem1, const TPropertyObject_Short* aItem2, int aParam)>;

/// Names compare after upper-casing only a-z on both sides.
bool SameAsciiName(std::string_view A, std::string_view B);

/// The properties of class T in list order.
template <class T, class Item>
std::vector<T*> PropertiesOfClass(const TOwnedArray<Item>& aItems) {
  std::vector<T*> out;
  for (const auto& p : aItems)
    if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
  return out;
}

/// What both property lists share over their item class: the owning slots, the lookups by
/// identity and ID, removal, and the status and server-state tests of the items.
template <class Item>
class TPropertyListOf {
 public:
  using TItemPtr = std::unique_ptr<Item>;

  TPropertyListOf(const TPropertyListOf&) = delete;
  TPropertyListOf& operator=(const TPropertyListOf&) = delete;

  int Count() const { return FItems.Count(); }
  int Capacity() const { return FItems.Capacity(); }
  TUniversalObject* ParentObject() const { return FParentObject; }
  /// Sets the field only; the properties keep theirs.
  void SetParentObject(TUniversalObject* aValue) { FParentObject = aValue; }

  Item* Get(int aIndex) const { return FItems.Get(aIndex); }
  Item* operator[](int aIndex) const { return FItems.Get(aIndex); }
  /// Stores aItem and hands the displaced property back (aItem itself after a failed check).
  TItemPtr Put(int aIndex, TItemPtr aItem) { return FItems.Put(aIndex, std::move(aItem)); }

  void Clear() { FItems.Clear(); }
  /// Empties the list and hands its properties to the caller.
  [[nodiscard]] std::vector<TItemPtr> ClearListOnly() { return FItems.ClearListOnly(); }
  bool ReserveCapacity(int aNewItemCount_ToReserve) { return FItems.ReserveCapacity(aNewItemCount_ToReserve); }
  void ResetCapacity() { FItems.ResetCapacity(); }

  /// Removes the property: freed, or handed to aTaken (the DoFree False form).
  bool Delete(int aIndex, TItemPtr* aTaken = nullptr) { return FItems.Delete(aIndex, aTaken); }
  /// The index the property had, -1 when it was not found.
  int Remove_ByProperty(const Item* aItem, TItemPtr* aTaken = nullptr) {
    const int i = IndexOfProperty(aItem);
    if (i >= 0) Delete(i, aTaken);
    return i;
  }
  /// Always frees.
  int Remove_ByID(std::int32_t aID) {
    const int i = IndexOfID(aID);
    if (i >= 0) Delete(i);
    return i;
  }
  void Move(int aCurIndex, int aNewIndex) { FItems.Move(aCurIndex, aNewIndex); }

  int IndexOfProperty(const Item* aItem) const { return FItems.IndexOf(aItem); }
  int IndexOfID(std::int32_t aID) const {
    for (int i = 0; i < Count(); ++i)
      if (At(i)->ID() == aID) return i;
    return -1;
  }
  Item* SearchProperty(std::int32_t aID) const {
    const int i = IndexOfID(aID);
    return i < 0 ? nullptr : At(i);
  }
  /// The largest LastUpdate, at least 0.0.
  double MaxItemDate() const {
    double m = 0.0;
    for (const auto& p : FItems) m = std::max(m, p->LastUpdate());
    return m;
  }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 protected:
  explicit TPropertyListOf(TUniversalObject* aParentObject) : FParentObject(aParentObject) {}
  ~TPropertyListOf() = default;

  Item* At(int aIndex) const { return FItems.At(aIndex); }
  Item* Append(TItemPtr aItem) { return FItems.Append(aItem); }
  int ItemsSaveSize() const {
    int size = 0;
    for (const auto& p : FItems) size += p->GetSaveSize();
    return size;
  }
  bool ItemsHaveChanges(TSearchTyp aSearchTyp) const {
    for (const auto& p : FItems)
      if (p->HasPropertyChanges(aSearchTyp)) return true;
    return false;
  }
  bool ItemsHaveServerInfo(const TServerInfos& aServerInfos) const {
    for (const auto& p : FItems)
      if (p->HasPropertyServerInfo(aServerInfos)) return true;
    return false;
  }
  std::vector<TCustomPropertyObject*> ItemPointers() const {
    std::vector<TCustomPropertyObject*> out;
    for (const auto& p : FItems) out.push_back(p.get());
    return out;
  }

  TOwnedArray<Item> FItems;

 private:
  TUniversalObject* FParentObject = nullptr;
};

class TPropertyList : public TPropertyListOf<TPropertyObject> {
 public:
  explicit TPropertyList(TUniversalObject* aParentObject) : TPropertyListOf(aParentObject) {}

  int GetSaveSize() const { return 5 + ItemsSaveSize(); }

  /// The kind's full class appended; nil for kinds 24-26 (list unchanged) and after a creation
  /// error (shown or raised as EUniListError).
  TPropertyObject* NewItem(std::int32_t aID, const std::string& aName, TPropertyKind aPropertyKind);
  /// Takes ownership; nil for nil.
  TPropertyObject* Add(std::unique_ptr<TPropertyObject> aItem);
  TPropertyObject* CopyItem(const TPropertyObject* aItemToCopy);
  void Assign(const TPropertyList& aSource);
  /// The property with aItem's ID overwritten, else a copy appended; then its status reset.
  TPropertyObject* AddOrUpdate(const TPropertyObject* aItem);
  void UpdateWithOtherList(const TPropertyList* aListWithNews);

  /// Frees the first property of that name; the index it had, -1 when there was none.
  int Remove_ByName(const std::string& aItem_Name);
  int IndexOfName(const std::string& aItem_Name) const;
  int CountOfNames(const std::string& aItem_Name) const;
  /// The object model's case-blind text comparison.
  TPropertyObject* SearchPropertyByName(const std::string& aPropName) const;
  std::string GetStringValueByPropertyName(const std::string& aPropertyName) const;
  std::int32_t GetIntegerValueByPropertyName(const std::string& aPropertyName) const;
  double GetDoubleValueByPropertyName(const std::string& aPropertyName) const;
  /// From aStartID when below -1, else -1, downwards until no property has the ID; an
  /// exhausted ID range raises EUniListError.
  std::int32_t FindNextFreeID(std::int32_t aStartID) const;
  std::string FindName_AlsEindeutig(const std::string& aCurName) const;
  std::int16_t MaxPropSortOrder() const;
  /// Appends to aResultList, for every property whose name matches aSearchObject's name (its
  /// object status bits are the options), a copy of the property's object holding a copy of
  /// the property (inside a copy of aTableProp with only that column, when given); with
  /// aSearchInTableCols only the columns of the tables are searched.
  bool SearchPropNameEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList, int& aResultCount,
                        std::uint16_t aObjectArtAsSelectedIndex, const TPropertyObject* aTableProp,
                        bool aSearchInTableCols) const;

  /// Deletes every error property (from the end) and answers how many.
  int Delete_AllErrors();
  int CountOfAllErrorProps() const;
  /// Hands every error property (from the end) over to aErrorList.
  void Move_AllErrors_ToErrorList(TPropertyList* aErrorList);
  int CountOfAllCADConstructions() const;

  /// The first choose property of that choice object, or nil.
  TPropertyObject* SearchPropertyByChooseID(std::int32_t aChooseID) const;
  /// The last table whose header row has such a column (aColProp); both nil when none has.
  TPropertyObject* SearchPropertyTableByChooseID(std::int32_t aChooseID, TPropertyObject*& aColProp) const;

  /// A new graphic link with the next free negative ID; nil when creation failed.
  TPropertyObject* NewCADConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID);
  TPr_GraphicLink* FindFirstCADConstruction() const;
  /// The first link whose ID is not in the short list; nil for no short list.
  TPr_GraphicLink* FindFirstUnAssignedCADConstruction(const TPropertyList_Short* aObjectPropertyList_Short) const;
  TPr_GraphicLink* SearchConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID) const;
  /// The first link of the drawing whose construction list equals the given one.
  TPr_GraphicLink* SearchConstructionByList(const TIntegerList* aConstructionIDList, std::int32_t aZeichnungsID) const;

  /// Appends an error property (ID 999) with the given fields; nil when creation failed.
  TPropertyObject* NewError(std::int32_t aFehlerNummer, std::uint8_t aSchweregrad, const std::string& aSender,
                            std::uint8_t aFehlerObjektOrt, std::int32_t aFehlerObjektIndex,
                            const std::string& aFehlermeldungEinfach, const std::string& aFehlermeldungErweitert);
  TPr_Error* GetError(std::uint8_t aFehlerObjektOrt, std::int32_t aFehlerObjektIndex) const;
  TPr_Error* GetFirstError() const;

  // Find and replace of the kinds present; each answers True when a value changed. Those that
  // reach into tables apply themselves to every table's header row as well.
  bool FindAndReplace_UnitDefID(std::int32_t aOldUnitDefID, std::int32_t aNewUnitDefID, bool aSetStatus_Changed,
                                bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_DocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID, std::int32_t aNewDocumentID,
                                 std::int32_t aOldDocumentID2, std::int32_t aNewDocumentID2, bool aSetStatus_Changed,
                                 bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_LinkName(std::uint8_t aLinkTyp, std::int32_t aDocumentID, std::int32_t aDocumentID2,
                               const std::string& aNewLinkCaption, bool aReplaceNameOnlyInNotServerSavedProps,
                               bool aSetStatus_Changed);
  bool FindAndReplace_SourceConditionID(std::int32_t aOldValue, std::int32_t aNewValue, bool aDoSetStatus_Changed);
  bool FindAndReplace_PropSourceID(std::int32_t aOldID, std::int32_t aOldID2, std::int32_t aNewID,
                                   std::int32_t aNewID2, bool aSetStatus_Changed, std::int32_t aDataDef);
  bool FindAndReplace_ChooseID(std::int32_t aOldChooseObjectID, std::int32_t aNewChooseObjectID,
                               bool aSetStatus_Changed);
  /// The default row IDs of the choose properties of choice object aChooseID; aTableID is only
  /// passed on.
  bool FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID, std::int32_t aOldRowID,
                                        std::int32_t aNewRowID, bool aSetStatus_Changed,
                                        bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_GraphicLink_ID(std::uint8_t aGraphicTyp, std::int32_t aOldID, std::int32_t aNewID,
                                     bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_ConstructionIDs(std::int32_t aZeichnungsID, std::int32_t aOldConstrID,
                                      std::int32_t aNewConstrID, bool aSetStatus_Changed,
                                      bool aEditOnlyNotServerSavedProps);

  /// Every image property becomes a stream property holding its picture record at the same
  /// place (and the reverse); True when anything was converted.
  bool ConvertPropertyKind_ImagesToStreams();
  bool ConvertPropertyKind_StreamsToImages();

  /// Copies of the changed properties appended to aDestination (SourceProperty the original).
  void GetListWithChanges(TPropertyList& aDestination, TSearchTyp aSearchTyp) const;
  void SetAllProps_Status_Changed();
  bool HasListChanges(TSearchTyp aSearchTyp) const { return ItemsHaveChanges(aSearchTyp); }
  bool HasListServerInfo(const TServerInfos& aServerInfos) const { return ItemsHaveServerInfo(aServerInfos); }
  int CountOfPropViewObjects() const;
  bool IsPropertyToView_ByCondition(int aPropIndex, bool aIsTypProperty) const;
  void EnumItems(const TUniEnumProc& aUniEnumProc, std::string& aUniTxt);

  void CustomSort(const TPropCustomSortProc& aPropCustomSortProc);
  void SortOrderSort();
  void AlphaSort_ByPropertyNames(bool aA_to_Z);
  /// Local conditions in front of the properties that depend on them; a cycle of conditions
  /// ends after Count² restarts with the order reached.
  void ConditionSort();

  /// The section: tag 5, count, records, tag 6.
  void SaveToStream(core::TMemoryStream& aStream, int aVersion) const;
  /// The section after its start tag.
  void LoadFromStream(core::TMemoryStream& aStream, int aVersion);

};

class TPropertyList_Short : public TPropertyListOf<TPropertyObject_Short> {
 public:
  explicit TPropertyList_Short(TUniversalObject* aParentObject) : TPropertyListOf(aParentObject) {}
  virtual ~TPropertyList_Short() = default;

  // Virtual slots, in this order.
  virtual int GetSaveSize() const;
  virtual void SaveToStream(core::TMemoryStream& aStream, int aVersion) const;
  /// The section after its start tag.
  virtual void LoadFromStream(core::TMemoryStream& aStream, int aVersion);
  virtual void Assign(const TPropertyList_Short& aSource, bool aDoResetStatus);
  virtual void ResetStatus();
  virtual bool HasListChanges(TSearchTyp aSearchTyp) const;
  virtual bool HasListServerInfo(const TServerInfos& aServerInfos) const;

  TPropertyList* SourcePropertyList() const { return FSourcePropertyList; }
  void SetSourcePropertyList(TPropertyList* aValue) { FSourcePropertyList = aValue; }

  /// The kind's short class for the definition appended; nil for kinds 24-26 and after a
  /// creation error (pkError, pkWideString: shown or raised as EUniListError).
  TPropertyObject_Short* NewItem(TPropertyObject* aSourceProperty, TPropertyKind aPK);
  TPropertyObject_Short* Add(std::unique_ptr<TPropertyObject_Short> aItem);
  /// At 0..Count; on failure aItem stays with the caller.
  bool Insert(std::unique_ptr<TPropertyObject_Short>& aItem, int aIndex);
  TPropertyObject_Short* CopyItem(const TPropertyObject_Short* aItemToCopy);

  bool Exchange(int aIndex1, int aIndex2) { return FItems.Exchange(aIndex1, aIndex2); }
  void CustomSort(const TShortPropCustomSortProcEx& aShortPropCustomSortProcEx, int aParam);

  bool CompareListValues(const TPropertyList_Short* aSource) const;
  int CountOfExistingValues(const TPropertyObject_Short* aSearchedValue) const;
  bool CalcMaxValue(std::int32_t aPropertyID, double& aValueToCalc) const;
  bool CalcMinValue(std::int32_t aPropertyID, double& aValueToCalc) const;
  void SetNumberValueTest_BySourceProperty(bool aNewValue);

  /// Binds every value to its definition in the type's list. A value that cannot be bound is
  /// deleted only when its question is answered Yes; without an answer (no hook, value
  /// messages off) it stays, unbound.
  void ReferenzUpdate(TPropertyList* aObjectTyp_PropertyList);
  /// Marks the replaced properties changed whatever the flag.
  bool FindAndReplacePropertyID(std::int32_t aOldID, std::int32_t aNewID, bool aSetStatus_Changed);
  bool FindAndReplace_LinkDocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID, std::int32_t aNewDocumentID,
                                     std::int32_t aOldDocumentID2, std::int32_t aNewDocumentID2,
                                     bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_LinkName(std::uint8_t aLinkTyp, std::int32_t aDocumentID, std::int32_t aDocumentID2,
                               const std::string& aNewLinkCaption, bool aReplaceNameOnlyInNotServerSavedProps,
                               bool aSetStatus_Changed);
  bool FindAndReplace_GraphicLinkPropertyPageID(std::int32_t aOldPageID, std::int32_t aNewPageID,
                                                bool aSetStatus_Changed);
  bool FindAndReplace_GraphicLink_ID(std::uint8_t aGraphicTyp, std::int32_t aOldID, std::int32_t aNewID,
                                     bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps);
  bool FindAndReplace_ConstructionIDs(std::int32_t aZeichnungsID, std::int32_t aOldConstrID,
                                      std::int32_t aNewConstrID, bool aSetStatus_Changed,
                                      bool aEditOnlyNotServerSavedProps);
  /// The chosen row IDs of the choose values (and table cells) of choice object aChooseID. A
  /// value without definition first has the object's short list re-bound against its type in
  /// aTypList; table rows are never re-bound from inside their table.
  bool FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID, std::int32_t aOldRowID,
                                        std::int32_t aNewRowID, bool aSetStatus_Changed, const TUniversalList* aTypList,
                                        bool aEditOnlyNotServerSavedProps);

  /// Graphic links, only those of aGraphicTyp when that is not 0.
  int CADConstructionCount(std::uint8_t aGraphicTyp) const;
  TPr_GraphicLink_Short* SearchConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID) const;
  TPr_GraphicLink_Short* SearchConstructionByList(const TIntegerList* aConstructionIDList,
                                                  std::int32_t aZeichnungsID) const;
  TPr_GraphicLink_Short* GetFirstGraphicLink(std::int32_t aZeichnungsID) const;
  /// The graphic links by ascending Priority (equal ones keep their order) into aDestination,
  /// which is emptied first and only points at them; -1 for no destination, else their number.
  int GetSortedCADConstructionList(std::vector<TPr_GraphicLink_Short*>* aDestination) const;

  void GetListWithChanges(TPropertyList_Short& aDestination, TSearchTyp aSearchTyp) const;
  bool IsShortPropertyToView_ByCondition(std::int32_t aPropID, const TPropertyList* aSourcePropertyList) const;
  void EnumItems(const TUniEnumProc& aUniEnumProc, std::string& aUniTxt);

 protected:
  void SaveSection(core::TMemoryStream& aStream, int aVersion) const;
  void LoadSection(core::TMemoryStream& aStream, int aVersion);
  void AssignItems(const TPropertyList_Short& aSource, bool aDoResetStatus);

 private:
  /// The value at aIndex deleted when the question is answered Yes.
  bool AskToDelete(int aIndex, const std::string& aQuestion);

  TPropertyList* FSourcePropertyList = nullptr;
};

class TRowPropertyList_Short final : public TPropertyList_Short, public TPropStatusBits {
 public:
  TRowPropertyList_Short(TUniversalObject* aParentObject, TPropertyObject_Short* aOwnerTable_Short);

  int GetSaveSize() const override { return TPropertyList_Short::GetSaveSize() + 30; }
  /// The section, then sort order, status bits, server state, last update, update number, row
  /// ID and height.
  void SaveToStream(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadFromStream(core::TMemoryStream& aStream, int aVersion) override;
  void Assign(const TPropertyList_Short& aSource, bool aDoResetStatus) override;
  void ResetStatus() override;
  bool HasListChanges(TSearchTyp aSearchTyp) const override;
  bool HasListServerInfo(const TServerInfos& aServerInfos) const override;
  bool HasRowChanges(TSearchTyp aSearchTyp) const;
  bool HasRowServerInfo(const TServerInfos& aServerInfos) const { return aServerInfos.Contains(FPropServerInfo); }

  std::int32_t RowID() const { return FRowID; }
  void SetRowID(std::int32_t aValue);
  std::int32_t RowHeight() const { return FRowHeight; }
  void SetRowHeight(std::int32_t aValue);
  std::int16_t PropSortOrder() const { return FPropSortOrder; }
  /// A differing value also marks the owner table changed.
  void SetPropSortOrder(std::int16_t aValue);
  TPropertyObject_Short* OwnerTableShort() const { return FOwnerTable_Short; }
  TServerInfo PropServerInfo() const { return FPropServerInfo; }
  void SetPropServerInfo(TServerInfo aValue) { FPropServerInfo = aValue; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  std::int16_t UpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(std::int16_t aValue) { FUpdateNr = aValue; }

 private:
  void SetRowDefaults();

  std::int32_t FRowID = 0;
  std::int32_t FRowHeight = -1;
  TPropertyObject_Short* FOwnerTable_Short = nullptr;
  std::int16_t FPropSortOrder = 0;
  TServerInfo FPropServerInfo = TServerInfo::siNone;
  double FLastUpdate = kUniDefaultLastUpdate;
  std::int16_t FUpdateNr = 0;
};

}  // namespace cad::object
