// The main window's file commands: new, open, save, save as, the question to save a modified
// project, and the caption that names the project.

#include <QFileInfo>
#include <QTabBar>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_anchor_main.h"
#include "anchor/ui/frm_material.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_layout.h"
#include "anchor/ui/page_forms.h"
#include "app/anchor_registry_utils.h"
#include "app/forms/custom_editors.h"
#include "app/language_resources.h"
#include "app/project/anchor_project.h"
#include "app/project/page_values.h"
#include "platform/atomic_file.h"

namespace anchor::ui {

using namespace detail;

namespace {

constexpr int kFileActions[] = {tagNewProject, tagSaveProject, tagSaveProjectAs, tagOpenProject};

constexpr int kTextUnsavedTexts = 20090031;
constexpr const char* kBuiltInUnsavedTexts =
    "The project was saved, but these fields show texts that were not taken; the project holds their values from "
    "before, not the texts:";

// The heading, then the first ten lines, one each (a line break inside a line becomes "; "),
// and how many more there are: many such lines are mostly of one kind, which the first name.
QString FirstLines(const QString& aHeading, const std::vector<std::string>& aLines) {
  constexpr std::size_t kShown = 10;
  QString text = aHeading;
  for (std::size_t i = 0; i < std::min(aLines.size(), kShown); ++i)
    text += "\n" + QString::fromStdString(aLines[i]).replace(QStringLiteral("\r\n"), QStringLiteral("; "));
  if (aLines.size() > kShown) text += QStringLiteral("\n... and %1 more.").arg(aLines.size() - kShown);
  return text;
}

}  // namespace

QString TfrmAnchorMain::GetProjectDisplayName() const {
  const std::string& path = app::dmAnchor()->ProjectFilePath();
  if (path.empty()) return Text(20000095);
  return QFileInfo(QString::fromStdString(path)).fileName();
}

void TfrmAnchorMain::UpdateCaption() {
  app::TdmAnchor* dm = app::dmAnchor();
  QString caption = QString("%1 - %2").arg(ApplicationTitle(), GetProjectDisplayName());
  if (dm->Project() && dm->Project()->Changed()) caption += "*";
  setWindowTitle(caption);
}

void TfrmAnchorMain::InitFileDialogs() {
  app::TAnchorRegistryUtils registry;
  const QString filter = QString("%1|*.%2|%3|*.*").arg(ApplicationTitle(), "tqp", Text(20000630));
  for (TFileDialogState* dialog : {&dlgOpen, &dlgSave}) {
    dialog->DefaultExt = "tqp";
    dialog->Filter = filter;
  }
  if (dlgOpen.InitialDir.isEmpty()) dlgOpen.InitialDir = QString::fromStdString(registry.GetOpenProjectPath());
  if (dlgSave.InitialDir.isEmpty()) dlgSave.InitialDir = QString::fromStdString(registry.GetSaveProjectPath());
}

void TfrmAnchorMain::EnableFileActions(bool aEnable) {
  // Committing a pending edit: the editor loses the focus.
  if (pnlGraphic->isVisible() && pnlGraphic->isEnabled()) pnlGraphic->setFocus();
  for (int tag : kFileActions) Action(tag)->setEnabled(aEnable);
}

bool TfrmAnchorMain::CheckSaveModified() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm->Project() || !dm->Project()->Changed()) return true;
  QString question = Text(20000003);
  question.replace("%s", GetProjectDisplayName());
  switch (FDialogs->AskYesNoCancel(question)) {
    case TAnswer::Yes: return SaveProject(false);
    case TAnswer::No: return true;
    default: return false;
  }
}

bool TfrmAnchorMain::SaveProject(bool aSaveAs) {
  app::TdmAnchor* dm = app::dmAnchor();
  tcMain->setFocus();
  QString file = QString::fromStdString(dm->ProjectFilePath());
  const bool ask = file.isEmpty() || aSaveAs;
  if (ask) {
    file = FDialogs->ExecuteSave(dlgSave);
    if (file.isEmpty()) return false;
  }
  // A failed write is reported and counts as not saved: the project stays modified, so the
  // question to save comes again. A save that could not keep the file's group is a save, and
  // the user is told which group the file has now.
  std::vector<std::string> warnings;
  try {
    const platform::TAtomicWriteWarnings saveWarnings;
    dm->Project()->SaveToFile(file.toStdString());
    warnings = saveWarnings.Texts();
  } catch (const std::exception& e) {
    FDialogs->ShowError(QString::fromStdString(e.what()));
    return false;
  }
  dm->SetProjectFilePath(file.toStdString());
  dm->Project()->SetChanged(false);
  if (ask) {
    const QFileInfo info(file);
    dlgSave.InitialDir = info.absolutePath();
    dlgSave.FileName = info.completeBaseName();
  }
  UpdateCaption();
  ShowUnsavedTexts();
  if (!warnings.empty()) FDialogs->ShowWarning(FirstLines(QStringLiteral("The project was saved, but:"), warnings));
  return true;
}

void TfrmAnchorMain::ShowUnsavedTexts() {
  // A refused text never reached the design case, so the file cannot hold it: the user would
  // find the field's old value on opening the file again.
  std::vector<std::string> lines;
  for (const auto& [editors, page] : InputEditors())
    for (const auto& [tag, unreadable] : editors->Unreadable()) {
      QString caption = EditorCaption(unreadable.Editor.data());
      if (caption.isEmpty()) caption = QString::number(tag);
      lines.push_back(QStringLiteral("%1: %2").arg(caption, unreadable.TypedText).toStdString());
    }
  if (lines.empty()) return;
  FDialogs->ShowWarning(FirstLines(app::LanguageTextOr(kTextUnsavedTexts, kBuiltInUnsavedTexts), lines));
}

