// Clicking and hovering in the anchor scene of the standard case, the in-place editor and the
// zoom. The pick tool sees the scene through a known projection, the top view at one pixel per
// millimetre (screen x = scene X, screen y = scene Y), so no frame has to be drawn for the
// hit tests; the binders are recording fakes.
#include "anchor/graphics/grafik.h"

#include "anchor/graphics/tests/grafik_fixture.h"
#include "app/language_resources.h"
#include "cad/entities/cad_fang.h"
#include "core/geometry/matrix.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace anchor::graphics {
namespace {

using cad::entities::TLWPolyline_;
using cad::entities::TMText_;
using core::TPoint3D;

/// Records what the scene asks of a binder; the exit path is the real one.
class TRecordingEditors : public app::TCustomEditors {
 public:
  struct TInit {
    app::TcxCurrencyEdit* Edit;
    int Tag;
  };
  std::vector<TInit> Inits;
  /// The tag and the editor's value of every report.
  std::vector<std::pair<int, double>> Changes;

  /// What the owner does on a report (the window rebuilds the scene at once).
  std::function<void()> OnChange;

  void Modified() override {}
  void EditorChanged(int aTag) override {
    Changes.emplace_back(aTag, FLast ? FLast->Value() : 0.0);
    if (OnChange) OnChange();
  }
  void InitCxCurrencyEdit_Grafik(app::TcxCurrencyEdit* aEdit, int aTag) override {
    Inits.push_back({aEdit, aTag});
    FLast = aEdit;
    TCustomEditors::InitCxCurrencyEdit_Grafik(aEdit, aTag);
  }

 private:
  app::TcxCurrencyEdit* FLast = nullptr;
};

// The top view at one pixel per millimetre.
core::TPoint TopView(const TPoint3D& p, core::pMatrix m) {
  const TPoint3D w = core::PointTransform(p, *m);
  return {static_cast<std::int32_t>(std::lround(w.x)), static_cast<std::int32_t>(std::lround(w.y))};
}

/// The scene with recording binders, seen through the top view; a test may script the hits
/// of the hover instead.
class TInteractionGrafik : public TGrafik {
 public:
  TInteractionGrafik(QWidget* aPanel, cad::document::TGLMaterialLibrary* aLibrary)
      : TGrafik(aPanel, aLibrary, std::make_unique<TRecordingEditors>(), std::make_unique<TRecordingEditors>()) {}
  TRecordingEditors& Geometry() { return static_cast<TRecordingEditors&>(*EditorsGeometry()); }
  TRecordingEditors& Loads() { return static_cast<TRecordingEditors&>(*EditorsLoads()); }
  std::optional<std::vector<int>> ScriptedHits;
  using TGrafik::DoMouseMoving;

  /// The pick tool's click at the window point (x, y) of the top view.
  void Click(int x, int y) {
    Doc()->Fang().SearchForConstr_FromCAD(true, TopView, core::IdentityMatrix, {x, y});
  }

 protected:
  bool ConstructionsAtPoint(int X, int Y, cad::object::TIntegerList& aList) override {
    if (ScriptedHits) {
      for (int id : *ScriptedHits) aList.NewItem(id);
      return aList.Count() > 0;
    }
    cad::entities::TFangContextInfo context;
    context.Fangrectwidth = Doc()->Fang().FangRectWidth();
    context.map_fn = TopView;
    core::Matrix ocs = core::IdentityMatrix;
    context.OCS = &ocs;
    const int half = context.Fangrectwidth >> 1;
    Doc()->Floors->SearchConstruction_FromCAD3D({X, Y}, context, {X - half, Y - half}, {X + half, Y + half}, aList);
    return aList.Count() > 0;
  }
};

class GrafikInteractionTest : public testing::TGrafikFixture<TInteractionGrafik> {
 protected:
  // Where the mouse is when a click opens the editor (view coordinates).
  static constexpr QPoint kCursor{300, 200};

