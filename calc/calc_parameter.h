#pragma once
// Calculation parameters: the base of every parameter object and the geometry of the fastening
// (unit CalcParameter).
//
// One parameter object is built per calculation and handed to a calculation library, as JSON
// or as the object itself, so the persisted form is a wire format between deliverables: every
// field under its own name, member objects nested, list items with the "@Type" of their class.
// Lengths are in mm (usMetric) or in (usImperial); the plane coordinates x and y are the
// member's y and z axes of the design case. Each object owns the member objects its
// constructor creates; the lists own their items.

#include "calc/calc_fields.h"
#include "calc/calc_json.h"
#include "calc/object_list.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point2d_list.h"
#include "core/geometry/point3d.h"
#include "model/enums/duebel_types.h"
#include "persistence/rtti/declare.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// --- points and outlines ---

#define TCalcParameterPoint2D_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, double, x, 0.0) \
  X_FIELD(F, double, y, 0.0)

/// A point of the calculation plane.
class TCalcParameterPoint2D {
 public:
  TCalcParameterPoint2D() = default;
  TCalcParameterPoint2D(double aX, double aY) : Fx(aX), Fy(aY) {}
  virtual ~TCalcParameterPoint2D() = default;

  /// Copies x and y.
  virtual void Assign(const TCalcParameterPoint2D& aSource);

  core::TPoint2D AsPoint2D() const { return {Fx, Fy}; }
  core::TPoint3D AsPoint3D() const { return {Fx, Fy, 0.0}; }

  CALC_FIELD_MEMBERS(TCalcParameterPoint2D_FIELDS)
};

#define TCalcParameterAnchorPoint2D_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, bool, IsSlottedHole, false) \
  X_FIELD(F, double, HoleAngle, 0.0) /* degrees */

/// An anchor position, possibly in a slotted hole of the plate.
class TCalcParameterAnchorPoint2D : public TCalcParameterPoint2D {
 public:
  using TCalcParameterPoint2D::TCalcParameterPoint2D;
  TCalcParameterAnchorPoint2D(double aX, double aY, bool aIsSlottedHole, double aHoleAngle)
      : TCalcParameterPoint2D(aX, aY), FIsSlottedHole(aIsSlottedHole), FHoleAngle(aHoleAngle) {}

  /// Copies x and y, then the hole; a source that is no anchor point raises EInvalidCast
  /// after x and y were copied.
  void Assign(const TCalcParameterPoint2D& aSource) override;

  /// A slotted hole along x (angle 0, 180 or 360).
  bool IsSlottedHoleDirY() const;
  /// A slotted hole along y (angle 90 or 270).
  bool IsSlottedHoleDirZ() const;

  CALC_FIELD_MEMBERS(TCalcParameterAnchorPoint2D_FIELDS)
};

/// A closed outline (anchor plate, member).
class TCalcParameterPoint2DList : public TObjectList<TCalcParameterPoint2D> {
 public:
  TCalcParameterPoint2DList() : TObjectList<TCalcParameterPoint2D>(true) {}

  /// Replaces the points by copies of the source's.
  void Assign(const TCalcParameterPoint2DList& aSource);
  /// Replaces the points by x and y of the 3D points.
  void FromList(const core::TPointList& aList);
  /// Clears aList, then appends the points in order.
  void ToList2D(core::TPoint2DList& aList) const;
  core::TPointList2D AsPointList2D() const;
  TCalcParameterPoint2D* NewPoint(double x, double y);
  /// Bounding values of the points; all four 0 for an empty list.
  void GetExtrema(double& aMinX, double& aMinY, double& aMaxX, double& aMaxY) const;
  /// Even-odd ray test towards +x over the closed outline; an empty list contains nothing.
  bool PointInside(double x, double y) const;
};

/// The anchor positions.
class TCalcParameterDuebelPoint2DList : public TObjectList<TCalcParameterAnchorPoint2D> {
 public:
  TCalcParameterDuebelPoint2DList() : TObjectList<TCalcParameterAnchorPoint2D>(true) {}

