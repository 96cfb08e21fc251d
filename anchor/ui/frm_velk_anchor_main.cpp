/*
 * Builds the program's main window and its result page on top of their base classes, and writes
 * the product-range export. The window's constructor registers a factory, so a request for a
 * TfrmResult yields a TfrmResultAccess, which appends a country link to the document menu. A
 * picked country passes through CountryItemClick into the unit system, the design method and the
 * saved settings. The export sorts copies of the database lists, builds two texts with free
 * functions and writes them to a private folder; failures there travel as exceptions up to the
 * command, which shows them.
 */
#include "anchor/ui/frm_velk_anchor_main.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/class_registry.h"
#include "anchor/ui/command_pictures.h"
#include "anchor/ui/country_defaults.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_forms.h"
#include "anchor/ui/result_editors.h"
#include "app/anchor_registry_utils.h"
#include "app/branding.h"
#include "app/project/anchor_project.h"
#include "app/project/old_file_loader.h"
#include "model/anchors/anchor_lists.h"
#include "model/anchors/familie.h"
#include "model/records/product_lists.h"
#include "model/records/text_compare.h"
#include "platform/atomic_file.h"

namespace anchor::ui {

using namespace detail;

namespace {

// Bold tabs as wide as their captions (the base computes a width from the window's).
const char* const kTabStyle = "QTabBar::tab { font-weight: bold; height: 24px; padding: 0 10px; }";

}  // namespace

// ------------------------------------------------------------------ the result page

TfrmResultAccess::TfrmResultAccess(QWidget* aOwner)
    : TfrmResult(aOwner), FCountryDefaults(std::make_unique<TCountryDefaults>()) {}

// Defined here, where country_defaults.h is included: the header only forward-declares
// TCountryDefaults, and its unique_ptr needs the complete type to delete it.
TfrmResultAccess::~TfrmResultAccess() = default;

// The base rebuilds the menus on each call, so the link has to be added again after it. Each early
// return leaves the base's menus as they are.
void TfrmResultAccess::InitDocuments() {
  TfrmResult::InitDocuments();
  const TCountryDefault* row = FCountryDefaults->GetByLandISONumber(app::TAnchorRegistryUtils().GetCountryID());
  // The address comes from the installation: only a valid host name becomes a link.
  if (!row || !bpmDocument || CountryLinkAddress(QString::fromStdString(row->FURL)).isEmpty()) return;
  // Added only once the address has passed the check, so the menu never ends in a separator
  // without a link below it.
  AddMenuSeparator(bpmDocument);
  AddLinkButton(bpmDocument, QString::fromStdString(row->FURL));
  UpdateVisibilities();
}

// ------------------------------------------------------------------ the window

TfrmVelkAnchorMain::TfrmVelkAnchorMain(QWidget* aOwner, QStringList aArguments, std::unique_ptr<IMainDialogs> aDialogs)
    : TfrmAnchorMain(aOwner, std::move(aArguments), std::move(aDialogs)) {
  setObjectName("frmVelkAnchorMain");
  TClassRegistry::Register<TfrmResult>([](const TValueArray& aArgs) {
    // The any must hold exactly a QWidget*: a pointer stored under a derived type makes any_cast
    // throw, so callers have to convert the owner first.
    QWidget* owner = std::any_cast<QWidget*>(aArgs.at(0));
    return std::unique_ptr<TfrmResult>(app::TfrmCustom::Create<TfrmResultAccess>(owner));
  });
  pnlTop = new QWidget(this);
  pnlTop->setObjectName("pnlTop");
  pnlTop->setFixedHeight(4);
  // A plain child widget does not paint its palette's background by itself; without this the
  // strip's colour would not show.
  pnlTop->setAutoFillBackground(true);
  QPalette p = pnlTop->palette();
  // The decimal value is 0xE4E4E3 with red in the lowest byte, which gives red E3, green E4 and
  // blue E4.
  p.setColor(QPalette::Window, QColor(0xE3, 0xE4, 0xE4));  // 15000803
  pnlTop->setPalette(p);
  lgMain->insertWidget(0, pnlTop);
  actProductRangeInfo = new QAction(QStringLiteral("Product ranges"), this);
  actProductRangeInfo->setObjectName("actProductRangeInfo");
  // The ribbon button stays hidden: the window shortcut is the way to the command.
  actProductRangeInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  actProductRangeInfo->setShortcutContext(Qt::WindowShortcut);
  // Attaches the action to the window itself, so that its shortcut does not depend on the hidden
  // button.
  addAction(actProductRangeInfo);
  connect(actProductRangeInfo, &QAction::triggered, this, [this] { actProductRangeInfoExecute(actProductRangeInfo); });
  btnProductRangeInfo = new QToolButton(barMain);
  btnProductRangeInfo->setObjectName("btnProductRangeInfo");
  btnProductRangeInfo->setDefaultAction(actProductRangeInfo);
  // Only the button is hidden: a hidden action would lose its shortcut.
  FProductRangeSlot = barMain->addWidget(btnProductRangeInfo);
  // A tool bar controls the visibility of an inserted widget through the action addWidget
  // returned; hiding the button directly would not work.
  FProductRangeSlot->setVisible(false);
}

TfrmVelkAnchorMain::~TfrmVelkAnchorMain() = default;

void TfrmVelkAnchorMain::AfterCreate() {
  TfrmAnchorMain::AfterCreate();
  tcMain->setCursor(Qt::PointingHandCursor);
  tcMain->setUsesScrollButtons(true);
  // Tabs keep the width of their captions instead of stretching over the whole bar.
  tcMain->setExpanding(false);
  QPalette p = pnlPlausibility->palette();
  p.setColor(QPalette::Window, palette().color(QPalette::Button));
  pnlPlausibility->setPalette(p);
  if (FormResult() && FormResult()->btnResetFilter)
    FormResult()->btnResetFilter->setIcon(CommandPicture("reset_filter"));
  UpdateVisibilities();
}

// Replaces the base's step without calling it, since the base would set its own tab width. Nothing
// happens while there is no tab bar.
void TfrmVelkAnchorMain::FormResize(QObject*) {
  if (tcMain) tcMain->setStyleSheet(kTabStyle);
}

void TfrmVelkAnchorMain::LoadResStrings() {
  TfrmAnchorMain::LoadResStrings();
  tcMain->setStyleSheet(kTabStyle);
  const QLocale locale;
  // Works on the captions the base has just loaded, so it must follow the base call. Upper-casing
  // goes through the default locale, not through plain ASCII rules.
  for (int i = 0; i < tcMain->count(); ++i) tcMain->setTabText(i, locale.toUpper(tcMain->tabText(i)));
  if (actProductRangeInfo) actProductRangeInfo->setText(QStringLiteral("Product ranges"));
}

void TfrmVelkAnchorMain::UpdateVisibilities() {
  TfrmAnchorMain::UpdateVisibilities();
  // Comes after the base so that it overrides whatever visibility the base chose.
  if (QAction* help = Action(tagHelp)) help->setVisible(false);
  if (FProductRangeSlot) FProductRangeSlot->setVisible(false);
}

// Language entries can show the country's flag, so they are refreshed once the base has updated
// the country button.
void TfrmVelkAnchorMain::UpdateCountryButton() {
  TfrmAnchorMain::UpdateCountryButton();
  UpdateLanguageButton();
}

void TfrmVelkAnchorMain::UpdateLanguageButton() {
  // The entries keep their own flag in a property; a language the design case's country
  // represents shows that country's flag instead. The menu is not rebuilt here: this runs
  // inside the triggered signal of one of its entries.
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  // Without a current position the country is null, no language counts as represented, and each
  // entry gets its own flag back.
  const model::TLand* country = position ? position->Country() : nullptr;
  const QIcon countryIcon = Action(tagCountry)->icon();
  for (const auto& [constEntry, language] : LanguageEntries()) {
    auto* entry = const_cast<QAction*>(constEntry);
    // Saved on the first pass only, and before any setIcon below: a later save could store the
    // country's flag as the entry's own, which could then never be restored.
    if (!entry->property("ownIcon").isValid()) entry->setProperty("ownIcon", entry->icon());
    const model::TSprachFamilie* family = language ? language->Sprachfamilie() : nullptr;
    const bool represented =
        country && family && app::TBranding::ShouldUseCountryIconForLanguage(country->ISONumber(), family->ISO2Code());
    entry->setIcon(represented ? countryIcon : entry->property("ownIcon").value<QIcon>());
  }
  TfrmAnchorMain::UpdateLanguageButton();
}

void TfrmVelkAnchorMain::CountryItemClick(QAction* aEntry) {
  app::TdmAnchor* dm = app::dmAnchor();
  // When the change does not go through, only the button is refreshed; units, design method and
  // settings stay untouched.
  if (!ChangeCountry(aEntry)) {
    UpdateCountryButton();
    return;
  }
  // The country's defaults overwrite the unit system and design method in use, and only after the
  // country itself has changed.
  const TCountryDefaults defaults;
  if (const TCountryDefault* row = defaults.GetByLandISONumber(CountryOf(aEntry)->ISONumber())) {
    SetUnitSystem(row->FUnitSystem);
    SetDesignMethod(row->FDesignMethod, row->FDesignMethodACI);
  }
  UpdateCountryButton();
  MarkSettingChanged(23);
  if (FormResult() && FormResult()->isVisible()) dm->Project()->QueueNotifyChange(15);
  // Saving comes last, after the unit system and design method have taken their new values.
  SaveSettings();
}

// Any status but success leads to a second attempt with the old loader. If that attempt returns,
// its status counts, even a failing one; if it throws, the first status is reported.
model::TLoadProjectStatus TfrmVelkAnchorMain::LoadProjectFile(const QString& aFileName) {
  const model::TLoadProjectStatus status = TfrmAnchorMain::LoadProjectFile(aFileName);
  if (status == model::TLoadProjectStatus::lpSuccess) return status;
  try {
    return app::TOldFileLoader(app::dmAnchor()->Project()).LoadFromFile(aFileName.toStdString());
  } catch (const std::exception&) {
    return status;
  }
}

void TfrmVelkAnchorMain::actProductRangeInfoExecute(QObject*) {
  app::TdmAnchor* dm = app::dmAnchor();
  const app::IAnchorDBReaders* reader = dm ? dm->DuebelDBReader() : nullptr;
  if (!reader) return;
  model::TProduktPaletteList ranges;
  // The ranges are gathered in a local list, which the sort below may reorder. A null list from
  // the reader simply leaves it empty.
  if (const model::IProduktpaletteList all = reader->Produktpaletten()) ranges.AddRange(all->Items());
  SortProduktpalettenByName(ranges);
  const model::IFamilieList all = reader->Familien();
  // An empty list stands in for a missing one, because the text builders take a reference.
  const model::IFamilieList families = all ? all->SortByName() : std::make_shared<model::TFamilieList>();
  // Taken once, so both files carry the same time stamp.
  const QDateTime now = QDateTime::currentDateTime();
  try {
    // Inside the try block because an unsuitable folder is reported by an exception.
    const QString folder = ProductRangeFolder();
    // Both texts are complete before the first file is written. The first file is also opened
    // before the second is written, so a failure with the second leaves the first in place.
    for (const auto& [name, text] : {std::pair{kRangesFileName, ProductRangesText(ranges, *families, now)},
                                     std::pair{kProductsFileName, ProductsText(ranges, *families, now)}}) {
      const QString file = QDir(folder).filePath(name);
      WriteTextFileAtomically(file, text);
      Dialogs().OpenDocument(file);
    }
  } catch (const std::exception& e) {
    Dialogs().ShowError(QString::fromStdString(e.what()));
  }
}

// ------------------------------------------------------------------ the export

void SortProduktpalettenByName(model::TProduktPaletteList& aRanges) {
  aRanges.Sort([](const model::TProduktpalette* a, const model::TProduktpalette* b) {
    return model::CompareTextAsciiUpper(a->Name(), b->Name());
  });
}

std::string RangeLine(const model::TProduktpalette& aRange) {
  // A range without countries still gets its line, with both country names empty.
  const model::TLand* first = aRange.Laender() && !aRange.Laender()->IsEmpty() ? (*aRange.Laender())[0] : nullptr;
  // A range "Basic" without countries gives "Basic (, )".
  return aRange.Name() + " (" + (first ? first->Name() : std::string()) + ", " +
         (first ? first->NameTranslated() : std::string()) + ")";
}

namespace {

// A family without a range list is offered nowhere. Both texts use this one test, so they show the
// same pairs, grouped from either side.
bool Offers(const model::TFamilie& aFamily, const model::TProduktpalette* aRange) {
  return aFamily.Produktpaletten() && aFamily.Produktpaletten()->Contains(aRange);
}

// The first CR LF ends the stamp's line and the second makes the empty line. Without an AM/PM part
// in the format, the hours run from 00 to 23.
std::string Stamp(const QDateTime& aNow) {
  return aNow.toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString() + "\r\n\r\n";
}

}  // namespace

std::string ProductRangesText(const model::TProduktPaletteList& aRanges, const model::TFamilieList& aFamilies,
                              const QDateTime& aNow) {
  std::string text = Stamp(aNow);
  // Ranges and families keep the order of the lists passed in. A range no family is offered in
  // still gets its line and the empty line after it.
  for (const model::TProduktpalette* range : aRanges) {
    text += RangeLine(*range) + "\r\n";
    for (const model::TFamilie* family : aFamilies)
      if (Offers(*family, range)) text += "- " + family->Name() + "\r\n";
    text += "\r\n";
  }
  return text;
}

std::string ProductsText(const model::TProduktPaletteList& aRanges, const model::TFamilieList& aFamilies,
                         const QDateTime& aNow) {
  std::string text = Stamp(aNow);
  // The mirror image of ProductRangesText: families are the headings, and each "- " line is a full
  // range line including the country names.
  for (const model::TFamilie* family : aFamilies) {
    text += family->Name() + "\r\n";
    for (const model::TProduktpalette* range : aRanges)
      if (Offers(*family, range)) text += "- " + RangeLine(*range) + "\r\n";
    text += "\r\n";
  }
  return text;
}

QString ProductRangeFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  QString folder = runtime.isEmpty() ? QString() : QString::fromLocal8Bit(runtime);
  if (folder.isEmpty()) {
    // The user ID in the name keeps the folders of several users apart in a shared temporary
    // directory.
    folder = QDir(QDir::tempPath()).filePath(QStringLiteral("VelkAnchor-%1").arg(::getuid()));
    const QByteArray path = QFile::encodeName(folder);
    // An existing entry is accepted here because a former export may have made it; the check below
    // decides whether it is usable. The umask can only remove permissions from 0700, never add
    // any.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
      throw std::runtime_error("Cannot create the folder " + folder.toStdString());
  }
  // The folder must be this user's own directory, not a link, that no one else may enter.
  struct stat info {};
  // lstat looks at the entry itself, so a link fails the directory test. The mask 077 covers group
  // and others: mode 0755 leaves 055 and is refused, 0700 leaves 0 and passes. The check also
  // covers XDG_RUNTIME_DIR, which is not created here, so a missing one throws.
  if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
      info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
    throw std::runtime_error("The folder " + folder.toStdString() + " is not a private folder of this user");
  return folder;
}

void WriteTextFileAtomically(const QString& aFileName, const std::string& aText) {
  try {
    // The files go into the user's private folder: a link planted there is replaced, never
    // followed.
    platform::TAtomicWriteOptions options;
    options.FollowLinks = false;
    platform::WriteFileAtomically(QFile::encodeName(aFileName).toStdString(), aText, options);
  } catch (const platform::EAtomicWriteError& e) {
    // Turns the platform's exception into a runtime_error that names the file, which the export
    // command can show as it is.
    throw std::runtime_error("Cannot write " + aFileName.toStdString() + ": " + e.Reason());
  }
}

}  // namespace anchor::ui
