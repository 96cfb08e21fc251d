#pragma once
// The records of the list stream and the coder that writes and reads them; the operations on
// files, memory streams and byte arrays are those of TUniversalList.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/memory_stream.h"

namespace cad::object {

class TUniversalList;
class TUniversalObject;

/// The list signature 0x4EF4AD45 (bytes 45 AD F4 4E at offset 1).
inline constexpr std::uint32_t kListSignature = 0x4EF4AD45u;
/// Stream tags of the list and object records.
inline constexpr std::uint8_t kTagListStart = 1, kTagListEnd = 2, kTagObjectStart = 3, kTagObjectEnd = 4,
                              kTagTerminList = 12, kTagToDoList = 15, kTagRefList = 18, kTagObsolete = 20;
/// The largest unpacked size a packed list stream may state. Lists are a few kB to a few MB; the
/// size field (32 bits) of a damaged or crafted header would otherwise have up to 4 GiB allocated
/// before the body could prove it.
inline constexpr std::uint32_t kMaxUnpackedListStreamSize = 64u << 20;

namespace detail {
/// Packs the whole input into the output; replaceable so that tests can make packing fail.
extern std::function<void(core::TMemoryStream& aInput, core::TMemoryStream& aOutput)> ListStreamPacker;
void PackListStream(core::TMemoryStream& aInput, core::TMemoryStream& aOutput);
}  // namespace detail

class TListStreamCodec {
 public:
  static int ListSaveSize(const TUniversalList& aList);
  static int ObjectSaveSize(const TUniversalObject& aObject);
  /// Header and list record, trimmed, then packed when asked; raises on any failure.
  static std::vector<std::uint8_t> Encode(TUniversalList& aList, bool aUsePacker, int aVersion);
  /// Reads an unpacked stream into the cleared list: 0, or the negative code with its message
  /// (the list then empty).
  static int Decode(core::TMemoryStream& aStream, TUniversalList& aList, bool aHasPassword,
                    std::int16_t& aStreamVersion, std::string& aMessage);
  /// Clears the list, unpacks the stream in place and decodes it; an unpacking failure is -5.
  static int Load(core::TMemoryStream& aStream, TUniversalList& aList, bool aHasPassword, std::string& aMessage);
  static void ReportLoadError(int aCode, const std::string& aMessage);

  static void WriteList(core::TMemoryStream& aStream, TUniversalList& aList, int aVersion);
  static void WriteObject(core::TMemoryStream& aStream, TUniversalObject& aObject, int aVersion);
  /// After the list's start tag. Lists nest through child lists and multi-list values; a
  /// nesting far deeper than any real tree is a read error.
  static void ReadListBody(core::TMemoryStream& aStream, TUniversalList& aList, int aVersion);
  /// After the object's start tag.
  static void ReadObject(core::TMemoryStream& aStream, TUniversalObject& aObject, int aVersion);
};

}  // namespace cad::object
