/*
 * Keeps tables and the choice fields that refer to table rows. TPr_Table describes the columns,
 * with widths and sort indexes in lists that run parallel to the header; TPr_Table_Short owns the
 * rows, whose cells follow those columns. ReferenzUpdate brings existing rows in line with a
 * changed definition, and the sort methods reorder rows by a column or by the sort indexes of the
 * definition. A choose property stores row IDs and finds the table through the first short
 * property of the object it refers to. The width and sort lists may be shorter than the header, so
 * code that writes or moves entries pads them first.
 */
#include "cad/object/pr_table.h"

#include <algorithm>
#include <vector>

#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_kinds.h"
#include "cad/object/universal_object.h"

namespace cad::object {

namespace {

using K = TPropertyKind;
constexpr std::uint8_t kTagIntegerList = 21;

void ReadIntegerListRecord(core::TMemoryStream& aStream, TIntegerList& aList) {
  // The tag is consumed here, before the list reads its own data. Another tag means the stream is
  // out of step, so reading stops with an exception while the old list is still intact.
  if (core::ReadLE<std::uint8_t>(aStream) != kTagIntegerList) throw EUniListReadError("Ungültige Zahlenliste.");
  aList.Clear();
  aList.LoadFrom_MemoryStream(aStream);
}

// Only grows the list; entries already there, and a list longer than aCount, are left alone.
void PadList(TIntegerList& aList, int aCount, std::int32_t aValue) {
  while (aList.Count() < aCount) aList.NewItem(aValue);
}

}  // namespace

// --- table definition ---------------------------------------------------------------------

TPr_Table::TPr_Table(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
    : TPropertyObject(aID, aName, aParentObject, TPropertyKind::pkTable), FColValue(aParentObject) {}

// An index without a stored width, including a negative one, gives the default width, so callers
// need no padding before reading.
std::int32_t TPr_Table::GetColWidth(int aColIndex) const {
  return aColIndex >= 0 && aColIndex < FColWidths.Count() ? FColWidths.Get(aColIndex) : FDefaultColWidth;
}

void TPr_Table::SetColWidth(int aColIndex, std::int32_t aCol_Width) {
  if (aColIndex < 0 || aColIndex >= ColCount()) return;
  // With five columns and two stored widths, setting column 3 first pads the list to five entries;
  // Put then finds its index.
  if (FColWidths.Count() < aColIndex + 1) UpdateColWidthMemory();
  FColWidths.Put(aColIndex, aCol_Width);
  SetStatus_Changed(true);
}

// Zero means the column takes no part in sorting, which is also the answer for a missing entry.
std::int32_t TPr_Table::GetColSortIndex(int aColIndex) const {
  return aColIndex >= 0 && aColIndex < FColSortIndexes.Count() ? FColSortIndexes.Get(aColIndex) : 0;
}

// A positive value sorts ascending and a negative one descending; the absolute value is the rank
// among the sort columns. RowSortByTypDefinition reads it this way.
void TPr_Table::SetColSortIndex(int aColIndex, std::int32_t aNewValue) {
  if (aColIndex < 0 || aColIndex >= ColCount()) return;
  if (FColSortIndexes.Count() < aColIndex + 1) UpdateColWidthMemory();
  FColSortIndexes.Put(aColIndex, aNewValue);
  SetStatus_Changed(true);
}

// Brings both parallel lists up to the column count. Surplus entries are not cut here; DeleteCol
// removes them along with their column.
void TPr_Table::UpdateColWidthMemory() {
  PadList(FColWidths, ColCount(), FDefaultColWidth);
  PadList(FColSortIndexes, ColCount(), 0);
}

void TPr_Table::MoveCol(int aFromIndex, int aNewIndex) {
  FColValue.Move(aFromIndex, aNewIndex);
  // Padding has to come before the two list moves, since either index could otherwise lie past the
  // end of a short list.
  UpdateColWidthMemory();
  FColWidths.Move(aFromIndex, aNewIndex);
  FColSortIndexes.Move(aFromIndex, aNewIndex);
}

void TPr_Table::SortHeader() {
  // Shorter width or index lists would be read past their end: pad them first.
  UpdateColWidthMemory();
  // The comparison reads the sort order from the header columns, so header, widths and sort
  // indexes must all be swapped together or a width would end up at another column.
  UniShellSort(
      ColCount(),
      [this](int a, int b) { return FColValue[a]->PropSortOrder() > FColValue[b]->PropSortOrder(); },
      [this](int a, int b) {
        // Two moves make one exchange and need a below b. For A B C D with a = 0 and b = 2, the
        // first move gives C A B D; the old entry a now sits at a + 1, and the second move gives C
        // B A D.
        FColValue.Move(b, a);
        FColValue.Move(a + 1, b);
        FColWidths.Exchange(a, b);
        FColSortIndexes.Exchange(a, b);
      });
}

// A lookup result below zero is ignored by DeleteCol, so an unknown ID changes nothing.
void TPr_Table::DeleteColByID(std::int32_t aColIDToDelete) { DeleteCol(FColValue.IndexOfID(aColIDToDelete)); }

void TPr_Table::DeleteCol(int k) {
  if (k < 0 || k >= FColValue.Count()) return;
  FColValue.Delete(k);
  // The parallel lists can be shorter than the header, so each is checked by itself. Leaving an
  // entry behind would shift the widths of all later columns.
  if (k < FColWidths.Count()) FColWidths.Delete(k);
  if (k < FColSortIndexes.Count()) FColSortIndexes.Delete(k);
}

bool TPr_Table::ExistsStaticSortOrder() const {
  // Looks for the first sort rank in either direction; a column with sort index 0 does not count.
  return FColSortIndexes.IndexOfNumber(1) >= 0 || FColSortIndexes.IndexOfNumber(-1) >= 0;
}

void TPr_Table::ResetStatusTableValues() {
  for (const auto& col : FColValue) col->ResetStatus(false, false);
}

void TPr_Table::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_Table>(aSource);
  // The own lists are emptied before the source is read, so the source must be a different object.
  FColValue.Clear();
  FColWidths.Clear();
  FColSortIndexes.Clear();
  FColValue.Assign(source.FColValue);
  FColWidths.Assign(source.FColWidths);
  FColSortIndexes.Assign(source.FColSortIndexes);
  FFormatDef = source.FFormatDef;
  FHeaderRowHeight = source.FHeaderRowHeight;
  FDefaultColWidth = source.FDefaultColWidth;
  FDefaultRowHeight = source.FDefaultRowHeight;
  FViewHeight = source.FViewHeight;
  TPropertyObject::Assign(aSource);
}

int TPr_Table::ValueSaveSize() const {
  // The 18 bytes are the format, header height, default width and default row height at 4 bytes
  // each, plus 2 for the view height. The lists count themselves.
  return 18 + FColValue.GetSaveSize() + FColWidths.GetSaveSize() + FColSortIndexes.GetSaveSize();
}

void TPr_Table::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::int32_t>(aStream, static_cast<std::int32_t>(FFormatDef));
  // Only the header list receives aVersion; the other fields are written in one fixed layout,
  // which LoadValue expects from version 13 on.
  FColValue.SaveToStream(aStream, aVersion);
  FColWidths.SaveTo_MemoryStream(aStream);
  FColSortIndexes.SaveTo_MemoryStream(aStream);
  core::WriteLE<std::int32_t>(aStream, FHeaderRowHeight);
  core::WriteLE<std::int32_t>(aStream, FDefaultColWidth);
  core::WriteLE<std::int32_t>(aStream, FDefaultRowHeight);
  core::WriteLE<std::int16_t>(aStream, FViewHeight);
}

