// The material and geometry pages in the main window, driven as the user drives them: an
// editor found by its tag, set, and left; then the design case, the queued change codes and the
// project's modified flag.

#include "anchor/ui/tests/ui_env.h"

#include <algorithm>
#include <filesystem>

#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest/QTest>

#include "anchor/ui/class_registry.h"
#include "anchor/ui/page_forms.h"
#include "app/forms/control_tag.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "calc/plausibility.h"
#include "calc/result.h"
#include "core/format/number_format.h"
#include "model/anchors/duebel_tr029.h"

namespace anchor::ui::test {
namespace {

using model::TAnchorArrangement;
using Codes = std::vector<std::int32_t>;

// Drives the pages through real widgets and compares three traces of each edit: the value in the
// design case, the change codes collected in FCodes, and the project's modified flag. Start builds
// and activates the window and then wipes codes and flag, so that a test sees only what its own
// steps cause. Type, Pick, Click and the two popup helpers act like a user, while Case and Group
// give direct access to the model. A value set directly there reaches the editors only through
// Reload, which wipes the traces again. Start comes before any other helper of this class.
class InputPages : public TWindowTest {
 protected:
  // Reset comes last, after the window is shown and the tab switched, so that codes or a flag from
  // these steps do not count as part of the test. StoreAciImperial, where a test uses it, is
  // called before Start.
  TfrmAnchorMain& Start(int aTab = 1) {
    TfrmAnchorMain& w = StartWindow();
    ShowActive(w);
    RecordCodes();
    w.SetTabIndex(aTab);
    Reset();
    return w;
  }
  void Reset() {
    FCodes.clear();
    FDM->Project()->SetChanged(false);
  }
  // The position is looked up at each call and not kept, so lambdas that read through Case() see
  // the current position even after a project has been loaded.
  app::TAnchorPosition& Case() { return *FDM->GetCurrentPosition(); }
  app::TAnchorGroup& Group() { return Case().Geometry().AnchorGroup(); }
  // The case changed behind the pages' back, as a loaded file changes it.
  void Reload() {
    // The notification makes the pages read the case anew. Reset follows because the notification
    // itself can leave codes behind, which a later comparison of FCodes would count.
    FWindow->NotifyChange(3, false);
    Reset();
  }

  template <class T>
  T* Editor(int aTag) {
    // The pages are searched in this order and the first match wins. Editors on tabs that are not
    // shown are found too, so finding one does not mean that it can take the focus.
    for (QObject* root : {static_cast<QObject*>(FWindow->FormMaterial()), static_cast<QObject*>(FWindow->FormGeometry()),
                          static_cast<QObject*>(FWindow->FormAnchorPlate()), static_cast<QObject*>(FWindow->FormLoads())})
      if (T* editor = app::FindByTag<T>(root, aTag)) return editor;
    // ASSERT_ macros need a function that returns void, so this one records the failure and hands
    // back null; Type, Pick and Click check for that.
    ADD_FAILURE() << "no editor with tag " << aTag;
    return nullptr;
  }

