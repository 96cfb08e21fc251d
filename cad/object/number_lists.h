#pragma once
// The object model's small numeric collections: TIntegerList, TDoubleList and
// TIntegerDoubleList (one template over the element), TIntegerList2D and TDoubleList2D (one
// template over the row list). Each has a memory-stream form (tag, count, elements; the tables:
// tag, ColCount, Sorted, Duplicates, RowCount, rows) and a file form (u16 1, memory-stream form).
//
// Readers check every count against the bytes left before they reserve anything; a table row
// whose count differs from ColCount is a read error. LoadFrom_MemoryStream always raises
// (EUniListReadError): it is the embedded reader, and only the top-level operation (the file
// load, or the list stream loader) decides whether an error is shown or raised.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/object/uni_object_base.h"
#include "core/base/memory_stream.h"

namespace cad::object {

enum class TUniListStatus : std::uint8_t { lsReady, lsSaving, lsLoading, lsUpdating, lsDestroying, lsCreating };

/// The integer-double pair; 16 bytes in the stream (4 reserved bytes follow IntValue).
struct TIntDbl {
  std::int32_t IntValue = 0;
  double DblValue = 0.0;
  bool operator==(const TIntDbl&) const = default;
};

/// Shell sort of the object model: swaps while aOutOfOrder(earlier, later), never equal keys.
void UniShellSort(int aCount, const std::function<bool(int, int)>& aOutOfOrder, const std::function<void(int, int)>& aSwap);

class TCustomNumberList {
 public:
  virtual ~TCustomNumberList() = default;
  bool Sorted() const { return FSorted; }
  /// Writing True sorts at once.
  void SetSorted(bool aValue);
  bool Duplicates() const { return FDuplicates; }
  /// Writing False removes the duplicates at once.
  void SetDuplicates(bool aValue);
  virtual void SortAllItems() = 0;
  virtual void DeleteAllDuplicates() = 0;

  /// The memory-stream form at the stream's position; with aSetStreamSizeBeforeStart the
  /// stream is first grown by GetSaveSize.
  virtual void SaveTo_MemoryStream(core::TMemoryStream& aStream, bool aSetStreamSizeBeforeStart = false) const = 0;
  /// The form after its tag, appended under the list's rules; raises EUniListReadError.
  virtual void LoadFrom_MemoryStream(core::TMemoryStream& aStream) = 0;
  /// u16 1 and the memory-stream form; a failed save keeps the previous file.
  bool SaveTo_File(const std::string& aFileName) const;
  bool LoadFrom_File(const std::string& aFileName);
  /// The file form held in memory (what LoadFrom_File reads from the file).
  bool LoadFrom_FileStream(core::TMemoryStream& aStream, const std::string& aFileName = {});

 protected:
  /// The member's stream tag and its names in the file messages.
  struct TListNames {
    std::uint8_t Tag;
    const char* Name;      // "Die Daten der <Name> wurden nicht ordnungsgemäß gespeichert."
    const char* FileKind;  // "Diese Datei ist keine gültige <FileKind>!"
  };
  virtual TListNames ListNames() const = 0;
  virtual void ClearList() = 0;
  virtual void BeginLoad() {}
  virtual void EndLoad() {}

