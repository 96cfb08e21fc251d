/*
 * Implements one node of the object tree: its identity, status bits, version data and the child,
 * property and reference lists it owns, which are created when first needed. The raw pointer
 * FParentList links it to its owning list, and both the climb to the parent object and the walk to
 * neighbours start from there. Assign copies a node completely, while Assign_OnlyNewerData takes
 * over just what the version numbers and times show to be newer. Setters mark the node as changed;
 * code that must not do so writes the fields directly. The walk methods combine a parameterless
 * step with a test through Step.
 */
#include "cad/object/universal_object.h"

#include <algorithm>
#include <cmath>

namespace cad::object {

// Program-wide ceiling for HasAccessRight: lowering it withdraws the higher access kinds for all
// objects without touching their security values.
TAccessKind UniList_MaxAccessKind = TAccessKind::akAll;

// The number of the access kind is the bit it reads in the security value. A kind numbered 2 reads
// bit 2, so a value of 5 grants it and 3 does not. Only akExecute is exempt from the ceiling.
bool HasAccessRight(TAccessKind aKind, std::int32_t aSecurityValue) {
  if (aKind != TAccessKind::akExecute && aKind > UniList_MaxAccessKind) return false;
  return IsBitSet(static_cast<std::uint32_t>(aSecurityValue), static_cast<int>(aKind));
}

// Setting aParentList does not put the object into that list; the caller must still append it.
// Until then GetListIndex gives -1.
TUniversalObject::TUniversalObject(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID, std::int32_t aParentID,
                                   std::uint8_t aParentID2, const std::string& aName, TUniversalList* aParentList)
    : FName(aName),
      FID(aID),
      FID2(aID2),
      FParentID(aParentID),
      FParentID2(aParentID2),
      FTypID(aTypID),
      FParentList(aParentList) {
  SetStatus_Changed(true);
}

// Succeeds only for an object that is really in its parent list. On true the object no longer
// exists, so the caller must drop its pointer; on false it is untouched.
bool TUniversalObject::Delete() {
  TUniversalList* list = FParentList;
  if (!list || list->IndexOfObject(this) < 0) return false;
  list->Remove_Objekt(this);  // destroys this object: no member access after it
  return true;
}

// Like the setters that follow, it marks the object as changed even if the value is the same. It
// does not adjust other objects: after a new ID, children keep the old parent ID.
void TUniversalObject::SetName(const std::string& aValue) {
  FName = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetID(std::int32_t aValue) {
  FID = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetID2(std::uint8_t aValue) {
  FID2 = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetParentID(std::int32_t aValue) {
  FParentID = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetParentID2(std::uint8_t aValue) {
  FParentID2 = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetTypID(std::int32_t aValue) {
  FTypID = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetZuordnungNr(std::int32_t aValue) {
  FZuordnungNr = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetSecurityValue(std::int32_t aValue) {
  FSecurityValue = aValue;
  SetStatus_Changed(true);
}
void TUniversalObject::SetSortOrder(std::int32_t aValue) {
  // Unlike the other setters, an equal value leaves the object unmarked, so renumbering a list
  // marks just the objects whose order changes.
  if (aValue == FSortOrder) return;
  FSortOrder = aValue;
  SetStatus_Changed(true);
}

void TUniversalObject::SetStatus_Deleted(bool aValue) {
  SetStatusBit(4, aValue);
  // Withdrawing the deletion leaves the changed mark in place.
  if (aValue) SetStatus_Changed(true);
}

void TUniversalObject::SetPrivateStatusBit(int aIndex, bool aNewValue) {
  // Private bits 0 to 15 lie at status bits 15 to 30, so index 3 is bit 18. Other indexes are
  // ignored, which protects the general bits below 15.
  if (aIndex >= 0 && aIndex <= 15) SetStatusBit(aIndex + 15, aNewValue);
}

bool TUniversalObject::GetObjectStatusBit(int aIndex) const {
  return IsBitSet(static_cast<std::uint32_t>(FObjectStatus), aIndex);
}

void TUniversalObject::SetObjectStatusBit(int aIndex, bool aNewValue) {
  // The bits are changed in an unsigned copy, so the top bit can be handled without running into
  // the sign.
  auto bits = static_cast<std::uint32_t>(FObjectStatus);
  SetBit(bits, aIndex, aNewValue);
  FObjectStatus = static_cast<std::int32_t>(bits);
}

void TUniversalObject::ResetStatus(bool aWithProps) {
  // Clears a fixed set of bits, among them bit 4, the deletion mark; the private bits from 15
  // upwards survive.
  for (int bit : {3, 4, 5, 9, 8}) SetStatusBit(bit, false);
  if (!aWithProps) return;
  if (FProps)
    for (const auto& p : *FProps) p->ResetStatus(false, false);
  if (FShortProps) FShortProps->ResetStatus();
  if (FRefs) FRefs->ResetStatus();
}

TUniversalObject* TUniversalObject::ParentObject() const { return FParentList ? FParentList->ParentObject() : nullptr; }

// Marks the direct parent only; an object at the top has none and nothing happens.
void TUniversalObject::SetParentObjectFlag8() {
  if (TUniversalObject* parent = ParentObject()) parent->SetObjectStatusBit(8, true);
}

// The child list is created with this object as its parent, which is what lets lists and objects
// below climb up again. Later calls return the same list until FreeAndNilChildList destroys it.
TUniversalList* TUniversalObject::PrepareChildList() {
  if (!FChildList) FChildList = std::make_unique<TUniversalList>(this);
  return FChildList.get();
}

TPropertyList* TUniversalObject::PreparePropertyList() {
  if (!FProps) FProps = std::make_unique<TPropertyList>(this);
  return FProps.get();
}

TPropertyList_Short* TUniversalObject::PreparePropertyListShort() {
  if (!FShortProps) FShortProps = std::make_unique<TPropertyList_Short>(this);
  return FShortProps.get();
}

// The template matters only as long as the object has no reference list; an existing one is
// returned unchanged. Without a usable template the result is null, so callers must test it.
TPropertyList_Short* TUniversalObject::PrepareRefList(const TPropertyList_Short* aRefVorlage) {
  if (!FRefs && aRefVorlage && aRefVorlage->Count() > 0) {
    FRefs = std::make_unique<TPropertyList_Short>(this);
    FRefs->Assign(*aRefVorlage, false);
  }
  return FRefs.get();
}

void TUniversalObject::FreeAndNilChildList() { FChildList.reset(); }

// With akAll any child will do. For another kind at least one direct child must grant that right;
// grandchildren are not looked at.
bool TUniversalObject::HasObjectChilds(TAccessKind aMinAccessKind) const {
  if (!FChildList) return false;
  if (aMinAccessKind == TAccessKind::akAll) return FChildList->Count() > 0;
  return std::any_of(FChildList->begin(), FChildList->end(),
                     [&](const auto& c) { return HasAccessRight(aMinAccessKind, c->SecurityValue()); });
}

// Copies the source into this object, ID and parent ID included. FParentList is not copied, so the
// object stays in its own list. The reference list is replaced in each case; property lists and
// child list only on request.
void TUniversalObject::Assign(const TUniversalObject* aSource, bool aAssignProps, bool aAssignChildList,
                              int aMaxChildLevel) {
  if (!aSource) {
    // A null source means deletion: if the object is in a list, it is destroyed here and nothing
    // may touch it afterwards.
    Delete();
    return;
  }
  if (aSource == this) return;
  const TUniversalObject& s = *aSource;
  FName = s.FName;
  FID = s.FID;
  FID2 = s.FID2;
  FParentID = s.FParentID;
  FParentID2 = s.FParentID2;
  FTypID = s.FTypID;
  FZuordnungNr = s.FZuordnungNr;
  FSecurityValue = s.FSecurityValue;
  FLastUpdate = s.FLastUpdate;
  FUpdateNr = s.FUpdateNr;
  // Only the pointer is copied; both objects then refer to the same data.
  FData = s.FData;
  // This also replaces the changed mark set by the constructor, so a fresh copy has the status of
  // its source.
  FStatusDef = s.FStatusDef;
  FServerInfo = s.FServerInfo;
  FSortOrder = s.FSortOrder;
  FObjectStatus = s.FObjectStatus;
  FSelectedIndex = s.FSelectedIndex;
  FImageIndex = s.FImageIndex;
  if (aAssignProps) {
    // Clearing comes first, so a source without properties leaves none behind here.
    if (FProps) FProps->Clear();
    if (s.HasObjectProps()) PreparePropertyList()->Assign(*s.FProps);
    if (FShortProps) FShortProps->Clear();
    if (s.HasObjectShortProps()) PreparePropertyListShort()->Assign(*s.FShortProps, false);
  }
  FRefs.reset();
  if (s.HasObjectRefs()) {
    FRefs = std::make_unique<TPropertyList_Short>(this);
    FRefs->Assign(*s.FRefs, false);
  }
  if (aAssignChildList) {
    if (FChildList) FChildList->Clear();
    // The depth is passed on unchanged because TUniversalList::Assign does the counting down,
    // where 0 means unlimited.
    if (s.HasObjectChilds()) PrepareChildList()->Assign(s.FChildList.get(), false, aAssignProps, aMaxChildLevel, false);
  }
}

namespace {

// Update times count in days, so five seconds are 5/86400, about 0.000058.
constexpr double kFiveSeconds = 5.0 / 86400.0;

bool OverWrites(const TCustomPropertyObject& p) { return p.PropServerInfo() == TServerInfo::siOverWriteNewerVersion; }

}  // namespace

// Merges a newer version into this object in two stages: first the object's own fields, then, if
// asked, property by property. The two output flags are reset first and tell whether something
// changed and whether it was just the security value.
void TUniversalObject::Assign_OnlyNewerData(const TUniversalObject* aSource, bool aAssignProps,
                                            bool aUseLastUpdateTimeProperties, bool /*aUseLastUpdateTimeTables*/,
                                            bool aResetStatusAssignedData, bool aAssignData, bool aAssignImageIndex,
                                            bool& aListObjectChanged, bool aTestOnlyLastUpdate,
                                            bool& aOnlySecurityChanged) {
  aListObjectChanged = false;
  aOnlySecurityChanged = false;
  if (!aSource || aSource == this) return;
  const TUniversalObject& s = *aSource;
  // A lower update number makes the object older. A higher one does so only if its time is earlier
  // as well: number 7 against 5 is older only with an earlier update time. Equal numbers do not
  // count as older, whatever the times, unless only the times are to be tested.
  const bool older = aTestOnlyLastUpdate ? FLastUpdate < s.FLastUpdate
                                         : FUpdateNr < s.FUpdateNr || (FUpdateNr > s.FUpdateNr && FLastUpdate < s.FLastUpdate);
  if (!older) {
    // A security value can differ at the same update number; it is then taken over alone and
    // reported separately.
    if (FUpdateNr == s.FUpdateNr && FSecurityValue != s.FSecurityValue) {
      FSecurityValue = s.FSecurityValue;
      aListObjectChanged = aOnlySecurityChanged = true;
    }
  } else if (FServerInfo != TServerInfo::siOverWriteNewerVersion) {
    aListObjectChanged = true;
    // Assign overwrites these three fields, so the local values are saved here and put back if the
    // caller wants to keep them.
    const auto image = FImageIndex, selected = FSelectedIndex;
    void* const data = FData;
    // If properties are compared one by one later, they are left out here, since copying them
    // would replace newer local values. The child list is left alone either way.
    Assign(aSource, !aUseLastUpdateTimeProperties, false, 0);
    if (!aAssignData) FData = data;
    if (!aAssignImageIndex) {
      FImageIndex = image;
      FSelectedIndex = selected;
    }
    if (aResetStatusAssignedData) {
      ResetStatus(!aUseLastUpdateTimeProperties);
      // ResetStatus skips the references when called without properties, yet Assign has just
      // replaced them, so they are reset here.
      if (FRefs) FRefs->ResetStatus();
    }
  }
  // The second stage runs even if the object itself was not older, because a single property can
  // be newer than its object.
  if (!aUseLastUpdateTimeProperties || !aAssignProps) return;

  if (s.FProps)
    for (const auto& sp : *s.FProps) {
      if (sp->PropServerInfo() == TServerInfo::siError) continue;
      TPropertyObject* local = SearchPropertyByID(sp->ID());
      // A property with the same ID but another kind counts as missing, and the source's version
      // is added as a copy.
      if (local && local->PropertyKind() != sp->PropertyKind()) local = nullptr;
      if (!local) {
        local = PreparePropertyList()->CopyItem(sp.get());
      } else {
        // An existing property is replaced only if the update numbers differ and the source's time
        // is later, and only if neither side carries the overwrite mark.
        if (OverWrites(*local) || local->UpdateNr() == sp->UpdateNr() || !(sp->LastUpdate() > local->LastUpdate()) ||
            OverWrites(*sp))
          continue;
        local->Assign(*sp);
      }
      if (local && aResetStatusAssignedData) local->ResetStatus(false, false);
      aListObjectChanged = true;
    }
  if (s.FShortProps)
    for (const auto& sp : *s.FShortProps) {
      if (sp->PropServerInfo() == TServerInfo::siError) continue;
      TPropertyObject_Short* local = SearchShortPropertyByID(sp->ID());
      if (local && local->PropertyKind() != sp->PropertyKind()) local = nullptr;
      if (!local) {
        local = PreparePropertyListShort()->CopyItem(sp.get());
      } else {
        if (OverWrites(*local) || OverWrites(*sp)) continue;
        // Short properties have a second way in: a source more than five seconds later wins even
        // at the same update number. Six seconds later is taken, four seconds later is not.
        const bool newer = (local->UpdateNr() != sp->UpdateNr() && sp->LastUpdate() > local->LastUpdate()) ||
                           sp->LastUpdate() - kFiveSeconds > local->LastUpdate();
        // A table entry is also taken at the same number and time if status bit 9 is set locally
        // but not in the source. At day counts in the thousands, neighbouring doubles lie further
        // apart than 1e-15, so in effect the times must be equal.
        const bool tableValue = sp->PropertyKind() == TPropertyKind::pkTable && local->GetPropStatusBit(9) &&
                                !sp->GetPropStatusBit(9) && local->UpdateNr() == sp->UpdateNr() &&
                                std::abs(local->LastUpdate() - sp->LastUpdate()) < 1e-15;
        if (!newer && !tableValue) continue;
        local->Assign(*sp);
      }
      if (local && aResetStatusAssignedData) local->ResetStatus(false, false);
      aListObjectChanged = true;
    }
}

// The caller owns the result, which has the same ID as the original. aSetParentList sets only the
// back pointer and does not add the copy to the list, so sibling and walk methods find no position
// for it.
std::unique_ptr<TUniversalObject> TUniversalObject::DuplicateObject(bool aSetParentList,
                                                                    bool aWithProps_And_ShortProps,
                                                                    bool aWithChildLists) const {
  auto copy = std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, std::string(), nullptr);
  copy->Assign(this, aWithProps_And_ShortProps, aWithChildLists, 0);
  if (aSetParentList) copy->FParentList = FParentList;
  return copy;
}

// The climb starts at the object itself, so an object counts as lying in its own subtree. A null
// start object gives false.
bool TUniversalObject::IsObjectOneChild(const TUniversalObject* aTreeStartObject) const {
  for (const TUniversalObject* o = this; o; o = o->ParentObject())
    if (o == aTreeStartObject) return true;
  return false;
}

// Tests the object's own state first, then its property lists, and the child list last and only on
// request. aTestAllChildLists has an effect only together with aTestOwnChildList.
bool TUniversalObject::HasObjectChanges(TSearchTyp aSearchTyp, bool aTestOwnChildList,
                                        bool aTestAllChildLists) const {
  using enum TSearchTyp;
  const TSearchTyp t = aSearchTyp;
  if (t == stAll) return true;
  const bool all = t == stAllChanging || t == stObjectAllChanging;
  // Negative numbers mark an object or type as new, which fits the way FindNextFreeID and
  // FindNextFreeTypID count downwards from -1.
  if ((t == stObjectNew || all) && FID < 0) return true;
  if ((t == stObjectTypNew || all) && FTypID < 0) return true;
  if ((t == stObjectChanged || all) && Status_Changed()) return true;
  if ((t == stObjectToDelete || all) && Status_Deleted()) return true;
  // The range tests rely on the order of TSearchTyp: the values for a property group must stay
  // next to each other, or its list would be skipped.
  auto between = [t](TSearchTyp a, TSearchTyp b) { return t >= a && t <= b; };
  if (FProps && (t == stAllChanging || between(stPropertyNew, stPropertyAllChanging)) && FProps->HasListChanges(t))
    return true;
  if (FShortProps && (t == stAllChanging || between(stProperty_ShortNew, stProperty_ShortAllChanging)) &&
      FShortProps->HasListChanges(t))
    return true;
  if (FRefs && (t == stAllChanging || between(stRefNew, stRefAllChanging)) && FRefs->HasListChanges(t)) return true;
  return aTestOwnChildList && FChildList && FChildList->HasListChanges(t, aTestAllChildLists);
}

// One hit is enough, in the object itself or in one of its property or reference lists; the
// cheapest test comes first.
bool TUniversalObject::HasObjectServerInfo(const TServerInfos& aServerInfos, bool aTestOwnChildList,
                                           bool aTestAllChildLists) const {
  if (aServerInfos.Contains(FServerInfo)) return true;
  if (FProps && FProps->HasListServerInfo(aServerInfos)) return true;
  if (FShortProps && FShortProps->HasListServerInfo(aServerInfos)) return true;
  if (FRefs && FRefs->HasListServerInfo(aServerInfos)) return true;
  return aTestOwnChildList && FChildList && FChildList->HasListServerInfo(aServerInfos, aTestAllChildLists);
}

TPropertyObject* TUniversalObject::SearchPropertyByName(const std::string& aPropertyName) const {
  return FProps ? FProps->SearchPropertyByName(aPropertyName) : nullptr;
}

TPr_GraphicLink* TUniversalObject::SearchFirstCADConstruction() const {
  return FProps ? FProps->FindFirstCADConstruction() : nullptr;
}

// The full properties have precedence; the short ones are asked only if those contain no match.
TCustomPropertyObject* TUniversalObject::SearchConstruction(std::int32_t aConstructionID,
                                                            std::int32_t aZeichnungsID) const {
  if (FProps)
    if (TPr_GraphicLink* l = FProps->SearchConstruction(aConstructionID, aZeichnungsID)) return l;
  return FShortProps ? FShortProps->SearchConstruction(aConstructionID, aZeichnungsID) : nullptr;
}

TCustomPropertyObject* TUniversalObject::SearchConstructionByList(const TIntegerList* aConstructionList,
                                                                  std::int32_t aZeichnungsID) const {
  if (FProps)
    if (TPr_GraphicLink* l = FProps->SearchConstructionByList(aConstructionList, aZeichnungsID)) return l;
  return FShortProps ? FShortProps->SearchConstructionByList(aConstructionList, aZeichnungsID) : nullptr;
}

TPr_Error* TUniversalObject::GetError(std::uint8_t aFehlerObjektOrt, std::int32_t aFehlerObjektIndex, bool) const {
  if (!FProps) return nullptr;
  TPr_Error* error = FProps->GetError(aFehlerObjektOrt, aFehlerObjektIndex);
  // If no error fits the given place, the first one present is returned, so a result need not
  // belong to the place asked for.
  return error ? error : FProps->GetFirstError();
}

// Climbs through the ancestors, starting with the object itself, to the nearest one whose short
// properties hold a graphic link with at least one construction ID. Siblings are not considered.
TUniversalObject* TUniversalObject::GetPrevObject_WithGraphicLink() const {
  for (const TUniversalObject* o = this; o; o = o->ParentObject()) {
    if (!o->FShortProps) continue;
    for (const auto& p : *o->FShortProps)
      if (auto* l = dynamic_cast<const TPr_GraphicLink_Short*>(p.get()); l && l->ConstructionIDList().Count() > 0)
        return const_cast<TUniversalObject*>(o);
  }
  return nullptr;
}

TPropertyObject* TUniversalObject::SearchPropertyByID(std::int32_t aPropID) const {
  return FProps ? FProps->SearchProperty(aPropID) : nullptr;
}

TPropertyObject_Short* TUniversalObject::SearchShortPropertyByID(std::int32_t aPropID) const {
  return FShortProps ? FShortProps->SearchProperty(aPropID) : nullptr;
}

std::string TUniversalObject::GetStringValueByPropertyName(const std::string& aPropertyName) const {
  return FProps ? FProps->GetStringValueByPropertyName(aPropertyName) : std::string();
}

// --- walk ---------------------------------------------------------------------------------

int TUniversalObject::GetListIndex() const { return FParentList ? FParentList->IndexOfObject(this) : -1; }

// The neighbour is found through the object's current index, so inserts, deletes and sorts between
// two steps are taken into account.
TUniversalObject* TUniversalObject::GetNextSibling() const {
  const int i = GetListIndex();
  return i >= 0 && i + 1 < FParentList->Count() ? FParentList->At(i + 1) : nullptr;
}

TUniversalObject* TUniversalObject::GetPrevSibling() const {
  const int i = GetListIndex();
  // Greater than 0 rules out two cases at once: the first object of the list and, with -1, an
  // object in no list.
  return i > 0 ? FParentList->At(i - 1) : nullptr;
}

// If there is no next sibling, the search climbs: after the last child of A comes the next sibling
// of A. Null means that no ancestor has a further sibling.
TUniversalObject* TUniversalObject::GetNextSiblingEx() const {
  if (TUniversalObject* next = GetNextSibling()) return next;
  if (GetListIndex() < 0) return nullptr;
  const TUniversalObject* parent = ParentObject();
  return parent ? parent->GetNextSiblingEx() : nullptr;
}

TUniversalObject* TUniversalObject::GetFirstSibling() const {
  return GetListIndex() >= 0 ? FParentList->At(0) : nullptr;
}

TUniversalObject* TUniversalObject::GetLastSibling() const {
  return GetListIndex() >= 0 ? FParentList->LastItem() : nullptr;
}

TUniversalObject* TUniversalObject::GetFirstChild() const {
  return FChildList && FChildList->Count() ? FChildList->At(0) : nullptr;
}

TUniversalObject* TUniversalObject::GetLastChild() const { return FChildList ? FChildList->LastItem() : nullptr; }

// One step in pre-order: first child, then next sibling, then that of an ancestor. For A holding
// A1 and A2, followed by B, the order is A, A1, A2, B. The walk does not stop at the end of the
// start object's subtree.
TUniversalObject* TUniversalObject::GetNext() const {
  if (TUniversalObject* child = GetFirstChild()) return child;
  return GetNextSiblingEx();
}

// Exact reverse of GetNext. From B it goes to the previous sibling A and then down the last
// children to A2; a first child leads back to its parent.
TUniversalObject* TUniversalObject::GetPrev() const {
  if (TUniversalObject* prev = GetPrevSibling()) {
    while (TUniversalObject* last = prev->GetLastChild()) prev = last;
    return prev;
  }
  return GetListIndex() >= 0 ? ParentObject() : nullptr;
}

// Steps before testing, so the start object is never returned itself. The loop ends because the
// step functions return null at the end of the tree or list.
TUniversalObject* TUniversalObject::Step(TUniversalObject* (TUniversalObject::*aStep)() const,
                                         const std::function<bool(const TUniversalObject*)>& aAccept) const {
  TUniversalObject* cur = (this->*aStep)();
  while (cur && !aAccept(cur)) cur = (cur->*aStep)();
  return cur;
}

namespace {

using TStep = TUniversalObject* (TUniversalObject::*)() const;
// The declared type TStep picks the parameterless method from the overloads of the same name,
// which the bare name could not do when passed to Step.
constexpr TStep kNext = &TUniversalObject::GetNext;
constexpr TStep kPrev = &TUniversalObject::GetPrev;
constexpr TStep kNextSibling = &TUniversalObject::GetNextSibling;
constexpr TStep kPrevSibling = &TUniversalObject::GetPrevSibling;

auto Changed(TSearchTyp t) {
  // Only the object itself is tested, not its child list: GetNext and GetPrev visit the children
  // as steps of their own.
  return [t](const TUniversalObject* o) { return o->HasObjectChanges(t, false, false); };
}
auto Compared(const TUOCompareProc& p, const TUniversalObject* v) {
  // The callback is held by reference, which works because the predicate is used up within the
  // same call to Step. An empty callback accepts nothing, so the walk runs to its end and gives
  // null.
  return [&p, v](const TUniversalObject* o) { return p && p(o, v); };
}

}  // namespace

// Repeated calls on the returned object visit the matching objects one after another, as no
// position is stored between calls.
TUniversalObject* TUniversalObject::GetNext(TSearchTyp t) const { return Step(kNext, Changed(t)); }
TUniversalObject* TUniversalObject::GetPrev(TSearchTyp t) const { return Step(kPrev, Changed(t)); }
TUniversalObject* TUniversalObject::GetNextSibling(TSearchTyp t) const { return Step(kNextSibling, Changed(t)); }
TUniversalObject* TUniversalObject::GetPrevSibling(TSearchTyp t) const { return Step(kPrevSibling, Changed(t)); }
// The object v is passed unchanged as second argument to each comparison, so the callback can
// measure every candidate against it.
TUniversalObject* TUniversalObject::GetNext(const TUOCompareProc& p, const TUniversalObject* v) const {
  return Step(kNext, Compared(p, v));
}
TUniversalObject* TUniversalObject::GetPrev(const TUOCompareProc& p, const TUniversalObject* v) const {
  return Step(kPrev, Compared(p, v));
}
TUniversalObject* TUniversalObject::GetNextSibling(const TUOCompareProc& p, const TUniversalObject* v) const {
  return Step(kNextSibling, Compared(p, v));
}
TUniversalObject* TUniversalObject::GetPrevSibling(const TUOCompareProc& p, const TUniversalObject* v) const {
  return Step(kPrevSibling, Compared(p, v));
}

}  // namespace cad::object
