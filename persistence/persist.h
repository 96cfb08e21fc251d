#pragma once
// The persist engine: one engine serves one save or load. It holds the options, its
// interceptor registries, type and enumeration maps and caches, owns the value trees it
// creates, walks objects into trees and back, and keeps the path of visited members for the
// messages of its checks.
//
// Loading a JSON text (Object_LoadFromJsonString of the back ends, persistence/backend) tries
// two readers. First the one-pass reader of persistence/backend/json_reader.cpp
// (detail::LoadJsonObjectDirect) fills the objects straight from the text, without a value
// tree, through the load steps below. It declines, having changed nothing, for a text it
// cannot take as it stands (invalid JSON, over the limits, a number beyond a double, no object
// at the top, a key given twice in an object or written with escapes) and for an engine whose
// options check for keys no member takes (fValidation_NoUnusedData), convert names or read
// untyped lists (fAllowLoadFromUntyped). With every member required
// (fValidation_AllFieldsOrPropsRequired) it reads the text and hands a text it refuses to the
// tree reader, which names the first fault in member order.
// Then the tree reader is used: the text becomes a value tree (ParseJsonToTree: a one-pass
// parse, else the JSON library, which also words the error) and this engine's walk fills the
// objects from it. Streams and files (compressed or not) are always read through the tree.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/attributes.h"
#include "persistence/exceptions.h"
#include "persistence/persist_types.h"
#include "persistence/persist_value.h"
#include "persistence/rtti/declare.h"
#include "persistence/rtti/rtti.h"

namespace persistence {

class EUnhandledFieldOrPropType : public Exception { using Exception::Exception; };
class ETypeNotFound : public Exception { using Exception::Exception; };
class EListTypeError : public Exception { using Exception::Exception; };
class EInfiniteLoop : public Exception { using Exception::Exception; };
class ENoDefaultConstructor : public Exception { using Exception::Exception; };
class ESuspiciousConstructorChain : public Exception { using Exception::Exception; };
class ENoInterfaceInterceptor : public Exception { using Exception::Exception; };
class EMissingDataForFieldOrProp : public Exception { using Exception::Exception; };
class EUnusedData : public Exception { using Exception::Exception; };
/// An object-list item the load would have left out: no object, or no instance of its class.
class EListItemNotRead : public Exception { using Exception::Exception; };
/// An object of the text gives one key twice (with fValidation_KeysOnce).
class EKeyGivenTwice : public Exception { using Exception::Exception; };

class TPersist {
 public:
  class TOptions {
   public:
    TOptions() { Reset(); }
    void Reset();
    /// Resets, then copies every option of aSource when one is given.
    void Assign(const TOptions* aSource);

    bool fAutoList_RequireAttributes;
    bool fAutoList_Compact;
    bool fPersistEnumAsString;
    bool fPersistSetAsArray;
    bool fPersistDateTimeAsIsoString;
    bool fPersistInfinityAsString;
    bool fPersistNanAsString;
    bool fAllowLoadFromUntyped;
    TPersistNameConversion fNameConversion;
    std::string fNameItemsArray;
    std::string fNameTypeString;
    bool fDiag_NumberConvertError;
    bool fDiag_DateTimeConvertError;
    bool fDiag_EnumConvertError;
    bool fDiag_UnhandledFieldOrPropType;
    bool fDiag_TypeNotFound;
    bool fDiag_ListTypeError;
    bool fDiag_InfiniteLoop;
    bool fDiag_NoDefaultConstructor;
    bool fDiag_SuspiciousConstructorChain;
    bool fDiag_NoInterfaceInterceptor;
    /// An object-list item that is no object, or whose class cannot be made, raises
    /// EListItemNotRead instead of being left out (value-list items are never left out).
    bool fDiag_ListItemNotRead;
    bool fValidation_AllFieldsOrPropsRequired;
    bool fValidation_NoUnusedData;
    /// An object of the text that gives a key twice raises EKeyGivenTwice with its place,
    /// where a reader would otherwise keep one of the two values without a word.
    bool fValidation_KeysOnce;
    /// A float member read from "Infinity", "-Infinity" or "NaN" raises EConvertError with its
    /// place, unless the member (or the record member holding it) carries PersistInfinite,
    /// which lets it take the two infinities. (null for a number: fDiag_NumberConvertError.)
    bool fValidation_FiniteNumbers;
  };

