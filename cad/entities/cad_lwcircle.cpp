/*
 * Draws a circle as a ring of straight chords, flat or extruded, with or without a hole, and a
 * sphere through a GLU quadric. UpdateVirtualPoints turns radius and segment count into point
 * lists that drawing and extents read, so it has to run after either value changes. Those points
 * are local, and GetOCS_WCS carries them into the world. The disc has no drawing code of its own:
 * the circle's BuildList finds the hole through a cast to TDisc_. The sphere shares none of the
 * tessellated state.
 */
#include "cad/entities/cad_lwcircle.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_polyline.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/base/tolerance.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace cad::entities {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The bit of FZTFlag that makes BuildList draw surfaces instead of lines.
constexpr int kFilledFlag = 1;
constexpr int kCenterSnap = 8;

// aZ is added to each vertex instead of moving the matrix, so rings at several heights need no
// push and pop.
void Strip(document::TGLApi& gl, const core::TPointList& aPoints, double aZ = 0.0) {
  gl.Begin(GL_LINE_STRIP);
  for (const TPoint3D& p : aPoints) gl.Vertex3d(p.x, p.y, p.z + aZ);
  gl.End();
}

// Each point gets its own two-vertex strip, because one long strip would also join the top of one
// edge to the foot of the next.
void Verticals(document::TGLApi& gl, const core::TPointList& aPoints, double aHeight) {
  for (const TPoint3D& p : aPoints) Strip(gl, {p, p + TPoint3D{0.0, 0.0, aHeight}});
}

// Gives null for an entity of another kind. It also matches classes derived from T, so a derived
// class has to be tested before its base.
template <class T>
const T* As(const TCAD_Entity& aEntity) {
  return dynamic_cast<const T*>(&aEntity);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Light-weight circle

TLWCircle_::TLWCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                       double Angle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, int LayerID,
                       int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                       std::string Entityhandle)
    : TCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
               ParentEntityList_, EntityKind_, std::move(Entityhandle)) {
  // Keep this at 1 or more: BuildList and TexturedWall divide the thickness by it.
  FStacks = 1;
  TLWCircle_::UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TLWCircle_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TLWCircle_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0.0, 0, 0, 0, aList);
}

// Neither centre nor angle goes in: both come from the matrix, so moving or turning the circle
// needs no new points.
void TLWCircle_::UpdateVirtualPoints() { FVirtualPoints = core::TPointUtils::GetCirclePoints(FRadius, FSegments); }

void TLWCircle_::NotifyChange(TGLPersistent* Sender) {
  // Set before the base chain runs, so that the chain already finds both radii equal.
  FTopRadius = FRadius;
  TCircle_::NotifyChange(Sender);
}

void TLWCircle_::Assign(const TGLPersistent& Source) {
  // Past the circle's own Assign: the top radius follows the radius here.
  TLWCircle_::XMLLayout().AssignFields(*this, Source);
  TPoint_::Assign(Source);
  // Comes last, when the radius, the segments and the point's values are all in place.
  NotifyChange(this);
}

// The layout is built on the first call and then shared by all objects of the class. Each of the
// three fields is paired with its setter.
const TEntityXMLLayout& TLWCircle_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TLWCircle_>(TCircle_::XMLLayout(),
                                  {AssignedField<TLWCircle_>("FRadius", &TLWCircle_::FRadius, &TLWCircle_::SetRadius),
                                   AssignedField<TLWCircle_>("FSegments", &TLWCircle_::FSegments, &TLWCircle_::SetSegments),
                                   AssignedField<TLWCircle_>("FLoops", &TLWCircle_::FLoops, &TLWCircle_::SetLoops)});
  return layout;
}

// Starts from the point's matrix and passes over the circle's version. With row vectors the left
// factor acts first, so the turn happens in the circle's own plane before it is placed; with the
// factors swapped, the placed circle would swing about the world Z axis, centre included. An
// FAngle of 90 gives a turn of pi / 2.
void TLWCircle_::InitMatrix() {
  TPoint_::InitMatrix();
  const core::Matrix turn = core::TMatrixUtils::RotateMatrix(FAngle * std::numbers::pi / 180.0, core::UnitZ3D);
  *FOCS_WCS = turn.MatrixMultiply(*FOCS_WCS);
}

