#pragma once
// Errors raised by the core containers and streams, with the platform's texts.

#include <stdexcept>
#include <string>

namespace core {

/// An index or count outside a list.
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

}  // namespace core
