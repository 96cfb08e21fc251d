// The built lib/AnchorEngine.TR029.so, loaded with dlopen and called with the host's own objects
// as the calculation thread calls it: its one export, failures kept inside, objects it creates
// freed before it is unloaded, and a TR 029 design case run by the calculation thread.

#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/engine_exports.h"
#include "calc/local_plausibilities.h"
#include "calc/tests/test_queue.h"
#include "calc/result.h"
#include "core/units/unit_catalogue.h"
#include "calc/nachweise_tr029.h"
#include "engines/common/tests/test_sets.h"
#include "engines/tr029/calc_tr029_li.h"
#include "engines/tr029/tests/hand_worked.h"
#include "engines/tr029/tests/sample_products.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/seismic_records.h"
#include "model/records/base_material.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include <dlfcn.h>

#include <functional>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace calc;

const std::string kLibraryDir = SUITE_BINARY_DIR "/bin/lib";
const std::string kLibrary = kLibraryDir + "/" + TR029LibraryName;
const std::string kStandInDir = SUITE_BINARY_DIR "/testlibs";  // the stand-in forces library

class TLibrary {
 public:
  // Kept mapped when closed, as the program's binding keeps it: the heap data that its static
  // objects own is reachable only from its own data, and the leak checker would take it for
  // leaks once the library is unmapped.
  TLibrary() : FHandle(dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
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

// ---------------------------------------------------------------- unload after threads

// One calculation by aCalc on the calling thread, with a product formula that the library's
// formula instance of this thread evaluates: the error names its unknown symbol. Empty when
// aCalc is null.
std::string CalcOnThisThread(TCalcTR029Proc aCalc) {
  if (!aCalc) return {};
  model::TDuebel_TR029 anchor;
  anchor.Sethef(100.0);
  anchor.Sethefmax(150);
  anchor.Setmind("hef+undefinedSymbol");
  TCalcParameterTR029 parameter;
  parameter.FGeometry->FMember->FThickness = 200.0;
  auto result = NewResult(&anchor);
  EXPECT_EQ(aCalc(&parameter, result.get()), 1);
  const std::vector<std::string> errors = Errors(*result);
  return errors.empty() ? "no error" : errors[0];
}

// Through the program's binding, under its lock.
std::string CalcThroughBinding() {
  std::lock_guard<std::mutex> lock(CalcLibraryLock());
  return CalcOnThisThread(CalcEntryPoints().Calc);
}

// A thread that calculates when told and then waits for the next word.
class TParkedThread {
 public:
  explicit TParkedThread(std::function<std::string()> aCalc) : FCalc(std::move(aCalc)), FThread([this] { Loop(); }) {}
  ~TParkedThread() { End(); }
  std::string Calc() {
    std::unique_lock<std::mutex> lock(FLock);
    FWork = true;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return !FWork; });
    return FLast;
  }
  void End() {
    {
      std::lock_guard<std::mutex> lock(FLock);
      FStop = true;
    }
    FChanged.notify_all();
    if (FThread.joinable()) FThread.join();
  }

 private:
  void Loop() {
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
      FChanged.wait(lock, [this] { return FWork || FStop; });
      if (FStop) return;
      lock.unlock();
      std::string text = FCalc();
      lock.lock();
      FLast = std::move(text);
      FWork = false;
      FChanged.notify_all();
    }
  }
  std::function<std::string()> FCalc;
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FWork = false, FStop = false;
  std::string FLast;
  std::thread FThread;
};

struct TThreadCase {
  const char* Name;
  bool ThreadLivesOn;  // the thread that calculated ends only after the libraries are freed
};
const TThreadCase kThreadCases[] = {{"the thread has ended", false}, {"the thread still runs", true}};

// The program's binding keeps the library's code until the program ends; freed and bound again,
// it calculates on a thread that calculated before, whether that thread lived on or not.
TEST(TR029Library, TheBindingFreedAfterItsCalculationThreadsBindsAgain) {
  for (const TThreadCase& c : kThreadCases) {
    SCOPED_TRACE(c.Name);
    LoadCalculationLibraries({kStandInDir, kStandInDir, kLibraryDir}, [](const std::string&) {});
    auto thread = std::make_unique<TParkedThread>(CalcThroughBinding);
    EXPECT_THAT(thread->Calc(), ::testing::HasSubstr("undefinedSymbol"));
    if (!c.ThreadLivesOn) thread.reset();
    FreeCalculationLibraries();
    if (thread) { EXPECT_EQ(thread->Calc(), ""); }  // nothing bound
    LoadCalculationLibraries({kStandInDir, kStandInDir, kLibraryDir}, [](const std::string&) {});
    if (!thread) thread = std::make_unique<TParkedThread>(CalcThroughBinding);
    EXPECT_THAT(thread->Calc(), ::testing::HasSubstr("undefinedSymbol"));
    EXPECT_THAT(CalcThroughBinding(), ::testing::HasSubstr("undefinedSymbol"));
    FreeCalculationLibraries();
    thread.reset();
  }
}

// ---------------------------------------------------------------- hand-worked designs

// A bonded anchor M12 (d = dnom = 12, hef 110, fixed depth) in cracked C25/30 (fck,cube 30),
// h = 300, every γM 1.5, τRk,cr 7.0 and, from its uncracked partner, τRk,ucr 12; hmin "hef+30",
// ccr,sp "2*hef", scr,sp "2*ccrsp", ψc 1.0.
class HandWorked : public ::testing::Test {
 protected:
  HandWorked() {
    engines::tr029::test_support::SetUpBondedM12(FAnchor, 7.0);
    engines::tr029::test_support::SetUpBondedM12(FPartner, 12.0);
    FCracked.SetMaterialType(model::TMemberMaterialType::mmt_ConcreteNormalCr);
    FUncracked.SetMaterialType(model::TMemberMaterialType::mmt_ConcreteNormalUcr);
    FAnchor.SetBaseMaterial(&FCracked);
    FPartner.SetBaseMaterial(&FUncracked);
    FAnchor.SetPartnerDuebel(&FPartner);
    engines::tr029::test_support::SetUpConcrete(FParameter);
    SetEdges(false);
  }
  // A large member; with aBottom its side y = 0 is an edge.
  void SetEdges(bool aBottom) {
    calc::TCalcParameterMember& m = *FParameter.FGeometry->FMember;
    engines::common::test_support::SetRectMember(m, -5000, 0, 5000, 5000, aBottom, false, false, false);
    m.FThickness = 300.0;
  }
  // Calculates one static combination with the anchors' default force set and, when given,
  // the force set relative to member edge 0 (the bottom side).
  TNachweisList& Run(const std::vector<engines::common::test_support::TAnchor>& aAnchors,
                     const std::vector<engines::common::test_support::TAnchor>& aEdgeSet = {}) {
    FResult = std::make_unique<TDuebelResult>();
    FResult->SetCustomDuebel(FCandidate);
    TLastKombination& k = *FResult->LastKombinationen()->NewLastkombination();
    k.SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
    k.SetLoadType(FLoadType);
    k.SetLastkombinationsnummer(1);
    TLastfallResult& r = *(*k.FLastfallResultList)[0];
    r.FSchnittkraftList->Add(engines::common::test_support::Set(aAnchors));
    if (!aEdgeSet.empty()) {
      auto edge = engines::common::test_support::Set(aEdgeSet);
      edge->FSKType->SetSKNachweisType(TSKNachweisType::skEdge);
      edge->FSKType->FEdgeIndex = 0;
      r.FSchnittkraftList->Add(std::move(edge));
    }
    const std::int32_t rc = FLibrary.FCalc(&FParameter, FResult.get());
    EXPECT_EQ(rc, Errors(*FResult).empty() ? 0 : 1);
    return *r.FNachweise;
  }
  TNachweisList& EdgeList() {
    return *(*(*FResult->LastKombinationen())[0]->FLastfallResultList)[0]->FBetonkantenNachweise;
  }
  template <class C>
  int CountOf(TNachweisList& aList) {
    int n = 0;
    for (TCustomNachweis* v : aList) n += v->ClassType().QualifiedName() == C::StaticClass().QualifiedName();
    return n;
  }
  template <class C>
  C& Get(TNachweisList& aList) {
    // By name: the library's objects carry its own class records.
    C* v = nullptr;
    for (TCustomNachweis* n : aList)
      if (!v && n->ClassType().QualifiedName() == C::StaticClass().QualifiedName()) v = static_cast<C*>(n);
    EXPECT_NE(v, nullptr) << C::StaticClass().QualifiedName() << " among " << aList.Count();
    static C none;
    return v ? *v : none;
  }

  TLibrary FLibrary;
  model::TDBBaseMaterial FCracked, FUncracked;
  model::TDuebel_TR029 FAnchor, FPartner;
  model::TDuebel_TR029* FCandidate = &FAnchor;  // the anchor calculated
  model::TLoadType FLoadType = model::TLoadType::ltNormal;
  TCalcParameterTR029 FParameter;
  std::unique_ptr<TDuebelResult> FResult;
};

