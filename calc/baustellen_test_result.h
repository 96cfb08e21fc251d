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

  CALC_PROPERTY(TWiderstandsermittlungType, WiderstandsermittlungType, TWiderstandsermittlungType::ETAG029);
  CALC_PROPERTY(double, beta, 0.0);
  CALC_PROPERTY(double, NRk_ETA, 0.0);
  CALC_PROPERTY(double, VRk_ETA, 0.0);
  CALC_PROPERTY(double, Result_NRk, 0.0);
  CALC_PROPERTY(double, Result_VRk, 0.0);
  CALC_PROPERTY(double, GammaM, 0.0);
  CALC_PROPERTY(bool, UseTestN, true);
  CALC_PROPERTY(bool, UseTestV, true);
  const std::vector<std::string>& ReportList() const { return FReportList; }
  std::vector<std::string> FReportList;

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
CALC_NACHWEIS_PERSIST(TCustomBaustellenTestResult, "CalcBaustellenversuche", TCustomNachweis) {
  using T = TCustomBaustellenTestResult;
  d.Field("FWiderstandsermittlungType", &T::FWiderstandsermittlungType);
  d.Field("Fbeta", &T::Fbeta);
  d.Field("FNRk_ETA", &T::FNRk_ETA);
  d.Field("FVRk_ETA", &T::FVRk_ETA);
  d.Field("FResult_NRk", &T::FResult_NRk);
  d.Field("FResult_VRk", &T::FResult_VRk);
  d.Field("FGammaM", &T::FGammaM);
  d.Field("FUseTestN", &T::FUseTestN);
  d.Field("FUseTestV", &T::FUseTestV);
  d.Field("FReportList", &T::FReportList);
}

// ---------------------------------------------------------------- pull-out tests

class TCustomBaustellenTestResultAuszug : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultAuszug);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(double, NRm, 0.0);
  CALC_PROPERTY(double, N1, 0.0);
  CALC_PROPERTY(double, vN, 0.0);
  CALC_PROPERTY(int, AnzahlTestwerteN, 0);
  CALC_PROPERTY(double, ksN, 0.0);
};
CALC_NACHWEIS_PERSIST(TCustomBaustellenTestResultAuszug, "CalcBaustellenversuche", TCustomBaustellenTestResult) {
  using T = TCustomBaustellenTestResultAuszug;
  d.Field("FNRm", &T::FNRm);
  d.Field("FN1", &T::FN1);
  d.Field("FvN", &T::FvN);
  d.Field("FAnzahlTestwerteN", &T::FAnzahlTestwerteN);
  d.Field("FksN", &T::FksN);
}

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

/// The 2019 editions evaluate a shear series the same way.
class TCustomBaustellenTestResultAuszug2019 : public TCustomBaustellenTestResultAuszug {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultAuszug2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(int, AnzahlTestwerteV, 0);
  CALC_PROPERTY_OF(double, ksV, Fksv)
  CALC_PROPERTY(double, V1, 0.0);
  CALC_PROPERTY(double, VRm, 0.0);
  CALC_PROPERTY(double, vV, 0.0);
  double Fksv = 0.0;
};
CALC_NACHWEIS_PERSIST(TCustomBaustellenTestResultAuszug2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultAuszug) {
  using T = TCustomBaustellenTestResultAuszug2019;
  d.Field("FAnzahlTestwerteV", &T::FAnzahlTestwerteV);
  d.Field("Fksv", &T::Fksv);
  d.Field("FV1", &T::FV1);
  d.Field("FVRm", &T::FVRm);
  d.Field("FvV", &T::FvV);
}

class TBaustellenTestResultAuszugInjection2019 : public TCustomBaustellenTestResultAuszug2019 {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAuszugInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  void UpdateReportList() override;
  std::string InputError() const override;

  CALC_PROPERTY(double, AlphaDist, 0.0);
  CALC_PROPERTY_OF(double, aDist, Fadist)
  CALC_PROPERTY(double, hef, 0.0);
  double Fadist = 0.0;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAuszugInjection2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultAuszug2019) {
  using T = TBaustellenTestResultAuszugInjection2019;
  d.Field("FAlphaDist", &T::FAlphaDist);
  d.Field("Fadist", &T::Fadist);
  d.Field("Fhef", &T::Fhef);
}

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

