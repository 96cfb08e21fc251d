/*
 * Saves objects described by run-time type information as JSON trees and loads them back. Proxies
 * walk the members of an instance: plain values go through ValueToJson and JsonToValue, class
 * members through AddNestedInstance and SetNestedInstance, which pick an interceptor, a list form
 * or another member walk on a child proxy. Saving and loading make these choices in the same
 * order, so a change to one side needs the same change on the other. The engine object carries the
 * state the proxies share: nesting depth, current path, warnings, caches and registries. Its own
 * registries are asked before the process-wide ones, which sit behind a mutex.
 */
#include "persistence/legacy/json_persist.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "persistence/date_time.h"
#include "persistence/graphic.h"
#include "persistence/guid_record.h"
#include "persistence/legacy/interceptors.h"

namespace persistence::legacy {

namespace {

// AddTypeName writes this key ahead of an object's members, and GetTypeName reads it to choose the
// class of a new instance.
constexpr const char* kTypeKey = "@Type";
// Holds the array of a list's items; the list itself is an object around it.
constexpr const char* kItemsKey = "@Items";
// Deeper nesting of objects is a cycle through non-owning references, not a document.
constexpr int kMaxNestingDepth = 500;

// Registries and caches are keyed by qualified name and not by the address of the type. A null
// type gives the empty key.
std::string KeyOf(const TRttiType* aType) { return aType ? aType->QualifiedName() : std::string(); }

// Returns a copy, or a null entry for an unknown key, and does not insert one as operator[] would.
// The copy lets callers release the lock before using the result.
template <class M>
typename M::mapped_type Lookup(const M& aMap, const std::string& aKey) {
  auto it = aMap.find(aKey);
  return it == aMap.end() ? typename M::mapped_type{} : it->second;
}

// The process-wide registries. Once the constructor is through, the maps are to be touched only
// with lock held.
struct TGlobals {
  std::mutex lock;
  std::map<std::string, TRecordInterceptorClass> recordInterceptors;
  std::map<std::string, TInstanceInterceptorClass> instanceInterceptors;
  std::map<std::string, std::string> typeMap;
  TJsonPersist::TEnumerationMap enumerationMap;

