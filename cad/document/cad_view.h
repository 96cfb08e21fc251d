#pragma once
// The on-screen window of a document: a panel with the GL viewer, a right-hand strip with
// the vertical scroll bar and a bottom strip with nine zoom buttons and the horizontal
// scroll bar. It holds the scene with one camera and one root object under which the
// document draws itself, converts between drawing and window coordinates, zooms by moving
// and scaling the camera, rotates the root object, keeps a memory of earlier views and
// reports every user action through its events. Without a parent and never shown it serves
// as the temporary view of the exports, which render into a frame buffer.

#include "cad/document/cad_camera.h"
#include "cad/document/cad_document.h"
#include "cad/document/gl_scene.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/glqrt_objects.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <mutex>

class QOpenGLWidget;
class QScrollBar;
class QToolButton;

namespace cad::document {

class TGLMemoryViewer;
class TCAD_ViewGL;

SUITE_ENUM(TCADViewStatus, vsNothing, vsPan)
SUITE_ENUM(TArtRotation, rotX, rotY, rotZ, rotO)
/// The scroll codes of a scroll bar; scEndScroll ends a scroll.
SUITE_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom,
           scEndScroll)

/// Bits of VisibleZoomButtons, in the buttons' order.
enum TZoomButtonBit : int {
  zbZoomAlles = 1,
  zbZoomVorher = 2,
  zbZoomFenster = 4,
  zbZoomGroesser = 8,
  zbZoomKleiner = 16,
  zbPan = 32,
  zbRotate = 64,
  zbOrigin = 128,
  zbSpecial = 256,
};

class TCAD_View : public QWidget, public entities::TLightSourceHost, public TGLRenderView {
 public:
  using TViewNotifyEvent = std::function<void(QObject* Sender)>;
  using TUpdateLimitEvent = std::function<void(bool ATransformed, TCAD_ViewDimensions*& ACADLimits)>;
  using TRenderEvent = TCAD_Document::TRenderEvent;
  using TMouseEvent = std::function<void(TMouseButton Button, TShiftState Shift, int X, int Y)>;
  using TMouseMoveEvent = std::function<void(TShiftState Shift, int X, int Y)>;

  /// Width of a zoom button in pixels.
  static constexpr int kButtonWidth = 15;

  explicit TCAD_View(QWidget* AOwner = nullptr);
  ~TCAD_View() override;

  // Locks: the global view lock guards the counter, then the view's own lock is taken.
  void Lock();
  /// Takes the lock only when nobody holds or waits for it.
  bool TryLock();
  void UnLock();
  int LockCount() const;
  void BeginUpdate();
  /// The outermost end invalidates the view.
  void EndUpdate();
  int PaintLock() const { return FPaintLock; }
  /// Repaint on the next paint cycle (none while an update bracket is open).
  void Invalidate();

  /// The root object's matrix: the drawing orientation.
  core::Matrix GetCurrentOCS() const override;
  const core::Matrix& CurrentOCS() const { return FCurrentOCS; }
  /// P through OCS (the current OCS when null) to window pixels, y downwards; (0, 0) before
  /// the first frame.
  core::TPoint CAD_to_Screen(const core::TPoint3D& P, const core::Matrix* OCS) const override;
  core::coord_convert CADToScreenConverter() const;
  /// The drawing point under the window pixel at its depth; (0, 0, 0) before a frame.
  core::TPoint3D Screen_to_CAD3D(const core::TPoint& P1, const core::Matrix* OCS);
  /// The window point (y upwards) on the plane through PlanePoint with PlaneNormal, both in
  /// the current OCS, answered in the current OCS; (0, 0, 0) before a frame or for a plane
  /// along the line of sight.
  core::TPoint3D Screen_to_CAD3D(const core::TPoint& P1, const core::TPoint3D& PlanePoint,
                                 const core::TPoint3D& PlaneNormal) const;

