/*
 * Draws, picks, moves and stores a leader: a path from an arrow tip to an annotation, straight or
 * as a cubic through the points, with an optional hook line at its end. BuildList drives the
 * drawing: it refreshes a stale spline, draws path and hook, then adds the arrow as a block or a
 * triangle. Arrow size, gap and block are looked up in the dimension styles at each call. The
 * spline is built in a fixed order of knots, control points and curve points, and soPointsDirty in
 * FSplineOptions tells when that is due; NotifyChange sets it.
 */
#include "cad/entities/cad_leader.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_tables.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_vertex_chain.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/cad_nurbs.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace cad::entities {

namespace {

/// Arrow blocks after which the path starts one arrow size behind the tip.
constexpr std::array<std::string_view, 13> kSetBackBlocks = {
    "_ClosedBlank", "_Open",      "_Closed",      "_Origin",      "_Origin2",   "_Open90",   "_Open30",
    "_Dot",         "_DotBlank",  "_DatumBlank",  "_DatumFilled", "_BoxBlank",  "_BoxFilled"};

// One tolerance for two questions: whether neighbouring fit points coincide, and whether the
// extrusion counts as the Z axis.
constexpr double kSame = 1e-10;
constexpr double kFlatness = 0.001;

/// The arrow blocks being drawn: a block that holds a leader with itself as arrow stops.
thread_local std::vector<const TCAD_Block*> tArrowBlocks;

}  // namespace

TLeader_::TLeader_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex, int LayerID,
                   int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                   std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0.0, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TLeader_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TLeader_>(1, 1.0, true, core::UnitZ3D, 0, 0, 0, aList);
}

void TLeader_::SetSplineOptions(const TSplineOptions& aValue) {
  if (FSplineOptions == aValue) return;
  // The set also holds soPointsDirty, so aValue replaces that flag along with the other options
  // before Changed runs.
  FSplineOptions = aValue;
  Changed();
}

// --- style values --------------------------------------------------------------------------------

const document::TCAD_DimStyle* TLeader_::LeaderStyle() const {
  const document::TCAD_Document* doc = Document();
  return doc && doc->DimStyles ? doc->DimStyles->GetDimStyle_ByHandle(FDimstyleObjHandle) : nullptr;
}

const document::TCAD_DimStyle* TLeader_::DocumentStyle() const {
  const document::TCAD_Document* doc = Document();
  return doc ? &doc->Globals->Dimstyle() : nullptr;
}

// Null is an ordinary answer: BuildList then draws the triangle, and GetLeaderVertex decides on
// the set-back by the path type.
TCAD_Block* TLeader_::ArrowBlock() const {
  const document::TCAD_DimStyle* style = LeaderStyle();
  const document::TCAD_Document* doc = Document();
  if (!style || style->DIMLDRBLK() == kNone || !doc || !doc->Blockliste) return nullptr;
  return doc->Blockliste->GetBlockByHandle(style->DIMLDRBLK());
}

// The product is tested, not its factors: DIMASZ 2.5 with DIMSCALE 2 gives 5, while DIMSCALE 0
// gives 0 and moves on to the document's style. Without a document the size is 0.
double TLeader_::GetArrowSize() const {
  if (const document::TCAD_DimStyle* style = LeaderStyle()) {
    const double size = style->DIMASZ() * style->DIMSCALE();
    if (size > 0.0) return size;
  }
  const document::TCAD_DimStyle* style = DocumentStyle();
  return style ? style->DIMASZ() * style->DIMSCALE() : 0.0;
}

double TLeader_::UnscaledArrowSize() const {
  const document::TCAD_DimStyle* style = LeaderStyle();
  if (style && style->DIMASZ() > 0.0) return style->DIMASZ();
  style = DocumentStyle();
  return style ? style->DIMASZ() : 0.0;
}

double TLeader_::Gap() const {
  const document::TCAD_DimStyle* style = LeaderStyle();
  if (!style) style = DocumentStyle();
  // A negative DIMGAP is legal and asks for a frame around dimension text, so only its magnitude
  // is a distance.
  return style ? std::fabs(style->DIMGAP()) * style->DIMSCALE() : 0.0;
}

