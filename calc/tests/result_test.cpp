// Calculation result: the governing load combination, the choice among anchors, Minimize, the
// combination texts, loads, copying and the JSON form (against golden texts; set
// SUITE_UPDATE_GOLDEN=1 to rewrite them after a deliberate change).

#include "calc/result.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/custom_duebel.h"
#include "model/records/product_records.h"
#include "calc/calc_duebel.h"
#include "golden_file.h"
#include "test_nachweise.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace calc {
namespace {

using model::TGrenzZustandType;
using model::TLoadKind;
using model::TLoadType;

// Units and format settings are process-wide, so they are reset before each test and again after
// it. Without the second reset, the decimal comma that CombinationTexts switches to would leak
// into whatever runs next in the same program.
class ResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::TUnitCatalogue::RestoreStartState();
    core::SetFormatSettings({u'.', u','});
  }
  void TearDown() override {
    core::TUnitCatalogue::RestoreStartState();
    core::SetFormatSettings({u'.', u','});
  }
};

/// A performed verification of that type and utilisation.
TCustomNachweis* AddNachweis(TNachweisList& aList, double aEta, TNachweisType aType = TNachweisType::nwtTension,
                             bool aGefuehrt = true) {
  // The class is TTestZug whatever type is asked for; only the FNachweisType field differs.
  // Selections by type therefore have to read that field, not the class. The list holds the object
  // and the returned pointer is just borrowed.
  auto* n = aList.AddNew<TTestZug>();
  n->FEta = aEta;
  n->FNachweisType = aType;
  n->FNachweisGefuehrt = aGefuehrt;
  return n;
}

// A bare {80} gets the interaction type, so it raises the overall utilisation without counting as
// tension or shear when a tie is broken.
struct TEta {
  double Eta;
  TNachweisType Type = TNachweisType::nwtInteraktion;
};

/// A combination whose one load-case result holds verifications of those utilisations.
TLastKombination* AddKombination(TLastKombinationList& aList, std::vector<TEta> aEtas,
                                 TLoadType aLoadType = TLoadType::ltNormal, int aNummer = 0) {
  TLastKombination* k = aList.NewLastkombination();
  k->FLoadType = aLoadType;
  k->FLastkombinationsnummer = aNummer;
  for (const TEta& e : aEtas) AddNachweis(*k->FLastfallResultList->First()->FNachweise, e.Eta, e.Type);
  return k;
}

constexpr TNachweisType kN = TNachweisType::nwtTension;
constexpr TNachweisType kV = TNachweisType::nwtShear;

// ------------------------------------------------------------------ governing combination

TEST_F(ResultTest, GoverningCombination) {
  // Kombinationen nests one list of verifications per combination. The cases trace a chain of
  // comparisons: overall utilisation, then tension, then shear, and on a full tie the earlier
  // combination.
  struct Case {
    const char* Name;
    std::vector<std::vector<TEta>> Kombinationen;
    int Expected;  // index, -1 for none
  } cases[] = {
      {"empty list", {}, -1},
      {"one combination, no verification", {{}}, 0},
      {"greater utilisation", {{{60}}, {{80}}, {{70}}}, 1},
      {"equal utilisation: the first", {{{80}}, {{80}}}, 0},
      {"within the tolerance counts as equal", {{{80}, {50, kN}}, {{80 + 1e-11}, {40, kN}}}, 0},
      {"equal, equal betaN, greater betaV", {{{90}, {50, kN}, {40, kV}}, {{90}, {50, kN}, {60, kV}}}, 1},
      {"equal, equal betaN, smaller betaV", {{{90}, {50, kN}, {60, kV}}, {{90}, {50, kN}, {40, kV}}}, 0},
      {"equal, greater betaN, smaller betaV", {{{90}, {50, kN}, {60, kV}}, {{90}, {55, kN}, {10, kV}}}, 1},
  };
  // Two cases show the chain at work. 80 against 80 + 1e-11 is a tie, so tension 50 beats 40 and
  // the first wins; a strict comparison would choose the second. With 90 on both sides, tension 55
  // beats 50, and the shear of 60 against 10 is no longer asked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLastKombinationList list;
    for (const auto& etas : c.Kombinationen) AddKombination(list, etas);
    TLastKombination* expected = c.Expected < 0 ? nullptr : list[c.Expected];
    EXPECT_EQ(list.GetLastKombinationMaxEta(), expected);
    EXPECT_EQ(list.GetLastKombinationMaxAuslastung(), expected);
  }
}

