/*
 * Drives the material page of an anchor case: concrete, reinforcement, temperature and
 * installation choices. The binder fills the lists and ticks from the current case through the
 * page value table and writes a pick back by the editor's tag, marking the project modified. The
 * page builds the rows and fills the temperature popup with the distinct ranges of the candidate
 * anchors. FTemperatureRangeList, the grid's model and FTemperatureMatched belong together: one
 * refill sets all three, and the popup's text, the row's visibility and the findings read them.
 * Init has to create the grid before the editors, captions or visibilities are updated.
 */
#include "anchor/ui/frm_material.h"

#include <algorithm>
#include <cctype>

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/ui/class_registry.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_value_rows.h"
#include "app/anchor_utils.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/page_values.h"
#include "app/utils.h"
#include "calc/plausibility.h"
#include "core/base/tolerance.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_tr029.h"
#include "model/records/temperaturbereich.h"

namespace anchor::ui {

using detail::Text;
using model::TVerfahrenSelect;

namespace {

// Holds one %s for the stored pair. UnofferedTemperaturesLoadWarning lowers its first letter and
// cuts its last character, so a new wording has to keep a capital in front and a full stop at the
// end.
constexpr const char* kTemperatureNotOffered =
    "The stored temperature range %s lies within none of the temperature ranges of the candidate anchors.";

bool IsACI(const app::TAnchorPosition& aCase) { return aCase.DesignMethod() == TVerfahrenSelect::veACI318; }

// Shared by the grid's cells, the popup's text and the warning, so that one temperature reads the
// same in all three.
QString TemperatureText(const core::TTemperatureValue& aValue) {
  return QString::fromStdString(aValue.AsString(true, false, false, 0));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Temperature ranges

int TTemperatureRangeComparer::Compare(const TTemperatureRange& aLeft, const TTemperatureRange& aRight) const {
  // The long-term temperature decides only between ranges with equal short-term ones: 40/24 comes
  // before 40/35, and both come before 80/50.
  const int shortTerm = core::CompareValue(aLeft.MaxShortTermTemperature().Value(), aRight.MaxShortTermTemperature().Value());
  if (shortTerm != 0) return shortTerm;
  return core::CompareValue(aLeft.MaxLongTermTemperature().Value(), aRight.MaxLongTermTemperature().Value());
}

// Returns null if the pair is already in the list, so ranges shared by several anchors appear
// once. The list owns the new range and the caller borrows it; since the items are held by
// pointer, its address survives further additions and Sort, but not Clear.
TTemperatureRange* TTemperatureRangeList::AddTemperatureRange(double aShortTerm, double aLongTerm) {
  if (HasTemperatureRange(aShortTerm, aLongTerm)) return nullptr;
  auto range = std::make_unique<TTemperatureRange>();
  range->MaxShortTermTemperature().SetValueInGlobalUnit(aShortTerm, true);
  range->MaxLongTermTemperature().SetValueInGlobalUnit(aLongTerm, true);
  FItems.push_back(std::move(range));
  return FItems.back().get();
}

// Both temperatures must be equal for a duplicate: 40/24 and 40/35 are two ranges. The comparison
// is exact, without the comparer used for sorting.
bool TTemperatureRangeList::HasTemperatureRange(double aShortTerm, double aLongTerm) const {
  for (const auto& range : FItems)
    if (range->MaxShortTermTemperature().Value() == aShortTerm && range->MaxLongTermTemperature().Value() == aLongTerm)
      return true;
  return false;
}

// Gives the range that the shared selection function picks for a stored pair, which need not equal
// the pair. A negative index means that no range fits and becomes null.
TTemperatureRange* TTemperatureRangeList::RangeFor(double aShortTerm, double aLongTerm) const {
  const std::ptrdiff_t i = model::SelectTemperatureRange(
      FItems, aShortTerm, aLongTerm, [](const auto& r) { return r->MaxShortTermTemperature().Value(); },
      [](const auto& r) { return r->MaxLongTermTemperature().Value(); });
  return i < 0 ? nullptr : FItems[static_cast<std::size_t>(i)].get();
}

// Sorting moves the owning pointers and not the ranges, so borrowed pointers stay valid.
void TTemperatureRangeList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const auto& a, const auto& b) { return FComparer.Compare(*a, *b) < 0; });
}

// The cells hold text, and plain character order would put "100" before "80". Cells without data
// are left to the base class.
bool TNaturalSortProxy::lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const {
  const QVariant left = aLeft.data(), right = aRight.data();
  if (left.isNull() || right.isNull()) return QSortFilterProxyModel::lessThan(aLeft, aRight);
  return app::TUtils::CompareNatural(left.toString().toStdString(), right.toString().toStdString()) < 0;
}

// ---------------------------------------------------------------------------------------------
// Binder

TMaterialEditors::TMaterialEditors() : TCustomAnchorEditors(nullptr) {}

