/*
 * Works out anchorage or lap lengths of new bars for two layers, with a utilisation in per cent
 * per diameter. Calc reads the common inputs once, CalcLayer walks through the diameters of the
 * steel list, and Check fills one result and returns its largest utilisation. For a wall or slab
 * without a given spacing, CalcLayer repeats Check and steers its search by that return value.
 * Init must come first, and ReadCase before Check, since it also fills members that the
 * coefficient and depth methods read. Lengths are in mm, forces in kN, areas in cm² and stresses
 * in N/mm².
 */
#include "rebar/model/rebar_calculation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "app/language_resources.h"
#include "cad/object/uni_object_base.h"
#include "core/format/number_format.h"
#include "rebar/model/dm_rebar.h"
#include "rebar/model/rebar_current_case.h"
#include "rebar/model/rebar_parameter.h"
#include "rebar/model/rebar_products.h"
#include "rebar/model/rebar_project.h"
#include "rebar/model/rebar_steel.h"
#include "rebar/model/rebar_utils.h"

namespace rebar::model {

using cad::object::TUniversalObject;
using enum TApplication;

namespace {

// Returned by Check when no length can be worked out. It lies above 100, so the spacing search
// takes it as failed.
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// The largest search spacing and the limits of the count and share inputs.
constexpr std::int32_t kMaxSpacing = 1000;
// Spacings are divided by the count minus one, so a single bar would divide by zero.
constexpr std::int32_t kMinBars = 2;
constexpr std::int32_t kMaxBars = 255;
constexpr std::int32_t kMaxLappedShare = 100;

double Clamp(double aValue, double aLow, double aHigh) { return std::min(std::max(aValue, aLow), aHigh); }

// Converting NaN or an out-of-range double to an integer is undefined in C++, so NaN becomes 0 and
// infinities end at the limits. The cast cuts off decimals, so callers round first.
std::int32_t ClampToInt(double aValue) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(aValue)) return 0;
  return static_cast<std::int32_t>(Clamp(aValue, lo, hi));
}

std::int32_t ClampToInt(std::int64_t aValue) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(aValue, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

/// The next whole millimetre up. A length that is whole but for the rounding of its factors
/// (200.00000000003) stays whole.
std::int32_t CeilLength(double aValue) { return ClampToInt(std::ceil(aValue - 1e-9)); }

/// Cross-section of one bar in cm².
double BarArea(double aDiameter) { return aDiameter * aDiameter * std::numbers::pi / 4 / 100; }

/// Cross-section in cm² per metre (wall or slab) or of all bars (beam or column).
double LayerArea(bool aWall, double aDiameter, double aSpacing, std::int32_t aCount) {
  // Diameter 12 at a spacing of 150 gives 1.131 / 150 * 1000 = 7.54 cm² per metre; four such bars
  // in a beam give 4.52 cm².
  if (aDiameter <= 0) return 0;
  if (!aWall) return aCount * BarArea(aDiameter);
  return aSpacing > 0 ? BarArea(aDiameter) / aSpacing * 1000 : 0;
}

/// Steel stress in N/mm² of the force aN (kN) on aArea (cm²).
double Stress(double aN, double aArea) { return aArea > 0 ? std::abs(aN * 1000 / (aArea * 100)) : 0; }

std::string Text(int aID, std::initializer_list<std::string> aArgs = {}) {
  return cad::object::FormatUniMessage(app::GetLanguageText(aID), aArgs);
}

std::string Number(double aValue) { return core::FormatGeneral(aValue); }

// Splits at semicolons and keeps entries that are wholly a positive number: "8;10;;x;12" gives 8,
// 10 and 12. from_chars skips no leading blanks, so " 10" is dropped too; the decimal sign is a
// point whatever the locale.
std::vector<double> SplitDiameters(const std::string& aText) {
  std::vector<double> diameters;
  std::size_t from = 0;
  while (from <= aText.size()) {
    std::size_t to = aText.find(';', from);
    if (to == std::string::npos) to = aText.size();
    double d = 0;
    const auto [end, ec] = std::from_chars(aText.data() + from, aText.data() + to, d);
    if (ec == std::errc() && end == aText.data() + to && d > 0) diameters.push_back(d);
    from = to + 1;
  }
  return diameters;
}

}  // namespace

// --- the inputs, read once per run ---------------------------------------------------------

