// One design case per kind of product of the sample database, calculated as one press of
// Calculate (the data module, the calculation thread, the built libraries of bin/lib), checked
// against every capacity and utilisation worked by hand from the product's database values.
//
// Every case is one anchor in the middle of a thick member without edges, so that the projected
// areas are those of the single anchor and every ψ of an edge, a group or an eccentricity is 1.
// The ACI 318 cases carry tension only (their shear steps do not enter the hand values).

#include "anchor/data/tests/design_case_run.h"

#include "calc/custom_nachweis.h"
#include "calc/result.h"
#include "model/records/product_lists.h"
#include "model/records/product_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace app::design_case {
namespace {

using model::TUnitSystem;

constexpr double kTolerance = 0.005;  // 0.5 % of the hand value

struct TExpected {
  const char* ClassName;
  double Capacity;  // kN (TR 029, ACI 318 metric) or lbf (ACI 318 imperial)
  double Eta;       // %
};

struct THandCase {
  const char* Name;
  const char* Sample;
  int Country;
  std::int32_t DatabaseID;  // the product, as the database numbers it
  std::function<void(TAnchorPosition&)> SetUp;
  std::vector<TExpected> Verifications;  // every verification carried out, none other
};

void OneAnchorInAThickMember(TAnchorPosition& p, double aThicknessMM) {
  p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da1_0);
  TConcrete& c = p.Geometry().Concrete();
  c.SetEdgeLeft(false);
  c.SetEdgeRight(false);
  c.SetEdgeBottom(false);
  c.SetEdgeTop(false);
  c.Thickness().SetValueAndUnit(aThicknessMM, core::TLengthUnit::lu_mm, true);
  p.Material().SetIsCracked(true);
}

// TR 029: C20/25 (fck,cube = 25, ψc = 1), cracked, range 80/50 °C of the sample, h = 300 mm,
// N = 5 kN and V = 5 kN on the anchor.
void TR029Case(TAnchorPosition& p) {
  OneAnchorInAThickMember(p, 300.0);
  p.Material().SetEC_CompressiveStrength(model::TMemberStrengthClassType::C20_25);
  p.Loads().N_u().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
  p.Loads().V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
}

// ACI 318-11: f'c = 4000 psi (27.579 N/mm²), cracked, periodic inspection, dry concrete,
// h = 300 mm, tension only.
std::function<void(TAnchorPosition&)> ACICase(TUnitSystem aUnits, double aTension, core::TForceUnit aUnit) {
  return [=](TAnchorPosition& p) {
    p.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
    p.SetUnitSystem(aUnits, false);
    OneAnchorInAThickMember(p, 300.0);
    p.Material().SetACI_CompressiveStrength(model::TACI_ConcreteCompressiveStrength::ccs4000);
    p.Material().SetACI_Inspection(model::TACI_Inspection::inPeriodic);
    p.Material().SetACI_ConcreteCondition(model::TACI_ConcreteCondition::ccDry);
    p.Loads().N_u().SetValueAndUnit(aTension, aUnit, true);
    p.Loads().V_uy().SetValueAndUnit(0.0, aUnit, true);
    // Range A of the adhesive anchors in the case's own unit: 110/75 °F, or 43/24 °C as the metric
    // data set states it (110 °F itself is 43.3 °C, which only range B covers).
    const bool metric = aUnits == TUnitSystem::usMetric;
    const auto unit = metric ? core::TTemperatureUnit::tu_GradCelsius : core::TTemperatureUnit::tu_GradFahrenheit;
    p.Material().MaxShortTermTemperature().SetValueAndUnit(metric ? 43.0 : 110.0, unit, true);
    p.Material().MaxLongTermTemperature().SetValueAndUnit(metric ? 24.0 : 75.0, unit, true);
  };
}

