/*
 * Holds type-erased values and owned objects, reads and writes members, walks class chains, and
 * finds type descriptions by name or by C++ type. The concrete types are not known here: creating,
 * copying, moving and destroying go through the function pointers stored in the description. A
 * description is sealed first, which flattens its member lists, and a class, record or interface
 * is then registered. Lookups try a per-thread cache and fall back to one process-wide registry
 * under its mutex.
 */
#include "persistence/rtti/rtti.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

#include "persistence/exceptions.h"

namespace persistence {

bool SameText(std::string_view a, std::string_view b) { return core::detail::SameTextAscii(a, b); }

// --- TValue ---------------------------------------------------------------------------------

TValue TValue::Make(const TRttiType* aType) {
  TValue v;
  if (!aType || !aType->Ops.Create) return v;
  v.fData = aType->Ops.Create();
  v.fType = aType;
  return v;
}

// Default-constructs the value and then assigns over it, so null data yields a default value of
// the type, while a type without Create yields an empty value.
TValue TValue::Copy(const TRttiType* aType, const void* aData) {
  TValue v = Make(aType);
  if (!v.IsEmpty() && aData) aType->Ops.Copy(v.fData, aData);
  return v;
}

TValue::TValue(const TValue& aOther) {
  if (!aOther.IsEmpty()) *this = Copy(aOther.fType, aOther.fData);
}

void TValue::Reset() {
  // Destroy is reached through fType, so the data must go before the type is cleared.
  if (fData) fType->Ops.Destroy(fData);
  fData = nullptr;
  fType = nullptr;
}

void TOwnedInstance::Reset() {
  if (fInstance.Ptr && fInstance.Type && fInstance.Type->DestroyInstance)
    fInstance.Type->DestroyInstance(fInstance.Ptr);
  fInstance = {};
}

// --- TRttiMember ----------------------------------------------------------------------------

TRttiMember::~TRttiMember() { delete fKeyText.load(std::memory_order_relaxed); }

// Several threads may build the text at once; the first to store its pointer wins. A loser's text
// is freed with aText, and the exchange has loaded the winner's pointer into expected, so all
// callers get the same object.
const TRttiMember::TKeyText& TRttiMember::KeepKeyText(std::unique_ptr<TKeyText> aText) const {
  const TKeyText* expected = nullptr;
  if (fKeyText.compare_exchange_strong(expected, aText.get(), std::memory_order_acq_rel)) return *aText.release();
  return *expected;
}

TValue TRttiMember::ReadValue(const void* aInstance) const {
  if (IsClassMember() || IsInterfaceMember()) return {};
  if (Address) return TValue::Copy(Type(), Address(aInstance));
  if (!Getter) return {};
  // The getter assigns into existing storage, so a default value has to be made first.
  TValue v = TValue::Make(Type());
  if (!v.IsEmpty()) Getter(aInstance, v.Data());
  return v;
}

// Consumes the value: its content is moved into the member, so the caller must not rely on what
// aValue holds after a true result.
bool TRttiMember::WriteValue(void* aInstance, TValue& aValue) const {
  if (aValue.IsEmpty()) return false;
  if (Address) {
    Type()->Ops.Move(const_cast<void*>(Address(aInstance)), aValue.Data());
    return true;
  }
  if (!Setter || !Writable) return false;
  Setter(aInstance, aValue.Data());
  return true;
}

// --- TRttiType ------------------------------------------------------------------------------

bool TRttiType::IsOrdinalOrFloat() const {
  switch (Kind) {
    case TTypeKind::tkInteger: case TTypeKind::tkInt64: case TTypeKind::tkFloat:
    case TTypeKind::tkEnumeration: return true;
    default: return false;
  }
}

namespace {
// Searches the nearest class first, so a member redeclared in a derived class hides the ancestor's
// one of the same name, ignoring case.
const TRttiMember* FindMember(const TRttiType* t, bool aFields, std::string_view aName) {
  for (; t; t = t->BaseType) {
    const auto& list = aFields ? t->DeclaredFields : t->DeclaredProperties;
    for (const auto& m : list)
      if (SameText(m->Name, aName)) return m.get();
  }
  return nullptr;
}
}  // namespace

const std::string& TRttiType::QualifiedName() const {
  if (fQualifiedName.empty()) fQualifiedName = UnitName.empty() ? Name : UnitName + "." + Name;
  return fQualifiedName;
}

// The base must be sealed already, since its flattened lists are copied; TypeOf ensures this by
// sealing a base before returning it. Own members come first, then the ancestors', nearest first.
// The lists are snapshots: a member declared after this call would be missing from them.
void TRttiType::Seal() {
  // Fills the cached name now, so later calls from several threads read it without writing.
  QualifiedName();
  fOwnFields.clear();
  fOwnProperties.clear();
  for (const auto& m : DeclaredFields) fOwnFields.push_back(m.get());
  for (const auto& m : DeclaredProperties) fOwnProperties.push_back(m.get());
  fAllFields = fOwnFields;
  fAllProperties = fOwnProperties;
  if (BaseType) {
    fAllFields.insert(fAllFields.end(), BaseType->fAllFields.begin(), BaseType->fAllFields.end());
    fAllProperties.insert(fAllProperties.end(), BaseType->fAllProperties.begin(), BaseType->fAllProperties.end());
  }
}
const TRttiMember* TRttiType::FindField(std::string_view aName) const { return FindMember(this, true, aName); }
const TRttiMember* TRttiType::FindProperty(std::string_view aName) const { return FindMember(this, false, aName); }

// A type counts as inheriting from itself.
bool TRttiType::InheritsFrom(const TRttiType* aAncestor) const {
  for (const TRttiType* t = this; t; t = t->BaseType)
    if (t == aAncestor) return true;
  return false;
}

const TRttiType* TRttiType::ListDeclaringType() const {
  for (const TRttiType* t = this; t; t = t->BaseType)
    if (t->ListOps) return t;
  return nullptr;
}

// aObject must point to an object of exactly aFrom. Each step converts the pointer with ToBase,
// because a base subobject may lie at another address than the derived object. Returns null when
// aTo is not in the chain.
void* Upcast(void* aObject, const TRttiType* aFrom, const TRttiType* aTo) {
  if (!aObject) return nullptr;
  for (const TRttiType* t = aFrom; t; t = t->BaseType) {
    if (t == aTo) return aObject;
    if (!t->BaseType) break;
    aObject = t->ToBase ? t->ToBase(aObject) : aObject;
  }
  return nullptr;
}

// --- registry -------------------------------------------------------------------------------

namespace {
// Orders names without regard to ASCII case; on a common prefix the shorter comes first. Names
// differing in case alone are therefore one key.
struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      char x = core::detail::AsciiLower(a[i]), y = core::detail::AsciiLower(b[i]);
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }
};

