// The anchorage and lap check run through the data module on the generated VelkRebar.db, as
// RebarStudio runs it: products added and one selected, the position's inputs set, Init, Calc.
//
// Every figure below is worked out by hand from EN 1992-1-1 8.4, 8.7 and 8.10 with the
// product's rules (EASF: f_bd of the grade, alpha_lb 1, hammer drilling c_req = max(2 d,
// ceiling(0.06 t + 30))). Lengths mm, areas cm²/m, stresses N/mm², utilisations per cent.

#include "rebar/model/rebar_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/tests/test_env.h"
#include "rebar/model/dm_rebar.h"
#include "rebar/model/tests/rebar_calculation_cases.h"
#include "rebar/model/tests/rebar_test_support.h"

namespace rebar::model {
namespace {

namespace fs = std::filesystem;
using namespace rebar::model::testing;

constexpr double kInf = std::numeric_limits<double>::infinity();
const std::string kCover = "The existing concrete cover is smaller than the one acceptable at the applied drilling method of ";

class RebarCalculation : public app::test::TSettingsTest {
 protected:
  RebarCalculation() {
    fs::create_directories(FFiles.Machine.parent_path());
    fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", FFiles.Machine.parent_path() / "product-db.key");
    FDm = std::make_unique<TdmRebar>();
    if (FDm->Terminated()) return;
    Select(CaseProduct());
  }

  void Select(std::unique_ptr<TRebarProduct> aProduct) {
    TRebarProduct* product = aProduct.get();
    FDm->Products().Add(std::move(aProduct));
    FDm->Products().SetSelectedProduct(product);
    FDm->Project()->Steel().InitSteelListNew();
  }

  TRebarPosition& Position() const { return *FDm->CurrentPosition(); }
  TRebarParameter& Parameter() const { return Position().RebarParameter(); }

  void Calc() {
    TRebarCalculation calc;
    calc.Init();
    calc.Calc();
  }

  TRebarResult& Result(TLayerType aLayer, double aDiameter) const {
    TRebarResultList& list = aLayer == TLayerType::ltAs1 ? Position().ResultsAs1() : Position().ResultsAs2();
    for (const auto& r : list)
      if (r->Durchmesser == aDiameter) return *r;
    throw std::runtime_error("no result of that diameter");
  }

  /// The governing utilisation of a result, checked again at the spacing Calc gave it.
  double Utilisation(TRebarResult& aResult) {
    TRebarCalculation calc;
    calc.Init();
    return calc.CalcResult(aResult, aResult.dsneu);
  }

  static std::vector<std::string> Texts(const TRebarPlausibilityList& aList) {
    std::vector<std::string> texts;
    for (const TRebarPlausibility* p : aList) texts.push_back(p->Description);
    return texts;
  }