void TPr_Table::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  // Written through a signed 32-bit number; the cast back restores the same bits, also for values
  // with the top bit set.
  FFormatDef = static_cast<std::uint32_t>(core::ReadLE<std::int32_t>(aStream));
  // The start tag of the header is checked here, and LoadFromStream continues behind it.
  if (core::ReadLE<std::uint8_t>(aStream) != kTagPropertyListStart)
    throw EUniListReadError("Ungültige Kopfzeile der Tabelle.");
  FColValue.LoadFromStream(aStream, aVersion);
  ReadIntegerListRecord(aStream, FColWidths);
  FColSortIndexes.Clear();
  // Streams below version 13 hold no sort indexes. They are filled with zeros, one for each
  // column, which is why the header has to be loaded first.
  if (aVersion >= 13) ReadIntegerListRecord(aStream, FColSortIndexes);
  else PadList(FColSortIndexes, ColCount(), 0);
  FHeaderRowHeight = core::ReadLE<std::int32_t>(aStream);
  FDefaultColWidth = core::ReadLE<std::int32_t>(aStream);
  FDefaultRowHeight = core::ReadLE<std::int32_t>(aStream);
  // Below version 11 the field is absent from the stream, so nothing may be read; -1 stands in for
  // it.
  FViewHeight = aVersion >= 11 ? core::ReadLE<std::int16_t>(aStream) : std::int16_t{-1};
}

// --- table rows ---------------------------------------------------------------------------

TPr_Table_Short::TPr_Table_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                 TPropertyKind aKind)
    : TPropertyObject_Short(aSourceProperty, aParentObject, aKind) {}

// Creates a row tied to this table and its parent object. The table does not own it until it is
// put into FItems.
std::unique_ptr<TRowPropertyList_Short> TPr_Table_Short::MakeRow() {
  return std::make_unique<TRowPropertyList_Short>(ParentObject(), this);
}

void TPr_Table_Short::SetRow(int aRowIndex, std::unique_ptr<TRowPropertyList_Short> aItem) {
  // The displaced row (or a refused new one) goes out of scope here and is freed.
  auto displaced = FItems.Put(aRowIndex, std::move(aItem));
}

// A row that does not exist gives null rather than an error. The table keeps ownership of the cell
// returned.
TPropertyObject_Short* TPr_Table_Short::GetCell(int aRowIndex, int aColIndex) const {
  const TRowPropertyList_Short* row = GetRow(aRowIndex);
  return row ? row->Get(aColIndex) : nullptr;
}

