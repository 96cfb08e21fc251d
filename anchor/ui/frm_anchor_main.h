#pragma once
// TfrmAnchorMain: AnchorStudio's main window. It owns the seven tab pages, the graphic page,
// the plausibility panel and the progress dialog, hands every change code of the project to
// them, starts calculations on a TCalcThread and runs the file commands.
//
// At most one calculation is current. A new one abandons the previous run, which then
// delivers nothing. Closing the window abandons the current run and joins every run before the
// window goes, so no late progress or end call reaches a freed window.

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "anchor/ui/frm_custom_main.h"
#include "anchor/ui/main_dialogs.h"
#include "calc/calc_thread.h"
#include "model/enums/anchor_types.h"
#include "model/enums/common_types.h"
#include "model/enums/duebel_types.h"

class QAction;
class QMenu;
class QTabBar;
class QToolBar;
class QToolButton;

namespace app {
class TCustomEditors;
class TToStr;
class TfrmCustom;
class TfrmProgress;
}
namespace calc {
class TDuebelPlausibilityList;
}
namespace model {
class TLand;
class TSprache;
}

namespace anchor::ui {

class TfrmProjectInfo;
class TfrmMaterial;
class TfrmGeometry;
class TfrmAnchorPlate;
class TfrmLoads;
class TfrmResult;
class TfrmReport;
class TfrmGraphic;
class TfrmPlausibility;

/// Runs the calculation thread's tasks on the main thread as posted events. Tasks still queued
/// when the object goes are dropped with it.
class TMainThreadQueue : public QObject, public calc::IMainThreadQueue {
  Q_OBJECT
 public:
  using QObject::QObject;
  void Post(std::function<void()> aTask) override;

 protected:
  bool event(QEvent* aEvent) override;
};

class TfrmAnchorMain : public TfrmCustomMain {
  Q_OBJECT
 public:
  /// The checks of the whole project; they add their messages to the given list.
  using TGlobalCheck = std::function<void(calc::TDuebelPlausibilityList& aList)>;

  /// The window of the data module that lives (app::dmAnchor()). aArguments are the command
  /// line's arguments after the program; the first, when it names an existing file, is opened.
  TfrmAnchorMain(QWidget* aOwner, QStringList aArguments = {}, std::unique_ptr<IMainDialogs> aDialogs = {});
  ~TfrmAnchorMain() override;

  // Members of the form description.
  QTabBar* tcMain = nullptr;
  QWidget* pnlInput = nullptr;
  QWidget* pnlGraphic = nullptr;
  QToolButton* btnPrev = nullptr;
  QWidget* pnlPlausibility = nullptr;
  QToolButton* btnNext = nullptr;
  QToolBar* barMain = nullptr;
  QMenu* bpmLanguage = nullptr;
  QMenu* bpmCountry = nullptr;
  QMenu* bpmDesignMethod = nullptr;
  QMenu* bpmUnitSystem = nullptr;
  TFileDialogState dlgOpen;
  TFileDialogState dlgSave;

  /// The action with that tag (13 to 36); nullptr for an unused tag.
  QAction* Action(int aTag) const;

  // The pages.
  TfrmProjectInfo* FormProjectInfo() const { return FFormProjectInfo.get(); }
  TfrmMaterial* FormMaterial() const { return FFormMaterial.get(); }
  TfrmGeometry* FormGeometry() const { return FFormGeometry.get(); }
  TfrmAnchorPlate* FormAnchorPlate() const { return FFormAnchorPlate.get(); }
  TfrmLoads* FormLoads() const { return FFormLoads.get(); }
  TfrmResult* FormResult() const { return FFormResult.get(); }
  TfrmReport* FormReport() const { return FFormReport.get(); }
  TfrmGraphic* FormGraphic() const { return FFormGraphic.get(); }
  app::TfrmProgress* FormProgress() const { return FFormProgress.get(); }
  TfrmPlausibility* FormPlausibility() const { return FFormPlausibility.get(); }
  /// The manual (the help document) in the current language inside the documentation folder;
  /// empty when there is none.
  std::string HelpFile() const;
  /// The running calculation, or nullptr.
  calc::TCalcThread* CalcThread() const { return FCalcThread.get(); }
  /// Calculations started since the window was made.
  int CalculationsStarted() const { return FCalculationsStarted; }
  /// Results taken into the data module since the window was made.
  int ResultsDelivered() const { return FResultsDelivered; }

