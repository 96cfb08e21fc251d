#pragma once
// One press of Calculate as the program makes it, without its window: the data module starts on
// a product database (the sample or a scaled copy) in a settings sandbox of its own, a sample
// project of data/samples is loaded and changed into the design case, and the calculation thread
// runs every candidate of the data module's current anchor list through the built libraries of
// bin/lib; the end handler takes the run's result into the data module as the main window does.
// Shared by the design-case tests and the benchmark, so it reports trouble by exceptions.

#include "anchor/data/dm_anchor.h"
#include "app/anchor_registry_utils.h"
#include "app/language_resources.h"
#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/check_texts.h"
#include "core/units/unit_catalogue.h"
#include "db/lite/lite_connection.h"
#include "db/product_db_key.h"
#include "model/anchors/custom_duebel.h"
#include "platform/guid.h"
#include "platform/registry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace app::design_case {

inline const std::filesystem::path kBin = SUITE_BINARY_DIR "/bin";
inline const std::filesystem::path kSamples = std::filesystem::path(SUITE_SOURCE_DIR) / "data/samples";

/// The sample database, or its copy with every family scaled aScale times (10, 100).
inline std::filesystem::path DatabaseOf(int aScale) {
  return aScale == 1 ? kBin / "data/VelkAnchor.db" : kBin / ("data/bench/VelkAnchor_x" + std::to_string(aScale) + ".db");
}

/// A copy of the sample database with a script written over it, in a folder of its own that
/// goes with the object.
class TSampleDatabaseCopy {
 public:
  explicit TSampleDatabaseCopy(const std::string& aScript) {
    namespace fs = std::filesystem;
    FDir = fs::temp_directory_path() / ("product-db-" + platform::CreateGuidText());
    fs::create_directories(FDir);
    fs::copy_file(DatabaseOf(1), Path());
    db::TLiteConnection c;
    c.SetDatabase(Path().string());
    c.SetEncryptionKey(db::ReadProductDBKey(kBin / "etc/product-db.key"));
    c.Connect();
    c.ExecuteScript(aScript);
    c.Disconnect();
  }
  ~TSampleDatabaseCopy() {
    std::error_code ec;
    std::filesystem::remove_all(FDir, ec);
  }
  TSampleDatabaseCopy(const TSampleDatabaseCopy&) = delete;
  TSampleDatabaseCopy& operator=(const TSampleDatabaseCopy&) = delete;
  std::filesystem::path Path() const { return FDir / "VelkAnchor.db"; }

 private:
  std::filesystem::path FDir;
};

/// The main thread's queue: the worker posts, the main thread runs the tasks until a condition
/// holds, sleeping in between as an event loop does.
class TMainQueue : public calc::IMainThreadQueue {
 public:
  void Post(std::function<void()> aTask) override {
    {
      std::lock_guard<std::mutex> lock(FLock);
      FTasks.push_back(std::move(aTask));
    }
    FPosted.notify_one();
  }
  /// Runs the queued tasks until aDone holds; false after aTimeout.
  bool RunUntil(const std::function<bool()>& aDone, std::chrono::seconds aTimeout = std::chrono::seconds(120)) {
    const auto end = std::chrono::steady_clock::now() + aTimeout;
    while (!aDone()) {
      std::function<void()> task;
      {
        std::unique_lock<std::mutex> lock(FLock);
        if (!FPosted.wait_until(lock, end, [&] { return !FTasks.empty(); })) return false;
        task = std::move(FTasks.front());
        FTasks.pop_front();
      }
      task();
    }
    return true;
  }
  /// Runs what is queued now.
  void RunPending() {
    RunUntil([this] {
      std::lock_guard<std::mutex> lock(FLock);
      return FTasks.empty();
    });
  }

 private:
  std::mutex FLock;
  std::condition_variable FPosted;
  std::deque<std::function<void()>> FTasks;
};

/// The program's conversion and checks; with aSubgroups the TR 029 parameters ask for the
/// subgroup method, which no input of a design case chooses.
class TServices : public calc::ICalcServices {
 public:
  explicit TServices(bool aSubgroups) : FSubgroups(aSubgroups) {}
  void Convert_Forces(const TAnchorPosition& aCase, calc::TCalcParameterForces& aParameter) override {
    FDefault->Convert_Forces(aCase, aParameter);
  }
  void Convert_TR029(const TAnchorPosition& aCase, calc::TCalcParameterTR029& aParameter) override {
    FDefault->Convert_TR029(aCase, aParameter);
    if (FSubgroups) aParameter.FBemessungsmethode = model::TBemessungsmethodeType::Li;
  }
  void Convert_ACI318(const TAnchorPosition& aCase, calc::TCustomCalcParameterACI318& aParameter) override {
    FDefault->Convert_ACI318(aCase, aParameter);
  }
  std::unique_ptr<calc::ICalcLocalChecks> NewChecks(const TAnchorPosition& aCase,
                                                    const calc::TCustomCalcParameter& aParameter,
                                                    const core::TUnitSettings& aUnitSettings) override {
    return FDefault->NewChecks(aCase, aParameter, aUnitSettings);
  }