  void SetUp() override {
    if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform";
    FGrafik->GlobalCursorPos = [this] { return View().mapToGlobal(kCursor); };
    Build();
  }
  void Build() { FGrafik->Aktualisize(Case()); }
  /// Shown and active (for the focus); the scene is built again, since every frame turns the
  /// texts toward the camera and the top view wants them flat.
  void Show() {
    FPanel->show();
    FPanel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPanel.get()));
    // Waited for, not required: a display without a window manager need not activate it.
    static_cast<void>(QTest::qWaitForWindowActive(FPanel.get()));
    Build();
  }
  cad::document::TCAD_View& View() { return *Doc().CurrentView(); }
  app::TcxCurrencyEdit& Edit() { return *FGrafik->Edit(); }
  int IdOf(const std::string& name) { return Get(name).ID(); }
  void Hover(int x, int y) { Doc().OnMouseMoving(0, x, y); }
  Qt::CursorShape Cursor() { return View().ClientAreaGL()->cursor().shape(); }
  /// Where a text's insertion point lies on the top view.
  QPoint TextAt(const std::string& construction) {
    const TPoint3D p = Only<TMText_>(construction).P1();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }
  /// A corner of a text's box on the top view: its outline is what the pick tool hits.
  QPoint TextCorner(const std::string& construction) {
    TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
    Only<TMText_>(construction).Max_Min_Extents(eMax, eMin);
    return {static_cast<int>(std::lround(eMin.x)), static_cast<int>(std::lround(eMin.y))};
  }
  void ClickText(const std::string& construction) {
    const QPoint at = TextCorner(construction);
    FGrafik->Click(at.x(), at.y());
  }

  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
};

TEST_F(GrafikInteractionTest, AClickOnAValueOpensTheEditorBoundToIt) {
  Show();
  // The thickness chain's text (top left at (185, -471)): the geometry binder with tag 2001.
  ClickText("cMKConcreteThickness");
  ASSERT_EQ(FGrafik->Geometry().Inits.size(), 1u);
  EXPECT_EQ(FGrafik->Geometry().Inits[0].Edit, &Edit());
  EXPECT_EQ(FGrafik->Geometry().Inits[0].Tag, 2001);
  EXPECT_TRUE(FGrafik->Loads().Inits.empty());
  EXPECT_TRUE(Edit().isVisible());
  EXPECT_EQ(Edit().parentWidget(), &View());
  // Centred on the mouse: 54 div 2 = 27 to the left, 21 div 2 = 10 up.
  EXPECT_EQ(Edit().geometry(), QRect(kCursor.x() - 27, kCursor.y() - 10, 54, 21));
  EXPECT_TRUE(Edit().hasFocus());
  EXPECT_EQ(Doc().Fang().SelectedConstr.Items(), std::vector<int>{IdOf("cMKConcreteThickness")});

  // With the editor open, a load label: the loads binder with tag 3004 (the Vz label). The
  // editor leaving as the view takes the focus must not lose this click.
  ClickText("cShearZ");
  ASSERT_EQ(FGrafik->Loads().Inits.size(), 1u);
  EXPECT_EQ(FGrafik->Loads().Inits[0].Tag, 3004);
  EXPECT_EQ(FGrafik->Geometry().Inits.size(), 1u);

  // The left-edge chain's line at (-170, 290), away from its text: the line is not pickable, so
  // the click hits nothing and the editor goes.
  FGrafik->Click(-170, 290);
  EXPECT_FALSE(Edit().isVisible());
  EXPECT_EQ(FGrafik->CurConstruction(), nullptr);
  EXPECT_EQ(Doc().Fang().SelectedConstr.Count(), 0);
  EXPECT_EQ(FGrafik->Geometry().Inits.size() + FGrafik->Loads().Inits.size(), 2u);

  // A hover over a value, then a click beside it: the click's nothing counts, not the hover.
  const QPoint thickness = TextCorner("cMKConcreteThickness");
  Hover(thickness.x(), thickness.y());
  ASSERT_NE(FGrafik->CurConstruction(), nullptr);
  FGrafik->Click(-170, 290);
  EXPECT_FALSE(Edit().isVisible());
  EXPECT_EQ(FGrafik->Geometry().Inits.size() + FGrafik->Loads().Inits.size(), 2u);
}

