#pragma once
// The leader: straight segments or a smooth cubic from an arrowhead to an annotation,
// optionally ending in a short hook line along XDir. Arrow size, gap and arrow block come from
// a dimension style (the document's when the leader names none); the default arrowhead is a
// filled triangle. Leader points are world points.

#include "cad/entities/cad_spline.h"

namespace cad::document {
class TCAD_DimStyle;
}

namespace cad::entities {

class TCAD_Block;

class TLeader_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 31;
  /// The annotation handle that means no annotation, and the arrow block value that means
  /// the default arrowhead.
  static constexpr const char* kNone = "00";

  /// Straight path, arrowhead on, hook along +XDir, no points.
  TLeader_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex, int LayerID,
           int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind,
           std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TLeader_"; }

  /// DIMASZ x DIMSCALE of the leader's style; the document style's when there is none or
  /// the product is 0 or less.
  double GetArrowSize() const;
  /// The vertex drawn in place of leader point Index: the hook start for the last point,
  /// the start one arrow size behind the tip where the arrow kind asks for it.
  TPoint3D GetLeaderVertex(int Index) const;
  /// Knots, control points and the evaluated points of a spline leader.
  void BuildKnotVector();
  void BuildControlPoints();
  const core::TPointList& GetSplinePoints();

  /// Fewer than two points draw nothing.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The base's change, then the caches stale.
  void NotifyChange(TGLPersistent* Sender) override;
  void RebuildExtents() override;
  /// The base; from a leader also its values and points (not the caches). Another kind
  /// copies only the base part.
  void Assign(const TGLPersistent& Source) override;
  /// End snap on every leader point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override { return false; }
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// The base fields, then the leader's values and "LeaderPoints"; an element without them
  /// (as older files were written) loads as a leader without points.
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 42; }

  std::uint8_t PathType() const { return FPathType; }
  void SetPathType(std::uint8_t aValue) { SetField(FPathType, aValue); }
  std::uint8_t ArrowheadOn() const { return FArrowheadon; }
  void SetArrowheadOn(std::uint8_t aValue) { SetField(FArrowheadon, aValue); }
  std::uint8_t HooklineOnXDir() const { return FHooklineonxdir; }
  void SetHooklineOnXDir(std::uint8_t aValue) { SetField(FHooklineonxdir, aValue); }
  std::uint8_t HasHookLine() const { return Fhashookline; }
  void SetHasHookLine(std::uint8_t aValue) { SetField(Fhashookline, aValue); }
  std::int16_t AnnoType() const { return Fannotype; }
  void SetAnnoType(std::int16_t aValue) { SetField(Fannotype, aValue); }
  std::int16_t ColorForByBlock() const { return FColorForByBlock; }
  void SetColorForByBlock(std::int16_t aValue) { SetField(FColorForByBlock, aValue); }
  double AnnoHeight() const { return FAnnoheight; }
  void SetAnnoHeight(double aValue) { SetField(FAnnoheight, aValue); }
  double Annowidth() const { return FAnnowidth; }
  void SetAnnowidth(double aValue) { SetField(FAnnowidth, aValue); }
  const TPoint3D& XDir() const { return FXdir; }
  void SetXDir(const TPoint3D& aValue) { SetPointField(FXdir, aValue); }
  const TPoint3D& OffsetToBlockInsp() const { return FOffsetToBlockInsPt; }
  void SetOffsetToBlockInsp(const TPoint3D& aValue) { SetPointField(FOffsetToBlockInsPt, aValue); }
  const std::string& DimstyleObjHandle() const { return FDimstyleObjHandle; }
  void SetDimstyleObjHandle(const std::string& aValue) { SetField(FDimstyleObjHandle, aValue); }
  const std::string& AnnotationHandle() const { return FAnnotationhandle; }
  void SetAnnotationHandle(const std::string& aValue) { SetField(FAnnotationhandle, aValue); }
  const TSplineOptions& SplineOptions() const { return FSplineOptions; }
  void SetSplineOptions(const TSplineOptions& aValue);
  const core::TPointList4D& ControlPoints() const { return FControlPoints; }
  const core::TDoubleArray& KnotValue() const { return FKnotValue; }

  /// The leader vertices: the arrow tip first, the end at the annotation last. Whoever
  /// changes them calls NotifyChange.
  core::TPointList LeaderPoints;

 private:
  const document::TCAD_DimStyle* LeaderStyle() const;
  const document::TCAD_DimStyle* DocumentStyle() const;
  /// The block the leader style's DIMLDRBLK names; null for "00", no style or no such block.
  TCAD_Block* ArrowBlock() const;
  double Gap() const;
  /// DIMASZ unscaled, with the same fall-back.
  double UnscaledArrowSize() const;
  /// The last segment lies within 15 degrees of the XY plane's X axis (either way).
  bool LastSegmentHorizontal() const;
  /// The hook's direction: XDir, or -XDir when the hook does not run along +XDir.
  TPoint3D HookDirection() const;
  /// The fit points of the spline path, those within 1e-10 of the one before left out.
  core::TPointList SplineFitPoints() const;
  void DrawArrowBlock(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates, TCAD_Block& aBlock, double asz);
  void DrawTriangle(document::TGLApi& gl, const TPoint3D& Q, const TPoint3D& B, double asz);

  std::uint8_t FPathType = 0;
  std::uint8_t FArrowheadon = 1;
  std::uint8_t FHooklineonxdir = 1;
  std::uint8_t Fhashookline = 0;
  std::int16_t Fannotype = 0;
  std::int16_t FColorForByBlock = 0;
  double FAnnoheight = 0.0;
  double FAnnowidth = 0.0;
  TPoint3D FXdir;
  TPoint3D FOffsetToBlockInsPt;
  std::string FDimstyleObjHandle;
  std::string FAnnotationhandle;
  core::TPointList FSplinePoints;
  core::TPointList4D FControlPoints;
  core::TDoubleArray FKnotValue;
  TSplineOptions FSplineOptions{TSplineOption::soPointsDirty};

};

}  // namespace cad::entities
