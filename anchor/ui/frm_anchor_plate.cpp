#include "anchor/ui/frm_anchor_plate.h"

#include <QGroupBox>
#include <QLabel>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"

namespace anchor::ui {

using detail::Text;

namespace {

app::TAnchorPosition* Case() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

app::TAnchorPlate& Plate() { return Case()->Geometry().AnchorPlate(); }

// Everything that needs a plate goes when the plate does.
void ResetWithoutPlate(app::TAnchorPosition& aCase) {
  app::TAnchorGroup& group = aCase.Geometry().AnchorGroup();
  if (group.Arrangement() != model::TAnchorArrangement::da1_0) group.SetArrangement(model::TAnchorArrangement::da1_0);
  group.SetPositionY(0.0);
  group.SetPositionZ(0.0);
  aCase.Profile().PositionY().SetValueInGlobalUnit(0.0);
  aCase.Profile().PositionZ().SetValueInGlobalUnit(0.0);
  aCase.Loads().M_ux().SetValueInGlobalUnit(0.0);
  aCase.Loads().M_uy().SetValueInGlobalUnit(0.0);
  aCase.Loads().M_uz().SetValueInGlobalUnit(0.0);
}

}  // namespace

void TAnchorPlateEditors::Modified() {
  TLimitHintEditors::Modified();
  app::TAnchorProject* project = GetProject();
  if (!project) return;
  switch (project->LastChangedItem()) {
    case app::tagPlateVisible:
      for (int code : {3, 12, 11}) project->QueueNotifyChange(code);
      break;
    case app::tagPlateShape:
    case app::tagPlateWidth:
    case app::tagPlateLength:
    case app::tagPlateWidth2:
    case app::tagPlateThickness:
    case app::tagStandOffDistance: project->QueueNotifyChange(11); break;
    default: break;
  }
}

void TAnchorPlateEditors::InitStandOffType(app::TcxComboBox* aComboBox, int aTag) {
  using model::TDuebelBiegungType;
  InitCxComboBox(aComboBox, aTag);
  std::vector<std::pair<QString, int>> items;
  for (auto type : {TDuebelBiegungType::dbtNone, TDuebelBiegungType::dbtAbstandOhneKlemmung,
                    TDuebelBiegungType::dbtAbstandMitKlemmung, TDuebelBiegungType::dbtUnterfuetterung})
    items.emplace_back(QString::fromStdString(app::TToStr::Abstandsmontage(type)), static_cast<int>(type));
  FillValueList(aComboBox, items);
  BindValueList(
      *this, aComboBox, aTag, [] { return static_cast<int>(Plate().StandOffType()); },
      [](int v) { Plate().SetStandOffType(static_cast<TDuebelBiegungType>(v)); });
}

TfrmAnchorPlate::TfrmAnchorPlate(QWidget* aOwner)
    : TfrmCustom(aOwner), FEditorsObject(std::make_unique<TAnchorPlateEditors>()) {
  setObjectName("frmAnchorPlate");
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

app::TcxCurrencyEdit* TfrmAnchorPlate::NumberEdit(int aTag) const {
  switch (aTag) {
    case app::tagPlateWidth: return edtWidth;
    case app::tagPlateLength: return edtLength;
    case app::tagPlateWidth2: return edtDiameter;
    case app::tagPlateThickness: return edtThickness;
    case app::tagStandOffDistance: return edtStandOffDistance;
    case app::tagStandOffRestraint: return edtStandOffRestraint;
    default: return nullptr;
  }
}

void TfrmAnchorPlate::InitEditors() {
  TfrmCustom::InitEditors();
  if (!Case()) return;
  TAnchorPlateEditors& editors = *FEditorsObject;

  const app::TcxCheckBoxProxy visible = editors.InitCxCheckBox(chkVisible, app::tagPlateVisible);
  app::TCustomAnchorEditors::TEditorBinding presence;
  presence.Fill = [visible] { app::TCustomEditors::SilentCheck_Box(visible, Plate().Visible()); };
  presence.Apply = [visible] {
    if (visible.GetChecked() == Plate().Visible()) return false;
    Plate().SetVisible(visible.GetChecked());
    if (!Plate().Visible()) ResetWithoutPlate(*Case());
    return true;
  };
  editors.Bind(app::tagPlateVisible, std::move(presence));

  editors.InitCxImageComboBox(cmbShapeType, app::tagPlateShape);
  {
    using model::TAnchorPlateShape;
    const QSignalBlocker blocker(cmbShapeType);
    cmbShapeType->clear();
    for (auto shape : {TAnchorPlateShape::apsViereck, TAnchorPlateShape::apsKreis, TAnchorPlateShape::apsEllipse})
      cmbShapeType->AddItem(QString::fromStdString(app::TToStr::AnchorPlateShape(shape)), static_cast<int>(shape));
  }
  BindValueList(
      editors, cmbShapeType, app::tagPlateShape, [] { return static_cast<int>(Plate().Shape()); },
      [](int v) { Plate().SetShape(static_cast<model::TAnchorPlateShape>(v)); });

  for (int tag : {app::tagPlateWidth, app::tagPlateLength, app::tagPlateWidth2, app::tagPlateThickness})
    editors.BindPageValue(NumberEdit(tag), tag);
  editors.InitStandOffType(cmbStandOffType, app::tagStandOffType);
  for (int tag : {app::tagStandOffDistance, app::tagStandOffRestraint}) editors.BindPageValue(NumberEdit(tag), tag);
  editors.FillEditors();
}

void TfrmAnchorPlate::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (!Case()) return;
  switch (aLastChangedItem) {
    case 3: InitEditors(); break;
    // The width and the diameter are one member.
    case app::tagPlateWidth:
    case app::tagPlateWidth2:
      for (int tag : {app::tagPlateWidth, app::tagPlateWidth2}) FEditorsObject->BindPageValue(NumberEdit(tag), tag);
      break;
    case app::tagPlateLength: FEditorsObject->BindPageValue(edtLength, app::tagPlateLength); break;
    default: break;
  }
}

void TfrmAnchorPlate::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  lgDimensions->setTitle(Text(20000015));
  lgStandOff->setTitle(Text(20000808));
  chkVisible->setText(Text(20000647));
  const std::pair<QLabel*, int> captions[] = {{liShapeTypeLabel, 20000864},      {liWidth1, 20000156},
                                              {liLength1, 20000157},             {liDiameterLabel, 20000865},
                                              {liThickness1, 20000258},          {li_lblStandOffType, 20000808},
                                              {li_lblStandOffDistance, 20000814}, {li_lblStandOffRestraint, 20000815}};
  for (const auto& [label, id] : captions) label->setText(Text(id));
}

QWidget* TfrmAnchorPlate::Row(const char* aName) const { return findChild<QWidget*>(QString::fromLatin1(aName)); }

void TfrmAnchorPlate::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = Case();
  if (!position) return;
  const auto used = [position](int aTag) { return app::IsPageValueUsed(aTag, *position); };
  setUpdatesEnabled(false);
  const std::pair<const char*, bool> rows[] = {{"lgShapeType", used(app::tagPlateShape)},
                                               {"lgThickness", used(app::tagPlateThickness)},
                                               {"lgWidth", used(app::tagPlateWidth)},
                                               {"lgLength", used(app::tagPlateLength)},
                                               {"lgDiameter", used(app::tagPlateWidth2)},
                                               {"lgStandOff", used(app::tagStandOffType)},
                                               {"lgStandOffDistance", used(app::tagStandOffDistance)},
                                               {"lgStandOffRestraint", used(app::tagStandOffRestraint)}};
  for (const auto& [name, show] : rows)
    if (QWidget* row = Row(name)) row->setVisible(show);
  setUpdatesEnabled(true);
}

}  // namespace anchor::ui
