// The ribbon's commands: which are visible and enabled (help, design methods, configuration
// filters), and what each command does to the design case and the change codes.

#include "anchor/ui/tests/ui_env.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include <fstream>

#include "anchor/ui/page_forms.h"
#include "app/anchor_registry_utils.h"
#include "app/config_parameters.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "model/records/land.h"
#include "model/records/product_lists.h"
#include "model/records/dokument.h"
#include "platform/directories.h"
#include "platform/guid.h"

namespace anchor::ui::test {
namespace {

namespace fs = std::filesystem;

// The program's readers with one help document whose English file is aPath below "doc".
class THelpReaders : public app::TAnchorDBReaders {
 public:
  // The base class gets the same arguments as the program's own readers, so everything but the
  // documents comes from the database. The document and its file are members passed on by address,
  // which is why the object has to stay in place once built.
  THelpReaders(db::TLiteConnection& aConnection, const std::string& aProgrammeignung,
               const db::TDuebelDBMapperClasses& aMapperClasses, const std::string& aPath)
      : TAnchorDBReaders(aConnection, aProgrammeignung, aMapperClasses) {
    FHelp.SetDokumentTyp(model::TDokumentType::dtHilfe);
    FFile.SetPfad(aPath);
    FHelp.AddDokumentDatei(&FFile);
    FDocuments->Add(&FHelp);
  }
  model::IDokumentNummerList Dokumente() const override { return FDocuments; }

 private:
  model::TDokumentNummer FHelp;
  model::TDokumentDatei FFile;
  // Initialised here so that the list exists when the constructor's body adds the document.
  // Dokumente() hands out this same list on each call.
  model::IDokumentNummerList FDocuments = std::make_shared<model::TDokumentNummerList>();
};

// The library of a language, installed for the test's lifetime as a copy of the English one.
class TInstalledLanguage {
 public:
  // Copies only if the language has no library yet, and remembers whether it did. The calls with
  // an error code do not throw for a failed file operation; a failed copy leaves FCopied false,
  // and the language then counts as not installed.
  explicit TInstalledLanguage(const model::TSprache& aLanguage)
      : FFile(app::TUtils::GetDirectoryLanguage() + aLanguage.SprachDllName()) {
    std::error_code ec;
    FCopied = !fs::exists(FFile, ec) && fs::copy_file(app::TLanguageResources::DefaultLibrary(), FFile, ec);
  }
  // Removes only a file this object has put there. A library that was present before the test
  // stays, which later tests and the program folder depend on.
  ~TInstalledLanguage() {
    std::error_code ec;
    if (FCopied) fs::remove(FFile, ec);
  }

 private:
  fs::path FFile;
  bool FCopied = false;
};

class MainCommands : public TWindowTest {
 protected:
  // Takes the manual away even if a failed ASSERT ended the test early. The error code keeps the
  // removal from throwing out of a destructor.
  ~MainCommands() override {
    std::error_code ec;
    if (!FManual.empty()) fs::remove(FManual, ec);
  }
  /// The readers offer a help document; with aOnDisk its file exists in the program's "doc".
  void OfferManual(bool aOnDisk) {
    // A fresh name for every call, so the file cannot meet a real manual or one of another test
    // run. Without aOnDisk no file bears this name, and FManual stays as it was.
    const std::string name = "manual-" + platform::CreateGuidText() + ".pdf";
    if (aOnDisk) {
      FManual = fs::path(platform::ProgramDirectory()) / "doc" / name;
      fs::create_directories(FManual.parent_path());
      std::ofstream(FManual) << "%PDF-1.4\n";
    }
    // Has to be set before the data module starts, since the readers are made through it. The name
    // is captured by value because the function runs after this method has returned.
    FCreateReaders = [name](db::TLiteConnection& c, const std::string& p, const db::TDuebelDBMapperClasses& m) {
      return std::make_unique<THelpReaders>(c, p, m, name);
    };
  }
  /// A configuration with these design methods, ACI editions and help.
  void Configure(std::vector<int> aMethods, std::vector<int> aEditions, bool aHelp) {
    // Replaces the configuration of a running data module, so StartDataModule or StartWindow comes
    // first. The window does not follow by itself here: the callers run UpdateVisibilities
    // afterwards.
    auto config = std::make_unique<app::TConfigParameters>();
    for (int m : aMethods) config->AnchorEngineMethods().Add(m);
    for (int e : aEditions) config->AnchorEngineMethodsACI().Add(e);
    config->SetHelpAvailable(aHelp);
    FDM->SetConfig(std::move(config));
  }
  // The results come in the order of the tags given, so a test can compare them with a row of its
  // table.
  static std::vector<bool> Visible(const TfrmAnchorMain& w, std::initializer_list<int> aTags) {
    std::vector<bool> result;
    for (int tag : aTags) result.push_back(w.Action(tag)->isVisible());
    return result;
  }

