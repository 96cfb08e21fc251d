/*
 * Implements the owning lists of full property definitions and of short property values, plus the
 * table row, a short list with fields of its own. New and copied items are built through the kind
 * descriptors and then appended, so a copy has the class of its original before Assign fills it.
 * Loading works record by record up to an end tag, and a failed load leaves the list empty. Short
 * values are loaded without a definition; ReferenzUpdate later ties them to the definitions of the
 * object type by ID. Visibility checks follow the chain of condition properties from one ID to the
 * next.
 */
#include "cad/object/property_list.h"

#include <cstdint>
#include <limits>
#include <set>

#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_kinds.h"
#include "cad/object/universal_object.h"

namespace cad::object {

namespace {

using K = TPropertyKind;

constexpr const char* kFullCreateError = "Beim Erzeugen einer Eigenschaft vom Typ %s ist ein Fehler aufgetreten.";
constexpr const char* kShortCreateError =
    "Beim Erzeugen eines Eigenschaftswertes vom Typ %s ist ein Fehler aufgetreten.";
constexpr const char* kFullReadError = "Beim Laden des Memory-Streams ist in einer Propertyliste ein Fehler aufgetreten.";
constexpr const char* kShortReadError =
    "Beim Laden des Memory-Streams ist in einer Propertylist_Short ein Fehler aufgetreten.";
constexpr const char* kNoDefinitionQuestion =
    "Ein gespeicherter Eigenschaftswert (Typ: %s / PropID: %d des Objektes >%s< kann keiner "
    "Eigenschaftsdefinition des Objekttypes >%s< mehr zugeordnet werden. Soll dieser Wert gelöscht werden?";
// Takes five values: kind, property ID, object name, type name and the kind of the definition
// found. The question above takes the first four, and the order must match the argument lists in
// ReferenzUpdate.
constexpr const char* kOtherKindQuestion =
    "Ein Eigenschaftswert (Typ: %s / PropID: %d des Objektes >%s< kann keiner Eigenschaftsdefinition des "
    "Objekttypes >%s< zugeordnet werden, da die entsprechende Typdefinition von einem abweichenden "
    "Eigenschaftstyp (%s) ist. Soll dieser Wert gelöscht werden?";
constexpr const char* kServerReloadHint =
    "\r\nHinweis: Sie sollten schnellstmöglich Ihre lokalen Daten verwerfen und neu vom Server laden!";
constexpr const char* kTableQuestion = "Soll die fehlerhafte Tabelle des Objektes %s gelöscht werden?";

// Kind 26 is left out on purpose of the check: its records are read and dropped, while these two
// make the load of a full list fail.
bool IsObsoleteKind(int aKind) { return aKind == 24 || aKind == 25; }

/// The kind byte of a record, as a kind the descriptor list knows; a read error otherwise.
TPropertyKind ReadKind(core::TMemoryStream& aStream) {
  // Consumes the kind byte, so an object's LoadFromStream carries on right behind it. The range
  // check comes before the cast, so a byte of 32 or more never becomes a TPropertyKind.
  const auto kind = core::ReadLE<std::uint8_t>(aStream);
  if (!PropertyKindInfo(kind)) throw EUniListReadError("Unbekannte Eigenschaftsart " + std::to_string(kind));
  return static_cast<TPropertyKind>(kind);
}

/// The smallest property record: its tag and its kind.
constexpr std::int64_t kMinPropertyRecord = 2;

/// Runs a section reader; the list is cleared and the failure raised as a read error.
template <class List, class Read>
void ReadSection(List& aList, const char* aText, Read aRead) {
  // An EUniListError keeps its own message, while other standard exceptions are replaced by aText.
  // Clearing first drops the records already appended, so no half-loaded list remains.
  try {
    aRead();
  } catch (const EUniListError& e) {
    aList.Clear();
    throw EUniListReadError(e.what());
  } catch (const std::exception&) {
    aList.Clear();
    throw EUniListReadError(aText);
  }
}

/// The old formula table (kind 26): a full record, two i32, a string and a byte, discarded.
void SkipObsoleteProperty(core::TMemoryStream& aStream, int aVersion) {
  // The dummy lets the ordinary record reader consume the common fields. The reads after it must
  // follow the stored order exactly, or the caller would look for its next tag in the middle of
  // this record.
  TPropertyObject dummy(0, {}, nullptr, K::pkTableFormel);
  dummy.LoadFromStream(aStream, aVersion);
  core::ReadLE<std::int32_t>(aStream);
  core::ReadLE<std::int32_t>(aStream);
  ReadUniString(aStream, aVersion);
  core::ReadLE<std::uint8_t>(aStream);
}

// The short record of the same kind carries only a string behind the common fields.
void SkipObsoleteShortProperty(core::TMemoryStream& aStream, int aVersion) {
  TPropertyObject_Short dummy(nullptr, nullptr, K::pkTableFormel);
  dummy.LoadFromStream(aStream, aVersion);
  ReadUniString(aStream, aVersion);
}

/// The value families whose members compare across kinds.
enum class TValueFamily { None, Text, Integer, Real, Date, Time, Boolean };

// The class tests come first and take in derived classes: CharN and link values both count as Text
// because they derive from TPr_Text_Short. The remaining families are told apart by kind. The
// pointer must not be null.
TValueFamily FamilyOf(const TPropertyObject_Short* p) {
  if (dynamic_cast<const TPr_Text_Short*>(p)) return TValueFamily::Text;
  if (dynamic_cast<const TPr_CustomNumInteger_Short*>(p)) return TValueFamily::Integer;
  if (dynamic_cast<const TPr_CustomNumReal_Short*>(p)) return TValueFamily::Real;
  switch (p->PropertyKind()) {
    case K::pkDate: return TValueFamily::Date;
    case K::pkTime: return TValueFamily::Time;
    case K::pkBoolean:
    case K::pkCondition: return TValueFamily::Boolean;
    default: return TValueFamily::None;
  }
}

// Both values must belong to family f, since the text branch casts without a check.
bool SameValue(const TPropertyObject_Short* a, const TPropertyObject_Short* b, TValueFamily f) {
  switch (f) {
    case TValueFamily::Text:
      return static_cast<const TPr_Text_Short*>(a)->Value_Text() == static_cast<const TPr_Text_Short*>(b)->Value_Text();
    case TValueFamily::Boolean: {
      bool va = false, vb = false;
      // A value that cannot be read as a boolean equals nothing, not even another unreadable one.
      return a->GetBoolean(va) && b->GetBoolean(vb) && va == vb;
    }
    case TValueFamily::None: return false;
    // Integer, real, date and time values are compared exactly as doubles, without tolerance, and
    // only if both conversions succeed.
    default: {
      bool oka = false, okb = false;
      const double va = a->GetValueAsDouble(oka), vb = b->GetValueAsDouble(okb);
      return oka && okb && va == vb;
    }
  }
}

template <class Item, class Destination>
void CopyChanges(const TOwnedArray<Item>& aItems, Destination& aDestination, TSearchTyp aSearchTyp) {
  // The first pass only counts, so that the destination can reserve room for all copies at once
  // and is left alone when nothing has changed.
  int n = 0;
  for (const auto& p : aItems)
    if (p->HasPropertyChanges(aSearchTyp)) ++n;
  if (n) aDestination.ReserveCapacity(n);
  for (const auto& p : aItems) {
    if (!p->HasPropertyChanges(aSearchTyp)) continue;
    Item* copy = aDestination.CopyItem(p.get());
    if (!copy) continue;
    // Replaces the source property that CopyItem set: in a change list each copy points back to
    // the item it was made from, not to that item's definition.
    copy->SetSourceProperty(p.get());
    // The request to overwrite a newer version has to travel with the copy; other server states
    // are reset.
    if (copy->PropServerInfo() != TServerInfo::siOverWriteNewerVersion) copy->SetPropServerInfo(TServerInfo::siNone);
  }
}

void EnumProperties(TUniDataDef aListStart, TUniDataDef aItemStart, const TUniEnumProc& aProc,
                    TUniversalObject* aParent, TPropertyList* aPL, TPropertyList_Short* aPLS,
                    const std::vector<TCustomPropertyObject*>& aItems, std::string& aUniTxt) {
  if (!aProc) return;
  TUniversalList* uol = aParent ? aParent->ParentList() : nullptr;
  // The end codes are computed as start plus one, so in TUniDataDef each end value must directly
  // follow its start value. The same holds for the item codes below.
  const auto listEnd = static_cast<TUniDataDef>(static_cast<int>(aListStart) + 1);
  const auto itemEnd = static_cast<TUniDataDef>(static_cast<int>(aItemStart) + 1);
  // The list itself is reported with a null item, once before and once after its members, so an
  // empty list still produces a start and an end call.
  aProc(aListStart, uol, aParent, aPL, aPLS, nullptr, aUniTxt);
  for (TCustomPropertyObject* p : aItems) {
    aProc(aItemStart, uol, aParent, aPL, aPLS, p, aUniTxt);
    aProc(itemEnd, uol, aParent, aPL, aPLS, p, aUniTxt);
  }
  aProc(listEnd, uol, aParent, aPL, aPLS, nullptr, aUniTxt);
}

}  // namespace

// Folds only a to z, byte by byte: "Width" equals "WIDTH", but two names that differ in the case
// of an umlaut are different. Equal sizes are checked first, which keeps the index valid for both.
bool SameAsciiName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i < A.size(); ++i)
    if (up(A[i]) != up(B[i])) return false;
  return true;
}