TEST_F(HandWorked, OneAnchorWithoutEdges) {
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 15.0}});
  // N0Rk,c = 7.2 · √30 · 110^1.5 / 1000 = 7.2 · 5.4772 · 1153.69 / 1000 = 45.50 kN; no edge, one
  // anchor: NRk,c = N0Rk,c; NRd,c = 45.50 / 1.5 = 30.33; 15 / 30.33 = 49.45 %.
  const auto& c = Get<TNachweisBetonausbruchTR029>(list);
  EXPECT_NEAR(c.FNrkc0, 45.50, 0.005);
  EXPECT_NEAR(c.FNrkc, 45.50, 0.005);
  EXPECT_NEAR(c.Capacity(), 30.33, 0.005);
  EXPECT_NEAR(c.eta(), 49.45, 0.05);
  // scr,Np = min(3 · 110, 20 · 12 · √(12 / 7.5)) = min(330, 303.58) = 303.6 mm;
  // N0Rk,p = π · 12 · 110 · 7.0 · 1.0 / 1000 = 29.03 kN = NRk,p (one anchor, no edge);
  // NRd,p = 19.35; 15 / 19.35 = 77.5 %.
  const auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
  EXPECT_NEAR(p.Fscr_Np, 303.58, 0.01);
  EXPECT_NEAR(p.FNrkp0, 29.03, 0.005);
  EXPECT_NEAR(p.FNrkp, 29.03, 0.005);
  EXPECT_NEAR(p.Capacity(), 19.35, 0.005);
  EXPECT_NEAR(p.eta(), 77.5, 0.05);
  // Splitting: no edge within 1.2 · ccr,sp = 264 and 2 · hmin = 2 · 140 = 280 ≤ 300: not required.
  const auto& sp = Get<TNachweisSpaltenTR029>(list);
  EXPECT_FALSE(sp.NachweisGefuehrt());
  EXPECT_EQ(sp.eta(), 0.0);
  EXPECT_TRUE(Errors(*FResult).empty());
}

TEST_F(HandWorked, TwoAnchorsNearAnEdge) {
  SetEdges(true);
  TNachweisList& list = Run({{.x = 0, .y = 100, .N = 10.0}, {.x = 150, .y = 100, .N = 10.0}});
  // Ac,N = (330 + 150) · (165 + 100) = 127 200 mm²; A0c,N = 330² = 108 900 mm²;
  // ψs,N = 0.7 + 0.3 · 100 / 165 = 0.8818; NRk,c = 45.50 · 127200 / 108900 · 0.8818 = 46.86 kN;
  // 20 / (46.86 / 1.5) = 64.0 %.
  const auto& c = Get<TNachweisBetonausbruchTR029>(list);
  EXPECT_NEAR(c.FAcn, 1272.00, 0.01);
  EXPECT_NEAR(c.FPsisn, 0.8818, 0.00005);
  EXPECT_NEAR(c.FNrkc, 46.86, 0.005);
  EXPECT_NEAR(c.eta(), 64.0, 0.05);
  // Ap,N = (303.58 + 150) · (151.79 + 100) = 114 206 mm²; A0p,N = 303.58² = 92 161 mm²;
  // ψs,Np = 0.7 + 0.3 · 100 / 151.79 = 0.8976;
  // ψ0g,Np = √2 − (√2 − 1) · (12 · 1 · 7 / (2.3 · √(110 · 30)))^1.5 = 1.4142 − 0.4142 · 0.5069 = 1.2042;
  // s = 150 (hull perimeter 300 over 2 vertices): ψg,Np = 1.2042 − √(150 / 303.58) · 0.2042 = 1.0607;
  // NRk,p = 29.03 · 114206 / 92161 · 0.8976 · 1.0607 = 34.25 kN; 20 / (34.25 / 1.5) = 87.6 %.
  const auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
  EXPECT_NEAR(p.FApn, 1142.06, 0.01);
  EXPECT_NEAR(p.FPsisnp, 0.8976, 0.00005);
  EXPECT_NEAR(p.FPsignp0, 1.2042, 0.00005);
  EXPECT_NEAR(p.FPsignp, 1.0607, 0.00005);
  EXPECT_NEAR(p.FNrkp, 34.25, 0.005);
  EXPECT_NEAR(p.eta(), 87.6, 0.05);
}

// Missing product data: the verification is not possible (negative utilisation), the result
// names what is missing and the candidate does not pass.
TEST_F(HandWorked, MissingFactorsMakeTheVerificationsImpossible) {
  // Only rotary drilling is approved: the chosen hammer drilling has no factors.
  auto entries = std::make_shared<model::TBohrverfahren_ReinigungstypList>();
  model::TBohrverfahren_Reinigungstyp entry;  // the list refers to it
  entry.SetBohrverfahrenTyp(model::TBohrverfahrenType::bvtDrehbohren);
  entry.SetGamma_Mc(1.5);
  entry.SetGamma_Mp(1.5);
  entry.SetGamma_Msp(1.5);
  entries->Add(&entry);
  FAnchor.SetBohrverfahren_Reinigungstyp(entries);
  FParameter.FInst->FDrillingKind = model::TBohrverfahrenType::bvtHammerbohren;
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 15.0}});
  EXPECT_LT(Get<TNachweisBetonausbruchTR029>(list).eta(), 0.0);
  EXPECT_LT(Get<TNachweisHerausziehenBetonausbruchTR029>(list).eta(), 0.0);
  EXPECT_TRUE(list.NachweisNichtMoeglich());
  EXPECT_EQ(Get<TNachweisInteraktionTR029>(list).eta(), -1.0);
  const std::vector<std::string> errors = Errors(*FResult);
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "Verification not possible: the product data lack γMc for this drilling and cleaning."),
            errors.end());
  EXPECT_FALSE(FResult->IsAdequate());
}

TEST_F(HandWorked, NoSteelStrengthMakesSteelImpossible) {
  FAnchor.SetGammaMs(0.0);  // and no strength class: no fyk, no fuk
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 15.0}});
  EXPECT_LT(Get<TNachweisStahlversagenTR029>(list).eta(), 0.0);
  EXPECT_TRUE(list.NachweisNichtMoeglich());
  EXPECT_EQ(Errors(*FResult),
            std::vector<std::string>{"Verification not possible: the product data lack γMs (no fyk/fuk)."});
  EXPECT_FALSE(FResult->IsAdequate());
}

// Without a bond strength the combined pull-out has no resistance. With no range for 100 °C
// (the ranges end at 80 °C) τRk = τRk,ucr = 0, so s_cr,Np = min(3 · 110, 20 · 12 · √(0 / 7.5)) = 0
// and Ap,N / A0p,N would be 0 / 0; with a range whose τRk is 0, N0Rk,p = π · 12 · 110 · 0 = 0.
// Either way: not possible with the step's message, never NaN, and the candidate fails,
// although steel (15 / 33.33 = 45 %) and the cone (49.45 %) pass.
TEST_F(HandWorked, NoBondStrengthMakesPullOutImpossible) {
  for (bool noRange : {true, false}) {
    SCOPED_TRACE(noRange ? "no range for the temperature" : "τRk 0");
    if (noRange) {
      FParameter.FShortTimeTemperature = 100.0;
    } else {
      FAnchor.Temperaturbereiche().Clear();
      engines::tr029::test_support::AddRange(FAnchor, 0.0);
      FPartner.Temperaturbereiche().Clear();
      engines::tr029::test_support::AddRange(FPartner, 0.0);
    }
    TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 15.0}});
    auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
    EXPECT_EQ(p.eta(), -1.0);
    EXPECT_EQ(p.FNrkp, 0.0);
    EXPECT_EQ(p.Capacity(), 0.0);
    EXPECT_NEAR(Get<TNachweisBetonausbruchTR029>(list).eta(), 49.45, 0.05);
    EXPECT_EQ(Get<TNachweisInteraktionTR029>(list).eta(), -1.0);
    EXPECT_EQ(Errors(*FResult),
              std::vector<std::string>{"Verification not possible: the product data lack τRk for this temperature."});
    EXPECT_FALSE(FResult->IsValid());
    EXPECT_FALSE(FResult->IsAdequate());
    // The report of the verification: no number that does not exist, "∞" for the verdict.
    p.UpdateReport(calc::TReportFormat::rfDefault);
    const std::regex noNumber("NaN|inf");
    const std::regex bareZero(R"(0([.,]0+)?(\s?[^0-9.,].*)?)");
    for (const TProofReportLine* line : *p.ReportResult()) {
      SCOPED_TRACE(line->Zeichen() + " = " + line->Formel() + " = " + line->Ergebnis());
      EXPECT_FALSE(std::regex_search(line->Formel() + line->Ergebnis(), noNumber));
      if (line->ZeilenTyp() != calc::TLineType::ltInput) { EXPECT_FALSE(std::regex_match(line->Ergebnis(), bareZero)); }
    }
    EXPECT_EQ(p.ReportResult()->Last()->Ergebnis(), "∞");
  }
}

// The bond strength is that of the range for both service temperatures, as the host's checks
// and its material page choose it: beside the fixture's range up to 80 | 50 °C (τRk 7.0) the
// anchor gets one up to 40 | 24 °C (τRk 9.0). At 35 | 20 °C the narrower range holds both;
// at 35 | 30 °C the long-term temperature lies beyond it, so the wider range applies (taking
// the narrower by the short-term temperature alone would overrate the bond by 9 / 7). The
// uncracked partner has only its range up to 80 | 50 °C: τRk,ucr 12.0 throughout. Beyond
// both ranges (90 | 30 and 35 | 60 °C) there is no bond strength at all.
TEST_F(HandWorked, TheBondStrengthIsThatOfTheRangeForBothTemperatures) {
  auto narrow = std::make_unique<model::TTemperaturbereichTR029>();
  narrow->SetKurzzeitTemperatur(40.0);
  narrow->SetLangzeitTemperatur(24.0);
  narrow->SetTauRk_Trocken(9.0);
  FAnchor.Temperaturbereiche().AddOwned(std::move(narrow));
  const struct {
    double Short, Long, Tau;
  } cases[] = {{35, 20, 9.0}, {40, 24, 9.0}, {35, 30, 7.0}, {41, 20, 7.0}, {90, 30, 0.0}, {35, 60, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Short) + " | " + std::to_string(c.Long));
    FParameter.FShortTimeTemperature = c.Short;
    FParameter.FLongTimeTemperature = c.Long;
    TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 15.0}});
    const auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
    EXPECT_EQ(p.FTauRk, c.Tau);
    if (c.Tau > 0) { EXPECT_EQ(p.FTauRkUncrackedC20_25, 12.0); }
  }
}

