#pragma once
// The value tree: what the engine makes of an object graph and what the back ends print and
// parse. A node owns its children; an object keeps its keys in insertion order, and adding
// under an existing key replaces the node and moves the key to the end.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/persist_types.h"
#include "persistence/rtti/rtti.h"
#include "persistence/stream.h"

namespace persistence {

namespace detail {
/// A hash of a member key, inline and eight bytes a step: the keys of the tree's index and of the
/// writer's duplicate check are short names, hashed for nearly every value read or written.
inline std::uint64_t KeyHash(std::string_view aKey) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = aKey.size() * kMul;
  const auto* p = reinterpret_cast<const unsigned char*>(aKey.data());
  std::size_t n = aKey.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= static_cast<std::uint64_t>(p[k]) << (8 * k);
    h = (h ^ v) * kMul;
    h ^= h >> 29;
  }
  if (n > 0) {
    // The last one to seven bytes: two loads of four that may overlap, or the bytes one by one.
    std::uint64_t v = 0;
    if (n >= 4) {
      std::uint32_t lo, hi;
      std::memcpy(&lo, p, 4);
      std::memcpy(&hi, p + n - 4, 4);
      v = static_cast<std::uint64_t>(hi) << 32 | lo;
    } else {
      for (std::size_t k = 0; k < n; ++k) v |= static_cast<std::uint64_t>(p[k]) << (8 * k);
    }
    h = (h ^ v) * kMul;
    h ^= h >> 29;
  }
  return h ^ (h >> 32);
}
/// The key's bit in a 64-bit mask of the keys seen: a clear bit means a key not seen yet.
inline std::uint64_t KeyBit(std::uint64_t aHash) { return std::uint64_t{1} << (aHash & 63); }
/// The storage of the tree's nodes: a text read makes hundreds of small nodes and drops them
/// together, so each thread keeps the blocks of the nodes it freed for the next ones.
void* AllocateNode(std::size_t aSize);
void FreeNode(void* aBlock, std::size_t aSize) noexcept;
}  // namespace detail

class TPersist;
class TPersistValue_Object;
class TPersistValue_Array;
class TPersistValue_String;
class TPersistValue_Number;
class TPersistValue_Boolean;
class TPersistValue_Null;
class TPersistValue_Binary;

enum class TPersistValueKind { pvkObject, pvkArray, pvkString, pvkNumber, pvkBoolean, pvkNull, pvkBinary };

class TPersistValue {
 public:
  explicit TPersistValue(TPersist* aParentPersist) : fPersist(aParentPersist) {}
  virtual ~TPersistValue() = default;
  static void* operator new(std::size_t aSize) { return detail::AllocateNode(aSize); }
  static void operator delete(void* aBlock, std::size_t aSize) noexcept { detail::FreeNode(aBlock, aSize); }
  TPersistValue(const TPersistValue&) = delete;
  TPersistValue& operator=(const TPersistValue&) = delete;

  virtual TPersistValueKind Kind() const = 0;
  TPersist* Persist() const { return fPersist; }

  void Meta_Add(const std::string& aKey, const std::string& aValue);
  void Meta_Assign(const TPersistValue* aSource);
  bool Meta_HasKey(const std::string& aKey) const;
  bool Meta_TryGetValue(const std::string& aKey, std::string& aValue) const;

 protected:
  TPersist* fPersist;
  std::unique_ptr<std::map<std::string, std::string>> fMeta;  // created on first use
};

class TPersistValue_String : public TPersistValue {
 public:
  TPersistValue_String(TPersist* aPersist, std::string aValue) : TPersistValue(aPersist), fValue(std::move(aValue)) {}
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkString; }
  const std::string& Value() const { return fValue; }
  std::string fValue;
};

class TPersistValue_Number : public TPersistValue {
 public:
  TPersistValue_Number(TPersist* aPersist, double aValue) : TPersistValue(aPersist), fValue(aValue) {}
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkNumber; }
  double Value() const { return fValue; }
  /// Truncated toward zero (limited to the type's range; NaN is 0).
  std::int32_t AsInteger() const;
  std::int64_t AsInt64() const;
  double fValue;
};

class TPersistValue_Boolean : public TPersistValue {
 public:
  TPersistValue_Boolean(TPersist* aPersist, bool aValue) : TPersistValue(aPersist), fValue(aValue) {}
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkBoolean; }
  bool Value() const { return fValue; }
  bool fValue;
};

class TPersistValue_Null : public TPersistValue {
 public:
  using TPersistValue::TPersistValue;
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkNull; }
};

