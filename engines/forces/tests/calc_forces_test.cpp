// The driver and the two entry points of the resulting-forces library, in-process and through
// the built lib/AnchorEngine.ResultingForces.so.

#include "engines/forces/calc_forces.h"
#include "engines/forces/exports.h"

#include "calc/parameter_cache.h"

#include "model/anchors/duebel_tr029.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using calc::TDuebelPlausibilityType;
using engines::forces::TCalcForces;

const std::string kLibrary = SUITE_BINARY_DIR "/bin/lib/AnchorEngine.ResultingForces.so";

// The square of anchors at (+-100, +-100) mm on a 300 mm plate, the member's right edge at
// x = 150 mm finite.
std::unique_ptr<calc::TCalcParameterForces> Parameter() {
  auto p = std::make_unique<calc::TCalcParameterForces>();
  p->FEs = 210000;
  p->FEcm = 30000;
  calc::TCalcParameterGeometry& g = *p->FGeometry;
  for (const core::TPoint2D& q : {core::TPoint2D(-150, -150), {150, -150}, {150, 150}, {-150, 150}})
    g.FAnchorPlate->FPoints->NewPoint(q.x, q.y);
  for (const core::TPoint2D& q : {core::TPoint2D(-100, -100), {100, -100}, {100, 100}, {-100, 100}})
    g.FAnchorGroup->FPoints->NewPoint(q.x, q.y, false, 0);
  calc::TCalcParameterMember& m = *g.FMember;
  for (const core::TPoint2D& q : {core::TPoint2D(-500, -500), {150, -500}, {150, 500}, {-500, 500}})
    m.FPoints->NewPoint(q.x, q.y);
  for (int i = 0; i < 4; ++i) m.FEdges->New(i, (i + 1) % 4, i != 1);
  return p;
}

std::unique_ptr<calc::TCalcDuebelForces> Anchor(double aCore, double aStress = 0) {
  auto a = std::make_unique<calc::TCalcDuebelForces>();
  a->SetCoreDiameter(aCore);
  a->SetCrossSectionStress(aStress);
  return a;
}

void AddKombination(calc::TDuebelResult& r, double N, double Vy, double Vz, double aNsus) {
  auto k = std::make_unique<calc::TLastKombination>();
  k->Init(N, Vy, Vz, 0, 0, 0, model::TLoadKind::lkNone, model::TLoadType::ltNormal, 1, 1.0, true, 1.0, false, 1.0,
          false, 1.0, false);
  k->FLastfallItemList->First()->SetN_sus(aNsus);
  r.LastKombinationen()->Add(std::move(k));
}

std::vector<TDuebelPlausibilityType> Items(const calc::TDuebelResult& r) {
  std::vector<TDuebelPlausibilityType> items;
  for (const calc::TDuebelPlausibilityItem* i : *r.PlausibilityList()) {
    EXPECT_EQ(i->Severity(), calc::TSeverityType::Error);
    items.push_back(i->Typ());
  }
  return items;
}

// One CalcJson call on texts; the result text is replaced as the library leaves it.
struct TJsonCall {
  std::int32_t rc = -1;
  std::string result;
};
TJsonCall CallJson(engines::forces::TCalcForcesProc, calc::TCalcJsonProc aEntry, const std::string& aParameter,
                   const std::string& aAnchor, const std::string& aResult) {
  const std::u16string parameter = platform::Utf8ToUtf16(aParameter), anchor = platform::Utf8ToUtf16(aAnchor);
  char16_t* text = platform::AllocWideString(platform::Utf8ToUtf16(aResult));
  TJsonCall call;
  call.rc = aEntry(parameter.c_str(), anchor.c_str(), &text);
  call.result = platform::WideToUtf8(text);
  platform::FreeWideString(text);
  return call;
}
TJsonCall CallJson(const std::string& aParameter, const std::string& aAnchor, const std::string& aResult) {
  return CallJson(nullptr, &CalcJson, aParameter, aAnchor, aResult);
}

TEST(CalcForces, DiameterFromTheStressCrossSection) {
  calc::TCalcParameterForces p;
  EXPECT_DOUBLE_EQ(TCalcForces::Diameter(p, *Anchor(10, 58)), 10);  // not asked for
  p.FUseSpannungsquerschnitt = true;
  // d = sqrt(4 * 58 / pi) = sqrt(73.84789) = 8.59348 mm, 8.594 to three places.
  EXPECT_NEAR(TCalcForces::Diameter(p, *Anchor(10, 58)), 8.59348, 1e-5);
  EXPECT_DOUBLE_EQ(TCalcForces::Diameter(p, *Anchor(10, 0)), 10);  // none given
}

