/*
 * Runs the program's one data module: it opens the product database, loads the anchors for a
 * country and keeps the lists the current design case may choose from. The constructor registers
 * the module as global instance and host, then opens and loads; only when both succeed are a
 * project and a result made, otherwise FTerminated is set. A later reload replaces the anchors and
 * rebuilds the selection lists from the design case's filter. Those lists point to records of the
 * last load, so they must be rebuilt after each one. Failures are collected as lines in FErrorLog.
 */
#include "anchor/data/dm_anchor.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <tuple>

#include "app/anchor_registry_utils.h"
#include "app/anchor_utils.h"
#include "app/config_parameters.h"
#include "app/language_resources.h"
#include "app/supervisor_utils.h"
#include "app/utils.h"
#include "db/duebel_db.h"
#include "model/anchors/familie.h"
#include "model/records/land.h"
#include "model/records/product_lists.h"
#include "platform/product_database_key.h"

namespace app {

using namespace model;

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so dmAnchor() gives nullptr
// outside the module's lifetime.
TdmAnchor* gDataModule = nullptr;

// The result shares the anchors with aList and keeps their order; a null list gives an empty one,
// so callers need no check.
template <class T, class S>
IDuebelList<T> Where(const IDuebelList<S>& aList, const std::function<bool(const S*)>& aTest) {
  auto result = std::make_shared<TDuebelList<T>>();
  if (aList)
    for (S* d : *aList)
      if (aTest(d)) result->Add(d);
  return result;
}

// Drops, from the last anchor to the first, every anchor whose product family is not offered.
template <class T>
void KeepConfiguredProducts(TDuebelList<T>& aList, const TConfigParameters& aConfig) {
  // Counting down keeps the indexes still to be visited valid after a Delete. The test comes
  // before the decrement, so for three anchors the body sees 2, 1 and 0, and for an empty list it
  // does not run at all.
  for (std::size_t i = aList.Count(); i-- > 0;) {
    const TFamilie* family = aList[i]->Familie();
    // An anchor without a family cannot be matched to a configured product and is dropped too.
    if (!family || aConfig.AnchorEngineProducts().IndexOf(family->ID()) < 0) aList.Delete(i);
  }
}

}  // namespace

// ---------------------------------------------------------------- mappers

void TPlomDuebelTR029Mapper::AfterLoadItem(TCustomDuebel& aDuebel) {
  db::TDuebelTR029Mapper::AfterLoadItem(aDuebel);
  // Must happen once per anchor, because the new ID is computed from the present one: group 3 with
  // ID 42 becomes -300042, and a second pass would turn that back into 42.
  aDuebel.SetID(TdmAnchor::GenerateUniqueAnchorId(aDuebel));
}

void TPlomDuebelACI318AdhesiveMapper::AfterLoadItem(TCustomDuebel& aDuebel) {
  db::TDuebelACI318AdhesiveMapper::AfterLoadItem(aDuebel);
  aDuebel.SetID(TdmAnchor::GenerateUniqueAnchorId(aDuebel));
}

void TPlomDuebelACI318MechanicalMapper::AfterLoadItem(TCustomDuebel& aDuebel) {
  db::TDuebelACI318MechanicalMapper::AfterLoadItem(aDuebel);
  aDuebel.SetID(TdmAnchor::GenerateUniqueAnchorId(aDuebel));
}

// ---------------------------------------------------------------- start-up and end

bool TdmAnchor::TGuidLess::operator()(const core::TGUID& a, const core::TGUID& b) const {
  // Compares part by part from D1 to D4, so two GUIDs count as the same key just when all four
  // parts match.
  return std::tie(a.D1, a.D2, a.D3, a.D4) < std::tie(b.D1, b.D2, b.D3, b.D4);
}

TdmAnchor* dmAnchor() { return gDataModule; }

