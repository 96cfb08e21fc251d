// Job-site test evaluation: characteristic resistances worked out by hand, the input checks,
// the report lines of each class, copying and the persisted form.

#include "calc/baustellen_test_result.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"
#include "persistence/backend/persist_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace calc {
namespace {

using model::TWiderstandsermittlungType;

// Display units and number format are global state that the report texts depend on, so each test
// starts from a known setting. A new test that compares formatted values belongs on this fixture;
// without it the result would depend on which tests ran before.
class BaustellenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::TUnitCatalogue::RestoreStartState();  // kN with 2 decimals, mm with none
    // The expected texts are written with a decimal point, as in "50.00 kN", so the separators are
    // fixed here and not left to the environment.
    core::SetFormatSettings({u'.', u','});
  }
  // ValueStrFillsPlacesInOrder switches the force unit to N. Restoring the catalogue here keeps
  // that from reaching tests outside this fixture that run later in the same process.
  void TearDown() override { core::TUnitCatalogue::RestoreStartState(); }
};

/// A report line as "Zeichen | Op | Formel | Ergebnis | Ref | Kind".
std::vector<std::string> Lines(TCustomBaustellenTestResult& aTest) {
  // Rebuilds the report from the fields as they stand and does not call Calc. Tests use this on
  // purpose: they change a count or an approval value after Calc and then see new formula lines
  // next to the results of the earlier calculation.
  aTest.UpdateReport(TReportFormat::rfDefault);
  std::vector<std::string> result;
  for (const TProofReportLine* l : *aTest.ReportResult())
    result.push_back(l->FZeichen + " | " + l->FVergleichsOperator + " | " + l->FFormel + " | " + l->FErgebnis + " | " +
                     l->FZeilenZusatz + " | " + std::string(core::EnumName(l->FZeilenTyp)));
  return result;
}

// ------------------------------------------------------------------ k_s

TEST_F(BaustellenTest, KsTableHoldsTheListedCountsOnly) {
  // The one-sided tolerance factors (5 % fractile, 90 % confidence) of the approval's table;
  // every other count has none.
  const std::map<int, double> table = {
      {2, 13.09},  {3, 5.311},  {4, 3.957},  {5, 3.4},    {6, 3.09},   {7, 2.89},   {8, 2.75},   {9, 2.65},
      {10, 2.57},  {11, 2.5},   {12, 2.45},  {13, 2.4},   {14, 2.36},  {15, 2.33},  {16, 2.299}, {17, 2.272},
      {18, 2.249}, {19, 2.227}, {20, 2.21},  {21, 2.19},  {22, 2.174}, {23, 2.159}, {24, 2.145}, {25, 2.13},
      {26, 2.12},  {27, 2.109}, {28, 2.099}, {29, 2.089}, {30, 2.08},  {35, 2.041}, {40, 2.01},  {45, 1.986},
      {50, 1.965}, {55, 1.948}};
  // The range covers negative counts, zero and one, each listed count, and the gaps from 31 on,
  // where only multiples of 5 up to 55 have a factor. Exact comparison is right here, because both
  // sides are plain literals and nothing is computed.
  for (int n = -2; n <= 60; ++n) {
    const auto it = table.find(n);
    EXPECT_EQ(TCustomBaustellenTestResult::KsFactor(n), it == table.end() ? 0.0 : it->second) << "n = " << n;
  }
  // Far beyond the table the answer is still 0; the factor of the last entry is not carried on.
  EXPECT_EQ(TCustomBaustellenTestResult::KsFactor(1000), 0.0);
}

// ------------------------------------------------------------------ Calc, by hand

struct TCalcCase {
  const char* Name;
  // A factory and not an object, so that one table can hold cases of different result classes and
  // each object is built only when its turn comes.
  std::function<std::unique_ptr<TCustomBaustellenTestResult>()> Make;
  double NRk;
  double VRk;
  // An empty function means that the two resistances are all there is to check; the loop tests for
  // this before calling it.
  std::function<void(TCustomBaustellenTestResult&)> Check = nullptr;  // further fields
};

// Turns a field set-up into a factory that returns the object through its base class. T has to be
// named at the call, since it can't be deduced from a lambda; in return, the set-up may take
// "auto& t" and still gets the concrete class with all its fields.
template <class T>
std::function<std::unique_ptr<TCustomBaustellenTestResult>()> Make(std::function<void(T&)> aSetUp) {
  // The set-up is captured by copy, because the factory is stored in the table and runs long after
  // this call has returned.
  return [aSetUp] {
    auto t = std::make_unique<T>();
    aSetUp(*t);
    return std::unique_ptr<TCustomBaustellenTestResult>(std::move(t));
  };
}

// Gives a check access to the fields of the concrete class. The cast is to a reference, so a check
// that names the wrong class throws std::bad_cast and fails the test; it can't read foreign
// memory.
template <class T>
T& As(TCustomBaustellenTestResult& t) {
  return dynamic_cast<T&>(t);
}

