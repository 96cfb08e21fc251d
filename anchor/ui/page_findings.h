#pragma once
// What an input page adds to the panel of findings beside the project checks: values that its
// editors limited, and the binder that tells the page when such a limit came or went.

#include <QWidget>

#include <functional>

#include "app/forms/custom_anchor_editors.h"

namespace calc {
class TDuebelPlausibilityList;
}

namespace anchor::ui {

/// One warning per currency editor of aPage whose typed value was limited (its limit hint),
/// "<field>: <hint>", while its row shows and its text was a number; aCaption as for
/// NameUnreadableFields.
void AddLimitedFields(const app::TCustomEditors& aEditors, const QWidget& aPage, calc::TDuebelPlausibilityList& aList,
                      const std::function<QString(int)>& aCaption = {});

/// The binder of a page whose limited values the panel names: it tells the page when an
/// editor's limit hint came or went.
class TLimitHintEditors : public app::TCustomAnchorEditors {
  Q_OBJECT
 public:
  using TCustomAnchorEditors::TCustomAnchorEditors;
  void ValueLimited(QObject* aEditor, const app::TValueLimit& aLimit) override;
  void ValueAccepted(QObject* aEditor) override;
  void SetOnLimitHintChanged(std::function<void()> aValue) { FOnLimitHintChanged = std::move(aValue); }

 private:
  std::function<void()> FOnLimitHintChanged;
};

/// A page that adds findings of its own to the project's findings in the panel.
class IPageFindings {
 public:
  virtual ~IPageFindings() = default;
  virtual void AddPlausibilities(calc::TDuebelPlausibilityList& aList) const = 0;
  /// Called when a finding of the page came or went without a change code.
  void SetOnFindingsChanged(std::function<void()> aValue) { FOnFindingsChanged = std::move(aValue); }

 protected:
  void FindingsChanged() const {
    if (FOnFindingsChanged) FOnFindingsChanged();
  }

 private:
  std::function<void()> FOnFindingsChanged;
};

}  // namespace anchor::ui
