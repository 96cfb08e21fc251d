#include "app/project/custom_parameter.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "core/units/quantity_values.h"
#include "persistence/backend/json_reader.h"
#include "persistence/legacy/persist_utils.h"

namespace app {

namespace {

using persistence::legacy::cPersistOptionsNestedCreate;
using persistence::legacy::cSaveOptionsText;
using persistence::legacy::TJSONObject;
using persistence::legacy::TPersistUtils;

// Whether the document holds the key of one of the class's persisted fields. A document with
// none of them is another object's text; a class without persisted fields takes any document.
bool HoldsKeyOf(const TJSONObject& aJson, const persistence::TRttiType* aType) {
  using persistence::legacy::DoNotPersist;
  using persistence::legacy::Persist;
  bool hasKeys = false;
  for (const persistence::TRttiMember* m : aType->GetFields()) {
    if (persistence::HasAttribute<DoNotPersist>(m->Attributes)) continue;
    hasKeys = true;
    const Persist* marker = persistence::FindAttribute<Persist>(m->Attributes);
    if (aJson.GetValue(marker && !marker->fName.empty() ? marker->fName : m->Name)) return true;
  }
  return !hasKeys;
}

}  // namespace

std::string TCustomParameter::ToJson() const {
  return TPersistUtils::Object_ToJson(persistence::InstanceOf(*this), cPersistOptionsNestedCreate, cSaveOptionsText);
}

bool TCustomParameter::FromJson(std::string_view aJson) {
  const persistence::TInstance self = persistence::InstanceOf(*this);
  if (!persistence::IsValidUtf8(aJson)) return false;  // damaged text, as the layer's file loads judge it
  const std::unique_ptr<TJSONObject> json = TPersistUtils::_TryParseJsonObject(aJson);
  if (!json || !HoldsKeyOf(*json, self.Type)) return false;
  try {
    // A value that cannot be read takes its default in a file, whose load names it; this text
    // has nowhere to name it, so it is refused as one whose values do not convert. A new object
    // reads it first, so this one changes only for a text that reads cleanly.
    persistence::legacy::TJsonPersist persist;
    if (const persistence::TOwnedInstance trial = persist.CreateInstance(self.Type)) {
      std::vector<std::string> warnings;
      TPersistUtils::Object_LoadFromJson(json.get(), trial.Get(), cPersistOptionsNestedCreate,
                                         persistence::legacy::TPersistInstanceBehavior::pibObject, &warnings);
      if (!warnings.empty()) return false;
    }
    return TPersistUtils::Object_LoadFromJson(json.get(), self, cPersistOptionsNestedCreate);
  } catch (const std::exception&) {
    return false;
  }
}

model::TUnitSystem TCustomParameter::GetUnitSystem() const {
  if (const IAnchorModelHost* host = GetAnchorModelHost())
    if (const TAnchorPosition* position = host->GetCurrentPosition()) return position->GetUnitSystem();
  return core::TLengthValue::GlobalUnit() == core::TLengthUnit::lu_in ? model::TUnitSystem::usImperial
                                                                       : model::TUnitSystem::usMetric;
}

}  // namespace app
