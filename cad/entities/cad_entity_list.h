#pragma once
// The owner of a group of entities: it makes them by kind number, hands out handles from the
// document's seed, relays their change notices, draws them pass by pass and answers extents,
// snap and line-width questions for all of them.

#include "cad/entities/cad_entity.h"
#include "core/geometry/point3d_list.h"
#include "core/geometry/vertex_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cad::document {
class TCAD_LType;
}

namespace cad::entities {

class TPoint_;
class TLine_;
class TRay_;
class TCircle_;
class TLWCircle_;
class TDisc_;
class TSphere_;
class TXLine_;
class TPlane_;
class TArc_;
class TEllipse_;
class THatch_;
class TLight_;
class T3DFace_;
class TSolid_;
class TLWPolyline_;
class TPolyline_;
class TRoundArrow_;
class TArrow_;
class TText_;
class TMText_;
class TAttrib_;
class TAttdef_;
class TInsert_;
class TDimensionAligned_;
class TDimensionLinear_;
class TDimensionAngular_;
class TPolygon_mesh_;
class TPolyface_mesh_;
class TSpline_;
class TLeader_;
class TViewport_;

/// What a list needs of the drawing-tree node that owns it.
class TCAD_EntityListOwner {
 public:
  virtual ~TCAD_EntityListOwner() = default;
  virtual void SetChanged(bool aValue) = 0;
  virtual bool Visible() const = 0;
  /// The node type (floor 100, group 101, construction 102).
  virtual int TypID() const = 0;
  /// The node one level up, or null.
  virtual const TCAD_EntityListOwner* ParentNode() const = 0;
};

/// Makes an entity of one kind with the neutral values of the factory, for the list.
using TEntityFactory = std::unique_ptr<TCAD_Entity> (*)(TCAD_EntityList* aList);

/// The factory's entry of a kind number, null for a number without a class.
TEntityFactory EntityFactory(std::uint8_t aKind);
/// Installs an entry (null removes it) and answers the previous one.
TEntityFactory SetEntityFactory(std::uint8_t aKind, TEntityFactory aFactory);

class TCAD_EntityList {
 public:
  /// The list or the entity that changed.
  using TNotifyEvent = std::function<void(const void* Sender)>;

  /// Draw style sdLayer, block colour 0, identity parent matrix, no parent object, no blend.
  explicit TCAD_EntityList(document::TCAD_Document* Document_,
                           TEntityListType ListType = TEntityListType::eltStandard);
  /// Frees the entities without telling the events.
  ~TCAD_EntityList();
  TCAD_EntityList(const TCAD_EntityList&) = delete;
  TCAD_EntityList& operator=(const TCAD_EntityList&) = delete;

  /// Becomes a copy of Source (null empties it): the old entities are freed; draw style, list
  /// type, block colour and material, entities and list flag are taken, the document only by a
  /// list without one. False when an entity of a kind without a factory entry was skipped.
  bool assign(const TCAD_EntityList* Source);
  /// Appends copies of the source's entities (a list without document takes the source's);
  /// false when one was skipped.
  bool CopyEntityList(const TCAD_EntityList* SourceList);
  /// Appends a copy; null (nothing added) for a kind without a factory entry.
  TCAD_Entity* CopyItem(const TCAD_Entity& SourceItem);
  void Clear();
  /// Empties the list and hands the entities to the caller.
  std::vector<std::unique_ptr<TCAD_Entity>> ClearListOnly();
  void ClearAllLtypeELists();

  int Count() const { return static_cast<int>(FEntities.size()); }
  /// Null outside 0 .. Count - 1.
  TCAD_Entity* GetItem(int Index) const;
  /// Replaces the entity at a valid index and hands the old one back (null otherwise).
  std::unique_ptr<TCAD_Entity> SetItem(int Index, std::unique_ptr<TCAD_Entity> Item);
  /// The first entity with exactly that handle, or null.
  TCAD_Entity* GetEntityByHandle(const std::string& ahandle) const;

