/*
 * Keeps a polyline's vertices and derives from them the points that are drawn and the spline frame
 * points. UpdateVirtualPoints builds both derived lists, from the constructor, from NotifyChange
 * and from the hook in the XML layout. Drawing, extents and hit tests read the derived points,
 * while snapping and moving work on the vertices themselves. Code that edits the vertex list
 * directly must therefore call NotifyChange afterwards, or the drawn chain stays as it was. The
 * node classes at the top are separate and report their changes to an owning scene object.
 */
#include "cad/entities/cad_polyline.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_vertex_chain.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cad::entities {

namespace {

// A thickness up to this size is treated as flat when the solid chain is drawn and when the
// extents are built.
constexpr double kThin = 1e-12;

}  // namespace

void TGLPolyLineNode::Assign(const TGLPersistent& Source) {
  const auto* node = dynamic_cast<const TGLPolyLineNode*>(&Source);
  // The code relies on AssignError not returning, because node is dereferenced right after it. The
  // fields are then written directly, past the setters, so copying a node sends no change notice.
  if (!node) AssignError(Source);
  FStartWidth = node->FStartWidth;
  FEndWidth = node->FEndWidth;
  FPoint = node->FPoint;
}

void TGLPolyLineNode::SetStartWidth(double aValue) {
  // Exact comparison: setting the same width again sends no notice. A node without a collection
  // simply keeps the value.
  if (FStartWidth == aValue) return;
  FStartWidth = aValue;
  if (FCollection) FCollection->NotifyChange();
}

void TGLPolyLineNode::SetEndWidth(double aValue) {
  if (FEndWidth == aValue) return;
  FEndWidth = aValue;
  if (FCollection) FCollection->NotifyChange();
}

TGLPolyLineNode& TGLPolyLineNodes::AddNode(const TPoint3D& aPoint) {
  // Nodes are held by pointer, so a reference returned earlier stays valid when the vector grows.
  FItems.push_back(std::make_unique<TGLPolyLineNode>(this, aPoint));
  NotifyChange();
  return *FItems.back();
}

void TGLPolyLineNodes::NotifyChange() {
  if (FOwner) FOwner->StructureChanged();
}

// A null sender yields false, since a dynamic_cast of null is null. That is why
// NotifyChange(nullptr) rebuilds the points.
bool IsPolyLineNodeSender(const TGLPersistent* aSender) {
  return dynamic_cast<const TGLPolyLineNode*>(aSender) || dynamic_cast<const TGLPolyLineNodes*>(aSender);
}

TPolyline_::TPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                       double Thickness_, const core::TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                       std::uint8_t Flag70_, std::int16_t ColIndex, int LayerID, int LinetypeID,
                       TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      FP1(P1_),
      FFlag70(Flag70_),
      FStartWidth(StartWidth_),
      FEndWidth(EndWidth_) {
  if (VertexList_) FVertexList.Assign(VertexList_);
  // Called directly because the constructor sends no change notice; the derived lists match the
  // vertices from the start, and are empty for a null list.
  UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TPolyline_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TPolyline_>(1, 1.0, true, core::UnitZ3D, TPoint3D{}, 0.0, nullptr, 0.0, 0.0, 0, 0, 0, 0,
                                      aList);
}

void TPolyline_::UpdateVirtualPoints() {
  FVirtualPoints.clear();
  Fsplfrm_pts.clear();
  const int n = FVertexList.Count();
  // Frame vertices are separated only when a curve-fit or spline-fit bit is set; otherwise all
  // vertices are drawn, whatever their own flags say.
  const bool split = (FFlag70 & (kCurveFit | kSplineFit)) != 0;
  for (int i = 0; i < n; ++i) {
    const core::TZTVertex& v = FVertexList.Items(i);
    if (!split || !v.IsSplineFrameControlPoint()) {
      FVirtualPoints.push_back(v.P());
      continue;
    }
    // Example: in an open spline with vertices A, B, C, D, where A and D are frame points, the
    // frame list is A, D and the drawn chain is A, B, C, D. With the closed bit set the drawn
    // chain is only B, C.
    Fsplfrm_pts.push_back(v.P());
    // An open spline keeps its end points.
    if ((i == 0 || i == n - 1) && !Closed()) FVirtualPoints.push_back(v.P());
  }
}

