#pragma once
// The ACI 318 calculation driver: walks the load combinations of a result and runs the
// verification steps of each load type in their fixed order. Mechanical anchors are evaluated
// at their h_ef for every combination; adhesive anchors optimise the depth from h_ef,min over
// the ultimate-limit-state combinations. The steps are virtual: the tension steps are shared
// and create the verification classes of the edition they are given (ACI 318-08, -11, -14);
// the bond formulas differ between 2008 and the later editions; the shear steps follow the same
// pattern (steel, lever arm, edge breakout, pry-out), then the pruning and the interaction.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/nachweise_aci318.h"
#include "calc/result.h"
#include "engines/aci318/factors_aci318.h"
#include "engines/common/custom_calc_beton.h"

#include <memory>
#include <vector>

namespace engines::aci318 {

/// The three force subsets of one load combination, built from its default set.
struct TForceSubsets {
  std::unique_ptr<calc::TSchnittkraefte> A;  // |N| > 0: tension or compression
  std::unique_ptr<calc::TSchnittkraefte> B;  // N > 0: tension
  std::unique_ptr<calc::TSchnittkraefte> C;  // resultant shear > 0
};

// The verification classes an edition's steps create, one slot each, named once in a slot list:
// the struct has a member per slot, in list order, and Classes() walks them, so whatever goes
// through every class the steps create (the report, the display texts) sees a new slot too.
#define ACI318_CLASS_SLOT_MEMBER(Slot) const calc::TNachweisClassInfo* Slot;
#define ACI318_CLASS_SLOT_ITEM(Slot) Slot,

#define ACI318_TENSION_CLASS_SLOTS(X) \
  X(SteelTension)                    \
  X(SteelSeismicTension)             \
  X(Breakout)                        \
  X(BreakoutSeismic)                 \
  X(Pullout)                         \
  X(PulloutSeismic)                  \
  X(Bond)                            \
  X(BondSeismic)                     \
  X(Sustained)                       \
  X(SustainedSeismic)

/// The verification classes an edition's tension steps create.
struct TTensionClassesACI318 {
  ACI318_TENSION_CLASS_SLOTS(ACI318_CLASS_SLOT_MEMBER)
  /// Every slot in list order.
  std::vector<const calc::TNachweisClassInfo*> Classes() const {
    return {ACI318_TENSION_CLASS_SLOTS(ACI318_CLASS_SLOT_ITEM)};
  }
};
/// The classes of ACI 318-08, -11 or -14.
const TTensionClassesACI318& TensionClassesACI318(TEditionACI318 aEdition);

// LeverArm: none in ACI 318-08. EdgeLi, EdgeLiSeismic: the row-wise form; ACI 318-08 has none, so
// its slots hold the edition's edge classes. The interaction is the same in every edition.
#define ACI318_SHEAR_CLASS_SLOTS(X)   \
  X(SteelShear)                       \
  X(SteelSeismicShearMechanical)      \
  X(SteelSeismicShearAdhesive)        \
  X(LeverArm)                         \
  X(Edge)                             \
  X(EdgeSeismic)                      \
  X(EdgeLi)                           \
  X(EdgeLiSeismic)                    \
  X(PryoutAnchorMechanical)           \
  X(PryoutAnchorMechanicalSeismic)    \
  X(PryoutGroupMechanical)            \
  X(PryoutGroupMechanicalSeismic)     \
  X(PryoutAnchorAdhesive)             \
  X(PryoutAnchorAdhesiveSeismic)      \
  X(PryoutGroupAdhesive)              \
  X(PryoutGroupAdhesiveSeismic)       \
  X(Interaction)                      \
  X(InteractionSeismic)

/// The verification classes an edition's shear steps and the interaction create.
struct TShearClassesACI318 {
  ACI318_SHEAR_CLASS_SLOTS(ACI318_CLASS_SLOT_MEMBER)
  /// Every slot in list order; a slot the edition has no step for is null.
  std::vector<const calc::TNachweisClassInfo*> Classes() const {
    return {ACI318_SHEAR_CLASS_SLOTS(ACI318_CLASS_SLOT_ITEM)};
  }
};
const TShearClassesACI318& ShearClassesACI318(TEditionACI318 aEdition);

class TCustomCalcACI318 : public common::TCustomCalcBeton {
 public:
  explicit TCustomCalcACI318(TEditionACI318 aEdition)
      : FEdition(aEdition), FClasses(TensionClassesACI318(aEdition)), FShear(ShearClassesACI318(aEdition)) {}

