#pragma once
// The root object of one drawing: it owns the drawing tables, the colour table and the
// document globals with the entity handle seed, and it holds the current layer, text style,
// dimension style, colour index and entity handle that new entities take. The host takes the
// kit's questions, warnings and notifications; without one they go to the null host.

#include "cad/document/cad_colors.h"
#include "cad/document/cad_fang.h"
#include "cad/document/gl_material.h"
#include "cad/document/cad_host.h"
#include "cad/document/cad_ltypes.h"
#include "cad/document/cad_tables.h"
#include "cad/document/gl_font_manager.h"
#include "cad/document/cad_objects.h"
#include "cad/document/cad_view_dimensions.h"
#include "cad/document/cad_zoom.h"
#include "core/geometry/point3d_list.h"

#include <QImage>
#include <QPicture>

#include <cstdint>
#include <functional>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace cad::entities {
class TCAD_BlockList;
}

namespace cad::document {

class TCAD_Document;

/// Document-wide settings named after the drawing-exchange header variables.
class TCAD_Globals {
 public:
  /// Creates the standard dimension style "Standard" (outside every list).
  explicit TCAD_Globals(TCAD_Document* aDocument);
  ~TCAD_Globals();

  void Initialize();
  /// The current seed; the seed moves on to its hexadecimal successor in the fewest upper-case
  /// digits. A seed that is no hexadecimal number is returned and kept.
  std::string IncHandseed();

  TCAD_DimStyle& Dimstyle() const { return *FDimstyle; }
  /// Copies aStyle into the owned standard style.
  void SetDimstyle(const TCAD_DimStyle& aStyle) { FDimstyle->assign(aStyle); }
  double LTScale() const { return FLTScale; }
  /// A value within 1e-12 of 0 is taken as 1.0; a changed value drops the cached dash pieces.
  void SetLTScale(double aValue);
  std::int16_t PSLTScale() const { return FPSLTScale; }
  /// A changed value drops the cached dash pieces of the drawing.
  void SetPSLTScale(std::int16_t aValue);
  const std::string& AcadVer() const { return FAcadVer; }
  void SetAcadVer(const std::string& aValue) { FAcadVer = aValue; }
  std::int16_t Attmode() const { return FAttmode; }
  void SetAttmode(std::int16_t aValue) { FAttmode = aValue; }
  /// Snap-mode bits: 1 end point, 2 midpoint, 4 centre, 8 node, 16 quadrant, 32 intersection,
  /// 64 insertion point, 128 perpendicular foot.
  std::int16_t OSMode() const { return FOSMode; }
  void SetOSMode(std::int16_t aValue) { FOSMode = aValue; }
  std::int16_t Visretain() const { return FVisretain; }
  void SetVisretain(std::int16_t aValue) { FVisretain = aValue; }
  std::int16_t PDMode() const { return FPDMode; }
  void SetPDMode(std::int16_t aValue) { FPDMode = aValue; }
  const std::string& CLayer() const { return FCLayer; }
  void SetCLayer(const std::string& aValue) { FCLayer = aValue; }
  double TextSize() const { return FTextSize; }
  void SetTextSize(double aValue) { FTextSize = aValue; }
  std::int16_t Handling() const { return FHandling; }
  void SetHandling(std::int16_t aValue) { FHandling = aValue; }
  std::int16_t SPLFrame() const { return FSPLFrame; }
  void SetSPLFrame(std::int16_t aValue) { FSPLFrame = aValue; }
  std::int16_t Tilemode() const { return FTilemode; }
  void SetTilemode(std::int16_t aValue) { FTilemode = aValue; }
  std::int16_t QtextMode() const { return FQtextMode; }
  void SetQtextMode(std::int16_t aValue) { FQtextMode = aValue; }
  const std::string& Handseed() const { return FHandseed; }
  void SetHandseed(const std::string& aValue) { FHandseed = aValue; }
  std::int16_t Fillmode() const { return FFillmode; }
  void SetFillmode(std::int16_t aValue) { FFillmode = aValue; }
  double PDSize() const { return FPDSize; }
  void SetPDSize(double aValue) { FPDSize = aValue; }
  TCAD_Document* Document() const { return FDocument; }