// Each item carries its stored value as item data, so a list may start at a value other than 0 or
// leave values out. The current value is found by that data and not by its position.
void TMaterialEditors::FillList(app::TcxComboBox* aComboBox, int aTag,
                                const std::vector<std::pair<QString, int>>& aItems, int aValue) {
  InitCxComboBox(aComboBox, aTag);
  {
    // clear() and the first addItem move the current index; unblocked, their signals would reach
    // the change handler and could overwrite the case while the list is being filled.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    for (const auto& [text, value] : aItems) aComboBox->addItem(text, value);
  }
  // findData gives -1 for a value that is not offered, which leaves the list without a selection
  // and the stored value untouched.
  SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(aValue));
}

// -1 stands for no value: no current case, no table row for the tag, or a row without a choice
// getter. No list offers -1, so FillList then selects nothing.
int TMaterialEditors::ListValue(int aTag) const {
  const app::TAnchorPosition* position = GetCurrentPosition();
  const app::TPageValue* row = app::PageValueOf(aTag);
  return position && row && row->GetChoice ? row->GetChoice(*position) : -1;
}

// Anything but 1 reads as not ticked, including the -1 that ListValue gives without a case.
bool TMaterialEditors::CheckValue(int aTag) const { return ListValue(aTag) == 1; }

// The items depend on the design method, so the list has to be filled again when the method
// changes. Without a case the European classes are offered, with none selected.
void TMaterialEditors::InitCompressiveStrength(app::TcxComboBox* aComboBox, int aTag) {
  const app::TAnchorPosition* position = GetCurrentPosition();
  std::vector<std::pair<QString, int>> items;
  if (position && IsACI(*position)) {
    // The enumeration's last grade, 8500 psi, is not offered.
    for (int v = 0; v <= static_cast<int>(model::TACI_ConcreteCompressiveStrength::ccs8000); ++v)
      items.emplace_back(QString::fromStdString(app::TAnchorUtils::GetCompressiveStrengthByConcreteQualityAsString(
                             static_cast<model::TACI_ConcreteCompressiveStrength>(v))),
                         v);
  } else {
    // The loop starts at C20/25 and ends at C50/60; a stored class outside these bounds shows as
    // no selection.
    for (int v = static_cast<int>(model::TMemberStrengthClassType::C20_25);
         v <= static_cast<int>(model::TMemberStrengthClassType::C50_60); ++v)
      items.emplace_back(
          QString::fromStdString(app::TToStr::ConcreteStrengthClassEN(static_cast<model::TMemberStrengthClassType>(v))), v);
  }
  FillList(aComboBox, aTag, items, ListValue(aTag));
}

// Runs again with every InitEditors, hence the disconnect before the connect: a second connection
// would handle one pick twice.
void TMaterialEditors::InitCracked(app::TcxComboBox* aComboBox, int aTag) {
  FillList(aComboBox, aTag, {{Text(20000030), 0}, {Text(20000121), 1}}, ListValue(aTag));
  FZone = aComboBox;
  // Picking the selected zone again changes no index: only activated tells of it.
  disconnect(FZoneActivated);
  FZoneActivated = connect(aComboBox, &QComboBox::activated, this, [this, aComboBox](int) {
    if (!std::exchange(FZoneChangeSeen, false)) cxComboBoxPropertiesChange(aComboBox);
  });
}

void TMaterialEditors::InitInspection(app::TcxComboBox* aComboBox, int aTag) {
  FillList(aComboBox, aTag, {{Text(20000148), 0}, {Text(20000149), 1}}, ListValue(aTag));
}

// ACI offers four conditions and TR029 the first three; for other methods the list stays empty. A
// stored 3 therefore shows as no selection under TR029, and the case keeps it until a pick.
void TMaterialEditors::InitInstallationCondition(app::TcxComboBox* aComboBox, int aTag) {
  const app::TAnchorPosition* position = GetCurrentPosition();
  std::vector<std::pair<QString, int>> items;
  if (position && (position->DesignMethod() == TVerfahrenSelect::veTR029 || IsACI(*position))) {
    items = {{Text(20000150), 0}, {Text(20000151), 1}, {Text(20000152), 2}};
    if (IsACI(*position)) items.emplace_back(Text(20000153), 3);
  }
  FillList(aComboBox, aTag, items, ListValue(aTag));
}

// Differs from the other lists in how it treats a stored value that is not offered: the fallback
// index is set without blocking signals, so it takes the way of a user's pick through the change
// handler.
void TMaterialEditors::InitInstallDirection(app::TcxComboBox* aComboBox, int aTag) {
  FillList(aComboBox, aTag, {{Text(20000261), 0}, {Text(20000262), 1}, {Text(20000256), 2}}, ListValue(aTag));
  // A stored direction outside the list becomes "Down", as a pick would make it.
  if (aComboBox->currentIndex() < 0 && aComboBox->count() > 0) aComboBox->setCurrentIndex(0);
}

// The values 0 to 2 are at once the item data and the enumerators that the texts are made from.
void TMaterialEditors::InitConcreteReinforcement(app::TcxComboBox* aComboBox, int aTag) {
  std::vector<std::pair<QString, int>> items;
  for (int v = 0; v <= 2; ++v)
    items.emplace_back(QString::fromStdString(app::TToStr::ConcreteReinforcement(static_cast<model::TFlaechenbewehrungType>(v))), v);
  FillList(aComboBox, aTag, items, ListValue(aTag));
}

