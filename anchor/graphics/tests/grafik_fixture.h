#pragma once
// The anchor scene of the standard case: four anchors at (+-50, +-100) mm, a 200 x 300 x 15
// plate, a 200 mm member with its left edge 150 mm from the group, the load point at the
// origin and N = +10 kN, in a 600 x 400 panel, with the model and project hosts installed.
#include "anchor/graphics/grafik.h"
#include "anchor/graphics/tests/scene_fixture.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/anchor_project_host.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_text.h"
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

using cad::document::TUniversalCADObject;
using cad::entities::TLWPolyline_;
using cad::entities::TMText_;
using core::TLengthUnit;

class THost : public app::IAnchorModelHost, public app::IAnchorProjectHost {
 public:
  app::TAnchorProject* GetProject() const override { return Project; }
  app::TAnchorPosition* GetCurrentPosition() const override { return Project->GetCurrentPosition(); }
  model::TSprache* GetCurrentLanguage() const override { return nullptr; }
  void SetCurrentLanguage(model::TSprache*) override {}
  const model::TLandList* GetLaender() const override { return nullptr; }
  app::TAnchorProject* Project = nullptr;
};

template <class TScene>
class TGrafikFixture : public ::testing::Test {
 protected:
  TGrafikFixture() {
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
    FGrafik.reset();
    FPanel.reset();
    app::SetAnchorProjectHost(FPreviousProjects);
    app::SetAnchorModelHost(FPrevious);
    FProject.reset();
    core::TUnitCatalogue::RestoreStartState();
    platform::OverrideSettingsFiles(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(FRoot, ec);
  }

  app::TAnchorPosition& Case() { return *FProject->CurrentPosition(); }
  static void SetMm(core::TLengthValue& v, double mm) { v.SetValueAndUnit(mm, TLengthUnit::lu_mm, true); }

  void MakeStandardCase() {
    app::TAnchorPosition& c = Case();
    c.SetUnitSystem(model::TUnitSystem::usMetric, true);
    c.Init();
    app::TAnchorGroup& g = c.Geometry().AnchorGroup();
    g.SetArrangement(model::TAnchorArrangement::da4_0);
    SetAnchors({{-50, 100}, {50, 100}, {-50, -100}, {50, -100}});
    SetMm(g.Achsabstand_Sy1(), 100);
    SetMm(g.Achsabstand_Sy2(), 0);
    SetMm(g.Achsabstand_Sz1(), 200);
    SetMm(g.Achsabstand_Sz2(), 0);
    g.SetStoredPosition(0, 0, TLengthUnit::lu_mm, TLengthUnit::lu_mm);
    app::TAnchorPlate& p = c.Geometry().AnchorPlate();
    p.SetShape(model::TAnchorPlateShape::apsViereck);
    SetMm(p.Width(), 200);
    SetMm(p.Length(), 300);
    SetMm(p.Thickness(), 15);
    p.SetVisible(true);
    app::TConcrete& k = c.Geometry().Concrete();
    SetMm(k.Thickness(), 200);
    k.SetEdgeLeft(true);
    k.SetEdgeRight(false);
    k.SetEdgeBottom(false);
    k.SetEdgeTop(false);
    SetMm(k.EdgeDistanceLeft(), 150);
    SetMm(c.Profile().PositionY(), 0);
    SetMm(c.Profile().PositionZ(), 0);
    c.Loads().N_u().SetValueAndUnit(10.0, core::TForceUnit::fu_kN, true);
    for (auto* v : {&c.Loads().V_uy(), &c.Loads().V_uz()}) v->SetValueAndUnit(0.0, core::TForceUnit::fu_kN, true);
    c.SetDesignMethod(model::TVerfahrenSelect::veAll);
  }
  void SetAnchors(const std::vector<core::TPoint2D>& aAnchors) {
    app::TAnchorGroup& g = Case().Geometry().AnchorGroup();
    g.Positions().Clear();
    for (std::size_t i = 0; i < aAnchors.size(); ++i) {
      auto item = std::make_unique<app::TAnchorPositionItem>();
      item->SetID(static_cast<int>(i));
      item->SetPoint(aAnchors[i]);
      g.Positions().Add(std::move(item));
    }
  }

  cad::document::TCAD_Document& Doc() { return *FGrafik->Doc(); }
  TUniversalCADObject* Find(const std::string& name) { return Doc().Floors->SearchObjectByName(name, false, false); }
  TUniversalCADObject& Get(const std::string& name) {
    TUniversalCADObject* found = Find(name);
    if (!found) throw std::runtime_error("no construction " + name);
    return *found;
  }
  template <class T>
  T& Only(const std::string& construction, std::size_t index = 0) {
    const auto items = EntitiesOf<T>(Get(construction));
    if (items.size() <= index) throw std::runtime_error("too few entities in " + construction);
    return *items[index];
  }
  static std::string Text(const TMText_& t) { return t.TextStr().substr(std::string(TCustomGrafik::kTextPrefix).size()); }
  static core::TPointList Points(const TLWPolyline_& p) { return p.VertexList().ToPointList(); }

  std::filesystem::path FRoot;
  std::unique_ptr<app::TAnchorProject> FProject;
  THost FHost;
  app::IAnchorModelHost* FPrevious = nullptr;
  app::IAnchorProjectHost* FPreviousProjects = nullptr;
  std::unique_ptr<QWidget> FPanel;
  std::unique_ptr<TScene> FGrafik;
};

}  // namespace anchor::graphics::testing
