// The file commands: the modified mark, the question to save on new, open and close, saving
// an unnamed project through the dialog, and a broken file.

#include "anchor/ui/tests/page_tags.h"
#include "anchor/ui/tests/ui_env.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "anchor/ui/page_forms.h"
#include "testing/fifo_feeder.h"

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

// A refused text never reaches the design case, so the file cannot hold it: Save and Save As
// name each such field with its text; the file keeps the values from before.
TEST_F(MainFileCommands, SavingWhileAFieldShowsARefusedTextSaysTheTextIsNotSaved) {
  TfrmAnchorMain& w = StartWindow();
  app::TAnchorPosition& position = *FDM->GetCurrentPosition();
  const double tension = position.Loads().N_u().Value(), shear = position.Loads().V_uy().Value();
  TypeAndLeave(*w.FormLoads(), 3002, "abc");   // no number
  TypeAndLeave(*w.FormLoads(), 3003, "5000");  // beyond 1000 kN
  ASSERT_DOUBLE_EQ(position.Loads().N_u().Value(), tension);
  const QString heading =
      "The project was saved, but these fields show texts that were not taken; the project holds their values from "
      "before, not the texts:";
  const QStringList named = {heading, "N_d: abc", "V_yd: 5000"};
  struct TStep {
    const char* Name;
    int Action;  // Save As, Save
  };
  for (const TStep step : {TStep{"save as", 26}, TStep{"save", 25}}) {
    SCOPED_TRACE(step.Name);
    FScript->Warnings.clear();
    FScript->SaveNames.push_back(File("typed.tqp"));
    w.ActButtonExecute(w.Action(step.Action));
    ASSERT_TRUE(std::filesystem::exists(FRoot / "typed.tqp"));
    ASSERT_EQ(FScript->Warnings.size(), 1u);
    EXPECT_EQ(FScript->Warnings[0].split('\n'), named) << FScript->Warnings[0].toStdString();
    // The fields still show what was typed, for the user to correct.
    EXPECT_EQ(w.FormLoads()->edtNu->text(), "abc");
  }
  EXPECT_EQ(FScript->SaveDialogs, 1);
  // The file holds the values from before.
  position.Loads().N_u().SetValueInGlobalUnit(1.0, true);
  FScript->OpenNames.push_back(File("typed.tqp"));
  w.ActButtonExecute(w.Action(27));
  EXPECT_DOUBLE_EQ(FDM->GetCurrentPosition()->Loads().N_u().Value(), tension);
  EXPECT_DOUBLE_EQ(FDM->GetCurrentPosition()->Loads().V_uy().Value(), shear);
  // Opening filled the fields again: nothing is left to name.
  FScript->Warnings.clear();
  FDM->Project()->SetChanged(true);
  w.ActButtonExecute(w.Action(25));
  EXPECT_TRUE(FScript->Warnings.empty());
  // A number within the limits is taken and saved without a word.
  TypeAndLeave(*w.FormLoads(), 3002, "12");
  w.ActButtonExecute(w.Action(25));
  EXPECT_TRUE(FScript->Warnings.empty());
  EXPECT_DOUBLE_EQ(FDM->GetCurrentPosition()->Loads().N_u().Value(), 12.0);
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

  EXPECT_TRUE(FScript->Warnings.empty());  // every value it wrote reads back

  std::ofstream(FRoot / "broken.tqp", std::ios::binary) << "not a project";
  FScript->OpenNames.push_back(File("broken.tqp"));
  w.ActButtonExecute(w.Action(27));
  ASSERT_EQ(FScript->Errors.size(), 1u);
  // The message, and under it why the file was refused.
  const QStringList lines = FScript->Errors[0].split('\n');
  ASSERT_EQ(lines.size(), 2) << FScript->Errors[0].toStdString();
  EXPECT_EQ(lines[0], "An error occurred while loading the project.");
  EXPECT_TRUE(lines[1].contains("broken.tqp\": it is not valid JSON")) << lines[1].toStdString();
  EXPECT_TRUE(FDM->ProjectFilePath().empty());
  EXPECT_NE(FDM->GetCurrentPosition()->AnchorID(), 4711);
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - New project");
  EXPECT_EQ(w.tcMain->currentIndex(), 1);
}

