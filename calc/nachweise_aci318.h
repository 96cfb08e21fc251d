/*
 * Declares the ACI 318 verification records as a tree of classes through one macro,
 * CALC_ACI318_NACHWEIS. Fields shared by a failure mode sit in the upper classes, and seismic,
 * anchor, group and edition classes below add what differs, down to leaves that set a kind and may
 * override UpdateReport. Construction runs from base to leaf, and Init is assignments in the
 * constructor body, so the lowest class wins: TSteelFailureTension_ACI318 lists
 * lfACI318_Section_9_2 for LoadFactor, but its objects start with lfACI318_Section_5_3. Each class
 * must follow its base in the text, since a base has to be complete.
 */
#pragma once
// The verifications of the ACI 318 design (unit CalcNachweiseACI318): one class per failure
// mode, edition (ACI 318-08, -11, -14) and load situation, for mechanical and adhesive anchors.
// The library creates and fills them; the program reads them back from the result JSON by their
// "@Type" names, so the unit name, the class names (misspellings included: they are stored) and
// the field names must stay as they are. Values in the internal unit of the case's unit system:
// mm, mm², kN, N/mm², kNm (metric) or in, in², lbf, psi, lbf·in (imperial).
//
// Each class is declared from one field list, which gives its members, its Assign (parent
// first, then every own field) and its persisted fields.

#include "calc/custom_nachweis.h"
#include "calc/index_list.h"
#include "calc/nachweis_fields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace calc {

using model::TAmerica_LoadFactors;

/// A verification class of this unit: Name derives from Base, Fields is its field list
/// (core/base/field_list.h), Init the constructor's settings after the parent's, Extra further
/// members of the body.
#define CALC_ACI318_NACHWEIS(Name, Base, Fields, Init, Extra)         \
  class Name : public Base {                                            \
    CALC_NACHWEIS_CLASS(Name);                                          \
                                                                        \
   public:                                                              \
    Name() { Init }                                                     \
    void Assign(const TCustomNachweis& aSourceObject) override {        \
      Base::Assign(aSourceObject);                                      \
      CALC_NACHWEIS_COPY_FIELDS(Name, Fields)                           \
    }                                                                   \
    Extra CALC_FIELD_MEMBERS(Fields)                                    \
  };                                                                    \
  CALC_NACHWEIS_DESCRIBE_FIELDS(Name, "CalcNachweiseACI318", Base, Fields, true)

// Goes into the Extra argument, which lands in the public part of the class body. It is given
// once, at the class that introduces a failure mode, and the seismic and edition classes below
// inherit it; TSteelFailureTension_ACI318_14, for example, answers "β_N,s" without an override of
// its own. The text does not identify a class: steel in shear with and without lever arm both
// answer "β_V,s". The comma in such a text is harmless because it stands inside the quotes, but a
// bare comma in Init or Extra would split the macro argument. No semicolon is needed after it, so
// CALC_ACI318_EDGE_TEXTS can follow directly.
#define CALC_ACI318_SHORTNAME(Text) \
  std::string ShortName() const override { return Text; }
// Goes into the Init argument and takes the bare enumerator name. It has to be an assignment
// because FNachweisKind is inherited, and a constructor cannot name a base's member in its
// initializer list. A derived class replaces the kind its parent has just set:
// TConcreteEdgeFailure_Seismic_ACI318_08 is first nkConcreteEdgeFailure_ACI318_08, then
// nkConcreteEdgeFailure_Seismic_ACI318_08. The kind is not unique to a class, since each Li edge
// class sets the same kind as its parent, so code that must tell these two apart needs the class
// itself. The closing semicolon lets CALC_ACI318_SEISMIC follow without a separator.
#define CALC_ACI318_KIND(Kind) FNachweisKind = TNachweisKind::Kind;
// Also for Init, written without parentheses and with its own semicolon, so that it can stand
// alone or after CALC_ACI318_KIND. Where the parent is already seismic, as for
// TConcreteBreakoutSeismicTension_ACI318_08, it sets the same value again and changes nothing. It
// is essential where a seismic class derives from one that is not:
// TConcreteEdgeFailure_Seismic_ACI318_08 and TInteraktionSeismicACI318 have no seismic class above
// them here and would otherwise keep the load type their base left. A seismic kind does not set
// the load type by itself, so a new seismic class needs both settings unless it inherits this one.
#define CALC_ACI318_SEISMIC FLoadType = model::TLoadType::ltSeismic;

// --- bases ---

CALC_ACI318_NACHWEIS(TCustomNachweis_ACI318, TCustomNachweis, CALC_NO_FIELDS, , )
CALC_ACI318_NACHWEIS(TCustomNachweis_Tension_ACI318, TCustomNachweis_ACI318, CALC_NO_FIELDS,
                     FNachweisType = TNachweisType::nwtTension;, )
CALC_ACI318_NACHWEIS(TCustomNachweis_Shear_ACI318, TCustomNachweis_ACI318, CALC_NO_FIELDS,
                     FNachweisType = TNachweisType::nwtShear;, )

// --- steel in tension ---

#define CALC_ACI318_STEEL_TENSION_FIELDS(X, ...) \
  X(F, double, N_ua, 0.0)                      \
  X(F, double, Phi, 0.0)                       \
  X(F, double, N_sa, 0.0)                      \
  X(F, TAmerica_LoadFactors, LoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2)
