#pragma once
// Declaring persisted types.
//
// A class lists its persisted members once, beside the class:
//
//   class TCalcEdge : public persistence::TObject {
//    public:
//     int FP1 = 0;
//     std::vector<double> BreakPointsTop;
//    private:
//     bool FIsInfinite = true;
//     PERSIST_FRIEND(TCalcEdge);          // lets the description name private members
//   };
//   PERSIST_CLASS(TCalcEdge, "CalcParameter", persistence::TObject) {
//     d.Field("FP1", &TCalcEdge::FP1);
//     d.Field("FIsInfinite", &TCalcEdge::FIsInfinite, persistence::DoNotValidate());
//     d.Property("Count", &TCalcEdge::GetCount);
//   }
//
// Records use PERSIST_RECORD, enumerations may name their unit with PERSIST_ENUM (right after
// their SUITE_ENUM), interfaces use PERSIST_INTERFACE. A type that cannot include persistence
// (the classes of core) is described from a higher layer with PERSIST_CLASS_NAMED /
// PERSIST_RECORD_NAMED, written in namespace persistence, through public members or accessors.
//
// Member types understood: bool, char, char16_t, the integer types, float, double, long double,
// TDate, TTime, TDateTime, TColor, std::string, SUITE_ENUM enumerations, core::EnumSet,
// std::vector and std::array of those, described records, and for class members
// std::unique_ptr<C> (owned, may be created on load), C* (not owned) and C by value (embedded),
// where C is a described class; std::shared_ptr<I> of a described interface; std::function
// (a method pointer: never persisted). Anything else does not compile.

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/base/enums.h"
#include "persistence/color.h"
#include "persistence/date_time.h"
#include "persistence/exceptions.h"
#include "persistence/rtti/rtti.h"

namespace persistence {

/// The root of the class chain ("System.TObject"). Deriving from it is optional; a class
/// described without a base reports TObject as its base.
class TObject {
 public:
  virtual ~TObject() = default;
};

template <class T> struct TClassTag {};
template <class T> struct TRecordTag {};
template <class T> struct TInterfaceTag {};
template <class T> struct TEnumTag {};
template <class T> class TClassBuilder;
template <class T> class TRecordBuilder;

struct TClassHead {
  std::string Unit;
  std::string Name;
  TTypeFn BaseFn = nullptr;
  void* (*ToBase)(void*) = nullptr;
};
struct TTypeHead {
  std::string Unit;
  std::string Name;
  TTypeFn BaseFn = nullptr;  // interfaces: the base interface
};

template <class T> const TRttiType* TypeOf();

namespace detail {

template <class T> struct IsUniquePtr : std::false_type {};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type { using Element = T; };
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Element = T; };
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };
template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {
  using Element = T;
  static constexpr std::size_t kLength = N;
};
template <class T> struct IsEnumSet : std::false_type {};
template <class E> struct IsEnumSet<core::EnumSet<E>> : std::true_type { using Element = E; };
template <class T> struct IsFunction : std::false_type {};
template <class F> struct IsFunction<std::function<F>> : std::true_type {};

template <class T> concept DescribedClass = requires { PersistHead(TClassTag<T>{}); };
template <class T> concept DescribedRecord = requires { PersistRecordHead(TRecordTag<T>{}); };
template <class T> concept DescribedInterface = requires { PersistInterfaceHead(TInterfaceTag<T>{}); };
template <class T> concept NamedUnitEnum = requires { PersistEnumHead(TEnumTag<T>{}); };

/// "ns::TName" of a type, from the compiler's function signature.
template <class T>
constexpr std::string_view RawTypeName() {
  std::string_view s = __PRETTY_FUNCTION__;
  std::size_t b = s.find("T = ");
  if (b == std::string_view::npos) return "?";
  b += 4;
  std::size_t e = s.find_first_of(";]", b);
  return s.substr(b, e - b);
}

