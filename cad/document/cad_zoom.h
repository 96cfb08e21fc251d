#pragma once
// The rubber band of the interaction objects that take a window of two corners with the
// mouse, their common base, and the document's zoom object: zoom window, the two kinds of
// pan, drag rotation in three modes, zoom and pan to constructions. The mouse interaction
// object keeps which button pans or rotates, the cursor state and its cursors. All of them
// are plain state machines fed with the view's mouse events by the document.

#include "cad/document/gl_context.h"
#include "core/base/enums.h"
#include "core/geometry/point.h"
#include "core/geometry/point3d.h"

#include <Qt>

#include <cstdint>
#include <functional>

namespace cad::object {
class TIntegerList;
}

namespace cad::document {

class TCAD_Document;
class TCAD_View;

SUITE_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)

/// Shift, Alt, Ctrl and the mouse buttons held during a mouse event, as bits.
using TShiftState = std::uint16_t;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32;

/// What the document asks of its window selection, snap and zoom objects when it routes the
/// view's mouse events to them.
class TCAD_MouseInteraction {
 public:
  virtual ~TCAD_MouseInteraction() = default;
  virtual void HandleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y, bool& Handled) = 0;
  virtual void HandleMouseMove(TShiftState Shift, int X, int Y, bool& Handled) = 0;
  virtual void HandleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) = 0;
};

/// The rubber band, in window pixels (y downwards).
class TZoomrect {
 public:
  const core::TPoint& ZoomStartPoint() const { return FStartPoint; }
  void SetZoomStartPoint(const core::TPoint& aValue) { FStartPoint = aValue; }
  const core::TPoint& ZoomEndPoint() const { return FEndPoint; }
  void SetZoomEndPoint(const core::TPoint& aValue) { FEndPoint = aValue; }
  bool Dragging() const { return FDragging; }
  void BeginDrag() { FDragging = true; }
  void Enddrag() { FDragging = false; }
  /// While dragging: one line loop over the window of the given size, lighting off; line
  /// width, point size and colour are left as set.
  void Render(TGLApi& gl, int ViewWidth, int ViewHeight) const;

 private:
  core::TPoint FStartPoint;
  core::TPoint FEndPoint;
  bool FDragging = false;
};

/// Runs draw between identity model-view and projection matrices with lighting off (the
/// overlays of the after-render pass), then restores both matrices and lighting.
void RenderInWindowFrame(TGLApi& gl, const std::function<void()>& draw);
/// Draws a strip of window points (y downwards) over a window of W x H pixels between
/// identity matrices; the snap marker and the rubber band use it.
void RenderWindowStrip(TGLApi& gl, GLenum aMode, const core::TPoint* aPoints, int aCount, int W, int H);

class TCustomZoomRect {
 public:
  explicit TCustomZoomRect(TCAD_Document* aDocument) : FDocument(aDocument) {}
  virtual ~TCustomZoomRect() = default;
  TCustomZoomRect(const TCustomZoomRect&) = delete;
  TCustomZoomRect& operator=(const TCustomZoomRect&) = delete;

  TCAD_Document* Document() const { return FDocument; }
  TZoomrect& ZoomRect() { return FZoomRect; }
  const TZoomrect& ZoomRect() const { return FZoomRect; }
  /// The band over the frame's viewport (the view's GL window).
  void RenderZoomrect(TRenderContextInfo& rci) const;
  /// The end point follows the mouse; the band is drawn from now on.
  void PrepareZoomrect(const core::TPoint& Point);
  std::uint8_t FangRectWidth() const { return FFangRectWidth; }
  void SetFangRectWidth(std::uint8_t aValue) { FFangRectWidth = aValue; }
  const core::TPoint3D& FirstCorner() const { return FP1; }

 protected:
  /// The first corner: stored, and the band starts at it rounded to whole pixels.
  void StartWindow(const core::TPoint3D& P1);
  /// Both corners rounded to whole pixels; true when the second differs from the first in x
  /// and in y (a window with an area).
  bool SecondCorner(const core::TPoint3D& P2, core::TPoint& aFirst, core::TPoint& aSecond) const;
  void InvalidateView() const;

 private:
  TCAD_Document* FDocument;
  TZoomrect FZoomRect;
  core::TPoint3D FP1;
  std::uint8_t FFangRectWidth = 10;
};