  // One entry for a base class is enough, as FindInstanceInterceptor climbs the base types of an
  // instance. Records are looked up by their exact type.
  TGlobals() {
    recordInterceptors[TypeOf<core::TGUID>()->QualifiedName()] = InterceptorClass<TGuidInterceptor>();
    for (const TRttiType* t : {TypeOf<TGraphic>(), TypeOf<TPicture>(), TypeOf<TImage>()})
      instanceInterceptors[t->QualifiedName()] = InterceptorClass<TImageInterceptor>();
  }
};

TGlobals& Globals() {
  // A local static is built once, on first use, also when several threads arrive together, so the
  // constructor needs no lock.
  static TGlobals globals;
  return globals;
}

// An integral double as exact digits (no 15-digit rounding for integer types).
std::unique_ptr<TJSONValue> IntegerJson(double v) {
  // The bounds are -2^63 and 2^63, which double holds exactly, and the upper one is excluded
  // because casting a double outside the target's range is undefined. 2^63 itself therefore goes
  // to the unsigned branch and prints as 9223372036854775808.
  if (v >= -9223372036854775808.0 && v < 9223372036854775808.0)
    return std::make_unique<TJSONNumber>(static_cast<std::int64_t>(v));
  if (v >= 0 && v < 18446744073709551616.0) return std::make_unique<TJSONNumber>(static_cast<std::uint64_t>(v));
  return std::make_unique<TJSONNumber>(v);
}

// Pads with zeros up to width and does not cut: 7 with width 3 gives "007", 2024 with width 2
// stays "2024".
void AppendDigits(std::string& s, int v, int width) {
  std::string d = std::to_string(v);
  if (static_cast<int>(d.size()) < width) s.append(static_cast<std::size_t>(width) - d.size(), '0');
  s += d;
}

// "yyyy-mm-dd", and for date-times " hh:nn:ss:zzz" unless the value is exactly midnight.
std::string DateText(const TDateParts& p, bool aWithTime) {
  std::string s;
  AppendDigits(s, p.Year, 4);
  s += '-';
  AppendDigits(s, p.Month, 2);
  s += '-';
  AppendDigits(s, p.Day, 2);
  // A time of 14:07 on 5 March 2024 gives "2024-03-05 14:07:00:000". At midnight the date stands
  // alone, and ParseDate reads a missing time as the default parts, so the value comes back the
  // same.
  if (aWithTime && (p.Hour || p.Minute || p.Second || p.Millisecond)) {
    s += ' ';
    AppendDigits(s, p.Hour, 2);
    s += ':';
    AppendDigits(s, p.Minute, 2);
    s += ':';
    AppendDigits(s, p.Second, 2);
    s += ':';
    AppendDigits(s, p.Millisecond, 3);
  }
  return s;
}

// A cursor over text owned by the caller. Accept and Number move it when they succeed and leave it
// in place when they fail, which lets ParseDate try optional parts.
struct TScanner {
  std::string_view s;
  std::size_t pos = 0;
  bool AtEnd() const { return pos >= s.size(); }
  bool Accept(char c) {
    if (pos < s.size() && s[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  // Reads one to aMaxDigits digits; the cap keeps v far from overflow at the widths used here.
  // "2024-3-5" is accepted as well as "2024-03-05", but "20240305" is not, since after 2024 the
  // caller finds no "-".
  bool Number(int& v, int aMaxDigits) {
    int n = 0;
    v = 0;
    while (pos < s.size() && n < aMaxDigits && s[pos] >= '0' && s[pos] <= '9') {
      v = v * 10 + (s[pos++] - '0');
      ++n;
    }
    return n > 0;
  }
  void SkipBlanks() {
    while (pos < s.size() && s[pos] == ' ') ++pos;
  }
};

// The date text of the engine's format settings ("yyyy-mm-dd"), with a time of day
// "hh:nn[:ss[:zzz]]" after a blank when aWithTime (the milliseconds are also read after ".").
bool ParseDate(std::string_view aText, bool aWithTime, double& aValue) {
  // aValue is written on success and left alone on failure. Text remaining after the last part
  // makes the whole text unreadable, so a date-only type refuses "2024-03-05 10:00".
  TScanner sc{aText};
  sc.SkipBlanks();
  TDateParts p;
  if (!(sc.Number(p.Year, 4) && sc.Accept('-') && sc.Number(p.Month, 2) && sc.Accept('-') && sc.Number(p.Day, 2)))
    return false;
  // Checked before encoding, so 30 February is refused and does not roll over into March.
  if (!IsValidDate(p.Year, p.Month, p.Day)) return false;
  sc.SkipBlanks();
  if (aWithTime && !sc.AtEnd()) {
    if (!(sc.Number(p.Hour, 2) && sc.Accept(':') && sc.Number(p.Minute, 2))) return false;
    // Seconds and milliseconds may be absent, but a separator commits to its number: "10:30" is
    // read, "10:30:" is refused.
    if (sc.Accept(':')) {
      if (!sc.Number(p.Second, 2)) return false;
      if ((sc.Accept(':') || sc.Accept('.')) && !sc.Number(p.Millisecond, 3)) return false;
    }
    if (!IsValidTime(p.Hour, p.Minute, p.Second, p.Millisecond)) return false;
    sc.SkipBlanks();
  }
  if (!sc.AtEnd()) return false;
  aValue = EncodeDateTime(p);
  return true;
}

// Gives the position in EnumNames, which serves as the ordinal, or -1 when no name matches.
int OrdinalOfName(const TRttiType* aEnumType, std::string_view aName) {
  for (std::size_t i = 0; i < aEnumType->EnumNames.size(); ++i)
    if (SameText(aEnumType->EnumNames[i], aName)) return static_cast<int>(i);
  return -1;
}

// pidNone ends in the default branch and selects no members.
std::vector<const TRttiMember*> SelectMembers(const TRttiType* aType, TPersistInstanceData aData) {
  switch (aData) {
    case TPersistInstanceData::pidFields: return aType->GetFields();
    case TPersistInstanceData::pidDeclaredFields: return aType->GetDeclaredFields();
    case TPersistInstanceData::pidProperties: return aType->GetProperties();
    case TPersistInstanceData::pidDeclaredProperties: return aType->GetDeclaredProperties();
    default: return {};
  }
}

// The name given by a Persist attribute wins unless it is empty. Saving and loading both ask here,
// so they agree on the key; fields of records do not come here and use their plain name.
std::string MemberKey(const TRttiMember* aMember) {
  if (const Persist* p = FindAttribute<Persist>(aMember->Attributes); p && !p->fName.empty()) return p->fName;
  return aMember->Name;
}

// Options on the member replace those of the holder as a whole; the two are not merged. What is
// returned also reaches the nested instance and, through it, deeper levels.
TPersistInstanceOptions MemberOptions(const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  if (aMember)
    if (const PersistInstance* p = FindAttribute<PersistInstance>(aMember->Attributes)) return p->fInstanceOptions;
  return aHolderOptions;
}

// A marker on the member overrides one on the type. Either argument may be null, which limits the
// search to the other.
template <class A>
const A* MemberOrTypeMarker(const TRttiMember* aMember, const TRttiType* aType) {
  if (aMember)
    if (const A* a = FindAttribute<A>(aMember->Attributes)) return a;
  return aType ? FindAttribute<A>(aType->Attributes) : nullptr;
}

// A type named in a file is used only where it can stand for the declared type.
const TRttiType* CompatibleClass(const TRttiType* aNamed, const TRttiType* aDeclared) {
  // Without this test a file could name any registered class, and an object of a foreign class
  // would end up in the member or list. A null, a non-class and a class outside the declared one's
  // descendants all give the declared type.
  if (aNamed && aNamed->IsClass() && aDeclared && aNamed->InheritsFrom(aDeclared)) return aNamed;
  return aDeclared;
}

}  // namespace

// --- walk guards ----------------------------------------------------------------------------

/// Counts the nesting of the walk (a cycle is reported instead of exhausting the stack) and
/// names the root's class in the path while the outermost walk runs.
class TJsonPersist::TWalkGuard {
 public:
  // Up to kMaxNestingDepth walks may be open, and the next one throws. The throw comes before the
  // count goes up, because a constructor that throws gets no destructor call to bring it down
  // again.
  TWalkGuard(TJsonPersist& p, TInstance aInstance) : fPersist(p) {
    if (p.fDepth >= kMaxNestingDepth)
      throw EInfiniteLoop("TJsonPersist: Infinite loop (objects nested deeper than " +
                          std::to_string(kMaxNestingDepth) + " levels)" + p.Path_Print());
    // Only the outermost walk starts a new path; inner walks extend the one they find. The ": " at
    // the end marks the entry as the root for Path_Print.
    if (p.fDepth++ == 0) {
      p.fPath.clear();
      p.fPath.push_back(KeyOf(aInstance.Type) + ": ");
    }
  }
  ~TWalkGuard() {
    // Runs during an exception too, so a failed load leaves the engine at depth 0 with an empty
    // path, ready for the next one.
    if (--fPersist.fDepth == 0) fPersist.fPath.clear();
  }
  TWalkGuard(const TWalkGuard&) = delete;
  TWalkGuard& operator=(const TWalkGuard&) = delete;

 private:
  TJsonPersist& fPersist;
};

// Adds one entry to the path for the life of a scope. Where a scope also has a TWalkGuard, that
// one must be declared first: the entry is then popped before the outermost walk clears the path.
class TJsonPersist::TPathGuard {
 public:
  TPathGuard(TJsonPersist& p, std::string aEntry) : fPersist(p) { p.fPath.push_back(std::move(aEntry)); }
  TPathGuard(TJsonPersist& p, std::size_t aIndex) : fPersist(p) { p.fPath.push_back(std::string("[").append(std::to_string(aIndex)).append("]")); }
  ~TPathGuard() { fPersist.fPath.pop_back(); }
  TPathGuard(const TPathGuard&) = delete;
  TPathGuard& operator=(const TPathGuard&) = delete;

 private:
  TJsonPersist& fPersist;
};

// Joins the entries with dots, attaching an index to the name before it. "App.TForm: ", "Items",
// "[2]", "Name" become "App.TForm: Items[2].Name"; the dot after Items is removed when "[2]"
// arrives and the last one by the trimming at the end. No path gives an empty text, so callers can
// append the result unconditionally.
std::string TJsonPersist::Path_Print() const {
  std::string text;
  for (const std::string& e : fPath) {
    if (!e.empty() && e[0] == '[') {
      while (!text.empty() && text.back() == '.') text.pop_back();
    }
    text += e;
    if (!e.ends_with(": ")) text += '.';
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == ':' || text.back() == '.')) text.pop_back();
  if (text.empty()) return {};
  return "\r\nCurrent path: " + text;
}

void TJsonPersist::WarnUnread(const std::string& aKey, const TJSONValue* aJson, const TRttiType* aType,
                              std::string_view aOutcome) {
  WarnUnread(aKey, aJson, aType ? std::string_view(aType->Name) : std::string_view("?"), aOutcome);
}

void TJsonPersist::WarnUnread(const std::string& aKey, const TJSONValue* aJson, std::string_view aTypeName,
                              std::string_view aOutcome) {
  // Long values are cut: the line names the place, it does not repeat the document.
  constexpr std::size_t kShown = 60;
  // A line reads like this: "Width": the value "abc" cannot be read as Integer; then the outcome
  // and the path. An empty key leaves out the part up to the first colon.
  std::string text = JsonToText(aJson, false);
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  std::string line = aKey.empty() ? std::string() : "\"" + aKey + "\": ";
  line.append("the value ").append(text).append(" cannot be read as ").append(aTypeName).append("; ");
  fWarnings.push_back(line.append(aOutcome) + Path_Print());
}

void TJsonPersist::WarnGivenTwice(const TJSONObject* aObject, const std::string& aKey, const TJSONValue* aTaken) {
  // One load may look up the same key several times, for example to create a nested instance, to
  // check its value and to fill it. The set of object and key lets the first lookup report and
  // keeps the others silent.
  if (!fGivenTwice.emplace(aObject, aKey).second) return;
  constexpr std::size_t kShown = 60;
  std::string text = JsonToText(aTaken, false);
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  // The place ends with the key, also where the reader has not stepped into it yet (a list's
  // item array is the list's place).
  const bool named = (!fPath.empty() && fPath.back() == aKey) || aKey == kItemsKey;
  // The key is pushed for the message alone and popped again below, so the reader finds its path
  // unchanged.
  if (!named) fPath.push_back(aKey);
  fWarnings.push_back("\"" + aKey + "\": the key is given more than once; the first value " + text + " is taken" +
                      Path_Print());
  if (!named) fPath.pop_back();
}

// For a key that is absent, where WarnUnread would have no value to show. A null type is printed
// as "?".
void TJsonPersist::WarnMissing(const std::string& aKey, const TRttiType* aType, std::string_view aOutcome) {
  std::string line = "\"" + aKey + "\": the key is missing from " + (aType ? aType->Name : "?") + "; ";
  fWarnings.push_back(line.append(aOutcome) + Path_Print());
}

// --- engine ---------------------------------------------------------------------------------

std::size_t TJsonPersist::TEnumerationInfoHash::operator()(const TEnumerationInfo& a) const {
  return std::hash<const void*>()(a.TypeInfo) ^ (std::hash<std::string>()(a.OldName) * 31) ^
         (std::hash<int>()(a.OldValue) * 131);
}

// Builds the process-wide registries, with the built-in interceptors, no later than the first
// engine.
TJsonPersist::TJsonPersist() { Globals(); }
TJsonPersist::~TJsonPersist() = default;

// The engine owns the tree and keeps it until Flush or its own end. The raw pointer is taken
// before the move, which leaves root empty.
TJsonObjectProxy* TJsonPersist::CreateRootObject() {
  auto root = std::make_unique<TJSONObject>();
  TJSONObject* raw = root.get();
  fOwnedRoots.push_back(std::move(root));
  return TJsonObjectProxy::Create(raw, this);
}

// Same ownership as CreateRootObject, for a document whose root is an array.
TJsonArrayProxy* TJsonPersist::CreateRootArray() {
  auto root = std::make_unique<TJSONArray>();
  TJSONArray* raw = root.get();
  fOwnedRoots.push_back(std::move(root));
  return TJsonArrayProxy::Create(raw, this);
}

// Does not take ownership: the caller keeps the tree alive for as long as proxies on it are used.
// A null root gives a null proxy.
TJsonObjectProxy* TJsonPersist::SetRootObject(TJSONObject* aJsonObject) {
  return aJsonObject ? TJsonObjectProxy::Create(aJsonObject, this) : nullptr;
}

TJsonArrayProxy* TJsonPersist::SetRootArray(TJSONArray* aJsonArray) {
  return aJsonArray ? TJsonArrayProxy::Create(aJsonArray, this) : nullptr;
}

// Unlike SetRootObject this takes the tree over, so the caller may let go of it at once.
TJsonObjectProxy* TJsonPersist::AdoptRootObject(std::unique_ptr<TJSONObject> aJsonObject) {
  if (!aJsonObject) return nullptr;
  TJSONObject* raw = aJsonObject.get();
  fOwnedRoots.push_back(std::move(aJsonObject));
  return TJsonObjectProxy::Create(raw, this);
}

// Ends the life of the trees the engine owns, so proxies and node pointers into them must not be
// used afterwards. It must not run during a list walk either, which holds a reference into
// fListInfos. Registered interceptors and mappings stay, and so do the collected warnings.
void TJsonPersist::Flush() {
  fConstructors.clear();
  fListInfos.clear();
  fOwnedItems.clear();
  fOwnedRoots.clear();
}

// --- registries -----------------------------------------------------------------------------

void TJsonPersist::Register_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor) {
  // A null interceptor is ignored and does not remove an entry; a second registration for the type
  // replaces the first.
  if (aInterceptor) fRecordInterceptors[KeyOf(aType)] = aInterceptor;
}
void TJsonPersist::Register_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor) {
  if (aInterceptor) fInstanceInterceptors[KeyOf(aType)] = aInterceptor;
}
void TJsonPersist::Unregister_RecordInterceptor(const TRttiType* aType) { fRecordInterceptors.erase(KeyOf(aType)); }
void TJsonPersist::Unregister_InstanceInterceptor(const TRttiType* aType) { fInstanceInterceptors.erase(KeyOf(aType)); }

void TJsonPersist::Register_TypeMapping(const std::string& aOld, const std::string& aNew) {
  // An empty old name is ignored, and so is a mapping of a name to itself.
  if (aOld.empty() || SameText(aOld, aNew)) return;
  fTypeMap[aOld] = aNew;
}
void TJsonPersist::Unregister_TypeMapping(const std::string& aOld) { fTypeMap.erase(aOld); }

void TJsonPersist::Register_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName) {
  // The key needs the enumeration's type, because the same member name may occur in several
  // enumerations.
  if (aOld.TypeInfo) fEnumerationMap[aOld] = aNewName;
}
void TJsonPersist::Unregister_EnumerationMapping(const TEnumerationInfo& aOld) { fEnumerationMap.erase(aOld); }

