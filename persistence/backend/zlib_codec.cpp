/*
 * Deflates and inflates whole byte strings through a fixed stack buffer, one block at a time. Both
 * functions own a z_stream for the length of the call and release it on each way out after a
 * successful init, including errors.
 */
#include "persistence/backend/zlib_codec.h"

#include <zlib.h>

#include <algorithm>

#include "persistence/exceptions.h"

namespace persistence {

namespace {
constexpr std::size_t kBlockSize = 32768;
}

void ZlibCompress(std::string_view aData, TStream& aTarget) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Exception("zlib: cannot start compression");
  unsigned char out[kBlockSize];
  std::size_t offset = 0;
  int flush;
  do {
    // 70000 bytes go in as 32768, 32768 and 4464, the last with Z_FINISH. Empty input makes one
    // pass with a chunk of 0 and Z_FINISH, which still writes a complete stream.
    const std::size_t chunk = std::min(kBlockSize, aData.size() - offset);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.data() + offset));
    zs.avail_in = static_cast<uInt>(chunk);
    offset += chunk;
    flush = offset >= aData.size() ? Z_FINISH : Z_NO_FLUSH;
    do {
      zs.next_out = out;
      zs.avail_out = kBlockSize;
      if (deflate(&zs, flush) == Z_STREAM_ERROR) {
        deflateEnd(&zs);
        throw Exception("zlib: compression failed");
      }
      // Write may throw, and z_stream has no destructor, so zlib's memory is released before the
      // exception travels on.
      try {
        aTarget.Write(out, kBlockSize - zs.avail_out);
      } catch (...) {
        deflateEnd(&zs);
        throw;
      }
    } while (zs.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&zs);
}

bool ZlibDecompress(const std::uint8_t* aData, std::size_t aSize, std::string& aOutput, std::string& aError,
                    std::size_t aMaxSize) {
  aOutput.clear();
  z_stream zs{};
  if (inflateInit2(&zs, 15) != Z_OK) {
    aError = "cannot start decompression";
    return false;
  }
  unsigned char out[kBlockSize];
  std::size_t offset = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0) {
      if (offset >= aSize) break;  // the data ended before the stream did
      const std::size_t chunk = std::min(kBlockSize, aSize - offset);
      zs.next_in = const_cast<Bytef*>(aData + offset);
      zs.avail_in = static_cast<uInt>(chunk);
      offset += chunk;
    }
    zs.next_out = out;
    zs.avail_out = kBlockSize;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      aError = zs.msg ? zs.msg : "damaged data";
      inflateEnd(&zs);
      aOutput.clear();
      return false;
    }
    const std::size_t produced = kBlockSize - zs.avail_out;
    // Tested before appending, so aOutput never grows past aMaxSize; reaching the limit exactly is
    // allowed.
    if (aOutput.size() + produced > aMaxSize) {
      aError = "inflated data too large";
      inflateEnd(&zs);
      aOutput.clear();
      return false;
    }
    aOutput.append(reinterpret_cast<const char*>(out), produced);
    if (rc == Z_BUF_ERROR && produced == 0 && (zs.avail_in > 0 || offset >= aSize)) break;  // no progress possible
  }
  inflateEnd(&zs);
  // Output gathered from an incomplete stream is discarded, so false always comes with an empty
  // aOutput.
  if (rc != Z_STREAM_END) {
    aError = "unexpected end of compressed data";
    aOutput.clear();
    return false;
  }
  return true;
}

}  // namespace persistence
