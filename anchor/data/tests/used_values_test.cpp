// Which values a design case uses, held against the calculation: over every number of the
// input pages and the kinds of case (plate or none, stand-off or none, the arrangements turned
// and not, TR 029 and ACI 318), a value the case does not use changes nothing in the calculated
// result when set far beyond its limits, and a value it uses is named by the load check. The
// pages show a field exactly for the used values (the window tests hold that side).

#include "anchor/data/tests/design_case_run.h"

#include "app/project/anchor_project.h"
#include "app/project/page_values.h"
#include "calc/result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::design_case {
namespace {

using model::TAnchorArrangement;
using model::TDuebelBiegungType;

constexpr int kGermany = 276, kUSA = 840;
constexpr const char* kTR029 = "tr029_four_anchors_edge.tqp";
constexpr const char* kACI318 = "aci318_11_imperial.tqp";

struct TCaseKind {
  const char* Name;
  friend void PrintTo(const TCaseKind& aKind, std::ostream* aOut) { *aOut << aKind.Name; }
  const char* Sample;
  int Country;
  std::function<void(TAnchorPosition&)> SetUp;
};

void NoPlate(TAnchorPosition& p) {
  p.Geometry().AnchorGroup().SetArrangement(TAnchorArrangement::da1_0);
  p.Geometry().AnchorPlate().SetVisible(false);
}

std::function<void(TAnchorPosition&)> Arrangement(TAnchorArrangement aArrangement, double aAngle) {
  return [=](TAnchorPosition& p) {
    p.Geometry().AnchorGroup().SetArrangement(aArrangement);
    if (aAngle != 0.0) p.Geometry().AnchorGroup().SetRotationAngle(aAngle);
  };
}

const TCaseKind kKinds[] = {
    {"TR029Plate", kTR029, kGermany, {}},
    {"TR029StandOffWithClamping", kTR029, kGermany,
     [](TAnchorPosition& p) { p.Geometry().AnchorPlate().SetStandOffType(TDuebelBiegungType::dbtAbstandMitKlemmung); }},
    // The window's path: a stand-off chosen, then the plate unticked; the type stays stored.
    {"TR029NoPlateWithAStoredStandOff", kTR029, kGermany,
     [](TAnchorPosition& p) {
       p.Geometry().AnchorPlate().SetStandOffType(TDuebelBiegungType::dbtAbstandMitKlemmung);
       NoPlate(p);
     }},
    {"TR029PairAligned", kTR029, kGermany, Arrangement(TAnchorArrangement::da2_0, 0.0)},
    {"TR029PairTurned", kTR029, kGermany, Arrangement(TAnchorArrangement::da2_0, 90.0)},
    {"TR029ThreeAligned", kTR029, kGermany, Arrangement(TAnchorArrangement::da3_0, 0.0)},
    {"TR029SixTurned", kTR029, kGermany, Arrangement(TAnchorArrangement::da6_0, 90.0)},
    {"TR029SeismicC2OwnDisplacements", kTR029, kGermany,
     [](TAnchorPosition& p) {
       TSeismic& s = p.Seismic();
       s.SetIsSeismicEU(true);
       s.SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC2);
       s.SetSourceOfDLSValuesEU(model::TErdbebenVerfahrenType::evtCustom);
     }},
    {"ACI318Plate", kACI318, kUSA, {}},
    {"ACI318NoPlate", kACI318, kUSA, NoPlate},
};

// A value far beyond the row's limits: five times the farther limit, on its side.
double FarBeyond(const TPageValue& aRow, model::TUnitSystem aUnitSystem) {
  const std::optional<TValueRange> range = PageValueRange(aRow, aUnitSystem);
  return std::fabs(range->Max) >= std::fabs(range->Min) ? 5.0 * range->Max : 5.0 * range->Min;
}

// The first few differences of two result documents, for the failure message.
std::string Differences(const nlohmann::json& aExpected, const nlohmann::json& aActual) {
  std::string text;
  int shown = 0;
  for (const auto& op : nlohmann::json::diff(aExpected, aActual)) {
    if (++shown > 3) break;
    text += op.dump().substr(0, 300) + "\n";
  }
  return text;
}

