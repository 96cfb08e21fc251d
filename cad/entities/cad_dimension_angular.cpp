/*
 * Turns the stored definition points into a vertex, a radius and a sector, then draws the sector
 * as an arc with text and heads in the dimension's block. RebuildBlock drives it: ComputeGeometry
 * fills FCenter, FRadius, FStartAngle and FEndAngle, and the text placement and the Add methods
 * read them, so the geometry has to come first. The text's frame is placed before the arc is
 * drawn, because the arc is cut where it crosses that frame. Angles are held in degrees and become
 * radians where a trigonometric or arc call takes them.
 */
#include "cad/entities/cad_dimension_angular.h"

#include "cad/document/cad_tables.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/intersections.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cad::entities {

using document::TCAD_DimStyle;

namespace {

constexpr double kSamePoint = 1e-10;
constexpr double kDegToRad = std::numbers::pi / 180.0;

// The XY direction angle in degrees, -180 .. 180.
double DirectionDeg(const TPoint3D& v) { return core::TPoint2D(v.x, v.y).AngleInDegree(); }

TPoint3D UnitAt(double aDeg) { return {std::cos(aDeg * kDegToRad), std::sin(aDeg * kDegToRad), 0.0}; }

// Whole degrees in single precision, halves to the even neighbour (the default rounding mode).
double WholeDegrees(double aValue) { return static_cast<double>(std::nearbyint(static_cast<float>(aValue))); }

}  // namespace

std::vector<std::pair<double, double>> AngularArcPieces(double StartDeg, double EndDeg,
                                                        std::vector<double> Crossings, bool StartInside) {
  std::ranges::sort(Crossings);
  // With start 10, end 100 and crossings 60 and 40, the bounds become 10, 40, 60, 100; starting
  // outside, the pieces are 10 to 40 and 60 to 100.
  std::vector<double> bounds{StartDeg};
  bounds.insert(bounds.end(), Crossings.begin(), Crossings.end());
  bounds.push_back(EndDeg);
  std::vector<std::pair<double, double>> pieces;
  bool inside = StartInside;
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
    // A piece of no width is dropped but still flips the state below, so two equal crossings, as
    // at a frame corner, cancel out.
    if (!inside && bounds[k + 1] > bounds[k]) pieces.emplace_back(bounds[k], bounds[k + 1]);
    inside = !inside;
  }
  return pieces;
}

TDimensionAngular_::TDimensionAngular_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                       std::int16_t ColIndex, int LayerID, int LinetypeID,
                                       TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                                       std::string Entityhandle)
    : TDimension_(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TDimensionAngular_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TDimensionAngular_>(1, 1.0, true, core::UnitZ3D, 0, 0, 0, aList);
}

void TDimensionAngular_::Assign(const TGLPersistent& Source) {
  TDimension_::Assign(Source);
  // The qualified name keeps this call on this class's own field table, even when the object is of
  // a derived class.
  TDimensionAngular_::XMLLayout().AssignFields(*this, Source);
}

void TDimensionAngular_::ComputeGeometry() {
  TPoint3D c;
  // Parallel lines have no vertex: the origin stands in.
  if (!geometry::IntersectLines3D(Flinedefpt, Fp4, Fp2, Fp3, c, false, kSamePoint) || !std::isfinite(c.x) ||
      !std::isfinite(c.y) || !std::isfinite(c.z))
    c = core::ZeroPoint3D;
  FCenter = c;
  FRadius = Farcdefpt.Distance(FCenter);
  // Both lines, each in its two directions, give the four rays that bound the possible sectors.
  // For one line along X and one along Y they sort to -90, 0, 90 and 180, and an arc point at 45
  // degrees picks 0 to 90.
  std::array<double, 4> L = {DirectionDeg(Flinedefpt - Fp4), DirectionDeg(Fp3 - Fp2), DirectionDeg(Fp4 - Flinedefpt),
                             DirectionDeg(Fp2 - Fp3)};
  std::ranges::sort(L);
  const double a = DirectionDeg(Farcdefpt - FCenter);
  // A direction exactly on a ray goes to the first sector that matches.
  if (L[0] <= a && a <= L[1]) {
    FStartAngle = L[0];
    FEndAngle = L[1];
  } else if (L[1] <= a && a <= L[2]) {
    FStartAngle = L[1];
    FEndAngle = L[2];
  } else if (L[2] <= a && a <= L[3]) {
    FStartAngle = L[2];
    FEndAngle = L[3];
  } else {
    // The remaining sector runs across 180 degrees, so its end is the smaller number: rays at
    // -150, -30, 30 and 150 with the arc point at 180 give start 150 and end -150.
    FStartAngle = L[3];
    FEndAngle = L[0];
  }
}

double TDimensionAngular_::UnwrappedEnd() const {
  return FEndAngle < FStartAngle ? FEndAngle + 360.0 : FEndAngle;
}

