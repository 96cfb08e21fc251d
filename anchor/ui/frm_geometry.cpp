#include "anchor/ui/frm_geometry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/ui/main_common.h"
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

constexpr int kArrangementCount = 15;
constexpr int kEditWidth = 85;

app::TAnchorProject* Project() {
  app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->Project() : nullptr;
}

// The gallery's groups: the digit of the caption and the arrangements.
struct TGalleryGroup {
  const char* Name;
  int Anchors;
  int First, Last;
};
constexpr TGalleryGroup kGroups[] = {{"gcg1", 1, 0, 0},  {"gcg2", 2, 1, 3},   {"gcg3", 3, 4, 6},
                                     {"gcg4", 4, 7, 9},  {"gcg6", 6, 10, 13}, {"gcg8", 8, 14, 14}};
constexpr int kArrangementRole = Qt::UserRole + 1;  // Tag and picture index of an item

QIcon ArrangementPicture(int aIndex) {
  return QIcon(QString(":/anchor_ui/ilAnkeranordnung/%1.png").arg(aIndex));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Binder

TGeometryEditors::TGeometryEditors() : TLimitHintEditors(nullptr) {}

void TGeometryEditors::Modified() {
  TLimitHintEditors::Modified();
  if (app::TAnchorProject* project = GetProject()) project->QueueNotifyChange(11);
}

app::TcxCheckBoxProxy TGeometryEditors::InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxCheckBox(aProxy, aTag);
  const app::TAnchorPosition* position = GetCurrentPosition();
  if (!position) return aProxy;
  const app::TConcrete& c = position->Geometry().Concrete();
  switch (aProxy.GetTag()) {
    case tagEdgeLeft: SilentCheck_Box(aProxy, c.EdgeLeft()); break;
    case tagEdgeRight: SilentCheck_Box(aProxy, c.EdgeRight()); break;
    case tagEdgeBottom: SilentCheck_Box(aProxy, c.EdgeBottom()); break;
    case tagEdgeTop: SilentCheck_Box(aProxy, c.EdgeTop()); break;
    default: break;
  }
  return aProxy;
}

app::TcxSpinEditProxy TGeometryEditors::InitCxSpinEdit(app::TcxSpinEditProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxSpinEdit(aProxy, aTag);
  const app::TAnchorPosition* position = GetCurrentPosition();
  if (!position || aProxy.GetTag() != tagAnchorGroupRotationAngle) return aProxy;
  if (app::TcxSpinEditProperties* properties = aProxy.GetProperties()) {
    properties->BeginUpdate();
    properties->SetValueType(app::TcxSpinEditValueType::vtInt);
    properties->SetIncrement(90);
    // The turn's limits are its page value's.
    if (const app::TPageValue* row = app::PageValueOf(tagAnchorGroupRotationAngle))
      if (const std::optional<app::TValueRange> range = app::PageValueRange(*row, position->GetUnitSystem())) {
        properties->SetMaxValue(range->Max);
        properties->SetMinValue(range->Min);
      }
    properties->EndUpdate();
  }
  if (app::TcxSpinEdit* edit = aProxy.Control()) edit->setSuffix(QStringLiteral("°"));
  SilentSetValue(aProxy, position->Geometry().AnchorGroup().RotationAngle());
  return aProxy;
}

void TGeometryEditors::cxCheckBoxClick(QObject* aSender) {
  TCustomAnchorEditors::cxCheckBoxClick(aSender);
  const app::TcxCheckBoxProxy proxy(aSender);
  app::TAnchorPosition* position = GetCurrentPosition();
  if (!position) return;
  app::TConcrete& c = position->Geometry().Concrete();
  const bool checked = proxy.GetChecked();
  bool current = false;
  std::function<void(bool)> write;
  switch (proxy.GetTag()) {
    case tagEdgeLeft: current = c.EdgeLeft(); write = [&c](bool v) { c.SetEdgeLeft(v); }; break;
    case tagEdgeRight: current = c.EdgeRight(); write = [&c](bool v) { c.SetEdgeRight(v); }; break;
    case tagEdgeBottom: current = c.EdgeBottom(); write = [&c](bool v) { c.SetEdgeBottom(v); }; break;
    case tagEdgeTop: current = c.EdgeTop(); write = [&c](bool v) { c.SetEdgeTop(v); }; break;
    default: return;
  }
  if (checked == current) return;
  write(checked);
  Modified();
}

