#pragma once
// The base of every drawing entity: the attributes all kinds share, the lazily rebuilt
// object-to-world matrix and extents, the change chain to the owning list, the render protocol
// (colour or material with the selection styles, line width, material passes, transparency)
// and the snap and selection operations the kinds answer.

#include "cad/document/gl_material.h"
#include "cad/entities/cad_fang.h"
#include "cad/entities/cad_intersections.h"
#include "cad/entities/glqrt_objects.h"
#include "core/base/enums.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point.h"
#include "core/geometry/point3d.h"
#include "core/geometry/point3d_list.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cad::document {
class TCAD_Document;
class TCAD_LType;
class TQRTCADColor;
}  // namespace cad::document

namespace cad::entities {

class TCAD_EntityList;
struct TEntityXMLLayout;

using core::TPoint;
using core::TPoint3D;

SUITE_ENUM(TEntityOption, eoExtentsDirty, eoOCSWCSDirty, eoNoLightning)
using TEntityOptions = core::EnumSet<TEntityOption>;

/// What a list holds: a construction's drawing, a block's contents, the dashes of a line-type
/// pattern, the pieces of a hatch or a dimension, the attributes of a block reference.
SUITE_ENUM(TEntityListType, eltStandard, eltBlock, eltLinetype, eltHatchlist, eltDimension, eltAttrib)
/// How a list draws: selected and highlighted lists widen lines and take the snap colours.
SUITE_ENUM(TSelectDrawStyle, sdLayer, sdSelected, sdHighlighted)

/// The looked-up material of an entity or a block; neither is owned.
struct TMaterialInfo {
  document::TGLMaterialLibrary* MaterialLibrary = nullptr;
  document::TGLLibMaterial* LibMaterial = nullptr;
};

/// The selection bit of the kit's flag word.
inline constexpr int kChoosedFlag = 0x200;

/// The kind whose block references are drawn in both passes and always re-measured.
inline constexpr std::uint8_t kInsertKind = 9;

class TCAD_Entity : public TGLQRTSceneObject {
 public:
  using TNotifyEvent = std::function<void(TGLPersistent* Sender)>;

  /// A line-type scale of exactly 0 is taken as 1.0; the extrusion is stored as passed. The
  /// entity does not add itself to the list (the list's AddEntity does).
  TCAD_Entity(std::uint8_t LineWidth_, double LineTypeScale_, bool Visibility_, const TPoint3D& Extr_,
              std::int16_t ColIndex_, int LayerID_, int LinetypeID_, double Thickness_,
              TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle_);
  ~TCAD_Entity() override;
  std::string ClassName() const override { return "TCAD_Entity"; }

  /// From an entity: line-type scale, visibility, colour index, layer, line type, extrusion,
  /// private material, thickness, flag word and options; not kind, list, line width, handle,
  /// tag, stacks or events. Then the scene-object part and NotifyChange.
  void Assign(const TGLPersistent& Source) override;
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  /// Marks matrix and extents dirty; a sender that is no material or face record (a change of
  /// geometry or attributes) also drops the dash cache and fires OnChange.
  void NotifyChange(TGLPersistent* Sender) override;

