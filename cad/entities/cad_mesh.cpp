/*
 * Draws, measures, hit-tests, copies and stores two kinds of mesh that live in the vertex list of
 * a polyline. The grid mesh reads FVirtualPoints as rows of Columns() points and leaves filling
 * that list to its base. The face mesh fills it itself in GetVirtualPoints, along with FFaceList,
 * by splitting the vertex list at FPointCount. Both lists are derived data, so a change of
 * vertices or counts shows in drawing and picking after GetVirtualPoints has run again, normally
 * through NotifyChange. Points stay in local coordinates: drawing multiplies the GetOCS_WCS matrix
 * in, and extents are widened with transformed points.
 */
#include "cad/entities/cad_mesh.h"

#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_vertex_chain.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/polygon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace cad::entities {

namespace {

// An int element whose missing or non-integer value reads as 0 (not as the value held), as
// the mesh fields have always been read; a value beyond the field's range is clamped to it.
template <class K, class V>
TXMLField<K> ZeroDefaultIntField(const char* aName, V K::*aMember) {
  return {aName, [aMember](const K& o, pugi::xml_node p, const char* n) { XMLWriteInt(o.*aMember, p, n); },
          [aMember](K& o, pugi::xml_node c) {
            // The value is read as 64 bits and clamped before the cast, so it cannot wrap in a
            // narrow field: for an 8-bit flag 300 becomes 255 and -5 becomes 0.
            o.*aMember = static_cast<V>(std::clamp<std::int64_t>(XMLReadInt(c, 0), std::numeric_limits<V>::min(),
                                                                 std::numeric_limits<V>::max()));
            return true;
          },
          [aMember](K& t, const K& s) { t.*aMember = s.*aMember; }};
}

/// Pops the GL matrix whatever leaves the scope.
struct TMatrixScope {
  document::TGLApi& GL;
  // Push and pop are tied to the object's lifetime, so the matrix stack stays balanced on the
  // early return for dashed line types too.
  explicit TMatrixScope(document::TGLApi& aGL) : GL(aGL) { GL.PushMatrix(); }
  ~TMatrixScope() { GL.PopMatrix(); }
};

/// True when the line type has a dash pattern the pattern renderer draws.
bool HasDashPattern(TCAD_EntityList* aList, TCAD_Entity& aEntity, document::TCAD_LType*& aLType) {
  // aLType is set even when the result is false, and is null without a list; callers should use it
  // only after a true result.
  aLType = aList ? aList->GetEntityLineType(aEntity) : nullptr;
  return aLType && aLType->Linestyle().Flag73() != 0 && !aLType->Handle().empty();
}

void TexGenOn(document::TGLApi& gl) {
  gl.Enable(GL_TEXTURE_GEN_S);
  gl.Enable(GL_TEXTURE_GEN_T);
}

void TexGenOff(document::TGLApi& gl) {
  gl.Disable(GL_TEXTURE_GEN_T);
  gl.Disable(GL_TEXTURE_GEN_S);
}

}  // namespace

// The index is signed and 64 bits wide so that callers can pass the result of k - 1 or row * N + c
// unchecked; a -1 from a corner number 0 is caught here.
TPoint3D MeshPoint(const core::TPointList& aPoints, long long k) {
  return k >= 0 && k < static_cast<long long>(aPoints.size()) ? aPoints[static_cast<std::size_t>(k)] : TPoint3D{};
}

// --- polygon mesh --------------------------------------------------------------------------------

TPolygon_mesh_::TPolygon_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                               const core::TVertexList* VertexList_, std::uint8_t Flag70_, std::uint8_t Flag71_,
                               std::uint8_t Flag72_, std::uint8_t Flag73_, std::uint8_t Flag74_,
                               std::uint8_t Flag75_, std::int16_t ColIndex, int LayerID, int LinetypeID,
                               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                               std::string Entityhandle)
    : TPolyline_(LW, LTS, Visi, Extr, P1_, 0.0, VertexList_, 0.0, 0.0, Flag70_, ColIndex, LayerID, LinetypeID,
                 ParentEntityList_, EntityKind_, std::move(Entityhandle)),
      FFlag71(Flag71_),
      FFlag72(Flag72_),
      FFlag73(Flag73_),
      FFlag74(Flag74_),
      FFlag75(Flag75_) {}

