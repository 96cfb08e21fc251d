/*
 * Turns the two normal settings of an entity into GLU quadric state. The setters store a changed
 * value and announce it, while SetupQuadric reads both settings at the time of the call, so a
 * quadric set up earlier keeps its old state until it is set up again.
 */
#include "cad/entities/cad_quadric.h"

namespace cad::entities {

namespace {

GLenum GluNormals(TNormalSmoothing aValue) {
  switch (aValue) {
    case TNormalSmoothing::nsFlat: return GLU_FLAT;
    case TNormalSmoothing::nsNone: return GLU_NONE;
    // Smooth shares the final return with values outside the enum, so the result is a valid GLU
    // constant for whatever comes in.
    case TNormalSmoothing::nsSmooth: break;
  }
  return GLU_SMOOTH;
}

}  // namespace

TQuadricPoint_::TQuadricPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                               double Angle_, const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID,
                               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, std::move(Entityhandle)) {}

void TQuadricPoint_::SetupQuadric(document::TGLQuadric& aQuadric, bool Textured) const {
  aQuadric.DrawStyle = GLU_FILL;
  aQuadric.Normals = GluNormals(FNormals);
  SetQuadricOrientation(aQuadric);
  aQuadric.Texture = Textured;
}

void TQuadricPoint_::SetQuadricOrientation(document::TGLQuadric& aQuadric) const {
  aQuadric.Orientation = FNormalDirection == TNormalDirection::ndInside ? GLU_INSIDE : GLU_OUTSIDE;
}

// Writes the orientation alone, so it can follow SetupQuadric and keep the draw style, normals and
// texture flag.
void TQuadricPoint_::SetInvertedQuadricOrientation(document::TGLQuadric& aQuadric) const {
  aQuadric.Orientation = FNormalDirection == TNormalDirection::ndInside ? GLU_OUTSIDE : GLU_INSIDE;
}

void TQuadricPoint_::SetNormals(TNormalSmoothing aValue) {
  // An equal value stops here, so neither announcement below is made.
  if (aValue == FNormals) return;
  FNormals = aValue;
  StructureChanged();
  NotifyEntityDataChange(this);
}

void TQuadricPoint_::SetNormalDirection(TNormalDirection aValue) {
  if (aValue == FNormalDirection) return;
  FNormalDirection = aValue;
  StructureChanged();
  NotifyEntityDataChange(this);
}

}  // namespace cad::entities
