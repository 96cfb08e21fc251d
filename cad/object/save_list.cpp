/*
 * Copies working objects for a save, applies the server's answer to the originals and carries the
 * IDs it assigned into other lists. A copy made by CopySaveItem keeps a link to its source object;
 * Update_SavedListFromServer pairs sent items with answer items by position and follows that link
 * to reach the original. The run fills the change tables with old and new IDs and deletions. The
 * notification and ID replacement methods read those tables, so they belong after a run and before
 * the next one, which empties them. Confirmed deletions wait until the walk is over, and then
 * pointers to freed items are cleared. The filters near the end work on the list before it is sent
 * and drop items that still refer to negative IDs.
 */
#include "cad/object/save_list.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "cad/object/pr_misc.h"

namespace cad::object {

namespace {

using K = TPropertyKind;
using S = TServerInfo;

// Shown when the answer holds a different number of objects than the sent list. It tells the user
// that the edited list is out of date and asks for a manual refresh or a restart.
constexpr const char* kLengthMismatch =
    "Die vom Server aktualisierte Liste hat nicht die gleiche Länge wie die abgeschickte Liste. Damit ist die "
    "bearbeitete Liste nicht mehr aktuell. Bitte aktualisieren Sie die Liste manuell oder starten das Programm neu!";

/// What an answer code asks of an item.
enum class TAnswer { Other, New, Changed, Deleted, NameExists, NewerExists, Error };

// Folds the server codes into the few cases the handlers tell apart. Four failure codes share
// Error and so reach the same event. A code not listed becomes Other, which means nothing to do
// for this item itself, though the handlers still look at what it contains.
TAnswer AnswerOf(TServerInfo aInfo) {
  switch (aInfo) {
    case S::siPrivateNew: return TAnswer::New;
    case S::siPrivateChanged: return TAnswer::Changed;
    case S::siPrivateDeleted: return TAnswer::Deleted;
    case S::siNameAlreadyExists: return TAnswer::NameExists;
    case S::siNewerObjectExists: return TAnswer::NewerExists;
    case S::siFalseSaveOrder:
    case S::siObjectNotExists:
    case S::siAccessDenied:
    case S::siError: return TAnswer::Error;
    default: return TAnswer::Other;
  }
}

// The three answers that leave the working item untouched and are only counted and passed to an
// event.
bool IsConflict(TAnswer a) { return a == TAnswer::NameExists || a == TAnswer::NewerExists || a == TAnswer::Error; }

std::vector<TUniversalObject*> PreOrder(const TUniversalList& aList) { return aList.AllObjects(); }

/// The object and every object below it.
std::vector<TUniversalObject*> Subtree(const TUniversalObject* aObject) {
  std::vector<TUniversalObject*> all{const_cast<TUniversalObject*>(aObject)};
  if (aObject->ChildList()) {
    // AllObjects leaves out the object that owns the list, so the result starts with the object
    // itself and is never empty.
    const auto below = aObject->ChildList()->AllObjects();
    all.insert(all.end(), below.begin(), below.end());
  }
  return all;
}

/// The objects whose child lists the access rule lets the walk enter, in pre-order.
void AccessibleObjects(const TUniversalList& aList, std::vector<TUniversalObject*>& aOut) {
  for (const auto& o : aList) {
    aOut.push_back(o.get());
    // The object has already been added at this point, so the access rule hides only what lies
    // below it. The child list is dereferenced without a test, which relies on HasObjectChilds
    // being false when there is no list.
    if (o->HasObjectChilds(TAccessKind::akAll)) AccessibleObjects(*o->ChildList(), aOut);
  }
}

// Counts the parent objects above the item. An object in the top list gives 0 because that list
// has no parent object; a grandchild of such an object gives 2. CarryOutRemovals sorts by this
// number.
int Depth(const TUniversalObject* aObject) {
  int d = 0;
  for (const TUniversalList* l = aObject->ParentList(); l && l->ParentObject(); l = l->ParentObject()->ParentList())
    ++d;
  return d;
}

// What a removal frees, so that no record keeps pointing at it.
void Owned(const TPropertyObject_Short* aShort, std::vector<const void*>& aOut);
// A row and its cells are separate addresses, and either can be the target of a pointer, so both
// are collected. This overload and the one for short properties call each other, hence the
// declaration ahead of them.
void Owned(const TRowPropertyList_Short* aRow, std::vector<const void*>& aOut) {
  aOut.push_back(aRow);
  for (const auto& cell : *aRow) Owned(cell.get(), aOut);
}
void Owned(const TPropertyObject_Short* aShort, std::vector<const void*>& aOut) {
  aOut.push_back(aShort);
  // A short table owns its rows, so a table of 2 rows with 3 cells each adds 9 addresses: the
  // table, 2 rows and 6 cells.
  if (const auto* table = dynamic_cast<const TPr_Table_Short*>(aShort))
    for (int r = 0; r < table->RowCount(); ++r) Owned(table->GetRow(r), aOut);
}
void Owned(const TPropertyObject* aFull, std::vector<const void*>& aOut) {
  aOut.push_back(aFull);
  // The full form of a table has header columns instead of rows, and these are freed together with
  // it.
  if (const auto* table = dynamic_cast<const TPr_Table*>(aFull))
    for (const auto& col : table->HeaderRow()) aOut.push_back(col.get());
}
void Owned(const TUniversalObject* aObject, std::vector<const void*>& aOut) {
  // Children go with their parent, so the whole subtree is listed with the full properties, short
  // properties and references of each object. This must run while the object still exists.
  for (const TUniversalObject* o : Subtree(aObject)) {
    aOut.push_back(o);
    if (o->Props())
      for (const auto& p : *o->Props()) Owned(p.get(), aOut);
    for (const TPropertyList_Short* l : {o->ShortProps(), o->Refs()})
      if (l)
        for (const auto& p : *l) Owned(p.get(), aOut);
  }
}

/// Clears, in the tree, every reference to a freed item: a save object's SourceObject, a
/// property's or cell's SourceProperty.
void ForgetFreedIn(const TUniversalList& aList, const std::unordered_set<const void*>& aFreed) {
  // Compares addresses only. The source may already be freed here, so it must not be dereferenced.
  auto clear = [&](TCustomPropertyObject& p) {
    if (p.SourceProperty() && aFreed.count(p.SourceProperty())) p.SetSourceProperty(nullptr);
  };
  for (TUniversalObject* o : aList.AllObjects()) {
    // With the link cleared, later users of the sent copy, such as
    // TableReferenzUpdate_AfterTypSave, see null and skip it.
    if (auto* saved = dynamic_cast<TUniversalSaveObject*>(o); saved && aFreed.count(saved->SourceObject()))
      saved->SetSourceObject(nullptr);
    if (o->Props())
      for (const auto& p : *o->Props()) clear(*p);
    for (const TPropertyList_Short* l : {o->ShortProps(), o->Refs()}) {
      if (!l) continue;
      for (const auto& p : *l) {
        clear(*p);
        // Cells carry their own source link, which clearing the link of the table does not reach.
        if (auto* table = dynamic_cast<TPr_Table_Short*>(p.get()))
          for (int r = 0; r < table->RowCount(); ++r)
            for (const auto& cell : *table->GetRow(r)) clear(*cell);
      }
    }
  }
}

}  // namespace

// --- save objects and the change tables ------------------------------------------------------

TUniversalSaveList* TUniversalSaveObject::PrepareSaveChildList() {
  // Creates the child list on the first call only, with this object as its parent; later calls
  // return the same list. If a child list of another type is already there, the cast answers null.
  if (!FChildList) FChildList = std::make_unique<TUniversalSaveList>(this);
  return dynamic_cast<TUniversalSaveList*>(FChildList.get());
}

// Empties the tables without touching the objects they point to, since the records do not own
// them. Update_SavedListFromServer calls it so that changes from an earlier save are not applied a
// second time.
void TUniversalSaveList::ClearMemory() {
  FSavedNewObject.clear();
  FSavedNewProps.clear();
  FSavedNewShortProps.clear();
  FSavedNewTableRows.clear();
  FSavedNewTableCol.clear();
  FDeletedObject.clear();
  FDeletedProps.clear();
  FDeletedShortProps.clear();
  FDeletedTableRows.clear();
}

// The object must already carry its new IDs: the new half of the record is read from it, while the
// old half has to be passed in because the object no longer knows it. A null object is reported
// and not recorded.
void TUniversalSaveList::AddNewSavedObject(std::int32_t aOldID, std::uint8_t aOldID2, std::int32_t aOldTypID,
                                           TUniversalObject* aObjectReferenz) {
  if (!aObjectReferenz) {
    ReportUniError<EUniListError>("Das angegebene Objekt ist kein Universalobjekt.");
    return;
  }
  Record(FSavedNewObject, {aOldID, aOldID2, aObjectReferenz->ID(), aObjectReferenz->ID2(), aOldTypID,
                           aObjectReferenz->TypID(), aObjectReferenz});
}

TUniversalSaveObject* TUniversalSaveList::CopySaveItem(TUniversalObject* aItemToCopy, bool aCopyProperties,
                                                       bool aCopyChildLists) {
  if (!aItemToCopy) return nullptr;
  try {
    // The parent IDs come from this list, not from the item, because the copy hangs in the save
    // tree and not in the tree of its source.
    auto copy = std::make_unique<TUniversalSaveObject>(aItemToCopy->ID(), aItemToCopy->ID2(), aItemToCopy->TypID(),
                                                       GetParentID(), GetParentID2(), std::string(), this);
    auto* added = static_cast<TUniversalSaveObject*>(Add(std::move(copy)));
    added->Assign(aItemToCopy, aCopyProperties, aCopyChildLists, 0);
    // This link is the only way back from the sent copy to the working object. Without it Pair
    // ignores the server's answer for this item.
    added->SetSourceObject(aItemToCopy);
    return added;
  } catch (const std::bad_alloc& e) {
    ReportUniError<EUniListError>(e.what());
    return nullptr;
  }
}

// Clears only the pointers and keeps the records. The IDs in them are still needed by the
// notification and replacement methods, so whoever reads a record must expect a null reference
// after direct deletion.
void TUniversalSaveList::ForgetFreed(const std::vector<const void*>& aFreed) {
  auto freed = [&](const void* p) { return p && std::find(aFreed.begin(), aFreed.end(), p) != aFreed.end(); };
  for (auto& r : FSavedNewObject)
    if (freed(r.Referenz)) r.Referenz = nullptr;
  for (auto* table : {&FSavedNewProps, &FSavedNewShortProps})
    for (auto& r : *table)
      if (freed(r.PropReferenz)) r.PropReferenz = nullptr;
  for (auto& r : FSavedNewTableRows)
    if (freed(r.RowReferenz)) r.RowReferenz = nullptr;
  for (auto& r : FSavedNewTableCol)
    if (freed(r.ColReferenz)) r.ColReferenz = nullptr;
  for (auto& r : FDeletedObject)
    if (freed(r.Referenz)) r.Referenz = nullptr;
  for (auto* table : {&FDeletedProps, &FDeletedShortProps})
    for (auto& r : *table)
      if (freed(r.PropReferenz)) r.PropReferenz = nullptr;
  for (auto& r : FDeletedTableRows)
    if (freed(r.RowReferenz)) r.RowReferenz = nullptr;
}

// --- applying the server's answer ------------------------------------------------------------

/// One run of Update_SavedListFromServer: the pair handlers and the removals they leave for
/// after the walk.
class TSavedListUpdate {
 public:
  TSavedListUpdate(TUniversalSaveList& aList, bool aDeleteValuesDirectly, bool aUpdateParentObjectStatus)
      : L(aList), FDirect(aDeleteValuesDirectly), FParentStatus(aUpdateParentObjectStatus) {}

