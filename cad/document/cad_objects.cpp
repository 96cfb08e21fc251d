/*
 * Implements the tree behind a drawing: a list owns its nodes, and a node may own a further child
 * list, an entity list or both. Parents are reached through the list a node sits in, while the
 * stored parent ID is a separate number that the methods here keep up. Drawing, limits, snapping
 * and rectangle picks walk down this tree, and change marks walk up it. Creating floors, groups
 * and constructions needs a document on the list, since it supplies the IDs and is told the
 * current node. TCAD_ChooseList stands beside the tree: it holds plain pointers to entities and
 * sets their chosen flag.
 */
#include "cad/document/cad_objects.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_block.h"

#include <stdexcept>
#include <utility>

namespace cad::document {

using entities::TCAD_Entity;
using entities::TCAD_EntityList;
using entities::TFangContextInfo;
using entities::TParentDrawStates;
using entities::TRenderContextInfo;
using entities::TSelectDrawStyle;
using core::TPoint;
using core::TPoint3D;

namespace {

// Shifts only a to z, so 'b' becomes 'B' and other bytes stay as they are. Accented letters in
// UTF-8 therefore match only when written in the same case.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(const std::string& a, const std::string& b, bool aIgnoreCase) {
  if (!aIgnoreCase) return a == b;
  // Upper-casing here never changes the length, so names of different size cannot match and the
  // loop below may index both strings alike.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

// Turns a missing document into an exception. The New methods call it before they add a node, so a
// failed call leaves the list as it was.
TCAD_Document& RequireDocument(TCAD_Document* aDocument) {
  if (!aDocument) throw std::logic_error("Invalid class typecast");
  return *aDocument;
}

}  // namespace

// ---- TUniversalCADObject ----

TUniversalCADObject::TUniversalCADObject(int ID_, std::uint8_t TypID_, int ParentID_, std::string Name_,
                                         TUniversalCADList* ParentList_)
    : FName(std::move(Name_)), FID(ID_), FParentID(ParentID_), FTypID(TypID_), FParentList(ParentList_) {}

// Empties the entity list while the node's other members still exist; the members themselves are
// destroyed only after this body.
TUniversalCADObject::~TUniversalCADObject() {
  if (FEntities) FEntities->Clear();
}

const entities::TCAD_EntityListOwner* TUniversalCADObject::ParentNode() const { return ParentObject(); }

// The link upwards is the list that holds the node, not FParentID. A node without a list, or in a
// list without an owner, is a root and gives null.
TUniversalCADObject* TUniversalCADObject::ParentObject() const {
  return FParentList ? FParentList->ParentObject() : nullptr;
}

// The type decides what the node can hold: floors and groups get a child list, constructions an
// entity list. Other types get neither until a Prepare method is called.
void TUniversalCADObject::Initialize_Standard() {
  if (FTypID == ObjectTypeFloor || FTypID == ObjectTypeGroup) PrepareChildList();
  else if (FTypID == ObjectTypeConstruction) PrepareEntityList();
}

// An existing child list is kept. A new one takes its document from the node's own list, so a node
// that is not yet in a list passes on a null document, and NewFloor, NewGroup and NewConstruction
// would then throw.
void TUniversalCADObject::PrepareChildList() {
  if (!FChildList) FChildList = std::make_unique<TUniversalCADList>(this, GetCADDocument());
}

void TUniversalCADObject::PrepareEntityList() {
  if (FEntities) return;
  FEntities = std::make_unique<TCAD_EntityList>(GetCADDocument(), entities::TEntityListType::eltStandard);
  // Gives the entity list its way back to this node, and through it to the parents.
  FEntities->SetParentObject(this);
}

TCAD_Document* TUniversalCADObject::GetCADDocument() const {
  return FParentList ? FParentList->CADDocument() : nullptr;
}

bool TUniversalCADObject::HasObjectChilds() const { return FChildList && FChildList->Count() > 0; }

// With onlyOneLevel just the node's own entities count; otherwise the search goes down the child
// lists and ends at the first node that has some.
bool TUniversalCADObject::HasObjectEntities(bool onlyOneLevel) const {
  if (FEntities && FEntities->Count() > 0) return true;
  if (onlyOneLevel || !FChildList) return false;
  for (const auto& child : FChildList->Items())
    if (child->HasObjectEntities(false)) return true;
  return false;
}

TUniversalCADObject* TUniversalCADObject::TopObject() {
  TUniversalCADObject* node = this;
  while (TUniversalCADObject* parent = node->ParentObject()) node = parent;
  return node;
}

// Climbs from the node to the root and puts each parent's name in front. For C inside B inside A
// and the delimiter ".", the result grows from "C" to "B.C" to "A.B.C".
std::string TUniversalCADObject::NameWithParent(const std::string& DelimiterStr) const {
  std::string result = FName;
  for (const TUniversalCADObject* p = ParentObject(); p; p = p->ParentObject()) result = p->FName + DelimiterStr + result;
  return result;
}

// The walk starts at the node itself, so one hidden node on the path, this one included, makes the
// answer false.
bool TUniversalCADObject::Parentsvisible() const {
  for (const TUniversalCADObject* p = this; p; p = p->ParentObject())
    if (!p->FVisible) return false;
  return true;
}

bool TUniversalCADObject::ShellFangWithParents() const {
  for (const TUniversalCADObject* p = this; p; p = p->ParentObject())
    if (!p->FShellFang) return false;
  return true;
}

// Clears just the changed and deleted bits of this node. The standard bit, FCustomStatus and the
// parents keep their state.
void TUniversalCADObject::ResetStatus() {
  SetBit(FStatusDef, kChanged, false);
  SetBit(FStatusDef, kDeleted, false);
}

void TUniversalCADObject::SetName(const std::string& aValue) {
  FName = aValue;
  SetStatus_Changed(true);
}
void TUniversalCADObject::SetCustomName(const std::string& aValue) {
  FCustomName = aValue;
  SetStatus_Changed(true);
}
void TUniversalCADObject::SetID(int aValue) {
  FID = aValue;
  SetStatus_Changed(true);
}
void TUniversalCADObject::SetParentID(int aValue) {
  FParentID = aValue;
  SetStatus_Changed(true);
}
void TUniversalCADObject::SetTypID(std::uint8_t aValue) {
  FTypID = aValue;
  SetStatus_Changed(true);
}
void TUniversalCADObject::SetVisible(bool aValue) {
  // Unlike the setters above, an equal value returns early, so switching to the state already set
  // does not mark the node and its parents as changed.
  if (FVisible == aValue) return;
  FVisible = aValue;
  SetStatus_Changed(true);
}
void TUniversalCADObject::SetStatus_StandardObject(bool aValue) {
  SetBit(FStatusDef, kStandard, aValue);
  SetStatus_Changed(true);
}
// Uses the same bit as SetStatus_Changed but in FCustomStatus, and tells no parent. The two marks
// are independent.
void TUniversalCADObject::SetChangedFlag(bool aValue) { SetBit(FCustomStatus, kChanged, aValue); }

void TUniversalCADObject::SetStatus_Changed(bool aValue) {
  SetBit(FStatusDef, kChanged, aValue);
  // Setting the mark climbs to the root, so a changed node can be noticed from any of its parents.
  // Clearing stays local, because a parent may be marked on account of another child.
  if (!aValue) return;
  for (TUniversalCADObject* p = ParentObject(); p; p = p->ParentObject()) SetBit(p->FStatusDef, kChanged, true);
}

// Copies the fields by plain stores instead of the setters: the status bits arrive as they are in
// Source, and these stores mark no parent as changed. ID and parent ID are taken over too, so a
// caller that needs unique numbers must renumber afterwards, as CopyItem does.
void TUniversalCADObject::Assign(const TUniversalCADObject& Source, bool AssignEntities, bool AssignChildList) {
  FName = Source.FName;
  FID = Source.FID;
  FParentID = Source.FParentID;
  FTypID = Source.FTypID;
  FCanMove = Source.FCanMove;
  FVisible = Source.FVisible;
  FStatusDef = Source.FStatusDef;
  FCustomStatus = Source.FCustomStatus;
  if (AssignEntities) {
    // The old entities go even when Source has none; in that case no entity list is created for a
    // node that lacks one.
    if (FEntities) FEntities->Clear();
    if (Source.FEntities && Source.FEntities->Count() > 0) {
      PrepareEntityList();
      FEntities->assign(Source.FEntities.get());
      // assign takes the source's document; the copy draws in its own.
      FEntities->SetParentObject(this);
    }
  }
  if (AssignChildList) {
    if (FChildList) FChildList->Clear();
    if (Source.HasObjectChilds()) {
      PrepareChildList();
      for (const auto& child : Source.FChildList->Items()) {
        // The ID, type and name given here last only until the next line, where Assign overwrites
        // them with those of the child.
        TUniversalCADObject* copy = FChildList->NewItem(-88, 88, "Assign_Name");
        copy->Assign(*child, true, true);
      }
    }
  }
}

// Widens emax and emin by this node and its subtree, so the caller must give both their starting
// values. A deleted node, or a hidden one when only visible ones count, leaves them untouched
// together with its children.
void TUniversalCADObject::UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions) {
  if ((OnlyVisibleConstructions && !FVisible) || Status_Deleted()) return;
  if (FEntities) FEntities->max_min_extents(emax, emin);
  if (FChildList) FChildList->UpdateLimits(emax, emin, OnlyVisibleConstructions);
}

