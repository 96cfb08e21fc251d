// The intersection snap of every kind that meets others: which pair routine serves which
// partner class, the most derived classes first.

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_intersections.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwcircle.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_polyline.h"

namespace cad::entities {

namespace {

// Yields null when the entity is not a T, but also accepts classes derived from T. The callers
// therefore test the derived class before its base; a swapped order would send an entity to the
// wrong pair routine.
template <class T>
const T* As(const TCAD_Entity& aEntity) {
  return dynamic_cast<const T*>(&aEntity);
}

}  // namespace

// The callback adds the meeting points of this line and the partner to L and answers whether there
// were any; a partner class without a branch answers false.
bool TLine_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, true, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    if (As<TRay_>(E)) return false;  // a ray's second point is a direction
    if (const auto* line = As<TLine_>(E)) {
      TPoint3D pt;
      if (!Intersect_Line_Line(*this, *line, pt, true, M)) return false;
      // This routine delivers a single point, so it is added here, and only on success; the other
      // routines receive L itself.
      L.Add(pt);
      return true;
    }
    if (const auto* face = As<T3DFace_>(E)) return Intersect_Line_3DFace(*this, *face, L, true, M);
    // An ellipse is also an arc, and an arc also a circle, so these tests must run in this order:
    // with TCircle_ first, an arc would be met as a full circle.
    if (const auto* ellipse = As<TEllipse_>(E)) return Intersect_Line_Ellipse(*this, *ellipse, L, true, M);
    if (const auto* arc = As<TArc_>(E)) return Intersect_Line_Arc(*this, *arc, L, true, M);
    if (const auto* disc = As<TDisc_>(E)) return Intersect_Line_Disc(*this, disc->Fields(), L, true, M);
    if (const auto* lwc = As<TLWCircle_>(E)) return Intersect_Line_LWCircle(*this, lwc->Fields(), L, true, M);
    if (const auto* circle = As<TCircle_>(E)) return Intersect_Line_Circle(*this, *circle, L, true, M);
    if (const auto* lw = As<TLWPolyline_>(E)) return Intersect_Line_LWPolyline(*this, *lw, L, true, M);
    if (const auto* poly = As<TPolyline_>(E)) return Intersect_Line_Polyline(*this, *poly, L, true, M);
    return false;
  });
}

// Has no branch for lines: that pair is served from the line's side, in TLine_::IsIntersection.
bool TCircle_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, true, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    if (const auto* ellipse = As<TEllipse_>(E)) return Intersect_Circle_Ellipse(*this, *ellipse, L, M);
    if (const auto* arc = As<TArc_>(E)) return Intersect_Circle_Arc(*this, *arc, L, M);
    // Discs are turned away before the circle tests below can accept them.
    if (As<TDisc_>(E)) return false;
    if (const auto* lwc = As<TLWCircle_>(E)) return Intersect_LWCircle_Circle(lwc->Fields(), *this, L, M);
    if (const auto* circle = As<TCircle_>(E)) return Intersect_Circle_Circle(*this, *circle, L, M);
    if (const auto* lw = As<TLWPolyline_>(E)) return Intersect_Circle_LWPolyline(*this, *lw, L, M);
    if (const auto* poly = As<TPolyline_>(E)) return Intersect_Circle_Polyline(*this, *poly, L, M);
    if (const auto* face = As<T3DFace_>(E)) return Intersect_Circle_3DFace(*this, *face, L, M);
    return false;
  });
}

// A full circle finds no branch here, because TCircle_::IsIntersection covers that pair.
bool TArc_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, false, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    // The arc is handed over as the circle it derives from. The ellipse test comes first, since an
    // ellipse would also pass as TArc_.
    if (const auto* ellipse = As<TEllipse_>(E)) return Intersect_Circle_Ellipse(*this, *ellipse, L, M);
    if (const auto* arc = As<TArc_>(E)) return Intersect_Arc_Arc(*this, *arc, L, M);
    if (const auto* face = As<T3DFace_>(E)) return Intersect_Arc_3DFace(*this, *face, L, M);
    if (const auto* poly = As<TPolyline_>(E)) return Intersect_Arc_Polyline(*this, *poly, L, M);
    return false;
  });
}

bool TEllipse_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, false, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    // Two ellipses yield no snap point either. Both refusals must precede the TCircle_ test, which
    // an ellipse would pass.
    if (As<TEllipse_>(E) || As<TLWCircle_>(E)) return false;  // light-weight circles meet no ellipse
    // Circles and arcs (an arc is a circle) meet the ellipse as they do from their side.
    if (const auto* circle = As<TCircle_>(E)) return Intersect_Circle_Ellipse(*circle, *this, L, M);
    if (const auto* face = As<T3DFace_>(E)) return Intersect_Ellipse_3DFace(*this, *face, L, M);
    if (const auto* poly = As<TPolyline_>(E)) return Intersect_Ellipse_Polyline(*this, *poly, L, M);
    return false;
  });
}

// Only polylines are met here; lines, circles, arcs, ellipses and faces each have a polyline
// branch of their own.
bool TPolyline_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, false, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    const auto* poly = As<TPolyline_>(E);
    // The null test guards the dereference and turns any other partner into a plain false.
    return poly && Intersect_Polyline_Polyline(*poly, *this, L, M);
  });
}

// Answers for its own class alone; lines, circles and faces bring their own branch for
// light-weight polylines.
bool TLWPolyline_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, true, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    const auto* lw = As<TLWPolyline_>(E);
    return lw && Intersect_LWPolyline_LWPolyline(*lw, *this, L, M);
  });
}

// Lines, circles, arcs and ellipses handle a face from their side. Both polyline kinds have no
// face branch, so those pairs are found only when the face is the one asked.
bool T3DFace_::IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  return SnapIntersections(P, inx, FCI, Fangresult, false, [this](TCAD_Entity& E, core::TPoint3DList& L, const TPairPlacement& M) {
    if (const auto* face = As<T3DFace_>(E)) return Intersect_3DFace_3DFace(*face, *this, L, M);
    if (const auto* lw = As<TLWPolyline_>(E)) return Intersect_3DFace_LWPolyline(*this, *lw, L, M);
    if (const auto* poly = As<TPolyline_>(E)) return Intersect_3DFace_Polyline(*this, *poly, L, M);
    return false;
  });
}

}  // namespace cad::entities
