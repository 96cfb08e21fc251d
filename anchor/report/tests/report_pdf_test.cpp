// The report of each design case of cases/ as a person gets it: loaded, calculated through the
// built libraries, built with the anchor scene and printed by the built lib/Print.so. The PDF
// files stay in the build tree (anchor_report_tests/NAME.pdf) to be opened; they are read back
// with the poppler tools and their pages compared with the reference pictures of references/
// (SUITE_UPDATE_REFERENCE=1 writes them anew: look at them before committing).

#include "anchor/report/tests/report_pdf.h"

#include "anchor/report/nachweis_helper.h"
#include "app/project/material.h"
#include "calc/schnittkraft.h"
#include "core/format/number_format.h"
#include "testing/pdf_tools.h"
#include "testing/picture_compare.h"

#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace anchor::report::test {
namespace {

// Held from the start of the run, before any test loads and frees a print library.
[[maybe_unused]] const bool gPinned = (PinPrintLibrary(), true);

using ::testing::HasSubstr;
using suite::testing::MissingInOrder;
using suite::testing::PdfText;
using suite::testing::ReadTable;
using suite::testing::TReadTable;
using suite::testing::Squeezed;

struct TExpectedReport {
  const char* Case;
  const char* Project;                // project name, in the header of every page
  std::vector<std::string> Sections;  // the headings and verification headings in order
};

void PrintTo(const TExpectedReport& aReport, std::ostream* aStream) { *aStream << aReport.Case; }

// The headings as the language library gives them, in the order of the content step; the
// verification headings carry the suffix of their governing anchors.
const TExpectedReport kReports[] = {
    {"tr029_case",
     "Warehouse Süd, hall 2",
     {"Product information", "Material", "Geometry", "Load", "Seismic", "Section forces", "Verifications EOTA TR 029",
      "Steel failure - Tension", "Pullout and concrete cone failure - Tension",
      "Concrete cone failure - Tension (Controlling anchors: 1, 2, 3, 4)",
      "Splitting failure - Tension (Controlling anchors: 1, 2, 3, 4)", "Steel failure - Shear",
      "Concrete pryout failure - Shear (Controlling anchors: 1, 2, 3, 4)", "Interaction"}},
    {"aci318_case",
     "Parking deck Elm Street",
     {"Product information", "Material", "Geometry", "Load", "Sustained Tension", "Seismic category C, D, E or F",
      "Section forces", "Verifications ACI 318-11 (IBC 2012)", "Total capacity due to steel failure",
      "Total capacity due to concrete failure (Controlling anchors: 1, 2)",
      "Bond failure - Tension (Controlling anchors: 1, 2)", "Bond failure (sustained) - Tension",
      "Total capacity due to steel failure at shear force",
      "Concrete pryout failure - Shear - Anchor group (Controlling anchors: 1, 2)",
      "Total capacity due to interaction of combined tension and shear loads"}},
};

// The scene draws through Mesa on the X platform (the folder's test environment).
class ReportPdf : public ::testing::TestWithParam<TExpectedReport> {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the anchor scene needs the X platform";
  }
};