TEST_F(HandWorked, ALeverArmOfZeroIsNoDivision) {
  TCalcParameterAnchorGroup& group = *FParameter.FGeometry->FAnchorGroup;
  group.FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandMitKlemmung;
  group.FMountingDistance = 0.0;
  group.FConstructiveMeasures = true;  // l = 0
  FAnchor.SetMrks0(100000.0);
  FAnchor.Setk(2.0);
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 0.0, .Vy = 5.0}});
  const auto& vh = Get<TNachweisStahlversagenVHTR029>(list);
  EXPECT_EQ(vh.eta(), -1.0);
  EXPECT_EQ(vh.FVrksh, 0.0);
  EXPECT_EQ(Errors(*FResult), std::vector<std::string>{"Verification not possible: the lever arm of the shear with lever arm is 0."});
}

// The depth rises in 1 mm steps until the largest utilisation fits. One anchor, N = 25, no
// edge: pull-out governs with NRd,p = π · 12 · h · 7.0 / 1000 / 1.5, which reaches 25 kN at
// h = 25 · 1500 / (π · 84) = 142.1 mm: 142 gives 25 / 24.98 = 100.07 %, 143 gives
// 25 / 25.16 = 99.37 %. (At 143 the cone
// gives 25 / (7.2 · √30 · 143^1.5 / 1000 / 1.5) = 55.6 %, steel 25 / (50 / 1.5) = 75 %, and
// splitting, now required since 2 · hmin = 346 > 300, 25 / (67.44 · 1.398 / 1.5) = 39.8 %.)
TEST_F(HandWorked, OptimisationRaisesTheDepthUntilItFits) {
  FAnchor.Sethefmax(200);
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 25.0}});
  EXPECT_EQ(FResult->HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 143.0);
  const auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
  EXPECT_NEAR(p.eta(), 99.37, 0.005);
  EXPECT_TRUE(Get<TNachweisSpaltenTR029>(list).NachweisGefuehrt());
  EXPECT_NEAR(list.MaxEta(), 99.37, 0.005);
}

// The same on a variable-depth anchor of the sample product database: VAR M12 (ID 303),
// cracked, hef 70, hefmax 144, dnom 12, NRk,s 42, γMs 1.5, hammer drilling with standard
// cleaning γMc = γMp 1.5, τRk,cr 8.0 up to 40 °C, hmin "max(100;hef+max(30;2*d0))". C20/25
// (fck,cube 25, ψc 1.0), h = 400, one anchor, N = 25, no edge: NRd,p = π · 12 · h · 8.0 / 1000 /
// 1.5 = 0.20106 · h kN reaches 25 at h = 124.3: 124 gives 25 / 24.93 = 100.27 %, 125 gives
// 25 / 25.13 = 99.47 %. At 125: cone 25 / (7.2 · 5 · 125^1.5 / 1000 / 1.5) = 25 / 33.54 =
// 74.5 %, steel 25 / 28 = 89.3 %; splitting not required (2 · hmin = 310 ≤ 400, no edge).
TEST_F(HandWorked, OptimisationOnASampleProduct) {
  const engines::tr029::test_support::TSampleProducts sample;
  model::TDuebel_TR029* var = sample.ByID(303);
  ASSERT_NE(var, nullptr);
  // The data the derivation reads.
  ASSERT_EQ(var->hef(), 70.0);
  ASSERT_EQ(var->hefmax(), 144);
  ASSERT_EQ(var->Nrks(), 42.0);
  const model::TTemperaturbereichTR029* range = var->Temperaturbereiche().GetTemperaturbereich(40.0);
  ASSERT_NE(range, nullptr);
  ASSERT_EQ(range->TauRk_Trocken(), 8.0);
  FCandidate = var;
  FParameter.FConcrete->FFestigkeitsklasse = model::TMemberStrengthClassType::C20_25;
  FParameter.FConcrete->FFck = 20.0;
  FParameter.FConcrete->FFck_cube = 25.0;
  FParameter.FGeometry->FMember->FThickness = 400.0;
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 25.0}});
  EXPECT_EQ(FResult->HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 125.0);
  const auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
  EXPECT_EQ(p.FPsiBeton, 1.0);
  EXPECT_EQ(p.FGammaMp, 1.5);
  EXPECT_NEAR(p.eta(), 99.47, 0.005);
  EXPECT_NEAR(Get<TNachweisBetonausbruchTR029>(list).eta(), 74.54, 0.005);
  EXPECT_NEAR(Get<TNachweisStahlversagenTR029>(list).eta(), 89.29, 0.005);
  EXPECT_FALSE(Get<TNachweisSpaltenTR029>(list).NachweisGefuehrt());
  EXPECT_NEAR(list.MaxEta(), 99.47, 0.005);
  EXPECT_TRUE(Errors(*FResult).empty());
}

// ---------------------------------------------------------------- the other static steps

// Steel in shear: fk2 = 0.8 only for a group of a product that asks for it. VRk,s 25, γMs 1.5.
TEST_F(HandWorked, SteelInShearReducesAGroupByFk2) {
  struct TCase {
    bool reduce;
    int anchors;
    double fk2, eta;
  } cases[] = {
      {true, 2, 0.8, 75.0},   // 10 / (0.8 · 25 / 1.5) = 10 / 13.33
      {false, 2, 1.0, 60.0},  // 10 / (25 / 1.5) = 10 / 16.67
      {true, 1, 1.0, 60.0},   // one anchor never gets fk2
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.anchors);
    FAnchor.SetAbminderungStahlversagenQuer(c.reduce);
    std::vector<engines::common::test_support::TAnchor> anchors{{.x = 0, .y = 2500, .Vy = 10.0}};
    if (c.anchors == 2) anchors.push_back({.x = 150, .y = 2500, .Vy = 10.0});
    TNachweisList& list = Run(anchors);
    const auto& v = Get<TNachweisStahlversagenVTR029>(list);
    EXPECT_NEAR(v.FVsdh, 10.0, 1e-9);
    EXPECT_EQ(v.fk2, c.fk2);
    EXPECT_EQ(v.FAbminderung, c.fk2 != 1.0);
    EXPECT_NEAR(v.Capacity(), c.fk2 * 25.0 / 1.5, 1e-9);
    EXPECT_NEAR(v.eta(), c.eta, 1e-9);
  }
}

// Pry-out, k = 2, γMcp 1.5, two anchors 150 apart, no edges, 10 kN shear each.
TEST_F(HandWorked, PryOutOfTheGroupOrOfSingleAnchorsWhenTheShearAlternates) {
  FAnchor.Setk(2.0);
  // Same direction: group pry-out. Cone: Ac,N = (330 + 150) · 330 = 158 400, / 108 900 =
  // 1.4545, NRk,c = 45.50 · 1.4545 = 66.18; pull-out: Ap,N / A0p,N = (303.58 + 150) / 303.58 =
  // 1.4941, ψg,Np = 1.0607 (as two anchors 150 apart above), NRk,p = 29.03 · 1.4941 · 1.0607 =
  // 46.00; VRk,cp = 2 · 46.00 = 92.01; 20 / (92.01 / 1.5) = 32.61 %.
  TNachweisList& list = Run({{.x = 0, .y = 2500, .Vy = 10.0}, {.x = 150, .y = 2500, .Vy = 10.0}});
  const auto& g = Get<TNachweisPryoutGruppeTR029>(list);
  EXPECT_NEAR(g.FVsdg, 20.0, 1e-9);
  EXPECT_NEAR(g.FNRkc, 66.18, 0.005);
  EXPECT_NEAR(g.FNRkp, 46.00, 0.005);
  EXPECT_NEAR(g.FVrkcp, 92.01, 0.005);
  EXPECT_NEAR(g.eta(), 32.61, 0.005);
  EXPECT_EQ(CountOf<TNachweisPryoutDuebelTR029>(list), 0);

  // Opposite directions: one verification per anchor, the governing one kept. Cone of one
  // anchor: Ac,N = (165 + 75) · 330 = 79 200, NRk,c = 45.50 · 0.7273 = 33.09; pull-out over the
  // set's area without ψg,Np: 29.03 · 1.4941 = 43.37; VRk,cp = 2 · 33.09 = 66.18;
  // 10 / (66.18 / 1.5) = 22.67 %.
  TNachweisList& alternating = Run({{.x = 0, .y = 2500, .Vy = 10.0}, {.x = 150, .y = 2500, .Vy = -10.0}});
  EXPECT_EQ(CountOf<TNachweisPryoutGruppeTR029>(alternating), 0);
  ASSERT_EQ(CountOf<TNachweisPryoutDuebelTR029>(alternating), 1);
  const auto& s = Get<TNachweisPryoutDuebelTR029>(alternating);
  EXPECT_NEAR(s.FNRkc, 33.09, 0.005);
  EXPECT_NEAR(s.FNRkp, 43.37, 0.005);
  EXPECT_NEAR(s.FVrkcp, 66.18, 0.005);
  EXPECT_NEAR(s.eta(), 22.67, 0.005);
  EXPECT_TRUE(s.FDuebelnummer == 1 || s.FDuebelnummer == 2);
}