  void Assign(const TCalcParameterDuebelPoint2DList& aSource);
  TCalcParameterAnchorPoint2D* NewPoint(double x, double y, bool IsSlottedHole, double HoleAngle);
  /// Replaces the anchors by x and y of the 3D points, round holes.
  void FromList(const core::TPointList& aList);
  core::TPointList2D AsPointList2D() const;
  bool HasSlottedHole() const;
};

/// Several outlines (the profile's).
class TCalcParameterPoint2DPolyList : public TObjectList<TCalcParameterPoint2DList> {
 public:
  TCalcParameterPoint2DPolyList() : TObjectList<TCalcParameterPoint2DList>(true) {}

  /// A deep copy of every outline.
  void Assign(const TCalcParameterPoint2DPolyList& aSource);
  /// Bounding values over all outlines (an empty outline contributes zeros); all four 0 when empty.
  void GetExtrema(double& aMinX, double& aMinY, double& aMaxX, double& aMaxY) const;
  /// Some outline contains the point.
  bool PointInside(double x, double y) const;
};

// --- member edges ---

#define TCalcEdge_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, int, P1, 0) \
  X_FIELD(F, int, P2, 1) \
  X_FIELD(F, bool, IsInfinite, true) /* no edge here: the member continues */ \
  X_FIELD(, std::vector<double>, BreakPointsTop, ) \
  X_FIELD(, std::vector<double>, BreakPointsBottom, ) \
  X_FIELD(, std::vector<std::vector<std::uint8_t>>, BreakMatrix, )

/// One side of the member outline, from point P1 to point P2 of the outline.
class TCalcEdge {
 public:
  TCalcEdge() = default;
  TCalcEdge(int aP1, int aP2, bool aIsInfinite) : FP1(aP1), FP2(aP2), FIsInfinite(aIsInfinite) {}

  // The break points are carried for the libraries; nothing here reads them, and the list's
  // Assign does not copy them.
  CALC_FIELD_MEMBERS(TCalcEdge_FIELDS)
};

/// The edges in outline order.
class TCalcEdgeList : public TObjectList<TCalcEdge> {
 public:
  TCalcEdgeList() : TObjectList<TCalcEdge>(true) {}

  /// Appends an edge; returns its index.
  int New(int aP1, int aP2, bool aIsInfinite);
  /// The edge before edge i (cyclic).
  TCalcEdge* EdgeLeft(int i) const;
  /// The edge after edge i (cyclic).
  TCalcEdge* EdgeRight(int i) const;
  bool EdgeIsInfinitLeft(int i) const { return EdgeLeft(i)->FIsInfinite; }
  bool EdgeIsInfinitRight(int i) const { return EdgeRight(i)->FIsInfinite; }
  /// Re-creates each edge from P1, P2 and infinite.
  void Assign(const TCalcEdgeList& aSource);
};

// --- the parts of the geometry ---

#define TCalcParameterAnchorGroup_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TAnchorGroupLayout, Layout, model::TAnchorGroupLayout::agl_Custom) \
  X_FIELD(F, std::unique_ptr<TCalcParameterDuebelPoint2DList>, Points, ) \
  X_FIELD(F, model::TDuebelBiegungType, DuebelBiegung, model::TDuebelBiegungType::dbtNone) \
  X_FIELD(F, bool, ConstructiveMeasures, false) \
  X_FIELD(F, bool, Ringspalt, false) \
  X_FIELD(F, double, MountingDistance, 0.0) \
  X_FIELD(F, double, AlphaM, 1.0) \
  X_FIELD(F, double, MortarStrength, 60.0) \
  X_FIELD(F, bool, IsUserEinbindetiefe, false) \
  X_FIELD(F, double, HefNutzerdefiniert, 0.0) \
  X_FIELD(F, model::TSlottedHoleSizeType, SlottedHoleSizeType, model::TSlottedHoleSizeType::sht2) \
  X_FIELD(F, double, FaktorRandabstandRundloch, 1.2) \
  X_FIELD(F, double, FaktorRandabstandLangloch, 1.5) \
  X_FIELD(F, bool, CalcDuebelbiegung, true) \
  X_FIELD(F, double, WasherThickness, 0.0)

