#pragma once
// The construction line: a ray of a chosen length centred on its point, seen but never picked.

#include "cad/entities/cad_line.h"

#include <utility>

namespace cad::entities {

class TXLine_ : public TRay_ {
 public:
  static constexpr std::uint8_t kKind = 37;

  /// p_2 is the direction and is stored normalised.
  TXLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, const TPoint3D& p_1,
          const TPoint3D& p_2, std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
          std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TXLine_"; }

  /// The line's values and the length.
  void Assign(const TGLPersistent& Source) override;
  /// Length long, centred on P1; with a thickness a closed rectangle.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Nothing: the extents stay dirty, so the line widens no box and zoom to all ignores it.
  void RebuildExtents() override {}
  void Move_(const TPoint3D&) override {}
  /// Never picked: it has no extents box to be inside of.
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override { return false; }
  int SortOrder() const override { return 21; }
  /// The ray's; the length, which the ray's Assign leaves, is copied here.
  const TEntityXMLLayout& XMLLayout() const override;

  const TPoint3D& CalculatedP1() const { return FCalculatedP1; }
  /// The drawn segment's ends: Length long, centred on P1.
  std::pair<TPoint3D, TPoint3D> DrawnSegment() const {
    const TPoint3D d = FP2 * (FLength / 2.0);
    return {FP1 - d, FP1 + d};
  }

 private:
  TPoint3D FCalculatedP1;
};

}  // namespace cad::entities
