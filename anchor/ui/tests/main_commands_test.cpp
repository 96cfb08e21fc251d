// The ribbon's commands: which are visible and enabled (help, design methods, configuration
// filters), and what each command does to the design case and the change codes.

#include "anchor/ui/tests/ui_env.h"

#include <QAction>

#include <fstream>

#include "app/config_parameters.h"
#include "model/records/dokument.h"
#include "platform/directories.h"
#include "platform/guid.h"

namespace anchor::ui::test {
namespace {

namespace fs = std::filesystem;

// The program's readers with one help document whose English file is aPath below "doc".
class THelpReaders : public app::TAnchorDBReaders {
 public:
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
  model::IDokumentNummerList FDocuments = std::make_shared<model::TDokumentNummerList>();
};

class MainCommands : public TWindowTest {
 protected:
  ~MainCommands() override {
    std::error_code ec;
    if (!FManual.empty()) fs::remove(FManual, ec);
  }
  /// The readers offer a help document; with aOnDisk its file exists in the program's "doc".
  void OfferManual(bool aOnDisk) {
    const std::string name = "manual-" + platform::CreateGuidText() + ".pdf";
    if (aOnDisk) {
      FManual = fs::path(platform::ProgramDirectory()) / "doc" / name;
      fs::create_directories(FManual.parent_path());
      std::ofstream(FManual) << "%PDF-1.4\n";
    }
    FCreateReaders = [name](db::TLiteConnection& c, const std::string& p, const db::TDuebelDBMapperClasses& m) {
      return std::make_unique<THelpReaders>(c, p, m, name);
    };
  }
  /// A configuration with these design methods, ACI editions and help.
  void Configure(std::vector<int> aMethods, std::vector<int> aEditions, bool aHelp) {
    auto config = std::make_unique<app::TConfigParameters>();
    for (int m : aMethods) config->AnchorEngineMethods().Add(m);
    for (int e : aEditions) config->AnchorEngineMethodsACI().Add(e);
    config->SetHelpAvailable(aHelp);
    FDM->SetConfig(std::move(config));
  }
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
  const TCase cases[] = {
      {"no help document", false, false, -1, false}, {"manual missing", true, false, -1, false},
      {"manual on disk", true, true, -1, true},      {"configuration without help", true, true, 0, false},
      {"configuration with help", true, true, 1, true}, {"configuration, manual missing", true, false, 1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FCreateReaders = nullptr;
    if (c.Offered) OfferManual(c.OnDisk);
    StartDataModule();
    TfrmAnchorMain& w = StartWindow();
    if (c.Config >= 0) {
      Configure({8, 14}, {1, 2, 3}, c.Config == 1);
      w.UpdateVisibilities();
    }
    EXPECT_EQ(w.Action(35)->isVisible(), c.Visible);
    EXPECT_EQ(!w.HelpFile().empty(), c.OnDisk);
    FWindow.reset();
    FDM.reset();
    std::error_code ec;
    if (!FManual.empty()) fs::remove(FManual, ec);
    FManual.clear();
  }
}

TEST_F(MainCommands, TheConfigurationFiltersTheDesignMethods) {
  struct TCase {
    std::vector<int> Methods, Editions;
    std::vector<bool> Visible;  // TR 029, ACI 318-08, -11, -14
  };
  const TCase cases[] = {{{8}, {1, 2, 3}, {true, false, false, false}},
                         {{14}, {3}, {false, false, false, true}},
                         {{8, 14}, {1, 2}, {true, true, true, false}}};
  StartDataModule();
  TfrmAnchorMain& w = StartWindow();
  EXPECT_EQ(Visible(w, {20, 18, 19, 36}), std::vector<bool>(4, true));
  for (const TCase& c : cases) {
    Configure(c.Methods, c.Editions, false);
    w.UpdateVisibilities();
    EXPECT_EQ(Visible(w, {20, 18, 19, 36}), c.Visible);
  }
}

}  // namespace
}  // namespace anchor::ui::test
