/*
 * Builds the application's main window and joins user commands, the current project, the pages and
 * the calculation thread. Commands enter as tagged actions through ActButtonExecute, and project
 * changes enter as numeric codes through NotifyChange, which passes them on to the pages and
 * rebuilds the global findings. Those findings decide whether a calculation may start; its result
 * comes back through the main thread's queue and is copied into the shared data module, from which
 * the tabs and buttons are enabled. The actions must exist before texts are loaded, and
 * AfterCreate must make the pages before most handlers have any effect. On the way out,
 * calculations stop before the pages are freed.
 */
#include "anchor/ui/frm_anchor_main.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/sanitizers.h"
#ifdef SUITE_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/class_registry.h"
#include "anchor/ui/command_pictures.h"
#include "anchor/ui/global_plausibility.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_forms.h"
#include "anchor/ui/page_layout.h"
#include "anchor/ui/report_viewer.h"
#include "anchor/ui/vcl_language_helper.h"
#include "app/anchor_utils.h"
#include "app/config_parameters.h"
#include "app/forms/custom_editors.h"
#include "app/forms/frm_progress.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "calc/plausibility.h"
#include "model/records/dokument.h"

namespace anchor::ui {

using namespace detail;

namespace {

// Tab indexes run from 0 to 6, while ShowPage counts pages from 4 to 10, so the page is the tab
// index plus 4.
constexpr int kTabCount = 7;
// The page number of tab 5: 5 + 4 = 9.
constexpr int kPageResult = 9;
constexpr int kTextCalculate = 20090005;

}  // namespace

namespace {

// Qt is not built with ThreadSanitizer, so the sanitizer does not see that Qt's event queue
// orders a task's posting before its run. It is told so by hand: a release on the task's event
// once the posting thread has written the last of it, an acquire on the main thread before
// anything reads it (delivered, or dropped with the queue). The event's own address keeps each
// hand-off to itself: a write made after a later post stays unordered with an earlier task.
void HandOver([[maybe_unused]] void* aEvent) {
#ifdef SUITE_THREAD_SANITIZER
  __tsan_release(aEvent);
#endif
}
void TakeOver([[maybe_unused]] void* aEvent) {
#ifdef SUITE_THREAD_SANITIZER
  __tsan_acquire(aEvent);
#endif
}

// Carries one task through Qt's event queue. After postEvent the queue owns the event and deletes
// it, whether it was delivered or dropped.
class TTaskEvent : public QEvent {
 public:
  static Type Kind() {
    // A function-local static is initialised once even when several threads arrive together, so
    // all task events share one type number.
    static const Type kKind = static_cast<Type>(registerEventType());
    return kKind;
  }
  explicit TTaskEvent(std::function<void()> aTask) : QEvent(Kind()), FTask(std::move(aTask)) {}
  // The destructor body runs before FTask is destroyed, so a task dropped unrun is also acquired
  // before its captured state is released.
  ~TTaskEvent() override { TakeOver(this); }
  void Run() { FTask(); }