// What a result says to the engineer: per candidate, each verification carried out with its
// utilisation, the messages of the run and of each candidate.
struct TOutcome {
  std::vector<std::string> Messages;
  std::vector<std::pair<std::string, double>> Verifications;  // candidate and class, utilisation
};
TOutcome OutcomeOf(const nlohmann::json& aDocument) {
  TOutcome outcome;
  for (const auto& m : aDocument["Messages"]) outcome.Messages.push_back(m.get<std::string>());
  for (const auto& candidate : aDocument["Candidates"]) {
    const std::string anchor = candidate["Anchor"].get<std::string>();
    const nlohmann::json& result = candidate["Result"];
    if (const auto list = result.find("FPlausibilityList"); list != result.end() && list->contains("@Items"))
      for (const auto& item : (*list)["@Items"]) outcome.Messages.push_back(anchor + ": " + item.value("FText", ""));
    if (!result.contains("FLastkombinationen")) continue;
    for (const auto& combination : result["FLastkombinationen"]["@Items"])
      for (const auto& loadCase : combination["FLastfallResultList"]["@Items"])
        for (const auto& v : loadCase["FNachweise"]["@Items"])
          if (v.value("FNachweisGefuehrt", false))
            outcome.Verifications.emplace_back(anchor + " " + v["@Type"].get<std::string>(), v["FEta"].get<double>());
  }
  return outcome;
}
// Whether two results say the same within a relative 1E-4 of each utilisation.
::testing::AssertionResult SameOutcome(const nlohmann::json& aExpected, const nlohmann::json& aActual) {
  const TOutcome e = OutcomeOf(aExpected), a = OutcomeOf(aActual);
  if (e.Messages != a.Messages) {
    auto failure = ::testing::AssertionFailure() << "other messages:";
    for (const std::string& m : e.Messages) failure << "\n  was: " << m;
    for (const std::string& m : a.Messages) failure << "\n  now: " << m;
    return failure;
  }
  if (e.Verifications.size() != a.Verifications.size())
    return ::testing::AssertionFailure() << e.Verifications.size() << " verifications, now " << a.Verifications.size();
  for (std::size_t i = 0; i < e.Verifications.size(); ++i) {
    const auto& [name, eta] = e.Verifications[i];
    if (a.Verifications[i].first != name || std::fabs(a.Verifications[i].second - eta) > 1e-4 * std::fabs(eta) + 1e-9)
      return ::testing::AssertionFailure() << name << " " << eta << " %, now " << a.Verifications[i].first << " "
                                           << a.Verifications[i].second << " %";
  }
  return ::testing::AssertionSuccess();
}

// The plate's outline stays in the calculation when the plate is hidden (it bears a compressive
// N); the resulting-forces search then ends a little elsewhere for another size (an anchor force
// of 4.99995 kN for 5 kN, verifications listed but not carried out), which changes no
// verification carried out and no message. Those rows are held to the outcome, not to the text.
bool IsHiddenPlateSize(const TPageValue& aRow, const TAnchorPosition& aCase) {
  return !aCase.Geometry().AnchorPlate().Visible() &&
         (aRow.Tag == tagPlateWidth || aRow.Tag == tagPlateLength || aRow.Tag == tagPlateWidth2);
}

// Whether the case uses the member a row writes: two rows may show one member (a round plate's
// diameter is its width).
bool IsMemberUsed(const TPageValue& aRow, const TAnchorPosition& aCase) {
  for (const TPageValue& row : PageValues())
    if (std::string_view(row.Member) == aRow.Member && IsPageValueUsed(row, aCase)) return true;
  return false;
}

// The result of the prepared case's first two candidates: enough to see what a value does, and
// the run stays short.
nlohmann::json Calculate(TDesignCaseRun& aRun) {
  std::vector<model::TCustomDuebel*> candidates = aRun.Candidates();
  if (candidates.size() > 2) candidates.resize(2);
  aRun.Calculate(candidates);
  return ResultDocument(*aRun.DM().Result());
}

