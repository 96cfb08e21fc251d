#pragma once
// The angular dimension: the angle between the line through LineDefPoint and P4 and the line
// through P2 and P3, in whole degrees, drawn as an arc around their meeting point with solid
// heads at its ends. AcrDefPoint picks one of the four angles and the arc's radius.

#include "cad/entities/cad_dimension.h"

#include <vector>

namespace cad::entities {

/// The arc pieces from StartDeg to EndDeg (EndDeg >= StartDeg, unwrapped) that lie outside a
/// frame the arc crosses at the angles Crossings (any order, unwrapped into the same turn):
/// the pieces alternate at each crossing, starting inside when StartInside.
std::vector<std::pair<double, double>> AngularArcPieces(double StartDeg, double EndDeg,
                                                        std::vector<double> Crossings, bool StartInside);

class TDimensionAngular_ : public TDimension_ {
 public:
  static constexpr std::uint8_t kKind = 42;

  TDimensionAngular_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                     int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                     std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TDimensionAngular_"; }

  /// The dimension part, then P4 and AcrDefPoint.
  void Assign(const TGLPersistent& Source) override;
  /// The dimension when the pick square touches it; with OSMode bit 64 TextMidPoint.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// Whole degrees, halves to the even neighbour.
  double GetRoundedValue(const document::TCAD_DimStyle& Style) const override;
  /// The geometry (also without a block), then the block.
  void RebuildBlock() override;
  /// The dimension's values, then point3d "Farcdefpt".
  const TEntityXMLLayout& XMLLayout() const override;

  const TPoint3D& AcrDefPoint() const { return Farcdefpt; }
  void SetAcrDefPoint(const TPoint3D& aValue) { SetPointField(Farcdefpt, aValue); }
  const TPoint3D& Center() const { return FCenter; }
  double Radius() const { return FRadius; }
  double StartAngle() const { return FStartAngle; }
  double EndAngle() const { return FEndAngle; }

 protected:
  double GetDimensionValue() const override;
  double GetDimesionSpacing() const override;
  TPoint3D GetExtensionLineDirection() const override;
  TPoint3D GetDimensionLineDirection() const override;
  TPoint3D GetTextDirection(const document::TCAD_DimStyle& Style) const override;
  void AddDefinitionPoints(const document::TCAD_DimStyle& Style) override;
  void AddExtensionLines(const document::TCAD_DimStyle&) override {}
  void AddArrowheads(const document::TCAD_DimStyle& Style, bool ArrowsOutside) override;
  void AddDimensionLines(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos, const TDimFit& Fit,
                         const TArrowSpace& ArrowSpace, bool BreakLine, double TextWidth) override;
  double GetTextPosAlongLine(const document::TCAD_DimStyle&, bool&, const TDimFit&, double) override { return 0.0; }
  double GetTextOffset(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit) override;
  TPoint3D TextPositionToPoint(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                               const TDimFit& Fit) override;
  std::string BuildDimensionText(const document::TCAD_DimStyle& Style) const override;

 private:
  // Vertex, radius and sector from the points.
  void ComputeGeometry();
  // The end angle unwrapped to lie at or after the start.
  double UnwrappedEnd() const;
  TPoint3D Farcdefpt;
  TPoint3D FCenter;
  double FRadius = 0.0;
  double FStartAngle = 0.0;
  double FEndAngle = 0.0;
};

}  // namespace cad::entities