  struct TEnumerationAlias {
    std::string Name;
    int Value = 0;
    std::string Alias;
    static TEnumerationAlias Create(std::string aName, int aValue, std::string aAlias) {
      return {std::move(aName), aValue, std::move(aAlias)};
    }
  };

  /// Per enumeration type, the texts written instead of member names.
  class TEnumerationAliasMap {
   public:
    bool IsEmpty() const { return fData.empty(); }
    void Add(const TRttiType* aEnumType, const TEnumerationAlias& aAlias) { fData[aEnumType].push_back(aAlias); }
    bool TryGetAlias(const TRttiType* aEnumType, int aOrdinal, std::string& aAlias) const;
    bool TryGetAliasForSet(const TRttiType* aSetType, std::string_view aName, std::string& aAlias) const;
    bool TryGetName(const TRttiType* aEnumType, std::string_view aAlias, std::string& aName) const;
    bool TryGetNameForSet(const TRttiType* aSetType, std::string_view aAlias, std::string& aName) const;

   private:
    std::map<const TRttiType*, std::vector<TEnumerationAlias>> fData;
  };

  /// Key of the enumeration rename maps: an old name (OldValue -1) or an old ordinal.
  struct TEnumerationInfo {
    const TRttiType* TypeInfo = nullptr;
    std::string OldName;
    int OldValue = -1;
    static TEnumerationInfo Create(const TRttiType* aTypeInfo, std::string aOldName, int aOldValue) {
      return {aTypeInfo, std::move(aOldName), aOldValue};
    }
  };
  struct TEnumerationInfoComparer {
    std::size_t operator()(const TEnumerationInfo& a) const;
    bool operator()(const TEnumerationInfo& a, const TEnumerationInfo& b) const;
  };
  using TEnumerationMap = std::unordered_map<TEnumerationInfo, std::string, TEnumerationInfoComparer, TEnumerationInfoComparer>;

  /// Text forms of dates, times, numbers and binary data.
  struct TUtils {
    static std::string String_FromDate(double aValue, const TPersist* aPersist);
    static std::string String_FromDateTime(double aValue, const TPersist* aPersist);
    static std::string String_FromTime(double aValue, const TPersist* aPersist);
    static double String_ToDate(std::string_view aValue, const TPersist* aPersist);
    static double String_ToDateTime(std::string_view aValue, const TPersist* aPersist);
    static double String_ToTime(std::string_view aValue, const TPersist* aPersist);
    /// A decimal number with "." as separator; NaN (or EConvertError with the option) otherwise.
    static double String_ToDouble(std::string_view aValue, const TPersist* aPersist);
    static bool String_ToBoolean(std::string_view aValue) { return aValue == "true"; }
    static std::string String_FromBoolean(bool aValue) { return aValue ? "true" : "false"; }
    static std::string String_FromDouble(double aValue);
    static bool IsBase64String(std::string_view aString);
    static std::string SaveStreamToBase64String(const TStream* aSourceStream, bool aIncludeDataUriPreamble,
                                                std::string_view aMediaType = "");
    static std::string SaveBytesToBase64String(const TBytes& aBytes, bool aIncludeDataUriPreamble,
                                               std::string_view aMediaType = "");
    /// Decodes (after a leading "data:;base64,") into aTargetStream; false without a target
    /// or for text that is no Base64.
    static bool LoadStreamFromBase64String(std::string_view aSourceBase64String, TStream* aTargetStream);
    static TInterfaceRef GetInterfaceType(const TInterfaceRef& aInterface);
    /// The colour text #RRGGBB and back ("Ungültiger Farb-String" for a malformed text).
    static std::string String_FromColor(TColor aColor);
    static TColor String_ToColor(std::string_view aValue);
  };

  /// How deep a walk nests before the engine reports an infinite loop.
  static constexpr int kMaxNestingDepth = 1000;

  TPersist();
  ~TPersist();
  TPersist(const TPersist&) = delete;
  TPersist& operator=(const TPersist&) = delete;

