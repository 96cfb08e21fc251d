/*
 * Shows one CAD scene in an OpenGL child widget framed by a button strip and two scroll bars, and
 * turns zoom, pan, rotate and scroll requests into changes of the camera and the root object. The
 * GL widget passes painting and mouse events on to the view, which renders through its scene
 * buffer and raises callbacks for its owner. Conversions between drawing and window use the
 * matrices the buffer holds, so they yield the origin until a frame has been set. Changes to
 * camera or root matrix are followed by a refresh of the cached OCS and, in most paths, of the
 * scroll bars. Painting can be suspended by nested update locks, and a separate counted lock
 * guards access to the root matrix.
 */
#include "cad/document/cad_view.h"

#include "cad/document/cad_sync.h"
#include "cad/document/gl_matrix.h"
#include "cad/document/gl_mesa.h"
#include "cad/document/gl_offscreen.h"
#include "core/base/tolerance.h"
#include "core/geometry/cube_points.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace cad::document {

namespace {

// Glyph is the icon's name below the resource prefix :/cad/. Hint holds the tool tip and, after a
// '|', the status text; a hint without '|' serves as both.
struct TButtonInfo {
  const char* Glyph;
  const char* Hint;
};

// In the order of the bits of VisibleZoomButtons.
constexpr TButtonInfo kButtons[9] = {
    {"ZoomAlles", "Zoom Alles|Komplette Zeichnung anzeigen"},
    {"ZoomVorher", "Zoom Vorher|Wiederherstellung des letzten Zoomfaktors"},
    {"ZoomFenster", "Zoom Fenster|Darstellung eines wählbaren Bereiches"},
    {"ZoomGroesser", "Zoom größer|Vergrößerung der Ansicht"},
    {"ZoomKleiner", "Zoom kleiner|Verkleinerung der Ansicht"},
    {"Pan", "Pan|Verschiebung des Anzeigebereiches"},
    {"ZOOMROTATENEU", "Rotation|Rotation um X-,Y- und Z-Achse"},
    {"ZOOMORIGIN", "Zoom Original"},
    {"ZoomSpecial", "Zoom Ankerplatte"},
};

// Buttons other than right and middle, such as the side buttons, count as left.
TMouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}

// Merges held keys and held mouse buttons into one bit set. On a release Qt no longer lists the
// button that went up, so its bit is missing in Mouse_Up.
TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// A matrix with all elements zero marks a buffer that has had no frame set; HasFrame relies on
// this.
bool IsZeroMatrix(const core::Matrix& m) { return m == core::Matrix{}; }

// Multiplies a row vector by the upper 3x3 part only. The translation in row 3 is left out because
// a direction such as a plane normal has no position to shift.
core::TPoint3D TransformDirection(const core::TPoint3D& v, const core::Matrix& m) {
  return {v.x * m.val[0][0] + v.y * m.val[1][0] + v.z * m.val[2][0],
          v.x * m.val[0][1] + v.y * m.val[1][1] + v.z * m.val[2][1],
          v.x * m.val[0][2] + v.y * m.val[1][2] + v.z * m.val[2][2]};
}

/// The ray through window point (x, y upwards) met with a plane; false for none.
bool IntersectScreenRay(const TGLSceneBuffer& aBuffer, double x, double y, const core::TPoint3D& aPoint,
                        const core::TPoint3D& aNormal, core::TPoint3D& aHit) {
  // Depth 0 and depth 1 give two points on the ray. With a = (0,0,10), b = (0,0,-10) and the plane
  // z = 0, d is (0,0,-20), denom is -20, t is -10 / -20 = 0.5 and the hit is the origin. t is not
  // limited to 0..1, so hits in front of or behind the depth range count too.
  const core::TPoint3D a = aBuffer.ScreenToWorld({x, y, 0.0});
  const core::TPoint3D b = aBuffer.ScreenToWorld({x, y, 1.0});
  if (std::isnan(a.x) || std::isnan(b.x)) return false;
  const core::TPoint3D d = b.Subtract(a);
  const double denom = d.Dot(aNormal);
  // The ray runs parallel to the plane; dividing by denom would give a huge or infinite t.
  if (std::fabs(denom) < 1e-12) return false;
  const double t = aPoint.Subtract(a).Dot(aNormal) / denom;
  aHit = a.Add(d.Scale(t));
  return true;
}

}  // namespace

/// The GL viewer: renders the view's scene and hands the mouse on.
class TCAD_ViewGL : public QOpenGLWidget {
 public:
  // Mouse tracking delivers moves without a pressed button, which Mouse_Move needs since it pans
  // without testing for one.
  explicit TCAD_ViewGL(TCAD_View& aView) : QOpenGLWidget(&aView), FView(aView) { setMouseTracking(true); }
  // FGL is empty if Qt never initialised the widget, and then there is no context to enter.
  // Otherwise the context must be current while the GL objects go, and the state cache goes first
  // because it was built on *FGL.
  ~TCAD_ViewGL() override {
    if (!FGL) return;
    makeCurrent();
    FStates.reset();
    FGL.reset();
    doneCurrent();
  }

