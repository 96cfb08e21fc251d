#pragma once
// The harness of the verification-writer tests: a sink that records a block as text, and the
// check that the formulas and heads written are those of the report's formula fixture and
// typeset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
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

// ---------------------------------------------------------------- printed products

// A checking engineer multiplies what a block prints. A cell under a head with a unit is a
// quantity rounded to its unit's decimals: it may stand anywhere in its rounding interval. A
// factor cell (no unit) is taken as printed. A product cell is right when the product of the
// printed values, over those intervals, comes within one unit of its last printed digit.

struct TPrintedCell {
  double Value = 0.0;
  double Half = 0.0;  // half a unit of the last printed digit
  bool Quantity = false;
  double Lead = 1.0;  // a factor printed inside the head ("0.80 * Φ * V_{sa}")
};
using TPrintedCells = std::map<std::string, TPrintedCell>;

// The symbol of a head without its unit, in one spelling: "\Phi N_{sa} \quad \Text{[kN]}" ->
// "ΦN_sa", "{ψ}_{ec,N}" and "\Psi_{ec,N}" -> "ψ_ec,N".
inline std::string HeadSymbol(std::string aHead) {
  for (const char* unit : {" \\Quad", " \\quad", "\\quad", "{["})
    if (const std::size_t at = aHead.find(unit); at != std::string::npos) aHead.resize(at);
  const std::pair<const char*, const char*> names[] = {
      {"f\\´_{\\!\\!\\!\\!\\!\\!c}", "f'c"}, {"\\lambda_a", "λ"}, {"\\lambda", "λ"}, {"\\Phi", "Φ"},
      {"\\Psi", "ψ"}, {"\\psi", "ψ"}, {"\\alpha", "α"}, {"\\beta", "β"}, {"\\gamma", "γ"}, {"\\kappa", "κ"},
      {"\\k_", "k_"}, {"\\,", ""}};
  for (const auto& [from, to] : names)
    for (std::size_t at; (at = aHead.find(from)) != std::string::npos;) aHead.replace(at, std::string(from).size(), to);
  std::string symbol;
  for (const char c : aHead)
    if (c != '{' && c != '}' && c != ' ') symbol += c;
  return symbol;
}

inline std::vector<std::string> SplitCells(const std::string& aLine) {
  std::vector<std::string> cells;
  for (std::size_t start = 0;;) {
    const std::size_t end = aLine.find(" | ", start);
    cells.push_back(aLine.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return cells;
    start = end + 3;
  }
}

// A printed number and the half unit of its last digit; false for "–", "∞" and the like.
inline bool ReadNumber(std::string aText, double& aValue, double& aHalf) {
  std::replace(aText.begin(), aText.end(), ',', '.');
  if (aText.empty() || aText.find_first_not_of("-0123456789.") != std::string::npos) return false;
  const std::size_t point = aText.find('.');
  aValue = std::stod(aText);
  aHalf = 0.5 * std::pow(10.0, point == std::string::npos ? 0 : -static_cast<int>(aText.size() - point - 1));
  return true;
}

// Every cell of a dump by its head's symbol (the first one where a symbol repeats: a value
// carried into a later table is printed alike); k_1 of the ACI edge formula as "k_1".
inline TPrintedCells ReadPrintedCells(const std::string& aDump) {
  TPrintedCells cells;
  std::istringstream in(aDump);
  std::vector<std::string> heads;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("F V_b = ")) {
      TPrintedCell k1;
      if (ReadNumber(line.substr(8, line.find(' ', 8) - 8), k1.Value, k1.Half)) cells.emplace("k_1", k1);
    } else if (line.starts_with("T ")) {
      heads = SplitCells(line.substr(2));
    } else if (line.starts_with("R ")) {
      const std::vector<std::string> row = SplitCells(line.substr(2));
      for (std::size_t i = 0; i < row.size() && i < heads.size(); ++i) {
        if (heads[i].empty()) continue;
        TPrintedCell cell;
        if (!ReadNumber(row[i], cell.Value, cell.Half)) continue;
        cell.Quantity = heads[i].find('[') != std::string::npos && heads[i].find("[%") == std::string::npos &&
                        heads[i].find("[\\%") == std::string::npos && heads[i].find("[\\!") == std::string::npos;
        std::string symbol = HeadSymbol(heads[i]);
        // "0.80*Φ*V_sa": the leading factor is printed in the head.
        if (const std::size_t star = symbol.find('*');
            star != std::string::npos && symbol.find_first_not_of("0123456789.,") == star) {
          double half = 0.0;
          ReadNumber(symbol.substr(0, star), cell.Lead, half);
          symbol.erase(0, star + 1);
        }
        cells.emplace(symbol, cell);
      }
    }
  }
  return cells;
}

