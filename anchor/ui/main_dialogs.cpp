/*
 * Asks the main window's questions and shows its messages and file choices as Qt dialogs, with
 * captions and button texts from the program's own language texts. Boxes and file dialogs take the
 * window active at the call as parent and block until the user answers. A file dialog starts from
 * the caller's state and leaves it unchanged, so the caller stores the new folder and name itself.
 */
#include "anchor/ui/main_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "app/dialog_texts.h"
#include "app/forms/file_dialog_filter.h"

namespace anchor::ui {

namespace {

QString Text(app::TMsgDlgText aText) { return QString::fromStdString(app::MsgDlgText(aText)); }

class TQtMainDialogs : public IMainDialogs {
 public:
  TAnswer AskYesNoCancel(const QString& aText) override {
    QMessageBox box(QMessageBox::Question, Text(app::TMsgDlgText::mdtConfirmation), aText,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(Text(app::TMsgDlgText::mdtYes));
    box.button(QMessageBox::No)->setText(Text(app::TMsgDlgText::mdtNo));
    box.button(QMessageBox::Cancel)->setText(Text(app::TMsgDlgText::mdtCancel));
    // Esc and the window's close button count as Cancel, so closing the box cannot pass for a No.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Yes: return TAnswer::Yes;
      case QMessageBox::No: return TAnswer::No;
      default: return TAnswer::Cancel;
    }
  }
  void ShowError(const QString& aText) override { Show(QMessageBox::Critical, app::TMsgDlgText::mdtError, aText); }
  void ShowWarning(const QString& aText) override { Show(QMessageBox::Warning, app::TMsgDlgText::mdtWarning, aText); }
  QString ExecuteOpen(const TFileDialogState& aState) override {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), {}, Start(aState), app::QtNameFilter(aState.Filter));
  }
  QString ExecuteSave(const TFileDialogState& aState) override {
    // A dialog object, not the static call, because the default suffix has to be set: with "tqp",
    // a typed "plate" comes back as "plate.tqp".
    QFileDialog dialog(QApplication::activeWindow(), {}, Start(aState), app::QtNameFilter(aState.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(aState.DefaultExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
  }
  // The name is taken as a path, not parsed as a URL, so a "#" in it stays part of the file name.
  void OpenDocument(const QString& aFileName) override { QDesktopServices::openUrl(QUrl::fromLocalFile(aFileName)); }
  void StartProgram(const QString& aFileName, const QString& aWorkingDirectory) override {
    QProcess::startDetached(aFileName, {}, aWorkingDirectory);
  }
  void ExecuteModal(QDialog& aDialog) override { aDialog.exec(); }

 private:
  // A box of that kind with its caption and an OK button.
  static void Show(QMessageBox::Icon aIcon, app::TMsgDlgText aCaption, const QString& aText) {
    QMessageBox box(aIcon, Text(aCaption), aText, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(Text(app::TMsgDlgText::mdtOK));
    box.exec();
  }
  // Folder "C:/jobs" and name "plate" give "C:/jobs/plate", which opens the folder with the name
  // filled in; if one is empty, the other stands alone.
  static QString Start(const TFileDialogState& aState) {
    if (aState.FileName.isEmpty()) return aState.InitialDir;
    return aState.InitialDir.isEmpty() ? aState.FileName : aState.InitialDir + "/" + aState.FileName;
  }
};

}  // namespace

std::unique_ptr<IMainDialogs> NewQtMainDialogs() { return std::make_unique<TQtMainDialogs>(); }

}  // namespace anchor::ui