  /// The conversion and checks of the next calculations (tests use slow ones).
  void SetCalcServices(std::shared_ptr<calc::ICalcServices> aValue) { FCalcServices = std::move(aValue); }
  /// The global checks run by RunGlobalPlausibility; TGlobalPlausibility unless a test sets others.
  void SetGlobalCheck(TGlobalCheck aValue) { FGlobalCheck = std::move(aValue); }

  void ShowPage(int aPage);
  void NotifyChange(int aLastChangedItem, bool aIsUserAction);
  void CalcAnchor();
  void CalcAnchorID(int aAnchorID);
  void ClearResults();
  void RunGlobalPlausibility();
  bool CanCalculate() const;
  /// The editor binders of the input pages with their pages (none before the pages exist).
  std::vector<std::pair<app::TCustomEditors*, app::TfrmCustom*>> InputEditors() const;
  void UpdateCaption();
  void SetTabIndex(int aIndex);

  // Working settings.
  void ApplyStartupSettings();
  void RestoreWindow();
  void SaveSettings();
  void StoreLanguage();
  void StoreCountry();
  void StoreDesignMethod();
  void StoreUnitSystem();

  // Settings commands and menus.
  void SetUnitSystem(model::TUnitSystem aValue);
  void SetDesignMethod(model::TVerfahrenSelect aMethod, model::TDesignMethodACI318Type aEdition);
  virtual void FillLanguageMenu();
  void FillCountryMenu();
  /// Insertion sort: each entry moves before the first earlier entry whose caption is greater
  /// (ordinal, case-sensitive).
  static void SortMenuByCaption(QMenu* aMenu);
  virtual void LanguageItemClick(QAction* aEntry);
  virtual void CountryItemClick(QAction* aEntry);
  virtual void UpdateLanguageButton();
  virtual void UpdateCountryButton();
  void UpdateDesignMethodCaption();
  void UpdateUnitSystemCaption();
  /// The language or country an entry of the two menus refers to; nullptr for another entry.
  model::TSprache* LanguageOf(const QAction* aEntry) const;
  model::TLand* CountryOf(const QAction* aEntry) const;

  // Other commands.
  virtual void ShowInfo();
  void ShowDocument();
  void StartUpdateClient();

  // File commands.
  bool CheckSaveModified();
  bool SaveProject(bool aSaveAs);
  void OpenProject();
  virtual bool LoadProject(const QString& aFileName);
  /// Tells the user which values of the opened file could not be read (they have their defaults).
  void ShowLoadWarnings(const std::vector<std::string>& aWarnings);
  /// Tells which stored values lie beyond their fields' limits (kept as stored).
  void ShowLimitWarnings(const std::vector<std::string>& aWarnings);
  /// After a save: names the fields that show a refused text (the file holds the case's value
  /// from before, not the text); nothing when there are none.
  void ShowUnsavedTexts();
  /// Tells the user, once, which products the last load of the product database refused for
  /// their data (the data module's product warnings); nothing when there are none.
  void ShowProductWarnings();
  /// Reloads the anchors for the design case's country. When that fails the user is told why
  /// (the program then offers no anchors); otherwise the refused products, as after start.
  bool ReloadProducts();
  /// Tells the user, once, which settings could not be read or kept (the data module's
  /// settings problems); nothing when there are none. Those of start-up come once the window
  /// shows, later ones as they arrive.
  void ShowSettingsProblems();
  virtual void NewProject();
  void EnableFileActions(bool aEnable);
  void InitFileDialogs();
  QString GetProjectDisplayName() const;