  void Zoom(double Faktor);
  void Zoom_Groesser();
  void Zoom_Kleiner();
  /// Fits the limits of the current space into the window.
  void Zoom_Alles(const void* CurrentSpace);
  /// Kept for its callers: does nothing.
  void Zoom_Alles(std::uint16_t /*height*/, std::uint16_t /*width*/) {}
  void Zoom_Vorher();
  /// Fits the box from Myemin to Myemax (drawing coordinates, turned like the drawing) into
  /// the window, without a margin.
  void Zoom_SelectedNew(const void* CurrentSpace, const core::TPoint3D& Myemin, const core::TPoint3D& Myemax);
  void Zoom_Selected(const void* CurrentSpace, const core::TPoint3D& Myemin, const core::TPoint3D& Myemax);
  void Ansicht(TViewDirection ViewDirection);
  void RotateAxis(TArtRotation ArtRotation, double ArtAngle);
  void Reset_Matrix();
  void ReSetCamera(bool aDepthOfViewOnly);
  void Move(double Ax, double Ay, double Az);
  void Pan(int Ax, int Ay);
  /// Where the next Pan starts from (window pixels).
  void SetAktPanStartpunkt(const core::TPoint& aValue) { AktPanStartpunkt = aValue; }
  void CenterPicture();
  void ReSet_ScrollParams();
  void ScrollBars_Scroll(QScrollBar* Sender, TScrollCode ScrollCode, int ScrollPos);

  /// A light turning with the drawing (a child of the root object).
  void AddLightSource(std::unique_ptr<TGLLightSource> aSource) override;
  std::unique_ptr<TGLLightSource> RemoveLightSource(TGLLightSource* aSource) override;
  void RemoveAllLightSources();
  int LightSourceCount() const;

  int VisibleZoomButtons() const;
  void SetVisibleZoomButtons(int aValue);
  bool ScrollsVisible() const { return FScrollsVisible; }
  void SetScrollsVisible(bool aValue);
  TCADViewStatus ViewStatus() const { return FSollViewStatus; }
  void SetViewStatus(TCADViewStatus aValue);
  float CameraFocallength() const { return FCameraFocallength; }
  void SetCameraFocallength(float aValue);
  TColor ClientAreaColor() const { return FBuffer.BackgroundColor; }
  void SetClientAreaColor(TColor aValue);
  bool ForceMouseMoveEvent = false;
  bool DrawFramebufferToPanel = false;
  bool Initialized() const { return FInitialized; }
  int ScrollPosRechts() const;
  int ScrollPosUnten() const;

  /// The GL viewer's size: the window the drawing is rendered into.
  int ViewerWidth() const;
  int ViewerHeight() const;
  /// The camera and the drawing orientation (with copies of its lights) of Source; the
  /// render event stays this view's own, so nothing drawn here reaches Source.
  void AssignView(const TCAD_View& Source);
  /// Lays out the strips, buttons and viewer for the panel's size.
  void Resize();
  /// Renders the current picture into aBitmap at its size (off screen); dpi is the
  /// picture's resolution.
  void RenderToBitmap(QImage& aBitmap, int dpi);

  TCADCamera& ClientAreaCamera() const { return *FCamera; }
  entities::TGLQRTBaseRootClass& RootGLObject() const { return *FRootGLObject; }
  TGLScene& ClientAreaScene() { return FScene; }
  TGLSceneBuffer& Buffer() { return FBuffer; }
  const TGLSceneBuffer& Buffer() const { return FBuffer; }
  QOpenGLWidget* ClientAreaGL() const;
  QScrollBar* ScrollBar_rechts() const { return FScrollBar_rechts; }
  QScrollBar* ScrollBar_unten() const { return FScrollBar_unten; }
  QWidget* scrollpanel_rechts() const { return FScrollpanel_rechts; }
  QWidget* scrollpanel_unten() const { return FScrollpanel_unten; }
  /// The nine buttons in the order of VisibleZoomButtons' bits.
  QToolButton* Button(int aIndex) const { return FButtons.at(static_cast<std::size_t>(aIndex)); }
  QToolButton* ZoomFensterSBtn() const { return Button(2); }
  QToolButton* PanSBtn() const { return Button(5); }
  QToolButton* RotateSBtn() const { return Button(6); }