TEST_F(ResultTest, GoverningCombinationBySetNumberAndMeasure) {
  TLastKombinationList list;
  AddKombination(list, {{60}}, TLoadType::ltNormal, 1);
  TLastKombination* fire = AddKombination(list, {{40}}, TLoadType::ltFire, 2);
  TLastKombination* fire2 = AddKombination(list, {{45}}, TLoadType::ltFire, 2);
  TLastKombination* impossible = AddKombination(list, {{-1}, {30}}, TLoadType::ltSeismic, 3);
  // The 99 would make the first fire combination governing if it counted. As this verification is
  // marked as not performed, 40 stands against 45 and fire2 wins.
  AddNachweis(*fire->FLastfallResultList->First()->FNachweise, 99, kN, false);  // not performed

  EXPECT_EQ(list.GetLastKombinationMaxEta(model::TLoadTypeSet{TLoadType::ltFire}), fire2);
  EXPECT_EQ(list.GetLastKombinationMaxEta(model::TLoadTypeSet{TLoadType::ltDynamic}), nullptr);
  // An int selects by combination number, a set by load type. Number 2 belongs to both fire
  // combinations, so the one with the higher utilisation is taken.
  EXPECT_EQ(list.GetLastKombinationMaxEta(2), fire2);
  EXPECT_EQ(list.GetLastKombinationMaxEta(7), nullptr);
  // This query goes by list position, not by utilisation: fire with 40 comes before fire2 with 45.
  EXPECT_EQ(list.GetFirstLastKombinationByLoadType({TLoadType::ltFire, TLoadType::ltSeismic}), fire);
  // A verification that was not possible (-1) is an unlimited utilisation for MaxAuslastung.
  EXPECT_EQ(list.GetLastKombinationMaxEta(), list[0]);
  EXPECT_EQ(list.GetLastKombinationMaxAuslastung(), impossible);
  EXPECT_EQ(list.GetLastKombinationMaxAuslastung(model::TLoadTypeSet{TLoadType::ltFire}), fire2);
  EXPECT_EQ(list.GetLastKombinationMaxAuslastung(1), list[0]);
  EXPECT_EQ(list.GetByLFNumber(2), fire2);
  EXPECT_EQ(list.GetMaxLastKombinationNummer(), 3);
  EXPECT_EQ(TLastKombinationList().GetMaxLastKombinationNummer(), 0);
}

TEST_F(ResultTest, GoverningLoadCaseIsTheFirstOfTheHighest) {
  TLastKombination k;
  // A new combination already holds an empty load-case result at index 0, so the two added here
  // are at 1 and 2. Both reach 70, and index 1 has to win.
  k.FLastfallResultList->Add(std::make_unique<TLastfallResult>());
  k.FLastfallResultList->Add(std::make_unique<TLastfallResult>());
  AddNachweis(*(*k.FLastfallResultList)[1]->FNachweise, 70);
  AddNachweis(*(*k.FLastfallResultList)[2]->FNachweise, 70);
  EXPECT_EQ(k.LastfallResult(), (*k.FLastfallResultList)[1]);
  EXPECT_EQ(TLastfallResultList().GetLastfallResultMaxEta(), nullptr);
}

TEST_F(ResultTest, DisplacementMinimumAndForceQueries) {
  TLastKombinationList list;
  // The combinations all get utilisation 10, so only the limit state and the displacement tell
  // them apart.
  auto addDisplacement = [&](TGrenzZustandType aGz, double aValue) {
    TLastKombination* k = AddKombination(list, {{10}});
    k->FGrenzZustand = aGz;
    auto* v = k->FLastfallResultList->First()->FNachweise->AddNew<TTestVerschiebung>();
    v->FNachweisGefuehrt = true;
    v->FVerschiebungNV = aValue;
    return k;
  };
  TLastKombination* short1 = addDisplacement(TGrenzZustandType::gzGebrauchKurz, 0.3);
  addDisplacement(TGrenzZustandType::gzGebrauchKurz, 0.3);
  addDisplacement(TGrenzZustandType::gzGebrauchKurz, 0.1);
  TLastKombination* noLong = addDisplacement(TGrenzZustandType::gzGebrauchLang, 0.0);
  EXPECT_EQ(list.GetLastkombinationMaxVerschiebung(TGrenzZustandType::gzGebrauchKurz), short1);
  EXPECT_EQ(list.GetLastkombinationMaxVerschiebung(TGrenzZustandType::gzGebrauchLang), nullptr);  // 0 is no value
  EXPECT_EQ(short1->LastfallResult()->GetNachweisMaxVerschiebungKurz()->FVerschiebungNV, 0.3);
  EXPECT_EQ(short1->LastfallResult()->GetNachweisMaxVerschiebungLang(), nullptr);

  // The selection points to the list's own combinations, which is why it must not own them:
  // destroying the selection would otherwise delete objects the list still holds.
  auto byGz = list.GetByGrenzzustand({TGrenzZustandType::gzGebrauchLang});
  ASSERT_EQ(byGz->Count(), 1);
  EXPECT_EQ((*byGz)[0], noLong);
  EXPECT_FALSE(byGz->OwnsObjects());

  // Smallest MinEta: all equal here (10), so the first.
  EXPECT_EQ(list.GetLastKombinationMinEta(), short1);
  EXPECT_EQ(TLastKombinationList().GetLastKombinationMinEta(), nullptr);

  // Default force set of the governing load case: Nsdg is the sum of the tension forces.
  TLastKombinationList forces;
  // Each combination carries one set with one force, so its sum is that force: 3, 5 and -2, of
  // which 5 is the largest. An empty list gives 0 instead of failing.
  for (double n : {3.0, 5.0, -2.0}) {
    TLastKombination* k = AddKombination(forces, {{10}});
    auto* set = k->FLastfallResultList->First()->FSchnittkraftList->Add(std::make_unique<TSchnittkraefte>());
    auto* s = set->Add(std::make_unique<TSchnittkraft>());
    s->FN = n;
  }
  EXPECT_EQ(forces.GetMaxNsdg(), 5.0);
  EXPECT_EQ(TLastKombinationList().GetMaxNsdh(), 0.0);
}

