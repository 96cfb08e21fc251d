/*
 * Splits a shear force or a torsion moment among the anchors of a layout as a rigid group would. A
 * Setup method chooses the anchors that take Vy and Vz, Update derives the counts, the centre and
 * the polar moment from these index lists, and the Distribute methods turn them into one share per
 * anchor. Code that edits the lists through the accessors has to call Update before distributing.
 */
#include "engines/forces/freie_duebel_anordnung.h"

#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engines::forces {

void TFreieDuebelAnordnung::SetupAll(bool IgnoreSlots) {
  FVyIntList.clear();
  FVzIntList.clear();
  FVRandIntList = nullptr;
  if (FDuebelList) {
    for (int i = 0; i < FDuebelList->Count(); ++i) {
      const calc::TCalcParameterAnchorPoint2D& p = *(*FDuebelList)[i];
      if (IgnoreSlots || !p.IsSlottedHoleDirY()) FVyIntList.push_back(i);
      if (IgnoreSlots || !p.IsSlottedHoleDirZ()) FVzIntList.push_back(i);
    }
  }
  Update();
}

// aTowards := (a) or (a, b); aOther := every anchor without a slotted hole in y (aSlotInY) or z.
void TFreieDuebelAnordnung::SetupEdge(int a, int b, std::vector<int>& aTowards, std::vector<int>& aOther,
                                      bool aSlotInY) {
  // The slots of a and b are not looked at here, so the caller has to pass anchors that can take
  // this shear.
  aTowards.clear();
  aTowards.push_back(a);
  if (b >= 0) aTowards.push_back(b);
  aOther.clear();
  if (FDuebelList) {
    for (int i = 0; i < FDuebelList->Count(); ++i) {
      const calc::TCalcParameterAnchorPoint2D& p = *(*FDuebelList)[i];
      if (!(aSlotInY ? p.IsSlottedHoleDirY() : p.IsSlottedHoleDirZ())) aOther.push_back(i);
    }
  }
  FVRandIntList = &aTowards;
  Update();
}

void TFreieDuebelAnordnung::SetupEdgeY(int a, int b) { SetupEdge(a, b, FVyIntList, FVzIntList, false); }

void TFreieDuebelAnordnung::SetupEdgeZ(int a, int b) { SetupEdge(a, b, FVzIntList, FVyIntList, true); }

void TFreieDuebelAnordnung::Update() {
  FAnzahlVy = static_cast<int>(FVyIntList.size());
  FAnzahlVz = static_cast<int>(FVzIntList.size());
  FTorsionsSchwerpunkt = {};
  if (FDuebelList) {
    double sx = 0, sy = 0;
    // The centre's x comes from the Vz anchors because x is the lever arm of Vz, and its y
    // likewise from the Vy anchors. Distances from these means add up to zero, so the torsion
    // shares add no net shear.
    for (int i : FVzIntList) sx += (*FDuebelList)[i]->Fx;
    for (int i : FVyIntList) sy += (*FDuebelList)[i]->Fy;
    if (FAnzahlVz > 0) FTorsionsSchwerpunkt.x = sx / FAnzahlVz;
    if (FAnzahlVy > 0) FTorsionsSchwerpunkt.y = sy / FAnzahlVy;
  }
  FIP = PolarMoment();
}

double TFreieDuebelAnordnung::PolarMoment() {
  FIPy = FIPz = 0;
  if (FDuebelList) {
    const core::TDuebelpoint2d& c = FTorsionsSchwerpunkt;
    for (int i : FVyIntList) {
      const double d = c.y - (*FDuebelList)[i]->Fy;
      FIPy += d * d;
    }
    for (int i : FVzIntList) {
      const double d = c.x - (*FDuebelList)[i]->Fx;
      FIPz += d * d;
    }
  }
  return FIPy + FIPz;
}

namespace {

bool Contains(const std::vector<int>& aList, int i) { return std::find(aList.begin(), aList.end(), i) != aList.end(); }

// Torsion per polar moment; infinite without a polar moment, so that any torsion fails.
double TorsionPerIP(double aTorsion, double aIP) {
  // Tested before the polar moment, so a single anchor loaded through its own centre gets 0 and
  // not infinity.
  if (core::IsZero(aTorsion)) return 0.0;
  if (core::IsZero(aIP)) return std::numeric_limits<double>::infinity();
  return aTorsion / aIP;
}

bool NoPolarMomentFor(double aIP, double t) { return std::fabs(aIP) <= 1e-4 && t != 0.0; }

}  // namespace

bool TFreieDuebelAnordnung::DistributeShear(const core::TDuebelpoint2d& P, calc::TSchnittkraefte& Set, double Vy,
                                            double Vz) const {
  const core::TDuebelpoint2d& C = FTorsionsSchwerpunkt;
  // kN mm of the shear acting away from the torsion centre.
  const double t = TorsionPerIP(Vy * (C.y - P.y) - Vz * (C.x - P.x), FIP);
  const double vy = FAnzahlVy > 0 ? Vy / FAnzahlVy : 0.0;
  const double vz = FAnzahlVz > 0 ? Vz / FAnzahlVz : 0.0;
  // The refusals come before the loop: they keep Set unwritten, and an infinite t would become NaN
  // at an anchor lying on the centre.
  if (NoPolarMomentFor(FIP, t)) return false;
  if (FAnzahlVy <= 0 && !core::IsZero(Vy)) return false;
  if (FAnzahlVz <= 0 && !core::IsZero(Vz)) return false;
  for (int i = 0; i < Set.Count(); ++i) {
    calc::TSchnittkraft& f = *Set[i];
    const bool takesVy = Contains(FVyIntList, i), takesVz = Contains(FVzIntList, i);
    f.FVyiVy = takesVy ? vy : 0.0;
    // Anchors at (0, 50) and (0, -50) that take both shears give FIP = 5000; Vy = 10 at (0, 20)
    // gives t = -200 / 5000 = -0.04, so they carry 5 + 2 and 5 - 2.
    f.FVyiEx = takesVy ? -t * ((*FDuebelList)[i]->Fy - C.y) : 0.0;
    f.FVziVz = takesVz ? vz : 0.0;
    f.FVziEx = takesVz ? t * ((*FDuebelList)[i]->Fx - C.x) : 0.0;
  }
  return true;
}

bool TFreieDuebelAnordnung::DistributeTorsion(calc::TSchnittkraefte& Set, double Mx) const {
  const core::TDuebelpoint2d& C = FTorsionsSchwerpunkt;
  const double t = TorsionPerIP(Mx * 1000, FIP);  // kNm to kN mm
  if (NoPolarMomentFor(FIP, t)) return false;
  for (int i = 0; i < Set.Count(); ++i) {
    calc::TSchnittkraft& f = *Set[i];
    // For two such anchors Mx = 1 gives t = 0.2 and forces of -10 and 10, a couple of 10 * 100 =
    // 1000 kN mm.
    f.FVyiMx = Contains(FVyIntList, i) ? -t * ((*FDuebelList)[i]->Fy - C.y) : 0.0;
    f.FVziMx = Contains(FVzIntList, i) ? t * ((*FDuebelList)[i]->Fx - C.x) : 0.0;
  }
  return true;
}

}  // namespace engines::forces