CALC_ACI318_NACHWEIS(TSteelFailureTension_ACI318, TCustomNachweis_Tension_ACI318, CALC_ACI318_STEEL_TENSION_FIELDS,
                     FLoadFactor = TAmerica_LoadFactors::lfACI318_Section_5_3;, CALC_ACI318_SHORTNAME("β_N,s"))
#define CALC_ACI318_STEEL_SEISMIC_TENSION_FIELDS(X, ...) X(F, bool, ConsiderPhiSteel, false)
CALC_ACI318_NACHWEIS(TSteelFailureSeismicTension_ACI318, TSteelFailureTension_ACI318,
                     CALC_ACI318_STEEL_SEISMIC_TENSION_FIELDS, CALC_ACI318_SEISMIC, )

// --- steel in shear ---

#define CALC_ACI318_STEEL_SHEAR_FIELDS(X, ...) \
  X(F, double, V_ua, 0.0)                    \
  X(F, double, Phi, 0.0)                     \
  X(F, double, V_sa, 0.0)                    \
  X(F, double, grout, 0.0)                   \
  X(F, TAmerica_LoadFactors, LoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2)
CALC_ACI318_NACHWEIS(TSteelFailureShear_ACI318, TCustomNachweis_Shear_ACI318, CALC_ACI318_STEEL_SHEAR_FIELDS, ,
                     CALC_ACI318_SHORTNAME("β_V,s"))
CALC_ACI318_NACHWEIS(TSteelFailure_Mechanic_SeismicShear_ACI318, TSteelFailureShear_ACI318, CALC_NO_FIELDS,
                     CALC_ACI318_SEISMIC, )
#define CALC_ACI318_STEEL_ADHESIVE_SEISMIC_SHEAR_FIELDS(X, ...) X(F, double, Alpha_V_seis, 0.0)
CALC_ACI318_NACHWEIS(TSteelFailure_Adhesive_SeismicShear_ACI318, TSteelFailureShear_ACI318,
                     CALC_ACI318_STEEL_ADHESIVE_SEISMIC_SHEAR_FIELDS, CALC_ACI318_SEISMIC, )

#define CALC_ACI318_LEVER_ARM_FIELDS(X, ...) \
  X(F, double, V_ua, 0.0)                  \
  X(F, double, Phi, 0.0)                   \
  X(F, double, V_sa, 0.0)                  \
  X(F, TAmerica_LoadFactors, LoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2) \
  X(F, double, Ms0, 0.0)                   \
  X(F, double, d, 0.0)                     \
  X(F, double, fu, 0.0)                    \
  X(F, double, N_ua, 0.0)                  \
  X(F, double, N_sa, 0.0)                  \
  X(F, double, Phi_Tension, 0.0)           \
  X(F, double, AlphaM, 0.0)                \
  X(F, double, e, 0.0)                     \
  X(F, double, Ms, 0.0)                    \
  X(F, double, CapacityTension, 0.0)
CALC_ACI318_NACHWEIS(TSteelFailureLeverArmShear_ACI318, TCustomNachweis_Shear_ACI318, CALC_ACI318_LEVER_ARM_FIELDS, ,
                     CALC_ACI318_SHORTNAME("β_V,s"))

// --- concrete breakout in tension ---

#define CALC_ACI318_BREAKOUT_FIELDS(X, ...) \
  X(F, double, N_ua, 0.0)                 \
  X(F, double, Phi, 0.0)                  \
  X(F, std::string, MassgebendeDuebel, ) \
  X(F, double, k_c, 0.0)                  \
  X(F, double, f_c, 0.0)                  \
  X(F, double, h_ef_, 0.0)                \
  X(F, double, N_b, 0.0)                  \
  X(F, double, A_Nc, 0.0)                 \
  X(F, double, Lambda, 0.0)               \
  X(F, double, A_Nc0, 0.0)                \
  X(F, double, psi_edN, 0.0)              \
  X(F, double, psi_cN, 0.0)               \
  X(F, double, psi_cpN, 0.0)              \
  X(F, double, N_cb, 0.0)                 \
  X(F, double, psi_ecN, 0.0)              \
  X(F, std::uint8_t, n, 0)                \
  X(F, double, camin, 0.0)                \
  X(F, TAmerica_LoadFactors, LoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2) \
  X(F, double, cac, 0.0)
CALC_ACI318_NACHWEIS(TConcreteBreakout_ACI318, TCustomNachweis_Tension_ACI318, CALC_ACI318_BREAKOUT_FIELDS, ,
                     CALC_ACI318_SHORTNAME("β_N,c"))
#define CALC_ACI318_PHI_SEISMIC_FIELDS(X, ...) X(F, double, Phi_Seismic, 0.0)
CALC_ACI318_NACHWEIS(TConcreteBreakout_Seismic_ACI318, TConcreteBreakout_ACI318, CALC_ACI318_PHI_SEISMIC_FIELDS,
                     CALC_ACI318_SEISMIC, )

// --- pull-out ---

#define CALC_ACI318_PULLOUT_FIELDS(X, ...) \
  X(F, double, f_c, 0.0)                 \
  X(F, double, N_ua, 0.0)                \
  X(F, double, Phi, 0.0)                 \
  X(F, double, N_p, 0.0)                 \
  X(F, double, n, 0.0)                   \
  X(F, double, f_c_Factor, 0.0)          \
  X(F, double, PsiCp, 0.0)               \
  X(F, TAmerica_LoadFactors, LoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2) \
  X(F, double, Np_fc, 0.0)               \
  X(F, double, MinStrength, 0.0)
