/*
 * Saves object graphs into a tree of value nodes and loads them back by walking the members that
 * runtime type information lists. In both directions an instance is first offered to an
 * interceptor, then to the list handlers, and only when none takes it are its members visited,
 * with nested objects handled by recursion. An engine holds its own options, registrations, lookup
 * caches, current path for error texts and an optional undo log. Registrations for the whole
 * process live in one shared object behind a lock and are consulted after the engine's own.
 */
#include "persistence/persist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "persistence/generic_lists.h"
#include "persistence/graphic.h"
#include "persistence/interceptors.h"
#include "persistence/list_interceptors.h"
#include "persistence/persist_globals.h"

namespace persistence {

namespace {

constexpr const char* kCrLf = "\r\n";
// Nesting deeper than this is a cycle through non-owning references (or damaged data), not a
// calculation object graph; it is reported as an infinite loop instead of exhausting the stack.
constexpr int kMaxVisits = 500;

using TGlobals = detail::TPersistGlobals;
TGlobals& Globals() { return detail::PersistGlobals(); }

// Interceptor registrations are keyed by qualified type name, not by pointer. A null type yields
// the empty key.
std::string KeyOf(const TRttiType* aType) { return aType ? aType->QualifiedName() : std::string(); }

// Returns a copy of the mapped value, or a value-initialised one when the key is missing. For
// interceptor classes that default tests as false, which is how the search recognises a miss.
template <class M>
typename M::mapped_type Lookup(const M& aMap, const std::string& aKey) {
  auto it = aMap.find(aKey);
  return it == aMap.end() ? typename M::mapped_type{} : it->second;
}

}  // namespace

detail::TPersistGlobals::TPersistGlobals() {
  // Built-in registrations made when the framework starts.
  recordInterceptors[TypeOf<core::TGUID>()->QualifiedName()] = InterceptorClass<TGuidInterceptor>();
  for (const TRttiType* t : {TypeOf<TGraphic>(), TypeOf<TPicture>(), TypeOf<TImage>()})
    instanceInterceptors[t->QualifiedName()] = InterceptorClass<TImageInterceptor>();
}

// The static is built on the first call, and C++ makes concurrent first callers wait for it. The
// built-in registrations are therefore complete before any thread sees the object, and the
// constructor needs no lock.
detail::TPersistGlobals& detail::PersistGlobals() {
  static TPersistGlobals globals;
  return globals;
}

// Counts one more level of nesting and refuses to go past the limit. No destructor runs for a
// guard whose constructor throws, so the count is taken back here before the throw; otherwise the
// engine would stay one level too deep after the error.
TPersist::TDepthGuard::TDepthGuard(TPersist& p) : fPersist(p) {
  if (++p.fDepth > kMaxNestingDepth) {
    --p.fDepth;
    throw EInfiniteLoop("vOduruzodozu: Infinite loop" + p.Path_Print());
  }
}

namespace {

// The kinds whose old value an undo keeps as a number: float, 32-bit integer, enumeration.
bool KeptAsNumber(const TRttiType* aType) {
  return aType->Kind == TTypeKind::tkFloat || aType->Kind == TTypeKind::tkInteger ||
         aType->Kind == TTypeKind::tkEnumeration;
}

// An enumeration is read by its ordinal, the other kinds as a number. A double holds each 32-bit
// integer exactly, so the old value survives the round trip through the undo log.
double ScalarOf(const TRttiType* aType, const void* aField) {
  return aType->Kind == TTypeKind::tkEnumeration ? aType->GetOrdinal(aField) : aType->GetNumber(aField);
}

// Writes back what ScalarOf read. The last branch treats whatever is neither enumeration nor float
// as an integer, so a kind added to KeptAsNumber has to be considered here too.
void RestoreScalar(const TRttiType* aType, void* aField, double aOld) {
  if (aType->Kind == TTypeKind::tkEnumeration) aType->SetOrdinal(aField, static_cast<int>(aOld));
  else if (aType->Kind == TTypeKind::tkFloat) aType->SetFloat(aField, aOld);
  else aType->SetInteger(aField, aOld);
}

}  // namespace

// Undoes the recorded changes newest first, since a later change was made on top of an earlier
// one. If a member went from 1 to 2 and then to 3, the log holds 1 and 2; restoring 2 first and 1
// last ends at the original 1.
void TPersist::TUndoLog::Rollback() noexcept {
  while (!fEntries.empty()) {
    try {
      TEntry& e = fEntries.back();
      // An entry takes one of three forms: a callable, a member with its old value, or a scalar
      // field with its old number. The first one that is set is used.
      if (e.Undo) e.Undo();
      else if (e.Member) e.Member->WriteValue(e.Holder, e.Old);
      else if (e.Scalar) RestoreScalar(e.Scalar, e.Holder, e.OldScalar);
    } catch (...) {
      // An undo that fails leaves that one member as the load set it; the others still run.
    }
    // Placed outside the try block so that the entry goes even when its undo threw. Each pass
    // shortens the log, so the loop ends.
    fEntries.pop_back();
  }
}

// --- options --------------------------------------------------------------------------------

void TPersist::TOptions::Reset() {
  fAutoList_RequireAttributes = false;
  fAutoList_Compact = false;
  fPersistEnumAsString = true;
  fPersistSetAsArray = false;
  fPersistDateTimeAsIsoString = false;
  // Infinities and NaN keep their values through a save and load.
  fPersistInfinityAsString = true;
  fPersistNanAsString = true;
  fAllowLoadFromUntyped = false;
  fNameConversion = TPersistNameConversion::pncNone;
  fNameItemsArray = "@Items";
  // Load_TypeAsRttiType looks up a node's type name under this key, and the loads exempt the key
  // from the unused-data check.
  fNameTypeString = "@Type";
  // Diagnostics and validations start switched off. The checks further down that test one of these
  // flags then return without throwing.
  fDiag_NumberConvertError = false;
  fDiag_DateTimeConvertError = false;
  fDiag_EnumConvertError = false;
  fDiag_UnhandledFieldOrPropType = false;
  fDiag_TypeNotFound = false;
  fDiag_ListTypeError = false;
  fDiag_InfiniteLoop = false;
  fDiag_NoDefaultConstructor = false;
  fDiag_SuspiciousConstructorChain = false;
  fDiag_NoInterfaceInterceptor = false;
  fDiag_ListItemNotRead = false;
  fValidation_AllFieldsOrPropsRequired = false;
  fValidation_NoUnusedData = false;
  fValidation_KeysOnce = false;
  fValidation_FiniteNumbers = false;
}

// A null source leaves the defaults in place; otherwise the copy replaces the values that Reset
// has just set.
void TPersist::TOptions::Assign(const TOptions* aSource) {
  Reset();
  if (aSource) *this = *aSource;
}

// Gives the live process options, not a copy. A change reaches the engines constructed afterwards,
// because an engine copies these options in its constructor and uses its own copy from then on.
TPersist::TOptions& TPersist::GlobalOptions() { return Globals().options; }

// --- enumeration maps -----------------------------------------------------------------------

bool TPersist::TEnumerationAliasMap::TryGetAlias(const TRttiType* aEnumType, int aOrdinal, std::string& aAlias) const {
  auto it = fData.find(aEnumType);
  if (it == fData.end()) return false;
  // Several aliases may be registered for one ordinal; the first match wins. On failure aAlias
  // keeps what the caller had in it.
  for (const auto& a : it->second)
    if (a.Value == aOrdinal) { aAlias = a.Alias; return true; }
  return false;
}

// Aliases are registered under the enumeration, not under the set, so the search goes to the set's
// element type. The element is matched by name here, where TryGetAlias matches by ordinal.
bool TPersist::TEnumerationAliasMap::TryGetAliasForSet(const TRttiType* aSetType, std::string_view aName,
                                                       std::string& aAlias) const {
  auto it = fData.find(aSetType ? aSetType->ElementType() : nullptr);
  if (it == fData.end()) return false;
  for (const auto& a : it->second)
    if (a.Name == aName) { aAlias = a.Alias; return true; }
  return false;
}

// The reverse direction, which turns an alias back into the declared name. If two entries of a
// type share an alias, the first one wins.
bool TPersist::TEnumerationAliasMap::TryGetName(const TRttiType* aEnumType, std::string_view aAlias,
                                                std::string& aName) const {
  auto it = fData.find(aEnumType);
  if (it == fData.end()) return false;
  for (const auto& a : it->second)
    if (a.Alias == aAlias) { aName = a.Name; return true; }
  return false;
}

bool TPersist::TEnumerationAliasMap::TryGetNameForSet(const TRttiType* aSetType, std::string_view aAlias,
                                                      std::string& aName) const {
  return TryGetName(aSetType ? aSetType->ElementType() : nullptr, aAlias, aName);
}

// The old name is folded to lower case because the equality below ignores case. "Red" and "RED"
// are equal keys and must hash alike, or a lookup could miss an entry that is there.
std::size_t TPersist::TEnumerationInfoComparer::operator()(const TEnumerationInfo& a) const {
  std::size_t h = std::hash<const void*>()(a.TypeInfo) ^ (std::hash<int>()(a.OldValue) << 1);
  for (char c : a.OldName) h = h * 31 + static_cast<unsigned char>(core::detail::AsciiLower(c));
  return h;
}

// All three parts must match, so the same old name with another old value is a key of its own.
bool TPersist::TEnumerationInfoComparer::operator()(const TEnumerationInfo& a, const TEnumerationInfo& b) const {
  return a.TypeInfo == b.TypeInfo && a.OldValue == b.OldValue && SameText(a.OldName, b.OldName);
}

// --- engine ---------------------------------------------------------------------------------

TPersist::TPersist() {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  fOptions.Assign(&g.options);
}

TPersist::~TPersist() = default;

// Cached answers include "nothing found", which would hide a new registration. The methods that
// change this engine's record interceptors, instance interceptors or type mappings therefore call
// this first. Interface interceptors are searched afresh on each request and need no such reset.
void TPersist::ForgetLookups() {
  fFoundTypes.clear();
  fInstanceInterceptorCache.clear();
  fRecordInterceptorCache.clear();
}

// The engine owns the new node and frees it in ClearCache or at its own end; the returned pointer
// is borrowed. Further roots do not disturb it, since a growing fOwnedItems moves the owning
// pointers and not the nodes.
TPersistValue_Object* TPersist::CreateRootObject() {
  fOwnedItems.push_back(std::make_unique<TPersistValue_Object>(this));
  return static_cast<TPersistValue_Object*>(fOwnedItems.back().get());
}

// Takes over a tree that was built elsewhere. The caller keeps a borrowed pointer with the same
// lifetime as that of a created root. Null comes back as null and adds nothing.
TPersistValue_Object* TPersist::AdoptRoot(std::unique_ptr<TPersistValue_Object> aRoot) {
  if (!aRoot) return nullptr;
  fOwnedItems.push_back(std::move(aRoot));
  return static_cast<TPersistValue_Object*>(fOwnedItems.back().get());
}

TPersistValue_Array* TPersist::CreateRootArray() {
  fOwnedItems.push_back(std::make_unique<TPersistValue_Array>(this));
  return static_cast<TPersistValue_Array*>(fOwnedItems.back().get());
}

// Drops more than lookups: the roots created or adopted by this engine are destroyed too, so
// pointers to them or into their trees are dead after the call. Options and registrations stay.
void TPersist::ClearCache() {
  fConstructorsByType.clear();
  fFoundTypes.clear();
  fInstanceInterceptorCache.clear();
  fRecordInterceptorCache.clear();
  TCustomListInterceptor_Auto::ClearListInfoCache();
  fOwnedItems.clear();
}

// A later registration for the same type replaces the earlier one. An empty class registers
// nothing and leaves an existing registration alone; to remove one, call the matching Unregister
// method.
void TPersist::Register_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor) {
  ForgetLookups();
  if (aInterceptor) fRecordInterceptors[KeyOf(aType)] = aInterceptor;
}
void TPersist::Register_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor) {
  ForgetLookups();
  if (aInterceptor) fInstanceInterceptors[KeyOf(aType)] = aInterceptor;
}
void TPersist::Register_InterfaceInterceptor(const TRttiType* aType, TInterfaceInterceptorClass aInterceptor) {
  if (aInterceptor) fInterfaceInterceptors[KeyOf(aType)] = aInterceptor;
}
// The reference serves only to find its declared type. The registration is then for that type, not
// for the one object behind the reference.
void TPersist::Register_InterfaceInterceptor(const TInterfaceRef& aInterface, TInterfaceInterceptorClass aInterceptor) {
  Register_InterfaceInterceptor(TUtils::GetInterfaceType(aInterface).DeclaredType, aInterceptor);
}
void TPersist::Unregister_RecordInterceptor(const TRttiType* aType) {
  ForgetLookups();
  fRecordInterceptors.erase(KeyOf(aType));
}
void TPersist::Unregister_InstanceInterceptor(const TRttiType* aType) {
  ForgetLookups();
  fInstanceInterceptors.erase(KeyOf(aType));
}
void TPersist::Unregister_InterfaceInterceptor(const TRttiType* aType) { fInterfaceInterceptors.erase(KeyOf(aType)); }

