/*
 * Stores a planar chain of vertices with bulges and draws it as a contour, a filled face or an
 * extruded body with walls. Edits go to FVertexList; UpdateVirtualPoints derives the outline
 * FVirtualPoints from it, and drawing, extents and hit tests read that outline, so it has to be
 * rebuilt after vertices, flags or segments change. Snaps use the vertices themselves. The
 * elevation FFlag38 sits in the matrix and not in the points, which is why moving and drawing
 * treat Z apart from X and Y.
 */
#include "cad/entities/cad_lwpolyline.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_polyline.h"
#include "cad/entities/cad_vertex_chain.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <utility>

namespace cad::entities {

namespace {

// HasFaces and BuildList share this distance, so both agree on whether the outline already ends
// where it began.
constexpr double kSamePoint = 1e-10;

}  // namespace

TLWPolyline_::TLWPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                           const core::TPointList& Points, const core::TBulgeList& Bulges, double Flag38_,
                           double Flag43_, std::int16_t Flag70_, std::int16_t ColIndex, int LayerID, int LinetypeID,
                           TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      FFlag70(Flag70_),
      FFlag38(Flag38_),
      FFlag43(Flag43_) {
  // Missing bulges count as 0.0, a straight segment: three points with one bulge leave the second
  // and third at 0.0. Surplus bulges are ignored.
  for (std::size_t i = 0; i < Points.size(); ++i) FVertexList.AddPoint(Points[i], i < Bulges.size() ? Bulges[i] : 0.0);
  UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TLWPolyline_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TLWPolyline_>(1, 1.0, true, core::UnitZ3D, 0.0, core::TPointList{}, core::TBulgeList{}, 0.0,
                                        0.0, 0, 0, 0, 0, aList);
}

// An empty vertex list leaves the outline empty, which the readers below have to accept. Only the
// low eight bits of FSegments are passed on, so 255 is the largest count that arrives unchanged.
void TLWPolyline_::UpdateVirtualPoints() {
  FVirtualPoints.clear();
  if (FVertexList.Count() > 0)
    FVirtualPoints = FVertexList.GetPolylinePoints(FFlag70, static_cast<std::uint8_t>(FSegments & 0xFF));
}

void TLWPolyline_::NotifyChange(TGLPersistent* Sender) {
  // The outline is rebuilt before the base class passes the change on, so that whoever reacts to
  // it finds current points. Senders recognised by IsPolyLineNodeSender skip the rebuild.
  if (!IsPolyLineNodeSender(Sender)) UpdateVirtualPoints();
  TCAD_Entity::NotifyChange(Sender);
}

void TLWPolyline_::InitMatrix() {
  TCAD_Entity::InitMatrix();
  // Row vectors: the point is lifted by the elevation in the OCS first, then carried out.
  core::Matrix lift = core::IdentityMatrix;
  // Row 3 holds the translation for row vectors. An elevation of 5 takes (1, 2, 0) to (1, 2, 5)
  // before the base matrix applies.
  lift.val[3][2] = FFlag38;
  *FOCS_WCS = lift.MatrixMultiply(*FOCS_WCS);
}

void TLWPolyline_::Assign(const TGLPersistent& Source) {
  TLWPolyline_::XMLLayout().AssignFields(*this, Source);
  TCAD_Entity::Assign(Source);
  // Runs after both assignments, since the outline depends on the copied vertices, flag and
  // segment count.
  UpdateVirtualPoints();
}

void TLWPolyline_::AddPoint(const TPoint3D& P, double B) { FVertexList.AddPoint(P, B); }

// The vertex gets its position and bulge before the list takes ownership; after the move the local
// pointer is empty.
void TLWPolyline_::InsertPoint(int Index, const TPoint3D& P, double B) {
  auto vertex = std::make_unique<core::TZTVertex>();
  vertex->SetP(P);
  vertex->SetBulge(B);
  FVertexList.Insert(Index, std::move(vertex));
}

void TLWPolyline_::DeletePoint(int i) {
  FVertexList.Delete(i);
  Changed();
}

// The test is exact, so even a tiny bulge of either sign counts.
bool TLWPolyline_::hasBulges() const {
  for (int i = 0; i < FVertexList.Count(); ++i)
    if (FVertexList.Items(i).Bulge() != 0.0) return true;
  return false;
}

bool TLWPolyline_::hasWidths() const {
  for (int i = 0; i < FVertexList.Count(); ++i) {
    const core::TZTVertex& v = FVertexList.Items(i);
    if (v.Startwidth() > 0.0 || v.Endwidth() > 0.0) return true;
  }
  return false;
}

// Counts outline points, not vertices. Besides the closed flag, a chain whose last point returns
// to the first also encloses a face: a square given as five points has one without the flag.
bool TLWPolyline_::HasFaces() const {
  if (FVirtualPoints.size() <= 2) return false;
  return Closed() || core::SamePoint3D(FVirtualPoints.front(), FVirtualPoints.back(), kSamePoint);
}

// The line strip is not closed here, so the caller has to repeat the first node at the end.
// aInvert matters only for a fill, where reversing the nodes makes the winding match a normal
// pointing the other way.
void TLWPolyline_::DrawContour(TRenderContextInfo& rci, const std::vector<TPoint3D>& aNodes, const TPoint3D& aNormal,
                               bool aFill, bool aInvert) {
  document::TGLApi& gl = rci.gl();
  gl.Normal3d(aNormal.x, aNormal.y, aNormal.z);
  if (aFill) {
    document::TGLContour contour(aNodes.begin(), aNodes.end());
    if (aInvert) std::reverse(contour.begin(), contour.end());
    TessellateFill(rci, {contour}, aNormal);
  } else {
    gl.Begin(GL_LINE_STRIP);
    for (const TPoint3D& p : aNodes) gl.Vertex3d(p);
    gl.End();
  }
}

// A filled face is drawn once per side, with opposite normals and windings; aInvertFirst only
// decides which side comes first. Without a fill one outline is enough.
void TLWPolyline_::DrawFace(TRenderContextInfo& rci, const std::vector<TPoint3D>& aNodes, bool aFill,
                            bool aInvertFirst) {
  const TPoint3D up = core::UnitZ3D, down = core::NegUnitZ3D;
  if (!aFill) {
    DrawContour(rci, aNodes, up, false, false);
  } else if (aInvertFirst) {
    DrawContour(rci, aNodes, down, true, true);
    DrawContour(rci, aNodes, up, true, false);
  } else {
    DrawContour(rci, aNodes, up, true, false);
    DrawContour(rci, aNodes, down, true, true);
  }
}

void TLWPolyline_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  // Pops the matrix on every way out, so the early returns below need no pop of their own.
  struct TPop {
    document::TGLApi& GL;
    ~TPop() { GL.PopMatrix(); }
  } pop{gl};
  document::TCAD_LType* LT = FParentEntityList ? FParentEntityList->GetEntityLineType(*this) : nullptr;
  // A polyline that is itself part of a line type is drawn plainly; otherwise a pattern piece
  // would be drawn through a pattern again.
  const bool piece = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltLinetype;
  if (LT && !piece && LT->Linestyle().Flag73() != 0 && !LT->Handle().empty()) {
    RenderLineTypePattern(*LT, rci, ParentDrawStates);
    return;
  }
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  // In wireframe mode all face bits are dropped, so walls and fills turn into lines.
  const int faceBits = GetPolygonMode() == GL_LINE ? 0 : FZTFlag;
  if (FVirtualPoints.empty()) return;
  std::vector<TPoint3D> nodes;
  // Z is flattened to 0 because the matrix already carries the elevation. The closing node is
  // added only when the ends lie apart, so that no edge of zero length arises.
  for (const TPoint3D& p : FVirtualPoints) nodes.push_back({p.x, p.y, 0.0});
  if (Closed() && !core::SamePoint3D(FVirtualPoints.front(), FVirtualPoints.back(), kSamePoint))
    nodes.push_back({FVirtualPoints.front().x, FVirtualPoints.front().y, 0.0});
  if (FThickness == 0.0) {
    if (HasFaces()) {
      // A flat outline has a single face, so either fill bit fills it.
      const bool fill = (faceBits & (kFillTop | kFillBottom)) != 0;
      if (fill) DrawFace(rci, nodes, true, false);
      else DrawContour(rci, nodes, core::NegUnitZ3D, false, false);
    } else {
      DrawContour(rci, nodes, core::UnitZ3D, false, false);
    }
    return;
  }
  const std::size_t n = FVirtualPoints.size();
  if (faceBits & kWalls) {
    // Each wall is drawn in both variants of the strip; segments whose ends are equal are left out
    // because they span no area.
    const auto wall = [&](const TPoint3D& A, const TPoint3D& B) {
      DrawExtrudedStrip(rci, A, B, false);
      DrawExtrudedStrip(rci, A, B, true);
    };
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (!FVirtualPoints[i].Equals(FVirtualPoints[i + 1], 0.0f)) wall(FVirtualPoints[i], FVirtualPoints[i + 1]);
    // With two points the closing wall would lie on the first one, hence n > 2.
    if (Closed() && n > 2 && !FVirtualPoints.back().Equals(FVirtualPoints.front(), 0.0f))
      wall(FVirtualPoints.back(), FVirtualPoints.front());
  } else {
    gl.Begin(GL_LINES);
    for (const TPoint3D& p : FVirtualPoints) {
      gl.Vertex3d(p);
      gl.Vertex3d(p.x, p.y, FThickness);
    }
    gl.End();
    // Only the levels in between: thickness 6 with three stacks gives contours at 2 and 4. Those
    // at 0 and 6 belong to the faces below.
    for (int k = 1; k < FStacks; ++k) {
      gl.PushMatrix();
      gl.Translated(0.0, 0.0, static_cast<float>(k * FThickness / FStacks));
      DrawContour(rci, nodes, core::UnitZ3D, false, false);
      gl.PopMatrix();
    }
  }
  if (!HasFaces()) return;
  // DrawFace still draws the outline when its fill bit is off, so the rim of an unfilled end stays
  // visible.
  DrawFace(rci, nodes, (faceBits & kFillBottom) != 0, true);
  gl.Flush();
  gl.PushMatrix();
  gl.Translated(0.0, 0.0, FThickness);
  DrawFace(rci, nodes, (faceBits & kFillTop) != 0, true);
  gl.PopMatrix();
  gl.Flush();
}

