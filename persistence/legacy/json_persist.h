#pragma once
// The engine of the older JSON persistence layer and the proxies through which it reads and
// writes JSON objects and arrays.
//
// One TJsonPersist serves one load or save. It walks objects through their type descriptions
// (persistence/rtti), steered by the markers of markers.h, and owns every proxy it hands out
// and the root documents it creates or is given. Interceptors, type renames and enumeration
// renames are looked up in the engine's own registries first and in the process-wide ones
// second.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/exceptions.h"
#include "persistence/legacy/json_dom.h"
#include "persistence/legacy/markers.h"
#include "persistence/legacy/persist_types.h"
#include "persistence/rtti/declare.h"
#include "persistence/rtti/rtti.h"

namespace persistence::legacy {

class TCustomJsonProxy;
class TJsonObjectProxy;
class TJsonArrayProxy;

/// Object graphs nested deeper than the engine follows (a cycle through non-owning references).
class EInfiniteLoop : public Exception { using Exception::Exception; };

class TJsonPersist {
 public:
  /// Key of the enumeration renames: an old name (OldValue -1) or an old ordinal (empty
  /// OldName) of the enumeration TypeInfo. Names compare exactly.
  struct TEnumerationInfo {
    const TRttiType* TypeInfo = nullptr;
    std::string OldName;
    int OldValue = -1;
    static TEnumerationInfo Create(const TRttiType* aTypeInfo, std::string aOldName, int aOldValue) {
      return {aTypeInfo, std::move(aOldName), aOldValue};
    }
    bool operator==(const TEnumerationInfo&) const = default;
  };
  struct TEnumerationInfoHash {
    std::size_t operator()(const TEnumerationInfo& a) const;
  };
  using TEnumerationMap = std::unordered_map<TEnumerationInfo, std::string, TEnumerationInfoHash>;

  /// What the list handling knows of a list class: its operations (Add, Clear, the item storage
  /// and Count, through the type description) and its item type.
  struct TListInfo {
    bool Valid = false;
    const TRttiType* DeclaringType = nullptr;  // the class in the chain that declares the list
    const TListOps* Ops = nullptr;
    const TRttiType* ItemType = nullptr;
  };

  TJsonPersist();
  ~TJsonPersist();
  TJsonPersist(const TJsonPersist&) = delete;
  TJsonPersist& operator=(const TJsonPersist&) = delete;

  /// A new empty root owned by the engine, and a proxy on it.
  TJsonObjectProxy* CreateRootObject();
  TJsonArrayProxy* CreateRootArray();
  /// A proxy on a root the caller keeps owning.
  TJsonObjectProxy* SetRootObject(TJSONObject* aJsonObject);
  TJsonArrayProxy* SetRootArray(TJSONArray* aJsonArray);
  /// A proxy on a root whose ownership passes to the engine (a parsed document).
  TJsonObjectProxy* AdoptRootObject(std::unique_ptr<TJSONObject> aJsonObject);
  /// Empties the caches and frees every proxy and owned root.
  void Flush();

