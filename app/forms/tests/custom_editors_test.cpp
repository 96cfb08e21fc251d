// The editors of a page driven by their tags: a value typed and the editor left reaches the
// design case, the change queue and the modified flag; silent setters report nothing; typed
// values outside the limits are replaced and the user is told.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/forms/custom_anchor_editors.h"
#include "app/forms/cx_properties.h"
#include "core/format/number_format.h"
#include "app/language_resources.h"
#include "forms_env.h"
#include "persistence/date_time.h"
#include "test_page.h"

namespace app::test {
namespace {

// Gives each test a fresh page, created through TfrmCustom::Create so that its tags are set before
// an editor is looked up, and filled by Init. Refused values are collected in two parallel
// vectors: the same index in FLimited and FLimitedEditors belongs to the same refusal.
class TEditorsTest : public TFormsTest {
 protected:
  TEditorsTest() : FPage(TfrmCustom::Create<TTestPage>(nullptr)) {
    FPage->Init();
    FPage->Editors.SetOnValueLimited([this](QObject* aEditor, const TValueLimit& aLimit) {
      FLimited.push_back(aLimit);
      FLimitedEditors.push_back(aEditor);
    });
  }

  // The page shown and active, the focus on its button and nothing reported yet.
  void Show() {
    // The focus is parked on the button so that a later setFocus on an editor is a real entry.
    // Reset comes last and drops whatever the activation and the focus move reported.
    Activate(*FPage);
    FPage->btnApply->setFocus(Qt::OtherFocusReason);
    Reset();
  }

  // ASSERT_NE cannot be used in a function that returns a value, so a missing tag records a
  // failure and null is still returned.
  template <class T>
  T* Editor(int aTag) {
    T* editor = FindByTag<T>(FPage.get(), aTag);
    EXPECT_NE(editor, nullptr) << "no editor with tag " << aTag;
    return editor;
  }

  // The user's way: into the editor, the text typed over the selection, Enter to leave.
  void Type(QWidget* aEditor, const QString& aText) {
    // An ASSERT in this helper ends only the helper; the calling test goes on after a failure
    // here.
    aEditor->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(aEditor->hasFocus());
    if (auto* line = qobject_cast<QLineEdit*>(aEditor)) line->selectAll();
    // keyClicks sends nothing for an empty text, so the selected content is removed with Delete.
    if (aText.isEmpty()) QTest::keyClick(aEditor, Qt::Key_Delete);
    QTest::keyClicks(aEditor, aText);
    QTest::keyClick(aEditor, Qt::Key_Return);
    // Enter has to move the focus away, because leaving the editor is what commits the text. A
    // memo keeps Enter as a line break and therefore cannot be driven through Type.
    ASSERT_FALSE(aEditor->hasFocus());
  }

  // Leaves FLimited and FLimitedEditors alone, so refusals add up over a test unless it clears
  // them itself. The project's last changed item stays too.
  void Reset() {
    FCodes.clear();
    FPage->Editors.Reports.clear();
    FProject.SetChanged(false);
  }

  // Declared in the derived fixture, the page is destroyed before the base fixture's members.
  std::unique_ptr<TTestPage> FPage;
  std::vector<TValueLimit> FLimited;
  std::vector<QObject*> FLimitedEditors;
};

// Follows one typed value through every station: the page's handler (Reports), the case, the
// change queue (FCodes), the project's flag and the formatted text. The second half separates
// reporting from changing.
TEST_F(TEditorsTest, TypedValueReachesModelQueueAndModifiedFlag) {
  Show();
  auto* edit = Editor<TcxCurrencyEdit>(kTagThickness);
  // Filled from the case's default, 10 mm, with the millimetre's decimal and suffix.
  EXPECT_EQ(edit->text(), "10.0 mm");
  // Filling the page from the case must not look like a user's change, or merely opening it would
  // mark the project as modified.
  EXPECT_TRUE(FPage->Editors.Reports.empty());
  EXPECT_FALSE(FProject.Changed());

  Type(edit, "25.5");
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 25.5);
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagThickness});
  EXPECT_EQ(FCodes, std::vector<std::int32_t>{kTagThickness});
  EXPECT_EQ(FProgramCodes, 0);
  EXPECT_TRUE(FProject.Changed());
  EXPECT_EQ(FProject.LastChangedItem(), kTagThickness);
  EXPECT_EQ(edit->text(), "25.5 mm");
  EXPECT_TRUE(FLimited.empty());

  // The same value again is reported but changes nothing, so nothing is queued.
  FPage->btnApply->setFocus(Qt::OtherFocusReason);
  // The focus went back to the button before this, so anything that move reports is dropped and
  // Type enters the editor anew.
  Reset();
  Type(edit, "25.5");
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagThickness});
  EXPECT_TRUE(FCodes.empty());
  EXPECT_FALSE(FProject.Changed());
}