TdmAnchor::TdmAnchor(TdmAnchorEnvironment aEnvironment)
    : FEnvironment(std::move(aEnvironment)),
      FCurrentAnchorList_ACI(std::make_shared<TDuebelList<TCustomDuebelAmerica>>()),
      FCurrentAnchorList_EU(std::make_shared<TDuebelList<TCustomDuebelEU>>()) {
  // Thrown before anything is registered, so a second attempt leaves the first module's pointer,
  // hosts and settings handler in place.
  if (gDataModule) throw std::logic_error("The data module exists already");
  gDataModule = this;
  // The handler and both hosts found here are remembered so that the destructor can put them back.
  // The handler is installed before the registry settings are read, so problems reported from then
  // on are kept.
  FPreviousSettingsHandler =
      platform::SetSettingsProblemHandler([this](const std::string& aMessage) { KeepSettingsProblem(aMessage); });
  FPreviousHost = SetAnchorModelHost(this);
  FPreviousProjectHost = SetAnchorProjectHost(this);

  auto registry = std::make_unique<TAnchorRegistryUtils>();
  FLanguageResources =
      std::make_unique<TLanguageResources>(TUtils::GetDirectoryLanguage() + registry->GetLanguageDll());
  FLanguageResources->SetShowAlias(FEnvironment.ShowAlias);

  // Stays false when a step fails or throws. Exceptions are logged and do not leave the
  // constructor, so the module exists even after a failed start and its user has to look at
  // FTerminated.
  bool loaded = false;
  try {
    loaded = OpenDatabase() && LoadAnchorTablesForCountry(registry->GetCountryID());
  } catch (const std::exception& e) {
    LogError(e.what());
    if (const std::string reason = db::DatabaseReasonLine(e); !reason.empty()) LogError(reason);
  }
  registry.reset();

  // After a failure FProject and FResult remain null, which is why the accessors below test
  // FProject first.
  if (loaded) {
    FProject = std::make_unique<TAnchorProject>();
    FProject->SetOnChange({});
    FProject->SetOnNotifyChangeDone({});
    FProjectFilePath.clear();
    FResult = std::make_unique<calc::TResult>();
  } else {
    if (FEnvironment.ShowError) FEnvironment.ShowError(kDatabaseLoadError);
    FTerminated = true;
  }
}

TdmAnchor::~TdmAnchor() {
  FCurrentAnchor = nullptr;
  FCurrentAnchorResult = nullptr;
  // The project refers to records of the readers: it goes first.
  FProject.reset();
  FResult.reset();
  FCurrentAnchorList_ACI.reset();
  FCurrentAnchorList_EU.reset();
  FConfigParameters.reset();
  // Released after the lists and the project that point to its records, and before the connection
  // it was given is closed.
  FReaders.reset();
  FConnection.Disconnect();
  SetAnchorProjectHost(FPreviousProjectHost);
  SetAnchorModelHost(FPreviousHost);
  platform::SetSettingsProblemHandler(FPreviousSettingsHandler);
  gDataModule = nullptr;
}

void TdmAnchor::KeepSettingsProblem(const std::string& aMessage) {
  // Every message is passed on, repeated or not, and without holding the lock; only the keeping
  // below is limited to new texts.
  if (FPreviousSettingsHandler)
    FPreviousSettingsHandler(aMessage);
  else
    std::cerr << aMessage << '\n';
  std::lock_guard lock(FSettingsMutex);
  // The set of known texts is not emptied by TakeSettingsProblems, so a message already taken is
  // not kept a second time.
  if (!FSettingsProblemsKept.insert(aMessage).second) return;
  FSettingsProblems.push_back(aMessage);
  // Called while FSettingsMutex is held, so another thread in TakeSettingsProblems waits until the
  // handler returns.
  if (FOnSettingsProblem) FOnSettingsProblem();
}

std::vector<std::string> TdmAnchor::TakeSettingsProblems() {
  std::lock_guard lock(FSettingsMutex);
  // Reading and emptying happen under one lock, so a message arriving meanwhile is neither lost
  // nor handed out twice.
  return std::exchange(FSettingsProblems, {});
}

void TdmAnchor::SetOnSettingsProblem(std::function<void()> aValue) {
  std::lock_guard lock(FSettingsMutex);
  // Messages kept earlier do not trigger a newly set handler; they have to be fetched with
  // TakeSettingsProblems. An empty function switches the notification off.
  FOnSettingsProblem = std::move(aValue);
}

