// libFuzzer target: any bytes as a multi-line text (UTF-16 code units) through the format-code
// parser. Parsing never raises and never crashes; the result has at least one line and every
// height is positive. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include "cad/entities/glqrt_text_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace cad::entities;
  core::TMemoryStream stream(std::vector<std::uint8_t>(aData, aData + aSize));
  TGLTextACTextParser parser(nullptr);
  TGLTextLines lines(nullptr);
  parser.Parse(stream, 2.5, &lines);
  Check(lines.Count() >= 1);
  for (int l = 0; l < lines.Count(); ++l)
    for (int r = 0; r < lines.GetItem(l)->Count(); ++r)
      Check(lines.GetItem(l)->GetItem(r)->TextDescription().TextHeight() > 0.0);
  return 0;
}