 private:
  bool FSubgroups;
  std::shared_ptr<calc::ICalcServices> FDefault = calc::DefaultCalcServices();
};

/// While it lives, the checks write the loaded language's texts, as they do once the program's
/// plausibility page has loaded its texts; the built-in ones again afterwards. The data module
/// must have loaded the language library.
class TLanguageCheckTexts {
 public:
  TLanguageCheckTexts() {
    calc::SetCheckTexts([](int aID) {
      const std::string text = GetLanguageText(aID);
      return text == "?" ? std::string() : text;
    });
  }
  ~TLanguageCheckTexts() { calc::ClearCheckTexts(); }
  TLanguageCheckTexts(const TLanguageCheckTexts&) = delete;
  TLanguageCheckTexts& operator=(const TLanguageCheckTexts&) = delete;
};

/// One design case of the sweep: a sample project and what is changed in it.
struct TDesignCase {
  const char* Name;
  const char* Sample;  // file of data/samples
  int Country;         // registered before start-up: its product range is loaded
  std::function<void(TAnchorPosition&)> SetUp;
  bool Subgroups = false;
};

/// The cases of the design sweep, each a sample changed; a name with "golden" keeps its whole
/// result in golden/design/ (design_sweep_test.cpp).
const std::vector<TDesignCase>& SweepDesignCases();

/// The settings sandbox, the data module and the calculation libraries for a series of runs
/// of design cases of one country on one database. The data module loads the country's product
/// range, or with aEveryRange the anchors of every range (the scaled databases put their copies
/// of the families into copies of the ranges).
class TDesignCaseRun {
 public:
  explicit TDesignCaseRun(int aCountry, const std::filesystem::path& aDatabase = DatabaseOf(1),
                          bool aEveryRange = false) {
    namespace fs = std::filesystem;
    FRoot = fs::temp_directory_path() / ("design-case-" + platform::CreateGuidText());
    const platform::TSettingsFiles files{FRoot / "config/VelkWorld/settings.json", FRoot / "install/etc/settings.json"};
    fs::create_directories(files.Machine.parent_path());
    fs::copy_file(kBin / "etc/product-db.key", files.Machine.parent_path() / "product-db.key");
    platform::OverrideSettingsFiles(files);
    TAnchorRegistryUtils().SetCountryID(aCountry);
    TdmAnchorEnvironment env;
    env.ShowError = [this](const std::string& m) { FErrors.push_back(m); };
    env.LogError = [this](const std::string& m) { FErrors.push_back(m); };
    env.DatabaseFile = aDatabase.string();
    FDM = std::make_unique<TdmAnchor>(std::move(env));
    if (FDM->Terminated())
      throw std::runtime_error("the data module did not start: " + (FErrors.empty() ? "" : FErrors.back()));
    if (aEveryRange && !FDM->DuebelDBReader()->LoadAnchorTables(nullptr))
      throw std::runtime_error("the anchors of every product range did not load");
    calc::LoadCalculationLibraries(calc::TCalcLibraryDirectories::In((kBin / "lib").string()),
                                   [this](const std::string& m) { FErrors.push_back(m); });
    for (const char* name : {calc::ResultingForcesLibraryName, calc::TR029LibraryName, calc::ACI318LibraryName})
      if (!calc::IsCalculationLibraryLoaded(name)) throw std::runtime_error(std::string(name) + " did not load");
  }
  ~TDesignCaseRun() {
    calc::JoinCalcThreads();
    calc::FreeCalculationLibraries();
    FDM.reset();
    platform::OverrideSettingsFiles(std::nullopt);
    core::TUnitCatalogue::RestoreStartState();
    std::error_code ec;
    std::filesystem::remove_all(FRoot, ec);
  }
  TDesignCaseRun(const TDesignCaseRun&) = delete;
  TDesignCaseRun& operator=(const TDesignCaseRun&) = delete;

  TdmAnchor& DM() const { return *FDM; }
  TMainQueue& Queue() { return FQueue; }

  /// Loads the sample and changes it into aCase; the current anchor lists follow it.
  void Prepare(const TDesignCase& aCase) { Load(kSamples / aCase.Sample, aCase.SetUp, aCase.Subgroups); }