// The maps are shared by the engines of all threads, so a change takes the lock that the searches
// in FindInterceptorClass take as well.
void TPersist::Register_Global_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  if (aInterceptor) g.recordInterceptors[KeyOf(aType)] = aInterceptor;
}
void TPersist::Register_Global_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  if (aInterceptor) g.instanceInterceptors[KeyOf(aType)] = aInterceptor;
  // Raised after the map has changed, with release order to pair with the acquire load in
  // GetInstanceInterceptorClass. A thread that sees the new number drops its kept answers and
  // searches again. Only instance interceptors have answers kept across engines, so the record and
  // interface registrations carry no such number.
  g.instanceInterceptorsVersion.fetch_add(1, std::memory_order_release);
}
void TPersist::Register_Global_InterfaceInterceptor(const TRttiType* aType, TInterfaceInterceptorClass aInterceptor) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  if (aInterceptor) g.interfaceInterceptors[KeyOf(aType)] = aInterceptor;
}
void TPersist::Unregister_Global_RecordInterceptor(const TRttiType* aType) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.recordInterceptors.erase(KeyOf(aType));
}
void TPersist::Unregister_Global_InstanceInterceptor(const TRttiType* aType) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.instanceInterceptors.erase(KeyOf(aType));
  // A removal has to raise the number as well, or threads would go on answering with the class
  // that was removed.
  g.instanceInterceptorsVersion.fetch_add(1, std::memory_order_release);
}
void TPersist::Unregister_Global_InterfaceInterceptor(const TRttiType* aType) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.interfaceInterceptors.erase(KeyOf(aType));
}

void TPersist::Register_TypeMapping(const std::string& aOld, const std::string& aNew) {
  ForgetLookups();
  // An empty old name and a mapping of a name to itself, letter case aside, are ignored.
  if (aOld.empty() || SameText(aOld, aNew)) return;
  fTypeMap[aOld] = aNew;
}
void TPersist::Unregister_TypeMapping(const std::string& aOld) {
  ForgetLookups();
  fTypeMap.erase(aOld);
}
void TPersist::Register_Global_TypeMapping(const std::string& aOld, const std::string& aNew) {
  if (aOld.empty() || SameText(aOld, aNew)) return;
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.typeMap[aOld] = aNew;
}
void TPersist::Unregister_Global_TypeMapping(const std::string& aOld) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.typeMap.erase(aOld);
}

// The engine's own mappings win over those of the process, and a name without a mapping comes back
// unchanged. One step is taken, not a chain: with A mapped to B and B mapped to C, the answer for
// A is B.
std::string TPersist::GetMappedTypeName(const std::string& aQualifiedName) const {
  if (auto it = fTypeMap.find(aQualifiedName); it != fTypeMap.end()) return it->second;
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  if (auto it = g.typeMap.find(aQualifiedName); it != g.typeMap.end()) return it->second;
  return aQualifiedName;
}