// --- TPropertyList ------------------------------------------------------------------------

TPropertyObject* TPropertyList::NewItem(std::int32_t aID, const std::string& aName, TPropertyKind aPropertyKind) {
  // Two failures look alike to the caller: a kind without a class returns nullptr silently, while
  // an exception is first passed to ReportUniError with the kind's name and the cause.
  try {
    auto created = CreatePropertyObject(aPropertyKind, aID, aName, ParentObject());
    return created ? Append(std::move(created)) : nullptr;
  } catch (const std::exception& e) {
    ReportUniError<EUniListError>(FormatUniMessage(kFullCreateError, {PropertyKindToString(aPropertyKind)}) +
                                  "\r\n" + e.what());
    return nullptr;
  }
}

TPropertyObject* TPropertyList::Add(std::unique_ptr<TPropertyObject> aItem) {
  return aItem ? Append(std::move(aItem)) : nullptr;
}

// NewItem appends an object of the same kind under this list's parent, and Assign then fills it.
// The copy is thus already owned by the list, and the returned pointer is only borrowed.
TPropertyObject* TPropertyList::CopyItem(const TPropertyObject* aItemToCopy) {
  if (!aItemToCopy) return nullptr;
  TPropertyObject* copy = NewItem(aItemToCopy->ID(), aItemToCopy->Name(), aItemToCopy->PropertyKind());
  if (copy) copy->Assign(*aItemToCopy);
  return copy;
}

namespace {

// Both forms of both property kinds: the destination's CopyItem makes the copy; without a
// destination a parentless scratch list makes it and hands it over.
template <class Item, class List>
Item* DuplicateInto(const Item& aSource, List& aDestination, bool aSetParentObject) {
  Item* copy = aDestination.CopyItem(&aSource);
  // CopyItem creates the copy under the destination's parent, so the wanted parent, or none, can
  // only be set afterwards.
  if (copy) copy->SetParentObject(aSetParentObject ? aSource.ParentObject() : nullptr);
  return copy;
}

template <class Item, class List>
std::unique_ptr<Item> DuplicateFree(const Item& aSource, bool aSetParentObject) {
  // The scratch list holds at most the one copy. ClearListOnly hands its ownership out before the
  // list is destroyed, and the early return ensures that front() has an element.
  List scratch(nullptr);
  if (!DuplicateInto(aSource, scratch, aSetParentObject)) return nullptr;
  std::vector<std::unique_ptr<Item>> taken = scratch.ClearListOnly();
  return std::move(taken.front());
}

}  // namespace

TPropertyObject* TPropertyObject::DuplicateProperty(TPropertyList& aDestination, bool aSetParentObject) const {
  return DuplicateInto(*this, aDestination, aSetParentObject);
}

std::unique_ptr<TPropertyObject> TPropertyObject::DuplicateProperty(bool aSetParentObject) const {
  return DuplicateFree<TPropertyObject, TPropertyList>(*this, aSetParentObject);
}

TPropertyObject_Short* TPropertyObject_Short::DuplicateProperty(TPropertyList_Short& aDestination,
                                                                bool aSetParentObject) const {
  return DuplicateInto(*this, aDestination, aSetParentObject);
}

std::unique_ptr<TPropertyObject_Short> TPropertyObject_Short::DuplicateProperty(bool aSetParentObject) const {
  return DuplicateFree<TPropertyObject_Short, TPropertyList_Short>(*this, aSetParentObject);
}

void TPropertyList::Assign(const TPropertyList& aSource) {
  // Clear would otherwise empty the source before it is copied.
  if (&aSource == this) return;
  Clear();
  if (aSource.Count()) ReserveCapacity(aSource.Count());
  for (const auto& p : aSource) CopyItem(p.get());
}