class TPersistValue_Binary : public TPersistValue {
 public:
  using TPersistValue::TPersistValue;
  TPersistValue_Binary(TPersist* aPersist, TBytes aBytes) : TPersistValue(aPersist), fValue(std::move(aBytes)) {}
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkBinary; }
  TMemoryStream& Value() { return fValue; }
  const TMemoryStream& Value() const { return fValue; }
  TMemoryStream fValue;
};

/// Node kind for the typed getters.
template <class N> constexpr TPersistValueKind KindOf();
template <> constexpr TPersistValueKind KindOf<TPersistValue_Object>() { return TPersistValueKind::pvkObject; }
template <> constexpr TPersistValueKind KindOf<TPersistValue_Array>() { return TPersistValueKind::pvkArray; }
template <> constexpr TPersistValueKind KindOf<TPersistValue_String>() { return TPersistValueKind::pvkString; }
template <> constexpr TPersistValueKind KindOf<TPersistValue_Number>() { return TPersistValueKind::pvkNumber; }
template <> constexpr TPersistValueKind KindOf<TPersistValue_Boolean>() { return TPersistValueKind::pvkBoolean; }
template <> constexpr TPersistValueKind KindOf<TPersistValue_Null>() { return TPersistValueKind::pvkNull; }
template <> constexpr TPersistValueKind KindOf<TPersistValue_Binary>() { return TPersistValueKind::pvkBinary; }

/// The node as N when it is of that kind, else nullptr.
template <class N>
N* As(TPersistValue* aValue) {
  return aValue && aValue->Kind() == KindOf<N>() ? static_cast<N*>(aValue) : nullptr;
}
template <class N>
const N* As(const TPersistValue* aValue) {
  return aValue && aValue->Kind() == KindOf<N>() ? static_cast<const N*>(aValue) : nullptr;
}

/// Orders (key, value) pairs by key in natural order.
struct TPersistValue_Pair_Comparer {
  template <class P>
  bool operator()(const P& a, const P& b) const { return Less(a.first, b.first); }
  static bool Less(std::string_view a, std::string_view b);
};

class TPersistValue_Object : public TPersistValue {
 public:
  struct TEntry {
    std::string Key;
    std::unique_ptr<TPersistValue> Value;
  };
  using TPair = std::pair<std::string, TPersistValue*>;