TEST_F(ResultTest, SelectionByTypeNeedsAListThatDoesNotOwn) {
  TLastfallResult r;
  AddNachweis(*r.FNachweise, 10, kN);
  AddNachweis(*r.FNachweise, 20, kV);
  AddNachweis(*r.FNachweise, 30, kN);
  // Built with false, the list only borrows. A selection replaces the previous content: two
  // tension items first, then one shear item and not three.
  TNachweisList selected(false);
  r.GetNachweiseTension(selected);
  ASSERT_EQ(selected.Count(), 2);
  EXPECT_EQ(selected[1]->FEta, 30);
  r.GetNachweiseShear(selected);
  EXPECT_EQ(selected.Count(), 1);
  TNachweisList owning;
  // An owning list is refused, as the verifications belong to r and would then have two owners.
  EXPECT_THROW(r.GetNachweiseTension(owning), std::invalid_argument);
}

TEST_F(ResultTest, MinimizeKeepsTheNamedCombinations) {
  TLastKombinationList list;
  AddKombination(list, {{50}});
  TLastKombination* max = AddKombination(list, {{90}});
  TLastKombination* min = AddKombination(list, {{5}});
  AddKombination(list, {{60}});
  TLastKombination* displacement = AddKombination(list, {{30}});
  displacement->FGrenzZustand = TGrenzZustandType::gzGebrauchKurz;
  auto* v = displacement->FLastfallResultList->First()->FNachweise->AddNew<TTestVerschiebung>();
  v->FNachweisGefuehrt = true;
  v->FEta = 30;
  // Has to be above 0, since a displacement of 0 counts as none and would give Minimize no reason
  // to keep this combination.
  v->FVerschiebungNV = 0.2;
  AddKombination(list, {{70}});
  // Six combinations go in. 90 is the maximum, 5 the minimum, and the one with 30 has the
  // displacement; 50, 60 and 70 answer none of these queries and are removed. The survivors keep
  // their order and their addresses, so pointers to them stay valid.
  list.Minimize();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], max);
  EXPECT_EQ(list[1], min);
  EXPECT_EQ(list[2], displacement);

  TLastKombinationList same;
  AddKombination(same, {{40}});
  AddKombination(same, {{40}});
  same.Minimize();  // every query names the first one
  EXPECT_EQ(same.Count(), 1);
}

// ------------------------------------------------------------------ choosing among anchors

/// A result: error, or no verification ("nc"), or calculated with that utilisation; a Fatal
/// message comes after the calculation, as the library or the checks after it add one.
struct TCandidate {
  // The cases fill these fields by position: {0, false, true} is not calculated, {50, true} an
  // error at 50. Swapping the flags would change the meaning of the cases without a compile error.
  double Utilisation = 0;
  bool Error = false;
  bool NotCalculated = false;
  bool Fatal = false;
};

// A combination is created in every case; NotCalculated only leaves it without a verification.
// That is the awkward state, as its utilisation of 0 would pass for a very light load. Neither
// Error nor Fatal keeps the verification from being added.
void Fill(TDuebelResult& r, const TCandidate& c) {
  if (c.Error) r.PlausibilityList()->AddError("Fehler");
  TLastKombination* k = r.LastKombinationen()->NewLastkombination();
  if (!c.NotCalculated) AddNachweis(*k->FLastfallResultList->First()->FNachweise, c.Utilisation);
  if (c.Fatal) r.PlausibilityList()->AddFatal("Abbruch");
}

TEST_F(ResultTest, ChoosingAmongAnchors) {
  struct Case {
    const char* Name;
    std::vector<TCandidate> Results;
    // Current follows from the others: Best if there is one, else Overload, else the first result,
    // and null for the empty list. All lists the adequate results in list order.
    int Best, First, Overload, Current;  // indices, -1 for none
    std::vector<int> All;
  } cases[] = {
      {"two adequate", {{80}, {95}}, 1, 0, -1, 1, {0, 1}},
      {"equal: the first", {{95}, {95}}, 0, 0, -1, 0, {0, 1}},
      {"overloaded: the lowest, the last of equals", {{120}, {110}, {110}}, -1, -1, 2, 2, {}},
      {"adequate before overloaded", {{130}, {60}}, 1, 1, 0, 1, {1}},
      {"exactly 100 is adequate", {{100.0}, {99}}, 0, 0, -1, 0, {0, 1}},
      {"just above 100 is overloaded", {{100.0 + 5e-11}, {99}}, 1, 1, 0, 1, {1}},
      {"an error is neither", {{50, true}, {120}}, -1, -1, 1, 1, {}},
      {"only errors: the first result", {{50, true}, {40, true}}, -1, -1, -1, 0, {}},
      {"a Fatal after the calculation is neither", {{90, false, false, true}, {60}, {130, false, false, true}},
       1, 1, -1, 1, {1}},
      {"not calculated is never adequate nor best", {{0, false, true}, {90}}, 1, 1, -1, 1, {1}},
      {"only not calculated: the first result", {{0, false, true}, {0, false, true}}, -1, -1, -1, 0, {}},
      {"no results", {}, -1, -1, -1, -1, {}},
  };
  // Both searches lead to the value nearest to 100 on their side: of 80 and 95 the 95 is best, of
  // 120, 110 and 110 a 110 is the least overloaded. Among equals the adequate search takes the
  // first, the overload search the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TResult result;
    for (const TCandidate& candidate : c.Results) Fill(*result.NewDuebelResult(), candidate);
    TDuebelResultList& list = *result.DuebelResultList();
    // Turns an index of the table into the expected pointer and -1 into null. Results are compared
    // by address, so another result with the same utilisation would not pass.
    auto at = [&](int i) { return i < 0 ? nullptr : list[i]; };
    EXPECT_EQ(list.GetBestPossibleResult(), at(c.Best));
    EXPECT_EQ(list.GetFirstPossibleResult(), at(c.First));
    EXPECT_EQ(list.GetBestOverloadResult(), at(c.Overload));
    EXPECT_EQ(result.GetCurrentDuebelResult(), at(c.Current));
    auto all = list.GetAllPossibleResults();
    EXPECT_FALSE(all->OwnsObjects());
    std::vector<int> indices;
    for (TDuebelResult* r : *all) indices.push_back(list.IndexOf(r));
    EXPECT_EQ(indices, c.All);
  }
}

