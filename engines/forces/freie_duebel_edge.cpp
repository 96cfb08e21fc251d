/*
 * Relates the anchors of a layout to one straight edge. FindFrontAnchors measures them, keeps the
 * nearest row in front and builds the shear arrangements for it. Once the shear has been
 * distributed, AssignEdgeForces splits each anchor's share into parts across and along the edge,
 * and IsLoaded reads those parts, so the order of these calls matters. The force set has to follow
 * the index order of the anchor list.
 */
#include "engines/forces/freie_duebel_edge.h"

#include "core/base/stable_sort.h"
#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>

namespace engines::forces {

namespace {

// A slotted anchor takes shear towards the edge only when its slot runs along the edge.
bool IsEdgeSlotCompatible(const calc::TCalcParameterAnchorPoint2D& aAnchor, const core::TPoint2D& aNormale) {
  if (!aAnchor.FIsSlottedHole) return true;
  // With a zero x in the normal the edge runs along x and is pushed by Vz, which a slot that frees
  // only Vy still carries. At an oblique edge no slotted anchor passes.
  return (aAnchor.IsSlottedHoleDirY() && core::IsZero(aNormale.x)) ||
         (aAnchor.IsSlottedHoleDirZ() && core::IsZero(aNormale.y));
}

}  // namespace

void TFreieDuebelEdge::FindFrontAnchors(const core::TPoint2D& P1, const core::TPoint2D& P2, bool SelectFront,
                                        const calc::TCalcParameterDuebelPoint2DList& Anchors) {
  const core::TPoint2D u = (P2 - P1).NormalizeOrOrigin();
  FNormale = {u.y, -u.x};

  FAllAncohors.clear();
  for (int i = 0; i < Anchors.Count(); ++i) {
    const calc::TCalcParameterAnchorPoint2D& p = *Anchors[i];
    auto a = std::make_unique<TGeometryPointDuebel2DToEdge>(p.Fx, p.Fy, p.FIsSlottedHole, p.FHoleAngle);
    const core::TPoint2D v = p.AsPoint2D() - P1;
    // For P1 = (0, 0) and P2 = (100, 0) an anchor at (30, 50) gets the distance 50 and the
    // position 30; at (30, -50) the distance is -50, which rules it out as a front anchor.
    a->FDistanceToEdge = u.x * v.y - u.y * v.x;
    a->FPosition = u.x * v.x + u.y * v.y;
    a->FIndexInList = i;
    a->FIsFrontAnchor = a->FDistanceToEdge >= 0 && IsEdgeSlotCompatible(p, FNormale);
    FAllAncohors.push_back(std::move(a));
  }

  // Only the row nearest to the edge stays in front; equal distances all stay.
  for (std::size_t i = 0; i < FAllAncohors.size(); ++i) {
    for (std::size_t j = i + 1; j < FAllAncohors.size(); ++j) {
      TGeometryPointDuebel2DToEdge& ai = *FAllAncohors[i];
      TGeometryPointDuebel2DToEdge& aj = *FAllAncohors[j];
      if (!ai.FIsFrontAnchor || !aj.FIsFrontAnchor) continue;
      const int order = core::CompareValue(ai.FDistanceToEdge, aj.FDistanceToEdge, 1e-4);
      if (order > 0)
        ai.FIsFrontAnchor = false;
      else if (order < 0)
        aj.FIsFrontAnchor = false;
    }
  }

  FDuebelAnordnungen.clear();
  if (!SelectFront) {
    FDuebelAnordnungen.push_back(std::make_unique<TFreieDuebelAnordnung>());
    return;
  }
  std::vector<const TGeometryPointDuebel2DToEdge*> front;
  for (auto it = FAllAncohors.rbegin(); it != FAllAncohors.rend(); ++it)
    if ((*it)->FIsFrontAnchor) front.push_back(it->get());
  core::SafeStableSort(front.begin(), front.end(), TPositionComparer());
  if (front.size() == 1) {
    AddArrangement(Anchors, front[0]->FIndexInList, -1);
  } else {
    // Front anchors 1, 2, 3 in ascending position give the pairs (3, 2) and (2, 1); an empty front
    // row gives no arrangement.
    for (std::size_t k = front.size(); k >= 2; --k)
      AddArrangement(Anchors, front[k - 1]->FIndexInList, front[k - 2]->FIndexInList);
  }
}

void TFreieDuebelEdge::AssignEdgeForces(calc::TSchnittkraefte& Set, const std::vector<int>* L) const {
  const core::TPoint2D& n = FNormale;
  for (int i = 0; i < Set.Count() && i < static_cast<int>(FAllAncohors.size()); ++i) {
    calc::TSchnittkraft& f = *Set[i];
    const double vy = f.Vy(), vz = f.Vz();
    // With the normal (0, -1), vy = 3 and vz = -4 give 4 towards the edge and 3 along it.
    f.FVsenkRand = n.x * vy + n.y * vz;
    f.FVparRand = n.x * vz - n.y * vy;
    f.FVollTragfaehig = !L || std::find(L->begin(), L->end(), i) != L->end();
    f.FAbstandRand = FAllAncohors[static_cast<std::size_t>(i)]->FDistanceToEdge;
    f.FAbstandP1 = FAllAncohors[static_cast<std::size_t>(i)]->FPosition;
  }
}

bool TFreieDuebelEdge::IsLoaded(const calc::TSchnittkraefte& Set) {
  // Shear away from the edge is negative and does not count, whereas shear along it counts in
  // either direction.
  for (const calc::TSchnittkraft* f : Set)
    if (!core::IsZero(f->FVparRand) || f->FVsenkRand > 0) return true;
  return false;
}

// The arrangement keeps a pointer to Anchors, so the list has to outlive it.
void TFreieDuebelEdge::AddArrangement(const calc::TCalcParameterDuebelPoint2DList& Anchors, int a, int b) {
  auto arrangement = std::make_unique<TFreieDuebelAnordnung>(&Anchors);
  // An oblique edge gets the arrangement without anchors taking shear.
  if (core::IsZero(FNormale.x))
    arrangement->SetupEdgeZ(a, b);
  else if (core::IsZero(FNormale.y))
    arrangement->SetupEdgeY(a, b);
  FDuebelAnordnungen.push_back(std::move(arrangement));
}

}  // namespace engines::forces
