/*
 * Returns the seismic options to the initial values declared in the class. Both lengths become 0
 * mm in every unit system, whereas TProfile::Init also names an inch default.
 */
#include "app/project/seismic.h"

namespace app {

void TSeismic::Init() {
  FCategoryACI = model::TACI_SeismicCategory::scA;
  FIsSeismicEU = false;
  FPerformanceCategoryEU = model::TErdbebenLeistungskategorieType::elktC1;
  FLoadLessThan20PercentEU = false;
  FDesignOptionsEU = model::TErdbebenLastermittlungsArtType::elatA1;
  FSourceOfDLSValuesEU = model::TErdbebenVerfahrenType::evtETA;
  FDLSTensionEU.SetValueAndUnit(0, core::TLengthUnit::lu_mm);
  FDLSShearEU.SetValueAndUnit(0, core::TLengthUnit::lu_mm);
}

}  // namespace app