TEST_F(GrafikInteractionTest, ALabelWinsOverTheConcreteItOverlaps) {
  // Edge 20 from the group: xLeft = -(20 + 50) = -70; the chain runs from -70 to -50 and its
  // text "20" (bottom centre at (-60, 310)) crosses the left side x = -70.
  SetMm(Case().Geometry().Concrete().EdgeDistanceLeft(), 20);
  Build();
  FGrafik->Click(-70, 310);
  ASSERT_NE(FGrafik->CurConstruction(), nullptr);
  EXPECT_EQ(FGrafik->CurConstruction()->SortOrder(), 2003);
  ASSERT_EQ(FGrafik->Geometry().Inits.size(), 1u);
  EXPECT_EQ(FGrafik->Geometry().Inits[0].Tag, 2003);
  EXPECT_TRUE(Case().Geometry().Concrete().EdgeLeft());

  // Whatever order the pick tool reports them in, the label is taken and alone selected.
  cad::object::TIntegerList& selected = Doc().Fang().SelectedConstr;
  selected.Clear();
  selected.NewItem(IdOf("cConcreteLeft"));
  selected.NewItem(IdOf("cMKEdgeLeft"));
  Doc().Fang().OnConstructionsSelected(&Doc().Fang());
  EXPECT_EQ(selected.Items(), std::vector<int>{IdOf("cMKEdgeLeft")});
  EXPECT_TRUE(Case().Geometry().Concrete().EdgeLeft());
  // Without a label the first one stays, alone.
  selected.Clear();
  selected.NewItem(IdOf("cConcreteTop"));
  selected.NewItem(IdOf("cConcreteLeft"));
  FGrafik->Doc()->Fang().OnConstructionsSelected(&Doc().Fang());
  EXPECT_EQ(selected.Items(), std::vector<int>{IdOf("cConcreteTop")});
  EXPECT_TRUE(Case().Geometry().Concrete().EdgeTop());  // the top side was toggled on
}

TEST_F(GrafikInteractionTest, AClickOnASideSwitchesItsEdgeAndRebuildsAfterThePick) {
  std::vector<std::int32_t> codes;
  FProject->SetOnChange([&](std::int32_t code, bool) { codes.push_back(code); });
  // The straight left side at x = -200, away from every label.
  FGrafik->Click(-200, -300);
  EXPECT_FALSE(Case().Geometry().Concrete().EdgeLeft());
  EXPECT_EQ(codes, std::vector<std::int32_t>{2002});
  // The scene the pick tool walks is still whole.
  ASSERT_NE(Find("cMKEdgeLeft"), nullptr);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const TLWPolyline_& left = Only<TLWPolyline_>("cConcreteLeft");
  EXPECT_EQ(left.PrivateBrush(), "Kante");
  EXPECT_EQ(Points(left).size(), 20u);
  EXPECT_EQ(Find("cMKEdgeLeft"), nullptr);
  EXPECT_FALSE(Edit().isVisible());
  EXPECT_EQ(codes, std::vector<std::int32_t>{2002});
  EXPECT_TRUE(FGrafik->Geometry().Inits.empty());
}

TEST_F(GrafikInteractionTest, AnIdentifierWithoutAValueShowsNoEditor) {
  FGrafik->AddGroup("gMassketten", true);
  FGrafik->AddConstruction("cUnknown", 2015);
  FGrafik->AddText(7, {1000, 1000, 0}, "?", 35, 0, 1);
  // The editor is open and bound to 2001 ...
  ClickText("cMKConcreteThickness");
  ASSERT_TRUE(Edit().isVisible() || !FPanel->isVisible());
  // ... and a click on 2015 neither binds it elsewhere nor leaves it showing.
  FGrafik->Click(1000, 1000);
  ASSERT_NE(FGrafik->CurConstruction(), nullptr);
  EXPECT_EQ(FGrafik->CurConstruction()->SortOrder(), 2015);
  EXPECT_EQ(FGrafik->Geometry().Inits.size(), 1u);
  EXPECT_TRUE(FGrafik->Loads().Inits.empty());
  EXPECT_TRUE(Edit().isHidden());
  EXPECT_EQ(Doc().Fang().SelectedConstr.Count(), 0);
}

