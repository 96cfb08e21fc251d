// libFuzzer target: any text as the calculation JSON of the parameters, the calculation anchors
// and the results, through both back ends. Each load either fills the object or raises and
// leaves it exactly as it was; nothing crashes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "calc/calc_duebel.h"
#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/result.h"
#include "platform/fuzz/fuzz_support.h"

namespace {

// Loads into a fresh object of class T; a refused text must leave it as it was.
template <class T>
void Load(std::string_view aText) {
  T target;
  const std::string before = target.ToJson();
  try {
    target.FromJson(std::string(aText));
  } catch (const std::exception&) {
    platform::fuzz::Check(target.ToJson() == before);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string_view text = platform::fuzz::AsText(aData, aSize);
  Load<calc::TCalcParameterTR029>(text);
  Load<calc::TCalcParameterACI318_14>(text);
  Load<calc::TCalcParameterForces>(text);
  Load<calc::TCalcAnchorEN_Concrete>(text);
  Load<calc::TCalcDuebelACI318_Mechanic>(text);
  Load<calc::TCalcDuebelACI318_Adhesive>(text);
  Load<calc::TDuebelResult>(text);
  return 0;
}