// clang-format off
const THandCase kCases[] = {
    // VBA M12 (103), cracked: hef = 71 (fixed, hefmax = hef), dnom = 12, NRk,s = 40, γMs = 1.5,
    // τRk = 5.5 (uncracked twin 153: 8.0), γMp = γMc = 1.5, VRk,s = 37.1, γMs,V = 1.25, k = 2,
    // γMcp = 1.5.
    {"TR029 mechanical, VBA M12", "tr029_four_anchors_edge.tqp", 276, 103, TR029Case, {
        // NRd,s = 40 / 1.5 = 26.667; 5 / 26.667 = 18.75 %
        {"TNachweisStahlversagenTR029", 26.6667, 18.750},
        // NRk,p = π·12·71·5.5·1.0 / 1000 = 14.7215 (scr,Np = min(3·71, 20·12·√(8/7.5)) = 213,
        // one anchor: every ψ = 1); / 1.5 = 9.8143; 5 / 9.8143 = 50.946 %
        {"TNachweisHerausziehenBetonausbruchTR029", 9.8143, 50.946},
        // NRk,c = 7.2·√25·71^1.5 / 1000 = 7.2·5·598.257 / 1000 = 21.537; / 1.5 = 14.358; 34.823 %
        {"TNachweisBetonausbruchTR029", 14.3582, 34.823},
        // VRd,s = 37.1 / 1.25 = 29.68; 5 / 29.68 = 16.846 %
        {"TNachweisStahlversagenVTR029", 29.680, 16.846},
        // VRk,cp = k·min(NRk,p; NRk,c) = 2·14.7215 = 29.443; / 1.5 = 19.629; 5 / 19.629 = 25.473 %
        {"TNachweisPryoutGruppeTR029", 19.6287, 25.473},
        // βN = 50.946 (pull-out), βV = 25.473 (pry-out), concrete decides: min(βN^1.5 + βV^1.5,
        // (βN + βV) / 1.2) = min(0.36364 + 0.12856, 0.63682) = 49.220 %
        {"TNachweisInteraktionTR029", 0.0, 49.220},
    }},
    // VIM 500 + VAR M12 (303), cracked: hef = 70 at the start of the optimisation (hefmax 144;
    // every utilisation stays below 100 %, so hef stays 70), dnom = 12, NRk,s = 42, γMs = 1.5,
    // τRk = 6.5 in 80/50 °C (uncracked twin 353: 11.0), hammer drilling with standard cleaning:
    // γMp = γMc = 1.5, VRk,s = 21, γMs,V = 1.25, k = 2, γMcp = 1.8. Splitting is not verified:
    // no edge, and 2·hmin = 2·max(100; 70 + max(30; 2·14)) = 200 ≤ h = 300.
    {"TR029 bonded, VAR M12", "tr029_four_anchors_edge.tqp", 276, 303, TR029Case, {
        // NRd,s = 42 / 1.5 = 28.0; 5 / 28 = 17.857 %
        {"TNachweisStahlversagenTR029", 28.0, 17.857},
        // NRk,p = π·12·70·6.5·1.0 / 1000 = 17.1531 (scr,Np = min(210, 20·12·√(11/7.5)) = 210);
        // / 1.5 = 11.4354; 43.724 %
        {"TNachweisHerausziehenBetonausbruchTR029", 11.4354, 43.724},
        // NRk,c = 7.2·5·70^1.5 / 1000 = 21.0838; / 1.5 = 14.0559; 35.572 %
        {"TNachweisBetonausbruchTR029", 14.0559, 35.572},
        // VRd,s = 21 / 1.25 = 16.8; 29.762 %
        {"TNachweisStahlversagenVTR029", 16.80, 29.762},
        // VRk,cp = 2·min(17.1531; 21.0838) = 34.306; / 1.8 = 19.059; 5 / 19.059 = 26.234 %
        {"TNachweisPryoutGruppeTR029", 19.0590, 26.234},
        // βN = 43.724 (pull-out), βV = 29.762 (steel): min(0.28912 + 0.16236, 0.61238) = 45.148 %
        {"TNachweisInteraktionTR029", 0.0, 45.148},
    }},
    // VBA-US 1/2" (402), imperial data set: hef = 3.25 in, N_sa = 11350 lbf, k_cr = 17,
    // N_p,cr = 3980 lbf, n_cr = 0.5, category 1: φ steel 0.75, φ concrete 0.65, φ pull-out 0.65.
    // N_ua = 2000 lbf.
    {"ACI 318 mechanical imperial, VBA-US 1/2\"", "aci318_11_imperial.tqp", 840, 402,
     ACICase(TUnitSystem::usImperial, 2000.0, core::TForceUnit::fu_lbf), {
        // φN_sa = 0.75·11350 = 8512.5 lbf; 2000 / 8512.5 = 23.495 %
        {"TSteelFailureTension_ACI318_11", 8512.5, 23.495},
        // N_b = 17·1.0·√4000·3.25^1.5 = 17·63.2456·5.85906 = 6299.47; φN_cb = 0.65·6299.47 =
        // 4094.65 lbf; 48.844 %
        {"TConcreteBreakoutTension_ACI318_11", 4094.65, 48.844},
        // N_p = 3980·(4000 / 2500)^0.5 = 5034.35; φ 0.65: 3272.32 lbf; 61.119 %
        {"TPulloutFailureTension_ACI318_11", 3272.32, 61.119},
    }},
    // VBA-US M10 (411), metric data set: hef = 60 mm, N_sa = 36.0 kN, k_cr = 7.1,
    // N_p,cr = 12.0 kN. f'c = 4000 psi = 27.579 N/mm², 2500 psi = 17.2369 N/mm². N_ua = 5 kN.
    {"ACI 318 mechanical metric, VBA-US M10", "aci318_11_imperial.tqp", 840, 411,
     ACICase(TUnitSystem::usMetric, 5.0, core::TForceUnit::fu_kN), {
        // φN_sa = 0.75·36.0 = 27.0 kN; 18.519 %
        {"TSteelFailureTension_ACI318_11", 27.0, 18.519},
        // N_b = 7.1·√27.579·60^1.5 / 1000 = 7.1·5.25158·464.758 / 1000 = 17.3291 kN;
        // φ 0.65: 11.2639 kN; 44.390 %
        {"TConcreteBreakoutTension_ACI318_11", 11.2639, 44.390},
        // N_p = 12.0·(27.579 / 17.2369)^0.5 = 15.1789; φ 0.65: 9.8663 kN; 50.678 %
        {"TPulloutFailureTension_ACI318_11", 9.8663, 50.678},
    }},
    // VIM 500-US with a 1/2" rod (502), imperial: h_ef,min = 2.75 in (the optimisation keeps it),
    // d = 0.5 in, N_sa = 8230 lbf, k_cr = 17, range A (110/75 °F): τ_cr = 1010 psi (dry,
    // periodic), n_cr = 0.1, κ = 1.0, φ bond 0.55 (dry, periodic). N_ua = 1500 lbf.
    {"ACI 318 adhesive imperial, VIM 500-US 1/2\"", "aci318_11_imperial.tqp", 840, 502,
     ACICase(TUnitSystem::usImperial, 1500.0, core::TForceUnit::fu_lbf), {
        // φN_sa = 0.75·8230 = 6172.5 lbf; 24.301 %
        {"TSteelFailureTension_ACI318_11", 6172.5, 24.301},
        // N_b = 17·√4000·2.75^1.5 = 17·63.2456·4.56036 = 4903.18; φ 0.65: 3187.07 lbf; 47.065 %
        {"TConcreteBreakoutTension_ACI318_11", 3187.07, 47.065},
        // τ' = 1010·(4000 / 2500)^0.1 = 1058.60 psi; N_ba = 2.75·0.5·1058.60·1.0·π = 4572.84;
        // φ 0.55: 2515.06 lbf; 59.641 %
        {"TBondStrengthFailure_ACI318_11", 2515.06, 59.641},
    }},
    // VIM 500-US with an M10 rod of grade 5.8 (511), metric: h_ef,min = 60 mm, d = 10 mm,
    // N_sa = 29.0 kN (58 mm² · 500 N/mm²), k_cr = 7.1, range A (43/24 °C): τ_cr = 7.0 N/mm²,
    // n_cr = 0.1, κ = 1.0, φ bond 0.55. N_ua = 5 kN.
    {"ACI 318 adhesive metric, VIM 500-US M10", "aci318_11_imperial.tqp", 840, 511,
     ACICase(TUnitSystem::usMetric, 5.0, core::TForceUnit::fu_kN), {
        // φN_sa = 0.75·29.0 = 21.75 kN; 5 / 21.75 = 22.989 %
        {"TSteelFailureTension_ACI318_11", 21.75, 22.989},
        // as for 411: 11.2639 kN; 44.390 %
        {"TConcreteBreakoutTension_ACI318_11", 11.2639, 44.390},
        // τ' = 7.0·(27.579 / 17.24)^0.1 = 7.33672; N_ba = 60·10·7.33672·1.0·π / 1000 = 13.8294 kN;
        // φ 0.55: 7.6062 kN; 65.736 %
        {"TBondStrengthFailure_ACI318_11", 7.6062, 65.736},
    }},
};
// clang-format on

