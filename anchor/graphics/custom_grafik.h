#pragma once
// The base of the program's 3D scene builders. It hosts a CAD form in a panel the caller owns,
// sets its document and view up for a small product scene (perspective camera, white
// background, picking by construction, limited rotation), draws the axis cross and turns the
// scene's texts toward the camera before every frame, and offers the Add operations with
// which a subclass fills the document: groups, constructions, styled entities and dimension
// chains.
//
// Creation is two-phase: construct, then init(), so that the view set-up runs through a
// subclass's overrides of InitDocZoom and ResetView. Create<T>(...) does both.

#include "anchor/graphics/coordinate_axes.h"
#include "cad/document/cad_main_form.h"
#include "cad/document/cad_zoom.h"
#include "cad/object/number_lists.h"
#include "core/geometry/point3d.h"
#include "core/geometry/point3d_list.h"
#include "core/geometry/vertex_list.h"

#include <QPointer>

#include <memory>
#include <string>

class QWidget;

namespace cad::entities {
class TArrow_;
class TCAD_Entity;
class TCAD_EntityList;
class TCircle_;
class TLine_;
class TMText_;
class TRoundArrow_;
class TSolid_;
}  // namespace cad::entities

namespace anchor::graphics {

class TCustomGrafik {
 public:
  /// The font prefix of every scene text.
  static constexpr char kTextPrefix[] = "\\fArial|b0|i0|c0|p34;";
  /// Whether views made from now on ask for 4x multisampling (tests of pixels switch it off).
  static bool AntiAliasing;

  /// The hosted form fills panelOwner (through its layout); a null library keeps the
  /// document's own.
  TCustomGrafik(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary);
  virtual ~TCustomGrafik();
  TCustomGrafik(const TCustomGrafik&) = delete;
  TCustomGrafik& operator=(const TCustomGrafik&) = delete;

  /// The second phase: InitDocZoom and ResetView(false) through the overrides, then the axes.
  void init();
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    std::unique_ptr<T> grafik(new T(std::forward<Args>(args)...));
    grafik->init();
    return grafik;
  }

  cad::document::TCAD_Document* Doc() const { return fCADForm ? fCADForm->Document() : nullptr; }
  cad::document::TCADMainForm* CADForm() const { return fCADForm; }
  /// The hosted form's parent.
  QWidget* ParentPanel() const { return fCADForm ? fCADForm->parentWidget() : nullptr; }
  TCoordinateAxes* CoordinateAxes() const { return FCoordinateAxes.get(); }
  bool IsZoomed() const { return fIsZoomed; }
  const std::string& CurConstructionName() const { return fCurConstructionName; }
  /// The construction picked last by click or hover, or null.
  cad::document::TUniversalCADObject* CurConstruction() const { return fCurConstruction; }
  const core::TPoint& AktMousePoint() const { return fAktMousePoint; }

  virtual void NotifyChange(int /*tag*/) {}
  virtual void InitDocZoom();
  virtual void ResetView(bool doResetAngles);
  void HighlightConstruction(const std::string& construction);
  void HighlightConstruction(const cad::document::TUniversalCADObject* construction);

  /// Before every frame: the texts toward the camera, then the axes' letters, then the axes.
  void DoViewBeforeRender(cad::entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  void TurnAllTextsToCamera();
  void TurnTextsToCamera(cad::document::TUniversalCADObject& group);

  cad::document::TUniversalCADObject* AddGroup(const std::string& groupName, bool shellFang);
  /// An existing object of that name is returned; a construction of that name becomes current
  /// (its sort order and pick flag stay), so the entities added next land in it.
  cad::document::TUniversalCADObject* AddConstruction(const std::string& name, int sortOrder);
  cad::entities::TLine_* AddLine(int colorIndex, const core::TPoint3D& p1, const core::TPoint3D& p2,
                                 bool enableLightning);
  cad::entities::TCAD_Entity* AddLWPolyline(int colorIndex, const core::TPointList& pointList,
                                            const core::TBulgeList& bulgeList, double thickness, double flag38,
                                            const std::string& brush);
  cad::entities::TCircle_* AddCircle(int colorIndex, const core::TPoint3D& center, double radius, double thickness);
  /// Always colour 44: the anchors' colour.
  void AddDuebel(int colorIndex, const core::TPoint3D& center, double radius, double thickness);
  void AddMutter(int colorIndex, const core::TPointList& points, double thickness);
  void AddLangloch(int colorIndex, const core::TPoint3D& center, const core::TPointList& points,
                   const core::TBulgeList& bulges);
  cad::entities::TArrow_* AddPfeil(int colorIndex, const core::TPoint3D& p1, const core::TPoint3D& extrusion,
                                   double length);
  cad::entities::TRoundArrow_* AddPfeil_rund(int colorIndex, const core::TPoint3D& p1,
                                             const core::TPoint3D& extrusion);
  cad::entities::TSolid_* AddSolid(int colorIndex, const core::TPoint3D& p1, const core::TPoint3D& p2,
                                   const core::TPoint3D& p3, const core::TPoint3D& p4,
                                   const core::TPoint3D& extrusion);
  /// std::invalid_argument unless fourPoints holds at least four points.
  cad::entities::TSolid_* AddSolid_with_Brush(int colorIndex, const core::TPoint3DList& fourPoints,
                                              const core::TPoint3D& extrusion, const std::string& brush);
  cad::entities::TSolid_* AddSolid_with_Brush(int colorIndex, const core::TPoint3D& pnt1, const core::TPoint3D& pnt2,
                                              const core::TPoint3D& pnt3, const core::TPoint3D& pnt4,
                                              const core::TPoint3D& extrusion, const std::string& brush);
  /// param71 is the attachment point (1 top left ... 9 bottom right).
  cad::entities::TMText_* AddText(int colorIndex, const core::TPoint3D& p1, const std::string& text, double height,
                                  double rotation, int param71);
  /// A dimension chain from p1 to p2: the value as text in the current construction, the line
  /// and end marks in a new construction "<current>_" that cannot be picked.
  void AddMasskette(const core::TPoint3D& p1, const core::TPoint3D& p2, double value, bool oppositeSide,
                    bool highlight);

 protected:
  /// A click: narrows the pick tool's selection to one construction, a dimension or load
  /// label winning over what it overlaps.
  virtual void DoConstructionsSelected();
  /// A mouse move: the construction under the point (none while the view zooms, pans or
  /// rotates).
  virtual void DoMouseMoving(cad::document::TShiftState Shift, int X, int Y);
  /// The constructions under the window point (IDs in tree order); through the pick tool.
  virtual bool ConstructionsAtPoint(int X, int Y, cad::object::TIntegerList& aList);
  /// Zooming, panning or rotating is under way: the hover leaves everything as it is.
  bool IsZoomBusy() const;
  /// The object of a construction ID, or null.
  cad::document::TUniversalCADObject* ObjectOfID(int aID) const;

  QPointer<cad::document::TCADMainForm> fCADForm;
  core::TPoint fAktMousePoint;
  bool fIsZoomed = false;
  std::string fCurConstructionName;
  cad::document::TUniversalCADObject* fCurConstruction = nullptr;
  std::unique_ptr<TCoordinateAxes> FCoordinateAxes;

 private:
  void CreateCADForm(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary);
  void InitView();
  void InitConstructionPicking();
  /// The current construction's entities, the colour set first; std::logic_error without one.
  cad::entities::TCAD_EntityList& Entities(int colorIndex);
  cad::document::TCAD_View& View() const;
};

}  // namespace anchor::graphics
