#pragma once
// The axis cross drawn in a corner of a CAD view: three arrows with camera-facing letters.
// It turns with the scene but keeps its size in pixels and its place on the screen whatever
// the zoom. Its entities live in a document of its own; the decorated (parent) document's
// view lends the rotation.

#include "cad/document/cad_document.h"
#include "core/base/enums.h"
#include "core/geometry/point3d.h"

#include <memory>
#include <string>

namespace anchor::graphics {

class TCoordinateAxes {
 public:
  SUITE_NESTED_ENUM(TDrawPosition, dpTopLeft, dpTopCenter, dpTopRight, dpCenterLeft, dpCenter, dpCenterRight,
                    dpBottomLeft, dpBottomCenter, dpBottomRight)

  /// Name of the group and of the construction that hold the cross.
  static constexpr char kName[] = "CoordinateAxes_";
  /// Pixels of the cross's box at Scale 1.
  static constexpr double kPixels = 80.0;

  /// Own document with a standard floor, the defaults, then Build.
  explicit TCoordinateAxes(cad::document::TCAD_Document* aCadDocument);
  ~TCoordinateAxes();
  TCoordinateAxes(const TCoordinateAxes&) = delete;
  TCoordinateAxes& operator=(const TCoordinateAxes&) = delete;

  /// (Re)creates the axis entities in the own document.
  void Build();
  /// The own document as an overlay in the frame's viewport; nothing when invisible or when
  /// the viewport has no pixels (a collapsed panel).
  void Render(cad::entities::TRenderContextInfo& RCI, bool RenderSelf, bool RenderChildren);
  /// The letters toward the parent view's camera, turned 180 degrees more: the cross itself
  /// is drawn turned by 180 degrees.
  void RotateTextToCamera();

  /// Stored negated and normalised: with the 180 degree turn of Render each arrow shows its
  /// direction on screen with only the depth mirrored.
  void SetDirectionsArrow(const core::TPoint3D& aDirectionArrowX, const core::TPoint3D& aDirectionArrowY,
                          const core::TPoint3D& aDirectionArrowZ);
  void SetDirectionsText(const core::TPoint3D& aDirectionTextX, const core::TPoint3D& aDirectionTextY,
                         const core::TPoint3D& aDirectionTextZ);
  void SetColorsArrow(int aColorArrowX, int aColorArrowY, int aColorArrowZ);
  void SetColorsText(int aColorTextX, int aColorTextY, int aColorTextZ);
  void SetTexts(const std::string& aTextX, const std::string& aTextY, const std::string& aTextZ);
  void SetEnableLightning(bool aEnableLightningArrows, bool aEnableLightningTexts);
  void SetVisibility(bool aVisibleX, bool aVisibleY, bool aVisibleZ, bool aRebuild);

  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  double Scale() const { return FScale; }
  void SetScale(double aValue) { FScale = aValue; }
  TDrawPosition Position() const { return FPosition; }
  void SetPosition(TDrawPosition aValue) { FPosition = aValue; }

  cad::document::TCAD_Document& CadDocument() const { return *FCadDocument; }
  cad::document::TCAD_Document* ParentCadDocument() const { return FParentCadDocument; }
  const core::TPoint3D& DirectionArrowX() const { return FDirectionArrowX; }
  const core::TPoint3D& DirectionArrowY() const { return FDirectionArrowY; }
  const core::TPoint3D& DirectionArrowZ() const { return FDirectionArrowZ; }

  /// The placement Render uses for a viewport of cx x cy pixels: the translation in
  /// normalised device coordinates and the scales.
  struct TPlacement {
    double X = 0.0, Y = 0.0;
    double ScaleX = 0.0, ScaleY = 0.0, ScaleZ = 0.0;
  };
  TPlacement Placement(int cx, int cy) const;

 private:
  void AddAxis(const core::TPoint3D& a, const core::TPoint3D& t, int aColorArrow, int aColorText,
               const std::string& aText);
  /// The parent view's drawing orientation (its root object's matrix); the identity without a view.
  core::Matrix ParentOCS() const;

  cad::document::TCAD_Document* FParentCadDocument;
  std::unique_ptr<cad::document::TCAD_Document> FCadDocument;
  bool FVisible = true;
  double FScale = 1.0;
  TDrawPosition FPosition = TDrawPosition::dpBottomLeft;
  core::TPoint3D FDirectionArrowX, FDirectionArrowY, FDirectionArrowZ;
  core::TPoint3D FDirectionTextX{core::UnitZ3D}, FDirectionTextY{core::UnitZ3D}, FDirectionTextZ{core::UnitZ3D};
  int FColorArrowX = 1, FColorArrowY = 3, FColorArrowZ = 5;
  int FColorTextX = 7, FColorTextY = 7, FColorTextZ = 7;
  std::string FTextX = "x", FTextY = "y", FTextZ = "z";
  bool FEnableLightningArrows = true;
  bool FEnableLightningTexts = false;
  bool FVisibleX = true, FVisibleY = true, FVisibleZ = true;
};

}  // namespace anchor::graphics
