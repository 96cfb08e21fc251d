// Local checks of TR 029 on hand-built candidates: one table of situations per check, with the
// expected codes and texts; lengths in mm on a metric display.

#include "calc/calc_parameter_tr029.h"
#include "calc/local_checks_eu.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_tr029.h"
#include "model/records/product_lists.h"
#include "model/records/product_records.h"
#include "model/records/temperaturbereich.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace calc {
namespace {

using model::TDuebelBiegungType;
using model::TMontageArt;
using TPT = model::TDuebelPlausibilityType;

struct TTR029Case {
  TTR029Case() {
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
    // A member 1000 x 1000 mm around the origin with all edges finite, h = 200 mm.
    TCalcParameterMember& m = *Param.FGeometry->FMember;
    m.FPoints->NewPoint(-500, -500);
    m.FPoints->NewPoint(500, -500);
    m.FPoints->NewPoint(500, 500);
    m.FPoints->NewPoint(-500, 500);
    for (int i = 0; i < 4; ++i) m.FEdges->New(i, (i + 1) % 4, false);
    m.FThickness = 200;
    Param.FGeometry->FAnchorGroup->FPoints->NewPoint(0, 0, false, 0);
    Param.FGeometry->FAnchorPlate->FIsVisible = false;
    Param.FConcrete->FTyp = model::TBetonType::btUngerissen;
    Param.FShortTimeTemperature = 40;
    Param.FLongTimeTemperature = 24;
    // An anchor that passes every check of the default parameters.
    Anchor.SetMontagearten({TMontageArt::maAuto, TMontageArt::maDurchsteck, TMontageArt::maVorsteck});
    Anchor.SetBohrverfahrenTypeSet({model::TBohrverfahrenType::bvtHammerbohren});
    Anchor.Setcmin(100);
    Anchor.Setsmin(100);
    Anchor.Sethef(80);
    Anchor.Sethefmax(200);
    Anchor.SetBohrernenndurchmesser(14);
    Anchor.Setmind("hef+2*d0");  // 80 + 28 = 108 mm
    Anchor.Setdnom(12);
    Range.SetKurzzeitTemperatur(80);
    Range.SetLangzeitTemperatur(50);
    Anchor.Temperaturbereiche().Add(&Range);
    Candidate.FCustomDuebel = &Anchor;
    Candidate.FPlausibilityList = &List;
    Candidate.FHefOptimiert = model::LengthInMM(80);
  }
  ~TTR029Case() { core::TUnitCatalogue::RestoreStartState(); }

  std::set<TPT> Codes() const {
    std::set<TPT> codes;
    for (const TDuebelPlausibilityItem* i : List) codes.insert(i->FType);
    return codes;
  }
  void Before() { TTR029LocalPlausibilities(&Param).CheckBeforCalc(Candidate); }
  void After() { TTR029LocalPlausibilities(&Param).CheckAfterCalc(Candidate); }

