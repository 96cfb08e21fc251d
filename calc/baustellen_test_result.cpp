/*
 * Evaluates on-site load tests of anchors: it turns measured loads, approval values and reduction
 * factors into a tension and a shear resistance and prints the formulas used. Calc asks the
 * concrete class for InputError, throws if there is a message, and otherwise lets DoCalc store
 * FResult_NRk and FResult_VRk together with its intermediate values. UpdateReport then has
 * AddReportLines print those stored fields without calculating again, so Calc has to run first.
 * The limits on the number of tests (5 and 15, or 6 and 15) appear in both DoCalc and
 * AddReportLines and have to change together, or the report shows a formula that was not applied.
 */
#include "calc/baustellen_test_result.h"

#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace calc {

namespace {

using core::TFormatUnit;

// The order of the arguments is the order of priority, as the first non-empty message wins. The
// list is built completely before the call, so each check runs even when an earlier one has
// failed; callers pass "" for a check that does not apply.
std::string FirstError(std::initializer_list<std::string> aErrors) {
  for (const std::string& e : aErrors)
    if (!e.empty()) return e;
  return {};
}

/// Position of the first "%v" or "%V"; npos when there is none.
std::size_t FindValuePlace(std::string_view aText) {
  // Comparing i + 1 with the size, rather than i with size() - 1, keeps an empty text from
  // wrapping the unsigned length, and it leaves out a lone '%' at the end.
  for (std::size_t i = 0; i + 1 < aText.size(); ++i)
    if (aText[i] == '%' && (aText[i + 1] == 'v' || aText[i + 1] == 'V')) return i;
  return std::string_view::npos;
}

// Types other than these two are skipped by the 2016 pull-out and proof-load classes: InputError
// reports nothing, DoCalc leaves the results as they were, and the report gets no lines.
bool IsPullOutType(TWiderstandsermittlungType aType) {
  return aType == TWiderstandsermittlungType::ETAG029 || aType == TWiderstandsermittlungType::DIBt;
}

}  // namespace

// ============================================================== TCustomBaustellenTestResult

TCustomBaustellenTestResult::TCustomBaustellenTestResult() = default;

void TCustomBaustellenTestResult::Assign(const TCustomNachweis& aSourceObject) {
  // The verification's own fields stay (the base's Assign is not called).
  CALC_NACHWEIS_COPY_FIELDS(TCustomBaustellenTestResult, TCustomBaustellenTestResult_FIELDS)
}

// Clear comes after the inherited call and before AddReportLines, so a repeated update replaces
// the lines instead of adding to them.
void TCustomBaustellenTestResult::UpdateReport(TReportFormat aReportFormat) {
  TCustomNachweis::UpdateReport(aReportFormat);
  FReportResult->Clear();
  AddReportLines();
}

// Only empties the list. A class that fills it adds its lines after the inherited call, otherwise
// they would be cleared again.
void TCustomBaustellenTestResult::UpdateReportList() { FReportList.clear(); }

// The exception leaves before DoCalc runs, so a rejected input keeps the results of the last
// successful calculation. DoCalc relies on this check for positive divisors and for sample sizes
// that its branches cover.
void TCustomBaustellenTestResult::Calc() {
  if (std::string error = InputError(); !error.empty()) throw EBaustellenTestError(error);
  DoCalc();
}

// k_s depends on the sample size and scales the deduction for scatter in (1 - k_s * v): few tests
// mean a large deduction. Sizes that are not listed give 0, which would remove the deduction
// altogether, and nothing is interpolated, so 31 to 34 give 0 as well. The formulas here multiply
// by k_s for 5 to 14 tests, which are all listed.
double TCustomBaustellenTestResult::KsFactor(int n) {
  switch (n) {
    case 2: return 13.09;
    case 3: return 5.311;
    case 4: return 3.957;
    case 5: return 3.4;
    case 6: return 3.09;
    case 7: return 2.89;
    case 8: return 2.75;
    case 9: return 2.65;
    case 10: return 2.57;
    case 11: return 2.5;
    case 12: return 2.45;
    case 13: return 2.4;
    case 14: return 2.36;
    case 15: return 2.33;
    case 16: return 2.299;
    case 17: return 2.272;
    case 18: return 2.249;
    case 19: return 2.227;
    case 20: return 2.21;
    case 21: return 2.19;
    case 22: return 2.174;
    case 23: return 2.159;
    case 24: return 2.145;
    case 25: return 2.13;
    case 26: return 2.12;
    case 27: return 2.109;
    case 28: return 2.099;
    case 29: return 2.089;
    case 30: return 2.08;
    case 35: return 2.041;
    case 40: return 2.01;
    case 45: return 1.986;
    case 50: return 1.965;
    case 55: return 1.948;
    default: return 0.0;
  }
}

// Each value replaces the first "%v" still in the text, so values are matched to places from left
// to right. Pairs beyond the shorter of aValues and aUnits are ignored, surplus places stay in the
// text as they are, and a missing entry in aAdditionalDecimalPlaces counts as 0.
std::string TCustomBaustellenTestResult::ValueStr(std::string_view aFormatStr, const std::vector<double>& aValues,
                                                  const std::vector<core::TFormatUnit>& aUnits,
                                                  const std::vector<int>& aAdditionalDecimalPlaces) const {
  std::string text(aFormatStr);
  const std::size_t n = std::min(aValues.size(), aUnits.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int additional = i < aAdditionalDecimalPlaces.size() ? aAdditionalDecimalPlaces[i] : 0;
    const std::string valueText = core::TUnitHelper::ConvertedValueAsString(aValues[i], aUnits[i], true, false, additional);
    if (const std::size_t pos = FindValuePlace(text); pos != std::string::npos) text.replace(pos, 2, valueText);
  }
  return text;
}

// Grows linearly with a_dist and is capped at 1, which is reached at a_dist = 3 * h_ef. With
// a_dist = 120 and h_ef = 80 it is 0.4 + 120 / 400 = 0.7; with a_dist = 0 it is 0.4. The classes
// that call it reject h_ef <= 0 in InputError, which keeps the divisor positive.
double TCustomBaustellenTestResult::AlphaDistOf(double aAdist, double aHef) {
  return std::min(0.4 + aAdist / (5.0 * aHef), 1.0);
}

