// The product values, resistance models and static verification steps of the TR 029
// calculation. A partial factor or resistance the product does not give makes a verification
// impossible (negative utilisation): it never reads as passed.

#include "engines/tr029/calc_tr029.h"

#include "calc/calc_parameter_tr029.h"
#include "calc/nachweise_tr029.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "engines/common/calc_shared.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/duebel_tr029.h"
#include "model/formula/calc_formula.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace engines::tr029 {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;

using common::kLoadLimit;

// Returns 0 when a strength is missing, which SteelFactor turns into an error instead of a usable
// factor. With fyk 640 and fuk 800 the result is 1.5; with fyk 500 and fuk 550 the ratio gives
// 1.32, so the floor of 1.4 applies.
double TCalcTR029::GammaMsNAusStahl(double fyk, double fuk) {
  return fyk == 0.0 || fuk == 0.0 ? 0.0 : std::max(1.4, 1.2 * fuk / fyk);
}

double TCalcTR029::GammaMsVAusStahl(double fyk, double fuk) {
  if (fyk == 0.0 || fuk == 0.0) return 0.0;
  // The 1e-6 margins keep a steel that lies exactly on a bound out of the 1.5 branch despite
  // rounding: fyk 640 with fuk 800 has a ratio of 0.8 and gets max(1.25, 1.25) = 1.25, while fyk
  // 900 with fuk 1000 gets 1.5.
  if (fuk > 800.0 + 1e-6 || fyk / fuk > 0.8 + 1e-6) return 1.5;
  return std::max(1.25, fuk / fyk);
}

// Sorts aLocal in place and copies its last entry into aTarget, so the result does not depend on
// the lifetime of the caller's working list. The returned pointer refers to the copy; an empty
// list adds nothing and gives null.
calc::TCustomNachweis* TCalcTR029::AddGoverning(calc::TNachweisList& aLocal, calc::TNachweisList& aTarget) {
  if (aLocal.IsEmpty()) return nullptr;
  aLocal.Sort(calc::TNachweisComparer());
  calc::TCustomNachweis* g = aLocal.Last();
  // The copy is created from the run-time class of the governing step, so Assign works between two
  // objects of the same derived type.
  calc::TCustomNachweis* copy = aTarget.AddNew(g->ClassType());
  copy->Assign(*g);
  return copy;
}

// ---------------------------------------------------------------- product values

double TCalcTR029::SteelFactor(double aStored, double (*aFromSteel)(double fyk, double fuk)) {
  const model::TDuebel_TR029& d = *Duebel();
  // A factor stored with the product takes precedence; the steel strengths are consulted just when
  // the stored value is 0.
  const double g = aStored != 0.0 ? aStored : aFromSteel(d.fyk(), d.fuk());
  // The 0 is still returned after the flag is set, so the calling step also reports itself as not
  // possible.
  if (g == 0.0) FHasError = true;
  return g;
}

// The three steel factors differ in the stored product value. The two shear factors, without and
// with lever arm, share the same fallback from fyk and fuk.
double TCalcTR029::GetGammaMsN() { return SteelFactor(Duebel()->GammaMs(), GammaMsNAusStahl); }
double TCalcTR029::GetGammaMsV() { return SteelFactor(Duebel()->GammaMsq(), GammaMsVAusStahl); }
double TCalcTR029::GetGammaMsVM() { return SteelFactor(Duebel()->GammaMsqm(), GammaMsVAusStahl); }

namespace {
enum class TInstFactor { Mc, Mp, Msp };

// Picks one of three partial factors, either from the entry for the drilling and cleaning method
// or, if the product has no such list, from the product itself. Both sources supply a dry and a
// water-filled value.
double InstallationFactor(const model::TDuebel_TR029& d, const calc::TCalcParameterTR029& p, TInstFactor aKind) {
  const bool wet = common::IsWaterFilled(p);
  double dry = 0.0, water = 0.0;
  const common::TInstallationEntry entry = common::GetInstallationEntry(d, p);
  if (entry.HasList) {
    const model::TBohrverfahren_Reinigungstyp* e = entry.Entry;
    // A list without a matching entry means the product does not cover this installation. The 0
    // makes Utilisation report the factor as missing; falling back to the product-wide factors
    // would hide that.
    if (!e) return 0.0;
    switch (aKind) {
      case TInstFactor::Mc: dry = e->Gamma_Mc(); water = e->Gamma_McWaterfilled(); break;
      case TInstFactor::Mp: dry = e->Gamma_Mp(); water = e->Gamma_MpWaterfilled(); break;
      case TInstFactor::Msp: dry = e->Gamma_Msp(); water = e->Gamma_MspWaterfilled(); break;
    }
  } else {
    switch (aKind) {
      case TInstFactor::Mc: dry = d.GammaMc(); water = d.GammaMc_Wassergefuellt(); break;
      case TInstFactor::Mp: dry = d.GammaMp(); water = d.GammaMp_Wassergefuellt(); break;
      case TInstFactor::Msp: dry = d.GammaMsp(); water = d.GammaMsp_Wassergefuellt(); break;
    }
  }
  // γMp of a water-filled hole counts when non-zero, the others when positive.
  const bool useWater = aKind == TInstFactor::Mp ? water != 0.0 : water > 0.0;
  // A wet hole without a water-filled factor uses the dry one: dry 1.5 and water 0 give 1.5. A
  // negative water-filled γMp is passed on, and Utilisation then rejects it rather than the dry
  // value masking it.
  return wet && useWater ? water : dry;
}
}  // namespace

double TCalcTR029::GetGammaMc() const { return InstallationFactor(*Duebel(), ParameterTR029(), TInstFactor::Mc); }
double TCalcTR029::GetGammaMp() const { return InstallationFactor(*Duebel(), ParameterTR029(), TInstFactor::Mp); }
double TCalcTR029::GetGammaMsp() const { return InstallationFactor(*Duebel(), ParameterTR029(), TInstFactor::Msp); }
double TCalcTR029::GetGammaMcV() const { return Duebel()->GammaMcq2(); }
double TCalcTR029::GetGammaMcp() const { return Duebel()->GammaMcpq(); }
double TCalcTR029::GetNRks() const { return Duebel()->Nrks(); }
double TCalcTR029::GetVRks() const { return Duebel()->Vrks(); }
// The division gives kN·m, which CalcStahlversagenVH needs to obtain kN after dividing by a lever
// arm in metres.
double TCalcTR029::GetMRks0() const { return Duebel()->Mrks0() / 1000.0; }

double TCalcTR029::GetStressDiameter() const {
  const model::TDuebel_TR029& d = *Duebel();
  // The mean of flank and core diameter needs both values, so a missing one leads back to the core
  // diameter. Core 10 and flank 11 give 10.5; with flank 0 the result is 10, not 5.
  if (d.Material() == model::TMaterialType::matBSt || d.Kerndurchmesser() == 0.0 || d.Flankendurchmesser() == 0.0)
    return d.Kerndurchmesser();
  return (d.Flankendurchmesser() + d.Kerndurchmesser()) / 2.0;
}

