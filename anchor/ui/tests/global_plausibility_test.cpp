// The project checks that decide whether a calculation may run, and the panel that shows
// their findings with those of the current anchor result.

#include "anchor/ui/global_plausibility.h"

#include "anchor/ui/page_forms.h"
#include "anchor/ui/tests/ui_env.h"
#include "app/language_resources.h"
#include "app/project/load_predicates.h"
#include "calc/check_texts.h"
#include "calc/local_plausibilities.h"
#include "calc/plausibility.h"
#include "calc/result.h"

namespace anchor::ui::test {
namespace {

using model::TDuebelBiegungType;
using TPT = model::TDuebelPlausibilityType;

// Runs the project checks on a case that starts with a tension load and no findings, so that each
// test adds just the condition it examines. Check() fills the fixture's own list, and most tests
// read only that. The tests on the calculation and on the panel go through the window and the
// result's global list instead, because those are what the window works with.
class GlobalPlausibility : public TWindowTest {
 protected:
  void SetUp() override {
    FWithLoad = false;
    StartWindow();
    // Fetched once as a plain pointer: a test that makes another case current has to fetch it
    // again, or it keeps checking the old one.
    FCase = FDM->GetCurrentPosition();
    // A tension load: the other checks then start from a case without findings.
    FCase->Loads().N_u().SetValueInGlobalUnit(10.0, true);
  }
  // Every call refills the same FList, so a reference from an earlier call shows the newest
  // findings and has to be read before the next call.
  calc::TDuebelPlausibilityList& Check() {
    TGlobalPlausibility().Check(*FCase, FList);
    return FList;
  }
  // Gives the complete list, so a comparison with it also fails on an extra finding, which HasType
  // would not notice.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const calc::TDuebelPlausibilityItem* i : Check()) texts.push_back(i->Text());
    return texts;
  }
  static std::string T(int aID) { return app::GetLanguageText(aID); }

  app::TAnchorPosition* FCase = nullptr;
  calc::TDuebelPlausibilityList FList;
};

TEST_F(GlobalPlausibility, ANewCaseWithATensionLoadHasNoFinding) { EXPECT_EQ(Texts(), std::vector<std::string>{}); }

TEST_F(GlobalPlausibility, EveryLoadComponentLiftsTheNoLoadsError) {
  FCase->Loads().N_u().SetValueInGlobalUnit(0.0, true);
  ASSERT_TRUE(Check().HasType(TPT::ptAllLoadsZero));
  EXPECT_EQ(Check().GetItemByType(TPT::ptAllLoadsZero)->Text(), "No loads specified.");
  EXPECT_TRUE(Check().HasError());
  app::TLoads& l = FCase->Loads();
  // A 2x2 group takes every component.
  FCase->Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da4_0);
  // These must hold first: a component the arrangement does not use is not counted as a load, and
  // the steps below would then fail for another reason.
  ASSERT_TRUE(app::IsLoadVyUsed(*FCase) && app::IsLoadVzUsed(*FCase));
  ASSERT_TRUE(app::IsLoadMxUsed(FCase->Geometry().AnchorGroup().Arrangement()));
  // Sets one component to 1, checks, and puts it back to 0, so that each component is tested as
  // the only load. The generic parameter takes forces and moments alike.
  const auto lifts = [this](auto& aValue) {
    aValue.SetValueInGlobalUnit(1.0, true);
    EXPECT_FALSE(Check().HasType(TPT::ptAllLoadsZero));
    aValue.SetValueInGlobalUnit(0.0, true);
  };
  lifts(l.V_uy());
  lifts(l.V_uz());
  lifts(l.M_ux());
  lifts(l.M_uy());
  lifts(l.M_uz());
  // 1e-12 still counts as zero.
  l.M_uz().SetValueInGlobalUnit(1e-12, true);
  EXPECT_TRUE(Check().HasType(TPT::ptAllLoadsZero));
}