struct TRebarCalculation::TCase {
  // Borrowed pointers, null when the GUID is not found or no product is selected. The GUIDs are
  // kept beside them so that an error can name the missing grade.
  const TUniversalObject* SteelOld = nullptr;
  const TUniversalObject* SteelNew = nullptr;
  std::string SteelOldGUID, SteelNewGUID;
  const TRebarProduct* Product = nullptr;
  TBohrverfahren Bohrverfahren = TBohrverfahren::bvHammerOhne;
  // Design yield strengths of the existing (_v) and new (_n) steel, already divided by the partial
  // factor. They stay 0 without a grade, and CheckSteel stops the run before they are used as
  // divisors.
  double fyd_v = 0, fyd_n = 0, fbd_v = kNoBondStrength;
  bool Bemessungswerte = true;
  std::int32_t C_alt = 0, C_Seite_Alt = 0, BreiteBauteil = 0, LaengeZugkraftdeckung = 0;
  bool BohrtiefeBegrenzen = false;
  std::int32_t MaxBohrlochtiefe = 0;
};

struct TRebarCalculation::TLayer {
  TLayerType Layer = TLayerType::ltAs1;
  bool As1 = true;
  // d_v is the diameter of one existing bar, phi_v that of a single bar with the same area as a
  // double bar. Areas and bond use phi_v, edge distances and clear gaps d_v.
  double d_v = 0, phi_v = 0;
  // Spacings and counts as entered. For a beam or column Check replaces the spacings by values
  // derived from the width and the counts.
  std::int32_t s_v = 0, s_n = 0, n_v = 0, n_n = 0, Rho = 0;
  TFormbeiwertEC Shape = TFormbeiwertEC::fbgerade;
  TQuerstabkind Querstab = TQuerstabkind::qsOhne;
  double p = 0, Eta1 = 1, A_min = 0, N = 0;
  bool SpacingGiven = true, InAxis = true, Lap = false, Tension = true;
};

// The values that depend on the new bar's diameter. Without a product the bond strength keeps its
// default, and Check reports it as missing.
struct TRebarCalculation::TDiameter {
  double d = 0, fbd_n = kNoBondStrength, AlphaLb = 1;
  std::int32_t l_max = 0;
};

void TRebarCalculation::Init() {
  TdmRebar* dm = dmRebar();
  TRebarPosition* position = dm ? dm->CurrentPosition() : nullptr;
  // A current position exists only with a project, so this test also covers the dereference of
  // Project() below.
  if (!position) throw std::logic_error("TRebarCalculation.Init: no current design case");
  Init(*position, dm->Project()->Steel(), dm->Products());
}

// Only pointers are stored, so the position, steel and products must outlive the calculation.
// Inputs are read afresh in each run, so changed values need no new Init.
void TRebarCalculation::Init(TRebarPosition& aPosition, TRebarSteel& aSteel, TRebarProducts& aProducts) {
  FRebarParameter = &aPosition.RebarParameter();
  FMaterial = &aPosition.Material();
  FGeometrie = &aPosition.Geometrie();
  FBelastung = &aPosition.Belastung();
  FResultsAs1 = &aPosition.ResultsAs1();
  FResultsAs2 = &aPosition.ResultsAs2();
  FPlausibilities = &aPosition.Plausibilities();
  FSteel = &aSteel;
  FProducts = &aProducts;
}

// Testing one pointer is enough because Init sets them all together.
void TRebarCalculation::CheckInit() const {
  if (!FRebarParameter) throw std::logic_error("TRebarCalculation: Init was not called");
}

TRebarCalculation::TCase TRebarCalculation::ReadCase() {
  const TRebarParameter& p = *FRebarParameter;
  TCase c;
  c.SteelOldGUID = p.GetBaustoffguete_VorhBewehrung();
  c.SteelNewGUID = p.GetBaustoffguete_NeuBewehrung();
  c.SteelOld = FSteel->GetOldSteelByGUID(c.SteelOldGUID);
  c.SteelNew = FSteel->GetNewSteelByGUID(c.SteelNewGUID);
  c.Product = FProducts->SelectedProduct();
  c.Bohrverfahren = p.GetBohrverfahren();
  // A yield strength of 500 gives 500 / 1.15 = 434.8 as design value, or 500 in the accidental
  // combination.
  const double gammaS = p.GetKombination() == TKombination::koAuszergewoehnlicheKombination ? 1.0 : 1.15;
  if (c.SteelOld) {
    c.fyd_v = TRebarSteel::Getfyk(*c.SteelOld) / gammaS;
    c.fbd_v = TRebarSteel::Getfbdv(c.SteelOld);
  }
  if (c.SteelNew) c.fyd_n = TRebarSteel::Getfyk(*c.SteelNew) / gammaS;
  c.Bemessungswerte = FBelastung->GetBemessungswerte();
  c.C_alt = p.GetC_alt();
  c.C_Seite_Alt = p.GetC_Seite_Alt();
  c.BreiteBauteil = FGeometrie->GetBreiteBauteil();
  c.LaengeZugkraftdeckung = FBelastung->GetLaengeZugkraftdeckung();
  c.BohrtiefeBegrenzen = p.GetBohrtiefeBegrenzen();
  c.MaxBohrlochtiefe = p.GetMaxBohrlochtiefe();

  // These go to members rather than into TCase because the coefficient, cover and depth methods
  // read them without receiving the case.
  FAnschlusstyp = p.GetAnschlusstyp();
  FWandDecke = p.IsWandDecke();
  FDirekt = p.Direkt;
  FC_neu = p.GetC_neu();
  FC_Seite_Neu = p.GetC_Seite_Neu();
  FC_Stirn_Alt = p.GetC_Stirn_Alt();
  return c;
}

