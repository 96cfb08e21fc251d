/*
 * Holds the seismic choices of a design case, ACI and EU side by side, with two lengths for the EU
 * side. The choices have defaults from construction on, and Init restores them.
 */
#pragma once
// Seismic exposure of a design case, for both design paths.

#include "app/project/custom_parameter.h"
#include "core/units/quantity_values.h"

namespace app {

class TSeismic : public TCustomParameter {
  // The defaults given in these properties are repeated in Init; change both together, or a new
  // object and a reset one will differ.
  MODEL_PROPERTY(model::TACI_SeismicCategory, CategoryACI, model::TACI_SeismicCategory::scA);
  MODEL_PROPERTY(bool, IsSeismicEU, false);
  MODEL_PROPERTY(model::TErdbebenLeistungskategorieType, PerformanceCategoryEU,
                 model::TErdbebenLeistungskategorieType::elktC1);
  MODEL_PROPERTY(bool, LoadLessThan20PercentEU, false);
  MODEL_PROPERTY(model::TErdbebenLastermittlungsArtType, DesignOptionsEU,
                 model::TErdbebenLastermittlungsArtType::elatA1);
  MODEL_PROPERTY(model::TErdbebenVerfahrenType, SourceOfDLSValuesEU, model::TErdbebenVerfahrenType::evtETA);
  // No default is given for the two lengths, so their 0 mm comes from Init.
  APP_VALUE_PROPERTY(core::TLengthValue, DLSTensionEU);
  APP_VALUE_PROPERTY(core::TLengthValue, DLSShearEU);

 public:
  void Init() override;

  PERSIST_FRIEND(TSeismic);
};
// The keys match those of TSeismic_IOV1, but the two lists are independent: a new field must be
// added to both to reach the project file.
PERSIST_CLASS(TSeismic, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FCategoryACI", &TSeismic::FCategoryACI);
  d.Field("FIsSeismicEU", &TSeismic::FIsSeismicEU);
  d.Field("FPerformanceCategoryEU", &TSeismic::FPerformanceCategoryEU);
  d.Field("FLoadLessThan20PercentEU", &TSeismic::FLoadLessThan20PercentEU);
  d.Field("FDesignOptionsEU", &TSeismic::FDesignOptionsEU);
  d.Field("FSourceOfDLSValuesEU", &TSeismic::FSourceOfDLSValuesEU);
  d.Field("FDLSTensionEU", &TSeismic::FDLSTensionEU);
  d.Field("FDLSShearEU", &TSeismic::FDLSShearEU);
}

}  // namespace app