// A hidden or deleted node draws nothing, its children included. A node with entities draws those;
// the child list is drawn only when there are none.
void TUniversalCADObject::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  if (!FVisible || Status_Deleted()) return;
  if (FEntities && FEntities->Count() > 0) {
    TSelectDrawStyle style = TSelectDrawStyle::sdLayer;
    if (TCAD_Document* doc = GetCADDocument()) {
      const TCAD_Fang& fang = doc->Fang();
      // A selection takes precedence: as long as any construction is selected, highlighting is not
      // looked at. With ID 7 selected and ID 9 highlighted, 7 is drawn as selected and 9 in its
      // layer style.
      if (fang.SelectedConstr.Count() > 0) {
        if (fang.SelectedConstr.IndexOfNumber(FID) >= 0) style = TSelectDrawStyle::sdSelected;
      } else if (fang.HighlightedConstr.IndexOfNumber(FID) >= 0) {
        style = TSelectDrawStyle::sdHighlighted;
      }
    }
    FEntities->Render_Primitives(rci, style, ParentDrawStates);
  } else if (FChildList) {
    FChildList->Render(rci, ParentDrawStates);
  }
}

// Runs aSearch over the entities on visible layers until it returns true. A callback that always
// returns false therefore visits them all, which CollectInRect uses to gather hits.
template <class Search>
bool TUniversalCADObject::EntitiesMatch(Search aSearch, bool aSkipFlag64) const {
  if (!FEntities) return false;
  for (int i = 0; i < FEntities->Count(); ++i) {
    TCAD_Entity* e = FEntities->GetItem(i);
    // Tested before the callback, so with aSkipFlag64 an entity carrying bit 64 is never passed to
    // it.
    if (aSkipFlag64 && (e->ZTFlag() & 64) != 0) continue;
    if (e->IsLayerVisible() && aSearch(*e)) return true;
  }
  return false;
}

