#include "model/records/temperaturbereich.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace model;

namespace {

struct TRanges {
  std::vector<std::unique_ptr<TTemperaturbereichTR029>> store;
  TTemperaturbereichTR029List list;

  TRanges(std::initializer_list<std::pair<double, double>> aRanges) {
    for (auto [kurz, lang] : aRanges) {
      auto& r = store.emplace_back(std::make_unique<TTemperaturbereichTR029>());
      r->SetKurzzeitTemperatur(kurz);
      r->SetLangzeitTemperatur(lang);
      list.Add(r.get());
    }
  }
};

std::pair<double, double> Temperatures(const TCustomTemperaturbereich* r) {
  return r == nullptr ? std::pair{-1.0, -1.0}
                      : std::pair{r->KurzzeitTemperatur(), r->LangzeitTemperatur()};
}

}  // namespace

TEST(Temperaturbereich, ShortTermLookupTakesTheNarrowestRange) {
  TRanges r{{40, 24}, {80, 50}, {80, 60}, {120, 72}};
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(30)), (std::pair{40.0, 24.0}));
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(40)), (std::pair{40.0, 24.0}));
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(10)), (std::pair{40.0, 24.0}));
  EXPECT_EQ(r.list.GetTemperaturbereich(60), r.store[1].get());  // the first of the two 80s
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(120)), (std::pair{120.0, 72.0}));
  EXPECT_EQ(r.list.GetTemperaturbereich(121), nullptr);
  EXPECT_EQ(r.list.GetTemperaturbereich(40.0 * (1 + 1e-13)), r.store[1].get());  // exact
  EXPECT_EQ(TTemperaturbereichTR029List().GetTemperaturbereich(20), nullptr);
}

TEST(Temperaturbereich, TwoTemperatureLookup) {
  TRanges r{{40, 24}, {80, 50}, {80, 60}, {120, 72}};
  // (40, 24) fails the short-term test, (80, 50) the long-term test; (120, 72) is wider.
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(60, 55)), (std::pair{80.0, 60.0}));
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(60, 40)), (std::pair{80.0, 50.0}));
  // Rounding noise on a range's temperatures still matches.
  EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(40.0 * (1 + 1e-13), 24.0 * (1 + 1e-13))),
            (std::pair{40.0, 24.0}));
  EXPECT_EQ(r.list.GetTemperaturbereich(130, 20), nullptr);
  EXPECT_EQ(TTemperaturbereichTR029List().GetTemperaturbereich(20, 10), nullptr);
}

TEST(Temperaturbereich, TwoTemperatureLookupDoesNotDependOnListOrder) {
  // Both cover (30, 20); the range with the lower short-term temperature is the narrower.
  TRanges forward{{40, 24}, {80, 20}};
  TRanges backward{{80, 20}, {40, 24}};
  EXPECT_EQ(Temperatures(forward.list.GetTemperaturbereich(30, 20)), (std::pair{40.0, 24.0}));
  EXPECT_EQ(Temperatures(backward.list.GetTemperaturbereich(30, 20)), (std::pair{40.0, 24.0}));
  // Same short-term temperature: the lower long-term one, whichever comes first.
  TRanges same{{80, 60}, {80, 50}};
  EXPECT_EQ(Temperatures(same.list.GetTemperaturbereich(60, 40)), (std::pair{80.0, 50.0}));
}

