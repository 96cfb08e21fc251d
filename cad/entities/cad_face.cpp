/*
 * Handles drawing, extents, picking, snapping, moving and the XML fields of flat faces and of the
 * solids derived from them. The four corners are stored in object coordinates; drawing and extents
 * bring them out through the object matrix, hit tests through ProjectLocal. PickCorners adds the
 * raised corners when there is a thickness, so the extents and inside tests written for the face
 * serve solids too. Solids bring their own drawing and touch test, both building on the face's.
 */
#include "cad/entities/cad_face.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/convex_hull.h"
#include "core/geometry/point_utils.h"
#include "core/geometry/polygon.h"

#include <utility>

namespace cad::entities {

namespace {

constexpr int kEndPoint = 1;
constexpr int kMidPoint = 2;
constexpr int kPerpendicular = 128;
// The tolerance serves corner positions and, in FaceNormal, unit edge directions as well, so
// changing it also shifts when two edges count as running the same way.
constexpr double kSameCorner = 1e-10;

bool SameCorner(const TPoint3D& A, const TPoint3D& B) { return core::SamePoint3D(A, B, kSameCorner); }

}  // namespace

T3DFace_::T3DFace_(std::uint8_t LW, double LTS, const TPoint3D& Extr_, bool Visi, const TPoint3D& p1_,
                   const TPoint3D& p2_, const TPoint3D& p3_, const TPoint3D& p4_, std::int16_t Flag70_,
                   std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                   std::uint8_t EntityKind_, std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr_, ColIndex, LayerID, LinetypeID, 0.0, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      FPolyPoints{p1_, p2_, p3_, p4_},
      FFlag70(static_cast<std::uint8_t>(Flag70_ & 0xFF)) {
  // Bits 1 and 2 ask for the front and back fill and are read in BuildFace. The extents are then
  // marked dirty because no corner has been measured yet; RebuildExtents clears the mark.
  FZTFlag |= 3;
  FEntityOptions.Include(TEntityOption::eoExtentsDirty);
}

std::unique_ptr<TCAD_Entity> T3DFace_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<T3DFace_>(1, 1.0, core::UnitZ3D, true, TPoint3D{}, TPoint3D{}, TPoint3D{}, TPoint3D{}, 0, 0,
                                    0, 0, aList);
}

TPoint3D T3DFace_::FaceNormal(const std::array<TPoint3D, 4>& aCorners) {
  const auto& [p1, p2, p3, p4] = aCorners;
  const TPoint3D u = SameCorner(p2, p1) ? p3 - p1 : p2 - p1;
  const TPoint3D v = SameCorner(p4, p1) ? p3 - p1 : p4 - p1;
  // The directions are compared as unit vectors, so edge lengths do not matter. For a square of
  // side 2 at the origin, u = (2, 0, 0) and v = (0, 2, 0) give the cross product (0, 0, 4),
  // normalised to (0, 0, 1).
  if (SameCorner(u.Normalize(), v.Normalize())) return core::UnitZ3D;
  return u.Cross(v).Normalize();
}

void T3DFace_::Assign(const TGLPersistent& Source) {
  // The qualified name bypasses virtual dispatch, so the face's own field list is used whatever
  // class the object has.
  T3DFace_::XMLLayout().AssignFields(*this, Source);
  TCAD_Entity::Assign(Source);
}

void T3DFace_::BuildList(TRenderContextInfo& rci, TParentDrawStates) { BuildFace(rci); }

void T3DFace_::BuildFace(TRenderContextInfo& rci) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const document::TCAD_Document* doc = Document();
  const bool fill = doc && doc->Globals->Fillmode() == 1;
  const bool front = fill && (FZTFlag & 1) != 0;
  const bool back = fill && (FZTFlag & 2) != 0;
  const TPoint3D N = FaceNormal(FPolyPoints);
  const std::vector<document::TGLContour> contour{{FPolyPoints.begin(), FPolyPoints.end()}};
  gl.Normal3d(N.x, N.y, N.z);
  // The outline stands in for a missing front fill. With only bit 2 set, both the outline and the
  // back fill are drawn.
  if (front) {
    TessellateFill(rci, contour, N);
  } else {
    gl.Begin(GL_LINE_LOOP);
    for (const TPoint3D& p : FPolyPoints) gl.Vertex3d(p);
    gl.End();
  }
  if (back) {
    // The negated normal turns the tessellator's triangles round as well.
    gl.Normal3d(-N.x, -N.y, -N.z);
    TessellateFill(rci, contour, -N);
  }
  // Matches the PushMatrix above; a return in between would leave the object matrix on the stack
  // for whatever is drawn next.
  gl.PopMatrix();
}

