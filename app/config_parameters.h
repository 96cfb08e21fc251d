#pragma once
// What an installation offers: its user-interface languages, help, and for each design program
// of the suite (the anchor program, prefix "AnchorEngine", and RebarStudio, prefix
// "RebarWorks") whether it is there and which design methods, ACI 318 editions and product
// families it offers. Kept in a configuration file "*.xcfg" in the program folder, written in
// the older JSON layer's compressed form.

#include <string>

#include "persistence/generic_lists.h"
#include "persistence/legacy/markers.h"
#include "persistence/rtti/declare.h"

namespace app {

/// The extension of configuration files, and the name of the one that wins over all others.
inline constexpr const char* cConfigFileExtension = "xcfg";
inline constexpr const char* cSupervisorConfigFileName = "Supervisor";

class TConfigParameters : public persistence::TObject {
 public:
  using TIntegerList = persistence::TList<int>;

  /// Empty lists, scalars 0 and false.
  TConfigParameters() = default;

  int Version() const { return FVersion; }
  void SetVersion(int aValue) { FVersion = aValue; }
  /// LCIDs of the offered user-interface languages.
  TIntegerList& AvailableLanguages() { return FAvailableLanguages; }
  const TIntegerList& AvailableLanguages() const { return FAvailableLanguages; }
  int DefaultLanguage() const { return FDefaultLanguage; }
  void SetDefaultLanguage(int aValue) { FDefaultLanguage = aValue; }
  bool HelpAvailable() const { return FHelpAvailable; }
  void SetHelpAvailable(bool aValue) { FHelpAvailable = aValue; }
  bool AnchorEngineAvailable() const { return FAnchorEngineAvailable; }
  void SetAnchorEngineAvailable(bool aValue) { FAnchorEngineAvailable = aValue; }
  /// Design methods as TVerfahrenSelect ordinals (8 TR 029, 14 ACI 318).
  TIntegerList& AnchorEngineMethods() { return FAnchorEngineMethods; }
  const TIntegerList& AnchorEngineMethods() const { return FAnchorEngineMethods; }
  /// ACI 318 editions as TDesignMethodACI318Type ordinals (1 = 318-08, 2 = 318-11, 3 = 318-14).
  TIntegerList& AnchorEngineMethodsACI() { return FAnchorEngineMethodsACI; }
  const TIntegerList& AnchorEngineMethodsACI() const { return FAnchorEngineMethodsACI; }
  /// IDs of the offered product families.
  TIntegerList& AnchorEngineProducts() { return FAnchorEngineProducts; }
  const TIntegerList& AnchorEngineProducts() const { return FAnchorEngineProducts; }
  bool RebarWorksAvailable() const { return FRebarWorksAvailable; }
  void SetRebarWorksAvailable(bool aValue) { FRebarWorksAvailable = aValue; }
  TIntegerList& RebarWorksMethods() { return FRebarWorksMethods; }
  const TIntegerList& RebarWorksMethods() const { return FRebarWorksMethods; }
  TIntegerList& RebarWorksProducts() { return FRebarWorksProducts; }
  const TIntegerList& RebarWorksProducts() const { return FRebarWorksProducts; }

  /// Loads the installation's configuration file from the program folder (see the overload).
  bool LoadConfigFile();
  /// "Supervisor.xcfg" in aProgramFolder when it is there (and no other file, also when that
  /// one fails to load); else the first "*.xcfg" of the folder in name order. False when no
  /// file is found or the file does not load; the object is then unchanged.
  bool LoadConfigFile(const std::string& aProgramFolder);
  /// False when the file does not exist or holds no JSON object (aError then says why); the
  /// object is then unchanged. Keys that are missing leave their members as they are.
  bool LoadFromFile(const std::string& aFileName, std::string* aError = nullptr);
  /// Writes the compressed form; creates the folder when missing. Raises the file errors.
  void SaveToFile(const std::string& aFileName) const;

 private:
  int FVersion = 0;
  TIntegerList FAvailableLanguages;
  int FDefaultLanguage = 0;
  bool FHelpAvailable = false;
  bool FAnchorEngineAvailable = false;
  TIntegerList FAnchorEngineMethods;
  TIntegerList FAnchorEngineMethodsACI;
  TIntegerList FAnchorEngineProducts;
  bool FRebarWorksAvailable = false;
  TIntegerList FRebarWorksMethods;
  TIntegerList FRebarWorksProducts;
  PERSIST_FRIEND(TConfigParameters);
};

// The file's keys are the member names; each list is {"@Items": [...]}, replaced on loading.
PERSIST_CLASS(TConfigParameters, "ConfigParameters", persistence::TObject) {
  using persistence::legacy::PersistList;
  using C = TConfigParameters;
  d.Field("FVersion", &C::FVersion);
  d.Field("FAvailableLanguages", &C::FAvailableLanguages, PersistList(true));
  d.Field("FDefaultLanguage", &C::FDefaultLanguage);
  d.Field("FHelpAvailable", &C::FHelpAvailable);
  d.Field("FAnchorEngineAvailable", &C::FAnchorEngineAvailable);
  d.Field("FAnchorEngineMethods", &C::FAnchorEngineMethods, PersistList(true));
  d.Field("FAnchorEngineMethodsACI", &C::FAnchorEngineMethodsACI, PersistList(true));
  d.Field("FAnchorEngineProducts", &C::FAnchorEngineProducts, PersistList(true));
  d.Field("FRebarWorksAvailable", &C::FRebarWorksAvailable);
  d.Field("FRebarWorksMethods", &C::FRebarWorksMethods, PersistList(true));
  d.Field("FRebarWorksProducts", &C::FRebarWorksProducts, PersistList(true));
}

}  // namespace app
