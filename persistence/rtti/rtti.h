#pragma once
// Run-time description of persisted types.
//
// The persistence engines walk objects through these descriptions: a type's kind and
// qualified name ("Unit.TName"), for a class its base class, its declared fields and
// properties in declaration order, its constructors and class attributes, for a record its
// fields, for enumerations the name table, for sets and arrays the element type. Descriptions
// are declared beside the class with the macros of rtti/declare.h and are found by qualified
// name through the process-wide registry below.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/base/enums.h"

namespace persistence {

SUITE_ENUM(TTypeKind, tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass,
           tkMethod, tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64,
           tkDynArray, tkUString, tkClassRef, tkPointer, tkProcedure)

/// Floating types that carry dates and times.
enum class TDateKind { dkNone, dkDate, dkTime, dkDateTime };

class TRttiType;
class TRttiMember;
using TTypeFn = const TRttiType* (*)();

// ---------------------------------------------------------------------------------------------
// Attributes. Found by comparing qualified class names case-insensitively (never by C++ type),
// so an attribute derived from another is not found when its base is sought.

class TCustomAttribute {
 public:
  virtual ~TCustomAttribute() = default;
  virtual std::string_view QualifiedClassName() const = 0;
};

using TAttributePtr = std::shared_ptr<const TCustomAttribute>;
using TAttributeList = std::vector<TAttributePtr>;

bool SameText(std::string_view a, std::string_view b);

/// The first attribute of class A in declared order, or nullptr.
template <class A>
const A* FindAttribute(const TAttributeList& aList) {
  for (const auto& a : aList)
    if (SameText(a->QualifiedClassName(), A::kQualifiedClassName)) return static_cast<const A*>(a.get());
  return nullptr;
}

template <class A>
std::vector<const A*> FindAttributes(const TAttributeList& aList) {
  std::vector<const A*> result;
  for (const auto& a : aList)
    if (SameText(a->QualifiedClassName(), A::kQualifiedClassName)) result.push_back(static_cast<const A*>(a.get()));
  return result;
}

template <class A>
bool HasAttribute(const TAttributeList& aList) { return FindAttribute<A>(aList) != nullptr; }

// ---------------------------------------------------------------------------------------------
// Values of non-class types: storage made and freed through the type.

struct TValueOps {
  void* (*Create)() = nullptr;  // a new zero value
  void (*Destroy)(void*) = nullptr;
  void (*Copy)(void* aDest, const void* aSource) = nullptr;
  void (*Move)(void* aDest, void* aSource) = nullptr;
};

/// A typed value or nothing (the tagged value the conversions pass around).
class TValue {
 public:
  TValue() = default;
  /// The zero value of aType (a type without value storage yields nothing).
  static TValue Make(const TRttiType* aType);
  /// A copy of the value at aData of aType.
  static TValue Copy(const TRttiType* aType, const void* aData);
  template <class T>
  static TValue From(const T& aValue);

  TValue(const TValue& aOther);
  TValue(TValue&& aOther) noexcept : fType(aOther.fType), fData(aOther.fData) {
    aOther.fType = nullptr;
    aOther.fData = nullptr;
  }
  TValue& operator=(TValue aOther) noexcept {
    std::swap(fType, aOther.fType);
    std::swap(fData, aOther.fData);
    return *this;
  }
  ~TValue() { Reset(); }

  bool IsEmpty() const { return fData == nullptr; }
  const TRttiType* Type() const { return fType; }
  void* Data() { return fData; }
  const void* Data() const { return fData; }
  void Reset();

  /// The value as T; T must be the value's type.
  template <class T>
  const T& As() const;
  template <class T>
  T& As();

 private:
  const TRttiType* fType = nullptr;
  void* fData = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Instances of classes: a pointer to an object whose class is exactly Type.

struct TInstance {
  void* Ptr = nullptr;
  const TRttiType* Type = nullptr;
  explicit operator bool() const { return Ptr != nullptr; }
  bool operator==(const TInstance&) const = default;
};

/// An instance this code owns until it hands it to a member or list.
class TOwnedInstance {
 public:
  TOwnedInstance() = default;
  explicit TOwnedInstance(TInstance aInstance) : fInstance(aInstance) {}
  TOwnedInstance(TOwnedInstance&& o) noexcept : fInstance(o.fInstance) { o.fInstance = {}; }
  TOwnedInstance& operator=(TOwnedInstance&& o) noexcept {
    if (this != &o) { Reset(); fInstance = o.fInstance; o.fInstance = {}; }
    return *this;
  }
  TOwnedInstance(const TOwnedInstance&) = delete;
  TOwnedInstance& operator=(const TOwnedInstance&) = delete;
  ~TOwnedInstance() { Reset(); }