// An empty outline widens nothing, yet the dirty flag is cleared all the same.
void TLWPolyline_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  for (const TPoint3D& p : FVirtualPoints) {
    WidenExtents(core::PointTransform(p, M));
    if (FThickness != 0.0) WidenExtents(core::PointTransform(p.IncZ(FThickness), M));
  }
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// Stops at the first point that cannot be projected and leaves aScreen incomplete, so callers must
// drop it on false. Lifted points are raised along local Z before projection.
bool TLWPolyline_::Project(const TFangContextInfo& FCI, const core::TPointList& aPoints, bool aLifted,
                           std::vector<TPoint>& aScreen) {
  aScreen.clear();
  for (const TPoint3D& p : aPoints) {
    TPoint s;
    if (!ProjectLocal(FCI, aLifted ? p.IncZ(FThickness) : p, s)) return false;
    aScreen.push_back(s);
  }
  return true;
}

bool TLWPolyline_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  const std::size_t n = FVirtualPoints.size();
  if (n < 2) return false;
  std::vector<TPoint> b, t;
  if (!Project(FangContext, FVirtualPoints, false, b) || !Project(FangContext, FVirtualPoints, true, t)) return false;
  const bool thick = FThickness != 0.0;
  const auto touch = [&](const TPoint& A, const TPoint& B) {
    return TCADEntityUtils::IsTouchRect_Line(A, B, RectP1, RectP2);
  };
  // Step i tests the base edge and, for a solid, the top edge and the upright at i. With four
  // points the loop covers 0-1, 1-2 and 2-3; the closing edge 3-0 and the upright at 3 follow
  // below for a closed outline.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (touch(b[i], b[i + 1])) return true;
    if (thick && (touch(t[i], t[i + 1]) || touch(b[i], t[i]))) return true;
  }
  if (!Closed()) return false;
  if (touch(b[n - 1], b[0])) return true;
  return thick && (touch(t[n - 1], t[0]) || touch(b[n - 1], t[n - 1]));
}

