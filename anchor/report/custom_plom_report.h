#pragma once
// TCustomPlomReport: the building blocks of report bodies. Each block is one sub-report of the
// module "Common" in the pipeline data, with the field and component names the library's
// templates expect (written exactly so, capital W of "EingabeWerte_Formel" included).
//
// Files named by the report (disclaimer, pictures) are opened only inside their folder of the
// installation: the documentation folder and the "Images" folder of the program directory.

#include <string>

#include "anchor/report/custom_report.h"

namespace anchor::report {

class TCustomPlomReport : public TCustomReport {
 public:
  /// Largest disclaimer file read; a larger one is left out.
  static constexpr std::uintmax_t kMaxDisclaimerSize = 1024 * 1024;

  TCustomPlomReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath);

  cad::object::TUniversalObject* Add_H1(const std::string& text);
  cad::object::TUniversalObject* Add_H2(const std::string& text);
  cad::object::TUniversalObject* Add_Formel(const std::string& formel);
  cad::object::TUniversalObject* Add_Eingabewerte();
  cad::object::TUniversalObject* Add_EingabewerteHor();
  void Set_HeaderEingabewerteHor(const std::string& leftHeader, const std::string& rightHeader);
  cad::object::TUniversalObject* Add_Hinweise(const std::string& hinweisText);
  cad::object::TUniversalObject* Add_NachweisOk();
  cad::object::TUniversalObject* Add_NachweisNichtOk();
  cad::object::TUniversalObject* Add_NachweisTabelle();
  cad::object::TUniversalObject* Add_PageBreak();
  /// "Disclaimer_RTF" only for a regular file below the documentation folder, under 1 MiB.
  cad::object::TUniversalObject* Add_Disclaimer(const std::string& fileDisclaimer);
  /// aPicture may be null.
  virtual cad::object::TUniversalObject* Add_ProduktInfo(const std::string& title, const TPicture* aPicture);
  cad::object::TUniversalObject* Add_Projektdaten();
  /// A plain file name in the "Images" folder; a name with a folder part sets nothing.
  void Set_Picture(const std::string& componentName, const std::string& filePicture);

  /// The folders files are taken from (with a trailing "/"): by default the installation's
  /// documentation folder and program directory + "Images/".
  const std::string& DocumentDirectory() const { return FDocumentDirectory; }
  void SetDocumentDirectory(const std::string& aValue) { FDocumentDirectory = aValue; }
  const std::string& ImagesDirectory() const { return FImagesDirectory; }
  void SetImagesDirectory(const std::string& aValue) { FImagesDirectory = aValue; }

 protected:
  TPipeDataContainer& Pipe() const { return PrintDLL().PipeData(); }
  cad::object::TUniversalObject* AddCommon(const char* aSubReportName);

 private:
  std::string FDocumentDirectory;
  std::string FImagesDirectory;
};

}  // namespace anchor::report
