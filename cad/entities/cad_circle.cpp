/*
 * Draws circles, arcs and their extrusions (cylinders, cones, rings) through OpenGL and GLU, and
 * answers selection, snapping, extents and move requests for them. The geometry lives in local
 * coordinates with the centre at the origin; FVirtualPoints caches the base outline, and
 * NotifyChange must run after a geometry change so that it matches the fields again. Hit tests
 * project that outline and a raised top outline to the screen, while snapping pairs a screen
 * position with a world position for each offered point. The arc reuses the circle's machinery and
 * replaces the outline, the wall drawing and the snap points that depend on its sweep.
 */
#include "cad/entities/cad_circle.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/entity_xml.h"
#include "core/base/tolerance.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"
#include "core/geometry/polygon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace cad::entities {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;

constexpr int kEndPoint = 1;
constexpr int kMidPoint = 2;
constexpr int kCenter = 4;
constexpr int kQuadrant = 16;
constexpr int kPerpendicular = 128;

// Bits of FZTFlag. With the ring bit set, a circle's FAngle is read as the inner radius and not as
// an angle.
constexpr int kFilledFlag = 1;
constexpr int kRingFlag = 2;

// The list is taken by value, so the caller's outline stays at its own height.
core::TPointList Raised(core::TPointList aPoints, double aHeight) {
  core::PointListMove(aPoints, 0.0, 0.0, aHeight);
  return aPoints;
}

void LineStrip(document::TGLApi& gl, const core::TPointList& aPoints, double aZ = 0.0) {
  gl.Begin(GL_LINE_STRIP);
  for (const TPoint3D& p : aPoints) gl.Vertex3d(p.x, p.y, p.z + aZ);
  gl.End();
}

// The flat outline with the angle accumulating in double precision, closed at (R, 0, 0).
void CircleStrip(document::TGLApi& gl, double aRadius, int aSegments) {
  gl.Begin(GL_LINE_STRIP);
  const double step = kTwoPi / aSegments;
  for (double a = 0.0; a < kTwoPi; a += step) gl.Vertex3d(aRadius * std::cos(a), aRadius * std::sin(a), 0.0);
  // Rounding in the running sum can let the loop emit a last point almost at the start; this exact
  // vertex closes the outline either way.
  gl.Vertex3d(aRadius, 0.0, 0.0);
  gl.End();
}

bool OSModeOn(int aOSMode, int aFlag) { return (aOSMode & aFlag) == aFlag; }

}  // namespace

TCircle_::TCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
                   const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, int LayerID, int LinetypeID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
                     EntityKind_, std::move(Entityhandle)),
      FRadius(Radius_),
      FTopRadius(Radius_) {
  // While a derived object is being built, this call still reaches the circle's version, which
  // leaves the outline empty for another kind number; the arc therefore builds its own in its
  // constructor.
  UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TCircle_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TCircle_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0.0, 0, 0, 0, aList);
}

void TCircle_::Assign(const TGLPersistent& Source) {
  TCircle_::XMLLayout().AssignFields(*this, Source);
  TPoint_::Assign(Source);
  NotifyChange(this);
}

// The clamp comes before the narrowing to a byte: 300 becomes 255 and 0 becomes 3, whereas a bare
// cast would turn 256 into 0 and break the divisions by FSegments.
void TCircle_::SetSegments(int aValue) { SetField(FSegments, static_cast<std::uint8_t>(std::clamp(aValue, 3, 255))); }

void TCircle_::SetLoops(int aValue) { SetField(FLoops, std::max(aValue, 1)); }

// The outline is rebuilt before the base class passes the change on, so whatever reacts to it sees
// points that match the new fields. Clearing first matters because the rebuild returns early for a
// foreign kind number and would otherwise leave old points behind.
void TCircle_::NotifyChange(TGLPersistent* Sender) {
  FVirtualPoints.clear();
  UpdateVirtualPoints();
  TQuadricPoint_::NotifyChange(Sender);
}

void TCircle_::UpdateVirtualPoints() {
  if (FEntityKind != kKind) return;
  FVirtualPoints = core::TPointUtils::GetCirclePoints(FRadius, FSegments);
}

