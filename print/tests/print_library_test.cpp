// The built lib/Print.so driven through its exports: what it exports, what it answers, the
// PDF it makes (read back with the poppler tools) and how it paginates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <sstream>

#include "print/tests/print_test_support.h"
#include "testing/picture_compare.h"

namespace print::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// The page frame every report test sends.
std::vector<std::uint8_t> MasterTree(bool aWithLogo = true) {
  // Several tests look for these texts on the pages ("Hall North", "P-4711", "Injection anchor VAR
  // M12", the fax line), so changing one here means changing it there too. The two address lines
  // are sent empty; the short footer in NumberingTitlePageAndShortFooter sends its telephone line
  // in the first of them.
  TStaticTree tree;
  tree.Text("Header_ProjektLabel", "Project")
      .Text("Header_Projekt", "Hall North")
      .Text("Header_ProjektnummerLabel", "Project number")
      .Text("Header_Projektnummer", "P-4711")
      .Text("Header_Date", "12/27/2026")
      .Text("Header_Version", "Version 1.0.0")
      .Text("Header_BearbeiterLabel", "Contact")
      .Text("Header_Bearbeiter", "J. Miller")
      .Text("Header_Beschreibung", "Injection anchor VAR M12")
      .Text("Footer_CompanyName", "VelkWorld Fastenings")
      .Text("Footer_Adress1", "")
      .Text("Footer_Adress2", "")
      .Text("Footer_PhoneNumber", "Phone +49 1234 5678")
      .Text("Footer_FaxNumber", "Fax +49 1234 5679")
      .Text("Footer_Email", "info@example.com")
      .Text("Footer_Website", "www.example.com");
  // The four tests that fill pages with rows or lines of text go without the picture.
  if (aWithLogo) tree.Picture("Header_Logo", Bitmap(120, 30, QColor(20, 60, 140)));
  return tree.Bytes();
}

const char* const kDisclaimer =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\generator Writer;}\\f0\\fs16 "
    "{\\b Disclaimer:} the design must be checked by the engineer in charge.\\par "
    "Verantwortung f\\'fcr die Pr\\u252?fung {\\i liegt beim Planer}.\\par}";

/// A tree that uses every template once (and one name without template), in report order.
std::vector<std::uint8_t> EveryTemplate() {
  // The order here is the order of the list in EveryTemplateRendersInOrder, and the pages are
  // compared with stored pictures in PagesMatchTheReferencePictures. A block added, moved or
  // reworded changes both, and possibly the page count of three.
  TPipelineTree tree;
  tree.Open()
      .Sub("SubReport_Projektdaten")
      .Field("Projektdaten_Title")
      .Field("Projektdaten_Label")
      .Field("Projektdaten_Memo")
      .Field("Projektdaten_BigMemo")
      .Row({"Project data", "", "", ""})
      .Row({"", "Client", "City of Springfield", ""})
      .Row({"", "", "", "Fastening of the steel beams in the north hall."})
      .Close();
  // Leaves the project data alone on the first page, which the page count of three relies on.
  tree.PageBreak();
  tree.Sub("SubReport_NachweisOk").Static("NachweisOk_Label", "The selected Anchor is applicable.");
  tree.Open()
      .H1("Product information")
      .Sub("SubReport_ProduktInfo")
      .Static("ProduktInfo_Titel", "VAR M12 injection anchor")
      .Static("ProduktInfo_Bild", Bitmap(80, 60, QColor(200, 40, 40)))
      .Static("ProduktInfo_MaterialLabel", "Material")
      .Static("ProduktInfo_TypLabel", "Type")
      .Static("ProduktInfo_hefLabel", "Effective anchor depth")
      .Static("ProduktInfo_Material", "Steel zinc plated")
      .Static("ProduktInfo_Typ", "VAR M12x160 gvz")
      .Static("ProduktInfo_hef", "110 mm")
      .Close();
  tree.Open().H1("Input values");
  // The first two rows share the group "Concrete" so that the test can check its header prints
  // once. The third field is declared as a picture field: its pictures come in the second list of
  // a row, and the row "Crack state" sends none.
  tree.Sub("SubReport_Eingabewerte")
      .Field("Eingabewerte_Header")
      .Field("Eingabewerte_Label")
      .Field("EingabeWerte_Formel", true)
      .Field("Eingabewerte_Wert")
      .Field("Eingabewerte_Einheit")
      .Row({"Concrete", "Member thickness", "x", "200.0", "mm"}, {{}, {}, Svg("h", 30, 16)})
      .Row({"Concrete", "Crack state", "x", "cracked", ""}, {})
      .Row({"Loads", "Tension", "x", "12.50", "kN"}, {{}, {}, Svg("N", 30, 16)});
  // The left and right halves of one row fill different fields: on the left the value 300 with its
  // unit and no text, on the right also the text "HEB". Each half has a picture of its own, at the
  // second and the seventh place of the list.
  tree.Sub("SubReport_EingabewerteHor")
      .Static("EingabewerteHor_UeberschriftLinks", "Plate")
      .Static("EingabewerteHor_UeberschriftRechts", "Profile")
      .Field("EingabewerteHor_LabelLinks")
      .Field("EingabeWerteHor_FormelLinks", true)
      .Field("EingabewerteHor_WertLinks")
      .Field("EingabewerteHor_EinheitLinks")
      .Field("EingabewerteHor_WertTextLinks")
      .Field("EingabewerteHor_LabelRechts")
      .Field("EingabeWerteHor_FormelRechts", true)
      .Field("EingabewerteHor_WertRechts")
      .Field("EingabewerteHor_EinheitRechts")
      .Field("EingabewerteHor_WertTextRechts")
      .Row({"Width", "x", "300", "mm", "", "Height", "x", "160", "mm", "HEB"}, {{}, Svg("b", 24, 16), {}, {}, {},
                                                                                {}, Svg("h", 24, 16)});
  tree.Close();
  tree.Open()
      .H1("Section forces")
      .Sub("SubReport_Schnittkraefte")
      .Static("Schnittkraefte_AnchorHeader", "Anchor Nr.")
      .Static("Schnittkraefte_NormalKraftHeader", "Tension [kN]")
      .Static("Schnittkraefte_QuerkraftHeader", "Shear [kN]")
      .Field("Schnittkraefte_Anchor")
      .Field("Schnittkraefte_Normalkraft")
      .Field("Schnittkraefte_Querkraft")
      .Row({"1", "6.25", "1.50"})
      .Row({"2", "6.25", "1.50"})
      .Close();
  // 272 x 192 has the same side ratio as the 680 x 480 that GetPictureDimensions answers for
  // Bild_Bild (2.5 times as large), so the picture fits its frame without distortion.
  tree.Sub("SubReport_Bild").Static("Bild_Bild", Bitmap(272, 192, QColor(90, 160, 90)));
  tree.H1("Verifications EN 1992-4");
  tree.Open().H2("Steel failure").Formel("N_Rd,s = N_Rk,s / gamma_Ms");
  tree.NachweisTabelle({"12.50", "33.50", "1.40", "23.93", "52.24 %", "ok"}).Close();
  // The one name without template. The test expects a log line for it and still finds the static's
  // name and its text in the PDF, so such content is not lost silently.
  tree.Sub("SubReport_Kommentar").Static("Kommentar_Text", "A block without template");
  tree.Sub("SubReport_NachweisNichtOk").Static("NachweisNichtOk_Label", "The selected anchor is not applicable.");
  // Two lines in one value, parted by carriage return and line feed; the test looks for each of
  // them.
  tree.Open().H1("Hints").Hinweise("Line one of the hints.\r\nLine two of the hints.");
  tree.Sub("SubReport_Disclaimer").Static("Disclaimer_RTF", kDisclaimer).Close();
  return tree.Bytes();
}

