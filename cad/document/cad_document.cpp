#include "cad/document/cad_document.h"

#include "cad/document/cad_view.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_light.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace cad::document {

TCAD_Globals::TCAD_Globals(TCAD_Document* aDocument)
    : FDocument(aDocument), FDimstyle(std::make_unique<TCAD_DimStyle>(kStandardStyleName, nullptr)) {}

TCAD_Globals::~TCAD_Globals() = default;

void TCAD_Globals::Initialize() {
  FHandling = 1;
  FOSMode = 0;
  FFillmode = 1;
  FHandseed = "01";
  FLTScale = 1.0;
  FTextSize = 3.5;
  FPSLTScale = 1;
  FAcadVer.clear();
  TCAD_DimStyle& style = *FDimstyle;
  style.SetDimStyle_Handle(IncHandseed());
  style.FillWithDefault();
  // The standard style differs from a new table entry in these two.
  style.SetDIMTDEC(4);
  style.SetDIMDSEP(0);
  style.SetDimStyle_Name(kStandardStyleName);
}

std::string TCAD_Globals::IncHandseed() {
  const std::string result = FHandseed;
  std::uint64_t value = 0;
  // At most 15 digits, so the successor cannot overflow.
  bool valid = !FHandseed.empty() && FHandseed.size() <= 15;
  for (char c : FHandseed) {
    if (!valid) break;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) valid = false;
    else value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  if (valid) {
    ++value;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string next;
    do {
      next.insert(next.begin(), kDigits[value % 16]);
      value /= 16;
    } while (value != 0);
    FHandseed = next;
  }
  return result;
}

void TCAD_Globals::SetLTScale(double aValue) {
  if (std::fabs(aValue) <= 1e-12) aValue = 1.0;
  if (aValue != FLTScale) ClearDocumentLtypeELists(FDocument);
  FLTScale = aValue;
}

void TCAD_Globals::SetPSLTScale(std::int16_t aValue) {
  if (aValue == FPSLTScale) return;
  FPSLTScale = aValue;
  ClearDocumentLtypeELists(FDocument);
}

void CheckPagedExport(std::uint8_t mcols, std::uint8_t mrows, std::size_t aMetafileCount) {
  if (mcols == 0 || mrows == 0 || aMetafileCount == 0)
    throw std::invalid_argument("The paged export needs at least one column, one row and one metafile");
}

TFangStack::TFangStackItem& TFangStack::Add() {
  FItems.push_back({});
  FItems.back().ID = FNextID++;
  return FItems.back();
}

void TFangStack::Push(bool AShowAttribs, bool AZoomAvailable, TCADSearch_Type ASearchTyp,
                      std::uint16_t ABrennweite) {
  TFangStackItem& item = Add();
  item.ShowAttribs = AShowAttribs;
  item.ZoomAvailable = AZoomAvailable;
  item.SearchType = ASearchTyp;
  item.Brennweite = ABrennweite;
}

TFangStack::TFangStackItem* TFangStack::FindItemID(int aID) {
  for (TFangStackItem& item : FItems)
    if (item.ID == aID) return &item;
  return nullptr;
}

void TFangStack::Pop(bool& AShowAttribs, bool& AZoomAvailable, TCADSearch_Type& ASearchTyp,
                     std::uint16_t& ABrennweite) {
  if (FItems.empty()) return;
  const TFangStackItem& item = FItems.back();
  AShowAttribs = item.ShowAttribs;
  AZoomAvailable = item.ZoomAvailable;
  ASearchTyp = item.SearchType;
  ABrennweite = item.Brennweite;
  FItems.pop_back();
}

TCAD_Document::TCAD_Document()
    : FPaperSpaces(std::make_unique<TCAD_PaperSpaceList>(this)),
      FModelSpaces(std::make_unique<TCAD_ModelSpaceList>(this)),
      FLayouts(std::make_unique<TCAD_LayoutList>(this)),
      FCADColors(std::make_unique<TQRTCADColors>()),
      FGLFontManager(std::make_unique<TFontManager>()),
      FFang(std::make_unique<TCAD_Fang>(this)),
      FZoomObject(std::make_unique<TCAD_Zoom>(this)),
      FChooseObject(std::make_unique<TCAD_Choose>(this)),
      FOwnMaterialLibrary(std::make_unique<TGLMaterialLibrary>()),
      FMaterialLibrary(FOwnMaterialLibrary.get()),
      Globals(std::make_unique<TCAD_Globals>(this)),
      Layers(std::make_unique<TCAD_LayerList>(this)),
      LTypes(std::make_unique<TCAD_LTypeList>(this)),
      Styles(std::make_unique<TCAD_StyleList>(this)),
      DimStyles(std::make_unique<TCAD_DimStyleList>(this)),
      Blockliste(std::make_unique<entities::TCAD_BlockList>(this)),
      Floors(std::make_unique<TUniversalCADList>(nullptr, this)) {
  FDrawingLimits = std::make_unique<TCAD_ViewDimensions>();
  Globals->Initialize();
  SetMouseInteractions(FChooseObject.get(), FFang.get(), FZoomObject.get());
}

