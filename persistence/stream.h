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

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(TBytes aBytes) : fData(std::move(aBytes)) {}
  TMemoryStream(const void* aData, std::size_t aCount);

  std::size_t Read(void* aBuffer, std::size_t aCount) override;
  void Write(const void* aBuffer, std::size_t aCount) override;
  std::int64_t Position() const override { return static_cast<std::int64_t>(fPosition); }
  void SetPosition(std::int64_t aPosition) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(fData.size()); }
  using TStream::Write;

  const TBytes& Bytes() const { return fData; }
  TBytes& Bytes() { return fData; }
  void Clear() { fData.clear(); fPosition = 0; }
  /// Replaces the content with the whole content of aSource (from its beginning).
  void LoadFromStream(TStream& aSource);

 private:
  TBytes fData;
  std::size_t fPosition = 0;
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
