// Working settings at start: settings store, configuration file and language decide country,
// design method, ACI edition and unit system, which are written back; the window size.

#include "anchor/ui/tests/ui_env.h"

#include <QResizeEvent>

#include "app/config_parameters.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "model/records/land.h"
#include "platform/settings_file.h"

namespace anchor::ui::test {
namespace {

using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

class MainSettings : public TWindowTest {};

TEST_F(MainSettings, StartValuesFromStoreConfigurationAndLanguage) {
  struct TCase {
    const char* Name;
    int Language;              // 0: none stored
    int Country;               // -1: none stored
    int Method, Edition;       // stored when a country is stored
    std::vector<int> Methods;  // configuration file when not empty
    std::vector<int> Editions;
    int ExpCountry;  // 0: whatever the data module set
    TVerfahrenSelect ExpMethod;
    TDesignMethodACI318Type ExpEdition;
    TUnitSystem ExpUnits;
  };
  using V = TVerfahrenSelect;
  using E = TDesignMethodACI318Type;
  const TCase cases[] = {
      {"English (Canada)", 4105, -1, 0, 0, {}, {}, 124, V::veACI318, E::dmACI318_11, TUnitSystem::usImperial},
      {"French (Canada)", 3084, -1, 0, 0, {}, {}, 124, V::veACI318, E::dmACI318_11, TUnitSystem::usImperial},
      {"configuration, no country", 0, -1, 0, 0, {8, 14}, {1, 2, 3}, 0, V::veTR029, E::dmACI318_11,
       TUnitSystem::usMetric},
      {"method 5, edition 0", 0, 276, 5, 0, {}, {}, 276, V::veTR029, E::dmACI318_08, TUnitSystem::usMetric},
      {"configuration {14} {3}", 0, 276, 8, 2, {14}, {3}, 276, V::veACI318, E::dmACI318_14,
       TUnitSystem::usImperial},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(FFiles.User);
    FSettingsStored = true;
    {
      app::TAnchorRegistryUtils registry;
      if (c.Language) registry.SetLanguageID(c.Language);
      if (c.Country != -1) {
        registry.SetCountryID(c.Country);
        registry.SetDesignMethod(*core::EnumFromOrdinal<V>(c.Method));
        registry.SetDesignMethodACI318(*core::EnumFromOrdinal<E>(c.Edition));
        registry.SetUnitSystem(TUnitSystem::usImperial);
      }
    }
    FWindow.reset();
    StartDataModule();
    if (!c.Methods.empty()) {
      auto config = std::make_unique<app::TConfigParameters>();
      for (int m : c.Methods) config->AnchorEngineMethods().Add(m);
      for (int e : c.Editions) config->AnchorEngineMethodsACI().Add(e);
      config->AvailableLanguages().Add(1033);
      config->SetDefaultLanguage(1033);
      FDM->SetConfig(std::move(config));
    }
    StartWindow();
    const app::TAnchorPosition& p = *FDM->GetCurrentPosition();
    ASSERT_NE(p.Country(), nullptr);
    if (c.ExpCountry) { EXPECT_EQ(p.Country()->ISONumber(), c.ExpCountry); }
    EXPECT_EQ(p.DesignMethod(), c.ExpMethod);
    EXPECT_EQ(p.DesignMethodACI318(), c.ExpEdition);
    EXPECT_EQ(p.GetUnitSystem(), c.ExpUnits);
    EXPECT_EQ(p.Loads().ACI_LoadFactor(), c.ExpEdition == E::dmACI318_14
                                               ? model::TAmerica_LoadFactors::lfACI318_Section_5_3
                                               : model::TAmerica_LoadFactors::lfACI318_Section_9_2);
    app::TAnchorRegistryUtils registry;
    EXPECT_EQ(registry.GetCountryID(), p.Country()->ISONumber());
    EXPECT_EQ(registry.GetDesignMethod(), c.ExpMethod);
    EXPECT_EQ(registry.GetDesignMethodACI318(), c.ExpEdition);
    EXPECT_EQ(registry.GetUnitSystem(), c.ExpUnits);
    EXPECT_EQ(registry.GetLanguageID(), FDM->CurrentLanguageID());
    FWindow.reset();
    FDM.reset();
  }
}

TEST_F(MainSettings, AStoredSizeAboveTheWorkAreaMaximises) {
  StartDataModule();
  {
    app::TAnchorRegistryUtils registry;
    registry.SetWindowMaximized(false);
    registry.SetWindowWidth(20000);
    registry.SetWindowHeight(20000);
  }
  StartWindow().show();
  EXPECT_TRUE(FWindow->windowState() & Qt::WindowMaximized);
  const QRect work = FWindow->screen()->availableGeometry();
  EXPECT_LE(FWindow->minimumHeight(), work.height());
  EXPECT_LE(FWindow->minimumWidth(), work.width());
}

// Records the largest size a widget took.
class TLargestSize : public QObject {
 public:
  explicit TLargestSize(QWidget& aWidget) { aWidget.installEventFilter(this); }
  QSize Largest;