  // Handles one sent item c and the answer item s at the same position; o is the working object
  // behind c. Nothing happens if c is not a save object, has no source or has no answer. The
  // object itself is settled first, then its properties, because the property records store the
  // IDs the object has after the save.
  void Pair(TUniversalObject* c, TUniversalObject* s) {
    auto* sent = dynamic_cast<TUniversalSaveObject*>(c);
    if (!sent || !s) return;
    TUniversalObject* o = sent->SourceObject();
    if (!o) return;
    // The top list is noted now, since a removed object can no longer be asked for it.
    // CarryOutRemovals later searches these trees for pointers to freed items.
    if (o->ParentList()) FWorkingTrees.insert(o->ParentList()->TopList());
    const TAnswer a = AnswerOf(s->ServerInfo());
    switch (a) {
      case TAnswer::New: {
        // The old IDs are read before they are overwritten below, as AddNewSavedObject needs both.
        // An object sent as -5 and answered as 812 is recorded as -5 to 812.
        const std::int32_t oldID = o->ID(), oldTyp = o->TypID();
        const std::uint8_t oldID2 = o->ID2();
        o->FID = s->ID();
        o->FID2 = s->ID2();
        o->FParentID = s->ParentID();
        o->FParentID2 = s->ParentID2();
        o->FTypID = s->TypID();
        TakeUpdateData(*o, *s, true);
        if (L.SaveNewValues) L.AddNewSavedObject(oldID, oldID2, oldTyp, o);
        // Direct children still name the old ID as their parent. Deeper levels need nothing here,
        // because their parent's ID has not changed by this step.
        if (o->HasObjectChilds(TAccessKind::akAll))
          for (const auto& child : *o->ChildList()) {
            child->SetParentID(o->ID());
            child->SetParentID2(o->ID2());
          }
        break;
      }
      case TAnswer::Changed: TakeUpdateData(*o, *s, false); break;
      case TAnswer::Deleted:
        // Recorded while o is still valid. With direct deletion the pointer in the record is set
        // to null after the removal, but the IDs stay.
        if (L.SaveDeletedValues) L.Record(L.FDeletedObject, {o->ID(), o->ID2(), o->TypID(), o});
        // Not deleted at once, because the sent copies of its children come later in the walk and
        // still point into this subtree.
        if (FDirect) Later(Depth(o), 0, o, [o] { o->Delete(); });
        else o->SetServerInfo(S::siDeletedSuccess);
        c->SetServerInfo(S::siDeletedSuccess);
        return;
      // An object that has no answer of its own can still contain properties that were saved, so
      // the code goes on to them.
      case TAnswer::Other: break;
      default:
        Conflict(a, L.OnUONameAlreadyExistsCheck, L.OnUONewObjectExistsCheck, L.OnUOErrorCheck, o, s);
        return;
    }
    // Properties, columns, rows and cells all use the depth of the object that holds them, so they
    // sort ahead of that object and behind anything deeper.
    const int depth = Depth(o);
    if (c->Props() && s->Props()) Properties(*o, *c->Props(), *s->Props(), depth);
    if (c->ShortProps() && s->ShortProps()) ShortProperties(*o, *c->ShortProps(), *s->ShortProps(), depth);
  }