TEST_F(ResultTest, StateOfOneResult) {
  TDuebelResult fresh;
  EXPECT_FALSE(fresh.IsCalculated());
  EXPECT_FALSE(fresh.HasResult());
  EXPECT_FALSE(fresh.IsAcceptable());
  // A result without any combination reads as utilisation 0, so this value alone cannot show
  // whether anything was calculated; IsCalculated has to be asked.
  EXPECT_EQ(fresh.MaxAuslastung(), 0.0);

  TDuebelResult noVerification;
  Fill(noVerification, {0, false, true});
  EXPECT_FALSE(noVerification.IsCalculated());
  EXPECT_FALSE(noVerification.IsAcceptable());  // would read "adequate" at utilisation 0
  EXPECT_FALSE(noVerification.IsAdequate());

  TDuebelResult slightlyOver;
  // Neighbouring doubles near 100 lie about 1.4e-14 apart, so the excess of 5e-11 survives the
  // addition. It falls within the tolerance of IsAcceptable but not under the limit of IsAdequate.
  // The choice among anchors sides with the exact limit and counts the same value as overloaded.
  Fill(slightlyOver, {100.0 + 5e-11});
  EXPECT_TRUE(slightlyOver.IsAcceptable());  // tolerant
  EXPECT_FALSE(slightlyOver.IsAdequate());   // exact
  EXPECT_TRUE(slightlyOver.HasResult());

  TDuebelResult withError;
  Fill(withError, {50, true});
  EXPECT_FALSE(withError.HasResult());
  EXPECT_FALSE(withError.IsAcceptable());

  // One value on each side of 100 shows that a Fatal withdraws both verdicts: 50 is not adequate
  // and 150 is not overloaded.
  for (double utilisation : {50.0, 150.0}) {
    TDuebelResult withFatal;
    Fill(withFatal, {utilisation, false, false, true});
    EXPECT_TRUE(withFatal.IsCalculated());  // verified, then stopped by the Fatal
    EXPECT_FALSE(withFatal.IsValid()) << utilisation;
    EXPECT_FALSE(withFatal.IsAdequate()) << utilisation;
    EXPECT_FALSE(withFatal.IsOverloaded()) << utilisation;
    EXPECT_FALSE(withFatal.IsAcceptable()) << utilisation;
    EXPECT_FALSE(withFatal.HasResult()) << utilisation;
  }

  TDuebelResult impossible;
  TLastKombination* k = impossible.LastKombinationen()->NewLastkombination();
  AddNachweis(*k->FLastfallResultList->First()->FNachweise, -1);
  // The performed 30 must not hide the impossible verification: -1 reads as infinity and so
  // outranks any finite utilisation.
  AddNachweis(*k->FLastfallResultList->First()->FNachweise, 30);
  EXPECT_EQ(impossible.MaxAuslastung(), std::numeric_limits<double>::infinity());
}

// ------------------------------------------------------------------ products

class TTestDuebel : public model::TCustomDuebel {
 public:
  double FDfDurchsteck = 0, FDfVorsteck = 0;
  double GetdfDurchsteck() const override { return FDfDurchsteck; }
  double GetdfVorsteck() const override { return FDfVorsteck; }
  double GetKerndurchmesser() const override { return 0; }
  model::TVerfahrenSelect GetVerfahren() const override { return model::TVerfahrenSelect::veNone; }
  double GetDurchmesserMetricAsFloat() const override { return 0; }
  model::TLengthCustomValue GetHmin(const model::TLengthCustomValue& h, const model::TLengthCustomValue&) const override {
    return h;
  }
  std::string GetName(std::string_view) const override { return "Test"; }
};

TEST_F(ResultTest, HoleDiameterInTheFixture) {
  using model::TMontageArt;
  // Arten is what the anchor permits, Type what is requested. With both permitted, maAuto gives
  // the 14 of GetdfDurchsteck; with only maVorsteck permitted it gives 12. A request that is not
  // permitted falls back on the larger diameter, and an empty set yields 14 as well.
  struct Case {
    model::TMontageArten Arten;
    TMontageArt Type;
    double Df;
  } cases[] = {
      {{TMontageArt::maDurchsteck, TMontageArt::maVorsteck}, TMontageArt::maAuto, 14},
      {{TMontageArt::maDurchsteck, TMontageArt::maVorsteck}, TMontageArt::maVorsteck, 12},
      {{TMontageArt::maVorsteck}, TMontageArt::maAuto, 12},
      {{TMontageArt::maDurchsteck}, TMontageArt::maVorsteck, 14},  // the larger of both
      {{}, TMontageArt::maAuto, 14},
  };
  TTestDuebel duebel;
  duebel.FDfDurchsteck = 14;
  duebel.FDfVorsteck = 12;
  TDuebelResult result;
  EXPECT_EQ(result.GetDf(TMontageArt::maAuto), 0.0);
  // The result keeps the pointer and not a copy, so GetDf sees the kinds changed in the loop
  // without the anchor being set again. duebel is declared before the result and therefore
  // outlives it.
  result.SetCustomDuebel(&duebel);
  for (const Case& c : cases) {
    duebel.SetMontagearten(c.Arten);
    EXPECT_EQ(result.GetDf(c.Type), c.Df);
  }
  // A calculation anchor has the say.
  TCustomCalcAnchor anchor;
  anchor.Fdf = 9;
  result.SetCalcAnchor(&anchor);
  EXPECT_EQ(result.GetDf(TMontageArt::maDurchsteck), 9);
}