  // Registries of this engine. Types are keyed by qualified name; an empty class is ignored.
  void Register_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor);
  void Register_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor);
  void Unregister_RecordInterceptor(const TRttiType* aType);
  void Unregister_InstanceInterceptor(const TRttiType* aType);
  void Register_TypeMapping(const std::string& aOldQualifiedName, const std::string& aNewQualifiedName);
  void Unregister_TypeMapping(const std::string& aOldQualifiedName);
  void Register_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName);
  void Unregister_EnumerationMapping(const TEnumerationInfo& aOld);

  // The process-wide registries (the built-in GUID and image interceptors are in them).
  static void Register_Global_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor);
  static void Register_Global_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor);
  static void Unregister_Global_RecordInterceptor(const TRttiType* aType);
  static void Unregister_Global_InstanceInterceptor(const TRttiType* aType);
  static void Register_Global_TypeMapping(const std::string& aOldQualifiedName, const std::string& aNewQualifiedName);
  static void Unregister_Global_TypeMapping(const std::string& aOldQualifiedName);
  static void Register_Global_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName);
  static void Unregister_Global_EnumerationMapping(const TEnumerationInfo& aOld);

  /// The list description of a list class (cached per qualified name).
  const TListInfo& _GetListInfo(const TRttiType* aListType);

  // Conversions used by the proxies.
  /// A new JSON value for the value at aData of aType, or nothing (classes, interfaces, ...).
  std::unique_ptr<TJSONValue> ValueToJson(const void* aData, const TRttiType* aType, const TRttiMember* aFieldOrProperty);
  std::unique_ptr<TJSONValue> ValueToJson(const TValue& aValue, const TRttiMember* aFieldOrProperty);
  /// The value of aJson as aType, or the empty value when the JSON does not fit (a number that
  /// names no member of an enumeration included). A number outside an integer type's range
  /// raises EConvertError naming the member being read. Elements of arrays and fields of
  /// records that do not fit take their zero value and are recorded in Warnings().
  TValue JsonToValue(const TJSONValue* aJson, const TRttiType* aType, const TRttiMember* aFieldOrProperty = nullptr);
  /// A new instance through the parameterless constructor, or nothing.
  TOwnedInstance CreateInstance(const TRttiType* aType);
  TRecordInterceptorClass FindRecordInterceptor(const TRttiType* aType, const TRttiMember* aFieldOrProperty) const;
  TInstanceInterceptorClass FindInstanceInterceptor(const TRttiType* aType, const TRttiMember* aFieldOrProperty) const;
  std::string MapTypeName(const std::string& aName) const;

  /// The members being read or written, for messages: "\r\nCurrent path: Unit.TRoot: FList[2].FKind".
  std::string Path_Print() const;

  /// The present values that did not fit their member and left it at its zero value, the list
  /// elements that were left out and the lists without their item array, one line each: the
  /// key and the value as written (or that the key is missing), what was done instead, then
  /// where it is.
  const std::vector<std::string>& Warnings() const { return fWarnings; }

 private:
  friend class TJsonObjectProxy;
  friend class TJsonArrayProxy;
  friend class TCustomJsonProxy;
  class TWalkGuard;
  class TPathGuard;

  void AddNestedInstance(TJsonObjectProxy* aParent, const std::string& aKey, TInstance aInstance,
                         const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions);
  void SetNestedInstance(TJsonObjectProxy* aParent, const std::string& aKey, TInstance aInstance,
                         const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions);
  bool LookupEnumerationMapping(const TEnumerationInfo& aKey, std::string& aNewName) const;
  bool HasEnumerationMappings() const;
  int OrdinalFromNumber(const TRttiType* aEnumType, const TJSONNumber* aNumber);
  /// Records a present value that did not fit (aKey may be empty for an element of an array);
  /// aOutcome says what the reader did instead.
  void WarnUnread(const std::string& aKey, const TJSONValue* aJson, const TRttiType* aType,
                  std::string_view aOutcome = "the default is used");
  void WarnUnread(const std::string& aKey, const TJSONValue* aJson, std::string_view aTypeName,
                  std::string_view aOutcome);
  /// Records a key that an object of aType must hold and does not.
  void WarnMissing(const std::string& aKey, const TRttiType* aType, std::string_view aOutcome);
  /// Records, once per object and key, a key that aObject gives more than once, with the value
  /// taken (the first).
  void WarnGivenTwice(const TJSONObject* aObject, const std::string& aKey, const TJSONValue* aTaken);

  std::map<std::string, TRecordInterceptorClass> fRecordInterceptors;
  std::map<std::string, TInstanceInterceptorClass> fInstanceInterceptors;
  std::map<std::string, std::string> fTypeMap;
  TEnumerationMap fEnumerationMap;
  std::map<std::string, bool> fConstructors;
  std::map<std::string, TListInfo> fListInfos;
  std::vector<std::unique_ptr<TCustomJsonProxy>> fOwnedItems;
  std::vector<std::unique_ptr<TJSONValue>> fOwnedRoots;
  std::vector<std::string> fPath;
  std::vector<std::string> fWarnings;
  std::set<std::pair<const TJSONObject*, std::string>> fGivenTwice;  // warned already
  int fDepth = 0;
};

class TCustomJsonProxy {
 public:
  virtual ~TCustomJsonProxy() = default;
  TJsonPersist* JsonPersist() const { return fJsonPersist; }