 private:
  TCAD_Document* FDocument;
  std::unique_ptr<TCAD_DimStyle> FDimstyle;
  double FLTScale = 0.0;
  std::int16_t FPSLTScale = 0;
  std::string FAcadVer;
  std::int16_t FAttmode = 0, FOSMode = 0, FVisretain = 0, FPDMode = 0;
  std::string FCLayer;
  double FTextSize = 0.0;
  std::int16_t FHandling = 0, FSPLFrame = 0, FTilemode = 0, FQtextMode = 0;
  std::string FHandseed;
  std::int16_t FFillmode = 0;
  double FPDSize = 0.0;
};

SUITE_ENUM(TMove_Status, msNone, msMoving)
SUITE_ENUM(TMove_Style, msAll, msHorz, msVert)

class TCAD_View;
}  // namespace cad::document
namespace cad::entities {
class TLight_;
}  // namespace cad::entities
namespace cad::document {

/// A metafile of a report page: the picture and the page size in pixels it is drawn for.
struct TMetafile {
  int Width = 0;
  int Height = 0;
  QPicture Picture;
};

/// The pages of a drawing spread over mcols x mrows metafiles (all of one size), row by row.
struct TMetafilePrint {
  std::vector<TMetafile*> mfiles;
  std::uint8_t mcols = 0;
  std::uint8_t mrows = 0;
};

/// Saved snap options: the last pushed values come back first. Every item gets the next
/// collection ID when it is made; IDs are never handed out twice.
class TFangStack {
 public:
  struct TFangStackItem {
    bool ShowAttribs = false;
    bool ZoomAvailable = false;
    TCADSearch_Type SearchType = TCADSearch_Type::ftNone;
    std::uint16_t Brennweite = 0;
    int ID = 0;
  };

  /// A new item with the default values.
  TFangStackItem& Add();
  void Push(bool AShowAttribs, bool AZoomAvailable, TCADSearch_Type ASearchTyp, std::uint16_t ABrennweite);
  /// Leaves the variables unchanged on an empty stack.
  void Pop(bool& AShowAttribs, bool& AZoomAvailable, TCADSearch_Type& ASearchTyp, std::uint16_t& ABrennweite);
  /// The item with that collection ID, or nil.
  TFangStackItem* FindItemID(int aID);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TFangStackItem& Item(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }

 private:
  // A deque keeps the items where they are while others come and go at the end.
  std::deque<TFangStackItem> FItems;
  int FNextID = 0;
};

/// The paged metafile export cuts its picture into mcols x mrows pages: refuses (an
/// std::invalid_argument) no columns, no rows or no metafile before anything is drawn.
void CheckPagedExport(std::uint8_t mcols, std::uint8_t mrows, std::size_t aMetafileCount);

class TCAD_Document {
 public:
  using TRenderEvent = std::function<void(entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren)>;
  using TNotifyEvent = std::function<void(TCAD_Document* Sender)>;
  using TMouseEvent = std::function<void(TMouseButton Button, TShiftState Shift, int X, int Y)>;
  using TMouseMoveEvent = std::function<void(TShiftState Shift, int X, int Y)>;

  /// Tables empty until New; globals initialised; object ID -1; no view.
  TCAD_Document();
  ~TCAD_Document();
  TCAD_Document(const TCAD_Document&) = delete;
  TCAD_Document& operator=(const TCAD_Document&) = delete;

  /// Creates the view inside Parent (filling it) and wires its events to this document. A
  /// document has one view: called again it moves that view into Parent.
  void Initialize(QWidget* Owner, QWidget* Parent);
  /// The view; null until Initialize.
  TCAD_View* CurrentView() const { return FCADView.View; }
  /// Repaint of the view on its next paint cycle; nothing without a view.
  void Draw();
  /// Draw, then zoom to all.
  void DrawAndReNewOldZoom();
  /// The view's current picture into ABitmap at its size; nothing for a null bitmap.
  void DrawBitmap(QImage* ABitmap, int dpi);
  /// The drawing rendered off screen into aBitmap at its size by a temporary view with the
  /// view's camera and orientation (white background, no rubber band, no snap marker); with
  /// aScale zoomed to all and by aZoomFactor. The temporary view and its lights are gone
  /// afterwards.
  void DrawBitmap2(QImage& aBitmap, double aZoomFactor, bool aScale);
  /// The drawing, zoomed to all and by Korrekturfaktor, as a picture stretched over the
  /// metafile's page.
  void DrawMetafile(TMetafile& AMetafile, double Korrekturfaktor);
  /// One picture over all pages, cut into mcols x mrows tiles, one per metafile; refuses
  /// (std::invalid_argument) an empty grid or no metafile before anything is drawn.
  void DrawMetafile(TMetafilePrint& metaarray, double Korrekturfaktor);