// Runs Calc for each result class with inputs small enough to follow by hand; the working stands
// above each case. Fields that a case doesn't set keep their start values, and some cases rely on
// that: the FUseTestN and FUseTestV flags start as true, and a 2016 result starts with the ETAG
// 029 evaluation.
TEST_F(BaustellenTest, CharacteristicResistancesByHand) {
  using A16 = TBaustellenTestResultAuszug2016;
  using I19 = TBaustellenTestResultAuszugInjection2019;
  using P19 = TBaustellenTestResultAuszugPlastic2019;
  const TCalcCase cases[] = {
      // ETAG 029, n = 15: 0.5 * N_1 without β = 0.5 * 40 = 20 <= 30; V_Rk,ETA = N_Rk,ETA: V = N = 20.
      {"Auszug2016 ETAG n=15", Make<A16>([](A16& t) {
         // Fifteen is the first count that takes the smallest-value formula with FN1. β is set to
         // 0.9 although it must not enter: with it the result would be 0.5 * 40 * 0.9 = 18 and not
         // 20.
         t.FAnzahlTestwerteN = 15, t.FN1 = 40, t.Fbeta = 0.9, t.FNRk_ETA = 30, t.FVRk_ETA = 30;
       }),
       20, 20},
      // ETAG 029, n = 14: k_s = 2.36; (1 - 2.36 * 0.1) * 50 * 0.8 = 0.764 * 40 = 30.56 <= 40;
      // V_Rk,ETA / N_Rk,ETA = 20 / 40: V = 15.28.
      {"Auszug2016 ETAG n=14", Make<A16>([](A16& t) {
         // One test fewer than the switch at 15, so the mean FNRm and the variation FvN carry the
         // result and FN1 can stay unset.
         t.FAnzahlTestwerteN = 14, t.FvN = 0.1, t.FNRm = 50, t.Fbeta = 0.8, t.FNRk_ETA = 40, t.FVRk_ETA = 20;
       }),
       30.56, 15.28, [](TCustomBaustellenTestResult& t) { EXPECT_EQ(As<A16>(t).FksN, 2.36); }},
      // n = 31 is not in the k_s table: k_s = 0, and n >= 15 takes 0.5 * 40 = 20.
      {"Auszug2016 ETAG n=31", Make<A16>([](A16& t) {
         // The 9 is a leftover planted on purpose: Calc has to overwrite FksN with 0 for a count
         // outside the table, not leave the old factor standing.
         t.FAnzahlTestwerteN = 31, t.FN1 = 40, t.Fbeta = 0.9, t.FNRk_ETA = 30, t.FVRk_ETA = 30, t.FksN = 9;
       }),
       20, 20, [](TCustomBaustellenTestResult& t) { EXPECT_EQ(As<A16>(t).FksN, 0); }},
      // DIBt, n = 20: 0.7 * 40 * 0.9 = 25.2 <= 30.
      {"Auszug2016 DIBt n=20", Make<A16>([](A16& t) {
         // Here β does enter, unlike in the ETAG case with 15 tests, and the factor is 0.7: the
         // same readings that give 20 there give 25.2 here.
         t.FWiderstandsermittlungType = TWiderstandsermittlungType::DIBt;
         t.FAnzahlTestwerteN = 20, t.FN1 = 40, t.Fbeta = 0.9, t.FNRk_ETA = 30, t.FVRk_ETA = 30;
       }),
       25.2, 25.2},
      // Any other type evaluates nothing, not even k_s.
      {"Auszug2016 TR051 type", Make<A16>([](A16& t) {
         // The planted 7 and 6 must come back unchanged. The count of 3 would be refused for ETAG
         // 029 or DIBt; here it passes, because nothing is evaluated that would read it.
         t.FWiderstandsermittlungType = TWiderstandsermittlungType::TR051_2018;
         t.FAnzahlTestwerteN = 3, t.FN1 = 40, t.FNRk_ETA = 30, t.FResult_NRk = 7, t.FResult_VRk = 6;
       }),
       7, 6, [](TCustomBaustellenTestResult& t) { EXPECT_EQ(As<A16>(t).FksN, 0); }},
      // V_Rk,ETA differs from N_Rk,ETA by less than the tolerance: V = N.
      {"Ratio within tolerance", Make<A16>([](A16& t) {
         // The loop's limit is tight enough to see the difference: multiplying by the ratio would
         // give 20 * (1 - 1e-13), which is 2e-12 below 20 and so outside the allowed 1e-12.
         t.FAnzahlTestwerteN = 15, t.FN1 = 40, t.FNRk_ETA = 30, t.FVRk_ETA = 30 * (1 - 1e-13);
       }),
       20, 20},
      // TR 051: 0.5 * 40 = 20, capped at 15, whatever n is; shear untouched.
      {"TR051", Make<TBaustellenTestResultAuszugTR051_2018>([](auto& t) {
         // No tests at all is accepted here, as the formula reads only FN1. The shear result stays
         // at its start value of 0 although FVRk_ETA is 5.
         t.FAnzahlTestwerteN = 0, t.FN1 = 40, t.FNRk_ETA = 15, t.FVRk_ETA = 5;
       }),
       15, 0},
      // TR 053, n = 5: (1 - 3.4 * 0.1) * 50 * 1 = 33 <= 40.
      {"TR053 n=5", Make<TBaustellenTestResultAuszugInjectionTR053_2016>([](auto& t) {
         // The factor 3.4 is also what KsFactor gives for 5 tests, so at this count the two agree.
         t.FAnzahlTestwerteN = 5, t.FvN = 0.1, t.FNRm = 50, t.Fbeta = 1, t.FNRk_ETA = 40, t.FVRk_ETA = 40;
       }),
       33, 33},
      // TR 053, n = 6: (1 - 2.57 * 0.1) * 50 = 37.15; V = 37.15 * 20 / 40 = 18.575.
      {"TR053 n=6", Make<TBaustellenTestResultAuszugInjectionTR053_2016>([](auto& t) {
         // TR 053 has its own factor here: 2.57 at 6 tests, where KsFactor(6) is 3.09. With the
         // table value the tension resistance would be (1 - 0.309) * 50 = 34.55 and not 37.15.
         t.FAnzahlTestwerteN = 6, t.FvN = 0.1, t.FNRm = 50, t.Fbeta = 1, t.FNRk_ETA = 40, t.FVRk_ETA = 20;
       }),
       37.15, 18.575},
      // TR 053, n = 15: 0.5 * 60 = 30 <= 40.
      {"TR053 n=15", Make<TBaustellenTestResultAuszugInjectionTR053_2016>([](auto& t) {
         // β is left unset on purpose: from 15 tests on, this formula does without it, and neither
         // the check nor the result depends on it.
         t.FAnzahlTestwerteN = 15, t.FN1 = 60, t.FNRk_ETA = 40, t.FVRk_ETA = 40;
       }),
       30, 30},
      // 2019 injection, n = 20, m = 8: α_dist = 0.4 + 100 / (5 * 100) = 0.6;
      // N = 0.6 * 0.7 * 50 * 1 = 21 <= 30; k_s(8) = 2.75: V = (1 - 0.275) * 40 = 29, capped at 25.
      {"Injection2019 n=20 m=8", Make<I19>([](I19& t) {
         // The two series choose their formula separately: 20 tension tests take the smallest
         // value FN1, while 8 shear tests take the mean FVRm with k_s. The group factor α_dist
         // acts on tension only; with it the shear value would be 0.6 * 29 = 17.4, below the cap
         // of 25.
         t.Fadist = 100, t.Fhef = 100, t.FAnzahlTestwerteN = 20, t.FN1 = 50, t.Fbeta = 1, t.FNRk_ETA = 30;
         t.FAnzahlTestwerteV = 8, t.FvV = 0.1, t.FVRm = 40, t.FVRk_ETA = 25;
       }),
       21, 25,
       [](TCustomBaustellenTestResult& t) {
         EXPECT_DOUBLE_EQ(As<I19>(t).FAlphaDist, 0.6);
         EXPECT_EQ(As<I19>(t).Fksv, 2.75);
       }},
      // n = 10: k_s = 2.57; a_dist = 3 h_ef gives α_dist = 1: (1 - 0.257) * 1 * 40 * 0.9 = 26.748 <= 30.
      {"Injection2019 n=10 alpha 1", Make<I19>([](I19& t) {
         t.Fadist = 300, t.Fhef = 100, t.FAnzahlTestwerteN = 10, t.FvN = 0.1, t.FNRm = 40, t.Fbeta = 0.9;
         // With the shear tests switched off, the approval value 12 is the result itself and not a
         // cap, and FAnzahlTestwerteV may stay 0.
         t.FNRk_ETA = 30, t.FUseTestV = false, t.FVRk_ETA = 12;
       }),
       26.748, 12, [](TCustomBaustellenTestResult& t) { EXPECT_EQ(As<I19>(t).FAlphaDist, 1.0); }},
      // Tests not used: the approval values, whatever the series says; a_dist = 0 gives 0.4.
      {"Injection2019 no tests used", Make<I19>([](I19& t) {
         // Both counts are too small to be evaluated and would be refused if their series were in
         // use. α_dist is worked out all the same, so Fhef must still be positive.
         t.Fadist = 0, t.Fhef = 80, t.FUseTestN = false, t.FUseTestV = false, t.FNRk_ETA = 30, t.FVRk_ETA = 12;
         t.FAnzahlTestwerteN = 2, t.FAnzahlTestwerteV = 1;
       }),
       30, 12, [](TCustomBaustellenTestResult& t) { EXPECT_DOUBLE_EQ(As<I19>(t).FAlphaDist, 0.4); }},
      // Plastic 2019, n = 10: (1 - 2.57 * 0.1) * 20 * 0.6 = 0.743 * 12 = 8.916 <= 10;
      // m = 15: 0.5 * 30 = 15, capped at V_Rk,ETA = 12.
      {"Plastic2019 pull-out", Make<P19>([](P19& t) {
         // The 0.6 is a fixed part of the plastic anchor formula; Fbeta is not set and not read.
         t.FAnzahlTestwerteN = 10, t.FvN = 0.1, t.FNRm = 20, t.FNRk_ETA = 10;
         t.FAnzahlTestwerteV = 15, t.FV1 = 30, t.FVRk_ETA = 12;
       }),
       8.916, 12},
      // Plastic 2019 without shear tests: the shear resistance is not evaluated.
      {"Plastic2019 no shear tests", Make<P19>([](P19& t) {
         // A shear count of 0 means here that there were no shear tests, and the resistance stays
         // 0. This differs from the injection class, which refuses a count of 0 while its shear
         // series is in use. With 15 tension tests the 0.6 drops out too: 0.5 * 10 = 5.
         t.FAnzahlTestwerteN = 15, t.FN1 = 10, t.FNRk_ETA = 10, t.FVRk_ETA = 12;
       }),
       5, 0},
      // Acceptance 2016, one test: N_pA = min(1 * 0.5 * 40; 1 * 30 / 1) = 20; N_Rk = min(20 * 1; 30)
      // = 20; N_pA,min = 10 * 1.5 * 1 / 1 = 15; V = 20 * 15 / 30 = 10.
      {"Abnahme2016 n=1", Make<TBaustellenTestResultAbnahme2016>([](auto& t) {
         // A single acceptance test takes the factor 0.5, three or more take 0.7; a count of 2
         // belongs to neither and is refused.
         t.FAnzahlTestwerteN = 1, t.Falpha_Probe = 1, t.FNu_m = 40, t.FNRk_ETA = 30, t.FVRk_ETA = 15, t.Fbeta = 1;
         t.FNEd = 10, t.FGammaM = 1.5;
       }),
       20, 10,
       [](TCustomBaustellenTestResult& t) {
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultAbnahme2016>(t).FNpA, 20);
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultAbnahme2016>(t).FNpAmin, 15);
       }},
      // Three tests: N_pA = min(1.1 * 0.7 * 40 = 30.8; 1.1 * 30 / 0.8 = 41.25) = 30.8;
      // N_Rk = min(30.8 * 0.8 = 24.64; 30); N_pA,min = 10 * 1.5 / 0.8 = 18.75.
      {"Abnahme2016 n=3", Make<TBaustellenTestResultAbnahme2016>([](auto& t) {
         // Both terms of the first minimum contain α_Probe, so 1.1 also raises the approval side:
         // 1.1 * 30 / 0.8 = 41.25. FNpAmin is only reported next to FNpA and does not limit the
         // result.
         t.FAnzahlTestwerteN = 3, t.Falpha_Probe = 1.1, t.FNu_m = 40, t.FNRk_ETA = 30, t.FVRk_ETA = 30, t.Fbeta = 0.8;
         t.FNEd = 10, t.FGammaM = 1.5;
       }),
       24.64, 24.64,
       [](TCustomBaustellenTestResult& t) {
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultAbnahme2016>(t).FNpA, 30.8);
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultAbnahme2016>(t).FNpAmin, 18.75);
       }},
      // Acceptance 2019 injection, three tests: α_dist = 0.4 + 50 / 500 = 0.5; factor 0.7;
      // N_pA = min(1 * 0.7 * 40 = 28; 30 / 1) = 28; N_Rk = min(1 * 0.5 * 28 = 14; 30); V = V_Rk,ETA.
      {"AbnahmeInjection2019 n=3", Make<TBaustellenTestResultAbnahmeInjection2019>([](auto& t) {
         // Shear is not scaled from tension in this class. The 2016 ratio would give 14 * 20 / 30
         // = 9.33, while here the approval value 20 is taken as it is.
         t.FAnzahlTestwerteN = 3, t.Fhef = 100, t.Fadist = 50, t.Falpha_Probe = 1, t.FNu_m = 40, t.FNRk_ETA = 30;
         t.FVRk_ETA = 20, t.Fbeta = 1, t.FNEd = 10, t.FGammaM = 1.5;
       }),
       14, 20,
       [](TCustomBaustellenTestResult& t) {
         auto& a = As<TBaustellenTestResultAbnahmeInjection2019>(t);
         EXPECT_DOUBLE_EQ(a.FFaktorAnzahl, 0.7);
         EXPECT_DOUBLE_EQ(a.FNpA, 28);
         EXPECT_DOUBLE_EQ(a.FNpAmin, 15);
       }},
      // Proof load 2016 ETAG 029: N_p,min = 10 * 0.8 * 1.5 * 1 / 1 = 12; N = min(1.25 * 20 * 1; 30) = 25.
      {"Probe2016 ETAG", Make<TBaustellenTestResultProbe2016>([](auto& t) {
         // ETAG 029 allows a proof load of 0.8 times the design value and makes up for it in the
         // result with 1.25 = 1 / 0.8. Hence the smallest load is 12 where DIBt with the same β
         // would ask for 15.
         t.FNEd = 10, t.FGammaM = 1.5, t.Fbeta = 1, t.FNppTest = 20, t.FNRk_ETA = 30, t.FVRk_ETA = 30;
       }),
       25, 25,
       [](TCustomBaustellenTestResult& t) {
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultProbe2016>(t).FNppmin, 12);
         EXPECT_EQ(As<TBaustellenTestResultProbe2016>(t).FNpp, 0);  // not part of this edition
       }},
      // DIBt: N_pP = min(20; 30 / 0.8 = 37.5) = 20; N = 0.8 * 20 = 16; N_pP,min = 10 * 1.5 / 0.8
      // = 18.75; V = 16 * 15 / 30 = 8.
      {"Probe2016 DIBt", Make<TBaustellenTestResultProbe2016>([](auto& t) {
         // With β = 0.8 the approval value is divided by β to limit the proof load, and the
         // limited load is multiplied by β again for the resistance. So the result can't exceed
         // FNRk_ETA: 30 / 0.8 * 0.8 = 30.
         t.FWiderstandsermittlungType = TWiderstandsermittlungType::DIBt;
         t.FNEd = 10, t.FGammaM = 1.5, t.Fbeta = 0.8, t.FNppTest = 20, t.FNRk_ETA = 30, t.FVRk_ETA = 15;
       }),
       16, 8,
       [](TCustomBaustellenTestResult& t) {
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultProbe2016>(t).FNpp, 20);
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultProbe2016>(t).FNppmin, 18.75);
       }},
      // Proof load 2019 injection: α_dist = 0.6; N_pP = min(20; 30) = 20; N = min(0.6 * 20 = 12; 30);
      // V_p = min(15; 10 / 1) = 10; V = min(1 * 10; 10) = 10; V_p,min = 4 * 1.5 / 1 = 6.
      {"ProbeInjection2019", Make<TBaustellenTestResultProbeInjection2019>([](auto& t) {
         // Tension and shear are evaluated independently: shear has its own load, test value and
         // approval value, and α_dist = 0.6 reduces the tension side only.
         t.Fhef = 100, t.Fadist = 100, t.Fbeta = 1, t.FGammaM = 1.5, t.FNEd = 10, t.FNppTest = 20, t.FNRk_ETA = 30;
         t.FVed = 4, t.FVpTest = 15, t.FVRk_ETA = 10;
       }),
       12, 10,
       [](TCustomBaustellenTestResult& t) {
         auto& p = As<TBaustellenTestResultProbeInjection2019>(t);
         EXPECT_DOUBLE_EQ(p.FNppmin, 15);
         EXPECT_DOUBLE_EQ(p.FVp, 10);
         EXPECT_DOUBLE_EQ(p.FVpmin, 6);
       }},
      // TR 053 proof load: N_p,min = 10 * 0.8 * 1.5 / 0.9 = 13.333...; N = min(1.25 * 20 * 0.9 = 22.5; 30).
      {"ProbeTR053", Make<TBaustellenTestResultProbeInjectionTR053_2016>([](auto& t) {
         // This class reads its test load from FNptest, while the two proof load classes above it
         // use FNppTest. Both names exist, so take care when copying a case from one to the other.
         t.FNEd = 10, t.FGammaM = 1.5, t.Fbeta = 0.9, t.FNptest = 20, t.FNRk_ETA = 30, t.FVRk_ETA = 30;
       }),
       22.5, 22.5,
       [](TCustomBaustellenTestResult& t) {
         // Written as a quotient because 13.333... has no exact decimal; a shortened literal would
         // miss the few units in the last place that EXPECT_DOUBLE_EQ allows.
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultProbeInjectionTR053_2016>(t).FNpmin, 12.0 / 0.9);
       }},
      // Plastic 2019 proof load: N = min(0.5 * 10; 8) = 5; shear from F_Rk,ETA (= N_Rk,ETA = 8):
      // V_p = min(6; 8 / 0.6) = 6, V = min(0.6 * 6 = 3.6; 8); V_p,min = 2 * 1.8 / 0.6 = 6.
      // V_Rk,ETA = 1 is no plastic anchor's value and stays unused.
      {"ProbePlastic2019", Make<TBaustellenTestResultProbePlastic2019>([](auto& t) {
         // Tension comes from a pull-out series here, so FAnzahlTestwerteN matters in a proof load
         // class: 15 tests take half of Fn1. Shear alone is based on the proof load FVpTest.
         t.FAnzahlTestwerteN = 15, t.Fn1 = 10, t.FNRk_ETA = 8, t.FVRk_ETA = 1, t.FVpTest = 6, t.FVed = 2;
         t.FGammaM = 1.8;
       }),
       5, 3.6,
       [](TCustomBaustellenTestResult& t) {
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultProbePlastic2019>(t).FVp, 6);
         EXPECT_DOUBLE_EQ(As<TBaustellenTestResultProbePlastic2019>(t).FVpmin, 6);
       }},
      // Direct input 2016: F_Rk for both, above the approval value, uncapped.
      {"Eingabe2016", Make<TBaustellenTestResultEingabe2016>([](auto& t) { t.FFRK = 50, t.FNRk_ETA = 30; }), 50, 50},
      {"EingabeInjection2019", Make<TBaustellenTestResultEingabeInjection2019>([](auto& t) {
         // FUseTestN = false makes the class ignore the entered 10 and take the approval value 30.
         // Shear keeps its flag, so the entered 12 counts, as it lies below the limit of 20.
         t.FUseTestN = false, t.FNRK = 10, t.FNRk_ETA = 30, t.FVRK = 12, t.FVRk_ETA = 20;
       }),
       30, 12},
      {"EingabePlastic2019", Make<TBaustellenTestResultEingabePlastic2019>([](auto& t) {
         // Each direction shows one side of the cap: 40 is cut to the approval value 30, while 5
         // lies below 20 and passes unchanged.
         t.FNRK = 40, t.FNRk_ETA = 30, t.FVRK = 5, t.FVRk_ETA = 20;
       }),
       30, 5},
  };
  for (const TCalcCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto t = c.Make();
    // Calc throws on input that InputError rejects. Asking first gives a readable message for a
    // badly built case, and the fatal assertion stops the test before Calc is reached.
    ASSERT_EQ(t->InputError(), "");
    t->Calc();
    // The limit is absolute and small. Some slack is needed because factors such as 0.1 and 2.36
    // are not exact in binary, so products can differ from the literals in the last digits.
    EXPECT_NEAR(t->FResult_NRk, c.NRk, 1e-12);
    EXPECT_NEAR(t->FResult_VRk, c.VRk, 1e-12);
    if (c.Check) c.Check(*t);
  }
}

