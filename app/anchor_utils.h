#pragma once
// Class operations of the anchor program: its folders and the ACI 318 concrete strengths.

#include <string>

#include "model/enums/db_base_types.h"
#include "model/enums/duebel_types.h"

namespace model {
class TDokumentNummerList;
class TSprache;
}  // namespace model

namespace app {

class TAnchorUtils {
 public:
  TAnchorUtils() = delete;

  /// Program directory + "doc/": the product documents.
  static std::string GetDirectoryDoc();
  /// Program directory + "lib/": the calculation libraries.
  static std::string GetDLLDirectoryACI318();
  static std::string GetDLLDirectoryResultingForces();
  static std::string GetDLLDirectoryTR029();
  /// Program directory + "data/": the product database.
  static std::string GetDLLDirectoryData();

  /// The one check of every file name that comes from the database or a file: the canonical
  /// path of aRelativePath below aFolder when it lies inside aFolder and is a regular file;
  /// empty otherwise (".." out of the folder, an absolute path, a link leading out, a folder, a
  /// missing file), so that nothing outside the installation's folder is ever opened.
  static std::string ResolveInstalledFile(const std::string& aFolder, const std::string& aRelativePath);
  /// The file of the first document of that type in aSprache, else its first file, checked
  /// inside the documentation directory; empty when there is none or the check fails.
  static std::string GetDocument(const model::TDokumentNummerList& aDokumente, model::TDokumentType aType,
                                 const model::TSprache* aSprache);
  static std::string GetDocument(const model::TDokumentNummerList& aDokumente, model::TDokumentType aType,
                                 const model::TSprache* aSprache, const std::string& aDirectoryDoc);

  /// 2500 + 500 x ordinal psi for ccs2500 .. ccs8500; NaN for a value outside the enumeration.
  static double GetCompressiveStrengthPsiValue(model::TACI_ConcreteCompressiveStrength aConcreteQuality);
  /// Metric design case (or none): "%g %s (%.1f %s)" of the psi value and suffix and the value
  /// in the display stress unit with its suffix ("4000 psi (27.6 N/mm²)"); imperial: "%g %s"
  /// of the psi value and suffix. Empty for a value outside the enumeration.
  static std::string GetCompressiveStrengthByConcreteQualityAsString(
      model::TACI_ConcreteCompressiveStrength aConcreteQuality);
};

}  // namespace app
