/*
 * Holds persisted data as a tree of nodes in memory and supplies the memory for those nodes from a
 * cache kept per thread. Objects keep their entries in insertion order and find them by hint, scan
 * or hash index; arrays are plain lists. Parents own their children, so a pointer returned by an
 * Add_ or Get_ method lives only until that child is replaced, removed or its parent goes away.
 * Adding funnels through the two Add_PersistValue methods. Conversion to and from TValue is left
 * to fPersist, and a const key lookup still changes the object's hint.
 */
#include "persistence/persist_value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

// Under the address sanitizer a kept node block is poisoned until it is handed out again, so a
// use of a freed node is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_NODE_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through the macro tested above. The test
// is nested because a preprocessor without __has_feature could not parse the call.
#define SUITE_NODE_POISONING 1
#endif
#endif
#ifdef SUITE_NODE_POISONING
#include <sanitizer/asan_interface.h>
#endif

#include "persistence/attributes.h"
#include "persistence/exceptions.h"
#include "persistence/natural_compare.h"
#include "persistence/persist.h"

namespace persistence {

namespace detail {
namespace {

#ifdef SUITE_NODE_POISONING
// Covers the whole block, including the link stored in it, so a block must be unpoisoned before
// its Next is read.
void Poison(void* aBlock, std::size_t aSize) { __asan_poison_memory_region(aBlock, aSize); }
void Unpoison(void* aBlock, std::size_t aSize) { __asan_unpoison_memory_region(aBlock, aSize); }
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

constexpr std::size_t kGrain = 16;           // block sizes in steps of 16 bytes,
constexpr std::size_t kSizeClasses = 10;     // up to 160 (every node; larger sizes go to the heap)
constexpr std::size_t kKeptPerClass = 4096;  // at most this many free blocks a size, a thread

// The link of the free list lies in the free block itself, so keeping a block needs no extra
// memory. The smallest block, 16 bytes, has room for it.
struct TFreeBlock {
  TFreeBlock* Next;
};

// Trivially destructible, so that it stays usable while other objects of the thread are
// destroyed at its end; the release below hands its blocks back and stops the keeping.
struct TNodeBlocks {
  // Heads of the free lists, one for each size class; the block freed last is handed out first.
  TFreeBlock* Free[kSizeClasses];
  std::size_t Count[kSizeClasses];
  bool Armed;   // the release below is registered for this thread
  bool Closed;  // the release has run: nothing is kept any more
};
thread_local TNodeBlocks tNodeBlocks{};

// A thread_local object with a constructor is built on its first use in a thread, and its
// destructor then runs when that thread ends.
struct TNodeBlocksRelease {
  TNodeBlocksRelease() { tNodeBlocks.Armed = true; }
  // Empty on purpose: calling it is the use that constructs the object.
  void Arm() const {}
  TNodeBlocksRelease(const TNodeBlocksRelease&) = delete;
  TNodeBlocksRelease& operator=(const TNodeBlocksRelease&) = delete;
  ~TNodeBlocksRelease() {
    TNodeBlocks& blocks = tNodeBlocks;
    // Set before the lists are emptied: nodes freed later while the thread ends go straight to the
    // heap instead of into lists nobody would empty again.
    blocks.Closed = true;
    for (std::size_t c = 0; c < kSizeClasses; ++c) {
      while (TFreeBlock* b = blocks.Free[c]) {
        // The block is still poisoned, and reading Next from it would be reported.
        Unpoison(b, (c + 1) * kGrain);
        blocks.Free[c] = b->Next;
        std::free(b);
      }
      blocks.Count[c] = 0;
    }
  }
};
thread_local TNodeBlocksRelease tNodeBlocksRelease;

// Sizes 1 to 16 give class 0, 17 to 32 class 1, and 145 to 160 class 9. From 161 on the result is
// 10 or more, which both callers send to the heap. Zero is handled apart because aSize - 1 would
// wrap.
std::size_t SizeClass(std::size_t aSize) { return aSize == 0 ? 0 : (aSize - 1) / kGrain; }

// Every kind of node is kept: a node grown past the largest class would go to the heap unnoticed.
template <class... TNode>
constexpr bool AllKept() {
  return ((sizeof(TNode) <= kSizeClasses * kGrain) && ...);
}
// A new kind of node must be added to this list, or its size goes unchecked.
static_assert(AllKept<TPersistValue_Object, TPersistValue_Array, TPersistValue_String, TPersistValue_Number,
                      TPersistValue_Boolean, TPersistValue_Null, TPersistValue_Binary>());

}  // namespace

// Returns raw memory for a node of aSize bytes. The same size must be given to FreeNode, since the
// size class is worked out again there and nothing is stored in the block.
void* AllocateNode(std::size_t aSize) {
  const std::size_t c = SizeClass(aSize);
  if (c >= kSizeClasses) return ::operator new(aSize);
  TNodeBlocks& blocks = tNodeBlocks;
  // After the thread's release has run the lists are empty, so this falls through to malloc.
  if (TFreeBlock* b = blocks.Free[c]) {
    Unpoison(b, (c + 1) * kGrain);
    blocks.Free[c] = b->Next;
    --blocks.Count[c];
    return b;
  }
  // Allocates the full size of the class, not aSize, so that the block can later serve any size of
  // that class: 20 bytes take a block of 32.
  void* block = std::malloc((c + 1) * kGrain);
  if (!block) throw std::bad_alloc();
  return block;
}

void FreeNode(void* aBlock, std::size_t aSize) noexcept {
  if (!aBlock) return;
  const std::size_t c = SizeClass(aSize);
  // Must mirror AllocateNode: large blocks came from operator new, the others from malloc, and
  // each has to go back the same way.
  if (c >= kSizeClasses) {
    ::operator delete(aBlock);
    return;
  }
  // The list used is that of the freeing thread. A block allocated on another thread simply joins
  // it, as free accepts malloc memory from any thread.
  TNodeBlocks& blocks = tNodeBlocks;
  if (blocks.Closed || blocks.Count[c] >= kKeptPerClass) {
    std::free(aBlock);
    return;
  }
  // Without this the blocks kept by a thread would not be given back at its end. Armed stays set,
  // so the release is not touched again after its destructor ran; Closed has returned by then.
  if (!blocks.Armed) tNodeBlocksRelease.Arm();  // first keeping on this thread: constructs the release
  auto* b = static_cast<TFreeBlock*>(aBlock);
  b->Next = blocks.Free[c];
  blocks.Free[c] = b;
  ++blocks.Count[c];
  // Comes last, because the link above could not be written into a poisoned block.
  Poison(b, (c + 1) * kGrain);
}

}  // namespace detail

namespace {
// Objects with more keys than this get a hash index; smaller ones are searched directly. A load
// asks for an object's keys in the order they stand, which the lookup hint finds without a search,
// so the objects of the usual texts (up to a few dozen members) need no index at all.
constexpr std::size_t kIndexThreshold = 64;

template <class T>
T TruncateTo(double v) {
  // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  v = std::trunc(v);
  // Converted to double, the largest int64 rounds up to 2^63, which no longer fits. Comparing with
  // >= catches that value, so the cast sees only numbers in range. For int32, 2.9 gives 2, -2.9
  // gives -2 and 1e10 gives 2147483647.
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  if (v <= lo) return std::numeric_limits<T>::min();
  if (v >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

// Used by the array methods, where a bad index is an error. The sign is tested first, since a
// negative index would turn into a huge unsigned number.
void CheckIndex(std::int64_t aIndex, std::size_t aCount) {
  if (aIndex < 0 || static_cast<std::uint64_t>(aIndex) >= aCount) throw ERangeError("Range check error");
}

// With a persist object FromDouble chooses the kind of node, so callers get a TPersistValue and
// must not assume a TPersistValue_Number.
std::unique_ptr<TPersistValue> NumberOrSpecial(TPersist* aPersist, double aValue) {
  if (aPersist) return aPersist->FromDouble(aValue);
  return std::make_unique<TPersistValue_Number>(nullptr, aValue);
}
}  // namespace

// --- meta -----------------------------------------------------------------------------------

void TPersistValue::Meta_Add(const std::string& aKey, const std::string& aValue) {
  // The map is made on the first entry, so a node without meta data carries only a null pointer.
  // An existing key is overwritten.
  if (!fMeta) fMeta = std::make_unique<std::map<std::string, std::string>>();
  (*fMeta)[aKey] = aValue;
}

// Replaces this node's meta data by a copy of its own; nothing is merged. A null source, or one
// without entries, clears it.
void TPersistValue::Meta_Assign(const TPersistValue* aSource) {
  if (!aSource || !aSource->fMeta || aSource->fMeta->empty()) {
    fMeta.reset();
    return;
  }
  fMeta = std::make_unique<std::map<std::string, std::string>>(*aSource->fMeta);
}

bool TPersistValue::Meta_HasKey(const std::string& aKey) const { return fMeta && fMeta->count(aKey); }

// On a miss aValue keeps what it held.
bool TPersistValue::Meta_TryGetValue(const std::string& aKey, std::string& aValue) const {
  if (!fMeta) return false;
  auto it = fMeta->find(aKey);
  if (it == fMeta->end()) return false;
  aValue = it->second;
  return true;
}

std::int32_t TPersistValue_Number::AsInteger() const { return TruncateTo<std::int32_t>(fValue); }
std::int64_t TPersistValue_Number::AsInt64() const { return TruncateTo<std::int64_t>(fValue); }

bool TPersistValue_Pair_Comparer::Less(std::string_view a, std::string_view b) { return CompareLogical(a, b) < 0; }

// --- object ---------------------------------------------------------------------------------

std::int64_t TPersistValue_Object::Find(std::string_view aKey) const {
  // A load asks for an object's keys mostly in the order they were written: the entry after the
  // one found last is tried first (a hint only, always compared).
  if (fNext < fEntries.size() && fEntries[fNext].Key == aKey) return static_cast<std::int64_t>(fNext++);
  // Reached when the hint missed. From here on the key is looked up through the index if there is
  // one, else by a scan.
  std::int64_t found = -1;
  if (!fIndex.empty()) {
    // The number of slots is a power of two, so the mask replaces a modulo: 256 slots give the
    // mask 255.
    const std::size_t mask = fIndex.size() - 1;
    for (std::size_t slot = detail::KeyHash(aKey) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t entry = fIndex[slot];
      // A slot holds the entry's position plus 1, so 0 can mean empty. An empty slot ends the
      // search; at least half the slots are empty, so the loop ends even for an unknown key.
      if (entry == 0) break;
      if (fEntries[entry - 1].Key == aKey) {
        found = entry - 1;
        break;
      }
    }
  } else {
    for (std::size_t i = 0; i < fEntries.size(); ++i)
      if (fEntries[i].Key == aKey) {
        found = static_cast<std::int64_t>(i);
        break;
      }
  }
  // After an erase the hint may stand at another entry or past the end. That costs one comparison
  // at most, because the bound and the key are checked before it is believed.
  if (found >= 0) fNext = static_cast<std::size_t>(found) + 1;
  return found;
}

// Places one entry in the first free slot from its hash onward. The index must exist and have
// room, and the key must not be in it yet, as duplicates are not looked for.
void TPersistValue_Object::IndexEntry(std::size_t aPosition) {
  const std::size_t mask = fIndex.size() - 1;
  std::size_t slot = detail::KeyHash(fEntries[aPosition].Key) & mask;
  while (fIndex[slot] != 0) slot = (slot + 1) & mask;
  fIndex[slot] = static_cast<std::uint32_t>(aPosition + 1);
}

// Needed after every erase: the entries behind the gap move down by one, so the positions stored
// in the index no longer fit.
void TPersistValue_Object::RebuildIndex() {
  if (fEntries.size() <= kIndexThreshold) {
    fIndex.clear();
    return;
  }
  // Starts at 256 slots and doubles until at least half are free: 65 to 128 entries fit in 256,
  // and 129 need 512, since 2 * 129 = 258.
  std::size_t slots = 4 * kIndexThreshold;
  while (slots < 2 * fEntries.size()) slots *= 2;
  fIndex.assign(slots, 0);
  for (std::size_t i = 0; i < fEntries.size(); ++i) IndexEntry(i);
}

// Takes ownership and returns the stored node. Keys stay unique: an existing entry is erased
// first, so the new one goes to the end and does not keep the old place. A null value thus removes
// the key and returns null.
TPersistValue* TPersistValue_Object::Add_PersistValue(std::string_view aKey, std::unique_ptr<TPersistValue> aValue) {
  // A key whose bit in the mask of the keys added so far is clear is certainly new.
  const std::uint64_t bit = detail::KeyBit(detail::KeyHash(aKey));
  // A set bit proves nothing, since several keys share one, so Find decides. Bits of removed keys
  // stay set, which costs a needless search but no wrong answer.
  if ((fKeyMask & bit) != 0)
    if (std::int64_t i = Find(aKey); i >= 0) {
      fEntries.erase(fEntries.begin() + i);
      RebuildIndex();
    }
  if (!aValue) return nullptr;
  fKeyMask |= bit;
  TPersistValue* result = aValue.get();
  // Room for the members of the usual objects at once (a force's record, the unit settings):
  // growing by steps moves every key made so far.
  if (fEntries.capacity() == 0) fEntries.reserve(24);
  fEntries.push_back({std::string(aKey), std::move(aValue)});
  // Without an index one is built when the 65th entry arrives; with one it is rebuilt once more
  // than half the slots would be taken. Otherwise only the new entry is placed.
  if (fIndex.empty() ? fEntries.size() > kIndexThreshold : 2 * fEntries.size() > fIndex.size()) RebuildIndex();
  else if (!fIndex.empty()) IndexEntry(fEntries.size() - 1);
  return result;
}

// An empty value or a missing persist object leaves an existing entry under the key alone. A null
// node from FromValue, however, removes it through Add_PersistValue.
TPersistValue* TPersistValue_Object::AddValue(std::string_view aKey, const TValue& aValue,
                                              const TRttiMember* aFieldOrProperty) {
  if (aValue.IsEmpty() || !fPersist) return nullptr;
  return Add_PersistValue(aKey, fPersist->FromValue(aValue, aFieldOrProperty));
}

TPersistValue* TPersistValue_Object::AddValue_Property(std::string_view aKey, TInstance aInstance,
                                                       const TRttiMember* aProperty) {
  if (!fPersist) return nullptr;
  return Add_PersistValue(aKey, fPersist->FromValue_Property(aInstance, aProperty));
}

// The casts in these Add_ methods hold because Add_PersistValue returns the very node it was
// given.
TPersistValue_Object* TPersistValue_Object::Add_Object(std::string_view aKey) {
  return static_cast<TPersistValue_Object*>(Add_PersistValue(aKey, std::make_unique<TPersistValue_Object>(fPersist)));
}
TPersistValue_Array* TPersistValue_Object::Add_Array(std::string_view aKey) {
  return static_cast<TPersistValue_Array*>(Add_PersistValue(aKey, std::make_unique<TPersistValue_Array>(fPersist)));
}
TPersistValue_String* TPersistValue_Object::Add_String(std::string_view aKey, std::string aValue) {
  return static_cast<TPersistValue_String*>(
      Add_PersistValue(aKey, std::make_unique<TPersistValue_String>(fPersist, std::move(aValue))));
}
TPersistValue_Boolean* TPersistValue_Object::Add_Boolean(std::string_view aKey, bool aValue) {
  return static_cast<TPersistValue_Boolean*>(
      Add_PersistValue(aKey, std::make_unique<TPersistValue_Boolean>(fPersist, aValue)));
}
TPersistValue_Null* TPersistValue_Object::Add_Null(std::string_view aKey) {
  return static_cast<TPersistValue_Null*>(Add_PersistValue(aKey, std::make_unique<TPersistValue_Null>(fPersist)));
}
TPersistValue* TPersistValue_Object::Add_Number(std::string_view aKey, double aValue) {
  return Add_PersistValue(aKey, NumberOrSpecial(fPersist, aValue));
}
TPersistValue_Binary* TPersistValue_Object::Add_Binary(std::string_view aKey, const TBytes& aValue) {
  return static_cast<TPersistValue_Binary*>(Add_PersistValue(aKey, std::make_unique<TPersistValue_Binary>(fPersist, aValue)));
}
TPersistValue_Binary* TPersistValue_Object::Add_Binary(std::string_view aKey, TStream& aValue) {
  auto node = std::make_unique<TPersistValue_Binary>(fPersist);
  node->Value().LoadFromStream(aValue);
  return static_cast<TPersistValue_Binary*>(Add_PersistValue(aKey, std::move(node)));
}
// The node is added whatever the decoder reports: text it refuses leaves the node's stream empty.
TPersistValue_Binary* TPersistValue_Object::Add_Binary(std::string_view aKey, std::string_view aBase64) {
  auto node = std::make_unique<TPersistValue_Binary>(fPersist);
  TPersist::TUtils::LoadStreamFromBase64String(aBase64, &node->Value());
  // Decoding leaves the position behind the last byte, so it is rewound for readers.
  node->Value().SetPosition(0);
  return static_cast<TPersistValue_Binary*>(Add_PersistValue(aKey, std::move(node)));
}

// Null means the key is missing; a stored null value comes back as a TPersistValue_Null node.
TPersistValue* TPersistValue_Object::Get_Value(std::string_view aKey) const {
  std::int64_t i = Find(aKey);
  return i < 0 ? nullptr : fEntries[i].Value.get();
}

std::vector<TPersistValue_Object::TPair> TPersistValue_Object::GetAllPairs_Value(bool aSortByKey) const {
  std::vector<TPair> result;
  result.reserve(fEntries.size());
  for (const auto& e : fEntries) result.emplace_back(e.Key, e.Value.get());
  // Sorts only the returned list, the entries keep their order. Keys that compare equal stay in
  // insertion order.
  if (aSortByKey) std::stable_sort(result.begin(), result.end(), TPersistValue_Pair_Comparer());
  return result;
}

std::vector<TPersistValue*> TPersistValue_Object::GetAll_Value(bool aSortByKey) const {
  std::vector<TPersistValue*> result;
  for (auto& [key, value] : GetAllPairs_Value(aSortByKey)) result.push_back(value);
  return result;
}

// The result says whether the key exists, not whether its value could be converted. A failed
// conversion, or a missing persist object, gives true with an empty aValue.
bool TPersistValue_Object::GetValue(std::string_view aKey, const TRttiType* aType, const TRttiMember* aFieldOrProperty,
                                    TValue& aValue) const {
  aValue.Reset();
  const TPersistValue* node = Get_Value(aKey);
  if (!node) return false;
  if (fPersist && !fPersist->TryToValue(node, aType, aFieldOrProperty, aValue)) aValue.Reset();
  return true;
}

// The default stands in only for a missing key; a value that cannot be converted comes back empty.
TValue TPersistValue_Object::GetValueOrDefault(std::string_view aKey, const TRttiType* aType) const {
  TValue v;
  if (!GetValue(aKey, aType, nullptr, v)) return TValue::Make(aType);
  return v;
}

TValue TPersistValue_Object::GetValueOrDefault(std::string_view aKey, const TRttiType* aType,
                                               const TValue& aDefaultValue) const {
  TValue v;
  if (!GetValue(aKey, aType, nullptr, v)) return aDefaultValue;
  return v;
}

// Values that do not convert are skipped, so the result can be shorter than the object and its
// positions need not match GetValueByIndex.
std::vector<TValue> TPersistValue_Object::GetAllValues(const TRttiType* aType, bool aSortByKey) const {
  std::vector<TValue> result;
  for (auto& [key, node] : GetAllPairs_Value(aSortByKey)) {
    TValue v;
    if (fPersist && fPersist->TryToValue(node, aType, nullptr, v)) result.push_back(std::move(v));
  }
  return result;
}

std::vector<std::pair<std::string, TValue>> TPersistValue_Object::GetAllPairs(const TRttiType* aType,
                                                                              bool aSortByKey) const {
  std::vector<std::pair<std::string, TValue>> result;
  for (auto& [key, node] : GetAllPairs_Value(aSortByKey)) {
    TValue v;
    if (fPersist && fPersist->TryToValue(node, aType, nullptr, v)) result.emplace_back(key, std::move(v));
  }
  return result;
}

// A bad index gives null here, while the array's Get_Value throws.
TPersistValue* TPersistValue_Object::GetValueByIndex(std::int64_t aIndex) const {
  if (aIndex < 0 || static_cast<std::uint64_t>(aIndex) >= fEntries.size()) return nullptr;
  return fEntries[aIndex].Value.get();
}

// A missing key gives an empty pair, whose node pointer has to be checked.
TPersistValue_Object::TPair TPersistValue_Object::GetPairByKey(std::string_view aKey) const {
  std::int64_t i = Find(aKey);
  if (i < 0) return {};
  return {fEntries[i].Key, fEntries[i].Value.get()};
}

TPersistValue_Object::TPair TPersistValue_Object::GetPairByIndex(std::int64_t aIndex) const {
  if (aIndex < 0 || static_cast<std::uint64_t>(aIndex) >= fEntries.size()) return {};
  return {fEntries[aIndex].Key, fEntries[aIndex].Value.get()};
}

// Destroys the node, so pointers to it end here. An unknown key is ignored.
void TPersistValue_Object::Remove(std::string_view aKey) {
  if (std::int64_t i = Find(aKey); i >= 0) {
    fEntries.erase(fEntries.begin() + i);
    RebuildIndex();
  }
}

// The index must go with the entries, or Find would follow positions that no longer exist. With no
// entries left the key mask can start afresh. Keys excluded from validation stay excluded.
void TPersistValue_Object::Clear() {
  fEntries.clear();
  fIndex.clear();
  fKeyMask = 0;
}

// Marks a key as known, so that it is not listed for validation; repeating a key changes nothing.
void TPersistValue_Object::ExcludeKeyFromValidation(const std::string& aKey) {
  // The first key, nearly always the type name's and asked for every object a load fills, is
  // kept in place; further ones in a list made on first use.
  if (!fHasExemptKey) {
    fExemptKey = aKey;
    fHasExemptKey = true;
    return;
  }
  if (fExemptKey == aKey) return;
  if (!fKeysNoValidation) fKeysNoValidation = std::make_unique<std::vector<std::string>>();
  if (std::find(fKeysNoValidation->begin(), fKeysNoValidation->end(), aKey) == fKeysNoValidation->end())
    fKeysNoValidation->push_back(aKey);
}

// Appends the object's keys to aList and then strikes out the exempt ones and those named by the
// type's DoNotValidateKeys attribute. Names already in aList are struck out as well if they match.
void TPersistValue_Object::GetKeysForValidation(const TRttiType* aNamedObject, std::vector<std::string>& aList) const {
  for (const auto& e : fEntries) aList.push_back(e.Key);
  UpdateKeysForValidation(aList);
  if (aNamedObject)
    if (const DoNotValidateKeys* a = FindAttribute<DoNotValidateKeys>(aNamedObject->Attributes))
      for (const std::string& k : a->fKeys)
        if (auto it = std::find(aList.begin(), aList.end(), k); it != aList.end()) aList.erase(it);
}

void TPersistValue_Object::UpdateKeysForValidation(std::vector<std::string>& aList) const {
  // The list of further keys is filled only after the first key is set, so no first key means
  // there is nothing to remove.
  if (!fHasExemptKey) return;
  std::erase_if(aList, [this](const std::string& k) {
    return k == fExemptKey || (fKeysNoValidation && std::find(fKeysNoValidation->begin(), fKeysNoValidation->end(),
                                                              k) != fKeysNoValidation->end());
  });
}

// Stored like any other entry, under the key the options name, so it replaces an entry of that
// key.
void TPersistValue_Object::Persist_TypeName(const TRttiType* aType) {
  if (aType && fPersist) Add_String(fPersist->Options().fNameTypeString, aType->QualifiedName());
}

void TPersistValue_Object::Persist_InstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions,
                                                  bool aIncludeByDefault) {
  // Unlike the Add_ methods, this call and the two below do not test fPersist: the object must
  // have been created with one.
  fPersist->Persist_InstanceValues(this, aInstance, aInstanceOptions, aIncludeByDefault);
}

void TPersistValue_Object::Load_InstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions,
                                               bool aIncludeByDefault) {
  fPersist->Load_InstanceValues(this, aInstance, aInstanceOptions, aIncludeByDefault);
}

const TRttiType* TPersistValue_Object::Load_TypeAsRttiType(const TRttiType* aFallbackValue) {
  return fPersist->Load_TypeAsRttiType(this, aFallbackValue);
}

// --- array ----------------------------------------------------------------------------------

TPersistValue* TPersistValue_Array::Add_PersistValue(std::unique_ptr<TPersistValue> aValue) {
  // A null node is not stored, so a failed conversion adds no gap to the list.
  if (!aValue) return nullptr;
  fList.push_back(std::move(aValue));
  return fList.back().get();
}

TPersistValue* TPersistValue_Array::AddValue(const TValue& aValue, const TRttiMember* aFieldOrProperty) {
  if (aValue.IsEmpty() || !fPersist) return nullptr;
  return Add_PersistValue(fPersist->FromValue(aValue, aFieldOrProperty));
}

TPersistValue_Object* TPersistValue_Array::Add_Object() {
  return static_cast<TPersistValue_Object*>(Add_PersistValue(std::make_unique<TPersistValue_Object>(fPersist)));
}
TPersistValue_Array* TPersistValue_Array::Add_Array() {
  return static_cast<TPersistValue_Array*>(Add_PersistValue(std::make_unique<TPersistValue_Array>(fPersist)));
}
TPersistValue_String* TPersistValue_Array::Add_String(std::string aValue) {
  return static_cast<TPersistValue_String*>(
      Add_PersistValue(std::make_unique<TPersistValue_String>(fPersist, std::move(aValue))));
}
TPersistValue* TPersistValue_Array::Add_Number(double aValue) { return Add_PersistValue(NumberOrSpecial(fPersist, aValue)); }
TPersistValue_Boolean* TPersistValue_Array::Add_Boolean(bool aValue) {
  return static_cast<TPersistValue_Boolean*>(Add_PersistValue(std::make_unique<TPersistValue_Boolean>(fPersist, aValue)));
}
TPersistValue_Null* TPersistValue_Array::Add_Null() {
  return static_cast<TPersistValue_Null*>(Add_PersistValue(std::make_unique<TPersistValue_Null>(fPersist)));
}
TPersistValue_Binary* TPersistValue_Array::Add_Binary(const TBytes& aValue) {
  return static_cast<TPersistValue_Binary*>(Add_PersistValue(std::make_unique<TPersistValue_Binary>(fPersist, aValue)));
}
TPersistValue_Binary* TPersistValue_Array::Add_Binary(TStream& aValue) {
  auto node = std::make_unique<TPersistValue_Binary>(fPersist);
  node->Value().LoadFromStream(aValue);
  return static_cast<TPersistValue_Binary*>(Add_PersistValue(std::move(node)));
}
// As with objects, text the decoder refuses still adds a node, with an empty stream.
TPersistValue_Binary* TPersistValue_Array::Add_Binary(std::string_view aBase64) {
  auto node = std::make_unique<TPersistValue_Binary>(fPersist);
  TPersist::TUtils::LoadStreamFromBase64String(aBase64, &node->Value());
  node->Value().SetPosition(0);
  return static_cast<TPersistValue_Binary*>(Add_PersistValue(std::move(node)));
}

// Throws ERangeError for -1 or for an index equal to the count.
TPersistValue* TPersistValue_Array::Get_Value(std::int64_t aIndex) const {
  CheckIndex(aIndex, fList.size());
  return fList[aIndex].get();
}

std::vector<TPersistValue*> TPersistValue_Array::GetAll_Value() const {
  std::vector<TPersistValue*> result;
  result.reserve(fList.size());
  for (auto& v : fList) result.push_back(v.get());
  return result;
}

// An index out of range throws from Get_Value instead of returning false. As with objects, true
// with an empty aValue means the node did not convert.
bool TPersistValue_Array::GetValue(std::int64_t aIndex, const TRttiType* aType, TValue& aValue) const {
  aValue.Reset();
  const TPersistValue* node = Get_Value(aIndex);
  if (!node) return false;
  if (fPersist && !fPersist->TryToValue(node, aType, nullptr, aValue)) aValue.Reset();
  return true;
}

TValue TPersistValue_Array::GetValueOrDefault(std::int64_t aIndex, const TRttiType* aType) const {
  TValue v;
  if (!GetValue(aIndex, aType, v)) return TValue::Make(aType);
  return v;
}

TValue TPersistValue_Array::GetValueOrDefault(std::int64_t aIndex, const TRttiType* aType,
                                              const TValue& aDefaultValue) const {
  TValue v;
  if (!GetValue(aIndex, aType, v)) return aDefaultValue;
  return v;
}

// Destroys the node and moves the later ones down by one, so a loop that deletes while counting up
// must not advance after a deletion.
void TPersistValue_Array::Delete(std::int64_t aIndex) {
  CheckIndex(aIndex, fList.size());
  fList.erase(fList.begin() + aIndex);
}

// Finds the node by address, not by content, and ignores one that is not in this array. On a match
// the node is destroyed, so aValue must not be used afterwards.
void TPersistValue_Array::Remove(const TPersistValue* aValue) {
  auto it = std::find_if(fList.begin(), fList.end(), [aValue](const auto& p) { return p.get() == aValue; });
  if (it != fList.end()) fList.erase(it);
}

}  // namespace persistence
