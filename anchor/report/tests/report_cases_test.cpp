// The design cases of cases/ loaded and calculated through the calculation thread and the built
// libraries of bin/lib on the sample product database, as the report gets them.
// SUITE_UPDATE_REFERENCE=1 writes the project files anew from their samples (report_cases.h).

#include "anchor/report/tests/report_cases.h"

#include "calc/custom_nachweis.h"
#include "calc/schnittkraft.h"
#include "testing/picture_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace anchor::report::test {
namespace {

using app::design_case::TDesignCaseRun;

class ReportCaseCalculation : public ::testing::TestWithParam<std::string> {};

TEST_P(ReportCaseCalculation, LoadsAndGivesPerformedVerificationsWithFiniteUtilisations) {
  const TReportCase& c = CaseNamed(GetParam());
  TDesignCaseRun run(c.Country);
  if (suite::testing::UpdateReferences()) WriteCaseFile(run, c);
  const calc::TDuebelResult* result = LoadAndCalculate(run, c);
  const TAnchorPosition& p = *run.DM().GetCurrentPosition();
  ASSERT_NE(result->CustomDuebel(), nullptr);
  EXPECT_EQ(DatabaseID(*result->CustomDuebel()), c.AnchorID);

  const calc::TLastKombination* governing = Governing(*result);
  ASSERT_NE(governing, nullptr);
  ASSERT_NE(governing->LastfallResult(), nullptr);
  const calc::TLastfallResult& lastfall = *governing->LastfallResult();
  ASSERT_NE(lastfall.FNachweise, nullptr);
  int performed = 0;
  const calc::TCustomNachweis* steel = nullptr;  // steel failure under tension
  for (const calc::TCustomNachweis* n : *lastfall.FNachweise) {
    if (!n->NachweisGefuehrt()) continue;
    ++performed;
    if (n->ClassType().ClassName == "TNachweisStahlVersagenSeismicTR029" ||
        n->ClassType().ClassName == "TSteelFailureSeismicTension_ACI318_11")
      steel = n;
    EXPECT_TRUE(std::isfinite(n->FEta)) << n->ClassType().ClassName;
    EXPECT_GE(n->FEta, 0.0) << n->ClassType().ClassName;
  }
  EXPECT_GE(performed, 3);

  // The anchor forces by hand (kN, the libraries' unit in every unit system).
  ASSERT_NE(lastfall.FSchnittkraftList, nullptr);
  const calc::TSchnittkraefte* forces = lastfall.FSchnittkraftList->GetDefaultSchnittkraft();
  ASSERT_NE(forces, nullptr);
  std::vector<double> tension;
  double shear = 0;
  for (const calc::TSchnittkraft* f : *forces) {
    tension.push_back(f->N());
    shear += f->Vy();
  }
  std::sort(tension.begin(), tension.end());
  if (p.DesignMethod() == model::TVerfahrenSelect::veTR029) {
    // Equilibrium of the plate (kN): the anchors' tension less the concrete's compression is
    // N = 20 kN; the shear of the anchors adds up to V_y = 5 kN. The moment about z lifts one
    // row: two anchors above N/4 = 5 kN, two below.
    ASSERT_EQ(tension.size(), 4u);
    double sum = 0;
    for (double n : tension) sum += n;
    EXPECT_NEAR(sum + forces->FBetonKraft, 20.0, 1e-6);  // compression counts negative
    EXPECT_LT(tension[1], 5.0);
    EXPECT_GT(tension[2], 5.0);
    // Steel failure, C2: N_Rd,s,seis = α_gap · α_seis · N_Rk,s,seis / γ_Ms = 1 · 1 · 78 kN / 1.5
    // = 52 kN (VAR M16 of the sample database); the most loaded anchor governs.
    ASSERT_NE(steel, nullptr);
    EXPECT_NEAR(steel->FEta, 100.0 * tension.back() / 52.0, 1e-9);
    EXPECT_NEAR(std::abs(shear), 5.0, 1e-6);
    EXPECT_TRUE(p.Material().IsCracked());
    EXPECT_TRUE(p.Seismic().IsSeismicEU());
    EXPECT_EQ(p.Seismic().PerformanceCategoryEU(), model::TErdbebenLeistungskategorieType::elktC2);
  } else {
    // U.S. customary forces (lb): two anchors, no moment: N_i = 2.5 kip / 2 = 1250 lb each,
    // V_i = 1 kip / 2 = 500 lb each.
    ASSERT_EQ(tension.size(), 2u);
    EXPECT_NEAR(tension.front(), 1250.0, 1e-6);
    EXPECT_NEAR(tension.back(), 1250.0, 1e-6);
    EXPECT_NEAR(std::abs(shear), 1000.0, 1e-6);
    // Steel strength in tension: φ N_sa = 0.75 · 8230 lb = 6172.5 lb (1/2" rod of the sample
    // database, ductile steel element); η = 1250 / 6172.5 = 20.2511 %.
    ASSERT_NE(steel, nullptr);
    EXPECT_NEAR(steel->FEta, 100.0 * 1250.0 / (0.75 * 8230.0), 1e-9);
    EXPECT_EQ(p.GetUnitSystem(), model::TUnitSystem::usImperial);
    EXPECT_EQ(p.DesignMethodACI318(), model::TDesignMethodACI318Type::dmACI318_11);
    EXPECT_EQ(p.Seismic().CategoryACI(), model::TACI_SeismicCategory::scD);
    EXPECT_TRUE(p.Loads().SustainedLoad());
  }
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportCaseCalculation, ::testing::Values("tr029_case", "aci318_case"),
                         [](const auto& aInfo) { return aInfo.param; });

}  // namespace
}  // namespace anchor::report::test
