#pragma once
// The ACI 318 calculation driver: walks the load combinations of a result and runs the
// verification steps of each load type in their fixed order. Mechanical anchors are evaluated
// at their h_ef for every combination; adhesive anchors optimise the depth from h_ef,min over
// the ultimate-limit-state combinations. The steps are virtual; the edition classes fill them.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/result.h"
#include "engines/aci318/factors_aci318.h"
#include "engines/common/custom_calc_beton.h"

#include <memory>

namespace engines::aci318 {

/// The three force subsets of one load combination, built from its default set.
struct TForceSubsets {
  std::unique_ptr<calc::TSchnittkraefte> A;  // |N| > 0: tension or compression
  std::unique_ptr<calc::TSchnittkraefte> B;  // N > 0: tension
  std::unique_ptr<calc::TSchnittkraefte> C;  // resultant shear > 0
};

class TCustomCalcACI318 : public common::TCustomCalcBeton {
 public:
  explicit TCustomCalcACI318(TEditionACI318 aEdition) : FEdition(aEdition) {}

  using common::TCustomCalc::Calc;
  virtual bool Calc(calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
                    calc::TDuebelResult& aResult);

  TEditionACI318 Edition() const { return FEdition; }

 protected:
  virtual void CalcLastkombination(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType,
                                   bool aLastanteilKleiner20Prozent) = 0;
  /// The steps of one load type on the subsets (no steps for fire, dynamic and accidental).
  void RunSteps(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType);
  static TForceSubsets BuildSubsets(const calc::TSchnittkraftList& aForces);

  TFactorsACI318 Factors() const;
  const calc::TCustomCalcParameterACI318& Parameter() const;
  /// Points the current lists at the verification lists of aCombination's load case.
  /// False when the combination has no load case to fill.
  bool SelectLastkombination(const calc::TLastKombination& aCombination, const calc::TSchnittkraftList*& aForces);
  /// Stores FEinschraubtiefe in aValue in the length unit of the unit system.
  void StoreDepth(calc::TLengthCustomValue& aValue, double aDepth) const;

  // Steps; the frame runs none of its own.
  virtual void CalcSteelFailureTension(const calc::TSchnittkraefte&) {}
  virtual void CalcConcreteBreakout(const calc::TSchnittkraefte&) {}
  virtual void CalcSteelFailureSeismicTension(const calc::TSchnittkraefte&) {}
  virtual void CalcConcreteBreakoutSeismic(const calc::TSchnittkraefte&) {}
  /// Pull-out (mechanical) or bond and sustained bond (adhesive).
  virtual void CalcAnchorTension(const calc::TSchnittkraefte&) {}
  virtual void CalcAnchorTensionSeismic(const calc::TSchnittkraefte&) {}
  virtual void CalcStaticShear(const calc::TSchnittkraefte&, const calc::TSchnittkraftList&) {}
  virtual void CalcSeismicShear(const calc::TSchnittkraefte&, const calc::TSchnittkraftList&) {}
  virtual void EntferneNichtMassgebende(model::TLoadType) {}
  virtual void Interaktion(bool /*aSeismic*/) {}

  calc::TCustomCalcDuebelACI318* FDuebel = nullptr;
  TEditionACI318 FEdition;
};

class TCalcACI318_Mechanical : public TCustomCalcACI318 {
 public:
  using TCustomCalcACI318::TCustomCalcACI318;
  bool Calc(calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
            calc::TDuebelResult& aResult) override;

 protected:
  void CalcLastkombination(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType,
                           bool aLastanteilKleiner20Prozent) override;
};

class TCalcACI318_Adhesive : public TCustomCalcACI318 {
 public:
  using TCustomCalcACI318::TCustomCalcACI318;
  bool Calc(calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
            calc::TDuebelResult& aResult) override;
  /// The largest depth of the optimisation: the anchor's h_ef,max, reduced until the product's
  /// minimum member thickness fits the member; never below h_ef,min.
  double GetHefMax() const;

 protected:
  void CalcLastkombination(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType,
                           bool aLastanteilKleiner20Prozent) override;
  const calc::TCalcDuebelACI318_Adhesive& Adhesive() const;

 private:
  void EvaluateCombinations(std::vector<double>& aRecordedDepths);

  bool FFesteEinschraubtiefe = false;
};

/// The calculation object an entry point uses for its edition and anchor kind.
std::unique_ptr<TCustomCalcACI318> CreateCalcACI318(TEditionACI318 aEdition, bool aAdhesive);

}  // namespace engines::aci318