void TPolyline_::NotifyChange(TGLPersistent* Sender) {
  // The rebuild precedes the base call so that anything refreshed from there already sees the new
  // points. Node senders are skipped because nodes do not feed the vertex list.
  if (!IsPolyLineNodeSender(Sender)) UpdateVirtualPoints();
  TCAD_Entity::NotifyChange(Sender);
}

void TPolyline_::AddPoint(const TPoint3D& P) {
  FVertexList.NewItem().SetP(P);
  // Each call rebuilds both lists from all vertices, so the cost of filling a chain this way grows
  // with the square of its length.
  NotifyChange(nullptr);
}

void TPolyline_::Assign(const TGLPersistent& Source) {
  // The polyline's own fields are copied before the base part, so a notice raised while the base
  // copies already works with the new vertices. The last call rebuilds the lists for any kind of
  // source.
  TPolyline_::XMLLayout().AssignFields(*this, Source);
  TCAD_Entity::Assign(Source);
  NotifyChange(nullptr);
}

void TPolyline_::LineStrip(document::TGLApi& gl, const core::TPointList& aPoints, bool aClose) {
  gl.Begin(GL_LINE_STRIP);
  for (const TPoint3D& p : aPoints) gl.Vertex3d(p);
  // Closing reads the first point, so aPoints must not be empty when aClose is true; BuildList
  // checks this before it calls.
  if (aClose) gl.Vertex3d(aPoints.front());
  gl.End();
}

void TPolyline_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  // Pops the matrix on every way out of the function, including the early returns below and
  // exceptions.
  struct TPop {
    document::TGLApi& GL;
    ~TPop() { GL.PopMatrix(); }
  } pop{gl};
  document::TCAD_LType* LT = FParentEntityList ? FParentEntityList->GetEntityLineType(*this) : nullptr;
  const bool piece = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltLinetype;
  // A polyline that is itself a piece of a linetype definition is drawn solid, so a pattern does
  // not start another pattern. The patterned path returns before the OCS matrix is multiplied in,
  // so the pattern methods start from the caller's matrix.
  if (LT && !piece && LT->Linestyle().Flag73() != 0 && !LT->Handle().empty()) {
    if (FThickness == 0.0) RenderLineTypePattern(*LT, rci, ParentDrawStates);
    else RenderStackedLineTypePattern(*LT, rci, ParentDrawStates);
    return;
  }
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const document::TCAD_Document* doc = Document();
  // The frame is shown only for spline-fit polylines, not for curve-fit ones, and does not depend
  // on the 3D bit tested next.
  if ((FFlag70 & kSplineFit) && doc && doc->Globals->SPLFrame() == 1 && !Fsplfrm_pts.empty())
    LineStrip(gl, Fsplfrm_pts, Closed());
  if (FVirtualPoints.empty() || !(FFlag70 & k3DPolyline)) return;
  // When the last point already coincides with the first, the closing segment would have no length
  // and is left out.
  const bool close = Closed() && !FVirtualPoints.front().Equals(FVirtualPoints.back(), 0.0f);
  LineStrip(gl, FVirtualPoints, close);
  if (std::fabs(FThickness) <= kThin) return;
  gl.PushMatrix();
  // The thickness runs along local Z: a second chain is drawn lifted, then one upright per point.
  // A closed chain of four distinct points gives 4 + 4 + 4 = 12 edges.
  gl.Translated(0.0, 0.0, FThickness);
  LineStrip(gl, FVirtualPoints, close);
  gl.PopMatrix();
  for (const TPoint3D& p : FVirtualPoints) LineStrip(gl, {p, p.IncZ(FThickness)}, false);
}