  using common::TCustomCalc::Calc;
  virtual bool Calc(const calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
                    calc::TDuebelResult& aResult);

  TEditionACI318 Edition() const { return FEdition; }

 protected:
  virtual void CalcLastkombination(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType,
                                   bool aLastanteilKleiner20Prozent) = 0;
  /// The steps of one load type on the subsets (no steps for fire, dynamic and accidental).
  void RunSteps(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType);
  static TForceSubsets BuildSubsets(const calc::TSchnittkraftList& aForces);

  TFactorsACI318 Factors() const;
  const calc::TCustomCalcParameterACI318& Parameter() const;
  /// Points the current lists at the verification lists of aCombination's load case.
  /// False when the combination has no load case to fill.
  bool SelectLastkombination(const calc::TLastKombination& aCombination, const calc::TSchnittkraftList*& aForces);
  /// Stores FEinschraubtiefe in aValue in the length unit of the unit system.
  void StoreDepth(calc::TLengthCustomValue& aValue, double aDepth) const;

  // --- factor routines on force sets ---
  /// The smallest distance of an anchor of the set to a finite member edge; 10000 without one.
  double Get_c_a_min(const calc::TSchnittkraefte& aSet) const;
  /// h_ef, or for a set within 1.5 h_ef of three or more member sides the larger of
  /// c_a,max / 1.5 and s_max / 3.
  double Get_h_ef_Group(const calc::TSchnittkraefte& aSet) const;
  double MemberThickness() const;

  // --- steps in tension ---
  virtual void CalcSteelFailureTension(const calc::TSchnittkraefte& aSet);
  virtual void CalcConcreteBreakout(const calc::TSchnittkraefte& aSet);
  virtual void CalcSteelFailureSeismicTension(const calc::TSchnittkraefte& aSet);
  virtual void CalcConcreteBreakoutSeismic(const calc::TSchnittkraefte& aSet);
  /// Pull-out (mechanical) or bond and sustained bond (adhesive).
  virtual void CalcAnchorTension(const calc::TSchnittkraefte&) {}
  virtual void CalcAnchorTensionSeismic(const calc::TSchnittkraefte&) {}
  /// The static and the seismic shear blocks (the seismic one has no lever-arm step).
  void CalcStaticShear(const calc::TSchnittkraefte& aSet, const calc::TSchnittkraftList& aForces);
  void CalcSeismicShear(const calc::TSchnittkraefte& aSet, const calc::TSchnittkraftList& aForces);

  // --- steps in shear ---
  virtual void CalcSteelFailureShear(const calc::TSchnittkraefte& aSet);
  virtual void CalcSteelFailureSeismicShear(const calc::TSchnittkraefte& aSet);
  /// ACI 318-11 and -14 only: steel in shear with a lever arm (stand-off, grout pad, bending).
  virtual void CalcSteelFailureLeverArmShear(const calc::TSchnittkraefte& aSet);
  /// Edge breakout per row of each edge set of aForces; the row verifications also go into the
  /// combination's edge list.
  virtual void CalcConcreteEdgeFailure(const calc::TSchnittkraftList& aForces);
  virtual void CalcConcreteEdgeFailureSeismic(const calc::TSchnittkraftList& aForces);
  virtual void CalcPryoutFailureAnchor(const calc::TSchnittkraefte& aSet) { CalcPryoutAnchor(aSet, false); }
  virtual void CalcPryoutFailureGroup(const calc::TSchnittkraefte& aSet) { CalcPryoutGroup(aSet, false); }
  virtual void CalcPryoutFailureAnchorSeismic(const calc::TSchnittkraefte& aSet) { CalcPryoutAnchor(aSet, true); }
  virtual void CalcPryoutFailureGroupSeismic(const calc::TSchnittkraefte& aSet) { CalcPryoutGroup(aSet, true); }
  /// Drops a single-anchor pry-out result that equals the group's.
  virtual void EntferneNichtMassgebende(model::TLoadType aLoadType);
  /// The tension-shear interaction over the verifications of the combination.
  virtual void Interaktion(bool aSeismic);