// Matches by ID only: a hit is overwritten in place and keeps its position, anything else is
// appended as a copy. Both get their status reset, so a merged property does not look like a local
// change.
TPropertyObject* TPropertyList::AddOrUpdate(const TPropertyObject* aItem) {
  if (!aItem) return nullptr;
  TPropertyObject* target = SearchProperty(aItem->ID());
  if (target) target->Assign(*aItem);
  else target = CopyItem(aItem);
  if (target) target->ResetStatus(false, false);
  return target;
}

// Merges without deleting: properties absent from the other list stay. The self check matters
// because AddOrUpdate would assign every item to itself and reset its status.
void TPropertyList::UpdateWithOtherList(const TPropertyList* aListWithNews) {
  if (!aListWithNews || aListWithNews == this) return;
  for (const auto& p : *aListWithNews) AddOrUpdate(p.get());
}

// Removes the first match only and returns the index it had, or -1 if the name was not found.
int TPropertyList::Remove_ByName(const std::string& aItem_Name) {
  const int i = IndexOfName(aItem_Name);
  if (i >= 0) Delete(i);
  return i;
}

int TPropertyList::IndexOfName(const std::string& aItem_Name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameAsciiName(At(i)->Name(), aItem_Name)) return i;
  return -1;
}

int TPropertyList::CountOfNames(const std::string& aItem_Name) const {
  int n = 0;
  for (const auto& p : FItems)
    if (SameAsciiName(p->Name(), aItem_Name)) ++n;
  return n;
}

// Lowercases whole UTF-16 texts, unlike IndexOfName, which folds only ASCII letters. The two can
// therefore give different answers for a name with umlauts. The wanted name is converted once,
// outside the loop.
TPropertyObject* TPropertyList::SearchPropertyByName(const std::string& aPropName) const {
  const std::u16string wanted = UniLowerCase(UniChars(aPropName));
  for (const auto& p : FItems)
    if (UniLowerCase(UniChars(p->Name())) == wanted) return p.get();
  return nullptr;
}

// Only the first property with the name is considered. If it is not a text, the result is empty
// even when a later property of the same name holds one, so empty can also mean missing or of
// another kind.
std::string TPropertyList::GetStringValueByPropertyName(const std::string& aPropertyName) const {
  const int i = IndexOfName(aPropertyName);
  const auto* text = i < 0 ? nullptr : dynamic_cast<const TPr_Text*>(At(i));
  return text ? text->Value_Text() : std::string();
}

// Follows the same first-match rule; 0 stands for a missing name or a property of a non-integer
// class as well as for a real zero.
std::int32_t TPropertyList::GetIntegerValueByPropertyName(const std::string& aPropertyName) const {
  const int i = IndexOfName(aPropertyName);
  const auto* value = i < 0 ? nullptr : dynamic_cast<const TPr_CustomNumInteger*>(At(i));
  return value ? value->GetValueAsInteger() : 0;
}

// A property of an integer class yields 0.0 here, because only the real number classes pass the
// cast.
double TPropertyList::GetDoubleValueByPropertyName(const std::string& aPropertyName) const {
  const int i = IndexOfName(aPropertyName);
  const auto* value = i < 0 ? nullptr : dynamic_cast<const TPr_CustomNumReal*>(At(i));
  return value ? value->GetValueAsDouble() : 0.0;
}

std::int32_t TPropertyList::FindNextFreeID(std::int32_t aStartID) const {
  // New local IDs are negative and searched downwards, and a start above -1 is moved to -1. With
  // -1 and -2 in use the result is -3. The counter has 64 bits so that it can step below the
  // smallest 32-bit value and end the loop.
  for (std::int64_t id = aStartID < -1 ? aStartID : -1; id >= std::numeric_limits<std::int32_t>::min(); --id)
    if (IndexOfID(static_cast<std::int32_t>(id)) < 0) return static_cast<std::int32_t>(id);
  throw EUniListError("Es ist keine freie Eigenschafts-ID mehr vorhanden.");
}

std::string TPropertyList::FindName_AlsEindeutig(const std::string& aCurName) const {
  if (aCurName.empty()) return {};
  std::string candidate = aCurName;
  // The number is appended to the original name, not to the last candidate: with "Door" and
  // "Door1" taken the result is "Door2", not "Door12". An unused name comes back unchanged.
  for (int n = 1; IndexOfName(candidate) >= 0; ++n) candidate = aCurName + std::to_string(n);
  return candidate;
}

std::int16_t TPropertyList::MaxPropSortOrder() const {
  // Starting at 0 means that an empty list, or one with only negative orders, reports 0.
  std::int16_t m = 0;
  for (const auto& p : FItems) m = std::max(m, p->PropSortOrder());
  return m;
}

namespace {

template <class Items>
int CountOfKind(const Items& aItems, TPropertyKind aKind) {
  int n = 0;
  for (const auto& p : aItems)
    if (p->PropertyKind() == aKind) ++n;
  return n;
}

}  // namespace

int TPropertyList::Delete_AllErrors() {
  int n = 0;
  // Runs backwards because a deletion shifts the items behind it; going forwards would skip the
  // neighbour. Only successful deletions are counted.
  for (int i = Count() - 1; i >= 0; --i)
    if (At(i)->PropertyKind() == K::pkError && Delete(i)) ++n;
  return n;
}

int TPropertyList::CountOfAllErrorProps() const { return CountOfKind(FItems, K::pkError); }

void TPropertyList::Move_AllErrors_ToErrorList(TPropertyList* aErrorList) {
  if (!aErrorList || aErrorList == this) return;
  for (int i = Count() - 1; i >= 0; --i) {
    if (At(i)->PropertyKind() != K::pkError) continue;
    std::unique_ptr<TPropertyObject> error;
    // Delete hands the removed object to the local pointer, and Add passes it on without copying.
    // As the loop runs backwards, errors found at positions 2 and 5 arrive in the other list with
    // the one from 5 first.
    if (Delete(i, &error)) aErrorList->Add(std::move(error));
  }
}

int TPropertyList::CountOfAllCADConstructions() const { return CountOfKind(FItems, K::pkGraphicLink); }

void TPropertyList::GetListWithChanges(TPropertyList& aDestination, TSearchTyp aSearchTyp) const {
  // The copies are appended behind whatever the destination already holds. Copying into the same
  // list is excluded because it would grow while being iterated.
  if (&aDestination != this) CopyChanges(FItems, aDestination, aSearchTyp);
}

void TPropertyList::SetAllProps_Status_Changed() {
  for (const auto& p : FItems) p->SetStatus_Changed(true);
}