namespace {

// The inside or the touch test of the pick rectangle.
bool InRect(TCAD_Entity& e, bool aInside, const TFangContextInfo& FangContext, const TPoint& Pmin, const TPoint& Pmax) {
  return aInside ? e.IsInsideRect3D(FangContext, Pmin, Pmax) : e.IsTouchRect3D(FangContext, Pmin, Pmax);
}

}  // namespace

void TUniversalCADObject::CollectInRect(bool aInside, const TFangContextInfo& FangContext, const TPoint& Pmin,
                                        const TPoint& Pmax, TCAD_ChooseList& Selection) {
  if (!FVisible) return;
  EntitiesMatch([&](TCAD_Entity& e) {
    if (InRect(e, aInside, FangContext, Pmin, Pmax)) Selection.Add(&e);
    // False keeps the loop going; true would end the collection at the first hit.
    return false;
  }, false);
  if (!FChildList) return;
  for (const auto& child : FChildList->Items()) child->CollectInRect(aInside, FangContext, Pmin, Pmax, Selection);
}

// The yes-or-no counterpart of CollectInRect: the node's own entities come first, and the child
// list is asked only when none of them hits.
bool TUniversalCADObject::AnyInRect(bool aInside, const TFangContextInfo& FangContext, const TPoint& Pmin,
                                    const TPoint& Pmax) {
  if (!FVisible) return false;
  if (EntitiesMatch([&](TCAD_Entity& e) { return InRect(e, aInside, FangContext, Pmin, Pmax); }, false)) return true;
  return FChildList && (aInside ? FChildList->Entities_InsideRect(FangContext, Pmin, Pmax)
                                : FChildList->Entities_TouchedRect(FangContext, Pmin, Pmax));
}

// ---- TUniversalCADList ----

TUniversalCADList::~TUniversalCADList() = default;

void TUniversalCADList::CheckIndex(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(aIndex) + ")");
}

void TUniversalCADList::Clear() { FItems.clear(); }

// Hands the nodes to the caller and leaves this list empty, whereas Clear destroys them.
TUniversalCADList::TNodes TUniversalCADList::ClearListOnly() { return std::exchange(FItems, {}); }

// Only stores the node. Its parent list and parent ID stay as they were; AddWithParent sets both
// as well.
int TUniversalCADList::Add(std::unique_ptr<TUniversalCADObject> Item) {
  FItems.push_back(std::move(Item));
  return Count() - 1;
}

int TUniversalCADList::AddWithParent(std::unique_ptr<TUniversalCADObject> Item) {
  // The reference is taken before the move, because Item is null afterwards. The node itself stays
  // at its address.
  TUniversalCADObject& node = *Item;
  const int index = Add(std::move(Item));
  node.SetParentList(this);
  // Comes after SetParentList because SetParentID marks the parents as changed, and they are found
  // through that list.
  node.SetParentID(GetParentID());
  return index;
}

