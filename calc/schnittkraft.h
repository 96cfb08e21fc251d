#pragma once
// Internal forces of the anchors under one load case (unit CalcSchnittkraft).
//
// The resulting-forces library writes, for every load case, one force set of the whole group
// (skDefault) and further sets for the verifications at single edges (skEdge); the design
// libraries, the local checks and the report read them through the sums and maxima below.
// Forces are in the force unit of the load combinations, coordinates and distances in the
// length unit of the parameters (except the concrete stress and force, see there); N > 0 is
// tension.

#include "calc/calc_fields.h"
#include "calc/object_list.h"
#include "calc/persist_core_records.h"
#include "core/base/enums.h"
#include "core/geometry/point2d.h"
#include "persistence/attributes.h"
#include "persistence/generic_lists.h"

#include <memory>
#include <string>

namespace calc {

SUITE_ENUM(TSKNachweisType, skDefault, skEdge)
PERSIST_ENUM(TSKNachweisType, "CalcSchnittkraft")

#define TSchnittkraft_FIELDS(X, X_FIELD, ...) \
  X(F, double, VziMx, 0.0) /* shear in z from the torsion moment Mx */ \
  X(F, double, VyiMx, 0.0) /* shear in y from Mx */ \
  X(F, double, VziVz, 0.0) /* shear in z from the shear load Vz */ \
  X(F, double, VyiVy, 0.0) /* shear in y from the shear load Vy */ \
  X(F, double, VziEx, 0.0) /* shear in z from the eccentricity share */ \
  X(F, double, VyiEx, 0.0) /* shear in y from the eccentricity share */ \
  X(F, double, N, 0.0) /* tension (negative: compression) */ \
  X(F, double, N_sus, 0.0) /* tension from the sustained loads */ \
  X(F, double, x, 0.0) \
  X(F, double, y, 0.0) \
  X(F, double, VsenkRand, 0.0) /* shear perpendicular to the edge of the set */ \
  X(F, double, VparRand, 0.0) /* shear parallel to that edge */ \
  X(F, double, AbstandRand, 0.0) /* distance from that edge */ \
  X(F, double, AbstandP1, 0.0) /* distance from the edge's first point */ \
  X(F, bool, VollTragfaehig, false) /* takes part fully in the edge verification */ \
  X(F, int, DuebelIndex, 0) /* anchor number as shown to the user */ \
  X(F, bool, IsSlottedHoleVertical, false) \
  X(F, bool, IsSlottedHoleParallel, false)

/// The forces of one anchor.
class TSchnittkraft {
 public:
  CALC_FIELD_MEMBERS(TSchnittkraft_FIELDS)

  void Assign(const TSchnittkraft& aSource) { *this = aSource; }

  double Vy() const { return FVyiMx + FVyiVy + FVyiEx; }
  double Vz() const { return FVziMx + FVziVz + FVziEx; }
  double V() const;
  /// Direction of the shear force in degrees, in [0, 360); 0 without shear.
  double GetAlpha() const;

  bool HasShearHorizontal() const;
  bool HasShearVertikal() const;
  bool HasShearHorizontalPos() const;
  bool HasShearHorizontalNeg() const;

  /// Number of rectangle sides (Top, Left, Right, Bottom) nearer to the anchor than aDistance.
  int GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect) const;
  /// The same; cmax is the largest counted distance (0 when none is counted).
  int GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect, double& cmax) const;
};

#define TSKType_FIELDS(X, X_FIELD, ...) \
  X(F, TSKNachweisType, SKNachweisType, TSKNachweisType::skDefault) \
  X(F, int, EdgeIndex, 0) /* index of the edge in the member's edge list */ \
  X(F, bool, ForRandnahOnly, false)

/// The kind of a force set.
class TSKType {
 public:
  CALC_FIELD_MEMBERS(TSKType_FIELDS)

  void Assign(const TSKType& aSource) { *this = aSource; }
};

using TPoint2DItems = persistence::TList<core::TPoint2D>;

#define TSchnittkraefte_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, X_UNBOUNDED, ...) \
  X_FIELD(F, std::unique_ptr<TSKType>, SKType, ) \
  X(F, core::TPoint2D, SchwerpunktDruck, 0.0, 0.0) \
  X(F, bool, HasSchwerpunktDruck, false) \
  X_FIELD(F, std::unique_ptr<TPoint2DItems>, InPointsDruck, ) \
  X(F, core::TPoint2D, SchwerpunktZug, 0.0, 0.0) \
  X(F, bool, HasSchwerpunktZug, false) \
  X_UNBOUNDED(F, core::TPoint2D, NulllinienPunkt1, 0.0, 0.0) /* infinite: no neutral axis */ \
  X_UNBOUNDED(F, core::TPoint2D, NulllinienPunkt2, 0.0, 0.0) \
  X(F, double, SigmaB, 0.0) \
  X_FIELD(F, double, BetonKraft, 0.0) /* kN in every unit system */

