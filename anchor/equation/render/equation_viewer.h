#pragma once
// The public face of the equation renderer: an owner of settings and token tree that works
// out the script sizes, measures, paints with the alignments and renders the pictures the
// report stores (a bitmap with transparency, PNG, and SVG in place of the enhanced metafile).
// The widget over it (equation_viewer_widget.h) only forwards painting and resizing.

#include <functional>
#include <memory>
#include <string>

#include <QByteArray>
#include <QImage>

#include "anchor/equation/equation_settings.h"
#include "anchor/equation/token_classes.h"

namespace anchor::equation::render {

/// A picture: a bitmap, or the bytes of a PNG or SVG file, with its size in device units.
struct TPicture {
  enum class TKind { pkBitmap, pkPng, pkMetafile };
  TKind Kind = TKind::pkBitmap;
  QImage Bitmap;    // pkBitmap: ARGB32, transparent where nothing is drawn
  QByteArray Data;  // pkPng and pkMetafile: the file's bytes
  std::int32_t Width = 0, Height = 0;
  bool Transparent = false;
};

/// Owns a picture and frees it with itself.
class TPictureContainer {
 public:
  TPictureContainer() : FPicture(std::make_unique<TPicture>()) {}
  explicit TPictureContainer(std::unique_ptr<TPicture> aPicture) : FPicture(std::move(aPicture)) {}
  TPicture& GetPicture() const { return *FPicture; }
  TPicture& Picture() const { return *FPicture; }

 private:
  std::unique_ptr<TPicture> FPicture;
};
using IPictureContainer = std::shared_ptr<TPictureContainer>;

/// How the control sits in its parent; alTop/alBottom fix its width, alLeft/alRight its height.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TEquationViewer final : public ISettingsObserver {
 public:
  TEquationViewer();
  /// The viewer above, then a copy of aEquationSettings (ESyntaxError propagates).
  explicit TEquationViewer(const TEquationSettings& aEquationSettings);
  ~TEquationViewer();
  TEquationViewer(const TEquationViewer&) = delete;
  TEquationViewer& operator=(const TEquationViewer&) = delete;

  /// The settings callers edit; every change re-parses, re-measures and invalidates.
  TEquationSettings& Settings() { return *FSettings; }
  void SetSettings(const TEquationSettings& aSettings) { FSettings->Assign(aSettings); }
  TRootToken* RootNode() const { return FRootNode.get(); }

  void NotifySettingsChanged(TSettingProperties aChangedProperties) override;
  /// After loading from a stored form.
  void Loaded();

  /// The formula's size on aTargetCanvas; (0, 0) without a root.
  TEquationSize GetSize(TEquationCanvas& aTargetCanvas);
  /// The size on the 96-dpi reference device.
  TEquationSize GetSize();
  static TEquationSize GetSize(const TEquationSettings& aEquationSettings);
  /// Null fonts keep the defaults.
  static TEquationSize GetSize(const std::string& aFormula, const TEquationFont* aFont, const TEquationFont* aTextFont);

  /// Paints the formula into aClip with the settings' alignments.
  void PaintTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aClip);

  // The control's own state.
  bool Transparent = true;
  bool DoubleBuffered = false;
  bool AutoSize = false;
  std::uint32_t Color = 0xFFFFFF;
  TAlign Align = TAlign::alNone;
  TEquationRect Bounds;  // in the parent
  /// Called whenever the control must be painted again.
  std::function<void()> OnInvalidate;
  /// Called when the control sets its own bounds.
  std::function<void(const TEquationRect&)> OnSetBounds;

  bool CanAutoSize() const { return true; }
  /// A size change is allowed; with AutoSize only to exactly the formula's size.
  bool CanResize(std::int32_t aNewWidth, std::int32_t aNewHeight);
  void AdjustSize();

  std::unique_ptr<TPicture> CreateBitmapPicture();
  std::unique_ptr<TPicture> CreatePngPicture();
  /// SVG recorded on the reference device, exactly the formula's size; text stays text.
  std::unique_ptr<TPicture> CreateMetafilePicture();
  /// The dual-metafile variant: the same picture as CreateMetafilePicture.
  std::unique_ptr<TPicture> CreateGDIPlusMetafilePicture() { return CreateMetafilePicture(); }
  IPictureContainer GetBitmapPicture() { return Contain(CreateBitmapPicture()); }
  IPictureContainer GetPngPicture() { return Contain(CreatePngPicture()); }
  IPictureContainer GetMetafilePicture() { return Contain(CreateMetafilePicture()); }
  IPictureContainer GetGDIPlusMetafilePicture() { return Contain(CreateGDIPlusMetafilePicture()); }

  static std::unique_ptr<TPicture> CreateBitmapPicture(const TEquationSettings& aEquationSettings);
  static std::unique_ptr<TPicture> CreateBitmapPicture(const std::string& aFormula, const TEquationFont* aFont,
                                                       const TEquationFont* aTextFont);
  static IPictureContainer GetBitmapPicture(const TEquationSettings& aEquationSettings);
  static IPictureContainer GetBitmapPicture(const std::string& aFormula, const TEquationFont* aFont,
                                            const TEquationFont* aTextFont);
  static std::unique_ptr<TPicture> CreateMetafilePicture(const TEquationSettings& aEquationSettings);
  static std::unique_ptr<TPicture> CreateMetafilePicture(const std::string& aFormula, const TEquationFont* aFont,
                                                         const TEquationFont* aTextFont);
  static IPictureContainer GetMetafilePicture(const TEquationSettings& aEquationSettings);
  static IPictureContainer GetMetafilePicture(const std::string& aFormula, const TEquationFont* aFont,
                                              const TEquationFont* aTextFont);
  static IPictureContainer GetGDIPlusMetafilePicture(const TEquationSettings& aEquationSettings) {
    return GetMetafilePicture(aEquationSettings);
  }
  static IPictureContainer GetGDIPlusMetafilePicture(const std::string& aFormula, const TEquationFont* aFont,
                                                     const TEquationFont* aTextFont) {
    return GetMetafilePicture(aFormula, aFont, aTextFont);
  }

  /// Works out the root's script and font sizes from the viewer's settings and sets the
  /// tree's fonts up again.
  void DeriveRootSizes();

 private:
  static IPictureContainer Contain(std::unique_ptr<TPicture> aPicture) {
    return std::make_shared<TPictureContainer>(std::move(aPicture));
  }
  void Invalidate() {
    if (OnInvalidate) OnInvalidate();
  }
  void SetBounds(std::int32_t aWidth, std::int32_t aHeight);

  std::unique_ptr<TEquationSettings> FSettings;
  std::unique_ptr<TRootToken> FRootNode;
  bool FLoading = false;
};

}  // namespace anchor::equation::render
