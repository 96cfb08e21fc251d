#pragma once
// The fixture of product data that no calculation can use (testing/fixtures/absurd_products.sql):
// statements that spoil anchors of the sample database, each after a comment holding the line
// the product readers log for it. Shared by the generator's and the design run's tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace suite_testing {

inline const std::filesystem::path kAbsurdProductsFile =
    std::filesystem::path(SUITE_SOURCE_DIR) / "testing/fixtures/absurd_products.sql";

struct TAbsurdProduct {
  std::int32_t ID;     // the anchor's database ID
  std::string Logged;  // "Anchor ID 105 cannot be calculated: hef = 0."
};

/// The whole script.
inline std::string AbsurdProductsScript() {
  std::ifstream in(kAbsurdProductsFile, std::ios::binary);
  if (!in) throw std::runtime_error(kAbsurdProductsFile.string() + " is missing");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The spoilt anchors in the order of the script, with the line logged for each.
inline std::vector<TAbsurdProduct> AbsurdProducts() {
  static const std::string kPrefix = "-- Anchor ID ";
  std::vector<TAbsurdProduct> products;
  std::istringstream lines(AbsurdProductsScript());
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(kPrefix, 0) == 0) products.push_back({std::stoi(line.substr(kPrefix.size())), line.substr(3)});
  if (products.empty()) throw std::runtime_error(kAbsurdProductsFile.string() + " names no anchor");
  return products;
}

}  // namespace suite_testing
