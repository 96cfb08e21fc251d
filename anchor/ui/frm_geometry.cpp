/*
 * Builds the page for the anchor arrangement, spacings, rotation, edge distances and
 * eccentricities, and moves their values between the controls and the current design case. Most
 * values are bound through the page value table, where a control's tag finds its row. The
 * arrangement takes its own path: a chooser opens a popup gallery, a click there writes the case,
 * may switch on the anchor plate and marks the project changed, and the queued codes return
 * through NotifyChange to reload dependent editors. Init must run once, before InitEditors,
 * because it creates the gallery items that the later steps look up.
 */
#include "anchor/ui/frm_geometry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_value_rows.h"
#include "app/forms/control_tag.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/page_values.h"
#include "app/utils.h"
#include "calc/plausibility.h"
#include "core/base/tolerance.h"

namespace anchor::ui {

using detail::Text;
using model::TAnchorArrangement;

namespace {

// Must equal the number of pictures made from kGroups, whose ranges run from 0 to 14.
// FillArrangementGallery uses the item found for each number below this count without a null test.
constexpr int kArrangementCount = 15;
constexpr int kEditWidth = 85;

// Null without a data module; gcAnchorGroupArrangementItemClick tests for that before it writes
// anything.
app::TAnchorProject* Project() {
  app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->Project() : nullptr;
}

// The gallery's groups: the digit of the caption and the arrangements.
struct TGalleryGroup {
  const char* Name;
  // The number shown before the word in the group's header, such as 4 above the pictures 7 to 9.
  int Anchors;
  // Both ends belong to the group; they are equal where it has a single picture.
  int First, Last;
};
// The ranges join without gap or overlap, so each arrangement number gets one picture.
// FillArrangementGallery pairs these entries with FGroupItems by index, so both must keep the same
// order.
constexpr TGalleryGroup kGroups[] = {{"gcg1", 1, 0, 0},  {"gcg2", 2, 1, 3},   {"gcg3", 3, 4, 6},
                                     {"gcg4", 4, 7, 9},  {"gcg6", 6, 10, 13}, {"gcg8", 8, 14, 14}};
// Holds the arrangement's number on a picture and -1 on a header, which is how the two kinds of
// item are told apart.
constexpr int kArrangementRole = Qt::UserRole + 1;  // Tag and picture index of an item

// The arrangement's number is the file name: 7 loads 7.png from the resource folder. Renumbering
// the arrangements therefore means renaming the pictures.
QIcon ArrangementPicture(int aIndex) {
  return QIcon(QString(":/anchor_ui/ilAnkeranordnung/%1.png").arg(aIndex));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Binder

TGeometryEditors::TGeometryEditors() : TLimitHintEditors(nullptr) {}

// Lets the base prepare the control, then finds the page value through the tag and adds type,
// step, limits, unit and value. Without a case or a readable page value the control stays as the
// base left it.
app::TcxSpinEditProxy TGeometryEditors::InitCxSpinEdit(app::TcxSpinEditProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxSpinEdit(aProxy, aTag);
  const app::TAnchorPosition* position = GetCurrentPosition();
  // The page's one spin edit turns the group.
  const app::TPageValue* row = app::PageValueOf(aProxy.GetTag());
  if (!position || !row || !row->Get) return aProxy;
  if (app::TcxSpinEditProperties* properties = aProxy.GetProperties()) {
    // Must stay paired with EndUpdate below; no return may come between the two.
    properties->BeginUpdate();
    properties->SetValueType(app::TcxSpinEditValueType::vtInt);
    // A step is a quarter turn: from 0 the up button gives 90, then 180, as far as the limits
    // allow.
    properties->SetIncrement(90);
    // The turn's limits are its page value's.
    if (const std::optional<app::TValueRange> range = app::PageValueRange(*row, position->GetUnitSystem())) {
      properties->SetMaxValue(range->Max);
      properties->SetMinValue(range->Min);
    }
    properties->EndUpdate();
  }
  if (app::TcxSpinEdit* edit = aProxy.Control())
    edit->setSuffix(QString::fromStdString(app::UnitTraits(row->Unit).UnitText(std::nullopt)));
  // Comes after the limits, because a spin box clamps a value to the range it has at that moment.
  // The silent call keeps the display of the stored value from counting as an edit.
  SilentSetValue(aProxy, row->Get(*position));
  return aProxy;
}

// Takes the turn from the control into the case. A full turn in either direction is folded to 0
// first, an unchanged value ends the method, and a new one is stored, read back and marked.
// Example: 270 and one step up give 360, which is shown and stored as 0.
void TGeometryEditors::cxSpinEditExit(QObject* aSender) {
  TCustomAnchorEditors::cxSpinEditExit(aSender);
  const app::TcxSpinEditProxy proxy(aSender);
  app::TAnchorPosition* position = GetCurrentPosition();
  const app::TPageValue* row = app::PageValueOf(proxy.GetTag());
  if (!position || !row || !row->Get) return;
  double value = proxy.GetValue();
  // A full turn is no turn.
  if (core::SameValue(value, 360.0) || core::SameValue(value, -360.0)) {
    value = 0;
    SilentSetValue(proxy, value);
  }
  // Compared after the folding, so 360 over a stored 0 ends here and does not mark the project
  // modified.
  if (value == row->Get(*position)) return;
  row->Set(*position, value);
  // Shows what the case holds after the setter rather than what was typed in, so that control and
  // case agree even if the setter adjusts the value.
  SilentSetValue(proxy, row->Get(*position));
  Modified();
}

// ---------------------------------------------------------------------------------------------
// Arrangement chooser

TArrangementComboBox::TArrangementComboBox(QWidget* aParent) : TcxImageComboBox(aParent) {
  // As a popup window the frame is closed by Qt on a click outside it. The chooser is its parent
  // and deletes it. The gallery inside comes from the page, in InitArrangementGallery.
  FPopup = new QFrame(this, Qt::Popup);
  FPopup->setFrameShape(QFrame::Box);
  (new QVBoxLayout(FPopup))->setContentsMargins(0, 0, 0, 0);
  setIconSize(QSize(32, 32));
}

bool TArrangementComboBox::PopupVisible() const { return FPopup->isVisible(); }

// Opens the frame in place of the combo box's own list. The two signals have a fixed order:
// InitPopup comes before the frame is sized, so that the page can fill the gallery; Showed comes
// after show(), when the items can be measured and the scroll bars are known to be visible or not.
void TArrangementComboBox::showPopup() {
  emit InitPopup();
  FPopup->adjustSize();
  // The chooser's lower left corner, in screen coordinates because the popup is a window of its
  // own.
  FPopup->move(mapToGlobal(QPoint(0, height())));
  FPopup->show();
  emit Showed();
}

void TArrangementComboBox::hidePopup() { FPopup->hide(); }

// ---------------------------------------------------------------------------------------------
// Page

TfrmGeometry::TfrmGeometry(QWidget* aOwner) : TfrmCustom(aOwner) {
  // The page is built from the inside out: labels and edits, then half rows, rows and groups, and
  // last the groups into lgMain. No case is read here; values arrive with InitEditors, texts with
  // LoadResStrings.
  setObjectName("frmGeometry");
  auto length = [this](const char* aName) {
    auto* e = new app::TcxCurrencyEdit(this);
    e->setObjectName(aName);
    e->setFixedWidth(kEditWidth);
    return e;
  };
  auto formula = [](const char* aName) {
    QLabel* l = NewCaption(aName);
    // The minimum width lets the edits line up although a plain y is narrower than a y with an
    // index.
    l->setMinimumWidth(16);
    return l;
  };
  auto bold = [](const char* aName) {
    QLabel* l = NewCaption(aName);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  auto check = [this](const char* aName) {
    auto* c = new app::TcxCheckBox(this);
    c->setObjectName(aName);
    return c;
  };
  // A formula label and its length edit side by side.
  auto pair = [&](const char* aRow, QLabel*& aLabel, const char* aLabelName, app::TcxCurrencyEdit*& aEdit,
                  const char* aEditName) {
    // Label and edit are references to the page's fields, so this fills the fields as well as the
    // row. The half row is returned unplaced; the caller puts it alone or beside another into a
    // group.
    aLabel = formula(aLabelName);
    aEdit = length(aEditName);
    return NewRow(aRow, {aLabel, aEdit});
  };
  // A bold headline alone in its row.
  auto headline = [&](TPageGroup* aGroup, const char* aRow, QLabel*& aLabel, const char* aLabelName) {
    aLabel = bold(aLabelName);
    return aGroup->AddRow(NewRow(aRow, {aLabel}));
  };

  lgAnchor = new TPageGroup("lgAnchor", lcMain);
  icbAnchorGroupArrangement = new TArrangementComboBox(this);
  icbAnchorGroupArrangement->setObjectName("icbAnchorGroupArrangement");
  icbAnchorGroupArrangement->setMinimumWidth(250);
  liAnchorGroupArrangement = lgAnchor->AddRow(NewRow("liAnchorGroupArrangement", {icbAnchorGroupArrangement}));
  liAnchorGroupEccentricityHeadline = headline(lgAnchor, "liAnchorGroupEccentricityHeadline",
                                               lblAnchorGroupEccentricityHeadline, "lblAnchorGroupEccentricityHeadline");
  // Each half is a row widget of its own, so that UpdateVisibilities can show one without the
  // other.
  lgAnchorGroupEccentricityY = pair("lgAnchorGroupEccentricityY", feAnchorGroupEccentricityY,
                                    "feAnchorGroupEccentricityY", edtAnchorGroupEccentricityY,
                                    "edtAnchorGroupEccentricityY");
  lgAnchorGroupEccentricityZ = pair("lgAnchorGroupEccentricityZ", feAnchorGroupEccentricityZ,
                                    "feAnchorGroupEccentricityZ", edtAnchorGroupEccentricityZ,
                                    "edtAnchorGroupEccentricityZ");
  lgAnchorGroupEccentricity = lgAnchor->AddRow(
      NewRow("lgAnchorGroupEccentricity", {lgAnchorGroupEccentricityY, lgAnchorGroupEccentricityZ}), 10);
  liAnchorSpacingHeadline =
      headline(lgAnchor, "liAnchorSpacingHeadline", lblAnchorSpacingHeadline, "lblAnchorSpacingHeadline");
  lgAnchorSpacingY1 = pair("lgAnchorSpacingY1", feAnchorSpacingY1, "feAnchorSpacingY1", edtAnchorSpacingY1,
                           "edtAnchorSpacingY1");
  lgAnchorSpacingY2 = pair("lgAnchorSpacingY2", feAnchorSpacingY2, "feAnchorSpacingY2", edtAnchorSpacingY2,
                           "edtAnchorSpacingY2");
  lgAnchorSpacingY = lgAnchor->AddRow(NewRow("lgAnchorSpacingY", {lgAnchorSpacingY1, lgAnchorSpacingY2}), 10);
  lgAnchorSpacingZ1 = pair("lgAnchorSpacingZ1", feAnchorSpacingZ1, "feAnchorSpacingZ1", edtAnchorSpacingZ1,
                           "edtAnchorSpacingZ1");
  lgAnchorSpacingZ2 = pair("lgAnchorSpacingZ2", feAnchorSpacingZ2, "feAnchorSpacingZ2", edtAnchorSpacingZ2,
                           "edtAnchorSpacingZ2");
  lgAnchorSpacingZ = lgAnchor->AddRow(NewRow("lgAnchorSpacingZ", {lgAnchorSpacingZ1, lgAnchorSpacingZ2}), 10);
  // One width for the second halves keeps the right-hand columns of the eccentricity and spacing
  // rows in line.
  for (QWidget* half : {lgAnchorGroupEccentricityZ, lgAnchorSpacingY2, lgAnchorSpacingZ2}) half->setFixedWidth(130);
  liAnchorGroupRotationHeadline =
      headline(lgAnchor, "liAnchorGroupRotationHeadline", lblAnchorGroupRotation, "lblAnchorGroupRotation");
  liAnchorGroupRotationAngle1 = NewCaption("liAnchorGroupRotationAngle1");
  edtAnchorGroupRotationAngle = new app::TcxSpinEdit(this);
  edtAnchorGroupRotationAngle->setObjectName("edtAnchorGroupRotationAngle");
  edtAnchorGroupRotationAngle->setAlignment(Qt::AlignCenter);
  edtAnchorGroupRotationAngle->setFixedWidth(kEditWidth);
  // Only the buttons turn the group: typed text is not taken.
  if (auto* line = edtAnchorGroupRotationAngle->findChild<QLineEdit*>()) line->setReadOnly(true);
  edtAnchorGroupRotationAngle->setKeyboardTracking(false);
  lgAnchorGroupRotationAngle =
      lgAnchor->AddRow("lgAnchorGroupRotationAngle", liAnchorGroupRotationAngle1, edtAnchorGroupRotationAngle);

  lgEdgeConcrete = new TPageGroup("lgEdgeConcrete", lcMain);
  // An edge flag and its distance.
  auto edge = [&](const char* aRow, app::TcxCheckBox*& aBox, const char* aBoxName, app::TcxCurrencyEdit*& aEdit,
                  const char* aEditName) {
    aBox = check(aBoxName);
    aEdit = length(aEditName);
    return lgEdgeConcrete->AddRow(aRow, aBox, aEdit);
  };
  lgEdgeLeft = edge("lgEdgeLeft", chkEdgeLeft, "chkEdgeLeft", edtEdgeDistanceLeft, "edtEdgeDistanceLeft");
  lgEdgeRight = edge("lgEdgeRight", chkEdgeRight, "chkEdgeRight", edtEdgeDistanceRight, "edtEdgeDistanceRight");
  lgEdgeTop = edge("lgEdgeTop", chkEdgeTop, "chkEdgeTop", edtEdgeDistanceTop, "edtEdgeDistanceTop");
  lgEdgeBottom = edge("lgEdgeBottom", chkEdgeBottom, "chkEdgeBottom", edtEdgeDistanceBottom, "edtEdgeDistanceBottom");
  liConcreteThickness1 = NewCaption("liConcreteThickness1");
  edtConcreteThickness = length("edtConcreteThickness");
  liConcreteThickness = lgEdgeConcrete->AddRow("liConcreteThickness", liConcreteThickness1, edtConcreteThickness);
  // An edge without its distance keeps the row's height.
  for (QWidget* distance : {edtEdgeDistanceLeft, edtEdgeDistanceRight, edtEdgeDistanceTop, edtEdgeDistanceBottom}) {
    QSizePolicy policy = distance->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    distance->setSizePolicy(policy);
  }

  lgEccentricity = new TPageGroup("lgEccentricity", lcMain);
  liPositionHeadline = headline(lgEccentricity, "liPositionHeadline", lblPositionHeadline, "lblPositionHeadline");
  lgEccentricityY =
      lgEccentricity->AddRow(pair("lgEccentricityY", feEccentricityY, "feEccentricityY", edtEccentricityY, "edtEccentricityY"));
  lgEccentricityZ =
      lgEccentricity->AddRow(pair("lgEccentricityZ", feEccentricityZ, "feEccentricityZ", edtEccentricityZ, "edtEccentricityZ"));

  // The gallery is a child of the popup window, so the chooser has to exist before it. It stays
  // hidden until the popup is first opened.
  gcAnchorGroupArrangement = new QListWidget(icbAnchorGroupArrangement->PopupWindow());
  gcAnchorGroupArrangement->setObjectName("gcAnchorGroupArrangement");
  gcAnchorGroupArrangement->hide();

  lgMain->addWidget(lgAnchor);
  lgMain->addWidget(lgEdgeConcrete);
  lgMain->addWidget(lgEccentricity);
  // The stretch takes the spare height and keeps the groups together at the top when some of them
  // are hidden.
  lgMain->addStretch(1);
  // The page's binder tells the panel about limited values.
  FEditors.SetOnLimitHintChanged([this] { FindingsChanged(); });
}

TfrmGeometry::~TfrmGeometry() = default;

// To be run once. A second run would append the gallery's items again, let FGroupItems grow past
// the entries of kGroups and connect the popup's signals twice.
void TfrmGeometry::Init() {
  TfrmCustom::Init();
  InitColors();
  InitArrangementGallery();
  AssignArrangementEvents();
}

void TfrmGeometry::InitColors() {
  InitInputPageLook(*this);
  // Done after the page's look is applied, so that the pictures stand on white whatever colour the
  // page has.
  QPalette gallery = gcAnchorGroupArrangement->palette();
  gallery.setColor(QPalette::Base, Qt::white);
  gcAnchorGroupArrangement->setPalette(gallery);
}

// Creates the lasting part of the gallery: 6 headers and 15 pictures. Header texts and tooltips
// depend on the language and are left to FillArrangementGallery, which can run repeatedly over the
// same items.
void TfrmGeometry::InitArrangementGallery() {
  QListWidget* g = gcAnchorGroupArrangement;
  g->setFrameShape(QFrame::NoFrame);
  g->setViewMode(QListView::IconMode);
  g->setFlow(QListView::LeftToRight);
  g->setWrapping(true);
  g->setResizeMode(QListView::Adjust);
  g->setMovement(QListView::Static);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setWordWrap(false);
  g->setIconSize(QSize(48, 48));
  g->setSpacing(2);
  g->setUniformItemSizes(false);
  icbAnchorGroupArrangement->PopupWindow()->layout()->addWidget(g);
  // Six groups: a header item spanning the row, then the group's pictures, four to a row.
  for (const TGalleryGroup& group : kGroups) {
    auto* header = new QListWidgetItem(g);
    // Without flags a header can be neither selected nor enabled; its -1 also makes the click
    // handler ignore it.
    header->setFlags(Qt::NoItemFlags);
    header->setData(kArrangementRole, -1);
    FGroupItems.push_back(header);
    for (int a = group.First; a <= group.Last; ++a) {
      // Passing the list appends the item at once, so the order of creation is the order on
      // screen.
      auto* item = new QListWidgetItem(ArrangementPicture(a), QString(), g);
      item->setData(kArrangementRole, a);
      // The width 66 is used again for the header width in FillArrangementGallery; change both
      // together.
      item->setSizeHint(QSize(66, 56));
    }
  }
}

void TfrmGeometry::AssignArrangementEvents() {
  connect(icbAnchorGroupArrangement, &TArrangementComboBox::InitPopup, this,
          [this] { icbAnchorGroupArrangementPropertiesInitPopup(); });
  connect(icbAnchorGroupArrangement, &TArrangementComboBox::Showed, this, [this] { AdjustArrangementPopupSize(); });
}

// Looks through headers and pictures alike. The test for a number of at least 0 matters: without
// it, a search for -1 would return the first header instead of nullptr.
QListWidgetItem* TfrmGeometry::ArrangementItem(int aArrangement) const {
  for (int i = 0; i < gcAnchorGroupArrangement->count(); ++i) {
    QListWidgetItem* item = gcAnchorGroupArrangement->item(i);
    if (item->data(kArrangementRole).toInt() == aArrangement && aArrangement >= 0) return item;
  }
  return nullptr;
}

// Renews texts, tooltips and the marked picture. It runs on binding, on loading texts and on each
// opening of the popup, so the click connection is dropped first and made again at the end;
// otherwise one click would call the handler several times.
void TfrmGeometry::FillArrangementGallery() {
  QListWidget* g = gcAnchorGroupArrangement;
  disconnect(g, &QListWidget::itemClicked, this, nullptr);
  {
    const QSignalBlocker blocker(g);
    // Room for four pictures with the spacing on both sides: with a spacing of 2 this is 4 * (66 +
    // 4) = 280. A header that wide fills a line alone, so its pictures start on the next one.
    const int rowWidth = 4 * (66 + 2 * g->spacing());
    for (std::size_t i = 0; i < FGroupItems.size(); ++i) {
      FGroupItems[i]->setText(QString("%1 %2").arg(kGroups[i].Anchors).arg(Text(20000049)));
      FGroupItems[i]->setSizeHint(QSize(rowWidth, 18));
    }
    for (int a = 0; a < kArrangementCount; ++a) {
      QListWidgetItem* item = ArrangementItem(a);
      item->setToolTip(QString::fromStdString(app::TToStr::AnchorArrangement(static_cast<TAnchorArrangement>(a))));
    }
    const app::TAnchorPosition* position = CurrentCase();
    QListWidgetItem* checked =
        position ? ArrangementItem(static_cast<int>(position->Geometry().AnchorGroup().Arrangement())) : nullptr;
    // Without a case the pointer is null, which clears the current item.
    g->setCurrentItem(checked);
    if (checked) checked->setSelected(true);
  }
  connect(g, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { gcAnchorGroupArrangementItemClick(aItem); });
  UpdateArrangementEdit();
}

// Gives the closed chooser one entry for the case's arrangement, with the text and icon of the
// gallery item. The text is the item's tooltip, so FillArrangementGallery sets the tooltips before
// it calls this. Without a case, or for a number without picture, the entry is blank and carries
// -1.
void TfrmGeometry::UpdateArrangementEdit() {
  const app::TAnchorPosition* position = CurrentCase();
  const int arrangement = position ? static_cast<int>(position->Geometry().AnchorGroup().Arrangement()) : -1;
  QListWidgetItem* item = ArrangementItem(arrangement);
  // The entry is removed and added again merely to display the case; blocked signals keep this
  // from looking like a pick.
  const QSignalBlocker blocker(icbAnchorGroupArrangement);
  icbAnchorGroupArrangement->clear();
  if (item) {
    {
      const QSignalBlocker gallery(gcAnchorGroupArrangement);
      gcAnchorGroupArrangement->setCurrentItem(item);
      item->setSelected(true);
    }
    icbAnchorGroupArrangement->AddItem(item->toolTip(), arrangement, item->icon());
  } else {
    icbAnchorGroupArrangement->AddItem(QString(), -1);
  }
  icbAnchorGroupArrangement->setCurrentIndex(0);
  icbAnchorGroupArrangement->update();
}

// Refills before the popup appears, so that the marked picture is the case's present arrangement,
// and scrolls to it if there is one.
void TfrmGeometry::icbAnchorGroupArrangementPropertiesInitPopup() {
  FillArrangementGallery();
  gcAnchorGroupArrangement->show();
  if (QListWidgetItem* item = gcAnchorGroupArrangement->currentItem()) gcAnchorGroupArrangement->scrollToItem(item);
}

// Fits the popup to the items: the union of their rectangles, a small allowance, and the thickness
// of a visible scroll bar.
void TfrmGeometry::AdjustArrangementPopupSize() {
  QListWidget* g = gcAnchorGroupArrangement;
  // A list view may put its layout off; forcing it here makes the rectangles read below current.
  g->doItemsLayout();
  QRect bounds;
  for (int i = 0; i < g->count(); ++i) bounds |= g->visualItemRect(g->item(i));
  // Item rectangles are relative to the visible area, so the scroll positions are added back.
  // Example: with the list scrolled down by 50, a lowest edge read as 349 gives 349 + 1 + 50 = 400
  // for the full height.
  const QSize content(bounds.right() + 1 + g->horizontalScrollBar()->value(), bounds.bottom() + 1 + g->verticalScrollBar()->value());
  int width = content.width() + app::TUtils::GetResolution(4);
  int height = content.height() + app::TUtils::GetResolution(4);
  // The bars work crosswise: a horizontal one takes from the height, a vertical one from the
  // width.
  if (g->horizontalScrollBar()->isVisible()) height += g->horizontalScrollBar()->height();
  if (g->verticalScrollBar()->isVisible()) width += g->verticalScrollBar()->width();
  icbAnchorGroupArrangement->PopupWindow()->resize(width, height);
}

// Carries a picked arrangement into the case. Closing the popup and moving the focus come before
// the tests, so a click that changes nothing closes it too.
void TfrmGeometry::gcAnchorGroupArrangementItemClick(QListWidgetItem* aItem) {
  icbAnchorGroupArrangement->hidePopup();
  icbAnchorGroupArrangement->setFocus(Qt::OtherFocusReason);
  app::TAnchorPosition* position = CurrentCase();
  app::TAnchorProject* project = Project();
  if (!aItem || !position || !project) return;
  const int arrangement = aItem->data(kArrangementRole).toInt();
  const app::TPageValue* row = app::PageValueOf(app::GetTag(icbAnchorGroupArrangement));
  // A header (-1) and the arrangement the case already has end here; nothing is written or marked
  // as modified.
  if (!row || !row->SetChoice || arrangement < 0 || arrangement == row->GetChoice(*position)) return;
  {
    // Shows the pick at once without a signal. After the write, UpdateArrangementEdit builds the
    // entry again from the case, so the chooser ends up with what was really stored.
    const QSignalBlocker blocker(icbAnchorGroupArrangement);
    icbAnchorGroupArrangement->clear();
    icbAnchorGroupArrangement->AddItem(aItem->toolTip(), arrangement, aItem->icon());
    icbAnchorGroupArrangement->setCurrentIndex(0);
  }
  row->SetChoice(*position, arrangement);
  UpdateArrangementEdit();
  app::TAnchorPlate& plate = position->Geometry().AnchorPlate();
  // Arrangements other than da1_0 go with a visible plate. Example: with the plate off, picking
  // arrangement 8 shows the plate and queues 3 and 12; code 3 makes this page and the plate page
  // rebind their editors. Picking da1_0 leaves the plate as it is.
  if (arrangement != static_cast<int>(TAnchorArrangement::da1_0) && !plate.Visible()) {
    plate.SetVisible(true);
    project->QueueNotifyChange(3);
    project->QueueNotifyChange(12);
  }
  // The pick is an edit of the case: recorded and marked, so that closing asks to save it.
  // The mark queues the arrangement's tag, which reloads the spacings and the rotation.
  FEditors.EditorChanged(row->Tag);
  FEditors.Modified();
}

// Binds the page's controls to the case, then refreshes the gallery. It also runs for change code
// 3, so it must bear repetition.
void TfrmGeometry::InitEditors() {
  BindPageEditors(FEditors, *this, app::TValuePage::Geometry, [this](const app::TPageValue& aRow, QWidget* aEditor) {
    // The gallery picks the arrangement: the chooser only carries its tag.
    if (aEditor != icbAnchorGroupArrangement) return false;
    // gcAnchorGroupArrangementItemClick finds its page value and NotifyChange recognises the
    // arrangement's code through this tag, so both depend on this method having run.
    app::SetTag(aEditor, aRow.Tag);
    return true;
  });
  FillArrangementGallery();
}

// Picks the smallest refresh that suits the code: 3 rebinds the whole page, the chooser's own tag
// rebinds the four spacings and the rotation, and another code goes to the shared helper for a
// single value.
void TfrmGeometry::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (aLastChangedItem == 3) {
    InitEditors();
  } else if (aLastChangedItem == app::GetTag(icbAnchorGroupArrangement)) {
    // A new arrangement makes its own spacings and turn.
    for (const QWidget* editor : {static_cast<QWidget*>(edtAnchorSpacingY1), static_cast<QWidget*>(edtAnchorSpacingY2),
                                  static_cast<QWidget*>(edtAnchorSpacingZ1), static_cast<QWidget*>(edtAnchorSpacingZ2),
                                  static_cast<QWidget*>(edtAnchorGroupRotationAngle)})
      if (const app::TPageValue* row = app::PageValueOf(app::GetTag(editor))) BindPageEditor(FEditors, *this, *row);
  } else {
    ShowChangedSceneValue(FEditors, *this, app::TValuePage::Geometry, aLastChangedItem, false);
  }
}

void TfrmGeometry::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  AddStoredValuesBeyondLimits(FEditors, *this, app::TValuePage::Geometry, aList);
}

// Sets group titles, captions, headlines and formula letters. The gallery comes last, because its
// headers and tooltips, and through them the chooser's text, are in the current language too.
void TfrmGeometry::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  lgAnchor->setTitle(Text(20000049));
  lgEdgeConcrete->setTitle(Text(20000133));
  lgEccentricity->setTitle(Text(20000628));
  SetPageValueCaptions(*this, app::TValuePage::Geometry);
  // The headlines over the rows of the values.
  const std::pair<QLabel*, int> headlines[] = {{lblAnchorGroupEccentricityHeadline, 20000215},
                                               {lblPositionHeadline, 20000101},
                                               {lblAnchorSpacingHeadline, 20000629},
                                               {lblAnchorGroupRotation, 20000134}};
  for (const auto& [label, id] : headlines) label->setText(Text(id));
  const std::pair<QLabel*, const char*> formulas[] = {
      {feAnchorGroupEccentricityY, "y"},  {feEccentricityY, "y"},           {feAnchorGroupEccentricityZ, "z"},
      {feEccentricityZ, "z"},             {feAnchorSpacingY1, "y<sub>1</sub>"}, {feAnchorSpacingY2, "y<sub>2</sub>"},
      {feAnchorSpacingZ1, "z<sub>1</sub>"}, {feAnchorSpacingZ2, "z<sub>2</sub>"}};
  // QLabel recognises the markup as rich text, so the letters appear in italics with a lowered
  // index digit.
  for (const auto& [label, text] : formulas) label->setText(QString("<i>%1</i>").arg(text));
  FillArrangementGallery();
}

// Works from the inside out: the helper settles the rows of single values, then the rows made of
// halves follow, then the headlines and the group. Example: if lgAnchorSpacingZ1 is the one
// spacing in use, lgAnchorSpacingZ and the headline show while lgAnchorSpacingY is hidden.
void TfrmGeometry::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = CurrentCase();
  if (!position) return;
  setUpdatesEnabled(false);
  ShowUsedPageValues(*this, app::TValuePage::Geometry);
  // A headline, a row of two halves and a group show with a row of theirs.
  const auto any = [](std::initializer_list<QWidget*> aRows) {
    return std::any_of(aRows.begin(), aRows.end(), [](QWidget* aRow) { return IsRowShown(aRow); });
  };
  SetRowVisible(lgAnchorSpacingY, any({lgAnchorSpacingY1, lgAnchorSpacingY2}));
  SetRowVisible(lgAnchorSpacingZ, any({lgAnchorSpacingZ1, lgAnchorSpacingZ2}));
  // Asks the two combined rows, so it has to follow the lines that set them; placed earlier it
  // would see their previous state.
  SetRowVisible(liAnchorSpacingHeadline, any({lgAnchorSpacingY, lgAnchorSpacingZ}));
  SetRowVisible(liAnchorGroupRotationHeadline, any({lgAnchorGroupRotationAngle}));
  const bool eccentricity = any({lgAnchorGroupEccentricityY, lgAnchorGroupEccentricityZ});
  SetRowVisible(liAnchorGroupEccentricityHeadline, eccentricity);
  SetRowVisible(lgAnchorGroupEccentricity, eccentricity);
  lgEccentricity->setVisible(any({lgEccentricityY, lgEccentricityZ}));
  // Painting was held since the helper's call; a return added between the two would leave the page
  // without updates.
  setUpdatesEnabled(true);
}

}  // namespace anchor::ui
