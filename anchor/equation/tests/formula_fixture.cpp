/*
 * Feeds the golden-tree test: reads named formulas from a text file and renders each one's token
 * tree as text. A missing file or a line without a tab throws instead of yielding fewer cases.
 */
#include "formula_fixture.h"

#include <fstream>
#include <stdexcept>

#include "anchor/equation/token_classes.h"
#include "anchor/equation/token_dump.h"

namespace anchor::equation::testing {

std::string FixtureDir() { return std::string(SUITE_SOURCE_DIR) + "/anchor/equation/tests/fixtures"; }

std::vector<TFormulaCase> LoadFormulaCases() {
  std::ifstream in(FixtureDir() + "/formulas.txt");
  if (!in) throw std::runtime_error("formulas.txt is missing");
  std::vector<TFormulaCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error("formulas.txt: no tab in '" + line + "'");
    // Only the first tab separates; later ones stay in the formula.
    cases.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return cases;
}

std::string ParseDump(const std::string& aFormula, bool aStrictSyntax) {
  TEquationSettings settings;
  settings.SetStrictSyntax(aStrictSyntax);
  settings.SetFormula(aFormula);
  try {
    return DumpTokenTree(*TRootToken::CreateRootnode(settings));
  } catch (const ESyntaxError& e) {
    // Callers recognise a failed parse by this prefix at the start of the text.
    return std::string("ESyntaxError: ") + e.what() + "\n";
  }
}

}  // namespace anchor::equation::testing
