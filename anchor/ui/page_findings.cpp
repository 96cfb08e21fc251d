/*
 * Passes each value event to the base binder first, then tells the page if a limit hint is
 * concerned.
 */
#include "anchor/ui/page_findings.h"

#include "anchor/ui/page_layout.h"
#include "app/forms/control_tag.h"
#include "app/forms/custom_editors.h"
#include "app/forms/cx_editors.h"
#include "calc/plausibility.h"

namespace anchor::ui {

void TLimitHintEditors::ValueLimited(QObject* aEditor, const app::TValueLimit& aLimit) {
  TCustomAnchorEditors::ValueLimited(aEditor, aLimit);
  if (FOnLimitHintChanged) FOnLimitHintChanged();
}

void TLimitHintEditors::ValueAccepted(QObject* aEditor) {
  const auto* edit = qobject_cast<app::TcxCurrencyEdit*>(aEditor);
  // Read before the base call, which may clear the hint; accepting a value without a hint notifies
  // nobody.
  const bool hadHint = edit && !edit->LimitHint().isEmpty();
  TCustomAnchorEditors::ValueAccepted(aEditor);
  if (hadHint && FOnLimitHintChanged) FOnLimitHintChanged();
}

}  // namespace anchor::ui
