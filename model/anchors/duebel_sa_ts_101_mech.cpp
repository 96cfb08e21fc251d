/*
 * Fills a mechanical SA TS 101 anchor either field by field from its own class or by converting an
 * EN 1992-4 mechanical anchor. The base class copy runs first, then the dynamic type of the source
 * decides. The conversion rebuilds the temperature ranges, renames the splitting data and turns
 * the partial factors gamma into factors phi, one of them as a formula text.
 */
#include "model/anchors/duebel_sa_ts_101_mech.h"

#include <cmath>

#include "core/base/errors.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"
#include "model/formula/parse_class.h"

namespace model {

namespace {

// phi for a gamma given as a formula text: "0" for a gamma of zero, else 1 / (gamma).
std::string PhiTextFromGammaText(const std::string& aGamma) {
  // The zero test keeps a division by zero out of the text: "0.0" gives "0", while "1.5" gives "1
  // / (1.5)". The brackets matter for sums: "1.2 + 0.3" must become "1 / (1.2 + 0.3)", about 0.67,
  // and not 1 / 1.2 + 0.3, about 1.13.
  try {
    if (core::IsZero(StrToFloatFS(aGamma, core::GetFormatSettings()))) return "0";
  } catch (const core::EConvertError&) {
    // A formula, not a number.
  }
  return "1 / (" + aGamma + ")";
}

}  // namespace

void TDuebel_SA_TS_101_Mech::Assign(const TDBObject& aSource) {
  TCustomDuebel_SA_TS_101::Assign(aSource);
  if (&aSource == this) return;
  if (const auto* src = dynamic_cast<const TDuebel_SA_TS_101_Mech*>(&aSource)) {
    SUITE_FIELDS_COPY(TDUEBEL_SA_TS_101_MECH_FIELDS, *this, *src)
    FTemperaturbereiche.Assign(src->FTemperaturbereiche);
    return;
  }
  const auto* en = dynamic_cast<const TDuebel_EN1992_4Mechanical*>(&aSource);
  // Any other source leaves the fields and ranges of this class as they were.
  if (en == nullptr) return;
  FTemperaturbereiche.Clear();
  for (const TTemperaturbereichEN1992_4Mechanical* range : en->Temperaturbereiche()) {
    auto converted = std::make_unique<TTemperaturbereichSATS_Mech>();
    converted->Assign(*range);
    FTemperaturbereiche.AddOwned(std::move(converted));
  }
  Fscrn = en->scrn();
  Fccrn = en->ccrn();
  Fmind = en->mind();
  Flf = en->lf();
  FAsp = en->Asp();
  Fhsp = en->hsp();
  FPsic_Formel = en->Psi_c();
  FMrks0 = en->Mrks0();
  FBohrlochtiefe = en->Bohrlochtiefe();
  // The suffixes map the source's cases: Fall2 becomes _maxN, Mindest_Fall1 becomes _mind and
  // Mindest_Fall2 becomes _mind_maxN.
  Fscrsp_maxN = en->ScrSp_Fall2();
  Fccrsp_maxN = en->CcrSp_Fall2();
  Fscrsp_mind = en->ScrSp_Mindest_Fall1();
  Fccrsp_mind = en->CcrSp_Mindest_Fall1();
  Fscrsp_mind_maxN = en->ScrSp_Mindest_Fall2();
  Fccrsp_mind_maxN = en->CcrSp_Mindest_Fall2();
  Ffyf = en->fyk();
  Ffuf = en->fuk();
  FSeismic = en->Seismic();
  FBrandbeanspruchung = en->Brandbeanspruchung();
  Fmindred = en->mindred();
  FN_Verschiebung = en->N_Verschiebung();
  FDelta_N_0 = en->Delta_N_0();
  FDelta_N_unendlich = en->Delta_N_unendlich();
  FV_Verschiebung = en->V_Verschiebung();
  FDelta_V_0 = en->Delta_V_0();
  FDelta_V_unendlich = en->Delta_V_unendlich();
  FE_s = en->E_s();
  // The qualified call reads the value of the European base class, even where a class nearer to
  // the source declares the same name.
  FApr_req = en->TCustomDuebelEU::Apr_req();
  FK7 = en->k7();
  FK8 = en->k8();
  FPhiInst_N = PhiFromGamma(en->Gamma2_N());
  FPhiInst_V = PhiFromGamma(en->Gamma2_V());
  FAbweichungSpaltenNachW_FAZ = en->IsAbweichungSpaltenW_FAZ();
  FAbweichungSpaltenNachW_VIZ = en->IsAbweichungSpaltenW_VIZ();
  // Set explicitly so that no value from an earlier assignment remains.
  FAbweichungSpaltenNachW_VI = false;
  // The reduced distances become whole numbers, a half going to the even neighbour: 42.5 gives 42,
  // 43.5 gives 44.
  Fcmin2 = RoundHalfToEven(en->cminred());
  Fsmin2 = RoundHalfToEven(en->sminred());
  FsminRand2 = RoundHalfToEven(en->sminRandred());
  FcminRand2 = RoundHalfToEven(en->cminRandred());
  FNrksp0 = en->NRksp0_Fall1();
  FNrksp0_maxN = en->NRksp0_Fall2();
  FNrksp0_mind = en->NRksp0_Mindest();
  FPhiMsqm = PhiTextFromGammaText(en->GammaMsqm());
}

}  // namespace model
