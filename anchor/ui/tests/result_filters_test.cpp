// The result page's filters, their reset, and the menus of the current result's documents with
// the checked addresses they open; the branded page's country link.

#include "anchor/ui/tests/ui_env.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <fstream>

#include "anchor/ui/country_defaults.h"
#include "anchor/ui/frm_result.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "anchor/ui/result_editors.h"
#include "app/forms/cx_editors.h"
#include "app/project/filter.h"
#include "calc/result.h"
#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/familie.h"
#include "platform/guid.h"
#include "platform/registry.h"

namespace anchor::ui::test {
namespace {

namespace fs = std::filesystem;

// Drives the result page through its widgets and handlers and compares what follows: the filter
// stored in the current position, the recorded codes in their exact order, the project's changed
// flag and the calculations started. The address tests call the checking functions directly, on a
// throwaway folder or on plain host names. The menu tests put a recorder in place of the URL
// opener, so that a triggered entry only adds to a list. Settings have to be stored before the
// window starts, and codes recorded only after earlier calculations have ended.
class ResultFilters : public TWindowTest {
 protected:
  TfrmResult& Page() { return *FWindow->FormResult(); }
  app::TFilter& Filter() { return FDM->GetCurrentPosition()->Filter(); }
  app::TAnchorProject& Project() { return *FDM->Project(); }
  // The cast gives null for an entry of another type and the tests dereference the pointers
  // unchecked, so this suits only a list made up of ACI 318 anchors. The vector is a snapshot and
  // has to be fetched again after a refill.
  std::vector<const model::TCustomDuebel_ACI318*> Candidates() {
    std::vector<const model::TCustomDuebel_ACI318*> all;
    for (const model::TCustomDuebelAmerica* d : *FDM->CurrentAnchorList_ACI())
      all.push_back(dynamic_cast<const model::TCustomDuebel_ACI318*>(d));
    return all;
  }
};

TEST_F(ResultFilters, UntickingMechanicalAnchorsRefillsAndCalculatesOnce) {
  StoreAciImperial();
  StartWindow();
  const auto all = Candidates();
  // Without a mechanical anchor at the start, the later check that none is left would prove
  // nothing.
  ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](auto* d) { return d->IsMechanicalAnchor(); }));
  EXPECT_TRUE(Page().chkFilterMechanicalAnchors->isChecked());
  // Clears the flag after start-up, so that a changed project can only come from the click.
  Project().SetChanged(false);
  RecordCodes();
  const int before = FWindow->CalculationsStarted();
  Page().chkFilterMechanicalAnchors->click();
  EXPECT_FALSE(Filter().IsMechanical());
  EXPECT_TRUE(Project().Changed());
  // Compares the whole vector: an additional, missing or reordered code fails.
  EXPECT_EQ(FCodes, (std::vector<int>{7001, 15}));
  const auto candidates = Candidates();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(candidates.empty());
  for (const auto* d : candidates) EXPECT_FALSE(d->IsMechanicalAnchor());
  EXPECT_EQ(Page().gtvAnchor->rowCount(), static_cast<int>(candidates.size()));
  // Checked before waiting, because the new calculation fills the result grid again.
  EXPECT_EQ(Page().gtvResult->rowCount(), 0);
  // Two codes were sent, yet only one calculation may start.
  EXPECT_EQ(FWindow->CalculationsStarted(), before + 1);
  EXPECT_TRUE(WaitForCalculation());
}

TEST_F(ResultFilters, TheMetricSeriesDropsTheColumnFiltersAndTheStoredSeriesQueuesNothing) {
  StoreAciImperial();
  StartWindow();
  ASSERT_EQ(Page().cbFilterDiameterUnit->count(), 2);
  EXPECT_EQ(Page().cbFilterDiameterUnit->itemText(1), "SI unit (mm)");
  EXPECT_EQ(Page().cbFilterDiameterUnit->currentIndex(), 0);
  // Taking the first value the column offers keeps the test independent of the product data and
  // makes sure that the filter matches a row.
  Page().SetAnchorColumnFilter(TfrmResult::gcAnchorSteel, {Page().AnchorColumnGetFilterValues(TfrmResult::gcAnchorSteel).front()});
  ASSERT_TRUE(Page().grdAnchor->Proxy()->Filtered());
  // The column filter starts a calculation of its own; it has to end before recording begins, or
  // its code could mix with those of the series change.
  ASSERT_TRUE(WaitForCalculation());
  RecordCodes();
  Page().cbFilterDiameterUnit->setCurrentIndex(1);
  EXPECT_EQ(Filter().DiameterType(), model::TAnchorDiameterType::adMetric);
  // Code 23 makes the page drop its column filters, which is why the proxy is no longer filtered
  // below.
  EXPECT_EQ(FCodes, (std::vector<int>{7003, 23, 15}));
  EXPECT_FALSE(Page().grdAnchor->Proxy()->Filtered());
  const auto candidates = Candidates();
  ASSERT_FALSE(candidates.empty());
  for (const auto* d : candidates) EXPECT_EQ(d->DiameterType(), model::TAnchorDiameterType::adMetric);
  ASSERT_TRUE(WaitForCalculation());
  // The handler again with the stored series selected.
  RecordCodes();
  Project().SetChanged(false);
  // Called directly because a combo box sends no change signal when its current index is set
  // again.
  Page().Editors()->cxComboBoxPropertiesChange(Page().cbFilterDiameterUnit);
  EXPECT_TRUE(FCodes.empty());
  EXPECT_FALSE(Project().Changed());
}