void TMaterialEditors::InitEdgeReinforcement(app::TcxComboBox* aComboBox, int aTag) {
  std::vector<std::pair<QString, int>> items;
  for (int v = 0; v <= 2; ++v)
    items.emplace_back(QString::fromStdString(app::TToStr::EdgeReinforcement(static_cast<model::TRandbewehrungType>(v))), v);
  FillList(aComboBox, aTag, items, ListValue(aTag));
}

// The tick is looked up by the proxy's own tag, so the base call that receives the tag has to come
// first. It is set silently, because showing the stored state is no edit.
app::TcxCheckBoxProxy TMaterialEditors::InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxCheckBox(aProxy, aTag);
  SilentCheck_Box(aProxy, CheckValue(aProxy.GetTag()));
  return aProxy;
}

// Writes the picked item's value to the case through the page value row of the list's tag. Rows of
// another page or without a setter are left alone, so a wrong tag cannot change a value of a
// different page here.
void TMaterialEditors::cxComboBoxPropertiesChange(QObject* aSender) {
  TCustomAnchorEditors::cxComboBoxPropertiesChange(aSender);
  auto* combo = qobject_cast<app::TcxComboBox*>(aSender);
  app::TAnchorPosition* position = GetCurrentPosition();
  // An empty selection has no item data, and toInt() would turn that into 0 and store it as if it
  // had been picked.
  if (!combo || !position || combo->currentIndex() < 0) return;
  const int tag = app::GetTag(combo);
  const app::TPageValue* row = app::PageValueOf(tag);
  if (!row || row->Page != app::TValuePage::Material || !row->SetChoice) return;
  // The value comes from the item data, not from the index: the first European strength class has
  // index 0 but the value of C20_25.
  const auto value = static_cast<std::uint8_t>(combo->currentData().toInt());
  if (combo == FZone) {
    FZoneChangeSeen = true;
    // The zone marks the project modified every time, also when it stays.
    row->SetChoice(*position, value);
    Modified();
    return;
  }
  // Setting the value that is already stored must not mark the project as modified; the zone above
  // is the exception.
  if (ListValue(tag) == value) return;
  row->SetChoice(*position, value);
  Modified();
}

// The counterpart for ticks: stores 1 or 0, and only if the box differs from the stored state, so
// a box set to what the case already holds leaves the project unmodified.
void TMaterialEditors::cxCheckBoxClick(QObject* aSender) {
  TCustomAnchorEditors::cxCheckBoxClick(aSender);
  const app::TcxCheckBoxProxy proxy(aSender);
  app::TAnchorPosition* position = GetCurrentPosition();
  const app::TPageValue* row = app::PageValueOf(proxy.GetTag());
  if (!position || !row || row->Page != app::TValuePage::Material || !row->SetChoice) return;
  const bool checked = proxy.GetChecked();
  if (checked == CheckValue(row->Tag)) return;
  row->SetChoice(*position, checked ? 1 : 0);
  Modified();
}

// ---------------------------------------------------------------------------------------------
// Page