// ------------------------------------------------------------------ inputs Calc refuses

TEST_F(BaustellenTest, TooFewTestsAndZeroDivisorsAreClearMessages) {
  // Pairs a result object that can't be evaluated with the exact German message. Each case fills
  // in enough other fields for the intended check to be the one that reports; a β case, for
  // example, has a permitted count.
  struct Case {
    const char* Name;
    std::function<std::unique_ptr<TCustomBaustellenTestResult>()> Make;
    const char* Message;
  };
  using A16 = TBaustellenTestResultAuszug2016;
  using I19 = TBaustellenTestResultAuszugInjection2019;
  using P19 = TBaustellenTestResultAuszugPlastic2019;
  using AB16 = TBaustellenTestResultAbnahme2016;
  using AB19 = TBaustellenTestResultAbnahmeInjection2019;
  const Case cases[] = {
      {"pull-out n=4", Make<A16>([](A16& t) { t.FAnzahlTestwerteN = 4, t.Fbeta = 1, t.FNRk_ETA = 30; }),
       "Für die Auswertung der Auszugversuche sind mindestens 5 Versuchswerte erforderlich (n = 4)."},
      {"pull-out DIBt n=0", Make<A16>([](A16& t) {
         // Zero tests are reported like any other count that is too small, with the minimum of 5.
         // TR 053 words it differently further down, as it asks for at least one test.
         t.FWiderstandsermittlungType = TWiderstandsermittlungType::DIBt, t.Fbeta = 1, t.FNRk_ETA = 30;
       }),
       "Für die Auswertung der Auszugversuche sind mindestens 5 Versuchswerte erforderlich (n = 0)."},
      {"pull-out β=0", Make<A16>([](A16& t) { t.FAnzahlTestwerteN = 8, t.FNRk_ETA = 30; }),
       "Der Beiwert β der Baustellenversuche muss größer als 0 sein."},
      {"ratio by N_Rk,ETA=0", Make<A16>([](A16& t) { t.FAnzahlTestwerteN = 20, t.FVRk_ETA = -1; }),
       "Der charakteristische Widerstand N_Rk,ETA der Baustellenversuche muss größer als 0 sein."},
      {"TR053 n=0", Make<TBaustellenTestResultAuszugInjectionTR053_2016>([](auto& t) {
         t.Fbeta = 1, t.FNRk_ETA = 30;
       }),
       "Für die Auswertung der Auszugversuche ist mindestens ein Versuchswert erforderlich (n = 0)."},
      {"injection h_ef=0", Make<I19>([](I19& t) {
         // Fhef is a divisor in α_dist = 0.4 + a_dist / (5 * h_ef). Both counts and β are in
         // order, so the embedment depth is the one thing left to complain about.
         t.FAnzahlTestwerteN = 20, t.FAnzahlTestwerteV = 20, t.Fbeta = 1, t.Fadist = 50;
       }),
       "Die Verankerungstiefe h_ef der Baustellenversuche muss größer als 0 sein."},
      {"injection m=3", Make<I19>([](I19& t) {
         t.FAnzahlTestwerteN = 20, t.FAnzahlTestwerteV = 3, t.Fbeta = 1, t.Fhef = 100;
       }),
       "Für die Auswertung der Querzugversuche sind mindestens 5 Versuchswerte erforderlich (m = 3)."},
      {"injection shear used, no shear tests", Make<I19>([](I19& t) {
         // Switching off the tension series lifts the check on its count of 0. The shear flag
         // keeps its start value true, so the missing shear tests are what gets reported.
         t.FUseTestN = false, t.Fbeta = 1, t.Fhef = 100;
       }),
       "Für die Auswertung der Querzugversuche sind mindestens 5 Versuchswerte erforderlich (m = 0)."},
      {"plastic m=2", Make<P19>([](P19& t) { t.FAnzahlTestwerteN = 15, t.FAnzahlTestwerteV = 2; }),
       "Für die Auswertung der Querzugversuche sind mindestens 5 Versuchswerte erforderlich (m = 2)."},
      {"acceptance 2016 n=2", Make<AB16>([](AB16& t) { t.FAnzahlTestwerteN = 2, t.Fbeta = 1, t.FNRk_ETA = 30; }),
       "Abnahmeversuche werden aus einem Versuch oder aus mindestens 3 Versuchen ausgewertet (n = 2)."},
      {"acceptance 2016 β=0", Make<AB16>([](AB16& t) { t.FAnzahlTestwerteN = 3, t.FNRk_ETA = 30; }),
       "Der Beiwert β der Baustellenversuche muss größer als 0 sein."},
      {"acceptance 2019 n=2", Make<AB19>([](AB19& t) {
         // All other inputs would be good for a full evaluation, so the refusal can only come from
         // the count: 2 lies between the single test and the series of 3.
         t.FAnzahlTestwerteN = 2, t.Fbeta = 1, t.Fhef = 100, t.FNRk_ETA = 30, t.Falpha_Probe = 1, t.FNu_m = 40;
       }),
       "Abnahmeversuche werden aus einem Versuch oder aus mindestens 3 Versuchen ausgewertet (n = 2)."},
      {"acceptance 2019 n=-1", Make<AB19>([](AB19& t) { t.FAnzahlTestwerteN = -1, t.Fbeta = 1, t.Fhef = 100; }),
       "Abnahmeversuche werden aus einem Versuch oder aus mindestens 3 Versuchen ausgewertet (n = -1)."},
      {"proof load 2016 β=0", Make<TBaustellenTestResultProbe2016>([](auto& t) { t.FNRk_ETA = 30; }),
       "Der Beiwert β der Baustellenversuche muss größer als 0 sein."},
      {"proof load 2019 β=0", Make<TBaustellenTestResultProbeInjection2019>([](auto& t) { t.Fhef = 100; }),
       "Der Beiwert β der Baustellenversuche muss größer als 0 sein."},
      {"proof load TR053 β=0", Make<TBaustellenTestResultProbeInjectionTR053_2016>([](auto& t) { t.FNRk_ETA = 30; }),
       "Der Beiwert β der Baustellenversuche muss größer als 0 sein."},
      {"proof load plastic n=4", Make<TBaustellenTestResultProbePlastic2019>([](auto& t) { t.FAnzahlTestwerteN = 4; }),
       "Für die Auswertung der Auszugversuche sind mindestens 5 Versuchswerte erforderlich (n = 4)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto t = c.Make();
    // The two values mark the state before Calc, so that the checks at the end of the loop can
    // tell "not written" from "set to 0".
    t->FResult_NRk = 7;  // an earlier result must not survive as if it were computed
    t->FResult_VRk = 6;
    // InputError only returns the text; Calc throws the same text. Both ways are compared with one
    // literal, so a caller may ask first or catch, and shows the user the same message.
    EXPECT_EQ(t->InputError(), c.Message);
    try {
      t->Calc();
      // Reached only if Calc did not throw. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "no error";
    } catch (const EBaustellenTestError& e) {
      // Both sides are const char*, and comparing those directly would compare addresses. Wrapping
      // one side in std::string compares the text.
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
    // Calc throws before it writes anything, so old results stay in the object. The exception is
    // the only sign that they don't belong to the present inputs, and a caller must not read them
    // after it.
    EXPECT_EQ(t->FResult_NRk, 7);
    EXPECT_EQ(t->FResult_VRk, 6);
  }
}

TEST_F(BaustellenTest, CountsOnlyMatterWhereTheFormulaReadsThem) {
  // No check for an edition the class does not evaluate, for TR 051 and for unused series.
  TBaustellenTestResultAuszug2016 other;
  // Dibt2019Plastic is neither of the two evaluations this class is shown to carry out above, ETAG
  // 029 and DIBt. Nothing is set, so the count and β are not checked either.
  other.FWiderstandsermittlungType = TWiderstandsermittlungType::Dibt2019Plastic;
  EXPECT_NO_THROW(other.Calc());
  TBaustellenTestResultAuszugTR051_2018 tr051;
  EXPECT_NO_THROW(tr051.Calc());
  TBaustellenTestResultAuszugInjection2019 approvalOnly;
  approvalOnly.FUseTestN = false;
  approvalOnly.FUseTestV = false;
  // Needed even with both series switched off, because α_dist is still computed and divides by it.
  approvalOnly.Fhef = 100;
  EXPECT_NO_THROW(approvalOnly.Calc());
  // ETAG 029 with 15 tests does not use β.
  TBaustellenTestResultAuszug2016 etag;
  etag.FAnzahlTestwerteN = 15;
  etag.FN1 = 10;
  etag.FNRk_ETA = 30;
  // β is still 0 here, which the same class refuses at 8 tests. The check follows the formula that
  // the count selects.
  EXPECT_EQ(etag.InputError(), "");
}

// ------------------------------------------------------------------ report lines

TEST_F(BaustellenTest, ReportPullOut2016) {
  TBaustellenTestResultAuszug2016 t;
  t.FAnzahlTestwerteN = 14;
  t.FvN = 0.1;
  t.FNRm = 50;
  t.Fbeta = 0.8;
  t.FNRk_ETA = 40;
  t.FVRk_ETA = 20;
  t.Calc();  // 30.56 and 15.28 (see above)
  // The order is fixed: the formula in symbols, one line for each input it uses, then the result.
  // Values carry the display unit and its two decimals, so FvN = 0.1 reads "0.10", and the last
  // part of each line names where the value or formula comes from.
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk1 | = | N_Rm * (1 - k_s * v) * β ≤ N_Rk,ETA |  | (B.3.1) | ltETAG029B",
                          "N_Rm | = | 50.00 kN |  |  | ltInput",
                          "k_s | = | 2.36 |  |  | ltETAG029B",
                          "v | = | 0.10 |  |  | ltInput",
                          "β | = | 0.80 |  |  | ltApproval",
                          "N_Rk,ETA | = | 40.00 kN |  |  | ltApproval",
                          "N_Rk1 | = |  | 30.56 kN |  | ltGeneral",
                          "V_Rk1 | = | N_Rk1 * (V_Rk,ETA / N_Rk,ETA) ≤ V_Rk,c |  |  | ltETAG029B",
                          "V_Rk,ETA | = | 20.00 kN |  |  | ltApproval",
                          "V_Rk1 | = |  | 15.28 kN |  | ltGeneral",
                      }));

  // n = 4: no formula lines; the report shows the fields as they stand. V_Rk,ETA = N_Rk,ETA
  // takes the other ratio row and drops the V_Rk,ETA line.
  t.FAnzahlTestwerteN = 4;
  t.FVRk_ETA = 40;
  // Calc has not run again, so 30.56 and 15.28 are still the results for 14 tests, although equal
  // approval values now select the formula without the ratio.
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk,ETA | = | 40.00 kN |  |  | ltApproval",
                          "N_Rk1 | = |  | 30.56 kN |  | ltGeneral",
                          "V_Rk1 | = | N_Rk1 ≤ V_Rk,c |  |  | ltETAG029B",
                          "V_Rk1 | = |  | 15.28 kN |  | ltGeneral",
                      }));

  // Again only the report is rebuilt. The formula lines follow the new type, count and FN1, while
  // the result stays at 30.56; working the shown formula through would give 0.7 * 40 * 0.8 = 22.4.
  t.FWiderstandsermittlungType = TWiderstandsermittlungType::DIBt;
  t.FAnzahlTestwerteN = 15;
  t.FN1 = 40;
  t.FVRk_ETA = 20;
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk1 | = | 0.7 * N_1 * β ≤ N_Rk,ETA |  | (2) | ltDIBt",
                          "N_1 | = | 40.00 kN |  |  | ltInput",
                          "β | = | 0.80 |  |  | ltApproval",
                          "N_Rk,ETA | = | 40.00 kN |  |  | ltApproval",
                          "N_Rk1 | = |  | 30.56 kN |  | ltGeneral",
                          "V_Rk1 | = | N_Rk1 * (V_Rk,ETA / N_Rk,ETA) |  | (10) | ltDIBt",
                          "V_Rk,ETA | = | 20.00 kN |  |  | ltApproval",
                          "V_Rk1 | = |  | 15.28 kN |  | ltGeneral",
                      }));

  // Any other edition: an empty report, also after an earlier one.
  t.FWiderstandsermittlungType = TWiderstandsermittlungType::TR051_2018;
  // The object still holds ten lines' worth of valid fields and results; the evaluation type alone
  // decides that nothing is shown.
  EXPECT_TRUE(Lines(t).empty());
}