// Uses the same segment count as the base outline, so point i here stands above point i there; the
// wall quads and hit tests pair them by index. A top radius unlike the base radius gives a cone.
core::TPointList TCircle_::TopOutline() const {
  return Raised(core::TPointUtils::GetCirclePoints(FTopRadius, FSegments), FThickness);
}

GLenum TCircle_::GetPolygonMode() const {
  return (FZTFlag & kFilledFlag) ? TQuadricPoint_::GetPolygonMode() : GLenum(GL_LINE);
}

// Null means the outline is drawn without a pattern. An entity that is itself a piece of a line
// type gets null too, which keeps a pattern from being drawn inside a pattern.
document::TCAD_LType* TCircle_::PatternLineType() const {
  document::TCAD_LType* LT = FParentEntityList ? FParentEntityList->GetEntityLineType(*this) : nullptr;
  const bool piece = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltLinetype;
  if (!LT || piece || LT->Linestyle().Flag73() == 0 || LT->Handle().empty()) return nullptr;
  return LT;
}

void TCircle_::DrawSideQuad(document::TGLApi& gl, TPoint3D A, TPoint3D B, TPoint3D A2, TPoint3D B2, double u,
                            double v0, double dv, bool TwoSided) const {
  const TPoint3D e1 = B - A, e2 = A2 - A;
  // Coincident corners or parallel edges have no usable cross product, so such a quad is skipped
  // before a normal is computed.
  if (core::IsZero(e1.VectorLength()) || core::IsZero(e2.VectorLength())) return;
  if (e1.Normalize().Equals(e2.Normalize(), 0.0)) return;
  TPoint3D N = e1.Cross(e2).Normalize();
  // With A (1,0,0), B (0,1,0) and A2 above A, the cross product points along (1,1,0), away from
  // the axis. A negative thickness puts A2 below A and turns that inward, so the rows are swapped
  // and the normal is negated to keep the front face outside.
  if (FThickness < 0.0) {
    std::swap(A, A2);
    std::swap(B, B2);
    N = N * -1.0;
  }
  const double du = 1.0 / FSegments;
  // The back face runs the other way round with the opposite normal.
  const auto strip = [&](const TPoint3D& n, const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& p2,
                         const TPoint3D& p3) {
    gl.Begin(GL_TRIANGLE_STRIP);
    gl.Normal3d(n.x, n.y, n.z);
    const TPoint3D* corners[] = {&p0, &p1, &p2, &p3};
    for (int c = 0; c < 4; ++c) {
      // Corners 0 and 1 lie on the lower texture edge, 2 and 3 on the upper: corner 1 gets (u +
      // du, v0) and corner 2 gets (u, v0 + dv).
      gl.TexCoord2d(u + (c % 2) * du, v0 + (c / 2) * dv);
      gl.Vertex3d(*corners[c]);
    }
    gl.End();
  };
  strip(N, A, B, A2, B2);
  if (TwoSided) strip(N * -1.0, B, A, B2, A2);
}

// Works in world coordinates, which is why the copies are shifted along FExtrusion and not along
// Z. FStacks must not be 0 when stacked: 2 stacks and a thickness of 10 give copies at 0, 5 and
// 10.
void TCircle_::RenderPatternWall(document::TCAD_LType& LType, TRenderContextInfo& rci,
                                 TParentDrawStates ParentDrawStates, bool aStacked) {
  document::TGLApi& gl = rci.gl();
  if (!aStacked) {
    RenderLineTypePattern(LType, rci, ParentDrawStates);
    return;
  }
  for (int k = 0; k <= FStacks; ++k) {
    gl.PushMatrix();
    const TPoint3D up = FExtrusion * (static_cast<double>(k) / FStacks * FThickness);
    gl.Translated(up.x, up.y, up.z);
    RenderLineTypePattern(LType, rci, ParentDrawStates);
    gl.PopMatrix();
  }
  if (!FLTypeElist) return;
  const TPoint3D E = FExtrusion * FThickness;
  // An upright spans the full thickness from a point of a dash piece; without a piece list the
  // wall consists of its stacked outlines only.
  const auto edge = [&](const TPoint3D& p) { LineStrip(gl, {p, p + E}); };
  for (int i = 0; i < FLTypeElist->Count(); ++i) {
    TCAD_Entity* piece = FLTypeElist->GetItem(i);
    if (const auto* dot = dynamic_cast<const TPoint_*>(piece)) {
      edge(dot->P1());
    } else if (const auto* dash = dynamic_cast<const TLine_*>(piece)) {
      edge(dash->P1());
      edge(dash->P2());
    }
  }
}