 protected:
  explicit TCustomJsonProxy(TJsonPersist* aOwner) : fJsonPersist(aOwner) {}
  /// Hands a new proxy to its engine, which owns it from then on.
  template <class P>
  static P* Own(std::unique_ptr<P> aProxy) {
    P* raw = aProxy.get();
    raw->fJsonPersist->fOwnedItems.push_back(std::move(aProxy));
    return raw;
  }

  TJsonPersist* fJsonPersist;
};

/// A JSON object seen by the engine. Keys compare exactly; the first pair of a name counts.
class TJsonObjectProxy : public TCustomJsonProxy {
 public:
  /// A proxy on aJsonObject (not owned), owned by aOwner.
  static TJsonObjectProxy* Create(TJSONObject* aJsonObject, TJsonPersist* aOwner);
  TJSONObject* JsonObject() const { return fJsonObject; }

  // Writing
  /// Adds the pair when the value has a JSON form.
  void AddValue(const std::string& aName, const TValue& aValue, const TRttiMember* aFieldOrProperty = nullptr);
  void AddValue(const std::string& aName, const std::string& aValue);
  void AddJsonValue(const std::string& aName, std::unique_ptr<TJSONValue> aValue);
  TJsonObjectProxy* AddObject(const std::string& aName);
  TJsonArrayProxy* AddArray(const std::string& aName);
  /// "@Type" with the qualified name of the type (or class).
  void AddTypeName(const TRttiType* aRttiType);
  void AddInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions);
  void AddListInstanceValues(TInstance aInstance);
  void AddObjectListInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions);

  // Reading
  TJSONValue* GetJsonValue(const std::string& aName) const { return fJsonObject->GetValue(aName); }
  /// Name and value of the pair at aIndex; an empty name and no value outside the object.
  std::pair<std::string, TJSONValue*> GetJsonPair(std::size_t aIndex) const;
  std::size_t Count() const { return fJsonObject->Count(); }
  /// A new proxy when the value under aName is an object (an array), else nullptr.
  TJsonObjectProxy* GetObject(const std::string& aName);
  TJsonArrayProxy* GetArray(const std::string& aName);
  /// The same for the array of aOwner's aItemType items, read by hand: a present value that is
  /// no array is recorded in the engine's warnings with its place (a missing key is not).
  TJsonArrayProxy* GetArray(TInstance aOwner, const std::string& aName, const TRttiType* aItemType);
  /// True when the key exists; aValue is then the converted value (possibly empty).
  bool GetValue(const std::string& aName, const TRttiType* aType, TValue& aValue);
  bool GetValue(const std::string& aName, std::string& aValue);
  TValue GetValueOrDefault(const std::string& aName, const TRttiType* aType);
  TValue GetValueOrDefault(const std::string& aName, const TRttiType* aType, const TValue& aDefault);
  std::string GetValueOrDefault(const std::string& aName, const std::string& aDefault);
  /// The type "@Type" names (mapped through the type renames), or the fallback when the key is
  /// missing or empty or names no type.
  const TRttiType* GetTypeName(const TRttiType* aFallbackValue);
  /// The same, for classes only.
  const TRttiType* GetTypeAsClass(const TRttiType* aFallbackValue);
  void SetInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions);
  void SetListInstanceValues(TInstance aInstance, bool aClearListBeforeLoad);
  void SetObjectListInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions,
                                   bool aClearListBeforeLoad);

  /// Iterates the values of the pairs in order.
  class TEnumerator {
   public:
    TEnumerator(const TJSONObject* aJsonObject, std::size_t aIndex) : fJsonObject(aJsonObject), fIndex(aIndex) {}
    TJSONValue* operator*() const { return fJsonObject->Pairs(fIndex).Value.get(); }
    TEnumerator& operator++() { ++fIndex; return *this; }
    bool operator!=(const TEnumerator& o) const { return fIndex != o.fIndex; }

   private:
    const TJSONObject* fJsonObject;
    std::size_t fIndex;
  };
  TEnumerator begin() const { return {fJsonObject, 0}; }
  TEnumerator end() const { return {fJsonObject, fJsonObject->Count()}; }

 private:
  TJsonObjectProxy(TJSONObject* aJsonObject, TJsonPersist* aOwner) : TCustomJsonProxy(aOwner), fJsonObject(aJsonObject) {}
  /// Warns when "@Items" is missing or holds a value that is no array (null included): a list's
  /// items that cannot be read.
  void WarnItemsNoArray(const TRttiType* aListType, bool aCleared);
  /// The value of the first pair named aName, as every read here takes it; a name given more
  /// than once is recorded in Warnings() with the value taken.
  TJSONValue* Lookup(const std::string& aName);
  TJSONObject* fJsonObject;
};