// All six flags are 0, so Rows() and Columns() are 0 and the new mesh has an empty grid until
// flags are assigned or read.
std::unique_ptr<TCAD_Entity> TPolygon_mesh_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TPolygon_mesh_>(1, 1.0, true, core::UnitZ3D, TPoint3D{}, nullptr, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0, aList);
}

// For a = (0,0,0), below = (0,-1,0) and right = (1,0,0) the product is (0,0,1), so the order of
// the factors fixes which side faces front. The second product helps when below coincides with a.
// Both use right - a, so a quad whose top edge has no length ends at the Z axis.
TPoint3D TPolygon_mesh_::QuadNormal(const TPoint3D& a, const TPoint3D& below, const TPoint3D& right,
                                    const TPoint3D& belowRight) {
  const TPoint3D zero{};
  TPoint3D n = (below - a).Cross(right - a);
  if (n.Equals(zero, 0.0f)) n = (belowRight - below).Cross(right - a);
  if (n.Equals(zero, 0.0f)) n = core::UnitZ3D;
  return n.Normalize();
}

// Walks the rows first, then the columns, and stops as soon as aSegment returns true. With 2 rows
// of 3 points it gives 0-1, 1-2, 3-4, 4-5, then 0-3, 1-4, 2-5; kClosedN adds 2-0 and 5-3 after
// their rows, kClosedM adds 3-0, 4-1 and 5-2 after their columns. The order and closing rules must
// stay in step with the wire branch of BuildList, because IsTouchRect3D relies on this walk to
// test what is drawn.
template <class F>
void TPolygon_mesh_::ForEachNetSegment(F&& aSegment) const {
  const int M = Rows();
  const int N = Columns();
  for (int r = 0; r < M; ++r) {
    for (int c = 0; c + 1 < N; ++c)
      if (aSegment(r * N + c, r * N + c + 1)) return;
    if ((Flag70() & kClosedN) && N > 0 && aSegment(r * N + N - 1, r * N)) return;
  }
  for (int c = 0; c < N; ++c) {
    for (int r = 0; r + 1 < M; ++r)
      if (aSegment(r * N + c, (r + 1) * N + c)) return;
    if ((Flag70() & kClosedM) && M > 0 && aSegment((M - 1) * N + c, c)) return;
  }
}

void TPolygon_mesh_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  TMatrixScope scope(gl);
  document::TCAD_LType* LT = nullptr;
  // A dashed line type takes over the whole drawing, fill included, and leaves before the OCS
  // matrix is multiplied in here.
  if (HasDashPattern(FParentEntityList, *this, LT)) {
    RenderLineTypePattern(*LT, rci, ParentDrawStates);
    return;
  }
  const core::Matrix M0 = GetOCS_WCS();
  gl.MultMatrixd(&M0.val[0][0]);
  const long long M = Rows();
  const long long N = Columns();
  const auto V = [&](long long k) { return MeshPoint(FVirtualPoints, k); };
  // Both conditions are needed for a fill; a mesh in line mode, or one without the ZTFlag bit,
  // falls through to the wire net.
  const bool filled = GetPolygonMode() != GL_LINE && (FZTFlag & 1) != 0;
  if (!filled) {
    // One strip per row, then one per column; each closing flag repeats the strip's first point at
    // its end.
    for (long long i = 0; i < M; ++i) {
      gl.Begin(GL_LINE_STRIP);
      for (long long j = i * N; j < i * N + N; ++j) gl.Vertex3d(V(j));
      if (Flag70() & kClosedN) gl.Vertex3d(V(i * N));
      gl.End();
    }
    for (long long c = 0; c < N; ++c) {
      gl.Begin(GL_LINE_STRIP);
      for (long long r = 0; r < M; ++r) gl.Vertex3d(V(r * N + c));
      if (Flag70() & kClosedM) gl.Vertex3d(V(c));
      gl.End();
    }
    return;
  }
  TexGenOn(gl);
  // One strip from each row to the one after it; the closing strip joins the last row to the
  // first and takes its normals the same way.
  const auto strip = [&](long long aRow, long long aNextRow) {
    gl.Begin(GL_TRIANGLE_STRIP);
    for (long long c = 0; c < N; ++c) {
      const long long j = aRow * N + c;
      const long long jn = aNextRow * N + c;
      // The last column has no right-hand neighbour, so it sets no normal and keeps the one of the
      // column before it, as OpenGL holds the current normal until it is changed. The closing pair
      // below uses that normal as well.
      if (c < N - 1) {
        const TPoint3D n = QuadNormal(V(j), V(jn), V(j + 1), V(jn + 1));
        gl.Normal3d(n.x, n.y, n.z);
      }
      gl.Vertex3d(V(j));
      gl.Vertex3d(V(jn));
    }
    if (Flag70() & kClosedN) {
      gl.Vertex3d(V(aRow * N));
      gl.Vertex3d(V(aNextRow * N));
    }
    gl.End();
  };
  // M rows give M - 1 strips, and a grid with fewer than two rows gives none here.
  for (long long i = 0; i + 1 < M; ++i) strip(i, i + 1);
  if ((Flag70() & kClosedM) && M > 0) strip(M - 1, 0);
  TexGenOff(gl);
}

