/*
 * Holds one constant table of entity classes and answers two questions from it: which class
 * belongs to a kind number, and which row belongs to a class name. Both lookups scan the same
 * array from the front and hand out pointers into it, so results stay valid while the program runs
 * and must not be freed.
 */
#include "cad/entities/cad_entity_kinds.h"

#include <algorithm>
#include <array>

namespace cad::entities {

namespace {

// The size is written out: a row too many fails to compile, while one too few leaves a zeroed row
// at the end. Sort orders need not be unique; TCircle_ and TLWCircle_ share 32.
constexpr std::array<TEntityKindInfo, 36> kKinds{{
    {1, "TPoint_", "TCAD_Entity", 11, false},
    {2, "TLine_", "TCAD_Entity", 20, false},
    {3, "TCircle_", "TQuadricPoint_", 32, false},
    {4, "TArc_", "TCircle_", 34, false},
    {5, "TText_", "TPoint_", 40, false},
    {6, "TAttrib_", "TText_", 3, false},
    {7, "TAttdef_", "TAttrib_", 2, false},
    {8, "TEllipse_", "TArc_", 33, false},
    {9, "TInsert_", "TPoint_", 1, false},
    {12, "TLWPolyline_", "TCAD_Entity", 63, false},
    {13, "T3DFace_", "TCAD_Entity", 50, false},
    {14, "TSolid_", "T3DFace_", 51, false},
    {15, "TPolyface_mesh_", "TPolyline_", 64, false},
    {16, "TPolygon_mesh_", "TPolyline_", 65, false},
    {17, "TMText_", "TText_", 41, false},
    {18, "TRay_", "TLine_", 22, false},
    {19, "TSpline_", "TCAD_Entity", 23, false},
    {20, "THatch_", "TPoint_", 80, false},
    {21, "TPolyline_", "TCAD_Entity", 62, false},
    {24, "TRoundArrow_", "TPoint_", 101, false},
    {25, "TArrow_", "TQuadricPoint_", 100, false},
    {26, "TLight_", "TCAD_Entity", 13, true},
    {27, "TDimensionLinear_", "TDimension_", 92, false},
    {29, "TViewport_", "TCAD_Entity", 110, false},
    {31, "TLeader_", "TCAD_Entity", 42, false},
    {33, "TLensFlare_", "TPoint_", 11, true},
    {34, "TPlane_", "TPoint_", 70, false},
    {35, "TShadowPlane_", "TPlane_", 71, false},
    {36, "TSphere_", "TQuadricPoint_", 12, true},
    {37, "TXLine_", "TRay_", 21, true},
    {38, "TLWCircle_", "TQuadricPoint_", 32, true},
    {39, "TDisc_", "TLWCircle_", 31, true},
    {41, "TDimensionAligned_", "TDimension_", 91, false},
    {42, "TDimensionAngular_", "TDimension_", 90, false},
    {0, "TQuadricPoint_", "TPoint_", 10, false},
    {0, "TDimension_", "TCAD_Entity", 90, false},
}};

}  // namespace

std::span<const TEntityKindInfo> EntityKindTable() { return kKinds; }

const TEntityKindInfo* FactoryKindInfo(std::uint8_t aKind) {
  // The two base rows carry kind 0, so without this test 0 would find TQuadricPoint_ instead of
  // null.
  if (aKind == 0) return nullptr;
  const auto it = std::ranges::find_if(
      kKinds, [aKind](const TEntityKindInfo& k) { return k.Kind == aKind && !k.AddOnly; });
  return it == kKinds.end() ? nullptr : &*it;
}

// Rows of bases and Add-only classes are found here too; the match is exact, trailing underscore
// included.
const TEntityKindInfo* EntityKindInfoOf(std::string_view aClassName) {
  const auto it = std::ranges::find(kKinds, aClassName, &TEntityKindInfo::ClassName);
  return it == kKinds.end() ? nullptr : &*it;
}

}  // namespace cad::entities
