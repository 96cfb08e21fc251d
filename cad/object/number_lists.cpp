/*
 * Implements growable number lists and tables with optional sorting and duplicate refusal, and
 * their stream and file forms. NewItem applies the sorting and duplicate rules, and the list
 * reader appends through it, while the table reader stores its rows directly. File loading is
 * layered: name and bytes first, then the leading number and the tag, then the virtual
 * LoadFrom_MemoryStream for the body. A body failure clears the list and surfaces as
 * EUniListReadError, which the file layer turns into a report. Sorting runs through one Shell sort
 * that knows only indexes and two callbacks.
 */
#include "cad/object/number_lists.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/errors.h"
#include "persistence/atomic_file.h"

namespace cad::object {

// Sorts by indexes alone, so the same routine serves numbers, pairs and row pointers. Each pass is
// an insertion sort over elements a step apart, and the last pass has step 1. Equal keys may
// change their relative order, because the wider steps jump over elements in between.
void UniShellSort(int aCount, const std::function<bool(int, int)>& aOutOfOrder,
                  const std::function<void(int, int)>& aSwap) {
  if (aCount < 2) return;
  // Ten elements give the steps 4, 2, 1. Two elements need their own case, since (2 - 1) / 2 is 0
  // and no pass would run.
  int step = aCount == 2 ? 1 : (aCount - 1) / 2;
  while (step > 0) {
    // The inner loop sinks an element until a pair is in order or the front is reached. As j falls
    // with every swap, it ends even if the callback answers True for equal keys.
    for (int i = 0; i <= aCount - 1 - step; ++i)
      for (int j = i; j >= 0 && aOutOfOrder(j, j + step); j -= step) aSwap(j, j + step);
    step /= 2;
  }
}

// Writing False only drops the rule for later insertions; the present order stays.
void TCustomNumberList::SetSorted(bool aValue) {
  FSorted = aValue;
  if (aValue) SortAllItems();
}

void TCustomNumberList::SetDuplicates(bool aValue) {
  FDuplicates = aValue;
  if (!aValue) DeleteAllDuplicates();
}

namespace {

// Builds the complete file image in memory before the file is touched, so an error while writing
// the elements cannot leave a partial file. The result is True only after the bytes have been
// handed over successfully.
bool SaveNumberListFile(const std::string& aFileName, const char* aName,
                        const std::function<void(core::TMemoryStream&)>& aWrite) {
  if (aFileName.empty()) {
    ReportUniError<EUniListWriteError>("Ein Dateiname muß mindestens aus einem Buchstaben bestehen!");
    return false;
  }
  if (IsFileReadOnly(aFileName)) {
    ReportUniError<EUniListWriteError>(FormatUniMessage(
        "Die Datei >%s< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.", {aFileName}));
    return false;
  }
  // The text is carried out of the handler and reported after the try block, so a report that
  // raises is not caught here as a save error.
  std::string error;
  try {
    core::TMemoryStream stream;
    core::WriteLE<std::uint16_t>(stream, 1);
    aWrite(stream);
    // A failed save keeps the previous file.
    persistence::SaveBytesToFileAtomically(aFileName, stream.Bytes());
    return true;
  } catch (const std::exception& e) {
    error = std::string("Die Daten der ") + aName + " wurden nicht ordnungsgemäß gespeichert.\r\n" + e.what();
  }
  ReportUniError<EUniListWriteError>(error);
  return false;
}

bool LoadNumberListFile(const std::string& aFileName,
                        const std::function<bool(core::TMemoryStream&, const std::string&)>& aLoad) {
  // The error_code overload makes a failing file query answer False instead of throwing, so it
  // ends in the same "not found" report.
  std::error_code ec;
  if (aFileName.empty() || !std::filesystem::is_regular_file(aFileName, ec)) {
    ReportUniError<EUniListReadError>(FormatUniMessage("Die Datei >%S< wurde nicht gefunden!", {aFileName}));
    return false;
  }
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream file(aFileName, std::ios::binary);
    if (file) bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without the end bit. Reading through
    // the buffer iterators does not set the stream's end bit, so a file read to its end passes.
    if (!file && !file.eof()) {
      ReportUniError<EUniListReadError>(
          FormatUniMessage("Die Daten der Datei >%s< wurden nicht ordnungsgemäß geladen.", {aFileName}) +
          "\r\nThe file cannot be read.");
      return false;
    }
  }
  core::TMemoryStream stream(std::move(bytes));
  return aLoad(stream, aFileName);
}

// Reads the file form into an emptied list. A wrong tag and an exception are both gathered into
// one text, and the list is cleared again before reporting, so a failed load leaves no half-read
// elements even when the report raises.
bool LoadNumberListFileForm(core::TMemoryStream& aStream, const std::string& aFileName, std::uint8_t aTag,
                            const char* aFileKindName, const std::function<void()>& aClear,
                            const std::function<void(core::TMemoryStream&)>& aLoadBody) {
  aClear();
  std::string error;
  bool wrongTag = false;
  try {
    core::ReadLE<std::uint16_t>(aStream);
    if (core::ReadLE<std::uint8_t>(aStream) != aTag) wrongTag = true;
    else aLoadBody(aStream);
  } catch (const std::exception& e) {
    error = FormatUniMessage("Die Daten der Datei >%s< wurden nicht ordnungsgemäß geladen.", {aFileName}) + "\r\n" +
            e.what();
  }
  if (wrongTag) error = std::string("Diese Datei ist keine gültige ") + aFileKindName + "!";
  if (error.empty()) return true;
  aClear();
  ReportUniError<EUniListReadError>(error);
  return false;
}

}  // namespace

