/*
 * Checks how texts are looked up in a loadable language library, and what callers get when the
 * library, a text or the instance is missing. Constructing a TLanguageResources loads a library
 * and makes that instance the program-wide one, which GetLanguageText then asks. Dialog texts take
 * another path: they are filled in when a library is initialised and kept outside the instance,
 * with built-in German as the start state. The remaining tests follow the temporary library copy
 * from its creation to its removal.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/dialog_texts.h"
#include "app/language_resources.h"
#include "platform/directories.h"

namespace {

using app::GetLanguageText;
using app::MsgDlgText;
using app::TLanguageResources;
using app::TMsgDlgText;
namespace fs = std::filesystem;

const std::string kDutch = APP_TEST_FIXTURES "/Locale.nl_NL.so";
const std::string kNoExports = APP_TEST_FIXTURES "/NoExports.so";

// Dialog texts outlive the instance that filled them, so they are reset on both sides of each
// test; otherwise the Dutch texts of one test would show up in the next.
class LanguageResources : public ::testing::Test {
 protected:
  void SetUp() override { app::ResetMsgDlgTexts(); }
  void TearDown() override { app::ResetMsgDlgTexts(); }
};

TEST_F(LanguageResources, WithoutAnInstanceEveryTextIsAQuestionMark) {
  ASSERT_EQ(TLanguageResources::ProgramWide(), nullptr);
  EXPECT_EQ(GetLanguageText(20000266), "?");
  // Unlike GetLanguageText, dialog texts fall back to their built-in German wording and not to
  // "?".
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtWarning), "Warnung");
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtYesToAll), "A&lle Ja");
}

TEST_F(LanguageResources, NameThatDoesNotExistLoadsTheEnglishDefault) {
  TLanguageResources res("/nonexistent/Locale.xx.so");
  EXPECT_EQ(res.DllName(), platform::ProgramDirectory() + "lib/Locale.en_US.so");
  EXPECT_TRUE(res.IsLoaded());
  EXPECT_EQ(TLanguageResources::ProgramWide(), &res);
  EXPECT_EQ(GetLanguageText(20000102), "Project");
  EXPECT_EQ(GetLanguageText(12345), "?");
  // The overload for a string hands the text back without any lookup.
  EXPECT_EQ(res.GetRes(std::string("held text")), "held text");
}

TEST_F(LanguageResources, DialogTextsComeFromTheLibrary) {
  TLanguageResources res("");
  const struct {
    TMsgDlgText text;
    const char* english;
  } cases[] = {
      {TMsgDlgText::mdtWarning, "Warning"},        {TMsgDlgText::mdtError, "Error"},
      {TMsgDlgText::mdtInformation, "Information"}, {TMsgDlgText::mdtConfirmation, "Confirmation"},
      {TMsgDlgText::mdtYes, "Yes"},                {TMsgDlgText::mdtNo, "No"},
      {TMsgDlgText::mdtOK, "OK"},                  {TMsgDlgText::mdtCancel, "Cancel"},
      {TMsgDlgText::mdtHelp, "Help"},              {TMsgDlgText::mdtHelpNone, "No help available"},
      {TMsgDlgText::mdtHelpCaption, "Help"},       {TMsgDlgText::mdtAbort, "Cancel"},
      {TMsgDlgText::mdtRetry, "Retry"},            {TMsgDlgText::mdtIgnore, "Ignore"},
      {TMsgDlgText::mdtAll, "All"},                {TMsgDlgText::mdtNoToAll, "All No"},
      {TMsgDlgText::mdtYesToAll, "All Yes"},       {TMsgDlgText::mdtClose, "Close"},
  };
  for (const auto& c : cases) EXPECT_EQ(MsgDlgText(c.text), c.english) << core::EnumName(c.text);
  EXPECT_EQ(app::MsgDlgTextInfo(TMsgDlgText::mdtClose).TextID, 20000466);
  // Loading English texts leaves the built-in German wording in the entry untouched.
  EXPECT_EQ(app::MsgDlgTextInfo(TMsgDlgText::mdtClose).BuiltIn, "S&chließen");
}

TEST_F(LanguageResources, AliasSwitchPutsTheAliasInFront) {
  TLanguageResources res(kDutch);
  EXPECT_EQ(GetLanguageText(20000266), "Waarschuwing");
  res.SetShowAlias(true);
  EXPECT_EQ(GetLanguageText(20000266), "[dlgWarning] Waarschuwing");
  // A number the library does not know gives "?" for the alias and for the text alike.
  EXPECT_EQ(GetLanguageText(99), "[?] ?");
  // The dialog texts read the same way once the library is initialised with the switch on.
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtYes), "Ja");
  // The dialog texts were taken over before the switch was turned on; only another Initialize
  // reads them again, now with aliases.
  res.Initialize(kDutch);
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtYes), "[dlgYes] Ja");
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtAbort), "[dlgAbort] Afbreken");
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtClose), "[dlgClose] Sluiten");
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtError), "[?] ?");  // the library has no text for it
}

TEST(LanguageSwitch, AliasSwitchOnTheCommandLine) {
  const char* with[] = {"AnchorStudio", "/home/u/Projekt.tqp", "-L"};
  const char* lower[] = {"AnchorStudio", "-l"};
  // None of these counts: the first entry is the program's own name, the second merely contains
  // "-L" in a path, and "-LL" is not an exact match.
  const char* without[] = {"-L", "/home/u/-L.tqp", "-LL"};
  EXPECT_TRUE(app::HasShowAliasSwitch(3, with));
  EXPECT_TRUE(app::HasShowAliasSwitch(2, lower));
  EXPECT_FALSE(app::HasShowAliasSwitch(3, without));
  EXPECT_FALSE(app::HasShowAliasSwitch(0, nullptr));
}

TEST_F(LanguageResources, InitializeSwitchesLibraries) {
  TLanguageResources res(kDutch);
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtClose), "Sluiten");
  res.Initialize("/nonexistent/Locale.cs.so");  // not there: the English default
  EXPECT_EQ(res.DllName(), TLanguageResources::DefaultLibrary());
  EXPECT_EQ(GetLanguageText(20000266), "Warning");
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtClose), "Close");
  res.Initialize(kDutch);
  EXPECT_EQ(GetLanguageText(20000266), "Waarschuwing");
}

TEST_F(LanguageResources, LibraryWithoutTheLookupsIsNeverCalled) {
  TLanguageResources res(kNoExports);
  // The English default does not step in here as it does for a name that does not exist: the
  // instance stays unloaded and says why.
  EXPECT_FALSE(res.IsLoaded());
  EXPECT_NE(res.LastError().find("GetRes"), std::string::npos) << res.LastError();
  EXPECT_EQ(res.GetRes(20000266), "?");
  EXPECT_EQ(res.GetAlias(20000266), "?");
  EXPECT_EQ(MsgDlgText(TMsgDlgText::mdtWarning), "Warnung");  // not replaced by "?"
  res.Initialize("");
  EXPECT_TRUE(res.IsLoaded());
  // A successful load clears the earlier error.
  EXPECT_EQ(res.LastError(), "");
}

TEST_F(LanguageResources, CopyLivesInAPrivateFolderAndGoesAway) {
  TLanguageResources res(kDutch);
  res.MakeCopy();
  ASSERT_TRUE(res.IsCopy());
  // The path is kept now because DeleteCopy changes DllName.
  const fs::path copy = res.DllName();
  EXPECT_EQ(copy.parent_path(), platform::PrivateTempDirectory());
  EXPECT_EQ(copy.extension(), ".so");
  // 32 hex digits, 4 hyphens and 2 braces make 38.
  EXPECT_EQ(copy.stem().string().size(), 38u);  // the GUID with its braces
  struct stat st {};
  ASSERT_EQ(::stat(copy.parent_path().c_str(), &st), 0);
  // The mask drops the file type bits; 0700 leaves access to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(GetLanguageText(20000266), "Waarschuwing");
  EXPECT_TRUE(fs::exists(kDutch));

  res.DeleteCopy();
  EXPECT_FALSE(res.IsCopy());
  EXPECT_FALSE(fs::exists(copy));
  // Deleting the copy loads the English default, not the Dutch original it was made from.
  EXPECT_EQ(res.DllName(), TLanguageResources::DefaultLibrary());
  EXPECT_EQ(GetLanguageText(20000266), "Warning");
}

TEST_F(LanguageResources, CopyIsDeletedWithTheInstanceOrWhenAnotherLibraryIsLoaded) {
  fs::path copy;
  {
    TLanguageResources res(kDutch);
    res.MakeCopy();
    copy = res.DllName();
    ASSERT_TRUE(fs::exists(copy));
  }
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(fs::exists(kDutch));

  TLanguageResources res(kDutch);
  res.MakeCopy();
  copy = res.DllName();
  res.Initialize(TLanguageResources::DefaultLibrary());
  EXPECT_FALSE(res.IsCopy());
  EXPECT_FALSE(fs::exists(copy));
  // Only the copy is removed; the libraries loaded by their own names stay on disk.
  EXPECT_TRUE(fs::exists(TLanguageResources::DefaultLibrary()));
  EXPECT_TRUE(fs::exists(kDutch));
}

TEST_F(LanguageResources, NewestInstanceIsTheProgramWideOne) {
  // Held by pointer so that the older instance can be destroyed after the newer one, at a chosen
  // point.
  auto first = std::make_unique<TLanguageResources>("");
  {
    TLanguageResources second(kDutch);
    EXPECT_EQ(TLanguageResources::ProgramWide(), &second);
    EXPECT_EQ(GetLanguageText(20000266), "Waarschuwing");
  }
  // The newest is gone; the older one does not silently take its place.
  EXPECT_EQ(TLanguageResources::ProgramWide(), nullptr);
  EXPECT_EQ(GetLanguageText(20000266), "?");
  first.reset();
  EXPECT_EQ(TLanguageResources::ProgramWide(), nullptr);
}

}  // namespace