bool TLeader_::LastSegmentHorizontal() const {
  const std::size_t n = LeaderPoints.size();
  if (n < 2) return true;
  const TPoint3D d = LeaderPoints[n - 1].FromWcsToOcs(FExtrusion) - LeaderPoints[n - 2].FromWcsToOcs(FExtrusion);
  // Folding by 180 degrees makes both directions along X count: 350 becomes 170 and passes, 190
  // becomes 10 and passes, 90 fails.
  double angle = std::fabs(core::VectorAngleXY(d));
  if (angle > 180.0) angle -= 180.0;
  return angle <= 15.0 || angle >= 165.0;
}

// XDir is used at its stored length, so hook lengths are true only while it is a unit vector.
TPoint3D TLeader_::HookDirection() const { return FHooklineonxdir == 1 ? FXdir : FXdir.Scale(-1.0); }

TPoint3D TLeader_::GetLeaderVertex(int Index) const {
  const int n = static_cast<int>(LeaderPoints.size());
  if (Index < 0 || Index >= n) return {};
  const TPoint3D& P = LeaderPoints[static_cast<std::size_t>(Index)];
  // The last index is tested before the first, so a single point ends here and LeaderPoints[1]
  // exists wherever it is read below.
  if (Index == n - 1) {
    if (Fhashookline != 1 || n < 2 || LastSegmentHorizontal() || FAnnotationhandle == kNone) return P;
    // The shift runs against the hook: with the last point at (10, 0), XDir (1, 0) and DIMASZ 2.5,
    // the hook starts at (7.5, 0) and passes through the point.
    return P + FXdir.Scale(FHooklineonxdir == 1 ? -UnscaledArrowSize() : UnscaledArrowSize());
  }
  if (Index != 0 || FArrowheadon != 1) return P;
  const double dasz = UnscaledArrowSize();
  const TPoint3D& P1 = LeaderPoints[1];
  // A first segment shorter than two arrow sizes keeps its start at the tip: with DIMASZ 2.5 a
  // segment of 4 is left alone, one of 10 may be set back.
  if (2.0 * dasz > P.Distance(P1)) return P;
  // A style arrow block that names no block draws the default arrow, as "00" does.
  const TCAD_Block* block = ArrowBlock();
  // Block names must match exactly, case included. Without a block only the spline is set back; a
  // straight path runs on to the tip beneath the triangle.
  const bool setBack =
      block ? std::find(kSetBackBlocks.begin(), kSetBackBlocks.end(), block->BlockName()) != kSetBackBlocks.end()
            : FPathType == 1;
  return setBack ? P + (P1 - P).Normalize().Scale(dasz) : P;
}

// --- spline path ---------------------------------------------------------------------------------

core::TPointList TLeader_::SplineFitPoints() const {
  // The start may be set back behind the tip, but the end is the raw last point, so the curve
  // ignores a shifted hook start.
  const int n = static_cast<int>(LeaderPoints.size());
  core::TPointList points;
  for (int i = 0; i + 1 < n; ++i) points.push_back(GetLeaderVertex(i));
  if (n > 0) points.push_back(LeaderPoints.back());
  // A zero chord would make a zero knot interval.
  return DistinctPoints(points, kSame);
}

// Makes the n + 6 knots of a clamped cubic through n points, spaced by chord length. Three points
// with chords 3 and 4 give 0 0 0 0 3 7 7 7 7; the fourfold ends make the curve begin and finish on
// its end points.
void TLeader_::BuildKnotVector() {
  const core::TPointList X = SplineFitPoints();
  const std::size_t n = X.size();
  FKnotValue.clear();
  if (n < 2) return;
  FKnotValue.assign(n + 6, 0.0);
  for (std::size_t i = 4; i <= n + 1; ++i) FKnotValue[i] = FKnotValue[i - 1] + X[i - 4].Distance(X[i - 3]);
  // The last interval from the raw points, unless points were left out.
  const std::size_t raw = LeaderPoints.size();
  // This matters with two points: a start set back by 2.5 on a segment of 10 leaves a chord of
  // 7.5, yet the interval is 10.
  const double last = raw == n ? LeaderPoints[raw - 2].Distance(LeaderPoints[raw - 1]) : X[n - 2].Distance(X[n - 1]);
  FKnotValue[n + 2] = FKnotValue[n + 1] + last;
  for (std::size_t i = n + 3; i <= n + 5; ++i) FKnotValue[i] = FKnotValue[n + 2];
}

