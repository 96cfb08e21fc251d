#pragma once
// A disk that fills up while the atomic writer writes: the first bytes (the room) reach the
// file, every later write goes to /dev/full, where the kernel fails it as a full disk does
// (ENOSPC). In place for the object's lifetime.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "platform/atomic_file.h"

namespace platform::test {

class TFullDisk {
 public:
  explicit TFullDisk(std::size_t aRoom) {
    Full() = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (Full() < 0) throw std::runtime_error("/dev/full cannot be opened");
    Room() = aRoom;
    FPrevious = SetWriteCallForTests(&Write);
  }
  ~TFullDisk() {
    SetWriteCallForTests(FPrevious);
    ::close(Full());
    Full() = -1;
  }
  TFullDisk(const TFullDisk&) = delete;
  TFullDisk& operator=(const TFullDisk&) = delete;

 private:
  static int& Full() {
    static int fd = -1;
    return fd;
  }
  static std::size_t& Room() {
    static std::size_t room = 0;
    return room;
  }
  static ssize_t Write(int aFd, const void* aBuffer, std::size_t aCount) {
    if (Room() == 0) return ::write(Full(), aBuffer, aCount);
    const ssize_t n = ::write(aFd, aBuffer, std::min(aCount, Room()));
    if (n > 0) Room() -= static_cast<std::size_t>(n);
    return n;
  }

  TWriteCall FPrevious = nullptr;
};

}  // namespace platform::test