  /// Pushes a path entry for the length of a scope.
  class TPathGuard {
   public:
    TPathGuard(TPersist& p, const std::string& aName) : fPersist(p) { p.Path_Push(aName); }
    TPathGuard(TPersist& p, std::int64_t aIndex) : fPersist(p) { p.Path_Push(aIndex); }
    /// A member's name, which lives as long as its description: no copy.
    TPathGuard(TPersist& p, const TRttiMember* aMember) : fPersist(p) {
      p.fCurrentPath.push_back({&aMember->Name, {}, 0, TPathEntry::peMember, aMember});
    }
    ~TPathGuard() { fPersist.Path_Pop(); }
    TPathGuard(const TPathGuard&) = delete;
    TPathGuard& operator=(const TPathGuard&) = delete;

   private:
    TPersist& fPersist;
  };

  /// The changes a load makes to objects that existed before it, in order, so that a load
  /// that fails can be undone and leaves no half-filled object behind.
  class TUndoLog {
   public:
    TUndoLog() = default;
    TUndoLog(const TUndoLog&) = delete;
    TUndoLog& operator=(const TUndoLog&) = delete;
    void Add(std::function<void()> aUndo) {
      fEntries.push_back({nullptr, nullptr, TValue(), std::move(aUndo), nullptr, 0.0});
    }
    /// The old value of a plain member: kept as it is, without a closure around it, since a
    /// load records one for nearly every member it reads.
    void AddValue(const TRttiMember* aMember, void* aHolder, TValue aOld) {
      fEntries.push_back({aMember, aHolder, std::move(aOld), {}, nullptr, 0.0});
    }
    /// The old value of a field of a float, 32-bit integer or enumeration type at aField: a
    /// number, which such a type gives back exactly.
    void AddScalar(const TRttiType* aType, void* aField, double aOld) {
      fEntries.push_back({nullptr, aField, TValue(), {}, aType, aOld});
    }
    /// Undoes every recorded change, the last one first.
    void Rollback() noexcept;
    std::size_t Count() const { return fEntries.size(); }

   private:
    struct TEntry {
      const TRttiMember* Member;  // with Holder and Old: a value to write back
      void* Holder;               // or, with Scalar, the field
      TValue Old;
      std::function<void()> Undo;  // otherwise: what undoes the change
      const TRttiType* Scalar;     // with Holder and OldScalar: a number to write back
      double OldScalar;
    };
    std::vector<TEntry> fEntries;
  };

  /// Whether a load records what it changes so that a failed load can be undone (the default).
  /// A caller whose target was just made and is dropped when the load fails switches it off:
  /// there is nothing to give back then.
  void SetRollbackOnFailure(bool aValue) { fRollbackOnFailure = aValue; }
  bool RollbackOnFailure() const { return fRollbackOnFailure; }

  /// Runs aLoad, a load into objects that existed before it; when it fails and the engine
  /// rolls back on failure, what it changed is undone before the failure goes on.
  template <class F>
  bool LoadUndoable(F&& aLoad) {
    if (!fRollbackOnFailure) return aLoad();
    TUndoLog log;
    TUndoLog* outer = fUndoLog;
    fUndoLog = &log;
    try {
      const bool result = aLoad();
      fUndoLog = outer;
      return result;
    } catch (...) {
      fUndoLog = outer;
      log.Rollback();
      throw;
    }
  }

  /// Records into aLog while set (nullptr: no recording).
  void SetUndoLog(TUndoLog* aLog) { fUndoLog = aLog; }
  /// The log to record changes of existing objects into, or nullptr.
  TUndoLog* UndoLog() const { return fUndoLog; }

  /// No recording for the length of a scope: used while filling objects made by the load itself,
  /// which a failed load frees anyway.
  class TUndoSuspend {
   public:
    explicit TUndoSuspend(TPersist& p) : fPersist(p), fLog(p.fUndoLog) { p.fUndoLog = nullptr; }
    ~TUndoSuspend() { fPersist.fUndoLog = fLog; }
    TUndoSuspend(const TUndoSuspend&) = delete;
    TUndoSuspend& operator=(const TUndoSuspend&) = delete;

   private:
    TPersist& fPersist;
    TUndoLog* fLog;
  };

  TOptions& Options() { return fOptions; }
  const TOptions& Options() const { return fOptions; }
  static TOptions& GlobalOptions();

  TPersistValue_Object* CreateRootObject();
  TPersistValue_Array* CreateRootArray();
  /// Takes a root made elsewhere (a parser's) into the engine's keeping.
  TPersistValue_Object* AdoptRoot(std::unique_ptr<TPersistValue_Object> aRoot);
  void ClearCache();

