#pragma once
// The open project: its design cases, the case being edited, project information, report
// options, the modified flag and the change queue that carries edits to the windows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/project/anchor_position.h"
#include "app/project/project_info.h"
#include "app/project/report.h"
#include "core/notify/notify_change_manager.h"
#include "model/enums/common_types.h"

namespace app {

class TAnchorProject {
 public:
  using TNotifyChangeDone = std::function<void()>;

  /// One design case, current but not initialised; no change, LastChangedItem -1.
  TAnchorProject();
  ~TAnchorProject();
  TAnchorProject(const TAnchorProject&) = delete;
  TAnchorProject& operator=(const TAnchorProject&) = delete;

  TAnchorPositionList& Positions() { return *FPositions; }
  const TAnchorPositionList& Positions() const { return *FPositions; }

  /// The current case; the first case when none is set or the set one is no longer in the
  /// list; nullptr for an empty list.
  TAnchorPosition* GetCurrentPosition() const;
  TAnchorPosition* CurrentPosition() const { return GetCurrentPosition(); }
  /// Stores the reference as it is.
  void SetCurrentPosition(TAnchorPosition* aValue) { FCurrentPosition = aValue; }

  TProjectInfo& ProjectInfo() const { return *FProjectInfo; }
  TReport& Report() const { return *FReport; }

  bool Changed() const { return FChanged; }
  /// Stores the flag; true queues LastChangedItem as a user action (every time).
  void SetChanged(bool aValue);

  std::int32_t LastChangedItem() const { return FLastChangedItem; }
  void SetLastChangedItem(std::int32_t aValue) { FLastChangedItem = aValue; }

  /// The receiver of every queued change code.
  void SetOnChange(core::TNotifyChange aValue) { FNotifyChangeManager->SetOnChange(std::move(aValue)); }
  const TNotifyChangeDone& OnNotifyChangeDone() const { return FOnNotifyChangeDone; }
  /// Called each time the queue has been worked off.
  void SetOnNotifyChangeDone(TNotifyChangeDone aValue) { FOnNotifyChangeDone = std::move(aValue); }
  core::TNotifyChangeManager& NotifyChangeManager() const { return *FNotifyChangeManager; }

  /// Initialises the current case, the project information and the report options.
  void Init();
  /// A new project with one initialised case that keeps the current case's design method,
  /// ACI edition, unit system (metric for TR 029) and country, and the interface language.
  void New();

  /// The project file: see TAnchorFileIOUtils. A load that is not lpSuccess leaves the
  /// project as it was; the modified flag and the file name are the caller's. The reason of
  /// a refusal and the values a successful load could not read stay until the next load.
  model::TLoadProjectStatus LoadFromFile(const std::filesystem::path& aFileName);
  const std::string& LoadError() const { return FLoadError; }
  const std::vector<std::string>& LoadWarnings() const { return FLoadWarnings; }
  /// Whether the last load imported a file of the previous program generation.
  bool LoadedOldFormat() const { return FLoadedOldFormat; }
  void SaveToFile(const std::filesystem::path& aFileName);

  /// Queues aCode as a user action.
  void QueueNotifyChange(std::int32_t aCode);
  /// The same, unless aCode is already waiting.
  void QueueNotifyChange_SkipIfAlreadyInQueue(std::int32_t aCode);

 private:
  // An import of an old file is a load of the project: it sets what the load could not read.
  friend class TOldFileLoader;
  // The stored case while it is in the list.
  TAnchorPosition* StoredCurrentPosition() const;

  std::unique_ptr<TAnchorPositionList> FPositions;
  TAnchorPosition* FCurrentPosition = nullptr;  // into FPositions
  std::unique_ptr<TProjectInfo> FProjectInfo;
  std::unique_ptr<TReport> FReport;
  bool FChanged = false;
  std::unique_ptr<core::TNotifyChangeManager> FNotifyChangeManager;
  TNotifyChangeDone FOnNotifyChangeDone;
  std::int32_t FLastChangedItem = -1;
  std::string FLoadError;
  std::vector<std::string> FLoadWarnings;
  bool FLoadedOldFormat = false;
};

}  // namespace app