TEST_P(ReportPdf, IsTheCalculatedCaseOnA4PagesInOrder) {
  const TExpectedReport& expected = GetParam();
  const TReportCase& c = CaseNamed(expected.Case);
  TCaseReport report(c);
  const std::string path = report.WritePdf();
  SCOPED_TRACE(path);

  // pdfinfo: A4 pages, as many as the case table says.
  EXPECT_TRUE(suite::testing::IsA4(path)) << suite::testing::PdfInfo(path);
  const int pages = suite::testing::PageCount(path);
  EXPECT_EQ(pages, c.Pages);

  // pdftotext: headings, verifications and the verdict in order.
  const std::string text = PdfText(path);
  std::vector<std::string> inOrder;
  // With the report option the project data come first (the header says "Project" anyway).
  if (c.PrintProjectInfo)
    inOrder = {"Contractor", "Velk Engineering", "Engineer", "Structural design office", "Comments",
               "Column base plates of the second floor."};
  // Each group of the project data once, with its filled fields; a group without any (the
  // sub-contractor here) is left out.
  if (c.PrintProjectInfo) {
    EXPECT_EQ(text.find("Sub-Contractor"), std::string::npos);
    std::size_t contractor = 0;
    for (std::size_t at = text.find("Contractor"); at != std::string::npos; at = text.find("Contractor", at + 1))
      ++contractor;
    EXPECT_EQ(contractor, 1u);
  }
  inOrder.push_back(report.Verdict());
  for (const std::string& s : expected.Sections) inOrder.push_back(s);
  // Every performed verification's utilisation, in list order, then the verdict again.
  std::vector<std::string> etas;
  for (const calc::TCustomNachweis* n : report.Performed()) etas.push_back(FormatEta(n->FEta));
  EXPECT_EQ(MissingInOrder(text, inOrder), "");
  EXPECT_EQ(MissingInOrder(text, etas), "");
  EXPECT_EQ(MissingInOrder(text, {etas.empty() ? "" : etas.back(), report.Verdict(), "Hints"}), "");
  // The sample database's disclaimer (doc/disclaimer/Disclaimer_en.rtf) closes the report.
  EXPECT_EQ(MissingInOrder(text, {"Hints", "Disclaimer (sample)", "checked by a qualified engineer"}), "");
  std::size_t verdicts = 0;
  for (std::size_t at = text.find(report.Verdict()); at != std::string::npos; at = text.find(report.Verdict(), at + 1))
    ++verdicts;
  EXPECT_EQ(verdicts, 2u);

  // Nothing a formatter made of an undefined value, no "?" for a method or material the
  // product model knows.
  for (const char* bad : {R"(\bnan\b)", R"(\binf\b)", R"((^|[^0-9.])-1\.00\b)", R"(mm\^2)",
                          R"((Drilling method|Material) +\?)"}) {
    std::smatch m;
    EXPECT_FALSE(std::regex_search(text, m, std::regex(bad, std::regex::icase)))
        << bad << " in: ..." << (m.empty() ? "" : text.substr(m.position() > 60 ? m.position() - 60 : 0, 120));
  }

  // Project name on every page; "n / N" on every page after the title page, which the report
  // frame always asks for and which is not counted.
  // The suite's version (the project's, which the test program states as the program does)
  // on every page, the title page included.
  for (int page = 1; page <= pages; ++page) {
    const std::string pageText = PdfText(path, page);
    EXPECT_THAT(pageText, HasSubstr(expected.Project)) << page;
    EXPECT_THAT(Squeezed(pageText), HasSubstr(Squeezed("Version " SUITE_PROJECT_VERSION))) << page;
    if (page > 1) {
      EXPECT_THAT(Squeezed(pageText), HasSubstr(std::to_string(page - 1) + "/" + std::to_string(pages - 1))) << page;
    }
  }
}

// The number a cell shows, and whether it ends in the unit.
bool CellIs(const std::string& aCell, double aValue, int aDecimals, const std::string& aUnit) {
  double shown = 0;
  char rest[32] = {};
  if (std::sscanf(aCell.c_str(), "%lf%31[^\n]", &shown, rest) < 1) return false;
  std::string unit(rest);
  unit.erase(0, unit.find_first_not_of(' '));
  return std::abs(shown - aValue) <= 0.5 * std::pow(10.0, -aDecimals) + 1e-9 && unit == aUnit;
}