  testing::ScopedDataHome FDataHome{FRoot / "data"};
  std::unique_ptr<TdmRebar> FDm;
};

// --- the hand-worked cases -----------------------------------------------------------------

struct Value {
  const char* name;
  double TRebarResult::*field;
  double expected;
  double tolerance;
};
Value V(const char* aName, double TRebarResult::*aField, double aExpected) { return {aName, aField, aExpected, 0.006}; }
Value R(const char* aName, double TRebarResult::*aField, double aExpected) { return {aName, aField, aExpected, 6e-5}; }

struct HandCase {
  const char* name;
  TCaseInputs inputs;
  TLayerType layer;
  double d;
  std::vector<Value> values;
  std::int32_t L;
  std::int32_t drill;
  double U;
  std::vector<std::string> messages;
  std::int32_t rejectedL;  // the unmended reading, 0 when it agrees
};

using R_ = TRebarResult;

// Shared by A and D: f_yk 500, d 12 at 200 and d_v 10 at 200 per metre:
//   As,prov = 1.131/0.2 = 5.655 and 0.785/0.2 = 3.927; sigma = 100 kN / As:
//   sigma_n = 100000/565.49 = 176.84, sigma_v = 100000/392.70 = 254.65.
//   c_d,v = min(95, 25, 25) = 25: alpha2_v = 1 - 0.15 (25 - 10)/10 = 0.775;
//   c_d,n = min(94, 50, 50) = 50: alpha2_n = 1 - 0.15 (50 - 12)/12 = 0.525 -> 0.7;
//   alpha6 = sqrt(100/25) = 2 -> 1.5; e_z = |(50 + 6) - (25 + 5)| = 26, clear 26 - 11 = 15 <= 40.
const std::vector<HandCase>& HandCases() {
  static const std::vector<HandCase> cases = {
      // A: f_yd = 500/1.15 = 434.78, f_bd 2.3; As,req = 100/434.78 x 10 = 2.30.
      //   l_b,rqd,v = 10/4 x 254.65/2.3 = 276.79; l_b,rqd,n = 12/4 x 176.84/2.3 = 230.66.
      //   lb_eq,v = 2.5 x 434.78/2.3 = 472.59, l0,min,v = max(0.45 x 472.59, 150, 200) = 212.67;
      //   lb_eq,n = 3 x 434.78/2.3 = 567.11, l0,min,n = max(255.20, 180, 200) = 255.20.
      //   l0,v = max(0.775 x 1.5 x 276.79, 212.67) = 321.77; l0,n = max(0.7 x 1.5 x 230.66 = 242.19,
      //   255.20) = 255.20. L = 322, drill 322 + 25 = 347, c_req = max(24, ceil(20.82 + 30)) =
      //   51 > 50: U = 51/50 = 102.00 (ratios 58.57/40.67, depth 347/600 = 57.83).
      //   Rejected: the ratio 0.5857 once more in l0 gives 188.46 -> l0,min 212.67, L 256.
      {"A lap",
       CaseA,
       TLayerType::ltAs1,
       12,
       {V("Asvorh", &R_::Asvorh, 3.927), V("Asneu", &R_::Asneu, 5.655), V("AsvorhErf", &R_::AsvorhErf, 2.30),
        V("AsneuErf", &R_::AsneuErf, 2.30), V("l_brqd_v", &R_::l_brqd_v, 276.79), V("l_brqd_n", &R_::l_brqd_n, 230.66),
        V("alp_2_v", &R_::alp_2_v, 0.775), V("alp_2_n", &R_::alp_2_n, 0.70), V("alp_6_v", &R_::alp_6_v, 1.5),
        V("alp_6_n", &R_::alp_6_n, 1.5), V("alp_1_v", &R_::alp_1_v, 1), V("alp_5_v", &R_::alp_5_v, 1),
        R("ErfAsDurchVorhAsv", &R_::ErfAsDurchVorhAsv, 0.5857), R("ErfAsDurchVorhAsn", &R_::ErfAsDurchVorhAsn, 0.4067),
        V("lb_eq_v", &R_::lb_eq_v, 472.59), V("lb_eq_n", &R_::lb_eq_n, 567.11), V("l0_min_v", &R_::l0_min_v, 212.67),
        V("l0_min_n", &R_::l0_min_n, 255.20), V("l0_v", &R_::l0_v, 321.77), V("l0_n", &R_::l0_n, 255.20),
        V("lZuschlag", &R_::lZuschlag, 0)},
       322,
       347,
       102.00,
       {kCover + "51 mm."},
       256},
      // B: anchorage; lb_eq,n 567.11, lb,min = max(0.3 x 567.11 = 170.13, 120, 100) = 170.13 >
      //   0.7 x 230.66 = 161.46: l_bd 170.13, L 171 = drill (figure 3), c_prov 1000, c_req 41.
      //   U = ratio 40.67 (depth 171/600 = 28.50).
      {"B anchorage",
       CaseB,
       TLayerType::ltAs1,
       12,
       {V("Asvorh", &R_::Asvorh, 0), V("AuslastungAsvorh", &R_::AuslastungAsvorh, 0),
        V("lb_eq_n", &R_::lb_eq_n, 567.11), V("lb_min_n", &R_::lb_min_n, 170.13), V("l_bd", &R_::l_bd, 170.13),
        V("AuslastungAsneu", &R_::AuslastungAsneu, 40.67)},
       171,
       171,
       40.67,
       {},
       0},
      // C: C30/37 f_bd 3.0; d 16 at 150: As = 2.0106/0.15 = 13.404; As,req = 150/434.78 x 10 =
      //   3.450, ratio 0.2574; sigma = 150000/1340.41 = 111.91; l_b,rqd = 4 x 111.91/3.0 = 149.21;
      //   c_d = min(67, 40, 40) = 40: alpha2 = 1 - 0.15 (40 - 16)/16 = 0.775 -> 115.64;
      //   lb_eq = 4 x 434.78/3.0 = 579.71, lb,min = max(173.91, 160, 100) = 173.91: L 174;
      //   c_req = max(32, ceil(10.44 + 30)) = 41 <= 1000; depth 174/800 = 21.75; U 25.74.
      {"C anchorage C30/37",
       CaseC,
       TLayerType::ltAs1,
       16,
       {V("Asneu", &R_::Asneu, 13.404), V("AsneuErf", &R_::AsneuErf, 3.450),
        R("ErfAsDurchVorhAsn", &R_::ErfAsDurchVorhAsn, 0.2574), V("l_brqd_n", &R_::l_brqd_n, 149.21),
        V("alp_2_n", &R_::alp_2_n, 0.775), V("lb_eq_n", &R_::lb_eq_n, 579.71), V("lb_min_n", &R_::lb_min_n, 173.91),
        V("l_bd", &R_::l_bd, 173.91)},
       174,
       174,
       25.74,
       {},
       0},
      // D: accidental: gamma_s 1.0, f_yd 500, f_bd = 2.3 x 1.5/1.2 = 2.875; As,req 2.00, ratios
      //   2/3.927 = 0.5093 and 2/5.655 = 0.3537; l_b,rqd,v = 2.5 x 254.65/2.875 = 221.43,
      //   l_b,rqd,n = 3 x 176.84/2.875 = 184.53; lb_eq,v = 2.5 x 500/2.875 = 434.78 ->
      //   l0,min,v = max(195.65, 150, 200) = 200; lb_eq,n = 521.74 -> l0,min,n = 234.78;
      //   l0,v = max(1.1625 x 221.43, 200) = 257.42: L 258, drill 283, c_req = ceil(16.98 + 30)
      //   = 47 <= 50; U = 50.93 (depth 283/600 = 47.17). Rejected: 0.5093 x ... -> L 235.
      {"D lap accidental",
       CaseD,
       TLayerType::ltAs1,
       12,
       {V("AsvorhErf", &R_::AsvorhErf, 2.00), R("ErfAsDurchVorhAsv", &R_::ErfAsDurchVorhAsv, 0.5093),
        R("ErfAsDurchVorhAsn", &R_::ErfAsDurchVorhAsn, 0.3537), V("l_brqd_v", &R_::l_brqd_v, 221.43),
        V("l_brqd_n", &R_::l_brqd_n, 184.53), V("l0_min_v", &R_::l0_min_v, 200), V("l0_min_n", &R_::l0_min_n, 234.78),
        V("l0_v", &R_::l0_v, 257.42), V("l0_n", &R_::l0_n, 234.78)},
       258,
       283,
       50.93,
       {},
       235},
      // E: C25/30 f_bd 2.7, moderate bond eta1 0.7 (eta1 f_bd = 1.89); d_v 12 and d 16 at 150:
      //   As = 7.540 and 13.404, As,req 3.45; sigma_v = 150000/753.98 = 198.94, sigma_n 111.91;
      //   l_b,rqd,v = 3 x 198.94/1.89 = 315.78, l_b,rqd,n = 4 x 111.91/1.89 = 236.84;
      //   alpha6 = sqrt(50/25) = 1.414; c_d,v = min(69, 30, 30) = 30: alpha2_v = 1 - 0.15 x 18/12
      //   = 0.775; c_d,n = 55: alpha2_n 0.634 -> 0.7. lb_eq,n = 4 x 434.78/1.89 = 920.17,
      //   l0,min,n = max(0.3 x 1.414 x 920.17 = 390.40, 240, 200); l0,v = max(0.775 x 1.414 x
      //   315.78 = 346.10, 292.80). e_z = |63 - 36| = 27, clear 13 <= 48. L 391, drill 421,
      //   c_req = ceil(25.26 + 30) = 56 > 55: U = 56/55 = 101.82.
      {"E lap moderate bond",
       CaseE,
       TLayerType::ltAs1,
       16,
       {V("alp_6_v", &R_::alp_6_v, 1.414), V("alp_6_n", &R_::alp_6_n, 1.414), V("l_brqd_v", &R_::l_brqd_v, 315.78),
        V("l_brqd_n", &R_::l_brqd_n, 236.84), V("l0_min_n", &R_::l0_min_n, 390.40), V("l0_v", &R_::l0_v, 346.10),
        V("l0_n", &R_::l0_n, 390.40)},
       391,
       421,
       101.82,
       {kCover + "56 mm."},
       0},
      // Compression (Nd -100) in B: alpha1 = alpha2 = alpha5 = 1, the last also under a
      //   transverse pressure of 5; lb,min = max(0.6 x 567.11 = 340.26, 120, 100) > 1 x 230.66:
      //   L 341; U = depth 341/600 = 56.83 (ratio 40.67).
      {"B in compression",
       [](TRebarPosition& p) {
         CaseB(p);
         p.Belastung().SetNd_As1(-100);
         p.RebarParameter().SetQuerdruckEC_As1_alt(5);
       },
       TLayerType::ltAs1,
       12,
       {V("alp_2_n", &R_::alp_2_n, 1), V("alp_5_n", &R_::alp_5_n, 1), V("alp_5_v", &R_::alp_5_v, 1),
        V("alp_1_n", &R_::alp_1_n, 1),
        V("lb_min_n", &R_::lb_min_n, 340.26), V("l_bd", &R_::l_bd, 340.26), V("AuslastungAsneu", &R_::AuslastungAsneu, 40.67)},
       341,
       341,
       56.83,
       {},
       0},
      // Double bars of 12 in A, not in axis: phi_v = 12 sqrt 2 = 16.97, As,v = 2.262/0.2 = 11.310;
      //   sigma_v = 100000/1130.97 = 88.42, l_b,rqd,v = 16.97/4 x 88.42/2.3 = 163.10;
      //   c_d,v = min(91.5, 25, 25) = 25: alpha2_v = 1 - 0.15 (25 - 16.97)/16.97 = 0.929;
      //   lb_eq,v = 4.243 x 189.04 = 802.01, l0,min,v = max(360.91, 15 x 16.97 = 254.56, 200);
      //   offsets with 12: e_z = |56 - 31| = 25, e_y = 200/2 = 100, clear sqrt(10625) - 12 =
      //   91.08 > 4 x min(12, 16.97) = 48: lZuschlag 43.08; L = ceil(360.91 + 43.08) = 404,
      //   drill 429, c_req = ceil(25.74 + 30) = 56 > 50: U 112.
      {"A with double bars, offset",
       [](TRebarPosition& p) {
         CaseA(p);
         p.RebarParameter().Setdu_As1_alt(12);
         p.RebarParameter().SetDoppelstaebe_As1(true);
         p.RebarParameter().Setds1eqds2_As1(false);
       },
       TLayerType::ltAs1,
       12,
       {V("Asvorh", &R_::Asvorh, 11.310), V("l_brqd_v", &R_::l_brqd_v, 163.10), V("alp_2_v", &R_::alp_2_v, 0.929),
        V("lb_eq_v", &R_::lb_eq_v, 802.01), V("l0_min_v", &R_::l0_min_v, 360.91), V("l0_v", &R_::l0_v, 360.91),
        V("lZuschlag", &R_::lZuschlag, 43.08)},
       404,
       429,
       112.00,
       {kCover + "56 mm."},
       0},
      // Figure 5, As1, Nd 200: sigma 353.68, l_b,rqd 3 x 353.68/2.3 = 461.32, x 0.7 = 322.92 >
      //   170.13: L = ceil(322.92 + 200) = 523 = drill; c_req = ceil(31.38 + 30) = 62 > 50: U 124.
      {"figure 5 with the tensile-force line",
       [](TRebarPosition& p) {
         CaseB(p);
         p.RebarParameter().SetAnschlusstyp(TApplication::aFigure5);
         p.Belastung().SetNd_As1(200);
       },
       TLayerType::ltAs1,
       12,
       {V("l_bd", &R_::l_bd, 322.92), R("ErfAsDurchVorhAsn", &R_::ErfAsDurchVorhAsn, 0.8135)},
       523,
       523,
       124.00,
       {kCover + "62 mm."},
       0},
      // Depth limit: d 16 at 150, moderate bond in C20/25 (eta1 f_bd 1.61), c_neu 16, Nd 460:
      //   sigma = 460000/1340.41 = 343.18, l_b,rqd = 4 x 343.18/1.61 = 852.62, c_d = 16 = d:
      //   alpha2 1; lb,min = 0.3 x 1080.21 = 324.06: L 853; l_max = min(800, 900) = 800:
      //   853/800 = 106.63 (ratio 10.58/13.404 = 78.93).
      {"depth limit of d 16 under a limit of 900",
       [](TRebarPosition& p) {
         CaseB(p);
         p.RebarParameter().SetVerbundbereich_As1(TVerbundbereich::vbMaeszig);
         p.RebarParameter().Setds_As1_neu(150);
         p.RebarParameter().SetC_neu(16);
         p.RebarParameter().SetBohrtiefeBegrenzen(true);
         p.RebarParameter().SetMaxBohrlochtiefe(900);
         p.Belastung().SetNd_As1(460);
       },
       TLayerType::ltAs1,
       16,
       {V("l_bd", &R_::l_bd, 852.62)},
       853,
       853,
       106.63,
       {"The necessary bore hole depth is larger than the defined limit which is the maximum value from the approval."},
       0},
      // Transverse pressure p on the lap of the existing bars (figure 1, pressure acting
      //   directly): alpha5 = 1 - 0.04 p within 0.7 ... 1.0; the new bars see none (alpha5_n 1).
      //   alpha2 alpha3 alpha5 is at least 0.7 (EN 1992-1-1 (8.5)), a lap's as an anchorage's.
      //   p 5: alpha5 0.8, 0.775 x 1 x 0.8 = 0.62 -> 0.7: l0,v = 0.7 x 1.5 x 276.79 = 290.63 >
      //   l0,n 255.20: L 291, drill 316, c_req = max(24, ceil(18.96 + 30)) = 49 <= 50; U = the
      //   ratio 58.57 (depth 316/600 = 52.67). Rejected: 0.62 x 1.5 x 276.79 = 257.42 -> L 258.
      {"A under a transverse pressure of 5",
       [](TRebarPosition& p) {
         CaseA(p);
         p.RebarParameter().SetQuerdruckEC_As1_alt(5);
       },
       TLayerType::ltAs1,
       12,
       {V("alp_5_v", &R_::alp_5_v, 0.8), V("alp_5_n", &R_::alp_5_n, 1), V("l0_v", &R_::l0_v, 290.63),
        V("l0_n", &R_::l0_n, 255.20)},
       291,
       316,
       58.57,
       {},
       258},
      //   p 10: 1 - 0.4 = 0.6 is raised to 0.7, and 0.775 x 0.7 = 0.5425 to 0.7 again: l0,v =
      //   290.63 as under 5, L 291, drill 316, c_req 49; U 58.57. Rejected: 0.5425 x 1.5 x 276.79
      //   = 225.24 < l0,n 255.20 -> L 256.
      {"A under a transverse pressure of 10",
       [](TRebarPosition& p) {
         CaseA(p);
         p.RebarParameter().SetQuerdruckEC_As1_alt(10);
       },
       TLayerType::ltAs1,
       12,
       {V("alp_5_v", &R_::alp_5_v, 0.7), V("l0_v", &R_::l0_v, 290.63)},
       291,
       316,
       58.57,
       {},
       256},
      //   A lap in C30/37 (f_bd 3.0) under p 8: d 16 onto d_v 14, both at 150, c_alt 30, c_neu
      //   55, Nd 300 kN/m. As = 1.5394/0.15 = 10.263 and 2.0106/0.15 = 13.404, As,req = 300/434.78
      //   x 10 = 6.90: ratios 0.6723 and 0.5148; sigma_v = 300000/1026.25 = 292.33, sigma_n =
      //   300000/1340.41 = 223.81; l_b,rqd,v = 3.5 x 292.33/3.0 = 341.05, l_b,rqd,n = 4 x
      //   223.81/3.0 = 298.42. c_d,v = min(68, 30, 30) = 30: alpha2_v = 1 - 0.15 x 16/14 =
      //   0.8286; c_d,n = min(67, 55, 55) = 55: alpha2_n 0.634 -> 0.7; alpha5_v = 1 - 0.32 =
      //   0.68 -> 0.7; 0.8286 x 0.7 = 0.58 -> 0.7. lb_eq,v = 3.5 x 434.78/3.0 = 507.25, l0,min,v
      //   = max(0.45 x 507.25 = 228.26, 210, 200); lb_eq,n = 579.71, l0,min,n = max(260.87, 240,
      //   200). l0,v = 0.7 x 1.5 x 341.05 = 358.10, l0,n = max(0.7 x 1.5 x 298.42 = 313.34,
      //   260.87). e_z = |63 - 37| = 26, clear 11 <= 56. L 359, drill 384, c_req = max(32,
      //   ceil(23.04 + 30)) = 54 <= 55; U = 67.23 (depth 384/800 = 48.00). Rejected: 0.58 x 1.5
      //   x 341.05 = 296.71 < 313.34 -> L 314.
      {"C30/37 lap under a transverse pressure of 8",
       [](TRebarPosition& p) {
         CaseDefaults(p);
         p.Material().SetBaustoffguete(TConcreteClass::C30_37);
         SetLayerAs1(p, 14, 150, 30, 55, 300);
         p.RebarParameter().SetQuerdruckEC_As1_alt(8);
       },
       TLayerType::ltAs1,
       16,
       {V("Asvorh", &R_::Asvorh, 10.263), V("Asneu", &R_::Asneu, 13.404),
        R("ErfAsDurchVorhAsv", &R_::ErfAsDurchVorhAsv, 0.6723), V("l_brqd_v", &R_::l_brqd_v, 341.05),
        V("l_brqd_n", &R_::l_brqd_n, 298.42), R("alp_2_v", &R_::alp_2_v, 0.8286), V("alp_2_n", &R_::alp_2_n, 0.7),
        V("alp_5_v", &R_::alp_5_v, 0.7), V("l0_min_v", &R_::l0_min_v, 228.26), V("l0_min_n", &R_::l0_min_n, 260.87),
        V("l0_v", &R_::l0_v, 358.10), V("l0_n", &R_::l0_n, 313.34), V("lZuschlag", &R_::lZuschlag, 0)},
       359,
       384,
       67.23,
       {},
       314},
      //   Welded transverse bars on the existing bars: alpha4 0.7 belongs to an anchorage, not to
      //   a lap (EN 1992-1-1 (8.10)): A's l0,v 321.77, L 322, drill 347 and cover finding, U 102.
      //   Rejected: 0.7 x 321.77 = 225.24 < l0,n 255.20 -> L 256, drill 281, passing.
      {"A with welded transverse bars",
       [](TRebarPosition& p) {
         CaseA(p);
         p.RebarParameter().SetQuerstabkindEC_As1_alt(TQuerstabkind::qsangeschweisst);
       },
       TLayerType::ltAs1,
       12,
       {V("alp_4_v", &R_::alp_4_v, 0.7), V("l0_v", &R_::l0_v, 321.77)},
       322,
       347,
       102.00,
       {kCover + "51 mm."},
       256},
      //   Figure 1 without direct support: the pressure does not act on the lap, alpha5 1: A's
      //   L 322, drill 347 and cover finding.
      {"A under pressure without direct support",
       [](TRebarPosition& p) {
         CaseA(p);
         p.RebarParameter().SetQuerdruckEC_As1_alt(5);
         p.RebarParameter().Direkt = false;
       },
       TLayerType::ltAs1,
       12,
       {V("alp_5_v", &R_::alp_5_v, 1), V("l0_v", &R_::l0_v, 321.77)},
       322,
       347,
       102.00,
       {kCover + "51 mm."},
       0},
      //   The support rule is figure 1's only: figure 3 without direct support keeps alpha5 0.8
      //   of the existing bars (the anchorage itself uses the new bars' alpha5 1: B's L 171).
      {"figure 3 under pressure without direct support",
       [](TRebarPosition& p) {
         CaseB(p);
         p.RebarParameter().SetQuerdruckEC_As1_alt(5);
         p.RebarParameter().Direkt = false;
       },
       TLayerType::ltAs1,
       12,
       {V("alp_5_v", &R_::alp_5_v, 0.8), V("alp_5_n", &R_::alp_5_n, 1), V("l_bd", &R_::l_bd, 170.13)},
       171,
       171,
       40.67,
       {},
       0},
      // The cover check at its limit: A with c_neu 51 (alpha2_n still 0.7, e_z 27, clear 16 <=
      //   40): L 322, drill 347, c_req = ceil(20.82 + 30) = 51 = c_prov: no finding, U = the ratio
      //   58.57 (one mm less, case A, is a finding and U 102).
      {"A with the cover exactly at its limit",
       [](TRebarPosition& p) {
         CaseA(p);
         p.RebarParameter().SetC_neu(51);
       },
       TLayerType::ltAs1,
       12,
       {V("alp_2_n", &R_::alp_2_n, 0.7), V("lZuschlag", &R_::lZuschlag, 0)},
       322,
       347,
       58.57,
       {},
       0},
      // Figure 2, As2 anchorage: no length; the drill hole of As2 is the face cover 25.
      {"figure 2, As2",
       [](TRebarPosition& p) {
         CaseB(p);
         p.RebarParameter().SetAnschlusstyp(TApplication::aFigure2);
       },
       TLayerType::ltAs2,
       12,
       {},
       0,
       25,
       4.17,  // the depth 25/600
       {},
       0},
  };
  return cases;
}

TEST_F(RebarCalculation, HandWorkedCases) {
  ASSERT_FALSE(FDm->Terminated());
  for (const HandCase& c : HandCases()) {
    SCOPED_TRACE(c.name);
    FDm->Project()->New();
    c.inputs(Position());
    Calc();
    // One result per diameter of the product, in both layers.
    EXPECT_EQ(Position().ResultsAs1().Count(), 9);
    EXPECT_EQ(Position().ResultsAs2().Count(), 9);
    TRebarResult& r = Result(c.layer, c.d);
    for (const Value& v : c.values) EXPECT_NEAR(r.*v.field, v.expected, v.tolerance) << v.name;
    EXPECT_EQ(r.lmassg, c.L);
    EXPECT_EQ(r.lu_as, c.L);
    EXPECT_EQ(r.lmaxBohrlochtiefe, c.drill);
    if (c.rejectedL) {
      EXPECT_NE(r.lmassg, c.rejectedL) << "the unmended reading";
    }
    EXPECT_EQ(Texts(r.Plausibilities), c.messages);
    EXPECT_NEAR(Utilisation(r), c.U, 0.006);
    EXPECT_EQ(Texts(r.Plausibilities), c.messages) << "the check again gives the same findings";
    // The working length of the graphics is the last checked diameter's.
    EXPECT_EQ(c.layer == TLayerType::ltAs1 ? Parameter().lue_As1 : Parameter().lue_As2, c.L);
  }
}

// The anchorage example of EN 1992-1-1 8.4 for a cast-in bar: 12 mm in C25/30, B500,
// sigma_sd = 434.78, c_d = 35, straight. With the new-bar grade's bond strength set to the
// cast-in value f_bd = 2.25 eta1 f_ctd, f_ctd = 0.7 x 0.3 x 25^(2/3) / 1.5 = 1.19698:
//   good bond: f_bd 2.6932; l_b,rqd = 12/4 x 434.78/2.6932 = 484.31; alpha2 = 1 - 0.15 (35 -
//   12)/12 = 0.7125; l_bd = 0.7125 x 484.31 = 345.07; l_b,min = max(0.3 x 484.31, 120, 100) =
//   145.29 (lb_eq at f_yd 434.783). Published: 2.69, 484, 0.71, 345, 145.
//   poor bond (eta1 0.7): f_bd 1.8853; l_b,rqd 691.87; l_bd 492.96; l_b,min 207.56. Published:
//   692, 493.
// The slab's bars at 200 (5.655 cm²/m) carry sigma_sd: Nd = 434.78 x 565.49 / 1000 kN/m; c_neu 35
// gives c_d = min(94, 35, 35); figure 3 puts no cover limit on the bar.
TEST_F(RebarCalculation, PublishedAnchorageExample) {
  ASSERT_FALSE(FDm->Terminated());
  const double fctd = 0.7 * 0.3 * std::cbrt(25.0 * 25.0) / 1.5;
  TUniversalObject* grade = FDm->Project()->Steel().NewCustomSteel(TSteelType::stNewSteel);
  grade->SetPropertyShort_Double(2.25 * fctd, SteelBondPropertyID(TConcreteClass::C25_30));
  std::string guid;
  grade->GetPropertyShort_Text(kSteelGUID, guid);
  struct Case {
    TVerbundbereich bond;
    double l_brqd, l_bd, lb_min;
    double printed_l_brqd, printed_l_bd;
    std::int32_t L;
  };
  const Case cases[] = {
      {TVerbundbereich::vbGut, 484.31, 345.07, 145.29, 484, 345, 346},
      {TVerbundbereich::vbMaeszig, 691.87, 492.96, 207.56, 692, 493, 493},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.bond));
    CaseB(Position());
    Position().Material().SetBaustoffguete(TConcreteClass::C25_30);
    Parameter().SetBaustoffguete_NeuBewehrung(guid);
    Parameter().SetC_neu(35);
    Parameter().SetVerbundbereich_As1(c.bond);
    Position().Belastung().SetNd_As1(434.78 * (5 * M_PI * 12 * 12 / 4) / 1000);
    Calc();
    const TRebarResult& r = Result(TLayerType::ltAs1, 12);
    EXPECT_NEAR(r.alp_2_n, 0.7125, 1e-9);
    EXPECT_NEAR(r.l_brqd_n, c.l_brqd, 0.006);
    EXPECT_NEAR(r.l_bd, c.l_bd, 0.006);
    EXPECT_NEAR(r.lb_min_n, c.lb_min, 0.006);
    EXPECT_NEAR(r.l_brqd_n, c.printed_l_brqd, 1.0);
    EXPECT_NEAR(r.l_bd, c.printed_l_bd, 1.0);
    EXPECT_EQ(r.lmassg, c.L);
    EXPECT_TRUE(r.Plausibilities.Count() == 0) << Texts(r.Plausibilities).front();
  }
}

