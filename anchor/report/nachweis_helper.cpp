/*
 * Writes the report block of a verification and formats the numbers in it. FillReport looks up the
 * writer by the verification's kind in one shared table and hands it a sink, which turns headings,
 * formulas and tables into report blocks. The formatting functions choose decimals so that a
 * printed product can be recalculated from its printed factors.
 */
#include "anchor/report/nachweis_helper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <cstdlib>
#include <utility>

#include "anchor/data/to_str.h"
#include "anchor/report/custom_plom_report.h"
#include "app/language_resources.h"
#include "core/format/number_format.h"

namespace anchor::report {

using calc::TNachweisKind;

void RegisterTR029Writers(std::map<TNachweisKind, TNachweisWriter>& aTable);   // nachweis_helper_tr029.cpp
void RegisterACI318Writers(std::map<TNachweisKind, TNachweisWriter>& aTable);  // nachweis_helper_aci318.cpp

namespace {

std::map<TNachweisKind, TNachweisWriter>& Writers() {
  // Filled on first use. The two functions get the table as a parameter because calling
  // RegisterWriter, and so Writers(), from inside this initialisation would enter it again, which
  // is undefined behaviour.
  static std::map<TNachweisKind, TNachweisWriter> table = [] {
    std::map<TNachweisKind, TNachweisWriter> t;
    RegisterTR029Writers(t);
    RegisterACI318Writers(t);
    return t;
  }();
  return table;
}

// Performed kinds without an own block: they count for the verdict, so the report shows at
// least which verification it was and its utilisation.
bool IsMinimalBlockKind(TNachweisKind aKind) {
  switch (aKind) {
    case TNachweisKind::nkKurzzeitVerschiebungTR029:
    case TNachweisKind::nkLangzeitVerschiebungTR029:
    case TNachweisKind::nkStahlversagenLeverArmShear_ACI318_11:
    case TNachweisKind::nkStahlversagenLeverArmShear_ACI318_14:
    case TNachweisKind::nkStahlversagenLeverArmShear_A23_3:
      return true;
    default:
      return false;
  }
}

void WriteMinimalBlock(const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink) {
  aSink.H2(app::TToStr::NachweisKind(aNachweis.FNachweisKind));
  aSink.Tabelle({"β \\quad \\Text{[%]}"}, {FormatEta(aNachweis.FEta)});
}

}  // namespace

void TPlomNachweisSink::H2(const std::string& aText) {
  FReport.PrintDLL().PipeData().AddToContainer(FReport.Add_H2(aText));
}

void TPlomNachweisSink::Formel(const std::string& aFormel) {
  FReport.PrintDLL().PipeData().AddToContainer(FReport.Add_Formel(aFormel));
}

void TPlomNachweisSink::Tabelle(const std::vector<std::string>& aHeads, const std::vector<std::string>& aRow) {
  TPipeDataContainer& pipe = FReport.PrintDLL().PipeData();
  pipe.AddToContainer(FReport.Add_NachweisTabelle());
  // Component numbers start at 1 while the vector starts at 0. An empty head leaves its column
  // without a symbol but still counts, so later heads keep their place. Heads and row texts must
  // line up by position.
  for (std::size_t column = 0; column < aHeads.size(); ++column)
    if (!aHeads[column].empty())
      pipe.SetFormel("NachweisTabelle_HeadFormelzeichen" + std::to_string(column + 1), aHeads[column]);
  pipe.AddValues(aRow);
}

void TCustomNachweisHelper::FillReport(const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink,
                                       const TNachweisReportContext& aContext) {
  const auto& table = Writers();
  // A registered writer wins over the minimal block. A kind with neither writes nothing at all;
  // HasWriter applies the same two tests, so change both together.
  if (const auto found = table.find(aNachweis.FNachweisKind); found != table.end()) {
    found->second(aNachweis, aSink, aContext);
    return;
  }
  if (IsMinimalBlockKind(aNachweis.FNachweisKind)) WriteMinimalBlock(aNachweis, aSink);
}

void TCustomNachweisHelper::FillReport(const calc::TCustomNachweis& aNachweis, TCustomPlomReport& aReport,
                                       const TNachweisReportContext& aContext) {
  TPlomNachweisSink sink(aReport);
  FillReport(aNachweis, sink, aContext);
}

bool TCustomNachweisHelper::HasWriter(TNachweisKind aKind) {
  return Writers().contains(aKind) || IsMinimalBlockKind(aKind);
}

void TCustomNachweisHelper::RegisterWriter(std::initializer_list<TNachweisKind> aKinds, TNachweisWriter aWriter) {
  // A later registration replaces an earlier one, built-in writers included, because Writers() has
  // filled the table before the assignment.
  for (const TNachweisKind kind : aKinds) Writers()[kind] = aWriter;
}

std::string FormatEta(double aEta) {
  // The value -1 is compared exactly and stands for an unlimited utilisation; infinity and NaN
  // print the same sign.
  if (!std::isfinite(aEta) || aEta == -1.0) return "∞";
  return core::FormatFloat("%.2f", aEta);
}

std::string FormatDigits(double aValue, int aMinDecimals, int aDecimals) {
  std::string text = core::FormatFloat("%." + std::to_string(std::max(aDecimals, 0)) + "f", aValue);
  // Texts without a decimal part must leave here: the last step would otherwise cut a digit,
  // turning "100" into "10".
  if (!std::isfinite(aValue) || aDecimals <= 0) return text;
  int decimals = aDecimals;
  // With at least 2 and at most 4 decimals, 1.5 goes from "1.5000" to "1.50", and 0.8125 keeps all
  // four.
  while (decimals > aMinDecimals && text.back() == '0') {
    text.pop_back();
    --decimals;
  }
  if (decimals == 0) text.pop_back();  // the separator
  return text;
}

std::string FormatFactor(double aValue) { return FormatDigits(aValue, 2, 4); }

namespace {
constexpr int kMostFactorDecimals = 6;
// Relative change of a product per unit change of one factor, 1/|value|. A zero factor gets 0 and
// so never asks for more digits.
double Relative(double aValue) { return aValue != 0.0 ? 1.0 / std::fabs(aValue) : 0.0; }

// The number a cell shows and the half unit of its last digit; none for "–" and the like.
std::optional<std::pair<double, double>> PrintedNumber(const std::string& aText) {
  std::string number = aText;
  int decimals = 0;
  if (const std::size_t separator = number.find_last_of(".,"); separator != std::string::npos) {
    decimals = static_cast<int>(number.size() - separator - 1);
    number[separator] = '.';
  }
  if (number.find_first_of(".,") != number.find_last_of(".,")) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
  return std::pair{value, 0.5 * std::pow(10.0, -decimals)};
}

double RoundingError(double aValue, int aDecimals) {
  const double scale = std::pow(10.0, aDecimals);
  return std::fabs(std::round(aValue * scale) / scale - aValue);
}
}  // namespace

// The three numbers are the fewest decimals kept, the decimals to start with and the most allowed.
// Phi starts at its maximum, so it never gains a digit.
TProductFactor TProductFactor::Factor(double aValue) { return {aValue, 2, 4, kMostFactorDecimals, Relative(aValue)}; }
TProductFactor TProductFactor::Phi(double aValue) { return {aValue, 2, 4, 4, Relative(aValue)}; }
TProductFactor TProductFactor::Psi(double aValue) { return {aValue, 3, 3, kMostFactorDecimals, Relative(aValue)}; }
TProductFactor TProductFactor::Whole(double aValue) { return {aValue, 0, 0, kMostFactorDecimals, Relative(aValue)}; }
TProductFactor TProductFactor::Fixed2(double aValue) { return {aValue, 2, 2, kMostFactorDecimals, Relative(aValue)}; }
TProductFactor TProductFactor::Exponent(double aValue, double aBase) {
  // For base^x a change dx moves the result by the share |ln(base)|·dx: with base 0.5 the
  // sensitivity is 0.693. A base of zero or less has no logarithm and counts as 0.
  return {aValue, 2, 4, kMostFactorDecimals, aBase > 0.0 ? std::fabs(std::log(aBase)) : 0.0};
}

std::vector<std::string> FormatProductFactors(const std::vector<TProductFactor>& aFactors, const std::string& aProduct) {
  std::vector<int> decimals;
  for (const TProductFactor& f : aFactors) decimals.push_back(f.Decimals);
  // If the product text is no plain number there is nothing to measure against, and the starting
  // decimals stay.
  if (const auto product = PrintedNumber(aProduct)) {
    const double value = product->first, half = product->second;
    const auto error = [&](std::size_t i) {
      const double delta = RoundingError(aFactors[i].Value, decimals[i]);
      return delta == 0.0 || !std::isfinite(delta) ? 0.0 : delta * aFactors[i].Sensitivity * std::fabs(value);
    };
    // Together the factors' roundings move the product by at most half its last digit: add a
    // digit to the factor that moves it most until they do.
    for (;;) {
      // Example: 0.83333 (Fixed2) times 12 (Whole) printed as "10.00" allows 0.005. At two
      // decimals 0.83 is off by 0.00333, which moves the product by 0.04; at three, 0.833 moves it
      // by 0.004. The factors print as "0.833" and "12".
      double total = 0.0, largest = 0.0;
      std::size_t worst = aFactors.size();
      for (std::size_t i = 0; i < aFactors.size(); ++i) {
        const double e = error(i);
        total += e;
        if (decimals[i] < aFactors[i].MaxDecimals && e > largest) {
          largest = e;
          worst = i;
        }
      }
      // Each further pass uses up one decimal below a maximum, so the loop ends. It may end above
      // the limit when no factor with an error can take another digit.
      if (total <= half || worst == aFactors.size()) break;
      ++decimals[worst];
    }
  }
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < aFactors.size(); ++i)
    texts.push_back(FormatDigits(aFactors[i].Value, aFactors[i].MinDecimals, decimals[i]));
  return texts;
}
std::string FormatPsi(double aValue) { return core::FormatFloat("%.3f", aValue); }
std::string FormatWhole(double aValue) { return core::FormatFloat("%.0f", aValue); }
std::string FormatAngle(double aRadians) { return core::FormatFloat("%.2f", aRadians * 180.0 / std::numbers::pi); }