void TCircle_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const int n = FSegments;
  const double R = FRadius, TR = FTopRadius, T = FThickness;
  // The pattern is drawn before the local matrix is applied, since it is already placed in the
  // world. Only a true cylinder gets the stacked form; a cone or a flat circle shows the pattern
  // once, at the base.
  if (document::TCAD_LType* LT = PatternLineType()) {
    RenderPatternWall(*LT, rci, ParentDrawStates, !(T == 0.0 || TR != R));
    gl.PopMatrix();
    return;
  }
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const bool filled = FZTFlag & kFilledFlag;
  const bool ring = FZTFlag & kRingFlag;
  const bool textured = !FPrivateBrush.empty();
  // The band count of the GLU walls divides by the circumference: a circle of radius 0 (or
  // one so small that the count leaves the integer range) draws its flat outline instead.
  const double bands = R == 0.0 ? 0.0 : std::ceil(std::fabs(T / (kTwoPi * R)));
  // The band count must fit an int before it is cast below. A thickness of 10 on radius 1 gives 10
  // / 6.28 = 1.59, rounded up to 2 bands.
  const bool extruded = T != 0.0 && R != 0.0 && std::isfinite(bands) && bands <= INT_MAX;
  document::TGLQuadric q;
  if (!extruded) {
    if (filled) {
      SetupQuadric(q, textured);
      const double inner = ring ? FAngle : 0.0;
      gl.PushMatrix();
      // The disk is drawn twice with opposite orientations, so that it has a face towards either
      // side.
      SetQuadricOrientation(q);
      gl.Disk(q, inner, R, n, FLoops);
      SetInvertedQuadricOrientation(q);
      gl.Disk(q, inner, R, n, FLoops);
      gl.PopMatrix();
    } else {
      CircleStrip(gl, R, n);
      if (ring) CircleStrip(gl, FAngle, n);
    }
    gl.PopMatrix();
    return;
  }
  const int S = static_cast<int>(bands);
  const core::TPointList TP = TopOutline();
  // Texture height of the wall measured in circumferences, so the image keeps its proportions as
  // the wall grows: thickness 10 on radius 1 gives about 1.59 repeats.
  const double v = std::fabs(T) / (kTwoPi * R);
  // GLU rejects a negative cylinder height. For a thickness of -5 the origin moves down to -5 and
  // the cylinder rises by 5 with its radii exchanged, which leaves r0 at the base plane and r1 at
  // the far end.
  const auto wall = [&](double r0, double r1) {
    if (T > 0.0) {
      gl.Cylinder(q, r0, r1, T, n, S);
    } else {
      gl.PushMatrix();
      gl.Translated(0.0, 0.0, T);
      gl.Cylinder(q, r1, r0, -T, n, S);
      gl.PopMatrix();
    }
  };
  // Expects the origin already moved to the top plane. The orientation follows the sign of the
  // thickness, because a downward extrusion has its far cap facing the other way.
  const auto topCap = [&](double inner) {
    if (T > 0.0) SetQuadricOrientation(q);
    else SetInvertedQuadricOrientation(q);
    gl.Disk(q, inner, TR, n, S);
  };
  const auto sideQuads = [&](const core::TPointList& bottom, const core::TPointList& top) {
    for (std::size_t i = 0; i + 1 < bottom.size() && i + 1 < top.size(); ++i)
      DrawSideQuad(gl, bottom[i], bottom[i + 1], top[i], top[i + 1], static_cast<double>(i) / n, 0.0, v, true);
  };
  SetupQuadric(q, false);
  if (ring) {
    const double A = FAngle;
    gl.PushMatrix();
    if (!textured) {
      wall(R, TR);
    } else {
      // GLU begins its disks at the +y axis, so the outer outline is turned by a quarter here
      // while the disks stay as they are. The turn is applied to copies; the cached outline must
      // remain unturned for the hit tests.
      const core::Matrix M90 = core::TMatrixUtils::RotateMatrix(kHalfPi, core::UnitZ3D);
      core::TPointList bottom = FVirtualPoints, top = TP;
      for (TPoint3D& p : bottom) p = core::PointTransform(p, M90);
      for (TPoint3D& p : top) p = core::PointTransform(p, M90);
      sideQuads(bottom, top);
    }
    SetInvertedQuadricOrientation(q);
    gl.Disk(q, A, R, n, S);
    // A cone that ends in a point has no top cap.
    if (TR > 0.0) {
      gl.PushMatrix();
      gl.Translated(0.0, 0.0, T);
      topCap(A);
      gl.PopMatrix();
    }
    if (!textured) {
      SetInvertedQuadricOrientation(q);
      wall(A, A);
    } else if (!core::IsZero(A)) {
      const core::TPointList IP = core::TPointUtils::GetCirclePoints(A, n);
      sideQuads(IP, Raised(IP, T));
    }
    gl.PopMatrix();
  } else {
    SetQuadricOrientation(q);
    const auto bottomCap = [&] {
      if (T > 0.0) SetInvertedQuadricOrientation(q);
      else SetQuadricOrientation(q);
      gl.Disk(q, 0.0, R, n, S);
    };
    if (!textured) {
      wall(R, TR);
      if (filled) {
        bottomCap();
        if (TR > 0.0) {
          gl.PushMatrix();
          gl.Translated(0.0, 0.0, T);
          topCap(0.0);
          gl.PopMatrix();
        }
      }
    } else {
      sideQuads(FVirtualPoints, TP);
      gl.PushMatrix();
      // Here the caps are turned instead of the outline: GLU's first disk corner moves from +y to
      // +x, to meet an outline that begins at +x. With 6 segments the corners would otherwise sit
      // 30 degrees apart and leave gaps along the rim.
      gl.Rotated(-90.0, 0.0, 0.0, 1.0);
      bottomCap();
      gl.PushMatrix();
      gl.Translated(0.0, 0.0, T);
      topCap(0.0);
      gl.PopMatrix();
      gl.PopMatrix();
    }
  }
  gl.PopMatrix();
}

