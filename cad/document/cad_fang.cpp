/*
 * Turns mouse input in a CAD view into selections and snapped points. TCAD_Fang picks
 * constructions by click, by window or by ID into SelectedConstr, a list of IDs whose change
 * handlers repaint the view and tell the affected nodes. During point input it also searches for a
 * snap point once the mouse has rested, and the next click reports that point, or the raw mouse
 * position if nothing was caught. TCAD_Choose gathers single entities with its own window and
 * confines the search to the constructions in SelectedConstr when there are some. Windows in both
 * classes take two clicks, moving from a FROM state to a TO state and then back to nothing.
 */
#include "cad/document/cad_fang.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_sync.h"
#include "cad/document/cad_view.h"
#include "cad/entities/cad_entity_comparer.h"
#include "cad/entities/cad_text.h"

#include <QCursor>
#include <QOpenGLWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cad::document {

namespace {

/// The pick square of a window point: half the width either side.
void PickSquare(int x, int y, std::uint8_t aWidth, core::TPoint& Pmin, core::TPoint& Pmax) {
  // The shift drops the odd pixel: a width of 5 gives half = 2, so x = 100 spans 98 to 102.
  const int half = aWidth >> 1;
  Pmin = {x - half, y - half};
  Pmax = {x + half, y + half};
}

/// Every ID of the list's entries gets its node's entity lists told (drawn in the new style).
void WireSelectionList(cad::object::TIntegerList& aList, TCAD_Document* aDocument) {
  // An index outside the list is ignored, as is an ID that no longer resolves to a node.
  const auto notify = [aDocument](cad::object::TIntegerList* aSender, int aIndex) {
    if (!aDocument || aIndex < 0 || aIndex >= aSender->Count()) return;
    if (TUniversalCADObject* node = aDocument->Floors->SearchObjectByID(aSender->Get(aIndex), false))
      NotifyObjectEntityLists(*node);
  };
  aList.OnChange = [aDocument](cad::object::TIntegerList*) {
    if (aDocument && aDocument->CurrentView()) aDocument->CurrentView()->Invalidate();
  };
  aList.OnNewItem = notify;
  // The handler reads the ID by index, so it depends on the entry still being in the list when it
  // is called. It always allows the deletion.
  aList.OnDeleting = [notify](cad::object::TIntegerList* aSender, int aIndex, bool& aAllow) {
    notify(aSender, aIndex);
    aAllow = true;
  };
}

}  // namespace

// The timer is single-shot, so each start leads to at most one snap search. The lambda captures
// this, which holds because the timer is owned by this object and its connection ends with it.
TCAD_Fang::TCAD_Fang(TCAD_Document* aDocument) : TCustomZoomRect(aDocument), FangTimer(std::make_unique<QTimer>()) {
  WireSelectionList(SelectedConstr, aDocument);
  WireSelectionList(HighlightedConstr, aDocument);
  FangTimer->setInterval(kFangInterval);
  FangTimer->setSingleShot(true);
  QObject::connect(FangTimer.get(), &QTimer::timeout, [this] { FangTimerTimer(); });
}

// The list handlers hold the raw document pointer. They are detached before the members are
// destroyed, so emptying the lists during teardown cannot call into the document or its view.
TCAD_Fang::~TCAD_Fang() {
  for (cad::object::TIntegerList* list : {&SelectedConstr, &HighlightedConstr}) {
    list->OnChange = nullptr;
    list->OnNewItem = nullptr;
    list->OnDeleting = nullptr;
  }
  FangTimer->stop();
  OnConstructionsSelected = nullptr;
  OnFangPoint = nullptr;
}

// Only the switch to ftEntities drops the selected constructions; a switch to another type keeps
// them. Setting the current type again changes nothing.
void TCAD_Fang::SetSearchType(TCADSearch_Type aValue) {
  if (aValue == FSearchType) return;
  FSearchType = aValue;
  if (aValue == TCADSearch_Type::ftEntities) SelectedConstr.Clear();
}