// The global variants follow the rules of the engine's own registries but change the maps under
// the lock. Engines look the maps up anew for each search, so a change also reaches engines that
// already exist.
void TJsonPersist::Register_Global_RecordInterceptor(const TRttiType* aType, TRecordInterceptorClass aInterceptor) {
  if (!aInterceptor) return;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.recordInterceptors[KeyOf(aType)] = aInterceptor;
}
void TJsonPersist::Register_Global_InstanceInterceptor(const TRttiType* aType, TInstanceInterceptorClass aInterceptor) {
  if (!aInterceptor) return;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.instanceInterceptors[KeyOf(aType)] = aInterceptor;
}
// Removes built-in entries as well: without the one for GUID records, and with no other
// interceptor found for them, such records are written field by field.
void TJsonPersist::Unregister_Global_RecordInterceptor(const TRttiType* aType) {
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.recordInterceptors.erase(KeyOf(aType));
}
void TJsonPersist::Unregister_Global_InstanceInterceptor(const TRttiType* aType) {
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.instanceInterceptors.erase(KeyOf(aType));
}
// Serves every engine that has no mapping of its own for the old name.
void TJsonPersist::Register_Global_TypeMapping(const std::string& aOld, const std::string& aNew) {
  if (aOld.empty() || SameText(aOld, aNew)) return;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.typeMap[aOld] = aNew;
}
void TJsonPersist::Unregister_Global_TypeMapping(const std::string& aOld) {
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.typeMap.erase(aOld);
}
void TJsonPersist::Register_Global_EnumerationMapping(const TEnumerationInfo& aOld, const std::string& aNewName) {
  if (!aOld.TypeInfo) return;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.enumerationMap[aOld] = aNewName;
}
// Removes the entry for exactly this key; an engine's own mapping for the same member stays in
// force.
void TJsonPersist::Unregister_Global_EnumerationMapping(const TEnumerationInfo& aOld) {
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  g.enumerationMap.erase(aOld);
}

// Maps one step and does not follow chains: with A to B and B to C registered, A gives B. An
// unmapped name comes back unchanged.
std::string TJsonPersist::MapTypeName(const std::string& aName) const {
  if (auto it = fTypeMap.find(aName); it != fTypeMap.end()) return it->second;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  if (auto it = g.typeMap.find(aName); it != g.typeMap.end()) return it->second;
  return aName;
}

// Lets readers skip building a key, with its copy of the name, when no mapping exists. It asks
// both levels, as the lookup does.
bool TJsonPersist::HasEnumerationMappings() const {
  if (!fEnumerationMap.empty()) return true;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  return !g.enumerationMap.empty();
}

// Readers ask with two forms of key: type, name and -1 for text, or type, empty name and ordinal
// for a number. A mapping meant for both needs an entry in each form. aNewName is left alone when
// nothing is found.
bool TJsonPersist::LookupEnumerationMapping(const TEnumerationInfo& aKey, std::string& aNewName) const {
  if (auto it = fEnumerationMap.find(aKey); it != fEnumerationMap.end()) {
    aNewName = it->second;
    return true;
  }
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  if (auto it = g.enumerationMap.find(aKey); it != g.enumerationMap.end()) {
    aNewName = it->second;
    return true;
  }
  return false;
}

TRecordInterceptorClass TJsonPersist::FindRecordInterceptor(const TRttiType* aType,
                                                            const TRttiMember* aFieldOrProperty) const {
  if (const PersistInterceptor* a = MemberOrTypeMarker<PersistInterceptor>(aFieldOrProperty, nullptr);
      a && a->fRecordInterceptorClass)
    return a->fRecordInterceptorClass;
  if (const PersistInterceptor* a = MemberOrTypeMarker<PersistInterceptor>(nullptr, aType); a && a->fRecordInterceptorClass)
    return a->fRecordInterceptorClass;
  // The order is member attribute, type attribute, own registry, global registry, and the first
  // hit decides. The type is not followed to a base, so an entry serves exactly its own record
  // type.
  const std::string key = KeyOf(aType);
  if (auto c = Lookup(fRecordInterceptors, key)) return c;
  auto& g = Globals();
  std::lock_guard guard(g.lock);
  return Lookup(g.recordInterceptors, key);
}

TInstanceInterceptorClass TJsonPersist::FindInstanceInterceptor(const TRttiType* aType,
                                                                const TRttiMember* aFieldOrProperty) const {
  if (const PersistInterceptor* a = MemberOrTypeMarker<PersistInterceptor>(aFieldOrProperty, nullptr);
      a && a->fInstanceInterceptorClass)
    return a->fInstanceInterceptorClass;
  if (const PersistInterceptor* a = MemberOrTypeMarker<PersistInterceptor>(nullptr, aType); a && a->fInstanceInterceptorClass)
    return a->fInstanceInterceptorClass;
  // Climbs from the instance's class to its bases and asks both registries at each step. The
  // nearer class thus counts more than the nearer registry: a global entry for a derived class
  // beats an engine's own entry for its base.
  for (const TRttiType* t = aType; t; t = t->BaseType) {
    const std::string key = KeyOf(t);
    if (auto c = Lookup(fInstanceInterceptors, key)) return c;
    auto& g = Globals();
    std::lock_guard guard(g.lock);
    if (auto c = Lookup(g.instanceInterceptors, key)) return c;
  }
  return nullptr;
}

const TJsonPersist::TListInfo& TJsonPersist::_GetListInfo(const TRttiType* aListType) {
  const std::string key = KeyOf(aListType);
  // Results are cached for types that are no list too, so the answer for a type is worked out once
  // between two calls of Flush.
  if (auto it = fListInfos.find(key); it != fListInfos.end()) return it->second;
  TListInfo info;
  if (aListType && aListType->IsClass()) {
    if (const TRttiType* declaring = aListType->ListDeclaringType()) {
      info.DeclaringType = declaring;
      info.Ops = &*declaring->ListOps;
      info.ItemType = info.Ops->ItemTypeFn ? info.Ops->ItemTypeFn() : nullptr;
      // Valid covers what all list walks need. The functions for one kind of list (ItemAddress and
      // SetItems for values, ItemInstance and SetObjects for objects) may still be missing, so the
      // callers test those themselves.
      info.Valid = info.ItemType && info.Ops->Count && info.Ops->Clear;
    }
  }
  return fListInfos.emplace(key, info).first->second;
}

