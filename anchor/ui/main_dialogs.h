#pragma once
// The questions and file names the main window asks the user for, and what it hands to the
// desktop (documents, the update client, modal boxes), behind one seam so that tests script
// the answers. The program uses TQtMainDialogs (message boxes, file dialogs, the desktop).

#include <QString>
#include <memory>

class QDialog;

namespace anchor::ui {

enum class TAnswer { Yes, No, Cancel };

/// What a file dialog keeps between two uses.
struct TFileDialogState {
  QString InitialDir;
  QString FileName;
  QString DefaultExt;
  /// The file types in the Windows form ("Velk - Anchors|*.tqp|All files|*.*"); the dialog
  /// shows them through app::QtNameFilter.
  QString Filter;
};

class IMainDialogs {
 public:
  virtual ~IMainDialogs() = default;
  /// A confirmation box with Yes, No and Cancel; closing it is Cancel.
  virtual TAnswer AskYesNoCancel(const QString& aText) = 0;
  /// An error box with an OK button.
  virtual void ShowError(const QString& aText) = 0;
  /// A warning box with an OK button.
  virtual void ShowWarning(const QString& aText) = 0;
  /// The chosen file, or an empty text when the user cancelled.
  virtual QString ExecuteOpen(const TFileDialogState& aState) = 0;
  /// The chosen file (the dialog asks before overwriting), or an empty text.
  virtual QString ExecuteSave(const TFileDialogState& aState) = 0;
  /// Opens a checked local file with the desktop's viewer (never through a shell).
  virtual void OpenDocument(const QString& aFileName) = 0;
  /// Starts a program without arguments, detached, in aWorkingDirectory.
  virtual void StartProgram(const QString& aFileName, const QString& aWorkingDirectory) = 0;
  /// Shows a dialog modally until it closes.
  virtual void ExecuteModal(QDialog& aDialog) = 0;
};

std::unique_ptr<IMainDialogs> NewQtMainDialogs();

}  // namespace anchor::ui