 protected:
  // Qt calls this with the context current, before the first paintGL. The state cache takes *FGL,
  // so it has to be created second.
  void initializeGL() override {
    FGL = std::make_unique<TGLMesa>(context()->shareGroup(), [this] { makeCurrent(); });
    FStates = std::make_unique<TGLStateCache>(*FGL);
  }
  void paintGL() override {
    if (FGL) FView.PaintFrame(*FGL, *FStates, width(), height());
  }
  // Positions are pixels of the GL widget, with rows counted downwards from its top.
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    FView.Mouse_Down(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  // The second press of a double click: the double click first, then the press as before.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    FView.Dbl_Click();
    mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    FView.Mouse_Up(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    FView.Mouse_Move(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  }

 private:
  TCAD_View& FView;
  // Empty until initializeGL has run; paintGL and the destructor test it before touching FStates
  // as well.
  std::unique_ptr<TGLMesa> FGL;
  std::unique_ptr<TGLStateCache> FStates;
};

TCAD_View::TCAD_View(QWidget* AOwner) : QWidget(AOwner) {
  const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FScrollpanel_rechts = new QWidget(this);
  FScrollpanel_rechts->setFixedWidth(barWidth);
  FScrollpanel_unten = new QWidget(this);
  FScrollpanel_unten->setFixedHeight(barWidth);
  for (int i = 0; i < 9; ++i) {
    auto* button = new QToolButton(FScrollpanel_unten);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QString(":/cad/") + kButtons[i].Glyph));
    const QString hint = QString::fromUtf8(kButtons[i].Hint);
    // "Pan|Verschiebung des Anzeigebereiches" gives the tool tip "Pan" and the rest as status
    // text.
    button->setToolTip(hint.section('|', 0, 0));
    button->setStatusTip(hint.contains('|') ? hint.section('|', 1) : hint);
    // Zoom window, pan and rotate stay down until released.
    button->setCheckable(i == 2 || i == 5 || i == 6);
    button->setGeometry(i * kButtonWidth, 0, kButtonWidth, barWidth);
    connect(button, &QToolButton::clicked, this, [this, i] { ButtonClicked(i); });
    FButtons[static_cast<std::size_t>(i)] = button;
  }
  // Both bars run from 0 to 1000, so one step is a thousandth of the drawing's extent and 500 is
  // the middle. ReSet_ScrollParams and ScrollBars_Scroll both divide by this 1000; the range and
  // those formulas must change together.
  const auto makeBar = [this](Qt::Orientation o, QWidget* strip) {
    auto* bar = new QScrollBar(o, strip);
    bar->setRange(0, 1000);
    bar->setValue(500);
    bar->setPageStep(917);
    bar->setFocusPolicy(Qt::NoFocus);
    // At this signal Qt has already moved sliderPosition but not yet value, so ScrollBars_Scroll
    // can take their difference as the distance. setValue does not raise it, so bars moved by the
    // program do not scroll the drawing.
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
      if (FScrollEventsDetached) return;
      const bool drag = action == QAbstractSlider::SliderMove;
      ScrollBars_Scroll(bar, drag ? TScrollCode::scTrack : TScrollCode::scPosition, bar->sliderPosition());
      // Clicks on arrows or the groove, and wheel steps, have no release, so the end of the scroll
      // is reported at once. A drag reports its end through sliderReleased.
      if (!drag) ScrollBars_Scroll(bar, TScrollCode::scEndScroll, bar->sliderPosition());
    });
    connect(bar, &QScrollBar::sliderReleased, this, [this, bar] {
      if (!FScrollEventsDetached) ScrollBars_Scroll(bar, TScrollCode::scEndScroll, bar->sliderPosition());
    });
    return bar;
  };
  FScrollBar_rechts = makeBar(Qt::Vertical, FScrollpanel_rechts);
  FScrollBar_unten = makeBar(Qt::Horizontal, FScrollpanel_unten);

  FGL = new TCAD_ViewGL(*this);
  // The scene holds the root object and the camera as children; the view keeps plain pointers to
  // them, valid as long as FScene lives.
  FRootGLObject = FScene.Objects().AddNewChild<entities::TGLQRTBaseRootClass>();
  FRootGLObject->SetOnRender(
      [this](TRenderContextInfo& rci, bool renderSelf, bool renderChildren) { RootRender(rci, renderSelf, renderChildren); });
  FCamera = FScene.Objects().AddNewChild<TCADCamera>();
  FCamera->Initialize();
  FBuffer.BackgroundColor = clWhite;
  // Zoom and Mouse_Move do nothing until this is set. Resize comes last because it touches the GL
  // widget, both strips, both bars and the buttons.
  FInitialized = true;
  Resize();
}

// The callbacks are cleared first so that nothing fired during the teardown reaches an owner that
// may itself be going away. The document is told next, then the lights are taken out while the
// root object still exists.
TCAD_View::~TCAD_View() {
  UpdateLimit = nullptr;
  OnCancelZoom = OnPaint = OnPanClick = OnRotateClick = OnZoomAllesBtnClick = OnZoomFensterClick = nullptr;
  OnZoomGroesserBtnClick = OnZoomKleinerBtnClick = OnZoomOriginBtnClick = OnZoomSpecialBtnClick = nullptr;
  OnZoomVorherBtnClick = nullptr;
  OnMouseDown = OnMouseUp = nullptr;
  OnMouseMove = nullptr;
  OnDblClick = nullptr;
  OnRender = OnBeforeRender = OnAfterRender = nullptr;
  if (FDocument) FDocument->ViewGone(this);
  RemoveAllLightSources();
  FMemoryViewer.reset();
  // Deleted here and not left to QWidget, which would destroy its children only after this class's
  // members are gone, while the GL widget still refers to the view.
  delete FGL;
  FGL = nullptr;
}

// --- locks ---

void TCAD_View::Lock() {
  {
    std::lock_guard global(GlobalViewLock());
    ++FLockCount;
  }
  FLock.lock();
}

// The count is checked and raised under the global lock, which is left before the view's own
// lock is taken: no path holds both, so a holder of the view's lock that asks for the count or
// unlocks can never wait on a TryLock that waits on it. A count of 0 means nobody holds or waits
// for the view's lock, so taking it here does not block.
bool TCAD_View::TryLock() {
  {
    std::lock_guard global(GlobalViewLock());
    if (FLockCount != 0) return false;
    ++FLockCount;
  }
  FLock.lock();
  return true;
}

// FLock is freed before the count drops. For a moment the count may exceed the real holders, which
// makes TryLock refuse once too often but never lets it pass while the lock is held.
void TCAD_View::UnLock() {
  FLock.unlock();
  std::lock_guard global(GlobalViewLock());
  --FLockCount;
}

// Counts the waiting callers along with the holder.
int TCAD_View::LockCount() const {
  std::lock_guard global(GlobalViewLock());
  return FLockCount;
}