TEST(CalcForces, FlagsBecomeErrorItemsInTheirOrder) {
  const auto p = Parameter();
  {
    // Zero diameter, no combinations: 35 before 34.
    calc::TDuebelResult r;
    EXPECT_FALSE(TCalcForces().Calc(*p, *Anchor(0), r));
    EXPECT_EQ(Items(r), (std::vector{TDuebelPlausibilityType::ptCalcSchnittkraftZug,
                                     TDuebelPlausibilityType::ptAnchorKerndurchmesser}));
  }
  {
    // A stand-off plate cannot hold a compressive sustained load: only 74.
    p->FGeometry->FAnchorGroup->FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandMitKlemmung;
    calc::TDuebelResult r;
    AddKombination(r, 40, 0, 0, -10);
    EXPECT_FALSE(TCalcForces().Calc(*p, *Anchor(16), r));
    EXPECT_EQ(Items(r), std::vector{TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus});
  }
}

TEST(CalcForces, ParallelShearOnTheFrontRowOnly) {
  // Vz = 20 kN centric along the right edge: 5 kN on each anchor; with the option only the
  // front row (anchors 1 and 2, 50 mm from the edge) keeps it.
  auto p = Parameter();
  for (bool firstRow : {false, true}) {
    p->FParallelLoadsOnlyFirstRow = firstRow;
    calc::TDuebelResult r;
    AddKombination(r, 0, 0, 20, 0);
    AddKombination(r, 0, 0, 40, 0);
    EXPECT_TRUE(TCalcForces().Calc(*p, *Anchor(16), r));
    for (const calc::TLastKombination* k : *r.LastKombinationen()) {
      const calc::TSchnittkraftList& sets = *k->FLastfallResultList->First()->FSchnittkraftList;
      ASSERT_EQ(sets.Count(), 2);
      const double v = k->CalcLoad(calc::TLastfallItemType::litVz) / 4;
      const calc::TSchnittkraefte& edge = *sets[1];
      for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(edge[i]->VparRand(), (!firstRow || i == 1 || i == 2) ? v : 0.0) << firstRow << i;
      EXPECT_DOUBLE_EQ((*sets[0])[0]->Vz(), v);  // the default set keeps its shear
    }
  }
}

TEST(CalcJson, ReturnsTheCompletedResult) {
  const auto p = Parameter();
  calc::TDuebelResult r;
  AddKombination(r, 40, 20, 0, 0);
  const TJsonCall call = CallJson(p->ToJson(), Anchor(16)->ToJson(), r.ToJson());
  EXPECT_EQ(call.rc, 0);
  calc::TDuebelResult back;
  ASSERT_TRUE(back.FromJson(call.result));
  const calc::TSchnittkraftList& sets = *(*back.LastKombinationen())[0]->FLastfallResultList->First()->FSchnittkraftList;
  ASSERT_EQ(sets.Count(), 2);  // default and right edge
  for (const calc::TSchnittkraft* f : *sets[0]) {
    EXPECT_NEAR(f->N(), 10, 1e-9);
    EXPECT_DOUBLE_EQ(f->Vy(), 5);
  }
  EXPECT_DOUBLE_EQ((*sets[1])[1]->VsenkRand(), 5);
}

// A design case hands every candidate the same parameter text: the library reads it once per
// thread and keeps it until another text comes; a text that does not read leaves nothing kept.
TEST(CalcJson, AParameterTextIsKeptUntilAnotherComes) {
  using TCache = calc::TParameterCache<calc::TCalcParameterForces>;
  const std::string edge = Parameter()->ToJson();
  auto open = Parameter();  // every edge of the member infinite: the default set alone
  open->FGeometry->FMember->FEdges->Clear();
  for (int i = 0; i < 4; ++i) open->FGeometry->FMember->FEdges->New(i, (i + 1) % 4, true);
  const std::string noEdge = open->ToJson();
  calc::TDuebelResult r;
  AddKombination(r, 40, 20, 0, 0);
  const std::string result = r.ToJson(), anchor = Anchor(16)->ToJson();
  auto sets = [&](const TJsonCall& aCall) {
    calc::TDuebelResult back;
    EXPECT_TRUE(back.FromJson(aCall.result)) << aCall.result;
    const auto& k = *back.LastKombinationen();
    return k.Count() == 1 ? (*k[0]->FLastfallResultList->First()->FSchnittkraftList).Count() : -1;
  };
  const TJsonCall first = CallJson(edge, anchor, result);
  EXPECT_EQ(sets(first), 2);  // default and right edge
  EXPECT_TRUE(TCache::Holds(platform::Utf8ToUtf16(edge).c_str()));  // by its text, at any address
  EXPECT_EQ(sets(CallJson(noEdge, anchor, result)), 1);
  EXPECT_FALSE(TCache::Holds(platform::Utf8ToUtf16(edge).c_str()));
  EXPECT_EQ(CallJson(edge, anchor, result).result, first.result);
  EXPECT_EQ(CallJson("{\"FEs\":", anchor, result).rc, engines::forces::kCalcFailed);
  EXPECT_FALSE(TCache::Holds(platform::Utf8ToUtf16(edge).c_str()));
  EXPECT_FALSE(TCache::Holds(u"{\"FEs\":"));
  EXPECT_EQ(CallJson(edge, anchor, result).result, first.result);
  // Another thread reads its own.
  std::thread([&] { EXPECT_FALSE(TCache::Holds(platform::Utf8ToUtf16(edge).c_str())); }).join();
}