namespace detail {

// The object model's own errors are caught first so that their text survives; other exceptions get
// the general message. The clear empties the whole list, including elements it held before this
// load began.
void LoadNumberListBody(const char* aMemName, const std::function<void()>& aClear, const std::function<void()>& aBody) {
  try {
    aBody();
  } catch (const EUniListError& e) {
    aClear();
    throw EUniListReadError(e.what());
  } catch (const std::exception&) {
    aClear();
    throw EUniListReadError(std::string("Beim Laden des Memory-Streams der ") + aMemName + " ist ein Fehler aufgetreten.");
  }
}

}  // namespace detail

bool TCustomNumberList::SaveTo_File(const std::string& aFileName) const {
  return SaveNumberListFile(aFileName, ListNames().Name,
                            [this](core::TMemoryStream& s) { SaveTo_MemoryStream(s, true); });
}

bool TCustomNumberList::LoadFrom_File(const std::string& aFileName) {
  return LoadNumberListFile(aFileName,
                            [this](core::TMemoryStream& s, const std::string& name) { return LoadFrom_FileStream(s, name); });
}

// Supplies the shared form reader with the list's tag and virtual steps, so lists and tables use
// the same path. BeginLoad follows the clear and keeps TIntegerList from raising OnChange while
// elements arrive.
bool TCustomNumberList::LoadFrom_FileStream(core::TMemoryStream& aStream, const std::string& aFileName) {
  const TListNames names = ListNames();
  const bool ok = LoadNumberListFileForm(
      aStream, aFileName, names.Tag, names.FileKind,
      [this] {
        ClearList();
        BeginLoad();
      },
      [this](core::TMemoryStream& s) { LoadFrom_MemoryStream(s); });
  // The failure path clears a second time and thereby puts a TIntegerList back into its loading
  // state, which this call ends. After a good load it merely repeats the body reader's own
  // EndLoad.
  EndLoad();
  return ok;
}

// --- one-dimensional members --------------------------------------------------------------

template <class Traits>
bool TNumberList<Traits>::Grow(std::size_t aCapacity) {
  // Catches std::exception rather than only bad_alloc, because reserve also throws length_error
  // for an impossible capacity.
  try {
    FItems.reserve(aCapacity);
    return true;
  } catch (const std::exception& e) {
    ReportUniError<EUniListError>(e.what());
    return false;
  }
}

