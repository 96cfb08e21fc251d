// The verification writers: golden block dumps (heading; per table the formula, the heads and
// the row) from hand-filled verification objects, in metric and imperial units and under a
// decimal comma, plus the shared formats and the dispatch. Every number is worked out by hand.

#include "anchor/report/nachweis_helper.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <limits>
#include <memory>

#include "anchor/data/to_str.h"
#include "anchor/equation/equation_settings.h"
#include "anchor/equation/render/equation_viewer.h"
#include "anchor/equation/token_classes.h"
#include "anchor/report/tests/nachweis_test_support.h"
#include "anchor/report/tests/report_test_support.h"
#include "app/language_resources.h"
#include "app/tests/project_env.h"
#include "calc/index_list.h"
#include "calc/nachweise_tr029.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

namespace anchor::report {
namespace {

using calc::TNachweisKind;
// The value of a utilisation that cannot be formed, in either sign. FormatEta turns it into "∞" in
// place of a number, and the helpers below take it as a stored utilisation to reach that output.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Stands for the indeterminate result of a calculation, such as 0 / 0. FormatEta has to treat it
// like the infinities, although NaN compares false with every bound.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Fixture for the writers. Decimal separators and the unit catalogue are set through free or
// static functions, so they are shared by the whole process and outlive a test unless put back. A
// test that dumps a verification first calls UseUnits, then optionally SetFormatSettings, and then
// Dump; changing either setting after Dump has no effect on the text already returned.
class NachweisHelperTest : public app::test::TProjectTest {
 protected:
  // Taken before the test body runs, so TearDown has the original separators even when a failing
  // ASSERT leaves the body early.
  void SetUp() override { FSettings = core::GetFormatSettings(); }
  // Puts back the separators only. The unit system stays as the last UseUnits left it, which is
  // why a test that depends on units selects them itself instead of relying on the test before it.
  void TearDown() override { core::SetFormatSettings(FSettings); }
  // Sets the project case and the unit catalogue to the same system, so that the two never
  // disagree while a block is written. It may be called repeatedly within one test, as
  // GoldenBlocks does for each case.
  void UseUnits(model::TUnitSystem aUnitSystem) {
    InitCase(aUnitSystem);
    // Anything other than usMetric selects the imperial catalogue. The verification fields are
    // filled in kN, mm and cm² in both systems; the catalogue decides what is printed, for example
    // 12.5 kN as 2810 lbf.
    if (aUnitSystem == model::TUnitSystem::usMetric) core::TUnitCatalogue::SwitchToMetric();
    else core::TUnitCatalogue::SwitchToImperial();
  }
  // Writes one verification into a fresh recording sink and returns its lines. Each line starts
  // with its kind: H2 for a heading, F for a formula, T for the heads and R for the row, with
  // cells parted by " | ". As the sink is new on each call, two dumps can be compared directly. A
  // verification without a writer gives an empty string.
  static std::string Dump(const calc::TCustomNachweis& aNachweis) {
    test::TRecordingSink sink;
    TCustomNachweisHelper::FillReport(aNachweis, sink);
    return sink.Text();
  }
  // Constructed with the fixture and destroyed after TearDown, so the texts exist for the whole
  // test body. The expected headings in this file are the English ones.
  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
  // The separators in force before the test, kept for TearDown.
  core::TFormatSettings FSettings;
};

// Checks the formatting helpers on their own, without a verification object. The first part uses
// the separators in force at the start and expects a decimal point; the last part switches to a
// decimal comma.
TEST_F(NachweisHelperTest, SharedFormats) {
  // 12.345 is 12.34500000000000064 in binary, so it rounds up.
  EXPECT_EQ(FormatEta(12.345), "12.35");
  // Zero is a real utilisation and prints as a number. The sign for an undetermined value starts
  // below zero, as the next loop shows with -1.0.
  EXPECT_EQ(FormatEta(0.0), "0.00");
  EXPECT_EQ(FormatEta(100.0), "100.00");
  // Both infinities, NaN and a negative finite number share one sign. A writer can therefore pass
  // a stored utilisation straight on, without sorting out first why it could not be determined.
  for (const double undetermined : {kInf, -kInf, kNaN, -1.0}) EXPECT_EQ(FormatEta(undetermined), "∞") << undetermined;
  // A factor with the digits it has: two at least, four at most, no trailing zeros past two.
  EXPECT_EQ(FormatFactor(1.5), "1.50");
  // Padding up to the minimum: 0.7 needs one digit but gets two.
  EXPECT_EQ(FormatFactor(0.7), "0.70");
  EXPECT_EQ(FormatFactor(0.525), "0.525");
  EXPECT_EQ(FormatFactor(0.4875), "0.4875");
  // 1.2 · 700 / 450 is 1.86666…, which has no last digit, so the cap of four applies and the value
  // is rounded up to 1.8667.
  EXPECT_EQ(FormatFactor(1.2 * 700.0 / 450.0), "1.8667");
  // The value is rounded before trailing zeros are dropped: 1.0000000000001 becomes 1.0000 and
  // then 1.00. Counting digits on the unrounded number would leave noise from floating point
  // arithmetic in the report.
  EXPECT_EQ(FormatFactor(1.0000000000001), "1.00");
  // A ψ is rounded to three digits here: 0.8126 becomes 0.813.
  EXPECT_EQ(FormatPsi(0.8126), "0.813");
  EXPECT_EQ(FormatWhole(24.0), "24");
  // The angle goes in as radians and comes out in degrees: π/4 gives 45.00.
  EXPECT_EQ(FormatAngle(std::numbers::pi / 4), "45.00");
  EXPECT_EQ(BondStrengthSymbol({true}), "τ_{k,cr}");
  EXPECT_EQ(BondStrengthSymbol({false}), "τ_{k,uncr}");
  // The placeholders are filled from left to right in the order of the list.
  EXPECT_EQ(FillFormel("a=%s/%s", {"1", "2"}), "a=1/2");

  // The first member is the decimal sign, as the results below show: 12.345 now prints as 12,35.
  // The number of digits does not change with the separator. TearDown undoes the switch.
  core::SetFormatSettings({u',', u'.'});
  EXPECT_EQ(FormatEta(12.345), "12,35");
  EXPECT_EQ(FormatFactor(1.2), "1,20");
  EXPECT_EQ(FormatFactor(0.525), "0,525");
}

// The suffix is appended directly to a heading, so it brings its own leading blank, and an empty
// list gives an empty string rather than empty brackets. The plural depends on there being several
// anchors, not on the length of the text: "12" is one anchor, "1, 2" are two.
TEST_F(NachweisHelperTest, GoverningAnchorsSuffix) {
  EXPECT_EQ(GoverningAnchorsSuffix("3"), " (Controlling anchor: 3)");
  EXPECT_EQ(GoverningAnchorsSuffix("12"), " (Controlling anchor: 12)");
  EXPECT_EQ(GoverningAnchorsSuffix("1, 2"), " (Controlling anchors: 1, 2)");
  EXPECT_EQ(GoverningAnchorsSuffix(""), "");
}

TEST_F(NachweisHelperTest, KindsWithoutWriterWriteNothing) {
  UseUnits(model::TUnitSystem::usMetric);
  // FillReport and HasWriter have to agree on these kinds: no line at all, not even a heading, and
  // no writer reported.
  for (const TNachweisKind kind : {TNachweisKind::nkNone, TNachweisKind::nkStahlversagenETAG001A,
                                   TNachweisKind::nkStahlversagen_A23_3, TNachweisKind::nkInteraktion_Seismic_A23_3}) {
    calc::TNachweisStahlversagenTR029 n;
    // The constructor has already set the kind that belongs to the class. Overwriting it keeps the
    // object the same through the loop, so the kind alone decides the outcome.
    n.FNachweisKind = kind;
    EXPECT_EQ(Dump(n), "") << core::EnumName(kind);
    EXPECT_FALSE(TCustomNachweisHelper::HasWriter(kind));
  }
  // A verification object of another class than its kind's writer expects writes nothing.
  calc::TNachweisStahlversagenVTR029 wrongClass;
  // A shear object labelled with the tension kind. The writer has to check the class before it
  // reads tension fields, because the kind alone does not prove that they exist. HasWriter is not
  // asked here, since it sees only the kind.
  wrongClass.FNachweisKind = TNachweisKind::nkStahlversagenTR029;
  EXPECT_EQ(Dump(wrongClass), "");
}

// These kinds have no detailed block, but their result must still appear, so they get the heading
// and a table with the utilisation as its single column.
TEST_F(NachweisHelperTest, PerformedKindsWithoutBlockShowHeadingAndUtilisation) {
  UseUnits(model::TUnitSystem::usMetric);
  for (const TNachweisKind kind :
       {TNachweisKind::nkKurzzeitVerschiebungTR029, TNachweisKind::nkLangzeitVerschiebungTR029,
        TNachweisKind::nkStahlversagenLeverArmShear_ACI318_11, TNachweisKind::nkStahlversagenLeverArmShear_ACI318_14,
        TNachweisKind::nkStahlversagenLeverArmShear_A23_3}) {
    // One class carries all five kinds, including the lever arm ones. The short form must
    // therefore make do with what any verification has, its kind and its utilisation, and must not
    // insist on the class that belongs to the kind.
    calc::TNachweisKurzzeitVerschiebungenTR029 n;
    n.FNachweisKind = kind;
    n.FEta = 42.5;
    // The expected heading comes from the same text lookup for each kind. The check for a
    // non-empty text is needed because a missing heading would otherwise be missing on both sides
    // of the comparison and pass.
    const std::string heading = app::TToStr::NachweisKind(kind);
    EXPECT_FALSE(heading.empty());
    EXPECT_EQ(Dump(n), "H2 " + heading + "\nT β \\quad \\Text{[%]}\nR 42.50\n") << core::EnumName(kind);
    // The same object again with an undetermined utilisation: the block stays complete and only
    // the cell changes from 42.50 to ∞.
    n.FEta = -kInf;
    EXPECT_EQ(Dump(n), "H2 " + heading + "\nT β \\quad \\Text{[%]}\nR ∞\n");
  }
}

// ---------------------------------------------------------------- the golden blocks

struct TBlockCase {
  // Shown in the failure trace, so it should tell the cases apart.
  const char* Name;
  model::TUnitSystem Units;
  bool DecimalComma;
  // A factory and not a finished object. The table lives at namespace scope and is initialised
  // before any fixture exists, whereas the verification is built inside the test, after units and
  // separators have been chosen.
  std::function<std::unique_ptr<calc::TCustomNachweis>()> Make;
  // The complete dump, compared as a whole. A missing, additional or reordered line fails just as
  // a wrong digit does.
  const char* Expected;
};

using model::TUnitSystem;
constexpr TUnitSystem kMetric = TUnitSystem::usMetric;
constexpr TUnitSystem kImperial = TUnitSystem::usImperial;

// Steel in tension, kind 2: N = 12.5 kN, N_Rk,s = 30 kN, γ = 1.5, so N_Rd,s = 20 kN; η 62.5 %.
std::unique_ptr<calc::TCustomNachweis> Steel(double aGamma, double aEta = 62.5) {
  // The constructor sets the kind, so only the values are filled in. The design resistance has no
  // field here: the writer forms it as N_Rk,s / γ.
  auto n = std::make_unique<calc::TNachweisStahlversagenTR029>();
  n->FNsdh = 12.5;
  n->FNrks = 30.0;
  n->FGammaMs = aGamma;
  // Stored, not derived from load and resistance: 12.5 / 20 = 62.5 %. A caller that changes γ has
  // to pass the matching value, for example 77.78 with γ = 1.866667, or infinity with γ = 0.
  n->FEta = aEta;
  return n;
}

// Seismic steel in tension, kind 11: stored N_Rk,s,seis 8 kN, γ 1.6, N 4 kN, η 80 %,
// α_N,seis 0.8, α_gap 0.5, α_seis 1.0, N0_Rk,s,seis 20 kN.
template <class C = calc::TNachweisStahlVersagenSeismicTR029>
std::unique_ptr<calc::TCustomNachweis> SteelSeismic(bool aUseAlpha, bool aIsC2, double aReq, double aSeis,
                                                    double aGamma = 1.6, double aAlphaN = 0.8) {
  // Returned through the base class, so a caller can still change the utilisation but none of the
  // steel fields. Values that vary between cases are therefore parameters.
  auto n = std::make_unique<calc::TNachweisStahlVersagenSeismicTR029>();
  n->FNsdh = 4.0;
  // The stored seismic resistance already includes the displacement reduction where one applies.
  // The writer undoes it to show the steps: with δ 2 mm of 4 mm it prints 8 / 0.5 = 16 kN first
  // and arrives at the reduced design value 8 / 1.6 = 5 kN at the end.
  n->FNrks = 8.0;
  n->FGammaMs = aGamma;
  n->FEta = 80.0;
  // Chooses between two first blocks. When true, the resistance is shown as α_N,seis · α_gap ·
  // α_seis times the static one, which is found by dividing back. When false, α_N,seis does not
  // appear and the stored basic seismic resistance is printed instead.
  n->FUseAlphaFactor = aUseAlpha;
  n->FAlphaNSeis = aAlphaN;
  n->FAlphaGap = 0.5;
  n->FAlphaSeis = 1.0;
  n->FNRks0Seis = 20.0;
  // The reduction needs both C2 and a required displacement below the seismic one. C1 with 2 < 4
  // is not reduced, nor is C2 with 4 and 4; C2 with 2 and 4 is, with r = 2 / 4.
  n->FIsC2 = aIsC2;
  n->FDeltaNReq = aReq;
  n->FDeltaNSeis = aSeis;
  return n;
}

// The same in shear, kind 116.
std::unique_ptr<calc::TCustomNachweis> SteelSeismicV(bool aUseAlpha, bool aIsC2, double aReq, double aSeis) {
  // Mirrors SteelSeismic with the shear fields and the same numbers, so both directions can be
  // compared row by row. γ and α_V,seis are fixed because no shear case varies them.
  auto n = std::make_unique<calc::TNachweisStahlVersagenVSeismicTR029>();
  n->FVsdh = 4.0;
  n->FVrks = 8.0;
  n->FGammaMs = 1.6;
  n->FEta = 80.0;
  n->FUseAlphaFactor = aUseAlpha;
  n->FAlphaVSeis = 0.8;
  n->FAlphaGap = 0.5;
  n->FAlphaSeis = 1.0;
  n->FVRks0Seis = 20.0;
  n->FIsC2 = aIsC2;
  n->FDeltaVReq = aReq;
  n->FDeltaVSeis = aSeis;
  return n;
}


// Combined pull-out, kind 39: d 12 mm, h_ef 100 mm, τ_Rk 10 N/mm², N0 = π·12·100·10 N =
// 37.70 kN; A_p,N 900 cm² (90000 mm²), A0 900 cm², ψ 1.00 / 1.00 / 1.20 / 0.90 / 1.00, so
// N_Rk,p = 37.70·1.2·0.9 = 40.716 kN; γ_Mp 1.8, N_Rd,p = 22.62 kN; N 11.31 kN, η 50 %.
template <class C = calc::TNachweisHerausziehenBetonausbruchTR029>
std::unique_ptr<C> Pullout(const std::string& aAnchors = "1, 2") {
  // Returned as the concrete type, so that PulloutSeismic can overwrite single fields and Pryout
  // can assign the result to its pull-out part. Cases in the table convert it to the base class.
  auto n = std::make_unique<C>();
  // The governing anchors are a ready text for this class, and the heading takes its singular or
  // plural from it: "1, 2" gives "Controlling anchors", the "3" of the seismic case "Controlling
  // anchor".
  n->FMassgebendeDuebel = aAnchors;
  n->FDurchmesser = 12.0;
  n->Fhef = 100.0;
  n->FTauRk = 10.0;
  n->FNrkp0 = 37.70;
  n->FPsiBeton = 1.0;
  // Areas are stored in cm² and printed in mm², a factor of 100: 900 becomes 90000.
  n->FApn = 900.0;
  n->FApn0 = 900.0;
  n->FPsisnp = 1.0;
  n->FPsignp = 1.2;
  n->FPsiecnp = 0.9;
  n->FPsirenp = 1.0;
  // Kept with more digits than are printed. The row shows 40.72, while the design resistance is
  // formed from the stored number: 40.716 / 1.8 = 22.62 kN.
  n->FNrkp = 40.716;
  n->FGammaMp = 1.8;
  n->FNsdg = 11.31;
  n->FEta = 50.0;
  return n;
}

// Seismic pull-out, kind 41: stored N_Rk,p,seis 10 kN, α_gap 0.5, α_seis 0.8, α_N,seis 0.5,
// τ_Rk,seis 5 N/mm², γ_Mp 1.8; N 2.78 kN.
std::unique_ptr<calc::TCustomNachweis> PulloutSeismic(bool aUseAlpha, bool aIsC2, double aReq, double aSeis,
                                                      double aTauRk = 10.0) {
  // Starts from the static pull-out and replaces what differs, so geometry, ψ factors, γ_Mp and
  // the utilisation stay the same. The load 2.78 kN fits that utilisation: 2.78 / (10 / 1.8) = 50
  // %.
  auto n = Pullout<calc::TNachweisHerausziehenBetonausbruchSeismicTR029>("3");
  // Needed as a divisor when α_N,seis is not used: the basic resistance is scaled from the static
  // to the seismic bond strength, 37.70 / 10 · 5 = 18.85 kN. With 0 there is nothing to scale
  // from, and the cell shows "–". With α_N,seis the stored 37.70 kN is printed and the divisor is
  // not needed.
  n->FTauRk = aTauRk;
  n->FNrkp = 10.0;
  n->FNsdg = 2.78;
  n->FUseAlphaFactor = aUseAlpha;
  n->FAlphaNSeis = 0.5;
  n->FAlphaGap = 0.5;
  n->FAlphaSeis = 0.8;
  n->FTauRk0Seis = 5.0;
  n->FIsC2 = aIsC2;
  n->FDeltaNReq = aReq;
  n->FDeltaNSeis = aSeis;
  return n;
}

// Concrete cone, kind 50: k1 10.1, f_ck,cube 30 N/mm², h_ef 100 mm: N0 = 10.1·√30·100^1.5 N
// = 55.32 kN; A_c,N 1200 cm², A0 900 cm², ψ_s 0.95, ψ_re 1, ψ_ec 1: N_Rk,c = 55.32·4/3·0.95
// = 70.072 kN; γ_Mc 1.5, N_Rd,c = 46.71 kN; N 23.36 kN, η 50.01 %.
template <class C>
std::unique_ptr<C> Cone() {
  // Fills what cone failure and splitting have in common. The final resistance and its partial
  // factor are left to the caller, because the splitting classes hold them in other fields. A
  // caller that forgets them gets a block without a meaningful check.
  auto n = std::make_unique<C>();
  n->FMassgebendeDuebel = "2";
  n->Fk1 = 10.1;
  n->Ffck_cube = 30.0;
  n->Fhef = 100.0;
  n->FNrkc0 = 55.32;
  // In cm² like the pull-out areas: 1200 and 900 print as 120000 and 90000 and enter as the ratio
  // 4/3.
  n->FAcn = 1200.0;
  n->FAcn0 = 900.0;
  n->FPsisn = 0.95;
  n->FPsiren = 1.0;
  n->FPsiecn = 1.0;
  n->FNsdg = 23.36;
  n->FEta = 50.01;
  return n;
}
// Keeps the concrete type because Pryout assigns the result to its cone part and the test of the
// cracked kinds assigns it to the cracked class.
std::unique_ptr<calc::TNachweisBetonausbruchTR029> ConeStatic() {
  auto n = Cone<calc::TNachweisBetonausbruchTR029>();
  n->FNrkc = 70.072;
  n->FGammaMc = 1.5;
  return n;
}
// Seismic cone, kind 63: stored 12 kN, α_gap 0.5, α_seis 1.0, γ_Mc 1.5.
template <class C = calc::TNachweisBetonausbruchSeismicTR029>
std::unique_ptr<C> ConeSeismic(bool aIsC2, double aReq, double aSeis) {
  // Load and utilisation remain those of Cone. The writer prints the utilisation as stored and
  // does not form it from the row, so the golden rows show 23.36, 8.00 and 50.01 side by side.
  auto n = Cone<C>();
  // The basic resistance and the ψ factors also stay those of Cone, but the static resistance in
  // the block is found from this value: 12 / (0.5 · 1.0) = 24 kN for C1, or 72 kN once the
  // reduction 1 / 3 has been undone as well.
  n->FNrkc = 12.0;
  n->FGammaMc = 1.5;
  n->FAlphaGap = 0.5;
  n->FAlphaSeis = 1.0;
  n->FIsC2 = aIsC2;
  n->FDeltaNReq = aReq;
  n->FDeltaNSeis = aSeis;
  return n;
}
// Splitting, kind 82: as the cone with ψ_h,sp 1.2, N_Rk,sp = 70.072·1.2 = 84.09 kN, γ_Msp
// 1.5, N_Rd,sp = 56.06 kN.
std::unique_ptr<calc::TCustomNachweis> Splitting() {
  // The basic resistance uses the same expression as the cone, so Cone supplies it; only the
  // symbols in the expected text change from c to sp.
  auto n = Cone<calc::TNachweisSpaltenTR029>();
  n->FPsihsp = 1.2;
  n->FNrksp = 84.09;
  n->FGammaMsp = 1.5;
  return n;
}
// Seismic splitting, kind 93: stored 20 kN, α_gap 1.0, α_seis 0.8, γ_Msp 1.5.
std::unique_ptr<calc::TCustomNachweis> SplittingSeismic(bool aIsC2, double aReq, double aSeis) {
  // Here α_gap is 1.0 and α_seis 0.8, the reverse of the cone case where α_seis is 1.0. A writer
  // that mixed up the two columns would therefore show up in one of them.
  auto n = Cone<calc::TNachweisSpaltenSeismicTR029>();
  n->FPsihsp = 1.2;
  n->FNrksp = 20.0;
  n->FGammaMsp = 1.5;
  n->FAlphaGap = 1.0;
  n->FAlphaSeis = 0.8;
  n->FIsC2 = aIsC2;
  n->FDeltaNReq = aReq;
  n->FDeltaNSeis = aSeis;
  return n;
}

// The first blocks of kind 39 and of kind 41 with α_N,seis.
#define PULLOUT_BASIC(heading)                                                                              \
  "H2 Pullout and concrete cone failure - Tension" heading "\n"                                            \
  "F N^{\\,0}_{Rk,p}=\\pi∙d∙h_{ef}∙\\tau_{Rk}\n"                                                         \
  "T d{[mm]} | h_{ef}\\quad\\Text{[mm]} | \\tau_{Rk}\\quad\\Text{[N/mm²]} | N^{\\,0}_{Rk,p}\\quad\\Text{[kN]}\n"
// The expected texts shared between cases are macros because adjacent string literals are joined
// at compile time, which lets a row be placed between two of them. The ten columns of this
// resistance are spread over two tables, and this is the first, with six.
#define PULLOUT_AREA_HEADS                                                                                  \
  "F N_{Rk,p}=\\psi_{c}*N^{\\,0}_{Rk,p}∙{A_{p,N}/A^0_{p,N}}∙\\psi_{s,Np}∙\\psi_{g,Np}∙\\psi_{ec,Np}∙\\psi_{re,Np}\n" \
  "T \\psi_{c} | N^{\\,0}_{Rk,p}\\quad\\Text{[kN]} | A_{p,N}\\quad\\Text{[mm²]} | A^0_{p,N}\\quad\\Text{[mm²]} | "    \
  "\\psi_{s,Np} | \\psi_{g,Np}\n"
// The remaining columns of the same resistance. The last one is the result, so in the seismic
// cases it shows the static resistance found by dividing back.
#define PULLOUT_REST_HEADS "T \\psi_{ec,Np} | \\psi_{re,Np} | N_{Rk,p}\\quad\\Text{[kN]}\n"
// The row and the exponent are parameters because both contain a decimal sign: the exponent itself
// is printed as 1.5 or 1,5. The ψ row is left to the caller for the same reason.
#define CONE_HEAD(basic, exponent)                                                                         \
  "H2 Concrete cone failure - Tension (Controlling anchor: 2)\n"                                           \
  "F N^{\\,0}_{Rk,c}=k_1∙\\sqrt{f_{ck,cube}}∙{h_{ef}}^\\Text{" exponent "}\n"                                \
  "T k_1 | f_{ck,cube}\\quad\\Text{[N/mm²]} | h_{ef}\\quad\\Text{[mm]} | N^{\\,0}_{Rk,c}\\quad\\Text{[kN]}\n"  \
  "R " basic "\n"                                                                                          \
  "F N_{Rk,c}=N^{\\,0}_{Rk,c}∙{A_{c,N}/A^0_{c,N}}∙\\psi_{s,N}∙\\psi_{re,N}∙\\psi_{ec,N}\n"                   \
  "T N^{\\,0}_{Rk,c}\\quad\\Text{[kN]} | A_{c,N}\\quad\\Text{[mm²]} | A^0_{c,N}\\quad\\Text{[mm²]} | \\psi_{s,N} | " \
  "\\psi_{re,N} | \\psi_{ec,N}\n"

// Pry-out, kind 146 (template for 158, 164, 176): N_Rk,p 40 kN, N_Rk,c 30 kN, k 2, stored
// V_Rk,cp 60 kN, γ_Mcp 1.5, V_Rd,cp 40 kN; V 20 kN, η 50 %. The partial verifications are
// those of the pull-out and cone cases above, the cone with ψ_re,N 0.90 and ψ_ec,N 0.80.
template <class C>
std::unique_ptr<C> Pryout(double aNRkp, double aNRkc, double aVrkcp, bool aWithParts = true) {
  // The smaller of the two resistances governs, and the cone wins a tie. The constructor leaves
  // both partial verifications in place, which is why they can be assigned to below without being
  // created first.
  auto n = std::make_unique<C>();
  n->FNRkp = aNRkp;
  n->FNRkc = aNRkc;
  n->Fk = 2.0;
  // The caller passes the value that fits its two resistances, 2 · min(N_Rk,p, N_Rk,c): 60 kN for
  // 40 and 30, 50 kN for 25 and 30. The seismic cases pass 20 kN instead, which already includes
  // the α factors and the reduction.
  n->FVrkcp = aVrkcp;
  n->FGammaMcp = 1.5;
  n->FEta = 50.0;
  if (aWithParts) {
    // Assign copies the values, so the temporary may go at the end of the statement. The parts
    // supply the basic resistance, areas and ψ factors. The resistance itself is printed from the
    // pry-out's own field, 30.00 and not the 70.07 of the cone part.
    n->FNachweisHerausziehenBetonausbruch->Assign(*Pullout());
    n->FNachweisBetonausbruch->Assign(*ConeStatic());
    // Factors of the cone part that differ from 1 and from each other, so that each shows in
    // its own column.
    n->FNachweisBetonausbruch->FPsiren = 0.90;
    // Only factors inside the part are changed here; the resistance of the pry-out does not follow
    // from them and stays as the caller gave it.
    n->FNachweisBetonausbruch->FPsiecn = 0.80;
  } else {
    // Null parts. The writer must show "–" for each value it would read from them, while the
    // resistances, k and the check still print from the pry-out's own fields.
    n->FNachweisHerausziehenBetonausbruch.reset();
    n->FNachweisBetonausbruch.reset();
  }
  return n;
}
// The version for a single anchor: the heading takes the anchor from a number, while the group
// version takes it from a text.
std::unique_ptr<calc::TCustomNachweis> PryoutDuebel(double aNRkp, double aNRkc, double aVrkcp, bool aWithParts = true) {
  auto n = Pryout<calc::TNachweisPryoutDuebelTR029>(aNRkp, aNRkc, aVrkcp, aWithParts);
  n->FDuebelnummer = 7;
  // With the cone governing this is 20 / 40 = 50 %. The pull-out cases keep the same stored
  // utilisation although their design resistance is 33.33 kN.
  n->FVsdh = 20.0;
  return n;
}
// Seismic pry-out: stored 20 kN, α_gap 0.5, α_seis 1.0; V 10 kN, η 75 %.
template <class C>
std::unique_ptr<C> PryoutSeismic(bool aIsC2, double aReq, double aSeis) {
  // The pull-out resistance 40 kN lies above the 30 kN of the cone, so the seismic cases all take
  // the cone branch and share PRYOUT_CONE. The load is left to the caller, because anchor and
  // group hold it in different fields.
  auto n = Pryout<C>(40.0, 30.0, 20.0);
  // Replaces the 50 % from Pryout, to match the load the callers set: 10 / (20 / 1.5) = 75 %.
  n->FEta = 75.0;
  n->FAlphaGap = 0.5;
  n->FAlphaSeis = 1.0;
  n->FIsC2 = aIsC2;
  n->FDeltaVReq = aReq;
  n->FDeltaVSeis = aSeis;
  return n;
}

// Contains rows as well as heads, since the cone part has the same values in each case that uses
// it. It ends with the heads of the k table, so the case continues with that row, for example
// 2.00, 30.00 and 60.00.
#define PRYOUT_CONE                                                                                        \
  "F N_{Rk,c}=N^{\\,0}_{Rk,c}∙{A_{c,N}/A^0_{c,N}}∙\\psi_{s,N}∙\\psi_{re,N}∙\\psi_{ec,N}\n"                     \
  "T N^{\\,0}_{Rk,c}\\quad\\Text{[kN]} | A_{c,N}\\quad\\Text{[mm²]} | A^0_{c,N}\\quad\\Text{[mm²]} | \\psi_{s,N} | " \
  "\\psi_{re,N} | \\psi_{ec,N}\n"                                                                             \
  "R 55.32 | 120000 | 90000 | 0.95 | 0.90 | 0.80\n"                                                           \
  "T N_{Rk,c}\\quad\\Text{[kN]}\n"                                                                            \
  "R 30.00\n"                                                                                                 \
  "F V_{Rk,cp}=k∙N_{Rk,c}\n"                                                                                  \
  "T k | N_{Rk,c}\\quad\\Text{[kN]} | V_{Rk,cp}\\quad\\Text{[kN]}\n"
// Heads only, because the rows differ between the case with the partial verification and the one
// without it. Unlike the pull-out block of its own, this formula has no ψ_c.
#define PRYOUT_PULLOUT_HEADS                                                                               \
  "F N_{Rk,p}=N^{\\,0}_{Rk,p}∙{A_{p,N}/A^0_{p,N}}∙\\psi_{s,Np}∙\\psi_{g,Np}∙\\psi_{ec,Np}∙\\psi_{re,Np}\n"     \
  "T N^{\\,0}_{Rk,p}\\quad\\Text{[kN]} | A_{p,N}\\quad\\Text{[mm²]} | A^0_{p,N}\\quad\\Text{[mm²]} | \\psi_{s,Np} | " \
  "\\psi_{g,Np} | \\psi_{ec,Np}\n"
// The load symbol is the parameter: V_{Sd} for a single anchor, and with a raised g for a group.
// It fits the static check; the seismic cases have other resistance symbols and spell out their
// heads.
#define PRYOUT_CHECK(load)                                                                                 \
  "T " load "\\quad\\Text{[kN]} | V_{Rk,cp}\\quad\\Text{[kN]} | \\gamma_{Mcp} | V_{Rd,cp}\\quad\\Text{[kN]} | "   \
  "\\beta_{V,cp}\\quad\\Text{[%]}\n"

// Edge failure, kind 182: k1 1.7, d 12 mm, α 0.10, l_f = min(100, 8·12) = 96 mm, β 0.06,
// f_ck,cube 30, c1 100 mm, V0 10 kN (stored); A_c,V = A0 = 450 cm² (45000 mm²), every ψ 1, so
// V_Rk,c 10 kN; γ_Mc 1.5, V_Rd,c 6.67 kN; V 3.33 kN, η 49.95 %; anchors 2 and 4.
template <class C = calc::TNachweisBetonkantenbruchTR029>
std::unique_ptr<C> Edge(bool aNarrow = false) {
  // Returned as the concrete type, so that the seismic case and the case with a side edge can
  // replace single fields.
  auto n = std::make_unique<C>();
  // This class holds its governing anchors as a list of indices rather than as text. The list has
  // to be created before anything is added, and the heading joins it to "2, 4".
  n->FMassgebendeDuebelIndizes = std::make_unique<calc::TIndexList>();
  n->FMassgebendeDuebelIndizes->Add(2);
  n->FMassgebendeDuebelIndizes->Add(4);
  n->Fk1 = 1.7;
  n->Fdnom = 12.0;
  n->Falpha = 0.1;
  n->Fhef = 100.0;
  // The effective length is stored and printed; h_ef above does not appear in the block. Here the
  // limit of eight diameters decides: 8 · 12 = 96 is below 100.
  n->Flf = 96.0;
  n->Fbeta = 0.06;
  n->Ffck_cube = 30.0;
  n->Fc1 = 100.0;
  // The substitute edge distance is set in every case, but it is printed only when the member
  // counts as narrow. In the ordinary case the block must show 100.0, so a mix-up of the two
  // fields would be seen.
  n->Fc1_ = 80.0;
  n->FIsSchmalesBauteil = aNarrow;
  // Stored as a round number and not worked out from the factors above, so the golden rows check
  // the copying of fields. The products are checked separately in
  // PrintedFactorsGiveThePrintedProducts, with a matching set of values.
  n->FVrkc0 = 10.0;
  n->FAcv = 450.0;
  n->FAcv0 = 450.0;
  // All ψ at 1 and equal areas leave the resistance at the basic 10 kN.
  n->FPsisv = n->FPsihv = n->FPsiav = n->FPsiecv = n->FPsirev = 1.0;
  n->FVrkc = 10.0;
  n->FGammaMc = 1.5;
  n->FVsd = 3.33;
  n->FEta = 49.95;
  return n;
}
// Symbol and value of the edge distance change together between c_1 and c'_1. The macro ends with
// the heads of the last resistance table; its row follows in the case, because the result differs:
// 10.00 in the static cases, 16.00 in the seismic one.
#define EDGE_HEAD(c1, c1value)                                                                             \
  "H2 Concrete edge failure - Shear (Controlling anchors: 2, 4)\n"                                        \
  "F V^0_{Rk,c}=k_1∙d^{\\,\\alpha}∙l_f^{\\,\\beta}∙\\sqrt{f_{ck,cube}}∙" c1 "^\\Text{1.5}\n"                      \
  "T k_1 | d\\quad\\Text{[mm]} | \\alpha | l_f\\quad\\Text{[mm]} | \\beta | f_{ck,cube}\\quad\\Text{[N/mm²]}\n"    \
  "R 1.70 | 12.0 | 0.10 | 96.0 | 0.06 | 30.00\n"                                                               \
  "T " c1 "\\quad\\Text{[mm]} | V^0_{Rk,c}\\quad\\Text{[kN]}\n"                                                 \
  "R " c1value " | 10.00\n"                                                                                    \
  "F V_{Rk,c}=V^0_{Rk,c}∙{A_{c,V}/A^0_{c,V}}∙\\psi_{s,V}∙\\psi_{h,V}∙\\psi_{\\alpha,V}∙\\psi_{ec,V}∙\\psi_{re,V}\n" \
  "T V^0_{Rk,c}\\quad\\Text{[kN]} | A_{c,V}\\quad\\Text{[mm²]} | A^0_{c,V}\\quad\\Text{[mm²]} | \\psi_{s,V} | "    \
  "\\psi_{h,V} | \\psi_{\\alpha,V}\n"                                                                          \
  "R 10.00 | 45000 | 45000 | 1.00 | 1.00 | 1.00\n"                                                             \
  "T \\psi_{ec,V} | \\psi_{re,V} | V_{Rk,c}\\quad\\Text{[kN]}\n"

// Interaction: β_N 60 %, β_V 50 %, α 1.5, β_NV 80 %.
template <class C>
std::unique_ptr<calc::TCustomNachweis> Interaction(bool a120, double aBetaN = 60.0) {
  // The combined utilisation in the last column is the stored one and is not recalculated from β_N
  // and β_V, so it is 80.00 under each of the formulas.
  auto n = std::make_unique<C>();
  n->FBetaN = aBetaN;
  n->FBetaV = 50.0;
  // Printed in the power form only; the linear forms have neither the symbol nor a column for it.
  n->FAlpha = 1.5;
  // Chooses the linear form with the limit 1.2 over the power form. The seismic class ignores it:
  // the cases pass false once and true once and expect the limit 1 both times.
  n->FInteraktion120Prozent = a120;
  n->FEta = 80.0;
  return n;
}
// For the decimal point only, since 50.00 and 80.00 are fixed in it. The cases with a comma write
// their block out.
#define LINEAR_INTERACTION(limit, betaN)                                                                   \
  "H2 Interaction\n"                                                                                        \
  "F \\beta_{NV}={\\beta_{N,max}+\\beta_{V,max}/\\Text{" limit "}}\n"                                         \
  "T \\beta_{N,max}\\quad\\Text{[%]} | \\beta_{V,max}\\quad\\Text{[%]} | \\beta_{NV}\\quad\\Text{[%]}\n"          \
  "R " betaN " | 50.00 | 80.00\n"

// Kind 2, metric: 12.50 / 30.00 / 1.50 / 30 / 1.5 = 20.00 kN.
const char* const kSteelMetric =
    "H2 Steel failure - Tension\n"
    "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s}\\/\\gamma_{Ms}}={\\Text{12.50 kN}/\\Text{20.00 kN}}\n"
    "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s}\\quad\\Text{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
    "\\beta_{N,s}\\quad\\Text{[%]}\n"
    "R 12.50 | 30.00 | 1.50 | 20.00 | 62.50\n";

// The table serves two tests. GoldenBlocks compares each dump with its text;
// FormulasParseAndTypeset reuses the metric cases with a decimal point, so a new case of that sort
// also needs its formulas in the fixture. In the rows "–" marks a quantity that cannot be formed,
// such as a quotient with γ = 0, and "∞" an undetermined utilisation; the remaining cells still
// print.
const TBlockCase kBlocks[] = {
    {"steel metric", kMetric, false, [] { return Steel(1.5); }, kSteelMetric},
    // 12.5 kN = 12500 / 4.4482216 = 2810.11 lbf; 30 kN = 6744.27 lbf; 20 kN = 4496.18 lbf.
    {"steel imperial", kImperial, false, [] { return Steel(1.5); },
     "H2 Steel failure - Tension\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s}\\/\\gamma_{Ms}}={\\Text{2810 lbf}/\\Text{4496 lbf}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[lbf]} | N_{Rk,s}\\quad\\Text{[lbf]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[lbf]} | "
     "\\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 2810 | 6744 | 1.50 | 4496 | 62.50\n"},
    {"steel comma", kMetric, true, [] { return Steel(1.5); },
     "H2 Steel failure - Tension\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s}\\/\\gamma_{Ms}}={\\Text{12,50 kN}/\\Text{20,00 kN}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s}\\quad\\Text{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 12,50 | 30,00 | 1,50 | 20,00 | 62,50\n"},
    // γ = 0: no design resistance can be formed; the stored fields still print.
    {"steel gamma 0", kMetric, false, [] { return Steel(0.0, kInf); },
     "H2 Steel failure - Tension\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s}\\/\\gamma_{Ms}}={\\Text{12.50 kN}/\\Text{–}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s}\\quad\\Text{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 12.50 | 30.00 | 0.00 | – | ∞\n"},
    // Kind 11, not reduced (C1): R_seis is the stored 8 kN, static 8 / 0.8 / 0.5 / 1 = 20 kN;
    // design 8 / 1.6 = 5 kN.
    {"seismic C1 alpha", kMetric, false, [] { return SteelSeismic(true, false, 2.0, 4.0); },
     "H2 Steel failure - Tension\n"
     "F N_{Rk,s_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,s}\n"
     "T α_{N,seis} | α_{gap} | α_{seis} | N_{Rk,s}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n"
     "R 0.80 | 0.50 | 1.00 | 20.00 | 8.00\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s_{seis}}\\/\\gamma_{Ms}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 8.00 | 1.60 | 5.00 | 80.00\n"},
    // C2 with equal displacements is not reduced: the same blocks, no displacement printed.
    {"seismic C2 equal", kMetric, false, [] { return SteelSeismic(false, true, 4.0, 4.0); },
     "H2 Steel failure - Tension\n"
     "F N_{Rk,s_{seis}}=α_{gap}*α_{seis}*N^{\\,0}_{Rk,s_{seis}}\n"
     "T α_{gap} | α_{seis} | N^{\\,0}_{Rk,s_{seis}}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 20.00 | 8.00\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s_{seis}}\\/\\gamma_{Ms}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 8.00 | 1.60 | 5.00 | 80.00\n"},
    // C2 reduced (2 mm < 4 mm): four blocks, the seismic-factor table with α_N,seis: reduced
    // r = 2 / 4 = 0.5, R_seis = 8 / 0.5 = 16 kN, static 16 / 0.8 / 0.5 / 1.0 = 40 kN;
    // R_seis / γ = 16 / 1.6 = 10 kN, stored / γ = 5 kN.
    {"seismic C2 reduced", kMetric, false, [] { return SteelSeismic(true, true, 2.0, 4.0); },
     "H2 Steel failure - Tension\n"
     "F N_{Rk,s_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,s}\n"
     "T α_{N,seis} | α_{gap} | α_{seis} | N_{Rk,s}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n"
     "R 0.80 | 0.50 | 1.00 | 40.00 | 16.00\n"
     "F N_{Rd,s_{seis}}={N_{Rk,s_{seis}}/γ_{Ms,N}}\n"
     "T N_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | N_{Rd,s_{seis}}{[kN]}\n"
     "R 16.00 | 1.60 | 10.00\n"
     "F N_{Rd,s,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,s_{seis}}\n"
     "T δ_{N,Req}{[mm]} | δ_{N,seis}{[mm]} | N_{Rd,s_{seis}}{[kN]} | N_{Rd,s,seis,red}{[kN]}\n"
     "R 2.0 | 4.0 | 10.00 | 5.00\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rd,s,seis,red}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rd,s,seis,red}\\quad\\Text{[kN]} | \\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 5.00 | 80.00\n"},
    // δ_Req = 0 < δ_seis: r = 0, so R_seis and what derives from it cannot be formed; the
    // reduced design resistance 8 / 1.6 = 5 kN can.
    {"seismic C2 req 0", kMetric, false, [] { return SteelSeismic(true, true, 0.0, 4.0); },
     "H2 Steel failure - Tension\n"
     "F N_{Rk,s_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,s}\n"
     "T α_{N,seis} | α_{gap} | α_{seis} | N_{Rk,s}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n"
     "R 0.80 | 0.50 | 1.00 | – | –\n"
     "F N_{Rd,s_{seis}}={N_{Rk,s_{seis}}/γ_{Ms,N}}\n"
     "T N_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | N_{Rd,s_{seis}}{[kN]}\n"
     "R – | 1.60 | –\n"
     "F N_{Rd,s,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,s_{seis}}\n"
     "T δ_{N,Req}{[mm]} | δ_{N,seis}{[mm]} | N_{Rd,s_{seis}}{[kN]} | N_{Rd,s,seis,red}{[kN]}\n"
     "R 0.0 | 4.0 | – | 5.00\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rd,s,seis,red}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rd,s,seis,red}\\quad\\Text{[kN]} | \\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 5.00 | 80.00\n"},
    // δ_seis = 0 with a negative δ_Req (reduced): r cannot be formed either.
    {"seismic C2 seis 0", kMetric, false, [] { return SteelSeismic(false, true, -1.0, 0.0); },
     "H2 Steel failure - Tension\n"
     "F N_{Rk,s_{seis}}=α_{gap}*α_{seis}*N^{\\,0}_{Rk,s_{seis}}\n"
     "T α_{gap} | α_{seis} | N^{\\,0}_{Rk,s_{seis}}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 20.00 | –\n"
     "F N_{Rd,s_{seis}}={N_{Rk,s_{seis}}/γ_{Ms,N}}\n"
     "T N_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | N_{Rd,s_{seis}}{[kN]}\n"
     "R – | 1.60 | –\n"
     "F N_{Rd,s,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,s_{seis}}\n"
     "T δ_{N,Req}{[mm]} | δ_{N,seis}{[mm]} | N_{Rd,s_{seis}}{[kN]} | N_{Rd,s,seis,red}{[kN]}\n"
     "R -1.0 | 0.0 | – | 5.00\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rd,s,seis,red}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rd,s,seis,red}\\quad\\Text{[kN]} | \\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 5.00 | 80.00\n"},
    // α_N,seis = 0 and γ = 0 (C1): the static resistance and the design resistance are "–".
    {"seismic alpha 0 gamma 0", kMetric, false, [] { return SteelSeismic(true, false, 0.0, 0.0, 0.0, 0.0); },
     "H2 Steel failure - Tension\n"
     "F N_{Rk,s_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,s}\n"
     "T α_{N,seis} | α_{gap} | α_{seis} | N_{Rk,s}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n"
     "R 0.00 | 0.50 | 1.00 | – | 8.00\n"
     "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s_{seis}}\\/\\gamma_{Ms}}={\\Text{4.00 kN}/\\Text{–}}\n"
     "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{N,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 8.00 | 0.00 | – | 80.00\n"},
    // Kind 107: V 6 kN, V_Rk,s 15 kN, γ 1.25, V_Rd,s = 12 kN, η 50 %.
    {"steel shear", kMetric, false,
     [] {
       // Filled in place because no other case needs it. The partial factor 1.25 differs from the
       // 1.5 of the tension case and prints with two digits.
       auto n = std::make_unique<calc::TNachweisStahlversagenVTR029>();
       n->FVsdh = 6.0;
       n->FVrks = 15.0;
       n->FGammaMs = 1.25;
       n->FEta = 50.0;
       return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
     },
     "H2 Steel failure - Shear\n"
     "F \\beta_{V,s}={V^{\\,h}_{Sd}/V_{Rk,s}\\/\\gamma_{Ms}}={\\Text{6.00 kN}/\\Text{12.00 kN}}\n"
     "T V^{\\,h}_{Sd}\\quad\\Text{[kN]} | V_{Rk,s}\\quad\\Text{[kN]} | \\gamma_{Ms} | V_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{V,s}\\quad\\Text{[%]}\n"
     "R 6.00 | 15.00 | 1.25 | 12.00 | 50.00\n"},
    // Kind 116 reduced, the shear texts; values as kind 11.
    {"seismic shear reduced", kMetric, false, [] { return SteelSeismicV(true, true, 2.0, 4.0); },
     "H2 Steel failure - Shear\n"
     "F V_{Rk,s_{seis}}=α_{V,seis}*α_{gap}*α_{seis}*V_{Rk,s}\n"
     "T α_{V,seis} | α_{gap} | α_{seis} | V_{Rk,s}{[kN]} | V_{Rk,s_{seis}}{[kN]}\n"
     "R 0.80 | 0.50 | 1.00 | 40.00 | 16.00\n"
     "F V_{Rd,s_{seis}}={V_{Rk,s_{seis}}/γ_{Ms,V}}\n"
     "T V_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | V_{Rd,s_{seis}}{[kN]}\n"
     "R 16.00 | 1.60 | 10.00\n"
     "F V_{Rd,s,seis,red}={δ_{V,Req}/δ_{V,seis}}*V_{Rd,s_{seis}}\n"
     "T δ_{V,Req}{[mm]} | δ_{V,seis}{[mm]} | V_{Rd,s_{seis}}{[kN]} | V_{Rd,s,seis,red}{[kN]}\n"
     "R 2.0 | 4.0 | 10.00 | 5.00\n"
     "F \\beta_{V,s}={V^{\\,h}_{Sd}/V_{Rd,s,seis,red}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T V^{\\,h}_{Sd}\\quad\\Text{[kN]} | V_{Rd,s,seis,red}\\quad\\Text{[kN]} | \\beta_{V,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 5.00 | 80.00\n"},
    // Kind 116 not reduced without α_V,seis.
    {"seismic shear C1 basic", kMetric, false, [] { return SteelSeismicV(false, false, 2.0, 4.0); },
     "H2 Steel failure - Shear\n"
     "F V_{Rk,s_{seis}}=α_{gap}*α_{seis}*V^{\\,0}_{Rk,s_{seis}}\n"
     "T α_{gap} | α_{seis} | V^{\\,0}_{Rk,s_{seis}}{[kN]} | V_{Rk,s_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 20.00 | 8.00\n"
     "F \\beta_{V,s}={V^{\\,h}_{Sd}/V_{Rk,s_{seis}}\\/\\gamma_{Ms}}={\\Text{4.00 kN}/\\Text{5.00 kN}}\n"
     "T V^{\\,h}_{Sd}\\quad\\Text{[kN]} | V_{Rk,s_{seis}}{[kN]} | \\gamma_{Ms} | V_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{V,s}\\quad\\Text{[%]}\n"
     "R 4.00 | 8.00 | 1.60 | 5.00 | 80.00\n"},
    // Kind 128: α_M 2, M_Rk,s 0.3 kNm, l 40 mm, V_Rk,s = 2 x 0.3 / 0.04 = 15 kN (stored),
    // γ 1.25, V_Rd,s 12 kN; V 3 kN, η 25 %.
    {"steel lever arm", kMetric, false,
     [] {
       auto n = std::make_unique<calc::TNachweisStahlversagenVHTR029>();
       n->FAlphaM = 2.0;
       n->FMrks = 0.3;
       // The lever arm is held in mm and the moment in kNm, so the resistance needs a conversion:
       // 2 · 0.3 kNm · 1000 / 40 mm = 15 kN.
       n->Fe = 40.0;
       n->FVrksh = 15.0;
       n->FVsdh = 3.0;
       n->FGammaMs = 1.25;
       n->FEta = 25.0;
       return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
     },
     "H2 Steel failure with lever arm - Shear\n"
     "F V_{Rk,s}={\\alpha_M∙M_{Rk,s}/l}\n"
     "T \\alpha_M | M_{Rk,s}\\quad\\Text{[kNm]} | l\\quad\\Text{[mm]} | V_{Rk,s}\\quad\\Text{[kN]}\n"
     "R 2.00 | 0.30 | 40.0 | 15.00\n"
     "F \\beta_{V,s}={V^{\\,h}_{Sd}/V_{Rk,s}\\/\\gamma_{Ms}}={\\Text{3.00 kN}/\\Text{12.00 kN}}\n"
     "T V^{\\,h}_{Sd}\\quad\\Text{[kN]} | V_{Rk,s}\\quad\\Text{[kN]} | \\gamma_{Ms} | V_{Rd,s}\\quad\\Text{[kN]} | "
     "\\beta_{V,s}\\quad\\Text{[%]}\n"
     "R 3.00 | 15.00 | 1.25 | 12.00 | 25.00\n"},
    // Kind 39 with two governing anchors.
    {"pullout", kMetric, false, [] { return std::unique_ptr<calc::TCustomNachweis>(Pullout()); },
     PULLOUT_BASIC(" (Controlling anchors: 1, 2)")
     "R 12.0 | 100.0 | 10.00 | 37.70\n"
     PULLOUT_AREA_HEADS
     "R 1.00 | 37.70 | 90000 | 90000 | 1.00 | 1.20\n"
     PULLOUT_REST_HEADS
     "R 0.90 | 1.00 | 40.72\n"
     "F \\beta_{N,p}={N^{\\,g}_{Sd}/N_{Rk,p}\\/\\gamma_{Mp}}={\\Text{11.31 kN}/\\Text{22.62 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,p}\\quad\\Text{[kN]} | \\gamma_{Mp} | N_{Rd,p}\\quad\\Text{[kN]} | "
     "\\beta_{N,p}\\quad\\Text{[%]}\n"
     "R 11.31 | 40.72 | 1.80 | 22.62 | 50.00\n"},
    // Kind 41, C1, without α_N,seis: N0 with τ_Rk,seis = 37.70 / 10 · 5 = 18.85 kN; static
    // 10 / 0.5 / 0.8 = 25 kN; design 10 / 1.8 = 5.56 kN.
    {"pullout seismic C1 basic", kMetric, false, [] { return PulloutSeismic(false, false, 1.0, 2.0); },
     "H2 Pullout and concrete cone failure - Tension (Controlling anchor: 3)\n"
     "F N^{\\,0}_{Rk,p}=\\pi∙d∙h_{ef}∙\\tau_{Rk_{seis}}\n"
     "T d{[mm]} | h_{ef}\\quad\\Text{[mm]} | \\tau_{Rk_{seis}}\\quad\\Text{[N/mm²]} | N^{\\,0}_{Rk,p}\\quad\\Text{[kN]}\n"
     "R 12.0 | 100.0 | 5.00 | 18.85\n"
     PULLOUT_AREA_HEADS
     "R 1.00 | 18.85 | 90000 | 90000 | 1.00 | 1.20\n"
     PULLOUT_REST_HEADS
     "R 0.90 | 1.00 | 25.00\n"
     "F N_{Rk,p_{seis}}=α_{gap}*α_{seis}*N_{Rk,p}\n"
     "T α_{gap} | α_{seis} | N_{Rk,p}{[kN]} | N_{Rk,p_{seis}}{[kN]}\n"
     "R 0.50 | 0.80 | 25.00 | 10.00\n"
     "F \\beta_{N,p}={N^{\\,g}_{Sd}/N_{Rk,p_{seis}}\\/\\gamma_{Mp}}={\\Text{2.78 kN}/\\Text{5.56 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,p_{seis}}{[kN]} | \\gamma_{Mp} | N_{Rd,p}\\quad\\Text{[kN]} | "
     "\\beta_{N,p}\\quad\\Text{[%]}\n"
     "R 2.78 | 10.00 | 1.80 | 5.56 | 50.00\n"},
    // Kind 41 reduced with α_N,seis: r = 1 / 2, R_seis 20 kN, static 20 / 0.5 / 0.8 / 0.5 =
    // 100 kN; 20 / 1.8 = 11.11 kN, 10 / 1.8 = 5.56 kN. τ_Rk = 0 leaves N0 as stored.
    {"pullout seismic C2 reduced alpha", kMetric, false, [] { return PulloutSeismic(true, true, 1.0, 2.0, 0.0); },
     "H2 Pullout and concrete cone failure - Tension (Controlling anchor: 3)\n"
     "F N^{\\,0}_{Rk,p}=\\pi∙d∙h_{ef}∙\\tau_{Rk}\n"
     "T d{[mm]} | h_{ef}\\quad\\Text{[mm]} | \\tau_{Rk}\\quad\\Text{[N/mm²]} | N^{\\,0}_{Rk,p}\\quad\\Text{[kN]}\n"
     "R 12.0 | 100.0 | 0.00 | 37.70\n"
     PULLOUT_AREA_HEADS
     "R 1.00 | 37.70 | 90000 | 90000 | 1.00 | 1.20\n"
     PULLOUT_REST_HEADS
     "R 0.90 | 1.00 | 100.00\n"
     "F N_{Rk,p_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,p}\n"
     "T α_{N,seis} | α_{gap} | α_{seis} | N_{Rk,p}{[kN]} | N_{Rk,p_{seis}}{[kN]}\n"
     "R 0.50 | 0.50 | 0.80 | 100.00 | 20.00\n"
     "F N_{Rd,p_{seis}}={N_{Rk,p_{seis}}/γ_{Mp,N}}\n"
     "T N_{Rk,p_{seis}}{[kN]} | \\gamma_{Mp} | N_{Rd,p_{seis}}{[kN]}\n"
     "R 20.00 | 1.80 | 11.11\n"
     "F N_{Rd,p,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,p_{seis}}\n"
     "T δ_{N,Req}{[mm]} | δ_{N,seis}{[mm]} | N_{Rd,p_{seis}}{[kN]} | N_{Rd,p,seis,red}{[kN]}\n"
     "R 1.0 | 2.0 | 11.11 | 5.56\n"
     "F \\beta_{N,p}={N^{\\,g}_{Sd}/N_{Rd,p,seis,red}}={\\Text{2.78 kN}/\\Text{5.56 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rd,p,seis,red}\\quad\\Text{[kN]} | \\beta_{N,p}\\quad\\Text{[%]}\n"
     "R 2.78 | 5.56 | 50.00\n"},
    // Without α_N,seis and τ_Rk = 0: the basic resistance with τ_Rk,seis cannot be formed.
    {"pullout seismic tau 0", kMetric, false, [] { return PulloutSeismic(false, false, 1.0, 2.0, 0.0); },
     "H2 Pullout and concrete cone failure - Tension (Controlling anchor: 3)\n"
     "F N^{\\,0}_{Rk,p}=\\pi∙d∙h_{ef}∙\\tau_{Rk_{seis}}\n"
     "T d{[mm]} | h_{ef}\\quad\\Text{[mm]} | \\tau_{Rk_{seis}}\\quad\\Text{[N/mm²]} | N^{\\,0}_{Rk,p}\\quad\\Text{[kN]}\n"
     "R 12.0 | 100.0 | 5.00 | –\n"
     PULLOUT_AREA_HEADS
     "R 1.00 | – | 90000 | 90000 | 1.00 | 1.20\n"
     PULLOUT_REST_HEADS
     "R 0.90 | 1.00 | 25.00\n"
     "F N_{Rk,p_{seis}}=α_{gap}*α_{seis}*N_{Rk,p}\n"
     "T α_{gap} | α_{seis} | N_{Rk,p}{[kN]} | N_{Rk,p_{seis}}{[kN]}\n"
     "R 0.50 | 0.80 | 25.00 | 10.00\n"
     "F \\beta_{N,p}={N^{\\,g}_{Sd}/N_{Rk,p_{seis}}\\/\\gamma_{Mp}}={\\Text{2.78 kN}/\\Text{5.56 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,p_{seis}}{[kN]} | \\gamma_{Mp} | N_{Rd,p}\\quad\\Text{[kN]} | "
     "\\beta_{N,p}\\quad\\Text{[%]}\n"
     "R 2.78 | 10.00 | 1.80 | 5.56 | 50.00\n"},
    {"cone", kMetric, false, [] { return std::unique_ptr<calc::TCustomNachweis>(ConeStatic()); },
     CONE_HEAD("10.10 | 30.00 | 100.0 | 55.32", "1.5")
     "R 55.32 | 120000 | 90000 | 0.95 | 1.00 | 1.00\n"
     "T N_{Rk,c}\\quad\\Text{[kN]}\n"
     "R 70.07\n"
     "F \\beta_{N,c}={N^{\\,g}_{Sd}/N_{Rk,c}\\/\\gamma_{Mc}}={\\Text{23.36 kN}/\\Text{46.71 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,c}\\quad\\Text{[kN]} | \\gamma_{Mc} | N_{Rd,c}\\quad\\Text{[kN]} | "
     "\\beta_{N,c}\\quad\\Text{[%]}\n"
     "R 23.36 | 70.07 | 1.50 | 46.71 | 50.01\n"},
    {"cone comma", kMetric, true, [] { return std::unique_ptr<calc::TCustomNachweis>(ConeStatic()); },
     CONE_HEAD("10,10 | 30,00 | 100,0 | 55,32", "1,5")
     "R 55,32 | 120000 | 90000 | 0,95 | 1,00 | 1,00\n"
     "T N_{Rk,c}\\quad\\Text{[kN]}\n"
     "R 70,07\n"
     "F \\beta_{N,c}={N^{\\,g}_{Sd}/N_{Rk,c}\\/\\gamma_{Mc}}={\\Text{23,36 kN}/\\Text{46,71 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,c}\\quad\\Text{[kN]} | \\gamma_{Mc} | N_{Rd,c}\\quad\\Text{[kN]} | "
     "\\beta_{N,c}\\quad\\Text{[%]}\n"
     "R 23,36 | 70,07 | 1,50 | 46,71 | 50,01\n"},
    // Kind 63 reduced: r = 1 / 3, R_seis = 12 · 3 = 36 kN, static 36 / (0.5 · 1) = 72 kN;
    // 36 / 1.5 = 24 kN, 12 / 1.5 = 8 kN.
    {"cone seismic reduced", kMetric, false,
     [] { return std::unique_ptr<calc::TCustomNachweis>(ConeSeismic(true, 1.0, 3.0)); },
     CONE_HEAD("10.10 | 30.00 | 100.0 | 55.32", "1.5")
     "R 55.32 | 120000 | 90000 | 0.95 | 1.00 | 1.00\n"
     "T N_{Rk,c}\\quad\\Text{[kN]}\n"
     "R 72.00\n"
     "F N_{Rk,c_{seis}}=α_{gap}*α_{seis}*N_{Rk,c}\n"
     "T α_{gap} | α_{seis} | N_{Rk,c}{[kN]} | N_{Rk,c_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 72.00 | 36.00\n"
     "F N_{Rd,c_{seis}}={N_{Rk,c_{seis}}/γ_{Mc,N}}\n"
     "T N_{Rk,c_{seis}}{[kN]} | \\gamma_{Mc} | N_{Rd,c_{seis}}{[kN]}\n"
     "R 36.00 | 1.50 | 24.00\n"
     "F N_{Rd,c,seis,red}={δ_{N,Req}/δ_{N,seis}}*N_{Rd,c_{seis}}\n"
     "T δ_{N,Req}{[mm]} | δ_{N,seis}{[mm]} | N_{Rd,c_{seis}}{[kN]} | N_{Rd,c,seis,red}{[kN]}\n"
     "R 1.0 | 3.0 | 24.00 | 8.00\n"
     "F \\beta_{N,c}={N^{\\,g}_{Sd}/N_{Rd,c,seis,red}}={\\Text{23.36 kN}/\\Text{8.00 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rd,c,seis,red}\\quad\\Text{[kN]} | \\beta_{N,c}\\quad\\Text{[%]}\n"
     "R 23.36 | 8.00 | 50.01\n"},
    // Kind 63, C1 (displacements ignored): static 12 / 0.5 = 24 kN, design 12 / 1.5 = 8 kN.
    {"cone seismic C1", kMetric, false,
     [] { return std::unique_ptr<calc::TCustomNachweis>(ConeSeismic(false, 1.0, 3.0)); },
     CONE_HEAD("10.10 | 30.00 | 100.0 | 55.32", "1.5")
     "R 55.32 | 120000 | 90000 | 0.95 | 1.00 | 1.00\n"
     "T N_{Rk,c}\\quad\\Text{[kN]}\n"
     "R 24.00\n"
     "F N_{Rk,c_{seis}}=α_{gap}*α_{seis}*N_{Rk,c}\n"
     "T α_{gap} | α_{seis} | N_{Rk,c}{[kN]} | N_{Rk,c_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 24.00 | 12.00\n"
     "F \\beta_{N,c}={N^{\\,g}_{Sd}/N_{Rk,c_{seis}}\\/\\gamma_{Mc}}={\\Text{23.36 kN}/\\Text{8.00 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,c_{seis}}{[kN]} | \\gamma_{Mc} | N_{Rd,c}\\quad\\Text{[kN]} | "
     "\\beta_{N,c}\\quad\\Text{[%]}\n"
     "R 23.36 | 12.00 | 1.50 | 8.00 | 50.01\n"},
    {"splitting", kMetric, false, [] { return Splitting(); },
     "H2 Splitting failure - Tension (Controlling anchor: 2)\n"
     "F N^{\\,0}_{Rk,sp}=k_1∙\\sqrt{f_{ck,cube}}∙{h_{ef}}^\\Text{1.5}\n"
     "T k_1 | f_{ck,cube}\\quad\\Text{[N/mm²]} | h_{ef}\\quad\\Text{[mm]} | N^{\\,0}_{Rk,sp}\\quad\\Text{[kN]}\n"
     "R 10.10 | 30.00 | 100.0 | 55.32\n"
     "F N_{Rk,sp}=N^{\\,0}_{Rk,sp}∙{A_{c,N}/A^0_{c,N}}∙\\psi_{s,N}∙\\psi_{re,N}∙\\psi_{ec,N}∙\\psi_{h,sp}\n"
     "T N^{\\,0}_{Rk,sp}\\quad\\Text{[kN]} | A_{c,N}\\quad\\Text{[mm²]} | A^0_{c,N}\\quad\\Text{[mm²]} | \\psi_{s,N} | "
     "\\psi_{re,N} | \\psi_{ec,N}\n"
     "R 55.32 | 120000 | 90000 | 0.95 | 1.00 | 1.00\n"
     "T \\psi_{h,sp} | N_{Rk,sp}\\quad\\Text{[kN]}\n"
     "R 1.20 | 84.09\n"
     "F \\beta_{N,sp}={N^{\\,g}_{Sd}/N_{Rk,sp}\\/\\gamma_{Msp}}={\\Text{23.36 kN}/\\Text{56.06 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,sp}\\quad\\Text{[kN]} | \\gamma_{Msp} | N_{Rd,sp}\\quad\\Text{[kN]} | "
     "\\beta_{N,sp}\\quad\\Text{[%]}\n"
     "R 23.36 | 84.09 | 1.50 | 56.06 | 50.01\n"},
    // Kind 93, C2 with equal displacements (not reduced): static 20 / (1 · 0.8) = 25 kN,
    // design 20 / 1.5 = 13.33 kN.
    {"splitting seismic C2 equal", kMetric, false, [] { return SplittingSeismic(true, 2.0, 2.0); },
     "H2 Splitting failure - Tension (Controlling anchor: 2)\n"
     "F N^{\\,0}_{Rk,sp}=k_1∙\\sqrt{f_{ck,cube}}∙{h_{ef}}^\\Text{1.5}\n"
     "T k_1 | f_{ck,cube}\\quad\\Text{[N/mm²]} | h_{ef}\\quad\\Text{[mm]} | N^{\\,0}_{Rk,sp}\\quad\\Text{[kN]}\n"
     "R 10.10 | 30.00 | 100.0 | 55.32\n"
     "F N_{Rk,sp}=N^{\\,0}_{Rk,sp}∙{A_{c,N}/A^0_{c,N}}∙\\psi_{s,N}∙\\psi_{re,N}∙\\psi_{ec,N}∙\\psi_{h,sp}\n"
     "T N^{\\,0}_{Rk,sp}\\quad\\Text{[kN]} | A_{c,N}\\quad\\Text{[mm²]} | A^0_{c,N}\\quad\\Text{[mm²]} | \\psi_{s,N} | "
     "\\psi_{re,N} | \\psi_{ec,N}\n"
     "R 55.32 | 120000 | 90000 | 0.95 | 1.00 | 1.00\n"
     "T \\psi_{h,sp} | N_{Rk,sp}\\quad\\Text{[kN]}\n"
     "R 1.20 | 25.00\n"
     "F N_{Rk,sp_{seis}}=α_{gap}*α_{seis}*N_{Rk,sp}\n"
     "T α_{gap} | α_{seis} | N_{Rk,sp}{[kN]} | N_{Rk,sp_{seis}}{[kN]}\n"
     "R 1.00 | 0.80 | 25.00 | 20.00\n"
     "F \\beta_{N,sp}={N^{\\,g}_{Sd}/N_{Rk,sp_{seis}}\\/\\gamma_{Msp}}={\\Text{23.36 kN}/\\Text{13.33 kN}}\n"
     "T N^{\\,g}_{Sd}\\quad\\Text{[kN]} | N_{Rk,sp_{seis}}\\quad\\Text{[kN]} | \\gamma_{Msp} | N_{Rd,sp}\\quad\\Text{[kN]} | "
     "\\beta_{N,sp}\\quad\\Text{[%]}\n"
     "R 23.36 | 20.00 | 1.50 | 13.33 | 50.01\n"},
    // Kind 146: N_Rk,p 40 ≥ N_Rk,c 30, so the cone; anchor 7.
    {"pryout anchor cone", kMetric, false, [] { return PryoutDuebel(40.0, 30.0, 60.0); },
     "H2 Concrete pryout failure - Shear (Controlling anchor: 7)\n" PRYOUT_CONE
     "R 2.00 | 30.00 | 60.00\n"
     "F \\beta_{V,cp}={V_{Sd}/V_{Rk,cp}\\/\\gamma_{Mcp}}={\\Text{20.00 kN}/\\Text{40.00 kN}}\n"
     PRYOUT_CHECK("V_{Sd}")
     "R 20.00 | 60.00 | 1.50 | 40.00 | 50.00\n"},
    // A tie goes to the cone as well.
    {"pryout anchor tie", kMetric, false, [] { return PryoutDuebel(30.0, 30.0, 60.0); },
     "H2 Concrete pryout failure - Shear (Controlling anchor: 7)\n" PRYOUT_CONE
     "R 2.00 | 30.00 | 60.00\n"
     "F \\beta_{V,cp}={V_{Sd}/V_{Rk,cp}\\/\\gamma_{Mcp}}={\\Text{20.00 kN}/\\Text{40.00 kN}}\n"
     PRYOUT_CHECK("V_{Sd}")
     "R 20.00 | 60.00 | 1.50 | 40.00 | 50.00\n"},
    // N_Rk,p 25 < 30: the pull-out; V_Rk,cp 2·25 = 50 kN, V_Rd,cp 33.33 kN.
    {"pryout anchor pullout", kMetric, false, [] { return PryoutDuebel(25.0, 30.0, 50.0); },
     "H2 Concrete pryout failure - Shear (Controlling anchor: 7)\n" PRYOUT_PULLOUT_HEADS
     "R 37.70 | 90000 | 90000 | 1.00 | 1.20 | 0.90\n"
     "T \\psi_{re,Np} | N_{Rk,p}\\quad\\Text{[kN]}\n"
     "R 1.00 | 25.00\n"
     "F V_{Rk,cp}=k∙N_{Rk,p}\n"
     "T k | N_{Rk,p}\\quad\\Text{[kN]} | V_{Rk,cp}\\quad\\Text{[kN]}\n"
     "R 2.00 | 25.00 | 50.00\n"
     "F \\beta_{V,cp}={V_{Sd}/V_{Rk,cp}\\/\\gamma_{Mcp}}={\\Text{20.00 kN}/\\Text{33.33 kN}}\n"
     PRYOUT_CHECK("V_{Sd}")
     "R 20.00 | 50.00 | 1.50 | 33.33 | 50.00\n"},
    // Without the partial verification its values cannot be shown.
    {"pryout anchor pullout missing", kMetric, false, [] { return PryoutDuebel(25.0, 30.0, 50.0, false); },
     "H2 Concrete pryout failure - Shear (Controlling anchor: 7)\n" PRYOUT_PULLOUT_HEADS
     "R – | – | – | – | – | –\n"
     "T \\psi_{re,Np} | N_{Rk,p}\\quad\\Text{[kN]}\n"
     "R – | 25.00\n"
     "F V_{Rk,cp}=k∙N_{Rk,p}\n"
     "T k | N_{Rk,p}\\quad\\Text{[kN]} | V_{Rk,cp}\\quad\\Text{[kN]}\n"
     "R 2.00 | 25.00 | 50.00\n"
     "F \\beta_{V,cp}={V_{Sd}/V_{Rk,cp}\\/\\gamma_{Mcp}}={\\Text{20.00 kN}/\\Text{33.33 kN}}\n"
     PRYOUT_CHECK("V_{Sd}")
     "R 20.00 | 50.00 | 1.50 | 33.33 | 50.00\n"},
    // Kind 158 reduced: V_Rk,cp formed anew 2·min(30, 40) = 60 kN (stored 20 kN), seismic
    // 60·0.5·1.0 = 30 kN; r = 1 / 2: 20 / 0.5 = 40 kN, 40 / 1.5 = 26.67 kN, 20 / 1.5 = 13.33 kN.
    {"pryout anchor seismic reduced", kMetric, false,
     [] {
       // The α table and the design table of this block start from different sources. The first
       // applies the α factors to the freshly formed 60 kN and shows 30.00, while the second
       // undoes the reduction on the stored 20 kN and shows 40.00. The two therefore need not
       // match here, and neither may be replaced by the other.
       auto n = PryoutSeismic<calc::TNachweisPryoutDuebelSeismicTR029>(true, 1.0, 2.0);
       // A single anchor with two digits, so the heading has to stay in the singular.
       n->FDuebelnummer = 12;
       n->FVsdh = 10.0;
       return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
     },
     "H2 Concrete pryout failure - Shear (Controlling anchor: 12)\n" PRYOUT_CONE
     "R 2.00 | 30.00 | 60.00\n"
     "F V_{Rk,cp_{seis}}=α_{gap}*α_{seis}*V_{Rk,cp}\n"
     "T α_{gap} | α_{seis} | V_{Rk,cp}{[kN]} | V_{Rk,cp_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 60.00 | 30.00\n"
     "F V_{Rd,cp_{seis}}={V_{Rk,cp_{seis}}/γ_{Mcp,V}}\n"
     "T V_{Rk,cp_{seis}}{[kN]} | \\gamma_{Mcp} | V_{Rd,cp_{seis}}{[kN]}\n"
     "R 40.00 | 1.50 | 26.67\n"
     "F V_{Rd,cp,seis,red}={δ_{V,Req}/δ_{V,seis}}*V_{Rd,cp_{seis}}\n"
     "T δ_{V,Req}{[mm]} | δ_{V,seis}{[mm]} | V_{Rd,cp_{seis}}{[kN]} | V_{Rd,cp,seis,red}{[kN]}\n"
     "R 1.0 | 2.0 | 26.67 | 13.33\n"
     "F \\beta_{V,cp}={V^{\\,h}_{Sd}/V_{Rd,cp,seis,red}}={\\Text{10.00 kN}/\\Text{13.33 kN}}\n"
     "T V^{\\,h}_{Sd}\\quad\\Text{[kN]} | V_{Rd,cp,seis,red}\\quad\\Text{[kN]} | \\beta_{V,cp}\\quad\\Text{[%]}\n"
     "R 10.00 | 13.33 | 75.00\n"},
    // Kind 164, the group load and governing anchors.
    {"pryout group", kMetric, false,
     [] {
       auto n = Pryout<calc::TNachweisPryoutGruppeTR029>(40.0, 30.0, 60.0);
       // The group takes its anchors as text and its load from the group field, which the raised g
       // in the check marks.
       n->FMassgebendeDuebel = "1, 2";
       n->FVsdg = 20.0;
       return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
     },
     "H2 Concrete pryout failure - Shear (Controlling anchors: 1, 2)\n" PRYOUT_CONE
     "R 2.00 | 30.00 | 60.00\n"
     "F \\beta_{V,cp}={V^{\\,g}_{Sd}/V_{Rk,cp}\\/\\gamma_{Mcp}}={\\Text{20.00 kN}/\\Text{40.00 kN}}\n"
     PRYOUT_CHECK("V^{\\,g}_{Sd}")
     "R 20.00 | 60.00 | 1.50 | 40.00 | 50.00\n"},
    // Kind 176 not reduced (C1): check with the stored 20 kN, 20 / 1.5 = 13.33 kN.
    {"pryout group seismic C1", kMetric, false,
     [] {
       // The displacements 1 and 2 would call for a reduction under C2. With C1 they are ignored,
       // so the block has no displacement table and checks against the stored value directly.
       auto n = PryoutSeismic<calc::TNachweisPryoutGruppeSeismicTR029>(false, 1.0, 2.0);
       n->FMassgebendeDuebel = "3";
       n->FVsdg = 10.0;
       return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
     },
     "H2 Concrete pryout failure - Shear (Controlling anchor: 3)\n" PRYOUT_CONE
     "R 2.00 | 30.00 | 60.00\n"
     "F V_{Rk,cp_{seis}}=α_{gap}*α_{seis}*V_{Rk,cp}\n"
     "T α_{gap} | α_{seis} | V_{Rk,cp}{[kN]} | V_{Rk,cp_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 60.00 | 30.00\n"
     "F \\beta_{V,cp}={V^{\\,g}_{Sd}/V_{Rk,cp_{seis}}\\/\\gamma_{Mcp}}={\\Text{10.00 kN}/\\Text{13.33 kN}}\n"
     "T V^{\\,g}_{Sd}\\quad\\Text{[kN]} | V_{Rk,cp_{seis}}\\quad\\Text{[kN]} | \\gamma_{Mcp} | V_{Rd,cp}\\quad\\Text{[kN]} | "
     "\\beta_{V,cp}\\quad\\Text{[%]}\n"
     "R 10.00 | 20.00 | 1.50 | 13.33 | 75.00\n"},
    {"edge", kMetric, false, [] { return std::unique_ptr<calc::TCustomNachweis>(Edge()); },
     EDGE_HEAD("c_1", "100.0")
     "R 1.00 | 1.00 | 10.00\n"
     "F \\beta_{V,c}={V^{\\,g}_{Sd}/V_{Rk,c}\\/\\gamma_{Mc}}={\\Text{3.33 kN}/\\Text{6.67 kN}}\n"
     "T V^{\\,g}_{Sd}\\quad\\Text{[kN]} | V_{Rk,c}\\quad\\Text{[kN]} | \\gamma_{Mc} | V_{Rd,c}\\quad\\Text{[kN]} | "
     "\\beta_{V,c}\\quad\\Text{[%]}\n"
     "R 3.33 | 10.00 | 1.50 | 6.67 | 49.95\n"},
    // A narrow thin member is calculated with c'_1 = 80 mm.
    {"edge narrow", kMetric, false, [] { return std::unique_ptr<calc::TCustomNachweis>(Edge(true)); },
     EDGE_HEAD("c'_1", "80.0")
     "R 1.00 | 1.00 | 10.00\n"
     "F \\beta_{V,c}={V^{\\,g}_{Sd}/V_{Rk,c}\\/\\gamma_{Mc}}={\\Text{3.33 kN}/\\Text{6.67 kN}}\n"
     "T V^{\\,g}_{Sd}\\quad\\Text{[kN]} | V_{Rk,c}\\quad\\Text{[kN]} | \\gamma_{Mc} | V_{Rd,c}\\quad\\Text{[kN]} | "
     "\\beta_{V,c}\\quad\\Text{[%]}\n"
     "R 3.33 | 10.00 | 1.50 | 6.67 | 49.95\n"},
    // Kind 193 reduced: stored 4 kN, r = 1 / 2, R_seis 8 kN, static 8 / (0.5·1) = 16 kN;
    // 8 / 1.5 = 5.33 kN, 4 / 1.5 = 2.67 kN.
    {"edge seismic reduced", kMetric, false,
     [] {
       auto n = Edge<calc::TNachweisBetonkantenbruchSeismicTR029>();
       // Replaces the static 10 kN only; basic resistance, areas and ψ stay. The stored 4 kN
       // includes the α factors and the reduction, so the static column shows 4 / 0.5 / (0.5 ·
       // 1.0) = 16 kN.
       n->FVrkc = 4.0;
       n->FAlphaGap = 0.5;
       n->FAlphaSeis = 1.0;
       n->FIsC2 = true;
       n->FDeltaVReq = 1.0;
       n->FDeltaVSeis = 2.0;
       return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
     },
     EDGE_HEAD("c_1", "100.0")
     "R 1.00 | 1.00 | 16.00\n"
     "F V_{Rk,c_{seis}}=α_{gap}*α_{seis}*V_{Rk,c}\n"
     "T α_{gap} | α_{seis} | V_{Rk,c}{[kN]} | V_{Rk,c_{seis}}{[kN]}\n"
     "R 0.50 | 1.00 | 16.00 | 8.00\n"
     "F V_{Rd,c_{seis}}={V_{Rk,c_{seis}}/γ_{Mc,V}}\n"
     "T V_{Rk,c_{seis}}{[kN]} | \\gamma_{Mc} | V_{Rd,c_{seis}}{[kN]}\n"
     "R 8.00 | 1.50 | 5.33\n"
     "F V_{Rd,c,seis,red}={δ_{V,Req}/δ_{V,seis}}*V_{Rd,c_{seis}}\n"
     "T δ_{V,Req}{[mm]} | δ_{V,seis}{[mm]} | V_{Rd,c_{seis}}{[kN]} | V_{Rd,c,seis,red}{[kN]}\n"
     "R 1.0 | 2.0 | 5.33 | 2.67\n"
     "F \\beta_{V,c}={V^{\\,g}_{Sd}/V_{Rd,c,seis,red}}={\\Text{3.33 kN}/\\Text{2.67 kN}}\n"
     "T V^{\\,g}_{Sd}\\quad\\Text{[kN]} | V_{Rd,c,seis,red}\\quad\\Text{[kN]} | \\beta_{V,c}\\quad\\Text{[%]}\n"
     "R 3.33 | 2.67 | 49.95\n"},
    {"interaction 120", kMetric, false, [] { return Interaction<calc::TNachweisInteraktionTR029>(true); },
     LINEAR_INTERACTION("1.2", "60.00")},
    {"interaction 120 comma", kMetric, true, [] { return Interaction<calc::TNachweisInteraktionTR029>(true, kInf); },
     "H2 Interaction\n"
     "F \\beta_{NV}={\\beta_{N,max}+\\beta_{V,max}/\\Text{1,2}}\n"
     "T \\beta_{N,max}\\quad\\Text{[%]} | \\beta_{V,max}\\quad\\Text{[%]} | \\beta_{NV}\\quad\\Text{[%]}\n"
     "R ∞ | 50,00 | 80,00\n"},
    {"interaction power", kMetric, false, [] { return Interaction<calc::TNachweisInteraktionTR029>(false); },
     "H2 Interaction\n"
     "F \\beta_{NV}=(\\beta_{N,max})^\\alpha+(\\beta_{V,max})^\\alpha\n"
     "T \\beta_{N,max}\\quad\\Text{[%]} | \\beta_{V,max}\\quad\\Text{[%]} | \\alpha | \\beta_{NV}\\quad\\Text{[%]}\n"
     "R 60.00 | 50.00 | 1.50 | 80.00\n"},
    // Kind 209 is always linear with the limit 1, under either separator.
    {"interaction seismic", kMetric, false,
     [] { return Interaction<calc::TNachweisInteraktionSeismicTR029>(false, -kInf); },
     LINEAR_INTERACTION("1", "∞")},
    {"interaction seismic comma", kMetric, true,
     [] { return Interaction<calc::TNachweisInteraktionSeismicTR029>(true); },
     "H2 Interaction\n"
     "F \\beta_{NV}={\\beta_{N,max}+\\beta_{V,max}/\\Text{1}}\n"
     "T \\beta_{N,max}\\quad\\Text{[%]} | \\beta_{V,max}\\quad\\Text{[%]} | \\beta_{NV}\\quad\\Text{[%]}\n"
     "R 60,00 | 50,00 | 80,00\n"},
};

// ---------------------------------------------------------------- printed products

// The products of the TR 029 blocks as a reader forms them from the printed cells (N/mm², mm,
// kN, kNm; the basic resistances in N).
using test::TCellReader;
using test::TProductRule;
// Each rule names one or more printed products and a function that forms the product again from
// the cells read out of the dump. The names are the printed symbols in a plain spelling, such as
// N_Rk,s_seis. Working from printed text and not from the fields is what makes rounding visible.
std::vector<TProductRule> TR029Products() {
  std::vector<TProductRule> rules;
  // R_Rd = R_Rk / γ, the seismic R_Rk,seis = (α_seis,X) · α_gap · α_seis · R_Rk.
  const struct {
    std::string Load, Index, Gamma;
  } checks[] = {{"N", "s", "γ_Ms"}, {"V", "s", "γ_Ms"}, {"N", "p", "γ_Mp"},   {"N", "c", "γ_Mc"},
                {"N", "sp", "γ_Msp"}, {"V", "cp", "γ_Mcp"}, {"V", "c", "γ_Mc"}};
  // Each failure mode gives the same three rules: design resistance, seismic design resistance and
  // seismic characteristic resistance. Only the load letter, the index and the symbol of the
  // partial factor vary.
  for (const auto& c : checks) {
    // For N and s these are N_Rk,s, N_Rk,s_seis and N^0_Rk,s_seis. The function objects capture
    // them by value, since they are called after this loop and this function have ended.
    const std::string rk = c.Load + "_Rk," + c.Index, seis = rk + "_seis", basic = c.Load + "^0_Rk," + c.Index + "_seis";
    const std::string alpha = "α_" + c.Load + ",seis", gamma = c.Gamma;
    // The seismic resistance is listed ahead of the static one, because a seismic block prints
    // both and its check divides the seismic: 8 / 1.866667 = 4.286 kN, not 20 / 1.866667.
    rules.push_back({{c.Load + "_Rd," + c.Index},
                     [=](TCellReader& r) { return r.First({seis.c_str(), rk.c_str()}) / r(gamma); }});
    rules.push_back({{c.Load + "_Rd," + c.Index + "_seis"}, [=](TCellReader& r) { return r(seis) / r(gamma); }});
    rules.push_back({{seis}, [=](TCellReader& r) {
                       // Without α_N,seis or α_V,seis in the block the factor is taken as 1, and
                       // the basic seismic resistance comes before the static one. One rule thus
                       // covers both forms chosen by FUseAlphaFactor.
                       return r.Or(alpha, 1.0) * r("α_gap") * r("α_seis") * r.First({basic.c_str(), rk.c_str()});
                     }});
  }
  // The factor 1000 turns kNm into kN · mm: 2 · 0.3 · 1000 / 40 = 15 kN.
  rules.push_back({{"V_Rk,s"}, [](TCellReader& r) { return r("α_M") * r("M_Rk,s") * 1000.0 / r("l"); }});
  // One rule for cone and splitting, whose basic resistances differ only in the symbol. The
  // expression gives N, hence the division: 7.2 · 5 · 110^1.5 / 1000 = 41.533 kN.
  rules.push_back({{"N^0_Rk,c", "N^0_Rk,sp"},
                   [](TCellReader& r) { return r("k_1") * std::sqrt(r("f_ck,cube")) * std::pow(r("h_ef"), 1.5) / 1000.0; }});
  rules.push_back({{"N_Rk,c"}, [](TCellReader& r) {
                     return r("N^0_Rk,c") * r("A_c,N") / r("A^0_c,N") * r("ψ_s,N") * r("ψ_re,N") * r("ψ_ec,N");
                   }});
  rules.push_back({{"N_Rk,sp"}, [](TCellReader& r) {
                     return r("N^0_Rk,sp") * r("A_c,N") / r("A^0_c,N") * r("ψ_s,N") * r("ψ_re,N") * r("ψ_ec,N") *
                            r("ψ_h,sp");
                   }});
  // ψ_c falls back to 1 because the pull-out table inside a pry-out block does not print it. With
  // the usual values: 37.70 · 1 · 1.2 · 0.9 = 40.716 kN.
  rules.push_back({{"N_Rk,p"}, [](TCellReader& r) {
                     return r.Or("ψ_c", 1.0) * r("N^0_Rk,p") * r("A_p,N") / r("A^0_p,N") * r("ψ_s,Np") * r("ψ_g,Np") *
                            r("ψ_ec,Np") * r("ψ_re,Np");
                   }});
  // A pry-out block prints only the resistance that governs, so the rule takes whichever of the
  // two is there.
  rules.push_back({{"V_Rk,cp"}, [](TCellReader& r) { return r("k") * r.First({"N_Rk,c", "N_Rk,p"}); }});
  // The edge distance appears as c_1 or, for a narrow member, as c'_1. The result is in N and is
  // divided down to kN.
  rules.push_back({{"V^0_Rk,c"}, [](TCellReader& r) {
                     return r("k_1") * std::pow(r("d"), r("α")) * std::pow(r("l_f"), r("β")) * std::sqrt(r("f_ck,cube")) *
                            std::pow(r.First({"c_1", "c'_1"}), 1.5) / 1000.0;
                   }});
  rules.push_back({{"V_Rk,c"}, [](TCellReader& r) {
                     return r("V^0_Rk,c") * r("A_c,V") / r("A^0_c,V") * r("ψ_s,V") * r("ψ_h,V") * r("ψ_α,V") *
                            r("ψ_ec,V") * r("ψ_re,V");
                   }});
  return rules;
}

// A checking engineer multiplies what is printed: the printed factors (γ, α, ψ, k) times the
// printed quantities (over their rounding) give the printed product within one unit of its
// last digit. The cases, worked by hand:
// - steel A4-70: γ_Ms = 1.2 · 700 / 450 = 1.866667 (1.87 would give 16.04 kN): N_Rd,s = 30 /
//   1.866667 = 16.071 kN; 12.5 kN -> 77.78 %; seismic (C1, α_N,seis 0.8, α_gap 0.5, α_seis 1,
//   N_Rk,s 20 kN): N_Rk,s,seis 8 kN, N_Rd,s = 4.286 kN; 4 kN -> 93.33 %;
// - cone at an edge: k_1 7.2, f_ck,cube 25, h_ef 110: N0 = 7.2 · 5 · 110^1.5 N = 41.533 kN; c 100,
//   c_cr,N 165: A_c,N = 265 · 330 = 87450 mm², A0 = 330² = 108900 mm², ψ_s,N = 0.7 + 0.3 · 100 /
//   165 = 0.881818 (0.88 would give 29.35 kN): N_Rk,c = 29.411 kN; γ_Mc 1.5: 19.607 kN; 15 kN ->
//   76.50 %;
// - edge: k_1 1.7, d 12, l_f 96, c_1 100, f_ck,cube 30: α = 0.1 · √(96/100) = 0.097980 (0.10 would
//   give 16.09 kN), β = 0.1 · (12/100)^0.2 = 0.065439: V0 = 16.013 kN; c_2 110: A_c,V = 260 · 150
//   = 39000 mm² of 45000, ψ_s,V = 0.7 + 0.3 · 110 / 150 = 0.92: V_Rk,c = 12.767 kN; γ_Mc 1.5:
//   8.512 kN; 5 kN -> 58.74 %.
TEST_F(NachweisHelperTest, PrintedFactorsGiveThePrintedProducts) {
  // Metric, because the rules calculate with N/mm², mm and kN.
  UseUnits(kMetric);
  // Has no finite decimal form, so the number of printed digits matters: with 1.87 the design
  // resistance would come out as 16.04 instead of 16.07 kN.
  constexpr double kA470 = 1.2 * 700.0 / 450.0;
  const struct {
    const char* Name;
    std::function<std::unique_ptr<calc::TCustomNachweis>()> Make;
    // The products that must really have been checked. Without this list a rule whose symbols no
    // longer match the printed heads would find nothing to compare and the test would still pass.
    std::vector<std::string> Products;
  } cases[] = {
      {"steel A4-70", [] { return Steel(kA470, 77.78); }, {"N_Rd,s"}},
      {"steel A4-70 seismic",
       [] {
         auto n = SteelSeismic(true, false, 2.0, 4.0, kA470);
         // SteelSeismic stores 80 %, which belongs to γ = 1.6. With this factor the value is 4 /
         // 4.286 = 93.33 %.
         n->FEta = 93.33;
         return n;
       },
       {"N_Rk,s_seis", "N_Rd,s"}},
      {"cone at an edge",
       [] {
         auto n = Cone<calc::TNachweisBetonausbruchTR029>();
         n->Fk1 = 7.2;
         n->Ffck_cube = 25.0;
         n->Fhef = 110.0;
         // Stored with four decimals, finer than the print, so that the rounding being tested
         // happens in the writer and not in the input.
         n->FNrkc0 = 41.5328;
         // In cm²: 874.5 stands for the 87450 mm² worked out above.
         n->FAcn = 874.5;
         n->FAcn0 = 1089.0;
         n->FPsisn = 0.7 + 0.3 * 100.0 / 165.0;
         n->FNrkc = 29.4105;
         n->FGammaMc = 1.5;
         n->FNsdg = 15.0;
         n->FEta = 76.50;
         return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
       },
       {"N^0_Rk,c", "N_Rk,c", "N_Rd,c"}},
      {"edge with a side edge",
       [] {
         auto n = Edge();
         // α and β are given as expressions and not as rounded numbers, so they carry digits
         // beyond any printed form and the writer has to choose how many to show.
         n->Falpha = 0.1 * std::sqrt(96.0 / 100.0);
         n->Fbeta = 0.1 * std::pow(12.0 / 100.0, 0.2);
         n->FVrkc0 = 16.0127;
         // Only this area changes; the reference area of 450 cm² from Edge stays, which gives the
         // ratio 39000 / 45000.
         n->FAcv = 390.0;
         n->FPsisv = 0.7 + 0.3 * 110.0 / 150.0;
         n->FVrkc = 12.7675;
         n->FVsd = 5.0;
         n->FEta = 58.74;
         return std::unique_ptr<calc::TCustomNachweis>(std::move(n));
       },
       {"V^0_Rk,c", "V_Rk,c", "V_Rd,c"}},
  };
  const std::vector<TProductRule> rules = TR029Products();
  // Under German separators too: a product printed with a decimal comma sets its factors' digits.
  for (const bool comma : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (comma ? ", decimal comma" : ""));
      // Has to come before Dump, which formats the numbers. Both orders of separators are set
      // explicitly, since the loop passes from one to the other.
      core::SetFormatSettings(comma ? core::TFormatSettings{u',', u'.'} : core::TFormatSettings{u'.', u','});
      // Compares each product it can form with the printed one and returns the names it has
      // checked.
      const std::vector<std::string> checked = test::ExpectPrintedProducts(Dump(*c.Make()), rules);
      for (const std::string& product : c.Products)
        EXPECT_NE(std::find(checked.begin(), checked.end(), product), checked.end()) << product;
    }
}

// The rule itself, against the true product: together the printed factors move the product by at
// most half its last printed digit, under a decimal point and a decimal comma alike (a product
// text that is not read leaves the factors at their usual digits and breaks it). By hand:
// - γ_Ms 1.866667, N_Rk,s 30 kN: 16.071 kN; "1.87" gives 16.043 and "1.867" 16.069 (moved by
//   0.028 and 0.0029), "1.8667" 16.0711 (0.0003 ≤ 0.0005);
// - ψ_s,N 0.881818 with N0 41.5328 kN and A_c,N / A0 0.803030: 29.411 kN; "0.882" moves it by
//   0.0061, "0.8818" by 0.00061 (more than the half digit 0.0005, less than a whole one),
//   "0.88182" by 0.00006;
// - ψ_ec,N 0.882353 (1 / (1 + 2 · 20 / 300)) and ψ_ed,Na 0.914286 (0.7 + 0.3 · 150 / 210) on
//   N_a0 20 kN: 16.13 kN; "0.882" and "0.914" move it by 0.0065 and 0.0051, together 0.012 >
//   0.005; "0.8824" and "0.914" still by 0.0009 + 0.0051; "0.8824" and "0.9143" by 0.0011;
// - Φ 0.525 on V_cb 16.68 kN: 8.76 kN, the Φ with its three digits moves nothing.
TEST_F(NachweisHelperTest, PrintedFactorsMoveTheProductByAtMostHalfItsLastDigit) {
  // Needs neither units nor a verification object: the factors go directly to FormatProductFactors
  // together with the text of the product they belong to.
  const struct {
    const char* Name;
    std::vector<TProductFactor> Factors;
    // Runs parallel to Factors, entry by entry: true means the factor divides the product, as γ
    // does, false that it multiplies it.
    std::vector<bool> Divides;
    double Other;  // the quantities' part of the product
    int Decimals;  // of the printed product
  } cases[] = {
      {"γ_Ms", {TProductFactor::Factor(1.2 * 700.0 / 450.0)}, {true}, 30.0, 3},
      {"ψ_s,N", {TProductFactor::Psi(0.7 + 0.3 * 100.0 / 165.0)}, {false}, 41.5328 * 874.5 / 1089.0, 3},
      {"ψ_ec,N and ψ_ed,Na",
       {TProductFactor::Psi(1.0 / (1.0 + 2.0 * 20.0 / 300.0)), TProductFactor::Psi(0.7 + 0.3 * 150.0 / 210.0)},
       {false, false},
       20.0,
       2},
      {"Φ", {TProductFactor::Phi(0.525)}, {false}, 16.68, 2},
  };
  for (const bool comma : {false, true}) {
    core::SetFormatSettings(comma ? core::TFormatSettings{u',', u'.'} : core::TFormatSettings{u'.', u','});
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (comma ? ", decimal comma" : ", decimal point"));
      // The true product from the unrounded factor values. It is the reference for the comparison
      // below, so the rounding of the product text itself does not use up part of the tolerance.
      double exact = c.Other;
      for (std::size_t i = 0; i < c.Factors.size(); ++i)
        exact = c.Divides[i] ? exact / c.Factors[i].Value : exact * c.Factors[i].Value;
      // Written with the separators now in force, for example 16.071 or 16,071.
      // FormatProductFactors gets only this text to see how many digits the product has, so it
      // must be able to read both.
      const std::string product = core::FormatFloat("%." + std::to_string(c.Decimals) + "f", exact);
      const std::vector<std::string> texts = FormatProductFactors(c.Factors, product);
      // Fatal, because the loop below uses each index of the texts for the factors and the flags
      // as well.
      ASSERT_EQ(texts.size(), c.Factors.size());
      double printed = c.Other;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text = texts[i];
        // The text must not contain the separator of the other setting.
        EXPECT_EQ(text.find(comma ? '.' : ','), std::string::npos) << text;
        // std::stod is given a point in both cases; at a comma it would stop reading and return 1
        // for "1,8667".
        std::replace(text.begin(), text.end(), ',', '.');
        const double factor = std::stod(text);
        printed = c.Divides[i] ? printed / factor : printed * factor;
      }
      // Half a unit of the last printed digit: 0.0005 for three decimals, 0.005 for two. All
      // factors together have to stay within it, so with two factors each needs more digits than
      // it would alone.
      EXPECT_LE(std::fabs(printed - exact), 0.5 * std::pow(10.0, -c.Decimals)) << product;
    }
  }
}