double TDimensionAngular_::GetDimensionValue() const {
  double v = WholeDegrees(FEndAngle - FStartAngle);
  // From 150 to -150 the difference is -300, which becomes 60.
  if (v < 0.0) v += 360.0;
  return v;
}

double TDimensionAngular_::GetRoundedValue(const TCAD_DimStyle&) const { return WholeDegrees(DimensionValue()); }

std::string TDimensionAngular_::BuildDimensionText(const TCAD_DimStyle& Style) const {
  return DimensionText(Style, FText, GetRoundedValue(Style), "\xC2\xB0");
}

// Arc length, the angle in radians times the radius: 90 degrees on a radius of 10 give about 15.7.
double TDimensionAngular_::GetDimesionSpacing() const { return DimensionValue() * kDegToRad * FRadius; }

TPoint3D TDimensionAngular_::GetExtensionLineDirection() const {
  // The bisector of the sector. Across 180 degrees the sum needs a full turn more: 150 and -150
  // must give 180, while the plain mean, 0, points to the opposite side.
  const double m = FEndAngle >= FStartAngle ? (FStartAngle + FEndAngle) / 2.0 : (FStartAngle + FEndAngle + 360.0) / 2.0;
  return UnitAt(m);
}

TPoint3D TDimensionAngular_::GetDimensionLineDirection() const {
  // The chord runs from the arc's end to its start, so its x is positive for a sector above the
  // vertex and negative for one below.
  const TPoint3D S = FCenter.NewPointPolar(FRadius, FStartAngle), E = FCenter.NewPointPolar(FRadius, FEndAngle);
  // A sector of no width has no chord: the X axis stands in.
  if (core::SamePoint3D(S, E, kSamePoint)) return core::UnitX3D;
  return (S - E).Normalize();
}

TPoint3D TDimensionAngular_::GetTextDirection(const TCAD_DimStyle&) const {
  // The arc's tangent at the text, turned to read from left to right.
  TPoint3D d = (Ftextmidpt - FCenter).Cross(FExtrusion);
  if (d.x < 0.0) d = d.Negate();
  return d;
}

double TDimensionAngular_::GetTextOffset(const TCAD_DimStyle& Style, bool& BreakLine, const TDimFit&) {
  // The sign of DIMGAP plays no part in the offset; its size alone counts.
  const double g = std::fabs(Style.DIMGAP()), t = Style.DIMTXT(), s = Style.DIMSCALE();
  const int just = Style.DIMJUST(), tad = Style.DIMTAD();
  if (just == 3 || just == 4) {
    if (FTextAngle != 0.0) {
      BreakLine = true;
      return 0.0;
    }
    if (core::SamePoint3D(GetDimensionLineDirection(), core::UnitX3D, kSamePoint))
      return (tad == 0 ? 4.0 * g + t : g + t) * s;
    return -(g + t) * s;
  }
  if (FTextAngle != 0.0) {
    BreakLine = true;
    return 0.0;
  }
  return tad == 1 || tad == 2 ? (t / 2.0 + 2.0 * g) * s : 0.0;
}

TPoint3D TDimensionAngular_::TextPositionToPoint(const TCAD_DimStyle&, const core::TPoint2D& TextPos,
                                                 const TDimFit&) {
  const TPoint3D c = GetDimensionLineDirection(), b = GetExtensionLineDirection();
  // The bisector points down when the chord's x is negative, so the offset is taken off the radius
  // there; a positive y thus moves the text up the page on either side of the vertex.
  const double r = c.x < 0.0 ? FRadius - TextPos.y : FRadius + TextPos.y;
  return FCenter + b * r + c * TextPos.x;
}

void TDimensionAngular_::RebuildBlock() {
  ComputeGeometry();
  RunRebuild([this](const TCAD_DimStyle& Style) {
    FTextFramePoints.Clear();
    bool BreakLine = false;
    // The text is first built at its previous point; the placement below yields P, and the text is
    // then moved there.
    FBuildText = AddBlockText(Ftextmidpt, BuildDimensionText(Style), Style);
    if (FBuildText) FBuildText->NotifyChange(nullptr);
    const double TextWidth = GetTextWidth();
    const TArrowSpace arrows = GetArrowSpace(Style);
    const TDimFit fit = CheckFit(Style, BreakLine, TextWidth, arrows.Space);
    const core::TPoint2D pos = GetTextPosition2D(Style, BreakLine, fit, TextWidth);
    const TPoint3D P = TextPositionToPoint(Style, pos, fit);
    // P is in the dimension's own plane and is used as it is for the block's contents, while
    // Ftextmidpt is kept in world coordinates.
    Ftextmidpt = P.FromOcsToWcs(FExtrusion);
    if (FBuildText) {
      FBuildText->SetP1(P);
      // The direction reads the new text point.
      FBuildText->SetAngle(core::VectorAngleXY(GetTextDirection(Style)));
      FBuildText->ForceRebuildExtents();
    }
    BuildTextFrame(Style, TextWidth);
    // The frame must be at its final place before AddDimensionLines tests the arc against it.
    FTextFramePoints.Move(P);
    AddDefinitionPoints(Style);
    AddExtensionLines(Style);
    AddArrowheads(Style, fit.ArrowsOutside);
    AddDimensionLines(Style, pos, fit, arrows, BreakLine, TextWidth);
    AddTextFrame(Style);
  });
}

