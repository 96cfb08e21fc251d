#pragma once
// The spline: a NURBS given by control points and knots, or a cubic the entity builds through
// its fit points with given end tangents. Drawn as a line strip through its evaluated points,
// which are derived data, evaluated again after every notified change. All points are world
// points (the matrix is built from the world Z axis).

#include "cad/entities/cad_entity.h"

namespace cad::entities {

SUITE_ENUM(TSplineOption, soPointsDirty)

/// Lists as "pointlist" (unnamed "point3d" children, each control point's weight as the
/// "float" after it) and "floatlist" elements; the readers take what the element holds.
void XMLWritePointList(const core::TPointList4D& aList, pugi::xml_node aParent, const char* aName);
void XMLWritePointList(const core::TPointList& aList, pugi::xml_node aParent, const char* aName);
void XMLWriteFloatList(const core::TDoubleArray& aList, pugi::xml_node aParent, const char* aName);
core::TPointList XMLReadPointList(pugi::xml_node aNode);
core::TPointList4D XMLReadPointList4D(pugi::xml_node aNode);
core::TDoubleArray XMLReadFloatList(pugi::xml_node aNode);
/// The points with those within aTolerance of the point kept before them left out.
core::TPointList DistinctPoints(const core::TPointList& aPoints, double aTolerance);
using TSplineOptions = core::EnumSet<TSplineOption>;

class TSpline_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 19;
  /// Bit value 1 of SplineFlag: closed.
  static constexpr std::uint8_t kClosed = 1;
  /// Fit points closer than this to the point before them are left out of the construction.
  static constexpr double kCoincident = 1e-10;

  TSpline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P3_, const TPoint3D& P4_,
           int Degree_, std::uint8_t SplineFlag_, std::int16_t ColIndex, int LayerID, int LinetypeID,
           TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// Cubic, no points.
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TSpline_"; }

  /// The inner control points cp_1 .. cp_L+1 of the cubic through the fit points with the end
  /// tangents (control points and knots in the cubic layout), then the points evaluated.
  void calcDeBoor();
  /// The evaluated points, evaluated first when dirty: from more than two control points, or
  /// built from the fit points when there are no control points.
  const core::TPointList& GetSplinePoints();
  /// The points as last evaluated, without evaluating.
  const core::TPointList& StoredSplinePoints() const { return FSplinePoints; }

  /// Stored without notification; the points stay as they were until the next change.
  void hardSetFitPoints(core::TPointList fp) { FFitPoints = std::move(fp); }
  void hardSetControlPoints(core::TPointList4D cp) { FControlPoints = std::move(cp); }
  void hardSetKnotValue(core::TDoubleArray kv) { FKnotValue = std::move(kv); }
  void hardSetP3(const TPoint3D& p) { FP3 = p; }
  void hardSetP4(const TPoint3D& p) { FP4 = p; }

  /// One line strip through the evaluated points, or the line-type pattern.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The base's change, then the points evaluated again.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The points, with the document's SPLFrame 1 the control points too.
  void RebuildExtents() override;
  /// The base, then from a spline its lists, tangents, flag, degree and tolerances.
  void Assign(const TGLPersistent& Source) override;
  /// End snap on the first two and last two control points there are, mid snap on the middle
  /// point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Inside the outline of a closed spline.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Every spline, control (weights kept) and fit point by the vector, then the change.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  bool IsIntersection(const TPoint&, int, const TFangContextInfo&, TFangResult&) override { return false; }
  /// The base fields, then "FP3", "FP4", "FDegree", "FSplineFlag", the tolerances and the
  /// lists "FControlPoints", "FFitPoints", "FKnotValue". An element without them (as older
  /// files were written) gives a spline without geometry; lists that do not make a curve of
  /// the degree fail the load.
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 23; }

  const TPoint3D& P3() const { return FP3; }
  void SetP3(const TPoint3D& aValue) { SetPointField(FP3, aValue); }
  const TPoint3D& P4() const { return FP4; }
  void SetP4(const TPoint3D& aValue) { SetPointField(FP4, aValue); }
  double KnoteTolerance() const { return FKnoteTolerance; }
  void SetKnoteTolerance(double aValue) { SetField(FKnoteTolerance, aValue); }
  double ControlPointsTolerance() const { return FControlPointsTolerance; }
  void SetControlPointsTolerance(double aValue) { SetField(FControlPointsTolerance, aValue); }
  double FitTolerance() const { return FFitTolerance; }
  void SetFitTolerance(double aValue) { SetField(FFitTolerance, aValue); }
  int Degree() const { return FDegree; }
  void SetDegree(int aValue) { SetField(FDegree, aValue); }
  std::uint8_t SplineFlag() const { return FSplineFlag; }
  void SetSplineFlag(std::uint8_t aValue) { SetField(FSplineFlag, aValue); }
  const core::TPointList4D& ControlPoints() const { return FControlPoints; }
  void SetControlPoints(const core::TPointList4D& aValue) { SetList(FControlPoints, aValue); }
  const core::TPointList& FitPoints() const { return FFitPoints; }
  void SetFitPoints(const core::TPointList& aValue) { SetList(FFitPoints, aValue); }
  const core::TDoubleArray& KnotValue() const { return FKnotValue; }
  void SetKnotValue(const core::TDoubleArray& aValue) { SetList(FKnotValue, aValue); }
  /// Announced like the others, so the points are evaluated again at once.
  void SetSplinePoints(const core::TPointList& aValue) { SetList(FSplinePoints, aValue); }
  const TSplineOptions& SplineOptions() const { return FSplineOptions; }

 private:
  template <class L>
  void SetList(L& aField, const L& aValue) {
    aField = aValue;
    Changed();
  }
  void BuildFromFitPoints(core::TPoint3DList& aResult);
  void Evaluate(core::TPoint3DList& aResult) const;
  std::vector<TPoint> Project(const TFangContextInfo& FCI);

  core::TPointList FSplinePoints;
  core::TPointList4D FControlPoints;
  core::TPointList FFitPoints;
  core::TDoubleArray FKnotValue;
  core::TDoubleArray FWeights;
  TPoint3D FP3;
  TPoint3D FP4;
  double FKnoteTolerance = 0.0;
  double FControlPointsTolerance = 0.0;
  double FFitTolerance = 0.0;
  std::uint8_t FSplineFlag = 0;
  int FDegree = 3;
  /// soPointsDirty: the points must be evaluated again before use.
  TSplineOptions FSplineOptions{TSplineOption::soPointsDirty};

};

}  // namespace cad::entities
