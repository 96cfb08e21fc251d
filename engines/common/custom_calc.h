#pragma once
// The base of every design calculation (unit CustomCalc) with the services the verification
// steps use on a force set: tension, axial and shear subsets, resultants and centroids, the
// largest and the mean spacing, the lever arm of shear loads, rows along an edge and groups of
// neighbouring anchors.
//
// A calculation object lives for one call of a library's entry point and owns nothing: the
// parameter object and the result belong to the caller, the verification lists being filled
// belong to the load-case result. Subsets made here do not own the anchor forces they list;
// rows by edge distance own copies, because the edge verification changes their shear.
// Lengths are mm, forces kN.

#include "calc/calc_parameter.h"
#include "calc/custom_nachweis.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "core/geometry/point2d.h"
#include "model/formula/parse_expr.h"

#include <memory>

namespace engines::common {

/// One anchor's idealised edge-failure cone along an edge (mm); c1 = 0 marks a cone hidden
/// inside its neighbour.
class TAusbruchKegel {
 public:
  double Left() const { return FLeft; }
  void SetLeft(double aValue) { FLeft = aValue; }
  double Right() const { return FRight; }
  void SetRight(double aValue) { FRight = aValue; }
  double CutLeft() const { return FCutLeft; }
  void SetCutLeft(double aValue) { FCutLeft = aValue; }
  double CutRight() const { return FCutRight; }
  void SetCutRight(double aValue) { FCutRight = aValue; }
  double c1() const { return FC1; }
  void Setc1(double aValue) { FC1 = aValue; }

  double FLeft = 0.0;
  double FRight = 0.0;
  double FCutLeft = 0.0;
  double FCutRight = 0.0;
  double FC1 = 0.0;
};

/// Orders cones for TAusbruchkegelList::Sort: negative when aLeft goes first.
using TAusbruchKegelComparer = int (*)(const TAusbruchKegel& aLeft, const TAusbruchKegel& aRight);

/// The cones of one row; owns them.
class TAusbruchkegelList : public calc::TObjectList<TAusbruchKegel> {
 public:
  explicit TAusbruchkegelList(TAusbruchKegelComparer aComparer = nullptr)
      : calc::TObjectList<TAusbruchKegel>(true), FComparer(aComparer) {}

  /// The largest non-zero c1; 0 when there is none.
  double c1max() const;
  /// The smallest non-zero c1; +infinity when there is none.
  double c1min() const;
  /// Orders the cones with the comparer given at creation (stable); without one nothing moves.
  void Sort();

 private:
  TAusbruchKegelComparer FComparer;
};

class TCustomCalc {
 public:
  TCustomCalc();
  /// Releases the calling thread's formula evaluator.
  virtual ~TCustomCalc();
  TCustomCalc(const TCustomCalc&) = delete;
  TCustomCalc& operator=(const TCustomCalc&) = delete;

  // --- virtual operations, in the order the libraries extend them ---

  /// Groups of anchors lying within aLimitX and aLimitY (inclusive) of a neighbour in the group,
  /// directly or through a chain; anchors in list order start the groups. The groups refer to
  /// the forces of aSet and take none of its geometry.
  virtual void SplitGroupsXY(const calc::TSchnittkraefte& aSet, calc::TSchnittkraftList& aGroups, double aLimitX,
                             double aLimitY);
  /// Stores the parameter object and the result; false when an error was flagged.
  virtual bool Calc(const calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult);

  bool HasError() const { return FHasError; }
  double Einschraubtiefe() const { return FEinschraubtiefe; }

  // --- force-set services ---

  /// Filter A: the anchors whose axial force is not zero (beyond 1e-6), with the source's
  /// compression zone, neutral axis, concrete force and tension centroid.
  static std::unique_ptr<calc::TSchnittkraefte> GetSchnittkraefteAxial(const calc::TSchnittkraefte& aSet);
  /// Filter B: the anchors in tension beyond 1e-6, with the same geometry as filter A.
  static std::unique_ptr<calc::TSchnittkraefte> GetSchnittkraefteZug(const calc::TSchnittkraefte& aSet);
  /// Filter C: the anchors whose resultant shear is not zero (beyond 1e-6), with the source's
  /// set kind only.
  static std::unique_ptr<calc::TSchnittkraefte> GetSchnittkraefteQuer(const calc::TSchnittkraefte& aSet);
  /// Copies the compression zone, neutral axis, concrete force and tension centroid.
  static void AssignResultantGeometry(const calc::TSchnittkraefte& aSource, calc::TSchnittkraefte& aTarget);