CALC_ACI318_NACHWEIS(TPulloutFailure_ACI318, TCustomNachweis_Tension_ACI318, CALC_ACI318_PULLOUT_FIELDS,
                     FPsiCp = 1.0;, CALC_ACI318_SHORTNAME("β_N,p"))
CALC_ACI318_NACHWEIS(TPulloutFailure_Seismic_ACI318, TPulloutFailure_ACI318, CALC_ACI318_PHI_SEISMIC_FIELDS,
                     CALC_ACI318_SEISMIC, )

// --- bond strength ---

#define CALC_ACI318_BOND_FIELDS(X, ...) \
  X(F, double, A_Na, 0.0)             \
  X(F, double, A_Na0, 0.0)            \
  X(F, double, c_Na, 0.0)             \
  X(F, double, d, 0.0)                \
  X(F, double, h_ef, 0.0)             \
  X(F, double, Kappa, 0.0)            \
  X(F, double, N_a, 0.0)              \
  X(F, double, N_ua, 0.0)             \
  X(F, double, phi, 0.0)              \
  X(F, double, psi_ecNa, 0.0)         \
  X(F, double, psi_edNa, 0.0)         \
  X(F, double, s_Na, 0.0)             \
  X(F, double, Tau, 0.0)              \
  X(F, std::string, MassgebendeDuebel, )
CALC_ACI318_NACHWEIS(TCustomBondStrengthFailure_ACI318, TCustomNachweis_Tension_ACI318, CALC_ACI318_BOND_FIELDS, ,
                     CALC_ACI318_SHORTNAME("β_N,b"))
#define CALC_ACI318_BOND_08_FIELDS(X, ...) \
  X(F, double, psi_gNa, 0.0)             \
  X(F, double, psi_pNa, 0.0)             \
  X(F, double, N_a0, 0.0)
CALC_ACI318_NACHWEIS(TBondStrengthFailure_ACI318_08, TCustomBondStrengthFailure_ACI318, CALC_ACI318_BOND_08_FIELDS,
                     CALC_ACI318_KIND(nkBondStrength_ACI318_08), )
#define CALC_ACI318_BOND_SEISMIC_08_FIELDS(X, ...) \
  X(F, double, phi_seismic, 0.0)                 \
  X(F, double, Alpha_N_Seis, 0.0)                \
  X(F, double, Tau_BondStrength, 0.0)
CALC_ACI318_NACHWEIS(TBondStrengthFailure_Seismic_ACI318_08, TBondStrengthFailure_ACI318_08,
                     CALC_ACI318_BOND_SEISMIC_08_FIELDS,
                     CALC_ACI318_KIND(nkBondStrength_Seismic_ACI318_08) CALC_ACI318_SEISMIC, )
#define CALC_ACI318_BOND_11_14_FIELDS(X, ...) \
  X(F, double, Lambda, 0.0)                 \
  X(F, double, N_ba, 0.0)                   \
  X(F, double, psi_cpNa, 0.0)               \
  X(F, double, ksust, 0.0)                  \
  X(F, std::uint8_t, n, 0)                  \
  X(F, double, camin, 0.0)                  \
  X(F, double, c_ac, 0.0)
CALC_ACI318_NACHWEIS(TCustomBondStrengthFailure_ACI318_11_14, TCustomBondStrengthFailure_ACI318,
                     CALC_ACI318_BOND_11_14_FIELDS, , )
#define CALC_ACI318_BOND_SEISMIC_11_14_FIELDS(X, ...) \
  X(F, double, phi_seismic, 0.0)                    \
  X(F, double, Alpha_N_seis, 0.0)                   \
  X(F, double, Tau_BondStrength, 0.0)
CALC_ACI318_NACHWEIS(TCustomBondStrengthFailure_Seismic_ACI318_11_14, TCustomBondStrengthFailure_ACI318_11_14,
                     CALC_ACI318_BOND_SEISMIC_11_14_FIELDS, CALC_ACI318_SEISMIC, )

// --- bond under sustained tension ---

#define CALC_ACI318_SUSTAINED_FIELDS(X, ...) \
  X(F, double, Tau, 0.0)                   \
  X(F, double, d, 0.0)                     \
  X(F, double, h_ef, 0.0)                  \
  X(F, double, Phi, 0.0)                   \
  X(F, double, Factor_Sustained, 0.0)      \
  X(F, double, N_ua, 0.0)                  \
  X(F, double, Kappa, 0.0)
CALC_ACI318_NACHWEIS(TCustomBonsdStrengthSustained_ACI318, TCustomNachweis_Tension_ACI318,
                     CALC_ACI318_SUSTAINED_FIELDS, , CALC_ACI318_SHORTNAME("β_N,ba"))
#define CALC_ACI318_SUSTAINED_08_FIELDS(X, ...) \
  X(F, double, N_a0, 0.0)                     \
  X(F, double, Tau_BondStrength, 0.0)         \
  X(F, double, Alpha_N_seis, 0.0)
