#pragma once
// Job-site test evaluation (unit CalcBaustellenversuche).
//
// Characteristic resistances from tests on the building site instead of, or capped by, the
// approval (ETA) values: pull-out series (Auszug), acceptance tests (Abnahme), proof-load tests
// (Probe) and direct input (Eingabe), one class per guideline edition. Each object holds its
// inputs, computes Result_NRk and Result_VRk with Calc and writes its derivation into the
// verification report with UpdateReport. Forces in kN, a_dist and h_ef in mm, the rest plain
// numbers.
//
// Calc checks its inputs first: a test series too short for the formula of its guideline (a
// pull-out series of fewer than 5 values, two acceptance tests, no test at all) or a divisor of
// zero (β, h_ef, N_Rk,ETA where a formula divides by it) raise EBaustellenTestError with a
// message that names the problem, and nothing is changed. InputError gives the same text
// without raising, for checks before a calculation.
//
// A calculation result owns at most one evaluation, persisted as its member
// "FBaustellenTestResult" with the field names below as keys.

#include "calc/custom_nachweis.h"
#include "calc/nachweis_fields.h"
#include "core/units/unit_helper.h"
#include "model/enums/duebel_types.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

using model::TWiderstandsermittlungType;

/// Inputs that the evaluation of a guideline cannot work with.
class EBaustellenTestError : public std::runtime_error {
 public:
  explicit EBaustellenTestError(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

// Accessors for fields whose property name is not the field name without its "F".
#define CALC_PROPERTY_OF(Type, Name, Field) \
  Type Name() const { return Field; }       \
  void Set##Name(Type aValue) { Field = aValue; }

// UseTestN and UseTestV are the user's choice of series: a copy keeps the target's.
#define TCustomBaustellenTestResult_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)                       \
  X(F, TWiderstandsermittlungType, WiderstandsermittlungType, TWiderstandsermittlungType::ETAG029) \
  X(F, double, beta, 0.0)                                                                          \
  X(F, double, NRk_ETA, 0.0)                                                                       \
  X(F, double, VRk_ETA, 0.0)                                                                       \
  X(F, double, Result_NRk, 0.0)                                                                    \
  X(F, double, Result_VRk, 0.0)                                                                    \
  X(F, double, GammaM, 0.0)                                                                        \
  X_BY_CLASS(F, bool, UseTestN, true)                                                              \
  X_BY_CLASS(F, bool, UseTestV, true)                                                              \
  X(F, std::vector<std::string>, ReportList, )
class TCustomBaustellenTestResult : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResult);

 public:
  TCustomBaustellenTestResult();

  void Assign(const TCustomNachweis& aSource) override;
  /// Writes the lines of the class from the fields as they stand (Calc is not called).
  void UpdateReport(TReportFormat aReportFormat) final;
  /// Rebuilds the plain text lines of ReportList.
  virtual void UpdateReportList();

  /// Computes the results, or raises EBaustellenTestError (see InputError) and changes nothing.
  void Calc();
  /// Why Calc cannot evaluate the inputs; empty when it can.
  virtual std::string InputError() const { return {}; }

  /// One-sided tolerance factor of the 5 % fractile at 90 % confidence for n test values; 0 for
  /// counts the table does not hold.
  static double KsFactor(int n);

  /// Each value, as the unit kind says, with its symbol and aAdditionalDecimalPlaces[i] extra
  /// decimals (0 beyond the array), replaces the first "%v" (any case) left in the text.
  std::string ValueStr(std::string_view aFormatStr, const std::vector<double>& aValues,
                       const std::vector<core::TFormatUnit>& aUnits,
                       const std::vector<int>& aAdditionalDecimalPlaces = {}) const;

  CALC_FIELD_MEMBERS(TCustomBaustellenTestResult_FIELDS)

 protected:
  virtual void DoCalc() = 0;
  /// The lines of the class, after the report was emptied.
  virtual void AddReportLines() {}

  // --- shared rules ---
  /// min(0.4 + a_dist / (5 h_ef); 1).
  static double AlphaDistOf(double aAdist, double aHef);
  /// V_Rk,ETA is less than N_Rk,ETA and not the same within the tolerance.
  bool VRkLessThanNRk() const;
  /// The shear result from the tension result by the ratio of the approval values.
  void ApplyRatioRule();
  /// Result_VRk is not zero.
  bool HasShearResult() const;

