#pragma once
// The line (a straight segment, optionally extruded, solid or patterned) and the ray (a
// half-line drawn to a length, never selected or snapped).

#include "cad/entities/cad_entity.h"

namespace cad::entities {

class TLine_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 2;

  TLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, const TPoint3D& p_1,
         const TPoint3D& p_2, std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
         std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TLine_"; }

  /// Base, then from a line both points through their setters.
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  void RebuildExtents() override;
  /// End, mid and perpendicular snap (OSMode bits 1, 2, 128) when the pick square touches.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Never: a line has no inside.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// The segment, or with a positive thickness its top edge, touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// Both points moved directly: no data-change event.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// Lines, faces, ellipses, arcs, circles and both polyline kinds (rays excepted).
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The base fields, then point3d "FP1" and "FP2".
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 20; }

  const TPoint3D& P1() const { return FP1; }
  void SetP1(const TPoint3D& aValue);
  const TPoint3D& P2() const { return FP2; }
  void SetP2(const TPoint3D& aValue);

 protected:
  /// The far end that is drawn.
  virtual TPoint3D DrawnP2() const { return FP2; }

  TPoint3D FP1;
  TPoint3D FP2;
};

class TRay_ : public TLine_ {
 public:
  static constexpr std::uint8_t kKind = 18;

  /// p_2 is the direction and is stored normalised.
  TRay_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, const TPoint3D& p_1,
        const TPoint3D& p_2, std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
        std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TRay_"; }

  /// The segment from P1 to P1 + P2 x Length.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// P1 alone, whatever the length.
  void RebuildExtents() override;
  void ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) override {}
  bool IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override {
    return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
  }
  bool IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override { return false; }
  void Move_(const TPoint3D& Relativ_dPoint) override;
  bool IsIntersection(const TPoint&, int, const TFangContextInfo&, TFangResult&) override { return false; }
  /// The line's fields, then float "FLength".
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 22; }

  const TPoint3D& CalculatedP2() const { return FCalculatedP2; }
  double Length() const { return FLength; }
  void SetLength(double aValue) { FLength = aValue; }

 protected:
  TPoint3D DrawnP2() const override { return FCalculatedP2; }

  TPoint3D FCalculatedP2;
  double FLength = 0.0;
};

}  // namespace cad::entities