bool TdmAnchor::OpenDatabase() {
  // The key goes from the installation's settings straight into the connection.
  FConnection.SetEncryptionKey(platform::GetProductDatabaseKey());

  const std::string file = FEnvironment.DatabaseFile.empty()
                               ? TAnchorUtils::GetDLLDirectoryData() + "VelkAnchor.db"
                               : FEnvironment.DatabaseFile;
  // An empty text means no problem was found. Returning here leaves FReaders null, which the later
  // methods check for.
  if (const std::string problem = db::DatabaseFileProblem(file); !problem.empty()) {
    LogError(problem);
    return false;
  }
  FConnection.SetDatabase(file);

  db::TDuebelDBMapperClasses mappers;
  // Walks the design methods in enum order and gives mappers to the two offered here; ACI 318
  // needs two because adhesive and mechanical anchors have separate ones. A method added behind
  // veA23_3 is reached only if the loop's bound moves with it.
  for (int ordinal = 0; ordinal <= static_cast<int>(TVerfahrenSelect::veA23_3); ++ordinal) {
    switch (static_cast<TVerfahrenSelect>(ordinal)) {
      case TVerfahrenSelect::veTR029:
        mappers.push_back(db::DuebelMapperClass<TPlomDuebelTR029Mapper>());
        break;
      case TVerfahrenSelect::veACI318:
        mappers.push_back(db::DuebelMapperClass<TPlomDuebelACI318AdhesiveMapper>());
        mappers.push_back(db::DuebelMapperClass<TPlomDuebelACI318MechanicalMapper>());
        break;
      default: break;
    }
  }

  // The environment may supply its own readers; they get the same connection, programme and
  // mappers as the standard ones.
  FReaders = FEnvironment.CreateReaders ? FEnvironment.CreateReaders(FConnection, kProgrammeignung, mappers)
                                        : std::make_unique<TAnchorDBReaders>(FConnection, kProgrammeignung, mappers);

  // The anchors of old project files are found by their GUID.
  FOldGuidToAnchorId.clear();
  {
    db::TDuebelDB guidDB(FConnection);
    // If several anchors carry the same GUID, the last one read wins.
    for (const auto& [anchorId, guid] : db::LoadDuebelGuids(guidDB)) FOldGuidToAnchorId[guid] = anchorId;
  }
  FConnection.Disconnect();
  return true;
}

// Takes the first range of the country's own, and the standard range when the country is null or
// has none. The readers must exist; the result is null if they have no ranges.
TProduktpalette* TdmAnchor::ProductRangeFor(const TLand* aCountry) const {
  const IProduktpaletteList ranges = FReaders->Produktpaletten();
  if (!ranges) return nullptr;
  if (aCountry)
    if (IProduktpaletteList own = ranges->GetByLand(aCountry); own && !own->IsEmpty()) return (*own)[0];
  return ranges->GetStandardPalette();
}

bool TdmAnchor::LoadAnchorTablesForCountry(std::int32_t aCountryID) {
  if (!FReaders) return false;
  const std::size_t logged = FReaders->ErrorLog().size();
  if (!FReaders->LoadBaseTables()) {
    LogReaderErrors(logged);
    return false;
  }
  const ILandList countries = FReaders->Laender();
  TProduktpalette* range = ProductRangeFor(countries ? countries->GetByISONumber(aCountryID) : nullptr);
  // Must be caught here, because LoadAnchorTables takes nullptr as a request for the anchors of
  // all ranges.
  if (!range) {
    LogError("No product range for the country " + std::to_string(aCountryID));
    return false;
  }
  const bool loaded = FReaders->LoadAnchorTables(range);
  if (loaded)
    KeepReaderWarnings(logged);
  else
    LogReaderErrors(logged);
  return loaded;
}

void TdmAnchor::LogError(const std::string& aLine) {
  FErrorLog.push_back(aLine);
  if (FEnvironment.LogError)
    FEnvironment.LogError(aLine);
  else
    std::cerr << aLine << '\n';
}

void TdmAnchor::LogReaderErrors(std::size_t aFrom) {
  const std::vector<std::string> lines = FReaders->ErrorLog();
  for (std::size_t i = aFrom; i < lines.size(); ++i) LogError(lines[i]);
}

void TdmAnchor::KeepReaderWarnings(std::size_t aFrom) {
  // Warnings of a successful load enter FErrorLog as well, so a filled log alone does not mean
  // that the load failed.
  LogReaderErrors(aFrom);
  const std::vector<std::string> lines = FReaders->ErrorLog();
  // Only the last load's: its anchors are the ones the program offers.
  FProductWarnings.assign(lines.begin() + static_cast<std::ptrdiff_t>(std::min(aFrom, lines.size())), lines.end());
}

// ---------------------------------------------------------------- properties

void TdmAnchor::SetConfig(std::unique_ptr<TConfigParameters> aValue) { FConfigParameters = std::move(aValue); }

