// The anchor plate page: removing and adding the plate, shape and sizes, the stand-off with
// its restraint, and which rows show.

#include "anchor/ui/tests/page_tags.h"
#include "anchor/ui/tests/ui_env.h"

#include "anchor/ui/page_forms.h"
#include "calc/plausibility.h"
#include "calc/result.h"

namespace anchor::ui::test {
namespace {

using model::TAnchorArrangement;
using model::TAnchorPlateShape;

// Drives the plate page inside a real main window and compares its widgets with the design case
// behind them. The tests start the window first, because the accessors dereference FWindow and FDM
// unchecked. They usually set the case directly, call Reload so that the page takes it over, and
// then act through Tick, Pick or TypeAndLeave with a control's code. RecordCodes starts a fresh
// list in FCodes, which shows the change codes an input sends and their order.
class AnchorPlatePage : public TWindowTest {
 protected:
  TfrmAnchorPlate& Page() { return *FWindow->FormAnchorPlate(); }
  app::TAnchorPosition& Case() { return *FDM->GetCurrentPosition(); }
  app::TAnchorPlate& Plate() { return Case().Geometry().AnchorPlate(); }
  app::TAnchorProject& Project() { return *FDM->Project(); }
  // Code 3 is the reload in the code sequences expected below; it brings a case changed behind the
  // page's back into the rows and lists before a test reads them.
  void Reload() { FWindow->NotifyChange(3, false); }
};

TEST_F(AnchorPlatePage, RemovingThePlateLeavesOneAnchorAtTheOriginWithoutMoments) {
  StartWindow();
  // The reference is kept across both ticks, so the test relies on the page changing this group in
  // place and not replacing it.
  app::TAnchorGroup& group = Case().Geometry().AnchorGroup();
  Plate().SetVisible(true);
  // Everything the removal has to reset is first given a non-zero value; on a fresh case the zeros
  // expected below could pass without the page doing anything.
  group.SetArrangement(TAnchorArrangement::da4_0);
  group.SetPositionY(40.0);
  group.SetPositionZ(-30.0);
  Case().Profile().PositionY().SetValueInGlobalUnit(12.0);
  Case().Profile().PositionZ().SetValueInGlobalUnit(-8.0);
  Case().Loads().M_ux().SetValueInGlobalUnit(1.0);
  Case().Loads().M_uy().SetValueInGlobalUnit(2.0);
  Case().Loads().M_uz().SetValueInGlobalUnit(3.0);
  Reload();
  ASSERT_EQ(group.Positions().Count(), 4U);
  ASSERT_TRUE(Page().chkVisible->isChecked());
  // Cleared after the setup, so that the Changed() below can only come from the tick.
  Project().SetChanged(false);

  RecordCodes();
  Tick(Page(), 2015, false);
  EXPECT_FALSE(Plate().Visible());
  EXPECT_EQ(group.Arrangement(), TAnchorArrangement::da1_0);
  EXPECT_EQ(group.Positions().Count(), 1U);
  EXPECT_DOUBLE_EQ(group.PositionY().Value(), 0.0);
  EXPECT_DOUBLE_EQ(group.PositionZ().Value(), 0.0);
  EXPECT_DOUBLE_EQ(Case().Profile().PositionY().Value(), 0.0);
  EXPECT_DOUBLE_EQ(Case().Profile().PositionZ().Value(), 0.0);
  EXPECT_DOUBLE_EQ(Case().Loads().M_ux().Value(), 0.0);
  EXPECT_DOUBLE_EQ(Case().Loads().M_uy().Value(), 0.0);
  EXPECT_DOUBLE_EQ(Case().Loads().M_uz().Value(), 0.0);
  EXPECT_TRUE(Project().Changed());
  // The check box's own code, then reload, visibilities and scene.
  EXPECT_EQ(FCodes, (std::vector<int>{2015, 3, 12, 11}));
  // The six plate rows go, but the row of the check box has to stay, or the plate could not be
  // brought back.
  for (const char* row : {"lgShapeType", "lgWidth", "lgLength", "lgDiameter", "lgThickness", "lgStandOff"})
    EXPECT_FALSE(RowShown(Page(), row)) << row;
  EXPECT_TRUE(RowShown(Page(), "liVisible"));
  // This row is on the loads page, so removing the plate has to reach other pages too.
  EXPECT_FALSE(RowShown(*FWindow->FormLoads(), "lgMuy"));

  RecordCodes();
  Tick(Page(), 2015, true);
  EXPECT_TRUE(Plate().Visible());
  EXPECT_EQ(FCodes, (std::vector<int>{2015, 3, 12, 11}));
  // Bringing the plate back restores nothing: the single anchor and the zero moments stay as the
  // removal left them, and only the moment row returns.
  EXPECT_EQ(group.Arrangement(), TAnchorArrangement::da1_0);
  EXPECT_DOUBLE_EQ(Case().Loads().M_uy().Value(), 0.0);
  EXPECT_TRUE(RowShown(*FWindow->FormLoads(), "lgMuy"));
}

TEST_F(AnchorPlatePage, TheDiameterOfACircleIsItsWidthAndTheLengthStays) {
  StartWindow();
  Plate().SetShape(TAnchorPlateShape::apsViereck);
  Plate().Length().SetValueInGlobalUnit(300.0);
  Reload();
  EXPECT_TRUE(RowShown(Page(), "lgLength"));
  EXPECT_FALSE(RowShown(Page(), "lgDiameter"));
  RecordCodes();
  Pick(Page(), 2010, 1);
  EXPECT_EQ(Plate().Shape(), TAnchorPlateShape::apsKreis);
  // Changing the shape hides the length without clearing it, so the 300 is still there for a
  // return to the other shape.
  EXPECT_DOUBLE_EQ(Plate().Length().Value(), 300.0);
  EXPECT_FALSE(RowShown(Page(), "lgLength"));
  EXPECT_FALSE(RowShown(Page(), "lgWidth"));
  EXPECT_TRUE(RowShown(Page(), "lgDiameter"));
  // Field 2013 has no value of its own in the case: 150 typed here lands in Width, and the hidden
  // width field follows.
  TypeAndLeave(Page(), 2013, "150");
  EXPECT_DOUBLE_EQ(Plate().Width().Value(), 150.0);
  EXPECT_DOUBLE_EQ(Page().edtWidth->Value(), 150.0);
  // Both inputs are followed by 11, the code that rebuilds the scene. Code 3 is missing, so the
  // rows switch without a full reload.
  EXPECT_EQ(FCodes, (std::vector<int>{2010, 11, 2013, 11}));
}

// The largest plate length is 1000 mm or 40 in: a length beyond it is refused, the case keeps
// its size, and the panel names the field and its limits until it fits.
TEST_F(AnchorPlatePage, LengthsBeyondTheUnitSystemsLargestPlateAreRefused) {
  StartWindow();
  const double thickness = Plate().Thickness().Value();
  TypeAndLeave(Page(), app::tagPlateThickness, "1500");
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), thickness);
  // The limit itself is allowed: 1000 is taken where 1500 was refused.
  TypeAndLeave(Page(), app::tagPlateThickness, "1000");
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), 1000.0);
  FWindow->SetDesignMethod(model::TVerfahrenSelect::veACI318, model::TDesignMethodACI318Type::dmACI318_11);
  FWindow->SetUnitSystem(model::TUnitSystem::usImperial);
  // Read only after the switch, because Value() counts in the unit in force: the 40 typed below is
  // expected back as 40.0.
  const double length = Plate().Length().Value();
  // 50 would fit the metric limit of 1000, so its refusal shows that the limit changed with the
  // unit system.
  TypeAndLeave(Page(), app::tagPlateLength, "50");
  EXPECT_DOUBLE_EQ(Plate().Length().Value(), length);
  TypeAndLeave(Page(), app::tagPlateLength, "40");
  EXPECT_DOUBLE_EQ(Plate().Length().Value(), 40.0);
}