void TCircle_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  // The corners of the enclosing square are transformed instead of the outline points. The box
  // therefore holds the whole circle under any tilt, though it can be larger than needed.
  const auto square = [&](double r, double z) {
    for (const TPoint3D& p : {TPoint3D{r, r, z}, TPoint3D{r, -r, z}, TPoint3D{-r, r, z}, TPoint3D{-r, -r, z}})
      WidenExtents(core::PointTransform(p, M));
  };
  square(FRadius, 0.0);
  if (FThickness != 0.0) square(FTopRadius, FThickness);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

std::vector<TPoint> TCircle_::ScreenPoints(const TFangContextInfo& FCI, const core::TPointList& aPoints) {
  std::vector<TPoint> result;
  if (!FCI.map_fn) return result;
  core::Matrix M = ContextMatrix(FCI);
  // Room for one more point, since the rectangle test appends the first point again to close the
  // outline.
  result.reserve(aPoints.size() + 1);
  for (const TPoint3D& p : aPoints) result.push_back(FCI.map_fn(p, &M));
  return result;
}

// Tests edges only, in the order base, uprights, top. A rectangle lying wholly within the circle
// touches none of them, so picking also asks Is_Point_Inside_Object3D.
bool TCircle_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  const auto closed = [&](const core::TPointList& aPoints) {
    std::vector<TPoint> s = ScreenPoints(FangContext, aPoints);
    if (IsFullCircle() && !s.empty()) s.push_back(s.front());
    return s;
  };
  const auto touches = [&](const std::vector<TPoint>& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
      if (TCADEntityUtils::IsTouchRect_Line(s[i], s[i + 1], RectP1, RectP2)) return true;
    return false;
  };
  const std::vector<TPoint> SB = closed(FVirtualPoints);
  if (touches(SB)) return true;
  if (FThickness == 0.0) return false;
  const std::vector<TPoint> ST = closed(TopOutline());
  for (std::size_t i = 0; i + 1 < SB.size() && i < ST.size(); ++i)
    if (TCADEntityUtils::IsTouchRect_Line(SB[i], ST[i], RectP1, RectP2)) return true;
  return touches(ST);
}

