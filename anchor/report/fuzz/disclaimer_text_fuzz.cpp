// libFuzzer target: any bytes as a disclaimer file, decoded and split into lines as the report
// sends it. Text is the only outcome; an exception, a crash or a sanitizer report is a bug.
// Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "anchor/report/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string text;
  for (const std::string& line : anchor::report::SplitLines(anchor::report::DecodeTextFile(bytes)))
    text += line + "\r\n";
  static_cast<void>(text);
  return 0;
}