// Calls nest: Invalidate is dropped while the count is above 0, and the outermost EndUpdate
// repaints.
void TCAD_View::BeginUpdate() { ++FPaintLock; }

// Requests a repaint even if nothing was invalidated in between, since dropped requests are not
// remembered. A surplus call does not push the count below 0.
void TCAD_View::EndUpdate() {
  if (FPaintLock > 0) --FPaintLock;
  if (FPaintLock == 0) Invalidate();
}

void TCAD_View::Invalidate() {
  // update() only schedules a paint, so several calls in a row can end in one frame.
  if (FPaintLock == 0 && FGL) FGL->update();
}

// --- projections ---

core::Matrix TCAD_View::GetCurrentOCS() const {
  // Lock and UnLock change the count and the mutex, hence the cast in a const method. The matrix
  // is copied under the lock, and the caller works on the copy.
  auto* self = const_cast<TCAD_View*>(this);
  self->Lock();
  const core::Matrix m = FRootGLObject->Matrix();
  self->UnLock();
  return m;
}

// False only while both matrices are still all zero.
bool TCAD_View::HasFrame() const {
  return !(IsZeroMatrix(FBuffer.ProjectionMatrix()) && IsZeroMatrix(FBuffer.ModelViewMatrix()));
}

// Applies the given OCS, or the current one for null, then projects to a window pixel with rows
// counted downwards. Without a frame, or for a point that projects to no finite position, the
// result is (0, 0), which cannot be told from a real hit on the top left pixel.
core::TPoint TCAD_View::CAD_to_Screen(const core::TPoint3D& P, const core::Matrix* OCS) const {
  const core::Matrix m = OCS ? *OCS : GetCurrentOCS();
  const core::TPoint3D t = core::PointTransform(P, m);
  const core::TPoint3D q{static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(t.z)};
  if (!HasFrame()) return {0, 0};
  const core::TPoint3D s = FBuffer.WorldToScreen(q);
  if (!std::isfinite(s.x) || !std::isfinite(s.y)) return {0, 0};
  static constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Converting a double outside the 32-bit range to an integer is undefined, so values are limited
  // first.
  const auto clamped = [](double v) { return static_cast<std::int32_t>(std::clamp(v, -kMax, kMax)); };
  // The height of the frame the matrices belong to (the viewer's, or an export's bitmap). The
  // row is counted downwards in double: a point far off the frame (near the eye plane) must
  // not overflow the window row.
  const int height = FBuffer.Height() > 0 ? FBuffer.Height() : ViewerHeight();
  // Buffer rows count upwards: in a frame 600 high, s.y = 150.4 rounds to 150 and becomes row 450.
  return {clamped(std::nearbyint(s.x)), clamped(height - std::nearbyint(std::clamp(s.y, -kMax, kMax)))};
}

// The function keeps a pointer to this view and must not outlive it. It reads the buffer's
// matrices at each call, so it follows a later SetFrame.
core::coord_convert TCAD_View::CADToScreenConverter() const {
  return [this](const core::TPoint3D& P, core::pMatrix OCS) { return CAD_to_Screen(P, OCS); };
}

