// The TR 029 driver: load combinations, embedment depth (fixed, optimised, the user's), the
// three force sets and the step order per load type, the serviceability branch, and the
// combinations and steps that must never read as passed. A test subclass stands in for the
// verification steps: its cone step adds one verification whose utilisation the test scripts
// per combination and depth.

#include "engines/tr029/calc_tr029_li.h"

#include "calc/calc_parameter_tr029.h"
#include "calc/nachweise_tr029.h"
#include "core/format/number_format.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/seismic_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engines::tr029 {
namespace {

using calc::TSchnittkraefte;
using model::TGrenzZustandType;
using model::TLoadType;

std::string Indices(const TSchnittkraefte& aSet) {
  std::string text;
  for (const calc::TSchnittkraft* s : aSet) text += (text.empty() ? "" : ",") + std::to_string(s->FDuebelIndex);
  return text;
}

class TScriptedCalc : public TCalcTR029 {
 public:
  struct TPass {
    int Kombination;
    double Hef;
    bool operator==(const TPass&) const = default;
  };

  std::function<double(int aKombination, double aHef)> Eta = [](int, double) { return 50.0; };
  int HefMax = 1000;
  std::vector<TPass> Passes;     // one per pass of the steps
  std::vector<std::string> Log;  // the replaced steps with the anchors of their sets
  std::vector<std::string> Missing;  // steps the splitting step reports missing

  int GetHefMax() override { return HefMax; }

  void CalcHerausziehenBetonausbruch(TSchnittkraefte& s) override { Note("Np", s); }
  void CalcBetonausbruch(TSchnittkraefte& s) override {
    Note("Nc", s);
    Scripted();
  }
  void CalcSpalten(TSchnittkraefte& s) override {
    Note("Nsp", s);
    for (const std::string& step : Missing) StepNotAvailable(step);
  }
  void CalcPryoutGruppe(TSchnittkraefte& s) override { Note("Vcp", s); }
  void CalcBetonkantenbruch(calc::TSchnittkraftList& l) override {
    Log.push_back("Vc:" + std::to_string(l.Count()));
  }
  void CalcHerausziehenBetonausbruchSeismic(TSchnittkraefte& s) override { Note("Np,seis", s); }
  void CalcBetonausbruchSeismic(TSchnittkraefte& s) override {
    Note("Nc,seis", s);
    Scripted();
  }
  void CalcSpaltenSeismic(TSchnittkraefte& s) override { Note("Nsp,seis", s); }
  void CalcPryoutGruppeSeismic(TSchnittkraefte& s) override { Note("Vcp,seis", s); }
  void CalcBetonkantenbruchSeismic(calc::TSchnittkraftList& l) override {
    Log.push_back("Vc,seis:" + std::to_string(l.Count()));
  }
  void CalcKurzzeitVerschiebungen(TSchnittkraefte&) override {
    Log.push_back("short:" + std::to_string(CurrentKombination()));
  }
  void CalcLangzeitVerschiebungen(TSchnittkraefte&) override {
    Log.push_back("long:" + std::to_string(CurrentKombination()));
  }

 private:
  void Note(const std::string& aStep, const TSchnittkraefte& aSet) { Log.push_back(aStep + ":" + Indices(aSet)); }