  /// Creates and appends an entity of the kind with neutral values; null for a kind without a
  /// factory entry (nothing added).
  TCAD_Entity* NewItem(std::uint8_t EntityKind_);
  /// Appends, hooks OnChange and gives an entity without handle the document's next one.
  bool AddEntity(std::unique_ptr<TCAD_Entity> Entity);
  /// The same after making this list the entity's parent.
  bool AddEntityWithParent(std::unique_ptr<TCAD_Entity> Entity);
  /// Takes the first occurrence out; frees it when DoDeleteEntity, else hands it back.
  std::unique_ptr<TCAD_Entity> RemoveEntity(TCAD_Entity* Entity, bool DoDeleteEntity);
  /// False (nothing changed) for 0.
  bool ReserveCapacity(std::uint16_t ItemCount_ToReserve);
  void ResetCapacity() { FEntities.shrink_to_fit(); }
  void ChooseAll(bool aChoosed);
  void Move_AllEntities(const TPoint3D& Relativ_dPoint);
  void EntitiesChanged(const TCAD_EntityList& AEntities);
  /// The handler on every entity's OnChange.
  void EntityChanged(TGLPersistent* Sender);

  /// One pass: visible entities on visible layers, filtered by the pass; block references in
  /// both passes.
  void Render_Primitives(TRenderContextInfo& rci, TSelectDrawStyle DrawStyle, TParentDrawStates ParentDrawStates);
  bool GetEntityVisible(const TCAD_Entity& AEntity) const;
  /// The line type the entity draws with: by ID, "ByLayer" through the layer, "ByBlock" the
  /// current one in a block and the first elsewhere; an unknown ID gives the first. Null
  /// without a document or line types.
  document::TCAD_LType* GetEntityLineType(const TCAD_Entity& Entity) const;
  int GetEntityLineWidth(const TCAD_Entity& Entity, TParentDrawStates ParentDrawStates) const;
  /// Widens the box by every entity; true when one contributed.
  bool max_min_extents(TPoint3D& emax, TPoint3D& emin);
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult);
  /// Whether an entity of the list is on that layer / draws with that line type (what the
  /// drawing tree and the block table ask of their lists before a table entry goes).
  bool IsLayerUsed(int LayerID_) const;
  bool IsLTypeUsed(int LTypeID_) const;
  /// A text entity (or one derived from it) with exactly that text style name.
  bool IsStyleUsed(const std::string& Stylename_) const;
  /// A dimension with exactly that style handle.
  bool IsDimStyleUsed(const std::string& DimStyleHandle_) const;

  /// An "entitylist" element: the five list values, then every entity; true when every
  /// entity was written.
  bool SaveToXML(pugi::xml_node aParentNode, const std::string& aName);
  /// Replaces the contents from an "entitylist" element. False for another element and when
  /// an entity could not be made (unknown kind) or read; such an entity is not kept.
  bool LoadFromXML(pugi::xml_node aEntityListNode);