// A value beyond the limits (1 ... 200 mm here) is refused, not replaced by the limit: a limit
// in its place calculates a case the user did not give. The text stays, marked, and the case
// keeps its value.
TEST_F(TEditorsTest, OutOfRangeValueIsRefusedAndTheUserIsToldTheLimits) {
  Show();
  auto* edit = Editor<TcxCurrencyEdit>(kTagThickness);
  // 7 differs from the default of 10 and from both limits, so a case that still holds 7 after a
  // refusal was neither reset nor clamped.
  Type(edit, "7");
  ASSERT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 7.0);
  Reset();

  Type(edit, "250");
  // After a refusal the editor's value and its text differ on purpose: Value() is the last
  // accepted 7, text() the refused 250.
  EXPECT_DOUBLE_EQ(edit->Value(), 7.0);
  EXPECT_EQ(edit->text(), "250");
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 7.0);
  EXPECT_TRUE(std::find(FCodes.begin(), FCodes.end(), kTagThickness) == FCodes.end());
  ASSERT_EQ(FLimited.size(), 1u);
  EXPECT_EQ(FLimitedEditors[0], edit);
  EXPECT_EQ(FLimited[0].Kind, TValueLimitKind::vlkAboveMaximum);
  EXPECT_EQ(FLimited[0].TypedText, "250");
  EXPECT_DOUBLE_EQ(FLimited[0].Value, 7.0);
  EXPECT_EQ(FLimited[0].LimitsText, "1.0 mm … 200.0 mm");
  const QString above = "The entered value 250 is larger than the maximum; the limits are 1.0 mm … 200.0 mm.";
  EXPECT_EQ(FLimited[0].Message, above);
  // The editor keeps telling it: its hint and its mark.
  EXPECT_EQ(edit->LimitHint(), above);
  EXPECT_EQ(edit->toolTip(), above);
  EXPECT_TRUE(edit->property("valueLimited").toBool());
  // The entry under the editor's tag lasts until a value is accepted, so a page can tell that the
  // field does not show what the case holds.
  EXPECT_EQ(FPage->Editors.Unreadable().count(kTagThickness), 1u);

  // Type selects the refused 250 and overwrites it. The second refusal is appended, hence size 2
  // and index 1 below.
  Type(edit, "0.2");
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 7.0);
  ASSERT_EQ(FLimited.size(), 2u);
  EXPECT_EQ(FLimited[1].Kind, TValueLimitKind::vlkBelowMinimum);
  EXPECT_EQ(edit->LimitHint(), "The entered value 0.2 is smaller than the minimum; the limits are 1.0 mm … 200.0 mm.");

  // A value within the limits, the limit itself too, is taken as it is and the hint goes.
  Type(edit, "200");
  // 200 equals the maximum and passes, so the limits are inclusive. FLimited stays at 2 since an
  // accepted value adds no entry.
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 200.0);
  EXPECT_EQ(FLimited.size(), 2u);
  EXPECT_TRUE(edit->LimitHint().isEmpty());
  EXPECT_TRUE(edit->toolTip().isEmpty());
  EXPECT_FALSE(edit->property("valueLimited").toBool());
  EXPECT_EQ(FPage->Editors.Unreadable().count(kTagThickness), 0u);
}

