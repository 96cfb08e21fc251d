#include "cad/document/cad_fang.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace cad::document {

void TCAD_Fang::SetSearchType(TCADSearch_Type aValue) {
  if (aValue == FSearchType) return;
  FSearchType = aValue;
  if (aValue == TCADSearch_Type::ftEntities) SelectedConstr.Clear();
}

void TCAD_Fang::FangFenster_Point(const core::TPoint3D& P1) {
  // Picking by the second corner comes with the snap object's window picking.
  if (FFangState != TCADFang_Status::fsWindow_FROM) return;
  StartWindow(P1);
  FFangState = TCADFang_Status::fsWindow_TO;
}

void TCAD_Fang::FangFenster_Stop() { FFangState = TCADFang_Status::fsNothing; }

void TCAD_Fang::SetFangPunkt(const core::TPoint3D& aPoint, int aOsModeFlag) {
  FPunktGefangen = true;
  FFangPunkt = aPoint;
  FFangTag = aOsModeFlag;
  InvalidateView();
}

void TCAD_Fang::RenderFangPoint(TRenderContextInfo& rci) const {
  // The frame's own view projects (an export's temporary view, not the document's).
  core::TPoint s;
  if (rci.View) s = rci.View->CAD_to_Screen(FFangPunkt, nullptr);
  else if (const TCAD_View* view = Document()->CurrentView()) s = view->CAD_to_Screen(FFangPunkt, nullptr);
  else return;
  TGLApi& gl = rci.gl();
  const int W = rci.ViewPortWidth, H = rci.ViewPortHeight;
  const int x = s.x, y = s.y;
  using P = core::TPoint;
  const auto strip = [&](std::initializer_list<P> points, GLenum mode = GL_LINE_STRIP) {
    RenderWindowStrip(gl, mode, points.begin(), static_cast<int>(points.size()), W, H);
  };
  const auto octagon = [&] {
    std::vector<P> points;
    for (int i = 0; i < 8; ++i) {
      const double a = i * 2.0 * std::numbers::pi / 8.0;
      points.push_back({static_cast<std::int32_t>(std::lround(x + 5.0 * std::cos(a))),
                        static_cast<std::int32_t>(std::lround(y - 5.0 * std::sin(a)))});
    }
    RenderWindowStrip(gl, GL_LINE_LOOP, points.data(), 8, W, H);
  };
  RenderInWindowFrame(gl, [&] {
  gl.Color4f(0.5f, 0.5f, 1.0f, 0.0f);
  gl.LineWidth(1.0f);
  gl.PointSize(10.0f);
  switch (FFangTag) {
    case 2:
      strip({{x, y - 5}, {x - 5, y + 5}, {x + 5, y + 5}, {x, y - 5}});
      break;
    case 4:
      octagon();
      break;
    case 8:
      octagon();
      strip({{x - 5, y - 5}, {x + 5, y + 5}});
      strip({{x - 5, y + 5}, {x + 5, y - 5}});
      break;
    case 16:
      strip({{x - 5, y}, {x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}});
      break;
    case 32:
      strip({{x - 5, y - 5}, {x + 5, y + 5}});
      strip({{x + 5, y - 5}, {x - 5, y + 5}});
      break;
    case 64:
      strip({{x - 2, y + 2}, {x - 2, y + 5}, {x + 5, y + 5}, {x + 5, y - 2}, {x + 2, y - 2}, {x + 2, y - 5},
             {x - 5, y - 5}, {x - 5, y + 2}, {x - 2, y + 2}});
      break;
    case 128:
      strip({{x - 5, y - 5}, {x - 5, y + 5}, {x + 5, y + 5}});
      strip({{x - 5, y}, {x, y}, {x, y + 5}});
      break;
    default:
      strip({{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}, {x - 5, y - 5}});
      break;
  }
  });
  if (rci.GLStates) rci.GLStates->Invalidate();
}

void TCAD_Choose::ChooseFenster_Point(const core::TPoint3D& P1) {
  // Picking by the second corner comes with the window selection's picking.
  if (FChoose_Status != TCADChoose_Status::csWindow_FROM) return;
  StartWindow(P1);
  FChoose_Status = TCADChoose_Status::csWindow_TO;
}

void TCAD_Choose::ChooseFenster_Stop() {
  FChoose_Status = TCADChoose_Status::csNothing;
  if (TCAD_View* view = Document()->CurrentView()) view->SetViewStatus(TCADViewStatus::vsNothing);
  ZoomRect().Enddrag();
  InvalidateView();
}

void TCAD_Choose::ChooseCancel() {
  if (FChoose_Status != TCADChoose_Status::csNothing) ChooseFenster_Stop();
  FChoose_Status = TCADChoose_Status::csNothing;
}

}  // namespace cad::document
