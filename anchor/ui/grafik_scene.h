#pragma once
// The 3D scene as the graphic page and the main window use it: rebuilt from the current design
// case, zoomed and reset to the standard view. The page talks only to IGrafik; until the real
// scene is built a flat stand-in (a plan view of member, plate and anchors) takes its place,
// and the real one replaces it through SetGrafikFactory.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace anchor::ui {

/// One named surface material of the scene (colours as red, green, blue, alpha in 0 to 1).
struct TGLMaterial {
  using TColor = std::array<float, 4>;
  std::string Name;
  TColor FrontAmbient{0.2F, 0.2F, 0.2F, 1.0F};
  TColor FrontDiffuse{0.8F, 0.8F, 0.8F, 1.0F};
  TColor FrontEmission{0.0F, 0.0F, 0.0F, 1.0F};
  TColor FrontSpecular{0.0F, 0.0F, 0.0F, 1.0F};
  float FrontShininess = 0.0F;
  TColor BackAmbient{0.2F, 0.2F, 0.2F, 1.0F};
  TColor BackDiffuse{0.8F, 0.8F, 0.8F, 1.0F};
  TColor BackSpecular{0.0F, 0.0F, 0.0F, 1.0F};
  float BackShininess = 0.0F;
  QSize TextureSize;
  double TextureScale = 0.002;
};

/// The materials the scene draws with, found by name.
class TGLMaterialLibrary {
 public:
  void Add(TGLMaterial aMaterial) { FMaterials.push_back(std::move(aMaterial)); }
  void Clear() { FMaterials.clear(); }
  /// nullptr for an unknown name.
  const TGLMaterial* Find(const std::string& aName) const;
  const std::vector<TGLMaterial>& Materials() const { return FMaterials; }

 private:
  std::vector<TGLMaterial> FMaterials;
};

class IGrafik {
 public:
  virtual ~IGrafik() = default;
  /// The scene's view inside the panel it was made for.
  virtual QWidget* View() = 0;
  /// Rebuilds the scene from the current design case.
  virtual void Aktualisize() = 0;
  /// Zooms the view by aFactor (above 1 enlarges).
  virtual void Zoom(double aFactor) = 0;
  /// Zooms the view to the whole scene.
  virtual void ZoomAll() = 0;
  /// The standard view: zoomed to all, standard rotation; with aResetRotation also the
  /// rotation tool's angles reset.
  virtual void ResetView(bool aResetRotation) = 0;
  /// The scene scale of the view's camera.
  virtual void SetSceneScale(double aValue) = 0;
};

using TGrafikFactory = std::function<std::unique_ptr<IGrafik>(QWidget* aPanel, const TGLMaterialLibrary& aLibrary)>;

/// The scene the graphic page creates from now on; an empty factory brings the stand-in back.
void SetGrafikFactory(TGrafikFactory aFactory);
std::unique_ptr<IGrafik> CreateGrafik(QWidget* aPanel, const TGLMaterialLibrary& aLibrary);

/// The stand-in scene: a plan view of the member, the plate and the anchors of the current
/// design case, with a zoom and a rotation about the view axis (dragging turns it).
class TGrafikStandIn : public QWidget, public IGrafik {
  Q_OBJECT
 public:
  TGrafikStandIn(QWidget* aPanel, const TGLMaterialLibrary& aLibrary);

  QWidget* View() override { return this; }
  void Aktualisize() override;
  void Zoom(double aFactor) override;
  void ZoomAll() override;
  void ResetView(bool aResetRotation) override;
  void SetSceneScale(double aValue) override { FSceneScale = aValue; }

  /// Turns the view about its axis by aDegrees (what dragging does).
  void Rotate(double aDegrees);
  double ViewZoom() const { return FZoom; }
  double RotationAngle() const { return FRotation; }
  double SceneScale() const { return FSceneScale; }
  int Builds() const { return FBuilds; }

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void mousePressEvent(QMouseEvent* aEvent) override;
  void mouseMoveEvent(QMouseEvent* aEvent) override;

 private:
  struct TShape {
    std::vector<QPointF> Points;
    QColor Fill;
  };
  const TGLMaterialLibrary& FLibrary;
  std::vector<TShape> FShapes;
  std::vector<QPointF> FAnchors;
  double FZoom = 1.0;
  double FRotation = 0.0;
  double FSceneScale = 1.0;
  int FBuilds = 0;
  QPoint FDragStart;
};

}  // namespace anchor::ui
