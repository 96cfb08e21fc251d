#pragma once
// What the two polyline kinds share: picks on the projected chain of virtual points (with
// its copy lifted by the thickness) and the snap candidates of their vertices.

#include "cad/entities/cad_entity.h"
#include "core/geometry/vertex_list.h"

#include <functional>
#include <vector>

namespace cad::entities {

/// Inside or on the edge of the base polygon of a closed chain of more than two points, then
/// with a thickness of the top polygon and of the wall quadrilaterals (closing wall too).
bool ChainContainsPoint(const std::vector<TPoint>& aBase, const std::vector<TPoint>& aTop, bool aClosed, bool aThick,
                        const TPoint& aPoint);
/// Every screen point in the normalised rectangle, edges included; true for none.
bool ChainInsideRect(const std::vector<TPoint>& aScreen, const TPoint& RectP1, const TPoint& RectP2);
/// With OSMode bit 1 the vertex points, then their lifts by aLift (when not 0); with bit 2
/// the mid points of straight segments (the closing one when closed), each followed by its
/// lift.
/// The local points on the screen through aMatrix (the entity's and the context's); empty
/// without a projection.
std::vector<TPoint> ProjectChain(const TFangContextInfo& FCI, const core::Matrix& aMatrix,
                                 const core::TPointList& aPoints);
/// A segment between consecutive screen points (and from the last to the first when closed)
/// touches the rectangle.
bool ChainTouchesRect(const std::vector<TPoint>& aScreen, bool aClosed, const TPoint& RectP1, const TPoint& RectP2);
/// Inside or on the edge of the polygon of the screen points.
bool PolygonContainsPoint(const std::vector<TPoint>& aScreen, const TPoint& aPoint);
void OfferVertexSnaps(const core::TVertexList& aVertices, bool aClosed, int aOSMode, double aLift,
                      const std::function<void(const TPoint3D& aLocal, int aFlag)>& aOffer);

}  // namespace cad::entities
