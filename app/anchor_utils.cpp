#include "app/anchor_utils.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "core/format/number_format.h"
#include "core/units/quantity_values.h"
#include "model/records/dokument.h"

#include "platform/directories.h"

namespace app {

std::string TAnchorUtils::GetDirectoryDoc() { return platform::ProgramDirectory() + "doc/"; }
std::string TAnchorUtils::GetDLLDirectoryACI318() { return platform::ProgramDirectory() + "lib/"; }
std::string TAnchorUtils::GetDLLDirectoryResultingForces() { return platform::ProgramDirectory() + "lib/"; }
std::string TAnchorUtils::GetDLLDirectoryTR029() { return platform::ProgramDirectory() + "lib/"; }
std::string TAnchorUtils::GetDLLDirectoryData() { return platform::ProgramDirectory() + "data/"; }

std::string TAnchorUtils::ResolveInstalledFile(const std::string& aFolder, const std::string& aRelativePath) {
  namespace fs = std::filesystem;
  if (aRelativePath.empty()) return {};
  const fs::path relative(aRelativePath);
  if (relative.is_absolute() || relative.has_root_name()) return {};
  std::error_code ec;
  const fs::path folder = fs::canonical(aFolder, ec);
  if (ec) return {};
  const fs::path file = fs::canonical(folder / relative, ec);
  if (ec || !fs::is_regular_file(file, ec)) return {};
  // Component by component: "/doc2/x" must not pass as inside "/doc".
  const auto [f, p] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  if (f != folder.end() || p == file.end()) return {};
  return file.string();
}

std::string TAnchorUtils::GetDocument(const model::TDokumentNummerList& aDokumente, model::TDokumentType aType,
                                      const model::TSprache* aSprache) {
  return GetDocument(aDokumente, aType, aSprache, GetDirectoryDoc());
}

std::string TAnchorUtils::GetDocument(const model::TDokumentNummerList& aDokumente, model::TDokumentType aType,
                                      const model::TSprache* aSprache, const std::string& aDirectoryDoc) {
  const model::IDokumentNummerList ofType = aDokumente.GetByTyp(aType);
  if (!ofType || ofType->Count() == 0) return {};
  const model::TDokumentNummer* dokument = (*ofType)[0];
  const model::IDokumentDateiList& files = dokument->DokumentDateien();
  if (!files || files->Count() == 0) return {};
  const model::IDokumentDateiList inLanguage = files->GetBySprache(aSprache);
  const model::TDokumentDatei* file = inLanguage && inLanguage->Count() > 0 ? (*inLanguage)[0] : (*files)[0];
  return ResolveInstalledFile(aDirectoryDoc, file->Pfad());
}

double TAnchorUtils::GetCompressiveStrengthPsiValue(model::TACI_ConcreteCompressiveStrength aConcreteQuality) {
  const int ordinal = static_cast<int>(aConcreteQuality);
  if (!core::EnumInRange<model::TACI_ConcreteCompressiveStrength>(ordinal))
    return std::numeric_limits<double>::quiet_NaN();
  return 2500.0 + 500.0 * ordinal;
}

std::string TAnchorUtils::GetCompressiveStrengthByConcreteQualityAsString(
    model::TACI_ConcreteCompressiveStrength aConcreteQuality) {
  const double psi = GetCompressiveStrengthPsiValue(aConcreteQuality);
  if (std::isnan(psi)) return {};
  using core::TStressUnit;
  using core::TStressValue;
  const std::string text = core::FormatGeneral(psi) + " " + TStressValue::GetUnitSuffix(TStressUnit::su_psi);
  const IAnchorModelHost* host = GetAnchorModelHost();
  const TAnchorPosition* position = host ? host->GetCurrentPosition() : nullptr;
  if (position && position->GetUnitSystem() == model::TUnitSystem::usImperial) return text;
  return text + " (" + core::FormatFixed(TStressValue::ConvertedValue(psi, TStressUnit::su_psi), 1) + " " +
         TStressValue::GetUnitSuffix() + ")";
}

}  // namespace app