TCAD_Document::~TCAD_Document() {
  FDestroying = true;
  // The window selection points into the tree, which goes first.
  FChooseObject->DoNoSelection();
}

TCAD_Document::TViewOwner::~TViewOwner() {
  if (!View) return;
  // The document is gone: the view must not call back into it.
  View->SetDocument(nullptr);
  delete View;
}

void TCAD_Document::New(bool aStandard) {
  FCurrentSpace = nullptr;
  FFang->SelectedConstr.Clear();
  FChooseObject->DoNoSelection();
  Floors->Clear();
  FInitialID = -100;
  if (TCAD_View* view = CurrentView()) {
    view->SetViewStatus(TCADViewStatus::vsNothing);
    view->ClientAreaCamera().Viewmemory().Clear();
  }
  if (aStandard) Globals->Initialize();
  Blockliste->Clear();
  Layers->Clear(aStandard);
  LTypes->Clear(aStandard);
  Styles->Clear(aStandard);
  DimStyles->Clear(aStandard);
  FPaperSpaces->Clear();
  FModelSpaces->Clear();
  FCurrentSpace = FModelSpaces->Get(0);
  FLayouts->Clear();
  FCurrentColIndex = 256;
  FDrawingLimits->Init(200, 200, 200, -200, -200, -200);
  Point3DList_Speicher.Clear();
  FChooseObject->ChooseCancel();
  if (aStandard) {
    Floors->Initialize_Standard(ObjectTypeFloor);
    SetCurPosition(0, 0, 0);
    if (Layers->Count() > 0) FCurrentLayer = Layers->Get(0);
    if (LTypes->Count() > 0) FCurrentLType = LTypes->Get(0);
  } else {
    FCurrentFloor = FCurrentGroup = FCurrentConstruction = nullptr;
  }
  Draw();
}

int TCAD_Document::FindNextFreeID() {
  int candidate = FInitialID;
  for (;;) {
    for (int tableID : {FUniobjectID, Layers->UniObjectID(), LTypes->UniObjectID(), Blockliste->UniObjectID()})
      if (candidate == tableID) --candidate;
    if (!Floors->SearchObjectByID(candidate, false)) break;
    --candidate;
  }
  FInitialID = candidate - 1;
  return candidate;
}

void TCAD_Document::SetCurPosition(int Floorinx, int Groupinx, int Coinx) {
  const auto child = [](const TUniversalCADObject* aNode, int aIndex) -> TUniversalCADObject* {
    const TUniversalCADList* list = aNode ? aNode->ChildList() : nullptr;
    return list && aIndex >= 0 && aIndex < list->Count() ? list->Get(aIndex) : nullptr;
  };
  const auto at = [](const TUniversalCADList& aList, int aIndex) -> TUniversalCADObject* {
    return aIndex >= 0 && aIndex < aList.Count() ? aList.Get(aIndex) : nullptr;
  };
  FCurrentFloor = at(*Floors, Floorinx);
  FCurrentGroup = child(FCurrentFloor, Groupinx);
  FCurrentConstruction = child(FCurrentGroup, Coinx);
  if (!FCurrentConstruction) {
    FCurrentFloor = at(*Floors, 0);
    FCurrentGroup = child(FCurrentFloor, 0);
    FCurrentConstruction = child(FCurrentGroup, 0);
  }
  FFang->SelectedConstr.Clear();
  Draw();
}

void TCAD_Document::OnlyIndexedFloorVisible(int Index) {
  for (int i = 0; i < Floors->Count(); ++i) {
    TUniversalCADObject& floor = *Floors->Get(i);
    floor.SetVisible(i == Index);
    if (i != Index || !floor.ChildList()) continue;
    for (const auto& group : floor.ChildList()->Items()) {
      group->SetVisible(true);
      if (group->ChildList())
        for (const auto& construction : group->ChildList()->Items()) construction->SetVisible(true);
    }
  }
}

