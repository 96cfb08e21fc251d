#pragma once
// The anchor scene: the design case being edited as a 3D picture (member with its edges or
// broken-off cuts, plate, anchors with nuts, numbers and slotted holes, dimension chains, load
// arrows with their labels, centre marks and a light). Aktualisize throws the previous scene
// away and builds it again; only the view (camera, rotation, zoom) survives a build.
//
// The measures the builders share are computed without GL (GrafikMasse, LoadArrowPoint, ...)
// so that they can be checked on their own.

#include "anchor/graphics/custom_grafik.h"
#include "app/forms/custom_editors.h"
#include "app/forms/cx_editors.h"
#include "core/geometry/point3d.h"
#include "core/geometry/vertex_list.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <random>
#include <string>

class QImage;

namespace app {
class TAnchorPosition;
}

namespace cad::document {
struct TMetafile;
}

namespace anchor::graphics {

/// The measures of one build, all in millimetres (scene X = design y, scene Y = design z).
struct TGrafikMasse {
  bool PlateVisible = false;
  double W = 0, L = 0, tP = 0;  // plate width, length (the width for a circular plate), thickness
  double h = 0;                 // plate top: max(tP, 4) + 0.5, or 0.5 without a plate
  double zA = 0;                // anchor base height: max(tP, 4), or 0 without a plate
  double zM = 0;                // height of the dimension chains: tP + 5, or 0 without a plate
  double T = 0, D = 0;          // member thickness and drawn depth max(T, 50)
  double yL = 0, yR = 0, zB = 0, zT = 0;  // group extents
  double xLeft = 0, xRight = 0, yBottom = 0, yTop = 0;  // outline of the drawn block
};

TGrafikMasse GrafikMasse(const app::TAnchorPosition& aCase);
/// Where the arrow of load component k (0 N, 1 Vy, 2 Vz, 3 Mx, 4 My, 5 Mz) starts.
core::TPoint3D LoadArrowPoint(const app::TAnchorPosition& aCase, const TGrafikMasse& aMasse, int k);
inline int SignOf(double v) { return v >= 0 ? 1 : -1; }
/// "Nu" ... "Muz" for ACI 318 design cases, "Nd" ... "Mzd" otherwise.
std::string LoadName(const app::TAnchorPosition& aCase, int k);
/// A broken-off cut from a to b: n points, the inner ones moved 0 ... 0.9 m to the right of
/// the direction of travel (r uniform in 0 ... 9 from aRandom).
core::TPointList BrokenEdgePoints(const core::TPoint3D& a, const core::TPoint3D& b, int n, double m,
                                  std::mt19937& aRandom);
/// The outline of a slotted hole of width w around c (length 4w, turned by 90 degrees when
/// vertical) at z 0, with its bulges.
void LanglochOutline(const core::TPoint3D& c, double w, bool vertical, core::TPointList& points,
                     core::TBulgeList& bulges);

/// The hint of a pickable construction by its identifier ("%s [%s]" with the unit where the
/// value has one); empty for an identifier without meaning. Load names follow aCase's design
/// method (Euro names without a case).
std::string ConstructionHintText(const app::TAnchorPosition* aCase, int aIdentifier);

class TGrafik : public QObject, public TCustomGrafik {
  Q_OBJECT

 public:
  /// The seed of the cuts at every build: one design case gives one picture.
  static constexpr std::mt19937::result_type kCutSeed = 5489u;
  /// The in-place editor's size in pixels.
  static constexpr int kEditWidth = 54;
  static constexpr int kEditHeight = 21;
  /// The picture's enlargement after the fit to all.
  static constexpr double kPictureZoom = 1.05;

  /// The binders turn the in-place editor into an editor of a geometry or load value; either
  /// may be null (a click on such a value then only shows the editor's frame).
  TGrafik(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary,
          std::unique_ptr<app::TCustomEditors> editorsGeometry = nullptr,
          std::unique_ptr<app::TCustomEditors> editorsLoads = nullptr);
  ~TGrafik() override;

