// The file commands: the modified mark, the question to save on new, open and close, saving
// an unnamed project through the dialog, and a broken file.

#include "anchor/ui/tests/ui_env.h"

#include <fstream>

namespace anchor::ui::test {
namespace {

class MainFileCommands : public TWindowTest {
 protected:
  TfrmAnchorMain& Edited() {
    TfrmAnchorMain& w = StartWindow();
    FDM->Project()->SetChanged(true);
    return w;
  }
  QString File(const char* aName) const { return QString::fromStdString((FRoot / aName).string()); }
};

TEST_F(MainFileCommands, AnEditMarksTheCaption) {
  TfrmAnchorMain& w = Edited();
  EXPECT_TRUE(w.windowTitle().endsWith("New project*"));
}

TEST_F(MainFileCommands, NewAsksAndFollowsTheAnswer) {
  struct TCase {
    const char* Name;
    TAnswer Answer;
    const char* SaveName;  // nullptr: the save dialog is cancelled
    bool NewProject;
    bool Saved;
  };
  const TCase cases[] = {{"yes, named", TAnswer::Yes, "a.tqp", true, true},
                         {"yes, dialog cancelled", TAnswer::Yes, nullptr, false, false},
                         {"no", TAnswer::No, nullptr, true, false},
                         {"cancel", TAnswer::Cancel, nullptr, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FWindow.reset();
    FDM.reset();
    *FScript = {};
    std::filesystem::remove(FRoot / "a.tqp");
    TfrmAnchorMain& w = Edited();
    FDM->GetCurrentPosition()->SetAnchorID(4711);
    FScript->Answers.push_back(c.Answer);
    if (c.SaveName) FScript->SaveNames.push_back(File(c.SaveName));
    w.ActButtonExecute(w.Action(24));
    ASSERT_EQ(FScript->Questions.size(), 1u);
    EXPECT_EQ(FScript->Questions[0], "Should your changes be saved in New project?");
    EXPECT_EQ(FScript->SaveDialogs, c.Answer == TAnswer::Yes ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(FRoot / "a.tqp"), c.Saved);
    EXPECT_EQ(FDM->GetCurrentPosition()->AnchorID() == 4711, !c.NewProject);
    EXPECT_EQ(FDM->Project()->Changed(), !c.NewProject);
    EXPECT_TRUE(FDM->ProjectFilePath().empty());
    EXPECT_TRUE(w.Action(24)->isEnabled());
    EXPECT_EQ(w.windowTitle().endsWith("*"), !c.NewProject);
  }
}

TEST_F(MainFileCommands, SavedOnceTheQuestionDoesNotComeBack) {
  TfrmAnchorMain& w = Edited();
  FScript->SaveNames.push_back(File("b.tqp"));
  w.ActButtonExecute(w.Action(25));
  EXPECT_EQ(FScript->SaveDialogs, 1);
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - b.tqp");
  EXPECT_EQ(w.dlgSave.FileName, "b");
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(FScript->Questions.empty());
}

TEST_F(MainFileCommands, CloseFollowsTheAnswer) {
  for (TAnswer answer : {TAnswer::No, TAnswer::Cancel}) {
    FWindow.reset();
    FDM.reset();
    *FScript = {};
    TfrmAnchorMain& w = Edited();
    w.show();
    FScript->Answers.push_back(answer);
    EXPECT_EQ(w.close(), answer == TAnswer::No);
    EXPECT_EQ(FScript->Questions.size(), 1u);
    EXPECT_TRUE(FDM->Project()->Changed());
  }
}

TEST_F(MainFileCommands, OpenLoadsAndABrokenFileGivesANewProject) {
  TfrmAnchorMain& w = StartWindow();
  FDM->GetCurrentPosition()->SetAnchorID(4711);
  FDM->Project()->SaveToFile((FRoot / "good.tqp").string());
  FDM->GetCurrentPosition()->SetAnchorID(1);
  FScript->OpenNames.push_back(File("good.tqp"));
  w.ActButtonExecute(w.Action(27));
  EXPECT_EQ(FDM->GetCurrentPosition()->AnchorID(), 4711);
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - good.tqp");
  EXPECT_FALSE(FDM->Project()->Changed());
  EXPECT_EQ(w.dlgSave.FileName, "good");

  std::ofstream(FRoot / "broken.tqp", std::ios::binary) << "not a project";
  FScript->OpenNames.push_back(File("broken.tqp"));
  w.ActButtonExecute(w.Action(27));
  ASSERT_EQ(FScript->Errors.size(), 1u);
  EXPECT_EQ(FScript->Errors[0], "An error occurred while loading the project.");
  EXPECT_TRUE(FDM->ProjectFilePath().empty());
  EXPECT_NE(FDM->GetCurrentPosition()->AnchorID(), 4711);
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - New project");
  EXPECT_EQ(w.tcMain->currentIndex(), 1);
}

TEST_F(MainFileCommands, AFileArgumentIsOpenedAtStart) {
  StartDataModule();
  FDM->GetCurrentPosition()->SetAnchorID(4711);
  FDM->Project()->SaveToFile((FRoot / "start.tqp").string());
  FDM.reset();
  TfrmAnchorMain& w = StartWindow({File("start.tqp")});
  EXPECT_EQ(FDM->GetCurrentPosition()->AnchorID(), 4711);
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - start.tqp");
  FWindow.reset();
  FDM.reset();
  TfrmAnchorMain& fresh = StartWindow({File("missing.tqp")});
  EXPECT_EQ(fresh.windowTitle(), "Velk - Anchors - New project");
  EXPECT_TRUE(FScript->Errors.empty());
}

}  // namespace
}  // namespace anchor::ui::test
