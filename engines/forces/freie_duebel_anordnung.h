#pragma once
// One shear arrangement of a free anchor layout: which anchors take the shear along x (Vy) and
// along y (Vz), and their torsion centre and polar moment (mm, mm²).

#include "calc/calc_parameter.h"
#include "calc/schnittkraft.h"
#include "core/geometry/duebelpoint2d.h"

#include <vector>

namespace engines::forces {

class TFreieDuebelAnordnung {
 public:
  /// aDuebelList is not owned; nullptr for an arrangement without anchors.
  explicit TFreieDuebelAnordnung(const calc::TCalcParameterDuebelPoint2DList* aDuebelList = nullptr)
      : FDuebelList(aDuebelList) {}

  /// Every anchor takes both shears, except (unless IgnoreSlots) the one along its slotted
  /// hole (a hole in y frees Vy, a hole in z frees Vz).
  void SetupAll(bool IgnoreSlots);
  /// Anchors a and b (b < 0: a alone) take Vy, towards the edge; every anchor without a
  /// slotted hole in z takes Vz.
  void SetupEdgeY(int a, int b);
  /// Anchors a and b take Vz, towards the edge; every anchor without a slotted hole in y
  /// takes Vy.
  void SetupEdgeZ(int a, int b);
  /// The counts, the torsion centre (mean x of the Vz anchors, mean y of the Vy anchors) and
  /// the polar moment about it.
  void Update();

  /// Shares the shear (Vy, Vz) acting at P (kN, mm) among the anchors of the two lists: the
  /// direct shares and those of the eccentricity's torsion about the centre. False, writing
  /// nothing, when a shear has no anchor to go to or the torsion no polar moment.
  bool DistributeShear(const core::TDuebelpoint2d& P, calc::TSchnittkraefte& Set, double Vy, double Vz) const;
  /// Shares the torsion moment Mx (kNm) the same way; false, writing nothing, without a polar
  /// moment.
  bool DistributeTorsion(calc::TSchnittkraefte& Set, double Mx) const;

  int AnzahlVy() const { return FAnzahlVy; }
  int AnzahlVz() const { return FAnzahlVz; }
  const core::TDuebelpoint2d& TorsionsSchwerpunkt() const { return FTorsionsSchwerpunkt; }
  double IP() const { return FIP; }
  double IPy() const { return FIPy; }
  double IPz() const { return FIPz; }
  const std::vector<int>& VyIntList() const { return FVyIntList; }
  const std::vector<int>& VzIntList() const { return FVzIntList; }
  std::vector<int>& VyIntList() { return FVyIntList; }
  std::vector<int>& VzIntList() { return FVzIntList; }
  const calc::TCalcParameterDuebelPoint2DList* DuebelList() const { return FDuebelList; }
  /// The list that takes the shear towards the edge; nullptr when the arrangement has none.
  const std::vector<int>* VRandIntList() const { return FVRandIntList; }

 private:
  double PolarMoment();
  void SetupEdge(int a, int b, std::vector<int>& aTowards, std::vector<int>& aOther, bool aSlotInY);

  int FAnzahlVy = 0;
  int FAnzahlVz = 0;
  core::TDuebelpoint2d FTorsionsSchwerpunkt;
  double FIP = 0.0;
  double FIPy = 0.0;
  double FIPz = 0.0;
  std::vector<int> FVyIntList;
  std::vector<int> FVzIntList;
  const calc::TCalcParameterDuebelPoint2DList* FDuebelList = nullptr;
  const std::vector<int>* FVRandIntList = nullptr;
};

}  // namespace engines::forces