bool TCAD_Document::IsThereAVisibleLayer(const TUniversalCADObject& Construction_) const {
  const entities::TCAD_EntityList* list = Construction_.Entities();
  if (!list) return false;
  for (int i = 0; i < list->Count(); ++i)
    if (Layers->GetLayer_ByID(list->GetItem(i)->LayerID())) return true;
  return false;
}

void TCAD_Document::Render(entities::TRenderContextInfo& rci, bool, bool) {
  Floors->Render(rci, {false, core::TRenderMode::rmSolidOnly});
  Floors->Render(rci, {false, core::TRenderMode::rmTransparentOnly});
}

void TCAD_Document::DoBeforeRender(entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  FGLFontManager->Clear();
  if (OnBeforeRender) OnBeforeRender(rci, renderSelf, renderChildren);
}

void TCAD_Document::DoAfterRender(entities::TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (FZoomObject->ZoomStatus() == TCADZoom_Status::zsWindow_TO) FZoomObject->RenderZoomrect(rci);
  if (FChooseObject->ChooseStatus() == TCADChoose_Status::csWindow_TO) FChooseObject->RenderZoomrect(rci);
  if (FFang->Fangstatus() == TCADFang_Status::fsWindow_TO) FFang->RenderZoomrect(rci);
  if (FFang->PunktGefangen()) FFang->RenderFangPoint(rci);
  if (OnAfterRender) OnAfterRender(rci, renderSelf, renderChildren);
}

void TCAD_Document::UpdateTLimit(bool ATransformed, TCAD_ViewDimensions*& ACADLimits) {
  constexpr double kBig = 2147483647.0;
  core::TPoint3D emax{-kBig, -kBig, -kBig};
  core::TPoint3D emin{kBig, kBig, kBig};
  if (!FCurrentSpace) return;
  bool paper = false;
  for (int i = 0; i < FPaperSpaces->Count(); ++i) {
    const TCAD_PaperSpace* space = FPaperSpaces->Get(i);
    if (space != FCurrentSpace) continue;
    if (!space->max_min_extents(emin, emax)) return;
    paper = true;
  }
  const TCAD_PaperSpace* paperSpace = nullptr;
  for (int i = 0; i < FPaperSpaces->Count(); ++i)
    if (FPaperSpaces->Get(i) == FCurrentSpace) paperSpace = FPaperSpaces->Get(i);
  if (!paper) {
    bool model = false;
    for (int i = 0; i < FModelSpaces->Count(); ++i) model = model || FModelSpaces->Get(i) == FCurrentSpace;
    if (!model) return;
    Floors->UpdateLimits(emax, emin, true);
  }
  if (emin.x != kBig && emax.y != -kBig) FDrawingLimits->Init(emax.x, emax.y, emax.z, emin.x, emin.y, emin.z);
  else FDrawingLimits->Init(200, 200, 200, -200, -200, -200);
  if (ATransformed) {
    if (!ACADLimits) return;
    const core::Matrix m = paperSpace ? paperSpace->OCS() : CurrentView() ? CurrentView()->GetCurrentOCS() : core::IdentityMatrix;
    core::TCubePoints cube = FDrawingLimits->GetCubePoints();
    cube.Transform(m);
    ACADLimits->Init(cube.MaxX(), cube.MaxY(), cube.MaxZ(), cube.MinX(), cube.MinY(), cube.MinZ());
    return;
  }
  if (ACADLimits) ACADLimits->Assign(*FDrawingLimits);
  else ACADLimits = FDrawingLimits.get();
}

void TCAD_Document::SetMouseInteractions(TCAD_MouseInteraction* aChoose, TCAD_MouseInteraction* aFang,
                                         TCAD_MouseInteraction* aZoom) {
  FChooseHandler = aChoose;
  FFangHandler = aFang;
  FZoomHandler = aZoom;
}

void TCAD_Document::DoCADViewMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(Button, Shift, X, Y);
  bool handled = false;
  for (TCAD_MouseInteraction* handler : {FChooseHandler, FFangHandler, FZoomHandler})
    if (handler && !handled) handler->HandleMouseDown(Button, Shift, X, Y, handled);
}

void TCAD_Document::DoCADViewMouseMove(TShiftState Shift, int X, int Y, const core::TPoint3D& P) {
  bool handled = false;
  for (TCAD_MouseInteraction* handler : {FChooseHandler, FFangHandler, FZoomHandler})
    if (handler && !handled) handler->HandleMouseMove(Shift, X, Y, handled);
  if (OnMouseMoving) OnMouseMoving(Shift, X, Y);
  MovingStep(P);
}

