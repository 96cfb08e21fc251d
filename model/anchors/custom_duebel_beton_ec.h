/*
 * Declares two layers of concrete data on top of TCustomDuebelEU, each built from a field list
 * macro that serves both the members and the copy in Assign. The upper layer adds more fields and
 * a psi table that it inherits from TPsiValues. That table is not part of a field list, so Assign
 * carries it over in a step of its own. A caller reads psi through the reader that matches the
 * kind of strength it holds, cube or cylinder.
 */
#pragma once
// The concrete data of the TR 029 anchors, shared with the older simplified checks.

#include <cstdint>

#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/psi_values.h"

namespace model {

// Each row gives type, name and default, and the same list goes to MODEL_FIELD_MEMBERS and to the
// copy in Assign, so a new row needs no edit there. smin, cmin, sminRand and cminRand are whole
// numbers here but double in TCustomDuebelEN1992_4, so a transfer from there has to round.
#define TCUSTOMDUEBELSIMPLECONCRETEEC_FIELDS(X, ...) \
  X(F, double, GammaMsqm, 0.0)                  \
  X(F, std::int32_t, smin, 0)                   \
  X(F, std::int32_t, cmin, 0)                   \
  X(F, std::int32_t, cminRand, 0)               \
  X(F, std::int32_t, sminRand, 0)               \
  X(F, double, Mrks0, 0.0)                      \
  X(F, double, scrn, 0.0)                       \
  X(F, double, ccrn, 0.0)

// Stays abstract, because it leaves the pure virtual GetVerfahrenAsString of TCustomDuebelEU open
// for the classes below it.
class TCustomDuebelSimpleConcreteEC : public TCustomDuebelEU {
  MODEL_FIELD_MEMBERS(TCustomDuebelSimpleConcreteEC, TCUSTOMDUEBELSIMPLECONCRETEEC_FIELDS)

 public:
  // A TCustomDuebelBetonEC source passes the type check too, so it also supplies the fields of
  // this layer.
  void Assign(const TDBObject& aSource) override;
};

// scrsp and ccrsp are numbers here, while TCustomDuebelEN1992_4 keeps the same names as texts.
// Code that moves them to a text field must format them first, as the SA TS 101 anchor does.
#define TCUSTOMDUEBELBETONEC_FIELDS(X, ...)                    \
  X(F, bool, Abweichungfckcube, false)                         \
  X(F, bool, AbweichungSpaltenNachW_VI, false)                 \
  X(F, bool, AbweichungSpaltenNachW_FAZ, false)                \
  X(F, bool, AbweichungSpaltenNachW_VIZ, false)                \
  X(F, bool, AbweichungBetonausbruch, false)                   \
  X(F, bool, AbweichungQuerkraftUnguenstigsteDuebel, false)    \
  X(F, std::int32_t, cmin2, 0)                                 \
  X(F, std::int32_t, smin2, 0)                                 \
  X(F, double, scrsp, 0.0)                                     \
  X(F, double, ccrsp, 0.0)                                     \
  X(F, double, scrsp_maxN, 0.0)                                \
  X(F, double, ccrsp_maxN, 0.0)                                \
  X(F, double, ccrsp_mind, 0.0)                                \
  X(F, double, scrsp_mind_maxN, 0.0)                           \
  X(F, double, scrsp_mind, 0.0)                                \
  X(F, double, ccrsp_mind_maxN, 0.0)                           \
  X(F, std::int32_t, sminRand2, 0)                             \
  X(F, std::int32_t, cminRand2, 0)                             \
  X(F, double, GammaMsp, 0.0)                                  \
  X(F, std::int32_t, mind, 0)                                  \
  X(F, std::int32_t, mindred, 0)                               \
  X(F, double, Nrksp0, 0.0)                                    \
  X(F, double, Nrksp0_maxN, 0.0)                               \
  X(F, double, Nrksp0_mind, 0.0)                               \
  X(F, double, GammaMc_Wassergefuellt, 0.0)                    \
  X(F, double, GammaMsp_Wassergefuellt, 0.0)                   \
  X(F, double, GammaMp_Wassergefuellt, 0.0)                    \
  X(F, double, GammaMs, 0.0)                                   \
  X(F, double, Nrks, 0.0)                                      \
  X(F, double, GammaMsq, 0.0)                                  \
  X(F, double, Vrks, 0.0)                                      \
  X(F, double, GammaMp, 0.0)                                   \
  X(F, double, GammaMc, 0.0)                                   \
  X(F, double, dnom, 0.0)                                      \
  X(F, std::int32_t, lf, 0)                                    \
  X(F, double, GammaMcq2, 0.0)                                 \
  X(F, double, GammaMcpq, 0.0)                                 \
  X(F, bool, AbminderungStahlversagenQuer, false)              \
  X(F, bool, ErhoehtesDfZulaessig, false)                      \
  X(F, double, Bohrlochtiefe, 0.0)

/// Concrete data with the psi table read from the cube or the cylinder strength.
class TCustomDuebelBetonEC : public TCustomDuebelSimpleConcreteEC, public TPsiValues {
  MODEL_FIELD_MEMBERS(TCustomDuebelBetonEC, TCUSTOMDUEBELBETONEC_FIELDS)

 public:
  // A source that has only the simple layer fills the inherited fields and leaves the fields of
  // this list and the psi table as they were.
  void Assign(const TDBObject& aSource) override;
  std::string GetVerfahrenAsString() const override { return ""; }

  /// psi for the cube strength (N/mm²).
  double GetPsiBeton(double fck_cube) const { return PsiForCubeStrength(fck_cube); }
  /// psi for the cylinder strength (N/mm²).
  double GetPsiBetonfck(double fck) const { return PsiForCylinderStrength(fck); }
};

}  // namespace model
