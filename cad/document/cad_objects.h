#pragma once
// The drawing object tree: floors hold groups, groups hold constructions, constructions hold
// the entity lists that are drawn. Callers address nodes by integer ID; the lists compare nodes
// by ID, not by instance. TCAD_ChooseList is the window selection's (not owning) entity list.

#include "cad/entities/cad_entity_list.h"
#include "cad/object/number_lists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad::document {

class TCAD_Document;
class TUniversalCADList;
class TCAD_ChooseList;

inline constexpr std::uint8_t ObjectTypeFloor = 100;
inline constexpr std::uint8_t ObjectTypeGroup = 101;
inline constexpr std::uint8_t ObjectTypeConstruction = 102;
inline constexpr char StandardObjectName[] = "Standard";

/// One node of the tree.
class TUniversalCADObject : public entities::TCAD_EntityListOwner {
 public:
  TUniversalCADObject(int ID_, std::uint8_t TypID_, int ParentID_, std::string Name_, TUniversalCADList* ParentList_);
  ~TUniversalCADObject() override;
  TUniversalCADObject(const TUniversalCADObject&) = delete;
  TUniversalCADObject& operator=(const TUniversalCADObject&) = delete;

  // What the entity list asks of its node.
  void SetChanged(bool aValue) override { SetStatus_Changed(aValue); }
  bool Visible() const override { return FVisible; }
  int TypID() const override { return FTypID; }
  const entities::TCAD_EntityListOwner* ParentNode() const override;