  /// Builds the scene of the model host's current design case (nothing without one). Asked
  /// for while a click is being handled (a value taken as the editor leaves), the build waits
  /// until the pick tool's callback has returned and keeps the editor the click opened.
  void Aktualisize();
  void Aktualisize(const app::TAnchorPosition& aCase);

  const TGrafikMasse& Masse() const { return FMasse; }

  // --- interaction ---------------------------------------------------------------------
  /// Binds the in-place editor to the value of the identifier and shows it centred on the
  /// mouse; an identifier without a value hides it.
  void OpenEditor(int aIdentifier);
  /// Switches the member edge of the picked concrete side and queues its change code; the
  /// scene is rebuilt once the pick tool's callback has returned.
  void ToggleEdge();
  /// Hides the in-place editor and clears the selection.
  void HideEditor();
  void ShowConstructionHint(const std::string& aText);
  void HideHint();
  app::TcxCurrencyEdit* Edit() const { return FEdit; }
  app::TCustomEditors* EditorsGeometry() const { return FEditorsGeometry.get(); }
  app::TCustomEditors* EditorsLoads() const { return FEditorsLoads.get(); }
  const std::string& Hint() const { return FHint; }
  bool ShowHint() const { return FShowHint; }
  /// The mouse position in screen coordinates; QCursor::pos() unless a test sets another.
  std::function<QPoint()> GlobalCursorPos;

  // --- zoom and pictures -----------------------------------------------------------------
  /// A value being typed is taken first, then the editor hides.
  void Zoom(double factor);
  /// Fits the whole scene now and once more after the pending events; from the first call
  /// on, every resize of the view asks for a refit (zoomAllRequested, once per event-loop
  /// turn).
  void ZoomAll();
  /// The scene in the standard view direction, fitted and enlarged by 5 %, without the axis
  /// cross, into aBitmap at its size; the view's rotation is kept.
  void DrawToBitmap2(QImage& aBitmap);
  /// The same as a picture over the metafile's page, axes included; the view's rotation is
  /// kept.
  void DrawToMetafile(cad::document::TMetafile& metafile);

 signals:
  /// The view was resized: the owner answers with ZoomAll.
  void zoomAllRequested();

 protected:
  void DoConstructionsSelected() override;
  void DoMouseMoving(cad::document::TShiftState Shift, int X, int Y) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  /// GlobalCursorPos, or QCursor::pos() without one.
  QPoint CursorPos() const;
  // The frame of the view's root object, which carries the scene's rotation.
  struct TRootFrame {
    core::TPoint3D Position, Direction, Up, Scale;
  };
  TRootFrame SaveRootMatrix() const;
  void RestoreRootMatrix(const TRootFrame& aFrame);
  /// A changed value in the open editor goes through its binder's exit path.
  void CommitEditor();
  void PostZoomAllRequest();
  /// One rebuild after the pending events; with aKeepEditor an open editor stays open.
  void PostRebuild(bool aKeepEditor);

  void BuildLight();
  void BuildAnchors(const app::TAnchorPosition& aCase);
  void BuildMassketten(const app::TAnchorPosition& aCase);
  void BuildLoads(const app::TAnchorPosition& aCase);
  void BuildConcrete(const app::TAnchorPosition& aCase);
  void BuildAnchorPlate(const app::TAnchorPosition& aCase);
  void BuildMittelpunkte(const app::TAnchorPosition& aCase);
  void AddOffsetLeg(const core::TPoint3D& from, const core::TPoint3D& to, const std::string& text);

  TGrafikMasse FMasse;
  std::mt19937 FRandom{kCutSeed};
  std::unique_ptr<app::TCustomEditors> FEditorsGeometry;
  std::unique_ptr<app::TCustomEditors> FEditorsLoads;
  QPointer<app::TcxCurrencyEdit> FEdit;
  std::string FHint;
  bool FShowHint = false;
  bool FResizeHandlerInstalled = false;
  bool FZoomAllRequestPending = false;
  bool FRefitPending = false;
  bool FRebuildPending = false;
  bool FInPick = false;
  bool FKeepEditor = false;
};

}  // namespace anchor::graphics
