/*
 * Draws, measures, picks and snaps a straight segment, and derives from it a ray held as a start
 * point and a direction. Points are kept in the entity's own coordinates and reach the world
 * through GetOCS_WCS. A thickness adds a second edge, offset by extrusion times thickness, which
 * drawing, extents, picking and snapping each work out anew. The ray reuses the line's drawing by
 * computing its far end first, and replaces the extents and the move because its second point is
 * not a position.
 */
#include "cad/entities/cad_line.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/base/tolerance.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <cmath>

namespace cad::entities {

namespace {

// Bits of the document's snap mode, also passed along with each candidate as its kind. A mode of
// 131 (1 + 2 + 128) turns on all three.
constexpr int kEndPoint = 1;
constexpr int kMidPoint = 2;
constexpr int kPerpendicular = 128;

}  // namespace

TLine_::TLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, const TPoint3D& p_1,
               const TPoint3D& p_2, std::int16_t ColIndex, int LayerID, int LinetypeID,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      FP1(p_1),
      FP2(p_2) {}

std::unique_ptr<TCAD_Entity> TLine_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TLine_>(1, 1.0, true, core::UnitZ3D, 0.0, TPoint3D{}, TPoint3D{}, 0, 0, 0, aList);
}

void TLine_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  // The qualified call picks the line's own layout even when the object is a ray, so FP1 and FP2
  // are what gets copied here.
  TLine_::XMLLayout().AssignFields(*this, Source);
}

void TLine_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  // Paired with the PopMatrix at the end; a return in between would leave the matrix stack
  // unbalanced for whatever is drawn next.
  gl.PushMatrix();
  document::TCAD_LType* LT = FParentEntityList ? FParentEntityList->GetEntityLineType(*this) : nullptr;
  const TPoint3D E = FExtrusion * FThickness;
  const TPoint3D P2 = DrawnP2();
  // Dash pieces draw solid whatever the table's first line type is: a patterned piece would
  // expand into pieces of itself without end.
  const bool piece = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltLinetype;
  // The null test must stay first, since the later tests dereference LT. A line type with a zero
  // Flag73 or an empty handle also draws solid.
  if (!LT || piece || LT->Linestyle().Flag73() == 0 || LT->Handle().empty()) {
    const core::Matrix M = GetOCS_WCS();
    gl.MultMatrixd(&M.val[0][0]);
    gl.Begin(GL_LINE_STRIP);
    gl.Vertex3d(FP1);
    gl.Vertex3d(P2);
    // The strip runs on around the offset edge and back to the start, giving a closed outline.
    // From (0,0,0) to (4,0,0) with thickness 3 along Z it continues to (4,0,3), (0,0,3) and
    // (0,0,0). The absolute value lets a negative thickness draw as well.
    if (std::fabs(FThickness) > 0.0) {
      gl.Vertex3d(P2 + E);
      gl.Vertex3d(FP1 + E);
      gl.Vertex3d(FP1);
    }
    gl.End();
  } else if (core::IsZero(FThickness)) {
    RenderLineTypePattern(*LT, rci, ParentDrawStates);
  } else {
    RenderStackedLineTypePattern(*LT, rci, ParentDrawStates);
  }
  gl.PopMatrix();
}

void TLine_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  const TPoint3D E = FExtrusion * FThickness;
  for (const TPoint3D& p : {FP1, FP2}) {
    WidenExtents(core::PointTransform(p, M));
    if (FThickness != 0.0) WidenExtents(core::PointTransform(p + E, M));
  }
  // Clearing the flag marks the extents as current; a later change of the points has to set it
  // again.
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

bool TLine_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  TPoint s1, s2;
  // An end that cannot be projected counts as no touch. The offset edge is looked at only after
  // the base edge has missed.
  if (!ProjectLocal(FangContext, FP1, s1) || !ProjectLocal(FangContext, FP2, s2)) return false;
  if (TCADEntityUtils::IsTouchRect_Line(s1, s2, RectP1, RectP2)) return true;
  if (!(FThickness > 0.0)) return false;
  const TPoint3D E = FExtrusion * FThickness;
  ProjectLocal(FangContext, FP1 + E, s1);
  ProjectLocal(FangContext, FP2 + E, s2);
  return TCADEntityUtils::IsTouchRect_Line(s1, s2, RectP1, RectP2);
}

bool TLine_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // The corners may come in any order, so they are sorted first. A rectangle is convex, so both
  // ends inside means the whole segment is inside.
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  for (const TPoint3D& p : {FP1, FP2}) {
    TPoint s;
    if (!ProjectLocal(FangContext, p, s)) return false;
    if (!TCADEntityUtils::IsPointInRect({static_cast<double>(s.x), static_cast<double>(s.y)}, rect)) return false;
  }
  return true;
}

// A line encloses no area, so no point is inside it.
bool TLine_::Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) { return false; }