std::string GoverningAnchorsSuffix(const std::string& aAnchorList) {
  if (aAnchorList.empty()) return {};
  // A comma in the list means several anchors, so "1, 3" takes another label than "3".
  const int id = aAnchorList.find(',') == std::string::npos ? 20000568 : 20000567;
  return " (" + app::GetLanguageText(id) + ": " + aAnchorList + ")";
}

std::string BondStrengthSymbol(const TNachweisReportContext& aContext) {
  return aContext.FIsCracked ? "τ_{k,cr}" : "τ_{k,uncr}";
}

std::string FillFormel(const std::string& aFormat, const std::vector<std::string>& aValues) {
  std::string result;
  std::size_t next = 0;
  for (std::size_t i = 0; i < aFormat.size(); ++i) {
    // Placeholders are filled from left to right, %s and %g alike, with ready-made texts. Inserted
    // text is not scanned again, so a percent sign in a value stays. When the values run out, the
    // remaining placeholders are copied as they are: "a = %s + %g" with only "1" gives "a = 1 +
    // %g".
    if (aFormat[i] == '%' && i + 1 < aFormat.size() && (aFormat[i + 1] == 's' || aFormat[i + 1] == 'g') &&
        next < aValues.size()) {
      result += aValues[next++];
      ++i;
    } else {
      result += aFormat[i];
    }
  }
  return result;
}

}  // namespace anchor::report