  using TPersistValue::TPersistValue;
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkObject; }

  /// Removes any node under aKey; stores aValue (when present) with aKey last in key order.
  TPersistValue* Add_PersistValue(std::string_view aKey, std::unique_ptr<TPersistValue> aValue);
  /// Converts a typed value through the engine and adds the node (nothing for no node).
  TPersistValue* AddValue(std::string_view aKey, const TValue& aValue, const TRttiMember* aFieldOrProperty = nullptr);
  TPersistValue* AddValue_Property(std::string_view aKey, TInstance aInstance, const TRttiMember* aProperty);
  TPersistValue_Object* Add_Object(std::string_view aKey);
  TPersistValue_Array* Add_Array(std::string_view aKey);
  TPersistValue_String* Add_String(std::string_view aKey, std::string aValue);
  TPersistValue_Boolean* Add_Boolean(std::string_view aKey, bool aValue);
  TPersistValue_Null* Add_Null(std::string_view aKey);
  /// Through the engine's float conversion: an infinity or NaN may become a string or null.
  TPersistValue* Add_Number(std::string_view aKey, double aValue);
  TPersistValue_Binary* Add_Binary(std::string_view aKey, const TBytes& aValue);
  TPersistValue_Binary* Add_Binary(std::string_view aKey, TStream& aValue);
  TPersistValue_Binary* Add_Binary(std::string_view aKey, std::string_view aBase64);

  TPersistValue* Get_Value(std::string_view aKey) const;
  TPersistValue_Object* Get_Object(std::string_view aKey) const { return As<TPersistValue_Object>(Get_Value(aKey)); }
  TPersistValue_Array* Get_Array(std::string_view aKey) const { return As<TPersistValue_Array>(Get_Value(aKey)); }
  TPersistValue_String* Get_String(std::string_view aKey) const { return As<TPersistValue_String>(Get_Value(aKey)); }
  TPersistValue_Number* Get_Number(std::string_view aKey) const { return As<TPersistValue_Number>(Get_Value(aKey)); }
  TPersistValue_Boolean* Get_Boolean(std::string_view aKey) const { return As<TPersistValue_Boolean>(Get_Value(aKey)); }
  TPersistValue_Null* Get_Null(std::string_view aKey) const { return As<TPersistValue_Null>(Get_Value(aKey)); }
  TPersistValue_Binary* Get_Binary(std::string_view aKey) const { return As<TPersistValue_Binary>(Get_Value(aKey)); }

  /// All nodes in key order, or in natural key order when aSortByKey.
  std::vector<TPersistValue*> GetAll_Value(bool aSortByKey = false) const;
  std::vector<TPair> GetAllPairs_Value(bool aSortByKey = false) const;
  template <class N>
  std::vector<N*> GetAll(bool aSortByKey = false) const;
  template <class N>
  std::vector<std::pair<std::string, N*>> GetAllPairs(bool aSortByKey = false) const;
  std::vector<TPersistValue_Object*> GetAll_Object(bool s = false) const { return GetAll<TPersistValue_Object>(s); }
  std::vector<TPersistValue_Array*> GetAll_Array(bool s = false) const { return GetAll<TPersistValue_Array>(s); }
  std::vector<TPersistValue_String*> GetAll_String(bool s = false) const { return GetAll<TPersistValue_String>(s); }
  std::vector<TPersistValue_Number*> GetAll_Number(bool s = false) const { return GetAll<TPersistValue_Number>(s); }
  std::vector<TPersistValue_Boolean*> GetAll_Boolean(bool s = false) const { return GetAll<TPersistValue_Boolean>(s); }
  std::vector<TPersistValue_Null*> GetAll_Null(bool s = false) const { return GetAll<TPersistValue_Null>(s); }
  std::vector<TPersistValue_Binary*> GetAll_Binary(bool s = false) const { return GetAll<TPersistValue_Binary>(s); }

  /// Converts the node under aKey to aType; true when the key exists (aValue is empty when the
  /// key is missing or the node does not convert).
  bool GetValue(std::string_view aKey, const TRttiType* aType, const TRttiMember* aFieldOrProperty, TValue& aValue) const;
  TValue GetValueOrDefault(std::string_view aKey, const TRttiType* aType) const;
  TValue GetValueOrDefault(std::string_view aKey, const TRttiType* aType, const TValue& aDefaultValue) const;
  /// Every node converted to aType; nodes that do not convert are left out.
  std::vector<TValue> GetAllValues(const TRttiType* aType, bool aSortByKey = false) const;
  std::vector<std::pair<std::string, TValue>> GetAllPairs(const TRttiType* aType, bool aSortByKey = false) const;

  TPersistValue* GetValueByKey(std::string_view aKey) const { return Get_Value(aKey); }
  /// By position in key order; nullptr outside the range.
  TPersistValue* GetValueByIndex(std::int64_t aIndex) const;
  TPair GetPairByKey(std::string_view aKey) const;
  TPair GetPairByIndex(std::int64_t aIndex) const;
  bool HasKey(std::string_view aKey) const { return Find(aKey) >= 0; }
  void Remove(std::string_view aKey);
  void Clear();
  std::size_t Count() const { return fEntries.size(); }
  void Reserve(std::size_t aCount) { fEntries.reserve(aCount); }
  auto begin() const { return fEntries.cbegin(); }
  auto end() const { return fEntries.cend(); }

  void ExcludeKeyFromValidation(const std::string& aKey);
  /// The keys to account for when filling an object of aNamedObject: all keys in key order,
  /// without the exempt keys and those of the type's DoNotValidateKeys.
  void GetKeysForValidation(const TRttiType* aNamedObject, std::vector<std::string>& aList) const;
  void UpdateKeysForValidation(std::vector<std::string>& aList) const;
  /// Meta entries from attributes of the instance's class: no attribute of this system carries
  /// any, so nothing is added.
  void AddMetaInfoFromAttributes(TInstance aInstance) {}

  // The object walk (see TPersist).
  void Persist_TypeName(const TRttiType* aType);
  void Persist_InstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions, bool aIncludeByDefault);
  void Load_InstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions, bool aIncludeByDefault);
  const TRttiType* Load_TypeAsRttiType(const TRttiType* aFallbackValue);
  const TRttiType* Load_TypeAsClass(const TRttiType* aFallbackValue) { return Load_TypeAsRttiType(aFallbackValue); }

 private:
  std::int64_t Find(std::string_view aKey) const;
  void RebuildIndex();
  void IndexEntry(std::size_t aPosition);

  std::vector<TEntry> fEntries;  // the key order
  // For larger objects: positions in fEntries by the hash of their key, open addressing with
  // linear probing (0 is a free slot, else position + 1), at most half full. A key is compared
  // where fEntries holds it: no copy of it, and one allocation per growth instead of two per key.
  std::vector<std::uint32_t> fIndex;
  std::uint64_t fKeyMask = 0;    // bit (hash mod 64) of every key added since the last Clear
  // Where the next key looked for is likely to be: lookups write it, so a tree is used by one
  // thread at a time, as every load and save does.
  mutable std::size_t fNext = 0;
  bool fHasExemptKey = false;  // whether fExemptKey is one of the keys left out of the validation
  std::string fExemptKey;
  std::unique_ptr<std::vector<std::string>> fKeysNoValidation;  // any further ones, created on first use
};

