#pragma once
// Parameters of the ACI 318 calculation (unit CalcParameterACI318). The edition classes add
// nothing: their class tells the library which edition to apply.

#include "calc/calc_parameter.h"
#include "calc/persist_core_records.h"

#include <memory>

namespace calc {

class TCalcParameterLoads {
 public:
  model::TAmerica_LoadFactors FLoadFactors = model::TAmerica_LoadFactors::lfACI318_Section_9_2;
  model::TACI_SeismicCategory FACI_SeismicCategory = model::TACI_SeismicCategory::scA;
  bool FBuiltUpGroutPads = false;
  bool FSustainedLoad = false;
  model::TACI_SeismicTensionType FSeismicTensionType = model::TACI_SeismicTensionType::stb;
  model::TACI_SeismicShearType FSeismicShearType = model::TACI_SeismicShearType::ssb;
  double FOmega = 2.5;  // overstrength factor
};

class TCalcParameterMaterial {
 public:
  TCalcParameterMaterial() { FCompressiveStrength.SetValueAndUnit(2500.0, core::TStressUnit::su_psi); }

  bool IsLightWeightConcrete() const;

  bool FCracked = true;
  TStressRecord FCompressiveStrength;
  bool FReinforcementTension = false;
  model::TACI_Inspection FInspection = model::TACI_Inspection::inContinuous;
  model::TACI_ConcreteCondition FConcreteCondition = model::TACI_ConcreteCondition::ccDry;
  model::TAnchorInstallDirection FInstallDirection = model::TAnchorInstallDirection::aid_Down;
  bool FReinforcementShear = false;
  bool FReinforcementShearStirrups = false;
  bool FReinforcementSplitting = false;
  double FLambda = 0.0;  // lightweight-concrete factor
  model::TACI_ConcreteType FConcreteType = model::TACI_ConcreteType::Normalbeton;
};

class TCalcParameterProofs {
 public:
  bool FDoNotEvaluateConcreteShear = false;
  bool FDoNotEvaluateConcreteTension = false;
};

class TCustomCalcParameterACI318 : public TCustomCalcParameter {
 public:
  TCustomCalcParameterACI318()
      : FLoads(std::make_unique<TCalcParameterLoads>()),
        FMaterial(std::make_unique<TCalcParameterMaterial>()),
        FProofs(std::make_unique<TCalcParameterProofs>()) {}

  // Destroyed in the order proofs, material, loads.
  std::unique_ptr<TCalcParameterLoads> FLoads;
  std::unique_ptr<TCalcParameterMaterial> FMaterial;
  std::unique_ptr<TCalcParameterProofs> FProofs;
  double FShortTimeTemperature = 0.0;
  double FLongTimeTemperature = 0.0;
};

class TCalcParameterACI318_08 : public TCustomCalcParameterACI318 {};
class TCalcParameterACI318_11 : public TCustomCalcParameterACI318 {};
class TCalcParameterACI318_14 : public TCustomCalcParameterACI318 {};

PERSIST_CLASS(TCalcParameterLoads, "CalcParameterACI318", persistence::TObject) {
  using T = TCalcParameterLoads;
  d.Field("FLoadFactors", &T::FLoadFactors);
  d.Field("FACI_SeismicCategory", &T::FACI_SeismicCategory);
  d.Field("FBuiltUpGroutPads", &T::FBuiltUpGroutPads);
  d.Field("FSustainedLoad", &T::FSustainedLoad);
  d.Field("FSeismicTensionType", &T::FSeismicTensionType);
  d.Field("FSeismicShearType", &T::FSeismicShearType);
  d.Field("FOmega", &T::FOmega);
}

PERSIST_CLASS(TCalcParameterMaterial, "CalcParameterACI318", persistence::TObject) {
  using T = TCalcParameterMaterial;
  d.Field("FCracked", &T::FCracked);
  d.Field("FCompressiveStrength", &T::FCompressiveStrength);
  d.Field("FReinforcementTension", &T::FReinforcementTension);
  d.Field("FInspection", &T::FInspection);
  d.Field("FConcreteCondition", &T::FConcreteCondition);
  d.Field("FInstallDirection", &T::FInstallDirection);
  d.Field("FReinforcementShear", &T::FReinforcementShear);
  d.Field("FReinforcementShearStirrups", &T::FReinforcementShearStirrups);
  d.Field("FReinforcementSplitting", &T::FReinforcementSplitting);
  d.Field("FLambda", &T::FLambda);
  d.Field("FConcreteType", &T::FConcreteType);
}

PERSIST_CLASS(TCalcParameterProofs, "CalcParameterACI318", persistence::TObject) {
  d.Field("FDoNotEvaluateConcreteShear", &TCalcParameterProofs::FDoNotEvaluateConcreteShear);
  d.Field("FDoNotEvaluateConcreteTension", &TCalcParameterProofs::FDoNotEvaluateConcreteTension);
}

PERSIST_CLASS(TCustomCalcParameterACI318, "CalcParameterACI318", TCustomCalcParameter) {
  using T = TCustomCalcParameterACI318;
  d.Field("FLoads", &T::FLoads);
  d.Field("FMaterial", &T::FMaterial);
  d.Field("FProofs", &T::FProofs);
  d.Field("FShortTimeTemperature", &T::FShortTimeTemperature);
  d.Field("FLongTimeTemperature", &T::FLongTimeTemperature);
}

PERSIST_CLASS(TCalcParameterACI318_08, "CalcParameterACI318", TCustomCalcParameterACI318) {}
PERSIST_CLASS(TCalcParameterACI318_11, "CalcParameterACI318", TCustomCalcParameterACI318) {}
PERSIST_CLASS(TCalcParameterACI318_14, "CalcParameterACI318", TCustomCalcParameterACI318) {}

}  // namespace calc