  // Registries (keys are qualified type names).
  void Register_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor);
  void Register_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor);
  void Register_InterfaceInterceptor(const TRttiType* aType, TInterfaceInterceptorClass aInterceptor);
  void Register_InterfaceInterceptor(const TInterfaceRef& aInterface, TInterfaceInterceptorClass aInterceptor);
  void Unregister_RecordInterceptor(const TRttiType* aType);
  void Unregister_InstanceInterceptor(const TRttiType* aType);
  void Unregister_InterfaceInterceptor(const TRttiType* aType);
  static void Register_Global_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor);
  static void Register_Global_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor);
  static void Register_Global_InterfaceInterceptor(const TRttiType* aType, TInterfaceInterceptorClass aInterceptor);
  static void Unregister_Global_RecordInterceptor(const TRttiType* aType);
  static void Unregister_Global_InstanceInterceptor(const TRttiType* aType);
  static void Unregister_Global_InterfaceInterceptor(const TRttiType* aType);

  void Register_TypeMapping(const std::string& aOldQualifiedName, const std::string& aNewQualifiedName);
  void Unregister_TypeMapping(const std::string& aOldQualifiedName);
  static void Register_Global_TypeMapping(const std::string& aOldQualifiedName, const std::string& aNewQualifiedName);
  static void Unregister_Global_TypeMapping(const std::string& aOldQualifiedName);
  std::string GetMappedTypeName(const std::string& aQualifiedName) const;

  /// Aliases (written instead of member names) and renames (old name or ordinal to new name).
  void Register_EnumerationAlias(const TRttiType* aEnumType, const TEnumerationAlias& aAlias);
  static void Register_Global_EnumerationAlias(const TRttiType* aEnumType, const TEnumerationAlias& aAlias);
  void Register_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName);
  static void Register_Global_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName);

  std::string GetConvertedName(std::string_view aDelphiName) const;
  static std::string GetConvertedName(std::string_view aDelphiName, TPersistNameConversion aConversion);

  static TPersistInstanceOptions MergePersistInstanceOptions(const TPersistInstanceOptions& aCurrent,
                                                             const TPersistInstanceOptions& aOverride);
  static TPersistInstanceOptions GetPersistInstanceOptions(const TRttiMember* aFieldOrProperty,
                                                           const TPersistInstanceOptions& aParentInstanceOptions);

  /// A new instance of aInstanceType through its parameterless constructor, or nothing.
  TOwnedInstance CreateInstance(const TRttiType* aInstanceType);

  TRecordInterceptorClass GetRecordInterceptorClass(const TRttiType* aType, const TRttiMember* aFieldOrProperty) const;
  TInstanceInterceptorClass GetInstanceInterceptorClass(const TRttiType* aType, const TRttiMember* aFieldOrProperty) const;
  TInterfaceInterceptorClass GetInterfaceInterceptorClass(const TRttiType* aType, const TRttiMember* aFieldOrProperty) const;
  std::unique_ptr<TRecordInterceptor> MakeRecordInterceptor(TRecordInterceptorClass aClass);
  std::unique_ptr<TInstanceInterceptor> MakeInstanceInterceptor(TInstanceInterceptorClass aClass);
  std::unique_ptr<TInterfaceInterceptor> MakeInterfaceInterceptor(TInterfaceInterceptorClass aClass);

  /// The members of aType a walk with aData visits, in their order.
  static const std::vector<const TRttiMember*>& VisitedMembers(const TRttiType* aType, TPersistInstanceData aData);
  static bool IsList(TInstance aObject);
  static bool IsObjectList(TInstance aObject);
  /// Whether enumeration values may be written under other names (aliases of this engine or
  /// global ones).
  bool HasEnumerationAliases() const;
  /// Whether enumeration names or ordinals of old files are mapped (by this engine or globally).
  bool HasEnumerationRenames() const;

  void Path_Init(const std::string& aTypeName);
  void Path_Push(const std::string& aFieldOrPropertyName);
  void Path_Push(std::int64_t aIndex);
  void Path_Pop();
  std::string Path_Print() const;

  // Checks.
  void Diag_UnhandledFieldOrPropType(const std::string& aFunctionName, const std::string& aTypeName,
                                     const TRttiMember* aFieldOrProperty);
  void Validation_RequiredFieldOrPropMissing(TInstance aObject, const std::string& aName,
                                             const TRttiMember* aFieldOrProperty);
  void Validation_UnusedData(const std::vector<std::string>& aUnusedKeys, TInstance aObject);
  void Diag_WarnIfList(TInstance aObject);
  void Diag_WarnIfNotList(TInstance aObject);
  void Diag_WarnIfObjectList(TInstance aObject);
  void Diag_WarnIfNotObjectList(TInstance aObject);
  /// The object-list item at aIndex of its array gives no item: aType is the class it named
  /// (nullptr for an item that is no object). Raises under fDiag_ListItemNotRead; else the
  /// item is left out without a word.
  void Diag_ListItemNotRead(std::int64_t aIndex, const TRttiType* aType);
  /// The object-list item at aIndex names aType, which is no aItemType (the list's item class):
  /// raises EInvalidCast with the item's place, whatever the options (the list could not hold it).
  void Check_ListItemClass(std::int64_t aIndex, const TRttiType* aType, const TRttiType* aItemType);
  void Diag_WarnNoInterfaceInterceptor(const TRttiType* aInterfaceType, const std::string& aName,
                                       const TRttiMember* aFieldOrProperty);
  void Diag_InfiniteLoopCheckAndWarn(TInstance aObject, const std::string& aName, const TRttiMember* aFieldOrProperty);
  void Diag_AddTrace(std::string& aText, TInstance aObject, const std::string& aName,
                     const TRttiMember* aFieldOrProperty) const;
  void Diag_AddTraceInterface(std::string& aText, const TRttiType* aInterfaceType, const std::string& aName,
                              const TRttiMember* aFieldOrProperty) const;

  // Save conversions: a new unowned node, or nothing.
  std::unique_ptr<TPersistValue> FromValue(const TValue& aValue, const TRttiMember* aFieldOrProperty);
  std::unique_ptr<TPersistValue> FromValue(const void* aData, const TRttiType* aType, const TRttiMember* aFieldOrProperty,
                                           bool aIsProperty = false);
  std::unique_ptr<TPersistValue> FromValue_Property(TInstance aInstance, const TRttiMember* aProperty);
  std::unique_ptr<TPersistValue> FromNull();
  std::unique_ptr<TPersistValue> FromBoolean(bool aBoolean);
  std::unique_ptr<TPersistValue> FromString(std::string aString);
  std::unique_ptr<TPersistValue> FromInteger(std::int64_t aInteger);
  std::unique_ptr<TPersistValue> FromInt64(std::int64_t aInteger);
  std::unique_ptr<TPersistValue> FromDouble(double aValue);
  std::unique_ptr<TPersistValue> FromFloat(const void* aData, const TRttiType* aType);
  std::unique_ptr<TPersistValue> FromEnumeration(const void* aData, const TRttiType* aType);
  std::unique_ptr<TPersistValue> FromSet(const void* aData, const TRttiType* aType, bool aIsProperty = false);
  std::unique_ptr<TPersistValue> FromBytes(const TBytes& aBytes);
  std::unique_ptr<TPersistValue> FromStream(TStream& aStream);
  std::unique_ptr<TPersistValue> FromArray(const void* aData, const TRttiType* aType, const TRttiMember* aFieldOrProperty);
  std::unique_ptr<TPersistValue> FromRecord(const void* aData, const TRttiType* aType, const TRttiMember* aFieldOrProperty);

  // Load conversions: true when the node converted (aValue is then the value).
  bool TryToValue(const TPersistValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty,
                  TValue& aValue, bool aIsProperty = false);
  TValue ToValue(const TPersistValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty);
  /// aSource converted into the storage at aField of aType, for the integer, float and
  /// enumeration kinds (TryToValue converts these kinds through it); false (the storage
  /// unchanged) for other kinds and for a node that does not convert.
  bool LoadScalarDirect(const TPersistValue* aSource, const TRttiType* aType, void* aField);
  /// LoadScalarDirect into aField's storage in aHolder, for a field with an address (not a
  /// property); false, nothing changed, for any other member or node.
  bool LoadFieldInPlace(const TPersistValue* aSource, const TRttiMember* aField, void* aHolder);
  bool ToBooleanDirect(const TPersistValue* aSource, bool& aValue);
  bool ToIntegerDirect(const TPersistValue* aSource, const TRttiType* aType, double& aValue);
  bool ToInt64Direct(const TPersistValue* aSource, const TRttiType* aType, double& aValue);
  bool ToFloatDirect(const TPersistValue* aSource, const TRttiType* aType, double& aValue);
  /// With fValidation_FiniteNumbers: raises for the text of a value that is not finite, read
  /// where the members' path allows none (an infinity is allowed where PersistInfinite is).
  void CheckNotFinite(const std::string& aText, bool aInfinity) const;
  bool InfinityAllowedHere() const;
  bool ToStringDirect(const TPersistValue* aSource, std::string& aValue);
  bool ToEnumerationDirect(const TPersistValue* aSource, const TRttiType* aType, int& aValue);
  bool ToSetElements(const TPersistValue* aSource, const TRttiType* aType, bool aAllowBigSets,
                     std::vector<int>& aIntegers, std::vector<std::string>& aNames);
  bool ToSetDirect(const TPersistValue* aSource, const TRttiType* aType, TValue& aValue);
  bool TryToArray(const TPersistValue* aSource, const TRttiType* aType, TValue& aValue);
  bool TryToRecord(const TPersistValue* aSource, const TRttiType* aType, TValue& aValue,
                   const TRttiMember* aFieldOrProperty);

  // The object walk.
  void Persist_InstanceValues(TPersistValue_Object* aTarget, TInstance aInstance,
                              const TPersistInstanceOptions& aInstanceOptions, bool aIncludeByDefault);
  void Load_InstanceValues(TPersistValue_Object* aSource, TInstance aInstance,
                           const TPersistInstanceOptions& aInstanceOptions, bool aIncludeByDefault);
  const TRttiType* Load_TypeAsRttiType(TPersistValue_Object* aSource, const TRttiType* aFallbackValue);
  /// The class a type name (an "@Type" text) names, after the type mappings; aFallbackValue
  /// for an empty name and for one that names no class (or ETypeNotFound when the option says).
  const TRttiType* TypeOfName(const std::string& aName, const TRttiType* aFallbackValue);

  // The steps of a load, for readers that fill objects without the tree: each does what the
  // tree's walk does at that point.
  /// Whether a load visits aMember (in an object read with aIncludeByDefault); aPersistAttr
  /// says whether the member carries the Persist attribute.
  static bool LoadsMember(const TRttiMember* aMember, bool aIncludeByDefault, bool& aPersistAttr);
  /// Loads one visited member from the node under aKey in aSource (none: the member is missing).
  void LoadMember(TPersistValue_Object* aSource, TInstance aInstance, const TRttiMember* aMember,
                  const std::string& aKey, const TPersistInstanceOptions& aInstanceOptions, bool aPersistAttr);
  /// Loads a member that holds no instance from aNode (nullptr: missing); aHolder is the
  /// member's holder inside aInstance.
  void LoadPlainMember(const TPersistValue* aNode, TInstance aInstance, const TRttiMember* aMember,
                       const std::string& aKey, void* aHolder);
  /// Stores aValue, converted for aMember from what a load read, into the member (held at
  /// aHolder in aInstance), recording the old value where an undo asks for it.
  void StoreLoadedValue(TInstance aInstance, const TRttiMember* aMember, const std::string& aKey, void* aHolder,
                        TValue& aValue);
  /// Loads aField of a record made fresh at aRecord from aNode (nullptr: missing).
  void LoadRecordField(const TPersistValue* aNode, const TRttiMember* aField, void* aRecord);
  /// What loading a number (a float or 32-bit integer field) or an ordinal (an enumeration or
  /// boolean field) into a plain field held at aHolder does, without a node: the value stored
  /// with its undo record; false, with nothing stored, where the field's type refuses it (the
  /// load from a node then has the say).
  bool StoreNumberInPlace(const TRttiMember* aField, void* aHolder, double aValue);
  bool StoreOrdinalInPlace(const TRttiMember* aField, void* aHolder, int aOrdinal);
  /// The ordinal a loaded name stands for in an enumeration (after aliases and renames), -1
  /// for none.
  int EnumOrdinalOfName(const TRttiType* aEnumType, std::string_view aName) const;
  /// What every load of an object from a node of its own starts with (the root, each item).
  void BeginObjectLoad(TInstance aTarget);
  /// The key a member is written and read under, without a copy where it is a name as it
  /// stands: the member's own or the one its attribute gives; aBuffer holds a converted name.
  const std::string& MemberKey(const TRttiMember* aMember, std::string& aBuffer) const;

  /// Counts the nesting of the object walk for the length of a scope; too deep is reported as
  /// an infinite loop.
  class TDepthGuard {
   public:
    explicit TDepthGuard(TPersist& p);
    ~TDepthGuard() { --fPersist.fDepth; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;

   private:
    TPersist& fPersist;
  };

  /// The root entry points: write an object into an object node (whose engine does the work),
  /// fill an object from a node. The list handling uses them for every object-list item.
  static void Object_SaveToPersistObject(TInstance aSourceObject, TPersistValue_Object* aTargetPersistObject,
                                         const TPersistInstanceOptions& aInstanceOptions);
  static bool Object_LoadFromPersistObject(TPersistValue_Object* aSourcePersistObject, TInstance aTargetObject,
                                           const TPersistInstanceOptions& aInstanceOptions);

 private:
  friend class TPersistValue_Object;

  /// What a save or a load does at each turn of the choice below (persist.cpp holds the two).
  struct TInstanceDirection;
  static const TInstanceDirection kSave, kLoad;
  /// Who takes an instance, in the one order both directions follow: the instance interceptor
  /// of its type (or of aMember), the value list handler, the object list handler; with no data
  /// to walk, nobody. True when one of them took it (or there is nothing to do); false when the
  /// walk over its own fields comes next, after the diagnostics (the loop check only for an
  /// instance under a member, aNested).
  bool HandOffInstance(const TInstanceDirection& aDirection, TPersistValue_Object* aNode, const std::string& aKey,
                       TInstance aInstance, const TRttiMember* aMember, const TPersistInstanceOptions& aOptions,
                       bool aNested);
  void PersistNestedInstance(TPersistValue_Object* aParent, const std::string& aKey, TInstance aInstance,
                             const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions);
  void LoadNestedInstance(TPersistValue_Object* aParent, const std::string& aKey, TInstance aInstance,
                          const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions);
  void PersistInterface(TPersistValue_Object* aParent, const std::string& aKey, const TInterfaceRef& aInterface,
                        const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions);
  void LoadInterface(TPersistValue_Object* aParent, const std::string& aKey, const TInterfaceRef& aInterface,
                     const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions);
  /// The same key as a copy.
  std::string MemberKey(const TRttiMember* aMember) const;
  std::string EnumName(const TRttiType* aType, int aOrdinal) const;
  /// Runs aStore on a scalar field; under an undo its old value is kept once aStore stored.
  template <class Store>
  bool StoreScalarInPlace(const TRttiType* aType, void* aField, Store aStore);
  bool MapRenamedOrdinal(const TRttiType* aEnumType, int& aOrdinal) const;
  bool MapRenamedName(const TRttiType* aEnumType, std::string& aName) const;
  void ForgetLookups();

  std::map<std::string, TRecordInterceptorClass> fRecordInterceptors;
  std::map<std::string, TInstanceInterceptorClass> fInstanceInterceptors;
  std::map<std::string, TInterfaceInterceptorClass> fInterfaceInterceptors;
  std::map<std::string, std::string> fTypeMap;
  TEnumerationMap fEnumerationMap;
  TEnumerationAliasMap fEnumerationAliasMap;
  TOptions fOptions;
  std::vector<std::unique_ptr<TPersistValue>> fOwnedItems;
  TPersistValue_Pair_Comparer fPairComparer;
  std::unordered_map<const void*, int> fKnownObjects;
  struct TPathEntry {
    const std::string* Member = nullptr;  // a member name (not copied)
    std::string Text;                     // any other name
    std::int64_t Index = 0;
    enum { peMember, peText, peIndex } Kind = peText;
    const TRttiMember* Field = nullptr;  // the member of a peMember entry
  };
  std::vector<TPathEntry> fCurrentPath;
  // Per-operation caches (the registries do not change while an engine works).
  std::unordered_map<const TRttiType*, bool> fConstructorsByType;
  std::unordered_map<std::string, const TRttiType*> fFoundTypes;
  mutable std::unordered_map<const TRttiType*, TInstanceInterceptorClass> fInstanceInterceptorCache;
  mutable std::unordered_map<const TRttiType*, TRecordInterceptorClass> fRecordInterceptorCache;
  int fDepth = 0;
  TUndoLog* fUndoLog = nullptr;
  bool fRollbackOnFailure = true;
};

}  // namespace persistence