 private:
  std::function<void()> FTask;
};

}  // namespace

// Moves the task into a heap event and queues it for the thread this object lives in; the caller
// doesn't wait for it to run.
void TMainThreadQueue::Post(std::function<void()> aTask) {
  auto* event = new TTaskEvent(std::move(aTask));
  // Has to come before postEvent: once posted, the event may already have been run and deleted by
  // the receiving thread.
  HandOver(event);
  QCoreApplication::postEvent(this, event);
}

// Runs a posted task within the event loop and reports it as handled; other events go on to
// QObject. The cast in the next step is valid because the type number was registered for
// TTaskEvent alone.
bool TMainThreadQueue::event(QEvent* aEvent) {
  TakeOver(aEvent);  // before its type is read; nothing for events no task posted
  if (aEvent->type() != TTaskEvent::Kind()) return QObject::event(aEvent);
  static_cast<TTaskEvent*>(aEvent)->Run();
  return true;
}

// Lays out the empty window: tabs on top, input and graphic panels in the middle, findings between
// the two page buttons below. Pages, actions and texts are added later by CreatePageForms,
// InitControlTags and LoadResStrings. Without dialogs from the caller the Qt ones are used.
TfrmAnchorMain::TfrmAnchorMain(QWidget* aOwner, QStringList aArguments, std::unique_ptr<IMainDialogs> aDialogs)
    : TfrmCustomMain(aOwner),
      FArguments(std::move(aArguments)),
      FDialogs(aDialogs ? std::move(aDialogs) : NewQtMainDialogs()),
      FCalcServices(calc::DefaultCalcServices()),
      FGlobalCheck([](calc::TDuebelPlausibilityList& aList) { TGlobalPlausibility().Check(aList); }) {
  setObjectName("frmAnchorMain");
  // A child of the window, so it is deleted by the QObject base after the destructor body has
  // stopped the calculations that use it.
  FQueue = new TMainThreadQueue(this);
  setMinimumSize(1024, 768);
  resize(1024, 768);

  tcMain = new QTabBar(lcMain);
  tcMain->setObjectName("tcMain");
  tcMain->setUsesScrollButtons(false);
  tcMain->setExpanding(false);
  // Captions stay empty until LoadResStrings. Adding the first tab makes it current, but the
  // signal isn't connected before Init, so no page is shown here.
  for (int i = 0; i < kTabCount; ++i) tcMain->addTab(QString());
  lgMain->addWidget(tcMain);

  FMainClient = new QWidget(lcMain);
  auto* client = new QHBoxLayout(FMainClient);
  client->setContentsMargins(0, 0, 0, 0);
  pnlInput = new QWidget(FMainClient);
  pnlInput->setObjectName("pnlInput");
  (new QVBoxLayout(pnlInput))->setContentsMargins(0, 0, 0, 0);
  pnlGraphic = new QWidget(FMainClient);
  pnlGraphic->setObjectName("pnlGraphic");
  pnlGraphic->setFocusPolicy(Qt::StrongFocus);
  (new QVBoxLayout(pnlGraphic))->setContentsMargins(0, 0, 0, 0);
  client->addWidget(pnlInput);
  // The stretch of 1 gives the scene the width that is left over, as pnlInput gets a fixed width
  // from ApplyInputWidth.
  client->addWidget(pnlGraphic, 1);
  lgMain->addWidget(FMainClient, 1);

  auto* bottom = new QWidget(lcMain);
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(0, 0, 0, 0);
  btnPrev = new QToolButton(bottom);
  btnPrev->setObjectName("btnPrev");
  pnlPlausibility = new QWidget(bottom);
  pnlPlausibility->setObjectName("pnlPlausibility");
  // A plain child widget doesn't paint its palette's Window colour by itself; without this the
  // white set below would not show.
  pnlPlausibility->setAutoFillBackground(true);
  QPalette white = pnlPlausibility->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlPlausibility->setPalette(white);
  pnlPlausibility->setFixedHeight(90);
  (new QVBoxLayout(pnlPlausibility))->setContentsMargins(0, 0, 0, 0);
  btnNext = new QToolButton(bottom);
  btnNext->setObjectName("btnNext");
  row->addWidget(btnPrev);
  row->addWidget(pnlPlausibility, 1);
  row->addWidget(btnNext);
  lgMain->addWidget(bottom);

  barMain = new QToolBar(this);
  barMain->setObjectName("barMain");
  barMain->setMovable(false);
  barMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  barMain->setIconSize(QSize(32, 32));
  addToolBar(Qt::TopToolBarArea, barMain);
  bpmLanguage = new QMenu(this);
  bpmCountry = new QMenu(this);
  bpmDesignMethod = new QMenu(this);
  bpmUnitSystem = new QMenu(this);
}

// Takes the window down in an order that keeps callbacks away from freed objects: settings
// callback, calculations, then pages, then the project's change callback.
TfrmAnchorMain::~TfrmAnchorMain() {
  // The callback captures this window. FormShow installs it in the same step that sets FShown, so
  // without FShown there is nothing to remove.
  if (app::TdmAnchor* dm = app::dmAnchor(); dm && FShown) dm->SetOnSettingsProblem({});
  // Before the pages go, because a run's progress callbacks hold a raw pointer to FFormProgress.
  StopCalculations();
  // A start that broke off in AfterCreate leaves FStarted false, and then no settings are written.
  if (FStarted) SaveSettings();
  // The pages in field order, each field emptied before its form goes.
  auto drop = [](auto& aField) { aField.reset(); };
  // First for a reason: InputEditors, ShowPage and NotifyChange take an empty FFormProjectInfo to
  // mean that there are no pages, so a late call doesn't touch the pages freed after it.
  drop(FFormProjectInfo);
  drop(FFormMaterial);
  drop(FFormGeometry);
  drop(FFormAnchorPlate);
  drop(FFormLoads);
  drop(FFormResult);
  drop(FFormReport);
  drop(FFormGraphic);
  drop(FFormProgress);
  drop(FFormPlausibility);
  if (app::TdmAnchor* dm = app::dmAnchor()) {
    if (dm->Project()) dm->Project()->SetOnChange(nullptr);
  }
  FToStr.reset();
}

// Creates an action whose "tag" property tells ActButtonExecute what to do, and files it under the
// same tag for Action(). A null icon name leaves it without a picture, as with the menu entries.
QAction* TfrmAnchorMain::NewAction(int aTag, const char* aName, const char* aIcon) {
  auto* action = new QAction(this);
  action->setObjectName(aName);
  action->setProperty("tag", aTag);
  if (aIcon) action->setIcon(CommandPicture(aIcon));
  connect(action, &QAction::triggered, this, [this, action] { ActButtonExecute(action); });
  FActions[aTag] = action;
  return action;
}

// Returns nullptr for an unknown tag. Many callers use the result unchecked, so a tag they name
// must have been registered in InitControlTags.
QAction* TfrmAnchorMain::Action(int aTag) const {
  const auto it = FActions.find(aTag);
  return it == FActions.end() ? nullptr : it->second;
}

// Registers the commands and spreads them over page buttons, menus and toolbar. It has to run
// before LoadResStrings, which writes to the actions without testing them.
void TfrmAnchorMain::InitControlTags() {
  NewAction(tagNextTab, "actNextTab", "next");
  NewAction(tagPrevTab, "actPrevTab", "previous");
  NewAction(tagCalculate, "actCalculate", "calculate");
  // A click toggles a checkable action by itself; UpdateVisibilities, called at the end of
  // ActButtonExecute, sets the check marks back to what the current position holds.
  NewAction(tagUnitSystemMetric, "actUnitSystemMetric", nullptr)->setCheckable(true);
  NewAction(tagUnitSystemImperial, "actUnitSystemImperial", nullptr)->setCheckable(true);
  NewAction(tagDesignMethodACI318_08, "actDesignMethodACI318_08", nullptr)->setCheckable(true);
  NewAction(tagDesignMethodACI318_11, "actDesignMethodACI318_11", nullptr)->setCheckable(true);
  NewAction(tagDesignMethodTR029, "actDesignMethodTR029", nullptr)->setCheckable(true);
  NewAction(tagInfo, "actInfo", "info");
  NewAction(tagNewProject, "actNewProject", "new");
  NewAction(tagSaveProject, "actSaveProject", "save");
  NewAction(tagSaveProjectAs, "actSaveProjectAs", "save_as");
  NewAction(tagOpenProject, "actOpenProject", "open");
  NewAction(tagUpdate, "actUpdate", "update");
  NewAction(tagLanguage, "actLanguage", "language");
  NewAction(tagCountry, "actCountry", "country");
  NewAction(tagDesignMethod, "actDesignMethod", "design_method");
  NewAction(tagUnitSystem, "actUnitSystem", "unit_system");
  NewAction(tagHelp, "actHelp", "help");
  NewAction(tagDesignMethodACI318_14, "actDesignMethodACI318_14", nullptr)->setCheckable(true);

  // The buttons mirror their default action, so enabling or retexting the action in
  // UpdateVisibilities or LoadResStrings changes the button as well.
  btnPrev->setDefaultAction(Action(tagPrevTab));
  btnNext->setDefaultAction(Action(tagNextTab));
  bpmDesignMethod->addAction(Action(tagDesignMethodACI318_08));
  bpmDesignMethod->addAction(Action(tagDesignMethodTR029));
  bpmDesignMethod->addAction(Action(tagDesignMethodACI318_11));
  bpmDesignMethod->addAction(Action(tagDesignMethodACI318_14));
  bpmUnitSystem->addAction(Action(tagUnitSystemImperial));
  bpmUnitSystem->addAction(Action(tagUnitSystemMetric));

  // new, open, save, save as | update, help, info | language, country | design method,
  // unit system | calculate
  const int groups[][4] = {{tagNewProject, tagOpenProject, tagSaveProject, tagSaveProjectAs},
                           {tagUpdate, tagHelp, tagInfo, 0},
                           {tagLanguage, tagCountry, 0, 0},
                           {tagDesignMethod, tagUnitSystem, 0, 0},
                           {tagCalculate, 0, 0, 0}};
  // Commands that open a menu instead of acting directly; their toolbar buttons get that menu
  // attached in the loop below.
  const std::map<int, QMenu*> menus = {{tagLanguage, bpmLanguage}, {tagCountry, bpmCountry},
                                       {tagDesignMethod, bpmDesignMethod}, {tagUnitSystem, bpmUnitSystem}};
  bool first = true;
  for (const auto& group : groups) {
    if (!first) barMain->addSeparator();
    first = false;
    for (int tag : group) {
      // Zeros pad the shorter groups to four entries.
      if (tag == 0) continue;
      const auto menu = menus.find(tag);
      if (menu != menus.end()) Action(tag)->setMenu(menu->second);
      barMain->addAction(Action(tag));
      if (menu != menus.end()) {
        // The toolbar creates the button when the action is added, so it can be fetched only after
        // addAction. InstantPopup makes a plain click open the menu.
        if (auto* button = qobject_cast<QToolButton*>(barMain->widgetForAction(Action(tag))))
          button->setPopupMode(QToolButton::InstantPopup);
      }
    }
  }
}

// Brings the window from an empty frame to a filled one: settings, project, pages, an optional
// file from the command line, then menus and texts. Without a usable data module or project it
// ends the application instead.
void TfrmAnchorMain::AfterCreate() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm || dm->Terminated()) {
    // Queued, because quit has no effect while the event loop isn't running yet; the queued call
    // is delivered once it runs.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return;
  }
  ApplyStartupSettings();
  Init();
  app::TAnchorProject* project = dm->Project();
  if (!project) {
    dm->SetTerminated(true);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return;
  }
  project->Init();
  // The callback captures this window, so the destructor takes it off the project again.
  project->SetOnChange([this](std::int32_t aCode, bool aIsUserAction) { NotifyChange(aCode, aIsUserAction); });
  // The second pass comes after project->Init() and with the change callback set. A change
  // reported now reaches NotifyChange, which stops after its switch because there are no pages
  // yet.
  ApplyStartupSettings();
  CreatePageForms();
  // From here on the destructor saves the settings and FormShow tells of settings problems.
  FStarted = true;
  // A name of nothing is passed over; anything else is opened, and what is no project file (a
  // folder, a FIFO) is told with the reason, as a damaged file is.
  if (!FArguments.isEmpty() && QFileInfo::exists(FArguments.front())) {
    LoadProject(FArguments.front());
    FFormGraphic->Aktualisize();
  }
  FillLanguageMenu();
  FillCountryMenu();
  LoadResStrings();
  UpdateVisibilities();
  // Code 3 makes the editors forget unreadable text and refreshes the method and unit captions;
  // the pages receive it as well.
  NotifyChange(3, false);
  // The bar has stood on tab 0 since the constructor, so this is a real change: currentChanged
  // fires and TabChanged shows page 5, the material form.
  SetTabIndex(1);
  // The load at start (and that of a country found here) may have left products out.
  ShowProductWarnings();
}

