#pragma once
// The number text of the persistence framework: 15 significant digits, "." as decimal
// separator, trailing zeros dropped, fixed notation while the number has at most 15 digits
// before the point and a magnitude of at least 0.00001, otherwise scientific with "E", a minus
// only for negative exponents and no leading zeros (0.1, 2, 0.333333333333333, 1E20, 1.5E-7).
// Independent of the C locale.

#include <string>

namespace persistence {

/// Non-finite values have no number text: "INF", "-INF" and "NAN".
std::string FloatToStrGeneral15(double aValue);
void AppendFloatGeneral15(std::string& aText, double aValue);

}  // namespace persistence
