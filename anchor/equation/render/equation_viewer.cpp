/*
 * Measures, paints and exports one formula. Callers edit FSettings, while the token tree holds its
 * own copy with scaled sizes; a settings notification copies the former into the latter, derives
 * the script and font sizes, fits the bounds and asks for a repaint. The picture builders derive
 * the sizes again, measure on the 96-dpi canvas and then draw through PaintTo, which measures once
 * more on the canvas it is given. The static overloads do the same work through a temporary
 * viewer.
 */
#include "anchor/equation/render/equation_viewer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "anchor/equation/render/painter_canvas.h"

namespace anchor::equation::render {

namespace {

// Nearest integer, ties to even.
std::int32_t Nearest(double aValue) { return static_cast<std::int32_t>(std::nearbyint(aValue)); }

// The derived script size: 80 % of the next larger size, at least one point smaller, at least 1.
std::int32_t DerivedScriptSize(std::int32_t aLarger) {
  // Size 10 gives 8, and 8 gives 6. The aLarger - 1 bound matters for small sizes, where 80 %
  // could round back to the size itself: 2 gives 1. For size 1 that bound is 0, and the outer max
  // lifts it to 1 again.
  return std::max(1, std::min(MulDiv(aLarger, 8, 10), aLarger - 1));
}

// Temporary settings of the formula-string overloads.
std::unique_ptr<TEquationSettings> FormulaSettings(const std::string& aFormula, const TEquationFont* aFont,
                                                   const TEquationFont* aTextFont) {
  auto settings = std::make_unique<TEquationSettings>();
  if (aFont) settings->SetSymbolFont(*aFont);
  if (aTextFont) settings->SetTextFont(*aTextFont);
  settings->SetFormula(aFormula);
  return settings;
}

}  // namespace

TEquationViewer::TEquationViewer() : FSettings(std::make_unique<TEquationSettings>()) {
  // The observer is set before the root exists, so a notification sent while the tree is being
  // created finds FRootNode null and returns at once.
  FSettings->SetObserver(this);
  FRootNode = TRootToken::CreateRootnode(*FSettings);
  FRootNode->OwnSettings().Assign(*FSettings);
}

// The delegated constructor has finished when Assign runs, so the destructor still runs and
// detaches the observer if Assign throws.
TEquationViewer::TEquationViewer(const TEquationSettings& aEquationSettings) : TEquationViewer() {
  FSettings->Assign(aEquationSettings);
}

// Detaches first, because the members are destroyed after this body and the settings must not call
// back into a viewer that is going away.
TEquationViewer::~TEquationViewer() { FSettings->SetObserver(nullptr); }

// Which properties changed makes no difference; the whole path runs. The copy has to come before
// DeriveRootSizes, or it would overwrite the derived sizes with the unscaled ones.
void TEquationViewer::NotifySettingsChanged(TSettingProperties) {
  if (!FRootNode) return;
  FRootNode->OwnSettings().Assign(*FSettings);
  DeriveRootSizes();
  Invalidate();
}

void TEquationViewer::Loaded() {
  // Cleared before the notification, because AdjustSize returns early while it is set.
  FLoading = false;
  NotifySettingsChanged(SettingBit(TSettingProperty::spUnknown));
}

void TEquationViewer::DeriveRootSizes() {
  if (!FRootNode) return;
  TEquationSettings& root = FRootNode->OwnSettings();
  const TEquationSettings& own = *FSettings;
  // A script size of 0 means that it is derived. The inputs come from the viewer's settings and
  // not from the root, so repeated calls do not scale twice. With symbol font size 10 and both
  // script sizes 0, the results are 8 and 6; at scale 2 the root gets 16 and 12, and its symbol
  // font 20.
  const std::int32_t script = own.ScriptSize() != 0 ? own.ScriptSize() : DerivedScriptSize(own.SymbolFont().Size);
  const std::int32_t scriptScript = own.ScriptScriptSize() != 0 ? own.ScriptScriptSize() : DerivedScriptSize(script);
  const double scale = root.ScaleFactor();
  root.SetScriptSize(Nearest(script * scale));
  root.SetScriptScriptSize(Nearest(scriptScript * scale));
  TEquationFont symbolFont = own.SymbolFont();
  symbolFont.Size = Nearest(own.SymbolFont().Size * scale);
  root.SetSymbolFont(symbolFont);
  TEquationFont textFont = own.TextFont();
  textFont.Size = Nearest(own.TextFont().Size * scale);
  root.SetTextFont(textFont);
  // The tree's fonts depend on the sizes set above, and AdjustSize measures the tree, so this
  // order must stay.
  FRootNode->InitFontSettings();
  AdjustSize();
}

TEquationSize TEquationViewer::GetSize(TEquationCanvas& aTargetCanvas) {
  if (!FRootNode) return {};
  return FRootNode->GetSize(aTargetCanvas);
}

TEquationSize TEquationViewer::GetSize() {
  TMeasuringCanvas canvas;
  return GetSize(canvas);
}

TEquationSize TEquationViewer::GetSize(const TEquationSettings& aEquationSettings) {
  TEquationViewer viewer(aEquationSettings);
  return viewer.GetSize();
}

TEquationSize TEquationViewer::GetSize(const std::string& aFormula, const TEquationFont* aFont,
                                       const TEquationFont* aTextFont) {
  return GetSize(*FormulaSettings(aFormula, aFont, aTextFont));
}

void TEquationViewer::PaintTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aClip) {
  // The background is filled before the root check, so an opaque viewer without a root still
  // paints its colour.
  if (!Transparent) aTargetCanvas.FillRect(aClip, Color);
  if (!FRootNode) return;
  const TEquationSize size = GetSize(aTargetCanvas);
  TEquationRect rect = aClip;
  // The free space is negative when the formula is larger than the clip; right and centre
  // alignment then start it outside the clip's left or top edge.
  const std::int32_t dx = rect.Width() - size.cx;
  const std::int32_t dy = rect.Height() - size.cy;
  TEquationPoint anchor = FRootNode->GetAnchorPoint(aTargetCanvas);
  switch (FSettings->AlignmentHorizontal()) {
    case TAlignmentHorizontal::taRightJustify:
      // Right stays put, so the rectangle shrinks to the formula's width. The anchor must move by
      // the same amount as the rectangle, or the formula would be drawn beside it.
      rect.Left += dx;
      anchor.x += dx;
      break;
    case TAlignmentHorizontal::taCenter: {
      // An odd remainder stays in the rectangle: for a clip 105 wide and a formula 100 wide, h is
      // 2 and the rectangle runs from 2 to 103.
      const std::int32_t h = dx / 2;
      rect.Left += h;
      anchor.x += h;
      rect.Right -= h;
      break;
    }
    case TAlignmentHorizontal::taLeftJustify:
      break;
  }
  switch (FSettings->AlignmentVertical()) {
    case TAlignmentVertical::taAlignBottom:
      rect.Top += dy;
      anchor.y += dy;
      break;
    case TAlignmentVertical::taVerticalCenter: {
      const std::int32_t v = dy / 2;
      rect.Top += v;
      anchor.y += v;
      rect.Bottom -= v;
      break;
    }
    case TAlignmentVertical::taAlignTop:
      break;
  }
  FRootNode->PaintTo(aTargetCanvas, rect, anchor);
}