// The returned context points at FContextOCS instead of holding its own matrix. A later call
// overwrites the matrix seen through earlier contexts, and a context must not outlive this object.
entities::TFangContextInfo TCAD_Fang::Context(const core::coord_convert& aMap, const core::Matrix& aOCS) const {
  entities::TFangContextInfo context;
  context.Fangrectwidth = FangRectWidth();
  context.map_fn = aMap;
  FContextOCS = aOCS;
  context.OCS = &FContextOCS;
  return context;
}

// Without a current view the context carries an empty map function and the identity matrix, so
// callers that need a projection check for the view themselves.
entities::TFangContextInfo TCAD_Fang::ViewContext() const {
  const TCAD_View* view = Document()->CurrentView();
  if (!view) return Context(nullptr, core::IdentityMatrix);
  return Context(view->CADToScreenConverter(), view->GetCurrentOCS());
}

void TCAD_Fang::ConstructionsSelected() {
  if (OnConstructionsSelected) OnConstructionsSelected(this);
}

// Returns 0 both for an unknown ID and for a node without a parent.
int TCAD_Fang::ParentIDOf(int aID) const {
  const TUniversalCADObject* node = Document()->Floors->SearchObjectByID(aID, false);
  const TUniversalCADObject* parent = node ? node->ParentObject() : nullptr;
  return parent ? parent->ID() : 0;
}

// Handled is set only where the click was used, and otherwise keeps the value it came in with. In
// fsNothing a click counts as used only if something is selected afterwards.
void TCAD_Fang::HandleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y, bool& Handled) {
  if (Button != TMouseButton::mbLeft) return;
  switch (FFangState) {
    case TCADFang_Status::fsWindow_FROM:
    case TCADFang_Status::fsWindow_TO:
      FangFenster_Point({double(X), double(Y), 0.0}, Shift);
      Handled = true;
      break;
    case TCADFang_Status::fsExpectPoint:
      if (OnFangPoint) {
        // A snapped point wins over the mouse position. RawPoint works from the position stored by
        // the last FangMouseMove, not from X and Y of this click.
        const core::TPoint3D q = FPunktGefangen ? FFangPunkt : RawPoint();
        OnFangPoint(q, TOnFangState::ofsselect);
        // The accepted point becomes the reference point handed to the next snap search through
        // context.P.
        FLastPoint = q;
        Handled = true;
      }
      break;
    case TCADFang_Status::fsNothing:
      if (FSearchType == TCADSearch_Type::ftObject) {
        const TCAD_View* view = Document()->CurrentView();
        const core::coord_convert map = view ? view->CADToScreenConverter() : core::coord_convert{};
        // Without Ctrl the hits replace the old selection; with Ctrl they are toggled against it.
        SearchForConstr_FromCAD((Shift & ssCtrl) == 0, map, view ? view->GetCurrentOCS() : core::IdentityMatrix,
                                {X, Y});
        Handled = SelectedConstr.Count() > 0;
      }
      break;
  }
}

void TCAD_Fang::HandleMouseMove(TShiftState, int X, int Y, bool& Handled) {
  if (FFangState == TCADFang_Status::fsWindow_TO) {
    PrepareZoomrect({X, Y});
    Handled = true;
  } else if (FFangState == TCADFang_Status::fsExpectPoint) {
    // The raw point of the position before this move.
    if (OnFangPoint) OnFangPoint(RawPoint(), TOnFangState::ofsMove);
    FangMouseMove(X, Y);
    Handled = true;
  }
}

