#pragma once
// What an input page adds to the panel of findings beside the project checks, and the binder
// that tells the page when an editor's hint came or went.

#include <QWidget>

#include <functional>
#include <string>

#include "app/forms/custom_anchor_editors.h"
#include "app/project/page_values.h"

namespace calc {
class TDuebelPlausibilityList;
}

namespace anchor::ui {

// The pages name their editors by the tags of the page values.
using enum app::TPageValueTag;

/// One error per number of the page whose value in the design case lies beyond its limits (a
/// project stored so): its field shows the value marked, and no calculation runs until it is
/// corrected. A field showing a refused text is left to its own finding.
void AddStoredValuesBeyondLimits(const app::TCustomEditors& aEditors, const QWidget& aPage, app::TValuePage aPageKind,
                                 calc::TDuebelPlausibilityList& aList);

/// The panel's words for a stored value of aRow (in the display unit) beyond its limits.
std::string StoredValueBeyondLimitsText(const app::TPageValue& aRow, double aValue, model::TUnitSystem aUnitSystem);

/// The binder of a page whose refused values the panel names: it tells the page when an
/// editor's hint came or went.
class TLimitHintEditors : public app::TPageValueEditors {
  Q_OBJECT
 public:
  using TPageValueEditors::TPageValueEditors;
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
