/*
 * Keeps a drawing's named blocks in a table and places them in the drawing through references. A
 * block owns an entity list; a reference stores only a block name and resolves it through the
 * table of its document. Each change to a block or to the table gives the table a fresh generation
 * number, which tells a reference that its cached lookup is stale. Drawing, hit tests and snapping
 * then run the block's entities under the matrix of the reference, once per array cell in most of
 * them. The entity list is shared by the references to a block, so colour, draw style and parent
 * matrix are set on it just before use. A per-thread stack of entered blocks stops the recursion
 * when blocks refer to each other in a circle.
 */
#include "cad/entities/cad_block.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_comparer.h"
#include "cad/entities/cad_intersections.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <string_view>
#include <utility>

namespace cad::entities {

namespace {

// Start value for an inside-out box: the maximum starts at minus this and the minimum at plus
// this, so the first real point replaces both.
constexpr double kEmptyBox = 2147483647.0;
// Limit below which the x and y parts of an extrusion count as small, so that the normal is
// treated as close to the Z axis when the OCS axes are chosen.
constexpr double kArbitraryAxis = 1.0 / 64.0;

// Every table change takes a number no table had before, so a reference never mistakes one
// table's state for another's.
std::uint64_t NextGeneration() {
  // Counts from 1 and is shared by all tables in the process. The increment is not synchronised,
  // so tables must be changed from one thread at a time.
  static std::uint64_t next = 0;
  return ++next;
}

// The blocks the current draw or query is inside, outermost first (the GUI thread's).
thread_local std::vector<const TCAD_Block*> tBlockWalk;

// Enters a block for the scope; false when the block is already on the walk (a cycle).
class TBlockWalk {
 public:
  explicit TBlockWalk(const TCAD_Block* aBlock)
      : FEntered(std::find(tBlockWalk.begin(), tBlockWalk.end(), aBlock) == tBlockWalk.end()) {
    if (FEntered) tBlockWalk.push_back(aBlock);
  }
  ~TBlockWalk() {
    // Scopes end in reverse order of entry, so the last element is the block this scope pushed. A
    // scope that was refused entry pushed nothing and must not pop, or it would remove the entry
    // of an outer scope.
    if (FEntered) tBlockWalk.pop_back();
  }
  TBlockWalk(const TBlockWalk&) = delete;
  TBlockWalk& operator=(const TBlockWalk&) = delete;
  explicit operator bool() const { return FEntered; }

 private:
  bool FEntered;
};

// A list's write bracket for the scope.
class TWriting {
 public:
  // The destructor closes the bracket, so EndWrite also runs when a setter between the two throws.
  explicit TWriting(TCAD_EntityList& aList) : FList(aList) { FList.BeginWrite(); }
  ~TWriting() { FList.EndWrite(); }
  TWriting(const TWriting&) = delete;
  TWriting& operator=(const TWriting&) = delete;

 private:
  TCAD_EntityList& FList;
};

// The block list's placement while a query runs over it; the identity again afterwards, also
// when an entity raises.
class TParentMatrixScope {
 public:
  TParentMatrixScope(TCAD_EntityList& aList, const core::Matrix& aMatrix) : FList(aList) {
    FList.SetParentMatrix(aMatrix);
  }
  // Restores the identity, not the matrix found before. That is enough because both users enter
  // the block with TBlockWalk first, so two of these scopes are not open on the same block's list
  // at once.
  ~TParentMatrixScope() { FList.SetParentMatrix(core::IdentityMatrix); }
  TParentMatrixScope(const TParentMatrixScope&) = delete;
  TParentMatrixScope& operator=(const TParentMatrixScope&) = delete;

