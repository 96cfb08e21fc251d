// The main window's settings commands (unit system, design method), the language and country
// menus, and the commands that hand over to the desktop: manual, update client, about box.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QTabBar>

#include <algorithm>
#include <vector>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/command_pictures.h"
#include "anchor/ui/common_info.h"
#include "anchor/ui/frm_anchor_main.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_forms.h"
#include "app/config_parameters.h"
#include "app/forms/custom_editors.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "model/records/land.h"
#include "model/records/product_lists.h"
#include "platform/directories.h"

namespace anchor::ui {

using namespace detail;
using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

namespace {

// Indexes into tcMain, which must follow the order of its tabs.
constexpr int kTabResult = 5;
constexpr int kTabPrintPreview = 6;
constexpr int kTextLanguageNotInstalled = 20090007;
constexpr const char* kBuiltInLanguageNotInstalled =
    "The language %s is not installed; the program keeps the language in use.";

// A flag of the product database; a null icon when the picture is missing or damaged.
QIcon FlagIcon(const model::TLand* aCountry) {
  // One icon holds both sizes, so Qt can pick the better fit; if one picture fails to load, the
  // other still serves.
  QIcon icon;
  if (!aCountry) return icon;
  for (const model::TImageData* data : {&aCountry->Flagge16(), &aCountry->Flagge32()}) {
    QPixmap pixmap;
    if (!data->empty() && pixmap.loadFromData(data->data(), static_cast<uint>(data->size()))) icon.addPixmap(pixmap);
  }
  return icon;
}

// "File not found" names the file: in its place where the text has one, else after it.
QString FileNotFound(const QString& aFileName) {
  QString text = Text(20000075);
  const QString name = QDir::toNativeSeparators(aFileName);
  if (text.contains("%s"))
    text.replace("%s", name);
  else
    text += ": " + name;
  return text;
}

// Looks an entry up without inserting it, as operator[] would; an unknown entry gives nullptr.
template <typename TRecord>
TRecord* EntryRecord(const std::map<const QAction*, TRecord*>& aEntries, const QAction* aEntry) {
  const auto it = aEntries.find(aEntry);
  return it == aEntries.end() ? nullptr : it->second;
}

}  // namespace

// Common end of a unit system or design method change. The print preview is left first, and the
// visibility of the result page is tested only afterwards, so the test sees the state the tab
// switch leaves.
void TfrmAnchorMain::QueueSettingsChanged() {
  app::TAnchorProject* project = app::dmAnchor()->Project();
  if (tcMain->currentIndex() == kTabPrintPreview) SetTabIndex(kTabResult);
  project->QueueNotifyChange(23);
  if (FFormResult && FFormResult->isVisible()) project->QueueNotifyChange(15);
}

void TfrmAnchorMain::MarkSettingChanged(int aCode) {
  // Unit system, design method and country are saved with the project: their change is one
  // the question to save must not lose.
  app::TAnchorProject* project = app::dmAnchor()->Project();
  project->SetLastChangedItem(aCode);
  project->SetChanged(true);
}

void TfrmAnchorMain::SetUnitSystem(TUnitSystem aValue) {
  app::TdmAnchor* dm = app::dmAnchor();
  app::TAnchorPosition* position = dm->GetCurrentPosition();
  // An unchanged value queues nothing and does not mark the project as changed, so SetDesignMethod
  // can call this without checking first.
  if (!position || position->GetUnitSystem() == aValue) return;
  position->SetUnitSystem(aValue, true);
  MarkSettingChanged(3);
  dm->Project()->QueueNotifyChange(11);
  QueueSettingsChanged();
}

void TfrmAnchorMain::SetDesignMethod(TVerfahrenSelect aMethod, TDesignMethodACI318Type aEdition) {
  app::TdmAnchor* dm = app::dmAnchor();
  app::TAnchorPosition* position = dm->GetCurrentPosition();
  // Method and edition are compared together: another ACI 318 edition under the same method is a
  // change too.
  if (!position || (position->DesignMethod() == aMethod && position->DesignMethodACI318() == aEdition)) return;
  position->SetDesignMethod(aMethod);
  position->SetDesignMethodACI318(aEdition);
  if (aMethod == TVerfahrenSelect::veTR029) {
    // The method is already stored here, so the notifications this call queues go out for a case
    // that has it. TR 029 is calculated in metric units, and a submerged concrete condition falls
    // back to dry.
    SetUnitSystem(TUnitSystem::usMetric);
    if (position->Material().ACI_ConcreteCondition() == model::TACI_ConcreteCondition::ccSubmerged)
      position->Material().SetACI_ConcreteCondition(model::TACI_ConcreteCondition::ccDry);
  } else if (aMethod == TVerfahrenSelect::veACI318) {
    // The load factors stand in section 5.3 of ACI 318-14 and in section 9.2 of the editions
    // before it; each edition other than dmACI318_14 gets 9.2 here.
    position->Loads().SetACI_LoadFactor(aEdition == TDesignMethodACI318Type::dmACI318_14
                                            ? model::TAmerica_LoadFactors::lfACI318_Section_5_3
                                            : model::TAmerica_LoadFactors::lfACI318_Section_9_2);
  }
  UpdateDesignMethodCaption();
  dm->Project()->QueueNotifyChange(21);
  MarkSettingChanged(3);
  dm->Project()->QueueNotifyChange(11);
  QueueSettingsChanged();
}

model::TSprache* TfrmAnchorMain::LanguageOf(const QAction* aEntry) const {
  return EntryRecord(FLanguageEntries, aEntry);
}

model::TLand* TfrmAnchorMain::CountryOf(const QAction* aEntry) const { return EntryRecord(FCountryEntries, aEntry); }

void TfrmAnchorMain::FillLanguageMenu() {
  bpmLanguage->clear();
  // The entries belong to the window, not to the menu, so clear() only takes them out and they
  // must be deleted here. The map is emptied straight after, as its keys then dangle.
  for (const auto& [entry, language] : FLanguageEntries) delete entry;
  FLanguageEntries.clear();
  app::TdmAnchor* dm = app::dmAnchor();
  const model::ISprachList languages = dm->DuebelDBReader() ? dm->DuebelDBReader()->Sprachen() : nullptr;
  if (!languages) return;
  const app::TConfigParameters* config = dm->Config();
  for (model::TSprache* language : *languages) {
    // Without a configuration, every language of the database is offered.
    if (config && !Contains(config->AvailableLanguages(), language->LCID())) continue;
    auto* entry = new QAction(QString::fromStdString(language->NameTranslated()), this);
    entry->setIcon(FlagIcon(language->Land()));
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, entry] { LanguageItemClick(entry); });
    FLanguageEntries[entry] = language;
    bpmLanguage->addAction(entry);
  }
  // The languages come in the reader's order; the country menu instead takes a list that is
  // already sorted.
  SortMenuByCaption(bpmLanguage);
}