// The tab signal is connected here and not in the constructor, so that adding the tabs doesn't
// already call ShowPage.
void TfrmAnchorMain::Init() {
  TfrmCustomMain::Init();
  connect(tcMain, &QTabBar::currentChanged, this, [this](int aIndex) { TabChanged(aIndex); });
}

// Creates the pages once and keeps them for the window's life; ShowPage later moves them in and
// out of pnlInput. The text converter comes first, since texts are read through the data module's
// ToStr.
void TfrmAnchorMain::CreatePageForms() {
  app::TdmAnchor* dm = app::dmAnchor();
  FToStr = TClassRegistry::Construct<app::TToStr>();
  dm->SetToStr(FToStr);
  auto page = [](auto& aField) {
    using T = typename std::remove_reference_t<decltype(aField)>::element_type;
    // The form type is deduced from the field. The field is set before Init, so code called from
    // Init already finds the page there.
    aField.reset(app::TfrmCustom::Create<T>(nullptr));
    aField->Init();
  };
  page(FFormProjectInfo);
  page(FFormMaterial);
  page(FFormGeometry);
  page(FFormAnchorPlate);
  page(FFormLoads);
  // The fields are named by their page values' captions, or else by their rows.
  for (const auto& [editors, form] : InputEditors()) NameUnreadableFields(*editors);
  // Set after all the input pages exist, since RunGlobalPlausibility goes through every one of
  // them once FFormMaterial is there.
  FFormMaterial->SetOnFindingsChanged([this] { RunGlobalPlausibility(); });
  FFormGeometry->SetOnFindingsChanged([this] { RunGlobalPlausibility(); });
  FFormAnchorPlate->SetOnFindingsChanged([this] { RunGlobalPlausibility(); });
  // The cast matters: std::any stores the exact type, and a bare nullptr would be kept as
  // nullptr_t, which a cast to QWidget* doesn't match.
  FFormResult = TClassRegistry::Construct<TfrmResult>({std::any(static_cast<QWidget*>(nullptr))});
  FFormResult->Init();
  FFormGraphic.reset(app::TfrmCustom::Create<TfrmGraphic>(nullptr));
  Dock(FFormGraphic.get(), pnlGraphic);
  // A value edited in the scene is the value of a field of these pages.
  FFormGraphic->SetScenePages([this](TScenePage aPage) -> QWidget* {
    switch (aPage) {
      case TScenePage::Geometry: return FFormGeometry.get();
      case TScenePage::AnchorPlate: return FFormAnchorPlate.get();
      case TScenePage::Loads: return FFormLoads.get();
    }
    return nullptr;
  });
  FFormGraphic->Init();
  FFormGraphic->show();
  page(FFormReport);
  // The report keeps the address of a member of the graphic form. The graphic form must therefore
  // be created earlier and freed later, as the destructor does.
  FFormReport->SetMaterialLibrary(&FFormGraphic->GLMaterialLibrary);
  FFormProgress.reset(app::TfrmCustom::Create<app::TfrmProgress>(nullptr));
  FFormPlausibility.reset(app::TfrmCustom::Create<TfrmPlausibility>(nullptr));
  Dock(FFormPlausibility.get(), pnlPlausibility);
  FFormPlausibility->Init();
  FFormPlausibility->show();
}