class TPersistValue_Array : public TPersistValue {
 public:
  using TPersistValue::TPersistValue;
  TPersistValueKind Kind() const override { return TPersistValueKind::pvkArray; }

  /// Appends aValue (nothing for no value).
  TPersistValue* Add_PersistValue(std::unique_ptr<TPersistValue> aValue);
  TPersistValue* AddValue(const TValue& aValue, const TRttiMember* aFieldOrProperty = nullptr);
  TPersistValue_Object* Add_Object();
  TPersistValue_Array* Add_Array();
  TPersistValue_String* Add_String(std::string aValue);
  TPersistValue* Add_Number(double aValue);
  TPersistValue_Boolean* Add_Boolean(bool aValue);
  TPersistValue_Null* Add_Null();
  TPersistValue_Binary* Add_Binary(const TBytes& aValue);
  TPersistValue_Binary* Add_Binary(TStream& aValue);
  TPersistValue_Binary* Add_Binary(std::string_view aBase64);

  /// Index access outside the range raises ERangeError.
  TPersistValue* Get_Value(std::int64_t aIndex) const;
  TPersistValue_Object* Get_Object(std::int64_t i) const { return As<TPersistValue_Object>(Get_Value(i)); }
  TPersistValue_Array* Get_Array(std::int64_t i) const { return As<TPersistValue_Array>(Get_Value(i)); }
  TPersistValue_String* Get_String(std::int64_t i) const { return As<TPersistValue_String>(Get_Value(i)); }
  TPersistValue_Number* Get_Number(std::int64_t i) const { return As<TPersistValue_Number>(Get_Value(i)); }
  TPersistValue_Boolean* Get_Boolean(std::int64_t i) const { return As<TPersistValue_Boolean>(Get_Value(i)); }
  TPersistValue_Null* Get_Null(std::int64_t i) const { return As<TPersistValue_Null>(Get_Value(i)); }
  TPersistValue_Binary* Get_Binary(std::int64_t i) const { return As<TPersistValue_Binary>(Get_Value(i)); }

  std::vector<TPersistValue*> GetAll_Value() const;
  template <class N>
  std::vector<N*> GetAll() const;

  /// False when the index holds nothing (out of range: ERangeError).
  bool GetValue(std::int64_t aIndex, const TRttiType* aType, TValue& aValue) const;
  TValue GetValueOrDefault(std::int64_t aIndex, const TRttiType* aType) const;
  TValue GetValueOrDefault(std::int64_t aIndex, const TRttiType* aType, const TValue& aDefaultValue) const;
  TPersistValue* GetValueByIndex(std::int64_t aIndex) const { return Get_Value(aIndex); }
  void Delete(std::int64_t aIndex);
  void Remove(const TPersistValue* aValue);
  void Clear() { fList.clear(); }
  std::size_t Count() const { return fList.size(); }
  auto begin() const { return fList.cbegin(); }
  auto end() const { return fList.cend(); }
  void AddMetaInfoFromAttributes(TInstance aInstance) {}

 private:
  std::vector<std::unique_ptr<TPersistValue>> fList;
};

template <class N>
std::vector<N*> TPersistValue_Object::GetAll(bool aSortByKey) const {
  std::vector<N*> result;
  for (auto& [key, value] : GetAllPairs_Value(aSortByKey))
    if (N* n = As<N>(value)) result.push_back(n);
  return result;
}

template <class N>
std::vector<std::pair<std::string, N*>> TPersistValue_Object::GetAllPairs(bool aSortByKey) const {
  std::vector<std::pair<std::string, N*>> result;
  for (auto& [key, value] : GetAllPairs_Value(aSortByKey))
    if (N* n = As<N>(value)) result.emplace_back(key, n);
  return result;
}

template <class N>
std::vector<N*> TPersistValue_Array::GetAll() const {
  std::vector<N*> result;
  for (auto& v : fList)
    if (N* n = As<N>(v.get())) result.push_back(n);
  return result;
}

}  // namespace persistence
