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

  double Fx = 0.0;
  double Fy = 0.0;
};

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

  bool FIsSlottedHole = false;
  double FHoleAngle = 0.0;  // degrees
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

/// One side of the member outline, from point P1 to point P2 of the outline.
class TCalcEdge {
 public:
  TCalcEdge() = default;
  TCalcEdge(int aP1, int aP2, bool aIsInfinite) : FP1(aP1), FP2(aP2), FIsInfinite(aIsInfinite) {}

  int FP1 = 0;
  int FP2 = 1;
  bool FIsInfinite = true;  // no edge here: the member continues
  // Carried for the libraries; nothing here reads them, and the list's Assign does not copy them.
  std::vector<double> BreakPointsTop;
  std::vector<double> BreakPointsBottom;
  std::vector<std::vector<std::uint8_t>> BreakMatrix;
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

  model::TAnchorGroupLayout FLayout = model::TAnchorGroupLayout::agl_Custom;
  std::unique_ptr<TCalcParameterDuebelPoint2DList> FPoints;
  model::TDuebelBiegungType FDuebelBiegung = model::TDuebelBiegungType::dbtNone;
  bool FConstructiveMeasures = false;
  bool FRingspalt = false;
  double FMountingDistance = 0.0;
  double FAlphaM = 1.0;
  double FMortarStrength = 60.0;
  bool FIsUserEinbindetiefe = false;
  double FHefNutzerdefiniert = 0.0;
  model::TSlottedHoleSizeType FSlottedHoleSizeType = model::TSlottedHoleSizeType::sht2;
  double FFaktorRandabstandRundloch = 1.2;
  double FFaktorRandabstandLangloch = 1.5;
  bool FCalcDuebelbiegung = true;
  double FWasherThickness = 0.0;
};

class TCalcParameterAnchorPlate {
 public:
  TCalcParameterAnchorPlate();

  std::unique_ptr<TCalcParameterPoint2DList> FPoints;  // closed outline
  double FThickness = 0.0;
  double FHeight = 0.0;
  double FEccentricityUp = 0.0;
  std::unique_ptr<TCalcParameterPoint2D> FLastangriffspunkt;  // point of load application
  bool FIsVisible = true;                                     // a plate exists
  double Fdf = 0.0;                                           // hole diameter
  bool FIsUserDefinedLeverArm = false;
  double FUserDefinedLeverArmValue = 0.0;
};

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

  std::unique_ptr<TCalcParameterPoint2DList> FPoints;  // counter-clockwise closed outline
  std::unique_ptr<TCalcEdgeList> FEdges;
  double FThickness = 0.0;
  double FBevelWidth = 0.0;

 private:
  template <class Select>
  TCalcEdge* FindEdge(Select aSelect) const;
};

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
  std::unique_ptr<TCalcParameterAnchorGroup> FAnchorGroup;
  std::unique_ptr<TCalcParameterAnchorPlate> FAnchorPlate;
  std::unique_ptr<TCalcParameterMember> FMember;
};

// --- parts shared by the European parameters ---

class TCalcParameterReinforcement {
 public:
  model::TFlaechenbewehrungType FAreaReinforcement = model::TFlaechenbewehrungType::fbtNone;
  model::TRandbewehrungType FEdgeReinforcement = model::TRandbewehrungType::rbtNone;
  model::TZusatzbewehrungType FSuppReinforcement = model::TZusatzbewehrungType::zbt_None;
  bool FReinforcementSplitting = false;
  double FZugfestigkeit = 0.0;
  double FBetondeckung = 0.0;
  double FZusatzZugfestigkeit = 0.0;
  double FZusatzBetondeckung = 0.0;
  double FZusatzDurchmesser = 0.0;
  int FZusatzStabanzahl = 0;
  model::TZusatzbewehrungQuerType FZusatzQuerForm = model::TZusatzbewehrungQuerType::zqt_None;
  double FZusatzNeigung = 0.0;
};

class TCalcParameterInstallationsbedingung {
 public:
  model::TBohrlochType FBohrlochType = model::TBohrlochType::bltTrocken;
  model::TBohrverfahrenType FDrillingKind = model::TBohrverfahrenType::bvtHammerbohren;
  model::TReinigungsType FReinigungsType = model::TReinigungsType::rtStandard;
  model::TAnchorInstallDirection FInstallDirection = model::TAnchorInstallDirection::aid_Down;
};

class TCustomCalcParameterBelastung {
 public:
  virtual ~TCustomCalcParameterBelastung() = default;
  bool FBemessungslasten = false;  // the loads are design loads
};