TAnchorPosition* TdmAnchor::GetCurrentPosition() const {
  return FProject ? FProject->GetCurrentPosition() : nullptr;
}

void TdmAnchor::SetCurrentPosition(TAnchorPosition* aValue) {
  if (FProject) FProject->SetCurrentPosition(aValue);
}

// Sets the language and its ID together so that they cannot disagree; without a language the ID is
// 0.
void TdmAnchor::SetCurrentLanguage(TSprache* aLanguage) {
  FCurrentLanguage = aLanguage;
  FCurrentLanguageID = aLanguage ? aLanguage->LCID() : 0;
}

const TLandList* TdmAnchor::GetLaender() const {
  // The caller gets no share in the list, so the pointer must not be kept beyond the time the
  // readers hold it.
  return FReaders && FReaders->Laender() ? FReaders->Laender().get() : nullptr;
}

// ---------------------------------------------------------------- anchors

std::int32_t TdmAnchor::GenerateUniqueAnchorId(const TCustomDuebel& aDuebel) {
  // Group 3 with ID 42 gives -300042; without a group, 42 gives -42. The results stay distinct
  // only while IDs are below 100000: group 1 with ID 100005 and group 2 with ID 5 would both give
  // -200005.
  const std::int32_t group = aDuebel.Gruppe() ? aDuebel.Gruppe()->ID() : 0;
  return -(group * 100000 + aDuebel.ID());
}

std::int32_t TdmAnchor::ConvertAnchorIdToUniqueAnchorId(std::int32_t aAnchorId) const {
  // Zero and negative numbers are returned as they are, since the unique IDs are the negative
  // ones.
  if (aAnchorId <= 0 || !FReaders) return aAnchorId;
  if (const auto all = FReaders->AllDuebelList())
    for (const TCustomDuebel* d : *all) {
      // Undoes the packing: an anchor with ID -300042 in group 3 gives -(-300042 + 300000) = 42,
      // so 42 is answered with -300042. The first match in list order counts, and a number without
      // a match comes back unchanged.
      const std::int32_t group = d->Gruppe() ? d->Gruppe()->ID() : 0;
      if (-(d->ID() + group * 100000) == aAnchorId) return d->ID();
    }
  return aAnchorId;
}

std::int32_t TdmAnchor::GetAnchorIdFromOldGuid(const core::TGUID& aOldGuid) const {
  const auto it = FOldGuidToAnchorId.find(aOldGuid);
  return it == FOldGuidToAnchorId.end() ? -1 : it->second;
}

bool TdmAnchor::ReLoadDuebelDB() {
  bool loaded = false;
  // Lines added to FErrorLog from this position on become FReloadErrors if the reload fails.
  const std::size_t before = FErrorLog.size();
  if (FReaders) {
    // Like start-up, a country without a range of its own gets the standard range (not the
    // anchors of every range).
    const TAnchorPosition* position = GetCurrentPosition();
    const std::size_t logged = FReaders->ErrorLog().size();
    try {
      TProduktpalette* range = ProductRangeFor(position ? position->Country() : nullptr);
      // The range is tested first, so a missing one counts as a failure and does not load every
      // range.
      loaded = range && FReaders->LoadAnchorTables(range);
      if (loaded) {
        KeepReaderWarnings(logged);
      } else {
        if (!range) LogError("No product range for the design case's country");
        LogReaderErrors(logged);
      }
    } catch (const std::exception& e) {
      // An exception can also come after the load itself succeeded, while its warnings are being
      // kept; that counts as a failed reload too.
      loaded = false;
      LogReaderErrors(logged);
      LogError(e.what());
      if (const std::string reason = db::DatabaseReasonLine(e); !reason.empty()) LogError(reason);
    }
  } else {
    LogError("The product database is not open");
  }
  FReloadErrors.clear();
  if (!loaded) {
    FReloadErrors.assign(FErrorLog.begin() + static_cast<std::ptrdiff_t>(before), FErrorLog.end());
    // A failure the readers did not name still has a line of its own.
    if (FReloadErrors.empty()) FReloadErrors.push_back("The anchors could not be loaded");
  }
  // The selected anchor belonged to the last load.
  FCurrentAnchor = nullptr;
  // Needed after a failed load as well, because the old lists point to records that are no longer
  // valid once a load has started.
  UpdateCurrentAnchorLists();
  // Queued after the lists are rebuilt, and also on failure, since the selection has changed then
  // too.
  if (FProject) FProject->QueueNotifyChange(kChangeCodeAnchorsReloaded);
  return loaded;
}