void TPersist::Register_EnumerationAlias(const TRttiType* aEnumType, const TEnumerationAlias& aAlias) {
  fEnumerationAliasMap.Add(aEnumType, aAlias);
}
void TPersist::Register_Global_EnumerationAlias(const TRttiType* aEnumType, const TEnumerationAlias& aAlias) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.enumerationAliasMap.Add(aEnumType, aAlias);
  // Goes up together with the new entry. HasEnumerationAliases reads this flag instead of locking
  // and searching the map.
  g.hasAliases = true;
}
void TPersist::Register_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName) {
  fEnumerationMap[aOld] = aNewName;
}
void TPersist::Register_Global_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName) {
  TGlobals& g = Globals();
  std::lock_guard guard(g.lock);
  g.enumerationMap[aOld] = aNewName;
  g.hasRenames = true;
}

std::string TPersist::GetConvertedName(std::string_view aDelphiName) const {
  return GetConvertedName(aDelphiName, fOptions.fNameConversion);
}

std::string TPersist::GetConvertedName(std::string_view aDelphiName, TPersistNameConversion aConversion) {
  std::string name(aDelphiName);
  // Only a leading ASCII capital changes. "ItemCount" becomes "itemCount" and "URL" becomes "uRL",
  // while an empty name or one that starts with another character stays as it is.
  if (aConversion == TPersistNameConversion::pncPascalCase_CamelCase && !name.empty() && name[0] >= 'A' &&
      name[0] <= 'Z')
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name;
}

// Lays the second set of options over the first, field by field. A field that says Unchanged keeps
// the first set's value, so an attribute can alter one setting and inherit the others.
TPersistInstanceOptions TPersist::MergePersistInstanceOptions(const TPersistInstanceOptions& aCurrent,
                                                              const TPersistInstanceOptions& aOverride) {
  TPersistInstanceOptions r = aCurrent;
  if (aOverride.PersistInstanceData != TPersistInstanceData::pidUnchanged)
    r.PersistInstanceData = aOverride.PersistInstanceData;
  if (aOverride.PersistInstanceNested != TPersistInstanceNested::pinUnchanged)
    r.PersistInstanceNested = aOverride.PersistInstanceNested;
  if (aOverride.PersistInstanceCreate != TPersistInstanceCreate::picUnchanged)
    r.PersistInstanceCreate = aOverride.PersistInstanceCreate;
  if (aOverride.PersistInstanceTypeName != TPersistInstanceTypeName::pitUnchanged)
    r.PersistInstanceTypeName = aOverride.PersistInstanceTypeName;
  return r;
}

// Starts from the options of the holder and applies the member's PersistInstance attributes in
// turn, so a later attribute wins where two set the same field. Without a member, as for a root,
// the parent's options come back unchanged. The result is handed on as the parent of the next
// level down.
TPersistInstanceOptions TPersist::GetPersistInstanceOptions(const TRttiMember* aFieldOrProperty,
                                                            const TPersistInstanceOptions& aParent) {
  TPersistInstanceOptions r = aParent;
  if (aFieldOrProperty)
    for (const PersistInstance* a : FindAttributes<PersistInstance>(aFieldOrProperty->Attributes))
      r = MergePersistInstanceOptions(r, a->fInstanceOptions);
  return r;
}

// --- instance creation ----------------------------------------------------------------------

TOwnedInstance TPersist::CreateInstance(const TRttiType* aInstanceType) {
  // Null and types that are no class give an empty instance rather than an error; LoadMember tests
  // for that and leaves the member null.
  if (!aInstanceType || !aInstanceType->IsClass()) return {};
  const std::string& name = aInstanceType->QualifiedName();
  bool found;
  // The cached answer covers failure as well as success, so the walk over the constructors is not
  // repeated for a type until ClearCache.
  if (auto it = fConstructorsByType.find(aInstanceType); it != fConstructorsByType.end()) {
    found = it->second;
  } else {
    // Own class first, then ancestors. A parameterless constructor can only be invoked on the
    // type's class when the class can be default-constructed.
    bool invocable = aInstanceType->CreateRaw != nullptr;
    // The distance counts steps up from the type itself, which is 0. The nearest class is the
    // first with a constructor that counts at all, the chosen one the first with a parameterless
    // constructor.
    int distance = 0, nearest = -1, chosen = -1;
    std::string nearestName, chosenName;
    for (const TRttiType* t = aInstanceType; t && chosen < 0; t = t->BaseType, ++distance) {
      for (const TRttiConstructor& c : t->Constructors) {
        // Without CreateRaw the parameterless constructors are passed over, so nothing is chosen
        // and found ends up false. This is what keeps the CreateRaw call at the end from going
        // through a null pointer.
        if (!invocable && !c.HasParameters) continue;
        if (nearest < 0) {
          nearest = distance;
          nearestName = t->Name;
        }
        if (!c.HasParameters) {
          chosen = distance;
          chosenName = t->Name;
          break;
        }
      }
    }
    // If a class declares only a constructor with parameters and its base a parameterless one,
    // nearest is 0 and chosen is 1. The object would then be made through a constructor that its
    // own class did not declare, which is what this option reports.
    if (fOptions.fDiag_SuspiciousConstructorChain && chosen >= 0 && chosen > nearest) {
      throw ESuspiciousConstructorChain("vOduruzodozu: Suspicious constructor used for " + aInstanceType->UnitName +
                                        "." + aInstanceType->Name + kCrLf + "Used constructor from " + chosenName +
                                        " instead of " + nearestName + Path_Print());
    }
    found = chosen >= 0;
    // Not reached when the check above throws, so a type with a suspicious chain is examined and
    // reported again on the next attempt.
    fConstructorsByType[aInstanceType] = found;
  }
  if (!found) {
    if (fOptions.fDiag_NoDefaultConstructor)
      throw ENoDefaultConstructor("vOduruzodozu: No default constructor found for " + name + Path_Print());
    return {};
  }
  return TOwnedInstance({aInstanceType->CreateRaw(), aInstanceType});
}

// --- interceptor choice ---------------------------------------------------------------------

namespace {

/// The interceptor class of one kind (aKind, a member of the attribute) that a member or a
/// type names by its attribute, or none.
template <class TClass>
TClass AttributeInterceptor(const TAttributeList& aAttributes, TClass PersistInterceptorAttribute::*aKind) {
  // The pointer to member picks the field of the attribute, so one template serves record,
  // instance and interface interceptors.
  const auto* a = FindAttribute<PersistInterceptorAttribute>(aAttributes);
  return a ? a->*aKind : nullptr;
}

/// The interceptor class of one kind for aType: the type's attribute, else the registration of
/// the engine (aOwn), then of the process (aGlobal), for aType and, along aBase where given,
/// for each base in turn.
template <class TClass>
TClass FindInterceptorClass(const TRttiType* aType, TClass PersistInterceptorAttribute::*aKind,
                            const TRttiType* TRttiType::*aBase, const std::map<std::string, TClass>& aOwn,
                            std::map<std::string, TClass> TGlobals::*aGlobal) {
  // An attribute on the type beats any registration. Only the type itself is asked for one; the
  // loop over the bases looks at registrations alone.
  if (TClass c = AttributeInterceptor(aType->Attributes, aKind)) return c;
  TGlobals& g = Globals();
  // Both maps are searched for one type before moving on to its base. A process registration for
  // the type itself therefore beats an engine registration for its base class.
  for (const TRttiType* t = aType; t; t = aBase ? t->*aBase : nullptr) {
    const std::string& key = t->QualifiedName();
    if (TClass c = Lookup(aOwn, key)) return c;
    // Held for the rest of this pass only. The engine's own map is not shared through the globals
    // and is read before the lock is taken.
    std::lock_guard guard(g.lock);
    if (TClass c = Lookup(g.*aGlobal, key)) return c;
  }
  return nullptr;
}

}  // namespace