  // --- input checks; each gives the message or "" ---
  static std::string PullOutCountError(int aCount, bool aShear);
  static std::string AcceptanceCountError(int aCount);
  std::string BetaError() const;
  static std::string HefError(double aHef);
  std::string NRkEtaError() const;

  // --- texts of the report ---
  std::string F(double aForce) const;   // force with the unit
  std::string L(double aLength) const;  // length given in mm, with the unit
  std::string P(double aNumber) const;  // bare number, two decimals
  /// The pattern filled printf-style with the process's number settings.
  std::string Fmt(std::string_view aPattern, std::initializer_list<TFormatArg> aValues) const;
  /// ValueStr(pattern, [c], [fu_None]).
  std::string WithFactor(std::string_view aPattern, double c) const;
  void Line(const std::string& aZeichen, const std::string& aFormel, const std::string& aErgebnis, TLineType aKind,
            const std::string& aRef = {}, const std::string& aOp = "=");
  void BlankLine();
  /// The shear lines chosen by the ratio rule (the closing result line is the caller's).
  void RatioLines(const std::string& aZeichen, const std::string& aLessFormel, const std::string& aLessRef,
                  const std::string& aNotLessFormel, const std::string& aNotLessRef, TLineType aKind);
};
// The evaluation copies the results, not the fields of the verification it stands for.
CALC_NACHWEIS_DESCRIBE_FIELDS(TCustomBaustellenTestResult, "CalcBaustellenversuche", TCustomNachweis,
                              TCustomBaustellenTestResult_FIELDS, false)

// ---------------------------------------------------------------- pull-out tests

#define TCustomBaustellenTestResultAuszug_FIELDS(X, ...) \
  X(F, double, NRm, 0.0)                            \
  X(F, double, N1, 0.0)                             \
  X(F, double, vN, 0.0)                             \
  X(F, int, AnzahlTestwerteN, 0)                    \
  X(F, double, ksN, 0.0)
class TCustomBaustellenTestResultAuszug : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultAuszug);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomBaustellenTestResultAuszug_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomBaustellenTestResultAuszug, "CalcBaustellenversuche", TCustomBaustellenTestResult, TCustomBaustellenTestResultAuszug_FIELDS)

/// ETAG 029 Annex B and the DIBt edition of 2016, chosen by WiderstandsermittlungType; any
/// other type evaluates nothing.
class TBaustellenTestResultAuszug2016 : public TCustomBaustellenTestResultAuszug {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAuszug2016);

 public:
  std::string InputError() const override;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAuszug2016, "CalcBaustellenversuche", TCustomBaustellenTestResultAuszug) {}

/// TR 051 (2018): half the test value N_1 whatever the count.
class TBaustellenTestResultAuszugTR051_2018 : public TCustomBaustellenTestResultAuszug {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAuszugTR051_2018);

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAuszugTR051_2018, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultAuszug) {}

/// TR 053 (2016) for injection anchors, with the fixed factors 3.4 and 2.57.
class TBaustellenTestResultAuszugInjectionTR053_2016 : public TCustomBaustellenTestResultAuszug {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAuszugInjectionTR053_2016);

 public:
  std::string InputError() const override;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAuszugInjectionTR053_2016, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultAuszug) {}

#define TCustomBaustellenTestResultAuszug2019_FIELDS(X, ...) \
  X(F, int, AnzahlTestwerteV, 0)                        \
  X(F, double, ksv, 0.0)                                \
  X(F, double, V1, 0.0)                                 \
  X(F, double, VRm, 0.0)                                \
  X(F, double, vV, 0.0)
/// The 2019 editions evaluate a shear series the same way.
class TCustomBaustellenTestResultAuszug2019 : public TCustomBaustellenTestResultAuszug {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultAuszug2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomBaustellenTestResultAuszug2019_FIELDS)
  CALC_PROPERTY_OF(double, ksV, Fksv)
};
CALC_NACHWEIS_DESCRIBE(TCustomBaustellenTestResultAuszug2019, "CalcBaustellenversuche", TCustomBaustellenTestResultAuszug, TCustomBaustellenTestResultAuszug2019_FIELDS)