  TCalcParameterTR029 Param;
  model::TDuebel_TR029 Anchor;
  model::TTemperaturbereichTR029 Range;
  TDuebelPlausibilityList List;
  TLocalCheckCandidate Candidate;
};

class LocalChecksTR029 : public ::testing::Test, public TTR029Case {};

TEST_F(LocalChecksTR029, TheDefaultCandidatePasses) {
  Before();
  After();
  EXPECT_TRUE(Codes().empty()) << List[0]->FText;
}

struct TSituation {
  const char* Name;
  std::function<void(TTR029Case&)> Set;
  std::set<TPT> Expected;
  const char* Text;  // of the first message; nullptr: not compared
};

TEST_F(LocalChecksTR029, BeforeCalculation) {
  using F = TTR029Case;
  const auto group = [](F& f) -> TCalcParameterAnchorGroup& { return *f.Param.FGeometry->FAnchorGroup; };
  const TSituation situations[] = {
      {"push-through not offered",
       [](F& f) {
         f.Param.FInstallationType = TMontageArt::maDurchsteck;
         f.Anchor.SetMontagearten({TMontageArt::maVorsteck});
       },
       {TPT::ptAnchorMontageartDurchsteck},
       "Durchsteckmontage ist für diesen Anker nicht möglich. Bitte wählen Sie einen anderen Anker oder "
       "Vorsteckmontage aus."},
      {"pre-positioned not offered",
       [](F& f) {
         f.Param.FInstallationType = TMontageArt::maVorsteck;
         f.Anchor.SetMontagearten({TMontageArt::maDurchsteck});
       },
       {TPT::ptAnchorMontageartVorsteck}, nullptr},
      {"stand-off with clamping, pre-positioned anchor: the hint only",
       [&](F& f) {
         group(f).FDuebelBiegung = TDuebelBiegungType::dbtAbstandMitKlemmung;
         f.Anchor.SetIsKlemmung(true);
       },
       {TPT::ptAnchorAbstandsmontageMitKlemmung}, nullptr},
      {"stand-off without clamping, push-through only, unsuitable",
       [&](F& f) {
         group(f).FDuebelBiegung = TDuebelBiegungType::dbtAbstandOhneKlemmung;
         f.Anchor.SetMontagearten({TMontageArt::maDurchsteck});
       },
       {TPT::ptAnchorAbstandsmontageMontagearten, TPT::ptAnchorAbstandsmontageOhneKlemmung,
        TPT::ptAnchorAbstandsmontageNichtGeeignet},
       nullptr},
      {"100 years", [](F& f) { f.Param.FNutzungsdauer = model::TNutzungsdauer::nd100Jahre; }, {TPT::ptWorkingLife},
       "Der Anker ist für die gewählte Nutzungsdauer nicht zugelassen."},
      {"fire R 60 on an R 30 anchor",
       [](F& f) {
         f.Param.FBelastung->FFire->FIsFire = true;
         f.Param.FBelastung->FFire->FFeuerwiderstandsklasse = model::TFeuerwiderstandsklasseType::fwtR60;
         f.Anchor.SetFeuerwiderstaende({model::TFeuerwiderstand::feuR30});
       },
       {TPT::ptAnchorFireR60}, "Der Dübel ist nicht für Brandbeanspruchung zugelassen."},
      {"diamond drilling",
       [](F& f) { f.Param.FInst->FDrillingKind = model::TBohrverfahrenType::bvtDiamantbohren; },
       {TPT::ptAnchorBohrverfahrenNichtGeeignet}, nullptr},
      {"cracked concrete, anchor without cracked approval",
       [](F& f) { f.Param.FConcrete->FTyp = model::TBetonType::btGerissen; }, {TPT::ptConcreteCondition}, nullptr},
      {"submerged hole", [](F& f) { f.Param.FInst->FBohrlochType = model::TBohrlochType::bltUnterWasser; },
       {TPT::ptDrillHoleCondition}, "Die gewählte Bohrlochbedingung ist für dieses Produkt nicht zugelassen."},
      // c = 99.999995 is 100 within 1E-5.
      {"edge within tolerance", [](F& f) { (*f.Param.FGeometry->FAnchorGroup->FPoints)[0]->Fx = 400.000005; },
       {}, nullptr},
      {"edge too close", [](F& f) { (*f.Param.FGeometry->FAnchorGroup->FPoints)[0]->Fx = 410; },
       {TPT::ptAnchorCmin},
       "Der vorhandene kleinste Randabstand c = 90 mm ist kleiner als der erforderliche Randabstand cmin = 100 mm."},
      {"spacing too small", [](F& f) { f.Param.FGeometry->FAnchorGroup->FPoints->NewPoint(60, 0, false, 0); },
       {TPT::ptAnchorSmin},
       "Der vorhandene kleinste Achsabstand s = 60 mm ist kleiner als der erforderliche Achsabstand smin = 100 mm."},
      // hmin = hef + 2 d0 = 80 + 28 = 108 mm.
      {"thin member", [](F& f) { f.Param.FGeometry->FMember->FThickness = 100; }, {TPT::ptAnchorHmin},
       "Die vorhandene Bauteildicke h = 100 mm ist kleiner als die erforderliche Bauteildicke hmin = 108 mm."},
      // With the user's depth 120: 120 + 28 = 148 mm.
      {"thin member for the user's depth",
       [&](F& f) {
         f.Param.FGeometry->FMember->FThickness = 140;
         group(f).FIsUserEinbindetiefe = true;
         group(f).FHefNutzerdefiniert = 120;
       },
       {TPT::ptAnchorHmin}, nullptr},
      {"too hot", [](F& f) { f.Param.FShortTimeTemperature = 90; }, {TPT::ptAnchorTemperature}, nullptr},
      {"seismic C1, not suitable",
       [](F& f) { f.Param.FBelastung->FSeismic->FIsSeismic = true; }, {TPT::ptAnchorSeismicC1}, nullptr},
      {"seismic C2 with option B, not suitable",
       [](F& f) {
         f.Param.FBelastung->FSeismic->FIsSeismic = true;
         f.Param.FBelastung->FSeismic->FLeistungskategorie = model::TErdbebenLeistungskategorieType::elktC2;
         f.Param.FBelastung->FSeismic->FLastermittlungsart = model::TErdbebenLastermittlungsArtType::elatB;
       },
       {TPT::ptAnchorSeismicC2, TPT::ptSeismicDesignOptionB}, nullptr},
      // 0.5 d = 0.5 * 12 = 6 mm < 8 mm.
      {"seismic shim too thick",
       [&](F& f) {
         f.Param.FBelastung->FSeismic->FIsSeismic = true;
         f.Anchor.SetGeeignetFuerSeismic(true);
         f.Anchor.SetDurchmesser("M12");
         group(f).FDuebelBiegung = TDuebelBiegungType::dbtUnterfuetterung;
         group(f).FMountingDistance = 8;
       },
       {TPT::ptAnchorSeismicC1, TPT::ptSeismicUnterfuetterung}, nullptr},
      {"unknown name in the thickness formula",
       [](F& f) { f.Anchor.Setmind("hef+2*dx"); }, {TPT::ptAnchorHmin}, nullptr},
  };
  for (const TSituation& s : situations) {
    SCOPED_TRACE(s.Name);
    TTR029Case f;
    s.Set(f);
    ASSERT_NO_THROW(f.Before());
    EXPECT_EQ(f.Codes(), s.Expected);
    if (s.Text && !f.List.IsEmpty()) { EXPECT_EQ(f.List[0]->FText, s.Text); }
    if (std::string(s.Name) == "unknown name in the thickness formula") {
      ASSERT_EQ(f.List.Count(), 1u);
      EXPECT_EQ(f.List[0]->FSeverity, TSeverityType::Error);
      EXPECT_TRUE(CandidateStopped(f.List));
    }
  }
}

TEST_F(LocalChecksTR029, PlateEdgeDistanceNamesTheAnchorsTooClose) {
  // Plate 100 x 100 mm around the origin, df 14 mm, factor 1.2: required 1.2 * 14 = 16.8 mm.
  // Anchor 1 at (-40, -40) and anchor 3 at (40, 40) lie 10 mm from the edge; anchor 2 at the
  // centre 50 mm.
  TCalcParameterAnchorPlate& plate = *Param.FGeometry->FAnchorPlate;
  plate.FIsVisible = true;
  plate.Fdf = 14;
  for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) plate.FPoints->NewPoint(x, y);
  TCalcParameterDuebelPoint2DList& points = *Param.FGeometry->FAnchorGroup->FPoints;
  points.Clear();
  points.NewPoint(-40, -40, false, 0);
  points.NewPoint(0, 0, false, 0);
  points.NewPoint(40, 40, false, 0);
  Anchor.Setsmin(10);
  Anchor.Setcmin(10);
  Before();
  ASSERT_EQ(List.Count(), 1u);
  const TDuebelPlausibilityItem& item = *List[0];
  EXPECT_EQ(item.FType, TPT::ptAnchorSr);
  EXPECT_EQ(item.FSeverity, TSeverityType::Error);
  EXPECT_EQ(item.FText, "Der Abstand zwischen Dübeln und dem Ankerplattenrand muss mindestens 16.8 mm betragen. (#1, #3)");
  ASSERT_EQ(item.FValues.size(), 2u);
  EXPECT_DOUBLE_EQ(item.FValues[0].Number, 16.8);
  EXPECT_EQ(item.FValues[1].Text, "#1, #3");