 private:
  TCAD_EntityList& FList;
};

// A nested query context: the caller's with another matrix.
TFangContextInfo Nested(const TFangContextInfo& aContext, core::Matrix& aOCS) {
  // The copy keeps a pointer to aOCS, so the matrix must outlive the returned context. Taking it
  // by non-const reference keeps a temporary from being passed.
  TFangContextInfo c = aContext;
  c.OCS = &aOCS;
  return c;
}

// Changes only the letters a to z and leaves other bytes alone, whatever the locale: "2af" becomes
// "2AF".
std::string UpperAscii(std::string aText) {
  for (char& c : aText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return aText;
}

// A null B stands for the identity. With row vectors the product applies A first and B second.
core::Matrix Product(const core::Matrix& A, const core::Matrix* B) { return B ? A.MatrixMultiply(*B) : A; }

}  // namespace

// --- TCAD_Block ---

TCAD_Block::TCAD_Block(TCAD_BlockList* ParentBlockList_)
    : FParentBlockList(ParentBlockList_),
      FEntityList(std::make_unique<TCAD_EntityList>(ParentBlockList_ ? ParentBlockList_->Document() : nullptr,
                                                    TEntityListType::eltBlock)) {
  // The callback holds this, so a block must stay at its address. The table stores blocks through
  // unique_ptr, so growth of its vector does not move them.
  FEntityList->SetOnDataChange([this](const void*) { BlockChanged(); });
}

TCAD_Block::~TCAD_Block() = default;

// Uses the draw style already stored in the list. TInsert_::DoRender sets it there before each
// call, since the list may still carry the style of another reference.
void TCAD_Block::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  FEntityList->Render_Primitives(rci, FEntityList->DrawStyle(), ParentDrawStates);
}

// Common end of the setters and of the entity list's change callback. A block without a parent
// table has nobody to tell and keeps the change to itself.
void TCAD_Block::BlockChanged() {
  if (!FParentBlockList) return;
  FParentBlockList->SetChanged(true);
  // Names, base points and contents are what references depend on.
  FParentBlockList->Touch();
}

void TCAD_Block::SetHandle(const std::string& aValue) {
  FHandle = aValue;
  BlockChanged();
}

void TCAD_Block::SetBlockFlag(std::uint8_t aValue) {
  FBlockFlag = aValue;
  BlockChanged();
}

void TCAD_Block::SetDescription(const std::string& aValue) {
  FDescription = aValue;
  BlockChanged();
}

void TCAD_Block::SetBlockName(const std::string& aValue) {
  FBlockName = aValue;
  BlockChanged();
}

void TCAD_Block::SetLayerName(const std::string& aValue) {
  FLayerName = aValue;
  BlockChanged();
}

// FTransMatrix is derived from the base point and has to change with it: a base point of (3,4,0)
// gives a translation by (-3,-4,0). References multiply this matrix into their own placement.
void TCAD_Block::SetBasePoint(const TPoint3D& aValue) {
  FBasePoint = aValue;
  FTransMatrix = core::TMatrixUtils::TranslateMatrix({-aValue.x, -aValue.y, -aValue.z});
  BlockChanged();
}

void TCAD_Block::SetEntityList(const TCAD_EntityList& aValue) {
  FEntityList->assign(&aValue);
  BlockChanged();
}

void TCAD_Block::SetXRefPath(const std::string& aValue) {
  FXRefPath = aValue;
  BlockChanged();
}

bool TCAD_Block::SaveToXML(pugi::xml_node aParentNode, const std::string& aName) {
  if (!aParentNode) return false;
  pugi::xml_node node = aParentNode.append_child("block");
  XMLWriteNameAttr(node, aName);
  XMLWriteStr(FBlockName, node, "FBlockName");
  return FEntityList->SaveToXML(node, "FEntityList");
}

// Assigns the text fields directly, so that the table is told once at the end and not per field.
// The base point goes through its setter because the translation matrix must be rebuilt. A block
// node without an entity list still counts as read.
bool TCAD_Block::LoadFromXML(pugi::xml_node aBlockNode) {
  bool list = true;
  const bool read = XMLReadNamedValues(aBlockNode, "block", [&](std::string_view aName, pugi::xml_node aChild) {
    if (aName == "FBlockName") FBlockName = XMLReadStr(aChild, FBlockName);
    else if (aName == "FHandle") FHandle = XMLReadStr(aChild, FHandle);
    else if (aName == "FBlockFlag") FBlockFlag = static_cast<std::uint8_t>(XMLReadInt(aChild, FBlockFlag));
    else if (aName == "FDescription") FDescription = XMLReadStr(aChild, FDescription);
    else if (aName == "FLayerName") FLayerName = XMLReadStr(aChild, FLayerName);
    else if (aName == "FXRefPath") FXRefPath = XMLReadStr(aChild, FXRefPath);
    else if (aName == "FBasePoint") SetBasePoint(XMLReadPoint3D(aChild));
    else if (aName == "FEntityList") list = FEntityList->LoadFromXML(aChild) && list;
  });
  BlockChanged();
  return read && list;
}

// --- TCAD_BlockList ---

TCAD_BlockList::TCAD_BlockList(document::TCAD_Document* Document_)
    : FDocument(Document_), FGeneration(NextGeneration()) {}

// Runs Clear while the members of the table still exist, so a block that reaches back into the
// table as it is freed finds it empty but intact.
TCAD_BlockList::~TCAD_BlockList() { Clear(); }

void TCAD_BlockList::TableChanged() {
  SetChanged(true);
  Touch();
}

// Makes each cached lookup stale at once: TInsert_::Block compares its stored number with this one
// and searches again when they differ.
void TCAD_BlockList::Touch() { FGeneration = NextGeneration(); }

TCAD_Block* TCAD_BlockList::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? FBlocks[static_cast<std::size_t>(Index)].get() : nullptr;
}

// Swaps the block in one slot and hands the previous one to the caller. With an index out of range
// nothing is stored and Item itself comes back, so the caller owns the result either way. Item
// must not be null, because the name and handle searches dereference every slot.
std::unique_ptr<TCAD_Block> TCAD_BlockList::SetItem(int Index, std::unique_ptr<TCAD_Block> Item) {
  if (Index < 0 || Index >= Count()) return Item;
  std::unique_ptr<TCAD_Block> old = std::exchange(FBlocks[static_cast<std::size_t>(Index)], std::move(Item));
  Touch();
  return old;
}

