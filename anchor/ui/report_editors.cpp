/*
 * Ties the report page's editors to the project's report settings and to the viewer. The Init
 * overrides run the base binding first and then show the stored value through a silent setter. The
 * handlers also call the base first, then pick their own tags and compare with what is stored;
 * only a real difference is written and passed to OptionChanged. The page number takes another
 * path: it goes to the viewer and leaves the project alone.
 */
#include "anchor/ui/report_editors.h"

#include <cmath>

#include "anchor/ui/report_viewer.h"
#include "app/forms/control_tag.h"
#include "app/project/anchor_project.h"
#include "app/project/report.h"

namespace anchor::ui {

app::TReport* TReportEditors::Report() const {
  app::TAnchorProject* project = GetProject();
  return project ? &project->Report() : nullptr;
}

// aType is left untouched for another tag, so callers must test the result before using it.
bool TReportEditors::DateTypeOf(int aTag, model::TDateType& aType) {
  switch (aTag) {
    case kReportDateNone: aType = model::TDateType::dtNone; return true;
    case kReportDateCurrent: aType = model::TDateType::dtCurrent; return true;
    case kReportDateSelected: aType = model::TDateType::dtSelected; return true;
    default: return false;
  }
}

app::TcxCheckBoxProxy TReportEditors::InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxCheckBox(aProxy, aTag);
  if (app::TReport* report = Report(); report && aTag == kReportPrintProjectData)
    SilentCheck_Box(aProxy, report->PrintProjectInfo());
  return aProxy;
}

app::TcxCurrencyEditProxy TReportEditors::InitCxCurrencyEdit(app::TcxCurrencyEditProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxCurrencyEdit(aProxy, aTag);
  app::TcxCurrencyEditProperties* properties = aProxy.GetProperties();
  if (aTag != kReportCurrentPage || !properties) return aProxy;
  // The count is fixed into the format and the limits here, so the edit has to be initialised
  // again when the number of pages changes. Without a viewer the range is 1 to 1.
  const int count = FViewer ? FViewer->PageCount() : 1;
  // With 12 pages the format becomes ",0 / 12", so page 3 reads "3 / 12"; the edit format further
  // down leaves the bare number for typing.
  properties->SetDisplayFormat(QStringLiteral(",0 / %1").arg(count));
  properties->SetMaxValue(count);
  properties->SetAssignedMaxValue(true);
  properties->SetDecimalPlaces(0);
  properties->SetAssignedDecimalPlaces(true);
  properties->SetEditFormat(QStringLiteral("0"));
  properties->SetMinValue(1);
  properties->SetAssignedMinValue(true);
  SilentSetValue(aProxy, FViewer ? FViewer->CurrentPage() : 1);
  return aProxy;
}

void TReportEditors::InitCxDateEdit(app::TcxDateEdit* aDateEdit, int aTag) {
  TCustomAnchorEditors::InitCxDateEdit(aDateEdit, aTag);
  if (app::TReport* report = Report(); report && aDateEdit && aTag == kReportSelectedDate)
    SilentSetDate(aDateEdit, report->CurrentDate());
}

void TReportEditors::InitCxRadioButton(app::TcxRadioButton* aRadioButton, int aTag) {
  TCustomAnchorEditors::InitCxRadioButton(aRadioButton, aTag);
  model::TDateType type{};
  if (app::TReport* report = Report(); report && aRadioButton && DateTypeOf(aTag, type))
    SilentCheck_Radio(aRadioButton, report->DateType() == type);
}

void TReportEditors::OptionChanged() {
  Modified();
  if (app::TAnchorProject* project = GetProject()) project->QueueNotifyChange(kReportOptionChanged);
}

void TReportEditors::cxCheckBoxClick(QObject* aSender) {
  TCustomAnchorEditors::cxCheckBoxClick(aSender);
  auto* box = qobject_cast<QCheckBox*>(aSender);
  app::TReport* report = Report();
  if (!box || !report || app::GetTag(aSender) != kReportPrintProjectData) return;
  // A click that leaves the stored state as it is must not mark the project modified or rebuild
  // the report.
  if (box->isChecked() == report->PrintProjectInfo()) return;
  report->SetPrintProjectInfo(box->isChecked());
  OptionChanged();
}

void TReportEditors::cxRadioButtonClick(QObject* aSender) {
  TCustomAnchorEditors::cxRadioButtonClick(aSender);
  auto* button = qobject_cast<QRadioButton*>(aSender);
  app::TReport* report = Report();
  model::TDateType type{};
  if (!button || !report || !DateTypeOf(app::GetTag(aSender), type)) return;
  // A button that is not checked stores nothing, so only the newly chosen one writes its kind.
  if (!button->isChecked() || report->DateType() == type) return;
  report->SetDateType(type);
  OptionChanged();
}

void TReportEditors::cxCurrencyEditExit(QObject* aSender) {
  TCustomAnchorEditors::cxCurrencyEditExit(aSender);
  const app::TcxCurrencyEditProxy proxy(aSender);
  if (proxy.GetTag() != kReportCurrentPage || !FViewer) return;
  const double value = proxy.GetValue();
  // A fraction differs from the current page and goes on to be rounded: 2.5 leads to page 2, 3.5
  // to page 4.
  if (value == FViewer->CurrentPage()) return;
  // Paging is no change of the project: reading a report must not ask to save it.
  FViewer->GotoPage(static_cast<int>(std::nearbyint(value)));  // ties to even
  // Shows the page the viewer is really on after the move, which also replaces a typed fraction by
  // a whole number.
  SilentSetValue(proxy, FViewer->CurrentPage());
}

// Reached both when the popup closes and when the edit is left. If the first call stored the date,
// the second finds it equal and returns, so one choice queues one rebuild.
void TReportEditors::DateChanged(QObject* aSender) {
  auto* edit = qobject_cast<app::TcxDateEdit*>(aSender);
  app::TReport* report = Report();
  if (!edit || !report || app::GetTag(aSender) != kReportSelectedDate) return;
  if (!edit->Date().isValid()) {
    // An emptied or unreadable date keeps the stored one.
    SilentSetDate(edit, report->CurrentDate());
    return;
  }
  if (edit->Date() == app::DateFromTDate(report->CurrentDate())) return;
  report->SetCurrentDate(app::TDateFromDate(edit->Date()));
  OptionChanged();
}

void TReportEditors::cxDateEditExit(QObject* aSender) {
  TCustomAnchorEditors::cxDateEditExit(aSender);
  DateChanged(aSender);
}

// Takes a date picked in the calendar at once, without waiting for the edit to lose focus.
void TReportEditors::cxDateEditPropertiesCloseUp(QObject* aSender) {
  TCustomAnchorEditors::cxDateEditPropertiesCloseUp(aSender);
  DateChanged(aSender);
}

}  // namespace anchor::ui