  // The number of the combination whose list is being filled.
  int CurrentKombination() const {
    for (const calc::TLastKombination* k : *FDuebelResult->LastKombinationen())
      for (const calc::TLastfallResult* r : *k->FLastfallResultList)
        if (r->FNachweise.get() == FCurNachweisList) return k->Lastkombinationsnummer();
    return -1;
  }
  void Scripted() {
    const int k = CurrentKombination();
    Passes.push_back({k, FEinschraubtiefe});
    auto* v = FCurNachweisList->AddNew<calc::TCustomNachweisStahlVersagen>();
    v->SetNachweisGefuehrt(true);
    v->Seteta(Eta(k, FEinschraubtiefe));
    v->SetLoad(FEinschraubtiefe);  // the depth it was calculated at
  }
};

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    FAnchor.Sethef(100.0);
    FResult.SetCustomDuebel(&FAnchor);
    FResult.SetHefOptimiert(Mm(77.0));
    FResult.SetHefNutzerdefiniert(Mm(77.0));
    FParameter.FConsiderDisplacement = false;
  }

  static calc::TLengthCustomValue Mm(double aValue) {
    calc::TLengthCustomValue v;
    v.SetValueAndUnit(aValue, core::TLengthUnit::lu_mm, true);
    return v;
  }

  // A combination whose load case holds a default set of anchors 1: N 5 with shear, 2: N -3
  // with shear, 3: shear only, and one edge set.
  calc::TLastKombination& AddKombination(TLoadType aLoadType = TLoadType::ltNormal,
                                         TGrenzZustandType aGrenzZustand = TGrenzZustandType::gzTragfaehigkeit) {
    calc::TLastKombination& k = *FResult.LastKombinationen()->NewLastkombination();
    k.SetLoadType(aLoadType);
    k.SetGrenzZustand(aGrenzZustand);
    k.SetLastkombinationsnummer(FResult.LastKombinationen()->Count());
    calc::TSchnittkraftList& sets = *(*k.FLastfallResultList)[0]->FSchnittkraftList;
    auto set = std::make_unique<TSchnittkraefte>(true);
    const double forces[3][2] = {{5.0, 1.0}, {-3.0, 1.0}, {0.0, 2.0}};
    for (int i = 0; i < 3; ++i) {
      auto s = std::make_unique<calc::TSchnittkraft>();
      s->FN = forces[i][0];
      s->FVyiVy = forces[i][1];
      s->FDuebelIndex = i + 1;
      set->Add(std::move(s));
    }
    auto edge = std::make_unique<TSchnittkraefte>(true);
    edge->FSKType->SetSKNachweisType(calc::TSKNachweisType::skEdge);
    sets.Add(std::move(edge));  // an edge set first: the driver looks for the default one
    sets.Add(std::move(set));
    return k;
  }

  calc::TNachweisList& List(int aKombination) {
    return *(*(*FResult.LastKombinationen())[aKombination]->FLastfallResultList)[0]->FNachweise;
  }
  // The depth the scripted verification of that combination was calculated at.
  // The scripted verifications of a combination (the real steel steps add theirs beside them).
  std::vector<calc::TCustomNachweis*> ScriptedOf(int aKombination) {
    std::vector<calc::TCustomNachweis*> found;
    for (calc::TCustomNachweis* v : List(aKombination))
      if (&v->ClassType() == &calc::TCustomNachweisStahlVersagen::StaticClass()) found.push_back(v);
    return found;
  }
  double ListHef(int aKombination) {
    const auto found = ScriptedOf(aKombination);
    return found.empty() ? -1.0 : found.front()->Load();
  }

  bool Run() { return FCalc.Calc(FParameter, FResult); }

  std::vector<TScriptedCalc::TPass> Passes(int aKombination, double aFrom, double aTo) {
    std::vector<TScriptedCalc::TPass> passes;
    for (double h = aFrom; h <= aTo; h += 1.0) passes.push_back({aKombination, h});
    return passes;
  }
  template <class... T>
  static std::vector<TScriptedCalc::TPass> Join(std::vector<TScriptedCalc::TPass> a, const T&... rest) {
    (a.insert(a.end(), rest.begin(), rest.end()), ...);
    return a;
  }

  model::TDuebel_TR029 FAnchor;
  calc::TCalcParameterTR029 FParameter;
  calc::TDuebelResult FResult;
  TScriptedCalc FCalc;
};

TEST_F(DriverTest, WithoutCombinationsNothingHappens) {
  FAnchor.Sethefmax(150);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(FCalc.Passes.empty());
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 77.0);
  EXPECT_EQ(FResult.HefNutzerdefiniert().GetValueIn(core::TLengthUnit::lu_mm), 77.0);
  EXPECT_TRUE(FResult.PlausibilityList()->IsEmpty());
}

TEST_F(DriverTest, FixedDepthCalculatesOnceAtHef) {
  for (int hefmax : {0, 100}) {
    SCOPED_TRACE(hefmax);
    FAnchor.Sethefmax(hefmax);
    FResult.LastKombinationen()->Clear();
    AddKombination();
    FCalc.Passes.clear();
    FCalc.Eta = [](int, double) { return 300.0; };  // would not fit: a fixed depth still stays
    EXPECT_TRUE(Run());
    EXPECT_TRUE(FCalc.FesteEinschraubtiefe());
    EXPECT_EQ(FCalc.Passes, (std::vector<TScriptedCalc::TPass>{{1, 100.0}}));
    EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
    EXPECT_EQ(FResult.HefNutzerdefiniert().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
  }
}

TEST_F(DriverTest, OptimisationRaisesHefByOneMillimetreUntilItFits) {
  FAnchor.Sethefmax(150);
  AddKombination();
  FCalc.Eta = [](int, double h) { return h < 112.0 ? 101.0 : 100.0; };  // 100 % is admissible
  Run();
  EXPECT_FALSE(FCalc.FesteEinschraubtiefe());
  EXPECT_EQ(FCalc.Passes, Passes(1, 100, 112));
  EXPECT_EQ(ScriptedOf(0).size(), 1u);  // each depth starts from an empty list
  EXPECT_EQ(ListHef(0), 112.0);
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 112.0);
  EXPECT_EQ(FResult.HefNutzerdefiniert().GetValueIn(core::TLengthUnit::lu_mm), 112.0);
}

