/*
 * Draws, measures and picks an arrow put together from two cylinders and two disks. BuildList,
 * RebuildExtents and RectTest each lay out the same solid from the same sizes, so a change of
 * shape has to be made in all three or the picture and the picking drift apart. A pick goes from
 * ClosestVertex through ListWhenPickSquareTouches and the virtual IsTouchRect3D to RectTest, which
 * serves the window test too. The field table of XMLLayout also drives Assign.
 */
#include "cad/entities/cad_arrow.h"

#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <utility>

namespace cad::entities {

TArrow_::TArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int ASegments, double ALengthSchaft,
                 double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_,
                 std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                 std::uint8_t EntityKind_, std::string Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, 1.0, 0.0, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
                     EntityKind_, std::move(Entityhandle)),
      FLengthSchaft(ALengthSchaft),
      FLengthSpitze(ALengthSpitze),
      FRadiusSchaft(ARadiusSchaft),
      FRadiusSpitze(ARadiusSpitze),
      FSegments(ASegments),
      FStacks(ASegments),
      FLoops(ASegments) {}

std::unique_ptr<TCAD_Entity> TArrow_::NewNeutral(TCAD_EntityList* aList) {
  auto arrow = std::make_unique<TArrow_>(1, 1.0, true, core::UnitZ3D, 0, 0.0, 0.0, 0.0, 0.0, TPoint3D{}, 0, 0, 0, aList);
  arrow->init();
  return arrow;
}

void TArrow_::Assign(const TGLPersistent& Source) {
  // The qualified call keeps to the arrow's own table even when the object is of a derived class.
  TArrow_::XMLLayout().AssignFields(*this, Source);
  TPoint_::Assign(Source);
}

void TArrow_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  if (!Tessellated()) return;
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  document::TGLQuadric q;
  SetupQuadric(q, !FPrivateBrush.empty());
  // The inner matrix level carries the shift to the shaft's end and is popped before the shaft,
  // which starts at z = 0. With a shaft of 10 and a tip of 3 the cone stands on z = 10 and its
  // apex, the end of radius 0, is at z = 13.
  gl.PushMatrix();
  gl.Translated(0.0, 0.0, static_cast<float>(FLengthSchaft));
  gl.Cylinder(q, FRadiusSpitze, 0.0, FLengthSpitze, FSegments, FStacks);
  SetInvertedQuadricOrientation(q);
  gl.Disk(q, FRadiusSchaft, FRadiusSpitze, FSegments, FLoops);
  gl.PopMatrix();
  gl.PushMatrix();
  // The quadric keeps its last orientation, so it is turned back after the collar; otherwise the
  // shaft wall would take the reversed normals of the flat parts.
  SetQuadricOrientation(q);
  gl.Cylinder(q, FRadiusSchaft, FRadiusSchaft, FLengthSchaft, FSegments, FStacks);
  SetInvertedQuadricOrientation(q);
  gl.Disk(q, 0.0, FRadiusSchaft, FSegments, FLoops);
  gl.PopMatrix();
  gl.PopMatrix();
}