// Puts a form into a panel as an embedded widget rather than a window of its own. setParent hides
// the widget, so callers show it afterwards. The unique_ptr fields remain the owners: the
// destructor deletes the forms before the panels, and a deleted child leaves its parent's list.
void TfrmAnchorMain::Dock(app::TfrmCustom* aPage, QWidget* aPanel) {
  aPage->setParent(aPanel, Qt::Widget);
  aPanel->layout()->addWidget(aPage);
}

void TfrmAnchorMain::SetTabIndex(int aIndex) { tcMain->setCurrentIndex(aIndex); }

// Tab 0 gives page 4 and tab 6 gives page 10. An index of -1, which Qt sends when no tab is
// current, gives 0, and ShowPage then hides all pages and leaves just the scene.
void TfrmAnchorMain::TabChanged(int aIndex) { ShowPage(aIndex >= 0 && aIndex < kTabCount ? aIndex + 4 : 0); }

// Takes all pages out of the input panel and docks the one asked for. Pages 4 to 8 discard the
// results, page 9 starts a calculation, and page 10 builds the report from the result at hand.
void TfrmAnchorMain::ShowPage(int aPage) {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!FFormProjectInfo || !dm) return;
  // Painting is held back until the end, so the swap doesn't flicker. A path that left early from
  // here on would keep the window frozen.
  lcMain->setUpdatesEnabled(false);
  app::TfrmCustom* pages[] = {FFormProjectInfo.get(), FFormMaterial.get(), FFormGeometry.get(),
                              FFormAnchorPlate.get(), FFormLoads.get(),    FFormResult.get(),
                              FFormReport.get()};
  pnlGraphic->setVisible(true);
  for (app::TfrmCustom* page : pages) {
    page->hide();
    pnlInput->layout()->removeWidget(page);
    // A page without a parent belongs to its unique_ptr field alone until Dock gives it a parent
    // again.
    page->setParent(nullptr, Qt::Widget);
  }
  auto fullWidth = [this] {
    pnlGraphic->setVisible(false);
    // setFixedWidth in ApplyInputWidth pins both minimum and maximum, so both have to be released
    // before the panel can fill the window.
    pnlInput->setMinimumWidth(0);
    pnlInput->setMaximumWidth(QWIDGETSIZE_MAX);
  };
  auto show = [this](app::TfrmCustom* aPage) {
    Dock(aPage, pnlInput);
    aPage->show();
  };
  if (aPage == 4) {
    ClearResults();
    fullWidth();
    show(FFormProjectInfo.get());
  } else if (aPage >= 5 && aPage <= 8) {
    ClearResults();
    // The array starts at page 4: page 7 is pages[3], the anchor plate.
    app::TfrmCustom* page = pages[aPage - 4];
    show(page);
    pnlGraphic->setVisible(true);
    ApplyInputWidth(page);
  } else if (aPage == kPageResult) {
    fullWidth();
    show(FFormResult.get());
    // NotifyChange answers code 15 with CalcAnchor, so opening the result tab leads to a full
    // calculation.
    dm->Project()->QueueNotifyChange(15);
  } else if (aPage == 10) {
    UpdateVisibilities();
    fullWidth();
    // Docked first, so that the build disables the whole window while it runs.
    show(FFormReport.get());
    FFormReport->UpdateReport();
  }
  lcMain->setUpdatesEnabled(true);
}

// Fixes the input panel to the page's usual width plus 10, but at least 325, the constants passed
// through GetResolution. Where that leaves them unchanged, a usual width of 400 gives 410, and one
// of 300 gives 325 because 310 is too small.
void TfrmAnchorMain::ApplyInputWidth(app::TfrmCustom* aPage) {
  const int width = std::max(app::TUtils::GetResolution(325), aPage->UsualWidth() + app::TUtils::GetResolution(10));
  pnlInput->setFixedWidth(width);
}

// Pairs the editors of the five input pages with their forms, as non-owning pointers that are good
// while the pages live. Empty before the pages are created and once the destructor has begun to
// free them.
std::vector<std::pair<app::TCustomEditors*, app::TfrmCustom*>> TfrmAnchorMain::InputEditors() const {
  if (!FFormProjectInfo) return {};
  return {{FFormProjectInfo->FEditors(), FFormProjectInfo.get()},
          {&FFormMaterial->Editors(), FFormMaterial.get()},
          {&FFormGeometry->Editors(), FFormGeometry.get()},
          {FFormAnchorPlate->FEditors(), FFormAnchorPlate.get()},
          {FFormLoads->FEditors(), FFormLoads.get()}};
}

// Receives the project's change codes. The window does its own part first, then hands the code,
// known or not, to the pages, and last rebuilds the findings so that they reflect what the pages
// have taken over. The scene isn't among those pages and is refreshed here for code 11.
void TfrmAnchorMain::NotifyChange(int aLastChangedItem, bool) {
  switch (aLastChangedItem) {
    case 3:
      // Every editor is filled from the design case again: no typed text is left.
      for (const auto& [editors, page] : InputEditors()) editors->ForgetUnreadable();
      UpdateDesignMethodCaption();
      UpdateUnitSystemCaption();
      break;
    case 11:
      if (FFormGraphic) FFormGraphic->Aktualisize();
      break;
    case 12: UpdateVisibilities(); break;
    // Starts the run before the pages hear of the code; the run's end arrives separately in
    // CalcThreadTerminate.
    case 15: CalcAnchor(); break;
    case 21: LoadResStrings(); break;
    default: break;
  }
  if (!FFormProjectInfo) return;
  app::TfrmCustom* pages[] = {FFormProjectInfo.get(), FFormMaterial.get(), FFormGeometry.get(),
                              FFormAnchorPlate.get(), FFormLoads.get(),    FFormResult.get(),
                              FFormReport.get(),      FFormPlausibility.get()};
  for (app::TfrmCustom* page : pages) page->NotifyChange(aLastChangedItem);
  RunGlobalPlausibility();
  UpdateCaption();
}