TEST_F(DriverTest, OptimisationKeepsHefWhenTheFirstPassFits) {
  FAnchor.Sethefmax(150);
  AddKombination();
  Run();
  EXPECT_EQ(FCalc.Passes, (std::vector<TScriptedCalc::TPass>{{1, 100.0}}));
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
}

TEST_F(DriverTest, OptimisationStopsAtTheLargestDepthKeepingTheLastResults) {
  FAnchor.Sethefmax(150);
  AddKombination();
  FCalc.Eta = [](int, double) { return 250.0; };
  FCalc.HefMax = 110;
  Run();
  EXPECT_EQ(FCalc.Passes, Passes(1, 100, 110));
  EXPECT_EQ(ListHef(0), 110.0);
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 110.0);

  // hef already beyond the largest depth: one pass at hef.
  FCalc.Passes.clear();
  FCalc.HefMax = 90;
  Run();
  EXPECT_EQ(FCalc.Passes, (std::vector<TScriptedCalc::TPass>{{1, 100.0}}));
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
}

TEST_F(DriverTest, ALaterCombinationNeedingMoreDepthRecalculatesTheEarlierOnes) {
  FAnchor.Sethefmax(150);
  AddKombination();
  AddKombination(TLoadType::ltNormal, TGrenzZustandType::gzGebrauchKurz);  // no ULS steps
  AddKombination();
  FCalc.Eta = [](int k, double h) { return k == 3 && h < 105.0 ? 120.0 : 60.0; };
  Run();
  // 1 at 100; 3 from 100 to 105; 1 again at 105 (fits at once); 2 is no ULS combination.
  EXPECT_EQ(FCalc.Passes, Join(Passes(1, 100, 100), Passes(3, 100, 105), Passes(1, 105, 105)));
  EXPECT_EQ(ListHef(0), 105.0);
  EXPECT_TRUE(List(1).IsEmpty());
  EXPECT_EQ(ListHef(2), 105.0);
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 105.0);
}

TEST_F(DriverTest, UserDepthReplacesTheResultsAndKeepsTheOptimisedDepth) {
  FAnchor.Sethefmax(150);
  AddKombination();
  AddKombination();
  FCalc.Eta = [](int k, double h) { return k == 2 && h < 103.0 ? 120.0 : 60.0; };
  FParameter.FGeometry->FAnchorGroup->FIsUserEinbindetiefe = true;
  FParameter.FGeometry->FAnchorGroup->FHefNutzerdefiniert = 90.0;
  Run();
  // Optimised: 1 at 100, 2 from 100 to 103, 1 at 103; then both once at the user's 90 mm even
  // though 2 does not fit there.
  EXPECT_EQ(FCalc.Passes,
            Join(Passes(1, 100, 100), Passes(2, 100, 103), Passes(1, 103, 103), Passes(1, 90, 90), Passes(2, 90, 90)));
  EXPECT_EQ(ScriptedOf(0).size(), 1u);
  EXPECT_EQ(ListHef(0), 90.0);
  EXPECT_EQ(ListHef(1), 90.0);
  EXPECT_EQ(ScriptedOf(1).front()->eta(), 120.0);
  EXPECT_EQ(FResult.HefOptimiert().GetValueIn(core::TLengthUnit::lu_mm), 103.0);
  EXPECT_EQ(FResult.HefNutzerdefiniert().GetValueIn(core::TLengthUnit::lu_mm), 90.0);
}

TEST_F(DriverTest, StaticStepsRunInOrderOnTheirSets) {
  AddKombination();
  Run();
  // A = {1, 2} (axial), B = {1} (tension), C = {1, 2, 3} (shear); edge failure on the list.
  EXPECT_EQ(FCalc.Log, (std::vector<std::string>{"Np:1", "Nc:1", "Nsp:1", "Vcp:1,2,3", "Vc:2"}));
  // Every static step is built.
  EXPECT_TRUE(FCalc.MissingSteps().empty());
}

