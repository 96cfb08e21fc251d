#pragma once
// The straight arrow: a cylindrical shaft with a flat foot cap and a cone as its tip, with a
// flat collar where the cone is wider than the shaft, all laid out from P1 along the local Z
// axis (the extrusion). Force arrows and the axes of the axis cross are drawn with it.

#include "cad/entities/cad_quadric.h"

namespace cad::entities {

class TArrow_ : public TQuadricPoint_ {
 public:
  static constexpr std::uint8_t kKind = 25;

  /// Segments, Stacks and Loops all take ASegments. Thickness 1.0 and angle 0; neither enters
  /// the geometry. Call init() before the arrow is used.
  TArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int ASegments, double ALengthSchaft,
          double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_,
          std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
          std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// The factory's arrow: every size and count 0 (drawn and found by nothing until set).
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TArrow_"; }
  /// The change notice of a finished construction (the sizes are in place by then).
  void init() { NotifyChange(this); }

  /// From an arrow the seven sizes and counts (no notices), then the point's assignment.
  void Assign(const TGLPersistent& Source) override;
  /// Tip cone and collar, then shaft and foot cap; both flat parts face away from the tip.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The box of the tip radius from the foot to the apex, through the entity matrix.
  void RebuildExtents() override;
  /// Lists the arrow when the pick square touches it; it offers no snap point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// Shaft, foot cap, tip and collar all inside the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Shaft, foot cap, tip or collar touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// P1 moved by a world vector (through the object system unless the extrusion is Z).
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// The point's fields, then "FLengthSchaft" ... "FLoops"; an element without them (as older
  /// files were written) leaves the sizes at 0.
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 100; }

  // The setters store a different value (exact comparison) and notify; nothing is clamped.
  double LengthSchaft() const { return FLengthSchaft; }
  void SetLengthSchaft(double aValue) { SetField(FLengthSchaft, aValue); }
  double LengthSpitze() const { return FLengthSpitze; }
  void SetLengthSpitze(double aValue) { SetField(FLengthSpitze, aValue); }
  double RadiusSchaft() const { return FRadiusSchaft; }
  void SetRadiusSchaft(double aValue) { SetField(FRadiusSchaft, aValue); }
  double RadiusSpitze() const { return FRadiusSpitze; }
  void SetRadiusSpitze(double aValue) { SetField(FRadiusSpitze, aValue); }
  int Segments() const { return FSegments; }
  void SetSegments(int aValue) { SetField(FSegments, aValue); }
  /// The arrow's own stack count; it hides the entity's.
  int Stacks() const { return FStacks; }
  void SetStacks(int aValue) { SetField(FStacks, aValue); }
  int Loops() const { return FLoops; }
  void SetLoops(int aValue) { SetField(FLoops, aValue); }

 private:
  /// Every count positive: GLU and the hit tests get no zero slices, stacks or loops.
  bool Tessellated() const { return FSegments > 0 && FStacks > 0 && FLoops > 0; }
  /// The four surfaces through the touch or the inside helpers.
  bool RectTest(bool aTouch, const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2);
  double FLengthSchaft;
  double FLengthSpitze;
  double FRadiusSchaft;
  double FRadiusSpitze;
  int FSegments;
  int FStacks;
  int FLoops;
};

/// The pick of both arrow kinds: the entity joins the result's list when the pick square of
/// Fangrectwidth div 2 round P_ touches it and it is not the context's ExcludeEntity.
void ListWhenPickSquareTouches(TCAD_Entity& aEntity, const TPoint& P_, const TFangContextInfo& FCI,
                               TFangResult& Fangresult);

}  // namespace cad::entities