  fs::path FManual;
};

TEST_F(MainCommands, HelpShowsOnlyWithTheManualOnDisk) {
  struct TCase {
    const char* Name;
    bool Offered, OnDisk;
    int Config;  // -1 none, 0 without help, 1 with help
    bool Visible;
  };
  // Two conditions have to meet: the file must exist, and a configuration, if there is one, must
  // allow help. Without any configuration the file alone decides.
  const TCase cases[] = {
      {"no help document", false, false, -1, false}, {"manual missing", true, false, -1, false},
      {"manual on disk", true, true, -1, true},      {"configuration without help", true, true, 0, false},
      {"configuration with help", true, true, 1, true}, {"configuration, manual missing", true, false, 1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set back in every pass, or a case without a document would still get the readers of the case
    // before it.
    FCreateReaders = nullptr;
    if (c.Offered) OfferManual(c.OnDisk);
    StartDataModule();
    TfrmAnchorMain& w = StartWindow();
    if (c.Config >= 0) {
      Configure({8, 14}, {1, 2, 3}, c.Config == 1);
      w.UpdateVisibilities();
    }
    EXPECT_EQ(w.Action(35)->isVisible(), c.Visible);
    // The file is looked up independently of the configuration. For "configuration without help"
    // the path is known although the command stays hidden.
    EXPECT_EQ(!w.HelpFile().empty(), c.OnDisk);
    FWindow.reset();
    FDM.reset();
    std::error_code ec;
    if (!FManual.empty()) fs::remove(FManual, ec);
    // The removed file is forgotten as well, so that neither the next pass nor the destructor
    // takes it for one of its own.
    FManual.clear();
  }
}

TEST_F(MainCommands, TheConfigurationFiltersTheDesignMethods) {
  struct TCase {
    std::vector<int> Methods, Editions;
    std::vector<bool> Visible;  // TR 029, ACI 318-08, -11, -14
  };
  // Method 8 stands for TR 029 and 14 for ACI 318, whose editions 1, 2 and 3 are -08, -11 and -14.
  // Editions count only together with 14: {8} with {1, 2, 3} leaves TR 029 alone.
  const TCase cases[] = {{{8}, {1, 2, 3}, {true, false, false, false}},
                         {{14}, {3}, {false, false, false, true}},
                         {{8, 14}, {1, 2}, {true, true, true, false}}};
  StartDataModule();
  TfrmAnchorMain& w = StartWindow();
  // Before any Configure call nothing is filtered and all four methods show. This is the baseline
  // that makes the later hidden ones meaningful.
  EXPECT_EQ(Visible(w, {20, 18, 19, 36}), std::vector<bool>(4, true));
  for (const TCase& c : cases) {
    Configure(c.Methods, c.Editions, false);
    w.UpdateVisibilities();
    EXPECT_EQ(Visible(w, {20, 18, 19, 36}), c.Visible);
  }
}

// The change codes the project queues, recorded before the window handles each.
class SettingsCommands : public MainCommands {};

// TR 029 works in metric units only, so one click on the method also changes the unit system,
// resets the concrete condition and withdraws command 34.
TEST_F(SettingsCommands, TR029FromAciImperialSwitchesToMetric) {
  StoreAciImperial();
  TfrmAnchorMain& w = StartWindow();
  app::TAnchorPosition& c = *FDM->GetCurrentPosition();
  ASSERT_EQ(c.GetUnitSystem(), model::TUnitSystem::usImperial);
  EXPECT_TRUE(w.Action(34)->isVisible());
  // Set to something other than dry before the recording starts, so that the reset to ccDry can be
  // seen and this preparation leaves no code behind.
  c.Material().SetACI_ConcreteCondition(model::TACI_ConcreteCondition::ccSubmerged);
  RecordCodes();
  w.ActButtonExecute(w.Action(20));
  EXPECT_EQ(c.DesignMethod(), model::TVerfahrenSelect::veTR029);
  EXPECT_EQ(c.GetUnitSystem(), model::TUnitSystem::usMetric);
  EXPECT_EQ(c.Material().ACI_ConcreteCondition(), model::TACI_ConcreteCondition::ccDry);
  EXPECT_FALSE(w.Action(34)->isVisible());
  EXPECT_TRUE(w.Action(20)->isChecked());
  EXPECT_EQ(w.Action(33)->text(), w.Action(20)->text());
  // One click changes two settings, and the run 3, 11, 23 appears twice with a single 21 in
  // between. The whole list is compared, so an extra, missing or swapped code fails the test.
  EXPECT_EQ(FCodes, (std::vector<int>{3, 11, 23, 21, 3, 11, 23}));
}

TEST_F(SettingsCommands, TheMethodAlreadySetQueuesNothing) {
  StoreAciImperial();
  TfrmAnchorMain& w = StartWindow();
  RecordCodes();
  // Choosing what is already set must not cause reloads and redraws. Both clicks share one
  // recording, and a code from either would show in it.
  w.ActButtonExecute(w.Action(19));  // ACI 318-11 is set
  w.ActButtonExecute(w.Action(17));  // and so are U.S. customary units
  EXPECT_TRUE(FCodes.empty());
}

TEST_F(SettingsCommands, AnEditionSetsItsLoadFactorsAndAciKeepsTheUnits) {
  struct TCase {
    int Tag;
    model::TDesignMethodACI318Type Edition;
    model::TAmerica_LoadFactors Factors;
  };
  using model::TAmerica_LoadFactors;
  using model::TDesignMethodACI318Type;
  // The stored case starts with edition -11, so 36, 18, 19 makes each click a real change: -11 to
  // -14, to -08 and back to -11. The load factors go to Section 5.3 and return to Section 9.2.
  const TCase cases[] = {{36, TDesignMethodACI318Type::dmACI318_14, TAmerica_LoadFactors::lfACI318_Section_5_3},
                         {18, TDesignMethodACI318Type::dmACI318_08, TAmerica_LoadFactors::lfACI318_Section_9_2},
                         {19, TDesignMethodACI318Type::dmACI318_11, TAmerica_LoadFactors::lfACI318_Section_9_2}};
  StoreAciImperial();
  TfrmAnchorMain& w = StartWindow();
  app::TAnchorPosition& c = *FDM->GetCurrentPosition();
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Tag);
    w.ActButtonExecute(w.Action(k.Tag));
    EXPECT_EQ(c.DesignMethodACI318(), k.Edition);
    EXPECT_EQ(c.Loads().ACI_LoadFactor(), k.Factors);
    EXPECT_EQ(c.GetUnitSystem(), model::TUnitSystem::usImperial);
    EXPECT_TRUE(w.Action(k.Tag)->isChecked());
    EXPECT_EQ(w.Action(33)->text(), w.Action(k.Tag)->text());
  }
}

TEST_F(SettingsCommands, OnTheResultPageTheResultTabReplacesThePreviewAndRecalculates) {
  StoreAciImperial();
  TfrmAnchorMain& w = StartWindow();
  w.show();
  // The result page needs a result to show, so a calculation runs first. It works in the
  // background, and the test has to wait for it before going to tab 6.
  w.ActButtonExecute(w.Action(15));
  ASSERT_TRUE(WaitForCalculation());
  ASSERT_NE(FDM->CurrentAnchorResult(), nullptr);
  w.SetTabIndex(6);
  ASSERT_EQ(w.tcMain->currentIndex(), 6);
  RecordCodes();
  // Changing the units makes the result on display outdated. The window leaves the preview, tab 6,
  // for the result on tab 5 and calculates again.
  w.ActButtonExecute(w.Action(16));
  EXPECT_EQ(w.tcMain->currentIndex(), 5);
  // The second calculation has to be finished before the codes are read, so that the list no
  // longer grows during the checks.
  ASSERT_TRUE(WaitForCalculation());
  // The result tab shows the result page again, which queues 15 itself; the command adds 15
  // after its 23.
  const auto& codes = FCodes;
  // Looks for the first 23, and the two asserts make sure that both it and the code after it exist
  // before they are read. That also guarantees the two entries which the comparison with 3, 11
  // takes from the front.
  const auto at23 = std::find(codes.begin(), codes.end(), 23);
  ASSERT_NE(at23, codes.end());
  ASSERT_NE(at23 + 1, codes.end());
  EXPECT_EQ(*(at23 + 1), 15);
  EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 2), (std::vector<int>{3, 11}));
  EXPECT_EQ(FDM->GetCurrentPosition()->GetUnitSystem(), model::TUnitSystem::usMetric);
}