void TfrmAnchorMain::OpenProject() {
  if (!CheckSaveModified()) return;
  const QString file = FDialogs->ExecuteOpen(dlgOpen);
  if (file.isEmpty()) return;
  if (LoadProject(file)) {
    const QFileInfo info(file);
    dlgSave.FileName = info.completeBaseName();
    dlgOpen.InitialDir = info.absolutePath();
    dlgOpen.FileName.clear();
    NotifyChange(11, false);
  }
}

bool TfrmAnchorMain::LoadProject(const QString& aFileName) {
  app::TdmAnchor* dm = app::dmAnchor();
  SetTabIndex(1);
  const model::TLand* country = dm->GetCurrentPosition() ? dm->GetCurrentPosition()->Country() : nullptr;
  if (LoadProjectFile(aFileName) != model::TLoadProjectStatus::lpSuccess) {
    // Why the file was refused, under the message (the reason names the file), so that the user
    // can tell a damaged file from one of another program.
    const std::string reason = dm->Project()->LoadError();
    NewProject();
    QString message = Text(20000648);
    // The place in the document ends the reason on a line of its own: one line here.
    if (!reason.empty()) message += "\n" + QString::fromStdString(reason).replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    FDialogs->ShowError(message);
    return false;
  }
  const model::TLand* loaded = dm->GetCurrentPosition() ? dm->GetCurrentPosition()->Country() : nullptr;
  if (loaded != country) {
    // The anchors the running calculation reads are about to be replaced.
    StopCalculations();
    ReloadProducts();
  }
  LoadResStrings();
  dm->SetProjectFilePath(aFileName.toStdString());
  dm->Project()->QueueNotifyChange(3);
  dm->Project()->SetChanged(false);
  UpdateCaption();
  UpdateVisibilities();
  std::vector<std::string> warnings = dm->Project()->LoadWarnings();
  // The pages have shown the loaded case: the material page knows the ranges its products offer.
  if (FFormMaterial)
    if (std::string line = FFormMaterial->UnofferedTemperaturesLoadWarning(dm->Project()->LoadedOldFormat());
        !line.empty())
      warnings.push_back(std::move(line));
  ShowLoadWarnings(warnings);
  // Values beyond their fields' limits are kept as stored, not replaced: the pages mark them
  // and hold the calculation back until they are corrected.
  ShowLimitWarnings(app::ValuesBeyondLimits(*dm->Project(), aFileName.toStdString(), dm->Project()->LoadedOldFormat()));
  return true;
}

void TfrmAnchorMain::ShowLoadWarnings(const std::vector<std::string>& aWarnings) {
  if (aWarnings.empty()) return;
  // The place in the file the reader adds on a line of its own follows the value.
  FDialogs->ShowWarning(FirstLines(QStringLiteral("The project was opened, but some of its values could not be read "
                                                  "or name nothing this program offers; each line says what is used. "
                                                  "Check them before you calculate:"),
                                   aWarnings));
}

void TfrmAnchorMain::ShowLimitWarnings(const std::vector<std::string>& aWarnings) {
  if (aWarnings.empty()) return;
  FDialogs->ShowWarning(FirstLines(QStringLiteral("The project was opened, but some of its values lie outside the "
                                                  "limits of their fields. No calculation runs until they are "
                                                  "corrected:"),
                                   aWarnings));
}

void TfrmAnchorMain::ShowProductWarnings() {
  const std::vector<std::string> lines = app::dmAnchor()->TakeProductWarnings();
  if (lines.empty()) return;
  FDialogs->ShowWarning(FirstLines(
      QStringLiteral("Some products of the product database cannot be calculated with their data and are not "
                     "offered:"),
      lines));
}

bool TfrmAnchorMain::ReloadProducts() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (dm->ReLoadDuebelDB()) {
    ShowProductWarnings();
    return true;
  }
  FDialogs->ShowError(FirstLines(
      QStringLiteral("The products of the product database could not be loaded, so no anchors are offered:"),
      dm->ReloadErrors()));
  return false;
}

void TfrmAnchorMain::ShowSettingsProblems() {
  const std::vector<std::string> lines = app::dmAnchor()->TakeSettingsProblems();
  if (lines.empty()) return;
  FDialogs->ShowWarning(FirstLines(
      QStringLiteral("Some of the stored settings could not be used; the program works with their defaults:"),
      lines));
}

model::TLoadProjectStatus TfrmAnchorMain::LoadProjectFile(const QString& aFileName) {
  try {
    return app::dmAnchor()->Project()->LoadFromFile(aFileName.toStdString());
  } catch (const std::exception&) {
    return model::TLoadProjectStatus::lpError_InvalidFile;
  }
}

void TfrmAnchorMain::NewProject() {
  app::TdmAnchor* dm = app::dmAnchor();
  SetTabIndex(1);
  dm->SetProjectFilePath({});
  dm->Project()->New();
  // A new project holds nothing to save: without this the question to save would come for it.
  dm->Project()->SetChanged(false);
  NotifyChange(3, false);
  NotifyChange(11, false);
}

}  // namespace anchor::ui
