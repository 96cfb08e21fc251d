#pragma once
// The base of the entities drawn with GLU quadrics: a point entity with the normal smoothing
// and normal direction that its quadrics are set up with.

#include "cad/document/gl_api.h"
#include "cad/entities/cad_point.h"

namespace cad::entities {

SUITE_ENUM(TNormalSmoothing, nsFlat, nsSmooth, nsNone)
SUITE_ENUM(TNormalDirection, ndInside, ndOutside)

class TQuadricPoint_ : public TPoint_ {
 public:
  /// The point entity's constructor, then smooth normals facing outwards.
  TQuadricPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
                 const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle = {});
  std::string ClassName() const override { return "TQuadricPoint_"; }
  int SortOrder() const override { return 10; }

  /// Filled draw style, the normals of Normals, the orientation of NormalDirection and
  /// texture coordinates exactly when Textured.
  void SetupQuadric(document::TGLQuadric& aQuadric, bool Textured) const;
  void SetQuadricOrientation(document::TGLQuadric& aQuadric) const;
  /// The opposite orientation, for the back-facing copy of a surface.
  void SetInvertedQuadricOrientation(document::TGLQuadric& aQuadric) const;

  TNormalSmoothing Normals() const { return FNormals; }
  void SetNormals(TNormalSmoothing aValue);
  TNormalDirection NormalDirection() const { return FNormalDirection; }
  void SetNormalDirection(TNormalDirection aValue);

 protected:
  TNormalSmoothing FNormals = TNormalSmoothing::nsSmooth;
  TNormalDirection FNormalDirection = TNormalDirection::ndOutside;
};

}  // namespace cad::entities
