// A whole press of Calculate on a product database that holds data no calculation can use (the
// absurd-products fixture over the sample database): the spoilt anchors are not offered, the
// product readers name each of them with its field and value, and no candidate of either
// design method comes out adequate with a NaN anywhere in its result.

#include "anchor/data/tests/design_case_run.h"
#include "anchor/data/tests/result_json.h"

#include "calc/result.h"
#include "testing/absurd_products.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace app::design_case {
namespace {

using nlohmann::json;
using suite_testing::TAbsurdProduct;

constexpr int kGermany = 276, kUSA = 840;

// The data module gives each anchor the program-wide ID -(group * 100000 + database ID).
std::int32_t DatabaseID(const model::TCustomDuebel& aDuebel) { return (-aDuebel.ID()) % 100000; }

struct TAbsurdCase {
  const char* Name;
  const char* Sample;
  int Country;
  std::function<void(TAnchorPosition&)> SetUp;
};

void Shear(TAnchorPosition& p, double aKN) { p.Loads().V_uy().SetValueAndUnit(aKN, core::TForceUnit::fu_kN, true); }

const TAbsurdCase kCases[] = {
    {"tr029", "tr029_four_anchors_edge.tqp", kGermany, [](TAnchorPosition& p) { Shear(p, 5.0); }},
    {"aci318_14_imperial", "aci318_11_imperial.tqp", kUSA,
     [](TAnchorPosition& p) {
       p.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_14);
       Shear(p, 4.0);
     }},
    {"aci318_11_metric", "aci318_11_imperial.tqp", kUSA,
     [](TAnchorPosition& p) {
       p.SetUnitSystem(model::TUnitSystem::usMetric, false);
       Shear(p, 4.0);
     }},
};

void PrintTo(const TAbsurdCase& aCase, std::ostream* aOut) { *aOut << aCase.Name; }

// The database IDs of the case's candidates on aDatabase.
std::set<std::int32_t> CandidateIDs(TDesignCaseRun& aRun, const TAbsurdCase& aCase) {
  aRun.Prepare({aCase.Name, aCase.Sample, aCase.Country, aCase.SetUp});
  std::set<std::int32_t> ids;
  for (const model::TCustomDuebel* d : aRun.Candidates()) ids.insert(DatabaseID(*d));
  return ids;
}

// The paths of the NaN values below aValue.
std::vector<std::string> NaNs(const json& aValue, const std::string& aPath) {
  std::vector<std::string> paths;
  Walk(aValue, aPath, "", [&](const std::string& path, const std::string&, const json& v) {
    if ((v.is_string() && v.get_ref<const std::string&>() == "NaN") || (v.is_number_float() && std::isnan(v.get<double>())))
      paths.push_back(path);
  });
  return paths;
}

class AbsurdProducts : public ::testing::TestWithParam<TAbsurdCase> {};

TEST_P(AbsurdProducts, NoSpoiltAnchorIsOfferedAndNoCandidatePassesWithANaN) {
  const TAbsurdCase& c = GetParam();
  const std::vector<TAbsurdProduct> absurd = suite_testing::AbsurdProducts();
  std::set<std::int32_t> sound;
  {
    TDesignCaseRun run(c.Country);
    sound = CandidateIDs(run, c);
  }
  // The fixture spoils candidates of this case: the case is a test of the readers' check.
  const auto spoilt = std::count_if(absurd.begin(), absurd.end(), [&](const TAbsurdProduct& a) { return sound.count(a.ID); });
  ASSERT_GT(spoilt, 0) << "no candidate of " << c.Name << " is spoilt by the fixture";

  const TSampleDatabaseCopy database(suite_testing::AbsurdProductsScript());
  TDesignCaseRun run(c.Country, database.Path());
  const std::set<std::int32_t> offered = CandidateIDs(run, c);
  const std::vector<std::string> log = run.DM().DuebelDBReader()->ErrorLog();
  for (const TAbsurdProduct& a : absurd) {
    if (!sound.count(a.ID)) continue;
    SCOPED_TRACE(a.Logged);
    EXPECT_EQ(offered.count(a.ID), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), a.Logged), 1);
  }
  ASSERT_FALSE(offered.empty());

  ASSERT_NO_THROW(run.Calculate());
  const calc::TResult& result = *run.DM().Result();
  const json doc = ResultDocument(result);
  const calc::TDuebelResultList& results = *result.DuebelResultList();
  ASSERT_EQ(static_cast<std::size_t>(results.Count()), offered.size());
  for (int i = 0; i < results.Count(); ++i) {
    const calc::TDuebelResult& r = *results[i];
    const std::string who = doc["Candidates"][i]["Anchor"].get<std::string>();
    const std::vector<std::string> nans = NaNs(doc["Candidates"][i], "Candidates[" + std::to_string(i) + "]");
    if (r.IsAdequate() || r.IsValid() || r.IsAcceptable()) {
      EXPECT_TRUE(nans.empty()) << who << " passes with " << nans.front();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DesignCases, AbsurdProducts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TAbsurdCase>& aInfo) { return std::string(aInfo.param.Name); });

}  // namespace
}  // namespace app::design_case
