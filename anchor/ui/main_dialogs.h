#pragma once
// The questions and file names the main window asks the user for, behind one seam so that
// tests script the answers. The program uses TQtMainDialogs (message boxes, file dialogs).

#include <QString>
#include <memory>

namespace anchor::ui {

enum class TAnswer { Yes, No, Cancel };

/// What a file dialog keeps between two uses.
struct TFileDialogState {
  QString InitialDir;
  QString FileName;
  QString DefaultExt;
  QString Filter;
};

class IMainDialogs {
 public:
  virtual ~IMainDialogs() = default;
  /// A confirmation box with Yes, No and Cancel; closing it is Cancel.
  virtual TAnswer AskYesNoCancel(const QString& aText) = 0;
  /// An error box with an OK button.
  virtual void ShowError(const QString& aText) = 0;
  /// The chosen file, or an empty text when the user cancelled.
  virtual QString ExecuteOpen(const TFileDialogState& aState) = 0;
  /// The chosen file (the dialog asks before overwriting), or an empty text.
  virtual QString ExecuteSave(const TFileDialogState& aState) = 0;
};

std::unique_ptr<IMainDialogs> NewQtMainDialogs();

}  // namespace anchor::ui