// Values equal within the tolerance count as "not less", so rounding noise does not switch to the
// ratio formula. ApplyRatioRule and RatioLines both ask this method, which keeps the printed
// formula in step with the calculated one.
bool TCustomBaustellenTestResult::VRkLessThanNRk() const {
  return !core::SameValue(FVRk_ETA, FNRk_ETA) && FVRk_ETA < FNRk_ETA;
}

// Derives shear from the tension result, so FResult_NRk must be set first, and FNRk_ETA must be
// positive, which NRkEtaError ensures in the callers. With V_Rk,ETA = 3, N_Rk,ETA = 4 and a
// tension result of 2, shear is 3 / 4 * 2 = 1.5; with V_Rk,ETA = 5 it is simply 2. As the tension
// result is already capped at N_Rk,ETA, shear stays within V_Rk,ETA too.
void TCustomBaustellenTestResult::ApplyRatioRule() {
  FResult_VRk = VRkLessThanNRk() ? FVRk_ETA / FNRk_ETA * FResult_NRk : FResult_NRk;
}

// A shear result of zero means "not evaluated"; the reports that ask this leave out their shear
// lines then.
bool TCustomBaustellenTestResult::HasShearResult() const { return std::abs(FResult_VRk) > 1e-12; }

// --- input checks ---

std::string TCustomBaustellenTestResult::PullOutCountError(int aCount, bool aShear) {
  // Five is the smallest series for which the DoCalc methods guarded by this check have a branch.
  // With fewer tests they would leave the old result standing.
  if (aCount >= 5) return {};
  return std::string(aShear ? "Für die Auswertung der Querzugversuche" : "Für die Auswertung der Auszugversuche") +
         " sind mindestens 5 Versuchswerte erforderlich (" + (aShear ? "m" : "n") + " = " + std::to_string(aCount) +
         ").";
}

// Accepts 1 or at least 3 tests and rejects 0, 2 and negative counts. The acceptance classes then
// only need to ask whether the count is 1 to choose between the factors 0.5 and 0.7.
std::string TCustomBaustellenTestResult::AcceptanceCountError(int aCount) {
  if (aCount == 1 || aCount >= 3) return {};
  return "Abnahmeversuche werden aus einem Versuch oder aus mindestens 3 Versuchen ausgewertet (n = " +
         std::to_string(aCount) + ").";
}

// β is a divisor in the acceptance and proof-load formulas and a plain factor in the pull-out
// formulas. Written as "> 0", the test also reports a NaN.
std::string TCustomBaustellenTestResult::BetaError() const {
  if (Fbeta > 0.0) return {};
  return "Der Beiwert β der Baustellenversuche muss größer als 0 sein.";
}

std::string TCustomBaustellenTestResult::HefError(double aHef) {
  if (aHef > 0.0) return {};
  return "Die Verankerungstiefe h_ef der Baustellenversuche muss größer als 0 sein.";
}

// N_Rk,ETA is the upper limit of the tension result and the divisor in ApplyRatioRule, so the
// classes that derive shear by that rule check it.
std::string TCustomBaustellenTestResult::NRkEtaError() const {
  if (FNRk_ETA > 0.0) return {};
  return "Der charakteristische Widerstand N_Rk,ETA der Baustellenversuche muss größer als 0 sein.";
}

// --- report texts ---

std::string TCustomBaustellenTestResult::F(double aForce) const { return ValueStr("%v", {aForce}, {TFormatUnit::ffu_kN}); }
std::string TCustomBaustellenTestResult::L(double aLength) const { return ValueStr("%v", {aLength}, {TFormatUnit::flu_mm}); }
std::string TCustomBaustellenTestResult::P(double aNumber) const { return ValueStr("%v", {aNumber}, {TFormatUnit::fu_None}); }

// The qualified call picks the base class's ValueStr, whose patterns use printf-style places such
// as "%s" and "%.1f"; this class's own ValueStr fills "%v" places. The two kinds of pattern cannot
// be swapped.
std::string TCustomBaustellenTestResult::Fmt(std::string_view aPattern, std::initializer_list<TFormatArg> aValues) const {
  return TCustomNachweis::ValueStr(aPattern, aValues);
}

// Fills one "%v" with a plain number, so that a factor inside a formula text is formatted in the
// same way as the values printed by P.
std::string TCustomBaustellenTestResult::WithFactor(std::string_view aPattern, double c) const {
  return ValueStr(aPattern, {c}, {TFormatUnit::fu_None});
}

// The operator comes last here but second in AddLine. A caller that wants "≥" therefore has to
// pass a reference as well, if only an empty one.
void TCustomBaustellenTestResult::Line(const std::string& aZeichen, const std::string& aFormel,
                                       const std::string& aErgebnis, TLineType aKind, const std::string& aRef,
                                       const std::string& aOp) {
  FReportResult->AddLine(aZeichen, aOp, aFormel, aErgebnis, aKind, aRef);
}

void TCustomBaustellenTestResult::BlankLine() { FReportResult->AddLine("", "", "", "", TLineType::ltGeneral, ""); }

// Prints the shear rule that ApplyRatioRule applied. V_Rk,ETA gets its own line only in the ratio
// case, as the other formula does not use it.
void TCustomBaustellenTestResult::RatioLines(const std::string& aZeichen, const std::string& aLessFormel,
                                             const std::string& aLessRef, const std::string& aNotLessFormel,
                                             const std::string& aNotLessRef, TLineType aKind) {
  if (VRkLessThanNRk()) {
    Line(aZeichen, aLessFormel, "", aKind, aLessRef);
    Line("V_Rk,ETA", F(FVRk_ETA), "", TLineType::ltApproval);
  } else {
    Line(aZeichen, aNotLessFormel, "", aKind, aNotLessRef);
  }
}

// ============================================================== pull-out tests

// --- 2016 ---

std::string TBaustellenTestResultAuszug2016::InputError() const {
  // Without an evaluation type there is nothing to check. β is demanded only where a formula uses
  // it: ETAG029 with 20 tests passes with β = 0, while DIBt with 20 tests does not.
  if (!IsPullOutType(FWiderstandsermittlungType)) return {};
  const bool usesBeta = FWiderstandsermittlungType == TWiderstandsermittlungType::DIBt || FAnzahlTestwerteN < 15;
  return FirstError({PullOutCountError(FAnzahlTestwerteN, false), usesBeta ? BetaError() : "", NRkEtaError()});
}