// Appends first and then moves the element into place on a sorted list. False means a refused
// duplicate or storage that could not grow; in both cases the list is unchanged and no event has
// been raised.
template <class Traits>
bool TNumberList<Traits>::NewItem(const Element& aItem) {
  if (!FDuplicates && IndexOfKey(Traits::KeyOf(aItem)) >= 0) return false;
  // Grows in small steps, requesting room for 4, 8, 12, 16, then 24 elements.
  if (FItems.size() == FItems.capacity() && !Grow(FItems.size() + (FItems.size() < 16 ? 4 : 8))) return false;
  // OnChange handlers run before the element is stored, whereas OnNewItem runs after and can read
  // it at the given index.
  Changed();
  FItems.push_back(aItem);
  const int last = Count() - 1;
  // On a sorted list this is the index at the end, before the element moves to its final place.
  ItemAdded(last);
  if (FSorted && Count() >= 2) {
    // In front of the first strictly greater key, so equal keys keep their order of arrival.
    for (int i = 0; i < last; ++i)
      if (Traits::KeyOf(FItems[i]) > Traits::KeyOf(aItem)) {
        FItems.erase(FItems.begin() + last);
        FItems.insert(FItems.begin() + i, aItem);
        Changed();
        break;
      }
  }
  return true;
}

// A sorted list chooses the place itself, so aIndex is then neither used nor checked. Otherwise
// Count() is a valid index and appends.
template <class Traits>
bool TNumberList<Traits>::Insert(int aIndex, const Element& aItem) {
  if (FSorted) return NewItem(aItem);
  if (!CheckUniListIndex(aIndex, Count())) return false;
  if (!FDuplicates && IndexOfKey(Traits::KeyOf(aItem)) >= 0) return false;
  if (FItems.size() == FItems.capacity() && !Grow(FItems.size() + (FItems.size() < 16 ? 4 : 8))) return false;
  Changed();
  FItems.insert(FItems.begin() + aIndex, aItem);
  ItemAdded(aIndex);
  return true;
}

// The index is tested before AllowDelete, so an OnDeleting handler is not asked about an element
// that does not exist.
template <class Traits>
bool TNumberList<Traits>::Delete(int aIndex) {
  if (!ValidIndex(aIndex) || !AllowDelete(aIndex)) return false;
  FItems.erase(FItems.begin() + aIndex);
  Changed();
  return true;
}

template <class Traits>
void TNumberList<Traits>::Exchange(int aIndex1, int aIndex2) {
  if (!ValidIndex(aIndex1) || !ValidIndex(aIndex2)) return;
  std::swap(FItems[aIndex1], FItems[aIndex2]);
  Changed();
}

// aNewIndex counts in the list after the removal: moving 0 to 2 in A B C D gives B C A D.
template <class Traits>
void TNumberList<Traits>::Move(int aCurIndex, int aNewIndex) {
  if (!ValidIndex(aCurIndex) || !ValidIndex(aNewIndex) || aCurIndex == aNewIndex) return;
  const Element item = FItems[aCurIndex];
  FItems.erase(FItems.begin() + aCurIndex);
  FItems.insert(FItems.begin() + aNewIndex, item);
  Changed();
}

// Raises no change event and keeps the capacity for refilling.
template <class Traits>
void TNumberList<Traits>::Clear() {
  FItems.clear();
}

template <class Traits>
int TNumberList<Traits>::IndexOfKey(Key aKey) const {
  for (int i = 0; i < Count(); ++i)
    if (Traits::KeyOf(FItems[i]) == aKey) return i;
  return -1;
}

// The index found is returned whether or not AllowDelete lets the element go.
template <class Traits>
int TNumberList<Traits>::RemoveKey(Key aKey) {
  const int i = IndexOfKey(aKey);
  if (i >= 0) Delete(i);
  return i;
}

// A rejected index yields a zero element, which the caller cannot tell from a stored zero.
template <class Traits>
typename TNumberList<Traits>::Element TNumberList<Traits>::Get(int aIndex) const {
  return ValidIndex(aIndex) ? FItems[aIndex] : Element{};
}

// Writing an equal value raises no event. Neither the order nor the duplicate rule is applied to
// the new value.
template <class Traits>
void TNumberList<Traits>::Put(int aIndex, const Element& aItem) {
  if (!ValidIndex(aIndex) || FItems[aIndex] == aItem) return;
  FItems[aIndex] = aItem;
  Changed();
}

