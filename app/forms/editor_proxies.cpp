/*
 * Gives callers one way to read and write an editor's value, whether it is a control or a bar
 * item. Each method asks the control first, then the bar item, and otherwise falls back to 0,
 * false, -1 or an empty value, so a proxy whose editor was destroyed can still be called. A bar
 * item keeps no index: it is found by searching the item list in its properties for the edit
 * value. Numbers are written to a bar item with its signals blocked, item indexes are not.
 */
#include "app/forms/editor_proxies.h"

#include <QSignalBlocker>

namespace app {

namespace {

// Writes a bar item's edit value without running its Change.
void WriteEditValueQuietly(TcxBarEditItem* aItem, const QVariant& aValue) {
  // Holds back every signal of the item, not just the one for its value, and restores the earlier
  // blocking state on leaving the function.
  const QSignalBlocker blocker(aItem);
  aItem->SetEditValue(aValue);
}

bool IsFloatingPoint(const QVariant& aValue) {
  const int type = aValue.typeId();
  return type == QMetaType::Double || type == QMetaType::Float;
}

}  // namespace

double TcxCurrencyEditProxy::GetValue() const {
  if (FControl) return FControl->Value();
  // No conversion here, unlike the spin proxy: an edit value holding the text "5" gives 0 here and
  // 5 there.
  if (FBarItem && IsFloatingPoint(FBarItem->EditValue())) return FBarItem->EditValue().toDouble();
  return 0.0;
}

void TcxCurrencyEditProxy::SetValue(double aValue) const {
  if (FControl) FControl->SetValue(aValue);
  else if (FBarItem) WriteEditValueQuietly(FBarItem, aValue);
}

double TcxSpinEditProxy::GetValue() const {
  if (FControl) return FControl->Value();
  if (FBarItem) return FBarItem->EditValue().toDouble();
  return 0.0;
}

void TcxSpinEditProxy::SetValue(double aValue) const {
  if (FControl) FControl->SetValue(aValue);
  else if (FBarItem) WriteEditValueQuietly(FBarItem, aValue);
}

bool TcxCheckBoxProxy::GetChecked() const {
  if (FControl) return FControl->isChecked();
  if (FBarItem) return FBarItem->EditValue().toBool();
  return false;
}

int TcxComboBoxProxy::GetItemIndex() const {
  if (FControl) return FControl->currentIndex();
  if (FBarItem) {
    if (const TcxComboBoxProperties* properties = GetProperties()) {
      const QVariant& value = FBarItem->EditValue();
      // An invalid value means nothing is chosen. Without this test it would turn into empty text
      // and match an item whose text is empty.
      if (value.isValid()) return static_cast<int>(properties->Items().indexOf(value.toString()));
    }
  }
  return -1;
}

void TcxComboBoxProxy::SetItemIndex(int aIndex) const {
  if (FControl) {
    FControl->setCurrentIndex(aIndex);
  } else if (FBarItem) {
    const TcxComboBoxProperties* properties = GetProperties();
    // An index outside the items, such as -1, clears the choice. With the items "a", "b", "a",
    // setting 2 reads back as 0, since the search stops at the first equal text.
    if (properties && aIndex >= 0 && aIndex < properties->Items().size())
      FBarItem->SetEditValue(properties->Items().at(aIndex));
    else
      FBarItem->SetEditValue(QVariant());
  }
}

int TcxComboBoxProxy::ItemCount() const {
  if (FControl) return FControl->count();
  if (const TcxComboBoxProperties* properties = FBarItem ? GetProperties() : nullptr)
    return static_cast<int>(properties->Items().size());
  return 0;
}

QVariant TcxImageComboBoxProxy::GetEditValue() const {
  if (FControl) return FControl->EditValue();
  if (FBarItem) return FBarItem->EditValue();
  return {};
}

int TcxImageComboBoxProxy::GetItemIndex() const {
  if (FControl) return FControl->currentIndex();
  if (FBarItem) {
    const QVariant& value = FBarItem->EditValue();
    if (const TcxImageComboBoxProperties* properties = GetProperties(); properties && value.isValid()) {
      const auto& items = properties->Items();
      // Items that share a value cannot be told apart; the first one is reported.
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Value == value) return static_cast<int>(i);
    }
  }
  return -1;
}

void TcxImageComboBoxProxy::SetItemIndex(int aIndex) const {
  if (FControl) {
    FControl->setCurrentIndex(aIndex);
  } else if (FBarItem) {
    const TcxImageComboBoxProperties* properties = GetProperties();
    if (properties && aIndex >= 0 && static_cast<std::size_t>(aIndex) < properties->Items().size())
      FBarItem->SetEditValue(properties->Items()[static_cast<std::size_t>(aIndex)].Value);
    else
      FBarItem->SetEditValue(QVariant());
  }
}

int TcxImageComboBoxProxy::ItemCount() const {
  if (FControl) return FControl->count();
  if (const TcxImageComboBoxProperties* properties = FBarItem ? GetProperties() : nullptr)
    return static_cast<int>(properties->Items().size());
  return 0;
}

}  // namespace app
