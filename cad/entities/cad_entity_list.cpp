/*
 * Owns the entities of a drawing or of a part of one, and creates, copies, draws, queries, saves
 * and loads them. The typed Add methods run through Create, which takes the current colour, layer,
 * line type and handle from the document and passes the new object to AddEntity; NewItem starts
 * from a kind number and a factory table instead. AddEntity hooks the entity's change callback to
 * the list, so later changes come back through EntityChanged to the list's listeners. Write guards
 * nest freely, for example when AddEntity calls DoChange, so the code depends on a guard that the
 * same thread can take again.
 */
#include "cad/entities/cad_entity_list.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_dimension.h"
#include "cad/entities/cad_dimension_angular.h"
#include "cad/entities/cad_dimension_linear.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_hatch.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_leader.h"
#include "cad/entities/cad_lensflare.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwcircle.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_xline.h"
#include "cad/entities/cad_mesh.h"
#include "cad/entities/cad_plane.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/cad_polyline.h"
#include "cad/entities/cad_round_arrow.h"
#include "cad/entities/cad_spline.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_viewport.h"
#include "cad/entities/cad_xml.h"

#include <algorithm>
#include <utility>

namespace cad::entities {

// The kinds the kit makes from a kind number (cad_entity_factory.cpp).
std::array<TEntityFactory, 256> BuiltInEntityFactories();

namespace {

// Object types that GetEntityVisible compares with the owner's TypID; it treats 101 like type 2
// and 102 like type 3.
constexpr int kObjectTypeGroup = 101;
constexpr int kObjectTypeConstruction = 102;

// The table is a function-local static, so it is filled on the first call and can be used while
// other static objects are still being built.
std::array<TEntityFactory, 256>& Factories() {
  static std::array<TEntityFactory, 256> table = BuiltInEntityFactories();
  return table;
}

}  // namespace

// The index is an 8-bit number and the table has 256 slots, so no kind can fall outside it. A null
// result means that the kind has no factory.
TEntityFactory EntityFactory(std::uint8_t aKind) { return Factories()[aKind]; }

// Returns the factory that was in the slot, so a caller can put it back later. Setting null
// switches the kind off: NewItem then returns null for it. The table is shared by all lists.
TEntityFactory SetEntityFactory(std::uint8_t aKind, TEntityFactory aFactory) {
  return std::exchange(Factories()[aKind], aFactory);
}

// The document is kept as a plain pointer and is not owned. Starting with clNone makes
// HasBlendColor false until a blend colour has been set.
TCAD_EntityList::TCAD_EntityList(document::TCAD_Document* Document_, TEntityListType ListType)
    : FDocument(Document_), FListType(ListType), FBlendColor(document::clNone) {}

TCAD_EntityList::~TCAD_EntityList() {
  // Clear reports through DoChange and DoDataChange, so both callbacks and the owner pointer are
  // dropped before it runs. In another order, listeners would be called about a list that is half
  // destroyed.
  TWriteGuard write(*this);
  FOnChange = nullptr;
  FOnDataChange = nullptr;
  // The owner is being torn down with its list: it is told nothing more.
  FParentObject = nullptr;
  Clear();
}

// The callback captures this list by address. It must be installed on an entity for that entity's
// own changes to reach FOnChange.
void TCAD_EntityList::Hook(TCAD_Entity& aEntity) {
  aEntity.SetOnChange([this](TGLPersistent* Sender) { EntityChanged(Sender); });
}

// Sender tells listeners what changed: operations on the list pass the list itself, while
// EntityChanged passes the entity. The guard is still held while the callback runs.
void TCAD_EntityList::DoChange(const void* Sender) {
  TWriteGuard write(*this);
  if (FOnChange) FOnChange(Sender);
}

// Signals that the contents differ, as opposed to DoChange, which does not touch the owner. The
// owner is marked first, so a listener that looks at it already finds it changed. No guard is
// taken here.
void TCAD_EntityList::DoDataChange(const void* Sender) {
  if (FParentObject) FParentObject->SetChanged(true);
  if (FOnDataChange) FOnDataChange(Sender);
}

// Target of the callback set by Hook. A sender that is null or not an entity is still reported,
// but skips the structure update; that update also needs a document.
void TCAD_EntityList::EntityChanged(TGLPersistent* Sender) {
  TWriteGuard write(*this);
  auto* entity = dynamic_cast<TCAD_Entity*>(Sender);
  if (entity && FDocument) entity->StructureChanged();
  // The pointer loses its type here, so the entity is passed by its TCAD_Entity address, the same
  // one GetItem returns, and can be compared with it.
  DoChange(entity ? static_cast<const void*>(entity) : Sender);
}

// Reports the entities of another list through this one: the document test and the listeners are
// those of this list, not of AEntities.
void TCAD_EntityList::EntitiesChanged(const TCAD_EntityList& AEntities) {
  TWriteGuard write(*this);
  for (int i = 0; i < AEntities.Count(); ++i) EntityChanged(AEntities.GetItem(i));
}

// An index outside 0 to Count() - 1 gives null, so callers can probe without testing first. The
// list keeps ownership of the result.
TCAD_Entity* TCAD_EntityList::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? FEntities[static_cast<std::size_t>(Index)].get() : nullptr;
}

// Ownership comes back to the caller in both cases: on success the entity that was replaced is
// returned, and for an index out of range Item itself is returned and the list stays as it was,
// without any report.
std::unique_ptr<TCAD_Entity> TCAD_EntityList::SetItem(int Index, std::unique_ptr<TCAD_Entity> Item) {
  if (Index < 0 || Index >= Count()) return Item;
  TWriteGuard write(*this);
  std::unique_ptr<TCAD_Entity> old = std::exchange(FEntities[static_cast<std::size_t>(Index)], std::move(Item));
  DoChange(this);
  DoDataChange(this);
  return old;
}

// Linear search that returns the first match. An empty handle finds the first entity that has
// none, which can exist in a list without a document.
TCAD_Entity* TCAD_EntityList::GetEntityByHandle(const std::string& ahandle) const {
  for (const auto& entity : FEntities)
    if (entity->Entityhandle() == ahandle) return entity.get();
  return nullptr;
}