  /// The removals, deepest first (inside an object before the object itself).
  void CarryOutRemovals() {
    // Removing a parent first would free items that a later entry still has to remove. If an
    // object at depth 0 and a property of its child at depth 1 are both deleted, the property goes
    // first, then the object. At equal depth the order is cell, column or row, property, object;
    // entries that tie keep the order of the walk.
    std::stable_sort(FLater.begin(), FLater.end(), [](const TLater& x, const TLater& y) {
      return x.Depth != y.Depth ? x.Depth > y.Depth : x.Inner > y.Inner;
    });
    std::vector<const void*> freed;
    for (const TLater& r : FLater) {
      // The addresses must be collected before the removal, because Owned walks through the item.
      r.Collect(freed);
      r.Remove();
    }
    // No direct removals means no dangling pointers, so the search through all trees is skipped.
    if (freed.empty()) return;
    L.ForgetFreed(freed);
    // The sent list and the working trees must not keep pointing at what went.
    const std::unordered_set<const void*> gone(freed.begin(), freed.end());
    ForgetFreedIn(L, gone);
    for (TUniversalList* top : FWorkingTrees) ForgetFreedIn(*top, gone);
  }

  // Counted even when no handler is attached to the event; it becomes the return value of the run.
  int Conflicts = 0;

 private:
  struct TLater {
    int Depth;
    int Inner;  // 0 object, 1 property, 2 column or row, 3 cell
    std::function<void(std::vector<const void*>&)> Collect;
    std::function<void()> Remove;
  };

  template <class T>
  void Later(int aDepth, int aInner, T* aItem, std::function<void()> aRemove) {
    // Owned is chosen by the static type of the item, so the pointer must have its real kind here:
    // object, full property, short property or row.
    FLater.push_back({aDepth, aInner, [aItem](std::vector<const void*>& out) { Owned(aItem, out); },
                      std::move(aRemove)});
  }
  /// A confirmed deletion: the sent copy is marked; the item is removed after the walk
  /// (DeleteValuesDirectly) or marked.
  template <class List, class Item>
  void DeleteOrMark(List* aList, Item* aItem, TCustomPropertyObject* aSentCopy, int aDepth, int aInner) {
    if (aSentCopy) aSentCopy->SetPropServerInfo(S::siDeletedSuccess);
    // Without an owning list there is nothing to remove from, so the item is then marked as
    // deleted even in direct mode.
    if (FDirect && aList) Later(aDepth, aInner, aItem, [aList, aItem] { aList->Remove_ByProperty(aItem); });
    else aItem->SetPropServerInfo(S::siDeletedSuccess);
  }

  template <class Event, class Item>
  void FireConflict(const Event& aEvent, Item* aBefore, Item* aAfter) {
    // Counts before the call, so a handler that throws does not lose the conflict.
    ++Conflicts;
    if (aEvent) aEvent(&L, aBefore, aAfter);
  }
  template <class Event>
  void Conflict(TAnswer a, const Event& aName, const Event& aNewer, const Event& aError, TUniversalObject* o,
                TUniversalObject* s) {
    FireConflict(a == TAnswer::NameExists ? aName : a == TAnswer::NewerExists ? aNewer : aError, o, s);
  }
  void PropConflict(TAnswer a, TCustomPropertyObject* p, TCustomPropertyObject* q, TPropertySource aSource,
                    TCustomPropertyObject* aTable, TRowPropertyList_Short* aRow) {
    const TPropCheckEvent& e = a == TAnswer::NameExists    ? L.OnPropNameAlreadyExistsCheck
                               : a == TAnswer::NewerExists ? L.OnPropNewObjectExistsCheck
                                                           : L.OnPropErrorCheck;
    ++Conflicts;
    if (e) e(&L, p, q, aSource, aTable, aRow);
  }

  void TakeUpdateData(TUniversalObject& o, const TUniversalObject& s, bool aAll) {
    o.FSecurityValue = s.SecurityValue();
    o.FLastUpdate = s.LastUpdate();
    o.FUpdateNr = s.UpdateNr();
    // The assignment number is taken only for new objects; for changed ones the working value
    // stays.
    if (aAll) o.FZuordnungNr = s.ZuordnungNr();
    o.SetServerInfo(S::siNone);
    // Only done when the caller of Update_SavedListFromServer asked for the parent status to be
    // updated.
    if (FParentStatus) o.SetParentObjectFlag8();
    o.ResetStatus(false);
  }
  // Used for full and short properties, columns and cells alike. It leaves the ID alone, so a
  // caller that needs the new ID has to set it itself.
  static void TakeUpdateData(TCustomPropertyObject& p, const TCustomPropertyObject& q, bool aResetWithoutTables) {
    p.SetLastUpdate(q.LastUpdate());
    p.SetUpdateNr(q.UpdateNr());
    p.SetPropServerInfo(S::siNone);
    p.ResetStatus(aResetWithoutTables, false);
  }
  static void TakeSecurity(TPropertyObject& p, const TPropertyObject& q) {
    p.SetPropSecurityValue(q.PropSecurityValue());
  }

