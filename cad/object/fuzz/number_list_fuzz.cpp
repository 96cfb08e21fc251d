// libFuzzer target: any bytes through the file-form readers of the five number lists (from
// memory). A load either succeeds or fails with the object model's read error and leaves the
// list empty; it never crashes or leaks. Built only with clang (-DSUITE_FUZZ=ON); not part of
// the test run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cad/object/number_lists.h"

namespace {

void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

template <class List, class... Args>
void LoadOne(const std::vector<std::uint8_t>& aBytes, Args... aArgs) {
  List list(aArgs...);
  core::TMemoryStream stream(aBytes);
  bool ok = false;
  try {
    ok = list.LoadFrom_FileStream(stream, "fuzz");
  } catch (const cad::object::EUniListError&) {
    ok = false;
  }
  if (!ok) {
    if constexpr (requires { list.RowCount(); }) Check(list.RowCount() == 0);
    else Check(list.Count() == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  cad::object::UniList_ShowErrorMessages = false;
  cad::object::UniList_ShowIndexErrorMessages = false;
  cad::object::UniList_ShowValueMessages = false;
  const std::vector<std::uint8_t> bytes(aData, aData + aSize);
  LoadOne<cad::object::TIntegerList>(bytes);
  LoadOne<cad::object::TDoubleList>(bytes);
  LoadOne<cad::object::TIntegerDoubleList>(bytes);
  LoadOne<cad::object::TIntegerList2D>(bytes, 0);
  LoadOne<cad::object::TDoubleList2D>(bytes, 0);
  return 0;
}