  TUpdateLimitEvent UpdateLimit;
  /// Stored only: asked for the space a caller works in.
  std::function<void(QObject* Sender, const void*& CurrentSpace)> OnGetCurrentSpace;
  TViewNotifyEvent OnCancelZoom, OnPaint, OnPanClick, OnRotateClick, OnZoomAllesBtnClick, OnZoomFensterClick,
      OnZoomGroesserBtnClick, OnZoomKleinerBtnClick, OnZoomOriginBtnClick, OnZoomSpecialBtnClick,
      OnZoomVorherBtnClick;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TViewNotifyEvent OnDblClick;
  TRenderEvent OnRender, OnBeforeRender, OnAfterRender;

  // What the GL viewer hands on.
  void Mouse_Down(TMouseButton Button, TShiftState Shift, int X, int Y);
  void Mouse_Up(TMouseButton Button, TShiftState Shift, int X, int Y);
  void Dbl_Click();
  void Mouse_Move(TShiftState Shift, int X, int Y);
  /// One frame through the viewer's door.
  void PaintFrame(TGLApi& gl, TGLStateCache& states, int aWidth, int aHeight);

  /// The document that set this view up (told when the view goes first).
  TCAD_Document* Document() const { return FDocument; }
  void SetDocument(TCAD_Document* aDocument) { FDocument = aDocument; }

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void RootRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  void StoreView() { FCamera->AddViewMemoryItem(*FRootGLObject); }
  void Fire(const TViewNotifyEvent& aEvent, QObject* aSender) {
    if (aEvent) aEvent(aSender);
  }
  /// The limits from UpdateLimit into aLimits; false when it is unassigned.
  bool FetchLimits(bool aTransformed, TCAD_ViewDimensions& aLimits) const;
  bool HasFrame() const;
  /// The first steps of every fitting zoom: the view stored, a zoom in progress cancelled,
  /// the bars centred with their events detached, inside an update bracket.
  void BeginFit();
  void EndFit();
  void FitBox(const void* CurrentSpace, const core::TPoint3D& Myemin, const core::TPoint3D& Myemax,
              bool aPerspectiveFromTurned);
  /// The perspective fit of aCube into a w x h viewer, times aMargin, into the camera's scale.
  void FitPerspective(const core::TCubePoints& aCube, int w, int h, double aMargin);
  /// The orientation of a space: a paper space's matrix, else the view's.
  core::Matrix SpaceOCS(const void* CurrentSpace) const;
  void LayoutButtons();
  void ButtonClicked(int aIndex);

  TCAD_Document* FDocument = nullptr;
  bool FPanActive = false;
  core::Matrix FCurrentOCS = core::IdentityMatrix;
  mutable std::recursive_mutex FLock;
  int FLockCount = 0;
  int FPaintLock = 0;
  bool FScrollbarlocked = false, FScrollRechts_Scrolling = false, FScrollsVisible = true,
       FScrollUnten_Scrolling = false;
  bool FScrollEventsDetached = false;
  TCADViewStatus FSollViewStatus = TCADViewStatus::vsNothing;
  double FZoomSchrittweite = 1.25;
  float FCameraFocallength = 100.0f;
  bool FInitialized = false;
  core::TPoint AktPanStartpunkt;

  QWidget* FScrollpanel_rechts = nullptr;
  QWidget* FScrollpanel_unten = nullptr;
  QScrollBar* FScrollBar_rechts = nullptr;
  QScrollBar* FScrollBar_unten = nullptr;
  std::array<QToolButton*, 9> FButtons{};
  TCAD_ViewGL* FGL = nullptr;

  TGLScene FScene;
  TCADCamera* FCamera = nullptr;
  entities::TGLQRTBaseRootClass* FRootGLObject = nullptr;
  TGLSceneBuffer FBuffer;
  std::unique_ptr<TGLMemoryViewer> FMemoryViewer;
};

}  // namespace cad::document
