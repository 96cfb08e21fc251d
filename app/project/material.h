#pragma once
// Concrete and installation conditions of a design case.

#include "app/project/custom_parameter.h"
#include "core/units/quantity_values.h"

namespace app {

class TMaterial : public TCustomParameter {
  MODEL_PROPERTY(model::TACI_ConcreteCompressiveStrength, ACI_CompressiveStrength,
                 model::TACI_ConcreteCompressiveStrength::ccs2500);
  MODEL_PROPERTY(model::TMemberStrengthClassType, EC_CompressiveStrength, model::TMemberStrengthClassType::C20_25);
  MODEL_PROPERTY(bool, IsCracked, false);
  MODEL_PROPERTY(bool, IsReinforcementTension, false);
  MODEL_PROPERTY(bool, IsReinforcementShear, false);
  MODEL_PROPERTY(bool, IsReinforcementShearStirrups, false);
  MODEL_PROPERTY(bool, IsReinforcementSplitting, false);
  APP_VALUE_PROPERTY(core::TTemperatureValue, MaxShortTermTemperature);

 public:
  // The field's name is a stored key and keeps its spelling.
  core::TTemperatureValue& MaxLongTermTemperature() { return FMaxLongTermTermparature; }
  const core::TTemperatureValue& MaxLongTermTemperature() const { return FMaxLongTermTermparature; }

 protected:
  core::TTemperatureValue FMaxLongTermTermparature;
  MODEL_PROPERTY(model::TACI_Inspection, ACI_Inspection, model::TACI_Inspection::inPeriodic);
  MODEL_PROPERTY(model::TACI_ConcreteCondition, ACI_ConcreteCondition, model::TACI_ConcreteCondition::ccDry);
  MODEL_PROPERTY(model::TAnchorInstallDirection, InstallDirection, model::TAnchorInstallDirection::aid_Down);
  MODEL_PROPERTY(model::TFlaechenbewehrungType, ConcreteReinforcement, model::TFlaechenbewehrungType::fbtNormal);
  MODEL_PROPERTY(model::TRandbewehrungType, EdgeReinforcement, model::TRandbewehrungType::rbtNone);
  MODEL_PROPERTY(bool, DoNotEvaluateConcreteTension, false);
  MODEL_PROPERTY(bool, DoNotEvaluateConcreteShear, false);

 public:
  void Init() override;

  /// Mean modulus of elasticity: the EN value in N/mm² of the strength class, or for an
  /// ACI 318 design case 57000·√f'c psi (converted to N/mm² in the metric unit system).
  double GetEcm() const;
  /// 210000 N/mm², in psi unless the unit system is metric.
  double GetEs() const;
  /// Characteristic cylinder strength of the strength class, N/mm².
  double Getfck() const;
  /// Characteristic cube strength of the strength class, N/mm².
  double Getfck_cube() const;

  PERSIST_FRIEND(TMaterial);
};
PERSIST_CLASS(TMaterial, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FACI_CompressiveStrength", &TMaterial::FACI_CompressiveStrength);
  d.Field("FEC_CompressiveStrength", &TMaterial::FEC_CompressiveStrength);
  d.Field("FIsCracked", &TMaterial::FIsCracked);
  d.Field("FIsReinforcementTension", &TMaterial::FIsReinforcementTension);
  d.Field("FIsReinforcementShear", &TMaterial::FIsReinforcementShear);
  d.Field("FIsReinforcementShearStirrups", &TMaterial::FIsReinforcementShearStirrups);
  d.Field("FIsReinforcementSplitting", &TMaterial::FIsReinforcementSplitting);
  d.Field("FMaxShortTermTemperature", &TMaterial::FMaxShortTermTemperature);
  d.Field("FMaxLongTermTermparature", &TMaterial::FMaxLongTermTermparature);
  d.Field("FACI_Inspection", &TMaterial::FACI_Inspection);
  d.Field("FACI_ConcreteCondition", &TMaterial::FACI_ConcreteCondition);
  d.Field("FInstallDirection", &TMaterial::FInstallDirection);
  d.Field("FConcreteReinforcement", &TMaterial::FConcreteReinforcement);
  d.Field("FEdgeReinforcement", &TMaterial::FEdgeReinforcement);
  d.Field("FDoNotEvaluateConcreteTension", &TMaterial::FDoNotEvaluateConcreteTension);
  d.Field("FDoNotEvaluateConcreteShear", &TMaterial::FDoNotEvaluateConcreteShear);
}

}  // namespace app