/// The name without its namespaces.
template <class T>
std::string ShortTypeName() {
  std::string_view s = RawTypeName<T>();
  std::size_t pos = s.rfind("::");
  return std::string(pos == std::string_view::npos ? s : s.substr(pos + 2));
}

/// "ns::TName" written into a description macro, without its namespaces.
inline std::string StripNamespaces(std::string aName) {
  if (aName.find('<') != std::string::npos) return aName;
  std::size_t pos = aName.rfind("::");
  return pos == std::string::npos ? aName : aName.substr(pos + 2);
}

std::string EncodeUtf8(char32_t aCodePoint);
/// The single code point of a text; false when it holds none or more than one.
bool DecodeSingleCodePoint(std::string_view aText, char32_t& aCodePoint);

template <class T>
TValueOps MakeValueOps() {
  TValueOps ops;
  ops.Create = []() -> void* { return new T(); };
  ops.Destroy = [](void* p) { delete static_cast<T*>(p); };
  ops.Copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
  ops.Move = [](void* d, void* s) { *static_cast<T*>(d) = std::move(*static_cast<T*>(s)); };
  return ops;
}

template <class T>
TRttiType* NewType(TTypeKind aKind, std::string aUnit, std::string aName) {
  auto* t = new TRttiType();
  t->Kind = aKind;
  t->UnitName = std::move(aUnit);
  t->Name = std::move(aName);
  t->Ops = MakeValueOps<T>();
  return t;
}

template <class T>
const TRttiType* BuildInteger(const char* aName) {
  auto* t = NewType<T>(sizeof(T) == 8 ? TTypeKind::tkInt64 : TTypeKind::tkInteger, "System", aName);
  t->GetNumber = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
  t->SetInteger = [](void* p, double v) {
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!(v >= lo && v < hi)) return false;
    *static_cast<T*>(p) = static_cast<T>(v);
    return true;
  };
  return t;
}

template <class T>
constexpr const char* IntegerName() {
  if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1) return "ShortInt";
    else if constexpr (sizeof(T) == 2) return "SmallInt";
    else if constexpr (sizeof(T) == 4) return "Integer";
    else return "Int64";
  } else {
    if constexpr (sizeof(T) == 1) return "Byte";
    else if constexpr (sizeof(T) == 2) return "Word";
    else if constexpr (sizeof(T) == 4) return "Cardinal";
    else return "UInt64";
  }
}

template <class T, class V>
const TRttiType* BuildFloat(const char* aName, TDateKind aDateKind) {
  auto* t = NewType<T>(TTypeKind::tkFloat, "System", aName);
  t->DateKind = aDateKind;
  if constexpr (std::is_same_v<T, V>) {
    t->GetNumber = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
    t->SetFloat = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
  } else {
    t->GetNumber = [](const void* p) { return static_cast<const T*>(p)->Value; };
    t->SetFloat = [](void* p, double v) { static_cast<T*>(p)->Value = v; };
  }
  return t;
}

template <class T>
TInstance InstanceOf(T* aObject);

template <class T>
void BuildClassInto(TRttiType& t);
template <class T>
void BuildRecordInto(TRttiType& t);