// Picks the constructions under a window point, merges them with the old selection and then
// applies SelectionPrioryList. Returns null when priorities are set but no selected construction
// has a listed parent, even though SelectedConstr may still hold entries.
cad::object::TIntegerList* TCAD_Fang::SearchForConstr_FromCAD(bool DeleteOldSelection, const core::coord_convert& mapfn,
                                                               const core::Matrix& Mat, const core::TPoint& P_) {
  cad::object::TIntegerList* result = nullptr;
  // A copy, because the list is cleared before the search fills it again and the old IDs are
  // needed for the merge below.
  std::vector<int> old = SelectedConstr.Items();
  SelectedConstr.Clear();
  if (mapfn) {
    core::TPoint pmin, pmax;
    PickSquare(P_.x, P_.y, FangRectWidth(), pmin, pmax);
    Document()->Floors->SearchConstruction_FromCAD3D(P_, Context(mapfn, Mat), pmin, pmax, SelectedConstr);
  }
  // Toggles: an ID in both sets is removed, an ID in only one stays. With old IDs 5 and 7 and hits
  // 7 and 9, the 5 is added and the 7 deleted, which leaves 9 and 5.
  if (!DeleteOldSelection)
    for (int id : old) {
      const int index = SelectedConstr.IndexOfNumber(id);
      if (index >= 0) SelectedConstr.Delete(index);
      else SelectedConstr.NewItem(id);
    }
  // With no priorities every hit stays selected. DrawAfterSearchForConstruction decides whether
  // the view is also zoomed or repainted, or only the listener is told.
  if (SelectionPrioryList.Count() == 0) {
    if (DrawAfterSearchForConstruction) MakeGrayAndHighlight(true, true);
    else ConstructionsSelected();
    result = &SelectedConstr;
  } else if (SelectedConstr.Count() == 0) {
    MakeGrayAndHighlight(true, true);
  } else {
    int matchK = -1, matchI = -1;
    // The order of the priority list decides first, then the highest index. With parents 4, 9, 4
    // and priorities 9, 4 the match is index 1, although index 2 also has a listed parent.
    for (int k : SelectionPrioryList.Items()) {
      for (int i = SelectedConstr.Count() - 1; i >= 0 && matchI < 0; --i)
        if (ParentIDOf(SelectedConstr.Get(i)) == k) matchI = i;
      if (matchI >= 0) {
        matchK = k;
        break;
      }
    }
    if (matchI < 0) {
      MakeGrayAndHighlight(true, true);
    } else {
      int examined;
      if (DeleteOldSelection) {
        const int id = SelectedConstr.Get(matchI);
        SelectedConstr.Clear();
        SelectedConstr.NewItem(id);
        examined = id;
      } else {
        // Going downwards keeps the indexes still to be visited valid while entries are deleted.
        // Afterwards entry 0 has the matched parent: it is either the match itself or an earlier
        // entry with the same parent.
        for (int j = matchI - 1; j >= 0; --j)
          if (ParentIDOf(SelectedConstr.Get(j)) != matchK) SelectedConstr.Delete(j);
        examined = SelectedConstr.Get(0);
      }
      result = &SelectedConstr;
      ConstructionsSelected();
      // The node is looked up by ID only after the callback, so a listener that changes the tree
      // cannot leave a stale pointer here.
      const TUniversalCADObject* node = Document()->Floors->SearchObjectByID(examined, false);
      if (Document()->VisibleMoving() && node && node->CanMove() && Document()->MoveStatus() == TMove_Status::msNone)
        StartMoving();
    }
  }
  // Covers the case where a selection existed and this pick left nothing selected.
  if (!old.empty() && SelectedConstr.Count() == 0) Document()->Draw();
  return result;
}