// GoogleTest makes a new fixture object for each test, so each has its own Lib member. Calls
// within one test share it, which the tests on damaged streams and on consumed trees depend on.
class PrintLibraryTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test calls through a null
  // GetReport.
  void SetUp() override { ASSERT_NE(Lib.GetReport, nullptr); }

  /// Sends the three trees (options may be empty: not sent) and returns the PDF.
  std::vector<std::uint8_t> Render(const std::vector<std::uint8_t>& aOptions, const std::vector<std::uint8_t>& aStatic,
                                   const std::vector<std::uint8_t>& aPipes, std::int32_t aMasterReportID = 0) {
    // Set on each call, 0 included, so an ID from an earlier render in the same test does not
    // carry over.
    Lib.SetMasterReportID(aMasterReportID);
    // With an empty vector SetOptions is not called at all, which is different from sending an
    // options tree without entries.
    if (!aOptions.empty()) {
      EXPECT_EQ(Lib.Send(Lib.SetOptions, aOptions), 0);
    }
    EXPECT_EQ(Lib.Send(Lib.AssignStaticValues, aStatic), 0);
    EXPECT_EQ(Lib.Send(Lib.CreatePipelines, aPipes), 0);
    // EXPECT and not ASSERT: the fatal macros work only in functions that return void, and this
    // one returns the bytes.
    auto pdf = Lib.Report();
    EXPECT_FALSE(pdf.empty());
    return pdf;
  }

  TPrintLibrary Lib;
};

TEST_F(PrintLibraryTest, ExportsOnlyTheEightNames) {
  // nm lists the defined dynamic symbols, one a line, as address, kind and name: "0000000000012340
  // T GetReport" gives the kind T and the name GetReport.
  std::istringstream symbols(RunCommand("nm -D --defined-only '" + LibraryPath() + "'"));
  std::vector<std::string> names;
  for (std::string line; std::getline(symbols, line);) {
    std::istringstream fields(line);
    std::string address, kind, name;
    fields >> address >> kind >> name;
    // Code, data, read-only, weak and unique symbols all count, so a global variable or a template
    // instance that leaks out of the library is noticed as well as a function.
    if (kind == "T" || kind == "D" || kind == "B" || kind == "R" || kind == "W" || kind == "V" || kind == "i" || kind == "u")
      names.push_back(name);
  }
  // The match is exact in both directions: a missing name fails, and so does one too many. A new
  // export has to be added here.
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("SetOptions", "AssignStaticValues", "CreatePipelines", "GetReport",
                                                     "GetPictureDimensions", "SetMasterReportID", "CreateConstFile",
                                                     "GetModuleList"));
}

