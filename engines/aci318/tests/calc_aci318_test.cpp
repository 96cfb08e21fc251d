// The ACI 318 driver in-process (depth optimisation, h_max) and the six entry points through the
// built lib/AnchorEngine.ACI318.so (failures keep the result text, empty results).

#include "engines/aci318/calc_aci318.h"
#include "engines/aci318/exports.h"

#include "calc/engine_exports.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engines::aci318;

const std::string kLibrary = SUITE_BINARY_DIR "/bin/lib/AnchorEngine.ACI318.so";

// An adhesive calculation whose one tension step fits from depth aFit on: eta = 100 aFit / h.
class TFakeAdhesive : public TCalcACI318_Adhesive {
 public:
  explicit TFakeAdhesive(double aFit) : TCalcACI318_Adhesive(TEditionACI318::ed2014), FFit(aFit) {}
  std::vector<double> FDepths;

 protected:
  void CalcSteelFailureTension(const calc::TSchnittkraefte&) override {}
  void CalcConcreteBreakout(const calc::TSchnittkraefte&) override {}
  void CalcAnchorTension(const calc::TSchnittkraefte&) override {
    FDepths.push_back(FEinschraubtiefe);
    calc::TCustomNachweis* n = FCurNachweisList->Add(std::make_unique<calc::TCustomNachweis>());
    n->Seteta(100.0 * FFit / FEinschraubtiefe);
    n->SetNachweisGefuehrt(true);
  }

 private:
  double FFit;
};

struct TAdhesiveCase {
  calc::TCalcParameterACI318_14 parameter;
  calc::TCalcDuebelACI318_Adhesive anchor;
  calc::TDuebelResult result;

  TAdhesiveCase(double aHefMin, double aHefMax, double aThickness) {
    parameter.FGeometry->FMember->FThickness = aThickness;
    anchor.Seth_ef_min(aHefMin);
    anchor.Seth_ef_max(aHefMax);
    for (auto state : {model::TGrenzZustandType::gzTragfaehigkeit, model::TGrenzZustandType::gzGebrauchKurz}) {
      calc::TLastKombination* k = result.LastKombinationen()->NewLastkombination();
      k->SetGrenzZustand(state);
      k->SetLoadType(model::TLoadType::ltNormal);
    }
  }
};

TEST(CalcACI318Adhesive, OptimisationEndsAtTheFirstFittingDepthAndEvaluatesHMax) {
  struct Row { double hefMin, hefMax, fit; std::vector<double> depths; double hef; };
  const Row rows[] = {
      // 60 mm start, 1 mm steps: 60, 61, 62 fits.
      {60, 120, 62, {60, 61, 62}, 62},
      // Fits only at h_max = 63: 63 is the last depth evaluated and is kept.
      {60, 63, 63, {60, 61, 62, 63}, 63},
      // Never fits: h_max is evaluated, its (failing) verifications stay.
      {60, 62, 100, {60, 61, 62}, 62},
      // Start at or above h_max: one evaluation.
      {70, 65, 100, {70}, 70},
  };
  for (const Row& r : rows) {
    TAdhesiveCase c(r.hefMin, r.hefMax, 500);
    TFakeAdhesive calc(r.fit);
    EXPECT_TRUE(calc.Calc(c.parameter, c.anchor, c.result));
    EXPECT_EQ(calc.FDepths, r.depths) << r.hefMax;
    EXPECT_DOUBLE_EQ(calc.Einschraubtiefe(), r.hef);
    EXPECT_DOUBLE_EQ(c.result.HefOptimiert().StoredValue(), r.hef);
    EXPECT_EQ(c.result.HefOptimiert().InternalUnit(), core::TLengthUnit::lu_mm);
    // The serviceability combination gets no verification; the other one the fake step's, the
    // (empty) steel shear and the interaction.
    EXPECT_EQ((*c.result.LastKombinationen())[0]->LastfallResult()->FNachweise->Count(), 3);
    EXPECT_EQ((*c.result.LastKombinationen())[1]->LastfallResult()->FNachweise->Count(), 0);
  }
}

TEST(CalcACI318Adhesive, UserDepthIsVerifiedAndOptimisedDepthKept) {
  TAdhesiveCase c(60, 120, 500);
  c.parameter.FGeometry->FAnchorGroup->FIsUserEinbindetiefe = true;
  c.parameter.FGeometry->FAnchorGroup->FHefNutzerdefiniert = 90;
  TFakeAdhesive calc(62);
  EXPECT_TRUE(calc.Calc(c.parameter, c.anchor, c.result));
  EXPECT_EQ(calc.FDepths, (std::vector<double>{60, 61, 62, 90}));
  EXPECT_DOUBLE_EQ(c.result.HefOptimiert().StoredValue(), 62);
  EXPECT_DOUBLE_EQ(c.result.HefNutzerdefiniert().StoredValue(), 90);
  const calc::TNachweisList& n = *(*c.result.LastKombinationen())[0]->LastfallResult()->FNachweise;
  ASSERT_EQ(n.Count(), 3);
  EXPECT_NEAR(n[0]->eta(), 100.0 * 62 / 90, 1e-9);
}