TfrmMaterial::TfrmMaterial(QWidget* aOwner)
    : TfrmCustom(aOwner), FEditors(TClassRegistry::Construct<TMaterialEditors>()) {
  // Only builds widgets and rows. The captions come from LoadResStrings, and the grid in the popup
  // from InitTemperatureRangeGrid.
  setObjectName("frmMaterial");
  // A row of a caption and a list, and a row of a check box alone.
  auto list = [this](TPageGroup* aGroup, const char* aRow, QLabel*& aCaption, const char* aCaptionName,
                     app::TcxComboBox*& aList, const char* aListName) {
    // aCaption and aList are references to the form's members, so the helper sets these pointers
    // itself. The returned row is what UpdateVisibilities shows or hides.
    aCaption = NewCaption(aCaptionName);
    aList = new app::TcxComboBox(this);
    aList->setObjectName(aListName);
    return aGroup->AddRow(aRow, aCaption, aList);
  };
  auto check = [this](TPageGroup* aGroup, const char* aRow, app::TcxCheckBox*& aBox, const char* aBoxName,
                      int aIndent = 0, int aSpaceAbove = 0) {
    aBox = new app::TcxCheckBox(this);
    aBox->setObjectName(aBoxName);
    aBox->setMaximumWidth(300);
    return aGroup->AddRow(NewRow(aRow, {aBox}), aIndent, aSpaceAbove);
  };
  // Rows appear in the order in which they are added to their group.
  lgConcrete = new TPageGroup("lgConcrete", lcMain);
  lgCompressiveStrength = list(lgConcrete, "lgCompressiveStrength", liCompressiveStrength1, "liCompressiveStrength1",
                               cbCompressiveStrength, "cbCompressiveStrength");
  lgZone = list(lgConcrete, "lgZone", liZone1, "liZone1", cbZone, "cbZone");

  TPageGroup* r = lgReinforcement = new TPageGroup("lgReinforcement", lcMain);
  liReinforcementTension = check(r, "liReinforcementTension", chkReinforcementTension, "chkReinforcementTension");
  liReinforcementShear = check(r, "liReinforcementShear", chkReinforcementShear, "chkReinforcementShear");
  // Indented by 15 with 10 above, because this tick belongs to the shear reinforcement before it
  // and is shown only while that one is set.
  liReinforcementShearStirrups = check(r, "liReinforcementShearStirrups", chkReinforcementShearStirrups,
                                       "chkReinforcementShearStirrups", 15, 10);
  lgConcreteReinforcement = list(r, "lgConcreteReinforcement", liConcreteReinforcement1, "liConcreteReinforcement1",
                                 cbConcreteReinforcement, "cbConcreteReinforcement");
  lgEdgeReinforcement = list(r, "lgEdgeReinforcement", liEdgeReinforcement1, "liEdgeReinforcement1",
                             cbEdgeReinforcement, "cbEdgeReinforcement");
  liReinforcementSplitting = check(r, "liReinforcementSplitting", chkReinforcementSplitting, "chkReinforcementSplitting");
  liNotEvaluateConcreteBreakoutTension = check(r, "liNotEvaluateConcreteBreakoutTension",
                                               chkNotEvaluateConcreteBreakoutTension,
                                               "chkNotEvaluateConcreteBreakoutTension");
  liNotEvaluateConcreteBreakoutShear = check(r, "liNotEvaluateConcreteBreakoutShear",
                                             chkNotEvaluateConcreteBreakoutShear, "chkNotEvaluateConcreteBreakoutShear");

  TPageGroup* c = lgConditions = new TPageGroup("lgConditions", lcMain);
  liTemperatureRange1 = NewCaption("liTemperatureRange1");
  edtTemperatureRange = new TPopupEdit(this);
  edtTemperatureRange->setObjectName("edtTemperatureRange");
  edtTemperatureRange->setMinimumWidth(150);
  lgTemperatureRange = c->AddRow("lgTemperatureRange", liTemperatureRange1, edtTemperatureRange);
  lgInspection = list(c, "lgInspection", liInspection1, "liInspection1", cbInspection, "cbInspection");
  lgInstallationCondition = list(c, "lgInstallationCondition", liInstallationCondition1, "liInstallationCondition1",
                                 cbInstallationCondition, "cbInstallationCondition");
  lgInstallDirection = list(c, "lgInstallDirection", liInstallDirection1, "liInstallDirection1", cbInstallDirection,
                            "cbInstallDirection");
  lblHint = NewCaption("lblHint");
  lblHint->setWordWrap(true);
  QFont hint("Tahoma", 8);
  hint.setBold(true);
  hint.setItalic(true);
  lblHint->setFont(hint);
  liHint = c->AddRow(NewRow("liHint", {lblHint}), 0, 10);
  lgMain->addWidget(lgConcrete);
  lgMain->addWidget(lgReinforcement);
  lgMain->addWidget(lgConditions);
  // The stretch takes the spare height, so the groups stay together at the top when rows are
  // hidden.
  lgMain->addStretch(1);
}

TfrmMaterial::~TfrmMaterial() = default;

// The grid must exist before InitEditors, which fills its model and sets its selection.
void TfrmMaterial::Init() {
  TfrmCustom::Init();
  InitInputPageLook(*this);
  // Both handlers read grdTemperatureRange when the signal comes, so they may be connected before
  // the grid is created.
  connect(edtTemperatureRange, &TPopupEdit::CloseUp, this, [this] { grdTemperatureRange->hide(); });
  connect(edtTemperatureRange, &TPopupEdit::InitPopup, this, [this] { grdTemperatureRange->show(); });
  InitTemperatureRangeGrid();
  InitEditors();
}

// Sets up the popup's grid: the source model holds the rows, the proxy sorts them, and the view
// shows the proxy. An index from the view therefore has to be mapped before it is used on the
// source model.
void TfrmMaterial::InitTemperatureRangeGrid() {
  FTemperatureModel = new QStandardItemModel(0, 3, this);
  FTemperatureSort = new TNaturalSortProxy(this);
  FTemperatureSort->setSourceModel(FTemperatureModel);
  grdTemperatureRange = new QTableView(edtTemperatureRange->Popup());
  grdTemperatureRange->setObjectName("grdTemperatureRange");
  edtTemperatureRange->Popup()->layout()->addWidget(grdTemperatureRange);
  grdTemperatureRange->setModel(FTemperatureSort);
  // The third column carries the pointer to the row's range. It can be hidden once the model is
  // set, and it stays hidden because a refill removes rows and not columns.
  grdTemperatureRange->setColumnHidden(2, true);
  grdTemperatureRange->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdTemperatureRange->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdTemperatureRange->setSelectionMode(QAbstractItemView::SingleSelection);
  grdTemperatureRange->setShowGrid(false);
  grdTemperatureRange->setWordWrap(false);
  grdTemperatureRange->setTextElideMode(Qt::ElideRight);
  grdTemperatureRange->verticalHeader()->hide();
  grdTemperatureRange->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grdTemperatureRange->setMouseTracking(true);
  QPalette palette = grdTemperatureRange->palette();
  palette.setColor(QPalette::Base, Qt::white);
  grdTemperatureRange->setPalette(palette);
  grdTemperatureRange->hide();
  // A record the user focuses (click, keys) is a pick; records focused by the program are set
  // with the selection model's signals blocked.
  connect(grdTemperatureRange, &QAbstractItemView::clicked, this, [this] { gtvTemperatureRangeFocusedRecordChanged(); });
  // Where one click also activates the row, the handler runs twice; its second run finds the
  // temperatures already equal and does not mark the project again.
  connect(grdTemperatureRange, &QAbstractItemView::activated, this,
          [this] { gtvTemperatureRangeFocusedRecordChanged(); });
}

