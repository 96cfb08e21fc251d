/*
 * Formats a double as text: NaN and infinities as fixed words, finite values through
 * std::to_chars.
 */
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

}  // namespace db