// Finds the world point under a pixel from the depth drawn there. Where nothing was drawn the
// depth is normally the cleared 1, which gives a point on the far plane. Without a frame or a GL
// context the result is the origin.
core::TPoint3D TCAD_View::Screen_to_CAD3D(const core::TPoint& P1, const core::Matrix*) {
  if (!HasFrame() || !FGL || !FGL->context()) return {};
  // Inside a frame the viewer's context is current already and must stay so.
  const bool wasCurrent = QOpenGLContext::currentContext() == FGL->context();
  if (!wasCurrent) FGL->makeCurrent();
  // makeCurrent binds the viewer's frame buffer; its rows count from the bottom.
  GLfloat depth = 1.0f;
  // The lowest pixel row is 0, so with 600 rows the window's top row 0 is read as row 599.
  glReadPixels(P1.x, ViewerHeight() - 1 - P1.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  if (!wasCurrent) FGL->doneCurrent();
  const core::TPoint3D w = FBuffer.ScreenToWorld({double(P1.x), double(ViewerHeight() - P1.y), depth});
  return std::isnan(w.x) ? core::TPoint3D{} : w;
}

// Works from the matrices alone and reads no depth, so it needs no GL context. The plane is given
// in drawing coordinates: it is carried into world space by the OCS, met with the ray there, and
// the hit is carried back by the inverse. A ray that misses the plane gives the origin.
core::TPoint3D TCAD_View::Screen_to_CAD3D(const core::TPoint& P1, const core::TPoint3D& PlanePoint,
                                          const core::TPoint3D& PlaneNormal) const {
  const core::Matrix ocs = GetCurrentOCS();
  const core::TPoint3D point = core::PointTransformHomogeneous(PlanePoint, ocs);
  const core::TPoint3D normal = TransformDirection(PlaneNormal, ocs);
  core::TPoint3D hit;
  if (!IntersectScreenRay(FBuffer, P1.x, P1.y, point, normal, hit)) return {};
  core::Matrix inverse = ocs;
  inverse.CADInvert(1e-40f);
  return core::PointTransform(hit, inverse);
}

// --- zooms ---

bool TCAD_View::FetchLimits(bool aTransformed, TCAD_ViewDimensions& aLimits) const {
  // Without a handler there are no limits; aLimits stays as it was and the callers skip their
  // work.
  if (!UpdateLimit) return false;
  TCAD_ViewDimensions* limits = &aLimits;
  UpdateLimit(aTransformed, limits);
  // The handler may fill the object it was given or set the pointer to one of its own; in the
  // second case the contents are copied.
  if (limits != &aLimits) aLimits.Assign(*limits);
  return true;
}

void TCAD_View::Zoom(double Faktor) {
  if (!FInitialized) return;
  // Stored before the scale changes, so that the state before the zoom enters the view memory.
  StoreView();
  FCamera->SceneScale *= Faktor;
  ReSet_ScrollParams();
  Invalidate();
}

// Zoom_Kleiner uses the reciprocal, so one step in and one step out cancel: a step of 1.25 is
// undone by 0.8. Both end a running zoom mode first, which Zoom itself does not.
void TCAD_View::Zoom_Groesser() {
  Fire(OnCancelZoom, this);
  Zoom(FZoomSchrittweite);
}

void TCAD_View::Zoom_Kleiner() {
  Fire(OnCancelZoom, this);
  Zoom(1.0 / FZoomSchrittweite);
}

// Opens a fit: the old view is stored, running modes are cancelled, and scroll events and painting
// are held back while the bars go to the middle. Each call needs its EndFit, or the bars stay dead
// and the view stops repainting.
void TCAD_View::BeginFit() {
  StoreView();
  Fire(OnCancelZoom, this);
  FScrollEventsDetached = true;
  BeginUpdate();
  FScrollBar_rechts->setValue((FScrollBar_rechts->minimum() + FScrollBar_rechts->maximum()) / 2);
  FScrollBar_unten->setValue((FScrollBar_unten->minimum() + FScrollBar_unten->maximum()) / 2);
}

void TCAD_View::EndFit() {
  FCurrentOCS = GetCurrentOCS();
  FScrollEventsDetached = false;
  EndUpdate();
}

// CurrentSpace is only compared by address and never read. A pointer that matches no paper space
// falls back to the current OCS.
core::Matrix TCAD_View::SpaceOCS(const void* CurrentSpace) const {
  if (FDocument)
    for (int i = 0; i < FDocument->PaperSpaces().Count(); ++i)
      if (FDocument->PaperSpaces().Get(i) == CurrentSpace) return FDocument->PaperSpaces().Get(i)->OCS();
  return GetCurrentOCS();
}

// The perspective fit measures the projected corners with the camera as it stands after
// centring, for the viewer's size, without waiting for a frame: before the first frame every
// point projected to the origin, and the last frame belongs to the camera before the fit, so the
// fitted scale depended on what had been drawn. The screen extent grows in proportion to the
// scale, but corners count in whole pixels: the scale is first brought to where the box about
// fills the viewer (from 1.0E-8 the whole scene lies on one pixel), then measured where it spans
// a thousand times as much, so one box in one viewer gives one scale.
void TCAD_View::FitPerspective(const core::TCubePoints& aCube, int w, int h, double aMargin) {
  // With no extent in x or y there is nothing to measure, and the scale is only multiplied by the
  // margin.
  if (core::IsZero(static_cast<core::Extended>(aCube.MaxX() - aCube.MinX())) &&
      core::IsZero(static_cast<core::Extended>(aCube.MaxY() - aCube.MinY()))) {
    FCamera->SceneScale *= aMargin;  // a box without x and y extent measures as the factor 1
    return;
  }
  const core::coord_convert toScreen = CADToScreenConverter();
  // Each measurement really changes the camera's scale and the buffer's matrices, because the
  // converter projects through them. Both are put right at the end.
  const auto factorAt = [&](double aScale) {
    FCamera->SceneScale = aScale;
    FBuffer.SetFrame(*FCamera, w, h);
    return aCube.CalculateScaleFromCubePointsPerspective(w, h, toScreen, FCurrentOCS);
  };
  double scale = FCamera->SceneScale;
  // Written as a negated condition so that NaN fails it too, along with zero, negative and
  // infinite scales.
  if (!(std::isfinite(scale) && scale > 0.0)) scale = 1.0;
  constexpr double kFitted = 1.0 - core::kCubeZoomMargin / 100.0;  // the factor of a box that fills the viewer
  for (int pass = 0; pass < 16; ++pass) {
    const double factor = factorAt(scale);
    // An unusable factor ends the search with the last good scale; the limit of 16 passes ends it
    // when the factor never settles near kFitted.
    if (!(std::isfinite(factor) && factor > 0.0)) break;
    scale *= factor;
    if (std::fabs(factor / kFitted - 1.0) < 0.05) break;
  }
  constexpr double kFine = 1000.0;
  const double fine = factorAt(scale * kFine);
  // From a coarse scale of 2 the box is measured at 2000; a factor of 0.00095 there gives 2 * 1000
  // * 0.00095 = 1.9. If this measurement fails, the coarse scale stands.
  if (std::isfinite(fine) && fine > 0.0) scale = scale * kFine * fine;
  FCamera->SceneScale = aMargin * scale;
  // The buffer still holds the matrices of the thousandfold scale; without this, conversions
  // before the next paint would use them.
  FBuffer.SetFrame(*FCamera, w, h);
}

void TCAD_View::FitBox(const void* CurrentSpace, const core::TPoint3D& Myemin, const core::TPoint3D& Myemax,
                       bool aPerspectiveFromTurned) {
  BeginFit();
  core::TCubePoints cube;
  cube.Initialize(Myemin, Myemax);
  // Must be current before the perspective fit, which passes FCurrentOCS to the measurement.
  FCurrentOCS = GetCurrentOCS();
  cube.Transform(SpaceOCS(CurrentSpace));
  // Centring comes before the scale, because in perspective the projected size depends on where
  // the camera stands.
  FCamera->CenterCameraWithCubePoints(cube);
  const int w = ViewerWidth(), h = ViewerHeight();
  // A viewer without pixels offers nothing to measure projected corners in, so it takes the
  // calculation from the box's extents, as the parallel camera does.
  if (FCamera->CameraStyle == TGLCameraStyle::csOrthogonal || w < 1 || h < 1) {
    FCamera->FocalLength = 1.0;
    FCamera->SceneScale = cube.CalculateScaleFromCubePoints(w, h);
  } else {
    // Centring needed the turned box; Zoom_SelectedNew measures the box as it was given, while
    // Zoom_Selected keeps the turned one.
    if (!aPerspectiveFromTurned) cube.Initialize(Myemin, Myemax);
    FCamera->FocalLength = FCameraFocallength;
    FitPerspective(cube, w, h, 1.0);
  }
  EndFit();
}

void TCAD_View::Zoom_SelectedNew(const void* CurrentSpace, const core::TPoint3D& Myemin,
                                 const core::TPoint3D& Myemax) {
  FitBox(CurrentSpace, Myemin, Myemax, false);
}

// The box of the turned corners measures as the turned cube does; only the perspective fit
// works on the turned box here.
void TCAD_View::Zoom_Selected(const void* CurrentSpace, const core::TPoint3D& Myemin, const core::TPoint3D& Myemax) {
  FitBox(CurrentSpace, Myemin, Myemax, true);
}

// Fits the whole drawing as reported by UpdateLimit. Without that handler the camera stays put,
// but the view is still stored, the bars are centred and a repaint is requested.
void TCAD_View::Zoom_Alles(const void*) {
  BeginFit();
  TCAD_ViewDimensions limits;
  if (UpdateLimit) {
    FCurrentOCS = GetCurrentOCS();
    FetchLimits(true, limits);
    FCamera->CenterCameraWithLimits(limits);
    const int w = ViewerWidth(), h = ViewerHeight();
    if (FCamera->CameraStyle == TGLCameraStyle::csOrthogonal || w < 1 || h < 1) {
      FCamera->FocalLength = 1.0;
      // The last factor leaves a 5 percent margin: a fitted scale of 2 with a bias of 1 becomes
      // 1.9.
      FCamera->SceneScale = limits.CalculateScaleFromLimits(w, h) * FCamera->NearPlaneBias * (1.0 - 5.0 / 100.0);
    } else {
      FCamera->FocalLength = FCameraFocallength;
      // Centring used the transformed limits; the perspective fit receives the untransformed ones
      // along with FCurrentOCS.
      FetchLimits(false, limits);
      FitPerspective(limits.GetCubePoints(), w, h, 1.0 - 5.0 / 100.0);
    }
  }
  EndFit();
}

void TCAD_View::Zoom_Vorher() {
  TViewMemory& memory = FCamera->Viewmemory();
  // With fewer than two stored views nothing happens.
  if (memory.Count() < 2) return;
  const std::unique_ptr<TViewMemoryItem> item = memory.Pop();
  const auto p3 = [](const std::array<float, 4>& v) { return core::TPoint3D{v[0], v[1], v[2]}; };
  FCamera->SetPosition(p3(item->Position));
  FCamera->SetOrientation(p3(item->Direction), p3(item->Up));
  FCamera->FocalLength = item->Focallength;
  FCamera->DepthOfView = item->DepthOfView;
  FCamera->SceneScale = item->Scenescale;
  FCamera->CameraStyle = item->CameraStyle;
  // Ansicht and RotateAxis turn the root object and not the camera, so its orientation has to be
  // restored as well.
  FRootGLObject->SetOrientation(p3(item->RootGLaobjectDir), p3(item->RootGLaobjectUp));
  ReSetCamera(false);
  ReSet_ScrollParams();
  Invalidate();
}

// Starts from the identity matrix, so the result does not depend on earlier rotations. Pitch comes
// before roll; rotations do not commute, so the order matters. The top view is the identity
// itself.
void TCAD_View::Ansicht(TViewDirection ViewDirection) {
  StoreView();
  BeginUpdate();
  FRootGLObject->SetMatrix(core::IdentityMatrix);
  FRootGLObject->ResetRotations();
  constexpr double a = 90.0;
  switch (ViewDirection) {
    case TViewDirection::vdFront: FRootGLObject->Pitch(a); break;
    case TViewDirection::vdBack: FRootGLObject->Pitch(a); FRootGLObject->Roll(2 * a); break;
    case TViewDirection::vdLeft: FRootGLObject->Pitch(a); FRootGLObject->Roll(-a); break;
    case TViewDirection::vdRight: FRootGLObject->Pitch(a); FRootGLObject->Roll(a); break;
    case TViewDirection::vdTop: break;
    case TViewDirection::vdBottom: FRootGLObject->Pitch(2 * a); FRootGLObject->Roll(2 * a); break;
  }
  ReSetCamera(false);
  FCurrentOCS = GetCurrentOCS();
  EndUpdate();
  // The fit is left to the handler of the zoom-all button, told apart from a click by the null
  // sender. It is raised after EndUpdate, when the new orientation is in place.
  Fire(OnZoomAllesBtnClick, nullptr);
}

// Turns the root object by ArtAngle on top of its present rotation. It stores no view; the rotate
// button does that before it fires its event. rotO turns nothing but still refreshes camera and
// bars.
void TCAD_View::RotateAxis(TArtRotation ArtRotation, double ArtAngle) {
  BeginUpdate();
  switch (ArtRotation) {
    case TArtRotation::rotX: FRootGLObject->Pitch(ArtAngle); break;
    case TArtRotation::rotY: FRootGLObject->Turn(ArtAngle); break;
    case TArtRotation::rotZ: FRootGLObject->Roll(ArtAngle); break;
    case TArtRotation::rotO: break;
  }
  ReSetCamera(false);
  FCurrentOCS = GetCurrentOCS();
  ReSet_ScrollParams();
  EndUpdate();
}

// Requests no repaint and leaves the camera alone; callers do that themselves if needed.
void TCAD_View::Reset_Matrix() {
  FRootGLObject->SetMatrix(core::IdentityMatrix);
  FCurrentOCS = GetCurrentOCS();
}

void TCAD_View::ReSetCamera(bool aDepthOfViewOnly) {
  TCAD_ViewDimensions limits;
  if (FetchLimits(true, limits)) FCamera->ReSetCameraWithLimits(limits, aDepthOfViewOnly);
}

// Shifts the camera along the world axes. It does not repaint, so ScrollBars_Scroll calls
// Invalidate after it.
void TCAD_View::Move(double Ax, double Ay, double Az) {
  const core::TPoint3D p = FCamera->Position();
  FCamera->SetPosition({p.x + static_cast<float>(Ax), p.y + static_cast<float>(Ay), p.z + static_cast<float>(Az)});
  ReSetCamera(false);
  FCurrentOCS = GetCurrentOCS();
}

// Moves the camera by the distance between the world points under the last and the present mouse
// position. If the mouse goes from world x 10 to 14, the camera moves by -4 and the drawing
// follows by 4.
void TCAD_View::Pan(int Ax, int Ay) {
  const int h = ViewerHeight();
  core::TPoint3D first, second;
  bool ok;
  if (FCamera->CameraStyle != TGLCameraStyle::csOrthogonal) {
    // In perspective a pixel has no single world distance, so both rays are met with the world
    // plane z = 0. Seen edge-on, the plane gives no hit and the camera stays.
    ok = IntersectScreenRay(FBuffer, AktPanStartpunkt.x, h - AktPanStartpunkt.y, {}, core::UnitZ3D, first) &&
         IntersectScreenRay(FBuffer, Ax, h - Ay, {}, core::UnitZ3D, second);
  } else {
    // Window rows count downwards, the buffer's upwards: the drawing follows the mouse.
    first = FBuffer.ScreenToWorld({double(AktPanStartpunkt.x), double(h - AktPanStartpunkt.y), 0.0});
    second = FBuffer.ScreenToWorld({double(Ax), double(h - Ay), 0.0});
    ok = !std::isnan(first.x) && !std::isnan(second.x);
  }
  if (ok) {
    const core::TPoint3D p = FCamera->Position();
    FCamera->SetPosition(p.Add(first.Subtract(second)));
  }
  ReSet_ScrollParams();
  Invalidate();
  // The next call measures from here, so each mouse move handles only its own step.
  AktPanStartpunkt = {Ax, Ay};
}

void TCAD_View::CenterPicture() {
  FScrollBar_rechts->setValue(500);
  FScrollBar_unten->setValue(500);
}

void TCAD_View::ReSet_ScrollParams() {
  // BeginFit may already have detached the scroll events; the earlier state is put back at the end
  // and not simply switched on.
  const bool detached = FScrollEventsDetached;
  FScrollEventsDetached = true;
  FCurrentOCS = GetCurrentOCS();
  TCAD_ViewDimensions limits;
  // Without a frame the corners cannot be projected, and the bars stay as they are.
  if (HasFrame() && FetchLimits(false, limits)) {
    const int W = ViewerWidth(), H = ViewerHeight();
    const int cx = W / 2, cy = H / 2;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (FScrollsVisible) {
      const core::TCubePoints cube = limits.GetCubePoints();
      // Starting values that any projected corner replaces.
      minX = minY = std::numeric_limits<double>::max();
      maxX = maxY = -std::numeric_limits<double>::max();
      for (int i = 0; i < 8; ++i) {
        const core::TPoint s = CAD_to_Screen(cube.GetItem(i), &FCurrentOCS);
        minX = std::min(minX, double(s.x));
        maxX = std::max(maxX, double(s.x));
        minY = std::min(minY, double(s.y));
        maxY = std::max(maxY, double(s.y));
      }
      // An extent counts as inside when both ends lie between 10 and 90 percent of the viewer. At
      // a width of 1000, 150 to 850 hides the bar, while 50 to 850 shows it.
      const auto inside = [](double a, double b, int size) {
        return a >= 0.1 * size && a <= 0.9 * size && b >= 0.1 * size && b <= 0.9 * size;
      };
      const bool horz = !inside(minX, maxX, W), vert = !inside(minY, maxY, H);
      // Compared before the strip is switched: hidden though needed, or shown though not needed,
      // both mean a change that calls for a new layout.
      const bool stripsChanged = FScrollpanel_rechts->isHidden() == vert;
      FScrollBar_unten->setVisible(horz);
      FScrollBar_rechts->setVisible(vert);
      if (FScrollBar_unten->isHidden() != FScrollpanel_unten->isHidden()) LayoutButtons();
      FScrollpanel_rechts->setVisible(vert);
      if (stripsChanged) Resize();
    }
    if (!FScrollBar_unten->isHidden()) {
      double span = maxX - minX;
      if (span <= 1e-10) span = 1.0;
      // Places the slider where the viewer's centre lies within the drawing. With minX 100, maxX
      // 900 and cx 400 the span is 800, 1000 / 800 * 500 is 625 and the value is 375. The replaced
      // span avoids a division by zero, and Qt limits the value to the bar's range.
      FScrollBar_unten->setValue(1000 - static_cast<int>(std::trunc(1000.0 / span * (maxX - cx))));
    }
    if (!FScrollBar_rechts->isHidden()) {
      double span = maxY - minY;
      if (span <= 1e-10) span = 1.0;
      FScrollBar_rechts->setValue(1000 - static_cast<int>(std::trunc(1000.0 / span * (maxY - cy))));
    }
  }
  FScrollEventsDetached = detached;
}

// Translates a slider movement into a camera movement. The end of a scroll moves nothing; it
// clears the scrolling flags and lines the bars up with the drawing again.
void TCAD_View::ScrollBars_Scroll(QScrollBar* Sender, TScrollCode ScrollCode, int ScrollPos) {
  if (ScrollCode != TScrollCode::scEndScroll) FScrollbarlocked = true;
  double dx = 0.0, dy = 0.0;
  TCAD_ViewDimensions limits;
  if (ScrollCode == TScrollCode::scEndScroll) {
    FScrollUnten_Scrolling = FScrollRechts_Scrolling = FScrollbarlocked = false;
    ReSet_ScrollParams();
  } else if (Sender == FScrollBar_unten) {
    FScrollUnten_Scrolling = true;
    const int d = ScrollPos - Sender->value();
    // Bar steps are thousandths of the extent: 50 steps over a drawing 200 wide move the camera by
    // 10.
    if (d != 0 && FetchLimits(true, limits)) dx = d * (limits.X().Max() - limits.X().Min()) / 1000.0;
  } else if (Sender == FScrollBar_rechts) {
    FScrollRechts_Scrolling = true;
    const int d = ScrollPos - Sender->value();
    // Negative because the bar's values grow downwards while y grows upwards.
    if (d != 0 && FetchLimits(true, limits)) dy = -d * (limits.Y().Max() - limits.Y().Min()) / 1000.0;
  }
  if (dx != 0.0 || dy != 0.0) {
    Move(dx, dy, 0.0);
    Invalidate();
  }
}

// --- lights ---

void TCAD_View::AddLightSource(std::unique_ptr<TGLLightSource> aSource) {
  // The root object takes ownership, and as its child the light turns with the drawing. Null is
  // ignored.
  if (aSource) FRootGLObject->AddChild(std::move(aSource));
}

// Hands ownership back to the caller, or null if the light is not a child of the root. The static
// cast holds because the child removed is the light passed in.
std::unique_ptr<TGLLightSource> TCAD_View::RemoveLightSource(TGLLightSource* aSource) {
  std::unique_ptr<TGLBaseSceneObject> child = FRootGLObject->Remove(aSource);
  if (!child) return nullptr;
  return std::unique_ptr<TGLLightSource>(static_cast<TGLLightSource*>(child.release()));
}

void TCAD_View::RemoveAllLightSources() {
  // The document lets go of its lights before they are destroyed below.
  if (FDocument) FDocument->DetachLights(this);
  // Runs backwards because each removal shifts the indices behind it. The pointer returned by
  // Remove is dropped, which deletes the light.
  for (int i = FRootGLObject->Count() - 1; i >= 0; --i)
    if (auto* light = dynamic_cast<TGLLightSource*>(FRootGLObject->Children(i))) FRootGLObject->Remove(light);
}

int TCAD_View::LightSourceCount() const {
  int n = 0;
  for (int i = 0; i < FRootGLObject->Count(); ++i)
    if (dynamic_cast<const TGLLightSource*>(FRootGLObject->Children(i))) ++n;
  return n;
}

// --- buttons, bars and layout ---

int TCAD_View::VisibleZoomButtons() const {
  int bits = 0;
  for (int i = 0; i < 9; ++i)
    if (!FButtons[static_cast<std::size_t>(i)]->isHidden()) bits |= 1 << i;
  return bits;
}

// Packs the shown buttons to the left without gaps and starts the horizontal bar behind them; with
// three buttons it begins at 4 * 19 = 76. Resize keeps that x and only fits the width, so it has
// to follow.
void TCAD_View::SetVisibleZoomButtons(int aValue) {
  int visible = 0;
  for (int i = 0; i < 9; ++i) {
    QToolButton* button = FButtons[static_cast<std::size_t>(i)];
    const bool show = (aValue & (1 << i)) != 0;
    button->setVisible(show);
    if (show) button->move(kButtonWidth * visible++, 0);
  }
  FScrollpanel_unten->setVisible(FScrollsVisible || aValue >= 1);
  FScrollBar_unten->move((visible + 1) * 19, 0);
  Resize();
}

// Applies the present selection again to renew positions and strip visibility.
void TCAD_View::LayoutButtons() { SetVisibleZoomButtons(VisibleZoomButtons()); }

void TCAD_View::SetScrollsVisible(bool aValue) {
  FScrollsVisible = aValue;
  FScrollBar_rechts->setVisible(aValue);
  FScrollBar_unten->setVisible(aValue);
  FScrollpanel_rechts->setVisible(!FScrollBar_rechts->isHidden());
  FScrollpanel_unten->setVisible(!FScrollBar_unten->isHidden());
  // The line before may have hidden the bottom strip together with its bar; this brings it back if
  // buttons are still shown.
  LayoutButtons();
}

void TCAD_View::SetViewStatus(TCADViewStatus aValue) {
  FSollViewStatus = aValue;
  // Makes the next mouse move set a fresh start point, so a new pan does not jump from where the
  // last one ended.
  FPanActive = false;
  ReSet_ScrollParams();
}

// The value is also kept in the view because parallel fits set the camera's focal length to 1, and
// perspective fits restore it from here.
void TCAD_View::SetCameraFocallength(float aValue) {
  FCameraFocallength = aValue;
  FCamera->FocalLength = aValue;
}

void TCAD_View::SetClientAreaColor(TColor aValue) {
  FBuffer.BackgroundColor = aValue;
  Invalidate();
}

int TCAD_View::ScrollPosRechts() const { return FScrollBar_rechts->value(); }
int TCAD_View::ScrollPosUnten() const { return FScrollBar_unten->value(); }
QOpenGLWidget* TCAD_View::ClientAreaGL() const { return FGL; }
// The size of the GL widget, so shown strips are already taken off.
int TCAD_View::ViewerWidth() const { return FGL->width(); }
int TCAD_View::ViewerHeight() const { return FGL->height(); }

// Gives the GL widget the space that the shown strips leave: a view 800 wide with a right strip of
// 16 leaves 784. The maxima keep sizes from going negative in a tiny view.
void TCAD_View::Resize() {
  const bool right = !FScrollpanel_rechts->isHidden(), bottom = !FScrollpanel_unten->isHidden();
  const int rw = right ? FScrollpanel_rechts->width() : 0;
  const int bh = bottom ? FScrollpanel_unten->height() : 0;
  FGL->setGeometry(0, 0, std::max(0, width() - rw), std::max(0, height() - bh));
  FScrollpanel_unten->setGeometry(0, height() - FScrollpanel_unten->height(), width(), FScrollpanel_unten->height());
  FScrollpanel_rechts->setGeometry(width() - FScrollpanel_rechts->width(), 0, FScrollpanel_rechts->width(),
                                   std::max(0, height() - bh));
  FScrollBar_rechts->setGeometry(0, 0, FScrollpanel_rechts->width(), FScrollpanel_rechts->height());
  for (QToolButton* b : FButtons) b->resize(kButtonWidth, FScrollpanel_unten->height());
  // Ends before the corner below the right strip and keeps the x set by SetVisibleZoomButtons.
  FScrollBar_unten->setGeometry(FScrollBar_unten->x(), 0,
                                std::max(0, FScrollpanel_unten->width() - FScrollpanel_rechts->width() - FScrollBar_unten->x()),
                                FScrollpanel_unten->height());
}

void TCAD_View::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The layout goes first, since the bar positions are worked out from the new viewer size.
  Resize();
  ReSet_ScrollParams();
}