  // Into the editor, the text typed over the selection, Enter to leave it.
  void Type(int aTag, const QString& aText) {
    auto* edit = Editor<app::TcxCurrencyEdit>(aTag);
    // A failed ASSERT_ leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::TabFocusReason);
    // Only a visible editor in the active window gets the focus. The tests therefore switch to the
    // editor's tab before they type; a field hidden by its page fails here as well.
    ASSERT_TRUE(edit->hasFocus());
    // Without the selection the keys would be inserted into the formatted text, for example into
    // "120,5 mm", and not replace it.
    edit->selectAll();
    QTest::keyClicks(edit, aText);
    QTest::keyClick(edit, Qt::Key_Return);
    // Callers read the case right after this helper, so it insists that the editor has really been
    // left and its text dealt with.
    ASSERT_FALSE(edit->hasFocus());
  }
  // The item picked from the open list (also the one selected already).
  void Pick(int aTag, int aIndex) {
    auto* combo = Editor<app::TcxComboBox>(aTag);
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::TabFocusReason);
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    // This only moves the highlight in the list. The Return key sent to the view then makes the
    // choice, so that picking the current item again still counts as a user's pick; setting the
    // index on the combo box itself would skip that path.
    combo->view()->setCurrentIndex(combo->model()->index(aIndex, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_FALSE(combo->view()->isVisible());
  }
  void Click(int aTag) {
    auto* box = Editor<app::TcxCheckBox>(aTag);
    ASSERT_NE(box, nullptr);
    // The point near the left edge at half height meets the check mark even where the widget is
    // much wider than its caption.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  }
  // The arrangement picked in the gallery of the open chooser.
  void PickArrangement(TAnchorArrangement aArrangement) {
    TfrmGeometry& page = *FWindow->FormGeometry();
    page.icbAnchorGroupArrangement->showPopup();
    ASSERT_TRUE(page.icbAnchorGroupArrangement->PopupVisible());
    // The item is looked up by the number of the arrangement, not by its place in the gallery, so
    // the order of the pictures does not matter here.
    QListWidgetItem* item = page.ArrangementItem(static_cast<int>(aArrangement));
    ASSERT_NE(item, nullptr);
    QListWidget* gallery = page.gcAnchorGroupArrangement;
    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the list widget. PickTemperature does the same with its grid.
    QTest::mouseClick(gallery->viewport(), Qt::LeftButton, {}, gallery->visualItemRect(item).center());
    EXPECT_FALSE(page.icbAnchorGroupArrangement->PopupVisible());
  }
  // The range in that row of the open temperature popup, clicked.
  void PickTemperature(int aRow) {
    TfrmMaterial& page = *FWindow->FormMaterial();
    page.edtTemperatureRange->DropDown();
    ASSERT_TRUE(page.edtTemperatureRange->DroppedDown());
    QTableView* grid = page.grdTemperatureRange;
    // The row is also the index into TemperatureRanges(), as the grid shows the list in its own
    // order; tests rely on this when they compare row 0 with ranges[0].
    const QRect cell = grid->visualRect(grid->model()->index(aRow, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(page.edtTemperatureRange->DroppedDown());
  }
  // The texts are copied, so the rows stay usable after a later edit has changed the result's
  // list.
  std::vector<std::string> Panel() const {
    std::vector<std::string> rows;
    for (const calc::TDuebelPlausibilityItem* item : *FDM->Result()->PlausibilityGlobalList()) rows.push_back(item->Text());
    return rows;
  }
  // Any row that contains the part counts, upper and lower case being distinct. A short part makes
  // a strict check for absence: no row with "temperature range" in it may be left, whatever else
  // it says.
  bool PanelHas(const std::string& aPart) const {
    for (const std::string& row : Panel())
      if (row.find(aPart) != std::string::npos) return true;
    return false;
  }
};

// --- editors by tag ---------------------------------------------------------------------

TEST_F(InputPages, TheZoneMarksModifiedOnEveryPickOtherListsOnlyOnAChange) {
  Start();
  // The start value is set so that the first pick is a real change: item 1 of the zone list means
  // not cracked.
  Case().Material().SetIsCracked(true);
  Reload();
  Pick(tagZone, 1);
  EXPECT_FALSE(Case().Material().IsCracked());
  EXPECT_EQ(FCodes, Codes{tagZone});
  EXPECT_TRUE(FDM->Project()->Changed());
  Reset();
  // IsCracked stays false here, yet the code is queued and the flag set. The strength list below
  // behaves the other way: its stored item picked again leaves no trace.
  Pick(tagZone, 1);  // the same item again
  EXPECT_EQ(FCodes, Codes{tagZone});
  EXPECT_TRUE(FDM->Project()->Changed());

  Reset();
  auto* strength = Editor<app::TcxComboBox>(tagCompressiveStrength);
  const int stored = strength->currentIndex();
  // An index of -1 means that nothing is selected; Pick would then have no row to highlight.
  ASSERT_GE(stored, 0);
  Pick(tagCompressiveStrength, stored);
  EXPECT_TRUE(FCodes.empty());
  EXPECT_FALSE(FDM->Project()->Changed());
  Pick(tagCompressiveStrength, 4);  // C40/50
  EXPECT_EQ(Case().Material().EC_CompressiveStrength(), model::TMemberStrengthClassType::C40_50);
  EXPECT_EQ(FCodes, Codes{tagCompressiveStrength});
}

// A length beyond its limits is refused: the case keeps its value and the panel names the
// field and its limits (metric: 0 ... 1000 mm, one decimal) until a value within them is typed.
TEST_F(InputPages, TypedLengthsBeyondTheLimitsAreRefusedAndThePanelNamesTheFieldUntilAValueFits) {
  Start(2);
  // The value before the edit is remembered, not assumed, so the check holds for whatever
  // thickness a new project has.
  const double before = Case().Geometry().Concrete().Thickness().Value();
  Type(tagConcreteThickness, "1200");
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), before);
  // Nothing written: only the panel hears of it.
  EXPECT_EQ(FCodes, (Codes{12}));
  // A refused text stays as typed, without a unit, whereas an accepted one is shown formatted like
  // "120,5 mm".
  EXPECT_EQ(Editor<app::TcxCurrencyEdit>(tagConcreteThickness)->text(), "1200");
  EXPECT_EQ(Editor<app::TcxCurrencyEdit>(tagConcreteThickness)->LimitHint(),
            "Concrete thickness: the entered value 1200 lies outside the limits 0.0 mm … 1000.0 mm. No calculation "
            "runs until a value within the limits is entered.");
  EXPECT_TRUE(PanelHas("Concrete thickness: the entered value 1200 lies outside the limits 0.0 mm … 1000.0 mm."));
  Reset();
  // A second refused value renews the finding: the row now names 5000, while the case still holds
  // the thickness from the start.
  Type(tagConcreteThickness, "5000");
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), before);
  EXPECT_TRUE(PanelHas("Concrete thickness: the entered value 5000 lies outside"));

  // The lower limit is checked like the upper one; -5 is neither raised to 0 nor stored.
  Type(tagConcreteThickness, "-5");
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), before);
  EXPECT_TRUE(PanelHas("Concrete thickness: the entered value -5 lies outside the limits 0.0 mm … 1000.0 mm."));

  Type(tagConcreteThickness, "300");
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), 300.0);
  // The part holds the field's name only, so this fails if either kind of finding about the
  // thickness is left after 300 was accepted.
  EXPECT_FALSE(PanelHas("Concrete thickness"));
  // Eccentricities go from -L to L.
  const double y = Case().Profile().PositionY().Value();
  // Here -1500 is refused because it lies below -1000, not because it is negative.
  Type(tagEccentricityY, "-1500");
  EXPECT_DOUBLE_EQ(Case().Profile().PositionY().Value(), y);
  EXPECT_TRUE(PanelHas("Position y: the entered value -1500 lies outside the limits -1000.0 mm … 1000.0 mm."));
}

