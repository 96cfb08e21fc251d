#pragma once
// A FIFO in place of a file, for readers that must refuse it unopened. A reader that opens it
// anyway would wait for a writer for ever: while the feeder lives, a writer answers such a
// reader with a few bytes and an end, so that the reader ends (with some other refusal) and the
// test fails instead of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace suite::testing {

class TFifoFeeder {
 public:
  explicit TFifoFeeder(std::filesystem::path aPath) : FPath(std::move(aPath)) {
    if (::mkfifo(FPath.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + FPath.string() + " failed");
    FWriter = std::thread([this] {
      while (!FStop) {
        // Without a reader the open fails (ENXIO) at once: it is tried again until one comes.
        const int fd = ::open(FPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          (void)!::write(fd, "not a file", 10);
          ::close(fd);
          ++FOpened;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  ~TFifoFeeder() {
    FStop = true;
    FWriter.join();
  }
  TFifoFeeder(const TFifoFeeder&) = delete;
  TFifoFeeder& operator=(const TFifoFeeder&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  /// How often a reader had the FIFO open.
  int Opened() const { return FOpened; }

 private:
  std::filesystem::path FPath;
  std::atomic<bool> FStop{false};
  std::atomic<int> FOpened{0};
  std::thread FWriter;
};

}  // namespace suite::testing