bool TCircle_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // An empty outline (a kind number that is not the class's) is found by no hit test.
  if (FVirtualPoints.empty() || !FangContext.map_fn) return false;
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  // A list without points would pass this loop as being inside, which is what the check at the top
  // prevents.
  const auto inside = [&](const core::TPointList& aPoints) {
    for (const TPoint& s : ScreenPoints(FangContext, aPoints))
      if (!TCADEntityUtils::IsPointInRect({static_cast<double>(s.x), static_cast<double>(s.y)}, rect)) return false;
    return true;
  };
  return inside(FVirtualPoints) && (FThickness == 0.0 || inside(TopOutline()));
}

// A point exactly on the edge counts as a hit, and an outline that cannot be projected holds
// nothing.
bool TCircle_::PolygonHolds(const TFangContextInfo& FCI, const core::TPointList& aPoints, const TPoint& aPoint) {
  core::TPolygon polygon;
  for (const TPoint& s : ScreenPoints(FCI, aPoints))
    polygon.emplace_back(static_cast<double>(s.x), static_cast<double>(s.y));
  if (polygon.empty()) return false;
  const core::TPointInPolygonRelationship r =
      polygon.IsPointInPolygon({static_cast<double>(aPoint.x), static_cast<double>(aPoint.y)});
  return r == core::TPointInPolygonRelationship::piInside || r == core::TPointInPolygonRelationship::piOnEdge;
}

bool TCircle_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  const core::TPointList& VP = FVirtualPoints;
  const bool thick = FThickness != 0.0;
  const core::TPointList TO = thick ? TopOutline() : core::TPointList{};
  if (VP.size() > 2) {
    if (PolygonHolds(FangContext, VP, aPoint)) return true;
    if (thick && PolygonHolds(FangContext, TO, aPoint)) return true;
  }
  if (!thick || VP.empty()) return false;
  // The corners run around the quad, along the base and back along the top; the strip order used
  // for drawing would make a crossed polygon here.
  for (std::size_t i = 0; i + 1 < VP.size() && i + 1 < TO.size(); ++i)
    if (PolygonHolds(FangContext, {VP[i], VP[i + 1], TO[i + 1], TO[i]}, aPoint)) return true;
  const std::size_t last = VP.size() - 1;
  // The closing quad is needed only when the outline does not repeat its first point at the end.
  if (last < TO.size() && !VP[last].Equals(VP[0], 0.0))
    return PolygonHolds(FangContext, {VP[last], VP[0], TO[0], TO[last]}, aPoint);
  return false;
}

bool TCircle_::PickSquareHits(const TPoint& P_, const TFangContextInfo& FCI) {
  // Half the pick width to either side: a width of 10 around (100, 100) tests from (95, 105) to
  // (105, 95).
  const int h = FCI.Fangrectwidth / 2;
  return IsTouchRect3D(FCI, {P_.x - h, P_.y + h}, {P_.x + h, P_.y - h}) || Is_Point_Inside_Object3D(P_, FCI);
}

// For an entity in a block, its own matrix leads only to block coordinates, so the snap point goes
// through the same context matrix as the screen projection.
core::Matrix TCircle_::SnapWorldMatrix(const TFangContextInfo& FCI) {
  const bool inBlock = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock;
  return inBlock ? ContextMatrix(FCI) : GetOCS_WCS();
}

// Callers must have checked map_fn. The screen position decides whether the point is accepted, the
// world position is what gets reported, and the result names this entity only after acceptance.
void TCircle_::Offer(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult, const TPoint3D& aLocal,
                     int aFlag) {
  core::Matrix Ms = ContextMatrix(FCI);
  const TPoint screen = FCI.map_fn(aLocal, &Ms);
  if (Check_closest_vertex(screen, P_, Fangresult, aFlag, core::PointTransformHomogeneous(aLocal, SnapWorldMatrix(FCI))))
    Fangresult.Entity = this;
}