// Each table read back from the PDF, head by head, against the result's own values: the
// anchor forces under their heads, the input rows of the material with their values, the
// utilisation of every verification.
TEST_P(ReportPdf, TablesReadBackHeadToValueAsTheResultHasThem) {
  const TExpectedReport& expected = GetParam();
  const TReportCase& c = CaseNamed(expected.Case);
  TCaseReport report(c);
  const std::string path = report.WritePdf();
  const std::string text = PdfText(path);
  const bool tr029 = std::string(expected.Case) == "tr029_case";

  // Section forces: anchor number, tension and shear of each anchor (kN in the TR 029 case,
  // lbf in the U.S. customary one, as the calculation holds them).
  const calc::TSchnittkraefte* forces = Governing(report.Result())->LastfallResult()->FSchnittkraftList->GetDefaultSchnittkraft();
  ASSERT_NE(forces, nullptr);
  const std::string unit = tr029 ? "kN" : "lbf";
  const int decimals = tr029 ? 2 : 0;
  const std::size_t section = text.find("Section forces");
  ASSERT_NE(section, std::string::npos);
  const auto count = static_cast<std::size_t>(forces->Count());
  const TReadTable table =
      ReadTable(text, section, {"Anchor Nr.", "Tension [" + unit + "]", "Shear [" + unit + "]"}, count);
  ASSERT_EQ(table.Error, "");
  ASSERT_EQ(table.Rows.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    const calc::TSchnittkraft& force = *(*forces)[static_cast<int>(i)];
    EXPECT_EQ(table.Rows[i][0], std::to_string(force.DuebelIndex())) << i;
    EXPECT_TRUE(CellIs(table.Rows[i][1], force.N(), decimals, unit)) << table.Rows[i][1] << " for N = " << force.N();
    EXPECT_TRUE(CellIs(table.Rows[i][2], force.V(), decimals, unit)) << table.Rows[i][2] << " for V = " << force.V();
  }

  // The material input: every row of the case, label and value, in order (the value's first
  // line where it wraps).
  const app::TMaterial& m = report.Run().DM().GetCurrentPosition()->Material();
  ASSERT_TRUE(m.IsCracked());
  std::vector<std::string> rows;
  if (tr029) {
    ASSERT_EQ(m.EC_CompressiveStrength(), model::TMemberStrengthClassType::C20_25);
    rows = {"Concrete Compressive Strength C20/25", "Zone Cracked Concrete", "Concrete reinforcement Normal",
            "Edge reinforcement Without", "Reinforcement to control splitting No",
            "Maximum short term temperature " + core::FormatFloat("%.0f", m.MaxShortTermTemperature().Value()) + " °C",
            "Maximum long term temperature " + core::FormatFloat("%.0f", m.MaxLongTermTemperature().Value()) + " °C",
            "Installation Condition Dry"};
  } else {
    rows = {"Concrete Compressive Strength 2500 psi", "Zone Cracked Concrete", "Reinforcement of tension forces No",
            "Reinforcement of shear forces No", "Reinforcement to control splitting No",
            "Do not evaluate concrete breakout in tension No", "Do not evaluate concrete breakout in shear No",
            "Maximum short term temperature", "Maximum long term temperature", "Inspection Periodic",
            "Installation Condition Dry", "Installation Direction Down"};
  }
  const std::string material = Squeezed(text.substr(text.find("Material\n"), text.find(" Geometry") - text.find("Material\n")));
  for (std::string& row : rows) row = Squeezed(row);
  EXPECT_EQ(MissingInOrder(material, rows), "") << material;
}

TEST_P(ReportPdf, PagesMatchTheReferencePictures) {
  const TReportCase& c = CaseNamed(GetParam().Case);
  TCaseReport report(c);
  const std::string path = report.WritePdf();
  const std::vector<QImage> pages = suite::testing::RenderPages(path, OutputDir() + "/" + c.Name + "_page", 72);
  ASSERT_EQ(static_cast<int>(pages.size()), c.Pages);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ASSERT_FALSE(pages[i].isNull()) << i + 1;
    // The print tests' tolerance: the rasteriser's anti-aliasing of text varies a little.
    const auto result = suite::testing::CompareWithReference(
        pages[i], ReferenceDir() + c.Name + "_page" + std::to_string(i + 1) + ".png", {48, 0.005}, OutputDir());
    EXPECT_TRUE(result.Matches) << result.Message;
  }
}

TEST_P(ReportPdf, TheDocumentIsTitledByTheReportAndDatedByItsDate) {
  const TReportCase& c = CaseNamed(GetParam().Case);
  TCaseReport report(c);
  const std::string path = report.WritePdf();
  // The title is the description every page header shows.
  const std::string title = suite::testing::InfoField(path, "Title");
  ASSERT_THAT(title, ::testing::StartsWith("Anchor Calculation"));
  EXPECT_THAT(PdfText(path, 2), HasSubstr(title));
  // The report date of the case's options, 2026-12-27 (pdfinfo writes it in its own form).
  EXPECT_THAT(suite::testing::RunCommand("pdfinfo -isodates '" + path + "'"), HasSubstr("2026-12-27"));
}

TEST_P(ReportPdf, TwoBuildsGiveTheSameBytes) {
  const TReportCase& c = CaseNamed(GetParam().Case);
  TCaseReport report(c);
  const std::vector<std::uint8_t> first = report.Build();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(report.Build(), first);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPdf, ::testing::ValuesIn(kReports),
                         [](const auto& aInfo) { return std::string(aInfo.param.Case); });