// The same pair under shear across the row, 20 kN in all: both parts of the group's pry-out take
// the eccentricity of the shear's line of action, each over its own s_cr, and the report shows
// the factors used. 15 and 5 kN put the line of action at x = 5 · 150 / 20 = 37.5, e = 75 - 37.5
// = 37.5 from the centroid: cone ψ_ec = 1 / (1 + 2 · 37.5 / 330) = 0.8148, N_Rk,c = 66.18 ·
// 0.8148 = 53.92; bond ψ_ec,Np = 1 / (1 + 75 / 303.58) = 0.8019, N_Rk,p = 46.003 · 0.80189 = 36.889
// (the bond part governs): V_Rk,cp = 2 · 36.889 = 73.78, 20 / (73.78 / 1.5) = 40.66 %. The
// tension's eccentricity (none: ψ 1) would leave 46.00, 92.01 and 32.61 %.
TEST_F(HandWorked, PryOutOfTheGroupTakesTheShearsEccentricityInBothParts) {
  // The third row turns both shears by 45° (V_y = V_z): the line of action through x = 37.5 runs
  // at 45°, its distance from the centroid is e = 37.5 / √2 = 26.517 (foot of the perpendicular
  // 18.75 from the centroid along x and along y). The factor is that of the distance: cone
  // 1 / (1 + 2 · 26.517 / 330) = 0.8615, N_Rk,c = 66.177 · 0.86154 = 57.01; bond 1 / (1 + 2 · 26.517 /
  // 303.58) = 0.8513, N_Rk,p = 46.003 · 0.85129 = 39.16 (governs): V_Rk,cp = 78.32, 20 / 52.22 =
  // 38.30 %. Per axis, as for tension (ψ_x · ψ_y = 0.89005² for the bond), it would be 41.16 %.
  FAnchor.Setk(2.0);
  struct TCase {
    double v1, v2, angle;  // kN, degrees from z towards y
    double ex, ey, psiCone, nrkc, psiBond, psiBondX, psiBondY, nrkp, vrkcp, eta;
    const char *printedCone, *printedBond;
  } cases[] = {
      {10.0, 10.0, 0.0, 0.0, 0.0, 1.0, 66.18, 1.0, 1.0, 1.0, 46.00, 92.01, 32.61, "1.0000", "1.0000"},
      {15.0, 5.0, 0.0, 37.5, 0.0, 0.8148, 53.92, 0.8019, 0.8019, 1.0, 36.89, 73.78, 40.66, "0.8148", "0.8019"},
      {15.0, 5.0, 45.0, 18.75, 18.75, 0.8615, 57.01, 0.8513, 0.89005, 0.89005, 39.16, 78.32, 38.30, "0.8615",
       "0.8513"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.v1) + " at " + std::to_string(c.angle));
    const double sy = std::sin(c.angle * std::numbers::pi / 180.0), sz = std::cos(c.angle * std::numbers::pi / 180.0);
    TNachweisList& list = Run({{.x = 0, .y = 2500, .Vy = c.v1 * sy, .Vz = c.v1 * sz},
                               {.x = 150, .y = 2500, .Vy = c.v2 * sy, .Vz = c.v2 * sz}});
    auto& g = Get<TNachweisPryoutGruppeTR029>(list);
    ASSERT_NE(g.FNachweisHerausziehenBetonausbruch, nullptr);
    ASSERT_NE(g.FNachweisBetonausbruch, nullptr);
    const auto& p = *g.FNachweisHerausziehenBetonausbruch;
    const auto& cone = *g.FNachweisBetonausbruch;
    EXPECT_NEAR(g.FVsdg, 20.0, 1e-9);
    EXPECT_NEAR(cone.FeNx, c.ex, 1e-9);
    EXPECT_NEAR(cone.FeNy, c.ey, 1e-9);
    EXPECT_NEAR(p.FeNx, c.ex, 1e-9);
    EXPECT_NEAR(p.FeNy, c.ey, 1e-9);
    EXPECT_NEAR(cone.FPsiecn, c.psiCone, 0.00005);
    EXPECT_NEAR(p.Fscr_Np, 303.58, 0.005);
    EXPECT_NEAR(p.FPsiecnp, c.psiBond, 0.00005);
    EXPECT_NEAR(p.FPsiecnpx, c.psiBondX, 0.00005);
    EXPECT_NEAR(p.FPsiecnpy, c.psiBondY, 0.00005);
    EXPECT_NEAR(p.FPsignp, 1.0607, 0.00005);
    EXPECT_NEAR(g.FNRkc, c.nrkc, 0.005);
    EXPECT_NEAR(g.FNRkp, c.nrkp, 0.005);
    EXPECT_NEAR(p.FNrkp, c.nrkp, 0.005);
    EXPECT_NEAR(g.FVrkcp, c.vrkcp, 0.005);
    EXPECT_NEAR(g.eta(), c.eta, 0.005);
    g.UpdateReport(calc::TReportFormat::rfDefault);
    std::string printedCone, printedBond;
    for (const TProofReportLine* line : *g.ReportResult()) {
      if (line->Zeichen() == "ψ_ec,V") printedCone = line->Formel();
      if (line->Zeichen() == "ψ_ec,Vp") printedBond = line->Formel();
    }
    EXPECT_EQ(printedCone, c.printedCone);
    EXPECT_EQ(printedBond, c.printedBond);
  }
}

// Edge failure by rows at the bottom edge: two anchors one behind the other (c = 100 and 250,
// the same place along the edge), 5 kN each towards the edge. Cracked: k1 = 1.7; lf = min(hef,
// 8 dnom) = 96; γMc 1.5.
// c1 = 100: α = 0.1 · √(96 / 100) = 0.09798, β = 0.1 · (12 / 100)^0.2 = 0.06544,
// V0Rk,c = 1.7 · 12^α · 96^β · √30 · 100^1.5 / 1000 = 16.01 kN; Ac,V = 300 · 150 = Ac,V0 = 45 000;
// ψs,V = ψh,V = ψα,V = ψec,V = 1: VRd,c = 10.68 kN.
// c1 = 250: α = 0.06197, β = 0.05448, V0Rk,c = 55.05; the front cone lies inside the back
// one: Ac,V = 750 · min(375, 300) = 225 000 over 4.5 · 250² = 281 250; ψh,V = √(375 / 300) =
// 1.1180; VRk,c = 55.05 · 0.8 · 1.1180 = 49.24, VRd,c = 32.83 kN.
TEST_F(HandWorked, EdgeFailureByRows) {
  SetEdges(true);
  using engines::common::test_support::TAnchor;
  const std::vector<TAnchor> anchors{{.x = 0, .y = 100, .Vy = -5.0}, {.x = 0, .y = 250, .Vy = -5.0}};
  struct TCase {
    bool slotted;
    std::vector<double> rowEtas;  // the edge list, ascending
    double c1;                    // of the governing row
  } cases[] = {
      // One row, the front anchor; the anchor behind passes its 5 kN on: 10 / 10.68 = 93.68 %.
      {false, {93.68}, 100.0},
      // A slotted front hole adds the row behind with both anchors: 10 / 32.83 = 30.46 %; the
      // front row keeps its own 5 kN: 5 / 10.68 = 46.84 %.
      {true, {30.46, 46.84}, 100.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.slotted);
    std::vector<TAnchor> edge;
    for (const TAnchor& a : anchors)
      edge.push_back({.x = a.x, .y = a.y, .Vy = a.Vy, .c = a.y, .p1 = 5000.0, .vsenk = 5.0, .slotted = c.slotted});
    TNachweisList& list = Run(anchors, edge);
    std::vector<double> etas;
    for (TCustomNachweis* v : EdgeList()) etas.push_back(v->eta());
    std::sort(etas.begin(), etas.end());
    ASSERT_EQ(etas.size(), c.rowEtas.size());
    for (std::size_t i = 0; i < etas.size(); ++i) EXPECT_NEAR(etas[i], c.rowEtas[i], 0.005);
    ASSERT_EQ(CountOf<TNachweisBetonkantenbruchTR029>(list), 1);  // a copy of the governing row
    const auto& v = Get<TNachweisBetonkantenbruchTR029>(list);
    EXPECT_NEAR(v.eta(), c.rowEtas.back(), 0.005);
    EXPECT_EQ(v.Fc1, c.c1);
    EXPECT_NEAR(v.FVrkc0, 16.01, 0.005);
  }
  // The row behind of the slotted case on its own terms.
  for (TCustomNachweis* n : EdgeList()) {
    const auto& v = static_cast<const TNachweisBetonkantenbruchTR029&>(*n);
    if (v.Fc1 != 250.0) continue;
    EXPECT_NEAR(v.FVrkc0, 55.05, 0.005);
    EXPECT_NEAR(v.FAcv / v.FAcv0, 0.8, 1e-9);
    EXPECT_NEAR(v.FPsihv, 1.1180, 0.00005);
    EXPECT_NEAR(v.FVrkc, 49.24, 0.005);
    EXPECT_NEAR(v.FVsd, 10.0, 1e-9);
  }
}

TEST_F(HandWorked, AnEdgeFarAwayGivesNoEdgeVerification) {
  SetEdges(true);
  // c = 1200 ≥ 10 hef = 1100 and ≥ 60 dnom = 720, one anchor in the row.
  TNachweisList& list = Run({{.x = 0, .y = 1200, .Vy = -5.0}},
                            {{.x = 0, .y = 1200, .Vy = -5.0, .c = 1200, .p1 = 5000.0, .vsenk = 5.0}});
  EXPECT_EQ(CountOf<TNachweisBetonkantenbruchTR029>(list), 0);
  EXPECT_TRUE(EdgeList().IsEmpty());
}

