/*
 * Moves bytes between caller buffers and FData at FPosition, which reads and writes share and both
 * advance.
 */
#include "core/base/memory_stream.h"

#include <algorithm>

namespace core {

void TMemoryStream::SetSize(std::int64_t aSize) {
  if (aSize < 0) throw EArgumentOutOfRangeException();
  FData.resize(static_cast<std::size_t>(aSize));
}

void TMemoryStream::SetPosition(std::int64_t aPosition) {
  if (aPosition < 0) throw EArgumentOutOfRangeException();
  FPosition = aPosition;
}

std::size_t TMemoryStream::Read(void* aBuffer, std::size_t aCount) {
  const auto n = static_cast<std::size_t>(std::min<std::int64_t>(Remaining(), static_cast<std::int64_t>(aCount)));
  // The guard also covers a position past the end, where no valid source address exists.
  if (n > 0) std::memcpy(aBuffer, FData.data() + FPosition, n);
  FPosition += static_cast<std::int64_t>(n);
  return n;
}

void TMemoryStream::ReadBuffer(void* aBuffer, std::size_t aCount) {
  // Checking before reading leaves the position unchanged on failure.
  if (static_cast<std::uint64_t>(Remaining()) < aCount) throw EReadError();
  Read(aBuffer, aCount);
}

void TMemoryStream::Write(const void* aBuffer, std::size_t aCount) {
  if (aCount == 0) return;
  const auto end = static_cast<std::size_t>(FPosition) + aCount;
  // A gap before the position becomes zeros: size 4, position 10 and 2 bytes give size 12.
  if (end > FData.size()) FData.resize(end);
  std::memcpy(FData.data() + FPosition, aBuffer, aCount);
  FPosition = static_cast<std::int64_t>(end);
}

}  // namespace core
