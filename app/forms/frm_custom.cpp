/*
 * Base of the dialogs, which passes Qt's events on to Form... hooks that are empty here. Keys
 * reach the hook as virtual key codes by reference, so that it can swallow or replace them.
 * Closing the window and ending the dialog through done both ask QueryClose, and FClosing keeps
 * those hooks from being entered again while they run.
 */
#include "app/forms/frm_custom.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace app {

namespace {

// The Qt key of the virtual keys a hook may turn a key into.
int QtKeyOf(std::uint16_t aKey) {
  switch (aKey) {
    case kVkTab: return Qt::Key_Tab;
    case kVkReturn: return Qt::Key_Return;
    case kVkEscape: return Qt::Key_Escape;
    default: return 0;
  }
}

}  // namespace

TfrmCustom::TfrmCustom(QWidget* aOwner) : QDialog(aOwner) {
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  // A child widget does not fill its own background unless told to, which matters when the form is
  // placed inside another window.
  setAutoFillBackground(true);

  auto* client = new QVBoxLayout(this);
  client->setContentsMargins(0, 0, 0, 0);
  client->setSpacing(0);
  lcMain = new QWidget(this);
  lcMain->setObjectName(QStringLiteral("lcMain"));
  client->addWidget(lcMain);
  lgMain = new QVBoxLayout(lcMain);
  lgMain->setObjectName(QStringLiteral("lgMain"));
  // Has to follow the creation of lcMain and lgMain, as both are handed on to be styled.
  SetLookAndFeel(lfAnchorMainForm());
}

TfrmCustom::~TfrmCustom() = default;

// Kept out of the constructor because the controls of a derived class do not exist yet while that
// runs. showEvent calls this on every show; the flag lets only the first call through.
void TfrmCustom::AfterConstruction() {
  if (FConstructed) return;
  FConstructed = true;
  InitControlTags();
}

void TfrmCustom::SetLookAndFeel(const TLayoutLookAndFeel& aValue) {
  FLookAndFeel = aValue;
  ApplyLookAndFeel(aValue, lcMain, lgMain);
}

void TfrmCustom::FormShow(QObject* aSender) {}
void TfrmCustom::FormResize(QObject* aSender) {}
void TfrmCustom::FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) {}
void TfrmCustom::FormClose(QObject* aSender, TCloseAction& aAction) {}
void TfrmCustom::FormCloseQuery(QObject* aSender, bool& aCanClose) {}
void TfrmCustom::InitControlTags() {}
void TfrmCustom::InitEditors() {}
void TfrmCustom::FormMouseWheel(QObject* aSender, Qt::KeyboardModifiers aShift, int aWheelDelta, QPoint aMousePos,
                                bool& aHandled) {}
void TfrmCustom::Init() {}
void TfrmCustom::NotifyChange(int aLastChangedItem) {}
void TfrmCustom::LoadResStrings() {}
void TfrmCustom::UpdateVisibilities() {}
void TfrmCustom::ActButtonExecute(QObject* aSender) {}

// Meant for use from a key hook: the changed aKey travels back by reference, and keyPressEvent
// then sends Return in place of Tab.
void TfrmCustom::EnterOnTabKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) {
  if (aKey == kVkTab) aKey = kVkReturn;
}

void TfrmCustom::TabOnEnterKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) {
  if (aKey == kVkReturn) aKey = kVkTab;
}

// The width the content asks for. An empty layout has nothing to ask for, so the present width of
// the form stands in.
int TfrmCustom::UsualWidth() const {
  if (!lgMain || lgMain->count() == 0) return width();
  return lgMain->sizeHint().width();
}

int TfrmCustom::UsualHeight() const {
  if (!lgMain || lgMain->count() == 0) return height();
  return lgMain->sizeHint().height();
}