TEST_F(DriverTest, SeismicCombinedPullOutWorksOnTheTensionSet) {
  AddKombination(TLoadType::ltSeismic);
  Run();
  // Anchor 2 is in compression: pull-out, cone and splitting leave it out.
  EXPECT_EQ(FCalc.Log,
            (std::vector<std::string>{"Np,seis:1", "Nc,seis:1", "Nsp,seis:1", "Vcp,seis:1,2,3", "Vc,seis:2"}));
  // Every seismic step is built.
  EXPECT_TRUE(FCalc.MissingSteps().empty());
}

TEST_F(DriverTest, FireDynamicAndAccidentalCombinationsAreNeverPassed) {
  AddKombination();
  AddKombination(TLoadType::ltFire);
  AddKombination(TLoadType::ltDynamic);
  AddKombination(TLoadType::ltAussergewoehnlich);
  Run();
  EXPECT_EQ(FCalc.Passes, (std::vector<TScriptedCalc::TPass>{{1, 100.0}}));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(List(k).IsEmpty());
  std::vector<std::string> errors;
  for (const calc::TDuebelPlausibilityItem* item : *FResult.PlausibilityList())
    if (item->Severity() == calc::TSeverityType::Error) errors.push_back(item->Text());
  EXPECT_EQ(std::vector<std::string>(errors.begin(), errors.begin() + 3),
            (std::vector<std::string>{
                "Load combination 2 is not verified: the TR 029 calculation has no verification for fire loads.",
                "Load combination 3 is not verified: the TR 029 calculation has no verification for dynamic loads.",
                "Load combination 4 is not verified: the TR 029 calculation has no verification for accidental "
                "loads."}));
  EXPECT_FALSE(FResult.IsValid());
  EXPECT_FALSE(FResult.IsAdequate());
}

TEST_F(DriverTest, MissingStepsMakeTheResultNotVerified) {
  AddKombination();
  FCalc.Missing = {"CalcA", "CalcB"};
  Run();
  const calc::TDuebelPlausibilityItem* item = nullptr;
  for (const calc::TDuebelPlausibilityItem* i : *FResult.PlausibilityList())
    if (i->Text() == "Not verified: this version of the TR 029 calculation lacks CalcA, CalcB.") item = i;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Severity(), calc::TSeverityType::Error);
  EXPECT_FALSE(FResult.IsAdequate());
}

TEST_F(DriverTest, ServiceabilityBranchByLimitStateOrDesignLoads) {
  FParameter.FConsiderDisplacement = true;
  AddKombination();
  AddKombination(TLoadType::ltNormal, TGrenzZustandType::gzGebrauchKurz);
  AddKombination(TLoadType::ltNormal, TGrenzZustandType::gzGebrauchLang);
  AddKombination(TLoadType::ltSeismic);
  const auto displacements = [this] {
    std::vector<std::string> log;
    for (const std::string& line : FCalc.Log)
      if (line.rfind("short", 0) == 0 || line.rfind("long", 0) == 0) log.push_back(line);
    return log;
  };
  Run();
  // Characteristic loads: short-term for the short limit state, long-term for the long one.
  EXPECT_EQ(displacements(), (std::vector<std::string>{"short:2", "long:3"}));
  // Only the ULS combinations got steps.
  EXPECT_EQ(FCalc.Passes, (std::vector<TScriptedCalc::TPass>{{1, 100.0}, {4, 100.0}}));

  // Design loads: both checks for every static combination, none for the seismic one.
  FParameter.FBelastung->FBemessungslasten = true;
  FCalc.Log.clear();
  Run();
  EXPECT_EQ(displacements(),
            (std::vector<std::string>{"short:1", "long:1", "short:2", "long:2", "short:3", "long:3"}));

  FParameter.FConsiderDisplacement = false;
  FCalc.Log.clear();
  Run();
  EXPECT_TRUE(displacements().empty());
}

TEST(CalcTR029Class, DesignMethodSelectsTheSubgroupVariant) {
  calc::TCalcParameterTR029 parameter;
  using model::TBemessungsmethodeType;
  for (auto [method, li] : {std::pair{TBemessungsmethodeType::Default, false}, std::pair{TBemessungsmethodeType::Li, true},
                            std::pair{TBemessungsmethodeType::Buhler, true}}) {
    parameter.FBemessungsmethode = method;
    const auto calculation = NewCalcTR029(parameter);
    EXPECT_EQ(dynamic_cast<TCalcTR029Li*>(calculation.get()) != nullptr, li) << core::EnumName(method);
  }
  parameter.FBemessungsmethode = static_cast<TBemessungsmethodeType>(7);  // an unknown value
  EXPECT_EQ(dynamic_cast<TCalcTR029Li*>(NewCalcTR029(parameter).get()), nullptr);
}

