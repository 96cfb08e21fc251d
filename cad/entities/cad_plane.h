#pragma once
// The plane: a Width x Height rectangle centred on its insertion point in the local XY plane,
// drawn as one quad or as rows of tiles with a repeating texture, optionally without depth
// writes. It snaps to its corners and edge midpoints.

#include "cad/entities/cad_point.h"

#include <array>

namespace cad::entities {

SUITE_ENUM(TPlaneStyle, psSingleQuad, psTileTexture)
using TPlaneStyles = core::EnumSet<TPlaneStyle>;

/// A window rectangle in pixels, y growing downwards.
struct TScreenRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TScreenRect&, const TScreenRect&) = default;
};

class TPlane_ : public TPoint_ {
 public:
  static constexpr std::uint8_t kKind = 34;

  TPlane_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
          const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
          std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TPlane_"; }

  /// Zero tile counts draw one tile (the stored counts stay).
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The four corners in the world.
  void RebuildExtents() override;
  /// The point's values, then from a plane its ten values.
  void Assign(const TGLPersistent& Source) override;
  /// The pick square or the inside, then corners (OSMode 1) and edge midpoints (2).
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// An edge of the outline touches the rectangle; the inside does not count.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override {
    return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
  }
  int SortOrder() const override { return 70; }
  /// The point's fields, then the plane's values.
  const TEntityXMLLayout& XMLLayout() const override;

  /// The window rectangle the plane covers in the frame of aRci: through the matrix of the
  /// view being rendered (none: the world as it stands) and the context's scene buffer; the
  /// empty rectangle without a buffer.
  TScreenRect ScreenRect(const TRenderContextInfo& aRci);

  float Width() const { return FWidth; }
  void SetWidth(float aValue) { SetPlaneField(FWidth, aValue); }
  float Height() const { return FHeight; }
  void SetHeight(float aValue) { SetPlaneField(FHeight, aValue); }
  float XOffset() const { return FXOffset; }
  void SetXOffset(float aValue) { SetPlaneField(FXOffset, aValue); }
  float YOffset() const { return FYOffset; }
  void SetYOffset(float aValue) { SetPlaneField(FYOffset, aValue); }
  float XScope() const { return FXScope; }
  /// At most 1.
  void SetXScope(float aValue) { SetScope(FXScope, aValue); }
  float YScope() const { return FYScope; }
  void SetYScope(float aValue) { SetScope(FYScope, aValue); }
  std::uint32_t XTiles() const { return FXTiles; }
  void SetXTiles(std::uint32_t aValue) { SetPlaneField(FXTiles, aValue); }
  std::uint32_t YTiles() const { return FYTiles; }
  void SetYTiles(std::uint32_t aValue) { SetPlaneField(FYTiles, aValue); }
  TPlaneStyles Style() const { return FStyle; }
  void SetStyle(TPlaneStyles aValue) { SetPlaneField(FStyle, aValue); }
  bool NoZWrite() const { return FNoZWrite; }
  void SetNoZWrite(bool aValue) { FNoZWrite = aValue; }

 protected:
  /// The outline corners (-hw, hh), (hw, hh), (hw, -hh), (-hw, -hh) in local coordinates.
  std::array<TPoint3D, 4> Outline() const;

 private:
  /// Stores a different value and rebuilds the display list; no data-change notice.
  template <class V>
  void SetPlaneField(V& aField, const V& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    NotifyChange(this);
  }
  void SetScope(float& aField, float aValue);
  float FXOffset = 0.0f;
  float FYOffset = 0.0f;
  float FXScope = 0.1f;
  float FYScope = 0.1f;
  float FWidth = 0.0f;
  float FHeight = 0.0f;
  std::uint32_t FXTiles = 1;
  std::uint32_t FYTiles = 1;
  TPlaneStyles FStyle{TPlaneStyle::psSingleQuad, TPlaneStyle::psTileTexture};
  bool FNoZWrite = false;
};

}  // namespace cad::entities