  bool FSorted = false;
  bool FDuplicates = true;
};

namespace detail {

/// What the three one-dimensional members differ in.
struct TIntegerTraits {
  using Element = std::int32_t;
  using Key = std::int32_t;
  static constexpr std::uint8_t kTag = 21;
  static constexpr int kSaveSize = 4, kStreamSize = 4;
  static constexpr const char* kName = "IntegerList";
  static constexpr const char* kFileName = "Integerlist";
  static constexpr const char* kMemName = "IntegerListe";
  static constexpr std::uint8_t kTag2D = 22;
  static constexpr const char* kName2D = "IntegerList2D";
  static constexpr const char* kFileName2D = "Integerlist2D";
  static constexpr const char* kMemName2D = "IntegerListe2D";
  static Key KeyOf(Element e) { return e; }
  static void Write(core::TMemoryStream& s, Element e) { core::WriteLE<std::int32_t>(s, e); }
  static Element Read(core::TMemoryStream& s) { return core::ReadLE<std::int32_t>(s); }
};

struct TDoubleTraits {
  using Element = double;
  using Key = double;
  static constexpr std::uint8_t kTag = 24;
  static constexpr int kSaveSize = 8, kStreamSize = 8;
  static constexpr const char* kName = "DoubleList";
  static constexpr const char* kFileName = "Doublelist";
  static constexpr const char* kMemName = "DoubleListe";
  static constexpr std::uint8_t kTag2D = 25;
  static constexpr const char* kName2D = "DoubleList2D";
  static constexpr const char* kFileName2D = "Doublelist2D";
  static constexpr const char* kMemName2D = "DoubleListe2D";
  static Key KeyOf(Element e) { return e; }
  static void Write(core::TMemoryStream& s, Element e) { core::WriteLE<double>(s, e); }
  static Element Read(core::TMemoryStream& s) { return core::ReadLE<double>(s); }
};

struct TIntDblTraits {
  using Element = TIntDbl;
  using Key = std::int32_t;
  static constexpr std::uint8_t kTag = 23;
  static constexpr int kSaveSize = 12, kStreamSize = 16;
  static constexpr const char* kName = "IntegerDoubleList";
  static constexpr const char* kFileName = "IntegerDoubleList";
  static constexpr const char* kMemName = "IntegerDoubleListe";
  static Key KeyOf(const Element& e) { return e.IntValue; }
  static void Write(core::TMemoryStream& s, const Element& e) {
    core::WriteLE<std::int32_t>(s, e.IntValue);
    core::WriteLE<std::int32_t>(s, 0);
    core::WriteLE<double>(s, e.DblValue);
  }
  static Element Read(core::TMemoryStream& s) {
    Element e;
    e.IntValue = core::ReadLE<std::int32_t>(s);
    core::ReadLE<std::int32_t>(s);
    e.DblValue = core::ReadLE<double>(s);
    return e;
  }
};

/// Runs a body reader; on failure clears and raises EUniListReadError (the member's text for
/// errors that are not the object model's own).
void LoadNumberListBody(const char* aMemName, const std::function<void()>& aClear, const std::function<void()>& aBody);

}  // namespace detail

/// A list of numbers (or pairs) in one growable array, with the object model's rules for
/// sorting, duplicates and events.
template <class Traits>
class TNumberList : public TCustomNumberList {
 public:
  using Element = typename Traits::Element;
  using Key = typename Traits::Key;
  using TraitsType = Traits;

  TNumberList() = default;
  TNumberList(const TNumberList&) = delete;
  TNumberList& operator=(const TNumberList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  const std::vector<Element>& Items() const { return FItems; }

  bool NewItem(const Element& aItem);
  bool Insert(int aIndex, const Element& aItem);
  bool Delete(int aIndex);
  void Exchange(int aIndex1, int aIndex2);
  void Move(int aCurIndex, int aNewIndex);
  virtual void Clear();
  /// First index of the key, -1 when absent.
  int IndexOfKey(Key aKey) const;
  /// Delete of the first element with the key; its index or -1.
  int RemoveKey(Key aKey);
  Element Get(int aIndex) const;
  void Put(int aIndex, const Element& aItem);

  bool ReserveCapacity(int aNewItemCount_ToReserve);
  void ResetAllCapacity() { FItems.shrink_to_fit(); }

  void SortAllItems() override;
  void DeleteAllDuplicates() override;
  /// Clears, then appends the source's elements with NewItem (this list's rules apply).
  void Assign(const TNumberList& aSource);

  int GetSaveSize() const { return Traits::kSaveSize * Count() + 5; }
  /// Tag, count, elements.
  void SaveTo_MemoryStream(core::TMemoryStream& aStream, bool aSetStreamSizeBeforeStart = false) const override;
  /// Count and elements (after the tag), appended with NewItem.
  void LoadFrom_MemoryStream(core::TMemoryStream& aStream) override;

 protected:
  TListNames ListNames() const override { return {Traits::kTag, Traits::kName, Traits::kFileName}; }
  void ClearList() override { Clear(); }
  virtual bool AllowDelete(int aIndex) { return true; }
  virtual void Changed() {}
  virtual void ItemAdded(int aIndex) {}

  bool ValidIndex(int aIndex) const { return CheckUniListIndex(aIndex, Count() - 1); }
  /// The Shell sort over the elements; swaps while aOutOfOrder(earlier, later).
  void SortBy(const std::function<bool(const Element&, const Element&)>& aOutOfOrder) {
    UniShellSort(
        Count(), [&](int a, int b) { return aOutOfOrder(FItems[a], FItems[b]); },
        [this](int a, int b) { std::swap(FItems[a], FItems[b]); });
  }
  /// Grows the storage, reporting an allocation failure as the switch says.
  bool Grow(std::size_t aCapacity);

  std::vector<Element> FItems;
};

/// 32-bit integers with change events and a list status.
class TIntegerList : public TNumberList<detail::TIntegerTraits> {
 public:
  using TNotifyEvent = std::function<void(TIntegerList* aSender)>;
  using TNewItemEvent = std::function<void(TIntegerList* aSender, int aIndex)>;
  using TDeletingEvent = std::function<void(TIntegerList* aSender, int aIndex, bool& aAllow)>;

