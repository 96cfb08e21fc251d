#pragma once
// The document's snap object and window selection as far as the document and the entities
// use them: the colour style of selected and highlighted constructions, their colours and
// IDs, what a click picks, the window states with their rubber band and the snap marker.

#include "cad/document/cad_zoom.h"
#include "cad/object/number_lists.h"
#include "core/base/enums.h"

#include <cstdint>

namespace cad::document {

class TCAD_Document;

SUITE_ENUM(TCADFang_Style, fsFangBold, fsRedAndGrey, fsBlinking, fsRed_and_Bold, fsBlendedAndBold,
           fsBlendedAndBold_OnlyBlendTextures)

SUITE_ENUM(TCADSearch_Type, ftNone, ftObject, ftEntities, ftObjectAndEntities)
SUITE_ENUM(TCADFang_Status, fsNothing, fsWindow_FROM, fsWindow_TO, fsExpectPoint)
SUITE_ENUM(TCADChoose_Status, csNothing, csWindow_FROM, csWindow_TO)

class TCAD_Fang : public TCustomZoomRect {
 public:
  using TCustomZoomRect::TCustomZoomRect;

  TCADFang_Style FangStyle() const { return FFangStyle; }
  void SetFangStyle(TCADFang_Style aValue) { FFangStyle = aValue; }
  TCADSearch_Type SearchType() const { return FSearchType; }
  /// Switching to entities drops the selected constructions.
  void SetSearchType(TCADSearch_Type aValue);
  TCADFang_Status Fangstatus() const { return FFangState; }

  /// Waits for the first corner of a picking window.
  void FangFenster_Start() { FFangState = TCADFang_Status::fsWindow_FROM; }
  /// The first corner (window pixels): the band follows the mouse from there.
  void FangFenster_Point(const core::TPoint3D& P1);
  void FangFenster_Stop();

  /// A snapped point is valid.
  bool PunktGefangen() const { return FPunktGefangen; }
  const core::TPoint3D& FangPunkt() const { return FFangPunkt; }
  int FangTag() const { return FFangTag; }
  /// What a successful snap leaves: the point and its snap-mode flag; the marker is drawn.
  void SetFangPunkt(const core::TPoint3D& aPoint, int aOsModeFlag);
  void ResetFang() { FPunktGefangen = false; }
  /// The marker of the snapped point, by its snap-mode flag, over the frame's viewport.
  void RenderFangPoint(TRenderContextInfo& rci) const;

  std::uint8_t SelectionColorBlendIntensity = 128;
  /// Colour indices of the colour table.
  int SelectionColor = 1;
  int HighlightColor = 11;
  int NotSelectionColor = 9;
  cad::object::TIntegerList SelectedConstr;
  cad::object::TIntegerList HighlightedConstr;

 private:
  TCADFang_Style FFangStyle = TCADFang_Style::fsRedAndGrey;
  TCADSearch_Type FSearchType = TCADSearch_Type::ftNone;
  TCADFang_Status FFangState = TCADFang_Status::fsNothing;
  bool FPunktGefangen = false;
  core::TPoint3D FFangPunkt;
  int FFangTag = 0;
};

/// The window selection.
class TCAD_Choose : public TCustomZoomRect {
 public:
  using TCustomZoomRect::TCustomZoomRect;

  TCADChoose_Status ChooseStatus() const { return FChoose_Status; }
  void ChooseFenster_Start() { FChoose_Status = TCADChoose_Status::csWindow_FROM; }
  /// The first corner (window pixels).
  void ChooseFenster_Point(const core::TPoint3D& P1);
  void ChooseFenster_Stop();
  /// Ends a window waiting for a corner.
  void ChooseCancel();

 private:
  TCADChoose_Status FChoose_Status = TCADChoose_Status::csNothing;
};

}  // namespace cad::document