// Takes ownership and returns false only for null. A handle the entity already has is kept and is
// not compared with those in the list; an empty one is filled from the document's seed.
bool TCAD_EntityList::AddEntity(std::unique_ptr<TCAD_Entity> Entity) {
  if (!Entity) return false;
  TWriteGuard write(*this);
  // The reference is taken before the pointer moves into the vector. It stays good because the
  // vector moves pointers when it grows, not the entities themselves.
  TCAD_Entity& entity = *Entity;
  Hook(entity);
  FEntities.push_back(std::move(Entity));
  // Without a document there is no seed: the handle stays empty.
  if (entity.Entityhandle().empty() && FDocument) entity.SetEntityhandle(FDocument->Globals->IncHandseed());
  if (FDocument) entity.StructureChanged();
  DoChange(this);
  DoDataChange(this);
  return true;
}

// Like AddEntity, but also makes this list the entity's parent, which GetEntityLineType later asks
// for. StructureChanged runs here even when there is no document.
bool TCAD_EntityList::AddEntityWithParent(std::unique_ptr<TCAD_Entity> Entity) {
  if (!Entity) return false;
  TWriteGuard write(*this);
  TCAD_Entity& entity = *Entity;
  entity.SetParentEntityList(this);
  Hook(entity);
  FEntities.push_back(std::move(Entity));
  if (entity.Entityhandle().empty() && FDocument) entity.SetEntityhandle(FDocument->Globals->IncHandseed());
  entity.StructureChanged();
  DoChange(this);
  DoDataChange(this);
  return true;
}

// Makes an entity of the given kind with the factory's default values and appends it. The returned
// pointer is borrowed from the list. A kind without a factory gives null and leaves the list
// untouched.
TCAD_Entity* TCAD_EntityList::NewItem(std::uint8_t EntityKind_) {
  TWriteGuard write(*this);
  const TEntityFactory factory = EntityFactory(EntityKind_);
  if (!factory) return nullptr;
  std::unique_ptr<TCAD_Entity> entity = factory(this);
  // Read before the move, after which the local pointer is empty. If the factory returned null,
  // AddEntity refuses it and this method returns null as well.
  TCAD_Entity* result = entity.get();
  AddEntity(std::move(entity));
  DoChange(this);
  return result;
}

// Builds an empty entity of the same kind and then assigns the source to it, so a kind without a
// factory cannot be copied and gives null. The data change is reported by AddEntity, before Assign
// has filled in the values; the DoChange at the end comes after them.
TCAD_Entity* TCAD_EntityList::CopyItem(const TCAD_Entity& SourceItem) {
  TWriteGuard write(*this);
  TCAD_Entity* entity = NewItem(SourceItem.EntityKind());
  if (!entity) return nullptr;
  entity->Assign(SourceItem);
  // Hooked once more after Assign, so the callback leads to this list whatever Assign did with it.
  Hook(*entity);
  DoChange(this);
  return entity;
}

// Appends copies and keeps the entities already here. A null source or the list itself counts as
// success with nothing to do; without the second test the loop would grow the vector it is walking
// through.
bool TCAD_EntityList::CopyEntityList(const TCAD_EntityList* SourceList) {
  TWriteGuard write(*this);
  if (!SourceList || SourceList == this) return true;
  // A list of a document keeps it: copies into another document's tree must not point at the
  // source's document, which may be freed first.
  if (!FDocument) FDocument = SourceList->FDocument;
  bool complete = true;
  // A failed copy does not stop the loop. With three entities of which the second has no factory,
  // two are added and the result is false.
  for (const auto& entity : SourceList->FEntities)
    if (!CopyItem(*entity)) complete = false;
  return complete;
}

// Replaces the contents with copies of the source, and a null source just empties the list.
// Callbacks and owner remain those of this list. The result is false when at least one entity
// could not be copied.
bool TCAD_EntityList::assign(const TCAD_EntityList* Source) {
  // Must come before the clearing below, which would otherwise destroy the very entities that are
  // to be copied.
  if (Source == this) return true;
  TWriteGuard write(*this);
  bool complete = true;
  // The old entities are freed, not only dropped.
  for (auto& entity : FEntities) entity.reset();
  FEntities.clear();
  if (Source) {
    FEntities.reserve(Source->FEntities.size());
    // The list's own document is kept when it has one, as in CopyEntityList. It is set before the
    // copying because AddEntity takes handles from it.
    if (!FDocument) FDocument = Source->FDocument;
    FDrawStyle = Source->FDrawStyle;
    FListType = Source->FListType;
    FBlockcolinx = Source->FBlockcolinx;
    FBlockMaterialInfo = Source->FBlockMaterialInfo;
    for (const auto& entity : Source->FEntities)
      if (!CopyItem(*entity)) complete = false;
    FListFlag = Source->FListFlag;
  }
  DoDataChange(this);
  DoChange(this);
  return complete;
}

// An empty list returns at once, so listeners and the owner hear nothing when nothing was removed.
void TCAD_EntityList::Clear() {
  if (FEntities.empty()) return;
  TWriteGuard write(*this);
  for (auto& entity : FEntities) entity.reset();
  FEntities.clear();
  DoChange(this);
  DoDataChange(this);
}

// Hands the entities over to the caller instead of destroying them. Only DoDataChange is raised,
// so FOnChange is not called by this method, unlike in Clear.
std::vector<std::unique_ptr<TCAD_Entity>> TCAD_EntityList::ClearListOnly() {
  TWriteGuard write(*this);
  std::vector<std::unique_ptr<TCAD_Entity>> released = std::move(FEntities);
  // Makes the list plainly empty, whatever state the move left the vector in.
  FEntities.clear();
  DoDataChange(this);
  return released;
}

// Takes an entity out of the list. With DoDeleteEntity it is destroyed here and null is returned,
// so the caller's pointer is dead afterwards; without it, ownership passes to the caller. Null can
// therefore mean either deleted or not found.
std::unique_ptr<TCAD_Entity> TCAD_EntityList::RemoveEntity(TCAD_Entity* Entity, bool DoDeleteEntity) {
  TWriteGuard write(*this);
  std::unique_ptr<TCAD_Entity> removed;
  // Compares addresses and does not look into Entity, so a null or foreign pointer simply finds
  // nothing.
  const auto it = std::ranges::find_if(FEntities, [Entity](const auto& e) { return e.get() == Entity; });
  if (it != FEntities.end()) {
    removed = std::move(*it);
    FEntities.erase(it);
    if (DoDeleteEntity) removed.reset();
  }
  // Both reports go out even if the entity was not in the list.
  DoChange(this);
  DoDataChange(this);
  return removed;
}

// The request is added to the capacity and not to the number of entities: with a capacity of 8 and
// 3 entities, asking for 4 reserves at least 12. Zero returns false and changes nothing.
bool TCAD_EntityList::ReserveCapacity(std::uint16_t ItemCount_ToReserve) {
  if (ItemCount_ToReserve == 0) return false;
  FEntities.reserve(FEntities.capacity() + ItemCount_ToReserve);
  return true;
}

