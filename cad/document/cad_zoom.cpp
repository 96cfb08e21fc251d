#include "cad/document/cad_zoom.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"

#include <QToolButton>

#include <cmath>

namespace cad::document {

void RenderWindowStrip(TGLApi& gl, GLenum aMode, const core::TPoint* aPoints, int aCount, int W, int H) {
  const double w = W > 0 ? W : 1, h = H > 0 ? H : 1;
  gl.Begin(aMode);
  for (int i = 0; i < aCount; ++i) gl.Vertex3d(2.0 * aPoints[i].x / w - 1.0, 2.0 * (h - aPoints[i].y) / h - 1.0, 0.0);
  gl.End();
}

void RenderInWindowFrame(TGLApi& gl, const std::function<void()>& draw) {
  gl.MatrixMode(GL_MODELVIEW);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_MODELVIEW);
  gl.Disable(GL_LIGHTING);
  draw();
  gl.Enable(GL_LIGHTING);
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.PopMatrix();
}

void TZoomrect::Render(TGLApi& gl, int ViewWidth, int ViewHeight) const {
  if (!FDragging) return;
  RenderInWindowFrame(gl, [&] {
    gl.Color4f(0.5f, 0.5f, 1.0f, 0.0f);
    gl.LineWidth(3.0f);
    gl.PointSize(10.0f);
    const core::TPoint corners[4] = {FStartPoint, {FStartPoint.x, FEndPoint.y}, FEndPoint, {FEndPoint.x, FStartPoint.y}};
    RenderWindowStrip(gl, GL_LINE_LOOP, corners, 4, ViewWidth, ViewHeight);
  });
}

void TCustomZoomRect::RenderZoomrect(TRenderContextInfo& rci) const {
  // The state cache does not see the switches made here.
  FZoomRect.Render(rci.gl(), rci.ViewPortWidth, rci.ViewPortHeight);
  if (rci.GLStates) rci.GLStates->Invalidate();
}

void TCustomZoomRect::PrepareZoomrect(const core::TPoint& Point) {
  FZoomRect.SetZoomEndPoint(Point);
  FZoomRect.BeginDrag();
  InvalidateView();
}

void TCustomZoomRect::StartWindow(const core::TPoint3D& P1) {
  FP1 = P1;
  FZoomRect.SetZoomStartPoint({static_cast<std::int32_t>(std::nearbyint(P1.x)),
                               static_cast<std::int32_t>(std::nearbyint(P1.y))});
}

void TCustomZoomRect::InvalidateView() const {
  if (FDocument && FDocument->CurrentView()) FDocument->CurrentView()->Invalidate();
}

void TCAD_Zoom::ZoomFenster_Start() {
  TCAD_View* view = Document()->CurrentView();
  if (view) view->ZoomFensterSBtn()->setChecked(true);
  FZoom_Status = TCADZoom_Status::zsWindow_FROM;
  Document()->SaveFangOptions();
  Document()->Fang().SetSearchType(TCADSearch_Type::ftNone);
}

void TCAD_Zoom::ZoomFenster_Point(const core::TPoint3D& P1) {
  // The zoom into the second corner comes with the zoom object's mouse handling.
  if (FZoom_Status != TCADZoom_Status::zsWindow_FROM) return;
  StartWindow(P1);
  FZoom_Status = TCADZoom_Status::zsWindow_TO;
}

void TCAD_Zoom::ZoomFenster_Stop() {
  TCAD_View* view = Document()->CurrentView();
  if (view) view->ZoomFensterSBtn()->setChecked(false);
  FZoom_Status = TCADZoom_Status::zsNothing;
  if (view) view->SetViewStatus(TCADViewStatus::vsNothing);
  Document()->ContinueEvents();
  Document()->RestoreFangOptions();
  ZoomRect().Enddrag();
}

void TCAD_Zoom::Zoom_Cancel() {
  switch (FZoom_Status) {
    case TCADZoom_Status::zsPan_From:
    case TCADZoom_Status::zsPan_TO:
    case TCADZoom_Status::zsWindow_FROM:
    case TCADZoom_Status::zsWindow_TO:
      ZoomFenster_Stop();
      break;
    default:
      break;
  }
  FZoom_Status = TCADZoom_Status::zsNothing;
  if (TCAD_View* view = Document()->CurrentView()) view->PanSBtn()->setChecked(false);
}

void TCAD_Zoom::Zoom_Alles() {
  TCAD_View* view = Document()->CurrentView();
  if (!view) return;
  view->CenterPicture();
  view->Zoom_Alles(Document()->CurrentSpace());
}

void TCAD_Zoom::Zoom_Vorher() {
  Zoom_Cancel();
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Vorher();
}

void TCAD_Zoom::Zoom_Groesser() {
  Zoom_Cancel();
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Groesser();
}

void TCAD_Zoom::Zoom_Kleiner() {
  Zoom_Cancel();
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Kleiner();
}

}  // namespace cad::document