#define TBaustellenTestResultAuszugInjection2019_FIELDS(X, ...) \
  X(F, double, AlphaDist, 0.0)                             \
  X(F, double, adist, 0.0)                                 \
  X(F, double, hef, 0.0)
class TBaustellenTestResultAuszugInjection2019 : public TCustomBaustellenTestResultAuszug2019 {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAuszugInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  void UpdateReportList() override;
  std::string InputError() const override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultAuszugInjection2019_FIELDS)
  CALC_PROPERTY_OF(double, aDist, Fadist)

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultAuszugInjection2019, "CalcBaustellenversuche", TCustomBaustellenTestResultAuszug2019, TBaustellenTestResultAuszugInjection2019_FIELDS)

/// Plastic anchors (2019): no β, the factor 0.6 and one approval value F_Rk,ETA in the report.
class TBaustellenTestResultAuszugPlastic2019 : public TCustomBaustellenTestResultAuszug2019 {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAuszugPlastic2019);

 public:
  std::string InputError() const override;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAuszugPlastic2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultAuszug2019) {}

// ---------------------------------------------------------------- acceptance tests

#define TCustomBaustellenTestResultAbnahme_FIELDS(X, ...)    \
  X(F, double, Nu_m, 0.0) /* N_u,1 when there is one test */ \
  X(F, double, NpA, 0.0)                                     \
  X(F, double, alpha_Probe, 0.0)                             \
  X(F, double, NEd, 0.0)                                     \
  X(F, double, NpAmin, 0.0)                                  \
  X(F, int, AnzahlTestwerteN, 0)
class TCustomBaustellenTestResultAbnahme : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultAbnahme);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomBaustellenTestResultAbnahme_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomBaustellenTestResultAbnahme, "CalcBaustellenversuche", TCustomBaustellenTestResult, TCustomBaustellenTestResultAbnahme_FIELDS)

class TBaustellenTestResultAbnahme2016 : public TCustomBaustellenTestResultAbnahme {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAbnahme2016);

 public:
  std::string InputError() const override;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAbnahme2016, "CalcBaustellenversuche", TCustomBaustellenTestResultAbnahme) {}

#define TBaustellenTestResultAbnahmeInjection2019_FIELDS(X, ...) \
  X(F, double, hef, 0.0)                                    \
  X(F, double, adist, 0.0)                                  \
  X(F, double, AlphaDist, 0.0)                              \
  X(F, double, FaktorAnzahl, 0.0)
class TBaustellenTestResultAbnahmeInjection2019 : public TCustomBaustellenTestResultAbnahme {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAbnahmeInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultAbnahmeInjection2019_FIELDS)

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultAbnahmeInjection2019, "CalcBaustellenversuche", TCustomBaustellenTestResultAbnahme, TBaustellenTestResultAbnahmeInjection2019_FIELDS)

// ---------------------------------------------------------------- proof-load tests

#define TCustomBaustellenTestResultProbe_FIELDS(X, ...)                   \
  X(F, double, NppTest, 0.0)                                              \
  X(F, double, Nppmin, 0.0)                                               \
  X(F, double, Npp, 0.0)                                                  \
  X(F, double, VRkc_par, 0.0) /* kept and copied; no formula reads it */  \
  X(F, double, VRkc_perp, 0.0) /* kept and copied; no formula reads it */ \
  X(F, double, NEd, 0.0)
class TCustomBaustellenTestResultProbe : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultProbe);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TCustomBaustellenTestResultProbe_FIELDS)
};
CALC_NACHWEIS_DESCRIBE(TCustomBaustellenTestResultProbe, "CalcBaustellenversuche", TCustomBaustellenTestResult, TCustomBaustellenTestResultProbe_FIELDS)

/// ETAG 029 Annex B and the DIBt edition of 2016, chosen by WiderstandsermittlungType.
class TBaustellenTestResultProbe2016 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbe2016);

 public:
  std::string InputError() const override;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultProbe2016, "CalcBaustellenversuche", TCustomBaustellenTestResultProbe) {}

