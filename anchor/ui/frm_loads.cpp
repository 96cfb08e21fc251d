#include "anchor/ui/frm_loads.h"

#include <QGroupBox>
#include <QLabel>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "app/project/anchor_position.h"
#include "app/project/load_predicates.h"
#include "calc/plausibility.h"

namespace anchor::ui {

using detail::Text;
using model::TVerfahrenSelect;

namespace {

constexpr int kTextLoadLimited = 20090004;
constexpr const char* kBuiltInLoadLimited =
    "%s: load limited to %s. No calculation runs until this load lies within the limits.";

app::TAnchorPosition* Case() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

bool IsLoadTag(int aTag) { return aTag >= 3002 && aTag <= 3007; }

// The formula labels by method: ACI 318 and the others.
struct TLoadRow {
  int Tag;
  const char* AciFormula;
  const char* EuFormula;
};
constexpr TLoadRow kLoadRows[] = {{3002, "{N}_{u}", "{N}_{d}"},   {3003, "{V}_{uy}", "{V}_{yd}"},
                                  {3004, "{V}_{uz}", "{V}_{zd}"}, {3005, "{M}_{ux}", "{M}_{xd}"},
                                  {3006, "{M}_{uy}", "{M}_{yd}"}, {3007, "{M}_{uz}", "{M}_{zd}"}};

bool IsACI(const app::TAnchorPosition& aCase) { return aCase.DesignMethod() == TVerfahrenSelect::veACI318; }

// The value object of an edit of the page.
core::TForceValue* ForceOf(app::TAnchorPosition& aCase, int aTag) {
  switch (aTag) {
    case 3002: return &aCase.Loads().N_u();
    case 3003: return &aCase.Loads().V_uy();
    case 3004: return &aCase.Loads().V_uz();
    default: return nullptr;
  }
}
core::TMomentValue* MomentOf(app::TAnchorPosition& aCase, int aTag) {
  switch (aTag) {
    case 3005: return &aCase.Loads().M_ux();
    case 3006: return &aCase.Loads().M_uy();
    case 3007: return &aCase.Loads().M_uz();
    default: return nullptr;
  }
}
core::TLengthValue* LengthOf(app::TAnchorPosition& aCase, int aTag) {
  switch (aTag) {
    case 10006: return &aCase.Seismic().DLSTensionEU();
    case 10007: return &aCase.Seismic().DLSShearEU();
    default: return nullptr;
  }
}

// Whether the load component of an edit can act on the case's anchor layout (its row shows).
bool IsLoadUsed(const app::TAnchorPosition& aCase, int aTag) {
  switch (aTag) {
    case 3003: return app::IsLoadVyUsed(aCase);
    case 3004: return app::IsLoadVzUsed(aCase);
    case 3005: return app::IsLoadMxUsed(aCase.Geometry().AnchorGroup().Arrangement());
    case 3006:
    case 3007: return aCase.Geometry().AnchorPlate().Visible();
    default: return true;
  }
}

// The formula without its braces, as the panel names the editor: "{V}_{uy}" -> "V_uy".
QString EditorName(const QString& aFormula) { return QString(aFormula).remove('{').remove('}'); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TLoadsEditors

TLoadsEditors::TLoadsEditors() = default;

void TLoadsEditors::Modified() {
  TCustomAnchorEditors::Modified();
  FWrote = true;
  app::TAnchorProject* project = GetProject();
  if (project && IsLoadTag(project->LastChangedItem())) project->QueueNotifyChange(11);
}

void TLoadsEditors::EditorChanged(int aTag) {
  FWrote = false;
  TCustomAnchorEditors::EditorChanged(aTag);
  // A limit that came or went without a new value still has to reach the panel.
  if (FLimitsChanged && !FWrote)
    if (app::TAnchorProject* project = GetProject()) project->QueueNotifyChange(12);
  FLimitsChanged = false;
}

void TLoadsEditors::ValueLimited(QObject* aEditor, const app::TValueLimit& aLimit) {
  TCustomAnchorEditors::ValueLimited(aEditor, aLimit);
  const int tag = app::GetTag(aEditor);
  auto* edit = qobject_cast<app::TcxCurrencyEdit*>(aEditor);
  if (!IsLoadTag(tag) || !edit || aLimit.Kind == app::TValueLimitKind::vlkNotANumber) return;
  QString name;
  for (const TLoadRow& row : kLoadRows)
    if (row.Tag == tag) {
      const app::TAnchorPosition* position = Case();
      name = EditorName(QString::fromLatin1(position && IsACI(*position) ? row.AciFormula : row.EuFormula));
    }
  FLimited[tag] = app::FormatText(app::LanguageTextOr(kTextLoadLimited, kBuiltInLoadLimited),
                                  {name, edit->Properties().DisplayText(aLimit.Value)});
  FLimitsChanged = true;
}

void TLoadsEditors::ValueAccepted(QObject* aEditor) {
  TCustomAnchorEditors::ValueAccepted(aEditor);
  if (FLimited.erase(app::GetTag(aEditor)) != 0) FLimitsChanged = true;
}

void TLoadsEditors::ForgetLimit(int aTag) {
  FLimited.erase(aTag);
  ForgetUnreadable(aTag);
}

void TLoadsEditors::ForgetLimits() {
  FLimited.clear();
  ForgetUnreadable();
}

void TLoadsEditors::InitList(app::TcxComboBox* aComboBox, int aTag,
                             const std::vector<std::pair<QString, int>>& aItems) {
  InitCxComboBox(aComboBox, aTag);
  FillValueList(aComboBox, aItems);
  using model::TErdbebenLastermittlungsArtType;
  using model::TErdbebenLeistungskategorieType;
  std::function<int()> value;
  std::function<void(int)> setValue;
  switch (aTag) {
    case 3001:
      value = [] { return static_cast<int>(Case()->Loads().ACI_LoadFactor()); };
      setValue = [](int v) { Case()->Loads().SetACI_LoadFactor(static_cast<model::TAmerica_LoadFactors>(v)); };
      break;
    case 10002:
      value = [] { return static_cast<int>(Case()->Seismic().PerformanceCategoryEU()); };
      setValue = [](int v) {
        app::TSeismic& seismic = Case()->Seismic();
        const auto category = static_cast<TErdbebenLeistungskategorieType>(v);
        seismic.SetPerformanceCategoryEU(category);
        // C1 knows no design option b.
        if (category == TErdbebenLeistungskategorieType::elktC1 &&
            seismic.DesignOptionsEU() == TErdbebenLastermittlungsArtType::elatB)
          seismic.SetDesignOptionsEU(TErdbebenLastermittlungsArtType::elatA1);
      };
      break;
    case 10004:
      value = [] { return static_cast<int>(Case()->Seismic().DesignOptionsEU()); };
      setValue = [](int v) { Case()->Seismic().SetDesignOptionsEU(static_cast<TErdbebenLastermittlungsArtType>(v)); };
      break;
    default:
      value = [] { return static_cast<int>(Case()->Seismic().SourceOfDLSValuesEU()); };
      setValue = [](int v) { Case()->Seismic().SetSourceOfDLSValuesEU(static_cast<model::TErdbebenVerfahrenType>(v)); };
      break;
  }
  BindValueList(*this, aComboBox, aTag, value, setValue);
}

void TLoadsEditors::InitLoadFactors(app::TcxComboBox* aComboBox, int aTag) {
  InitList(aComboBox, aTag, {{Text(20000139), 0}, {Text(20000140), 1}});
}

void TLoadsEditors::InitSeismicCategorie(app::TcxComboBox* aComboBox, int aTag) {
  InitList(aComboBox, aTag, {{Text(20000604), 0}, {Text(20000605), 1}});
}

void TLoadsEditors::InitSeismicDesignOptions(app::TcxComboBox* aComboBox, int aTag) {
  using model::TErdbebenLastermittlungsArtType;
  // The third option, b, is not offered.
  std::vector<std::pair<QString, int>> items;
  for (auto option : {TErdbebenLastermittlungsArtType::elatA1, TErdbebenLastermittlungsArtType::elatA2})
    items.emplace_back(QString::fromStdString(app::TToStr::ErdbebenLastermittlungsartType(option)),
                       static_cast<int>(option));
  InitList(aComboBox, aTag, items);
}

void TLoadsEditors::InitSeismicCondition(app::TcxComboBox* aComboBox, int aTag) {
  using model::TErdbebenVerfahrenType;
  std::vector<std::pair<QString, int>> items;
  for (auto source : {TErdbebenVerfahrenType::evtETA, TErdbebenVerfahrenType::evtTR045, TErdbebenVerfahrenType::evtCustom})
    items.emplace_back(QString::fromStdString(app::TToStr::ErdbebenVerfahrenType(source)), static_cast<int>(source));
  InitList(aComboBox, aTag, items);
}

// ---------------------------------------------------------------------------------------------
// TfrmLoads

TfrmLoads::TfrmLoads(QWidget* aOwner) : TfrmCustom(aOwner), FEditorsObject(std::make_unique<TLoadsEditors>()) {
  setObjectName("frmLoads");
  auto formula = [](const char* aName) { return NewFormula(aName); };
  auto edit = [] { return new app::TcxCurrencyEdit; };
  auto check = [](const char* aName) {
    auto* c = new app::TcxCheckBox;
    c->setObjectName(aName);
    return c;
  };
  auto combo = [](const char* aName) {
    auto* c = new app::TcxComboBox;
    c->setObjectName(aName);
    return c;
  };

  lgLoad = AddInputGroup(*this, "lgLoad");
  lblTensionHeadline = NewCaption("lblTensionHeadline", true);
  AddInputRow(lgLoad, "liTensionHeadline", {lblTensionHeadline}, nullptr);
  AddInputRow(lgLoad, "lgNu", {feNu = formula("feNu")}, edtNu = edit());
  lblShearHeadline = NewCaption("lblShearHeadline", true);
  AddInputRow(lgLoad, "liShearHeadline", {lblShearHeadline}, nullptr);
  AddInputRow(lgLoad, "lgVuy", {feVuy = formula("feVuy")}, edtVuy = edit());
  AddInputRow(lgLoad, "lgVuz", {feVuz = formula("feVuz")}, edtVuz = edit());
  lblMomentsHeadline = NewCaption("lblMomentsHeadline", true);
  AddInputRow(lgLoad, "liMomentsHeadline", {lblMomentsHeadline}, nullptr);
  AddInputRow(lgLoad, "lgMux", {feMux = formula("feMux")}, edtMux = edit());
  AddInputRow(lgLoad, "lgMuy", {feMuy = formula("feMuy")}, edtMuy = edit());
  AddInputRow(lgLoad, "lgMuz", {feMuz = formula("feMuz")}, edtMuz = edit());
  lblTensionLoadConditionsHeadline = NewCaption("lblTensionLoadConditionsHeadline", true);
  AddInputRow(lgLoad, "liTensionLoadConditionsHeadline", {lblTensionLoadConditionsHeadline}, nullptr);
  AddInputRow(lgLoad, "liSustainedTension", {chkSustainedTension = check("chkSustainedTension")}, nullptr);
  lblShearLoadConditionsHeadline = NewCaption("lblShearLoadConditionsHeadline", true);
  AddInputRow(lgLoad, "liShearLoadConditionsHeadline", {lblShearLoadConditionsHeadline}, nullptr);
  AddInputRow(lgLoad, "liBuiltUpGroutPads", {chkBuiltUpGroutPads = check("chkBuiltUpGroutPads")}, nullptr);

  lgLoadCombination = AddInputGroup(*this, "lgLoadCombination");
  AddInputRow(lgLoadCombination, "liLoadCombination", {cbLoadFactor = combo("cbLoadFactor")}, nullptr);
  cbLoadFactor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  lgSeismic = AddInputGroup(*this, "lgSeismic");
  AddInputRow(lgSeismic, "liSeismicCategoryCDEF", {chkSeismicCategoryCDEF = check("chkSeismicCategoryCDEF")}, nullptr);
  AddInputRow(lgSeismic, "liSeismic_chkIsSeismicEU", {chkIsSeismicEU = check("chkIsSeismicEU")}, nullptr);
  AddInputRow(lgSeismic, "lgSeismicCategory", {liSeismicCategory1 = NewCaption("liSeismicCategory1")},
              cbSeismicCategory = combo("cbSeismicCategory"));
  AddInputRow(lgSeismic, "liSeismic_chkLoadLessThan20Percent",
              {chkLoadLessThan20Percent = check("chkLoadLessThan20Percent")}, nullptr);
  AddInputRow(lgSeismic, "lgSeismicDesignOptions", {liSeismicDesignOptions1 = NewCaption("liSeismicDesignOptions1")},
              cbSeismicDesignOptions = combo("cbSeismicDesignOptions"));
  AddInputRow(lgSeismic, "lgSeismicCondition", {liSeismicCondition1 = NewCaption("liSeismicCondition1")},
              cbSeismicCondition = combo("cbSeismicCondition"));
  AddInputRow(lgSeismic, "lgSeismicDisplacementLimitTension",
              {liSeismicDisplacementLimitTension1 = NewCaption("liSeismicDisplacementLimitTension1")},
              edtSeismicDisplacementLimitTension = edit());
  AddInputRow(lgSeismic, "lgSeismicDisplacementLimitShear",
              {liSeismicDisplacementLimitShear1 = NewCaption("liSeismicDisplacementLimitShear1")},
              edtSeismicDisplacementLimitShear = edit());
  EndInputGroups(*this);

  const std::pair<app::TcxCurrencyEdit*, const char*> names[] = {
      {edtNu, "edtNu"},   {edtVuy, "edtVuy"}, {edtVuz, "edtVuz"}, {edtMux, "edtMux"},
      {edtMuy, "edtMuy"}, {edtMuz, "edtMuz"}, {edtSeismicDisplacementLimitTension, "edtSeismicDisplacementLimitTension"},
      {edtSeismicDisplacementLimitShear, "edtSeismicDisplacementLimitShear"}};
  for (const auto& [control, name] : names) control->setObjectName(name);
}

// The binder goes before the controls it watches (a member goes before the base's children).
TfrmLoads::~TfrmLoads() = default;

void TfrmLoads::Init() {
  TfrmCustom::Init();
  SetInputPageColor(*this);
  InitEditors();
}

double TfrmLoads::LoadLimit() {
  const app::TAnchorPosition* position = Case();
  if (!position) return 2147483647.0;
  switch (position->GetUnitSystem()) {
    case model::TUnitSystem::usImperial: return 1000000.0;
    case model::TUnitSystem::usMetric: return 1000.0;
  }
  return 2147483647.0;
}

void TfrmLoads::InitLoadEdit(int aTag) {
  app::TAnchorPosition* position = Case();
  app::TcxCurrencyEdit* edits[] = {edtNu, edtVuy, edtVuz, edtMux, edtMuy, edtMuz};
  app::TcxCurrencyEdit* edit = IsLoadTag(aTag) ? edits[aTag - 3002]
                               : aTag == 10006 ? edtSeismicDisplacementLimitTension
                                               : edtSeismicDisplacementLimitShear;
  const app::TcxCurrencyEditProxy proxy = FEditorsObject->InitCxCurrencyEdit(edit, aTag);
  const double limit = LoadLimit();
  const double minimum = IsLoadTag(aTag) ? -limit : 0.0;
  // The value in the display unit, read and written through the case's value object.
  std::function<double()> value;
  std::function<void(const double&)> setValue;
  if (ForceOf(*position, aTag)) {
    app::TCustomEditors::InitCxCurrencyEditPropertiesForUnit<core::TForceValue>(proxy, minimum, true, limit, true);
    value = [aTag] { return ForceOf(*Case(), aTag)->Value(); };
    setValue = [aTag](const double& v) { ForceOf(*Case(), aTag)->SetValueInGlobalUnit(v); };
  } else if (MomentOf(*position, aTag)) {
    app::TCustomEditors::InitCxCurrencyEditPropertiesForUnit<core::TMomentValue>(proxy, minimum, true, limit, true);
    value = [aTag] { return MomentOf(*Case(), aTag)->Value(); };
    setValue = [aTag](const double& v) { MomentOf(*Case(), aTag)->SetValueInGlobalUnit(v); };
  } else {
    app::TCustomEditors::InitCxCurrencyEditPropertiesForUnit<core::TLengthValue>(proxy, minimum, true, limit, true);
    value = [aTag] { return LengthOf(*Case(), aTag)->Value(); };
    setValue = [aTag](const double& v) { LengthOf(*Case(), aTag)->SetValueInGlobalUnit(v); };
  }
  FEditorsObject->BindValue(proxy, value, setValue);
  app::TCustomEditors::SilentSetValue(proxy, value());
}

void TfrmLoads::InitEditors() {
  TfrmCustom::InitEditors();
  app::TAnchorPosition* position = Case();
  if (!position) return;
  TLoadsEditors& editors = *FEditorsObject;
  editors.ForgetLimits();
  for (int tag : {3002, 3003, 3004, 3005, 3006, 3007, 10006, 10007}) InitLoadEdit(tag);

  const std::pair<app::TcxCheckBox*, int> checks[] = {
      {chkSustainedTension, 3009}, {chkBuiltUpGroutPads, 3008}, {chkIsSeismicEU, 10001}, {chkLoadLessThan20Percent, 10003}};
  for (const auto& [box, tag] : checks) {
    const int t = tag;
    auto flag = [t]() -> bool {
      const app::TAnchorPosition& c = *Case();
      switch (t) {
        case 3009: return c.Loads().SustainedLoad();
        case 3008: return c.Loads().BuiltUpGroutPads();
        case 10001: return c.Seismic().IsSeismicEU();
        default: return c.Seismic().LoadLessThan20PercentEU();
      }
    };
    auto setFlag = [t](const bool& aValue) {
      app::TAnchorPosition& c = *Case();
      switch (t) {
        case 3009: c.Loads().SetSustainedLoad(aValue); break;
        case 3008: c.Loads().SetBuiltUpGroutPads(aValue); break;
        case 10001: c.Seismic().SetIsSeismicEU(aValue); break;
        default: c.Seismic().SetLoadLessThan20PercentEU(aValue); break;
      }
    };
    editors.BindChecked(editors.InitCxCheckBox(box, tag), flag, setFlag);
    app::TCustomEditors::SilentCheck_Box(box, flag());
  }
  // "Seismic category C, D, E or F" writes C or A, and marks the case changed every time.
  const app::TcxCheckBoxProxy seismicACI = editors.InitCxCheckBox(chkSeismicCategoryCDEF, 10000);
  app::TCustomAnchorEditors::TEditorBinding binding;
  binding.Fill = [seismicACI] {
    app::TCustomEditors::SilentCheck_Box(seismicACI,
                                         Case()->Seismic().CategoryACI() == model::TACI_SeismicCategory::scC);
  };
  binding.Apply = [seismicACI] {
    Case()->Seismic().SetCategoryACI(seismicACI.GetChecked() ? model::TACI_SeismicCategory::scC
                                                             : model::TACI_SeismicCategory::scA);
    return true;
  };
  binding.Fill();
  editors.Bind(10000, std::move(binding));

  editors.InitLoadFactors(cbLoadFactor, 3001);
  editors.InitSeismicCategorie(cbSeismicCategory, 10002);
  editors.InitSeismicDesignOptions(cbSeismicDesignOptions, 10004);
  editors.InitSeismicCondition(cbSeismicCondition, 10005);
  editors.FillEditors();
}

void TfrmLoads::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (!Case()) return;
  if (aLastChangedItem == 3) {
    InitEditors();
  } else if (IsLoadTag(aLastChangedItem)) {
    // A load changed elsewhere (the scene) replaces what was typed, and its limit with it.
    app::TcxCurrencyEdit* edits[] = {edtNu, edtVuy, edtVuz, edtMux, edtMuy, edtMuz};
    app::TcxCurrencyEdit* edit = edits[aLastChangedItem - 3002];
    const double before = edit->Value();
    InitLoadEdit(aLastChangedItem);
    if (!core::SameValue(before, edit->Value())) FEditorsObject->ForgetLimit(aLastChangedItem);
  } else if (aLastChangedItem == 10002) {
    FEditorsObject->InitSeismicDesignOptions(cbSeismicDesignOptions, 10004);
    FEditorsObject->FillEditors();
  }
}

void TfrmLoads::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  const app::TAnchorPosition* position = Case();
  const bool aci = position && IsACI(*position);
  graphics::TFormelEditor* formulas[] = {feNu, feVuy, feVuz, feMux, feMuy, feMuz};
  for (std::size_t i = 0; i < std::size(kLoadRows); ++i)
    formulas[i]->SetFormel(QString::fromLatin1(aci ? kLoadRows[i].AciFormula : kLoadRows[i].EuFormula));
  lblTensionHeadline->setToolTip(Text(20000246));
  feNu->setToolTip(Text(20000246));
  lgLoad->setTitle(Text(20000043));
  lgLoadCombination->setTitle(Text(20000659));
  lgSeismic->setTitle(Text(20000620));
  chkIsSeismicEU->setText(Text(20000620));
  const std::pair<QLabel*, int> captions[] = {
      {lblTensionHeadline, 20000135},  {lblShearHeadline, 20000136},
      {lblMomentsHeadline, 20000143},  {lblTensionLoadConditionsHeadline, 20000623},
      {lblShearLoadConditionsHeadline, 20000209}, {liSeismicCategory1, 20000653},
      {liSeismicDesignOptions1, 20000612}, {liSeismicCondition1, 20000657},
      {liSeismicDisplacementLimitTension1, 20000614}, {liSeismicDisplacementLimitShear1, 20000615}};
  for (const auto& [label, id] : captions) label->setText(Text(id));
  chkSustainedTension->setText(Text(20000622));
  chkSustainedTension->setToolTip(QString("<b>%1</b><br>%2").arg(Text(20000622), Text(20000645)));
  chkBuiltUpGroutPads->setText(Text(20000230));
  chkSeismicCategoryCDEF->setText(Text(20000245));
  chkLoadLessThan20Percent->setText(Text(20000658));
}

QWidget* TfrmLoads::Row(const char* aName) const { return findChild<QWidget*>(QString::fromLatin1(aName)); }

void TfrmLoads::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = Case();
  if (!position) return;
  setUpdatesEnabled(false);
  const bool aci = IsACI(*position);
  const bool tr029 = position->DesignMethod() == TVerfahrenSelect::veTR029;
  const app::TSeismic& seismic = position->Seismic();
  const bool s = tr029 && seismic.IsSeismicEU();
  const bool c2 = seismic.PerformanceCategoryEU() == model::TErdbebenLeistungskategorieType::elktC2;
  const bool plate = IsLoadUsed(*position, 3006);
  const bool mx = IsLoadUsed(*position, 3005);
  const auto edition = position->DesignMethodACI318();
  const std::pair<const char*, bool> rows[] = {
      {"lgVuy", IsLoadUsed(*position, 3003)},
      {"lgVuz", IsLoadUsed(*position, 3004)},
      {"lgMux", mx},
      {"lgMuy", plate},
      {"lgMuz", plate},
      {"liMomentsHeadline", mx || plate},
      {"liTensionLoadConditionsHeadline", aci},
      {"liSustainedTension", aci},
      {"liShearLoadConditionsHeadline", aci},
      {"liBuiltUpGroutPads", aci},
      {"lgLoadCombination", aci && (edition == model::TDesignMethodACI318Type::dmACI318_08 ||
                                    edition == model::TDesignMethodACI318Type::dmACI318_11)},
      {"liSeismicCategoryCDEF", aci},
      {"liSeismic_chkIsSeismicEU", tr029},
      {"lgSeismicCategory", s},
      {"liSeismic_chkLoadLessThan20Percent", s},
      {"lgSeismicDesignOptions", s && !seismic.LoadLessThan20PercentEU()},
      {"lgSeismicCondition", s && c2},
      {"lgSeismicDisplacementLimitTension", s && c2 && seismic.SourceOfDLSValuesEU() == model::TErdbebenVerfahrenType::evtCustom},
      {"lgSeismicDisplacementLimitShear", s && c2 && seismic.SourceOfDLSValuesEU() == model::TErdbebenVerfahrenType::evtCustom}};
  for (const auto& [name, visible] : rows)
    if (QWidget* row = Row(name)) row->setVisible(visible);
  setUpdatesEnabled(true);
}

void TfrmLoads::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  // A component that cannot act is hidden and not calculated: its limit holds nothing back.
  const app::TAnchorPosition* position = Case();
  for (const auto& [tag, text] : FEditorsObject->LimitedLoads())
    if (position && IsLoadUsed(*position, tag)) aList.AddError(text.toStdString());
}

}  // namespace anchor::ui
