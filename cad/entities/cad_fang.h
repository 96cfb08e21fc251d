#pragma once
// The snap and selection records every hit test of an entity receives and updates.

#include "core/geometry/cube_points.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point.h"
#include "core/geometry/point3d.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace cad::entities {

class TCAD_Entity;

/// The snap and selection context of one query.
struct TFangContextInfo {
  /// Side of the pick square in pixels.
  std::uint8_t Fangrectwidth = 0;
  /// The view's projection of a point under an OCS matrix.
  core::coord_convert map_fn;
  /// Applied after the entity's own object-to-world matrix; null counts as identity.
  core::pMatrix OCS = nullptr;
  /// Optional world point of the query.
  const core::TPoint3D* P = nullptr;
  int Tag = 0;
  /// Not collected: the entity being edited.
  const TCAD_Entity* ExcludeEntity = nullptr;
  /// The intersection snap inside a block reference: the placement of the block's entities in
  /// the drawing (the reference's matrix after those of the references it is nested in). Null:
  /// each entity is placed by its own list.
  const core::Matrix* BlockMatrix = nullptr;
};

/// The best snap point so far and the entities under the pick square.
struct TFangResult {
  core::TPoint3D closest_vertex;
  int OsModeFlag = 0;
  /// Squared screen distance in pixels of closest_vertex to the pick point.
  double SquareDistance = std::numeric_limits<double>::max();
  /// Not owning.
  std::vector<TCAD_Entity*> EntityList;
  TCAD_Entity* Entity = nullptr;
};

/// A snap candidate: when its squared screen distance to the search point is strictly below
/// the best so far, it becomes the best (distance, flag and world point) and the answer is
/// true; the caller then sets the result's Entity.
bool Check_closest_vertex(const core::TPoint& aOwnPoint, const core::TPoint& aSearchPoint,
                          TFangResult& aFangResult, int aOsmodeflag, const core::TPoint3D& aPoint);

}  // namespace cad::entities
