#pragma once
// TdmAnchor: the program's central data module. Created once in main before the main window
// and destroyed when the program ends; while it lives it is the program-wide instance
// (dmAnchor()) and the design-case model's host. It loads the language library, opens the
// encrypted product database, loads the anchors of the registered country's product range
// with program-wide anchor IDs, and holds the open project, the calculation result, the
// current anchor lists and the display-text provider.
//
// When start-up fails, the user is shown "Database load error" through the UI's callback,
// the reason goes to the error log, and Terminated() is set: the program then ends without
// showing its main window. The product database key is passed from the installation's
// settings to the connection and never shown, logged or kept elsewhere.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "anchor/data/anchor_db_readers.h"
#include "anchor/data/to_str.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project_host.h"
#include "app/project/anchor_project.h"
#include "calc/result.h"
#include "core/base/guid.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/lite/lite_connection.h"
#include "model/anchors/custom_duebel_america.h"
#include "platform/settings_file.h"

namespace app {

class TConfigParameters;
class TLanguageResources;

/// The three anchor mappers of the program: each gives its anchors program-wide IDs.
class TPlomDuebelTR029Mapper : public db::TDuebelTR029Mapper {
 public:
  void AfterLoadItem(model::TCustomDuebel& aDuebel) override;
};
class TPlomDuebelACI318AdhesiveMapper : public db::TDuebelACI318AdhesiveMapper {
 public:
  void AfterLoadItem(model::TCustomDuebel& aDuebel) override;
};
class TPlomDuebelACI318MechanicalMapper : public db::TDuebelACI318MechanicalMapper {
 public:
  void AfterLoadItem(model::TCustomDuebel& aDuebel) override;
};

/// What start-up needs from the program around it.
struct TdmAnchorEnvironment {
  using TMessage = std::function<void(const std::string&)>;
  using TCreateReaders = std::function<std::unique_ptr<IAnchorDBReaders>(
      db::TLiteConnection&, const std::string& aProgrammeignung, const db::TDuebelDBMapperClasses&)>;

  /// The UI's error message box with an OK button.
  TMessage ShowError;
  /// One line of the error log; standard error when not set.
  TMessage LogError;
  /// The product readers; TAnchorDBReaders when not set.
  TCreateReaders CreateReaders;
  /// The product database; the data directory's "VelkAnchor.db" when empty.
  std::string DatabaseFile;
  /// Whether the command line asked for texts with their aliases (switch "L").
  bool ShowAlias = false;
};

class TdmAnchor : public IAnchorModelHost, public IAnchorProjectHost {
 public:
  static constexpr const char* kProgrammeignung = "Velk Anchor Design";
  static constexpr const char* kDatabaseLoadError = "Database load error";
  /// The change code queued after the anchors were reloaded.
  static constexpr std::int32_t kChangeCodeAnchorsReloaded = 3;

  /// Runs start-up and becomes the program-wide instance and the design-case model's host.
  /// Afterwards either Terminated() is false and Project(), Result() and the readers exist,
  /// or Terminated() is true. Only one data module may live at a time.
  explicit TdmAnchor(TdmAnchorEnvironment aEnvironment);
  ~TdmAnchor() override;
  TdmAnchor(const TdmAnchor&) = delete;
  TdmAnchor& operator=(const TdmAnchor&) = delete;

  bool Terminated() const { return FTerminated; }
  void SetTerminated(bool aValue) { FTerminated = aValue; }
  const std::string& ProjectFilePath() const { return FProjectFilePath; }
  void SetProjectFilePath(const std::string& aValue) { FProjectFilePath = aValue; }
  model::TCustomDuebel* CurrentAnchor() const { return FCurrentAnchor; }
  void SetCurrentAnchor(model::TCustomDuebel* aValue) { FCurrentAnchor = aValue; }
  std::int32_t CurrentLanguageID() const { return FCurrentLanguageID; }
  void SetCurrentLanguageID(std::int32_t aValue) { FCurrentLanguageID = aValue; }
  calc::TDuebelResult* CurrentAnchorResult() const { return FCurrentAnchorResult; }
  void SetCurrentAnchorResult(calc::TDuebelResult* aValue) { FCurrentAnchorResult = aValue; }
  /// The display-text provider; a plain TToStr until the main window sets its own.
  const TToStr& ToStr() const { return FToStr ? *FToStr : FDefaultToStr; }
  void SetToStr(std::shared_ptr<const TToStr> aValue) { FToStr = std::move(aValue); }

