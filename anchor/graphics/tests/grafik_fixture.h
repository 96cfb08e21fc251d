/*
 * Sets up shared state in a fixed order: settings files, units, project, hosts, then the filled
 * case, the panel and last the scene. The destructor takes it down in the opposite order, so the
 * scene goes while its panel and the hosts' project still exist. Tests change the design case
 * through the small setters and read the drawn scene by construction name; lookups that need a
 * result throw, which GoogleTest reports as a failure of that test.
 */
#pragma once
// The scene tests' fixture: the standard design case (standard_case.h) in a project of its
// own behind the model and project hosts, with settings files in a temporary folder, and its
// scene (TTestGrafik unless a test names another) in a 600 x 400 panel.
#include "anchor/graphics/grafik.h"
#include "anchor/graphics/tests/standard_case.h"
#include "anchor/graphics/tests/scene_fixture.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/anchor_project_host.h"
#include "cad/entities/cad_lwpolyline.h"
#include "core/units/unit_catalogue.h"
#include "platform/guid.h"
#include "platform/registry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace anchor::graphics::testing {

// Answers both host interfaces from one project, so they cannot disagree. Project must be set
// before the object is installed, since GetCurrentPosition dereferences it; it is not owned here.
class THost : public app::IAnchorModelHost, public app::IAnchorProjectHost {
 public:
  app::TAnchorProject* GetProject() const override { return Project; }
  app::TAnchorPosition* GetCurrentPosition() const override { return Project->GetCurrentPosition(); }
  model::TSprache* GetCurrentLanguage() const override { return nullptr; }
  void SetCurrentLanguage(model::TSprache*) override {}
  const model::TLandList* GetLaender() const override { return nullptr; }
  app::TAnchorProject* Project = nullptr;
};

// Stands in for the hover, which remembers the construction under the cursor.
class TTestGrafik : public TGrafik {
 public:
  using TGrafik::TGrafik;
  void Hover(cad::document::TUniversalCADObject* aConstruction) { fCurConstruction = aConstruction; }
};

template <class TScene>
class TGrafikFixture : public ::testing::Test {
 protected:
  TGrafikFixture() {
    // A fresh GUID keeps test processes that run side by side out of each other's folder.
    FRoot = std::filesystem::temp_directory_path() / ("grafik-test-" + platform::CreateGuidText());
    platform::OverrideSettingsFiles(
        platform::TSettingsFiles{FRoot / "config/settings.json", FRoot / "install/settings.json"});
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
    FProject = std::make_unique<app::TAnchorProject>();
    FHost.Project = FProject.get();
    FPrevious = app::SetAnchorModelHost(&FHost);
    FPreviousProjects = app::SetAnchorProjectHost(&FHost);
    MakeStandardCase();
    TCustomGrafik::AntiAliasing = false;
    FPanel = std::make_unique<QWidget>();
    FPanel->resize(600, 400);
    FGrafik = TCustomGrafik::Create<TScene>(FPanel.get(), nullptr);
  }
  ~TGrafikFixture() override {
    // Reset by hand, because members are destroyed only after this body, when the hosts would
    // already have been switched back.
    FGrafik.reset();
    FPanel.reset();
    app::SetAnchorProjectHost(FPreviousProjects);
    app::SetAnchorModelHost(FPrevious);
    FProject.reset();
    core::TUnitCatalogue::RestoreStartState();
    platform::OverrideSettingsFiles(std::nullopt);
    std::error_code ec;
    // The error code form does not throw on a file-system error, which in a destructor would end
    // the program.
    std::filesystem::remove_all(FRoot, ec);
  }

  app::TAnchorPosition& Case() { return *FProject->CurrentPosition(); }
  // The qualifier is needed: the member hides the free function of that name, and a bare call
  // would call itself.
  static void SetMm(core::TLengthValue& v, double mm) { testing::SetMm(v, mm); }
  void MakeStandardCase() { testing::MakeStandardCase(Case()); }
  void SetAnchors(const std::vector<core::TPoint2D>& aAnchors) { testing::SetAnchors(Case(), aAnchors); }

  cad::document::TCAD_Document& Doc() { return *FGrafik->Doc(); }
  cad::document::TUniversalCADObject* Find(const std::string& name) {
    return Doc().Floors->SearchObjectByName(name, false, false);
  }
  cad::document::TUniversalCADObject& Get(const std::string& name) {
    cad::document::TUniversalCADObject* found = Find(name);
    if (!found) throw std::runtime_error("no construction " + name);
    return *found;
  }
  // The index counts the entities of type T alone; the default takes the first and does not object
  // to more.
  template <class T>
  T& Only(const std::string& construction, std::size_t index = 0) {
    const auto items = EntitiesOf<T>(Get(construction));
    if (items.size() <= index) throw std::runtime_error("too few entities in " + construction);
    return *items[index];
  }
  static std::string Text(const cad::entities::TMText_& t) {
    // Cuts by length without comparing, so the text must begin with the prefix; a shorter one
    // makes substr throw.
    return t.TextStr().substr(std::string(TCustomGrafik::kTextPrefix).size());
  }
  static core::TPointList Points(const cad::entities::TLWPolyline_& p) { return p.VertexList().ToPointList(); }

  std::filesystem::path FRoot;
  std::unique_ptr<app::TAnchorProject> FProject;
  THost FHost;
  app::IAnchorModelHost* FPrevious = nullptr;
  app::IAnchorProjectHost* FPreviousProjects = nullptr;
  std::unique_ptr<QWidget> FPanel;
  std::unique_ptr<TScene> FGrafik;
};

using GrafikTest = TGrafikFixture<TTestGrafik>;

}  // namespace anchor::graphics::testing
