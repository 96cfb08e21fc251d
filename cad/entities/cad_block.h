#pragma once
// Blocks: a named entity list defined once (TCAD_Block), the document's table of them
// (TCAD_BlockList) and the block reference (TInsert_) that places a block by insertion
// point, scale, rotation and extrusion, optionally as a rectangular array, with attributes of
// its own.
//
// A reference finds its block by name and keeps it only while the table is unchanged (the
// table counts its changes), so a removed or renamed block is never used through a stale
// pointer. A block may not reach itself through references: adding such a reference is
// refused, and every walk through nested blocks stops at a block already on it.

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad::entities {

class TCAD_BlockList;

class TCAD_Block {
 public:
  /// An empty block of the table's document (none without a table).
  explicit TCAD_Block(TCAD_BlockList* ParentBlockList_);
  ~TCAD_Block();
  TCAD_Block(const TCAD_Block&) = delete;
  TCAD_Block& operator=(const TCAD_Block&) = delete;

  /// The block's list draws itself with its own draw style; the caller set colour and material.
  void Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);
  /// Sets the table's Changed.
  void BlockChanged();

  TCAD_BlockList* ParentBlockList() const { return FParentBlockList; }
  const std::string& Handle() const { return FHandle; }
  void SetHandle(const std::string& aValue);
  std::uint8_t BlockFlag() const { return FBlockFlag; }
  void SetBlockFlag(std::uint8_t aValue);
  const std::string& Description() const { return FDescription; }
  void SetDescription(const std::string& aValue);
  const std::string& BlockName() const { return FBlockName; }
  /// References look the block up again afterwards.
  void SetBlockName(const std::string& aValue);
  const std::string& LayerName() const { return FLayerName; }
  void SetLayerName(const std::string& aValue);
  const TPoint3D& BasePoint() const { return FBasePoint; }
  /// The translation matrix becomes the move by minus the point.
  void SetBasePoint(const TPoint3D& aValue);
  TCAD_EntityList& EntityList() const { return *FEntityList; }
  /// Copies the list's entities into the block's own list.
  void SetEntityList(const TCAD_EntityList& aValue);
  const std::string& XRefPath() const { return FXRefPath; }
  void SetXRefPath(const std::string& aValue);
  core::Matrix TranslationMatrix() const { return FTransMatrix; }

  /// A "block" element: the name, then the entity list as "FEntityList"; the list's result.
  bool SaveToXML(pugi::xml_node aParentNode, const std::string& aName);
  /// False for another element; else the block fields found and the entity list; true and
  /// the list's result.
  bool LoadFromXML(pugi::xml_node aBlockNode);

 private:
  friend class TCAD_BlockList;
  TCAD_BlockList* FParentBlockList;
  std::string FHandle;
  std::uint8_t FBlockFlag = 0;
  std::string FDescription;
  std::string FBlockName;
  std::string FLayerName;
  TPoint3D FBasePoint;
  std::unique_ptr<TCAD_EntityList> FEntityList;
  std::string FXRefPath;
  core::Matrix FTransMatrix = core::IdentityMatrix;
};

class TCAD_BlockList {
 public:
  explicit TCAD_BlockList(document::TCAD_Document* Document_);
  ~TCAD_BlockList();
  TCAD_BlockList(const TCAD_BlockList&) = delete;
  TCAD_BlockList& operator=(const TCAD_BlockList&) = delete;

  int Count() const { return static_cast<int>(FBlocks.size()); }
  /// Null outside 0 .. Count - 1.
  TCAD_Block* GetItem(int Index) const;
  /// Replaces the entry (the old block is handed back, not freed); nothing outside the list.
  std::unique_ptr<TCAD_Block> SetItem(int Index, std::unique_ptr<TCAD_Block> Item);
  /// An empty block of this table, appended; null when that fails.
  TCAD_Block* NewItem();
  /// Appends the block as it is (its table reference unchanged).
  TCAD_Block* AddBlock(std::unique_ptr<TCAD_Block> NewBlock);
  /// Takes the block out and hands it to the caller; null (nothing changed) when not there.
  std::unique_ptr<TCAD_Block> Remove(const TCAD_Block* aBlock);
  /// The same by index; null for an index outside the list.
  std::unique_ptr<TCAD_Block> Delete(int Index);
  /// Frees every block, the first first.
  void Clear();
  /// Empties the table and hands the blocks to the caller.
  std::vector<std::unique_ptr<TCAD_Block>> ClearListOnly();