TEST(CalcJson, AResultWithoutCombinationsComesBackUnchanged) {
  const auto p = Parameter();
  calc::TDuebelResult r;
  r.SetSelectedAnchorArticleID(7);
  const std::string text = r.ToJson();
  const TJsonCall call = CallJson(p->ToJson(), Anchor(16)->ToJson(), text);
  EXPECT_EQ(call.rc, 0);
  EXPECT_EQ(call.result, text);
  // With a zero diameter only the two items are added.
  const TJsonCall zero = CallJson(p->ToJson(), Anchor(0)->ToJson(), text);
  EXPECT_EQ(zero.rc, 1);
  calc::TDuebelResult back;
  ASSERT_TRUE(back.FromJson(zero.result));
  EXPECT_EQ(Items(back).size(), 2u);
  EXPECT_EQ(back.SelectedAnchorArticleID(), 7);
}

TEST(CalcJson, BadInputLeavesTheResultTextAsItCame) {
  const auto p = Parameter();
  calc::TDuebelResult r;
  AddKombination(r, 40, 0, 0, 0);
  const std::string result = r.ToJson(), parameter = p->ToJson(), anchor = Anchor(16)->ToJson();
  const std::string bad[] = {"{", "no json", R"({"FEs": )", "{\"FGeometry\": {\"FAnchorGroup\": {"};
  for (const std::string& b : bad) {
    for (const TJsonCall& call :
         {CallJson(b, anchor, result), CallJson(parameter, b, result), CallJson(parameter, anchor, b)}) {
      EXPECT_NE(call.rc, 0) << b;
      EXPECT_NE(call.rc, 1) << b;
    }
    EXPECT_EQ(CallJson(b, anchor, result).result, result);
    EXPECT_EQ(CallJson(parameter, anchor, b).result, b);
  }
  // No texts at all.
  EXPECT_EQ(CalcJson(nullptr, nullptr, nullptr), engines::forces::kCalcFailed);
  char16_t* none = nullptr;
  EXPECT_EQ(CalcJson(u"{}", u"{}", &none), engines::forces::kCalcFailed);
  EXPECT_EQ(none, nullptr);
}

TEST(CalcExport, OnTheCallersObjects) {
  auto p = Parameter();
  calc::TDuebelResult r;
  AddKombination(r, 40, 0, 0, 0);
  EXPECT_EQ(Calc(p.get(), &r), engines::forces::kCalcFailed);  // no product anchor
  EXPECT_EQ(Calc(nullptr, &r), engines::forces::kCalcFailed);
  // The core diameter of the product anchor: N = 40 kN centric, 10 kN on each anchor.
  model::TDuebel_TR029 anchor;
  anchor.SetKerndurchmesser(16);
  r.SetCustomDuebel(&anchor);
  EXPECT_EQ(Calc(p.get(), &r), 0);
  for (const calc::TSchnittkraft* f : *(*r.LastKombinationen())[0]->FLastfallResultList->First()->FSchnittkraftList->First())
    EXPECT_NEAR(f->N(), 10, 1e-9);
  anchor.SetKerndurchmesser(0);
  EXPECT_EQ(Calc(p.get(), &r), 1);
}

// The built library: only the two entry points are visible, and two threads calling it at once
// each get the result a lone call gives.
TEST(ResultingForcesThreads, TwoThreadsGetIndependentResults) {
  platform::TDynamicLibrary library;
  ASSERT_TRUE(library.Load(kLibrary, true)) << library.LastError();
  const auto entry = library.Function<calc::TCalcJsonProc>(calc::CalcJsonName);
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(library.Symbol("Calc"), nullptr);
  EXPECT_EQ(library.Symbol("_ZN7engines6forces11TCalcForces4CalcERKN4calc20TCalcParameterForcesERKNS2_17TCalcDuebelForcesERNS2_12TDuebelResultE"),
            nullptr);

  const std::string parameter = Parameter()->ToJson(), anchor = Anchor(16)->ToJson();
  std::string inputs[2], expected[2];
  for (int t = 0; t < 2; ++t) {
    calc::TDuebelResult r;
    AddKombination(r, 40.0 * (t + 1), 10.0 * t, 5, 0);
    inputs[t] = r.ToJson();
    const TJsonCall call = CallJson(nullptr, entry, parameter, anchor, inputs[t]);
    ASSERT_EQ(call.rc, 0);
    expected[t] = call.result;
  }
  ASSERT_NE(expected[0], expected[1]);
  int mismatches[2] = {0, 0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i)
        if (CallJson(nullptr, entry, parameter, anchor, inputs[t]).result != expected[t]) ++mismatches[t];
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(mismatches[0], 0);
  EXPECT_EQ(mismatches[1], 0);
}

}  // namespace
