#pragma once
// The document's snap object and window selection. The snap object picks constructions by
// click (with a priority list of groups) or window, selects them by ID, snaps the mouse to
// the drawing's characteristic points once it rests, draws the marker, and starts moving the
// selected construction. The window selection collects entities inside or across a window.
// Every hit test is geometric, through the view's projection.

#include "cad/document/cad_zoom.h"
#include "cad/entities/cad_fang.h"
#include "cad/object/number_lists.h"
#include "core/base/enums.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace cad::entities {
class TCAD_Entity;
}

namespace cad::document {

class TCAD_Document;

SUITE_ENUM(TCADFang_Style, fsFangBold, fsRedAndGrey, fsBlinking, fsRed_and_Bold, fsBlendedAndBold,
           fsBlendedAndBold_OnlyBlendTextures)

SUITE_ENUM(TCADSearch_Type, ftNone, ftObject, ftEntities, ftObjectAndEntities)
SUITE_ENUM(TCADFang_Status, fsNothing, fsWindow_FROM, fsWindow_TO, fsExpectPoint)
SUITE_ENUM(TCADChoose_Status, csNothing, csWindow_FROM, csWindow_TO)
SUITE_ENUM(TOnFangState, ofsMove, ofsselect)

class TCAD_ChooseList;

class TCAD_Fang : public TCustomZoomRect, public TCAD_MouseInteraction {
 public:
  using TOnFangPoint = std::function<void(const core::TPoint3D& P, TOnFangState State)>;
  using TNotifyEvent = std::function<void(TCAD_Fang* Sender)>;
  /// The snap runs this long after the mouse rests.
  static constexpr int kFangInterval = 200;

  explicit TCAD_Fang(TCAD_Document* aDocument);
  ~TCAD_Fang() override;

  TCADFang_Style FangStyle() const { return FFangStyle; }
  void SetFangStyle(TCADFang_Style aValue) { FFangStyle = aValue; }
  TCADSearch_Type SearchType() const { return FSearchType; }
  /// Switching to entities drops the selected constructions.
  void SetSearchType(TCADSearch_Type aValue);
  TCADFang_Status Fangstatus() const { return FFangState; }

  void HandleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y, bool& Handled) override;
  void HandleMouseMove(TShiftState Shift, int X, int Y, bool& Handled) override;
  void HandleMouseUp(TMouseButton, TShiftState, int, int) override {}

  /// Click picking of the constructions under the pick square of P_; the selected list, or
  /// null when a priority list found no match.
  cad::object::TIntegerList* SearchForConstr_FromCAD(bool DeleteOldSelection, const core::coord_convert& mapfn,
                                                     const core::Matrix& Mat, const core::TPoint& P_);
  /// ID 0 selects every construction; a floor, group or construction becomes current.
  bool SearchForConstr_FromID(int ID, bool DeleteOldSelection, bool DatabaseSearch, bool dozoom);
  void MakeGrayAndHighlight(bool DatabaseSearch, bool dozoom);
  void DoSelectionConstrCancel() { SelectedConstr.Clear(); }
  /// Whether a construction lies under the window point; AList gets their IDs when given.
  bool IsConstructionAtPoint(int x, int y, cad::object::TIntegerList* AList);

  /// Waits for the first corner of a picking window.
  void FangFenster_Start() { FFangState = TCADFang_Status::fsWindow_FROM; }
  /// First corner (window pixels), then the second, which picks the window's constructions.
  void FangFenster_Point(const core::TPoint3D& P1, TShiftState ShiftState = 0);
  void FangFenster(const core::TPoint& P1, const core::TPoint& P2, TShiftState Shiftstate);
  void FangFenster_Stop();

  /// Point mode: the mouse snaps once it rests (and once 200 ms after the start).
  void DrawStart();
  /// Leaves point mode; texts hidden by a moving show again.
  void DrawStop();
  void FangMouseMove(int Maus_X, int Maus_Y);
  /// The snap search itself, as the rest timer runs it.
  void FangTimerTimer();
  bool FangTimerActive() const;
  /// The mouse position as a drawing point, without snapping.
  core::TPoint3D RawPoint() const;