  // An invisible plate is not checked.
  List.Clear();
  plate.FIsVisible = false;
  Before();
  EXPECT_TRUE(List.IsEmpty());
}

TEST_F(LocalChecksTR029, SplittingArea) {
  // Anchors (0, 0) and (0, s); a member between a right edge at x = R and a left edge at x = L
  // (top and bottom infinite); h = 400, optimised hef = 60, no user depth.
  // A(c, s) = (3c + min(3c, s)) * (min(1.5c, h - hef) + min(1.5c, hef)). The search steps c and
  // s by 5 from the layout's own values and hef by 1; c' and s' are named rounded up to 5 mm.
  struct TCase {
    const char* Name;
    double Right, Left;          // x of the edges
    bool RightFinite, LeftFinite;
    bool LeftFirst;              // the left edge comes first in the member's list
    double Spacing;              // s
    double A_req;
    const char* Required;        // "cmin = ... hef = ..." of the message; nullptr: no message
  };
  const TCase cases[] = {
      // c = 58 is tested as it stands: A(58, 50) = (174 + 50) * (87 + 60) = 224 * 147 = 32928
      // < 34000 (rounded to 60 first it would pass with 34500).
      //   c': 63 gives (189 + 50) * (94.5 + 60) = 239 * 154.5 = 36925.5 >= 34000 -> 63, named 65.
      //   s': (174 + s') * 147 >= 34000: 55 gives 33663, 60 gives 34398 -> 60.
      //   hef': 224 * (87 + hef') >= 34000: 64 gives 33824, 65 gives 34048 -> 65.
      {"c 58 below the area", 58, -1000, true, false, false, 50, 34000, "cmin = 65 mm oder smin = 60 mm oder hef = 65 mm"},
      // A(60, 50) = 230 * 150 = 34500 > 34000.
      {"c 60 above the area", 60, -1000, true, false, false, 50, 34000, nullptr},
      // s = 48: A(58, 48) = 222 * 147 = 32634 < 34000.
      //   c': 63 gives 237 * 154.5 = 36616.5 -> 63, named 65.
      //   s': 53 gives 227 * 147 = 33369, 58 gives 232 * 147 = 34104 -> 58, named 60.
      //   hef': 222 * (87 + hef'): 66 gives 33966, 67 gives 34188 -> 67.
      {"s 48 steps from 48", 58, -1000, true, false, false, 48, 34000, "cmin = 65 mm oder smin = 60 mm oder hef = 67 mm"},
      // Right edge c = 60: A = 34500 < 40000.
      //   c': 65 gives 245 * 157.5 = 38587.5, 70 gives 260 * 165 = 42900 -> 70.
      //   s': (180 + s') * 150: 85 gives 39750, 90 gives 40500 -> 90.
      //   hef': 230 * (90 + hef'): 83 gives 39790, 84 gives 40020 -> 84.
      // The left edge at c = 1000 (A = 3050 * 400) does not hide it.
      {"a far edge after the short one", 60, -1000, true, true, false, 50, 40000,
       "cmin = 70 mm oder smin = 90 mm oder hef = 84 mm"},
      // An area equal to the required one is reported, with the present values.
      {"equal to the required area", 60, -1000, true, true, false, 50, 34500, "cmin = 60 mm oder smin = 50 mm oder hef = 60 mm"},
      {"just above the required area", 60, -1000, true, true, false, 50, 34499, nullptr},
      // Two short edges: right c = 60 (A = 34500, as above: 70, 90, 84) and left c = 65
      // (A = 245 * 157.5 = 38587.5; alone it would ask for 70, 60 (255 * 157.5 = 40162.5) and
      // 66 (245 * 163.5 = 40057.5)). The smaller area names the values in either list order.
      {"two short edges, right first", 60, -65, true, true, false, 50, 40000, "cmin = 70 mm oder smin = 90 mm oder hef = 84 mm"},
      {"two short edges, left first", 60, -65, true, true, true, 50, 40000, "cmin = 70 mm oder smin = 90 mm oder hef = 84 mm"},
      {"no finite edge", 60, -65, false, false, false, 50, 40000, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTR029Case f;
    TCalcParameterMember& m = *f.Param.FGeometry->FMember;
    m.FPoints->Clear();
    m.FEdges->Clear();
    for (auto [x, y] : {std::pair{c.Left, -1000.0}, {c.Right, -1000.0}, {c.Right, 1000.0}, {c.Left, 1000.0}})
      m.FPoints->NewPoint(x, y);
    m.FEdges->New(0, 1, true);
    if (c.LeftFirst) m.FEdges->New(3, 0, !c.LeftFinite);
    m.FEdges->New(1, 2, !c.RightFinite);
    m.FEdges->New(2, 3, true);
    if (!c.LeftFirst) m.FEdges->New(3, 0, !c.LeftFinite);
    m.FThickness = 400;
    f.Param.FGeometry->FAnchorGroup->FPoints->NewPoint(0, c.Spacing, false, 0);
    f.Anchor.SetApr_req(c.A_req);
    f.Candidate.FHefOptimiert = model::LengthInMM(60);
    f.After();
    EXPECT_FALSE(f.List.HasType(TPT::ptAnchorCminSmin));
    const TDuebelPlausibilityItem* item = f.List.GetItemByType(TPT::ptAnchorCminSminDetail);
    if (!c.Required) {
      EXPECT_EQ(item, nullptr) << item->FText;
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FText, std::string("Ungültiger Achs- oder Randabstand. Minimal erforderlich sind ") + c.Required + ".");
    EXPECT_EQ(item->FSeverity, TSeverityType::Error);
  }
}

TEST_F(LocalChecksTR029, AfterCalculation) {
  using F = TTR029Case;
  const auto user = [](F& f, double hefMM) {
    f.Param.FGeometry->FAnchorGroup->FIsUserEinbindetiefe = true;
    f.Candidate.fHefNutzerdefiniert = model::LengthInMM(hefMM);
  };
  const TSituation situations[] = {
      // Hanger: N/1.4 > 60 and hef < 0.8 h = 160 mm.
      {"hanger: deep enough by the optimised depth",
       [](F& f) {
         f.Candidate.FHasLoadCombinations = true;
         f.Candidate.FNsdg = {100};
         f.Candidate.FHefOptimiert = model::LengthInMM(170);
       },
       {}, nullptr},
      {"hanger: too shallow",
       [](F& f) {
         f.Candidate.FHasLoadCombinations = true;
         f.Candidate.FNsdg = {10, 100};
         f.Candidate.FHefOptimiert = model::LengthInMM(150);
       },
       {TPT::ptHangerReinforcementRequired_TR029}, nullptr},
      {"hanger: 83 / 1.4 = 59.3 is below 60",
       [](F& f) {
         f.Candidate.FHasLoadCombinations = true;
         f.Candidate.FNsdg = {83};
         f.Candidate.FHefOptimiert = model::LengthInMM(150);
       },
       {}, nullptr},
      // The user's depth in inches: 2 in = 50.8 mm < 80 mm; 10 in = 254 mm > 200 mm.
      {"user depth below the approval",
       [&](F& f) {
         user(f, 0);
         f.Candidate.fHefNutzerdefiniert = model::TLengthCustomValue(2.0, core::TLengthUnit::lu_in);
       },
       {TPT::ptHefKleinerZulassung},
       "Die eingegebene Verankerungstiefe hef = 50.8 mm ist kleiner als die zugelassene minimale "
       "Verankerungstiefe hef,min = 80 mm."},
      {"user depth above the approval",
       [&](F& f) {
         user(f, 0);
         f.Candidate.fHefNutzerdefiniert = model::TLengthCustomValue(10.0, core::TLengthUnit::lu_in);
       },
       {TPT::ptHefGroesserZulassung},
       "Die eingegebene Verankerungstiefe hef = 254 mm ist größer als die zugelassene maximale "
       "Verankerungstiefe hef,max = 200 mm."},
      // cmin between 100 (hef 80) and 160 (hef 200): at hef 140, 100 + 60 * 0.5 = 130 > c = 120.
      {"edge distance grows with the depth",
       [&](F& f) {
         f.Anchor.Setcmin_hefmax(160);
         (*f.Param.FGeometry->FAnchorGroup->FPoints)[0]->Fx = 380;
         user(f, 140);
       },
       {TPT::ptAnchorCmin},
       "Der vorhandene kleinste Randabstand c = 120 mm ist kleiner als der erforderliche Randabstand cmin = 130 mm."},
      // One edge verification c1 = 100, hef 80, d 12: limit max(800, 720); a single anchor is a
      // standard edge layout, a row of three is not.
      {"strict edge, standard layout",
       [](F& f) { f.Candidate.FBetonkantenNachweise = {{100, 80, 12}}; }, {}, nullptr},
      {"strict edge, three in a row",
       [](F& f) {
         f.Candidate.FBetonkantenNachweise = {{100, 80, 12}};
         f.Param.FGeometry->FAnchorGroup->FPoints->NewPoint(150, 0, false, 0);
         f.Param.FGeometry->FAnchorGroup->FPoints->NewPoint(300, 37, false, 0);
       },
       {TPT::ptStrictEdgeCondition}, nullptr},
  };
  for (const TSituation& s : situations) {
    SCOPED_TRACE(s.Name);
    TTR029Case f;
    s.Set(f);
    f.After();
    EXPECT_EQ(f.Codes(), s.Expected);
    if (s.Text && !f.List.IsEmpty()) { EXPECT_EQ(f.List[0]->FText, s.Text); }
  }
}

// A plate 100 x 100 mm of thickness t with a washer of 4 mm in the parameters: GetTfix holds
// t + 4 (+ a stand-off), and the articles' maxima below take the 4 mm off their lengths already,
// so the fixture that the maxima are compared with is t (+ the stand-off). hef 80 mm (optimised)
// unless the user's depth is set.
void PlateWithWasher(TTR029Case& f, double aPlate, double aStandOff = 0) {
  TCalcParameterAnchorPlate& plate = *f.Param.FGeometry->FAnchorPlate;
  plate.FIsVisible = true;
  for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) plate.FPoints->NewPoint(x, y);
  plate.FThickness = aPlate;
  TCalcParameterAnchorGroup& group = *f.Param.FGeometry->FAnchorGroup;
  group.FWasherThickness = 4;
  if (aStandOff > 0) {
    group.FDuebelBiegung = TDuebelBiegungType::dbtAbstandOhneKlemmung;
    group.FMountingDistance = aStandOff;
  }
}