  /// Exact, case-sensitive.
  TCAD_Block* GetBlockByName(const std::string& Block_Name) const;
  /// Exact; empty when none.
  std::string GetBlockNameByHandle(const std::string& ABlockHandle) const;
  /// Both handles upper-cased in ASCII.
  TCAD_Block* GetBlockByHandle(const std::string& BlockHandle) const;
  /// D1, D2, ... the first name no block has.
  std::string GetUniqueName() const;
  /// The block whose entity list that is, or null.
  TCAD_Block* BlockOfList(const TCAD_EntityList* aList) const;
  /// Whether the block of that name reaches aOwner through its references (or is aOwner):
  /// a reference to it inside aOwner would make a block contain itself.
  bool WouldRecurse(const TCAD_Block& aOwner, const std::string& aBlockName) const;

  /// Entities directly in a block's list; attributes and nested blocks are not searched.
  bool IsLayerUsed(int LayerID_) const;
  bool IsStyleUsed(const std::string& Stylename_) const;
  bool IsDimStyleUsed(const std::string& StyleHandle_) const;
  /// Appends copies of the source's blocks: names and entities only.
  void AddRange(const TCAD_BlockList& aSource);
  /// Drops the cached dash pieces of every block entity.
  void ClearAllLtypeELists();

  /// A "blocklist" element: the six table fields, then every block; true when every block
  /// was written.
  bool SaveToXML(pugi::xml_node aParentNode, const std::string& aName);
  /// Empties the table first; false for another element; else the fields and a new block per
  /// unnamed "block" child; true when every block was read.
  bool LoadFromXML(pugi::xml_node aBlockListNode);
  /// A new block read from the element; null (and no block left behind) when reading fails.
  TCAD_Block* NewItemFromXML(pugi::xml_node aBlockNode);
  /// The same from a file whose root element is the "block"; null when there is none.
  TCAD_Block* NewItemFromXMLFile(const std::string& aFileName);

  document::TCAD_Document* Document() const { return FDocument; }
  int UniObjectID() const { return FUniObjectID; }
  void SetUniObjectID(int aValue) { FUniObjectID = aValue; }
  std::int16_t UpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(std::int16_t aValue) { FUpdateNr = aValue; }
  int SortOrder() const { return FSortOrder; }
  void SetSortOrder(int aValue) { FSortOrder = aValue; }
  int SecurityValue() const { return FSecurityValue; }
  void SetSecurityValue(int aValue) { FSecurityValue = aValue; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  bool Status_Changed() const { return (FStatusDef & 8) != 0; }
  void SetStatus_Changed(bool aValue);
  bool Status_Deleted() const { return (FStatusDef & 16) != 0; }
  void SetStatus_Deleted(bool aValue);
  bool Changed() const { return (FCustomStatus & 8) != 0; }
  void SetChanged(bool aValue);
  std::size_t Capacity() const { return FBlocks.capacity(); }
  /// Grows, never shrinks.
  void SetCapacity(std::size_t aValue);
  /// Counts every change of the table and of its blocks' names and base points: a reference
  /// keeps its resolved block only while this is unchanged.
  std::uint64_t Generation() const { return FGeneration; }
  void Touch();

 private:
  // Changed, and the references resolve again.
  void TableChanged();

  std::vector<std::unique_ptr<TCAD_Block>> FBlocks;
  document::TCAD_Document* FDocument;
  double FLastUpdate = 0.0;
  std::int16_t FUpdateNr = 0;
  int FSecurityValue = 0;
  int FSortOrder = 0;
  std::uint8_t FStatusDef = 0;
  int FUniObjectID = -4;
  int FCustomStatus = 8;
  std::uint64_t FGeneration = 0;
};

class TInsert_ : public TPoint_ {
 public:
  static constexpr std::uint8_t kKind = 9;

