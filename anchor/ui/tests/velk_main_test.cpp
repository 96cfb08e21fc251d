// The branded main window: country defaults when the user picks a country, flags on the
// languages a country represents, upper-case tabs, old project files, and the product-range
// export with its two text files.

#include "anchor/ui/tests/ui_env.h"

#include <QMenu>
#include <QFile>
#include <QTabBar>
#include <QToolButton>

#include <fstream>
#include <sstream>

#include "anchor/ui/country_defaults.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "model/anchors/anchor_lists.h"
#include "model/anchors/familie.h"
#include "model/records/product_lists.h"
#include "platform/guid.h"
#include "platform/tests/full_disk.h"

namespace anchor::ui::test {
namespace {

namespace fs = std::filesystem;
using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

// Binary mode keeps CR LF pairs as they are on disk, which the export checks depend on. A file
// that can't be opened gives an empty string and no failure, so a caller has to rule that out
// itself before comparing two reads.
std::string ReadBytes(const fs::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Checks the size and both ends of the table, then sample lookups, then totals over the rows. The
// sample with country 4 expects the row with number 1024: a country without a row of its own gets
// row 0, not a null pointer.
TEST(CountryDefaults, RowsByCountryWithTheFallbackFirst) {
  const TCountryDefaults table;
  // An assertion that stops the test, because the next lines index rows 0 and 81 and would read
  // past the end of a shorter table.
  ASSERT_EQ(table.Count(), 82u);
  EXPECT_EQ(table[0].FLandISONumber, 1024);
  EXPECT_EQ(table[81].FLandISONumber, 704);
  struct TCase {
    int Country;
    int Row;  // the expected row's country
    int LCID;
    TUnitSystem Units;
    TVerfahrenSelect Method;
  } cases[] = {
      {840, 840, 1033, TUnitSystem::usImperial, TVerfahrenSelect::veACI318},
      {124, 124, 1033, TUnitSystem::usMetric, TVerfahrenSelect::veACI318},
      {484, 484, 1034, TUnitSystem::usMetric, TVerfahrenSelect::veACI318},
      {276, 276, 1031, TUnitSystem::usMetric, TVerfahrenSelect::veTR029},
      {4, 1024, 1033, TUnitSystem::usMetric, TVerfahrenSelect::veTR029},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Country);
    const TCountryDefault* row = table.GetByLandISONumber(c.Country);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FLandISONumber, c.Row);
    EXPECT_EQ(row->FSpracheLCID, c.LCID);
    EXPECT_EQ(row->FUnitSystem, c.Units);
    EXPECT_EQ(row->FDesignMethod, c.Method);
  }
  // The set drops duplicates, so a size of 82 after 82 inserts proves that no country number
  // occurs twice. The two counters add a comparison result, 0 or 1, for each row.
  std::set<int> countries;
  int aci = 0, imperial = 0;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    EXPECT_EQ(table[i].FDesignMethodACI, TDesignMethodACI318Type::dmACI318_11) << table[i].FLandISONumber;
    countries.insert(table[i].FLandISONumber);
    aci += table[i].FDesignMethod == TVerfahrenSelect::veACI318;
    imperial += table[i].FUnitSystem == TUnitSystem::usImperial;
  }
  EXPECT_EQ(countries.size(), 82u);
  EXPECT_EQ(aci, 16);
  EXPECT_EQ(imperial, 1);
}

// Fixture for the branded window. StartBranded has to run before CountryEntry, which reaches the
// menu through FWindow. Message boxes and opened documents are recorded in FScript, where the
// tests read them as Errors and Documents.
class VelkMain : public TWindowTest {
 protected:
  // Starts the data module only when there is none yet, so a test may prepare FDM first. FWindow
  // keeps ownership; the returned reference is valid until FWindow is reset. The cast holds
  // because Create was asked for exactly this window type.
  TfrmVelkAnchorMain& StartBranded(QStringList aArguments = {}) {
    if (!FDM) StartDataModule();
    FWindow.reset(TfrmCustomMain::Create<TfrmVelkAnchorMain>(nullptr, std::move(aArguments),
                                                             std::make_unique<TScriptedDialogs>(FScript)));
    return static_cast<TfrmVelkAnchorMain&>(*FWindow);
  }
  // Finds the menu entry by the country's ISO number. Entries that carry no country are passed
  // over, and a number not in the menu gives nullptr, so tests assert the result before they
  // trigger it.
  QAction* CountryEntry(int aISONumber) {
    for (QAction* a : FWindow->bpmCountry->actions())
      if (FWindow->CountryOf(a) && FWindow->CountryOf(a)->ISONumber() == aISONumber) return a;
    return nullptr;
  }
};

