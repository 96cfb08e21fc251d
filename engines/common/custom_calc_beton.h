#pragma once
// The base of the calculations on concrete (unit CustomCalcBeton): the projected areas of the
// concrete failure modes. Ac,N of a group in tension is the union of the anchors' squares cut
// to the member; a single anchor's share splits the overlaps along the bisectors; Ac,V of a
// row along an edge is built from one idealised cone per anchor. The ACI 318 library uses the
// same routines. Lengths mm, areas mm² (the verifications store cm²).

#include "engines/common/custom_calc.h"

namespace engines::common {

class TCustomCalcBeton : public TCustomCalc {
 public:
  /// The area of the union of the anchors' squares of side aS inside the member rectangle.
  double Calc_Acn_ProjectedArea(const calc::TSchnittkraefte& aSet, double aS) const;
  /// The part of aAnchor's square (inside the member) that lies nearer to it than to any anchor
  /// of aSet whose square overlaps it: its share of the group's projected area.
  double Calc_Acn_SingleAnchor(const calc::TSchnittkraft& aAnchor, const calc::TSchnittkraefte& aSet,
                               double aS) const;
  /// ψs,N = min(1, 0.7 + 0.3 · cmin / ccr), cmin the smallest distance of an anchor of the set
  /// to an edge of the member (+infinity without edges).
  double Calc_PsiSN(const calc::TSchnittkraefte& aSet, double& aCmin, double aCcr) const;
  /// Ac,V of a row along the edge of its set (length aL) from the anchors' cones, cut at the
  /// edge's ends and where neighbouring cones overlap; c2 on both sides, the largest c1 of the
  /// cones that count, and whether the member is narrow and thin (the cones reach past both
  /// ends and 1.5 c1 exceeds the thickness).
  double Calc_Acv_EdgeFailure(const calc::TSchnittkraefte& aRow, double aL, double& aC2Left, double& aC2Right,
                              double& aC1, bool& aIsSchmalesBauteil) const;
  /// Groups of the row's anchors whose edge cones overlap (|Δp1| ≤ 1.5 (c1i + c1j)), directly
  /// or through a chain; the groups refer to the row's forces and take its set kind.
  static void SplitOverlappingEdgeCones(const calc::TSchnittkraefte& aRow, calc::TSchnittkraftList& aGroups);

 private:
  const calc::TCalcParameterMember& Member() const;
};

}  // namespace engines::common