// Lengths below 0 are refused, not taken as 0: the case keeps its value and the field says why.
TEST_F(InputPages, NegativeEdgeDistancesAndPlateSizesAreRefused) {
  Start(2);
  // The distance field is hidden while its edge flag is off, and Type needs a field that can take
  // the focus. Reload brings the flag set here to the page.
  Case().Geometry().Concrete().SetEdgeLeft(true);
  Reload();
  struct TCase {
    int Tab, Tag;
    // A function rather than a number, since the same value is read before and after the edit.
    std::function<double()> Value;
  };
  const TCase cases[] = {
      {2, tagEdgeDistanceLeft, [this] { return Case().Geometry().Concrete().EdgeDistanceLeft().Value(); }},
      {3, tagPlateWidth, [this] { return Case().Geometry().AnchorPlate().Width().Value(); }},
      {3, tagPlateLength, [this] { return Case().Geometry().AnchorPlate().Length().Value(); }},
      {3, tagPlateThickness, [this] { return Case().Geometry().AnchorPlate().Thickness().Value(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tag);
    // The plate's fields are on another tab than the edge distance, and Type asserts the focus, so
    // the tab has to come first.
    FWindow->SetTabIndex(c.Tab);
    const double before = c.Value();
    Type(c.Tag, "-50");
    EXPECT_DOUBLE_EQ(c.Value(), before);
    // Only the part common to all four fields is compared, as each hint begins with the name of
    // its own field.
    EXPECT_TRUE(Editor<app::TcxCurrencyEdit>(c.Tag)->LimitHint().contains(
        "the entered value -50 lies outside the limits 0.0 mm … 1000.0 mm"))
        << Editor<app::TcxCurrencyEdit>(c.Tag)->LimitHint().toStdString();
  }
}

// Unlike a number beyond the limits, such text yields no value at all. Each field is driven
// through two refusals and one accepted number, which has to clear the finding before the next
// field's turn.
TEST_F(InputPages, TextThatIsNoNumberHoldsTheCalculationBackAndThePanelNamesTheField) {
  TfrmAnchorMain& w = Start(2);
  struct TCase {
    int Tab, Tag;
    const char* Field;
    std::function<double()> Value;
  };
  const TCase cases[] = {
      {2, tagConcreteThickness, "Concrete thickness", [this] { return Case().Geometry().Concrete().Thickness().Value(); }},
      {3, 2014, "Anchor plate thickness", [this] { return Case().Geometry().AnchorPlate().Thickness().Value(); }},
      {4, 3002, "N_d", [this] { return Case().Loads().N_u().Value(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Field);
    w.SetTabIndex(c.Tab);
    // The program's culture writes "5.5": a comma separates thousands there and is no
    // decimal separator, so "5,5" is no number.
    for (const char* typed : {"5,5", "5x"}) {
      SCOPED_TRACE(typed);
      // "5x" shows that a number followed by something else is not cut down to 5; the whole text
      // has to be readable.
      Type(c.Tag, typed);
      EXPECT_TRUE(PanelHas(std::string(c.Field) + ": the entered text " + typed + " is not a number."));
      EXPECT_FALSE(w.CanCalculate());
      EXPECT_FALSE(w.Action(15)->isEnabled());
    }
    Type(c.Tag, "5.5");
    EXPECT_DOUBLE_EQ(c.Value(), 5.5);
    // No field is named here: a finding left by any field would also keep CanCalculate false and
    // spoil the cases after this one.
    EXPECT_FALSE(PanelHas("is not a number"));
    EXPECT_TRUE(w.CanCalculate());
  }
  // A new project forgets what was typed.
  w.SetTabIndex(2);
  Type(tagConcreteThickness, "abc");
  EXPECT_TRUE(PanelHas("the entered text abc is not a number"));
  // Nobody has corrected the text; reading the case anew is enough to drop it together with its
  // finding.
  Reload();
  EXPECT_FALSE(PanelHas("the entered text abc is not a number"));
}

// "abc" typed over an edge distance of 120,5 mm (a German session): the case keeps 120,5 and
// so does a saved file; the text stays in the field, marked, with the panel's finding and the
// calculation held back, and the field's tooltip says what the panel says. It stays through
// an edit of another field and shows again for editing; a number typed then replaces it.
TEST_F(InputPages, TextThatIsNoNumberLeavesTheCaseItsValueAndStaysInTheField) {
  TfrmAnchorMain& w = Start(2);
  // The format settings are shared by the whole process. The destructor puts them back however the
  // test ends, also when a failed ASSERT_ returns early, so that later tests do not inherit the
  // decimal comma.
  struct TGerman {
    core::TFormatSettings Before = core::GetFormatSettings();
    TGerman() { core::SetFormatSettings({u',', u'.'}); }
    ~TGerman() { core::SetFormatSettings(Before); }
  } german;
  // Reads through Case() each time, which keeps it valid after LoadProject further down.
  auto edge = [this] { return Case().Geometry().Concrete().EdgeDistanceLeft().Value(); };
  Case().Geometry().Concrete().SetEdgeLeft(true);
  Reload();
  Type(tagEdgeDistanceLeft, "120,5");
  ASSERT_DOUBLE_EQ(edge(), 120.5);
  // The pointer is used up to the end of the test, also after the project was loaded: loading
  // refills the same editor and does not build a new one.
  app::TcxCurrencyEdit* field = Editor<app::TcxCurrencyEdit>(tagEdgeDistanceLeft);
  ASSERT_EQ(field->text(), "120,5 mm");
  // Entering 120,5 was itself an edit with a code and a modified flag. Both have to go before the
  // refused text can be shown to leave none.
  Reset();

  Type(tagEdgeDistanceLeft, "abc");
  // Gives the whole row, not just yes or no, because the row's beginning and the tooltip are
  // compared with it; an empty string means that there is no such finding.
  auto finding = [this]() -> std::string {
    for (const std::string& row : Panel())
      if (row.find("the entered text abc is not a number") != std::string::npos) return row;
    return {};
  };
  // The full picture of a refused text, used three times: right after typing, after an edit of
  // another field, and when typed again after loading. Its ASSERT_ leaves only the lambda.
  auto expectRefused = [&] {
    EXPECT_DOUBLE_EQ(edge(), 120.5);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(field->property("valueLimited").toBool());
    ASSERT_FALSE(finding().empty());
    // rfind with position 0 can match only at the start, so this says that the row begins with the
    // caption of the edge's check box, followed by a colon.
    EXPECT_EQ(finding().rfind(FWindow->FormGeometry()->chkEdgeLeft->text().toStdString() + ": ", 0), 0u) << finding();
    EXPECT_EQ(field->toolTip().toStdString(), finding());
    EXPECT_FALSE(w.CanCalculate());
    EXPECT_FALSE(w.Action(15)->isEnabled());
  };
  expectRefused();
  EXPECT_FALSE(FDM->Project()->Changed());
  // Only the field's own code must be missing. Other codes may be queued, since the panel has to
  // learn of the finding.
  EXPECT_TRUE(std::find(FCodes.begin(), FCodes.end(), tagEdgeDistanceLeft) == FCodes.end());

  // Another field edited: the text, the finding and the block stay.
  Type(tagConcreteThickness, "300");
  ASSERT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), 300.0);
  expectRefused();

  // Saved and opened again: the file holds 120,5.
  const std::filesystem::path file = FRoot / "edge.tqp";
  FScript->SaveNames.push_back(QString::fromStdString(file.string()));
  ASSERT_TRUE(w.SaveProject(true));
  // With 50 in memory, the 120,5 checked after loading can only come from the file and not from a
  // case left untouched.
  Case().Geometry().Concrete().EdgeDistanceLeft().SetValueInGlobalUnit(50.0, true);
  ASSERT_TRUE(w.LoadProject(QString::fromStdString(file.string())));
  EXPECT_DOUBLE_EQ(edge(), 120.5);
  EXPECT_EQ(field->text(), "120,5 mm");
  EXPECT_TRUE(finding().empty());

  // Typed again, then entered: the text is there to correct; a number replaces it.
  w.SetTabIndex(2);
  Type(tagEdgeDistanceLeft, "abc");
  expectRefused();
  // Entering and leaving without a key typed must not bring back the formatted 120,5, or the user
  // would lose the text to be corrected.
  field->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(field->text(), "abc");
  field->clearFocus();
  Type(tagEdgeDistanceLeft, "130");
  EXPECT_DOUBLE_EQ(edge(), 130.0);
  EXPECT_EQ(field->text(), "130,0 mm");
  EXPECT_TRUE(finding().empty());
  // The mark has to go together with the finding; a mark left behind would show an accepted value
  // as refused.
  EXPECT_FALSE(field->property("valueLimited").toBool());
  EXPECT_TRUE(w.CanCalculate());
}

// A typed separator counts as decimal when it is the culture's own, or when it is the other of
// comma and point and the culture does not group thousands with it.
TEST_F(InputPages, TheCulturesDecimalSeparatorIsReadAndTheOtherWhereItGroupsNoThousands) {
  Start(2);
  const core::TFormatSettings before = core::GetFormatSettings();
  struct TCase {
    // First the decimal separator, then the one for thousands.
    core::TFormatSettings Culture;
    const char* Typed;
    double Value;  // -1: no number
  };
  // With decimal comma and grouping point, "5.5" is no number; with decimal comma and grouping
  // blank the same text is 5.5, as the point has no other role there. "5.5,5" has two separators
  // that would both be decimal and is refused.
  const TCase cases[] = {
      {{u',', u'.'}, "5,5", 5.5},  {{u',', u'.'}, "5.5", -1}, {{u',', u' '}, "5.5", 5.5},
      {{u'.', u','}, "5,5", -1},   {{u'.', u' '}, "5,5", 5.5}, {{u',', u' '}, "5.5,5", -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    core::SetFormatSettings(c.Culture);
    // A readable value first: it clears the refused text of the case before and makes sure that a
    // 5.5 read below was not left over from there.
    Type(tagConcreteThickness, "300");
    Type(tagConcreteThickness, c.Typed);
    const double thickness = Case().Geometry().Concrete().Thickness().Value();
    const bool unreadable = PanelHas("is not a number");
    // Value and finding have been read by now, so the settings go back before the checks, and
    // nothing after the loop runs under a foreign culture.
    core::SetFormatSettings(before);
    // For refused text only the finding is checked; the thickness is then still the 300 typed
    // before.
    if (c.Value < 0) {
      EXPECT_TRUE(unreadable);
    } else {
      EXPECT_DOUBLE_EQ(thickness, c.Value);
      EXPECT_FALSE(unreadable);
    }
  }
}

// One step is a quarter turn: 270 plus 90 gives 360 and -270 minus 90 gives -360. Both are stored
// and shown as 0.
TEST_F(InputPages, AFullTurnOfTheGroupFoldsToNoTurn) {
  Start(2);
  Group().SetArrangement(TAnchorArrangement::da2_0);
  struct TCase {
    double From;
    bool Up;
  };
  for (const TCase& c : {TCase{270, true}, TCase{-270, false}}) {
    SCOPED_TRACE(c.From);
    Group().SetRotationAngle(c.From);
    Reload();
    app::TcxSpinEdit* spin = Editor<app::TcxSpinEdit>(tagAnchorGroupRotationAngle);
    // The editor has to show the angle as stored. -270 is not turned into 90 on loading, otherwise
    // the step down would lead to 0 without any full turn.
    ASSERT_DOUBLE_EQ(spin->value(), c.From);
    if (c.Up) spin->stepUp();
    else spin->stepDown();
    EXPECT_DOUBLE_EQ(Group().RotationAngle(), 0.0);
    EXPECT_DOUBLE_EQ(spin->value(), 0.0);
    // Comparing the vectors checks the order and the number of the codes as well, so a second
    // notification for the same step would fail here.
    EXPECT_EQ(FCodes, (Codes{tagAnchorGroupRotationAngle, 11}));
    EXPECT_TRUE(FDM->Project()->Changed());
  }
}

TEST_F(InputPages, APairPickedWithoutPlateBringsThePlateAndMarksTheProject) {
  TfrmAnchorMain& w = Start(2);
  // A new project may show its plate, so it is switched off first; otherwise the check that the
  // pair brings it would prove nothing.
  Case().Geometry().AnchorPlate().SetVisible(false);
  Reload();
  // Picking an arrangement that is set already does nothing, as the end of this test shows, so the
  // start has to be another one.
  ASSERT_EQ(Group().Arrangement(), TAnchorArrangement::da1_0);
  PickArrangement(TAnchorArrangement::da2_0);
  EXPECT_EQ(Group().Arrangement(), TAnchorArrangement::da2_0);
  EXPECT_TRUE(Case().Geometry().AnchorPlate().Visible());
  // Bringing the plate is announced before the arrangement itself. The sequence is part of what is
  // tested, not only the set of codes.
  EXPECT_EQ(FCodes, (Codes{3, 12, tagAnchorGroupArrangement, 11}));
  EXPECT_TRUE(FDM->Project()->Changed());
  EXPECT_TRUE(w.windowTitle().endsWith("*"));
  EXPECT_EQ(w.FormGeometry()->icbAnchorGroupArrangement->currentText(), "Anchor pair without slotted holes");
  // Reloaded through 2016: the pair's spacing shows.
  EXPECT_EQ(Editor<app::TcxCurrencyEdit>(tagAnchorSpacingY1)->Value(), Group().Achsabstand_Sy1().Value());

  // The arrangement already set only closes the popup.
  Reset();
  PickArrangement(TAnchorArrangement::da2_0);
  EXPECT_TRUE(FCodes.empty());
  EXPECT_FALSE(FDM->Project()->Changed());
}

// --- material cases -----------------------------------------------------------------------

TEST_F(InputPages, TheStrengthListFollowsTheDesignMethodAndKeepsTheOtherClass) {
  Start();
  auto* strength = Editor<app::TcxComboBox>(tagCompressiveStrength);
  ASSERT_EQ(strength->count(), 7);
  EXPECT_EQ(strength->itemText(0), "C20/25");
  // The case keeps one strength class for each family of design methods. Both are set to known
  // values here to show that switching the method changes the list but neither value.
  Case().Material().SetEC_CompressiveStrength(model::TMemberStrengthClassType::C30_37);
  Case().Material().SetACI_CompressiveStrength(model::TACI_ConcreteCompressiveStrength::ccs4000);
  Case().SetDesignMethod(model::TVerfahrenSelect::veACI318);
  Case().SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
  Reload();
  ASSERT_EQ(strength->count(), 12);  // 2500 to 8000 psi
  EXPECT_TRUE(strength->itemText(0).startsWith("2500 psi"));
  // The item's data holds the number of the class, which need not be its row in the list.
  EXPECT_EQ(strength->currentData().toInt(), static_cast<int>(model::TACI_ConcreteCompressiveStrength::ccs4000));
  EXPECT_EQ(Case().Material().EC_CompressiveStrength(), model::TMemberStrengthClassType::C30_37);
  EXPECT_TRUE(FCodes.empty());

  Case().Material().SetACI_CompressiveStrength(model::TACI_ConcreteCompressiveStrength::ccs8500);
  Reload();
  // 8500 psi lies beyond the last row. The list then selects nothing and does not move to the
  // nearest class, and the case keeps its value.
  EXPECT_EQ(strength->currentIndex(), -1);
  EXPECT_EQ(Case().Material().ACI_CompressiveStrength(), model::TACI_ConcreteCompressiveStrength::ccs8500);
}

TEST_F(InputPages, UnderACI318TheRangesComeFromTheAdhesiveAnchorsDataSets) {
  // Comes before Start, so that the window is built with these data in place.
  StoreAciImperial();
  TfrmAnchorMain& w = Start();
  // The ranges are collected from the anchors in this list; if it were missing or empty, the count
  // below would fail without saying why.
  ASSERT_TRUE(FDM->CurrentAnchorList_ACI() && FDM->CurrentAnchorList_ACI()->Count() > 0);
  // The sample's imperial sets: 110 / 75 °F and 176 / 110 °F, each offered by several anchors.
  const TTemperatureRangeList& ranges = w.FormMaterial()->TemperatureRanges();
  // Exactly two although several anchors offer each pair, since the list takes a pair only once.
  ASSERT_EQ(ranges.Count(), 2u);
  EXPECT_EQ(ranges[0]->MaxShortTermTemperature().Value(), 110.0);
  EXPECT_EQ(ranges[0]->MaxLongTermTemperature().Value(), 75.0);
  EXPECT_EQ(ranges[1]->MaxShortTermTemperature().Value(), 176.0);
  EXPECT_FALSE(w.FormMaterial()->lgTemperatureRange->isHidden());
  EXPECT_EQ(w.FormMaterial()->chkReinforcementShearStirrups->text(),
            "Enclosed in stirrups with distance of no more than 4 inches");
}

TEST_F(InputPages, ImperialLengthsEndAtFortyInches) {
  StoreAciImperial();
  Start(2);
  const double thickness = Case().Geometry().Concrete().Thickness().Value();
  Type(tagConcreteThickness, "50");
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), thickness);
  // The upper limit itself is still allowed: 50 is refused, 40 is stored.
  Type(tagConcreteThickness, "40");
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().Thickness().Value(), 40.0);
  const double z = Group().PositionZ().Value();
  Type(tagAnchorGroupEccentricityZ, "-41");
  EXPECT_DOUBLE_EQ(Group().PositionZ().Value(), z);
  // The part ends after "-40.", which leaves the number of decimals open.
  EXPECT_TRUE(PanelHas("Eccentricity z: the entered value -41 lies outside the limits -40."));
}

