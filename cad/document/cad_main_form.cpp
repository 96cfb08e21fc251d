/*
 * Embeds one document in a Qt widget and acts as its host. ChangeToZeltra and ChangeToDrawing both
 * run PrepareDrawing first, which gives the document its host and panel and starts a new drawing,
 * and then set up the current view. In the other direction, questions and warnings become message
 * boxes titled like the window, and kit messages go on to OnKitMessage if a handler is set.
 */
#include "cad/document/cad_main_form.h"

#include "cad/document/cad_sync.h"
#include "cad/document/cad_view.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QVBoxLayout>

namespace cad::document {

TCADMainForm::TCADMainForm(QWidget* AOwner) : QWidget(AOwner), FCADViewPanel(new QWidget(this)) {
  setWindowTitle("Zeltra");
  resize(589, 313);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FCADViewPanel);
  // The registered messages and the stop-drawing event exist from the first form on.
  KitMessages();
  StopDrawingEvent();
}

TCADMainForm::~TCADMainForm() {
  // The document goes here, under the lock, while the panel still exists; the panel is a child
  // widget and is deleted later by the QWidget destructor.
  std::lock_guard lock(HostFormLock());
  FDocument.reset();
}

void TCADMainForm::PrepareDrawing() {
  // A second switch keeps the same document object, but New(true) below still runs again.
  if (!FDocument) FDocument = std::make_unique<TCAD_Document>();
  FDocument->SetMainhandle(this);
  FDocument->Initialize(this, FCADViewPanel);
  FDocument->New(true);
}

// No pause: the switch runs on the GUI thread, which a sleep would only stall.
void TCADMainForm::ChangeToZeltra(bool ScrollsVisible_, int BtnVisible_) {
  PrepareDrawing();
  TCAD_View& view = *FDocument->CurrentView();
  view.SetVisibleZoomButtons(BtnVisible_);
  view.SetClientAreaColor(clWhite);
  view.SetScrollsVisible(ScrollsVisible_);
}

void TCADMainForm::ChangeToDrawing(bool) {
  PrepareDrawing();
  TCAD_View& view = *FDocument->CurrentView();
  view.SetVisibleZoomButtons(zbZoomAlles | zbZoomFenster | zbZoomGroesser | zbZoomKleiner);
  view.SetScrollsVisible(true);
}

TCAD_ConfirmAnswer TCADMainForm::confirm(const std::string& aText) {
  const auto answer = QMessageBox::question(this, windowTitle(), QString::fromStdString(aText),
                                            QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
  // Only the two yes buttons are told apart; whatever else ends the box counts as caNo.
  return answer == QMessageBox::Yes ? TCAD_ConfirmAnswer::caYes
         : answer == QMessageBox::YesToAll ? TCAD_ConfirmAnswer::caYesToAll
                                           : TCAD_ConfirmAnswer::caNo;
}

void TCADMainForm::warn(const std::string& aText) {
  QMessageBox::warning(this, windowTitle(), QString::fromStdString(aText));
}

void TCADMainForm::kitMessage(int aID, std::uintptr_t wParam, std::intptr_t lParam) {
  if (OnKitMessage) OnKitMessage(aID, wParam, lParam);
}

void TCADMainForm::closeEvent(QCloseEvent* e) {
  // The handler runs before the base class deals with the event, so it still sees the form open.
  if (OnFormClose) OnFormClose(this);
  QWidget::closeEvent(e);
}

}  // namespace cad::document