  /// A snapped point is valid.
  bool PunktGefangen() const { return FPunktGefangen; }
  const core::TPoint3D& FangPunkt() const { return FFangPunkt; }
  int FangTag() const { return FFangTag; }
  /// What a successful snap leaves: the point and its snap-mode flag; the marker is drawn.
  void SetFangPunkt(const core::TPoint3D& aPoint, int aOsModeFlag);
  void ResetFang() { FPunktGefangen = false; }
  /// Tells the host to abort its point input ("ZT_ABORTFANG"); texts hidden by a moving show
  /// again.
  void FangCancel();
  /// The marker of the snapped point, by its snap-mode flag, over the frame's viewport.
  void RenderFangPoint(TRenderContextInfo& rci) const;

  /// Moving of the selected construction from the cursor: its texts after the first are
  /// hidden until the point input ends.
  void StartMoving();
  /// Shows again the texts the last moving hid (those still in their construction).
  void ShowHiddenTexts();

  bool DrawAfterSearchForConstruction = true;
  TNotifyEvent OnConstructionsSelected;
  TOnFangPoint OnFangPoint;
  const core::TPoint3D& LastPoint() const { return FLastPoint; }
  entities::TCAD_Entity* CurrentDrawEntity = nullptr;
  std::uint8_t SelectionColorBlendIntensity = 128;
  /// Colour indices of the colour table.
  int SelectionColor = 1;
  int HighlightColor = 11;
  int NotSelectionColor = 9;
  cad::object::TIntegerList SelectedConstr;
  cad::object::TIntegerList HighlightedConstr;
  /// IDs of groups whose constructions win a click that hits several.
  cad::object::TIntegerList SelectionPrioryList;

 private:
  entities::TFangContextInfo Context(const core::coord_convert& aMap, const core::Matrix& aOCS) const;
  entities::TFangContextInfo ViewContext() const;
  void ConstructionsSelected();
  int ParentIDOf(int aID) const;

  TCADFang_Style FFangStyle = TCADFang_Style::fsRedAndGrey;
  TCADSearch_Type FSearchType = TCADSearch_Type::ftNone;
  TCADFang_Status FFangState = TCADFang_Status::fsNothing;
  bool FPunktGefangen = false;
  core::TPoint3D FFangPunkt;
  int FFangTag = 0;
  int FMausX = 0, FMausY = 0;
  core::TPoint3D FLastPoint;
  /// The OCS copy a context points to.
  mutable core::Matrix FContextOCS;
  std::unique_ptr<QTimer> FangTimer;
  struct THiddenText {
    int ConstructionID;
    entities::TCAD_Entity* Text;
  };
  std::vector<THiddenText> FHiddenTexts;
};

/// The window selection.
class TCAD_Choose : public TCustomZoomRect, public TCAD_MouseInteraction {
 public:
  explicit TCAD_Choose(TCAD_Document* aDocument);
  ~TCAD_Choose() override;

  TCADChoose_Status ChooseStatus() const { return FChoose_Status; }
  TCAD_ChooseList& ChooseSelection() { return *FChooseSelection; }
  void HandleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y, bool& Handled) override;
  void HandleMouseMove(TShiftState Shift, int X, int Y, bool& Handled) override;
  void HandleMouseUp(TMouseButton, TShiftState, int, int) override {}
  void ChooseFenster_Start() { FChoose_Status = TCADChoose_Status::csWindow_FROM; }
  /// First corner (window pixels), then the second, which selects.
  void ChooseFenster_Point(const core::TPoint3D& P1);
  /// Dragged to the right the entities wholly inside, to the left those touching; within the
  /// selected constructions when there are any.
  void ChooseFenster(const core::TPoint& P1, const core::TPoint& P2);
  void ChooseFenster_Stop();
  void ChooseObject_Stop() { FChoose_Status = TCADChoose_Status::csNothing; }
  /// Ends a window waiting for a corner.
  void ChooseCancel();
  void DoNoSelection();

 private:
  TCADChoose_Status FChoose_Status = TCADChoose_Status::csNothing;
  std::unique_ptr<TCAD_ChooseList> FChooseSelection;
};

}  // namespace cad::document