// The returned pointer is owned by the list. It stays valid when FItems grows, since the vector
// moves the owning pointers and not the nodes.
TUniversalCADObject* TUniversalCADList::NewItem(int ID_, std::uint8_t TypID_, const std::string& Name_) {
  FItems.push_back(std::make_unique<TUniversalCADObject>(ID_, TypID_, GetParentID(), Name_, this));
  return FItems.back().get();
}

// One call builds a whole branch: the floor, in it a standard group, and in that a standard
// construction, which NewGroup adds. Each of the three is reported to the document as current.
TUniversalCADObject* TUniversalCADList::NewFloor(const std::string& Name_) {
  TCAD_Document& doc = RequireDocument(FCADDocument);
  // The ID is fetched before the node enters the list, so the node's own number cannot get in the
  // way of the search for a free one.
  TUniversalCADObject* floor = NewItem(doc.FindNextFreeID(), ObjectTypeFloor, Name_);
  floor->Initialize_Standard();
  doc.SetCurrentFloor(floor);
  floor->ChildList()->NewGroup(StandardObjectName)->SetStatus_StandardObject(true);
  return floor;
}

TUniversalCADObject* TUniversalCADList::NewGroup(const std::string& Name_) {
  TCAD_Document& doc = RequireDocument(FCADDocument);
  TUniversalCADObject* group = NewItem(doc.FindNextFreeID(), ObjectTypeGroup, Name_);
  group->Initialize_Standard();
  // The count already includes the new group, so 1 means it is the first in this list and becomes
  // the standard object.
  if (Count() == 1) group->SetStatus_StandardObject(true);
  group->ChildList()->NewConstruction(StandardObjectName)->SetStatus_StandardObject(true);
  doc.SetCurrentGroup(group);
  return group;
}

// Ends the chain of New methods: a construction gets an entity list and no child list, so nothing
// further is created below it.
TUniversalCADObject* TUniversalCADList::NewConstruction(const std::string& Name_) {
  TCAD_Document& doc = RequireDocument(FCADDocument);
  TUniversalCADObject* construction = NewItem(doc.FindNextFreeID(), ObjectTypeConstruction, Name_);
  construction->Initialize_Standard();
  if (Count() == 1) construction->SetStatus_StandardObject(true);
  doc.SetCurrentConstruction(construction);
  return construction;
}

TUniversalCADObject* TUniversalCADList::CopyItem(const TUniversalCADObject& ItemToCopy, bool CopyEntities, bool,
                                                 bool CopyChildLists) {
  // A stand-alone start value for ID, type and name; Assign replaces all three at once.
  TUniversalCADObject* copy = NewItem(-88, 88, "");
  copy->Assign(ItemToCopy, CopyEntities, CopyChildLists);
  TCAD_Document* doc = FCADDocument;
  // Without a document there is no source of free IDs, so the copy keeps the numbers of the
  // original.
  if (!doc) return copy;
  const bool sameDocument = ItemToCopy.GetCADDocument() == doc;
  // Renumbers the copied subtree where its IDs would meet another node.
  const auto renumber = [&](auto& self, TUniversalCADObject& node) -> void {
    // Looks through the whole document, leaving out the node itself, as the copy may already hang
    // in that tree and would otherwise find its own ID.
    const bool taken =
        doc->Floors->Search([&](const TUniversalCADObject& n) { return &n != &node && n.ID() == node.ID(); }, false);
    // Within one document the original still holds the ID, so the copy gets a new one in any case.
    // From another document, ID 5 stays 5 if no other node here has it.
    if (sameDocument || taken) node.SetID(doc->FindNextFreeID());
    if (node.ChildList()) {
      for (const auto& child : node.ChildList()->Items()) {
        // Must follow the renumbering of the node: if it went from 5 to 12, its children now have
        // to name 12 as parent. The recursion then treats their own IDs the same way.
        child->SetParentID(node.ID());
        self(self, *child);
      }
    }
  };
  renumber(renumber, *copy);
  return copy;
}

bool TUniversalCADList::Insert(int Index, std::unique_ptr<TUniversalCADObject> Item) {
  // An index equal to Count() appends. Any other index outside the list gives false instead of an
  // exception, and Item is then destroyed with the parameter.
  if (Index < 0 || Index > Count()) return false;
  FItems.insert(FItems.begin() + Index, std::move(Item));
  return true;
}