void TCAD_Document::DoCADViewMouseMove(TShiftState Shift, int X, int Y) {
  TCAD_View* view = CurrentView();
  if (!view || !view->Initialized()) return;
  bool handled = false;
  for (TCAD_MouseInteraction* handler : {FChooseHandler, FFangHandler, FZoomHandler})
    if (handler && !handled) handler->HandleMouseMove(Shift, X, Y, handled);
  if (OnMouseMoving) OnMouseMoving(Shift, X, Y);
  MovingStep(view->Screen_to_CAD3D({X, view->ViewerHeight() - Y}, core::TPoint3D{}, core::UnitZ3D));
}

void TCAD_Document::DoCADViewMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  for (TCAD_MouseInteraction* handler : {FZoomHandler, FChooseHandler, FFangHandler})
    if (handler) handler->HandleMouseUp(Button, Shift, X, Y);
  if (FVisibleMoving && FMoveStatus == TMove_Status::msMoving) {
    FMoveStatus = TMove_Status::msNone;
    if (OnMovingStopped) OnMovingStopped(this);
  }
  if (OnMouseUp) OnMouseUp(Button, Shift, X, Y);
}

void TCAD_Document::StartMoving(const core::TPoint3D& P, double StartX, double StartY) {
  FStartPointX = StartX;
  FStartPointY = StartY;
  FOldPoint = P;
  FHorzDiff = FVertDiff = 0.0;
  FMoveStatus = TMove_Status::msMoving;
  if (OnMovingStarted) OnMovingStarted(this);
}

void TCAD_Document::MovingStep(const core::TPoint3D& P) {
  if (FMoveStatus != TMove_Status::msMoving) return;
  if (OnMoving) OnMoving(this);
  const double raster = FMovingRaster;
  if (!(raster > 0.0)) return;
  if (std::fabs(FOldPoint.x - P.x) < raster && std::fabs(FOldPoint.y - P.y) < raster) return;
  // Whole raster steps from the unrounded distance: rounding the position first made a raster
  // below 1 jump by whole units.
  const double nx = std::nearbyint((P.x - FOldPoint.x) / raster);
  const double ny = std::nearbyint((P.y - FOldPoint.y) / raster);
  const double dx = nx * raster;
  const double dy = ny * raster;
  core::TPoint3D vector;
  const bool xInside = FDrawingLimits->X().Contains(FStartPointX + FHorzDiff + dx);
  const bool yInside = FDrawingLimits->Y().Contains(FStartPointY + FVertDiff + dy);
  switch (FMoveStyle) {
    case TMove_Style::msHorz:
      if (!xInside) return;
      vector = {dx, 0.0, 0.0};
      break;
    case TMove_Style::msVert:
      if (!yInside) return;
      vector = {0.0, dy, 0.0};
      break;
    case TMove_Style::msAll:
      if (!xInside || !yInside) return;
      vector = {dx, dy, 0.0};
      break;
  }
  FHorzDiff += vector.x;
  FVertDiff += vector.y;
  for (int id : FFang->SelectedConstr.Items())
    if (TUniversalCADObject* node = Floors->SearchObjectByID(id, false))
      if (node->Entities()) {
        node->Entities()->Move_AllEntities(vector);
        Draw();
      }
  FOldPoint.x += dx;
  FOldPoint.y += dy;
}

void TCAD_Document::SaveFangOptions() {
  FFangStack.Push(FShowAttribs, FZoomObject->ZoomDetailAvailable(), FFang->SearchType(), FZoomObject->Brennweite());
}

void TCAD_Document::RestoreFangOptions() {
  bool showAttribs = FShowAttribs, zoomAvailable = FZoomObject->ZoomDetailAvailable();
  TCADSearch_Type searchType = FFang->SearchType();
  std::uint16_t brennweite = FZoomObject->Brennweite();
  FFangStack.Pop(showAttribs, zoomAvailable, searchType, brennweite);
  FShowAttribs = showAttribs;
  FZoomObject->SetZoomDetailAvailable(zoomAvailable);
  FFang->SetSearchType(searchType);
  FZoomObject->SetBrennweite(brennweite);
}

void TCAD_Document::ContinueEvents() {
  if (FChooseObject->ChooseStatus() == TCADChoose_Status::csWindow_FROM) FChooseObject->ChooseFenster_Start();
}

// --- view and exports ---