// GetHefMax of the product: member thickness h, minimum thickness formula hef + 30.
class HefMaxTest : public ::testing::Test {
 protected:
  HefMaxTest() {
    FAnchor.Sethef(80.0);
    FAnchor.Sethefmax(300);
    FAnchor.Setmind("hef+30");
    FResult.SetCustomDuebel(&FAnchor);
  }
  int HefMax(double h) {
    FParameter.FGeometry->FMember->FThickness = h;
    TCalcTR029 calculation;
    static_cast<TCustomCalcBetonEC&>(calculation).Calc(FParameter, FResult);  // stores the objects only
    return calculation.GetHefMax();
  }

  model::TDuebel_TR029 FAnchor;
  calc::TCalcParameterTR029 FParameter;
  calc::TDuebelResult FResult;
};

TEST_F(HefMaxTest, LargestDepthWhoseMinimumThicknessFitsTheMember) {
  // h = 200: hmin(170) = 200 ≤ 200, hmin(171) = 201 > 200: 170, capped by hefmax.
  EXPECT_EQ(HefMax(200.0), 170);
  FAnchor.Sethefmax(150);
  EXPECT_EQ(HefMax(200.0), 150);
  // h = 200.5 rounds to 200 (halves to even); 201.5 to 202, then 171 fits 201.5.
  FAnchor.Sethefmax(300);
  EXPECT_EQ(HefMax(200.5), 170);
  EXPECT_EQ(HefMax(201.5), 171);
}

TEST_F(HefMaxTest, AFormulaAboveEveryThicknessStopsAtTheProductsDepth) {
  FAnchor.Setmind("hef+1000");
  EXPECT_EQ(HefMax(200.0), 80);
  FAnchor.Sethefmax(60);
  EXPECT_EQ(HefMax(200.0), 60);
}

TEST_F(HefMaxTest, AMemberThinnerThanHefGivesHef) {
  // h = 50 < hef = 80: the optimisation then calculates once at hef, whatever the bound says.
  EXPECT_EQ(HefMax(50.0), 80);
  EXPECT_EQ(HefMax(std::numeric_limits<double>::quiet_NaN()), 80);
}

// ---------------------------------------------------------------- interaction

class TInteraction : public TCalcTR029 {
 public:
  void Run(calc::TNachweisList& aList) {
    FCurNachweisList = &aList;
    CalcInteraktion();
    FCurNachweisList = nullptr;
  }
};

template <class C>
void AddCarriedOut(calc::TNachweisList& aList, double aEta) {
  auto* v = aList.AddNew<C>();
  v->SetNachweisGefuehrt(true);
  v->Seteta(aEta);
}

TEST(Interaction, ExponentByTheDecidingModesAndTheLinearRule) {
  struct TCase {
    bool steel;
    double bN, bV, eta, alpha;
    bool flag120;
  } cases[] = {
      // g = 2 · 0.6^1.5 · 100 = 92.95 < f = 120 / 1.2 = 100.
      {false, 60, 60, 92.95, 1.5, false},
      // Steel decides both: (0.6² + 0.6²) · 100 = 72.
      {true, 60, 60, 72.0, 2.0, false},
      // g = (0.9^1.5 + 0.2^1.5) · 100 = 94.33; f = 110 / 1.2 = 91.67 < g: the linear value.
      {false, 90, 20, 91.67, 1.5, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.bN);
    calc::TNachweisList list;
    if (c.steel) {
      AddCarriedOut<calc::TNachweisStahlversagenTR029>(list, c.bN);
      AddCarriedOut<calc::TNachweisStahlversagenVTR029>(list, c.bV);
    } else {
      AddCarriedOut<calc::TNachweisStahlversagenTR029>(list, c.bN / 2);
      AddCarriedOut<calc::TNachweisBetonausbruchTR029>(list, c.bN);
      AddCarriedOut<calc::TNachweisPryoutGruppeTR029>(list, c.bV);
    }
    TInteraction calc;
    calc.Run(list);
    const auto& v = static_cast<const calc::TCustomNachweisInteraktion&>(*list.Last());
    EXPECT_NEAR(v.eta(), c.eta, 0.005);
    EXPECT_EQ(v.Alpha(), c.alpha);
    EXPECT_EQ(v.Interaktion120Prozent(), c.flag120);
  }
}

