#pragma once
// The ellipse or elliptic arc: an arc whose outline is elliptic (a fixed 32 segments per
// turn), with Radius as the ratio of the minor to the major semi-axis and Angle/EndAngle as
// parameters. Drawing, extents and hit tests are the arc's on that outline.

#include "cad/entities/cad_circle.h"

namespace cad::entities {

class TEllipse_ : public TArc_ {
 public:
  static constexpr std::uint8_t kKind = 8;

  /// P2_ is the end of the major axis relative to the centre (a world direction); Radius_ the
  /// axis ratio.
  TEllipse_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
            double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_, double Radius_, std::int16_t ColIndex,
            int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind,
            std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TEllipse_"; }

  /// From an ellipse P2, then the arc's assignment and NotifyChange.
  void Assign(const TGLPersistent& Source) override;
  /// The arc's end and centre snaps, then midpoint (2) and axis ends (16).
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// Circles and arcs, faces and polylines; another ellipse is skipped.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  int SortOrder() const override { return 33; }
  /// The arc's fields, then "FP2".
  const TEntityXMLLayout& XMLLayout() const override;
  void UpdateVirtualPoints() override;

  const TPoint3D& P2() const { return FP2; }
  /// Nothing within 1e-10 per component.
  void SetP2(const TPoint3D& aValue) { SetPointField(FP2, aValue); }
  /// The local point of parameter aTheta.
  TPoint3D PointAt(double aTheta) const;

 protected:
  TPoint3D FP2;
};

}  // namespace cad::entities
