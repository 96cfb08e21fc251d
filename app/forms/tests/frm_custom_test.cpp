// The form base: its hooks reach the descendant, closing asks the hooks, keys pass the hooks,
// and the progress dialog shows its steps, mirrors them and reports a cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <vector>

#include "app/forms/control_tag.h"
#include "app/forms/frm_custom.h"
#include "app/forms/frm_progress.h"

namespace app::test {
namespace {

// Stands in for a program form. Every hook overridden here first writes down that it was reached,
// so a test can compare the order and the number of calls. CanClose, Action and SwallowKeys are
// set by the test and steer what the hooks answer.
class THookForm : public TfrmCustom {
 public:
  explicit THookForm(QWidget* aOwner, int aTag) : TfrmCustom(aOwner), FTag(aTag) {
    // Made in the constructor because the tag hook, which runs afterwards, already needs the
    // button. It has no parent here; adding it to the layout gives it one, which then deletes it.
    btnOk = new QPushButton(QStringLiteral("OK"));
    lgMain->addWidget(btnOk);
  }

  // A virtual call from the base constructor would not reach this override, so the hook has to run
  // once the whole object is built. That is why the tests make their forms with Create.
  void InitControlTags() override {
    Calls.push_back("InitControlTags");
    SetTag(btnOk, FTag);
  }
  void FormShow(QObject*) override { Calls.push_back("FormShow"); }
  // Asked first when closing. With aCanClose false the form stays and FormClose is not reached.
  void FormCloseQuery(QObject*, bool& aCanClose) override {
    Calls.push_back("FormCloseQuery");
    aCanClose = CanClose;
  }
  void FormClose(QObject*, TCloseAction& aAction) override {
    Calls.push_back("FormClose");
    aAction = Action;
  }
  // aKey is passed by reference and the form acts on what is left in it. The key is recorded
  // before it is changed, so Keys holds 13 for Enter although the handler then turns it into 9.
  void FormKeyDown(QObject*, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) override {
    Keys.push_back(aKey);
    // Zero means the key is used up and nothing more happens with it.
    if (SwallowKeys) aKey = 0;
    else TabOnEnterKeyDown(this, aKey, aShift);
  }

  QPushButton* btnOk;
  std::vector<std::string> Calls;
  std::vector<std::uint16_t> Keys;
  bool CanClose = true;
  TCloseAction Action = TCloseAction::caHide;
  bool SwallowKeys = false;

 private:
  int FTag;
};

// The focus moves only in an active window, so tests that check the focus or send keys call this
// first. A failed ASSERT_TRUE leaves only this function, not the test that called it.
void Activate(QWidget& aWindow) {
  aWindow.show();
  QApplication::setActiveWindow(&aWindow);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&aWindow));
}

TEST(TfrmCustom, CreationRunsTheDescendantsTagHookOnce) {
  std::unique_ptr<THookForm> form(TfrmCustom::Create<THookForm>(nullptr, 13));
  EXPECT_EQ(form->Calls, std::vector<std::string>{"InitControlTags"});
  EXPECT_EQ(FindByTag<QPushButton>(form.get(), 13), form->btnOk);
  form->show();
  // Showing adds one entry and does not run the tag hook a second time.
  EXPECT_EQ(form->Calls, (std::vector<std::string>{"InitControlTags", "FormShow"}));
  // The layout control fills the client area; the form has the program's font.
  EXPECT_EQ(form->lcMain->parentWidget(), form.get());
  EXPECT_EQ(form->lcMain->layout(), form->lgMain);
  EXPECT_EQ(form->font().pointSize(), 8);
  EXPECT_EQ(form->lgMain->contentsMargins(), QMargins(0, 0, 0, 0));
}

