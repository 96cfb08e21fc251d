#pragma once
// Parameters of the resulting-forces calculation (unit CalcParameterForces).

#include "calc/calc_parameter.h"

#include <memory>

namespace calc {

#define TCalcParameterProfil_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, double, Angle, 0.0) /* degrees */ \
  X_FIELD(F, bool, IsVisible, true) \
  X_FIELD(F, std::unique_ptr<TCalcParameterPoint2DPolyList>, OutlineList, )

/// The profile welded onto the plate, as outlines in the calculation plane.
class TCalcParameterProfil {
 public:
  TCalcParameterProfil() : FOutlineList(std::make_unique<TCalcParameterPoint2DPolyList>()) {}

  CALC_FIELD_MEMBERS(TCalcParameterProfil_FIELDS)
};

#define TCalcParameterForces_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterProfil>, Profile, ) \
  X_FIELD(F, double, Es, 0.0) /* modulus of elasticity of steel */ \
  X_FIELD(F, double, Ecm, 0.0) /* modulus of elasticity of concrete */ \
  X_FIELD(F, bool, AbweichungQuerkraftUnguenstigsteDuebel, false) \
  X_FIELD(F, bool, DuebelCanDruck, false) \
  X_FIELD(F, bool, UseSpannungsquerschnitt, false)

class TCalcParameterForces : public TCustomCalcParameter {
 public:
  TCalcParameterForces() : FProfile(std::make_unique<TCalcParameterProfil>()) {}

  CALC_FIELD_MEMBERS(TCalcParameterForces_FIELDS)
};

CALC_FIELDS_DESCRIBE(TCalcParameterProfil, "CalcParameterForces", persistence::TObject, TCalcParameterProfil_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterForces, "CalcParameterForces", TCustomCalcParameter, TCalcParameterForces_FIELDS)

}  // namespace calc
