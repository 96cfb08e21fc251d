#pragma once
// The project file ("tqp"): the project copied into the mirror of save_parameter.h and that
// mirror saved in the older JSON layer's compressed form; loading reads the mirror, checks its
// header and copies it back. A load changes the project only once the whole file has been
// read and accepted; a save replaces the file as a whole or not at all.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/project/save_parameter.h"
#include "persistence/stream.h"

namespace app {

class TAnchorProject;

class TAnchorFileIOUtils {
 public:
  /// The project is not owned.
  explicit TAnchorFileIOUtils(TAnchorProject* aProject) : FProject(aProject) {}

  /// lpError_InvalidFile for a missing, damaged or foreign file, lpError_TooNew for a newer
  /// version; the project then stays as it was. Never raises for what the file holds.
  TLoadProjectStatus LoadFromFile(const std::filesystem::path& aFileName);
  /// The same for the bytes from the stream's position on.
  TLoadProjectStatus LoadFromStream(persistence::TStream* aStream);
  /// Why the last load was refused (which check failed, and where); empty after a success.
  const std::string& LoadError() const { return FLoadError; }
  /// The values the last load could not read ("key: value ..."), which then took their
  /// defaults: a load with warnings is no clean success, and the caller shows them.
  const std::vector<std::string>& LoadWarnings() const { return FLoadWarnings; }
  /// Creates the folder when missing; raises EFileError, the previous file then unchanged.
  void SaveToFile(const std::filesystem::path& aFileName);

  void CopyToSaveParameter(TSaveParameter1& aTarget) const;
  /// Replaces the project's information and design cases by the mirror's.
  void CopyFromSaveParameter(const TSaveParameter1& aSource);

  /// Older files name the strength classes "bfkt" + the current name: they read as the
  /// current members. Registered once per process; called by every load.
  static void RegisterEnumerationAliases();

 private:
  /// Reads the stored document into the engine (false with the reason when it cannot).
  using TReadDocument = std::function<bool(persistence::legacy::TJsonPersist* aPersist,
                                           persistence::legacy::TJsonObjectProxy*& aProxy, std::string* aError)>;
  /// What a load from a file and one from a stream share: the document read, then the mirror.
  /// aSource ("the file ...") is named in a refusal of the document's content.
  TLoadProjectStatus Load(const TReadDocument& aRead, const std::string& aSource);
  TLoadProjectStatus Refused(TLoadProjectStatus aStatus, std::string aReason);

  TAnchorProject* FProject;
  std::string FLoadError;
  std::vector<std::string> FLoadWarnings;
};

}  // namespace app
