#pragma once
// The colour palette of the colour indices (0 by block, 1..255 colours, 256 by layer) and the
// document's colour table: shared, use-counted colour entries whose colour is the emission of
// their front and back face records. Entities hold the entry they took with BeginUse, never
// its index: releasing an entry moves every later one down an index.

#include "cad/entities/glqrt_objects.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace cad::document {

/// Windows colour values: red in the low byte, then green, then blue.
extern const std::array<TColor, 257> kCADPalette;

/// The colour between aColor1 (weight 0) and aColor2 (weight 255), channel by channel, rounded
/// to the nearest integer with halves to even; only the weight's low byte counts.
TColor BlendColors(TColor aColor1, TColor aColor2, int aWeight);

class TQRTCADColors;

class TQRTCADColor : public entities::TGLQRTSceneObject {
 public:
  TQRTCADColor(TQRTCADColors* aOwnerList, bool aRefCountDeletion);
  std::string ClassName() const override { return "TQRTCADColor"; }

  const entities::TGLQRTFaceProperties& FrontProperties() const { return *FFrontProperties; }
  const entities::TGLQRTFaceProperties& BackProperties() const { return *FBackProperties; }
  /// Copies into the owned record.
  void SetFrontProperties(const entities::TGLQRTFaceProperties& aValue) { FFrontProperties->Assign(aValue); }
  void SetBackProperties(const entities::TGLQRTFaceProperties& aValue) { FBackProperties->Assign(aValue); }
  /// The emission of both face records.
  void SetColor(TColor aColor);
  /// The front-face emission as a Windows colour value.
  TColor Color() const { return FFrontProperties->Emission().AsWinColor(); }

  bool RefCountDeletion() const { return FRefCountDeletion; }
  int RefCount() const { return FRefCount; }
  TQRTCADColors* OwnerList() const { return FOwnerList; }

 private:
  friend class TQRTCADColors;
  bool FRefCountDeletion;
  int FRefCount = 0;
  TQRTCADColors* FOwnerList;
  std::unique_ptr<entities::TGLQRTFaceProperties> FFrontProperties;
  std::unique_ptr<entities::TGLQRTFaceProperties> FBackProperties;
};

class TQRTCADColors {
 public:
  /// The default entry, then the 257 palette colours in index order (never released).
  TQRTCADColors();
  ~TQRTCADColors();
  TQRTCADColors(const TQRTCADColors&) = delete;
  TQRTCADColors& operator=(const TQRTCADColors&) = delete;

  int AddColor(std::unique_ptr<TQRTCADColor> aEntry);
  int AddColor(TColor aColor, bool aRefCountDeletion);
  /// The first entry of that colour, else a new one with the release flag.
  int AddOrGetColor(TColor aColor, bool aRefCountDeletion);
  /// The entry at aIndex, or the default entry for -1 or an index outside the table; its use
  /// count is raised.
  TQRTCADColor& BeginUse(int aIndex);
  /// Lowers the use count (never below 0); an entry with the release flag dies at 0.
  void EndUse(TQRTCADColor& aEntry);
  /// -1 is the default entry; another index outside the table does nothing.
  void EndUse(int aIndex);

  int Count() const { return static_cast<int>(FList.size()); }
  TQRTCADColor& Item(int aIndex) const { return *FList.at(static_cast<std::size_t>(aIndex)); }
  int IndexOf(const TQRTCADColor& aEntry) const;
  TQRTCADColor& StdColor() const { return *FStdColor; }

 private:
  std::vector<std::unique_ptr<TQRTCADColor>> FList;
  std::unique_ptr<TQRTCADColor> FStdColor;
};

}  // namespace cad::document