TEST_F(GlobalPlausibility, AnchorsOutsidePlateAndMember) {
  app::TAnchorPlate& plate = FCase->Geometry().AnchorPlate();
  app::TAnchorPositionItem& first = *FCase->Geometry().AnchorGroup().Positions()[0];
  // 5 m lies outside the plate but inside the member, whose free sides lie 10 m out.
  first.Y().SetValueAndUnit(5000.0, core::TLengthUnit::lu_mm, true);
  EXPECT_TRUE(Check().HasType(TPT::ptAnchorOutsideAP));
  EXPECT_FALSE(Check().HasType(TPT::ptAnchorOutsideConcrete));
  // The anchor stays at 5 m; without a visible plate there is nothing for it to lie outside of.
  plate.SetVisible(false);
  EXPECT_FALSE(Check().HasType(TPT::ptAnchorOutsideAP));
  // 20000 mm is 20 m, beyond the free side at 10 m, so now the member check reports it even
  // without a plate.
  first.Y().SetValueAndUnit(20000.0, core::TLengthUnit::lu_mm, true);
  EXPECT_TRUE(Check().HasType(TPT::ptAnchorOutsideConcrete));
  EXPECT_EQ(Check().GetItemByType(TPT::ptAnchorOutsideConcrete)->Text(), T(20000840));
  // The stored text ends in a blank and the finding carries it unchanged, so trimming on one side
  // only would break the comparison above.
  EXPECT_EQ(T(20000840).back(), ' ');
}

TEST_F(GlobalPlausibility, APlateOverTheEdgeProjectsTheMember) {
  app::TConcrete& concrete = FCase->Geometry().Concrete();
  // With the left edge in force only 1 mm away, the plate reaches past the member's side.
  concrete.SetEdgeLeft(true);
  concrete.EdgeDistanceLeft().SetValueAndUnit(1.0, core::TLengthUnit::lu_mm, true);
  EXPECT_EQ(Texts(), std::vector<std::string>{T(20000632)});
  // The edge stays at 1 mm, so the finding depends on the visible plate and not on the edge
  // distance alone.
  FCase->Geometry().AnchorPlate().SetVisible(false);
  EXPECT_EQ(Texts(), std::vector<std::string>{});
}

TEST_F(GlobalPlausibility, StandOffWithoutDistanceWarnsWithoutBlocking) {
  struct TCase {
    TDuebelBiegungType Type;
    int Text;  // 0: none
  };
  // The two dbtAbstand types share one text and dbtUnterfuetterung has its own; dbtNone needs no
  // distance, so its 0 stands for no warning.
  const TCase cases[] = {{TDuebelBiegungType::dbtNone, 0},
                         {TDuebelBiegungType::dbtUnterfuetterung, 20000842},
                         {TDuebelBiegungType::dbtAbstandOhneKlemmung, 20000841},
                         {TDuebelBiegungType::dbtAbstandMitKlemmung, 20000841}};
  app::TAnchorPlate& plate = FCase->Geometry().AnchorPlate();
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    plate.SetStandOffType(c.Type);
    // Set again in every pass, because the previous one ended with 10 mm.
    plate.StandOffDistance().SetValueInGlobalUnit(0.0, true);
    const calc::TDuebelPlausibilityList& list = Check();
    EXPECT_EQ(list.HasWarning(), c.Text != 0);
    if (c.Text) {
      EXPECT_TRUE(list.HasItem(calc::TSeverityType::Warning, T(c.Text)));
    }
    // A missing distance is only a warning; an error here would keep the calculation from running.
    EXPECT_FALSE(list.HasError());
    plate.StandOffDistance().SetValueAndUnit(10.0, core::TLengthUnit::lu_mm, true);
    EXPECT_FALSE(Check().HasWarning());
  }
}

TEST_F(GlobalPlausibility, AMemberWithoutThickness) {
  FCase->Geometry().Concrete().Thickness().SetValueInGlobalUnit(0.0, true);
  EXPECT_EQ(Texts(), std::vector<std::string>{T(20000633)});
}

