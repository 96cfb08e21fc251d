/*
 * Builds input pages from Qt widgets and ties their combo boxes to values of the design case.
 * AddInputRow appends to the layout that AddInputGroup gives a group, so the group has to come
 * first. Captions and formulas start without a parent and get one when a row's layout takes them.
 * EndInputGroups comes last, since a group added after its stretch would sit below the gap. Lists
 * work through item data: FillValueList stores a value with each text, and BindValueList finds and
 * reads items by that value, not by position.
 */
#include "anchor/ui/input_page_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "anchor/graphics/formel_editor.h"
#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"

namespace anchor::ui {

QGroupBox* AddInputGroup(app::TfrmCustom& aForm, const char* aName) {
  auto* group = new QGroupBox(aForm.lcMain);
  group->setObjectName(aName);
  auto* rows = new QVBoxLayout(group);
  rows->setSpacing(4);
  aForm.lgMain->addWidget(group);
  return group;
}

QWidget* AddInputRow(QGroupBox* aGroup, const char* aName, std::initializer_list<QWidget*> aCaptions,
                     QWidget* aEditor) {
  auto* row = new QWidget(aGroup);
  row->setObjectName(aName);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* caption : aCaptions) layout->addWidget(caption);
  // The stretch takes the spare width, which keeps captions at the left and pushes an editor to
  // the right edge.
  layout->addStretch(1);
  if (aEditor) {
    aEditor->setFixedWidth(110);
    layout->addWidget(aEditor);
  }
  aGroup->layout()->addWidget(row);
  return row;
}

QLabel* NewCaption(const char* aName, bool aBold) {
  auto* label = new QLabel;
  label->setObjectName(aName);
  if (aBold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

graphics::TFormelEditor* NewFormula(const char* aName, const char* aFormula) {
  auto* formula = new graphics::TFormelEditor;
  formula->setObjectName(aName);
  // The forms' stored settings on the control's Tahoma: sized to the formula, left-aligned,
  // scripts at 0.99 of the font (the control's own 0.6 makes an 8-point subscript unreadable).
  formula->SetAlignment(graphics::TAlignment::taLeftJustify);
  formula->SetSubscriptSize(0.99);
  formula->SetSupscriptSize(0.99);
  formula->SetAutoSize(true);
  formula->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  formula->SetFormel(QString::fromLatin1(aFormula));
  return formula;
}

void FillValueList(QComboBox* aComboBox, const std::vector<std::pair<QString, int>>& aItems) {
  // Both clear() and the first addItem() move the current index, which would otherwise emit
  // currentIndexChanged.
  const QSignalBlocker blocker(aComboBox);
  aComboBox->clear();
  for (const auto& [text, value] : aItems) aComboBox->addItem(text, value);
}

void BindValueList(app::TCustomAnchorEditors& aEditors, QComboBox* aComboBox, int aTag,
                   std::function<int()> aModelValue, std::function<void(int)> aSetModelValue) {
  // The binding may outlive the combo box; QPointer then turns null and both handlers do nothing.
  const QPointer<QComboBox> combo(aComboBox);
  app::TCustomAnchorEditors::TEditorBinding binding;
  binding.Fill = [combo, aModelValue] {
    if (!combo) return;
    const QSignalBlocker blocker(combo.data());
    // findData gives -1 for a value that no item offers, which clears the selection. Apply returns
    // false at index -1, so such a stored value is not overwritten.
    combo->setCurrentIndex(combo->findData(aModelValue()));
  };
  binding.Apply = [combo, aModelValue, aSetModelValue] {
    if (!combo || combo->currentIndex() < 0) return false;
    const int value = combo->currentData().toInt();
    if (value == aModelValue()) return false;
    aSetModelValue(value);
    return true;
  };
  aEditors.Bind(aTag, std::move(binding));
}

void SetInputPageColor(QWidget& aPage) {
  // A child widget paints its palette's Window colour only with this flag set.
  aPage.setAutoFillBackground(true);
  QPalette background = aPage.palette();
  background.setColor(QPalette::Window, QColor(0xE3, 0xE3, 0xE4));
  aPage.setPalette(background);
}

void EndInputGroups(app::TfrmCustom& aForm) { aForm.lgMain->addStretch(1); }

}  // namespace anchor::ui