TEST_F(ResultTest, ResultsByAnchor) {
  TTestDuebel a, b;
  a.SetID(7);
  b.SetID(8);
  model::TDuebelArtikel article;
  article.SetID(70);
  TDuebelResultList list;
  TDuebelResult* first = list.Add(std::make_unique<TDuebelResult>());
  first->SetSelectedAnchorID(7);  // stored identifier only
  TDuebelResult* second = list.Add(std::make_unique<TDuebelResult>());
  second->SetCustomDuebel(&a);  // the product's identifier wins over the stored one
  second->SetSelectedAnchorID(99);
  second->SetSelectedAnchorArticleID(70);
  EXPECT_EQ(second->SelectedAnchorID(), 7);
  EXPECT_EQ(list.GetByAnchorId(7), first);
  // Both results report anchor 7, one from its stored number and one from its product, so the
  // earlier is returned. With article 70 given as well, only the second fits.
  EXPECT_EQ(list.GetResultForDuebel(&a), first);
  EXPECT_EQ(list.GetResultForDuebel(&a, &article), second);
  EXPECT_EQ(list.GetResultForDuebel(&b), nullptr);
  EXPECT_EQ(list.GetResultForDuebel(nullptr), nullptr);
  // A null article is not the same as an omitted one: without the argument this anchor is found,
  // with null nothing is.
  EXPECT_EQ(list.GetResultForDuebel(&a, nullptr), nullptr);
  EXPECT_TRUE(list.IsResult());
}

// ------------------------------------------------------------------ loads and texts

TEST_F(ResultTest, LoadsOfALoadCase) {
  TLastKombination k;
  // N = 10, Mz = 2 with gamma 1.35 and psi_0 0.7 (not shown, still applied), psi_1, psi_2 1.
  TLastfallItem* item = k.Init(10, 1, 2, 3, 4, 2, TLoadKind::lkWind, TLoadType::ltVeraenderlich, 1, 1.35, true, 0.7,
                               false, 1, false, 1, false);
  // Init fills the _sus fields with the same forces as the plain ones. The fifth argument is My
  // and the sixth Mz.
  EXPECT_EQ(item->FN_sus, 10);
  EXPECT_EQ(item->FMy_sus, 4);
  EXPECT_EQ(item->FMz_sus, 2);
  EXPECT_DOUBLE_EQ(item->CalcLoad(TLastfallItemType::litN), 10 * 1.35 * 0.7);  // 9.45
  EXPECT_DOUBLE_EQ(item->CalcLoad(TLastfallItemType::litMz_sus), 2 * 1.35 * 0.7);
  EXPECT_EQ(item->CalcLoad(TLastfallItemType::litNone), 0.0);
  k.Init(-5, 0, 0, 0, 0, 0, TLoadKind::lkNone, TLoadType::ltStaendig, 2, 1, false, 1, false, 1, false, 1, false);
  // A second Init adds an item instead of replacing the first, and the combination sums the
  // factored loads: 9.45 - 5 = 4.45.
  EXPECT_DOUBLE_EQ(k.CalcLoad(TLastfallItemType::litN), 9.45 - 5);

  TLastfallItem compressed;
  compressed.FN = -5;
  // HasTension does not go by the sign: a normal force of -5 satisfies both it and HasCompression,
  // so a true answer does not mean a positive force.
  EXPECT_TRUE(compressed.HasTension());
  EXPECT_TRUE(compressed.HasCompression());
  EXPECT_FALSE(compressed.HasShear());
  TLastfallItem shear;
  shear.FMx = 1e-13;  // zero within the tolerance
  EXPECT_FALSE(shear.HasShear());
  shear.FVz = 2;
  EXPECT_TRUE(shear.HasShear());
  EXPECT_FALSE(shear.HasTension());
  EXPECT_FALSE(shear.HasCompression());

  TLastKombinationList list;
  list.NewLastkombination()->FLastfallItemList->NewItem()->FVy = 1;
  EXPECT_TRUE(list.HasShear());
  EXPECT_FALSE(list.HasTension());
  EXPECT_FALSE(list.HasDynamic());
  // Dynamic is decided by the combination's load type, not by its forces.
  list.First()->FLoadType = TLoadType::ltDynamic;
  EXPECT_TRUE(list.HasDynamic());
}

/// A text with its no-break spaces and middle dots written back as blanks and "*".
std::string Plain(std::string s) {
  // Each search starts again at the front of s and the loop ends at npos. It terminates because no
  // replacement contains the text being searched for. The length comes from from.size(), as these
  // characters take two bytes each in UTF-8.
  for (auto [from, to] : {std::pair<std::string, std::string>{"\u00A0", " "}, {"\u00B7", "*"}})
    for (std::size_t p; (p = s.find(from)) != std::string::npos;) s.replace(p, from.size(), to);
  return s;
}