TEST_F(PrintLibraryTest, AnswersTheSmallExports) {
  struct TCase {
    const char16_t* Module;
    const char16_t* Picture;
    std::int32_t Result, Height, Width;
  };
  // The template sizes in pixels at 96 dpi; anything else is unknown (non-zero, untouched).
  const TCase cases[] = {{u"Common", u"Bild_Bild", 0, 480, 680},
                         {u"Common", u"EingabeWerte_Formel", 0, 24, 120},
                         {u"Common", u"EingabeWerteHor_FormelLinks", 0, 24, 72},
                         {u"Common", u"EingabeWerteHor_FormelRechts", 0, 24, 72},
                         {u"Common", u"Eingabewerte_Formel", 1, -7, -7},
                         {u"Master", u"Bild_Bild", 1, -7, -7},
                         {u"Common", u"", 1, -7, -7}};
  // Names are compared with their case: "EingabeWerte_Formel" is known, "Eingabewerte_Formel" is
  // not.
  for (const TCase& c : cases) {
    // No picture has a size of -7, so a value still at -7 after the call shows that a refused
    // request wrote nothing.
    std::int32_t height = -7, width = -7;
    EXPECT_EQ(Lib.GetPictureDimensions(c.Module, c.Picture, &height, &width) != 0, c.Result != 0);
    EXPECT_EQ(height, c.Height);
    EXPECT_EQ(width, c.Width);
  }
  std::int32_t height = 0;
  // A null name and a null result pointer have to be answered with an error code, not with a
  // crash.
  EXPECT_NE(Lib.GetPictureDimensions(nullptr, u"Bild_Bild", &height, &height), 0);
  EXPECT_NE(Lib.GetPictureDimensions(u"Common", u"Bild_Bild", nullptr, &height), 0);

  // The list goes in by address as a small malloc block of two characters, while the answer needs
  // 14 and a terminator, so the pointer may be another one after the call. The test releases
  // whatever it then holds with std::free, so that block has to come from malloc or realloc.
  char16_t* list = static_cast<char16_t*>(std::malloc(2 * sizeof(char16_t)));
  list[0] = u'x';
  list[1] = 0;
  ASSERT_EQ(Lib.GetModuleList(&list), 0);
  EXPECT_EQ(std::u16string(list), u"Master\r\nCommon");
  std::free(list);
  EXPECT_NE(Lib.GetModuleList(nullptr), 0);

  const std::string path = OutputDir() + "/const_file.txt";
  // A file left by an earlier run would make the check below fail, so it goes first. The call has
  // to answer -1 and write nothing.
  std::filesystem::remove(path);
  const std::u16string widePath(path.begin(), path.end());
  EXPECT_EQ(Lib.CreateConstFile(u"Common", widePath.c_str()), -1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PrintLibraryTest, DamagedStreamsAreRefusedAndLeaveTheLibraryUsable) {
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {0x01, 0x45, 0xAD, 0xF4, 0x4E},            // a header cut short
      {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, // no list stream at all
  };
  // The first half of a good stream: it begins properly and then ends too early, unlike the other
  // two, which fail near their start. Each of the three is sent to all three receiving exports.
  auto good = TPipelineTree().H1("Still here").Bytes();
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  for (const auto& bytes : {damaged[0], damaged[1], cut}) {
    EXPECT_NE(Lib.Send(Lib.SetOptions, bytes), 0);
    EXPECT_NE(Lib.Send(Lib.AssignStaticValues, bytes), 0);
    EXPECT_NE(Lib.Send(Lib.CreatePipelines, bytes), 0);
  }
  // Null streams, and below a stream that announces 12 bytes but has no block, have to be refused
  // before anything is read from them.
  EXPECT_NE(Lib.SetOptions(nullptr), 0);
  EXPECT_NE(Lib.GetReport(nullptr), 0);
  TPrintStream lying{nullptr, 12};  // a size without a block
  EXPECT_NE(Lib.CreatePipelines(&lying), 0);

  // The same Lib then gets good trees. Finding the heading in the PDF shows that the refused
  // streams left nothing behind that hinders a later report.
  const std::string path = WritePdf("after_damage", Render({}, MasterTree(), good));
  EXPECT_THAT(PdfText(path), HasSubstr("Still here"));
}

/// A stream the report side's recording tests keep (hexadecimal bytes).
std::vector<std::uint8_t> ReportFixture(const std::string& aName) {
  // Reads hexadecimal bytes parted by white space: "4E" becomes 78. A file that cannot be opened
  // gives an empty vector, which the caller's ASSERT_FALSE on empty() turns into a clear failure.
  std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/anchor/report/tests/fixtures/" + aName);
  std::vector<std::uint8_t> bytes;
  for (std::string hex; in >> hex;) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex, nullptr, 16)));
  return bytes;
}

TEST_F(PrintLibraryTest, ReadsTheStreamsTheReportSideSends) {
  // The three streams the report side's recording tests fix: the library reads each and lays
  // out what they hold.
  const auto options = ReportFixture("options_stream.hex");
  const auto statics = ReportFixture("static_stream.hex");
  const auto pipes = ReportFixture("pipeline_stream.hex");
  ASSERT_FALSE(options.empty());
  ASSERT_FALSE(statics.empty());
  ASSERT_FALSE(pipes.empty());
  const std::string path = WritePdf("report_side_streams", Render(options, statics, pipes));
  // Option 22 is set there: a title page, then the body.
  ASSERT_EQ(PageCount(path), 2);
  // Only the second page is read, since the first is the title page and is not part of the body.
  const std::string text = PdfText(path, 2);
  // Each search starts where the piece before was found, so a piece that stands only further up
  // counts as missing. After a failure the position stays, and one lost piece does not make all
  // that follow fail too.
  std::size_t at = 0;
  for (const char* piece : {"Material", "Beton", "Dicke", "200.0", "mm", "Zone", "gerissen", "Last", "Zug", "12.50", "kN",
                            "Stahlversagen"}) {
    const std::size_t found = text.find(piece, at);
    EXPECT_NE(found, std::string::npos) << "\"" << piece << "\" missing or out of order";
    if (found != std::string::npos) at = found;
  }
}