// Takes the node out before its slot is erased. With DoFree it is destroyed here and the result is
// null; otherwise ownership passes to the caller. A bad index throws.
std::unique_ptr<TUniversalCADObject> TUniversalCADList::Delete(int Index, bool DoFree, bool) {
  CheckIndex(Index);
  std::unique_ptr<TUniversalCADObject> node = std::move(FItems[static_cast<std::size_t>(Index)]);
  FItems.erase(FItems.begin() + Index);
  if (DoFree) node.reset();
  return node;
}

TUniversalCADList::TNodes TUniversalCADList::Remove(const TUniversalCADObject& Item, bool DoFree, bool onlyonelevel) {
  // Copied first, because Item may be the very node that Delete frees below.
  const int id = Item.ID();
  TNodes removed;
  // Matches by ID, not by address, and takes at most the first match out of each list. The
  // children of a removed node are no longer searched, as it has left the list before the loop
  // runs.
  const auto removeFrom = [&](auto& self, TUniversalCADList& list) -> void {
    const int index = list.IndexOfID(id);
    if (index >= 0) {
      auto node = list.Delete(index, DoFree, true);
      // Delete returns null when it has freed the node, so with DoFree the result stays empty.
      if (node) removed.push_back(std::move(node));
    }
    if (onlyonelevel && &list == this) return;
    for (const auto& entry : list.FItems)
      if (entry->ChildList()) self(self, *entry->ChildList());
  };
  removeFrom(removeFrom, *this);
  return removed;
}

void TUniversalCADList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  std::swap(FItems[static_cast<std::size_t>(Index1)], FItems[static_cast<std::size_t>(Index2)]);
}

void TUniversalCADList::Move(int CurIndex, int NewIndex) {
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  auto node = std::move(FItems[static_cast<std::size_t>(CurIndex)]);
  FItems.erase(FItems.begin() + CurIndex);
  // NewIndex is the position in the finished list. With A, B, C, Move(0, 2) first leaves B, C and
  // then inserts at 2, the end, giving B, C, A.
  FItems.insert(FItems.begin() + NewIndex, std::move(node));
}

TUniversalCADObject* TUniversalCADList::Get(int Index) const {
  CheckIndex(Index);
  return FItems[static_cast<std::size_t>(Index)].get();
}

// Replaces the node in the slot, which destroys the old one with its subtree. Parent list and
// parent ID of the new node are not set here.
void TUniversalCADList::Put(int Index, std::unique_ptr<TUniversalCADObject> Item) {
  CheckIndex(Index);
  FItems[static_cast<std::size_t>(Index)] = std::move(Item);
}

// Counts the nodes of this list and of the lists below it: one floor with one group with one
// construction gives 3.
int TUniversalCADList::CountOfAllObjects() const {
  int result = Count();
  for (const auto& node : FItems)
    if (node->ChildList()) result += node->ChildList()->CountOfAllObjects();
  return result;
}

int TUniversalCADList::IndexOfName(const std::string& Item_Name) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)]->Name() == Item_Name) return i;
  return -1;
}

int TUniversalCADList::IndexOfID(int ID_) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)]->ID() == ID_) return i;
  return -1;
}

// Equality is what TUniversalCADComparer says, so the hit need not be the same object as
// UniObject.
int TUniversalCADList::IndexOfObject(const TUniversalCADObject& UniObject) const {
  const TUniversalCADComparer comparer;
  for (int i = 0; i < Count(); ++i)
    if (comparer.Compare(*FItems[static_cast<std::size_t>(i)], UniObject) == 0) return i;
  return -1;
}

// Depth first: a node is tested before its children, and its subtree before the next node. The
// first match ends the walk, so with duplicates the one nearest the front of this order wins.
template <class Match>
TUniversalCADObject* TUniversalCADList::Search(Match aMatch, bool OnlyOneLevel) const {
  for (const auto& node : FItems) {
    if (aMatch(*node)) return node.get();
    if (!OnlyOneLevel && node->ChildList())
      if (TUniversalCADObject* hit = node->ChildList()->Search(aMatch, false)) return hit;
  }
  return nullptr;
}