CALC_ACI318_NACHWEIS(TBondStrengthSustainedFailure_ACI318_08, TCustomBonsdStrengthSustained_ACI318,
                     CALC_ACI318_SUSTAINED_08_FIELDS, CALC_ACI318_KIND(nkBondStrengthSustained_ACI318_08), )
CALC_ACI318_NACHWEIS(TBondStrengthSustainedFailure_Seismic_ACI318_08, TBondStrengthSustainedFailure_ACI318_08,
                     CALC_NO_FIELDS,
                     CALC_ACI318_KIND(nkBondStrengthSustained_Seismic_ACI318_08) CALC_ACI318_SEISMIC, )
#define CALC_ACI318_SUSTAINED_11_14_FIELDS(X, ...) \
  X(F, double, ksust, 0.0)                       \
  X(F, double, N_ba, 0.0)                        \
  X(F, double, Lambda, 0.0)                      \
  X(F, double, Tau_BondStrength, 0.0)            \
  X(F, double, Alpha_N_seis, 0.0)
CALC_ACI318_NACHWEIS(TCustomBondStrengthSustainedFailure_ACI318_11_14, TCustomBonsdStrengthSustained_ACI318,
                     CALC_ACI318_SUSTAINED_11_14_FIELDS, , )
CALC_ACI318_NACHWEIS(TCustomBondStrengthSustainedFailure_Seismic_ACI318_11_14,
                     TCustomBondStrengthSustainedFailure_ACI318_11_14, CALC_NO_FIELDS, CALC_ACI318_SEISMIC, )

// --- concrete edge failure ---

// The edge verification holds the decisive and the fully bearing anchors as index lists of
// its own; a copy copies their numbers into its own lists.
#define CALC_ACI318_EDGE_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, X_UNBOUNDED, ...)                \
  X(F, double, V_ua, 0.0)                                                                      \
  X(F, double, Phi, 0.0)                                                                       \
  X(F, double, Psi_ecV, 0.0)                                                                   \
  X(F, double, eV, 0.0)                                                                        \
  X(F, double, c_a1, 0.0)                                                                      \
  X(F, int, EdgeIndex, 0)                                                                      \
  X(F, double, d, 0.0)                                                                         \
  X(F, double, h_ef, 0.0)                                                                      \
  X(F, double, f_c, 0.0)                                                                       \
  X(F, double, k1, 0.0)                                                                        \
  X_UNBOUNDED(F, double, c_a2, 0.0) /* infinite: no edge across */                            \
  X(F, double, V_b, 0.0)                                                                       \
  X(F, double, A_Vc, 0.0)                                                                      \
  X(F, double, A_Vc0, 0.0)                                                                     \
  X(F, double, Psi_edV, 0.0)                                                                   \
  X(F, double, Psi_hV, 0.0)                                                                    \
  X(F, double, Alpha_V, 0.0)                                                                   \
  X(F, double, V_cb, 0.0)                                                                      \
  X(F, double, Psi_cV, 0.0)                                                                    \
  X(F, double, lambda, 0.0)                                                                    \
  X(f, std::uint8_t, n, 0)                                                                     \
  X(F, TAmerica_LoadFactors, LoadFactor, TAmerica_LoadFactors::lfACI318_Section_9_2)           \
  X_FIELD(F, std::unique_ptr<TIndexList>, MassgebendeDuebelIndizes, std::make_unique<TIndexList>()) \
  X_FIELD(F, std::unique_ptr<TIndexList>, VollTragendeDuebelIndizes, std::make_unique<TIndexList>())
// The decisive and the fully bearing anchors as text.
#define CALC_ACI318_EDGE_TEXTS                                                                  \
  std::string MassgebendeDuebel() const { return FMassgebendeDuebelIndizes->AsString(); }   \
  std::string VollTragendeDuebel() const { return FVollTragendeDuebelIndizes->AsString(); }
CALC_ACI318_NACHWEIS(TCustomConcreteEdgeFailure_ACI318, TCustomNachweis_Shear_ACI318, CALC_ACI318_EDGE_FIELDS, ,
                     CALC_ACI318_SHORTNAME("β_V,c") CALC_ACI318_EDGE_TEXTS)
#define CALC_ACI318_EDGE_11_14_FIELDS(X, ...) X(F, double, k2, 0.0)
CALC_ACI318_NACHWEIS(TCustomConcreteEdgeFailure_ACI318_11_14, TCustomConcreteEdgeFailure_ACI318,
                     CALC_ACI318_EDGE_11_14_FIELDS, , )
CALC_ACI318_NACHWEIS(TCustomConcreteEdgeFailure_Seismic_ACI318_11_14, TCustomConcreteEdgeFailure_ACI318_11_14,
                     CALC_NO_FIELDS, CALC_ACI318_SEISMIC, )

// --- pry-out ---

#define CALC_ACI318_PRYOUT_FIELDS(X, ...) \
  X(F, double, A_Nc0, 0.0)              \
  X(F, double, A_Nc, 0.0)               \
  X(F, double, f_c, 0.0)                \
  X(F, double, k_cp, 0.0)               \
  X(F, double, k_c, 0.0)                \
  X(F, double, h_ef, 0.0)               \
  X(F, double, Lambda_c, 0.0)           \
  X(F, double, N_b, 0.0)                \
  X(F, double, phi, 0.0)                \
  X(F, double, psi_edN, 0.0)            \
  X(F, double, psi_cpN, 0.0)            \
  X(F, double, psi_cN, 0.0)             \
  X(F, double, V_ua, 0.0)               \
  X(F, double, camin, 0.0)              \
  X(F, double, cac, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_ACI318, TCustomNachweis_Shear_ACI318, CALC_ACI318_PRYOUT_FIELDS, ,
                     CALC_ACI318_SHORTNAME("β_V,cp"))