void TPr_Table_Short::SetCell(int aRowIndex, int aColIndex, std::unique_ptr<TPropertyObject_Short> aItem) {
  // The cell displaced by Put is freed at the end of this statement. Without a row the new cell is
  // freed when the parameter goes away, so aItem is consumed in every case.
  if (TRowPropertyList_Short* row = GetRow(aRowIndex)) auto displaced = row->Put(aColIndex, std::move(aItem));
}

std::int32_t TPr_Table_Short::GetRowHeight(int aRowIndex) const {
  const TRowPropertyList_Short* row = GetRow(aRowIndex);
  // -1 is the answer for a row that does not exist.
  return row ? row->RowHeight() : -1;
}

void TPr_Table_Short::SetRowHeight(int aRowIndex, std::int32_t aNewValue) {
  TRowPropertyList_Short* row = GetRow(aRowIndex);
  if (!row) return;
  row->SetRowHeight(aNewValue);
  SetStatus_Changed(true);
}

// Appends an empty row behind all others in sort order. With aWithNextFreeRowID false the row
// keeps the ID it was created with, which suits callers that fill in the row themselves. Callers
// in this file are prepared for a null result.
TRowPropertyList_Short* TPr_Table_Short::NewRow(bool aWithNextFreeRowID, std::int32_t aStartIDSearch) {
  auto row = MakeRow();
  // The ID is looked up before the row joins the list, so the new row cannot collide with itself.
  if (aWithNextFreeRowID) row->SetRowID(FindNextFreeRowID(aStartIDSearch));
  row->SetPropSortOrder(static_cast<std::int16_t>(MaxPropSortOrder() + 1));
  return FItems.Append(row);
}

TRowPropertyList_Short* TPr_Table_Short::NewRow_WithDefaultValues(std::int32_t aStartIDSearch) {
  const auto* def = Definition<TPr_Table>();
  // Without a table definition there are no columns to fill, so no row is created at all.
  if (!def) return nullptr;
  TRowPropertyList_Short* row = NewRow(true, aStartIDSearch);
  if (!row) return nullptr;
  // One cell for each header column, in header order, which keeps cell index and column index
  // equal. A cell that cannot be created is skipped.
  for (const auto& col : def->HeaderRow())
    if (TPropertyObject_Short* cell = row->NewItem(col.get(), col->PropertyKind())) cell->SetStandardValue();
  return row;
}

// Takes ownership of a finished row; unlike NewRow it assigns neither an ID nor a sort order.
TRowPropertyList_Short* TPr_Table_Short::AddRow(std::unique_ptr<TRowPropertyList_Short> aRow) {
  return FItems.Append(aRow);
}

TRowPropertyList_Short* TPr_Table_Short::InsertRow(int aIndex) {
  auto row = MakeRow();
  // The plain pointer is taken first because Insert takes over the owner. It is returned only when
  // the insert succeeded.
  TRowPropertyList_Short* p = row.get();
  return FItems.Insert(aIndex, row) ? p : nullptr;
}

// With aDoFree set, aTaken is ignored and the row is freed. Otherwise the row is handed out
// through aTaken.
bool TPr_Table_Short::DeleteRow(int aIndex, bool aDoFree, std::unique_ptr<TRowPropertyList_Short>* aTaken) {
  return FItems.Delete(aIndex, aDoFree ? nullptr : aTaken);
}

int TPr_Table_Short::RemoveRow(const TRowPropertyList_Short* aRowToRemove, bool aDoFree,
                               std::unique_ptr<TRowPropertyList_Short>* aTaken) {
  // The index is kept for the return value, as it can no longer be looked up once the row is gone.
  // After freeing, aRowToRemove must not be used.
  const int i = IndexOfRow(aRowToRemove);
  if (i >= 0) DeleteRow(i, aDoFree, aTaken);
  return i;
}

namespace {

/// Equal values within one family; False across families and for kinds that do not count.
bool SameFamilyValue(const TPropertyObject_Short& a, const TPropertyObject_Short& b) {
  // Text is settled first by class, as it has no number to compare; a text against anything else
  // is false.
  if (const auto* ta = dynamic_cast<const TPr_Text_Short*>(&a)) {
    const auto* tb = dynamic_cast<const TPr_Text_Short*>(&b);
    return tb && ta->Value_Text() == tb->Value_Text();
  }
  // Kinds in one group compare by number, so a byte 5 equals a long integer 5 but not a double 5.
  // Cardinal and date-time are not listed and fall to 0, which never matches.
  const auto family = [](K aKind) {
    switch (aKind) {
      case K::pkByte: case K::pkSmallInt: case K::pkLongInt: return 1;
      case K::pkSingle: case K::pkDouble: case K::pkMoney: return 2;
      case K::pkDate: return 3;
      case K::pkTime: return 4;
      case K::pkBoolean: return 5;
      default: return 0;
    }
  };
  const int f = family(a.PropertyKind());
  if (f == 0 || f != family(b.PropertyKind())) return false;
  if (f == 5) {
    bool va = false, vb = false;
    return a.GetBoolean(va) && b.GetBoolean(vb) && va == vb;
  }
  bool okA = false, okB = false;
  const double va = a.GetValueAsDouble(okA), vb = b.GetValueAsDouble(okB);
  // Both cells must deliver a number. The comparison is exact, without a tolerance.
  return okA && okB && va == vb;
}

}  // namespace

