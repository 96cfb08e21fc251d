/*
 * Exercises the European anchor classes on small objects built by hand: the concrete strength
 * factor psi, texts evaluated as formulas for embedment depth and member thickness, and the lookup
 * of seismic and temperature data. A second group converts EN 1992-4 and TR 029 anchors to SA TS
 * 101 through Assign, where safety factors turn into their reciprocals and some numbers are
 * rounded or become text. Anchors refer to records and ranges by address, so the tests declare
 * those objects before the anchors that use them. Who owns a range after a copy differs by class:
 * a TR 029 copy shares it, an SA TS 101 anchor builds its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/anchors/duebel_class_registry.h"
#include "model/anchors/duebel_en1992_4_adhesive.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"
#include "model/anchors/duebel_sa_ts_101_chem.h"
#include "model/anchors/duebel_sa_ts_101_mech.h"
#include "model/anchors/duebel_tr029.h"
#include "model/tests/anchor_test_support.h"

using namespace model;
using namespace model::testing;
using core::TLengthUnit;
using enum TMemberStrengthClassType;

namespace {

// About 0.7746, the factor at the lower end of the low range. It fits both readings of strength:
// 12/20 for cylinders and 15/25 for cubes are each 0.6.
const double kSqrt06 = std::sqrt(0.6);

// Works with any anchor class that offers SetPsiValue. The values run from C20/25 up to C50/60; a
// braced list shorter than seven leaves the rest at 0, which the factor lookup treats as real
// zeros.
template <class D>
void SetTable(D& aDuebel, std::array<double, 7> aValues) {
  // The order has to match that of the values. In each class name the first number is the cylinder
  // strength and the second the cube strength, which is why one table serves both lookups below.
  const TMemberStrengthClassType classes[] = {C20_25, C25_30, C30_37, C35_45, C40_50, C45_55, C50_60};
  for (std::size_t i = 0; i < 7; ++i) aDuebel.SetPsiValue(classes[i], aValues[i]);
}

}  // namespace

TEST(PsiBeton, CylinderStrength) {
  TDuebel_EN1992_4Adhesive duebel;
  SetTable(duebel, {1.0, 1.1, 1.22, 1.34, 1.41, 1.48, 1.55});
  struct Case {
    // 41 lies one fifth of the way from C40/50 (1.41) to C45/55 (1.48), which gives 1.424. 25.0001
    // is just past a table point and shows that the factor continues from 1.1 without a jump. 8
    // mirrors 16 around 12 and gives about 0.6619.
    double fck, psi;
  } cases[] = {
      {16, kSqrt06 + (1 - kSqrt06) / 2},  // straight line from sqrt(0.6) at 12 to p20 at 20: about 0.8873
      {8, kSqrt06 - (1 - kSqrt06) / 2},   // continued below 12
      {20, 1.0},
      {25, 1.1},
      {25.0001, 1.1 + 0.12 * 0.0001 / 5},
      {41, 1.41 + 0.07 / 5},
      {50, 1.55},
      // Above C50/60 the C50/60 value, not the C20/25 one.
      {51, 1.55},
      {90, 1.55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fck);
    EXPECT_NEAR(duebel.GetPsiBetonfck(c.fck), c.psi, 1e-12);
  }
  // The getter named after a class reads the same entry that SetPsiValue wrote.
  EXPECT_EQ(duebel.psiC35_45(), 1.34);
  // Reading the entry of a class outside the table yields 0, whereas the lookup by strength holds
  // the C50/60 value for anything higher.
  EXPECT_EQ(duebel.GetPsiValue(C55_67), 0.0);

  // The power-law table: (fck / 20)^0.5 whatever the other values; (45/20)^0.5 = 1.5.
  duebel.SetPsiValue(C50_60, 1.58);
  EXPECT_DOUBLE_EQ(duebel.GetPsiBetonfck(45), 1.5);
  // The power law is not capped at C50/60: 51 gives about 1.597, more than the entry of 1.58.
  EXPECT_DOUBLE_EQ(duebel.GetPsiBetonfck(51), std::sqrt(51.0 / 20));
  // The constant table: 1, but the low range comes first.
  duebel.SetPsiValue(C50_60, 1.0);
  // 16 still falls in the low range below 20, so the line from 0.7746 up to 1.0 applies and the
  // constant 1 does not.
  EXPECT_NEAR(duebel.GetPsiBetonfck(16), 0.887298, 1e-6);
  EXPECT_EQ(duebel.GetPsiBetonfck(30), 1.0);
  EXPECT_EQ(duebel.GetPsiBetonfck(60), 1.0);
  // Missing values count as 0.
  duebel.ClearPsiValues();
  // With the table cleared, C50/60 is neither 1.58 nor 1.0, so this interpolates between two
  // zeros.
  EXPECT_NEAR(duebel.GetPsiBetonfck(22), 0.0, 1e-15);
}

// GetPsiBeton takes the cube strength, so the table points are 25, 30, 37, 45, 50, 55 and 60. The
// entry that switches to the power law differs too: it is 1.55 here, the rounded square root of
// 60/25 (1.549), and the table above therefore ends in 1.54.
TEST(PsiBeton, CubeStrength) {
  TDuebel_TR029 duebel;
  SetTable(duebel, {1.0, 1.1, 1.22, 1.34, 1.41, 1.48, 1.54});
  struct Case {
    // 41 lies halfway between the cube strengths 37 and 45, that is between 1.22 and 1.34, and
    // gives 1.28.
    double cube, psi;
  } cases[] = {
      {20, kSqrt06 + (1 - kSqrt06) / 2},  // from sqrt(0.6) at 15 to p20 at 25
      {25, 1.0},
      {30, 1.1},
      {37, 1.22},
      {41, 1.22 + 0.12 * 4 / 8},
      {60, 1.54},
      {61, 1.54},  // above C50/60: the C50/60 value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cube);
    EXPECT_NEAR(duebel.GetPsiBeton(c.cube), c.psi, 1e-12);
  }
  // The cylinder reading of the same table: 50 is C50/60.
  EXPECT_NEAR(duebel.GetPsiBetonfck(50), 1.54, 1e-12);
  // The same 1.55 that meant interpolation for the cylinder reading selects the power law here,
  // now with base 25.
  duebel.SetPsiValue(C50_60, 1.55);
  EXPECT_DOUBLE_EQ(duebel.GetPsiBeton(25), 1.0);
  EXPECT_DOUBLE_EQ(duebel.GetPsiBeton(36), 1.2);  // (36/25)^0.5
  duebel.SetPsiValue(C50_60, 1.0);
  EXPECT_EQ(duebel.GetPsiBeton(20), 1.0);  // here the constant table comes before the low range
}

// Where a formula is set it wins over the table, and the table remains stored behind it.
TEST(PsiBeton, FormulaTakesPrecedence) {
  TDuebel_EN1992_4Mechanical mechanical;
  SetTable(mechanical, {1.0, 1.1, 1.22, 1.34, 1.41, 1.48, 1.55});
  mechanical.SetPsi_c("fck/20");
  // 30/20 = 1.5, while the table would have answered 1.22 for C30/37.
  EXPECT_DOUBLE_EQ(mechanical.GetPsiBetonfck(30), 1.5);
  mechanical.SetPsi_c("");
  // The formula would give 25/20 = 1.25, so 1.1 shows that the table is in use again.
  EXPECT_DOUBLE_EQ(mechanical.GetPsiBetonfck(25), 1.1);

  TDuebel_SA_TS_101_Mech saMech;
  // No table is filled for this anchor, so the 1.2 can come from the formula alone.
  saMech.SetPsic_Formel("(fck/25)^0.5");
  EXPECT_DOUBLE_EQ(saMech.GetPsiBetonfck(36), 1.2);
  // The chemical SA TS 101 anchor always reads its table, through the virtual operation too.
  TDuebel_SA_TS_101_Chem saChem;
  SetTable(saChem, {1.0, 1.1, 1.22, 1.34, 1.41, 1.48, 1.55});
  const TCustomDuebel_SA_TS_101& base = saChem;
  EXPECT_DOUBLE_EQ(base.GetPsiBetonfck(30), 1.22);
}

TEST(EuroAnchors, MethodsAndTexts) {
  struct Case {
    std::unique_ptr<TCustomDuebelEU> duebel;
    TVerfahrenSelect verfahren;
    const char* text;
  };
  // The order matters: the checks after the loop pick anchors by index, and the cast further down
  // relies on index 1 being the mechanical EN 1992-4 anchor.
  Case cases[] = {
      {std::make_unique<TDuebel_TR029>(), TVerfahrenSelect::veTR029, "TR 029"},
      {std::make_unique<TDuebel_EN1992_4Mechanical>(), TVerfahrenSelect::veEN1992_4Mechanisch, "EN 1992-4"},
      {std::make_unique<TDuebel_EN1992_4Adhesive>(), TVerfahrenSelect::veEN1992_4Chemisch, "EN 1992-4"},
      {std::make_unique<TDuebel_SA_TS_101_Mech>(), TVerfahrenSelect::veSA_TS_101_Mechanisch, "SA TS 101"},
      {std::make_unique<TDuebel_SA_TS_101_Chem>(), TVerfahrenSelect::veSA_TS_101_Chemisch, "SA TS 101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.duebel->GetVerfahren(), c.verfahren);
    EXPECT_EQ(c.duebel->GetVerfahrenAsString(), c.text);
    // No seismic record and no temperature range are attached yet. The queries answer with false,
    // an empty set and a null pointer, so callers must test the pointer before using it.
    EXPECT_FALSE(c.duebel->GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType::elktC1));
    EXPECT_TRUE(c.duebel->GetSeismicBohrverfahren().Empty());
    EXPECT_EQ(c.duebel->GetTemperaturbereich(20), nullptr);
    // Stored in every anchor, so that a 0 read back below comes from the class's own answer and
    // not from a missing value.
    c.duebel->SetSpannungsquerschnitt(84.3);
  }
  // Only the bonded EN 1992-4 and the chemical SA TS 101 anchors answer the stored section.
  EXPECT_EQ(cases[0].duebel->GetSpannungsquerschnitt(), 0);
  EXPECT_EQ(cases[2].duebel->GetSpannungsquerschnitt(), 84.3);
  EXPECT_EQ(cases[4].duebel->GetSpannungsquerschnitt(), 84.3);

  auto* mechanical = static_cast<TDuebel_EN1992_4Mechanical*>(cases[1].duebel.get());
  // Nothing has been set on this anchor except the section, so these are its initial values. The
  // factor GammaMsqm is kept as text because it may hold a formula.
  EXPECT_EQ(mechanical->E_s(), 200000);
  EXPECT_EQ(mechanical->GammaMsqm(), "0");
  EXPECT_FALSE(mechanical->GetIsSandwich());
  mechanical->SetIsSandwich(true);
  EXPECT_TRUE(mechanical->IsSandwich());
  // fuk/fyk of this class are stored values, not the strength-class table.
  mechanical->SetFestigkeitsklasse(TFestigkeitsklasseType::fkt8_8);
  mechanical->Setfuk(830);
  EXPECT_EQ(mechanical->fuk(), 830);
  // The two accessors differ: fuk() returns the stored 830, while Getfuk() answers 800, the
  // nominal tensile strength of 8.8 steel.
  EXPECT_EQ(mechanical->Getfuk(), 800);

  for (const char* name : {"TDuebel_TR029", "TDuebel_EN1992_4Mechanical", "TDuebel_EN1992_4Adhesive",
                           "TDuebel_SA_TS_101_Mech", "TDuebel_SA_TS_101_Chem"}) {
    // Goes from name to object and back to the name. typeid on a reference to a polymorphic object
    // yields its dynamic type, so the check fails if the registry creates another class than the
    // one asked for.
    const auto created = TDuebelClassRegistry::Instance().Create(name);
    const auto& object = *created;
    EXPECT_EQ(TDuebelClassRegistry::Instance().ClassName(typeid(object)), name);
  }
}

TEST(EuroAnchors, SeismicRecordAndTemperatureRanges) {
  TSeismicEN1992_4Mechanical seismic;
  seismic.SetGeeignetFuerSeismicC2(true);
  seismic.SetBohrverfahren({TBohrverfahrenType::bvtHammerbohren});
  TDuebel_EN1992_4Mechanical duebel;
  duebel.SetSeismic(&seismic);
  // Suitability is answered per category: the record was marked for C2, and that does not imply
  // C1.
  EXPECT_FALSE(duebel.GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType::elktC1));
  EXPECT_TRUE(duebel.GetIsGeeignetFuerSeismicKategorie(TErdbebenLeistungskategorieType::elktC2));
  EXPECT_EQ(duebel.GetSeismicBohrverfahren(), TBohrverfahrenTypeSet{TBohrverfahrenType::bvtHammerbohren});

  TTemperaturbereichTR029 r40, r80;
  r40.SetKurzzeitTemperatur(40);
  r80.SetKurzzeitTemperatur(80);
  TDuebel_TR029 tr;
  // The hotter range goes in first on purpose. At 35 both ranges are warm enough, and the result
  // must be the one with the lowest sufficient limit, not the first in the list.
  tr.Temperaturbereiche().Add(&r80);
  tr.Temperaturbereiche().Add(&r40);
  EXPECT_EQ(tr.GetTemperaturbereich(35), &r40);
  // 60 exceeds the limit of 40, so the range up to 80 is the next that fits; at 100 no range is
  // left and the result is null.
  EXPECT_EQ(tr.GetTemperaturbereich(60), &r80);
  EXPECT_EQ(tr.GetTemperaturbereich(100), nullptr);
  // A copy refers to the same range objects.
  TDuebel_TR029 copy;
  copy.Assign(tr);
  EXPECT_EQ(copy.GetTemperaturbereich(35), &r40);
}

// The formula sees hef in millimetres whatever unit the caller passes in, and a computed depth
// comes back in millimetres.
TEST(EuroAnchors, NominalEmbedmentFromItsFormula) {
  TDuebel_EN1992_4Mechanical duebel;
  duebel.Sethnom("hef + 10");
  // 8 cm = 80 mm; hnom = 90 mm, stored in mm.
  const auto hnom = duebel.GetHnom(TLengthCustomValue(8, TLengthUnit::lu_cm), LengthInMM(0));
  EXPECT_EQ(hnom.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_DOUBLE_EQ(hnom.StoredValue(), 90);
  // A formula that yields 0, or none: the embedment depth itself, in its own unit.
  for (const char* text : {"0", "", "hef - hef"}) {
    duebel.Sethnom(text);
    const auto same = duebel.GetHnom(TLengthCustomValue(8, TLengthUnit::lu_cm), LengthInMM(0));
    // In the fallback the length is handed through unconverted: still 8 in centimetres, not 80 in
    // millimetres.
    EXPECT_EQ(same.InternalUnit(), TLengthUnit::lu_cm);
    EXPECT_DOUBLE_EQ(same.StoredValue(), 8);
  }
  // TR 029 keeps the embedment depth.
  TDuebel_TR029 tr;
  tr.Sethnom("hef + 10");
  // The formula is set but has no effect: 80 comes back, not 90.
  EXPECT_DOUBLE_EQ(MM(tr.GetHnom(LengthInMM(80), LengthInMM(0))), 80);
}

TEST(EuroAnchors, MinimumMemberThicknessRules) {
  // Rule A (TR 029): the reduced thickness, else hmin(hef, h0 = drill hole depth, d0).
  TDuebel_TR029 tr;
  tr.SetBohrernenndurchmesser(10);
  tr.SetBohrlochtiefe(90);
  tr.Setmind("2*hef + h0 - d0");
  // Here h0 is the stored number 90; the mechanical anchors below take a formula for it instead.
  EXPECT_DOUBLE_EQ(MM(tr.GetHmin(LengthInMM(80), LengthInMM(0))), 240);  // 160 + 90 - 10
  tr.Setmindred(100);
  // The reduced thickness comes first, so this unusable text does not affect the result.
  tr.Setmind("not a formula (");
  const auto reduced = tr.GetHmin(LengthInMM(80), LengthInMM(0));
  EXPECT_DOUBLE_EQ(reduced.StoredValue(), 100);
  EXPECT_EQ(reduced.InternalUnit(), TLengthUnit::lu_mm);

  // Rule B (mechanical): hnom = 80 + 10 = 90, h0 = hnom + tfix + 5 = 110, hmin = h0 + 2 d0 = 134.
  const auto ruleB = [](auto& duebel) {
    // The formulas build on one another: hnom has to be known before h0, and h0 before hmin. The
    // second argument of GetHmin supplies tfix, here 15.
    duebel.SetBohrernenndurchmesser(12);
    duebel.Sethnom("hef + 10");
    duebel.SetBohrlochtiefe("hnom + tfix + 5");
    duebel.Setmind("h0 + 2*d0");
    EXPECT_DOUBLE_EQ(MM(duebel.GetHmin(LengthInMM(80), LengthInMM(15))), 134);
    // The same depth in centimetres has to give the same result. Fed in as a bare 8, the chain
    // would end at 62.
    EXPECT_DOUBLE_EQ(MM(duebel.GetHmin(TLengthCustomValue(8, TLengthUnit::lu_cm), LengthInMM(15))), 134);
    duebel.Setmindred(125);
    // The reduced thickness replaces the computed one even though it is smaller, 125 against 134.
    EXPECT_DOUBLE_EQ(MM(duebel.GetHmin(LengthInMM(80), LengthInMM(15))), 125);
  };
  TDuebel_EN1992_4Mechanical enMech;
  ruleB(enMech);
  TDuebel_SA_TS_101_Mech saMech;
  ruleB(saMech);

  // Rule C (bonded): h0 = hef; 100 + 2 * 14.
  const auto ruleC = [](auto& duebel) {
    // No drill hole depth is set, and the tfix of 30 passed below does not enter the result.
    duebel.SetBohrernenndurchmesser(14);
    duebel.Setmind("h0 + 2*d0");
    EXPECT_DOUBLE_EQ(MM(duebel.GetHmin(LengthInMM(100), LengthInMM(30))), 128);
  };
  TDuebel_EN1992_4Adhesive enAdh;
  ruleC(enAdh);
  TDuebel_SA_TS_101_Chem saChem;
  ruleC(saChem);
}

// Assign translates between two sets of names: GammaMsN becomes PhiMs, GammaMsV becomes PhiMsq,
// cminred becomes cmin2 and fyk becomes fyf. Each source field has its own value, so a mix-up
// shows in the checks.
TEST(SATS101, ConversionFromAnEN1992_4MechanicalAnchor) {
  // Declared first and therefore destroyed last, after the anchors that point to objects made
  // through it.
  TCatalogue cat;
  auto en = std::make_unique<TDuebel_EN1992_4Mechanical>();
  en->SetDurchmesser("M12");
  // The distances are fractional here and whole numbers in the target. The halves tell the
  // rounding rules apart: 62.5 goes to 62 and 63.5 to 64, where rounding halves up would give 63
  // and 64.
  en->Setsmin(62.5);
  en->Setcmin(63.5);
  en->SetcminRand(-2.5);
  en->SetsminRand(40.4);
  en->Setcminred(2.5);
  en->Setsminred(3.5);
  en->SetGammaMsN(1.5);
  en->SetGammaMsV(0);
  en->SetGamma2_N(1.2);
  en->SetNrks(33.7);
  en->Setk1(7.7);
  en->Setk7(0.85);
  en->Setk8("0,8");
  en->SethefMax(120);
  en->Setscrsp("3*hef");
  en->SetScrSp_Fall2("2*hef");
  en->SetCcrSp_Mindest_Fall2(77);
  en->Setfyk(640);
  en->SetErhoehtesDfZulaessig(true);
  en->SetIsAbweichungSpaltenW_VIZ(true);
  en->SetApr_req(2.5);
  en->SetGammaMsqm("1.5");
  en->SetPsiValue(C30_37, 1.22);
  auto* range = cat.Make<TTemperaturbereichEN1992_4Mechanical>();
  range->SetKurzzeitTemperatur(80);
  range->SetNRkp_StandardDicke(16);
  en->Temperaturbereiche().Add(range);
  auto combinations = std::make_shared<TBohrverfahren_ReinigungstypList>();
  en->SetBohrverfahren_Reinigungstyp(combinations);

  TDuebel_SA_TS_101_Mech sa;
  TDuebel_TR029 original;
  sa.SetOriginalDuebel(&original);
  sa.Assign(*en);
  EXPECT_EQ(sa.Durchmesser(), "M12");
  EXPECT_EQ(sa.smin(), 62);  // halves to even
  EXPECT_EQ(sa.cmin(), 64);
  EXPECT_EQ(sa.cminRand(), -2);
  EXPECT_EQ(sa.sminRand(), 40);
  EXPECT_EQ(sa.cmin2(), 2);
  EXPECT_EQ(sa.smin2(), 4);
  EXPECT_DOUBLE_EQ(sa.PhiMs(), 1 / 1.5);
  EXPECT_EQ(sa.PhiMsq(), 0);  // a gamma of zero never divides
  EXPECT_DOUBLE_EQ(sa.PhiInst_N(), 1 / 1.2);
  EXPECT_EQ(sa.Nrks(), 33.7);
  EXPECT_EQ(sa.k1(), 7.7);
  EXPECT_EQ(sa.K7(), 0.85);
  EXPECT_EQ(sa.K8(), "0,8");
  EXPECT_EQ(sa.hefmax(), 120);
  EXPECT_EQ(sa.scrsp(), "3*hef");
  EXPECT_EQ(sa.scrsp_maxN(), "2*hef");
  EXPECT_EQ(sa.ccrsp_mind_maxN(), 77);
  EXPECT_EQ(sa.fyf(), 640);
  EXPECT_TRUE(sa.ErhoehtesDfZulaessig());
  EXPECT_TRUE(sa.AbweichungSpaltenNachW_VIZ());
  EXPECT_EQ(sa.Apr_req(), 2.5);
  EXPECT_EQ(sa.PhiMsqm(), "1 / (1.5)");
  EXPECT_EQ(sa.GetPsiValue(C30_37), 1.22);
  // The list is held by shared pointer, and the converted anchor refers to the very same list; a
  // change to it would be seen through both anchors.
  EXPECT_EQ(sa.TCustomDuebel_SA_TS_101::Bohrverfahren_Reinigungstyp(), combinations);
  // The original anchor is the caller's business: a European source has none to give.
  EXPECT_EQ(sa.OriginalDuebel(), &original);
  ASSERT_EQ(sa.Temperaturbereiche().Count(), 1u);
  const TTemperaturbereichSATS_Mech* converted = sa.Temperaturbereiche()[0];
  // The two ranges are of different classes, so their addresses are compared as plain pointers.
  // The converted anchor must have made a range of its own type.
  EXPECT_NE(static_cast<const void*>(converted), static_cast<const void*>(range));
  EXPECT_EQ(converted->NRkp_StandardDicke(), 16);
  EXPECT_EQ(sa.GetTemperaturbereich(60), converted);

  // GammaMsqm is text, so its reciprocal is text as well. Zero is recognised by value, since "0.0"
  // also yields "0". The parentheses keep a product together: without them, 1 / 1,2*hef would
  // multiply by hef. The decimal comma is carried over unchanged.
  for (auto [gamma, phi] : {std::pair{"0", "0"}, std::pair{"0.0", "0"}, std::pair{"1,2*hef", "1 / (1,2*hef)"}}) {
    en->SetGammaMsqm(gamma);
    sa.Assign(*en);
    EXPECT_EQ(sa.PhiMsqm(), phi);
  }
  // A bonded EN 1992-4 source: no increased clearance hole, and no mechanical data.
  TDuebel_EN1992_4Adhesive bonded;
  TDuebel_SA_TS_101_Mech fromBonded;
  fromBonded.Assign(bonded);
  EXPECT_FALSE(fromBonded.ErhoehtesDfZulaessig());
  EXPECT_EQ(fromBonded.PhiMsqm(), "0");
}

TEST(SATS101, ConversionFromATR029Anchor) {
  TCatalogue cat;
  auto* cracked = cat.Make<TDBBaseMaterial>();
  cracked->SetMaterialType(TMemberMaterialType::mmt_ConcreteNormalCr);
  // Its material type is left at the default; the conversion further down answers 11.0 for it,
  // against 7.7 for the cracked material.
  auto* uncracked = cat.Make<TDBBaseMaterial>();
  TDuebel_TR029 tr;
  tr.SetBaseMaterial(cracked);
  tr.Setsmin(55);
  tr.Setcmin2(40);
  // The qualified call reaches the numeric setter of the base class, which is separate from the
  // text that TR 029 keeps under the same name.
  tr.TCustomDuebelBetonEC::Setscrsp(240.5);
  tr.TCustomDuebelBetonEC::Setccrsp(120);
  tr.Setccrsp("2*hef");  // the text of TR 029 stays out
  tr.SetGammaMs(1.4);
  tr.SetGammaMsqm(1.25);
  tr.SetGamma2_N_Trocken(1.2);
  tr.Setk(2.0);  // the pry-out factor, which SA TS 101 calls k8
  tr.Sethefmax(200);
  tr.Setmind("2*hef");
  auto* range = cat.Make<TTemperaturbereichTR029>();
  range->SetKurzzeitTemperatur(40);
  range->SetTauRk_Trocken(10);
  range->SetDelta_V_Unendlich(0.4);
  tr.Temperaturbereiche().Add(range);
  TBrandbeanspruchungEC fire;
  tr.SetBrandbeanspruchung(&fire);

  TDuebel_SA_TS_101_Chem sa;
  sa.Assign(tr);
  EXPECT_EQ(sa.k1(), 7.7);
  // The TR 029 anchor was given neither k7 nor lf, so the conversion supplies 0.8 and "hef".
  EXPECT_EQ(sa.K7(), 0.8);
  EXPECT_EQ(sa.lf(), "hef");
  EXPECT_EQ(sa.K8(), 2.0);
  EXPECT_EQ(sa.hefmax(), 200);
  EXPECT_EQ(sa.smin(), 55);
  EXPECT_EQ(sa.cmin2(), 40);
  // The target keeps these distances as text: 240.5 turns into "240.5" and 120 into "120", without
  // trailing decimals.
  EXPECT_EQ(sa.scrsp(), "240.5");
  EXPECT_EQ(sa.ccrsp(), "120");
  EXPECT_DOUBLE_EQ(sa.PhiMs(), 1 / 1.4);
  EXPECT_DOUBLE_EQ(sa.PhiMsqm(), 0.8);
  EXPECT_DOUBLE_EQ(sa.PhiInst_N_Trocken(), 1 / 1.2);
  // No factor for shear was set on the source, and the result is 0 rather than a division by zero.
  EXPECT_EQ(sa.PhiInst_V(), 0);
  EXPECT_EQ(sa.mind(), "2*hef");
  EXPECT_EQ(sa.Brandbeanspruchung(), &fire);
  ASSERT_EQ(sa.Temperaturbereiche().Count(), 1u);
  // The source range was given no such value, so 0.6 is supplied; the EN 1992-4 range below brings
  // its own 0.77.
  EXPECT_EQ(sa.Temperaturbereiche()[0]->PsiSus0(), 0.6);
  EXPECT_EQ(sa.Temperaturbereiche()[0]->TauRk_Trocken(), 10);
  EXPECT_EQ(sa.Temperaturbereiche()[0]->Delta_V_Unendlich(), 0.4);
  EXPECT_EQ(sa.Temperaturbereiche()[0]->KurzzeitTemperatur(), 40);

  tr.SetBaseMaterial(uncracked);
  sa.Assign(tr);
  EXPECT_EQ(sa.k1(), 11.0);
  EXPECT_EQ(sa.Temperaturbereiche().Count(), 1u);  // rebuilt, not appended

  // From an EN 1992-4 bonded anchor: its own k1, k7 and lf, no fire data.
  TDuebel_EN1992_4Adhesive en;
  en.Setk1(10.1);
  en.Setk7(0.9);
  en.Setlf("hef + 5");
  en.SetBohrernenndurchmesser_Opt(13);
  auto* enRange = cat.Make<TTemperaturbereichEN1992_4Adhesive>();
  enRange->Setpsisus0(0.77);
  en.Temperaturbereiche().Add(enRange);
  sa.Assign(en);
  EXPECT_EQ(sa.k1(), 10.1);
  EXPECT_EQ(sa.K7(), 0.9);
  EXPECT_EQ(sa.lf(), "hef + 5");
  EXPECT_EQ(sa.Bohrernenndurchmesser_Opt(), 13);
  // The target still referred to the fire record from the earlier TR 029 source; assigning from EN
  // 1992-4 must reset that pointer.
  EXPECT_EQ(sa.Brandbeanspruchung(), nullptr);
  EXPECT_EQ(sa.Temperaturbereiche()[0]->PsiSus0(), 0.77);
}

TEST(SATS101, CopyBetweenSATS101AnchorsOwnsItsRanges) {
  TTemperaturbereichSATS_Chem shared;
  shared.SetKurzzeitTemperatur(50);
  shared.SetPsiSus0(0.7);
  TDuebel_TR029 original;
  TDuebel_SA_TS_101_Chem target;
  {
    // Source and middle are destroyed before the checks after this block, so the target may not
    // depend on ranges that belong to either of them.
    TDuebel_SA_TS_101_Chem source;
    source.SetOriginalDuebel(&original);
    source.Setsmin(70);
    source.SetK7(0.75);
    source.Temperaturbereiche().Add(&shared);
    TDuebel_SA_TS_101_Chem middle;
    middle.Assign(source);
    target.Assign(middle);  // copies of copies
    // Between SA TS 101 anchors the original is passed along, even through two copies. A European
    // source leaves the target's own original untouched.
    EXPECT_EQ(target.OriginalDuebel(), &original);
  }
  EXPECT_EQ(target.smin(), 70);
  EXPECT_EQ(target.K7(), 0.75);
  ASSERT_EQ(target.Temperaturbereiche().Count(), 1u);
  EXPECT_NE(target.Temperaturbereiche()[0], &shared);
  EXPECT_EQ(target.Temperaturbereiche()[0]->PsiSus0(), 0.7);
  // 45 lies below the copied limit of 50, so the lookup must return the target's own range and not
  // the shared one.
  EXPECT_EQ(target.GetTemperaturbereich(45), target.Temperaturbereiche()[0]);
}

// Assign on a seismic record creates new range objects, unlike a TR 029 anchor, whose copy refers
// to the ranges of its source.
TEST(SeismicRecords, AssignCopiesTheRangeLists) {
  TTemperaturbereichTR029Seismic c1;
  c1.SetTauRk0Seis_Trocken(5.5);
  TSeismicTR029 source;
  source.SetUseAlphaFactors(true);
  source.SetVRks0Seis_C2(17);
  source.TemperaturbereicheC1().Add(&c1);
  TSeismicTR029 copy;
  copy.Assign(source);
  EXPECT_TRUE(copy.UseAlphaFactors());
  EXPECT_EQ(copy.VRks0Seis_C2(), 17);
  ASSERT_EQ(copy.TemperaturbereicheC1().Count(), 1u);
  // A different address with the same value proves a deep copy: later changes to c1 do not reach
  // the copy.
  EXPECT_NE(copy.TemperaturbereicheC1()[0], &c1);
  EXPECT_EQ(copy.TemperaturbereicheC1()[0]->TauRk0Seis_Trocken(), 5.5);

  TSeismicEN1992_4Mechanical mech;
  mech.SetNRkp0Seis_C1("0,8*hef");
  mech.SetHasDivergentVrks(true);
  TSeismicEN1992_4Mechanical mechCopy;
  mechCopy.Assign(mech);
  // This resistance is text, so the formula arrives as written, decimal comma included, and is not
  // evaluated on the way.
  EXPECT_EQ(mechCopy.NRkp0Seis_C1(), "0,8*hef");
  EXPECT_TRUE(mechCopy.HasDivergentVrks());

  TDynamicEN1992_4Mechanical fatigue;
  fatigue.Setdf(14);
  fatigue.SetAlphac(0.5);
  TDynamicEN1992_4Mechanical fatigueCopy;
  fatigueCopy.Assign(fatigue);
  EXPECT_EQ(fatigueCopy.df(), 14);
  EXPECT_EQ(fatigueCopy.Alphac(), 0.5);
}
