// The seismic product values and verification steps of the TR 029 calculation. Each seismic
// step is its static counterpart with the characteristic resistance reduced by αgap · αseis
// and, in performance category C2, by δreq / δseis. Steel in tension runs after the concrete
// steps, whose resistances may cap it (design for ductility). A factor the product lacks makes
// the verification impossible, never passed.

#include "engines/tr029/calc_tr029.h"

#include "calc/calc_parameter_tr029.h"
#include "calc/nachweise_tr029.h"
#include "engines/common/calc_shared.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/seismic_records.h"

#include <cmath>
#include <limits>
#include <memory>

namespace engines::tr029 {

using calc::TNachweisKind;
using calc::TSchnittkraefte;
using calc::TSchnittkraft;

using common::kLoadLimit;

namespace {

// Stands for a resistance that was not verified: it drops out of a minimum, and a minimum that is
// still infinite shows that there was none at all.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

using TFactor = const double& (model::TSeismicBetonEC::*)() const;

// The record fields of one failure mode: αgap with and without annular gap, αseis of one
// anchor and of a group.
struct TSeismicFactors {
  // The search key of FactorsOf. Pull-out and concrete cone have two rows each, because the
  // cracked verification is a kind of its own while reading the same record fields.
  TNachweisKind Kind;
  const char* Mode;  // for the messages
  TFactor GapLochspiel, GapKeinLochspiel, SeisEinzel, SeisGruppe;
};

using S = model::TSeismicBetonEC;
// The rows hold pointers to getters, not values, so the table is independent of the product and
// the record is read at each lookup. A seismic kind that goes through SeismicReduction needs a row
// here; without one both factors come back as 0 and the verification is reported as not possible.
const TSeismicFactors kSeismicFactors[] = {
    {TNachweisKind::nkStahlversagenSeismicTR029, "steel in tension", &S::AlphaGap_Ns_Lochspiel, &S::AlphaGap_Ns_KeinLochspiel,
     &S::AlphaSeis_Ns_Einzel, &S::AlphaSeis_Ns_Gruppe},
    {TNachweisKind::nkHerausziehenBetonausbruchSeismicTR029, "pull-out", &S::AlphaGap_Np_Lochspiel, &S::AlphaGap_Np_KeinLochspiel,
     &S::AlphaSeis_Np_Einzel, &S::AlphaSeis_Np_Gruppe},
    {TNachweisKind::nkHerausziehenBetonausbruchSeismicGerissenTR029, "pull-out", &S::AlphaGap_Np_Lochspiel,
     &S::AlphaGap_Np_KeinLochspiel, &S::AlphaSeis_Np_Einzel, &S::AlphaSeis_Np_Gruppe},
    {TNachweisKind::nkBetonausbruchSeismicTR029, "concrete cone", &S::AlphaGap_Nc_Lochspiel, &S::AlphaGap_Nc_KeinLochspiel,
     &S::AlphaSeis_Nc_Einzel, &S::AlphaSeis_Nc_Gruppe},
    {TNachweisKind::nkBetonausbruchGerissenSeismicTR029, "concrete cone", &S::AlphaGap_Nc_Lochspiel, &S::AlphaGap_Nc_KeinLochspiel,
     &S::AlphaSeis_Nc_Einzel, &S::AlphaSeis_Nc_Gruppe},
    {TNachweisKind::nkSpaltenSeismicTR029, "splitting", &S::AlphaGap_Nsp_Lochspiel, &S::AlphaGap_Nsp_KeinLochspiel,
     &S::AlphaSeis_Nsp_Einzel, &S::AlphaSeis_Nsp_Gruppe},
    {TNachweisKind::nkStahlversagenVSeismicTR029, "steel in shear", &S::AlphaGap_Vs_Lochspiel, &S::AlphaGap_Vs_KeinLochspiel,
     &S::AlphaSeis_Vs_Einzel, &S::AlphaSeis_Vs_Gruppe},
    {TNachweisKind::nkBetonkantenbruchSeismicTR029, "edge failure", &S::AlphaGap_Vc_Lochspiel, &S::AlphaGap_Vc_KeinLochspiel,
     &S::AlphaSeis_Vc_Einzel, &S::AlphaSeis_Vc_Gruppe},
    {TNachweisKind::nkPryoutGruppeSeismicTR029, "pry-out", &S::AlphaGap_Vcp_Lochspiel, &S::AlphaGap_Vcp_KeinLochspiel,
     &S::AlphaSeis_Vcp_Einzel, &S::AlphaSeis_Vcp_Gruppe},
    // Pry-out of one anchor is always the single anchor's.
    {TNachweisKind::nkPryoutDuebelSeismicTR029, "pry-out", &S::AlphaGap_Vcp_Lochspiel, &S::AlphaGap_Vcp_KeinLochspiel,
     &S::AlphaSeis_Vcp_Einzel, &S::AlphaSeis_Vcp_Einzel},
};

// The pointer refers to the static table and stays valid; null means the kind has no row.
const TSeismicFactors* FactorsOf(TNachweisKind aKind) {
  for (const TSeismicFactors& f : kSeismicFactors)
    if (f.Kind == aKind) return &f;
  return nullptr;
}

// The verification's carried-out item of that kind, or none.
const calc::TCustomNachweis* CarriedOut(const calc::TNachweisList& aList, TNachweisKind aKind) {
  // An item can be in the list without having been carried out, for example when its load is below
  // the limit. Such an item counts as absent here.
  const calc::TCustomNachweis* v = aList.GetNachweis(aKind);
  return v && v->NachweisGefuehrt() ? v : nullptr;
}

// Puts aItem at the front of aList.
void AddFirst(calc::TNachweisList& aList, std::unique_ptr<calc::TCustomNachweis> aItem) {
  // The list is emptied and refilled behind the new item, which keeps the old order: a, b becomes
  // x, a, b. Only the owning pointers move, so references to the items stay valid, and
  // CalcStahlVersagenSeismic depends on that.
  std::vector<std::unique_ptr<calc::TCustomNachweis>> rest;
  while (!aList.IsEmpty()) rest.push_back(aList.Extract(0));
  aList.Add(std::move(aItem));
  for (auto& r : rest) aList.Add(std::move(r));
}

}  // namespace

// ---------------------------------------------------------------- product values

bool TCalcTR029::IsC2() const {
  return ParameterTR029().FBelastung->FSeismic->FLeistungskategorie ==
         model::TErdbebenLeistungskategorieType::elktC2;
}

double TCalcTR029::GetAlphaGap(TNachweisKind aKind) const {
  const model::TDuebel_TR029* d = Duebel();
  const TSeismicFactors* f = FactorsOf(aKind);
  // A missing product, record or table row all give 0, which SeismicReduction reads as a missing
  // factor and not as a resistance of zero.
  if (!d || !d->Seismic() || !f) return 0.0;
  const bool gap = CalcParameter().FGeometry->FAnchorGroup->FRingspalt;
  // The annular gap is a property of the anchor group in the input and chooses between the two
  // getters of the row.
  return (d->Seismic()->*(gap ? f->GapLochspiel : f->GapKeinLochspiel))();
}

double TCalcTR029::GetAlphaSeis(TNachweisKind aKind) const {
  const model::TDuebel_TR029* d = Duebel();
  const TSeismicFactors* f = FactorsOf(aKind);
  if (!d || !d->Seismic() || !f) return 0.0;
  // Counted over the whole anchor group, not over the set being verified. A group of four with one
  // anchor in tension still takes the group value, and so does a single-anchor subgroup split from
  // it.
  const bool single = CalcParameter().FGeometry->FAnchorGroup->FPoints->Count() == 1;
  return (d->Seismic()->*(single ? f->SeisEinzel : f->SeisGruppe))();
}

double TCalcTR029::GetVRks0Seis(bool aC2) const {
  const model::TSeismicTR029* s = Duebel()->Seismic();
  const double stored = !s ? 0.0 : aC2 ? s->VRks0Seis_C2() : s->VRks0Seis_C1();
  // A stored value wins. Otherwise it is derived from the static resistance: 20 gives 14 in C1 and
  // 16 in C2.
  return stored != 0.0 ? stored : (aC2 ? 0.8 : 0.7) * GetVRks();
}

namespace {
// The category's range for both service temperatures, as the host's checks choose it.
const model::TTemperaturbereichTR029Seismic* SeismicRange(const model::TDuebel_TR029& d, bool aC2,
                                                          const calc::TCalcParameterTR029& p) {
  // Null without a seismic record; callers must test the result before using it, as a range may
  // also be absent.
  const model::TSeismicTR029* s = d.Seismic();
  if (!s) return nullptr;
  return (aC2 ? s->TemperaturbereicheC2() : s->TemperaturbereicheC1())
      .GetTemperaturbereich(p.FShortTimeTemperature, p.FLongTimeTemperature);
}
}  // namespace

double TCalcTR029::GetDeltaNSeis() const {
  // The displacements belong to C2 alone; in any other category the value is 0 and the record is
  // not read.
  if (!IsC2()) return 0.0;
  const auto* r = SeismicRange(*Duebel(), true, ParameterTR029());
  return r ? r->DeltaNSeis_DLS() : 0.0;
}

double TCalcTR029::GetDeltaVSeis() const {
  if (!IsC2()) return 0.0;
  const auto* r = SeismicRange(*Duebel(), true, ParameterTR029());
  return r ? r->DeltaVSeis_DLS() : 0.0;
}

double TCalcTR029::GetTauRk0Seis() const {
  const auto* r = SeismicRange(*Duebel(), IsC2(), ParameterTR029());
  // The 0 returned here is reported by the pull-out step as a missing bond strength.
  if (!r) return 0.0;
  return common::IsWaterFilled(ParameterTR029()) ? r->TauRk0Seis_Wassergefuellt() : r->TauRk0Seis_Trocken();
}

double TCalcTR029::GetGamma2N() const {
  const model::TDuebel_TR029& d = *Duebel();
  const calc::TCalcParameterTR029& p = ParameterTR029();
  const bool wet = common::IsWaterFilled(p);
  const common::TInstallationEntry entry = common::GetInstallationEntry(d, p);
  if (entry.HasList) {
    const model::TBohrverfahren_Reinigungstyp* e = entry.Entry;
    // Once the product has a list of drilling and cleaning entries, a combination without an entry
    // gives 0 and does not fall back to the general values. DuctilityCap turns that 0 into a
    // verification that is not possible.
    if (!e) return 0.0;
    return wet ? e->Gamma_instNWaterfilled() : e->Gamma_instN();
  }
  return wet ? d.Gamma2_N_Wassergefuellt() : d.Gamma2_N_Trocken();
}

// ---------------------------------------------------------------- the common treatment

template <class V>
double TCalcTR029::SeismicReduction(V& v, TNachweisKind aKind, double aR, double aOwnFactor) {
  // Reset first, so that an early return below leaves the item without the C2 mark. Both factors
  // are stored in the item before they are tested and so remain visible there even on failure.
  v.FIsC2 = false;
  v.FAlphaGap = GetAlphaGap(aKind);
  v.FAlphaSeis = GetAlphaSeis(aKind);
  if (v.FAlphaGap == 0.0 || v.FAlphaSeis == 0.0) {
    const TSeismicFactors* f = FactorsOf(aKind);
    NotPossible(v, std::string("the seismic data lack αgap or αseis of ") + (f ? f->Mode : "this verification"));
    return 0.0;
  }
  // With αgap = 0.5, αseis = 0.85, an own factor of 1 and a resistance of 100 this gives 42.5.
  double r = v.FAlphaGap * v.FAlphaSeis * aOwnFactor * aR;
  if (IsC2()) {
    v.FIsC2 = true;
    double seis = 0.0, req = 0.0;
    // Decided at compile time from the fields of V: a type with FDeltaNSeis takes the tension
    // displacements, all others the shear ones. The type a caller names therefore also chooses the
    // direction.
    if constexpr (requires { v.FDeltaNSeis; }) {
      seis = v.FDeltaNSeis = GetDeltaNSeis();
      req = v.FDeltaNReq = GetDeltaNReq(seis);
    } else {
      seis = v.FDeltaVSeis = GetDeltaVSeis();
      req = v.FDeltaVReq = GetDeltaVReq(seis);
    }
    // A required displacement of 3 against a seismic one of 5 cuts 42.5 to 25.5. If the
    // requirement is at least as large, the resistance stays as it is.
    if (req < seis) r = req * r / seis;  // seis > req ≥ 0: no division by 0
  }
  return r;
}

template <class V>
TCalcTR029::TReduce TCalcTR029::Seismic(TNachweisKind aKind) {
  // Binds one failure mode into the callback that the shared steps apply to their static
  // resistance. The cast is unchecked, so V must be the item's class or a base of it. The kind is
  // passed separately because one V can serve several kinds. The callback holds this and must not
  // outlive the calculation.
  return [this, aKind](calc::TCustomNachweis& v, double aR) {
    return SeismicReduction(static_cast<V&>(v), aKind, aR);
  };
}

// ---------------------------------------------------------------- steps

void TCalcTR029::CalcBetonausbruchSeismic(TSchnittkraefte& aSet) {
  auto v = std::make_unique<calc::TNachweisBetonausbruchSeismicTR029>();
  // The shared static step does the work with the reduction passed in; the item joins the list
  // only when it is complete.
  CalcBetonausbruchOn(*v, aSet, Seismic<calc::TNachweisBetonausbruchSeismicTR029>(TNachweisKind::nkBetonausbruchSeismicTR029));
  FCurNachweisList->Add(std::move(v));
}

void TCalcTR029::CalcBetonausbruchSeismicGerissen(TSchnittkraefte& aSet) {
  auto v = std::make_unique<calc::TNachweisBetonausbruchGerissenSeismicTR029>();
  // The cracked item is treated through the uncracked seismic class, whose fields the reduction
  // fills; the cracked kind passed along selects the table row.
  CalcBetonausbruchOn(*v, aSet,
                      Seismic<calc::TNachweisBetonausbruchSeismicTR029>(TNachweisKind::nkBetonausbruchGerissenSeismicTR029));
  FCurNachweisList->Add(std::move(v));
}

void TCalcTR029::CalcSpaltenSeismic(TSchnittkraefte& aSet) {
  CalcSpaltenOhneAlternative(aSet, true);
  // The alternative is decided on the last item of the list, so nothing may be added between the
  // splitting step and this call.
  CalcGerisseneAlternative(*FCurNachweisList->Last(), aSet);
}

void TCalcTR029::CalcSpaltenOhneAlternative(TSchnittkraefte& aSet, bool aSeismic) {
  // Kept apart from the cracked alternative so that the subgroup variant can run it per subgroup
  // and decide on the alternative once.
  if (!aSeismic) return CalcSpaltenOn(std::make_unique<calc::TNachweisSpaltenTR029>(), aSet);
  CalcSpaltenOn(std::make_unique<calc::TNachweisSpaltenSeismicTR029>(), aSet,
                Seismic<calc::TNachweisSpaltenSeismicTR029>(TNachweisKind::nkSpaltenSeismicTR029));
}

void TCalcTR029::CalcHerausziehenSeismicOn(std::unique_ptr<calc::TNachweisHerausziehenBetonausbruchSeismicTR029> aV,
                                           const TSchnittkraefte& aSet, const model::TDuebel_TR029* aProduct) {
  // Without a product or a seismic record no α factors are used, and the callback below takes the
  // bond strength route.
  const model::TSeismicTR029* s = aProduct ? aProduct->Seismic() : nullptr;
  const bool useAlpha = s && s->UseAlphaFactors();
  const double alphaNp = !s ? 0.0 : IsC2() ? s->AlphaNpSeis_C2() : s->AlphaNpSeis_C1();
  // Runs once the static resistance is known and has two routes: a factor αN,seis on that
  // resistance, or the exchange of the bond strength. Both end in SeismicReduction, and the kind
  // is asked of the item itself, so the same callback serves cracked and uncracked pull-out.
  CalcHerausziehenOn(*aV, aSet, false, [this, useAlpha, alphaNp](calc::TCustomNachweis& n, double aR) {
    auto& v = static_cast<calc::TNachweisHerausziehenBetonausbruchSeismicTR029&>(n);
    v.FUseAlphaFactor = useAlpha;
    if (useAlpha) {
      v.FAlphaNSeis = alphaNp;
      if (alphaNp == 0.0) {
        NotPossible(v, "the seismic data lack αN,seis of pull-out");
        return 0.0;
      }
      return SeismicReduction(v, v.NachweisKind(), aR, alphaNp);
    }
    // The bond strength replaced by the seismic one.
    v.FTauRk0Seis = GetTauRk0Seis();
    // τRk is the divisor below, so a zero has to be caught as well as a missing seismic value.
    if (v.FTauRk0Seis == 0.0 || v.FTauRk == 0.0) {
      NotPossible(v, "the seismic data lack τRk,0,seis for this temperature");
      return 0.0;
    }
    // The resistance is scaled in proportion to the bond strength: 60 at τRk = 12 becomes 30 at a
    // seismic value of 6, before αgap and αseis are applied.
    return SeismicReduction(v, v.NachweisKind(), aR / v.FTauRk * v.FTauRk0Seis);
  });
  FCurNachweisList->Add(std::move(aV));
}

void TCalcTR029::CalcHerausziehenBetonausbruchSeismic(TSchnittkraefte& aSet) {
  CalcHerausziehenSeismicOn(std::make_unique<calc::TNachweisHerausziehenBetonausbruchSeismicTR029>(), aSet, Duebel());
}

void TCalcTR029::CalcHerausziehenBetonausbruchSeismicGerissen(TSchnittkraefte& aSet) {
  // The cracked step takes its α data from the product found for cracked concrete.
  CalcHerausziehenSeismicOn(std::make_unique<calc::TNachweisHerausziehenBetonausbruchSeismicGerissenTR029>(), aSet,
                            GetDuebelByBetontyp(model::TBetonType::btGerissen));
}

void TCalcTR029::CalcStahlVersagenVSeismic(TSchnittkraefte& aSet) {
  // Added before the load is tested, so the list holds an item even without shear; it is then
  // simply not carried out.
  auto* v = FCurNachweisList->AddNew<calc::TNachweisStahlVersagenVSeismicTR029>();
  v->FVsdh = aSet.Vsdh();
  if (v->FVsdh <= kLoadLimit) return;
  v->SetNachweisGefuehrt(true);
  const bool c2 = IsC2();
  const model::TSeismicTR029* s = Duebel()->Seismic();
  v->FUseAlphaFactor = s && s->UseAlphaFactors();
  // Stays 0 when αV,seis is missing, so no unreduced resistance can reach the result.
  double r = 0.0;
  if (v->FUseAlphaFactor) {
    v->FAlphaVSeis = c2 ? s->AlphaVsSeis_C2() : s->AlphaVsSeis_C1();
    if (v->FAlphaVSeis == 0.0) NotPossible(*v, "the seismic data lack αV,seis of steel");
    else r = SeismicReduction(*v, v->NachweisKind(), GetVRks(), v->FAlphaVSeis);
  } else {
    // A virtual call: the subgroup variant supplies 0.35 · NRk,s here, the plain class the stored
    // or derived value.
    v->FVRks0Seis = GetVRks0Seis(c2);
    r = SeismicReduction(*v, v->NachweisKind(), v->FVRks0Seis);
  }
  v->FVrks = r;
  v->FGammaMs = GetGammaMsV();
  Utilisation(*v, v->FVsdh, v->FVrks, v->FGammaMs, "VRk,s,seis", "γMs (no fyk/fuk)");
}

void TCalcTR029::CalcPryoutGruppeSeismic(TSchnittkraefte& aSet) {
  CalcPryoutGruppeOn(std::make_unique<calc::TNachweisPryoutGruppeSeismicTR029>(), aSet,
                     Seismic<calc::TNachweisPryoutGruppeSeismicTR029>(TNachweisKind::nkPryoutGruppeSeismicTR029));
}

void TCalcTR029::CalcPryoutDuebelSeismic(TSchnittkraefte& aSet) {
  CalcPryoutDuebelOn(calc::TNachweisPryoutDuebelSeismicTR029::StaticClass(), aSet,
                     Seismic<calc::TNachweisPryoutDuebelSeismicTR029>(TNachweisKind::nkPryoutDuebelSeismicTR029));
}

TCalcTR029::TReduce TCalcTR029::SeismicKantenbruch() {
  // Separate from the step below because the subgroup variant needs the same reduction in its own
  // edge-failure loop.
  return Seismic<calc::TNachweisBetonkantenbruchSeismicTR029>(TNachweisKind::nkBetonkantenbruchSeismicTR029);
}

void TCalcTR029::CalcBetonkantenbruchSeismic(calc::TSchnittkraftList& aSchnittkraftList) {
  CalcBetonkantenbruchOn(calc::TNachweisBetonkantenbruchSeismicTR029::StaticClass(), aSchnittkraftList,
                         SeismicKantenbruch());
}

double TCalcTR029::DuctilityCap(calc::TNachweisStahlVersagenSeismicTR029& v, const TSchnittkraefte& aSet, double aR) {
  const calc::TCalcParameterSeismic& seismic = *ParameterTR029().FBelastung->FSeismic;
  // The cap applies only to load determination elatB and only when the seismic share is not marked
  // as below 20 percent; otherwise the steel resistance passes unchanged.
  if (seismic.FLastanteilKleiner20Prozent ||
      seismic.FLastermittlungsart != model::TErdbebenLastermittlungsArtType::elatB)
    return aR;
  const calc::TNachweisList& list = *FCurNachweisList;
  // Reads results that the concrete steps have already left in the current list; if steel ran
  // first, nothing would be found and no cap applied.
  const auto* p = static_cast<const calc::TCustomNachweisHerausziehenBetonausbruch*>(
      CarriedOut(list, TNachweisKind::nkHerausziehenBetonausbruchSeismicTR029));
  const auto* c = static_cast<const calc::TCustomNachweisBetonausbruch*>(
      CarriedOut(list, TNachweisKind::nkBetonausbruchGerissenSeismicTR029));
  // The cracked cone takes precedence; the uncracked one is looked up only if no cracked cone was
  // carried out.
  if (!c)
    c = static_cast<const calc::TCustomNachweisBetonausbruch*>(CarriedOut(list, TNachweisKind::nkBetonausbruchSeismicTR029));
  const auto* sp =
      static_cast<const calc::TCustomNachweisSpalten*>(CarriedOut(list, TNachweisKind::nkSpaltenSeismicTR029));
  // The smallest concrete resistance decides: pull-out 80 and cone 60 without splitting give 60.
  v.FRkconcSeis = std::min({p ? p->FNrkp : kInfinity, c ? c->FNrkc : kInfinity, sp ? sp->FNrksp : kInfinity});
  // Without any concrete verification there is nothing to cap by.
  if (std::isinf(v.FRkconcSeis)) return aR;
  const double gamma2 = GetGamma2N();
  if (gamma2 == 0.0) {
    NotPossible(v, "the product data lack γ2 for this drilling and cleaning");
    return 0.0;
  }
  // With a concrete resistance of 60 and γ2 = 1.2 a single anchor is capped at 0.7 · 60 / 1.2 =
  // 35.
  if (aSet.Count() == 1) return std::min(aR, 0.7 * v.FRkconcSeis / gamma2);
  // The group's concrete resistance shared out to the most loaded anchor; the set's own
  // tension when the cone gave none.
  const double nsdg = c ? c->FNsdg : aSet.Nsdg();
  // With 60, γ2 = 1.2, a group tension of 40 and 15 on the most loaded anchor, the cap is 0.7 · 60
  // / (40 · 1.2) · 15 = 13.125.
  return std::min(aR, 0.7 * v.FRkconcSeis / (nsdg * gamma2) * v.FNsdh);
}

void TCalcTR029::CalcStahlVersagenSeismic(TSchnittkraefte& aSet) {
  auto owned = std::make_unique<calc::TNachweisStahlVersagenSeismicTR029>();
  // The reference is taken before ownership moves to the list and stays valid, since the object
  // itself does not move.
  calc::TNachweisStahlVersagenSeismicTR029& v = *owned;
  // Steel is calculated last but listed first. It joins the list even when the load test below
  // ends the step.
  AddFirst(*FCurNachweisList, std::move(owned));
  v.FNsdh = aSet.Nsdh_abs();
  if (v.FNsdh <= kLoadLimit) return;
  v.SetNachweisGefuehrt(true);
  const bool c2 = IsC2();
  const model::TSeismicTR029* s = Duebel()->Seismic();
  v.FUseAlphaFactor = s && s->UseAlphaFactors();
  v.FNrks = GetNRks();
  double r = 0.0;
  if (v.FUseAlphaFactor) {
    v.FAlphaNSeis = c2 ? s->AlphaNsSeis_C2() : s->AlphaNsSeis_C1();
    if (v.FAlphaNSeis == 0.0) NotPossible(v, "the seismic data lack αN,seis of steel");
    else r = SeismicReduction(v, v.NachweisKind(), v.FNrks, v.FAlphaNSeis);
  } else {
    // The record's seismic steel resistance of the category, else the static one.
    const double stored = !s ? 0.0 : c2 ? s->NRks0Seis_C2() : s->NRks0Seis_C1();
    // The static resistance replaces a missing seismic one, so this route has no missing-value
    // error of its own; αgap and αseis are still required.
    v.FNRks0Seis = stored != 0.0 ? stored : v.FNrks;
    r = SeismicReduction(v, v.NachweisKind(), v.FNRks0Seis);
  }
  // A negative utilisation marks a verification already found impossible, for which there is no
  // resistance to cap.
  if (v.eta() >= 0.0) r = DuctilityCap(v, aSet, r);
  v.FGammaMs = GetGammaMsN();
  // The seismic resistance, capped, in place of NRk,s.
  v.FNrks = r;
  Utilisation(v, v.FNsdh, r, v.FGammaMs, "NRk,s,seis", "γMs (no fyk/fuk)");
}

void TCalcTR029::CalcInteraktionSeismic() {
  auto* v = FCurNachweisList->AddNew<calc::TNachweisInteraktionSeismicTR029>();
  v->SetNachweisGefuehrt(true);
  // One impossible verification makes the interaction impossible too; -1 is the mark for that. The
  // step reads the whole list and so has to run after the tension and shear steps.
  if (FCurNachweisList->NachweisNichtMoeglich()) {
    v->Seteta(-1.0);
    return;
  }
  v->FBetaN = FCurNachweisList->betaN();
  v->FBetaV = FCurNachweisList->betaV();
  // The utilisations are added linearly, for example 0.5 + 0.4 = 0.9. With load in one direction
  // only there is nothing to combine, and the item is marked as not carried out.
  if (v->FBetaN > 0.0 && v->FBetaV > 0.0)
    v->Seteta(v->FBetaN + v->FBetaV);
  else
    v->SetNachweisGefuehrt(false);
}

}  // namespace engines::tr029
