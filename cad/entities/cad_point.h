#pragma once
// The point entity, drawn as the document's point symbol (PDMode, PDSize), and the base of
// every entity with an insertion point and a rotation angle.

#include "cad/entities/cad_entity.h"

namespace cad::entities {

class TPoint_ : public TCAD_Entity {
 public:
  static constexpr std::uint8_t kKind = 1;

  TPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
          const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
          std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// The factory's point: at the origin, angle 0.
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TPoint_"; }

  /// Base, then from a point its insertion point, angle and extrusion.
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The insertion point and its extruded top; the symbol does not count.
  void RebuildExtents() override;
  /// The base matrix, then the translation to P1 in front of it.
  void InitMatrix() override;
  /// Node snap when the pick square holds the point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// The symbol's outline (from PDMode and PDSize) inside the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// The insertion point inside the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// The base fields, then point3d "Fp1" and float "FAngle".
  const TEntityXMLLayout& XMLLayout() const override;
  int SortOrder() const override { return 11; }

  const TPoint3D& P1() const { return Fp1; }
  /// Nothing within 1e-10 per component.
  void SetP1(const TPoint3D& aValue);
  double Angle() const { return FAngle; }
  virtual void SetAngle(double Value);

  /// The symbol scale in drawing units: PDSize when positive, else a share of the smaller
  /// visible extent of the render context's view (5 % for 0, |PDSize| % below 0); PDSize's
  /// absolute value in drawing units when the context has no usable projection.
  static double SymbolScale(const TRenderContextInfo& rci, double aPDSize);

 protected:
  TPoint3D Fp1;
  double FAngle;
};

}  // namespace cad::entities