// Needs the knots from BuildKnotVector for the same fit points: any size but n + 6 leaves the
// control points, and with them the curve, empty.
void TLeader_::BuildControlPoints() {
  const core::TPointList X = SplineFitPoints();
  const std::size_t n = X.size();
  FControlPoints.clear();
  if (n >= 2 && FKnotValue.size() == n + 6) {
    FControlPoints.assign(n + 2, {0.0, 0.0, 0.0, 1.0});
    FControlPoints.front() = {X[0].x, X[0].y, X[0].z, 1.0};
    FControlPoints.back() = {X[n - 1].x, X[n - 1].y, X[n - 1].z, 1.0};
    const TPoint3D T0 = (X[1] - X[0]).Normalize();
    // The end tangent points back into the curve, opposite to T0's sense. With a hook it is the
    // reverse of the hook's direction, so the curve runs into the hook without a kink.
    const TPoint3D Te = Fhashookline == 1 ? HookDirection().Scale(-1.0) : (X[n - 2] - X[n - 1]).Normalize();
    geometry::SplineControlPointsFromFitPoints(FControlPoints, X, FKnotValue, T0, Te);
  }
  // The flag has to be set first, since GetSplinePoints hands back its old list while it is clear.
  FSplineOptions.Include(TSplineOption::soPointsDirty);
  GetSplinePoints();
}

const core::TPointList& TLeader_::GetSplinePoints() {
  if (!FSplineOptions.Contains(TSplineOption::soPointsDirty)) return FSplinePoints;
  FSplinePoints.clear();
  if (FControlPoints.size() > 2) {
    core::TPoint3DList R;
    geometry::NurbsCurvePoints(SplineFitPoints(), FControlPoints, FKnotValue, 3, kFlatness, R);
    FSplinePoints = R.ToPointList();
  }
  // Cleared even when there was nothing to evaluate, so an empty curve is not tried again until
  // the next change.
  FSplineOptions.Exclude(TSplineOption::soPointsDirty);
  return FSplinePoints;
}

// --- drawing -------------------------------------------------------------------------------------

void TLeader_::DrawTriangle(document::TGLApi& gl, const TPoint3D& Q, const TPoint3D& B, double asz) {
  const TPoint3D& P0 = LeaderPoints.front();
  const TPoint3D u = (P0 - Q).Normalize();
  // w is half the triangle's base: an arrow size of 3 gives 0.5 to each side, a base 1 wide.
  const TPoint3D w = u.Cross(FExtrusion).Normalize().Scale(asz / 6.0);
  gl.PushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
  // The winding seen by the viewer depends on the side the leader is viewed from, so culling could
  // drop the triangle.
  gl.Disable(GL_CULL_FACE);
  gl.Begin(GL_POLYGON);
  gl.Vertex3d(P0);
  gl.Vertex3d(B - w);
  gl.Vertex3d(B + w);
  gl.End();
  gl.PopAttrib();
}