// A text that is no number is refused, not replaced: the case keeps its value (a minimum or 0
// would reach it and the next saved file otherwise), the text stays in the field, marked, and
// the hint says what was refused; the next value the program sets shows a number again.
TEST_F(TEditorsTest, TextThatIsNoNumberIsRefusedAndTheCaseKeepsItsValue) {
  Show();
  struct TCase {
    int Tag;
    QString Typed;
    // A function rather than a number, so that each check reads the case as it is at that moment.
    std::function<double()> Model;
  };
  // The two tags cover both tempting fallbacks: the thickness could fall to its minimum of 1, the
  // tension, which has none, to 0. The empty text is a third way of being no number.
  const TCase cases[] = {
      {kTagThickness, "abc", [] { return TTestPage::Plate().Thickness().Value(); }},  // a minimum is assigned
      {kTagTension, "abc", [] { return TTestPage::Position().Loads().N_u().Value(); }},  // no minimum
      {kTagTension, "", [] { return TTestPage::Position().Loads().N_u().Value(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tag);
    auto* edit = Editor<TcxCurrencyEdit>(c.Tag);
    // The seed 7 is neither 0 nor a minimum, so a silent replacement by either would be noticed.
    Type(edit, "7");
    ASSERT_DOUBLE_EQ(c.Model(), 7.0);
    Reset();
    // Reset does not touch the refusals, and the count below expects only the one from this pass.
    FLimited.clear();
    Type(edit, c.Typed);
    EXPECT_DOUBLE_EQ(c.Model(), 7.0);
    EXPECT_DOUBLE_EQ(edit->Value(), 7.0);
    EXPECT_EQ(edit->text(), c.Typed);
    EXPECT_TRUE(edit->property("valueLimited").toBool());
    EXPECT_FALSE(FProject.Changed());
    EXPECT_TRUE(std::find(FCodes.begin(), FCodes.end(), c.Tag) == FCodes.end());
    ASSERT_EQ(FLimited.size(), 1u);
    EXPECT_EQ(FLimited[0].Kind, TValueLimitKind::vlkNotANumber);
    // The text goes into the message as typed. For the empty one the hint reads with two spaces in
    // a row, between "text" and "is".
    EXPECT_EQ(edit->LimitHint(), "The entered text " + c.Typed + " is not a number.");
    EXPECT_EQ(edit->toolTip(), edit->LimitHint());
    ASSERT_EQ(FPage->Editors.Unreadable().count(c.Tag), 1u);
    EXPECT_EQ(FPage->Editors.Unreadable().at(c.Tag).Message, edit->LimitHint());
    // Entered again, the text is there to be corrected.
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->text(), c.Typed);
    // Leaving the field again without correcting it must not let the refused text through either.
    FPage->btnApply->setFocus(Qt::OtherFocusReason);
    EXPECT_DOUBLE_EQ(c.Model(), 7.0);

    // The program's next value replaces the text; the field is no longer unreadable.
    TCustomEditors::SilentSetValue(edit, 9.0);
    // The text comes back in the field's own format: one decimal and mm for the thickness, two
    // decimals and kN for the tension.
    EXPECT_EQ(edit->text(), c.Tag == kTagThickness ? "9.0 mm" : "9.00 kN");
    EXPECT_TRUE(edit->LimitHint().isEmpty());
    EXPECT_EQ(FPage->Editors.Unreadable().count(c.Tag), 0u);
  }
}

TEST_F(TEditorsTest, TypedNumberMayKeepTheUnitAndUsesTheProgramsSeparator) {
  Show();
  auto* edit = Editor<TcxCurrencyEdit>(kTagThickness);
  // The display suffix may be typed along with the number: "30.5 mm" is read as 30.5.
  Type(edit, "30.5 mm");
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 30.5);
  EXPECT_TRUE(FLimited.empty());

  // The format settings are global, so the previous ones are kept and put back before any
  // expectation on the comma case runs; other tests rely on the point as decimal separator.
  const core::TFormatSettings previous = core::GetFormatSettings();
  core::SetFormatSettings({u',', u'.'});
  Type(edit, "40,3");
  // Read while the comma is still in force, so the expectation is about the text made under those
  // settings.
  const QString shown = edit->text();
  core::SetFormatSettings(previous);
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 40.3);
  EXPECT_EQ(shown, "40,3 mm");
}

// Uses each kind of editor once, in the way a user would, and checks that its binding writes to
// the right place. Nothing is reset in between, so the queue at the end shows the whole sequence.
TEST_F(TEditorsTest, OtherEditorsReachTheModelByTag) {
  Show();

  Editor<TcxCheckBox>(kTagCracked)->click();
  EXPECT_TRUE(TTestPage::Position().Material().IsCracked());

  // The item index selects the model's enumeration value, so the order of the combo's items is
  // part of the binding: index 2 has to stay ccWaterFilledHoles.
  Editor<TcxComboBox>(kTagCondition)->setCurrentIndex(2);
  EXPECT_EQ(TTestPage::Position().Material().ACI_ConcreteCondition(), model::TACI_ConcreteCondition::ccWaterFilledHoles);

  Editor<TcxImageComboBox>(kTagLoadFactor)->setCurrentIndex(3);
  EXPECT_EQ(TTestPage::Position().Loads().ACI_LoadFactor(), model::TAmerica_LoadFactors::lfCSA_23_3);

  Editor<TcxSpinEdit>(kTagRestraint)->stepBy(1);  // 2.0 + 0.5
  EXPECT_DOUBLE_EQ(TTestPage::Plate().StandOffRestraint(), 2.5);

  Type(Editor<TcxTextEdit>(kTagName), "Hall 3");
  EXPECT_EQ(FProject.ProjectInfo().Name(), "Hall 3");

  // The memo is typed into by hand because Type expects Enter to leave the editor.
  auto* memo = Editor<TcxMemo>(kTagComment);
  memo->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(memo, "Line 1");
  QTest::keyClick(memo, Qt::Key_Return);  // a memo keeps Enter as a line break
  QTest::keyClicks(memo, "Line 2");
  ASSERT_TRUE(memo->hasFocus());
  // Only leaving the memo commits it; the two typed lines arrive as one change.
  FPage->btnApply->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(FProject.ProjectInfo().Comment(), "Line 1\nLine 2");

  // One code for each edit, in the order the edits were made. A second code for any editor, for
  // example one for each key in the memo, would fail here.
  EXPECT_EQ(FCodes, (std::vector<std::int32_t>{kTagCracked, kTagCondition, kTagLoadFactor, kTagRestraint, kTagName,
                                               kTagComment}));
  EXPECT_TRUE(FProject.Changed());
}