// Rebuilds the global findings from nothing, so a finding that no longer holds disappears by not
// being added again. The general check comes first, then the pages' own findings, then fields
// whose text can't be read. It ends in UpdateVisibilities because an error in the list blocks
// Calculate and the last two tabs.
void TfrmAnchorMain::RunGlobalPlausibility() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm || !dm->Result()) return;
  calc::TDuebelPlausibilityList& list = *dm->Result()->PlausibilityGlobalList();
  list.Clear();
  if (FGlobalCheck) FGlobalCheck(list);
  // The input pages add what they noticed themselves (stored values beyond their limits, a
  // stored temperature range that no product offers); a value beyond its limits, typed or
  // stored, holds the calculation back until it is in range.
  if (FFormMaterial) {
    FFormMaterial->AddPlausibilities(list);
    FFormGeometry->AddPlausibilities(list);
    FFormAnchorPlate->AddPlausibilities(list);
  }
  if (FFormLoads) FFormLoads->AddPlausibilities(list);
  for (const auto& [editors, page] : InputEditors()) AddUnreadableFields(*editors, *page, list);
  // Sorted after the last contribution, so that page findings fall in among the general ones
  // before the list is displayed.
  if (FFormMaterial || FFormLoads) list.Sort();
  if (FFormPlausibility) FFormPlausibility->UpdatePlausibilities();
  UpdateVisibilities();
}

// Discards the results when the input may change or a new run begins. Needs a data module with a
// result object.
void TfrmAnchorMain::ClearResults() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (FFormResult) FFormResult->ClearResult();
  // Reset before the list is emptied, so that the current result doesn't point to an entry that is
  // gone.
  dm->SetCurrentAnchorResult(nullptr);
  dm->Result()->DuebelResultList()->Clear();
  // Also turns off the report tab, since UpdateVisibilities finds no current result any more.
  RunGlobalPlausibility();
}

// An error among the global findings forbids calculating; other findings don't. The answer is as
// fresh as the last RunGlobalPlausibility.
bool TfrmAnchorMain::CanCalculate() const {
  app::TdmAnchor* dm = app::dmAnchor();
  return dm && dm->Result() && !dm->Result()->PlausibilityGlobalList()->HasError();
}

void TfrmAnchorMain::CalcAnchor() { StartCalculation(model::TCalcType::ctAll); }

// Calculates one anchor, looked up by ID in the ACI list or, for TR029 or without a position, in
// the EU list. If an ID occurs twice the last match counts; without a match the current anchor
// becomes nullptr.
void TfrmAnchorMain::CalcAnchorID(int aAnchorID) {
  app::TdmAnchor* dm = app::dmAnchor();
  const app::TAnchorPosition* position = dm->GetCurrentPosition();
  model::TCustomDuebel* anchor = nullptr;
  if (position && position->DesignMethod() != model::TVerfahrenSelect::veTR029) {
    if (const auto& list = dm->CurrentAnchorList_ACI())
      for (model::TCustomDuebel* d : *list) if (d->ID() == aAnchorID) anchor = d;
  } else {
    if (const auto& list = dm->CurrentAnchorList_EU())
      for (model::TCustomDuebel* d : *list) if (d->ID() == aAnchorID) anchor = d;
  }
  dm->SetCurrentAnchor(anchor);
  StartCalculation(model::TCalcType::ctSingle);
}

// Starts a calculation on its own thread, working from a snapshot of the position and the anchor
// lists. The old results are cleared first, which also rebuilds the findings, so CanCalculate
// judges the present input.
void TfrmAnchorMain::StartCalculation(model::TCalcType aCalcType) {
  app::TdmAnchor* dm = app::dmAnchor();
  ClearResults();
  if (!CanCalculate()) return;
  // FCalcThread holds one run at a time, so an earlier one is given up before the new one takes
  // its place.
  if (FCalcThread) {
    FCalcThread->Abandon();
    FCalcThread.reset();
  }
  FFormProgress->setWindowTitle(Text(20000042));
  FFormProgress->SetLabelCaption(Text(20000226));
  FFormProgress->show();
  // Draws the dialog at once; the snapshot below is taken on this thread, and until it is done the
  // event loop can't paint.
  FFormProgress->repaint();

  std::vector<model::TCustomDuebel*> listEU, listACI;
  if (const auto& list = dm->CurrentAnchorList_EU()) for (model::TCustomDuebel* d : *list) listEU.push_back(d);
  if (const auto& list = dm->CurrentAnchorList_ACI()) for (model::TCustomDuebel* d : *list) listACI.push_back(d);
  // If the snapshot or the thread object can't be made, FCalcThread stays empty, the progress
  // dialog closes and the message is shown.
  try {
    auto snapshot = calc::TCalcSnapshot::Take(*dm->GetCurrentPosition(), aCalcType, dm->CurrentAnchor(), listEU, listACI);
    FCalcThread = std::make_unique<calc::TCalcThread>(aCalcType, std::move(snapshot), *FQueue, FCalcServices);
  } catch (const std::exception& e) {
    FFormProgress->close();
    FDialogs->ShowError(QString::fromStdString(e.what()));
    return;
  }
  // The callbacks capture this raw pointer, so the dialog has to outlive the run; StopCalculations
  // sees to that before the pages are freed.
  app::TfrmProgress* progress = FFormProgress.get();
  FCalcThread->SetOnInitProgress([progress](std::int32_t aCount) {
    progress->SetProgressMin(0);
    progress->SetProgressCurrent(0);
    progress->SetProgressMax(aCount);
  });
  FCalcThread->SetOnUpdateProgress([progress](std::int32_t aValue) { progress->SetProgressCurrent(aValue); });
  FCalcThread->SetOnTerminate([this](calc::TCalcThread& aThread) { CalcThreadTerminate(aThread); });
  ++FCalculationsStarted;
  // Last, so that the callbacks are in place before the run can report anything.
  FCalcThread->Start();
}