void TLeader_::DrawArrowBlock(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates, TCAD_Block& aBlock,
                              double asz) {
  // The whole stack is searched, not just its top, so a cycle through several blocks ends as well.
  if (std::find(tArrowBlocks.begin(), tArrowBlocks.end(), &aBlock) != tArrowBlocks.end()) return;
  document::TGLApi& gl = rci.gl();
  // The block is placed in world coordinates.
  gl.PopMatrix();
  // The pop drops the matrix BuildList multiplied in, and the push restores the stack depth that
  // BuildList's guard relies on.
  gl.PushMatrix();
  core::Matrix F = core::IdentityMatrix;
  if (!core::SamePoint3D(FExtrusion, core::UnitZ3D, kSame)) {
    const TPoint3D x = core::UnitZ3D.Cross(FExtrusion).Normalize();
    const TPoint3D y = FExtrusion.Cross(x).Normalize();
    F = core::TMatrixUtilsLegacy::CreateTransformation(x, y, FExtrusion.Normalize());
  }
  const TPoint3D& P0 = LeaderPoints.front();
  // VectorAngleXY gives degrees and RotateMatrix takes radians. The angle runs from the second
  // vertex towards the tip.
  const double a =
      core::VectorAngleXY(P0.FromWcsToOcs(FExtrusion) - GetLeaderVertex(1).FromWcsToOcs(FExtrusion)) *
      std::numbers::pi / 180.0;
  // The factors stand in the order they apply: turn, tilt into the extrusion's plane, scale, then
  // move to the tip. Moving any earlier would scale the tip's position too.
  const core::Matrix M = core::TMatrixUtils::RotateMatrix(a, core::UnitZ3D)
                             .MatrixMultiply(F)
                             .MatrixMultiply(core::TMatrixUtils::ScaleMatrix(asz))
                             .MatrixMultiply(core::TMatrixUtils::TranslateMatrix(P0));
  gl.MultMatrixd(&M.val[0][0]);
  TCAD_EntityList& list = aBlock.EntityList();
  {
    // The guard's scope closes before Render, so the list is not held for writing while the block
    // draws.
    const TCAD_EntityList::TWriteGuard writing(list);
    int colour = FColIndex;
    // Colour 256 means the layer's colour; it stays 256 if the layer is not found.
    if (FColIndex == 256) {
      const document::TCAD_Document* doc = Document();
      const document::TCAD_Layer* layer = doc && doc->Layers ? doc->Layers->GetLayer_ByID(FLayerID) : nullptr;
      if (layer) colour = layer->ColIndex();
    }
    list.SetBlockColInx(colour);
    list.SetDrawStyle(FParentEntityList ? FParentEntityList->DrawStyle() : TSelectDrawStyle::sdLayer);
  }
  if (!ParentDrawStates.ParentChoosed) ParentDrawStates.ParentChoosed = Choosed();
  tArrowBlocks.push_back(&aBlock);
  // The guard takes the block off the stack even if Render throws; a leftover entry would suppress
  // this arrow on the thread from then on.
  struct TPop {
    ~TPop() { tArrowBlocks.pop_back(); }
  } pop;
  aBlock.Render(rci, ParentDrawStates);
}

void TLeader_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  const std::size_t n = LeaderPoints.size();
  // P1 and the last two points are needed throughout.
  if (n < 2) return;
  const double asz = GetArrowSize();
  const double gap = Gap();
  if (FPathType == 1 && FSplineOptions.Contains(TSplineOption::soPointsDirty)) {
    BuildKnotVector();
    BuildControlPoints();
  }
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  // Pops on every way out, the early returns below included.
  struct TPop {
    document::TGLApi& GL;
    ~TPop() { GL.PopMatrix(); }
  } pop{gl};
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const TPoint3D& P0 = LeaderPoints[0];
  const TPoint3D& P1 = LeaderPoints[1];
  const TPoint3D& last = LeaderPoints[n - 1];
  bool arrow = false;
  TPoint3D Q = P1;
  TPoint3D B;
  if (FPathType == 1) {
    if (FSplinePoints.empty()) return;
    gl.Begin(GL_LINE_STRIP);
    for (const TPoint3D& p : FSplinePoints) gl.Vertex3d(p);
    if (Fhashookline == 1) gl.Vertex3d(last + HookDirection().Scale(FAnnowidth + gap));
    gl.End();
    arrow = 2.0 * asz < P0.Distance(P1) && FArrowheadon == 1;
    B = FSplinePoints.front();
  } else {
    gl.Begin(GL_LINE_STRIP);
    gl.Vertex3d(GetLeaderVertex(0));
    for (std::size_t i = 1; i + 1 < n; ++i) gl.Vertex3d(LeaderPoints[i]);
    if (Fhashookline != 1) {
      gl.Vertex3d(last);
    } else {
      const TPoint3D start = GetLeaderVertex(static_cast<int>(n) - 1);
      // A steep last segment lengthens the hook by one arrow size: width 10, gap 0.5 and arrow 2.5
      // give 10.5 when flat and 13 when steep.
      const double L = FAnnowidth + gap + (LastSegmentHorizontal() ? 0.0 : asz);
      gl.Vertex3d(start);
      gl.Vertex3d(start + HookDirection().Scale(L));
      // This differs from P1 only with two points, where the second vertex is the hook start; the
      // arrow must line up with the segment as drawn.
      Q = GetLeaderVertex(1);
    }
    gl.End();
    arrow = GetLeaderVertex(1).Distance(P0) > asz && FArrowheadon == 1;
    B = P0 - (P0 - Q).Normalize().Scale(asz);
  }
  if (!arrow) return;
  if (TCAD_Block* block = ArrowBlock()) DrawArrowBlock(rci, ParentDrawStates, *block, asz);
  else DrawTriangle(gl, Q, B, asz);
}