// Brings the whole page in line with the current case. It runs at the start and again on
// notification 3, so each step has to bear repetition.
void TfrmMaterial::InitEditors() {
  TMaterialEditors& e = *FEditors;
  // Each list offers its own items; the ticks and the temperatures' popup only take their tags.
  using TInitList = void (TMaterialEditors::*)(app::TcxComboBox*, int);
  // A list missing here would get its tag below but no items.
  const std::pair<app::TcxComboBox*, TInitList> lists[] = {
      {cbCompressiveStrength, &TMaterialEditors::InitCompressiveStrength},
      {cbZone, &TMaterialEditors::InitCracked},
      {cbInspection, &TMaterialEditors::InitInspection},
      {cbInstallationCondition, &TMaterialEditors::InitInstallationCondition},
      {cbInstallDirection, &TMaterialEditors::InitInstallDirection},
      {cbConcreteReinforcement, &TMaterialEditors::InitConcreteReinforcement},
      {cbEdgeReinforcement, &TMaterialEditors::InitEdgeReinforcement}};
  // The callback gets a table row together with its editor, which may be null. It holds the local
  // table by reference and so must not be kept beyond this call.
  BindPageEditors(e, *this, app::TValuePage::Material, [&e, &lists](const app::TPageValue& aRow, QWidget* aEditor) {
    if (auto* box = qobject_cast<app::TcxCheckBox*>(aEditor)) e.InitCxCheckBox(box, aRow.Tag);
    for (const auto& [list, init] : lists)
      if (aEditor == list) (e.*init)(list, aRow.Tag);
    // Tag 0 counts as untagged. An editor bound to more than one row, as one popup for two
    // temperatures can be, keeps the tag of the first.
    if (aEditor && !app::GetTag(aEditor)) app::SetTag(aEditor, aRow.Tag);
    return true;
  });
  // The ranges come first: the text is cleared when the list is empty, so it depends on the new
  // count.
  FillTemperatureRanges();
  UpdateTemperatureRangeText();
  // LoadResStrings makes the same choice of caption by unit system; a change here has to be made
  // there too.
  if (const app::TAnchorPosition* position = CurrentCase()) {
    if (position->GetUnitSystem() == model::TUnitSystem::usImperial) chkReinforcementShearStirrups->setText(Text(20000223));
    else if (position->GetUnitSystem() == model::TUnitSystem::usMetric) chkReinforcementShearStirrups->setText(Text(20000627));
  }
}

void TfrmMaterial::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  // Other notifications leave the lists as they are.
  if (aLastChangedItem == 3) InitEditors();
}

