/*
 * Holds the inputs of an ACI 318 run on top of the common parameter base: loads, material,
 * switches for the concrete proofs and two temperatures. Each part names its fields once in a list
 * macro, and that list feeds both the members and the persisted description, so the two cannot
 * drift apart. The root object creates its three parts on construction and owns them. The
 * calculation services look at the dynamic type of the finished object to choose the matching
 * local checks.
 */
#pragma once
// Parameters of the ACI 318 calculation (unit CalcParameterACI318). The edition classes add
// nothing: their class tells the library which edition to apply.

#include "calc/calc_parameter.h"
#include "calc/persist_core_records.h"

#include <memory>

namespace calc {

// The names in this list are also the JSON keys. Renaming an entry changes the wire format, and a
// new entry makes reading fail on text that lacks its key.
#define TCalcParameterLoads_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TAmerica_LoadFactors, LoadFactors, model::TAmerica_LoadFactors::lfACI318_Section_9_2) \
  X_FIELD(F, model::TACI_SeismicCategory, ACI_SeismicCategory, model::TACI_SeismicCategory::scA) \
  X_FIELD(F, bool, BuiltUpGroutPads, false) \
  X_FIELD(F, bool, SustainedLoad, false) \
  X_FIELD(F, model::TACI_SeismicTensionType, SeismicTensionType, model::TACI_SeismicTensionType::stb) \
  X_FIELD(F, model::TACI_SeismicShearType, SeismicShearType, model::TACI_SeismicShearType::ssb) \
  X_FIELD(F, double, Omega, 2.5) /* overstrength factor */

class TCalcParameterLoads {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterLoads_FIELDS)
};

// CompressiveStrength has no default here because the constructor sets it. Lambda and ConcreteType
// are separate inputs: setting one does not adjust the other.
#define TCalcParameterMaterial_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, bool, Cracked, true) \
  X_FIELD(F, TStressRecord, CompressiveStrength, ) \
  X_FIELD(F, bool, ReinforcementTension, false) \
  X_FIELD(F, model::TACI_Inspection, Inspection, model::TACI_Inspection::inContinuous) \
  X_FIELD(F, model::TACI_ConcreteCondition, ConcreteCondition, model::TACI_ConcreteCondition::ccDry) \
  X_FIELD(F, model::TAnchorInstallDirection, InstallDirection, model::TAnchorInstallDirection::aid_Down) \
  X_FIELD(F, bool, ReinforcementShear, false) \
  X_FIELD(F, bool, ReinforcementShearStirrups, false) \
  X_FIELD(F, bool, ReinforcementSplitting, false) \
  X_FIELD(F, double, Lambda, 0.0) /* lightweight-concrete factor */ \
  X_FIELD(F, model::TACI_ConcreteType, ConcreteType, model::TACI_ConcreteType::Normalbeton)

class TCalcParameterMaterial {
 public:
  // The strength is stored with its unit, so its number means nothing alone: 2500 psi is about
  // 17.2 N/mm².
  TCalcParameterMaterial() { FCompressiveStrength.SetValueAndUnit(2500.0, core::TStressUnit::su_psi); }

  // True for sand-lightweight and all-lightweight concrete; Lambda is not consulted.
  bool IsLightWeightConcrete() const;

  CALC_FIELD_MEMBERS(TCalcParameterMaterial_FIELDS)
};

#define TCalcParameterProofs_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, bool, DoNotEvaluateConcreteShear, false) \
  X_FIELD(F, bool, DoNotEvaluateConcreteTension, false)

class TCalcParameterProofs {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterProofs_FIELDS)
};

#define TCustomCalcParameterACI318_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterLoads>, Loads, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterMaterial>, Material, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterProofs>, Proofs, ) \
  X_FIELD(F, double, ShortTimeTemperature, 0.0) \
  X_FIELD(F, double, LongTimeTemperature, 0.0)

class TCustomCalcParameterACI318 : public TCustomCalcParameter {
 public:
  // The base constructor runs first, then the parts are made in field-list order, so none of the
  // three is null in a new object.
  TCustomCalcParameterACI318()
      : FLoads(std::make_unique<TCalcParameterLoads>()),
        FMaterial(std::make_unique<TCalcParameterMaterial>()),
        FProofs(std::make_unique<TCalcParameterProofs>()) {}

  // Destroyed in the order proofs, material, loads.
  CALC_FIELD_MEMBERS(TCustomCalcParameterACI318_FIELDS)
};

// The editions are siblings on purpose of the type tests: a cast to one fails for the others.
// Deriving one edition from another would let the test for the base edition catch both.
class TCalcParameterACI318_08 : public TCustomCalcParameterACI318 {};
class TCalcParameterACI318_11 : public TCustomCalcParameterACI318 {};
class TCalcParameterACI318_14 : public TCustomCalcParameterACI318 {};

CALC_FIELDS_DESCRIBE(TCalcParameterLoads, "CalcParameterACI318", persistence::TObject, TCalcParameterLoads_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterMaterial, "CalcParameterACI318", persistence::TObject, TCalcParameterMaterial_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterProofs, "CalcParameterACI318", persistence::TObject, TCalcParameterProofs_FIELDS)

CALC_FIELDS_DESCRIBE(TCustomCalcParameterACI318, "CalcParameterACI318", TCustomCalcParameter, TCustomCalcParameterACI318_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterACI318_08, "CalcParameterACI318", TCustomCalcParameterACI318, CALC_NO_FIELDS)
CALC_FIELDS_DESCRIBE(TCalcParameterACI318_11, "CalcParameterACI318", TCustomCalcParameterACI318, CALC_NO_FIELDS)
CALC_FIELDS_DESCRIBE(TCalcParameterACI318_14, "CalcParameterACI318", TCustomCalcParameterACI318, CALC_NO_FIELDS)

}  // namespace calc