// Sets the flag on each entity directly. The list takes no guard and sends no report of its own
// here.
void TCAD_EntityList::ChooseAll(bool aChoosed) {
  for (int i = 0; i < Count(); ++i) GetItem(i)->SetChoosed(aChoosed);
}

// One guard spans the whole loop, so the shift is carried out as a single write. The list itself
// calls neither DoChange nor DoDataChange; reports can come only from the entities through their
// hooks.
void TCAD_EntityList::Move_AllEntities(const TPoint3D& Relativ_dPoint) {
  TWriteGuard write(*this);
  for (int i = 0; i < Count(); ++i) GetItem(i)->Move_(Relativ_dPoint);
}

// Asks each entity to drop its line type list; the entities themselves remain in the list.
void TCAD_EntityList::ClearAllLtypeELists() {
  for (const auto& entity : FEntities) entity->DeleteLineTypeEntityList();
}

// Draws one pass over the list in list order. An entity is skipped when its layer cannot be found,
// when the layer is hidden, or when the entity is hidden itself.
void TCAD_EntityList::Render_Primitives(TRenderContextInfo& rci, TSelectDrawStyle DrawStyle,
                                        TParentDrawStates ParentDrawStates) {
  // Set before the early return, so the style is stored even when nothing can be drawn.
  // GetEntityLineWidth reads it.
  SetDrawStyle(DrawStyle);
  // Without a document there is no layer an entity could be drawn on.
  if (!FDocument || !FDocument->Layers) return;
  for (int i = 0; i < Count(); ++i) {
    TCAD_Entity& entity = *GetItem(i);
    const document::TCAD_Layer* layer = FDocument->Layers->GetLayer_ByID(entity.LayerID());
    if (!layer || !layer->Visible() || !entity.Visibility()) continue;
    // An insert takes part in both the solid and the transparent pass, whatever its own IsBlended
    // says. The render state is handed on to it, and a test here would drop the whole insert from
    // one of the passes.
    const bool insert = entity.EntityKind() == kInsertKind;
    // Stays false for a mode that the switch does not name, so such a pass draws nothing.
    bool draw = false;
    switch (ParentDrawStates.ParentRenderMode) {
      case core::TRenderMode::rmAll:
        draw = true;
        break;
      case core::TRenderMode::rmSolidOnly:
        draw = insert || !entity.IsBlended();
        break;
      case core::TRenderMode::rmTransparentOnly:
        draw = insert || entity.IsBlended();
        break;
    }
    if (draw) entity.Render(rci, ParentDrawStates);
  }
}

// Combines the entity's own flag, its layer, the owner and, depending on the owner's type, one or
// two nodes above it. Without an owner the answer is true at once, and neither the entity's flag
// nor its layer is looked at.
bool TCAD_EntityList::GetEntityVisible(const TCAD_Entity& AEntity) const {
  if (!FParentObject) return true;
  // A missing node counts as visible, so a chain that ends early does not hide the entity.
  const auto visible = [](const TCAD_EntityListOwner* aNode) { return !aNode || aNode->Visible(); };
  bool result = AEntity.Visibility() && FParentObject->Visible();
  const int type = FParentObject->TypID();
  const TCAD_EntityListOwner* parent = FParentObject->ParentNode();
  // These types depend on two levels. For type 3 with a visible parent below a hidden grandparent
  // the result is false; for type 2 the grandparent would not be asked.
  if (type == kObjectTypeConstruction || type == 3) {
    result = result && visible(parent) && visible(parent ? parent->ParentNode() : nullptr);
  } else if (type == kObjectTypeGroup || type == 2) {
    result = result && visible(parent);
  }
  // With an owner, entities in block and line type lists are reported as not visible, whatever was
  // found above.
  if (FListType != TEntityListType::eltStandard) return false;
  const document::TCAD_Layer* layer =
      FDocument && FDocument->Layers ? FDocument->Layers->GetLayer_ByID(AEntity.LayerID()) : nullptr;
  // Unlike the owner test, a missing document or layer hides the entity, which agrees with
  // Render_Primitives.
  return result && layer && layer->Visible();
}

// Starts from the entity's own width and widens it by at most two steps. In a block list with
// width 1 and a chosen parent the first step gives 2; if the list is also drawn highlighted and
// the style is neither fsRedAndGrey nor fsBlinking, the result is 3.
int TCAD_EntityList::GetEntityLineWidth(const TCAD_Entity& Entity, TParentDrawStates ParentDrawStates) const {
  int width = Entity.LineWidth();
  const bool partOfParent = FListType == TEntityListType::eltBlock || FListType == TEntityListType::eltLinetype;
  // These two cases exclude each other, so a chosen entity inside a chosen parent gets one step
  // and not two. If the parent is not chosen, the entity's own flag still counts.
  if (partOfParent && ParentDrawStates.ParentChoosed) ++width;
  else if (Entity.Choosed()) ++width;
  if ((FDrawStyle == TSelectDrawStyle::sdSelected || FDrawStyle == TSelectDrawStyle::sdHighlighted) && FDocument) {
    using document::TCADFang_Style;
    const TCADFang_Style style = FDocument->Fang().FangStyle();
    if (style != TCADFang_Style::fsRedAndGrey && style != TCADFang_Style::fsBlinking) ++width;
  }
  return width;
}

// Passes the same two corners through every entity in turn. They are not reset here, so their
// starting values are the caller's business. False means that no entity reported an extent, as for
// an empty list.
bool TCAD_EntityList::max_min_extents(TPoint3D& emax, TPoint3D& emin) {
  TWriteGuard write(*this);
  bool any = false;
  for (const auto& entity : FEntities)
    if (entity->Max_Min_Extents(emax, emin)) any = true;
  return any;
}

// Each entity receives the same Fangresult, so a later one sees what earlier ones have left in it.
void TCAD_EntityList::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Local copies keep the input the same for all entities, even if a reference points at storage
  // that changes during the loop.
  const TPoint point = P_;
  const TFangContextInfo context = FCI;
  for (int i = 0; i < Count(); ++i) GetItem(i)->ClosestVertex(point, context, Fangresult);
}

