/*
 * Starts the rebar program's data in a fixed order: language texts, database connection, base
 * tables, then the project. Failures of the database steps are gathered in FErrorLog and end in
 * one message and the terminated flag instead of an exception. The destructor takes the parts down
 * so that users go before what they use.
 */
#include "rebar/model/dm_rebar.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/config_parameters.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "db/duebel_db.h"
#include "platform/product_database_key.h"
#include "rebar/model/rebar_current_case.h"
#include "rebar/model/rebar_registry_utils.h"
#include "rebar/model/rebar_utils.h"

namespace rebar::model {

namespace {
TdmRebar* gDataModule = nullptr;
}  // namespace

TdmRebar* dmRebar() { return gDataModule; }

TdmRebar::TdmRebar(TdmRebarEnvironment aEnvironment)
    : FEnvironment(std::move(aEnvironment)), FProducts(std::make_unique<TRebarProducts>()) {
  // Throwing before gDataModule is assigned keeps the living instance registered, because the
  // destructor does not run for an object whose constructor throws.
  if (gDataModule) throw std::logic_error("The data module exists already");
  gDataModule = this;

  auto registry = std::make_unique<TRebarRegistryUtils>();
  FLanguageResources =
      std::make_unique<app::TLanguageResources>(app::TUtils::GetDirectoryLanguage() + registry->GetLanguageDll());
  FLanguageResources->SetShowAlias(FEnvironment.ShowAlias);

  bool loaded = false;
  try {
    // LoadDatabase needs the reader that OpenDatabase creates, so it runs only after success. An
    // exception from either leaves loaded false.
    loaded = OpenDatabase() && LoadDatabase();
  } catch (const std::exception& e) {
    FErrorLog.push_back(e.what());
    if (std::string reason = db::DatabaseReasonLine(e); !reason.empty()) FErrorLog.push_back(std::move(reason));
  }
  registry.reset();

  if (loaded) {
    FProject = std::make_unique<TRebarProject>(this);
    FProject->SetOnChange({});
    FProject->SetOnNotifyChangeDone({});
    // The current case holds plain pointers into the position, so it must follow each change.
    // Without a position only the products stay set.
    FProject->SetOnCurrentPositionChanged([this](TRebarPosition* aPosition) {
      SetRebarCurrentCase({aPosition ? &aPosition->RebarParameter() : nullptr,
                           aPosition ? &aPosition->Material() : nullptr, FProducts.get()});
    });
    FProjectFilePath.clear();
  } else {
    if (FEnvironment.ShowError) FEnvironment.ShowError(kDatabaseLoadError);
    FTerminated = true;
  }
}

TdmRebar::~TdmRebar() {
  // The case is cleared first because it points into the project and the products destroyed below.
  // The reader works on FConnection and therefore goes before the disconnect.
  SetRebarCurrentCase({});
  FProject.reset();
  FLaender.reset();
  FDBReader.reset();
  FConnection.Disconnect();
  FConfig.reset();
  FProducts.reset();
  gDataModule = nullptr;
}

std::int32_t TdmRebar::GetRegisteredCountryID() const { return TRebarRegistryUtils().GetCountryID(); }

bool TdmRebar::OpenDatabase() {
  FConnection.SetEncryptionKey(platform::GetProductDatabaseKey());
  const std::string file = FEnvironment.DatabaseFile.empty() ? TRebarUtils::GetDLLDirectoryData() + kDatabaseFile
                                                             : FEnvironment.DatabaseFile;
  std::error_code ec;
  // With the error code argument a failing file query does not throw; it counts as not found.
  if (!std::filesystem::is_regular_file(file, ec)) {
    FErrorLog.push_back("DB File " + file + " not found.");
    return false;
  }
  FConnection.SetDatabase(file);
  FDBReader = std::make_unique<db::TBaseDBReader>(FConnection, kProgrammeignung, false);
  return true;
}

bool TdmRebar::LoadDatabase() {
  if (!FDBReader || !FDBReader->LoadBaseTables()) {
    if (FDBReader)
      for (const auto& line : FDBReader->ErrorLog()) FErrorLog.push_back(line);
    return false;
  }
  FLaender = FDBReader->Laender();
  return true;
}

}  // namespace rebar::model
