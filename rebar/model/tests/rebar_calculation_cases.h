#pragma once
// The hand-worked design cases of the anchorage and lap check, shared by the tests and the
// benchmark. Each starts from a new design case's defaults (TRebarPosition::Init: wall or slab,
// C20/25, hammer drilling, built-in grade -1 for both layers, straight existing bars without
// transverse bars or pressure, good bond) and sets what the case says; As1 is the layer checked.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rebar/model/rebar_project.h"

namespace rebar::model::testing {

using TCaseInputs = std::function<void(TRebarPosition&)>;

/// The selected product of the cases.
inline std::unique_ptr<TRebarProduct> CaseProduct() {
  return std::make_unique<TRebarProduct_Plom_EASF>("EASF", "EASF", "", "", "", "");
}

/// What every case has unless it says otherwise: As1 lapped in axis, spacing given, 100 per
/// cent lapped in one section, cover of the drill-hole face 25.
inline void CaseDefaults(TRebarPosition& aPosition) {
  TRebarParameter& p = aPosition.RebarParameter();
  p.SetAnschlusstyp(TApplication::aFigure1);
  p.SetApplicationType(TApplicationType::atWallSlab);
  p.SetBohrverfahren(TBohrverfahren::bvHammerOhne);
  p.SetKombination(TKombination::koGrundKombination);
  p.SetStababstandVorgeben_As1(true);
  p.Setds1eqds2_As1(true);
  p.SetIsUebergreifung_As1(true);
  p.SetAnteilLaengsversatz_As1(100);
  p.SetC_Stirn_Alt(25);
  p.Direkt = true;
  aPosition.Material().SetBaustoffguete(TConcreteClass::C20_25);
  aPosition.Belastung().SetBemessungswerte(true);
}

/// As1's existing bar d_v, both spacings s, the covers of the existing and the new bars and Nd.
inline void SetLayerAs1(TRebarPosition& aPosition, double d_v, std::int32_t s, std::int32_t c_alt, std::int32_t c_neu,
                        double aNd) {
  TRebarParameter& p = aPosition.RebarParameter();
  p.Setdu_As1_alt(d_v);
  p.Setds_As1_alt(s);
  p.Setds_As1_neu(s);
  p.SetC_alt(c_alt);
  p.SetC_neu(c_neu);
  aPosition.Belastung().SetNd_As1(aNd);
}

/// A: lap at a slab, d 12 onto d_v 10, both at 200, c_alt 25, c_neu 50, Nd 100 kN/m.
inline void CaseA(TRebarPosition& aPosition) {
  CaseDefaults(aPosition);
  SetLayerAs1(aPosition, 10, 200, 25, 50, 100);
}

/// B: A as an end anchorage (figure 3, no lap).
inline void CaseB(TRebarPosition& aPosition) {
  CaseA(aPosition);
  aPosition.RebarParameter().SetAnschlusstyp(TApplication::aFigure3);
  aPosition.RebarParameter().SetIsUebergreifung_As1(false);
}

/// C: anchorage (figure 3) in C30/37, d 16 at 150, c_neu 40, Nd 150 kN/m.
inline void CaseC(TRebarPosition& aPosition) {
  CaseB(aPosition);
  aPosition.Material().SetBaustoffguete(TConcreteClass::C30_37);
  aPosition.RebarParameter().Setds_As1_neu(150);
  aPosition.RebarParameter().SetC_neu(40);
  aPosition.Belastung().SetNd_As1(150);
}

/// D: A in the accidental combination.
inline void CaseD(TRebarPosition& aPosition) {
  CaseA(aPosition);
  aPosition.RebarParameter().SetKombination(TKombination::koAuszergewoehnlicheKombination);
}

/// E: lap in C25/30 with moderate bond, d 16 onto d_v 12, both at 150, c_alt 30, c_neu 55,
/// face cover 30, Nd 150 kN/m, half of the bars lapped in one section.
inline void CaseE(TRebarPosition& aPosition) {
  CaseDefaults(aPosition);
  aPosition.Material().SetBaustoffguete(TConcreteClass::C25_30);
  SetLayerAs1(aPosition, 12, 150, 30, 55, 150);
  TRebarParameter& p = aPosition.RebarParameter();
  p.SetVerbundbereich_As1(TVerbundbereich::vbMaeszig);
  p.SetC_Stirn_Alt(30);
  p.SetAnteilLaengsversatz_As1(50);
}

/// Both layers of a slab search their spacing up to 1000 mm for every diameter: a light load
/// that passes everywhere, As1 lapped, As2 anchored (figure 3 puts no cover limit on either).
inline void CaseFullSearch(TRebarPosition& aPosition) {
  CaseA(aPosition);
  TRebarParameter& p = aPosition.RebarParameter();
  p.SetAnschlusstyp(TApplication::aFigure3);
  p.SetStababstandVorgeben_As1(false);
  p.SetStababstandVorgeben_As2(false);
  aPosition.Belastung().SetNd_As1(5);
  aPosition.Belastung().SetNd_As2(5);
}

}  // namespace rebar::model::testing
