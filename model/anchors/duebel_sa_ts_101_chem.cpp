/*
 * Fills a bonded SA TS 101 anchor from another anchor, with the route chosen by the source's
 * dynamic type: a field-wise copy for the same class, a conversion for a TR 029 or EN 1992-4
 * bonded anchor. The base class takes over its share first in every case. A source of another type
 * contributes nothing beyond that base copy.
 */
#include "model/anchors/duebel_sa_ts_101_chem.h"

#include "model/anchors/duebel_en1992_4_adhesive.h"
#include "model/anchors/duebel_tr029.h"

namespace model {

namespace {

// TR 029 gives neither k1 nor k7: the SA TS 101 values for cracked and uncracked concrete.
constexpr double kK1Gerissen = 7.7;
constexpr double kK1Ungerissen = 11.0;
constexpr double kK7TR029 = 0.8;

// The target ends up owning newly built ranges, so it does not depend on the lifetime of the
// source's range objects. Clearing first keeps repeated assignments from piling up ranges.
template <class R>
void ConvertRanges(TTemperaturbereichSATS_ChemList& aTarget, const TCustomTemperaturbereichList<R>& aSource) {
  aTarget.Clear();
  for (const R* range : aSource) {
    auto converted = std::make_unique<TTemperaturbereichSATS_Chem>();
    converted->Assign(*range);
    aTarget.AddOwned(std::move(converted));
  }
}

}  // namespace

void TDuebel_SA_TS_101_Chem::Assign(const TDBObject& aSource) {
  TCustomDuebel_SA_TS_101::Assign(aSource);
  if (&aSource == this) return;
  if (const auto* src = dynamic_cast<const TDuebel_SA_TS_101_Chem*>(&aSource)) {
    SUITE_FIELDS_COPY(TDUEBEL_SA_TS_101_CHEM_FIELDS, *this, *src)
    FTemperaturbereiche.Assign(src->FTemperaturbereiche);
    return;
  }
  // Generic because both source classes offer these getters under the same names. The Gamma2
  // values are stored as they are and also as their phi, so both forms have to be set together.
  const auto copyBonded = [this](const auto& src) {
    FSeismic = src.Seismic();
    FGamma2_N_Trocken = src.Gamma2_N_Trocken();
    FGamma2_N_Wassergefuellt = src.Gamma2_N_Wassergefuellt();
    FGamma2_V = src.Gamma2_V();
    Fsmin_hefmax = src.smin_hefmax();
    Fcmin_hefmax = src.cmin_hefmax();
    Fmind = src.mind();
    FFlankendurchmesser = src.Flankendurchmesser();
    FPhiInst_N_Trocken = PhiFromGamma(src.Gamma2_N_Trocken());
    FPhiInst_N_Wassergefuellt = PhiFromGamma(src.Gamma2_N_Wassergefuellt());
    FPhiInst_V = PhiFromGamma(src.Gamma2_V());
    FMrks0 = src.Mrks0();
    FPhiMsqm = PhiFromGamma(src.GammaMsqm());
  };
  if (const auto* tr = dynamic_cast<const TDuebel_TR029*>(&aSource)) {
    ConvertRanges(FTemperaturbereiche, tr->Temperaturbereiche());
    copyBonded(*tr);
    FK8 = tr->k();
    FBrandbeanspruchung = tr->Brandbeanspruchung();
    FK7 = kK7TR029;
    // A formula text, not a number: lf follows the embedment depth.
    flf = "hef";
    // Cracked base material gives 7.7, uncracked 11.0.
    Fk1 = tr->IsBetonGerissen() ? kK1Gerissen : kK1Ungerissen;
    Fhefmax = tr->hefmax();
  } else if (const auto* en = dynamic_cast<const TDuebel_EN1992_4Adhesive*>(&aSource)) {
    ConvertRanges(FTemperaturbereiche, en->Temperaturbereiche());
    copyBonded(*en);
    FK8 = en->k8();
    FBrandbeanspruchung = nullptr;
    FK7 = en->k7();
    flf = en->lf();
    Fhefmax = en->hefMax();
    FBohrernenndurchmesser_Opt = en->Bohrernenndurchmesser_Opt();
  }
}

}  // namespace model
