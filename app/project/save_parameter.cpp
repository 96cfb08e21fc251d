/*
 * Loads a project document into its mirror and answers with a status and a reason. LoadFromJSON
 * checks the two identifiers first, then the version: a newer document is refused, an older one
 * goes to the virtual LoadOlderVersion, and an equal one is read field by field and must pass
 * IsComplete. TSaveParameter1 handles an older document by reading it into a TSaveParameter_V0 and
 * taking over that object's text form.
 */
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

TLoadProjectStatus TCustomSaveParameter::LoadFromJSON(TJsonObjectProxy* aJsonObjectProxy, std::string* aReason,
                                                      std::vector<std::string>* aWarnings) {
  // Hands the status through, so that each refusal sets its reason and returns in one statement.
  auto refused = [aReason](TLoadProjectStatus aStatus, std::string aWhy) {
    if (aReason) *aReason = std::move(aWhy);
    return aStatus;
  };
  // Cleared before the first check, so text from an earlier call cannot outlive a successful load.
  if (aReason) aReason->clear();
  if (aWarnings) aWarnings->clear();
  if (!aJsonObjectProxy) return refused(TLoadProjectStatus::lpError_InvalidFile, "the file holds no JSON object");
  try {
    // The header is compared before the general read below, because that read covers these same
    // members and would replace the expected values.
    if (HeaderValue<core::TGUID>(aJsonObjectProxy, "FSoftwareGUID") != FSoftwareGUID)
      return refused(TLoadProjectStatus::lpError_InvalidFile, "its \"FSoftwareGUID\" is not this program's");
    if (HeaderValue<TSoftwareType>(aJsonObjectProxy, "FSoftware") != FSoftware)
      return refused(TLoadProjectStatus::lpError_InvalidFile, "its \"FSoftware\" is not this program's");
    // For a version 1 object a stored 2 is too new, 1 is read directly, and 0 or a missing key
    // goes to LoadOlderVersion.
    const std::uint32_t stored = HeaderValue<std::uint32_t>(aJsonObjectProxy, "FVersion");
    if (stored > FVersion)
      return refused(TLoadProjectStatus::lpError_TooNew, "its \"FVersion\" " + std::to_string(stored) +
                                                            " is newer than " + std::to_string(FVersion));
    if (stored < FVersion) {
      const TLoadProjectStatus status = LoadOlderVersion(aJsonObjectProxy);
      if (status == TLoadProjectStatus::lpSuccess) return status;
      return refused(status, "its \"FVersion\" " + std::to_string(stored) + " brings no design case");
    }
    // This fills the object itself, so a document refused by the completeness test has already
    // changed it; use the contents only after lpSuccess.
    if (!TPersistUtils::Object_LoadFromJson(aJsonObjectProxy->JsonObject(), persistence::InstanceOf(*this),
                                            cPersistOptionsNestedCreate, persistence::legacy::TPersistInstanceBehavior::pibObject,
                                            aWarnings))
      return refused(TLoadProjectStatus::lpError_InvalidFile, "the file holds no JSON object");
    if (!IsComplete()) return refused(TLoadProjectStatus::lpError_InvalidFile, IncompleteReason());
    return TLoadProjectStatus::lpSuccess;
  } catch (const std::exception& e) {
    // A value that does not convert: the file is damaged, not the program.
    if (aWarnings) aWarnings->clear();
    return refused(TLoadProjectStatus::lpError_InvalidFile, e.what());
  }
}

TLoadProjectStatus TSaveParameter1::LoadOlderVersion(TJsonObjectProxy* aJsonObjectProxy) {
  // No reason is requested here, since LoadFromJSON words the refusal from the returned status.
  TSaveParameter_V0 older;
  if (older.LoadFromJSON(aJsonObjectProxy) == TLoadProjectStatus::lpSuccess && TakeOverOlderVersion(older) &&
      IsComplete())
    return TLoadProjectStatus::lpSuccess;
  // Version 0 brings no design case; such a file cannot be opened as a project.
  return TLoadProjectStatus::lpError_InvalidFile;
}

std::string TSaveParameter1::IncompleteReason() const {
  // The place as the reader's own messages give it.
  return "it holds no design case (\"FPositions\" has no item)\r\nCurrent path: " +
         persistence::TypeOf<TSaveParameter1>()->QualifiedName() + ": FPositions";
}

// Values pair up by key, so a key renamed in a later version needs an override that carries it
// across.
bool TSaveParameter1::TakeOverOlderVersion(const TCustomSaveParameter& aOlder) { return FromJson(aOlder.ToJson()); }

}  // namespace app