TEST_F(InputPages, ASubmergedConditionUnderTR029SelectsNothing) {
  Start();
  // The value is set past the page, because none of the three items offered under TR 029 stands
  // for it.
  Case().Material().SetACI_ConcreteCondition(model::TACI_ConcreteCondition::ccSubmerged);
  Reload();
  auto* condition = Editor<app::TcxComboBox>(tagInstallationCondition);
  EXPECT_EQ(condition->count(), 3);
  // No selection is the faithful display of a value outside the list; selecting some item instead
  // would show a condition that the case does not have.
  EXPECT_EQ(condition->currentIndex(), -1);
  EXPECT_EQ(Case().Material().ACI_ConcreteCondition(), model::TACI_ConcreteCondition::ccSubmerged);
}

TEST_F(InputPages, ClearingShearReinforcementHidesTheStirrupsAndKeepsThem) {
  TfrmAnchorMain& w = Start();
  Case().SetDesignMethod(model::TVerfahrenSelect::veACI318);
  Case().SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
  // Both flags are set, so that clearing the first could also have wiped the second.
  Case().Material().SetIsReinforcementShear(true);
  Case().Material().SetIsReinforcementShearStirrups(true);
  Reload();
  TfrmMaterial& page = *w.FormMaterial();
  EXPECT_FALSE(page.liReinforcementShearStirrups->isHidden());
  Click(tagReinforcementShear);
  EXPECT_FALSE(Case().Material().IsReinforcementShear());
  EXPECT_EQ(FCodes, Codes{tagReinforcementShear});
  EXPECT_TRUE(page.liReinforcementShearStirrups->isHidden());
  // Only the editor disappears; the flag below it remains in the case, as it does with an edge
  // distance whose edge is switched off.
  EXPECT_TRUE(Case().Material().IsReinforcementShearStirrups());
  // ACI 318 rows; the TR 029 reinforcement lists are gone.
  EXPECT_FALSE(page.lgInspection->isHidden());
  EXPECT_TRUE(page.lgConcreteReinforcement->isHidden());
}