bool TEquationViewer::CanResize(std::int32_t aNewWidth, std::int32_t aNewHeight) {
  if (!AutoSize) return true;
  const TEquationSize size = GetSize();
  return aNewWidth == size.cx && aNewHeight == size.cy;
}

void TEquationViewer::SetBounds(std::int32_t aWidth, std::int32_t aHeight) {
  // Left and Top are kept, and Bounds is already updated when OnSetBounds receives it.
  Bounds.Right = Bounds.Left + aWidth;
  Bounds.Bottom = Bounds.Top + aHeight;
  if (OnSetBounds) OnSetBounds(Bounds);
  Invalidate();
}

void TEquationViewer::AdjustSize() {
  if (FLoading || !FRootNode) return;
  const TEquationSize size = GetSize();
  if (Align == TAlign::alClient) return Invalidate();
  const bool fixesWidth = Align == TAlign::alTop || Align == TAlign::alBottom;
  const bool fixesHeight = Align == TAlign::alLeft || Align == TAlign::alRight;
  // Too small a size in a direction the parent does not fix is corrected even without AutoSize.
  // Both dimensions are then set: 50 x 30 with an 80 x 20 formula becomes 80 x 20.
  if ((Bounds.Width() < size.cx && !fixesWidth) || (Bounds.Height() < size.cy && !fixesHeight))
    return SetBounds(size.cx, size.cy);
  if (!AutoSize) return Invalidate();
  if (Bounds.Width() == size.cx || (fixesWidth && Bounds.Height() == size.cy) || fixesHeight) return Invalidate();
  SetBounds(size.cx, size.cy);
}

// --- pictures --------------------------------------------------------------------------------