void TfrmAnchorMain::FillCountryMenu() {
  bpmCountry->clear();
  for (const auto& [entry, country] : FCountryEntries) delete entry;
  FCountryEntries.clear();
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm->DuebelDBReader()) return;
  const model::ILandList countries = dm->DuebelDBReader()->Laender();
  const model::IProduktpaletteList ranges = dm->DuebelDBReader()->Produktpaletten();
  if (!countries || !ranges) return;
  const model::ILandList sorted = countries->SortByNameTranslated();
  for (model::TLand* country : *sorted) {
    const model::IProduktpaletteList own = ranges->GetByLand(country);
    // A country without a product range of its own gets no entry.
    if (!own || own->IsEmpty()) continue;
    auto* entry = new QAction(QString::fromStdString(country->NameTranslated()), this);
    entry->setIcon(FlagIcon(country));
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, entry] { CountryItemClick(entry); });
    FCountryEntries[entry] = country;
    bpmCountry->addAction(entry);
  }
}

// Insertion sort: entry i moves in front of the first earlier entry with a greater caption.
// German, English, French becomes English, German, French at i = 1 and English, French, German at
// i = 2. Equal captions keep their order. The comparison goes by character code, so capitals come
// before small letters.
void TfrmAnchorMain::SortMenuByCaption(QMenu* aMenu) {
  QList<QAction*> entries = aMenu->actions();
  for (qsizetype i = 1; i < entries.size(); ++i) {
    for (qsizetype j = 0; j < i; ++j) {
      if (QString::compare(entries[j]->text(), entries[i]->text(), Qt::CaseSensitive) > 0) {
        entries.move(i, j);
        break;
      }
    }
  }
  // removeAction does not delete, so the same actions go back in their new order with their
  // connections intact.
  for (QAction* entry : entries) aMenu->removeAction(entry);
  aMenu->addActions(entries);
}