// Finds the line type to draw with by following the two indirect names: first by layer, then by
// block. The result belongs to the document and is null only when the document has no line types
// to choose from.
document::TCAD_LType* TCAD_EntityList::GetEntityLineType(const TCAD_Entity& Entity) const {
  if (!FDocument || !FDocument->LTypes || FDocument->LTypes->Count() == 0) return nullptr;
  const document::TCAD_LTypeList& ltypes = *FDocument->LTypes;
  const int index = ltypes.IndexOfID(Entity.LineTypeID());
  // An unknown id falls back to the first line type: IndexOfID gives a negative index, and 0 is
  // used instead.
  document::TCAD_LType* ltype = ltypes.GetItem(index < 0 ? 0 : index);
  if (ltype->Name() == document::kByLayerName) {
    const document::TCAD_Layer* layer = FDocument->Layers->GetLayer_ByID(Entity.LayerID());
    // A layer that is gone, or one naming no line type, draws with the first.
    const int layerType = layer ? layer->LinetypeIndex() : 0;
    // The layer's index is checked against the table. With 5 line types, 4 is accepted, while -1
    // and 5 both lead to entry 0.
    ltype = ltypes.GetItem(layerType >= 0 && layerType < ltypes.Count() ? layerType : 0);
  }
  // Tested after the layer step, so a layer whose line type is itself the by-block one is resolved
  // further here.
  if (ltype->Name() != document::kByBlockName) return ltype;
  // The parent list stored in the entity decides, and it need not be the list this method was
  // called on. Outside a block list, or with no current line type, by-block ends at the first
  // entry.
  const TCAD_EntityList* parent = Entity.ParentEntityList();
  if (parent && parent->ListType() == TEntityListType::eltBlock && FDocument->CurrentLType())
    return FDocument->CurrentLType();
  return ltypes.GetItem(0);
}

// Collects what a new entity takes from the document. It is not a plain query: it may choose a
// current layer and line type, and it uses up the pending handle. Create calls it once for each
// entity.
void TCAD_EntityList::GetCurrentIndexValues(std::int16_t& ColIndex, int& LayerID, int& LinetypeID,
                                            std::string& Entityhandle) {
  // The outputs are cleared first, so without a document the caller gets zeros and an empty handle
  // instead of old values.
  Entityhandle.clear();
  ColIndex = 0;
  LayerID = 0;
  LinetypeID = 0;
  if (!FDocument) return;
  TWriteGuard write(*this);
  ColIndex = FDocument->CurrentColIndex();
  // With no current layer, the first one becomes current for the document and stays so for later
  // entities. If there are no layers at all, the id remains 0. The line type below is treated the
  // same way.
  if (!FDocument->CurrentLayer() && FDocument->Layers->Count() > 0)
    FDocument->SetCurrentLayer(FDocument->Layers->GetLayer(0));
  if (FDocument->CurrentLayer()) LayerID = FDocument->CurrentLayer()->ID();
  if (!FDocument->CurrentLType() && FDocument->LTypes->Count() > 0)
    FDocument->SetCurrentLType(FDocument->LTypes->GetItem(0));
  if (FDocument->CurrentLType()) LinetypeID = FDocument->CurrentLType()->ID();
  // Used once: a handle left set would go to every following entity.
  Entityhandle = FDocument->CurrentEntityhandle();
  FDocument->SetCurrentEntityhandle({});
}

// Shared frame of the typed Add methods: read the document's current values, let aMake build the
// object, then give it to AddEntity. The returned pointer is borrowed from the list. aMake returns
// a unique_ptr to T, so the result needs no cast.
template <class T, class Make>
T* TCAD_EntityList::Create(Make aMake) {
  TWriteGuard write(*this);
  std::int16_t colIndex = 0;
  int layerID = 0, linetypeID = 0;
  std::string handle;
  // Must run before aMake, which receives these values. An empty handle is fine at this point, as
  // AddEntity draws one from the seed when there is a document.
  GetCurrentIndexValues(colIndex, layerID, linetypeID, handle);
  std::unique_ptr<T> entity = aMake(colIndex, layerID, linetypeID, std::move(handle));
  T* result = entity.get();
  AddEntity(std::move(entity));
  return result;
}

// In these Add methods Visibility_ is turned round for the constructor: 0 becomes true and any
// other value false. The first constructor argument is fixed at 1 here, where others pass LW.
TPoint_* TCAD_EntityList::AddPoint(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                                   double Thickness_, double Angle_, const TPoint3D& P1_) {
  return Create<TPoint_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TPoint_>(1, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_, P1_, c, l,
                                     t, this, TPoint_::kKind, std::move(h));
  });
}

// The constructor wants colour, layer and line type in the middle, straight after the extrusion,
// and not near the end as for most other entities. Several are plain integers, so a wrong order
// could still compile.
THatch_* TCAD_EntityList::AddHatch(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                   const std::string& NameStr_, double Angle_, const TPoint3D& P1_,
                                   std::uint8_t SolidFill_) {
  return Create<THatch_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<THatch_>(LW, LTS, Visibility_ == 0, Extr, c, l, t, this, NameStr_, Angle_, P1_, SolidFill_,
                                     THatch_::kKind, std::move(h));
  });
}

// Both points are passed on as given, so a line whose ends coincide is not turned away at this
// level.
TLine_* TCAD_EntityList::AddLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                 const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                                 const TPoint3D& P2_) {
  return Create<TLine_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TLine_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, P1_, P2_, c, l, t,
                                    this, TLine_::kKind, std::move(h));
  });
}

// Takes the same arguments as AddLine; the class and its kKind are what make the difference. Both
// have to be changed together, since the kind is stored separately from the C++ type.
TRay_* TCAD_EntityList::AddRay(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                               const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                               const TPoint3D& P2_) {
  return Create<TRay_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TRay_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, P1_, P2_, c, l, t,
                                   this, TRay_::kKind, std::move(h));
  });
}

// The lambda captures by reference, which is fine because Create calls it before this method
// returns.
TCircle_* TCAD_EntityList::AddCircle(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                     const TPoint3D& Extrusion_, double Thickness_, double Angle_, const TPoint3D& P1_,
                                     double Radius_) {
  return Create<TCircle_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TCircle_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_, P1_,
                                      Radius_, c, l, t, this, TCircle_::kKind, std::move(h));
  });
}

// Same arguments as AddCircle. The kind table marks this class as Add-only, so FactoryKindInfo
// returns null for its number.
TLWCircle_* TCAD_EntityList::AddLWCircle(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                         const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                         const TPoint3D& P1_, double Radius_) {
  return Create<TLWCircle_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TLWCircle_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_, P1_,
                                        Radius_, c, l, t, this, TLWCircle_::kKind, std::move(h));
  });
}