// A cracked kind has a class of its own but prints the same block. Comparing with the twin instead
// of a second golden text keeps the two together when the block changes.
TEST_F(NachweisHelperTest, CrackedKindsPrintAsTheirTwins) {
  UseUnits(kMetric);
  auto pullout = Pullout();
  // Built by the same helper for the cracked class, whose constructor sets the cracked kind; the
  // values are equal field by field.
  auto pulloutCracked = Pullout<calc::TNachweisHerausziehenBetonausbruchGerissenTR029>();
  EXPECT_EQ(Dump(*pulloutCracked), Dump(*pullout));
  auto seismic = PulloutSeismic(true, true, 1.0, 2.0);
  // PulloutSeismic always builds the uncracked class, so the cracked one is created separately and
  // filled through Assign.
  auto seismicCracked = std::make_unique<calc::TNachweisHerausziehenBetonausbruchSeismicGerissenTR029>();
  seismicCracked->Assign(*seismic);  // Assign copies the kind too
  // Has to follow Assign, which has just overwritten it. Otherwise the cracked object would carry
  // the uncracked kind and the cracked entry of the dispatch would not be tested.
  seismicCracked->FNachweisKind = TNachweisKind::nkHerausziehenBetonausbruchSeismicGerissenTR029;
  EXPECT_EQ(Dump(*seismicCracked), Dump(*seismic));
  auto coneCracked = std::make_unique<calc::TNachweisBetonausbruchGerissenTR029>();
  coneCracked->Assign(*ConeStatic());
  coneCracked->FNachweisKind = TNachweisKind::nkBetonausbruchGerissenTR029;
  EXPECT_EQ(Dump(*coneCracked), Dump(*ConeStatic()));
  // The helper builds the cracked class directly, so no Assign takes place and the kind from the
  // constructor remains.
  EXPECT_EQ(Dump(*ConeSeismic<calc::TNachweisBetonausbruchGerissenSeismicTR029>(true, 1.0, 3.0)),
            Dump(*ConeSeismic(true, 1.0, 3.0)));
}