std::uint16_t TfrmCustom::VirtualKey(int aQtKey) {
  if ((aQtKey >= Qt::Key_A && aQtKey <= Qt::Key_Z) || (aQtKey >= Qt::Key_0 && aQtKey <= Qt::Key_9))
    return static_cast<std::uint16_t>(aQtKey);  // the same codes
  // The function keys are consecutive in both numberings: F5 gives 112 + 4 = 116.
  if (aQtKey >= Qt::Key_F1 && aQtKey <= Qt::Key_F24) return static_cast<std::uint16_t>(112 + (aQtKey - Qt::Key_F1));
  switch (aQtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives from Qt as a key of its own; a hook tells the two apart by the modifiers.
    case Qt::Key_Backtab: return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVkReturn;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return kVkPrior;
    case Qt::Key_PageDown: return kVkNext;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

void TfrmCustom::showEvent(QShowEvent* aEvent) {
  AfterConstruction();
  QDialog::showEvent(aEvent);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored; FormShow runs only when the program shows the form.
  if (!aEvent->spontaneous()) FormShow(this);
}

void TfrmCustom::resizeEvent(QResizeEvent* aEvent) {
  QDialog::resizeEvent(aEvent);
  FormResize(this);
}

void TfrmCustom::keyPressEvent(QKeyEvent* aEvent) {
  const std::uint16_t original = VirtualKey(aEvent->key());
  std::uint16_t key = original;
  FormKeyDown(this, key, aEvent->modifiers());
  // A hook that sets the key to 0 has used it up. Keys without a virtual code start at 0, and the
  // second test lets them through.
  if (key == 0 && original != 0) {
    aEvent->accept();
    return;
  }
  if (key != original && QtKeyOf(key) != 0) {
    // Qt moves the focus on Tab before keyPressEvent is reached, so a Tab passed on from here
    // would have no effect; the focus is moved directly.
    if (key == kVkTab) {
      focusNextChild();
      aEvent->accept();
      return;
    }
    QKeyEvent replaced(QEvent::KeyPress, QtKeyOf(key), aEvent->modifiers());
    PassKey(&replaced);
    // Qt looks at the original event to decide whether the parent gets the key, so the outcome is
    // copied back.
    aEvent->setAccepted(replaced.isAccepted());
    return;
  }
  PassKey(aEvent);
}

void TfrmCustom::PassKey(QKeyEvent* aEvent) {
  // A form placed inside another window does not close on Escape as a dialog window does.
  if (!isWindow() && aEvent->key() == Qt::Key_Escape) {
    QWidget::keyPressEvent(aEvent);
    return;
  }
  QDialog::keyPressEvent(aEvent);
}

void TfrmCustom::wheelEvent(QWheelEvent* aEvent) {
  bool handled = false;
  FormMouseWheel(this, aEvent->modifiers(), aEvent->angleDelta().y(), aEvent->position().toPoint(), handled);
  if (handled) aEvent->accept();
  else QDialog::wheelEvent(aEvent);
}

// FormCloseQuery can refuse before FormClose is asked for the action. The action starts as caHide,
// so a form without hooks simply closes.
bool TfrmCustom::QueryClose() {
  bool canClose = true;
  FormCloseQuery(this, canClose);
  if (!canClose) return false;
  TCloseAction action = TCloseAction::caHide;
  FormClose(this, action);
  switch (action) {
    case TCloseAction::caNone: return false;
    case TCloseAction::caHide: return true;
    // Deleted later, from the event loop, because the form is still handling its own close at this
    // point.
    case TCloseAction::caFree: deleteLater(); return true;
    case TCloseAction::caMinimize: showMinimized(); return false;
  }
  return false;
}

void TfrmCustom::closeEvent(QCloseEvent* aEvent) {
  // A hook that calls close() again during QueryClose lands here and is accepted without a second
  // question.
  if (FClosing) {
    aEvent->accept();
    return;
  }
  FClosing = true;
  const bool close = QueryClose();
  FClosing = false;
  if (close) aEvent->accept();
  else aEvent->ignore();
}

// accept() and reject() end up here, so the hooks can refuse those as well. On a refusal the
// dialog stays open and no result is set.
void TfrmCustom::done(int aResult) {
  if (!FClosing) {
    FClosing = true;
    const bool close = QueryClose();
    FClosing = false;
    if (!close) return;
  }
  QDialog::done(aResult);
}

}  // namespace app