// Ends a run. With a result, the data module, the findings and the result page are brought up to
// date; without one, the results stay as empty as StartCalculation left them.
void TfrmAnchorMain::CalcThreadTerminate(calc::TCalcThread& aThread) {
  app::TdmAnchor* dm = app::dmAnchor();
  if (aThread.HasResult()) {
    ++FResultsDelivered;
    // Copied into the data module's own result, because the thread object is given up at the end
    // of this call.
    dm->Result()->Assign(*aThread.CalcResult());
    // The global findings are part of the result object just assigned to, so they are built again.
    RunGlobalPlausibility();
    // Taken from the data module's copy and not from the thread's result, so it stays valid after
    // the run is gone.
    dm->SetCurrentAnchorResult(dm->Result()->GetCurrentDuebelResult());
    FFormResult->UpdateResult();
  }
  FFormProgress->close();
  // The run ends here; its state stays alive until the queue has finished this call.
  std::unique_ptr<calc::TCalcThread> ended = std::move(FCalcThread);
  RunGlobalPlausibility();
  UpdateVisibilities();
  if (FFormResult->isVisible() && FFormResult->grdResult) FFormResult->grdResult->setFocus();
}

// Gives up the current run and waits for the calculation threads. FormClose and the destructor
// both call it; a second call finds FCalcThread empty. The join doesn't depend on that field,
// because StartCalculation empties it for the runs it abandons.
void TfrmAnchorMain::StopCalculations() {
  if (FCalcThread) {
    FCalcThread->Abandon();
    FCalcThread.reset();
  }
  calc::JoinCalcThreads();
  if (FFormProgress) FFormProgress->close();
}

// Copies the text of the chosen method's menu entry to the toolbar button. An ACI edition other
// than 08 or 14 shows as 11, and a method other than ACI 318 shows as TR029.
void TfrmAnchorMain::UpdateDesignMethodCaption() {
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  if (!position) return;
  int tag = tagDesignMethodTR029;
  if (position->DesignMethod() == model::TVerfahrenSelect::veACI318) {
    switch (position->DesignMethodACI318()) {
      case model::TDesignMethodACI318Type::dmACI318_08: tag = tagDesignMethodACI318_08; break;
      case model::TDesignMethodACI318Type::dmACI318_14: tag = tagDesignMethodACI318_14; break;
      default: tag = tagDesignMethodACI318_11; break;
    }
  }
  Action(tagDesignMethod)->setText(Action(tag)->text());
}

void TfrmAnchorMain::UpdateUnitSystemCaption() {
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  if (!position) return;
  const int tag =
      position->GetUnitSystem() == model::TUnitSystem::usImperial ? tagUnitSystemImperial : tagUnitSystemMetric;
  Action(tagUnitSystem)->setText(Action(tag)->text());
}

// Puts the texts of the current language everywhere: tabs, actions, menus, file dialogs and pages.
// It runs at start and again whenever code 21 arrives.
void TfrmAnchorMain::LoadResStrings() {
  app::TdmAnchor* dm = app::dmAnchor();
  setUpdatesEnabled(false);
  TVclLanguageHelper::SetVclResourceStringsByLCID(dm->CurrentLanguageID());
  QApplication::setApplicationDisplayName(QString());
  QApplication::setApplicationName(ApplicationTitle());
  // One entry per tab, in tab order. Another tab needs a caption here, a page in ShowPage and a
  // higher kTabCount.
  const int tabTexts[kTabCount] = {20000103, 20000092, 20000079, 20000015, 20000043, 20000071, 20000064};
  for (int i = 0; i < kTabCount; ++i) tcMain->setTabText(i, Text(tabTexts[i]));
  const std::pair<int, int> captions[] = {{tagUnitSystemMetric, 20000182}, {tagUnitSystemImperial, 20000183},
                                          {tagLanguage, 20000117}};
  for (const auto& [tag, id] : captions) Action(tag)->setText(Text(id));
  const std::pair<int, int> hints[] = {{tagInfo, 20000225},        {tagNewProject, 20000847},
                                       {tagSaveProject, 20000110}, {tagSaveProjectAs, 20000238},
                                       {tagOpenProject, 20000096}, {tagUpdate, 20000468},
                                       {tagHelp, 20000085}};
  // The large buttons show no captions of their own: the hint is what the user reads.
  for (const auto& [tag, id] : hints) {
    Action(tag)->setToolTip(Text(id));
    Action(tag)->setText(Text(id));
  }
  // Calculate and the two page buttons carry no text of the system's own; a button that
  // shows only its picture still says what it does.
  Action(tagCalculate)->setText(app::LanguageTextOr(kTextCalculate, "Calculate"));
  Action(tagCalculate)->setToolTip(Action(tagCalculate)->text());
  Action(tagPrevTab)->setToolTip(Text(20000310));
  Action(tagNextTab)->setToolTip(Text(20000297));
  const app::TToStr& toStr = dm->ToStr();
  using model::TDesignMethodACI318Type;
  using model::TVerfahrenSelect;
  const auto method = [&](TVerfahrenSelect aMethod, TDesignMethodACI318Type aEdition) {
    return QString::fromStdString(toStr.Designmethod(aMethod, aEdition));
  };
  Action(tagDesignMethodACI318_08)->setText(method(TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_08));
  Action(tagDesignMethodACI318_11)->setText(method(TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_11));
  Action(tagDesignMethodACI318_14)->setText(method(TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_14));
  Action(tagDesignMethodTR029)->setText(method(TVerfahrenSelect::veTR029, TDesignMethodACI318Type::dmACI318_None));
  UpdateLanguageButton();
  UpdateCountryButton();
  InitFileDialogs();
  UpdateCaption();
  // These two copy the text of menu entries set above; called earlier, they would still show the
  // former language.
  UpdateDesignMethodCaption();
  UpdateUnitSystemCaption();
  if (FFormProjectInfo) {
    app::TfrmCustom* pages[] = {FFormProjectInfo.get(), FFormMaterial.get(), FFormGeometry.get(),
                                FFormAnchorPlate.get(), FFormLoads.get(),    FFormGraphic.get(),
                                FFormResult.get(),      FFormReport.get(),   FFormPlausibility.get()};
    for (app::TfrmCustom* page : pages) page->LoadResStrings();
    // ShowPage docks one page at a time, so the first visible one ends the search. Its width is
    // applied again because new captions can change UsualWidth.
    app::TfrmCustom* inputs[] = {FFormMaterial.get(), FFormGeometry.get(), FFormAnchorPlate.get(), FFormLoads.get()};
    for (app::TfrmCustom* page : inputs) {
      if (page->isVisible()) {
        ApplyInputWidth(page);
        break;
      }
    }
  }
  setUpdatesEnabled(true);
}