// Counts the rows whose cell in this column equals the searched value. No searched value gives 0,
// and rows too short to have the column are passed over.
int TPr_Table_Short::CountOfExistingValues(int aColIndex, const TPropertyObject_Short* aSearchedValue) const {
  if (!aSearchedValue) return 0;
  int n = 0;
  for (const auto& row : FItems)
    if (aColIndex >= 0 && aColIndex < row->Count() && SameFamilyValue(*(*row)[aColIndex], *aSearchedValue)) ++n;
  return n;
}

// Appends one entry for each row, with the text of its first cell and the row itself as a plain
// pointer, so the entries are valid only while the rows live. Items already in the list stay.
int TPr_Table_Short::UpdateColComboItems(
    TStrings& aCbxItems, std::int32_t aChoosedID_,
    const TShortPropertyValue_To_FormatedStringProc& aShortPropValueToString) const {
  int found = -1;
  for (const auto& row : FItems) {
    const TPropertyObject_Short* first = row->Count() > 0 ? (*row)[0] : nullptr;
    // Without a formatter or a first cell the text is empty, but the entry is still added, so
    // entries and rows keep the same order.
    aCbxItems.push_back({aShortPropValueToString && first ? aShortPropValueToString(first) : std::string(), row.get()});
    // The index counts from the start of aCbxItems, including earlier entries. If several rows
    // carry the ID, the last one wins; -1 means none did.
    if (row->RowID() == aChoosedID_) found = static_cast<int>(aCbxItems.size()) - 1;
  }
  return found;
}

TRowPropertyList_Short* TPr_Table_Short::SearchRowByRowID(std::int32_t aRowID_) const {
  const int i = IndexOfRowID(aRowID_);
  return i < 0 ? nullptr : FItems.At(i);
}

// A linear search that returns the first match, or -1.
int TPr_Table_Short::IndexOfRowID(std::int32_t aRowID_) const {
  for (int i = 0; i < RowCount(); ++i)
    if (FItems.At(i)->RowID() == aRowID_) return i;
  return -1;
}

std::int32_t TPr_Table_Short::FindNextFreeRowID(std::int32_t aStartIDSearch) const {
  // New IDs are negative and run downwards from -1; a start of 0 or above is replaced by -1. With
  // -1, -2 and 5 in use, a start of 0 leads to -3.
  std::int32_t id = aStartIDSearch < -1 ? aStartIDSearch : -1;
  while (IndexOfRowID(id) >= 0) {
    // Checked before the decrement, because stepping below the smallest int32 would overflow.
    if (id == INT32_MIN) throw EUniListError("Keine freie Zeilen-ID mehr.");
    --id;
  }
  return id;
}

bool TPr_Table_Short::FindAndReplace_LinkDocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID,
                                                    std::int32_t aNewDocumentID, std::int32_t aOldDocumentID2,
                                                    std::int32_t aNewDocumentID2, bool aSetStatus_Changed,
                                                    bool aEditOnlyNotServerSavedProps) {
  bool any = false;
  // The |= calls the row in any case. A short-circuit || would stop replacing after the first row
  // that reported a change.
  for (const auto& row : FItems)
    any |= row->FindAndReplace_LinkDocumentID(aLinkTyp, aOldDocumentID, aNewDocumentID, aOldDocumentID2,
                                              aNewDocumentID2, aSetStatus_Changed, aEditOnlyNotServerSavedProps);
  return any;
}

bool TPr_Table_Short::FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID,
                                                       std::int32_t aOldRowID, std::int32_t aNewRowID,
                                                       bool aSetStatus_Changed, const TUniversalList* aTypList,
                                                       bool aEditOnlyNotServerSavedProps) {
  bool any = false;
  // Each row is visited here as well, even after an earlier one has reported a hit.
  for (const auto& row : FItems)
    any |= row->FindAndReplace_ChooseRowIDValues(aChooseID, aTableID, aOldRowID, aNewRowID, aSetStatus_Changed,
                                                 aTypList, aEditOnlyNotServerSavedProps);
  return any;
}

void TPr_Table_Short::ResetStatusTableValues() {
  for (const auto& row : FItems) row->ResetStatus();
}

std::int16_t TPr_Table_Short::MaxPropSortOrder() const {
  // Starts at 0, so an empty table yields 0 and NewRow gives its first row the order 1. Negative
  // orders do not show in the result.
  std::int16_t m = 0;
  for (const auto& row : FItems) m = std::max(m, row->PropSortOrder());
  return m;
}

std::int32_t TPr_Table_Short::CalcMaxRowID() const {
  // An empty table returns this start value, so callers should check for rows before adding to the
  // result.
  std::int32_t m = -2147483647;
  for (const auto& row : FItems) m = std::max(m, row->RowID());
  return m;
}

// Renumbers the rows from 1 in their present order. A table with fewer than two rows is left
// alone, so a single row keeps its number.
void TPr_Table_Short::UpdateRowSortOrder() {
  if (RowCount() < 2) return;
  // Only rows with a wrong number are written, so the others are not touched needlessly.
  for (int k = 0; k < RowCount(); ++k)
    if (FItems.At(k)->PropSortOrder() != k + 1) FItems.At(k)->SetPropSortOrder(static_cast<std::int16_t>(k + 1));
}