TRebarCalculation::TLayer TRebarCalculation::ReadLayer(const TCase& aCase, TLayerType aLayer) const {
  const TRebarParameter& p = *FRebarParameter;
  const TRebarBelastung& b = *FBelastung;
  TLayer l;
  l.Layer = aLayer;
  l.As1 = aLayer == TLayerType::ltAs1;
  const bool as1 = l.As1;
  l.d_v = as1 ? p.Getdu_As1_alt() : p.Getdu_As2_alt();
  // The factor sqrt(2) doubles the area: a pair of 12 mm bars counts as one bar of 16.97 mm.
  l.phi_v = (as1 ? p.GetDoppelstaebe_As1() : p.GetDoppelstaebe_As2()) ? l.d_v * std::numbers::sqrt2 : l.d_v;
  l.s_v = as1 ? p.Getds_As1_alt() : p.Getds_As2_alt();
  l.s_n = as1 ? p.Getds_As1_neu() : p.Getds_As2_neu();
  l.n_v = as1 ? p.GetAnzahl_As1_alt() : p.GetAnzahl_As2_alt();
  l.n_n = as1 ? p.GetAnzahl_As1_neu() : p.GetAnzahl_As2_neu();
  l.Shape = as1 ? p.GetFormbeiwertIndexEC_As1_alt() : p.GetFormbeiwertIndexEC_As2_alt();
  l.Querstab = as1 ? p.GetQuerstabkindEC_As1_alt() : p.GetQuerstabkindEC_As2_alt();
  l.p = as1 ? p.GetQuerdruckEC_As1_alt() : p.GetQuerdruckEC_As2_alt();
  l.Rho = as1 ? p.GetAnteilLaengsversatz_As1() : p.GetAnteilLaengsversatz_As2();
  l.Eta1 = GetEta1(as1 ? p.GetVerbundbereich_As1() : p.GetVerbundbereich_As2());
  l.SpacingGiven = as1 ? p.GetStababstandVorgeben_As1() : p.GetStababstandVorgeben_As2();
  l.InAxis = as1 ? p.Getds1eqds2_As1() : p.Getds1eqds2_As2();
  l.Lap = as1 ? p.GetIsUebergreifung_As1() : p.GetIsUebergreifung_As2();
  l.A_min = as1 ? p.GetMindestquerschnitt_As1() : p.GetMindestquerschnitt_As2();
  // 1.35 G + 1.5 Q also in the accidental combination: on the safe side.
  l.N = aCase.Bemessungswerte ? (as1 ? b.GetNd_As1() : b.GetNd_As2())
                              : 1.35 * (as1 ? b.GetNg_As1() : b.GetNg_As2()) + 1.5 * (as1 ? b.GetNq_As1() : b.GetNq_As2());
  // Compression is negative. A force of exactly 0 counts as tension and so takes the tension rules
  // for the coefficients and the minimum length.
  l.Tension = l.N >= 0;
  return l;
}

TRebarCalculation::TDiameter TRebarCalculation::ReadDiameter(const TCase& aCase, double aDM) const {
  TDiameter d;
  d.d = aDM;
  if (aCase.Product) {
    d.fbd_n = aCase.Product->Getfbdn(aCase.SteelNew, aDM, aCase.Bohrverfahren);
    d.AlphaLb = aCase.Product->Getalphalb(aDM);
  }
  d.l_max = GetStandardBohrlochtiefe(aDM);
  // The user's limit can only tighten the standard depth: for diameter 12, a limit of 450 replaces
  // 600, while 900 changes nothing.
  if (aCase.BohrtiefeBegrenzen) d.l_max = std::min(d.l_max, aCase.MaxBohrlochtiefe);
  return d;
}

