// The loads page: the six load components with their limits, the load combination, the load
// conditions and the seismic options, which rows show for which case, and the error that
// holds the calculation back while a typed load lies beyond its limit.

#include "anchor/ui/tests/page_tags.h"
#include "anchor/ui/tests/ui_env.h"

#include "anchor/graphics/formel_editor.h"
#include "anchor/ui/page_forms.h"
#include "calc/plausibility.h"

namespace anchor::ui::test {
namespace {

using model::TAnchorArrangement;

// The helpers look up the window and the data module on every call and keep no reference, so they
// stay right in a test that drops both and starts them again. Page() and Reload() need StartWindow
// first; Case() and Project() work as soon as the data module is there.
class LoadsPage : public TWindowTest {
 protected:
  TfrmLoads& Page() { return *FWindow->FormLoads(); }
  app::TAnchorPosition& Case() { return *FDM->GetCurrentPosition(); }
  app::TAnchorProject& Project() { return *FDM->Project(); }
  /// The panel rows that tell of a load beyond its limits.
  std::vector<QString> LimitRows() {
    // The texts are copied out of the panel, so a caller may keep the rows while later edits fill
    // the panel anew. An empty vector means that no load is refused at the moment.
    std::vector<QString> rows;
    QListWidget* grid = FWindow->FormPlausibility()->grdPlausibilities;
    for (int i = 0; i < grid->count(); ++i)
      if (grid->item(i)->text().contains("lies outside the limits")) rows.push_back(grid->item(i)->text());
    return rows;
  }
  // Tests that write straight into the case call this so that the page takes over what was
  // written. Code 3 also drops texts the page had refused, which
  // TypingTheLimitItselfAfterARefusedLoadClearsTheError relies on.
  void Reload() { FWindow->NotifyChange(3, false); }
};

TEST_F(LoadsPage, ANegativeTensionIsACompressionLoadAndTheHintSaysSo) {
  StartWindow();
  // The flag is cleared and the recording started only after the window is up, so that the change
  // and the codes checked below come from the typed load alone and not from the start.
  Project().SetChanged(false);
  RecordCodes();
  TypeAndLeave(Page(), 3002, "-50");
  EXPECT_DOUBLE_EQ(Case().Loads().N_u().Value(), -50.0);
  EXPECT_TRUE(Project().Changed());
  // The load, then the redraw of its arrow in the scene.
  EXPECT_EQ(FCodes, (std::vector<int>{3002, 11}));
  EXPECT_EQ(Page().lblTensionHeadline->toolTip(), "Negative Value equals Compression");
  EXPECT_EQ(Page().feNu->toolTip(), "Negative Value equals Compression");
  EXPECT_EQ(Page().feNu->Formel(), "{N}_{d}");
}

// A refused load lives in the editor and the panel, never in the case. The test follows it through
// two refusals to an accepted value, and checks that the calculation is blocked exactly as long as
// the refused text stands.
TEST_F(LoadsPage, AShearBeyondTheImperialLimitHoldsTheCalculationBackUntilItIsInRange) {
  StartWindow();
  FWindow->SetDesignMethod(model::TVerfahrenSelect::veACI318, model::TDesignMethodACI318Type::dmACI318_11);
  FWindow->SetUnitSystem(model::TUnitSystem::usImperial);
  ASSERT_EQ(Case().GetUnitSystem(), model::TUnitSystem::usImperial);
  EXPECT_EQ(Page().feVuy->Formel(), "{V}_{uy}");
  // Kept as the reference for the end of the test: once the shear is in range again, the window
  // must be back in this state, whatever it was before the typing.
  const bool couldCalculate = FWindow->CanCalculate();

  const double before = Case().Loads().V_uy().Value();
  TypeAndLeave(Page(), 3003, "2000000");
  // Refused: the case keeps its shear.
  EXPECT_DOUBLE_EQ(Case().Loads().V_uy().Value(), before);
  EXPECT_FALSE(Page().edtVuy->LimitHint().isEmpty());
  const std::vector<QString> rows = LimitRows();
  ASSERT_EQ(rows.size(), 1U);
  // The row quotes the number as typed. The case cannot supply it, since it still holds the value
  // from before.
  EXPECT_TRUE(rows[0].startsWith("V_uy: the entered value 2000000 lies outside the limits ")) << rows[0].toStdString();
  EXPECT_FALSE(FWindow->CanCalculate());
  EXPECT_FALSE(FWindow->Action(15)->isEnabled());

  // Another value beyond the limit changes nothing in the case; the error stays.
  TypeAndLeave(Page(), 3003, "3000000");
  // Still one row: the second refusal takes the place of the first and does not add to it,
  // although 2000000 and 3000000 were both turned down.
  EXPECT_EQ(LimitRows().size(), 1U);

  // An accepted value has to clear three places together: the hint at the editor, the row in the
  // panel and the block on the calculation.
  TypeAndLeave(Page(), 3003, "500");
  EXPECT_DOUBLE_EQ(Case().Loads().V_uy().Value(), 500.0);
  EXPECT_TRUE(Page().edtVuy->LimitHint().isEmpty());
  EXPECT_TRUE(LimitRows().empty());
  EXPECT_EQ(FWindow->CanCalculate(), couldCalculate);
}

TEST_F(LoadsPage, TypingTheLimitItselfAfterARefusedLoadClearsTheError) {
  StartWindow();
  const double tension = Case().Loads().N_u().Value();
  // 5000 is above the upper limit of 1000 that applies here, so the tension keeps its old value
  // and one row appears. Typing 1000 is then accepted, because the comparison includes the limit.
  TypeAndLeave(Page(), 3002, "5000");
  EXPECT_DOUBLE_EQ(Case().Loads().N_u().Value(), tension);
  EXPECT_EQ(LimitRows().size(), 1U);
  // The limit itself lies within the limits.
  TypeAndLeave(Page(), 3002, "1000");
  EXPECT_DOUBLE_EQ(Case().Loads().N_u().Value(), 1000.0);
  EXPECT_TRUE(LimitRows().empty());
  // A new project forgets the refused texts.
  ASSERT_TRUE(Case().Geometry().AnchorPlate().Visible());
  const double moment = Case().Loads().M_uz().Value();
  // The same refusal at the lower end, and on a moment, whose row needs the plate to be visible.
  // The moment in the case is compared with its value from before.
  TypeAndLeave(Page(), 3007, "-5000");
  EXPECT_DOUBLE_EQ(Case().Loads().M_uz().Value(), moment);
  EXPECT_EQ(LimitRows().size(), 1U);
  // The case never took the -5000, so after the reload the editor shows a moment within the limits
  // and no reason for an error is left.
  Reload();
  EXPECT_TRUE(LimitRows().empty());
}

// The error belongs to a text in an editor. If it outlived the row, the user would be held back by
// a field that can no longer be seen or corrected, so hiding the row must withdraw the error as
// well.
TEST_F(LoadsPage, ARefusedMomentOfARemovedPlateHoldsNothingBack) {
  StartWindow();
  // The plate is made visible first because the row for M_y depends on it; the reload then brings
  // the page in line with the case.
  Case().Geometry().AnchorPlate().SetVisible(true);
  Reload();
  TypeAndLeave(Page(), 3006, "9999");
  EXPECT_EQ(LimitRows().size(), 1U);
  // The row goes with the plate; the calculation takes no M_y.
  Tick(*FWindow->FormAnchorPlate(), 2015, false);
  EXPECT_FALSE(RowShown(Page(), "lgMuy"));
  EXPECT_TRUE(LimitRows().empty());
}

TEST_F(LoadsPage, CategoryC1TakesDesignOptionA1InPlaceOfB) {
  StartWindow();
  // C2 together with B is written directly into the case, past the page, to get a state in which
  // the list of design options has no item for the stored value.
  Case().Seismic().SetIsSeismicEU(true);
  Case().Seismic().SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC2);
  Case().Seismic().SetDesignOptionsEU(model::TErdbebenLastermittlungsArtType::elatB);
  Reload();
  // b is not offered: no item.
  EXPECT_EQ(Page().cbSeismicDesignOptions->currentIndex(), -1);
  EXPECT_EQ(Page().cbSeismicCategory->currentIndex(), 1);
  RecordCodes();
  // Index 0 is C1, while index 1 was showing C2, so this is a real change. It must also replace
  // the stored B by A1, or the case would keep an option that the list cannot show.
  Pick(Page(), 10002, 0);
  EXPECT_EQ(Case().Seismic().PerformanceCategoryEU(), model::TErdbebenLeistungskategorieType::elktC1);
  EXPECT_EQ(Case().Seismic().DesignOptionsEU(), model::TErdbebenLastermittlungsArtType::elatA1);
  // The replaced design option sends no code of its own: one pick, one code, even though two
  // values of the case changed.
  EXPECT_EQ(FCodes, (std::vector<int>{10002}));
  EXPECT_EQ(Page().cbSeismicDesignOptions->currentIndex(), 0);
  EXPECT_TRUE(Project().Changed());
}

TEST_F(LoadsPage, SeismicCategoryCdefWritesCOrA) {
  StartWindow();
  // B is chosen as the start because the box cannot give it back. Ticking makes it C, and
  // unticking then gives A, not the earlier B.
  Case().Seismic().SetCategoryACI(model::TACI_SeismicCategory::scB);
  Reload();
  EXPECT_FALSE(Page().chkSeismicCategoryCDEF->isChecked());
  Tick(Page(), 10000, true);
  EXPECT_EQ(Case().Seismic().CategoryACI(), model::TACI_SeismicCategory::scC);
  Tick(Page(), 10000, false);
  EXPECT_EQ(Case().Seismic().CategoryACI(), model::TACI_SeismicCategory::scA);
  EXPECT_TRUE(Project().Changed());
}

// The box stands for the categories C to F, as the calculation and the report read them: a
// file with D, E or F opens with it ticked, and going through the pages and saving leaves the
// stored category as it was (only a click writes: C ticked, A unticked).
TEST_F(LoadsPage, AStoredSeismicCategoryShowsInTheBoxAndSurvivesPageChangesAndASave) {
  using model::TACI_SeismicCategory;
  // Stored is the category's name as it appears in the project's JSON. It serves as the text to
  // search for, as the file name and as the trace of a failing pass.
  struct TCase {
    TACI_SeismicCategory Category;
    const char* Stored;
    bool Ticked;
  };
  const TCase cases[] = {{TACI_SeismicCategory::scA, "scA", false}, {TACI_SeismicCategory::scB, "scB", false},
                         {TACI_SeismicCategory::scC, "scC", true},  {TACI_SeismicCategory::scD, "scD", true},
                         {TACI_SeismicCategory::scE, "scE", true},  {TACI_SeismicCategory::scF, "scF", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    // Each category runs through a fresh program. The window goes before the data module it works
    // on, and the script is emptied so that counts of dialogs and errors start at zero in every
    // pass.
    FWindow.reset();
    FDM.reset();
    *FScript = {};
    // For scD this is the text "FCategoryACI":"scD" with its quotes. Searching for the whole
    // member keeps a mention of scD elsewhere in the JSON from passing as the stored category.
    const std::string member = std::string("\"FCategoryACI\":\"") + c.Stored + "\"";
    const QString file = QString::fromStdString((FRoot / (std::string(c.Stored) + ".tqp")).string());
    // The file is written with the data module alone, no window. The module is then dropped, so
    // that the window started below can get the category only from the file.
    StartDataModule();
    Case().SetDesignMethod(model::TVerfahrenSelect::veACI318);
    Case().SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_08);
    Case().Seismic().SetCategoryACI(c.Category);
    ASSERT_NE(Case().ToJson().find(member), std::string::npos);
    Project().SaveToFile(file.toStdString());
    FDM.reset();

    StartWindow({file});
    ASSERT_EQ(Case().Seismic().CategoryACI(), c.Category);
    EXPECT_TRUE(RowShown(Page(), "liSeismicCategoryCDEF"));
    EXPECT_EQ(Page().chkSeismicCategoryCDEF->isChecked(), c.Ticked);
    // Through the pages and back, through the box without a click, and the page's binder told
    // of the box as after any edit of it.
    for (const int tab : {2, 3, 4, 1, 4}) FWindow->SetTabIndex(tab);
    SendFocus(Page().chkSeismicCategoryCDEF, QEvent::FocusIn);
    SendFocus(Page().chkSeismicCategoryCDEF, QEvent::FocusOut);
    // The binder hears of an edit while the box has not moved. Writing C for any ticked box would
    // turn a stored D, E or F into C here, so the category must stay and the project must remain
    // unchanged.
    Page().FEditors()->EditorChanged(10000);
    EXPECT_EQ(Case().Seismic().CategoryACI(), c.Category);
    EXPECT_FALSE(Project().Changed());
    EXPECT_EQ(Page().chkSeismicCategoryCDEF->isChecked(), c.Ticked);

    // Saved (the file is named: no dialog) and opened again: the same category.
    Project().SetChanged(true);
    FWindow->ActButtonExecute(FWindow->Action(25));
    EXPECT_EQ(FScript->SaveDialogs, 0);
    EXPECT_FALSE(Project().Changed());
    // Overwritten after the save so that a D found later must have come from the file. Opening
    // then takes its name from OpenNames in place of a dialog.
    Case().Seismic().SetCategoryACI(TACI_SeismicCategory::scA);
    FScript->OpenNames.push_back(file);
    FWindow->ActButtonExecute(FWindow->Action(27));
    EXPECT_TRUE(FScript->Errors.empty());
    EXPECT_NE(Case().ToJson().find(member), std::string::npos);
    EXPECT_EQ(Page().chkSeismicCategoryCDEF->isChecked(), c.Ticked);

    // A click writes: unticked A, ticked C.
    Tick(Page(), 10000, !c.Ticked);
    EXPECT_EQ(Case().Seismic().CategoryACI(), c.Ticked ? TACI_SeismicCategory::scA : TACI_SeismicCategory::scC);
    EXPECT_TRUE(Project().Changed());
  }
}

TEST_F(LoadsPage, TheFlagsAndListsWriteTheirCaseValues) {
  StartWindow();
  Project().SetChanged(false);
  Tick(Page(), 3009, true);
  Tick(Page(), 3008, true);
  Tick(Page(), 10001, true);
  Tick(Page(), 10003, true);
  EXPECT_TRUE(Case().Loads().SustainedLoad());
  EXPECT_TRUE(Case().Loads().BuiltUpGroutPads());
  EXPECT_TRUE(Case().Seismic().IsSeismicEU());
  EXPECT_TRUE(Case().Seismic().LoadLessThan20PercentEU());
  // The position in a list stands for a value of the case: here index 1 is Appendix C, below index
  // 2 is the custom source, and index 1 of the design options is A2.
  Pick(Page(), 3001, 1);
  EXPECT_EQ(Case().Loads().ACI_LoadFactor(), model::TAmerica_LoadFactors::lfACI318_Appendix_C);
  Pick(Page(), 10005, 2);
  EXPECT_EQ(Case().Seismic().SourceOfDLSValuesEU(), model::TErdbebenVerfahrenType::evtCustom);
  Pick(Page(), 10004, 1);
  EXPECT_EQ(Case().Seismic().DesignOptionsEU(), model::TErdbebenLastermittlungsArtType::elatA2);
  EXPECT_TRUE(Project().Changed());
}

TEST_F(LoadsPage, Aci318Edition14HidesOnlyTheLoadCombination) {
  StartWindow();
  // Edition 11 comes first to show that the row is there under ACI 318, so that its absence under
  // edition 14 can be put down to the edition and not to the method.
  FWindow->SetDesignMethod(model::TVerfahrenSelect::veACI318, model::TDesignMethodACI318Type::dmACI318_11);
  EXPECT_TRUE(RowShown(Page(), "lgLoadCombination"));
  FWindow->SetDesignMethod(model::TVerfahrenSelect::veACI318, model::TDesignMethodACI318Type::dmACI318_14);
  EXPECT_FALSE(RowShown(Page(), "lgLoadCombination"));
  for (const char* row : {"liTensionLoadConditionsHeadline", "liSustainedTension", "liShearLoadConditionsHeadline",
                          "liBuiltUpGroutPads", "liSeismicCategoryCDEF"})
    EXPECT_TRUE(RowShown(Page(), row)) << row;
  EXPECT_FALSE(RowShown(Page(), "liSeismic_chkIsSeismicEU"));
}

TEST_F(LoadsPage, MomentRowsFollowTheArrangementAndThePlateAndKeepTheirValues) {
  StartWindow();
  app::TAnchorGroup& group = Case().Geometry().AnchorGroup();
  app::TAnchorPlate& plate = Case().Geometry().AnchorPlate();
  // Three different numbers, so that a mix-up of the moments among the editors or in the case
  // would be noticed.
  Case().Loads().M_ux().SetValueInGlobalUnit(2.0);
  Case().Loads().M_uy().SetValueInGlobalUnit(3.0);
  Case().Loads().M_uz().SetValueInGlobalUnit(4.0);
  group.SetArrangement(TAnchorArrangement::da1_0);
  plate.SetVisible(false);
  Reload();
  for (const char* row : {"lgMux", "lgMuy", "lgMuz", "liMomentsHeadline"}) EXPECT_FALSE(RowShown(Page(), row)) << row;
  // Hidden rows keep what is stored, and show it again.
  EXPECT_DOUBLE_EQ(Case().Loads().M_uy().Value(), 3.0);
  // The editor is loaded although its row is hidden. When the plate returns, the row can show 3.0
  // at once.
  EXPECT_DOUBLE_EQ(Page().edtMuy->Value(), 3.0);
  EXPECT_TRUE(RowShown(Page(), "lgNu"));
  EXPECT_TRUE(RowShown(Page(), "liShearHeadline"));

  plate.SetVisible(true);
  struct TCase {
    TAnchorArrangement Arrangement;
    bool Mx;
  };
  // With the plate in place, M_x has a row only for the arrangements ending in _0, apart from
  // da1_0. M_y and the headline show for each of the listed arrangements.
  const TCase cases[] = {{TAnchorArrangement::da1_0, false}, {TAnchorArrangement::da2_0, true},
                         {TAnchorArrangement::da2_2, false}, {TAnchorArrangement::da4_0, true},
                         {TAnchorArrangement::da4_2, false}, {TAnchorArrangement::da4_4, false},
                         {TAnchorArrangement::da6_0, true},  {TAnchorArrangement::da6_2, false},
                         {TAnchorArrangement::da6_3, false}, {TAnchorArrangement::da6_4, false},
                         {TAnchorArrangement::da8_0, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Arrangement));
    group.SetArrangement(c.Arrangement);
    // Only the visibilities are worked out again, without a reload: they have to follow from the
    // case as it is now.
    Page().UpdateVisibilities();
    EXPECT_EQ(RowShown(Page(), "lgMux"), c.Mx);
    EXPECT_TRUE(RowShown(Page(), "lgMuy"));
    EXPECT_TRUE(RowShown(Page(), "liMomentsHeadline"));
  }
  EXPECT_DOUBLE_EQ(Case().Loads().M_ux().Value(), 2.0);
}