  /// Empties the tree and the tables; with aStandard the globals are initialised again, the
  /// tables get their standard entries ("0", "Standard") and the tree its standard floor, group
  /// and construction, which become current. The standard model space becomes the current
  /// space; the colour index becomes 256 (by layer); the limits -200 to 200.
  void New(bool aStandard);

  /// The next object ID from -100 downwards that neither the document, its layer, line-type
  /// and block tables nor a node of the tree uses.
  int FindNextFreeID();
  /// Floor, its group and that group's construction by index; any bad index gives the first
  /// of each (or null where there is none). Clears the selected constructions.
  void SetCurPosition(int Floorinx, int Groupinx, int Coinx);
  /// Floor Index and its groups and constructions visible, every other floor invisible.
  void OnlyIndexedFloorVisible(int Index);
  bool IsThereAVisibleLayer(const TUniversalCADObject& Construction_) const;
  int GetCurrentLTypeIndex() const { return FCurrentLType ? LTypes->IndexOfID(FCurrentLType->ID()) : -1; }

  /// The tree twice: all opaque entities, then all blended ones.
  void Render(entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  /// Empties the font manager's list, then OnBeforeRender.
  void DoBeforeRender(entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  /// The rubber band of the zoom window, the window selection and the snap window (each only
  /// while it waits for its second corner), the snap marker, then OnAfterRender.
  void DoAfterRender(entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  TRenderEvent OnBeforeRender;
  TRenderEvent OnAfterRender;

  /// The box around the visible nodes of the model space (or the paper space's extents), or
  /// -200 to 200 on every axis for an empty drawing. Copied into ACADLimits when given, else
  /// ACADLimits becomes the document's own object. Transformed (model spaces by the view's
  /// orientation, paper spaces by their matrix), the box around the eight turned corners goes
  /// into ACADLimits, which must then be given.
  void UpdateTLimit(bool ATransformed, TCAD_ViewDimensions*& ACADLimits);
  TCAD_ViewDimensions& DrawingLimits() const { return *FDrawingLimits; }

  /// The window selection, snap and zoom objects that take the view's mouse events, in the
  /// order of the down routing; the document's own three unless a caller sets others (not
  /// owned then); null skips one.
  void SetMouseInteractions(TCAD_MouseInteraction* aChoose, TCAD_MouseInteraction* aFang,
                            TCAD_MouseInteraction* aZoom);
  /// OnMouseDown, then selection, snap and zoom until one handles it.
  void DoCADViewMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  /// Selection, snap and zoom until one handles it, OnMouseMoving, then the moving step at P,
  /// the mouse position in the drawing.
  void DoCADViewMouseMove(TShiftState Shift, int X, int Y, const core::TPoint3D& P);
  /// The view's mouse move: the moving step at the window point (X, Y) on the drawing
  /// plane (z = 0 of the current orientation).
  void DoCADViewMouseMove(TShiftState Shift, int X, int Y);
  /// Zoom, selection and snap, the end of a visible moving, then OnMouseUp.
  void DoCADViewMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMoving;

  /// Starts moving the selected constructions from the mouse position P with the reference
  /// point (StartX, StartY).
  void StartMoving(const core::TPoint3D& P, double StartX, double StartY);
  /// One raster step towards P while moving: steps := nearest integer of the distance over the
  /// raster, per axis; only within the drawing limits.
  void MovingStep(const core::TPoint3D& P);
  TMove_Status MoveStatus() const { return FMoveStatus; }
  void SetMoveStatus(TMove_Status aValue) { FMoveStatus = aValue; }
  TMove_Style MoveStyle() const { return FMoveStyle; }
  void SetMoveStyle(TMove_Style aValue) { FMoveStyle = aValue; }
  bool VisibleMoving() const { return FVisibleMoving; }
  void SetVisibleMoving(bool aValue) { FVisibleMoving = aValue; }
  double MovingRaster() const { return FMovingRaster; }
  void SetMovingRaster(double aValue) { FMovingRaster = aValue; }
  double HorzDiff() const { return FHorzDiff; }
  double VertDiff() const { return FVertDiff; }
  const core::TPoint3D& OldPoint() const { return FOldPoint; }
  TNotifyEvent OnMovingStarted;
  TNotifyEvent OnMoving;
  TNotifyEvent OnMovingStopped;

  bool ShowAttribs() const { return FShowAttribs; }
  void SetShowAttribs(bool aValue) { FShowAttribs = aValue; }
  TFangStack& FangStack() { return FFangStack; }
  /// Pushes ShowAttribs, the zoom object's detail flag and focal value and the snap object's
  /// search type; restoring pops them back (unchanged when nothing was saved).
  void SaveFangOptions();
  void RestoreFangOptions();
  /// A window selection waiting for its first corner starts again.
  void ContinueEvents();

  TUniversalCADObject* CurrentFloor() const { return FCurrentFloor; }
  void SetCurrentFloor(TUniversalCADObject* aValue) { FCurrentFloor = aValue; }
  TUniversalCADObject* CurrentGroup() const { return FCurrentGroup; }
  void SetCurrentGroup(TUniversalCADObject* aValue) { FCurrentGroup = aValue; }
  TUniversalCADObject* CurrentConstruction() const { return FCurrentConstruction; }
  void SetCurrentConstruction(TUniversalCADObject* aValue) { FCurrentConstruction = aValue; }
  core::TPoint3D CurrentWCS;
  /// Scratch points of the calling programs; emptied by New.
  core::TPoint3DList Point3DList_Speicher;

  int UniObjectID() const { return FUniobjectID; }
  void SetUniObjectID(int aValue) { FUniobjectID = aValue; }
  std::int16_t CurrentColIndex() const { return FCurrentColIndex; }
  void SetCurrentColIndex(std::int16_t aValue) { FCurrentColIndex = aValue; }
  TCAD_Layer* CurrentLayer() const { return FCurrentLayer; }
  void SetCurrentLayer(TCAD_Layer* aLayer) { FCurrentLayer = aLayer; }
  TCAD_Style* CurrentStyle() const { return FCurrentStyle; }
  void SetCurrentStyle(TCAD_Style* aStyle) { FCurrentStyle = aStyle; }
  TCAD_DimStyle* CurrentDimStyle() const { return FCurrentDimStyle; }
  void SetCurrentDimStyle(TCAD_DimStyle* aStyle) { FCurrentDimStyle = aStyle; }
  TCAD_LType* CurrentLType() const { return FCurrentLType; }
  void SetCurrentLType(TCAD_LType* aLType) { FCurrentLType = aLType; }
  const std::string& CurrentEntityhandle() const { return FEntityhandle; }
  void SetCurrentEntityhandle(const std::string& aValue) { FEntityhandle = aValue; }
  /// The current model space or paper space.
  const void* CurrentSpace() const { return FCurrentSpace; }
  int GetCurrentLayerIndex() const { return FCurrentLayer ? Layers->IndexOfID(FCurrentLayer->ID()) : -1; }

  /// Where the kit's questions and messages go; never null (the null host stands in).
  TCAD_Host& Host() const { return FHost ? *FHost : TCAD_NullHost::Instance(); }
  TCAD_Host* Mainhandle() const { return FHost; }
  /// Not owned; null hands everything to the null host.
  void SetMainhandle(TCAD_Host* aHost) { FHost = aHost; }

  TCAD_PaperSpaceList& PaperSpaces() const { return *FPaperSpaces; }
  TCAD_ModelSpaceList& ModelSpaces() const { return *FModelSpaces; }
  TCAD_LayoutList& Layouts() const { return *FLayouts; }
  TQRTCADColors& ColorLibrary() const { return *FCADColors; }
  /// The glyphs of the drawing's texts.
  TFontManager& FontManager() const { return *FGLFontManager; }
  TCAD_Fang& Fang() const { return *FFang; }
  TCAD_Zoom& Zoom() const { return *FZoomObject; }
  TCAD_Choose& Choose() const { return *FChooseObject; }
  /// The document's own library unless a caller set another (not owned then); may be null.
  TGLMaterialLibrary* MaterialLibrary() const { return FMaterialLibrary; }
  void SetMaterialLibrary(TGLMaterialLibrary* aLibrary) { FMaterialLibrary = aLibrary; }
  /// Set while the destructor runs: entities freed with it give nothing back to the tables,
  /// which may be gone already.
  bool Destroying() const { return FDestroying; }

  /// Whether entities of the tree, else entities directly in a block, refer to the entry.
  /// Dimension entities do not exist yet, so no dimension style is in use.
  bool IsLayerUsed(int aLayerID) const;
  bool IsStyleUsed(const std::string& aName) const;
  bool IsDimStyleUsed(const std::string& aHandle) const;
  bool IsLTypeUsed(int aLTypeID) const;

  /// The view tells its document that it goes.
  void ViewGone(TCAD_View* aView);
  /// Every light of the drawing shining in aView goes back into its light's keeping.
  void DetachLights(TCAD_View* aView);

 private:
  /// A view without owner for an export, of aWidth x aHeight, showing what the document's
  /// view shows (camera and orientation).
  std::unique_ptr<TCAD_View> NewExportView(int aWidth, int aHeight);
  /// Zoom to all and by aFactor, then into aBitmap (with a perspective camera an extra
  /// frame first, so the perspective fit has projections to work with).
  void RenderExport(TCAD_View& aView, QImage& aBitmap, double aFactor);
  void WireView(TCAD_View& aView, bool aInteractive);
  void ForEachLight(const std::function<void(entities::TLight_&)>& aAction) const;

  /// Frees the view after everything else: the lights of the drawing shine in it until the
  /// tree is gone.
  struct TViewOwner {
    TCAD_View* View = nullptr;
    TViewOwner() = default;
    TViewOwner(const TViewOwner&) = delete;
    TViewOwner& operator=(const TViewOwner&) = delete;
    ~TViewOwner();
  };
  TViewOwner FCADView;
  // First, so that it outlives every table the destructor frees.
  bool FDestroying = false;
  int FUniobjectID = -1;
  std::int16_t FCurrentColIndex = 256;
  TCAD_Layer* FCurrentLayer = nullptr;
  TCAD_Style* FCurrentStyle = nullptr;
  TCAD_DimStyle* FCurrentDimStyle = nullptr;
  TCAD_LType* FCurrentLType = nullptr;
  std::string FEntityhandle;
  TCAD_Host* FHost = nullptr;
  std::unique_ptr<TCAD_PaperSpaceList> FPaperSpaces;
  std::unique_ptr<TCAD_ModelSpaceList> FModelSpaces;
  std::unique_ptr<TCAD_LayoutList> FLayouts;
  const void* FCurrentSpace = nullptr;
  std::unique_ptr<TQRTCADColors> FCADColors;
  std::unique_ptr<TFontManager> FGLFontManager;
  std::unique_ptr<TCAD_Fang> FFang;
  std::unique_ptr<TCAD_Zoom> FZoomObject;
  std::unique_ptr<TCAD_Choose> FChooseObject;
  std::unique_ptr<TGLMaterialLibrary> FOwnMaterialLibrary;
  TGLMaterialLibrary* FMaterialLibrary = nullptr;
  int FInitialID = -100;
  TUniversalCADObject* FCurrentFloor = nullptr;
  TUniversalCADObject* FCurrentGroup = nullptr;
  TUniversalCADObject* FCurrentConstruction = nullptr;
  bool FShowAttribs = false;
  TMove_Status FMoveStatus = TMove_Status::msNone;
  TMove_Style FMoveStyle = TMove_Style::msAll;
  bool FVisibleMoving = false;
  core::TPoint3D FOldPoint;
  double FStartPointX = 0.0, FStartPointY = 0.0;
  double FHorzDiff = 0.0, FVertDiff = 0.0;
  double FMovingRaster = 1.0;
  TFangStack FFangStack;
  std::unique_ptr<TCAD_ViewDimensions> FDrawingLimits;
  TCAD_MouseInteraction* FChooseHandler = nullptr;
  TCAD_MouseInteraction* FFangHandler = nullptr;
  TCAD_MouseInteraction* FZoomHandler = nullptr;

 public:
  // Declared after the fields above so that they are built after, and freed before, them.
  std::unique_ptr<TCAD_Globals> Globals;
  std::unique_ptr<TCAD_LayerList> Layers;
  std::unique_ptr<TCAD_LTypeList> LTypes;
  std::unique_ptr<TCAD_StyleList> Styles;
  std::unique_ptr<TCAD_DimStyleList> DimStyles;
  // After the tables its entities refer to, before the tree whose references name its blocks.
  std::unique_ptr<entities::TCAD_BlockList> Blockliste;
  // Last, so that it goes first, while the tables its entities refer to are still there.
  std::unique_ptr<TUniversalCADList> Floors;
};

}  // namespace cad::document