void TGeometryEditors::cxSpinEditExit(QObject* aSender) {
  TCustomAnchorEditors::cxSpinEditExit(aSender);
  const app::TcxSpinEditProxy proxy(aSender);
  app::TAnchorPosition* position = GetCurrentPosition();
  if (!position || proxy.GetTag() != tagAnchorGroupRotationAngle) return;
  double value = proxy.GetValue();
  // A full turn is no turn.
  if (core::SameValue(value, 360.0) || core::SameValue(value, -360.0)) {
    value = 0;
    SilentSetValue(proxy, value);
  }
  app::TAnchorGroup& group = position->Geometry().AnchorGroup();
  if (value == group.RotationAngle()) return;
  group.SetRotationAngle(value);
  SilentSetValue(proxy, group.RotationAngle());
  Modified();
}

// ---------------------------------------------------------------------------------------------
// Arrangement chooser

TArrangementComboBox::TArrangementComboBox(QWidget* aParent) : TcxImageComboBox(aParent) {
  FPopup = new QFrame(this, Qt::Popup);
  FPopup->setFrameShape(QFrame::Box);
  (new QVBoxLayout(FPopup))->setContentsMargins(0, 0, 0, 0);
  setIconSize(QSize(32, 32));
}

bool TArrangementComboBox::PopupVisible() const { return FPopup->isVisible(); }

void TArrangementComboBox::showPopup() {
  emit InitPopup();
  FPopup->adjustSize();
  FPopup->move(mapToGlobal(QPoint(0, height())));
  FPopup->show();
  emit Showed();
}

void TArrangementComboBox::hidePopup() { FPopup->hide(); }

// ---------------------------------------------------------------------------------------------
// Page

TfrmGeometry::TfrmGeometry(QWidget* aOwner) : TfrmCustom(aOwner) {
  setObjectName("frmGeometry");
  auto length = [this](const char* aName) {
    auto* e = new app::TcxCurrencyEdit(this);
    e->setObjectName(aName);
    e->setFixedWidth(kEditWidth);
    return e;
  };
  auto formula = [](const char* aName) {
    QLabel* l = NewCaption(aName);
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

  gcAnchorGroupArrangement = new QListWidget(icbAnchorGroupArrangement->PopupWindow());
  gcAnchorGroupArrangement->setObjectName("gcAnchorGroupArrangement");
  gcAnchorGroupArrangement->hide();

  lgMain->addWidget(lgAnchor);
  lgMain->addWidget(lgEdgeConcrete);
  lgMain->addWidget(lgEccentricity);
  lgMain->addStretch(1);
  // The page's binder tells the panel about limited values.
  FEditors.SetOnLimitHintChanged([this] { FindingsChanged(); });
}

TfrmGeometry::~TfrmGeometry() = default;

void TfrmGeometry::Init() {
  TfrmCustom::Init();
  InitColors();
  InitArrangementGallery();
  AssignArrangementEvents();
}

void TfrmGeometry::InitColors() {
  InitInputPageLook(*this);
  QPalette gallery = gcAnchorGroupArrangement->palette();
  gallery.setColor(QPalette::Base, Qt::white);
  gcAnchorGroupArrangement->setPalette(gallery);
}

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
    header->setFlags(Qt::NoItemFlags);
    header->setData(kArrangementRole, -1);
    FGroupItems.push_back(header);
    for (int a = group.First; a <= group.Last; ++a) {
      auto* item = new QListWidgetItem(ArrangementPicture(a), QString(), g);
      item->setData(kArrangementRole, a);
      item->setSizeHint(QSize(66, 56));
    }
  }
}

