#pragma once
// The rubber band of the interaction objects that take a window of two corners with the
// mouse, their common base, and the document's zoom object as far as the document itself
// uses it: its window status and rubber band, the detail flag and the focal value that the
// saved snap options keep.

#include "cad/document/gl_context.h"
#include "core/base/enums.h"
#include "core/geometry/point.h"
#include "core/geometry/point3d.h"

#include <cstdint>
#include <functional>

namespace cad::document {

class TCAD_Document;

/// The rubber band, in window pixels (y downwards).
class TZoomrect {
 public:
  const core::TPoint& ZoomStartPoint() const { return FStartPoint; }
  void SetZoomStartPoint(const core::TPoint& aValue) { FStartPoint = aValue; }
  const core::TPoint& ZoomEndPoint() const { return FEndPoint; }
  void SetZoomEndPoint(const core::TPoint& aValue) { FEndPoint = aValue; }
  bool Dragging() const { return FDragging; }
  void BeginDrag() { FDragging = true; }
  void Enddrag() { FDragging = false; }
  /// While dragging: one line loop over the window of the given size, lighting off; line
  /// width, point size and colour are left as set.
  void Render(TGLApi& gl, int ViewWidth, int ViewHeight) const;

 private:
  core::TPoint FStartPoint;
  core::TPoint FEndPoint;
  bool FDragging = false;
};

/// Runs draw between identity model-view and projection matrices with lighting off (the
/// overlays of the after-render pass), then restores both matrices and lighting.
void RenderInWindowFrame(TGLApi& gl, const std::function<void()>& draw);
/// Draws a strip of window points (y downwards) over a window of W x H pixels between
/// identity matrices; the snap marker and the rubber band use it.
void RenderWindowStrip(TGLApi& gl, GLenum aMode, const core::TPoint* aPoints, int aCount, int W, int H);

class TCustomZoomRect {
 public:
  explicit TCustomZoomRect(TCAD_Document* aDocument) : FDocument(aDocument) {}
  virtual ~TCustomZoomRect() = default;
  TCustomZoomRect(const TCustomZoomRect&) = delete;
  TCustomZoomRect& operator=(const TCustomZoomRect&) = delete;

  TCAD_Document* Document() const { return FDocument; }
  TZoomrect& ZoomRect() { return FZoomRect; }
  const TZoomrect& ZoomRect() const { return FZoomRect; }
  /// The band over the frame's viewport (the view's GL window).
  void RenderZoomrect(TRenderContextInfo& rci) const;
  /// The end point follows the mouse; the band is drawn from now on.
  void PrepareZoomrect(const core::TPoint& Point);
  std::uint8_t FangRectWidth() const { return FFangRectWidth; }
  void SetFangRectWidth(std::uint8_t aValue) { FFangRectWidth = aValue; }
  const core::TPoint3D& FirstCorner() const { return FP1; }

 protected:
  /// The first corner: stored, and the band starts at it rounded to whole pixels.
  void StartWindow(const core::TPoint3D& P1);
  void InvalidateView() const;

 private:
  TCAD_Document* FDocument;
  TZoomrect FZoomRect;
  core::TPoint3D FP1;
  std::uint8_t FFangRectWidth = 10;
};

SUITE_ENUM(TCADZoom_Status, zsNothing, zsWindow_FROM, zsWindow_TO, zsPan_From, zsPan_TO, zsRotateNew, zsPanNew)

class TCAD_Zoom : public TCustomZoomRect {
 public:
  using TCustomZoomRect::TCustomZoomRect;

  TCADZoom_Status ZoomStatus() const { return FZoom_Status; }
  bool ZoomDetailAvailable() const { return FZoomDetailAvailable; }
  void SetZoomDetailAvailable(bool aValue) { FZoomDetailAvailable = aValue; }
  /// The focal value that sets the margin of a zoom to the selection.
  std::uint16_t Brennweite() const { return FBrennweite; }
  void SetBrennweite(std::uint16_t aValue) { FBrennweite = aValue; }

  /// Waits for the first corner; the snap options are saved and the snap picks nothing.
  void ZoomFenster_Start();
  /// The first corner (window pixels); the band follows the mouse from there.
  void ZoomFenster_Point(const core::TPoint3D& P1);
  /// Back to no status; the window selection continues and the snap options come back.
  void ZoomFenster_Stop();
  /// Ends a zoom window or a pan started by button.
  void Zoom_Cancel();
  /// The view's zooms: all, previous, larger and smaller.
  void Zoom_Alles();
  void Zoom_Vorher();
  void Zoom_Groesser();
  void Zoom_Kleiner();

 private:
  TCADZoom_Status FZoom_Status = TCADZoom_Status::zsNothing;
  bool FZoomDetailAvailable = false;
  std::uint16_t FBrennweite = 100;
};

}  // namespace cad::document