void TArrow_::RebuildExtents() {
  const core::Matrix& M = GetOCS_WCS();
  const double r = FRadiusSpitze;
  // All eight corners go through the matrix, because under a tilted extrusion any of them can be
  // the outermost. Tip radius 2, shaft 10 and tip 3 give the local box (-2, -2, 0) to (2, 2, 13).
  for (const TPoint3D& p : core::BoxCornerPoints({-r, -r, 0.0}, {r, r, FLengthSchaft + FLengthSpitze}))
    WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

bool TArrow_::RectTest(bool aTouch, const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // Without a projection or with a zero count both tests answer false, so such an arrow does not
  // count as inside a window either.
  if (!Tessellated() || !FangContext.map_fn) return false;
  const core::Matrix M = ContextMatrix(FangContext);
  // The shift along the local axis comes before M, matching the Translated call inside the entity
  // matrix in BuildList.
  const core::Matrix M2 = core::TMatrixUtils::TranslateMatrix({0.0, 0.0, FLengthSchaft}).MatrixMultiply(M);
  const coord_convert& fn = FangContext.map_fn;
  // The inside helpers take the corners as top-left and bottom-right.
  const core::TDblRect r = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  const TPoint A = aTouch ? RectP1 : TPoint{static_cast<std::int32_t>(r.Left), static_cast<std::int32_t>(r.Top)};
  const TPoint B = aTouch ? RectP2 : TPoint{static_cast<std::int32_t>(r.Right), static_cast<std::int32_t>(r.Bottom)};
  const auto cylinder = aTouch ? &TCADEntityUtils::IsTouchRect_Cylinder : &TCADEntityUtils::IsInsideRect_Cylinder;
  const auto disk = aTouch ? &TCADEntityUtils::IsTouchRect_Disk : &TCADEntityUtils::IsInsideRect_Disk;
  // Shaft, foot cap, tip, collar: a touch test ends at the first hit, a window test at the
  // first surface outside.
  if (cylinder(FRadiusSchaft, FRadiusSchaft, FLengthSchaft, FSegments, FStacks, A, B, fn, M) == aTouch) return aTouch;
  if (disk(0.0, FRadiusSchaft, 0.0, 360.0, FSegments, FLoops, A, B, fn, M) == aTouch) return aTouch;
  if (cylinder(FRadiusSpitze, 0.0, FLengthSpitze, FSegments, FStacks, A, B, fn, M2) == aTouch) return aTouch;
  // Reached only when the first three surfaces left the answer open, so the collar decides: for a
  // touch nothing was hit yet, for a window all three were inside.
  return disk(FRadiusSchaft, FRadiusSpitze, 0.0, 360.0, FSegments, FLoops, A, B, fn, M2);
}

bool TArrow_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  return RectTest(true, FangContext, RectP1, RectP2);
}

bool TArrow_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  return RectTest(false, FangContext, RectP1, RectP2);
}

void TArrow_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  ListWhenPickSquareTouches(*this, P_, FCI, Fangresult);
}

void TArrow_::Move_(const TPoint3D& Relativ_dPoint) {
  if (core::SamePoint3D(FExtrusion, core::UnitZ3D, 1e-10)) {
    TPoint_::Move_(Relativ_dPoint);
    return;
  }
  // P1 is stored in object coordinates while the move is a world vector, so the sum is formed in
  // world coordinates and converted back.
  SetP1((Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
  NotifyChange(this);
}

const TEntityXMLLayout& TArrow_::XMLLayout() const {
  // Built once and shared by all arrows. A new size must be entered here, or neither the XML nor
  // Assign carries it; the quoted names are the keys in the files and must stay as they are.
  static const TEntityXMLLayout layout = EntityXMLLayout<TArrow_>(
      TQuadricPoint_::XMLLayout(),
      {XMLField("FLengthSchaft", &TArrow_::FLengthSchaft), XMLField("FLengthSpitze", &TArrow_::FLengthSpitze),
       XMLField("FRadiusSchaft", &TArrow_::FRadiusSchaft), XMLField("FRadiusSpitze", &TArrow_::FRadiusSpitze),
       XMLField("FSegments", &TArrow_::FSegments), XMLField("FStacks", &TArrow_::FStacks),
       XMLField("FLoops", &TArrow_::FLoops)});
  return layout;
}

void ListWhenPickSquareTouches(TCAD_Entity& aEntity, const TPoint& P_, const TFangContextInfo& FCI,
                               TFangResult& Fangresult) {
  // Integer division: a width of 11 gives h = 5 and a square from x - 5 to x + 5, while 0 or 1
  // shrinks it to the point itself.
  const int h = FCI.Fangrectwidth / 2;
  if (aEntity.IsTouchRect3D(FCI, {P_.x - h, P_.y + h}, {P_.x + h, P_.y - h}) && &aEntity != FCI.ExcludeEntity)
    Fangresult.EntityList.push_back(&aEntity);
}

}  // namespace cad::entities