TEST_F(TEditorsTest, DateEditDropsItsCalendarAndTakesTypedDates) {
  Show();
  auto* edit = Editor<TcxDateEdit>(kTagDeadline);
  // The date is set behind the page's back and fetched by Init, which must fill the editor without
  // a report.
  FProject.ProjectInfo().SetDeadline(persistence::TDate(persistence::EncodeDate(2024, 1, 31)));
  FPage->Init();
  EXPECT_EQ(edit->text(), "2024-01-31");
  EXPECT_TRUE(TCustomEditors::IsValidDate(edit));
  EXPECT_TRUE(FPage->Editors.Reports.empty());

  // Getting the focus is enough to drop the calendar; no click or key is needed.
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(edit->DroppedDown());
  edit->CloseUp();  // the close-up reports; the date did not change
  EXPECT_FALSE(edit->DroppedDown());
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagDeadline});
  EXPECT_TRUE(FCodes.empty());

  // Closing the calendar must leave the focus in the editor, or the typed date would go elsewhere.
  ASSERT_TRUE(edit->hasFocus());
  edit->selectAll();
  QTest::keyClicks(edit, "2025-06-15");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(FProject.ProjectInfo().Deadline(), persistence::TDate(persistence::EncodeDate(2025, 6, 15)));
  // The unchanged close-up queued nothing, so the typed date is the only code since Show.
  EXPECT_EQ(FCodes, std::vector<std::int32_t>{kTagDeadline});

  // An invalid date becomes no date.
  edit->setFocus(Qt::TabFocusReason);
  // Entering the field dropped the calendar again, so it is closed before typing.
  edit->CloseUp();
  edit->selectAll();
  QTest::keyClicks(edit, "2025-13-45");
  // The check looks at the text still being typed, before Enter commits it; month 13 and day 45
  // make it invalid.
  EXPECT_FALSE(TCustomEditors::IsValidDate(edit));
  QTest::keyClick(edit, Qt::Key_Return);
  // Unlike a number field, which keeps a refused text, the date field is emptied.
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_FALSE(edit->Date().isValid());
}

// Runs without Show, as the silent setters need neither a visible page nor the focus. The handlers
// are bound by then, so an empty report list means that the setters held them back.
TEST_F(TEditorsTest, SilentSettersRunNoHandler) {
  auto* checkBox = Editor<TcxCheckBox>(kTagCracked);
  auto* combo = Editor<TcxComboBox>(kTagCondition);
  auto* image = Editor<TcxImageComboBox>(kTagLoadFactor);
  auto* currency = Editor<TcxCurrencyEdit>(kTagThickness);
  auto* spin = Editor<TcxSpinEdit>(kTagRestraint);
  auto* name = Editor<TcxTextEdit>(kTagName);
  auto* memo = Editor<TcxMemo>(kTagComment);
  auto* date = Editor<TcxDateEdit>(kTagDeadline);

  TCustomEditors::SilentCheck_Box(checkBox, true);
  TCustomEditors::SilentSetItemIndex_Combo(combo, 1);
  TCustomEditors::SilentSetItemIndex_ImageCombo(image, 2);
  TCustomEditors::SilentSetValue(currency, 55.0);
  TCustomEditors::SilentSetValue(spin, 3.0);
  TCustomEditors::SilentSetText(name, "Silent");
  TCustomEditors::SilentSetText(memo, "Silent");
  TCustomEditors::SilentSetDate(date, QDate(2020, 2, 29));
  EXPECT_TRUE(checkBox->isChecked());
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(image->currentIndex(), 2);
  EXPECT_DOUBLE_EQ(currency->Value(), 55.0);
  EXPECT_DOUBLE_EQ(spin->Value(), 3.0);
  EXPECT_EQ(date->Date(), QDate(2020, 2, 29));
  // Nothing was reset in this test, so this also proves that creating and filling the page
  // reported nothing.
  EXPECT_TRUE(FPage->Editors.Reports.empty());
  EXPECT_TRUE(FCodes.empty());

  // Index clamping: past the end selects the last item, below -1 clears.
  TCustomEditors::SilentSetItemIndex_Combo(combo, 10);
  // The combo has four items, so 10 is pulled back to index 3.
  EXPECT_EQ(combo->currentIndex(), 3);
  TCustomEditors::SilentSetItemIndex_Combo(combo, -5);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_TRUE(FPage->Editors.Reports.empty());

  // The same changes made the ordinary way do report.
  checkBox->setChecked(false);
  // A Qt combo signals only a real change. The silent call left it at -1, so choosing 0 is one and
  // the handler runs.
  combo->setCurrentIndex(0);
  date->SetDate(QDate(2021, 3, 1));
  EXPECT_EQ(FPage->Editors.Reports, (std::vector<int>{kTagCracked, kTagCondition, kTagDeadline}));
}