TEST_F(BaustellenTest, ReportTR051AndTR053) {
  TBaustellenTestResultAuszugTR051_2018 tr051;
  tr051.FN1 = 40;
  tr051.FNRk_ETA = 15;
  // 0.5 * 40 = 20 is cut to the approval value, which is why the result line below reads 15.00 kN.
  tr051.Calc();
  EXPECT_EQ(Lines(tr051), (std::vector<std::string>{
                              "N_Rk1 | = | 0.50 * N_1 ≤ N_Rk,ETA |  | (5) | ltTR051",
                              "N_1 | = | 40.00 kN |  |  | ltInput",
                              "N_Rk,ETA | = | 15.00 kN |  |  | ltApproval",
                              "N_Rk1 | = |  | 15.00 kN |  | ltGeneral",
                          }));

  TBaustellenTestResultAuszugInjectionTR053_2016 tr053;
  tr053.FAnzahlTestwerteN = 6;
  tr053.FvN = 0.1;
  tr053.FNRm = 50;
  tr053.Fbeta = 1;
  tr053.FNRk_ETA = 40;
  tr053.FVRk_ETA = 10;
  tr053.Calc();  // 37.15 and 37.15 * 10 / 40 = 9.2875
  // The factor appears as a number in the formula line and not as a separate k_s line, as in the
  // 2016 report. 9.2875 is rounded for display only; the field keeps its full value.
  EXPECT_EQ(Lines(tr053), (std::vector<std::string>{
                              "N_Rk1 | = | N_Rm * (1 - 2.57 * v) * β ≤ N_Rk,ETA |  |  | ltTR053",
                              "N_Rm | = | 50.00 kN |  |  | ltInput",
                              "v | = | 0.10 |  |  | ltInput",
                              "β | = | 1.00 |  |  | ltApproval",
                              "N_Rk,ETA | = | 40.00 kN |  |  | ltApproval",
                              "V_Rk1 | = | N_Rk1 * (V_Rk,ETA / N_Rk,ETA |  |  | ltTR053",
                              "V_Rk,ETA | = | 10.00 kN |  |  | ltApproval",
                              "V_Rk1 | = |  | 9.29 kN |  | ltGeneral",
                          }));
  // Only the count changes, and the text follows at once, because the factor is chosen from the
  // count while the report is built.
  tr053.FAnzahlTestwerteN = 5;
  EXPECT_EQ(Lines(tr053)[0], "N_Rk1 | = | N_Rm * (1 - 3.40 * v) * β ≤ N_Rk,ETA |  |  | ltTR053");
}