// Empty when the data module, its reader or the document list is missing; otherwise whatever
// GetDocument finds as the help document for the current language.
std::string TfrmAnchorMain::HelpFile() const {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm || !dm->DuebelDBReader()) return {};
  const model::IDokumentNummerList documents = dm->DuebelDBReader()->Dokumente();
  if (!documents) return {};
  return app::TAnchorUtils::GetDocument(*documents, model::TDokumentType::dtHilfe, dm->GetCurrentLanguage());
}

// Derives what is visible, enabled and checked from the configuration, the findings, the result
// and the position. It alters none of these, so it can be called after any change. Before the
// actions exist it does nothing.
void TfrmAnchorMain::UpdateVisibilities() {
  if (FActions.empty()) return;
  app::TdmAnchor* dm = app::dmAnchor();
  // Help only with a manual on disk; a configuration may withhold help and design methods.
  bool help = !HelpFile().empty();
  bool tr029 = true, aci[3] = {true, true, true};
  // Without a configuration all methods stay on offer. An ACI edition needs both the ACI method
  // and its own number in the lists; edition 2 ends up in aci[1], the 318-11 entry.
  if (const app::TConfigParameters* config = dm ? dm->Config() : nullptr) {
    help = help && config->HelpAvailable();
    tr029 = Contains(config->AnchorEngineMethods(), kMethodTR029);
    for (int edition = 1; edition <= 3; ++edition)
      aci[edition - 1] =
          Contains(config->AnchorEngineMethods(), kMethodACI318) && Contains(config->AnchorEngineMethodsACI(), edition);
  }
  Action(tagHelp)->setVisible(help);
  // With a single country there is nothing to choose.
  Action(tagCountry)->setVisible(bpmCountry->actions().size() > 1);
  Action(tagDesignMethodTR029)->setVisible(tr029);
  Action(tagDesignMethodACI318_08)->setVisible(aci[0]);
  Action(tagDesignMethodACI318_11)->setVisible(aci[1]);
  Action(tagDesignMethodACI318_14)->setVisible(aci[2]);
  const bool canCalculate = CanCalculate();
  const bool hasResult = dm && dm->CurrentAnchorResult();
  const int tab = tcMain->currentIndex();
  Action(tagCalculate)->setEnabled(canCalculate);
  Action(tagPrevTab)->setEnabled(tab > 0);
  // Next follows the same conditions as the tab it leads to. On tab 4 an error finding turns it
  // off, and on tab 5 it also waits for a result; elsewhere it ends at the last tab.
  bool next = tab < kTabCount - 1;
  if (tab == 4) next = canCalculate;
  if (tab == 5) next = canCalculate && hasResult;
  Action(tagNextTab)->setEnabled(next);
  tcMain->setTabEnabled(5, canCalculate);
  tcMain->setTabEnabled(6, canCalculate && hasResult);
  if (const app::TAnchorPosition* position = dm ? dm->GetCurrentPosition() : nullptr) {
    using model::TDesignMethodACI318Type;
    // This aci hides the array of the same name above and says whether the position uses ACI 318
    // at all.
    const bool aci = position->DesignMethod() == model::TVerfahrenSelect::veACI318;
    Action(tagDesignMethodACI318_08)->setChecked(aci && position->DesignMethodACI318() == TDesignMethodACI318Type::dmACI318_08);
    Action(tagDesignMethodACI318_11)->setChecked(aci && position->DesignMethodACI318() == TDesignMethodACI318Type::dmACI318_11);
    Action(tagDesignMethodACI318_14)->setChecked(aci && position->DesignMethodACI318() == TDesignMethodACI318Type::dmACI318_14);
    Action(tagDesignMethodTR029)->setChecked(position->DesignMethod() == model::TVerfahrenSelect::veTR029);
    // Under TR029 the unit system isn't offered for choice.
    Action(tagUnitSystem)->setVisible(position->DesignMethod() != model::TVerfahrenSelect::veTR029);
    Action(tagUnitSystemImperial)->setChecked(position->GetUnitSystem() == model::TUnitSystem::usImperial);
    Action(tagUnitSystemMetric)->setChecked(position->GetUnitSystem() == model::TUnitSystem::usMetric);
  }
  if (FFormProjectInfo) {
    app::TfrmCustom* pages[] = {FFormProjectInfo.get(), FFormMaterial.get(), FFormGeometry.get(),
                                FFormAnchorPlate.get(), FFormLoads.get()};
    for (app::TfrmCustom* page : pages) page->UpdateVisibilities();
    if (FFormResult->isVisible()) FFormResult->UpdateVisibilities();
    if (FFormReport->isVisible()) FFormReport->UpdateVisibilities();
  }
}

