/*
 * Builds a fixed-size progress dialog and turns the user's ways of stopping the work into one
 * cancel notification. The Cancel button, a close by the window system and reject() meet in
 * MarkCancelled, whose flag holds further notifications back until FormShow clears it. The bar's
 * position reaches the task-bar object through a signal, and that object is active between
 * FormShow and FormClose.
 */
#include "app/forms/frm_progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_texts.h"

namespace app {

TdxTaskbarProgress::TdxTaskbarProgress(QObject* aParent) : QObject(aParent) {}

// The old connection goes first, so linking again never leaves two bars feeding one position. Null
// unlinks and keeps the last position.
void TdxTaskbarProgress::SetLinkedComponent(TcxProgressBar* aBar) {
  QObject::disconnect(FLink);
  FLinked = aBar;
  if (!aBar) return;
  FPosition = aBar->Fraction();
  // With this object as context the connection ends when either side is destroyed; FLinked is a
  // QPointer and turns null with its bar.
  FLink = connect(aBar, &TcxProgressBar::PositionChanged, this, [this] {
    if (FLinked) FPosition = FLinked->Fraction();
  });
}

namespace {

// A layout item without a caption that holds one control.
QWidget* LayoutItem(QWidget* aParent, QWidget* aControl, const QString& aName) {
  auto* item = new QWidget(aParent);
  item->setObjectName(aName);
  auto* layout = new QHBoxLayout(item);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(aControl);
  return item;
}

}  // namespace

TfrmProgress::TfrmProgress(QWidget* aOwner) : TfrmCustom(aOwner) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);

  // The layout shows the form's colour through it.
  lcMain->setAutoFillBackground(false);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xE3, 0xE4, 0xE4));
  setPalette(colours);
  SetLookAndFeel(lfAnchorInputForm());

  lblStatus = new TcxLabel;
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->SetTransparent(true);
  QPalette labelColours = lblStatus->palette();
  labelColours.setColor(QPalette::WindowText, Qt::black);
  lblStatus->setPalette(labelColours);

  pbProgress = new TcxProgressBar;
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  pbProgress->SetMax(100.0);

  liStatus = LayoutItem(lcMain, lblStatus, QStringLiteral("liStatus"));
  liProgress = LayoutItem(lcMain, pbProgress, QStringLiteral("liProgress"));
  lgMain->addWidget(liStatus);
  lgMain->addWidget(liProgress);

  // Without the '&' the button shows plain text and gets no Alt shortcut.
  btnCancel = new QPushButton(QString::fromStdString(MsgDlgText(TMsgDlgText::mdtCancel)).remove(u'&'), lcMain);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setVisible(false);
  lgMain->addWidget(btnCancel, 0, Qt::AlignRight);
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });

  tbpProgress = new TdxTaskbarProgress(this);
  tbpProgress->setObjectName(QStringLiteral("tbpProgress"));
  tbpProgress->SetLinkedComponent(pbProgress);
  tbpProgress->SetPosition(0.0);

  UpdateSize();
}

// The task-bar object is a child of the dialog, so QObject's destructor deletes it only after this
// body has run.
TfrmProgress::~TfrmProgress() {
  if (tbpProgress) tbpProgress->SetActive(false);
}

QString TfrmProgress::LabelCaption() const { return lblStatus->text(); }
void TfrmProgress::SetLabelCaption(const QString& aValue) { lblStatus->setText(aValue); }
double TfrmProgress::ProgressMin() const { return pbProgress->Min(); }
void TfrmProgress::SetProgressMin(double aValue) { pbProgress->SetMin(aValue); }
double TfrmProgress::ProgressMax() const { return pbProgress->Max(); }
void TfrmProgress::SetProgressMax(double aValue) { pbProgress->SetMax(aValue); }
double TfrmProgress::ProgressCurrent() const { return pbProgress->Position(); }
void TfrmProgress::SetProgressCurrent(double aValue) { pbProgress->SetPosition(aValue); }
void TfrmProgress::SetProgressMarquee(bool aValue) { pbProgress->SetMarquee(aValue); }

void TfrmProgress::SetCanCancel(bool aValue) {
  FCanCancel = aValue;
  btnCancel->setVisible(aValue);
  UpdateSize();
}

// The fixed size has to be set anew whenever the button comes or goes. A button hint of 24 and a
// spacing of 2 make the height 72 + 24 + 2 = 98.
void TfrmProgress::UpdateSize() {
  int height = kClientHeight;
  if (FCanCancel) height += btnCancel->sizeHint().height() + lgMain->spacing();
  setFixedSize(kClientWidth, height);
}

// The flag is set before the callback runs, so a callback that calls Cancel() again returns here
// instead of recursing.
void TfrmProgress::MarkCancelled() {
  if (FCancelled) return;
  FCancelled = true;
  if (FOnCancel) FOnCancel();
}

// close() raises no spontaneous event, so closeEvent would not mark this cancel; it is marked here
// first.
void TfrmProgress::Cancel() {
  MarkCancelled();
  close();
}

void TfrmProgress::FormShow(QObject* aSender) {
  TfrmCustom::FormShow(aSender);
  FCancelled = false;
  // Centred on the main window.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
  // An owner centred at (500, 400) puts the 336 x 72 dialog at (333, 365), as its own rect centre
  // is (167, 35).
  if (owner && owner != this) move(owner->frameGeometry().center() - rect().center());
  tbpProgress->SetActive(true);
}

void TfrmProgress::FormClose(QObject* aSender, TCloseAction& aAction) {
  TfrmCustom::FormClose(aSender, aAction);
  tbpProgress->SetActive(false);
}

void TfrmProgress::closeEvent(QCloseEvent* aEvent) {
  // The window's own close button; the program's close() is no cancel.
  if (aEvent->spontaneous()) MarkCancelled();
  TfrmCustom::closeEvent(aEvent);
}

// QDialog turns Escape into reject() without a close event from the window system, so the cancel
// is marked here.
void TfrmProgress::reject() {
  MarkCancelled();
  TfrmCustom::reject();
}

}  // namespace app