#define CALC_ACI318_PRYOUT_ANCHOR_FIELDS(X, ...) \
  X(F, double, N_cp, 0.0)                      \
  X(F, double, V_cp, 0.0)                      \
  X(F, double, N_cb, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Anchor_ACI318, TCustomPryoutFailure_ACI318,
                     CALC_ACI318_PRYOUT_ANCHOR_FIELDS, , )
#define CALC_ACI318_PRYOUT_GROUP_FIELDS(X, ...) \
  X(F, double, N_cpg, 0.0)                    \
  X(F, double, V_cpg, 0.0)                    \
  X(F, std::string, MassgebendeDuebel, )    \
  X(F, double, Psi_ecN, 0.0)                  \
  X(F, double, N_cbg, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Group_ACI318, TCustomPryoutFailure_ACI318, CALC_ACI318_PRYOUT_GROUP_FIELDS, , )

#define CALC_ACI318_PHI_SEISMIC_LOWER_FIELDS(X, ...) X(F, double, phi_Seismic, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Anchor_Mechanical_ACI318, TCustomPryoutFailure_Anchor_ACI318,
                     CALC_NO_FIELDS, , )
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318, TCustomPryoutFailure_Anchor_ACI318,
                     CALC_ACI318_PHI_SEISMIC_LOWER_FIELDS, CALC_ACI318_SEISMIC, )
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Group_Mechanical_ACI318, TCustomPryoutFailure_Group_ACI318,
                     CALC_NO_FIELDS, , )
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318, TCustomPryoutFailure_Group_ACI318,
                     CALC_ACI318_PHI_SEISMIC_LOWER_FIELDS, CALC_ACI318_SEISMIC, )

#define CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_FIELDS(X, ...) \
  X(F, double, A_Na, 0.0)                               \
  X(F, double, A_Na0, 0.0)                              \
  X(F, double, c_crNa, 0.0)                             \
  X(F, double, d, 0.0)                                  \
  X(F, double, h_ef_Na, 0.0)                            \
  X(F, double, N_a, 0.0)                                \
  X(F, double, psi_edNa, 0.0)                           \
  X(F, double, s_crNa, 0.0)                             \
  X(F, double, Tau, 0.0)                                \
  X(F, double, c_ac, 0.0)                               \
  X(F, double, kappa, 0.0)                              \
  X(F, double, Ksust, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Anchor_Adehsive_ACI318, TCustomPryoutFailure_Anchor_ACI318,
                     CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_FIELDS, Fkappa = 1.0;, )
#define CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_08_FIELDS(X, ...) \
  X(F, double, N_a0, 0.0)                                  \
  X(F, double, psi_pNa, 0.0)
CALC_ACI318_NACHWEIS(TPryoutFailure_Anchor_Adhesive_ACI318_08, TCustomPryoutFailure_Anchor_Adehsive_ACI318,
                     CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_08_FIELDS, CALC_ACI318_KIND(nkPryoutAnchor_Adhesive_ACI318_08), )
#define CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_SEISMIC_08_FIELDS(X, ...) \
  X(F, double, Psi_Seismic, 0.0)                                   \
  X(F, double, Alpha_N_seis, 0.0)
CALC_ACI318_NACHWEIS(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08, TPryoutFailure_Anchor_Adhesive_ACI318_08,
                     CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_SEISMIC_08_FIELDS,
                     CALC_ACI318_KIND(nkPryoutAnchor_Adhesive_Seismic_ACI318_08) CALC_ACI318_SEISMIC, )
#define CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_11_14_FIELDS(X, ...) \
  X(F, double, Lambda_b, 0.0)                                 \
  X(F, double, N_ba, 0.0)                                     \
  X(F, double, psi_cpNa, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14, TCustomPryoutFailure_Anchor_Adehsive_ACI318,
                     CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_11_14_FIELDS, , )
#define CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_SEISMIC_11_14_FIELDS(X, ...) \
  X(F, double, Phi_Seismic, 0.0)                                      \
  X(F, double, Alpha_N_seis, 0.0)                                     \
  X(F, double, Tau_Bondstrength, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14,
                     TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14,
                     CALC_ACI318_PRYOUT_ANCHOR_ADHESIVE_SEISMIC_11_14_FIELDS, CALC_ACI318_SEISMIC, )

#define CALC_ACI318_PRYOUT_GROUP_ADHESIVE_FIELDS(X, ...) \
  X(F, double, A_Na0, 0.0)                             \
  X(F, double, A_Na, 0.0)                              \
  X(F, double, c_crNa, 0.0)                            \
  X(F, double, d, 0.0)                                 \
  X(F, double, h_efNA, 0.0)                            \
  X(F, double, N_ag, 0.0)                              \
  X(F, double, psi_ecNa, 0.0)                          \
  X(F, double, psi_edNa, 0.0)                          \
  X(F, double, psi_cpNa, 0.0)                          \
  X(F, double, Tau, 0.0)                               \
  X(F, double, s_crNa, 0.0)                            \
  X(F, double, c_ac, 0.0)                              \
  X(F, double, Kappa, 0.0)                             \
  X(F, double, Ksust, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Group_Adhesive_ACI318, TCustomPryoutFailure_Group_ACI318,
                     CALC_ACI318_PRYOUT_GROUP_ADHESIVE_FIELDS, FKappa = 1.0;, )