// Selects by ID and makes the node's floor, group and construction current. ID 0 selects all
// constructions of all groups on all floors and leaves the current ones alone. The result only
// says whether the list is non-empty, so with DeleteOldSelection false an unknown ID can still
// return true.
bool TCAD_Fang::SearchForConstr_FromID(int ID, bool DeleteOldSelection, bool DatabaseSearch, bool dozoom) {
  if (DeleteOldSelection) SelectedConstr.Clear();
  TCAD_Document& doc = *Document();
  // Accepts null and gives null for an empty list, so the calls chain: a floor without groups
  // yields no current group and then no current construction.
  const auto first = [](const TUniversalCADObject* aNode) -> TUniversalCADObject* {
    const TUniversalCADList* list = aNode ? aNode->ChildList() : nullptr;
    return list && list->Count() > 0 ? list->Get(0) : nullptr;
  };
  if (ID == 0) {
    for (const auto& floor : doc.Floors->Items())
      if (floor->ChildList())
        for (const auto& group : floor->ChildList()->Items())
          if (group->ChildList())
            for (const auto& construction : group->ChildList()->Items()) SelectedConstr.NewItem(construction->ID());
  } else if (TUniversalCADObject* node = doc.Floors->SearchObjectByID(ID, false)) {
    bool append = true;
    switch (node->TypID()) {
      case 1:
      case ObjectTypeFloor:
        doc.SetCurrentFloor(node);
        doc.SetCurrentGroup(first(node));
        // Reads the group set on the line before, so these two calls must stay in this order.
        doc.SetCurrentConstruction(first(doc.CurrentGroup()));
        break;
      case 2:
      case ObjectTypeGroup:
        doc.SetCurrentGroup(node);
        doc.SetCurrentFloor(node->ParentObject());
        doc.SetCurrentConstruction(first(node));
        break;
      case 3:
      case ObjectTypeConstruction:
        doc.SetCurrentConstruction(node);
        doc.SetCurrentGroup(node->ParentObject());
        // Depends on the current group having just been set to the construction's parent.
        doc.SetCurrentFloor(doc.CurrentGroup() ? doc.CurrentGroup()->ParentObject() : nullptr);
        break;
      default:
        // Other node types are not selected and leave the current floor, group and construction as
        // they are, but the listener and view update below still runs.
        append = false;
        break;
    }
    if (append) SelectedConstr.NewItem(node->ID());
  }
  MakeGrayAndHighlight(DatabaseSearch, dozoom);
  return SelectedConstr.Count() > 0;
}

// An empty selection is reported to the listener whatever DatabaseSearch says; with entries
// present, that flag decides. If zooming to details is not available, a plain repaint takes its
// place.
void TCAD_Fang::MakeGrayAndHighlight(bool DatabaseSearch, bool dozoom) {
  if (SelectedConstr.Count() == 0) {
    ConstructionsSelected();
    return;
  }
  if (dozoom) {
    if (Document()->Zoom().ZoomDetailAvailable()) Document()->Zoom().Zoom_Selected(SelectedConstr, true);
    else InvalidateView();
  }
  if (DatabaseSearch) ConstructionsSelected();
}

// Searches into a local list, so SelectedConstr and its handlers are not involved. AList is
// overwritten even when nothing was found.
bool TCAD_Fang::IsConstructionAtPoint(int x, int y, cad::object::TIntegerList* AList) {
  cad::object::TIntegerList found;
  if (Document()->CurrentView()) {
    core::TPoint pmin, pmax;
    PickSquare(x, y, FangRectWidth(), pmin, pmax);
    Document()->Floors->SearchConstruction_FromCAD3D({x, y}, ViewContext(), pmin, pmax, found);
  }
  if (AList) AList->Assign(found);
  return found.Count() > 0;
}

// The first click opens the window and the second closes it. The stop runs even if SecondCorner
// rejects the point, so a second click always ends window mode.
void TCAD_Fang::FangFenster_Point(const core::TPoint3D& P1, TShiftState ShiftState) {
  if (FFangState == TCADFang_Status::fsWindow_FROM) {
    StartWindow(P1);
    FFangState = TCADFang_Status::fsWindow_TO;
  } else if (FFangState == TCADFang_Status::fsWindow_TO) {
    core::TPoint a, b;
    if (SecondCorner(P1, a, b)) FangFenster(a, b, ShiftState);
    FangFenster_Stop();
  }
}

// Ctrl keeps the old selection and hands it to the search as it is, without the toggling done for
// single clicks. The listener is told even if there is no view to search in.
void TCAD_Fang::FangFenster(const core::TPoint& P1, const core::TPoint& P2, TShiftState Shiftstate) {
  if ((Shiftstate & ssCtrl) == 0) SelectedConstr.Clear();
  if (Document()->CurrentView())
    Document()->Floors->SearchConstruction_FromCAD3D(P1, ViewContext(), P1, P2, SelectedConstr);
  ConstructionsSelected();
}

void TCAD_Fang::FangFenster_Stop() {
  FFangState = TCADFang_Status::fsNothing;
  ZoomRect().Enddrag();
}

