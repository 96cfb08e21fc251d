#pragma once
// Replacing a file as a whole, the one way the suite writes its files: the bytes go to a new
// temporary file in the target's folder, are flushed to the disk, and the temporary file is then
// renamed over the target and the folder flushed. A save that fails at any point leaves the old
// file byte for byte as it was and no temporary file behind. A symbolic link at the given path is
// followed to the file it names (the whole chain), and that file is the one replaced: the user
// sees the new bytes through the link, which stays a link. A hard link is split, as by any
// replacing writer: the given name gets the new file, the other names keep the old one. The new
// file gets the group and the permissions of the one it replaces, so that the other members of
// a group that may write a shared file still may once someone else saved it.
// Failures carry the system's reason ("No space left on device").

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A failed replacement: "<step> "<file>". <reason>", the reason being the errno text.
class EAtomicWriteError : public std::runtime_error {
 public:
  EAtomicWriteError(const std::string& aStep, const std::filesystem::path& aFile, int aErrno);
  /// With a reason of the writer's own in place of the errno's text.
  EAtomicWriteError(const std::string& aStep, const std::filesystem::path& aFile, int aErrno,
                    const std::string& aReason);
  int Errno() const { return FErrno; }
  /// The system's text of the errno.
  const std::string& Reason() const { return FReason; }

 private:
  int FErrno;
  std::string FReason;
};

struct TAtomicWriteOptions {
  /// Permissions of the written file; without, an existing target's own, else 0666 less the
  /// umask.
  std::optional<mode_t> Mode;
  /// Runs once the new bytes are on the disk, just before the rename; what it throws stops the
  /// save (the temporary file is removed) and reaches the caller as it is.
  std::function<void()> BeforeReplace;
  /// Whether a link at aFile is followed to the file it leads to (a save through a link the user
  /// opened); off, the link itself is replaced, as for a file of a private folder that a link
  /// planted there must not redirect.
  bool FollowLinks = true;
};

/// Replaces aFile (or the file its links lead to) by aData. The folder of that file must exist;
/// a link to a file that does not exist yet creates that file. A file the user may not write
/// (for root: one without the owner's write bit) is refused as "The file is read-only" and
/// stays as it is. Raises EAtomicWriteError: "Cannot create
/// file" when the temporary file or the rename fails, "Stream write error" when writing or
/// flushing it does. Where the system does not let the new file have the old one's group (a
/// user who is no member of it), the file is saved in the user's group all the same, and a
/// warning naming the file and both groups goes to the thread's TAtomicWriteWarnings.
void WriteFileAtomically(const std::filesystem::path& aFile, std::span<const std::uint8_t> aData,
                         const TAtomicWriteOptions& aOptions = {});
void WriteFileAtomically(const std::filesystem::path& aFile, std::string_view aText,
                         const TAtomicWriteOptions& aOptions = {});

/// The file a replacement of aFile replaces: aFile made absolute, with every symbolic link at its
/// end followed (a relative link counts from the link's own folder) until a path that is no link
/// or does not exist; the folder of a file reached through a link is given without links. Raises EAtomicWriteError "Cannot create file" (ELOOP) for a chain that
/// loops or is longer than the system follows.
std::filesystem::path ReplacedFile(const std::filesystem::path& aFile);

/// Takes, while it lives, the warnings of the replacements that this thread makes: saves that
/// succeeded but could not keep all of the old file (its group). The innermost one of a thread
/// takes them; without one they go to standard error.
class TAtomicWriteWarnings {
 public:
  TAtomicWriteWarnings();
  ~TAtomicWriteWarnings();
  TAtomicWriteWarnings(const TAtomicWriteWarnings&) = delete;
  TAtomicWriteWarnings& operator=(const TAtomicWriteWarnings&) = delete;

  const std::vector<std::string>& Texts() const { return FTexts; }

 private:
  friend void WriteFileAtomically(const std::filesystem::path&, std::span<const std::uint8_t>,
                                  const TAtomicWriteOptions&);
  /// To the thread's innermost one, else to standard error.
  static void Report(const std::string& aText);

  TAtomicWriteWarnings* FOuter;
  std::vector<std::string> FTexts;
};

/// The write(2) the writer makes its writes with. Tests put a disk that fills up in its place;
/// nullptr restores the system's. Returns the call in place before.
using TWriteCall = ssize_t (*)(int aFd, const void* aBuffer, std::size_t aCount);
TWriteCall SetWriteCallForTests(TWriteCall aCall);

}  // namespace platform