// Gives an empty result when the type is no class, has no CreateRaw or has no constructor without
// parameters; callers must test for that. The cache holds only whether creation is possible, not
// an object.
TOwnedInstance TJsonPersist::CreateInstance(const TRttiType* aType) {
  if (!aType || !aType->IsClass()) return {};
  const std::string key = KeyOf(aType);
  auto it = fConstructors.find(key);
  if (it == fConstructors.end()) {
    // The first parameterless constructor, own class first, invoked on the type's class.
    bool found = false;
    if (aType->CreateRaw)
      for (const TRttiType* t = aType; t && !found; t = t->BaseType)
        for (const TRttiConstructor& c : t->Constructors)
          if (!c.HasParameters) {
            found = true;
            break;
          }
    it = fConstructors.emplace(key, found).first;
  }
  if (!it->second) return {};
  // The raw object goes straight into its owner together with the type it was created as.
  return TOwnedInstance({aType->CreateRaw(), aType});
}

// --- value to JSON --------------------------------------------------------------------------

std::unique_ptr<TJSONValue> TJsonPersist::ValueToJson(const TValue& aValue, const TRttiMember* aFieldOrProperty) {
  // An empty value has no JSON form; the nullptr then makes AddPair or Add write nothing.
  if (aValue.IsEmpty()) return nullptr;
  return ValueToJson(aValue.Data(), aValue.Type(), aFieldOrProperty);
}

std::unique_ptr<TJSONValue> TJsonPersist::ValueToJson(const void* aData, const TRttiType* aType,
                                                      const TRttiMember* aFieldOrProperty) {
  // nullptr stands for "nothing to write" throughout, in contrast to a TJSONNull, which is written
  // as null.
  if (!aData || !aType) return nullptr;
  switch (aType->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
      return aType->GetNumber ? IntegerJson(aType->GetNumber(aData)) : nullptr;
    case TTypeKind::tkChar: case TTypeKind::tkWChar: case TTypeKind::tkString: case TTypeKind::tkLString:
    case TTypeKind::tkWString: case TTypeKind::tkUString:
      return aType->GetText ? std::make_unique<TJSONString>(aType->GetText(aData)) : nullptr;
    case TTypeKind::tkEnumeration: {
      const int ordinal = aType->GetOrdinal(aData);
      if (aType->IsBoolean) {
        // Tests against 0 and not 1, so a Boolean stored with another non-zero ordinal is still
        // written as true.
        if (ordinal != 0) return std::make_unique<TJSONTrue>();
        return std::make_unique<TJSONFalse>();
      }
      if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < aType->EnumNames.size())
        return std::make_unique<TJSONString>(std::string(aType->EnumNames[ordinal]));
      return std::make_unique<TJSONNumber>(ordinal);  // no member of that ordinal: reading it back warns
    }
    case TTypeKind::tkFloat: {
      const double v = aType->GetNumber(aData);
      // JSON has no text for NaN or infinity. Read back, the null sets the member to zero and
      // gives no warning.
      if (!std::isfinite(v)) return std::make_unique<TJSONNull>();
      if (aType->DateKind == TDateKind::dkDate || aType->DateKind == TDateKind::dkDateTime) {
        TDateParts parts;
        // A value that cannot be decoded as a date falls through and is written as a plain number,
        // which JsonToValue accepts for date types as well.
        if (DecodeDateTime(v, parts))
          return std::make_unique<TJSONString>(DateText(parts, aType->DateKind == TDateKind::dkDateTime));
      }
      return std::make_unique<TJSONNumber>(v);
    }
    case TTypeKind::tkSet: {
      const TRttiType* element = aType->ElementType();
      // A set becomes one string and not an array: members a and c give "[a,c]", an empty set
      // gives "[]". The names follow the order of the ordinals.
      std::string text = "[";
      bool first = true;
      for (std::size_t i = 0; i < element->EnumNames.size(); ++i) {
        if (!aType->SetContains(aData, static_cast<int>(i))) continue;
        if (!first) text += ',';
        text += element->EnumNames[i];
        first = false;
      }
      return std::make_unique<TJSONString>(text + "]");
    }
    case TTypeKind::tkArray:
    case TTypeKind::tkDynArray: {
      const TRttiType* element = aType->ElementType();
      auto array = std::make_unique<TJSONArray>();
      // Without access to elements the array is written empty instead of being left out.
      if (!aType->ArrayElement) return array;
      const std::size_t n = aType->ArrayLength(aData);
      for (std::size_t i = 0; i < n; ++i)
        array->Add(ValueToJson(aType->ArrayElement(const_cast<void*>(aData), i), element, nullptr));
      return array;
    }
    case TTypeKind::tkRecord: {
      if (TRecordInterceptorClass cls = FindRecordInterceptor(aType, aFieldOrProperty)) {
        // The interceptor is created for this one value and deleted on return. What it gives back
        // stands for the whole record.
        std::unique_ptr<TRecordInterceptor> interceptor(cls(this));
        return interceptor->RecordToJson(aData, aType, aFieldOrProperty);
      }
      auto object = std::make_unique<TJSONObject>();
      for (const TRttiMember* f : aType->GetDeclaredFields()) {
        // References to classes and interfaces inside a record are left out here and, by the same
        // test, when reading.
        if (HasAttribute<DoNotPersist>(f->Attributes) || f->IsClassMember() || f->IsInterfaceMember()) continue;
        std::unique_ptr<TJSONValue> json;
        // A field with an address is converted in place; one without is read through its accessor
        // into a temporary value first.
        if (f->Address) {
          json = ValueToJson(f->Address(aData), f->Type(), f);
        } else {
          json = ValueToJson(f->ReadValue(aData), f);
        }
        // Records use the field's own name, without regard to a name in a Persist attribute; the
        // reading side does the same.
        if (json) object->AddPair(f->Name, std::move(json));
      }
      return object;
    }
    default:
      return nullptr;
  }
}

// --- JSON to value --------------------------------------------------------------------------

int TJsonPersist::OrdinalFromNumber(const TRttiType* aEnumType, const TJSONNumber* aNumber) {
  // An ordinal is a whole number: a fraction names no member (1.5 is not member 1).
  const double number = aNumber->AsDouble();
  int ordinal = -1;
  // The range is tested before the cast, which would be undefined outside int. NaN fails the first
  // comparison, and infinity passes it but fails the range.
  bool valid = number == std::trunc(number) && number >= -2147483648.0 && number < 2147483648.0;
  if (valid) {
    ordinal = static_cast<int>(number);
    std::string newName;
    // The old ordinal is translated before it is checked against the enumeration, so an ordinal
    // that no longer exists can still be mapped. With 7 mapped to the name at position 2 the
    // result is 2; a new name that does not exist gives -1.
    if (HasEnumerationMappings() && LookupEnumerationMapping({aEnumType, "", ordinal}, newName))
      ordinal = OrdinalOfName(aEnumType, newName);
  }
  // A number outside the enumeration would store a member that does not exist: it is a value
  // that cannot be read, as a name of no member is.
  if (!valid || ordinal < 0 || static_cast<std::size_t>(ordinal) >= aEnumType->EnumNames.size()) return -1;
  return ordinal;
}