TUniversalCADObject* TUniversalCADList::SearchObjectByID(int ID_, bool OnlyOneLevel) const {
  return Search([&](const TUniversalCADObject& n) { return n.ID() == ID_; }, OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectBySortOrder(int SortOrder_, bool OnlyOneLevel) const {
  return Search([&](const TUniversalCADObject& n) { return n.SortOrder() == SortOrder_; }, OnlyOneLevel);
}

// Compares addresses, not contents. A null EntityList matches the first node that has no entity
// list.
TUniversalCADObject* TUniversalCADList::SearchObjectByEntityList(const TCAD_EntityList* EntityList,
                                                                 bool OnlyOneLevel) const {
  return Search([&](const TUniversalCADObject& n) { return n.Entities() == EntityList; }, OnlyOneLevel);
}

// CheckUppercase true means that case is ignored for a to z; false demands an exact match.
TUniversalCADObject* TUniversalCADList::SearchObjectByName(const std::string& Item_Name, bool OnlyOneLevel,
                                                           bool CheckUppercase) const {
  return Search([&](const TUniversalCADObject& n) { return SameName(n.Name(), Item_Name, CheckUppercase); },
                OnlyOneLevel);
}

// Goes through the whole subtree and returns whether anything was replaced. With
// StopAfterFirstObject a hit in a deeper list also ends the loops above it.
bool TUniversalCADList::FindAndReplace_ParentID(int OldParentID_, int NewParentID_, bool SetStatus_Changed,
                                                bool StopAfterFirstObject) {
  bool result = false;
  for (const auto& node : FItems) {
    if (node->ParentID() == OldParentID_) {
      // A plain store: only the switch decides on the change marking.
      node->FParentID = NewParentID_;
      // The parameter hides the method of the same name within this function; the call through
      // node still reaches the method, which marks the parents too.
      if (SetStatus_Changed) node->SetStatus_Changed(true);
      result = true;
      if (StopAfterFirstObject) return true;
    }
    if (node->ChildList() &&
        node->ChildList()->FindAndReplace_ParentID(OldParentID_, NewParentID_, SetStatus_Changed, StopAfterFirstObject)) {
      result = true;
      if (StopAfterFirstObject) return true;
    }
  }
  return result;
}

std::string TUniversalCADList::FindName_AlsEindeutig(const std::string& CurName) const {
  if (CurName.empty()) return {};
  std::string candidate = CurName;
  // The number is appended to CurName, not to the last candidate: with "Wall" and "Wall1" taken
  // the result is "Wall2". The search covers this list and those below it and respects case, so
  // "wall" does not block "Wall".
  for (int n = 1; SearchObjectByName(candidate, false, false); ++n) candidate = CurName + std::to_string(n);
  return candidate;
}

// A list without an owning node gives 0 as the parent ID of its entries.
int TUniversalCADList::GetParentID() const { return FParentObject ? FParentObject->ID() : 0; }

// Climbs from list to owning node to that node's list, and stops where the owner is missing or is
// itself in no list.
TUniversalCADList* TUniversalCADList::TopList() {
  TUniversalCADList* list = this;
  while (list->FParentObject && list->FParentObject->ParentList()) list = list->FParentObject->ParentList();
  return list;
}

// Derived from the owner's type and not by counting parents: an owner with TypID 101 gives level
// 3. A list without an owner is level 1.
int TUniversalCADList::Level() const { return FParentObject ? FParentObject->TypID() - 98 : 1; }

// An unknown TypID creates nothing, and node stays null.
void TUniversalCADList::Initialize_Standard(std::uint8_t TypID) {
  TUniversalCADObject* node = nullptr;
  if (TypID == ObjectTypeFloor) node = NewFloor(StandardObjectName);
  else if (TypID == ObjectTypeGroup) node = NewGroup(StandardObjectName);
  else if (TypID == ObjectTypeConstruction) node = NewConstruction(StandardObjectName);
  if (node) node->SetStandardBit(true);
}

void TUniversalCADList::UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions) {
  for (const auto& node : FItems) {
    // A hidden node is left out with its whole subtree when only visible constructions count.
    if (OnlyVisibleConstructions && !node->Visible()) continue;
    if (node->Entities()) node->Entities()->max_min_extents(emax, emin);
    if (node->ChildList()) node->ChildList()->UpdateLimits(emax, emin, OnlyVisibleConstructions);
  }
}

void TUniversalCADList::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  for (const auto& node : FItems) node->Render(rci, ParentDrawStates);
}

void TUniversalCADList::NotifyEntityLists() {
  for (const auto& node : FItems) NotifyObjectEntityLists(*node);
}

// Fangresult is handed through the whole walk, so each list of entities sees what was found before
// it. Hidden and deleted nodes are passed over with their children.
void TUniversalCADList::PunktFang(const TPoint& P_, const TFangContextInfo& FCI, entities::TFangResult& Fangresult,
                                  bool StopAfterFirstSuccess) {
  for (const auto& node : FItems) {
    if (!node->Visible() || node->Status_Deleted()) continue;
    if (node->Entities()) {
      node->Entities()->ClosestVertex(P_, FCI, Fangresult);
      if (StopAfterFirstSuccess && Fangresult.Entity) return;
    }
    if (node->ChildList()) node->ChildList()->PunktFang(P_, FCI, Fangresult, StopAfterFirstSuccess);
    // The recursive call returns nothing, so a hit in the child list shows only in Fangresult and
    // has to be tested again here.
    if (StopAfterFirstSuccess && Fangresult.Entity) return;
  }
}

