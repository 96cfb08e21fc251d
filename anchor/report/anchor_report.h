#pragma once
// The calculation report of AnchorStudio: the current design case and its current anchor
// result as project data, verdict, product, the input values, the anchor forces, the scene
// picture, one block per performed verification, hints and disclaimer.
//
// Making a report for the data module's current design case:
//
//   std::unique_ptr<TCustomReport> report =
//       CreateAnchorReport(*position, parentWidget, TPrintDLL::DefaultLibraryPath(), materialLibrary);
//   if (report) {                    // null for a design method or edition without a report
//     report->PrintDLL().SetMasterReportID(id);
//     report->Init();
//     report->SetMasterReportID(id);
//     report->Build();               // builds nothing without a result or with mixed units
//     core::TMemoryStream& archive = report->Stream();   // empty when nothing was built
//   }
//
// The report reads the design case, the anchor result, the project and the display texts
// through a TAnchorReportSource: by default those of the data module, or given (tests, tools):
//
//   TAnchorReportSource source{&position, &anchorResult, &project};
//   auto report = CreateAnchorReport(position, parentWidget, libraryPath, source,
//                                    std::make_unique<TReportScene>(parentWidget, materialLibrary, &position));
//
// The picture comes from an IReportScene: by default a TReportScene of the design case (it
// needs the GL set-up of cad::document::PrepareOpenGL before the application object).

#include <cstdint>
#include <memory>
#include <string>

#include "anchor/report/custom_plom_report.h"
#include "anchor/report/report_scene.h"
#include "core/units/quantity_values.h"
#include "model/enums/anchor_types.h"

class QWidget;

namespace app {
class TAnchorPosition;
class TAnchorProject;
class TMaterial;
class TGeometry;
class TLoads;
class TSeismic;
class TProjectInfo;
class TToStr;
}  // namespace app

namespace calc {
class TDuebelResult;
class TLastKombination;
}  // namespace calc

namespace model {
class TCustomDuebel_ACI318;
class TDokumentNummerList;
class TSprache;
}  // namespace model

namespace cad::document {
class TGLMaterialLibrary;
}

namespace anchor::report {

/// What a report describes. Null members count as absent.
struct TAnchorReportSource {
  app::TAnchorPosition* Position = nullptr;
  calc::TDuebelResult* AnchorResult = nullptr;
  app::TAnchorProject* Project = nullptr;
  /// Null: the data module's provider, or a plain one without data module.
  const app::TToStr* ToStr = nullptr;
  const model::TSprache* Language = nullptr;
  /// The product database's documents (the disclaimer); null: none.
  std::shared_ptr<model::TDokumentNummerList> Documents;
  /// Days since 30 December 1899 of "today" in the header; 0: the current date.
  double Today = 0;

  /// The data module's current design case, anchor result, project, texts and documents.
  static TAnchorReportSource FromDataModule();
};

/// The maker's contact lines of the footer.
struct TReportContact {
  std::string CompanyName, Address1, Address2, PhoneNumber, FaxNumber, Email, Website;

  /// The installation's settings (key "Software\VelkWorld\Report" of the machine settings file,
  /// values "CompanyName", "Address1", "Address2", "PhoneNumber", "FaxNumber", "Email",
  /// "Website"); a value the installation does not set keeps its neutral placeholder.
  static TReportContact FromInstallation();
};

/// The picture size asked of the scene for the library's answer about "Bild_Bild": four times
/// the template's size; {0, 0} when the library refused or a size is outside 1 ... 4000.
struct TPictureSize {
  int Width = 0, Height = 0;
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};
TPictureSize ReportPictureSize(std::int32_t aResult, std::int32_t aHeight, std::int32_t aWidth);

class TCustomAnchorReport : public TCustomPlomReport {
 public:
  /// The headline background colour: red 248, green 174, blue 0 (0x00BBGGRR).
  static constexpr TColor kHeadlineColor = 44792;
  static constexpr int kMaxPictureSize = 4000;