// What a rule reads of the cells: a quantity at a corner of its rounding interval, a factor
// as printed; a missing cell that the rule needs makes the rule not apply.
class TCellReader {
 public:
  TCellReader(const TPrintedCells& aCells, int aCorner, std::vector<std::string>& aQuantities)
      : FCells(aCells), FCorner(aCorner), FQuantities(aQuantities) {}
  bool Has(const std::string& aSymbol) const { return FCells.contains(aSymbol); }
  double operator()(const std::string& aSymbol) {
    const auto found = FCells.find(aSymbol);
    if (found == FCells.end()) {
      FMissing = true;
      return std::numeric_limits<double>::quiet_NaN();
    }
    return Read(aSymbol, found->second);
  }
  // A factor the block may leave out (a ψ of 1, κ of 1).
  double Or(const std::string& aSymbol, double aDefault) { return Has(aSymbol) ? (*this)(aSymbol) : aDefault; }
  // The first of the symbols that is printed.
  double First(std::initializer_list<const char*> aSymbols) {
    for (const char* symbol : aSymbols)
      if (Has(symbol)) return (*this)(symbol);
    FMissing = true;
    return std::numeric_limits<double>::quiet_NaN();
  }
  bool Missing() const { return FMissing; }

 private:
  double Read(const std::string& aSymbol, const TPrintedCell& aCell) {
    if (!aCell.Quantity) return aCell.Value;
    auto at = std::find(FQuantities.begin(), FQuantities.end(), aSymbol);
    if (at == FQuantities.end()) at = FQuantities.insert(FQuantities.end(), aSymbol);
    const int bit = static_cast<int>(at - FQuantities.begin());
    return aCell.Value + ((FCorner >> bit) & 1 ? aCell.Half : -aCell.Half);
  }
  const TPrintedCells& FCells;
  int FCorner;
  std::vector<std::string>& FQuantities;
  bool FMissing = false;
};

struct TProductRule {
  std::vector<std::string> Products;  // the symbols of the product cell this rule forms
  std::function<double(TCellReader&)> Form;
};

// Checks every product of the cells a rule forms; returns the symbols it checked.
inline std::vector<std::string> ExpectPrintedProducts(const std::string& aDump, const std::vector<TProductRule>& aRules) {
  const TPrintedCells cells = ReadPrintedCells(aDump);
  std::vector<std::string> checked;
  for (const TProductRule& rule : aRules)
    for (const std::string& product : rule.Products) {
      const auto found = cells.find(product);
      if (found == cells.end()) continue;
      std::vector<std::string> quantities;
      double low = std::numeric_limits<double>::infinity(), high = -low;
      bool applies = true;
      for (int corner = 0; applies && corner < (1 << std::max<std::size_t>(quantities.size(), 1)); ++corner) {
        TCellReader read(cells, corner, quantities);
        const double value = found->second.Lead * rule.Form(read);
        applies = !read.Missing();
        low = std::min(low, value);
        high = std::max(high, value);
      }
      if (!applies) continue;
      checked.push_back(product);
      // The factors' rounding may move the true product by half a last digit (the rule), and the
      // printed product is the true one rounded, half a digit more: one unit in all, which is the
      // most a reader of the printed cells alone can hold (FormatProductFactors' own test holds
      // the rule's half digit against the true product).
      const double unit = 2.0 * found->second.Half;
      EXPECT_GE(found->second.Value, low - unit - 1e-9) << product << " below the printed values' product\n" << aDump;
      EXPECT_LE(found->second.Value, high + unit + 1e-9) << product << " above the printed values' product\n" << aDump;
    }
  return checked;
}

// One symbol, one value: each symbol of aSymbols is printed in every block of aDumps (blocks of
// one report that show the same quantity, such as the bond stress of the bond block and of the
// pry-out block), and to the same value in each.
inline void ExpectSymbolsPrintedAlike(const std::vector<std::string>& aDumps, const std::vector<std::string>& aSymbols) {
  std::vector<TPrintedCells> cells;
  for (const std::string& dump : aDumps) cells.push_back(ReadPrintedCells(dump));
  for (const std::string& symbol : aSymbols)
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto found = cells[i].find(symbol);
      if (found == cells[i].end()) {
        ADD_FAILURE() << symbol << " is not printed in block " << i << "\n" << aDumps[i];
        continue;
      }
      const auto first = cells[0].find(symbol);
      if (i > 0 && first != cells[0].end()) {
        EXPECT_EQ(found->second.Value, first->second.Value)
            << symbol << " of block " << i << " is not that of block 0\n" << aDumps[0] << aDumps[i];
      }
    }
}

}  // namespace anchor::report::test
