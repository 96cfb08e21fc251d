#pragma once
// Anchor forces of a free anchor layout per load combination (unit CalcFreieDuebel).
//
// InitPosition prepares one parameter set: unit factors, the anchors and the load point in mm,
// the shear arrangement of the whole group and the finite member edges with their front rows,
// and the plate model (TAP, in cm, kN and kNm). CalcSchnittkraefte then fills a load
// combination with its load-case result and force set: the tension of every anchor from the
// plate model, from all loads and from the sustained ones, converted back into the parameter's
// units. Problems do not raise: they are collected as plausibility flags.
//
// The shear and torsion then go either over the whole group with one force set per finite
// member edge (the edge distribution), or, for the most unfavourable anchors, onto every
// subset of anchors that can carry them (the subset search, one load-case result each).

#include "calc/calc_parameter.h"
#include "calc/calc_parameter_forces.h"
#include "calc/plausibility.h"
#include "calc/result.h"
#include "core/base/enums.h"
#include "core/geometry/duebelpoint2d.h"
#include "engines/forces/ap2achsig.h"
#include "engines/forces/freie_duebel_anordnung.h"
#include "engines/forces/freie_duebel_edge.h"

#include <memory>
#include <vector>

namespace engines::forces {

using TDuebelPlausibilityTypeSet = core::EnumSet<calc::TDuebelPlausibilityType>;

class TFreieDuebelCalc {
 public:
  TFreieDuebelCalc();

  /// Prepares the object for one parameter set; aDiameter is the anchor diameter in the
  /// parameter's length unit.
  void InitPosition(const calc::TCalcParameterForces& CalcParameterForces, double aDiameter);
  /// Replaces the load-case results of the combination by its anchor forces.
  void CalcSchnittkraefte(calc::TLastKombination& aLastKombination);

  bool HasPlausibilities() const { return !FPlausibilities.Empty(); }
  bool HasPlausibilities(calc::TDuebelPlausibilityType aType) const { return FPlausibilities.Contains(aType); }
  const TDuebelPlausibilityTypeSet& Plausibilities() const { return FPlausibilities; }

  double ScaleToCM() const { return FScaleToCM; }
  double ScaleToMM() const { return FScaleToMM; }
  double ScaleToKN() const { return FScaleToKN; }
  double ScaleToKNM() const { return FScaleToKNM; }
  const calc::TCalcParameterDuebelPoint2DList& DuebelGruppe() const { return *FDuebelGruppe; }
  const TFreieDuebelAnordnung& DefaultKombi() const { return *FDefaultKombi; }
  const std::vector<std::unique_ptr<TFreieDuebelEdge>>& Raender() const { return FRaender; }
  const core::TDuebelpoint2d& Lastangriffspunkt() const { return FLastangriffspunkt; }
  double HebelQuerkraft() const { return FHebelQuerkraft; }
  bool Ringspalt() const { return FRingspalt; }
  bool RandnahExtra() const { return FRandnahExtra; }
  bool CalcAsSchraubAnker() const { return FCalcAsSchraubAnker; }
  const TAP& AP() const { return *FAP; }

  /// Half away from zero to 6 decimals (of a mm).
  static double RoundCoordinate(double aValue);

  /// The subset search looks at subsets of at most this many anchors beyond the pairs, and at
  /// most kMaxSubsetArrangements of them: without a cap a group that no subset can carry costs
  /// 2^n arrangements.
  static constexpr int kMaxSubsetSize = 4;
  static constexpr int kMaxSubsetArrangements = 20000;
  /// The arrangements the last subset search evaluated.
  int EvaluatedArrangements() const { return FEvaluatedArrangements; }

 private:
  void InitUnits(model::TUnitSystem aUnitSystem);
  void InitGeometry(const calc::TCalcParameterForces& aParameter);
  void InitAP(const calc::TCalcParameterForces& aParameter, double aDiameter);
  /// The load components (My, Mz) or (Vy, Vz) turned by the profile angle into the plate axes.
  core::TPoint2D RotateToPlate(double a1, double a2) const;
  std::unique_ptr<calc::TSchnittkraefte> NewSchnittkraefte() const;
  void CalcTension(const calc::TLastKombination& aLastKombination, calc::TSchnittkraefte& aSet);
  void CalcTensionSustained(const calc::TLastKombination& aLastKombination, calc::TSchnittkraefte& aSet);
  void ConvertToParameterUnits(calc::TSchnittkraefte& aSet) const;

  struct TShear {
    double Vy = 0, Vz = 0, Mx = 0;  // kN, kN, kNm in the plate axes
  };
  TShear ShearLoads(const calc::TLastKombination& LK) const;
  void CalcShearWithEdges(calc::TLastKombination& LK, calc::TSchnittkraefte& Set, const std::vector<int>& SlotY,
                          const std::vector<int>& SlotZ);
  void RandnahExtraCases(calc::TLastKombination& LK, const calc::TSchnittkraefte& S, const TFreieDuebelEdge& Edge,
                         double t) const;
  static void DistributePairTorsion(calc::TSchnittkraefte& Set, int A, int B, double t);
  /// Stores a copy of a loaded edge set in the combination's first load-case result.
  static void AddEdgeCase(calc::TLastKombination& LK, const calc::TSchnittkraefte& S);
  void CalcShearScrewAnchors(calc::TLastKombination& LK, const calc::TSchnittkraefte& Set,
                             const std::vector<int>& SlotY, const std::vector<int>& SlotZ);
  void EvaluateArrangement(calc::TLastKombination& LK, const calc::TSchnittkraefte& Set,
                           TFreieDuebelAnordnung& Arrangement, const TShear& aShear) const;
  void Raise(calc::TDuebelPlausibilityType aType) { FPlausibilities.Include(aType); }

  int FEvaluatedArrangements = 0;
  double FScaleToCM = 0.1;
  double FScaleToMM = 1.0;
  double FScaleToKN = 1.0;
  double FScaleToKNM = 1.0;
  std::unique_ptr<calc::TCalcParameterDuebelPoint2DList> FDuebelGruppe;
  std::unique_ptr<TFreieDuebelAnordnung> FDefaultKombi;
  std::vector<std::unique_ptr<TFreieDuebelEdge>> FRaender;
  double FHebelQuerkraft = 0.0;  // m
  bool FRingspalt = false;
  bool FRandnahExtra = false;
  bool FCalcAsSchraubAnker = false;
  std::unique_ptr<TAP> FAP;
  core::TDuebelpoint2d FLastangriffspunkt;  // mm
  double FWinkelCos = 1.0;
  double FWinkelSin = 0.0;
  TDuebelPlausibilityTypeSet FPlausibilities;
};

}  // namespace engines::forces