// Splitting in uncracked concrete with splitting reinforcement and the cracked partner data:
// one anchor 100 from the bottom edge, ccr,sp "4*hef" = 440, scr,sp = 880, γMsp 3.0.
// NRk,sp: N0Rk,c (uncracked) = 10.1 · √30 · 110^1.5 / 1000 = 63.82; Ac,N / A0c,N = 880 · (440 +
// 100) / 880² = 0.6136; ψs,N = 0.7 + 0.3 · 100 / 440 = 0.7682; ψh,sp = min((300 / 140)^(2/3),
// (220 / 140)^(2/3)) = 1.3516: 40.66 kN, NRd,sp = 13.55 kN.
// Cracked cone: 45.50 · 330 · 265 / 330² · (0.7 + 0.3 · 100 / 165) = 32.22, NRd 21.48 kN.
// Cracked pull-out: 29.03 · 303.58 · 251.79 / 303.58² · (0.7 + 0.3 · 100 / 151.79) = 21.61,
// NRd 14.41 kN.
TEST_F(HandWorked, SplittingFailsAndTheCrackedAlternativeDecides) {
  SetEdges(true);
  FAnchor.Setccrsp("4*hef");
  FAnchor.SetGammaMsp(3.0);
  FParameter.FConcrete->FTyp = model::TBetonType::btUngerissen;
  FParameter.FReinforcement->FReinforcementSplitting = true;
  struct TCase {
    double N, splitting, cone, pullOut;
    bool crackedKept;
  } cases[] = {
      // 14 / 13.55 = 103.3 % fails; cracked 65.2 % and 97.2 % fit: they replace the uncracked.
      {14.0, 103.29, 65.18, 97.17, true},
      // 16 / 13.55 = 118.0 %; the cracked pull-out 16 / 14.41 = 111.1 % fails too: uncracked kept.
      {16.0, 118.04, 74.49, 111.05, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.N);
    TNachweisList& list = Run({{.x = 0, .y = 100, .N = c.N}});
    EXPECT_EQ(FParameter.FConcrete->FTyp, model::TBetonType::btUngerissen);  // set back
    EXPECT_EQ(CountOf<TNachweisBetonausbruchGerissenTR029>(list), c.crackedKept ? 1 : 0);
    EXPECT_EQ(CountOf<TNachweisHerausziehenBetonausbruchGerissenTR029>(list), c.crackedKept ? 1 : 0);
    EXPECT_EQ(CountOf<TNachweisSpaltenTR029>(list), c.crackedKept ? 0 : 1);
    EXPECT_EQ(CountOf<TNachweisBetonausbruchTR029>(list), c.crackedKept ? 0 : 1);
    EXPECT_EQ(CountOf<TNachweisHerausziehenBetonausbruchTR029>(list), c.crackedKept ? 0 : 1);
    if (c.crackedKept) {
      EXPECT_NEAR(Get<TNachweisBetonausbruchGerissenTR029>(list).eta(), c.cone, 0.005);
      EXPECT_NEAR(Get<TNachweisHerausziehenBetonausbruchGerissenTR029>(list).eta(), c.pullOut, 0.005);
      EXPECT_EQ(Get<TNachweisHerausziehenBetonausbruchGerissenTR029>(list).FMassgebendeDuebel, "1");
    } else {
      const auto& sp = Get<TNachweisSpaltenTR029>(list);
      EXPECT_NEAR(sp.FPsihsp, 1.3516, 0.00005);
      EXPECT_NEAR(sp.FNrksp, 40.66, 0.005);
      EXPECT_NEAR(sp.eta(), c.splitting, 0.005);
    }
  }
  // Cracked concrete with splitting reinforcement: splitting is not required at all.
  FParameter.FConcrete->FTyp = model::TBetonType::btGerissen;
  TNachweisList& cracked = Run({{.x = 0, .y = 100, .N = 14.0}});
  EXPECT_FALSE(Get<TNachweisSpaltenTR029>(cracked).NachweisGefuehrt());
  EXPECT_EQ(CountOf<TNachweisBetonausbruchGerissenTR029>(cracked), 0);
}

// Displacements with design loads (divided by 1.4) for both periods; the range gives
// δN,0 0.03, δN,∞ 0.06 mm/(N/mm²), δV,0 0.05, δV,∞ 0.08 mm/kN. Anchor 1: N 14, V 7 → 10 and 5;
// τSd = 10 000 / (12 · π · 110) = 2.4114 N/mm². Short: √((0.03 · 2.4114)² + (0.05 · 5)²) =
// 0.2603 mm; long: √(0.1447² + 0.4²) = 0.4254 mm. Anchor 2 (N 7) gives 0.0362 / 0.0723 mm.
TEST_F(HandWorked, DisplacementsOfTheWorstAnchor) {
  model::TTemperaturbereichTR029& range = *FAnchor.Temperaturbereiche()[0];
  range.SetDelta_N_0(0.03);
  range.SetDelta_N_Unendlich(0.06);
  range.SetDelta_V_0(0.05);
  range.SetDelta_V_Unendlich(0.08);
  FParameter.FConsiderDisplacement = true;
  FParameter.FBelastung->FBemessungslasten = true;
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 14.0, .Vy = 7.0}, {.x = 300, .y = 2500, .N = 7.0}});
  const auto& s = Get<TNachweisKurzzeitVerschiebungenTR029>(list);
  EXPECT_EQ(s.FDuebelIndex, 1);
  EXPECT_NEAR(s.FN, 10.0, 1e-9);
  EXPECT_NEAR(s.FV, 5.0, 1e-9);
  EXPECT_NEAR(s.FTauSd, 2.4114, 0.00005);
  EXPECT_NEAR(s.VerschiebungNV(), 0.2603, 0.00005);
  EXPECT_EQ(s.eta(), 0.0);
  const auto& l = Get<TNachweisLangzeitVerschiebungenTR029>(list);
  EXPECT_EQ(l.FDuebelIndex, 1);
  EXPECT_NEAR(l.FVerschiebungN, 0.1447, 0.00005);
  EXPECT_NEAR(l.FVerschiebungV, 0.4, 1e-9);
  EXPECT_NEAR(l.VerschiebungNV(), 0.4254, 0.00005);

  // No range for the service temperatures (80 | 50 °C is the only one): no displacement
  // verification, whether the short-term or the long-term temperature lies beyond it.
  for (const auto& [shortTerm, longTerm] : {std::pair{90.0, 20.0}, std::pair{40.0, 60.0}}) {
    FParameter.FShortTimeTemperature = shortTerm;
    FParameter.FLongTimeTemperature = longTerm;
    TNachweisList& none = Run({{.x = 0, .y = 2500, .N = 14.0, .Vy = 7.0}});
    EXPECT_EQ(CountOf<TNachweisKurzzeitVerschiebungenTR029>(none), 0) << longTerm;
    EXPECT_EQ(CountOf<TNachweisLangzeitVerschiebungenTR029>(none), 0) << longTerm;
  }
}

// ---------------------------------------------------------------- seismic combinations

// The hand-worked anchor with a seismic record: αgap 1 and αseis 0.85 for every failure mode;
// τRk,0,seis 5.6 (C1) and 4.2 (C2); the C2 range gives δN,seis 6 and δV,seis 4 mm; no seismic
// steel resistances of its own (NRk,s,0,seis from NRk,s; VRk,s,0,seis 0.7 / 0.8 · VRk,s); k = 2.
// One anchor, no edge, N = 10, V = 4.
class Seismic : public HandWorked {
 protected:
  Seismic() {
    using R = model::TSeismicBetonEC;
    for (auto set : {&R::SetAlphaGap_Ns_KeinLochspiel, &R::SetAlphaGap_Np_KeinLochspiel, &R::SetAlphaGap_Nc_KeinLochspiel,
                     &R::SetAlphaGap_Nsp_KeinLochspiel, &R::SetAlphaGap_Vs_KeinLochspiel,
                     &R::SetAlphaGap_Vc_KeinLochspiel, &R::SetAlphaGap_Vcp_KeinLochspiel})
      (FRecord.*set)(1.0);
    for (auto set : {&R::SetAlphaSeis_Ns_Einzel, &R::SetAlphaSeis_Np_Einzel, &R::SetAlphaSeis_Nc_Einzel,
                     &R::SetAlphaSeis_Nsp_Einzel, &R::SetAlphaSeis_Vs_Einzel, &R::SetAlphaSeis_Vc_Einzel,
                     &R::SetAlphaSeis_Vcp_Einzel})
      (FRecord.*set)(0.85);
    AddRange(FRecord.TemperaturbereicheC1(), 5.6, 0.0, 0.0);
    AddRange(FRecord.TemperaturbereicheC2(), 4.2, 6.0, 4.0);
    FAnchor.SetSeismic(&FRecord);
    FAnchor.Setk(2.0);
    FLoadType = model::TLoadType::ltSeismic;
    FParameter.FGeometry->FAnchorGroup->FPoints->NewPoint(0, 2500, false, 0.0);  // one anchor
  }
  static void AddRange(model::TTemperaturbereichTR029SeismicList& aList, double aTau, double aDeltaN, double aDeltaV) {
    auto range = std::make_unique<model::TTemperaturbereichTR029Seismic>();
    range->SetKurzzeitTemperatur(80.0);
    range->SetLangzeitTemperatur(50.0);
    range->SetTauRk0Seis_Trocken(aTau);
    range->SetDeltaNSeis_DLS(aDeltaN);
    range->SetDeltaVSeis_DLS(aDeltaV);
    aList.AddOwned(std::move(range));
  }
  calc::TCalcParameterSeismic& Params() { return *FParameter.FBelastung->FSeismic; }

  model::TSeismicTR029 FRecord;
};

