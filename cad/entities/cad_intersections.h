#pragma once
// Where two drawing entities meet: each pair is brought into world coordinates (with the block
// placement of entities that belong to a block), cut into pieces (straight segments, circles,
// arcs, bulge arcs) and handed to the core routines of cad/geometry. Every routine appends
// world points to the caller's list and answers whether it found some; the entities are only
// read. The intersection snaps of the kinds choose the routine by the partner's class.

#include "core/geometry/matrix.h"
#include "core/geometry/point3d_list.h"

#include <optional>

namespace cad::entities {

class TCAD_Entity;
class TLine_;
class TCircle_;
class TArc_;
class TEllipse_;
class TPolyline_;
class TLWPolyline_;
class T3DFace_;

/// Where the two members of a pair stand in the drawing. A member without a matrix of its own
/// takes its list's block matrix when it lies in a block list, else none. A block reference
/// passes the matrix of its (nested) placement here for the entities of its block; the
/// extrusion is carried through the matrix as the difference of two transformed points.
struct TPairPlacement {
  std::optional<core::Matrix> First;
  std::optional<core::Matrix> Second;
};

/// What a plane entity hands over: a point of the plane in its OCS and the plane's normal.
struct TPlaneFields {
  core::TPoint3D P1;
  core::TPoint3D Normal{0.0, 0.0, 1.0};
};

/// What a light-weight circle or a disc hands over: the centre in the OCS of its extrusion, the
/// extrusion, the (outer) radius and a disc's inner radius. Its block matrix comes through the
/// pair placement.
struct TCircleFields {
  core::TPoint3D P1;
  core::TPoint3D Extrusion{0.0, 0.0, 1.0};
  double Radius = 0.0;
  double InnerRadius = 0.0;
};

/// The block matrix an entity is placed by: aOverride when set, else its list's matrix when the
/// list is a block list, else none.
std::optional<core::Matrix> PlacementOf(const TCAD_Entity& aEntity, const std::optional<core::Matrix>& aOverride);

// Lines, circles and arcs. A circle partner may be an arc or an ellipse only where the name says
// so; the circle routines read centre, extrusion and radius alone.
bool Intersect_Line_Line(const TLine_& A, const TLine_& B, core::TPoint3D& Pt, bool Segment,
                         const TPairPlacement& aPlace = {});
bool Intersect_Line_Circle(const TLine_& A, const TCircle_& B, core::TPoint3DList& List, bool Segment,
                           const TPairPlacement& aPlace = {});
bool Intersect_Line_Arc(const TLine_& A, const TArc_& B, core::TPoint3DList& List, bool Segment,
                        const TPairPlacement& aPlace = {});
bool Intersect_Circle_Circle(const TCircle_& A, const TCircle_& B, core::TPoint3DList& List,
                             const TPairPlacement& aPlace = {});
bool Intersect_Circle_Arc(const TCircle_& A, const TArc_& B, core::TPoint3DList& List,
                          const TPairPlacement& aPlace = {});
bool Intersect_Arc_Arc(const TArc_& A, const TArc_& B, core::TPoint3DList& List, const TPairPlacement& aPlace = {});

// The kinds that hand over their fields (planes, light-weight circles, discs).
/// A line lying in the plane yields its start point; with Segment only a crossing between the
/// line's ends counts.
bool Intersect_Line_Plane(const TLine_& A, const TPlaneFields& B, core::TPoint3DList& List, bool Segment,
                          const TPairPlacement& aPlace = {});
bool Intersect_Line_LWCircle(const TLine_& A, const TCircleFields& B, core::TPoint3DList& List, bool Segment,
                             const TPairPlacement& aPlace = {});
/// The outer circle; only when that yields nothing the inner one.
bool Intersect_Line_Disc(const TLine_& A, const TCircleFields& B, core::TPoint3DList& List, bool Segment,
                         const TPairPlacement& aPlace = {});
bool Intersect_LWCircle_LWCircle(const TCircleFields& A, const TCircleFields& B, core::TPoint3DList& List,
                                 const TPairPlacement& aPlace = {});
bool Intersect_LWCircle_Circle(const TCircleFields& A, const TCircle_& B, core::TPoint3DList& List,
                               const TPairPlacement& aPlace = {});

// Polylines (light-weight ones at their elevation), faces and ellipses.
bool Intersect_Line_LWPolyline(const TLine_& A, const TLWPolyline_& B, core::TPoint3DList& List, bool Segment,
                               const TPairPlacement& aPlace = {});
bool Intersect_Line_Polyline(const TLine_& A, const TPolyline_& B, core::TPoint3DList& List, bool Segment,
                             const TPairPlacement& aPlace = {});
bool Intersect_Line_3DFace(const TLine_& A, const T3DFace_& B, core::TPoint3DList& List, bool Segment,
                           const TPairPlacement& aPlace = {});
bool Intersect_Circle_LWPolyline(const TCircle_& A, const TLWPolyline_& B, core::TPoint3DList& List,
                                 const TPairPlacement& aPlace = {});
bool Intersect_Circle_Polyline(const TCircle_& A, const TPolyline_& B, core::TPoint3DList& List,
                               const TPairPlacement& aPlace = {});
bool Intersect_Circle_3DFace(const TCircle_& A, const T3DFace_& B, core::TPoint3DList& List,
                             const TPairPlacement& aPlace = {});
bool Intersect_Arc_Polyline(const TArc_& A, const TPolyline_& B, core::TPoint3DList& List,
                            const TPairPlacement& aPlace = {});
bool Intersect_Arc_3DFace(const TArc_& A, const T3DFace_& B, core::TPoint3DList& List,
                          const TPairPlacement& aPlace = {});
bool Intersect_3DFace_3DFace(const T3DFace_& A, const T3DFace_& B, core::TPoint3DList& List,
                             const TPairPlacement& aPlace = {});
bool Intersect_3DFace_LWPolyline(const T3DFace_& A, const TLWPolyline_& B, core::TPoint3DList& List,
                                 const TPairPlacement& aPlace = {});
bool Intersect_3DFace_Polyline(const T3DFace_& A, const TPolyline_& B, core::TPoint3DList& List,
                               const TPairPlacement& aPlace = {});
bool Intersect_Polyline_Polyline(const TPolyline_& A, const TPolyline_& B, core::TPoint3DList& List,
                                 const TPairPlacement& aPlace = {});
/// Both chains at their vertices' own z (the elevation is not applied between two of them).
bool Intersect_LWPolyline_LWPolyline(const TLWPolyline_& A, const TLWPolyline_& B, core::TPoint3DList& List,
                                     const TPairPlacement& aPlace = {});

/// The line projected onto the ellipse's plane meets the whole ellipse (its parameter range is
/// not applied); with Segment only between the line's ends.
bool Intersect_Line_Ellipse(const TLine_& A, const TEllipse_& B, core::TPoint3DList& List, bool Segment,
                            const TPairPlacement& aPlace = {});
/// Each segment as it is drawn (bulges as arcs, OCS, elevation, block matrix) within its ends,
/// on the ellipse's drawn range.
bool Intersect_Ellipse_Polyline(const TEllipse_& A, const TPolyline_& B, core::TPoint3DList& List,
                                const TPairPlacement& aPlace = {});
bool Intersect_Ellipse_3DFace(const TEllipse_& A, const T3DFace_& B, core::TPoint3DList& List,
                              const TPairPlacement& aPlace = {});
/// A circle or arc (on its range) and an ellipse (on its range) in one plane; curves in
/// different planes do not meet here.
bool Intersect_Circle_Ellipse(const TCircle_& A, const TEllipse_& B, core::TPoint3DList& List,
                              const TPairPlacement& aPlace = {});

}  // namespace cad::entities
