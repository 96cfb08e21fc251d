// The built lib/AnchorEngine.TR029.so, loaded with dlopen and called with the host's own objects
// as the calculation thread calls it: its one export, failures kept inside, objects it creates
// freed before it is unloaded, and a TR 029 design case run by the calculation thread.

#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/engine_exports.h"
#include "calc/tests/test_queue.h"
#include "calc/result.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_tr029.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace calc;

const std::string kLibraryDir = SUITE_BINARY_DIR "/bin/lib";
const std::string kLibrary = kLibraryDir + "/" + TR029LibraryName;
const std::string kStandInDir = SUITE_BINARY_DIR "/testlibs";  // the stand-in forces library

class TLibrary {
 public:
  TLibrary() : FHandle(dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (FHandle) FCalc = reinterpret_cast<TCalcTR029Proc>(dlsym(FHandle, CalcTR029Name));
  }
  ~TLibrary() { Close(); }
  void Close() {
    if (FHandle) dlclose(FHandle);
    FHandle = nullptr;
    FCalc = nullptr;
  }
  void* FHandle;
  TCalcTR029Proc FCalc = nullptr;
};

std::vector<std::string> Errors(const TDuebelResult& aResult) {
  std::vector<std::string> errors;
  for (const TDuebelPlausibilityItem* item : *aResult.PlausibilityList())
    if (item->Severity() == TSeverityType::Error) errors.push_back(item->Text());
  return errors;
}

// A result with one ultimate-limit-state combination whose load case has a default force set.
std::unique_ptr<TDuebelResult> NewResult(model::TCustomDuebel* aAnchor) {
  auto result = std::make_unique<TDuebelResult>();
  result->SetCustomDuebel(aAnchor);
  TLastKombination& k = *result->LastKombinationen()->NewLastkombination();
  k.SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
  k.SetLastkombinationsnummer(1);
  auto set = std::make_unique<TSchnittkraefte>(true);
  set->Add(std::make_unique<TSchnittkraft>())->SetN(5.0);
  (*k.FLastfallResultList)[0]->FSchnittkraftList->Add(std::move(set));
  return result;
}

TEST(TR029Library, ExportsCalcAlone) {
  TLibrary library;
  ASSERT_NE(library.FHandle, nullptr) << dlerror();
  EXPECT_NE(library.FCalc, nullptr);
  // The code linked in stays hidden: engines::tr029::NewCalcTR029(const calc::TCustomCalcParameter&).
  EXPECT_EQ(dlsym(library.FHandle, "_ZN7engines5tr02912NewCalcTR029ERKN4calc20TCustomCalcParameterE"), nullptr);
  EXPECT_EQ(library.FCalc(nullptr, nullptr), 2);
}

TEST(TR029Library, FailuresInsideComeBackAsCodeAndMessage) {
  TLibrary library;
  ASSERT_NE(library.FCalc, nullptr);
  model::TDuebel_TR029 anchor;
  anchor.Sethef(100.0);
  TCalcParameterTR029 parameter;

  // No TR 029 anchor.
  auto result = NewResult(nullptr);
  EXPECT_EQ(library.FCalc(&parameter, result.get()), 1);
  EXPECT_EQ(Errors(*result), std::vector<std::string>{"The anchor is no TR 029 anchor."});

  // No TR 029 parameters.
  TCalcParameterForces forces;
  result = NewResult(&anchor);
  EXPECT_EQ(library.FCalc(&forces, result.get()), 1);
  EXPECT_EQ(Errors(*result), std::vector<std::string>{"The calculation parameters are no TR 029 parameters."});

  // A product formula that does not evaluate (the optimisation reads the minimum thickness).
  anchor.Sethefmax(150);
  anchor.Setmind("hef+undefinedSymbol");
  parameter.FGeometry->FMember->FThickness = 200.0;
  result = NewResult(&anchor);
  EXPECT_EQ(library.FCalc(&parameter, result.get()), 1);
  const std::vector<std::string> errors = Errors(*result);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("undefinedSymbol"), std::string::npos) << errors[0];
}

TEST(TR029Library, CalculatesOnTheHostsObjectsAndIsUnloadedAfterThem) {
  TLibrary library;
  ASSERT_NE(library.FCalc, nullptr);
  model::TDuebel_TR029 anchor;
  anchor.Sethef(100.0);
  TCalcParameterTR029 parameter;
  auto result = NewResult(&anchor);
  const std::int32_t rc = library.FCalc(&parameter, result.get());
  EXPECT_EQ(result->HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
  EXPECT_EQ(result->HefNutzerdefiniert().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
  // The messages the library added are objects of its own code: the host frees them first.
  EXPECT_EQ(rc, result->PlausibilityList()->HasError() ? 1 : 0);
  EXPECT_FALSE(result->IsAdequate());
  result.reset();
  library.Close();
}

// ---------------------------------------------------------------- through the calculation thread

TEST(TR029Library, TheCalculationThreadRunsADesignCaseAgainstIt) {
  core::TUnitCatalogue::RestoreStartState();
  core::TUnitCatalogue::SwitchToMetric();
  LoadCalculationLibraries({kStandInDir, kStandInDir, kLibraryDir}, [](const std::string&) {});
  ASSERT_TRUE(IsCalculationLibraryLoaded(TR029LibraryName));

  app::TAnchorPosition designCase;
  designCase.Init();
  designCase.SetDesignMethod(model::TVerfahrenSelect::veTR029);
  designCase.SetUnitSystem(model::TUnitSystem::usMetric, false);
  designCase.Loads().N_u().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
  model::TDuebel_TR029 anchor;
  anchor.SetKerndurchmesser(10.0);
  anchor.Sethef(75.0);
  // What the program's checks before the calculation ask of the product.
  anchor.SetBohrverfahrenTypeSet({model::TBohrverfahrenType::bvtHammerbohren});
  auto range = std::make_unique<model::TTemperaturbereichTR029>();
  range->SetKurzzeitTemperatur(80.0);
  range->SetLangzeitTemperatur(50.0);
  anchor.Temperaturbereiche().AddOwned(std::move(range));

  TTestQueue queue;
  bool ended = false, failed = true;
  std::vector<std::string> notes;
  double hef = 0.0;
  {
    TCalcThread thread(model::TCalcType::ctAll,
                       TCalcSnapshot::Take(designCase, model::TCalcType::ctAll, nullptr, {&anchor}, {}), queue,
                       DefaultCalcServices());
    thread.SetOnTerminate([&](TCalcThread& t) {
      ended = true;
      failed = t.Failed();
      const TDuebelResultList& results = *t.CalcResult()->DuebelResultList();
      if (results.IsEmpty()) return;
      for (const TDuebelPlausibilityItem* item : *results[0]->PlausibilityList()) notes.push_back(item->Text());
      hef = results[0]->HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm);
    });
    thread.Start();
    queue.DrainUntil([&] { return ended; });
    thread.WaitFor();
    queue.Drain();
  }
  FreeCalculationLibraries();
  core::TUnitCatalogue::RestoreStartState();

  ASSERT_TRUE(ended);
  EXPECT_FALSE(failed);
  // The program's checks passed, the stand-in forces library noted its call, and the real TR 029
  // library set the candidate's depth on the host's result (the stand-in TR 029 library would
  // have noted "Calc"). The stand-in forces library gives no force sets, so no step ran.
  EXPECT_EQ(notes, std::vector<std::string>{"CalcJson"});
  EXPECT_EQ(hef, 75.0);
}

}  // namespace
