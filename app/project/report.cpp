/*
 * Puts the report options back to the class's initial values and sets the date to today.
 */
#include "app/project/report.h"

#include "platform/date_time.h"

namespace app {

void TReport::Init() {
  FZoomPercentage = 100;
  FZoomSettingType = TZoomSettingType::zsPageWidth;
  FDateType = model::TDateType::dtCurrent;
  FCurrentDate = TDate(platform::CurrentDate());
  FPrintProjectInfo = false;
}

}  // namespace app