template <class T>
const TRttiType* BuildType() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    auto* t = NewType<U>(TTypeKind::tkEnumeration, "System", "Boolean");
    static constexpr std::array<std::string_view, 2> kNames{"False", "True"};
    t->IsBoolean = true;
    t->EnumNames = kNames;
    t->GetOrdinal = [](const void* p) { return *static_cast<const bool*>(p) ? 1 : 0; };
    t->SetOrdinal = [](void* p, int v) { *static_cast<bool*>(p) = v != 0; };
    return t;
  } else if constexpr (std::is_same_v<U, char>) {
    auto* t = NewType<U>(TTypeKind::tkChar, "System", "AnsiChar");
    t->GetText = [](const void* p) { return std::string(1, *static_cast<const char*>(p)); };
    t->SetText = [](void* p, std::string_view s) {
      if (s.size() != 1) return false;
      *static_cast<char*>(p) = s[0];
      return true;
    };
    return t;
  } else if constexpr (std::is_same_v<U, char16_t>) {
    auto* t = NewType<U>(TTypeKind::tkWChar, "System", "Char");
    t->GetText = [](const void* p) { return EncodeUtf8(*static_cast<const char16_t*>(p)); };
    t->SetText = [](void* p, std::string_view s) {
      char32_t c;
      if (!DecodeSingleCodePoint(s, c) || c > 0xFFFF) return false;
      *static_cast<char16_t*>(p) = static_cast<char16_t>(c);
      return true;
    };
    return t;
  } else if constexpr (std::is_integral_v<U>) {
    return BuildInteger<U>(IntegerName<U>());
  } else if constexpr (std::is_same_v<U, float>) {
    return BuildFloat<U, U>("Single", TDateKind::dkNone);
  } else if constexpr (std::is_same_v<U, double>) {
    return BuildFloat<U, U>("Double", TDateKind::dkNone);
  } else if constexpr (std::is_same_v<U, long double>) {
    return BuildFloat<U, U>("Extended", TDateKind::dkNone);
  } else if constexpr (std::is_same_v<U, TDateTime>) {
    return BuildFloat<U, void>("TDateTime", TDateKind::dkDateTime);
  } else if constexpr (std::is_same_v<U, TDate>) {
    return BuildFloat<U, void>("TDate", TDateKind::dkDate);
  } else if constexpr (std::is_same_v<U, TTime>) {
    return BuildFloat<U, void>("TTime", TDateKind::dkTime);
  } else if constexpr (std::is_same_v<U, TColor>) {
    auto* t = NewType<U>(TTypeKind::tkInteger, "System.UITypes", "TColor");
    t->IsColor = true;
    t->GetNumber = [](const void* p) { return static_cast<double>(static_cast<const TColor*>(p)->Value); };
    t->SetInteger = [](void* p, double v) {
      if (!(v >= -2147483648.0 && v < 2147483648.0)) return false;
      static_cast<TColor*>(p)->Value = static_cast<std::int32_t>(v);
      return true;
    };
    return t;
  } else if constexpr (std::is_same_v<U, std::string>) {
    auto* t = NewType<U>(TTypeKind::tkUString, "System", "string");
    t->GetText = [](const void* p) { return *static_cast<const std::string*>(p); };
    t->SetText = [](void* p, std::string_view s) {
      static_cast<std::string*>(p)->assign(s);
      return true;
    };
    return t;
  } else if constexpr (core::NamedEnum<U>) {
    std::string unit, name = ShortTypeName<U>();
    if constexpr (NamedUnitEnum<U>) {
      TTypeHead head = PersistEnumHead(TEnumTag<U>{});
      unit = head.Unit;
      name = head.Name;
    }
    auto* t = NewType<U>(TTypeKind::tkEnumeration, unit, name);
    t->EnumNames = std::span<const std::string_view>(core::EnumNames<U>());
    t->GetOrdinal = [](const void* p) { return static_cast<int>(*static_cast<const U*>(p)); };
    t->SetOrdinal = [](void* p, int v) { *static_cast<U*>(p) = static_cast<U>(v); };
    return t;
  } else if constexpr (IsEnumSet<U>::value) {
    using E = typename IsEnumSet<U>::Element;
    const TRttiType* element = TypeOf<E>();
    auto* t = NewType<U>(TTypeKind::tkSet, element->UnitName, "set of " + element->Name);
    t->ElementTypeFn = &TypeOf<E>;
    t->SetContains = [](const void* p, int ord) {
      return core::EnumInRange<E>(ord) && static_cast<const U*>(p)->Contains(static_cast<E>(ord));
    };
    t->SetInclude = [](void* p, int ord) {
      if (core::EnumInRange<E>(ord)) static_cast<U*>(p)->Include(static_cast<E>(ord));
    };
    return t;
  } else if constexpr (IsVector<U>::value) {
    using E = typename IsVector<U>::Element;
    static_assert(!IsUniquePtr<E>::value && !std::is_pointer_v<E> && !DescribedClass<E>,
                  "arrays of objects are not persisted; use TObjectList");
    auto* t = NewType<U>(TTypeKind::tkDynArray, "System", "TArray<" + TypeOf<E>()->QualifiedName() + ">");
    t->ElementTypeFn = &TypeOf<E>;
    t->ArrayLength = [](const void* p) { return static_cast<const U*>(p)->size(); };
    t->ArraySetLength = [](void* p, std::size_t n) { static_cast<U*>(p)->resize(n); };
    if constexpr (std::is_same_v<E, bool>) {
      // std::vector<bool> has no addressable elements
      static_assert(!std::is_same_v<E, bool>, "use std::vector<std::uint8_t> or a TList<bool>");
    } else {
      t->ArrayElement = [](void* p, std::size_t i) -> void* { return &(*static_cast<U*>(p))[i]; };
    }
    return t;
  } else if constexpr (IsStdArray<U>::value) {
    using E = typename IsStdArray<U>::Element;
    static_assert(!IsUniquePtr<E>::value && !std::is_pointer_v<E> && !DescribedClass<E>,
                  "arrays of objects are not persisted; use TObjectList");
    constexpr std::size_t n = IsStdArray<U>::kLength;
    auto* t = NewType<U>(TTypeKind::tkArray, "",
                         "array[0.." + std::to_string(n == 0 ? 0 : n - 1) + "] of " + TypeOf<E>()->Name);
    t->ElementTypeFn = &TypeOf<E>;
    t->StaticLength = n;
    t->ArrayLength = [](const void*) { return IsStdArray<U>::kLength; };
    t->ArrayElement = [](void* p, std::size_t i) -> void* { return &(*static_cast<U*>(p))[i]; };
    return t;
  } else if constexpr (IsFunction<U>::value) {
    auto* t = NewType<U>(TTypeKind::tkMethod, "", ShortTypeName<U>());
    return t;
  } else if constexpr (DescribedRecord<U>) {
    TTypeHead head = PersistRecordHead(TRecordTag<U>{});
    auto* t = NewType<U>(TTypeKind::tkRecord, head.Unit, head.Name);
    BuildRecordInto<U>(*t);
    return t;
  } else if constexpr (DescribedInterface<U>) {
    TTypeHead head = PersistInterfaceHead(TInterfaceTag<U>{});
    auto* t = new TRttiType();
    t->Kind = TTypeKind::tkInterface;
    t->UnitName = head.Unit;
    t->Name = head.Name;
    t->BaseInterface = head.BaseFn ? head.BaseFn() : nullptr;
    return t;
  } else if constexpr (DescribedClass<U> || std::is_same_v<U, TObject>) {
    auto* t = new TRttiType();
    t->Kind = TTypeKind::tkClass;
    BuildClassInto<U>(*t);
    return t;
  } else {
    static_assert(sizeof(U) == 0, "type has no persistence description (PERSIST_CLASS / PERSIST_RECORD)");
    return nullptr;
  }
}

