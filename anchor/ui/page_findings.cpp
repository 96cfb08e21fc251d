#include "anchor/ui/page_findings.h"

#include "anchor/ui/page_layout.h"
#include "app/forms/control_tag.h"
#include "app/forms/custom_editors.h"
#include "app/forms/cx_editors.h"
#include "calc/plausibility.h"

namespace anchor::ui {

void AddLimitedFields(const app::TCustomEditors& aEditors, const QWidget& aPage, calc::TDuebelPlausibilityList& aList,
                      const std::function<QString(int)>& aCaption) {
  for (const app::TcxCurrencyEdit* edit : aPage.findChildren<app::TcxCurrencyEdit*>()) {
    // Text that is no number is an error of its own (AddUnreadableFields), not a warning here.
    if (edit->LimitHint().isEmpty() || !edit->isVisibleTo(&aPage) || aEditors.Unreadable().count(app::GetTag(edit)))
      continue;
    QString caption = aCaption ? aCaption(app::GetTag(edit)) : QString();
    if (caption.isEmpty()) caption = FieldCaption(edit);
    aList.AddWarning((caption + ": " + edit->LimitHint()).toStdString(), model::TDuebelPlausibilityType::ptNone);
  }
}

void TLimitHintEditors::ValueLimited(QObject* aEditor, const app::TValueLimit& aLimit) {
  TCustomAnchorEditors::ValueLimited(aEditor, aLimit);
  if (FOnLimitHintChanged) FOnLimitHintChanged();
}

void TLimitHintEditors::ValueAccepted(QObject* aEditor) {
  const auto* edit = qobject_cast<app::TcxCurrencyEdit*>(aEditor);
  const bool hadHint = edit && !edit->LimitHint().isEmpty();
  TCustomAnchorEditors::ValueAccepted(aEditor);
  if (hadHint && FOnLimitHintChanged) FOnLimitHintChanged();
}

}  // namespace anchor::ui