// Setting the index a combo already has emits no signal in Qt, so SetItemIndex_NoUserAction must
// see to it that the handler runs. The silent call first makes sure that the index is already the
// wanted one.
TEST_F(TEditorsTest, ProgramSelectionRunsTheHandlerEvenForTheSameIndex) {
  auto* combo = Editor<TcxComboBox>(kTagCondition);
  TCustomEditors::SilentSetItemIndex_Combo(combo, 2);
  FPage->Editors.SetItemIndex_NoUserAction(combo, 2);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagCondition});
  // One call leaves two entries, true and then false: the mark for a program's action is taken
  // back and does not stick to the next change by the user.
  EXPECT_EQ(FPage->Editors.NoUserAction, (std::vector<bool>{true, false}));

  auto* image = Editor<TcxImageComboBox>(kTagLoadFactor);
  TCustomEditors::SilentSetItemIndex_ImageCombo(image, 1);
  FPage->Editors.SetItemIndex_NoUserAction(image, 1);
  // The reports were not cleared, so the list holds the combo's tag from above and then the image
  // combo's.
  EXPECT_EQ(FPage->Editors.Reports, (std::vector<int>{kTagCondition, kTagLoadFactor}));
}

// Shows the two steps of a change apart: EditorChanged only notes the tag as the last changed
// item, and Modified then queues that noted tag and marks the project. Calling Modified first
// would queue whatever was noted before.
TEST_F(TEditorsTest, EditorChangedStoresTheTagAndModifiedQueuesIt) {
  FPage->Editors.EditorChanged(1007);  // no binding has this tag
  EXPECT_EQ(FProject.LastChangedItem(), 1007);
  EXPECT_TRUE(FCodes.empty());
  EXPECT_FALSE(FProject.Changed());
  FPage->Editors.Modified();
  EXPECT_EQ(FCodes, std::vector<std::int32_t>{1007});
  EXPECT_TRUE(FProject.Changed());

  // ControlChanged reports the sender's tag.
  FPage->Editors.ControlChanged(FPage->btnApply);
  EXPECT_EQ(FProject.LastChangedItem(), kTagApply);
}

TEST_F(TEditorsTest, WithoutAProjectNothingIsWritten) {
  // Both hosts are taken away after the fixture has built and filled the page, so the editors are
  // bound but have nothing behind them.
  SetAnchorProjectHost(nullptr);
  SetAnchorModelHost(nullptr);
  auto* box = Editor<TcxCheckBox>(kTagCracked);
  box->setChecked(true);
  // Modified and Init must both get through without a project or a model.
  FPage->Editors.Modified();
  FPage->Init();
  // The handler still reports the change; only the writing to the case and the queue is left out.
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagCracked});
  EXPECT_FALSE(Case().Material().IsCracked());
  EXPECT_TRUE(FCodes.empty());
  EXPECT_TRUE(box->isChecked());  // not filled back
}

TEST_F(TEditorsTest, EnterKeyMovesToTheNextControlAndIsSwallowed) {
  Show();
  auto* name = Editor<TcxTextEdit>(kTagName);
  // A QLineEdit emits returnPressed when it handles Enter itself. A count of 0 shows that the key
  // was taken before it got there.
  QSignalSpy returnPressed(name, &QLineEdit::returnPressed);
  name->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(name, "A");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(name->text(), "A");
  EXPECT_EQ(returnPressed.count(), 0);
  EXPECT_TRUE(FPage->mmComment->hasFocus());  // the next control in the tab order
  // Moving on leaves the name field once, so it is reported once.
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagName});

  // The window asked through OnGetWindowHandle is the one whose focus moves.
  QWidget other;
  auto* first = new QLineEdit(&other);
  auto* second = new QLineEdit(&other);
  first->setFocus();
  // This window is never shown, so its children cannot have the active focus. focusWidget() gives
  // the child the window would focus, and that is what the test follows.
  ASSERT_EQ(other.focusWidget(), first);
  FPage->Editors.SetOnGetWindowHandle([&other]() -> QWidget* { return &other; });
  EXPECT_EQ(FPage->Editors.GetWindowHandle(), &other);
  QTest::keyClick(FPage->mmComment, Qt::Key_A);  // a memo does not move on
  // The name field is entered again so that its Enter runs with the window handler set. This time
  // the focus moves from first to second in the other window.
  name->setFocus(Qt::TabFocusReason);
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(other.focusWidget(), second);
}