TValue TJsonPersist::JsonToValue(const TJSONValue* aJson, const TRttiType* aType, const TRttiMember* aFieldOrProperty) {
  // An empty result means the JSON does not fit the type. The callers that know the key decide
  // between a warning, a zero value and silence. Errors that must stop the load are thrown
  // instead.
  if (!aJson || !aType) return {};
  switch (aType->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: {
      // A number written as a string, such as "12" in quotes, is not accepted for an integer.
      const TJSONNumber* n = AsNumber(aJson);
      if (!n || !aType->SetInteger) return {};
      const double v = n->AsDouble();
      // A fraction is no value of an integer field: cut to a whole number it would be another
      // one than the file holds.
      if (std::isnan(v) || (std::isfinite(v) && v != std::trunc(v))) return {};
      TValue value = TValue::Make(aType);
      // A value that does not fit ends the load with an exception, in contrast to one of the wrong
      // kind, which gives an empty result. Infinity, from a text such as 1e400, gets past the test
      // above and is left to SetInteger.
      if (!aType->SetInteger(value.Data(), v))
        throw EConvertError("TJsonPersist.JsonToValue: Value " + n->Value() + " is out of range for " + aType->Name +
                            Path_Print());
      return value;
    }
    case TTypeKind::tkChar: case TTypeKind::tkWChar: case TTypeKind::tkString: case TTypeKind::tkLString:
    case TTypeKind::tkWString: case TTypeKind::tkUString: {
      // AsString takes numbers too, so a 12 in the file is read into a text member as "12". true,
      // false and null are not text.
      const TJSONString* s = AsString(aJson);
      if (!s || !aType->SetText) return {};
      TValue value = TValue::Make(aType);
      if (!aType->SetText(value.Data(), s->Value())) return {};
      return value;
    }
    case TTypeKind::tkEnumeration: {
      TValue value = TValue::Make(aType);
      if (aType->IsBoolean) {
        // Only the two JSON literals are read; 1, 0 and the text "true" leave the result empty.
        if (aJson->Kind() == TJSONKind::jkTrue) aType->SetOrdinal(value.Data(), 1);
        else if (aJson->Kind() == TJSONKind::jkFalse) aType->SetOrdinal(value.Data(), 0);
        else return {};
        return value;
      }
      if (const TJSONNumber* n = AsNumber(aJson)) {
        const int ordinal = OrdinalFromNumber(aType, n);
        if (ordinal < 0) return {};
        aType->SetOrdinal(value.Data(), ordinal);
        return value;
      }
      const TJSONString* s = AsString(aJson);
      if (!s) return {};
      std::string name = s->Value();
      std::string newName;
      // The mapping comes before the search, so a renamed member is found under its new name even
      // if the old one is in use again.
      if (HasEnumerationMappings() && LookupEnumerationMapping({aType, name, -1}, newName)) name = newName;
      const int ordinal = OrdinalOfName(aType, name);
      if (ordinal < 0) return {};
      aType->SetOrdinal(value.Data(), ordinal);
      return value;
    }
    case TTypeKind::tkSet: {
      const TJSONString* s = AsString(aJson);
      // The second test is needed because AsString lets a number through.
      if (!s || AsNumber(aJson)) return {};
      const TRttiType* element = aType->ElementType();
      std::string_view text = s->Value();
      // The brackets are optional, so "a,c" reads like "[a,c]". The size test also keeps front and
      // back from being called on an empty text.
      if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
      TValue value = TValue::Make(aType);
      const bool mapped = HasEnumerationMappings();
      std::size_t pos = 0;
      // For "a,c" (size 3) the parts end at 1 and 3 and pos goes 0, 2, 4, which ends the loop. An
      // empty text skips it and gives the empty set.
      while (!text.empty() && pos <= text.size()) {
        std::size_t end = text.find(',', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string part(text.substr(pos, end - pos));
        std::string newName;
        if (mapped && LookupEnumerationMapping({element, part, -1}, newName)) part = newName;
        const int ordinal = OrdinalOfName(element, part);
        if (ordinal >= 0) aType->SetInclude(value.Data(), ordinal);  // unknown names are dropped
        pos = end + 1;
      }
      return value;
    }
    case TTypeKind::tkFloat: {
      if (aType->DateKind == TDateKind::dkDate || aType->DateKind == TDateKind::dkDateTime) {
        // A text must be a date in the layer's format, or the result is empty. A number goes on to
        // the general branch, which also reads dates that were saved as numbers.
        if (const TJSONString* s = AsString(aJson); s && !AsNumber(aJson)) {
          double v = 0;
          if (!ParseDate(s->Value(), aType->DateKind == TDateKind::dkDateTime, v)) return {};
          TValue value = TValue::Make(aType);
          aType->SetFloat(value.Data(), v);
          return value;
        }
      }
      const TJSONNumber* n = AsNumber(aJson);
      if (!n) return {};
      const double v = n->AsDouble();
      if (std::isnan(v)) return {};
      TValue value = TValue::Make(aType);
      aType->SetFloat(value.Data(), v);
      return value;
    }
    case TTypeKind::tkArray:
    case TTypeKind::tkDynArray: {
      const TJSONArray* a = AsArray(aJson);
      if (!a || !aType->ArrayElement) return {};
      const TRttiType* element = aType->ElementType();
      TValue value = TValue::Make(aType);
      std::size_t n = a->Count();
      // A dynamic array takes the length of the file. A static one keeps its own: of five items
      // for a length of three the first three are read, and with two items the third element stays
      // as TValue::Make left it.
      if (aType->Kind == TTypeKind::tkDynArray) aType->ArraySetLength(value.Data(), n);
      else n = std::min(n, aType->StaticLength);
      for (std::size_t i = 0; i < n; ++i) {
        TPathGuard path(*this, i);
        TValue item = JsonToValue(a->Items(i), element, nullptr);
        // An element that cannot be read keeps its initial value, so its neighbours stay at their
        // index. Null does this silently, other values with a warning.
        if (!item.IsEmpty()) element->Ops.Move(aType->ArrayElement(value.Data(), i), item.Data());
        else if (a->Items(i)->Kind() != TJSONKind::jkNull)
          WarnUnread(aFieldOrProperty ? MemberKey(aFieldOrProperty) : std::string(), a->Items(i), element);
      }
      return value;
    }
    case TTypeKind::tkRecord: {
      if (TRecordInterceptorClass cls = FindRecordInterceptor(aType, aFieldOrProperty)) {
        std::unique_ptr<TRecordInterceptor> interceptor(cls(this));
        // The interceptor gets the JSON whatever its kind, ahead of the object test below, since
        // it may have written a string instead of an object.
        return interceptor->JsonToRecord(aJson, aType, aFieldOrProperty);
      }
      const TJSONObject* o = AsObject(aJson);
      if (!o) return {};
      // Reading starts from a new record, so a field missing from the file ends up with its
      // initial value and not with the one the target had before.
      TValue value = TValue::Make(aType);
      for (const TRttiMember* f : aType->GetDeclaredFields()) {
        if (HasAttribute<DoNotPersist>(f->Attributes) || f->IsClassMember() || f->IsInterfaceMember()) continue;
        bool again = false;
        const TJSONValue* json = o->GetValue(f->Name, again);
        if (!json) continue;
        TPathGuard path(*this, f->Name);
        if (again) WarnGivenTwice(o, f->Name, json);
        TValue field = JsonToValue(json, f->Type(), f);
        if (field.IsEmpty()) {
          if (json->Kind() != TJSONKind::jkNull) WarnUnread(f->Name, json, f->Type());
          // An unreadable field is set to the zero value of its type, and the rest of the record
          // is still read.
          field = TValue::Make(f->Type());
        }
        f->WriteValue(value.Data(), field);
      }
      return value;
    }
    default:
      return {};
  }
}

// --- nested instances -----------------------------------------------------------------------

void TJsonPersist::AddNestedInstance(TJsonObjectProxy* aParent, const std::string& aKey, TInstance aInstance,
                                     const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  // The first match decides: interceptor, value list, object list, then plain members.
  // SetNestedInstance tests in the same order, because each form lays out its JSON in its own way.
  // With pidNone and no other match, no pair is written for the key.
  const TPersistInstanceOptions options = MemberOptions(aMember, aHolderOptions);
  if (TInstanceInterceptorClass cls = FindInstanceInterceptor(aInstance.Type, aMember)) {
    std::unique_ptr<TInstanceInterceptor> interceptor(cls(this));
    interceptor->AddInstanceValue(aParent, aKey, aInstance, aMember, options);
  } else if (MemberOrTypeMarker<PersistList>(aMember, aInstance.Type)) {
    aParent->AddObject(aKey)->AddListInstanceValues(aInstance);
  } else if (MemberOrTypeMarker<PersistObjectList>(aMember, aInstance.Type)) {
    aParent->AddObject(aKey)->AddObjectListInstanceValues(aInstance, options);
  } else if (options.PersistInstanceData != TPersistInstanceData::pidNone) {
    TJsonObjectProxy* child = aParent->AddObject(aKey);
    // The type name goes in before the members. pitSaveTypeInObjectList has no effect here; it
    // concerns the items of object lists.
    if (options.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType) child->AddTypeName(aInstance.Type);
    child->AddInstanceValues(aInstance, options);
  }
}

void TJsonPersist::SetNestedInstance(TJsonObjectProxy* aParent, const std::string& aKey, TInstance aInstance,
                                     const TRttiMember* aMember, const TPersistInstanceOptions& aHolderOptions) {
  // Chooses by the class of the instance that is there now, which must already exist; creating a
  // missing one is the caller's task.
  const TPersistInstanceOptions options = MemberOptions(aMember, aHolderOptions);
  if (TInstanceInterceptorClass cls = FindInstanceInterceptor(aInstance.Type, aMember)) {
    std::unique_ptr<TInstanceInterceptor> interceptor(cls(this));
    interceptor->SetInstanceValue(aParent, aKey, aInstance, aMember, options);
  } else if (const PersistList* list = MemberOrTypeMarker<PersistList>(aMember, aInstance.Type)) {
    // GetObject gives nullptr for a missing key as well as for a value that is no object. The list
    // then stays as it is and is not even cleared.
    if (TJsonObjectProxy* child = aParent->GetObject(aKey)) child->SetListInstanceValues(aInstance, list->fClearBeforeLoad);
  } else if (const PersistObjectList* objects = MemberOrTypeMarker<PersistObjectList>(aMember, aInstance.Type)) {
    if (TJsonObjectProxy* child = aParent->GetObject(aKey))
      child->SetObjectListInstanceValues(aInstance, options, objects->fClearBeforeLoad);
  } else if (options.PersistInstanceData != TPersistInstanceData::pidNone) {
    if (TJsonObjectProxy* child = aParent->GetObject(aKey)) child->SetInstanceValues(aInstance, options);
  }
}

// --- object proxy ---------------------------------------------------------------------------

TJsonObjectProxy* TJsonObjectProxy::Create(TJSONObject* aJsonObject, TJsonPersist* aOwner) {
  // The proxy points at the node without owning it, so it is of use only while the tree lives.
  return Own(std::unique_ptr<TJsonObjectProxy>(new TJsonObjectProxy(aJsonObject, aOwner)));
}

void TJsonObjectProxy::AddValue(const std::string& aName, const TValue& aValue, const TRttiMember* aFieldOrProperty) {
  // A value without a JSON form adds no pair, which leaves the key missing instead of null.
  if (auto json = fJsonPersist->ValueToJson(aValue, aFieldOrProperty)) fJsonObject->AddPair(aName, std::move(json));
}

void TJsonObjectProxy::AddValue(const std::string& aName, const std::string& aValue) {
  fJsonObject->AddPair(aName, std::make_unique<TJSONString>(aValue));
}

void TJsonObjectProxy::AddJsonValue(const std::string& aName, std::unique_ptr<TJSONValue> aValue) {
  fJsonObject->AddPair(aName, std::move(aValue));
}

TJsonObjectProxy* TJsonObjectProxy::AddObject(const std::string& aName) {
  // AddPair returns the very object passed in, so the cast needs no check. A second call with the
  // same name appends a second pair and does not reuse the first.
  auto* o = static_cast<TJSONObject*>(fJsonObject->AddPair(aName, std::make_unique<TJSONObject>()));
  return Create(o, fJsonPersist);
}

TJsonArrayProxy* TJsonObjectProxy::AddArray(const std::string& aName) {
  auto* a = static_cast<TJSONArray*>(fJsonObject->AddPair(aName, std::make_unique<TJSONArray>()));
  return TJsonArrayProxy::Create(a, fJsonPersist);
}

void TJsonObjectProxy::AddTypeName(const TRttiType* aRttiType) {
  if (aRttiType) AddValue(kTypeKey, aRttiType->QualifiedName());
}

void TJsonObjectProxy::AddInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aOptions) {
  // An empty instance adds nothing; the node the caller made for it stays an empty object.
  if (!aInstance) return;
  TJsonPersist& p = *fJsonPersist;
  TJsonPersist::TWalkGuard walk(p, aInstance);
  const bool nested = aOptions.PersistInstanceNested == TPersistInstanceNested::pinIncludedNestedInstances;
  for (const TRttiMember* m : SelectMembers(aInstance.Type, aOptions.PersistInstanceData)) {
    if (HasAttribute<DoNotPersist>(m->Attributes)) continue;
    // Saving asks for a readable property and loading for a writable one, so a read-only property
    // is written but not read back.
    if (m->IsProperty && !m->Readable) continue;
    const std::string key = MemberKey(m);
    // The path shows the member's own name, which differs from the key when an attribute renames
    // it.
    TJsonPersist::TPathGuard path(p, m->Name);
    // The member's accessors work on its declaring class, whose part may lie at another address
    // within a derived object; Upcast makes that step.
    const void* holder = Upcast(aInstance.Ptr, aInstance.Type, m->DeclaringType);
    if (m->IsClassMember()) {
      // A Persist attribute on the member includes a nested instance even where the options leave
      // them out.
      if (!nested && !HasAttribute<Persist>(m->Attributes)) continue;
      TInstance child = m->GetInstance(holder);
      // An empty reference is written as null, so the key stays in the file.
      if (!child) AddJsonValue(key, std::make_unique<TJSONNull>());
      else p.AddNestedInstance(this, key, child, m, aOptions);
    } else if (m->IsInterfaceMember()) {
      continue;  // interfaces have no JSON form here
    } else if (m->Address) {
      if (auto json = p.ValueToJson(m->Address(holder), m->Type(), m)) fJsonObject->AddPair(key, std::move(json));
    } else {
      AddValue(key, m->ReadValue(holder), m);
    }
  }
}