  /// The data module's design case and result, with the hidden scene of that case.
  TCustomAnchorReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath,
                      cad::document::TGLMaterialLibrary* aMaterialLibrary);
  /// The given source; a null scene leaves the picture out.
  TCustomAnchorReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath, TAnchorReportSource aSource,
                      std::unique_ptr<IReportScene> aScene);
  ~TCustomAnchorReport() override;

  /// Only with a current anchor result and consistent units: headline colour, then the build.
  void Build() override;
  bool IsUnitSystemConsistent() const;

  /// Metric cases always decimal; imperial ones as aDecimal asks (else an inch fraction).
  std::string LengthText(bool aWithUnit, bool aDecimal, double aValue) const;
  std::string LengthValueText(const core::TLengthValue& aValue, bool aWithUnit, bool aDecimal) const;

  calc::TDuebelResult* GetCurrentAnchorResult() const { return FSource.AnchorResult; }
  /// The selected anchor as an ACI 318 anchor; null without one or for another class.
  model::TCustomDuebel_ACI318* GetCurrentAnchorACI() const;
  app::TAnchorPosition* GetCurrentposition() const { return FSource.Position; }
  app::TMaterial& GetCurrentMaterial() const;
  app::TGeometry& GetCurrentGeometry() const;
  app::TLoads& GetCurrentLoads() const;
  app::TSeismic& GetCurrentSeismic() const;
  /// Null without a project.
  app::TProjectInfo* GetProjectInfo() const;

  IReportScene* Scene() const { return FScene.get(); }
  const TReportContact& Contact() const { return FContact; }
  void SetContact(TReportContact aValue) { FContact = std::move(aValue); }
  /// The governing combination of the last build; null before one.
  calc::TLastKombination* Lastkombination() const { return FLastkombination; }

 protected:
  void AddPipelineData() override;
  void AddStaticValues() override;

  void AddProjectDataSection();
  void AddResultVerdict();
  void AddProductInfoSection();
  void AddMaterialSection();
  void AddGeometrySection();
  void AddLoadsSection();
  void AddSectionForcesSection();
  void AddSectionForcesTable();
  void AddPictureSection();
  void AddVerificationsSection();
  void AddHintsSection();
  void AddHeader();
  void AddFooter();
  void AddLogos();

  bool IsACICase() const;
  /// The date of "today" for the report: the source's, else the clock's.
  double Today() const;
  /// An empty container, then the heading and the input table at the top level.
  void OpenInputTable(int aHeading);
  /// Adds a row unless it is empty.
  void AddRow(const std::vector<std::string>& aRow);
  /// Moves the current module into the open container.
  void Move();

 private:
  /// The verdict is positive only for an acceptable result whose governing combination holds a
  /// performed verification.
  bool IsVerdictOk() const;
  const app::TToStr& Names() const;

  TAnchorReportSource FSource;
  std::unique_ptr<IReportScene> FScene;
  TReportContact FContact;
  calc::TLastKombination* FLastkombination = nullptr;  // not owned
};

class TAnchorReportTR029 final : public TCustomAnchorReport {
 public:
  using TCustomAnchorReport::TCustomAnchorReport;
};

class TCustomAnchorReportACI318 : public TCustomAnchorReport {
 public:
  using TCustomAnchorReport::TCustomAnchorReport;
};

class TAnchorReportACI318_08 final : public TCustomAnchorReportACI318 {
 public:
  using TCustomAnchorReportACI318::TCustomAnchorReportACI318;
};

class TAnchorReportACI318_11 final : public TCustomAnchorReportACI318 {
 public:
  using TCustomAnchorReportACI318::TCustomAnchorReportACI318;
};

class TAnchorReportACI318_14 final : public TCustomAnchorReportACI318 {
 public:
  using TCustomAnchorReportACI318::TCustomAnchorReportACI318;
};

/// The report class of the design case's method and edition (TR 029; ACI 318-08, -11, -14),
/// reading the data module; null for any other method or edition.
std::unique_ptr<TCustomAnchorReport> CreateAnchorReport(const app::TAnchorPosition& aCase, QWidget* aDrawingPanelParent,
                                                        const std::string& aDLLPath,
                                                        cad::document::TGLMaterialLibrary* aMaterialLibrary);
/// The same with a given source and scene.
std::unique_ptr<TCustomAnchorReport> CreateAnchorReport(const app::TAnchorPosition& aCase, QWidget* aDrawingPanelParent,
                                                        const std::string& aDLLPath, TAnchorReportSource aSource,
                                                        std::unique_ptr<IReportScene> aScene);

}  // namespace anchor::report