  // Answer and sent list are matched by index, and the sent property leads to the working one
  // through its source link. The working list may therefore have other items or another order.
  // Answers of kind pkError, or beyond the end of the sent list, are passed over.
  void Properties(TUniversalObject& o, TPropertyList& aSent, TPropertyList& aAnswer, int aDepth) {
    for (int i = 0; i < aAnswer.Count(); ++i) {
      TPropertyObject* q = aAnswer.Get(i);
      if (q->PropertyKind() == K::pkError || i >= aSent.Count()) continue;
      auto* p = dynamic_cast<TPropertyObject*>(aSent.Get(i)->SourceProperty());
      if (!p) continue;
      const TAnswer a = AnswerOf(q->PropServerInfo());
      if (a == TAnswer::New || a == TAnswer::Changed) {
        // Kept before SetID so that the record can hold both IDs. A changed property keeps its ID
        // and is not recorded.
        const std::int32_t oldID = p->ID();
        if (a == TAnswer::New) p->SetID(q->ID());
        TakeSecurity(*p, *q);
        TakeUpdateData(*p, *q, true);
        if (a == TAnswer::New && L.SaveNewValues)
          L.Record(L.FSavedNewProps, {o.ID(), o.ID2(), o.TypID(), oldID, p->ID(), p});
      } else if (a == TAnswer::Deleted) {
        if (L.SaveDeletedValues) L.Record(L.FDeletedProps, {o.ID(), o.ID2(), o.TypID(), p->ID(), p});
        // Skipping the rest for a deleted property also means that no column of it is queued, so
        // nothing is removed twice.
        DeleteOrMark(o.Props(), p, aSent.Get(i), aDepth, 1);
        continue;
      } else if (IsConflict(a)) {
        PropConflict(a, p, q, TPropertySource::psProperty, nullptr, nullptr);
        continue;
      }
      auto* qt = dynamic_cast<TPr_Table*>(q);
      auto* pt = dynamic_cast<TPr_Table*>(p);
      auto* ct = dynamic_cast<TPr_Table*>(aSent.Get(i));
      // Reached for new, changed and unanswered properties, because a table can have changed
      // columns while the table itself has no answer.
      if (qt && pt && qt->ColCount() > 0) Columns(o, *pt, ct, *qt, aDepth);
    }
  }

  void Columns(TUniversalObject& o, TPr_Table& p, TPr_Table* aSent, TPr_Table& q, int aDepth) {
    // Columns are matched by index directly in the working table. That holds only while no column
    // is removed during the loop: with A, B, C and B deleted at once, C would move to index 1 and
    // the answer at index 2 would find no column.
    for (int k = 0; k < q.ColCount() && k < p.ColCount(); ++k) {
      TPropertyObject* pc = p.GetCol(k);
      TPropertyObject* qc = q.GetCol(k);
      const TAnswer a = AnswerOf(qc->PropServerInfo());
      if (a == TAnswer::New || a == TAnswer::Changed) {
        const std::int32_t oldID = pc->ID();
        if (a == TAnswer::New) {
          pc->SetID(qc->ID());
          if (L.SaveNewTableCols) L.Record(L.FSavedNewTableCol, {o.ID(), o.TypID(), p.ID(), oldID, pc->ID(), pc});
        }
        TakeSecurity(*pc, *qc);
        TakeUpdateData(*pc, *qc, false);
      } else if (a == TAnswer::Deleted) {
        if (aSent && k < aSent->ColCount()) aSent->GetCol(k)->SetPropServerInfo(S::siDeletedSuccess);
        if (FDirect) {
          TPr_Table* table = &p;
          // The index is looked up when the removal runs, not stored now, since an earlier removal
          // from the same table may have shifted the columns.
          Later(aDepth, 2, pc, [table, pc] { table->DeleteCol(table->HeaderRow().IndexOfProperty(pc)); });
        } else {
          pc->SetPropServerInfo(S::siDeletedSuccess);
        }
      } else if (IsConflict(a)) {
        PropConflict(a, pc, qc, TPropertySource::psTableProperty, &p, nullptr);
      }
    }
  }

  void ShortProperties(TUniversalObject& o, TPropertyList_Short& aSent, TPropertyList_Short& aAnswer, int aDepth) {
    // Works like Properties, with the sent list as the bridge to the working item. New and changed
    // answers are treated alike here: the ID of a short property is not replaced and no record is
    // made.
    for (int i = 0; i < aAnswer.Count() && i < aSent.Count(); ++i) {
      TPropertyObject_Short* q = aAnswer.Get(i);
      auto* p = dynamic_cast<TPropertyObject_Short*>(aSent.Get(i)->SourceProperty());
      if (!p) continue;
      const TAnswer a = AnswerOf(q->PropServerInfo());
      if (a == TAnswer::New || a == TAnswer::Changed) {
        TakeUpdateData(*p, *q, true);
      } else if (a == TAnswer::Deleted) {
        DeleteOrMark(o.ShortProps(), p, aSent.Get(i), aDepth, 1);
        continue;
      } else if (IsConflict(a)) {
        PropConflict(a, p, q, TPropertySource::psShortProperty, nullptr, nullptr);
        continue;
      }
      auto* qt = dynamic_cast<TPr_Table_Short*>(q);
      auto* pt = dynamic_cast<TPr_Table_Short*>(p);
      auto* ct = dynamic_cast<TPr_Table_Short*>(aSent.Get(i));
      // A table needs all three forms, as Rows takes the old row ID from the sent copy and marks
      // deletions there.
      if (qt && pt && ct && qt->RowCount() > 0) Rows(o, *pt, *ct, *qt, aDepth);
    }
  }

  void TakeRowID(TUniversalObject& o, TPr_Table_Short& p, TRowPropertyList_Short& pr, TRowPropertyList_Short& cr,
                 const TRowPropertyList_Short& qr) {
    // The old ID comes from the sent row, which is not altered here. The working row takes the
    // server's ID before the record is written, because the record reads the new ID from it.
    const std::int32_t oldRowID = cr.RowID();
    pr.SetRowID(qr.RowID());
    if (L.SaveNewTableRows)
      L.Record(L.FSavedNewTableRows, {o.ID(), o.ID2(), o.TypID(), p.ID(), oldRowID, pr.RowID(), &pr});
    TakeRowData(pr, qr);
  }
  static void TakeRowData(TRowPropertyList_Short& pr, const TRowPropertyList_Short& qr) {
    pr.SetLastUpdate(qr.LastUpdate());
    pr.SetUpdateNr(qr.UpdateNr());
    pr.SetPropServerInfo(S::siNone);
    pr.ResetStatus();
  }