void TCircle_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  if (!FCI.map_fn || !PickSquareHits(P_, FCI)) return;
  // An excluded circle offers neither itself nor its points, unlike an arc.
  if (this == FCI.ExcludeEntity) return;
  // The candidate is recorded before the snap modes are read, so a circle without a document can
  // still be picked.
  Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const bool top = !core::IsZero(FThickness, 1e-8);
  const double T = FThickness;
  if (OSModeOn(osmode, kCenter)) {
    Offer(P_, FCI, Fangresult, {0.0, 0.0, 0.0}, kCenter);
    if (top) Offer(P_, FCI, Fangresult, {0.0, 0.0, T}, kCenter);
  }
  if (OSModeOn(osmode, kQuadrant)) {
    for (int k = 0; k < 4; ++k) {
      const double a = k * kHalfPi;
      Offer(P_, FCI, Fangresult, {FRadius * std::cos(a), FRadius * std::sin(a), 0.0}, kQuadrant);
      if (top) Offer(P_, FCI, Fangresult, {FTopRadius * std::cos(a), FTopRadius * std::sin(a), T}, kQuadrant);
    }
  }
  if (OSModeOn(osmode, kPerpendicular) && FCI.P) {
    const TPoint3D C = core::PointTransformHomogeneous({0.0, 0.0, 0.0}, SnapWorldMatrix(FCI));
    // The angle from the centre to the reference point, in degrees, gives the point of the circle
    // on that ray: centre (1,1) and reference (1,5) give 90 and the local point (0, R).
    const double alpha = core::VectorAngleXY(*FCI.P - C);
    Offer(P_, FCI, Fangresult, TPoint3D{}.NewPointPolar(FRadius, alpha), kPerpendicular);
  }
}

void TCircle_::Move_(const TPoint3D& Relativ_dPoint) {
  // Fp1 is stored in the entity's own axes while the offset is in world axes, so the sum is formed
  // in world coordinates and converted back.
  Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  NotifyChange(this);
}

TArc_::TArc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
             double EndAngle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, int LayerID,
             int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
               ParentEntityList_, EntityKind_, std::move(Entityhandle)),
      FEndAngle(EndAngle_) {
  // FEndAngle is set only after the base constructor has finished, so the outline cannot be built
  // earlier than this.
  UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TArc_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TArc_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, 0.0, TPoint3D{}, 0.0, 0, 0, 0, aList);
}

void TArc_::Assign(const TGLPersistent& Source) {
  // The end angle is copied first because the circle's Assign ends by notifying, and the outline
  // rebuilt then needs both angles.
  TArc_::XMLLayout().AssignFields(*this, Source);
  TCircle_::Assign(Source);
  NotifyChange(this);
}

void TArc_::UpdateVirtualPoints() {
  if (FEntityKind != kKind) return;
  FVirtualPoints.clear();
  double S = 0.0, E = 0.0;
  OutlineAngles(S, E);
  FVirtualPoints = core::TPointUtils::GetArcPoints(FRadius, S, E, FSegments, false);
}

// A hatch boundary arc without the counterclockwise flag is mirrored about the X axis, with start
// and end exchanged so the sweep keeps its direction: 0.5 to 1.5 becomes 4.78 to 5.78. The stored
// angles are left alone.
void TArc_::OutlineAngles(double& S, double& E) const {
  S = FAngle;
  E = FEndAngle;
  if (FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltHatchlist &&
      !(FZTFlag & kCounterClockwiseFlag)) {
    S = kTwoPi - FEndAngle;
    E = kTwoPi - FAngle;
  }
}

// Equal normalized angles count as a full turn, which includes a start equal to the end.
bool TArc_::IsFullCircle() const { return core::SameValue(NormalizeAngle2Pi(FAngle), NormalizeAngle2Pi(FEndAngle)); }

// An arc's top is a shifted copy of its base, so the top radius plays no part in it.
core::TPointList TArc_::TopOutline() const { return Raised(FVirtualPoints, FThickness); }

