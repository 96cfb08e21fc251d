#pragma once
// A parameter or column value of the product database: null, integer, float, text or blob.
// It stands in for the variants the queries are bound with.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace db {

using TBlob = std::vector<std::uint8_t>;

class TDBValue {
 public:
  enum class Kind { Null, Integer, Float, Text, Blob };

  TDBValue() = default;  // null
  TDBValue(std::nullptr_t) {}
  TDBValue(int v) : FValue(static_cast<std::int64_t>(v)) {}
  TDBValue(long v) : FValue(static_cast<std::int64_t>(v)) {}
  TDBValue(long long v) : FValue(static_cast<std::int64_t>(v)) {}
  TDBValue(unsigned v) : FValue(static_cast<std::int64_t>(v)) {}
  // Booleans are stored as 0 and 1, as the database keeps them.
  TDBValue(bool v) : FValue(static_cast<std::int64_t>(v ? 1 : 0)), FBoolean(true) {}
  TDBValue(double v) : FValue(v) {}
  TDBValue(const char* v) : FValue(std::string(v)) {}
  TDBValue(std::string v) : FValue(std::move(v)) {}
  TDBValue(std::string_view v) : FValue(std::string(v)) {}
  TDBValue(TBlob v) : FValue(std::move(v)) {}

  static TDBValue Null() { return {}; }

  Kind GetKind() const { return static_cast<Kind>(FValue.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBoolean() const { return FBoolean; }

  std::int64_t Integer() const { return std::get<std::int64_t>(FValue); }
  double Float() const { return std::get<double>(FValue); }
  const std::string& Text() const { return std::get<std::string>(FValue); }
  const TBlob& Blob() const { return std::get<TBlob>(FValue); }

  bool operator==(const TDBValue& o) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string, TBlob> FValue;
  bool FBoolean = false;
};

using TDBParams = std::vector<TDBValue>;

/// Shortest text that reads back as the same double, with a point, independent of the locale.
std::string FloatToText(double v);

}  // namespace db