void TLWCircle_::Move_(const TPoint3D& Relativ_dPoint) { TPoint_::Move_(Relativ_dPoint); }

// Works from the outline points, not from centre and radius, so the box fits the chords that are
// drawn. The raised copies are offset along local Z before the transform, so they follow the
// extrusion; a negative thickness lowers them.
void TLWCircle_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  for (const TPoint3D& p : FVirtualPoints) WidenExtents(core::PointTransform(p, M));
  if (FThickness != 0.0)
    for (const TPoint3D& p : FVirtualPoints) WidenExtents(core::PointTransform(p + TPoint3D{0.0, 0.0, FThickness}, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// Texture u runs once round the outline and v is measured in circumferences, which keeps the image
// in proportion. With radius 1, a thickness of 2 pi and two stacks, h is pi and dv is 0.5, so the
// bands start at v = 0 and v = 0.5. With 32 segments, quad 8 starts at u = 0.25.
void TLWCircle_::TexturedWall(document::TGLApi& gl, const core::TPointList& aOutline, double aRadius) const {
  const double h = FThickness / FStacks;
  const double dv = std::fabs(h) / (kTwoPi * aRadius);
  gl.PushMatrix();
  for (int i = 0; i < FStacks; ++i) {
    for (std::size_t j = 0; j + 1 < aOutline.size(); ++j) {
      const TPoint3D A = aOutline[j], B = aOutline[j + 1];
      DrawSideQuad(gl, A, B, A + TPoint3D{0.0, 0.0, h}, B + TPoint3D{0.0, 0.0, h}, static_cast<double>(j) / FSegments,
                   i * dv, dv, true);
    }
    // The moves add up, so band i starts at i * h although its quads are built from the same
    // outline each time.
    gl.Translated(0.0, 0.0, h);
  }
  gl.PopMatrix();
}

// Neither thickness nor angle is handed over, and the last value is fixed at 0.0.
TCircleFields TLWCircle_::Fields() const { return {Fp1, FExtrusion, FRadius, 0.0}; }

// The outline, disk, cylinder or textured wall; a disc adds its hole to each.
void TLWCircle_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  // A pattern line type replaces the whole drawing and is handled before MultMatrixd, so
  // RenderPatternWall starts without this entity's matrix on the stack. Every early return below
  // has to pop the matrix pushed at the top.
  if (document::TCAD_LType* LT = PatternLineType()) {
    RenderPatternWall(*LT, rci, ParentDrawStates, FThickness != 0.0);
    gl.PopMatrix();
    return;
  }
  // For a plain circle inner stays 0 and innerPoints null, so gl.Disk fills the whole disk and the
  // steps for the inner ring are skipped.
  const TDisc_* disc = dynamic_cast<const TDisc_*>(this);
  const double inner = disc ? disc->InnerRadius() : 0.0;
  const core::TPointList* innerPoints = disc && !disc->InnerPoints().empty() ? &disc->InnerPoints() : nullptr;
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const int n = FSegments;
  const double R = FRadius, T = FThickness;
  const bool filled = FZTFlag & kFilledFlag;
  const bool textured = !FPrivateBrush.empty();
  // A thickness of at most 1e-12, of either sign, counts as flat and gets no wall and no second
  // cap.
  if (std::fabs(T) <= 1e-12) {
    if (!filled) {
      Strip(gl, FVirtualPoints);
      if (innerPoints) Strip(gl, *innerPoints);
    } else {
      // The same disk is laid down twice with opposite orientations, so that it has normals for a
      // view from either side.
      document::TGLQuadric q;
      SetupQuadric(q, textured);
      gl.PushMatrix();
      SetQuadricOrientation(q);
      gl.Disk(q, inner, R, n, FLoops);
      SetInvertedQuadricOrientation(q);
      gl.Disk(q, inner, R, n, FLoops);
      gl.PopMatrix();
    }
    gl.PopMatrix();
    return;
  }
  if (!filled) {
    Strip(gl, FVirtualPoints);
    if (innerPoints) Strip(gl, *innerPoints);
    // The base ring is already drawn, so the count starts at 1 and ends on the top ring: a
    // thickness of 6 with three stacks gives rings at 2, 4 and 6.
    for (int i = 1; i <= FStacks; ++i) Strip(gl, FVirtualPoints, i * T / FStacks);
    if (innerPoints)
      for (int i = 1; i <= FStacks; ++i) Strip(gl, *innerPoints, i * T / FStacks);
    Verticals(gl, FVirtualPoints, T);
    if (innerPoints) Verticals(gl, *innerPoints, T);
    gl.PopMatrix();
    return;
  }
  document::TGLQuadric q;
  SetupQuadric(q, false);
  SetQuadricOrientation(q);
  // Each cap faces away from the solid: the bottom one down for a positive thickness.
  const auto caps = [&] {
    if (T > 0.0) SetInvertedQuadricOrientation(q);
    else SetQuadricOrientation(q);
    gl.Disk(q, inner, R, n, FLoops);
    gl.PushMatrix();
    gl.Translated(0.0, 0.0, T);
    if (T > 0.0) SetQuadricOrientation(q);
    else SetInvertedQuadricOrientation(q);
    gl.Disk(q, inner, R, n, FLoops);
    gl.PopMatrix();
  };
  if (!textured) {
    // The inner wall of a tube has to face the axis, hence the inverted orientation, which is set
    // back afterwards for later quadrics.
    const auto walls = [&](double aHeight) {
      gl.Cylinder(q, R, R, aHeight, n, FStacks);
      if (disc) {
        SetInvertedQuadricOrientation(q);
        gl.Cylinder(q, inner, inner, aHeight, n, FStacks);
        SetQuadricOrientation(q);
      }
    };
    if (T > 0.0) {
      walls(T);
    } else {
      // GLU builds a cylinder from z = 0 upwards, so a negative thickness starts at its lower end:
      // for -3 the matrix moves to -3 and the height is 3, which ends at 0.
      gl.PushMatrix();
      gl.Translated(0.0, 0.0, T);
      walls(-T);
      gl.PopMatrix();
    }
    caps();
  } else {
    TexturedWall(gl, FVirtualPoints, R);
    if (innerPoints) TexturedWall(gl, *innerPoints, inner);
    gl.PushMatrix();
    // Turns the caps alone by a quarter, taking their +Y to +X; the textured walls are already
    // drawn and keep their position.
    gl.Rotated(-90.0, 0.0, 0.0, 1.0);
    caps();
    gl.PopMatrix();
  }
  gl.PopMatrix();
}

bool TLWCircle_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  const TCircleFields self = Fields();
  return SnapIntersections(P, inx, FCI, Fangresult, true,
                           [this, &self](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
                             if (As<TEllipse_>(E)) return false;  // ellipses are not intersected
                             if (const auto* arc = As<TArc_>(E)) return Intersect_Circle_Arc(*this, *arc, L, M);
                             // TLWCircle_ derives from TCircle_, so this test has to come before
                             // the one for the circle. A disc also passes it and is turned away
                             // inside.
                             if (const auto* lw = As<TLWCircle_>(E)) {
                               if (As<TDisc_>(E)) return false;
                               return Intersect_LWCircle_LWCircle(self, lw->Fields(), L, M);
                             }
                             if (const auto* circle = As<TCircle_>(E))
                               return Intersect_LWCircle_Circle(self, *circle, L, M);
                             if (const auto* lwp = As<TLWPolyline_>(E))
                               return Intersect_Circle_LWPolyline(*this, *lwp, L, M);
                             if (const auto* poly = As<TPolyline_>(E))
                               return Intersect_Circle_Polyline(*this, *poly, L, M);
                             if (const auto* face = As<T3DFace_>(E)) return Intersect_Circle_3DFace(*this, *face, L, M);
                             // Kinds not named above, lines among them, yield no intersection from
                             // this side.
                             return false;
                           });
}

