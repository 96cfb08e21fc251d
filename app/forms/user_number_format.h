#pragma once
// The user's number format: the decimal and thousands separators of the locale that the
// environment names for numbers (LC_ALL, else LC_NUMERIC, else LANG, as POSIX orders them).
// The separators come from Qt's locale data, the same that the program's Qt editors show, so
// they do not depend on which locales the C library of the machine has installed.

#include <QString>

#include "core/format/number_format.h"

class QLocale;

namespace app {

/// The locale name the environment gives for numbers; "C" when none is set.
QString NumericLocaleName();

/// The decimal and thousands separators of aLocale; a thousands separator that is not one
/// character (no locale of Qt's data has one) groups without a character.
core::TFormatSettings NumberFormatOfLocale(const QLocale& aLocale);

/// Makes the separators of the environment's numeric locale the process-wide format settings
/// and keeps the C library's numbers in the C locale, whatever the application object chose
/// (texts the suite writes and reads with fixed separators never pass through it, and no other
/// library in the process shall see a decimal comma). Run at start, after the application
/// object is made and before any window exists. Returns the settings it set.
core::TFormatSettings ApplyUserNumberFormat();

}  // namespace app