TEST(CalcACI318Adhesive, HefMaxFollowsTheMinimumThicknessAndIsBounded) {
  struct Row { const char* hMin; double thickness, hefMax, expected; };
  const Row rows[] = {
      {"0", 500, 120, 120},          // thickness no limit: h_ef,max
      {"0", 100, 120, 100},          // limited by the member thickness
      {"hef+30", 130, 120, 100},     // h_min = hef + 30 <= 130 from hef = 100 on
      {"hef+1000", 130, 120, 60},    // never fits: stops at h_ef,min
  };
  for (const Row& r : rows) {
    TAdhesiveCase c(60, r.hefMax, r.thickness);
    c.anchor.Seth_min(r.hMin);
    TCalcACI318_Adhesive calc(TEditionACI318::ed2014);
    calc.Calc(c.parameter, c.anchor, c.result);
    EXPECT_DOUBLE_EQ(calc.GetHefMax(), r.expected) << r.hMin << " " << r.thickness;
  }
}

// --- through the built library ---

class ACI318Library : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FLibrary.Load(kLibrary, true)) << FLibrary.LastError(); }

  calc::TCalcJsonProc Entry(const char* aName) const {
    auto f = FLibrary.Function<calc::TCalcJsonProc>(aName);
    EXPECT_NE(f, nullptr) << aName;
    return f;
  }

  struct TCall { std::int32_t rc; std::string result; };
  static TCall Call(calc::TCalcJsonProc aEntry, const std::string& aParameter, const std::string& aAnchor,
                    const std::string& aResult) {
    const std::u16string p = platform::Utf8ToUtf16(aParameter), a = platform::Utf8ToUtf16(aAnchor);
    char16_t* text = platform::AllocWideString(platform::Utf8ToUtf16(aResult));
    TCall call{aEntry(p.c_str(), a.c_str(), &text), platform::WideToUtf8(text)};
    platform::FreeWideString(text);
    return call;
  }

  platform::TDynamicLibrary FLibrary;
};

// Whole texts as the host writes them (a library refuses a text that leaves a key out).
std::string ParameterText(model::TUnitSystem aUnits) {
  calc::TCalcParameterACI318_14 p;
  p.FUnitSystem = aUnits;
  return p.ToJson();
}
std::string MechanicText(double aHef) {
  calc::TCalcDuebelACI318_Mechanic a;
  a.Seth_ef(aHef);
  return a.ToJson();
}
std::string AdhesiveText(double aHefMin, double aHefMax) {
  calc::TCalcDuebelACI318_Adhesive a;
  a.Seth_ef_min(aHefMin);
  a.Seth_ef_max(aHefMax);
  return a.ToJson();
}

const char* const kMech[] = {calc::CalcACI318_08_MechName, calc::CalcACI318_11_MechName, calc::CalcACI318_14_MechName};
const char* const kChem[] = {calc::CalcACI318_08_ChemName, calc::CalcACI318_11_ChemName, calc::CalcACI318_14_ChemName};

TEST_F(ACI318Library, FailuresAnswerNonZeroAndKeepTheResultWithTheReason) {
  const std::string good = R"({"FLastkombinationen":[]})";
  const std::string param = ParameterText(model::TUnitSystem::usMetric);
  // A parameter list item of no known class (the result itself is read leniently).
  calc::TCalcParameterACI318_14 withAnchor;
  withAnchor.FGeometry->FAnchorGroup->FPoints->NewPoint(0, 0, false, 0);
  std::string unknownItem = withAnchor.ToJson();
  const std::string itemType = R"("@Type":"CalcParameter.TCalcParameterAnchorPoint2D")";
  ASSERT_NE(unknownItem.find(itemType), std::string::npos);
  unknownItem.replace(unknownItem.find(itemType), itemType.size(), R"("@Type":"CalcParameter.TNoSuchClass")");
  for (const char* name : {kMech[0], kMech[1], kMech[2], kChem[0], kChem[1], kChem[2]}) {
    const calc::TCalcJsonProc f = Entry(name);
    ASSERT_NE(f, nullptr);
    const std::string anchor = std::string_view(name).ends_with("Chem") ? AdhesiveText(60, 120) : MechanicText(100);
    struct Bad { std::string p, a, r; };
    const Bad bad[] = {
        {"{", anchor, good},          // parameter no JSON
        {param, "[1,", good},         // anchor no JSON
        {param, anchor, "not json"},  // result no JSON
        {unknownItem, anchor, good},
        {param, "{}", good},          // an anchor without its keys
    };
    for (const Bad& b : bad) {
      const TCall call = Call(f, b.p, b.a, b.r);
      EXPECT_EQ(call.rc, kCalcFailed) << name << " " << b.r;
      if (b.r != good) {
        EXPECT_EQ(call.result, b.r) << name;  // unreadable: the text as it came
        continue;
      }
      // Readable: the same result with one error item that gives the entry point and its reason.
      calc::TDuebelResult back;
      ASSERT_TRUE(back.FromJson(call.result)) << call.result;
      ASSERT_EQ(back.PlausibilityList()->Count(), 1) << call.result;
      const calc::TDuebelPlausibilityItem& item = *(*back.PlausibilityList())[0];
      EXPECT_EQ(item.Severity(), calc::TSeverityType::Error);
      EXPECT_EQ(item.Text().rfind(std::string(name) + ": ", 0), 0u) << item.Text();
      EXPECT_GT(item.Text().size(), std::string(name).size() + 2) << "no reason";
      back.PlausibilityList()->Clear();
      calc::TDuebelResult in;
      ASSERT_TRUE(in.FromJson(good));
      EXPECT_EQ(back.ToJson(), in.ToJson()) << name;
    }
    char16_t* text = nullptr;
    EXPECT_EQ(f(nullptr, nullptr, &text), kCalcFailed);
    EXPECT_EQ(text, nullptr);
  }
}