  /// k_cp of the product at the depth aHef (its formula).
  double Get_k_cp(double aHef) const;
  /// The concrete part of pry-out (the cone of the breakout step in tension) for the anchors
  /// aCone with the projected area aA_Nc of squares of side aSide (A_Nc0 = aSide²); returns
  /// A_Nc/A_Nc0 psi_ed psi_c psi_cp N_b (no eccentricity factor).
  double FillPryoutConcrete(const calc::TSchnittkraefte& aCone, calc::TCustomPryoutFailure_ACI318& v, double aHef,
                            double aA_Nc, double aSide) const;
  void CalcPryoutAnchor(const calc::TSchnittkraefte& aSet, bool aSeismic);
  void CalcPryoutGroup(const calc::TSchnittkraefte& aSet, bool aSeismic);
  /// The pry-out strength N of a group (aAnchor null) or of aAnchor of set C from the concrete
  /// value: mechanical anchors take it as it is, adhesive anchors also weigh the bond.
  virtual double PryoutStrength(const calc::TSchnittkraefte& /*aSet*/, const calc::TSchnittkraefte& /*aGroup*/,
                                const calc::TSchnittkraft* /*aAnchor*/, calc::TCustomPryoutFailure_ACI318&,
                                double aConcrete, bool /*aSeismic*/) const {
    return aConcrete;
  }
  virtual bool IsAdhesiveCalc() const { return false; }
  /// The edge breakout of one row or cone group; aTransfer: the perpendicular-load transfer
  /// from the anchors behind the row.
  void CalcEdgeRow(const calc::TSchnittkraefte& aShear, const calc::TSchnittkraefte& aEdge,
                   calc::TSchnittkraefte& aRow, bool aTransfer, bool aMoreRows,
                   calc::TCustomConcreteEdgeFailure_ACI318& v, bool aSeismic) const;
  /// The edge steps of the Li classes: rows of the subgroup method, split by overlapping cones.
  void CalcEdgeLi(const calc::TSchnittkraftList& aForces, bool aSeismic);
  /// A copy of the governing verification of aLocal (the last by ascending utilisation) to
  /// the current list.
  void AddGoverning(calc::TNachweisList& aLocal, const calc::TNachweisClassInfo& aClass);

  /// One verification of aClass in the current list, its unit system set.
  template <class C>
  C& AddVerification(const calc::TNachweisClassInfo& aClass);
  /// The group frame: aSet split into groups by squares of side aSide; aFill fills a new
  /// verification of aClass per group; a copy of the governing one goes to the current list.
  template <class C, class Fill>
  void ForEachGroup(const calc::TSchnittkraefte& aSet, double aSide, const calc::TNachweisClassInfo& aClass,
                    Fill aFill);
  void AddError(const std::string& aText);
  /// Marks the combinations of a load type without ACI 318 verifications.
  void MarkNotVerified(const calc::TLastKombination& aCombination);
  /// After the combinations: a load-factor set without phi factors is named.
  void CheckLoadFactors();

  calc::TCustomCalcDuebelACI318* FDuebel = nullptr;
  TEditionACI318 FEdition;
  const TTensionClassesACI318& FClasses;
  const TShearClassesACI318& FShear;

 private:
  void CalcSteelShear(const calc::TSchnittkraefte& aSet, bool aSeismic);
  void CalcEdge(const calc::TSchnittkraftList& aForces, bool aSeismic);
  void CalcBreakout(const calc::TSchnittkraefte& aSet, const calc::TNachweisClassInfo& aClass, bool aSeismic);
  void CalcSteel(const calc::TSchnittkraefte& aSet, const calc::TNachweisClassInfo& aClass, bool aSeismic);
};

class TCalcACI318_Mechanical : public TCustomCalcACI318 {
 public:
  using TCustomCalcACI318::TCustomCalcACI318;
  bool Calc(const calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
            calc::TDuebelResult& aResult) override;