/// Completes a new description and registers the named kinds.
template <class T>
const TRttiType* FinishType(TRttiType* t) {
  t->Seal();
  if (t->Kind == TTypeKind::tkClass) RegisterType(t, &typeid(T));
  else if (t->Kind == TTypeKind::tkRecord || t->Kind == TTypeKind::tkInterface) RegisterType(t, nullptr);
  return t;
}

}  // namespace detail

/// The description of T, built on first use.
template <class T>
const TRttiType* TypeOf() {
  static const TRttiType* const type = detail::FinishType<std::remove_cv_t<T>>(const_cast<TRttiType*>(detail::BuildType<T>()));
  return type;
}

inline TClassHead PersistHead(TClassTag<TObject>) { return {"System", "TObject", nullptr, nullptr}; }

namespace detail {

/// The instance of an object as its actual (most derived, described) class.
template <class T>
TInstance InstanceOf(T* aObject) {
  if (!aObject) return {};
  using U = std::remove_cv_t<T>;
  U* p = const_cast<U*>(aObject);
  if constexpr (std::is_polymorphic_v<U>) {
    if (const TRttiType* actual = FindClassByCppType(typeid(*p))) return {dynamic_cast<void*>(p), actual};
  }
  if constexpr (DescribedClass<U> || std::is_same_v<U, TObject>) return {p, TypeOf<U>()};
  else return {};
}

/// Takes an owned instance as a C*, checking that its class is C or derives from it.
template <class C>
C* TakeAs(TOwnedInstance&& aInstance) {
  if (!aInstance) return nullptr;
  const TRttiType* target = TypeOf<C>();
  void* p = Upcast(aInstance.Get().Ptr, aInstance.Get().Type, target);
  if (!p || (aInstance.Get().Type != target && !std::has_virtual_destructor_v<C>))
    throw EInvalidCast("Invalid class typecast");
  aInstance.Release();
  return static_cast<C*>(p);
}

template <class A>
TAttributePtr MakeAttribute(A aAttribute) {
  static_assert(std::is_base_of_v<TCustomAttribute, A>, "not an attribute");
  return std::make_shared<const A>(std::move(aAttribute));
}

template <class M> struct ClassMemberTraits { static constexpr bool kIsClass = false; };
template <class C> requires DescribedClass<C>
struct ClassMemberTraits<std::unique_ptr<C>> { static constexpr bool kIsClass = true; using Class = C; static constexpr bool kOwned = true; };
template <class C> requires DescribedClass<C>
struct ClassMemberTraits<C*> { static constexpr bool kIsClass = true; using Class = C; static constexpr bool kOwned = false; };
template <class C> requires DescribedClass<C>
struct ClassMemberTraits<C> { static constexpr bool kIsClass = true; using Class = C; static constexpr bool kOwned = false; };

template <class M> struct InterfaceMemberTraits { static constexpr bool kIsInterface = false; };
template <class I> requires DescribedInterface<I>
struct InterfaceMemberTraits<std::shared_ptr<I>> { static constexpr bool kIsInterface = true; using Interface = I; };

/// Shared by the class and the record builder: members stored as fields.
template <class T>
class TMemberBuilder {
 public:
  explicit TMemberBuilder(TRttiType& aType) : fType(aType) {}

