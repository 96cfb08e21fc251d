// libFuzzer target: any bytes as a rebar project file read through the five input views. A
// load either fails with the list empty or reads the same on every pass and after a save and
// reload; it never crashes or leaks. Built only with clang (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>

#include "platform/fuzz/fuzz_support.h"
#include "rebar/model/fuzz/rebar_fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  cad::object::UniList_ShowErrorMessages = true;
  cad::object::UniList_MessageHook = [](const std::string&, cad::object::TMsgDlgType, cad::object::TMsgDlgButtons,
                                        int) { return int(cad::object::mrOk); };
  const auto file = platform::fuzz::WriteInput("project.rebar", aData, aSize);
  platform::fuzz::Check(rebar::model::fuzz::CheckParameterListFile(file));
  return 0;
}
