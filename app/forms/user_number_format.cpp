/*
 * Turns the numeric locale named by the environment into two separators and installs them
 * process-wide. ApplyUserNumberFormat chains the other two functions and resets only LC_NUMERIC,
 * so the C library's other categories keep their values.
 */
#include "app/forms/user_number_format.h"

#include <QLocale>

#include <clocale>
#include <cstdlib>

namespace app {

QString NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return QString::fromLocal8Bit(value);
  }
  return QStringLiteral("C");
}

core::TFormatSettings NumberFormatOfLocale(const QLocale& aLocale) {
  const QString decimal = aLocale.decimalPoint();
  const QString group = aLocale.groupSeparator();
  core::TFormatSettings settings;
  // A separator that is not exactly one UTF-16 unit cannot fit the field, so the decimal falls
  // back to a point and grouping to no character.
  settings.DecimalSeparator = decimal.size() == 1 ? decimal.front().unicode() : u'.';
  settings.ThousandSeparator = group.size() == 1 ? group.front().unicode() : u'\0';
  return settings;
}

core::TFormatSettings ApplyUserNumberFormat() {
  // Qt's application object set every category of the C library from the environment.
  std::setlocale(LC_NUMERIC, "C");
  const core::TFormatSettings settings = NumberFormatOfLocale(QLocale(NumericLocaleName()));
  core::SetFormatSettings(settings);
  return settings;
}

}  // namespace app