// The rule the two-temperature lookup follows, whatever the order of the list: of the ranges
// that cover both temperatures, the one with the lowest short-term temperature; among those
// equal in it, the lowest long-term temperature; among those equal in both, the first in the
// list. "Cover" and "equal" are taken with the tolerance of SameValue: values differing by at
// most max(1e-12, 1e-12 * the smaller magnitude) count as equal.
TEST(Temperaturbereich, TwoTemperatureLookupAtItsToleranceBoundary) {
  // (40, 24) covers up to 40 + 40e-12 and 24 + 24e-12; beyond that (80, 50) takes over.
  TRanges r{{40, 24}, {80, 50}};
  struct TCase {
    double Kurzzeit, Langzeit;
    std::pair<double, double> Expected;
  };
  const TCase cases[] = {
      {40 + 30e-12, 24, {40, 24}},
      {40 + 60e-12, 24, {80, 50}},
      {40, 24 + 18e-12, {40, 24}},
      {40, 24 + 36e-12, {80, 50}},
      {80 + 60e-12, 50 + 40e-12, {80, 50}},
      {80 + 100e-12, 50, {-1, -1}},
      {80, 50 + 60e-12, {-1, -1}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Temperatures(r.list.GetTemperaturbereich(c.Kurzzeit, c.Langzeit)), c.Expected)
        << c.Kurzzeit - 40 << " " << c.Langzeit - 24;

  // Short-term temperatures within 80e-12 of each other are equal: the lower long-term one
  // wins in either order. Further apart, the lower short-term one wins.
  for (double shift : {60e-12, 100e-12}) {
    const std::pair<double, double> expected = shift < 80e-12 ? std::pair{80 + shift, 50.0} : std::pair{80.0, 60.0};
    TRanges forward{{80, 60}, {80 + shift, 50}};
    TRanges backward{{80 + shift, 50}, {80, 60}};
    EXPECT_EQ(Temperatures(forward.list.GetTemperaturbereich(70, 40)), expected) << shift;
    EXPECT_EQ(Temperatures(backward.list.GetTemperaturbereich(70, 40)), expected) << shift;
  }
  // Equal in both within the tolerance: the first in the list.
  TRanges twins{{80, 50}, {80 + 10e-12, 50 - 10e-12}};
  EXPECT_EQ(twins.list.GetTemperaturbereich(70, 40), twins.store[0].get());
}

TEST(Temperaturbereich, AciBondStrengthBySelection) {
  TTemperaturbereichACI318 r;
  r.SetTau_Rk_cr_wf_ci(7.5);
  r.SetTau_Rk_cr_wf_pi(6.5);
  r.SetTau_Rk_ucr_sub_pi(11);
  r.SetTau_Rk_ucr_dry_ci(14);
  EXPECT_EQ(
      r.GetTau_Rk_cr(TACI_Inspection::inContinuous, TACI_ConcreteCondition::ccWaterFilledHoles),
      7.5);
  EXPECT_EQ(r.GetTau_Rk_cr(TACI_Inspection::inPeriodic, TACI_ConcreteCondition::ccWaterFilledHoles),
            6.5);
  EXPECT_EQ(r.GetTau_Rk_ucr(TACI_Inspection::inPeriodic, TACI_ConcreteCondition::ccSubmerged), 11);
  EXPECT_EQ(r.GetTau_Rk_ucr(TACI_Inspection::inContinuous, TACI_ConcreteCondition::ccDry), 14);
  EXPECT_EQ(r.GetTau_Rk_ucr(static_cast<TACI_Inspection>(2), TACI_ConcreteCondition::ccDry), 0);
  EXPECT_EQ(r.GetTau_Rk_cr(TACI_Inspection::inContinuous, static_cast<TACI_ConcreteCondition>(4)),
            0);
}

TEST(Temperaturbereich, AssignCopiesIndependentRanges) {
  auto source = std::make_unique<TRanges>(
      std::initializer_list<std::pair<double, double>>{{40, 24}, {80, 50}, {120, 72}});
  source->store[1]->SetTauRk_Trocken(9.5);
  source->store[1]->SetDuebel_ID(17);
  TTemperaturbereichTR029List copy;
  TTemperaturbereichTR029 unrelated;
  copy.Add(&unrelated);
  copy.Assign(source->list);
  copy.Assign(source->list);  // again: still three copies
  ASSERT_EQ(copy.Count(), 3u);
  EXPECT_FALSE(copy.Contains(source->store[1].get()));
  EXPECT_FALSE(copy.Contains(&unrelated));
  source.reset();  // the source ranges are gone; the copies stay
  EXPECT_DOUBLE_EQ(copy[1]->TauRk_Trocken(), 9.5);
  EXPECT_EQ(copy[1]->Duebel_ID(), 17);
  EXPECT_EQ(Temperatures(copy.GetTemperaturbereich(100)), (std::pair{120.0, 72.0}));
  EXPECT_TRUE(copy.Remove(copy[0]));  // frees the own copy
  EXPECT_EQ(copy.Count(), 2u);
}

TEST(Temperaturbereich, AssignAcrossClassesCopiesTheCommonPart) {
  TTemperaturbereichTR029Seismic seismic;
  seismic.SetID(3);
  seismic.SetDuebel_ID(8);
  seismic.SetKurzzeitTemperatur(80);
  seismic.SetLangzeitTemperatur(50);
  TTemperaturbereichTR029 r;
  r.SetTauRk_Trocken(12);
  r.Assign(seismic);
  EXPECT_EQ(r.ID(), 3);
  EXPECT_EQ(r.Duebel_ID(), 8);
  EXPECT_EQ(Temperatures(&r), (std::pair{80.0, 50.0}));
  EXPECT_EQ(r.TauRk_Trocken(), 12);

  TTemperaturbereichEN1992_4Adhesive adhesive, adhesiveCopy;
  adhesive.Setpsisus0(0.6);
  adhesive.SetDelta_V_Unendlich(0.3);
  adhesiveCopy.Assign(adhesive);
  EXPECT_EQ(adhesiveCopy.psisus0(), 0.6);
  EXPECT_EQ(adhesiveCopy.Delta_V_Unendlich(), 0.3);
}