// Takes in every virtual point, whether or not the grid's row and column counts reach it. With no
// points the function returns before the flag is cleared, so the extents stay marked as stale.
void TPolygon_mesh_::RebuildExtents() {
  if (FVirtualPoints.empty()) return;
  const core::Matrix M = GetOCS_WCS();
  for (const TPoint3D& p : FVirtualPoints) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// The layout call is qualified and so bypasses virtual dispatch: this step copies the fields known
// at this level, even if the object is of a derived class.
void TPolygon_mesh_::Assign(const TGLPersistent& Source) {
  TPolyline_::Assign(Source);
  TPolygon_mesh_::XMLLayout().AssignFields(*this, Source);
}

// The layout is built once, on the first call, and shared by all objects; the field functions
// therefore work on the object handed to them and capture nothing but the member pointer.
const TEntityXMLLayout& TPolygon_mesh_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TPolygon_mesh_>(TPolyline_::XMLLayout(),
                                      {ZeroDefaultIntField("FFlag71", &TPolygon_mesh_::FFlag71),
                                       ZeroDefaultIntField("FFlag72", &TPolygon_mesh_::FFlag72),
                                       ZeroDefaultIntField("FFlag73", &TPolygon_mesh_::FFlag73),
                                       ZeroDefaultIntField("FFlag74", &TPolygon_mesh_::FFlag74),
                                       ZeroDefaultIntField("FFlag75", &TPolygon_mesh_::FFlag75)},
                                      [](TPolygon_mesh_& o) {
                                        o.FEntityOptions.Include(TEntityOption::eoExtentsDirty);
                                        return true;
                                      });
  return layout;
}

// Names the entity base explicitly and so steps past TPolyline_, whose handling of a vertex chain
// is not what a grid needs.
bool TPolygon_mesh_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
}

bool TPolygon_mesh_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (FVirtualPoints.size() <= 2 || !FangContext.map_fn) return false;
  // Grid points beyond the list are the origin, as drawn.
  TPoint origin;
  ProjectLocal(FangContext, TPoint3D{}, origin);
  std::vector<TPoint> S;
  // Every virtual point gets one entry, in order, so a grid index from ForEachNetSegment can be
  // used on S directly.
  for (const TPoint3D& p : FVirtualPoints) ProjectLocal(FangContext, p, S.emplace_back());
  const auto at = [&](int k) { return k < static_cast<int>(S.size()) ? S[static_cast<std::size_t>(k)] : origin; };
  bool touched = false;
  // Returning touched ends the walk at the first hit. The net segments are what is tested even
  // when the mesh is drawn filled.
  ForEachNetSegment([&](int a, int b) {
    touched = TCADEntityUtils::IsTouchRect_Line(at(a), at(b), RectP1, RectP2);
    return touched;
  });
  return touched;
}

// --- polyface mesh -------------------------------------------------------------------------------

