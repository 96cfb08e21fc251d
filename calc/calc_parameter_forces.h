#pragma once
// Parameters of the resulting-forces calculation (unit CalcParameterForces).

#include "calc/calc_parameter.h"

#include <memory>

namespace calc {

/// The profile welded onto the plate, as outlines in the calculation plane.
class TCalcParameterProfil {
 public:
  TCalcParameterProfil() : FOutlineList(std::make_unique<TCalcParameterPoint2DPolyList>()) {}

  double FAngle = 0.0;  // degrees
  bool FIsVisible = true;
  std::unique_ptr<TCalcParameterPoint2DPolyList> FOutlineList;
};

class TCalcParameterForces : public TCustomCalcParameter {
 public:
  TCalcParameterForces() : FProfile(std::make_unique<TCalcParameterProfil>()) {}

  std::unique_ptr<TCalcParameterProfil> FProfile;
  double FEs = 0.0;   // modulus of elasticity of steel
  double FEcm = 0.0;  // modulus of elasticity of concrete
  bool FAbweichungQuerkraftUnguenstigsteDuebel = false;
  bool FDuebelCanDruck = false;
  bool FUseSpannungsquerschnitt = false;
};

PERSIST_CLASS(TCalcParameterProfil, "CalcParameterForces", persistence::TObject) {
  d.Field("FAngle", &TCalcParameterProfil::FAngle);
  d.Field("FIsVisible", &TCalcParameterProfil::FIsVisible);
  d.Field("FOutlineList", &TCalcParameterProfil::FOutlineList);
}

PERSIST_CLASS(TCalcParameterForces, "CalcParameterForces", TCustomCalcParameter) {
  using T = TCalcParameterForces;
  d.Field("FProfile", &T::FProfile);
  d.Field("FEs", &T::FEs);
  d.Field("FEcm", &T::FEcm);
  d.Field("FAbweichungQuerkraftUnguenstigsteDuebel", &T::FAbweichungQuerkraftUnguenstigsteDuebel);
  d.Field("FDuebelCanDruck", &T::FDuebelCanDruck);
  d.Field("FUseSpannungsquerschnitt", &T::FUseSpannungsquerschnitt);
}

}  // namespace calc