// A value the file holds in a form it cannot be read in opens with its default, and the user is
// told which key and value: the first ten of them, and how many more.
TEST_F(MainFileCommands, ValuesThatCannotBeReadAreNamedAfterOpening) {
  TfrmAnchorMain& w = StartWindow();
  std::ifstream in(SUITE_SOURCE_DIR "/app/tests/fixtures/project/two_cases_v1.json", std::ios::binary);
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(json.find("\"FAnchorID\":345,"), std::string::npos);

  std::string typed = json;
  typed.replace(typed.find("\"FAnchorID\":345,"), 16, "\"FAnchorID\":\"345x\",");
  std::ofstream(FRoot / "typed.tqp", std::ios::binary) << typed;
  FScript->OpenNames.push_back(File("typed.tqp"));
  w.ActButtonExecute(w.Action(27));
  EXPECT_TRUE(FScript->Errors.empty());
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - typed.tqp");
  ASSERT_EQ(FScript->Warnings.size(), 1u);
  QStringList lines = FScript->Warnings[0].split('\n');
  ASSERT_EQ(lines.size(), 2) << FScript->Warnings[0].toStdString();
  EXPECT_TRUE(lines[0].startsWith("The project was opened, but some of its values could not be read"));
  EXPECT_TRUE(lines[1].contains("\"FAnchorID\": the value \"345x\" cannot be read as")) << lines[1].toStdString();

  // All 33 unit values of the two cases as text: ten are named, 33 - 10 = 23 counted.
  const std::regex number("\"FValue\":-?[0-9][0-9.eE+-]*");
  const std::string values = std::regex_replace(json, number, "\"FValue\":\"x\"");
  std::ofstream(FRoot / "values.tqp", std::ios::binary) << values;
  FScript->OpenNames.push_back(File("values.tqp"));
  w.ActButtonExecute(w.Action(27));
  ASSERT_EQ(FScript->Warnings.size(), 2u);
  lines = FScript->Warnings[1].split('\n');
  ASSERT_EQ(lines.size(), 1 + 10 + 1) << FScript->Warnings[1].toStdString();
  EXPECT_EQ(lines.back(), "... and 23 more.");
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

// A project named at start that is no file (a folder, a FIFO) is told with the reason, not
// passed over as a name of nothing is; the FIFO is not opened (that once waited for ever).
TEST_F(MainFileCommands, AFileArgumentThatIsNoFileIsTold) {
  const suite::testing::TFifoFeeder fifo(FRoot / "fifo.tqp");
  std::filesystem::create_directories(FRoot / "folder.tqp");
  for (const char* name : {"fifo.tqp", "folder.tqp"}) {
    SCOPED_TRACE(name);
    FWindow.reset();
    FDM.reset();
    FScript->Errors.clear();
    TfrmAnchorMain& w = StartWindow({File(name)});
    EXPECT_EQ(w.windowTitle(), "Velk - Anchors - New project");
    ASSERT_EQ(FScript->Errors.size(), 1u);
    EXPECT_EQ(FScript->Errors[0], "An error occurred while loading the project.\nCannot read the file \"" + File(name) +
                                      "\": it is no file.");
  }
  EXPECT_EQ(fifo.Opened(), 0);
}

// A file refused for what it holds is named with the place, on one line under the message.
TEST_F(MainFileCommands, ARefusedFileIsNamedWithThePlace) {
  TfrmAnchorMain& w = StartWindow();
  std::ofstream(FRoot / "empty.tqp", std::ios::binary)
      << R"({"FPositions":{"@Items":[]},"FCurrentPositionID":-1,"FProjectInfo":{"FName":"x"},)"
         R"("FSoftwareGUID":"{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}","FSoftware":"stAnchorEngine","FVersion":1})";
  FScript->OpenNames.push_back(File("empty.tqp"));
  w.ActButtonExecute(w.Action(27));
  EXPECT_EQ(FScript->Errors, std::vector<QString>{"An error occurred while loading the project.\nCannot read the file \"" +
                                                  File("empty.tqp") + "\": it holds no design case (\"FPositions\" has "
                                                  "no item); Current path: SaveParameter_V1.TSaveParameter1: FPositions"});
}

}  // namespace
}  // namespace anchor::ui::test