// --- the base of the parameter classes ---

class TCustomCalcParameter;
/// A class reference: makes a new parameter object of its class with its defaults.
using TCustomCalcParameterClass = std::unique_ptr<TCustomCalcParameter> (*)();

class TCustomCalcParameter {
 public:
  TCustomCalcParameter();
  virtual ~TCustomCalcParameter();
  TCustomCalcParameter(const TCustomCalcParameter&) = delete;
  TCustomCalcParameter& operator=(const TCustomCalcParameter&) = delete;

  /// The object's calculation JSON: compact, uncompressed.
  std::string ToJson() const;
  /// Fills this object from calculation JSON. Text that is no JSON object, or a list item whose
  /// "@Type" names no class of the item's kind, raises (see calc_json.h) and leaves the
  /// object as it was. Missing keys keep their fields, unknown keys are ignored.
  /// A library reading into an object it has just made says so (cjtNew): no undo then.
  void FromJson(std::string_view aValue, TCalcJsonTarget aTargetKind = TCalcJsonTarget::cjtExisting);

  template <class T>
  static TCustomCalcParameterClass ClassOf() {
    return []() -> std::unique_ptr<TCustomCalcParameter> { return std::make_unique<T>(); };
  }

  std::unique_ptr<TCalcParameterGeometry> FGeometry;
  model::TBemessungsmethodeType FBemessungsmethode = model::TBemessungsmethodeType::Default;
  bool FConsiderDisplacement = true;
  model::TUnitSystem FUnitSystem = model::TUnitSystem::usMetric;
  model::TMontageArt FInstallationType = model::TMontageArt::maAuto;
  double FUtilisationMax = 100.0;  // percent
  model::TNutzungsdauer FNutzungsdauer = model::TNutzungsdauer::nd50Jahre;
  bool FParallelLoadsOnlyFirstRow = false;
};

// --- persisted form ---

PERSIST_CLASS(TCalcParameterPoint2D, "CalcParameter", persistence::TObject) {
  d.Field("Fx", &TCalcParameterPoint2D::Fx);
  d.Field("Fy", &TCalcParameterPoint2D::Fy);
}

PERSIST_CLASS(TCalcParameterAnchorPoint2D, "CalcParameter", TCalcParameterPoint2D) {
  d.Field("FIsSlottedHole", &TCalcParameterAnchorPoint2D::FIsSlottedHole);
  d.Field("FHoleAngle", &TCalcParameterAnchorPoint2D::FHoleAngle);
}

PERSIST_CLASS(TCalcParameterPoint2DList, "CalcParameter", TObjectList<TCalcParameterPoint2D>) {}
PERSIST_CLASS(TCalcParameterDuebelPoint2DList, "CalcParameter", TObjectList<TCalcParameterAnchorPoint2D>) {}
PERSIST_CLASS(TCalcParameterPoint2DPolyList, "CalcParameter", TObjectList<TCalcParameterPoint2DList>) {}

PERSIST_CLASS(TCalcEdge, "CalcParameter", persistence::TObject) {
  d.Field("FP1", &TCalcEdge::FP1);
  d.Field("FP2", &TCalcEdge::FP2);
  d.Field("FIsInfinite", &TCalcEdge::FIsInfinite);
  d.Field("BreakPointsTop", &TCalcEdge::BreakPointsTop);
  d.Field("BreakPointsBottom", &TCalcEdge::BreakPointsBottom);
  d.Field("BreakMatrix", &TCalcEdge::BreakMatrix);
}

PERSIST_CLASS(TCalcEdgeList, "CalcParameter", TObjectList<TCalcEdge>) {}

PERSIST_CLASS(TCalcParameterAnchorGroup, "CalcParameter", persistence::TObject) {
  using T = TCalcParameterAnchorGroup;
  d.Field("FLayout", &T::FLayout);
  d.Field("FPoints", &T::FPoints);
  d.Field("FDuebelBiegung", &T::FDuebelBiegung);
  d.Field("FConstructiveMeasures", &T::FConstructiveMeasures);
  d.Field("FRingspalt", &T::FRingspalt);
  d.Field("FMountingDistance", &T::FMountingDistance);
  d.Field("FAlphaM", &T::FAlphaM);
  d.Field("FMortarStrength", &T::FMortarStrength);
  d.Field("FIsUserEinbindetiefe", &T::FIsUserEinbindetiefe);
  d.Field("FHefNutzerdefiniert", &T::FHefNutzerdefiniert);
  d.Field("FSlottedHoleSizeType", &T::FSlottedHoleSizeType);
  d.Field("FFaktorRandabstandRundloch", &T::FFaktorRandabstandRundloch);
  d.Field("FFaktorRandabstandLangloch", &T::FFaktorRandabstandLangloch);
  d.Field("FCalcDuebelbiegung", &T::FCalcDuebelbiegung);
  d.Field("FWasherThickness", &T::FWasherThickness);
}