TEST_F(ResultFilters, ResetRestoresTheDefaultsAndMarksChangedOnlyWhenTheStoredFilterChanged) {
  StoreAciImperial();
  StartWindow();
  // Only a column filter in force: the stored filter stays, the project stays unchanged.
  Page().SetAnchorColumnFilter(TfrmResult::gcAnchorSteel, {Page().AnchorColumnGetFilterValues(TfrmResult::gcAnchorSteel).front()});
  ASSERT_TRUE(WaitForCalculation());
  // The window is never shown here, so isVisible() would be false in any case; isHidden() tells
  // whether the button itself was hidden.
  EXPECT_FALSE(Page().btnResetFilter->isHidden());
  Project().SetChanged(false);
  RecordCodes();
  Page().ResetFilterClick();
  EXPECT_FALSE(Page().grdAnchor->Proxy()->Filtered());
  // The reset removes the column filter itself: 15 arrives alone, without the 23 seen when the
  // series changes.
  EXPECT_EQ(FCodes, std::vector<int>{15});
  EXPECT_FALSE(Project().Changed());
  EXPECT_TRUE(Page().btnResetFilter->isHidden());
  ASSERT_TRUE(WaitForCalculation());

  // A stored filter: all four flags and the fractional series come back, the project changed.
  Filter().SetIsMechanical(false);
  Filter().SetIsAdhesive(false);
  Filter().SetIsRebar(false);
  Filter().SetIsThreadedRod(false);
  Filter().SetDiameterType(model::TAnchorDiameterType::adMetric);
  // The setters above reach only the stored filter; this loads it into the check boxes, so that
  // the reset has unticked boxes to tick again.
  Page().InitEditors();
  EXPECT_FALSE(Page().chkFilterRebar->isChecked());
  Project().SetChanged(false);
  RecordCodes();
  Page().ResetFilterClick();
  EXPECT_TRUE(Filter().IsMechanical() && Filter().IsAdhesive() && Filter().IsRebar() && Filter().IsThreadedRod());
  EXPECT_EQ(Filter().DiameterType(), model::TAnchorDiameterType::adFractional);
  EXPECT_FALSE(Filter().Filtered());
  EXPECT_TRUE(Project().Changed());
  // Five stored values change back, but they are announced together by a single code.
  EXPECT_EQ(FCodes, std::vector<int>{15});
  for (app::TcxCheckBox* box : {Page().chkFilterMechanicalAnchors, Page().chkFilterAdhesiveAnchors,
                                Page().chkFilterRebar, Page().chkFilterThreadedRod})
    EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
  EXPECT_EQ(Page().cbFilterDiameterUnit->currentIndex(), 0);
  EXPECT_TRUE(WaitForCalculation());
}

// ------------------------------------------------------------------ document addresses

class DocumentAddresses : public ::testing::Test {
 protected:
  // FRoot is already initialised when this body runs, although it is declared further down. The
  // folders come first because a file stream creates none. The file b.pdf lies beside doc, not in
  // it, so a path leading there is refused for its place and not because the file is missing.
  DocumentAddresses() {
    fs::create_directories(FRoot / "doc/a");
    for (const char* name : {"doc/x.pdf", "doc/tool.sh", "doc/run.pdf", "doc/notes.exe", "b.pdf"})
      std::ofstream(FRoot / name) << "x";
    // The execute bit on run.pdf gives a file whose extension is acceptable but which still must
    // not open.
    for (const char* name : {"doc/tool.sh", "doc/run.pdf"})
      fs::permissions(FRoot / name, fs::perms::owner_exec, fs::perm_options::add);
  }
  ~DocumentAddresses() override {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // whole test run.
    std::error_code ec;
    fs::remove_all(FRoot, ec);
  }
  std::string Doc() const { return (FRoot / "doc").string() + "/"; }
  // The GUID keeps runs at the same time out of each other's folders.
  const fs::path FRoot = fs::temp_directory_path() / ("docs-" + platform::CreateGuidText());
};