// The outer radius comes before the inner one. Both are doubles, so exchanging them would compile
// without a message.
TDisc_* TCAD_EntityList::AddDisc(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                 const TPoint3D& Extrusion_, double Thickness_, double Angle_, const TPoint3D& P1_,
                                 double Radius_, double InnerRadius_) {
  return Create<TDisc_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TDisc_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_, P1_, Radius_,
                                    InnerRadius_, c, l, t, this, TDisc_::kKind, std::move(h));
  });
}

// The line type is left unnamed in the lambda because the sphere's constructor takes none,
// although the current one is still read from the document.
TSphere_* TCAD_EntityList::AddSphere(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                     const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_) {
  return Create<TSphere_>([&](std::int16_t c, int l, int, std::string h) {
    return std::make_unique<TSphere_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, P1_, 32, Radius_, c, l, this,
                                      TSphere_::kKind, std::move(h));
  });
}

// Passes the two points on in the same way as AddRay, but builds an Add-only class.
TXLine_* TCAD_EntityList::AddXLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                                   const TPoint3D& P2_) {
  return Create<TXLine_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TXLine_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, P1_, P2_, c, l, t,
                                     this, TXLine_::kKind, std::move(h));
  });
}

// The constructor has no parameters for the size, so width and height are set in a second step.
TPlane_* TCAD_EntityList::AddPlane(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, const TPoint3D& P1_, float Width_, float Height_) {
  TPlane_* plane = Create<TPlane_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TPlane_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, 0.0, 0.0, P1_, c, l, t, this,
                                     TPlane_::kKind, std::move(h));
  });
  // By now the plane is hooked and in the list, so its creation has been reported before the size
  // is set.
  if (plane) {
    plane->SetWidth(Width_);
    plane->SetHeight(Height_);
  }
  return plane;
}

// Start and end angle are passed on unchanged: they are neither sorted nor converted here, so the
// caller's units and direction go straight to the entity.
TArc_* TCAD_EntityList::AddArc(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                               const TPoint3D& Extrusion_, double Thickness_, double Angle_, double EndAngle_,
                               const TPoint3D& P1_, double Radius_) {
  return Create<TArc_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TArc_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_, EndAngle_,
                                   P1_, Radius_, c, l, t, this, TArc_::kKind, std::move(h));
  });
}

// P1_, P2_ and Ratio_ take the place that the centre and radius have in AddArc. All of them go to
// the constructor as given.
TEllipse_* TCAD_EntityList::AddEllipse(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                       const TPoint3D& Extrusion_, double Thickness_, double Angle_, double EndAngle_,
                                       const TPoint3D& P1_, const TPoint3D& P2_, double Ratio_) {
  return Create<TEllipse_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TEllipse_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_, Angle_,
                                       EndAngle_, P1_, P2_, Ratio_, c, l, t, this, TEllipse_::kKind, std::move(h));
  });
}

TRoundArrow_* TCAD_EntityList::AddRoundArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                             const TPoint3D& Extr, int ASegments, double AStartAngle,
                                             double AEndAngle, double ARadius, double ARadiusSchaft,
                                             double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_) {
  return Create<TRoundArrow_>([&](std::int16_t c, int l, int t, std::string h) {
    auto arrow = std::make_unique<TRoundArrow_>(LW, LineTypeScale, Visibility_ == 0, Extr, ASegments, AStartAngle,
                                                AEndAngle, ARadius, ARadiusSchaft, ARadiusSpitze, ALengthSpitze, P1_,
                                                c, l, t, this, TRoundArrow_::kKind, std::move(h));
    // Runs after construction but before Create adds the arrow, so the list's hook is not
    // installed yet and the entity enters the list already initialised.
    arrow->init();
    return arrow;
  });
}

// The constructor takes ALengthSchaft right after the segments, whereas here it comes after
// ALengthSpitze. All four measures are doubles, so a mix-up would not be noticed by the compiler.
TArrow_* TCAD_EntityList::AddArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                   const TPoint3D& Extr, int ASegments, double ARadiusSchaft, double ARadiusSpitze,
                                   double ALengthSpitze, double ALengthSchaft, const TPoint3D& P1_) {
  return Create<TArrow_>([&](std::int16_t c, int l, int t, std::string h) {
    auto arrow = std::make_unique<TArrow_>(LW, LineTypeScale, Visibility_ == 0, Extr, ASegments, ALengthSchaft,
                                           ARadiusSchaft, ARadiusSpitze, ALengthSpitze, P1_, c, l, t, this,
                                           TArrow_::kKind, std::move(h));
    arrow->init();
    return arrow;
  });
}

// Offers no extrusion parameter; the unit Z vector is used. The three colours go on in the order
// specular, diffuse, ambient, all of the same type, so callers must keep to it.
TLight_* TCAD_EntityList::AddLight(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                   const TPoint3D& P1_, bool AShining, float ALinearAttenuation,
                                   float AQuadraticAttenuation, float ASpotCutOff, float ASpotExponent,
                                   float AConstAttenuation, persistence::TColor ASpecular,
                                   persistence::TColor ADiffuse, persistence::TColor AAmbient,
                                   document::TLightStyle ALightStyle, const TPoint3D& ASpotDirection) {
  return Create<TLight_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TLight_>(LW, LineTypeScale, Visibility_ == 0, core::UnitZ3D, P1_, AShining,
                                     ALinearAttenuation, AQuadraticAttenuation, ASpotCutOff, ASpotExponent,
                                     AConstAttenuation, ASpecular, ADiffuse, AAmbient, ALightStyle, ASpotDirection,
                                     c, l, t, this, TLight_::kKind, std::move(h));
  });
}

// Returns the base class pointer, unlike the other Add methods. The constructor takes neither a
// line type scale nor a first argument like LW.
TCAD_Entity* TCAD_EntityList::AddLensflare(std::uint8_t Visibility_, const TPoint3D& Position_) {
  return Create<TLensFlare_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TLensFlare_>(Visibility_ == 0, Position_, c, l, t, this, TLensFlare_::kKind, std::move(h));
  });
}

// Here the extrusion stands before the visibility, in the parameters as well as in the constructor
// call, the other way round from AddSolid.
T3DFace_* TCAD_EntityList::Add3DFace(std::uint8_t LW, double LineTypeScale_, const TPoint3D& Extr_,
                                     std::uint8_t Visibility_, const TPoint3D& P1_, const TPoint3D& P2_,
                                     const TPoint3D& P3_, const TPoint3D& P4_, std::int16_t Flag70_) {
  return Create<T3DFace_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<T3DFace_>(LW, LineTypeScale_, Extr_, Visibility_ == 0, P1_, P2_, P3_, P4_, Flag70_, c, l,
                                      t, this, T3DFace_::kKind, std::move(h));
  });
}

