#pragma once
// The formula fixture of the report: tests/fixtures/formulas.txt, one case a line.

#include <string>
#include <vector>

namespace anchor::equation::testing {

struct TFormulaCase {
  std::string Name;
  std::string Formula;
};

std::string FixtureDir();
std::vector<TFormulaCase> LoadFormulaCases();

/// The tree of aFormula as text, or the syntax error's message.
std::string ParseDump(const std::string& aFormula, bool aStrictSyntax);

}  // namespace anchor::equation::testing
