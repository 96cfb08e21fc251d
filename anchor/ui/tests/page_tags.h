#pragma once
// Drives an input page as the user does, by the tags of its editors: the control with a tag is
// found, given a value and left again, so that the page's binder sees the same events as
// after typing, ticking or picking.

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/forms/control_tag.h"
#include "app/forms/cx_editors.h"

namespace anchor::ui::test {

/// The control of aPage that carries aTag; fails the test when there is none.
template <class T = QWidget>
T* ControlByTag(const QWidget& aPage, int aTag) {
  for (QWidget* w : aPage.findChildren<QWidget*>())
    if (app::GetTag(w) == aTag)
      if (T* control = qobject_cast<T*>(w)) return control;
  ADD_FAILURE() << "no control with tag " << aTag;
  return nullptr;
}

inline void SendFocus(QWidget* aControl, QEvent::Type aType) {
  QFocusEvent event(aType, Qt::TabFocusReason);
  QCoreApplication::sendEvent(aControl, &event);
}

/// Enters the editor with aTag, types aText into it and leaves it.
inline void TypeAndLeave(const QWidget& aPage, int aTag, const QString& aText) {
  QWidget* control = ControlByTag(aPage, aTag);
  if (!control) return;
  SendFocus(control, QEvent::FocusIn);
  if (auto* memo = qobject_cast<app::TcxMemo*>(control)) memo->setPlainText(aText);
  else if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(aText);
  else ADD_FAILURE() << "tag " << aTag << " is no text editor";
  SendFocus(control, QEvent::FocusOut);
}

/// Ticks or unticks the check box with aTag.
inline void Tick(const QWidget& aPage, int aTag, bool aChecked) {
  if (auto* box = ControlByTag<QCheckBox>(aPage, aTag)) box->setChecked(aChecked);
}

/// Picks the item with aIndex of the list with aTag.
inline void Pick(const QWidget& aPage, int aTag, int aIndex) {
  if (auto* list = ControlByTag<QComboBox>(aPage, aTag)) list->setCurrentIndex(aIndex);
}

/// Whether the row (layout item) named aName of aPage is shown in its group.
inline bool RowShown(const QWidget& aPage, const char* aName) {
  const QWidget* row = aPage.findChild<QWidget*>(QString::fromLatin1(aName));
  if (!row) ADD_FAILURE() << "no row " << aName;
  return row && !row->isHidden();
}

}  // namespace anchor::ui::test