// Sorts the section that starts at aFirst and leaves the rest in place. The sorter works with
// indexes from 0, so both callbacks add aFirst. aAfter must return true when its first row belongs
// behind its second.
void TPr_Table_Short::SortRows(
    int aFirst, int aCount,
    const std::function<bool(const TRowPropertyList_Short*, const TRowPropertyList_Short*)>& aAfter) {
  UniShellSort(
      aCount, [&](int a, int b) { return aAfter(FItems.At(aFirst + a), FItems.At(aFirst + b)); },
      [&](int a, int b) { FItems.Exchange(aFirst + a, aFirst + b); });
}

void TPr_Table_Short::RowSortOrderSort() {
  SortRows(0, RowCount(), [](const auto* a, const auto* b) { return a->PropSortOrder() > b->PropSortOrder(); });
}

void TPr_Table_Short::RowCustomSort(const TRowCustomSortProc& aRowCustomSortProc, std::int32_t aColID,
                                    const TChooseCompareProc& aChooseCompareProc) {
  if (!aRowCustomSortProc) return;
  // The callback decides the order alone; aColID and the choice comparison are only passed
  // through.
  SortRows(0, RowCount(), [&](const auto* a, const auto* b) {
    return aRowCustomSortProc(a, b, aColID, aChooseCompareProc);
  });
}

namespace {

using TRowAfter = std::function<bool(const TRowPropertyList_Short*, const TRowPropertyList_Short*)>;

/// The ascending comparison for the class of aSample, or none for a class that does not sort.
TRowAfter CellComparison(const TPropertyObject_Short* aSample, std::int32_t aColID, bool aAufsteigend,
                         const TChooseCompareProc& aChooseCompareProc) {
  // Chosen once from the sample and not for each pair of rows, so the class tests do not run again
  // in the comparison.
  std::function<bool(const TPropertyObject_Short*, const TPropertyObject_Short*)> after;
  if (dynamic_cast<const TPr_Text_Short*>(aSample)) {
    after = [](const auto* a, const auto* b) {
      return static_cast<const TPr_Text_Short*>(a)->Value_Text() > static_cast<const TPr_Text_Short*>(b)->Value_Text();
    };
  } else if (dynamic_cast<const TPr_CustomNum_Short*>(aSample)) {
    // Covers the numeric short kinds through their common base, by comparing them as doubles.
    after = [](const auto* a, const auto* b) {
      bool ok = false;
      return a->GetValueAsDouble(ok) > b->GetValueAsDouble(ok);
    };
  } else if (dynamic_cast<const TPr_Boolean_Short*>(aSample)) {
    after = [](const auto* a, const auto* b) {
      // True counts as greater, so false comes first in ascending order.
      return static_cast<const TPr_Boolean_Short*>(a)->Value_Boolean() &&
             !static_cast<const TPr_Boolean_Short*>(b)->Value_Boolean();
    };
  } else if (dynamic_cast<const TPr_Choose_Short*>(aSample)) {
    // Row IDs say nothing about the order of the choices, so without a comparison callback the
    // column is not sorted.
    if (!aChooseCompareProc) return nullptr;
    const auto* def = aSample->Definition<TPr_Choose>();
    // Without a definition the callback receives 0 as the choice object.
    const std::int32_t chooseID = def ? def->ChooseObjectID() : 0;
    after = [=](const auto* a, const auto* b) {
      // A result of 1 or more means the first choice belongs behind the second.
      return aChooseCompareProc(chooseID, static_cast<const TPr_Choose_Short*>(a)->ValueID(),
                                static_cast<const TPr_Choose_Short*>(b)->ValueID(), true) >= 1;
    };
  } else {
    return nullptr;
  }
  // Captures by value, so the comparison outlives this call and keeps its own copy of the
  // callback. aSample remains a plain pointer: its cell must exist until the sort is done.
  // Exchanging rows moves only their owners, so the pointer stays valid.
  return [=](const TRowPropertyList_Short* r1, const TRowPropertyList_Short* r2) {
    const TPropertyObject_Short* c1 = r1->SearchProperty(aColID);
    const TPropertyObject_Short* c2 = r2->SearchProperty(aColID);
    // Rows without a cell of a matching class stay where they are.
    if (!c1 || !c2 || typeid(*c1) != typeid(*aSample) || typeid(*c2) != typeid(*aSample)) return false;
    const bool ascendingAfter = after(c1, c2);
    return aAufsteigend ? ascendingAfter : !ascendingAfter;
  };
}

}  // namespace

void TPr_Table_Short::RowSortByCol(std::int32_t aColID, bool aAufsteigend,
                                   const TChooseCompareProc& aChooseCompareProc) {
  if (RowCount() < 2) return;
  // The cell in the first row decides which comparison is used. If that row has no cell for the
  // column, nothing is sorted.
  const TPropertyObject_Short* sample = FItems.At(0)->SearchProperty(aColID);
  if (!sample) return;
  if (TRowAfter after = CellComparison(sample, aColID, aAufsteigend, aChooseCompareProc))
    SortRows(0, RowCount(), after);
}