void TfrmAnchorMain::LanguageItemClick(QAction* aEntry) {
  app::TdmAnchor* dm = app::dmAnchor();
  model::TSprache* language = LanguageOf(aEntry);
  // Qt has already toggled the checkable entry by the time this runs. Even a click that changes
  // nothing must therefore put the tick back on the current language.
  if (!language || language == dm->GetCurrentLanguage()) {
    UpdateLanguageButton();
    return;
  }
  // The language library would fall back to English without a word: a language whose
  // library is missing is refused, and the choice stays as it was.
  // Nor is one whose name leads out of the library folder: such a library is never loaded.
  const std::string library = app::TUtils::GetLanguageLibrary(language->SprachDllName());
  if (library.empty() || !QFileInfo(QString::fromStdString(library)).isFile()) {
    UpdateLanguageButton();
    FDialogs->ShowError(app::FormatText(app::LanguageTextOr(kTextLanguageNotInstalled, kBuiltInLanguageNotInstalled),
                                        {aEntry->text()}));
    return;
  }
  dm->SetCurrentLanguage(language);
  if (app::TLanguageResources* resources = app::TLanguageResources::ProgramWide())
    resources->Initialize(library);
  // Texts are read again only after the resources have switched to the new library; earlier they
  // would still come out in the old language.
  LoadResStrings();
  dm->Project()->QueueNotifyChange(3);
  dm->Project()->QueueNotifyChange(23);
  if (FFormResult && FFormResult->isVisible()) dm->Project()->QueueNotifyChange(15);
  if (tcMain->currentIndex() == kTabPrintPreview && FFormReport) FFormReport->UpdateReport();
  // Reached only by a completed switch; a refused language returns above and is not stored.
  StoreLanguage();
}

// Returns true only if the case got another country. No current case, an unknown entry or the
// country already in use gives false and leaves calculations and products alone.
bool TfrmAnchorMain::ChangeCountry(const QAction* aEntry) {
  app::TdmAnchor* dm = app::dmAnchor();
  app::TAnchorPosition* position = dm->GetCurrentPosition();
  const model::TLand* country = CountryOf(aEntry);
  if (!position || !country || country == position->Country()) return false;
  // Set ahead of ReloadProducts, so that the reload runs with the new country in the case.
  position->SetCountry(country->ISONumber());
  // A running calculation reads the anchors that the reload replaces.
  StopCalculations();
  ReloadProducts();
  return true;
}

void TfrmAnchorMain::CountryItemClick(QAction* aEntry) {
  app::TdmAnchor* dm = app::dmAnchor();
  // On false the button update only restores the ticks that the click toggled; nothing is marked
  // as changed or stored.
  if (!ChangeCountry(aEntry)) {
    UpdateCountryButton();
    return;
  }
  UpdateCountryButton();
  MarkSettingChanged(23);
  if (FFormResult && FFormResult->isVisible()) dm->Project()->QueueNotifyChange(15);
  StoreCountry();
}

void TfrmAnchorMain::UpdateLanguageButton() {
  const model::TSprache* current = app::dmAnchor()->GetCurrentLanguage();
  for (const auto& [entry, language] : FLanguageEntries) {
    // The map keys are const, but the actions were created non-const, so the cast is valid.
    // setChecked emits toggled, not triggered, so this does not call LanguageItemClick again.
    const_cast<QAction*>(entry)->setChecked(language == current);
    if (language != current) continue;
    Action(tagLanguage)->setText(entry->text());
    // A language without a flag in the database keeps the command's own picture.
    Action(tagLanguage)->setIcon(entry->icon().isNull() ? CommandPicture("language") : entry->icon());
    Action(tagLanguage)->setToolTip(Text(20000117) + "\r\n" + entry->text());
  }
}

void TfrmAnchorMain::UpdateCountryButton() {
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  // Without a current case no entry is ticked, and the button keeps its last text and picture.
  const model::TLand* current = position ? position->Country() : nullptr;
  for (const auto& [entry, country] : FCountryEntries) {
    const_cast<QAction*>(entry)->setChecked(country == current);
    if (country != current) continue;
    Action(tagCountry)->setText(entry->text());
    Action(tagCountry)->setIcon(entry->icon().isNull() ? CommandPicture("country") : entry->icon());
  }
}

void TfrmAnchorMain::ShowInfo() {
  // The pointer deletes the box as soon as the modal run is over, rather than leaving it to the
  // window passed as its owner.
  std::unique_ptr<TfrmCommonInfo> info(app::TfrmCustom::Create<TfrmCommonInfo>(this));
  info->SetLookAndFeel(app::lfAnchorInputForm());
  info->Init();
  FDialogs->ExecuteModal(*info);
}

void TfrmAnchorMain::ShowDocument() {
  const QString manual = QString::fromStdString(HelpFile());
  if (manual.isEmpty()) {
    FDialogs->ShowError(FileNotFound(manual));
    return;
  }
  FDialogs->OpenDocument(manual);
}

void TfrmAnchorMain::StartUpdateClient() {
  const QString client = QString::fromStdString(app::TUtils::GetFileUpdateClient());
  // isFile is false for an empty path and for a folder too, so both end in the message instead of
  // a start.
  if (!QFileInfo(client).isFile()) {
    FDialogs->ShowError(FileNotFound(client));
    return;
  }
  FDialogs->StartProgram(client, QString::fromStdString(platform::ProgramDirectory()));
}

}  // namespace anchor::ui