  /// A field stored in the object (a pointer to a data member of T or of one of its bases).
  template <class M, class C, class... A>
  TRttiMember& Field(std::string aName, M C::*aMember, A... aAttributes) {
    M T::*ptr = aMember;
    auto& m = NewMember(std::move(aName), false, aAttributes...);
    if constexpr (ClassMemberTraits<M>::kIsClass) {
      using Cls = typename ClassMemberTraits<M>::Class;
      m.TypeFn = &TypeOf<Cls>;
      if constexpr (IsUniquePtr<M>::value) {
        m.GetInstance = [ptr](const void* o) { return detail::InstanceOf((static_cast<const T*>(o)->*ptr).get()); };
        m.SetInstance = [ptr](void* o, TOwnedInstance&& i) {
          (static_cast<T*>(o)->*ptr).reset(TakeAs<Cls>(std::move(i)));
        };
      } else if constexpr (std::is_pointer_v<M>) {
        m.GetInstance = [ptr](const void* o) { return detail::InstanceOf(static_cast<const T*>(o)->*ptr); };
      } else {
        m.GetInstance = [ptr](const void* o) -> TInstance {
          return {const_cast<Cls*>(&(static_cast<const T*>(o)->*ptr)), TypeOf<Cls>()};
        };
      }
    } else if constexpr (InterfaceMemberTraits<M>::kIsInterface) {
      using I = typename InterfaceMemberTraits<M>::Interface;
      m.TypeFn = &TypeOf<I>;
      m.GetInterface = [ptr](const void* o) {
        const auto& ref = static_cast<const T*>(o)->*ptr;
        TInterfaceRef r;
        r.Ptr = ref.get();
        r.DeclaredType = TypeOf<I>();
        r.Object = detail::InstanceOf(ref.get());
        return r;
      };
    } else {
      m.TypeFn = &TypeOf<M>;
      m.Address = [ptr](const void* o) -> const void* { return &(static_cast<const T*>(o)->*ptr); };
    }
    return m;
  }