TPolyface_mesh_::TPolyface_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                 const core::TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                                 std::uint8_t Flag70_, int PointCount_, int FaceCount_, std::int16_t ColIndex,
                                 int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                                 std::uint8_t EntityKind_, std::string Entityhandle)
    : TPolyline_(LW, LTS, Visi, Extr, TPoint3D{}, 0.0, VertexList_, StartWidth_, EndWidth_, Flag70_, ColIndex,
                 LayerID, LinetypeID, ParentEntityList_, EntityKind_, std::move(Entityhandle)),
      FPointCount(PointCount_),
      FFaceCount(FaceCount_) {
  // This has to run in the constructor body: while the base constructor works, the two counts are
  // not set yet and virtual calls do not reach this class.
  GetVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TPolyface_mesh_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TPolyface_mesh_>(1, 1.0, true, core::UnitZ3D, nullptr, 0.0, 0.0, 0, 0, 0, 0, 0, 0, aList);
}

// With FPointCount 4, FFaceCount 2 and 6 vertices, vertices 0 to 3 become points and 4 and 5
// become faces. With 5 vertices one face is left, and with FPointCount 10 all 6 vertices are read
// as points and there are no faces. Both lists are cleared first, so calling it repeatedly is
// harmless.
void TPolyface_mesh_::GetVirtualPoints() {
  const core::TVertexList& vertices = VertexList();
  const int count = vertices.Count();
  const int points = std::clamp(FPointCount, 0, count);
  FVirtualPoints.clear();
  for (int i = 0; i < points; ++i) FVirtualPoints.push_back(vertices.Items(i).P());
  FFaceList.clear();
  if (FPointCount < 0 || FFaceCount <= 0) return;
  // The sum is made in 64 bits because two large counts from a file could overflow an int.
  const long long end = std::min<long long>(static_cast<long long>(FPointCount) + FFaceCount, count);
  for (long long f = FPointCount; f < end; ++f) {
    const core::TZTVertex& v = vertices.Items(static_cast<int>(f));
    // Four numbers are kept per face, but FaceCorners reads the first three, so the fourth has no
    // effect on drawing or picking.
    FFaceList.push_back({v.Flag71(), v.Flag72(), v.Flag73(), v.Flag74()});
  }
}

std::array<TPoint3D, 3> TPolyface_mesh_::FaceCorners(const TPolyFace& aFace) const {
  return {MeshPoint(FVirtualPoints, static_cast<long long>(aFace[0]) - 1),
          MeshPoint(FVirtualPoints, static_cast<long long>(aFace[1]) - 1),
          MeshPoint(FVirtualPoints, static_cast<long long>(aFace[2]) - 1)};
}

// The rebuild comes first so that whatever the base's change sets off already finds the new points
// and faces.
void TPolyface_mesh_::NotifyChange(TGLPersistent* Sender) {
  GetVirtualPoints();
  TCAD_Entity::NotifyChange(Sender);
}

// The base step brings the vertices, the layout step the counts, and the lists depend on both;
// hence the notification comes last, and only if the layout step reports that it copied fields.
void TPolyface_mesh_::Assign(const TGLPersistent& Source) {
  TPolyline_::Assign(Source);
  if (TPolyface_mesh_::XMLLayout().AssignFields(*this, Source)) NotifyChange(this);
}

const TEntityXMLLayout& TPolyface_mesh_::XMLLayout() const {
  // A face list read here would be replaced by the face records at once: only the counts.
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TPolyface_mesh_>(TPolyline_::XMLLayout(),
                                       {ZeroDefaultIntField("FPointCount", &TPolyface_mesh_::FPointCount),
                                        ZeroDefaultIntField("FFaceCount", &TPolyface_mesh_::FFaceCount)},
                                       [](TPolyface_mesh_& o) {
                                         // By now the vertices from the base layout and the counts
                                         // are both in place, which the rebuild needs.
                                         o.GetVirtualPoints();
                                         return true;
                                       });
  return layout;
}