void TJsonObjectProxy::AddListInstanceValues(TInstance aInstance) {
  // The array is added before the checks, so even an empty or unsuitable list gets its key.
  // WarnItemsNoArray counts on this when it reports a missing array as damage.
  TJsonArrayProxy* items = AddArray(kItemsKey);
  if (!aInstance) return;
  TJsonPersist& p = *fJsonPersist;
  const TJsonPersist::TListInfo& info = p._GetListInfo(aInstance.Type);
  if (!info.Valid || !info.Ops->ItemAddress) return;  // no value list: nothing to write
  TJsonPersist::TWalkGuard walk(p, aInstance);
  const void* list = Upcast(aInstance.Ptr, aInstance.Type, info.DeclaringType);
  const std::size_t n = info.Ops->Count(list);
  for (std::size_t i = 0; i < n; ++i) {
    TJsonPersist::TPathGuard path(p, i);
    // Items are converted in place by their address, with no member to take attributes from.
    items->JsonArray()->Add(p.ValueToJson(info.Ops->ItemAddress(list, i), info.ItemType, nullptr));
  }
}

void TJsonObjectProxy::AddObjectListInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aOptions) {
  TJsonArrayProxy* items = AddArray(kItemsKey);
  if (!aInstance) return;
  TJsonPersist& p = *fJsonPersist;
  const TJsonPersist::TListInfo& info = p._GetListInfo(aInstance.Type);
  if (!info.Valid || !info.Ops->ItemInstance) return;
  TJsonPersist::TWalkGuard walk(p, aInstance);
  const void* list = Upcast(aInstance.Ptr, aInstance.Type, info.DeclaringType);
  // Both settings name the class of each item. Without a name, loading creates items of the
  // declared item type, and derived items would lose their class and extra members.
  const bool typed = aOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType ||
                     aOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitSaveTypeInObjectList;
  const std::size_t n = info.Ops->Count(list);
  for (std::size_t i = 0; i < n; ++i) {
    TInstance item = info.Ops->ItemInstance(list, i);
    if (!item) continue;  // an empty entry has no form
    TJsonPersist::TPathGuard path(p, i);
    TJsonObjectProxy* node = items->AddObject();
    // The item's own class, so that items of derived classes come back as what they are.
    if (typed) node->AddTypeName(item.Type);
    // The form is chosen by the attributes of the declared item type, not of the item's own class.
    // Loading does the same, so both sides agree for derived items too.
    if (FindAttribute<PersistList>(info.ItemType->Attributes)) node->AddListInstanceValues(item);
    else if (FindAttribute<PersistObjectList>(info.ItemType->Attributes)) node->AddObjectListInstanceValues(item, aOptions);
    else if (aOptions.PersistInstanceData != TPersistInstanceData::pidNone) node->AddInstanceValues(item, aOptions);
  }
}

// Reads by key in this class come through here, so a repeated key is reported no matter which
// getter meets it. The first value is the one used.
TJSONValue* TJsonObjectProxy::Lookup(const std::string& aName) {
  bool again = false;
  TJSONValue* json = fJsonObject->GetValue(aName, again);
  if (again) fJsonPersist->WarnGivenTwice(fJsonObject, aName, json);
  return json;
}