// Sorts by several columns as the definition prescribes: sort indexes of 2, 0 and -1 in columns 0
// to 2 give column 2 descending as the first key and column 0 ascending as the second.
void TPr_Table_Short::RowSortByTypDefinition(const TChooseCompareProc& aChooseCompareProc) {
  const auto* def = Definition<TPr_Table>();
  if (RowCount() < 2 || !def) return;
  struct TKey {
    std::int32_t ColID;
    std::int32_t Rank;
    bool Ascending;
  };
  std::vector<TKey> keys;
  for (int c = 0; c < def->ColCount(); ++c)
    if (const std::int32_t s = def->GetColSortIndex(c); s != 0)
      keys.push_back({def->GetCol(c)->ID(), s < 0 ? -s : s, s > 0});
  if (keys.empty()) return;
  // A stable sort, so columns of equal rank keep their order in the header.
  std::stable_sort(keys.begin(), keys.end(), [](const TKey& a, const TKey& b) { return a.Rank < b.Rank; });
  try {
    // Sorts [first, first + count) by key k, then each run equal in key k by the next key.
    std::function<void(int, int, std::size_t)> sortRange = [&](int aFirst, int aCount, std::size_t k) {
      // Ends the recursion: a single row needs no sorting, and after the last key there is nothing
      // left to compare.
      if (aCount < 2 || k >= keys.size()) return;
      const TPropertyObject_Short* sample = FItems.At(aFirst)->SearchProperty(keys[k].ColID);
      // If the first row of the range lacks the cell, this key is skipped, but the range is still
      // split into runs for the next key.
      if (sample)
        if (TRowAfter after = CellComparison(sample, keys[k].ColID, keys[k].Ascending, aChooseCompareProc))
          SortRows(aFirst, aCount, after);
      if (k + 1 >= keys.size()) return;
      int runStart = aFirst;
      // Goes one step past the range on purpose. For the values A A B B the run 0 to 1 closes at i
      // = 2, and the run 2 to 3 closes only at i = 4, where no row is read and same stays false.
      for (int i = aFirst + 1; i <= aFirst + aCount; ++i) {
        bool same = false;
        if (i < aFirst + aCount) {
          const TPropertyObject_Short* a = FItems.At(i - 1)->SearchProperty(keys[k].ColID);
          const TPropertyObject_Short* b = FItems.At(i)->SearchProperty(keys[k].ColID);
          // A missing cell never counts as equal, so such a row is a run by itself.
          same = a && b && a->CompareValue(b) == 0;
        }
        if (!same) {
          // Sorting a finished run moves rows only below i, so the comparisons still to come are
          // not disturbed.
          sortRange(runStart, i - runStart, k + 1);
          runStart = i;
        }
      }
    };
    sortRange(0, RowCount(), 0);
  } catch (const std::exception&) {
    // The rows keep the order reached so far.
  }
}

// Makes each row match the columns of the definition: order, IDs, missing cells and surplus cells.
// Returns false when a cell has another kind than its column, or when an exception ended the work;
// in the latter case the rows handled so far stay updated.
bool TPr_Table_Short::ReferenzUpdate(TPropertyObject* aReferenzTableProperty) {
  bool result = true;
  try {
    auto* def = dynamic_cast<TPr_Table*>(aReferenzTableProperty);
    if (!def) throw EUniListError("Die Definition ist keine Tabelle.");
    // Without columns no cell can exist, so the rows are dropped, and this counts as success.
    if (def->ColCount() == 0) {
      Clear();
      return true;
    }
    // Builds a cell with the default value of the column and inserts it at aAt. The status is
    // reset after the default is set. A failure throws and ends the whole update.
    auto newCell = [&](TRowPropertyList_Short& aRow, TPropertyObject* aCol, int aAt) {
      auto cell = CreatePropertyObject_Short(aCol->PropertyKind(), aCol, ParentObject());
      if (!cell) throw EUniListError("Die Zelle kann nicht angelegt werden.");
      cell->SetStandardValue();
      cell->ResetStatus(true, false);
      if (!aRow.Insert(cell, aAt)) throw EUniListError("Die Zelle kann nicht eingefügt werden.");
    };
    for (int r = 0; r < RowCount(); ++r) {
      TRowPropertyList_Short& row = *FItems.At(r);
      for (int c = 0; c < def->ColCount(); ++c) {
        TPropertyObject* col = def->GetCol(c);
        // The row is too short, so a cell is appended; this guarantees that row[c] below exists.
        if (c >= row.Count()) newCell(row, col, row.Count());
        TPropertyObject_Short* cell = row[c];
        // The cells before c already match their columns. A row with IDs 1, 3 against columns 1,
        // 2, 3 gets a new cell at index 1, which pushes 3 to index 2, where it fits.
        if (cell->ID() != col->ID()) {
          const int elsewhere = row.IndexOfID(col->ID());
          if (elsewhere >= 0) {
            row.Move(elsewhere, c);
          } else if (cell->PropertyKind() == col->PropertyKind() && cell->ID() < 0 && col->ID() > 0) {
            cell->SetID(col->ID());
            cell->SetStatus_Changed(true);
          } else {
            newCell(row, col, c);
          }
          // Each of the three cases changes the row or the cell, so the pointer must be fetched
          // again.
          cell = row[c];
        }
        if (cell->PropertyKind() == col->PropertyKind()) {
          cell->SetSourceProperty(col);
        } else {
          // The mismatched cell stays as it is and is not tied to the column. The loop goes on, so
          // the remaining cells are still updated.
          result = false;
          // A failure while building or showing the message must not end the update of the other
          // rows. Row and column numbers in the text count from 0.
          try {
            const TUniversalObject* owner = ParentObject();
            ShowUniValueMessage(
                FormatUniMessage("Zeile %d, Spalte %d der Tabelle >%s< des Objektes >%s< kann nicht aktualisiert "
                                 "werden!\r\nUnterschiedliche PropertyKind (%s <> %s).",
                                 {std::to_string(r), std::to_string(c), def->Name(), owner ? owner->Name() : "",
                                  PropertyKindToString(cell->PropertyKind()),
                                  PropertyKindToString(col->PropertyKind())}),
                TMsgDlgType::mtError);
          } catch (...) {
          }
        }
      }
      // All cells that belong to a column now stand in front, so whatever lies behind is surplus.
      // Deleting from the end keeps the remaining indexes valid.
      for (int i = row.Count() - 1; i >= def->ColCount(); --i) row.Delete(i);
    }
  } catch (const std::exception& e) {
    ReportUniError<EUniListError>(std::string(e.what()) + "\r\nFehler beim Referenzupdate der Tabelle.");
    return false;
  }
  return result;
}