TEST_F(MainCommands, TheLanguageAndCountryMenusFollowTheDatabase) {
  TfrmAnchorMain& w = StartWindow();
  // Every language of the product database, sorted by caption.
  const auto languages = FDM->DuebelDBReader()->Sprachen();
  ASSERT_EQ(w.bpmLanguage->actions().size(), static_cast<qsizetype>(languages->Count()));
  QStringList captions;
  for (QAction* a : w.bpmLanguage->actions()) captions << a->text();
  QStringList sorted = captions;
  // Plain comparison by character code, independent of the desktop's locale, which is also how
  // SortMenuByCaption orders.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
  EXPECT_EQ(captions, sorted);
  // Only countries with a product range of their own.
  const auto ranges = FDM->DuebelDBReader()->Produktpaletten();
  for (QAction* a : w.bpmCountry->actions()) {
    ASSERT_NE(w.CountryOf(a), nullptr);
    EXPECT_FALSE(ranges->GetByLand(w.CountryOf(a))->IsEmpty()) << a->text().toStdString();
  }
  // The check in the other direction. The loop above finds countries listed without a range; this
  // one also finds countries that have a range but are absent from the menu.
  for (const model::TLand* country : *FDM->DuebelDBReader()->Laender()) {
    bool listed = false;
    for (QAction* a : w.bpmCountry->actions()) listed = listed || w.CountryOf(a) == country;
    EXPECT_EQ(listed, !ranges->GetByLand(country)->IsEmpty()) << country->Name();
  }
  // The buttons name the current language (two lines of hint) and country.
  const QString language = QString::fromStdString(FDM->GetCurrentLanguage()->NameTranslated());
  EXPECT_EQ(w.Action(31)->text(), language);
  EXPECT_EQ(w.Action(31)->toolTip(), "Language\r\n" + language);
  EXPECT_EQ(w.Action(32)->text(), QString::fromStdString(FDM->GetCurrentPosition()->Country()->NameTranslated()));
  EXPECT_EQ(w.Action(32)->isVisible(), w.bpmCountry->actions().size() > 1);
  // With a single country there is nothing to choose.
  while (w.bpmCountry->actions().size() > 1) w.bpmCountry->removeAction(w.bpmCountry->actions().back());
  // The entries were removed behind the window's back, so the visibility of the country button has
  // to be worked out again before it is checked.
  w.UpdateVisibilities();
  EXPECT_FALSE(w.Action(32)->isVisible());
}

