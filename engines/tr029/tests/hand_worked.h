#pragma once
// The bonded anchor and the concrete of the hand-worked TR 029 cases, for the tests and the
// benchmark: M12, d = dnom = 12, hef 110, hmin "hef+30", ccr,sp "2*hef", scr,sp "2*ccrsp",
// ψc 1.0, NRk,s 50, VRk,s 25, every γM 1.5, one temperature range up to 80 °C; cracked
// C25/30 (fck,cube 30) at a short-term temperature of 40 °C.

#include "calc/calc_parameter_tr029.h"
#include "model/anchors/duebel_tr029.h"

#include <memory>

namespace engines::tr029::test_support {

inline void AddRange(model::TDuebel_TR029& aAnchor, double aTau) {
  auto range = std::make_unique<model::TTemperaturbereichTR029>();
  range->SetKurzzeitTemperatur(80.0);
  range->SetLangzeitTemperatur(50.0);
  range->SetTauRk_Trocken(aTau);
  aAnchor.Temperaturbereiche().AddOwned(std::move(range));
}

/// The anchor with bond strength aTau.
inline void SetUpBondedM12(model::TDuebel_TR029& a, double aTau) {
  a.SetDurchmesser("M12");
  a.Setdnom(12.0);
  a.Sethef(110.0);
  a.Setmind("hef+30");
  a.Setccrsp("2*hef");
  a.Setscrsp_h("2*ccrsp");
  a.SetPsiValue(model::TMemberStrengthClassType::C50_60, 1.0);  // ψc = 1 throughout
  a.SetNrks(50.0);
  a.SetVrks(25.0);
  for (auto set : {&model::TDuebel_TR029::SetGammaMs, &model::TDuebel_TR029::SetGammaMsq,
                   &model::TDuebel_TR029::SetGammaMc, &model::TDuebel_TR029::SetGammaMp,
                   &model::TDuebel_TR029::SetGammaMsp, &model::TDuebel_TR029::SetGammaMcq2,
                   &model::TDuebel_TR029::SetGammaMcpq})
    (a.*set)(1.5);
  AddRange(a, aTau);
}

inline void SetUpConcrete(calc::TCalcParameterTR029& p) {
  p.FConcrete->FTyp = model::TBetonType::btGerissen;
  p.FConcrete->FFestigkeitsklasse = model::TMemberStrengthClassType::C25_30;
  p.FConcrete->FFck = 25.0;
  p.FConcrete->FFck_cube = 30.0;
  p.FShortTimeTemperature = 40.0;
  p.FConsiderDisplacement = false;
}

}  // namespace engines::tr029::test_support