SUITE_ENUM(TCADZoom_Status, zsNothing, zsWindow_FROM, zsWindow_TO, zsPan_From, zsPan_TO, zsRotateNew, zsPanNew)
SUITE_ENUM(TViewDirection, vdFront, vdBack, vdLeft, vdRight, vdTop, vdBottom)
SUITE_ENUM(TRotateNewMode, rmXandY, rmXorY, rmLimited)
SUITE_ENUM(TCursorState, csNone, csPan, csRotateXandY, csRotateX, csRotateY, csRotateXorYPending, csRotateLimited)
SUITE_ENUM(TButtonAction, baPan, baRotate)
SUITE_ENUM(TShowAxes, saAllways, saPan, saRotate)
SUITE_ENUM(TRotateNewDirection, rdNone, rdX, rdY)
using TUpdateCursors = core::EnumSet<TCursorState>;
using TBindActions = core::EnumSet<TButtonAction>;
using TShowAxesOptions = core::EnumSet<TShowAxes>;

/// Which button pans or rotates, in which rotation mode, the cursor state with its cursors,
/// and when the camera shows its axes.
class TMouseInteraction {
 public:
  using TOnCurrentStateChanged = std::function<void(TCursorState aOldState, TCursorState aNewState)>;

  explicit TMouseInteraction(TCAD_Document* aDocument);

  TCursorState CurrentState() const { return FCurrentState; }
  /// A new state updates cursor and axes and is reported, except when a sticky drag leaves
  /// its own state (it stays armed).
  void SetCurrentState(TCursorState aValue);
  TUpdateCursors UpdateCursors;
  TBindActions BindActions;
  TShowAxesOptions ShowAxes{TShowAxes::saRotate};
  TRotateNewMode RotationMode = TRotateNewMode::rmXandY;
  TMouseButton PanMouseButton = TMouseButton::mbMiddle;
  TMouseButton RotationMouseButton = TMouseButton::mbRight;
  Qt::CursorShape CursorDefault = Qt::ArrowCursor;
  Qt::CursorShape CursorPan = Qt::SizeAllCursor;
  Qt::CursorShape CursorRotateXandY = Qt::PointingHandCursor;
  Qt::CursorShape CursorRotateX = Qt::SizeVerCursor;
  Qt::CursorShape CursorRotateY = Qt::SizeHorCursor;
  Qt::CursorShape CursorRotateXorYPending = Qt::ArrowCursor;
  Qt::CursorShape CursorRotateLimited = Qt::PointingHandCursor;
  TOnCurrentStateChanged OnCurrentStateChanged;

  void EnablePan(TMouseButton aPanButton);
  void DisablePan();
  void EnableRotate(TRotateNewMode aRotateMode, TMouseButton aRotateButton);
  void DisableRotate();
  void EnablePanAndRotate();
  /// Limited rotation about two axes (normalised); the current angles are not reset.
  void EnableRotateLimited(const core::TPoint3D& aAxis1, const core::TPoint3D& aAxis2, double aMinAngle1,
                           double aMaxAngle1, double aMinAngle2, double aMaxAngle2, double aSpeedMod,
                           TMouseButton aRotateButton);
  void EnableRotateXY(double aMinX, double aMaxX, double aMinY, double aMaxY, double aSpeedMod, TMouseButton aRotateButton);
  void EnableRotateXZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod, TMouseButton aRotateButton);
  void EnableRotateXNZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                       TMouseButton aRotateButton);
  /// Arms a drag pan or a drag rotation for the pressed button (rotation wins on one button).
  void MouseDown(int aX, int aY, TMouseButton aButton);
  static bool IsRotation(TCursorState aState);
  /// The cursor the current state shows.
  Qt::CursorShape StateCursor() const;
  void UpdateCursor();
  void UpdateAxes();
  void UpdateCursorAndAxes() {
    UpdateCursor();
    UpdateAxes();
  }

 private:
  TCAD_Document* FCADDocument;
  TCursorState FCurrentState = TCursorState::csNone;
};

/// The margin factor of a zoom to constructions: 1 / (ln(Brennweite) * 0.154 - 0.1), about
/// 1.6415 at 100; 1 where the denominator is not positive (focal values below about 2).
double ZoomSelectedFactor(std::uint16_t aBrennweite);

class TCAD_Zoom : public TCustomZoomRect, public TCAD_MouseInteraction {
 public:
  explicit TCAD_Zoom(TCAD_Document* aDocument);