TEST_F(ResultTest, CombinationTexts) {
  TLastKombination normal;
  normal.Init(10, 0, 0, 0, 0, 0, TLoadKind::lkNone, TLoadType::ltNormal, 1, 1.35, true, 1, false, 1, false, 1, false);
  // A normal load case with its gamma: the value forms show it.
  EXPECT_EQ(normal.AsValueString(false), "E_d = 1.35\u00A0\u00B7\u00A0S_d_1");
  EXPECT_EQ(normal.AsValueStringDefault(false), "E_d = 1.35\u00A0\u00B7\u00A0F_n");
  // The symbol forms have no symbol for it and write no dangling factor.
  EXPECT_EQ(normal.AsFormulaString(false), "E_d = S_d_1");

  TLastKombination k;
  k.Init(10, 0, 0, 0, 0, 0, TLoadKind::lkEigengewicht, TLoadType::ltStaendig, 1, 1.35, true, 1, false, 1, false, 1,
         false);
  // The flag after each factor decides whether it is written. psi_1 with 0.5 is switched off, so
  // the text reads 1.50 * 0.70 * 0.30 and skips it.
  k.Init(5, 0, 0, 0, 0, 0, TLoadKind::lkWind, TLoadType::ltVeraenderlich, 2, 1.5, true, 0.7, true, 0.5, false, 0.3,
         true);
  // With its gamma not shown, this term gets a literal 1.0, in the symbol forms too.
  k.Init(1, 0, 0, 0, 0, 0, TLoadKind::lkZusatzlast, TLoadType::ltNormal, 3, 1, false, 1, false, 1, false, 1, false);
  EXPECT_EQ(Plain(k.AsFormulaString(false)), "E_d = γ_G * G_1 + γ_Q * ψ_0 * ψ_2 * Q_2 + 1.0 * S_d_3");
  // The Default forms name a load by its kind (F_G, F_W, F_Add) and drop the number. The others
  // name it by its type (G, Q, S_d) and append the number given to Init.
  EXPECT_EQ(Plain(k.AsFormulaStringDefault(false)), "E_d = γ_G * F_G + γ_Q * ψ_0 * ψ_2 * F_W + 1.0 * F_Add");
  EXPECT_EQ(Plain(k.AsValueString(false)), "E_d = 1.35 * G_1 + 1.50 * 0.70 * 0.30 * Q_2 + 1.0 * S_d_3");
  EXPECT_EQ(Plain(k.AsValueStringDefault(false)), "E_d = 1.35 * F_G + 1.50 * 0.70 * 0.30 * F_W + 1.0 * F_Add");
  // In the rich text form the parts after an underscore become RTF subscript groups; S_d_3 has two
  // such parts and yields two groups in a row.
  EXPECT_EQ(Plain(k.AsFormulaString(true)),
            "E{\\sub\\dn5d} = γ{\\sub\\dn5 G} * G{\\sub\\dn5 1} + γ{\\sub\\dn5 Q} * ψ{\\sub\\dn5 0} * ψ{\\sub\\dn5 2} * "
            "Q{\\sub\\dn5 2} + 1.0 * S{\\sub\\dn5 d}{\\sub\\dn5 3}");
  EXPECT_EQ(Plain(k.AsFormulaStringDefault(true)),
            "E{\\sub\\dn5d} = γ{\\sub\\dn5 G} * F{\\sub\\dn5 G} + γ{\\sub\\dn5 Q} * ψ{\\sub\\dn5 0} * ψ{\\sub\\dn5 2} * "
            "F{\\sub\\dn5 W} + 1.0 * F{\\sub\\dn5 Add}");
  // Only the terms are protected; the joints keep their blanks.
  EXPECT_NE(k.AsValueString(false).find("G_1 + 1.50\u00A0\u00B7"), std::string::npos);

  // Fire: no factor without gamma; the process's decimal separator.
  core::SetFormatSettings({u',', u'.'});
  TLastKombination fire;
  fire.FLoadType = TLoadType::ltFire;
  fire.Init(1, 0, 0, 0, 0, 0, TLoadKind::lkWinddruckDWindsogEPositive, TLoadType::ltFire, 4, 1, false, 0.25, true, 1,
            false, 1, false);
  EXPECT_EQ(Plain(fire.AsValueString(false)), "E_d = 0,25 * A_d_4");
  EXPECT_EQ(Plain(fire.AsFormulaStringDefault(false)), "E_d = ψ_0 * F_W+");
  EXPECT_EQ(TLastKombination().AsValueString(false), "E_d = ");
}

TEST_F(ResultTest, LoadSymbols) {
  EXPECT_EQ(TLoadShortCut::SchortcutAsRTF("F_Add"), "F{\\sub\\dn5 Add}");
  EXPECT_EQ(TLoadShortCut::SchortcutAsRTF(""), "");
  EXPECT_EQ(TLoadShortCut::SchortcutShort("F_W"), "FW");
  EXPECT_EQ(TLoadShortCut::SchortcutShort("F"), "F");
  TLastfallItem item;
  item.FLoadKind = TLoadKind::lkSonstige;
  EXPECT_EQ(item.LoadAliasAsFormulaStringDefault(true), "");
  item.FLoadKind = TLoadKind::lkHorizontaleNutzlastNachInnen;
  EXPECT_EQ(item.LoadAliasAsFormulaStringDefault(false), "F_Hi");
  // The value form goes by load type, so the F_Hi of the kind set above gives way to an A with the
  // index Ed.
  item.FLoadType = TLoadType::ltSeismic;
  EXPECT_EQ(item.LoadAliasAsValueString(true), "A{\\sub\\dn5 Ed}");
  item.FLoadType = TLoadType::ltAussergewoehnlich;
  EXPECT_EQ(item.LoadAliasAsValueString(false), "");
}