// Looks at the current product first and then at its partner. The cast gives null for an absent
// partner as well as for one of another type, so callers must expect null; CalcTauRk does.
const model::TDuebel_TR029* TCalcTR029::GetDuebelByBetontyp(model::TBetonType aBetonType) const {
  const model::TDuebel_TR029* d = Duebel();
  if (d->Betontype() == aBetonType) return d;
  const auto* partner = dynamic_cast<const model::TDuebel_TR029*>(d->PartnerDuebel());
  if (partner && partner->Betontype() == aBetonType) return partner;
  return nullptr;
}

void TCalcTR029::GetCcrSpScrSp(double& aScrSp, double& aCcrSp) const {
  const model::TDuebel_TR029& d = *Duebel();
  const double h = CalcParameter().FGeometry->FMember->FThickness;
  // The formula engine reads "," and "." alike, whatever the process's number settings.
  model::TCalcFormulaClass& f = model::GetCalcFormula();
  // The edge distance has to be computed first because the spacing formula takes it as an input.
  aCcrSp = f.ccrsp(d.ccrsp(), FEinschraubtiefe, h, d.GetDurchmesserMetricAsFloat(), 0.0, 0.0, 0.0);
  aScrSp = f.scrsp(d.scrsp_h(), aCcrSp, FEinschraubtiefe);
}

double TCalcTR029::GetPsiC() const {
  const calc::TCalcParameterConcrete& c = *ParameterTR029().FConcrete;
  using W = model::TWuerfelZylinderType;
  // For a custom strength class stated on one of these three specimen sizes, the factor is looked
  // up with FFck. Every other case uses the cube strength.
  if (c.FFestigkeitsklasse == model::TMemberStrengthClassType::msc_Custom &&
      (c.FWuerfelZylinderGroesse == W::wzt200_200_200 || c.FWuerfelZylinderGroesse == W::wzt150_300 ||
       c.FWuerfelZylinderGroesse == W::wzt100_200))
    return Duebel()->GetPsiBetonfck(c.FFck);
  return Duebel()->GetPsiBeton(c.FFck_cube);
}

// ---------------------------------------------------------------- resistance models

void TCalcTR029::ConeGeometry(calc::TCustomNachweisBetonausbruch& v, const TSchnittkraefte& aSet) const {
  const double hef = FEinschraubtiefe;
  // Characteristic spacing and edge distance of the full cone: an embedment of 100 gives 300 and
  // 150. The _ETA fields keep these values even if the member turns out to be narrow.
  const double scr = 3.0 * hef, ccr = 1.5 * hef;
  v.Fhef = hef;
  v.Fscr_N_ETA = scr;
  v.Fccr_N_ETA = ccr;
  double cmax = 0.0;
  // The call also fills cmax, so it must run before cmax is stored or used below. More than two
  // edges within ccr make the member narrow.
  v.FSchmalesBauteil =
      aSet.GetAnzahlRaender(ccr, CalcParameter().FGeometry->FMember->GetMemberRect(0.0), cmax) > 2;
  v.FCmax = cmax;
  v.FSmax = GetSmax(aSet, scr);
  if (v.FSchmalesBauteil) {
    // Shrinks the embedment so that the cone fits the member. With hef 200, FSmax 150 and cmax
    // 180, the ratios are 150/600 = 0.25 and 180/300 = 0.6; hef becomes 120, the spacing 360 and
    // the edge distance 180, which equals cmax.
    const double hef_ = hef * std::max(v.FSmax / scr, cmax / ccr);
    v.Fhef = hef_;
    v.Fscr_N = scr * hef_ / hef;
    v.Fccr_N = ccr * hef_ / hef;
  } else {
    v.Fscr_N = scr;
    v.Fccr_N = ccr;
  }
}

// The tension cone step gets its geometry through this method, whereas PryoutParts calls
// ConeGeometry directly. A change made here therefore does not reach the pryout resistance.
void TCalcTR029::CalcGeometrieBetonausbruch(calc::TCustomNachweisBetonausbruch& v, const TSchnittkraefte& aSet) {
  ConeGeometry(v, aSet);
}

// Shared by concrete cone and splitting, which differ in the distances they pass in. The caller
// must have set v.Fhef beforehand, since the basic resistance reads it, and applies its own extra
// factors to the returned value.
double TCalcTR029::CalcNRkc(const TSchnittkraefte& aSet, calc::TCustomNachweisBeton& v, double aCcr, double aScr) {
  v.SetNachweisGefuehrt(true);
  v.Fk1 = GetK1Betonausbruch(IsCracked());
  v.Ffck_cube = ParameterTR029().FConcrete->FFck_cube;
  // The division by 1000 turns N into kN. With a k1 of 7.2, a cube strength of 25 and an embedment
  // of 100, the result is 7.2 · 5 · 1000 / 1000 = 36 kN.
  v.FNrkc0 = v.Fk1 * std::sqrt(v.Ffck_cube) * std::pow(v.Fhef, 1.5) / 1000.0;
  // Both areas are divided by 100, from mm² to cm², so their ratio is unaffected. Changing the
  // scale of one of them would distort the resistance by that factor.
  v.FAcn0 = aScr * aScr / 100.0;
  v.FAcn = Calc_Acn_ProjectedArea(aSet, aScr) / 100.0;
  v.FPsisn = Calc_PsiSN(aSet, v.FCmin, aCcr);
  v.FPsiren = GetPsiReN(v.FIsCalcedPsiRen);
  v.FPsiecn = CalcPsiEcN(aSet, aScr, v.FeNx, v.FeNy, v.FPsiecnx, v.FPsiecny);
  return v.FNrkc0 * v.FAcn / v.FAcn0 * v.FPsisn * v.FPsiren * v.FPsiecn;
}