void TBaustellenTestResultAuszug2016::DoCalc() {
  if (!IsPullOutType(FWiderstandsermittlungType)) return;
  const int n = FAnzahlTestwerteN;
  // Looked up for all sample sizes, but it enters the result and the report only below 15 tests.
  FksN = KsFactor(n);
  // From 15 tests on, the smallest load counts instead of mean and scatter. With N_1 = 6 and β =
  // 0.8, ETAG029 gives 0.5 * 6 = 3 and DIBt gives 0.7 * 6 * 0.8 = 3.36, each limited to N_Rk,ETA.
  if (n >= 15) {
    // ETAG 029 takes half the smallest value without β, the DIBt edition 0.7 of it with β.
    FResult_NRk = FWiderstandsermittlungType == TWiderstandsermittlungType::ETAG029
                      ? std::min(0.5 * FN1, FNRk_ETA)
                      : std::min(0.7 * FN1 * Fbeta, FNRk_ETA);
  } else if (n >= 5) {
    // The mean is lowered for scatter, then multiplied by β, then capped. Ten tests with a mean of
    // 8, v = 0.1 and β = 0.8 give (1 - 2.57 * 0.1) * 8 * 0.8 = 4.755, provided N_Rk,ETA is not
    // lower.
    FResult_NRk = std::min((1.0 - FksN * FvN) * FNRm * Fbeta, FNRk_ETA);
  }
  ApplyRatioRule();
}

void TBaustellenTestResultAuszug2016::AddReportLines() {
  const int n = FAnzahlTestwerteN;
  if (FWiderstandsermittlungType == TWiderstandsermittlungType::ETAG029) {
    constexpr TLineType k = TLineType::ltETAG029B;
    if (n >= 15) {
      Line("N_Rk1", "0.5 * N_1 ≤ N_Rk,ETA", "", k, "(B.3.1.a)");
      Line("N_1", F(FN1), "", TLineType::ltInput);
    } else if (n >= 5) {
      Line("N_Rk1", "N_Rm * (1 - k_s * v) * β ≤ N_Rk,ETA", "", k, "(B.3.1)");
      Line("N_Rm", F(FNRm), "", TLineType::ltInput);
      Line("k_s", P(FksN), "", k);
      Line("v", P(FvN), "", TLineType::ltInput);
      Line("β", P(Fbeta), "", TLineType::ltApproval);
    }
    Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
    Line("N_Rk1", "", F(FResult_NRk), TLineType::ltGeneral);
    RatioLines("V_Rk1", "N_Rk1 * (V_Rk,ETA / N_Rk,ETA) ≤ V_Rk,c", "", "N_Rk1 ≤ V_Rk,c", "", k);
    Line("V_Rk1", "", F(FResult_VRk), TLineType::ltGeneral);
  } else if (FWiderstandsermittlungType == TWiderstandsermittlungType::DIBt) {
    constexpr TLineType k = TLineType::ltDIBt;
    if (n >= 15) {
      Line("N_Rk1", "0.7 * N_1 * β ≤ N_Rk,ETA", "", k, "(2)");
      Line("N_1", F(FN1), "", TLineType::ltInput);
    } else if (n >= 5) {
      Line("N_Rk1", "N_Rm * (1 - k_s * v) * β ≤ N_Rk,ETA", "", k, "(1)");
      Line("N_Rm", F(FNRm), "", TLineType::ltInput);
      Line("k_s", P(FksN), "", k);
      Line("v", P(FvN), "", TLineType::ltInput);
    }
    // Both DIBt formulas contain β, so it is printed for either sample size. In the ETAG029 branch
    // it belongs to the small series only.
    Line("β", P(Fbeta), "", TLineType::ltApproval);
    Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
    Line("N_Rk1", "", F(FResult_NRk), TLineType::ltGeneral);
    RatioLines("V_Rk1", "N_Rk1 * (V_Rk,ETA / N_Rk,ETA)", "(10)", "N_Rk1", "(9)", k);
    Line("V_Rk1", "", F(FResult_VRk), TLineType::ltGeneral);
  }
}

// --- TR 051 ---

void TBaustellenTestResultAuszugTR051_2018::DoCalc() { FResult_NRk = std::min(0.5 * FN1, FNRk_ETA); }

// There is no k_s, v, β or shear line because DoCalc takes half the smallest test load, capped at
// N_Rk,ETA, whatever the sample size, and sets the tension result alone.
void TBaustellenTestResultAuszugTR051_2018::AddReportLines() {
  Line("N_Rk1", WithFactor("%v * N_1 ≤ N_Rk,ETA", 0.5), "", TLineType::ltTR051, "(5)");
  Line("N_1", F(FN1), "", TLineType::ltInput);
  Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
  Line("N_Rk1", "", F(FResult_NRk), TLineType::ltGeneral);
}

// --- TR 053 ---

std::string TBaustellenTestResultAuszugInjectionTR053_2016::InputError() const {
  // A single test is enough here, as DoCalc has a branch for 1 to 5 tests. β is checked below 15
  // tests, where the mean-value formulas use it.
  const int n = FAnzahlTestwerteN;
  std::string countError;
  if (n < 1)
    countError = "Für die Auswertung der Auszugversuche ist mindestens ein Versuchswert erforderlich (n = " +
                 std::to_string(n) + ").";
  return FirstError({countError, n < 15 ? BetaError() : "", NRkEtaError()});
}

void TBaustellenTestResultAuszugInjectionTR053_2016::DoCalc() {
  const int n = FAnzahlTestwerteN;
  if (n >= 15)
    FResult_NRk = std::min(0.5 * FN1, FNRk_ETA);
  else if (n >= 6)
    FResult_NRk = std::min((1.0 - 2.57 * FvN) * FNRm * Fbeta, FNRk_ETA);
  else
    FResult_NRk = std::min((1.0 - 3.4 * FvN) * FNRm * Fbeta, FNRk_ETA);
  ApplyRatioRule();
}

