#pragma once
// A finite member edge of a free anchor layout: every anchor's distance to it and position
// along it, the front row nearest to it and the shear arrangements of that row (mm).

#include "calc/calc_parameter.h"
#include "calc/schnittkraft.h"
#include "core/geometry/point2d.h"
#include "engines/forces/freie_duebel_anordnung.h"

#include <memory>
#include <vector>

namespace engines::forces {

/// An anchor seen from an edge.
class TGeometryPointDuebel2DToEdge : public calc::TCalcParameterAnchorPoint2D {
 public:
  using calc::TCalcParameterAnchorPoint2D::TCalcParameterAnchorPoint2D;

  double FDistanceToEdge = 0.0;  // positive on the inner side
  double FPosition = 0.0;        // along the edge from its first point
  bool FIsFrontAnchor = false;
  int FIndexInList = 0;
};

/// Orders anchors along the edge by ascending position.
struct TPositionComparer {
  bool operator()(const TGeometryPointDuebel2DToEdge* a, const TGeometryPointDuebel2DToEdge* b) const {
    return a->FPosition < b->FPosition;
  }
};

class TFreieDuebelEdge {
 public:
  explicit TFreieDuebelEdge(int aIndex) : FIndex(aIndex) {}

  /// The edge from P1 to P2 (inner side on the left): distances, positions and the front row of
  /// Anchors; with SelectFront one arrangement per neighbouring pair of the front row (or one
  /// for a single front anchor), else one empty arrangement.
  void FindFrontAnchors(const core::TPoint2D& P1, const core::TPoint2D& P2, bool SelectFront,
                        const calc::TCalcParameterDuebelPoint2DList& Anchors);

  /// Every anchor's shear towards (positive) and along this edge, its distance and position;
  /// the anchors of L (all when L is null) take the shear towards the edge.
  void AssignEdgeForces(calc::TSchnittkraefte& Set, const std::vector<int>* L) const;
  /// Whether the set carries shear towards or along the edge.
  static bool IsLoaded(const calc::TSchnittkraefte& Set);

  int Index() const { return FIndex; }
  /// Unit normal pointing out of the member.
  const core::TPoint2D& Normale() const { return FNormale; }
  const std::vector<std::unique_ptr<TGeometryPointDuebel2DToEdge>>& AllAncohors() const { return FAllAncohors; }
  const std::vector<std::unique_ptr<TFreieDuebelAnordnung>>& DuebelAnordnungen() const { return FDuebelAnordnungen; }

 private:
  void AddArrangement(const calc::TCalcParameterDuebelPoint2DList& Anchors, int a, int b);

  int FIndex = 0;
  core::TPoint2D FNormale;
  std::vector<std::unique_ptr<TGeometryPointDuebel2DToEdge>> FAllAncohors;
  std::vector<std::unique_ptr<TFreieDuebelAnordnung>> FDuebelAnordnungen;
};

}  // namespace engines::forces