std::unique_ptr<TPicture> TEquationViewer::CreateBitmapPicture() {
  auto picture = std::make_unique<TPicture>();
  picture->Kind = TPicture::TKind::pkBitmap;
  picture->Transparent = true;
  // This also runs AdjustSize, so making a picture can trigger the bounds and repaint callbacks.
  DeriveRootSizes();
  const TEquationSize size = GetSize();
  picture->Width = size.cx;
  picture->Height = size.cy;
  picture->Bitmap = QImage(std::max(0, size.cx), std::max(0, size.cy), QImage::Format_ARGB32);
  // A formula of zero width or height gives a null image; the picture then carries its size but no
  // pixels.
  if (picture->Bitmap.isNull()) return picture;
  // A new QImage has uninitialised pixels, so it must be cleared before painting.
  picture->Bitmap.fill(Qt::transparent);
  QPainter painter(&picture->Bitmap);
  TPainterCanvas canvas(painter);
  PaintTo(canvas, {0, 0, size.cx, size.cy});
  return picture;
}

std::unique_ptr<TPicture> TEquationViewer::CreatePngPicture() {
  const IPictureContainer bitmap = GetBitmapPicture();
  auto picture = std::make_unique<TPicture>();
  picture->Kind = TPicture::TKind::pkPng;
  picture->Width = bitmap->Picture().Width;
  picture->Height = bitmap->Picture().Height;
  picture->Transparent = true;
  QBuffer buffer(&picture->Data);
  buffer.open(QIODevice::WriteOnly);
  // With a null bitmap Data stays empty, although the kind is pkPng.
  if (!bitmap->Picture().Bitmap.isNull()) bitmap->Picture().Bitmap.save(&buffer, "PNG");
  return picture;
}

std::unique_ptr<TPicture> TEquationViewer::CreateMetafilePicture() {
  auto picture = std::make_unique<TPicture>();
  picture->Kind = TPicture::TKind::pkMetafile;
  DeriveRootSizes();
  const TEquationSize size = GetSize();
  picture->Width = size.cx;
  picture->Height = size.cy;
  QBuffer buffer(&picture->Data);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  // Device, resolution, size and title must be set before a painter starts on the generator. The
  // view box equals the size, so one SVG unit is one device unit, and 96 dpi matches the measuring
  // canvas.
  generator.setOutputDevice(&buffer);
  generator.setResolution(96);
  generator.setSize(QSize(size.cx, size.cy));
  generator.setViewBox(QRect(0, 0, size.cx, size.cy));
  generator.setTitle(QString::fromStdString(FSettings->Formula()));
  {
    // The scope ends the painter before the picture is returned, because QSvgGenerator writes its
    // document to the buffer when painting ends.
    QPainter painter(&generator);
    TPainterCanvas canvas(painter);
    PaintTo(canvas, {0, 0, size.cx, size.cy});
  }
  return picture;
}

std::unique_ptr<TPicture> TEquationViewer::CreateBitmapPicture(const TEquationSettings& aEquationSettings) {
  TEquationViewer viewer(aEquationSettings);
  return viewer.CreateBitmapPicture();
}

std::unique_ptr<TPicture> TEquationViewer::CreateBitmapPicture(const std::string& aFormula, const TEquationFont* aFont,
                                                               const TEquationFont* aTextFont) {
  // The temporary settings live until the end of this full expression, long enough for the viewer
  // to copy them.
  return CreateBitmapPicture(*FormulaSettings(aFormula, aFont, aTextFont));
}

IPictureContainer TEquationViewer::GetBitmapPicture(const TEquationSettings& aEquationSettings) {
  return Contain(CreateBitmapPicture(aEquationSettings));
}

IPictureContainer TEquationViewer::GetBitmapPicture(const std::string& aFormula, const TEquationFont* aFont,
                                                    const TEquationFont* aTextFont) {
  return Contain(CreateBitmapPicture(aFormula, aFont, aTextFont));
}

std::unique_ptr<TPicture> TEquationViewer::CreateMetafilePicture(const TEquationSettings& aEquationSettings) {
  TEquationViewer viewer(aEquationSettings);
  return viewer.CreateMetafilePicture();
}

std::unique_ptr<TPicture> TEquationViewer::CreateMetafilePicture(const std::string& aFormula,
                                                                 const TEquationFont* aFont,
                                                                 const TEquationFont* aTextFont) {
  return CreateMetafilePicture(*FormulaSettings(aFormula, aFont, aTextFont));
}

IPictureContainer TEquationViewer::GetMetafilePicture(const TEquationSettings& aEquationSettings) {
  return Contain(CreateMetafilePicture(aEquationSettings));
}

IPictureContainer TEquationViewer::GetMetafilePicture(const std::string& aFormula, const TEquationFont* aFont,
                                                      const TEquationFont* aTextFont) {
  return Contain(CreateMetafilePicture(aFormula, aFont, aTextFont));
}

}  // namespace anchor::equation::render
