#pragma once
// The box (three ranges) that a view zooms to and that the document keeps as its drawing
// limits.

#include "core/geometry/cube_points.h"

#include <cmath>

namespace cad::document {

class TCAD_ViewDimension {
 public:
  double Min() const { return FMin; }
  double Max() const { return FMax; }
  void Init(double AMax, double AMin) {
    FMax = AMax;
    FMin = AMin;
  }
  void Assign(const TCAD_ViewDimension& Source) { Init(Source.FMax, Source.FMin); }
  /// Bounds included.
  bool Contains(double aValue) const { return aValue >= FMin && aValue <= FMax; }

 private:
  double FMin = 0.0;
  double FMax = 0.0;
};

class TCAD_ViewDimensions {
 public:
  const TCAD_ViewDimension& X() const { return FXDimension; }
  const TCAD_ViewDimension& Y() const { return FYDimension; }
  const TCAD_ViewDimension& Z() const { return FZDimension; }
  void Init(double XMax, double YMax, double ZMax, double XMin, double YMin, double ZMin) {
    FXDimension.Init(XMax, XMin);
    FYDimension.Init(YMax, YMin);
    FZDimension.Init(ZMax, ZMin);
  }
  void Assign(const TCAD_ViewDimensions& Source) {
    FXDimension.Assign(Source.FXDimension);
    FYDimension.Assign(Source.FYDimension);
    FZDimension.Assign(Source.FZDimension);
  }
  /// The eight corners: x by bit 0 of the index, y by bit 1, z by bit 2 (0 the minimum).
  core::TCubePoints GetCubePoints() const {
    core::TCubePoints cube;
    cube.Initialize({FXDimension.Min(), FYDimension.Min(), FZDimension.Min()},
                    {FXDimension.Max(), FYDimension.Max(), FZDimension.Max()});
    return cube;
  }
  /// The orthogonal zoom scale at which the box fills a Width x Height window: its longer
  /// visible side maps to 100 units; 1 for a box without x and y extent.
  double CalculateScaleFromLimits(int Width, int Height) const {
    return GetCubePoints().CalculateScaleFromCubePoints(Width, Height);
  }
  /// The factor that fits the corners, projected by CAD2Screen, into the window, less the
  /// 5 % margin; 1 for a box without x and y extent.
  double CalculateScaleFromLimitsPerspective(int Width, int Height, const core::coord_convert& CAD2Screen,
                                             const core::Matrix& OCS) const {
    return std::fabs(GetCubePoints().CalculateScaleFromCubePointsPerspective(Width, Height, CAD2Screen, OCS));
  }

 private:
  TCAD_ViewDimension FYDimension, FXDimension, FZDimension;
};

}  // namespace cad::document