TEST(TfrmCustom, ClosingAsksTheHooks) {
  struct TCase {
    bool CanClose;
    TCloseAction Action;
    bool Visible;
    std::vector<std::string> Calls;
  };
  // The three outcomes: refused by the query, so FormClose is missing; allowed but kept open by
  // caNone; allowed and hidden. Visible and Calls are the expected results, the first two fields
  // the hooks' answers.
  const TCase cases[] = {
      {false, TCloseAction::caHide, true, {"FormCloseQuery"}},
      {true, TCloseAction::caNone, true, {"FormCloseQuery", "FormClose"}},
      {true, TCloseAction::caHide, false, {"FormCloseQuery", "FormClose"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Calls.size());
    std::unique_ptr<THookForm> form(TfrmCustom::Create<THookForm>(nullptr, 1));
    form->CanClose = c.CanClose;
    form->Action = c.Action;
    form->show();
    // Creating and showing have left two entries; without clearing they would stand before the
    // closing calls.
    form->Calls.clear();
    form->close();
    EXPECT_EQ(form->isVisible(), c.Visible);
    EXPECT_EQ(form->Calls, c.Calls);
    // A dialog's result ends it the same way.
    if (c.Visible) {
      // Only a form that stayed open can be ended a second time, so this covers the first two
      // rows.
      form->Calls.clear();
      form->reject();
      EXPECT_EQ(form->isVisible(), c.Visible);
      EXPECT_EQ(form->Calls, c.Calls);
    }
  }

  // caFree frees the form.
  QPointer<THookForm> freed = TfrmCustom::Create<THookForm>(nullptr, 1);
  freed->Action = TCloseAction::caFree;
  freed->show();
  freed->close();
  // No event loop runs in the test, so the pending deletion has to be delivered by hand before the
  // pointer can be checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(freed.isNull());
}

TEST(TfrmCustom, KeysPassTheFormsHook) {
  std::unique_ptr<THookForm> form(TfrmCustom::Create<THookForm>(nullptr, 1));
  auto* first = new QPushButton(QStringLiteral("first"));
  auto* second = new QPushButton(QStringLiteral("second"));
  form->lgMain->addWidget(first);
  form->lgMain->addWidget(second);
  Activate(*form);

  // Enter turned into Tab moves on instead of pressing the default button.
  first->setFocus(Qt::OtherFocusReason);
  // The key goes to the form itself, not to the focused button. The hook turns 13 into 9, and the
  // form then moves the focus from first to second as for Tab.
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_EQ(form->Keys, std::vector<std::uint16_t>{13});
  EXPECT_TRUE(second->hasFocus());
  EXPECT_TRUE(form->isVisible());

  // A swallowed Escape does not close the dialog.
  form->SwallowKeys = true;
  // A QDialog closes on Escape by default, so a form still visible shows that the zeroed key went
  // no further. Keys now holds both, 13 and 27.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Keys, (std::vector<std::uint16_t>{13, 27}));

  // The key handlers forms attach to controls.
  std::uint16_t key = 9;
  form->EnterOnTabKeyDown(nullptr, key, Qt::NoModifier);
  EXPECT_EQ(key, 13);
  form->TabOnEnterKeyDown(nullptr, key, Qt::NoModifier);
  EXPECT_EQ(key, 9);
  key = 65;
  form->TabOnEnterKeyDown(nullptr, key, Qt::NoModifier);
  form->EnterOnTabKeyDown(nullptr, key, Qt::NoModifier);
  EXPECT_EQ(key, 65);
}

TEST(TfrmCustom, AFormInsideAWindowDoesNotCloseOnEscape) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The window on the stack owns the page, so no unique_ptr may hold it.
  THookForm* page = TfrmCustom::Create<THookForm>(&window, 1);
  // A dialog is a window of its own even with a parent. Qt::Widget makes it a plain child that the
  // layout can place.
  page->setWindowFlags(Qt::Widget);
  layout->addWidget(page);
  Activate(window);
  page->btnOk->setFocus();
  // A button has no use for Escape, so the key travels up through its parents to the page.
  QTest::keyClick(page->btnOk, Qt::Key_Escape);
  EXPECT_TRUE(page->isVisible());
}

TEST(TfrmCustom, UsualSizeIsTheRootGroupsOrTheFormsOwn) {
  std::unique_ptr<TfrmCustom> empty(TfrmCustom::Create<TfrmCustom>(nullptr));
  // With nothing in lgMain there is no content to measure, and the form's own size is the answer.
  empty->resize(321, 123);
  EXPECT_EQ(empty->UsualWidth(), 321);
  EXPECT_EQ(empty->UsualHeight(), 123);

  std::unique_ptr<TfrmCustom> filled(TfrmCustom::Create<TfrmCustom>(nullptr));
  auto* label = new QLabel(QStringLiteral("content"));
  label->setFixedSize(200, 40);
  filled->lgMain->addWidget(label);
  // Much larger than the content, so that the form's size and the layout's hint cannot be
  // confused: the label alone needs 200, the form has 600.
  filled->resize(600, 400);
  EXPECT_EQ(filled->UsualWidth(), filled->lgMain->sizeHint().width());
  EXPECT_EQ(filled->UsualHeight(), filled->lgMain->sizeHint().height());
  EXPECT_GE(filled->UsualWidth(), 200);
  EXPECT_LT(filled->UsualWidth(), 600);
}