// The table owns the new block and the caller gets a plain pointer, valid until the block leaves
// the table. A standard exception, such as one from failed allocation, becomes nullptr, so callers
// test the result.
TCAD_Block* TCAD_BlockList::NewItem() {
  try {
    auto block = std::make_unique<TCAD_Block>(this);
    TCAD_Block* result = block.get();
    FBlocks.push_back(std::move(block));
    TableChanged();
    return result;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Takes ownership but does not set the block's parent. Later changes are reported to the table the
// block was constructed with, so that should be this one.
TCAD_Block* TCAD_BlockList::AddBlock(std::unique_ptr<TCAD_Block> NewBlock) {
  if (!NewBlock) return nullptr;
  TCAD_Block* result = NewBlock.get();
  FBlocks.push_back(std::move(NewBlock));
  TableChanged();
  return result;
}

// Compares addresses, not names, so a duplicate name cannot take out the wrong block. The block
// comes back owned by the caller; ignoring the result frees it.
std::unique_ptr<TCAD_Block> TCAD_BlockList::Remove(const TCAD_Block* aBlock) {
  const auto it = std::ranges::find_if(FBlocks, [aBlock](const auto& b) { return b.get() == aBlock; });
  if (it == FBlocks.end()) return nullptr;
  return Delete(static_cast<int>(it - FBlocks.begin()));
}

std::unique_ptr<TCAD_Block> TCAD_BlockList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  std::unique_ptr<TCAD_Block> removed = std::move(FBlocks[static_cast<std::size_t>(Index)]);
  FBlocks.erase(FBlocks.begin() + Index);
  TableChanged();
  // Marks the removal in FStatusDef as well. TableChanged sets its flag in FCustomStatus, which is
  // a separate field.
  SetStatus_Changed(true);
  return removed;
}

void TCAD_BlockList::Clear() {
  // The blocks leave the table before they are freed (first first): a dimension inside one
  // that takes its own block out then finds the table already without it.
  std::vector<std::unique_ptr<TCAD_Block>> released = std::move(FBlocks);
  FBlocks.clear();
  TableChanged();
  // The standard does not fix the order in which a vector destroys its elements, so the loop frees
  // them from the front explicitly.
  for (auto& block : released) block.reset();
}

// Empties the table without freeing the blocks; the caller owns them. They keep their pointer to
// this table and go on reporting changes to it, so they must not be changed after the table is
// gone.
std::vector<std::unique_ptr<TCAD_Block>> TCAD_BlockList::ClearListOnly() {
  std::vector<std::unique_ptr<TCAD_Block>> released = std::move(FBlocks);
  FBlocks.clear();
  TableChanged();
  return released;
}

// Compares names exactly, including case. If two blocks share a name, the one earlier in the table
// is found and the later one stays hidden.
TCAD_Block* TCAD_BlockList::GetBlockByName(const std::string& Block_Name) const {
  const auto it = std::ranges::find_if(FBlocks, [&](const auto& b) { return b->BlockName() == Block_Name; });
  return it == FBlocks.end() ? nullptr : it->get();
}

// Compares the handle exactly, unlike GetBlockByHandle, which ignores ASCII case. An unknown
// handle gives an empty string.
std::string TCAD_BlockList::GetBlockNameByHandle(const std::string& ABlockHandle) const {
  const auto it = std::ranges::find_if(FBlocks, [&](const auto& b) { return b->Handle() == ABlockHandle; });
  return it == FBlocks.end() ? std::string() : (*it)->BlockName();
}

TCAD_Block* TCAD_BlockList::GetBlockByHandle(const std::string& BlockHandle) const {
  const std::string wanted = UpperAscii(BlockHandle);
  const auto it = std::ranges::find_if(FBlocks, [&](const auto& b) { return UpperAscii(b->Handle()) == wanted; });
  return it == FBlocks.end() ? nullptr : it->get();
}

// Returns the lowest free number: with D1, D2 and D4 in the table the result is D3. The name is
// not reserved, so a second call before a block takes it returns the same one.
std::string TCAD_BlockList::GetUniqueName() const {
  // One pass over the names: every dimension asks when it is made.
  std::set<std::string_view> names;
  for (const auto& b : FBlocks) names.insert(b->BlockName());
  for (int n = 1;; ++n) {
    std::string name = std::string("D").append(std::to_string(n));
    if (!names.contains(name)) return name;
  }
}

// Finds the block that owns a list by the list's address. TInsert_::SetBlockName uses it to learn
// which block a reference sits in.
TCAD_Block* TCAD_BlockList::BlockOfList(const TCAD_EntityList* aList) const {
  const auto it = std::ranges::find_if(FBlocks, [aList](const auto& b) { return &b->EntityList() == aList; });
  return it == FBlocks.end() ? nullptr : it->get();
}

// Tells whether a reference to aBlockName placed inside aOwner would lead back to aOwner. It
// follows the references from block to block with an explicit stack. If A holds a reference to B,
// asking for owner B and name A visits A, then B, and answers true. Names that resolve to no block
// end their branch.
bool TCAD_BlockList::WouldRecurse(const TCAD_Block& aOwner, const std::string& aBlockName) const {
  std::set<const TCAD_Block*> seen;
  std::vector<const TCAD_Block*> pending;
  if (const TCAD_Block* start = GetBlockByName(aBlockName)) pending.push_back(start);
  while (!pending.empty()) {
    const TCAD_Block* block = pending.back();
    pending.pop_back();
    if (block == &aOwner) return true;
    // A block reached by several paths is expanded once. This also ends the search when the table
    // already holds a cycle that does not include aOwner.
    if (!seen.insert(block).second) continue;
    const TCAD_EntityList& list = block->EntityList();
    for (int i = 0; i < list.Count(); ++i)
      if (const auto* insert = dynamic_cast<const TInsert_*>(list.GetItem(i)))
        if (const TCAD_Block* next = GetBlockByName(insert->BlockName())) pending.push_back(next);
  }
  return false;
}

// This query and the two after it look only at entities inside blocks; an empty table answers
// false.
bool TCAD_BlockList::IsLayerUsed(int LayerID_) const {
  return std::ranges::any_of(FBlocks, [LayerID_](const auto& b) { return b->EntityList().IsLayerUsed(LayerID_); });
}

bool TCAD_BlockList::IsStyleUsed(const std::string& Stylename_) const {
  return std::ranges::any_of(FBlocks, [&](const auto& b) { return b->EntityList().IsStyleUsed(Stylename_); });
}

bool TCAD_BlockList::IsDimStyleUsed(const std::string& StyleHandle_) const {
  return std::ranges::any_of(FBlocks, [&](const auto& b) { return b->EntityList().IsDimStyleUsed(StyleHandle_); });
}

void TCAD_BlockList::AddRange(const TCAD_BlockList& aSource) {
  // Adding a table to itself would append to FBlocks while the loop iterates over it.
  if (&aSource == this) return;
  for (const auto& source : aSource.FBlocks) {
    // Names are not merged: a source block whose name exists here is still added, and
    // GetBlockByName goes on finding the earlier one.
    TCAD_Block* block = NewItem();
    if (!block) continue;
    block->SetBlockName(source->BlockName());
    // Kinds the factory does not make are skipped.
    const TCAD_EntityList& from = source->EntityList();
    for (int i = 0; i < from.Count(); ++i) block->EntityList().CopyItem(*from.GetItem(i));
  }
}

void TCAD_BlockList::ClearAllLtypeELists() {
  for (const auto& block : FBlocks) block->EntityList().ClearAllLtypeELists();
}

bool TCAD_BlockList::SaveToXML(pugi::xml_node aParentNode, const std::string& aName) {
  if (!aParentNode) return false;
  pugi::xml_node node = aParentNode.append_child("blocklist");
  XMLWriteNameAttr(node, aName);
  XMLWriteInt(FUpdateNr, node, "FUpdateNr");
  XMLWriteInt(FSecurityValue, node, "FSecurityValue");
  XMLWriteInt(FSortOrder, node, "FSortOrder");
  XMLWriteInt(FStatusDef, node, "FStatusDef");
  XMLWriteInt(FUniObjectID, node, "FUniObjectID");
  XMLWriteInt(FCustomStatus, node, "FCustomStatus");
  // A block that fails to save does not stop the rest; it only turns the result to false.
  bool complete = true;
  for (const auto& block : FBlocks)
    if (!block->SaveToXML(node, {})) complete = false;
  return complete;
}

bool TCAD_BlockList::LoadFromXML(pugi::xml_node aBlockListNode) {
  // Clears before the node is checked, so a null or wrong node leaves an empty table and not the
  // old contents.
  Clear();
  if (!aBlockListNode || std::string_view(aBlockListNode.name()) != "blocklist") return false;
  bool complete = true;
  for (pugi::xml_node child : aBlockListNode.children()) {
    // A child with a name attribute is taken as a field of the table, even an unknown one, and is
    // not tried as a block. Blocks must therefore be stored without that attribute.
    if (const pugi::xml_attribute name = child.attribute("name")) {
      const std::string_view field = name.value();
      if (field == "FUpdateNr") FUpdateNr = static_cast<std::int16_t>(XMLReadInt(child, FUpdateNr));
      else if (field == "FSecurityValue") FSecurityValue = XMLReadInt(child, FSecurityValue);
      else if (field == "FSortOrder") FSortOrder = XMLReadInt(child, FSortOrder);
      else if (field == "FStatusDef") FStatusDef = static_cast<std::uint8_t>(XMLReadInt(child, FStatusDef));
      else if (field == "FUniObjectID") FUniObjectID = XMLReadInt(child, FUniObjectID);
      else if (field == "FCustomStatus") FCustomStatus = XMLReadInt(child, FCustomStatus);
      continue;
    }
    if (std::string_view(child.name()) != "block") continue;
    TCAD_Block* block = NewItem();
    // A block that loads only partly stays in the table and makes the result false. NewItemFromXML
    // differs: it removes such a block again.
    if (!block || !block->LoadFromXML(child)) complete = false;
  }
  return complete;
}

TCAD_Block* TCAD_BlockList::NewItemFromXML(pugi::xml_node aBlockNode) {
  TCAD_Block* block = NewItem();
  if (!block) return nullptr;
  if (block->LoadFromXML(aBlockNode)) return block;
  Remove(block);  // freed with the handed-back pointer
  return nullptr;
}

TCAD_Block* TCAD_BlockList::NewItemFromXMLFile(const std::string& aFileName) {
  // root is only a handle into this document, so the document has to live until the block has been
  // read.
  pugi::xml_document xml;
  pugi::xml_node root;
  if (!XMLLoadDocumentElement(aFileName, xml, root)) return nullptr;
  return NewItemFromXML(root);
}

// Sets or clears bit 8 and leaves the other bits as they are: 16 becomes 24 when set and 16 again
// when cleared.
void TCAD_BlockList::SetStatus_Changed(bool aValue) {
  FStatusDef = static_cast<std::uint8_t>(aValue ? FStatusDef | 8 : FStatusDef & ~8);
}

void TCAD_BlockList::SetStatus_Deleted(bool aValue) {
  FStatusDef = static_cast<std::uint8_t>(aValue ? FStatusDef | 16 : FStatusDef & ~16);
}

void TCAD_BlockList::SetChanged(bool aValue) { FCustomStatus = aValue ? FCustomStatus | 8 : FCustomStatus & ~8; }

// Only grows the reserve; a smaller value is ignored and no block is dropped.
void TCAD_BlockList::SetCapacity(std::size_t aValue) {
  if (aValue > FBlocks.capacity()) FBlocks.reserve(aValue);
}

// --- TInsert_ ---

TInsert_::TInsert_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   const TPoint3D& p_1, const TPoint3D& ScaleFactor, double Rotation_, double Flag44_, double Flag45_,
                   std::uint8_t Flag66_, std::uint8_t flag70_, std::uint8_t Flag71_, const std::string& BlockName_,
                   std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                   std::uint8_t EntityKind_, std::string Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Rotation_, p_1, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, std::move(Entityhandle)),
      FBlockName(BlockName_),
      FScale(ScaleFactor),
      FFlag44(Flag44_),
      FFlag45(Flag45_),
      FFlag66(Flag66_),
      FFlag70(flag70_),
      FFlag71(Flag71_) {}