TEST_F(LocalChecksTR029, FixtureThicknessAgainstTheResultsArticle) {
  // The anchor's articles:
  //   ID 7: l 120, MSU 12, no stored tfix: tfix,max = l - hef - MSU - washer = 120 - 80 - 12 - 4 = 24 mm
  //   ID 8: l 130, stored tfix 30, no MSU: the stored one, tfix,max = 30 - 4 = 26 mm; with a
  //         variable depth from the length, 130 - 80 - 0 - 4 = 46 mm
  //   ID 9: stored tfix 4, no length: 4 - 4 = 0, no limit
  struct TCase {
    const char* Name;
    double Plate;        // t in mm
    double StandOff;     // mm, stand-off without clamping; 0: none
    int Article;         // the result's article
    bool WithArticles;   // the anchor has its three articles
    double UserHef;      // 0: the optimised 80 mm
    bool VariableDepth;  // the anchor's depth is variable: always from the length
    const char* Text;    // nullptr: no message
  };
  const TCase cases[] = {
      {"above: 25 > 24", 25, 0, 7, true, 0, false,
       "Die benötigte Befestigungsdicke tfix = 25 mm ist größer als die maximale Befestigungsdicke tfix,max = 24 mm "
       "des gewählten Artikels."},
      {"above by 2E-5: 24.00002 > 24", 24.00002, 0, 7, true, 0, false, ""},
      {"at within 1E-5: 24.000005 = 24", 24.000005, 0, 7, true, 0, false, nullptr},
      {"at: 24 = 24 (the washer counts once)", 24, 0, 7, true, 0, false, nullptr},
      {"below: 23 < 24", 23, 0, 7, true, 0, false, nullptr},
      // The stand-off is part of the fixture: 15 + 10 = 25 > 24; 14 + 10 = 24.
      {"stand-off: 15 + 10 > 24", 15, 10, 7, true, 0, false,
       "Die benötigte Befestigungsdicke tfix = 25 mm ist größer als die maximale Befestigungsdicke tfix,max = 24 mm "
       "des gewählten Artikels."},
      {"stand-off: 14 + 10 = 24", 14, 10, 7, true, 0, false, nullptr},
      // The user's depth 100 mm: 120 - 100 - 12 - 4 = 4 mm.
      {"the user's depth", 25, 0, 7, true, 100, false,
       "Die benötigte Befestigungsdicke tfix = 25 mm ist größer als die maximale Befestigungsdicke tfix,max = 4 mm "
       "des gewählten Artikels."},
      {"stored tfix: 27 > 26", 27, 0, 8, true, 0, false, ""},
      {"stored tfix: 26 = 26", 26, 0, 8, true, 0, false, nullptr},
      {"variable depth: 27 < 46", 27, 0, 8, true, 0, true, nullptr},
      {"tfix,max zero", 25, 0, 9, true, 0, false, nullptr},
      {"article not among the anchor's", 25, 0, 6, true, 0, false, nullptr},
      {"no article chosen", 25, 0, 0, true, 0, false, nullptr},
      {"anchor without articles", 25, 0, 7, false, 0, false, nullptr},
  };
  model::TDuebelArtikel byLength, stored, noLimit;
  byLength.SetID(7);
  byLength.Setl(120);
  byLength.SetMSU(12);
  stored.SetID(8);
  stored.Setl(130);
  stored.Settfix(30);
  noLimit.SetID(9);
  noLimit.Settfix(4);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTR029Case f;
    PlateWithWasher(f, c.Plate, c.StandOff);
    if (c.WithArticles) {
      auto articles = std::make_shared<model::TDuebelartikelList>();
      for (model::TDuebelArtikel* a : {&byLength, &stored, &noLimit}) articles->Add(a);
      f.Anchor.SetDuebelArtikel(articles);
    }
    f.Anchor.SetHasVariableVerankerungstiefe(c.VariableDepth);
    f.Candidate.FSelectedAnchorArticleID = c.Article;
    if (c.UserHef > 0) {
      f.Param.FGeometry->FAnchorGroup->FIsUserEinbindetiefe = true;
      f.Candidate.fHefNutzerdefiniert = model::LengthInMM(c.UserHef);
    }
    f.After();
    if (!c.Text) {
      EXPECT_TRUE(f.Codes().empty());
      continue;
    }
    ASSERT_EQ(f.Codes(), std::set<TPT>{TPT::ptArticle_tfixmax});
    const TDuebelPlausibilityItem& item = *f.List[0];
    EXPECT_EQ(item.FSeverity, TSeverityType::Error);
    EXPECT_TRUE(CandidateStopped(f.List));
    if (*c.Text) { EXPECT_EQ(item.FText, c.Text); }
    ASSERT_EQ(item.FValues.size(), 2u);
    EXPECT_NEAR(item.FValues[0].Number, c.Plate + c.StandOff, 1e-12);
  }
}