TEST_F(GlobalPlausibility, SeismicNeedsCrackedConcreteUnderAci) {
  using model::TACI_SeismicCategory;
  using model::TVerfahrenSelect;
  struct TCase {
    TVerfahrenSelect Method;
    TACI_SeismicCategory Category;
    bool Cracked, Error;
  };
  // Uncracked concrete is an error under ACI for scC and scF but not for scB. Cracked concrete
  // lifts it for scC, and veTR029 with scD shows that the rule belongs to the ACI method.
  const TCase cases[] = {{TVerfahrenSelect::veACI318, TACI_SeismicCategory::scB, false, false},
                         {TVerfahrenSelect::veACI318, TACI_SeismicCategory::scC, false, true},
                         {TVerfahrenSelect::veACI318, TACI_SeismicCategory::scF, false, true},
                         {TVerfahrenSelect::veACI318, TACI_SeismicCategory::scC, true, false},
                         {TVerfahrenSelect::veTR029, TACI_SeismicCategory::scD, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Category));
    FCase->SetDesignMethod(c.Method);
    FCase->Seismic().SetCategoryACI(c.Category);
    FCase->Material().SetIsCracked(c.Cracked);
    EXPECT_EQ(Check().HasType(TPT::ptSeismicConcreteCondition), c.Error);
  }
}

TEST_F(GlobalPlausibility, AShearLoadThatCannotActStaysStoredWarnsAndIsCalculatedAsZero) {
  // One anchor with the profile 50 mm off it in z: V_y cannot act on it, nor can M_x.
  app::TAnchorGroup& group = FCase->Geometry().AnchorGroup();
  group.SetArrangement(model::TAnchorArrangement::da1_0);
  FCase->Profile().PositionZ().SetValueAndUnit(50.0, core::TLengthUnit::lu_mm, true);
  ASSERT_FALSE(app::IsLoadVyUsed(*FCase));
  ASSERT_TRUE(app::IsLoadVzUsed(*FCase));
  FCase->Loads().N_u().SetValueInGlobalUnit(0.0, true);
  FCase->Loads().V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
  // V_y alone does not count as a load.
  EXPECT_TRUE(Check().HasType(TPT::ptAllLoadsZero));
  EXPECT_TRUE(Check().HasItem(calc::TSeverityType::Warning,
                              "V_y is not used with this anchor arrangement and is calculated as 0."));
  // The check only reports: the 5 kN stay in the case and can count again once the arrangement
  // allows V_y.
  EXPECT_DOUBLE_EQ(FCase->Loads().V_uy().GetValueIn(core::TForceUnit::fu_kN), 5.0);

  // With a tension load the run goes ahead and takes V_y as 0.
  FCase->Loads().N_u().SetValueAndUnit(10.0, core::TForceUnit::fu_kN, true);
  // Check() above filled only the fixture's list; the window needs its own run before it is asked
  // whether it can calculate.
  FWindow->RunGlobalPlausibility();
  ASSERT_TRUE(FWindow->CanCalculate());
  FWindow->CalcAnchor();
  // The calculation does not finish within CalcAnchor, so the results may be read only after this
  // wait.
  ASSERT_TRUE(WaitForCalculation());
  ASSERT_GT(FDM->Result()->DuebelResultList()->Count(), 0);
  const calc::TDuebelResult& r = *(*FDM->Result()->DuebelResultList())[0];
  ASSERT_GT(r.LastKombinationen()->Count(), 0);
  const calc::TLastKombination& k = *(*r.LastKombinationen())[0];
  // Compared exactly: the load has to be left out as 0, not merely be small. The stored 5 kN are
  // checked again below, so the zero must not be written back to the case.
  EXPECT_EQ(k.CalcLoad(calc::TLastfallItemType::litVy), 0.0);
  EXPECT_DOUBLE_EQ(k.CalcLoad(calc::TLastfallItemType::litN), 10.0);
  EXPECT_DOUBLE_EQ(FCase->Loads().V_uy().GetValueIn(core::TForceUnit::fu_kN), 5.0);
}

