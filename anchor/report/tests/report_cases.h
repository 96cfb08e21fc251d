#pragma once
// The two design cases of the report tests, kept as project files in anchor/report/tests/cases/:
// a TR 029 group of four bonded anchors and an ACI 318-11 pair of adhesive anchors. Each file is
// made from a sample of data/samples by the changes below (SUITE_UPDATE_REFERENCE=1 writes the
// files anew); the tests and the benchmark load the file, calculate its anchor through the
// calculation thread and the built libraries of bin/lib, and make that result current as the
// result page does. Shared by the report tests and the report benchmark.

#include "anchor/data/tests/design_case_run.h"

#include "calc/result.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace anchor::report::test {

using app::TAnchorPosition;

inline const std::filesystem::path kCaseDir = std::filesystem::path(SUITE_SOURCE_DIR) / "anchor/report/tests/cases";

struct TReportCase {
  const char* Name;    // project file cases/NAME.tqp and report NAME.pdf
  const char* Sample;  // the file of data/samples it is made from
  int Country;         // ISO number; its product range is loaded
  int AnchorID;        // the database ID of the chosen anchor
  bool PrintProjectInfo;  // the report option: project data on the first page
  int Pages;           // pages of its report, the title page included
  std::function<void(TAnchorPosition&)> SetUp;
  std::filesystem::path File() const { return kCaseDir / (std::string(Name) + ".tqp"); }
};

inline void Kilonewton(core::TForceValue& aValue, double aKN) { aValue.SetValueAndUnit(aKN, core::TForceUnit::fu_kN, true); }
inline void Kip(core::TForceValue& aValue, double aKip) { aValue.SetValueAndUnit(aKip, core::TForceUnit::fu_kipf, true); }

/// The project data of the header (and, with the report option, of the first page).
inline void ProjectData(app::TAnchorProject& aProject, const std::string& aName, const std::string& aNumber) {
  app::TProjectInfo& info = aProject.ProjectInfo();
  info.SetName(aName);
  info.SetNummer(aNumber);
  info.SetDeadline(app::TDate(46447.0));  // 2027-03-01
  info.SetComment("Column base plates of the second floor.");
  info.Firma().SetName("Velk Engineering");
  info.Firma().SetContact("M. Brandt");
  info.Firma().SetEMail("m.brandt@example.com");
  info.Planer().SetName("Structural design office");
}

/// The report options, which the project file does not keep (the report page sets them): a
/// fixed report date, so that the pages stay the same from day to day.
inline void ReportOptions(app::TAnchorProject& aProject, bool aPrintProjectInfo) {
  aProject.Report().SetDateType(model::TDateType::dtSelected);
  aProject.Report().SetCurrentDate(app::TDate(46383.0));  // 2026-12-27
  aProject.Report().SetPrintProjectInfo(aPrintProjectInfo);
}

inline const std::vector<TReportCase>& ReportCases() {
  static const std::vector<TReportCase> cases = {
      // Four VAR M16 rods of VIM 500 (cracked, C2) at 150 mm under the plate, the left edge at
      // 100 mm; tension, shear towards y and a moment about z; seismic C2 by design option B.
      {"tr029_case", "tr029_four_anchors_edge.tqp", 276, 304, true, 8,
       [](TAnchorPosition& p) {
         p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da4_0);
         p.Material().SetIsCracked(true);
         Kilonewton(p.Loads().N_u(), 20.0);
         Kilonewton(p.Loads().V_uy(), 5.0);
         p.Loads().M_uz().SetValueAndUnit(1.0, core::TMomentUnit::mu_kNm, true);
         p.Seismic().SetIsSeismicEU(true);
         p.Seismic().SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC2);
         p.Seismic().SetDesignOptionsEU(model::TErdbebenLastermittlungsArtType::elatB);
       }},
      // Two 1/2" VAR-US rods of VIM 500-US in a row in cracked concrete, U.S. customary units; seismic design
      // category D and sustained tension.
      {"aci318_case", "aci318_11_imperial.tqp", 840, 502, false, 7,
       [](TAnchorPosition& p) {
         p.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
         p.Material().SetIsCracked(true);  // seismic design asks for cracked concrete
         p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da2_0);
         Kip(p.Loads().N_u(), 2.5);
         Kip(p.Loads().V_uy(), 1.0);
         p.Loads().SetSustainedLoad(true);
         p.Seismic().SetCategoryACI(model::TACI_SeismicCategory::scD);
       }},
  };
  return cases;
}

/// The anchor's ID in the product database (the data module numbers anchors program-wide).
inline int DatabaseID(const model::TCustomDuebel& aDuebel) { return -aDuebel.ID() % 100000; }

inline const TReportCase& CaseNamed(const std::string& aName) {
  for (const TReportCase& c : ReportCases())
    if (aName == c.Name) return c;
  throw std::invalid_argument("no report case " + aName);
}

/// The governing combination as the report takes it: over the normal, permanent, variable and
/// seismic load types.
inline calc::TLastKombination* Governing(const calc::TDuebelResult& aResult) {
  using model::TLoadType;
  return aResult.LastKombinationen()->GetLastKombinationMaxEta(
      model::TLoadTypeSet{TLoadType::ltNormal, TLoadType::ltStaendig, TLoadType::ltVeraenderlich, TLoadType::ltSeismic});
}

/// Writes the case's project file from its sample.
inline void WriteCaseFile(app::design_case::TDesignCaseRun& aRun, const TReportCase& aCase) {
  aRun.Prepare({aCase.Name, aCase.Sample, aCase.Country, aCase.SetUp});
  // The case keeps the program-wide ID of its anchor: -(group ID * 100000 + database ID).
  for (const model::TCustomDuebel* d : aRun.Candidates())
    if (DatabaseID(*d) == aCase.AnchorID) aRun.DM().GetCurrentPosition()->SetAnchorID(d->ID());
  const bool tr029 = aRun.DM().GetCurrentPosition()->DesignMethod() == model::TVerfahrenSelect::veTR029;
  ProjectData(*aRun.DM().Project(), tr029 ? "Warehouse Süd, hall 2" : "Parking deck Elm Street",
              tr029 ? "P-2026-077" : "US-318-11");
  std::filesystem::create_directories(kCaseDir);
  aRun.DM().Project()->SaveToFile(aCase.File());
}

/// Loads the case's file, calculates its chosen anchor as the program's Calculate of one anchor
/// does and makes that anchor's result the data module's current one; returns it.
inline calc::TDuebelResult* LoadAndCalculate(app::design_case::TDesignCaseRun& aRun, const TReportCase& aCase) {
  aRun.Load(aCase.File());
  ReportOptions(*aRun.DM().Project(), aCase.PrintProjectInfo);
  const int id = aRun.DM().GetCurrentPosition()->AnchorID();
  std::vector<model::TCustomDuebel*> chosen;
  for (model::TCustomDuebel* d : aRun.Candidates())
    if (d->ID() == id) chosen.push_back(d);
  if (chosen.empty()) throw std::runtime_error(std::string(aCase.Name) + ": its anchor is no candidate");
  aRun.Calculate(chosen);
  calc::TDuebelResult* current = nullptr;
  for (calc::TDuebelResult* r : *aRun.DM().Result()->DuebelResultList())
    if (r->CustomDuebel() && r->CustomDuebel()->ID() == id) current = r;
  if (!current) throw std::runtime_error(std::string(aCase.Name) + ": no result of its anchor");
  aRun.DM().SetCurrentAnchorResult(current);
  return current;
}

}  // namespace anchor::report::test