// Collects the IDs of nodes of which at least one entity on a visible layer touches the rectangle
// or contains P. A node that is hidden, deleted or closed to ShellFang blocks its subtree as well.
void TUniversalCADList::SearchConstruction_FromCAD3D(const TPoint& P, const TFangContextInfo& FangContext,
                                                     const TPoint& Pmin, const TPoint& Pmax,
                                                     cad::object::TIntegerList& SelectionList) {
  for (const auto& node : FItems) {
    if (!node->Visible() || !node->ShellFang() || node->Status_Deleted()) continue;
    if (TCAD_EntityList* list = node->Entities()) {
      const bool picks = node->TypID() == ObjectTypeConstruction || node->TypID() == 3;
      for (int i = 0; i < list->Count(); ++i) {
        TCAD_Entity* e = list->GetItem(i);
        if (!e->IsLayerVisible()) continue;
        const bool hit = e->IsTouchRect3D(FangContext, Pmin, Pmax) || e->Is_Point_Inside_Object3D(P, FangContext);
        if (hit && picks) {
          SelectionList.NewItem(node->ID());
          // One hit is enough; going on would enter the same ID again for each further entity.
          break;
        }
      }
    }
    if (node->ChildList()) node->ChildList()->SearchConstruction_FromCAD3D(P, FangContext, Pmin, Pmax, SelectionList);
  }
}

void TUniversalCADList::FindEntities_InsideRect(const TFangContextInfo& FangContext, const TPoint& Pmin,
                                                const TPoint& Pmax, TCAD_ChooseList& Selection) {
  for (const auto& node : FItems) node->FindEntities_InsideRect(FangContext, Pmin, Pmax, Selection);
}

void TUniversalCADList::FindEntities_TouchedRect(const TFangContextInfo& FangContext, const TPoint& Pmin,
                                                 const TPoint& Pmax, TCAD_ChooseList& Selection) {
  for (const auto& node : FItems) node->FindEntities_TouchedRect(FangContext, Pmin, Pmax, Selection);
}

// Uses Search as a yes-or-no walk over the entities of the subtree: a node counts as found once
// aVisit accepts one of its entities. The node is passed along so that the callback can test it
// too.
template <class Visit>
bool TUniversalCADList::AnyEntity(Visit aVisit) const {
  return Search(
             [&](const TUniversalCADObject& n) {
               if (!n.Entities()) return false;
               for (int i = 0; i < n.Entities()->Count(); ++i)
                 if (aVisit(n, *n.Entities()->GetItem(i))) return true;
               return false;
             },
             false) != nullptr;
}

bool TUniversalCADList::AnyInRect(bool aInside, const TFangContextInfo& FangContext, const TPoint& Pmin,
                                  const TPoint& Pmax) const {
  return AnyEntity([&](const TUniversalCADObject& n, TCAD_Entity& e) {
    // The flag and layer tests come before the geometric one, which then runs only for entities
    // that can count.
    return n.Visible() && (e.ZTFlag() & 64) == 0 && e.IsLayerVisible() && InRect(e, aInside, FangContext, Pmin, Pmax);
  });
}

bool TUniversalCADList::IsLayerUsed(int LayerID_) const {
  return Search([&](const TUniversalCADObject& n) { return n.Entities() && n.Entities()->IsLayerUsed(LayerID_); },
                false) != nullptr;
}

bool TUniversalCADList::IsLTypeUsed(int LTypeID_) const {
  return Search([&](const TUniversalCADObject& n) { return n.Entities() && n.Entities()->IsLTypeUsed(LTypeID_); },
                false) != nullptr;
}

bool TUniversalCADList::IsStyleUsed(const std::string& Stylename_) const {
  return Search([&](const TUniversalCADObject& n) { return n.Entities() && n.Entities()->IsStyleUsed(Stylename_); },
                false) != nullptr;
}

bool TUniversalCADList::IsDimStyleUsed(const std::string& DimStyleHandle_) const {
  return Search([&](const TUniversalCADObject& n) { return n.Entities() && n.Entities()->IsDimStyleUsed(DimStyleHandle_); },
                false) != nullptr;
}

// Search returns the node, so the entity is carried out through result. A non-null result ends the
// walk, and thus the last value assigned is the hit, or null if there is none.
TCAD_Entity* TUniversalCADList::GetEntityByHandle(const std::string& ahandle, bool onlyonelevel) const {
  TCAD_Entity* result = nullptr;
  Search(
      [&](const TUniversalCADObject& n) {
        if (n.Entities()) result = n.Entities()->GetEntityByHandle(ahandle);
        return result != nullptr;
      },
      onlyonelevel);
  return result;
}