void T3DFace_::RenderTopQuad(TRenderContextInfo& rci, const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_,
                             const TPoint3D& P4_) {
  const TPoint3D u = SameCorner(P2_, P1_) ? P4_ - P1_ : P2_ - P1_;
  const TPoint3D v = SameCorner(P3_, P1_) ? P4_ - P1_ : P3_ - P1_;
  const double angle = core::VectorAngleXY({u.x, u.y, 0.0});
  if (v.Normalize().Equals(u.Normalize(), 0.0f)) return;
  const TPoint3D n = u.Cross(v).Normalize();
  document::TGLApi& gl = rci.gl();
  const bool textured = !FPrivateBrush.empty() && GetPolygonMode() == GL_FILL;
  if (textured) {
    // The texture follows the direction of the cap's first edge.
    const auto plane = [&](const TPoint3D& aAxis, GLenum aCoord) {
      TPoint3D rotated;
      core::RotatePoint2D({}, aAxis.FromOcsToWcs(n), rotated, angle);
      rotated = rotated.Normalize();
      // The fourth plane component is 0, so the generated coordinate is the plain dot product with
      // the vertex: the texture is anchored at the object origin, not at a corner of the cap.
      const GLfloat p[4] = {static_cast<GLfloat>(rotated.x), static_cast<GLfloat>(rotated.y),
                            static_cast<GLfloat>(rotated.z), 0.0f};
      gl.TexGeni(aCoord, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
      gl.TexGenfv(aCoord, GL_OBJECT_PLANE, p);
    };
    plane(core::UnitX3D, GL_S);
    plane(core::UnitY3D, GL_T);
    gl.Enable(GL_TEXTURE_GEN_S);
    gl.Enable(GL_TEXTURE_GEN_T);
  }
  gl.Begin(GL_TRIANGLE_STRIP);
  gl.Normal3d(n.x, n.y, n.z);
  for (const TPoint3D& p : {P1_, P2_, P3_, P4_}) gl.Vertex3d(p);
  gl.End();
  if (textured) {
    gl.Disable(GL_TEXTURE_GEN_S);
    gl.Disable(GL_TEXTURE_GEN_T);
  }
}

void T3DFace_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  for (const TPoint3D& p : PickCorners()) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

std::vector<TPoint3D> T3DFace_::PickCorners() const {
  std::vector<TPoint3D> corners(FPolyPoints.begin(), FPolyPoints.end());
  // Any non-zero thickness counts, also a negative one: with -2 a corner at z 5 adds one at z 3.
  // The stored corners come first.
  if (FThickness != 0.0)
    for (const TPoint3D& p : FPolyPoints) corners.push_back(p.IncZ(FThickness));
  return corners;
}

bool T3DFace_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  std::array<TPoint, 4> s;
  for (std::size_t i = 0; i < 4; ++i)
    if (!ProjectLocal(FangContext, FPolyPoints[i], s[i])) return false;
  // The index wraps to close the outline from P4 to P1. Only edges are tested: a rectangle lying
  // wholly within the face gives false.
  for (std::size_t i = 0; i < 4; ++i)
    if (TCADEntityUtils::IsTouchRect_Line(s[i], s[(i + 1) % 4], RectP1, RectP2)) return true;
  return false;
}

bool T3DFace_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // IsPointInRect expects sorted sides, so the corners are put in order first. The rectangle is
  // convex, hence testing the shape's corners is enough.
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  for (const TPoint3D& p : PickCorners()) {
    TPoint s;
    if (!ProjectLocal(FangContext, p, s)) return false;
    if (!TCADEntityUtils::IsPointInRect({static_cast<double>(s.x), static_cast<double>(s.y)}, rect)) return false;
  }
  return true;
}

bool T3DFace_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  core::TPointList2D screen;
  for (const TPoint3D& p : PickCorners()) {
    TPoint s;
    if (!ProjectLocal(FangContext, p, s)) return false;
    screen.push_back({static_cast<double>(s.x), static_cast<double>(s.y)});
  }
  core::TPointList2D hull;
  // The hull gives the silhouette of a prism from any view and ignores the order of the corners.
  // For a face with an inward corner it covers the notch too.
  core::ConvexHull2D(screen, false, hull);
  const core::TPolygon polygon(hull.begin(), hull.end());
  return polygon.IsPointInPolygon({static_cast<double>(aPoint.x), static_cast<double>(aPoint.y)}) !=
         core::TPointInPolygonRelationship::piOutside;
}

