// Conversions between member values and value-tree nodes.

#include <cmath>
#include <limits>

#include "persistence/interceptors.h"
#include "persistence/persist.h"
#include "persistence/persist_globals.h"

namespace persistence {

namespace {

// Takes an optional sign followed by at least one digit, and nothing else: "-12" and "+7" pass,
// while a lone "-", an empty text and "1.5" do not. ToEnumerationDirect uses it to decide whether
// a string is an ordinal or a name.
bool IsWholeDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Pieces between commas; an empty text has none.
std::vector<std::string> SplitAtComma(std::string_view s) {
  // The pieces are taken as they stand, without trimming, and empty ones are kept: "a,,b" gives
  // "a", "" and "b", and "a," gives "a" and "".
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = s.find(',', pos);
    parts.emplace_back(s.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return parts;
}

// Returns the index of the first matching name, which is its ordinal, or -1 if there is none.
// Callers treat a negative result as an unknown name.
int OrdinalOfName(const TRttiType* aEnumType, std::string_view aName) {
  for (std::size_t i = 0; i < aEnumType->EnumNames.size(); ++i)
    if (aEnumType->EnumNames[i].size() == aName.size() && SameText(aEnumType->EnumNames[i], aName))
      return static_cast<int>(i);
  return -1;
}

// Formats a number for an error message. Within the 32-bit range the cast to long long is defined
// and 7.0 prints as "7". Larger values and NaN fail the comparisons and are printed as doubles
// instead of being cast.
std::string FormatOrdinal(double v) {
  if (v >= -2147483648.0 && v < 2147483648.0) return std::to_string(static_cast<long long>(v));
  return TPersist::TUtils::String_FromDouble(v);
}

}  // namespace

// --- save -----------------------------------------------------------------------------------

std::unique_ptr<TPersistValue> TPersist::FromNull() { return std::make_unique<TPersistValue_Null>(this); }
std::unique_ptr<TPersistValue> TPersist::FromBoolean(bool aBoolean) {
  return std::make_unique<TPersistValue_Boolean>(this, aBoolean);
}
std::unique_ptr<TPersistValue> TPersist::FromString(std::string aString) {
  return std::make_unique<TPersistValue_String>(this, std::move(aString));
}
std::unique_ptr<TPersistValue> TPersist::FromInteger(std::int64_t aInteger) {
  return std::make_unique<TPersistValue_Number>(this, static_cast<double>(aInteger));
}
std::unique_ptr<TPersistValue> TPersist::FromInt64(std::int64_t aInteger) {
  return std::make_unique<TPersistValue_Number>(this, static_cast<double>(aInteger));
}

std::unique_ptr<TPersistValue> TPersist::FromDouble(double aValue) {
  // Infinities and NaN never become number nodes here. Each is written as a word if its option is
  // on, otherwise as null. ToFloatDirect recognises the words under the same options, so saving
  // and loading have to agree on them.
  if (std::isinf(aValue)) {
    if (fOptions.fPersistInfinityAsString) return FromString(aValue > 0 ? "Infinity" : "-Infinity");
    return FromNull();
  }
  if (std::isnan(aValue)) {
    if (fOptions.fPersistNanAsString) return FromString("NaN");
    return FromNull();
  }
  return std::make_unique<TPersistValue_Number>(this, aValue);
}

std::unique_ptr<TPersistValue> TPersist::FromFloat(const void* aData, const TRttiType* aType) {
  double v = aType->GetNumber(aData);
  // The date kinds are floats in memory but are stored as text, so they must be picked out before
  // FromDouble. ToFloatDirect makes the same distinction when it reads them back.
  switch (aType->DateKind) {
    case TDateKind::dkDate: return FromString(TUtils::String_FromDate(v, this));
    case TDateKind::dkTime: return FromString(TUtils::String_FromTime(v, this));
    case TDateKind::dkDateTime: return FromString(TUtils::String_FromDateTime(v, this));
    default: return FromDouble(v);
  }
}

std::unique_ptr<TPersistValue> TPersist::FromEnumeration(const void* aData, const TRttiType* aType) {
  const int ordinal = aType->GetOrdinal(aData);
  // Booleans are enumerations in the type information. They are handled before the options and
  // aliases so that they are stored as boolean nodes, which is what ToBooleanDirect expects.
  if (aType->IsBoolean) return FromBoolean(ordinal != 0);
  if (!fOptions.fPersistEnumAsString) return FromInteger(ordinal);
  std::string alias;
  // The aliases of this object win over the global ones, and the plain name is used when neither
  // has an entry. EnumOrdinalOfName searches the two maps in the same order on load.
  if (fEnumerationAliasMap.TryGetAlias(aType, ordinal, alias)) return FromString(alias);
  // The flag spares the lock when there are no global aliases. The alias is copied into a local
  // string, and the guard is held until the return.
  if (detail::PersistGlobals().hasAliases) {
    auto& g = detail::PersistGlobals();
    std::lock_guard guard(g.lock);
    if (g.enumerationAliasMap.TryGetAlias(aType, ordinal, alias)) return FromString(alias);
  }
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= aType->EnumNames.size())
    return FromInteger(ordinal);  // a value outside the enumeration keeps its number
  return FromString(std::string(aType->EnumNames[ordinal]));
}

std::unique_ptr<TPersistValue> TPersist::FromSet(const void* aData, const TRttiType* aType, bool aIsProperty) {
  const TRttiType* element = aType->ElementType();
  std::vector<std::string> names;
  auto& g = detail::PersistGlobals();
  // Walks the names of the element type, not the bits of the set, so the output follows ordinal
  // order whatever order the elements were included in.
  for (std::size_t i = 0; i < element->EnumNames.size(); ++i) {
    if (!aType->SetContains(aData, static_cast<int>(i))) continue;
    std::string name(element->EnumNames[i]), alias;
    // Set aliases are looked up by the set type together with the element's name, unlike
    // FromEnumeration, which asks by enumeration type and ordinal. ToSetElements reverses this
    // with TryGetNameForSet on the same set type.
    if (fEnumerationAliasMap.TryGetAliasForSet(aType, name, alias)) {
      name = alias;
    } else if (g.hasAliases) {
      std::lock_guard guard(g.lock);
      if (g.enumerationAliasMap.TryGetAliasForSet(aType, name, alias)) name = alias;
    }
    names.push_back(std::move(name));
  }
  if (fOptions.fPersistSetAsArray) {
    auto array = std::make_unique<TPersistValue_Array>(this);
    for (auto& n : names) array->Add_String(std::move(n));
    return array;
  }
  if (names.empty() && aIsProperty) return FromString("");
  std::string text = "[";
  // Joins without spaces, so the names a and b become "[a,b]". ToSetElements strips the brackets
  // and splits at the commas, and would take a space as part of a name.
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
  text += "]";
  return FromString(std::move(text));
}

std::unique_ptr<TPersistValue> TPersist::FromBytes(const TBytes& aBytes) {
  return std::make_unique<TPersistValue_Binary>(this, aBytes);
}

std::unique_ptr<TPersistValue> TPersist::FromStream(TStream& aStream) {
  auto node = std::make_unique<TPersistValue_Binary>(this);
  node->Value().LoadFromStream(aStream);
  return node;
}

std::unique_ptr<TPersistValue> TPersist::FromArray(const void* aData, const TRttiType* aType,
                                                   const TRttiMember* aFieldOrProperty) {
  auto array = std::make_unique<TPersistValue_Array>(this);
  const TRttiType* element = aType->ElementType();
  void* data = const_cast<void*>(aData);
  const std::size_t n = aType->ArrayLength(aData);
  for (std::size_t i = 0; i < n; ++i) {
    // Puts the index on the current path for as long as this element is converted, so that
    // messages built from the path can name the element. The guard has to be constructed before
    // FromValue is called.
    TPathGuard path(*this, static_cast<std::int64_t>(i));
    // Elements are converted without a member, so the attributes of the array's own field are not
    // passed down to them.
    array->Add_PersistValue(FromValue(aType->ArrayElement(data, i), element, nullptr));
  }
  return array;
}

std::unique_ptr<TPersistValue> TPersist::FromRecord(const void* aData, const TRttiType* aType,
                                                    const TRttiMember* aFieldOrProperty) {
  // A record interceptor replaces the whole default conversion: when there is one, none of the
  // field handling below runs, including the DoNotPersist test. TryToRecord looks up the
  // interceptor with the same arguments.
  if (TRecordInterceptorClass cls = GetRecordInterceptorClass(aType, aFieldOrProperty))
    return MakeRecordInterceptor(cls)->FromRecord(aData, aType, aFieldOrProperty);
  auto object = std::make_unique<TPersistValue_Object>(this);
  for (const TRttiMember* f : aType->GetFields()) {
    if (HasAttribute<DoNotPersist>(f->Attributes)) continue;
    TPathGuard path(*this, f);
    std::unique_ptr<TPersistValue> node;
    // Class and interface fields of a record are reported and not written. The node stays null, so
    // their key is missing from the object as well.
    if (f->IsClassMember() || f->IsInterfaceMember()) {
      Diag_UnhandledFieldOrPropType("TPersist.FromValue", f->Type()->QualifiedName(), f);
    } else if (f->Address) {
      node = FromValue(f->Address(aData), f->Type(), f);
    } else {
      // A field without an address is read into a temporary. It must stay alive through the
      // FromValue call, which gets a bare pointer into it.
      TValue v = f->ReadValue(aData);
      node = FromValue(v.Data(), f->Type(), f);
    }
    std::string keyBuffer;
    // A null node means the field could not be converted, and its key is then left out instead of
    // being written as null.
    if (node) object->Add_PersistValue(MemberKey(f, keyBuffer), std::move(node));
  }
  return object;
}

std::unique_ptr<TPersistValue> TPersist::FromValue(const TValue& aValue, const TRttiMember* aFieldOrProperty) {
  // An empty value yields no node at all, which is different from a null node: callers that test
  // the pointer leave the key out.
  if (aValue.IsEmpty()) return nullptr;
  return FromValue(aValue.Data(), aValue.Type(), aFieldOrProperty);
}

std::unique_ptr<TPersistValue> TPersist::FromValue_Property(TInstance aInstance, const TRttiMember* aProperty) {
  TValue v = aProperty->ReadValue(aInstance.Ptr);
  if (v.IsEmpty()) {
    Diag_UnhandledFieldOrPropType("TPersist.FromValue_Property", aProperty->Type()->QualifiedName(), aProperty);
    return nullptr;
  }
  // Converts by the type the value carries, not by the declared type of the property. The final
  // true marks it as a property, which affects how FromSet writes an empty set and which name a
  // diagnostic shows.
  return FromValue(v.Data(), v.Type(), aProperty, true);
}

// Central dispatch for saving. It returns no node for missing data, a missing type or a kind that
// is not handled; the last case is also reported. Arrays and records call back into it for their
// elements and fields, so nested values take the same route.
std::unique_ptr<TPersistValue> TPersist::FromValue(const void* aData, const TRttiType* aType,
                                                   const TRttiMember* aFieldOrProperty, bool aIsProperty) {
  if (!aData || !aType) return nullptr;
  switch (aType->Kind) {
    case TTypeKind::tkInteger:
      // Colors are integers in memory but are written as text. ToIntegerDirect therefore accepts a
      // string for a color type even when loading from untyped data is off.
      if (aType->IsColor) return FromString(TUtils::String_FromColor(*static_cast<const TColor*>(aData)));
      return std::make_unique<TPersistValue_Number>(this, aType->GetNumber(aData));
    case TTypeKind::tkInt64:
      return std::make_unique<TPersistValue_Number>(this, aType->GetNumber(aData));
    case TTypeKind::tkChar: case TTypeKind::tkWChar: case TTypeKind::tkString: case TTypeKind::tkLString:
    case TTypeKind::tkWString: case TTypeKind::tkUString: case TTypeKind::tkVariant:
      return FromString(aType->GetText(aData));
    case TTypeKind::tkEnumeration:
      return FromEnumeration(aData, aType);
    case TTypeKind::tkFloat:
      return FromFloat(aData, aType);
    case TTypeKind::tkSet:
      return FromSet(aData, aType, aIsProperty);
    case TTypeKind::tkArray: case TTypeKind::tkDynArray:
      return FromArray(aData, aType, aFieldOrProperty);
    case TTypeKind::tkRecord:
      return FromRecord(aData, aType, aFieldOrProperty);
    default:
      Diag_UnhandledFieldOrPropType(aIsProperty ? "TPersist.FromValue_Property" : "TPersist.FromValue",
                                    aType->QualifiedName(), aFieldOrProperty);
      return nullptr;
  }
}

// --- load -----------------------------------------------------------------------------------

bool TPersist::ToBooleanDirect(const TPersistValue* aSource, bool& aValue) {
  if (auto* b = As<TPersistValue_Boolean>(aSource)) {
    aValue = b->Value();
    return true;
  }
  // A string is read as a boolean under the untyped option alone. Numbers and null are refused,
  // and aValue is then left untouched.
  if (auto* s = As<TPersistValue_String>(aSource); s && fOptions.fAllowLoadFromUntyped) {
    aValue = TUtils::String_ToBoolean(s->Value());
    return true;
  }
  return false;
}

// Serves both integer kinds and hands the result on as a double. It guarantees a finite whole
// number, not one that fits the target: LoadScalarDirect passes it to SetInteger, whose result
// also decides whether the load succeeds.
bool TPersist::ToIntegerDirect(const TPersistValue* aSource, const TRttiType* aType, double& aValue) {
  if (auto* n = As<TPersistValue_Number>(aSource)) {
    // A fraction is no value of an integer: cut to a whole number it would be another one.
    if (!std::isfinite(n->Value()) || n->Value() != std::trunc(n->Value())) return false;
    aValue = n->Value();
    return true;
  }
  // Null either raises an error or counts as 0, depending on the diagnostic option. It is not
  // reported as a plain failure, so with the option off the field is really set to 0.
  if (As<TPersistValue_Null>(aSource)) {
    if (fOptions.fDiag_NumberConvertError) {
      throw EConvertError(aType->Kind == TTypeKind::tkInt64
                              ? "TPersist.ToInt64Direct: null could not be converted to Int64" + Path_Print()
                              : "TPersist.ToIntegerDirect: null could not be converted to Integer" + Path_Print());
    }
    aValue = 0;
    return true;
  }
  if (auto* s = As<TPersistValue_String>(aSource)) {
    if (aType->IsColor) {
      aValue = TUtils::String_ToColor(s->Value()).Value;
      return true;
    }
    if (!fOptions.fAllowLoadFromUntyped) return false;
    double d = TUtils::String_ToDouble(s->Value(), this);
    // Text has to pass the same test as a number node: a text that parses to 3 is taken, one that
    // parses to 3.5 is refused.
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    aValue = d;
    return true;
  }
  return false;
}

bool TPersist::ToInt64Direct(const TPersistValue* aSource, const TRttiType* aType, double& aValue) {
  return ToIntegerDirect(aSource, aType, aValue);
}

bool TPersist::InfinityAllowedHere() const {
  // The member being read, or the record member whose field is being read (an index between
  // them: an element of its array).
  for (auto it = fCurrentPath.rbegin(); it != fCurrentPath.rend(); ++it) {
    if (it->Kind == TPathEntry::peIndex) continue;
    if (it->Kind != TPathEntry::peMember || !it->Field) return false;
    if (HasAttribute<PersistInfinite>(it->Field->Attributes)) return true;
    if (!it->Field->DeclaringType || it->Field->DeclaringType->Kind != TTypeKind::tkRecord) return false;
  }
  return false;
}

// Returns quietly when the finite-number validation is off, or when the text is an infinity and
// the current member permits it. Callers pass false for NaN, so PersistInfinite does not let NaN
// through.
void TPersist::CheckNotFinite(const std::string& aText, bool aInfinity) const {
  if (!fOptions.fValidation_FiniteNumbers || (aInfinity && InfinityAllowedHere())) return;
  throw EConvertError("TPersist.ToFloatDirect: \"" + aText + "\" is no finite number" + Path_Print());
}

bool TPersist::ToFloatDirect(const TPersistValue* aSource, const TRttiType* aType, double& aValue) {
  if (auto* s = As<TPersistValue_String>(aSource)) {
    const std::string& text = s->Value();
    // For a date type the string is always parsed as a date or time. The special words and the
    // untyped option below apply to plain floats.
    switch (aType->DateKind) {
      case TDateKind::dkDate: aValue = TUtils::String_ToDate(text, this); return true;
      case TDateKind::dkTime: aValue = TUtils::String_ToTime(text, this); return true;
      case TDateKind::dkDateTime: aValue = TUtils::String_ToDateTime(text, this); return true;
      default: break;
    }
    // The words are compared exactly and before the general text conversion, so that with the
    // option on they pass through CheckNotFinite. The check has to come before aValue is set, as
    // it may throw.
    if (fOptions.fPersistInfinityAsString && text == "Infinity") {
      CheckNotFinite(text, true);
      aValue = std::numeric_limits<double>::infinity();
      return true;
    }
    if (fOptions.fPersistInfinityAsString && text == "-Infinity") {
      CheckNotFinite(text, true);
      aValue = -std::numeric_limits<double>::infinity();
      return true;
    }
    if (fOptions.fPersistNanAsString && text == "NaN") {
      CheckNotFinite(text, false);
      aValue = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    if (fOptions.fAllowLoadFromUntyped) {
      aValue = TUtils::String_ToDouble(text, this);
      return true;
    }
    return false;
  }
  if (auto* n = As<TPersistValue_Number>(aSource)) {
    aValue = n->Value();
    return true;
  }
  if (As<TPersistValue_Null>(aSource)) {
    if (fOptions.fDiag_NumberConvertError)
      throw EConvertError("TPersist.ToFloatDirect: null could not be converted to Double" + Path_Print());
    // With the diagnostic off, null reads as NaN. This matches FromDouble, which writes NaN as
    // null unless it is told to write the word.
    aValue = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  return false;
}

bool TPersist::ToStringDirect(const TPersistValue* aSource, std::string& aValue) {
  if (auto* s = As<TPersistValue_String>(aSource)) {
    aValue = s->Value();
    return true;
  }
  return false;
}

// Returns true when a rename exists for the ordinal, even if the new name is unknown to the type;
// aOrdinal is then -1. Callers must therefore check the ordinal as well as the result.
bool TPersist::MapRenamedOrdinal(const TRttiType* aEnumType, int& aOrdinal) const {
  if (!HasEnumerationRenames()) return false;
  TEnumerationInfo key{aEnumType, "", aOrdinal};
  std::string newName;
  if (auto it = fEnumerationMap.find(key); it != fEnumerationMap.end()) {
    newName = it->second;
  } else {
    auto& g = detail::PersistGlobals();
    if (!g.hasRenames) return false;
    std::lock_guard guard(g.lock);
    auto git = g.enumerationMap.find(key);
    if (git == g.enumerationMap.end()) return false;
    // The new name is copied while the lock is held, since the entry belongs to the shared map.
    // The search for its ordinal then runs after the guard is gone.
    newName = git->second;
  }
  aOrdinal = OrdinalOfName(aEnumType, newName);
  return true;
}

bool TPersist::MapRenamedName(const TRttiType* aEnumType, std::string& aName) const {
  if (!HasEnumerationRenames()) return false;
  // The ordinal -1 marks a key that is looked up by name, as opposed to the keys with a real
  // ordinal in MapRenamedOrdinal. The lookup is done once, so a rename of a renamed name is not
  // followed, and aName keeps its text if nothing matches.
  TEnumerationInfo key{aEnumType, aName, -1};
  if (auto it = fEnumerationMap.find(key); it != fEnumerationMap.end()) {
    aName = it->second;
    return true;
  }
  auto& g = detail::PersistGlobals();
  if (!g.hasRenames) return false;
  std::lock_guard guard(g.lock);
  if (auto it = g.enumerationMap.find(key); it != g.enumerationMap.end()) {
    aName = it->second;
    return true;
  }
  return false;
}

int TPersist::EnumOrdinalOfName(const TRttiType* aEnumType, std::string_view aName) const {
  // alias to name, then renames, then the ordinal of the name
  std::string name;
  bool aliased = !fEnumerationAliasMap.IsEmpty() && fEnumerationAliasMap.TryGetName(aEnumType, aName, name);
  if (!aliased && detail::PersistGlobals().hasAliases) {
    auto& g = detail::PersistGlobals();
    std::lock_guard guard(g.lock);
    aliased = g.enumerationAliasMap.TryGetName(aEnumType, aName, name);
  }
  // Without renames the name is looked up as it stands, with no copy of it.
  if (!aliased && !HasEnumerationRenames()) return OrdinalOfName(aEnumType, aName);
  if (!aliased) name.assign(aName);
  // The result can be ignored because name is left as it was when there is no rename. For example,
  // alias "r" may stand for "OldRed", which a rename turns into "Red", and the ordinal of "Red" is
  // returned.
  MapRenamedName(aEnumType, name);
  return OrdinalOfName(aEnumType, name);
}

bool TPersist::ToEnumerationDirect(const TPersistValue* aSource, const TRttiType* aType, int& aValue) {
  double number = 0;
  bool fromNumber = false;
  if (auto* n = As<TPersistValue_Number>(aSource)) {
    number = n->Value();
    fromNumber = true;
  } else if (auto* s = As<TPersistValue_String>(aSource); s && fOptions.fAllowLoadFromUntyped &&
                                                          IsWholeDecimalNumber(s->Value())) {
    number = TUtils::String_ToDouble(s->Value(), this);
    fromNumber = true;
  }

  int ordinal;
  if (fromNumber) {
    // Unlike ToIntegerDirect, a fraction is cut off here and not refused: 2.7 counts as ordinal 2.
    number = std::trunc(number);
    bool renamed = false;
    // The range is tested before the cast because converting a double outside the range of int is
    // undefined. NaN fails the test too, stays unrenamed and ends in the exception below.
    if (number >= -2147483648.0 && number < 2147483648.0) {
      ordinal = static_cast<int>(number);
      renamed = MapRenamedOrdinal(aType, ordinal);
    }
    // A number outside the enumeration would store a member that does not exist.
    if (!renamed && !(number >= 0 && number < static_cast<double>(aType->EnumNames.size()))) {
      // Thrown whatever fDiag_EnumConvertError says. A rename exempts a number from the range
      // test: with three names left, a stored 7 is accepted if it is renamed to a name that still
      // exists, and is otherwise refused here.
      throw EConvertError("TPersist.ToEnumerationDirect: Invalid value " + FormatOrdinal(number) + " for " +
                          aType->Name + Path_Print());
    }
  } else if (auto* s = As<TPersistValue_String>(aSource)) {
    ordinal = EnumOrdinalOfName(aType, s->Value());
  } else {
    return false;
  }
  // Reached with -1 when a name is unknown, or when a number was renamed to a name the type does
  // not have. The option chooses between an exception and a plain false, which leaves aValue
  // unset.
  if (ordinal < 0) {
    if (fOptions.fDiag_EnumConvertError)
      throw EConvertError("TPersist.ToEnumerationDirect: Invalid value " + std::to_string(ordinal) + " for " +
                          aType->Name + Path_Print());
    return false;
  }
  aValue = ordinal;
  return true;
}

// Accepts the forms FromSet writes, text or an array of strings, and an object's values if untyped
// loading is on. It fills two parallel lists, where entry i of both describes the same element.
// False means the node has the wrong shape; an unknown element does not make the result false.
bool TPersist::ToSetElements(const TPersistValue* aSource, const TRttiType* aType, bool aAllowBigSets,
                             std::vector<int>& aIntegers, std::vector<std::string>& aNames) {
  std::vector<std::string> texts;
  if (auto* s = As<TPersistValue_String>(aSource)) {
    std::string_view t = s->Value();
    // The brackets are optional and removed as a pair. The length test comes first because front
    // and back must not be called on an empty view. "[]" becomes an empty text, which splits into
    // no pieces and gives an empty set.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    texts = SplitAtComma(t);
  } else if (auto* a = As<TPersistValue_Array>(aSource)) {
    for (auto* item : a->GetAll<TPersistValue_String>()) texts.push_back(item->Value());
  } else if (auto* o = As<TPersistValue_Object>(aSource); o && fOptions.fAllowLoadFromUntyped) {
    for (auto* item : o->GetAll_Value(false))
      texts.push_back(As<TPersistValue_String>(item) ? As<TPersistValue_String>(item)->Value() : std::string());
  } else {
    return false;
  }
  const TRttiType* element = aType->ElementType();
  for (std::string& text : texts) {
    std::string name;
    if (fEnumerationAliasMap.TryGetNameForSet(aType, text, name)) {
      text = name;
    } else if (detail::PersistGlobals().hasAliases) {
      auto& g = detail::PersistGlobals();
      std::lock_guard guard(g.lock);
      if (g.enumerationAliasMap.TryGetNameForSet(aType, text, name)) text = name;
    }
    // Renames are applied after the alias, so they have to be keyed by the enumeration's own names
    // and not by an alias. They are looked up by the element type, whereas set aliases use the set
    // type.
    MapRenamedName(element, text);
    const int ordinal = OrdinalOfName(element, text);
    if (ordinal < 0) {
      if (fOptions.fDiag_EnumConvertError)
        throw EConvertError("TPersist.ToSetInternal: Invalid value " + std::to_string(ordinal) + " for " + aType->Name +
                            Path_Print());
      // With the diagnostic off, an unknown element is dropped and the rest of the set is still
      // loaded.
      continue;
    }
    // Ordinals 0 to 31 are accepted in every case, while 32 and above need aAllowBigSets.
    // ToSetDirect passes false, so there a larger ordinal is either an error or left out.
    if (ordinal >= 32 && !aAllowBigSets) {
      if (fOptions.fDiag_EnumConvertError)
        throw EConvertError("TPersist.ToSetInternal: Value " + std::to_string(ordinal) + " for " + aType->Name +
                            " is >= 32, not supported in sets" + Path_Print());
      continue;
    }
    aIntegers.push_back(ordinal);
    aNames.push_back(text);
  }
  return true;
}

bool TPersist::ToSetDirect(const TPersistValue* aSource, const TRttiType* aType, TValue& aValue) {
  std::vector<int> ordinals;
  std::vector<std::string> names;
  if (!ToSetElements(aSource, aType, false, ordinals, names)) return false;
  aValue = TValue::Make(aType);
  // The elements are included in a newly made value, so the result holds what the source lists and
  // nothing of an earlier set.
  for (int o : ordinals) aType->SetInclude(aValue.Data(), o);
  return true;
}

bool TPersist::TryToArray(const TPersistValue* aSource, const TRttiType* aType, TValue& aValue) {
  std::vector<TPersistValue*> items;
  if (auto* a = As<TPersistValue_Array>(aSource)) items = a->GetAll_Value();
  else if (auto* o = As<TPersistValue_Object>(aSource); o && fOptions.fAllowLoadFromUntyped) items = o->GetAll_Value(true);
  else return false;
  // A static array takes exactly its length; anything else is damaged data.
  if (aType->Kind == TTypeKind::tkArray && items.size() != aType->StaticLength) return false;
  TValue result = TValue::Make(aType);
  // A dynamic array needs its length before its elements can be addressed in the loop. A static
  // array already has its length, which was compared with the number of items above.
  if (aType->Kind == TTypeKind::tkDynArray) aType->ArraySetLength(result.Data(), items.size());
  const TRttiType* element = aType->ElementType();
  for (std::size_t i = 0; i < items.size(); ++i) {
    TPathGuard path(*this, static_cast<std::int64_t>(i));
    TValue item;
    // An item that does not convert keeps the element's zero value.
    if (TryToValue(items[i], element, nullptr, item)) element->Ops.Move(aType->ArrayElement(result.Data(), i), item.Data());
  }
  // The result is handed over after all items are done, so an exception from a nested conversion
  // does not leave a half-filled array in aValue.
  aValue = std::move(result);
  return true;
}

bool TPersist::TryToRecord(const TPersistValue* aSource, const TRttiType* aType, TValue& aValue,
                           const TRttiMember* aFieldOrProperty) {
  if (TRecordInterceptorClass cls = GetRecordInterceptorClass(aType, aFieldOrProperty)) {
    aValue = MakeRecordInterceptor(cls)->ToRecord(aSource, aType, aFieldOrProperty);
    // An interceptor that returns an empty value still counts as success, and the caller gets a
    // newly made record. Callers can rely on aValue holding a record whenever this method returns
    // true.
    if (aValue.IsEmpty()) aValue = TValue::Make(aType);
    return true;
  }
  auto* object = As<TPersistValue_Object>(aSource);
  if (!object) return false;
  const bool validateUnused = fOptions.fValidation_NoUnusedData;
  std::vector<std::string> keys;
  // Starts with the keys in the source, from which the loop strikes out those that belong to a
  // field. With keys a, b and x and fields a and b, x remains and is passed on for the unused-data
  // check.
  if (validateUnused) object->GetKeysForValidation(aType, keys);
  TValue result = TValue::Make(aType);
  std::string keyBuffer;
  for (const TRttiMember* f : aType->GetFields()) {
    // A field that is not persisted is skipped before its key is struck out, so the key counts as
    // unused data if the source contains it.
    if (HasAttribute<DoNotPersist>(f->Attributes)) continue;
    const std::string& key = MemberKey(f, keyBuffer);
    if (validateUnused)
      if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end()) keys.erase(it);
    TPathGuard path(*this, f);
    LoadRecordField(object->Get_Value(key), f, result.Data());
  }
  if (validateUnused) {
    object->UpdateKeysForValidation(keys);
    if (!keys.empty()) Validation_UnusedData(keys, {});
  }
  aValue = std::move(result);
  return true;
}

void TPersist::LoadRecordField(const TPersistValue* aNode, const TRttiMember* aField, void* aRecord) {
  // A plain field of the fresh record takes its number in place, as a plain field of an object
  // does: nothing to undo here, the record is new.
  if (LoadFieldInPlace(aNode, aField, aRecord)) return;
  TValue field;
  if (aNode && !aField->IsClassMember() && !aField->IsInterfaceMember() &&
      TryToValue(aNode, aField->Type(), aField, field) && aField->WriteValue(aRecord, field))
    return;
  // Reached when the node is missing, the field is a class or interface, the conversion fails or
  // the write is refused. All of these are treated as a field that got no value.
  Validation_RequiredFieldOrPropMissing({}, {}, aField);
}

// Returns false without touching the holder when there is no node, the member has no address or it
// is a property. The caller must then go through TryToValue and WriteValue.
bool TPersist::LoadFieldInPlace(const TPersistValue* aSource, const TRttiMember* aField, void* aHolder) {
  return aSource && aField->Address && !aField->IsProperty &&
         LoadScalarDirect(aSource, aField->Type(), const_cast<void*>(aField->Address(aHolder)));
}

// Writes numbers, enumerations and booleans straight into the memory at aField, which must already
// hold a valid value of aType. It is shared by in-place loading and TryToValue. For other kinds
// false means "not handled here", not that the data is bad.
bool TPersist::LoadScalarDirect(const TPersistValue* aSource, const TRttiType* aType, void* aField) {
  switch (aType->Kind) {
    case TTypeKind::tkInteger: case TTypeKind::tkInt64: {
      double v;
      // The order matters: v has no value until ToIntegerDirect succeeds, and the && keeps
      // SetInteger from reading it before that.
      return ToIntegerDirect(aSource, aType, v) && aType->SetInteger(aField, v);
    }
    case TTypeKind::tkFloat: {
      double v;
      if (!ToFloatDirect(aSource, aType, v)) return false;
      aType->SetFloat(aField, v);
      return true;
    }
    case TTypeKind::tkEnumeration: {
      if (aType->IsBoolean) {
        bool b;
        if (!ToBooleanDirect(aSource, b)) return false;
        aType->SetOrdinal(aField, b ? 1 : 0);
        return true;
      }
      int ordinal;
      if (!ToEnumerationDirect(aSource, aType, ordinal)) return false;
      aType->SetOrdinal(aField, ordinal);
      return true;
    }
    default:
      return false;
  }
}

bool TPersist::TryToValue(const TPersistValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty,
                          TValue& aValue, bool aIsProperty) {
  // Cleared first so that a failed conversion leaves an empty value and not one from an earlier
  // call. The branches below build a local value and hand it over once it is complete.
  aValue.Reset();
  if (!aSource || !aType) return false;
  switch (aType->Kind) {
    case TTypeKind::tkInteger: case TTypeKind::tkInt64: case TTypeKind::tkFloat: case TTypeKind::tkEnumeration: {
      TValue v = TValue::Make(aType);
      if (!LoadScalarDirect(aSource, aType, v.Data())) return false;
      aValue = std::move(v);
      return true;
    }
    case TTypeKind::tkChar: case TTypeKind::tkWChar: case TTypeKind::tkString: case TTypeKind::tkLString:
    case TTypeKind::tkWString: case TTypeKind::tkUString: case TTypeKind::tkVariant: {
      std::string s;
      if (!ToStringDirect(aSource, s)) return false;
      TValue v = TValue::Make(aType);
      // SetText can refuse a text, and the load of this value then fails with aValue still empty.
      if (!aType->SetText(v.Data(), s)) return false;
      aValue = std::move(v);
      return true;
    }
    case TTypeKind::tkSet:
      return ToSetDirect(aSource, aType, aValue);
    case TTypeKind::tkArray: case TTypeKind::tkDynArray:
      return TryToArray(aSource, aType, aValue);
    case TTypeKind::tkRecord:
      return TryToRecord(aSource, aType, aValue, aFieldOrProperty);
    default:
      Diag_UnhandledFieldOrPropType(aIsProperty ? "TPersistValue_Object.Load_InstanceProperty" : "TPersist.TryToValue",
                                    aType->QualifiedName(), aFieldOrProperty);
      return false;
  }
}

// The same conversion for callers that do not need the flag: a failure shows as an empty TValue.
// Exceptions from the conversion still pass through.
TValue TPersist::ToValue(const TPersistValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty) {
  TValue v;
  TryToValue(aSource, aType, aFieldOrProperty, v);
  return v;
}

}  // namespace persistence