void TBaustellenTestResultAuszugInjectionTR053_2016::AddReportLines() {
  constexpr TLineType k = TLineType::ltTR053;
  const int n = FAnzahlTestwerteN;
  // The limits are written from below here (<= 14, <= 5) but split the sample sizes exactly as
  // DoCalc does with >= 15 and >= 6.
  if (n <= 14) {
    Line("N_Rk1", WithFactor("N_Rm * (1 - %v * v) * β ≤ N_Rk,ETA", n <= 5 ? 3.4 : 2.57), "", k);
    Line("N_Rm", F(FNRm), "", TLineType::ltInput);
    Line("v", P(FvN), "", TLineType::ltInput);
    Line("β", P(Fbeta), "", TLineType::ltApproval);
  } else {
    Line("N_Rk1", WithFactor("%v * N_1 ≤ N_Rk,ETA", 0.5), "", k);
    Line("N_Rk1", "", F(FResult_NRk), TLineType::ltGeneral);
    Line("N_1", F(FN1), "", TLineType::ltInput);
  }
  Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
  // The ratio formula lacks its closing parenthesis in the report as printed.
  RatioLines("V_Rk1", "N_Rk1 * (V_Rk,ETA / N_Rk,ETA", "", "N_Rk1 ≤ V_Rk,c", "", k);
  Line("V_Rk1", "", F(FResult_VRk), TLineType::ltGeneral);
}

// --- 2019 ---

std::string TBaustellenTestResultAuszugInjection2019::InputError() const {
  // h_ef is checked even when no tests are used, because DoCalc computes α_dist first in any case.
  // Sample sizes are checked per direction, and β once either direction is evaluated from tests.
  return FirstError({HefError(Fhef), FUseTestN ? PullOutCountError(FAnzahlTestwerteN, false) : "",
                     FUseTestV ? PullOutCountError(FAnzahlTestwerteV, true) : "",
                     FUseTestN || FUseTestV ? BetaError() : ""});
}

void TBaustellenTestResultAuszugInjection2019::DoCalc() {
  FAlphaDist = AlphaDistOf(Fadist, Fhef);
  const int n = FAnzahlTestwerteN;
  if (!FUseTestN) {
    FResult_NRk = FNRk_ETA;
  } else if (n >= 15) {
    FResult_NRk = std::min(FAlphaDist * 0.7 * FN1 * Fbeta, FNRk_ETA);
  } else if (n >= 5) {
    FksN = KsFactor(n);
    FResult_NRk = std::min((1.0 - FksN * FvN) * FAlphaDist * FNRm * Fbeta, FNRk_ETA);
  }
  // Shear has its own sample size m and its own k_s, so the two directions may use different
  // formulas. With β = 0.8 and 15 tests, a smallest load of 10 gives 0.7 * 10 * 0.8 = 5.6, with no
  // α_dist.
  const int m = FAnzahlTestwerteV;
  if (!FUseTestV) {
    FResult_VRk = FVRk_ETA;
  } else if (m >= 15) {
    FResult_VRk = std::min(0.7 * FV1 * Fbeta, FVRk_ETA);
  } else if (m >= 5) {
    Fksv = KsFactor(m);
    FResult_VRk = std::min((1.0 - Fksv * FvV) * FVRm * Fbeta, FVRk_ETA);
  }
}

void TBaustellenTestResultAuszugInjection2019::AddReportLines() {
  constexpr TLineType k = TLineType::ltDIBT2019;
  constexpr TLineType g = TLineType::ltGeneral;
  const int n = FAnzahlTestwerteN;
  // The value line of α_dist has one closing parenthesis fewer than opening ones, as printed.
  const std::string alphaValues = Fmt("%.1f + (%s / (5 * %s) = %s", {0.4, L(Fadist), L(Fhef), P(FAlphaDist)});
  if (n >= 15) {
    Line("N_Rk1", Fmt("min(α_dist * %.1f * N_1 * β; N_Rk,ETA)", {0.7}), "", k, "(4)");
    Line("α_dist", Fmt("%.1f + (a_dist / (5 * h_ef))", {0.4}), "", k, "(1)");
    Line("", alphaValues, "", g);
    Line("N_Rk1", Fmt("min(%s * %.1f * %s * %s; %s)", {P(FAlphaDist), 0.7, F(FN1), P(Fbeta), F(FNRk_ETA)}), "", g);
    Line("N_Rk1", "", F(FResult_NRk), g);
  } else if (n >= 5) {
    Line("N_Rk1", "min(α_dist * N_Rm * (1 - k_s * v) * β; N_Rk,ETA)", "", k, "(2)");
    Line("α_dist", Fmt("min(%.1f + (a_dist / (5 * h_ef)); 1)", {0.4}), "", k, "(1)");
    Line("", alphaValues, "", g);
    Line("N_Rk1",
         Fmt("min(%s * %s * (1 - %s * %s) * %s; %s)", {P(FAlphaDist), F(FNRm), P(FksN), P(FvN), P(Fbeta), F(FNRk_ETA)}),
         "", g);
    Line("N_Rk1", "", F(FResult_NRk), g);
  }
  if (!HasShearResult()) return;
  const int m = FAnzahlTestwerteV;
  if (m >= 15) {
    Line("V_Rk1", Fmt("min(%.1f * V_1 * β; V_Rk,ETA)", {0.7}), "", k, "(5)");
    Line("V_Rk1", Fmt("min(%.1f * %s * %s; %s)", {0.7, F(FV1), P(Fbeta), F(FVRk_ETA)}), "", g);
    Line("V_Rk1", "", F(FResult_VRk), g);
  } else if (m >= 5) {
    Line("V_Rk1", "min(V_Rm * (1 - k_s * v) * β; V_Rk,ETA)", "", k, "(3)");
    Line("V_Rk1", Fmt("min(%s * (1 - %s * %s) * %s; %s)", {F(FVRm), P(Fksv), P(FvV), P(Fbeta), F(FVRk_ETA)}), "", g);
    Line("V_Rk1", "", F(FResult_VRk), g);
  }
}