TEST(MaterialEditors, ARegisteredBinderReplacesThePlainOne) {
  // This test has no window fixture, and widgets cannot be created without an application object.
  EnsureApplication();
  // Adds nothing to its base. Its only use is to be a type of its own that typeid can tell apart.
  struct TOwnEditors : TMaterialEditors {};
  {
    std::unique_ptr<TfrmMaterial> page(app::TfrmCustom::Create<TfrmMaterial>(nullptr));
    const auto& editors = page->Editors();
    // editors is a reference to a polymorphic object, so typeid gives the type of the object and
    // not the declared one.
    EXPECT_EQ(typeid(editors), typeid(TMaterialEditors));
  }
  // Registering affects pages created from now on, which is why a second page is created after it.
  TClassRegistry::Register<TMaterialEditors>([](const TValueArray&) { return std::make_unique<TOwnEditors>(); });
  std::unique_ptr<TfrmMaterial> page(app::TfrmCustom::Create<TfrmMaterial>(nullptr));
  const auto& editors = page->Editors();
  EXPECT_EQ(typeid(editors), typeid(TOwnEditors));
  // The registry is static and would otherwise go on giving these editors to the pages of later
  // tests in the same process.
  TClassRegistry::Unregister<TMaterialEditors>();
}

// --- temperatures ---------------------------------------------------------------------------