void TfrmGeometry::AssignArrangementEvents() {
  connect(icbAnchorGroupArrangement, &TArrangementComboBox::InitPopup, this,
          [this] { icbAnchorGroupArrangementPropertiesInitPopup(); });
  connect(icbAnchorGroupArrangement, &TArrangementComboBox::Showed, this, [this] { AdjustArrangementPopupSize(); });
}

QListWidgetItem* TfrmGeometry::ArrangementItem(int aArrangement) const {
  for (int i = 0; i < gcAnchorGroupArrangement->count(); ++i) {
    QListWidgetItem* item = gcAnchorGroupArrangement->item(i);
    if (item->data(kArrangementRole).toInt() == aArrangement && aArrangement >= 0) return item;
  }
  return nullptr;
}

void TfrmGeometry::FillArrangementGallery() {
  QListWidget* g = gcAnchorGroupArrangement;
  disconnect(g, &QListWidget::itemClicked, this, nullptr);
  {
    const QSignalBlocker blocker(g);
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
    g->setCurrentItem(checked);
    if (checked) checked->setSelected(true);
  }
  connect(g, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { gcAnchorGroupArrangementItemClick(aItem); });
  UpdateArrangementEdit();
}

void TfrmGeometry::UpdateArrangementEdit() {
  const app::TAnchorPosition* position = CurrentCase();
  const int arrangement = position ? static_cast<int>(position->Geometry().AnchorGroup().Arrangement()) : -1;
  QListWidgetItem* item = ArrangementItem(arrangement);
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

void TfrmGeometry::icbAnchorGroupArrangementPropertiesInitPopup() {
  FillArrangementGallery();
  gcAnchorGroupArrangement->show();
  if (QListWidgetItem* item = gcAnchorGroupArrangement->currentItem()) gcAnchorGroupArrangement->scrollToItem(item);
}

void TfrmGeometry::AdjustArrangementPopupSize() {
  QListWidget* g = gcAnchorGroupArrangement;
  g->doItemsLayout();
  QRect bounds;
  for (int i = 0; i < g->count(); ++i) bounds |= g->visualItemRect(g->item(i));
  const QSize content(bounds.right() + 1 + g->horizontalScrollBar()->value(), bounds.bottom() + 1 + g->verticalScrollBar()->value());
  int width = content.width() + app::TUtils::GetResolution(4);
  int height = content.height() + app::TUtils::GetResolution(4);
  if (g->horizontalScrollBar()->isVisible()) height += g->horizontalScrollBar()->height();
  if (g->verticalScrollBar()->isVisible()) width += g->verticalScrollBar()->width();
  icbAnchorGroupArrangement->PopupWindow()->resize(width, height);
}

void TfrmGeometry::gcAnchorGroupArrangementItemClick(QListWidgetItem* aItem) {
  icbAnchorGroupArrangement->hidePopup();
  icbAnchorGroupArrangement->setFocus(Qt::OtherFocusReason);
  app::TAnchorPosition* position = CurrentCase();
  app::TAnchorProject* project = Project();
  if (!aItem || !position || !project) return;
  const int arrangement = aItem->data(kArrangementRole).toInt();
  app::TAnchorGroup& group = position->Geometry().AnchorGroup();
  if (arrangement < 0 || arrangement == static_cast<int>(group.Arrangement())) return;
  {
    const QSignalBlocker blocker(icbAnchorGroupArrangement);
    icbAnchorGroupArrangement->clear();
    icbAnchorGroupArrangement->AddItem(aItem->toolTip(), arrangement, aItem->icon());
    icbAnchorGroupArrangement->setCurrentIndex(0);
  }
  group.SetArrangement(static_cast<TAnchorArrangement>(arrangement));
  UpdateArrangementEdit();
  app::TAnchorPlate& plate = position->Geometry().AnchorPlate();
  if (arrangement != static_cast<int>(TAnchorArrangement::da1_0) && !plate.Visible()) {
    plate.SetVisible(true);
    project->QueueNotifyChange(3);
    project->QueueNotifyChange(12);
  }
  // The pick is an edit of the case: recorded and marked, so that closing asks to save it.
  // The mark queues the arrangement's tag, which reloads the spacings and the rotation.
  FEditors.EditorChanged(tagAnchorGroupArrangement);
  FEditors.Modified();
}

void TfrmGeometry::InitEditors() {
  TGeometryEditors& e = FEditors;
  e.InitCxCheckBox(chkEdgeLeft, tagEdgeLeft);
  e.InitCxCheckBox(chkEdgeRight, tagEdgeRight);
  e.InitCxCheckBox(chkEdgeTop, tagEdgeTop);
  e.InitCxCheckBox(chkEdgeBottom, tagEdgeBottom);
  const std::pair<app::TcxCurrencyEdit*, int> lengths[] = {
      {edtAnchorGroupEccentricityY, tagAnchorGroupEccentricityY},
      {edtAnchorGroupEccentricityZ, tagAnchorGroupEccentricityZ},
      {edtAnchorSpacingY1, tagAnchorSpacingY1},
      {edtAnchorSpacingY2, tagAnchorSpacingY2},
      {edtAnchorSpacingZ1, tagAnchorSpacingZ1},
      {edtAnchorSpacingZ2, tagAnchorSpacingZ2},
      {edtEdgeDistanceLeft, tagEdgeDistanceLeft},
      {edtEdgeDistanceRight, tagEdgeDistanceRight},
      {edtEdgeDistanceTop, tagEdgeDistanceTop},
      {edtEdgeDistanceBottom, tagEdgeDistanceBottom},
      {edtConcreteThickness, tagConcreteThickness},
      {edtEccentricityY, tagEccentricityY},
      {edtEccentricityZ, tagEccentricityZ}};
  for (const auto& [edit, tag] : lengths) e.BindPageValue(edit, tag);
  e.InitCxSpinEdit(edtAnchorGroupRotationAngle, tagAnchorGroupRotationAngle);
  icbAnchorGroupArrangement->setProperty("tag", static_cast<int>(tagAnchorGroupArrangement));
  FillArrangementGallery();
}

void TfrmGeometry::ReloadEditor(int aTag) {
  QObject* editor = app::FindByTag(this, aTag);
  if (auto* box = qobject_cast<app::TcxCheckBox*>(editor)) FEditors.InitCxCheckBox(box, aTag);
  else if (auto* edit = qobject_cast<app::TcxCurrencyEdit*>(editor)) FEditors.BindPageValue(edit, aTag);
  else if (auto* spin = qobject_cast<app::TcxSpinEdit*>(editor)) FEditors.InitCxSpinEdit(spin, aTag);
}

void TfrmGeometry::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (aLastChangedItem == 3) {
    InitEditors();
  } else if (aLastChangedItem >= tagConcreteThickness && aLastChangedItem <= tagEdgeDistanceTop) {
    ReloadEditor(aLastChangedItem);
  } else if (aLastChangedItem == tagAnchorGroupArrangement) {
    for (int tag : {tagAnchorSpacingY1, tagAnchorSpacingY2, tagAnchorSpacingZ1, tagAnchorSpacingZ2,
                    tagAnchorGroupRotationAngle})
      ReloadEditor(tag);
  } else if (aLastChangedItem >= tagAnchorSpacingY1 && aLastChangedItem <= tagAnchorSpacingZ2) {
    ReloadEditor(aLastChangedItem);
  }
}