// Clicks only raise events; the zooming is left to the handlers. The modes for window, pan and
// rotate cancel a running mode before they start, since the reverse order would cancel the new
// one. Zoom and BeginFit store the view themselves, while cases 2, 5, 6 and 7 store it here.
void TCAD_View::ButtonClicked(int aIndex) {
  QToolButton* sender = FButtons[static_cast<std::size_t>(aIndex)];
  switch (aIndex) {
    case 0: Fire(OnZoomAllesBtnClick, sender); break;
    case 1: Fire(OnZoomVorherBtnClick, sender); break;
    case 2: StoreView(); Fire(OnCancelZoom, sender); Fire(OnZoomFensterClick, sender); break;
    case 3: Fire(OnZoomGroesserBtnClick, sender); break;
    case 4: Fire(OnZoomKleinerBtnClick, sender); break;
    case 5: StoreView(); Fire(OnCancelZoom, sender); Fire(OnPanClick, sender); break;
    case 6: StoreView(); Fire(OnCancelZoom, sender); Fire(OnRotateClick, sender); break;
    case 7: StoreView(); Fire(OnZoomOriginBtnClick, sender); break;
    case 8: Fire(OnZoomSpecialBtnClick, sender); break;
    default: break;
  }
}

// --- mouse, messages and rendering ---

