#pragma once
// TdmRebar: the rebar program's central data module. Created once before the main window and
// reached as dmRebar() while it lives. It loads the language library, opens the encrypted
// rebar product database, owns the products and the project, and points the current design
// case of the products and the steel grades at the project's current position.
//
// When start-up fails, the UI's callback gets "Database load error", Terminated() is set and
// there is no project: the program then ends. The database key goes from the installation's
// settings straight into the connection and is never shown or logged.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/base_db_reader.h"
#include "db/lite/lite_connection.h"
#include "model/records/land.h"
#include "rebar/model/rebar_products.h"
#include "rebar/model/rebar_project.h"

namespace app {
class TConfigParameters;
class TLanguageResources;
}  // namespace app

namespace rebar::model {

/// What start-up needs from the program around it.
struct TdmRebarEnvironment {
  using TMessage = std::function<void(const std::string&)>;
  /// The UI's error message box with an OK button; nothing is shown when not set.
  TMessage ShowError;
  /// The product database; the data directory's "VelkRebar.db" when empty.
  std::string DatabaseFile;
  /// Whether the command line asked for texts with their aliases (switch "L").
  bool ShowAlias = false;
};

class TdmRebar : public IRebarProjectHost {
 public:
  static constexpr const char* kProgrammeignung = "Velk Rebar Works";
  static constexpr const char* kDatabaseFile = "VelkRebar.db";
  static constexpr const char* kDatabaseLoadError = "Database load error";

  /// Runs start-up and becomes the program-wide instance. Only one may live at a time.
  explicit TdmRebar(TdmRebarEnvironment aEnvironment = {});
  ~TdmRebar() override;
  TdmRebar(const TdmRebar&) = delete;
  TdmRebar& operator=(const TdmRebar&) = delete;

  bool Terminated() const { return FTerminated; }
  void SetTerminated(bool aValue) { FTerminated = aValue; }
  /// Null after a failed start-up.
  TRebarProject* Project() const { return FProject.get(); }
  TRebarPosition* CurrentPosition() const { return FProject ? FProject->CurrentPosition() : nullptr; }
  void SetCurrentPosition(TRebarPosition* aValue) {
    if (FProject) FProject->SetCurrentPosition(aValue);
  }
  const std::string& ProjectFilePath() const { return FProjectFilePath; }
  void SetProjectFilePath(const std::string& aValue) { FProjectFilePath = aValue; }
  db::TBaseDBReader* DBReader() const { return FDBReader.get(); }
  ::model::TSprache* CurrentLanguage() const { return FCurrentLanguage; }
  /// The rebar data module creates none.
  const app::TConfigParameters* Config() const { return FConfig.get(); }
  TRebarProducts& Products() const { return *FProducts; }
  /// Why start-up failed, one line each.
  const std::vector<std::string>& ErrorLog() const { return FErrorLog; }

  // IRebarProjectHost
  TRebarProducts* GetProducts() const override { return FProducts.get(); }
  const ::model::TLandList* GetLaender() const override { return FLaender.get(); }
  std::int32_t GetRegisteredCountryID() const override;
  ::model::TSprache* GetCurrentLanguage() const override { return FCurrentLanguage; }
  void SetCurrentLanguage(::model::TSprache* aLanguage) override { FCurrentLanguage = aLanguage; }

 private:
  bool OpenDatabase();
  bool LoadDatabase();

  TdmRebarEnvironment FEnvironment;
  bool FTerminated = false;
  std::unique_ptr<TRebarProducts> FProducts;
  std::unique_ptr<app::TLanguageResources> FLanguageResources;
  db::TLiteConnection FConnection;
  std::unique_ptr<db::TBaseDBReader> FDBReader;
  ::model::ILandList FLaender;
  std::unique_ptr<app::TConfigParameters> FConfig;
  std::unique_ptr<TRebarProject> FProject;
  std::string FProjectFilePath;
  ::model::TSprache* FCurrentLanguage = nullptr;
  std::vector<std::string> FErrorLog;
};

/// The program-wide instance; null when none lives.
TdmRebar* dmRebar();

}  // namespace rebar::model