// A lapped wall without existing bars: no As,prov, ratio -1 and its message.
TEST_F(RebarCalculation, LapWithoutExistingBars) {
  ASSERT_FALSE(FDm->Terminated());
  CaseA(Position());
  Parameter().Setdu_As1_alt(0);
  Calc();
  const TRebarResult& r = Result(TLayerType::ltAs1, 12);
  EXPECT_EQ(r.Asvorh, 0);
  EXPECT_EQ(r.ErfAsDurchVorhAsv, -1);
  EXPECT_EQ(r.AuslastungAsvorh, -100);
  ASSERT_GE(r.Plausibilities.Count(), 1);
  EXPECT_EQ(r.Plausibilities.GetItem(0)->Description,
            "Actual As1 value is smaller than req. value (existing reinforcement).");
  EXPECT_FALSE(r.Passes());
}

// --- the spacing search and the beam spacing -----------------------------------------------

// Nd 50 kN/m, anchorage (figure 3), d 12: As,req = 50/434.78 x 10 = 1.15 against 1131/s per
// metre, so the ratio passes while s <= 1131/1.15 = 983.4: 983 is the largest spacing; its
// check holds no finding of the trial at 984 that stopped the search (U = 1.15 x 983/1131 =
// 99.95; the length stays within the limits: l_bd = 0.7 x 3 x 434.6/2.3 = 396.8).
TEST_F(RebarCalculation, SearchFindsTheLargestPassingSpacing) {
  ASSERT_FALSE(FDm->Terminated());
  CaseB(Position());
  Parameter().SetStababstandVorgeben_As1(false);
  Position().Belastung().SetNd_As1(50);
  Calc();
  TRebarResult& r = Result(TLayerType::ltAs1, 12);
  EXPECT_EQ(r.dsneu, 983);
  EXPECT_EQ(r.Plausibilities.Count(), 0) << Texts(r.Plausibilities).front();
  EXPECT_TRUE(r.Passes());
  EXPECT_NEAR(r.AuslastungAsneu, 99.95, 0.006);
}

