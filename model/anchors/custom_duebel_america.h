#pragma once
// The base of the anchors designed to ACI 318.

#include <string>

#include "model/anchors/custom_duebel.h"
#include "model/records/record_fields.h"

namespace model {

// The fields that Assign copies (all but the unit system).
#define TCUSTOMDUEBELAMERICA_FIELDS(X, ...)                                        \
  X(f, TACI_SeismicCategories, AllowedSeismicCategories, )                         \
  X(f, TAnchorDiameterType, DiameterType, TAnchorDiameterType::adFractional)       \
  X(f, TSteelDuctility, SteelDuctility, TSteelDuctility::sdDuctile)                \
  X(f, std::string, Hint, )                                                        \
  X(f, TACI_AnchorCategory, AnchorCategory, TACI_AnchorCategory::acPostInstalled_Cat1) \
  X(f, bool, AllowedInCrackedConcrete, false)                                      \
  X(f, bool, AllowedInUncrackedConcrete, false)                                    \
  X(f, std::string, DrillBitName, )                                                \
  X(f, bool, AllowedInSandLightweightConcrete, false)                              \
  X(F, TBohrverfahrenTypeSet, BohrverfahrenTypeSet, )

class TCustomDuebelAmerica : public TCustomDuebel {
  MODEL_FIELD_MEMBERS(TCustomDuebelAmerica, TCUSTOMDUEBELAMERICA_FIELDS)

 public:
  TCustomDuebelAmerica() = default;

  TUnitSystem UnitSystem() const { return fUnitSystem; }
  /// Selects the unit system (and, in the ACI 318 classes, the data set it stands for).
  virtual void SetUnitSystem(TUnitSystem aValue) { fUnitSystem = aValue; }
  /// The lightweight-concrete factor.
  double Lambda_Concrete() const { return flambda_concrete; }
  void SetLambda_Concrete(double aValue) { flambda_concrete = aValue; }

  /// Every field but the unit system, when the source is an American anchor.
  void Assign(const TDBObject& aSource) override;

  /// Not cast in place.
  bool IsPostInstalledAnchor() const { return fAnchorCategory != TACI_AnchorCategory::acCastIn; }

 protected:
  TUnitSystem fUnitSystem = TUnitSystem::usImperial;
  double flambda_concrete = 0.0;
};

}  // namespace model