TEST_F(MainCommands, ChoosingALanguageOrCountryStoresIt) {
  TfrmAnchorMain& w = StartWindow();
  QAction* other = nullptr;
  for (QAction* a : w.bpmLanguage->actions())
    if (w.LanguageOf(a) != FDM->GetCurrentLanguage()) other = a;
  ASSERT_NE(other, nullptr);
  // The library has to be there before the click, since a language without one is refused. The
  // object lives to the end of the test and then takes its copy away.
  const TInstalledLanguage installed(*w.LanguageOf(other));
  RecordCodes();
  other->trigger();
  EXPECT_EQ(FDM->GetCurrentLanguage(), w.LanguageOf(other));
  EXPECT_EQ(app::TAnchorRegistryUtils().GetLanguageID(), w.LanguageOf(other)->LCID());
  EXPECT_EQ(FCodes, (std::vector<int>{3, 23}));
  EXPECT_EQ(w.Action(31)->text(), other->text());
  EXPECT_TRUE(other->isChecked());

  QAction* country = nullptr;
  for (QAction* a : w.bpmCountry->actions())
    if (w.CountryOf(a) != FDM->GetCurrentPosition()->Country()) country = a;
  // With only one country in the database there is no other to choose. The language part above has
  // already been checked by then, and the rest is skipped, not failed.
  if (!country) GTEST_SKIP() << "one country with ranges";
  FCodes.clear();
  country->trigger();
  EXPECT_EQ(FDM->GetCurrentPosition()->Country(), w.CountryOf(country));
  EXPECT_EQ(app::TAnchorRegistryUtils().GetCountryID(), w.CountryOf(country)->ISONumber());
  EXPECT_EQ(w.Action(32)->text(), country->text());
  ASSERT_FALSE(FCodes.empty());
  // Only the first and the last code are fixed. What a change of country queues between them is
  // left open.
  EXPECT_EQ(FCodes.front(), 3);  // the reload of the anchors
  EXPECT_EQ(FCodes.back(), 23);
}

