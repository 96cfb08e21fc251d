// The one writer of the suite's files: a failure at any step (a full disk half way, a folder
// that takes no new file, a step before the rename that refuses) leaves the old file byte for
// byte and no temporary file, and names the system's reason.

#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/tests/full_disk.h"
#include "platform/tests/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::TTempFolder;

std::set<std::string> Names(const fs::path& aFolder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(aFolder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(AtomicFile, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const std::string oldText = "the old file";
  const std::string newText(10000, 'n');
  struct TCase {
    const char* Name;
    std::optional<std::size_t> Room;        // a disk that fills up after so many bytes
    std::function<void()> BeforeReplace;    // a step before the rename that refuses
    std::string Message;                    // after the quoted file name
    int Errno;
  };
  const TCase cases[] = {
      {"disk full from the start", 0, {}, "No space left on device", ENOSPC},
      {"disk full half way", 4096, {}, "No space left on device", ENOSPC},
      {"refused before the rename", std::nullopt, [] { throw std::runtime_error("kept aside"); }, "kept aside", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const fs::path file = folder / "report.pdf";
    TTempFolder::Write(file, oldText);
    try {
      std::optional<test::TFullDisk> disk;
      if (c.Room) disk.emplace(*c.Room);
      WriteFileAtomically(file, newText, {std::nullopt, c.BeforeReplace});
      ADD_FAILURE() << "saved";
    } catch (const EAtomicWriteError& e) {
      EXPECT_EQ(std::string(e.what()), "Stream write error \"" + file.string() + "\". " + c.Message);
      EXPECT_EQ(e.Reason(), c.Message);
      EXPECT_EQ(e.Errno(), c.Errno);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(c.Errno, 0);
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
    EXPECT_EQ(TTempFolder::Read(file), oldText);
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"report.pdf"});
  }
}

TEST(AtomicFile, ReplacesTheFileKeepingItsModeAndReplacesALinkItself) {
  TTempFolder folder;
  const fs::path file = folder / "settings.json";
  TTempFolder::Write(file, "old");
  ::chmod(file.c_str(), 0640);
  WriteFileAtomically(file, std::string_view("new"));
  EXPECT_EQ(TTempFolder::Read(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
  // A given mode wins over the old file's.
  WriteFileAtomically(file, std::string_view("newer"), {0600, {}});
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));

  // A link at the target is replaced; the file it pointed to stays as it was.
  const fs::path elsewhere = folder / "elsewhere.txt";
  TTempFolder::Write(elsewhere, "not to be written");
  const fs::path link = folder / "export.txt";
  fs::create_symlink(elsewhere, link);
  WriteFileAtomically(link, std::string_view("export"));
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(TTempFolder::Read(link), "export");
  EXPECT_EQ(TTempFolder::Read(elsewhere), "not to be written");
  EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"elsewhere.txt", "export.txt", "settings.json"}));
}

TEST(AtomicFile, AFolderThatTakesNoFileAndAFolderAsTargetAreNamed) {
  TTempFolder folder;
  struct TCase {
    fs::path File;
    std::string Message;
  };
  const TCase cases[] = {
      {folder / "missing" / "a.txt", "Cannot create file \"" + (folder / "missing" / "a.txt").string() +
                                         "\". No such file or directory"},
      {folder.Path(), "Cannot create file \"" + folder.Path().string() + "\". Is a directory"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File.string());
    try {
      WriteFileAtomically(c.File, std::string_view("x"));
      ADD_FAILURE() << "saved";
    } catch (const EAtomicWriteError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
  EXPECT_TRUE(Names(folder.Path()).empty());
}

}  // namespace
}  // namespace platform