// Starts point input with no snapped point and no excluded entity. The timer is started at once,
// so a snap search can run before the mouse moves.
void TCAD_Fang::DrawStart() {
  FFangState = TCADFang_Status::fsExpectPoint;
  FPunktGefangen = false;
  CurrentDrawEntity = nullptr;
  FangTimer->start();
}

// Ends point input and shows the texts again that StartMoving hid.
void TCAD_Fang::DrawStop() {
  CurrentDrawEntity = nullptr;
  FPunktGefangen = false;
  FangTimer->stop();
  FFangState = TCADFang_Status::fsNothing;
  ShowHiddenTexts();
}

// Each move restarts the timer, so the costly search waits until the mouse has been still for
// kFangInterval. With OSMode at 0 the position is stored but no search is scheduled.
void TCAD_Fang::FangMouseMove(int Maus_X, int Maus_Y) {
  FMausX = Maus_X;
  FMausY = Maus_Y;
  if (Document()->Globals->OSMode() > 0) {
    FangTimer->stop();
    FangTimer->start();
  }
}

bool TCAD_Fang::FangTimerActive() const { return FangTimer->isActive(); }

// Drops the previous snap, then looks for a new one around the stored mouse position. The repaint
// comes first, since the old marker must vanish even if nothing new is found.
void TCAD_Fang::FangTimerTimer() {
  FangTimer->stop();
  if (FPunktGefangen) InvalidateView();
  FPunktGefangen = false;
  const TCAD_View* view = Document()->CurrentView();
  if (!view) return;
  entities::TFangResult result;
  // Starts at the largest signed 32-bit value so that a real candidate can come out nearer.
  result.SquareDistance = 2147483647;
  entities::TFangContextInfo context = ViewContext();
  context.P = &FLastPoint;
  // Keeps the entity being drawn from snapping to itself.
  context.ExcludeEntity = CurrentDrawEntity;
  const core::TPoint mouse{FMausX, FMausY};
  Document()->Floors->PunktFang(mouse, context, result, false);
  if (!result.EntityList.empty() && (Document()->Globals->OSMode() & 32) != 0) {
    std::vector<entities::TCAD_Entity*> list = result.EntityList;
    entities::SortBySortOrder(list);
    // Entities that belong to a block's list take no part in the intersection test.
    std::erase_if(list, [](const entities::TCAD_Entity* e) {
      return e->ParentEntityList() && e->ParentEntityList()->ListType() == entities::TEntityListType::eltBlock;
    });
    // IsIntersection receives both the index and the result, so the result must hold the same
    // sorted and filtered list that the index counts in.
    result.EntityList = list;
    // Stops after the first call that leaves an entity (one found by the vertex walk counts).
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      list[static_cast<std::size_t>(i)]->IsIntersection(mouse, i, context, result);
      if (result.Entity) break;
    }
  }
  if (result.Entity) SetFangPunkt(result.closest_vertex, result.OsModeFlag);
}

// The state is stored before the callback, so a listener already sees the new snap. It is reported
// as a move, not a selection; only a click confirms the point.
void TCAD_Fang::SetFangPunkt(const core::TPoint3D& aPoint, int aOsModeFlag) {
  FPunktGefangen = true;
  FFangPunkt = aPoint;
  FFangTag = aOsModeFlag;
  if (OnFangPoint) OnFangPoint(FFangPunkt, TOnFangState::ofsMove);
  InvalidateView();
}

// Converts the stored mouse position to CAD coordinates without snapping; without a view it
// returns a default point.
core::TPoint3D TCAD_Fang::RawPoint() const {
  TCAD_View* view = Document()->CurrentView();
  if (!view) return {};
  // For a non-orthogonal camera y is counted from the bottom: at a viewer height of 600, mouse y
  // 100 is passed as 500. The orthogonal path passes y unchanged together with the current OCS.
  if (view->ClientAreaCamera().CameraStyle != TGLCameraStyle::csOrthogonal)
    return view->Screen_to_CAD3D({FMausX, view->ViewerHeight() - FMausY}, core::TPoint3D{}, core::UnitZ3D);
  const core::Matrix ocs = view->GetCurrentOCS();
  return view->Screen_to_CAD3D({FMausX, FMausY}, &ocs);
}