  /// (ΣVz·x / ΣVz, ΣVy·y / ΣVy), each coordinate 0 when its divisor is 0.
  static core::TPoint2D GetQuerkraftSchwerpunkt(const calc::TSchnittkraefte& aSet, double& aSumVy, double& aSumVz);
  /// The mean position of the anchors carrying shear; the origin when none does.
  static core::TPoint2D GetQuerkraftDuebelSchwerpunkt(const calc::TSchnittkraefte& aSet);
  /// The point of the resultant tension (over anchors with N > 0); the origin when the set's
  /// tension sum is within 1e-8 of zero.
  static core::TPoint2D GetZugResultierende(const calc::TSchnittkraefte& aSet);
  /// The mean position of the anchors in tension; the origin when none is.
  static core::TPoint2D GetZugDuebelSchwerpunkt(const calc::TSchnittkraefte& aSet);

  /// The largest spacing of the set: by the extent along the member when it has three or four
  /// finite edges, else the longest side of the convex hull, at most aS.
  double GetSmax(const calc::TSchnittkraefte& aSet, double aS) const;
  /// min(aS, hull perimeter / hull vertices); 0 for fewer than two anchors.
  static double GetSMittel(const calc::TSchnittkraefte& aSet, double aS);
  /// The lever arm e of shear loads for an anchor of diameter aD, by the stand-off kind.
  double GetHebelarm(double aD) const;

  /// Groups of anchors whose squares of side aD, centred on them, overlap with an area
  /// (|Δx| < aD and |Δy| < aD at 1/1000 mm), directly or through a chain. Each group refers to
  /// the forces of aSet and takes its resultant geometry. A position the clipping paths cannot
  /// hold (not finite, or beyond their range) raises "Clipper: Invalid Paths"; the group being
  /// built is then left out.
  static void SplitGroups(const calc::TSchnittkraefte& aSet, calc::TSchnittkraftList& aGroups, double aD);
  /// The rows of the shear set of one edge by edge distance (0.1 mm makes one row): the first
  /// row, and with a slotted hole in it one row per further distance holding every anchor up to
  /// that distance. The rows own copies and take the set's kind; an empty set gives no row.
  static void SplitRowsByEdgeDistance(const calc::TSchnittkraefte& aSet, calc::TSchnittkraftList& aRows);
  /// Before the edge verification of aRow: with a single row, each anchor of the row takes over
  /// the shear towards the edge of the anchors of aSet behind it (same position along the
  /// edge); then shear pointing away from the edge is dropped. Only the row changes.
  static void UebertrageSenkrechteLasten(const calc::TSchnittkraefte& aSet, calc::TSchnittkraefte& aRow,
                                         bool aMehrereReihen);
  /// The eccentricity e_V of the shear of an edge row: the moment of its shear towards and
  /// along the edge about the row's mean position, over the resultant; 0 when the moment is.
  static double GetEdgeShearEccentricity(const calc::TSchnittkraefte& aRow);

  /// The process's format settings with '.' as decimal separator, for formula texts.
  static void InitParser(model::TExpressionParser& aParser);
  /// "fire", "dynamic" or "accidental" for the load types without verifications; "these" else.
  static const char* LoadTypeText(model::TLoadType aLoadType);

 protected:
  void SetHasError(bool aValue) { FHasError = aValue; }

  const calc::TCustomCalcParameter& CalcParameter() const { return *FCalcParameter; }
  calc::TDuebelResult& DuebelResult() const { return *FDuebelResult; }

  double FEinschraubtiefe = 0.0;  // the embedment depth in use
  bool FHasError = false;
  calc::TNachweisList* FCurNachweisList = nullptr;        // the verification list being filled
  calc::TNachweisList* FCurrentBetonkantenList = nullptr;  // the edge-failure list being filled
  const calc::TCustomCalcParameter* FCalcParameter = nullptr;
  calc::TDuebelResult* FDuebelResult = nullptr;
};

}  // namespace engines::common