TEST(TemperatureRanges, OnePairOnceSortedByShortThenLongTerm) {
  // The unit catalogue is global; a test that ran before may have left other units, in which the
  // plain numbers below would mean something else.
  core::TUnitCatalogue::RestoreStartState();
  TTemperatureRangeList list;
  EXPECT_NE(list.AddTemperatureRange(80, 50), nullptr);
  EXPECT_NE(list.AddTemperatureRange(40, 24), nullptr);
  // Null tells the caller that the pair is known and nothing was added. The next line shows that
  // an equal short-term value alone does not make a duplicate.
  EXPECT_EQ(list.AddTemperatureRange(80, 50), nullptr);  // a second product with the same pair
  EXPECT_NE(list.AddTemperatureRange(80, 40), nullptr);
  EXPECT_TRUE(list.HasTemperatureRange(40, 24));
  // The comparison is not rounded to whole degrees.
  EXPECT_FALSE(list.HasTemperatureRange(40, 24.5));
  // Adding does not keep the order; the pairs came in as 80 | 50, 40 | 24, 80 | 40, and the list
  // is sorted only on request.
  list.Sort();
  ASSERT_EQ(list.Count(), 3u);
  const double expected[][2] = {{40, 24}, {80, 40}, {80, 50}};
  for (std::size_t i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list[i]->MaxShortTermTemperature().Value(), expected[i][0]);
    EXPECT_EQ(list[i]->MaxLongTermTemperature().Value(), expected[i][1]);
  }
}