// Sets the bond strengths and the characteristic distances for the full embedment. It must run
// before CalcNRkp, which reads these values and may scale the distances in place; calling it again
// restores the starting state.
void TCalcTR029::CalcTauRk(calc::TCustomNachweisHerausziehenBetonausbruch& v) {
  // CalcNRkp sets this flag to true but does not clear it, so the reset belongs here.
  v.FSchmalesBauteil = false;
  const calc::TCalcParameterTR029& p = ParameterTR029();
  const bool wet = common::IsWaterFilled(p);
  auto tau = [&](const model::TDuebel_TR029& d, double& aValue) {
    // The range that covers both service temperatures, the one the host's checks found.
    const model::TTemperaturbereichTR029* r =
        d.Temperaturbereiche().GetTemperaturbereich(p.FShortTimeTemperature, p.FLongTimeTemperature);
    // Without a matching range aValue stays untouched, so each caller has to provide its own
    // default or fallback.
    if (!r) return false;
    aValue = wet ? r->TauRk_Wassergefuellt() : r->TauRk_Trocken();
    return true;
  };
  // Without a range for the temperature the bond strength is 0: the step reports it missing.
  v.FTauRk = 0.0;
  tau(*Duebel(), v.FTauRk);
  const model::TDuebel_TR029* ucr = GetDuebelByBetontyp(model::TBetonType::btUngerissen);
  // If there is no product for uncracked concrete, or it has no range for these temperatures, the
  // bond strength of the current product stands in for it.
  if (!ucr || !tau(*ucr, v.FTauRkUncrackedC20_25)) v.FTauRkUncrackedC20_25 = v.FTauRk;
  const double hef = FEinschraubtiefe;
  v.Fhef = hef;
  const double d = Duebel()->GetDurchmesserMetricAsFloat();
  // The spacing depends on the uncracked bond strength but is capped at three times the embedment.
  // With d 12, hef 100 and a strength of 7.5, it is min(300, 240) = 240 and the edge distance 120;
  // a strength of 12 would give about 304, so the cap of 300 applies.
  v.Fscr_Np = std::min(3.0 * hef, 20.0 * d * std::sqrt(v.FTauRkUncrackedC20_25 / 7.5));
  v.Fccr_Np = v.Fscr_Np / 2.0;
}

void TCalcTR029::CalcNRkp(calc::TCustomNachweisHerausziehenBetonausbruch& v, const TSchnittkraefte& aSet,
                          bool aShearEccentricity) {
  const double hef = FEinschraubtiefe;
  // Without a bond strength (no range for the temperature, or a τRk of 0) there is no
  // resistance: N_Rk,p stays 0, which the step reports as missing, rather than 0 · 0/0.
  if (!(v.FTauRk > 0.0)) {
    v.FEinschraubtiefe = hef;
    v.FDurchmesser = GetDnom();
    v.FNrkp = 0.0;
    v.FGammaMp = GetGammaMp();
    return;
  }
  double cmax = 0.0;
  if (aSet.GetAnzahlRaender(v.Fccr_Np, CalcParameter().FGeometry->FMember->GetMemberRect(0.0), cmax) > 2) {
    v.FCMax = cmax;
    v.FSchmalesBauteil = true;
    // Same reduction as for the concrete cone, but measured against the bond distances. With hef
    // 100, spacing 240, edge distance 120, largest anchor spacing 60 and cmax 90, r is max(0.25,
    // 0.75) = 0.75; this leaves an embedment of 75, a spacing of 180 and an edge distance of 90.
    const double r = std::max(GetSmax(aSet, v.Fscr_Np) / v.Fscr_Np, cmax / v.Fccr_Np);
    v.Fhef = r * hef;
    // Uses the embedment reduced on the line before, and the edge distance then follows from the
    // reduced spacing. The three assignments must stay in this order.
    v.Fscr_Np = v.Fscr_Np * v.Fhef / hef;
    v.Fccr_Np = v.Fscr_Np / 2.0;
  }
  v.FEinschraubtiefe = hef;
  v.FDurchmesser = GetDnom();
  v.Ffck_cube = ParameterTR029().FConcrete->FFck_cube;
  v.FPsiBeton = GetPsiC();
  // Bond strength over the cylindrical surface of the anchor, in kN. Diameter 12, embedment 100,
  // strength 10 and a concrete factor of 1 give π · 12 · 100 · 10 / 1000 ≈ 37.7 kN. Fhef is the
  // reduced embedment here, while FEinschraubtiefe keeps the real one.
  v.FNrkp0 = std::numbers::pi * v.FDurchmesser * v.Fhef * v.FTauRk * v.FPsiBeton / 1000.0;
  v.FApn0 = v.Fscr_Np * v.Fscr_Np / 100.0;
  v.FApn = Calc_Acn_ProjectedArea(aSet, v.Fscr_Np) / 100.0;
  v.FPsisnp = Calc_PsiSN(aSet, v.FCMin, v.Fccr_Np);
  // Reads the diameter, concrete factor, cube strength, embedment and spacing from v, so it has to
  // follow all of those assignments.
  CalcPsiGNp(aSet, v);
  // Pryout of a group asks for the eccentricity of the shear load; the tension steps use that of
  // the tension load. Both write the same output fields.
  v.FPsiecnp = aShearEccentricity
                   ? CalcPsiEcNShear(aSet, v.Fscr_Np, v.FeNx, v.FeNy, v.FPsiecnpx, v.FPsiecnpy)
                   : CalcPsiEcN(aSet, v.Fscr_Np, v.FeNx, v.FeNy, v.FPsiecnpx, v.FPsiecnpy);
  v.FPsirenp = GetPsiReN(v.FIsCalcedPsiRen);
  v.FNrkp = v.FNrkp0 * (v.FApn / v.FApn0 * v.FPsisnp * v.FPsignp) * v.FPsiecnp * v.FPsirenp;
  v.FGammaMp = GetGammaMp();
}

void TCalcTR029::CalcPsiGNp(const TSchnittkraefte& aSet, calc::TCustomNachweisHerausziehenBetonausbruch& v) {
  const double s = GetSMittel(aSet, v.Fscr_Np);
  // The mean spacing is stored in both fields, so FSmax does not hold the largest spacing after
  // this call.
  v.FSmean = s;
  v.FSmax = s;
  v.Fk = IsCracked() ? 2.3 : 3.2;
  v.FN = aSet.Count();
  const double rn = std::sqrt(static_cast<double>(v.FN));
  const double ratio = v.FDurchmesser * v.FPsiBeton * v.FTauRk / (v.Fk * std::sqrt(v.Fhef * v.Ffck_cube));
  // The group factor grows with the root of the anchor count and falls as the bond is better used.
  // Four anchors with a ratio of 0.5 give 2 − 1 · 0.354 = 1.646; a ratio of 1 or more, or a single
  // anchor, gives 1.
  v.FPsignp0 = std::max(1.0, rn - (rn - 1.0) * std::pow(ratio, 1.5));
  // Fades the group effect out as the spacing grows. Starting from 1.646, a mean spacing of a
  // quarter of s_cr,Np gives 1.646 − 0.5 · 0.646 = 1.323, and at the full s_cr,Np nothing is left
  // but 1.
  v.FPsignp = std::max(1.0, v.FPsignp0 - std::sqrt(s / v.Fscr_Np) * (v.FPsignp0 - 1.0));
}