  void Rows(TUniversalObject& o, TPr_Table_Short& p, TPr_Table_Short& ct, TPr_Table_Short& q, int aDepth) {
    // The three tables run side by side by index, and the shortest one ends the loop. As with
    // columns, this depends on rows not being removed before the walk is over.
    for (int r = 0; r < ct.RowCount() && r < p.RowCount() && r < q.RowCount(); ++r) {
      TRowPropertyList_Short* pr = p.GetRow(r);
      TRowPropertyList_Short* cr = ct.GetRow(r);
      TRowPropertyList_Short* qr = q.GetRow(r);
      bool tookRowID = false;
      const TAnswer a = AnswerOf(qr->PropServerInfo());
      if (a == TAnswer::New) {
        TakeRowID(o, p, *pr, *cr, *qr);
        tookRowID = true;
      } else if (a == TAnswer::Changed) {
        TakeRowData(*pr, *qr);
      } else if (a == TAnswer::Deleted) {
        cr->SetPropServerInfo(S::siDeletedSuccess);
        if (L.SaveDeletedTableRows) L.Record(L.FDeletedTableRows, {o.ID(), o.TypID(), p.ID(), cr->RowID(), cr});
        if (FDirect) {
          TPr_Table_Short* table = &p;
          Later(aDepth, 2, pr, [table, pr] { table->RemoveRow(pr); });
        } else {
          pr->SetPropServerInfo(S::siDeletedSuccess);
        }
        // The cells of a deleted row go with it, so they must not be queued on their own.
        continue;
      } else if (a == TAnswer::NewerExists || a == TAnswer::Error) {
        ++Conflicts;
        const TTableRowCheckEvent& e =
            a == TAnswer::NewerExists ? L.OnTableRowNewObjectExistsCheck : L.OnTableRowErrorCheck;
        if (e) e(&L, pr, qr, &ct);
        // After a conflict the cells keep their local state, including their change status.
        continue;
      }
      // A row answered only through its first cell still takes the server's row ID.
      if (!tookRowID && q.GetRow(0)->Count() > 0 && qr->Count() > 0 &&
          qr->Get(0)->PropServerInfo() == S::siPrivateNew && pr->RowID() < 0)
        TakeRowID(o, p, *pr, *cr, *qr);
      Cells(*pr, *cr, *qr, ct, aDepth);
    }
  }

  void Cells(TRowPropertyList_Short& pr, TRowPropertyList_Short& cr, TRowPropertyList_Short& qr,
             TPr_Table_Short& ct, int aDepth) {
    for (int k = 0; k < pr.Count() && k < qr.Count(); ++k) {
      TPropertyObject_Short* cell = pr.Get(k);
      TPropertyObject_Short* answer = qr.Get(k);
      const TAnswer a = AnswerOf(answer->PropServerInfo());
      if (a == TAnswer::New || a == TAnswer::Changed) {
        TakeUpdateData(*cell, *answer, false);
      } else if (a == TAnswer::Deleted) {
        // The sent row may have fewer cells than the working row; then there is no sent copy to
        // mark, and only the working cell is handled.
        DeleteOrMark(&pr, cell, k < cr.Count() ? cr.Get(k) : nullptr, aDepth, 3);
      } else if (IsConflict(a)) {
        PropConflict(a, cell, answer, TPropertySource::psTableShortProperty, &ct, &pr);
      }
    }
  }

  TUniversalSaveList& L;
  const bool FDirect;
  const bool FParentStatus;
  // Filled during the walk and worked off once by CarryOutRemovals.
  std::vector<TLater> FLater;
  // A set, so that a tree is searched once however many of its objects were saved.
  std::set<TUniversalList*> FWorkingTrees;
};

int TUniversalSaveList::Update_SavedListFromServer(TUniversalList* aListAfterSave, bool aDeleteValuesDirectly,
                                                   bool /*aUpdateChildParentIDs*/, bool aUpdateParentObjectStatus) {
  // Zero is returned for an empty list, for a length mismatch and for a run without conflicts. The
  // caller learns of a mismatch through the reported error, not through the result.
  if (Count() == 0) return 0;
  // Objects are paired purely by position, so the counts over all levels must agree, or answers
  // would land on the wrong objects. The test comes before ClearMemory, so a refused answer leaves
  // the earlier tables in place.
  if (!aListAfterSave || aListAfterSave->CountOfAllObjects() != CountOfAllObjects()) {
    ReportUniError<EUniListError>(kLengthMismatch);
    return 0;
  }
  ClearMemory();
  TSavedListUpdate update(*this, aDeleteValuesDirectly, aUpdateParentObjectStatus);
  // Both lists must be walked with the same search type and order, otherwise the positions no
  // longer correspond.
  InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  aListAfterSave->InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  TUniversalObject* c = GetNextObject();
  TUniversalObject* s = aListAfterSave->GetNextObject();
  while (c) {
    try {
      update.Pair(c, s);
    } catch (const std::exception&) {
      // ends this pair only
    }
    // Both cursors move outside the try block, so an exception in one pair cannot put the lists
    // out of step.
    c = GetNextObject();
    s = aListAfterSave->GetNextObject();
  }
  DeInitializeSearchNext();
  aListAfterSave->DeInitializeSearchNext();
  // Runs after both walks are closed, when no later pair can still need a working item that is
  // about to be freed.
  update.CarryOutRemovals();
  return update.Conflicts;
}

// --- ID-change notifications ---------------------------------------------------------------

void TUniversalSaveList::AfterObjectIDChangeUpdate(int aObjectArt, bool aIsTypObject,
                                                   const TAfterIDChangeProc& aAfterIDChangeProc) {
  if (!aAfterIDChangeProc) return;
  // One call for each recorded object. For types the type IDs are passed and the second ID is 0;
  // otherwise the object ID goes out with its second ID. The last four arguments, for property and
  // for row or column, stay 0.
  for (const auto& r : FSavedNewObject) {
    if (aIsTypObject) aAfterIDChangeProc(aObjectArt, r.OldTypID, r.NewTypID, 0, 0, 0, 0, 0, 0);
    else aAfterIDChangeProc(aObjectArt, r.OldID, r.NewID, r.OldID2, std::uint8_t(r.NewID2), 0, 0, 0, 0);
  }
}

void TUniversalSaveList::AfterPropIDChangeUpdate(int aObjectArt, bool aIsTypObject,
                                                 const TUniversalList* aSourceObjectList,
                                                 const TAfterIDChangeProc& aAfterIDChangeProc) {
  if (!aAfterIDChangeProc) return;
  for (const auto& r : FSavedNewProps) {
    if (aIsTypObject) {
      // The type ID is passed as both old and new value because only the property ID has changed.
      aAfterIDChangeProc(aObjectArt, r.TypID, r.TypID, 0, 0, r.OldPropID, r.NewPropID, 0, 0);
      continue;
    }
    if (!aSourceObjectList || aSourceObjectList->Count() == 0) continue;
    std::vector<TUniversalObject*> objects;
    AccessibleObjects(*aSourceObjectList, objects);
    // A property belongs to a type, so each reachable object of that type is reported. Two new
    // properties and five such objects give ten calls. The record holds the type ID as it was
    // after the save, so the source list must already carry the new type IDs.
    for (const TUniversalObject* o : objects)
      if (o->TypID() == r.TypID)
        aAfterIDChangeProc(aObjectArt, o->ID(), o->ID(), o->ID2(), o->ID2(), r.OldPropID, r.NewPropID, 0, 0);
  }
}

void TUniversalSaveList::AfterTableColIDChangeUpdate(int aObjectArt, bool aIsTypObject,
                                                     const TAfterIDChangeProc& aAfterIDChangeProc) {
  if (!aAfterIDChangeProc) return;
  for (const auto& r : FSavedNewTableCol) {
    // Object and table property are unchanged, so their IDs appear twice; only the last two
    // arguments differ.
    const std::int32_t x = aIsTypObject ? r.TypID : r.ID;
    aAfterIDChangeProc(aObjectArt, x, x, 0, 0, r.TablePropID, r.TablePropID, r.OldColID, r.NewColID);
  }
}

// Unlike the column version this passes the second object ID as well, since the row record stores
// it.
void TUniversalSaveList::AfterTableRowIDChangeUpdate(int aObjectArt, const TAfterIDChangeProc& aAfterIDChangeProc) {
  if (!aAfterIDChangeProc) return;
  for (const auto& r : FSavedNewTableRows)
    aAfterIDChangeProc(aObjectArt, r.ID, r.ID, r.ID2, r.ID2, r.TablePropID, r.TablePropID, r.OldRowID, r.NewRowID);
}

void TUniversalSaveList::AfterZuordnungIDChangeUpdate(int aObjectArt, std::int32_t aZuordnungTyp,
                                                      const TAfterIDChangeProc& aAfterIDChangeProc) {
  if (!aAfterIDChangeProc) return;
  // The property positions of the callback carry the given assignment type here, the same value
  // for old and new.
  for (const auto& r : FSavedNewObject)
    aAfterIDChangeProc(aObjectArt, r.OldID, r.NewID, r.OldID2, std::uint8_t(r.NewID2), aZuordnungTyp, aZuordnungTyp,
                       0, 0);
}

// --- carrying recorded ID changes into other lists ----------------------------------------

namespace {

bool Empty(const TUniversalList* aList) { return !aList || aList->Count() == 0; }

/// The replacement called again until it finds nothing more.
template <class Replace>
void Repeat(Replace aReplace) {
  // Ends only when the replacement reports no further hit, so each successful call has to use up
  // one match.
  while (aReplace()) {
  }
}

}  // namespace

void TUniversalSaveList::Update_SavedObjectIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  for (const auto& r : FSavedNewObject) {
    if (r.OldID == r.NewID) break;
    Repeat([&] { return aList->FindAndReplace_ObjectID(r.OldID, r.NewID, r.OldID2, std::uint8_t(r.NewID2), false); });
  }
}