TRecordInterceptorClass TPersist::GetRecordInterceptorClass(const TRttiType* aType,
                                                            const TRttiMember* aFieldOrProperty) const {
  constexpr auto kKind = &PersistInterceptorAttribute::fRecordInterceptorClass;
  // An attribute on a member concerns that member alone. It is answered before the cache, which is
  // keyed by type, because a cached answer would spread to other members of the same type.
  if (aFieldOrProperty)
    if (auto c = AttributeInterceptor(aFieldOrProperty->Attributes, kKind)) return c;
  if (!aType) return nullptr;
  if (auto it = fRecordInterceptorCache.find(aType); it != fRecordInterceptorCache.end()) return it->second;
  // A record class has no bases to look along.
  const TRecordInterceptorClass result =
      FindInterceptorClass(aType, kKind, nullptr, fRecordInterceptors, &TGlobals::recordInterceptors);
  // A null result is kept too, so a type without an interceptor costs one search and not one for
  // each value.
  fRecordInterceptorCache.emplace(aType, result);
  return result;
}

TInstanceInterceptorClass TPersist::GetInstanceInterceptorClass(const TRttiType* aType,
                                                                const TRttiMember* aFieldOrProperty) const {
  constexpr auto kKind = &PersistInterceptorAttribute::fInstanceInterceptorClass;
  if (aFieldOrProperty)
    if (auto c = AttributeInterceptor(aFieldOrProperty->Attributes, kKind)) return c;
  if (!aType) return nullptr;
  // An engine without interceptors of its own answers as the process does. Every text gets an
  // engine of its own, so those answers are kept per thread across engines, as long as no
  // global registration changed since.
  struct TShared {
    std::uint64_t Version = 0;
    std::unordered_map<const TRttiType*, TInstanceInterceptorClass> Answers;
  };
  thread_local TShared shared;
  TShared* keep = nullptr;
  // Only an engine without instance registrations of its own may read or fill the shared answers.
  // Otherwise the private interceptor of one engine would turn up in others on the same thread.
  if (fInstanceInterceptors.empty()) {
    // Read before the search on purpose. If a registration lands while the search runs, its answer
    // is filed under the older number and thrown away once a call sees the newer one.
    const std::uint64_t version = Globals().instanceInterceptorsVersion.load(std::memory_order_acquire);
    if (shared.Version != version) {
      shared.Answers.clear();
      shared.Version = version;
    }
    if (auto it = shared.Answers.find(aType); it != shared.Answers.end()) return it->second;
    keep = &shared;
  }
  if (auto it = fInstanceInterceptorCache.find(aType); it != fInstanceInterceptorCache.end()) return it->second;
  const TInstanceInterceptorClass result =
      FindInterceptorClass(aType, kKind, &TRttiType::BaseType, fInstanceInterceptors, &TGlobals::instanceInterceptors);
  fInstanceInterceptorCache.emplace(aType, result);
  if (keep) keep->Answers.emplace(aType, result);
  return result;
}

TInterfaceInterceptorClass TPersist::GetInterfaceInterceptorClass(const TRttiType* aType,
                                                                  const TRttiMember* aFieldOrProperty) const {
  constexpr auto kKind = &PersistInterceptorAttribute::fInterfaceInterceptorClass;
  if (aFieldOrProperty)
    if (auto c = AttributeInterceptor(aFieldOrProperty->Attributes, kKind)) return c;
  if (!aType) return nullptr;
  // Nothing is cached for interfaces; the search runs on each call and climbs along BaseInterface
  // instead of BaseType.
  return FindInterceptorClass(aType, kKind, &TRttiType::BaseInterface, fInterfaceInterceptors,
                              &TGlobals::interfaceInterceptors);
}

// The class is a callable that makes an interceptor for this engine, and the pointer it returns is
// owned from the start. No class gives a null pointer, so callers test the class first.
std::unique_ptr<TRecordInterceptor> TPersist::MakeRecordInterceptor(TRecordInterceptorClass aClass) {
  return std::unique_ptr<TRecordInterceptor>(aClass ? aClass(this) : nullptr);
}
std::unique_ptr<TInstanceInterceptor> TPersist::MakeInstanceInterceptor(TInstanceInterceptorClass aClass) {
  return std::unique_ptr<TInstanceInterceptor>(aClass ? aClass(this) : nullptr);
}
std::unique_ptr<TInterfaceInterceptor> TPersist::MakeInterfaceInterceptor(TInterfaceInterceptorClass aClass) {
  return std::unique_ptr<TInterfaceInterceptor>(aClass ? aClass(this) : nullptr);
}

// --- list detection -------------------------------------------------------------------------

namespace {
// Goes by the unit, so a class that happens to be called TList in some other unit is not taken for
// a generic list.
bool IsGenericListUnit(const std::string& aUnit) {
  return SameText(aUnit, "System.Generics.Collections") || SameText(aUnit, "Spring.Collections.Lists");
}
// A text shorter than the prefix gives false, because compare clips the count to the text's
// length.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

namespace {
// Whether a type is a value list or an object list: asked for nearly every object a walk meets,
// and fixed for a type (its chain of bases and their names never change), so the last answers
// are kept per thread, by the type.
struct TListKinds {
  bool List = false;
  bool ObjectList = false;
};
TListKinds ListKindsOf(const TRttiType* aType) {
  thread_local detail::TKeptAnswers<TRttiType, TListKinds> kept;
  auto& slot = kept.SlotOf(aType);
  // A slot can hold the answer for another type, so its key is checked before its value is
  // believed. A miss computes the answer and overwrites the slot.
  if (slot.For == aType) return slot.Value;
  TListKinds kinds;
  bool listDecided = false;
  for (const TRttiType* t = aType; t; t = t->BaseType) {
    // Classes from other units are passed over, not treated as the end of the search. A user class
    // derived from a generic list is recognised through its base.
    if (!IsGenericListUnit(t->UnitName)) continue;
    const bool objectList = StartsWith(t->Name, "TObjectList<");
    // For a class derived from TObjectList<T>, which itself derives from TList<T>, the object list
    // is met first: ObjectList becomes true and List is settled as false. The TList< further up
    // can no longer change that, so the class does not count as a value list.
    if (objectList) kinds.ObjectList = true;
    if (!listDecided && (objectList || StartsWith(t->Name, "TList<"))) {
      kinds.List = !objectList;  // the first list type on the way up decides
      listDecided = true;
    }
  }
  slot = {aType, kinds};
  return kinds;
}
}  // namespace

bool TPersist::IsList(TInstance aObject) { return aObject.Type && ListKindsOf(aObject.Type).List; }

bool TPersist::IsObjectList(TInstance aObject) { return aObject.Type && ListKindsOf(aObject.Type).ObjectList; }

// --- path -----------------------------------------------------------------------------------

void TPersist::Path_Init(const std::string& aTypeName) {
  // Sets the root only on an empty path, so an operation begun inside another one keeps the outer
  // path. The ending ": " marks the entry for Path_Print, which then puts no dot after it.
  if (fCurrentPath.empty()) fCurrentPath.push_back({nullptr, aTypeName + ": ", 0, TPathEntry::peText});
}
void TPersist::Path_Push(const std::string& aFieldOrPropertyName) {
  fCurrentPath.push_back({nullptr, aFieldOrPropertyName, 0, TPathEntry::peText});
}
void TPersist::Path_Push(std::int64_t aIndex) { fCurrentPath.push_back({nullptr, {}, aIndex, TPathEntry::peIndex}); }
void TPersist::Path_Pop() {
  if (!fCurrentPath.empty()) fCurrentPath.pop_back();
}

// Joins the entries with dots, but lets an index swallow the dot before it. The entries "TOrder:
// ", "Items", index 2 and "Name" print as "TOrder: Items[2].Name". An empty path prints as an
// empty text, so callers append the result without a test.
std::string TPersist::Path_Print() const {
  std::string text;
  for (const TPathEntry& entry : fCurrentPath) {
    // A member entry points to its text instead of holding a copy, which keeps pushing cheap
    // during the walk. The text must therefore outlive the entry.
    const std::string e = entry.Kind == TPathEntry::peMember  ? *entry.Member
                          : entry.Kind == TPathEntry::peIndex ? "[" + std::to_string(entry.Index) + "]"
                                                              : entry.Text;
    if (!e.empty() && e[0] == '[')
      while (!text.empty() && text.back() == '.') text.pop_back();
    text += e;
    if (!(e.size() >= 2 && e.compare(e.size() - 2, 2, ": ") == 0)) text += '.';
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == ':' || text.back() == '.')) text.pop_back();
  if (text.empty()) return {};
  return std::string(kCrLf) + "Current path: " + text;
}