TInsert_::~TInsert_() { AttribList.reset(); }

// Scale starts at 1 so the matrix is usable, while the array counts start at 0. No cell is drawn
// or hit until FFlag70 and FFlag71 are both set to at least 1.
std::unique_ptr<TCAD_Entity> TInsert_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TInsert_>(1, 1.0, true, core::UnitZ3D, 0.0, TPoint3D{}, TPoint3D{1.0, 1.0, 1.0}, 0.0, 0.0,
                                    0.0, 0, 0, 0, "", 0, 0, 0, aList);
}

TCAD_BlockList* TInsert_::BlockTable() const {
  const document::TCAD_Document* doc = Document();
  return doc ? doc->Blockliste.get() : nullptr;
}

// Resolves the name through a cache that is valid for one table at one generation. A failed search
// is cached too, so a missing block costs one search per table change. A new search marks extents
// and matrix dirty, since both depend on the block's contents and base point. Callers therefore
// call this before they read the matrix.
TCAD_Block* TInsert_::Block() {
  const TCAD_BlockList* table = BlockTable();
  if (!table) {
    FBlockPtr = nullptr;
    FBlockTable = nullptr;
    return nullptr;
  }
  if (FBlockTable == table && FBlockGeneration == table->Generation()) return FBlockPtr;
  FBlockPtr = table->GetBlockByName(FBlockName);
  FBlockTable = table;
  FBlockGeneration = table->Generation();
  FEntityOptions.Include(TEntityOption::eoExtentsDirty).Include(TEntityOption::eoOCSWCSDirty);
  return FBlockPtr;
}