  /// Rotation_ is in radians (the block reference's own convention).
  TInsert_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, const TPoint3D& p_1,
           const TPoint3D& ScaleFactor, double Rotation_, double Flag44_, double Flag45_, std::uint8_t Flag66_,
           std::uint8_t flag70_, std::uint8_t Flag71_, const std::string& BlockName_, std::int16_t ColIndex,
           int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind,
           std::string Entityhandle = {});
  ~TInsert_() override;
  /// Scale (1, 1, 1), spacings 0, no columns, no rows, no name.
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TInsert_"; }

  /// The point part; from a reference its name, scale, spacings, flags and a copy of its
  /// attributes.
  void Assign(const TGLPersistent& Source) override;
  /// Nothing: a reference draws in DoRender.
  void BuildList(TRenderContextInfo&, TParentDrawStates) override {}
  /// The block once per array cell through the reference's matrix, then the attributes once.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  /// Then every entity of the block is told its structure changed.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The attributes' box and the block's box at the four corner cells of the array.
  void RebuildExtents() override;
  void InitMatrix() override;
  /// Scale x rotation x T(P1) x T(-base point) x OCS.
  void init_OCS_WCS_matrix(const TPoint3D& OCSaxis) override;
  /// Insertion snap at the block origin, then the block's entities at every cell.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// Every block entity of the first cell (attribute definitions aside) inside.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// A block entity at some cell, or a visible attribute, touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The insertion point by the world vector, and the attributes with it.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// The block's entities with one another at every cell (scale 1 only); always false.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  int SortOrder() const override { return 1; }
  /// The point's fields, then "FBlockName", "FScale", "FFlag44", "FFlag45", "FFlag66",
  /// "FFlag70", "FFlag71" (the attributes are not stored).
  const TEntityXMLLayout& XMLLayout() const override;
  /// Stores and notifies without comparing and without a data-change event.
  void SetAngle(double Value) override;

  /// The referenced block, looked up by name whenever the table changed; null when missing or
  /// when the table is gone.
  TCAD_Block* Block();

  const std::string& BlockName() const { return FBlockName; }
  /// Refused (nothing changes) when the reference lies in a block the named block reaches.
  void SetBlockName(const std::string& aValue);
  const TPoint3D& Scale() const { return FScale; }
  void SetScale(const TPoint3D& aValue) { SetPointField(FScale, aValue); }
  double Flag44() const { return FFlag44; }
  void SetFlag44(double aValue) { SetField(FFlag44, aValue); }
  double Flag45() const { return FFlag45; }
  void SetFlag45(double aValue) { SetField(FFlag45, aValue); }
  std::uint8_t Flag66() const { return FFlag66; }
  void SetFlag66(std::uint8_t aValue) { SetField(FFlag66, aValue); }
  std::uint8_t Flag70() const { return FFlag70; }
  void SetFlag70(std::uint8_t aValue) { SetField(FFlag70, aValue); }
  std::uint8_t Flag71() const { return FFlag71; }
  void SetFlag71(std::uint8_t aValue) { SetField(FFlag71, aValue); }

  /// The reference's attributes in world coordinates; null when it has none.
  std::unique_ptr<TCAD_EntityList> AttribList;

 private:
  // The table of the reference's document, or null.
  TCAD_BlockList* BlockTable() const;
  // The offset of array cell (i, j) in block coordinates.
  core::Matrix CellMatrix(int i, int j) const;
  std::string FBlockName;
  TPoint3D FScale;
  TCAD_Block* FBlockPtr = nullptr;
  const TCAD_BlockList* FBlockTable = nullptr;
  std::uint64_t FBlockGeneration = 0;
  double FFlag44;
  double FFlag45;
  std::uint8_t FFlag66;
  std::uint8_t FFlag70;
  std::uint8_t FFlag71;
};

}  // namespace cad::entities