 protected:
  void CalcLastkombination(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType,
                           bool aLastanteilKleiner20Prozent) override;
  void CalcAnchorTension(const calc::TSchnittkraefte& aSet) override { CalcPulloutFailure(aSet); }
  void CalcAnchorTensionSeismic(const calc::TSchnittkraefte& aSet) override { CalcPulloutFailureSeismic(aSet); }
  virtual void CalcPulloutFailure(const calc::TSchnittkraefte& aSet);
  virtual void CalcPulloutFailureSeismic(const calc::TSchnittkraefte& aSet);
  const calc::TCalcDuebelACI318_Mechanic& Mechanic() const;
  /// N_eq in seismic design (for static combinations too) and in the seismic step of a 2008
  /// high seismic design category, else N_p,cr or N_p,uncr.
  double Get_N_p(bool aSeismic) const;

 private:
  void CalcPullout(const calc::TSchnittkraefte& aSet, const calc::TNachweisClassInfo& aClass, bool aSeismic);
};

class TCalcACI318_Adhesive : public TCustomCalcACI318 {
 public:
  using TCustomCalcACI318::TCustomCalcACI318;
  bool Calc(const calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
            calc::TDuebelResult& aResult) override;
  /// The largest depth of the optimisation: the anchor's h_ef,max, reduced until the product's
  /// minimum member thickness fits the member; never below h_ef,min.
  double GetHefMax() const;

 protected:
  void CalcLastkombination(const calc::TSchnittkraftList& aForces, model::TLoadType aLoadType,
                           bool aLastanteilKleiner20Prozent) override;
  const calc::TCalcDuebelACI318_Adhesive& Adhesive() const;
  void CalcAnchorTension(const calc::TSchnittkraefte& aSet) override;
  void CalcAnchorTensionSeismic(const calc::TSchnittkraefte& aSet) override;
  void CalcBondStrengthFailure(const calc::TSchnittkraefte& aSet) { CalcBond(aSet, false); }
  void CalcBondStrengthFailureSeismic(const calc::TSchnittkraefte& aSet) { CalcBond(aSet, true); }
  void CalcBondStrengthSustainedFailure(const calc::TSchnittkraefte& aSet) { CalcSustained(aSet, false); }
  void CalcBondStrengthSustainedFailureSeismic(const calc::TSchnittkraefte& aSet) { CalcSustained(aSet, true); }
  // The bond formulas differ between ACI 318-08 and the later editions.
  virtual void CalcBond(const calc::TSchnittkraefte&, bool /*aSeismic*/) {}
  virtual void CalcSustained(const calc::TSchnittkraefte&, bool /*aSeismic*/) {}
  /// What both bond forms share for a group: load, bond stress aTau (reduced by aAlpha),
  /// kappa, d_a, h_ef and the projected area of side aSNa with its eccentricity and edge
  /// factors. Returns c_a,min.
  double FillBond(const calc::TSchnittkraefte& aGroup, calc::TCustomBondStrengthFailure_ACI318& v, double aTau,
                  double aAlpha, double aSNa) const;
  /// What both sustained forms share: bond stress, kappa, d_a, h_ef, phi and the factor.
  void FillSustained(calc::TCustomBonsdStrengthSustained_ACI318& v, double aFactor) const;
  bool IsAdhesiveCalc() const override { return true; }
  double PryoutStrength(const calc::TSchnittkraefte& aSet, const calc::TSchnittkraefte& aGroup,
                        const calc::TSchnittkraft* aAnchor, calc::TCustomPryoutFailure_ACI318& v, double aConcrete,
                        bool aSeismic) const override;
  /// The bond part of adhesive pry-out: the basic bond strength by edition and the bond value
  /// over the area aA_Na (c_a,min over aCaSet, and for a group psi_g,Na too); returns that value.
  double PryoutBond(const calc::TSchnittkraefte& aCaSet, calc::TCustomPryoutFailure_ACI318& v, double aA_Na,
                    double aPsi_ec, bool aSeismic, bool aGroup) const;