double TCalcTR029::GetPsiHSp(const calc::TCustomNachweisSpalten& v) const {
  // The thickness factor has a floor of 1 and a cap from twice the embedment, with the cap applied
  // last. For h 250, hmin 130 and hef 100, the thickness alone gives 1.55, but the cap
  // (200/130)^(2/3) limits it to 1.33.
  return std::min(std::max(1.0, std::pow(v.Fh / v.Fhmin, 2.0 / 3.0)), std::pow(2.0 * v.Fhef / v.Fhmin, 2.0 / 3.0));
}

// There are two independent ways to omit splitting: reinforcement that covers it in cracked
// concrete, or an anchor group with no edge within 1.2 times the distance in a member at least
// twice hmin thick. With an hmin of 130 the member must measure 260 or more.
bool TCalcTR029::SpaltenNichtErforderlich(const TSchnittkraefte& aSchnittkraefte, double aCcrSp) {
  const calc::TCalcParameterTR029& p = ParameterTR029();
  if (p.FReinforcement->FReinforcementSplitting && IsCracked()) return true;
  const int edges =
      aSchnittkraefte.GetAnzahlRaender(1.2 * aCcrSp, CalcParameter().FGeometry->FMember->GetMemberRect(0.0));
  return edges == 0 && 2.0 * CalcHminFormel(FEinschraubtiefe) <= p.FGeometry->FMember->FThickness;
}

// Prepares what group and single-anchor pryout have in common: it creates the two partial steps on
// first use and fills the cone part up to its reference area. The returned reference is owned by v
// and is valid as long as v keeps that part.
calc::TNachweisBetonausbruchTR029& TCalcTR029::PryoutParts(calc::TCustomNachweisPryoutQTR029& v,
                                                           const TSchnittkraefte& aSet) {
  if (!v.FNachweisBetonausbruch) v.FNachweisBetonausbruch = std::make_unique<calc::TNachweisBetonausbruchTR029>();
  if (!v.FNachweisHerausziehenBetonausbruch)
    v.FNachweisHerausziehenBetonausbruch = std::make_unique<calc::TNachweisHerausziehenBetonausbruchTR029>();
  calc::TNachweisBetonausbruchTR029& c = *v.FNachweisBetonausbruch;
  // Must precede the basic resistance, which uses the possibly reduced Fhef, and the reference
  // area, which uses Fscr_N.
  ConeGeometry(c, aSet);
  v.SetNachweisGefuehrt(true);
  c.Fk1 = GetK1Betonausbruch(IsCracked());
  c.Ffck_cube = ParameterTR029().FConcrete->FFck_cube;
  c.FNrkc0 = c.Fk1 * std::sqrt(c.Ffck_cube) * std::pow(c.Fhef, 1.5) / 1000.0;
  c.FAcn0 = c.Fscr_N * c.Fscr_N / 100.0;
  return c;
}

// Pryout resistance of the anchors acting together, from the cone and bond resistances under the
// shear's eccentricity. The partial factor is not set here; CalcPryoutGruppeOn adds it.
void TCalcTR029::CalcPryoutGruppeWiderstand(calc::TCustomNachweisPryoutQTR029& v, const TSchnittkraefte& aSet) {
  calc::TNachweisBetonausbruchTR029& c = PryoutParts(v, aSet);
  c.FPsisn = Calc_PsiSN(aSet, c.FCmin, c.Fccr_N);
  c.FPsiren = GetPsiReN(c.FIsCalcedPsiRen);
  c.FPsiecn = CalcPsiEcNShear(aSet, c.Fscr_N, c.FeNx, c.FeNy);
  c.FAcn = Calc_Acn_ProjectedArea(aSet, c.Fscr_N) / 100.0;
  c.FNrkc = c.FNrkc0 * c.FAcn / c.FAcn0 * c.FPsisn * c.FPsiren * c.FPsiecn;
  // Both parts are resistances of the anchors loaded in shear: the bond part, too, takes the
  // shear's eccentricity, over its own s_cr,Np.
  calc::TNachweisHerausziehenBetonausbruchTR029& p = *v.FNachweisHerausziehenBetonausbruch;
  CalcTauRk(p);
  CalcNRkp(p, aSet, true);
  v.FNRkp = p.FNrkp;
  v.FNRkc = c.FNrkc;
  v.Fk = Duebel()->k();
  // The weaker of the two parts governs: with k = 2, a bond part of 55 and a cone part of 40 give
  // 80.
  v.FVrkcp = v.Fk * std::min(v.FNRkp, v.FNRkc);
}

// Resistance of one anchor within aSet, used when the shear directions alternate. Unlike the group
// version, it stores the partial factor itself.
void TCalcTR029::CalcPryoutDuebelWiderstand(const TSchnittkraft& aAnchor, calc::TCustomNachweisPryoutQTR029& v,
                                            const TSchnittkraefte& aSet) {
  calc::TNachweisBetonausbruchTR029& c = PryoutParts(v, aSet);
  TSchnittkraefte single(false);
  single.Add(const_cast<TSchnittkraft*>(&aAnchor));
  // The edge factor is taken for this anchor alone, whereas the cone geometry behind Fccr_N was
  // determined from the whole set.
  c.FPsisn = Calc_PsiSN(single, c.FCmin, c.Fccr_N);
  c.FPsiren = GetPsiReN(c.FIsCalcedPsiRen);
  // Only this anchor's share of the projected area counts, since its neighbours use up the rest of
  // an overlapping cone.
  c.FAcn = Calc_Acn_SingleAnchor(aAnchor, aSet, c.Fscr_N) / 100.0;
  c.FPsiecn = 1.0;
  c.FNrkc = c.FNrkc0 * c.FAcn / c.FAcn0 * c.FPsisn * c.FPsiren;
  calc::TNachweisHerausziehenBetonausbruchTR029& p = *v.FNachweisHerausziehenBetonausbruch;
  CalcTauRk(p);
  CalcNRkp(p, aSet);
  // CalcNRkp has just included the eccentricity and group factors of the set. They do not apply to
  // one anchor, so they are set to 1 and the product is formed again; this must come after that
  // call or it would be overwritten.
  p.FPsiecnp = 1.0;
  p.FPsignp = 1.0;
  p.FNrkp = p.FNrkp0 * p.FApn / p.FApn0 * p.FPsisnp * p.FPsirenp;
  v.FNRkp = p.FNrkp;
  v.FNRkc = c.FNrkc;
  v.Fk = Duebel()->k();
  v.FVrkcp = v.Fk * std::min(v.FNRkp, v.FNRkc);
  v.FGammaMcp = GetGammaMcp();
  if (auto* d = calc::NachweisAs<calc::TNachweisPryoutDuebelTR029>(v)) d->FDuebelnummer = aAnchor.FDuebelIndex;
}

// ---------------------------------------------------------------- the step pattern