TEST_F(DocumentAddresses, OnlyWebAddressesWithAHostAndPlainDocumentsInsideTheFolderOpen) {
  struct TCase {
    const char* Pfad;
    bool Opens;
  } cases[] = {
      {"http://www.example.com/eta.pdf", true}, {"https://www.example.com/eta.pdf", true},
      {"x.pdf", true},                         {"../../etc/passwd", false},
      {"/bin/sh", false},                      {"tool.sh", false},
      {"a/../../b.pdf", false},                {"run.pdf", false},  // executable
      {"notes.exe", false},                    {"https:///nohost.pdf", false},
      {"http:evil", false},                    {"HTTP://www.example.com/", false},  // looked for as a file
      {"missing.pdf", false},                  {"", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pfad);
    const auto address = DocumentAddress(c.Pfad, Doc());
    EXPECT_EQ(address.has_value(), c.Opens);
    // True for paths that do not begin with "http". Of the rows that open, only x.pdf gets here
    // and is compared as a local file.
    if (address && std::string(c.Pfad).rfind("http", 0) != 0) {
      // Canonical, because the temporary folder may itself be reached through a symbolic link.
      EXPECT_EQ(address->toLocalFile().toStdString(), fs::canonical(FRoot / "doc" / c.Pfad).string());
    }
  }
}

TEST(CountryLink, OnlyAValidHostBecomesAnHttpsAddress) {
  EXPECT_EQ(CountryLinkAddress("de.velkworld.example").toString(), "https://de.velkworld.example/");
  EXPECT_EQ(CountryLinkAddress("velk-anchors.uk.example").toString(), "https://velk-anchors.uk.example/");
  // Each entry breaks the host form in its own way, such as a path, a user part, a space, a
  // leading hyphen or a port. An empty URL is the refusal.
  for (const char* bad : {"", "de.velkworld.example/x", "user@host", "a b", "-bad.example", "host:80", "..",
                          "javascript:alert(1)"})
    EXPECT_TRUE(CountryLinkAddress(bad).isEmpty()) << bad;
}

// ------------------------------------------------------------------ the document menus

class DocumentMenus : public TWindowTest {
 protected:
  // The group outlives the test, while the list it was given points to members of this fixture.
  // The old list has to go back before those members are destroyed. FGroup is still null if
  // GiveDocuments never ran.
  ~DocumentMenus() override {
    if (FGroup) FGroup->SetDokumente(FOldDocuments);
    if (FDM) FDM->SetCurrentAnchorResult(nullptr);
  }
  /// The current result's product group gets an approval and a data sheet, in the current
  /// language, with these paths.
  void GiveDocuments(const std::string& aApprovalPath, const std::string& aSheetPath) {
    calc::TDuebelResult* result = FDM->Result()->NewDuebelResult();
    model::TCustomDuebel* anchor = (*FDM->CurrentAnchorList_EU())[0];
    result->SetCustomDuebel(anchor);
    FGroup = anchor->Gruppe();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(FGroup, nullptr);
    FOldDocuments = FGroup->Dokumente();
    auto documents = std::make_shared<model::TDokumentNummerList>();
    FApproval.SetDokumentTyp(model::TDokumentType::dtZulassung);
    FSheet.SetDokumentTyp(model::TDokumentType::dtTechnischesDatenblatt);
    for (auto [number, file, path] : {std::tuple{&FApproval, &FApprovalFile, aApprovalPath},
                                      std::tuple{&FSheet, &FSheetFile, aSheetPath}}) {
      file->SetName(path);
      file->SetPfad(path);
      // The current language is used so that the entries belong to the language the page is
      // showing.
      file->SetSprache(FDM->GetCurrentLanguage());
      file->SetDokumentNummer(number);
      documents->Add(number);
    }
    FGroup->SetDokumente(documents);
    FDM->SetCurrentAnchorResult(result);
  }
  TfrmResult& Page() { return *FWindow->FormResult(); }
  model::TGruppe* FGroup = nullptr;
  model::IDokumentNummerList FOldDocuments;
  model::TDokumentNummer FApproval, FSheet;
  model::TDokumentDatei FApprovalFile, FSheetFile;
  std::vector<QUrl> FOpened;
};

