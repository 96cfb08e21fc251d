/*
 * Splits a parameter text into arguments and starts a program with them through two forks: the
 * short-lived middle child is reaped here, and the orphaned grandchild becomes the program.
 */
#include "platform/shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::vector<std::string> SplitParameters(std::string_view p) {
  std::vector<std::string> args;
  std::string cur;
  bool inArg = false, quoted = false;
  std::size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inArg) args.push_back(std::move(cur)), cur.clear(), inArg = false;
      ++i;
      continue;
    }
    // Set before quotes are examined, so a bare pair of quotes still yields an empty argument.
    inArg = true;
    if (c == '\\') {
      // Three backslashes and a quote give one backslash and a literal quote; after two, the quote
      // stays for the next pass, which toggles quoting.
      std::size_t n = 0;
      while (i < p.size() && p[i] == '\\') ++n, ++i;
      if (i < p.size() && p[i] == '"') {
        cur.append(n / 2, '\\');
        if (n % 2 == 1) cur.push_back('"'), ++i;
      } else {
        cur.append(n, '\\');
      }
      continue;
    }
    if (c == '"') {
      quoted = !quoted;
      ++i;
      continue;
    }
    cur.push_back(c);
    ++i;
  }
  if (inArg) args.push_back(std::move(cur));
  return args;
}

bool ShellOpen(const std::filesystem::path& program, std::string_view parameters) {
  // Everything the children need is prepared before fork: after it only async-signal-safe
  // calls are allowed.
  const std::string file = program.string();
  std::vector<std::string> args = SplitParameters(parameters);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(file.c_str()));
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::close_range(3, ~0U, 0);
      ::execv(file.c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The middle child exits with 1 when the second fork fails; a failed exec does not show here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