// A load of 5 kN/m passes at every spacing: the search ends at 1000 for every diameter.
TEST_F(RebarCalculation, SearchStopsAt1000) {
  ASSERT_FALSE(FDm->Terminated());
  CaseFullSearch(Position());
  Calc();
  for (const auto* list : {&Position().ResultsAs1(), &Position().ResultsAs2()})
    for (const auto& r : *list) {
      SCOPED_TRACE(r->Durchmesser);
      EXPECT_EQ(r->dsneu, 1000);
      EXPECT_TRUE(r->Passes());
    }
}

// Figure 5 with c_neu 10: c_req >= 2 d = 16 > 10 at any spacing, so every trial fails. d 8
// starts at 50 (5 x 8 = 40 is raised), d 12 at 60; both restart at 10 d (80, 120), fail again
// and end one below the restart: 79 and 119. The result holds that last check's findings
// only: one cover message, not one per trial (Nd 0: l_bd = lb,min, d 12: 170.13 + 200 -> L 371,
// c_req = ceil(22.26 + 30) = 53).
TEST_F(RebarCalculation, FailingSearchKeepsOnlyTheLastChecksFindings) {
  ASSERT_FALSE(FDm->Terminated());
  CaseB(Position());
  Parameter().SetAnschlusstyp(TApplication::aFigure5);
  Parameter().SetStababstandVorgeben_As1(false);
  Parameter().SetC_neu(10);
  Position().Belastung().SetNd_As1(0);
  Calc();
  EXPECT_EQ(Result(TLayerType::ltAs1, 8).dsneu, 79);
  const TRebarResult& r = Result(TLayerType::ltAs1, 12);
  EXPECT_EQ(r.dsneu, 119);
  EXPECT_EQ(r.lmassg, 371);
  EXPECT_EQ(Texts(r.Plausibilities), std::vector<std::string>{kCover + "53 mm."});
}