TEST_F(GrafikInteractionTest, HoverShowsTheMeaningAndAHand) {
  const QPoint thickness = TextAt("cMKConcreteThickness");
  Hover(thickness.x(), thickness.y());
  EXPECT_EQ(FGrafik->Hint(), "Concrete thickness [mm]");
  EXPECT_TRUE(FGrafik->ShowHint());
  EXPECT_EQ(View().toolTip(), QStringLiteral("Concrete thickness [mm]"));
  EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
  EXPECT_EQ(FGrafik->AktMousePoint(), (core::TPoint{thickness.x(), thickness.y()}));

  // Nothing under the mouse: no hint, the default cursor.
  Hover(-170, 290);
  EXPECT_EQ(FGrafik->CurConstruction(), nullptr);
  EXPECT_FALSE(FGrafik->ShowHint());
  EXPECT_TRUE(View().toolTip().isEmpty());
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);

  // While the view zooms nothing changes.
  Hover(thickness.x(), thickness.y());
  Doc().Zoom().ZoomFenster_Start();
  Hover(-170, 290);
  EXPECT_EQ(FGrafik->Hint(), "Concrete thickness [mm]");
  EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
  EXPECT_EQ(FGrafik->AktMousePoint(), (core::TPoint{thickness.x(), thickness.y()}));
  Doc().Zoom().ZoomFenster_Stop();

  // A construction without hint text: an empty hint, and still the hand.
  FGrafik->AddGroup("gMassketten", true);
  FGrafik->AddConstruction("cUnknown", 2015);
  FGrafik->AddText(7, {1000, 1000, 0}, "?", 35, 0, 1);
  Hover(1000, 1000);
  EXPECT_EQ(FGrafik->Hint(), "");
  EXPECT_TRUE(FGrafik->ShowHint());
  EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
}

TEST_F(GrafikInteractionTest, HoverOverALoadOfAnAciCaseNamesItWithItsUnit) {
  Case().SetDesignMethod(model::TVerfahrenSelect::veACI318);
  Build();
  // The Vy label: p = (W/2 + 215, 0, t + 100) = (315, 0, 115), top left at p + (100, -30).
  const QPoint at = TextAt("cShearY");
  EXPECT_EQ(at, QPoint(415, -30));
  Hover(at.x(), at.y());
  EXPECT_EQ(FGrafik->Hint(), "Vuy [kN]");
  EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
}

TEST_F(GrafikInteractionTest, OverlappingHitsTakeTheFirstOneInAGroup) {
  const int chain = IdOf("cMKEdgeLeft"), side = IdOf("cConcreteLeft"), load = IdOf("cTensile");
  const int stranger = 987654321;  // no object has it
  struct TRow {
    std::vector<int> Hits;
    const char* Expected;  // null: nothing
  };
  const TRow rows[] = {
      {{chain, side}, "cMKEdgeLeft"},
      {{side, chain}, "cConcreteLeft"},      // the first one in a group is no dimension
      {{stranger, chain, load}, "cMKEdgeLeft"},  // the stranger has no group
      {{stranger, load, chain}, nullptr},    // the load decides: the first hit, which is nothing
      {{load}, "cTensile"},
  };
  for (const TRow& r : rows) {
    FGrafik->ScriptedHits = r.Hits;
    Hover(0, 0);
    if (!r.Expected) {
      EXPECT_EQ(FGrafik->CurConstruction(), nullptr);
      EXPECT_FALSE(FGrafik->ShowHint());
    } else {
      ASSERT_NE(FGrafik->CurConstruction(), nullptr) << r.Expected;
      EXPECT_EQ(FGrafik->CurConstruction()->Name(), r.Expected);
    }
  }
}