TEST(Interaction, NotPossibleOrWithoutBothShares) {
  calc::TNachweisList list;
  AddCarriedOut<calc::TNachweisBetonausbruchTR029>(list, 50.0);
  TInteraction calc;
  calc.Run(list);  // no shear: not carried out
  EXPECT_FALSE(list.Last()->NachweisGefuehrt());
  list.Delete(list.Count() - 1);
  AddCarriedOut<calc::TNachweisPryoutGruppeTR029>(list, -1.0);  // a verification not possible
  calc.Run(list);
  EXPECT_EQ(list.Last()->eta(), -1.0);
}

// ---------------------------------------------------------------- product values

class TBound : public TCalcTR029 {
 public:
  void SetEinschraubtiefe(double aValue) { FEinschraubtiefe = aValue; }
};

class ProductValues : public ::testing::Test {
 protected:
  ProductValues() {
    FAnchor.Sethef(110.0);
    FAnchor.SetDurchmesser("M12");
    FResult.SetCustomDuebel(&FAnchor);
    FParameter.FGeometry->FMember->FThickness = 300.0;
  }
  TBound& Bound() {
    FCalc.Calc(FParameter, FResult);  // no combination: binds the objects only
    FCalc.SetEinschraubtiefe(110.0);
    return FCalc;
  }
  model::TDuebel_TR029 FAnchor;
  calc::TCalcParameterTR029 FParameter;
  calc::TDuebelResult FResult;
  TBound FCalc;
};

TEST_F(ProductValues, SteelFactorsFromTheStrengths) {
  using F = model::TFestigkeitsklasseType;
  struct TCase {
    F klasse;
    double stored, gammaN, gammaV;
  } cases[] = {
      // 8.8: fuk 800, fyk 640: max(1.4, 1.2 · 800 / 640) = 1.5; fuk = 800 and fyk/fuk = 0.8 are
      // not above their limits: max(1.25, 800 / 640) = 1.25.
      {F::fkt8_8, 0.0, 1.5, 1.25},
      // 10.9: fuk 1000 > 800: 1.5 in shear; in tension max(1.4, 1.2 · 1000 / 900) = 1.4.
      {F::fkt10_9, 0.0, 1.4, 1.5},
      // 5.8: fyk/fuk = 0.8 exactly: max(1.25, 500 / 400) = 1.25; tension 1.2 · 500 / 400 = 1.5.
      {F::fkt5_8, 0.0, 1.5, 1.25},
      // A stored factor wins over the strengths.
      {F::fkt8_8, 1.8, 1.8, 1.8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.klasse));
    FAnchor.SetFestigkeitsklasse(c.klasse);
    FAnchor.SetGammaMs(c.stored);
    FAnchor.SetGammaMsq(c.stored);
    FAnchor.SetGammaMsqm(c.stored);
    TBound& calc = Bound();
    EXPECT_DOUBLE_EQ(calc.GetGammaMsN(), c.gammaN);
    EXPECT_DOUBLE_EQ(calc.GetGammaMsV(), c.gammaV);
    EXPECT_DOUBLE_EQ(calc.GetGammaMsVM(), c.gammaV);
    EXPECT_FALSE(calc.HasError());
  }
}

TEST_F(ProductValues, InstallationFactorsByDrillingAndCleaning) {
  FAnchor.SetGammaMc(1.8);  // the anchor's own, used only without a list
  FAnchor.SetGammaMp(1.8);
  FAnchor.SetGammaMsp(1.8);
  FAnchor.SetGammaMc_Wassergefuellt(2.1);
  EXPECT_DOUBLE_EQ(Bound().GetGammaMc(), 1.8);
  FParameter.FInst->FBohrlochType = model::TBohrlochType::bltWassergefuellt;
  EXPECT_DOUBLE_EQ(Bound().GetGammaMc(), 2.1);
  EXPECT_DOUBLE_EQ(Bound().GetGammaMp(), 1.8);  // no water-filled value: the dry one

  auto entries = std::make_shared<model::TBohrverfahren_ReinigungstypList>();
  model::TBohrverfahren_Reinigungstyp entry;
  entry.SetBohrverfahrenTyp(model::TBohrverfahrenType::bvtHammerbohren);
  entry.SetGamma_Mc(1.5);
  entry.SetGamma_Mp(1.5);
  entry.SetGamma_Msp(1.5);
  entry.SetGamma_MpWaterfilled(1.4);
  entries->Add(&entry);
  FAnchor.SetBohrverfahren_Reinigungstyp(entries);
  EXPECT_DOUBLE_EQ(Bound().GetGammaMc(), 1.5);
  EXPECT_DOUBLE_EQ(Bound().GetGammaMp(), 1.4);
  EXPECT_DOUBLE_EQ(Bound().GetGammaMsp(), 1.5);
  // The list lacks the chosen drilling method: no factor at all.
  FParameter.FInst->FDrillingKind = model::TBohrverfahrenType::bvtDrehbohren;
  EXPECT_EQ(Bound().GetGammaMc(), 0.0);
  EXPECT_EQ(Bound().GetGammaMp(), 0.0);
  EXPECT_EQ(Bound().GetGammaMsp(), 0.0);
}

