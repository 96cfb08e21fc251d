// Every design method over the sample range: the design cases below, each a sample project of
// data/samples changed a little, calculated as one press of Calculate through the calculation
// thread and the built libraries of bin/lib on the sample product database.
//
// Golden results: some of the cases keep their whole result document in golden/design/NAME.json
// and are compared with it field by field (numbers within 1e-9 relative). After a deliberate
// change of the calculation, regenerate them with
//   SUITE_UPDATE_GOLDEN=1 build/test/bin/anchor_data_tests --gtest_filter='DesignCases/GoldenCases.*'
// and look at the difference (git diff) before committing it. The German-locale run compares
// with the same files.
//
// The ACI 318 cases in metric units keep the sample's fractional anchors (the unit system of
// the case changes, not the anchor filter), as an engineer switching units would see them.

#include "anchor/data/tests/design_case_run.h"
#include "anchor/data/tests/result_json.h"

#include "calc/result.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <locale>
#include <optional>
#include <set>

extern char** environ;

namespace app::design_case {
namespace {

using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using nlohmann::json;

constexpr const char* kTR029 = "tr029_four_anchors_edge.tqp";  // four anchors, left edge at 100 mm, 20 kN
constexpr const char* kACI318 = "aci318_11_imperial.tqp";       // four anchors, no edge, 10 kN
constexpr int kGermany = 276, kUSA = 840;

const std::filesystem::path kGoldenDir = std::filesystem::path(SUITE_SOURCE_DIR) / "anchor/data/tests/golden/design";

// ---------------------------------------------------------------- changes to the samples

using TSetUp = std::function<void(TAnchorPosition&)>;

void Length(core::TLengthValue& aValue, double aMM) { aValue.SetValueAndUnit(aMM, core::TLengthUnit::lu_mm, true); }
void Force(core::TForceValue& aValue, double aKN) { aValue.SetValueAndUnit(aKN, core::TForceUnit::fu_kN, true); }

void Shear(TAnchorPosition& p, double aKN) { Force(p.Loads().V_uy(), aKN); }
void Moment(TAnchorPosition& p, double aKNm) {
  p.Loads().M_uz().SetValueAndUnit(aKNm, core::TMomentUnit::mu_kNm, true);
}
void NoEdge(TAnchorPosition& p) {
  TConcrete& c = p.Geometry().Concrete();
  c.SetEdgeLeft(false);
  c.SetEdgeRight(false);
  c.SetEdgeBottom(false);
  c.SetEdgeTop(false);
}
void EdgeLeft(TAnchorPosition& p, double aMM) {
  p.Geometry().Concrete().SetEdgeLeft(true);
  Length(p.Geometry().Concrete().EdgeDistanceLeft(), aMM);
}
void Corner(TAnchorPosition& p, double aMM) {
  EdgeLeft(p, aMM);
  p.Geometry().Concrete().SetEdgeBottom(true);
  Length(p.Geometry().Concrete().EdgeDistanceBottom(), aMM);
}
// Edges on both sides of the group, close enough that neither full cone fits.
void Narrow(TAnchorPosition& p, double aMM) {
  EdgeLeft(p, aMM);
  p.Geometry().Concrete().SetEdgeRight(true);
  Length(p.Geometry().Concrete().EdgeDistanceRight(), aMM);
}
// A thin member 120 mm high (edges 60 mm above and below the group, 140 mm thick) beside the
// left edge: the edge-failure cone of the left edge reaches past both of its ends and 1.5 c1
// exceeds the thickness, so the calculation takes c'_1.
void NarrowAlongTheEdge(TAnchorPosition& p) {
  TConcrete& c = p.Geometry().Concrete();
  c.SetEdgeBottom(true);
  c.SetEdgeTop(true);
  Length(c.EdgeDistanceBottom(), 60.0);
  Length(c.EdgeDistanceTop(), 60.0);
  Length(c.Thickness(), 140.0);
}
void Edition(TAnchorPosition& p, TDesignMethodACI318Type aEdition, TUnitSystem aUnits) {
  p.SetDesignMethodACI318(aEdition);
  p.SetUnitSystem(aUnits, false);
}
// Design option B (ductile, elastic) asks for C2 anchors; C1 is designed by option A1.
void SeismicEU(TAnchorPosition& p, model::TErdbebenLeistungskategorieType aCategory) {
  p.Seismic().SetIsSeismicEU(true);
  p.Seismic().SetPerformanceCategoryEU(aCategory);
  p.Seismic().SetDesignOptionsEU(aCategory == model::TErdbebenLeistungskategorieType::elktC2
                                     ? model::TErdbebenLastermittlungsArtType::elatB
                                     : model::TErdbebenLastermittlungsArtType::elatA1);
}
// Every anchor of the group in a slotted hole of that direction: a vertical slot runs across
// the shear in y, so the anchor takes it; along a horizontal one no anchor can.
TSetUp Slots(model::TLangloch aSlot) {
  return [aSlot](TAnchorPosition& p) {
    for (const auto& a : p.Geometry().AnchorGroup().Positions()) a->SetLangloch(aSlot);
  };
}
const TSetUp SlotsAcross = Slots(model::TLangloch::llVertical);
const TSetUp SlotsAlong = Slots(model::TLangloch::llHorizontal);
// Whether no anchor can take the shear: every anchor sits in a slotted hole running along a
// shear component that acts (horizontal slots along V_y, vertical ones along V_z).
bool EverySlotRunsAlongTheShear(const TAnchorPosition& p) {
  const auto& positions = p.Geometry().AnchorGroup().Positions();
  const auto all = [&](model::TLangloch aSlot) {
    return std::all_of(positions.begin(), positions.end(), [aSlot](const auto& a) { return a->Langloch() == aSlot; });
  };
  const bool vy = p.Loads().V_uy().Value() != 0.0, vz = p.Loads().V_uz().Value() != 0.0;
  return positions.Count() > 0 && ((vy && all(model::TLangloch::llHorizontal)) || (vz && all(model::TLangloch::llVertical)));
}
// Whether some anchor sits in a slotted hole, whatever the arrangement is called.
bool HasSlottedHoles(const TAnchorPosition& p) {
  const auto& positions = p.Geometry().AnchorGroup().Positions();
  return std::any_of(positions.begin(), positions.end(),
                     [](const auto& a) { return a->Langloch() != model::TLangloch::llNone; });
}

// A clamped stand-off: the plate does not bear on the concrete, the anchors take the
// compression of a moment.
void StandOffClamped(TAnchorPosition& p, double aMM) {
  p.Geometry().AnchorPlate().SetStandOffType(model::TDuebelBiegungType::dbtAbstandMitKlemmung);
  Length(p.Geometry().AnchorPlate().StandOffDistance(), aMM);
}
void StandOffGrout(TAnchorPosition& p, double aMM) {
  p.Geometry().AnchorPlate().SetStandOffType(model::TDuebelBiegungType::dbtUnterfuetterung);
  Length(p.Geometry().AnchorPlate().StandOffDistance(), aMM);
  p.Loads().SetBuiltUpGroutPads(true);
}

TSetUp All(std::vector<TSetUp> aSteps) {
  return [aSteps](TAnchorPosition& p) {
    for (const TSetUp& s : aSteps) s(p);
  };
}

const auto ed08 = TDesignMethodACI318Type::dmACI318_08;
const auto ed11 = TDesignMethodACI318Type::dmACI318_11;
const auto ed14 = TDesignMethodACI318Type::dmACI318_14;
const auto imperial = TUnitSystem::usImperial;
const auto metric = TUnitSystem::usMetric;

TSetUp ACI(TDesignMethodACI318Type aEdition, TUnitSystem aUnits, std::vector<TSetUp> aMore = {}) {
  aMore.insert(aMore.begin(), [=](TAnchorPosition& p) { Edition(p, aEdition, aUnits); });
  aMore.push_back([](TAnchorPosition& p) { Shear(p, 4.0); });
  return All(aMore);
}
// Short- and long-term temperatures of the base material in degrees Fahrenheit.
TSetUp Fahrenheit(double aShortTerm, double aLongTerm) {
  return [=](TAnchorPosition& p) {
    p.Material().MaxShortTermTemperature().SetValueAndUnit(aShortTerm, core::TTemperatureUnit::tu_GradFahrenheit, true);
    p.Material().MaxLongTermTemperature().SetValueAndUnit(aLongTerm, core::TTemperatureUnit::tu_GradFahrenheit, true);
  };
}
TSetUp Seismic(model::TACI_SeismicCategory aCategory) {
  return [=](TAnchorPosition& p) { p.Seismic().SetCategoryACI(aCategory); };
}

}  // namespace

// The sweep. A name with "golden" keeps its whole result in golden/design/.
const std::vector<TDesignCase>& SweepDesignCases() {
  using model::TACI_SeismicCategory;
  using model::TErdbebenLeistungskategorieType;
  static const std::vector<TDesignCase> cases = {
      // TR 029, default method
      {"tr029_one_edge_golden", kTR029, kGermany, [](TAnchorPosition& p) { Shear(p, 5.0); }},
      {"tr029_no_edge", kTR029, kGermany, All({NoEdge, [](TAnchorPosition& p) { Shear(p, 5.0); }})},
      {"tr029_corner", kTR029, kGermany, All({[](TAnchorPosition& p) { Corner(p, 120.0); }, [](TAnchorPosition& p) { Shear(p, 5.0); }})},
      {"tr029_narrow", kTR029, kGermany, [](TAnchorPosition& p) { Narrow(p, 90.0); }},
      {"tr029_cracked_moment_golden", kTR029, kGermany,
       All({[](TAnchorPosition& p) { p.Material().SetIsCracked(true); }, [](TAnchorPosition& p) { Moment(p, 2.0); }})},
      {"tr029_seismic_c1", kTR029, kGermany,
       All({[](TAnchorPosition& p) { SeismicEU(p, TErdbebenLeistungskategorieType::elktC1); },
            [](TAnchorPosition& p) { p.Material().SetIsCracked(true); },
            [](TAnchorPosition& p) { Shear(p, 3.0); }})},
      {"tr029_seismic_c2", kTR029, kGermany,
       All({[](TAnchorPosition& p) { SeismicEU(p, TErdbebenLeistungskategorieType::elktC2); },
            [](TAnchorPosition& p) { p.Material().SetIsCracked(true); }})},
      // the sample's pair has one slot along the shear in y and one across it
      {"tr029_slotted_across", kTR029, kGermany, All({SlotsAcross, [](TAnchorPosition& p) { Shear(p, 6.0); }})},
      {"tr029_slotted_along", kTR029, kGermany, All({SlotsAlong, [](TAnchorPosition& p) { Shear(p, 6.0); }})},
      // shear towards the edges: one edge, a corner, a member narrow across the shear; seismic
      // with a moment that leaves anchors without tension and the shear towards the edge
      {"tr029_shear_to_edge_golden", kTR029, kGermany, [](TAnchorPosition& p) { Shear(p, -5.0); }},
      {"tr029_shear_to_corner_golden", kTR029, kGermany,
       All({[](TAnchorPosition& p) { Corner(p, 120.0); }, [](TAnchorPosition& p) { Shear(p, -5.0); }})},
      {"tr029_shear_narrow_golden", kTR029, kGermany,
       All({[](TAnchorPosition& p) { NarrowAlongTheEdge(p); }, [](TAnchorPosition& p) { Shear(p, -5.0); }})},
      {"tr029_seismic_c1_edge_golden", kTR029, kGermany,
       All({[](TAnchorPosition& p) { SeismicEU(p, TErdbebenLeistungskategorieType::elktC1); },
            [](TAnchorPosition& p) { p.Material().SetIsCracked(true); }, [](TAnchorPosition& p) { Moment(p, 6.0); },
            [](TAnchorPosition& p) { StandOffClamped(p, 10.0); }, [](TAnchorPosition& p) { Shear(p, -3.0); }})},
      {"tr029_seismic_c2_edge_golden", kTR029, kGermany,
       All({[](TAnchorPosition& p) { SeismicEU(p, TErdbebenLeistungskategorieType::elktC2); },
            [](TAnchorPosition& p) { p.Material().SetIsCracked(true); }, [](TAnchorPosition& p) { Moment(p, 6.0); },
            [](TAnchorPosition& p) { StandOffClamped(p, 10.0); }, [](TAnchorPosition& p) { Shear(p, -3.0); }})},
      {"tr029_stand_off_grout", kTR029, kGermany,
       All({[](TAnchorPosition& p) { StandOffGrout(p, 20.0); }, [](TAnchorPosition& p) { Shear(p, 4.0); }})},
      // TR 029, subgroup method
      {"tr029_subgroups_golden", kTR029, kGermany, [](TAnchorPosition& p) { Shear(p, 5.0); }, true},
      {"tr029_subgroups_corner", kTR029, kGermany,
       All({[](TAnchorPosition& p) { Corner(p, 120.0); }, [](TAnchorPosition& p) { Shear(p, 5.0); }}), true},
      {"tr029_subgroups_narrow_seismic", kTR029, kGermany,
       All({[](TAnchorPosition& p) { Narrow(p, 90.0); },
            [](TAnchorPosition& p) { SeismicEU(p, TErdbebenLeistungskategorieType::elktC1); },
            [](TAnchorPosition& p) { p.Material().SetIsCracked(true); }}),
       true},
      // ACI 318, every edition in both unit systems (mechanical and adhesive candidates alike)
      {"aci318_08_imperial", kACI318, kUSA, ACI(ed08, imperial)},
      {"aci318_08_metric", kACI318, kUSA, ACI(ed08, metric)},
      {"aci318_11_imperial", kACI318, kUSA, ACI(ed11, imperial)},
      {"aci318_11_metric_golden", kACI318, kUSA, ACI(ed11, metric)},
      {"aci318_14_imperial", kACI318, kUSA, ACI(ed14, imperial)},
      {"aci318_14_metric", kACI318, kUSA, ACI(ed14, metric)},
      // edges
      {"aci318_14_one_edge_golden", kACI318, kUSA, ACI(ed14, imperial, {[](TAnchorPosition& p) { EdgeLeft(p, 100.0); }})},
      {"aci318_14_corner", kACI318, kUSA, ACI(ed14, imperial, {[](TAnchorPosition& p) { Corner(p, 120.0); }})},
      {"aci318_11_narrow", kACI318, kUSA, ACI(ed11, metric, {[](TAnchorPosition& p) { Narrow(p, 90.0); }})},
      // seismic design categories C to F
      {"aci318_14_sdc_c", kACI318, kUSA, ACI(ed14, imperial, {Seismic(TACI_SeismicCategory::scC)})},
      {"aci318_14_sdc_d_golden", kACI318, kUSA,
       ACI(ed14, imperial, {Seismic(TACI_SeismicCategory::scD), [](TAnchorPosition& p) { EdgeLeft(p, 150.0); }})},
      {"aci318_11_sdc_e", kACI318, kUSA, ACI(ed11, metric, {Seismic(TACI_SeismicCategory::scE)})},
      {"aci318_08_sdc_f", kACI318, kUSA, ACI(ed08, imperial, {Seismic(TACI_SeismicCategory::scF)})},
      // sustained tension, a slotted hole, a stand-off on grout pads
      {"aci318_14_sustained", kACI318, kUSA,
       ACI(ed14, imperial, {[](TAnchorPosition& p) { p.Loads().SetSustainedLoad(true); }})},
      {"aci318_11_sustained_metric", kACI318, kUSA,
       ACI(ed11, metric, {[](TAnchorPosition& p) { p.Loads().SetSustainedLoad(true); }})},
      {"aci318_14_slotted_across", kACI318, kUSA, ACI(ed14, imperial, {SlotsAcross})},
      {"aci318_14_slotted_along", kACI318, kUSA, ACI(ed14, imperial, {SlotsAlong})},
      // 110 °F / 75 °F (43.33 °C / 23.89 °C): the end of a temperature range in U.S. customary
      // units, beyond its end in metric units
      {"aci318_11_110F_75F", kACI318, kUSA, ACI(ed11, imperial, {Fahrenheit(110.0, 75.0)})},
      {"aci318_11_110F_75F_metric", kACI318, kUSA, ACI(ed11, metric, {Fahrenheit(110.0, 75.0)})},
      {"aci318_14_stand_off_grout", kACI318, kUSA,
       ACI(ed14, imperial, {[](TAnchorPosition& p) { StandOffGrout(p, 20.0); }})},
  };
  return cases;
}

namespace {

const TDesignCase& CaseNamed(const std::string& aName) {
  for (const TDesignCase& c : SweepDesignCases())
    if (aName == c.Name) return c;
  throw std::invalid_argument("no design case " + aName);
}

// ---------------------------------------------------------------- what every result must satisfy

// Fields that may be infinite: the distance to an edge the member does not have (the smallest
// and the second edge distance, and c2 of an edge that runs on without end) and the ends of
// the neutral line of a plate without a compression zone.
bool MayBeInfinite(const std::string& aPath, const std::string& aKey) {
  static const std::set<std::string> keys = {"FCmin", "FCMin", "Fc_a2", "Fc2"};
  if (keys.count(aKey)) return true;
  for (const char* end : {"FNulllinienPunkt1.x", "FNulllinienPunkt1.y", "FNulllinienPunkt2.x", "FNulllinienPunkt2.y"})
    if (aPath.size() >= std::strlen(end) && aPath.compare(aPath.size() - std::strlen(end), std::string::npos, end) == 0)
      return true;
  return false;
}

bool IsInteraction(const std::string& aType) {
  return aType.find("Interakt") != std::string::npos || aType.find("Interact") != std::string::npos;
}

// The paths of the verifications' own infinite values: shear with lever arm on an anchor whose
// tension exceeds its steel resistance (N_Sd / N_Rd,s > 1 leaves no bending resistance), and an
// interaction that is not carried out because βN or βV is infinite.
std::set<std::string> InfiniteVerificationFields(const json& aDoc) {
  std::set<std::string> paths;
  Walk(aDoc, "", "", [&](const std::string& path, const std::string&, const json& v) {
    if (!v.is_object()) return;
    const std::string type = v.value("@Type", "");
    if (type.find("StahlversagenVH") != std::string::npos && v.contains("FBetaN_s") && v["FBetaN_s"].is_number() &&
        v["FBetaN_s"].get<double>() > 1.0)
      paths.insert(path + ".FEta");
    if (IsInteraction(type) && v.contains("FNachweisGefuehrt") && !v["FNachweisGefuehrt"].get<bool>())
      for (const char* beta : {".FBetaN", ".FBetaV"}) paths.insert(path + beta);
  });
  return paths;
}

bool IsPartialFactor(const std::string& aKey) {
  std::string k = aKey;
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k.rfind("fgamma", 0) == 0 || k.rfind("fphi", 0) == 0;
}

// The findings of one case, one line each; empty when the case is sound.
std::vector<std::string> CheckResult(const calc::TResult& aResult, const json& aDoc) {
  std::vector<std::string> findings;
  const std::set<std::string> infinite = InfiniteVerificationFields(aDoc);
  Walk(aDoc, "", "", [&](const std::string& path, const std::string& key, const json& v) {
    if (!v.is_string()) return;
    const std::string& s = v.get_ref<const std::string&>();
    if (s == "NaN") findings.push_back(path + " is NaN");
    if ((s == "Infinity" || s == "-Infinity") && !MayBeInfinite(path, key) && !(s == "Infinity" && infinite.count(path)))
      findings.push_back(path + " is " + s);
  });

  const calc::TDuebelResultList& results = *aResult.DuebelResultList();
  for (int i = 0; i < results.Count(); ++i) {
    const calc::TDuebelResult& r = *results[i];
    const std::string who = "Candidates[" + std::to_string(i) + "] " + aDoc["Candidates"][i]["Anchor"].get<std::string>();
    if (r.IsCalculated()) {
      const calc::TLastfallResult* governing = r.LastKombinationMax()->LastfallResult();
      const calc::TNachweisList& list = *governing->FNachweise;
      bool found = false;
      for (const calc::TCustomNachweis* v : list) found = found || (v->NachweisGefuehrt() && v->eta() == list.MaxEta());
      if (!found) findings.push_back(who + ": no governing verification");
    } else {
      bool explained = false;
      for (const calc::TDuebelPlausibilityItem* item : *r.PlausibilityList())
        explained = explained || (item->Severity() >= calc::TSeverityType::Error && !item->Text().empty());
      if (!explained) findings.push_back(who + ": neither verified nor marked with a message");
    }
  }

  // No verification passes with a zero capacity or a zero partial factor. An interaction has
  // no capacity of its own; a displacement compares with the admissible displacement.
  Walk(aDoc, "", "", [&](const std::string& path, const std::string&, const json& v) {
    if (!v.is_object() || !v.contains("FNachweisGefuehrt") || !v.contains("FEta")) return;
    if (!v["FNachweisGefuehrt"].get<bool>() || !v["FEta"].is_number()) return;
    const double eta = v["FEta"].get<double>();
    if (eta < 0.0 || eta > 100.0) return;
    const std::string type = v.value("@Type", "");
    if (!IsInteraction(type) && v.contains("FCapacity") && v["FCapacity"].is_number() && !(v["FCapacity"].get<double>() > 0.0))
      findings.push_back(path + " " + type + " passes with capacity " + v["FCapacity"].dump());
    for (auto it = v.begin(); it != v.end(); ++it)
      if (IsPartialFactor(it.key()) && it.value().is_number() && it.value().get<double>() == 0.0)
        findings.push_back(path + " " + type + " passes with " + it.key() + " 0");
  });
  return findings;
}

// ---------------------------------------------------------------- running

json Calculate(const TDesignCase& aCase, bool aReversed = false) {
  TDesignCaseRun run(aCase.Country);
  run.Prepare(aCase);
  std::vector<model::TCustomDuebel*> candidates = run.Candidates();
  if (aReversed) std::reverse(candidates.begin(), candidates.end());
  run.Calculate(candidates);
  return ResultDocument(*run.DM().Result());
}

std::string Report(const std::vector<std::string>& aLines, std::size_t aAtMost = 40) {
  std::string text;
  for (std::size_t i = 0; i < aLines.size() && i < aAtMost; ++i) text += aLines[i] + "\n";
  if (aLines.size() > aAtMost) text += "... and " + std::to_string(aLines.size() - aAtMost) + " more\n";
  return text;
}

void ExpectGolden(const std::string& aName, const json& aDoc) {
  const std::filesystem::path file = kGoldenDir / (aName + ".json");
  if (std::getenv("SUITE_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(kGoldenDir);
    std::ofstream(file, std::ios::binary) << aDoc.dump(1) << "\n";
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file << " is missing: run with SUITE_UPDATE_GOLDEN=1";
  const json golden = json::parse(in);
  std::vector<std::string> differences;
  Compare(golden, aDoc, aName, differences);
  EXPECT_TRUE(differences.empty()) << Report(differences);
}

// One test per case of the sweep (ctest runs them side by side).
class SweepCases : public ::testing::TestWithParam<TDesignCase> {};

TEST_P(SweepCases, EndsWithASoundResultForEveryCandidate) {
  const TDesignCase& c = GetParam();
  TDesignCaseRun run(c.Country);
  run.Prepare(c);
  const std::size_t count = run.Candidates().size();
  ASSERT_GT(count, 0u);
  ASSERT_NO_THROW(run.Calculate());
  const calc::TResult& result = *run.DM().Result();
  ASSERT_EQ(static_cast<std::size_t>(result.DuebelResultList()->Count()), count);
  const json doc = ResultDocument(result);
  // SUITE_DESIGN_DUMP=folder keeps every case's result for a look at it.
  if (const char* dir = std::getenv("SUITE_DESIGN_DUMP"))
    std::ofstream(std::filesystem::path(dir) / (std::string(c.Name) + ".json")) << doc.dump(1);
  EXPECT_TRUE(run.Errors().empty()) << Report(run.Errors());
  const std::vector<std::string> findings = CheckResult(result, doc);
  EXPECT_TRUE(findings.empty()) << Report(findings);

  // Slotted holes: while some anchor can take the shear it is distributed for every candidate;
  // when every slot runs along the shear no candidate is calculated, and those that passed the
  // checks before the calculation say that the shear is not distributable.
  const TAnchorPosition& p = *run.DM().GetCurrentPosition();
  // The slotted cases are the ones named so: the check below must not pass them by.
  ASSERT_EQ(HasSlottedHoles(p), std::string(c.Name).find("slotted") != std::string::npos);
  if (HasSlottedHoles(p)) {
    const bool none = EverySlotRunsAlongTheShear(p);
    int notDistributable = 0;
    for (const calc::TDuebelResult* r : *result.DuebelResultList()) {
      const std::string who = r->CustomDuebel() ? r->CustomDuebel()->Bezeichnung() : "";
      bool flagged = false;
      for (const calc::TDuebelPlausibilityItem* item : *r->PlausibilityList())
        flagged = flagged || item->Typ() == model::TDuebelPlausibilityType::ptCalcSchnittkraftQuer;
      notDistributable += flagged;
      if (none) {
        EXPECT_FALSE(r->IsCalculated()) << who;
      } else {
        EXPECT_FALSE(flagged) << who << ": the shear was not distributed";
      }
    }
    if (none) {
      EXPECT_GT(notDistributable, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DesignCases, SweepCases, ::testing::ValuesIn(SweepDesignCases()),
                         [](const ::testing::TestParamInfo<TDesignCase>& aInfo) { return std::string(aInfo.param.Name); });

// Two cases per library: TR 029 by the default and by the subgroup method, ACI 318 in metric
// units and with an edge in U.S. customary units, and for the resulting-forces library a moment
// on the plate in cracked concrete (a compression zone under the plate) and a seismic case with
// an edge near the group. Then TR 029 edge failure with the shear towards one edge, at a corner
// (towards one edge and along the other) and in a narrow thin member (c'_1), and seismic C1 and
// C2 with anchors out of tension and shear towards the edge.
class GoldenCases : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenCases, WholeResultStaysAsKept) { ExpectGolden(GetParam(), Calculate(CaseNamed(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(DesignCases, GoldenCases,
                         ::testing::Values("tr029_one_edge_golden", "tr029_subgroups_golden",
                                           "aci318_11_metric_golden", "aci318_14_one_edge_golden",
                                           "tr029_cracked_moment_golden", "aci318_14_sdc_d_golden",
                                           "tr029_shear_to_edge_golden", "tr029_shear_to_corner_golden",
                                           "tr029_shear_narrow_golden", "tr029_seismic_c1_edge_golden",
                                           "tr029_seismic_c2_edge_golden"),
                         [](const ::testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

// Every candidate's result is its own: the candidates calculated in the reverse order give the
// same results, candidate by candidate.
TEST(DesignCases, ResultsDoNotDependOnTheOrderOfTheCandidates) {
  for (const char* name : {"tr029_subgroups_corner", "aci318_14_corner"}) {
    SCOPED_TRACE(name);
    const json forward = Calculate(CaseNamed(name));
    json backward = Calculate(CaseNamed(name), true);
    ASSERT_EQ(forward["Candidates"].size(), backward["Candidates"].size());
    std::reverse(backward["Candidates"].begin(), backward["Candidates"].end());
    std::vector<std::string> differences;
    Compare(forward, backward, name, differences);
    EXPECT_TRUE(differences.empty()) << Report(differences);
  }
}

// The bond strength of every bonded candidate of a result, in candidate order.
std::vector<double> BondStrengths(const json& aDoc) {
  std::vector<double> taus;
  for (const json& candidate : aDoc["Candidates"]) {
    std::optional<double> tau;
    Walk(candidate, "", "", [&](const std::string&, const std::string& key, const json& v) {
      if (key == "FTau" && v.is_number() && !tau) tau = v.get<double>();
    });
    if (tau) taus.push_back(*tau);
  }
  return taus;
}

// 110 °F / 75 °F, the upper end of the lower temperature range of the bonded anchors' data in
// U.S. customary units (110 °F / 75 °F). In metric units that range ends at 43 °C / 24 °C, and
// 110 °F / 75 °F is (110 - 32) * 5/9 = 43.33 °C / (75 - 32) * 5/9 = 23.89 °C: beyond it, so the
// upper range (80 °C / 43 °C) applies. The uncracked dry bond strengths under periodic inspection
// of the four sizes: lower range 1780, 1830, 1880, 1930 psi; upper range 9.4, 9.7, 10.0,
// 10.2 N/mm² (the lower range's metric ones, 12.3 to 13.3, lie 30 % above). The metric
// calculation scales the stored value a little (by 0.99998), hence 0.1 %.
void ExpectTheTemperatureRangeOfTheUnitSystem() {
  const struct {
    const char* Case;
    std::vector<double> Tau;
  } cases[] = {
      {"aci318_11_110F_75F", {1780.0, 1830.0, 1880.0, 1930.0}},
      {"aci318_11_110F_75F_metric", {9.4, 9.7, 10.0, 10.2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const std::vector<double> taus = BondStrengths(Calculate(CaseNamed(c.Case)));
    ASSERT_EQ(taus.size(), c.Tau.size());
    for (std::size_t i = 0; i < taus.size(); ++i) EXPECT_NEAR(taus[i], c.Tau[i], c.Tau[i] * 1e-3) << "candidate " << i;
  }
}

TEST(DesignCases, TheTemperatureRangeIsThatOfTheUnitSystem) { ExpectTheTemperatureRangeOfTheUnitSystem(); }

// Runs only inside the child process of the next test, whose environment is German throughout
// (a German C locale when the parent could make one) with a comma-decimal C++ locale.
TEST(DesignCases, GermanLocaleChild) {
  if (!std::getenv("SUITE_DESIGN_LOCALE_CHILD")) GTEST_SKIP() << "run by TheResultIsTheSameUnderAGermanLocale";
  const char* c = std::setlocale(LC_ALL, "");
  // With the parent's locale the C library writes and reads decimal commas from here on.
  if (std::getenv("LOCPATH")) {
    ASSERT_NE(c, nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  struct TComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale::global(std::locale(std::locale::classic(), new TComma));
  ExpectGolden("aci318_11_metric_golden", Calculate(CaseNamed("aci318_11_metric_golden")));
  ExpectGolden("tr029_one_edge_golden", Calculate(CaseNamed("tr029_one_edge_golden")));
  ExpectTheTemperatureRangeOfTheUnitSystem();
}

// Runs aProgram with aArguments (searched in PATH, no shell) and an environment; its exit code,
// -1 when it did not start or did not exit.
int Spawn(const std::string& aProgram, std::vector<std::string> aArguments, std::vector<std::string> aEnvironment) {
  std::vector<char*> args, envp;
  std::string program = aProgram;
  args.push_back(program.data());
  for (std::string& a : aArguments) args.push_back(a.data());
  args.push_back(nullptr);
  for (std::string& e : aEnvironment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, args.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::vector<std::string> EnvironmentWithout(std::initializer_list<const char*> aPrefixes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool keep = true;
    for (const char* prefix : aPrefixes) keep = keep && std::strncmp(*e, prefix, std::strlen(prefix)) != 0;
    if (keep) env.emplace_back(*e);
  }
  return env;
}

TEST(DesignCases, TheResultIsTheSameUnderAGermanLocale) {
  // The child compares its results with the golden ones, written under the C locale. Build
  // machines seldom have a German locale installed: the test compiles one of its own from the
  // system's locale sources into a temporary folder, which the C library then reads (LOCPATH).
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("design-case-locale-" + platform::CreateGuidText());
  std::filesystem::create_directories(dir);
  std::vector<std::string> env = EnvironmentWithout({"LC_", "LANG=", "LOCPATH=", "SUITE_UPDATE_GOLDEN="});
  if (Spawn("localedef", {"-i", "de_DE", "-f", "UTF-8", (dir / "de_DE.UTF-8").string()}, env) == 0)
    env.push_back("LOCPATH=" + dir.string());
  else
    std::cerr << "localedef could not make de_DE.UTF-8: only the C++ locale of the child is German\n";
  for (const char* e : {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "SUITE_DESIGN_LOCALE_CHILD=1"}) env.emplace_back(e);
  const int code = Spawn("/proc/self/exe", {"--gtest_filter=DesignCases.GermanLocaleChild"}, env);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  EXPECT_EQ(code, 0) << "the results differ under a German locale (the child's output says where)";
}

// A new Calculate while the old run is still going on the scaled database: the old run is
// abandoned and delivers nothing, neither progress nor its end; the new one delivers its
// progress and the result of the changed case alone. Run it under ThreadSanitizer too
// (scripts/test-tsan -R Abandoned).
TEST(DesignCases, AnAbandonedRunOnTheScaledDatabaseDeliversNothing) {
  TDesignCaseRun run(kGermany, DatabaseOf(10), true);
  run.Prepare(CaseNamed("tr029_no_edge"));
  const std::vector<model::TCustomDuebel*> candidates = run.Candidates();
  ASSERT_GT(candidates.size(), 100u) << "the scaled database";

  struct TSeen {
    std::vector<std::int32_t> Init, Updates;
  } old, fresh;
  auto watch = [](calc::TCalcThread& aThread, TSeen& aSeen) {
    aThread.SetOnInitProgress([&aSeen](std::int32_t n) { aSeen.Init.push_back(n); });
    aThread.SetOnUpdateProgress([&aSeen](std::int32_t n) { aSeen.Updates.push_back(n); });
  };
  auto first = run.NewThread(candidates);
  watch(*first, old);
  first->Start();
  // Let it get under way: its first progress reaches the main thread.
  ASSERT_TRUE(run.Queue().RunUntil([&] { return !old.Updates.empty(); }));
  const std::size_t oldUpdates = old.Updates.size();

  // The user changes the case and presses Calculate again: the program abandons the old run.
  first->Abandon();
  first.reset();
  Force(run.DM().GetCurrentPosition()->Loads().N_u(), 7.0);
  auto second = run.NewThread(candidates);
  watch(*second, fresh);
  const int delivered = run.Delivered();
  second->Start();
  ASSERT_TRUE(run.Queue().RunUntil([&] { return run.Delivered() > delivered; }));
  second->WaitFor();
  calc::JoinCalcThreads();
  run.Queue().RunPending();

  EXPECT_EQ(old.Updates.size(), oldUpdates) << "the abandoned run went on delivering progress";
  EXPECT_EQ(run.Delivered(), delivered + 1) << "only the new run ended";
  EXPECT_EQ(fresh.Init, std::vector<std::int32_t>{static_cast<std::int32_t>(candidates.size())});
  ASSERT_EQ(fresh.Updates.size(), candidates.size());
  EXPECT_EQ(fresh.Updates.back(), static_cast<std::int32_t>(candidates.size()));
  const calc::TResult& result = *run.DM().Result();
  ASSERT_EQ(static_cast<std::size_t>(result.DuebelResultList()->Count()), candidates.size());
  // The result is that of 7 kN: every calculated candidate carries it in its combination.
  int calculated = 0;
  for (const calc::TDuebelResult* r : *result.DuebelResultList()) {
    if (!r->IsCalculated()) continue;
    ++calculated;
    const calc::TSchnittkraefte* set = r->LastKombinationMax()->LastfallResult()->SchnittkraefteDefault();
    ASSERT_NE(set, nullptr);
    EXPECT_NEAR(set->Nsdg(), 7.0, 1e-6);
  }
  EXPECT_GT(calculated, 0);
}

}  // namespace
}  // namespace app::design_case

