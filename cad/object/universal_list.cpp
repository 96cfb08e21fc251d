/*
 * Keeps a tree of objects: a list owns its objects, an object may own a child list, and raw back
 * pointers lead from object to list and from list to parent object. FItems does the storage, while
 * the methods here keep FParentList in step with it when an object is added, replaced, taken out
 * or moved. Lookups run over the tree in pre-order, and the searches can be held to one level.
 * Copies go through CopyItem and the object's own Assign, which call each other down the tree. New
 * IDs count down from those in use, so an object must join the tree before the next ID is asked
 * for.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/universal_object.h"

namespace cad::object {

namespace {

constexpr const char* kAlreadyInList = "Das Objekt ist bereits in einer Liste enthalten.";
constexpr const char* kNoFreeID = "Es ist keine freie Objekt-ID mehr vorhanden.";

/// Every object of the list and of all lists below, in pre-order.
template <class Visit>
void VisitTree(const TUniversalList& aList, Visit&& aVisit) {
  // The visitor sees an object before that object's children. It is handed on by reference, so one
  // visitor gathers its count or minimum across the whole recursion.
  for (const auto& o : aList) {
    aVisit(*o);
    if (o->ChildList()) VisitTree(*o->ChildList(), aVisit);
  }
}

bool SameName(const std::string& A, const std::string& B, bool aCompareLowerCase) {
  // Lower-casing goes through UniChars, so letters outside ASCII are folded as characters; without
  // the flag the stored strings must be equal byte for byte.
  return aCompareLowerCase ? UniLowerCase(UniChars(A)) == UniLowerCase(UniChars(B)) : A == B;
}

/// -1, 0 or 1 of two reference values by the class of the first; nullopt for a class that
/// ends the comparison.
std::optional<int> CompareRefValues(const TPropertyObject_Short* a, const TPropertyObject_Short* b) {
  // The class of the first value picks the comparison, and the order of the tests matters: text is
  // tried before number, number before boolean, and the choice kind comes last. A second value
  // that cannot be read in the same way gives nullopt.
  if (const auto* ta = dynamic_cast<const TPr_Text_Short*>(a)) {
    const auto* tb = dynamic_cast<const TPr_Text_Short*>(b);
    if (!tb) return std::nullopt;
    return CompareUniText(ta->Value_Text(), tb->Value_Text());
  }
  if (dynamic_cast<const TPr_CustomNum_Short*>(a)) {
    bool oka = false, okb = false;
    const double va = a->GetValueAsDouble(oka), vb = b->GetValueAsDouble(okb);
    if (!oka || !okb) return std::nullopt;
    // The numbers are compared exactly, without a tolerance: 2.0 against 2.5 gives -1.
    return va == vb ? 0 : (va > vb ? 1 : -1);
  }
  bool ba = false, bb = false;
  if (a->GetBoolean(ba)) {
    if (!b->GetBoolean(bb)) return std::nullopt;
    return ba == bb ? 0 : (ba ? 1 : -1);
  }
  // Zero lets the caller go on to the next pair of values, whereas nullopt would end the whole
  // comparison as equal.
  if (a->PropertyKind() == TPropertyKind::pkChoose) return 0;  // no choice comparison is passed
  return std::nullopt;
}

/// The template entry's value equals the object's entry (same kind) by the template's kind.
bool RefEntryMatches(const TPropertyObject_Short* aTemplate, const TPropertyObject_Short* aEntry) {
  // A missing entry or one of another kind is a mismatch, so the value tests below can assume that
  // both sides are of one kind.
  if (!aEntry || aEntry->PropertyKind() != aTemplate->PropertyKind()) return false;
  if (const auto* t = dynamic_cast<const TPr_Text_Short*>(aTemplate)) {
    const auto* e = dynamic_cast<const TPr_Text_Short*>(aEntry);
    // Text must match exactly here, case included, unlike CompareRefValues, which uses the
    // ordering of CompareUniText.
    return e && e->Value_Text() == t->Value_Text();
  }
  // Booleans are tried before numbers. If the template is neither text nor boolean, both sides
  // must yield a number, so a value that cannot be read as one never matches.
  bool bt = false, be = false;
  if (aTemplate->GetBoolean(bt)) return aEntry->GetBoolean(be) && be == bt;
  bool okt = false, oke = false;
  const double vt = aTemplate->GetValueAsDouble(okt), ve = aEntry->GetValueAsDouble(oke);
  return okt && oke && vt == ve;
}

// Turns a copied property into a new, changed one: the server info, deletion mark, update number
// and update time taken over from the source are dropped, since they describe the source's version
// and not the copy.
void MarkAsNewCopy(TCustomPropertyObject& p) {
  p.SetPropServerInfo(TServerInfo::siNone);
  p.SetStatus_Deleted(false);
  p.SetStatus_Changed(true);
  p.SetStatus_New(true);
  p.SetUpdateNr(0);
  p.SetLastUpdate(kUniDefaultLastUpdate);
}

}  // namespace

// Compares position by position up to the shorter list; the first unequal pair decides. With ("A",
// 3) against ("A", 5) the texts give 0 and the numbers -1, so the result is -1. If the shared
// positions are equal the result is 0, even when one list is longer.
int CompareObjectRefs(const TUniversalObject* aItem1, const TUniversalObject* aItem2) {
  const TPropertyList_Short* r1 = aItem1->Refs();
  const TPropertyList_Short* r2 = aItem2->Refs();
  // An object without a reference list ranks before one that has one; two without are equal.
  if (!r1 || !r2) return r1 ? 1 : (r2 ? -1 : 0);
  const int n = std::min(r1->Count(), r2->Count());
  for (int i = 0; i < n; ++i) {
    const std::optional<int> c = CompareRefValues((*r1)[i], (*r2)[i]);
    // A pair that cannot be compared makes the objects equal, and later positions are not looked
    // at.
    if (!c) return 0;
    if (*c != 0) return *c;
  }
  return 0;
}

// The status changes before the objects go, so code running during their destruction can tell from
// FListStatus that the list itself is on its way out.
TUniversalList::~TUniversalList() {
  FListStatus = TUniListStatus::lsDestroying;
  ResetWalk();
  FItems.Clear();
}

// Destroys the objects together with their subtrees and puts the list's own version data back to
// the defaults. FParentObject is kept, so the list stays in its place in the tree and can be
// filled again.
void TUniversalList::Clear() {
  FItems.Clear();
  FLastUpdate = kUniDefaultLastUpdate;
  FUpdateNr = 0;
  FZuordnungNr = 0;
  FSuperProtection = false;
  ResetWalk();
}

// Hands ownership of the objects to the caller instead of destroying them. The back pointers are
// cleared because the objects may outlive this list, and a later Add would otherwise ask it
// whether it still holds them.
std::vector<std::unique_ptr<TUniversalObject>> TUniversalList::ClearListOnly() {
  auto out = FItems.ClearListOnly();
  for (auto& o : out) o->FParentList = nullptr;
  FLastUpdate = kUniDefaultLastUpdate;
  FUpdateNr = 0;
  FZuordnungNr = 0;
  FSuperProtection = false;
  ResetWalk();
  return out;
}

// Replaces the object at aIndex and returns the one that was there, now owned by the caller. If
// the object is already in a list, an error is reported and null returned.
std::unique_ptr<TUniversalObject> TUniversalList::Put(int aIndex, std::unique_ptr<TUniversalObject> aItem) {
  if (!aItem) return nullptr;
  if (aItem->FParentList && aItem->FParentList->IndexOfObject(aItem.get()) >= 0) {
    // The parameter would destroy the object on return although a list still owns it, so ownership
    // is given up first.
    aItem.release();  // owned by the list it is in
    ReportUniError<EUniListError>(kAlreadyInList);
    return nullptr;
  }
  TUniversalObject* stored = aItem.get();
  auto displaced = FItems.Put(aIndex, std::move(aItem));
  // The same pointer coming back means that nothing was stored; the back pointer stays as it was
  // and the caller owns the object again.
  if (displaced.get() == stored) return displaced;  // failed index check
  stored->FParentList = this;
  if (displaced) displaced->FParentList = nullptr;
  return displaced;
}

// A list without a parent object gives 0 for both parts of the parent ID.
std::int32_t TUniversalList::GetParentID() const { return FParentObject ? FParentObject->ID() : 0; }
std::uint8_t TUniversalList::GetParentID2() const { return FParentObject ? FParentObject->ID2() : 0; }

// Climbs from list to parent object to that object's list and stops where there is no parent
// object or where the parent object itself belongs to no list.
TUniversalList* TUniversalList::TopList() {
  TUniversalList* l = this;
  while (l->FParentObject && l->FParentObject->ParentList()) l = l->FParentObject->ParentList();
  return l;
}

// First object of the top list, or null when that list is empty.
TUniversalObject* TUniversalList::TopItem() {
  TUniversalList* top = TopList();
  return top->Count() ? top->At(0) : nullptr;
}

// Counts the same climb as TopList: the top list is level 1, the child list of one of its objects
// level 2, and so on.
int TUniversalList::Level() const {
  int level = 1;
  for (const TUniversalList* l = this; l->FParentObject && l->FParentObject->ParentList();
       l = l->FParentObject->ParentList())
    ++level;
  return level;
}

// The level counts from the top of the tree, not from this list: called on a level 2 list whose
// objects have filled child lists but no deeper ones, it gives 3. Empty child lists do not count,
// but this list does even when empty.
int TUniversalList::MaxLevel() const {
  int m = Level();
  VisitTree(*this, [&](const TUniversalObject& o) {
    if (o.ChildList() && o.ChildList()->Count()) m = std::max(m, o.ChildList()->Level());
  });
  return m;
}

int TUniversalList::CountOfAllObjects() const {
  int n = 0;
  VisitTree(*this, [&](const TUniversalObject&) { ++n; });
  return n;
}

void TUniversalList::ResetAllCapacity(bool aWithProps) {
  FItems.ResetCapacity();
  for (const auto& o : FItems) {
    if (o->ChildList()) o->ChildList()->ResetAllCapacity(aWithProps);
    // The child list is handled before this test, so the recursion reaches the whole subtree
    // whether or not the property lists are included.
    if (!aWithProps) continue;
    if (o->Props()) o->Props()->ResetCapacity();
    if (o->ShortProps()) o->ShortProps()->ResetCapacity();
    if (o->Refs()) o->Refs()->ResetCapacity();
  }
}

// Stores without testing whether the object is already in a list. That suits NewItem, which passes
// a fresh object, and MoveObjectIntoOtherChildList, which passes one just taken out; other objects
// go through Add.
TUniversalObject* TUniversalList::Append(std::unique_ptr<TUniversalObject> aItem) {
  TUniversalObject* added = FItems.Append(aItem);
  if (added) added->FParentList = this;
  return added;
}

TUniversalObject* TUniversalList::Add(std::unique_ptr<TUniversalObject> aItem) {
  if (!aItem) return nullptr;
  // A set back pointer alone proves nothing: DuplicateObject can set it on a copy that is in no
  // list. Only an object really found in that list is refused, so such a copy can still be added.
  if (aItem->FParentList && aItem->FParentList->IndexOfObject(aItem.get()) >= 0) {
    aItem.release();  // owned by the list it is in
    ReportUniError<EUniListError>(kAlreadyInList);
    return nullptr;
  }
  return Append(std::move(aItem));
}

TUniversalObject* TUniversalList::NewItem(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID,
                                          const std::string& aName) {
  // The new object takes both parts of its parent ID from this list's parent object, so that
  // object needs its final ID before children are created.
  return Append(std::make_unique<TUniversalObject>(aID, aID2, aTypID, GetParentID(), GetParentID2(), aName, this));
}

// Picks an ID that is free in the tree below the given list, or below the top list if none is
// given. A narrower start list is faster to search but makes the ID unique only within that part.
TUniversalObject* TUniversalList::NewItem(TUniversalList* aListForStartAutoIDSearch, std::int32_t aTypID,
                                          const std::string& aName) {
  std::int32_t id = 0;
  std::uint8_t id2 = 0;
  (aListForStartAutoIDSearch ? aListForStartAutoIDSearch : TopList())->FindNextFreeID(id, id2);
  return NewItem(id, id2, aTypID, aName);
}

// The copy keeps the source's ID. Assign also overwrites the parent ID that NewItem had taken from
// this list with the source's, along with status and version data; a caller who needs the copy to
// be a separate object must reset these, as AddAsNewItems does.
TUniversalObject* TUniversalList::CopyItem(const TUniversalObject* aItemToCopy, bool aCopyProperties,
                                           bool aCopyChildLists, int aMaxChildLevel) {
  if (!aItemToCopy) return nullptr;
  TUniversalObject* copy = NewItem(aItemToCopy->ID(), aItemToCopy->ID2(), aItemToCopy->TypID(), aItemToCopy->Name());
  if (copy) copy->Assign(aItemToCopy, aCopyProperties, aCopyChildLists, aMaxChildLevel);
  return copy;
}

// Adds copies of the objects as new ones: with IDs and names of their own if asked, marked as
// changed, and without server info or version numbers. Null, an empty list and this list itself
// are ignored; the last would grow while being walked.
void TUniversalList::AddAsNewItems(const TUniversalList* aItemList, bool aWithProperties, bool aWithChildLists,
                                   bool aAutoID, bool aPropertyAutoID, bool aNameNichtMehrfach,
                                   bool aPropertyID_Unveraendert, const TUniProgressProc& aProgress,
                                   TUniversalList* aMainTopList) {
  if (!aItemList || aItemList->Count() == 0 || aItemList == this) return;
  // One top list serves the whole recursion, so a new ID is free in the complete target tree and
  // not just in the branch being filled.
  TUniversalList* top = aMainTopList ? aMainTopList : TopList();
  ReserveCapacity(aItemList->Count());
  // Bit 0 of the parent object's status is passed on to each copy; since the recursion reads it
  // from the copy, it reaches the lower levels as well.
  const bool flag = FParentObject && FParentObject->GetObjectStatusBit(0);
  for (const auto& source : *aItemList) {
    if (aProgress) aProgress("Bearbeite: " + source->Name());
    std::int32_t id = 0;
    std::uint8_t id2 = 0;
    // The search runs again for each source object, because the copy added in the previous round
    // already uses the ID found then.
    if (aAutoID) top->FindNextFreeID(id, id2);
    // The unique name is found before the copy joins the list, which would hold it itself.
    const std::string name =
        aNameNichtMehrfach ? FindName_AlsEindeutig(source->Name(), false, false, false) : source->Name();
    TUniversalObject* copy = CopyItem(source.get(), false, false, 0);
    if (!copy) continue;
    // The copy still carries the source's ID here. Its final ID must be set before the child lists
    // are copied, since the children read their parent ID from it.
    if (aAutoID) {
      copy->FID = id;
      copy->FID2 = id2;
    }
    copy->FName = name;
    copy->FParentID = GetParentID();
    copy->FParentID2 = GetParentID2();
    copy->FServerInfo = TServerInfo::siNone;
    copy->ResetStatus(false);
    copy->SetStatus_Changed(true);
    // ResetStatus comes before the flags set next, so it cannot take them back.
    copy->SetProperties_Loaded(true);
    copy->SetObjectStatusBit(0, flag);
    copy->FUpdateNr = 0;
    copy->FLastUpdate = kUniDefaultLastUpdate;
    if (aWithProperties) {
      if (source->Props())
        for (const auto& p : *source->Props()) {
          TPropertyList* props = copy->PreparePropertyList();
          // The free ID is looked up before the copy joins the list, where the ID it brings along
          // would count as used.
          const std::int32_t newID = aPropertyAutoID ? props->FindNextFreeID(-1) : 0;
          TPropertyObject* c = props->CopyItem(p.get());
          if (!c) continue;
          // Unless the IDs are to stay unchanged, the property gets the free ID, or 0 if automatic
          // property IDs are off.
          if (!aPropertyID_Unveraendert) c->SetID(newID);
          MarkAsNewCopy(*c);
        }
      // Short properties keep the ID of the source; the two property ID switches act on the full
      // properties only.
      if (source->ShortProps())
        for (const auto& p : *source->ShortProps())
          if (TPropertyObject_Short* c = copy->PreparePropertyListShort()->CopyItem(p.get())) MarkAsNewCopy(*c);
    }
    // PrepareChildList ties the new list to the copy, so the recursive call finds the copy as
    // parent object and takes the new parent ID from there.
    if (aWithChildLists && source->ChildList() && source->ChildList()->Count())
      copy->PrepareChildList()->AddAsNewItems(source->ChildList(), aWithProperties, aWithChildLists, aAutoID,
                                              aPropertyAutoID, aNameNichtMehrfach, aPropertyID_Unveraendert, aProgress,
                                              top);
  }
}

// Rebuilds in the destination the path from the top down to aItem, without siblings: for C below B
// below A the result is A holding B holding C. The destination is emptied after the ancestors are
// collected as plain pointers, so neither aItem nor an ancestor may live in it.
bool TUniversalList::CopyRetureItems(const TUniversalObject* aItem, bool aCopyProperties,
                                     TUniversalList& aDestinationList) {
  if (!aItem) return false;
  std::vector<TUniversalObject*> ancestors;
  GetParentOfParent_ObjectList(aItem, ancestors, true);
  aDestinationList.Clear();
  TUniversalList* current = &aDestinationList;
  for (const TUniversalObject* a : ancestors) {
    TUniversalObject* copy = current->CopyItem(a, aCopyProperties, false, 0);
    if (!copy) return false;
    // The next ancestor goes into the child list of the one just copied, which makes the copied
    // path one level deeper.
    current = copy->PrepareChildList();
  }
  current->CopyItem(aItem, aCopyProperties, false, 0);
  return true;
}

// Copies the objects of aSource into this list, which is emptied first unless aOnlyAppendNewItems
// is set. An empty or null source therefore leaves an empty list, or in append mode the list as it
// was.
void TUniversalList::Assign(const TUniversalList* aSource, bool aOnlyOneLevel, bool aCopyProperties,
                            int aMaxChildLevel, bool aOnlyAppendNewItems) {
  if (aSource == this) return;
  if (!aOnlyAppendNewItems) Clear();
  if (!aSource || aSource->Count() == 0) return;
  ReserveCapacity(aSource->Count());
  // A depth of 1 ends the copying at this level, and 0 means no limit. With 3, the objects get 2
  // and their child lists 1, so three levels are copied; 0 stays 0 through the max and never
  // reaches 1.
  const bool withChildren = !aOnlyOneLevel && aMaxChildLevel != 1;
  const int level = std::max(aMaxChildLevel - 1, 0);
  for (const auto& o : *aSource) CopyItem(o.get(), aCopyProperties, withChildren, level);
}

// Takes the pointer by reference so that a refused object stays with the caller: an object already
// in a list or a failed insert leaves no back pointer set here.
bool TUniversalList::Insert(int aIndex, std::unique_ptr<TUniversalObject>& aItem) {
  if (!aItem) return false;
  if (aItem->FParentList && aItem->FParentList->IndexOfObject(aItem.get()) >= 0) {
    ReportUniError<EUniListError>(kAlreadyInList);
    return false;
  }
  // The plain pointer is kept because the unique_ptr gives the object up once the insert succeeds.
  TUniversalObject* item = aItem.get();
  if (!FItems.Insert(aIndex, aItem)) return false;
  item->FParentList = this;
  return true;
}

// Takes the object out and clears its back pointer. Ownership passes to aTaken if given; otherwise
// the object is destroyed with its subtree when this method returns, and pointers to it become
// invalid.
bool TUniversalList::Delete(int aIndex, std::unique_ptr<TUniversalObject>* aTaken) {
  std::unique_ptr<TUniversalObject> out = FItems.Extract(aIndex);
  if (!out) return false;
  out->FParentList = nullptr;
  if (aTaken) *aTaken = std::move(out);
  return true;
}

// Returns the index the object had, or -1 if it is not directly in this list; child lists are not
// searched.
int TUniversalList::Remove_Objekt(const TUniversalObject* aItem, std::unique_ptr<TUniversalObject>* aTaken) {
  const int i = IndexOfObject(aItem);
  if (i >= 0) Delete(i, aTaken);
  return i;
}

// Searches the whole subtree, so the object may lie in a lower list. The index returned belongs to
// that list and not necessarily to this one.
int TUniversalList::Remove(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID,
                           std::unique_ptr<TUniversalObject>* aTaken) {
  TUniversalObject* found = SearchObject(aID, aID2, aTypID, false);
  return found && found->ParentList() ? found->ParentList()->Remove_Objekt(found, aTaken) : -1;
}

bool TUniversalList::Exchange(const TUniversalObject* aObject1, const TUniversalObject* aObject2) {
  const int i = IndexOfObject(aObject1), j = IndexOfObject(aObject2);
  // Both objects must be directly in this list; otherwise nothing is swapped and the result is
  // false.
  return i >= 0 && j >= 0 && Exchange(i, j);
}

// Moves an object with its subtree to another list without copying, so pointers to it stay valid.
// Its own ID does not change, and the parent IDs stored in its children therefore still fit.
bool TUniversalList::MoveObjectIntoOtherChildList(TUniversalObject* aObjectToMove,
                                                  TUniversalList* aDestinationChildList) {
  if (!aObjectToMove || !aDestinationChildList) return false;
  TUniversalList* source = aObjectToMove->ParentList();
  if (!source || source == aDestinationChildList) return false;
  std::unique_ptr<TUniversalObject> taken;
  if (source->Remove_Objekt(aObjectToMove, &taken) < 0) return false;
  // The old parent object loses its child mark if this was its last child; the count is read after
  // the removal for that reason.
  if (source->ParentObject()) source->ParentObject()->SetChildsExists(source->Count() > 0);
  TUniversalObject* moved = aDestinationChildList->Append(std::move(taken));
  if (!moved) return false;
  moved->SetStatus_Moved(true);
  moved->SetStatus_Changed(true);
  // The stored parent ID must follow the back pointer set by Append, because searches by parent
  // compare the stored numbers.
  moved->FParentID = aDestinationChildList->GetParentID();
  moved->FParentID2 = aDestinationChildList->GetParentID2();
  if (aDestinationChildList->ParentObject()) aDestinationChildList->ParentObject()->SetChildsExists(true);
  return true;
}

// Finds the highest ID2 in use and, within it, the lowest ID, then goes one below. With the IDs 5
// and -3 at ID2 0 the result is -4; an empty tree gives -2, since the count starts at -1.
void TUniversalList::FindNextFreeID(std::int32_t& aID, std::uint8_t& aID2) const {
  // 64 bits: a stored ID of -2147483648 must not wrap when lowered.
  std::int64_t id = -1;
  int id2 = 0;
  VisitTree(*this, [&](const TUniversalObject& o) {
    if (o.ID2() == id2) {
      id = std::min<std::int64_t>(id, o.ID());
    } else if (o.ID2() > id2) {
      // A higher ID2 starts the minimum afresh, as IDs stored under a lower ID2 no longer matter.
      id = o.ID();
      id2 = o.ID2();
    }
  });
  --id;
  // When the range of one ID2 is used up, the count starts again at -1 under the next. A lowest ID
  // of -2147483646 at ID2 0 thus leads to ID -1 with ID2 1.
  if (id <= -2147483647) {
    ++id2;
    id = -1;
  }
  // ID2 is stored in one byte, so after 255 there is no further range. The throw comes before the
  // results are written, which leaves the caller's variables unchanged.
  if (id2 > 255) throw EUniListError(kNoFreeID);
  aID = static_cast<std::int32_t>(id);
  aID2 = static_cast<std::uint8_t>(id2);
}

std::int32_t TUniversalList::FindNextFreeID_OnlyID1() const {
  std::int32_t id = 0;
  std::uint8_t id2 = 0;
  FindNextFreeID(id, id2);
  return id;
}

// One below the lowest type ID of the subtree, but at most -2. So -1 is not handed out, the value
// TypIDOfName returns for a name it cannot find.
std::int32_t TUniversalList::FindNextFreeTypID() const {
  std::int64_t m = -1;
  VisitTree(*this, [&](const TUniversalObject& o) { m = std::min<std::int64_t>(m, o.TypID()); });
  if (m - 1 < std::numeric_limits<std::int32_t>::min()) throw EUniListError(kNoFreeID);
  return static_cast<std::int32_t>(m - 1);
}

// Looks at this level only and compares with SameAsciiName, so its idea of equal names differs
// from SearchObjectByName.
int TUniversalList::IndexOfName(const std::string& aItem_Name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameAsciiName(At(i)->Name(), aItem_Name)) return i;
  return -1;
}

int TUniversalList::IndexOfID(std::int32_t aID, std::uint8_t aID2) const {
  for (int i = 0; i < Count(); ++i)
    if (At(i)->ID() == aID && At(i)->ID2() == aID2) return i;
  return -1;
}

int TUniversalList::IndexOfObject(const TUniversalObject* aUniObject) const {
  if (!aUniObject) return -1;
  const int cached = aUniObject->FInternListIndex;
  // The remembered index is just a hint. Deletes, inserts and sorts do not update it, so it counts
  // only if the object is still found there. An object remembered at 5 that has moved to 4 fails
  // this test, is searched for, and is remembered at 4.
  if (cached >= 0 && cached < Count() && At(cached) == aUniObject) return cached;
  const int i = FItems.IndexOf(aUniObject);
  if (i >= 0) const_cast<TUniversalObject*>(aUniObject)->FInternListIndex = i;
  return i;
}

std::string TUniversalList::NameOfTypID(std::int32_t aTypID, bool aOnlyOneLevel) const {
  const TUniversalObject* o = SearchObjectByTypID(aTypID, aOnlyOneLevel);
  return o ? o->Name() : std::string();
}

std::int32_t TUniversalList::TypIDOfName(const std::string& aName, bool aOnlyOneLevel) const {
  const TUniversalObject* o = SearchObjectByName(aName, aOnlyOneLevel, false);
  return o ? o->TypID() : -1;
}

// Appends a rising number until aTaken refuses the candidate. If "Teil" and "Teil1" are in use,
// "Teil" gives "Teil2"; with aFirstWithNumber the first try is already "Teil1". A number at the
// end of the given name is not recognised: "Teil1" becomes "Teil11". An empty name stays empty.
std::string TUniversalList::UniqueName(const std::string& aCurName, bool aFirstWithNumber,
                                       const std::function<bool(const std::string&)>& aTaken) const {
  if (aCurName.empty()) return {};
  int n = aFirstWithNumber ? 1 : 0;
  std::string candidate = n ? aCurName + "1" : aCurName;
  while (aTaken(candidate)) candidate = aCurName + std::to_string(++n);
  return candidate;
}

std::string TUniversalList::FindName_AlsEindeutig(const std::string& aCurName, bool aOnlyOneLevel,
                                                  bool aCompareLowerCase,
                                                  bool aMustNumberExtensionToFirstName) const {
  return UniqueName(aCurName, aMustNumberExtensionToFirstName, [&](const std::string& c) {
    return SearchObjectByName(c, aOnlyOneLevel, aCompareLowerCase) != nullptr;
  });
}

// Only objects with the given parent ID can make a name taken. Letter case is ignored, so "teil"
// blocks "Teil"; the same goes for the variant by selected index.
std::string TUniversalList::FindName_AlsEindeutig_WithParentID(const std::string& aCurName,
                                                               std::int32_t aCurParentID, bool aOnlyOneLevel) const {
  return UniqueName(aCurName, false, [&](const std::string& c) {
    return SearchObjectByNameAndParentID(c, aCurParentID, aOnlyOneLevel, true) != nullptr;
  });
}

std::string TUniversalList::FindName_AlsEindeutig_WithSelectedIndex(const std::string& aCurName,
                                                                    std::uint16_t aCurSelectedIndex,
                                                                    bool aOnlyOneLevel) const {
  return UniqueName(aCurName, false, [&](const std::string& c) {
    return SearchObjectByNameAndSelectedIndex(c, aCurSelectedIndex, aOnlyOneLevel, true) != nullptr;
  });
}

void TUniversalList::GetAllTypID(TIntegerList* aTypIDList, bool aOnlyOneLevel) const {
  if (!aTypIDList) return;
  aTypIDList->Clear();
  // With duplicates switched off before filling, a type used by several objects is listed once.
  aTypIDList->SetDuplicates(false);
  if (aOnlyOneLevel)
    for (const auto& o : FItems) aTypIDList->NewItem(o->TypID());
  else
    VisitTree(*this, [&](const TUniversalObject& o) { aTypIDList->NewItem(o.TypID()); });
}

// Collects the ancestors, not the start object itself: nearest parent first, or topmost first with
// aStartAtTopList. For an object without a parent the list is empty and the result still true.
bool TUniversalList::GetParentOfParent_ObjectList(const TUniversalObject* aStartObject,
                                                  std::vector<TUniversalObject*>& aParentOfParentList,
                                                  bool aStartAtTopList) {
  aParentOfParentList.clear();
  if (!aStartObject) return false;
  for (TUniversalObject* p = aStartObject->ParentObject(); p; p = p->ParentObject()) aParentOfParentList.push_back(p);
  if (aStartAtTopList) std::reverse(aParentOfParentList.begin(), aParentOfParentList.end());
  return true;
}

// Common base of the searches: the first match in pre-order wins, an object being tested before
// its children. With duplicate IDs or names the position in the tree thus decides which object is
// returned.
TUniversalObject* TUniversalList::SearchObjectBy(const std::function<bool(const TUniversalObject&)>& aMatch,
                                                 bool aOnlyOneLevel) const {
  for (const auto& o : FItems) {
    if (aMatch(*o)) return o.get();
    if (!aOnlyOneLevel && o->ChildList() && o->ChildList()->Count())
      if (TUniversalObject* found = o->ChildList()->SearchObjectBy(aMatch, false)) return found;
  }
  return nullptr;
}

TUniversalObject* TUniversalList::SearchObject(std::int32_t aID, std::uint8_t aID2, std::int32_t aTypID,
                                               bool aOnlyOneLevel) const {
  return SearchObjectBy(
      [&](const TUniversalObject& o) { return o.ID() == aID && o.ID2() == aID2 && o.TypID() == aTypID; },
      aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByID(std::int32_t aID, std::uint8_t aID2, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.ID() == aID && o.ID2() == aID2; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByParentID(std::int32_t aParentID, std::uint8_t aParentID2,
                                                         bool aOnlyOneLevel) const {
  return SearchObjectBy(
      [&](const TUniversalObject& o) { return o.ParentID() == aParentID && o.ParentID2() == aParentID2; },
      aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByParent(std::int32_t aParentID, std::uint8_t aParentID2,
                                                       std::int32_t aTypID, bool aOnlyOneLevel) const {
  return SearchObjectBy(
      [&](const TUniversalObject& o) {
        return o.ParentID() == aParentID && o.ParentID2() == aParentID2 && o.TypID() == aTypID;
      },
      aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByTypID(std::int32_t aTypID, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.TypID() == aTypID; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectBySecurityValue(std::int32_t aSecurityValue, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.SecurityValue() == aSecurityValue; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectBySortOrder(std::int32_t aSortOrder, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.SortOrder() == aSortOrder; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByZuordnungNr(std::int32_t aZuordnung_Nr, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.ZuordnungNr() == aZuordnung_Nr; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByImageIndex(std::uint16_t aImageIndex, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.ImageIndex() == aImageIndex; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectBySelectedIndex(std::uint16_t aSelectedIndex, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.SelectedIndex() == aSelectedIndex; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByData(const void* aData, bool aOnlyOneLevel) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return o.Data() == aData; }, aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByConstruction(std::int32_t aConstructionID, std::int32_t aZeichnungsID,
                                                             bool aOnlyOneLevel) const {
  // The object looks through its full and its short properties for the construction; the result is
  // the object, not the property.
  return SearchObjectBy(
      [&](const TUniversalObject& o) { return o.SearchConstruction(aConstructionID, aZeichnungsID) != nullptr; },
      aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByName(const std::string& aItem_Name, bool aOnlyOneLevel,
                                                     bool aCompareLowerCase) const {
  return SearchObjectBy([&](const TUniversalObject& o) { return SameName(o.Name(), aItem_Name, aCompareLowerCase); },
                        aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByNameAndParentID(const std::string& aItem_Name,
                                                                std::int32_t aItem_ParentID, bool aOnlyOneLevel,
                                                                bool aCompareLowerCase) const {
  return SearchObjectBy(
      [&](const TUniversalObject& o) {
        return o.ParentID() == aItem_ParentID && SameName(o.Name(), aItem_Name, aCompareLowerCase);
      },
      aOnlyOneLevel);
}
TUniversalObject* TUniversalList::SearchObjectByNameAndSelectedIndex(const std::string& aItem_Name,
                                                                     std::uint16_t aItem_SelectedIndex,
                                                                     bool aOnlyOneLevel,
                                                                     bool aCompareLowerCase) const {
  return SearchObjectBy(
      [&](const TUniversalObject& o) {
        return o.SelectedIndex() == aItem_SelectedIndex && SameName(o.Name(), aItem_Name, aCompareLowerCase);
      },
      aOnlyOneLevel);
}

// Finds an object whose reference values match the template position by position. Entries the
// object has beyond the template's length are ignored; a null or empty template finds nothing.
TUniversalObject* TUniversalList::SearchObjectByRef(const TPropertyList_Short* aRef, bool aOnlyOneLevel) const {
  if (!aRef || aRef->Count() == 0) return nullptr;
  return SearchObjectBy(
      [&](const TUniversalObject& o) {
        const TPropertyList_Short* refs = o.Refs();
        if (!refs || refs->Count() == 0) return false;
        for (int i = 0; i < aRef->Count(); ++i) {
          const TPropertyObject_Short* t = (*aRef)[i];
          // Kinds from pkLink onwards are not compared, so the numeric order of TPropertyKind
          // matters here.
          if (static_cast<int>(t->PropertyKind()) >= static_cast<int>(TPropertyKind::pkLink)) continue;
          // If the object has fewer entries, null is passed and counts as a mismatch: a template
          // of three comparable values does not match an object with two.
          if (!RefEntryMatches(t, i < refs->Count() ? (*refs)[i] : nullptr)) return false;
        }
        return true;
      },
      aOnlyOneLevel);
}

TPropertyObject* TUniversalList::SearchPropertyByName(const std::string& aPropertyName, bool aOnlyOneLevel) const {
  TPropertyObject* result = nullptr;
  // The predicate stores its find in result and ends the search with it. After a search without
  // success result is null, as a find would have stopped the walk.
  SearchObjectBy([&](const TUniversalObject& o) { return (result = o.SearchPropertyByName(aPropertyName)) != nullptr; },
                 aOnlyOneLevel);
  return result;
}

TPropertyObject* TUniversalList::SearchPropertyByID(std::int32_t aTypID, std::int32_t aPropID,
                                                    bool aOnlyOneLevel) const {
  TPropertyObject* result = nullptr;
  SearchObjectBy(
      [&](const TUniversalObject& o) {
        // The type is tested first, so an object of another type with the same property ID is
        // passed over.
        return o.TypID() == aTypID && (result = o.SearchPropertyByID(aPropID)) != nullptr;
      },
      aOnlyOneLevel);
  return result;
}

TPropertyObject_Short* TUniversalList::SearchShortPropertyByID(std::int32_t aTypID, std::int32_t aPropID,
                                                               bool aOnlyOneLevel, bool aUseTypID) const {
  TPropertyObject_Short* result = nullptr;
  SearchObjectBy(
      [&](const TUniversalObject& o) {
        // Without aUseTypID the first object having the property ID wins, whatever its type.
        return (!aUseTypID || o.TypID() == aTypID) && (result = o.SearchShortPropertyByID(aPropID)) != nullptr;
      },
      aOnlyOneLevel);
  return result;
}

// Orders this list and, unless aOnlyOneLevel is set, the child lists below it first. The callback
// answers true if its first object belongs behind its second. Objects only change places within
// their own list, so parents and IDs stay as they are.
void TUniversalList::CustomSort(const TUOCustomSortProc& aUOCustomSortProc, bool aOnlyOneLevel, int aParam) {
  if (!aUOCustomSortProc) return;
  if (!aOnlyOneLevel)
    for (const auto& o : FItems)
      if (o->ChildList() && o->ChildList()->Count()) o->ChildList()->CustomSort(aUOCustomSortProc, false, aParam);
  UniShellSort(
      Count(), [&](int a, int b) { return aUOCustomSortProc(At(a), At(b), aParam); },
      [this](int a, int b) { FItems.SwapUnchecked(a, b); });
}

void TUniversalList::AlphaSort(bool aA_to_Z, bool aOnlyOneLevel) {
  CustomSort(
      [aA_to_Z](const TUniversalObject* a, const TUniversalObject* b, int) {
        const bool greater = CompareUniText(a->Name(), b->Name()) > 0;
        return aA_to_Z ? greater : !greater;
      },
      aOnlyOneLevel, 0);
}

void TUniversalList::SortOrderSort(bool aOnlyOneLevel, bool aSortAscending) {
  CustomSort(
      [aSortAscending](const TUniversalObject* a, const TUniversalObject* b, int) {
        const bool greater = a->SortOrder() > b->SortOrder();
        return aSortAscending ? greater : !greater;
      },
      aOnlyOneLevel, 0);
}

void TUniversalList::RefSort(bool aOnlyOneLevel) {
  // Only a clear "greater" counts. Objects whose references are equal or cannot be compared give 0
  // and are not reported as out of order.
  CustomSort([](const TUniversalObject* a, const TUniversalObject* b, int) { return CompareObjectRefs(a, b) == 1; },
             aOnlyOneLevel, 0);
}

bool TUniversalList::HasListChanges(TSearchTyp aSearchTyp, bool aTestChildLists) const {
  for (const auto& o : FItems) {
    // The object is asked about itself and its property lists only; child lists are visited by the
    // next line, so they are not tested twice.
    if (o->HasObjectChanges(aSearchTyp, false, false)) return true;
    if (aTestChildLists && o->ChildList() && o->ChildList()->HasListChanges(aSearchTyp, true)) return true;
  }
  return false;
}

bool TUniversalList::HasListServerInfo(const TServerInfos& aServerInfos, bool aTestChildLists) const {
  // The first object that matches ends the search, in pre-order as in HasListChanges.
  for (const auto& o : FItems) {
    if (o->HasObjectServerInfo(aServerInfos, false, false)) return true;
    if (aTestChildLists && o->ChildList() && o->ChildList()->HasListServerInfo(aServerInfos, true)) return true;
  }
  return false;
}

}  // namespace cad::object