bool TPr_Table_Short::AssignValue(const TCustomPropertyObject* aSource) {
  // The rows are dropped before the source is examined, so a source of another class leaves an
  // empty table and gives false. The source must not be this table itself.
  Clear();
  const auto* source = dynamic_cast<const TPr_Table_Short*>(aSource);
  if (!source) return false;
  for (const auto& row : source->FItems)
    if (TRowPropertyList_Short* copy = NewRow(false, -1)) copy->Assign(*row, false);
  FViewHeight = source->FViewHeight;
  return true;
}

void TPr_Table_Short::Assign(const TPropertyObject_Short& aSource) {
  AssignValue(&CastProperty<TPr_Table_Short>(aSource));
  TPropertyObject_Short::Assign(aSource);
}

int TPr_Table_Short::ValueSaveSize() const {
  // The fixed 6 bytes are the 32-bit row count and the 16-bit view height.
  return 6 + (RowCount() > 0 ? RowCount() * FItems.At(0)->GetSaveSize() : 0);
}

// Row count, rows, view height: LoadValue depends on this order.
void TPr_Table_Short::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::int32_t>(aStream, RowCount());
  for (const auto& row : FItems) row->SaveToStream(aStream, aVersion);
  core::WriteLE<std::int16_t>(aStream, FViewHeight);
}

void TPr_Table_Short::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  Clear();
  const std::int32_t count = core::ReadLE<std::int32_t>(aStream);
  // Rejects a count the stream cannot hold before memory is reserved for it, reckoning at least 2
  // bytes for each row: with 100 bytes left, 50 rows are the most that is accepted.
  if (count < 0 || count > aStream.Remaining() / 2) throw EUniListReadError("Ungültige Zeilenanzahl der Tabelle.");
  if (count > 0) ReserveRowCapacity(count);
  for (std::int32_t i = 0; i < count; ++i) {
    // The tag of each row is consumed here, before the row loads itself. An exception leaves the
    // rows read so far in the table.
    if (core::ReadLE<std::uint8_t>(aStream) != kTagShortPropertyListStart)
      throw EUniListReadError("Ungültige Tabellenzeile.");
    TRowPropertyList_Short* row = NewRow(false, -1);
    if (!row) throw EUniListReadError("Ungültige Tabellenzeile.");
    row->LoadFromStream(aStream, aVersion);
  }
  // Streams below version 11 end with the last row.
  FViewHeight = aVersion >= 11 ? core::ReadLE<std::int16_t>(aStream) : std::int16_t{-1};
}

// --- choose -------------------------------------------------------------------------------

template <class Base>
void TChooseIDs<Base>::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  // Stands before Clear and lives to the end of the method, so it spans the whole replacement of
  // the list, also when reading throws.
  TQuietIntegerList quiet(FIDs);
  FIDs.Clear();
  // Before version 11 a single row ID was stored without tag or count; it becomes a list with one
  // entry.
  if (aVersion >= 11) ReadIntegerListRecord(aStream, FIDs);
  else FIDs.NewItem(core::ReadLE<std::int32_t>(aStream));
}

// LoadValue is defined in this source and not in the header, so both uses of the template are
// instantiated here. Another base class would need its own line.
template class TChooseIDs<TPropertyObject>;
template class TChooseIDs<TPropertyObject_Short>;

