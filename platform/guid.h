#pragma once

#include <string>

namespace platform {

/// A new random GUID in its usual text form with braces, upper case:
/// "{8A1F2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D}".
std::string CreateGuidText();

}  // namespace platform
