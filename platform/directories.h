#pragma once
// Folders of the installation and of the user, in place of the shell folders.
//
// The program directory is the folder of the running program file (/proc/self/exe). Folder
// texts that the system joins file names to end with a path delimiter.

#include <filesystem>
#include <string>

namespace platform {

/// Full path of the running program file.
std::filesystem::path ProgramFile();

/// Folder of the running program file with a trailing "/".
std::string ProgramDirectory();

/// $HOME, or the password database's entry when it is unset.
std::filesystem::path HomeDirectory();

/// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::filesystem::path XdgConfigHome();

/// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path XdgDataHome();

/// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents when it
/// exists, else the home folder. No trailing delimiter.
std::filesystem::path UserDocumentsDirectory();

/// The machine-wide data folder shared by the programs and the update service:
/// "var/" under the program directory, with a trailing "/".
std::string CommonAppDataDirectory();

/// A folder only this process's user can enter (mode 0700), created on first use under the
/// system's temporary folder and removed with its contents when the process ends.
/// Throws std::filesystem::filesystem_error when it cannot be created.
std::filesystem::path PrivateTempDirectory();

/// Appends "/" unless the text is empty or ends with one.
std::string IncludeTrailingPathDelimiter(std::string path);

}  // namespace platform
