/*
 * Stores and draws a line of finite length centred on its first point, built on the data of the
 * ray. BuildList takes the ends from DrawnSegment, keeps them in members and draws them under the
 * entity's matrix. Assign and XMLLayout add the copying of the length to what the ray does.
 */
#include "cad/entities/cad_xline.h"

#include "cad/document/gl_api.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/glqrt_objects.h"

#include <cmath>
#include <tuple>

namespace cad::entities {

TXLine_::TXLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, int LayerID, int LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TRay_(LW, LTS, Visi, Extr, Thickness_, p_1, p_2, ColIndex, LayerID, LinetypeID, ParentEntityList_,
            EntityKind_, std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TXLine_::NewNeutral(TCAD_EntityList* aList) {
  // The direction is a unit vector because the constructor normalises it, and a zero vector has no
  // direction.
  return std::make_unique<TXLine_>(1, 1.0, true, core::UnitZ3D, 0.0, TPoint3D{}, TPoint3D{1.0, 0.0, 0.0}, 0, 0, 0,
                                   aList);
}

void TXLine_::Assign(const TGLPersistent& Source) {
  TRay_::Assign(Source);
  TXLine_::XMLLayout().AssignFields(*this, Source);
}

const TEntityXMLLayout& TXLine_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TXLine_>(TRay_::XMLLayout(), {AssignedField<TXLine_>("FLength", &TXLine_::FLength)});
  return layout;
}

void TXLine_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  // With FP1 at the origin, a direction of (1, 0, 0) and a length of 10 the ends are (-5, 0, 0)
  // and (5, 0, 0).
  std::tie(FCalculatedP1, FCalculatedP2) = DrawnSegment();
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  gl.Begin(GL_LINE_STRIP);
  gl.Vertex3d(FCalculatedP1);
  gl.Vertex3d(FCalculatedP2);
  // A negative thickness counts too and puts the second edge on the other side.
  if (std::fabs(FThickness) > 0.0) {
    const TPoint3D e = FExtrusion * FThickness;
    gl.Vertex3d(FCalculatedP2 + e);
    gl.Vertex3d(FCalculatedP1 + e);
    gl.Vertex3d(FCalculatedP1);
  }
  gl.End();
  gl.PopMatrix();
}

}  // namespace cad::entities