TEST_F(TEditorsTest, WheelActsOnlyWhereItIsMeant) {
  auto* combo = Editor<TcxComboBox>(kTagCondition);
  // Index 1 has neighbours on both sides, so a wheel step in either direction would be visible. It
  // is set silently to keep the reports empty.
  TCustomEditors::SilentSetItemIndex_Combo(combo, 1);
  Show();
  const QPointF inside(combo->width() / 2.0, combo->height() / 2.0);
  // A delta of -120 is one notch down, which an ordinary combo would turn into the next item,
  // index 2.
  QWheelEvent overCombo(inside, combo->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &overCombo);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_FALSE(overCombo.isAccepted());  // left to the page, which scrolls
  EXPECT_TRUE(FPage->Editors.Reports.empty());

  auto* spin = Editor<TcxSpinEdit>(kTagRestraint);
  const QPointF inSpin(spin->width() / 2.0, spin->height() / 2.0);
  // One notch up (+120) over the spin editor does count: 2.0 plus the step of 0.5 gives 2.5, and
  // it reaches the case at once.
  QWheelEvent overSpin(inSpin, spin->mapToGlobal(inSpin), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
  QApplication::sendEvent(spin, &overSpin);
  EXPECT_DOUBLE_EQ(spin->Value(), 2.5);
  EXPECT_DOUBLE_EQ(TTestPage::Plate().StandOffRestraint(), 2.5);
}

TEST_F(TEditorsTest, DrawingEditorsHideOnEnterOrEscape) {
  Show();
  // An extra editor, added after Init, stands for those laid over a drawing;
  // InitCxCurrencyEdit_Grafik binds it under its own tag.
  auto* grafik = new TcxCurrencyEdit(FPage.get());
  FPage->lgMain->addWidget(grafik);
  std::vector<QObject*> grafikExits;
  FPage->Editors.SetOnGrafikEditExit([&grafikExits](QObject* aEditor) { grafikExits.push_back(aEditor); });
  FPage->Editors.InitCxCurrencyEdit_Grafik(grafik, 1020);
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    // The pass before hid the editor, and a hidden widget cannot take the focus.
    grafik->show();
    grafik->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grafik->hasFocus());
    QTest::keyClick(grafik, key);
    EXPECT_FALSE(grafik->isVisible());
  }
  EXPECT_EQ(grafikExits, (std::vector<QObject*>{grafik, grafik}));
  // Escape is reported just like Enter: both passes leave the tag once.
  EXPECT_EQ(FPage->Editors.Reports, (std::vector<int>{1020, 1020}));
}

TEST_F(TEditorsTest, EnterHandlerSeesTheEditor) {
  Show();
  std::vector<QObject*> entered;
  FPage->Editors.SetOnEditEnter([&entered](QObject* aEditor) { entered.push_back(aEditor); });
  Editor<TcxCurrencyEdit>(kTagThickness)->setFocus(Qt::TabFocusReason);
  Editor<TcxTextEdit>(kTagName)->setFocus(Qt::TabFocusReason);
  Editor<TcxComboBox>(kTagCondition)->setFocus(Qt::TabFocusReason);
  // The handler was set after Show had focused the button, so the list starts with the first
  // editor entered and follows the order of the focus moves.
  EXPECT_EQ(entered, (std::vector<QObject*>{FPage->edThickness, FPage->edName, FPage->cmbCondition}));
  EXPECT_TRUE(FPage->Editors.IsFocusChanged());
}

// Initialising again replaces the handlers instead of adding a second report.
TEST_F(TEditorsTest, BindingAgainKeepsOneHandler) {
  // The page has already bound this box, so the call below is the second binding.
  auto* box = Editor<TcxCheckBox>(kTagCracked);
  FPage->Editors.InitCxCheckBox(box, 0);  // 0 keeps the tag
  EXPECT_EQ(GetTag(box), kTagCracked);
  box->setChecked(true);
  // With a handler added instead of replaced, the one click would give the tag twice.
  EXPECT_EQ(FPage->Editors.Reports, std::vector<int>{kTagCracked});
}

TEST_F(TEditorsTest, PlainCheckBoxAndRadioButtons) {
  QCheckBox plain;
  QWidget group;
  // Buttons with the same parent exclude each other in Qt. The group is declared first so that the
  // buttons are destroyed before it; a parent that went first would delete objects living on the
  // stack.
  QRadioButton first(&group), second(&group);
  FPage->Editors.InitCheckBox(&plain, 1030);
  FPage->Editors.InitRadioButton(&first, 1031);
  FPage->Editors.InitRadioButton(&second, 1032);
  TCustomEditors::SilentCheck_Box(&plain, true);
  TCustomEditors::SilentCheck_Radio(&first, true);
  EXPECT_TRUE(FPage->Editors.Reports.empty());
  plain.setChecked(false);
  second.setChecked(true);  // the first goes off and does not report
  EXPECT_EQ(FPage->Editors.Reports, (std::vector<int>{1030, 1032}));
}

// --- bar items -------------------------------------------------------------------------------