#define CALC_ACI318_PRYOUT_GROUP_ADHESIVE_08_FIELDS(X, ...) \
  X(F, double, N_a0, 0.0)                                 \
  X(F, double, psi_gNa, 0.0)
CALC_ACI318_NACHWEIS(TPryoutFailure_Group_Adhesive_ACI318_08, TCustomPryoutFailure_Group_Adhesive_ACI318,
                     CALC_ACI318_PRYOUT_GROUP_ADHESIVE_08_FIELDS, CALC_ACI318_KIND(nkPryoutGroup_Adhesive_ACI318_08), )
#define CALC_ACI318_ALPHA_PHI_SEISMIC_FIELDS(X, ...) \
  X(F, double, Alpha_N_Seis, 0.0)                  \
  X(F, double, Phi_Seismic, 0.0)
CALC_ACI318_NACHWEIS(TPryoutFailure_Group_Adhesive_Seismic_ACI318_08, TPryoutFailure_Group_Adhesive_ACI318_08,
                     CALC_ACI318_ALPHA_PHI_SEISMIC_FIELDS,
                     CALC_ACI318_KIND(nkPryoutGroup_Adhesive_Seismic_ACI318_08) CALC_ACI318_SEISMIC, )
#define CALC_ACI318_PRYOUT_GROUP_ADHESIVE_11_14_FIELDS(X, ...) \
  X(F, double, Lambda_b, 0.0)                                \
  X(F, double, N_ba, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Group_Adhesive_ACI318_11_14, TCustomPryoutFailure_Group_Adhesive_ACI318,
                     CALC_ACI318_PRYOUT_GROUP_ADHESIVE_11_14_FIELDS, , )
#define CALC_ACI318_PRYOUT_GROUP_ADHESIVE_SEISMIC_11_14_FIELDS(X, ...) \
  X(F, double, Alpha_N_Seis, 0.0)                                    \
  X(F, double, Phi_Seismic, 0.0)                                     \
  X(F, double, Tau_Bondstrength, 0.0)
CALC_ACI318_NACHWEIS(TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14,
                     TCustomPryoutFailure_Group_Adhesive_ACI318_11_14,
                     CALC_ACI318_PRYOUT_GROUP_ADHESIVE_SEISMIC_11_14_FIELDS, CALC_ACI318_SEISMIC, )

// --- the classes the steps create, by edition: a kind of their own, no fields ---

#define CALC_ACI318_EDITION(Name, Base, Kind) \
  CALC_ACI318_NACHWEIS(Name, Base, CALC_NO_FIELDS, CALC_ACI318_KIND(Kind), )
#define CALC_ACI318_EDITION_SEISMIC(Name, Base, Kind) \
  CALC_ACI318_NACHWEIS(Name, Base, CALC_NO_FIELDS, CALC_ACI318_KIND(Kind) CALC_ACI318_SEISMIC, )
// The 2011 and 2014 classes write their report lines (nachweise_aci318_report.cpp); the 2008
// classes keep the base's empty list.
#define CALC_ACI318_REPORT_DECL void UpdateReport(TReportFormat aReportFormat) override;
#define CALC_ACI318_EDITION_REPORT(Name, Base, Kind) \
  CALC_ACI318_NACHWEIS(Name, Base, CALC_NO_FIELDS, CALC_ACI318_KIND(Kind), CALC_ACI318_REPORT_DECL)
#define CALC_ACI318_EDITION_SEISMIC_REPORT(Name, Base, Kind)                                                \
  CALC_ACI318_NACHWEIS(Name, Base, CALC_NO_FIELDS, CALC_ACI318_KIND(Kind) CALC_ACI318_SEISMIC, \
                       CALC_ACI318_REPORT_DECL)