#define TBaustellenTestResultProbeInjection2019_FIELDS(X, ...) \
  X(F, double, Vp, 0.0)                                   \
  X(F, double, Vpmin, 0.0)                                \
  X(F, double, Ved, 0.0)                                  \
  X(F, double, VpTest, 0.0)                               \
  X(F, double, AlphaDist, 0.0)                            \
  X(F, double, adist, 0.0)                                \
  X(F, double, hef, 0.0)
class TBaustellenTestResultProbeInjection2019 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbeInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultProbeInjection2019_FIELDS)
  CALC_PROPERTY_OF(double, VEd, FVed)

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultProbeInjection2019, "CalcBaustellenversuche", TCustomBaustellenTestResultProbe, TBaustellenTestResultProbeInjection2019_FIELDS)

#define TBaustellenTestResultProbeInjectionTR053_2016_FIELDS(X, ...) \
  X(F, double, Npmin, 0.0)                                      \
  X(F, double, Nptest, 0.0)
class TBaustellenTestResultProbeInjectionTR053_2016 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbeInjectionTR053_2016);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultProbeInjectionTR053_2016_FIELDS)

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultProbeInjectionTR053_2016, "CalcBaustellenversuche", TCustomBaustellenTestResultProbe, TBaustellenTestResultProbeInjectionTR053_2016_FIELDS)

#define TBaustellenTestResultProbePlastic2019_FIELDS(X, ...) \
  X(F, int, AnzahlTestwerteN, 0)                        \
  X(F, double, ksn, 0.0)                                \
  X(F, double, n1, 0.0)                                 \
  X(F, double, NRm, 0.0)                                \
  X(F, double, vn, 0.0)                                 \
  X(F, double, Vp, 0.0)                                 \
  X(F, double, Vpmin, 0.0)                              \
  X(F, double, Ved, 0.0)                                \
  X(F, double, VpTest, 0.0)
/// Plastic anchors (2019): tension from a pull-out series, shear from a proof load. Plastic
/// anchors have one characteristic resistance F_Rk,ETA for every load direction, held in
/// NRk_ETA, so the shear formulas take it as well.
class TBaustellenTestResultProbePlastic2019 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbePlastic2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultProbePlastic2019_FIELDS)
  CALC_PROPERTY_OF(double, N1, Fn1)
  CALC_PROPERTY_OF(double, VEd, FVed)

 protected:
  void DoCalc() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultProbePlastic2019, "CalcBaustellenversuche", TCustomBaustellenTestResultProbe, TBaustellenTestResultProbePlastic2019_FIELDS)

// ---------------------------------------------------------------- direct input

#define TBaustellenTestResultEingabe2016_FIELDS(X, ...) \
  X(F, double, FRK, 0.0)
/// One entered resistance for tension and shear, without a cap.
class TBaustellenTestResultEingabe2016 : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultEingabe2016);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultEingabe2016_FIELDS)

 protected:
  void DoCalc() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultEingabe2016, "CalcBaustellenversuche", TCustomBaustellenTestResult, TBaustellenTestResultEingabe2016_FIELDS)

#define TBaustellenTestResultEingabeInjection2019_FIELDS(X, ...) \
  X(F, double, NRK, 0.0)                                    \
  X(F, double, VRK, 0.0)
class TBaustellenTestResultEingabeInjection2019 : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultEingabeInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultEingabeInjection2019_FIELDS)

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultEingabeInjection2019, "CalcBaustellenversuche", TCustomBaustellenTestResult, TBaustellenTestResultEingabeInjection2019_FIELDS)

#define TBaustellenTestResultEingabePlastic2019_FIELDS(X, ...) \
  X(F, double, NRK, 0.0)                                  \
  X(F, double, VRK, 0.0)
class TBaustellenTestResultEingabePlastic2019 : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultEingabePlastic2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_FIELD_MEMBERS(TBaustellenTestResultEingabePlastic2019_FIELDS)

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_DESCRIBE(TBaustellenTestResultEingabePlastic2019, "CalcBaustellenversuche", TCustomBaustellenTestResult, TBaustellenTestResultEingabePlastic2019_FIELDS)

#undef CALC_PROPERTY_OF

}  // namespace calc
