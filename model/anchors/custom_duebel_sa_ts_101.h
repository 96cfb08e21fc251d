#pragma once
// Anchors designed to the South African SA TS 101. Their data can be derived from a European
// anchor by Assign: safety factors gamma become capacity reduction factors phi = 1 / gamma.

#include <cstdint>
#include <string>

#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/psi_values.h"

namespace model {

// The fields copied from another SA TS 101 anchor. FBohrverfahren_Reinigungstyp hides the
// anchor's list of the same name (TCustomDuebel::Bohrverfahren_Reinigungstyp()).
#define TCUSTOMDUEBEL_SA_TS_101_FIELDS(X, X_FIELD, X_SHARED, ...)           \
  X_SHARED(F, TCustomDuebelEU*, OriginalDuebel, nullptr)                    \
  X(F, std::int32_t, smin, 0)                                               \
  X(F, std::int32_t, cmin, 0)                                               \
  X(F, std::int32_t, cminRand, 0)                                           \
  X(F, std::int32_t, sminRand, 0)                                           \
  X(F, std::int32_t, cmin2, 0)                                              \
  X(F, std::int32_t, smin2, 0)                                              \
  X(F, std::int32_t, sminRand2, 0)                                          \
  X(F, std::int32_t, cminRand2, 0)                                          \
  X(F, bool, Abweichungfckcube, false)                                      \
  X(F, bool, AbweichungBetonausbruch, false)                                \
  X(F, bool, AbweichungQuerkraftUnguenstigsteDuebel, false)                 \
  X(F, bool, IsDynamic, false)                                              \
  X(F, double, Nrks, 0.0)                                                   \
  X(F, double, PhiMs, 0.0)                                                  \
  X(F, double, Vrks, 0.0)                                                   \
  X(F, double, PhiMsq, 0.0)                                                 \
  X(F, double, dnom, 0.0)                                                   \
  X(F, bool, ErhoehtesDfZulaessig, false)                                   \
  X(F, double, k1, 0.0)                                                     \
  X(F, double, hefmax, 0.0)                                                 \
  X(F, std::string, scrsp, )                                                \
  X(F, std::string, ccrsp, )                                                \
  X(F, IBohrverfahren_ReinigungstypList, Bohrverfahren_Reinigungstyp, )

class TCustomDuebel_SA_TS_101 : public TCustomDuebelEU, public TPsiValues {
  MODEL_FIELD_MEMBERS(TCustomDuebel_SA_TS_101, TCUSTOMDUEBEL_SA_TS_101_FIELDS)

 public:
  /// From another SA TS 101 anchor every field; from a TR 029 or an EN 1992-4 anchor the
  /// converted data (the original anchor reference then stays as it is: the caller sets it).
  void Assign(const TDBObject& aSource) override;
  std::string GetVerfahrenAsString() const override { return "SA TS 101"; }
  /// psi for the cylinder strength (N/mm²) from the table.
  virtual double GetPsiBetonfck(double afck) const { return PsiForCylinderStrength(afck); }
  /// psi for the cube strength (N/mm²).
  double GetPsiBeton(double fck_cube) const { return PsiForCubeStrength(fck_cube); }
};

/// The capacity reduction factor for a safety factor: 1 / gamma, 0 for a gamma of zero.
double PhiFromGamma(double aGamma);
/// To the nearest integer, halves to even.
std::int32_t RoundHalfToEven(double aValue);

}  // namespace model
