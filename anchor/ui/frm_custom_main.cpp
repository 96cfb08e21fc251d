/*
 * Turns the events of a main window into calls of virtual hooks whose default bodies are empty,
 * and reads the hooks' reference parameters to decide whether Qt goes on with the event. The
 * constructor sets up a borderless vertical layout as the client area. InitControlTags and
 * AfterCreate run from Create, because a virtual call in this constructor would not reach the
 * descendant.
 */
#include "anchor/ui/frm_custom_main.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/forms/frm_custom.h"

namespace anchor::ui {

TfrmCustomMain::TfrmCustomMain(QWidget* aOwner) : QMainWindow(aOwner) {
  lcMain = new QWidget(this);
  lcMain->setObjectName("lcMain");
  lgMain = new QVBoxLayout(lcMain);
  lgMain->setContentsMargins(0, 0, 0, 0);
  lgMain->setSpacing(0);
  setCentralWidget(lcMain);
  QFont f = font();
  f.setFamily("Tahoma");
  f.setPixelSize(11);
  setFont(f);
}

TfrmCustomMain::~TfrmCustomMain() = default;

void TfrmCustomMain::FormShow(QObject*) {}
void TfrmCustomMain::FormResize(QObject*) {}
void TfrmCustomMain::FormKeyDown(QObject*, std::uint16_t&, Qt::KeyboardModifiers) {}
void TfrmCustomMain::FormClose(QObject*) {}
void TfrmCustomMain::FormCloseQuery(QObject*, bool&) {}
void TfrmCustomMain::InitControlTags() {}
void TfrmCustomMain::InitEditors() {}
void TfrmCustomMain::FormMouseWheel(QObject*, Qt::KeyboardModifiers, int, QPoint, bool&) {}
void TfrmCustomMain::Init() {}
void TfrmCustomMain::NotifyChange(int) {}
void TfrmCustomMain::LoadResStrings() {}
void TfrmCustomMain::UpdateVisibilities() {}
void TfrmCustomMain::ActButtonExecute(QObject*) {}

// Takes the width the layout asks for; when it hints no positive width, the window's present width
// stands in.
int TfrmCustomMain::UsualWidth() const {
  const QSize hint = lgMain->sizeHint();
  return hint.isValid() && hint.width() > 0 ? hint.width() : width();
}

int TfrmCustomMain::UsualHeight() const {
  const QSize hint = lgMain->sizeHint();
  return hint.isValid() && hint.height() > 0 ? hint.height() : height();
}

void TfrmCustomMain::showEvent(QShowEvent* aEvent) {
  QMainWindow::showEvent(aEvent);
  // Spontaneous show events come from the window system, for instance on restoring a minimized
  // window, and do not run FormShow.
  if (!aEvent->spontaneous()) FormShow(this);
}

void TfrmCustomMain::resizeEvent(QResizeEvent* aEvent) {
  QMainWindow::resizeEvent(aEvent);
  FormResize(this);
}

void TfrmCustomMain::keyPressEvent(QKeyEvent* aEvent) {
  std::uint16_t key = app::TfrmCustom::VirtualKey(aEvent->key());
  FormKeyDown(this, key, aEvent->modifiers());
  // A hook consumes a key by setting it to 0; QMainWindow then does not see it.
  if (key == 0) return;
  QMainWindow::keyPressEvent(aEvent);
}

void TfrmCustomMain::wheelEvent(QWheelEvent* aEvent) {
  bool handled = false;
  FormMouseWheel(this, aEvent->modifiers(), aEvent->angleDelta().y(), aEvent->position().toPoint(), handled);
  if (handled) aEvent->accept();
  else QMainWindow::wheelEvent(aEvent);
}

void TfrmCustomMain::closeEvent(QCloseEvent* aEvent) {
  bool canClose = true;
  FormCloseQuery(this, canClose);
  if (!canClose) {
    aEvent->ignore();
    return;
  }
  // Reached only after FormCloseQuery has left canClose true.
  FormClose(this);
  QMainWindow::closeEvent(aEvent);
}

}  // namespace anchor::ui
