/*
 * Builds the input page for the anchor plate and its stand-off installation and keeps the controls
 * in step with the current design case. The constructor creates the rows and reads no case;
 * InitEditors then fills the two lists and binds the controls, and NotifyChange chooses between a
 * full rebind and a refresh for one change code. Captions, visibility and limit findings go
 * through shared helpers that receive the page and TValuePage::AnchorPlate. Without a current
 * case, binding, refresh and visibility end after the base call.
 */
#include "anchor/ui/frm_anchor_plate.h"

#include <QGroupBox>
#include <QLabel>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_value_rows.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"

namespace anchor::ui {

using detail::Text;

namespace {

// Null without a data module; otherwise whatever the module gives as its current position. Callers
// test the result before they touch the editors.
app::TAnchorPosition* Case() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

}  // namespace

void TAnchorPlateEditors::FillStandOffTypes(app::TcxComboBox* aComboBox) {
  using model::TDuebelBiegungType;
  std::vector<std::pair<QString, int>> items;
  // Each text is paired with its enum's number, so the order here decides the order on screen and
  // not the number behind an entry.
  for (auto type : {TDuebelBiegungType::dbtNone, TDuebelBiegungType::dbtAbstandOhneKlemmung,
                    TDuebelBiegungType::dbtAbstandMitKlemmung, TDuebelBiegungType::dbtUnterfuetterung})
    items.emplace_back(QString::fromStdString(app::TToStr::Abstandsmontage(type)), static_cast<int>(type));
  FillValueList(aComboBox, items);
}

TfrmAnchorPlate::TfrmAnchorPlate(QWidget* aOwner)
    : TfrmCustom(aOwner), FEditorsObject(std::make_unique<TAnchorPlateEditors>()) {
  setObjectName("frmAnchorPlate");
  // Sets just the object name; no value is written to the edit before InitEditors binds the page.
  auto edit = [](const char* aName) {
    auto* e = new app::TcxCurrencyEdit;
    e->setObjectName(aName);
    return e;
  };
  lgDimensions = AddInputGroup(*this, "lgDimensions");
  chkVisible = new app::TcxCheckBox;
  chkVisible->setObjectName("chkVisible");
  chkVisible->setMinimumWidth(250);
  AddInputRow(lgDimensions, "liVisible", {chkVisible}, nullptr);
  cmbShapeType = new app::TcxImageComboBox;
  cmbShapeType->setObjectName("cmbShapeType");
  // The member is assigned inside the argument list, so the label kept in the field and the one
  // placed in the row are the same object. The rows below do this for their edits too.
  AddInputRow(lgDimensions, "lgShapeType", {liShapeTypeLabel = NewCaption("liShapeTypeLabel")}, cmbShapeType);
  AddInputRow(lgDimensions, "lgWidth", {liWidth1 = NewCaption("liWidth1"), feY = NewFormula("feY", "y")},
              edtWidth = edit("edtWidth"));
  AddInputRow(lgDimensions, "lgLength", {liLength1 = NewCaption("liLength1"), feZ = NewFormula("feZ", "z")},
              edtLength = edit("edtLength"));
  AddInputRow(lgDimensions, "lgDiameter", {liDiameterLabel = NewCaption("liDiameterLabel")},
              edtDiameter = edit("edtDiameter"));
  AddInputRow(lgDimensions, "lgThickness", {liThickness1 = NewCaption("liThickness1")},
              edtThickness = edit("edtThickness"));

  lgStandOff = AddInputGroup(*this, "lgStandOff");
  cmbStandOffType = new app::TcxComboBox;
  cmbStandOffType->setObjectName("cmbStandOffType");
  AddInputRow(lgStandOff, "lgStandOffType", {li_lblStandOffType = NewCaption("li_lblStandOffType")}, cmbStandOffType);
  AddInputRow(lgStandOff, "lgStandOffDistance", {li_lblStandOffDistance = NewCaption("li_lblStandOffDistance")},
              edtStandOffDistance = edit("edtStandOffDistance"));
  AddInputRow(lgStandOff, "lgStandOffRestraint", {li_lblStandOffRestraint = NewCaption("li_lblStandOffRestraint")},
              edtStandOffRestraint = edit("edtStandOffRestraint"));
  EndInputGroups(*this);
  // The binder tells the panel about refused sizes.
  FEditorsObject->SetOnLimitHintChanged([this] { FindingsChanged(); });
}

// The binder goes before the controls it watches (a member goes before the base's children).
TfrmAnchorPlate::~TfrmAnchorPlate() = default;

void TfrmAnchorPlate::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  AddStoredValuesBeyondLimits(*FEditorsObject, *this, app::TValuePage::AnchorPlate, aList);
}

void TfrmAnchorPlate::Init() {
  TfrmCustom::Init();
  SetInputPageColor(*this);
}

// Runs again for change code 3, so it has to be repeatable: the shape list is cleared first, or
// the shapes would be appended a second time.
void TfrmAnchorPlate::InitEditors() {
  TfrmCustom::InitEditors();
  if (!Case()) return;
  TAnchorPlateEditors& editors = *FEditorsObject;
  {
    using model::TAnchorPlateShape;
    // Clearing and adding entries moves the current index; with signals blocked this is not
    // reported as a choice of another shape.
    const QSignalBlocker blocker(cmbShapeType);
    cmbShapeType->clear();
    for (auto shape : {TAnchorPlateShape::apsViereck, TAnchorPlateShape::apsKreis, TAnchorPlateShape::apsEllipse})
      cmbShapeType->AddItem(QString::fromStdString(app::TToStr::AnchorPlateShape(shape)), static_cast<int>(shape));
  }
  editors.FillStandOffTypes(cmbStandOffType);
  // Both lists are filled by now, so the case's shape and stand-off type have an entry that can be
  // selected.
  BindPageEditors(editors, *this, app::TValuePage::AnchorPlate);
  editors.FillEditors();
}

void TfrmAnchorPlate::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (!Case()) return;
  // Code 3 rebuilds the lists and bindings. Another code, such as 12, leaves the lists alone and
  // is passed on with the page's value set.
  if (aLastChangedItem == 3) InitEditors();
  else ShowChangedSceneValue(*FEditorsObject, *this, app::TValuePage::AnchorPlate, aLastChangedItem, false);
}

void TfrmAnchorPlate::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  lgDimensions->setTitle(Text(20000015));
  lgStandOff->setTitle(Text(20000808));
  SetPageValueCaptions(*this, app::TValuePage::AnchorPlate);
}

// Searches the descendants recursively by object name and gives nullptr when none matches. Names
// must stay unique within the page, or the first match is returned.
QWidget* TfrmAnchorPlate::Row(const char* aName) const { return findChild<QWidget*>(QString::fromLatin1(aName)); }

void TfrmAnchorPlate::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = Case();
  if (!position) return;
  // Painting is held while rows come and go, so that the page is redrawn once in its final state.
  // The return for a missing case stands before this call; one between the pair would leave the
  // page frozen.
  setUpdatesEnabled(false);
  ShowUsedPageValues(*this, app::TValuePage::AnchorPlate);
  setUpdatesEnabled(true);
}

}  // namespace anchor::ui