// Silently keeps the old name when the new one would make the enclosing block contain itself. A
// reference inside block A can be named neither A nor after a block that leads back to A.
// References outside a block list are not checked, because they cannot close a circle.
void TInsert_::SetBlockName(const std::string& aValue) {
  if (aValue == FBlockName) return;
  if (FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock)
    if (const TCAD_BlockList* table = BlockTable())
      if (const TCAD_Block* owner = table->BlockOfList(FParentEntityList); owner && table->WouldRecurse(*owner, aValue))
        return;
  FBlockName = aValue;
  // The generation follows changes to the table, not to this reference's name, so the cache has to
  // be dropped by hand here.
  FBlockTable = nullptr;
  FBlockPtr = nullptr;
  Changed();
}

void TInsert_::SetAngle(double Value) {
  FAngle = Value;
  NotifyChange(nullptr);
}

void TInsert_::Assign(const TGLPersistent& Source) {
  TPoint_::Assign(Source);
  // The qualified call picks this class's layout even when the object is of a derived type.
  TInsert_::XMLLayout().AssignFields(*this, Source);
  NotifyChange(this);
}

// Offset of column i and row j in block coordinates. With FFlag44 = 10 and FFlag45 = 5, cell (2,1)
// lies at (20,5,0). The product is rounded to float afterwards, so 3 times 0.1 gives about
// 0.30000001.
core::Matrix TInsert_::CellMatrix(int i, int j) const {
  // Single precision, as the scene library builds the offset.
  return core::TMatrixUtils::TranslateMatrix(
      {static_cast<float>(i * FFlag44), static_cast<float>(j * FFlag45), 0.0});
}

void TInsert_::InitMatrix() {
  FOCS_WCS.reset();
  init_OCS_WCS_matrix(FExtrusion);
}

// Builds the matrix from block to world coordinates for row vectors: scale, rotate, move to the
// insertion point, subtract the base point, then turn from OCS to WCS. With scale 2, no rotation,
// insertion point (10,0,0), base point (1,0,0) and a Z extrusion, the block point (1,0,0) goes to
// 2, 12 and finally x = 11.
void TInsert_::init_OCS_WCS_matrix(const TPoint3D& OCSaxis) {
  FExtrusion = OCSaxis;
  if (!FOCS_WCS) FOCS_WCS = std::make_unique<core::Matrix>();
  const TPoint3D& N = OCSaxis;
  // Arbitrary axis rule of DXF: a normal near Z is crossed with Y, others with Z, so the cross
  // product does not vanish. For N = (0,0,1) this gives Ax = X and Ay = Y, which is the identity;
  // for N = (0,0,-1) it gives Ax = -X and Ay = Y.
  const TPoint3D W = std::fabs(N.x) < kArbitraryAxis && std::fabs(N.y) < kArbitraryAxis ? core::UnitY3D : core::UnitZ3D;
  const TPoint3D Ax = W.Cross(N).Normalize();
  const TPoint3D Ay = N.Cross(Ax).Normalize();
  const core::Matrix O = core::TMatrixUtilsLegacy::CreateTransformation(Ax, Ay, N);
  // The base point is subtracted after scale and rotation: stored drawings rely on it.
  core::Matrix M = core::TMatrixUtils::ScaleMatrix(FScale)
                       .MatrixMultiply(core::TMatrixUtils::RotateMatrix(FAngle, core::UnitZ3D))
                       .MatrixMultiply(core::TMatrixUtils::TranslateMatrix(Fp1));
  if (const TCAD_Block* block = Block()) M = M.MatrixMultiply(block->TranslationMatrix());
  *FOCS_WCS = M.MatrixMultiply(O);
}