// The four corners are passed on in the order given, and the extrusion follows them instead of
// standing before them as in Add3DFace.
TSolid_* TCAD_EntityList::AddSolid(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& P1_,
                                   const TPoint3D& P2_, const TPoint3D& P3_, const TPoint3D& P4_,
                                   const TPoint3D& Extrusion_, double Thickness_) {
  return Create<TSolid_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TSolid_>(LW, LTS, Visibility_ == 0, P1_, P2_, P3_, P4_, Extrusion_, Thickness_, c, l, t,
                                     this, TSolid_::kKind, std::move(h));
  });
}

// Points and bulges travel as two separate lists and are not compared here. Note that Flag70_
// comes first in the parameters but last of the three flags in the constructor.
TLWPolyline_* TCAD_EntityList::AddLWPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                             const TPoint3D& Extr, double Thickness_, const core::TPointList& Points_,
                                             const core::TBulgeList& Bulges_, std::int16_t Flag70_, double Flag38_,
                                             double Flag43_) {
  return Create<TLWPolyline_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TLWPolyline_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Points_, Bulges_, Flag38_,
                                          Flag43_, Flag70_, c, l, t, this, TLWPolyline_::kKind, std::move(h));
  });
}

// The vertex list is passed as a pointer and remains the caller's; nothing here copies or frees
// it.
TPolyline_* TCAD_EntityList::AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                         const TPoint3D& P1_, double Thickness_, const core::TVertexList* VertexList_,
                                         double StartWidth_, double EndWidth_, std::uint8_t Flag70_) {
  return Create<TPolyline_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TPolyline_>(LW, LTS, Visibility_ == 0, Extr, P1_, Thickness_, VertexList_, StartWidth_,
                                        EndWidth_, Flag70_, c, l, t, this, TPolyline_::kKind, std::move(h));
  });
}

// Convenience form for plain points: it wraps each one in a vertex and calls the overload above.
TPolyline_* TCAD_EntityList::AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                         const TPoint3D& P1_, double Thickness_, const core::TPoint3DList& Points_,
                                         double StartWidth_, double EndWidth_, std::uint8_t Flag70_) {
  core::TVertexList vertices;
  for (const TPoint3D& p : Points_.ToPointList()) {
    auto vertex = std::make_unique<core::TZTVertex>();
    vertex->SetP(p);
    // Inserting at Count() appends, so the vertices keep the order of the points.
    vertices.Insert(vertices.Count(), std::move(vertex));
  }
  // The vertex list is a local object, so the address passed here is good only until this call
  // returns.
  return AddPolyLine(LW, LTS, Visibility_, Extr, P1_, Thickness_, &vertices, StartWidth_, EndWidth_, Flag70_);
}

// The flags 70 to 75 are handed over in numerical order and share one type, so the order is the
// only thing that keeps them apart.
TPolygon_mesh_* TCAD_EntityList::AddPolygon_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                                 const TPoint3D& Extr, const TPoint3D& P1_,
                                                 const core::TVertexList* VertexList_, std::uint8_t Flag70_,
                                                 std::uint8_t Flag71_, std::uint8_t Flag72_, std::uint8_t Flag73_,
                                                 std::uint8_t Flag74_, std::uint8_t Flag75_) {
  return Create<TPolygon_mesh_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TPolygon_mesh_>(LW, LTS, Visibility_ == 0, Extr, P1_, VertexList_, Flag70_, Flag71_,
                                            Flag72_, Flag73_, Flag74_, Flag75_, c, l, t, this, TPolygon_mesh_::kKind,
                                            std::move(h));
  });
}

TPolyface_mesh_* TCAD_EntityList::AddPolyFace_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                                   const TPoint3D& Extr, const core::TVertexList* VertexList_,
                                                   double StartWidth_, double EndWidth_, int Flag70_, int PointCount,
                                                   int FaceCount) {
  return Create<TPolyface_mesh_>([&](std::int16_t c, int l, int t, std::string h) {
    // Only the low 8 bits of Flag70_ are kept, since the constructor takes a byte: 64 stays 64,
    // while 320 also becomes 64.
    return std::make_unique<TPolyface_mesh_>(LW, LTS, Visibility_ == 0, Extr, VertexList_, StartWidth_, EndWidth_,
                                             static_cast<std::uint8_t>(Flag70_ & 0xFF), PointCount, FaceCount, c, l,
                                             t, this, TPolyface_mesh_::kKind, std::move(h));
  });
}

// The degree precedes the flag in the constructor but follows it in the parameters. Both are
// integers, so the compiler would accept them exchanged.
TSpline_* TCAD_EntityList::AddSpline(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                     const TPoint3D& P3_, const TPoint3D& P4_, std::uint8_t SplineFlag_,
                                     int Degree_) {
  return Create<TSpline_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TSpline_>(LW, LTS, Visibility_ == 0, Extr, P3_, P4_, Degree_, SplineFlag_, c, l, t, this,
                                      TSpline_::kKind, std::move(h));
  });
}

// Creates the leader without any points; there is no parameter for them. As in AddPoint, the first
// constructor argument is fixed at 1.
TLeader_* TCAD_EntityList::AddLeader(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_) {
  return Create<TLeader_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TLeader_>(1, LineTypeScale_, Visibility_ == 0, Extrusion_, c, l, t, this,
                                      TLeader_::kKind, std::move(h));
  });
}

// The name goes between the line type and the list pointer in the constructor call. It is not
// checked for being empty or already in use.
TViewport_* TCAD_EntityList::AddViewport(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                                         const std::string& name) {
  return Create<TViewport_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TViewport_>(1, LineTypeScale_, Visibility_ == 0, Extrusion_, c, l, t, name, this,
                                        TViewport_::kKind, std::move(h));
  });
}

// Can return null, so callers must test the result. The check comes before Create, so a handle
// waiting in the document is not used up by a text that is not made.
TText_* TCAD_EntityList::AddText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                 double Thickness_, double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_,
                                 const std::string& Text_, const std::string& StyleName_, double Height_,
                                 double XScale_, double ObliqueAngle_, int Flag71_, int HorAlign_, int Flag73_) {
  // A single-line text without characters draws nothing: none is made.
  if (Text_.empty()) return nullptr;
  return Create<TText_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TText_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Angle_, P1_, AlignPt_, Text_,
                                    StyleName_, Height_, XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag73_, c, l, t,
                                    this, TText_::kKind, std::move(h));
  });
}