  TCADZoom_Status ZoomStatus() const { return FZoom_Status; }
  bool ZoomDetailAvailable() const { return FZoomDetailAvailable; }
  void SetZoomDetailAvailable(bool aValue) { FZoomDetailAvailable = aValue; }
  /// The focal value that sets the margin of a zoom to the selection.
  std::uint16_t Brennweite() const { return FBrennweite; }
  void SetBrennweite(std::uint16_t aValue) { FBrennweite = aValue; }
  TMouseInteraction& MouseInteraction() { return FMouseInteraction; }
  TRotateNewMode RotateNewMode() const { return FMouseInteraction.RotationMode; }
  void SetRotateNewMode(TRotateNewMode aValue) { FMouseInteraction.RotationMode = aValue; }
  bool RotateNewSticky() const { return FRotateNewSticky; }
  bool PanNewSticky() const { return FPanNewSticky; }
  double RotateNewAngleMod = 1.5;
  double RotateNewMinAngle1 = 0.0, RotateNewMaxAngle1 = 90.0;
  double RotateNewMinAngle2 = -90.0, RotateNewMaxAngle2 = 90.0;
  core::TPoint3D RotateNewAxis1, RotateNewAxis2;
  double RotateNewCurrentAngle1() const { return FRotateNewLimitedAngle1; }
  double RotateNewCurrentAngle2() const { return FRotateNewLimitedAngle2; }
  TRotateNewDirection RotateNewDirection() const { return FRotateNewDirection; }
  /// Whether a mouse button is down at this moment; the application's state unless a test
  /// sets another.
  std::function<bool()> AnyMouseButtonDown;

  void HandleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y, bool& Handled) override;
  void HandleMouseMove(TShiftState Shift, int X, int Y, bool& Handled) override;
  void HandleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  /// Waits for the first corner; the snap options are saved and the snap picks nothing.
  void ZoomFenster_Start();
  /// First corner (window pixels), then the second, which zooms the window into the view
  /// unless both share an x or a y.
  void ZoomFenster_Point(const core::TPoint3D& P1);
  /// Back to no status; the window selection continues and the snap options come back.
  void ZoomFenster_Stop();
  /// A zoom window from code: corners (minx, maxy) and (maxx, miny) in window pixels.
  void Zoom_Bereich(int minx, int maxx, int miny, int maxy);

  void Pan_Start();
  void Pan_Point(const core::TPoint& P1);
  void Pan_Stop();
  void PanNew_Activate(bool aSticky);
  void PanNew_Start();
  void PanNew_Stop();
  void PanNew_Deactivate();
  void RotateNew_Activate(bool aSticky);
  void RotateNew_Start(int aX, int aY);
  void RotateNew(int aX, int aY);
  void RotateNew_Stop();
  void RotateNew_Deactivate();
  /// Both limited angles back to 0; the drawing is not turned back.
  void RotateNew_ResetAngles() { FRotateNewLimitedAngle1 = FRotateNewLimitedAngle2 = 0.0; }
  void Rotate_Stop();

  /// Ends a zoom window or a pan started by button.
  void Zoom_Cancel();
  /// The view's zooms: all, previous, larger and smaller.
  void Zoom_Alles();
  void Zoom_Vorher();
  void Zoom_Groesser();
  void Zoom_Kleiner();
  void ZoomAllesBtnClick();
  void Ansicht(TViewDirection ViewDirection);
  /// Fits the constructions (with the focal margin) into the view; gated by the detail flag
  /// when asked. Without any construction holding entities: zoom to all.
  void Zoom_Selected(const cad::object::TIntegerList& SelectionList, bool OnlyIfZoomDetailAvailable);
  void Zoom_SelectedNew(const cad::object::TIntegerList& SelectionList);
  void Zoom_SelectedNew(int ID);
  /// Brings the constructions into the middle of the window, or zooms to them when they do
  /// not fit.
  void Pan_ToConstructions(const cad::object::TIntegerList& Selection);

 private:
  friend class TMouseInteraction;
  /// Zoom window or button pan: its button down, the snap options saved, the snap off.
  void BeginButtonMode(TCADZoom_Status aStatus);
  /// Its button up, no status, the view no longer pans; the view (may be null).
  TCAD_View* EndButtonMode(bool aPan);
  /// The box of the listed constructions, enlarged by the focal margin; false when none of
  /// them holds entities (zoomed to all then).
  bool SelectionBox(const cad::object::TIntegerList& SelectionList, core::TPoint3D& emin, core::TPoint3D& emax);
  void ZoomWindow(const core::TPoint3D& P1, const core::TPoint3D& P2);
  bool ButtonDown() const;

  TCADZoom_Status FZoom_Status = TCADZoom_Status::zsNothing;
  bool FZoomDetailAvailable = false;
  std::uint16_t FBrennweite = 100;
  Qt::CursorShape FNotPanCursor = Qt::ArrowCursor;
  core::TPoint FRotateNewLastPos;
  TRotateNewDirection FRotateNewDirection = TRotateNewDirection::rdNone;
  double FRotateNewLimitedAngle1 = 0.0, FRotateNewLimitedAngle2 = 0.0;
  bool FRotateNewSticky = false;
  bool FPanNewSticky = false;
  TMouseInteraction FMouseInteraction;
};

}  // namespace cad::document