TEST_F(MainCommands, ANewAci318ProjectsOnlyFindingIsTheMissingLoad) {
  // A first ACI 318-11 user: the default 43 °C | 20 °C read 109.4 °F | 68 °F, inside the sample's
  // imperial range up to 110 °F | 75 °F, which the material page marks.
  StoreAciImperial();
  // Has to be set before StartWindow, as the case is prepared during the start. With a load in it
  // the one expected finding would be missing.
  FWithLoad = false;
  TfrmAnchorMain& w = StartWindow();
  ASSERT_EQ(FDM->GetCurrentPosition()->GetUnitSystem(), model::TUnitSystem::usImperial);
  const QListWidget& panel = *w.FormPlausibility()->grdPlausibilities;
  ASSERT_EQ(panel.count(), 1);
  EXPECT_EQ(panel.item(0)->text(), "No loads specified.");
  const TTemperatureRange* range = w.FormMaterial()->GetSelectedTemperatureRange();
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->MaxShortTermTemperature().Value(), 110.0);
  EXPECT_EQ(range->MaxLongTermTemperature().Value(), 75.0);
  // The field shows the temperatures of the case, not those of the range: 43 °C is 43 × 1.8 + 32 =
  // 109.4 °F and appears without decimals as 109, while the marked range goes up to 110.
  EXPECT_EQ(w.FormMaterial()->edtTemperatureRange->text(), "109 °F | 68 °F");
}

TEST_F(MainCommands, SortMenuByCaptionOrdersByOrdinal) {
  TfrmAnchorMain& w = StartWindow();
  QMenu menu;
  // Added out of order and with both cases on purpose. By character code capitals come before
  // small letters and the umlaut after both, where a sort by language would bring a and B
  // together.
  for (const char* caption : {"b", "C", "a", "B", "\u00c4"}) menu.addAction(caption);
  w.SortMenuByCaption(&menu);
  QStringList order;
  for (QAction* a : menu.actions()) order << a->text();
  EXPECT_EQ(order, (QStringList{"B", "C", "a", "b", "\u00c4"}));
}

TEST_F(MainCommands, AllLoadsZeroDisablesCalculateAndTheResultTabs) {
  FWithLoad = false;
  TfrmAnchorMain& w = StartWindow();
  EXPECT_FALSE(w.CanCalculate());
  EXPECT_FALSE(w.Action(15)->isEnabled());
  EXPECT_FALSE(w.tcMain->isTabEnabled(5));
  EXPECT_FALSE(w.tcMain->isTabEnabled(6));
  // The only finding: the new project's 43 °C | 20 °C lie in the sample range up to 80 | 50 °C,
  // so the material page has nothing to add.
  ASSERT_EQ(w.FormPlausibility()->grdPlausibilities->count(), 1);
  EXPECT_EQ(w.FormPlausibility()->grdPlausibilities->item(0)->text(), "No loads specified.");
  // A single component other than zero is enough, here the moment M_uz. It is written directly
  // into the case, so the plausibility check has to be run by hand before the commands follow.
  FDM->GetCurrentPosition()->Loads().M_uz().SetValueInGlobalUnit(1.0, true);
  w.RunGlobalPlausibility();
  EXPECT_TRUE(w.Action(15)->isEnabled());
  EXPECT_TRUE(w.tcMain->isTabEnabled(5));
}