void TCalcTR029::NotPossible(calc::TCustomNachweis& v, const std::string& aReason) {
  v.SetCapacity(0.0);
  // The negative utilisation is the marker that other steps test: Utilisation leaves such a step
  // alone.
  v.Seteta(-1.0);
  const std::string text = "Verification not possible: " + aReason + ".";
  // Several anchors or load cases can fail for the same reason, so each text is kept once, in
  // order of first occurrence.
  if (std::find(FNotPossible.begin(), FNotPossible.end(), text) == FNotPossible.end()) FNotPossible.push_back(text);
}

// Common end of most steps: it turns load, resistance and partial factor into capacity and
// utilisation in percent. A load of 30 with a resistance of 60 and a factor of 1.5 gives a
// capacity of 40 and a utilisation of 75. Zero is tested first because it stands for a value the
// product lacks and gets a different message from a damaged one.
void TCalcTR029::Utilisation(calc::TCustomNachweis& v, double aLoad, double aResistance, double aGamma,
                             const std::string& aResistanceName, const std::string& aGammaName) {
  if (v.eta() < 0.0) return;  // already not possible (a seismic factor the product lacks)
  if (aGamma == 0.0) return NotPossible(v, "the product data lack " + aGammaName);
  if (aResistance == 0.0) return NotPossible(v, "the product data lack " + aResistanceName);
  // Damaged product data (a negative or non-finite value, or 0/0 in a formula) give no number.
  if (!(std::isfinite(aGamma) && aGamma > 0.0))
    return NotPossible(v, aGammaName + " is " + core::FormatGeneral(aGamma));
  if (!(std::isfinite(aResistance) && aResistance > 0.0))
    return NotPossible(v, aResistanceName + " is " + core::FormatGeneral(aResistance));
  v.SetCapacity(aResistance / aGamma);
  // The absolute value lets signed loads be passed in without producing a negative utilisation,
  // which would read as not possible.
  v.Seteta(std::fabs(aLoad) * 100.0 / v.Capacity());
  if (!std::isfinite(v.eta())) NotPossible(v, "the utilisation is " + core::FormatGeneral(v.eta()));
}

void TCalcTR029::CalcStahlversagen(TSchnittkraefte& aSet) {
  // With every anchor in compression the largest compression is verified (conservative).
  auto* v = FCurNachweisList->AddNew<calc::TNachweisStahlversagenTR029>();
  v->FNsdh = aSet.Nsdh_abs();
  // The step is already in the list at this point, so an unloaded group still leaves an entry,
  // though one not marked as performed.
  if (v->FNsdh <= kLoadLimit) return;
  v->SetNachweisGefuehrt(true);
  v->FNrks = GetNRks();
  v->FGammaMs = GetGammaMsN();
  Utilisation(*v, v->FNsdh, v->FNrks, v->FGammaMs, "NRk,s", "γMs (no fyk/fuk)");
}

// Body shared by the normal and the cracked bond step. The optional aReduce receives the finished
// characteristic resistance and replaces it before the utilisation is formed, so the stored FNrkp
// is the reduced one.
void TCalcTR029::CalcHerausziehenOn(calc::TCustomNachweisHerausziehenBetonausbruch& v, const TSchnittkraefte& aSet,
                                    bool aMassgebende, const TReduce& aReduce) {
  v.FNsdg = aSet.Nsdg();
  if (v.FNsdg > kLoadLimit) {
    v.SetNachweisGefuehrt(true);
    CalcTauRk(v);
    CalcNRkp(v, aSet);
    if (aReduce) v.FNrkp = aReduce(v, v.FNrkp);
    Utilisation(v, v.FNsdg, v.FNrkp, v.FGammaMp, "τRk for this temperature", "γMp for this drilling and cleaning");
    if (aMassgebende) v.FMassgebendeDuebel = aSet.GetDuebelIndicesAsString();
  } else {
    v.SetNachweisGefuehrt(false);
    v.Seteta(0.0);
  }
}

void TCalcTR029::CalcHerausziehenBetonausbruch(TSchnittkraefte& aSet) {
  auto v = std::make_unique<calc::TNachweisHerausziehenBetonausbruchTR029>();
  CalcHerausziehenOn(*v, aSet, false);
  FCurNachweisList->Add(std::move(v));
}

void TCalcTR029::CalcHerausziehenBetonausbruchGerissen(TSchnittkraefte& aSet) {
  auto v = std::make_unique<calc::TNachweisHerausziehenBetonausbruchGerissenTR029>();
  CalcHerausziehenOn(*v, aSet, true);
  FCurNachweisList->Add(std::move(v));
}

void TCalcTR029::CalcBetonausbruchOn(calc::TCustomNachweisBetonausbruch& v, const TSchnittkraefte& aSet,
                                     const TReduce& aReduce) {
  v.FNsdg = aSet.Nsdg();
  if (v.FNsdg > kLoadLimit) {
    CalcGeometrieBetonausbruch(v, aSet);
    // The distances passed in are those the geometry call on the line before has just written into
    // v.
    v.FNrkc = CalcNRkc(aSet, v, v.Fccr_N, v.Fscr_N);
    if (aReduce) v.FNrkc = aReduce(v, v.FNrkc);
    v.FGammaMc = GetGammaMc();
    Utilisation(v, v.FNsdg, v.FNrkc, v.FGammaMc, "NRk,c", "γMc for this drilling and cleaning");
    v.FMassgebendeDuebel = aSet.GetDuebelIndicesAsString();
  } else {
    v.SetNachweisGefuehrt(false);
    v.Seteta(0.0);
  }
}

void TCalcTR029::CalcBetonausbruch(TSchnittkraefte& aSet) {
  auto v = std::make_unique<calc::TNachweisBetonausbruchTR029>();
  CalcBetonausbruchOn(*v, aSet);
  FCurNachweisList->Add(std::move(v));
}

void TCalcTR029::CalcBetonausbruchGerissen(TSchnittkraefte& aSet) {
  auto v = std::make_unique<calc::TNachweisBetonausbruchGerissenTR029>();
  CalcBetonausbruchOn(*v, aSet);
  FCurNachweisList->Add(std::move(v));
}

void TCalcTR029::CalcSpalten(TSchnittkraefte& aSet) {
  CalcSpaltenOhneAlternative(aSet, false);
  // Relies on the splitting step being the last entry, so nothing may be appended between these
  // two calls.
  CalcGerisseneAlternative(*FCurNachweisList->Last(), aSet);
}