  /// A field reached through accessors (for types whose storage is not public).
  template <class M, class G, class S, class... A>
  TRttiMember& Field(std::string aName, G aGetter, S aSetter, A... aAttributes) {
    auto& m = NewMember(std::move(aName), false, aAttributes...);
    SetAccessors<M>(m, std::move(aGetter), std::move(aSetter));
    return m;
  }

 protected:
  template <class... A>
  TRttiMember& NewMember(std::string aName, bool aIsProperty, A... aAttributes) {
    auto m = std::make_unique<TRttiMember>();
    m->Name = std::move(aName);
    m->DeclaringType = &fType;
    m->IsProperty = aIsProperty;
    (m->Attributes.push_back(MakeAttribute(std::move(aAttributes))), ...);
    auto& list = aIsProperty ? fType.DeclaredProperties : fType.DeclaredFields;
    list.push_back(std::move(m));
    return *list.back();
  }

  template <class M, class G, class S>
  static void SetAccessors(TRttiMember& m, G aGetter, S aSetter) {
    static_assert(!ClassMemberTraits<M>::kIsClass, "class-typed accessors: use Property");
    m.TypeFn = &TypeOf<M>;
    m.Getter = [g = std::move(aGetter)](const void* o, void* out) {
      *static_cast<M*>(out) = std::invoke(g, *static_cast<const T*>(o));
    };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      m.Setter = [s = std::move(aSetter)](void* o, void* in) {
        std::invoke(s, *static_cast<T*>(o), std::move(*static_cast<M*>(in)));
      };
    } else {
      m.Writable = false;
    }
  }

  TRttiType& fType;
};

}  // namespace detail

template <class T>
class TClassBuilder : public detail::TMemberBuilder<T> {
  using Base = detail::TMemberBuilder<T>;
  using Base::fType;

 public:
  using Base::Base;

  /// A property read (and written) through accessors: member function pointers or callables.
  /// A getter that returns a pointer to (or a reference of) a described class makes a
  /// class-typed property; its setter, if any, takes a std::unique_ptr of that class.
  template <class G, class S = std::nullptr_t, class... A>
  TRttiMember& Property(std::string aName, G aGetter, S aSetter = nullptr, A... aAttributes) {
    auto& m = Base::NewMember(std::move(aName), true, aAttributes...);
    using R = std::invoke_result_t<G, const T&>;
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_pointer_v<D> && detail::DescribedClass<std::remove_cv_t<std::remove_pointer_t<D>>>) {
      using Cls = std::remove_cv_t<std::remove_pointer_t<D>>;
      m.TypeFn = &TypeOf<Cls>;
      m.GetInstance = [g = aGetter](const void* o) { return detail::InstanceOf(std::invoke(g, *static_cast<const T*>(o))); };
      SetClassSetter<Cls>(m, std::move(aSetter));
    } else if constexpr (std::is_lvalue_reference_v<R> && detail::DescribedClass<D>) {
      m.TypeFn = &TypeOf<D>;
      m.GetInstance = [g = aGetter](const void* o) { return detail::InstanceOf(&std::invoke(g, *static_cast<const T*>(o))); };
      SetClassSetter<D>(m, std::move(aSetter));
    } else {
      Base::template SetAccessors<D>(m, std::move(aGetter), std::move(aSetter));
    }
    return m;
  }

  /// Class attributes (DoNotValidateKeys, PersistList, PersistInterceptorAttribute, ...).
  template <class... A>
  void Attributes(A... aAttributes) {
    (fType.Attributes.push_back(detail::MakeAttribute(std::move(aAttributes))), ...);
  }

  /// The class declares a constructor with parameters.
  void ConstructorWithParameters() { fType.Constructors.push_back({true}); }
  /// The class declares no parameterless constructor of its own (a default-constructible C++
  /// class still gets created through an ancestor's, as that ancestor's constructor would).
  void NoOwnParameterlessConstructor() {
    std::erase_if(fType.Constructors, [](const TRttiConstructor& c) { return !c.HasParameters; });
  }

  template <class I>
  void Implements() {
    fType.Interfaces.push_back({&TypeOf<I>, [](void* o) -> void* { return static_cast<I*>(static_cast<T*>(o)); }});
  }

  void SetListOps(const TListOps& aOps) { fType.ListOps = aOps; }

 private:
  template <class Cls, class S>
  static void SetClassSetter(TRttiMember& m, S aSetter) {
    if constexpr (std::is_same_v<S, std::nullptr_t>) {
      m.Writable = false;
    } else {
      m.SetInstance = [s = std::move(aSetter)](void* o, TOwnedInstance&& i) {
        std::invoke(s, *static_cast<T*>(o), std::unique_ptr<Cls>(detail::TakeAs<Cls>(std::move(i))));
      };
    }
  }
};