// --- checks ---------------------------------------------------------------------------------

void TPersist::Diag_AddTrace(std::string& aText, TInstance aObject, const std::string& aName,
                             const TRttiMember* aFieldOrProperty) const {
  // Appends whatever is known and leaves out the rest. The key is added as an alias only where it
  // differs from the member's name, and stands alone when there is no member.
  if (aObject) aText += std::string(kCrLf) + "Class: " + aObject.Type->QualifiedName();
  if (aFieldOrProperty) {
    aText += std::string(kCrLf) + "Field or property: " + aFieldOrProperty->Name;
    if (!aName.empty() && aName != aFieldOrProperty->Name) aText += " alias " + aName;
  } else if (!aName.empty()) {
    aText += std::string(kCrLf) + "Field or property: " + aName;
  }
  aText += Path_Print();
}

void TPersist::Diag_AddTraceInterface(std::string& aText, const TRttiType* aInterfaceType, const std::string& aName,
                                      const TRttiMember* aFieldOrProperty) const {
  // The declared type may be unresolved, so the message needs a name to fall back on.
  aText += std::string(kCrLf) + "Interface: " + (aInterfaceType ? aInterfaceType->QualifiedName() : "Unknown Type");
  if (aFieldOrProperty) {
    aText += std::string(kCrLf) + "Field or property: " + aFieldOrProperty->Name;
    if (!aName.empty() && aName != aFieldOrProperty->Name) aText += " alias " + aName;
  } else if (!aName.empty()) {
    aText += std::string(kCrLf) + "Field or property: " + aName;
  }
  aText += Path_Print();
}

void TPersist::Diag_UnhandledFieldOrPropType(const std::string& aFunctionName, const std::string& aTypeName,
                                             const TRttiMember* aFieldOrProperty) {
  // With the option off this returns and the walks simply go on, leaving the unsupported member
  // out of the save or the load.
  if (!fOptions.fDiag_UnhandledFieldOrPropType) return;
  std::string text = "vOduruzodozu: Unsupported type " + aTypeName + " in " + aFunctionName;
  Diag_AddTrace(text, {}, {}, aFieldOrProperty);
  throw EUnhandledFieldOrPropType(text);
}

void TPersist::Validation_RequiredFieldOrPropMissing(TInstance aObject, const std::string& aName,
                                                     const TRttiMember* aFieldOrProperty) {
  if (!fOptions.fValidation_AllFieldsOrPropsRequired) return;
  // The attribute exempts a single member while the validation stays on for the others.
  if (aFieldOrProperty && HasAttribute<DoNotValidate>(aFieldOrProperty->Attributes)) return;
  std::string text = "vOduruzodozu: Required field or prop is missing or of wrong type";
  Diag_AddTrace(text, aObject, aName, aFieldOrProperty);
  throw EMissingDataForFieldOrProp(text);
}

void TPersist::Validation_UnusedData(const std::vector<std::string>& aUnusedKeys, TInstance aObject) {
  if (!fOptions.fValidation_NoUnusedData) return;
  std::string keys;
  for (std::size_t i = 0; i < aUnusedKeys.size(); ++i) keys += (i ? ", " : "") + aUnusedKeys[i];
  std::string text = std::string("vOduruzodozu: Unused data") + kCrLf + "Keys: " + keys;
  Diag_AddTrace(text, aObject, {}, nullptr);
  throw EUnusedData(text);
}

// HandOffInstance asks this once neither list handler has taken the instance. If it is a list all
// the same, it is about to be walked like a plain object, and that is what gets reported.
void TPersist::Diag_WarnIfList(TInstance aObject) {
  if (fOptions.fDiag_ListTypeError && IsList(aObject)) throw EListTypeError("vOduruzodozu: Missing [PersistList]");
}
void TPersist::Diag_WarnIfNotList(TInstance aObject) {
  if (fOptions.fDiag_ListTypeError && !IsList(aObject)) throw EListTypeError("vOduruzodozu: Wrong [PersistList]");
}
void TPersist::Diag_WarnIfObjectList(TInstance aObject) {
  if (fOptions.fDiag_ListTypeError && IsObjectList(aObject))
    throw EListTypeError("vOduruzodozu: Missing [PersistObjectList]");
}
void TPersist::Diag_WarnIfNotObjectList(TInstance aObject) {
  if (fOptions.fDiag_ListTypeError && !IsObjectList(aObject))
    throw EListTypeError("vOduruzodozu: Wrong [PersistObjectList]");
}

void TPersist::Diag_ListItemNotRead(std::int64_t aIndex, const TRttiType* aType) {
  if (!fOptions.fDiag_ListItemNotRead) return;
  // The index joins the path for the message, so that the text names the item and not just its
  // list.
  TPathGuard path(*this, aIndex);
  const std::string what = aType ? "no instance of " + aType->QualifiedName() + " can be made" : "it is no object";
  throw EListItemNotRead("vOduruzodozu: Object list item not read: " + what + Path_Print());
}

void TPersist::Check_ListItemClass(std::int64_t aIndex, const TRttiType* aType, const TRttiType* aItemType) {
  // Passes when a type is unknown or the item's type is no class, as there is nothing to compare
  // then. Unlike the Diag_ checks, this one depends on no option: an item of a foreign class
  // throws.
  if (!aType || !aItemType || !aType->IsClass() || aType->InheritsFrom(aItemType)) return;
  TPathGuard path(*this, aIndex);
  throw EInvalidCast("Invalid class typecast: " + aType->QualifiedName() + " is no " + aItemType->QualifiedName() +
                     Path_Print());
}

void TPersist::Diag_WarnNoInterfaceInterceptor(const TRttiType* aInterfaceType, const std::string& aName,
                                               const TRttiMember* aFieldOrProperty) {
  // With the option off an interface without an interceptor is skipped, on a save as on a load,
  // and nothing tells the caller.
  if (!fOptions.fDiag_NoInterfaceInterceptor) return;
  std::string text = "vOduruzodozu: Missing Interface Interceptor";
  Diag_AddTraceInterface(text, aInterfaceType, aName, aFieldOrProperty);
  throw ENoInterfaceInterceptor(text);
}

void TPersist::Diag_InfiniteLoopCheckAndWarn(TInstance aObject, const std::string& aName,
                                             const TRttiMember* aFieldOrProperty) {
  if (!fOptions.fDiag_InfiniteLoop || !aObject) return;
  // Counts visits by object address. An object shared by several holders is met more than once
  // without being a cycle, so only the 501st visit to the same address, with kMaxVisits at 500, is
  // reported.
  if (++fKnownObjects[aObject.Ptr] > kMaxVisits) {
    std::string text = "vOduruzodozu: Infinite loop";
    Diag_AddTrace(text, aObject, aName, aFieldOrProperty);
    throw EInfiniteLoop(text);
  }
}

// --- the walk -------------------------------------------------------------------------------