int TPropertyList::CountOfPropViewObjects() const {
  int n = 0;
  for (const auto& p : FItems)
    if (p->IsPropertyToView()) ++n;
  return n;
}

bool TPropertyList::IsPropertyToView_ByCondition(int aPropIndex, bool aIsTypProperty) const {
  if (aIsTypProperty) return true;
  const TPropertyObject* start = Get(aPropIndex);
  // A condition ID of 0 means that the property depends on nothing.
  if (!start || start->SourceConditionPropID() == 0) return true;
  int cur = IndexOfID(start->SourceConditionPropID());
  if (cur < 0 || cur == aPropIndex) return true;
  // Remembers visited positions, beginning with the property itself, so a cycle ends the walk. If
  // the property depends on condition -5 and that on -3, both are examined, and a false value in
  // either one hides the property.
  std::set<int> visited{aPropIndex};
  while (visited.insert(cur).second) {
    const TPropertyObject* c = At(cur);
    if (c->PropertyKind() != K::pkCondition) return true;
    bool value = true;
    // Only a readable false hides. A deleted condition has no say itself, but the walk still goes
    // on to the condition it depends on.
    if (!c->Status_Deleted() && c->GetBoolean(value) && !value) return false;
    if (c->SourceConditionPropID() == 0) return true;
    cur = IndexOfID(c->SourceConditionPropID());
    if (cur < 0) return true;
  }
  return true;  // the chain came back to a property already visited
}

void TPropertyList::EnumItems(const TUniEnumProc& aUniEnumProc, std::string& aUniTxt) {
  EnumProperties(TUniDataDef::udd_PropertyList_Start, TUniDataDef::udd_PropertyObject_Start, aUniEnumProc,
                 ParentObject(), this, nullptr, ItemPointers(), aUniTxt);
}

void TPropertyList::CustomSort(const TPropCustomSortProc& aPropCustomSortProc) {
  if (!aPropCustomSortProc) return;
  // The callback answers whether its first item belongs behind its second, as SortOrderSort shows
  // with its greater-than. Items are fetched by index for each comparison because the swaps move
  // them.
  UniShellSort(
      Count(), [&](int a, int b) { return aPropCustomSortProc(At(a), At(b)); },
      [this](int a, int b) { FItems.SwapUnchecked(a, b); });
}

void TPropertyList::SortOrderSort() {
  CustomSort([](const TPropertyObject* a, const TPropertyObject* b) { return a->PropSortOrder() > b->PropSortOrder(); });
}

void TPropertyList::AlphaSort_ByPropertyNames(bool aA_to_Z) {
  CustomSort([aA_to_Z](const TPropertyObject* a, const TPropertyObject* b) {
    const int c = CompareUniText(a->Name(), b->Name());
    return aA_to_Z ? c > 0 : c < 0;
  });
}

// Moves each condition with a negative ID in front of the first property that depends on it and
// then starts again from the top. With A depending on -7, then B, then C with ID -7, C moves to
// position 0, giving C, A, B, and the next pass finds nothing to do.
void TPropertyList::ConditionSort() {
  if (Count() < 2) return;
  // A cycle of local conditions would restart for ever; Count² restarts settle every chain.
  const std::int64_t maxRestarts = static_cast<std::int64_t>(Count()) * Count();
  for (std::int64_t restart = 0; restart <= maxRestarts; ++restart) {
    bool moved = false;
    for (int i = 0; i < Count(); ++i) {
      const std::int32_t cond = At(i)->SourceConditionPropID();
      if (cond >= 0) continue;
      const int j = IndexOfID(cond);
      // Covers three cases at once: the condition is not in the list (-1), it is the property
      // itself, or it already stands in front.
      if (j <= i) continue;
      Move(j, i);
      moved = i < Count() - 1;
      break;
    }
    if (!moved) return;
  }
}

// The start tag is written here but not read by LoadFromStream, which begins with the count;
// whoever calls the load must have consumed that tag.
void TPropertyList::SaveToStream(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::uint8_t>(aStream, kTagPropertyListStart);
  core::WriteLE<std::int32_t>(aStream, Count());
  for (const auto& p : FItems) p->SaveToStream(aStream, aVersion);
  core::WriteLE<std::uint8_t>(aStream, kTagPropertyListEnd);
}

void TPropertyList::LoadFromStream(core::TMemoryStream& aStream, int aVersion) {
  ReadSection(*this, kFullReadError, [&] {
    TStreamReadRoom room(aStream);
    // The stated count only serves to reserve memory, together with the smallest size a record can
    // have. The loop below ends at the end tag, not after that many records.
    FItems.ReserveForStatedCount(aStream, core::ReadLE<std::int32_t>(aStream), kMinPropertyRecord);
    for (std::uint8_t tag; (tag = core::ReadLE<std::uint8_t>(aStream)) != kTagPropertyListEnd;) {
      // Any byte that is neither an end tag nor a property start is skipped, and the search goes
      // on with the next byte.
      if (tag != kTagPropertyStart) continue;
      const TPropertyKind kind = ReadKind(aStream);
      if (IsObsoleteKind(static_cast<int>(kind))) throw EUniListReadError(kFullReadError);
      if (kind == K::pkTableFormel) {
        SkipObsoleteProperty(aStream, aVersion);
        continue;
      }
      // ID and name are placeholders here. A kind refused with a message throws inside the call,
      // and ReadSection keeps that message.
      auto created = CreatePropertyObject(kind, 0, {}, ParentObject());
      if (!created) throw EUniListReadError(kFullReadError);
      created->LoadFromStream(aStream, aVersion);
      if (!Append(std::move(created))) throw EUniListReadError(kFullReadError);
    }
  });
}

// --- TPropertyList_Short ------------------------------------------------------------------

int TPropertyList_Short::GetSaveSize() const { return 6 + ItemsSaveSize(); }

// The start tag, the 32-bit count and the end tag make up the 6 bytes that GetSaveSize adds to the
// size of the items.
void TPropertyList_Short::SaveSection(core::TMemoryStream& aStream, int aVersion) const {
  core::WriteLE<std::uint8_t>(aStream, kTagShortPropertyListStart);
  core::WriteLE<std::int32_t>(aStream, Count());
  for (const auto& p : FItems) p->SaveToStream(aStream, aVersion);
  core::WriteLE<std::uint8_t>(aStream, kTagShortPropertyListEnd);
}