template <class Traits>
bool TNumberList<Traits>::ReserveCapacity(int aNewItemCount_ToReserve) {
  if (aNewItemCount_ToReserve < 1) return false;
  Grow(FItems.size() + static_cast<std::size_t>(aNewItemCount_ToReserve));
  return true;
}

template <class Traits>
void TNumberList<Traits>::SortAllItems() {
  SortBy([](const Element& a, const Element& b) { return Traits::KeyOf(a) > Traits::KeyOf(b); });
}

// Keeps the first element of each key: 4, 7, 4, 7 becomes 4, 7. Going backwards means an erase
// shifts only elements already visited. For pairs the key is IntValue alone, so the first pair's
// DblValue survives. Neither OnDeleting nor OnChange is raised.
template <class Traits>
void TNumberList<Traits>::DeleteAllDuplicates() {
  for (int i = Count() - 1; i >= 0; --i)
    if (IndexOfKey(Traits::KeyOf(FItems[i])) < i) FItems.erase(FItems.begin() + i);
}

template <class Traits>
void TNumberList<Traits>::Assign(const TNumberList& aSource) {
  Clear();
  // Holds back OnChange for the copied elements of a TIntegerList; OnNewItem is still raised for
  // each one added.
  BeginLoad();
  Grow(aSource.FItems.size());
  for (const Element& item : aSource.FItems) NewItem(item);
  EndLoad();
}

// Writes the tag that LoadFrom_MemoryStream expects its caller to have consumed. The integers 7
// and 9 take 1 + 4 + 8 = 13 bytes.
template <class Traits>
void TNumberList<Traits>::SaveTo_MemoryStream(core::TMemoryStream& aStream, bool aSetStreamSizeBeforeStart) const {
  if (aSetStreamSizeBeforeStart) aStream.SetSize(aStream.Size() + GetSaveSize());
  core::WriteLE<std::uint8_t>(aStream, Traits::kTag);
  core::WriteLE<std::int32_t>(aStream, Count());
  for (const Element& item : FItems) Traits::Write(aStream, item);
}

template <class Traits>
void TNumberList<Traits>::LoadFrom_MemoryStream(core::TMemoryStream& aStream) {
  detail::LoadNumberListBody(
      Traits::kMemName,
      [this] {
        Clear();
        EndLoad();
      },
      [&] {
        const auto count = core::ReadLE<std::int32_t>(aStream);
        CheckStreamCount(aStream, count, Traits::kStreamSize);
        BeginLoad();
        Grow(FItems.size() + static_cast<std::size_t>(count));
        // NewItem applies this list's rules, so refused duplicates can leave fewer elements than
        // the stored count, and a sorted list reorders what it reads.
        for (std::int32_t i = 0; i < count; ++i) NewItem(Traits::Read(aStream));
        EndLoad();
      });
}

// The member bodies are visible only here, so a further element type needs its own instantiation
// line.
template class TNumberList<detail::TIntegerTraits>;
template class TNumberList<detail::TDoubleTraits>;
template class TNumberList<detail::TIntDblTraits>;

// --- TIntegerList, TDoubleList, TIntegerDoubleList -----------------------------------------

void TIntegerList::Clear() {
  // Handlers are told while the elements are still present, so they can read each one by its
  // index.
  if (OnDeleting)
    for (int i = 0; i < Count(); ++i) {
      bool allow = true;
      OnDeleting(this, i, allow);
    }
  // The qualified call reaches the base version; a plain Clear() would call this override again.
  TNumberList::Clear();
}

// Writes into the array directly, so neither the order nor the duplicate rule is applied to the
// new numbers.
bool TIntegerList::SearchAndReplace(std::int32_t aNumberToReplace, std::int32_t aNewNumber) {
  if (aNumberToReplace == aNewNumber) return false;
  bool any = false;
  for (auto& item : FItems)
    if (item == aNumberToReplace) {
      item = aNewNumber;
      any = true;
      Changed();
    }
  return any;
}

void TIntegerList::CustomSort(const std::function<bool(std::int32_t, std::int32_t, int)>& aCompare, int aParam) {
  SortBy([&](std::int32_t a, std::int32_t b) { return aCompare(a, b, aParam); });
}

// Deletion is allowed unless a handler sets the flag to False.
bool TIntegerList::AllowDelete(int aIndex) {
  bool allow = true;
  if (OnDeleting) OnDeleting(this, aIndex, allow);
  return allow;
}