TEST_F(MainCommands, HelpUpdateAndInfoHandOverToTheDesktop) {
  OfferManual(true);
  TfrmAnchorMain& w = StartWindow();
  w.ActButtonExecute(w.Action(35));
  ASSERT_EQ(FScript->Documents.size(), 1u);
  // Both sides are compared as resolved paths, so links or dots in the program folder make no
  // difference. The script notes the document in place of opening it.
  EXPECT_EQ(FScript->Documents.front().toStdString(), fs::canonical(FManual).string());
  // No update client in the test's program folder: the message names the file looked for.
  w.ActButtonExecute(w.Action(30));
  EXPECT_TRUE(FScript->Programs.empty());
  ASSERT_EQ(FScript->Errors.size(), 1u);
  EXPECT_EQ(FScript->Errors.front().toStdString(), "File not found: " + app::TUtils::GetFileUpdateClient());
  w.ActButtonExecute(w.Action(22));
  EXPECT_EQ(FScript->ModalDialogs, (std::vector<QString>{"frmCommonInfo"}));
}

TEST_F(MainCommands, AMissingManualIsAnError) {
  TfrmAnchorMain& w = StartWindow();
  // Called directly, because without a manual the command is hidden and a user could not click it.
  // The method itself still has to cope and report the error.
  w.ShowDocument();
  EXPECT_TRUE(FScript->Documents.empty());
  ASSERT_EQ(FScript->Errors.size(), 1u);
  EXPECT_TRUE(FScript->Errors.front().startsWith("File not found"));
}

TEST_F(MainCommands, ALanguageWithoutItsLibraryIsRefusedAndTheChoiceStays) {
  TfrmAnchorMain& w = StartWindow();
  const model::TSprache* before = FDM->GetCurrentLanguage();
  QAction* missing = nullptr;
  for (QAction* a : w.bpmLanguage->actions())
    if (w.LanguageOf(a) != before &&
        !fs::exists(app::TUtils::GetDirectoryLanguage() + w.LanguageOf(a)->SprachDllName()))
      missing = a;
  // The test needs a language in the database that has no library in the folder. If all were
  // installed it could show nothing, so it stops with a clear message.
  ASSERT_NE(missing, nullptr) << "every language of the database is installed";
  const int storedID = app::TAnchorRegistryUtils().GetLanguageID();
  RecordCodes();
  missing->trigger();
  EXPECT_EQ(FDM->GetCurrentLanguage(), before);
  EXPECT_EQ(app::TAnchorRegistryUtils().GetLanguageID(), storedID);
  EXPECT_TRUE(FCodes.empty());
  // Triggering a checkable action ticks it before the program can refuse. The tick has to be taken
  // back, or the menu would show a language that is not in use.
  EXPECT_FALSE(missing->isChecked());
  EXPECT_EQ(w.Action(31)->text(), QString::fromStdString(before->NameTranslated()));
  ASSERT_EQ(FScript->Errors.size(), 1u);
  EXPECT_EQ(FScript->Errors.front(),
            "The language " + missing->text() + " is not installed; the program keeps the language in use.");
}

// A language whose library name in the product database leads out of the library folder is
// refused as one whose library is missing, even where that path names a library: it is
// neither loaded nor written to the settings.
TEST_F(MainCommands, ALanguageWhoseLibraryNameHasAFolderIsRefused) {
  TfrmAnchorMain& w = StartWindow();
  const model::TSprache* before = FDM->GetCurrentLanguage();
  QAction* other = nullptr;
  for (QAction* a : w.bpmLanguage->actions())
    if (w.LanguageOf(a) != before) other = a;
  ASSERT_NE(other, nullptr);
  const std::string loaded = app::TLanguageResources::ProgramWide()->DllName();
  const std::string outside = "../lib/" + fs::path(app::TLanguageResources::DefaultLibrary()).filename().string();
  // The path must lead to an existing library. Otherwise the refusal could be due to a missing
  // file, and the test would say nothing about the folder in the name.
  ASSERT_TRUE(fs::is_regular_file(app::TUtils::GetDirectoryLanguage() + outside));
  // Changes the language's entry in memory, in the list the menu works with, so the next click
  // meets the altered name.
  w.LanguageOf(other)->SetSprachDllName(outside);
  const int storedID = app::TAnchorRegistryUtils().GetLanguageID();
  other->trigger();
  EXPECT_EQ(FDM->GetCurrentLanguage(), before);
  // The refusal has to come before anything is loaded or stored: the library in use, the current
  // language and the language in the settings are compared with their values from before the
  // click.
  EXPECT_EQ(app::TLanguageResources::ProgramWide()->DllName(), loaded);
  EXPECT_EQ(app::TAnchorRegistryUtils().GetLanguageID(), storedID);
  EXPECT_NE(app::TAnchorRegistryUtils().GetLanguageDll(), outside);
  ASSERT_EQ(FScript->Errors.size(), 1u);
  EXPECT_EQ(FScript->Errors.front(),
            "The language " + other->text() + " is not installed; the program keeps the language in use.");
}