// Checks both grades before answering, so both errors appear at once. The negated comparison also
// rejects a NaN yield strength, and a true answer means that the later divisions by the design
// strengths have a positive divisor.
bool TRebarCalculation::CheckSteel(const TCase& aCase, TRebarPlausibilityList& aList) const {
  bool ok = true;
  auto check = [&](const TUniversalObject* aSteel, const std::string& aGUID, int aMissingText) {
    if (!aSteel) {
      aList.NewItem(Text(aMissingText, {aGUID}), TRebarPlausibilityTyp::ptGlobalError);
      ok = false;
    } else if (!(TRebarSteel::Getfyk(*aSteel) > 0)) {
      aList.NewItem(Text(kTextSteelNoYield, {aSteel->Name()}), TRebarPlausibilityTyp::ptGlobalError);
      ok = false;
    }
  };
  check(aCase.SteelOld, aCase.SteelOldGUID, kTextSteelOldMissing);
  check(aCase.SteelNew, aCase.SteelNewGUID, kTextSteelNewMissing);
  return ok;
}

// --- one diameter of one layer -------------------------------------------------------------

double TRebarCalculation::Check(const TCase& aCase, const TLayer& aLayer, const TDiameter& aDiameter,
                                TRebarResult& aResult, std::optional<std::int32_t> aTrialSpacing) {
  {  // every check starts from an empty result: a trial spacing's findings never stay behind
    // These two identify the result and are set by the caller, so they must survive the reset.
    const TLayerType layerType = aResult.LayerType;
    const double diameter = aResult.Durchmesser;
    aResult = TRebarResult();
    aResult.LayerType = layerType;
    aResult.Durchmesser = diameter;
  }
  TRebarResult& r = aResult;
  TRebarPlausibilityList& messages = r.Plausibilities;
  auto error = [&](std::string aText) { messages.NewItem(std::move(aText), TRebarPlausibilityTyp::ptLocalError); };
  auto message = [&](std::string aText) { messages.NewItem(std::move(aText), TRebarPlausibilityTyp::ptLocalMessage); };

  const bool as1 = aLayer.As1;
  const bool lap = aLayer.Lap;
  const bool tension = aLayer.Tension;
  const bool wall = FWandDecke;
  const double d = aDiameter.d;
  const double d_v = aLayer.d_v;
  const double phi_v = aLayer.phi_v;
  const double N = aLayer.N;

  // 1. The drilling method must be one the product permits.
  if (aCase.Product && !aCase.Product->GetDrillingMethods().Contains(aCase.Bohrverfahren))
    error(Text(20000873, {TRebarUtils::GetDrillingMethod(aCase.Bohrverfahren)}));
  // 2. Without both grades nothing can be worked out (Calc stops before, with the same errors).
  if (!CheckSteel(aCase, messages)) return kInfinite;
  // Collects the largest utilisation in per cent; above 100 the spacing counts as failed. The
  // drilling method and minimum spacing findings only add an error text and do not raise it.
  double U = 0;

  // 3. Spacings and counts. A beam or column derives both spacings from its width and bar
  // counts; a count outside 2 ... 255 is limited, below 2 no spacing exists.
  std::int32_t n_v = aLayer.n_v, n_n = aLayer.n_n;
  // A trial spacing takes the place of the entered one without changing the inputs. For a beam or
  // column it has no effect, since s_n is derived again below.
  std::int32_t s_v = aLayer.s_v, s_n = aTrialSpacing.value_or(aLayer.s_n);
  if (!wall) {
    bool countsOk = true;
    auto limitCount = [&](std::int32_t& aCount, int aTooFewText) {
      if (aCount < kMinBars) {
        error(Text(aTooFewText, {Number(aCount)}));
        countsOk = false;
      } else if (aCount > kMaxBars) {
        message(Text(kTextTooManyBars, {Number(aCount)}));
        aCount = kMaxBars;
      }
    };
    limitCount(n_n, kTextTooFewBarsNew);
    // The existing bars count only where they are lapped.
    if (lap) limitCount(n_v, kTextTooFewBarsOld);
    // Leaves only after both counts were looked at, so a user sees both errors together.
    if (!countsOk) return kInfinite;
    // Halves go to the even neighbour (the default rounding mode).
    if (lap) s_v = ClampToInt(std::nearbyint((aCase.BreiteBauteil - 2.0 * aCase.C_Seite_Alt - d_v) / (n_v - 1)));
    // The count minus one is the number of gaps: width 300, side cover 40, diameter 12 and 4 bars
    // give (300 - 80 - 12) / 3 = 69.33, so 69 mm.
    s_n = ClampToInt(std::nearbyint((aCase.BreiteBauteil - 2.0 * FC_Seite_Neu - d) / (n_n - 1)));
  }
  r.dsneu = s_n;
  std::int32_t rho = aLayer.Rho;
  // A share outside the range is only a message, not an error, and the calculation goes on with
  // the limit: 130 becomes 100.
  if (rho < 0 || rho > kMaxLappedShare) {
    const std::int32_t limited = std::clamp(rho, 0, kMaxLappedShare);
    message(Text(kTextLappedShareOutside, {Number(rho), Number(limited)}));
    rho = limited;
  }

  // 4. Coefficients; the new bars are straight, without transverse bars or pressure.
  const double c_v = aCase.C_alt, c1_v = wall ? aCase.C_alt : aCase.C_Seite_Alt;
  // For a wall or slab the normal cover also stands in for the side cover, so the side cover input
  // has no influence there.
  const double c_n = FC_neu, c1_n = wall ? FC_neu : FC_Seite_Neu;
  r.alp_1_v = GetAlpha1(tension, aLayer.Shape, phi_v, c_v, c1_v, s_v);
  r.alp_2_v = GetAlpha2(tension, aLayer.Shape, phi_v, c_v, c1_v, s_v);
  r.alp_3_v = GetAlpha3();
  // Recorded for the result only: existing bars get lengths just in a lap, where this coefficient
  // is not applied.
  r.alp_4_v = GetAlpha4(aLayer.Querstab);
  r.alp_5_v = GetAlpha5(tension, aLayer.p);
  r.alp_6_v = GetAlpha6(rho);
  r.alp_1_n = GetAlpha1(tension, TFormbeiwertEC::fbgerade, d, c_n, c1_n, s_n);
  r.alp_2_n = GetAlpha2(tension, TFormbeiwertEC::fbgerade, d, c_n, c1_n, s_n);
  r.alp_3_n = GetAlpha3();
  r.alp_4_n = GetAlpha4(TQuerstabkind::qsOhne);
  r.alp_5_n = GetAlpha5(tension, 0);
  r.alp_6_n = GetAlpha6(rho);

  // 6.-13. Cross-sections, stresses and their ratios.
  r.Asvorh = lap && d_v > 0 ? LayerArea(wall, phi_v, s_v, n_v) : 0;
  r.Asneu = LayerArea(wall, d, s_n, n_n);
  r.AsvorhErf = lap ? std::abs(N / aCase.fyd_v) * 10 : 0;
  // The factor 10 turns kN per N/mm² into cm²: 200 kN at 434.8 N/mm² need 4.6 cm². The minimum
  // cross-section governs when it is larger.
  r.AsneuErf = std::max(std::abs(N / aCase.fyd_n) * 10, aLayer.A_min);
  const double sigma_v = Stress(N, r.Asvorh);
  // Uses the acting force alone. A governing minimum cross-section raises the required area but
  // not this stress, nor the basic length derived from it.
  const double sigma_n = Stress(N, r.Asneu);
  if (lap) {
    // -1 marks a lap without any existing steel area; the range test below turns it into an error.
    r.ErfAsDurchVorhAsv = r.Asvorh == 0 ? -1 : r.AsvorhErf / r.Asvorh;
    if (r.ErfAsDurchVorhAsv > 1 || r.ErfAsDurchVorhAsv < 0) error(Text(as1 ? 20000749 : 20000750));
  }
  r.AuslastungAsvorh = 100 * r.ErfAsDurchVorhAsv;
  U = std::max(U, r.AuslastungAsvorh);
  r.ErfAsDurchVorhAsn = r.Asneu == 0 ? 0 : r.AsneuErf / r.Asneu;
  if (r.ErfAsDurchVorhAsn > 1) error(Text(as1 ? 20000751 : 20000752));
  r.AuslastungAsneu = 100 * r.ErfAsDurchVorhAsn;
  U = std::max(U, r.AuslastungAsneu);

  // Without a bond strength no length exists.
  const double eta1 = aLayer.Eta1;
  // Both bond strengths are tested before leaving. The areas and steel utilisations found so far
  // stay in the result, but no lengths are filled in.
  bool bondOk = true;
  if (!(aDiameter.fbd_n > 0)) {
    error(Text(kTextBondNewMissing));
    bondOk = false;
  }
  if (lap && !(aCase.fbd_v > 0)) {
    error(Text(kTextBondOldMissing));
    bondOk = false;
  }
  if (!bondOk) return kInfinite;

  // 11. Basic anchorage lengths of the acting stress: sigma = N / As,prov already holds the
  // ratio As,req / As,prov.
  r.l_brqd_v = lap ? phi_v / 4 * sigma_v / (eta1 * aCase.fbd_v) : 0;
  // Diameter 12, stress 300 and bond strength 2.3 give 3 * 300 / 2.3 = 391.3 mm; moderate bond
  // with eta1 = 0.7 lengthens this to 559 mm.
  r.l_brqd_n = d / 4 * sigma_n / (eta1 * aDiameter.fbd_n);

  std::int32_t L = 0;
  if (lap) {
    // 14. Lap length l0 = a1 a2 a3 a5 a6 lb,rqd >= l0,min on both sides of the joint: a lap has
    // no a4 (welded transverse bars shorten an anchorage only).
    r.lb_eq_n = d / 4 * aCase.fyd_n / (eta1 * aDiameter.fbd_n) * r.alp_1_n;
    // The minimum starts from the full design strength, not the acting stress, so a lightly loaded
    // bar keeps a useful lap. With lb_eq_n = 567.1, alp_6_n = 1.5 and d = 12 the three values are
    // 255.2, 180 and 200, so 255.2 governs. AlphaLb of the product applies to the new bars only.
    r.l0_min_n = std::max({0.3 * r.alp_6_n * r.lb_eq_n, 15 * d, 200.0}) * aDiameter.AlphaLb;
    r.l0_n = std::max(r.alp_1_n * Alpha235(r.alp_2_n, r.alp_3_n, r.alp_5_n) * r.alp_6_n * r.l_brqd_n, r.l0_min_n);
    r.lb_eq_v = phi_v / 4 * aCase.fyd_v / (eta1 * aCase.fbd_v) * r.alp_1_v;
    r.l0_min_v = std::max({0.3 * r.alp_6_v * r.lb_eq_v, 15 * phi_v, 200.0});
    r.l0_v = std::max(r.alp_1_v * Alpha235(r.alp_2_v, r.alp_3_v, r.alp_5_v) * r.alp_6_v * r.l_brqd_v, r.l0_min_v);
    // Offset of the lapped bars (of their own diameters, also for double bars); a clear
    // distance above 4 bar diameters lengthens the lap by the excess.
    const bool vertical = FAnschlusstyp == aFigure1 || FAnschlusstyp == aFigure3 || FAnschlusstyp == aFigure5;
    const double e_z = vertical ? std::abs((FC_neu + d / 2) - (aCase.C_alt + d_v / 2)) : 0;
    double e_y = 0;
    if (!aLayer.InAxis) {
      // In a wall, or when one count is odd and the other even, the offset is half the wider
      // spacing: 200 and 150 give 100. Otherwise the outermost bars are compared; the sign does
      // not matter because the value is squared.
      if (wall || (n_v % 2 == 1) != (n_n % 2 == 1)) e_y = std::max(s_v, s_n) / 2.0;
      else e_y = (aCase.C_Seite_Alt + d_v / 2) - (FC_Seite_Neu + d / 2);
    }
    const double a = std::sqrt(e_y * e_y + e_z * e_z) - d / 2 - d_v / 2;
    const double limit = 4 * std::min(d, phi_v);
    // With 12 mm bars and an offset of 100 the clear distance is 88, the limit 48 and the addition
    // 40 mm. Touching or overlapping bars give a distance of at most 0 and add nothing.
    r.lZuschlag = limit < a ? a - limit : 0;
    L = CeilLength(std::max(r.l0_v, r.l0_n) + r.lZuschlag);
  } else {
    // 15. Anchorage length lbd = a1 a2 a3 a4 a5 lb,rqd >= lb,min.
    r.lb_eq_n = d / 4 * aCase.fyd_n / (eta1 * aDiameter.fbd_n) * r.alp_1_n * r.alp_4_n;
    // Compression doubles the share of the full-strength length: for lb_eq_n = 567.1 and d = 12
    // the minimum is 170.1 in tension and 340.3 in compression, before AlphaLb.
    r.lb_min_n = std::max({(tension ? 0.3 : 0.6) * r.lb_eq_n, 10 * d, 100.0}) * aDiameter.AlphaLb;
    // alp_1_n and alp_4_n are left out because both are 1 for the straight new bars without
    // transverse bars.
    r.l_bd = std::max(Alpha235(r.alp_2_n, r.alp_3_n, r.alp_5_n) * r.l_brqd_n, r.lb_min_n);
    // A layer with neither a tensile force nor a minimum cross-section takes the minimum length in
    // the figures that test this flag.
    const bool loaded = N > 0 || aLayer.A_min > 0;
    switch (FAnschlusstyp) {
      case aFigure1: L = as1 ? 0 : CeilLength(loaded ? r.l_bd : r.lb_min_n); break;
      case aFigure3:
      case aFigure4: L = CeilLength(r.l_bd); break;
      case aFigure5:
        // The first layer must also reach past the tensile-force line, so that length is added.
        // The second layer takes two thirds of its length: 300 becomes 200.
        L = as1 ? CeilLength(r.l_bd + aCase.LaengeZugkraftdeckung) : CeilLength((loaded ? r.l_bd : r.lb_min_n) / 1.5);
        break;
      default: L = 0;
    }
  }
  r.lu_as = L;

  // 17. Spacing of the new bars.
  if (s_n < 50 || 5 * d > s_n) error(Text(20000753, {Number(s_n)}));

  // The cover check needs this depth as well as the length, as the required cover may depend on
  // how deep the hole is.
  const std::int32_t t = GetBohrlochtiefe(as1, L);
  // 18. Cover for the drilling method (As2 of a tensile-force line has no drill hole).
  if (!(!as1 && FAnschlusstyp == aFigure5)) {
    const std::int32_t c_req = aCase.Product ? aCase.Product->Geterfc(d, aCase.Bohrverfahren, t) : 0;
    const double c_prov = GetVorhBetondeckung();
    if (c_req > c_prov) {
      error(Text(20000754, {Number(c_req)}));
      // A required cover of 50 with 40 provided gives 125 per cent; the guard avoids dividing by a
      // cover of 0.
      U = std::max(U, c_prov > 0 ? c_req * 100.0 / c_prov : kInfinite);
    }
  }
  // 19. Depth limit.
  const double ratio = aDiameter.l_max > 0 ? static_cast<double>(t) / aDiameter.l_max : (t > 0 ? kInfinite : 0);
  if (ratio > 1) error(Text(20000755));
  // A hole of 720 mm with 600 permitted gives 120 per cent, so too deep a hole also ends the
  // spacing search.
  U = std::max(U, 100 * ratio);
  // 20.
  (as1 ? FRebarParameter->lue_As1 : FRebarParameter->lue_As2) = L;
  // Despite its name this holds the depth needed here, not the permitted maximum. The length
  // stored in the parameters just above is overwritten by each check that gets this far, so the
  // last one wins.
  r.lmaxBohrlochtiefe = t;
  r.lmassg = L;
  // 21. Slenderness of the drill hole.
  if (t > 100 * d) {
    error(Text(20000756));
    // The ratio is above 100 whenever this branch is taken, so it counts directly as a failing
    // utilisation.
    U = std::max(U, t / d);
  }
  return U;
}

