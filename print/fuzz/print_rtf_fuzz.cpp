// libFuzzer target: any bytes as the disclaimer's rich text. Paragraphs are the only outcome;
// an exception, a crash or a sanitizer report is a bug. Built only with clang (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "print/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto paragraphs = print::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  static_cast<void>(paragraphs);
  return 0;
}
