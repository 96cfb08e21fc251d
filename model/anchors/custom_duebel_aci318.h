#pragma once
// Anchors designed to ACI 318. Each keeps its characteristic data twice, in an imperial and a
// metric data set; the unit system selects the current one, and every dimensional answer
// comes from it.
//
// Data sets given through the Imperial and Metric writers belong to the caller (the mappers);
// the sets that CreateAnchorData makes belong to the anchor and go with it.

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/custom_duebel_america.h"
#include "model/anchors/duebel_list.h"
#include "model/formula/calc_formula.h"

namespace model {

class TExpressionParser;

/// A dimensional answer of an ACI 318 anchor that has no data set for it.
class EAnchorDataMissing : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The partner and its list; the data sets are the class's (their objects stay the target's
// own, filled by their Assign, and the unit system selects the current one through its writer).
#define TCUSTOMDUEBEL_ACI318_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)      \
  X_SHARED(F, TCustomDuebel_ACI318*, PartnerDuebel, nullptr)                \
  X_BY_CLASS(F, IDuebelList<TCustomDuebel_ACI318>, PartnerDuebelVerankerungstiefe, ) /* its own, refilled */

class TCustomDuebel_ACI318 : public TCustomDuebelAmerica {
  MODEL_FIELD_MEMBERS(TCustomDuebel_ACI318, TCUSTOMDUEBEL_ACI318_FIELDS)

 public:
  TCustomDuebel_ACI318();
  ~TCustomDuebel_ACI318() override;

  TCustomAnchorData_ACI318* Imperial() const { return fImperialData; }
  void SetImperial(TCustomAnchorData_ACI318* aValue) { ReplaceData(fImperialData, FOwnImperial, aValue); }
  TCustomAnchorData_ACI318* Metric() const { return fMetricData; }
  void SetMetric(TCustomAnchorData_ACI318* aValue) { ReplaceData(fMetricData, FOwnMetric, aValue); }
  /// The set of the current unit system; nullptr until SetUnitSystem selects one.
  TCustomAnchorData_ACI318* Current() const { return fCurrentData; }
  const IDuebelList<TCustomDuebel_ACI318>& PartnerDuebelVerankerungstiefe() const {
    return FPartnerDuebelVerankerungstiefe;
  }

  /// Makes the anchor's own imperial and metric data sets (of the class's kind), in place of
  /// those it had; here none.
  virtual void CreateAnchorData();
  virtual bool IsRebar() const { return false; }
  /// The temperature range for the short-term temperature; none here.
  virtual const TTemperaturbereichACI318* GetTemperaturbereich(double aKurzzeit) const { return nullptr; }

  /// A bonded anchor that is no rebar.
  bool IsThreadedRod() const { return IsAdhesiveAnchor() && !IsRebar(); }

  /// Prepares a parser for the data-set formulas: decimal comma, thousands point, argument
  /// separator semicolon. The data set's Evaluate reads a decimal point as a comma too.
  static void SetupParser(TExpressionParser& aParser);
  /// A product formula evaluated as a fresh parser so prepared evaluates it, with the named
  /// variables (compiled once per text and thread). ";" separates the arguments, so a point can
  /// only be a decimal mark: "1.5*hef" and "1,5*hef" read the same in every locale.
  using TFormulaVariable = TCalcFormulaClass::TVariable;
  static double EvaluateFormula(std::string_view aFormula, std::initializer_list<TFormulaVariable> aVariables);

  // --- overrides

  /// The data sets take the source's values (the own set objects stay), then the unit system
  /// is set through SetUnitSystem; partner and partner list are copied.
  void Assign(const TDBObject& aSource) override;
  double GetdfDurchsteck() const override { return CurrentData().dfDurchsteck(); }
  double GetdfVorsteck() const override { return CurrentData().dfVorsteck(); }
  double GetKerndurchmesser() const override { return CurrentData().Kerndurchmesser(); }
  double GetSpannungsquerschnitt() const override { return CurrentData().Ase(); }
  TVerfahrenSelect GetVerfahren() const override { return TVerfahrenSelect::veACI318; }
  /// The metric set's d, whatever the unit system.
  double GetDurchmesserMetricAsFloat() const override;
  /// Mortar family, name (or the group's), the current set's diameter, sieve sleeve.
  std::string GetName(std::string_view aName) const override;
  /// h_min of the current set, in its unit (mm for the metric set, inches otherwise).
  TLengthCustomValue GetHmin(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override;
  /// Stores the unit system and makes its data set current (none for another value).
  void SetUnitSystem(TUnitSystem aValue) override;

 protected:
  /// The current set; EAnchorDataMissing when there is none.
  const TCustomAnchorData_ACI318& CurrentData() const;
  /// The length unit of the current set.
  core::TLengthUnit CurrentUnit() const;
  /// A new data set of the class's kind; none here.
  virtual std::unique_ptr<TCustomAnchorData_ACI318> NewAnchorData() const { return nullptr; }

  TCustomAnchorData_ACI318* fCurrentData = nullptr;
  TCustomAnchorData_ACI318* fImperialData = nullptr;
  TCustomAnchorData_ACI318* fMetricData = nullptr;

 private:
  // Points aSlot at aValue; a set the anchor made itself and no longer uses is freed, and the
  // current set follows the replacement.
  void ReplaceData(TCustomAnchorData_ACI318*& aSlot, std::unique_ptr<TCustomAnchorData_ACI318>& aOwn,
                   TCustomAnchorData_ACI318* aValue);

  std::unique_ptr<TCustomAnchorData_ACI318> FOwnImperial;
  std::unique_ptr<TCustomAnchorData_ACI318> FOwnMetric;
};

}  // namespace model
