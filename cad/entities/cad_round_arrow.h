#pragma once
// The curved arrow of a moment: a tube bent along a circular arc round P1 in the local XY
// plane, counter-clockwise from SchaftStartAngle to SchaftEndAngle (a moment about the
// extrusion by the right-hand rule), closed at its start, with a straight cone as its tip
// along the tangent at the end. The tube is built from rings round path nodes on the arc.

#include "cad/entities/cad_point.h"
#include "cad/geometry/coordinate_helpers.h"

#include <vector>

namespace cad::entities {

class TRoundArrow_ : public TPoint_ {
 public:
  static constexpr std::uint8_t kKind = 24;
  /// Node counts beyond this are taken as none: only damaged values ask for so many.
  static constexpr int kMaxNodes = 1 << 20;

  /// Angles in degrees. Thickness and angle 0; neither enters the geometry. The node list
  /// stays empty until init() (or the first change) builds it.
  TRoundArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int ASegments, double AStartAngle,
               double AEndAngle, double ARadius, double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
               const TPoint3D& P1_, std::int16_t ColIndex, int LayerID, int LinetypeID,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// The factory's curved arrow: every value 0, no nodes, nothing drawn.
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TRoundArrow_"; }
  /// The change notice of a finished construction: builds the nodes from the values.
  void init() { NotifyChange(this); }

  /// From a curved arrow the seven values and P1 (through its setter), then the point's
  /// assignment, whose notice rebuilds the nodes.
  void Assign(const TGLPersistent& Source) override;
  /// Tube with its start and end caps, the tip's base both ways and the tip cone; nothing
  /// with fewer than two nodes.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The base notice, then the nodes rebuilt.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The box of the full circle (Radius plus the larger radius value), whatever the sweep.
  void RebuildExtents() override;
  /// Lists the arrow when the pick square touches it; it offers no snap point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// Every corner of the world extents strictly inside the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The torus of the drawn tube, then the drawn tip cone.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// P1 moved by a world vector through the object system, stored directly.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// The point's fields, then "FStartAngle" ... "FSegments"; an element without them (as
  /// older files were written) leaves the values at 0. The nodes are rebuilt.
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 101; }

  /// The path nodes: N = sweep / 360 x Segments in single precision, rounded half to even,
  /// from the start to the end angle on the arc of Radius.
  void RebuildNodes();
  const std::vector<geometry::TVector3f>& Nodes() const { return FNodes; }

  // The setters store a different value (exact comparison) and notify; nothing is validated.
  int Segments() const { return FSegments; }
  void SetSegments(int aValue) { SetField(FSegments, aValue); }
  double SchaftStartAngle() const { return FStartAngle; }
  void SetSchaftStartAngle(double aValue) { SetField(FStartAngle, aValue); }
  double SchaftEndAngle() const { return FEndAngle; }
  void SetSchaftEndAngle(double aValue) { SetField(FEndAngle, aValue); }
  double Radius() const { return FRadius; }
  void SetRadius(double aValue) { SetField(FRadius, aValue); }
  /// Also the scale of every ring: the tube is drawn with RadiusSchaft squared, the tip's
  /// base with RadiusSpitze x RadiusSchaft.
  double RadiusSchaft() const { return FRadiusSchaft; }
  void SetRadiusSchaft(double aValue) { SetField(FRadiusSchaft, aValue); }
  double LengthSpitze() const { return FLengthSpitze; }
  void SetLengthSpitze(double aValue) { SetField(FLengthSpitze, aValue); }
  double RadiusSpitze() const { return FRadiusSpitze; }
  void SetRadiusSpitze(double aValue) { SetField(FRadiusSpitze, aValue); }

 private:
  double FStartAngle;
  double FLengthSpitze;
  double FEndAngle;
  double FRadius;
  double FRadiusSchaft;
  double FRadiusSpitze;
  int FSegments;
  std::vector<geometry::TVector3f> FNodes;
};

}  // namespace cad::entities
