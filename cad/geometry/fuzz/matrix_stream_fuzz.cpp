// libFuzzer target: any bytes through the matrix stream reader. A load either succeeds or raises
// the matrix's exception with the matrix as it was; it never crashes. Built only with clang
// (-DSUITE_FUZZ=ON); not part of the test run.

#include "cad/geometry/double_matrix.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  cad::geometry::TMatrix matrix(2, 1);
  matrix.setvalues(1, 1, 3.5);
  core::TMemoryStream stream(std::vector<std::uint8_t>(aData, aData + aSize));
  try {
    matrix.LoadFromStream(stream);
    // What was read saves back to the bytes it came from.
    core::TMemoryStream again;
    matrix.SaveToStream(again);
    Check(again.Size() == stream.Position());
    Check(std::equal(again.Bytes().begin(), again.Bytes().end(), aData));
  } catch (const cad::geometry::Exception&) {
    Check(matrix.ColCount() == 2 && matrix.RowCount() == 1 && matrix.getvalues(1, 1) == 3.5);
  }
  return 0;
}