// Takes ownership of the step and appends it in every case, including without tension or where
// splitting need not be verified; those two are marked as not performed with a utilisation of 0.
void TCalcTR029::CalcSpaltenOn(std::unique_ptr<calc::TCustomNachweisSpalten> aV, TSchnittkraefte& aSet,
                               const TReduce& aReduce) {
  calc::TCustomNachweisSpalten& v = *aV;
  v.FNsdg = aSet.Nsdg();
  if (v.FNsdg > kLoadLimit) {
    double scr = 0.0, ccr = 0.0;
    GetCcrSpScrSp(scr, ccr);
    if (SpaltenNichtErforderlich(aSet, ccr)) {
      v.Seteta(0.0);
      v.SetNachweisGefuehrt(false);
    } else {
      v.Fscr_sp = scr;
      v.Fccr_sp = ccr;
      v.Fhef = FEinschraubtiefe;
      v.Fh = CalcParameter().FGeometry->FMember->FThickness;
      v.Fhmin = CalcHminFormel(FEinschraubtiefe);
      // GetPsiHSp reads Fh, Fhmin and Fhef from v, and CalcNRkc below also needs Fhef, so these
      // fields must be filled first. Splitting uses the full embedment, without the narrow-member
      // reduction.
      v.FPsihsp = GetPsiHSp(v);
      v.FNrksp = CalcNRkc(aSet, v, ccr, scr) * v.FPsihsp;
      if (aReduce) v.FNrksp = aReduce(v, v.FNrksp);
      v.FGammaMsp = GetGammaMsp();
      Utilisation(v, v.FNsdg, v.FNrksp, v.FGammaMsp, "NRk,sp", "γMsp for this drilling and cleaning");
      v.SetNachweisGefuehrt(true);
      v.FMassgebendeDuebel = aSet.GetDuebelIndicesAsString();
    }
  } else {
    v.Seteta(0.0);
    v.SetNachweisGefuehrt(false);
  }
  FCurNachweisList->Add(std::move(aV));
}

void TCalcTR029::CalcGerisseneAlternative(const calc::TCustomNachweis& v, TSchnittkraefte& aSet) {
  // In uncracked concrete with splitting reinforcement the partner's cracked data may carry
  // the load instead (the pruning keeps one of the two); a seismic splitting step does the same
  // with the static cracked verifications.
  calc::TCalcParameterConcrete& concrete = *ParameterTR029().FConcrete;
  // A splitting step that was not possible has a utilisation of −1 and therefore does not trigger
  // the alternative.
  if (v.eta() > CalcParameter().FUtilisationMax && concrete.FTyp == model::TBetonType::btUngerissen &&
      Duebel()->PartnerDuebel() && ParameterTR029().FReinforcement->FReinforcementSplitting) {
    // The concrete type is switched in the shared parameters so that the next two steps calculate
    // as cracked. It has to be set back afterwards, because later steps read the same object.
    concrete.FTyp = model::TBetonType::btGerissen;
    CalcBetonausbruchGerissen(aSet);
    CalcHerausziehenBetonausbruchGerissen(aSet);
    concrete.FTyp = model::TBetonType::btUngerissen;
  }
}

void TCalcTR029::CalcStahlversagenV(TSchnittkraefte& aSet) {
  auto* v = FCurNachweisList->AddNew<calc::TNachweisStahlversagenVTR029>();
  v->FVsdh = aSet.Vsdh();
  if (v->FVsdh <= kLoadLimit) return;
  v->SetNachweisGefuehrt(true);
  v->FVrks = GetVRks();
  v->FGammaMs = GetGammaMsV();
  // The two checks stand before the division, as this step computes its capacity itself instead of
  // calling Utilisation.
  if (v->FGammaMs == 0.0) return NotPossible(*v, "the product data lack γMs (no fyk/fuk)");
  if (v->FVrks == 0.0) return NotPossible(*v, "the product data lack VRk,s");
  // The reduction needs both more than one anchor and a product that asks for it. A resistance of
  // 50 with a factor of 1.25 then gives 0.8 · 50 / 1.25 = 32 instead of 40.
  v->FAbminderung = aSet.Count() > 1 && Duebel()->AbminderungStahlversagenQuer();
  v->fk2 = v->FAbminderung ? 0.8 : 1.0;
  v->SetCapacity(v->fk2 * v->FVrks / v->FGammaMs);
  v->Seteta(v->FVsdh * 100.0 / v->Capacity());
}

void TCalcTR029::CalcStahlversagenVH(TSchnittkraefte& aSet) {
  const calc::TCalcParameterAnchorGroup& group = *CalcParameter().FGeometry->FAnchorGroup;
  using B = model::TDuebelBiegungType;
  const B kind = group.FDuebelBiegung;
  const double d = Duebel()->GetDurchmesserMetricAsFloat();
  if (kind != B::dbtUnterfuetterung && kind != B::dbtAbstandOhneKlemmung && kind != B::dbtAbstandMitKlemmung &&
      kind != B::dbtOhneUnterfuetterung && kind != B::dbtBiegung)
    return;
  // With this kind, bending counts only if the distance exceeds both 3 and half the diameter. For
  // d 12, a distance of 5 is not enough, but 7 is. On these early returns no entry is added to the
  // result list.
  if (kind == B::dbtUnterfuetterung && !(group.FMountingDistance > 3.0 && group.FMountingDistance > d / 2.0)) return;
  calc::TNachweisList local;
  for (const TSchnittkraft* a : aSet) {
    auto* v = local.AddNew<calc::TNachweisStahlversagenVHTR029>();
    v->FVsdh = a->V();
    if (v->FVsdh <= kLoadLimit) continue;
    v->SetNachweisGefuehrt(true);
    v->FMrks0 = GetMRks0();
    v->FNsd = a->FN;
    const double nrks = GetNRks(), gamma = GetGammaMsN();
    if (nrks != 0.0 && gamma != 0.0) {
      v->FNrds = nrks / gamma;
      v->FBetaN_s = std::fabs(v->FNsd) / v->FNrds;
    }
    v->FGammaMs = GetGammaMsVM();
    v->FAlphaM = group.FAlphaM;
    v->Fe = GetHebelarm(d);
    // The tension alone exceeds the steel's capacity, so no bending resistance remains. The
    // infinite utilisation marks a failed verification, as opposed to the −1 of an impossible one,
    // and CalcInteraktion tests for it.
    if (v->FBetaN_s > 1.0) {
      v->FMrks = 0.0;
      v->FVrksh = 0.0;
      v->SetCapacity(0.0);
      v->Seteta(std::numeric_limits<double>::infinity());
      continue;
    }
    // Tension uses up part of the bending resistance: 20 against a design resistance of 50 leaves
    // 60 % of it.
    v->FMrks = (1.0 - v->FBetaN_s) * v->FMrks0;
    // A lever arm of 0 leaves no bending resistance to compute: not possible, no division.
    if (!(v->Fe > 0.0)) {
      NotPossible(*v, "the lever arm of the shear with lever arm is 0");
      continue;
    }
    // The lever arm is converted from mm to m. A factor of 2, a moment of 0.06 kN·m and an arm of
    // 30 mm give 4 kN.
    v->FVrksh = v->FAlphaM * v->FMrks / (v->Fe / 1000.0);
    Utilisation(*v, v->FVsdh, v->FVrksh, v->FGammaMs, "MRk,s0", "γMs (no fyk/fuk)");
  }
  AddGoverning(local, *FCurNachweisList);
}

