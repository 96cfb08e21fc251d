// An ACI 318-14 design case calculated by the calculation thread against the real libraries:
// the resulting-forces library first, then lib/AnchorEngine.ACI318.so, over the mechanical and
// adhesive anchors of the sample product database, in U.S. customary and in metric units.

#include "engines/aci318/tests/sample_range.h"
#include "engines/aci318/tests/thread_run_aci318.h"

#include "app/project/anchor_position.h"
#include "calc/calc_libraries.h"
#include "calc/calc_thread.h"
#include "calc/engine_exports.h"
#include "calc/nachweise_aci318.h"
#include "calc/result.h"
#include "calc/tests/test_queue.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_aci318_adhesive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using namespace calc;

struct TCandidate {
  bool adhesive = false;
  bool calculated = false;
  std::vector<std::string> notes;
  std::vector<std::string> classes;  // of the first combination's verifications, carried out
  double maxEta = 0.0;
  double hef = 0.0;  // optimised depth, in the case's unit
  bool rejected = false;  // an Error or worse in the plausibility list
  int verifications = 0;  // over every combination
};

struct TVerificationCheck {
  std::string ClassName;
  double Eta, Capacity;
  bool Carried, Seismic;
  bool Adhesive;  // of the candidate
};

std::vector<TCandidate> RunDesignCase(model::TUnitSystem aUnits, const std::function<void(app::TAnchorPosition&)>& aSetUp,
                                      std::vector<TVerificationCheck>* aAll = nullptr) {
  engines::aci318::test_support::TSampleRangeACI318 range(aUnits);
  std::vector<TCandidate> candidates;
  const auto collect = [&](TCalcThread& t) {
    EXPECT_FALSE(t.Failed()) << t.FailureMessage();
    for (const TDuebelResult* r : *t.CalcResult()->DuebelResultList()) {
      TCandidate c;
      c.adhesive = dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(r->CustomDuebel()) != nullptr;
      c.calculated = r->IsCalculated();
      for (const TDuebelPlausibilityItem* item : *r->PlausibilityList()) {
        c.notes.push_back(item->Text());
        c.rejected = c.rejected || item->Severity() >= TSeverityType::Error;
      }
      for (const TLastKombination* k : *r->LastKombinationen())
        c.verifications += k->LastfallResult()->FNachweise->Count();
      if (aAll)
        for (const TLastKombination* k : *r->LastKombinationen())
          for (const TCustomNachweis* v : *k->LastfallResult()->FNachweise)
            aAll->push_back({std::string(v->ClassType().ClassName), v->eta(), v->FCapacity, v->NachweisGefuehrt(),
                             v->IsSeismic(), c.adhesive});
      if (const TLastKombination* k = r->LastKombinationen()->First())
        for (const TCustomNachweis* v : *k->LastfallResult()->FNachweise)
          if (v->NachweisGefuehrt()) {
            c.classes.emplace_back(v->ClassType().ClassName);
            c.maxEta = std::max(c.maxEta, v->eta());
          }
      c.hef = r->HefOptimiert().StoredValue();
      candidates.push_back(c);
    }
  };
  engines::aci318::test_support::RunACI318Thread(aUnits, aSetUp, range.Candidates(), collect);
  return candidates;
}

TEST(ACI318Thread, TheCalculationThreadVerifiesTheSampleRangeInBothUnitSystems) {
  // 5 kN (1124 lbf) centric tension, no shear: every candidate ends with its steel, breakout and
  // pull-out (mechanical) or bond (adhesive) verification of ACI 318-14, each carried out.
  for (model::TUnitSystem units : {model::TUnitSystem::usImperial, model::TUnitSystem::usMetric}) {
    SCOPED_TRACE(static_cast<int>(units));
    const std::vector<TCandidate> candidates = RunDesignCase(units, [](app::TAnchorPosition& p) {
      p.Loads().N_u().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
    });
    ASSERT_EQ(candidates.size(), 14u);
    int adhesive = 0;
    for (const TCandidate& c : candidates) {
      std::string notes;
      for (const std::string& n : c.notes) notes += n + "\n";
      EXPECT_TRUE(c.calculated) << notes;
      for (const std::string& n : c.notes) EXPECT_EQ(n.find("Not verified"), std::string::npos) << n;
      const std::vector<std::string> expected =
          c.adhesive ? std::vector<std::string>{"TSteelFailureTension_ACI318_14", "TConcreteBreakoutTension_ACI318_14",
                                                "TBondStrengthFailure_ACI318_14"}
                     : std::vector<std::string>{"TSteelFailureTension_ACI318_14", "TConcreteBreakoutTension_ACI318_14",
                                                "TPulloutFailureTension_ACI318_14"};
      EXPECT_EQ(c.classes, expected) << notes;
      EXPECT_GT(c.maxEta, 0.0);
      EXPECT_LE(c.maxEta, 100.0) << "5 kN fit every sample anchor";
      EXPECT_GT(c.hef, 0.0);
      adhesive += c.adhesive;
    }
    EXPECT_EQ(adhesive, 7);
  }
}

