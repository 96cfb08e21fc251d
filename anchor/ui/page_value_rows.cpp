/*
 * Connects the table of page values with the widgets of a page: a row's object names are looked up
 * on the page, then bound, captioned, or shown and hidden. A page first binds its editors with
 * BindPageEditors, and can call the caption and visibility functions again whenever the case
 * changes what they depend on. ShowChangedSceneValue rebinds single editors when a value was
 * changed outside the page.
 */
#include "anchor/ui/page_value_rows.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QLabel>

#include <string_view>

#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/page_layout.h"
#include "app/forms/custom_anchor_editors.h"
#include "app/forms/cx_editors.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"
#include "core/base/tolerance.h"

namespace anchor::ui {

QWidget* PageObject(const QWidget& aPage, const char* aName) {
  return aName ? aPage.findChild<QWidget*>(QString::fromLatin1(aName)) : nullptr;
}

bool BindPageEditor(app::TCustomAnchorEditors& aEditors, const QWidget& aPage, const app::TPageValue& aRow) {
  QWidget* editor = PageObject(aPage, aRow.Objects.Editor);
  if (!editor) return false;
  // A getter marks a numeric row, which fits a number field or spin edit only; other rows need
  // both choice functions, or nothing is bound.
  if (aRow.Get) {
    if (auto* edit = qobject_cast<app::TcxCurrencyEdit*>(editor)) {
      aEditors.BindPageValue(edit, aRow.Tag);
      return true;
    }
    if (auto* spin = qobject_cast<app::TcxSpinEdit*>(editor)) {
      aEditors.InitCxSpinEdit(spin, aRow.Tag);
      return true;
    }
    return false;
  }
  if (!aRow.GetChoice || !aRow.SetChoice) return false;
  // The callbacks keep this pointer, so aRow must outlive the binding; a local copy of a row would
  // not do.
  const app::TPageValue* row = &aRow;
  // The case is fetched on each call, not captured, so the binding follows a switch to another
  // case. A current case has to exist when the callbacks run.
  const auto value = [&aEditors, row] { return row->GetChoice(*aEditors.GetCurrentPosition()); };
  const auto choose = [&aEditors, row](int aValue) { row->SetChoice(*aEditors.GetCurrentPosition(), aValue); };
  if (auto* box = qobject_cast<app::TcxCheckBox*>(editor)) {
    const app::TcxCheckBoxProxy proxy = aEditors.InitCxCheckBox(box, aRow.Tag);
    aEditors.BindChecked(
        proxy, [value] { return value() != 0; }, [choose](const bool& aValue) { choose(aValue ? 1 : 0); });
    // Comes after BindChecked, so that the binding is in place when the box is filled.
    aEditors.FillEditor(aRow.Tag);
    return true;
  }
  if (auto* list = qobject_cast<app::TcxComboBox*>(editor)) aEditors.InitCxComboBox(list, aRow.Tag);
  else if (auto* images = qobject_cast<app::TcxImageComboBox*>(editor)) aEditors.InitCxImageComboBox(images, aRow.Tag);
  else return false;
  BindValueList(aEditors, qobject_cast<QComboBox*>(editor), aRow.Tag, value, choose);
  return true;
}

void BindPageEditors(app::TCustomAnchorEditors& aEditors, const QWidget& aPage, app::TValuePage aKind,
                     const TOwnBinding& aOwn) {
  for (const app::TPageValue& row : app::PageValues()) {
    if (row.Page != aKind) continue;
    // aOwn is asked first and gets a null editor when the page has no such object; returning true
    // keeps the row from BindPageEditor.
    if (aOwn && aOwn(row, PageObject(aPage, row.Objects.Editor))) continue;
    BindPageEditor(aEditors, aPage, row);
  }
}

void SetPageValueCaptions(const QWidget& aPage, app::TValuePage aKind) {
  const app::TAnchorPosition* position = CurrentCase();
  for (const app::TPageValue& row : app::PageValues()) {
    QWidget* caption = row.Page == aKind ? PageObject(aPage, row.Objects.Caption) : nullptr;
    if (!caption) continue;
    const QString text = QString::fromStdString(app::PageValueCaption(row, position));
    if (auto* formula = qobject_cast<graphics::TFormelEditor*>(caption)) {
      // A formula whose tag has no load name keeps the text it has.
      if (const app::TLoadName* load = app::LoadNameOf(row.Tag))
        formula->SetFormel(QString::fromLatin1(app::LoadSpelling(*load, position).Formula));
    } else if (auto* label = qobject_cast<QLabel*>(caption)) {
      label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(caption)) {
      button->setText(text);
    }
  }
}

void ShowUsedPageValues(const QWidget& aPage, app::TValuePage aKind) {
  const app::TAnchorPosition* position = CurrentCase();
  // Without a case nothing can be called used or unused, so the rows stay as they are.
  if (!position) return;
  for (const app::TPageValue& row : app::PageValues())
    if (row.Page == aKind)
      if (QWidget* shown = PageObject(aPage, row.Objects.Shown)) SetRowVisible(shown, app::IsPageValueUsed(row, *position));
}

bool IsRowShown(QWidget* aRow) {
  if (!aRow) return false;
  auto* group = qobject_cast<TPageGroup*>(aRow->parentWidget());
  if (group && group->Form()->indexOf(aRow) >= 0) return group->Form()->isRowVisible(aRow);
  // isHidden asks about the widget itself, whereas isVisible would also be false while a parent is
  // hidden.
  return !aRow->isHidden();
}

void ShowChangedSceneValue(app::TCustomAnchorEditors& aEditors, const QWidget& aPage, app::TValuePage aKind,
                           int aTag, bool aReplaceTyped) {
  const app::TPageValue* changed = app::PageValueOf(aTag);
  if (!changed || changed->Page != aKind || changed->Scene == app::TSceneUse::None) return;
  // The diameter of a circular plate is its width: every field of the member shows it again.
  for (const app::TPageValue& row : app::PageValues()) {
    // Members are compared as text, so rows naming the same member match even if their strings are
    // stored apart.
    if (row.Page != aKind || std::string_view(row.Member) != changed->Member) continue;
    auto* edit = qobject_cast<app::TcxCurrencyEdit*>(PageObject(aPage, row.Objects.Editor));
    // Has to be read before the rebinding, which shows the case's value again.
    const double before = edit ? edit->Value() : 0.0;
    BindPageEditor(aEditors, aPage, row);
    // A field that gave 200 and now gives 250 drops its refused text; one that still gives 200
    // keeps what the user typed.
    if (aReplaceTyped && edit && !core::SameValue(before, edit->Value())) aEditors.ForgetUnreadable(row.Tag);
  }
}

}  // namespace anchor::ui