TEST_F(PrintLibraryTest, EveryTemplateRendersInOrder) {
  // The log is looked for in what goes to stderr. std::clog therefore writes through std::cerr's
  // buffer during the render and gets its own buffer back right after, so that later tests are not
  // affected.
  testing::internal::CaptureStderr();
  std::streambuf* old = std::clog.rdbuf(std::cerr.rdbuf());
  const std::string path = WritePdf("every_template", Render(TOptionsTree().Date(46383.5).Bytes(), MasterTree(), EveryTemplate()));
  std::clog.rdbuf(old);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("no template for \"Common\" / \"SubReport_Kommentar\""));

  EXPECT_EQ(InfoField(path, "PDF version"), "1.4");
  EXPECT_EQ(InfoField(path, "Page size"), "595 x 842 pts (A4)");
  // Every font embedded as a subset (pdffonts: the columns "emb" and "sub").
  std::istringstream fonts(RunCommand("pdffonts '" + path + "'"));
  int fontLines = 0;
  for (std::string line; std::getline(fonts, line);) {
    // Passes over the two head lines of the pdffonts output; only the lines of fonts are checked.
    if (line.empty() || line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0) continue;
    ++fontLines;
    EXPECT_THAT(line, ::testing::ContainsRegex("yes +yes")) << line;
  }
  // Without this the loop would pass on a PDF for which no font is listed at all.
  EXPECT_GT(fontLines, 0);
  // The project data, then the page break; the rest fits on two more pages.
  EXPECT_EQ(PageCount(path), 3);

  const std::string text = PdfText(path);
  // Walks through EveryTemplate from top to bottom. Values that occur twice, such as "12.50" in
  // the input table and in the verification, are found at the right one because the search only
  // goes forward.
  const char* const inOrder[] = {"Project data", "City of Springfield", "Fastening of the steel beams",
                                 "The selected Anchor is applicable.", "Product information",
                                 "VAR M12 injection anchor", "Material", "Steel zinc plated", "Effective anchor depth",
                                 "110 mm", "Input values", "Concrete", "Member thickness", "200.0", "Crack state",
                                 "cracked", "Loads", "12.50", "Plate", "Profile", "Width", "300", "HEB",
                                 "Section forces", "Anchor Nr.", "Tension [kN]", "6.25", "Verifications EN 1992-4",
                                 "Steel failure", "33.50", "52.24 %", "Kommentar_Text", "A block without template",
                                 "The selected anchor is not applicable.", "Hints", "Line one of the hints.",
                                 "Line two of the hints.", "Disclaimer:", "Verantwortung für die Prüfung",
                                 "liegt beim Planer"};
  std::size_t at = 0;
  for (const char* piece : inOrder) {
    const std::size_t found = text.find(piece, at);
    EXPECT_NE(found, std::string::npos) << "\"" << piece << "\" missing or out of order";
    if (found != std::string::npos) at = found;
  }
  // The group header stands once.
  const std::size_t concrete = text.find("Concrete");
  // Two rows carry this header, so a second hit would mean it was repeated. No other text in the
  // trees may contain the word, or this check fails for the wrong reason.
  EXPECT_EQ(text.find("Concrete", concrete + 1), std::string::npos);
  // Header and footer on every page.
  for (int page = 1; page <= 3; ++page) {
    const std::string pageText = PdfText(path, page);
    EXPECT_THAT(pageText, HasSubstr("Hall North")) << page;
    EXPECT_THAT(pageText, HasSubstr("P-4711")) << page;
    EXPECT_THAT(pageText, HasSubstr("Injection anchor VAR M12")) << page;
    EXPECT_THAT(pageText, HasSubstr("Fax +49 1234 5679")) << page;
    EXPECT_THAT(Squeezed(pageText), HasSubstr(std::to_string(page) + "/3")) << page;
  }
}

TEST_F(PrintLibraryTest, PagesMatchTheReferencePictures) {
  const std::string path = WritePdf("reference", Render(TOptionsTree().Date(46383.5).Bytes(), MasterTree(), EveryTemplate()));
  const std::string prefix = OutputDir() + "/reference_page";
  // At 72 dpi one pixel is one point, so an A4 page becomes a picture of about 595 x 842 pixels,
  // the scale the reference pictures need to have.
  RunCommand("pdftoppm -r 72 -png '" + path + "' '" + prefix + "'");
  // The tolerance of the issue: the rasteriser's anti-aliasing of text varies a little.
  const suite::testing::TPictureTolerance tolerance{48, 0.005};
  for (int page = 1; page <= 3; ++page) {
    // pdftoppm adds "-1", "-2" and so on to the prefix. It pads the number with zeros once a
    // document has ten pages or more, so these names hold for short reports only.
    const QImage actual(QString::fromStdString(prefix + Numbered("-", page) + ".png"));
    ASSERT_FALSE(actual.isNull()) << page;
    const auto result = suite::testing::CompareWithReference(
        actual, ReferenceDir() + Numbered("every_template_page", page) + ".png", tolerance, OutputDir());
    EXPECT_TRUE(result.Matches) << result.Message;
  }
}