void TCAD_Fang::FangCancel() {
  Document()->Host().kitMessage(static_cast<int>(KitMessages().ZT_ABORTFANG), 0, 0);
  ResetFang();
  ShowHiddenTexts();
}

// Begins moving the first selected construction; further entries are not looked at. Its visible
// texts are hidden for the duration.
void TCAD_Fang::StartMoving() {
  if (SelectedConstr.Count() == 0) return;
  TCAD_Document& doc = *Document();
  TUniversalCADObject* node = doc.Floors->SearchObjectByID(SelectedConstr.Get(0), false);
  if (!node || !node->CanMove()) return;
  // Remembered so that they show again when the point input ends.
  if (entities::TCAD_EntityList* list = node->Entities())
    for (int i = 1; i < list->Count(); ++i) {
      // Entity 0 is left out of the hiding. Texts that were already invisible are not recorded, so
      // ShowHiddenTexts will not make them appear.
      entities::TCAD_Entity* entity = list->GetItem(i);
      if (dynamic_cast<entities::TText_*>(entity) && entity->Visibility()) {
        entity->SetVisibility(false);
        FHiddenTexts.push_back({node->ID(), entity});
      }
    }
  core::TPoint3D p;
  if (TCAD_View* view = doc.CurrentView()) {
    // No mouse position is passed in, so the global cursor position is mapped into the GL widget.
    const QPoint c = view->ClientAreaGL()->mapFromGlobal(QCursor::pos());
    const core::Matrix ocs = view->GetCurrentOCS();
    p = view->Screen_to_CAD3D({c.x(), c.y()}, &ocs);
  }
  const double raster = doc.MovingRaster();
  if (raster != 0.0) {
    // The raster counts in thousandths of a drawing unit. With raster 50, v = 1.23 gives 24.6,
    // rounds to 25 and returns 1.25.
    const auto snap = [raster](double v) {
      return std::nearbyint(static_cast<float>(v / raster * 1000.0)) * raster / 1000.0;
    };
    // A vertical move leaves x unsnapped and a horizontal one leaves y; other styles snap both.
    if (doc.MoveStyle() != TMove_Style::msVert) p.x = snap(p.x);
    if (doc.MoveStyle() != TMove_Style::msHorz) p.y = snap(p.y);
  }
  doc.StartMoving(p, p.x, p.y);
  InvalidateView();
}

void TCAD_Fang::ShowHiddenTexts() {
  std::vector<THiddenText> hidden;
  // Emptying the member first means a nested or repeated call finds nothing left to show.
  hidden.swap(FHiddenTexts);
  for (const THiddenText& h : hidden) {
    const TUniversalCADObject* node = Document()->Floors->SearchObjectByID(h.ConstructionID, false);
    const entities::TCAD_EntityList* list = node ? node->Entities() : nullptr;
    if (!list) continue;
    // Only an entity still in its construction: a deleted one is not touched.
    for (int i = 0; i < list->Count(); ++i)
      if (list->GetItem(i) == h.Text) h.Text->SetVisibility(true);
  }
}

// Draws the marker at FFangPunkt in window pixels, so its size does not change with the zoom.
// FPunktGefangen is not checked here; the caller decides whether there is a point to mark.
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
  // Window y grows downwards, hence the minus on the sine. The corner for i = 1 lies at 3.54
  // pixels each way, which rounds to x + 4, y - 4.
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
  // FFangTag is the OsModeFlag of the search result, and each value has its own shape, such as a
  // triangle for 2, a diamond for 16 and a cross for 32. Other values get the plain square.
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
  // Colour, line width and point size were set directly on gl, so state remembered in GLStates can
  // no longer be relied on.
  if (rci.GLStates) rci.GLStates->Invalidate();
}

