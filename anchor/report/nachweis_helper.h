#pragma once
// The verification writers of the calculation report (module HelperCalcNachweise): every
// performed verification becomes one block (a level-2 heading, formula tables with the values
// that went into them, the utilisation). TCustomNachweisHelper::FillReport picks the one writer
// for the verification's kind from a table; the writers only turn stored numbers into rows.
//
// Writers talk to a TNachweisSink, so the same block goes into the report's pipe container
// (TPlomNachweisSink) or into a recording list in the tests.

#include <functional>
#include <string>
#include <vector>

#include "calc/custom_nachweis.h"
#include "calc/nachweis_kind.h"
#include "model/enums/anchor_types.h"

namespace anchor::report {

class TCustomPlomReport;

/// What a writer emits, in order.
class TNachweisSink {
 public:
  virtual ~TNachweisSink() = default;
  virtual void H2(const std::string& aText) = 0;
  virtual void Formel(const std::string& aFormel) = 0;
  /// One verification table: heads 1..n (an empty head leaves its column unset), then its
  /// only row.
  virtual void Tabelle(const std::vector<std::string>& aHeads, const std::vector<std::string>& aRow) = 0;
};

/// Into the pipe container of the report's print bridge: each element is moved into the open
/// container right after it is made; heads through SetFormel, the row through AddValues.
class TPlomNachweisSink final : public TNachweisSink {
 public:
  explicit TPlomNachweisSink(TCustomPlomReport& aReport) : FReport(aReport) {}
  void H2(const std::string& aText) override;
  void Formel(const std::string& aFormel) override;
  void Tabelle(const std::vector<std::string>& aHeads, const std::vector<std::string>& aRow) override;

 private:
  TCustomPlomReport& FReport;
};

/// What a writer may ask of the report beyond the sink.
struct TNachweisReportContext {
  bool FIsCracked = false;  // the current material
  // The ACI 318 writers: the edition of the current design case, the selected anchor and
  // whether the concrete breakout in tension is evaluated.
  model::TDesignMethodACI318Type FDesignMethodACI318 = model::TDesignMethodACI318Type::dmACI318_None;
  bool FIsMechanicalAnchor = false;
  bool FPullOutUsesConcreteFactor = false;  // of a mechanical anchor
  bool FDoNotEvaluateConcreteTension = false;
};

using TNachweisWriter =
    std::function<void(const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink, const TNachweisReportContext&)>;

class TCustomNachweisHelper {
 public:
  TCustomNachweisHelper() = delete;

  /// Hands the verification to the writer of its kind. A kind without a writer writes
  /// nothing, except the performed kinds that count for the verdict but have no own block
  /// (the TR 029 displacements, the lever-arm steel kinds): those get heading and utilisation.
  static void FillReport(const calc::TCustomNachweis& aNachweis, TNachweisSink& aSink,
                         const TNachweisReportContext& aContext = {});
  static void FillReport(const calc::TCustomNachweis& aNachweis, TCustomPlomReport& aReport,
                         const TNachweisReportContext& aContext = {});
  /// Whether FillReport writes anything for the kind.
  static bool HasWriter(calc::TNachweisKind aKind);
  /// Registers (or replaces) the writer of the kinds; the TR 029 and ACI 318 writers are built in.
  static void RegisterWriter(std::initializer_list<calc::TNachweisKind> aKinds, TNachweisWriter aWriter);
};

// --- the shared formats, with the program's format settings

/// "%.2f"; "∞" for ±∞, NaN and the undetermined -1 (all read as not fulfilled).
std::string FormatEta(double aEta);
/// A factor without unit with the digits it has: at least two decimals, up to four, no
/// trailing zeros past two (0.70, 0.525, 0.4875).
std::string FormatFactor(double aValue);
/// "%.3f" (ψ factors of the ACI 318 writers).
std::string FormatPsi(double aValue);
/// "%.0f".
std::string FormatWhole(double aValue);
/// Radians shown in degrees, "%.2f".
std::string FormatAngle(double aRadians);
/// aValue with aDecimals decimals, trailing zeros dropped down to aMinDecimals.
std::string FormatDigits(double aValue, int aMinDecimals, int aDecimals);

/// A factor printed beside a product it enters. A checking engineer multiplies the printed
/// factor as it stands (the quantities beside it are rounded to their unit), so the factor
/// keeps its usual digits only where the product of the printed values stays within the
/// printed product's last digit; otherwise it gets the digits it needs.
struct TProductFactor {
  double Value;
  int MinDecimals;     // always shown
  int Decimals;        // kept where they suffice
  int MaxDecimals;     // at most
  double Sensitivity;  // relative change of the product per unit of the factor

  /// FormatFactor's digits (up to six where needed); a multiplier or a divisor.
  static TProductFactor Factor(double aValue);
  /// Φ and Φ_seismic: always FormatFactor, the digits they have.
  static TProductFactor Phi(double aValue);
  /// FormatPsi's three decimals.
  static TProductFactor Psi(double aValue);
  /// FormatWhole's no decimals (k_c, k_cp).
  static TProductFactor Whole(double aValue);
  /// Two decimals always (the k_cp of the mechanical group pry-out).
  static TProductFactor Fixed2(double aValue);
  /// An exponent of aBase (in the unit the printed base has), FormatFactor's digits.
  static TProductFactor Exponent(double aValue, double aBase);
};

/// The texts of the factors of one product whose printed text is aProduct; a product that is
/// no number leaves every factor at its usual digits.
std::vector<std::string> FormatProductFactors(const std::vector<TProductFactor>& aFactors, const std::string& aProduct);

/// " (Controlling anchor: 3)" / " (Controlling anchors: 1, 2)"; empty for an empty list.
std::string GoverningAnchorsSuffix(const std::string& aAnchorList);
/// τ_{k,cr} in cracked, τ_{k,uncr} in uncracked concrete.
std::string BondStrengthSymbol(const TNachweisReportContext& aContext);

/// Fills the "%s" (and "%g", given as text) of a formula text in order (a hole without
/// argument stays as it is).
std::string FillFormel(const std::string& aFormat, const std::vector<std::string>& aValues);

/// The text shown for a value that cannot be formed (a zero divisor, an infinite result).
inline constexpr const char* kNoValue = "\u2013";

}  // namespace anchor::report
