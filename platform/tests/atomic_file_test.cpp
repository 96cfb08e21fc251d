// The one writer of the suite's files: a failure at any step (a full disk half way, a folder
// that takes no new file, a step before the rename that refuses) leaves the old file byte for
// byte and no temporary file, and names the system's reason.

#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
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

// Another user and groups, by number: none of them needs to exist in the user database.
constexpr uid_t kSaver = 61000;
constexpr gid_t kSaversGroup = 61001;
constexpr gid_t kFilesGroup = 61002;
constexpr gid_t kFoldersGroup = 61003;

struct TSaved {
  std::string Error;                  // what the save threw
  std::vector<std::string> Warnings;  // what the innermost collector took
  std::vector<std::string> Outer;     // what an outer collector took
  std::vector<std::string> Errors;    // standard error
};

// Where the child that saves puts the warnings.
enum class TCollect { One, Nested, None };

// Saves "new" to aFile in a child process: as root, or as kSaver of kSaversGroup with aGroups
// besides (no other group, no privilege).
TSaved SaveInChild(const fs::path& aFile, bool aAsRoot, const std::vector<gid_t>& aGroups,
                   TCollect aCollect = TCollect::One) {
  int channel[2];
  if (::pipe(channel) != 0) return {"no pipe", {}, {}, {}};
  const pid_t child = ::fork();
  if (child == 0) {
    // Standard error goes to the parent as lines of its own; the child's texts carry a mark.
    ::dup2(channel[1], STDERR_FILENO);
    ::close(channel[0]);
    std::string lines;
    if (!aAsRoot && (::setgroups(aGroups.size(), aGroups.data()) != 0 ||
                     ::setresgid(kSaversGroup, kSaversGroup, kSaversGroup) != 0 ||
                     ::setresuid(kSaver, kSaver, kSaver) != 0)) {
      lines = "E: cannot become the other user\n";
    } else {
      try {
        std::optional<TAtomicWriteWarnings> outer, inner;
        if (aCollect == TCollect::Nested) outer.emplace();
        if (aCollect != TCollect::None) inner.emplace();
        WriteFileAtomically(aFile, std::string_view("new"));
        if (inner)
          for (const std::string& text : inner->Texts()) lines += "W: " + text + "\n";
        if (outer)
          for (const std::string& text : outer->Texts()) lines += "O: " + text + "\n";
      } catch (const std::exception& e) {
        lines = "E: " + std::string(e.what()) + "\n";
      }
    }
    const bool written = ::write(channel[1], lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(channel[1]);
  std::string lines;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    lines.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {"the child did not end well: " + lines, {}, {}, {}};
  TSaved saved;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    const std::string mark = line.substr(0, 3), text = line.substr(std::min<std::size_t>(3, line.size()));
    if (mark == "E: ")
      saved.Error = text;
    else if (mark == "W: ")
      saved.Warnings.push_back(text);
    else if (mark == "O: ")
      saved.Outer.push_back(text);
    else
      saved.Errors.push_back(line);
  }
  return saved;
}

// Makes aFolder and aFile in it, owned as given.
void MakeSharedFile(const fs::path& aFolder, uid_t aFolderOwner, gid_t aFolderGroup, const fs::path& aFile,
                    uid_t aOwner, gid_t aGroup, mode_t aMode) {
  fs::create_directories(aFolder);
  ASSERT_EQ(::chown(aFolder.c_str(), aFolderOwner, aFolderGroup), 0);
  // The set-group-ID bit of a folder gives its group to the files made in it.
  ASSERT_EQ(::chmod(aFolder.c_str(), aFolderGroup ? 02775 : 0755), 0);
  TTempFolder::Write(aFile, "old");
  ASSERT_EQ(::chown(aFile.c_str(), aOwner, aGroup), 0);
  ASSERT_EQ(::chmod(aFile.c_str(), aMode), 0);
}

std::string GroupNotKept(const fs::path& aFile) {
  return "The file \"" + aFile.string() +
         "\" was saved in the group 61001: its group 61002 could not be kept (Operation not permitted).";
}

// A file of a group that its members share keeps the group and its mode when another member or
// root saves it (the new file would have the saver's group, or a set-group-ID folder's, and the
// others of the file's group could no longer write it). The group goes first: a change of group
// clears the set-group-ID bit of a file its group may run, also for root, and the mode sets it
// again. A saver who may not give the group (no member of it) saves the file all the same, in
// the group it then has, and is told so with the file and both groups.
TEST(AtomicFile, ASaveKeepsTheGroupOfTheFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: makes files of other groups and saves as another user";
  for (const gid_t g : {kSaversGroup, kFilesGroup, kFoldersGroup})
    ASSERT_EQ(::getgrgid(g), nullptr) << "the warnings below name group " << g << " by its number";
  struct TCase {
    const char* Name;
    bool AsRoot;
    std::vector<gid_t> SaversGroups;  // besides kSaversGroup
    gid_t FolderGroup;                // the folder's group, set-group-ID where not 0
    uid_t FileOwner;
    gid_t FileGroup;
    mode_t FileMode;  // kept in every case
    gid_t Group;      // the group saved in
    bool Warned;
  };
  const TCase cases[] = {
      {"root saves a file of another group", true, {}, 0, 0, kFilesGroup, 0664, kFilesGroup, false},
      {"root saves a set-group-ID file", true, {}, 0, 0, kFilesGroup, 02775, kFilesGroup, false},
      {"a member of the group saves it", false, {kFilesGroup}, 0, 0, kFilesGroup, 0664, kFilesGroup, false},
      {"a member saves a set-group-ID file", false, {kFilesGroup}, 0, 0, kFilesGroup, 02775, kFilesGroup, false},
      // The new file has the folder's group already: nothing to give, nothing to warn of.
      {"a set-group-ID folder gives the group", false, {}, kFoldersGroup, kSaver, kFoldersGroup, 0664,
       kFoldersGroup, false},
      {"a set-group-ID folder of another group", true, {}, kFoldersGroup, 0, kFilesGroup, 0664, kFilesGroup, false},
      {"the saver is no member of the group", false, {}, 0, kSaver, kFilesGroup, 0664, kSaversGroup, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder root;
    const fs::path folder = root / "shared";
    const fs::path file = folder / "project.tqp";
    MakeSharedFile(folder, c.AsRoot ? 0 : kSaver, c.FolderGroup, file, c.FileOwner, c.FileGroup, c.FileMode);

    const TSaved saved = SaveInChild(file, c.AsRoot, c.SaversGroups);

    EXPECT_EQ(saved.Error, "");
    EXPECT_EQ(TTempFolder::Read(file), "new");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, c.Group);
    EXPECT_EQ(st.st_mode & 07777, c.FileMode) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(saved.Warnings, c.Warned ? std::vector<std::string>{GroupNotKept(file)} : std::vector<std::string>{});
    EXPECT_EQ(saved.Errors, std::vector<std::string>{});
    EXPECT_EQ(Names(folder), std::set<std::string>{"project.tqp"});
  }
}

// The warning of a save goes to the innermost collector of the thread that saved, not to an
// outer one, and without a collector to standard error.
TEST(AtomicFile, AWarningGoesToTheInnermostCollectorElseToStandardError) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: makes a file of a group that another user may not give";
  ASSERT_EQ(::getgrgid(kSaversGroup), nullptr);
  ASSERT_EQ(::getgrgid(kFilesGroup), nullptr);
  struct TCase {
    const char* Name;
    TCollect Collect;
    bool Inner, Outer, Errors;  // where the warning is expected
  };
  const TCase cases[] = {
      {"one collector", TCollect::One, true, false, false},
      {"nested collectors", TCollect::Nested, true, false, false},
      {"no collector", TCollect::None, false, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder root;
    const fs::path file = root / "shared" / "project.tqp";
    MakeSharedFile(root / "shared", kSaver, 0, file, kSaver, kFilesGroup, 0664);
    const TSaved saved = SaveInChild(file, false, {}, c.Collect);
    EXPECT_EQ(saved.Error, "");
    const std::vector<std::string> warned{GroupNotKept(file)}, none;
    EXPECT_EQ(saved.Warnings, c.Inner ? warned : none);
    EXPECT_EQ(saved.Outer, c.Outer ? warned : none);
    EXPECT_EQ(saved.Errors, c.Errors ? warned : none);
  }
}

}  // namespace
}  // namespace platform