// Checks a single result with freshly read inputs and makes no spacing search. The caller must
// have set the layer type and diameter in aResult; everything else in it is replaced.
double TRebarCalculation::CalcResult(TRebarResult& aResult, std::optional<std::int32_t> aTrialSpacing) {
  CheckInit();
  TRebarCurrentCaseScope scope({FRebarParameter, FMaterial, FProducts});
  const TCase c = ReadCase();
  return Check(c, ReadLayer(c, aResult.LayerType), ReadDiameter(c, aResult.Durchmesser), aResult, aTrialSpacing);
}

// --- the driver ----------------------------------------------------------------------------

void TRebarCalculation::Calc() {
  CheckInit();
  // The products and grades read the concrete class and combination of the case calculated.
  TRebarCurrentCaseScope scope({FRebarParameter, FMaterial, FProducts});
  // Cleared before the grades are checked, so a missing grade leaves empty lists instead of
  // results from an earlier run.
  FResultsAs1->Clear();
  FResultsAs2->Clear();
  const TCase c = ReadCase();
  if (!CheckSteel(c, *FPlausibilities)) return;
  CalcLayer(c, TLayerType::ltAs1, *FResultsAs1);
  CalcLayer(c, TLayerType::ltAs2, *FResultsAs2);
}

void TRebarCalculation::CalcLayer(const TCase& aCase, TLayerType aLayer, TRebarResultList& aResults) {
  const TLayer layer = ReadLayer(aCase, aLayer);
  for (double d : SplitDiameters(FSteel->GetInitialNewSteelDMs())) {
    // The result joins the list before it is checked, so a diameter that fails still appears with
    // its errors.
    TRebarResult& result = *aResults.NewResult(aLayer, d);
    const TDiameter diameter = ReadDiameter(aCase, d);
    // A beam or column derives its spacing from the bar count, so only a wall or slab without a
    // given spacing needs the search.
    if (!FWandDecke || layer.SpacingGiven) {
      Check(aCase, layer, diameter, result, std::nullopt);
      continue;
    }
    // The largest spacing that passes: from 5 d (at least 50) upwards; when the closest spacing
    // fails, from 10 d, since a wider spacing may lower the coefficients enough.
    auto trial = [&](std::int32_t s) { return Check(aCase, layer, diameter, result, s); };
    // Diameter 12 starts at 60 mm; diameter 8 would give 40 and is lifted to 50.
    const std::int32_t smallest = ClampToInt(std::ceil(5 * d));
    std::int32_t s = std::max(smallest, 50);
    double u = trial(s);
    if (u > 100) {
      s = std::max(ClampToInt(std::ceil(10 * d)), 50);
      u = trial(s);
    }
    // Stops at the first spacing that fails; a wider one that might pass again is not tried. With
    // 1 mm steps this can take several hundred checks per diameter.
    while (u <= 100) {
      if (++s > kMaxSpacing) break;
      u = trial(s);
    }
    // When the loop has run, s is one past the last passing spacing, or 1001 at the end of the
    // range. Since each check overwrites the result, s - 1 is checked again to leave its values
    // behind.
    trial(std::max(s - 1, smallest));
  }
}