void PrintTo(const THandCase& aCase, std::ostream* aOut) { *aOut << aCase.Name; }

class HandCases : public ::testing::TestWithParam<THandCase> {};

TEST_P(HandCases, EveryVerificationAsWorkedByHand) {
  const THandCase& c = GetParam();
  TDesignCaseRun run(c.Country);
  run.Load(kSamples / c.Sample, c.SetUp);
  const std::int32_t id = run.DM().ConvertAnchorIdToUniqueAnchorId(c.DatabaseID);
  model::TCustomDuebel* product = nullptr;
  for (model::TCustomDuebel* d : *run.DM().DuebelDBReader()->AllDuebelList())
    if (d->ID() == id) product = d;
  ASSERT_NE(product, nullptr) << "no product " << c.DatabaseID;
  run.Calculate({product});

  const calc::TResult& result = *run.DM().Result();
  ASSERT_EQ(result.DuebelResultList()->Count(), 1u);
  const calc::TDuebelResult& r = *(*result.DuebelResultList())[0];
  for (const calc::TDuebelPlausibilityItem* item : *r.PlausibilityList())
    EXPECT_LT(item->Severity(), calc::TSeverityType::Error) << item->Text();
  ASSERT_NE(r.LastKombinationen()->First(), nullptr);
  const calc::TLastfallResult* lastfall = r.LastKombinationen()->First()->LastfallResult();
  ASSERT_NE(lastfall, nullptr);

  std::map<std::string, const calc::TCustomNachweis*> carried;
  for (const calc::TCustomNachweis* v : *lastfall->FNachweise) {
    if (!v->NachweisGefuehrt()) continue;
    const std::string name(v->ClassType().ClassName);
    EXPECT_FALSE(carried.count(name)) << name << " twice";
    carried[name] = v;
  }
  for (const TExpected& e : c.Verifications) {
    SCOPED_TRACE(e.ClassName);
    const auto found = carried.find(e.ClassName);
    ASSERT_NE(found, carried.end()) << "not carried out";
    EXPECT_NEAR(found->second->eta(), e.Eta, e.Eta * kTolerance);
    if (e.Capacity > 0.0) {
      EXPECT_NEAR(found->second->Capacity(), e.Capacity, e.Capacity * kTolerance);
    }
    carried.erase(found);
  }
  for (const auto& [name, v] : carried) ADD_FAILURE() << name << " carried out, not worked by hand (" << v->eta() << " %)";
}

