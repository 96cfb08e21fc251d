// libFuzzer target: any bytes as the user's grade file "CustomSteelOld.dat" read by
// TRebarSteel. A file that cannot be read leaves its list empty and is reported; a readable one
// gives grades with a bond strength of -1.0 or a positive one. Built only with clang
// (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "rebar/model/fuzz/rebar_fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  static const bool kDataHome = [] {
    setenv("XDG_DATA_HOME", platform::fuzz::WorkFolder().c_str(), 1);
    return true;
  }();
  (void)kDataHome;
  cad::object::UniList_ShowErrorMessages = true;
  cad::object::UniList_MessageHook = [](const std::string&, cad::object::TMsgDlgType, cad::object::TMsgDlgButtons,
                                        int) { return int(cad::object::mrOk); };
  platform::fuzz::Check(rebar::model::fuzz::CheckSteelFile(platform::fuzz::WorkFolder(),
                                                           std::string(platform::fuzz::AsText(aData, aSize))));
  return 0;
}