// --- coefficients --------------------------------------------------------------------------

double TRebarCalculation::GetEta1(TVerbundbereich aBond) { return aBond == TVerbundbereich::vbMaeszig ? 0.7 : 1.0; }

// Decisive cover: the smallest of half the clear spacing, cover and side cover for straight bars.
// Spacing 150 and diameter 12 give half a clear spacing of 69. Hooks ignore the normal cover,
// loops everything but it.
double TRebarCalculation::GetCd(TFormbeiwertEC aShape, double aPhi, double c, double c1, double s) {
  const double a = (s - aPhi) / 2;
  switch (aShape) {
    case TFormbeiwertEC::fbgerade: return std::min({a, c, c1});
    case TFormbeiwertEC::fbWinkelhaken:
    case TFormbeiwertEC::fbHaken: return std::min(a, c1);
    default: return c;  // loop
  }
}

double TRebarCalculation::GetAlpha1(bool aTension, TFormbeiwertEC aShape, double aPhi, double c, double c1,
                                    double s) {
  if (!aTension || aShape == TFormbeiwertEC::fbgerade) return 1.0;
  // A bent bar in tension gains only with more than three diameters of cover: at 12 mm, 36 gives
  // 1.0 and 37 gives 0.7.
  return GetCd(aShape, aPhi, c, c1, s) <= 3 * aPhi ? 1.0 : 0.7;
}