INSTANTIATE_TEST_SUITE_P(Products, HandCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<THandCase>& aInfo) {
                           std::string name;
                           for (const char ch : std::string(aInfo.param.Name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// VAR M12 (303) as in the bonded TR 029 case above, but the product gives τRk = 0 for the
// chosen range 80/50 °C in dry concrete. N0Rk,p = π·12·70·0 = 0: the pull-out has no
// resistance and is not possible, with the step's message, whatever steel (17.857 %) and the
// cone (35.572 %) give; the pry-out, 2·min(NRk,p; NRk,c) = 2·min(0; 21.0838) = 0, has none
// either, so the interaction is not possible. The candidate is neither valid nor adequate and
// its result names the missing τRk, which the result page and the report show.
TEST(HandCase, ABondStrengthOfZeroMakesThePullOutImpossible) {
  const TSampleDatabaseCopy database(
      "UPDATE TemperaturbereichTR029 SET TauRk_Trocken = 0 WHERE Duebel_ID = 303 AND KurzzeitTemperatur = 80;");
  TDesignCaseRun run(276, database.Path());
  run.Load(kSamples / "tr029_four_anchors_edge.tqp", TR029Case);
  const std::int32_t id = run.DM().ConvertAnchorIdToUniqueAnchorId(303);
  model::TCustomDuebel* product = nullptr;
  for (model::TCustomDuebel* d : *run.DM().DuebelDBReader()->AllDuebelList())
    if (d->ID() == id) product = d;
  ASSERT_NE(product, nullptr) << "a τRk of 0 means \"not given\": the product is offered";
  run.Calculate({product});

  const calc::TResult& result = *run.DM().Result();
  ASSERT_EQ(result.DuebelResultList()->Count(), 1u);
  const calc::TDuebelResult& r = *(*result.DuebelResultList())[0];
  EXPECT_FALSE(r.IsValid());
  EXPECT_FALSE(r.IsAdequate());
  EXPECT_FALSE(r.IsAcceptable());
  EXPECT_FALSE(r.HasResult());
  std::vector<std::string> errors;
  for (const calc::TDuebelPlausibilityItem* item : *r.PlausibilityList())
    if (item->Severity() >= calc::TSeverityType::Error) errors.push_back(item->Text());
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Verification not possible: the product data lack τRk for this temperature."), 1)
      << ::testing::PrintToString(errors);

  ASSERT_NE(r.LastKombinationen()->First(), nullptr);
  const calc::TNachweisList& list = *r.LastKombinationen()->First()->LastfallResult()->FNachweise;
  const struct {
    const char* ClassName;
    double Eta;  // %, -1 when not possible
  } expected[] = {
      {"TNachweisStahlversagenTR029", 17.857},
      {"TNachweisHerausziehenBetonausbruchTR029", -1.0},
      {"TNachweisBetonausbruchTR029", 35.572},
      {"TNachweisPryoutGruppeTR029", -1.0},
      {"TNachweisInteraktionTR029", -1.0},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.ClassName);
    const calc::TCustomNachweis* found = nullptr;
    for (const calc::TCustomNachweis* v : list)
      if (v->NachweisGefuehrt() && std::string(v->ClassType().ClassName) == e.ClassName) found = v;
    ASSERT_NE(found, nullptr) << "not carried out";
    if (e.Eta < 0.0) {
      EXPECT_EQ(found->eta(), -1.0);
    } else {
      EXPECT_NEAR(found->eta(), e.Eta, e.Eta * kTolerance);
    }
  }
  EXPECT_TRUE(list.NachweisNichtMoeglich());
}

model::TCustomDuebel* ProductOf(const TDesignCaseRun& aRun, std::int32_t aDatabaseID) {
  const std::int32_t id = aRun.DM().ConvertAnchorIdToUniqueAnchorId(aDatabaseID);
  for (model::TCustomDuebel* d : *aRun.DM().DuebelDBReader()->AllDuebelList())
    if (d->ID() == id) return d;
  return nullptr;
}

// VBA A4 M8 (111) in the TR 029 case above (one anchor, whose verifications are not worked
// here) under a plate of 300 mm (no stand-off, no washer): the fixture is 300 mm. The anchor's one article of the sample (l 90, MSU 11, a stored tfix
// of 25) has its maximum from the length, as MSU > 0: at the fixed hef of 46 mm,
// tfix,max = l - hef - MSU - washer = 90 - 46 - 11 - 0 = 33 mm < 300 mm. The candidate takes that
// article (no other is longer) and is not acceptable; the message is in the loaded language.
// The same anchor without articles (a copy of the sample database) takes none, and nothing
// refuses its fixture.
void PlateOf300mm(TAnchorPosition& p) {
  TR029Case(p);
  p.Geometry().AnchorPlate().Thickness().SetValueAndUnit(300.0, core::TLengthUnit::lu_mm, true);
}

TEST(HandCase, APlateThickerThanTheArticleTakesIsAnError) {
  TDesignCaseRun run(276);
  const TLanguageCheckTexts english;
  run.Load(kSamples / "tr029_four_anchors_edge.tqp", PlateOf300mm);
  model::TCustomDuebel* product = ProductOf(run, 111);
  ASSERT_NE(product, nullptr);
  ASSERT_NE(product->DuebelArtikel(), nullptr);
  ASSERT_EQ(product->DuebelArtikel()->Count(), 1u);
  const model::TDuebelArtikel& article = *(*product->DuebelArtikel())[0];
  ASSERT_EQ(article.l(), 90.0);
  ASSERT_EQ(article.MSU(), 11.0);
  run.Calculate({product});

  const calc::TResult& result = *run.DM().Result();
  ASSERT_EQ(result.DuebelResultList()->Count(), 1u);
  const calc::TDuebelResult& r = *(*result.DuebelResultList())[0];
  EXPECT_EQ(r.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 46.0);
  EXPECT_EQ(r.SelectedAnchorArticleID(), article.ID());
  const calc::TDuebelPlausibilityItem* item = r.PlausibilityList()->GetItemByType(model::TDuebelPlausibilityType::ptArticle_tfixmax);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Severity(), calc::TSeverityType::Error);
  EXPECT_EQ(item->Text(),
            "The required fixture thickness tfix = 300 mm is larger than the maximum fixture thickness tfix,max = 33 mm "
            "of the selected article.");
  EXPECT_FALSE(r.IsAcceptable());
  EXPECT_FALSE(r.IsAdequate());
}

TEST(HandCase, AnAnchorWithoutArticlesHasNoFixtureLimit) {
  const TSampleDatabaseCopy database("DELETE FROM Artikel_Duebel WHERE Duebel_ID = 111;");
  TDesignCaseRun run(276, database.Path());
  run.Load(kSamples / "tr029_four_anchors_edge.tqp", PlateOf300mm);
  model::TCustomDuebel* product = ProductOf(run, 111);
  ASSERT_NE(product, nullptr);
  ASSERT_TRUE(!product->DuebelArtikel() || product->DuebelArtikel()->IsEmpty());
  run.Calculate({product});
  ASSERT_EQ(run.DM().Result()->DuebelResultList()->Count(), 1u);
  const calc::TDuebelResult& r = *(*run.DM().Result()->DuebelResultList())[0];
  EXPECT_EQ(r.SelectedAnchorArticleID(), 0);
  for (const calc::TDuebelPlausibilityItem* item : *r.PlausibilityList())
    EXPECT_LT(item->Severity(), calc::TSeverityType::Error) << item->Text();
  EXPECT_TRUE(r.IsCalculated());
}

// The article is chosen for TR 029 candidates only: over the samples' whole candidate lists
// (every anchor of them has articles), a TR 029 candidate that was calculated carries one of
// its anchor's articles, and no ACI 318 candidate carries one.
TEST(SampleProjects, OnlyTR029CandidatesCarryAnArticle) {
  for (const auto& [sample, country] : {std::pair{"tr029_four_anchors_edge.tqp", 276}, {"aci318_11_imperial.tqp", 840}}) {
    SCOPED_TRACE(sample);
    TDesignCaseRun run(country);
    run.Load(kSamples / sample);
    run.Calculate();
    const bool tr029 = run.DM().GetCurrentPosition()->DesignMethod() == model::TVerfahrenSelect::veTR029;
    bool withArticles = false;
    for (const calc::TDuebelResult* r : *run.DM().Result()->DuebelResultList()) {
      const model::TCustomDuebel& d = *r->CustomDuebel();
      SCOPED_TRACE(d.Bezeichnung());
      const bool has = d.DuebelArtikel() && !d.DuebelArtikel()->IsEmpty();
      withArticles = withArticles || has;
      if (tr029 && has && r->IsCalculated()) {
        EXPECT_NE(d.DuebelArtikel()->GetByID(r->SelectedAnchorArticleID()), nullptr) << r->SelectedAnchorArticleID();
      } else {
        EXPECT_EQ(r->SelectedAnchorArticleID(), 0);
      }
    }
    EXPECT_TRUE(withArticles);
  }
}

// The sample projects as they ship, calculated over their whole candidate list: at least one
// candidate is adequate (no error, every verification within 100 %).
TEST(SampleProjects, CalculateWithAnAdequateCandidate) {
  for (const auto& [sample, country] : {std::pair{"tr029_four_anchors_edge.tqp", 276}, {"aci318_11_imperial.tqp", 840}}) {
    SCOPED_TRACE(sample);
    TDesignCaseRun run(country);
    run.Load(kSamples / sample);
    ASSERT_FALSE(run.Candidates().empty());
    run.Calculate();
    std::vector<std::string> adequate;
    for (const calc::TDuebelResult* r : *run.DM().Result()->DuebelResultList()) {
      bool ok = r->IsCalculated() && r->LastKombinationen()->First() != nullptr;
      for (const calc::TDuebelPlausibilityItem* item : *r->PlausibilityList())
        ok = ok && item->Severity() < calc::TSeverityType::Error;
      if (ok)
        for (const calc::TCustomNachweis* v : *r->LastKombinationen()->First()->LastfallResult()->FNachweise)
          ok = ok && (!v->NachweisGefuehrt() || (v->eta() >= 0.0 && v->eta() <= 100.0));
      if (ok) adequate.push_back(r->CustomDuebel()->Bezeichnung());
    }
    EXPECT_FALSE(adequate.empty());
  }
}

}  // namespace
}  // namespace app::design_case
