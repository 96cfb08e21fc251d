// The verification writers: golden block dumps (heading; per table the formula, the heads and
// the row) from hand-filled verification objects, in metric and imperial units and under a
// decimal comma, plus the shared formats and the dispatch. Every number is worked out by hand.

#include "anchor/report/nachweis_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "anchor/data/to_str.h"
#include "app/language_resources.h"
#include "app/tests/project_env.h"
#include "calc/nachweise_tr029.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

namespace anchor::report {
namespace {

using calc::TNachweisKind;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One line per element: "H2 text", "F formula", "T head | head", "R cell | cell".
class TRecordingSink final : public TNachweisSink {
 public:
  void H2(const std::string& aText) override { FText += "H2 " + aText + "\n"; }
  void Formel(const std::string& aFormel) override { FText += "F " + aFormel + "\n"; }
  void Tabelle(const std::vector<std::string>& aHeads, const std::vector<std::string>& aRow) override {
    FText += "T " + Join(aHeads) + "\nR " + Join(aRow) + "\n";
  }
  const std::string& Text() const { return FText; }

 private:
  static std::string Join(const std::vector<std::string>& aTexts) {
    std::string text;
    for (std::size_t i = 0; i < aTexts.size(); ++i) text += (i ? " | " : "") + aTexts[i];
    return text;
  }
  std::string FText;
};

class NachweisHelperTest : public app::test::TProjectTest {
 protected:
  void SetUp() override { FSettings = core::GetFormatSettings(); }
  void TearDown() override { core::SetFormatSettings(FSettings); }
  void UseUnits(model::TUnitSystem aUnitSystem) {
    InitCase(aUnitSystem);
    if (aUnitSystem == model::TUnitSystem::usMetric) core::TUnitCatalogue::SwitchToMetric();
    else core::TUnitCatalogue::SwitchToImperial();
  }
  static std::string Dump(const calc::TCustomNachweis& aNachweis) {
    TRecordingSink sink;
    TCustomNachweisHelper::FillReport(aNachweis, sink);
    return sink.Text();
  }
  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
  core::TFormatSettings FSettings;
};

TEST_F(NachweisHelperTest, SharedFormats) {
  // 12.345 is 12.34500000000000064 in binary, so it rounds up.
  EXPECT_EQ(FormatEta(12.345), "12.35");
  EXPECT_EQ(FormatEta(0.0), "0.00");
  EXPECT_EQ(FormatEta(100.0), "100.00");
  for (const double undetermined : {kInf, -kInf, kNaN, -1.0}) EXPECT_EQ(FormatEta(undetermined), "∞") << undetermined;
  EXPECT_EQ(FormatFactor(1.5), "1.50");
  EXPECT_EQ(FormatPsi(0.8126), "0.813");
  EXPECT_EQ(FormatWhole(24.0), "24");
  EXPECT_EQ(FormatAngle(std::numbers::pi / 4), "45.00");
  EXPECT_EQ(BondStrengthSymbol({true}), "τ_{k,cr}");
  EXPECT_EQ(BondStrengthSymbol({false}), "τ_{k,uncr}");
  EXPECT_EQ(FillFormel("a=%s/%s", {"1", "2"}), "a=1/2");

  core::SetFormatSettings({u',', u'.'});
  EXPECT_EQ(FormatEta(12.345), "12,35");
  EXPECT_EQ(FormatFactor(1.2), "1,20");
}

TEST_F(NachweisHelperTest, GoverningAnchorsSuffix) {
  EXPECT_EQ(GoverningAnchorsSuffix("3"), " (Controlling anchor: 3)");
  EXPECT_EQ(GoverningAnchorsSuffix("12"), " (Controlling anchor: 12)");
  EXPECT_EQ(GoverningAnchorsSuffix("1, 2"), " (Controlling anchors: 1, 2)");
  EXPECT_EQ(GoverningAnchorsSuffix(""), "");
}

TEST_F(NachweisHelperTest, KindsWithoutWriterWriteNothing) {
  UseUnits(model::TUnitSystem::usMetric);
  for (const TNachweisKind kind : {TNachweisKind::nkNone, TNachweisKind::nkStahlversagenETAG001A,
                                   TNachweisKind::nkStahlversagen_A23_3, TNachweisKind::nkInteraktion_Seismic_A23_3}) {
    calc::TNachweisStahlversagenTR029 n;
    n.FNachweisKind = kind;
    EXPECT_EQ(Dump(n), "") << core::EnumName(kind);
    EXPECT_FALSE(TCustomNachweisHelper::HasWriter(kind));
  }
  // A verification object of another class than its kind's writer expects writes nothing.
  calc::TNachweisStahlversagenVTR029 wrongClass;
  wrongClass.FNachweisKind = TNachweisKind::nkStahlversagenTR029;
  EXPECT_EQ(Dump(wrongClass), "");
}

TEST_F(NachweisHelperTest, PerformedKindsWithoutBlockShowHeadingAndUtilisation) {
  UseUnits(model::TUnitSystem::usMetric);
  for (const TNachweisKind kind :
       {TNachweisKind::nkKurzzeitVerschiebungTR029, TNachweisKind::nkLangzeitVerschiebungTR029,
        TNachweisKind::nkStahlversagenLeverArmShear_ACI318_11, TNachweisKind::nkStahlversagenLeverArmShear_ACI318_14,
        TNachweisKind::nkStahlversagenLeverArmShear_A23_3}) {
    calc::TNachweisKurzzeitVerschiebungenTR029 n;
    n.FNachweisKind = kind;
    n.FEta = 42.5;
    const std::string heading = app::TToStr::NachweisKind(kind);
    EXPECT_FALSE(heading.empty());
    EXPECT_EQ(Dump(n), "H2 " + heading + "\nT β \\quad \\Text{[%]}\nR 42.50\n") << core::EnumName(kind);
    n.FEta = -kInf;
    EXPECT_EQ(Dump(n), "H2 " + heading + "\nT β \\quad \\Text{[%]}\nR ∞\n");
  }
}

// ---------------------------------------------------------------- the golden blocks

struct TBlockCase {
  const char* Name;
  model::TUnitSystem Units;
  bool DecimalComma;
  std::function<std::unique_ptr<calc::TCustomNachweis>()> Make;
  const char* Expected;
};

using model::TUnitSystem;
constexpr TUnitSystem kMetric = TUnitSystem::usMetric;
constexpr TUnitSystem kImperial = TUnitSystem::usImperial;

// Steel in tension, kind 2: N = 12.5 kN, N_Rk,s = 30 kN, γ = 1.5, so N_Rd,s = 20 kN; η 62.5 %.
std::unique_ptr<calc::TCustomNachweis> Steel(double aGamma, double aEta = 62.5) {
  auto n = std::make_unique<calc::TNachweisStahlversagenTR029>();
  n->FNsdh = 12.5;
  n->FNrks = 30.0;
  n->FGammaMs = aGamma;
  n->FEta = aEta;
  return n;
}

// Seismic steel in tension, kind 11: stored N_Rk,s,seis 8 kN, γ 1.6, N 4 kN, η 80 %,
// α_N,seis 0.8, α_gap 0.5, α_seis 1.0, N0_Rk,s,seis 20 kN.
template <class C = calc::TNachweisStahlVersagenSeismicTR029>
std::unique_ptr<calc::TCustomNachweis> SteelSeismic(bool aUseAlpha, bool aIsC2, double aReq, double aSeis,
                                                    double aGamma = 1.6, double aAlphaN = 0.8) {
  auto n = std::make_unique<calc::TNachweisStahlVersagenSeismicTR029>();
  n->FNsdh = 4.0;
  n->FNrks = 8.0;
  n->FGammaMs = aGamma;
  n->FEta = 80.0;
  n->FUseAlphaFactor = aUseAlpha;
  n->FAlphaNSeis = aAlphaN;
  n->FAlphaGap = 0.5;
  n->FAlphaSeis = 1.0;
  n->FNRks0Seis = 20.0;
  n->FIsC2 = aIsC2;
  n->FDeltaNReq = aReq;
  n->FDeltaNSeis = aSeis;
  return n;
}

// The same in shear, kind 116.
std::unique_ptr<calc::TCustomNachweis> SteelSeismicV(bool aUseAlpha, bool aIsC2, double aReq, double aSeis) {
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

// Kind 2, metric: 12.50 / 30.00 / 1.50 / 30 / 1.5 = 20.00 kN.
const char* const kSteelMetric =
    "H2 Steel failure - Tension\n"
    "F \\beta_{N,s}={N^{\\,h}_{Sd}/N_{Rk,s}\\/\\gamma_{Ms}}={\\Text{12.50 kN}/\\Text{20.00 kN}}\n"
    "T N^{\\,h}_{Sd}\\quad\\Text{[kN]} | N_{Rk,s}\\quad\\Text{[kN]} | \\gamma_{Ms} | N_{Rd,s}\\quad\\Text{[kN]} | "
    "\\beta_{N,s}\\quad\\Text{[%]}\n"
    "R 12.50 | 30.00 | 1.50 | 20.00 | 62.50\n";

// The seismic-factor table with α_N,seis: reduced r = 2 / 4 = 0.5, R_seis = 8 / 0.5 = 16 kN,
// static 16 / 0.8 / 0.5 / 1.0 = 40 kN; R_seis / γ = 16 / 1.6 = 10 kN, stored / γ = 5 kN.
const char* const kSeismicAlphaHead =
    "H2 Steel failure - Tension\n"
    "F N_{Rk,s_{seis}}=α_{N,seis}*α_{gap}*α_{seis}*N_{Rk,s}\n"
    "T α_{N,seis} | α_{gap} | α_{seis} | N_{Rk,s}{[kN]} | N_{Rk,s_{seis}}{[kN]}\n";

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
    // C2 reduced (2 mm < 4 mm): four blocks, see kSeismicAlphaHead.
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
};

TEST_F(NachweisHelperTest, GoldenBlocks) {
  for (const TBlockCase& block : kBlocks) {
    SCOPED_TRACE(block.Name);
    UseUnits(block.Units);
    core::SetFormatSettings(block.DecimalComma ? core::TFormatSettings{u',', u'.'} : core::TFormatSettings{u'.', u','});
    const auto nachweis = block.Make();
    EXPECT_TRUE(TCustomNachweisHelper::HasWriter(nachweis->FNachweisKind));
    EXPECT_EQ(Dump(*nachweis), block.Expected);
  }
}

}  // namespace
}  // namespace anchor::report