void TArc_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const double T = FThickness;
  if (document::TCAD_LType* LT = PatternLineType()) {
    RenderPatternWall(*LT, rci, ParentDrawStates, T != 0.0);
    gl.PopMatrix();
    return;
  }
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const core::TPointList& VP = FVirtualPoints;
  // Signed, so a negative thickness stacks the bands downwards, in step with the sign test in
  // DrawSideQuad.
  const double band = T / FStacks;
  const double L = FRadius * (FEndAngle - FAngle);
  if (core::IsZero(T)) {
    LineStrip(gl, VP);
  } else if (FZTFlag & kFilledFlag) {
    // The texture heights divide by the arc length and the circumference: a zero sweep draws
    // nothing, a zero radius its flat outline.
    if (core::IsZero(FEndAngle - FAngle)) {
    } else if (core::IsZero(FRadius) || core::IsZero(L)) {
      LineStrip(gl, VP);
    } else {
      gl.PushMatrix();
      const double dv = std::fabs(band) / (kTwoPi * FRadius);
      for (int k = 0; k < FStacks; ++k) {
        const double vb = k * std::fabs(band) / L;
        for (std::size_t i = 0; i + 1 < VP.size(); ++i)
          DrawSideQuad(gl, VP[i], VP[i + 1], VP[i] + TPoint3D{0.0, 0.0, band}, VP[i + 1] + TPoint3D{0.0, 0.0, band},
                       static_cast<double>(i) / FSegments, vb, dv, true);
        // The translations add up, letting the same quads serve each band: a thickness of 9 in 3
        // stacks draws them at 0, 3 and 6. The surrounding push and pop undo the sum.
        gl.Translated(0.0, 0.0, band);
      }
      gl.PopMatrix();
    }
  } else {
    LineStrip(gl, VP);
    // Starts at 1 because the base outline is already drawn; the last copy lies at the full
    // thickness.
    for (int k = 1; k <= FStacks; ++k) LineStrip(gl, VP, static_cast<double>(k) / FStacks * T);
    for (const TPoint3D& p : VP) LineStrip(gl, {p, p + TPoint3D{0.0, 0.0, T}});
  }
  gl.PopMatrix();
}

void TArc_::RebuildExtents() {
  // Returning here leaves the dirty mark set, so the extents are still known to be out of date.
  if (FVirtualPoints.empty()) return;
  const core::Matrix M = GetOCS_WCS();
  for (const TPoint3D& p : FVirtualPoints) WidenExtents(core::PointTransform(p, M));
  if (FThickness != 0.0)
    for (const TPoint3D& p : TopOutline()) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

bool TArc_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (IsFullCircle()) return TCircle_::Is_Point_Inside_Object3D(aPoint, FangContext);
  // An open flat arc encloses no area; with a thickness its curved wall can be hit, quad by quad.
  if (FThickness == 0.0) return false;
  const core::TPointList& VP = FVirtualPoints;
  const TPoint3D Z{0.0, 0.0, FThickness};
  for (std::size_t i = 0; i + 1 < VP.size(); ++i)
    if (PolygonHolds(FangContext, {VP[i], VP[i + 1], VP[i + 1] + Z, VP[i] + Z}, aPoint)) return true;
  return false;
}