TPr_Choose::TPr_Choose(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
    : TChooseIDs(aID, aName, aParentObject, TPropertyKind::pkChoose) {}

// Takes over only the chosen row IDs; which object they refer to stays unchanged. That link is
// copied by Assign.
bool TPr_Choose::AssignValue(const TCustomPropertyObject* aSource) {
  if (const auto* full = dynamic_cast<const TPr_Choose*>(aSource)) CopyIDs(full->FIDs);
  else if (const auto* shortForm = dynamic_cast<const TPr_Choose_Short*>(aSource)) CopyIDs(shortForm->ValueIDList());
  else return false;
  return true;
}

void TPr_Choose::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_Choose>(aSource);
  TPropertyObject::Assign(aSource);
  FChooseObjectID = source.FChooseObjectID;
  // The pointer is copied as it is, so both properties then refer to the same object, which
  // neither copies.
  FChooseObjectRef = source.FChooseObjectRef;
  CopyIDs(source.FIDs);
}

void TPr_Choose::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  // The object ID precedes the list of row IDs. The pointer is not saved, as UpdateObjectRef can
  // find the object again from the ID.
  core::WriteLE<std::int32_t>(aStream, FChooseObjectID);
  TChooseIDs::SaveValue(aStream, aVersion);
}

void TPr_Choose::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  FChooseObjectID = core::ReadLE<std::int32_t>(aStream);
  // The old pointer belongs to the previous ID and would be wrong now; it stays null until
  // UpdateObjectRef is called.
  FChooseObjectRef = nullptr;
  TChooseIDs::LoadValue(aStream, aVersion);
}

// Looks up the object anew by its ID. Without a list the reference is cleared, so no old pointer
// survives the call.
void TPr_Choose::UpdateObjectRef(const TUniversalList* aChooseObjectUniList) {
  const std::int32_t id = FChooseObjectID;
  FChooseObjectRef =
      aChooseObjectUniList
          ? aChooseObjectUniList->SearchObjectBy([id](const TUniversalObject& o) { return o.ID() == id; }, false)
          : nullptr;
}

// Fills the list with the rows of the table this property refers to and returns the index of
// aChoosedID_. -1 also stands for missing arguments, no object set, no table found, or a chosen ID
// without a row; in the last case the list is filled all the same.
int TPr_Choose::UpdateComboItems(TStrings* aItems, const TUniversalList* aChooseObjectUniList,
                                 std::int32_t aChoosedID_,
                                 const TShortPropertyValue_To_FormatedStringProc& aShortPropValueToString) {
  if (!aItems || !aChooseObjectUniList) return -1;
  aItems->clear();
  // An ID of 0 means that no choice object is set: the list is left empty and no warning appears.
  if (FChooseObjectID == 0) return -1;
  UpdateObjectRef(aChooseObjectUniList);
  const TPr_Table_Short* table = nullptr;
  // The table is expected as the first short property of the object. A missing object, an empty
  // list or a first property of another class all lead to the same warning.
  if (FChooseObjectRef && FChooseObjectRef->ShortProps() && FChooseObjectRef->ShortProps()->Count() > 0)
    table = dynamic_cast<const TPr_Table_Short*>(FChooseObjectRef->ShortProps()->Get(0));
  if (!table) {
    ShowUniValueMessage("Die Verknüpfung zu der gewünschten Auswahleigenschaft wurde nicht gefunden!",
                        TMsgDlgType::mtWarning);
    aItems->clear();
    return -1;
  }
  return table->UpdateColComboItems(*aItems, aChoosedID_, aShortPropValueToString);
}

TPr_Choose_Short::TPr_Choose_Short(TPropertyObject* aSourceProperty, TUniversalObject* aParentObject,
                                   TPropertyKind aKind)
    : TChooseIDs(aSourceProperty, aParentObject, aKind) {}

void TPr_Choose_Short::SetStandardValue() {
  // Copies the IDs chosen in the definition; without a definition the present choice remains.
  if (const auto* def = Definition<TPr_Choose>()) CopyIDs(def->DefaultValueIDList());
}

// Tells only equal from different: 0 for matching lists, -1 for differing ones, -2 for another
// class. The -1 says nothing about order, so sorting needs the comparison callback.
int TPr_Choose_Short::CompareValue(const TCustomPropertyObject* aValueToCompare) const {
  const auto* other = dynamic_cast<const TPr_Choose_Short*>(aValueToCompare);
  if (!other) return -2;
  return FIDs.CompareList(other->FIDs) ? 0 : -1;
}

// Accepts a definition, whose default IDs are taken, or another cell. Any other class gives false
// and leaves the choice as it was.
bool TPr_Choose_Short::AssignValue(const TCustomPropertyObject* aSource) {
  if (const auto* full = dynamic_cast<const TPr_Choose*>(aSource)) CopyIDs(full->DefaultValueIDList());
  else if (const auto* shortForm = dynamic_cast<const TPr_Choose_Short*>(aSource)) CopyIDs(shortForm->FIDs);
  else return false;
  return true;
}

void TPr_Choose_Short::Assign(const TPropertyObject_Short& aSource) {
  const auto& source = CastProperty<TPr_Choose_Short>(aSource);
  TPropertyObject_Short::Assign(aSource);
  CopyIDs(source.FIDs);
}

}  // namespace cad::object