 private:
  void EvaluateCombinations(std::vector<double>& aRecordedDepths);
  /// Raises std::invalid_argument for a depth range the optimisation cannot walk.
  void CheckDepthRange() const;

  bool FFesteEinschraubtiefe = false;
};

// --- edition classes ---

class TCalcACI318_Mechanical_08 : public TCalcACI318_Mechanical {
 public:
  TCalcACI318_Mechanical_08() : TCalcACI318_Mechanical(TEditionACI318::ed2008) {}
};
class TCustomCalcACI318_Mechanical_11_14 : public TCalcACI318_Mechanical {
 protected:
  using TCalcACI318_Mechanical::TCalcACI318_Mechanical;
};
class TCalcACI318_Mechanical_11 : public TCustomCalcACI318_Mechanical_11_14 {
 public:
  TCalcACI318_Mechanical_11() : TCustomCalcACI318_Mechanical_11_14(TEditionACI318::ed2011) {}
};
class TCalcACI318_Mechanical_14 : public TCustomCalcACI318_Mechanical_11_14 {
 public:
  TCalcACI318_Mechanical_14() : TCustomCalcACI318_Mechanical_11_14(TEditionACI318::ed2014) {}
};

class TCalcACI318_Adhesive_08 : public TCalcACI318_Adhesive {
 public:
  TCalcACI318_Adhesive_08() : TCalcACI318_Adhesive(TEditionACI318::ed2008) {}

 protected:
  void CalcBond(const calc::TSchnittkraefte& aSet, bool aSeismic) override;
  void CalcSustained(const calc::TSchnittkraefte& aSet, bool aSeismic) override;
};

/// ACI 318-11 and -14 share their bond formulas (N_ba with lambda_a and k_sust, no group factor).
class TCustomCalcACI318_Adhesive_11_14 : public TCalcACI318_Adhesive {
 protected:
  using TCalcACI318_Adhesive::TCalcACI318_Adhesive;
  void CalcBond(const calc::TSchnittkraefte& aSet, bool aSeismic) override;
  void CalcSustained(const calc::TSchnittkraefte& aSet, bool aSeismic) override;
};
class TCalcACI318_Adhesive_11 : public TCustomCalcACI318_Adhesive_11_14 {
 public:
  TCalcACI318_Adhesive_11() : TCustomCalcACI318_Adhesive_11_14(TEditionACI318::ed2011) {}
};
class TCalcACI318_Adhesive_14 : public TCustomCalcACI318_Adhesive_11_14 {
 public:
  TCalcACI318_Adhesive_14() : TCustomCalcACI318_Adhesive_11_14(TEditionACI318::ed2014) {}
};

// The design methods Li and Buhler replace only the edge breakout in shear with its row-wise
// form; in tension they are their edition's classes.
#define ACI318_LI_CLASS(Name, Base)                                                                        \
  class Name : public Base {                                                                               \
   protected:                                                                                              \
    void CalcConcreteEdgeFailure(const calc::TSchnittkraftList& aForces) override { CalcEdgeLi(aForces, false); } \
    void CalcConcreteEdgeFailureSeismic(const calc::TSchnittkraftList& aForces) override {                  \
      CalcEdgeLi(aForces, true);                                                                           \
    }                                                                                                      \
  };
ACI318_LI_CLASS(TCalcACI318_Li_Mechanical_11, TCalcACI318_Mechanical_11)
ACI318_LI_CLASS(TCalcACI318_Li_Mechanical_14, TCalcACI318_Mechanical_14)
ACI318_LI_CLASS(TCalcACI318_Li_Adhesive_11, TCalcACI318_Adhesive_11)
ACI318_LI_CLASS(TCalcACI318_Li_Adhesive_14, TCalcACI318_Adhesive_14)
#undef ACI318_LI_CLASS

/// The calculation object an entry point uses for its edition and anchor kind; aLi for the
/// design methods Li and Buhler (ACI 318-08 has no such classes).
std::unique_ptr<TCustomCalcACI318> CreateCalcACI318(TEditionACI318 aEdition, bool aAdhesive, bool aLi = false);

}  // namespace engines::aci318
