// The main window's working settings: what it works out at start from the settings store, the
// configuration file and the language, the window size, and what it writes back at the end.

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_anchor_main.h"
#include "anchor/ui/main_common.h"
#include "app/anchor_registry_utils.h"
#include "app/config_parameters.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "core/base/enums.h"
#include "model/records/land.h"

namespace anchor::ui {

namespace {

using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

constexpr int kTR029 = detail::kMethodTR029;
constexpr int kACI318 = detail::kMethodACI318;
using detail::Contains;

// Every language of the product database, through the countries that hold them.
model::TSprache* FindLanguage(const app::TdmAnchor& aDM, int aLCID) {
  model::TSprache* first = nullptr;
  const model::ILandList countries = aDM.DuebelDBReader()->Laender();
  if (!countries) return nullptr;
  for (model::TLand* country : *countries) {
    if (!country->Sprachen()) continue;
    for (model::TSprache* language : *country->Sprachen()) {
      if (language->LCID() == aLCID) return language;
      if (!first) first = language;
    }
  }
  return first;
}

// Once for each name: the start works its settings out more than once.
void ReportUnsafeLanguageLibrary(const model::TSprache& aLanguage) {
  static std::set<std::string> reported;
  if (!reported.insert(aLanguage.SprachDllName()).second) return;
  std::string shown = aLanguage.SprachDllName();
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  std::cerr << "The product database names \"" << shown << "\" as the language library of "
            << aLanguage.NameTranslated() << ", which is no file name in the program's library folder; it is not loaded.\n";
}

}  // namespace

void TfrmAnchorMain::ApplyStartupSettings() {
  app::TdmAnchor* dm = app::dmAnchor();
  app::TAnchorPosition* position = dm->GetCurrentPosition();
  if (!position) return;
  const app::TConfigParameters* config = dm->Config();
  app::TAnchorRegistryUtils registry;

  // Language.
  int languageID = registry.GetLanguageID();
  int candidate = app::TCommonRegistryUtils::GetRecodedLanguageID(languageID);
  if (config && (!registry.UserLanguageIDAvailable() || !Contains(config->AvailableLanguages(), candidate))) {
    languageID = config->DefaultLanguage();
    candidate = languageID;
  }
  model::TSprache* language = FindLanguage(*dm, candidate);
  // The library is loaded and run, and its name written to the settings: a name from the
  // database passes the check the setting's does, else the language is not taken.
  const std::string library = language ? app::TUtils::GetLanguageLibrary(language->SprachDllName()) : std::string();
  if (language && library.empty()) {
    ReportUnsafeLanguageLibrary(*language);
    language = nullptr;
  }
  if (language) {
    dm->SetCurrentLanguage(language);
    if (app::TLanguageResources* resources = app::TLanguageResources::ProgramWide()) {
      if (resources->DllName() != library) resources->Initialize(library);
    }
    registry.SetLanguageID(language->LCID());
    registry.SetLanguageDll(language->SprachDllName());
  }

  // Country, design method, edition, unit system.
  int country = registry.GetCountryID();
  int method = 0, edition = 0;
  TUnitSystem units = TUnitSystem::usMetric;
  if (country != -1) {
    method = core::EnumOrdinal(registry.GetDesignMethod());
    edition = core::EnumOrdinal(registry.GetDesignMethodACI318());
    units = registry.GetUnitSystem();
  } else if (config) {
    method = kTR029;
    edition = 2;
    units = TUnitSystem::usMetric;
  } else {
    if (languageID == 4105 || languageID == 3084) {
      country = 124;
    } else if (dm->GetCurrentLanguage() && dm->GetCurrentLanguage()->Land()) {
      country = dm->GetCurrentLanguage()->Land()->ISONumber();
    }
    if (country == 124 || country == 840) {
      method = kACI318;
      edition = 2;
      units = TUnitSystem::usImperial;
    } else {
      method = kTR029;
      edition = 0;
      units = TUnitSystem::usMetric;
    }
  }
  const bool derived = registry.GetCountryID() == -1;
  position->SetCountry(country);
  if (position->Country()) registry.SetCountryID(position->Country()->ISONumber());
  // The data module loaded its anchors before any country was stored: a country derived here
  // needs the anchors of its own range, or a first start lists no candidates.
  if (derived && position->Country()) ReloadProducts();

  // Normalisation.
  if (method != kTR029 && method != kACI318) method = kTR029;
  if (edition < 1 || edition > 3) edition = 1;
  if (config && !Contains(config->AnchorEngineMethods(), method)) {
    for (int m : config->AnchorEngineMethods()) {
      if (m == kTR029 || m == kACI318) {
        method = m;
        break;
      }
    }
  }
  if (config && !Contains(config->AnchorEngineMethodsACI(), edition)) {
    for (int e : config->AnchorEngineMethodsACI()) {
      if (e >= 1 && e <= 3) {
        edition = e;
        break;
      }
    }
  }

  position->SetDesignMethod(*core::EnumFromOrdinal<TVerfahrenSelect>(method));
  position->SetDesignMethodACI318(*core::EnumFromOrdinal<TDesignMethodACI318Type>(edition));
  position->Loads().SetACI_LoadFactor(edition == 3 ? model::TAmerica_LoadFactors::lfACI318_Section_5_3
                                                   : model::TAmerica_LoadFactors::lfACI318_Section_9_2);
  position->SetUnitSystem(method == kACI318 ? units : TUnitSystem::usMetric, true);
  StoreDesignMethod();
  StoreUnitSystem();

  app::TReport& report = dm->Project()->Report();
  report.SetCurrentDate(app::TDate(registry.GetPrintOptionsDate()));
  report.SetDateType(registry.GetPrintOptionsDateType());
  report.SetPrintProjectInfo(registry.GetPrintOptionsPrintProjectInfo());
}

void TfrmAnchorMain::RestoreWindow() {
  app::TAnchorRegistryUtils registry;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect();
  if (screen) {
    if (minimumHeight() > work.height()) setMinimumHeight(work.height());
    if (minimumWidth() > work.width()) setMinimumWidth(work.width());
  }
  if (registry.GetWindowMaximized()) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  // A stored size larger than the work area is bounded on both sides before the window takes
  // it: a window sized first and bounded after would hold the whole stored size for a while
  // (16000 x 16000 pixels are a gigabyte of picture).
  QSize size(registry.GetWindowWidth(), registry.GetWindowHeight());
  bool larger = false;
  if (screen) {
    if (size.height() > work.height()) {
      size.setHeight(work.height());
      larger = true;
    }
    if (size.width() > work.width()) {
      size.setWidth(work.width());
      larger = true;
    }
  }
  resize(size);
  QCoreApplication::processEvents();
  if (larger) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmAnchorMain::SaveSettings() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm || !dm->Project() || !dm->GetCurrentLanguage()) return;
  app::TAnchorRegistryUtils registry;
  StoreCountry();
  StoreLanguage();
  StoreUnitSystem();
  StoreDesignMethod();
  const bool maximized = windowState() & Qt::WindowMaximized;
  registry.SetWindowMaximized(maximized);
  if (!maximized) {
    registry.SetWindowWidth(width());
    registry.SetWindowHeight(height());
  }
  const app::TReport& report = dm->Project()->Report();
  registry.SetPrintOptionsDate(report.CurrentDate().Value);
  registry.SetPrintOptionsDateType(report.DateType());
  registry.SetPrintOptionsPrintProjectInfo(report.PrintProjectInfo());
  registry.SetOpenProjectPath(dlgOpen.InitialDir.toStdString());
  registry.SetSaveProjectPath(dlgSave.InitialDir.toStdString());
}

void TfrmAnchorMain::StoreLanguage() {
  const model::TSprache* language = app::dmAnchor()->GetCurrentLanguage();
  if (!language || app::TUtils::GetLanguageLibrary(language->SprachDllName()).empty()) return;
  app::TAnchorRegistryUtils registry;
  registry.SetLanguageID(language->LCID());
  registry.SetLanguageDll(language->SprachDllName());
}

void TfrmAnchorMain::StoreCountry() {
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  if (position && position->Country()) app::TAnchorRegistryUtils().SetCountryID(position->Country()->ISONumber());
}

void TfrmAnchorMain::StoreDesignMethod() {
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  if (!position) return;
  app::TAnchorRegistryUtils registry;
  registry.SetDesignMethod(position->DesignMethod());
  registry.SetDesignMethodACI318(position->DesignMethodACI318());
}

void TfrmAnchorMain::StoreUnitSystem() {
  const app::TAnchorPosition* position = app::dmAnchor()->GetCurrentPosition();
  if (position) app::TAnchorRegistryUtils().SetUnitSystem(position->GetUnitSystem());
}

}  // namespace anchor::ui