TEST_F(PrintLibraryTest, TablesThatDoNotFitMoveWholeAndHeadingsKeepWithThem) {
  // Filler paragraphs bring the body close to the page's end; each of the three tables that
  // follow (heading, formula, table) does not fit after it and moves whole.
  TPipelineTree tree;
  // The 45 lines here and the 41 lines after the first and second table are fitted to the present
  // line height and margins. The first page holds filler only; each table then opens a new page,
  // which the next filler fills up again. After a change of the layout the counts may have to be
  // fitted anew.
  std::string filler;
  for (int i = 0; i < 45; ++i) filler += Numbered("Filler line ", i) + "\r\n";
  tree.Hinweise(filler);
  for (int t = 1; t <= 3; ++t) {
    tree.H2(Numbered("Check ", t)).Formel("eta = N / N_Rd");
    tree.NachweisTabelle({Numbered("r", t), "b", "c", "d", "e", "f"});
    // Nothing follows the third table, so the report ends on page 4.
    if (t < 3) {
      std::string more;
      for (int i = 0; i < 41; ++i) more += Numbered("More ", t) + Numbered(".", i) + "\r\n";
      tree.Hinweise(more);
    }
  }
  const std::string path = WritePdf("pagination", Render({}, MasterTree(false), tree.Bytes()));
  const int pages = PageCount(path);
  // Fatal, because with another page count the filler no longer brings the tables to the page's
  // end and the checks below would say nothing.
  ASSERT_EQ(pages, 4);
  for (int t = 1; t <= 3; ++t) {
    // Heading, formula and table row sit on one page, never the heading alone at a page end.
    int headingPage = 0, rowPage = 0;
    for (int page = 1; page <= pages; ++page) {
      const std::string text = PdfText(path, page);
      if (text.find(Numbered("Check ", t)) != std::string::npos) headingPage = page;
      // "r1" is short, so it is looked for with a blank before or after it, as a cell of its own
      // in the row.
      if (text.find(Numbered("r", t).append(" ")) != std::string::npos ||
          text.find(Numbered(" r", t)) != std::string::npos)
        rowPage = page;
    }
    // Check 1 is expected on page 2, Check 2 on page 3 and Check 3 on page 4. A heading that is
    // not found leaves 0 and fails here too.
    EXPECT_EQ(headingPage, t + 1) << t;
    EXPECT_EQ(rowPage, headingPage) << t;
  }
}

TEST_F(PrintLibraryTest, ATableTallerThanAPageIsCutBetweenRowsNotClipped) {
  TPipelineTree tree;
  // Of the three head texts only the anchor one is sent; it is enough to recognise the table's
  // head on each page.
  tree.Sub("SubReport_Schnittkraefte")
      .Static("Schnittkraefte_AnchorHeader", "Anchor Nr.")
      .Field("Schnittkraefte_Anchor")
      .Field("Schnittkraefte_Normalkraft")
      .Field("Schnittkraefte_Querkraft");
  for (int i = 1; i <= 120; ++i) tree.Row({Numbered("A", i), "1.00", "2.00"});
  const std::string path = WritePdf("long_table", Render({}, MasterTree(false), tree.Bytes()));
  // The exact number of pages is left open; what matters is that 120 rows need more than one.
  ASSERT_GE(PageCount(path), 2);
  const std::string text = PdfText(path);
  // The blank after the number keeps "A1" from being satisfied by "A10" or "A100". Looking for
  // every single row finds one that was lost at a page's end.
  for (int i = 1; i <= 120; ++i) EXPECT_THAT(text, HasSubstr(Numbered("A", i).append(" "))) << i;
  // Every page the table goes on to starts again with its head.
  for (int page = 1; page <= PageCount(path); ++page) EXPECT_THAT(PdfText(path, page), HasSubstr("Anchor Nr.")) << page;
}

TEST_F(PrintLibraryTest, VerificationHeadsAreTextAboveTheirValues) {
  // The heads are typeset formulas (pictures of the report side): their characters are text of
  // the PDF, and every value stands in the columns of its head.
  TPipelineTree tree;
  // The heads h1 to h6 are sent as pictures and the values as text. All six values differ, so one
  // in the wrong column is noticed.
  tree.Sub("SubReport_NachweisTabelle");
  for (int c = 1; c <= 6; ++c) tree.Field(Numbered("NachweisTabelle_Wert", c));
  // As the renderer makes them: a picture just the size of its formula.
  for (int c = 1; c <= 6; ++c) tree.Static(Numbered("NachweisTabelle_HeadFormelzeichen", c), Svg(Numbered("h", c), 16, 16));
  tree.Row({"12.50", "0.75", "1.5", "40.00", "30.00", "41.67"});
  const std::string path = WritePdf("heads", Render({}, MasterTree(false), tree.Bytes()));
  // ReadTable is given the heads as strings and searches the text taken from the PDF. It can only
  // find them when the formulas were painted as characters; heads drawn as outlines would leave no
  // text to search.
  const suite::testing::TReadTable table = suite::testing::ReadTable(PdfText(path), 0, {"h1", "h2", "h3", "h4", "h5", "h6"});
  ASSERT_EQ(table.Error, "");
  ASSERT_EQ(table.Rows.size(), 1u);
  EXPECT_EQ(table.Rows[0], (std::vector<std::string>{"12.50", "0.75", "1.5", "40.00", "30.00", "41.67"}));
  // The heads' font has to appear among the fonts of the PDF, the second sign that glyphs were
  // drawn and not outlines.
  EXPECT_THAT(RunCommand("pdffonts '" + path + "'"), HasSubstr("LiberationSerif"));
}