// One design case of the sweep below: units, edition, edges, seismic category, cracked.
struct TSweepCase {
  model::TUnitSystem Units;
  model::TDesignMethodACI318Type Edition;
  bool Edges;
  model::TACI_SeismicCategory Category;
  bool Cracked;
};

std::vector<TSweepCase> SweepCases() {
  using model::TDesignMethodACI318Type;
  std::vector<TSweepCase> cases;
  for (model::TUnitSystem units : {model::TUnitSystem::usImperial, model::TUnitSystem::usMetric})
    for (auto edition : {TDesignMethodACI318Type::dmACI318_08, TDesignMethodACI318Type::dmACI318_11,
                         TDesignMethodACI318Type::dmACI318_14})
      for (bool edges : {false, true})
        for (auto category : {model::TACI_SeismicCategory::scA, model::TACI_SeismicCategory::scD})
          for (bool cracked : {false, true}) {
            // The static forms do not depend on cracking here.
            if (cracked && category != model::TACI_SeismicCategory::scD) continue;
            cases.push_back({units, edition, edges, category, cracked});
          }
  return cases;
}

std::string SweepCaseName(const TSweepCase& c) {
  const char* edition = c.Edition == model::TDesignMethodACI318Type::dmACI318_08   ? "08"
                        : c.Edition == model::TDesignMethodACI318Type::dmACI318_11 ? "11"
                                                                                   : "14";
  return std::string(c.Units == model::TUnitSystem::usMetric ? "Metric_" : "Imperial_") + edition +
         (c.Edges ? "_TwoEdges_" : "_NoEdge_") + (c.Category == model::TACI_SeismicCategory::scD ? "D" : "A") +
         (c.Cracked ? "_Cracked" : "");
}

// The test's name says the case; gtest would print the bytes of the structure.
void PrintTo(const TSweepCase& aCase, std::ostream* aOut) { *aOut << SweepCaseName(aCase); }

// Each design case of the sweep is a test of its own: the cases are independent, and together
// they took over a minute under the sanitizers.
class EverySampleAnchorRunsEveryDesignCase : public ::testing::TestWithParam<TSweepCase> {};