// A beam 400 wide, side cover 50, three new bars of 20: (400 - 100 - 20)/2 = 140.
TEST_F(RebarCalculation, BeamSpacingFromWidthAndCount) {
  ASSERT_FALSE(FDm->Terminated());
  CaseB(Position());
  Parameter().SetApplicationType(TApplicationType::atBeamColumn);
  Position().Geometrie().SetBreiteBauteil(400);
  Parameter().SetC_Seite_Neu(50);
  Parameter().SetAnzahl_As1_neu(3);
  Calc();
  const TRebarResult& r = Result(TLayerType::ltAs1, 20);
  EXPECT_EQ(r.dsneu, 140);
  // Three bars of 20: As = 3 x 3.1416 = 9.425 cm².
  EXPECT_NEAR(r.Asneu, 9.425, 0.0006);
}

// --- mended faults -------------------------------------------------------------------------

// One new bar in a beam gives no spacing: an error of that layer, U infinite, no division.
// 300 bars count as 255, with a message.
TEST_F(RebarCalculation, BeamBarCountsOutsideTheirRange) {
  ASSERT_FALSE(FDm->Terminated());
  CaseB(Position());
  Parameter().SetApplicationType(TApplicationType::atBeamColumn);
  for (std::int32_t count : {1, 0, -5}) {
    SCOPED_TRACE(count);
    Parameter().SetAnzahl_As1_neu(count);
    Calc();
    TRebarResult& r = Result(TLayerType::ltAs1, 12);
    EXPECT_EQ(Texts(r.Plausibilities), std::vector<std::string>{"The number of new bars (" + std::to_string(count) +
                                                                ") is smaller than 2: no bar spacing can be derived."});
    EXPECT_FALSE(r.Passes());
    EXPECT_EQ(Utilisation(r), kInf);
  }
  Parameter().SetAnzahl_As1_neu(300);
  Calc();
  const TRebarResult& r = Result(TLayerType::ltAs1, 12);
  EXPECT_NEAR(r.Asneu, 255 * 1.130973, 1e-4);
  // (400 - 100 - 12)/254 = 1.13: a spacing of 1 mm, also told.
  EXPECT_EQ(Texts(r.Plausibilities), (std::vector<std::string>{"The number of bars (300) is larger than 255; 255 bars are used.",
                                                               "The spacing of the new reinforcement s = 1 mm is too small."}));
  EXPECT_EQ(r.Plausibilities.GetItem(0)->PlausibilityType, TRebarPlausibilityTyp::ptLocalMessage);
}

