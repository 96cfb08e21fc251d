#include "engines/forces/freie_duebel_anordnung.h"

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

}  // namespace engines::forces
