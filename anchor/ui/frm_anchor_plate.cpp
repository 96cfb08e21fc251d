#include "anchor/ui/frm_anchor_plate.h"

#include <QGroupBox>
#include <QLabel>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "app/project/anchor_position.h"

namespace anchor::ui {

using detail::Text;

namespace {

app::TAnchorPosition* Case() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

app::TAnchorPlate& Plate() { return Case()->Geometry().AnchorPlate(); }

// The length of the plate an edit shows; the diameter of a circle is its width.
core::TLengthValue& LengthOf(int aTag) {
  switch (aTag) {
    case 2012: return Plate().Length();
    case 2014: return Plate().Thickness();
    case 2026: return Plate().StandOffDistance();
    default: return Plate().Width();
  }
}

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
    case 2015:
      for (int code : {3, 12, 11}) project->QueueNotifyChange(code);
      break;
    case 2010:
    case 2011:
    case 2012:
    case 2013:
    case 2014:
    case 2026: project->QueueNotifyChange(11); break;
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
  // The binder tells the panel about limited sizes.
  FEditorsObject->SetOnLimitHintChanged([this] { FindingsChanged(); });
}

// The binder goes before the controls it watches (a member goes before the base's children).
TfrmAnchorPlate::~TfrmAnchorPlate() = default;

void TfrmAnchorPlate::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  AddLimitedFields(*FEditorsObject, *this, aList);
}

void TfrmAnchorPlate::Init() {
  TfrmCustom::Init();
  SetInputPageColor(*this);
}

double TfrmAnchorPlate::LengthLimit() {
  const app::TAnchorPosition* position = Case();
  return position && position->GetUnitSystem() == model::TUnitSystem::usImperial ? 40.0 : 1000.0;
}

void TfrmAnchorPlate::InitLengthEdit(int aTag) {
  app::TcxCurrencyEdit* edit = aTag == 2011   ? edtWidth
                               : aTag == 2012 ? edtLength
                               : aTag == 2013 ? edtDiameter
                               : aTag == 2014 ? edtThickness
                                              : edtStandOffDistance;
  const app::TcxCurrencyEditProxy proxy = FEditorsObject->InitCxCurrencyEdit(edit, aTag);
  app::TCustomEditors::InitCxCurrencyEditPropertiesForUnit<core::TLengthValue>(proxy, 0.0, true, LengthLimit(), true);
  FEditorsObject->BindValue(
      proxy, [aTag] { return LengthOf(aTag).Value(); },
      [aTag](const double& aValue) { LengthOf(aTag).SetValueInGlobalUnit(aValue); });
  app::TCustomEditors::SilentSetValue(proxy, LengthOf(aTag).Value());
}

void TfrmAnchorPlate::InitEditors() {
  TfrmCustom::InitEditors();
  if (!Case()) return;
  TAnchorPlateEditors& editors = *FEditorsObject;

  const app::TcxCheckBoxProxy visible = editors.InitCxCheckBox(chkVisible, 2015);
  app::TCustomAnchorEditors::TEditorBinding presence;
  presence.Fill = [visible] { app::TCustomEditors::SilentCheck_Box(visible, Plate().Visible()); };
  presence.Apply = [visible] {
    if (visible.GetChecked() == Plate().Visible()) return false;
    Plate().SetVisible(visible.GetChecked());
    if (!Plate().Visible()) ResetWithoutPlate(*Case());
    return true;
  };
  editors.Bind(2015, std::move(presence));

  editors.InitCxImageComboBox(cmbShapeType, 2010);
  {
    using model::TAnchorPlateShape;
    const QSignalBlocker blocker(cmbShapeType);
    cmbShapeType->clear();
    for (auto shape : {TAnchorPlateShape::apsViereck, TAnchorPlateShape::apsKreis, TAnchorPlateShape::apsEllipse})
      cmbShapeType->AddItem(QString::fromStdString(app::TToStr::AnchorPlateShape(shape)), static_cast<int>(shape));
  }
  BindValueList(
      editors, cmbShapeType, 2010, [] { return static_cast<int>(Plate().Shape()); },
      [](int v) { Plate().SetShape(static_cast<model::TAnchorPlateShape>(v)); });

  for (int tag : {2011, 2012, 2013, 2014}) InitLengthEdit(tag);
  editors.InitStandOffType(cmbStandOffType, 2025);
  InitLengthEdit(2026);

  const app::TcxCurrencyEditProxy restraint = editors.InitCxCurrencyEdit(edtStandOffRestraint, 2027);
  app::TCustomEditors::InitCxCurrencyEditProperties(restraint, 2, 1.0, true, 2.0, true);
  editors.BindValue(
      restraint, [] { return Plate().StandOffRestraint(); },
      [](const double& aValue) { Plate().SetStandOffRestraint(aValue); });
  editors.FillEditors();
}

void TfrmAnchorPlate::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (!Case()) return;
  switch (aLastChangedItem) {
    case 3: InitEditors(); break;
    case 2011:
    case 2013:
      InitLengthEdit(2011);
      InitLengthEdit(2013);
      break;
    case 2012: InitLengthEdit(2012); break;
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
  using model::TAnchorPlateShape;
  const app::TAnchorPlate& plate = position->Geometry().AnchorPlate();
  const bool present = plate.Visible();
  const bool sides = plate.Shape() == TAnchorPlateShape::apsViereck || plate.Shape() == TAnchorPlateShape::apsEllipse;
  const bool standOff = plate.StandOffType() != model::TDuebelBiegungType::dbtNone;
  setUpdatesEnabled(false);
  const std::pair<const char*, bool> rows[] = {
      {"lgShapeType", present},
      {"lgThickness", present},
      {"lgWidth", present && sides},
      {"lgLength", present && sides},
      {"lgDiameter", present && plate.Shape() == TAnchorPlateShape::apsKreis},
      {"lgStandOff", present && position->DesignMethod() == model::TVerfahrenSelect::veTR029},
      {"lgStandOffDistance", standOff},
      {"lgStandOffRestraint", standOff}};
  for (const auto& [name, show] : rows)
    if (QWidget* row = Row(name)) row->setVisible(show);
  setUpdatesEnabled(true);
}

}  // namespace anchor::ui