TEST_F(LocalChecksTR029, TheArticleIsTheShortestThatTakesTheFixture) {
  // hef 80 mm (optimised) unless the user's depth is set, washer 4 mm. Articles in list order:
  //   ID 11: l 120, MSU 12: 120 - 80 - 12 - 4 = 24 mm
  //   ID 12: l 140, MSU 12: 140 - 80 - 12 - 4 = 44 mm
  //   ID 13: l 110, MSU 12: 110 - 80 - 12 - 4 = 14 mm
  //   ID 14: as ID 13 (used by the list of equals only)
  // At the user's depth 100 mm: 4, 24, -6 and -6 mm.
  struct TCase {
    const char* Name;
    double Plate;           // mm; 0: no plate
    std::vector<int> List;  // the anchor's articles by ID, in list order; empty: none
    double UserHef;         // 0: the optimised 80 mm
    int Expected;           // the result's article
    const char* Text;       // of the after-calculation message; nullptr: none
  };
  const TCase cases[] = {
      {"10 mm: the 14 mm one", 10, {11, 12, 13}, 0, 13, nullptr},
      {"20 mm: the 24 mm one", 20, {11, 12, 13}, 0, 11, nullptr},
      {"24 mm: the 24 mm one, the washer counted once", 24, {11, 12, 13}, 0, 11, nullptr},
      {"25 mm: the 44 mm one", 25, {11, 12, 13}, 0, 12, nullptr},
      {"no plate: the shortest", 0, {11, 12, 13}, 0, 13, nullptr},
      {"the user's depth: 20 mm takes the 24 mm one", 20, {11, 12, 13}, 100, 12, nullptr},
      // None takes 50 mm: the longest, and the check names its 44 mm.
      {"50 mm: none, the longest", 50, {11, 12, 13}, 0, 12,
       "Die benötigte Befestigungsdicke tfix = 50 mm ist größer als die maximale Befestigungsdicke tfix,max = 44 mm "
       "des gewählten Artikels."},
      {"none among equals: the first", 20, {13, 14}, 0, 13,
       "Die benötigte Befestigungsdicke tfix = 20 mm ist größer als die maximale Befestigungsdicke tfix,max = 14 mm "
       "des gewählten Artikels."},
      {"without articles: none", 20, {}, 0, 0, nullptr},
  };
  model::TDuebelArtikel articles[4];
  const double lengths[4] = {120, 140, 110, 110};
  for (int i = 0; i < 4; ++i) {
    articles[i].SetID(11 + i);
    articles[i].Setl(lengths[i]);
    articles[i].SetMSU(12);
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTR029Case f;
    if (c.Plate > 0) PlateWithWasher(f, c.Plate);
    f.Param.FGeometry->FAnchorGroup->FWasherThickness = 4;
    if (!c.List.empty()) {
      auto list = std::make_shared<model::TDuebelartikelList>();
      for (int id : c.List) list->Add(&articles[id - 11]);
      f.Anchor.SetDuebelArtikel(list);
    }
    if (c.UserHef > 0) {
      f.Param.FGeometry->FAnchorGroup->FIsUserEinbindetiefe = true;
      f.Candidate.fHefNutzerdefiniert = model::LengthInMM(c.UserHef);
    }
    TTR029LocalPlausibilities checks(&f.Param);
    checks.SelectAnchorArticle(f.Candidate);
    EXPECT_EQ(f.Candidate.FSelectedAnchorArticleID, c.Expected);
    EXPECT_TRUE(f.List.IsEmpty());
    checks.CheckAfterCalc(f.Candidate);
    if (!c.Text) {
      EXPECT_TRUE(f.Codes().empty()) << f.List[0]->FText;
      continue;
    }
    ASSERT_EQ(f.Codes(), std::set<TPT>{TPT::ptArticle_tfixmax});
    EXPECT_EQ(f.List[0]->FText, c.Text);
  }
}

TEST(LocalChecks, FatalStopsTheCandidateLikeAnError) {
  TDuebelPlausibilityList list;
  list.AddHint("h");
  list.AddWarning("w");
  EXPECT_FALSE(CandidateStopped(list));
  list.AddFatal("f");
  EXPECT_TRUE(CandidateStopped(list));
  EXPECT_FALSE(list.HasError());
}

TEST(LocalChecks, ForcesLibraryTextsAreFilledIn) {
  TDuebelPlausibilityList list;
  list.AddError("", TPT::ptAnchorKerndurchmesser);
  list.AddError("", TPT::ptCalcSchnittkraftQuer);
  list.AddError("x", TPT::ptAnchorCmin);
  TCustomLocalPlausibilities::DoCheckAfterCalcForces(list);
  EXPECT_EQ(list[0]->FText, "Dübel benötigt Kerndurchmesser.");
  EXPECT_EQ(list[1]->FText, "Berechnung der Querkräfte nicht möglich.");
  EXPECT_EQ(list[2]->FText, "x");
}

}  // namespace
}  // namespace calc