TCAD_Choose::TCAD_Choose(TCAD_Document* aDocument)
    : TCustomZoomRect(aDocument), FChooseSelection(std::make_unique<TCAD_ChooseList>()) {}

TCAD_Choose::~TCAD_Choose() = default;

// Consumes left clicks only while a window is in progress; otherwise Handled stays untouched and
// the click remains free for others.
void TCAD_Choose::HandleMouseDown(TMouseButton Button, TShiftState, int X, int Y, bool& Handled) {
  if (Button != TMouseButton::mbLeft) return;
  if (FChoose_Status == TCADChoose_Status::csNothing) return;
  ChooseFenster_Point({double(X), double(Y), 0.0});
  Handled = true;
}

void TCAD_Choose::HandleMouseMove(TShiftState, int X, int Y, bool& Handled) {
  if (FChoose_Status != TCADChoose_Status::csWindow_TO) return;
  PrepareZoomrect({X, Y});
  Handled = true;
}

// As with the construction window, the second click ends the mode even when SecondCorner gives no
// usable rectangle.
void TCAD_Choose::ChooseFenster_Point(const core::TPoint3D& P1) {
  if (FChoose_Status == TCADChoose_Status::csWindow_FROM) {
    StartWindow(P1);
    FChoose_Status = TCADChoose_Status::csWindow_TO;
  } else if (FChoose_Status == TCADChoose_Status::csWindow_TO) {
    core::TPoint a, b;
    if (SecondCorner(P1, a, b)) ChooseFenster(a, b);
    ChooseFenster_Stop();
  }
}

// The drag direction picks the rule: from x = 100 to 300 an entity must lie inside, from 300 to
// 100 touching is enough. Equal x counts as inside. P1 must therefore be the starting corner.
void TCAD_Choose::ChooseFenster(const core::TPoint& P1, const core::TPoint& P2) {
  const TCAD_View* view = Document()->CurrentView();
  if (!view) return;
  entities::TFangContextInfo context;
  context.Fangrectwidth = FangRectWidth();
  context.map_fn = view->CADToScreenConverter();
  core::Matrix ocs = view->GetCurrentOCS();
  // Points at the local matrix, so the context is valid only within this call.
  context.OCS = &ocs;
  const bool inside = P1.x <= P2.x;
  TCAD_ChooseList& selection = *FChooseSelection;
  const cad::object::TIntegerList& selected = Document()->Fang().SelectedConstr;
  // With no construction selected the whole document is searched and the result replaces the
  // earlier choice. Otherwise only the selected constructions are searched and their hits go into
  // the list without clearing it.
  if (selected.Count() == 0) {
    selection.Clear();
    if (inside) Document()->Floors->FindEntities_InsideRect(context, P1, P2, selection);
    else Document()->Floors->FindEntities_TouchedRect(context, P1, P2, selection);
    return;
  }
  const auto each = [&](bool aInside) {
    for (int id : selected.Items())
      if (TUniversalCADObject* node = Document()->Floors->SearchObjectByID(id, false)) {
        if (aInside) node->FindEntities_InsideRect(context, P1, P2, selection);
        else node->FindEntities_TouchedRect(context, P1, P2, selection);
      }
  };
  // A right-to-left window runs the touch search and then the inside search; a left-to-right one
  // runs only the latter.
  if (!inside) each(false);
  each(true);
}

// Besides its own status this resets the view's status, ends the rubber-band drag and repaints.
void TCAD_Choose::ChooseFenster_Stop() {
  FChoose_Status = TCADChoose_Status::csNothing;
  if (TCAD_View* view = Document()->CurrentView()) view->SetViewStatus(TCADViewStatus::vsNothing);
  ZoomRect().Enddrag();
  InvalidateView();
}

// Can be called in any state; the view is reset only if a window was in progress.
void TCAD_Choose::ChooseCancel() {
  if (FChoose_Status != TCADChoose_Status::csNothing) ChooseFenster_Stop();
  FChoose_Status = TCADChoose_Status::csNothing;
}

void TCAD_Choose::DoNoSelection() { FChooseSelection->Clear(); }

}  // namespace cad::document