TEST_F(NachweisHelperTest, GoldenBlocks) {
  for (const TBlockCase& block : kBlocks) {
    SCOPED_TRACE(block.Name);
    // Units and separators are set for each block, since a neighbouring case may have changed
    // them, and both must be in place before Dump formats anything.
    UseUnits(block.Units);
    core::SetFormatSettings(block.DecimalComma ? core::TFormatSettings{u',', u'.'} : core::TFormatSettings{u'.', u','});
    const auto nachweis = block.Make();
    // Checked along with the dump, so that HasWriter does not deny a kind for which a block is
    // written.
    EXPECT_TRUE(TCustomNachweisHelper::HasWriter(nachweis->FNachweisKind));
    EXPECT_EQ(Dump(*nachweis), block.Expected);
  }
}


// Every formula and head the writers write (metric, decimal point) is one of the report's
// formula fixture, parses in strict and loose syntax and typesets without a missing glyph.
TEST_F(NachweisHelperTest, FormulasParseAndTypeset) {
  // A set, because many blocks share formulas and heads; each distinct one is parsed and typeset
  // once.
  std::set<std::string> formulas;
  for (const TBlockCase& block : kBlocks) {
    if (block.Units != kMetric || block.DecimalComma) continue;
    UseUnits(kMetric);
    // The sink is used directly here instead of Dump, because its list of formulas is needed and
    // not the text.
    test::TRecordingSink sink;
    TCustomNachweisHelper::FillReport(*block.Make(), sink);
    formulas.insert(sink.FFormulas.begin(), sink.FFormulas.end());
  }
  test::ExpectFixtureFormulasTypeset(formulas);
}