TEST_F(AnchorPlatePage, ARefusedSizeIsNamedInThePanelUntilItFits) {
  StartWindow();
  FWindow->SetTabIndex(3);
  // Reads the result's global list anew at each call and keeps only the refusals, recognised by
  // their wording, so other findings do not disturb the counts.
  const auto panel = [this] {
    std::vector<std::string> rows;
    for (const calc::TDuebelPlausibilityItem* item : *FDM->Result()->PlausibilityGlobalList())
      if (item->Text().find("the entered value") != std::string::npos) rows.push_back(item->Text());
    return rows;
  };
  const double thickness = Plate().Thickness().Value();
  TypeAndLeave(Page(), app::tagPlateThickness, "-100");
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), thickness);
  EXPECT_EQ(panel(), std::vector<std::string>{"Anchor plate thickness: the entered value -100 lies outside the limits "
                                              "0.0 mm … 1000.0 mm. No calculation runs until a value within the "
                                              "limits is entered."});
  // The panel shows what the window's checks found.
  const QListWidget& shown = *FWindow->FormPlausibility()->grdPlausibilities;
  // Scans all rows for the field's name, since the position of the refusal among other findings is
  // not fixed here.
  bool inPanel = false;
  for (int i = 0; i < shown.count(); ++i) inPanel = inPanel || shown.item(i)->text().startsWith("Anchor plate thickness: ");
  EXPECT_TRUE(inPanel);
  // The thickness is still refused at this point, so a second field adds its own entry and does
  // not replace the first.
  TypeAndLeave(Page(), app::tagPlateWidth, "1200");
  EXPECT_EQ(panel().size(), 2u);
  // Each refusal ends only with a fitting value in its own field: 15 clears the thickness, and the
  // list is empty only after the width gets 300.
  TypeAndLeave(Page(), app::tagPlateThickness, "15");
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), 15.0);
  TypeAndLeave(Page(), app::tagPlateWidth, "300");
  EXPECT_TRUE(panel().empty());
}