TEST_F(ProductValues, FormulasAreIndependentOfTheNumberSettings) {
  FAnchor.Setmind("hef+30");
  FAnchor.Setccrsp("2*hef");
  FAnchor.Setscrsp_h("2*ccrsp");
  const core::TFormatSettings before = core::GetFormatSettings();
  for (char16_t separator : {u'.', u','}) {
    SCOPED_TRACE(static_cast<int>(separator));
    core::SetFormatSettings({separator, separator == u',' ? u'.' : u','});
    TBound& calc = Bound();
    double scr = 0.0, ccr = 0.0;
    calc.GetCcrSpScrSp(scr, ccr);
    EXPECT_DOUBLE_EQ(ccr, 220.0);  // 2 · 110
    EXPECT_DOUBLE_EQ(scr, 440.0);  // 2 · 220
    EXPECT_DOUBLE_EQ(calc.CalcHminFormel(110.0), 140.0);
    // h = 300: the largest depth with hef + 30 ≤ 300 is 270, at most hefmax.
    FAnchor.Sethefmax(250);
    EXPECT_EQ(calc.GetHefMax(), 250);
    FAnchor.Sethefmax(400);
    EXPECT_EQ(calc.GetHefMax(), 270);
  }
  core::SetFormatSettings(before.DecimalSeparator ? before : core::TFormatSettings{u'.', u','});
}

// ---------------------------------------------------------------- seismic steel and interaction

// Seismic steel in tension after the concrete steps: NRk,s 50, γMs 1.5, C1, αgap = αseis = 1,
// γ2 1.2 (dry, no drilling list). The list holds what the concrete steps left.
struct TSeismicSteelCase {
  class TSteps : public TCalcTR029 {
   public:
    void Run(calc::TNachweisList& aList, TSchnittkraefte& aSet) {
      FCurNachweisList = &aList;
      CalcStahlVersagenSeismic(aSet);
      CalcInteraktionSeismic();
      FCurNachweisList = nullptr;
    }
  };

  TSeismicSteelCase() {
    FAnchor.Sethef(110.0);
    FAnchor.SetNrks(50.0);
    FAnchor.SetGammaMs(1.5);
    FAnchor.SetGamma2_N_Trocken(1.2);
    FRecord.SetAlphaGap_Ns_KeinLochspiel(1.0);
    FRecord.SetAlphaSeis_Ns_Gruppe(1.0);
    FAnchor.SetSeismic(&FRecord);
    FResult.SetCustomDuebel(&FAnchor);
    Seismic().FLastermittlungsart = model::TErdbebenLastermittlungsArtType::elatB;
  }
  calc::TCalcParameterSeismic& Seismic() { return *FParameter.FBelastung->FSeismic; }
  template <class C>
  C& AddConcrete() {
    auto* v = FList.AddNew<C>();
    v->SetNachweisGefuehrt(true);
    return *v;
  }
  void AddCone(double aNrkc, double aNsdg) {
    auto& c = AddConcrete<calc::TNachweisBetonausbruchSeismicTR029>();
    c.FNrkc = aNrkc;
    c.FNsdg = aNsdg;
  }
  // The seismic steel verification of anchors with these axial forces.
  const calc::TNachweisStahlVersagenSeismicTR029& Steel(const std::vector<double>& aN) {
    FSet = std::make_unique<TSchnittkraefte>(true);
    for (double n : aN) FSet->Add(std::make_unique<calc::TSchnittkraft>())->SetN(n);
    static_cast<TCustomCalcBetonEC&>(FCalc).Calc(FParameter, FResult);  // binds the objects only
    FCalc.Run(FList, *FSet);
    return static_cast<const calc::TNachweisStahlVersagenSeismicTR029&>(*FList.First());
  }

  model::TDuebel_TR029 FAnchor;
  model::TSeismicTR029 FRecord;
  calc::TCalcParameterTR029 FParameter;
  calc::TDuebelResult FResult;
  calc::TNachweisList FList;
  std::unique_ptr<TSchnittkraefte> FSet;
  TSteps FCalc;
};
class SeismicSteel : public ::testing::Test, public TSeismicSteelCase {};

