#pragma once
// The harness of the verification-writer tests: a sink that records a block as text, and the
// check that the formulas and heads written are those of the report's formula fixture and
// typeset.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "anchor/equation/equation_settings.h"
#include "anchor/equation/render/equation_viewer.h"
#include "anchor/equation/token_classes.h"
#include "anchor/report/nachweis_helper.h"

namespace anchor::report::test {

// One line per element: "H2 text", "F formula", "T head | head", "R cell | cell".
class TRecordingSink final : public TNachweisSink {
 public:
  void H2(const std::string& aText) override { FText += "H2 " + aText + "\n"; }
  void Formel(const std::string& aFormel) override {
    FText += "F " + aFormel + "\n";
    FFormulas.push_back(aFormel);
  }
  void Tabelle(const std::vector<std::string>& aHeads, const std::vector<std::string>& aRow) override {
    FText += "T " + Join(aHeads) + "\nR " + Join(aRow) + "\n";
    for (const std::string& head : aHeads)
      if (!head.empty()) FFormulas.push_back(head);
  }
  const std::string& Text() const { return FText; }
  std::vector<std::string> FFormulas;  // every formula and head, in order

 private:
  static std::string Join(const std::vector<std::string>& aTexts) {
    std::string text;
    for (std::size_t i = 0; i < aTexts.size(); ++i) text += (i ? " | " : "") + aTexts[i];
    return text;
  }
  std::string FText;
};

// Whether aFormula is aPattern with each "%s" or "%g" standing for some text.
inline bool MatchesPattern(const std::string& aPattern, const std::string& aFormula) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t hole = std::min(aPattern.find("%s", start), aPattern.find("%g", start));
    parts.push_back(aPattern.substr(start, hole == std::string::npos ? std::string::npos : hole - start));
    if (hole == std::string::npos) break;
    start = hole + 2;
  }
  if (parts.size() == 1) return aPattern == aFormula;
  if (!aFormula.starts_with(parts.front()) || !aFormula.ends_with(parts.back())) return false;
  std::size_t at = parts.front().size();
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
    const std::size_t found = aFormula.find(parts[i], at + 1);
    if (found == std::string::npos) return false;
    at = found + parts[i].size();
  }
  return at < aFormula.size() - parts.back().size() + 1 && aFormula.size() - parts.back().size() > at;
}

// Each formula is one of the fixture's (unless aOutsideFixture names it), parses in strict
// and loose syntax and typesets without a missing glyph.
inline void ExpectFixtureFormulasTypeset(const std::set<std::string>& aFormulas,
                                         const std::set<std::string>& aOutsideFixture = {}) {
  std::vector<std::string> patterns;
  {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/anchor/equation/tests/fixtures/formulas.txt");
    ASSERT_TRUE(in);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos)
        patterns.push_back(line.substr(line.find('\t') + 1));
  }
  std::ostringstream log;
  std::streambuf* const previous = std::clog.rdbuf(log.rdbuf());
  for (const std::string& formula : aFormulas) {
    SCOPED_TRACE(formula);
    bool inFixture = aOutsideFixture.contains(formula);
    for (const std::string& pattern : patterns) inFixture = inFixture || MatchesPattern(pattern, formula);
    EXPECT_TRUE(inFixture);
    for (const bool strict : {true, false}) {
      equation::TEquationSettings settings;
      settings.SetStrictSyntax(strict);
      settings.SetFormula(formula);
      EXPECT_NO_THROW(equation::TRootToken::CreateRootnode(settings)) << (strict ? "strict" : "loose");
    }
    const auto picture = equation::render::TEquationViewer::CreateMetafilePicture(formula, nullptr, nullptr);
    EXPECT_TRUE(picture && picture->Width > 0);
  }
  std::clog.rdbuf(previous);
  EXPECT_EQ(log.str().find("has no glyph"), std::string::npos) << log.str();
}

}  // namespace anchor::report::test