const std::vector<const TRttiMember*>& TPersist::VisitedMembers(const TRttiType* aType, TPersistInstanceData aData) {
  // The result is a reference, so the empty answer needs a vector that outlives the call. Settings
  // other than the four below select no members.
  static const std::vector<const TRttiMember*> kNone;
  switch (aData) {
    case TPersistInstanceData::pidFields: return aType->GetFields();
    case TPersistInstanceData::pidDeclaredFields: return aType->GetDeclaredFields();
    case TPersistInstanceData::pidProperties: return aType->GetProperties();
    case TPersistInstanceData::pidDeclaredProperties: return aType->GetDeclaredProperties();
    default: return kNone;
  }
}

std::string TPersist::MemberKey(const TRttiMember* aMember) const {
  std::string buffer;
  // The inner call may return a reference into the local buffer. Returning by value copies the
  // text before the buffer goes away.
  return MemberKey(aMember, buffer);
}

// Returns a reference to avoid a copy for each member. It leads to the attribute, to the member
// or, after a conversion, into aBuffer. In the last case the next call with the same buffer
// overwrites it, so a loop has to be done with one key before it asks for another.
const std::string& TPersist::MemberKey(const TRttiMember* aMember, std::string& aBuffer) const {
  // A name given in the attribute is used literally; the name conversion applies only to names
  // taken from the member.
  if (const Persist* p = FindAttribute<Persist>(aMember->Attributes); p && !p->fName.empty()) return p->fName;
  if (fOptions.fNameConversion == TPersistNameConversion::pncNone) return aMember->Name;
  aBuffer = GetConvertedName(aMember->Name);
  return aBuffer;
}

// Writes the selected members in the order VisitedMembers gives. With aIncludeByDefault false only
// members marked Persist are written, and DoNotPersist excludes a member either way. A null object
// or interface is written as null, so its key still appears in the data.
void TPersist::Persist_InstanceValues(TPersistValue_Object* aTarget, TInstance aInstance,
                                      const TPersistInstanceOptions& aOptions, bool aIncludeByDefault) {
  TDepthGuard depth(*this);
  const bool nested = aOptions.PersistInstanceNested == TPersistInstanceNested::pinIncludedNestedInstances;
  const auto& members = VisitedMembers(aInstance.Type, aOptions.PersistInstanceData);
  aTarget->Reserve(aTarget->Count() + members.size());
  std::string keyBuffer;
  for (const TRttiMember* m : members) {
    if (HasAttribute<DoNotPersist>(m->Attributes)) continue;
    if (m->IsProperty && !m->Readable) continue;
    const bool persistAttr = HasAttribute<Persist>(m->Attributes);
    if (!aIncludeByDefault && !persistAttr) continue;
    const std::string& key = MemberKey(m, keyBuffer);
    TPathGuard path(*this, m);
    // A member's accessors work on the class that declares it. In C++ a base part may start at
    // another address than the whole object, so the pointer is converted before use.
    const void* holder = Upcast(aInstance.Ptr, aInstance.Type, m->DeclaringType);
    // The order of the branches matters. An interface marked Persist is handled here, while one
    // without the mark falls through to the later interface branch and is reported as unsupported.
    // An interface also needs nested instances switched on, whereas for a class member the
    // attribute alone is enough.
    if (m->IsInterfaceMember() && persistAttr) {
      if (!nested) continue;
      TInterfaceRef ref = m->GetInterface(holder);
      if (!ref) aTarget->Add_Null(key);
      else PersistInterface(aTarget, key, ref, m, aOptions);
    } else if (m->IsClassMember()) {
      if (!nested && !persistAttr) continue;
      TInstance child = m->GetInstance(holder);
      if (!child) aTarget->Add_Null(key);
      else PersistNestedInstance(aTarget, key, child, m, aOptions);
    } else if (m->IsInterfaceMember()) {
      Diag_UnhandledFieldOrPropType(m->IsProperty ? "TPersist.FromValue_Property" : "TPersist.FromValue",
                                    m->Type()->QualifiedName(), m);
    } else if (m->IsProperty) {
      aTarget->Add_PersistValue(key, FromValue_Property({const_cast<void*>(holder), m->DeclaringType}, m));
    } else if (m->Address) {
      aTarget->Add_PersistValue(key, FromValue(m->Address(holder), m->Type(), m));
    } else {
      // Without an address the value has to be fetched into a local first. FromValue reads from
      // its storage, so the local must live until that call returns.
      TValue v = m->ReadValue(holder);
      aTarget->Add_PersistValue(key, FromValue(v.Data(), m->Type(), m));
    }
  }
}

// The two directions of the walk over an instance side by side: what a save and a load each
// call when an interceptor, the value list handler or the object list handler takes it.
struct TPersist::TInstanceDirection {
  void (TInstanceInterceptor::*Interceptor)(TPersistValue_Object*, const std::string&, TInstance, const TRttiMember*,
                                            const TPersistInstanceOptions&);
  bool (*List)(TPersistValue_Object*, const std::string&, TInstance, const TRttiMember*,
               const TPersistInstanceOptions&, const TRttiType*);
  bool (*ObjectList)(TPersistValue_Object*, const std::string&, TInstance, const TRttiMember*,
                     const TPersistInstanceOptions&, const TRttiType*);
};

// The entries are matched to the struct by position: interceptor, value list, object list. The
// table for loading has to keep the same order.
const TPersist::TInstanceDirection TPersist::kSave{&TInstanceInterceptor::Persist_InstanceValues,
                                                   &TListInterceptor_Auto::HandleList_Persist,
                                                   &TObjectListInterceptor_Auto::HandleObjectList_Persist};
const TPersist::TInstanceDirection TPersist::kLoad{&TInstanceInterceptor::Load_InstanceValues,
                                                   &TListInterceptor_Auto::HandleList_Load,
                                                   &TObjectListInterceptor_Auto::HandleObjectList_Load};

// True means the instance is dealt with and the caller must stop; false leaves the walk over the
// members to the caller. Saves and loads share one order of interceptor, value list and object
// list, so that what one handler wrote is offered to its counterpart on the way back.
bool TPersist::HandOffInstance(const TInstanceDirection& aDirection, TPersistValue_Object* aNode, const std::string& aKey,
                               TInstance aInstance, const TRttiMember* aMember, const TPersistInstanceOptions& aOptions,
                               bool aNested) {
  if (TInstanceInterceptorClass cls = GetInstanceInterceptorClass(aInstance.Type, aMember)) {
    (MakeInstanceInterceptor(cls).get()->*aDirection.Interceptor)(aNode, aKey, aInstance, aMember, aOptions);
    return true;
  }
  if (aDirection.List(aNode, aKey, aInstance, aMember, aOptions, aInstance.Type)) return true;
  if (aDirection.ObjectList(aNode, aKey, aInstance, aMember, aOptions, aInstance.Type)) return true;
  // Tested after the handlers, so they still get an instance whose options select no members. For
  // any other instance there is nothing left to do, and a save adds no node for it.
  if (aOptions.PersistInstanceData == TPersistInstanceData::pidNone) return true;
  Diag_WarnIfList(aInstance);
  Diag_WarnIfObjectList(aInstance);
  // The root passes false here, since its counts have just been cleared. It is counted only when
  // some member leads back to it.
  if (aNested) Diag_InfiniteLoopCheckAndWarn(aInstance, aKey, aMember);
  return false;
}

void TPersist::PersistNestedInstance(TPersistValue_Object* aParent, const std::string& aKey, TInstance aInstance,
                                     const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  const TPersistInstanceOptions opts = GetPersistInstanceOptions(aMember, aHolderOptions);
  // Comes before the child node is added, because a handler gets the parent and the key and does
  // its own writing there. An object node added first would already occupy that key.
  if (HandOffInstance(kSave, aParent, aKey, aInstance, aMember, opts, true)) return;
  TPersistValue_Object* child = aParent->Add_Object(aKey);
  child->AddMetaInfoFromAttributes(aInstance);
  if (opts.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType) child->Persist_TypeName(aInstance.Type);
  Persist_InstanceValues(child, aInstance, opts, true);
}