void TCAD_Document::WireView(TCAD_View& aView, bool aInteractive) {
  aView.UpdateLimit = [this](bool t, TCAD_ViewDimensions*& l) { UpdateTLimit(t, l); };
  aView.OnPaint = [](QObject*) {};
  aView.OnCancelZoom = [this](QObject*) { FZoomObject->Zoom_Cancel(); };
  aView.OnRender = [this](entities::TRenderContextInfo& rci, bool s, bool c) { Render(rci, s, c); };
  if (!aInteractive) return;
  aView.OnZoomFensterClick = [this](QObject*) { FZoomObject->ZoomFenster_Start(); };
  aView.OnPanClick = [this](QObject*) { FZoomObject->Pan_Start(); };
  aView.OnZoomAllesBtnClick = [this](QObject*) { FZoomObject->ZoomAllesBtnClick(); };
  aView.OnZoomVorherBtnClick = [this](QObject*) { FZoomObject->Zoom_Vorher(); };
  aView.OnZoomGroesserBtnClick = [this](QObject*) { FZoomObject->Zoom_Groesser(); };
  aView.OnZoomKleinerBtnClick = [this](QObject*) { FZoomObject->Zoom_Kleiner(); };
  aView.OnZoomOriginBtnClick = [this](QObject*) {
    if (TCAD_View* view = CurrentView()) view->Reset_Matrix();
    FZoomObject->Zoom_Alles();
  };
  aView.OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { DoCADViewMouseDown(b, s, x, y); };
  aView.OnMouseMove = [this](TShiftState s, int x, int y) { DoCADViewMouseMove(s, x, y); };
  aView.OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { DoCADViewMouseUp(b, s, x, y); };
  aView.OnAfterRender = [this](entities::TRenderContextInfo& rci, bool s, bool c) { DoAfterRender(rci, s, c); };
  aView.OnBeforeRender = [this](entities::TRenderContextInfo& rci, bool s, bool c) { DoBeforeRender(rci, s, c); };
}

void TCAD_Document::Initialize(QWidget* Owner, QWidget* Parent) {
  // One view per document: a second call moves it instead of stacking another on it.
  TCAD_View* view = CurrentView();
  if (!view) {
    view = new TCAD_View(Parent ? Parent : Owner);
    view->SetDocument(this);
    FCADView.View = view;
    WireView(*view, true);
    // Lights of the drawing shine in the view of their document.
    entities::TLight_::SetHostLookup([](const TCAD_Document* aDocument) -> entities::TLightSourceHost* {
      return aDocument ? aDocument->CurrentView() : nullptr;
    });
  } else if (Parent && view->parentWidget() != Parent) {
    view->setParent(Parent);
  }
  if (Parent) {
    if (!Parent->layout()) {
      auto* layout = new QVBoxLayout(Parent);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
    }
    if (Parent->layout()->indexOf(view) < 0) Parent->layout()->addWidget(view);
    view->resize(Parent->width(), Parent->height());
  }
  view->Resize();
  view->SetScrollsVisible(false);
  view->show();
  // Lights made before the view existed move into it.
  ForEachLight([view](entities::TLight_& light) {
    if (!light.Host()) light.AttachHost(view);
  });
}

void TCAD_Document::ForEachLight(const std::function<void(entities::TLight_&)>& aAction) const {
  const std::function<void(const TUniversalCADList&)> walk = [&](const TUniversalCADList& aList) {
    for (const auto& node : aList.Items()) {
      if (const entities::TCAD_EntityList* list = node->Entities())
        for (int i = 0; i < list->Count(); ++i)
          if (auto* light = dynamic_cast<entities::TLight_*>(list->GetItem(i))) aAction(*light);
      if (node->ChildList()) walk(*node->ChildList());
    }
  };
  walk(*Floors);
}

void TCAD_Document::ViewGone(TCAD_View* aView) {
  if (FCADView.View == aView) FCADView.View = nullptr;
}

void TCAD_Document::DetachLights(TCAD_View* aView) {
  if (FDestroying) return;
  ForEachLight([aView](entities::TLight_& light) {
    if (light.Host() == aView) light.AttachHost(nullptr);
  });
}

void TCAD_Document::Draw() {
  if (TCAD_View* view = CurrentView()) view->Invalidate();
}

void TCAD_Document::DrawAndReNewOldZoom() {
  Draw();
  FZoomObject->Zoom_Alles();
}

void TCAD_Document::DrawBitmap(QImage* ABitmap, int dpi) {
  if (ABitmap && CurrentView()) CurrentView()->RenderToBitmap(*ABitmap, dpi);
}