// ---------------------------------------------------------------------------------------------
// Disc

TDisc_::TDisc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
               const TPoint3D& P1_, double Radius_, double InnerRadius_, std::int16_t ColIndex, int LayerID,
               int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TLWCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
                 ParentEntityList_, EntityKind_, std::move(Entityhandle)),
      FInnerRadius(InnerRadius_) {
  // Needed again because the base constructor ran before FInnerRadius was set and could fill the
  // outer outline only.
  TDisc_::UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TDisc_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TDisc_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0.0, 0.0, 0, 0, 0, aList);
}

// Both rings use the same FSegments, so points with equal index lie at the same angle.
void TDisc_::UpdateVirtualPoints() {
  TLWCircle_::UpdateVirtualPoints();
  FInnerPoints = core::TPointUtils::GetCirclePoints(FInnerRadius, FSegments);
}

void TDisc_::Assign(const TGLPersistent& Source) {
  // The inner radius is copied first, so the notification inside the base Assign already sees the
  // new hole.
  TDisc_::XMLLayout().AssignFields(*this, Source);
  TLWCircle_::Assign(Source);
  NotifyChange(this);
}

const TEntityXMLLayout& TDisc_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TDisc_>(TLWCircle_::XMLLayout(), {XMLField("FInnerRadius", &TDisc_::FInnerRadius)});
  return layout;
}