// Only a ready list reports changes, which is what silences loading and Assign.
void TIntegerList::Changed() {
  if (FListStatus == TUniListStatus::lsReady && OnChange) OnChange(this);
}

// The list status is not consulted, so handlers also hear of elements that arrive during a load.
void TIntegerList::ItemAdded(int aIndex) {
  if (OnNewItem) OnNewItem(this, aIndex);
}

// Matches by exact equality, so a value that differs only by rounding is left alone.
bool TDoubleList::SearchAndReplace(double aNumberToReplace, double aNewNumber) {
  if (aNumberToReplace == aNewNumber) return false;
  bool any = false;
  for (auto& item : FItems)
    if (item == aNumberToReplace) {
      item = aNewNumber;
      any = true;
    }
  return any;
}

bool TIntegerDoubleList::SearchAndReplaceIntValue(std::int32_t aIntValueToReplace, std::int32_t aNewIntValue) {
  if (aIntValueToReplace == aNewIntValue) return false;
  bool any = false;
  for (auto& item : FItems)
    if (item.IntValue == aIntValueToReplace) {
      item.IntValue = aNewIntValue;
      any = true;
    }
  return any;
}

// Changes only the first pair with this IntValue, even where duplicates are allowed.
bool TIntegerDoubleList::EditDblValue(std::int32_t aIntValue, double aNewDblValue) {
  const int i = IndexOfIntValue(aIntValue);
  if (i < 0) return false;
  FItems[i].DblValue = aNewDblValue;
  return true;
}

namespace {

/// Ascending swaps a strictly greater earlier key; descending swaps one that is less or equal.
template <class M>
bool PairsOutOfOrder(const TIntDbl& a, const TIntDbl& b, M TIntDbl::*aKey, bool aForward) {
  // In descending order equal keys count as out of order, so they do get swapped: two pairs with
  // key 5 change places.
  return aForward ? a.*aKey > b.*aKey : a.*aKey <= b.*aKey;
}

}  // namespace

void TIntegerDoubleList::SortByIntegerValues(bool aSortDirection_Forward) {
  SortBy([&](const TIntDbl& a, const TIntDbl& b) {
    return PairsOutOfOrder(a, b, &TIntDbl::IntValue, aSortDirection_Forward);
  });
}

// Orders the pairs once. Later insertions into a sorted list still go by IntValue, not by this
// order.
void TIntegerDoubleList::SortByDoubleValues(bool aSortDirection_Forward) {
  SortBy([&](const TIntDbl& a, const TIntDbl& b) {
    return PairsOutOfOrder(a, b, &TIntDbl::DblValue, aSortDirection_Forward);
  });
}

// --- tables ------------------------------------------------------------------------------

template <class RowList>
bool TNumberList2D<RowList>::RowFits(const RowList* aItem, bool aShow) const {
  // A null row fails like one of the wrong length, so callers may dereference aItem after a True
  // answer.
  if (aItem && aItem->Count() == FColCount) return true;
  if (aShow)
    ShowUniValueMessage(FormatUniMessage("Das gegebene Listenelement hat nicht die richtige Länge! "
                                         "( %d Spalten sind erforderlich)",
                                         {std::to_string(FColCount)}),
                        TMsgDlgType::mtError);
  return false;
}

// Copies the numbers only. The new row has the default rules, unsorted and with duplicates
// allowed, so the columns keep their order and number whatever the source row's settings are.
template <class RowList>
std::unique_ptr<RowList> TNumberList2D<RowList>::CopyRow(const RowList& aItem) const {
  auto row = std::make_unique<RowList>();
  row->ReserveCapacity(aItem.Count());
  for (const auto& n : aItem.Items()) row->NewItem(n);
  return row;
}

// Expects the rows before aIndex to be in order by their first column. The row goes in front of
// the first greater key: 4 added to 2, 4, 7 lands just before 7, behind the equal row.
template <class RowList>
void TNumberList2D<RowList>::PlaceSorted(int aIndex) {
  // Without columns there is no first number to compare.
  if (FColCount < 1) return;
  const Number key = FRows[aIndex]->Items()[0];
  for (int i = 0; i < aIndex; ++i)
    if (FRows[i]->Items()[0] > key) {
      auto row = std::move(FRows[aIndex]);
      FRows.erase(FRows.begin() + aIndex);
      FRows.insert(FRows.begin() + i, std::move(row));
      return;
    }
}

