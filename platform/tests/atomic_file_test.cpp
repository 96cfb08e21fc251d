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
#include <utility>
#include <vector>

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

TEST(AtomicFile, ReplacesTheFileKeepingItsMode) {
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
}

// A save through a symbolic link replaces the file the link leads to, beside that file, and the
// link stays a link: the user who opened the file through the link sees the new bytes there.
TEST(AtomicFile, ASaveThroughALinkReplacesTheFileItLeadsTo) {
  struct TCase {
    const char* Name;
    // Links to make, in order: the link's path and its text, both below the folder.
    std::vector<std::pair<std::string, std::string>> Links;
    std::string Saved;   // the path saved to
    std::string Target;  // the file that must hold the new bytes
    bool TargetExists;
  };
  TTempFolder folder;
  const std::string abs = folder.Path().string() + "/";
  const TCase cases[] = {
      {"relative link in the same folder", {{"a/link.tqp", "project.tqp"}}, "a/link.tqp", "a/project.tqp", true},
      // Relative to the link's own folder, not to the working folder or the first link's.
      {"relative link to another folder", {{"a/link.tqp", "../b/project.tqp"}}, "a/link.tqp", "b/project.tqp", true},
      {"absolute link", {{"a/link.tqp", abs + "b/project.tqp"}}, "a/link.tqp", "b/project.tqp", true},
      {"chain of two links",
       {{"b/second.tqp", "../c/project.tqp"}, {"a/first.tqp", "../b/second.tqp"}},
       "a/first.tqp", "c/project.tqp", true},
      // As an open for writing would: the file the link names comes into being.
      {"dangling link", {{"a/link.tqp", "../b/new.tqp"}}, "a/link.tqp", "b/new.tqp", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const char* sub : {"a", "b", "c"}) {
      fs::remove_all(folder / sub);
      fs::create_directories(folder / sub);
    }
    if (c.TargetExists) {
      TTempFolder::Write(folder / c.Target, "old");
      ::chmod((folder / c.Target).c_str(), 0640);
    }
    for (const auto& [path, text] : c.Links) fs::create_symlink(text, folder / path);

    WriteFileAtomically(folder / c.Saved, std::string_view("new"));

    EXPECT_EQ(TTempFolder::Read(folder / c.Target), "new");
    for (const auto& [path, text] : c.Links) {
      EXPECT_TRUE(fs::is_symlink(folder / path)) << path;
      EXPECT_EQ(fs::read_symlink(folder / path), fs::path(text)) << path;
    }
    EXPECT_EQ(TTempFolder::Read(folder / c.Saved), "new");
    // The file replaced keeps its mode.
    if (c.TargetExists) {
      EXPECT_EQ(fs::status(folder / c.Target).permissions(), fs::perms(0640));
    }
    // No temporary file is left beside the target or the link.
    for (const char* sub : {"a", "b", "c"})
      for (const std::string& name : Names(folder / sub)) EXPECT_NE(name.front(), '.') << sub << "/" << name;
    EXPECT_EQ(ReplacedFile(folder / c.Saved), fs::weakly_canonical(folder / c.Target));
  }
}

TEST(AtomicFile, ALinkThatLoopsIsNamedAndNothingIsWritten) {
  TTempFolder folder;
  fs::create_symlink("b.tqp", folder / "a.tqp");
  fs::create_symlink("a.tqp", folder / "b.tqp");
  try {
    WriteFileAtomically(folder / "a.tqp", std::string_view("new"));
    ADD_FAILURE() << "saved";
  } catch (const EAtomicWriteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + (folder / "a.tqp").string() + "\". Too many levels of symbolic links");
  }
  EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"a.tqp", "b.tqp"}));
  EXPECT_TRUE(fs::is_symlink(folder / "a.tqp"));
}

// A hard link is two names of one file: replacing the file under one name leaves the other name
// with the old bytes, as every writer that replaces files does.
TEST(AtomicFile, AHardLinkIsSplit) {
  TTempFolder folder;
  const fs::path file = folder / "project.tqp";
  const fs::path other = folder / "copy.tqp";
  TTempFolder::Write(file, "old");
  fs::create_hard_link(file, other);
  WriteFileAtomically(file, std::string_view("new"));
  EXPECT_EQ(TTempFolder::Read(file), "new");
  EXPECT_EQ(TTempFolder::Read(other), "old");
  EXPECT_EQ(fs::hard_link_count(file), 1u);
  EXPECT_EQ(fs::hard_link_count(other), 1u);
}

// A file the user made read-only stays as it is, also where the system would let the rename
// replace it (the folder is writable, and root may write anything): the save is refused with
// the reason, by the link the user saved through as well. A writable file beside it is replaced.
TEST(AtomicFile, AReadOnlyFileIsNotReplaced) {
  struct TCase {
    const char* Name;
    mode_t Mode;
    bool ThroughLink;
    bool Refused;
  };
  const TCase cases[] = {
      {"read-only for all", 0444, false, true},
      {"read-only for the owner alone", 0400, false, true},
      {"read-only, saved through a link", 0444, true, true},
      {"writable for the owner alone", 0600, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const fs::path file = folder / "project.tqp";
    TTempFolder::Write(file, "old");
    ::chmod(file.c_str(), c.Mode);
    const fs::path saved = c.ThroughLink ? folder / "link.tqp" : file;
    if (c.ThroughLink) fs::create_symlink("project.tqp", saved);
    const std::set<std::string> before = Names(folder.Path());
    try {
      WriteFileAtomically(saved, std::string_view("new"));
      EXPECT_FALSE(c.Refused) << "replaced";
    } catch (const EAtomicWriteError& e) {
      EXPECT_TRUE(c.Refused) << e.what();
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + saved.string() + "\". The file is read-only");
      EXPECT_EQ(e.Reason(), "The file is read-only");
    }
    EXPECT_EQ(TTempFolder::Read(file), c.Refused ? "old" : "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(c.Mode));
    EXPECT_EQ(Names(folder.Path()), before);  // no temporary file left
    ::chmod(file.c_str(), 0600);              // for the folder's removal by any user
  }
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