  /// The document's current colour index, layer ID, line-type ID and entity handle (the first
  /// layer and line type become current when there is none). Without a layer or line type the
  /// IDs are 0; a set current handle is handed out once and then cleared.
  void GetCurrentIndexValues(std::int16_t& ColIndex, int& LayerID, int& LinetypeID, std::string& Entityhandle);
  /// Creation with the document's current settings; Visibility_ 0 is visible.
  TPoint_* AddPoint(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_, double Thickness_,
                    double Angle_, const TPoint3D& P1_);
  TLine_* AddLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                  double Thickness_, const TPoint3D& P1_, const TPoint3D& P2_);
  TCircle_* AddCircle(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                      double Thickness_, double Angle_, const TPoint3D& P1_, double Radius_);
  TArc_* AddArc(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                double Thickness_, double Angle_, double EndAngle_, const TPoint3D& P1_, double Radius_);
  /// Angle_ turns the circle, in degrees.
  TLWCircle_* AddLWCircle(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                          double Thickness_, double Angle_, const TPoint3D& P1_, double Radius_);
  TDisc_* AddDisc(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                  double Thickness_, double Angle_, const TPoint3D& P1_, double Radius_, double InnerRadius_);
  /// 32 segments.
  TSphere_* AddSphere(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                      const TPoint3D& P1_, double Radius_);
  /// P2_ is the direction.
  TXLine_* AddXLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                    double Thickness_, const TPoint3D& P1_, const TPoint3D& P2_);
  TPlane_* AddPlane(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                    const TPoint3D& P1_, float Width_, float Height_);
  /// Ratio_ is the axis ratio (the ellipse's Radius).
  TEllipse_* AddEllipse(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                        double Thickness_, double Angle_, double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_,
                        double Ratio_);
  /// Angles in degrees.
  TRoundArrow_* AddRoundArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_, const TPoint3D& Extr,
                              int ASegments, double AStartAngle, double AEndAngle, double ARadius,
                              double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_);
  /// The sizes go to the arrow by name: its constructor takes them in another order.
  TArrow_* AddArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_, const TPoint3D& Extr,
                    int ASegments, double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
                    double ALengthSchaft, const TPoint3D& P1_);
  TLight_* AddLight(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_, const TPoint3D& P1_,
                    bool AShining, float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff,
                    float ASpotExponent, float AConstAttenuation, persistence::TColor ASpecular,
                    persistence::TColor ADiffuse, persistence::TColor AAmbient, document::TLightStyle ALightStyle,
                    const TPoint3D& ASpotDirection);
  /// A lens flare (kind 33) at Position_.
  TCAD_Entity* AddLensflare(std::uint8_t Visibility_, const TPoint3D& Position_);
  T3DFace_* Add3DFace(std::uint8_t LW, double LineTypeScale_, const TPoint3D& Extr_, std::uint8_t Visibility_,
                      const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_, const TPoint3D& P4_,
                      std::int16_t Flag70_);
  TSolid_* AddSolid(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& P1_, const TPoint3D& P2_,
                    const TPoint3D& P3_, const TPoint3D& P4_, const TPoint3D& Extrusion_, double Thickness_);
  TLWPolyline_* AddLWPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                              double Thickness_, const core::TPointList& Points_, const core::TBulgeList& Bulges_,
                              std::int16_t Flag70_, double Flag38_, double Flag43_);
  /// The polyline copies the vertices.
  TPolyline_* AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                          const TPoint3D& P1_, double Thickness_, const core::TVertexList* VertexList_,
                          double StartWidth_, double EndWidth_, std::uint8_t Flag70_);
  /// One vertex per point, everything but the point as a new vertex has it.
  TPolyline_* AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                          const TPoint3D& P1_, double Thickness_, const core::TPoint3DList& Points_,
                          double StartWidth_, double EndWidth_, std::uint8_t Flag70_);
  /// The meshes copy the vertices; Flag70_ goes in as its low byte.
  TPolygon_mesh_* AddPolygon_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                  const TPoint3D& P1_, const core::TVertexList* VertexList_, std::uint8_t Flag70_,
                                  std::uint8_t Flag71_, std::uint8_t Flag72_, std::uint8_t Flag73_,
                                  std::uint8_t Flag74_, std::uint8_t Flag75_);
  TPolyface_mesh_* AddPolyFace_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                    const core::TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                                    int Flag70_, int PointCount, int FaceCount);
  TSpline_* AddSpline(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                      const TPoint3D& P3_, const TPoint3D& P4_, std::uint8_t SplineFlag_, int Degree_);
  /// Line width 1, no points.
  TLeader_* AddLeader(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_);
  /// Line width 1; centre, size and view are set afterwards.
  TViewport_* AddViewport(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                          const std::string& name);
  /// SolidFill_ 1 fills solid; the paths are added to the hatch afterwards.
  THatch_* AddHatch(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                    const std::string& NameStr_, double Angle_, const TPoint3D& P1_, std::uint8_t SolidFill_);
  TRay_* AddRay(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                double Thickness_, const TPoint3D& P1_, const TPoint3D& P2_);

  /// Angle_ in degrees. Null (nothing added) for an empty Text_.
  TText_* AddText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr, double Thickness_,
                  double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_, const std::string& Text_,
                  const std::string& StyleName_, double Height_, double XScale_, double ObliqueAngle_, int Flag71_,
                  int HorAlign_, int Flag73_);
  /// An attribute: as AddText with its tag, attribute flags (Flag70_) and vertical
  /// justification (Flag74_); Angle_ in radians. Made also for an empty text.
  TAttrib_* AddAttrib(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr, double Thickness_,
                      double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_, const std::string& Text_,
                      const std::string& TagStr_, const std::string& StyleName_, double Height_, double XScale_,
                      double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_, int Flag73_, int Flag74_);
  /// An attribute definition: as AddAttrib with the prompt after the tag.
  TAttdef_* AddAttdef(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr, double Thickness_,
                      double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_, const std::string& Text_,
                      const std::string& TagStr_, const std::string& Promptstr_, const std::string& StyleName_,
                      double Height_, double XScale_, double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_,
                      int Flag73_, int Flag74_);
  /// Flag71_ is the attachment point, AlignPt_ the x-axis direction.
  TMText_* AddMText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr, double Thickness_,
                    double Angle_, const TPoint3D& P1_, const TPoint3D& AlignPt_, const std::string& Text_,
                    const std::string& StyleName_, double Height_, double XScale_, double Flag42_, double Flag43_,
                    double Flag44_, double ObliqueAngle_, int Flag71_, int HorAlign_, int Flag73_);
  /// Rotation_ in radians. Null (nothing added) when the list is a block's and the named
  /// block reaches that block: a block may not contain itself.
  TInsert_* AddInsert(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr, double Thickness_,
                      const TPoint3D& P1_, const TPoint3D& Scale_, double Rotation_, double Flag44_, double Flag45_,
                      std::uint8_t Flag66_, std::uint8_t Flag70_, std::uint8_t Flag71_, const std::string& BlockName_);

  /// Line width 1, scale 1, visible, +Z; P1_ becomes the dimension's P2 and P2_ its P3.
  TDimensionAligned_* AddDimensionAligned(const TPoint3D& LineDefPoint_, const TPoint3D& P1_, const TPoint3D& P2_);
  /// As AddDimensionAligned, kind 27, AngleLines 0.
  TDimensionLinear_* AddDimensionLinear(const TPoint3D& LineDefPoint_, const TPoint3D& P1_, const TPoint3D& P2_);
  /// Kind 42: the lines LineDefPoint_-P3_ (P4) and P1_-P2_ (P2, P3), the sector at ArcDefPoint.
  TDimensionAngular_* AddDimensionAngular(const TPoint3D& LineDefPoint_, const TPoint3D& P1_, const TPoint3D& P2_,
                                          const TPoint3D& P3_, const TPoint3D& ArcDefPoint);

  /// Balances the write counter whatever leaves the scope.
  class TWriteGuard {
   public:
    explicit TWriteGuard(TCAD_EntityList& aList) : FList(aList) { FList.BeginWrite(); }
    ~TWriteGuard() { FList.EndWrite(); }
    TWriteGuard(const TWriteGuard&) = delete;
    TWriteGuard& operator=(const TWriteGuard&) = delete;

   private:
    TCAD_EntityList& FList;
  };

  void BeginWrite() { ++Faccessflag; }
  void EndWrite() { --Faccessflag; }
  int accessflag() const { return Faccessflag; }

  document::TCAD_Document* Document() const { return FDocument; }
  TEntityListType ListType() const { return FListType; }
  void SetListType(TEntityListType aValue) { FListType = aValue; }
  TSelectDrawStyle DrawStyle() const { return FDrawStyle; }
  void SetDrawStyle(TSelectDrawStyle aValue);
  int BlockColInx() const { return FBlockcolinx; }
  void SetBlockColInx(int aValue);
  const TMaterialInfo& BlockMaterialInfo() const { return FBlockMaterialInfo; }
  void SetBlockMaterialInfo(const TMaterialInfo& aValue) { FBlockMaterialInfo = aValue; }
  int ListFlag() const { return FListFlag; }
  void SetListFlag(int aValue) { FListFlag = aValue; }
  TCAD_EntityListOwner* ParentObject() const { return FParentObject; }
  void SetParentObject(TCAD_EntityListOwner* aValue);
  const core::Matrix& parentMatrix() const { return FParentmatrix; }
  void SetParentMatrix(const core::Matrix& aValue) { FParentmatrix = aValue; }
  document::TColor BlendColor() const { return FBlendColor; }
  void SetBlendColor(document::TColor aValue) { FBlendColor = aValue; }
  std::uint8_t BlendIntensity() const { return FBlendIntensity; }
  void SetBlendIntensity(std::uint8_t aValue) { FBlendIntensity = aValue; }
  /// BlendIntensity above 0 and a blend colour set.
  bool HasBlendColor() const;
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent aEvent) { FOnChange = std::move(aEvent); }
  const TNotifyEvent& OnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(TNotifyEvent aEvent) { FOnDataChange = std::move(aEvent); }

 private:
  void DoChange(const void* Sender);
  void DoDataChange(const void* Sender);
  void Hook(TCAD_Entity& aEntity);
  // The common steps of the creation methods: current settings, construction, AddEntity.
  template <class T, class Make>
  T* Create(Make aMake);

  std::vector<std::unique_ptr<TCAD_Entity>> FEntities;
  int Faccessflag = 0;
  document::TCAD_Document* FDocument;
  TSelectDrawStyle FDrawStyle = TSelectDrawStyle::sdLayer;
  TEntityListType FListType;
  int FBlockcolinx = 0;
  TMaterialInfo FBlockMaterialInfo;
  TNotifyEvent FOnChange;
  int FListFlag = 0;
  TCAD_EntityListOwner* FParentObject = nullptr;
  TNotifyEvent FOnDataChange;
  core::Matrix FParentmatrix = core::IdentityMatrix;
  document::TColor FBlendColor;
  std::uint8_t FBlendIntensity = 0;
};

}  // namespace cad::entities