void TfrmGeometry::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  AddStoredValuesBeyondLimits(FEditors, *this, app::TValuePage::Geometry, aList);
}

void TfrmGeometry::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  lgAnchor->setTitle(Text(20000049));
  lgEdgeConcrete->setTitle(Text(20000133));
  lgEccentricity->setTitle(Text(20000628));
  const std::pair<QWidget*, int> captions[] = {
      {chkEdgeLeft, 20000106}, {chkEdgeRight, 20000107}, {chkEdgeTop, 20000109}, {chkEdgeBottom, 20000108},
      {lblAnchorGroupEccentricityHeadline, 20000215}, {lblPositionHeadline, 20000101},
      {lblAnchorSpacingHeadline, 20000629}, {lblAnchorGroupRotation, 20000134},
      {liAnchorGroupRotationAngle1, 20000134}, {liConcreteThickness1, 20000038}};
  for (const auto& [widget, id] : captions) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(Text(id));
    else if (auto* box = qobject_cast<QAbstractButton*>(widget)) box->setText(Text(id));
  }
  const std::pair<QLabel*, const char*> formulas[] = {
      {feAnchorGroupEccentricityY, "y"},  {feEccentricityY, "y"},           {feAnchorGroupEccentricityZ, "z"},
      {feEccentricityZ, "z"},             {feAnchorSpacingY1, "y<sub>1</sub>"}, {feAnchorSpacingY2, "y<sub>2</sub>"},
      {feAnchorSpacingZ1, "z<sub>1</sub>"}, {feAnchorSpacingZ2, "z<sub>2</sub>"}};
  for (const auto& [label, text] : formulas) label->setText(QString("<i>%1</i>").arg(text));
  FillArrangementGallery();
}