// Kept apart from LoadFromStream so that a table row can read its own fields after the items under
// a single ReadSection guard.
void TPropertyList_Short::LoadSection(core::TMemoryStream& aStream, int aVersion) {
  TStreamReadRoom room(aStream);
  FItems.ReserveForStatedCount(aStream, core::ReadLE<std::int32_t>(aStream), kMinPropertyRecord);
  for (std::uint8_t tag; (tag = core::ReadLE<std::uint8_t>(aStream)) != kTagShortPropertyListEnd;) {
    if (tag != kTagShortPropertyStart) continue;
    const TPropertyKind kind = ReadKind(aStream);
    // Kind 25 is rejected here by name. Kind 24 gets the same error further down, because no short
    // object can be created for it.
    if (kind == K::pkMultiBit) throw EUniListReadError(kShortReadError);
    if (kind == K::pkTableFormel) {
      SkipObsoleteShortProperty(aStream, aVersion);
      continue;
    }
    // No definition is known while loading. The value stays without a source property until
    // ReferenzUpdate finds one by ID.
    auto created = CreatePropertyObject_Short(kind, nullptr, ParentObject());
    if (!created) throw EUniListReadError(kShortReadError);
    created->LoadFromStream(aStream, aVersion);
    if (!Append(std::move(created))) throw EUniListReadError(kShortReadError);
  }
}

void TPropertyList_Short::SaveToStream(core::TMemoryStream& aStream, int aVersion) const {
  SaveSection(aStream, aVersion);
}

void TPropertyList_Short::LoadFromStream(core::TMemoryStream& aStream, int aVersion) {
  ReadSection(*this, kShortReadError, [&] { LoadSection(aStream, aVersion); });
}

// Must not be called with the list itself, since Clear would empty the source; both Assign methods
// check this first.
void TPropertyList_Short::AssignItems(const TPropertyList_Short& aSource, bool aDoResetStatus) {
  Clear();
  if (aSource.Count()) ReserveCapacity(aSource.Count());
  for (const auto& p : aSource) {
    TPropertyObject_Short* copy = CopyItem(p.get());
    if (copy && aDoResetStatus) copy->ResetStatus(false, false);
  }
}

void TPropertyList_Short::Assign(const TPropertyList_Short& aSource, bool aDoResetStatus) {
  if (&aSource != this) AssignItems(aSource, aDoResetStatus);
}

void TPropertyList_Short::ResetStatus() {
  for (const auto& p : FItems) p->ResetStatus(false, false);
}

bool TPropertyList_Short::HasListChanges(TSearchTyp aSearchTyp) const { return ItemsHaveChanges(aSearchTyp); }

bool TPropertyList_Short::HasListServerInfo(const TServerInfos& aServerInfos) const {
  return ItemsHaveServerInfo(aServerInfos);
}

TPropertyObject_Short* TPropertyList_Short::NewItem(TPropertyObject* aSourceProperty, TPropertyKind aPK) {
  try {
    auto created = CreatePropertyObject_Short(aPK, aSourceProperty, ParentObject());
    return created ? Append(std::move(created)) : nullptr;
  } catch (const std::exception& e) {
    ReportUniError<EUniListError>(FormatUniMessage(kShortCreateError, {PropertyKindToString(aPK)}) + "\r\n" +
                                  e.what());
    return nullptr;
  }
}

TPropertyObject_Short* TPropertyList_Short::Add(std::unique_ptr<TPropertyObject_Short> aItem) {
  return aItem ? Append(std::move(aItem)) : nullptr;
}

bool TPropertyList_Short::Insert(std::unique_ptr<TPropertyObject_Short>& aItem, int aIndex) {
  return FItems.Insert(aIndex, aItem);
}

TPropertyObject_Short* TPropertyList_Short::CopyItem(const TPropertyObject_Short* aItemToCopy) {
  if (!aItemToCopy) return nullptr;
  // The source of a short value may be something other than a full property: in a list made by
  // GetListWithChanges it is another short value. The cast then gives null and the copy is created
  // without a definition.
  auto* definition = dynamic_cast<TPropertyObject*>(aItemToCopy->SourceProperty());
  TPropertyObject_Short* copy = NewItem(definition, aItemToCopy->PropertyKind());
  if (copy) copy->Assign(*aItemToCopy);
  return copy;
}

void TPropertyList_Short::CustomSort(const TShortPropCustomSortProcEx& aSortProc, int aParam) {
  if (!aSortProc) return;
  UniShellSort(
      Count(), [&](int a, int b) { return aSortProc(At(a), At(b), aParam); },
      [this](int a, int b) { FItems.SwapUnchecked(a, b); });
}

bool TPropertyList_Short::CompareListValues(const TPropertyList_Short* aSource) const {
  // Two empty lists do not count as equal: without values there is nothing to compare.
  if (Count() == 0 || !aSource || aSource->Count() != Count()) return false;
  // Compares position by position, so the same values in another order are unequal. Kinds must
  // match exactly before the values are compared.
  for (int i = 0; i < Count(); ++i)
    if (At(i)->PropertyKind() != aSource->At(i)->PropertyKind() || At(i)->CompareValue(aSource->At(i)) != 0)
      return false;
  return true;
}

int TPropertyList_Short::CountOfExistingValues(const TPropertyObject_Short* aSearchedValue) const {
  if (!aSearchedValue) return 0;
  const TValueFamily family = FamilyOf(aSearchedValue);
  if (family == TValueFamily::None) return 0;
  int n = 0;
  // The family is checked first because SameValue relies on it. Kinds within a family mix: "ab" as
  // a Char5 and "ab" as free text both count. The searched value is counted too if it is in this
  // list.
  for (const auto& p : FItems)
    if (FamilyOf(p.get()) == family && SameValue(p.get(), aSearchedValue, family)) ++n;
  return n;
}

namespace {

/// The number of a value of an integer, real, date or time kind.
bool CalcNumber(const TPropertyObject_Short* p, double& aValue) {
  // Accepts null so that the result of SearchProperty can be passed in directly. Text and boolean
  // values are refused even if they could be converted.
  if (!p) return false;
  const TValueFamily f = FamilyOf(p);
  if (f != TValueFamily::Integer && f != TValueFamily::Real && f != TValueFamily::Date && f != TValueFamily::Time)
    return false;
  bool ok = false;
  aValue = p->GetValueAsDouble(ok);
  return ok;
}

}  // namespace

bool TPropertyList_Short::CalcMaxValue(std::int32_t aPropertyID, double& aValueToCalc) const {
  double v = 0.0;
  // The parameter is a running maximum that the caller starts and carries from list to list: with
  // 10, a value of 12 raises it to 12 and returns true, and a later 7 returns false and leaves 12.
  // False thus also covers a missing or non-numeric property.
  if (!CalcNumber(SearchProperty(aPropertyID), v) || !(v > aValueToCalc)) return false;
  aValueToCalc = v;
  return true;
}