  const TInstance& Get() const { return fInstance; }
  explicit operator bool() const { return static_cast<bool>(fInstance); }
  /// Gives up ownership (the caller now owns the object).
  TInstance Release() { TInstance r = fInstance; fInstance = {}; return r; }
  void Reset();

 private:
  TInstance fInstance;
};

/// An interface reference: the interface pointer, the member's declared interface type and the
/// implementing object (its most derived address and class, when known).
struct TInterfaceRef {
  void* Ptr = nullptr;
  const TRttiType* DeclaredType = nullptr;
  TInstance Object;
  explicit operator bool() const { return Ptr != nullptr; }
};

/// What the automatic list handling needs of a generic list class (pointer to the class that
/// declares the operations, see TRttiType::ListDeclaringType).
struct TListOps {
  bool IsObjectList = false;
  TTypeFn ItemTypeFn = nullptr;
  std::size_t (*Count)(const void* aList) = nullptr;
  void (*Clear)(void* aList) = nullptr;
  // value lists
  const void* (*ItemAddress)(const void* aList, std::size_t aIndex) = nullptr;
  void (*SetItems)(void* aList, std::vector<TValue>&& aItems) = nullptr;
  // object lists; SetObjects raises EInvalidCast for an item of a foreign class
  TInstance (*ItemInstance)(const void* aList, std::size_t aIndex) = nullptr;
  void (*SetObjects)(void* aList, std::vector<TOwnedInstance>&& aItems) = nullptr;
  // Moves the items out (leaving the list empty) and back, so that a failed load can restore them.
  std::shared_ptr<void> (*Backup)(void* aList) = nullptr;
  void (*Restore)(void* aList, const std::shared_ptr<void>& aItems) = nullptr;
};

struct TImplementedInterface {
  TTypeFn InterfaceFn = nullptr;
  void* (*Query)(void* aObject) = nullptr;  // the interface pointer of an object of the class
};

struct TRttiConstructor {
  bool HasParameters = false;
};

// ---------------------------------------------------------------------------------------------

/// A field or property of a class, or a field of a record.
class TRttiMember {
 public:
  TRttiMember() = default;
  ~TRttiMember();
  TRttiMember(const TRttiMember&) = delete;
  TRttiMember& operator=(const TRttiMember&) = delete;

  std::string Name;
  TTypeFn TypeFn = nullptr;
  const TRttiType* DeclaringType = nullptr;
  TAttributeList Attributes;
  bool IsProperty = false;
  bool Readable = true;
  bool Writable = true;

  const TRttiType* Type() const { return TypeFn(); }

  // Access; aInstance points to an object (or record) of DeclaringType.
  std::function<const void*(const void*)> Address;            // plain field storage
  std::function<void(const void*, void*)> Getter;             // copies the value into storage of Type()
  std::function<void(void*, void*)> Setter;                   // takes the value from storage of Type()
  std::function<TInstance(const void*)> GetInstance;          // class-typed members
  std::function<void(void*, TOwnedInstance&&)> SetInstance;   // class-typed members that own their object
  std::function<TInterfaceRef(const void*)> GetInterface;     // interface-typed members

  bool IsClassMember() const { return static_cast<bool>(GetInstance); }
  bool IsInterfaceMember() const { return static_cast<bool>(GetInterface); }
  bool CanCreateInstance() const { return static_cast<bool>(SetInstance); }

  /// The member's value (a copy); nothing for class and interface members.
  TValue ReadValue(const void* aInstance) const;
  /// Stores aValue (of Type()) into the member; false when the member cannot be written.
  bool WriteValue(void* aInstance, TValue& aValue) const;

  /// The member's key as a writer puts it into a text, worked out by the first writer that
  /// needs it and kept for the member's life: a writer asks for it in every object it writes.
  struct TKeyText {
    std::string Key;
    bool Named = false;  // the key is the name the member's attribute gives it
    std::uint64_t Hash = 0;
    std::string Quoted;  // the key in quotes, escaped, with the colon after it
  };
  const TKeyText* KeptKeyText() const { return fKeyText.load(std::memory_order_acquire); }
  /// Keeps aText unless another thread kept one first; the one kept.
  const TKeyText& KeepKeyText(std::unique_ptr<TKeyText> aText) const;

 private:
  mutable std::atomic<const TKeyText*> fKeyText{nullptr};
};

/// The description of one type.
class TRttiType {
 public:
  TTypeKind Kind = TTypeKind::tkUnknown;
  std::string UnitName;
  std::string Name;
  /// "Unit.TName" (computed once the description is complete).
  const std::string& QualifiedName() const;

  TValueOps Ops;  // every kind with value storage (all but classes, interfaces, methods)