std::pair<std::string, TJSONValue*> TJsonObjectProxy::GetJsonPair(std::size_t aIndex) const {
  // Tested here because Pairs throws for an index beyond the end; this way a caller can count up
  // until the value is nullptr.
  if (aIndex >= fJsonObject->Count()) return {std::string(), nullptr};
  const TJSONPair& pair = fJsonObject->Pairs(aIndex);
  return {pair.Name, pair.Value.get()};
}

TJsonObjectProxy* TJsonObjectProxy::GetObject(const std::string& aName) {
  // A missing key and a value of another kind both give nullptr, without a warning. A caller that
  // has to tell them apart must look at the value itself.
  TJSONObject* o = AsObject(Lookup(aName));
  return o ? Create(o, fJsonPersist) : nullptr;
}

TJsonArrayProxy* TJsonObjectProxy::GetArray(const std::string& aName) {
  TJSONArray* a = AsArray(Lookup(aName));
  return a ? TJsonArrayProxy::Create(a, fJsonPersist) : nullptr;
}

TJsonArrayProxy* TJsonObjectProxy::GetArray(TInstance aOwner, const std::string& aName, const TRttiType* aItemType) {
  const TJSONValue* json = Lookup(aName);
  // A missing key gives nullptr silently, as an array is handed on to the plain getter. Whatever
  // else is there, null included, is reported as a lost list.
  if (!json || json->Kind() == TJSONKind::jkArray) return GetArray(aName);
  TJsonPersist& p = *fJsonPersist;
  // Opened for the message only: it puts the owner's class at the start of the path when no walk
  // is running.
  TJsonPersist::TWalkGuard walk(p, aOwner);
  TJsonPersist::TPathGuard path(p, aName);
  p.WarnUnread(aName, json, "a list of " + (aItemType ? aItemType->Name : std::string("?")), "the list is read as empty");
  return nullptr;
}

// The result tells whether the key exists, not whether its value fits: an unreadable value gives
// true and an empty aValue.
bool TJsonObjectProxy::GetValue(const std::string& aName, const TRttiType* aType, TValue& aValue) {
  aValue.Reset();
  const TJSONValue* json = Lookup(aName);
  if (!json) return false;
  TJsonPersist::TPathGuard path(*fJsonPersist, aName);
  aValue = fJsonPersist->JsonToValue(json, aType);
  return true;
}

bool TJsonObjectProxy::GetValue(const std::string& aName, std::string& aValue) {
  const TJSONValue* json = Lookup(aName);
  if (!json) return false;
  const TJSONString* s = AsString(json);
  // A number gives its text. Other kinds that are no text give an empty string and still count as
  // found.
  aValue = s ? s->Value() : std::string();
  return true;
}

TValue TJsonObjectProxy::GetValueOrDefault(const std::string& aName, const TRttiType* aType) {
  return GetValueOrDefault(aName, aType, TValue::Make(aType));
}

TValue TJsonObjectProxy::GetValueOrDefault(const std::string& aName, const TRttiType* aType, const TValue& aDefault) {
  TValue value;
  // The default replaces a missing key only. A key whose value does not fit gives the empty value,
  // which callers need to expect.
  if (!GetValue(aName, aType, value)) return aDefault;
  return value;
}

std::string TJsonObjectProxy::GetValueOrDefault(const std::string& aName, const std::string& aDefault) {
  std::string value;
  if (!GetValue(aName, value)) return aDefault;
  return value;
}

const TRttiType* TJsonObjectProxy::GetTypeName(const TRttiType* aFallbackValue) {
  const TJSONString* s = AsString(Lookup(kTypeKey));
  if (!s || s->Value().empty()) return aFallbackValue;
  // The old name is mapped before the search, so files written before a class was renamed still
  // find it. A missing, empty or unknown name gives the fallback.
  const TRttiType* t = FindType(fJsonPersist->MapTypeName(s->Value()));
  return t ? t : aFallbackValue;
}

const TRttiType* TJsonObjectProxy::GetTypeAsClass(const TRttiType* aFallbackValue) {
  const TRttiType* t = GetTypeName(aFallbackValue);
  // Also turns down a name that belongs to a type other than a class, such as a record.
  return t && t->IsClass() ? t : aFallbackValue;
}

void TJsonObjectProxy::SetInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aOptions) {
  // Fills an existing instance. Members whose key is missing from the file keep their present
  // value, so defaults set by a constructor survive.
  if (!aInstance) return;
  TJsonPersist& p = *fJsonPersist;
  TJsonPersist::TWalkGuard walk(p, aInstance);
  const bool nested = aOptions.PersistInstanceNested == TPersistInstanceNested::pinIncludedNestedInstances;
  for (const TRttiMember* m : SelectMembers(aInstance.Type, aOptions.PersistInstanceData)) {
    if (HasAttribute<DoNotPersist>(m->Attributes)) continue;
    if (m->IsProperty && !m->Writable) continue;
    const std::string key = MemberKey(m);
    TJsonPersist::TPathGuard path(p, m->Name);
    void* holder = Upcast(aInstance.Ptr, aInstance.Type, m->DeclaringType);
    if (m->IsClassMember()) {
      if (!nested && !HasAttribute<Persist>(m->Attributes)) continue;
      TInstance child = m->GetInstance(holder);
      // An instance is created only if the options ask for it, the member permits it and the file
      // holds an object for it. Null in the file creates nothing, and it does not clear a
      // reference that is already set either.
      if (!child && aOptions.PersistInstanceCreate == TPersistInstanceCreate::picCreateIfNil && m->CanCreateInstance()) {
        if (TJsonObjectProxy* node = GetObject(key)) {
          const TRttiType* type = CompatibleClass(node->GetTypeName(m->Type()), m->Type());
          if (TOwnedInstance created = p.CreateInstance(type)) {
            m->SetInstance(holder, std::move(created));
            // Read back from the member, because ownership has gone to the holder and created is
            // empty after the move.
            child = m->GetInstance(holder);
          }
        }
      }
      if (child) {
        // Without an interceptor a nested instance is read from an object only: any other
        // value leaves it as it is. Null is what an empty reference was written as, but a
        // list is always written as an object holding its items: null there has lost them.
        const TJSONValue* json = Lookup(key);
        // This only reports; the value is left unread by SetNestedInstance, whose GetObject gives
        // nullptr for it. With an interceptor another kind of value may be quite right, so nothing
        // is said.
        if (json && json->Kind() != TJSONKind::jkObject && !p.FindInstanceInterceptor(child.Type, m)) {
          if (json->Kind() != TJSONKind::jkNull)
            p.WarnUnread(key, json, m->Type());
          else if (MemberOrTypeMarker<PersistList>(m, child.Type) || MemberOrTypeMarker<PersistObjectList>(m, child.Type))
            p.WarnUnread(key, json, m->Type(), "the list stays as it was");
        }
        p.SetNestedInstance(this, key, child, m, aOptions);
      }
    } else if (m->IsInterfaceMember()) {
      continue;
    } else if (const TJSONValue* json = Lookup(key)) {
      // m is passed along so that an interceptor named on the member is found.
      TValue value = p.JsonToValue(json, m->Type(), m);
      if (value.IsEmpty()) {
        if (json->Kind() != TJSONKind::jkNull) p.WarnUnread(key, json, m->Type());
        value = TValue::Make(m->Type());  // an unsuitable value sets the zero value
      }
      // The value is written through the accessor of the member, so for a property the holder's
      // setter can take part.
      m->WriteValue(holder, value);
    }
  }
}

void TJsonObjectProxy::WarnItemsNoArray(const TRttiType* aListType, bool aCleared) {
  // A list is always written with its array, an empty one too: null or no "@Items" at all is
  // damage, and a save would write the loss back as an empty list.
  const TJSONValue* json = Lookup(kItemsKey);
  // An array, even an empty one, is in order and gives no warning.
  if (json && json->Kind() == TJSONKind::jkArray) return;
  // The callers warn before they clear, so the wording comes from the flag and not from the state
  // of the list.
  const char* outcome = aCleared ? "the list is read as empty" : "the list stays as it was";
  if (json) fJsonPersist->WarnUnread(kItemsKey, json, aListType, outcome);
  else fJsonPersist->WarnMissing(kItemsKey, aListType, outcome);
}