TEST_P(EverySampleAnchorRunsEveryDesignCase, WithoutAZeroCapacityPassing) {
  // Every edition, no edge or two edges at 60 mm, seismic design category A or D, tension with
  // shear, uncracked and (seismic) cracked concrete: the calculation ends, no utilisation is NaN, and no
  // verification with a zero capacity is carried out with a passing utilisation.
  // Category D makes the thread's combination a seismic one: every candidate that is calculated
  // is verified with the seismic forms (steel, edge and pry-out in shear) of its edition.
  // A candidate without any verification has been rejected before the calculation with an
  // error that says why: 60 mm is below the c_min of most sample anchors, and adhesive anchors
  // are not approved for seismic loads in uncracked concrete.
  using model::TDesignMethodACI318Type;
  const auto suffix = [](TDesignMethodACI318Type aEdition) {
    return aEdition == TDesignMethodACI318Type::dmACI318_08 ? std::string("_08")
           : aEdition == TDesignMethodACI318Type::dmACI318_11 ? std::string("_11")
                                                              : std::string("_14");
  };
  const auto [units, edition, edges, category, cracked] = GetParam();
  const bool seismic = category == model::TACI_SeismicCategory::scD;
  SCOPED_TRACE(std::to_string(static_cast<int>(units)) + " " + std::to_string(static_cast<int>(edition)) +
               (edges ? " edges " : " ") + (seismic ? "D" : "A") + (cracked ? " cracked" : ""));
  std::vector<TVerificationCheck> all;
  const std::vector<TCandidate> candidates = RunDesignCase(
      units,
      // The parameters by name: clang 14 does not yet capture structured bindings.
      [&, edition = edition, category = category, cracked = cracked, edges = edges](app::TAnchorPosition& p) {
        p.SetDesignMethodACI318(edition);
        p.Seismic().SetCategoryACI(category);
        p.Material().SetIsCracked(cracked);
        p.Loads().N_u().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
        p.Loads().V_uy().SetValueAndUnit(3.0, core::TForceUnit::fu_kN, true);
        if (!edges) return;
        app::TConcrete& c = p.Geometry().Concrete();
        c.SetEdgeLeft(true);
        c.SetEdgeBottom(true);
        c.EdgeDistanceLeft().SetValueAndUnit(60.0, core::TLengthUnit::lu_mm, true);
        c.EdgeDistanceBottom().SetValueAndUnit(60.0, core::TLengthUnit::lu_mm, true);
      },
      &all);
  EXPECT_EQ(candidates.size(), 14u);
  int calculated = 0;
  for (const TCandidate& c : candidates) {
    std::string notes;
    for (const std::string& n : c.notes) notes += n + "\n";
    if (c.verifications == 0) {
      EXPECT_TRUE(c.rejected && !c.calculated) << "nothing verified, nothing said";
    } else {
      EXPECT_TRUE(c.calculated) << notes;
    }
    if (seismic && c.adhesive && !cracked) {
      EXPECT_TRUE(c.rejected) << "adhesive, seismic, uncracked";
    }
    calculated += c.calculated;
  }
  if (!edges) {
    EXPECT_GT(calculated, 0);
  }
  std::set<std::string> classes;
  for (const TVerificationCheck& v : all) {
    EXPECT_FALSE(std::isnan(v.Eta)) << v.ClassName;
    EXPECT_FALSE(std::isnan(v.Capacity)) << v.ClassName;
    // The interaction has no capacity of its own.
    if (v.Carried && !(v.Capacity > 0.0) && v.ClassName.find("Interaktion") == std::string::npos) {
      EXPECT_TRUE(v.Eta < 0.0 || v.Eta > 100.0) << v.ClassName << " passes with capacity " << v.Capacity;
    }
    // A seismic combination is verified with the seismic forms only, a static one with none.
    EXPECT_EQ(v.Seismic, seismic) << v.ClassName;
    if (v.Carried) classes.insert(v.ClassName);
  }
  // The governing shear verifications of every kind of anchor that was calculated.
  const std::string ed = suffix(edition);
  const auto kindCalculated = [&](bool aAdhesive) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const TCandidate& c) { return c.calculated && c.adhesive == aAdhesive; });
  };
  std::vector<std::string> expected;
  for (const bool adhesive : {false, true}) {
    if (!kindCalculated(adhesive)) continue;
    const std::string kind = adhesive ? "Adhesive" : "Mechanical";
    expected.push_back("TPryoutFailure_Group_" + kind + (seismic ? "_Seismic" : "") + "_ACI318" + ed);
    expected.push_back(!seismic   ? "TSteelFailureShear_ACI318" + ed
                       : adhesive ? "TSteelFailure_Adhesive_SeismicShear_ACI318" + ed
                                  : "TSteelFailure_Mechanic_SeismicShear_ACI318" + ed);
    if (edges) expected.push_back(std::string("TConcreteEdgeFailure") + (seismic ? "_Seismic" : "") + "_ACI318" + ed);
  }
  if (seismic && cracked) {
    EXPECT_TRUE(kindCalculated(true)) << "adhesive anchors are calculated seismic";
  }
  for (const std::string& name : expected) EXPECT_TRUE(classes.contains(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(ACI318Thread, EverySampleAnchorRunsEveryDesignCase, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<TSweepCase>& aInfo) { return SweepCaseName(aInfo.param); });

}  // namespace