bool TLWPolyline_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  std::vector<TPoint> s;
  // Projection can fail only if there is a point, so this return gives false; an empty outline
  // goes on to ChainInsideRect as an empty chain.
  if (!Project(FangContext, FVirtualPoints, false, s)) return FVirtualPoints.empty();
  return ChainInsideRect(s, RectP1, RectP2);
}

bool TLWPolyline_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  std::vector<TPoint> b, t;
  if (!Project(FangContext, FVirtualPoints, false, b) || !Project(FangContext, FVirtualPoints, true, t)) return false;
  return ChainContainsPoint(b, t, Closed(), FThickness != 0.0, aPoint);
}

void TLWPolyline_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // Unlike a sphere, an excluded polyline offers no snaps either, which keeps it from snapping to
  // itself.
  if (this == FCI.ExcludeEntity) return;
  Fangresult.EntityList.push_back(this);
  const int count = FVertexList.Count();
  const document::TCAD_Document* doc = Document();
  if (count < 2 || !doc) return;
  const int osmode = doc->Globals->OSMode();
  // Passes the vertex list, so the points that approximate an arc are not offered as vertices.
  OfferVertexSnaps(FVertexList, Closed(), osmode, FThickness, SnapOffer(P_, FCI, Fangresult));
}

// The shift is turned into the OCS first: X and Y go to the vertices and Z to the elevation, so
// vertex Z stays untouched. With the extrusion along +Z, a move by (1, 2, 3) shifts each vertex by
// (1, 2) and raises FFlag38 by 3.
void TLWPolyline_::Move_(const TPoint3D& Relativ_dPoint) {
  const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
  for (int i = 0; i < FVertexList.Count(); ++i) {
    core::TZTVertex& v = FVertexList.Items(i);
    v.SetP({v.X() + d.x, v.Y() + d.y, v.Z()});
  }
  SetFlag38(FFlag38 + d.z);
  NotifyChange(this);
}

const TEntityXMLLayout& TLWPolyline_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TLWPolyline_>(
      TCAD_Entity::XMLLayout(),
      {XMLField("FFlag70", &TLWPolyline_::FFlag70, &TLWPolyline_::SetFlag70),
       XMLField("FFlag38", &TLWPolyline_::FFlag38, &TLWPolyline_::SetFlag38),
       XMLField("FFlag43", &TLWPolyline_::FFlag43, &TLWPolyline_::SetFlag43),
       XMLField("FSegments", &TLWPolyline_::FSegments, &TLWPolyline_::SetSegments),
       XMLVertexListField("VertexList", &TLWPolyline_::FVertexList)},
      [](TLWPolyline_& o) {
        // The outline is not among the fields, so it has to be derived again from the vertices.
        o.UpdateVirtualPoints();
        return true;
      });
  return layout;
}

}  // namespace cad::entities