double TRebarCalculation::GetAlpha2(bool aTension, TFormbeiwertEC aShape, double aPhi, double c, double c1,
                                    double s) {
  // No bar (diameter 0) has no cover effect to count on.
  if (!aTension || !(aPhi > 0)) return 1.0;
  const double cd = GetCd(aShape, aPhi, c, c1, s);
  const double k = aShape == TFormbeiwertEC::fbgerade ? 1.0 : 3.0;
  // A straight 12 mm bar with cd = 30 gets 1 - 0.15 * 18 / 12 = 0.775. A hook with the same cover
  // stays below three diameters and is held at 1.0.
  return Clamp(1 - 0.15 * (cd - k * aPhi) / aPhi, 0.7, 1.0);
}

double TRebarCalculation::GetAlpha4(TQuerstabkind aKind) { return aKind == TQuerstabkind::qsangeschweisst ? 0.7 : 1.0; }

double TRebarCalculation::GetAlpha5(bool aTension, double p) const {
  // A pressure of 5 gives 0.8, and 10 gives 0.6, which is held at 0.7. In aFigure1 the reduction
  // needs FDirekt.
  double value = aTension ? 1 - 0.04 * p : 1.0;
  if (FAnschlusstyp == aFigure1 && !FDirekt) value = 1.0;
  return Clamp(value, 0.7, 1.0);
}