TEST_F(GrafikInteractionTest, ZoomAndZoomAllTakeATypedValueOnceThenHide) {
  Show();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    TRecordingEditors& geometry = FGrafik->Geometry();
    geometry.Changes.clear();
    Build();
    ClickText("cMKConcreteThickness");
    ASSERT_TRUE(Edit().isVisible());
    Edit().selectAll();
    QTest::keyClicks(&Edit(), "250");
    if (pass == 0)
      FGrafik->Zoom(1.25);
    else
      FGrafik->ZoomAll();
    ASSERT_EQ(geometry.Changes.size(), 1u);
    EXPECT_EQ(geometry.Changes[0].first, 2001);
    EXPECT_DOUBLE_EQ(geometry.Changes[0].second, 250.0);
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_EQ(Doc().Fang().SelectedConstr.Count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(geometry.Changes.size(), 1u);
  }
  // Opened and left untouched, the editor only hides.
  FGrafik->Geometry().Changes.clear();
  Build();
  ClickText("cMKConcreteThickness");
  ASSERT_TRUE(Edit().isVisible());
  FGrafik->Zoom(0.8);
  EXPECT_FALSE(Edit().isVisible());
  EXPECT_TRUE(FGrafik->Geometry().Changes.empty());
}

// The window answers a taken value with a rebuild. A value taken because a click elsewhere
// moved the focus is taken inside the pick tool's callback: the rebuild waits until the pick
// has returned, and the editor that click opened stays open.
TEST_F(GrafikInteractionTest, AValueTakenByAClickRebuildsAfterThePickAndKeepsTheNewEditor) {
  Show();
  FGrafik->Geometry().OnChange = [this] { FGrafik->Aktualisize(); };
  // A group of no build: it goes with the next one.
  FGrafik->AddGroup("gProbe", false);
  ClickText("cMKConcreteThickness");
  ASSERT_TRUE(Edit().hasFocus());
  QTest::keyClicks(&Edit(), "250");
  ClickText("cShearZ");
  ASSERT_EQ(FGrafik->Geometry().Changes.size(), 1u);
  EXPECT_EQ(FGrafik->Geometry().Changes[0].first, 2001);
  EXPECT_DOUBLE_EQ(FGrafik->Geometry().Changes[0].second, 250.0);
  EXPECT_NE(Find("gProbe"), nullptr);
  ASSERT_EQ(FGrafik->Loads().Inits.size(), 1u);
  EXPECT_EQ(FGrafik->Loads().Inits[0].Tag, 3004);
  EXPECT_TRUE(Edit().isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(Find("gProbe"), nullptr);
  EXPECT_NE(Find("cShearZ"), nullptr);
  EXPECT_TRUE(Edit().isVisible());
  EXPECT_EQ(FGrafik->Geometry().Changes.size(), 1u);
  // A rebuild of its own, outside a click, still hides the editor.
  FGrafik->Geometry().OnChange = nullptr;
  FGrafik->Aktualisize();
  EXPECT_FALSE(Edit().isVisible());
}

TEST_F(GrafikInteractionTest, ResizesAskForOneRefitPerTurnOnceZoomAllRan) {
  Show();
  QSignalSpy requests(FGrafik.get(), &TGrafik::zoomAllRequested);
  const auto resizeThrice = [&] {
    for (int w : {500, 520, 540}) FPanel->resize(w, 380);
  };
  resizeThrice();
  QCoreApplication::processEvents();
  EXPECT_EQ(requests.count(), 0);  // no handler before the first ZoomAll

  // ZoomAll runs no waiting event inside itself: a click or resize queued before it comes
  // after it.
  bool ran = false;
  QTimer::singleShot(0, FGrafik.get(), [&] { ran = true; });
  FGrafik->ZoomAll();
  EXPECT_FALSE(ran);
  FGrafik->ZoomAll();
  resizeThrice();
  EXPECT_EQ(requests.count(), 0);  // queued, not sent from inside the resize
  QCoreApplication::processEvents();
  EXPECT_EQ(requests.count(), 1);
  FPanel->resize(600, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(requests.count(), 2);

  // Answering the request with ZoomAll, as the main window does, asks for nothing more.
  QObject::connect(FGrafik.get(), &TGrafik::zoomAllRequested, FGrafik.get(), [this] { FGrafik->ZoomAll(); });
  FPanel->resize(560, 390);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(requests.count(), 3);
}

}  // namespace
}  // namespace anchor::graphics