class UsedValues : public ::testing::TestWithParam<TCaseKind> {};

TEST_P(UsedValues, AnUnusedValueChangesNothingAUsedOneIsNamed) {
  const TCaseKind& kind = GetParam();
  TDesignCaseRun run(kind.Country);
  run.Load(kSamples / kind.Sample, kind.SetUp);
  ASSERT_FALSE(run.Candidates().empty());
  const nlohmann::json baseline = Calculate(run);
  ASSERT_FALSE(baseline["Candidates"].empty());

  for (const TPageValue& row : PageValues()) {
    if (!row.Get || row.Limits == TValueLimits::None) continue;
    SCOPED_TRACE(row.Member);
    run.Load(kSamples / kind.Sample, kind.SetUp);
    TAnchorPosition& p = *run.DM().GetCurrentPosition();
    const model::TUnitSystem system = p.GetUnitSystem();
    const bool used = IsMemberUsed(row, p);
    const bool hiddenPlate = IsHiddenPlateSize(row, p);
    row.Set(p, FarBeyond(row, system));
    const std::vector<std::string> named =
        ValuesBeyondLimits(*run.DM().Project(), "case.tqp", run.DM().Project()->LoadedOldFormat());
    if (used) {
      // Named with its place: the window holds the calculation back on it.
      EXPECT_EQ(named.size(), 1u);
      if (!named.empty()) {
        EXPECT_NE(named[0].find(std::string(".") + row.Member + ":"), std::string::npos) << named[0];
      }
      continue;
    }
    EXPECT_EQ(named, std::vector<std::string>{});
    // The calculation as if the value were not there.
    const nlohmann::json result = Calculate(run);
    if (hiddenPlate) {
      EXPECT_TRUE(SameOutcome(baseline, result));
    } else {
      EXPECT_TRUE(result == baseline) << Differences(baseline, result);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfCase, UsedValues, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TCaseKind>& aInfo) { return aInfo.param.Name; });

// A hidden plate keeps its outline for the calculation, and with no moment and no eccentricity
// its size changes no verification carried out: in tension 10 x 10 mm and 5000 x 5000 mm, in
// compression 100 x 100 mm and 5000 x 5000 mm (see IsHiddenPlateSize for what does differ). A
// hidden plate of 10 x 10 mm under a compressive 5 kN (50 N/mm² under the plate) is the one
// size that does tell: the anchor forces are "not possible" there, and the candidate is not
// calculated, which is on the safe side.
TEST(UsedValuesHiddenPlate, ItsSizeChangesNoVerificationInTensionOrCompression) {
  TDesignCaseRun run(kGermany);
  struct TRow {
    double N;  // kN
    double Small, Large;  // mm
  };
  for (const TRow& row : {TRow{5.0, 10.0, 5000.0}, TRow{-5.0, 100.0, 5000.0}}) {
    SCOPED_TRACE(row.N);
    std::vector<nlohmann::json> results;
    for (const double size : {row.Small, row.Large}) {
      run.Load(kSamples / kTR029, [&](TAnchorPosition& p) {
        NoPlate(p);
        p.Geometry().AnchorPlate().Width().SetValueAndUnit(size, core::TLengthUnit::lu_mm, true);
        p.Geometry().AnchorPlate().Length().SetValueAndUnit(size, core::TLengthUnit::lu_mm, true);
        p.Loads().N_u().SetValueAndUnit(row.N, core::TForceUnit::fu_kN, true);
      });
      results.push_back(Calculate(run));
    }
    EXPECT_TRUE(SameOutcome(results[0], results[1]));
    // Tension is carried: the outcome is not empty.
    if (row.N > 0) {
      EXPECT_FALSE(OutcomeOf(results[0]).Verifications.empty());
    }
  }
}

}  // namespace
}  // namespace app::design_case