void TUniversalSaveList::Update_SavedTypIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  for (const auto& r : FSavedNewObject)
    Repeat([&] { return aList->FindAndReplace_TypID(r.OldTypID, r.NewTypID, false); });
}

void TUniversalSaveList::Update_SavedTypImageIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  for (const auto& r : FSavedNewObject)
    Repeat([&] { return aList->FindAndReplace_ZuordnungNr(r.OldID, r.NewID, false); });
}

bool TUniversalSaveList::Update_SavedZuordnungID_Definition(TUniversalList* aList) {
  if (Empty(aList)) return false;
  bool changed = false;
  // Looks at the items of the given list only, not at their children. Both parts of the parent ID
  // must match, because the first part alone can occur with different second parts.
  for (const auto& r : FSavedNewObject)
    for (const auto& o : *aList)
      if (o->ParentID() == r.OldID && o->ParentID2() == r.OldID2) {
        o->FParentID = r.NewID;
        o->FParentID2 = std::uint8_t(r.NewID2);
        changed = true;
      }
  return changed;
}

void TUniversalSaveList::Update_SavedTypIDDefinitionForLastPropertyPages(TIntegerList2D* aLastSelectedPages) {
  if (!aLastSelectedPages || aLastSelectedPages->RowCount() == 0) return;
  for (const auto& r : FSavedNewObject) aLastSelectedPages->SearchAndReplace(r.OldTypID, r.NewTypID, 0);
}

void TUniversalSaveList::Update_SavedIDDefinitionForPartedPropertyPages(TIntegerDoubleList* aPartedPropertyPages) {
  if (!aPartedPropertyPages || aPartedPropertyPages->Count() == 0) return;
  for (const auto& r : FSavedNewObject) aPartedPropertyPages->SearchAndReplaceIntValue(r.OldID, r.NewID);
}

void TUniversalSaveList::Update_SavedPropertyPageIDDefinitionForGraphicLinks(TUniversalList* aList) {
  if (Empty(aList)) return;
  std::vector<TUniversalObject*> objects;
  // Collected once for all records, as replacing IDs inside properties does not change the tree.
  AccessibleObjects(*aList, objects);
  for (const auto& r : FSavedNewObject)
    for (TUniversalObject* o : objects)
      if (o->ShortProps()) o->ShortProps()->FindAndReplace_GraphicLinkPropertyPageID(r.OldID, r.NewID, false);
}

void TUniversalSaveList::Update_SavedUnitIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  for (const auto& r : FSavedNewObject) aList->FindAndReplace_UnitDefID(r.OldID, r.NewID, false, false);
}

void TUniversalSaveList::Update_SavedGraphicIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  // The link type is the low byte of the old type ID: 259 (0x103) gives 3.
  for (const auto& r : FSavedNewObject)
    aList->FindAndReplace_GraphicLink_ID(std::uint8_t(r.OldTypID & 0xFF), r.OldID, r.NewID, false, false);
}

void TUniversalSaveList::Update_SavedChooseIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  for (const auto& r : FSavedNewObject) aList->FindAndReplace_ChooseID(r.OldID, r.NewID, false);
}

void TUniversalSaveList::Update_SavedLinkDocumentIDDefinition(TUniversalList* aList, std::uint8_t aLinkTyp) {
  if (Empty(aList)) return;
  for (const auto& r : FSavedNewObject)
    aList->FindAndReplace_DocumentID(aLinkTyp, r.OldID, r.NewID, r.OldID2, r.NewID2, false, false);
}

bool TUniversalSaveList::Update_SavedLinkZuordnungDefinition(TUniversalList* aList, bool aIsTypList) {
  if (Empty(aList)) return false;
  std::vector<TUniversalObject*> objects;
  AccessibleObjects(*aList, objects);
  bool changed = false;
  for (const auto& r : FSavedNewObject) {
    // The property IDs in this list are IDs of saved objects or of their types; the flag chooses
    // which pair of the record applies.
    const std::int32_t oldID = aIsTypList ? r.OldTypID : r.OldID, newID = aIsTypList ? r.NewTypID : r.NewID;
    for (TUniversalObject* o : objects)
      if (o->Props())
        for (const auto& p : *o->Props())
          if (p->ID() == oldID) {
            p->SetID(newID);
            changed = true;
          }
  }
  return changed;
}

