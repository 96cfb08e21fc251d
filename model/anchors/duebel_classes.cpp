#include "model/anchors/duebel_class_registry.h"

namespace model {

void RegisterDuebelClasses(TDuebelClassRegistry& aRegistry) {}

}  // namespace model