// Adds two entries for tension, first the formula in symbols and then the same formula with the
// stored values and the result. The second entry has to follow the operand order of the first.
// Fewer than 5 tests add nothing.
void TBaustellenTestResultAuszugInjection2019::UpdateReportList() {
  TCustomBaustellenTestResultAuszug2019::UpdateReportList();
  const int n = FAnzahlTestwerteN;
  if (n >= 15) {
    FReportList.push_back("N_Rk1 = min(α_dis * 0.7 * N_1 * β; N_Rk,ETA)");
    FReportList.push_back(Fmt("N_Rk1 = min(%.2f * %.1f * %s * %.2f; %s) = %s",
                              {FAlphaDist, 0.7, ValueStrForce(FN1), Fbeta, ValueStrForce(FNRk_ETA),
                               ValueStrForce(FResult_NRk)}));
  } else if (n >= 5) {
    FReportList.push_back("N_Rk1 = min(α_dis * N_Rm * (1 - k_s * v) * β; N_Rk,ETA)");
    FReportList.push_back(Fmt("N_Rk1 = min(%.2f * %s * (1 - %.2f * %.2f) * %.2f; %s) = %s",
                              {FAlphaDist, ValueStrForce(FNRm), FksN, FvN, Fbeta, ValueStrForce(FNRk_ETA),
                               ValueStrForce(FResult_NRk)}));
  }
}

// --- plastic 2019 ---

std::string TBaustellenTestResultAuszugPlastic2019::InputError() const {
  // Without shear tests (m = 0) the shear resistance is not evaluated.
  return FirstError({PullOutCountError(FAnzahlTestwerteN, false),
                     FAnzahlTestwerteV != 0 ? PullOutCountError(FAnzahlTestwerteV, true) : ""});
}

// A fixed 0.6 takes the place of β, and there is no α_dist, so InputError checks neither β nor
// h_ef. Ten tests with a mean of 5 and v = 0.1 give 0.743 * 5 * 0.6 = 2.229 before the cap. With m
// = 0 neither shear branch runs and FResult_VRk keeps its value.
void TBaustellenTestResultAuszugPlastic2019::DoCalc() {
  const int n = FAnzahlTestwerteN;
  if (n >= 15) {
    FResult_NRk = std::min(0.5 * FN1, FNRk_ETA);
  } else if (n >= 5) {
    FksN = KsFactor(n);
    FResult_NRk = std::min((1.0 - FksN * FvN) * FNRm * 0.6, FNRk_ETA);
  }
  const int m = FAnzahlTestwerteV;
  if (m >= 15) {
    FResult_VRk = std::min(0.5 * FV1, FVRk_ETA);
  } else if (m >= 5) {
    Fksv = KsFactor(m);
    FResult_VRk = std::min((1.0 - Fksv * FvV) * FVRm * 0.6, FVRk_ETA);
  }
}

void TBaustellenTestResultAuszugPlastic2019::AddReportLines() {
  // Plastic anchors have one approval value F_Rk,ETA; the value lines show it as N_Rk,ETA.
  constexpr TLineType k = TLineType::ltDIBT2019;
  constexpr TLineType g = TLineType::ltGeneral;
  const int n = FAnzahlTestwerteN;
  if (n >= 15) {
    Line("N_Rk,Bst", Fmt("min(%.1f * N_1; F_Rk,ETA)", {0.5}), "", k, "(4)");
    Line("", Fmt("min(%.1f * %s; %s)", {0.5, F(FN1), F(FNRk_ETA)}), "", g);
    Line("", "", F(FResult_NRk), g);
  } else if (n >= 5) {
    Line("N_Rk,Bst", Fmt("min(N_Rm * (1 - k_s * v) * %.1f; F_Rk,ETA)", {0.6}), "", k, "(2)");
    Line("", Fmt("min(%s * (1 - %s * %s) * %s; %s)", {F(FNRm), P(FksN), P(FvN), P(0.6), F(FNRk_ETA)}), "", g);
    Line("", "", F(FResult_NRk), g);
  }
  // Keeps the shear block out of the report when no shear resistance was evaluated, which
  // InputError allows for m = 0.
  if (!HasShearResult()) return;
  const int m = FAnzahlTestwerteV;
  if (m >= 15) {
    Line("V_Rk1,Bst", Fmt("min(%.1f * V_1; F_Rk,ETA)", {0.5}), "", k, "(5)");
    Line("", Fmt("min(%.1f * %s; %s)", {0.5, F(FV1), F(FNRk_ETA)}), "", g);
    Line("", "", F(FResult_VRk), g);
  } else if (m >= 5) {
    // The shear formula is printed with the tension formula's text.
    Line("V_Rk1,Bst", Fmt("min(N_Rm * (1 - k_s * v) * %.1f; F_Rk,ETA)", {0.6}), "", k, "(3)");
    Line("", Fmt("min(%s * (1 - %s * %s) * %s; %s)", {F(FVRm), P(Fksv), P(FvV), P(0.6), F(FNRk_ETA)}), "", g);
    Line("", "", F(FResult_VRk), g);
  }
}

// ============================================================== acceptance tests

// --- 2016 ---

std::string TBaustellenTestResultAbnahme2016::InputError() const {
  return FirstError({AcceptanceCountError(FAnzahlTestwerteN), BetaError(), NRkEtaError()});
}

// FNu_m holds the single test load for n = 1 and the mean otherwise; 0.5 or 0.7 reduces it
// accordingly. With α_Probe = 0.9, a mean of 10, N_Rk,ETA = 6 and β = 0.8, N_pA is min(6.3, 6.75)
// = 6.3 and the resistance 6.3 * 0.8 = 5.04.
void TBaustellenTestResultAbnahme2016::DoCalc() {
  const double factor = FAnzahlTestwerteN == 1 ? 0.5 : 0.7;
  FNpA = std::min(Falpha_Probe * factor * FNu_m, Falpha_Probe * FNRk_ETA / Fbeta);
  // The load that N_pA has to reach: N_Ed = 2, γ_M = 1.8 and β = 0.8 require 3.6 / 0.8 = 4.5. It
  // is stored for the "≥" line of the report and does not alter the resistance.
  FNpAmin = FNEd * FGammaM * 1.0 / Fbeta;
  FResult_NRk = std::min(FNpA * Fbeta, FNRk_ETA);
  ApplyRatioRule();
}