// Each seismic resistance (kN) and utilisation (%) against its static value:
// cone: N0Rk,c 45.50 · 0.85 = 38.67 (NRd 25.78); pull-out: NRk,p 29.03 · 0.85 · τRk,0,seis / 7.0;
// steel in tension 50 · 0.85 = 42.5; in shear 0.7 · 25 · 0.85 = 14.875 (C2: 0.8 · 25 · 0.85 = 17);
// pry-out 2 · 29.03 · 0.85 = 49.35. C2 with TR 045 (δreq 3 mm): tension · 3 / 6, shear · 3 / 4.
TEST_F(Seismic, ReductionsByCategoryAndDisplacement) {
  struct TCase {
    const char* name;
    model::TErdbebenLeistungskategorieType category;
    model::TErdbebenVerfahrenType method;
    bool ownFactors;
    double cone, pullOut, steelN, steelV, pryout;  // resistances
  } cases[] = {
      {"C1", model::TErdbebenLeistungskategorieType::elktC1, model::TErdbebenVerfahrenType::evtETA, false, 38.67,
       19.74, 42.5, 14.875, 49.35},
      // δreq = δseis: no reduction by displacement; τRk,0,seis 4.2: 29.03 · 0.85 · 0.6 = 14.80.
      {"C2 ETA", model::TErdbebenLeistungskategorieType::elktC2, model::TErdbebenVerfahrenType::evtETA, false, 38.67,
       14.80, 42.5, 17.0, 49.35},
      // 45.50 · 0.85 · 3 / 6 = 19.34 (NRd 12.89); 14.80 / 2 = 7.40; 21.25; 17 · 0.75 = 12.75;
      // 49.35 · 0.75 = 37.01.
      {"C2 TR 045", model::TErdbebenLeistungskategorieType::elktC2, model::TErdbebenVerfahrenType::evtTR045, false,
       19.34, 7.40, 21.25, 12.75, 37.01},
      // The product's own factors αN,s 0.9, αN,p 0.8, αV,s 0.7 on the static resistances:
      // 50 · 0.85 · 0.9 = 38.25; 29.03 · 0.85 · 0.8 = 19.74; 25 · 0.85 · 0.7 = 14.875.
      {"own factors", model::TErdbebenLeistungskategorieType::elktC1, model::TErdbebenVerfahrenType::evtETA, true,
       38.67, 19.74, 38.25, 14.875, 49.35},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Params().FLeistungskategorie = c.category;
    Params().FErdbebenVerfahren = c.method;
    FRecord.SetUseAlphaFactors(c.ownFactors);
    FRecord.SetAlphaNsSeis_C1(0.9);
    FRecord.SetAlphaNpSeis_C1(0.8);
    FRecord.SetAlphaVsSeis_C1(0.7);
    TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 10.0, .Vy = 4.0}});
    const auto& cone = Get<TNachweisBetonausbruchSeismicTR029>(list);
    EXPECT_NEAR(cone.FNrkc, c.cone, 0.005);
    EXPECT_NEAR(cone.Capacity(), c.cone / 1.5, 0.005);  // C2 with TR 045: 12.89 kN
    EXPECT_NEAR(cone.eta(), 10.0 / (c.cone / 1.5) * 100.0, 0.05);
    EXPECT_EQ(cone.FIsC2, c.category == model::TErdbebenLeistungskategorieType::elktC2);
    EXPECT_NEAR(Get<TNachweisHerausziehenBetonausbruchSeismicTR029>(list).FNrkp, c.pullOut, 0.005);
    EXPECT_NEAR(Get<TNachweisStahlVersagenSeismicTR029>(list).FNrks, c.steelN, 0.005);
    EXPECT_NEAR(Get<TNachweisStahlVersagenVSeismicTR029>(list).FVrks, c.steelV, 0.005);
    EXPECT_NEAR(Get<TNachweisPryoutGruppeSeismicTR029>(list).FVrkcp, c.pryout, 0.005);
    // Steel in tension comes first; the interaction is linear.
    EXPECT_EQ(list.First()->ClassType().ClassName, "TNachweisStahlVersagenSeismicTR029");
    const auto& i = Get<TNachweisInteraktionSeismicTR029>(list);
    EXPECT_NEAR(i.eta(), i.FBetaN + i.FBetaV, 1e-9);
    EXPECT_GT(i.FBetaV, 0.0);
    EXPECT_TRUE(Errors(*FResult).empty());
  }
}

// C1: the interaction adds βN (pull-out 10 / (19.74 / 1.5) = 75.99 %) and βV (steel 4 / (14.875 /
// 1.5) = 40.34 %): 116.33 %.
TEST_F(Seismic, LinearInteraction) {
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 10.0, .Vy = 4.0}});
  const auto& i = Get<TNachweisInteraktionSeismicTR029>(list);
  EXPECT_NEAR(i.FBetaN, 75.99, 0.005);
  EXPECT_NEAR(i.FBetaV, 40.34, 0.005);
  EXPECT_NEAR(i.eta(), 116.33, 0.005);
}

TEST_F(Seismic, MissingSeismicFactorsMakeTheVerificationImpossible) {
  FRecord.SetAlphaSeis_Nc_Einzel(0.0);
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 10.0}});
  EXPECT_EQ(Get<TNachweisBetonausbruchSeismicTR029>(list).eta(), -1.0);
  EXPECT_EQ(Get<TNachweisInteraktionSeismicTR029>(list).eta(), -1.0);
  EXPECT_EQ(Errors(*FResult),
            std::vector<std::string>{"Verification not possible: the seismic data lack αgap or αseis of concrete cone."});
  EXPECT_FALSE(FResult->IsAdequate());
  // No seismic record at all.
  FAnchor.SetSeismic(nullptr);
  Run({{.x = 0, .y = 2500, .N = 10.0}});
  EXPECT_FALSE(FResult->IsAdequate());
}

// A compressed anchor changes neither the projected area nor the group of the seismic pull-out.
TEST_F(Seismic, PullOutWorksOnTheTensionSet) {
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 10.0}, {.x = 150, .y = 2500, .N = -5.0}});
  const auto& p = Get<TNachweisHerausziehenBetonausbruchSeismicTR029>(list);
  EXPECT_EQ(p.FN, 1);
  EXPECT_NEAR(p.FApn, p.FApn0, 1e-9);
  EXPECT_EQ(p.FPsignp, 1.0);
  EXPECT_NEAR(p.FNrkp, 19.74, 0.005);  // as for one anchor
}

// Edge failure at c1 = 100 (the static case above): VRk,c,seis = 16.01 · 0.85 = 13.61;
// 10 / (13.61 / 1.5) = 110.2 %.
TEST_F(Seismic, EdgeFailure) {
  SetEdges(true);
  TNachweisList& list = Run({{.x = 0, .y = 100, .Vy = -10.0}},
                            {{.x = 0, .y = 100, .Vy = -10.0, .c = 100, .p1 = 5000.0, .vsenk = 10.0}});
  const auto& v = Get<TNachweisBetonkantenbruchSeismicTR029>(list);
  EXPECT_NEAR(v.FVrkc, 13.61, 0.005);
  EXPECT_NEAR(v.eta(), 110.21, 0.005);
  EXPECT_EQ(v.FAlphaSeis, 0.85);
  ASSERT_EQ(EdgeList().Count(), 1);
}

// Seismic splitting fails in uncracked concrete with splitting reinforcement and cracked
// partner data (the static setting above, ccr,sp 440, γMsp 3.0): NRk,sp,seis = 40.66 · 0.85 =
// 34.56, 12 / 11.52 = 104.2 %. The static cracked cone (12 / 21.48 = 55.9 %) and pull-out
// (12 / 14.41 = 83.3 %) are added with static resistances; both fit, and the failing seismic
// splitting stays (there are no uncracked static kinds to remove).
TEST_F(Seismic, FailingSplittingAddsTheStaticCrackedAlternative) {
  SetEdges(true);
  FAnchor.Setccrsp("4*hef");
  FAnchor.SetGammaMsp(3.0);
  FParameter.FConcrete->FTyp = model::TBetonType::btUngerissen;
  FParameter.FReinforcement->FReinforcementSplitting = true;
  TNachweisList& list = Run({{.x = 0, .y = 100, .N = 12.0}});
  EXPECT_NEAR(Get<TNachweisSpaltenSeismicTR029>(list).eta(), 104.15, 0.005);
  EXPECT_NEAR(Get<TNachweisBetonausbruchGerissenTR029>(list).eta(), 55.87, 0.005);
  EXPECT_NEAR(Get<TNachweisHerausziehenBetonausbruchGerissenTR029>(list).eta(), 83.29, 0.005);
  EXPECT_EQ(CountOf<TNachweisBetonausbruchSeismicTR029>(list), 1);
  EXPECT_EQ(FParameter.FConcrete->FTyp, model::TBetonType::btUngerissen);
}

// ---------------------------------------------------------------- the subgroup variant

class Subgroups : public HandWorked {
 protected:
  Subgroups() { FParameter.FBemessungsmethode = model::TBemessungsmethodeType::Li; }
};

// Two anchors 400 apart, 200 from the bottom edge, N 15 and 5. Cone (squares of 3 hef = 330)
// and pull-out (of scr,Np = 303.6) see two subgroups: anchor 1 alone governs with the
// one-anchor values, 49.45 % and 77.5 %, and names itself. Splitting (squares of scr,sp = 440)
// keeps both: Ac,N / A0c,N = (400 + 440) · (220 + 200) / 440² = 1.8223, ψs,N = 0.7 + 0.3 · 200 /
// 220 = 0.9727, ψec,N = 1 / (1 + 2 · 100 / 440) = 0.6875 (resultant at x = 100, centroid at
// 200), ψh,sp = 1.3516: NRk,sp = 45.50 · 1.8223 · 0.9727 · 0.6875 · 1.3516 = 74.94;
// 20 / 49.96 = 40.03 %.
TEST_F(Subgroups, EachStepSplitsAtItsOwnDistance) {
  SetEdges(true);
  TNachweisList& list = Run({{.x = 0, .y = 200, .N = 15.0}, {.x = 400, .y = 200, .N = 5.0}});
  const auto& c = Get<TNachweisBetonausbruchTR029>(list);
  EXPECT_NEAR(c.FNrkc, 45.50, 0.005);
  EXPECT_NEAR(c.eta(), 49.45, 0.05);
  EXPECT_EQ(c.FMassgebendeDuebel, "1");
  const auto& p = Get<TNachweisHerausziehenBetonausbruchTR029>(list);
  EXPECT_NEAR(p.eta(), 77.5, 0.05);
  EXPECT_EQ(p.FMassgebendeDuebel, "1");
  const auto& sp = Get<TNachweisSpaltenTR029>(list);
  EXPECT_EQ(sp.FMassgebendeDuebel, "1, 2");
  EXPECT_NEAR(sp.FNrksp, 74.94, 0.005);
  EXPECT_NEAR(sp.eta(), 40.03, 0.005);
  EXPECT_EQ(CountOf<TNachweisBetonausbruchTR029>(list), 1);  // only the governing subgroup
}

