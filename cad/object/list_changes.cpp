// The exchange side of TUniversalList: change counts and change lists, the step-by-step walk,
// merging a received tree, identifier replacement over the tree, enumeration and text search.

#include <algorithm>
#include <limits>
#include <set>

#include "cad/object/pr_misc.h"
#include "cad/object/pr_table.h"
#include "cad/object/save_list.h"
#include "cad/object/universal_object.h"

namespace cad::object {

namespace {

// Collects changed objects of a list tree into a save list, merges a received tree into the local
// one, and searches or rewrites identifiers over the tree. Most operations go over the pre-order
// pointer snapshot of AllObjects; a few recurse through the child lists instead, so that they can
// carry state downwards or stop early. The step-by-step walk keeps its snapshot, position and pass
// in the list itself, so a list has one walk at a time, opened by InitializeSearchNext and
// advanced by GetNextObject. Lists with an open walk are also registered in one shared vector,
// through which the destructor of an object ends each walk whose snapshot holds it. Merging relies
// on this walk and on parents coming before their children.
constexpr const char* kTypIDZeroWarning =
    "Typ >%S< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)";
constexpr const char* kIDZeroWarning =
    "Objekt >%S< wird nicht übernommen, da ID=0! (Keine eindeutige Zuordnung möglich)";
constexpr const char* kObjectTypIDZeroWarning =
    "Objekt >%S< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)";

/// The lists with an open walk; an object being released ends the walks that hold it.
std::vector<TUniversalList*>& OpenWalks() {
  static std::vector<TUniversalList*> walks;
  return walks;
}

// The pointers are borrowed from the tree, not owned. They go stale once an object is released, so
// a loop over this result must not delete objects.
std::vector<TUniversalObject*> PreOrder(const TUniversalList& aList) { return aList.AllObjects(); }

/// The pattern as the name match wants it: lower-cased unless option 1 (case-sensitive).
std::string SearchPattern(const TUniversalObject& aSearchObject) {
  return aSearchObject.GetObjectStatusBit(1) ? aSearchObject.Name()
                                             : UniText(UniLowerCase(UniChars(aSearchObject.Name())));
}

// The search object carries its options in its own status bits, and the whole status goes to the
// name match as one number. Bits 5, 6 and 8 are read separately by the searches here.
std::uint32_t SearchOptions(const TUniversalObject& aSearchObject) {
  return static_cast<std::uint32_t>(aSearchObject.ObjectStatus_AsInteger());
}

/// The result copy of a text search: no properties, no children, marked with the object art.
TUniversalObject* CopyResult(TUniversalList& aResultList, const TUniversalObject* aFound,
                             std::uint16_t aObjectArtAsSelectedIndex, bool aClearMarks = true) {
  // The copy is null when the list does not take the object; callers then skip the hit without
  // counting it.
  TUniversalObject* copy = aResultList.CopyItem(aFound, false, false, 0);
  if (!copy) return nullptr;
  copy->SetSelectedIndex(aObjectArtAsSelectedIndex);
  if (aClearMarks) {
    copy->SetStatus_Archiv(false);
    copy->SetStatus_X(false);
  }
  return copy;
}

/// Reference values selected by the search object's True Boolean properties, equal (or, with
/// option 8, different) position by position.
bool RefsMatch(const TUniversalObject& aSearchObject, const TUniversalObject& aObject) {
  // Take search values 5, 6, 7, object values 5, 9, 7 and flags True, False, True: position 1 is
  // not compared, so the object matches. With option 8 the same object fails at position 0,
  // because 5 equals 5. If no flag is True, nothing is compared and the object matches.
  const TPropertyList_Short* s = aSearchObject.Refs();
  const TPropertyList_Short* r = aObject.Refs();
  const TPropertyList* select = aSearchObject.Props();
  // Both reference lists must have the same length, since values are paired by position. The flag
  // list may be shorter; positions beyond its end are not compared.
  if (!s || s->Count() == 0 || !r || r->Count() != s->Count() || !select || select->Count() == 0) return false;
  const bool different = aSearchObject.GetObjectStatusBit(8);
  for (int i = 0; i < s->Count() && i < select->Count(); ++i) {
    const auto* flag = dynamic_cast<const TPr_Boolean*>(select->Get(i));
    if (!flag || !flag->Value_Boolean()) continue;
    const bool equal = (*s)[i]->CompareValue((*r)[i]) == 0;
    // One test serves both modes: without option 8 a differing value rejects the object, with it
    // an equal one does. All selected positions have to agree, so the first miss decides.
    if (equal == different) return false;
  }
  return true;
}

/// Every property of the lists gets its status reset.
void ResetAllPropertyStatus(TUniversalObject& aObject) {
  if (aObject.Props())
    for (const auto& p : *aObject.Props()) p->ResetStatus();
  if (aObject.ShortProps())
    for (const auto& p : *aObject.ShortProps()) p->ResetStatus();
  if (aObject.Refs())
    for (const auto& p : *aObject.Refs()) p->ResetStatus();
}

/// Deletes the properties whose server state is siError and resets the status of the others.
template <class List>
void DropErrorsResetOthers(List* aList) {
  if (!aList) return;
  // Goes from the end to the front, because a deletion moves the later items down by one. Going
  // upwards, the item after a deleted one would be passed over and keep its status.
  for (int i = aList->Count() - 1; i >= 0; --i) {
    if (aList->Get(i)->PropServerInfo() == TServerInfo::siError) aList->Delete(i);
    else aList->Get(i)->ResetStatus();
  }
}

}  // namespace

// Depth first, an object directly before its own subtree: A with child B, followed by C, gives A,
// B, C. The merge and SkipChildObjects depend on a parent coming before its children. The vector
// is a snapshot, so objects added later are not in it.
std::vector<TUniversalObject*> TUniversalList::AllObjects() const {
  std::vector<TUniversalObject*> out;
  for (const auto& o : FItems) {
    out.push_back(o.get());
    if (o->ChildList()) {
      const auto below = o->ChildList()->AllObjects();
      out.insert(out.end(), below.begin(), below.end());
    }
  }
  return out;
}

TUniversalObject::~TUniversalObject() {
  // A walk over a snapshot that holds this object must not go on: it would hand it out.
  if (OpenWalks().empty()) return;
  // Works on a copy, since DeInitializeSearchNext takes the list out of the shared vector and
  // would invalidate the iterators of a loop over the original.
  const std::vector<TUniversalList*> walks = OpenWalks();
  for (TUniversalList* list : walks) {
    // The walk may belong to a different list than the one that owns this object, so the snapshots
    // of all open walks are looked through. Only the address is compared.
    const auto& snapshot = list->FGet_UniListSearchArray;
    if (std::find(snapshot.begin(), snapshot.end(), this) != snapshot.end()) list->DeInitializeSearchNext();
  }
}

// --- change tests and counts ---------------------------------------------------------------

int TUniversalList::CalcListWithChanges(TSearchTyp aSearchTyp) const {
  // Counts over all levels with the same test that GetList_With_Changes uses to choose objects,
  // which lets that method reserve its capacity from this number.
  int n = 0;
  for (const TUniversalObject* o : PreOrder(*this))
    if (o->HasObjectChanges(aSearchTyp, false, false)) ++n;
  return n;
}

void TUniversalList::CountOfAllObjectStatus(int& aAll, int& aNew, int& aChanged, int& aDeleted, int& aOnlyNew,
                                            int& aOnlyChanged, int& aOnlyDeleted, int& aOnlyDeletedChild,
                                            bool aIsTypList) const {
  // The first counters overlap, the aOnly ones exclude each other, in the order below deleted,
  // deleted, new, changed. Example: an otherwise unchanged deleted object with ID -3 and a changed
  // child with ID 5 give aAll 2 and aNew, aChanged, aDeleted 1 each, but among the aOnly counters
  // just aOnlyDeleted 1 and aOnlyDeletedChild 1. An untouched object outside a deleted branch adds
  // to aAll alone.
  aAll = aNew = aChanged = aDeleted = aOnlyNew = aOnlyChanged = aOnlyDeleted = aOnlyDeletedChild = 0;
  std::function<void(const TUniversalList&, bool)> visit = [&](const TUniversalList& aList, bool aBelowDeleted) {
    for (const auto& o : aList) {
      // A negative identifier marks an object as new; in a type list the TypID decides instead of
      // the ID.
      const bool isNew = aIsTypList ? o->TypID() < 0 : o->ID() < 0;
      const bool changed = o->Status_Changed(), deleted = o->Status_Deleted();
      ++aAll;
      if (isNew) ++aNew;
      if (changed) ++aChanged;
      if (deleted) ++aDeleted;
      if (aBelowDeleted) ++aOnlyDeletedChild;
      else if (deleted) ++aOnlyDeleted;
      else if (isNew) ++aOnlyNew;
      else if (changed) ++aOnlyChanged;
      // Once set, the flag stays set for all deeper levels, so a grandchild of a deleted object
      // also counts as a deleted child, whatever its own status.
      if (o->ChildList()) visit(*o->ChildList(), aBelowDeleted || deleted);
    }
  };
  visit(*this, false);
}

// The result is 0.0 for an empty list. Property dates count unless aTestOnlyObjects is set, and
// child lists are taken in with the same choice unless aOnlyOneLevel is set.
double TUniversalList::MaxItemDate(bool aTestOnlyObjects, bool aOnlyOneLevel) const {
  double latest = 0.0;
  for (const auto& o : FItems) {
    latest = std::max(latest, o->LastUpdate());
    if (!aTestOnlyObjects) {
      if (o->Props()) latest = std::max(latest, o->Props()->MaxItemDate());
      if (o->ShortProps()) latest = std::max(latest, o->ShortProps()->MaxItemDate());
    }
    if (!aOnlyOneLevel && o->ChildList())
      latest = std::max(latest, o->ChildList()->MaxItemDate(aTestOnlyObjects, false));
  }
  return latest;
}

// Compares the stored ParentID over the whole tree, not the actual nesting, and leaves ParentID2
// out. Without a match the result is 0.0.
double TUniversalList::MaxItemDateByParent(std::int32_t aParentID) const {
  double latest = 0.0;
  for (const TUniversalObject* o : PreOrder(*this))
    if (o->ParentID() == aParentID) latest = std::max(latest, o->LastUpdate());
  return latest;
}

bool TUniversalList::GetList_With_Changes(TUniversalSaveList& aDestination, TSearchTyp aSearchTyp,
                                          int aMaxSearchItemCount) {
  // Earlier contents of the destination are lost, even when no change is found and the answer is
  // False.
  aDestination.Clear();
  // A maximum below 1 means no limit. With 7 changed objects, a maximum of 0 reserves 7 places and
  // a maximum of 3 reserves 3.
  const int limit = aMaxSearchItemCount < 1 ? std::numeric_limits<int>::max() : aMaxSearchItemCount;
  const int wanted = std::min(limit, CalcListWithChanges(aSearchTyp));
  if (wanted > 0) aDestination.ReserveCapacity(wanted);
  // Answers True when the walk is to end.
  std::function<bool(TUniversalList&)> visit = [&](TUniversalList& aList) {
    for (int i = 0; i < aList.Count(); ++i) {
      if (aDestination.Count() >= limit) return true;
      TUniversalObject* o = aList.At(i);
      if (o->HasObjectChanges(aSearchTyp, false, false)) {
        // Copies from all levels go straight into the destination, so a changed child does not
        // need its parent there. The copy is made without properties; the lines below add those
        // lists with their changes only.
        if (TUniversalSaveObject* copy = aDestination.CopySaveItem(o, false, false)) {
          if (o->Props()) {
            o->Props()->GetListWithChanges(*copy->PreparePropertyList(), aSearchTyp);
            copy->Props()->Delete_AllErrors();
          }
          if (o->ShortProps()) o->ShortProps()->GetListWithChanges(*copy->PreparePropertyListShort(), aSearchTyp);
          if (o->HasObjectRefs()) {
            copy->SetRefs(std::make_unique<TPropertyList_Short>(copy));
            copy->Refs()->Assign(*o->Refs(), false);
            o->Refs()->ResetStatus();
          }
          // A server code left from an earlier exchange must not travel with the new request. Only
          // the code to overwrite a newer version is kept, because it is an instruction for this
          // save.
          if (copy->ServerInfo() != TServerInfo::siOverWriteNewerVersion) copy->SetServerInfo(TServerInfo::siNone);
        }
      }
      TUniversalList* children = o->ChildList();
      // Asked whether or not the parent itself was copied, so a change below an unchanged object
      // is still found, while subtrees without changes are not entered.
      if (children && children->HasListChanges(aSearchTyp, true)) {
        const int before = aDestination.Count();
        // True is handed up through all levels of the recursion, so a full destination ends the
        // whole walk and not just the current child list.
        if (visit(*children) || (aDestination.Count() > before && aDestination.Count() >= limit)) return true;
      }
    }
    return false;
  };
  visit(*this);
  return aDestination.Count() > 0;
}

// --- the step-by-step walk -----------------------------------------------------------------

void TUniversalList::InitializeSearchNext(TSearchTyp aSearchTyp, TOrderKind aSearchOrderKind) {
  // Drops a walk that is still open on this list, together with its entry in the shared vector, so
  // that the list is registered once at most.
  DeInitializeSearchNext();
  FGet_UniListSearchArray = PreOrder(*this);
  FGet_UniListSearchTyp = aSearchTyp;
  // GetNextObject increments before it reads, so -1 makes index 0 the first one looked at.
  FGet_UniListLastIndex = -1;
  // 0 is a single pass over the snapshot. 1 is the first of two passes and leaves out deleted
  // objects; GetNextObject then moves on to 2, which hands out only the deleted ones.
  FSearchNextKind = aSearchOrderKind == TOrderKind::orDeletedLast ? 1 : 0;
  // An empty snapshot holds no object whose release could matter, so it needs no entry.
  if (!FGet_UniListSearchArray.empty()) OpenWalks().push_back(this);
}

void TUniversalList::DeInitializeSearchNext() { ResetWalk(); }

// May be called without an open walk and more than once: clearing an empty snapshot and removing
// an absent entry change nothing.
void TUniversalList::ResetWalk() {
  FGet_UniListSearchArray.clear();
  FGet_UniListLastIndex = -1;
  FSearchNextKind = 0;
  auto& walks = OpenWalks();
  walks.erase(std::remove(walks.begin(), walks.end(), this), walks.end());
}

// With A, B and C in the snapshot, B deleted and the order orDeletedLast, the calls give A, C, B
// and then null. Null also closes the walk, and further calls keep giving null until it is opened
// again. The caller may release the object it was handed: the destructor then empties the snapshot
// and the next call ends.
TUniversalObject* TUniversalList::GetNextObject() {
  const int count = static_cast<int>(FGet_UniListSearchArray.size());
  while (!FGet_UniListSearchArray.empty()) {
    if (++FGet_UniListLastIndex >= count) {
      if (FSearchNextKind == 1) {
        // The first pass is through; the same snapshot is gone over again from the start for the
        // deleted objects.
        FSearchNextKind = 2;
        FGet_UniListLastIndex = -1;
        continue;
      }
      DeInitializeSearchNext();
      return nullptr;
    }
    TUniversalObject* o = FGet_UniListSearchArray[FGet_UniListLastIndex];
    // The change test runs when the object is reached, not when the walk was opened, so a status
    // altered in between counts.
    if (FGet_UniListSearchTyp != TSearchTyp::stAll && !o->HasObjectChanges(FGet_UniListSearchTyp, false, false))
      continue;
    if (FSearchNextKind == 1 && o->Status_Deleted()) continue;
    if (FSearchNextKind == 2 && !o->Status_Deleted()) continue;
    return o;
  }
  return nullptr;
}

// Passes over the descendants of the object handed out last. Example: the snapshot holds IDs 1, 2
// (parent 1), 3 (parent 2) and 4 (parent 0), and 1 was just handed out. 2 and 3 are skipped, each
// adding its ID to the set, and 4 is the next object given. This needs parents before children in
// the snapshot, and it goes by ID and ParentID alone, without ID2.
void TUniversalList::SkipChildObjects() {
  const int count = static_cast<int>(FGet_UniListSearchArray.size());
  // Nothing to do before the first object was handed out or when the current one is the last in
  // the snapshot.
  if (FGet_UniListLastIndex < 0 || FGet_UniListLastIndex >= count - 1) return;
  const int startIndex = FGet_UniListLastIndex;
  const int startKind = FSearchNextKind;
  std::set<std::int32_t> skipped{FGet_UniListSearchArray[FGet_UniListLastIndex]->ID()};
  // Copied because GetNextObject empties the member when it reaches the end, and the walk could
  // not be restored without it.
  std::vector<TUniversalObject*> snapshot = FGet_UniListSearchArray;
  for (;;) {
    const int before = FGet_UniListLastIndex;
    TUniversalObject* next = GetNextObject();
    if (!next) {
      // The end: the walk stays where it was before the call.
      FGet_UniListSearchArray = std::move(snapshot);
      FGet_UniListLastIndex = startIndex;
      FSearchNextKind = startKind;
      // Reaching the end also took the list out of the shared vector. Without the entry, releasing
      // an object would no longer end this walk, and the restored snapshot could hand out a
      // dangling pointer.
      if (std::find(OpenWalks().begin(), OpenWalks().end(), this) == OpenWalks().end()) OpenWalks().push_back(this);
      return;
    }
    if (!skipped.count(next->ParentID())) {
      FGet_UniListLastIndex = before;  // so that this one comes next
      return;
    }
    skipped.insert(next->ID());
  }
}

// --- merge ---------------------------------------------------------------------------------

TUniversalObject* TUniversalList::AddOrUpdate(const TUniversalObject* aItem, bool aWithProperties, bool aIsTypObject,
                                              bool aDoResetStatus) {
  // Children of the item are not taken over; a caller that wants a whole tree passes each object
  // by itself, as Update_WithOtherList does. Null comes back for a null item or when no copy could
  // be made.
  if (!aItem) return nullptr;
  // Type lists identify an object by its TypID, other lists by the pair of ID and ID2.
  TUniversalObject* local = aIsTypObject ? SearchObjectByTypID(aItem->TypID(), true)
                                         : SearchObjectByID(aItem->ID(), aItem->ID2(), true);
  if (local) local->Assign(aItem, aWithProperties, false, 0);
  else local = CopyItem(aItem, aWithProperties, false, 0);
  if (!local) return nullptr;
  if (aWithProperties && aDoResetStatus) ResetAllPropertyStatus(*local);
  // A received state is no local edit. Without the reset, the object could show up as changed in
  // the next change list.
  if (aDoResetStatus) local->ResetStatus(false);
  return local;
}

TUniversalObject* TUniversalList::AddOrUpdate_WithTime(
    const TUniversalObject* aItem, bool aWithProperties, bool aUseLastUpdateTimeProperties,
    bool aUseLastUpdateTimeTables, bool aIsTypObject, bool& aNewObjectCreated, bool& aListObjectChanged,
    bool aAssignImageIndex, bool& aImageIndexChanged, bool& aOnlySecurityChanged,
    TUniversalObject* aSearchedObjectToUpdate, bool aTestOnlyLastUpdate) {
  aNewObjectCreated = aListObjectChanged = aOnlySecurityChanged = false;
  if (!aItem) return nullptr;
  TUniversalObject* local = aSearchedObjectToUpdate;
  // An object given by the caller is updated as it is, without a search or a comparison of
  // identifiers.
  if (!local)
    local = aIsTypObject ? SearchObjectByTypID(aItem->TypID(), true)
                         : SearchObjectByID(aItem->ID(), aItem->ID2(), true);
  if (local) {
    // Remembered before the merge, since the assignment can overwrite it and the change could not
    // be told afterwards.
    const std::uint16_t imageIndex = local->ImageIndex();
    local->Assign_OnlyNewerData(aItem, aWithProperties, aUseLastUpdateTimeProperties, aUseLastUpdateTimeTables, true,
                                false, aAssignImageIndex, aListObjectChanged, aTestOnlyLastUpdate,
                                aOnlySecurityChanged);
    aImageIndexChanged = local->ImageIndex() != imageIndex;
    return local;
  }
  local = CopyItem(aItem, aWithProperties, false, 0);
  if (!local) return nullptr;
  // Only for a newly copied object: properties the server refused are thrown out, and the rest
  // start with a clean status. An existing object leaves these decisions to Assign_OnlyNewerData.
  DropErrorsResetOthers(local->Props());
  DropErrorsResetOthers(local->ShortProps());
  if (local->Refs()) local->Refs()->ResetStatus();
  aNewObjectCreated = aListObjectChanged = true;
  aImageIndexChanged = false;
  local->ResetStatus(false);
  return local;
}

// Merges all levels of the other tree, one object at a time. The other list is not const because
// the walk is kept in it, so a walk already open there is lost. With a null or empty list nothing
// happens, and FListStatus stays as it was.
void TUniversalList::Update_WithOtherList(TUniversalList* aOtherList, bool aIsTypList, bool aAcceptIDValue_0,
                                          bool aAcceptTypIDValue_0, bool aSearchParentObject) {
  if (!aOtherList || aOtherList->Count() == 0) return;
  FListStatus = TUniListStatus::lsUpdating;
  TUniversalList* top = TopList();
  aOtherList->InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  auto warn = [](const char* aText, const TUniversalObject* o) {
    ShowUniValueMessage(FormatUniMessage(aText, {o->Name()}), TMsgDlgType::mtWarning);
  };
  // The walk ends by itself when an object it holds is released by a merge.
  while (TUniversalObject* o = aOtherList->GetNextObject()) {
    const bool typUsable = o->TypID() != 0 || aAcceptTypIDValue_0;
    if (aIsTypList) {
      // Type objects always go into the top list and are checked for the TypID alone; an ID of 0
      // does not matter for them.
      if (typUsable) top->AddOrUpdate(o, true, true, true);
      else warn(kTypIDZeroWarning, o);
    } else if (o->ID() == 0 && !aAcceptIDValue_0) {
      warn(kIDZeroWarning, o);
    } else if (typUsable) {
      // Without aSearchParentObject all objects are merged into this list, whatever their level in
      // the other tree. With it they go below the local parent, or into the top list when ParentID
      // is 0 or the parent is unknown. A parent that arrives in the same tree is merged before its
      // children and can be found here.
      TUniversalList* target = this;
      if (aSearchParentObject) {
        target = top;
        if (o->ParentID() != 0)
          if (TUniversalObject* parent = top->SearchObjectByID(o->ParentID(), o->ParentID2(), false))
            target = parent->PrepareChildList();
      }
      target->AddOrUpdate(o, true, false, true);
    } else {
      warn(kObjectTypIDZeroWarning, o);
    }
  }
  aOtherList->DeInitializeSearchNext();
  FListStatus = TUniListStatus::lsReady;
}

void TUniversalList::UpdateImageIndex_WithTypList(const TUniversalList* aTypList_, bool aOnlyOneLevel) {
  if (!aTypList_) return;
  for (const auto& o : FItems) {
    const TUniversalObject* type = aTypList_->SearchObjectByTypID(o->TypID(), false);
    // An object whose type is not in the type list loses its former indexes and gets 0 for both.
    o->SetImageIndex(type ? type->ImageIndex() : 0);
    o->SetSelectedIndex(type ? type->SelectedIndex() : 0);
    if (!aOnlyOneLevel && o->ChildList()) o->ChildList()->UpdateImageIndex_WithTypList(aTypList_, false);
  }
}

// --- find and replace ----------------------------------------------------------------------

bool TUniversalList::FindAndReplace_ObjectID(std::int32_t aOldID_, std::int32_t aNewID_, std::uint8_t aOldID2_,
                                             std::uint8_t aNewID2_, bool aSetStatus_Changed) {
  // Equal old and new identifiers count as nothing to do and answer False, even if such an object
  // exists. Only the object itself is renumbered: ParentID values that refer to it keep the old
  // number and need FindAndReplace_ParentID.
  if (aOldID_ == aNewID_ && aOldID2_ == aNewID2_) return false;
  TUniversalObject* o = SearchObjectByID(aOldID_, aOldID2_, false);
  if (!o) return false;
  o->FID = aNewID_;
  o->FID2 = aNewID2_;
  if (aSetStatus_Changed) o->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_TypID(std::int32_t aOldTypID_, std::int32_t aNewTypID_, bool aSetStatus_Changed) {
  if (aOldTypID_ == aNewTypID_) return false;
  TUniversalObject* o = SearchObjectByTypID(aOldTypID_, false);
  if (!o) return false;
  o->FTypID = aNewTypID_;
  if (aSetStatus_Changed) o->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_ZuordnungNr(std::int32_t aOldZuordnungNr_, std::int32_t aNewZuordnungNr_,
                                                bool aSetStatus_Changed) {
  if (aOldZuordnungNr_ == aNewZuordnungNr_) return false;
  TUniversalObject* o = SearchObjectByZuordnungNr(aOldZuordnungNr_, false);
  if (!o) return false;
  o->FZuordnungNr = aNewZuordnungNr_;
  if (aSetStatus_Changed) o->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_ShortPropID(std::int32_t aTypID_, std::int32_t aOldPropID_,
                                                std::int32_t aNewPropID_, bool aSetStatus_Changed, bool aUseTypID) {
  if (aOldPropID_ == aNewPropID_) return false;
  TPropertyObject_Short* p = SearchShortPropertyByID(aTypID_, aOldPropID_, false, aUseTypID);
  if (!p) return false;
  p->SetID(aNewPropID_);
  if (aSetStatus_Changed) p->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_SortOrder(std::int32_t aTypID_, std::int32_t aOldSortOrder_,
                                              std::int32_t aNewSortOrder_, bool aSetStatus_Changed) {
  // Changes all matching objects of this one level, unlike the replacements above, which stop at
  // the first hit. Child lists are left alone.
  bool changed = false;
  for (const auto& o : FItems) {
    if (o->TypID() != aTypID_ || o->SortOrder() != aOldSortOrder_) continue;
    o->FSortOrder = aNewSortOrder_;
    if (aSetStatus_Changed) o->SetStatus_Changed(true);
    changed = true;
  }
  return changed;
}

bool TUniversalList::FindAndReplace_ParentID(std::int32_t aOldParentID_, std::uint8_t aOldParentID2_,
                                             std::int32_t aNewParentID_, std::uint8_t aNewParentID2_,
                                             bool aSetStatus_Changed, bool aStopAfterFirstObject) {
  bool changed = false;
  // Answers True when the walk is to end.
  std::function<bool(TUniversalList&)> visit = [&](TUniversalList& aList) {
    for (const auto& o : aList) {
      // Both parts of the parent identifier have to match. The nesting stays as it is; only the
      // stored numbers change.
      if (o->ParentID() == aOldParentID_ && o->ParentID2() == aOldParentID2_) {
        o->FParentID = aNewParentID_;
        o->FParentID2 = aNewParentID2_;
        if (aSetStatus_Changed) o->SetStatus_Changed(true);
        changed = true;
        if (aStopAfterFirstObject) return true;
      }
      if (o->ChildList() && o->ChildList()->Count() > 0 && visit(*o->ChildList())) return true;
    }
    return false;
  };
  visit(*this);
  return changed;
}

namespace {

/// The operation on every object of the tree; True when any answered True.
template <class Op>
bool ForEveryObject(const TUniversalList& aList, Op aOp) {
  bool any = false;
  // The compound assignment does not short-circuit, so the operation still runs on the remaining
  // objects after the first True. Writing it as a logical or with the result in front would stop
  // the replacing there.
  for (TUniversalObject* o : PreOrder(aList)) any |= aOp(*o);
  return any;
}

}  // namespace

bool TUniversalList::FindAndReplace_UnitDefID(std::int32_t aOldUnitDefID, std::int32_t aNewUnitDefID,
                                              bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps) {
  return ForEveryObject(*this, [&](TUniversalObject& o) {
    return o.Props() && o.Props()->FindAndReplace_UnitDefID(aOldUnitDefID, aNewUnitDefID, aSetStatus_Changed,
                                                            aEditOnlyNotServerSavedProps);
  });
}

bool TUniversalList::FindAndReplace_ChooseID(std::int32_t aOldChooseObjectID, std::int32_t aNewChooseObjectID,
                                             bool aSetStatus_Changed) {
  return ForEveryObject(*this, [&](TUniversalObject& o) {
    return o.Props() && o.Props()->FindAndReplace_ChooseID(aOldChooseObjectID, aNewChooseObjectID, aSetStatus_Changed);
  });
}

bool TUniversalList::FindAndReplace_GraphicLink_ID(std::uint8_t aGraphicTyp, std::int32_t aOldID, std::int32_t aNewID,
                                                   bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps) {
  return ForEveryObject(*this, [&](TUniversalObject& o) {
    bool any = o.Props() && o.Props()->FindAndReplace_GraphicLink_ID(aGraphicTyp, aOldID, aNewID, aSetStatus_Changed,
                                                                     aEditOnlyNotServerSavedProps);
    // The short properties are handled even if the full ones already reported a replacement, as
    // both lists can hold the same link.
    if (o.ShortProps())
      any |= o.ShortProps()->FindAndReplace_GraphicLink_ID(aGraphicTyp, aOldID, aNewID, aSetStatus_Changed,
                                                           aEditOnlyNotServerSavedProps);
    return any;
  });
}

bool TUniversalList::FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID,
                                                      std::int32_t aOldRowID, std::int32_t aNewRowID,
                                                      bool aSetStatus_Changed, const TUniversalList* aTypList,
                                                      bool aEditOnlyNotServerSavedProps) {
  return ForEveryObject(*this, [&](TUniversalObject& o) {
    bool any = o.Props() && o.Props()->FindAndReplace_ChooseRowIDValues(aChooseID, aTableID, aOldRowID, aNewRowID,
                                                                        aSetStatus_Changed,
                                                                        aEditOnlyNotServerSavedProps);
    // Only the short properties are given the type list; the full ones are replaced without it.
    if (o.ShortProps())
      any |= o.ShortProps()->FindAndReplace_ChooseRowIDValues(aChooseID, aTableID, aOldRowID, aNewRowID,
                                                              aSetStatus_Changed, aTypList,
                                                              aEditOnlyNotServerSavedProps);
    return any;
  });
}

bool TUniversalList::FindAndReplace_DocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID,
                                               std::int32_t aNewDocumentID, std::int32_t aOldDocumentID2,
                                               std::int32_t aNewDocumentID2, bool aSetStatus_Changed,
                                               bool aEditOnlyNotServerSavedProps) {
  return ForEveryObject(*this, [&](TUniversalObject& o) {
    bool any = o.Props() && o.Props()->FindAndReplace_DocumentID(aLinkTyp, aOldDocumentID, aNewDocumentID,
                                                                 aOldDocumentID2, aNewDocumentID2, aSetStatus_Changed,
                                                                 aEditOnlyNotServerSavedProps);
    if (o.ShortProps())
      any |= o.ShortProps()->FindAndReplace_LinkDocumentID(aLinkTyp, aOldDocumentID, aNewDocumentID, aOldDocumentID2,
                                                           aNewDocumentID2, aSetStatus_Changed,
                                                           aEditOnlyNotServerSavedProps);
    return any;
  });
}

namespace {

// Starts at the first object of the top list, so calling it on a child list converts the whole
// tree as well. The conversion is passed as a member pointer, which lets both directions share
// this loop.
bool ConvertTree(TUniversalList& aList, bool (TPropertyList::*aConvert)()) {
  TUniversalObject* o = aList.TopList()->Get(0);
  if (!o) return false;
  bool any = false;
  for (; o; o = o->GetNext())
    if (o->Props()) any |= (o->Props()->*aConvert)();
  return any;
}

}  // namespace

bool TUniversalList::ConvertPropertyKind_ImagesToStreams() {
  // Tested before ConvertTree, so that index 0 is not requested from an empty list.
  if (TopList()->Count() == 0) return false;
  return ConvertTree(*this, &TPropertyList::ConvertPropertyKind_ImagesToStreams);
}

bool TUniversalList::ConvertPropertyKind_StreamsToImages() {
  if (TopList()->Count() == 0) return false;
  return ConvertTree(*this, &TPropertyList::ConvertPropertyKind_StreamsToImages);
}

// --- enumeration and text search -----------------------------------------------------------

void TUniversalList::EnumItems(const TUniEnumProc& aUniEnumProc, bool aWithChilds, bool aWithProps,
                               std::string& aUniTxt) {
  // Start and end calls are properly nested: a child list reports its own start and end between
  // those of its object, after the references and properties. The same text goes by reference
  // through all calls, so the callback can build up its output in it.
  if (!aUniEnumProc) return;
  aUniEnumProc(TUniDataDef::udd_UniList_Start, this, nullptr, nullptr, nullptr, nullptr, aUniTxt);
  for (const auto& item : FItems) {
    TUniversalObject* o = item.get();
    aUniEnumProc(TUniDataDef::udd_UniObject_Start, this, o, nullptr, nullptr, nullptr, aUniTxt);
    // References are reported even when aWithProps is False; that switch covers only the full and
    // the short properties.
    if (TPropertyList_Short* refs = o->Refs()) {
      aUniEnumProc(TUniDataDef::udd_RefList_Start, this, o, nullptr, refs, nullptr, aUniTxt);
      refs->EnumItems(aUniEnumProc, aUniTxt);
      aUniEnumProc(TUniDataDef::udd_RefList_End, this, o, nullptr, refs, nullptr, aUniTxt);
    }
    if (aWithProps) {
      if (o->Props()) o->Props()->EnumItems(aUniEnumProc, aUniTxt);
      if (o->ShortProps()) o->ShortProps()->EnumItems(aUniEnumProc, aUniTxt);
    }
    if (aWithChilds && o->ChildList()) o->ChildList()->EnumItems(aUniEnumProc, aWithChilds, aWithProps, aUniTxt);
    aUniEnumProc(TUniDataDef::udd_UniObject_End, this, o, nullptr, nullptr, nullptr, aUniTxt);
  }
  aUniEnumProc(TUniDataDef::udd_UniList_End, this, nullptr, nullptr, nullptr, nullptr, aUniTxt);
}

bool TUniversalList::SearchNameEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList,
                                  int& aResultCount, std::uint16_t aObjectArtAsSelectedIndex,
                                  std::int32_t aObjectZuordnungTyp) const {
  const std::string pattern = SearchPattern(aSearchObject);
  const std::uint32_t options = SearchOptions(aSearchObject);
  // Bits 5 and 6 admit objects whose status bit 0 is clear or set respectively. With both, all
  // objects are candidates; with neither, none is, and the search finds nothing whatever the
  // pattern.
  const bool withClear = aSearchObject.GetObjectStatusBit(5), withSet = aSearchObject.GetObjectStatusBit(6);
  std::vector<const TUniversalObject*> found;
  for (const TUniversalObject* o : PreOrder(*this)) {
    const bool flag = o->GetObjectStatusBit(0);
    if (((withClear && !flag) || (withSet && flag)) && NameMatchesPattern(options, o->Name(), pattern))
      found.push_back(o);
  }
  // Copies are made only after the search is complete. aResultCount is added to and not reset, so
  // several searches can share one counter, and the answer tells whether something matched, not
  // whether a copy was stored.
  for (const TUniversalObject* o : found) {
    TUniversalObject* copy = CopyResult(aResultList, o, aObjectArtAsSelectedIndex);
    if (!copy) continue;
    if (aObjectArtAsSelectedIndex == 7) copy->SetTypID(aObjectZuordnungTyp);
    ++aResultCount;
  }
  return !found.empty();
}

bool TUniversalList::SearchPropNameEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList,
                                      int& aResultCount, std::uint16_t aObjectArtAsSelectedIndex,
                                      bool aSearchInTableCols) const {
  bool any = false;
  for (const TUniversalObject* o : PreOrder(*this))
    if (o->Props())
      any |= o->Props()->SearchPropNameEx(aSearchObject, aResultList, aResultCount, aObjectArtAsSelectedIndex,
                                          nullptr, aSearchInTableCols);
  return any;
}

bool TUniversalList::SearchRefEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList,
                                 int& aResultCount, std::uint16_t aObjectArtAsSelectedIndex,
                                 std::int32_t aObjectZuordnungTyp) const {
  std::vector<const TUniversalObject*> found;
  for (const TUniversalObject* o : PreOrder(*this))
    if (RefsMatch(aSearchObject, *o)) found.push_back(o);
  for (const TUniversalObject* o : found) {
    TUniversalObject* copy = CopyResult(aResultList, o, aObjectArtAsSelectedIndex);
    if (!copy) continue;
    // Here any object art except 0 replaces the TypID of the copy, while SearchNameEx does so for
    // 7 only.
    if (aObjectArtAsSelectedIndex != 0) copy->SetTypID(aObjectZuordnungTyp);
    ++aResultCount;
  }
  return !found.empty();
}

