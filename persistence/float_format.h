#pragma once
// The number text of the persistence framework: the run time's general notation with 15
// significant digits and the framework's fixed format settings (decimal point, no thousands
// separator), whatever the program's settings (0.1, 2, 0.333333333333333, 1E20, 1.5E-7).

#include <string>

#include "core/format/number_format.h"

namespace persistence {

/// The framework's format settings: "." as decimal separator, no thousands separator.
inline constexpr core::TFormatSettings PersistFormatSettings{u'.', u'\0'};

inline std::string FloatToStrGeneral15(double aValue) { return core::FormatGeneral(aValue, PersistFormatSettings); }
inline void AppendFloatGeneral15(std::string& aText, double aValue) {
  core::AppendGeneral(aText, aValue, PersistFormatSettings);
}

}  // namespace persistence