// Collects the ranges of the candidate anchors, shows them in the grid and marks the one that fits
// the stored temperatures. Two anchors that both have 40/24 and 80/50 give two rows, not four.
// Design methods other than ACI 318 and TR029 leave the list empty, which hides the row.
void TfrmMaterial::FillTemperatureRanges() {
  app::TdmAnchor* dm = app::dmAnchor();
  // The grid's rows point into the list: they go first.
  FTemperatureModel->removeRows(0, FTemperatureModel->rowCount());
  // This destroys the ranges, so pointers obtained earlier from GetSelectedTemperatureRange are no
  // longer valid.
  FTemperatureRangeList.Clear();
  const app::TAnchorPosition* position = CurrentCase();
  if (dm && position) {
    // The candidate lists are brought up to date before they are read below.
    dm->UpdateCurrentAnchorLists();
    if (IsACI(*position)) {
      if (const auto& list = dm->CurrentAnchorList_ACI())
        for (model::TCustomDuebelAmerica* anchor : *list) {
          if (!anchor->IsAdhesiveAnchor()) continue;
          const auto* adhesive = dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(anchor);
          const model::TAnchorData_ACI318_Adhesive* data = adhesive ? adhesive->Current() : nullptr;
          // Also covers an anchor that is not of the adhesive class: the failed cast gives no data
          // either.
          if (!data) continue;
          for (const model::TTemperaturbereichACI318* r : data->Temperaturbereiche())
            FTemperatureRangeList.AddTemperatureRange(r->KurzzeitTemperatur(), r->LangzeitTemperatur());
        }
    } else if (position->DesignMethod() == TVerfahrenSelect::veTR029) {
      if (const auto& list = dm->CurrentAnchorList_EU())
        for (model::TCustomDuebelEU* anchor : *list) {
          // The European list can hold anchors of other design methods; these add no ranges.
          if (anchor->GetVerfahren() != TVerfahrenSelect::veTR029) continue;
          const auto* tr029 = dynamic_cast<const model::TDuebel_TR029*>(anchor);
          if (!tr029) continue;
          for (const model::TTemperaturbereichTR029* r : tr029->Temperaturbereiche())
            FTemperatureRangeList.AddTemperatureRange(r->KurzzeitTemperatur(), r->LangzeitTemperatur());
        }
    }
  }
  // Has to come before the rows are built, because the index kept in selected counts in this
  // order.
  FTemperatureRangeList.Sort();

  // The range the calculation takes for the stored temperatures is the one the grid marks.
  const TTemperatureRange* chosen =
      position ? FTemperatureRangeList.RangeFor(position->Material().MaxShortTermTemperature().Value(),
                                                position->Material().MaxLongTermTemperature().Value())
               : nullptr;
  // Index in the list and row in the source model at once, as the rows are appended in list order.
  // It stays -1 if no range fits.
  int selected = -1;
  for (std::size_t i = 0; i < FTemperatureRangeList.Count(); ++i) {
    TTemperatureRange* range = FTemperatureRangeList[i];
    QList<QStandardItem*> row{new QStandardItem(TemperatureText(range->MaxShortTermTemperature())),
                              new QStandardItem(TemperatureText(range->MaxLongTermTemperature())),
                              new QStandardItem()};
    // A borrowed pointer stored as void*; GetSelectedTemperatureRange casts it back to the same
    // type, so the two have to change together.
    row[2]->setData(QVariant::fromValue(static_cast<void*>(range)), Qt::UserRole);
    FTemperatureModel->appendRow(row);
    if (range == chosen) selected = static_cast<int>(i);
  }
  // Orders by the short-term text. Rows that are equal in it keep the order of the source, which
  // the list has already sorted by the long-term temperature.
  FTemperatureSort->sort(0, Qt::AscendingOrder);
  // With 40/24 and 80/50 offered and 90/60 stored, no range fits, and the false value leads to the
  // warning. An empty list counts as matched, since there is nothing to pick from.
  FTemperatureMatched = selected >= 0 || FTemperatureRangeList.Count() == 0;
  // Focusing a record here is no pick: the stored temperatures stay as they are.
  const QSignalBlocker blocker(grdTemperatureRange->selectionModel());
  // clear() also resets the current index, so without a fitting range GetSelectedTemperatureRange
  // returns null.
  grdTemperatureRange->selectionModel()->clear();
  if (selected >= 0) {
    // selected counts in the source model, while the selection belongs to the sorted view.
    const QModelIndex index = FTemperatureSort->mapFromSource(FTemperatureModel->index(selected, 0));
    grdTemperatureRange->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
}

// Returns the range of the grid's current row or null. The list owns it, so it must not be kept
// past the next refill.
TTemperatureRange* TfrmMaterial::GetSelectedTemperatureRange() const {
  const QModelIndex current = grdTemperatureRange->selectionModel()->currentIndex();
  if (!current.isValid()) return nullptr;
  // The current cell may lie in either visible column; the pointer is read from column 2 of the
  // same source row.
  const QModelIndex source = FTemperatureSort->mapToSource(current);
  return static_cast<TTemperatureRange*>(FTemperatureModel->index(source.row(), 2).data(Qt::UserRole).value<void*>());
}

// Takes the focused range into the case as the user's pick, then updates the text, closes the
// popup and reports the change.
void TfrmMaterial::gtvTemperatureRangeFocusedRecordChanged() {
  const TTemperatureRange* range = GetSelectedTemperatureRange();
  app::TAnchorPosition* position = CurrentCase();
  if (!range || !position) return;
  app::TMaterial& m = position->Material();
  // Taken before the assignment, after which the two would be equal and the edit would go
  // unreported.
  const bool differs = m.MaxShortTermTemperature().Value() != range->MaxShortTermTemperature().Value() ||
                       m.MaxLongTermTemperature().Value() != range->MaxLongTermTemperature().Value();
  FEditors->EditorChanged(app::GetTag(edtTemperatureRange));
  if (differs) {
    m.MaxShortTermTemperature().Assign(range->MaxShortTermTemperature());
    m.MaxLongTermTemperature().Assign(range->MaxLongTermTemperature());
  }
  // The old state is needed at the end: if the values stay but were not matched before, the
  // findings change although the project does not.
  const bool wasMatched = FTemperatureMatched;
  FTemperatureMatched = true;
  UpdateTemperatureRangeText();
  // From here on range is not used any more: it belongs to the list, which a refill caused by the
  // reported change would empty.
  edtTemperatureRange->ClosePopup();
  // A pick is an edit of the case: without the mark closing would lose it.
  if (differs) FEditors->Modified();
  else if (!wasMatched) FindingsChanged();
}

// Shows the stored temperatures and not those of the marked row: with 35/20 stored and 40/24
// marked, the text gives 35 and 20.
void TfrmMaterial::UpdateTemperatureRangeText() {
  const app::TAnchorPosition* position = CurrentCase();
  if (FTemperatureRangeList.Count() == 0 || !position) {
    edtTemperatureRange->clear();
    return;
  }
  const app::TMaterial& m = position->Material();
  edtTemperatureRange->setText(TemperatureText(m.MaxShortTermTemperature()) + " | " +
                               TemperatureText(m.MaxLongTermTemperature()));
}

// Tells whether the page's numeric values lie within their limits. Rows without a numeric getter
// are skipped, and without a case the answer is true.
bool TfrmMaterial::StoredTemperaturesAreTemperatures() const {
  const app::TAnchorPosition* position = CurrentCase();
  if (!position) return true;
  for (const app::TPageValue& row : app::PageValues())
    if (row.Page == app::TValuePage::Material && row.Get &&
        !app::IsWithinLimits(row, row.Get(*position), position->GetUnitSystem()))
      return false;
  return true;
}

// An empty result means there is nothing to report. Values beyond their limits are left out here,
// as AddPlausibilities reports them as errors and a second finding on the same values would add
// nothing.
std::string TfrmMaterial::UnofferedTemperaturesText() const {
  const app::TAnchorPosition* position = CurrentCase();
  if (FTemperatureMatched || !position || !StoredTemperaturesAreTemperatures()) return {};
  const app::TMaterial& m = position->Material();
  std::string text = kTemperatureNotOffered;
  const QString pair = TemperatureText(m.MaxShortTermTemperature()) + " | " + TemperatureText(m.MaxLongTermTemperature());
  // Relies on the %s in the template; without it find would return npos and replace would throw.
  text.replace(text.find("%s"), 2, pair.toStdString());
  return text;
}

// Turns the page's warning into one in the style of the file reader, with the keys in front and
// the place in the file behind. aOldFormat selects the key names and the path; an empty result
// again means no warning.
std::string TfrmMaterial::UnofferedTemperaturesLoadWarning(bool aOldFormat) const {
  std::string text = UnofferedTemperaturesText();
  if (text.empty()) return {};
  const app::TdmAnchor* dm = app::dmAnchor();
  // IndexOf may give -1 for a case that is not in the project; the path below then uses 0, as it
  // does without a project.
  const std::ptrdiff_t index = dm && dm->Project() ? dm->Project()->Positions().IndexOf(CurrentCase()) : 0;
  // The keys, what is wrong, then the place in the file, as the reader's own warnings read.
  const std::string place = aOldFormat ? "OldProjectFile.TOld_Material"
                                       : "SaveParameter_V1.TSaveParameter1: FPositions[" +
                                             std::to_string(std::max<std::ptrdiff_t>(index, 0)) + "].FMaterial";
  const char* keys = aOldFormat ? R"("fMaxShortTermTemperature", "fMaxLongTermTermparature": )"
                                : R"("FMaxShortTermTemperature", "FMaxLongTermTermparature": )";
  // As a clause after the keys: no capital, no full stop.
  text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  // Removes the template's full stop, so that "; they are kept as stored" can follow. The text is
  // not empty here, because that case has returned above.
  text.pop_back();
  return keys + text + "; they are kept as stored\r\nCurrent path: " + place;
}

// Reports either errors or the warning, not both: a stored short-term temperature of -300 °C gives
// an error and suppresses the warning, while a valid pair outside the offered ranges gives the
// warning alone.
void TfrmMaterial::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  const app::TAnchorPosition* position = CurrentCase();
  if (!position) return;
  // A stored temperature below absolute zero or no number at all is no temperature: it holds
  // the calculation back while the ranges are offered (a pick replaces it). Without an offered
  // range no candidate is bonded, and the temperatures are not calculated.
  if (FTemperatureRangeList.Count() > 0)
    for (const app::TPageValue& row : app::PageValues()) {
      // Passes over values of other pages and those that are choices without a numeric getter.
      if (row.Page != app::TValuePage::Material || !row.Get) continue;
      const double value = row.Get(*position);
      if (!app::IsWithinLimits(row, value, position->GetUnitSystem()))
        aList.AddError(StoredValueBeyondLimitsText(row, value, position->GetUnitSystem()));
    }
  // Needs no test for offered ranges: an empty list has set FTemperatureMatched, which makes this
  // text empty.
  const std::string unoffered = UnofferedTemperaturesText();
  if (!unoffered.empty()) aList.AddWarning(unoffered, model::TDuebelPlausibilityType::ptNone);
}