TEST_F(MainCommands, SettingsTheProjectFileKeepsMarkTheProjectChanged) {
  struct TCase {
    const char* Name;
    std::function<void(TfrmAnchorMain&)> Change;
  };
  const TCase cases[] = {
      {"design method", [](TfrmAnchorMain& w) { w.ActButtonExecute(w.Action(19)); }},
      {"unit system",
       [](TfrmAnchorMain& w) {
         // The unit command is tried under ACI 318. Switching the method already marks the project
         // changed, so the flag is cleared again and only the unit system can set it afterwards.
         w.SetDesignMethod(model::TVerfahrenSelect::veACI318, model::TDesignMethodACI318Type::dmACI318_11);
         app::dmAnchor()->Project()->SetChanged(false);
         w.ActButtonExecute(w.Action(17));
       }},
      {"country",
       [](TfrmAnchorMain& w) {
         for (QAction* a : w.bpmCountry->actions())
           if (w.CountryOf(a) != app::dmAnchor()->GetCurrentPosition()->Country()) {
             // One change is enough, and the return also keeps the loop from going on to further
             // countries and from reaching the failure below.
             a->trigger();
             return;
           }
         ADD_FAILURE() << "one country with ranges";
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TfrmAnchorMain& w = StartWindow();
    FDM->Project()->SetChanged(false);
    // The title is brought up to date with the cleared flag, so that the star found later was put
    // there by the change itself.
    w.UpdateCaption();
    c.Change(w);
    EXPECT_TRUE(FDM->Project()->Changed());
    EXPECT_TRUE(w.windowTitle().endsWith("*")) << w.windowTitle().toStdString();
    // So New asks before it throws the change away.
    FScript->Answers.push_back(TAnswer::Cancel);
    // The Cancel queued above answers the question, so the changed project is kept. Exactly one
    // question shows that New noticed the change.
    w.ActButtonExecute(w.Action(24));
    EXPECT_EQ(FScript->Questions.size(), 1u);
    // The script outlives the window and the data module. Without this the next pass would count
    // the question of this one too.
    FScript->Questions.clear();
    FWindow.reset();
    FDM.reset();
  }
}

TEST_F(MainCommands, EveryRibbonCommandShowsItsOwnPictureAndSaysWhatItDoes) {
  // No desktop theme may supply the pictures.
  const QString theme = QIcon::themeName();
  // An empty theme name leaves the program's own pictures as the only source. The earlier name is
  // put back at the end, since the setting holds for the whole process and later tests.
  QIcon::setThemeName(QString());
  TfrmAnchorMain& w = StartWindow();
  w.show();
  QCoreApplication::processEvents();
  for (QAction* action : w.barMain->actions()) {
    if (action->isSeparator()) continue;
    SCOPED_TRACE(action->objectName().toStdString());
    const QImage picture = action->icon().pixmap(32, 32).toImage();
    ASSERT_FALSE(picture.isNull());
    // Counts the pixels that are more than half opaque. More than 32 × 32 / 8 = 128 of them are
    // required, which an empty picture or one with a few stray dots does not reach.
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 128;
    EXPECT_GT(drawn, 32 * 32 / 8) << "the picture is (nearly) empty";
    // Fails only when both are missing: a command may do without a hint if it has a text, and the
    // other way round.
    EXPECT_FALSE(action->toolTip().isEmpty() && action->text().isEmpty());
  }
  EXPECT_EQ(w.Action(15)->text(), "Calculate");
  for (QToolButton* button : {w.btnPrev, w.btnNext}) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_FALSE(button->icon().pixmap(32, 32).isNull());
    EXPECT_FALSE(button->toolTip().isEmpty());
  }
  EXPECT_EQ(w.btnPrev->toolTip(), "Prior Page");
  EXPECT_EQ(w.btnNext->toolTip(), "Next Page");
  QIcon::setThemeName(theme);
}

}  // namespace
}  // namespace anchor::ui::test