TEST(TfrmCustom, VirtualKeysOfQtKeys) {
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_Tab), 9);
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_Enter), 13);
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_Escape), 27);
  // Letters and digits keep their ASCII codes: A is 65, 7 is 55.
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_A), 65);
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_7), 55);
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_F1), 112);
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_Delete), 46);
  // A key without a counterpart gives 0, the same value that marks a swallowed key.
  EXPECT_EQ(TfrmCustom::VirtualKey(Qt::Key_Launch0), 0);
}

// --- progress dialog ------------------------------------------------------------------------

TEST(TfrmProgress, StepsShowOnTheBarAndTheTaskBar) {
  std::unique_ptr<TfrmProgress> dialog(TfrmCustom::Create<TfrmProgress>(nullptr));
  EXPECT_EQ(dialog->size(), QSize(TfrmProgress::kClientWidth, TfrmProgress::kClientHeight));
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_DOUBLE_EQ(dialog->ProgressMax(), 100.0);
  EXPECT_FALSE(dialog->tbpProgress->Active());
  EXPECT_EQ(dialog->lgMain->contentsMargins(), QMargins(5, 5, 5, 5));  // the input forms' look
  EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xE3, 0xE4, 0xE4));

  dialog->show();
  EXPECT_TRUE(dialog->tbpProgress->Active());
  dialog->SetLabelCaption(QStringLiteral("Anchor 3 of 8"));
  EXPECT_EQ(dialog->LabelCaption(), "Anchor 3 of 8");
  EXPECT_EQ(dialog->lblStatus->text(), "Anchor 3 of 8");

  // Eight anchors, one step each: position k is k/8 of the bar.
  dialog->SetProgressMin(0.0);
  dialog->SetProgressMax(8.0);
  for (int k = 0; k <= 8; ++k) {
    dialog->SetProgressCurrent(k);
    EXPECT_DOUBLE_EQ(dialog->ProgressCurrent(), k);
    // Adding 4, half of the 8 steps, rounds to the nearest whole value: k = 0 gives 4 / 8 = 0, and
    // k = 8 gives exactly kResolution.
    EXPECT_EQ(dialog->pbProgress->value(), (k * TcxProgressBar::kResolution + 4) / 8);
    // The task bar takes a fraction from 0 to 1, so k = 3 is 0.375.
    EXPECT_DOUBLE_EQ(dialog->tbpProgress->Position(), k / 8.0);
  }

  // A range that does not start at 0: 150 of 100..300 is a quarter.
  dialog->SetProgressMin(100.0);
  dialog->SetProgressMax(300.0);
  dialog->SetProgressCurrent(150.0);
  EXPECT_EQ(dialog->pbProgress->value(), TcxProgressBar::kResolution / 4);
  EXPECT_DOUBLE_EQ(dialog->tbpProgress->Position(), 0.25);

  dialog->SetProgressMarquee(true);
  EXPECT_EQ(dialog->pbProgress->maximum(), 0);  // busy, no position
  // Leaving the busy state has to bring back the range and the position held before it.
  dialog->SetProgressMarquee(false);
  EXPECT_EQ(dialog->pbProgress->value(), TcxProgressBar::kResolution / 4);

  dialog->close();  // the program's close is no cancel
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelled());
  EXPECT_FALSE(dialog->tbpProgress->Active());
}

TEST(TfrmProgress, TheUserCancels) {
  std::unique_ptr<TfrmProgress> dialog(TfrmCustom::Create<TfrmProgress>(nullptr));
  int cancels = 0;
  dialog->SetOnCancel([&cancels] { ++cancels; });
  EXPECT_FALSE(dialog->btnCancel->isVisible());
  // Makes room for the button too, so the dialog grows beyond kClientHeight.
  dialog->SetCanCancel(true);
  Activate(*dialog);
  EXPECT_TRUE(dialog->btnCancel->isVisible());
  EXPECT_GT(dialog->height(), TfrmProgress::kClientHeight);

  QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
  EXPECT_TRUE(dialog->Cancelled());
  // The callback runs once for one click, although the cancel also closes the dialog.
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->tbpProgress->Active());

  // Shown again for the next run: not cancelled until the user asks again, by Escape.
  Activate(*dialog);
  EXPECT_FALSE(dialog->Cancelled());
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->Cancelled());
  // The counter runs on over both showings, while Cancelled starts anew with each.
  EXPECT_EQ(cancels, 2);
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace app::test
