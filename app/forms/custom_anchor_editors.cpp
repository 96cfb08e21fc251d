/*
 * Carries values between the editors of a page and the current design case. A report from an
 * editor arrives at EditorChanged, which notes the tag in the project, runs the Apply of the
 * binding and calls Modified when something was written. FillEditors goes the other way with
 * setters that block the editor's signals, so a fill does not come back as a change. The
 * BindValue, BindChecked, BindItemIndex, BindText and BindDate variants wrap their accessors for
 * BindEditor, which stores them under the editor's tag.
 */
#include "app/forms/custom_anchor_editors.h"

#include <QCheckBox>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/anchor_project_host.h"
#include "app/project/page_values.h"

namespace app {

void TCustomAnchorEditors::Modified() {
  if (TAnchorProject* project = GetProject()) project->SetChanged(true);
}

void TCustomAnchorEditors::EditorChanged(int aTag) {
  TAnchorProject* project = GetProject();
  // Has to come before Apply and Modified: TPageValueEditors::Modified finds its row through
  // LastChangedItem.
  if (project) project->SetLastChangedItem(aTag);
  const auto it = FBindings.find(aTag);
  bool wrote = false;
  // A field that shows a text that is no number writes nothing: the case keeps its value.
  if (it != FBindings.end() && HasModel() && !IsUnreadable(aTag) && it->second.Apply && it->second.Apply()) {
    // Apply returns false when editor and model already agree, so leaving a field without a change
    // does not mark the project as changed.
    wrote = true;
    Modified();
  }
  // Text that is no number often leaves the stored value as it was: the panel must hear of
  // it all the same.
  if (TakeUnreadableChanged() && !wrote && project) project->QueueNotifyChange(12);
}

void TCustomAnchorEditors::ControlChanged(QObject* aSender) { EditorChanged(GetTag(aSender)); }

TAnchorPosition* TCustomAnchorEditors::GetCurrentPosition() const {
  const IAnchorModelHost* host = GetAnchorModelHost();
  return host ? host->GetCurrentPosition() : nullptr;
}

TAnchorProject* TCustomAnchorEditors::GetProject() const {
  const IAnchorProjectHost* host = GetAnchorProjectHost();
  return host ? host->GetProject() : nullptr;
}

// The bindings read the case without a null check of their own; this test stands in front of their
// Fill and Apply calls.
bool TCustomAnchorEditors::HasModel() const { return GetProject() && GetCurrentPosition(); }

void TCustomAnchorEditors::Bind(int aTag, TEditorBinding aBinding) { FBindings[aTag] = std::move(aBinding); }

void TCustomAnchorEditors::FillEditors() const {
  if (!HasModel()) return;
  for (const auto& [tag, binding] : FBindings)
    if (binding.Fill) binding.Fill();
}

void TCustomAnchorEditors::FillEditor(int aTag) const {
  const auto it = FBindings.find(aTag);
  if (it != FBindings.end() && it->second.Fill && HasModel()) it->second.Fill();
}

// The proxy is captured by value because the binding outlives this call. Its tag is read once,
// here, so the editor needs its tag before it is bound.
void TCustomAnchorEditors::BindValue(const TcxCurrencyEditProxy& aProxy, std::function<double()> aModelValue,
                                     std::function<void(const double&)> aSetModelValue) {
  BindEditor<double>(
      aProxy.GetTag(), [aProxy] { return aProxy.GetValue(); },
      [aProxy](const double& aValue) { SilentSetValue(aProxy, aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

void TCustomAnchorEditors::BindValue(const TcxSpinEditProxy& aProxy, std::function<double()> aModelValue,
                                     std::function<void(const double&)> aSetModelValue) {
  BindEditor<double>(
      aProxy.GetTag(), [aProxy] { return aProxy.GetValue(); },
      [aProxy](const double& aValue) { SilentSetValue(aProxy, aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

void TCustomAnchorEditors::BindChecked(const TcxCheckBoxProxy& aProxy, std::function<bool()> aModelValue,
                                       std::function<void(const bool&)> aSetModelValue) {
  BindEditor<bool>(
      aProxy.GetTag(), [aProxy] { return aProxy.GetChecked(); },
      [aProxy](const bool& aValue) { SilentCheck_Box(aProxy, aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

void TCustomAnchorEditors::BindChecked(QCheckBox* aCheckBox, std::function<bool()> aModelValue,
                                       std::function<void(const bool&)> aSetModelValue) {
  // The QPointer turns null when the check box is destroyed, so a binding that outlives its widget
  // does not reach into freed memory; SilentCheck_Box returns on null.
  QPointer<QCheckBox> box(aCheckBox);
  BindEditor<bool>(
      GetTag(aCheckBox), [box] { return box && box->isChecked(); },
      [box](const bool& aValue) { SilentCheck_Box(box.data(), aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

// A fill clamps the model's index to the list: index 3 with two entries shows entry 1. Load the
// entries before filling, or the box stays without a selection.
void TCustomAnchorEditors::BindItemIndex(const TcxComboBoxProxy& aProxy, std::function<int()> aModelValue,
                                         std::function<void(const int&)> aSetModelValue) {
  BindEditor<int>(
      aProxy.GetTag(), [aProxy] { return aProxy.GetItemIndex(); },
      [aProxy](const int& aValue) { SilentSetItemIndex_Combo(aProxy, aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

void TCustomAnchorEditors::BindItemIndex(const TcxImageComboBoxProxy& aProxy, std::function<int()> aModelValue,
                                         std::function<void(const int&)> aSetModelValue) {
  BindEditor<int>(
      aProxy.GetTag(), [aProxy] { return aProxy.GetItemIndex(); },
      [aProxy](const int& aValue) { SilentSetItemIndex_ImageCombo(aProxy, aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

// Text crosses the border as UTF-8 in both directions. An edit without a tag would be bound under
// 0, where the next untagged one replaces it.
void TCustomAnchorEditors::BindText(QLineEdit* aEdit, std::function<std::string()> aModelValue,
                                    std::function<void(const std::string&)> aSetModelValue) {
  QPointer<QLineEdit> edit(aEdit);
  BindEditor<std::string>(
      GetTag(aEdit), [edit] { return edit ? edit->text().toStdString() : std::string(); },
      [edit](const std::string& aValue) { SilentSetText(edit.data(), QString::fromStdString(aValue)); },
      std::move(aModelValue), std::move(aSetModelValue));
}

void TCustomAnchorEditors::BindText(TcxMemo* aMemo, std::function<std::string()> aModelValue,
                                    std::function<void(const std::string&)> aSetModelValue) {
  QPointer<TcxMemo> memo(aMemo);
  BindEditor<std::string>(
      GetTag(aMemo), [memo] { return memo ? memo->Text().toStdString() : std::string(); },
      [memo](const std::string& aValue) { SilentSetText(memo.data(), QString::fromStdString(aValue)); },
      std::move(aModelValue), std::move(aSetModelValue));
}

// Needs a current design case at the time of the call. Without one the editor gets its tag and
// handlers but no binding, and a case that appears later does not add it.
TcxCurrencyEditProxy TCustomAnchorEditors::BindPageValue(TcxCurrencyEdit* aEdit, int aTag) {
  const TcxCurrencyEditProxy proxy = InitCxCurrencyEdit(aEdit, aTag);
  const TPageValue* row = PageValueOf(aTag);
  const TAnchorPosition* position = GetCurrentPosition();
  if (!row || !row->Get || !position) return proxy;
  // Limits, decimals and unit text are taken once, at this moment. After a change of the unit
  // system the editor has to be bound again to show the new ones.
  const std::optional<TValueRange> range = PageValueRange(*row, position->GetUnitSystem());
  const bool limited = range.has_value();
  // The zeros are fillers for a value without a range; the limited flag passed along keeps them
  // from acting as limits.
  const double low = limited ? range->Min : 0.0, high = limited ? range->Max : 0.0;
  // The field shows the current display unit, which the case's values are read in.
  const TValueUnitTraits& unit = UnitTraits(row->Unit);
  InitCxCurrencyEditProperties(proxy, unit.Decimals(std::nullopt), low, limited, high, limited, QString(),
                               QString::fromStdString(unit.UnitText(std::nullopt)));
  // The position is asked for at each run instead of being captured, so the binding follows a
  // switch to another design case. The row is captured as a pointer and has to outlive the
  // binding.
  BindValue(
      proxy, [this, row] { return row->Get(*GetCurrentPosition()); },
      [this, row](const double& aValue) { row->Set(*GetCurrentPosition(), aValue); });
  // Filled directly, because FillEditor would also ask for a project, while this method needs a
  // position alone.
  SilentSetValue(proxy, row->Get(*position));
  return proxy;
}

void TCustomAnchorEditors::BindDate(TcxDateEdit* aDateEdit, std::function<persistence::TDate()> aModelValue,
                                    std::function<void(const persistence::TDate&)> aSetModelValue) {
  QPointer<TcxDateEdit> edit(aDateEdit);
  BindEditor<persistence::TDate>(
      GetTag(aDateEdit), [edit] { return edit ? edit->DateValue() : persistence::TDate(); },
      [edit](const persistence::TDate& aValue) { SilentSetDate(edit.data(), aValue); }, std::move(aModelValue),
      std::move(aSetModelValue));
}

void TPageValueEditors::Modified() {
  // The base goes first, so the change of the value itself is reported before the notices that
  // depend on it.
  TCustomAnchorEditors::Modified();
  TAnchorProject* project = GetProject();
  // What else the change of a page value tells (the scene, the findings) its row says.
  if (const TPageValue* row = project ? PageValueOf(project->LastChangedItem()) : nullptr)
    for (int code : NoticeCodes(*row)) project->QueueNotifyChange(code);
}

}  // namespace app