// Comparing each tab with its own upper-case form works in any language; the check of tab 1 then
// pins one actual text. The range button is hidden while its action keeps a shortcut, so the
// command can still be reached from the keyboard.
TEST_F(VelkMain, UpperCaseTabsAndHiddenHelpAndRangeButtons) {
  TfrmVelkAnchorMain& w = StartBranded();
  for (int i = 0; i < w.tcMain->count(); ++i) EXPECT_EQ(w.tcMain->tabText(i), w.tcMain->tabText(i).toUpper());
  EXPECT_EQ(w.tcMain->tabText(1), "MATERIAL");
  EXPECT_FALSE(w.Action(35)->isVisible());
  // isVisibleTo asks whether the button would show if the window were shown, so the answer doesn't
  // depend on the window being on screen.
  EXPECT_FALSE(w.btnProductRangeInfo->isVisibleTo(&w));
  EXPECT_FALSE(w.actProductRangeInfo->shortcut().isEmpty());
  EXPECT_NE(dynamic_cast<TfrmResultAccess*>(w.FormResult()), nullptr);
}

// Goes from 840 to 276 so that each default is seen to change in both directions: method, unit
// system and the visibility of action 34. The position is fetched once, and the same object is
// read after each pick.
TEST_F(VelkMain, PickingACountryAppliesItsDefaults) {
  TfrmVelkAnchorMain& w = StartBranded();
  app::TAnchorPosition& c = *FDM->GetCurrentPosition();
  ASSERT_NE(CountryEntry(840), nullptr);
  ASSERT_NE(CountryEntry(276), nullptr);
  CountryEntry(840)->trigger();
  EXPECT_EQ(c.Country()->ISONumber(), 840);
  EXPECT_EQ(c.DesignMethod(), TVerfahrenSelect::veACI318);
  EXPECT_EQ(c.DesignMethodACI318(), TDesignMethodACI318Type::dmACI318_11);
  EXPECT_EQ(c.GetUnitSystem(), TUnitSystem::usImperial);
  EXPECT_TRUE(w.Action(34)->isVisible());
  EXPECT_EQ(app::TAnchorRegistryUtils().GetCountryID(), 840);
  CountryEntry(276)->trigger();
  EXPECT_EQ(c.DesignMethod(), TVerfahrenSelect::veTR029);
  EXPECT_EQ(c.GetUnitSystem(), TUnitSystem::usMetric);
  EXPECT_FALSE(w.Action(34)->isVisible());
  // The country already set writes nothing.
  const std::string before = ReadBytes(FFiles.User);
  // Without this check two failed reads, both empty, would compare equal and the test would pass
  // without proving anything.
  ASSERT_FALSE(before.empty());
  CountryEntry(276)->trigger();
  EXPECT_EQ(ReadBytes(FFiles.User), before);
}

TEST_F(VelkMain, SwitzerlandsFlagOnItsThreeLanguages) {
  TfrmVelkAnchorMain& w = StartBranded();
  ASSERT_NE(CountryEntry(756), nullptr);
  CountryEntry(756)->trigger();
  // cacheKey is the same for icons that share their contents, so equal keys mean the language
  // entry shows the very icon of action 32. The key is kept as a number because picking Germany
  // later changes that action's icon.
  const qint64 flag = w.Action(32)->icon().cacheKey();
  // Families are sorted by whether their entry carries the flag. Checking both sets matters: if
  // one of two German entries lacked the flag, "de" would be in flagged and in plain, and only the
  // second check would notice.
  std::set<std::string> flagged, plain;
  for (QAction* entry : w.bpmLanguage->actions()) {
    const model::TSprache* language = w.LanguageOf(entry);
    ASSERT_NE(language, nullptr);
    const std::string family = language->Sprachfamilie() ? language->Sprachfamilie()->ISO2Code() : "";
    (entry->icon().cacheKey() == flag ? flagged : plain).insert(family);
  }
  EXPECT_EQ(flagged, (std::set<std::string>{"de", "fr", "it"}));
  EXPECT_FALSE(plain.contains("de") || plain.contains("fr") || plain.contains("it"));
  // Back in Germany the languages show their own flags again.
  CountryEntry(276)->trigger();
  for (QAction* entry : w.bpmLanguage->actions()) EXPECT_NE(entry->icon().cacheKey(), flag);
}