// --- the property-name search of a full list -----------------------------------------------

bool TPropertyList::SearchPropNameEx(const TUniversalObject& aSearchObject, TUniversalList& aResultList,
                                     int& aResultCount, std::uint16_t aObjectArtAsSelectedIndex,
                                     const TPropertyObject* aTableProp, bool aSearchInTableCols) const {
  const std::string pattern = SearchPattern(aSearchObject);
  const std::uint32_t options = SearchOptions(aSearchObject);
  bool any = false;
  for (const auto& item : FItems) {
    const TPropertyObject* p = item.get();
    // In this mode the names of the properties themselves are not compared. Tables pass the search
    // on to their header row, with the mode switched off so that the column names are matched
    // there; other kinds are passed over.
    if (aSearchInTableCols) {
      if (const auto* table = dynamic_cast<const TPr_Table*>(p))
        any |= table->HeaderRow().SearchPropNameEx(aSearchObject, aResultList, aResultCount,
                                                   aObjectArtAsSelectedIndex, table, false);
      continue;
    }
    if (!NameMatchesPattern(options, p->Name(), pattern)) continue;
    // A property without an owner of its own falls back to the owner of the list; with neither
    // there is no object to show, and the hit is dropped.
    const TUniversalObject* owner = p->ParentObject() ? p->ParentObject() : ParentObject();
    if (!owner) continue;
    TUniversalObject* copy = CopyResult(aResultList, owner, aObjectArtAsSelectedIndex, false);
    if (!copy) continue;
    TPropertyList* props = copy->PreparePropertyList();
    if (aTableProp) {
      auto* table = dynamic_cast<TPr_Table*>(props->CopyItem(aTableProp));
      if (table) {
        // For a column hit the table is copied as a frame and its header emptied, so that the
        // result shows the table with just the column that matched.
        table->HeaderRow().Clear();
        table->HeaderRow().CopyItem(p);
      }
    } else {
      props->CopyItem(p);
    }
    // Counts hits, not objects: an owner with two matching properties adds 2.
    ++aResultCount;
    any = true;
  }
  return any;
}

}  // namespace cad::object