class TCalcParameterAnchorGroup {
 public:
  TCalcParameterAnchorGroup();

  /// The smallest distance from aPoint to every other anchor object (the object itself is
  /// skipped, an anchor at the same position is not); +infinity when there is none.
  double GetMinS(const TCalcParameterPoint2D& aPoint) const;
  /// Along x to the anchors of the same y (not the same x); +infinity when none qualifies.
  double GetMinSx(const TCalcParameterPoint2D& aPoint) const;
  /// Along y to the anchors of the same x (not the same y); +infinity when none qualifies.
  double GetMinSy(const TCalcParameterPoint2D& aPoint) const;
  /// The smallest distance between two anchors; +infinity with fewer than two.
  double GetMinS() const;
  /// The smallest x difference of two anchors with different x; +infinity when none.
  double GetMinS_horizontal() const;
  /// The smallest y difference of two anchors with different y; +infinity when none.
  double GetMinS_vertikal() const;
  /// The mean of the anchor positions; the origin without anchors.
  core::TPoint2D GetSchwerpunkt() const;

  CALC_FIELD_MEMBERS(TCalcParameterAnchorGroup_FIELDS)
};

#define TCalcParameterAnchorPlate_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterPoint2DList>, Points, ) /* closed outline */ \
  X_FIELD(F, double, Thickness, 0.0) \
  X_FIELD(F, double, Height, 0.0) \
  X_FIELD(F, double, EccentricityUp, 0.0) \
  X_FIELD(F, std::unique_ptr<TCalcParameterPoint2D>, Lastangriffspunkt, ) /* point of load application */ \
  X_FIELD(F, bool, IsVisible, true) /* a plate exists */ \
  X_FIELD(F, double, df, 0.0) /* hole diameter */ \
  X_FIELD(F, bool, IsUserDefinedLeverArm, false) \
  X_FIELD(F, double, UserDefinedLeverArmValue, 0.0)

class TCalcParameterAnchorPlate {
 public:
  TCalcParameterAnchorPlate();

  CALC_FIELD_MEMBERS(TCalcParameterAnchorPlate_FIELDS)
};

#define TCalcParameterMember_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterPoint2DList>, Points, ) /* counter-clockwise closed outline */ \
  X_FIELD(F, std::unique_ptr<TCalcEdgeList>, Edges, ) \
  X_FIELD(F, double, Thickness, 0.0) \
  X_FIELD(F, double, BevelWidth, 0.0)

class TCalcParameterMember {
 public:
  TCalcParameterMember();

  /// The first edge whose two points lie on the largest x of the outline; nullptr when none.
  TCalcEdge* GetEdgeMaxX() const;
  TCalcEdge* GetEdgeMinX() const;
  TCalcEdge* GetEdgeMaxY() const;
  TCalcEdge* GetEdgeMinY() const;
  /// How many of those four sides are infinite; a side without an edge counts as infinite.
  int InifiniteEdgesCount() const;
  int FiniteEdgesCount() const { return 4 - InifiniteEdgesCount(); }
  /// The member rectangle shrunk by aDistanceToEdge on each real edge of the counter-clockwise
  /// outline; the sides without an edge stay infinite (y grows upwards: Top is the largest y).
  core::TDblRect GetMemberRect(double aDistanceToEdge) const;

  /// The outline points of an edge (an index outside the outline raises
  /// EArgumentOutOfRangeException).
  core::TPoint2D EdgeStart(const TCalcEdge& aEdge) const;
  core::TPoint2D EdgeEnd(const TCalcEdge& aEdge) const;

  CALC_FIELD_MEMBERS(TCalcParameterMember_FIELDS)

 private:
  template <class Select>
  TCalcEdge* FindEdge(Select aSelect) const;
};

#define TCalcParameterGeometry_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterAnchorGroup>, AnchorGroup, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterAnchorPlate>, AnchorPlate, ) \
  X_FIELD(F, std::unique_ptr<TCalcParameterMember>, Member, )

/// The geometry of the fastening with its distance queries.
class TCalcParameterGeometry {
 public:
  TCalcParameterGeometry();