bool TUniversalSaveList::Update_SavedPropSourceIDDefinition(TUniversalList* aList, std::int32_t aDataDef) {
  if (Empty(aList)) return false;
  bool changed = false;
  // The result is joined with |=, which still evaluates the call on its right, so replacement goes
  // on in the remaining objects after the first hit.
  for (const auto& r : FSavedNewObject)
    for (const auto& o : *aList)
      if (o->Props())
        changed |= o->Props()->FindAndReplace_PropSourceID(r.OldID, r.OldID2, r.NewID, r.NewID2, false, aDataDef);
  return changed;
}

void TUniversalSaveList::Update_SavedPropIDDefinition(TUniversalList* aList) {
  if (Empty(aList)) return;
  // The type ID limits the replacement to one type. It was recorded after the object took its
  // server IDs, so for a new type it is the new type ID; type IDs in the list should be replaced
  // first.
  for (const auto& r : FSavedNewProps)
    Repeat([&] { return aList->FindAndReplace_ShortPropID(r.TypID, r.OldPropID, r.NewPropID, false, true); });
}

void TUniversalSaveList::Update_SavedConditionPropIDDefinition(TUniversalList* aTypList) {
  if (Empty(aTypList)) return;
  for (const auto& r : FSavedNewProps)
    for (const auto& o : *aTypList)
      if (o->TypID() == r.TypID && o->Props())
        o->Props()->FindAndReplace_SourceConditionID(r.OldPropID, r.NewPropID, false);
}

void TUniversalSaveList::Update_SavedRowIDDefinition_ForChooseProps(TUniversalList* aList,
                                                                    const TUniversalList* aTypList) {
  if (Empty(aList)) return;
  // The object ID in the record is the one after the save, while the row ID is given as old and
  // new.
  for (const auto& r : FSavedNewTableRows)
    aList->FindAndReplace_ChooseRowIDValues(r.ID, r.TablePropID, r.OldRowID, r.NewRowID, false, aTypList, false);
}

void TUniversalSaveList::TableReferenzUpdate_AfterTypSave(TUniversalList* aObjectList) {
  if (Empty(aObjectList)) return;
  for (TUniversalObject* item : PreOrder(*this)) {
    auto* saved = dynamic_cast<TUniversalSaveObject*>(item);
    // The source is null for a type that was deleted directly, and such a type is skipped.
    const TUniversalObject* type = saved ? saved->SourceObject() : nullptr;
    if (!type || !type->Props()) continue;
    const bool hasTable = std::any_of(type->Props()->begin(), type->Props()->end(),
                                      [](const auto& p) { return p->PropertyKind() == K::pkTable; });
    if (!hasTable) continue;
    // Starts from the top list, so objects outside the passed branch are updated too. All objects
    // of the type get their short properties matched again with the type's current properties.
    for (TUniversalObject* o : PreOrder(*aObjectList->TopList()))
      if (o->TypID() == type->TypID() && o->ShortProps()) o->ShortProps()->ReferenzUpdate(type->Props());
  }
}

// --- filters before a save -------------------------------------------------------------------

bool TUniversalSaveList::RemoveObjectsWhere(const std::function<bool(const TUniversalObject&)>& aRemove) {
  bool removed = false;
  // Starts at the top of the whole tree, even if the method is called on a child list.
  TUniversalObject* o = TopList()->Get(0);
  while (o) {
    if (!aRemove(*o)) {
      o = o->GetNext();
      continue;
    }
    // The next object outside the removed subtree: its children go with it.
    TUniversalObject* next = o->GetNextSiblingEx();
    o->Delete();
    removed = true;
    o = next;
  }
  return removed;
}

// Returns the number of objects found by their negative type ID. The out parameter counts what was
// removed only because it named a removed object as its parent; objects inside the subtree of a
// found object appear in neither number.
int TUniversalSaveList::RemoveObjects_WithNegativeTypID(int& aDeletedChildCount) {
  aDeletedChildCount = 0;
  int removed = 0;
  TUniversalList* top = TopList();
  for (;;) {
    // Each search starts again from the top, because the preceding removals may have freed any
    // position remembered in the tree.
    TUniversalObject* o = top->SearchObjectBy([](const TUniversalObject& x) { return x.TypID() < 0; }, false);
    if (!o) break;
    // The pairs of the removed subtree, whose dependants go as well.
    std::vector<std::pair<std::int32_t, std::uint8_t>> pairs;
    for (const TUniversalObject* x : Subtree(o)) pairs.emplace_back(x->ID(), x->ID2());
    o->Delete();
    ++removed;
    while (!pairs.empty()) {
      const auto [id, id2] = pairs.back();
      pairs.pop_back();
      // The pairs form a work list. If the removed object had ID 40 and another object names 40 as
      // its parent and has one child, both are removed, the count rises by 2, and their own IDs
      // join the list so that their dependants are found too.
      while (TUniversalObject* d = top->SearchObjectByParentID(id, id2, false)) {
        const std::vector<TUniversalObject*> dependants = Subtree(d);
        for (const TUniversalObject* x : dependants) pairs.emplace_back(x->ID(), x->ID2());
        aDeletedChildCount += static_cast<int>(dependants.size());
        d->Delete();
      }
    }
  }
  return removed;
}

bool TUniversalSaveList::RemoveObjects_WithNegativeParentIDOrZuordnungID() {
  return RemoveObjectsWhere([](const TUniversalObject& o) { return o.ParentID() < 0 || o.ZuordnungNr() < 0; });
}

bool TUniversalSaveList::RemoveObjects_WithNegativeParentID() {
  return RemoveObjectsWhere([](const TUniversalObject& o) { return o.ParentID() < 0; });
}

// Tests this list alone, without children or parents. It runs from the end so that a deletion does
// not shift the indexes still to be visited.
bool TUniversalSaveList::RemoveOneLevelObjects_WithNegativeParentID() {
  bool removed = false;
  for (int i = Count() - 1; i >= 0; --i)
    if (Get(i)->ParentID() < 0) removed |= Delete(i);
  return removed;
}

bool TUniversalSaveList::RemoveTypes_WithNegativeTypImageLink() {
  return RemoveObjectsWhere([](const TUniversalObject& o) { return o.ZuordnungNr() < 0; });
}