void TPersist::PersistInterface(TPersistValue_Object* aParent, const std::string& aKey, const TInterfaceRef& aInterface,
                                const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  TInterfaceRef ref = TUtils::GetInterfaceType(aInterface);
  const TPersistInstanceOptions opts = GetPersistInstanceOptions(aMember, aHolderOptions);
  // The declared type and the member together pick the interceptor. There is no general walk for
  // interfaces to fall back on: without an interceptor nothing is written.
  if (TInterfaceInterceptorClass cls = GetInterfaceInterceptorClass(ref.DeclaredType, aMember)) {
    MakeInterfaceInterceptor(cls)->Persist_InterfaceValues(aParent, aKey, ref, aMember, opts);
    return;
  }
  Diag_WarnNoInterfaceInterceptor(ref.DeclaredType, aKey, aMember);
}

// The counterpart of PersistInterface. It fills the object that is already behind the reference;
// LoadMember does not call it for a null interface.
void TPersist::LoadInterface(TPersistValue_Object* aParent, const std::string& aKey, const TInterfaceRef& aInterface,
                             const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  TInterfaceRef ref = TUtils::GetInterfaceType(aInterface);
  const TPersistInstanceOptions opts = GetPersistInstanceOptions(aMember, aHolderOptions);
  if (TInterfaceInterceptorClass cls = GetInterfaceInterceptorClass(ref.DeclaredType, aMember)) {
    MakeInterfaceInterceptor(cls)->Load_InterfaceValues(aParent, aKey, ref, aMember, opts);
    return;
  }
  Diag_WarnNoInterfaceInterceptor(ref.DeclaredType, aKey, aMember);
}

bool TPersist::LoadsMember(const TRttiMember* aMember, bool aIncludeByDefault, bool& aPersistAttr) {
  if (HasAttribute<DoNotPersist>(aMember->Attributes)) return false;
  const bool objectLike = aMember->IsClassMember() || aMember->IsInterfaceMember();
  // A read-only property can still be loaded when it holds an object or interface, because the
  // existing object is filled and the property itself is not written. That requires reading it,
  // hence the next test.
  if (aMember->IsProperty && !aMember->Writable && !objectLike) return false;
  if (aMember->IsProperty && !aMember->Readable && objectLike) return false;
  // Set only once the tests above have passed, so a caller gives the variable a value beforehand.
  aPersistAttr = HasAttribute<Persist>(aMember->Attributes);
  return aIncludeByDefault || aPersistAttr;
}

void TPersist::Load_InstanceValues(TPersistValue_Object* aSource, TInstance aInstance,
                                   const TPersistInstanceOptions& aOptions, bool aIncludeByDefault) {
  TDepthGuard depth(*this);
  // The list of keys is kept only for the unused-data check. Each member that takes part strikes
  // out its own key, and what remains at the end was asked for by nobody.
  const bool validateUnused = fOptions.fValidation_NoUnusedData;
  std::vector<std::string> keys;
  if (validateUnused) aSource->GetKeysForValidation(aInstance.Type, keys);

  std::string keyBuffer;
  for (const TRttiMember* m : VisitedMembers(aInstance.Type, aOptions.PersistInstanceData)) {
    bool persistAttr = false;
    if (!LoadsMember(m, aIncludeByDefault, persistAttr)) continue;
    const std::string& key = MemberKey(m, keyBuffer);
    // Struck out before the member is loaded, so a key counts as used even when its value proves
    // unfit. That case belongs to the check for required members.
    if (validateUnused)
      if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end()) keys.erase(it);
    LoadMember(aSource, aInstance, m, key, aOptions, persistAttr);
  }
  if (validateUnused) {
    // Has to follow the loop, because loading the members can exclude further keys, such as the
    // one for the type name. Asked earlier, it would not know of them.
    aSource->UpdateKeysForValidation(keys);
    if (!keys.empty()) Validation_UnusedData(keys, aInstance);
  }
}

void TPersist::LoadMember(TPersistValue_Object* aSource, TInstance aInstance, const TRttiMember* aMember,
                          const std::string& aKey, const TPersistInstanceOptions& aOptions, bool aPersistAttr) {
  const bool nested = aOptions.PersistInstanceNested == TPersistInstanceNested::pinIncludedNestedInstances;
  // Stays on the path until this method returns, so an error deep inside a nested object names
  // this member on the way there.
  TPathGuard path(*this, aMember);
  void* holder = Upcast(aInstance.Ptr, aInstance.Type, aMember->DeclaringType);

  if (aMember->IsInterfaceMember() && aPersistAttr) {
    if (!nested) return;
    TInterfaceRef ref = aMember->GetInterface(holder);
    // Only an existing interface can be filled. Nothing is created for a null one, and it stays
    // null without a report.
    if (ref) {
      aSource->ExcludeKeyFromValidation(fOptions.fNameTypeString);
      LoadInterface(aSource, aKey, ref, aMember, aOptions);
    }
  } else if (aMember->IsClassMember()) {
    if (!nested && !aPersistAttr) return;
    TInstance child = aMember->GetInstance(holder);
    // Four things are needed to create the object: it is null, the options ask for creation, its
    // type can be created and the member can be written. Even then it is made only if the data has
    // an object under the key, so missing data leaves the member null.
    if (!child && aOptions.PersistInstanceCreate == TPersistInstanceCreate::picCreateIfNil &&
        aMember->CanCreateInstance() && aMember->Writable) {
      if (TPersistValue_Object* node = aSource->Get_Object(aKey)) {
        // A type name stored in the node decides which class is created; the declared type of the
        // member is used when there is none.
        const TRttiType* type = Load_TypeAsRttiType(node, aMember->Type());
        TOwnedInstance created = CreateInstance(type);
        if (created) {
          aMember->SetInstance(holder, std::move(created));
          // Ownership has just moved into the member, so the instance is read back from there;
          // created no longer stands for it.
          child = aMember->GetInstance(holder);
          // Recorded once the member has the instance. Undoing gives the member an empty instance,
          // matching the null it had before. The holder's address is captured as it is, so the
          // holder must still be there when the log is rolled back.
          if (fUndoLog) fUndoLog->Add([aMember, holder] { aMember->SetInstance(holder, TOwnedInstance()); });
          // Filling the new instance needs no record: undoing its creation frees it.
          TUndoSuspend suspend(*this);
          aSource->ExcludeKeyFromValidation(fOptions.fNameTypeString);
          LoadNestedInstance(aSource, aKey, child, aMember, aOptions);
          return;
        }
      } else {
        Validation_RequiredFieldOrPropMissing(aInstance, aKey, aMember);
      }
    }
    // Reached by an object that existed before the load, which is filled in place. Undo stays
    // active here, unlike for a created object, since its old values have to come back one by one.
    // If creation was not wanted or failed, child is null and the member stays as it is.
    if (child) {
      aSource->ExcludeKeyFromValidation(fOptions.fNameTypeString);
      LoadNestedInstance(aSource, aKey, child, aMember, aOptions);
    }
  } else if (aMember->IsInterfaceMember()) {
    Diag_UnhandledFieldOrPropType(
        aMember->IsProperty ? "TPersistValue_Object.Load_InstanceProperty" : "TPersist.TryToValue",
        aMember->Type()->QualifiedName(), aMember);
  } else {
    LoadPlainMember(aSource->Get_Value(aKey), aInstance, aMember, aKey, holder);
  }
}

// The old number must be read before aStore overwrites the field, but it is logged only after a
// successful store, so a refused value leaves no entry behind. Without an undo log the store runs
// alone. LoadPlainMember sees to it that, with a log, only the kinds accepted by KeptAsNumber come
// this way.
template <class Store>
bool TPersist::StoreScalarInPlace(const TRttiType* aType, void* aField, Store aStore) {
  if (!fUndoLog) return aStore();
  const double old = ScalarOf(aType, aField);
  if (!aStore()) return false;
  fUndoLog->AddScalar(aType, aField, old);
  return true;
}