void TArc_::OfferArcPoints(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult, int osmode) {
  const bool top = !core::IsZero(FThickness, 1e-8);
  const double T = FThickness;
  const auto offer = [&](const TPoint3D& p, int aFlag) {
    Offer(P_, FCI, Fangresult, p, aFlag);
    if (top) Offer(P_, FCI, Fangresult, {p.x, p.y, T}, aFlag);
  };
  const double s = core::NormalizeAngleRad(FAngle);
  double e = core::NormalizeAngleRad(FEndAngle);
  // Puts the end after the start so the sweep can be handled as one interval. An arc from 270 to
  // 90 degrees becomes 4.71 to 7.85, and its midpoint falls at 6.28, on the +x axis.
  if (e <= s) e += kTwoPi;
  if (OSModeOn(osmode, kMidPoint)) offer(TPoint3D{}.NewPointPolar(FRadius, (s + e) / 2.0 * kRadToDeg), kMidPoint);
  if (OSModeOn(osmode, kQuadrant)) {
    // Eight quarter turns reach 3.5 pi, which covers a sweep running past a full turn. The start
    // counts as a quadrant, the end does not.
    for (int k = 0; k < 8; ++k) {
      const double q = k * kHalfPi;
      if (s <= q && q < e) offer({FRadius * std::cos(q), FRadius * std::sin(q), 0.0}, kQuadrant);
    }
  }
  if (OSModeOn(osmode, kPerpendicular) && FCI.P) {
    const TPoint3D C = core::PointTransformHomogeneous({0.0, 0.0, 0.0}, SnapWorldMatrix(FCI));
    const double alpha = core::VectorAngleXY(*FCI.P - C);
    const double q = alpha * kDegToRad;
    // The second test catches the part of the sweep beyond 2 pi: with the interval 4.71 to 7.85, a
    // direction of 45 degrees (0.79) fails the first test but passes as 7.07.
    if ((s <= q && q < e) || (s <= q + kTwoPi && q + kTwoPi < e))
      offer(TPoint3D{}.NewPointPolar(FRadius, alpha), kPerpendicular);
  }
}

void TArc_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Compares the raw angles, so an arc from 0 to 2 pi goes on while one whose start equals its end
  // offers nothing.
  if (core::IsZero(static_cast<core::Extended>(FAngle) - static_cast<core::Extended>(FEndAngle))) return;
  if (!FCI.map_fn || !PickSquareHits(P_, FCI)) return;
  // An arc being edited is left out of the candidates but still offers its points.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const bool top = !core::IsZero(FThickness, 1e-8);
  const TPoint3D up{0.0, 0.0, FThickness};
  const core::TPointList& VP = FVirtualPoints;
  if (OSModeOn(osmode, kEndPoint) && VP.size() >= 2) {
    // Ends are taken from the cached outline and not from the angles, so a mirrored hatch arc
    // offers the ends it is drawn with.
    for (const TPoint3D& p : {VP.front(), VP.back()}) Offer(P_, FCI, Fangresult, p, kEndPoint);
    if (top)
      for (const TPoint3D& p : {VP.front(), VP.back()}) Offer(P_, FCI, Fangresult, p + up, kEndPoint);
  }
  if (OSModeOn(osmode, kCenter)) {
    Offer(P_, FCI, Fangresult, {0.0, 0.0, 0.0}, kCenter);
    if (top) Offer(P_, FCI, Fangresult, up, kCenter);
  }
  // A derived kind gets only the end and centre snaps from here, since the others assume a
  // constant radius.
  if (FEntityKind == kKind) OfferArcPoints(P_, FCI, Fangresult, osmode);
}

void TArc_::Move_(const TPoint3D& Relativ_dPoint) {
  TCircle_::Move_(Relativ_dPoint);
  NotifyChange(this);
}

}  // namespace cad::entities

namespace cad::entities {

// The radius, the end angle and the major axis are what makes the outline: without them a saved
// circle, arc or ellipse came back as a point.
const TEntityXMLLayout& TCircle_::XMLLayout() const {
  // Built on the first call and shared by all circles afterwards. The closing step sends the
  // counts through their setters again, so a stored segment count of 1 becomes 3, and only then
  // rebuilds the outline, which depends on that count.
  static const TEntityXMLLayout layout = EntityXMLLayout<TCircle_>(
      TQuadricPoint_::XMLLayout(),
      {XMLField("FRadius", &TCircle_::FRadius, &TCircle_::SetRadius),
       XMLField("FTopRadius", &TCircle_::FTopRadius, &TCircle_::SetTopRadius),
       XMLField("FSegments", &TCircle_::FSegments, &TCircle_::SetSegments),
       XMLField("FLoops", &TCircle_::FLoops, &TCircle_::SetLoops)},
      [](TCircle_& o) {
        o.SetSegments(o.FSegments);
        o.SetLoops(o.FLoops);
        o.UpdateVirtualPoints();
        return true;
      });
  return layout;
}

const TEntityXMLLayout& TArc_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TArc_>(TCircle_::XMLLayout(), {XMLField("FEndAngle", &TArc_::FEndAngle, &TArc_::SetEndAngle)});
  return layout;
}

}  // namespace cad::entities
