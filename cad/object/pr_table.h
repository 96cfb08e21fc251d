#pragma once
// The table kind (a definition of typed columns; short form: the rows) and the choose kind
// (a selection among the rows of a table carried by another universal object).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/object/number_lists.h"
#include "cad/object/owned_array.h"
#include "cad/object/property_list.h"
#include "cad/object/property_object.h"

namespace cad::object {

class TUniversalList;

/// The application compares two chosen rows of the choice table aChooseID; 1 or more: after.
using TChooseCompareProc = std::function<int(std::int32_t aChooseID, std::int32_t aRowID1, std::int32_t aRowID2,
                                             bool aAufSteigend)>;
/// True when aItem1 belongs after aItem2.
using TRowCustomSortProc = std::function<bool(const TRowPropertyList_Short* aItem1,
                                              const TRowPropertyList_Short* aItem2, std::int32_t aColID,
                                              const TChooseCompareProc& aChooseCompareProc)>;

/// One entry of a combo box item list: the text shown and the row behind it.
struct TComboItem {
  std::string Text;
  const TRowPropertyList_Short* Object = nullptr;
};
using TStrings = std::vector<TComboItem>;
/// The display text of a cell.
using TShortPropertyValue_To_FormatedStringProc = std::function<std::string(const TPropertyObject_Short*)>;

class TPr_Table final : public TPropertyObject {
 public:
  TPr_Table(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject);

  TPropertyList& HeaderRow() { return FColValue; }
  const TPropertyList& HeaderRow() const { return FColValue; }
  int ColCount() const { return FColValue.Count(); }
  TPropertyObject* GetCol(int aColIndex) const { return FColValue.Get(aColIndex); }
  std::int32_t GetColWidth(int aColIndex) const;
  void SetColWidth(int aColIndex, std::int32_t aCol_Width);
  std::int32_t GetColSortIndex(int aColIndex) const;
  void SetColSortIndex(int aColIndex, std::int32_t aNewValue);
  const TIntegerList& ColWidths() const { return FColWidths; }
  const TIntegerList& ColSortIndexes() const { return FColSortIndexes; }
  void MoveCol(int aFromIndex, int aNewIndex);
  /// Orders the columns by PropSortOrder; widths and sort indexes move with them.
  void SortHeader();
  void DeleteColByID(std::int32_t aColIDToDelete);
  /// The column at aColIndex with its width and sort index; nothing for another index.
  void DeleteCol(int aColIndex);
  /// One width (DefaultColWidth) and one sort index (0) per column.
  void UpdateColWidthMemory();
  bool ExistsStaticSortOrder() const;
  void ResetStatusTableValues();

  std::int32_t HeaderRowHeight() const { return FHeaderRowHeight; }
  void SetHeaderRowHeight(std::int32_t aValue) { FHeaderRowHeight = aValue; SetStatus_Changed(true); }
  std::int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(std::int32_t aValue) { FDefaultColWidth = aValue; SetStatus_Changed(true); }
  std::int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(std::int32_t aValue) { FDefaultRowHeight = aValue; SetStatus_Changed(true); }
  std::int16_t ViewHeight() const { return FViewHeight; }
  void SetViewHeight(std::int16_t aValue) { FViewHeight = aValue; SetStatus_Changed(true); }
  std::int32_t FormatDef() const { return static_cast<std::int32_t>(FFormatDef); }
  bool ShowVerticalGridLines() const { return IsBitSet(FFormatDef, 1); }
  void SetShowVerticalGridLines(bool aValue) { SetBit(FFormatDef, 1, aValue); }
  bool ShowHorizontalGridLines() const { return IsBitSet(FFormatDef, 2); }
  void SetShowHorizontalGridLines(bool aValue) { SetBit(FFormatDef, 2, aValue); }
  bool RowSizing() const { return IsBitSet(FFormatDef, 3); }
  void SetRowSizing(bool aValue) { SetBit(FFormatDef, 3, aValue); }
  bool ColSizing() const { return IsBitSet(FFormatDef, 4); }
  void SetColSizing(bool aValue) { SetBit(FFormatDef, 4, aValue); }

  void Assign(const TPropertyObject& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString("Tabelle"); }