TEST_F(BaustellenTest, ReportInjection2019PullOut) {
  TBaustellenTestResultAuszugInjection2019 t;
  t.Fadist = 100;
  t.Fhef = 100;
  t.FAnzahlTestwerteN = 20;
  t.FN1 = 50;
  t.Fbeta = 1;
  t.FNRk_ETA = 30;
  t.FAnzahlTestwerteV = 8;
  t.FvV = 0.1;
  t.FVRm = 40;
  t.FVRk_ETA = 25;
  t.Calc();  // 21 and 25 (see above)
  // The 2019 layout gives each formula twice, first in symbols and then with the numbers put in,
  // followed by the result. Shear shows its cap at work: 40 * (1 - 0.275) = 29 in the bracket, 25
  // as the result.
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk1 | = | min(α_dist * 0.7 * N_1 * β; N_Rk,ETA) |  | (4) | ltDIBT2019",
                          "α_dist | = | 0.4 + (a_dist / (5 * h_ef)) |  | (1) | ltDIBT2019",
                          " | = | 0.4 + (100 mm / (5 * 100 mm) = 0.60 |  |  | ltGeneral",
                          "N_Rk1 | = | min(0.60 * 0.7 * 50.00 kN * 1.00; 30.00 kN) |  |  | ltGeneral",
                          "N_Rk1 | = |  | 21.00 kN |  | ltGeneral",
                          "V_Rk1 | = | min(V_Rm * (1 - k_s * v) * β; V_Rk,ETA) |  | (3) | ltDIBT2019",
                          "V_Rk1 | = | min(40.00 kN * (1 - 2.75 * 0.10) * 1.00; 25.00 kN) |  |  | ltGeneral",
                          "V_Rk1 | = |  | 25.00 kN |  | ltGeneral",
                      }));

  // Fills a second, separate output: plain strings, with the formula in symbols first and then the
  // numbers and the result on one line. It covers tension only and does not depend on
  // UpdateReport.
  t.UpdateReportList();
  EXPECT_EQ(t.ReportList(), (std::vector<std::string>{
                                "N_Rk1 = min(α_dis * 0.7 * N_1 * β; N_Rk,ETA)",
                                "N_Rk1 = min(0.60 * 0.7 * 50.00 kN * 1.00; 30.00 kN) = 21.00 kN",
                            }));

  // n = 10 shows the capped α_dist; without a shear result there are no shear lines.
  t.FAnzahlTestwerteN = 10;
  // Set by hand because Calc is not run again and the report prints this field. The result line
  // therefore keeps the earlier 21.00 kN, while the numbers shown would give 0.6 * 40 * 0.743 =
  // 17.83.
  t.FksN = 2.57;
  t.FvN = 0.1;
  t.FNRm = 40;
  // A shear result of 0 counts as "not evaluated" and suppresses the whole shear block, whatever
  // the shear inputs hold.
  t.FResult_VRk = 0;
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk1 | = | min(α_dist * N_Rm * (1 - k_s * v) * β; N_Rk,ETA) |  | (2) | ltDIBT2019",
                          "α_dist | = | min(0.4 + (a_dist / (5 * h_ef)); 1) |  | (1) | ltDIBT2019",
                          " | = | 0.4 + (100 mm / (5 * 100 mm) = 0.60 |  |  | ltGeneral",
                          "N_Rk1 | = | min(0.60 * 40.00 kN * (1 - 2.57 * 0.10) * 1.00; 30.00 kN) |  |  | ltGeneral",
                          "N_Rk1 | = |  | 21.00 kN |  | ltGeneral",
                      }));
  t.UpdateReportList();
  EXPECT_EQ(t.ReportList()[1], "N_Rk1 = min(0.60 * 40.00 kN * (1 - 2.57 * 0.10) * 1.00; 30.00 kN) = 21.00 kN");
  // Below 5 tests no formula applies, so the list has to come back empty and must not keep the two
  // strings of the previous call.
  t.FAnzahlTestwerteN = 4;
  t.UpdateReportList();
  EXPECT_TRUE(t.ReportList().empty());
}