// Splitting not required for one anchor 250 from an edge: 1.0 · ccr,sp = 220 < 250 and h = 300
// ≥ hmin = 140. (The plain calculation looks 1.2 · 220 = 264 far and requires it.)
TEST_F(Subgroups, SplittingOfOneAnchorLooksOneCcrFar) {
  SetEdges(true);
  EXPECT_FALSE(Get<TNachweisSpaltenTR029>(Run({{.x = 0, .y = 250, .N = 10.0}})).NachweisGefuehrt());
  FParameter.FBemessungsmethode = model::TBemessungsmethodeType::Default;
  EXPECT_TRUE(Get<TNachweisSpaltenTR029>(Run({{.x = 0, .y = 250, .N = 10.0}})).NachweisGefuehrt());
}

// A narrow thin member 400 wide and 200 thick, the anchor in the middle 200 from the bottom
// edge, 10 kN towards it. Ac,V = min(300, 200) · 400 = 80 000 (cut at both ends).
// At c1 = 200: V0Rk,c = 40.57, Ac,V0 = 180 000, ψs,V = 0.9, ψh,V = √(300 / 200) = 1.2247:
// VRk,c = 19.88, 10 / 13.25 = 75.46 %. At c1' = max(200 / 1.5, 200 / 1.5) = 133.3: V0Rk,c =
// 23.47, Ac,V0 = 80 000, ψs,V = ψh,V = 1: VRk,c = 23.47, 63.92 %. The smaller, c1', counts.
TEST_F(Subgroups, NarrowMemberVerifiesAtC1AndC1Prime) {
  calc::TCalcParameterMember& m = *FParameter.FGeometry->FMember;
  engines::common::test_support::SetRectMember(m, -200, 0, 200, 5000, true, true, false, true);
  m.FThickness = 200.0;
  FAnchor.Setmind("100");
  TNachweisList& list = Run({{.x = 0, .y = 200, .Vy = -10.0}},
                            {{.x = 0, .y = 200, .Vy = -10.0, .c = 200, .p1 = 200.0, .vsenk = 10.0}});
  ASSERT_EQ(EdgeList().Count(), 1);  // the smaller of the two
  const auto& v = Get<TNachweisBetonkantenbruchTR029>(list);
  EXPECT_TRUE(v.FIsSchmalesBauteil);
  EXPECT_NEAR(v.FVrkc0, 23.47, 0.005);
  EXPECT_NEAR(v.eta(), 63.92, 0.005);
}

// The depth search of the method stops at the product's hef,max too, not only at 20 d: VAR M12
// of the sample (hef 70, hefmax 144, 20 d = 240) under 300 kN, which no depth carries (steel
// alone: As ≤ π · 12² / 4 = 113 mm² and fuk ≤ 1000 give NRd,s ≤ 113 / 1.4 = 81 kN), in a member
// of h = 400 (hmin = max(100, hef + max(30, 2 d0)) allows 370).
// The search ends at 144, the last depth it calculated.
TEST_F(Subgroups, TheDepthStopsAtTheProductsHefMax) {
  const engines::tr029::test_support::TSampleProducts sample;
  model::TDuebel_TR029* var = sample.ByID(303);
  ASSERT_NE(var, nullptr);
  ASSERT_EQ(var->hefmax(), 144);
  ASSERT_EQ(std::lround(20.0 * var->GetDurchmesserMetricAsFloat()), 240);
  FCandidate = var;
  FParameter.FGeometry->FMember->FThickness = 400.0;
  TNachweisList& list = Run({{.x = 0, .y = 2500, .N = 300.0}});
  EXPECT_EQ(FResult->HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 144.0);
  EXPECT_GT(list.MaxEta(), 100.0);
}

TEST(SubgroupSteel, ValuesFromTheGrade) {
  // M12 rod, core 9.853, flank 10.863, 5.8 (fuk 500, fyk 400): d = 10.358, As = π · d² / 4 =
  // 84.26 mm², NRk,s = 42.13 kN, VRk,s = 21.07 kN, M0Rk,s = 1.2 · π · d³ / 32 · 500 = 0.0655 kNm;
  // γMs,N = max(1.4, 1.2 · 500 / 400) = 1.5; γMs,V = max(1.25, 500 / 400) = 1.25 (fyk / fuk =
  // 0.8 is not above 0.8); VRk,s,0,seis = 0.35 · 42.13 = 14.75; hef at most 20 · 12 = 240.
  model::TDuebel_TR029 anchor;
  anchor.SetDurchmesser("M12");
  anchor.SetKerndurchmesser(9.853);
  anchor.SetFlankendurchmesser(10.863);
  anchor.SetFestigkeitsklasse(model::TFestigkeitsklasseType::fkt5_8);
  anchor.SetGammaMs(1.8);  // stored factors lose against the grade
  anchor.SetGammaMsq(1.8);
  anchor.Sethef(110.0);
  anchor.Sethefmax(400);
  anchor.Setmind("hef+30");
  TCalcParameterTR029 parameter;
  parameter.FBemessungsmethode = model::TBemessungsmethodeType::Li;
  parameter.FGeometry->FMember->FThickness = 1000.0;
  TDuebelResult result;
  result.SetCustomDuebel(&anchor);
  const auto calculation = engines::tr029::NewCalcTR029(parameter);
  calculation->Calc(parameter, result);  // no combination: binds the objects only
  EXPECT_NEAR(calculation->GetStressDiameter(), 10.358, 1e-9);
  EXPECT_NEAR(calculation->GetNRks(), 42.13, 0.005);
  EXPECT_NEAR(calculation->GetVRks(), 21.07, 0.005);
  EXPECT_NEAR(calculation->GetMRks0(), 0.0655, 0.00005);
  EXPECT_NEAR(calculation->GetVRks0Seis(true), 14.75, 0.005);
  EXPECT_DOUBLE_EQ(calculation->GetGammaMsN(), 1.5);
  EXPECT_DOUBLE_EQ(calculation->GetGammaMsV(), 1.25);
  EXPECT_EQ(calculation->GetHefMax(), 240);
  anchor.Sethefmax(150);  // below 20 d: the product's own limit holds
  EXPECT_EQ(calculation->GetHefMax(), 150);
  // Without a grade the stored factor.
  anchor.SetFestigkeitsklasse(model::TFestigkeitsklasseType::fktNone);
  EXPECT_DOUBLE_EQ(calculation->GetGammaMsN(), 1.8);
}

// ---------------------------------------------------------------- through the calculation thread

// Runs a European design case with centric tension aN (kN) over the candidates through the
// calculation thread, the resulting-forces library taken from aForcesDir; aOnEnd sees the end.
bool RunDesignCase(const std::string& aForcesDir, double aN, const std::vector<model::TCustomDuebel*>& aAnchors,
                   const std::function<void(TCalcThread&)>& aOnEnd,
                   const std::function<void(app::TAnchorPosition&)>& aSetUp = {}) {
  core::TUnitCatalogue::RestoreStartState();
  core::TUnitCatalogue::SwitchToMetric();
  LoadCalculationLibraries({aForcesDir, kStandInDir, kLibraryDir}, [](const std::string&) {});
  EXPECT_TRUE(IsCalculationLibraryLoaded(TR029LibraryName));
  app::TAnchorPosition designCase;
  designCase.Init();
  designCase.SetDesignMethod(model::TVerfahrenSelect::veTR029);
  designCase.SetUnitSystem(model::TUnitSystem::usMetric, false);
  designCase.Loads().N_u().SetValueAndUnit(aN, core::TForceUnit::fu_kN, true);
  if (aSetUp) aSetUp(designCase);
  const bool ended = RunCalcThread(model::TCalcType::ctAll,
                                   TCalcSnapshot::Take(designCase, model::TCalcType::ctAll, nullptr, aAnchors, {}),
                                   DefaultCalcServices(), aOnEnd);
  FreeCalculationLibraries();
  core::TUnitCatalogue::RestoreStartState();
  return ended;
}

TEST(TR029Library, TheCalculationThreadRunsADesignCaseAgainstIt) {
  model::TDuebel_TR029 anchor;
  anchor.SetKerndurchmesser(10.0);
  anchor.Sethef(75.0);
  // What the program's checks before the calculation ask of the product.
  anchor.SetBohrverfahrenTypeSet({model::TBohrverfahrenType::bvtHammerbohren});
  auto range = std::make_unique<model::TTemperaturbereichTR029>();
  range->SetKurzzeitTemperatur(80.0);
  range->SetLangzeitTemperatur(50.0);
  anchor.Temperaturbereiche().AddOwned(std::move(range));

  bool failed = true;
  std::vector<std::string> notes;
  double hef = 0.0;
  const bool ended = RunDesignCase(kStandInDir, 5.0, {&anchor}, [&](TCalcThread& t) {
    failed = t.Failed();
    const TDuebelResultList& results = *t.CalcResult()->DuebelResultList();
    if (results.IsEmpty()) return;
    for (const TDuebelPlausibilityItem* item : *results[0]->PlausibilityList()) notes.push_back(item->Text());
    hef = results[0]->HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm);
  });

  ASSERT_TRUE(ended);
  EXPECT_FALSE(failed);
  // The program's checks passed, the stand-in forces library noted its call, and the real TR 029
  // library set the candidate's depth on the host's result (the stand-in TR 029 library would
  // have noted "Calc"). The stand-in forces library gives no force sets, so no step ran.
  EXPECT_EQ(notes, std::vector<std::string>{"CalcJson"});
  EXPECT_EQ(hef, 75.0);
}