 protected:
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  TPropertyList FColValue;
  TIntegerList FColWidths;
  TIntegerList FColSortIndexes;
  std::int32_t FHeaderRowHeight = 24;
  std::uint32_t FFormatDef = 30;
  std::int32_t FDefaultColWidth = 64;
  std::int32_t FDefaultRowHeight = 24;
  std::int16_t FViewHeight = -1;
};

class TPr_Table_Short final : public TPropertyObject_Short {
 public:
  TPr_Table_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind);

  int RowCount() const { return FItems.Count(); }
  std::int16_t ViewHeight() const { return FViewHeight; }
  void SetViewHeight(std::int16_t aValue) { FViewHeight = aValue; SetStatus_Changed(true); }

  void Clear() { FItems.Clear(); }
  TRowPropertyList_Short* GetRow(int aRowIndex) const { return FItems.Get(aRowIndex); }
  /// The table owns its rows: the replaced row is freed.
  void SetRow(int aRowIndex, std::unique_ptr<TRowPropertyList_Short> aItem);
  TPropertyObject_Short* GetCell(int aRowIndex, int aColIndex) const;
  void SetCell(int aRowIndex, int aColIndex, std::unique_ptr<TPropertyObject_Short> aItem);
  std::int32_t GetRowHeight(int aRowIndex) const;
  void SetRowHeight(int aRowIndex, std::int32_t aNewValue);

  TRowPropertyList_Short* NewRow(bool aWithNextFreeRowID, std::int32_t aStartIDSearch);
  TRowPropertyList_Short* NewRow_WithDefaultValues(std::int32_t aStartIDSearch);
  TRowPropertyList_Short* AddRow(std::unique_ptr<TRowPropertyList_Short> aRow);
  TRowPropertyList_Short* InsertRow(int aIndex);
  /// Without aDoFree the row is handed to aTaken.
  bool DeleteRow(int aIndex, bool aDoFree = true, std::unique_ptr<TRowPropertyList_Short>* aTaken = nullptr);
  /// The index the row had, -1 when absent.
  int RemoveRow(const TRowPropertyList_Short* aRowToRemove, bool aDoFree = true,
                std::unique_ptr<TRowPropertyList_Short>* aTaken = nullptr);
  /// Rows whose cell aColIndex equals aSearchedValue within its family (texts, integers, reals,
  /// dates, times, Booleans).
  int CountOfExistingValues(int aColIndex, const TPropertyObject_Short* aSearchedValue) const;
  /// Appends every row's first cell text; the index of the last row with aChoosedID_, else -1.
  int UpdateColComboItems(TStrings& aCbxItems, std::int32_t aChoosedID_,
                          const TShortPropertyValue_To_FormatedStringProc& aShortPropValueToString) const;
  TRowPropertyList_Short* SearchRowByRowID(std::int32_t aRowID_) const;
  std::int32_t FindNextFreeRowID(std::int32_t aStartIDSearch) const;
  int IndexOfRow(const TRowPropertyList_Short* aRow_) const { return aRow_ ? FItems.IndexOf(aRow_) : -1; }
  int IndexOfRowID(std::int32_t aRowID_) const;
  bool ReserveRowCapacity(int aNewItemCount_ToReserve) { return FItems.ReserveCapacity(aNewItemCount_ToReserve); }
  bool FindAndReplace_LinkDocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID, std::int32_t aNewDocumentID,
                                     std::int32_t aOldDocumentID2, std::int32_t aNewDocumentID2,
                                     bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps);
  /// Passed on to every row (rows are not re-bound from here).
  bool FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID, std::int32_t aOldRowID,
                                        std::int32_t aNewRowID, bool aSetStatus_Changed, const TUniversalList* aTypList,
                                        bool aEditOnlyNotServerSavedProps);
  void ResetStatusTableValues();
  /// Brings every row in line with the definition aReferenzTableProperty.
  bool ReferenzUpdate(TPropertyObject* aReferenzTableProperty) override;

  void RowSortOrderSort();
  void RowCustomSort(const TRowCustomSortProc& aRowCustomSortProc, std::int32_t aColID,
                     const TChooseCompareProc& aChooseCompareProc);
  void RowSortByCol(std::int32_t aColID, bool aAufsteigend, const TChooseCompareProc& aChooseCompareProc);
  void RowSortByTypDefinition(const TChooseCompareProc& aChooseCompareProc);
  void UpdateRowSortOrder();
  std::int16_t MaxPropSortOrder() const;
  std::int32_t CalcMaxRowID() const;

  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject_Short& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString("Tabelle"); }

 protected:
  int ValueSaveSize() const override;
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::unique_ptr<TRowPropertyList_Short> MakeRow();
  /// Shell sort of the rows [aFirst, aFirst + aCount) by aAfter(earlier, later).
  void SortRows(int aFirst, int aCount,
                const std::function<bool(const TRowPropertyList_Short*, const TRowPropertyList_Short*)>& aAfter);

  TOwnedArray<TRowPropertyList_Short> FItems;
  std::int16_t FViewHeight = -1;
};

