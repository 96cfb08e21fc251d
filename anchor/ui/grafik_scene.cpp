#include "anchor/ui/grafik_scene.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "anchor/data/dm_anchor.h"
#include "app/project/anchor_position.h"

namespace anchor::ui {

namespace {

TGrafikFactory& Factory() {
  static TGrafikFactory factory;
  return factory;
}

QColor ColorOf(const TGLMaterialLibrary& aLibrary, const std::string& aName, QColor aDefault) {
  const TGLMaterial* material = aLibrary.Find(aName);
  if (!material) return aDefault;
  // The flat view shows the lit front: diffuse plus emission.
  auto channel = [&](int i) {
    return std::clamp(static_cast<int>((material->FrontDiffuse[i] + material->FrontEmission[i]) * 255.0F), 0, 255);
  };
  return QColor(channel(0), channel(1), channel(2));
}

}  // namespace

const TGLMaterial* TGLMaterialLibrary::Find(const std::string& aName) const {
  const auto it = std::find_if(FMaterials.begin(), FMaterials.end(),
                               [&aName](const TGLMaterial& m) { return m.Name == aName; });
  return it == FMaterials.end() ? nullptr : &*it;
}

void SetGrafikFactory(TGrafikFactory aFactory) { Factory() = std::move(aFactory); }

std::unique_ptr<IGrafik> CreateGrafik(QWidget* aPanel, const TGLMaterialLibrary& aLibrary) {
  if (Factory()) return Factory()(aPanel, aLibrary);
  return std::make_unique<TGrafikStandIn>(aPanel, aLibrary);
}

TGrafikStandIn::TGrafikStandIn(QWidget* aPanel, const TGLMaterialLibrary& aLibrary)
    : QWidget(aPanel), FLibrary(aLibrary) {
  setObjectName("GLSceneViewer");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void TGrafikStandIn::Aktualisize() {
  ++FBuilds;
  FShapes.clear();
  FAnchors.clear();
  const app::TdmAnchor* dm = app::dmAnchor();
  const app::TAnchorPosition* position = dm ? dm->GetCurrentPosition() : nullptr;
  if (position) {
    const auto unit = core::TLengthValue::GlobalUnit();
    auto shape = [](const core::TPointList& aPoints, QColor aFill) {
      TShape s;
      for (const core::TPoint3D& p : aPoints) s.Points.emplace_back(p.x, p.y);
      s.Fill = aFill;
      return s;
    };
    FShapes.push_back(shape(position->Geometry().GetConcretePoints(unit), ColorOf(FLibrary, "Beton", Qt::lightGray)));
    const app::TAnchorPlate& plate = position->Geometry().AnchorPlate();
    if (plate.Visible())
      FShapes.push_back(shape(plate.GetPoints(unit), ColorOf(FLibrary, "Stahl", QColor(40, 40, 110))));
    for (const auto& item : position->Geometry().AnchorGroup().Positions())
      FAnchors.emplace_back(item->Y().Value(), item->Z().Value());
  }
  update();
}

void TGrafikStandIn::Zoom(double aFactor) {
  if (!(aFactor > 0.0) || !std::isfinite(aFactor)) return;
  FZoom *= aFactor;
  update();
}

void TGrafikStandIn::ZoomAll() {
  FZoom = 1.0;
  update();
}

void TGrafikStandIn::ResetView(bool aResetRotation) {
  // The plan view has no rotation of its own beyond the one of the rotation tool.
  if (aResetRotation) FRotation = 0.0;
  ZoomAll();
}

void TGrafikStandIn::Rotate(double aDegrees) {
  FRotation = std::fmod(FRotation + aDegrees, 360.0);
  update();
}

void TGrafikStandIn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The view frames the plate and the anchors with room around them; the member, often
  // without edges on three sides, extends beyond.
  QPolygonF focus;
  for (std::size_t i = 1; i < FShapes.size(); ++i)
    for (const QPointF& p : FShapes[i].Points) focus << p;
  for (const QPointF& a : FAnchors) focus << a;
  QRectF bounds = focus.boundingRect();
  const double side = std::max(bounds.width(), bounds.height());
  if (side > 0.0) {
    bounds = QRectF(bounds.center() - QPointF(side * 1.5, side * 1.5), QSizeF(side * 3.0, side * 3.0));
  } else {
    QPolygonF all;
    for (const TShape& s : FShapes)
      for (const QPointF& p : s.Points) all << p;
    bounds = all.boundingRect();
  }
  if (!(bounds.width() > 0.0) || !(bounds.height() > 0.0)) return;
  const double fit = 0.8 * std::min(width() / bounds.width(), height() / bounds.height());
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(FRotation);
  painter.scale(fit * FZoom, -fit * FZoom);
  painter.translate(-bounds.center());
  painter.setPen(QPen(Qt::black, 0));
  for (const TShape& s : FShapes) {
    painter.setBrush(s.Fill);
    painter.drawPolygon(s.Points.data(), static_cast<int>(s.Points.size()));
  }
  painter.setBrush(ColorOf(FLibrary, "Kante", Qt::darkGray));
  const double r = 4.0 / (fit * FZoom);
  for (const QPointF& a : FAnchors) painter.drawEllipse(a, r, r);
}

void TGrafikStandIn::mousePressEvent(QMouseEvent* aEvent) { FDragStart = aEvent->position().toPoint(); }

void TGrafikStandIn::mouseMoveEvent(QMouseEvent* aEvent) {
  if (!(aEvent->buttons() & Qt::LeftButton)) return;
  const QPoint p = aEvent->position().toPoint();
  Rotate((p.x() - FDragStart.x()) * 0.5);
  FDragStart = p;
}

}  // namespace anchor::ui