void TPolyface_mesh_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  TMatrixScope scope(gl);
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  // Without a brush name, or in any mode other than GL_FILL, each face is drawn as a closed
  // outline and texture generation stays untouched.
  const bool textured = !FPrivateBrush.empty() && GetPolygonMode() == GL_FILL;
  if (textured) TexGenOn(gl);
  for (const TPolyFace& face : FFaceList) {
    const auto [A, B, C] = FaceCorners(face);
    if (!textured) {
      gl.Begin(GL_LINE_LOOP);
      gl.Vertex3d(A);
      gl.Vertex3d(B);
      gl.Vertex3d(C);
      gl.End();
      continue;
    }
    const TPoint3D n = (B - A).Cross(C - A).Normalize();
    // The X and Y axes are carried into the face's own system by its normal, giving each face
    // texture directions that suit its tilt.
    const TPoint3D sx = core::UnitX3D.FromOcsToWcs(n);
    const TPoint3D ty = core::UnitY3D.FromOcsToWcs(n);
    const GLfloat s[4] = {static_cast<GLfloat>(sx.x), static_cast<GLfloat>(sx.y), static_cast<GLfloat>(sx.z), 0.0f};
    const GLfloat t[4] = {static_cast<GLfloat>(ty.x), static_cast<GLfloat>(ty.y), static_cast<GLfloat>(ty.z), 0.0f};
    // Texture planes must be set before Begin, since OpenGL does not allow TexGen calls between
    // Begin and End. That is why every face opens its own GL_TRIANGLES block.
    gl.TexGenfv(GL_S, GL_EYE_PLANE, s);
    gl.TexGenfv(GL_T, GL_EYE_PLANE, t);
    gl.Normal3d(n.x, n.y, n.z);
    gl.Begin(GL_TRIANGLES);
    gl.Vertex3d(A);
    gl.Vertex3d(B);
    gl.Vertex3d(C);
    gl.End();
  }
  if (textured) TexGenOff(gl);
}

void TPolyface_mesh_::RebuildExtents() {
  if (FVirtualPoints.empty()) return;
  const core::Matrix M = GetOCS_WCS();
  // Face record vertices are not in FVirtualPoints, so their coordinates do not stretch the box.
  for (const TPoint3D& p : FVirtualPoints) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// On false the array may be partly filled, and callers must not use it.
bool TPolyface_mesh_::ProjectFace(const TFangContextInfo& FCI, const TPolyFace& aFace, std::array<TPoint, 3>& aScreen) {
  const std::array<TPoint3D, 3> corners = FaceCorners(aFace);
  for (std::size_t i = 0; i < 3; ++i)
    if (!ProjectLocal(FCI, corners[i], aScreen[i])) return false;
  return true;
}

bool TPolyface_mesh_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                     const TPoint& RectP2) {
  if (FPointCount <= 0 || !FangContext.map_fn) return false;
  std::vector<TPoint> S;
  // Runs to FPointCount, not to the list's size: with a count of 5 and 4 points present, the
  // origin is tested as the fifth.
  for (int i = 0; i < FPointCount; ++i) ProjectLocal(FangContext, MeshPoint(FVirtualPoints, i), S.emplace_back());
  return ChainInsideRect(S, RectP1, RectP2);
}

// Tests the three edges of each face and stops at the first hit. A face that cannot be projected
// ends the whole test with false.
bool TPolyface_mesh_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  std::array<TPoint, 3> S;
  for (const TPolyFace& face : FFaceList) {
    if (!ProjectFace(FangContext, face, S)) return false;
    if (TCADEntityUtils::IsTouchRect_Line(S[0], S[1], RectP1, RectP2) ||
        TCADEntityUtils::IsTouchRect_Line(S[1], S[2], RectP1, RectP2) ||
        TCADEntityUtils::IsTouchRect_Line(S[0], S[2], RectP1, RectP2))
      return true;
  }
  return false;
}

// The inside of a face counts even when only its outline is drawn. The first triangle containing
// the point decides, without regard to depth, and a mesh without faces gives false.
bool TPolyface_mesh_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  std::array<TPoint, 3> S;
  for (const TPolyFace& face : FFaceList) {
    if (!ProjectFace(FangContext, face, S)) return false;
    if (PolygonContainsPoint({S.begin(), S.end()}, aPoint)) return true;
  }
  return false;
}

}  // namespace cad::entities
