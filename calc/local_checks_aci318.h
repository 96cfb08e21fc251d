#pragma once
// Local checks of the ACI 318 design method (editions 2008, 2011 and 2014 run the same checks).
//
// Lengths are compared in the unit of the anchor's unit system (inches or millimetres), the
// unit its current data set is given in; texts show them in the display length unit.

#include "calc/local_plausibilities.h"
#include "core/units/unit_enums.h"

#include <functional>

namespace model {
class TCustomDuebel_ACI318;
class TCustomAnchorData_ACI318;
class TTemperaturbereichACI318;
}  // namespace model

namespace calc {

class TCustomCalcParameterACI318;

class TCustomLocalPlausibilityACI318 : public TCustomLocalPlausibilities {
 public:
  using TCustomLocalPlausibilities::TCustomLocalPlausibilities;

  double GetDnom() const override;
  void CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) override;
  void CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) override;

  /// c1, c2, s1, s2 from the data formulas for the data hef (h_ef of a mechanical anchor,
  /// h_ef_min of an adhesive one). A formula the parser cannot evaluate raises EParserException.
  static TMinValues CalcCminSmin(const model::TCustomDuebel_ACI318& aDuebel);
  /// The same for ahef, taken in the unit of the anchor's unit system.
  static TMinValues CalcCminSmin(const model::TCustomDuebel_ACI318& aDuebel, const model::TLengthCustomValue& ahef);

  const model::TCustomDuebel_ACI318* Duebel() const;
  const TCustomCalcParameterACI318* CalcParameter() const;

 protected:
  // Before the calculation.
  void CheckCmin();
  void CheckSmin();
  void CheckHmin();
  void CheckCondition();
  void CheckBondStrength();
  void CheckTemperatureRange();
  void CheckConcreteStrength();
  void CheckSeismicCategory();
  void CheckInstallDirection();
  void CheckSeismicConcrete();
  void CheckSeismicShear();
  void CheckConcreteCondition();
  void CheckContinuousInspection();
  void CheckBreakoutTension();
  void CheckCminSmin();
  void CheckKlemmung();
  void CheckAbstandsmontage();
  // After the calculation.
  void CheckHminHef();
  void CheckCminHef();
  void CheckSminHef();
  void CheckCminSminHef();
  void CheckHefMin();
  void CheckHefMax();
  void CheckSeismicTensionType();

 private:
  const model::TCustomAnchorData_ACI318* Data() const;
  bool IsAdhesive() const;
  bool IsMechanical() const;
  /// The data hef in the anchor's unit.
  double DataHef() const;
  /// The range of an adhesive anchor's data for the short- and long-term temperature.
  const model::TTemperaturbereichACI318* TemperatureRange() const;
  bool SeismicCDEF() const;
  core::TLengthUnit AnchorUnit() const;
  /// aValue in the anchor's unit.
  double InAnchorUnit(const model::TLengthCustomValue& aValue) const;
  /// The depth the calculation uses: the user-defined one when the group asks for it, else
  /// the optimised one.
  const model::TLengthCustomValue& UsedHef() const;
  /// A length of the anchor's unit in the display unit with its suffix.
  std::string LengthText(double aValue) const;
  void AddLengths(const TLocalPlausibilityText& aText, TDuebelPlausibilityType aType,
                  std::initializer_list<double> aValues);
  /// Evaluates approval formulas; aEvaluate answers the damaged formula's text, or raises.
  /// A damaged formula becomes an error of aType for this anchor.
  bool Formula(TDuebelPlausibilityType aType, const std::function<std::string()>& aEvaluate);
  /// The text of the formulas that gave no number, empty when all did.
  std::string Damaged(const TMinValues& aMin) const;

  void DoCheckCmin(const TMinValues& aMin);
  void DoCheckSmin(const TMinValues& aMin);
  void DoCheckHmin(double aHef);
  void DoCheckCminSmin(const TMinValues& aMin);
};

/// The class-level entries of an edition: each call checks one candidate with a check object of
/// its own, made and freed for that call.
template <class TSelf>
class TLocalPlausibilityACI318Edition : public TCustomLocalPlausibilityACI318 {
 public:
  using TCustomLocalPlausibilityACI318::TCustomLocalPlausibilityACI318;
  using TCustomLocalPlausibilityACI318::CheckAfterCalc;
  using TCustomLocalPlausibilityACI318::CheckBeforCalc;

  static void CheckBeforCalc(const TCustomCalcParameter* aCalcParameter, TLocalCheckCandidate& aDuebelResult) {
    TSelf checks(aCalcParameter);
    checks.CheckBeforCalc(aDuebelResult);
  }
  static void CheckAfterCalc(const TCustomCalcParameter* aCalcParameter, TLocalCheckCandidate& aDuebelResult) {
    TSelf checks(aCalcParameter);
    checks.CheckAfterCalc(aDuebelResult);
  }
};

class TLocalPlausibilityACI318_08 : public TLocalPlausibilityACI318Edition<TLocalPlausibilityACI318_08> {
 public:
  using TLocalPlausibilityACI318Edition::TLocalPlausibilityACI318Edition;
};

class TLocalPlausibilityACI318_11 : public TLocalPlausibilityACI318Edition<TLocalPlausibilityACI318_11> {
 public:
  using TLocalPlausibilityACI318Edition::TLocalPlausibilityACI318Edition;
};

class TLocalPlausibilityACI318_14 : public TLocalPlausibilityACI318Edition<TLocalPlausibilityACI318_14> {
 public:
  using TLocalPlausibilityACI318Edition::TLocalPlausibilityACI318Edition;
};

}  // namespace calc
