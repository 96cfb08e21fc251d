#pragma once
// Byte streams with a position, as the persistence layers read and write them: a memory stream
// for binary values and in-memory JSON, a file stream for files.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/memory_stream.h"

namespace persistence {

using TBytes = std::vector<std::uint8_t>;

class TStream {
 public:
  virtual ~TStream() = default;
  /// Reads up to aCount bytes at the position; returns how many were read.
  virtual std::size_t Read(void* aBuffer, std::size_t aCount) = 0;
  /// Writes all bytes at the position (throws when that is impossible).
  virtual void Write(const void* aBuffer, std::size_t aCount) = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t aPosition) = 0;
  virtual std::int64_t Size() const = 0;

  std::int64_t Remaining() const { return Size() - Position(); }
  void Write(std::string_view aText) { Write(aText.data(), aText.size()); }
  /// Everything from the position to the end.
  TBytes ReadToEnd();
};

/// The run time's memory stream, usable wherever a TStream is read or written.
class TMemoryStream : public TStream, public core::TMemoryStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(TBytes aBytes) : core::TMemoryStream(std::move(aBytes)) {}
  TMemoryStream(const void* aData, std::size_t aCount);

  std::size_t Read(void* aBuffer, std::size_t aCount) override { return core::TMemoryStream::Read(aBuffer, aCount); }
  void Write(const void* aBuffer, std::size_t aCount) override { core::TMemoryStream::Write(aBuffer, aCount); }
  std::int64_t Position() const override { return core::TMemoryStream::Position(); }
  /// Negative positions count as 0.
  void SetPosition(std::int64_t aPosition) override { core::TMemoryStream::SetPosition(aPosition < 0 ? 0 : aPosition); }
  std::int64_t Size() const override { return core::TMemoryStream::Size(); }
  using TStream::Remaining;
  using TStream::Write;

  /// Replaces the content with the whole content of aSource (from its beginning).
  void LoadFromStream(TStream& aSource);
};

enum class TFileMode { fmOpenRead, fmCreate };

/// A file opened for reading (others may read) or created/truncated for writing.
class TFileStream : public TStream {
 public:
  TFileStream(const std::filesystem::path& aFile, TFileMode aMode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  std::size_t Read(void* aBuffer, std::size_t aCount) override;
  void Write(const void* aBuffer, std::size_t aCount) override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t aPosition) override;
  std::int64_t Size() const override;
  using TStream::Write;

 private:
  std::FILE* fFile = nullptr;
  std::filesystem::path fPath;
};

}  // namespace persistence