TEST_F(BaustellenTest, ReportPlastic2019PullOutCapsWithTheOneApprovalValue) {
  TBaustellenTestResultAuszugPlastic2019 t;
  t.FAnzahlTestwerteN = 10;
  t.FvN = 0.1;
  t.FNRm = 20;
  t.FNRk_ETA = 10;
  t.FAnzahlTestwerteV = 15;
  t.FV1 = 30;
  t.FVRk_ETA = 12;
  t.Calc();  // 8.916 and 12
  // Only the first line of each block names its symbol; the lines that continue it leave the
  // symbol blank. The 2.57 is the k_s that Calc stored for 10 tests, and the result 8.916 is shown
  // as 8.92.
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk,Bst | = | min(N_Rm * (1 - k_s * v) * 0.6; F_Rk,ETA) |  | (2) | ltDIBT2019",
                          " | = | min(20.00 kN * (1 - 2.57 * 0.10) * 0.60; 10.00 kN) |  |  | ltGeneral",
                          " | = |  | 8.92 kN |  | ltGeneral",
                          "V_Rk1,Bst | = | min(0.5 * V_1; F_Rk,ETA) |  | (5) | ltDIBT2019",
                          " | = | min(0.5 * 30.00 kN; 10.00 kN) |  |  | ltGeneral",
                          " | = |  | 12.00 kN |  | ltGeneral",
                      }));
}

TEST_F(BaustellenTest, ReportAcceptance) {
  TBaustellenTestResultAbnahme2016 t;
  t.FAnzahlTestwerteN = 3;
  t.Falpha_Probe = 1.1;
  t.FNu_m = 40;
  t.FNRk_ETA = 30;
  t.FVRk_ETA = 30;
  t.Fbeta = 0.8;
  t.FNEd = 10;
  t.FGammaM = 1.5;
  t.Calc();  // N_pA 30.8, N_pA,min 18.75, 24.64 both
  // The part of the report that does not depend on the number of tests. It is kept apart because
  // the same lines are expected twice, after the N_pA formula for 3 tests and alone for 2.
  const std::vector<std::string> fromNRkEta{
      "N_Rk,ETA | = | 30.00 kN |  |  | ltApproval",
      "β | = | 0.80 |  |  | ltApproval",
      "N_pA | = | 30.80 kN |  |  | ltDIBt",
      " |  |  |  |  | ltGeneral",
      "N_pA | ≥ | N_Ed * γ_M * 1/β |  | (6b) | ltDIBt",
      "N_Ed | = | 10.00 kN |  |  | ltInput",
      "γ_M | = | 1.50 |  |  | ltApproval",
      "30.80 kN | ≥ | 18.75 kN |  |  | ltApproval",
      " |  |  |  |  | ltGeneral",
      "N_Rk3 | = | N_pA * β ≤ N_Rk,ETA |  | (7) | ltDIBt",
      "N_Rk3 | = | 24.64 kN |  |  | ltDIBt",
      "V_Rk3 | = | N_Rk3 |  | (9) | ltDIBt",
      "V_Rk3 | = | 24.64 kN |  |  | ltDIBt",
  };
  // These three lines need a valid count, since the factor in the formula, 0.7 here, depends on
  // it.
  std::vector<std::string> expected{
      "N_pA | = | α_Probe * 0.7 * N_u,m ≤ α_Probe * N_Rk,ETA / β |  | (6a) | ltDIBt",
      "α_Probe | = | 1.10 |  |  | ltDIBt",
      "N_u,m | = | 40.00 kN |  |  | ltInput",
  };
  expected.insert(expected.end(), fromNRkEta.begin(), fromNRkEta.end());
  EXPECT_EQ(Lines(t), expected);
  // Two tests: Calc refuses them, the report still shows everything from N_Rk,ETA on.
  t.FAnzahlTestwerteN = 2;
  EXPECT_EQ(Lines(t), fromNRkEta);

  TBaustellenTestResultAbnahmeInjection2019 i;
  i.FAnzahlTestwerteN = 3;
  i.Fhef = 100;
  i.Fadist = 50;
  i.Falpha_Probe = 1;
  i.FNu_m = 40;
  i.FNRk_ETA = 30;
  i.FVRk_ETA = 20;
  i.Fbeta = 1;
  i.FNEd = 10;
  i.FGammaM = 1.5;
  i.Calc();  // α_dist 0.5, N_pA 28, N_pA,min 15, N_Rk 14
  // Split into a first and a last block, because for this class the lines that depend on the count
  // stand in the middle of the report.
  const std::vector<std::string> first3{
      "N_Rk3 | = | min(α_dist * N_pA * β; N_Rk,ETA) |  | (12) | ltDIBT2019",
      "α_dist | = | min(0.4 + (a_dist / (5 * h_ef)); 1) |  | (1) | ltDIBT2019",
      " | = | 0.4 + (50 mm / (5 * 100 mm) = 0.50 |  |  | ltGeneral",
  };
  const std::vector<std::string> last3{
      "28.00 kN | ≥ | 15.00 kN |  |  | ltApproval",
      "N_Rk3 | = | min(0.50 * 28.00 kN * 1.00; 30.00 kN) |  |  | ltGeneral",
      " | = |  | 14.00 kN |  | ltGeneral",
  };
  expected = first3;
  // The four lines that disappear for 2 tests: N_pA with its minimum, and the smallest load it is
  // compared with.
  expected.insert(expected.end(),
                  {"N_pA | = | min(α_Probe * 0.7 * N_u,m; α_Probe * N_Rk,ETA / β) |  | (11a) | ltDIBT2019",
                   " | = | min(1.00 * 0.7 * 40.00 kN; 1.00 * 30.00 kN / 1.00) |  |  | ltGeneral",
                   "N_pA,min | = | N_Ed * γ_M * 1/β |  | (11b) | ltDIBT2019",
                   " | = | 10.00 * 1.50 * 1/1.00 = 15.00 |  |  | ltGeneral"});
  expected.insert(expected.end(), last3.begin(), last3.end());
  EXPECT_EQ(Lines(i), expected);
  // As with the 2016 class, the report does not refuse the count. The stored 28, 15 and 14 from
  // the calculation for 3 tests are still shown, without the formulas that led to them.
  i.FAnzahlTestwerteN = 2;
  expected = first3;
  expected.insert(expected.end(), last3.begin(), last3.end());
  EXPECT_EQ(Lines(i), expected);
}

