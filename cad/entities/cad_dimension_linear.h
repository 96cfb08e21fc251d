#pragma once
// The linear dimension: the horizontal or vertical distance between two points. Its dimension
// line runs along the X or the Y axis of its object coordinates, chosen by where LineDefPoint
// lies; many placement rules mirror for the four arrangements (horizontal or vertical, P2
// before or beyond P3 along the axis). The placement decisions are plain functions.

#include "cad/entities/cad_dimension.h"

namespace cad::entities {

/// Where the measured points and LineDefPoint lie, as the linear placement rules read them.
struct TLinearArrangement {
  double V = 0.0;             // the measured value
  double Dx = 0.0;            // |P3.x - P2.x|
  double Dy = 0.0;            // |P3.y - P2.y|
  bool AlongX = true;         // the dimension line runs along X
  bool Beyond = false;        // P2 lies beyond P3 along that axis
  bool TestHorizontal = true;  // both measured points lie below or above LineDefPoint (1e-8)
  bool BelowBoth = false;     // LineDefPoint.y below both measured points (strictly)
  bool AboveBoth = false;
  bool LeftOfBoth = false;
  bool RightOfBoth = false;
  bool P3BelowP2 = false;     // P3.y < P2.y
  bool P2BelowP3 = false;     // P2.y < P3.y
};

/// The text centre along the line (measured back from the end the text point is computed
/// from). May set BreakLine.
double LinearTextPosAlongLine(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                              const TArrowSpace& Arrows, const TLinearArrangement& At, double TextWidth,
                              double TextAngle);
/// The text centre across the line. May set BreakLine.
double LinearTextOffset(const document::TCAD_DimStyle& Style, bool& BreakLine, bool AlongX, double TextAngle);

class TDimensionLinear_ : public TDimension_ {
 public:
  static constexpr std::uint8_t kKind = 27;

  TDimensionLinear_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                    int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                    std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// An empty dimension (all points at the origin) of line width 1, scale 1, visible, +Z.
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TDimensionLinear_"; }

  /// The dimension part, then AngleLines.
  void Assign(const TGLPersistent& Source) override;
  /// The block's box; without block entities the definition points' and the text frame's.
  void RebuildExtents() override;
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  int SortOrder() const override { return 92; }
  void RebuildBlock() override { RunRebuildTemplate(); }
  /// The dimension's values, then float "FAngleLines".
  const TEntityXMLLayout& XMLLayout() const override;

  /// The exchange format's rotation of the dimension lines; stored and copied, never drawn.
  double AngleLines() const { return FAngleLines; }
  void SetAngleLines(double aValue) { SetField(FAngleLines, aValue); }

  /// Both measured points lie below LineDefPoint, or both above it, by more than 1e-8.
  bool IsHorizontal() const;
  TLinearArrangement Arrangement() const;
  /// The first end of the dimension line, on the extension line through P2.
  TPoint3D EndA() const;

 protected:
  double GetDimensionValue() const override;
  double GetDimesionSpacing() const override { return GetDimensionValue(); }
  TPoint3D GetExtensionLineDirection() const override;
  TPoint3D GetDimensionLineDirection() const override;
  TPoint3D GetTextDirection(const document::TCAD_DimStyle& Style) const override;
  void AddDefinitionPoints(const document::TCAD_DimStyle& Style) override { AddMeasuredPoints(Style); }
  void AddExtensionLines(const document::TCAD_DimStyle& Style) override { AddExtensionLinesTo(Style, EndA()); }
  void AddArrowheads(const document::TCAD_DimStyle& Style, bool ArrowsOutside) override {
    AddEndHeads(Style, ArrowsOutside, EndA());
  }
  void AddDimensionLines(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos, const TDimFit& Fit,
                         const TArrowSpace& ArrowSpace, bool BreakLine, double TextWidth) override;
  double GetTextPosAlongLine(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit,
                             double TextWidth) override;
  double GetTextOffset(const document::TCAD_DimStyle& Style, bool& BreakLine, const TDimFit& Fit) override;
  TPoint3D TextPositionToPoint(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                               const TDimFit& Fit) override;

  double TemplateTextWidth(const document::TCAD_DimStyle& Style) const override;
  double FitTextWidth(const document::TCAD_DimStyle& Style, double TextWidth) const override;
  TPoint3D PlaceText(const document::TCAD_DimStyle& Style, const core::TPoint2D& TextPos,
                     const TDimFit& Fit) override;
  TDimFit HeadsFit(const TDimFit& Fit) const override;

 private:
  // The dimension line runs along X.
  bool AlongX() const;
  // P2 lies beyond P3 along the axis by more than the relative tolerance (the heads' side).
  bool P2BeyondP3() const;
  // The text point is measured from A rather than from B.
  bool FromA(const TDimFit& Fit) const;
  // The offset across the line as a vector.
  TPoint3D OffsetVector(const document::TCAD_DimStyle& Style, double y) const;
  // The first text line's height as measured (0 without a text).
  double GetTextHeight() const;
  double FAngleLines = 0.0;
};

}  // namespace cad::entities