TEST_F(PrintLibraryTest, AnInputTableThatDoesNotFitGoesOnUnderItsGroupHead) {
  // Filler brings the body close to the page's end: the table's first rows still fill the
  // page, the rest go on on the next one under their group's header again.
  TPipelineTree tree;
  // 40 lines leave room for some of the 30 rows but not for all, so the table has to be split.
  // Like the other fillers, the count depends on the present line height.
  std::string filler;
  for (int i = 0; i < 40; ++i) filler += Numbered("Filler line ", i) + "\r\n";
  tree.Hinweise(filler);
  tree.Sub("SubReport_Eingabewerte")
      .Field("Eingabewerte_Header")
      .Field("Eingabewerte_Label")
      .Field("EingabeWerte_Formel", true)
      .Field("Eingabewerte_Wert")
      .Field("Eingabewerte_Einheit");
  // All rows belong to one group. Its header therefore stands once on the first page, and on the
  // second only because the table goes on there.
  for (int i = 1; i <= 30; ++i) tree.Row({"Edge Distances", Numbered("Row ", i), "", std::to_string(i), "mm"});
  const std::string path = WritePdf("split_input", Render({}, MasterTree(false), tree.Bytes()));
  ASSERT_EQ(PageCount(path), 2);
  const std::string first = PdfText(path, 1), second = PdfText(path, 2);
  // With the blank, so that "Row 10" does not count as row 1. The first row on page 1 shows that
  // the table did not move as a whole.
  EXPECT_THAT(first, HasSubstr("Row 1 "));
  EXPECT_THAT(second, HasSubstr("Row 30"));
  EXPECT_THAT(first, HasSubstr("Edge Distances"));
  EXPECT_THAT(second, HasSubstr("Edge Distances"));
  // The texts of both pages are joined, since it does not matter here on which side of the break a
  // row stands, only that none is lost.
  for (int i = 1; i <= 30; ++i) EXPECT_THAT(first + second, HasSubstr(Numbered("Row ", i) + " ")) << i;
}

TEST_F(PrintLibraryTest, NumberingTitlePageAndShortFooter) {
  // A function and not one vector for all, so that each block builds the same two-page body for
  // itself.
  auto pipes = [] { return TPipelineTree().H1("First").PageBreak().H1("Second").Bytes(); };
  {
    // Starting at 7, two pages are numbered 7 and 8. The total moves along, 7 + 2 - 1 = 8, so the
    // last page reads 8/8 and not 8/2.
    const std::string path = WritePdf("numbering", Render(TOptionsTree().Number(20, 7).Bytes(), MasterTree(), pipes()));
    ASSERT_EQ(PageCount(path), 2);
    EXPECT_THAT(Squeezed(PdfText(path, 1)), HasSubstr("7/8"));
    EXPECT_THAT(Squeezed(PdfText(path, 2)), HasSubstr("8/8"));
    EXPECT_THAT(PdfText(path, 2), HasSubstr("Fax +49 1234 5679"));
  }
  {
    // The title page comes on top of the two body pages but is not counted: it has no number, and
    // the second page of the PDF reads 1/2. It carries the page frame but nothing of the body.
    const std::string path = WritePdf(
        "title_page", Render(TOptionsTree().Flag(22, true).Number(20, 1).Bytes(), MasterTree(), pipes()));
    ASSERT_EQ(PageCount(path), 3);
    EXPECT_THAT(PdfText(path, 1), HasSubstr("Hall North"));
    EXPECT_THAT(PdfText(path, 1), Not(HasSubstr("First")));
    EXPECT_THAT(Squeezed(PdfText(path, 1)), Not(HasSubstr("1/2")));
    EXPECT_THAT(Squeezed(PdfText(path, 2)), HasSubstr("1/2"));
    EXPECT_THAT(PdfText(path, 3), HasSubstr("Second"));
  }
  {
    // Master report 3: the short footer of four lines (the telephone line in "Footer_Adress1").
    TStaticTree master;
    // The fax number is sent although the short footer has no place for it, so the check below
    // shows that the layout leaves it out and not that it was never there.
    master.Text("Footer_CompanyName", "VelkWorld Fastenings")
        .Text("Footer_Adress1", "Phone +49 1234 5678")
        .Text("Footer_FaxNumber", "Fax +49 1234 5679")
        .Text("Footer_Email", "info@example.com")
        .Text("Footer_Website", "www.example.com");
    const std::string path =
        WritePdf("short_footer", Render(TOptionsTree().Flag(10, false).Bytes(), master.Bytes(), pipes(), 3));
    ASSERT_EQ(PageCount(path), 2);
    const std::string text = PdfText(path, 1);
    EXPECT_THAT(text, HasSubstr("Phone +49 1234 5678"));
    EXPECT_THAT(text, HasSubstr("www.example.com"));
    EXPECT_THAT(text, Not(HasSubstr("Fax")));
    EXPECT_THAT(Squeezed(text), Not(HasSubstr("1/2")));  // option 10 off: no page numbers
  }
  // Without option 22 there is no title page (the first test above): two pages for two.
}