TEST_F(BaustellenTest, ReportProofLoad) {
  // DIBt with a proof load below the smallest admissible one: the requirement line stays "≥".
  TBaustellenTestResultProbe2016 t;
  t.FWiderstandsermittlungType = TWiderstandsermittlungType::DIBt;
  t.FNEd = 10;
  t.FGammaM = 1.5;
  t.Fbeta = 0.8;
  t.FNppTest = 15;
  t.FNRk_ETA = 30;
  t.FVRk_ETA = 15;
  t.Calc();  // N_pP,min = 18.75; N_pP = 15; N = 12; V = 12 * 15 / 30 = 6
  // The requirement line prints both loads around a fixed sign and makes no judgement, so it reads
  // 15.00 ≥ 18.75 here. The resistance is still worked out from the applied load: 15 * 0.8 = 12.
  EXPECT_EQ(Lines(t), (std::vector<std::string>{
                          "N_Rk2 | = | N_pP * β ≤ N_Rk,ETA |  | (4) | ltDIBt",
                          "N_pP | = | Min(N_pP,test, N_Rk,ETA / β) |  | (3b) | ltDIBt",
                          "N_pP,test | = | 15.00 kN |  |  | ltInput",
                          "N_Rk,ETA | = | 30.00 kN |  |  | ltApproval",
                          "β | = | 0.80 |  |  | ltApproval",
                          "N_pP | = | 15.00 kN |  |  | ltInput",
                          " |  |  |  |  | ltGeneral",
                          "N_pP | ≥ | N_Ed * γ_M * 1/β |  | (3a) | ltDIBt",
                          "N_Ed | = | 10.00 kN |  |  | ltInput",
                          "γ_M | = | 1.50 |  |  | ltApproval",
                          "15.00 kN | ≥ | 18.75 kN |  |  | ltApproval",
                          " |  |  |  |  | ltGeneral",
                          "N_Rk2 | = | 12.00 kN |  |  | ltDIBt",
                          "V_Rk2 | = | N_Rk2 * (V_Rk,ETA / N_Rk,ETA) |  | (10) | ltDIBt",
                          "V_Rk,ETA | = | 15.00 kN |  |  | ltApproval",
                          "V_Rk2 | = | 6.00 kN |  |  | ltDIBt",
                      }));

  TBaustellenTestResultProbeInjection2019 i;
  i.Fhef = 100;
  i.Fadist = 100;
  i.Fbeta = 1;
  i.FGammaM = 1.5;
  i.FNEd = 10;
  i.FNppTest = 20;
  i.FNRk_ETA = 30;
  i.FVed = 4;
  i.FVpTest = 15;
  i.FVRk_ETA = 10;
  i.Calc();  // 12 and 10 (see above)
  // Tension and shear repeat one pattern: formula, proof load with its limit, smallest admissible
  // load, comparison, result. Only tension has the α_dist lines, and both blocks print β for
  // themselves.
  EXPECT_EQ(Lines(i), (std::vector<std::string>{
                          "N_Rk2 | = | min(α_dist * N_pP * β; N_Rk,ETA) |  | (8) | ltDIBT2019",
                          "α_dist | = | min(0.4 + (a_dist / (5 * h_ef)); 1) |  | (1) | ltDIBT2019",
                          " | = | 0.4 + (100 mm / (5 * 100 mm) = 0.60 |  |  | ltGeneral",
                          "N_pP | = | Min(N_pP,test, N_Rk,ETA / β) |  | (6b) | ltDIBT2019",
                          "β | = | 1.00 |  |  | ltApproval",
                          "N_pP | = | Min(20.00 kN, 30.00 kN / 1.00) = 20.00 kN |  |  | ltInput",
                          "N_pP,min | = | N_Ed * γ_M * 1/β |  | (6a) | ltDIBT2019",
                          " | = | 10.00 kN * 1.50 * 1/1.00 = 15.00 |  |  | ltGeneral",
                          "20.00 kN | ≥ | 15.00 kN |  |  | ltApproval",
                          "N_Rk2 | = | min(0.60 * 20.00 kN * 1.00; 30.00 kN) |  |  | ltGeneral",
                          "N_Rk2 | = |  | 12.00 kN |  | ltGeneral",
                          "V_Rk2 | = | Min(V_p * β; V_Rk,ETA) |  | (9) | ltDIBT2019",
                          "V_p | = | Min(V_p,test, V_Rk,ETA / β) |  | (7b) | ltDIBT2019",
                          "β | = | 1.00 |  |  | ltApproval",
                          "V_p | = | Min(15.00 kN, 10.00 kN / 1.00) = 10.00 kN |  |  | ltInput",
                          "V_p,min | = | V_Ed * γ_M * 1/β |  | (7a) | ltDIBT2019",
                          " | = | 4.00 kN * 1.50 * 1/1.00 = 6.00 |  |  | ltGeneral",
                          "15.00 kN | ≥ | 6.00 kN |  |  | ltApproval",
                          "V_Rk2 | = | Min(V_p * β; V_Rk,ETA) |  |  | ltGeneral",
                          "V_Rk2 | = | Min(10.00 kN * 1.00; 10.00 kN) |  |  | ltGeneral",
                          "V_Rk2 | = |  | 10.00 kN |  | ltGeneral",
                      }));

  TBaustellenTestResultProbe2016 etag;
  etag.FNEd = 10;
  etag.FGammaM = 1.5;
  etag.Fbeta = 1;
  etag.FNppTest = 20;
  etag.FNRk_ETA = 30;
  etag.FVRk_ETA = 30;
  etag.Calc();  // N_p,min 12, 25 both
  const auto lines = Lines(etag);
  // Fatal, because the checks below index up to 13 and would read past the end of a shorter
  // report.
  ASSERT_EQ(lines.size(), 14u);
  // The comparison is exact down to blanks: the symbol is "N_p " with a space at its end, which
  // together with the separator gives the two spaces.
  EXPECT_EQ(lines[1], "N_p  | = | Min(N_pP,test, N_Rk,ETA / β) |  | (B.3.2) | ltETAG029B");
  EXPECT_EQ(lines[9], "20.00 kN | ≥ | 12.00 kN |  |  | ltApproval");
  EXPECT_EQ(lines[12], "V_Rk2 | = | N_Rk2 ≤ V_Rk,c |  |  | ltETAG029B");
  EXPECT_EQ(lines[13], "V_Rk2 | = | 25.00 kN |  |  | ltETAG029B");

  TBaustellenTestResultProbeInjectionTR053_2016 tr053;
  tr053.FNEd = 10;
  tr053.FGammaM = 1.5;
  tr053.Fbeta = 0.9;
  tr053.FNptest = 20;
  tr053.FNRk_ETA = 30;
  tr053.FVRk_ETA = 15;
  tr053.Calc();  // N_p,min 13.33, N 22.5, V 11.25
  // The smallest load is 12 / 0.9 = 13.33 and the applied 20 meets it. 1/0.8 * 20 * 0.9 = 22.5
  // stays below 30, and the shear value is half of it by the ratio 15 / 30.
  EXPECT_EQ(Lines(tr053), (std::vector<std::string>{
                              "N_Rk2 | = | 1/0.8 * N_p,test * β ≤ N_Rk,ETA |  | (3.3) | ltTR053",
                              "N_p,test | = | 20.00 kN |  |  | ltInput",
                              "N_Rk,ETA | = | 30.00 kN |  |  | ltApproval",
                              "β | = | 0.90 |  |  | ltApproval",
                              " |  |  |  |  | ltGeneral",
                              "N_p | ≥ | 0.8 * N_Ed * γ_M * 1/β |  | (3.2) | ltTR053",
                              "N_Ed | = | 10.00 kN |  |  | ltInput",
                              "γ_M | = | 1.50 |  |  | ltApproval",
                              "20.00 kN | ≥ | 13.33 kN |  |  | ltApproval",
                              " |  |  |  |  | ltGeneral",
                              "N_Rk2 | = | 22.50 kN |  |  | ltTR053",
                              "V_Rk2 | = | N_Rk2 * (V_Rk,ETA / N_Rk,ETA) ≤ V_Rk,c |  |  | ltTR053",
                              "V_Rk,ETA | = | 15.00 kN |  |  | ltApproval",
                              "V_Rk2 | = | 11.25 kN |  |  | ltTR053",
                          }));
}