void TJsonObjectProxy::SetListInstanceValues(TInstance aInstance, bool aClearListBeforeLoad) {
  if (!aInstance) return;
  TJsonPersist& p = *fJsonPersist;
  const TJsonPersist::TListInfo& info = p._GetListInfo(aInstance.Type);
  if (!info.Valid) return;
  TJsonPersist::TWalkGuard walk(p, aInstance);
  void* list = Upcast(aInstance.Ptr, aInstance.Type, info.DeclaringType);
  const TJSONArray* items = AsArray(Lookup(kItemsKey));
  // A list type that cannot take values gets no warning, since its array is not read anyway.
  if (info.Ops->SetItems) WarnItemsNoArray(aInstance.Type, aClearListBeforeLoad);
  // Convert first: a value that fails to convert leaves the list as it was.
  std::vector<TValue> values;
  if (items && info.Ops->SetItems) {
    values.reserve(items->Count());
    for (std::size_t i = 0; i < items->Count(); ++i) {
      TJsonPersist::TPathGuard path(p, i);
      const TJSONValue* json = items->Items(i);
      // Throws for an integer out of range, at a point where neither Clear nor SetItems has run.
      TValue v = p.JsonToValue(json, info.ItemType, nullptr);
      if (v.IsEmpty()) {
        // Null is what a value without a JSON form was written as.
        if (json->Kind() != TJSONKind::jkNull) p.WarnUnread(kItemsKey, json, info.ItemType);
        // The zero value holds the place, so the items after it keep their index.
        v = TValue::Make(info.ItemType);
      }
      values.push_back(std::move(v));
    }
  }
  // Clears even when the file has no array; the warning above has then said that the list is read
  // as empty.
  if (aClearListBeforeLoad) info.Ops->Clear(list);
  if (items && info.Ops->SetItems) info.Ops->SetItems(list, std::move(values));
}

void TJsonObjectProxy::SetObjectListInstanceValues(TInstance aInstance, const TPersistInstanceOptions& aOptions,
                                                   bool aClearListBeforeLoad) {
  if (!aInstance) return;
  TJsonPersist& p = *fJsonPersist;
  const TJsonPersist::TListInfo& info = p._GetListInfo(aInstance.Type);
  // Without list operations there is nothing to clear or fill, so the instance is left untouched.
  if (!info.Valid) return;
  TJsonPersist::TWalkGuard walk(p, aInstance);
  void* list = Upcast(aInstance.Ptr, aInstance.Type, info.DeclaringType);
  TJSONArray* items = AsArray(Lookup(kItemsKey));
  if (info.Ops->SetObjects) WarnItemsNoArray(aInstance.Type, aClearListBeforeLoad);
  // The new items are read completely before the list changes. An element that gives no item
  // is left out, and the load says which one: saved again, the file would have lost it.
  std::vector<TOwnedInstance> kept;
  if (items && info.Ops->SetObjects) {
    for (std::size_t i = 0; i < items->Count(); ++i) {
      // The place is the element's index in the file.
      TJsonPersist::TPathGuard path(p, i);
      // An item must be an object. Null is reported too, because saving skips empty entries and
      // does not write them.
      TJSONObject* element = AsObject(items->Items(i));
      if (!element) {
        p.WarnUnread(kItemsKey, items->Items(i), info.ItemType, "it is left out");
        continue;
      }
      TJsonObjectProxy* node = Create(element, fJsonPersist);
      // A class named in the element is used if it descends from the item type, otherwise the item
      // type itself is created.
      const TRttiType* type = CompatibleClass(node->GetTypeName(info.ItemType), info.ItemType);
      TOwnedInstance item = p.CreateInstance(type);
      if (!item) {
        p.WarnUnread(kItemsKey, element, type, "that class cannot be created, so it is left out");
        continue;
      }
      // An item that is itself a list is cleared before it is filled, so what its constructor put
      // in does not mix with the file's items.
      if (FindAttribute<PersistList>(info.ItemType->Attributes))
        node->SetListInstanceValues(item.Get(), true);
      else if (FindAttribute<PersistObjectList>(info.ItemType->Attributes))
        node->SetObjectListInstanceValues(item.Get(), aOptions, true);
      else
        node->SetInstanceValues(item.Get(), aOptions);
      // kept owns the finished items until the list takes them. If a later element throws, they
      // are freed and the list is as it was.
      kept.push_back(std::move(item));
    }
  }
  // Clearing comes last but one, after the reading that may throw, and before the new items go in
  // so that it does not remove them.
  if (aClearListBeforeLoad) info.Ops->Clear(list);
  if (items && info.Ops->SetObjects) info.Ops->SetObjects(list, std::move(kept));
}

// --- array proxy ----------------------------------------------------------------------------

TJsonArrayProxy* TJsonArrayProxy::Create(TJSONArray* aJsonArray, TJsonPersist* aOwner) {
  return Own(std::unique_ptr<TJsonArrayProxy>(new TJsonArrayProxy(aJsonArray, aOwner)));
}

void TJsonArrayProxy::AddValue(const TValue& aValue, const TRttiMember* aFieldOrProperty) {
  // A value without a JSON form adds no element, so the array can end up shorter than the number
  // of calls.
  fJsonArray->Add(fJsonPersist->ValueToJson(aValue, aFieldOrProperty));
}

void TJsonArrayProxy::AddJsonValue(std::unique_ptr<TJSONValue> aValue) { fJsonArray->Add(std::move(aValue)); }

TJsonObjectProxy* TJsonArrayProxy::AddObject() {
  // Add returns the object just passed in, so the cast holds.
  auto* o = static_cast<TJSONObject*>(fJsonArray->Add(std::make_unique<TJSONObject>()));
  return TJsonObjectProxy::Create(o, fJsonPersist);
}

TJsonArrayProxy* TJsonArrayProxy::AddArray() {
  auto* a = static_cast<TJSONArray*>(fJsonArray->Add(std::make_unique<TJSONArray>()));
  return Create(a, fJsonPersist);
}

bool TJsonArrayProxy::GetValue(std::size_t aIndex, const TRttiType* aType, TValue& aValue) {
  aValue.Reset();
  const TJSONValue* json = fJsonArray->Items(aIndex);
  // An index beyond the end gives false and an empty aValue. As in the object proxy, true says
  // that the element exists, not that it could be read.
  if (!json) return false;
  TJsonPersist::TPathGuard path(*fJsonPersist, aIndex);
  aValue = fJsonPersist->JsonToValue(json, aType);
  return true;
}

TValue TJsonArrayProxy::GetValueOrDefault(std::size_t aIndex, const TRttiType* aType) {
  return GetValueOrDefault(aIndex, aType, TValue::Make(aType));
}

TValue TJsonArrayProxy::GetValueOrDefault(std::size_t aIndex, const TRttiType* aType, const TValue& aDefault) {
  TValue value;
  // The default is for an index outside the array; an element that does not fit gives the empty
  // value.
  if (!GetValue(aIndex, aType, value)) return aDefault;
  return value;
}

std::vector<TJsonObjectProxy*> TJsonArrayProxy::GetObjects() {
  std::vector<TJsonObjectProxy*> result;
  // Elements that are no objects are passed over silently, so a position in the result need not be
  // the index in the array.
  for (std::size_t i = 0; i < fJsonArray->Count(); ++i)
    if (TJSONObject* o = AsObject(fJsonArray->Items(i))) result.push_back(TJsonObjectProxy::Create(o, fJsonPersist));
  return result;
}

std::vector<TJsonObjectProxy*> TJsonArrayProxy::GetObjects(TInstance aOwner, const std::string& aKey,
                                                           const TRttiType* aItemType) {
  TJsonPersist& p = *fJsonPersist;
  // The walk comes first, then the key, then the index inside the loop. A message can so name the
  // class, the list and the element, as in "App.TForm: Items[2]".
  TJsonPersist::TWalkGuard walk(p, aOwner);
  TJsonPersist::TPathGuard path(p, aKey);
  std::vector<TJsonObjectProxy*> result;
  for (std::size_t i = 0; i < fJsonArray->Count(); ++i) {
    if (TJSONObject* o = AsObject(fJsonArray->Items(i))) {
      result.push_back(TJsonObjectProxy::Create(o, fJsonPersist));
    } else {
      // Added to the path only for an element that is reported, with its index in the file and not
      // its place in the result.
      TJsonPersist::TPathGuard at(p, i);
      p.WarnUnread(aKey, fJsonArray->Items(i), aItemType, "it is left out");
    }
  }
  return result;
}

}  // namespace persistence::legacy
