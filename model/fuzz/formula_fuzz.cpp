// libFuzzer target: any text as the formula of an approval item, evaluated by the operations
// with the most symbols and by the plain hef formula, twice each (the second call evaluates the
// kept compiled form). A text that is no formula raises EParserException; nothing crashes and
// the kept form gives what the first evaluation gave.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "model/formula/calc_formula.h"

namespace {

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

template <class F>
void Twice(F aEvaluate) {
  double first = 0;
  try {
    first = aEvaluate();
  } catch (const std::exception&) {
    return;
  }
  platform::fuzz::Check(Same(aEvaluate(), first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string text(platform::fuzz::AsText(aData, aSize));
  model::TCalcFormulaClass& f = model::GetCalcFormula();
  Twice([&] { return f.ccrsp(text, 100, 200, 12, 150, 1.5, 120); });
  Twice([&] { return f.hmin(text, 100, 110, 14); });
  Twice([&] { return f.EvaluateHefGapFormula(text, true, 80); });
  Twice([&] { return f.Psic(text, 25); });
  return 0;
}
