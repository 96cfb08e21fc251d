// The result page's left half beyond the candidate list: the filter editors and their reset,
// the focused candidate's details and the menus of its approvals and documents.

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_result.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/result_editors.h"
#include "app/anchor_utils.h"
#include "app/forms/cx_editors.h"
#include "app/language_resources.h"
#include "app/project/filter.h"
#include "calc/result.h"
#include "model/anchors/custom_duebel.h"
#include "model/anchors/familie.h"
#include "model/records/dokument.h"

namespace anchor::ui {

namespace {

using detail::Text;

// The file a document entry opens; the entries own nothing.
const model::TDokumentDatei* FileOf(const QAction* aEntry) {
  // The stored type must stay const void*, as AddDocumentButton writes it. An entry without data,
  // such as one from AddLinkButton, yields a null pointer, which DocumentButtonClick ignores.
  return aEntry ? static_cast<const model::TDokumentDatei*>(aEntry->data().value<const void*>()) : nullptr;
}

// Hands the new menu back through aMenu. The menu is made a child of the button because setMenu
// takes no ownership; both then go with aParent. InstantPopup opens the menu on a plain click, so
// the button needs no click handler.
QToolButton* NewMenuButton(const char* aName, QMenu*& aMenu, QWidget* aParent) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setFixedSize(90, 66);
  aMenu = new QMenu(button);
  button->setMenu(aMenu);
  return button;
}

}  // namespace

// Needs lgFilter to exist and creates its controls without filling them: the diameter combo gets
// its two entries later, in TResultEditors::InitFilterDiameterUnit.
void TfrmResult::BuildFilterGroup() {
  auto* layout = new QVBoxLayout(lgFilter);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(2);
  auto* header = new QHBoxLayout;
  auto* caption = new QLabel(lgFilter);
  caption->setObjectName("lgFilterCaption");
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  btnResetFilter = new QToolButton(lgFilter);
  btnResetFilter->setObjectName("btnResetFilter");
  btnResetFilter->setAutoRaise(true);
  btnResetFilter->setText(QStringLiteral("×"));
  connect(btnResetFilter, &QToolButton::clicked, this, &TfrmResult::ResetFilterClick);
  header->addWidget(caption, 1);
  header->addWidget(btnResetFilter);
  layout->addLayout(header);
  // Each box sits in a row layout of its own because the indent is that row's left margin; 15
  // pixels set the threaded rod and rebar boxes in beneath the adhesive one.
  auto box = [this, layout](const char* aName, int aIndent) {
    auto* b = new app::TcxCheckBox(lgFilter);
    b->setObjectName(aName);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(aIndent, 0, 0, 0);
    row->addWidget(b);
    layout->addLayout(row);
    return b;
  };
  chkFilterMechanicalAnchors = box("chkFilterMechanicalAnchors", 0);
  chkFilterAdhesiveAnchors = box("chkFilterAdhesiveAnchors", 0);
  chkFilterThreadedRod = box("chkFilterThreadedRod", 15);
  chkFilterRebar = box("chkFilterRebar", 15);
  // Caption and combo share one container, so hiding it removes both and leaves no gap in the
  // layout.
  auto* unit = new QWidget(lgFilter);
  unit->setObjectName("lgFilterDiameterUnit");
  auto* unitRow = new QHBoxLayout(unit);
  unitRow->setContentsMargins(0, 0, 0, 0);
  auto* unitCaption = new QLabel(unit);
  unitCaption->setObjectName("liFilterDiameterUnit1");
  cbFilterDiameterUnit = new app::TcxComboBox(unit);
  cbFilterDiameterUnit->setObjectName("cbFilterDiameterUnit");
  cbFilterDiameterUnit->setFixedWidth(110);
  unitRow->addWidget(unitCaption, 1);
  unitRow->addWidget(cbFilterDiameterUnit);
  layout->addWidget(unit);
  FEditors = std::make_unique<TResultEditors>();
}