  // integer, 64-bit integer and float kinds
  bool IsColor = false;
  double (*GetNumber)(const void*) = nullptr;
  bool (*SetInteger)(void*, double aTruncated) = nullptr;  // false when outside the type's range
  void (*SetFloat)(void*, double) = nullptr;
  TDateKind DateKind = TDateKind::dkNone;
  // enumerations (Boolean is one)
  bool IsBoolean = false;
  std::span<const std::string_view> EnumNames;
  int (*GetOrdinal)(const void*) = nullptr;
  void (*SetOrdinal)(void*, int) = nullptr;
  // sets
  TTypeFn ElementTypeFn = nullptr;  // also the element type of arrays
  bool (*SetContains)(const void*, int) = nullptr;
  void (*SetInclude)(void*, int) = nullptr;
  // characters and strings (UTF-8)
  std::string (*GetText)(const void*) = nullptr;
  bool (*SetText)(void*, std::string_view) = nullptr;
  // static and dynamic arrays
  std::size_t StaticLength = 0;
  std::size_t (*ArrayLength)(const void*) = nullptr;
  void (*ArraySetLength)(void*, std::size_t) = nullptr;
  void* (*ArrayElement)(void*, std::size_t) = nullptr;
  // records and classes
  std::vector<std::unique_ptr<TRttiMember>> DeclaredFields;
  std::vector<std::unique_ptr<TRttiMember>> DeclaredProperties;
  TAttributeList Attributes;
  // classes
  const TRttiType* BaseType = nullptr;
  void* (*ToBase)(void*) = nullptr;  // this class's pointer to its base class's pointer
  void* (*CreateRaw)() = nullptr;    // a new default-constructed object; nullptr when impossible
  void (*DestroyInstance)(void*) = nullptr;
  std::vector<TRttiConstructor> Constructors;  // declared by this class
  std::optional<TListOps> ListOps;             // declared by this class
  std::vector<TImplementedInterface> Interfaces;
  // interfaces
  const TRttiType* BaseInterface = nullptr;

  const TRttiType* ElementType() const { return ElementTypeFn ? ElementTypeFn() : nullptr; }
  bool IsClass() const { return Kind == TTypeKind::tkClass; }
  bool IsOrdinalOrFloat() const;

  /// Fields: own declared fields first, then each ancestor's (declaration order each).
  const std::vector<const TRttiMember*>& GetFields() const { return fAllFields; }
  const std::vector<const TRttiMember*>& GetDeclaredFields() const { return fOwnFields; }
  const std::vector<const TRttiMember*>& GetProperties() const { return fAllProperties; }
  const std::vector<const TRttiMember*>& GetDeclaredProperties() const { return fOwnProperties; }
  /// The member with that name (own first, then ancestors), case-insensitive.
  const TRttiMember* FindField(std::string_view aName) const;
  const TRttiMember* FindProperty(std::string_view aName) const;

  /// True when this class is aAncestor or derives from it.
  bool InheritsFrom(const TRttiType* aAncestor) const;
  /// The nearest class in the chain (this one first) that declares list operations.
  const TRttiType* ListDeclaringType() const;

  /// Completes the description (name and member lists); the base type must be complete.
  void Seal();

 private:
  mutable std::string fQualifiedName;
  std::vector<const TRttiMember*> fAllFields, fOwnFields, fAllProperties, fOwnProperties;
};

/// A pointer to an object of class aFrom converted to a pointer to its ancestor aTo;
/// nullptr when aTo is not in aFrom's chain.
void* Upcast(void* aObject, const TRttiType* aFrom, const TRttiType* aTo);
inline const void* Upcast(const void* aObject, const TRttiType* aFrom, const TRttiType* aTo) {
  return Upcast(const_cast<void*>(aObject), aFrom, aTo);
}

// ---------------------------------------------------------------------------------------------
// Registry

/// Adds a type under its qualified name (and a class under its C++ type, for the lookup of an
/// object's actual class). A second type with the same qualified name is an error.
void RegisterType(const TRttiType* aType, const std::type_info* aCppType);
/// The type of that qualified name (case-insensitive), or nullptr.
const TRttiType* FindType(std::string_view aQualifiedName);
/// The class registered for a C++ type, or nullptr.
const TRttiType* FindClassByCppType(const std::type_info& aCppType);
/// Every registered type (for diagnostics and tests).
std::vector<const TRttiType*> RegisteredTypes();

namespace detail {
/// Answers a thread keeps for questions about objects that never change their answer (types
/// are never unregistered nor changed): one slot per address, the last answer asked for there.
template <class Key, class Answer>
struct TKeptAnswers {
  struct TSlot {
    const Key* For = nullptr;
    Answer Value{};
  };
  TSlot& SlotOf(const Key* aKey) { return Slots[(reinterpret_cast<std::uintptr_t>(aKey) >> 4) & 63]; }
  TSlot Slots[64];
};
}  // namespace detail

}  // namespace persistence