void TInsert_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                        TParentDrawStates ParentDrawStates) {
  if (!renderSelf) return;
  TPoint_::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
  document::TGLApi& gl = rci.gl();
  // Looked up before the matrix is read, because a changed table marks the matrix dirty during the
  // lookup.
  TCAD_Block* block = Block();
  const core::Matrix M = GetOCS_WCS();
  gl.PushMatrix();
  // A matrix for row vectors stored row by row has the same memory layout as OpenGL's column-major
  // form, so it is passed without transposing.
  gl.MultMatrixd(&M.val[0][0]);
  if (block) {
    // A block that is already being drawn further out is skipped here, but the attributes below
    // are still drawn.
    const TBlockWalk walk(block);
    if (walk) {
      TCAD_EntityList& list = block->EntityList();
      {
        // The list is shared, so this reference's colour, material and style must be written
        // before each draw. The inner scope closes the write bracket before rendering starts.
        const TWriting writing(list);
        int colour = FColIndex;
        // 256 means the colour comes from the layer: on a layer with colour 3 the block gets 3,
        // while a reference with colour 1 passes 1 whatever its layer.
        if (FColIndex == 256) {
          const document::TCAD_Document* doc = Document();
          const document::TCAD_Layer* layer = doc && doc->Layers ? doc->Layers->GetLayer_ByID(FLayerID) : nullptr;
          // A reference on a layer that is gone keeps "by layer" for its block.
          if (layer) colour = layer->ColIndex();
        }
        list.SetBlockColInx(colour);
        list.SetBlockMaterialInfo(FMaterialInfo);
        list.SetDrawStyle(FParentEntityList ? FParentEntityList->DrawStyle() : TSelectDrawStyle::sdLayer);
      }
      TParentDrawStates states = ParentDrawStates;
      // Selection passes downwards, so entities in nested blocks are also drawn as chosen when any
      // reference around them is.
      states.ParentChoosed = ParentDrawStates.ParentChoosed || Choosed();
      if (!FBlockName.empty())
        for (int i = 0; i < FFlag70; ++i)
          for (int j = 0; j < FFlag71; ++j) {
            gl.PushMatrix();
            const core::Matrix cell = CellMatrix(i, j);
            gl.MultMatrixd(&cell.val[0][0]);
            block->Render(rci, states);
            gl.PopMatrix();
          }
    }
  }
  gl.PopMatrix();
  if (!AttribList) return;
  {
    const TWriting writing(*AttribList);
    AttribList->SetBlockColInx(FColIndex);
    AttribList->SetDrawStyle(FParentEntityList ? FParentEntityList->DrawStyle() : TSelectDrawStyle::sdLayer);
  }
  // Once, in world coordinates: attributes are not repeated per cell.
  for (int i = 0; i < AttribList->Count(); ++i) {
    TCAD_Entity* entity = AttribList->GetItem(i);
    // Entities are rendered one by one here, so layer visibility has to be tested in this loop.
    if (!entity->IsLayerVisible()) continue;
    if (auto* attrib = dynamic_cast<TAttrib_*>(entity)) attrib->SetInsertRotation(FAngle);
    entity->Render(rci, ParentDrawStates);
  }
}

void TInsert_::NotifyChange(TGLPersistent* Sender) {
  TPoint_::NotifyChange(Sender);
  TCAD_Block* block = Block();
  if (!block) return;
  // Keeps the notification from running round a circle of blocks: a block already on the walk is
  // not entered again.
  const TBlockWalk walk(block);
  if (!walk) return;
  TCAD_EntityList& list = block->EntityList();
  for (int i = 0; i < list.Count(); ++i) list.GetItem(i)->StructureChanged();
}

void TInsert_::RebuildExtents() {
  TCAD_Block* block = Block();
  const core::Matrix M = GetOCS_WCS();
  const TPoint3D emptyMax{-kEmptyBox, -kEmptyBox, -kEmptyBox}, emptyMin{kEmptyBox, kEmptyBox, kEmptyBox};
  if (AttribList) {
    TPoint3D aMax = emptyMax, aMin = emptyMin;
    if (AttribList->max_min_extents(aMax, aMin)) {
      WidenExtents(aMax);
      WidenExtents(aMin);
      FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
    }
  }
  const TBlockWalk walk(block);
  // A missing, empty or already entered block leaves the extents dirty, even if attributes have
  // widened them, so they are not taken as final. A null block may be on the walk here; this test
  // returns before its list is used.
  if (!block || !walk || block->EntityList().Count() == 0) {
    FEntityOptions.Include(TEntityOption::eoExtentsDirty);
    return;
  }
  TPoint3D bMax = emptyMax, bMin = emptyMin;
  if (!block->EntityList().max_min_extents(bMax, bMin)) {
    FEntityOptions.Include(TEntityOption::eoExtentsDirty);
    return;
  }
  // The array's hull is that of its four corner cells, each placed as it is drawn.
  const int lastColumn = std::max<int>(FFlag70, 1) - 1, lastRow = std::max<int>(FFlag71, 1) - 1;
  // The cell offsets are linear in i and j, so inner cells cannot reach beyond the corner ones.
  // With FFlag70 = 4 only columns 0 and 3 are measured. A count of 0 is treated as one cell.
  core::TPointList corners;
  for (int i : {0, lastColumn})
    for (int j : {0, lastRow}) {
      core::GetTransformedBoxCorners(bMin, bMax, CellMatrix(i, j).MatrixMultiply(M), corners);
      for (const TPoint3D& p : corners) WidenExtents(p);
    }
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

void TInsert_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // The catch square is centred on the cursor: a width of 10 at (100,100) spans (95,105) to
  // (105,95). If nothing of the reference touches it, the block's entities are not searched.
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // The excluded entity is only kept off the candidate list; its block is still searched below.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  TCAD_Block* block = Block();
  const core::Matrix own = GetOCS_WCS();
  // M leads through the caller's context to the screen, while W gives world coordinates. For a
  // reference inside a block, W also needs the parent matrix that the outer reference has set on
  // the enclosing list.
  core::Matrix M = Product(own, FCI.OCS);
  const bool inBlock = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock;
  const core::Matrix W = inBlock ? own.MatrixMultiply(FParentEntityList->parentMatrix()) : own;
  const document::TCAD_Document* doc = Document();
  if (doc && (doc->Globals->OSMode() & 64) != 0 && FCI.map_fn) {
    // Offers the block's origin as a snap point, provided bit 64 of the snap mode is set and the
    // context can map to the screen.
    const TPoint screen = FCI.map_fn({}, &M);
    if (Check_closest_vertex(screen, P_, Fangresult, 64, core::PointTransformHomogeneous({}, W)))
      Fangresult.Entity = this;
  }
  if (!block) return;
  const TBlockWalk walk(block);
  if (!walk) return;
  TCAD_EntityList& list = block->EntityList();
  const TParentMatrixScope placed(list, own);
  for (int i = 0; i < FFlag70; ++i)
    for (int j = 0; j < FFlag71; ++j) {
      core::Matrix cell = CellMatrix(i, j).MatrixMultiply(M);
      const TFangContextInfo C = Nested(FCI, cell);
      for (int k = 0; k < list.Count(); ++k) list.GetItem(k)->ClosestVertex(P_, C, Fangresult);
    }
}