// Unlike AddText, an empty text is accepted here, and the entity is made with its tag all the
// same.
TAttrib_* TCAD_EntityList::AddAttrib(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                     double Thickness_, double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_,
                                     const std::string& Text_, const std::string& TagStr_,
                                     const std::string& StyleName_, double Height_, double XScale_,
                                     double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_, int Flag73_,
                                     int Flag74_) {
  return Create<TAttrib_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TAttrib_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Angle_, P1_, AlignPt_, Text_,
                                      TagStr_, StyleName_, Height_, XScale_, ObliqueAngle_, Flag70_, Flag71_,
                                      HorAlign_, Flag73_, Flag74_, c, l, t, this, TAttrib_::kKind, std::move(h));
  });
}

// As AddAttrib, with the prompt string added between tag and style name. These are all strings in
// a row, so their order must match the constructor's exactly.
TAttdef_* TCAD_EntityList::AddAttdef(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                     double Thickness_, double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_,
                                     const std::string& Text_, const std::string& TagStr_,
                                     const std::string& Promptstr_, const std::string& StyleName_, double Height_,
                                     double XScale_, double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_,
                                     int Flag73_, int Flag74_) {
  return Create<TAttdef_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TAttdef_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Angle_, P1_, AlignPt_, Text_,
                                      TagStr_, Promptstr_, StyleName_, Height_, XScale_, ObliqueAngle_, Flag70_,
                                      Flag71_, HorAlign_, Flag73_, Flag74_, c, l, t, this, TAttdef_::kKind,
                                      std::move(h));
  });
}

// An empty text is not refused here, in contrast to AddText. The three extra factors, Flag42_ to
// Flag44_, sit between the X scale and the oblique angle.
TMText_* TCAD_EntityList::AddMText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                   double Thickness_, double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_,
                                   const std::string& Text_, const std::string& StyleName_, double Height_,
                                   double XScale_, double Flag42_, double Flag43_, double Flag44_,
                                   double ObliqueAngle_, int Flag71_, int HorAlign_, int Flag73_) {
  return Create<TMText_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TMText_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Angle_, P1_, AlignPt_, Text_,
                                     StyleName_, Height_, XScale_, Flag42_, Flag43_, Flag44_, ObliqueAngle_, Flag71_,
                                     HorAlign_, Flag73_, c, l, t, this, TMText_::kKind, std::move(h));
  });
}

// Places a reference to a block by name. Returns null if it would make a block contain itself,
// directly or through others, since drawing such a block would not end.
TInsert_* TCAD_EntityList::AddInsert(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                     double Thickness_, const TPoint3D& P1_, const TPoint3D& Scale_,
                                     double Rotation_, double Flag44_, double Flag45_, std::uint8_t Flag66_,
                                     std::uint8_t Flag70_, std::uint8_t Flag71_, const std::string& BlockName_) {
  // The test is needed only inside a block's own list, and only if the document knows a block that
  // owns this list. It comes before Create, so a refused insert leaves the pending handle in
  // place.
  if (FListType == TEntityListType::eltBlock && FDocument && FDocument->Blockliste)
    if (const TCAD_Block* owner = FDocument->Blockliste->BlockOfList(this);
        owner && FDocument->Blockliste->WouldRecurse(*owner, BlockName_))
      return nullptr;
  return Create<TInsert_>([&](std::int16_t c, int l, int t, std::string h) {
    return std::make_unique<TInsert_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, P1_, Scale_, Rotation_, Flag44_,
                                      Flag45_, Flag66_, Flag70_, Flag71_, BlockName_, c, l, t, this, TInsert_::kKind,
                                      std::move(h));
  });
}

// The dimension starts from fixed defaults and is then filled through setters. The numbering
// shifts by one: P1_ goes to SetP2 and P2_ to SetP3.
TDimensionAligned_* TCAD_EntityList::AddDimensionAligned(const TPoint3D& LineDefPoint_, const TPoint3D& P1_,
                                                         const TPoint3D& P2_) {
  return Create<TDimensionAligned_>([&](std::int16_t c, int l, int t, std::string h) {
    auto dim = std::make_unique<TDimensionAligned_>(1, 1.0, true, core::UnitZ3D, c, l, t, this,
                                                    TDimensionAligned_::kKind, std::move(h));
    dim->SetLineDefPoint(LineDefPoint_);
    dim->SetP2(P1_);
    dim->SetP3(P2_);
    dim->SetTextMidPoint(core::ZeroPoint3D);
    // Called after the last setter, so that it works with the complete set of points. The list's
    // hook is not installed yet at this moment.
    dim->NotifyChange(nullptr);
    return dim;
  });
}

// Same steps as AddDimensionAligned, including the shifted numbering, plus an angle of 0.0 for the
// lines, which must be set before NotifyChange.
TDimensionLinear_* TCAD_EntityList::AddDimensionLinear(const TPoint3D& LineDefPoint_, const TPoint3D& P1_,
                                                       const TPoint3D& P2_) {
  return Create<TDimensionLinear_>([&](std::int16_t c, int l, int t, std::string h) {
    auto dim = std::make_unique<TDimensionLinear_>(1, 1.0, true, core::UnitZ3D, c, l, t, this,
                                                   TDimensionLinear_::kKind, std::move(h));
    dim->SetLineDefPoint(LineDefPoint_);
    dim->SetP2(P1_);
    dim->SetP3(P2_);
    dim->SetAngleLines(0.0);
    dim->SetTextMidPoint(core::ZeroPoint3D);
    dim->NotifyChange(nullptr);
    return dim;
  });
}

// Takes one point more than the other two, so the shift runs up to P3_, which goes to SetP4. The
// arc point has a setter of its own.
TDimensionAngular_* TCAD_EntityList::AddDimensionAngular(const TPoint3D& LineDefPoint_, const TPoint3D& P1_,
                                                         const TPoint3D& P2_, const TPoint3D& P3_,
                                                         const TPoint3D& ArcDefPoint) {
  return Create<TDimensionAngular_>([&](std::int16_t c, int l, int t, std::string h) {
    auto dim = std::make_unique<TDimensionAngular_>(1, 1.0, true, core::UnitZ3D, c, l, t, this,
                                                    TDimensionAngular_::kKind, std::move(h));
    dim->SetLineDefPoint(LineDefPoint_);
    dim->SetP2(P1_);
    dim->SetP3(P2_);
    dim->SetP4(P3_);
    dim->SetAcrDefPoint(ArcDefPoint);
    dim->SetTextMidPoint(core::ZeroPoint3D);
    dim->NotifyChange(nullptr);
    return dim;
  });
}

