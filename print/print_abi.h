#pragma once
// The eight exports of the print library (lib/Print.so), as the report side binds them and
// the library defines them. Plain C: nothing crosses the boundary but these types.
//
// Streams: the four stream exports take the caller's stream by pointer. Data is a block from
// malloc (or null with Size 0). The callee reads Data[0..Size) whatever it was handed and may
// replace the block: it frees the old one and stores a new malloc'ed block and its size. The
// caller frees whatever block the record holds after the call, with free.
// Names are NUL-terminated UTF-16 strings. GetModuleList hands over a malloc'ed string that
// the caller releases with free (platform::FreeWideString).
// Every export answers 0 on success and non-zero on failure; nothing unwinds across them.

#include <cstddef>
#include <cstdint>

extern "C" {

struct TPrintStream {
  std::uint8_t* Data;
  std::size_t Size;
};

typedef std::int32_t (*TSetOptions)(TPrintStream* aStream);
typedef std::int32_t (*TAssignStaticValues)(TPrintStream* aStream);
typedef std::int32_t (*TCreatePipelines)(TPrintStream* aStream);
typedef std::int32_t (*TGetReport)(TPrintStream* aStream);
typedef std::int32_t (*TGetPictureDimensions)(const char16_t* strModuleName, const char16_t* strPictureName,
                                              std::int32_t* intHeight, std::int32_t* intWidth);
typedef void (*TSetMasterReportID)(std::int32_t aMasterReportID);
typedef std::int32_t (*TCreateConstFile)(const char16_t* strModuleName, const char16_t* strFilePath);
typedef std::int32_t (*TGetModuleList)(char16_t** strModuleList);

}  // extern "C"