void TCalcTR029::CalcPryoutGruppe(TSchnittkraefte& aSet) {
  CalcPryoutGruppeOn(std::make_unique<calc::TNachweisPryoutGruppeTR029>(), aSet);
}

void TCalcTR029::CalcPryoutGruppeOn(std::unique_ptr<calc::TCustomNachweisPryoutQTR029Group> aV,
                                    const TSchnittkraefte& aSet, const TReduce& aReduce) {
  // Complements the opposite test in CalcPryoutDuebelOn: for a given set, one of the two methods
  // does the work and the other adds nothing.
  if (aSet.GetIsShearAlternating()) return;
  calc::TCustomNachweisPryoutQTR029Group& v = *aV;
  v.FVsdg = aSet.VSdg();
  if (v.FVsdg == 0.0) {
    v.SetNachweisGefuehrt(false);
    v.Seteta(0.0);
  } else {
    v.SetNachweisGefuehrt(true);
    CalcPryoutGruppeWiderstand(v, aSet);
    if (aReduce) v.FVrkcp = aReduce(v, v.FVrkcp);
    v.FGammaMcp = GetGammaMcp();
    Utilisation(v, v.FVsdg, v.FVrkcp, v.FGammaMcp, "VRk,cp", "γMcp");
    v.FMassgebendeDuebel = aSet.GetDuebelIndicesAsString();
  }
  FCurNachweisList->Add(std::move(aV));
}

void TCalcTR029::CalcPryoutDuebel(TSchnittkraefte& aSet) {
  CalcPryoutDuebelOn(calc::TNachweisPryoutDuebelTR029::StaticClass(), aSet);
}

void TCalcTR029::CalcPryoutDuebelOn(const calc::TNachweisClassInfo& aClass, const TSchnittkraefte& aSet,
                                    const TReduce& aReduce) {
  if (!aSet.GetIsShearAlternating()) return;
  calc::TNachweisList local;
  for (const TSchnittkraft* a : aSet) {
    // The cast is unchecked, so aClass must create a type derived from TNachweisPryoutDuebelTR029.
    auto* v = static_cast<calc::TNachweisPryoutDuebelTR029*>(local.AddNew(aClass));
    v->FVsdh = a->V();
    // An unloaded anchor keeps its entry in the local list, so a set without shear still yields
    // one unperformed step.
    if (v->FVsdh <= kLoadLimit) continue;
    CalcPryoutDuebelWiderstand(*a, *v, aSet);
    if (aReduce) v->FVrkcp = aReduce(*v, v->FVrkcp);
    Utilisation(*v, v->FVsdh, v->FVrkcp, v->FGammaMcp, "VRk,cp", "γMcp");
  }
  AddGoverning(local, *FCurNachweisList);
}

void TCalcTR029::CalcBetonkantenbruch(calc::TSchnittkraftList& aSchnittkraftList) {
  CalcBetonkantenbruchOn(calc::TNachweisBetonkantenbruchTR029::StaticClass(), aSchnittkraftList);
}

// Verifies each row of anchors parallel to an edge on its own. All performed rows are kept in
// FCurrentBetonkantenList, and a copy of the governing one goes into the result list.
void TCalcTR029::CalcBetonkantenbruchOn(const calc::TNachweisClassInfo& aClass,
                                        calc::TSchnittkraftList& aSchnittkraftList, const TReduce& aReduce) {
  // This list borrows its entries: ownership of each step moves to FCurrentBetonkantenList below,
  // so this one must not delete them.
  calc::TNachweisList local(false);
  for (TSchnittkraefte* edge : aSchnittkraftList) {
    if (edge->SKType()->SKNachweisType() != calc::TSKNachweisType::skEdge) continue;
    const std::unique_ptr<TSchnittkraefte> shear = GetSchnittkraefteQuer(*edge);
    calc::TSchnittkraftList rows;
    SplitRowsByEdgeDistance(*shear, rows);
    for (TSchnittkraefte* row : rows) {
      std::unique_ptr<calc::TCustomNachweisBetonkantenbruch> v(
          static_cast<calc::TCustomNachweisBetonkantenbruch*>(aClass.Create().release()));
      v->FVollTragendeDuebelIndizes = std::make_unique<calc::TIndexList>();
      common::AddVollTragendeDuebel(*edge, *v->FVollTragendeDuebelIndizes);
      v->FEdgeIndex = row->SKType()->EdgeIndex();
      // Decides by setting the performed flag whether this row needs a verification at all, so it
      // must come before the load and resistance calls.
      CalcBetonkantenbruchGeometrie(*row, *v);
      if (!v->NachweisGefuehrt()) continue;  // far from the edge: no verification
      UebertrageSenkrechteLasten(*shear, *row, rows.Count() > 1);
      CalcAlphaVVsd(*row, *v);
      v->Fk1 = GetK1Betonkantenbruch(IsCracked());
      CalcVRkc(*row, *v, v->Fk1);  // at c1' for a narrow thin member
      if (aReduce) v->FVrkc = aReduce(*v, v->FVrkc);
      v->FGammaMc = GetGammaMcV();
      Utilisation(*v, v->FVsd, v->FVrkc, v->FGammaMc, "VRk,c", "γMc for edge failure");
      v->SetNachweisGefuehrt(true);
      local.Add(v.get());
      FCurrentBetonkantenList->Add(std::move(v));
    }
  }
  AddGoverning(local, *FCurNachweisList);
}

// Keeps one of the two alternatives started by CalcGerisseneAlternative and drops duplicate pryout
// results. It expects the steps of the list to be calculated already.
void TCalcTR029::EntferneNichtMassgebende(calc::TNachweisList& aList) {
  using K = calc::TNachweisKind;
  const double limit = CalcParameter().FUtilisationMax;
  auto remove = [&aList](K aKind) {
    // Removes at most one entry, the last of its kind; an absent kind is no error.
    for (int i = aList.Count() - 1; i >= 0; --i)
      if (aList[i]->NachweisKind() == aKind) {
        aList.Delete(i);
        return;
      }
  };
  calc::TCustomNachweis* gc = aList.GetNachweis(K::nkBetonausbruchGerissenTR029);
  calc::TCustomNachweis* gp = aList.GetNachweis(K::nkHerausziehenBetonausbruchGerissenTR029);
  if (gc && gc->NachweisGefuehrt()) {
    // The decision is completed before the first deletion, so gc and gp are not read once entries
    // are being removed.
    bool dropCracked;
    if (gp && gp->NachweisGefuehrt())
      dropCracked = gc->eta() > limit || gp->eta() > limit;
    else
      dropCracked = gc->eta() > limit;
    // If a cracked verification exceeds the limit, both cracked steps go and the uncracked ones
    // stay. Otherwise the cracked pair replaces the uncracked bond, cone and splitting steps.
    if (dropCracked) {
      remove(K::nkHerausziehenBetonausbruchGerissenTR029);
      remove(K::nkBetonausbruchGerissenTR029);
    } else {
      remove(K::nkHerausziehenBetonausbruchTR029);
      remove(K::nkBetonausbruchTR029);
      remove(K::nkSpaltenTR029);
    }
  }
  if (!(aList.betaV() > 0.0)) return;
  auto samePryout = [&](K aGroup, K aSingle) {
    calc::TCustomNachweis* g = aList.GetNachweis(aGroup);
    calc::TCustomNachweis* s = aList.GetNachweis(aSingle);
    // When group and single-anchor pryout have the same utilisation, the group step is the one
    // kept.
    if (g && s && core::SameValue(g->eta(), s->eta())) remove(aSingle);
  };
  samePryout(K::nkPryoutGruppeTR029, K::nkPryoutDuebelTR029);
  samePryout(K::nkPryoutGruppeSeismicTR029, K::nkPryoutDuebelSeismicTR029);
}

