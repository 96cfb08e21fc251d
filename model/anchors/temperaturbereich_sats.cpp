#include "model/anchors/temperaturbereich_sats.h"

namespace model {

namespace {

// The value of psi_sus,0 that TR 029 does not give.
constexpr double kPsiSus0TR029 = 0.6;

template <class S>
void CopyBondValues(TTemperaturbereichSATS_Chem& aTarget, const S& aSource) {
  aTarget.SetTauRk_Trocken(aSource.TauRk_Trocken());
  aTarget.SetTauRk_Wassergefuellt(aSource.TauRk_Wassergefuellt());
  aTarget.SetTauRk_UnterWasser(aSource.TauRk_UnterWasser());
  aTarget.SetDelta_N_0(aSource.Delta_N_0());
  aTarget.SetDelta_N_Unendlich(aSource.Delta_N_Unendlich());
  aTarget.SetDelta_V_0(aSource.Delta_V_0());
  aTarget.SetDelta_V_Unendlich(aSource.Delta_V_Unendlich());
}

}  // namespace

void TTemperaturbereichSATS_Mech::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  const auto copy = [this](const auto& src) {
    FNRkp_StandardDicke = src.NRkp_StandardDicke();
    FNRkp_MindestDicke = src.NRkp_MindestDicke();
    FNRkp_MaxN = src.NRkp_MaxN();
  };
  if (const auto* src = dynamic_cast<const TTemperaturbereichSATS_Mech*>(&aSource))
    copy(*src);
  else if (const auto* en = dynamic_cast<const TTemperaturbereichEN1992_4Mechanical*>(&aSource))
    copy(*en);
}

void TTemperaturbereichSATS_Chem::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  if (const auto* src = dynamic_cast<const TTemperaturbereichSATS_Chem*>(&aSource)) {
    CopyBondValues(*this, *src);
    FPsiSus0 = src->PsiSus0();
  } else if (const auto* en = dynamic_cast<const TTemperaturbereichEN1992_4Adhesive*>(&aSource)) {
    CopyBondValues(*this, *en);
    FPsiSus0 = en->psisus0();
  } else if (const auto* tr = dynamic_cast<const TTemperaturbereichTR029*>(&aSource)) {
    CopyBondValues(*this, *tr);
    FPsiSus0 = kPsiSus0TR029;
  }
}

}  // namespace model