// ------------------------------------------------------------------ copying

TEST_F(ResultTest, AssignCopiesDeeplyAndSharesTheReferences) {
  TTestDuebel duebel;
  duebel.SetID(42);
  TDuebelResult source;
  source.SetCustomDuebel(&duebel);
  // Masked by the product's 42. The copy is expected to hold 42 in FSelectedAnchorID itself, so
  // the effective number is taken over and not the stored 1.
  source.SetSelectedAnchorID(1);
  source.SetSelectedSrewArticleID(5);
  source.FHefOptimiert.SetValueAndUnit(3.5, core::TLengthUnit::lu_in, true);
  source.PlausibilityList()->AddWarning("Warnung");
  Fill(source, {75});
  auto test = std::make_unique<TBaustellenTestResultAuszugInjection2019>();
  // Differs from what a new object starts with, so the expectation on the copy can tell a copied
  // flag from a fresh one.
  test->FUseTestN = false;
  test->FAnzahlTestwerteV = 8;
  source.SetBaustellenTestResult(std::move(test));

  TDuebelResult copy;
  copy.Assign(source);
  EXPECT_EQ(copy.CustomDuebel(), &duebel);
  EXPECT_EQ(copy.FSelectedAnchorID, 42);  // the product's identifier
  EXPECT_EQ(copy.SelectedSrewArticleID(), 5);
  EXPECT_EQ(copy.FHefOptimiert.StoredValue(), 3.5);
  EXPECT_EQ(copy.FHefOptimiert.InternalUnit(), core::TLengthUnit::lu_in);
  EXPECT_EQ(copy.PlausibilityList()->Count(), 1);
  ASSERT_EQ(copy.LastKombinationen()->Count(), 1);
  EXPECT_NE(copy.LastKombinationen()->First(), source.LastKombinationen()->First());
  EXPECT_EQ(copy.MaxAuslastung(), 75);
  auto* copied = dynamic_cast<TBaustellenTestResultAuszugInjection2019*>(copy.BaustellenTestResult());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, source.BaustellenTestResult());
  EXPECT_EQ(copied->FAnzahlTestwerteV, 8);
  EXPECT_TRUE(copied->FUseTestN);  // the new object's own choice

  // A source without a job-site evaluation leaves the target without one.
  TDuebelResult empty;
  copy.AssignBaustellenTestResult(empty);
  EXPECT_EQ(copy.BaustellenTestResult(), nullptr);

  TResult run;
  Fill(*run.NewDuebelResult(), {50});
  run.PlausibilityGlobalList()->AddHint("Hinweis");
  TResult target;
  target.Assign(run);
  EXPECT_EQ(target.DuebelResultList()->Count(), 1);
  EXPECT_EQ(target.PlausibilityGlobalList()->Count(), 1);
  EXPECT_EQ(target.GetCurrentDuebelResult(), target.DuebelResultList()->First());
}

// ------------------------------------------------------------------ JSON

using golden::ExpectGolden;

TEST_F(ResultTest, JsonOfANewResult) {
  TDuebelResult result;
  const std::string json = result.ToJson();
  // A missing job-site evaluation is written as null, whereas the anchor references do not appear
  // at all; they point to objects the result does not own.
  EXPECT_NE(json.find("\"FBaustellenTestResult\":null"), std::string::npos) << json;
  EXPECT_EQ(json.find("CustomDuebel"), std::string::npos);
  EXPECT_EQ(json.find("CalcAnchor"), std::string::npos);
  ExpectGolden(result, "result_new.json");
}