TEST_F(GlobalPlausibility, ThePanelShowsTheProjectFindingsSortedThenTheResults) {
  FCase->Loads().N_u().SetValueInGlobalUnit(0.0, true);
  FCase->Geometry().Concrete().Thickness().SetValueInGlobalUnit(0.0, true);
  FCase->Geometry().AnchorPlate().SetStandOffType(TDuebelBiegungType::dbtUnterfuetterung);
  FCase->Geometry().AnchorPlate().StandOffDistance().SetValueInGlobalUnit(0.0, true);
  // The panel reads this list and not FList, so the findings have to go in here.
  calc::TDuebelPlausibilityList& global = *FDM->Result()->PlausibilityGlobalList();
  TGlobalPlausibility().Check(global);
  // Errors before warnings; among the errors by code: ptNone (thickness) before ptAllLoadsZero.
  ASSERT_EQ(global.Count(), 3);
  EXPECT_EQ(global[0]->Text(), T(20000633));
  EXPECT_EQ(global[1]->Text(), T(20000631));
  EXPECT_EQ(global[2]->Severity(), calc::TSeverityType::Warning);

  calc::TDuebelResult* result = FDM->Result()->NewDuebelResult();
  // The note goes in before the error, and by text "z first" would come last. The panel must still
  // show them in this order, so the anchor's findings are sorted neither by severity nor by text.
  result->PlausibilityList()->AddNote("z first", TPT::ptNone);
  result->PlausibilityList()->AddError("a second", TPT::ptNone);
  FDM->SetCurrentAnchorResult(result);
  TfrmPlausibility& panel = *FWindow->FormPlausibility();
  panel.UpdatePlausibilities();
  QStringList rows;
  for (int i = 0; i < panel.grdPlausibilities->count(); ++i) rows << panel.grdPlausibilities->item(i)->text();
  EXPECT_EQ(rows, (QStringList{QString::fromStdString(T(20000633)), QString::fromStdString(T(20000631)),
                               QString::fromStdString(global[2]->Text()), "z first", "a second"}));
  // Rows count through both lists: after the three project findings, row 3 is item 0 of the anchor
  // result.
  EXPECT_EQ(panel.ItemOf(3), (*result->PlausibilityList())[0]);
  EXPECT_EQ(panel.grdPlausibilities->item(0)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(panel.grdPlausibilities->item(0)->textAlignment(), Qt::AlignCenter);
  EXPECT_EQ(panel.grdPlausibilities->selectionMode(), QAbstractItemView::NoSelection);
  FDM->SetCurrentAnchorResult(nullptr);
}

TEST_F(GlobalPlausibility, TheChecksWriteTheLoadedLanguagesTexts) {
  // The panel loaded the English texts at start: the per-anchor checks write them, and a text
  // without a translation keeps its built-in form.
  EXPECT_EQ(calc::CheckText(calc::texts::Fire), T(20000584));
  EXPECT_EQ(calc::CheckText(calc::texts::Fire), "Anchor not approved for fire exposure.");
  EXPECT_EQ(calc::CheckText(calc::texts::WorkingLife), calc::texts::WorkingLife.Text);
  // The values fill the text in order: "1" becomes c and "2" becomes c,min.
  EXPECT_EQ(calc::FillText(calc::texts::Cmin, {"1", "2"}),
            "The edge distance c = 1 is smaller than the required minimum edge distance c,min = 2.");
  // This source answers the ID of Fire with an empty string and any other ID with "x". The empty
  // answer counts as no translation, so the built-in text is expected next.
  calc::SetCheckTexts([](int aID) { return aID == 20000584 ? std::string() : std::string("x"); });
  EXPECT_EQ(calc::CheckText(calc::texts::Fire), calc::texts::Fire.Text);
  // The text source is shared beyond this fixture; left in place, it would go on answering "x" to
  // later checks. Cmin shows that it is gone, since its built-in text is back.
  calc::ClearCheckTexts();
  EXPECT_EQ(calc::CheckText(calc::texts::Cmin), calc::texts::Cmin.Text);
}

}  // namespace
}  // namespace anchor::ui::test