// Needs lcMain and lgMain. The fixed size of the picture label is also the size to which
// ShowSelectedAnchor scales the pictures.
void TfrmResult::BuildAnchorGroup() {
  lgAnchor = new QGroupBox(lcMain);
  lgAnchor->setObjectName("lgAnchor");
  auto* row = new QHBoxLayout(lgAnchor);
  imgAnchor = new QLabel(lgAnchor);
  imgAnchor->setObjectName("imgAnchor");
  imgAnchor->setFixedSize(80, 150);
  imgAnchor->setAlignment(Qt::AlignCenter);
  row->addWidget(imgAnchor);
  btnApproval = NewMenuButton("btnApproval", bpmApproval, lgAnchor);
  btnDocument = NewMenuButton("btnDocument", bpmDocument, lgAnchor);
  bpmApproval->setObjectName("bpmApproval");
  bpmDocument->setObjectName("bpmDocument");
  row->addWidget(btnApproval, 0, Qt::AlignTop);
  row->addWidget(btnDocument, 0, Qt::AlignTop);
  row->addStretch(1);
  lgMain->addWidget(lgAnchor);
}

void TfrmResult::ResetFilterClick() {
  app::TdmAnchor* dm = app::dmAnchor();
  app::TAnchorPosition* position = dm ? dm->GetCurrentPosition() : nullptr;
  app::TAnchorProject* project = dm ? dm->Project() : nullptr;
  if (!position || !project) return;
  app::TFilter& filter = position->Filter();
  // The tuple holds copies, not references. Getters such as IsMechanical return references into
  // the filter, so a tuple of references would see the values after Init and never find a change.
  const auto before = std::tuple(filter.IsMechanical(), filter.IsAdhesive(), filter.IsRebar(), filter.IsThreadedRod(),
                                 filter.DiameterType());
  filter.Init();
  const bool changed = before != std::tuple(filter.IsMechanical(), filter.IsAdhesive(), filter.IsRebar(),
                                            filter.IsThreadedRod(), filter.DiameterType());
  // The proxy raises no filter-changed event of its own: clearing it here reports nothing.
  grdAnchor->Proxy()->ClearColumnFilters();
  // Runs after Init, so the controls show the reset values.
  InitEditors();
  UpdateVisibilities();
  // The filter is saved with the design case: a reset that changed it changes the project.
  // Marking it changed queues the last changed item, which is then the calculation itself.
  if (changed) {
    // Must come before SetChanged, which queues whatever item was set last.
    project->SetLastChangedItem(15);
    project->SetChanged(true);
  } else {
    // An unchanged filter leaves the project's change mark alone, yet the calculation is still
    // queued.
    project->QueueNotifyChange(15);
  }
}

