// A value edited in the window's scene, through the window's own wiring: a label of the scene
// is picked where the view shows it (the pick path of a left click), the in-place editor opens
// with the design case's value in the display unit, and what is typed reaches the design case
// as if typed into the page's field (limits, the change mark, the change codes, the panel);
// Escape leaves everything as it was.

#include "anchor/ui/tests/ui_env.h"

#include <QOpenGLWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>

#include "anchor/graphics/grafik.h"
#include "anchor/ui/page_forms.h"
#include "app/forms/control_tag.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "cad/document/cad_view.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_fang.h"
#include "cad/entities/cad_text.h"
#include "calc/plausibility.h"
#include "calc/result.h"

namespace anchor::ui::test {
namespace {

using Codes = std::vector<std::int32_t>;

class SceneEdit : public TWindowTest {
 protected:
  TfrmAnchorMain& Start() {
    TfrmAnchorMain& w = StartWindow();
    w.resize(1024, 768);
    ShowActive(w);
    RecordCodes();
    w.SetTabIndex(2);
    // An edge on the left 100 mm from the anchor, a member 250 mm thick and 20 kN of tension:
    // set as a loaded file sets them, then every page and the scene take them.
    app::TConcrete& concrete = Case().Geometry().Concrete();
    concrete.SetEdgeLeft(true);
    concrete.EdgeDistanceLeft().SetValueInGlobalUnit(100.0, true);
    concrete.Thickness().SetValueInGlobalUnit(250.0, true);
    Case().Loads().N_u().SetValueInGlobalUnit(20.0, true);
    w.NotifyChange(3, false);
    w.NotifyChange(11, false);
    QCoreApplication::processEvents();
    Reset();
    return w;
  }
  void Reset() {
    FDM->Project()->SetChanged(false);
    FCodes.clear();
  }
  app::TAnchorPosition& Case() { return *FDM->GetCurrentPosition(); }
  anchor::graphics::TGrafik& Scene() {
    auto* scene = dynamic_cast<TGrafikScene*>(FWindow->FormGraphic()->FGraphic());
    EXPECT_NE(scene, nullptr);
    return scene->Grafik();
  }
  cad::document::TCAD_View& View() { return *Scene().Doc()->CurrentView(); }
  app::TcxCurrencyEdit& Edit() { return *Scene().Edit(); }
  cad::entities::TMText_* Label(const std::string& aConstruction) {
    cad::document::TUniversalCADObject* c = Scene().Doc()->Floors->SearchObjectByName(aConstruction, false, false);
    cad::entities::TCAD_EntityList* list = c ? c->Entities() : nullptr;
    for (int i = 0; list && i < list->Count(); ++i)
      if (auto* text = dynamic_cast<cad::entities::TMText_*>(list->GetItem(i))) return text;
    return nullptr;
  }
  std::string LabelText(const std::string& aConstruction) {
    const cad::entities::TMText_* text = Label(aConstruction);
    return text ? text->TextStr().substr(std::string(anchor::graphics::TCustomGrafik::kTextPrefix).size()) : "";
  }
  /// A left click on the label where the view draws it, through the pick tool's path.
  void ClickLabel(const std::string& aConstruction) {
    View().ClientAreaGL()->grabFramebuffer();
    cad::entities::TMText_* text = Label(aConstruction);
    ASSERT_NE(text, nullptr) << aConstruction;
    core::TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
    text->Max_Min_Extents(eMax, eMin);
    const core::TPoint at = View().CAD_to_Screen((eMax + eMin) * 0.5, nullptr);
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, View().ViewerWidth());
    Scene().GlobalCursorPos = [this, at] { return View().ClientAreaGL()->mapToGlobal(QPoint(at.x, at.y)); };
    bool handled = false;
    Scene().Doc()->Fang().HandleMouseDown(cad::document::TMouseButton::mbLeft, 0, at.x, at.y, handled);
    ASSERT_TRUE(handled) << aConstruction;
    ASSERT_TRUE(Edit().isVisible()) << aConstruction;
    ASSERT_TRUE(Edit().hasFocus()) << aConstruction;
  }
  void TypeInEditor(const QString& aText, Qt::Key aKey) {
    QTest::keyClicks(&Edit(), aText);
    QTest::keyClick(&Edit(), aKey);
    // The scene rebuilt after the click runs on the next turn of the event loop.
    QCoreApplication::processEvents();
  }
  app::TcxCurrencyEdit* Field(int aTag) {
    for (QObject* root : {static_cast<QObject*>(FWindow->FormGeometry()), static_cast<QObject*>(FWindow->FormLoads())})
      if (auto* edit = app::FindByTag<app::TcxCurrencyEdit>(root, aTag)) return edit;
    return nullptr;
  }
  bool PanelHas(const std::string& aPart) const {
    for (const calc::TDuebelPlausibilityItem* item : *FDM->Result()->PlausibilityGlobalList())
      if (item->Text().find(aPart) != std::string::npos) return true;
    return false;
  }
};

// One item after the other, in one window: each opens with its own value (never the text left
// by the one before), Escape keeps it, Enter takes it into the case, the page and the scene.
struct TItem {
  const char* Construction;
  int Tag;
  const char* Shown;     // the case's value in the edit format of the display unit
  const char* Typed;
  double Taken;          // in the display unit: mm or kN
  const char* FieldText;  // the page's field afterwards
  const char* Label;      // the scene's label afterwards
  double (*Value)(const app::TAnchorPosition&);
};
const TItem kItems[] = {
    {"cMKEdgeLeft", 2003, "100.0", "120", 120.0, "120.0 mm", "120",
     [](const app::TAnchorPosition& c) { return c.Geometry().Concrete().EdgeDistanceLeft().GetValueIn(core::TLengthUnit::lu_mm); }},
    {"cTensile", 3002, "20.00", "25", 25.0, "25.00 kN", "Nd = 25 kN",
     [](const app::TAnchorPosition& c) { return c.Loads().N_u().GetValueIn(core::TForceUnit::fu_kN); }},
    {"cMKConcreteThickness", 2001, "250.0", "300", 300.0, "300.0 mm", "300",
     [](const app::TAnchorPosition& c) { return c.Geometry().Concrete().Thickness().GetValueIn(core::TLengthUnit::lu_mm); }},
};

TEST_F(SceneEdit, APickedValueOpensWithItsOwnValueEscapeKeepsItAndEnterTakesIt) {
  Start();
  for (const TItem& item : kItems) {
    SCOPED_TRACE(item.Construction);
    const double before = item.Value(Case());
    // Escape: the typed text goes, the case and the project stay as they were.
    ClickLabel(item.Construction);
    EXPECT_EQ(Edit().text().toStdString(), item.Shown);
    TypeInEditor("999", Qt::Key_Escape);
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_DOUBLE_EQ(item.Value(Case()), before);
    EXPECT_FALSE(FDM->Project()->Changed());
    EXPECT_TRUE(FCodes.empty());

    // Opened again it shows the case's value, not the 999 dropped before.
    ClickLabel(item.Construction);
    EXPECT_EQ(Edit().text().toStdString(), item.Shown);
    TypeInEditor(item.Typed, Qt::Key_Return);
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_DOUBLE_EQ(item.Value(Case()), item.Taken);
    EXPECT_TRUE(FDM->Project()->Changed());
    EXPECT_TRUE(HasCode(item.Tag));
    EXPECT_TRUE(HasCode(11));
    ASSERT_NE(Field(item.Tag), nullptr);
    EXPECT_DOUBLE_EQ(Field(item.Tag)->Value(), item.Taken);
    EXPECT_EQ(Field(item.Tag)->text().toStdString(), item.FieldText);
    EXPECT_EQ(LabelText(item.Construction), item.Label);
    // Beside an input page there are no results: none may stand for the old value.
    EXPECT_EQ(FDM->Result()->DuebelResultList()->Count(), 0);
    Reset();
  }
}

// The page's limits apply to what is typed in the scene: the value is refused, the field shows
// it marked, and the panel names the field and its limits.
TEST_F(SceneEdit, AValueBeyondThePagesLimitsIsRefusedAndThePanelNamesTheField) {
  Start();
  const double edge = Case().Geometry().Concrete().EdgeDistanceLeft().GetValueIn(core::TLengthUnit::lu_mm);
  const std::string label = LabelText("cMKEdgeLeft");
  ClickLabel("cMKEdgeLeft");
  TypeInEditor("2500", Qt::Key_Return);
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().EdgeDistanceLeft().GetValueIn(core::TLengthUnit::lu_mm), edge);
  EXPECT_EQ(Field(tagEdgeDistanceLeft)->text(), "2500");
  EXPECT_EQ(Field(tagEdgeDistanceLeft)->LimitHint(),
            "Edge left: the entered value 2500 lies outside the limits 0.0 mm … 1000.0 mm. No calculation runs "
            "until a value within the limits is entered.");
  EXPECT_TRUE(PanelHas("Edge left: the entered value 2500 lies outside the limits 0.0 mm … 1000.0 mm."));
  EXPECT_EQ(LabelText("cMKEdgeLeft"), label);
  // A load beyond 1000 kN holds the calculation back, as typed on the loads page.
  ClickLabel("cTensile");
  EXPECT_EQ(Edit().text().toStdString(), "20.00");
  TypeInEditor("1500", Qt::Key_Return);
  EXPECT_DOUBLE_EQ(Case().Loads().N_u().GetValueIn(core::TForceUnit::fu_kN), 20.0);
  EXPECT_TRUE(PanelHas("N_d: the entered value 1500 lies outside the limits -1000.00 kN … 1000.00 kN."));
  EXPECT_TRUE(FDM->Result()->PlausibilityGlobalList()->HasError());
}

}  // namespace
}  // namespace anchor::ui::test
