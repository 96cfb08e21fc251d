#include "db/lite/db_value.h"

#include <charconv>
#include <cmath>

namespace db {

std::string FloatToText(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string TDBValue::ToLogText() const {
  switch (GetKind()) {
    case Kind::Null: return "NULL";
    case Kind::Integer:
      if (FBoolean) return Integer() != 0 ? "True" : "False";
      return std::to_string(Integer());
    case Kind::Float: return FloatToText(Float());
    case Kind::Text: return Text();
    case Kind::Blob: return "(blob of " + std::to_string(Blob().size()) + " bytes)";
  }
  return {};
}

}  // namespace db