void TPolyline_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  const bool thick = std::fabs(FThickness) > kThin;
  // Only drawn points count; frame points left out of the chain do not widen the extents. An empty
  // chain adds nothing, yet the dirty flag is cleared.
  for (const TPoint3D& p : FVirtualPoints) {
    WidenExtents(core::PointTransform(p, M));
    if (thick) WidenExtents(core::PointTransform(p.IncZ(FThickness), M));
  }
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

bool TPolyline_::Project(const TFangContextInfo& FCI, bool aLifted, std::vector<TPoint>& aScreen) {
  aScreen.clear();
  for (const TPoint3D& p : FVirtualPoints) {
    TPoint s;
    // Stops at the first point that cannot be projected and leaves aScreen partly filled, so
    // callers must discard it on false. An empty chain succeeds with an empty result.
    if (!ProjectLocal(FCI, aLifted ? p.IncZ(FThickness) : p, s)) return false;
    aScreen.push_back(s);
  }
  return true;
}

bool TPolyline_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  std::vector<TPoint> b, t;
  // Both projections run over the same points, so b[i] and t[i] are the lower and upper end of the
  // same upright.
  if (!Project(FangContext, false, b) || !Project(FangContext, true, t)) return false;
  return ChainContainsPoint(b, t, Closed(), FThickness != 0.0, aPoint);
}

bool TPolyline_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // Two points are enough: a two-point polyline must stay selectable and snappable.
  const std::size_t n = FVirtualPoints.size();
  if (n < 2) return false;
  std::vector<TPoint> b, t;
  if (!Project(FangContext, false, b) || !Project(FangContext, true, t)) return false;
  const auto touch = [&](const TPoint& A, const TPoint& B) {
    return TCADEntityUtils::IsTouchRect_Line(A, B, RectP1, RectP2);
  };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (touch(b[i], b[i + 1])) return true;
    if (FThickness != 0.0 && touch(b[i], t[i])) return true;
  }
  // The closing edge has no pair in the loop, which stops at the last point, so it is tested
  // separately.
  return Closed() && touch(b[n - 1], b[0]);
}

bool TPolyline_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  std::vector<TPoint> s;
  // Only the base chain is projected here; the thickness plays no part in the window test.
  if (!Project(FangContext, false, s)) return FVirtualPoints.empty();
  return ChainInsideRect(s, RectP1, RectP2);
}

void TPolyline_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Counts the stored vertices, while the touch test below works on the drawn points; both need at
  // least two.
  const int count = FVertexList.Count();
  if (count < 2) return;
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // The hit is recorded before the document is looked up, so a polyline without a document can be
  // selected but offers no snaps.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  OfferVertexSnaps(FVertexList, Closed(), osmode, 0.0, SnapOffer(P_, FCI, Fangresult));
}

void TPolyline_::Move_(const TPoint3D& Relativ_dPoint) {
  for (int i = 0; i < FVertexList.Count(); ++i) {
    core::TZTVertex& v = FVertexList.Items(i);
    // Vertices are stored in OCS but the vector is in world coordinates, so each one is converted
    // out, shifted and converted back. With extrusion (0, 0, -1), where local X runs against world
    // X, a move of +5 in X lowers the stored x by 5.
    v.SetP((v.P().FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
  }
  // Sent once after the loop, so the derived lists are rebuilt a single time for the whole move.
  NotifyChange(this);
}

const TEntityXMLLayout& TPolyline_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TPolyline_>(
      TCAD_Entity::XMLLayout(),
      {XMLField("FFlag70", &TPolyline_::FFlag70), XMLField("FStartWidth", &TPolyline_::FStartWidth),
       XMLField("FEndWidth", &TPolyline_::FEndWidth), XMLField("FP1", &TPolyline_::FP1),
       XMLVertexListField("VertexList", &TPolyline_::FVertexList)},
      [](TPolyline_& o) {
        // The derived lists are not among the layout's fields, so they are rebuilt here from the
        // vertices.
        o.UpdateVirtualPoints();
        return true;
      });
  return layout;
}

}  // namespace cad::entities
