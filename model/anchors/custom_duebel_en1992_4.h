/*
 * Declares the EN 1992-4 layer over TCustomDuebelEU, with a field list that serves both the
 * members and the copy in Assign. The psi table comes in through TPsiValues and is copied
 * separately from the list. Unlike the TR 029 data, psi is offered here for the cylinder strength
 * only, through a virtual reader that a derived class can replace.
 */
#pragma once
// Anchors designed to EN 1992-4: the data shared by the mechanical and the bonded anchors.

#include <string>

#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/psi_values.h"
#include "model/anchors/seismic_beton_ec.h"

namespace model {

// ccrsp and scrsp are texts, so read them as such and not as finished numbers. Steel has two
// separate factors, GammaMsN and GammaMsV; the SA TS 101 anchor takes its FPhiMs from the first
// and its FPhiMsq from the second.
#define TCUSTOMDUEBELEN1992_4_FIELDS(X, X_FIELD, X_SHARED, ...)  \
  X(F, double, dnom, 0.0)                                        \
  X(F, double, smin, 0.0)                                        \
  X(F, double, cminRand, 0.0)                                    \
  X(F, double, cmin, 0.0)                                        \
  X(F, double, sminRand, 0.0)                                    \
  X(F, double, GammaMp, 0.0)                                     \
  X(F, double, GammaMc, 0.0)                                     \
  X(F, double, GammaMcpV, 0.0)                                   \
  X(F, double, GammaMcV, 0.0)                                    \
  X(F, double, GammaMsp, 0.0)                                    \
  X(F, double, Vrks, 0.0)                                        \
  X(F, double, Nrks, 0.0)                                        \
  X(F, double, GammaMsV, 0.0)                                    \
  X(F, double, GammaMsN, 0.0)                                    \
  X(F, double, k1, 0.0)                                          \
  X(F, double, k7, 0.0)                                          \
  X(F, double, hefMax, 0.0)                                      \
  X(F, std::string, ccrsp, )                                     \
  X(F, std::string, scrsp, )                                     \
  X_SHARED(F, TBrandbeanspruchungEC*, Brandbeanspruchung, nullptr)

class TCustomDuebelEN1992_4 : public TCustomDuebelEU, public TPsiValues {
  MODEL_FIELD_MEMBERS(TCustomDuebelEN1992_4, TCUSTOMDUEBELEN1992_4_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
  std::string GetVerfahrenAsString() const override { return "EN 1992-4"; }
  /// psi for the cylinder strength (N/mm²) from the table.
  virtual double GetPsiBetonfck(double afck) const { return PsiForCylinderStrength(afck); }
};

}  // namespace model