 protected:
  bool eventFilter(QObject*, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::Resize) Largest = Largest.expandedTo(static_cast<QResizeEvent*>(aEvent)->size());
    return false;
  }
};

// A stored size beyond the work area on one side or both: the window takes the work area on
// each side that is too large, at no moment more (a window of 16000 x 16000 pixels holds a
// picture of about a gigabyte), and is maximised; a size within it is taken as it is.
TEST_F(MainSettings, AStoredSizeIsBoundedByTheWorkAreaOnBothSidesBeforeTheWindowTakesIt) {
  StartDataModule();
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_GE(work.width(), 1100);
  ASSERT_GE(work.height(), 800);
  struct TCase {
    int Width, Height;
    QSize Expected;
    bool Maximized;
  };
  const TCase cases[] = {
      {16000, 16000, work.size(), true},
      {16000, 780, QSize(work.width(), 780), true},
      {1100, 16000, QSize(1100, work.height()), true},
      {1100, 780, QSize(1100, 780), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    {
      app::TAnchorRegistryUtils registry;
      registry.SetWindowMaximized(false);
      registry.SetWindowWidth(c.Width);
      registry.SetWindowHeight(c.Height);
    }
    TfrmAnchorMain& w = StartWindow();
    TLargestSize largest(w);
    w.show();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), c.Expected);
    EXPECT_LE(largest.Largest.width(), work.width());
    EXPECT_LE(largest.Largest.height(), work.height());
    EXPECT_EQ(bool(w.windowState() & Qt::WindowMaximized), c.Maximized);
    FWindow.reset();
  }
}

// The language the start takes (here English, 1033, the default) is not taken when its row
// names its library with a folder, even where that path names a library: the library is not
// loaded and the name is not written to the settings.
TEST_F(MainSettings, ALanguageWhoseLibraryNameHasAFolderIsNotTakenAtStart) {
  StartDataModule();
  model::TSprache* english = nullptr;
  for (model::TLand* country : *FDM->DuebelDBReader()->Laender()) {
    if (!country->Sprachen()) continue;
    for (model::TSprache* language : *country->Sprachen())
      if (!english && language->LCID() == 1033) english = language;
  }
  ASSERT_NE(english, nullptr);
  const std::string loaded = app::TLanguageResources::ProgramWide()->DllName();
  const std::string outside = "../lib/" + std::filesystem::path(loaded).filename().string();
  ASSERT_TRUE(std::filesystem::is_regular_file(app::TUtils::GetDirectoryLanguage() + outside));
  english->SetSprachDllName(outside);
  StartWindow();
  EXPECT_NE(FDM->GetCurrentLanguage(), english);
  EXPECT_EQ(app::TLanguageResources::ProgramWide()->DllName(), loaded);
  const platform::TSettingsJson stored = platform::TSettingsFile(FFiles.User, true).Load();
  const platform::TSettingsJson* dll = platform::TSettingsFile::FindValue(stored, "Software\\VelkWorld", "LanguageDll");
  EXPECT_TRUE(!dll || *dll != outside) << stored.dump();
}

TEST_F(MainSettings, ClosingWritesTheWorkingSettings) {
  StartWindow();
  FDM->GetCurrentPosition()->SetDesignMethodACI318(TDesignMethodACI318Type::dmACI318_14);
  FWindow->dlgOpen.InitialDir = "/somewhere/open";
  FWindow.reset();
  app::TAnchorRegistryUtils registry;
  EXPECT_EQ(registry.GetDesignMethodACI318(), TDesignMethodACI318Type::dmACI318_14);
  EXPECT_EQ(registry.GetOpenProjectPath(), "/somewhere/open");
}

}  // namespace
}  // namespace anchor::ui::test