template <class RowList>
RowList* TNumberList2D<RowList>::NewItem() {
  return Insert(RowCount());
}

// RowFits comes first because the duplicate test and the copy dereference aItem.
template <class RowList>
RowList* TNumberList2D<RowList>::NewItem(const RowList* aItem) {
  if (!RowFits(aItem, true)) return nullptr;
  if (!FDuplicates)
    for (const auto& row : FRows)
      if (RowsEqual(*row, *aItem)) return nullptr;
  try {
    FRows.push_back(CopyRow(*aItem));
  } catch (const std::bad_alloc& e) {
    ReportUniError<EUniListError>(e.what());
    return nullptr;
  }
  // Taken before sorting: PlaceSorted moves the owning pointer, not the row, so this address stays
  // valid.
  RowList* added = FRows.back().get();
  if (FSorted) PlaceSorted(RowCount() - 1);
  return added;
}

// Puts a zero row exactly at aIndex, even in a sorted table or next to an equal row, for the
// caller to fill afterwards.
template <class RowList>
RowList* TNumberList2D<RowList>::Insert(int aIndex) {
  if (!CheckUniListIndex(aIndex, RowCount())) return nullptr;
  try {
    auto row = std::make_unique<RowList>();
    row->ReserveCapacity(FColCount);
    for (int c = 0; c < FColCount; ++c) row->NewItem(Number{});
    RowList* added = row.get();
    FRows.insert(FRows.begin() + aIndex, std::move(row));
    return added;
  } catch (const std::bad_alloc& e) {
    ReportUniError<EUniListError>(e.what());
    return nullptr;
  }
}

// In a sorted table the index gives way to the order, as in the one-dimensional lists.
template <class RowList>
RowList* TNumberList2D<RowList>::Insert(int aIndex, const RowList* aItem) {
  if (FSorted) return NewItem(aItem);
  if (!CheckUniListIndex(aIndex, RowCount()) || !RowFits(aItem, true)) return nullptr;
  if (!FDuplicates)
    for (const auto& row : FRows)
      if (RowsEqual(*row, *aItem)) return nullptr;
  auto row = CopyRow(*aItem);
  RowList* added = row.get();
  FRows.insert(FRows.begin() + aIndex, std::move(row));
  return added;
}

template <class RowList>
bool TNumberList2D<RowList>::Delete(int aIndex, bool aDoFree) {
  if (!CheckUniListIndex(aIndex, RowCount() - 1)) return false;
  // Without freeing, the row belongs to whoever took it with GetRow before.
  if (!aDoFree) (void)FRows[aIndex].release();
  // After a release the slot holds null, so erasing it frees nothing.
  FRows.erase(FRows.begin() + aIndex);
  return true;
}

template <class RowList>
void TNumberList2D<RowList>::Exchange(int aIndex1, int aIndex2) {
  if (!CheckUniListIndex(aIndex1, RowCount() - 1) || !CheckUniListIndex(aIndex2, RowCount() - 1)) return;
  std::swap(FRows[aIndex1], FRows[aIndex2]);
}

template <class RowList>
void TNumberList2D<RowList>::Move(int aCurIndex, int aNewIndex) {
  if (!CheckUniListIndex(aCurIndex, RowCount() - 1) || !CheckUniListIndex(aNewIndex, RowCount() - 1) ||
      aCurIndex == aNewIndex)
    return;
  // The owner is moved out before its slot is erased; otherwise the erase would free the row. As
  // in the lists, aNewIndex counts after the removal.
  auto row = std::move(FRows[aCurIndex]);
  FRows.erase(FRows.begin() + aCurIndex);
  FRows.insert(FRows.begin() + aNewIndex, std::move(row));
}

