// The disclaimer is read only from a regular file inside the documentation folder; every other
// name sends nothing.

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <fstream>

#include "report_test_support.h"

namespace anchor::report::test {
namespace {

namespace fs = std::filesystem;

class DisclaimerTest : public ::testing::Test {
 protected:
  DisclaimerTest() {
    // The process ID keeps test processes that run at the same time out of each other's folder.
    FRoot = fs::temp_directory_path() / ("anchor_report_disclaimer_" + std::to_string(::getpid()));
    // Leftovers of an aborted run must go first: copy_file and create_symlink throw when the new
    // name already exists.
    fs::remove_all(FRoot);
    fs::create_directories(FRoot / "doc" / "de");
    fs::copy_file(FixtureDir() + "disclaimer.rtf", FRoot / "doc" / "de" / "disclaimer.rtf");
    fs::copy_file(FixtureDir() + "disclaimer.rtf", FRoot / "x.rtf");
    // The link's own path lies inside doc but its target lies outside, so comparing the path text
    // alone would let it pass.
    fs::create_symlink(FRoot / "x.rtf", FRoot / "doc" / "link.rtf");
    // Holds exactly kMaxDisclaimerSize bytes and is expected to send nothing, so the limit is
    // exclusive. The temporary stream closes at the end of this statement, before a test reads the
    // file.
    std::ofstream(FRoot / "doc" / "big.rtf") << std::string(TCustomPlomReport::kMaxDisclaimerSize, 'x');
  }
  ~DisclaimerTest() override { fs::remove_all(FRoot); }

  /// The text sent as "Disclaimer_RTF", or "-" when none.
  std::string Sent(const std::string& aFile) {
    TTestReport report(&FParent, FakeLibrary("complete"));
    report.SetDocumentDirectory((FRoot / "doc").string() + "/");
    report.Add_Disclaimer(aFile);
    const auto* sub = report.Pipe().CurrentSubReportObject();
    // The subreport is expected even for a refused name; a refusal shows only in its missing
    // static keys or values.
    EXPECT_EQ(report.Pipe().CurrentSubReportName(), "SubReport_Disclaimer");
    const auto* values = sub->ChildList()->SearchObjectByID(TPipeDataContainer::kStaticValuesID, 0, true);
    const auto* keys = sub->ChildList()->SearchObjectByID(TPipeDataContainer::kStaticKeysID, 0, true);
    if (!values || !keys) return "-";
    std::string key, text;
    keys->GetPropertyShort_Text(0, key);
    EXPECT_EQ(key, "Disclaimer_RTF");
    values->GetPropertyShort_Text(0, text);
    return text;
  }

  QWidget FParent;
  fs::path FRoot;
};

TEST_F(DisclaimerTest, OnlyAFileInsideTheDocumentationFolderIsSent) {
  // The fixture's four lines end in LF, CR LF, LF and LF: each is sent followed by CR LF.
  const std::string expected =
      "{\\rtf1\\ansi\\deff0\r\n{\\fonttbl{\\f0 Arial;}}\r\n\\f0\\fs20 Die Bemessung ersetzt keine "
      "Pr\\'fcfung.\\par\r\n}\r\n";
  const std::string inside = (FRoot / "doc" / "de" / "disclaimer.rtf").string();
  struct TCase {
    std::string File;
    std::string Text;
  };
  // Relative names count from the documentation folder. The x.rtf rows name a readable copy of the
  // fixture, so their dash comes from its place and not from a missing file.
  const TCase cases[] = {
      {"de/disclaimer.rtf", expected},
      {inside, expected},
      {(FRoot / "doc" / "de" / ".." / "de" / "disclaimer.rtf").string(), expected},
      {"../x.rtf", "-"},
      {(FRoot / "x.rtf").string(), "-"},
      {"link.rtf", "-"},
      {(FRoot / "doc" / "link.rtf").string(), "-"},
      {"http://example.com/disclaimer.rtf", "-"},
      {"https://example.com/de/disclaimer.rtf", "-"},
      {"big.rtf", "-"},
      {"de", "-"},
      {"", "-"},
      {"/etc/passwd", "-"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Sent(c.File), c.Text) << c.File;
}

}  // namespace
}  // namespace anchor::report::test
