#pragma once
// The editors of the report page: the current page (9015), the header date (9103), the
// project data (9009) and the three date kinds (9017 none, 9018 today, 9019 selected date).
//
// An option changed by the user is stored in the project's report settings, marks the project
// modified and queues change 29, which rebuilds the report. The current page is no option: a
// page typed into 9015 only moves the viewer and leaves the project as it is.

#include "app/forms/custom_anchor_editors.h"
#include "model/enums/common_types.h"

namespace app {
class TReport;
}

namespace anchor::ui {

class TReportViewer;

enum TReportEditorID : int {
  kReportPrintProjectData = 9009,
  kReportCurrentPage = 9015,
  kReportDateNone = 9017,
  kReportDateCurrent = 9018,
  kReportDateSelected = 9019,
  kReportSelectedDate = 9103,
};

/// The change code of a changed report option.
inline constexpr int kReportOptionChanged = 29;

class TReportEditors : public app::TCustomAnchorEditors {
  Q_OBJECT
 public:
  using TCustomAnchorEditors::TCustomAnchorEditors;

  /// The viewer whose pages 9015 shows and moves (it also reads the report).
  TReportViewer* Viewer() const { return FViewer; }
  void SetViewer(TReportViewer* aValue) { FViewer = aValue; }

  /// 9009: the box shows PrintProjectInfo (silently).
  app::TcxCheckBoxProxy InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) override;
  /// 9015: "<page> / <count>", whole numbers from 1 to the page count.
  app::TcxCurrencyEditProxy InitCxCurrencyEdit(app::TcxCurrencyEditProxy aProxy, int aTag) override;
  /// 9103: the edit shows CurrentDate.
  void InitCxDateEdit(app::TcxDateEdit* aDateEdit, int aTag) override;
  /// 9017 to 9019: checked (silently) when DateType is the button's kind.
  void InitCxRadioButton(app::TcxRadioButton* aRadioButton, int aTag) override;

  void cxCheckBoxClick(QObject* aSender) override;
  void cxRadioButtonClick(QObject* aSender) override;
  void cxCurrencyEditExit(QObject* aSender) override;
  void cxDateEditExit(QObject* aSender) override;
  void cxDateEditPropertiesCloseUp(QObject* aSender) override;

  /// The project's report settings; nullptr without a project.
  app::TReport* Report() const;
  /// The date kind of a radio button's tag; false for another tag.
  static bool DateTypeOf(int aTag, model::TDateType& aType);

 private:
  /// Marks the project modified and queues the rebuild.
  void OptionChanged();
  void DateChanged(QObject* aSender);

  TReportViewer* FViewer = nullptr;
};

}  // namespace anchor::ui