TEST_F(ACI318Library, ADepthRangeTheOptimisationCannotWalkFails) {
  // 1 mm steps from 60 mm to 1e300 mm would never end; a negative start is no depth.
  calc::TDuebelResult one;
  one.LastKombinationen()->NewLastkombination()->SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
  const std::string result = one.ToJson();
  for (const std::string& anchor : {AdhesiveText(60, 1e300), AdhesiveText(-5, 120)}) {
    const TCall call = Call(Entry(kChem[2]), ParameterText(model::TUnitSystem::usMetric), anchor, result);
    EXPECT_EQ(call.rc, kCalcFailed) << anchor;
    calc::TDuebelResult back;
    ASSERT_TRUE(back.FromJson(call.result));
    ASSERT_EQ(back.PlausibilityList()->Count(), 1);
    back.PlausibilityList()->Clear();
    EXPECT_EQ(back.ToJson(), result);
  }
}

TEST_F(ACI318Library, TheLibraryCreatesEveryTensionClassByItsName) {
  // A result handed in with verifications of every edition's tension classes (on a fire
  // combination, which gets no steps and keeps its list): the library must create each from
  // its "@Type", or the call would fail or the fields would be lost.
  calc::TDuebelResult in;
  calc::TLastKombination& k = *in.LastKombinationen()->NewLastkombination();
  k.SetLoadType(model::TLoadType::ltFire);
  calc::TNachweisList& list = *k.LastfallResult()->FNachweise;
  std::vector<const calc::TNachweisClassInfo*> classes;
  for (TEditionACI318 e : {TEditionACI318::ed2008, TEditionACI318::ed2011, TEditionACI318::ed2014}) {
    const TTensionClassesACI318& c = TensionClassesACI318(e);
    for (const calc::TNachweisClassInfo* info : c.Classes()) {
      list.AddNew(*info)->SetCapacity(static_cast<double>(classes.size()));
      classes.push_back(info);
    }
  }
  const TCall call = Call(Entry(kMech[2]), ParameterText(model::TUnitSystem::usMetric), MechanicText(100), in.ToJson());
  ASSERT_EQ(call.rc, 0);
  calc::TDuebelResult out;
  ASSERT_TRUE(out.FromJson(call.result));
  const calc::TNachweisList& back = *(*out.LastKombinationen())[0]->LastfallResult()->FNachweise;
  ASSERT_EQ(back.Count(), static_cast<int>(classes.size()));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(&back[static_cast<int>(i)]->ClassType(), classes[i]) << classes[i]->ClassName;
    EXPECT_EQ(back[static_cast<int>(i)]->Capacity(), static_cast<double>(i));
  }
}

TEST_F(ACI318Library, EmptyResultAnswersOne) {
  // Mechanical: the depths become h_ef (in, imperial); adhesive: they keep their values.
  for (const char* name : kMech) {
    const TCall call = Call(Entry(name), ParameterText(model::TUnitSystem::usImperial), MechanicText(4),
                            R"({"FLastkombinationen":[]})");
    EXPECT_EQ(call.rc, 1) << name;
    calc::TDuebelResult r;
    ASSERT_TRUE(r.FromJson(call.result));
    EXPECT_DOUBLE_EQ(r.HefOptimiert().StoredValue(), 4);
    EXPECT_EQ(r.HefOptimiert().InternalUnit(), core::TLengthUnit::lu_in);
    EXPECT_DOUBLE_EQ(r.HefNutzerdefiniert().StoredValue(), 4);
  }
  for (const char* name : kChem) {
    const TCall call = Call(Entry(name), ParameterText(model::TUnitSystem::usMetric), AdhesiveText(60, 120),
                            R"({"FLastkombinationen":[]})");
    EXPECT_EQ(call.rc, 1) << name;
    calc::TDuebelResult r;
    ASSERT_TRUE(r.FromJson(call.result));
    EXPECT_DOUBLE_EQ(r.HefOptimiert().StoredValue(), 0);
  }
}

}  // namespace
