#pragma once
// Report options stored with the project.

#include "app/project/custom_parameter.h"
#include "core/base/enums.h"
#include "model/enums/common_types.h"

namespace app {

/// How the report viewer zooms.
SUITE_ENUM(TZoomSettingType, zsWholePage, zsPageWidth, zs100Percent, zsPercentage)
PERSIST_ENUM(TZoomSettingType, APP_PROJECT_UNIT)

class TReport : public TCustomParameter {
  MODEL_PROPERTY(std::int32_t, ZoomPercentage, 100);

 public:
  TZoomSettingType ZoomSettingsType() const { return FZoomSettingType; }
  void SetZoomSettingsType(TZoomSettingType aValue) { FZoomSettingType = aValue; }

 protected:
  TZoomSettingType FZoomSettingType = TZoomSettingType::zsPageWidth;
  MODEL_PROPERTY(model::TDateType, DateType, model::TDateType::dtCurrent);
  MODEL_PROPERTY(TDate, CurrentDate);
  MODEL_PROPERTY(bool, PrintProjectInfo, false);

 public:
  /// Zoom 100 per cent to the page width, today's date, project information not printed.
  void Init() override;

  PERSIST_FRIEND(TReport);
};
PERSIST_CLASS(TReport, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FZoomPercentage", &TReport::FZoomPercentage);
  d.Field("FZoomSettingType", &TReport::FZoomSettingType);
  d.Field("FDateType", &TReport::FDateType);
  d.Field("FCurrentDate", &TReport::FCurrentDate);
  d.Field("FPrintProjectInfo", &TReport::FPrintProjectInfo);
}

}  // namespace app
