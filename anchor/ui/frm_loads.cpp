#include "anchor/ui/frm_loads.h"

#include <QGroupBox>
#include <QLabel>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_findings.h"
#include "app/project/anchor_position.h"
#include "app/project/load_predicates.h"
#include "calc/plausibility.h"

namespace anchor::ui {

using detail::Text;
using model::TVerfahrenSelect;

namespace {

app::TAnchorPosition* Case() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

bool IsLoadTag(int aTag) { return aTag >= tagLoadN && aTag <= tagLoadMz; }

// The formula labels by method: ACI 318 and the others.
struct TLoadRow {
  int Tag;
  const char* AciFormula;
  const char* EuFormula;
};
constexpr TLoadRow kLoadRows[] = {{tagLoadN, "{N}_{u}", "{N}_{d}"},   {tagLoadVy, "{V}_{uy}", "{V}_{yd}"},
                                  {tagLoadVz, "{V}_{uz}", "{V}_{zd}"}, {tagLoadMx, "{M}_{ux}", "{M}_{xd}"},
                                  {tagLoadMy, "{M}_{uy}", "{M}_{yd}"}, {tagLoadMz, "{M}_{uz}", "{M}_{zd}"}};

bool IsACI(const app::TAnchorPosition& aCase) { return aCase.DesignMethod() == TVerfahrenSelect::veACI318; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TLoadsEditors

TLoadsEditors::TLoadsEditors() = default;

void TLoadsEditors::Modified() {
  TCustomAnchorEditors::Modified();
  app::TAnchorProject* project = GetProject();
  if (project && IsLoadTag(project->LastChangedItem())) project->QueueNotifyChange(11);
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
    case tagLoadFactor:
      value = [] { return static_cast<int>(Case()->Loads().ACI_LoadFactor()); };
      setValue = [](int v) { Case()->Loads().SetACI_LoadFactor(static_cast<model::TAmerica_LoadFactors>(v)); };
      break;
    case tagSeismicCategory:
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
    case tagSeismicDesignOptions:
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

app::TcxCurrencyEdit* TfrmLoads::NumberEdit(int aTag) const {
  app::TcxCurrencyEdit* const loads[] = {edtNu, edtVuy, edtVuz, edtMux, edtMuy, edtMuz};
  if (IsLoadTag(aTag)) return loads[aTag - tagLoadN];
  if (aTag == tagDLSTension) return edtSeismicDisplacementLimitTension;
  if (aTag == tagDLSShear) return edtSeismicDisplacementLimitShear;
  return nullptr;
}

void TfrmLoads::InitEditors() {
  TfrmCustom::InitEditors();
  app::TAnchorPosition* position = Case();
  if (!position) return;
  TLoadsEditors& editors = *FEditorsObject;
  editors.ForgetUnreadable();
  for (int tag : {tagLoadN, tagLoadVy, tagLoadVz, tagLoadMx, tagLoadMy, tagLoadMz, tagDLSTension, tagDLSShear})
    editors.BindPageValue(NumberEdit(tag), tag);

  const std::pair<app::TcxCheckBox*, int> checks[] = {{chkSustainedTension, tagSustainedLoad},
                                                      {chkBuiltUpGroutPads, tagBuiltUpGroutPads},
                                                      {chkIsSeismicEU, tagIsSeismicEU},
                                                      {chkLoadLessThan20Percent, tagLoadLessThan20Percent}};
  for (const auto& [box, tag] : checks) {
    const int t = tag;
    auto flag = [t]() -> bool {
      const app::TAnchorPosition& c = *Case();
      switch (t) {
        case tagSustainedLoad: return c.Loads().SustainedLoad();
        case tagBuiltUpGroutPads: return c.Loads().BuiltUpGroutPads();
        case tagIsSeismicEU: return c.Seismic().IsSeismicEU();
        default: return c.Seismic().LoadLessThan20PercentEU();
      }
    };
    auto setFlag = [t](const bool& aValue) {
      app::TAnchorPosition& c = *Case();
      switch (t) {
        case tagSustainedLoad: c.Loads().SetSustainedLoad(aValue); break;
        case tagBuiltUpGroutPads: c.Loads().SetBuiltUpGroutPads(aValue); break;
        case tagIsSeismicEU: c.Seismic().SetIsSeismicEU(aValue); break;
        default: c.Seismic().SetLoadLessThan20PercentEU(aValue); break;
      }
    };
    editors.BindChecked(editors.InitCxCheckBox(box, tag), flag, setFlag);
    app::TCustomEditors::SilentCheck_Box(box, flag());
  }
  // "Seismic category C, D, E or F" is ticked for each of the four, as the calculation and the
  // report count them. It writes only when the box and the stored category disagree (a click):
  // ticked C, unticked A. A stored D, E or F stays while the box stays ticked.
  const app::TcxCheckBoxProxy seismicACI = editors.InitCxCheckBox(chkSeismicCategoryCDEF, tagSeismicCategoryCDEF);
  const auto isCategoryCDEF = [] {
    using enum model::TACI_SeismicCategory;
    const model::TACI_SeismicCategory category = Case()->Seismic().CategoryACI();
    return category == scC || category == scD || category == scE || category == scF;
  };
  app::TCustomAnchorEditors::TEditorBinding binding;
  binding.Fill = [seismicACI, isCategoryCDEF] { app::TCustomEditors::SilentCheck_Box(seismicACI, isCategoryCDEF()); };
  binding.Apply = [seismicACI, isCategoryCDEF] {
    const bool checked = seismicACI.GetChecked();
    if (checked == isCategoryCDEF()) return false;
    Case()->Seismic().SetCategoryACI(checked ? model::TACI_SeismicCategory::scC : model::TACI_SeismicCategory::scA);
    return true;
  };
  binding.Fill();
  editors.Bind(tagSeismicCategoryCDEF, std::move(binding));

  editors.InitLoadFactors(cbLoadFactor, tagLoadFactor);
  editors.InitSeismicCategorie(cbSeismicCategory, tagSeismicCategory);
  editors.InitSeismicDesignOptions(cbSeismicDesignOptions, tagSeismicDesignOptions);
  editors.InitSeismicCondition(cbSeismicCondition, tagSeismicCondition);
  editors.FillEditors();
}

void TfrmLoads::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (!Case()) return;
  if (aLastChangedItem == 3) {
    InitEditors();
  } else if (IsLoadTag(aLastChangedItem)) {
    // A load changed elsewhere replaces what was typed.
    app::TcxCurrencyEdit* edit = NumberEdit(aLastChangedItem);
    const double before = edit->Value();
    FEditorsObject->BindPageValue(edit, aLastChangedItem);
    if (!core::SameValue(before, edit->Value())) FEditorsObject->ForgetUnreadable(aLastChangedItem);
  } else if (aLastChangedItem == tagSeismicCategory) {
    FEditorsObject->InitSeismicDesignOptions(cbSeismicDesignOptions, tagSeismicDesignOptions);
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
  const bool plate = app::IsPageValueUsed(tagLoadMy, *position);
  const bool mx = app::IsPageValueUsed(tagLoadMx, *position);
  const auto edition = position->DesignMethodACI318();
  const std::pair<const char*, bool> rows[] = {
      {"lgVuy", app::IsPageValueUsed(tagLoadVy, *position)},
      {"lgVuz", app::IsPageValueUsed(tagLoadVz, *position)},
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
      {"lgSeismicDisplacementLimitTension", app::IsPageValueUsed(tagDLSTension, *position)},
      {"lgSeismicDisplacementLimitShear", app::IsPageValueUsed(tagDLSShear, *position)}};
  for (const auto& [name, visible] : rows)
    if (QWidget* row = Row(name)) row->setVisible(visible);
  setUpdatesEnabled(true);
}

void TfrmLoads::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  // A component that cannot act is hidden and not calculated: its value holds nothing back.
  AddStoredValuesBeyondLimits(*FEditorsObject, *this, app::TValuePage::Loads, aList);
}

}  // namespace anchor::ui