// An address typed in two lines keeps its line break on the project data page, whether the
// memo wrote it with "\n" or a file written on Windows brought "\r\n".
TEST(ReportPdfProjectData, AnAddressInTwoLinesIsPrintedInTwoLines) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the anchor scene needs the X platform";
  const TReportCase& c = CaseNamed("tr029_case");
  ASSERT_TRUE(c.PrintProjectInfo);
  TCaseReport report(c);
  for (const char* lineBreak : {"\n", "\r\n"}) {
    SCOPED_TRACE(lineBreak[0] == '\r' ? "CR LF" : "LF");
    report.Run().DM().Project()->ProjectInfo().Firma().SetAddress(std::string("1 Main St") + lineBreak + "Springfield");
    const std::vector<std::uint8_t> bytes = report.Build();
    ASSERT_FALSE(bytes.empty());
    // Its own file: the case's NAME.pdf is written by the other tests of the case meanwhile.
    const std::string path = OutputDir() + "/tr029_case_address." + std::to_string(::getpid()) + ".pdf";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::istringstream lines(PdfText(path));
    std::filesystem::remove(path);
    std::vector<std::string> page;
    for (std::string line; std::getline(lines, line);) page.push_back(line);
    const auto first = std::find_if(page.begin(), page.end(),
                                    [](const std::string& l) { return l.find("1 Main St") != std::string::npos; });
    ASSERT_NE(first, page.end()) << "no address in the report";
    EXPECT_EQ(first->find("Springfield"), std::string::npos) << *first;
    ASSERT_NE(first + 1, page.end());
    // The second line under the first, in the value column.
    const std::size_t column = first->find("1 Main St");
    EXPECT_EQ((first + 1)->find("Springfield"), column) << *(first + 1);
  }
}

// A grey picture in place of the scene, which this test is not about.
class TGreyScene final : public IReportScene {
 public:
  QImage DrawToBitmap(int aWidth, int aHeight) override {
    QImage bitmap(aWidth, aHeight, QImage::Format_RGB888);
    bitmap.fill(Qt::gray);
    return bitmap;
  }
};

// VBA A4 M8 (111) of the sample, one anchor in a 300 mm member without edges (N 5 kN, V_y
// 5 kN), under a plate of 300 mm: the anchor's one article (l 90, MSU 11) takes at hef 46 mm a
// fixture of l - hef - MSU = 90 - 46 - 11 = 33 mm at most. The report's hints name the error in
// the loaded language, as the result list does.
TEST(ReportPdfHints, AnArticleTooShortForThePlateIsNamed) {
  app::design_case::TDesignCaseRun run(276);
  const app::design_case::TLanguageCheckTexts english;
  run.Load(app::design_case::kSamples / "tr029_four_anchors_edge.tqp", [](TAnchorPosition& p) {
    p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da1_0);
    app::TConcrete& c = p.Geometry().Concrete();
    c.SetEdgeLeft(false);
    c.SetEdgeRight(false);
    c.SetEdgeBottom(false);
    c.SetEdgeTop(false);
    c.Thickness().SetValueAndUnit(300.0, core::TLengthUnit::lu_mm, true);
    p.Loads().N_u().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
    p.Loads().V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
    p.Geometry().AnchorPlate().Thickness().SetValueAndUnit(300.0, core::TLengthUnit::lu_mm, true);
  });
  const std::int32_t id = run.DM().ConvertAnchorIdToUniqueAnchorId(111);
  model::TCustomDuebel* product = nullptr;
  for (model::TCustomDuebel* d : *run.DM().DuebelDBReader()->AllDuebelList())
    if (d->ID() == id) product = d;
  ASSERT_NE(product, nullptr);
  run.Calculate({product});
  ASSERT_EQ(run.DM().Result()->DuebelResultList()->Count(), 1u);
  calc::TDuebelResult* result = (*run.DM().Result()->DuebelResultList())[0];
  run.DM().SetCurrentAnchorResult(result);

  PinPrintLibrary();
  QWidget parent;
  TAnchorReportSource source = TAnchorReportSource::FromDataModule();
  const app::TAnchorPosition& position = *source.Position;
  auto report = CreateAnchorReport(position, &parent, PrintLibraryPath(), std::move(source), std::make_unique<TGreyScene>());
  ASSERT_NE(report, nullptr);
  report->Init();
  report->Build();
  const std::vector<std::uint8_t> bytes = report->Stream().Bytes();
  ASSERT_FALSE(bytes.empty());
  const std::string path = OutputDir() + "/tr029_tfix_hints." + std::to_string(::getpid()) + ".pdf";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The hints wrap their lines where the page needs: compared without blanks and line ends.
  std::string text = Squeezed(PdfText(path));
  std::erase_if(text, [](char ch) { return ch == '\n' || ch == '\r' || ch == '\f'; });
  std::filesystem::remove(path);
  const std::string message =
      "The required fixture thickness tfix = 300 mm is larger than the maximum fixture thickness tfix,max = 33 mm "
      "of the selected article.";
  EXPECT_EQ(MissingInOrder(text, {Squeezed(app::GetLanguageText(20000212)), Squeezed(message)}), "") << text;
}

}  // namespace
}  // namespace anchor::report::test