TEST_F(PrintLibraryTest, OptionsShapeTheReport) {
  // Two pages: project data, a heading and a blue picture on the first, a heading on the second.
  // Each part answers to one of the options tested below.
  auto pipes = [] {
    TPipelineTree tree;
    tree.Sub("SubReport_Projektdaten").Field("Projektdaten_Title").Row({"Project data"});
    tree.H1("Headline").Sub("SubReport_Bild").Static("Bild_Bild", Bitmap(68, 48, QColor(30, 30, 200)));
    return tree.PageBreak().H1("Last page").Bytes();
  };
  auto bandColour = [](const std::string& aPdf) {
    // Only the first page is turned into a picture, at one pixel a point; the result gets the
    // PDF's own name with "-1.png" added.
    RunCommand("pdftoppm -r 72 -f 1 -l 1 -png '" + aPdf + "' '" + aPdf + "'");
    const QImage page(QString::fromStdString(aPdf + "-1.png"));
    // The band of the first heading: the first coloured (not grey) pixel row, a little inside.
    for (int y = 116; y < 300; ++y) {
      // Text and background in grey have three equal parts and are passed over. The blue of the
      // picture further down matches neither expected band, so a missing band cannot pass by way
      // of it.
      const QColor c = page.pixelColor(41, y);
      if (c.red() != c.green() || c.green() != c.blue()) return page.pixelColor(41, y + 4);
    }
    // An invalid colour has 0 in every part. Both expected bands have a high red value, so the
    // comparison fails when no band is found.
    return QColor();
  };
  auto expectBand = [&](const std::string& aPdf, int aRed, int aGreen, int aBlue) {
    const QColor band = bandColour(aPdf);
    // A difference of 2 in each part is allowed for rounding on the way through the PDF and the
    // rasteriser.
    EXPECT_NEAR(band.red(), aRed, 2);
    EXPECT_NEAR(band.green(), aGreen, 2);
    EXPECT_NEAR(band.blue(), aBlue, 2);
  };
  {
    // Defaults: project data printed, the headline band in 44792 = 0x00AEF8 (B 0, G 174, R 248).
    const std::string path = WritePdf("options_default", Render(TOptionsTree().Bytes(), MasterTree(), pipes()));
    EXPECT_THAT(PdfText(path, 1), HasSubstr("Project data"));
    EXPECT_THAT(PdfText(path, 1), HasSubstr("Fax"));
    expectBand(path, 248, 174, 0);
  }
  {
    // 11 off: no project data; 15 = 0x0000FF is pure red; 21: contact lines on the last page
    // only; 23: the scene through JPEG at quality 30 still prints.
    const std::string path = WritePdf(
        "options_set", Render(TOptionsTree().Flag(11, false).Number(15, 0x0000FF).Flag(21, true).Number(23, 30).Bytes(),
                              MasterTree(), pipes()));
    // Two pages are needed for option 21: the contact lines must be absent from the first and
    // present on the last.
    ASSERT_EQ(PageCount(path), 2);
    EXPECT_THAT(PdfText(path, 1), Not(HasSubstr("Project data")));
    EXPECT_THAT(PdfText(path, 1), Not(HasSubstr("Fax")));
    EXPECT_THAT(PdfText(path, 2), HasSubstr("Fax"));
    EXPECT_THAT(PdfText(path, 2), HasSubstr("Last page"));
    expectBand(path, 255, 0, 0);
  }
}

TEST_F(PrintLibraryTest, GetReportConsumesTheTrees) {
  // The result is thrown away; what counts is that this report uses up the trees sent before it.
  Render({}, MasterTree(), TPipelineTree().H1("Only once").Bytes());
  const auto second = Lib.Report();
  // Without new trees GetReport still makes a PDF: a single page with neither the body nor the
  // page frame of the report before.
  ASSERT_FALSE(second.empty());
  const std::string path = WritePdf("consumed", second);
  EXPECT_THAT(PdfText(path), Not(HasSubstr("Only once")));
  EXPECT_THAT(PdfText(path), Not(HasSubstr("Hall North")));
  EXPECT_EQ(PageCount(path), 1);
}

/// The bytes that differ between two PDFs of the same length, as positions.
std::vector<std::size_t> Differences(const std::vector<std::uint8_t>& aLeft, const std::vector<std::uint8_t>& aRight) {
  std::vector<std::size_t> positions;
  // Only the common length is compared, so the caller has to check first that the sizes are equal.
  for (std::size_t i = 0; i < std::min(aLeft.size(), aRight.size()); ++i)
    if (aLeft[i] != aRight[i]) positions.push_back(i);
  return positions;
}