  TIntegerList() { FListStatus = TUniListStatus::lsReady; }
  ~TIntegerList() override { FListStatus = TUniListStatus::lsDestroying; }

  TUniListStatus ListStatus() const { return FListStatus; }
  TNotifyEvent OnChange;
  TNewItemEvent OnNewItem;
  TDeletingEvent OnDeleting;

  /// OnDeleting is told of every index (its answer is not used), then everything goes.
  void Clear() override;
  int Remove(std::int32_t aNumber) { return RemoveKey(aNumber); }
  int IndexOfNumber(std::int32_t aNumber) const { return IndexOfKey(aNumber); }
  /// Every occurrence replaced, OnChange for each; False when none or both are equal.
  bool SearchAndReplace(std::int32_t aNumberToReplace, std::int32_t aNewNumber);
  /// aCompare answers True when the two are in the wrong order.
  void CustomSort(const std::function<bool(std::int32_t, std::int32_t, int)>& aCompare, int aParam);
  bool CompareList(const TIntegerList& aListToCompare) const { return FItems == aListToCompare.FItems; }

 protected:
  bool AllowDelete(int aIndex) override;
  void Changed() override;
  void ItemAdded(int aIndex) override;
  void BeginLoad() override { FListStatus = TUniListStatus::lsLoading; }
  void EndLoad() override { FListStatus = TUniListStatus::lsReady; }

 private:
  TUniListStatus FListStatus = TUniListStatus::lsCreating;
};

/// Keeps a list's change event quiet for a scope: reading or copying a value is no change.
class TQuietIntegerList {
 public:
  explicit TQuietIntegerList(TIntegerList& aList) : FList(aList), FEvent(std::move(aList.OnChange)) {
    aList.OnChange = nullptr;
  }
  ~TQuietIntegerList() { FList.OnChange = std::move(FEvent); }
  TQuietIntegerList(const TQuietIntegerList&) = delete;
  TQuietIntegerList& operator=(const TQuietIntegerList&) = delete;

 private:
  TIntegerList& FList;
  TIntegerList::TNotifyEvent FEvent;
};

class TDoubleList : public TNumberList<detail::TDoubleTraits> {
 public:
  int Remove(double aNumber) { return RemoveKey(aNumber); }
  int IndexOfNumber(double aNumber) const { return IndexOfKey(aNumber); }
  bool SearchAndReplace(double aNumberToReplace, double aNewNumber);
};

class TIntegerDoubleList : public TNumberList<detail::TIntDblTraits> {
 public:
  using TNumberList::Insert;
  using TNumberList::NewItem;
  bool NewItem(std::int32_t aIntValue, double aDblValue) { return NewItem(TIntDbl{aIntValue, aDblValue}); }
  bool Insert(int aIndex, std::int32_t aIntValue, double aDblValue) { return Insert(aIndex, TIntDbl{aIntValue, aDblValue}); }
  int IndexOfIntValue(std::int32_t aIntValue) const { return IndexOfKey(aIntValue); }
  int RemoveByIntValue(std::int32_t aIntValue) { return RemoveKey(aIntValue); }
  bool SearchAndReplaceIntValue(std::int32_t aIntValueToReplace, std::int32_t aNewIntValue);
  bool EditDblValue(std::int32_t aIntValue, double aNewDblValue);
  void SortByIntegerValues(bool aSortDirection_Forward);
  void SortByDoubleValues(bool aSortDirection_Forward);
  /// Releases the array entirely.
  void Clear() override {
    FItems.clear();
    FItems.shrink_to_fit();
  }
};

/// A table of ColCount numbers per row; the table owns its rows.
template <class RowList>
class TNumberList2D : public TCustomNumberList {
 public:
  using Number = typename RowList::Element;

