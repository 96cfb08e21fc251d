#pragma once

#include <stdexcept>

namespace platform {

/// Failures of the settings store: a value of another type than the one asked for, a file
/// that cannot be written, a write through a read-only key.
class ESettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