TEST_F(InputPages, InMetricUnitsTheUpperEndOfTheImperialRangeIsInTheNextRange) {
  StoreAciImperial();
  TfrmAnchorMain& w = Start();
  app::TMaterial& m = Case().Material();
  // 110 °F | 75 °F = 43.33 °C | 23.89 °C: beyond the metric 43 | 24 °C, inside 80 | 43 °C.
  m.MaxShortTermTemperature().SetValueAndUnit(110, core::TTemperatureUnit::tu_GradFahrenheit);
  m.MaxLongTermTemperature().SetValueAndUnit(75, core::TTemperatureUnit::tu_GradFahrenheit);
  // Switched after the temperatures are stored, so that values entered in Fahrenheit meet ranges
  // given in Celsius. A comparison of the bare numbers would hold 110 against 43.
  w.SetUnitSystem(model::TUnitSystem::usMetric);
  Reload();
  const TTemperatureRange* shown = w.FormMaterial()->GetSelectedTemperatureRange();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->MaxShortTermTemperature().Value(), 80.0);
  EXPECT_EQ(shown->MaxLongTermTemperature().Value(), 43.0);
  EXPECT_FALSE(PanelHas("temperature range"));
}

TEST_F(InputPages, TheGridMarksTheRangeTheCalculationTakesAndLoadingNeverRewritesTheCase) {
  TfrmAnchorMain& w = Start();
  TfrmMaterial& page = *w.FormMaterial();
  // The reference is kept through all reloads below: the list object stays while its contents are
  // rebuilt, so its elements have to be fetched anew each time.
  const TTemperatureRangeList& ranges = page.TemperatureRanges();
  // The sample's TR 029 products: 40 | 24 °C, 80 | 50 °C and 120 | 72 °C.
  ASSERT_EQ(ranges.Count(), 3u) << "the sample products offer temperature ranges";
  // The grid shows the list's order: short-term, then long-term maximum.
  QTableView* grid = page.grdTemperatureRange;
  ASSERT_EQ(grid->model()->rowCount(), static_cast<int>(ranges.Count()));
  for (std::size_t i = 1; i < ranges.Count(); ++i)
    EXPECT_LT(TTemperatureRangeComparer().Compare(*ranges[i - 1], *ranges[i]), 0);
  // A candidate that offers all three ranges, which its calculation and checks choose from.
  const model::TDuebel_TR029* candidate = nullptr;
  for (model::TCustomDuebelEU* d : *FDM->CurrentAnchorList_EU())
    if (const auto* tr029 = dynamic_cast<const model::TDuebel_TR029*>(d); !candidate && tr029 &&
                                                                          tr029->Temperaturbereiche().Count() == 3)
      candidate = tr029;
  ASSERT_NE(candidate, nullptr);

  app::TMaterial& m = Case().Material();
  // The narrowest range that holds both stored temperatures, above a maximum by more than
  // rounding noise is outside it; -1: none holds them.
  const struct {
    double Short, Long;
    int Range;
  } cases[] = {
      {40, 24, 0},  {40.6, 23.6, 1},           // a degree's tolerance would have said 40 | 24
      {35, 30, 1},  {43, 20, 1},               // 30 °C long-term is beyond 24; the new project's default
      {80 + 1e-13, 50, 1}, {119, 72, 2},
      {121, 50, -1}, {100, 73, -1},
  };
  for (const auto& c : cases) {
    // to_string prints six decimals, so the case of 80 + 1e-13 appears as 80.000000 in a failure
    // message.
    SCOPED_TRACE(std::to_string(c.Short) + " | " + std::to_string(c.Long));
    m.MaxShortTermTemperature().SetValueInGlobalUnit(c.Short, true);
    m.MaxLongTermTemperature().SetValueInGlobalUnit(c.Long, true);
    Reload();
    // Every load rebuilds the list from the products, and never writes the case.
    const TTemperatureRange* shown = page.GetSelectedTemperatureRange();
    // Compares pointers: the selected range has to be the element of the list itself, not an equal
    // copy.
    EXPECT_EQ(shown, c.Range < 0 ? nullptr : ranges[static_cast<std::size_t>(c.Range)]);
    // Exact equality on purpose. For 80 + 1e-13 it also shows that the stored value was not pulled
    // to the 80 of the selected range.
    EXPECT_EQ(m.MaxShortTermTemperature().Value(), c.Short);
    EXPECT_EQ(m.MaxLongTermTemperature().Value(), c.Long);
    EXPECT_EQ(PanelHas("temperature range"), c.Range < 0);
    const model::TTemperaturbereichTR029* calculated = candidate->Temperaturbereiche().GetTemperaturbereich(c.Short, c.Long);
    // Page and calculation have to agree on whether a range exists at all. ASSERT_ is needed
    // because calculated is dereferenced below on the strength of shown.
    ASSERT_EQ(calculated != nullptr, shown != nullptr);
    if (shown) {
      EXPECT_EQ(calculated->KurzzeitTemperatur(), shown->MaxShortTermTemperature().Value());
      EXPECT_EQ(calculated->LangzeitTemperatur(), shown->MaxLongTermTemperature().Value());
    }
  }
  EXPECT_FALSE(FDM->Project()->Changed());

  // No offered range: the values stay, nothing is focused, the panel says so.
  m.MaxShortTermTemperature().SetValueInGlobalUnit(333, true);
  m.MaxLongTermTemperature().SetValueInGlobalUnit(222, true);
  Reload();
  EXPECT_EQ(page.GetSelectedTemperatureRange(), nullptr);
  EXPECT_EQ(m.MaxShortTermTemperature().Value(), 333);
  EXPECT_EQ(m.MaxLongTermTemperature().Value(), 222);
  EXPECT_FALSE(FDM->Project()->Changed());
  EXPECT_TRUE(PanelHas("The stored temperature range 333 °C | 222 °C lies within none of"));

  // A pick takes the range, marks the project and the warning goes.
  PickTemperature(0);
  // A pick writes both maxima of the range into the case; this is the one step of the test in
  // which the page changes the temperatures.
  EXPECT_EQ(m.MaxShortTermTemperature().Value(), ranges[0]->MaxShortTermTemperature().Value());
  EXPECT_EQ(m.MaxLongTermTemperature().Value(), ranges[0]->MaxLongTermTemperature().Value());
  EXPECT_EQ(FCodes, Codes{tagTemperatureRange});
  EXPECT_TRUE(FDM->Project()->Changed());
  EXPECT_FALSE(PanelHas("temperature range"));
  EXPECT_EQ(page.edtTemperatureRange->text(),
            QString::fromStdString(m.MaxShortTermTemperature().AsString(true, false, false, 0) + " | " +
                                   m.MaxLongTermTemperature().AsString(true, false, false, 0)));
}