void TCAD_View::Mouse_Down(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(Button, Shift, X, Y);
}

void TCAD_View::Mouse_Up(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(Button, Shift, X, Y);
}

void TCAD_View::Dbl_Click() {
  if (OnDblClick) OnDblClick(this);
}

// In pan mode the first move only records the start point and later ones pan. ForceMouseMoveEvent
// passes each move to the handler, before any panning; otherwise the handler gets only moves
// outside pan mode. Either way it is called at most once per move.
void TCAD_View::Mouse_Move(TShiftState Shift, int X, int Y) {
  if (!FInitialized) return;
  if (ForceMouseMoveEvent && OnMouseMove) OnMouseMove(Shift, X, Y);
  if (FSollViewStatus == TCADViewStatus::vsPan) {
    if (!FPanActive) {
      AktPanStartpunkt = {X, Y};
      FPanActive = true;
    } else {
      Pan(X, Y);
    }
  } else if (!ForceMouseMoveEvent && OnMouseMove) {
    OnMouseMove(Shift, X, Y);
  }
}

bool TCAD_View::event(QEvent* e) {
  // Messages of this type end here, whether or not they are the stop message.
  if (e->type() == TKitMessageEvent::EventType()) {
    // The stop-drawing message only signals the event.
    if (static_cast<TKitMessageEvent*>(e)->Message == KitMessages().StopDrawingMessage) StopDrawingEvent().SetEvent();
    return true;
  }
  return QWidget::event(e);
}