TEST_F(SeismicSteel, DesignForDuctilityCapsByTheConcrete) {
  // One anchor, N 10, concrete minimum 40 (cone 40, pull-out 60):
  // R = min(50, 0.7 · 40 / 1.2) = 23.33; 10 / (23.33 / 1.5) = 64.29 %.
  AddCone(40.0, 10.0);
  AddConcrete<calc::TNachweisHerausziehenBetonausbruchSeismicTR029>().FNrkp = 60.0;
  const auto& v = Steel({10.0});
  EXPECT_NEAR(v.FRkconcSeis, 40.0, 1e-9);
  EXPECT_NEAR(v.FNrks, 23.33, 0.005);
  EXPECT_NEAR(v.eta(), 64.29, 0.005);
}

TEST_F(SeismicSteel, TheCapShareOfAGroupAndWhereItDoesNotApply) {
  struct TCase {
    const char* name;
    std::function<void(TSeismicSteelCase&)> setUp;
    std::vector<double> N;
    double R;
  } cases[] = {
      // Two anchors in tension (10, 6; the compressed one is not in the set): the group's
      // concrete shared out: 0.7 · 40 / (16 · 1.2) · 10 = 14.58.
      {"group", [](TSeismicSteelCase& t) { t.AddCone(40.0, 16.0); }, {10.0, 6.0}, 0.7 * 40.0 / (16.0 * 1.2) * 10.0},
      {"load share below 20 %",
       [](TSeismicSteelCase& t) {
         t.AddCone(40.0, 10.0);
         t.Seismic().FLastanteilKleiner20Prozent = true;
       },
       {10.0}, 50.0},
      {"other design option",
       [](TSeismicSteelCase& t) {
         t.AddCone(40.0, 10.0);
         t.Seismic().FLastermittlungsart = model::TErdbebenLastermittlungsArtType::elatA1;
       },
       {10.0}, 50.0},
      // No concrete verification: nothing to cap by (never ∞ / ∞).
      {"no concrete", [](TSeismicSteelCase&) {}, {10.0, 6.0}, 50.0},
      // A cracked seismic cone in the list takes the cone's place: 0.7 · 30 / 1.2 = 17.5.
      {"cracked cone",
       [](TSeismicSteelCase& t) {
         t.AddCone(40.0, 10.0);
         auto& c = t.AddConcrete<calc::TNachweisBetonausbruchGerissenSeismicTR029>();
         c.FNrkc = 30.0;
         c.FNsdg = 10.0;
       },
       {10.0}, 17.5},
      // The record's own seismic steel resistance of the category.
      {"record value",
       [](TSeismicSteelCase& t) {
         t.FRecord.SetNRks0Seis_C1(45.0);
         t.Seismic().FLastermittlungsart = model::TErdbebenLastermittlungsArtType::elatA1;
       },
       {10.0}, 45.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSeismicSteelCase t;  // a fresh one per case
    c.setUp(t);
    const auto& v = t.Steel(c.N);
    EXPECT_NEAR(v.FNrks, c.R, 0.005);
    EXPECT_NEAR(v.eta(), c.N.front() / (c.R / 1.5) * 100.0, 0.005);
    EXPECT_FALSE(std::isnan(v.eta()));
  }
}

TEST_F(SeismicSteel, NoInstallationFactorMakesTheCapImpossible) {
  FAnchor.SetGamma2_N_Trocken(0.0);
  AddCone(40.0, 10.0);
  const auto& v = Steel({10.0});
  EXPECT_EQ(v.eta(), -1.0);
  EXPECT_EQ(FList.Last()->eta(), -1.0);  // the interaction
}

TEST(SeismicInteraction, IsLinear) {
  // βN 40 + βV 50 = 90.
  calc::TNachweisList list;
  AddCarriedOut<calc::TNachweisBetonausbruchSeismicTR029>(list, 40.0);
  AddCarriedOut<calc::TNachweisPryoutGruppeSeismicTR029>(list, 50.0);
  class TRun : public TCalcTR029 {
   public:
    void Run(calc::TNachweisList& aList) {
      FCurNachweisList = &aList;
      CalcInteraktionSeismic();
      FCurNachweisList = nullptr;
    }
  } calc;
  calc.Run(list);
  const auto& v = static_cast<const calc::TCustomNachweisInteraktion&>(*list.Last());
  EXPECT_NEAR(v.eta(), 90.0, 1e-9);
  EXPECT_TRUE(v.NachweisGefuehrt());
}

}  // namespace
}  // namespace engines::tr029