// The real resulting-forces library before the real TR 029 library: each candidate of a
// European design case ends with its verifications; with 15 kN centric tension on one bonded
// anchor, combined pull-out and cone governs (the bond resistance is the smallest).
// A bonded M12 rod that passes the program's checks before the calculation: NRk,s = 50 kN,
// VRk,s = 25 kN, every partial factor 1.5, pry-out k = 2, τRk = 7 N/mm² up to 80 °C.
std::unique_ptr<model::TDuebel_TR029> BondedM12(double aHef) {
  auto a = std::make_unique<model::TDuebel_TR029>();
  a->SetDurchmesser("M12");
  a->SetKerndurchmesser(10.0);
  a->Setdnom(12.0);
  a->Sethef(aHef);
  a->Setmind("hef+30");
  a->Setccrsp("2*hef");
  a->Setscrsp_h("2*ccrsp");
  a->SetPsiValue(model::TMemberStrengthClassType::C50_60, 1.0);
  a->SetNrks(50.0);
  a->SetVrks(25.0);
  a->SetGammaMs(1.5);
  a->SetGammaMsq(1.5);
  a->SetGammaMc(1.5);
  a->SetGammaMp(1.5);
  a->SetGammaMsp(1.5);
  a->SetGammaMcpq(1.5);
  a->Setk(2.0);
  a->SetBohrverfahrenTypeSet({model::TBohrverfahrenType::bvtHammerbohren});
  auto range = std::make_unique<model::TTemperaturbereichTR029>();
  range->SetKurzzeitTemperatur(80.0);
  range->SetLangzeitTemperatur(50.0);
  range->SetTauRk_Trocken(7.0);
  a->Temperaturbereiche().AddOwned(std::move(range));
  return a;
}

TEST(TR029Library, TheCalculationThreadVerifiesEveryCandidate) {
  std::vector<std::unique_ptr<model::TDuebel_TR029>> anchors;
  for (double hef : {90.0, 110.0}) anchors.push_back(BondedM12(hef));

  bool failed = true;
  std::vector<std::string> governing, notes;
  const bool ended = RunDesignCase(kLibraryDir, 15.0, {anchors[0].get(), anchors[1].get()}, [&](TCalcThread& t) {
    failed = t.Failed();
    for (const TDuebelResult* r : *t.CalcResult()->DuebelResultList()) {
      for (const TDuebelPlausibilityItem* item : *r->PlausibilityList()) notes.push_back(item->Text());
      const TLastKombination* k = r->LastKombinationen()->First();
      const TNachweisList* list = k ? k->FLastfallResultList->First()->FNachweise.get() : nullptr;
      const TCustomNachweis* worst = nullptr;
      if (list)
        for (const TCustomNachweis* v : *list)
          if (v->NachweisGefuehrt() && (!worst || v->eta() > worst->eta())) worst = v;
      governing.push_back(worst ? std::string(worst->ClassType().ClassName) : "none");
    }
  });

  ASSERT_TRUE(ended);
  EXPECT_FALSE(failed);
  for (const std::string& n : notes) EXPECT_EQ(n.find("Not verified"), std::string::npos) << n;
  EXPECT_EQ(governing, (std::vector<std::string>{"TNachweisHerausziehenBetonausbruchTR029",
                                                 "TNachweisHerausziehenBetonausbruchTR029"}));
}

// A pair of anchors side by side in y (arrangement da2_2, no edges) under 10 kN of shear in y
// at its centre, with slotted plate holes, through the calculation thread and the real
// resulting-forces and TR 029 libraries. An anchor whose slot runs along the shear takes none
// of it; the others share it:
//   - first slot along (horizontal), second across (vertical): the second takes all 10 kN;
//     the torsion centre (x of the z anchor, y of the y anchor) lies on the line of the load,
//     so there is no torsion. Steel in shear: VRd,s = 25 / 1.5 = 16.667 kN, β = 10 / 16.667 =
//     60 %.
//   - both across: 5 kN each, β = 5 / 16.667 = 30 % (no group reduction: the product has none).
//   - both along: no anchor can take shear in y, the shear is not distributable (flag 36) and
//     the candidate is not calculated.
TEST(TR029Library, SlottedHolesTakeNoShearAlongTheirSlot) {
  using model::TLangloch;
  const std::unique_ptr<model::TDuebel_TR029> anchor = BondedM12(110.0);
  struct TCase {
    const char* Name;
    TLangloch First, Second;
    std::vector<double> Vy;  // per anchor, kN; empty: not distributable
    double Eta;              // steel in shear, %
  };
  const TCase cases[] = {
      {"along and across", TLangloch::llHorizontal, TLangloch::llVertical, {0.0, 10.0}, 60.0},
      {"both across", TLangloch::llVertical, TLangloch::llVertical, {5.0, 5.0}, 30.0},
      {"both along", TLangloch::llHorizontal, TLangloch::llHorizontal, {}, 0.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    bool failed = true, calculated = false;
    std::vector<std::string> errors;
    std::vector<double> vy, vz;
    double eta = -2.0;
    const bool ended = RunDesignCase(
        kLibraryDir, 0.0, {anchor.get()},
        [&](TCalcThread& t) {
          failed = t.Failed();
          const TDuebelResultList& results = *t.CalcResult()->DuebelResultList();
          ASSERT_EQ(results.Count(), 1);
          const TDuebelResult& r = *results[0];
          errors = Errors(r);
          calculated = r.IsCalculated();
          if (!calculated) return;
          const TLastfallResult& loadCase = *r.LastKombinationen()->First()->LastfallResult();
          for (const TSchnittkraft* f : *loadCase.SchnittkraefteDefault()) {
            vy.push_back(f->Vy());
            vz.push_back(f->Vz());
          }
          const auto* steel = loadCase.FNachweise->GetNachweisByClass<TNachweisStahlversagenVTR029>();
          if (steel) eta = steel->eta();
        },
        [&](app::TAnchorPosition& d) {
          app::TAnchorGroup& group = d.Geometry().AnchorGroup();
          group.SetArrangement(model::TAnchorArrangement::da2_2);
          ASSERT_EQ(group.Count(), 2u);
          group.Positions()[0]->SetLangloch(c.First);
          group.Positions()[1]->SetLangloch(c.Second);
          d.Loads().V_uy().SetValueAndUnit(10.0, core::TForceUnit::fu_kN, true);
        });
    ASSERT_TRUE(ended);
    EXPECT_FALSE(failed);
    if (c.Vy.empty()) {
      EXPECT_FALSE(calculated);
      EXPECT_EQ(errors, std::vector<std::string>{"Berechnung der Querkräfte nicht möglich."});
      continue;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(calculated);
    ASSERT_EQ(vy.size(), 2u);
    EXPECT_NEAR(vy[0], c.Vy[0], 1e-9);
    EXPECT_NEAR(vy[1], c.Vy[1], 1e-9);
    EXPECT_NEAR(vz[0], 0.0, 1e-9);
    EXPECT_NEAR(vz[1], 0.0, 1e-9);
    EXPECT_NEAR(eta, c.Eta, 1e-6);
  }
}

}  // namespace

namespace {

// A seismic European design case (C1, design option B) over the sample's variable-depth bonded
// anchors with seismic data: every candidate gets the seismic steps, none of them missing.
TEST(TR029Library, TheCalculationThreadRunsASeismicDesignCase) {
  const engines::tr029::test_support::TSampleProducts sample;
  std::vector<model::TCustomDuebel*> anchors;
  for (std::int32_t id : {303, 304}) anchors.push_back(sample.ByID(id));
  ASSERT_NE(anchors[0], nullptr);
  ASSERT_NE(anchors[1], nullptr);
  ASSERT_NE(sample.ByID(303)->Seismic(), nullptr);
  // As loaded: the drilling check finds hammer drilling among their drilling-and-cleaning
  // combinations.

  bool failed = true;
  std::vector<std::string> notes;
  std::vector<std::vector<std::string>> classes;
  const bool ended = RunDesignCase(
      kLibraryDir, 10.0, anchors,
      [&](TCalcThread& t) {
        failed = t.Failed();
        for (const TDuebelResult* r : *t.CalcResult()->DuebelResultList()) {
          for (const TDuebelPlausibilityItem* item : *r->PlausibilityList()) notes.push_back(item->Text());
          const TLastKombination* k = r->LastKombinationen()->First();
          ASSERT_NE(k, nullptr);
          EXPECT_EQ(k->LoadType(), model::TLoadType::ltSeismic);
          std::vector<std::string> names;
          for (const TCustomNachweis* v : *k->FLastfallResultList->First()->FNachweise)
            names.emplace_back(v->ClassType().ClassName);
          classes.push_back(names);
        }
      },
      [](app::TAnchorPosition& c) {
        c.Seismic().SetIsSeismicEU(true);
        c.Seismic().SetDesignOptionsEU(model::TErdbebenLastermittlungsArtType::elatB);
      });

  ASSERT_TRUE(ended);
  EXPECT_FALSE(failed);
  for (const std::string& n : notes) {
    EXPECT_EQ(n.find("Not verified"), std::string::npos) << n;
    EXPECT_NE(n, calc::texts::Bohrverfahren.Text);
  }
  ASSERT_EQ(classes.size(), 2u);
  for (const auto& names : classes) {
    ASSERT_FALSE(names.empty());
    // Steel in tension first (it reads the concrete steps), the linear interaction last.
    EXPECT_EQ(names.front(), "TNachweisStahlVersagenSeismicTR029");
    EXPECT_EQ(names.back(), "TNachweisInteraktionSeismicTR029");
    EXPECT_NE(std::find(names.begin(), names.end(), "TNachweisHerausziehenBetonausbruchSeismicTR029"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TNachweisBetonausbruchSeismicTR029"), names.end());
  }
}

}  // namespace