void TCAD_View::PaintFrame(TGLApi& gl, TGLStateCache& states, int aWidth, int aHeight) {
  TRenderContextInfo rci;
  rci.GL = &gl;
  rci.GLStates = &states;
  rci.View = this;
  // Qt may have changed GL state since the last frame, so the cached values no longer count.
  states.Invalidate();
  FBuffer.Render(rci, FScene, *FCamera, aWidth, aHeight);
  // Raised after the scene is drawn, while the context is still current.
  Fire(OnPaint, this);
}

// Called by the root object while the scene renders. Before, main and after callbacks share one
// pushed matrix, so transformations they make do not leak into the rest of the scene.
void TCAD_View::RootRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  TGLApi& gl = rci.gl();
  gl.PushMatrix();
  if (OnBeforeRender) OnBeforeRender(rci, renderSelf, renderChildren);
  if (OnRender) OnRender(rci, renderSelf, renderChildren);
  // The after callback draws without depth test and lighting, so its output lies on top of the
  // drawing. The attribute stack restores whatever it changes.
  gl.PushAttrib(GL_ALL_ATTRIB_BITS);
  gl.Disable(GL_DEPTH_TEST);
  gl.Disable(GL_LIGHTING);
  if (OnAfterRender) OnAfterRender(rci, renderSelf, renderChildren);
  gl.Enable(GL_LIGHTING);
  gl.Enable(GL_DEPTH_TEST);
  gl.PopAttrib();
  gl.PopMatrix();
  // PopAttrib and the callbacks change GL state past the cache, which must therefore forget what
  // it knows.
  if (rci.GLStates) rci.GLStates->Invalidate();
}

void TCAD_View::AssignView(const TCAD_View& Source) {
  FCamera->Assign(*Source.FCamera);
  // The render callback is bound to its own view. It is kept across Assign so that this view never
  // ends up rendering through the source's RootRender.
  const entities::TGLQRTBaseRootClass::TGLOnBaseRootRender own = FRootGLObject->OnRender();
  FRootGLObject->Assign(*Source.FRootGLObject);
  FRootGLObject->SetOnRender(own);
  FCurrentOCS = GetCurrentOCS();
}

// Draws the scene off screen at the size of the given image and returns it in that image's format.
// A null image has no size and is left alone.
void TCAD_View::RenderToBitmap(QImage& aBitmap, int) {
  if (aBitmap.isNull()) return;
  const int w = aBitmap.width(), h = aBitmap.height();
  // The off-screen viewer is kept between calls and rebuilt only when the size changes.
  if (!FMemoryViewer || FMemoryViewer->Width() != w || FMemoryViewer->Height() != h)
    FMemoryViewer = std::make_unique<TGLMemoryViewer>(w, h);
  FMemoryViewer->Render(FScene, *FCamera, FBuffer, this);
  aBitmap = FMemoryViewer->Picture().convertToFormat(aBitmap.format());
}

}  // namespace cad::document