  /// GL_LINE when the document's Fillmode is 0, else GL_FILL.
  virtual GLenum GetPolygonMode() const;
  /// Recomputes FMaxExtent/FMinExtent and clears eoExtentsDirty when there is something.
  virtual void RebuildExtents() = 0;
  /// The matrix from the world Z axis for points, splines and leaders, else from the extrusion.
  virtual void InitMatrix();
  virtual void ApplyMaterial(TRenderContextInfo& rci);
  /// True while another material pass is wanted.
  virtual bool UnApplyMaterial(TRenderContextInfo& rci);
  virtual void ApplyLineWidth(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);
  /// A block list's material when it has one, else the entity's own.
  virtual document::TGLLibMaterial* GetLibMaterial() const;
  /// The wall from A to B raised by the thickness (OCS coordinates); nothing when degenerate.
  virtual void DrawExtrudedSegment(TRenderContextInfo& rci, const TPoint3D& A, const TPoint3D& B, bool TwoSided);
  /// Fires OnDataChange with the entity as sender.
  virtual void NotifyEntityDataChange(TGLPersistent* Sender);
  virtual void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) = 0;
  /// Rows Ax, Ay, N of the arbitrary-axis rule (identity for the world Z axis); a line keeps
  /// the identity and its extrusion.
  virtual void init_OCS_WCS_matrix(const TPoint3D& OCSaxis);
  /// The entity lies wholly inside the screen rectangle.
  virtual bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) = 0;
  /// The screen point lies in the convex hull of the projected extents box (edge included).
  virtual bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext);
  /// The entity touches the screen rectangle.
  virtual bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) = 0;
  /// Kinds move their points; the base only notifies.
  virtual void Move_(const TPoint3D& Relativ_dPoint);
  virtual void EnableLightning(bool Value);
  /// The fields of every layout of the kind from an "entity" element, base first (other
  /// children are skipped), then each layout's rebuild step. False for another element, a
  /// value that is no number, a list not read whole or data the kind cannot use; the kind
  /// stays the class's own.
  virtual bool LoadFromXML(pugi::xml_node aEntityNode);
  /// An "entity" element with "name" and "kind", the fourteen base fields in fixed order and
  /// behind them the fields of each layout of the kind; kept in FEntityXMLNode. False without
  /// a parent.
  virtual bool SaveToXML(pugi::xml_node aParentNode, const std::string& aName);
  /// How the kind is stored and what its Assign copies (entity_xml.h); kinds with fields of
  /// their own override it.
  virtual const TEntityXMLLayout& XMLLayout() const;
  /// Kinds that intersect with others add the points; the base has none.
  virtual bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult);
  /// A material that blends and whose front diffuse alpha is below 1.
  virtual bool IsBlended() const;
  /// The ordering key of the kind.
  virtual int SortOrder() const = 0;

  /// The layer exists and is visible; true when there is no list or document to ask.
  bool IsLayerVisible() const;
  /// Widens the box by the entity; false (box unchanged) when hidden or nothing to measure.
  bool Max_Min_Extents(TPoint3D& eMax, TPoint3D& eMin);
  /// Rebuilt when dirty.
  const core::Matrix& GetOCS_WCS();
  void DeleteLineTypeEntityList();
  /// The parent list's document, or null.
  document::TCAD_Document* Document() const;

  std::uint8_t EntityKind() const { return FEntityKind; }
  TCAD_EntityList* ParentEntityList() const { return FParentEntityList; }
  void SetParentEntityList(TCAD_EntityList* aValue);
  std::int16_t ColIndex() const { return FColIndex; }
  void SetColIndex(std::int16_t aValue);
  int LayerID() const { return FLayerID; }
  void SetLayerID(int aValue);
  int LineTypeID() const { return FLineTypID; }
  void SetLineTypeID(int aValue);
  double LineTypeScale() const { return FLineTypScale; }
  void SetLineTypeScale(double aValue);
  bool Visibility() const { return FVisibility; }
  void SetVisibility(bool aValue);
  std::uint8_t LineWidth() const { return FLineWidth; }
  void SetLineWidth(std::uint8_t aValue);
  const std::string& Entityhandle() const { return FEntityHandle; }
  void SetEntityhandle(const std::string& aValue);
  int ZTFlag() const { return FZTFlag; }
  void SetZTFlag(int aValue);
  const TPoint3D& Extrusion() const { return FExtrusion; }
  /// Nothing within 1e-10 per component; else normalised, the matrix rebuilt, notified.
  void SetExtrusion(const TPoint3D& aValue);
  double Thickness() const { return FThickness; }
  void SetThickness(double aValue);
  int Stacks() const { return FStacks; }
  /// Below 1 is taken as 1.
  void SetStacks(int aValue);
  const std::string& PrivateBrush() const { return FPrivateBrush; }
  void SetPrivateBrush(const std::string& aValue);
  bool Choosed() const { return (FZTFlag & kChoosedFlag) != 0; }
  void SetChoosed(bool aValue);
  const TEntityOptions& EntityOptions() const { return FEntityOptions; }
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent aEvent) { FOnChange = std::move(aEvent); }
  const TNotifyEvent& OnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(TNotifyEvent aEvent) { FOnDataChange = std::move(aEvent); }
  int Tag() const { return FTag; }
  void SetTag(int aValue) { FTag = aValue; }
  const TMaterialInfo& MaterialInfo() const { return FMaterialInfo; }
  void SetMaterialInfo(const TMaterialInfo& aValue) { FMaterialInfo = aValue; }
  const TPoint3D& MaxExtent() const { return FMaxExtent; }
  const TPoint3D& MinExtent() const { return FMinExtent; }
  /// The colour-table entry held for the colour index, or null.
  document::TQRTCADColor* EntityGLColor() const { return FEntityGLColor; }
  /// The dash entities of the line-type pattern, null until built.
  TCAD_EntityList* LTypeElist() const { return FLTypeElist.get(); }

  /// A colour-table index that overrides the entity's colour, or -2; Lighting is cleared for
  /// the styles that draw flat.
  int GetRenderColorIndex(bool& Lighting) const;

 protected:
  /// The empty extents: the maximum at -2147483647, the minimum at +2147483647.
  void ResetExtents();
  /// The contours filled through the tessellator (odd winding) facing aNormal; every vertex is
  /// also its texture coordinate when the entity has a brush.
  void TessellateFill(TRenderContextInfo& rci, const std::vector<document::TGLContour>& aContours,
                      const TPoint3D& aNormal);
  /// One side wall of a segment in FStacks bands (points in the OCS plane z = 0).
  void DrawExtrudedStrip(TRenderContextInfo& rci, TPoint3D A, TPoint3D B, bool Reversed);
  /// The property setters' change: NotifyChange, then NotifyEntityDataChange.
  void Changed();
  /// Stores and announces a value that differs (numbers and texts exactly).
  template <class V>
  void SetField(V& aField, const V& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  /// The same for points, which are equal within 1e-10 per component.
  void SetPointField(TPoint3D& aField, const TPoint3D& aValue);
  /// Widens FMaxExtent/FMinExtent by a world point.
  void WidenExtents(const TPoint3D& aPoint);
  /// Draws the dash pieces of the line type along the entity, expanding them first when the
  /// cache is empty.
  void RenderLineTypePattern(document::TCAD_LType& LType, TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);
  /// The pattern at every stack level up the extrusion times the thickness, then the walls'
  /// edges at the ends of every dash and at every dot.
  void RenderStackedLineTypePattern(document::TCAD_LType& LType, TRenderContextInfo& rci,
                                    TParentDrawStates ParentDrawStates);
  /// The screen point of a local point under the entity's matrix and the context's; false
  /// without a projection.
  bool ProjectLocal(const TFangContextInfo& FCI, const TPoint3D& aLocal, TPoint& aScreen);
  /// OCS_WCS x the context's OCS (identity when null).
  core::Matrix ContextMatrix(const TFangContextInfo& FCI);
  /// The intersection snap's loop: for every partner of Fangresult's EntityList from inx on
  /// (the context's ExcludeEntity skipped when aSkipExcluded), aMeet fills a fresh list with
  /// the world points where the entity and the partner meet (false: none or not a partner),
  /// both placed as the placement says (the context's block matrix, when set, for both);
  /// each point is projected through the context's OCS and offered with snap bit 32, a win
  /// making the entity the result's. True when a point of this call won.
  bool SnapIntersections(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult,
                         bool aSkipExcluded,
                         const std::function<bool(TCAD_Entity& aPartner, core::TPoint3DList& aPoints,
                                                  const TPairPlacement& aPlace)>& aMeet);
  /// Offers a local snap candidate: the screen point through ContextMatrix, the world point
  /// through OCS_WCS (ContextMatrix inside a block); a win makes the entity the result's.
  std::function<void(const TPoint3D& aLocal, int aFlag)> SnapOffer(const TPoint& P_, const TFangContextInfo& FCI,
                                                                   TFangResult& Fangresult);

  std::uint8_t FEntityKind;
  TCAD_EntityList* FParentEntityList;
  std::int16_t FColIndex = 0;
  int FLayerID;
  int FLineTypID;
  double FLineTypScale;
  bool FVisibility;
  std::uint8_t FLineWidth;
  std::string FEntityHandle;
  TNotifyEvent FOnChange;
  TPoint3D FExtrusion;
  int FZTFlag = 0;
  std::unique_ptr<TCAD_EntityList> FLTypeElist;
  TEntityOptions FEntityOptions{TEntityOption::eoExtentsDirty, TEntityOption::eoOCSWCSDirty};
  document::TQRTCADColor* FEntityGLColor = nullptr;
  TNotifyEvent FOnDataChange;
  int FTag = 0;
  double FThickness;
  std::string FPrivateBrush;
  TMaterialInfo FMaterialInfo;
  int FStacks = 1;
  std::unique_ptr<core::Matrix> FOCS_WCS;
  TPoint3D FMaxExtent = core::MinPoint3D;
  TPoint3D FMinExtent = core::MaxPoint3D;
  /// The element last written.
  pugi::xml_node FEntityXMLNode;

 private:
  friend class TCAD_EntityList;
  // Whether ApplyMaterial applied the library material (UnApplyMaterial ends its pass).
  bool MaterialApplied(int aColor, const document::TGLLibMaterial* aMat) const;
};

/// An angle in radians brought into [0, 2 pi).
double NormalizeAngle2Pi(double aAngle);

}  // namespace cad::entities