void T3DFace_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Integer halving: a width of 5 gives 2, a square from P_ - 2 to P_ + 2. The touch test is
  // virtual, so a solid is tested with its top and upright edges.
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // An excluded entity is kept out of the hit list, yet its snap points are still offered below.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const bool inBlock = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock;
  const core::Matrix M = ContextMatrix(FCI);
  const core::Matrix M2 = inBlock ? M : GetOCS_WCS();
  const auto offer = SnapOffer(P_, FCI, Fangresult);
  const auto& P = FPolyPoints;
  // The closing edge is left out when P4 repeats P1.
  const std::size_t edges = SameCorner(P[3], P[0]) ? 3 : 4;
  if (osmode & kEndPoint)
    for (const TPoint3D& p : P) offer(p, kEndPoint);
  if (osmode & kMidPoint)
    for (std::size_t i = 0; i < edges; ++i) offer(P[i].Middle(P[(i + 1) % 4]), kMidPoint);
  if ((osmode & kPerpendicular) && FCI.P) {
    for (std::size_t i = 0; i < edges; ++i) {
      const TPoint3D w = FCI.P->PerpendicularToLine(core::PointTransformHomogeneous(P[i], M2),
                                                    core::PointTransformHomogeneous(P[(i + 1) % 4], M2));
      core::Matrix m = M;
      // A foot no nearer on screen than the result already held changes nothing, since
      // Check_closest_vertex asks for a strictly smaller distance; Entity is set only when it
      // accepts.
      if (Check_closest_vertex(FCI.map_fn(w, &m), P_, Fangresult, kPerpendicular, w)) Fangresult.Entity = this;
    }
  }
}

void T3DFace_::Move_(const TPoint3D& Relativ_dPoint) {
  const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
  for (TPoint3D& p : FPolyPoints) p = p + d;
  // Called once, after all corners have moved, so the change is not announced with a half-moved
  // face.
  NotifyChange(this);
}

const TEntityXMLLayout& T3DFace_::XMLLayout() const {
  const auto corner = [](std::size_t i, const char* aName) {
    return TXMLField<T3DFace_>{
        aName, [i](const T3DFace_& f, pugi::xml_node p, const char* n) { XMLWriteValue(f.FPolyPoints[i], p, n); },
        [i](T3DFace_& f, pugi::xml_node c) {
          f.FPolyPoints[i] = XMLReadPoint3D(c);
          return true;
        },
        [i](T3DFace_& t, const T3DFace_& s) { t.FPolyPoints[i] = s.FPolyPoints[i]; }};
  };
  // Built on the first call and shared by all faces, so the accessors take the face as an
  // argument. They outlive this call, hence i is captured by value.
  static const TEntityXMLLayout layout = EntityXMLLayout<T3DFace_>(
      TCAD_Entity::XMLLayout(), {corner(0, "FP1"), corner(1, "FP2"), corner(2, "FP3"), corner(3, "FP4"),
                                 XMLField("FFlag70", &T3DFace_::FFlag70)});
  return layout;
}

TSolid_::TSolid_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_,
                 const TPoint3D& p3_, const TPoint3D& p4_, const TPoint3D& Extrusion_, double Thickness_,
                 std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                 std::uint8_t EntityKind_, std::string Entityhandle)
    : T3DFace_(LW, LTS, Extrusion_, Visi, p1_, p2_, p3_, p4_, 0, ColIndex, LayerID, LinetypeID, ParentEntityList_,
               EntityKind_, std::move(Entityhandle)) {
  FThickness = Thickness_;
}

std::unique_ptr<TCAD_Entity> TSolid_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TSolid_>(1, 1.0, true, TPoint3D{}, TPoint3D{}, TPoint3D{}, TPoint3D{}, core::UnitZ3D, 0.0,
                                   0, 0, 0, aList);
}

void TSolid_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  if (FThickness == 0.0) {
    BuildFace(rci);
    return;
  }
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  std::array<TPoint3D, 4> B = FPolyPoints, T;
  for (std::size_t i = 0; i < 4; ++i) T[i] = B[i].IncZ(FThickness);
  for (std::size_t i = 0; i < 4; ++i) DrawExtrudedSegment(rci, B[i], B[(i + 1) % 4], false);
  // A negative thickness builds downwards: the caps change places to face outwards.
  if (FThickness < 0.0) std::swap(B, T);
  // Exchanging the corners in pairs reverses the normal. For (0, 0), (1, 0), (1, 1), (0, 1) the
  // edges from B[1] are (-1, 0) and (-1, 1), whose cross product points to -z, while (1, 0) and
  // (1, 1) from T[0] give +z.
  RenderTopQuad(rci, B[1], B[0], B[3], B[2]);
  RenderTopQuad(rci, T[0], T[1], T[2], T[3]);
  gl.PopMatrix();
}

bool TSolid_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (T3DFace_::IsTouchRect3D(FangContext, RectP1, RectP2)) return true;
  // Without a thickness the top would repeat the outline just tested. Otherwise four top edges and
  // four uprights follow, twelve edges in all.
  if (FThickness == 0.0) return false;
  std::array<TPoint, 4> b, t;
  for (std::size_t i = 0; i < 4; ++i)
    if (!ProjectLocal(FangContext, FPolyPoints[i], b[i]) ||
        !ProjectLocal(FangContext, FPolyPoints[i].IncZ(FThickness), t[i]))
      return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (TCADEntityUtils::IsTouchRect_Line(t[i], t[(i + 1) % 4], RectP1, RectP2)) return true;
  for (std::size_t i = 0; i < 4; ++i)
    if (TCADEntityUtils::IsTouchRect_Line(b[i], t[i], RectP1, RectP2)) return true;
  return false;
}

}  // namespace cad::entities