  explicit TNumberList2D(int aCountOfCol) : FColCount(aCountOfCol < 0 ? 0 : aCountOfCol) {}
  TNumberList2D(const TNumberList2D&) = delete;
  TNumberList2D& operator=(const TNumberList2D&) = delete;

  int ColCount() const { return FColCount; }
  int RowCount() const { return static_cast<int>(FRows.size()); }

  void Clear() {
    FRows.clear();
    FRows.shrink_to_fit();
  }
  /// A new row of ColCount zeros, appended (no sorting, no duplicate test).
  RowList* NewItem();
  /// A copy of aItem appended (and moved into order on a sorted table); nil when aItem fails
  /// the row test or is a refused duplicate.
  RowList* NewItem(const RowList* aItem);
  RowList* Insert(int aIndex);
  RowList* Insert(int aIndex, const RowList* aItem);
  bool Delete(int aIndex, bool aDoFree = true);
  void Exchange(int aIndex1, int aIndex2);
  void Move(int aCurIndex, int aNewIndex);
  int IndexOfNumber(std::int32_t aNumber, int aColIndex) const;
  bool RemoveByNumber(std::int32_t aNumber, int aColIndex);
  int IndexOfRow(const RowList* aRowToSearch) const;
  int IndexOf_AllColValuesInOneRow(const RowList* aValues) const;
  bool SearchAndReplace(std::int32_t aNumberToReplace, std::int32_t aNewNumber, int aColIndex);
  void DoSortAllItems(int aColIndex);
  void SortAllItems() override { DoSortAllItems(0); }
  void DeleteAllDuplicates() override;

  Number Get(int aRowIndex, int aColIndex) const;
  void Put(int aRowIndex, int aColIndex, Number aItem);
  RowList* GetRow(int aRowIndex) const;
  /// aItem becomes the row (the table owns it); the row it replaces is freed. When the index
  /// or the row test fails, aItem is freed and the table is unchanged.
  bool PutRow(int aRowIndex, std::unique_ptr<RowList> aItem);

  void Assign(const TNumberList2D& aSource);
  bool ReserveCapacity(int aNewItemCount_ToReserve);

  /// In 64 bits: a stored column count may be huge while no row is there to hold it.
  int GetSaveSize() const {
    return static_cast<int>((std::int64_t{RowList::TraitsType::kSaveSize} * FColCount + 5) * RowCount() + 8);
  }
  void SaveTo_MemoryStream(core::TMemoryStream& aStream, bool aSetStreamSizeBeforeStart = false) const override;
  /// After the tag: ColCount, Sorted, Duplicates, RowCount, rows.
  void LoadFrom_MemoryStream(core::TMemoryStream& aStream) override;

 protected:
  TListNames ListNames() const override {
    using Traits = typename RowList::TraitsType;
    return {Traits::kTag2D, Traits::kName2D, Traits::kFileName2D};
  }
  void ClearList() override { Clear(); }

 private:
  bool RowFits(const RowList* aItem, bool aShow) const;
  bool RowsEqual(const RowList& a, const RowList& b) const { return a.Items() == b.Items(); }
  std::unique_ptr<RowList> CopyRow(const RowList& aItem) const;
  void PlaceSorted(int aIndex);

  int FColCount = 0;
  std::vector<std::unique_ptr<RowList>> FRows;
};

class TIntegerList2D : public TNumberList2D<TIntegerList> {
 public:
  using TNumberList2D::TNumberList2D;
};

class TDoubleList2D : public TNumberList2D<TDoubleList> {
 public:
  using TNumberList2D::TNumberList2D;
};

}  // namespace cad::object