void TdmAnchor::UpdateCurrentAnchorLists() {
  // New lists are made instead of emptying the old ones, so whoever still shares an old list does
  // not see it change. Without readers or a current position both stay empty.
  FCurrentAnchorList_ACI = std::make_shared<TDuebelList<TCustomDuebelAmerica>>();
  FCurrentAnchorList_EU = std::make_shared<TDuebelList<TCustomDuebelEU>>();
  const TAnchorPosition* position = GetCurrentPosition();
  if (!FReaders || !position) return;
  const TFilter& filter = position->Filter();
  const bool supervisor = TSupervisorUtils().ShowSupervisorAnchors();

  // ACI 318: the data sets follow the design case's unit system.
  const IDuebelList<TCustomDuebel_ACI318> allAci = FReaders->AllDuebelListACI();
  // Changes the loaded records themselves, ahead of the filters, so anchors that are dropped below
  // are switched as well.
  for (TCustomDuebel_ACI318* d : *allAci) d->SetUnitSystem(position->GetUnitSystem());
  IDuebelList<TCustomDuebel_ACI318> aci = allAci;
  if (!supervisor) aci = aci->GetDuebelByNotSupervisorOnly()->GetDuebelByNotSupervisor();
  aci = aci->Where([&](const TCustomDuebel_ACI318* d) { return d->DiameterType() == filter.DiameterType(); });
  // Bonded anchors appear only through the rebar and threaded-rod selections.
  using TAciTest = std::function<bool(const TCustomDuebel_ACI318*)>;
  // The selections run one after another, so the list holds mechanical anchors first, then rebars,
  // then threaded rods, each in loaded order. With none chosen it stays empty.
  std::vector<TAciTest> selections;
  if (filter.IsMechanical()) selections.push_back([](const TCustomDuebel_ACI318* d) { return d->IsMechanicalAnchor(); });
  if (filter.IsAdhesive()) {
    if (filter.IsRebar())
      selections.push_back([](const TCustomDuebel_ACI318* d) { return d->IsAdhesiveAnchor() && d->IsRebar(); });
    if (filter.IsThreadedRod())
      selections.push_back([](const TCustomDuebel_ACI318* d) { return d->IsAdhesiveAnchor() && d->IsThreadedRod(); });
  }
  for (const auto& selection : selections)
    for (TCustomDuebel_ACI318* d : *aci)
      if (selection(d)) FCurrentAnchorList_ACI->Add(d);

  // TR 029
  IDuebelList<TCustomDuebelEU> eu = FReaders->AllDuebelListEU();
  if (!supervisor) eu = eu->GetDuebelByNotSupervisorOnly();
  // The rebar and threaded-rod choices act here through the material, whether or not IsAdhesive is
  // set. With neither chosen the set is empty and no TR 029 anchor passes.
  TMaterialTypeSet materials;
  if (filter.IsRebar()) materials.Include(TMaterialType::matBSt);
  if (filter.IsThreadedRod())
    for (TMaterialType m : {TMaterialType::matFV, TMaterialType::matGV, TMaterialType::matR, TMaterialType::matHCR,
                            TMaterialType::matZincDiffusionCoating, TMaterialType::matA2})
      materials.Include(m);
  const bool cracked = position->Material().IsCracked();
  // For cracked concrete a pair is reduced to the anchor whose IsBetonGerissen is true; an anchor
  // without a partner appears for either state.
  FCurrentAnchorList_EU = Where<TCustomDuebelEU, TCustomDuebelEU>(eu, [&](const TCustomDuebelEU* d) {
    // Anchors stored as a cracked/uncracked pair show only the variant for the concrete.
    return d->GetVerfahren() == TVerfahrenSelect::veTR029 && materials.Contains(d->Material()) &&
           (!d->PartnerDuebel() || d->IsBetonGerissen() == cracked);
  });

  // Works on the lists built above and not on the readers' own, so a later change of configuration
  // can bring products back at the next update. Without a configuration nothing is dropped.
  if (FConfigParameters) {
    KeepConfiguredProducts(*FCurrentAnchorList_ACI, *FConfigParameters);
    KeepConfiguredProducts(*FCurrentAnchorList_EU, *FConfigParameters);
  }
}

}  // namespace app