TEST_F(TEditorsTest, BarItemsReportAndValidateAsTheControls) {
  QObject bar;
  // A bar item is no widget of the page: it holds an edit value and properties, and the proxy lets
  // the same Init, limit and binding calls work on it as on a control.
  auto* thickness = TcxBarEditItem::Create<TcxCurrencyEditProperties>(&bar);
  const TcxCurrencyEditProxy proxy = FPage->Editors.InitCxCurrencyEdit(thickness, 2001);
  TCustomEditors::InitCxCurrencyEditProperties(proxy, 1, 1.0, true, 200.0, true, QString(), "mm");
  FPage->Editors.BindValue(
      proxy, [] { return TTestPage::Plate().Thickness().Value(); },
      [](const double& aValue) { TTestPage::Plate().Thickness().SetValueInGlobalUnit(aValue); });
  FPage->Init();
  // Init fills the item through the getter of the new binding: the case's default thickness, with
  // no report.
  EXPECT_DOUBLE_EQ(proxy.GetValue(), 10.0);
  EXPECT_TRUE(FPage->Editors.Reports.empty());

  thickness->SetEditValue(QStringLiteral("300"));  // what the ribbon's editor posts
  // Beyond 200 mm: refused, the item keeps what was posted and the case its value.
  EXPECT_EQ(thickness->EditValue().toString(), "300");
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 10.0);
  EXPECT_TRUE(std::find(FCodes.begin(), FCodes.end(), 2001) == FCodes.end());
  EXPECT_EQ(thickness->LimitHint(),
            "The entered value 300 is larger than the maximum; the limits are 1.0 mm … 200.0 mm.");
  // A posted text is parsed like a typed one; 150 lies within 1 to 200 and goes to the case.
  thickness->SetEditValue(QStringLiteral("150"));
  EXPECT_DOUBLE_EQ(TTestPage::Plate().Thickness().Value(), 150.0);
  EXPECT_EQ(FCodes.back(), 2001);

  // Check box and radio group on the ribbon.
  auto* check = TcxBarEditItem::Create<TcxCheckBoxProperties>(&bar);
  FPage->Editors.InitCxCheckBox(check, 2002);
  TCustomEditors::SilentCheck_Box(check, true);
  EXPECT_TRUE(TcxCheckBoxProxy(check).GetChecked());
  // Posts a value as the ribbon's editor does. The silent check before it gives no report, so 2002
  // appears once at the end.
  check->EditorValueChanging(false);

  auto* group = TcxBarEditItem::Create<TcxRadioGroupProperties>(&bar);
  static_cast<TcxRadioGroupProperties*>(group->Properties())->SetItems({{"A", 0, 0}, {"B", 1, 0}, {"C", 2, 0}});
  FPage->Editors.InitCxRadioGroup(group, 2003);
  // The tag given to the group ends up on its first item, whose own tag was 0.
  EXPECT_EQ(static_cast<TcxRadioGroupProperties*>(group->Properties())->Items().front().Tag, 2003);
  group->EditorValueChanging(2);

  // A combo box on the ribbon matches its edit value with the item texts.
  auto* combo = TcxBarEditItem::Create<TcxComboBoxProperties>(&bar);
  static_cast<TcxComboBoxProperties*>(combo->Properties())->SetItems({"x", "y", "z"});
  const TcxComboBoxProxy comboProxy = FPage->Editors.InitCxComboBox(combo, 2004);
  // Index 7 is past the three items and becomes the last, 2. The edit value is the item's text
  // "z", not the index. The combo is only set silently, so 2004 is missing from the final reports.
  TCustomEditors::SilentSetItemIndex_Combo(comboProxy, 7);
  EXPECT_EQ(combo->EditValue().toString(), "z");
  EXPECT_EQ(comboProxy.GetItemIndex(), 2);
  TCustomEditors::SilentSetItemIndex_Combo(comboProxy, -1);
  // No selection is an invalid QVariant, which differs from an empty text.
  EXPECT_FALSE(combo->EditValue().isValid());
  EXPECT_EQ(comboProxy.GetItemIndex(), -1);

  // Both posts of the thickness are reported, the refused one too (the page's finding follows
  // it); only the one within the limits reached the case.
  EXPECT_EQ(FPage->Editors.Reports, (std::vector<int>{2001, 2001, 2002, 2003}));
}

TEST(TEditorProxies, ProxyOfAComponentOfAnotherClassHoldsNothing) {
  TcxTextEdit text;
  TcxCurrencyEdit currency;
  SetTag(&currency, 5);
  // The cast picks the constructor for any component, which has to check the class itself. For a
  // foreign class the proxy is empty and answers with neutral values instead of touching the
  // object.
  const TcxCurrencyEditProxy fromOther(static_cast<QObject*>(&text));
  EXPECT_EQ(fromOther.Component(), nullptr);
  EXPECT_EQ(fromOther.GetTag(), 0);
  EXPECT_EQ(fromOther.GetProperties(), nullptr);
  EXPECT_DOUBLE_EQ(fromOther.GetValue(), 0.0);
  const TcxCurrencyEditProxy fromControl(static_cast<QObject*>(&currency));
  EXPECT_EQ(fromControl.Control(), &currency);
  EXPECT_EQ(fromControl.GetTag(), 5);

  // A proxy turns empty when its editor goes.
  auto* gone = new TcxComboBox;
  const TcxComboBoxProxy proxy(gone);
  delete gone;
  // The proxy notices the deletion, so code that keeps one longer than the editor gets null and
  // index -1, not a dangling pointer.
  EXPECT_EQ(proxy.Component(), nullptr);
  EXPECT_EQ(proxy.GetItemIndex(), -1);
}

// --- formats ---------------------------------------------------------------------------------