bool TPropertyList_Short::CalcMinValue(std::int32_t aPropertyID, double& aValueToCalc) const {
  double v = 0.0;
  // Mirrors CalcMaxValue: the caller has to start with a number high enough for the first value to
  // fall below it.
  if (!CalcNumber(SearchProperty(aPropertyID), v) || !(v < aValueToCalc)) return false;
  aValueToCalc = v;
  return true;
}

void TPropertyList_Short::SetNumberValueTest_BySourceProperty(bool aNewValue) {
  for (const auto& p : FItems)
    if (auto* num = dynamic_cast<TPr_CustomNum_Short*>(p.get())) num->SetValueTest_BySourceProperty(aNewValue);
}

bool TPropertyList_Short::AskToDelete(int aIndex, const std::string& aQuestion) {
  // With messages switched off nobody can agree, so the value is kept. Only an explicit Yes
  // deletes.
  if (!UniList_ShowValueMessages) return false;
  if (ShowUniMessage(aQuestion, TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return false;
  return Delete(aIndex);
}

void TPropertyList_Short::ReferenzUpdate(TPropertyList* aObjectTyp_PropertyList) {
  if (Count() == 0 || !aObjectTyp_PropertyList) return;
  auto nameOf = [](const TUniversalObject* o) { return o ? o->Name() : std::string(); };
  const std::string typeName = nameOf(aObjectTyp_PropertyList->ParentObject());
  // Builds the question for a value that cannot be assigned. An empty definition kind selects the
  // four-value text; with a kind given, it is filled in as the fifth value.
  auto unassignable = [&](const TPropertyObject_Short* p, const char* aQuestion, const std::string& aDefKind = {}) {
    std::initializer_list<std::string> args4 = {PropertyKindToString(p->PropertyKind()), std::to_string(p->ID()),
                                                nameOf(p->ParentObject()), typeName};
    std::initializer_list<std::string> args5 = {PropertyKindToString(p->PropertyKind()), std::to_string(p->ID()),
                                                nameOf(p->ParentObject()), typeName, aDefKind};
    return FormatUniMessage(aQuestion, aDefKind.empty() ? args4 : args5) + kServerReloadHint;
  };
  const std::string tableQuestion = FormatUniMessage(kTableQuestion, {nameOf(ParentObject())});

  int i = 0;
  while (i < Count()) {
    TPropertyObject_Short* p = At(i);
    bool deleted = false;
    // A value that already has a definition is tested for membership in this type's list by the
    // definition itself, not by ID. Values without one are matched by ID in the next branch.
    if (auto* definition = dynamic_cast<TPropertyObject*>(p->SourceProperty())) {
      if (aObjectTyp_PropertyList->IndexOfProperty(definition) >= 0) {
        // Replaces a local negative ID once the definition has a positive one: a value with -3
        // whose definition now has ID 120 becomes 120.
        if (p->ID() < 0 && definition->ID() > 0) p->SetID(definition->ID());
        if (p->PropertyKind() == K::pkTable && !p->ReferenzUpdate(definition)) deleted = AskToDelete(i, tableQuestion);
      } else {
        deleted = AskToDelete(i, unassignable(p, kNoDefinitionQuestion));
      }
    } else if (TPropertyObject* found = aObjectTyp_PropertyList->SearchProperty(p->ID())) {
      // The same ID is not enough, as the kinds must agree too; otherwise the value stays unlinked
      // or is deleted after confirmation.
      if (found->PropertyKind() == p->PropertyKind()) p->SetSourceProperty(found);
      else deleted = AskToDelete(i, unassignable(p, kOtherKindQuestion, PropertyKindToString(found->PropertyKind())));
      // The deleted flag has to be tested first, because after a deletion p no longer points to an
      // item of this list.
      if (!deleted && p->PropertyKind() == K::pkTable && !p->ReferenzUpdate(found))
        deleted = AskToDelete(i, tableQuestion);
    } else {
      deleted = AskToDelete(i, unassignable(p, kNoDefinitionQuestion));
    }
    // After a deletion the next value has moved to index i, so the index advances only when the
    // current one was kept.
    if (!deleted) ++i;
  }
}

void TPropertyList_Short::GetListWithChanges(TPropertyList_Short& aDestination, TSearchTyp aSearchTyp) const {
  if (&aDestination != this) CopyChanges(FItems, aDestination, aSearchTyp);
}

bool TPropertyList_Short::IsShortPropertyToView_ByCondition(std::int32_t aPropID,
                                                            const TPropertyList* aSourcePropertyList) const {
  // Without definitions there are no conditions to follow, so the property is shown.
  if (!aSourcePropertyList) return true;
  const TPropertyObject* start = aSourcePropertyList->SearchProperty(aPropID);
  if (!start || start->SourceConditionPropID() == 0) return true;
  const TPropertyObject* cond = aSourcePropertyList->SearchProperty(start->SourceConditionPropID());
  if (!cond || cond == start || cond->PropertyKind() != K::pkCondition) return true;
  std::set<const TPropertyObject*> visited{start};
  while (visited.insert(cond).second) {
    // The chain runs through the definitions, but what decides is the value this object holds
    // under the ID of each condition.
    const TPropertyObject_Short* value = SearchProperty(cond->ID());
    // A condition for which this object has no value hides the property. Here the absence decides,
    // whereas an unreadable value further down counts as true.
    if (!value) return false;
    if (value->PropertyKind() != K::pkCondition) return true;
    // Either status bit on the condition's value hides the dependent property, whatever its
    // boolean says.
    if (value->GetPropStatusBit(1) || value->GetPropStatusBit(2)) return false;
    bool b = true;
    if (!value->Status_Deleted() && value->GetBoolean(b) && !b) return false;
    if (cond->SourceConditionPropID() == 0) return true;
    const TPropertyObject* next = aSourcePropertyList->SearchProperty(cond->SourceConditionPropID());
    // A missing next condition ends the chain as visible, as does a chain that leads back to the
    // starting property.
    if (!next || next == start) return true;
    cond = next;
  }
  return true;  // the chain came back to a definition already visited
}

void TPropertyList_Short::EnumItems(const TUniEnumProc& aUniEnumProc, std::string& aUniTxt) {
  EnumProperties(TUniDataDef::udd_ShortPropertyList_Start, TUniDataDef::udd_ShortPropertyObject_Start, aUniEnumProc,
                 ParentObject(), nullptr, this, ItemPointers(), aUniTxt);
}

// --- TRowPropertyList_Short ---------------------------------------------------------------

TRowPropertyList_Short::TRowPropertyList_Short(TUniversalObject* aParentObject,
                                               TPropertyObject_Short* aOwnerTable_Short)
    : TPropertyList_Short(aParentObject), FOwnerTable_Short(aOwnerTable_Short) {
  SetRowDefaults();
}

void TRowPropertyList_Short::SetRowDefaults() {
  FRowID = 0;
  FRowHeight = -1;
  FPropSortOrder = 0;
  // Has to be cleared before the two setters below, which put the new and changed states back. The
  // sort order is assigned directly, so the owner table is not marked as changed.
  FStatusDef = 0;
  SetStatus_New(true);
  SetStatus_Changed(true);
  FPropServerInfo = TServerInfo::siNone;
  FLastUpdate = kUniDefaultLastUpdate;
  FUpdateNr = 0;
}

void TRowPropertyList_Short::SetRowID(std::int32_t aValue) {
  FRowID = aValue;
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetRowHeight(std::int32_t aValue) {
  FRowHeight = aValue;
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetPropSortOrder(std::int16_t aValue) {
  // The owner table is marked only when the order really differs, whereas the row itself is marked
  // as changed in either case.
  if (aValue != FPropSortOrder) {
    FPropSortOrder = aValue;
    if (FOwnerTable_Short) FOwnerTable_Short->SetStatus_Changed(true);
  }
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SaveToStream(core::TMemoryStream& aStream, int aVersion) const {
  // The row's own fields stand behind the end tag of its items. LoadFromStream reads them in this
  // order, so both methods have to change together.
  SaveSection(aStream, aVersion);
  core::WriteLE<std::int16_t>(aStream, FPropSortOrder);
  core::WriteLE<std::uint8_t>(aStream, FStatusDef);
  core::WriteLE<std::uint8_t>(aStream, static_cast<std::uint8_t>(FPropServerInfo));
  core::WriteLE<double>(aStream, FLastUpdate);
  core::WriteLE<std::int16_t>(aStream, FUpdateNr);
  core::WriteLE<std::int32_t>(aStream, FRowID);
  core::WriteLE<std::int32_t>(aStream, FRowHeight);
}

void TRowPropertyList_Short::LoadFromStream(core::TMemoryStream& aStream, int aVersion) {
  ReadSection(*this, kShortReadError, [&] {
    LoadSection(aStream, aVersion);
    // Sets the defaults before the versioned fields, so whatever an old stream lacks has a defined
    // value. A version 4 row reads its sort order, ID and height and otherwise stays new and
    // changed with no server state.
    SetRowDefaults();
    if (aVersion >= 3) FPropSortOrder = core::ReadLE<std::int16_t>(aStream);
    if (aVersion >= 5) {
      FStatusDef = core::ReadLE<std::uint8_t>(aStream);
      const auto server = core::ReadLE<std::uint8_t>(aStream);
      // A byte outside the enumeration becomes siNone instead of an invalid enum value.
      FPropServerInfo =
          server < core::EnumCount<TServerInfo>() ? static_cast<TServerInfo>(server) : TServerInfo::siNone;
      FLastUpdate = core::ReadLE<double>(aStream);
      FUpdateNr = core::ReadLE<std::int16_t>(aStream);
    }
    FRowID = core::ReadLE<std::int32_t>(aStream);
    FRowHeight = core::ReadLE<std::int32_t>(aStream);
  });
}

void TRowPropertyList_Short::Assign(const TPropertyList_Short& aSource, bool aDoResetStatus) {
  if (&aSource == this) return;
  // A row source passes on its own fields, including its status bits. From a plain list there is
  // nothing to take, so the row gets the defaults and counts as new and changed. The
  // aDoResetStatus flag affects only the items.
  if (const auto* row = dynamic_cast<const TRowPropertyList_Short*>(&aSource)) {
    FRowID = row->FRowID;
    FRowHeight = row->FRowHeight;
    FPropSortOrder = row->FPropSortOrder;
    FStatusDef = row->FStatusDef;
    FPropServerInfo = row->FPropServerInfo;
    FLastUpdate = row->FLastUpdate;
    FUpdateNr = row->FUpdateNr;
  } else {
    SetRowDefaults();
  }
  AssignItems(aSource, aDoResetStatus);
}

void TRowPropertyList_Short::ResetStatus() {
  ClearStatusBits();
  TPropertyList_Short::ResetStatus();
}

bool TRowPropertyList_Short::HasRowChanges(TSearchTyp aSearchTyp) const {
  using enum TSearchTyp;
  // These three search types accept any kind of row change. A row that is only changed also
  // answers to stTableRowChanged, but not to stTableRowNew.
  const bool all = aSearchTyp == stAllChanging || aSearchTyp == stObjectAllChanging ||
                   aSearchTyp == stPropertyAllChanging;
  return (Status_New() && (aSearchTyp == stTableRowNew || all)) ||
         (Status_Changed() && (aSearchTyp == stTableRowChanged || all)) ||
         (Status_Deleted() && (aSearchTyp == stTableRowToDelete || all));
}

bool TRowPropertyList_Short::HasListChanges(TSearchTyp aSearchTyp) const {
  // The row's own state is asked first; an unchanged row still reports a change if one of its
  // items has one.
  return HasRowChanges(aSearchTyp) || TPropertyList_Short::HasListChanges(aSearchTyp);
}

bool TRowPropertyList_Short::HasListServerInfo(const TServerInfos& aServerInfos) const {
  return HasRowServerInfo(aServerInfos) || TPropertyList_Short::HasListServerInfo(aServerInfos);
}

// --- Choose properties, drawing links and errors ---

namespace {

template <class Link>
bool LinksConstruction(const Link& aLink, std::int32_t aConstructionID, std::int32_t aZeichnungsID) {
  // One link can hold several construction IDs, and one match in its list is enough, provided the
  // ZeichnungsID agrees too.
  return aLink.ZeichnungsID() == aZeichnungsID && aLink.ConstructionIDList().IndexOfNumber(aConstructionID) >= 0;
}

template <class Link>
bool LinksConstructionList(const Link& aLink, const TIntegerList* aList, std::int32_t aZeichnungsID) {
  // Compares the complete ID list instead of looking for a single member. A null list matches no
  // link.
  return aList && aLink.ZeichnungsID() == aZeichnungsID && aLink.ConstructionIDList().CompareList(*aList);
}

}  // namespace

TPropertyObject* TPropertyList::SearchPropertyByChooseID(std::int32_t aChooseID) const {
  for (TPr_Choose* c : PropertiesOfClass<TPr_Choose>(FItems))
    if (c->ChooseObjectID() == aChooseID) return c;
  return nullptr;
}

TPropertyObject* TPropertyList::SearchPropertyTableByChooseID(std::int32_t aChooseID,
                                                              TPropertyObject*& aColProp) const {
  TPropertyObject* table = nullptr;
  // Reset first, so that after a search without a hit both the result and the column are null.
  aColProp = nullptr;
  // Looks for the choose property among the columns of each table's header row. The loop does not
  // stop at a hit, so with several matching tables the last one and its column are returned.
  for (TPr_Table* t : PropertiesOfClass<TPr_Table>(FItems))
    if (TPropertyObject* col = t->HeaderRow().SearchPropertyByChooseID(aChooseID)) {
      table = t;
      aColProp = col;
    }
  return table;
}

TPropertyObject* TPropertyList::NewCADConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID) {
  // Every new link gets a free negative ID. If none is left, FindNextFreeID throws from here, as
  // it runs before the try block in NewItem. The empty name is dropped by the creating function.
  auto* link = dynamic_cast<TPr_GraphicLink*>(NewItem(FindNextFreeID(-1), {}, K::pkGraphicLink));
  if (!link) return nullptr;
  link->SetZeichnungsID(aZeichnungsID);
  link->SetConstructionID(aConstructionID);
  return link;
}

TPr_GraphicLink* TPropertyList::FindFirstCADConstruction() const {
  const auto links = PropertiesOfClass<TPr_GraphicLink>(FItems);
  return links.empty() ? nullptr : links.front();
}

TPr_GraphicLink* TPropertyList::FindFirstUnAssignedCADConstruction(
    const TPropertyList_Short* aObjectPropertyList_Short) const {
  if (!aObjectPropertyList_Short) return nullptr;
  for (TPr_GraphicLink* l : PropertiesOfClass<TPr_GraphicLink>(FItems))
    if (aObjectPropertyList_Short->IndexOfID(l->ID()) < 0) return l;
  return nullptr;
}

TPr_GraphicLink* TPropertyList::SearchConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID) const {
  for (TPr_GraphicLink* l : PropertiesOfClass<TPr_GraphicLink>(FItems))
    if (LinksConstruction(*l, aConstructionID, aZeichnungsID)) return l;
  return nullptr;
}

TPr_GraphicLink* TPropertyList::SearchConstructionByList(const TIntegerList* aConstructionIDList,
                                                         std::int32_t aZeichnungsID) const {
  for (TPr_GraphicLink* l : PropertiesOfClass<TPr_GraphicLink>(FItems))
    if (LinksConstructionList(*l, aConstructionIDList, aZeichnungsID)) return l;
  return nullptr;
}

TPropertyObject* TPropertyList::NewError(std::int32_t aFehlerNummer, std::uint8_t aSchweregrad,
                                         const std::string& aSender, std::uint8_t aFehlerObjektOrt,
                                         std::int32_t aFehlerObjektIndex, const std::string& aFehlermeldungEinfach,
                                         const std::string& aFehlermeldungErweitert) {
  // The ID passed here has no effect: the function that creates errors ignores ID and name, since
  // the error object supplies its own.
  auto* error = dynamic_cast<TPr_Error*>(NewItem(999, {}, K::pkError));
  if (!error) return nullptr;
  error->FehlerNummer = aFehlerNummer;
  error->Schweregrad = aSchweregrad;
  error->Sender = aSender;
  error->FehlerObjektOrt = aFehlerObjektOrt;
  error->FehlerObjektIndex = aFehlerObjektIndex;
  error->FehlermeldungEinfach = aFehlermeldungEinfach;
  error->FehlermeldungErweitert = aFehlermeldungErweitert;
  return error;
}

TPr_Error* TPropertyList::GetError(std::uint8_t aFehlerObjektOrt, std::int32_t aFehlerObjektIndex) const {
  for (TPr_Error* e : PropertiesOfClass<TPr_Error>(FItems))
    if (e->FehlerObjektOrt == aFehlerObjektOrt && e->FehlerObjektIndex == aFehlerObjektIndex) return e;
  return nullptr;
}

TPr_Error* TPropertyList::GetFirstError() const {
  const auto errors = PropertiesOfClass<TPr_Error>(FItems);
  return errors.empty() ? nullptr : errors.front();
}

int TPropertyList_Short::CADConstructionCount(std::uint8_t aGraphicTyp) const {
  int n = 0;
  // A type of 0 works as a wildcard and counts every link.
  for (TPr_GraphicLink_Short* l : PropertiesOfClass<TPr_GraphicLink_Short>(FItems))
    if (aGraphicTyp == 0 || l->GraphicTyp() == aGraphicTyp) ++n;
  return n;
}

TPr_GraphicLink_Short* TPropertyList_Short::SearchConstruction(std::int32_t aConstructionID,
                                                               std::int32_t aZeichnungsID) const {
  for (TPr_GraphicLink_Short* l : PropertiesOfClass<TPr_GraphicLink_Short>(FItems))
    if (LinksConstruction(*l, aConstructionID, aZeichnungsID)) return l;
  return nullptr;
}

TPr_GraphicLink_Short* TPropertyList_Short::SearchConstructionByList(const TIntegerList* aConstructionIDList,
                                                                     std::int32_t aZeichnungsID) const {
  for (TPr_GraphicLink_Short* l : PropertiesOfClass<TPr_GraphicLink_Short>(FItems))
    if (LinksConstructionList(*l, aConstructionIDList, aZeichnungsID)) return l;
  return nullptr;
}

TPr_GraphicLink_Short* TPropertyList_Short::GetFirstGraphicLink(std::int32_t aZeichnungsID) const {
  for (TPr_GraphicLink_Short* l : PropertiesOfClass<TPr_GraphicLink_Short>(FItems))
    if (l->ZeichnungsID() == aZeichnungsID) return l;
  return nullptr;
}

int TPropertyList_Short::GetSortedCADConstructionList(std::vector<TPr_GraphicLink_Short*>* aDestination) const {
  if (!aDestination) return -1;
  aDestination->clear();
  const auto links = PropertiesOfClass<TPr_GraphicLink_Short>(FItems);
  aDestination->reserve(links.size());
  for (TPr_GraphicLink_Short* l : links) {
    // Inserts each link before the first one with a higher priority, so equal priorities keep
    // their list order: 3, 1, 3, 2 becomes 1, 2, 3, 3 with the first 3 still in front. The
    // pointers remain owned by this list.
    auto at = std::find_if(aDestination->begin(), aDestination->end(),
                           [&](const TPr_GraphicLink_Short* d) { return d->Priority() > l->Priority(); });
    aDestination->insert(at, l);
  }
  return static_cast<int>(links.size());
}

}  // namespace cad::object
