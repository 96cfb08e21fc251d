#pragma once
// Exceptions of the persistence layers. Each carries only its message; the message texts are
// part of what callers and tests compare, so they are built exactly where they are raised.

#include <stdexcept>
#include <string>

#include "core/base/errors.h"

namespace persistence {

/// Base of every exception raised by the persistence layers.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

/// A text or node that cannot become the wanted value (dates, numbers, GUIDs, colours): the
/// run time's conversion error, shared with the other layers.
using EConvertError = core::EConvertError;
/// Index access outside a container.
class ERangeError : public Exception { using Exception::Exception; };
/// An object that is not of the class a member or list holds.
class EInvalidCast : public Exception { using Exception::Exception; };
/// Bytes that are not what a reader expects (damaged or truncated files and streams).
using EReadError = core::EReadError;
/// A file that cannot be created, opened, read or written.
class EFileError : public Exception { using Exception::Exception; };

}  // namespace persistence
