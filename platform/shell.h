#pragma once
// Starting another program of the suite, in place of the shell's "open" verb.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Splits a parameter text into arguments the way a Windows command line is split: blanks
/// separate, double quotes group (the quotes themselves are dropped), 2n backslashes before a
/// quote give n backslashes, 2n+1 give n and a literal quote; other backslashes are literal.
std::vector<std::string> SplitParameters(std::string_view parameters);

/// Starts the program detached from this process (own session, no zombie left behind) with
/// the arguments of the parameter text; the working folder and standard streams are this
/// process's. True when the new process was created; whether the program then runs is not
/// known to the caller.
bool ShellOpen(const std::filesystem::path& program, std::string_view parameters);

}  // namespace platform