TEST_F(ResultTest, JsonOfAFullResult) {
  TDuebelResult result;
  result.SetSelectedAnchorID(12);
  result.SetSelectedAnchorArticleID(120);
  result.SetSelectedSrewArticleID(121);
  result.SetSelectedKopfformID(3);
  result.FHefOptimiert.SetValueAndUnit(85, core::TLengthUnit::lu_mm, true);
  result.fHefNutzerdefiniert.SetValueAndUnit(3.5, core::TLengthUnit::lu_in, true);
  result.PlausibilityList()->AddWarning("Randabstand klein", model::TDuebelPlausibilityType::ptAnchorCmin);

  TLastKombination* k = result.LastKombinationen()->NewLastkombination();
  k->FLoadType = TLoadType::ltStaendig;
  k->FGrenzZustand = TGrenzZustandType::gzTragfaehigkeit;
  k->FLastkombinationsnummer = 1;
  k->FLastanteilKleiner20Prozent = true;
  // Forces, numbers and psi values differ from each other, so that neighbouring fields mixed up in
  // writing or reading would show in the golden text.
  TLastfallItem* item = k->Init(12.5, 1, -2, 0.5, 3, -1.25, TLoadKind::lkWind, TLoadType::ltVeraenderlich, 2, 1.5,
                                true, 0.7, true, 0.5, false, 0.3, false);
  item->FDynamicLoadDirection.Vz = -1;
  TLastfallResult* r = k->FLastfallResultList->First();
  r->FKombinationsindex = 4;
  auto* forces = r->FSchnittkraftList->Add(std::make_unique<TSchnittkraefte>());
  auto* s = forces->Add(std::make_unique<TSchnittkraft>());
  s->FDuebelIndex = 1;
  s->FN = 6.25;
  auto* steel = r->FNachweise->AddNew<TTestZug>();
  steel->FEta = 62.5;
  steel->FNachweisGefuehrt = true;
  steel->FNrks = 30;
  // Goes into a list of its own, apart from FNachweise. Its 40 lies below the 62.5 of the steel
  // verification, so the maximum expected at the end is 62.5 whether or not this list counts.
  auto* edge = r->FBetonkantenNachweise->AddNew<TCustomNachweisBetonkantenbruch>();
  edge->FEta = 40;
  edge->Fc1 = 80;
  TLastKombination* fire = result.LastKombinationen()->NewLastkombination();
  fire->FLoadType = TLoadType::ltFire;
  fire->FLastfallResultList->Add(std::make_unique<TLastfallResult>());

  auto test = std::make_unique<TBaustellenTestResultAuszugInjection2019>();
  test->Fadist = 100;
  test->Fhef = 100;
  test->FAnzahlTestwerteN = 20;
  test->FN1 = 50;
  test->Fbeta = 1;
  test->FNRk_ETA = 30;
  test->FAnzahlTestwerteV = 8;
  test->FvV = 0.1;
  test->FVRm = 40;
  test->FVRk_ETA = 25;
  test->Calc();
  test->UpdateReport(TReportFormat::rfDefault);
  test->UpdateReportList();
  result.SetBaustellenTestResult(std::move(test));

  // The job-site evaluation and its report are read only into existing ones.
  ExpectGolden(result, "result_full.json", [](TDuebelResult& t) {
    // Prepares the object the golden text is read into. Without an evaluation and a report already
    // in place, those parts of the JSON would have nowhere to go and be lost.
    auto evaluation = std::make_unique<TBaustellenTestResultAuszugInjection2019>();
    evaluation->UpdateReport(TReportFormat::rfDefault);
    t.SetBaustellenTestResult(std::move(evaluation));
  });

  TDuebelResult plain;
  // Reading the same text into an unprepared result shows the other side: the evaluation is in the
  // JSON, yet the result stays without one, while both combinations are created by the reading
  // itself.
  ASSERT_TRUE(plain.FromJson(result.ToJson()));
  EXPECT_EQ(plain.BaustellenTestResult(), nullptr);
  ASSERT_EQ(plain.LastKombinationen()->Count(), 2);
  EXPECT_EQ(plain.LastKombinationen()->First()->FLastfallItemList->First()->FDynamicLoadDirection.Vz, -1);
  EXPECT_EQ(plain.MaxAuslastung(), 62.5);
  EXPECT_EQ(plain.fHefNutzerdefiniert.InternalUnit(), core::TLengthUnit::lu_in);
  EXPECT_EQ(plain.LastKombinationen()->First()->LastfallResult()->FBetonkantenNachweise->Count(), 1);
}

TEST_F(ResultTest, AVerificationOfAnUnknownClassKeepsTheFieldsOfTheBase) {
  TDuebelResult result;
  TLastKombination* k = result.LastKombinationen()->NewLastkombination();
  auto* steel = k->FLastfallResultList->First()->FNachweise->AddNew<TTestZug>();
  steel->FEta = 62.5;
  steel->FNachweisGefuehrt = true;
  steel->FNrks = 30;
  std::string json = result.ToJson();
  const std::string type = "TestNachweise.TTestZug";
  // Only the class name in the text is exchanged. Were it not found, find would give npos and
  // replace would throw std::out_of_range, so the test cannot pass with an unchanged text.
  json.replace(json.find(type), type.size(), "CalcNachweiseTR029.TNachweisUnbekannt");
  TDuebelResult reread;
  ASSERT_TRUE(reread.FromJson(json));
  const TNachweisList& list = *reread.LastKombinationen()->First()->LastfallResult()->FNachweise;
  ASSERT_EQ(list.Count(), 1);
  // Compares addresses, as a class is identified by its StaticClass object: the reader has to fall
  // back on exactly the base class.
  EXPECT_EQ(&list[0]->ClassType(), &TCustomNachweis::StaticClass());
  EXPECT_EQ(list[0]->FEta, 62.5);
  EXPECT_EQ(reread.MaxAuslastung(), 62.5);
}

TEST_F(ResultTest, TextThatIsNoJsonObjectChangesNothing) {
  TDuebelResult result;
  Fill(result, {50});
  result.SetSelectedAnchorID(3);
  const std::string before = result.ToJson();
  // An array and a number are valid JSON of the wrong kind, and the last text breaks off inside a
  // list. FromJson answers false for them instead of throwing.
  for (const char* text : {"", "kein JSON", "[1, 2]", "42", "{\"FLastkombinationen\": {\"@Items\": ["})
    EXPECT_FALSE(result.FromJson(text)) << text;
  EXPECT_EQ(result.ToJson(), before);
  // A load case where a combination belongs raises, and nothing is taken over.
  EXPECT_THROW(result.FromJson(R"({"FSelectedAnchorID":9,"FLastkombinationen":{"@Items":[{"@Type":"CalcResult.TLastfallItem"}]}})"),
               persistence::Exception);
  // The selected anchor 9 comes before the faulty combination in the text, yet the result still
  // has 3. A reader that assigned members as it went, without undoing them on failure, would fail
  // here.
  EXPECT_EQ(result.ToJson(), before);
}

}  // namespace
}  // namespace calc