void TLine_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Integer half width: a width of 9 gives 4, so around (100, 50) the corners are (96, 54) and
  // (104, 46).
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  if (this == FCI.ExcludeEntity) return;
  // The line is listed as hit before any snap point is tried, so it stays in the list even when
  // there is no document or no candidate is accepted.
  Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const bool inBlock = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock;
  core::Matrix M = ContextMatrix(FCI);
  // In a block's list, world points go through the context matrix; elsewhere the line's own matrix
  // gives them.
  const core::Matrix M2 = inBlock ? M : GetOCS_WCS();
  const bool thick = FThickness != 0.0;
  const TPoint3D E = FExtrusion * FThickness;
  // A local candidate: projected with M, the world point through M2.
  const auto offer = [&](const TPoint3D& aLocal, int aFlag) {
    // map_fn takes a pointer to a matrix it could change, so each candidate gets a fresh copy and
    // M stays intact for the next.
    core::Matrix m = M;
    const TPoint screen = FCI.map_fn(aLocal, &m);
    if (Check_closest_vertex(screen, P_, Fangresult, aFlag, core::PointTransformHomogeneous(aLocal, M2)))
      Fangresult.Entity = this;
  };
  if (osmode & kEndPoint) {
    offer(FP1, kEndPoint);
    offer(FP2, kEndPoint);
    if (thick) {
      offer(FP1 + E, kEndPoint);
      offer(FP2 + E, kEndPoint);
    }
  }
  if (osmode & kMidPoint) {
    // From (0,0,0) to (4,2,0) this offers (2,1,0), and with thickness 3 along Z also (2,1,3).
    offer(FP1.Middle(FP2), kMidPoint);
    if (thick) offer(FP1.Middle(FP2) + E, kMidPoint);
  }
  // A perpendicular needs a reference point to drop from; without FCI.P this mode offers nothing.
  if ((osmode & kPerpendicular) && FCI.P) {
    // The foot is a world point; it is projected with M like the others.
    const auto foot = [&](const TPoint3D& A, const TPoint3D& B) {
      const TPoint3D w = FCI.P->PerpendicularToLine(core::PointTransformHomogeneous(A, M2),
                                                    core::PointTransformHomogeneous(B, M2));
      core::Matrix m = M;
      if (Check_closest_vertex(FCI.map_fn(w, &m), P_, Fangresult, kPerpendicular, w)) Fangresult.Entity = this;
    };
    foot(FP1, FP2);
    if (thick) foot(FP1 + E, FP2 + E);
  }
}

void TLine_::Move_(const TPoint3D& Relativ_dPoint) {
  // Both ends are written directly and one notification follows, so nobody is told of a line with
  // just one end moved.
  FP1 = FP1 + Relativ_dPoint;
  FP2 = FP2 + Relativ_dPoint;
  NotifyChange(this);
}

const TEntityXMLLayout& TLine_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TLine_>(TCAD_Entity::XMLLayout(), {XMLField("FP1", &TLine_::FP1, &TLine_::SetP1),
                                                           XMLField("FP2", &TLine_::FP2, &TLine_::SetP2)});
  return layout;
}

void TLine_::SetP1(const TPoint3D& aValue) { SetPointField(FP1, aValue); }

void TLine_::SetP2(const TPoint3D& aValue) { SetPointField(FP2, aValue); }

// The second point is normalised into a unit direction, so FLength is a distance in drawing units:
// (3,4,0) becomes (0.6,0.8,0).
TRay_::TRay_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, const TPoint3D& p_1,
             const TPoint3D& p_2, std::int16_t ColIndex, int LayerID, int LinetypeID,
             TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TLine_(LW, LTS, Visi, Extr, Thickness_, p_1, p_2.Normalize(), ColIndex, LayerID, LinetypeID, ParentEntityList_,
             EntityKind_, std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TRay_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TRay_>(1, 1.0, true, core::UnitZ3D, 0.0, TPoint3D{}, TPoint3D{}, 0, 0, 0, aList);
}

void TRay_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  // Worked out on each draw, so a changed start, direction or length shows in the next one. Start
  // (1,0,0), direction (0,1,0) and length 10 give (1,10,0).
  FCalculatedP2 = FP1 + FP2 * FLength;
  TLine_::BuildList(rci, ParentDrawStates);
}

void TRay_::RebuildExtents() {
  // Only the start counts, so a large FLength does not stretch the extents.
  WidenExtents(FP1);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

const TEntityXMLLayout& TRay_::XMLLayout() const {
  // A ray takes the line's points only; the construction line copies the length as well.
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TRay_>(TLine_::XMLLayout(), {NotAssigned(XMLField("FLength", &TRay_::FLength))});
  return layout;
}

void TRay_::Move_(const TPoint3D& Relativ_dPoint) {
  // Only the start moves. Adding the offset to the direction would turn the ray: (1,0,0) moved by
  // (0,5,0) would become (1,5,0).
  SetP1(FP1 + Relativ_dPoint);
  NotifyChange(this);
}

}  // namespace cad::entities