TEST_F(PrintLibraryTest, SameTreesGiveTheSameBytes) {
  auto render = [&](std::optional<double> aDate) {
    TOptionsTree options;
    if (aDate) options.Date(*aDate);
    return Render(options.Bytes(), MasterTree(), EveryTemplate());
  };
  // Two renders of the same trees have to agree byte for byte, which rules out random identifiers,
  // the clock and any order that changes from run to run.
  const auto first = render(std::nullopt);
  EXPECT_EQ(render(std::nullopt), first);

  const char* oldTz = std::getenv("TZ");
  // Copied before setenv, because the pointer from getenv may no longer be valid once the variable
  // is changed.
  const std::string savedTz = oldTz ? oldTz : "";
  // This zone is 14 hours ahead of UTC, so a date written in local time would differ from the
  // first render.
  setenv("TZ", "Pacific/Kiritimati", 1);
  tzset();
  const auto otherZone = render(std::nullopt);
  // The zone is put back before the comparison. A variable that was not set before is removed
  // again, since an empty TZ does not mean the same as none.
  if (oldTz) setenv("TZ", savedTz.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  EXPECT_EQ(otherZone, first);

  const std::string path = WritePdf("no_date", first);
  // Without a date option the PDF carries this fixed moment instead of the time of the render, so
  // the bytes do not depend on when the test runs.
  EXPECT_EQ(InfoField(path, "CreationDate"), "Sat Jan  1 00:00:00 2000 UTC");

  // 46383.5 is 2026-12-27 12:00: 46383 days after 1899-12-30 (25569 of them to 1970-01-01,
  // then 20814 days = 56 years and 363 days), half a day more.
  const auto dated = render(46383.5);
  // Fatal, since the positions compared below only correspond when both files have the same
  // length.
  ASSERT_EQ(dated.size(), first.size());
  const std::string datedPath = WritePdf("dated", dated);
  EXPECT_EQ(InfoField(datedPath, "CreationDate"), "Sun Dec 27 12:00:00 2026 UTC");
  // Only the date digits differ: "20000101000000" against "20261227120000" in the info
  // dictionary and "2000-01-01T00:00:00" against "2026-12-27T12:00:00" in the XMP packet.
  const std::string a(first.begin(), first.end()), b(dated.begin(), dated.end());
  for (std::size_t at : Differences(first, dated)) {
    // "D:" and 14 digits are 16 characters, so a difference may lie at most 15 behind the start.
    // The search goes back through the undated PDF, the one whose dates begin with 2000.
    const bool inInfoDate = a.rfind("D:2000", at) != std::string::npos && at - a.rfind("D:2000", at) < 16;
    // The opening tag has 16 characters and the date and time after it 19, so 16 + 20 covers them
    // and one character more.
    const bool inXmpDate = a.rfind("<xmp:CreateDate>", at) != std::string::npos &&
                           at - a.rfind("<xmp:CreateDate>", at) < 16 + 20;
    EXPECT_TRUE(inInfoDate || inXmpDate) << "byte " << at << " differs outside the dates";
  }
}

TEST_F(PrintLibraryTest, DamagedPicturesBecomeEmptyFrames) {
  // A BMP header that announces 8000 x 8000 pixels (64 Mpx) without the pixels, and an SVG
  // that does not parse.
  TUniPicture huge = Bitmap(2, 2, Qt::black);
  const std::int32_t side = 8000;
  // In a BMP the width stands at byte 18 (14 bytes of file header and the 4 of the size field) and
  // the height at byte 22, four bytes each. Overwriting them makes the 2 x 2 picture announce 64
  // million pixels while its data stays tiny.
  std::memcpy(huge.Data.data() + 18, &side, 4);
  std::memcpy(huge.Data.data() + 22, &side, 4);
  const TUniPicture broken{2, {'<', 's', 'v', 'g', ' ', 'x'}};
  TPipelineTree tree;
  // Both damaged pictures stand before the heading, so finding the heading shows that the layout
  // went on after them.
  tree.Sub("SubReport_Bild").Static("Bild_Bild", huge);
  tree.Sub("SubReport_Formel").Static("Formel_Bild", broken);
  tree.H1("After the pictures");
  // A row index at the top of the range (a damaged but readable tree): only the rows that are
  // there are laid out, none counted up to it.
  tree.Sub("SubReport_Hinweise").Field("Hinweise_Text");
  tree.Row({"Row zero"});
  // The highest 32-bit row index. Code that counted up to it would run for a very long time or
  // overflow, so this row checks that RowIndices gives only the rows that exist.
  tree.SetRowIndex(2147483647).Row({"Last row"});
  testing::internal::CaptureStderr();
  std::streambuf* old = std::clog.rdbuf(std::cerr.rdbuf());
  const std::string path = WritePdf("damaged_pictures", Render({}, MasterTree(), tree.Bytes()));
  std::clog.rdbuf(old);
  const std::string log = testing::internal::GetCapturedStderr();
  // Each damaged picture has to leave its own reason in the log, so an empty frame in a report can
  // be traced to its cause.
  EXPECT_THAT(log, HasSubstr("larger than 16 Mpx"));
  EXPECT_THAT(log, HasSubstr("no valid SVG"));
  EXPECT_THAT(PdfText(path), HasSubstr("After the pictures"));
  EXPECT_THAT(PdfText(path), HasSubstr("Row zero"));
  EXPECT_THAT(PdfText(path), HasSubstr("Last row"));
}

}  // namespace
}  // namespace print::test
