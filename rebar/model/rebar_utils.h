#pragma once
// Class functions of the rebar program: display texts of its enumerations, its folders, its
// documents and the mortar volume of a drill hole.

#include <string>

#include "model/enums/db_base_types.h"
#include "rebar/model/rebar_types.h"

namespace model {
class TDokumentNummerList;
class TSprache;
}  // namespace model

namespace rebar::model {

class TRebarUtils {
 public:
  TRebarUtils() = delete;

  /// "Figure 1" ... "Figure 5"; '' for aNone.
  static std::string GetApplication(TApplication aApplication);
  /// The connection descriptions; '' for aNone.
  static std::string GetApplicationLong(TApplication aApplication);
  static std::string GetApplicationType(TApplicationType aApplicationType);
  /// "C12/15" ... "C50/60".
  static std::string GetConcreteClass(TConcreteClass aConcreteClass);
  /// '' for the three methods with drilling aid.
  static std::string GetDrillingMethod(TBohrverfahren aDrillingMethod);
  static std::string GetBondArea(TVerbundbereich aBondArea);
  static std::string GetLoadCombination(TKombination aLoadCombination);
  /// Program directory + "data/".
  static std::string GetDLLDirectoryData();
  /// Program directory + "doc/".
  static std::string GetDirectoryDoc();
  /// The first document of that type: its file in aSprache, else its first file, checked to
  /// lie inside the documentation directory; '' when there is none or the check fails. Reads
  /// the data module's documents.
  static std::string GetDocument(::model::TDokumentType aDokumentType, const ::model::TSprache* aSprache);
  static std::string GetDocument(const ::model::TDokumentNummerList& aDokumente, ::model::TDokumentType aDokumentType,
                                 const ::model::TSprache* aSprache, const std::string& aDirectoryDoc);
  /// Mortar volume of one drill hole: the diameter's factor times the depth; 0 for a diameter
  /// without a factor.
  static double GetVolume(double aRebarDiameter, double aDrillHoleDepth);
};

}  // namespace rebar::model