// Keeps only entities whose handle is in the list, in this list of nodes and below. An empty
// handle list therefore removes every entity.
void TUniversalCADList::DeleteNotUsedEntities(const std::vector<std::string>& Entityhandlelist) {
  for (const auto& node : FItems) {
    if (TCAD_EntityList* list = node->Entities()) {
      // Runs backwards so that a removal does not shift entities still to be checked.
      for (int i = list->Count() - 1; i >= 0; --i) {
        TCAD_Entity* e = list->GetItem(i);
        bool listed = false;
        for (const std::string& h : Entityhandlelist) listed = listed || h == e->Entityhandle();
        if (!listed) {
          list->RemoveEntity(e, true);
          node->SetStatus_Changed(true);
        }
      }
    }
    if (node->ChildList()) node->ChildList()->DeleteNotUsedEntities(Entityhandlelist);
  }
}

// Removes constructions without entities. Child lists are handled before their node, and
// constructions named StandardObjectName are kept even when empty.
void TUniversalCADList::DeleteEmptyObjects() {
  for (int i = Count() - 1; i >= 0; --i) {
    TUniversalCADObject& node = *FItems[static_cast<std::size_t>(i)];
    if (node.ChildList()) node.ChildList()->DeleteEmptyObjects();
    if (node.TypID() != ObjectTypeConstruction || node.HasObjectEntities(false) || node.Name() == StandardObjectName)
      continue;
    // A node with a negative ID is destroyed at once; others stay in the list and only get the
    // deleted mark, which Render then respects. The reference node must not be used after Delete.
    if (node.ID() < 0) Delete(i, true, true);
    else node.SetStatus_Deleted(true);
  }
}

// Tells the node's entity list that its content has changed and calls NotifyEntityLists for the
// children, which comes back here for each child, so the whole subtree is reached.
void NotifyObjectEntityLists(TUniversalCADObject& Object) {
  if (Object.Entities()) Object.Entities()->EntitiesChanged(*Object.Entities());
  if (Object.ChildList()) Object.ChildList()->NotifyEntityLists();
}

void ClearObjectsLtypeELists(TUniversalCADList& List) {
  for (const auto& node : List.Items()) {
    if (node->Entities()) node->Entities()->ClearAllLtypeELists();
    if (node->ChildList()) ClearObjectsLtypeELists(*node->ChildList());
  }
}

// Covers both places that hold entities, the tree of floors and the block list. A null document is
// accepted and does nothing.
void ClearDocumentLtypeELists(TCAD_Document* Document) {
  if (!Document) return;
  ClearObjectsLtypeELists(*Document->Floors);
  // Null while the document is being built or torn down.
  if (Document->Blockliste) Document->Blockliste->ClearAllLtypeELists();
}

// ---- TCAD_ChooseList ----

int TCAD_ChooseList::Add(TCAD_Entity* Entity) {
  FList.push_back(Entity);
  if (Entity) Entity->SetChoosed(true);
  return Count() - 1;
}

// An index outside the list gives null, where TUniversalCADList::Get throws.
TCAD_Entity* TCAD_ChooseList::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? FList[static_cast<std::size_t>(Index)] : nullptr;
}

void TCAD_ChooseList::SetItem(int Index, TCAD_Entity* Value) {
  if (Index < 0 || Index >= Count()) return;
  TCAD_Entity*& slot = FList[static_cast<std::size_t>(Index)];
  // The old entry is cleared before the new one is set. If Value is the entity already in the
  // slot, the reverse order would leave it unchosen.
  if (slot) slot->SetChoosed(false);
  slot = Value;
  if (Value) Value->SetChoosed(true);
}

void TCAD_ChooseList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  if (TCAD_Entity* e = FList[static_cast<std::size_t>(Index)]) e->SetChoosed(false);
  FList.erase(FList.begin() + Index);
}

// Goes through Delete so that each entity loses its chosen flag; emptying FList alone would leave
// the flags set. Starting at the end avoids moving the remaining entries.
void TCAD_ChooseList::Clear() {
  for (int i = Count() - 1; i >= 0; --i) Delete(i);
}

int TCAD_ChooseList::IndexOf(const TCAD_Entity* Entity) const {
  for (int i = 0; i < Count(); ++i)
    if (FList[static_cast<std::size_t>(i)] == Entity) return i;
  return -1;
}

void TCAD_ChooseList::NotifyChangeAllEntities() {
  for (TCAD_Entity* e : FList)
    if (e) e->NotifyChange(nullptr);
}

void TCAD_ChooseList::Move_AllEntities(const TPoint3D& Relativ) {
  for (TCAD_Entity* e : FList)
    if (e) e->Move_(Relativ);
}

}  // namespace cad::document
