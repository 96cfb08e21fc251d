// libFuzzer target: any bytes into the three stream exports, then GetReport. Each export
// answers 0 or non-zero; a report that comes back must be a PDF the writer finished. A crash,
// a hang or a sanitizer report is a bug. Built only with clang (-DSUITE_FUZZ=ON).

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "print/exports.h"

namespace {

TPrintStream Copy(const std::uint8_t* aData, std::size_t aSize) {
  TPrintStream stream{nullptr, aSize};
  if (aSize) {
    stream.Data = static_cast<std::uint8_t*>(std::malloc(aSize));
    std::memcpy(stream.Data, aData, aSize);
  }
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "print_stream_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = (setenv("QT_QPA_PLATFORM", "offscreen", 0), new QGuiApplication(argc, argv));
  static_cast<void>(app);
  // The first byte picks the export; the rest is its stream.
  if (size == 0) return 0;
  TPrintStream stream = Copy(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: SetOptions(&stream); break;
    case 1: AssignStaticValues(&stream); break;
    default: CreatePipelines(&stream); break;
  }
  std::free(stream.Data);
  TPrintStream report{nullptr, 0};
  if (GetReport(&report) == 0) {
    const std::string_view pdf(reinterpret_cast<const char*>(report.Data), report.Size);
    if (pdf.substr(0, 8) != "%PDF-1.4" || pdf.find("%%EOF") == std::string_view::npos) std::abort();
  }
  std::free(report.Data);
  return 0;
}
