#pragma once
// Walking and comparing whole result documents (design_case_run.h) field by field, each field
// named by its path ("Candidates[2].Result.FLastkombinationen.@Items[0]...").

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace app::design_case {

using TVisit = std::function<void(const std::string& aPath, const std::string& aKey, const nlohmann::json& aValue)>;

/// Calls aVisit for every value below aValue (objects and arrays too, before their members).
inline void Walk(const nlohmann::json& aValue, const std::string& aPath, const std::string& aKey, const TVisit& aVisit) {
  aVisit(aPath, aKey, aValue);
  if (aValue.is_object())
    for (auto it = aValue.begin(); it != aValue.end(); ++it) Walk(it.value(), aPath + "." + it.key(), it.key(), aVisit);
  else if (aValue.is_array())
    for (std::size_t i = 0; i < aValue.size(); ++i) Walk(aValue[i], aPath + "[" + std::to_string(i) + "]", aKey, aVisit);
}

/// Numbers agree within 1e-9 of the larger magnitude; below 1e-12 two numbers count as the same
/// zero (a difference of rounding noise around zero has no relative size).
inline bool SameNumber(double aExpected, double aActual) {
  const double scale = std::max(std::fabs(aExpected), std::fabs(aActual));
  return std::fabs(aExpected - aActual) <= std::max(1e-9 * scale, 1e-12);
}

/// Appends one line per difference between the documents: the path and both values.
inline void Compare(const nlohmann::json& aExpected, const nlohmann::json& aActual, const std::string& aPath,
                    std::vector<std::string>& aDifferences) {
  const auto differ = [&](const std::string& aWhat) {
    aDifferences.push_back(aPath + ": " + aWhat);
  };
  if (aExpected.is_number() && aActual.is_number()) {
    if (!SameNumber(aExpected.get<double>(), aActual.get<double>()))
      differ("expected " + aExpected.dump() + ", got " + aActual.dump());
    return;
  }
  if (aExpected.type() != aActual.type()) return differ("expected " + aExpected.dump() + ", got " + aActual.dump());
  if (aExpected.is_object()) {
    for (auto it = aExpected.begin(); it != aExpected.end(); ++it) {
      if (!aActual.contains(it.key())) differ("missing field " + it.key());
      else Compare(it.value(), aActual[it.key()], aPath + "." + it.key(), aDifferences);
    }
    for (auto it = aActual.begin(); it != aActual.end(); ++it)
      if (!aExpected.contains(it.key())) differ("new field " + it.key());
  } else if (aExpected.is_array()) {
    if (aExpected.size() != aActual.size())
      differ(std::to_string(aExpected.size()) + " items expected, got " + std::to_string(aActual.size()));
    for (std::size_t i = 0; i < std::min(aExpected.size(), aActual.size()); ++i)
      Compare(aExpected[i], aActual[i], aPath + "[" + std::to_string(i) + "]", aDifferences);
  } else if (aExpected != aActual) {
    differ("expected " + aExpected.dump() + ", got " + aActual.dump());
  }
}

}  // namespace app::design_case