double TRebarCalculation::Alpha235(double aAlpha2, double aAlpha3, double aAlpha5) {
  // Cover, confinement and transverse pressure together shorten a length by 30 per cent at most.
  return std::max(aAlpha2 * aAlpha3 * aAlpha5, 0.7);
}

// Up to 25 per cent lapped bars give 1.0, 50 per cent 1.41, and 100 per cent would give 2 and is
// held at 1.5.
double TRebarCalculation::GetAlpha6(double aPercentage) { return Clamp(std::sqrt(std::max(aPercentage, 0.0) / 25), 1.0, 1.5); }

double TRebarCalculation::GetVorhBetondeckung() const {
  switch (FAnschlusstyp) {
    case aFigure1:
    case aFigure5: return FWandDecke ? FC_neu : std::min(FC_neu, FC_Seite_Neu);
    case aFigure2:
    case aFigure3:
    case aFigure4: return 1000;
    default: return 0;
  }
}

std::int32_t TRebarCalculation::GetBohrlochtiefe(bool aAs1, std::int32_t l) const {
  // Added in 64 bits because a length already limited to the 32-bit maximum would overflow with
  // the face cover on top.
  const std::int64_t withFace = std::int64_t{l} + FC_Stirn_Alt;
  switch (FAnschlusstyp) {
    case aFigure1: return aAs1 ? ClampToInt(withFace) : l;
    case aFigure2: return ClampToInt(withFace);
    case aFigure3:
    case aFigure4: return l;
    case aFigure5: return aAs1 ? l : 0;
    default: return 0;
  }
}

// A diameter between two steps takes the lower one: 18 gives 800. Anything below 10 gives 400.
std::int32_t TRebarCalculation::GetStandardBohrlochtiefe(double aDM) {
  if (aDM >= 20) return 1000;
  if (aDM >= 16) return 800;
  if (aDM >= 14) return 700;
  if (aDM >= 12) return 600;
  if (aDM >= 10) return 500;
  return 400;
}

}  // namespace rebar::model
