// libFuzzer target: any bytes through the list stream loaders (the memory-stream form with and
// without unpacking in place, and the byte-array form). A load either succeeds, and then the
// saved form is a fixed point (save(load(save(load(x)))) == save(load(x))), or fails with the
// list empty; it never crashes or leaks. Built only with clang (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cad/object/universal_object.h"

namespace {

using namespace cad::object;

void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

std::vector<std::uint8_t> SaveOf(TUniversalList& aList) {
  core::TMemoryStream out;
  Check(aList.SaveTo_ExternMemoryStream(out, false, "", 0));
  return out.Bytes();
}

void CheckLoaded(bool aLoaded, TUniversalList& aList) {
  if (!aLoaded) {
    Check(aList.Count() == 0);
    return;
  }
  const std::vector<std::uint8_t> first = SaveOf(aList);
  TUniversalList again;
  Check(again.LoadFrom_OleVariant(first, "") == 0);
  Check(SaveOf(again) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  UniList_ShowErrorMessages = true;
  UniList_ShowIndexErrorMessages = false;
  UniList_ShowValueMessages = false;
  UniList_MessageHook = [](const std::string&, TMsgDlgType, TMsgDlgButtons, int) { return int(mrOk); };
  const std::vector<std::uint8_t> bytes(aData, aData + aSize);
  for (bool modify : {false, true}) {
    TUniversalList list;
    core::TMemoryStream stream(bytes);
    CheckLoaded(list.LoadFrom_ExternMemoryStream(stream, "", modify), list);
    if (!modify) Check(stream.Bytes() == bytes);
  }
  TUniversalList list;
  CheckLoaded(list.LoadFrom_OleVariant(bytes, "") == 0, list);
  return 0;
}