// The integer is converted to the table's number type, so 5 matches 5.0 but not 5.1 in a double
// table.
template <class RowList>
int TNumberList2D<RowList>::IndexOfNumber(std::int32_t aNumber, int aColIndex) const {
  if (aColIndex < 0 || aColIndex >= FColCount) return -1;
  for (int r = 0; r < RowCount(); ++r)
    if (FRows[r]->Items()[aColIndex] == static_cast<Number>(aNumber)) return r;
  return -1;
}

// Removes and frees the first matching row only.
template <class RowList>
bool TNumberList2D<RowList>::RemoveByNumber(std::int32_t aNumber, int aColIndex) {
  const int r = IndexOfNumber(aNumber, aColIndex);
  return r >= 0 && Delete(r, true);
}

// Compares addresses, so an equal copy is not found; IndexOf_AllColValuesInOneRow compares
// contents.
template <class RowList>
int TNumberList2D<RowList>::IndexOfRow(const RowList* aRowToSearch) const {
  for (int r = 0; r < RowCount(); ++r)
    if (FRows[r].get() == aRowToSearch) return r;
  return -1;
}

template <class RowList>
int TNumberList2D<RowList>::IndexOf_AllColValuesInOneRow(const RowList* aValues) const {
  if (FRows.empty() || !RowFits(aValues, false)) return -1;
  for (int r = 0; r < RowCount(); ++r)
    if (RowsEqual(*FRows[r], *aValues)) return r;
  return -1;
}

template <class RowList>
bool TNumberList2D<RowList>::SearchAndReplace(std::int32_t aNumberToReplace, std::int32_t aNewNumber, int aColIndex) {
  if (aNumberToReplace == aNewNumber || aColIndex < 0 || aColIndex >= FColCount) return false;
  bool any = false;
  for (auto& row : FRows)
    if (row->Items()[aColIndex] == static_cast<Number>(aNumberToReplace)) {
      // Going through the row's Put lets an OnChange handler set on that row hear of the
      // replacement.
      row->Put(aColIndex, static_cast<Number>(aNewNumber));
      any = true;
    }
  return any;
}

// Swaps the owning pointers, so rows keep their addresses. An invalid column leaves the order
// alone, which also covers SortAllItems on a table without columns. NewItem places by the first
// column, whichever column was sorted here.
template <class RowList>
void TNumberList2D<RowList>::DoSortAllItems(int aColIndex) {
  if (aColIndex < 0 || aColIndex >= FColCount) return;
  UniShellSort(
      RowCount(), [&](int a, int b) { return FRows[a]->Items()[aColIndex] > FRows[b]->Items()[aColIndex]; },
      [this](int a, int b) { std::swap(FRows[a], FRows[b]); });
}

template <class RowList>
void TNumberList2D<RowList>::DeleteAllDuplicates() {
  for (int i = RowCount() - 1; i >= 0; --i)
    for (int j = 0; j < i; ++j)
      if (RowsEqual(*FRows[j], *FRows[i])) {
        FRows.erase(FRows.begin() + i);
        // Needed because after the erase, index i names the following row or none at all.
        break;
      }
}

template <class RowList>
typename TNumberList2D<RowList>::Number TNumberList2D<RowList>::Get(int aRowIndex, int aColIndex) const {
  if (!CheckUniListIndex(aColIndex, FColCount - 1) || !CheckUniListIndex(aRowIndex, RowCount() - 1)) return Number{};
  return FRows[aRowIndex]->Items()[aColIndex];
}

template <class RowList>
void TNumberList2D<RowList>::Put(int aRowIndex, int aColIndex, Number aItem) {
  if (!CheckUniListIndex(aColIndex, FColCount - 1) || !CheckUniListIndex(aRowIndex, RowCount() - 1)) return;
  FRows[aRowIndex]->Put(aColIndex, aItem);
}

// The table keeps ownership, so the pointer lasts only as long as the row does. Callers must leave
// the row's Count() at ColCount, since cell access indexes it without a further check.
template <class RowList>
RowList* TNumberList2D<RowList>::GetRow(int aRowIndex) const {
  return CheckUniListIndex(aRowIndex, RowCount() - 1) ? FRows[aRowIndex].get() : nullptr;
}

template <class RowList>
bool TNumberList2D<RowList>::PutRow(int aRowIndex, std::unique_ptr<RowList> aItem) {
  if (!CheckUniListIndex(aRowIndex, RowCount() - 1) || !RowFits(aItem.get(), true)) return false;
  FRows[aRowIndex] = std::move(aItem);
  return true;
}

