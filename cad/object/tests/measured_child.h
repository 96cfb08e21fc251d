#pragma once
// Runs a piece of test code in a forked child under a memory and a time limit, and reports how
// long it took and how far its resident memory rose above what it started with.
//
// setrlimit(RLIMIT_AS) cannot be used: the sanitizers reserve terabytes of address space for
// their shadow memory up front. The child instead resets its own peak-RSS mark (clear_refs 5),
// a watchdog thread reads its resident size every millisecond and ends the child the moment it
// exceeds the limit (so a reader that does allocate gigabytes is stopped early, not after the
// machine has paid for it), and the kernel's peak mark catches what rose and fell between two
// looks. Memory the sanitizers hold back after a free still counts: the figure is an upper bound.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace cad::object::testing {

struct TChildLimits {
  std::int64_t MaxGrowthBytes;
  double MaxSeconds;
};

struct TChildRun {
  /// "" when the body ran to its end within the limits; else "memory limit", "time limit" or
  /// what went wrong with the child itself.
  std::string Stopped;
  double Seconds = 0;
  std::int64_t PeakGrowthBytes = 0;
  /// What the body answered.
  std::string Output;
  /// The processor time of the body alone: unlike the wall time, it does not grow with the
  /// load of the machine the tests share.
  double BodyCpuSeconds = 0;
};

namespace detail {

inline std::int64_t StatusKiB(const char* aField) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(aField);
  while (std::getline(in, line))
    if (line.compare(0, n, aField) == 0 && line.size() > n && line[n] == ':') return std::stoll(line.substr(n + 1));
  return -1;
}

inline std::int64_t ResidentBytes() {
  const int fd = ::open("/proc/self/statm", O_RDONLY);
  if (fd < 0) return -1;
  char text[128] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return -1;
  long long size = 0, resident = 0;
  if (std::sscanf(text, "%lld %lld", &size, &resident) != 2) return -1;
  return resident * ::sysconf(_SC_PAGESIZE);
}

inline void WriteAll(int aFd, const std::string& aText) {
  for (std::size_t done = 0; done < aText.size();) {
    const ssize_t n = ::write(aFd, aText.data() + done, aText.size() - done);
    if (n <= 0) return;
    done += std::size_t(n);
  }
}

}  // namespace detail

/// Runs aBody in a child process; the parent waits for it. The body must not rely on anything
/// it changes reaching the parent: only its answer does.
inline TChildRun RunInMeasuredChild(const TChildLimits& aLimits, const std::function<std::string()>& aBody) {
  int fds[2];
  if (::pipe(fds) != 0) return {"no pipe", 0, 0, {}};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return {"no fork", 0, 0, {}};
  if (pid == 0) {
    ::close(fds[0]);
    {
      const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
      if (fd >= 0) {
        (void)!::write(fd, "5", 1);
        ::close(fd);
      }
    }
    const std::int64_t base = detail::ResidentBytes();
    const std::int64_t baseMark = detail::StatusKiB("VmHWM") * 1024;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    std::mutex reporting;
    double bodyCpu = 0;
    // One report only: whoever writes first ends the child.
    const auto report = [&](const std::string& aStopped, std::int64_t aGrowth, const std::string& aOutput) {
      reporting.lock();
      std::ostringstream out;
      out << aStopped << '\n' << seconds() << '\n' << aGrowth << '\n' << bodyCpu << '\n' << aOutput;
      detail::WriteAll(fds[1], out.str());
      ::close(fds[1]);
      ::_exit(0);
    };
    std::atomic<std::int64_t> watched{0};
    std::thread([&] {
      while (true) {
        const std::int64_t growth = detail::ResidentBytes() - base;
        if (growth > watched) watched = growth;
        if (growth > aLimits.MaxGrowthBytes) report("memory limit", growth, {});
        if (seconds() > aLimits.MaxSeconds) report("time limit", watched, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }).detach();
    std::string output;
    const auto threadCpu = [] {
      timespec t{};
      ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    const double cpuStart = threadCpu();
    try {
      output = aBody();
    } catch (const std::exception& e) {
      output = std::string("exception: ") + e.what();
    }
    bodyCpu = threadCpu() - cpuStart;
    // The peak mark started at the resident size when it was reset; without the reset it
    // started at the parent's peak, and only what rose past that shows.
    const std::int64_t mark = detail::StatusKiB("VmHWM") * 1024;
    std::int64_t growth = std::max<std::int64_t>(watched, mark - std::max(base, baseMark));
    report(growth > aLimits.MaxGrowthBytes ? "memory limit" : "", growth, output);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  TChildRun run;
  std::istringstream in(text);
  std::string seconds, growth, cpu;
  if (!std::getline(in, run.Stopped) || !std::getline(in, seconds) || !std::getline(in, growth) ||
      !std::getline(in, cpu))
    return {"child ended without a report (status " + std::to_string(status) + ")", 0, 0, {}};
  run.Seconds = std::stod(seconds);
  run.PeakGrowthBytes = std::stoll(growth);
  run.BodyCpuSeconds = std::stod(cpu);
  run.Output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

/// The bounds of a run that must stay quick and small, and its figures recorded in the test's
/// report under aName: the peak growth below aMaxGrowthBytes, the body's processor time below
/// aMaxCpuSeconds (not the wall time, which grows with the load of the shared machine).
inline void ExpectQuickAndSmall(const TChildRun& aRun, const std::string& aName, std::int64_t aMaxGrowthBytes,
                                double aMaxCpuSeconds) {
  EXPECT_LT(aRun.PeakGrowthBytes, aMaxGrowthBytes);
  EXPECT_LT(aRun.BodyCpuSeconds, aMaxCpuSeconds);
  ::testing::Test::RecordProperty(aName + " seconds", std::to_string(aRun.Seconds));
  ::testing::Test::RecordProperty(aName + " processor seconds", std::to_string(aRun.BodyCpuSeconds));
  ::testing::Test::RecordProperty(aName + " peak growth bytes", std::to_string(aRun.PeakGrowthBytes));
}

}  // namespace cad::object::testing
