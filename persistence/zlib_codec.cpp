#include "persistence/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "persistence/exceptions.h"

namespace persistence {

namespace {
constexpr std::size_t kBlock = 32768;
}

TBytes ZlibCompress(std::span<const std::uint8_t> aData) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Exception("Cannot start the zlib compression");
  TBytes out;
  std::uint8_t buffer[kBlock];
  std::size_t offset = 0;
  int rc = Z_OK;
  do {
    const std::size_t chunk = std::min(kBlock, aData.size() - offset);
    z.next_in = const_cast<Bytef*>(aData.data() + offset);
    z.avail_in = static_cast<uInt>(chunk);
    offset += chunk;
    const int flush = offset == aData.size() ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = buffer;
      z.avail_out = kBlock;
      rc = deflate(&z, flush);
      out.insert(out.end(), buffer, buffer + (kBlock - z.avail_out));
    } while (z.avail_out == 0);
  } while (rc != Z_STREAM_END && rc != Z_STREAM_ERROR);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw Exception("zlib compression failed");
  return out;
}

TZlibError ZlibDecompress(std::span<const std::uint8_t> aData, TBytes& aOut, std::size_t aMaxSize) {
  aOut.clear();
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw Exception("Cannot start the zlib decompression");
  std::uint8_t buffer[kBlock];
  std::size_t offset = 0;
  TZlibError result = TZlibError::zeIncomplete;
  for (;;) {
    if (z.avail_in == 0 && offset < aData.size()) {
      const std::size_t chunk = std::min<std::size_t>(kBlock, aData.size() - offset);
      z.next_in = const_cast<Bytef*>(aData.data() + offset);
      z.avail_in = static_cast<uInt>(chunk);
      offset += chunk;
    }
    z.next_out = buffer;
    z.avail_out = kBlock;
    const int rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = kBlock - z.avail_out;
    if (aOut.size() + produced > aMaxSize) {
      result = TZlibError::zeTooLarge;
      break;
    }
    aOut.insert(aOut.end(), buffer, buffer + produced);
    if (rc == Z_STREAM_END) {
      result = TZlibError::zeNone;
      break;
    }
    if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
      result = TZlibError::zeDamaged;
      break;
    }
    // No progress possible: the input ended before the stream did.
    if (rc == Z_BUF_ERROR && z.avail_in == 0 && offset >= aData.size()) break;
    if (produced == 0 && z.avail_in == 0 && offset >= aData.size()) break;
  }
  inflateEnd(&z);
  if (result != TZlibError::zeNone) aOut.clear();
  return result;
}

}  // namespace persistence
