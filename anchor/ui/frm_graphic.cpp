/*
 * Hosts the 3D scene in a white panel and turns the buttons, the timer and the wheel into calls on
 * the scene object. The constructor builds the panel and the button row but no scene; Init creates
 * it from the material library and the pages, so SetScenePages has to come before Init. Until then
 * FGrafik is null and the handlers leave the scene alone. Holding a zoom button sets timerZoomTag
 * and runs timerZoom, whose ticks do the zooming until the button is released.
 */
#include "anchor/ui/frm_graphic.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "anchor/graphics/scene_materials.h"
#include "anchor/ui/main_common.h"

namespace anchor::ui {

namespace {

constexpr double kZoomInStep = 1.05;
constexpr double kZoomOutStep = 0.95;
constexpr double kSmallestWheelFactor = 0.05;

// The glyphs of the three buttons: a house for the standard view, plus and minus.
QIcon Glyph(int aIndex) {
  // A new pixmap holds undefined pixels, so it is cleared to transparent before painting.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(60, 60, 60), 3));
  if (aIndex == 0) {
    const QPointF roof[] = {{6, 16}, {16, 6}, {26, 16}};
    painter.drawPolyline(roof, 3);
    painter.drawRect(QRectF(9, 16, 14, 10));
  } else {
    painter.drawEllipse(QRectF(4, 4, 24, 24));
    painter.drawLine(QPointF(10, 16), QPointF(22, 16));
    // The upright stroke turns the minus into a plus; index 2 keeps the circle and the level
    // stroke alone.
    if (aIndex == 1) painter.drawLine(QPointF(16, 10), QPointF(16, 22));
  }
  return QIcon(pixmap);
}

QToolButton* NewButton(QWidget* aParent, const char* aName, int aImage) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setFixedSize(32, 32);
  button->setIcon(Glyph(aImage));
  button->setIconSize(QSize(32, 32));
  // Without focus the buttons leave the keyboard with the input field the user is typing in.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

TfrmGraphic::TfrmGraphic(QWidget* aOwner)
    : TfrmCustom(aOwner), FCursorPosition([] { return QCursor::pos(); }) {
  setObjectName("frmGraphic");
  resize(400, 300);
  pnlGrafik = new QWidget(lcMain);
  pnlGrafik->setObjectName("pnlGrafik");
  pnlGrafik->setAutoFillBackground(true);
  QPalette white = pnlGrafik->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlGrafik->setPalette(white);
  auto* grafik = new QVBoxLayout(pnlGrafik);
  grafik->setContentsMargins(0, 0, 0, 0);
  grafik->setSpacing(0);
  lgMain->addWidget(pnlGrafik, 1);

  pnlGrafikControls = new QWidget(pnlGrafik);
  pnlGrafikControls->setObjectName("pnlGrafikControls");
  pnlGrafikControls->setFixedHeight(32);
  auto* controls = new QHBoxLayout(pnlGrafikControls);
  controls->setContentsMargins(0, 0, 11, 0);
  controls->setSpacing(0);
  btnStandardView = NewButton(pnlGrafikControls, "btnStandardView", 0);
  btnZoomIn = NewButton(pnlGrafikControls, "btnZoomIn", 1);
  btnZoomOut = NewButton(pnlGrafikControls, "btnZoomOut", 2);
  controls->addWidget(btnStandardView);
  controls->addStretch(1);
  controls->addWidget(btnZoomIn);
  controls->addWidget(btnZoomOut);
  // Stands in for the view until Init, which removes it by index 0, so nothing may be added to
  // this layout ahead of it.
  grafik->addStretch(1);
  grafik->addWidget(pnlGrafikControls);
  grafik->addSpacing(11);

  timerZoom = new QTimer(this);
  timerZoom->setInterval(20);
  connect(timerZoom, &QTimer::timeout, this, [this] { timerZoomTimer(); });
  connect(btnStandardView, &QToolButton::clicked, this, [this] { btnStandardViewClick(); });
  // The zoom buttons use pressed and released rather than clicked, because the zoom runs for as
  // long as the button is held.
  connect(btnZoomIn, &QToolButton::pressed, this, [this] { btnZoomInMouseDown(); });
  connect(btnZoomIn, &QToolButton::released, this, [this] { btnZoomInMouseUp(); });
  connect(btnZoomOut, &QToolButton::pressed, this, [this] { btnZoomOutMouseDown(); });
  connect(btnZoomOut, &QToolButton::released, this, [this] { btnZoomOutMouseUp(); });
  SetMaterialLibrary();
}

TfrmGraphic::~TfrmGraphic() {
  timerZoom->stop();
  // The field goes empty before the scene does.
  std::unique_ptr<IGrafik> grafik = std::move(FGrafik);
  grafik.reset();
}

void TfrmGraphic::SetMaterialLibrary() { anchor::graphics::SetSceneMaterials(GLMaterialLibrary); }

void TfrmGraphic::Init() {
  TfrmCustom::Init();
  FGrafik = CreateGrafik(pnlGrafik, GLMaterialLibrary, FScenePages);
  // The view fills the panel; the button row lies over its lower edge.
  QWidget* view = FGrafik->View();
  auto* layout = static_cast<QVBoxLayout*>(pnlGrafik->layout());
  // takeAt hands the layout item to the caller, hence the delete; the view then takes over index 0
  // and the stretch factor 1.
  delete layout->takeAt(0);  // the stretch that held the place of the view
  layout->insertWidget(0, view, 1);
  Aktualisize();
  FGrafik->SetSceneScale(1.0E-8);
}

void TfrmGraphic::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  btnStandardView->setToolTip(detail::Text(20000259));
  btnZoomIn->setToolTip(detail::Text(20000796));
  btnZoomOut->setToolTip(detail::Text(20000797));
}

void TfrmGraphic::Aktualisize() {
  // Counts the request even when there is no scene yet to rebuild.
  ++FRebuilds;
  if (FGrafik) FGrafik->Aktualisize();
}

void TfrmGraphic::PostZoomAllRequest() {
  // Passing this as context drops the call if the form is destroyed first; the scene is tested
  // when the call runs, not when it is posted.
  QTimer::singleShot(0, this, [this] {
    ++FZoomAlls;
    if (FGrafik) FGrafik->ZoomAll();
  });
}

void TfrmGraphic::MouseWheel(int aWheelDelta, bool& aHandled) {
  // Dividing by 1500.0 keeps the fraction: a delta of 120 gives 1.08 and -120 gives 0.92. From
  // -1425 downwards the limit of 0.05 holds.
  const double factor = std::max(kSmallestWheelFactor, aWheelDelta / 1500.0 + 1.0);
  if (FGrafik) FGrafik->Zoom(factor);
  aHandled = true;
}

void TfrmGraphic::btnStandardViewClick() {
  if (FGrafik) FGrafik->ResetView(true);
}

void TfrmGraphic::btnZoomInMouseDown() {
  // The tag is set before the start so that the first tick, 20 ms later, already knows its
  // direction.
  timerZoomTag = 0;
  timerZoom->start();
}

void TfrmGraphic::btnZoomInMouseUp() { timerZoom->stop(); }

void TfrmGraphic::btnZoomOutMouseDown() {
  timerZoomTag = 1;
  timerZoom->start();
}

void TfrmGraphic::btnZoomOutMouseUp() { timerZoom->stop(); }

void TfrmGraphic::timerZoomTimer() {
  if (!FGrafik) return;
  // The tag names the pressed button and the pointer test pauses the zoom while the pointer is
  // elsewhere; the timer keeps running, so the zoom resumes when the pointer returns.
  if (IsPointOverControl(FCursorPosition(), btnZoomIn) && timerZoomTag == 0) FGrafik->Zoom(kZoomInStep);
  if (IsPointOverControl(FCursorPosition(), btnZoomOut) && timerZoomTag == 1) FGrafik->Zoom(kZoomOutStep);
}

bool TfrmGraphic::IsPointOverControl(const QPoint& aScreenPoint, const QWidget* aControl) {
  if (!aControl) return false;
  const QPoint p = aControl->mapFromGlobal(aScreenPoint);
  return p.x() >= 0 && p.x() <= aControl->width() && p.y() >= 0 && p.y() <= aControl->height();
}

}  // namespace anchor::ui