// ---------------------------------------------------------------------------------------------
// Sphere

TSphere_::TSphere_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extrusion_, const TPoint3D& p,
                   int segments, double radius, std::int16_t ColIndex, int LayerID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extrusion_, 0.0, 0.0, p, ColIndex, LayerID, 0, ParentEntityList_, EntityKind_,
                     std::move(Entityhandle)),
      FSegments(segments),
      FRadius(radius) {}

std::unique_ptr<TCAD_Entity> TSphere_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TSphere_>(1, 1.0, true, core::UnitZ3D, TPoint3D{}, 32, 0.0, 0, 0, aList);
}

// With an old radius of 1000 the tolerance is 1e-9, so a change of 5e-10 is dropped without a
// notification. Near zero the floor of 1e-12 takes over.
void TSphere_::SetRadius(double aValue) {
  const double tol = std::max(std::min(std::fabs(FRadius), std::fabs(aValue)) * 1e-12, 1e-12);
  if (std::fabs(aValue - FRadius) <= tol) return;
  FRadius = aValue;
  Changed();
}

void TSphere_::Assign(const TGLPersistent& Source) {
  TPoint_::Assign(Source);
  TSphere_::XMLLayout().AssignFields(*this, Source);
}

// GLU centres the sphere on the local origin, so the matrix alone places it. FSegments serves as
// both slices and stacks; the fill flag is not consulted.
void TSphere_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  document::TGLQuadric q;
  SetupQuadric(q, !FPrivateBrush.empty());
  gl.Sphere(q, FRadius, FSegments, FSegments);
  gl.PopMatrix();
}

// Turning a sphere does not change its shape, so only the centre is transformed and the radius is
// added along the world axes. Centre (1, 2, 3) with radius 2 gives the corners (3, 4, 5) and (-1,
// 0, 1).
void TSphere_::RebuildExtents() {
  const TPoint3D C = core::PointTransform({}, GetOCS_WCS());
  const TPoint3D r{FRadius, FRadius, FRadius};
  WidenExtents(C + r);
  WidenExtents(C - r);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

void TSphere_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  if (!FCI.map_fn) return;
  // Integer half: a width of 11 gives 5, so the square reaches five pixels to each side.
  const int h = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - h, P_.y + h}, {P_.x + h, P_.y - h})) return;
  // ExcludeEntity affects the entity list only; the snap test below still runs.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc || (doc->Globals->OSMode() & kCenterSnap) != kCenterSnap) return;
  // The empty point is the local origin, which is the centre.
  SnapOffer(P_, FCI, Fangresult)({}, kCenterSnap);
}

const TEntityXMLLayout& TSphere_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TSphere_>(TQuadricPoint_::XMLLayout(),
                                {XMLField("FRadius", &TSphere_::FRadius), XMLField("FSegments", &TSphere_::FSegments)});
  return layout;
}

}  // namespace cad::entities