  TAnchorProject* Project() const { return FProject.get(); }
  // IAnchorProjectHost: the editors and forms reach the open project through it.
  TAnchorProject* GetProject() const override { return FProject.get(); }
  IAnchorDBReaders* DuebelDBReader() const { return FReaders.get(); }
  /// The ACI 318 view of the same readers.
  IAnchorDBReaders* DuebelDBReaderACI() const { return FReaders.get(); }
  const model::IDuebelList<model::TCustomDuebelAmerica>& CurrentAnchorList_ACI() const {
    return FCurrentAnchorList_ACI;
  }
  const model::IDuebelList<model::TCustomDuebelEU>& CurrentAnchorList_EU() const { return FCurrentAnchorList_EU; }
  calc::TResult* Result() const { return FResult.get(); }
  const TConfigParameters* Config() const { return FConfigParameters.get(); }
  /// Attaches configuration parameters (the data module makes none itself).
  void SetConfig(std::unique_ptr<TConfigParameters> aValue);
  /// Why start-up or a reload failed, one line each; also what the product readers noted on a
  /// load that succeeded (products they refused for their data).
  const std::vector<std::string>& ErrorLog() const { return FErrorLog; }
  /// What the product readers noted on the last load of the anchors that succeeded, once: the
  /// call empties it, so that the user is told after start-up and after each reload.
  std::vector<std::string> TakeProductWarnings() { return std::exchange(FProductWarnings, {}); }
  /// Why the last reload of the anchors failed, one line each; empty after one that succeeded.
  const std::vector<std::string>& ReloadErrors() const { return FReloadErrors; }

  /// The settings problems (a damaged settings file, a value of the wrong type, a setting that
  /// cannot be kept) reported while the data module lives and not yet taken, each text once
  /// per run. They still reach the handler that was installed before (standard error by
  /// default). Any thread may report; the call empties the list.
  std::vector<std::string> TakeSettingsProblems();
  /// Runs, on the reporting thread, after a new settings problem was kept.
  void SetOnSettingsProblem(std::function<void()> aValue);

  // IAnchorModelHost
  TAnchorPosition* GetCurrentPosition() const override;
  /// Stores the project's current case directly, without notification.
  void SetCurrentPosition(TAnchorPosition* aValue);
  model::TSprache* GetCurrentLanguage() const override { return FCurrentLanguage; }
  /// Also sets CurrentLanguageID to the language's LCID (0 for none).
  void SetCurrentLanguage(model::TSprache* aLanguage) override;
  const model::TLandList* GetLaender() const override;

  /// Reloads the anchors for the current design case's country, rebuilds the current anchor
  /// lists and queues change code 3 (also when loading failed). False when loading failed.
  bool ReLoadDuebelDB();
  /// Rebuilds CurrentAnchorList_ACI and CurrentAnchorList_EU for the current design case.
  void UpdateCurrentAnchorLists();

  /// -(group ID * 100000 + database ID).
  static std::int32_t GenerateUniqueAnchorId(const model::TCustomDuebel& aDuebel);
  /// For a database ID > 0 the unique ID of the loaded anchor with that database ID; the ID
  /// itself when no anchor matches or when it is not positive.
  std::int32_t ConvertAnchorIdToUniqueAnchorId(std::int32_t aAnchorId) const override;
  /// The anchor ID stored for that GUID of an old project file; -1 when there is none.
  std::int32_t GetAnchorIdFromOldGuid(const core::TGUID& aOldGuid) const override;

 private:
  struct TGuidLess {
    bool operator()(const core::TGUID& a, const core::TGUID& b) const;
  };

  bool OpenDatabase();
  bool LoadAnchorTablesForCountry(std::int32_t aCountryID);
  // The country's first product range, else the standard range; nullptr when neither exists.
  model::TProduktpalette* ProductRangeFor(const model::TLand* aCountry) const;
  void LogError(const std::string& aLine);
  void LogReaderErrors(std::size_t aFrom);
  // The readers' lines of a load that succeeded: logged, and kept for the user.
  void KeepReaderWarnings(std::size_t aFrom);
  void KeepSettingsProblem(const std::string& aMessage);

  TdmAnchorEnvironment FEnvironment;
  bool FTerminated = false;
  std::unique_ptr<TLanguageResources> FLanguageResources;
  db::TLiteConnection FConnection;
  std::unique_ptr<IAnchorDBReaders> FReaders;
  std::unique_ptr<TAnchorProject> FProject;
  std::string FProjectFilePath;
  model::IDuebelList<model::TCustomDuebelAmerica> FCurrentAnchorList_ACI;
  model::IDuebelList<model::TCustomDuebelEU> FCurrentAnchorList_EU;
  model::TCustomDuebel* FCurrentAnchor = nullptr;
  std::unique_ptr<calc::TResult> FResult;
  model::TSprache* FCurrentLanguage = nullptr;
  std::int32_t FCurrentLanguageID = 0;
  calc::TDuebelResult* FCurrentAnchorResult = nullptr;
  std::map<core::TGUID, std::int32_t, TGuidLess> FOldGuidToAnchorId;
  std::unique_ptr<TConfigParameters> FConfigParameters;
  std::shared_ptr<const TToStr> FToStr;
  TToStr FDefaultToStr;
  std::vector<std::string> FErrorLog;
  std::vector<std::string> FProductWarnings;
  std::vector<std::string> FReloadErrors;
  // Set first and restored last: every settings read of start-up and of the run is heard.
  platform::TSettingsProblemHandler FPreviousSettingsHandler;
  std::mutex FSettingsMutex;
  std::vector<std::string> FSettingsProblems;
  std::set<std::string> FSettingsProblemsKept;
  std::function<void()> FOnSettingsProblem;
  IAnchorModelHost* FPreviousHost = nullptr;
  IAnchorProjectHost* FPreviousProjectHost = nullptr;
};

/// The program-wide data module; nullptr while none lives.
TdmAnchor* dmAnchor();

}  // namespace app