// Takes over the source's column count but keeps this table's own Sorted and Duplicates settings,
// so rows may be reordered or refused.
template <class RowList>
void TNumberList2D<RowList>::Assign(const TNumberList2D& aSource) {
  if (&aSource == this) return;
  Clear();
  // Must precede the copying, or RowFits would refuse rows of a different width.
  FColCount = aSource.FColCount;
  ReserveCapacity(aSource.RowCount());
  for (const auto& row : aSource.FRows) NewItem(row.get());
}

template <class RowList>
bool TNumberList2D<RowList>::ReserveCapacity(int aNewItemCount_ToReserve) {
  if (aNewItemCount_ToReserve < 1) return false;
  try {
    FRows.reserve(FRows.size() + static_cast<std::size_t>(aNewItemCount_ToReserve));
  } catch (const std::exception& e) {
    ReportUniError<EUniListError>(e.what());
    return false;
  }
  return true;
}

template <class RowList>
void TNumberList2D<RowList>::SaveTo_MemoryStream(core::TMemoryStream& aStream, bool aSetStreamSizeBeforeStart) const {
  using Traits = typename RowList::TraitsType;
  if (aSetStreamSizeBeforeStart) aStream.SetSize(aStream.Size() + GetSaveSize());
  core::WriteLE<std::uint8_t>(aStream, Traits::kTag2D);
  core::WriteLE<std::int32_t>(aStream, FColCount);
  core::WriteLE<std::uint8_t>(aStream, FSorted ? 1 : 0);
  core::WriteLE<std::uint8_t>(aStream, FDuplicates ? 1 : 0);
  core::WriteLE<std::int32_t>(aStream, RowCount());
  // Each row carries its own tag and count, so two integer columns take 5 + 8 = 13 bytes per row.
  for (const auto& row : FRows) row->SaveTo_MemoryStream(aStream, false);
}

// Takes ColCount and both rules from the stream and stores the rows as they come, without sorting
// them or testing for duplicates.
template <class RowList>
void TNumberList2D<RowList>::LoadFrom_MemoryStream(core::TMemoryStream& aStream) {
  using Traits = typename RowList::TraitsType;
  detail::LoadNumberListBody(
      Traits::kMemName2D, [this] { Clear(); },
      [&] {
        const auto colCount = core::ReadLE<std::int32_t>(aStream);
        if (colCount < 0) throw core::EReadError();
        const auto sorted = core::ReadLE<std::uint8_t>(aStream);
        const auto duplicates = core::ReadLE<std::uint8_t>(aStream);
        // The size of one row is computed in 64 bits because a large column count times 8 would
        // overflow 32. Three integer columns give 5 + 12 = 17 bytes per row.
        const auto rowCount = core::ReadLE<std::int32_t>(aStream);
        // Every row is its tag, its count and ColCount numbers.
        CheckStreamCount(aStream, rowCount, 5 + static_cast<std::int64_t>(colCount) * Traits::kStreamSize);
        // Assigned only after the header has passed its checks, so a rejected header leaves the
        // table's settings as they were.
        FColCount = colCount;
        FSorted = sorted != 0;
        FDuplicates = duplicates != 0;
        FRows.reserve(FRows.size() + static_cast<std::size_t>(rowCount));
        for (std::int32_t r = 0; r < rowCount; ++r) {
          // The row's reader starts behind the tag, so the tag is taken off here.
          core::ReadLE<std::uint8_t>(aStream);
          // A fresh row allows duplicates and does not sort, so repeated cells such as 3, 1, 3 are
          // kept in column order.
          auto row = std::make_unique<RowList>();
          row->LoadFrom_MemoryStream(aStream);
          // Cell access relies on every row holding exactly ColCount numbers.
          if (row->Count() != colCount) throw core::EReadError();
          FRows.push_back(std::move(row));
        }
      });
}

// Relies on the row lists instantiated above. The pair list has no table form, as its traits
// define no table tag or names.
template class TNumberList2D<TIntegerList>;
template class TNumberList2D<TDoubleList>;

}  // namespace cad::object
