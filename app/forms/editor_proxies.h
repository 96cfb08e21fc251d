#pragma once
// Editor proxies: one editor of a kind, either a control on a page or a ribbon bar item that
// hosts the same kind of editor. Exactly one of the two is set (or neither, for a component of
// another class). Small values: copy them freely; they do not own what they refer to and turn
// empty when it is destroyed.

#include <QPointer>
#include <QVariant>

#include "app/forms/bar_edit_item.h"
#include "app/forms/control_tag.h"
#include "app/forms/cx_editors.h"
#include "app/forms/cx_properties.h"

namespace app {

template <class TControl, class TProperties>
class TcxEditProxy {
 public:
  using TControlClass = TControl;
  using TPropertiesClass = TProperties;

  TcxEditProxy() = default;
  TcxEditProxy(TControl* aControl) : FControl(aControl) {}
  TcxEditProxy(TcxBarEditItem* aBarItem) : FBarItem(aBarItem) {}
  /// The control when aComponent is one, else the bar item when it is one, else neither.
  explicit TcxEditProxy(QObject* aComponent) {
    if (auto* control = qobject_cast<TControl*>(aComponent)) FControl = control;
    else if (auto* item = qobject_cast<TcxBarEditItem*>(aComponent)) FBarItem = item;
  }

  TControl* Control() const { return FControl.data(); }
  TcxBarEditItem* BarItem() const { return FBarItem.data(); }
  /// Whichever is set; nullptr when neither.
  QObject* Component() const {
    if (FControl) return FControl.data();
    return FBarItem.data();
  }

  int GetTag() const { return app::GetTag(Component()); }
  void SetTag(int aTag) const { app::SetTag(Component(), aTag); }

  /// The editor's properties; for a bar item its properties when they are of this kind.
  TProperties* GetProperties() const {
    if (FControl) return &FControl->Properties();
    if (FBarItem) return dynamic_cast<TProperties*>(FBarItem->Properties());
    return nullptr;
  }

 protected:
  QPointer<TControl> FControl;
  QPointer<TcxBarEditItem> FBarItem;
};

class TcxCurrencyEditProxy : public TcxEditProxy<TcxCurrencyEdit, TcxCurrencyEditProperties> {
 public:
  using TcxEditProxy::TcxEditProxy;

  /// The control's value; a bar item's edit value when that holds a floating-point number;
  /// 0 otherwise.
  double GetValue() const;
  /// For a bar item its Change does not run while the value is written.
  void SetValue(double aValue) const;
};

class TcxSpinEditProxy : public TcxEditProxy<TcxSpinEdit, TcxSpinEditProperties> {
 public:
  using TcxEditProxy::TcxEditProxy;

  /// The control's value; a bar item's edit value as a number; 0 otherwise.
  double GetValue() const;
  /// For a bar item its Change does not run while the value is written.
  void SetValue(double aValue) const;
};

class TcxCheckBoxProxy : public TcxEditProxy<TcxCheckBox, TcxCheckBoxProperties> {
 public:
  using TcxEditProxy::TcxEditProxy;

  /// The control's check mark; a bar item's edit value as a Boolean; false otherwise.
  bool GetChecked() const;
};

class TcxComboBoxProxy : public TcxEditProxy<TcxComboBox, TcxComboBoxProperties> {
 public:
  using TcxEditProxy::TcxEditProxy;

  /// The control's item index; for a bar item the first item whose text is the edit value;
  /// -1 when none.
  int GetItemIndex() const;
  /// For a bar item the item's text becomes the edit value (empty outside the items).
  void SetItemIndex(int aIndex) const;
  /// The number of items.
  int ItemCount() const;
};

class TcxImageComboBoxProxy : public TcxEditProxy<TcxImageComboBox, TcxImageComboBoxProperties> {
 public:
  using TcxEditProxy::TcxEditProxy;

  /// The edit value of the control or the bar item; empty when neither.
  QVariant GetEditValue() const;
  /// The first item whose value is the edit value; -1 when none.
  int GetItemIndex() const;
  /// For a bar item the item's value becomes the edit value (empty outside the items).
  void SetItemIndex(int aIndex) const;
  int ItemCount() const;
};

}  // namespace app