TEST_F(BaustellenTest, ReportDirectInputAndClassesWithoutLines) {
  TBaustellenTestResultEingabeInjection2019 i;
  i.FNRK = 10;
  i.FNRk_ETA = 30;
  i.FVRK = 12;
  i.FVRk_ETA = 20;
  i.Calc();
  // Entered values have no formula, so each is a single line marked as input. Both use flags start
  // as true, which is why the entered 10 and 12 are shown and not the approval values.
  EXPECT_EQ(Lines(i), (std::vector<std::string>{"N_Rk | = |  | 10.00 kN |  | ltInput",
                                                "V_Rk | = |  | 12.00 kN |  | ltInput"}));
  TBaustellenTestResultEingabePlastic2019 p;
  p.FNRK = 40;
  p.FNRk_ETA = 30;
  p.Calc();  // shear 0: no V_Rk line
  // The plastic class labels its one resistance F_Rk, and the line shows the value after the cap,
  // 30, not the entered 40.
  EXPECT_EQ(Lines(p), (std::vector<std::string>{"F_Rk | = |  | 30.00 kN |  | ltInput"}));

  TBaustellenTestResultEingabe2016 e;
  e.FFRK = 5;
  e.Calc();
  e.UpdateReport(TReportFormat::rfDefault);
  // A foreign line is put straight into the list. This class produces no lines of its own, so an
  // empty report afterwards proves that building a report clears what was there.
  e.ReportResult()->AddLine("x", "", "", "", TLineType::ltGeneral, "");
  EXPECT_TRUE(Lines(e).empty());  // each report starts empty
  TBaustellenTestResultProbePlastic2019 pp;
  EXPECT_TRUE(Lines(pp).empty());
}

TEST_F(BaustellenTest, ValueStrFillsPlacesInOrder) {
  TBaustellenTestResultEingabe2016 t;
  using core::TFormatUnit;
  // Each %v or %V takes the next value together with the unit at the same position. Once the
  // values run out, further places stay in the text as they are.
  EXPECT_EQ(t.ValueStr("%v + %V = %v", {1.5, 2}, {TFormatUnit::ffu_kN, TFormatUnit::flu_mm}), "1.50 kN + 2 mm = %v");
  // Surplus values and units are ignored, so the two lists may be longer than the number of
  // places.
  EXPECT_EQ(t.ValueStr("%v", {1.5, 2}, {TFormatUnit::fu_None, TFormatUnit::fu_None}), "1.50");
  // With an entry in the last list the first value keeps its three decimals; the second has no
  // entry there and gets the usual two.
  EXPECT_EQ(t.ValueStr("%v / %v", {0.125, 1}, {TFormatUnit::fu_None, TFormatUnit::fu_None}, {1}), "0.125 / 1.00");
  EXPECT_EQ(t.ValueStr("no place", {}, {}), "no place");
  // The display unit of the moment counts.
  core::TForceValue::SetGlobalUnit(core::TForceUnit::fu_N);
  // The value is passed in kN and converted only for display, so 1.5 appears as 1500 N with that
  // unit's one decimal. TearDown puts the unit back.
  EXPECT_EQ(t.ValueStr("%v", {1.5}, {TFormatUnit::ffu_kN}), "1500.0 N");
}

// ------------------------------------------------------------------ Assign and JSON

TEST_F(BaustellenTest, AssignCopiesTheSharedFieldsOnly) {
  // The fields set here come from different levels of the class tree, so that each target below
  // shows how far down it still shares them with the source.
  TBaustellenTestResultAuszugInjection2019 source;
  source.FUseTestN = false;
  source.Fbeta = 0.9;
  source.FNRk_ETA = 30;
  source.FResult_NRk = 21;
  source.FAnzahlTestwerteN = 20;
  source.FAnzahlTestwerteV = 8;
  source.Fhef = 100;
  source.FEta = 55;  // the verification's own fields are not copied
  source.FReportList = {"a", "b"};

  TBaustellenTestResultAuszugInjection2019 same;
  same.Assign(source);
  // The flag keeps its start value although the source has false: Assign passes on values and
  // results but not this choice. Code that needs a full copy has to set it separately.
  EXPECT_TRUE(same.FUseTestN);
  EXPECT_EQ(same.Fbeta, 0.9);
  EXPECT_EQ(same.FResult_NRk, 21);
  EXPECT_EQ(same.FAnzahlTestwerteN, 20);
  EXPECT_EQ(same.FAnzahlTestwerteV, 8);
  EXPECT_EQ(same.Fhef, 100);
  EXPECT_EQ(same.FEta, 0);
  EXPECT_EQ(same.FReportList, source.FReportList);

  // A sibling of the pull-out branch shares the series but not the 2019 fields.
  TBaustellenTestResultAuszug2016 cousin;
  cousin.Assign(source);
  EXPECT_EQ(cousin.FAnzahlTestwerteN, 20);
  EXPECT_EQ(cousin.FNRk_ETA, 30);
  // Another branch shares the root only.
  TBaustellenTestResultAbnahme2016 other;
  // A value of its own is set first, so that the check below can tell "left alone" from "copied":
  // Assign must not replace the 3 with the source's 20, although both classes have a field of this
  // name.
  other.FAnzahlTestwerteN = 3;
  other.Assign(source);
  EXPECT_EQ(other.FAnzahlTestwerteN, 3);
  EXPECT_EQ(other.FResult_NRk, 21);
}

TEST_F(BaustellenTest, JsonRoundTrip) {
  TBaustellenTestResultProbeInjection2019 t;
  t.Fhef = 100;
  t.Fadist = 100;
  t.Fbeta = 1;
  t.FGammaM = 1.5;
  t.FNEd = 10;
  t.FNppTest = 20;
  t.FNRk_ETA = 30;
  t.FVed = 4;
  t.FVpTest = 15;
  t.FVRk_ETA = 10;
  // Different from the start value true, so that finding false after loading proves the value was
  // read and not merely left at its default.
  t.FUseTestV = false;
  t.FVRkc_par = 7;
  t.FWiderstandsermittlungType = TWiderstandsermittlungType::DIbt2019Injection;
  t.FReportList = {"N_Rk1 = 1", "zwei"};
  t.Calc();
  const std::string json = persistence::TPersist_Json_Jdo().Object_SaveToJsonString(t);
  // Looks for name and value together in the compact form without blanks. The list covers the
  // kinds of field in use: numbers, a flag, an enumeration stored by name, a string list and a
  // result. FEta is among them, so saving reaches further than Assign, which skips it.
  for (const char* key : {"\"Fhef\":100", "\"FVed\":4", "\"FUseTestV\":false", "\"FVRkc_par\":7",
                          "\"FWiderstandsermittlungType\":\"DIbt2019Injection\"", "\"FReportList\":[\"N_Rk1 = 1\",\"zwei\"]",
                          "\"FResult_NRk\":12", "\"FEta\":0"})
    EXPECT_NE(json.find(key), std::string::npos) << key << "\n" << json;
  TBaustellenTestResultProbeInjection2019 back;
  ASSERT_TRUE(persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(json, back));
  // Saving the loaded object again and comparing the whole text covers every field that is
  // written, also those added later, without naming them here. A field that is never written would
  // go unnoticed.
  EXPECT_EQ(persistence::TPersist_Json_Jdo().Object_SaveToJsonString(back), json);
  EXPECT_FALSE(back.FUseTestV);
}

}  // namespace
}  // namespace calc