class TCustomBaustellenTestResultAbnahme : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultAbnahme);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(double, Nu_m, 0.0);  // N_u,1 when there is one test
  CALC_PROPERTY(double, NpA, 0.0);
  CALC_PROPERTY(double, alpha_Probe, 0.0);
  CALC_PROPERTY(double, NEd, 0.0);
  CALC_PROPERTY(double, NpAmin, 0.0);
  CALC_PROPERTY(int, AnzahlTestwerteN, 0);
};
CALC_NACHWEIS_PERSIST(TCustomBaustellenTestResultAbnahme, "CalcBaustellenversuche", TCustomBaustellenTestResult) {
  using T = TCustomBaustellenTestResultAbnahme;
  d.Field("FNu_m", &T::FNu_m);
  d.Field("FNpA", &T::FNpA);
  d.Field("Falpha_Probe", &T::Falpha_Probe);
  d.Field("FNEd", &T::FNEd);
  d.Field("FNpAmin", &T::FNpAmin);
  d.Field("FAnzahlTestwerteN", &T::FAnzahlTestwerteN);
}

class TBaustellenTestResultAbnahme2016 : public TCustomBaustellenTestResultAbnahme {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAbnahme2016);

 public:
  std::string InputError() const override;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAbnahme2016, "CalcBaustellenversuche", TCustomBaustellenTestResultAbnahme) {}

class TBaustellenTestResultAbnahmeInjection2019 : public TCustomBaustellenTestResultAbnahme {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultAbnahmeInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_PROPERTY(double, hef, 0.0);
  CALC_PROPERTY(double, adist, 0.0);
  CALC_PROPERTY(double, AlphaDist, 0.0);
  CALC_PROPERTY(double, FaktorAnzahl, 0.0);

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultAbnahmeInjection2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultAbnahme) {
  using T = TBaustellenTestResultAbnahmeInjection2019;
  d.Field("Fhef", &T::Fhef);
  d.Field("Fadist", &T::Fadist);
  d.Field("FAlphaDist", &T::FAlphaDist);
  d.Field("FFaktorAnzahl", &T::FFaktorAnzahl);
}

// ---------------------------------------------------------------- proof-load tests

class TCustomBaustellenTestResultProbe : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TCustomBaustellenTestResultProbe);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(double, NppTest, 0.0);
  CALC_PROPERTY(double, Nppmin, 0.0);
  CALC_PROPERTY(double, Npp, 0.0);
  CALC_PROPERTY(double, VRkc_par, 0.0);   // kept and copied; no formula reads it
  CALC_PROPERTY(double, VRkc_perp, 0.0);  // kept and copied; no formula reads it
  CALC_PROPERTY(double, NEd, 0.0);
};
CALC_NACHWEIS_PERSIST(TCustomBaustellenTestResultProbe, "CalcBaustellenversuche", TCustomBaustellenTestResult) {
  using T = TCustomBaustellenTestResultProbe;
  d.Field("FNppTest", &T::FNppTest);
  d.Field("FNppmin", &T::FNppmin);
  d.Field("FNpp", &T::FNpp);
  d.Field("FVRkc_par", &T::FVRkc_par);
  d.Field("FVRkc_perp", &T::FVRkc_perp);
  d.Field("FNEd", &T::FNEd);
}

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

class TBaustellenTestResultProbeInjection2019 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbeInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_PROPERTY(double, Vp, 0.0);
  CALC_PROPERTY(double, Vpmin, 0.0);
  CALC_PROPERTY_OF(double, VEd, FVed)
  CALC_PROPERTY(double, VpTest, 0.0);
  CALC_PROPERTY(double, AlphaDist, 0.0);
  CALC_PROPERTY(double, adist, 0.0);
  CALC_PROPERTY(double, hef, 0.0);
  double FVed = 0.0;

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultProbeInjection2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultProbe) {
  using T = TBaustellenTestResultProbeInjection2019;
  d.Field("FVp", &T::FVp);
  d.Field("FVpmin", &T::FVpmin);
  d.Field("FVed", &T::FVed);
  d.Field("FVpTest", &T::FVpTest);
  d.Field("FAlphaDist", &T::FAlphaDist);
  d.Field("Fadist", &T::Fadist);
  d.Field("Fhef", &T::Fhef);
}

