#pragma once
// What the report writers of the verification classes share: the line list of one
// verification, rebuilt from empty, its lines with "=" between symbol and formula, the number
// formats of the verification's unit settings and of the program's own number format, and the
// closing utilisation, "∞" for a verification that was not possible.

#include "calc/custom_nachweis.h"

#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class TReportLines {
 public:
  TReportLines(TCustomNachweis& aNachweis, TReportFormat aReportFormat) : n(aNachweis) {
    n.TCustomNachweis::UpdateReport(aReportFormat);
    n.FReportResult->Clear();
  }

  void Add(const std::string& aZeichen, const std::string& aFormel, const std::string& aErgebnis, TLineType aKind,
           const std::string& aClause = {}) {
    n.FReportResult->AddLine(aZeichen, "=", Existing(aFormel, aKind), Existing(aErgebnis, aKind), aKind, aClause);
  }
  // A line with a formula (or value) only, and one with the result only.
  void Formel(const std::string& aZeichen, const std::string& aFormel, TLineType aKind, const std::string& aClause = {}) {
    Add(aZeichen, aFormel, {}, aKind, aClause);
  }
  void Result(const std::string& aZeichen, const std::string& aErgebnis, TLineType aKind = TLineType::ltGeneral,
              const std::string& aClause = {}) {
    Add(aZeichen, {}, aErgebnis, aKind, aClause);
  }

  // Values converted into the display units of the verification's unit settings.
  std::string Fmt(std::string_view aPattern, const std::vector<double>& aValues,
                  const std::vector<core::TFormatUnit>& aUnits, const std::vector<int>& aAdditional = {}) const {
    return n.ValueStr(aPattern, aValues, aUnits, aAdditional);
  }
  // A plain number: two decimals (plus aAdditional) and the separator of the unit settings.
  std::string Number(double v, int aAdditional = 0) const {
    return Fmt("%v", {v}, {core::TFormatUnit::fu_None}, {aAdditional});
  }
  // Plain numbers into a pattern ("%v / %v = ").
  std::string Numbers(std::string_view aPattern, const std::vector<double>& aValues) const {
    return Fmt(aPattern, aValues, std::vector<core::TFormatUnit>(aValues.size(), core::TFormatUnit::fu_None));
  }
  // "%.nf", "%s" and "%v" (two decimals) in the program's own number format, the same whatever
  // the environment's locale; no unit conversion.
  std::string Plain(std::string_view aPattern, std::initializer_list<TFormatArg> aValues) const {
    return n.ValueStr(aPattern, aValues);
  }

  // In a verification that was not possible a value of 0 that the calculation did not take
  // from the input (a factor the product lacks, the resistance it could not compute) does not
  // exist: "–", not a made-up 0.00. Values that are no number are "–" anyway (ValueStr).
  std::string Existing(const std::string& aText, TLineType aKind) const {
    static const std::regex zero(R"(0([.,]0+)?(\s?[^0-9.,].*)?)");
    return NotPossible() && aKind != TLineType::ltInput && std::regex_match(aText, zero) ? "–" : aText;
  }

  // A verification that was not possible (negative or infinite utilisation) has no
  // utilisation to show.
  bool NotPossible() const { return n.NotPossible(); }
  // The closing line with the utilisation, or "∞".
  void Final(const std::string& aZeichen) {
    Result(aZeichen, NotPossible() ? "∞" : Number(n.FEta / 100), TLineType::ltFinalResult);
  }

  // A line without symbol and operator: a header (decisive anchors, anchor number), an
  // inequality, an empty separator.
  void Header(TLineType aKind, const std::string& aText, const std::string& aClause = {}) {
    n.FReportResult->AddLine({}, {}, aText, {}, aKind, aClause);
  }

 protected:
  TCustomNachweis& n;
};

}  // namespace calc