// The rows open one after another, so the order of the steps matters: the seismic flag brings
// category and options, C2 at index 1 brings the source, and the custom source at index 2 brings
// the displacement limits.
TEST_F(LoadsPage, SeismicRowsFollowCategorySourceAndShare) {
  StartWindow();
  app::TSeismic& seismic = Case().Seismic();
  EXPECT_TRUE(RowShown(Page(), "liSeismic_chkIsSeismicEU"));
  EXPECT_FALSE(RowShown(Page(), "liSeismicCategoryCDEF"));
  EXPECT_FALSE(RowShown(Page(), "lgSeismicCategory"));
  Tick(Page(), 10001, true);
  EXPECT_TRUE(RowShown(Page(), "lgSeismicCategory"));
  EXPECT_TRUE(RowShown(Page(), "lgSeismicDesignOptions"));
  EXPECT_FALSE(RowShown(Page(), "lgSeismicCondition"));
  Pick(Page(), 10002, 1);
  EXPECT_TRUE(RowShown(Page(), "lgSeismicCondition"));
  EXPECT_FALSE(RowShown(Page(), "lgSeismicDisplacementLimitTension"));
  Pick(Page(), 10005, 2);
  EXPECT_TRUE(RowShown(Page(), "lgSeismicDisplacementLimitTension"));
  EXPECT_TRUE(RowShown(Page(), "lgSeismicDisplacementLimitShear"));
  Tick(Page(), 10003, true);
  EXPECT_FALSE(RowShown(Page(), "lgSeismicDesignOptions"));
  // The share flag takes the design options off the page, yet the source picked earlier stays in
  // the case: hiding is no reset.
  EXPECT_EQ(seismic.SourceOfDLSValuesEU(), model::TErdbebenVerfahrenType::evtCustom);
}