std::unique_ptr<TCAD_View> TCAD_Document::NewExportView(int aWidth, int aHeight) {
  auto view = std::make_unique<TCAD_View>(nullptr);
  view->resize(aWidth, aHeight);
  // Neither strip: the viewer is the whole picture.
  view->SetScrollsVisible(false);
  view->SetVisibleZoomButtons(0);
  // Neither the before- nor the after-render pass: no rubber band, no snap marker, and the
  // font lists of the document's view stay.
  WireView(*view, false);
  view->Resize();
  if (TCAD_View* main = CurrentView()) view->AssignView(*main);
  return view;
}

void TCAD_Document::RenderExport(TCAD_View& aView, QImage& aBitmap, double aFactor) {
  if (aView.ClientAreaCamera().CameraStyle == TGLCameraStyle::csPerspective) {
    aView.Zoom_Alles(FCurrentSpace);
    aView.RenderToBitmap(aBitmap, 300);
  }
  aView.Zoom_Alles(FCurrentSpace);
  aView.Zoom(aFactor);
  aView.RenderToBitmap(aBitmap, 300);
}

void TCAD_Document::DrawBitmap2(QImage& aBitmap, double aZoomFactor, bool aScale) {
  if (aBitmap.isNull()) return;
  std::unique_ptr<TCAD_View> view = NewExportView(aBitmap.width(), aBitmap.height());
  if (aScale) RenderExport(*view, aBitmap, aZoomFactor);
  else view->RenderToBitmap(aBitmap, 300);
  view->RemoveAllLightSources();
}

void TCAD_Document::DrawMetafile(TMetafile& AMetafile, double Korrekturfaktor) {
  const int W = AMetafile.Width, H = AMetafile.Height;
  if (W <= 0 || H <= 0) throw std::invalid_argument("The metafile needs a width and a height");
  QImage bitmap(W, H, QImage::Format_RGB888);
  std::unique_ptr<TCAD_View> view = NewExportView(W, H);
  RenderExport(*view, bitmap, Korrekturfaktor);
  view->RemoveAllLightSources();
  view.reset();
  AMetafile.Picture = QPicture();
  QPainter canvas(&AMetafile.Picture);
  canvas.drawImage(QRect(0, 0, W, H), bitmap);
}

void TCAD_Document::DrawMetafile(TMetafilePrint& metaarray, double Korrekturfaktor) {
  CheckPagedExport(metaarray.mcols, metaarray.mrows, metaarray.mfiles.size());
  const TMetafile* first = metaarray.mfiles.front();
  if (!first || first->Width <= 0 || first->Height <= 0)
    throw std::invalid_argument("The metafiles need a width and a height");
  for (const TMetafile* page : metaarray.mfiles)
    if (!page) throw std::invalid_argument("The paged export got no metafile for a page");
  const int W = first->Width * metaarray.mcols, H = first->Height * metaarray.mrows;
  QImage big(W, H, QImage::Format_RGB888);
  {
    std::unique_ptr<TCAD_View> view = NewExportView(W, H);
    RenderExport(*view, big, Korrekturfaktor);
    view->RemoveAllLightSources();
  }
  const int tileW = W / metaarray.mcols, tileH = H / metaarray.mrows;
  int c = 0, r = 0;
  for (TMetafile* page : metaarray.mfiles) {
    const QImage tile = big.copy(tileW * c, tileH * r, tileW, tileH);
    page->Picture = QPicture();
    QPainter canvas(&page->Picture);
    canvas.drawImage(QRect(0, 0, tileW, tileH), tile);
    canvas.end();
    if (++c > metaarray.mcols - 1) {
      c = 0;
      ++r;
    }
  }
}

bool TCAD_Document::IsLayerUsed(int aLayerID) const {
  return Floors->IsLayerUsed(aLayerID) || Blockliste->IsLayerUsed(aLayerID);
}
// The block table is not asked: line types of block entities are not guarded.
bool TCAD_Document::IsLTypeUsed(int aLTypeID) const { return Floors->IsLTypeUsed(aLTypeID); }
bool TCAD_Document::IsStyleUsed(const std::string& aName) const {
  return Floors->IsStyleUsed(aName) || Blockliste->IsStyleUsed(aName);
}
bool TCAD_Document::IsDimStyleUsed(const std::string& aHandle) const {
  return Floors->IsDimStyleUsed(aHandle) || Blockliste->IsDimStyleUsed(aHandle);
}

}  // namespace cad::document