// Sets captions, column headers and tips. The temperature model must exist by then, and the tips
// depend on the design method, so they have to be renewed when it changes.
void TfrmMaterial::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  const app::TAnchorPosition* position = CurrentCase();
  const bool aci = position && IsACI(*position);
  const std::pair<QWidget*, int> captions[] = {
      {lgConcrete, 20000239},           {lgReinforcement, 20000240},         {lgConditions, 20000241},
      {liCompressiveStrength1, 20000044}, {liZone1, 20000127},             {liTemperatureRange1, 20000144},
      {liInspection1, 20000147},        {liInstallationCondition1, 20000145}, {liInstallDirection1, 20000255},
      {liConcreteReinforcement1, 20000616}, {liEdgeReinforcement1, 20000617},
      {chkReinforcementTension, 20000171}, {chkReinforcementShear, 20000170},
      {chkReinforcementShearStirrups, 20000223}, {chkReinforcementSplitting, 20000621},
      {chkNotEvaluateConcreteBreakoutTension, 20000624}, {chkNotEvaluateConcreteBreakoutShear, 20000625},
      {lblHint, 20000200}};
  // One table serves groups, labels and check boxes; the cast that succeeds decides how the text
  // is set.
  for (const auto& [widget, id] : captions) {
    const QString text = Text(id).replace("\r\n", "\n");
    if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    else if (auto* box = qobject_cast<QAbstractButton*>(widget)) box->setText(text);
  }
  // Follows the loop because the loop has given the box the imperial text; a metric case replaces
  // it here.
  if (position) {
    if (position->GetUnitSystem() == model::TUnitSystem::usImperial) chkReinforcementShearStirrups->setText(Text(20000223));
    else if (position->GetUnitSystem() == model::TUnitSystem::usMetric) chkReinforcementShearStirrups->setText(Text(20000627));
  }
  // The empty third label belongs to the hidden pointer column.
  FTemperatureModel->setHorizontalHeaderLabels({Text(20000154), Text(20000155), QString()});
  // The screen tips: the check box's text as header, the body by design method and edition.
  auto tip = [](app::TcxCheckBox* aBox, int aBody) {
    // Uses the box's present text, so the captions have to be set before. The texts are escaped
    // because the tip is rich text, in which a "<" would start a tag. Passing both to one arg()
    // keeps a "%2" inside the first from being replaced.
    aBox->setToolTip(QString("<b>%1</b><p>%2</p>").arg(aBox->text().toHtmlEscaped(), Text(aBody).toHtmlEscaped()));
  };
  tip(chkReinforcementTension, 20000639);
  tip(chkReinforcementShear, 20000640);
  tip(chkReinforcementSplitting, aci ? 20000641 : 20000642);
  // aci implies a case, so position is not null here. For other methods these two tips stay as
  // they are, and their rows are hidden.
  if (aci) {
    const auto edition = position->DesignMethodACI318();
    const bool e08 = edition == model::TDesignMethodACI318Type::dmACI318_08;
    const bool e14 = edition == model::TDesignMethodACI318Type::dmACI318_14;
    // Separate texts exist for the 08 and 14 editions; any other edition gets the last one.
    tip(chkNotEvaluateConcreteBreakoutTension, e08 ? 20000807 : e14 ? 20000862 : 20000643);
    tip(chkNotEvaluateConcreteBreakoutShear, e08 ? 20000806 : e14 ? 20000863 : 20000644);
  }
}