// True at the first entity or attribute that touches the rectangle. Without a block the answer is
// false before the attributes are looked at; a block already on the walk is skipped, but its
// reference's attributes are still tested.
bool TInsert_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  TCAD_Block* block = Block();
  if (!block) return false;
  const core::Matrix M = Product(GetOCS_WCS(), FangContext.OCS);
  const TBlockWalk walk(block);
  if (walk) {
    const TCAD_EntityList& list = block->EntityList();
    // Each cell where the drawing puts it: the offset in block coordinates, before scale,
    // rotation and insertion point.
    for (int i = 0; i < FFlag70; ++i)
      for (int j = 0; j < FFlag71; ++j) {
        core::Matrix cell = CellMatrix(i, j).MatrixMultiply(M);
        const TFangContextInfo C = Nested(FangContext, cell);
        for (int k = 0; k < list.Count(); ++k)
          if (list.GetItem(k)->IsTouchRect3D(C, RectP1, RectP2)) return true;
      }
  }
  if (AttribList)
    for (int k = 0; k < AttribList->Count(); ++k) {
      const auto* attrib = dynamic_cast<const TAttrib_*>(AttribList->GetItem(k));
      if (attrib && (attrib->AttribFlag() & 1) != 0) continue;
      // Attributes are stored in world coordinates, so they get the caller's context and neither
      // the reference's matrix nor a cell offset.
      if (AttribList->GetItem(k)->IsTouchRect3D(FangContext, RectP1, RectP2)) return true;
    }
  return false;
}

// A missing block does not end this test, unlike in IsTouchRect3D: the attributes are still tried.
bool TInsert_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  TCAD_Block* block = FBlockName.empty() ? nullptr : Block();
  if (block) {
    const TBlockWalk walk(block);
    if (walk) {
      core::Matrix M = Product(GetOCS_WCS(), FangContext.OCS);
      const TFangContextInfo C = Nested(FangContext, M);
      const TCAD_EntityList& list = block->EntityList();
      for (int k = 0; k < list.Count(); ++k)
        if (list.GetItem(k)->Is_Point_Inside_Object3D(aPoint, C)) return true;
    }
  }
  if (AttribList)
    for (int k = 0; k < AttribList->Count(); ++k) {
      const auto* attrib = dynamic_cast<const TAttrib_*>(AttribList->GetItem(k));
      if (attrib && (attrib->AttribFlag() & 1) != 0) continue;
      if (AttribList->GetItem(k)->Is_Point_Inside_Object3D(aPoint, FangContext)) return true;
    }
  return false;
}

// True only if every entity of the block lies inside, apart from attribute definitions, which are
// passed over. A missing, empty or already entered block answers true, so a nested reference of
// that kind does not spoil the result for the block around it.
bool TInsert_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  TCAD_Block* block = FBlockName.empty() ? nullptr : Block();
  if (!block) return true;
  const TBlockWalk walk(block);
  if (!walk) return true;
  core::Matrix M = Product(GetOCS_WCS(), FangContext.OCS);
  const TFangContextInfo C = Nested(FangContext, M);
  const TCAD_EntityList& list = block->EntityList();
  for (int k = 0; k < list.Count(); ++k) {
    TCAD_Entity* entity = list.GetItem(k);
    if (dynamic_cast<const TAttdef_*>(entity)) continue;
    if (!entity->IsInsideRect3D(C, RectP1, RectP2)) return false;
  }
  return true;
}

void TInsert_::Move_(const TPoint3D& Relativ_dPoint) {
  // Fp1 is stored in OCS but the step is given in WCS, so a tilted reference converts to world,
  // adds and converts back. For extrusion (0,0,-1) the OCS x axis is -X, so a step of (5,0,0)
  // lowers Fp1.x by 5.
  if (!core::SamePoint3D(FExtrusion, core::UnitZ3D, 1e-10))
    Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  else
    Fp1 = Fp1 + Relativ_dPoint;
  FOCS_WCS.reset();
  init_OCS_WCS_matrix(FExtrusion);
  if (AttribList) {
    const TWriting writing(*AttribList);
    // The attributes are in world coordinates and do not follow the matrix, so they take the same
    // step themselves.
    AttribList->Move_AllEntities(Relativ_dPoint);
  }
  NotifyChange(this);
}