// Writes the list's settings first and then one child for each entity. Returns false if the parent
// node is null or an entity failed; in the second case the remaining entities are still written.
bool TCAD_EntityList::SaveToXML(pugi::xml_node aParentNode, const std::string& aName) {
  if (!aParentNode) return false;
  // LoadFromXML looks for this element name, and for the names of the settings below, so both
  // methods have to be changed together.
  pugi::xml_node node = aParentNode.append_child("entitylist");
  XMLWriteNameAttr(node, aName);
  XMLWriteInt(Faccessflag, node, "accessflag");
  XMLWriteInt(FBlockcolinx, node, "FBlockcolinx");
  XMLWriteInt(FListFlag, node, "FListFlag");
  XMLWriteInt(static_cast<int>(FDrawStyle), node, "FDrawStyle");
  XMLWriteInt(static_cast<int>(FListType), node, "FListType");
  bool complete = true;
  for (const auto& entity : FEntities)
    if (!entity->SaveToXML(node, {})) complete = false;
  return complete;
}

// Reads what SaveToXML wrote. The old entities are gone even if the node turns out to be wrong.
// Settings that are absent from the node keep their present values, and false is also returned
// when single entities could not be read.
bool TCAD_EntityList::LoadFromXML(pugi::xml_node aEntityListNode) {
  Clear();
  if (!aEntityListNode || std::string_view(aEntityListNode.name()) != "entitylist") return false;
  // Ordinals outside the enumerations read as their first member.
  const auto ordinal = [](pugi::xml_node child, int aCount) {
    // Only the low byte counts: 257 reads as 1, and -1 becomes 255, which gives 0 for an
    // enumeration with fewer members.
    const int value = XMLReadInt(child, 0) & 0xFF;
    return value < aCount ? value : 0;
  };
  bool complete = true;
  for (pugi::xml_node child : aEntityListNode.children()) {
    // A name attribute marks a child as a setting. Unknown names are passed over without an error,
    // and such a child is not tried as an entity.
    if (const pugi::xml_attribute nameAttr = child.attribute("name")) {
      const std::string_view name = nameAttr.value();
      if (name == "accessflag") Faccessflag = XMLReadInt(child, 0);
      else if (name == "FBlockcolinx") FBlockcolinx = XMLReadInt(child, 0);
      else if (name == "FListFlag") FListFlag = XMLReadInt(child, 0);
      else if (name == "FDrawStyle")
        FDrawStyle = static_cast<TSelectDrawStyle>(ordinal(child, static_cast<int>(core::EnumCount<TSelectDrawStyle>())));
      else if (name == "FListType")
        FListType = static_cast<TEntityListType>(ordinal(child, static_cast<int>(core::EnumCount<TEntityListType>())));
      continue;
    }
    int kind = 0;
    // Children that carry no entity kind are skipped and do not make the result false.
    if (!XMLReadEntityKind(child, kind)) continue;
    // The entity joins the list before its data is read, so listeners hear of it while it still
    // has default values.
    TCAD_Entity* entity = NewItem(static_cast<std::uint8_t>(kind));
    if (!entity) {
      complete = false;
      continue;
    }
    if (!entity->LoadFromXML(child)) {
      // No half-read entity stays in the list.
      RemoveEntity(entity, true);
      complete = false;
      continue;
    }
    // Matrix and extents are derived from the loaded data, so this must follow LoadFromXML. The
    // extents are reset before they are rebuilt, so that those of the default entity do not remain
    // in them.
    entity->InitMatrix();
    entity->ResetExtents();
    entity->RebuildExtents();
  }
  return complete;
}

// Like the other three queries of this kind, this looks at the entities held directly in this list
// and does not follow inserts into their blocks. An empty list gives false.
bool TCAD_EntityList::IsLayerUsed(int LayerID_) const {
  return std::ranges::any_of(FEntities, [LayerID_](const auto& e) { return e->LayerID() == LayerID_; });
}

// The cast also accepts classes derived from TText_, so attributes and multi-line texts are
// included. The names are compared exactly, with upper and lower case kept apart.
bool TCAD_EntityList::IsStyleUsed(const std::string& Stylename_) const {
  return std::ranges::any_of(FEntities, [&](const auto& e) {
    const auto* text = dynamic_cast<const TText_*>(e.get());
    return text && text->TextStyleName() == Stylename_;
  });
}

// Compares the style's handle and not its name, unlike IsStyleUsed. The cast to the common base
// covers the linear, aligned and angular dimensions alike.
bool TCAD_EntityList::IsDimStyleUsed(const std::string& DimStyleHandle_) const {
  return std::ranges::any_of(FEntities, [&](const auto& e) {
    const auto* dim = dynamic_cast<const TDimension_*>(e.get());
    return dim && dim->StyleHandle() == DimStyleHandle_;
  });
}

// Compares the id stored in the entity. An entity that gets its line type through its layer or
// block counts for the indirect entry, not for the one finally drawn.
bool TCAD_EntityList::IsLTypeUsed(int LTypeID_) const {
  return std::ranges::any_of(FEntities, [LTypeID_](const auto& e) { return e->LineTypeID() == LTypeID_; });
}

// An unchanged value returns before the guard is taken, which matters because Render_Primitives
// calls this on every pass. No change is reported.
void TCAD_EntityList::SetDrawStyle(TSelectDrawStyle aValue) {
  if (aValue == FDrawStyle) return;
  TWriteGuard write(*this);
  FDrawStyle = aValue;
}

// Stores the value under the guard, without informing listeners or marking the owner as changed.
void TCAD_EntityList::SetBlockColInx(int aValue) {
  if (aValue == FBlockcolinx) return;
  TWriteGuard write(*this);
  FBlockcolinx = aValue;
}

// The owner is not owned by the list and must outlive it or be reset to null. It is the object
// that DoDataChange marks and whose visibility GetEntityVisible asks for.
void TCAD_EntityList::SetParentObject(TCAD_EntityListOwner* aValue) {
  if (aValue == FParentObject) return;
  TWriteGuard write(*this);
  FParentObject = aValue;
}

// Both parts are needed: a colour with intensity 0 counts as none, and so does an intensity
// without a colour.
bool TCAD_EntityList::HasBlendColor() const { return FBlendIntensity > 0 && FBlendColor != document::clNone; }

}  // namespace cad::entities