// Combines the governing tension and shear utilisations of the current list, so it has to run
// after the steps it is meant to cover.
void TCalcTR029::CalcInteraktion() {
  auto* v = FCurNachweisList->AddNew<calc::TNachweisInteraktionTR029>();
  v->SetNachweisGefuehrt(true);
  // A single impossible step makes the interaction impossible too, since its share of the
  // utilisation is unknown.
  if (FCurNachweisList->NachweisNichtMoeglich()) {
    v->Seteta(-1.0);
    return;
  }
  calc::TCustomNachweis* nN = nullptr;
  calc::TCustomNachweis* nV = nullptr;
  const double bN = FCurNachweisList->betaN(nN);
  const double bV = FCurNachweisList->betaV(nV);
  v->FBetaN = bN;
  v->FBetaV = bV;
  v->SetInteraktion120Prozent(false);
  // Interaction needs tension and shear together, and an infinite share has already failed on its
  // own.
  if (bN <= 0.0 || bV <= 0.0 || std::isinf(bN) || std::isinf(bV)) {
    v->SetNachweisGefuehrt(false);
    return;
  }
  using K = calc::TNachweisKind;
  const bool steel = nN && nV && nN->NachweisKind() == K::nkStahlversagenTR029 &&
                     (nV->NachweisKind() == K::nkStahlversagenVTR029 || nV->NachweisKind() == K::nkStahlversagenVHTR029);
  // The exponent 2 applies only if steel governs on both sides: 60 % and 70 % give 0.36 + 0.49 =
  // 85 %.
  if (steel) {
    v->SetAlpha(2.0);
    v->Seteta((std::pow(bN / 100.0, 2) + std::pow(bV / 100.0, 2)) * 100.0);
  } else {
    v->SetAlpha(1.5);
    const double g = (std::pow(bN / 100.0, 1.5) + std::pow(bV / 100.0, 1.5)) * 100.0;
    const double f = (bN / 100.0 + bV / 100.0) * 100.0 / 1.2;
    // The more favourable of two rules counts, and the flag records when it is the linear one. For
    // 60 % and 70 %, g is 105.0 and f is 108.3, so g is used; for 90 % and 20 %, g is 94.3 and f
    // is 91.7, so f is used and the flag is set.
    v->SetInteraktion120Prozent(f < g);
    v->Seteta(std::min(f, g));
  }
}

namespace {
// Calculates the displacement of each anchor and copies the last one in the comparer's order into
// aTarget. V selects the short-term or long-term step type and has to match aLongTerm.
template <class V>
void Verschiebungen(calc::TNachweisList& aTarget, const TSchnittkraefte& aSet, const model::TDuebel_TR029& aDuebel,
                    const calc::TCalcParameterTR029& aParameter, bool aDesignLoads, double aHef, bool aLongTerm) {
  calc::TNachweisList local(std::make_shared<calc::TNachweisVerschiebungComparer>());
  const double d = aDuebel.GetDurchmesserMetricAsFloat();
  for (const TSchnittkraft* a : aSet) {
    const model::TTemperaturbereichTR029* r = aDuebel.Temperaturbereiche().GetTemperaturbereich(
        aParameter.FShortTimeTemperature, aParameter.FLongTimeTemperature);
    // Without a range for the temperatures there are no displacement factors; the local list then
    // stays empty and nothing is added.
    if (!r) continue;
    auto* v = local.AddNew<V>();
    v->SetNachweisGefuehrt(true);
    v->FDuebelIndex = a->FDuebelIndex;
    // Displacements are calculated under service loads, so design loads are divided by 1.4: 14 kN
    // becomes 10 kN. Loads that are not design values are taken as they are.
    v->FN = aDesignLoads ? a->FN / 1.4 : a->FN;
    v->FV = aDesignLoads ? a->V() / 1.4 : a->V();
    v->FDeltaN = aLongTerm ? r->Delta_N_Unendlich() : r->Delta_N_0();
    v->FDeltaV = aLongTerm ? r->Delta_V_Unendlich() : r->Delta_V_0();
    if (v->FDeltaN != 0.0) {
      // Mean bond stress in N/mm² over the full embedment. 10 kN on a diameter of 12 and an
      // embedment of 100 give 2.65, and a factor of 0.05 then yields about 0.13 mm.
      v->FTauSd = v->FN * 1000.0 / (d * std::numbers::pi * aHef);
      v->FVerschiebungN = v->FDeltaN * v->FTauSd;
    }
    if (v->FDeltaV != 0.0) v->FVerschiebungV = v->FDeltaV * v->FV;
    // Tension and shear displacement are at right angles, so they add as vectors: 0.3 and 0.4 give
    // 0.5.
    v->SetVerschiebungNV(std::hypot(v->FVerschiebungN, v->FVerschiebungV));
  }
  if (local.IsEmpty()) return;
  local.Sort();
  calc::TCustomNachweis* copy = aTarget.AddNew(local.Last()->ClassType());
  copy->Assign(*local.Last());
}
}  // namespace

void TCalcTR029::CalcKurzzeitVerschiebungen(TSchnittkraefte& aSet) {
  Verschiebungen<calc::TNachweisKurzzeitVerschiebungenTR029>(
      *FCurNachweisList, aSet, *Duebel(), ParameterTR029(),
      ParameterTR029().FBelastung->FBemessungslasten, FEinschraubtiefe, false);
}

void TCalcTR029::CalcLangzeitVerschiebungen(TSchnittkraefte& aSet) {
  Verschiebungen<calc::TNachweisLangzeitVerschiebungenTR029>(
      *FCurNachweisList, aSet, *Duebel(), ParameterTR029(),
      ParameterTR029().FBelastung->FBemessungslasten, FEinschraubtiefe, true);
}

}  // namespace engines::tr029
