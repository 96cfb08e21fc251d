// libFuzzer target: any bytes as a rebar project file loaded into a project. A refused file
// leaves the open position as it was; a taken one saves and reloads to the same bytes; nothing
// crashes or leaks. Built only with clang (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>

#include "platform/fuzz/fuzz_support.h"
#include "rebar/model/fuzz/rebar_fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  cad::object::UniList_ShowErrorMessages = true;
  cad::object::UniList_MessageHook = [](const std::string&, cad::object::TMsgDlgType, cad::object::TMsgDlgButtons,
                                        int) { return int(cad::object::mrOk); };
  const auto file = platform::fuzz::WriteInput("project.vrw", aData, aSize);
  platform::fuzz::Check(rebar::model::fuzz::CheckProjectFile(file.parent_path(), file));
  return 0;
}