  /// The distance from the anchor to the edge's segment; +infinity for an infinite edge.
  double GetMinC(const TCalcParameterPoint2D& aAnchor, const TCalcEdge& aEdge) const;
  /// The smallest distance from the anchor to the edges.
  double GetMinC(const TCalcParameterPoint2D& aAnchor) const;
  /// The smallest edge distance of the group.
  double GetMinC() const;
  /// The smallest distance of an anchor to the edge; the first nearest anchor is copied into
  /// aResultAnchor (with its Assign) when one is given.
  double GetMinC_Edge(const TCalcEdge& aEdge, TCalcParameterPoint2D* aResultAnchor) const;
  /// Over the finite edges parallel to x.
  double GetMinC_vertikal() const;
  /// Over the finite edges parallel to y.
  double GetMinC_horizontal() const;
  /// The smallest distance from the anchor to the sides of the plate outline.
  double GetMinSe(const TCalcParameterPoint2D& aAnchorPoint) const;
  double GetMinSe() const;
  /// The smallest signed distance (positive inside) of the anchor's hole to the plate outline:
  /// from both end centres of a slotted hole along x or y, else from the anchor itself.
  double GetMinsr(const TCalcParameterAnchorPoint2D& aAnchorPoint, double aDf, double adnom) const;
  /// The clamping thickness: plate, stand-off where it clamps, washer; 0 without a plate.
  double GetTfix() const;
  /// The number of finite edges nearer to the group than aCLimit.
  int GetAnzahlRaender(double aCLimit) const;
  /// The same; MaxC is the largest counted distance (0 when none is counted).
  int GetAnzahlRaender(double aCLimit, double& MaxC) const;

  // Destroyed in the order member, plate, group.
  CALC_FIELD_MEMBERS(TCalcParameterGeometry_FIELDS)
};

// --- parts shared by the European parameters ---

#define TCalcParameterReinforcement_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TFlaechenbewehrungType, AreaReinforcement, model::TFlaechenbewehrungType::fbtNone) \
  X_FIELD(F, model::TRandbewehrungType, EdgeReinforcement, model::TRandbewehrungType::rbtNone) \
  X_FIELD(F, model::TZusatzbewehrungType, SuppReinforcement, model::TZusatzbewehrungType::zbt_None) \
  X_FIELD(F, bool, ReinforcementSplitting, false) \
  X_FIELD(F, double, Zugfestigkeit, 0.0) \
  X_FIELD(F, double, Betondeckung, 0.0) \
  X_FIELD(F, double, ZusatzZugfestigkeit, 0.0) \
  X_FIELD(F, double, ZusatzBetondeckung, 0.0) \
  X_FIELD(F, double, ZusatzDurchmesser, 0.0) \
  X_FIELD(F, int, ZusatzStabanzahl, 0) \
  X_FIELD(F, model::TZusatzbewehrungQuerType, ZusatzQuerForm, model::TZusatzbewehrungQuerType::zqt_None) \
  X_FIELD(F, double, ZusatzNeigung, 0.0)

class TCalcParameterReinforcement {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterReinforcement_FIELDS)
};

#define TCalcParameterInstallationsbedingung_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, model::TBohrlochType, BohrlochType, model::TBohrlochType::bltTrocken) \
  X_FIELD(F, model::TBohrverfahrenType, DrillingKind, model::TBohrverfahrenType::bvtHammerbohren) \
  X_FIELD(F, model::TReinigungsType, ReinigungsType, model::TReinigungsType::rtStandard) \
  X_FIELD(F, model::TAnchorInstallDirection, InstallDirection, model::TAnchorInstallDirection::aid_Down)

class TCalcParameterInstallationsbedingung {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterInstallationsbedingung_FIELDS)
};

#define TCustomCalcParameterBelastung_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, bool, Bemessungslasten, false) /* the loads are design loads */

class TCustomCalcParameterBelastung {
 public:
  virtual ~TCustomCalcParameterBelastung() = default;
  CALC_FIELD_MEMBERS(TCustomCalcParameterBelastung_FIELDS)
};

// --- the base of the parameter classes ---