/// The row IDs of the choose kinds; changes of the list mark the property changed.
template <class Base>
class TChooseIDs : public Base {
 protected:
  template <class... A>
  explicit TChooseIDs(A&&... aArgs) : Base(std::forward<A>(aArgs)...) {
    FIDs.OnChange = [this](TIntegerList*) { this->SetStatus_Changed(true); };
  }
  std::int32_t FirstID() const { return FIDs.Count() > 0 ? FIDs.Get(0) : 0; }
  void SetSingleID(std::int32_t aValue) {
    FIDs.Clear();
    FIDs.ReserveCapacity(1);
    FIDs.NewItem(aValue);
  }
  /// Copies without change events.
  void CopyIDs(const TIntegerList& aSource) {
    TQuietIntegerList quiet(FIDs);
    FIDs.Assign(aSource);
  }
  int ValueSaveSize() const override { return FIDs.GetSaveSize(); }
  void SaveValue(core::TMemoryStream& aStream, int) const override { FIDs.SaveTo_MemoryStream(aStream); }
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

  TIntegerList FIDs;
};

class TPr_Choose final : public TChooseIDs<TPropertyObject> {
 public:
  TPr_Choose(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject);
  std::int32_t ChooseObjectID() const { return FChooseObjectID; }
  void SetChooseObjectID(std::int32_t aValue) { FChooseObjectID = aValue; SetStatus_Changed(true); }
  TUniversalObject* ChooseObjectRef() const { return FChooseObjectRef; }
  void SetChooseObjectRef(TUniversalObject* aValue) { FChooseObjectRef = aValue; }
  std::int32_t DefaultValueID() const { return FirstID(); }
  void SetDefaultValueID(std::int32_t aValue) { SetSingleID(aValue); }
  const TIntegerList& DefaultValueIDList() const { return FIDs; }
  TIntegerList& DefaultValueIDList() { return FIDs; }
  std::string GetChoosedText(const TUniversalList* = nullptr) const { return {}; }
  /// ChooseObjectRef from the object with ChooseObjectID in the list or its child lists.
  void UpdateObjectRef(const TUniversalList* aChooseObjectUniList);
  /// The rows of the choice table as items; the index of the chosen row, else -1.
  int UpdateComboItems(TStrings* aItems, const TUniversalList* aChooseObjectUniList, std::int32_t aChoosedID_,
                       const TShortPropertyValue_To_FormatedStringProc& aShortPropValueToString);

  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString("Auswahleigenschaft"); }

 protected:
  int ValueSaveSize() const override { return 4 + TChooseIDs::ValueSaveSize(); }
  void SaveValue(core::TMemoryStream& aStream, int aVersion) const override;
  void LoadValue(core::TMemoryStream& aStream, int aVersion) override;

 private:
  std::int32_t FChooseObjectID = 0;
  TUniversalObject* FChooseObjectRef = nullptr;
};

class TPr_Choose_Short final : public TChooseIDs<TPropertyObject_Short> {
 public:
  TPr_Choose_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject, TPropertyKind aKind);
  std::int32_t ValueID() const { return FirstID(); }
  void SetValueID(std::int32_t aValue) { SetSingleID(aValue); }
  const TIntegerList& ValueIDList() const { return FIDs; }
  TIntegerList& ValueIDList() { return FIDs; }
  TPropertyObject_Short* SourceValueRef() const { return FSourceValueRef; }
  void SetSourceValueRef(TPropertyObject_Short* aValue) { FSourceValueRef = aValue; }

  void SetStandardValue() override;
  int CompareValue(const TCustomPropertyObject* aValueToCompare) const override;
  bool AssignValue(const TCustomPropertyObject* aSource) override;
  void Assign(const TPropertyObject_Short& aSource) override;
  std::string GetValueAsString() const override { return DoGetValueAsString("Auswahleigenschaft"); }

 private:
  TPropertyObject_Short* FSourceValueRef = nullptr;
};

}  // namespace cad::object