void TBaustellenTestResultAbnahme2016::AddReportLines() {
  constexpr TLineType k = TLineType::ltDIBt;
  const int n = FAnzahlTestwerteN;
  if (n == 1) {
    Line("N_pA", "α_Probe * 0.5 * N_u,1 ≤ α_Probe * N_Rk,ETA / β", "", k, "(5a)");
    Line("α_Probe", P(Falpha_Probe), "", k);
    Line("N_u,1", F(FNu_m), "", TLineType::ltInput);
  } else if (n >= 3) {
    Line("N_pA", "α_Probe * 0.7 * N_u,m ≤ α_Probe * N_Rk,ETA / β", "", k, "(6a)");
    Line("α_Probe", P(Falpha_Probe), "", k);
    Line("N_u,m", F(FNu_m), "", TLineType::ltInput);
  }
  Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
  Line("β", P(Fbeta), "", TLineType::ltApproval);
  Line("N_pA", F(FNpA), "", k);
  BlankLine();
  Line("N_pA", "N_Ed * γ_M * 1/β", "", k, "(6b)", "≥");
  Line("N_Ed", F(FNEd), "", TLineType::ltInput);
  Line("γ_M", P(FGammaM), "", TLineType::ltApproval);
  Line(F(FNpA), F(FNpAmin), "", TLineType::ltApproval, "", "≥");
  BlankLine();
  Line("N_Rk3", "N_pA * β ≤ N_Rk,ETA", "", k, "(7)");
  Line("N_Rk3", F(FResult_NRk), "", k);
  RatioLines("V_Rk3", "N_Rk3 * (V_Rk,ETA / N_Rk,ETA)", "(10)", "N_Rk3", "(9)", k);
  Line("V_Rk3", F(FResult_VRk), "", k);
}

// --- injection 2019 ---

std::string TBaustellenTestResultAbnahmeInjection2019::InputError() const {
  return FirstError({AcceptanceCountError(FAnzahlTestwerteN), BetaError(), HefError(Fhef)});
}

// Works like the 2016 acceptance test but also multiplies by α_dist: N_pA = 6.3, β = 0.8 and
// α_dist = 0.7 give 3.528. These tests say nothing about shear, so shear takes the approval value
// instead of following the ratio rule.
void TBaustellenTestResultAbnahmeInjection2019::DoCalc() {
  FAlphaDist = AlphaDistOf(Fadist, Fhef);
  FFaktorAnzahl = FAnzahlTestwerteN == 1 ? 0.5 : 0.7;
  FNpA = std::min(Falpha_Probe * FFaktorAnzahl * FNu_m, Falpha_Probe * FNRk_ETA / Fbeta);
  FNpAmin = FNEd * FGammaM * 1.0 / Fbeta;
  FResult_NRk = std::min(Fbeta * FAlphaDist * FNpA, FNRk_ETA);
  FResult_VRk = FVRk_ETA;
}

void TBaustellenTestResultAbnahmeInjection2019::AddReportLines() {
  constexpr TLineType k = TLineType::ltDIBT2019;
  constexpr TLineType g = TLineType::ltGeneral;
  const int n = FAnzahlTestwerteN;
  Line("N_Rk3", "min(α_dist * N_pA * β; N_Rk,ETA)", "", k, "(12)");
  Line("α_dist", Fmt("min(%.1f + (a_dist / (5 * h_ef)); 1)", {0.4}), "", k, "(1)");
  Line("", Fmt("%.1f + (%s / (5 * %s) = %s", {0.4, L(Fadist), L(Fhef), P(FAlphaDist)}), "", g);
  // Counts of 0 and 2, which InputError rejects, get no N_pA lines, as no formula belongs to them.
  // For the others, the count picks the symbol, the factor and the reference together.
  if (n == 1 || n >= 3) {
    const bool one = n == 1;
    Line("N_pA",
         Fmt(one ? "min(α_Probe * %.1f * N_u,1; α_Probe * N_Rk,ETA / β)" : "min(α_Probe * %.1f * N_u,m; α_Probe * N_Rk,ETA / β)",
             {one ? 0.5 : 0.7}),
         "", k, one ? "(10a)" : "(11a)");
    Line("", Fmt("min(%s * %.1f * %s; %s * %s / %s)",
                 {P(Falpha_Probe), one ? 0.5 : 0.7, F(FNu_m), P(Falpha_Probe), F(FNRk_ETA), P(Fbeta)}),
         "", g);
    Line("N_pA,min", "N_Ed * γ_M * 1/β", "", k, one ? "(10b)" : "(11b)");
    Line("", Fmt("%s * %s * 1/%s = %s", {P(FNEd), P(FGammaM), P(Fbeta), P(FNpAmin)}), "", g);
  }
  Line(F(FNpA), F(FNpAmin), "", TLineType::ltApproval, "", "≥");
  Line("N_Rk3", Fmt("min(%s * %s * %s; %s)", {P(FAlphaDist), F(FNpA), P(Fbeta), F(FNRk_ETA)}), "", g);
  Line("", "", F(FResult_NRk), g);
}

// ============================================================== proof-load tests

// --- 2016 ---

std::string TBaustellenTestResultProbe2016::InputError() const {
  if (!IsPullOutType(FWiderstandsermittlungType)) return {};
  return FirstError({BetaError(), NRkEtaError()});
}

// Each edition turns the proof load into a resistance in its own way. For a test load of 4 with β
// = 0.8, ETAG029 gives 1.25 * 4 * 0.8 = 4 and DIBt gives 0.8 * 4 = 3.2. The required minimum
// differs by the same factor of 0.8.
void TBaustellenTestResultProbe2016::DoCalc() {
  switch (FWiderstandsermittlungType) {
    case TWiderstandsermittlungType::ETAG029:
      FNppmin = FNEd * 0.8 * FGammaM * 1.0 / Fbeta;
      FResult_NRk = std::min(1.25 * FNppTest * Fbeta, FNRk_ETA);
      break;
    case TWiderstandsermittlungType::DIBt:
      FNppmin = FNEd * FGammaM * 1.0 / Fbeta;
      // Capping the load at N_Rk,ETA / β already keeps β * N_pP within N_Rk,ETA, so the next step
      // needs no second limit.
      FNpp = std::min(FNppTest, FNRk_ETA / Fbeta);
      FResult_NRk = Fbeta * FNpp;
      break;
    default:
      // Returns instead of breaking, so that ApplyRatioRule does not derive a shear value from a
      // tension result that was not calculated here.
      return;
  }
  ApplyRatioRule();
}