  /// Floor or group: a child list; construction: an entity list; other types nothing.
  void Initialize_Standard();
  void PrepareChildList();
  void PrepareEntityList();
  TCAD_Document* GetCADDocument() const;
  bool HasObjectChilds() const;
  bool HasObjectEntities(bool onlyOneLevel) const;
  TUniversalCADObject* TopObject();
  /// The node one level up, or null.
  TUniversalCADObject* ParentObject() const;
  std::string NameWithParent(const std::string& DelimiterStr) const;
  bool Parentsvisible() const;
  void ResetStatus();
  /// Name, ID, parent ID, type, CanMove, Visible and both status words; optionally copies of
  /// the entities and of the whole subtree.
  void Assign(const TUniversalCADObject& Source, bool AssignEntities, bool AssignChildList);
  void UpdateLimits(core::TPoint3D& emax, core::TPoint3D& emin, bool OnlyVisibleConstructions);
  /// Own entities in the draw style of the snap object's ID lists, else the children.
  void Render(entities::TRenderContextInfo& rci, entities::TParentDrawStates ParentDrawStates);
  /// Entities of visible nodes on visible layers inside (touching) the pick rectangle go into
  /// Selection; the children are searched too.
  void FindEntities_InsideRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                               const core::TPoint& Pmax, TCAD_ChooseList& Selection) {
    CollectInRect(true, FangContext, Pmin, Pmax, Selection);
  }
  void FindEntities_TouchedRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                                const core::TPoint& Pmax, TCAD_ChooseList& Selection) {
    CollectInRect(false, FangContext, Pmin, Pmax, Selection);
  }
  /// The children only when the own entities gave no hit.
  bool Entities_InsideRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                           const core::TPoint& Pmax) {
    return AnyInRect(true, FangContext, Pmin, Pmax);
  }
  bool Entities_TouchedRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                            const core::TPoint& Pmax) {
    return AnyInRect(false, FangContext, Pmin, Pmax);
  }

  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue);
  int ID() const { return FID; }
  void SetID(int aValue);
  int ParentID() const { return FParentID; }
  void SetParentID(int aValue);
  void SetTypID(std::uint8_t aValue);
  void SetVisible(bool aValue);
  std::uint8_t StatusDef() const { return FStatusDef; }
  bool Status_Changed() const { return (FStatusDef & kChanged) != 0; }
  /// True climbs to every ancestor; False touches this node only.
  void SetStatus_Changed(bool aValue);
  bool Status_Deleted() const { return (FStatusDef & kDeleted) != 0; }
  void SetStatus_Deleted(bool aValue) { SetBit(FStatusDef, kDeleted, aValue); }
  bool Status_StandardObject() const { return (FStatusDef & kStandard) != 0; }
  void SetStatus_StandardObject(bool aValue);
  /// The bit alone, without change marking (the standard objects of a new tree).
  void SetStandardBit(bool aValue) { SetBit(FStatusDef, kStandard, aValue); }
  int SortOrder() const { return FSortOrder; }
  void SetSortOrder(int aValue) { FSortOrder = aValue; }
  entities::TCAD_EntityList* Entities() const { return FEntities.get(); }
  /// Expires with the node: who keeps a node without owning it (a shadow plane) sees it go.
  std::weak_ptr<const void> AliveToken() const { return FAlive; }
  TUniversalCADList* ParentList() const { return FParentList; }
  void SetParentList(TUniversalCADList* aValue) { FParentList = aValue; }
  TUniversalCADList* ChildList() const { return FChildList.get(); }
  bool ShellFang() const { return FShellFang; }
  void SetShellFang(bool aValue) { FShellFang = aValue; }
  bool ShellFangWithParents() const;
  bool CanMove() const { return FCanMove; }
  void SetCanMove(bool aValue) { FCanMove = aValue; }
  void* Data() const { return FData; }
  void SetData(void* aValue) { FData = aValue; }
  int CustomStatus() const { return FCustomStatus; }
  void SetCustomStatus(int aValue) { FCustomStatus = aValue; }
  bool Changed() const { return (FCustomStatus & kChanged) != 0; }
  void SetChangedFlag(bool aValue);
  const std::string& CustomName() const { return FCustomName; }
  void SetCustomName(const std::string& aValue);

 private:
  friend class TUniversalCADList;
  static constexpr std::uint8_t kChanged = 8;
  static constexpr std::uint8_t kDeleted = 16;
  static constexpr std::uint8_t kStandard = 128;
  template <class T>
  static void SetBit(T& aWord, int aBit, bool aValue) {
    aWord = static_cast<T>(aValue ? (aWord | aBit) : (aWord & ~aBit));
  }
  template <class Search>
  bool EntitiesMatch(Search aSearch, bool aSkipFlag64) const;
  void CollectInRect(bool aInside, const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                     const core::TPoint& Pmax, TCAD_ChooseList& Selection);
  bool AnyInRect(bool aInside, const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                 const core::TPoint& Pmax);

  std::string FName;
  int FID;
  int FParentID;
  std::uint8_t FTypID;
  std::uint8_t FStatusDef = 0;
  int FSortOrder = 0;
  std::unique_ptr<entities::TCAD_EntityList> FEntities;
  std::shared_ptr<const void> FAlive = std::make_shared<char>(0);
  bool FVisible = true;
  TUniversalCADList* FParentList;
  std::unique_ptr<TUniversalCADList> FChildList;
  bool FShellFang = true;
  bool FCanMove = true;
  void* FData = nullptr;
  int FCustomStatus = 8;
  std::string FCustomName;
};

/// Orders nodes by ID; the lists' look-ups by object use it, so they find a node by its ID.
struct TUniversalCADComparer {
  int Compare(const TUniversalCADObject& Left, const TUniversalCADObject& Right) const {
    return Left.ID() < Right.ID() ? -1 : (Left.ID() > Right.ID() ? 1 : 0);
  }
};

/// The owned nodes of one level.
class TUniversalCADList {
 public:
  using TNodes = std::vector<std::unique_ptr<TUniversalCADObject>>;

  TUniversalCADList(TUniversalCADObject* ParentObject_, TCAD_Document* CADDocument_)
      : FCADDocument(CADDocument_), FParentObject(ParentObject_) {}
  ~TUniversalCADList();
  TUniversalCADList(const TUniversalCADList&) = delete;
  TUniversalCADList& operator=(const TUniversalCADList&) = delete;