TEST_F(VelkMain, AnOldGenerationProjectOpensWithoutAnErrorBox) {
  // The fixture is copied into the test's own folder, so opening it can't alter the source tree.
  const fs::path file = FRoot / "old.tqp";
  fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "app/tests/fixtures/project/old_us.json", file);
  TfrmVelkAnchorMain& w = StartBranded();
  EXPECT_TRUE(w.LoadProject(QString::fromStdString(file.string())));
  EXPECT_TRUE(FScript->Errors.empty());
  EXPECT_EQ(FDM->GetCurrentPosition()->DesignMethod(), TVerfahrenSelect::veACI318);
  // Neither format: the error box and a new project, as before.
  std::ofstream(FRoot / "junk.tqp") << "neither";
  EXPECT_FALSE(w.LoadProject(QString::fromStdString((FRoot / "junk.tqp").string())));
  EXPECT_EQ(FScript->Errors.size(), 1u);
}

// ------------------------------------------------------------------ the export

class ProductRangeExport : public VelkMain {
 protected:
  // Ranges and families are added out of order on purpose, so the expected texts only come out
  // after sorting. The names "b" and "C" also tell the orders apart: by character code "C" would
  // come first, without regard to case "b" does.
  ProductRangeExport() {
    germany.SetName("Deutschland");
    germany.SetNameTranslated("Germany");
    usa.SetName("United States");
    usa.SetNameTranslated("USA");
    b.SetName("b");
    b.Laender()->Add(&germany);
    b.Laender()->Add(&usa);
    c.SetName("C");
    c.Laender()->Add(&usa);
    empty.SetName("empty");  // offered by no family, and in no country
    for (model::TProduktpalette* r : {&c, &empty, &b}) ranges.Add(r);
    beta.SetName("Beta");
    beta.AddProduktpalette(&b, 1, true);
    beta.AddProduktpalette(&c, 2, true);
    alpha.SetName("Alpha");
    alpha.AddProduktpalette(&c, 1, true);
    lone.SetName("Lone");  // in no range
    for (model::TFamilie* f : {&beta, &alpha, &lone}) families.Add(f);
  }
  // Members are destroyed in reverse order, so the lists go before the ranges and families whose
  // addresses were added to them, and the countries go last.
  model::TLand germany, usa;
  model::TProduktpalette b, c, empty;
  model::TProduktPaletteList ranges;
  model::TFamilie alpha, beta, lone;
  model::TFamilieList families;
  // The 59 seconds show that the time is cut and not rounded: the texts must say 07:05, with the
  // hour padded to two digits.
  const QDateTime now{QDate(2026, 3, 4), QTime(7, 5, 59)};
};

// The ranges are sorted in place, while the families come back as a separate sorted list. Range b
// is in two countries but shows only the first, Germany. A range without a country still prints
// its brackets, "(, )", and a family without a range still gets its heading.
TEST_F(ProductRangeExport, BothTextsInTheirOrdersWithCrLfAndNoBom) {
  SortProduktpalettenByName(ranges);
  const model::IFamilieList sorted = families.SortByName();
  EXPECT_EQ(ProductRangesText(ranges, *sorted, now),
            "2026-03-04 07:05\r\n\r\n"
            "b (Deutschland, Germany)\r\n- Beta\r\n\r\n"
            "C (United States, USA)\r\n- Alpha\r\n- Beta\r\n\r\n"
            "empty (, )\r\n\r\n");
  EXPECT_EQ(ProductsText(ranges, *sorted, now),
            "2026-03-04 07:05\r\n\r\n"
            "Alpha\r\n- C (United States, USA)\r\n\r\n"
            "Beta\r\n- b (Deutschland, Germany)\r\n- C (United States, USA)\r\n\r\n"
            "Lone\r\n\r\n");
}