class TCustomCalcParameter;
/// A class reference: makes a new parameter object of its class with its defaults.
using TCustomCalcParameterClass = std::unique_ptr<TCustomCalcParameter> (*)();

#define TCustomCalcParameter_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, std::unique_ptr<TCalcParameterGeometry>, Geometry, ) \
  X_FIELD(F, model::TBemessungsmethodeType, Bemessungsmethode, model::TBemessungsmethodeType::Default) \
  X_FIELD(F, bool, ConsiderDisplacement, true) \
  X_FIELD(F, model::TUnitSystem, UnitSystem, model::TUnitSystem::usMetric) \
  X_FIELD(F, model::TMontageArt, InstallationType, model::TMontageArt::maAuto) \
  X_FIELD(F, double, UtilisationMax, 100.0) /* percent */ \
  X_FIELD(F, model::TNutzungsdauer, Nutzungsdauer, model::TNutzungsdauer::nd50Jahre) \
  X_FIELD(F, bool, ParallelLoadsOnlyFirstRow, false)

class TCustomCalcParameter {
 public:
  TCustomCalcParameter();
  virtual ~TCustomCalcParameter();
  TCustomCalcParameter(const TCustomCalcParameter&) = delete;
  TCustomCalcParameter& operator=(const TCustomCalcParameter&) = delete;

  /// The object's calculation JSON: compact, uncompressed.
  std::string ToJson() const;
  /// Fills this object from calculation JSON. Text that is no JSON object, a missing key, a
  /// value of another form, a list item whose "@Type" names no class of the item's kind (see
  /// calc_json.h), and an edge from or to a point the member outline lacks
  /// (core::EArgumentOutOfRangeException) raise with the place and leave the object as it was.
  /// Unknown keys are ignored. A library reading into an object it has just made says so
  /// (cjtNew): no undo then.
  void FromJson(std::string_view aValue, TCalcJsonTarget aTargetKind = TCalcJsonTarget::cjtExisting);

  template <class T>
  static TCustomCalcParameterClass ClassOf() {
    return []() -> std::unique_ptr<TCustomCalcParameter> { return std::make_unique<T>(); };
  }

  CALC_FIELD_MEMBERS(TCustomCalcParameter_FIELDS)
};

// --- persisted form ---

CALC_FIELDS_DESCRIBE(TCalcParameterPoint2D, "CalcParameter", persistence::TObject, TCalcParameterPoint2D_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterAnchorPoint2D, "CalcParameter", TCalcParameterPoint2D, TCalcParameterAnchorPoint2D_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterPoint2DList, "CalcParameter", TObjectList<TCalcParameterPoint2D>, CALC_NO_FIELDS)
CALC_FIELDS_DESCRIBE(TCalcParameterDuebelPoint2DList, "CalcParameter", TObjectList<TCalcParameterAnchorPoint2D>, CALC_NO_FIELDS)
CALC_FIELDS_DESCRIBE(TCalcParameterPoint2DPolyList, "CalcParameter", TObjectList<TCalcParameterPoint2DList>, CALC_NO_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcEdge, "CalcParameter", persistence::TObject, TCalcEdge_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcEdgeList, "CalcParameter", TObjectList<TCalcEdge>, CALC_NO_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterAnchorGroup, "CalcParameter", persistence::TObject, TCalcParameterAnchorGroup_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterAnchorPlate, "CalcParameter", persistence::TObject, TCalcParameterAnchorPlate_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterMember, "CalcParameter", persistence::TObject, TCalcParameterMember_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterGeometry, "CalcParameter", persistence::TObject, TCalcParameterGeometry_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterReinforcement, "CalcParameter", persistence::TObject, TCalcParameterReinforcement_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcParameterInstallationsbedingung, "CalcParameter", persistence::TObject, TCalcParameterInstallationsbedingung_FIELDS)

CALC_FIELDS_DESCRIBE(TCustomCalcParameterBelastung, "CalcParameter", persistence::TObject, TCustomCalcParameterBelastung_FIELDS)

CALC_FIELDS_DESCRIBE(TCustomCalcParameter, "CalcParameter", persistence::TObject, TCustomCalcParameter_FIELDS)

}  // namespace calc