template <class T>
class TRecordBuilder : public detail::TMemberBuilder<T> {
  using detail::TMemberBuilder<T>::TMemberBuilder;
};

namespace detail {

template <class T>
void BuildClassInto(TRttiType& t) {
  TClassHead head = PersistHead(TClassTag<T>{});
  t.UnitName = head.Unit;
  t.Name = head.Name;
  t.BaseType = head.BaseFn ? head.BaseFn() : nullptr;
  t.ToBase = head.ToBase;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    t.CreateRaw = []() -> void* { return new T(); };
    t.Constructors.push_back({false});
  }
  if constexpr (std::is_destructible_v<T>) t.DestroyInstance = [](void* p) { delete static_cast<T*>(p); };
  if constexpr (!std::is_same_v<T, TObject>) {
    TClassBuilder<T> d(t);
    PersistDescribe(d);
  }
}

template <class T>
void BuildRecordInto(TRttiType& t) {
  TRecordBuilder<T> d(t);
  PersistDescribe(d);
}

template <class T, class Base>
TClassHead MakeClassHead(std::string aUnit, std::string aName) {
  TClassHead head;
  head.Unit = std::move(aUnit);
  head.Name = StripNamespaces(std::move(aName));
  head.BaseFn = &TypeOf<Base>;
  if constexpr (std::is_base_of_v<Base, T>) {
    head.ToBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
  } else {
    static_assert(std::is_same_v<Base, TObject>, "the base named in the description is no base of the class");
    head.ToBase = [](void* p) -> void* { return p; };
  }
  return head;
}

}  // namespace detail

template <class T>
TValue TValue::From(const T& aValue) {
  return Copy(TypeOf<T>(), &aValue);
}

template <class T>
const T& TValue::As() const {
  if (fType != TypeOf<T>() || !fData) throw EInvalidCast("Invalid value typecast");
  return *static_cast<const T*>(fData);
}

template <class T>
T& TValue::As() {
  if (fType != TypeOf<T>() || !fData) throw EInvalidCast("Invalid value typecast");
  return *static_cast<T*>(fData);
}

/// The instance of an object as its actual class.
template <class T>
TInstance InstanceOf(T& aObject) { return detail::InstanceOf(&aObject); }

}  // namespace persistence

#define PERSIST_CONCAT_(a, b) a##b
#define PERSIST_CONCAT(a, b) PERSIST_CONCAT_(a, b)

// Builds and registers the description when the program starts, so that "@Type" names of
// classes that no code names statically are found.
#define PERSIST_AUTO_REGISTER(Type)                                                           \
  [[maybe_unused]] static const ::persistence::TRttiType* const PERSIST_CONCAT(               \
      persist_registered_, __COUNTER__) = ::persistence::TypeOf<Type>();