TEST_F(DocumentMenus, ApprovalsAndDocumentsInTheirMenusAndOnlySafeOnesOpen) {
  StartWindow();
  Page().SetUrlOpener([this](const QUrl& aUrl) {
    FOpened.push_back(aUrl);
    return true;
  });
  Page().InitDocuments();
  EXPECT_TRUE(Page().bpmApproval->actions().isEmpty());  // no current result
  EXPECT_TRUE(Page().bpmDocument->actions().isEmpty());
  GiveDocuments("https://docs.example.com/eta.pdf", "../../etc/passwd");
  Page().InitDocuments();
  ASSERT_EQ(Page().bpmApproval->actions().size(), 1);
  ASSERT_EQ(Page().bpmDocument->actions().size(), 1);
  QAction* approval = Page().bpmApproval->actions().front();
  QAction* sheet = Page().bpmDocument->actions().front();
  EXPECT_TRUE(approval->isEnabled());
  EXPECT_EQ(approval->toolTip(), "https://docs.example.com/eta.pdf");
  EXPECT_FALSE(sheet->isEnabled());
  EXPECT_TRUE(sheet->toolTip().startsWith("File not found")) << sheet->toolTip().toStdString();
  approval->trigger();
  // Handing the disabled entry straight to the handler goes round its enabled state, so the
  // handler has to refuse the path itself.
  Page().DocumentButtonClick(sheet);  // even a forced click opens nothing
  EXPECT_EQ(FOpened, std::vector<QUrl>{QUrl("https://docs.example.com/eta.pdf")});
  EXPECT_FALSE(Page().btnApproval->isHidden());
  FDM->SetCurrentAnchorResult(nullptr);
  Page().InitDocuments();
  EXPECT_TRUE(Page().bpmApproval->actions().isEmpty());
  EXPECT_TRUE(Page().btnApproval->isHidden());
}

TEST_F(DocumentMenus, TheBrandedPageLinksTheCountrysSiteOnlyForAValidHost) {
  StartDataModule();
  // Built by hand because this test needs the branded main window, whose result page is a
  // TfrmResultAccess.
  FWindow.reset(TfrmCustomMain::Create<TfrmVelkAnchorMain>(nullptr, QStringList{},
                                                           std::make_unique<TScriptedDialogs>(FScript)));
  auto* page = dynamic_cast<TfrmResultAccess*>(FWindow->FormResult());
  ASSERT_NE(page, nullptr);
  page->SetUrlOpener([this](const QUrl& aUrl) {
    FOpened.push_back(aUrl);
    return true;
  });
  GiveDocuments("https://docs.example.com/eta.pdf", "https://docs.example.com/sheet.pdf");
  page->InitDocuments();
  EXPECT_EQ(page->bpmDocument->actions().size(), 1);  // no address installed: no link
  for (const char* host : {"de.velkworld.example", "evil.example/x?"}) {
    SCOPED_TRACE(host);
    {
      // The inner block destroys the registry object before a page reads the value.
      platform::TRegistry machine(platform::TRootKey::LocalMachine);
      ASSERT_TRUE(machine.OpenKey(TCountryDefaults::kURLKey, true));
      machine.WriteString("276", host);
    }
    // A new page for each host, created after the value is written, cannot carry over an address
    // from the round before.
    TfrmResultAccess fresh;
    fresh.Init();
    fresh.SetUrlOpener([this](const QUrl& aUrl) {
      FOpened.push_back(aUrl);
      return true;
    });
    fresh.InitDocuments();
    const QList<QAction*> entries = fresh.bpmDocument->actions();
    if (std::string(host) == "de.velkworld.example") {
      // The data sheet, a separator and the link: 1 + 1 + 1 = 3.
      ASSERT_EQ(entries.size(), 3);
      EXPECT_TRUE(entries[1]->isSeparator());
      EXPECT_EQ(entries[2]->text(), "de.velkworld.example");
      entries[2]->trigger();
      EXPECT_EQ(FOpened.back(), QUrl("https://de.velkworld.example/"));
    } else {
      // The slash and question mark make the host invalid, so neither link nor separator is added
      // and the data sheet stays alone.
      EXPECT_EQ(entries.size(), 1);
    }
  }
  // Ends the window while FOpened, which its opener writes to, and the fixture's documents still
  // exist.
  FWindow.reset();
}

}  // namespace
}  // namespace anchor::ui::test
