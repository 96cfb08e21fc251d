/*
 * Walks the settings' field list with one helper to take a snapshot of the display units and
 * decimal separator, to give a settings value differing entries, and to print it. A member added
 * to the list therefore reaches all three.
 */
#include "core/units/unit_settings.h"

#include "core/base/field_list.h"
#include "core/format/number_format.h"
#include "core/units/unit_tables.h"

#include <type_traits>

namespace core {

namespace {
/// Hands every member of the settings to aVisit, in their list's order.
template <class S, class F>
void ForEachSetting(S& aSettings, F aVisit) {
#define CORE_UNIT_SETTING_VISIT_(Prefix, Type, Name, ...) aVisit(aSettings.Name);
  SUITE_FIELDS(TUnitSettings_FIELDS, CORE_UNIT_SETTING_VISIT_)
#undef CORE_UNIT_SETTING_VISIT_
}
}  // namespace

TUnitSettings TUnitSettings::Make() {
  // The lambda runs again when a table write interferes, so each pass starts from a fresh r and
  // changes nothing outside itself.
  TUnitSettings s = detail::ReadUnitTables([] {
    TUnitSettings r;
    ForEachSetting(r, []<class F>(F& aSetting) {
      if constexpr (std::is_enum_v<F>) aSetting = TUnitTables<F, double>::GlobalUnit();
    });
    return r;
  });
  s.DecimalSeparator = GetFormatSettings().DecimalSeparator;
  return s;
}

void SetDistinct(TUnitSettings& aField, int aSeed) {
  ForEachSetting(aField, [&aSeed]<class F>(F& aSetting) {
    // A quantity with one unit only keeps it.
    if constexpr (std::is_enum_v<F>)
      if (EnumCount<F>() < 2) return;
    // The seed advances only here, so a quantity with one unit uses up no value.
    fields::SetDistinct(aSetting, aSeed++);
  });
}

std::string FieldText(const TUnitSettings& aField) {
  std::string text = "{";
  ForEachSetting(aField, [&text](const auto& aSetting) { text += fields::FieldText(aSetting) + ";"; });
  return text + "}";
}

}  // namespace core