// Runs the command against a private runtime folder through four cases in turn: a normal run over
// a planted link, a first file that can't be written, a full disk, and a folder with wider
// permissions. Each case relies on the clean-up done just before it.
TEST_F(ProductRangeExport, TheCommandWritesAndOpensBothFilesInThePrivateFolder) {
  const fs::path folder = FRoot / "runtime";
  fs::create_directories(folder);
  // Replaces whatever the umask left with owner-only access; the last step of this test shows that
  // the folder is refused once others may enter it.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QString::fromStdString(folder.string())));
  TfrmVelkAnchorMain& w = StartBranded();
  // A link in place of the first file is replaced, never followed.
  std::ofstream(FRoot / "victim.txt") << "keep";
  fs::create_symlink(FRoot / "victim.txt", folder / kRangesFileName);
  w.actProductRangeInfo->trigger();
  EXPECT_TRUE(FScript->Errors.empty());
  ASSERT_EQ(FScript->Documents.size(), 2u);
  EXPECT_EQ(FScript->Documents[0].toStdString(), (folder / kRangesFileName).string());
  EXPECT_EQ(FScript->Documents[1].toStdString(), (folder / kProductsFileName).string());
  EXPECT_EQ(ReadBytes(FRoot / "victim.txt"), "keep");
  EXPECT_FALSE(fs::is_symlink(folder / kRangesFileName));
  for (const char* name : {kRangesFileName, kProductsFileName}) {
    const std::string bytes = ReadBytes(folder / name);
    // The time stamp takes 16 bytes and the two line breaks 4, so a file with any content is
    // longer than 20. Stopping here also keeps substr(16, 4) within the string.
    ASSERT_GT(bytes.size(), 20u) << name;
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(16, 4), "\r\n\r\n");  // "yyyy-mm-dd hh:nn", an empty line
    // The first line feed must come right after the first carriage return: with the stamp in front
    // they are at 17 and 16. A bare line feed earlier in the file would break the equation.
    EXPECT_EQ(bytes.find('\n', 0), bytes.find("\r\n", 0) + 1);
  }
  // The first file cannot be written: the error shows and the second is not written.
  fs::remove(folder / kRangesFileName);
  fs::remove(folder / kProductsFileName);
  // A directory under the file's name makes the write fail without touching the folder's
  // permissions. Both files are removed first, so a products file found afterwards could only come
  // from this run.
  fs::create_directory(folder / kRangesFileName);
  FScript->Documents.clear();
  w.actProductRangeInfo->trigger();
  EXPECT_EQ(FScript->Errors.size(), 1u);
  EXPECT_TRUE(FScript->Documents.empty());
  EXPECT_FALSE(fs::exists(folder / kProductsFileName));
  // The disk fills up in the middle of the first file: the system's reason is shown and the
  // old file stays as it was.
  fs::remove(folder / kRangesFileName);
  std::ofstream(folder / kRangesFileName) << "old ranges";
  FScript->Errors.clear();
  {
    // The inner block ends the object's life right after the command, so the checks and file work
    // that follow run outside it.
    platform::test::TFullDisk disk(8);
    w.actProductRangeInfo->trigger();
  }
  ASSERT_EQ(FScript->Errors.size(), 1u);
  EXPECT_EQ(FScript->Errors[0].toStdString(),
            "Cannot write " + (folder / kRangesFileName).string() + ": No space left on device");
  EXPECT_TRUE(FScript->Documents.empty());
  EXPECT_EQ(ReadBytes(folder / kRangesFileName), "old ranges");
  EXPECT_FALSE(fs::exists(folder / kProductsFileName));
  // A folder others may enter is refused.
  fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
  EXPECT_THROW(ProductRangeFolder(), std::runtime_error);
  qputenv("XDG_RUNTIME_DIR", old);
}

}  // namespace
}  // namespace anchor::ui::test
