#pragma once
// Conversions between the kit's double-precision geometry and the single-precision types of the
// scene graph, and the two routines that derive a coordinate frame from a matrix or from an
// extrusion direction. None of them raises.

#include "core/geometry/matrix.h"
#include "core/geometry/point3d.h"

namespace cad::geometry {

using core::Matrix;
using core::TPoint3D;

/// The scene graph's 4x4 single matrix, same row and column order as Matrix.
struct TMatrix4f {
  float val[4][4]{};
  friend bool operator==(const TMatrix4f&, const TMatrix4f&) = default;
};

/// The scene graph's three-single vector.
struct TVector3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const TVector3f&, const TVector3f&) = default;
};

/// Inverts in single precision by adjugate and determinant; |determinant| below 1e-40 gives the
/// identity, as the scene graph's inversion does.
void InvertMatrix4f(TMatrix4f& M);

void MatrixToSingle(const Matrix& aMatrix, TMatrix4f& aResult);
void MatrixFromSingle(const TMatrix4f& aMatrix, Matrix& aResult);
void MatrixCopy(const Matrix& aSource, Matrix& aDest);
void PointToSingleVector(const TPoint3D& aPoint, TVector3f& aResult);
void SingleVectorToPoint(const TVector3f& aVector, TPoint3D& aResult);
void PointCopy(const TPoint3D& aSource, TPoint3D& aDest);

/// The world Z (X) axis carried through the single-precision inverse of M as a point (the
/// inverse's translation is added), normalised; the plain axis should anything fail.
void WorldZAxisInMatrixFrame(const Matrix& M, TPoint3D& aResult);
void WorldXAxisInMatrixFrame(const Matrix& M, TPoint3D& aResult);

/// The object coordinate system of the extrusion direction N by the arbitrary-axis rule: M holds
/// Ax, Ay and N (not normalised) as rows and maps object to world coordinates, aInverse maps
/// world to object coordinates, and aOcsPoint is P expressed in the object system.
void ArbitraryAxisTransform(const TPoint3D& N, const TPoint3D& P, TPoint3D& aOcsPoint, Matrix& M, Matrix& aInverse);
/// ArbitraryAxisTransform for the point alone.
void ArbitraryAxisPoint(const TPoint3D& N, const TPoint3D& P, TPoint3D& aOcsPoint);

}  // namespace cad::geometry
