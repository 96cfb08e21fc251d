/*
 * Builds the page for the loads, the load factor and the seismic settings, and ties its controls
 * to the current design case. The constructor creates the rows and names them; InitEditors fills
 * the lists, binds the controls to the page values of TValuePage::Loads and shows the stored
 * values. NotifyChange later refreshes single fields or runs InitEditors again, and
 * UpdateVisibilities hides unused rows and headlines left without rows. Rows and controls are tied
 * together by object name, so a name changed in the constructor must change wherever it is looked
 * up.
 */
#include "anchor/ui/frm_loads.h"

#include <QGroupBox>
#include <QLabel>

#include <array>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/page_findings.h"
#include "anchor/ui/page_value_rows.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"
#include "calc/plausibility.h"

namespace anchor::ui {

using detail::Text;
using model::TVerfahrenSelect;

namespace {

// The case is fetched anew on each call and never kept, so the page follows a switch of the
// current position. It is nullptr without a data module or a current position, and callers return
// early then.
app::TAnchorPosition* Case() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TLoadsEditors

TLoadsEditors::TLoadsEditors() = default;

// Each entry pairs the shown text with the number stored for it, here 0 or 1; texts may change
// with the language, the numbers may not.
void TLoadsEditors::FillLoadFactors(app::TcxComboBox* aComboBox) {
  FillValueList(aComboBox, {{Text(20000139), 0}, {Text(20000140), 1}});
}

void TLoadsEditors::FillSeismicCategories(app::TcxComboBox* aComboBox) {
  FillValueList(aComboBox, {{Text(20000604), 0}, {Text(20000605), 1}});
}

void TLoadsEditors::FillSeismicDesignOptions(app::TcxComboBox* aComboBox) {
  using model::TErdbebenLastermittlungsArtType;
  // The third option, b, is not offered.
  std::vector<std::pair<QString, int>> items;
  // The entry's number is the enum value itself, not its place in the list, so leaving out an
  // option does not shift the others.
  for (auto option : {TErdbebenLastermittlungsArtType::elatA1, TErdbebenLastermittlungsArtType::elatA2})
    items.emplace_back(QString::fromStdString(app::TToStr::ErdbebenLastermittlungsartType(option)),
                       static_cast<int>(option));
  FillValueList(aComboBox, items);
}

void TLoadsEditors::FillSeismicConditions(app::TcxComboBox* aComboBox) {
  using model::TErdbebenVerfahrenType;
  std::vector<std::pair<QString, int>> items;
  // The order in this list is the order offered to the user; reordering it leaves the stored
  // numbers alone, since each entry carries its enum value.
  for (auto source : {TErdbebenVerfahrenType::evtETA, TErdbebenVerfahrenType::evtTR045, TErdbebenVerfahrenType::evtCustom})
    items.emplace_back(QString::fromStdString(app::TToStr::ErdbebenVerfahrenType(source)), static_cast<int>(source));
  FillValueList(aComboBox, items);
}

// ---------------------------------------------------------------------------------------------
// TfrmLoads

TfrmLoads::TfrmLoads(QWidget* aOwner) : TfrmCustom(aOwner), FEditorsObject(std::make_unique<TLoadsEditors>()) {
  setObjectName("frmLoads");
  auto formula = [](const char* aName) { return NewFormula(aName); };
  // Edits are created without a name here, unlike the check and combo boxes; the table at the end
  // of the constructor names them.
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

  // Each AddInputRow call also assigns the member it creates, so the fields are null until their
  // row is added. Rows are added to their group in the order of these calls.
  lgLoad = AddInputGroup(*this, "lgLoad");
  lblTensionHeadline = NewCaption("lblTensionHeadline", true);
  // A nullptr as the last argument makes a row without an edit control beside it, as for headlines
  // and check boxes.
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
  // This combo box stands alone in its row, so it is allowed to grow across the width.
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

  // The table copies the pointers, so it has to come after all the rows are built; earlier it
  // would hold null pointers and the loop would call setObjectName through them. A new edit needs
  // an entry here to get its name.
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

void TfrmLoads::InitEditors() {
  TfrmCustom::InitEditors();
  app::TAnchorPosition* position = Case();
  // Without a case the page stays as it is: no list is filled and nothing is bound.
  if (!position) return;
  TLoadsEditors& editors = *FEditorsObject;
  editors.ForgetUnreadable();
  // The four lists are filled before FillEditors runs, so the entries exist by the time the stored
  // choices are shown.
  editors.FillLoadFactors(cbLoadFactor);
  editors.FillSeismicCategories(cbSeismicCategory);
  editors.FillSeismicDesignOptions(cbSeismicDesignOptions);
  editors.FillSeismicConditions(cbSeismicCondition);
  BindPageEditors(editors, *this, app::TValuePage::Loads);
  editors.FillEditors();
}

void TfrmLoads::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (!Case()) return;
  // Item 3 has the whole page set up again, lists and binding included, so the single-field
  // refresh below would add nothing.
  if (aLastChangedItem == 3) {
    InitEditors();
    return;
  }
  // A load changed elsewhere replaces what was typed.
  ShowChangedSceneValue(*FEditorsObject, *this, app::TValuePage::Loads, aLastChangedItem, true);
  // A choice may bring others with it (seismic category C1 turns design option b into a1):
  // the page's lists and ticks show the case again.
  const app::TPageValue* changed = app::PageValueOf(aLastChangedItem);
  // Stops for an item that is no page value, one of another page, or one without SetChoice. A
  // changed load therefore ends here, with only its own field refreshed above.
  if (!changed || changed->Page != app::TValuePage::Loads || !changed->SetChoice) return;
  // Runs over every choice of this page, not just the changed one, because the case may have
  // altered the others along with it.
  for (const app::TPageValue& row : app::PageValues())
    if (row.Page == app::TValuePage::Loads && row.SetChoice) FEditorsObject->FillEditor(row.Tag);
}

void TfrmLoads::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  // Captions come first: the tooltip at the end of this method reads the check box's text, and
  // would otherwise show it without its current caption.
  SetPageValueCaptions(*this, app::TValuePage::Loads);
  lblTensionHeadline->setToolTip(Text(20000246));
  feNu->setToolTip(Text(20000246));
  lgLoad->setTitle(Text(20000043));
  lgLoadCombination->setTitle(Text(20000659));
  lgSeismic->setTitle(Text(20000620));
  const std::pair<QLabel*, int> headlines[] = {{lblTensionHeadline, 20000135},
                                               {lblShearHeadline, 20000136},
                                               {lblMomentsHeadline, 20000143},
                                               {lblTensionLoadConditionsHeadline, 20000623},
                                               {lblShearLoadConditionsHeadline, 20000209}};
  for (const auto& [label, id] : headlines) label->setText(Text(id));
  // Both texts go in with one arg call, so a percent sign followed by a digit in the caption is
  // not taken for a placeholder.
  chkSustainedTension->setToolTip(QString("<b>%1</b><br>%2").arg(chkSustainedTension->text(), Text(20000645)));
}

// Searches all descendants by object name and gives nullptr when none matches, so callers have to
// allow for a missing row.
QWidget* TfrmLoads::Row(const char* aName) const { return findChild<QWidget*>(QString::fromLatin1(aName)); }

void TfrmLoads::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  const app::TAnchorPosition* position = Case();
  if (!position) return;
  // Painting is held back while rows appear and disappear, so the page redraws once. The early
  // return stands above this line, as leaving after it would keep the page from repainting.
  setUpdatesEnabled(false);
  // Has to run before the headlines are handled, since they go by which rows are shown afterwards.
  ShowUsedPageValues(*this, app::TValuePage::Loads);
  // A headline shows with a row below it.
  struct THeadline {
    const char* Name;
    std::array<const char*, 3> Rows;  // nullptr past the last
  };
  // The tension and shear headlines are not listed, so this loop leaves them as they are. A row
  // added under a listed headline must be entered here, or the headline may vanish while that row
  // shows; more than three rows need a larger array.
  static constexpr THeadline kHeadlines[] = {{"liMomentsHeadline", {"lgMux", "lgMuy", "lgMuz"}},
                                             {"liTensionLoadConditionsHeadline", {"liSustainedTension"}},
                                             {"liShearLoadConditionsHeadline", {"liBuiltUpGroutPads"}}};
  for (const THeadline& headline : kHeadlines) {
    bool shown = false;
    // One shown row is enough: with only lgMuy visible, shown goes from false to true at the
    // second name and stays true. The test of row skips the null entries that pad the shorter
    // lists.
    for (const char* row : headline.Rows) shown = shown || (row && IsRowShown(Row(row)));
    if (QWidget* widget = Row(headline.Name)) widget->setVisible(shown);
  }
  setUpdatesEnabled(true);
}

void TfrmLoads::AddPlausibilities(calc::TDuebelPlausibilityList& aList) const {
  // A component that cannot act is hidden and not calculated: its value holds nothing back.
  AddStoredValuesBeyondLimits(*FEditorsObject, *this, app::TValuePage::Loads, aList);
}

}  // namespace anchor::ui
