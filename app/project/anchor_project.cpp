/*
 * Manages the open project's list of design cases, starts new projects, hands loading and saving
 * to TAnchorFileIOUtils and feeds change codes to the queue. FCurrentPosition is a bare pointer
 * into the list and may outlive its case, so it is checked against the list before an existing
 * case is used through it.
 */
#include "app/project/anchor_project.h"

#include "app/project/anchor_file_io_utils.h"
#include "app/project/anchor_model_host.h"
#include "model/records/land.h"

namespace app {

using model::TUnitSystem;
using model::TVerfahrenSelect;

TAnchorProject::TAnchorProject()
    : FPositions(std::make_unique<TAnchorPositionList>()),
      FProjectInfo(std::make_unique<TProjectInfo>()),
      FReport(std::make_unique<TReport>()),
      FNotifyChangeManager(std::make_unique<core::TNotifyChangeManager>()) {
  // The lambda reads FOnNotifyChangeDone at each call, so a handler set or replaced later takes
  // effect without registering again.
  FNotifyChangeManager->SetOnDone([this] {
    if (FOnNotifyChangeDone) FOnNotifyChangeDone();
  });
  FCurrentPosition = FPositions->AddPosition();
}

TAnchorProject::~TAnchorProject() = default;

TAnchorPosition* TAnchorProject::StoredCurrentPosition() const {
  return FCurrentPosition && FPositions->Contains(FCurrentPosition) ? FCurrentPosition : nullptr;
}

TAnchorPosition* TAnchorProject::GetCurrentPosition() const {
  if (TAnchorPosition* stored = StoredCurrentPosition()) return stored;
  return FPositions->IsEmpty() ? nullptr : FPositions->First();
}

void TAnchorProject::SetChanged(bool aValue) {
  FChanged = aValue;
  // Queues whatever code was stored last (-1 at first), so SetLastChangedItem has to be called
  // before this.
  if (aValue) QueueNotifyChange(FLastChangedItem);
}

void TAnchorProject::Init() {
  if (TAnchorPosition* current = StoredCurrentPosition()) current->Init();
  FProjectInfo->Init();
  FReport->Init();
}

void TAnchorProject::New() {
  IAnchorModelHost* host = GetAnchorModelHost();
  model::TSprache* language = host ? host->GetCurrentLanguage() : nullptr;
  TVerfahrenSelect designMethod = TVerfahrenSelect::veAll;
  auto designMethodACI318 = model::TDesignMethodACI318Type::dmACI318_None;
  TUnitSystem unitSystem = TUnitSystem::usImperial;
  const model::TLand* country = nullptr;
  // Copied out before Clear destroys the previous case; the country pointer stays usable because
  // the record belongs to the product reader.
  if (const TAnchorPosition* previous = GetCurrentPosition()) {
    designMethod = previous->DesignMethod();
    designMethodACI318 = previous->DesignMethodACI318();
    unitSystem = previous->GetUnitSystem();
    country = previous->Country();
  }

  FPositions->Clear();
  FCurrentPosition = FPositions->AddPosition();
  if (host) host->SetCurrentLanguage(language);
  FCurrentPosition->SetDesignMethod(designMethod);
  FCurrentPosition->SetDesignMethodACI318(designMethodACI318);
  // TR 029 is designed in metric units only.
  const TUnitSystem newUnitSystem = designMethod == TVerfahrenSelect::veTR029 ? TUnitSystem::usMetric : unitSystem;
  // Has to come before Init, which picks defaults by unit system: the plate becomes 250 mm wide
  // for metric, 10 in for imperial.
  FCurrentPosition->SetUnitSystem(newUnitSystem, true);
  Init();
  // Init resets the filter's diameter type; the unit system decides it again.
  FCurrentPosition->SetUnitSystem(newUnitSystem, true);
  // The new case has no country yet, so 0 makes SetCountry take the registered country or else the
  // first in the list.
  FCurrentPosition->SetCountry(country ? country->ISONumber() : 0);
}

model::TLoadProjectStatus TAnchorProject::LoadFromFile(const std::filesystem::path& aFileName) {
  TAnchorFileIOUtils io(this);
  const model::TLoadProjectStatus status = io.LoadFromFile(aFileName);
  // Copied whatever the status, so messages of an earlier load never linger.
  FLoadError = io.LoadError();
  FLoadWarnings = io.LoadWarnings();
  FLoadedOldFormat = false;
  return status;
}

void TAnchorProject::SaveToFile(const std::filesystem::path& aFileName) { TAnchorFileIOUtils(this).SaveToFile(aFileName); }

void TAnchorProject::QueueNotifyChange(std::int32_t aCode) {
  // The second argument marks a user action, the third skips a code that is already waiting.
  FNotifyChangeManager->QueueNotifyChange(aCode, true, false);
}

void TAnchorProject::QueueNotifyChange_SkipIfAlreadyInQueue(std::int32_t aCode) {
  FNotifyChangeManager->QueueNotifyChange(aCode, true, true);
}

}  // namespace app