void TfrmGeometry::UpdateSpacingVisibility() {
  const app::TAnchorPosition* position = CurrentCase();
  if (!position) return;
  const auto used = [position](int aTag) { return app::IsPageValueUsed(aTag, *position); };
  const bool y1 = used(app::tagAnchorSpacingY1), y2 = used(app::tagAnchorSpacingY2);
  const bool z1 = used(app::tagAnchorSpacingZ1), z2 = used(app::tagAnchorSpacingZ2);
  SetRowVisible(liAnchorSpacingHeadline, y1 || y2 || z1 || z2);
  SetRowVisible(lgAnchorSpacingY, y1 || y2);
  SetRowVisible(lgAnchorSpacingZ, z1 || z2);
  lgAnchorSpacingY1->setVisible(y1);
  lgAnchorSpacingY2->setVisible(y2);
  lgAnchorSpacingZ1->setVisible(z1);
  lgAnchorSpacingZ2->setVisible(z2);
}

void TfrmGeometry::UpdateRotationVisibility() {
  const app::TAnchorPosition* position = CurrentCase();
  const bool group = position && app::IsPageValueUsed(app::tagAnchorGroupRotationAngle, *position);
  SetRowVisible(liAnchorGroupRotationHeadline, group);
  SetRowVisible(lgAnchorGroupRotationAngle, group);
}

void TfrmGeometry::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = CurrentCase();
  if (!position) return;
  setUpdatesEnabled(false);
  const auto used = [position](int aTag) { return app::IsPageValueUsed(aTag, *position); };
  edtEdgeDistanceLeft->setVisible(used(app::tagEdgeDistanceLeft));
  edtEdgeDistanceRight->setVisible(used(app::tagEdgeDistanceRight));
  edtEdgeDistanceTop->setVisible(used(app::tagEdgeDistanceTop));
  edtEdgeDistanceBottom->setVisible(used(app::tagEdgeDistanceBottom));
  UpdateSpacingVisibility();
  UpdateRotationVisibility();
  const bool group = used(app::tagAnchorGroupEccentricityY) || used(app::tagAnchorGroupEccentricityZ);
  SetRowVisible(liAnchorGroupEccentricityHeadline, group);
  SetRowVisible(lgAnchorGroupEccentricity, group);
  lgEccentricity->setVisible(used(app::tagEccentricityY) || used(app::tagEccentricityZ));
  setUpdatesEnabled(true);
}

}  // namespace anchor::ui