struct Registry {
  std::mutex lock;
  std::map<std::string, const TRttiType*, CaseInsensitiveLess> byName;
  std::unordered_map<std::type_index, const TRttiType*> byCppType;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();  // never freed: types register during static init
  return *registry;
}
}  // namespace

void RegisterType(const TRttiType* aType, const std::type_info* aCppType) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  auto [it, added] = r.byName.emplace(aType->QualifiedName(), aType);
  // Registering the same description again is harmless, but a second one under an equal name
  // throws. During static initialization nothing can catch that, and the program terminates.
  if (!added && it->second != aType)
    throw Exception("Type " + aType->QualifiedName() + " is registered twice");
  if (aCppType && aType->IsClass()) r.byCppType.emplace(std::type_index(*aCppType), aType);
}

const TRttiType* FindType(std::string_view aQualifiedName) {
  // Asked for every "@Type" of every text read. A type once registered stays registered under
  // its name, so a name found stays found: the last ones are kept per thread, by the name as
  // written. A name not found is asked again, as its type may register later.
  struct TSlot {
    std::string Name;
    const TRttiType* Type = nullptr;
  };
  thread_local TSlot kept[64];
  // The mask picks one of the 64 slots, e.g. hash 130 gives 130 & 63 = 2. Names that share a slot
  // replace each other.
  TSlot& slot = kept[std::hash<std::string_view>()(aQualifiedName) & 63];
  // This comparison is case-sensitive, unlike the registry's. Another spelling of a kept name just
  // misses here and is resolved under the lock.
  if (slot.Type && slot.Name == aQualifiedName) return slot.Type;
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  auto it = r.byName.find(std::string(aQualifiedName));
  if (it == r.byName.end()) return nullptr;
  slot.Name.assign(aQualifiedName);
  slot.Type = it->second;
  return it->second;
}

const TRttiType* FindClassByCppType(const std::type_info& aCppType) {
  // Asked for nearly every object a walk meets. A class once registered stays registered, so an
  // answer found stays right: the last ones are kept per thread, by the type's identity.
  thread_local detail::TKeptAnswers<std::type_info, const TRttiType*> kept;
  auto& slot = kept.SlotOf(&aCppType);
  // Compares addresses only. If the same type has a second type_info object, this misses and the
  // type_index lookup below still finds it.
  if (slot.For == &aCppType) return slot.Value;
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  auto it = r.byCppType.find(std::type_index(aCppType));
  // Not cached, as the class may register later; detail::InstanceOf then falls back to the
  // declared type.
  if (it == r.byCppType.end()) return nullptr;
  slot = {&aCppType, it->second};
  return it->second;
}

// Returns a copy taken under the lock, in case-insensitive name order.
std::vector<const TRttiType*> RegisteredTypes() {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  std::vector<const TRttiType*> result;
  for (auto& [name, type] : r.byName) result.push_back(type);
  return result;
}

}  // namespace persistence

namespace persistence::detail {

std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example, U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The lead byte fixes the length, and the text must have exactly that many bytes, so "ab" is
// refused. C may already be overwritten when the result is false.
bool DecodeSingleCodePoint(std::string_view s, char32_t& c) {
  if (s.empty()) return false;
  auto b = static_cast<unsigned char>(s[0]);
  std::size_t n;
  if (b < 0x80) { c = b; n = 1; }
  else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
  else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
  else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
  else return false;
  if (s.size() != n) return false;
  for (std::size_t i = 1; i < n; ++i) {
    auto x = static_cast<unsigned char>(s[i]);
    if ((x & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (x & 0x3F);
  }
  return true;
}

}  // namespace persistence::detail