// Does nothing until BuildAnchorGroup has made the group. Without a focused anchor it empties
// title, picture and menus and updates the visibilities itself; otherwise InitDocuments does that
// last step.
void TfrmResult::ShowSelectedAnchor() {
  if (!lgAnchor) return;
  const model::TCustomDuebel* anchor = GetFocusedAnchor();
  app::TdmAnchor* dm = app::dmAnchor();
  if (!anchor || !dm) {
    lgAnchor->setTitle({});
    imgAnchor->clear();
    ClearDocumentMenus();
    UpdateVisibilities();
    return;
  }
  lgAnchor->setTitle(QString::fromStdString(dm->ToStr().AnchorNameForSelection(anchor)));
  // Stays null when the family, its picture or a readable image is missing; setting it then
  // removes the previous candidate's picture. Scaling keeps the proportions: 400 x 400 pixels
  // become 80 x 80 in the 80 x 150 label.
  QPixmap picture;
  if (const model::TFamilie* family = anchor->Familie())
    if (const model::TBild* bild = family->Bild(); bild && !bild->Image().empty()) {
      const QImage image = QImage::fromData(bild->Image().data(), static_cast<int>(bild->Image().size()));
      if (!image.isNull())
        picture = QPixmap::fromImage(image.scaled(imgAnchor->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  imgAnchor->setPixmap(picture);
  InitDocuments();
}

void TfrmResult::InitDocuments() {
  ClearDocumentMenus();
  app::TdmAnchor* dm = app::dmAnchor();
  // The documents come from the data module's current result, while ShowSelectedAnchor takes the
  // title from GetFocusedAnchor. The current result must therefore already match the focused row
  // when this runs.
  const calc::TDuebelResult* result = dm ? dm->CurrentAnchorResult() : nullptr;
  const model::TCustomDuebel* anchor = result ? result->CustomDuebel() : nullptr;
  const model::TGruppe* group = anchor ? anchor->Gruppe() : nullptr;
  if (group && group->Dokumente()) {
    for (const model::TDokumentNummer* number : *group->Dokumente()) {
      if (!number || !number->DokumentDateien()) continue;
      const model::IDokumentDateiList files = number->DokumentDateien()->GetBySpracheAndDefaultSprache(dm->GetCurrentLanguage());
      if (!files) continue;
      // Approvals get their own menu; every other document type goes to the general one.
      QMenu* menu = number->DokumentTyp() == model::TDokumentType::dtZulassung ? bpmApproval : bpmDocument;
      // The entries keep plain pointers to these files, so the files must outlive the entries or
      // the menus must be cleared first.
      for (const model::TDokumentDatei* file : *files) AddDocumentButton(menu, file);
    }
  }
  UpdateVisibilities();
}

// Pointers returned earlier by AddDocumentButton, AddLinkButton or AddMenuSeparator for these
// menus are invalid afterwards.
void TfrmResult::ClearDocumentMenus() {
  for (QMenu* menu : {bpmApproval, bpmDocument})
    if (menu) menu->clear();  // deletes the entries the menu owns
}

QAction* TfrmResult::AddDocumentButton(QMenu* aMenu, const model::TDokumentDatei* aFile) {
  if (!aMenu || !aFile) return nullptr;
  const std::string name = app::TToStr::DokumentNummer(aFile->DokumentNummer(), aFile->Name());
  auto* entry = new QAction(QString::fromStdString(name), aMenu);
  entry->setData(QVariant::fromValue(static_cast<const void*>(aFile)));
  // A path that cannot be opened safely stays visible but disabled, with the reason as hint.
  if (DocumentAddress(aFile->Pfad(), app::TAnchorUtils::GetDirectoryDoc())) {
    entry->setToolTip(QString::fromStdString(aFile->Pfad()));
  } else {
    entry->setEnabled(false);
    QString hint = Text(20000075);
    // The path replaces the placeholder; a language text without one is shown as it stands.
    if (hint.contains("%s")) hint.replace("%s", QString::fromStdString(aFile->Pfad()));
    entry->setToolTip(hint);
  }
  // The entry is itself the sender, so the captured pointer is valid whenever this runs.
  connect(entry, &QAction::triggered, this, [this, entry] { DocumentButtonClick(entry); });
  aMenu->addAction(entry);
  return entry;
}

QAction* TfrmResult::AddMenuSeparator(QMenu* aMenu) { return aMenu ? aMenu->addSeparator() : nullptr; }

// The tool tip doubles as the link's target: WebLinkClick reads the host name back from it. The
// text must be a bare host name, since one with a scheme or path is refused on the click, and
// changing the tool tip later changes where the entry leads.
QAction* TfrmResult::AddLinkButton(QMenu* aMenu, const QString& aText) {
  if (!aMenu) return nullptr;
  auto* entry = new QAction(aText, aMenu);
  entry->setToolTip(aText);
  connect(entry, &QAction::triggered, this, [this, entry] { WebLinkClick(entry); });
  aMenu->addAction(entry);
  return entry;
}

void TfrmResult::DocumentButtonClick(QAction* aEntry) {
  const model::TDokumentDatei* file = FileOf(aEntry);
  if (!file) return;
  // The address is worked out again on the click, because the file may have gone since the menu
  // was built.
  if (const auto address = DocumentAddress(file->Pfad(), app::TAnchorUtils::GetDirectoryDoc())) OpenUrl(*address);
}

void TfrmResult::WebLinkClick(QAction* aEntry) {
  if (!aEntry) return;
  const QUrl address = CountryLinkAddress(aEntry->toolTip());
  if (!address.isEmpty()) OpenUrl(address);
}

// Document and link entries both open through here, so a set FUrlOpener replaces the desktop's
// handler for both.
void TfrmResult::OpenUrl(const QUrl& aUrl) const {
  if (FUrlOpener)
    FUrlOpener(aUrl);
  else
    QDesktopServices::openUrl(aUrl);
}

}  // namespace anchor::ui