namespace {

/// Deletes, from the end, the list's properties that aRemove selects; answers how many.
template <class List, class Pred>
int RemoveFromList(List* aList, Pred aRemove) {
  if (!aList) return 0;
  int n = 0;
  // Counts only deletions the list confirms. Going backwards keeps the remaining indexes valid.
  for (int i = aList->Count() - 1; i >= 0; --i)
    if (aRemove(aList->Get(i)) && aList->Delete(i)) ++n;
  return n;
}

/// Deletes, from the end, the rows of a short table that aRemove selects.
template <class Pred>
int RemoveRows(TPr_Table_Short& aTable, Pred aRemove) {
  int n = 0;
  for (int r = aTable.RowCount() - 1; r >= 0; --r)
    if (aRemove(*aTable.GetRow(r)) && aTable.DeleteRow(r)) ++n;
  return n;
}

/// Deletes the full properties that aRemove selects, and the table columns it selects.
template <class Pred>
int RemovePropsAndColumns(TPropertyList* aList, Pred aRemove) {
  // Whole properties go first, so the columns of a table that is itself selected are neither
  // tested nor counted; the loop below sees only the tables that are left.
  int n = RemoveFromList(aList, aRemove);
  if (!aList) return n;
  for (const auto& p : *aList)
    if (auto* table = dynamic_cast<TPr_Table*>(p.get()))
      for (int k = table->ColCount() - 1; k >= 0; --k)
        if (aRemove(table->GetCol(k))) {
          table->DeleteCol(k);
          ++n;
        }
  return n;
}

bool HasNegative(const TIntegerList& aList) {
  return std::any_of(aList.Items().begin(), aList.Items().end(), [](std::int32_t v) { return v < 0; });
}

}  // namespace

int TUniversalSaveList::RemoveShortProperties_WithNegativeID() {
  int n = 0;
  for (TUniversalObject* o : PreOrder(*this)) {
    n += RemoveFromList(o->ShortProps(), [](const TPropertyObject_Short* p) { return p->ID() < 0; });
    // Tables that survived the first step are checked row by row. One cell with a negative ID
    // removes its whole row, which counts as one.
    if (o->ShortProps())
      for (const auto& p : *o->ShortProps())
        if (auto* table = dynamic_cast<TPr_Table_Short*>(p.get()))
          n += RemoveRows(*table, [](const TRowPropertyList_Short& row) {
            return std::any_of(row.begin(), row.end(), [](const auto& cell) { return cell->ID() < 0; });
          });
  }
  return n;
}

bool TUniversalSaveList::RemoveProperties_WithNegativeUnitID() {
  int n = 0;
  for (TUniversalObject* o : PreOrder(*this))
    n += RemoveFromList(o->Props(), [](const TPropertyObject* p) { return p->HasProperty_NegativeUnitID(); });
  return n > 0;
}

bool TUniversalSaveList::RemoveProperties_WithNegativeChooseObjectID() {
  // Properties that are not choose properties fail the cast and are kept.
  auto negative = [](const TPropertyObject* p) {
    const auto* c = dynamic_cast<const TPr_Choose*>(p);
    return c && c->ChooseObjectID() < 0;
  };
  int n = 0;
  for (TUniversalObject* o : PreOrder(*this)) {
    n += RemovePropsAndColumns(o->Props(), negative);
  }
  return n > 0;
}

// Checks default values in full properties and table columns, and chosen values in short
// properties and table rows. One negative entry in a list is enough to drop the property, column
// or row that holds it.
int TUniversalSaveList::RemoveProperties_WithNegativeChooseRows() {
  auto negativeDefault = [](const TPropertyObject* p) {
    const auto* c = dynamic_cast<const TPr_Choose*>(p);
    return c && HasNegative(c->DefaultValueIDList());
  };
  auto negativeValue = [](const TPropertyObject_Short* p) {
    const auto* c = dynamic_cast<const TPr_Choose_Short*>(p);
    return c && HasNegative(c->ValueIDList());
  };
  int n = 0;
  for (TUniversalObject* o : PreOrder(*this)) {
    n += RemovePropsAndColumns(o->Props(), negativeDefault);
    n += RemoveFromList(o->ShortProps(), negativeValue);
    if (o->ShortProps())
      for (const auto& p : *o->ShortProps())
        if (auto* table = dynamic_cast<TPr_Table_Short*>(p.get()))
          n += RemoveRows(*table, [&](const TRowPropertyList_Short& row) {
            return std::any_of(row.begin(), row.end(), [&](const auto& cell) { return negativeValue(cell.get()); });
          });
  }
  return n;
}

namespace {

template <class Test>
int RemoveGraphicLinks(const TUniversalList& aList, Test aTest) {
  int n = 0;
  // The same test is applied to the full and the short form of a graphic link, so it must be a
  // generic lambda that uses only members both forms have.
  for (TUniversalObject* o : PreOrder(aList)) {
    n += RemoveFromList(o->Props(), [&](const TPropertyObject* p) {
      const auto* l = dynamic_cast<const TPr_GraphicLink*>(p);
      return l && aTest(*l);
    });
    n += RemoveFromList(o->ShortProps(), [&](const TPropertyObject_Short* p) {
      const auto* l = dynamic_cast<const TPr_GraphicLink_Short*>(p);
      return l && aTest(*l);
    });
  }
  return n;
}

}  // namespace

int TUniversalSaveList::RemoveGraphicLinks_WithNegativeLinkID() {
  return RemoveGraphicLinks(*this, [](const auto& l) { return l.ZeichnungsID() < 0; });
}

int TUniversalSaveList::RemoveGraphicLinks_WithNegativeConstructionID() {
  return RemoveGraphicLinks(*this, [](const auto& l) { return HasNegative(l.ConstructionIDList()); });
}

bool TUniversalSaveList::RemoveServerSavedPropsWithNegativeCourceConditionID() {
  int n = 0;
  for (TUniversalObject* o : PreOrder(*this))
    n += RemoveFromList(o->Props(), [](const TPropertyObject* p) {
      // Restricted to properties with a positive ID. One marked as deleted stays in the list, so
      // that its deletion is still sent.
      return p->ID() > 0 && !p->Status_Deleted() && p->SourceConditionPropID() < 0;
    });
  return n > 0;
}

int TUniversalSaveList::UpdateObjectsToSaveAfterPropRemove() {
  int n = 0;
  // Meant to follow the filters: once they have taken out properties, an object may have no
  // changes left to send. Only this level is looped over, and deletions the list refuses are not
  // counted.
  for (int i = Count() - 1; i >= 0; --i)
    if (!Get(i)->HasObjectChanges(TSearchTyp::stAllChanging, false, false) && Delete(i)) ++n;
  return n;
}

void TUniversalSaveList::PreparePropSourceIDs() {
  auto prepare = [](TPropertyObject& p) {
    // Both contexts are checked on their own, so a negative source in one does not cost the
    // property its valid source in the other. The property itself stays, unlike in the filters
    // above.
    for (std::int32_t context : {1, 2})
      if (p.GetPropSourceIDex(context) < 0) p.DeletePropSourceValues(context);
  };
  for (const auto& o : *this) {
    if (!o->Props()) continue;
    for (const auto& p : *o->Props()) {
      prepare(*p);
      if (auto* table = dynamic_cast<TPr_Table*>(p.get()))
        for (const auto& col : table->HeaderRow()) prepare(*col);
    }
  }
}

}  // namespace cad::object