TEST_F(AnchorPlatePage, TheRestraintLiesWithinOneAndTwoWithoutARedraw) {
  StartWindow();
  Plate().SetStandOffType(model::TDuebelBiegungType::dbtAbstandMitKlemmung);
  Reload();
  EXPECT_EQ(Page().cmbStandOffType->currentIndex(), 2);
  EXPECT_TRUE(RowShown(Page(), "lgStandOffRestraint"));
  Project().SetChanged(false);
  RecordCodes();
  TypeAndLeave(Page(), 2027, "1.5");
  EXPECT_DOUBLE_EQ(Plate().StandOffRestraint(), 1.5);
  // 2.5 lies beyond 2: refused, the case keeps 1.5 and nothing is written.
  TypeAndLeave(Page(), 2027, "2.5");
  EXPECT_DOUBLE_EQ(Plate().StandOffRestraint(), 1.5);
  // A refused text stays in the field as typed, while an accepted one is rewritten with two
  // decimals: "2" becomes "2.00".
  EXPECT_EQ(Page().edtStandOffRestraint->text(), "2.5");
  TypeAndLeave(Page(), 2027, "2");
  EXPECT_DOUBLE_EQ(Plate().StandOffRestraint(), 2.0);
  EXPECT_EQ(Page().edtStandOffRestraint->text(), "2.00");
  // Three values were typed, but 2027 appears twice, for the two accepted ones. Code 11 is absent,
  // so the scene is not rebuilt.
  EXPECT_EQ(FCodes, (std::vector<int>{2027, 12, 2027}));
  EXPECT_TRUE(Project().Changed());
  // The list shows the types in the order without, stand-off, clamped, grouted.
  Pick(Page(), 2025, 3);
  EXPECT_EQ(Plate().StandOffType(), model::TDuebelBiegungType::dbtUnterfuetterung);
  Pick(Page(), 2025, 0);
  EXPECT_FALSE(RowShown(Page(), "lgStandOffDistance"));
  EXPECT_FALSE(RowShown(Page(), "lgStandOffRestraint"));
}

TEST_F(AnchorPlatePage, UnderAci318TheStandOffIsHidden) {
  StartWindow();
  Plate().SetStandOffType(model::TDuebelBiegungType::dbtAbstandOhneKlemmung);
  Reload();
  EXPECT_TRUE(RowShown(Page(), "lgStandOff"));
  FWindow->SetDesignMethod(model::TVerfahrenSelect::veACI318, model::TDesignMethodACI318Type::dmACI318_11);
  EXPECT_FALSE(RowShown(Page(), "lgStandOff"));
  // The method only hides the row; the stored type survives, so hiding must not be turned into a
  // reset.
  EXPECT_EQ(Plate().StandOffType(), model::TDuebelBiegungType::dbtAbstandOhneKlemmung);
}

TEST_F(AnchorPlatePage, AShapeTheListDoesNotOfferHidesTheSizes) {
  StartWindow();
  Plate().SetShape(TAnchorPlateShape::apsAchteck);
  Reload();
  // -1 means no entry is selected: the page does not fall back to a shape it knows, which would
  // misreport the case.
  EXPECT_EQ(Page().cmbShapeType->currentIndex(), -1);
  for (const char* row : {"lgWidth", "lgLength", "lgDiameter"}) EXPECT_FALSE(RowShown(Page(), row)) << row;
  EXPECT_TRUE(RowShown(Page(), "lgThickness"));
}

}  // namespace
}  // namespace anchor::ui::test