TEST_F(LoadsPage, ADisplacementLimitMarksTheProjectChangedWithoutARebuildOfTheScene) {
  StartWindow();
  Project().SetChanged(false);
  const int rebuilds = FWindow->FormGraphic()->Rebuilds();
  RecordCodes();
  TypeAndLeave(Page(), 10006, "3");
  EXPECT_DOUBLE_EQ(Case().Seismic().DLSTensionEU().Value(), 3.0);
  EXPECT_TRUE(Project().Changed());
  // Compare a load, which is followed by 11 for its arrow. A displacement limit has nothing in the
  // scene, so its own code stands alone and the count of rebuilds stays.
  EXPECT_EQ(FCodes, (std::vector<int>{10006}));
  EXPECT_EQ(FWindow->FormGraphic()->Rebuilds(), rebuilds);
  // A displacement limit is no load: below 0 it is taken as 0 without a panel error.
  TypeAndLeave(Page(), 10007, "-4");
  EXPECT_DOUBLE_EQ(Case().Seismic().DLSShearEU().Value(), 0.0);
  EXPECT_TRUE(LimitRows().empty());
}

TEST_F(LoadsPage, ALoadChangedElsewhereReloadsItsEditor) {
  StartWindow();
  // Written past the editor, which does not learn of it by itself. The notice with the editor's
  // own tag, 3004, is what makes it read the case again.
  Case().Loads().V_uz().SetValueInGlobalUnit(7.5);
  FWindow->NotifyChange(3004, false);
  EXPECT_DOUBLE_EQ(Page().edtVuz->Value(), 7.5);
}

}  // namespace
}  // namespace anchor::ui::test
