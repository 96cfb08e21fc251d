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

#include <cstdint>
#include <memory>
#include <string>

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
  /// A value within 1e-12 of 0 is taken as 1.0.
  void SetLTScale(double aValue);
  std::int16_t PSLTScale() const { return FPSLTScale; }
  void SetPSLTScale(std::int16_t aValue) { FPSLTScale = aValue; }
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

class TCAD_Document {
 public:
  /// Tables empty until New; globals initialised; object ID -1.
  TCAD_Document();
  ~TCAD_Document();
  TCAD_Document(const TCAD_Document&) = delete;
  TCAD_Document& operator=(const TCAD_Document&) = delete;

  /// Empties the tables; with aStandard the globals are initialised again and the tables get
  /// their standard entries ("0", "Standard"). The standard model space becomes the current
  /// space; the colour index becomes 256 (by layer).
  void New(bool aStandard);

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
  /// The document's own library unless a caller set another (not owned then); may be null.
  TGLMaterialLibrary* MaterialLibrary() const { return FMaterialLibrary; }
  void SetMaterialLibrary(TGLMaterialLibrary* aLibrary) { FMaterialLibrary = aLibrary; }
  /// Set while the destructor runs: entities freed with it give nothing back to the tables,
  /// which may be gone already.
  bool Destroying() const { return FDestroying; }

  /// Whether entities of the drawing refer to the entry. The object tree and the block table
  /// answer these; a document without them has no references.
  bool IsLayerUsed(int aLayerID) const;
  bool IsStyleUsed(const std::string& aName) const;
  bool IsDimStyleUsed(const std::string& aHandle) const;
  bool IsLTypeUsed(int aLTypeID) const;

 private:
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
  std::unique_ptr<TGLMaterialLibrary> FOwnMaterialLibrary;
  TGLMaterialLibrary* FMaterialLibrary = nullptr;

 public:
  // Declared after the fields above so that they are built after, and freed before, them.
  std::unique_ptr<TCAD_Globals> Globals;
  std::unique_ptr<TCAD_LayerList> Layers;
  std::unique_ptr<TCAD_LTypeList> LTypes;
  std::unique_ptr<TCAD_StyleList> Styles;
  std::unique_ptr<TCAD_DimStyleList> DimStyles;
};

}  // namespace cad::document
