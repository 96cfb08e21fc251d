#pragma once
// Exceptions of the run time that several layers raise, with the platform's texts.

#include <stdexcept>
#include <string>

namespace core {

/// An index, count or argument outside the range an operation accepts.
class EArgumentOutOfRangeException : public std::out_of_range {
 public:
  EArgumentOutOfRangeException() : std::out_of_range("Argument out of range") {}
  explicit EArgumentOutOfRangeException(const std::string& aMessage) : std::out_of_range(aMessage) {}
};

/// A stream that holds less, or other, than its reader expects.
class EReadError : public std::runtime_error {
 public:
  EReadError() : std::runtime_error("Stream read error") {}
  explicit EReadError(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

/// A number format that is invalid or does not fit its argument.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

/// An operation a class declares but does not support; the message names class and operation.
class ENotImplemented : public std::logic_error {
 public:
  explicit ENotImplemented(const std::string& aMessage) : std::logic_error(aMessage) {}
};

}  // namespace core