  // Overrides of the base.
  void ActButtonExecute(QObject* aSender) override;
  void FormShow(QObject* aSender) override;
  void FormResize(QObject* aSender) override;
  void FormCloseQuery(QObject* aSender, bool& aCanClose) override;
  void FormClose(QObject* aSender) override;
  void InitControlTags() override;
  void FormMouseWheel(QObject* aSender, Qt::KeyboardModifiers aShift, int aWheelDelta, QPoint aMousePos,
                      bool& aHandled) override;
  void Init() override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  using TfrmCustomMain::NotifyChange;

  void AfterCreate() override;

 protected:
  virtual void CreatePageForms();
  /// Reads the project file into the data module's project; LoadProject's one reading step.
  virtual model::TLoadProjectStatus LoadProjectFile(const QString& aFileName);
  /// Ends the current run without its result and joins every run (closing, destroying).
  void StopCalculations();
  /// The design case takes the entry's country and the anchors are reloaded; false (nothing
  /// done) for the country already set or an entry without country.
  bool ChangeCountry(const QAction* aEntry);
  /// Queues aCode as the change of a setting that the project file keeps, and marks the
  /// project modified.
  void MarkSettingChanged(int aCode);
  /// The questions, error boxes and desktop hand-overs of the window.
  IMainDialogs& Dialogs() const { return *FDialogs; }
  /// The entries of the language menu and their languages.
  const std::map<const QAction*, model::TSprache*>& LanguageEntries() const { return FLanguageEntries; }

 private:
  void CalcThreadTerminate(calc::TCalcThread& aThread);
  void StartCalculation(model::TCalcType aCalcType);
  void ApplyInputWidth(app::TfrmCustom* aPage);
  void Dock(app::TfrmCustom* aPage, QWidget* aPanel);
  QAction* NewAction(int aTag, const char* aName, const char* aIcon);
  /// After a settings command: the result tab replaces the print preview, change 23 is queued,
  /// and 15 when the result page shows.
  void QueueSettingsChanged();
  void TabChanged(int aIndex);
  /// A file command with the file actions disabled while it runs.
  void RunFileCommand(const std::function<void()>& aCommand);
  /// ShowSettingsProblems once control is back in the event loop (from any thread).
  void QueueSettingsProblems();

  QStringList FArguments;
  std::unique_ptr<IMainDialogs> FDialogs;
  std::map<int, QAction*> FActions;
  std::map<const QAction*, model::TSprache*> FLanguageEntries;
  std::map<const QAction*, model::TLand*> FCountryEntries;
  QWidget* FMainClient = nullptr;

  std::unique_ptr<TfrmProjectInfo> FFormProjectInfo;
  std::unique_ptr<TfrmMaterial> FFormMaterial;
  std::unique_ptr<TfrmGeometry> FFormGeometry;
  std::unique_ptr<TfrmAnchorPlate> FFormAnchorPlate;
  std::unique_ptr<TfrmLoads> FFormLoads;
  std::unique_ptr<TfrmResult> FFormResult;
  std::unique_ptr<TfrmReport> FFormReport;
  std::unique_ptr<TfrmGraphic> FFormGraphic;
  std::unique_ptr<app::TfrmProgress> FFormProgress;
  std::unique_ptr<TfrmPlausibility> FFormPlausibility;
  std::unique_ptr<calc::TCalcThread> FCalcThread;
  std::shared_ptr<const app::TToStr> FToStr;

  TMainThreadQueue* FQueue = nullptr;
  std::shared_ptr<calc::ICalcServices> FCalcServices;
  TGlobalCheck FGlobalCheck;
  int FCalculationsStarted = 0;
  int FResultsDelivered = 0;
  bool FStarted = false;
  bool FShown = false;
  std::atomic<bool> FSettingsProblemsQueued{false};
};

}  // namespace anchor::ui
