/*
 * Lists the built-in anchor classes for the registry, giving each the text name by which it can be
 * created.
 */
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_class_registry.h"
#include "model/anchors/duebel_en1992_4_adhesive.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"
#include "model/anchors/duebel_sa_ts_101_chem.h"
#include "model/anchors/duebel_sa_ts_101_mech.h"
#include "model/anchors/duebel_tr029.h"

namespace model {

// Works on the registry passed in and must not call Instance(), which is still being initialised
// while this runs.
void RegisterDuebelClasses(TDuebelClassRegistry& aRegistry) {
  // Lookup by name needs the exact spelling, so a changed text here breaks callers that use the
  // old one. A class added to the list needs a default constructor for its factory.
  aRegistry.Register<TDuebel_TR029>("TDuebel_TR029");
  aRegistry.Register<TDuebel_EN1992_4Mechanical>("TDuebel_EN1992_4Mechanical");
  aRegistry.Register<TDuebel_EN1992_4Adhesive>("TDuebel_EN1992_4Adhesive");
  aRegistry.Register<TDuebel_SA_TS_101_Mech>("TDuebel_SA_TS_101_Mech");
  aRegistry.Register<TDuebel_SA_TS_101_Chem>("TDuebel_SA_TS_101_Chem");
  aRegistry.Register<TDuebel_ACI318_Adhesive>("TDuebel_ACI318_Adhesive");
  aRegistry.Register<TDuebel_ACI318_Mechanical>("TDuebel_ACI318_Mechanical");
}

}  // namespace model