  void Clear();
  /// Empties the list and hands the nodes to the caller.
  TNodes ClearListOnly();
  int Add(std::unique_ptr<TUniversalCADObject> Item);
  /// Appends, then makes this list the node's list and its parent ID this list's.
  int AddWithParent(std::unique_ptr<TUniversalCADObject> Item);
  TUniversalCADObject* NewItem(int ID_, std::uint8_t TypID_, const std::string& Name_);
  /// New nodes with a free ID, each with its standard children; they become current.
  /// Throw std::logic_error without a document.
  TUniversalCADObject* NewFloor(const std::string& Name_);
  TUniversalCADObject* NewGroup(const std::string& Name_);
  TUniversalCADObject* NewConstruction(const std::string& Name_);
  /// Appends a copy. A copy into the source's own document gets a free ID, and so does one
  /// into another document whose tree already uses the ID: removing by ID must not meet the
  /// source. The children of a renumbered node follow its ID.
  TUniversalCADObject* CopyItem(const TUniversalCADObject& ItemToCopy, bool CopyEntities, bool CopyBlocks,
                                bool CopyChildLists);
  /// False for an index outside 0 .. Count.
  bool Insert(int Index, std::unique_ptr<TUniversalCADObject> Item);
  /// Removes the entry and with it its own subtree; it is handed back unless DoFree. The other
  /// entries' children are not touched (onlyonelevel is kept for callers). std::out_of_range
  /// for a bad index.
  std::unique_ptr<TUniversalCADObject> Delete(int Index, bool DoFree, bool onlyonelevel);
  /// Removes the first entry with the ID of Item (read once, before anything goes) and, unless
  /// onlyonelevel, the first such entry of every remaining entry's children; the removed nodes
  /// are handed back unless DoFree.
  TNodes Remove(const TUniversalCADObject& Item, bool DoFree, bool onlyonelevel);
  void Exchange(int Index1, int Index2);
  void Move(int CurIndex, int NewIndex);
  TUniversalCADObject* Get(int Index) const;
  /// Replaces the entry and frees the old one.
  void Put(int Index, std::unique_ptr<TUniversalCADObject> Item);
  int Count() const { return static_cast<int>(FItems.size()); }
  int CountOfAllObjects() const;
  int IndexOfName(const std::string& Item_Name) const;
  int IndexOfID(int ID_) const;
  /// By ID (the comparer): a different instance with the same ID is found.
  int IndexOfObject(const TUniversalCADObject& UniObject) const;
  TUniversalCADObject* SearchObjectByID(int ID_, bool OnlyOneLevel) const;
  TUniversalCADObject* SearchObjectBySortOrder(int SortOrder_, bool OnlyOneLevel) const;
  TUniversalCADObject* SearchObjectByEntityList(const entities::TCAD_EntityList* EntityList, bool OnlyOneLevel) const;
  /// CheckUppercase ignores the case of a-z.
  TUniversalCADObject* SearchObjectByName(const std::string& Item_Name, bool OnlyOneLevel, bool CheckUppercase) const;
  bool FindAndReplace_ParentID(int OldParentID_, int NewParentID_, bool SetStatus_Changed, bool StopAfterFirstObject);
  /// N, N1, N2, ... the first not used in this list or below.
  std::string FindName_AlsEindeutig(const std::string& CurName) const;
  int GetParentID() const;
  TUniversalCADList* TopList();
  int Level() const;
  void Initialize_Standard(std::uint8_t TypID);
  void UpdateLimits(core::TPoint3D& emax, core::TPoint3D& emin, bool OnlyVisibleConstructions);
  void Render(entities::TRenderContextInfo& rci, entities::TParentDrawStates ParentDrawStates);
  void NotifyEntityLists();
  void PunktFang(const core::TPoint& P_, const entities::TFangContextInfo& FCI, entities::TFangResult& Fangresult,
                 bool StopAfterFirstSuccess);
  /// Appends, in pre-order, the ID of every construction one of whose entities touches the
  /// pick square or holds the pick point.
  void SearchConstruction_FromCAD3D(const core::TPoint& P, const entities::TFangContextInfo& FangContext,
                                    const core::TPoint& Pmin, const core::TPoint& Pmax,
                                    cad::object::TIntegerList& SelectionList);
  void FindEntities_InsideRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                               const core::TPoint& Pmax, TCAD_ChooseList& Selection);
  void FindEntities_TouchedRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                                const core::TPoint& Pmax, TCAD_ChooseList& Selection);
  /// Skip entities whose ZTFlag has bit 64 set.
  bool Entities_InsideRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                           const core::TPoint& Pmax) const {
    return AnyInRect(true, FangContext, Pmin, Pmax);
  }
  bool Entities_TouchedRect(const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                            const core::TPoint& Pmax) const {
    return AnyInRect(false, FangContext, Pmin, Pmax);
  }
  bool IsLayerUsed(int LayerID_) const;
  bool IsLTypeUsed(int LTypeID_) const;
  /// A text entity of the tree (blocks aside) names the text style.
  bool IsStyleUsed(const std::string& Stylename_) const;
  bool IsDimStyleUsed(const std::string& DimStyleHandle_) const;
  entities::TCAD_Entity* GetEntityByHandle(const std::string& ahandle, bool onlyonelevel) const;
  /// Frees every entity whose handle is not listed.
  void DeleteNotUsedEntities(const std::vector<std::string>& Entityhandlelist);
  /// Empty constructions not named "Standard": a negative ID goes, others are marked deleted.
  void DeleteEmptyObjects();

  TCAD_Document* CADDocument() const { return FCADDocument; }
  TUniversalCADObject* ParentObject() const { return FParentObject; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  const TNodes& Items() const { return FItems; }

 private:
  void CheckIndex(int aIndex) const;
  template <class Match>
  TUniversalCADObject* Search(Match aMatch, bool OnlyOneLevel) const;
  template <class Visit>
  bool AnyEntity(Visit aVisit) const;
  bool AnyInRect(bool aInside, const entities::TFangContextInfo& FangContext, const core::TPoint& Pmin,
                 const core::TPoint& Pmax) const;

  TCAD_Document* FCADDocument;
  TNodes FItems;
  TUniversalCADObject* FParentObject;
  double FLastUpdate = 0.0;
};

void NotifyObjectEntityLists(TUniversalCADObject& Object);
void ClearObjectsLtypeELists(TUniversalCADList& List);
/// Nothing for null.
void ClearDocumentLtypeELists(TCAD_Document* Document);

/// The entities the window selection picked; not owning. Entities in the list are marked
/// selected.
class TCAD_ChooseList {
 public:
  TCAD_ChooseList() = default;
  ~TCAD_ChooseList() { Clear(); }
  TCAD_ChooseList(const TCAD_ChooseList&) = delete;
  TCAD_ChooseList& operator=(const TCAD_ChooseList&) = delete;

  int Add(entities::TCAD_Entity* Entity);
  /// Null out of range.
  entities::TCAD_Entity* GetItem(int Index) const;
  /// Out of range: nothing.
  void SetItem(int Index, entities::TCAD_Entity* Value);
  void Delete(int Index);
  void Remove(entities::TCAD_Entity* Entity) { Delete(IndexOf(Entity)); }
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  int IndexOf(const entities::TCAD_Entity* Entity) const;
  void NotifyChangeAllEntities();
  void Move_AllEntities(const core::TPoint3D& Relativ);

 private:
  std::vector<entities::TCAD_Entity*> FList;
};

}  // namespace cad::document
