// Stand-in for the ACI 318 library: each entry point notes its own name and the anchor's
// h_min formula (read as the anchor class of its kind) in the result and answers 0.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/engine_exports.h"
#include "calc/tests/testlibs/testlib_support.h"
#include "platform/export.h"

using namespace calc;

namespace {

// Parses both texts as the classes the export names, then lets testlib::OnResult edit the caller's
// result. Returns 0 on success, 2 when something throws, and 3 when the result text can't be read.
template <class TParameter, class TAnchor>
std::int32_t Note(const char* aName, const char16_t* aParameterJson, const char16_t* aAnchorJson,
                  char16_t** aResultJson) {
  // Recorded before any parsing, so a text whose parsing throws can still be fetched through
  // ReceivedParameterText.
  testlib::Receive(aParameterJson);
  try {
    TParameter parameter;
    parameter.FromJson(platform::WideToUtf8(aParameterJson));
    TAnchor anchor;
    anchor.FromJson(platform::WideToUtf8(aAnchorJson));
    // OnResult replaces *aResultJson only after the lambda has returned; on code 2 or 3 the caller
    // keeps its old text.
    return testlib::OnResult(aResultJson, [&](TDuebelResult& aResult) -> std::int32_t {
      aResult.PlausibilityList()->AddNote(aName, TDuebelPlausibilityType::ptNone);
      aResult.PlausibilityList()->AddNote("h_min " + anchor.h_min(), TDuebelPlausibilityType::ptNone);
      return 0;
    });
  } catch (...) {
    // Catches what parsing the parameter or anchor throws, before the result is touched.
    return 2;
  }
}

}  // namespace

// #Name turns the export's own name into the note text, so note and symbol can't drift apart.
#define ACI318_EXPORT(Name, Parameter, Anchor)                                               \
  SUITE_EXPORT std::int32_t Name(const char16_t* aParameterJson, const char16_t* aAnchorJson, \
                                 char16_t** aResultJson) {                                     \
    return Note<Parameter, Anchor>(#Name, aParameterJson, aAnchorJson, aResultJson);           \
  }

ACI318_EXPORT(CalcACI318_08_Mech, TCalcParameterACI318_08, TCalcDuebelACI318_Mechanic)
ACI318_EXPORT(CalcACI318_11_Mech, TCalcParameterACI318_11, TCalcDuebelACI318_Mechanic)
ACI318_EXPORT(CalcACI318_14_Mech, TCalcParameterACI318_14, TCalcDuebelACI318_Mechanic)
ACI318_EXPORT(CalcACI318_08_Chem, TCalcParameterACI318_08, TCalcDuebelACI318_Adhesive)
ACI318_EXPORT(CalcACI318_11_Chem, TCalcParameterACI318_11, TCalcDuebelACI318_Adhesive)
ACI318_EXPORT(CalcACI318_14_Chem, TCalcParameterACI318_14, TCalcDuebelACI318_Adhesive)

SUITE_EXPORT const char16_t* ReceivedParameterText(std::int32_t aIndex) {
  // The pointer refers to the stored string: use it before the next recorded call or a negative
  // index, which may move or free it.
  return testlib::ReceivedParameterText(aIndex);
}
