#include "app/project/save_parameter.h"

#include <exception>

#include "persistence/legacy/persist_utils.h"

namespace app {

using persistence::legacy::cPersistOptionsNestedCreate;
using persistence::legacy::TJsonObjectProxy;
using persistence::legacy::TPersistUtils;

namespace {
// A key that is missing or holds an unsuitable value reads as the type's zero value.
template <class T>
T HeaderValue(TJsonObjectProxy* aProxy, const char* aKey) {
  const persistence::TValue value = aProxy->GetValueOrDefault(aKey, persistence::TypeOf<T>());
  return value.IsEmpty() ? T{} : value.As<T>();
}
}  // namespace

const core::TGUID TCustomSaveParameter::cSoftwareGUID{
    0x872C5F89, 0xA42A, 0x4944, {0xBB, 0x02, 0xF1, 0xE5, 0xE0, 0xBE, 0x5C, 0x9C}};

TCustomSaveParameter::TCustomSaveParameter() : FSoftwareGUID(cSoftwareGUID), FSoftware(TSoftwareType::stAnchorEngine) {}

TLoadProjectStatus TCustomSaveParameter::LoadFromJSON(TJsonObjectProxy* aJsonObjectProxy) {
  if (!aJsonObjectProxy) return TLoadProjectStatus::lpError_InvalidFile;
  try {
    if (HeaderValue<core::TGUID>(aJsonObjectProxy, "FSoftwareGUID") != FSoftwareGUID ||
        HeaderValue<TSoftwareType>(aJsonObjectProxy, "FSoftware") != FSoftware)
      return TLoadProjectStatus::lpError_InvalidFile;
    const std::uint32_t stored = HeaderValue<std::uint32_t>(aJsonObjectProxy, "FVersion");
    if (stored > FVersion) return TLoadProjectStatus::lpError_TooNew;
    if (stored < FVersion) return LoadOlderVersion(aJsonObjectProxy);
    if (!TPersistUtils::Object_LoadFromJson(aJsonObjectProxy->JsonObject(), persistence::InstanceOf(*this),
                                            cPersistOptionsNestedCreate))
      return TLoadProjectStatus::lpError_InvalidFile;
    return IsComplete() ? TLoadProjectStatus::lpSuccess : TLoadProjectStatus::lpError_InvalidFile;
  } catch (const std::exception&) {
    // A value that does not convert: the file is damaged, not the program.
    return TLoadProjectStatus::lpError_InvalidFile;
  }
}

TLoadProjectStatus TSaveParameter1::LoadOlderVersion(TJsonObjectProxy* aJsonObjectProxy) {
  TSaveParameter_V0 older;
  if (older.LoadFromJSON(aJsonObjectProxy) == TLoadProjectStatus::lpSuccess && TakeOverOlderVersion(older) &&
      IsComplete())
    return TLoadProjectStatus::lpSuccess;
  // Version 0 brings no design case; such a file cannot be opened as a project.
  return TLoadProjectStatus::lpError_InvalidFile;
}

bool TSaveParameter1::TakeOverOlderVersion(const TCustomSaveParameter& aOlder) { return FromJson(aOlder.ToJson()); }

}  // namespace app