void TDimensionAngular_::AddDefinitionPoints(const TCAD_DimStyle& Style) { AddBlockPoint(FCenter, Style.DIMCLRE()); }

void TDimensionAngular_::AddArrowheads(const TCAD_DimStyle& Style, bool ArrowsOutside) {
  const double A = Style.DIMASZ() * Style.DIMSCALE();
  const double side = ArrowsOutside ? -1.0 : 1.0;
  // A filled triangle A long and A/3 wide, its tip on the arc's end, along the arc into it.
  const auto head = [&](double aEndDeg, double aTurnDeg) {
    const TPoint3D P = FCenter.NewPointPolar(FRadius, aEndDeg);
    // Turning by 90 degrees at the start and by -90 at the end points both heads into the sector;
    // side reverses them when they stand outside. The half width A/6 is laid off along the radius.
    const TPoint3D t = UnitAt(aEndDeg + aTurnDeg) * (A * side), r = UnitAt(aEndDeg) * (A / 6.0);
    AddBlockSolid(P, P, P + t + r, P + t - r, Style.DIMCLRD());
  };
  if (Style.DIMSD1() != 1) head(FStartAngle, 90.0);
  if (Style.DIMSD2() != 1) head(FEndAngle, -90.0);
}

void TDimensionAngular_::AddDimensionLines(const TCAD_DimStyle& Style, const core::TPoint2D&, const TDimFit& Fit,
                                           const TArrowSpace& ArrowSpace, bool, double) {
  // The sector unwrapped from its start, so that a sector across 180 degrees sorts and cuts
  // in the order the arc runs.
  const double start = FStartAngle, end = UnwrappedEnd();
  // Points beyond a double's range leave no arc to draw.
  if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(FRadius)) return;
  std::vector<double> crossings;
  bool startInside = false;
  if (FTextFramePoints.Count() == 4 && FRadius > 0.0) {
    core::TPointList frame;
    for (const TPoint3D& p : FTextFramePoints) frame.push_back(p);
    for (int i = 0; i < 4; ++i) {
      const TPoint3D from = FTextFramePoints[i], to = FTextFramePoints[(i + 1) % 4];
      core::TPoint3DList hits;
      // The frame and the arc both lie in the dimension's own plane.
      if (!geometry::IntersectLineArc(from, to - from, FCenter, core::UnitZ3D, FRadius, start * kDegToRad,
                                      end * kDegToRad, hits, true))
        continue;
      // Each hit is measured forward from the start: with start 150 and a hit at -170, the
      // remainder -320 becomes 40, and the crossing is stored as 190.
      double d = std::fmod(DirectionDeg(hits[0] - FCenter) - start, 360.0);
      if (d < 0.0) d += 360.0;
      // A hit at the start itself can round to just under a full turn, which would sort it behind
      // the arc's end.
      if (360.0 - d < 1e-9) d = 0.0;
      if (std::isfinite(d)) crossings.push_back(start + d);
    }
    // This sets which pieces count as hidden, since each crossing merely flips the state.
    startInside = core::PointInPolygon(FCenter.NewPointPolar(FRadius, start), frame);
  }
  const std::int16_t cd = Style.DIMCLRD();
  const auto arc = [&](double aFrom, double aTo) {
    AddBlockArc(FCenter, FRadius, aFrom * kDegToRad, aTo * kDegToRad, 64, cd);
  };
  for (const auto& [from, to] : AngularArcPieces(start, end, std::move(crossings), startInside)) arc(from, to);
  if (Fit.ArrowsOutside && FRadius > 0.0) {
    // The arrow space is a length along the arc, turned into degrees: 2 on a radius of 10 is 0.2
    // radians, about 11.5 degrees. These tails lie beyond the sector and are not cut by the frame.
    const double d = ArrowSpace.Space / FRadius / kDegToRad;
    arc(start - d, start);
    arc(end, end + d);
  }
}

void TDimensionAngular_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  ClosestDefinitionPoint(P_, FCI, Fangresult, {Ftextmidpt});
}

const TEntityXMLLayout& TDimensionAngular_::XMLLayout() const {
  // Built on the first call and shared by all objects of the class. The base layout is asked for
  // by its qualified name, as a virtual call would come back here.
  static const TEntityXMLLayout layout = EntityXMLLayout<TDimensionAngular_>(
      TDimension_::XMLLayout(),
      {AssignedField<TDimensionAngular_>("Fp4", &TDimensionAngular_::Fp4, &TDimensionAngular_::SetP4),
       XMLField("Farcdefpt", &TDimensionAngular_::Farcdefpt, &TDimensionAngular_::SetAcrDefPoint)});
  return layout;
}

}  // namespace cad::entities