/// Inside the class body: lets the description name private members.
#define PERSIST_FRIEND(Class) friend void PersistDescribe(::persistence::TClassBuilder<Class>&)
#define PERSIST_RECORD_FRIEND(Record) friend void PersistDescribe(::persistence::TRecordBuilder<Record>&)

/// Describes a class of the unit Unit; the base (a described class, or persistence::TObject)
/// follows. The member list is the body that follows the macro, with the builder `d`.
/// A class must be described before the descriptions of classes that hold it; classes that
/// hold each other declare their heads first (PERSIST_CLASS_HEAD) and then their members
/// (PERSIST_DESCRIBE).
#define PERSIST_CLASS_HEAD_NAMED(Class, Unit, Name, ...)                                      \
  inline ::persistence::TClassHead PersistHead(::persistence::TClassTag<Class>) {             \
    return ::persistence::detail::MakeClassHead<Class, __VA_ARGS__>(Unit, Name);              \
  }                                                                                            \
  void PersistDescribe(::persistence::TClassBuilder<Class>&);

#define PERSIST_DESCRIBE(Class)                                                               \
  PERSIST_AUTO_REGISTER(Class)                                                                 \
  inline void PersistDescribe([[maybe_unused]] ::persistence::TClassBuilder<Class>& d)

#define PERSIST_CLASS_NAMED(Class, Unit, Name, ...)                                           \
  PERSIST_CLASS_HEAD_NAMED(Class, Unit, Name, __VA_ARGS__)                                    \
  PERSIST_DESCRIBE(Class)

#define PERSIST_CLASS_HEAD(Class, Unit, ...) PERSIST_CLASS_HEAD_NAMED(Class, Unit, #Class, __VA_ARGS__)
#define PERSIST_CLASS(Class, Unit, ...) PERSIST_CLASS_NAMED(Class, Unit, #Class, __VA_ARGS__)

#define PERSIST_RECORD_NAMED(Record, Unit, Name)                                              \
  inline ::persistence::TTypeHead PersistRecordHead(::persistence::TRecordTag<Record>) {      \
    return {Unit, ::persistence::detail::StripNamespaces(Name), nullptr};                      \
  }                                                                                            \
  void PersistDescribe(::persistence::TRecordBuilder<Record>&);                               \
  PERSIST_AUTO_REGISTER(Record)                                                                \
  inline void PersistDescribe([[maybe_unused]] ::persistence::TRecordBuilder<Record>& d)

#define PERSIST_RECORD(Record, Unit) PERSIST_RECORD_NAMED(Record, Unit, #Record)

/// Names the unit of an enumeration (place it right after the SUITE_ENUM).
#define PERSIST_ENUM(Enum, Unit)                                                              \
  inline ::persistence::TTypeHead PersistEnumHead(::persistence::TEnumTag<Enum>) {            \
    return {Unit, ::persistence::detail::StripNamespaces(#Enum), nullptr};                     \
  }

/// Describes an interface type (an abstract class held through std::shared_ptr).
#define PERSIST_INTERFACE(Intf, Unit)                                                         \
  inline ::persistence::TTypeHead PersistInterfaceHead(::persistence::TInterfaceTag<Intf>) {  \
    return {Unit, #Intf, nullptr};                                                             \
  }                                                                                            \
  PERSIST_AUTO_REGISTER(Intf)

/// The same for an interface derived from the described interface Base.
#define PERSIST_INTERFACE_BASE(Intf, Unit, Base)                                              \
  inline ::persistence::TTypeHead PersistInterfaceHead(::persistence::TInterfaceTag<Intf>) {  \
    return {Unit, #Intf, &::persistence::TypeOf<Base>};                                        \
  }                                                                                            \
  PERSIST_AUTO_REGISTER(Intf)

// Record types of core that every persisted class may hold.
#include "persistence/guid_record.h"
