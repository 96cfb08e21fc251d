#include "app/config_parameters.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "persistence/legacy/persist_utils.h"
#include "platform/directories.h"

namespace app {

namespace fs = std::filesystem;
using persistence::legacy::TPersistUtils;

namespace {

bool SameTextAscii(std::string_view a, std::string_view b) { return core::detail::SameTextAscii(a, b); }

}  // namespace

bool TConfigParameters::LoadConfigFile() { return LoadConfigFile(platform::ProgramDirectory()); }

bool TConfigParameters::LoadConfigFile(const std::string& aProgramFolder) {
  const fs::path folder(aProgramFolder);
  const std::string extension = std::string(".") + cConfigFileExtension;
  const std::string supervisor = std::string(cSupervisorConfigFileName) + extension;

  // The file names of the folder that match "*.xcfg", in name order (letter case ignored, as
  // the system's file search does).
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > extension.size() &&
        SameTextAscii(std::string_view(name).substr(name.size() - extension.size()), extension))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());

  // The supervisor's file wins over any other, even when it does not load.
  auto chosen = std::find(names.begin(), names.end(), supervisor);
  if (chosen == names.end())
    chosen = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return SameTextAscii(n, supervisor); });
  if (chosen == names.end()) chosen = names.begin();
  if (chosen == names.end()) return false;
  return LoadFromFile((folder / *chosen).string());
}

bool TConfigParameters::LoadFromFile(const std::string& aFileName, std::string* aError) {
  return TPersistUtils::Object_LoadFromFile(aFileName, persistence::InstanceOf(*this),
                                            persistence::legacy::cPersistOptionsNested,
                                            persistence::legacy::TPersistInstanceBehavior::pibObject, aError);
}

void TConfigParameters::SaveToFile(const std::string& aFileName) const {
  TPersistUtils::Object_SaveToFile(persistence::InstanceOf(const_cast<TConfigParameters&>(*this)), aFileName,
                                   persistence::legacy::cPersistOptionsNested,
                                   persistence::legacy::cSaveOptionsCompressed);
}

}  // namespace app