TEST(TCurrencyEditProperties, FormatsFollowDecimalsPrefixAndSuffix) {
  struct TCase {
    int Decimals;
    QString Prefix, Suffix;
    QString EditFormat, DisplayFormat;
    double Value;
    QString EditText, DisplayText;
  };
  // Each row gives decimals, prefix and suffix, then the expected masks and texts. Two decimals
  // with "mm" give the edit mask "0.00" and the display mask "0.00 mm", so 3.14159 is edited as
  // 3.14 and shown as 3.14 mm. The value -0.04 rounds to zero at one decimal and loses its sign.
  const TCase cases[] = {
      {0, "", "", "0", "0", 12.4, "12", "12"},
      {2, "", "mm", "0.00", "0.00 mm", 3.14159, "3.14", "3.14 mm"},
      {1, "Ø", "in", "0.0", "Ø 0.0 in", -0.04, "0.0", "Ø 0.0 in"},  // no "-0.0"
      {3, "", "kN", "0.000", "0.000 kN", 1234.5, "1234.500", "1234.500 kN"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.DisplayFormat.toStdString());
    TcxCurrencyEdit edit;
    // The zeros for the limits count for nothing while their flags are false; AssignedMinValue
    // below confirms that 0 did not become a minimum.
    TCustomEditors::InitCxCurrencyEditProperties(&edit.Properties(), c.Decimals, 0, false, 0, false, c.Prefix,
                                                 c.Suffix);
    const TcxCurrencyEditProperties& p = edit.Properties();
    EXPECT_EQ(p.EditFormat(), c.EditFormat);
    EXPECT_EQ(p.DisplayFormat(), c.DisplayFormat);
    EXPECT_EQ(p.DecimalPlaces(), c.Decimals);
    EXPECT_TRUE(p.AssignedDecimalPlaces());
    EXPECT_EQ(p.Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(p.Nullable());
    EXPECT_FALSE(p.UseThousandSeparator());
    EXPECT_FALSE(p.AssignedMinValue());
    EXPECT_EQ(p.EditText(c.Value), c.EditText);
    EXPECT_EQ(p.DisplayText(c.Value), c.DisplayText);
    edit.SetValue(c.Value);
    // An editor without the focus shows the display text, with prefix and suffix.
    EXPECT_EQ(edit.text(), c.DisplayText);
  }
}

TEST(TCurrencyEditProperties, ACommaBeforeTheMaskGroupsAndIsNoText) {
  // The report page's "page / count" editor: ",0 / %d".
  const std::pair<double, QString> cases[] = {{2, "2 / 3"}, {12.0, "12 / 3"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumberMask(",0 / 3", value), text);
  // The grouping sign depends on the format settings, so the expected text is built with
  // FormatNumber instead of being written out.
  EXPECT_EQ(FormatNumberMask(",0 / 3", 1234), QString::fromStdString(core::FormatNumber(1234, 0)) + " / 3");
  EXPECT_NE(FormatNumberMask(",0", 1234), "1234");
}

TEST(TCurrencyEditProperties, UnitDecimalsAndSuffixComeFromTheDisplayUnit) {
  // The unit catalogue is global: it is brought to its start state before the switch to imperial
  // and again once the values are read, so other tests keep their units.
  core::TUnitCatalogue::RestoreStartState();
  core::TUnitCatalogue::SwitchToImperial();
  TcxCurrencyEdit edit;
  TCustomEditors::InitCxCurrencyEditPropertiesForUnit<core::TLengthValue>(&edit, 0, false, 0, false);
  const std::string suffix = core::TLengthValue::GetUnitSuffix();
  const int decimals = core::TLengthValue::GetDecimalPlaces();
  // Restored before the checks, so the editor's properties must have kept the decimals and suffix
  // of the unit in force when they were set.
  core::TUnitCatalogue::RestoreStartState();
  EXPECT_EQ(edit.Properties().DecimalPlaces(), decimals);
  EXPECT_TRUE(edit.Properties().DisplayFormat().endsWith(" " + QString::fromStdString(suffix)));
  // With an empty suffix the check above would look for no more than a trailing space.
  EXPECT_FALSE(suffix.empty());
}

TEST(TValueLimitTexts, TheLanguageLibraryHoldsThem) {
  const TLanguageResources resources(TLanguageResources::DefaultLibrary());
  ASSERT_TRUE(resources.IsLoaded()) << resources.LastError();
  // The order of the two places matters: the typed value comes first, the range of limits second,
  // as in the message for 250 above.
  EXPECT_EQ(GetLanguageText(kTextValueBelowMinimum),
            "The entered value %s is smaller than the minimum; the limits are %s.");
  EXPECT_EQ(GetLanguageText(kTextValueAboveMaximum),
            "The entered value %s is larger than the maximum; the limits are %s.");
  // Only the typed text is filled in here; limits mean nothing for a text that is no number.
  EXPECT_EQ(GetLanguageText(kTextValueNotANumber), "The entered text %s is not a number.");
}

}  // namespace
}  // namespace app::test