/// One force set: the forces of the anchors and the compression zone of the plate.
class TSchnittkraefte : public TObjectList<TSchnittkraft> {
 public:
  explicit TSchnittkraefte(bool aOwnsObjects = true);

  TSKType* SKType() const { return FSKType.get(); }
  TPoint2DItems* InPointsDruck() const { return FInPointsDruck.get(); }
  // Persisted after "@Items", in this order. SigmaB and BetonKraft have fixed units in every
  // unit system, unlike the other values of the set (stored results rely on them): the largest
  // concrete compression in kN/cm² (<= 0) and the concrete force in kN (negative is compression).
  CALC_FIELD_MEMBERS(TSchnittkraefte_FIELDS)

  /// Deep copy of the forces, the kind, the points and the concrete values.
  void Assign(const TSchnittkraefte& aSource);

  double Nsdg() const;
  double Nsdg_sus() const;
  double Nsdh() const;
  double Nsdh_abs() const;
  double Nsdh_sus() const;
  double VSdg() const;
  double VSdg_Abs() const;
  double VSdg_Senkrecht() const;
  double VSdg_Parallel() const;
  double Vsdh() const;
  double GetMaxShearLenght() const;
  double Fsdg() const;
  double Fsdh() const;
  int CountZugkraft() const;
  int CountQuerkraft() const;

  /// The concrete force plus the compression forces of the anchors.
  double GesamtDruckKraft() const;
  void SetBetonkraft(double aValue) { FBetonKraft = aValue; }
  void SetBetonkraft(const TSchnittkraefte& aSchnittkrafte) { FBetonKraft = aSchnittkrafte.FBetonKraft; }

  double GetSum_Vy() const;
  double GetSum_Vz() const;
  double GetSum_VyiMx() const;
  double GetSum_VziMx() const;
  double GetSum_VyiVy() const;
  double GetSum_VziVz() const;

  /// Centroid of the tension forces; the origin when no anchor is in tension.
  core::TPoint2D GetZugschwerpunkt() const;
  /// Bounding rectangle of the anchor positions; (+inf, -inf, -inf, +inf) when empty.
  core::TDblRect GetExtents() const;
  int GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect) const;
  int GetAnzahlRaender(double aDistance, const core::TDblRect& aConcreteRect, double& cmax) const;

  double cmin() const { return MinEdgeDistance(); }
  double MinEdgeDistance() const;
  double MaxEdgeDistance() const;
  double VparallelFirstRow() const;
  void RemoveLoadsParallelFromBackRows();

  std::string GetDuebelIndicesAsString() const;
  std::string GetDuebelVolltragendIndicesAsString() const;

  bool GetIsShearAlternating() const;
  bool HasShearHorizontal() const;
  bool HasShearVertikal() const;
  bool HasShearHorizontalPos() const;
  bool HasShearHorizontalNeg() const;
  bool WithoutSlottedHoleVertikal() const;
};

/// The force sets of one load case.
class TSchnittkraftList : public TObjectList<TSchnittkraefte> {
 public:
  TSchnittkraftList() : TObjectList<TSchnittkraefte>(true) {}

  void Assign(const TSchnittkraftList& aSource);
  /// The first set of kind skDefault; nullptr when there is none.
  TSchnittkraefte* GetDefaultSchnittkraft() const;
  /// The last set of kind skEdge; nullptr when there is none.
  TSchnittkraefte* GetBetonkantenSchnittkraefte() const;
  /// Whether this very force object is an item of one of the sets.
  bool ContainsSchnittkraft(const TSchnittkraft* aSchnittkraft) const;
  bool HasShearHorizontal() const;
  bool HasShearVertikal() const;
  bool HAsItemWithoutSlottedHolePerp() const;
  /// Smallest edge distance over the edge sets; +infinity when there is none.
  double MinEdgeDistance() const;
};

// --- persisted form: keys are the field names; every list item ends with its "@Type" ---

CALC_FIELDS_DESCRIBE(TSchnittkraft, "CalcSchnittkraft", persistence::TObject, TSchnittkraft_FIELDS)

CALC_FIELDS_DESCRIBE(TSKType, "CalcSchnittkraft", persistence::TObject, TSKType_FIELDS)

// A set is a list: its own fields follow "@Items" because each carries Persist.
CALC_FIELDS_DESCRIBE_AFTER_ITEMS(TSchnittkraefte, "CalcSchnittkraft", TObjectList<TSchnittkraft>, TSchnittkraefte_FIELDS)

CALC_FIELDS_DESCRIBE(TSchnittkraftList, "CalcSchnittkraft", TObjectList<TSchnittkraefte>, CALC_NO_FIELDS)

}  // namespace calc
