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
};

}  // namespace app
