#pragma once
// The formulas and column heads of the verification writers: the writer cases of the formula
// fixture, for the benchmarks.

#include <fstream>
#include <string>
#include <vector>

namespace anchor::equation::bench {

inline std::vector<std::string> WriterFormulas() {
  std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/anchor/equation/tests/fixtures/formulas.txt");
  std::vector<std::string> formulas;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos && (line.rfind("aci_", 0) == 0 || line.rfind("tr029_", 0) == 0))
      formulas.push_back(line.substr(tab + 1));
  }
  return formulas;
}

}  // namespace anchor::equation::bench