const TEntityXMLLayout& TInsert_::XMLLayout() const {
  // Built on the first call and shared by all references afterwards, so it must not hold anything
  // that belongs to one object.
  static const TEntityXMLLayout layout = EntityXMLLayout<TInsert_>(
      TPoint_::XMLLayout(),
      {XMLField("FBlockName", &TInsert_::FBlockName, &TInsert_::SetBlockName),
       XMLField("FScale", &TInsert_::FScale, &TInsert_::SetScale),
       XMLField("FFlag44", &TInsert_::FFlag44, &TInsert_::SetFlag44),
       XMLField("FFlag45", &TInsert_::FFlag45, &TInsert_::SetFlag45),
       XMLField("FFlag66", &TInsert_::FFlag66, &TInsert_::SetFlag66),
       XMLField("FFlag70", &TInsert_::FFlag70, &TInsert_::SetFlag70),
       XMLField("FFlag71", &TInsert_::FFlag71, &TInsert_::SetFlag71),
       // A copy of the source's attributes, in a list of the target's document; without any the
       // target keeps its own.
       AssignedField<TInsert_>(
           "AttribList",
           [](TInsert_& t, const TInsert_& s) {
             if (!s.AttribList) return;
             auto attribs = std::make_unique<TCAD_EntityList>(
                 t.FParentEntityList ? t.FParentEntityList->Document() : nullptr, TEntityListType::eltBlock);
             // The copy is completed before it replaces the target's list, so an exception while
             // copying leaves the old attributes in place.
             attribs->CopyEntityList(s.AttribList.get());
             t.AttribList = std::move(attribs);
           },
           [](const TInsert_& a, const TInsert_& b) {
             // Compares only whether both have attributes and how many, not their contents.
             return a.AttribList ? b.AttribList && a.AttribList->Count() == b.AttribList->Count() : !b.AttribList;
           }),
       // The source's looked-up block, while the target names the same one (a name its setter
       // refused leaves the target's).
       AssignedField<TInsert_>(
           "FBlockPtr",
           [](TInsert_& t, const TInsert_& s) {
             if (s.FBlockName != t.FBlockName) return;
             // Pointer, table and generation go together: Block() trusts the pointer only because
             // the other two match.
             t.FBlockPtr = s.FBlockPtr;
             t.FBlockTable = s.FBlockTable;
             t.FBlockGeneration = s.FBlockGeneration;
           },
           [](const TInsert_& a, const TInsert_& b) {
             return a.FBlockPtr == b.FBlockPtr && a.FBlockTable == b.FBlockTable &&
                    a.FBlockGeneration == b.FBlockGeneration;
           })},
      [](TInsert_& o) {
        // The name may be another: the block is looked up again. A name that closes a cycle is
        // stopped by the walks.
        o.FBlockTable = nullptr;
        o.FBlockPtr = nullptr;
        o.NotifyChange(&o);
        return true;
      });
  return layout;
}

// Looks for intersections among the entities of the block. The answer is false on every path; a
// found point is reported through Fangresult. Only references with scale 1 on all three axes are
// searched.
bool TInsert_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  TCAD_Block* block = Block();
  if (!block || !FScale.Equals({1.0, 1.0, 1.0}, 0.0f)) return false;
  const TBlockWalk walk(block);
  if (!walk) return false;
  for (std::size_t e = static_cast<std::size_t>(std::max(inx, 0)); e < Fangresult.EntityList.size(); ++e) {
    // Acts only where this reference itself stands in the candidate list at or after inx; a
    // negative inx starts at 0.
    if (Fangresult.EntityList[e] != this) continue;
    TCAD_EntityList& list = block->EntityList();
    std::vector<TCAD_Entity*> sorted;
    // Sorts a copy of the pointers, so the order in the block's own list stays as it is.
    for (int k = 0; k < list.Count(); ++k) sorted.push_back(list.GetItem(k));
    SortBySortOrder(sorted);
    TFangResult R;
    // R starts with the best point found so far, so a point inside the block has to beat it. It
    // gets its own entity list, because the indices below refer to the block's entities and not to
    // the outer candidates.
    R.closest_vertex = Fangresult.closest_vertex;
    R.OsModeFlag = Fangresult.OsModeFlag;
    R.SquareDistance = Fangresult.SquareDistance;
    R.Entity = Fangresult.Entity;
    R.EntityList = sorted;
    const TParentMatrixScope placed(list, GetOCS_WCS());
    // Where the block's entities are drawn: the cell, this reference, then every reference it
    // is nested in (row vectors). The pairs then yield world points, which the view's OCS of
    // the context takes to the screen.
    std::optional<core::Matrix> outer;
    if (FCI.BlockMatrix) outer = *FCI.BlockMatrix;
    outer = PlacementOf(*this, outer);
    const core::Matrix placement = outer ? GetOCS_WCS().MatrixMultiply(*outer) : GetOCS_WCS();
    for (std::size_t k = 0; k < sorted.size(); ++k)
      for (int i = 0; i < FFlag70; ++i)
        for (int j = 0; j < FFlag71; ++j) {
          const core::Matrix cellPlacement = CellMatrix(i, j).MatrixMultiply(placement);
          TFangContextInfo C = FCI;
          // Points to a matrix that lives for this pass of the loop only, so the context must not
          // be kept beyond the call.
          C.BlockMatrix = &cellPlacement;
          // A nested reference looks for itself from inx on; the others meet the entities after them.
          const bool nested = dynamic_cast<const TInsert_*>(sorted[k]) != nullptr;
          // Starting after k tests each pair once: with three plain entities, 0 meets 1 and 2, and
          // 1 meets 2. A nested reference at index 1 starts at 1, since it has to find itself in
          // R.EntityList.
          const int from = static_cast<int>(k) + (nested ? 0 : 1);
          // A nested reference answers false but leaves its best point in R: every accepted
          // point is strictly nearer than the best before it.
          const double before = R.SquareDistance;
          if (sorted[k]->IsIntersection(P, from, C, R) || R.SquareDistance < before) {
            // Copied out at each improvement, while R keeps the same values as the mark for the
            // remaining cells and entities to beat.
            Fangresult.closest_vertex = R.closest_vertex;
            Fangresult.OsModeFlag = R.OsModeFlag;
            Fangresult.SquareDistance = R.SquareDistance;
            Fangresult.Entity = R.Entity;
          }
        }
  }
  return false;
}

}  // namespace cad::entities