class TBaustellenTestResultProbeInjectionTR053_2016 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbeInjectionTR053_2016);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_PROPERTY(double, Npmin, 0.0);
  CALC_PROPERTY(double, Nptest, 0.0);

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultProbeInjectionTR053_2016, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultProbe) {
  using T = TBaustellenTestResultProbeInjectionTR053_2016;
  d.Field("FNpmin", &T::FNpmin);
  d.Field("FNptest", &T::FNptest);
}

/// Plastic anchors (2019): tension from a pull-out series, shear from a proof load. Plastic
/// anchors have one characteristic resistance F_Rk,ETA for every load direction, held in
/// NRk_ETA, so the shear formulas take it as well.
class TBaustellenTestResultProbePlastic2019 : public TCustomBaustellenTestResultProbe {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultProbePlastic2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;
  std::string InputError() const override;

  CALC_PROPERTY(int, AnzahlTestwerteN, 0);
  CALC_PROPERTY(double, ksn, 0.0);
  CALC_PROPERTY_OF(double, N1, Fn1)
  CALC_PROPERTY(double, NRm, 0.0);
  CALC_PROPERTY(double, vn, 0.0);
  CALC_PROPERTY(double, Vp, 0.0);
  CALC_PROPERTY(double, Vpmin, 0.0);
  CALC_PROPERTY_OF(double, VEd, FVed)
  CALC_PROPERTY(double, VpTest, 0.0);
  double Fn1 = 0.0;
  double FVed = 0.0;

 protected:
  void DoCalc() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultProbePlastic2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResultProbe) {
  using T = TBaustellenTestResultProbePlastic2019;
  d.Field("FAnzahlTestwerteN", &T::FAnzahlTestwerteN);
  d.Field("Fksn", &T::Fksn);
  d.Field("Fn1", &T::Fn1);
  d.Field("FNRm", &T::FNRm);
  d.Field("Fvn", &T::Fvn);
  d.Field("FVp", &T::FVp);
  d.Field("FVpmin", &T::FVpmin);
  d.Field("FVed", &T::FVed);
  d.Field("FVpTest", &T::FVpTest);
}

// ---------------------------------------------------------------- direct input

/// One entered resistance for tension and shear, without a cap.
class TBaustellenTestResultEingabe2016 : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultEingabe2016);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(double, FRK, 0.0);

 protected:
  void DoCalc() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultEingabe2016, "CalcBaustellenversuche", TCustomBaustellenTestResult) {
  d.Field("FFRK", &TBaustellenTestResultEingabe2016::FFRK);
}

class TBaustellenTestResultEingabeInjection2019 : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultEingabeInjection2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(double, NRK, 0.0);
  CALC_PROPERTY(double, VRK, 0.0);

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultEingabeInjection2019, "CalcBaustellenversuche",
                      TCustomBaustellenTestResult) {
  d.Field("FNRK", &TBaustellenTestResultEingabeInjection2019::FNRK);
  d.Field("FVRK", &TBaustellenTestResultEingabeInjection2019::FVRK);
}

class TBaustellenTestResultEingabePlastic2019 : public TCustomBaustellenTestResult {
  CALC_NACHWEIS_CLASS(TBaustellenTestResultEingabePlastic2019);

 public:
  void Assign(const TCustomNachweis& aSource) override;

  CALC_PROPERTY(double, NRK, 0.0);
  CALC_PROPERTY(double, VRK, 0.0);

 protected:
  void DoCalc() override;
  void AddReportLines() override;
};
CALC_NACHWEIS_PERSIST(TBaustellenTestResultEingabePlastic2019, "CalcBaustellenversuche", TCustomBaustellenTestResult) {
  d.Field("FNRK", &TBaustellenTestResultEingabePlastic2019::FNRK);
  d.Field("FVRK", &TBaustellenTestResultEingabePlastic2019::FVRK);
}

#undef CALC_PROPERTY_OF

}  // namespace calc