void TPersist::LoadPlainMember(const TPersistValue* aNode, TInstance aInstance, const TRttiMember* aMember,
                               const std::string& aKey, void* aHolder) {
  // A plain field of a common kind takes its number straight, no value made in between; an undo
  // keeps the old number (of the kinds it keeps as one).
  if (aNode && aMember->Address && !aMember->IsProperty && (!fUndoLog || KeptAsNumber(aMember->Type()))) {
    const TRttiType* type = aMember->Type();
    void* field = const_cast<void*>(aMember->Address(aHolder));
    // If the direct route declines, the general conversion below still gets its turn, so a false
    // result here is not yet an error.
    if (StoreScalarInPlace(type, field, [&] { return LoadScalarDirect(aNode, type, field); })) return;
  }
  TValue value;
  if (aNode && TryToValue(aNode, aMember->Type(), aMember, value, aMember->IsProperty)) {
    StoreLoadedValue(aInstance, aMember, aKey, aHolder, value);
    return;
  }
  // A missing node and a value that does not convert both end here. Unless the validation throws,
  // the load goes on with the next member.
  Validation_RequiredFieldOrPropMissing(aInstance, aKey, aMember);
}

bool TPersist::StoreNumberInPlace(const TRttiMember* aField, void* aHolder, double aValue) {
  const TRttiType* type = aField->Type();
  void* field = const_cast<void*>(aField->Address(aHolder));
  return StoreScalarInPlace(type, field, [&] {
    // A fraction is not cut off to fit an integer field: 3.0 is passed on to SetInteger, while 3.5
    // gives false and leaves the field alone. NaN equals nothing, itself included, and is refused
    // in the same way. SetInteger has the last word on what remains.
    if (type->Kind != TTypeKind::tkFloat) return aValue == std::trunc(aValue) && type->SetInteger(field, aValue);
    type->SetFloat(field, aValue);
    return true;
  });
}

// Reports success for any ordinal, so it is up to the caller to pass one that belongs to the type.
// The field must be one with an Address accessor, as in StoreNumberInPlace.
bool TPersist::StoreOrdinalInPlace(const TRttiMember* aField, void* aHolder, int aOrdinal) {
  const TRttiType* type = aField->Type();
  void* field = const_cast<void*>(aField->Address(aHolder));
  return StoreScalarInPlace(type, field, [&] {
    type->SetOrdinal(field, aOrdinal);
    return true;
  });
}

void TPersist::StoreLoadedValue(TInstance aInstance, const TRttiMember* aMember, const std::string& aKey, void* aHolder,
                                TValue& aValue) {
  if (fUndoLog) {
    // The old value is recorded before the write, so the entry exists even if the write is
    // refused; undoing then just writes the same value again. A member whose value reads as empty
    // is not recorded.
    if (TValue old = aMember->ReadValue(aHolder); !old.IsEmpty()) fUndoLog->AddValue(aMember, aHolder, std::move(old));
  }
  if (!aMember->WriteValue(aHolder, aValue)) Validation_RequiredFieldOrPropMissing(aInstance, aKey, aMember);
}

// Tells cheaply whether an alias lookup can find anything at all. The process part is a single
// flag, so neither the lock nor the map is touched.
bool TPersist::HasEnumerationAliases() const {
  return !fEnumerationAliasMap.IsEmpty() || detail::PersistGlobals().hasAliases;
}

bool TPersist::HasEnumerationRenames() const {
  return !fEnumerationMap.empty() || detail::PersistGlobals().hasRenames;
}

void TPersist::LoadNestedInstance(TPersistValue_Object* aParent, const std::string& aKey, TInstance aInstance,
                                  const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  const TPersistInstanceOptions opts = GetPersistInstanceOptions(aMember, aHolderOptions);
  if (HandOffInstance(kLoad, aParent, aKey, aInstance, aMember, opts, true)) return;
  TPersistValue_Object* child = aParent->Get_Object(aKey);
  // Without an object under the key the existing instance keeps its values. Whether that counts as
  // an error is for the validation to decide.
  if (!child) {
    Validation_RequiredFieldOrPropMissing(aInstance, aKey, aMember);
    return;
  }
  // The child's own type name is consumed by this member, not by a field of the child.
  child->ExcludeKeyFromValidation(fOptions.fNameTypeString);
  Load_InstanceValues(child, aInstance, opts, true);
}

const TRttiType* TPersist::Load_TypeAsRttiType(TPersistValue_Object* aSource, const TRttiType* aFallbackValue) {
  // A missing or empty type name gives the fallback. A name that is present is excluded from the
  // unused-data check, even if it turns out to name no known type.
  const TPersistValue_String* node = aSource->Get_String(fOptions.fNameTypeString);
  if (!node || node->Value().empty()) return aFallbackValue;
  aSource->ExcludeKeyFromValidation(fOptions.fNameTypeString);
  return TypeOfName(node->Value(), aFallbackValue);
}

const TRttiType* TPersist::TypeOfName(const std::string& aName, const TRttiType* aFallbackValue) {
  if (aName.empty()) return aFallbackValue;
  const TRttiType* found;
  // Keyed by the name as it stands in the data, before any mapping. Names that were not found are
  // kept as null, so neither the mapping nor the search is repeated for them. Changing this
  // engine's type mappings empties the cache.
  if (auto it = fFoundTypes.find(aName); it != fFoundTypes.end()) {
    found = it->second;
  } else {
    found = FindType(GetMappedTypeName(aName));
    fFoundTypes.emplace(aName, found);
  }
  if (found) return found;
  // Worked out again for the message, which shows the name that was searched for and not the one
  // in the data.
  const std::string mapped = GetMappedTypeName(aName);
  if (fOptions.fDiag_TypeNotFound) throw ETypeNotFound("vOduruzodozu: Type not found " + mapped + Path_Print());
  return aFallbackValue;
}

void TPersist::BeginObjectLoad(TInstance aTarget) {
  // The counts start afresh with each load. Otherwise an object loaded again and again with one
  // engine would creep towards kMaxVisits without any cycle.
  if (fOptions.fDiag_InfiniteLoop) fKnownObjects.clear();
  Path_Init(aTarget.Type->QualifiedName());
}

void TPersist::Object_SaveToPersistObject(TInstance aSourceObject, TPersistValue_Object* aTarget,
                                          const TPersistInstanceOptions& aOptions) {
  if (!aTarget || !aSourceObject) return;
  // The engine comes from the target node, so its options, registrations and path are the ones
  // that apply.
  TPersist& p = *aTarget->Persist();
  if (p.fOptions.fDiag_InfiniteLoop) p.fKnownObjects.clear();
  p.Path_Init(aSourceObject.Type->QualifiedName());
  // The empty key and the null member mark the root, which hangs under no member. The handlers
  // receive the target node itself instead of a parent.
  if (p.HandOffInstance(kSave, aTarget, {}, aSourceObject, nullptr, aOptions, false)) return;
  aTarget->AddMetaInfoFromAttributes(aSourceObject);
  if (aOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType)
    aTarget->Persist_TypeName(aSourceObject.Type);
  p.Persist_InstanceValues(aTarget, aSourceObject, aOptions, true);
}

bool TPersist::Object_LoadFromPersistObject(TPersistValue_Object* aSource, TInstance aTargetObject,
                                            const TPersistInstanceOptions& aOptions) {
  if (!aSource) return false;
  // A null target is no failure, there is simply nothing to fill; only a missing source gives
  // false. True does not promise that each member was found in the data, since that is reported
  // through the validations.
  if (!aTargetObject) return true;
  TPersist& p = *aSource->Persist();
  p.BeginObjectLoad(aTargetObject);
  if (p.HandOffInstance(kLoad, aSource, {}, aTargetObject, nullptr, aOptions, false)) return true;
  // The root's own type name is never read (the caller supplies the instance), so it is no
  // unused data either.
  aSource->ExcludeKeyFromValidation(p.fOptions.fNameTypeString);
  p.Load_InstanceValues(aSource, aTargetObject, aOptions, true);
  return true;
}

}  // namespace persistence
