/*
 * Fills in the stream code that is more than a forwarding call: draining any stream, copying one
 * into memory, and file access over a C FILE handle. ReadToEnd depends on the concrete stream's
 * Size, Position and Read, and LoadFromStream builds on it. A failed open or short write raises
 * EFileError, while a short read shows only in the returned count.
 */
#include "persistence/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "persistence/exceptions.h"

namespace persistence {

TBytes TStream::ReadToEnd() {
  TBytes result;
  std::int64_t left = Remaining();
  if (left <= 0) return result;
  result.resize(static_cast<std::size_t>(left));
  std::size_t got = Read(result.data(), result.size());
  // Read may deliver less than Size promised; without this cut, zero bytes would trail the data.
  result.resize(got);
  return result;
}

TMemoryStream::TMemoryStream(const void* aData, std::size_t aCount)
    : core::TMemoryStream(TBytes(static_cast<const std::uint8_t*>(aData), static_cast<const std::uint8_t*>(aData) + aCount)) {}

void TMemoryStream::LoadFromStream(TStream& aSource) {
  aSource.SetPosition(0);
  TBytes bytes = aSource.ReadToEnd();
  // Cleared only after the source has been read, so an exception from reading leaves the old
  // content.
  Clear();
  core::TMemoryStream::Write(bytes.data(), bytes.size());
  core::TMemoryStream::SetPosition(0);
}

TFileStream::TFileStream(const std::filesystem::path& aFile, TFileMode aMode) : fPath(aFile) {
  fFile = std::fopen(aFile.c_str(), aMode == TFileMode::fmCreate ? "wb" : "rb");
  if (!fFile) {
    throw EFileError((aMode == TFileMode::fmCreate ? "Cannot create file \"" : "Cannot open file \"") +
                     aFile.string() + "\". " + std::strerror(errno));
  }
}

TFileStream::~TFileStream() {
  if (fFile) std::fclose(fFile);
}

std::size_t TFileStream::Read(void* aBuffer, std::size_t aCount) {
  return std::fread(aBuffer, 1, aCount, fFile);
}

void TFileStream::Write(const void* aBuffer, std::size_t aCount) {
  if (aCount && std::fwrite(aBuffer, 1, aCount, fFile) != aCount)
    throw EFileError("Stream write error \"" + fPath.string() + "\"");
}

std::int64_t TFileStream::Position() const { return std::ftell(fFile); }

void TFileStream::SetPosition(std::int64_t aPosition) {
  std::fseek(fFile, static_cast<long>(std::clamp<std::int64_t>(aPosition, 0, Size())), SEEK_SET);
}

std::int64_t TFileStream::Size() const {
  long pos = std::ftell(fFile);
  std::fseek(fFile, 0, SEEK_END);
  long size = std::ftell(fFile);
  std::fseek(fFile, pos, SEEK_SET);
  return size;
}

}  // namespace persistence