// Into the report: heading, formula and table each moved into the open container in order,
// the heads through SetFormel and the row through AddValues.
TEST_F(NachweisHelperTest, PlomSinkFillsTheOpenContainer) {
  UseUnits(kMetric);
  // Declared before the report, so that it is destroyed after it and the report never outlives its
  // parent.
  QWidget parent;
  test::TTestReport report(&parent, test::FakeLibrary("complete"));
  report.Pipe().SetTypesetter(test::StandInFormula);
  report.Pipe().OpenContainer("Common");
  // The same entry point that Dump uses, here with the report itself as the sink.
  TCustomNachweisHelper::FillReport(*Steel(1.5), report);
  report.Pipe().CloseContainer();
  const std::string tree = test::DumpTree(*report.Pipe().UniList());
  // The three sub-reports sit inside the container, in the order written.
  const std::size_t h2 = tree.find("      \"SubReport_H2\"");
  const std::size_t formel = tree.find("      \"SubReport_Formel\"");
  const std::size_t tabelle = tree.find("      \"SubReport_NachweisTabelle\"");
  // Fatal and with the tree printed, as the comparisons of position below say nothing without a
  // heading.
  ASSERT_NE(h2, std::string::npos) << tree;
  EXPECT_LT(h2, formel) << tree;
  EXPECT_LT(formel, tabelle) << tree;
  EXPECT_NE(tree.find("\"SubReport_Container\""), std::string::npos) << tree;
  EXPECT_NE(tree.find("text \"Steel failure - Tension\""), std::string::npos);
  // Five heads as formula pictures (the stand-in: "report:" and the head, 7 + 28 bytes for
  // "N^{\,h}_{Sd}\quad\Text{[kN]}"), the row's five cells.
  EXPECT_NE(tree.find("text \"NachweisTabelle_HeadFormelzeichen5\""), std::string::npos);
  // Together with the check before it this fixes the number of heads at exactly five.
  EXPECT_EQ(tree.find("NachweisTabelle_HeadFormelzeichen6"), std::string::npos);
  EXPECT_NE(tree.find("[0] picture kind 2, 35 bytes"), std::string::npos);
  // The first and the last cell of the row, load and utilisation; their order in the tree shows
  // that the row was filled from left to right.
  const std::size_t first = tree.find("[0] text \"12.50\"");
  EXPECT_NE(first, std::string::npos);
  EXPECT_LT(first, tree.find("[0] text \"62.50\""));
}

}  // namespace
}  // namespace anchor::report