CALC_ACI318_EDITION(TSteelFailureTension_ACI318_08, TSteelFailureTension_ACI318, nkStahlversagen_ACI318_08)
CALC_ACI318_EDITION_REPORT(TSteelFailureTension_ACI318_11, TSteelFailureTension_ACI318, nkStahlversagen_ACI318_11)
CALC_ACI318_EDITION_REPORT(TSteelFailureTension_ACI318_14, TSteelFailureTension_ACI318, nkStahlversagen_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TSteelFailureSeismicTension_ACI318_08, TSteelFailureSeismicTension_ACI318, nkStahlversagen_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TSteelFailureSeismicTension_ACI318_11, TSteelFailureSeismicTension_ACI318, nkStahlversagen_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TSteelFailureSeismicTension_ACI318_14, TSteelFailureSeismicTension_ACI318, nkStahlversagen_Seismic_ACI318_14)
CALC_ACI318_EDITION(TSteelFailureShear_ACI318_08, TSteelFailureShear_ACI318, nkStahlversagenShear_ACI318_08)
CALC_ACI318_EDITION_REPORT(TSteelFailureShear_ACI318_11, TSteelFailureShear_ACI318, nkStahlversagenShear_ACI318_11)
CALC_ACI318_EDITION_REPORT(TSteelFailureShear_ACI318_14, TSteelFailureShear_ACI318, nkStahlversagenShear_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TSteelFailure_Mechanic_SeismicShear_ACI318_08, TSteelFailure_Mechanic_SeismicShear_ACI318, nkStahlversagenShear_Mechanical_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TSteelFailure_Mechanic_SeismicShear_ACI318_11, TSteelFailure_Mechanic_SeismicShear_ACI318, nkStahlversagenShear_Mechanical_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TSteelFailure_Mechanic_SeismicShear_ACI318_14, TSteelFailure_Mechanic_SeismicShear_ACI318, nkStahlversagenShear_Mechanical_Seismic_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TSteelFailure_Adhesive_SeismicShear_ACI318_08, TSteelFailure_Adhesive_SeismicShear_ACI318, nkStahlversagenShear_Adhesive_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TSteelFailure_Adhesive_SeismicShear_ACI318_11, TSteelFailure_Adhesive_SeismicShear_ACI318, nkStahlversagenShear_Adhesive_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TSteelFailure_Adhesive_SeismicShear_ACI318_14, TSteelFailure_Adhesive_SeismicShear_ACI318, nkStahlversagenShear_Adhesive_Seismic_ACI318_14)
CALC_ACI318_EDITION_REPORT(TSteelFailureLeverArmShear_ACI318_11, TSteelFailureLeverArmShear_ACI318, nkStahlversagenLeverArmShear_ACI318_11)
CALC_ACI318_EDITION_REPORT(TSteelFailureLeverArmShear_ACI318_14, TSteelFailureLeverArmShear_ACI318, nkStahlversagenLeverArmShear_ACI318_14)
CALC_ACI318_EDITION(TConcreteBreakoutTension_ACI318_08, TConcreteBreakout_ACI318, nkConcreteBreakout_ACI318_08)
CALC_ACI318_EDITION_REPORT(TConcreteBreakoutTension_ACI318_11, TConcreteBreakout_ACI318, nkConcreteBreakout_ACI318_11)
CALC_ACI318_EDITION_REPORT(TConcreteBreakoutTension_ACI318_14, TConcreteBreakout_ACI318, nkConcreteBreakout_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TConcreteBreakoutSeismicTension_ACI318_08, TConcreteBreakout_Seismic_ACI318, nkConcreteBreakout_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TConcreteBreakoutSeismicTension_ACI318_11, TConcreteBreakout_Seismic_ACI318, nkConcreteBreakout_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TConcreteBreakoutSeismicTension_ACI318_14, TConcreteBreakout_Seismic_ACI318, nkConcreteBreakout_Seismic_ACI318_14)
CALC_ACI318_EDITION(TPulloutFailureTension_ACI318_08, TPulloutFailure_ACI318, nkPullout_ACI318_08)
CALC_ACI318_EDITION_REPORT(TPulloutFailureTension_ACI318_11, TPulloutFailure_ACI318, nkPullout_ACI318_11)
CALC_ACI318_EDITION_REPORT(TPulloutFailureTension_ACI318_14, TPulloutFailure_ACI318, nkPullout_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TPulloutFailure_Seismic_ACI318_08, TPulloutFailure_Seismic_ACI318, nkPullout_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPulloutFailure_Seismic_ACI318_11, TPulloutFailure_Seismic_ACI318, nkPullout_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPulloutFailure_Seismic_ACI318_14, TPulloutFailure_Seismic_ACI318, nkPullout_Seismic_ACI318_14)
CALC_ACI318_EDITION_REPORT(TBondStrengthFailure_ACI318_11, TCustomBondStrengthFailure_ACI318_11_14, nkBondStrength_ACI318_11)
CALC_ACI318_EDITION_REPORT(TBondStrengthFailure_ACI318_14, TCustomBondStrengthFailure_ACI318_11_14, nkBondStrength_ACI318_14)
CALC_ACI318_EDITION_SEISMIC_REPORT(TBondStrengthFailure_Seismic_ACI318_11, TCustomBondStrengthFailure_Seismic_ACI318_11_14, nkBondStrength_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TBondStrengthFailure_Seismic_ACI318_14, TCustomBondStrengthFailure_Seismic_ACI318_11_14, nkBondStrength_Seismic_ACI318_14)
CALC_ACI318_EDITION_REPORT(TBondStrengthSustainedFailure_ACI318_11, TCustomBondStrengthSustainedFailure_ACI318_11_14, nkBondStrengthSustained_ACI318_11)
CALC_ACI318_EDITION_REPORT(TBondStrengthSustainedFailure_ACI318_14, TCustomBondStrengthSustainedFailure_ACI318_11_14, nkBondStrengthSustained_ACI318_14)
CALC_ACI318_EDITION_SEISMIC_REPORT(TBondStrengthSustainedFailure_Seismic_ACI318_11, TCustomBondStrengthSustainedFailure_Seismic_ACI318_11_14, nkBondStrengthSustained_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TBondStrengthSustainedFailure_Seismic_ACI318_14, TCustomBondStrengthSustainedFailure_Seismic_ACI318_11_14, nkBondStrengthSustained_Seismic_ACI318_14)
CALC_ACI318_EDITION(TConcreteEdgeFailure_ACI318_08, TCustomConcreteEdgeFailure_ACI318, nkConcreteEdgeFailure_ACI318_08)
CALC_ACI318_EDITION_REPORT(TConcreteEdgeFailure_ACI318_11, TCustomConcreteEdgeFailure_ACI318_11_14, nkConcreteEdgeFailure_ACI318_11)
CALC_ACI318_EDITION(TConcreteEdgeFailure_Li_ACI318_11, TConcreteEdgeFailure_ACI318_11, nkConcreteEdgeFailure_ACI318_11)
CALC_ACI318_EDITION_REPORT(TConcreteEdgeFailure_ACI318_14, TCustomConcreteEdgeFailure_ACI318_11_14, nkConcreteEdgeFailure_ACI318_14)
CALC_ACI318_EDITION(TConcreteEdgeFailure_Li_ACI318_14, TConcreteEdgeFailure_ACI318_14, nkConcreteEdgeFailure_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TConcreteEdgeFailure_Seismic_ACI318_08, TConcreteEdgeFailure_ACI318_08, nkConcreteEdgeFailure_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TConcreteEdgeFailure_Seismic_ACI318_11, TCustomConcreteEdgeFailure_Seismic_ACI318_11_14, nkConcreteEdgeFailure_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC(TConcreteEdgeFailure_Li_Seismic_ACI318_11, TConcreteEdgeFailure_Seismic_ACI318_11, nkConcreteEdgeFailure_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TConcreteEdgeFailure_Seismic_ACI318_14, TCustomConcreteEdgeFailure_Seismic_ACI318_11_14, nkConcreteEdgeFailure_Seismic_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TConcreteEdgeFailure_Li_Seismic_ACI318_14, TConcreteEdgeFailure_Seismic_ACI318_14, nkConcreteEdgeFailure_Seismic_ACI318_14)
CALC_ACI318_EDITION(TPryoutFailure_Anchor_Mechanical_ACI318_08, TCustomPryoutFailure_Anchor_Mechanical_ACI318, nkPryoutAnchor_Mechanical_ACI318_08)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Anchor_Mechanical_ACI318_11, TCustomPryoutFailure_Anchor_Mechanical_ACI318, nkPryoutAnchor_Mechanical_ACI318_11)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Anchor_Mechanical_ACI318_14, TCustomPryoutFailure_Anchor_Mechanical_ACI318, nkPryoutAnchor_Mechanical_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_08, TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318, nkPryoutAnchor_Mechanical_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_11, TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318, nkPryoutAnchor_Mechanical_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_14, TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318, nkPryoutAnchor_Mechanical_Seismic_ACI318_14)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Anchor_Adhesive_ACI318_11, TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14, nkPryoutAnchor_Adhesive_ACI318_11)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Anchor_Adhesive_ACI318_14, TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14, nkPryoutAnchor_Adhesive_ACI318_14)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11, TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14, nkPryoutAnchor_Adhesive_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_14, TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14, nkPryoutAnchor_Adhesive_Seismic_ACI318_14)
CALC_ACI318_EDITION(TPryoutFailure_Group_Mechanical_ACI318_08, TCustomPryoutFailure_Group_Mechanical_ACI318, nkPryoutGroup_Mechanical_ACI318_08)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Group_Mechanical_ACI318_11, TCustomPryoutFailure_Group_Mechanical_ACI318, nkPryoutGroup_Mechanical_ACI318_11)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Group_Mechanical_ACI318_14, TCustomPryoutFailure_Group_Mechanical_ACI318, nkPryoutGroup_Mechanical_ACI318_14)
CALC_ACI318_EDITION_SEISMIC(TPryoutFailure_Group_Mechanical_Seismic_ACI318_08, TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318, nkPryoutGroup_Mechanical_Seismic_ACI318_08)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Group_Mechanical_Seismic_ACI318_11, TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318, nkPryoutGroup_Mechanical_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Group_Mechanical_Seismic_ACI318_14, TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318, nkPryoutGroup_Mechanical_Seismic_ACI318_14)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Group_Adhesive_ACI318_11, TCustomPryoutFailure_Group_Adhesive_ACI318_11_14, nkPryoutGroup_Adhesive_ACI318_11)
CALC_ACI318_EDITION_REPORT(TPryoutFailure_Group_Adhesive_ACI318_14, TCustomPryoutFailure_Group_Adhesive_ACI318_11_14, nkPryoutGroup_Adhesive_ACI318_14)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Group_Adhesive_Seismic_ACI318_11, TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14, nkPryoutGroup_Adhesive_Seismic_ACI318_11)
CALC_ACI318_EDITION_SEISMIC_REPORT(TPryoutFailure_Group_Adhesive_Seismic_ACI318_14, TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14, nkPryoutGroup_Adhesive_Seismic_ACI318_14)

// --- report lines ---

/// The two editions whose classes write report lines.
enum class TReportEditionACI318 { re2011, re2014 };

/// The clause that gives the strength reduction factor ϕ for the load-factor set; empty where
/// the edition names none (2011 with ACI 318 5.3 or CSA A23.3).
std::string PhiClause(TAmerica_LoadFactors aLoadFactor, TReportEditionACI318 aEdition);

// --- interaction ---

CALC_ACI318_EDITION(TInteraktionACI318, TCustomNachweisInteraktion, nkInteraktion_ACI318)
CALC_ACI318_EDITION_SEISMIC(TInteraktionSeismicACI318, TInteraktionACI318, nkInteraktion_Seismic_ACI318)

}  // namespace calc
