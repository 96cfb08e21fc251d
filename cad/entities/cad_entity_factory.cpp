// The kit's factory table: one entry per kind number that NewItem and the readers recreate.
// Each entity class adds its entry here when it lands; numbers without a class stay null.
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_dimension.h"
#include "cad/entities/cad_dimension_angular.h"
#include "cad/entities/cad_dimension_linear.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_hatch.h"
#include "cad/entities/cad_leader.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwcircle.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_xline.h"
#include "cad/entities/cad_mesh.h"
#include "cad/entities/cad_plane.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/cad_polyline.h"
#include "cad/entities/cad_shadow_plane.h"
#include "cad/entities/cad_round_arrow.h"
#include "cad/entities/cad_spline.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/cad_viewport.h"

namespace cad::entities {

// Builds the table that turns a kind number into the function creating that kind. The 256 slots
// match the range of the std::uint8_t in which an entity keeps its kind, so such a value is always
// a valid index. Only function addresses are stored; no entity is created here.
std::array<TEntityFactory, 256> BuiltInEntityFactories() {
  // The empty braces value-initialise the slots, and that is what leaves the kinds not assigned
  // below null. A caller must therefore test a slot before calling it.
  std::array<TEntityFactory, 256> table{};
  // Each class supplies its own index: a class whose kKind is 9 fills table[9]. The order of these
  // lines is free only while the kinds differ; with two equal kinds the later assignment would
  // silently replace the earlier one.
  table[TPoint_::kKind] = &TPoint_::NewNeutral;
  table[TLine_::kKind] = &TLine_::NewNeutral;
  table[TRay_::kKind] = &TRay_::NewNeutral;
  table[TCircle_::kKind] = &TCircle_::NewNeutral;
  table[TArc_::kKind] = &TArc_::NewNeutral;
  table[TEllipse_::kKind] = &TEllipse_::NewNeutral;
  table[T3DFace_::kKind] = &T3DFace_::NewNeutral;
  table[TSolid_::kKind] = &TSolid_::NewNeutral;
  table[THatch_::kKind] = &THatch_::NewNeutral;
  table[TLWPolyline_::kKind] = &TLWPolyline_::NewNeutral;
  table[TPolyline_::kKind] = &TPolyline_::NewNeutral;
  table[TRoundArrow_::kKind] = &TRoundArrow_::NewNeutral;
  table[TArrow_::kKind] = &TArrow_::NewNeutral;
  table[TText_::kKind] = &TText_::NewNeutral;
  table[TAttrib_::kKind] = &TAttrib_::NewNeutral;
  table[TAttdef_::kKind] = &TAttdef_::NewNeutral;
  table[TMText_::kKind] = &TMText_::NewNeutral;
  table[TInsert_::kKind] = &TInsert_::NewNeutral;
  table[TDimensionAligned_::kKind] = &TDimensionAligned_::NewNeutral;
  table[TDimensionLinear_::kKind] = &TDimensionLinear_::NewNeutral;
  table[TDimensionAngular_::kKind] = &TDimensionAngular_::NewNeutral;
  table[TPolyface_mesh_::kKind] = &TPolyface_mesh_::NewNeutral;
  table[TPolygon_mesh_::kKind] = &TPolygon_mesh_::NewNeutral;
  table[TSpline_::kKind] = &TSpline_::NewNeutral;
  table[TLeader_::kKind] = &TLeader_::NewNeutral;
  table[TViewport_::kKind] = &TViewport_::NewNeutral;
  table[TPlane_::kKind] = &TPlane_::NewNeutral;
  table[TShadowPlane_::kKind] = &TShadowPlane_::NewNeutral;
  table[TSphere_::kKind] = &TSphere_::NewNeutral;
  table[TXLine_::kKind] = &TXLine_::NewNeutral;
  table[TLWCircle_::kKind] = &TLWCircle_::NewNeutral;
  table[TDisc_::kKind] = &TDisc_::NewNeutral;
  // Returned by value, so a caller can change its table without affecting what the next call
  // returns.
  return table;
}

}  // namespace cad::entities