// Shows the rows that matter for the design method. Without a case it returns before painting is
// switched off, so the page cannot stay frozen; the rows then keep their state.
void TfrmMaterial::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = CurrentCase();
  if (!position) return;
  // Holds back repainting until all rows are switched, so the page does not flicker through
  // half-changed layouts.
  setUpdatesEnabled(false);
  const bool aci = IsACI(*position);
  const bool tr029 = position->DesignMethod() == TVerfahrenSelect::veTR029;
  // Read for every method, but it counts only together with aci.
  const auto edition = position->DesignMethodACI318();
  SetRowVisible(liReinforcementTension, aci);
  SetRowVisible(liReinforcementShear, aci);
  // Depends on the stored shear reinforcement, so this method has to run again after that tick
  // changes.
  SetRowVisible(liReinforcementShearStirrups, aci && position->Material().IsReinforcementShear());
  SetRowVisible(lgConcreteReinforcement, tr029);
  SetRowVisible(lgEdgeReinforcement, tr029);
  // Shown for TR029 and for the 11 and 14 editions of ACI 318; with the 08 edition the row is
  // hidden.
  SetRowVisible(liReinforcementSplitting,
                tr029 || (aci && (edition == model::TDesignMethodACI318Type::dmACI318_11 ||
                                  edition == model::TDesignMethodACI318Type::dmACI318_14)));
  SetRowVisible(liNotEvaluateConcreteBreakoutTension, aci);
  SetRowVisible(liNotEvaluateConcreteBreakoutShear, aci);
  // Uses the count from the last FillTemperatureRanges, so the refill has to come before this
  // call.
  SetRowVisible(lgTemperatureRange, FTemperatureRangeList.Count() > 0);
  SetRowVisible(lgInspection, aci);
  SetRowVisible(lgInstallDirection, aci);
  // An open popup keeps its grid, as hiding it would empty the popup in front of the user.
  if (!edtTemperatureRange->DroppedDown()) grdTemperatureRange->hide();
  setUpdatesEnabled(true);
}

}  // namespace anchor::ui