void TBaustellenTestResultProbe2016::AddReportLines() {
  if (FWiderstandsermittlungType == TWiderstandsermittlungType::ETAG029) {
    constexpr TLineType k = TLineType::ltETAG029B;
    Line("N_Rk2", "1/0.8 * N_p * β ≤ N_Rk,ETA", "", k, "(B.3.3)");
    // DoCalc uses the test load directly, without this limit, and reaches the same resistance
    // because the final cap absorbs the difference. With N_Rk,ETA = 6, β = 0.8 and a test load of
    // 8, the limit gives 1.25 * 7.5 * 0.8 = 7.5 and the direct way 8; both end at 6.
    Line("N_p ", "Min(N_pP,test, N_Rk,ETA / β)", "", k, "(B.3.2)");
    Line("N_pP,test", F(FNppTest), "", TLineType::ltInput);
    Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
    Line("β", P(Fbeta), "", TLineType::ltApproval);
    BlankLine();
    Line("N_p", "0.8 * N_Ed * γ_M * 1/β", "", k, "(B.3.2)", "≥");
    Line("N_Ed", F(FNEd), "", TLineType::ltInput);
    Line("γ_M", P(FGammaM), "", TLineType::ltApproval);
    Line(F(FNppTest), F(FNppmin), "", TLineType::ltApproval, "", "≥");
    BlankLine();
    Line("N_Rk2", F(FResult_NRk), "", k);
    RatioLines("V_Rk2", "N_Rk2 * (V_Rk,ETA / N_Rk,ETA) ≤ V_Rk,c", "", "N_Rk2 ≤ V_Rk,c", "", k);
    Line("V_Rk2", F(FResult_VRk), "", k);
  } else if (FWiderstandsermittlungType == TWiderstandsermittlungType::DIBt) {
    constexpr TLineType k = TLineType::ltDIBt;
    Line("N_Rk2", "N_pP * β ≤ N_Rk,ETA", "", k, "(4)");
    Line("N_pP", "Min(N_pP,test, N_Rk,ETA / β)", "", k, "(3b)");
    Line("N_pP,test", F(FNppTest), "", TLineType::ltInput);
    Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
    Line("β", P(Fbeta), "", TLineType::ltApproval);
    Line("N_pP", F(FNpp), "", TLineType::ltInput);
    BlankLine();
    Line("N_pP", "N_Ed * γ_M * 1/β", "", k, "(3a)", "≥");
    Line("N_Ed", F(FNEd), "", TLineType::ltInput);
    Line("γ_M", P(FGammaM), "", TLineType::ltApproval);
    Line(F(FNppTest), F(FNppmin), "", TLineType::ltApproval, "", "≥");
    BlankLine();
    Line("N_Rk2", F(FResult_NRk), "", k);
    RatioLines("V_Rk2", "N_Rk2 * (V_Rk,ETA / N_Rk,ETA)", "(10)", "N_Rk2", "(9)", k);
    Line("V_Rk2", F(FResult_VRk), "", k);
  }
}

// --- injection 2019 ---

std::string TBaustellenTestResultProbeInjection2019::InputError() const {
  // h_ef is needed for α_dist in any case; β is a divisor only in the branches that evaluate test
  // loads.
  return FirstError({HefError(Fhef), FUseTestN || FUseTestV ? BetaError() : ""});
}

// For each direction with tests, the load is first capped at approval value / β and then scaled
// back by β; tension is also reduced by α_dist. A direction without tests takes the approval
// value, and its load fields keep whatever they held before.
void TBaustellenTestResultProbeInjection2019::DoCalc() {
  FAlphaDist = AlphaDistOf(Fadist, Fhef);
  if (FUseTestN) {
    FNppmin = FNEd * FGammaM * 1.0 / Fbeta;
    FNpp = std::min(FNppTest, FNRk_ETA / Fbeta);
    FResult_NRk = std::min(Fbeta * FAlphaDist * FNpp, FNRk_ETA);
  } else {
    FResult_NRk = FNRk_ETA;
  }
  if (FUseTestV) {
    FVpmin = FVed * FGammaM * 1.0 / Fbeta;
    FVp = std::min(FVpTest, FVRk_ETA / Fbeta);
    FResult_VRk = std::min(Fbeta * FVp, FVRk_ETA);
  } else {
    FResult_VRk = FVRk_ETA;
  }
}

void TBaustellenTestResultProbeInjection2019::AddReportLines() {
  constexpr TLineType k = TLineType::ltDIBT2019;
  constexpr TLineType g = TLineType::ltGeneral;
  Line("N_Rk2", "min(α_dist * N_pP * β; N_Rk,ETA)", "", k, "(8)");
  Line("α_dist", Fmt("min(%.1f + (a_dist / (5 * h_ef)); 1)", {0.4}), "", k, "(1)");
  Line("", Fmt("%.1f + (%s / (5 * %s) = %s", {0.4, L(Fadist), L(Fhef), P(FAlphaDist)}), "", g);
  Line("N_pP", "Min(N_pP,test, N_Rk,ETA / β)", "", k, "(6b)");
  Line("β", P(Fbeta), "", TLineType::ltApproval);
  Line("N_pP", Fmt("Min(%s, %s / %s) = %s", {F(FNppTest), F(FNRk_ETA), P(Fbeta), F(FNpp)}), "", TLineType::ltInput);
  Line("N_pP,min", "N_Ed * γ_M * 1/β", "", k, "(6a)");
  Line("", Fmt("%s * %s * 1/%s = %s", {F(FNEd), P(FGammaM), P(Fbeta), P(FNppmin)}), "", g);
  Line(F(FNppTest), F(FNppmin), "", TLineType::ltApproval, "", "≥");
  Line("N_Rk2", Fmt("min(%s * %s * %s; %s)", {P(FAlphaDist), F(FNpp), P(Fbeta), F(FNRk_ETA)}), "", g);
  Line("N_Rk2", "", F(FResult_NRk), g);
  if (!HasShearResult()) return;
  Line("V_Rk2", "Min(V_p * β; V_Rk,ETA)", "", k, "(9)");
  Line("V_p", "Min(V_p,test, V_Rk,ETA / β)", "", k, "(7b)");
  Line("β", P(Fbeta), "", TLineType::ltApproval);
  Line("V_p", Fmt("Min(%s, %s / %s) = %s", {F(FVpTest), F(FVRk_ETA), P(Fbeta), F(FVp)}), "", TLineType::ltInput);
  Line("V_p,min", "V_Ed * γ_M * 1/β", "", k, "(7a)");
  Line("", Fmt("%s * %s * 1/%s = %s", {F(FVed), P(FGammaM), P(Fbeta), P(FVpmin)}), "", g);
  Line(F(FVpTest), F(FVpmin), "", TLineType::ltApproval, "", "≥");
  Line("V_Rk2", "Min(V_p * β; V_Rk,ETA)", "", g);
  Line("V_Rk2", Fmt("Min(%s * %s; %s)", {F(FVp), P(Fbeta), F(FVRk_ETA)}), "", g);
  Line("V_Rk2", "", F(FResult_VRk), g);
}

