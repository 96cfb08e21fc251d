// The project information page: the 22 editors into the project's information, reloading on
// change 3, four blocks of equal width, and the save question after an edit.

#include "anchor/ui/tests/page_tags.h"
#include "anchor/ui/tests/ui_env.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "anchor/ui/page_forms.h"

namespace anchor::ui::test {
namespace {

// Each test edits through Page() by control tag and then reads the result from Info() and
// Project(), or sets the data and reads the editors. The three accessors go through FWindow and
// FDM anew at each call, so StartWindow must come first in every test. TypeAndLeave sends focus
// in, text and focus out, so a value is checked only after its editor was left.
class ProjectInfoPage : public TWindowTest {
 protected:
  TfrmProjectInfo& Page() { return *FWindow->FormProjectInfo(); }
  app::TProjectInfo& Info() { return FDM->Project()->ProjectInfo(); }
  app::TAnchorProject& Project() { return *FDM->Project(); }
  /// The caption beside (or, for the address, above) a control of a contact group.
  static QString CaptionOf(QWidget* aControl) {
    auto* form = static_cast<QFormLayout*>(aControl->parentWidget()->layout());
    // A control that spans its whole row has no label of its own, so labelForField answers null
    // and the caption is looked up in the row above: for a control in row 3, the spanning item of
    // row 2.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(aControl))) return label->text();
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(aControl, &row, &role);
    return static_cast<QLabel*>(form->itemAt(row - 1, QFormLayout::SpanningRole)->widget())->text();
  }
};

TEST_F(ProjectInfoPage, TheContractorsNameAndContactGoIntoTheCompanyBlock) {
  StartWindow();
  Project().SetChanged(false);
  QWidget* name = ControlByTag(Page(), 5021);
  QWidget* contact = ControlByTag(Page(), 5022);
  // CaptionOf dereferences its argument, so a missing control has to end the test here.
  ASSERT_TRUE(name && contact);
  EXPECT_EQ(CaptionOf(name), "Name");
  EXPECT_EQ(CaptionOf(contact), "Contact");
  EXPECT_EQ(Page().lgContractor->title(), "Contractor");
  RecordCodes();
  TypeAndLeave(Page(), 5021, "Velk Construction Ltd");
  TypeAndLeave(Page(), 5022, "J. Smith");
  EXPECT_EQ(Info().Firma().Name(), "Velk Construction Ltd");
  EXPECT_EQ(Info().Firma().Contact(), "J. Smith");
  EXPECT_EQ(Info().Bauherr().Name(), "");
  EXPECT_TRUE(Project().Changed());
  // The comparison is exact: one code per edit, equal to the editor's tag and in the order of
  // editing. A second notification for the same edit would fail it.
  EXPECT_EQ(FCodes, (std::vector<int>{5021, 5022}));
  EXPECT_TRUE(FWindow->windowTitle().endsWith("*")) << FWindow->windowTitle().toStdString();
}

TEST_F(ProjectInfoPage, EveryEditorWritesItsField) {
  StartWindow();
  struct TCase {
    int Tag;
    std::function<std::string(const app::TProjectInfo&)> Field;
  };
  // In the contact blocks the tens digit selects the block (2 Firma, 3 Bauherr, 4 Planer) and the
  // last digit the field: 5035 is the fax of Bauherr, 5046 the e-mail of Planer.
  const TCase cases[] = {
      {5000, [](const app::TProjectInfo& i) { return i.Name(); }},
      {5001, [](const app::TProjectInfo& i) { return i.Nummer(); }},
      {5003, [](const app::TProjectInfo& i) { return i.Comment(); }},
      {5024, [](const app::TProjectInfo& i) { return i.Firma().Phone(); }},
      {5035, [](const app::TProjectInfo& i) { return i.Bauherr().Fax(); }},
      {5036, [](const app::TProjectInfo& i) { return i.Bauherr().EMail(); }},
      {5041, [](const app::TProjectInfo& i) { return i.Planer().Name(); }},
      {5043, [](const app::TProjectInfo& i) { return i.Planer().Address(); }},
      {5046, [](const app::TProjectInfo& i) { return i.Planer().EMail(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tag);
    // The tag is part of the text, so no two cases write the same value and an editor bound to
    // another case's field is noticed.
    const QString text = QString("value %1").arg(c.Tag);
    TypeAndLeave(Page(), c.Tag, text);
    EXPECT_EQ(c.Field(Info()), text.toStdString());
  }
}

TEST_F(ProjectInfoPage, AnAddressKeepsItsLineBreaks) {
  StartWindow();
  TypeAndLeave(Page(), 5023, "Main Street 1\n12345 Springfield\nUSA");
  EXPECT_EQ(Info().Firma().Address(), "Main Street 1\n12345 Springfield\nUSA");
}

TEST_F(ProjectInfoPage, ChangeThreeReloadsEveryField) {
  StartWindow();
  Info().SetName("Bridge");
  Info().SetNummer("B-17");
  Info().SetDeadline(persistence::TDate(persistence::EncodeDate(2027, 3, 14)));
  Info().SetComment("two\nlines");
  Info().Planer().SetEMail("planer@example.com");
  Info().Bauherr().SetAddress("Old Road 2");
  // The setters above changed only the data; the editors are expected to follow through this
  // notification. The changed flag is not cleared beforehand, so the last check also needs the
  // setters to leave it unset.
  FWindow->NotifyChange(3, false);
  EXPECT_EQ(Page().edtProjectName->text(), "Bridge");
  EXPECT_EQ(Page().edtProjectNumber->text(), "B-17");
  EXPECT_EQ(Page().edtProjectDeadline->Date(), QDate(2027, 3, 14));
  EXPECT_EQ(Page().mmoComments->Text(), "two\nlines");
  EXPECT_EQ(static_cast<QLineEdit*>(ControlByTag(Page(), 5046))->text(), "planer@example.com");
  EXPECT_EQ(static_cast<app::TcxMemo*>(ControlByTag(Page(), 5033))->Text(), "Old Road 2");
  // Loading writes nothing back.
  EXPECT_FALSE(Project().Changed());
}

TEST_F(ProjectInfoPage, TheDeadlineIsADate) {
  StartWindow();
  Project().SetChanged(false);
  // The text is made with the editor's own format, so the test does not depend on how dates are
  // written.
  TypeAndLeave(Page(), 5002, Page().edtProjectDeadline->Properties().DateToText(QDate(2028, 1, 31)));
  EXPECT_EQ(Info().Deadline(), persistence::TDate(persistence::EncodeDate(2028, 1, 31)));
  EXPECT_TRUE(Project().Changed());
}

TEST_F(ProjectInfoPage, FourBlocksShareTheWidth) {
  StartWindow();
  Page().resize(1000, 600);
  // Called directly because Qt delays the resize event of a hidden widget until it is shown.
  Page().FormResize(&Page());
  for (QGroupBox* group : {Page().lgProject, Page().lgContractor, Page().lgSubContractor, Page().lgEngeneer})
    EXPECT_EQ(group->maximumWidth(), 250) << group->objectName().toStdString();
  // 1002 / 4 = 250.5: the half goes to the even neighbour.
  Page().resize(1002, 600);
  Page().FormResize(&Page());
  EXPECT_EQ(Page().lgProject->maximumWidth(), 250);
  Page().resize(1006, 600);
  Page().FormResize(&Page());
  // 1006 / 4 = 251.5 goes up to 252, while 250.5 went down to 250; plain truncation would give 251
  // here.
  EXPECT_EQ(Page().lgProject->maximumWidth(), 252);
}

// An edit on any page, then closing the window: the window asks to save.
TEST_F(ProjectInfoPage, AnEditOnEachPageAsksToSaveOnClose) {
  StartWindow();
  struct TCase {
    const char* Name;
    std::function<void()> Edit;
  };
  // The edits are stored as functions so that each runs inside the loop, after the flag was
  // cleared.
  const TCase cases[] = {
      {"project name", [this] { TypeAndLeave(Page(), 5000, "Hall"); }},
      {"deadline", [this] { TypeAndLeave(Page(), 5002, Page().edtProjectDeadline->Properties().DateToText(QDate(2029, 5, 1))); }},
      {"engineer address", [this] { TypeAndLeave(Page(), 5043, "Lane 3"); }},
      {"comments", [this] { TypeAndLeave(Page(), 5003, "checked"); }},
      {"tension", [this] { TypeAndLeave(*FWindow->FormLoads(), 3002, "12"); }},
      {"seismic", [this] { Tick(*FWindow->FormLoads(), 10001, true); }},
      {"plate thickness", [this] { TypeAndLeave(*FWindow->FormAnchorPlate(), 2014, "25"); }},
      {"restraint", [this] { TypeAndLeave(*FWindow->FormAnchorPlate(), 2027, "1.25"); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The previous case leaves the project changed, as its close was cancelled; without this reset
    // the check after the edit would prove nothing.
    Project().SetChanged(false);
    FScript->Questions.clear();
    c.Edit();
    ASSERT_TRUE(Project().Changed());
    // Starts as true, so that a false afterwards can only come from the close query.
    bool canClose = true;
    FWindow->FormCloseQuery(FWindow.get(), canClose);  // the script answers Cancel
    EXPECT_EQ(FScript->Questions.size(), 1U);
    EXPECT_FALSE(canClose);
  }
}

}  // namespace
}  // namespace anchor::ui::test