// A share outside 0 ... 100 per cent is limited, with a message. 300 counts as 100 (alpha6 1.5,
// case A's l0,v 321.77, L 322); a share that wrapped at 256 would read 44 and alpha6 1.33.
// -20 counts as 0: alpha6 1.0, l0,v = max(0.775 x 276.79 = 214.51, max(141.78, 150, 200)),
// l0,n = max(0.7 x 230.66 = 161.46, max(170.13, 180, 200) = 200): L 215.
TEST_F(RebarCalculation, LappedShareOutsideItsRangeIsLimited) {
  ASSERT_FALSE(FDm->Terminated());
  struct Case {
    std::int32_t share;
    double alpha6, l0_v;
    std::int32_t L;
    std::string message;
  };
  const Case cases[] = {
      {300, 1.5, 321.77, 322, "(300 per cent) lies outside 0 to 100 per cent; 100 per cent is used."},
      {-20, 1.0, 214.51, 215, "(-20 per cent) lies outside 0 to 100 per cent; 0 per cent is used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    CaseA(Position());
    Parameter().SetAnteilLaengsversatz_As1(c.share);
    Calc();
    const TRebarResult& r = Result(TLayerType::ltAs1, 12);
    EXPECT_EQ(r.alp_6_v, c.alpha6);
    EXPECT_NEAR(r.l0_v, c.l0_v, 0.006);
    EXPECT_EQ(r.lmassg, c.L);
    ASSERT_GE(r.Plausibilities.Count(), 1);
    EXPECT_EQ(r.Plausibilities.GetItem(0)->Description, "The share of bars lapped in one section " + c.message);
    EXPECT_EQ(r.Plausibilities.GetItem(0)->PlausibilityType, TRebarPlausibilityTyp::ptLocalMessage);
  }
}

// A grade reference that no list holds (a user grade of another computer): a global error that
// names it, and no results rather than a default grade.
TEST_F(RebarCalculation, MissingGradeIsAGlobalErrorWithoutResults) {
  ASSERT_FALSE(FDm->Terminated());
  CaseA(Position());
  Calc();
  ASSERT_GT(Position().ResultsAs1().Count(), 0);
  const std::string foreign = "{6F1C52A0-1D0B-4C55-9E53-25A5A1E3B0C4}";
  Parameter().SetBaustoffguete_VorhBewehrung(foreign);
  Calc();
  EXPECT_EQ(Position().ResultsAs1().Count(), 0);
  EXPECT_EQ(Position().ResultsAs2().Count(), 0);
  ASSERT_EQ(Position().Plausibilities().Count(), 1);
  EXPECT_EQ(Position().Plausibilities().GetItem(0)->PlausibilityType, TRebarPlausibilityTyp::ptGlobalError);
  EXPECT_EQ(Position().Plausibilities().GetItem(0)->Description,
            "The steel grade " + foreign + " of the existing reinforcement is not available; the design case is not calculated.");
}

// EX3 has no bond strength for hammer drilling with drilling aid: the method's message and
// the bond error, U infinite, no length.
TEST_F(RebarCalculation, DrillingMethodWithoutBondStrength) {
  ASSERT_FALSE(FDm->Terminated());
  Select(std::make_unique<TRebarProduct_Plom_EX3>("EX3", "EX3", "", "", "", ""));
  CaseB(Position());
  Parameter().SetBohrverfahren(TBohrverfahren::bvHammerMit);
  Calc();
  EXPECT_EQ(Position().ResultsAs1().Count(), 10);  // 8 ... 40
  TRebarResult& r = Result(TLayerType::ltAs1, 12);
  EXPECT_EQ(Texts(r.Plausibilities),
            (std::vector<std::string>{"The selected drilling method () is not valid for this product",
                                      "No bond strength f_bd of the new reinforcement is available for this product, "
                                      "diameter and drilling method."}));
  EXPECT_EQ(r.lmassg, 0);
  EXPECT_EQ(Utilisation(r), kInf);
}

// An existing-bar grade without a bond strength for the concrete class: the lap cannot be
// worked out (an anchorage does not need it).
TEST_F(RebarCalculation, ExistingGradeWithoutBondStrength) {
  ASSERT_FALSE(FDm->Terminated());
  TRebarSteel& steel = FDm->Project()->Steel();
  TUniversalObject* grade = steel.NewCustomSteel(TSteelType::stOldSteel);
  grade->SetPropertyShort_Double(0, SteelBondPropertyID(TConcreteClass::C20_25));
  std::string guid;
  grade->GetPropertyShort_Text(kSteelGUID, guid);
  CaseA(Position());
  Parameter().SetBaustoffguete_VorhBewehrung(guid);
  Calc();
  TRebarResult& r = Result(TLayerType::ltAs1, 12);
  EXPECT_EQ(Texts(r.Plausibilities), std::vector<std::string>{"No bond strength f_bd of the existing reinforcement is "
                                                              "available for this concrete and load combination."});
  EXPECT_EQ(Utilisation(r), kInf);
  CaseB(Position());
  Calc();
  EXPECT_TRUE(Result(TLayerType::ltAs1, 12).Passes());
}

// Neither the search nor the beam spacing writes into the inputs: the project saves to the
// same bytes after Calc.
TEST_F(RebarCalculation, CalcLeavesTheInputsAsTheyWere) {
  ASSERT_FALSE(FDm->Terminated());
  auto saved = [&](const char* aName) {
    const fs::path file = FRoot / aName;
    EXPECT_TRUE(FDm->Project()->SaveToFile(file.string()));
    return Read(file);
  };
  const std::vector<std::function<void(TRebarPosition&)>> inputs = {
      CaseFullSearch,
      [](TRebarPosition& p) {
        CaseB(p);
        p.RebarParameter().SetApplicationType(TApplicationType::atBeamColumn);
        p.RebarParameter().SetAnzahl_As1_neu(3);
      }};
  for (const auto& set : inputs) {
    FDm->Project()->New();
    set(Position());
    const std::string before = saved("before.vrw");
    Calc();
    ASSERT_GT(Position().ResultsAs1().Count(), 0);
    EXPECT_EQ(saved("after.vrw"), before);
  }
}

// --- coefficients --------------------------------------------------------------------------

// alpha1 and alpha2 of bent bars count c_d = min(a, c1) against 3 phi; a loop takes c.
TEST(RebarCoefficients, BentBarsAndLoops) {
  using C = TRebarCalculation;
  // Hook, phi 10, c 25, c1 40, s 200: c_d = min(95, 40) = 40 > 30: alpha1 0.7,
  // alpha2 = 1 - 0.15 (40 - 30)/10 = 0.85.
  EXPECT_EQ(C::GetAlpha1(true, TFormbeiwertEC::fbHaken, 10, 25, 40, 200), 0.7);
  EXPECT_NEAR(C::GetAlpha2(true, TFormbeiwertEC::fbHaken, 10, 25, 40, 200), 0.85, 1e-12);
  // Loop, c 25: c_d 25 <= 30: alpha1 1, alpha2 1 - 0.15 (25 - 30)/10 = 1.075 -> 1.
  EXPECT_EQ(C::GetCd(TFormbeiwertEC::fbSchlaufe, 10, 25, 40, 200), 25);
  EXPECT_EQ(C::GetAlpha1(true, TFormbeiwertEC::fbSchlaufe, 10, 25, 40, 200), 1.0);
  EXPECT_EQ(C::GetAlpha2(true, TFormbeiwertEC::fbSchlaufe, 10, 25, 40, 200), 1.0);
  EXPECT_EQ(C::GetAlpha2(false, TFormbeiwertEC::fbHaken, 10, 25, 40, 200), 1.0);
  EXPECT_EQ(C::GetAlpha4(TQuerstabkind::qsangeschweisst), 0.7);
  // alpha2 alpha3 alpha5 >= 0.7: 0.775 x 1 x 0.7 = 0.5425 counts 0.7; 0.9 x 1 x 0.9 = 0.81 stays.
  EXPECT_EQ(C::Alpha235(0.775, 1.0, 0.7), 0.7);
  EXPECT_NEAR(C::Alpha235(0.9, 1.0, 0.9), 0.81, 1e-12);
  EXPECT_EQ(C::GetAlpha6(0), 1.0);
  EXPECT_NEAR(C::GetAlpha6(33), std::sqrt(1.32), 1e-12);
  EXPECT_EQ(C::GetStandardBohrlochtiefe(8), 400);
  EXPECT_EQ(C::GetStandardBohrlochtiefe(14), 700);
  EXPECT_EQ(C::GetStandardBohrlochtiefe(25), 1000);
}

}  // namespace
}  // namespace rebar::model