// --- TR 053 injection ---

std::string TBaustellenTestResultProbeInjectionTR053_2016::InputError() const {
  return FirstError({BetaError(), NRkEtaError()});
}

// The factors 0.8 and 1.25 cancel out: a test load of exactly FNpmin yields N_Ed * γ_M. With N_Ed
// = 2, γ_M = 1.8 and β = 0.8 the minimum is 3.6, and 1.25 * 3.6 * 0.8 = 3.6 again. Changing one of
// the two factors alone would break this match.
void TBaustellenTestResultProbeInjectionTR053_2016::DoCalc() {
  FNpmin = FNEd * 0.8 * FGammaM * 1.0 / Fbeta;
  FResult_NRk = std::min(1.25 * FNptest * Fbeta, FNRk_ETA);
  ApplyRatioRule();
}

void TBaustellenTestResultProbeInjectionTR053_2016::AddReportLines() {
  constexpr TLineType k = TLineType::ltTR053;
  Line("N_Rk2", "1/0.8 * N_p,test * β ≤ N_Rk,ETA", "", k, "(3.3)");
  Line("N_p,test", F(FNptest), "", TLineType::ltInput);
  Line("N_Rk,ETA", F(FNRk_ETA), "", TLineType::ltApproval);
  Line("β", P(Fbeta), "", TLineType::ltApproval);
  BlankLine();
  Line("N_p", "0.8 * N_Ed * γ_M * 1/β", "", k, "(3.2)", "≥");
  Line("N_Ed", F(FNEd), "", TLineType::ltInput);
  Line("γ_M", P(FGammaM), "", TLineType::ltApproval);
  Line(F(FNptest), F(FNpmin), "", TLineType::ltApproval, "", "≥");
  BlankLine();
  Line("N_Rk2", F(FResult_NRk), "", k);
  RatioLines("V_Rk2", "N_Rk2 * (V_Rk,ETA / N_Rk,ETA) ≤ V_Rk,c", "", "N_Rk2 ≤ V_Rk,c", "", k);
  Line("V_Rk2", F(FResult_VRk), "", k);
}

// --- plastic 2019 ---

std::string TBaustellenTestResultProbePlastic2019::InputError() const {
  return PullOutCountError(FAnzahlTestwerteN, false);
}

// Tension is evaluated from a series, as in the plastic pull-out test, with half the smallest load
// from 15 tests on and mean and scatter below that. Shear comes from one proof load and is
// calculated whatever the sample size, which counts the tension tests.
void TBaustellenTestResultProbePlastic2019::DoCalc() {
  const int n = FAnzahlTestwerteN;
  if (n >= 15) {
    FResult_NRk = std::min(0.5 * Fn1, FNRk_ETA);
  } else if (n >= 5) {
    Fksn = KsFactor(n);
    FResult_NRk = std::min((1.0 - Fksn * Fvn) * FNRm * 0.6, FNRk_ETA);
  }
  // One approval value F_Rk,ETA (held in NRk_ETA) serves tension and shear alike.
  FVpmin = FVed * FGammaM / 0.6;
  // Dividing the limit by 0.6 here and multiplying by 0.6 below bounds the result by the approval
  // value: with F_Rk,ETA = 2.4 the load is cut at 4, so a test load of 5 gives 0.6 * 4 = 2.4.
  FVp = std::min(FVpTest, FNRk_ETA / 0.6);
  FResult_VRk = std::min(0.6 * FVp, FNRk_ETA);
}

// ============================================================== direct input

void TBaustellenTestResultEingabe2016::DoCalc() {
  // The one entered resistance serves both directions and is taken as it is, without a cap at an
  // approval value.
  FResult_NRk = FFRK;
  FResult_VRk = FFRK;
}

// An entered value can lower the approval value but not raise it: an entry of 5 against an
// approval value of 4 gives 4. A direction whose flag is off ignores its entry.
void TBaustellenTestResultEingabeInjection2019::DoCalc() {
  FResult_NRk = FUseTestN ? std::min(FNRK, FNRk_ETA) : FNRk_ETA;
  FResult_VRk = FUseTestV ? std::min(FVRK, FVRk_ETA) : FVRk_ETA;
}

void TBaustellenTestResultEingabeInjection2019::AddReportLines() {
  Line("N_Rk", "", F(FResult_NRk), TLineType::ltInput);
  if (HasShearResult()) Line("V_Rk", "", F(FResult_VRk), TLineType::ltInput);
}

// There are no flags for the directions here, so both entries count, and an entry left at 0 gives
// a resistance of 0.
void TBaustellenTestResultEingabePlastic2019::DoCalc() {
  FResult_NRk = std::min(FNRK, FNRk_ETA);
  FResult_VRk = std::min(FVRK, FVRk_ETA);
}

void TBaustellenTestResultEingabePlastic2019::AddReportLines() {
  Line("F_Rk", "", F(FResult_NRk), TLineType::ltInput);
  if (HasShearResult()) Line("V_Rk", "", F(FResult_VRk), TLineType::ltInput);
}

}  // namespace calc
