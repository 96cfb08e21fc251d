#include "anchor/ui/scene_editors.h"

#include <QSignalBlocker>

#include <utility>

#include "app/forms/control_tag.h"
#include "app/forms/cx_editors.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"

namespace anchor::ui {

namespace {

using app::TAnchorPosition;

const TAnchorPosition* CurrentCase() {
  const app::IAnchorModelHost* host = app::GetAnchorModelHost();
  return host ? host->GetCurrentPosition() : nullptr;
}

// The field's number format, unit and limits; its validation stays the field's own: the
// typed text is checked once, by the field.
void CopyFormat(const app::TcxCurrencyEditProperties& aFrom, app::TcxCurrencyEditProperties& aTo) {
  aTo.BeginUpdate();
  aTo.SetAlignment(aFrom.Alignment());
  aTo.SetAutoSelect(true);
  aTo.SetNullable(aFrom.Nullable());
  aTo.SetUseThousandSeparator(aFrom.UseThousandSeparator());
  aTo.SetUseLeftAlignmentOnEditing(aFrom.UseLeftAlignmentOnEditing());
  aTo.SetEditFormat(aFrom.EditFormat());
  aTo.SetDisplayFormat(aFrom.DisplayFormat());
  aTo.SetDecimalPlaces(aFrom.DecimalPlaces());
  aTo.SetAssignedDecimalPlaces(aFrom.AssignedDecimalPlaces());
  aTo.SetMinValue(aFrom.MinValue());
  aTo.SetAssignedMinValue(aFrom.AssignedMinValue());
  aTo.SetMaxValue(aFrom.MaxValue());
  aTo.SetAssignedMaxValue(aFrom.AssignedMaxValue());
  aTo.SetOnValidate({});
  aTo.EndUpdate();
}

}  // namespace

const app::TPageValue* SceneValueOf(int aTag) {
  const app::TPageValue* value = app::PageValueOf(aTag);
  return value && value->Scene == app::TSceneUse::Edit && value->Get ? value : nullptr;
}

TScenePage ScenePageOf(const app::TPageValue& aValue) {
  switch (aValue.Page) {
    case app::TValuePage::AnchorPlate: return TScenePage::AnchorPlate;
    case app::TValuePage::Loads: return TScenePage::Loads;
    default: return TScenePage::Geometry;
  }
}

TSceneEditors::TSceneEditors(TScenePages aPages) : FPages(std::move(aPages)) {}

app::TcxCurrencyEdit* TSceneEditors::Field(int aTag) const {
  const app::TPageValue* value = SceneValueOf(aTag);
  QWidget* page = value && FPages ? FPages(ScenePageOf(*value)) : nullptr;
  return page ? app::FindByTag<app::TcxCurrencyEdit>(page, aTag) : nullptr;
}

void TSceneEditors::InitCxCurrencyEdit_Grafik(app::TcxCurrencyEdit* aCurrencyEdit, int aTag) {
  TCustomEditors::InitCxCurrencyEdit_Grafik(aCurrencyEdit, aTag);
  if (!aCurrencyEdit) return;
  if (FEdit != aCurrencyEdit) {
    QObject::disconnect(FTextEdited);
    FEdit = aCurrencyEdit;
    FTextEdited = connect(aCurrencyEdit, &QLineEdit::textEdited, this, [this](const QString& aText) {
      if (FEdit && app::GetTag(FEdit) == FTag) FTyped = aText;
    });
  }
  FTag = aTag;
  FTyped.reset();
  aCurrencyEdit->setModified(false);
  aCurrencyEdit->SetLimitHint({});
  const app::TPageValue* item = SceneValueOf(aTag);
  const app::TcxCurrencyEdit* field = Field(aTag);
  const TAnchorPosition* position = CurrentCase();
  if (!item || !field || !position) {
    // Nothing to show: no number of an earlier item may stand in the editor.
    const QSignalBlocker blocker(aCurrencyEdit);
    aCurrencyEdit->clear();
    return;
  }
  CopyFormat(field->Properties(), aCurrencyEdit->Properties());
  const QSignalBlocker blocker(aCurrencyEdit);
  aCurrencyEdit->SetValue(item->Get(*position));
  if (aCurrencyEdit->hasFocus()) aCurrencyEdit->selectAll();
}

void TSceneEditors::Commit() {
  if (!FTyped || !FEdit || app::GetTag(FEdit) != FTag) return;
  const QString typed = *std::exchange(FTyped, std::nullopt);
  app::TcxCurrencyEdit* field = Field(FTag);
  if (!field) return;
  // As if typed into the field and the field then left: the page's validation, then its binder.
  field->setText(typed);
  field->ValidateEdit();
  emit field->Exit();
}

void TSceneEditors::Leave(QObject* aSender) {
  if (OnGrafikEditExit()) OnGrafikEditExit()(aSender);
}

void TSceneEditors::cxCurrencyEditGrafikExit(QObject* aSender) {
  if (aSender == FEdit) Commit();
  Leave(aSender);
}

void TSceneEditors::GrafikEditKeyPress(QObject* aSender, char16_t& aKey) {
  // The editor may be bound by the scene's other binder: its keys are that one's.
  if ((aKey != 13 && aKey != 27) || !FEdit || aSender != FEdit || app::GetTag(FEdit) != FTag) return;
  const bool take = aKey == 13;
  aKey = 0;
  {
    // Hidden first and silently: the focus it loses must not take the text once more. The
    // focus goes back to the scene, not to whatever field comes next in the window.
    const QSignalBlocker blocker(FEdit.data());
    if (QWidget* view = FEdit->parentWidget(); view && FEdit->hasFocus()) view->setFocus();
    FEdit->hide();
  }
  if (take)
    Commit();
  else
    FTyped.reset();
  Leave(aSender);
}

}  // namespace anchor::ui