  /// Loads a project file as it stands (or changed by aSetUp); the current anchor lists follow it.
  void Load(const std::filesystem::path& aFile, const std::function<void(TAnchorPosition&)>& aSetUp = {},
            bool aSubgroups = false) {
    core::TUnitCatalogue::RestoreStartState();
    if (FDM->Project()->LoadFromFile(aFile) != model::TLoadProjectStatus::lpSuccess)
      throw std::runtime_error("the project " + aFile.filename().string() + " did not load");
    TAnchorPosition& p = *FDM->GetCurrentPosition();
    p.SetUnitSystem(p.GetUnitSystem(), false);  // the catalogue follows the case, as on loading in the program
    if (aSetUp) aSetUp(p);
    FDM->UpdateCurrentAnchorLists();
    FSubgroups = aSubgroups;
  }

  /// The candidates of the prepared case, in the list order of its design method.
  std::vector<model::TCustomDuebel*> Candidates() const {
    std::vector<model::TCustomDuebel*> list;
    if (FDM->GetCurrentPosition()->DesignMethod() == model::TVerfahrenSelect::veTR029) {
      if (const auto& eu = FDM->CurrentAnchorList_EU())
        for (model::TCustomDuebel* d : *eu) list.push_back(d);
    } else if (const auto& aci = FDM->CurrentAnchorList_ACI()) {
      for (model::TCustomDuebel* d : *aci) list.push_back(d);
    }
    return list;
  }

  /// A thread over aCandidates (the prepared case's own by default) whose end handler takes the
  /// result into the data module; not started.
  std::unique_ptr<calc::TCalcThread> NewThread(const std::vector<model::TCustomDuebel*>& aCandidates) {
    const TAnchorPosition& p = *FDM->GetCurrentPosition();
    const bool eu = p.DesignMethod() == model::TVerfahrenSelect::veTR029;
    auto snapshot = calc::TCalcSnapshot::Take(p, model::TCalcType::ctAll, nullptr, eu ? aCandidates : NoAnchors(),
                                              eu ? NoAnchors() : aCandidates);
    auto thread = std::make_unique<calc::TCalcThread>(model::TCalcType::ctAll, std::move(snapshot), FQueue,
                                                      std::make_shared<TServices>(FSubgroups));
    thread->SetOnTerminate([this](calc::TCalcThread& t) {
      ++FDelivered;
      FFailure = t.Failed() ? t.FailureMessage() : "";
      if (t.HasResult()) FDM->Result()->Assign(*t.CalcResult());
    });
    return thread;
  }

  /// Calculate to the end handler; afterwards DM().Result() holds the run's result.
  void Calculate() { Calculate(Candidates()); }
  void Calculate(const std::vector<model::TCustomDuebel*>& aCandidates) {
    FDM->Result()->DuebelResultList()->Clear();
    auto thread = NewThread(aCandidates);
    const int before = FDelivered;
    thread->Start();
    if (!FQueue.RunUntil([&] { return FDelivered > before; })) throw std::runtime_error("the run did not end");
    thread->WaitFor();
    if (!FFailure.empty()) throw std::runtime_error("the run failed: " + FFailure);
  }

  int Delivered() const { return FDelivered; }
  const std::vector<std::string>& Errors() const { return FErrors; }

 private:
  static const std::vector<model::TCustomDuebel*>& NoAnchors() {
    static const std::vector<model::TCustomDuebel*> none;
    return none;
  }

  std::filesystem::path FRoot;
  std::vector<std::string> FErrors;
  std::unique_ptr<TdmAnchor> FDM;
  TMainQueue FQueue;
  bool FSubgroups = false;
  int FDelivered = 0;
  std::string FFailure;
};

/// The whole result of a run as one JSON document: the run's messages and, per candidate in
/// result order, its anchor and the result as the libraries exchange it.
inline nlohmann::json ResultDocument(const calc::TResult& aResult) {
  nlohmann::json doc;
  doc["Messages"] = nlohmann::json::array();
  for (const calc::TPlausibilityItem* item : *aResult.PlausibilityGlobalList()) doc["Messages"].push_back(item->Text());
  doc["Candidates"] = nlohmann::json::array();
  for (const calc::TDuebelResult* r : *aResult.DuebelResultList())
    doc["Candidates"].push_back({{"Anchor", r->CustomDuebel() ? r->CustomDuebel()->Bezeichnung() : ""},
                                 {"AnchorID", r->CustomDuebel() ? r->CustomDuebel()->ID() : 0},
                                 {"Result", nlohmann::json::parse(r->ToJson())}});
  return doc;
}

}  // namespace app::design_case
