// libFuzzer target: any bytes through the section readers of the property list, the short
// property list and the table row. The first byte picks the stream version (2 to 17), the rest
// is the section after its start tag. A read either succeeds, and the list then writes and
// reads itself back, or fails with the object model's read error and leaves the list empty;
// it never crashes or leaks. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cad/object/property_list.h"

namespace {

void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

template <class List, class... Args>
void LoadOne(const std::vector<std::uint8_t>& aBytes, int aVersion, Args... aArgs) {
  List list(aArgs...);
  core::TMemoryStream stream(aBytes);
  try {
    list.LoadFromStream(stream, aVersion);
  } catch (const cad::object::EUniListReadError&) {
    Check(list.Count() == 0);
    return;
  }
  // Writers always write the current layout (strings by the version asked for).
  core::TMemoryStream out;
  list.SaveToStream(out, 17);
  out.SetPosition(1);
  List back(aArgs...);
  back.LoadFromStream(out, 17);
  Check(back.Count() == list.Count());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  cad::object::UniList_ShowErrorMessages = false;
  cad::object::UniList_ShowIndexErrorMessages = false;
  cad::object::UniList_ShowValueMessages = false;
  if (aSize < 1) return 0;
  const int version = 2 + aData[0] % 16;
  const std::vector<std::uint8_t> bytes(aData + 1, aData + aSize);
  LoadOne<cad::object::TPropertyList>(bytes, version, nullptr);
  LoadOne<cad::object::TPropertyList_Short>(bytes, version, nullptr);
  LoadOne<cad::object::TRowPropertyList_Short>(bytes, version, nullptr, nullptr);
  return 0;
}