PERSIST_CLASS(TCalcParameterAnchorPlate, "CalcParameter", persistence::TObject) {
  using T = TCalcParameterAnchorPlate;
  d.Field("FPoints", &T::FPoints);
  d.Field("FThickness", &T::FThickness);
  d.Field("FHeight", &T::FHeight);
  d.Field("FEccentricityUp", &T::FEccentricityUp);
  d.Field("FLastangriffspunkt", &T::FLastangriffspunkt);
  d.Field("FIsVisible", &T::FIsVisible);
  d.Field("Fdf", &T::Fdf);
  d.Field("FIsUserDefinedLeverArm", &T::FIsUserDefinedLeverArm);
  d.Field("FUserDefinedLeverArmValue", &T::FUserDefinedLeverArmValue);
}

PERSIST_CLASS(TCalcParameterMember, "CalcParameter", persistence::TObject) {
  using T = TCalcParameterMember;
  d.Field("FPoints", &T::FPoints);
  d.Field("FEdges", &T::FEdges);
  d.Field("FThickness", &T::FThickness);
  d.Field("FBevelWidth", &T::FBevelWidth);
}

PERSIST_CLASS(TCalcParameterGeometry, "CalcParameter", persistence::TObject) {
  using T = TCalcParameterGeometry;
  d.Field("FAnchorGroup", &T::FAnchorGroup);
  d.Field("FAnchorPlate", &T::FAnchorPlate);
  d.Field("FMember", &T::FMember);
}

PERSIST_CLASS(TCalcParameterReinforcement, "CalcParameter", persistence::TObject) {
  using T = TCalcParameterReinforcement;
  d.Field("FAreaReinforcement", &T::FAreaReinforcement);
  d.Field("FEdgeReinforcement", &T::FEdgeReinforcement);
  d.Field("FSuppReinforcement", &T::FSuppReinforcement);
  d.Field("FReinforcementSplitting", &T::FReinforcementSplitting);
  d.Field("FZugfestigkeit", &T::FZugfestigkeit);
  d.Field("FBetondeckung", &T::FBetondeckung);
  d.Field("FZusatzZugfestigkeit", &T::FZusatzZugfestigkeit);
  d.Field("FZusatzBetondeckung", &T::FZusatzBetondeckung);
  d.Field("FZusatzDurchmesser", &T::FZusatzDurchmesser);
  d.Field("FZusatzStabanzahl", &T::FZusatzStabanzahl);
  d.Field("FZusatzQuerForm", &T::FZusatzQuerForm);
  d.Field("FZusatzNeigung", &T::FZusatzNeigung);
}

PERSIST_CLASS(TCalcParameterInstallationsbedingung, "CalcParameter", persistence::TObject) {
  using T = TCalcParameterInstallationsbedingung;
  d.Field("FBohrlochType", &T::FBohrlochType);
  d.Field("FDrillingKind", &T::FDrillingKind);
  d.Field("FReinigungsType", &T::FReinigungsType);
  d.Field("FInstallDirection", &T::FInstallDirection);
}

PERSIST_CLASS(TCustomCalcParameterBelastung, "CalcParameter", persistence::TObject) {
  d.Field("FBemessungslasten", &TCustomCalcParameterBelastung::FBemessungslasten);
}

PERSIST_CLASS(TCustomCalcParameter, "CalcParameter", persistence::TObject) {
  using T = TCustomCalcParameter;
  d.Field("FGeometry", &T::FGeometry);
  d.Field("FBemessungsmethode", &T::FBemessungsmethode);
  d.Field("FConsiderDisplacement", &T::FConsiderDisplacement);
  d.Field("FUnitSystem", &T::FUnitSystem);
  d.Field("FInstallationType", &T::FInstallationType);
  d.Field("FUtilisationMax", &T::FUtilisationMax);
  d.Field("FNutzungsdauer", &T::FNutzungsdauer);
  d.Field("FParallelLoadsOnlyFirstRow", &T::FParallelLoadsOnlyFirstRow);
}

}  // namespace calc