// --- visibility ---------------------------------------------------------------------------

TEST_F(InputPages, SpacingsFollowTheRotationAndEdgeDistancesTheirFlags) {
  TfrmAnchorMain& w = Start(2);
  TfrmGeometry& page = *w.FormGeometry();
  Group().SetArrangement(TAnchorArrangement::da2_0);
  // Turned by 90 degrees, the pair's only spacing runs along z, so the page has to offer Z1; after
  // the step back to 0 it offers Y1.
  Group().SetRotationAngle(90);
  Reload();
  // Gives Y1, Y2, Z1, Z2. isHidden knows only the widget's own state, so a field counts as shown
  // only if its surrounding group is not hidden either.
  auto shown = [&page] {
    return std::vector<bool>{!page.lgAnchorSpacingY1->isHidden() && !page.lgAnchorSpacingY->isHidden(),
                             !page.lgAnchorSpacingY2->isHidden() && !page.lgAnchorSpacingY->isHidden(),
                             !page.lgAnchorSpacingZ1->isHidden() && !page.lgAnchorSpacingZ->isHidden(),
                             !page.lgAnchorSpacingZ2->isHidden() && !page.lgAnchorSpacingZ->isHidden()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
  Editor<app::TcxSpinEdit>(tagAnchorGroupRotationAngle)->stepDown();
  EXPECT_DOUBLE_EQ(Group().RotationAngle(), 0.0);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));

  Case().Geometry().Concrete().SetEdgeLeft(true);
  // The distance gets a known value so that its survival can be checked after the edge is switched
  // off.
  Case().Geometry().Concrete().EdgeDistanceLeft().SetValueInGlobalUnit(120, true);
  Reload();
  EXPECT_FALSE(page.edtEdgeDistanceLeft->isHidden());
  Click(tagEdgeLeft);
  EXPECT_FALSE(Case().Geometry().Concrete().EdgeLeft());
  EXPECT_EQ(FCodes, (Codes{tagEdgeLeft, 11}));
  EXPECT_TRUE(page.edtEdgeDistanceLeft->isHidden());
  // Switching the edge off hides the distance but does not set it to 0.
  EXPECT_DOUBLE_EQ(Case().Geometry().Concrete().EdgeDistanceLeft().Value(), 120.0);
}

// --- no data lost ---------------------------------------------------------------------------

TEST_F(InputPages, EveryEditOfThePagesLeadsToTheSaveQuestionOnClose) {
  TfrmAnchorMain& w = Start();
  struct TEdit {
    const char* Name;
    int Tab;
    std::function<void()> Do;
  };
  // All edits run in one project and build on one another: the spacing is typed into the group of
  // four picked two entries before. The zone and temperature entries look at the present state
  // first, so that they pick something else.
  const std::vector<TEdit> edits = {
      {"zone", 1, [this] { Pick(tagZone, Case().Material().IsCracked() ? 1 : 0); }},
      {"strength", 1, [this] { Pick(tagCompressiveStrength, 5); }},
      {"splitting", 1, [this] { Click(tagReinforcementSplitting); }},
      {"temperature", 1, [this] { PickTemperature(FWindow->FormMaterial()->GetSelectedTemperatureRange() ? 1 : 0); }},
      {"thickness", 2, [this] { Type(tagConcreteThickness, "321"); }},
      {"edge", 2, [this] { Click(tagEdgeTop); }},
      {"arrangement", 2, [this] { PickArrangement(TAnchorArrangement::da4_0); }},
      {"rotation", 2, [this] { Editor<app::TcxSpinEdit>(tagAnchorGroupRotationAngle)->stepUp(); }},
      {"spacing", 2, [this] { Type(tagAnchorSpacingY1, "210"); }},
  };
  for (const TEdit& edit : edits) {
    SCOPED_TRACE(edit.Name);
    w.SetTabIndex(edit.Tab);
    // Clears the flag left by the edit before, so that each edit has to set it by itself.
    Reset();
    const std::size_t asked = FScript->Questions.size();
    edit.Do();
    EXPECT_TRUE(FDM->Project()->Changed());
    // The answer has to be queued before close(), which asks its question while it runs.
    FScript->Answers.push_back(TAnswer::Cancel);
    w.close();
    EXPECT_EQ(FScript->Questions.size(), asked + 1);
    // Cancel keeps the window open, and the next edit needs it.
    EXPECT_TRUE(w.isVisible());
  }
}

}  // namespace
}  // namespace anchor::ui::test