class TJsonArrayProxy : public TCustomJsonProxy {
 public:
  static TJsonArrayProxy* Create(TJSONArray* aJsonArray, TJsonPersist* aOwner);
  TJSONArray* JsonArray() const { return fJsonArray; }

  /// Appends the value when it has a JSON form.
  void AddValue(const TValue& aValue, const TRttiMember* aFieldOrProperty = nullptr);
  void AddJsonValue(std::unique_ptr<TJSONValue> aValue);
  TJsonObjectProxy* AddObject();
  TJsonArrayProxy* AddArray();

  TJSONValue* GetJsonValue(std::size_t aIndex) const { return fJsonArray->Items(aIndex); }
  std::size_t Count() const { return fJsonArray->Count(); }
  bool GetValue(std::size_t aIndex, const TRttiType* aType, TValue& aValue);
  TValue GetValueOrDefault(std::size_t aIndex, const TRttiType* aType);
  TValue GetValueOrDefault(std::size_t aIndex, const TRttiType* aType, const TValue& aDefault);
  /// A proxy for every element that is an object, in order; other elements are skipped.
  std::vector<TJsonObjectProxy*> GetObjects();
  /// The same for the array under aKey of aOwner whose elements are read by hand as aItemType
  /// objects: each element left out is recorded in the engine's warnings, with its place.
  std::vector<TJsonObjectProxy*> GetObjects(TInstance aOwner, const std::string& aKey, const TRttiType* aItemType);

  class TEnumerator {
   public:
    TEnumerator(const TJSONArray* aJsonArray, std::size_t aIndex) : fJsonArray(aJsonArray), fIndex(aIndex) {}
    TJSONValue* operator*() const { return fJsonArray->Items(fIndex); }
    TEnumerator& operator++() { ++fIndex; return *this; }
    bool operator!=(const TEnumerator& o) const { return fIndex != o.fIndex; }

   private:
    const TJSONArray* fJsonArray;
    std::size_t fIndex;
  };
  TEnumerator begin() const { return {fJsonArray, 0}; }
  TEnumerator end() const { return {fJsonArray, fJsonArray->Count()}; }

 private:
  TJsonArrayProxy(TJSONArray* aJsonArray, TJsonPersist* aOwner) : TCustomJsonProxy(aOwner), fJsonArray(aJsonArray) {}
  TJSONArray* fJsonArray;
};

// --- interceptors ---------------------------------------------------------------------------

class TCustomInterceptor {
 public:
  explicit TCustomInterceptor(TJsonPersist* aJsonPersist) : fJsonPersist(aJsonPersist) {}
  virtual ~TCustomInterceptor() = default;

 protected:
  TJsonPersist* fJsonPersist;
};

/// Takes over the JSON form of a record type.
class TRecordInterceptor : public TCustomInterceptor {
 public:
  using TBase = TRecordInterceptor;
  using TCustomInterceptor::TCustomInterceptor;
  /// The JSON value of the record at aRecord (of aType), or nothing.
  virtual std::unique_ptr<TJSONValue> RecordToJson(const void* aRecord, const TRttiType* aType,
                                                   const TRttiMember* aFieldOrProperty) = 0;
  /// The record of aSource, or the empty value.
  virtual TValue JsonToRecord(const TJSONValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty) = 0;
};

/// Takes over writing and reading an object under a key of its parent.
class TInstanceInterceptor : public TCustomInterceptor {
 public:
  using TBase = TInstanceInterceptor;
  using TCustomInterceptor::TCustomInterceptor;
  virtual void AddInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance,
                                const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions) = 0;
  virtual void SetInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance,
                                const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions) = 0;
};

/// The class reference of an interceptor class I.
template <class I>
auto InterceptorClass() {
  using B = typename I::TBase;
  return static_cast<B* (*)(TJsonPersist*)>([](TJsonPersist* aPersist) -> B* { return new I(aPersist); });
}

}  // namespace persistence::legacy
