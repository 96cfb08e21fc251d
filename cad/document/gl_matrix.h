#pragma once
// The matrices of the GL fixed-function pipeline in the kit's row-vector form. A core::Matrix
// read row by row is the GL element order, so the same values go to GL and to the screen
// projections computed in C++.

#include "core/geometry/matrix.h"
#include "core/geometry/point3d.h"

#include <array>

namespace cad::document {

using TGLViewport = std::array<int, 4>;  // x, y, width, height

core::Matrix MatrixFromGL(const double* m);
void MatrixToGL(const core::Matrix& aMatrix, double* m);

/// The inverse in full precision; false (aResult untouched) for a singular matrix.
bool InvertMatrix(const core::Matrix& aMatrix, core::Matrix& aResult);

/// glRotate: angle in degrees, counter-clockwise about the axis (x, y, z), which need not be
/// normalised; a zero axis gives the identity.
core::Matrix GLRotationMatrix(double angle, double x, double y, double z);
/// glOrtho and glFrustum.
core::Matrix GLOrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
core::Matrix GLFrustumMatrix(double left, double right, double bottom, double top, double zNear, double zFar);

/// Eye coordinates to window coordinates (pixels from the lower left, depth 0..1); a point
/// on or behind the eye plane of a perspective projection (w <= 0) gives NaN coordinates.
core::TPoint3D EyeToWindow(const core::TPoint3D& aEye, const core::Matrix& aProjection,
                           const TGLViewport& aViewport);
/// The inverse for a window point with depth z in 0..1; NaN when the projection is singular.
core::TPoint3D WindowToEye(const core::TPoint3D& aWindow, const core::Matrix& aProjection,
                           const TGLViewport& aViewport);

}  // namespace cad::document
