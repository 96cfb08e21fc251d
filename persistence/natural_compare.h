#pragma once
// Natural ("logical") order of texts: runs of decimal digits compare by numeric value, all
// other characters compare ASCII case-insensitively. "2" < "10", "item9" < "item10"; "1" and
// "01" compare equal.

#include <string_view>

namespace persistence {

int CompareLogical(std::string_view a, std::string_view b);

}  // namespace persistence