// The one entry for all actions; the sender's "tag" property picks the command. A missing sender
// or property reads as 0 and is turned away by the range test.
void TfrmAnchorMain::ActButtonExecute(QObject* aSender) {
  const int tag = aSender ? aSender->property("tag").toInt() : 0;
  if (tag < 13 || tag > 36) return;
  switch (tag) {
    case tagNextTab:
      if (tcMain->currentIndex() < kTabCount - 1) SetTabIndex(tcMain->currentIndex() + 1);
      break;
    case tagPrevTab:
      if (tcMain->currentIndex() > 0) SetTabIndex(tcMain->currentIndex() - 1);
      break;
    case tagCalculate:
      // With tab 5 already current, setCurrentIndex(5) would emit no signal. Showing the page
      // directly makes Calculate start a new run there; from another tab the tab change does it.
      if (tcMain->currentIndex() == 5) ShowPage(kPageResult);
      else SetTabIndex(5);
      break;
    case tagUnitSystemMetric: SetUnitSystem(model::TUnitSystem::usMetric); break;
    case tagUnitSystemImperial: SetUnitSystem(model::TUnitSystem::usImperial); break;
    case tagDesignMethodACI318_08:
    case tagDesignMethodACI318_11:
    case tagDesignMethodACI318_14:
    case tagDesignMethodTR029: {
      using model::TDesignMethodACI318Type;
      using model::TVerfahrenSelect;
      static const std::map<int, std::pair<TVerfahrenSelect, TDesignMethodACI318Type>> kMethods = {
          {tagDesignMethodACI318_08, {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_08}},
          {tagDesignMethodACI318_11, {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_11}},
          {tagDesignMethodACI318_14, {TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_14}},
          {tagDesignMethodTR029, {TVerfahrenSelect::veTR029, TDesignMethodACI318Type::dmACI318_None}}};
      // The four case labels are exactly the keys of the map, so at() always finds its entry.
      const auto& [method, edition] = kMethods.at(tag);
      SetDesignMethod(method, edition);
      break;
    }
    case tagInfo: ShowInfo(); break;
    case tagUpdate: StartUpdateClient(); break;
    case tagHelp: ShowDocument(); break;
    case tagNewProject:
      // If CheckSaveModified returns false, the current project stays as it is.
      RunFileCommand([this] {
        if (CheckSaveModified()) NewProject();
      });
      break;
    case tagSaveProject:
    case tagSaveProjectAs:
      RunFileCommand([this, tag] { SaveProject(tag == tagSaveProjectAs); });
      break;
    case tagOpenProject:
      RunFileCommand([this] { OpenProject(); });
      break;
    // The toolbar buttons open their menus themselves without triggering the action; these four
    // cases serve a trigger from elsewhere and open the menu at the pointer.
    case tagLanguage: bpmLanguage->popup(QCursor::pos()); break;
    case tagCountry: bpmCountry->popup(QCursor::pos()); break;
    case tagDesignMethod: bpmDesignMethod->popup(QCursor::pos()); break;
    case tagUnitSystem: bpmUnitSystem->popup(QCursor::pos()); break;
    default: break;
  }
  UpdateVisibilities();
}

// Runs a file command with the file actions switched off, so that a second one can't be triggered
// while the first has a dialog open.
void TfrmAnchorMain::RunFileCommand(const std::function<void()>& aCommand) {
  EnableFileActions(false);
  // An error ends the command with its message; it never leaves the event handler, and the
  // file actions come back in any case.
  try {
    aCommand();
  } catch (const std::exception& e) {
    FDialogs->ShowError(QString::fromStdString(e.what()));
  }
  EnableFileActions(true);
}

// On each show the window's placement is restored and the scene asked to zoom to its full extent;
// the reporting of settings problems is set up once, on the first show after a completed start.
void TfrmAnchorMain::FormShow(QObject*) {
  RestoreWindow();
  if (FFormGraphic) FFormGraphic->PostZoomAllRequest();
  if (!FShown && FStarted) {
    // The settings read up to here (those of the window's size too) are told once the window
    // stands; later ones as they come.
    FShown = true;
    QueueSettingsProblems();
    app::dmAnchor()->SetOnSettingsProblem([this] { QueueSettingsProblems(); });
  }
}

// Gathers problems reported in quick succession into one message: exchange returns the former
// value, so of three calls before the event loop runs, the first queues and the other two return.
void TfrmAnchorMain::QueueSettingsProblems() {
  if (FSettingsProblemsQueued.exchange(true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the problems are shown, so that one arriving while the message is open is
        // queued anew and not lost.
        FSettingsProblemsQueued = false;
        ShowSettingsProblems();
      },
      Qt::QueuedConnection);
}

// Spreads the tabs evenly, taking 15 pixels off each share. A width of 1024 gives 1024 / 7 - 15 =
// 131.28, so 131; a very narrow window would give zero or less and is held at 1.
void TfrmAnchorMain::FormResize(QObject*) {
  if (!tcMain) return;
  const int width = static_cast<int>(std::floor(static_cast<double>(lcMain->width()) / kTabCount - 15));
  tcMain->setStyleSheet(QString("QTabBar::tab { width: %1px; }").arg(std::max(width, 1)));
}

void TfrmAnchorMain::FormMouseWheel(QObject*, Qt::KeyboardModifiers aShift, int aWheelDelta, QPoint aMousePos,
                                    bool& aHandled) {
  // The scene zooms when the pointer is over it; over the report preview the report pages.
  if (FFormGraphic && FFormGraphic->isVisible()) {
    // The position comes in window coordinates and has to be mapped to the panel before it is
    // compared with the panel's own rectangle.
    const QPoint p = pnlGraphic->mapFrom(this, aMousePos);
    if (pnlGraphic->rect().contains(p)) FFormGraphic->MouseWheel(aWheelDelta, aHandled);
  }
  if (!aHandled && FFormReport && FFormReport->isVisible()) {
    const QWidget* viewer = FFormReport->ppvViewer;
    if (viewer->isVisible() && viewer->rect().contains(viewer->mapFrom(this, aMousePos)))
      FFormReport->MouseWheel(aShift, aWheelDelta, aHandled);
  }
}

// A false answer keeps the window open, and FormClose with its stopping of the run belongs to the
// closing itself.
void TfrmAnchorMain::FormCloseQuery(QObject*, bool& aCanClose) { aCanClose = CheckSaveModified(); }

void TfrmAnchorMain::FormClose(QObject*) {
  // No run may outlive the window: its progress and end calls would reach freed pages.
  StopCalculations();
}

}  // namespace anchor::ui