// --- change, extents, hit tests ------------------------------------------------------------------

void TLeader_::NotifyChange(TGLPersistent* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  FSplineOptions.Include(TSplineOption::soPointsDirty);
}

void TLeader_::RebuildExtents() {
  // Without points the dirty flag stays set.
  if (LeaderPoints.empty()) return;
  const core::Matrix M = GetOCS_WCS();
  for (const TPoint3D& p : LeaderPoints) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

void TLeader_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  // The qualified call bypasses virtual dispatch, so a derived class still copies just the
  // leader's layout here.
  TLeader_::XMLLayout().AssignFields(*this, Source);
}

bool TLeader_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // A leader without points counts as inside, whatever the rectangle.
  if (LeaderPoints.empty()) return true;
  return FangContext.map_fn &&
         ChainInsideRect(ProjectChain(FangContext, ContextMatrix(FangContext), LeaderPoints), RectP1, RectP2);
}

bool TLeader_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  return ChainTouchesRect(ProjectChain(FangContext, ContextMatrix(FangContext), LeaderPoints), false, RectP1, RectP2);
}

void TLeader_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  if (LeaderPoints.size() < 2) return;
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // The excluded entity is left out of the hits, but its points are still offered for snapping
  // below.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc || !(doc->Globals->OSMode() & 1)) return;
  const auto offer = SnapOffer(P_, FCI, Fangresult);
  for (const TPoint3D& p : LeaderPoints) offer(p, 1);
}

void TLeader_::Move_(const TPoint3D& Relativ_dPoint) {
  const bool plain = core::SamePoint3D(FExtrusion, core::UnitZ3D, kSame);
  for (TPoint3D& p : LeaderPoints)
    p = plain ? p + Relativ_dPoint : (p.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  // Called once after the loop, so the spline goes stale when all points are in place.
  NotifyChange(this);
}

// --- XML -----------------------------------------------------------------------------------------

const TEntityXMLLayout& TLeader_::XMLLayout() const {
  // Built once and shared by all leaders. The strings are the names used in the XML, so renaming
  // one cuts off data already saved under it.
  static const TEntityXMLLayout layout = EntityXMLLayout<TLeader_>(
      TCAD_Entity::XMLLayout(),
      {XMLField("FPathType", &TLeader_::FPathType),
       XMLField("FArrowheadon", &TLeader_::FArrowheadon),
       XMLField("FHooklineonxdir", &TLeader_::FHooklineonxdir),
       XMLField("Fhashookline", &TLeader_::Fhashookline),
       XMLField("Fannotype", &TLeader_::Fannotype),
       XMLField("FColorForByBlock", &TLeader_::FColorForByBlock),
       XMLField("FAnnoheight", &TLeader_::FAnnoheight),
       XMLField("FAnnowidth", &TLeader_::FAnnowidth),
       XMLField("FXdir", &TLeader_::FXdir),
       XMLField("FOffsetToBlockInsPt", &TLeader_::FOffsetToBlockInsPt),
       XMLField("FDimstyleObjHandle", &TLeader_::FDimstyleObjHandle),
       XMLField("FAnnotationhandle", &TLeader_::FAnnotationhandle),
       XMLField("LeaderPoints", &TLeader_::LeaderPoints, XMLWritePointList, XMLReadPointList)},
      [](TLeader_& o) {
        // The spline caches are not among the fields, so the change has to be announced for the
        // curve to be rebuilt from the new points.
        o.NotifyChange(&o);
        return true;
      });
  return layout;
}

}  // namespace cad::entities
