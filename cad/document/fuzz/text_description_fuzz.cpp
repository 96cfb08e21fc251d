// libFuzzer target: any bytes through the "TextDescription" reader. A read either succeeds and
// writes back the bytes it consumed, or changes nothing (raising core::EReadError, or reading a
// version other than 1); it never crashes. Built only with clang (-DSUITE_FUZZ=ON); not part of
// the test run.

#include "cad/entities/glqrt_text.h"

#include <algorithm>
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
  using cad::entities::TGLTextDescription;
  TGLTextDescription description;
  description.SetFontname("Unchanged");
  core::TMemoryStream stream(std::vector<std::uint8_t>(aData, aData + aSize));
  try {
    description.ReadData(stream);
    if (description.Fontname() == "Unchanged" && description.TextHeight() == 8.0) return 0;  // another version
    core::TMemoryStream again;
    description.WriteData(again);
    Check(again.Size() == stream.Position());
  } catch (const core::EReadError&) {
    Check(description.Fontname() == "Unchanged" && description.TextHeight() == 8.0 && stream.Position() == 0);
  }
  return 0;
}
