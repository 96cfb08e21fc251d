#pragma once
// The box (three ranges) that a view zooms to and that the document keeps as its drawing
// limits.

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

 private:
  TCAD_ViewDimension FYDimension, FXDimension, FZDimension;
};

}  // namespace cad::document
