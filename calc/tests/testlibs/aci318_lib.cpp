// Stand-in for the ACI 318 library: each entry point notes its own name in the result and
// answers 0.

#include "calc/calc_parameter_aci318.h"
#include "calc/engine_exports.h"
#include "calc/tests/testlibs/testlib_support.h"
#include "platform/export.h"

using namespace calc;

namespace {

template <class TParameter>
std::int32_t Note(const char* aName, const char16_t* aParameterJson, char16_t** aResultJson) {
  try {
    TParameter parameter;
    parameter.FromJson(platform::WideToUtf8(aParameterJson));
    return testlib::OnResult(aResultJson, [&](TDuebelResult& aResult) -> std::int32_t {
      aResult.PlausibilityList()->AddNote(aName, TDuebelPlausibilityType::ptNone);
      return 0;
    });
  } catch (...) {
    return 2;
  }
}

}  // namespace

#define ACI318_EXPORT(Name, Parameter)                                                       \
  SUITE_EXPORT std::int32_t Name(const char16_t* aParameterJson, const char16_t* aAnchorJson, \
                                 char16_t** aResultJson) {                                     \
    return Note<Parameter>(#Name, aParameterJson, aResultJson);                                \
  }

ACI318_EXPORT(CalcACI318_08_Mech, TCalcParameterACI318_08)
ACI318_EXPORT(CalcACI318_11_Mech, TCalcParameterACI318_11)
ACI318_EXPORT(CalcACI318_14_Mech, TCalcParameterACI318_14)
ACI318_EXPORT(CalcACI318_08_Chem, TCalcParameterACI318_08)
ACI318_EXPORT(CalcACI318_11_Chem, TCalcParameterACI318_11)
ACI318_EXPORT(CalcACI318_14_Chem, TCalcParameterACI318_14)
