/*
 * Turns a NURBS, or a cubic built through fit points, into a list of points that drawing, extents,
 * picking and snapping share. A notified change marks that list dirty and evaluates it at once, so
 * drawing and extents read it as stored, while the hit tests go through the getter. Without
 * control points, the first evaluation makes them and the knots from the fit points and stores
 * them; later ones evaluate the stored lists. A loaded curve has to pass a size check and a trial
 * evaluation.
 */
#include "cad/entities/cad_spline.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_vertex_chain.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/cad_nurbs.h"
#include "core/base/errors.h"
#include "core/geometry/polygon.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace cad::entities {

namespace {

/// The auxiliary point kept next to each newly added fit point, this far towards the entry
/// before it.
constexpr double kAuxiliaryDistance = 1.0 / 100000.0;
/// The flattening tolerance of the evaluation.
constexpr double kFlatness = 0.001;

}  // namespace

// Each point is measured against the last one kept, not against its neighbour in the input, so a
// slow drift still yields points: with tolerance 1, x values 0, 0.6 and 1.2 give 0 and 1.2. Equal
// points further apart in the list both stay, as the ends of a closed outline do.
core::TPointList DistinctPoints(const core::TPointList& aPoints, double aTolerance) {
  core::TPointList result;
  for (const TPoint3D& p : aPoints)
    if (result.empty() || result.back().Distance(p) > aTolerance) result.push_back(p);
  return result;
}

void XMLWritePointList(const core::TPointList4D& aList, pugi::xml_node aParent, const char* aName) {
  pugi::xml_node node = aParent.append_child("pointlist");
  XMLWriteNameAttr(node, aName);
  for (const core::TPoint4D& p : aList) {
    XMLWritePoint3D({p.x, p.y, p.z}, node, "");
    XMLWriteFloat(p.w, node, "");
  }
}

void XMLWritePointList(const core::TPointList& aList, pugi::xml_node aParent, const char* aName) {
  pugi::xml_node node = aParent.append_child("pointlist");
  XMLWriteNameAttr(node, aName);
  for (const TPoint3D& p : aList) XMLWritePoint3D(p, node, "");
}

void XMLWriteFloatList(const core::TDoubleArray& aList, pugi::xml_node aParent, const char* aName) {
  pugi::xml_node node = aParent.append_child("floatlist");
  XMLWriteNameAttr(node, aName);
  for (double d : aList) XMLWriteFloat(d, node, "");
}

core::TPointList XMLReadPointList(pugi::xml_node aNode) {
  core::TPointList result;
  for (pugi::xml_node child : aNode.children("point3d")) result.push_back(XMLReadPoint3D(child));
  return result;
}

core::TPointList4D XMLReadPointList4D(pugi::xml_node aNode) {
  core::TPointList4D result;
  // Weights are matched by position alone: a float belongs to the point read just before it. A
  // point with no float keeps weight 1, a float ahead of the first point is dropped, and of two in
  // a row the second wins.
  for (pugi::xml_node child : aNode.children()) {
    const std::string_view element = child.name();
    if (element == "point3d") {
      const TPoint3D p = XMLReadPoint3D(child);
      result.push_back({p.x, p.y, p.z, 1.0});
    } else if (element == "float" && !result.empty()) {
      result.back().w = XMLReadFloat(child, 1.0);
    }
  }
  return result;
}

core::TDoubleArray XMLReadFloatList(pugi::xml_node aNode) {
  core::TDoubleArray result;
  for (pugi::xml_node child : aNode.children("float")) result.push_back(XMLReadFloat(child, 0.0));
  return result;
}


TSpline_::TSpline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P3_,
                   const TPoint3D& P4_, int Degree_, std::uint8_t SplineFlag_, std::int16_t ColIndex, int LayerID,
                   int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                   std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0.0, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      FP3(P3_),
      FP4(P4_),
      FSplineFlag(SplineFlag_),
      FDegree(Degree_) {}

std::unique_ptr<TCAD_Entity> TSpline_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TSpline_>(1, 1.0, true, core::UnitZ3D, TPoint3D{}, TPoint3D{}, 3, 0, 0, 0, 0, aList);
}

// Needs control points and knots that are already laid out, unlike BuildFromFitPoints, which makes
// both. A single fit point skips the solve but still evaluates; without the dirty mark the getter
// would hand back the old points.
void TSpline_::calcDeBoor() {
  if (FFitPoints.empty()) return;
  if (FFitPoints.size() >= 2)
    geometry::SplineControlPointsFromFitPoints(FControlPoints, FFitPoints, FKnotValue, FP3, FP4);
  FSplineOptions.Include(TSplineOption::soPointsDirty);
  GetSplinePoints();
}

void TSpline_::Evaluate(core::TPoint3DList& aResult) const {
  geometry::NurbsCurvePoints(FFitPoints, FControlPoints, FKnotValue, FDegree, kFlatness, aResult);
}

// N distinct points become N + 1 fit points, N + 3 control points and N + 7 knots, the cubic
// layout the load check asks for: three points give 4, 6 and 10. With fewer than two distinct
// points the fields and the result stay untouched.
void TSpline_::BuildFromFitPoints(core::TPoint3DList& aResult) {
  // A zero chord would make a zero knot span.
  const core::TPointList F = DistinctPoints(FFitPoints, kCoincident);
  // One point is no curve.
  if (F.size() < 2) return;
  const std::size_t N = F.size();
  // The fit list F_0, the auxiliary points next to F_1 .. F_N-1, then F_N-1; the control list
  // F_0 four times, then F_1 .. F_N-1. Each added point's solve would be overwritten by the
  // next one (the solve writes every inner control point and reads none), so only the last
  // is made.
  core::TPointList T{F[0]};
  TPoint3D previous = F[0];
  // Each auxiliary point looks back at the auxiliary point before it, the first one at F[0]: from
  // (0,0,0) the entry for (10,0,0) is (9.99999,0,0). If the two coincide, the direction stays zero
  // and is not normalized, which avoids dividing by a zero length.
  for (std::size_t i = 1; i < N; ++i) {
    TPoint3D dir = previous - F[i];
    if (dir.VectorLength() > 0.0) dir = dir.Normalize();
    previous = F[i] + dir.Scale(kAuxiliaryDistance);
    T.push_back(previous);
  }
  T.push_back(F[N - 1]);
  core::TPointList4D C(4, {F[0].x, F[0].y, F[0].z, 1.0});
  for (std::size_t i = 1; i < N; ++i) C.push_back({F[i].x, F[i].y, F[i].z, 1.0});
  // Chord lengths up to the last auxiliary point, one unit for the last span.
  const std::size_t m = N;
  core::TDoubleArray K(m + 7, 0.0);
  // The first four knots stay zero, which clamps the curve to its start. For N = 3 this fills K[4]
  // and K[5] with running chord lengths, and the next loop sets K[6] to K[9] to K[5] + 1, clamping
  // the end.
  for (std::size_t k = 0; k + 2 <= m; ++k) K[k + 4] = K[k + 3] + T[k + 1].Distance(T[k]);
  for (std::size_t k = m + 3; k <= m + 6; ++k) K[k] = K[m + 2] + 1.0;
  if (FSplineFlag == kClosed) {
    // The last span becomes the chord of the closing segment.
    const std::size_t t = T.size();
    // Fit point, control point and knots have to change together. For N = 3, t is 4: K[6] becomes
    // K[5] plus the closing chord, K[7] to K[9] repeat it, and the count stays at 10.
    T[t - 1] = F[0];
    C.back() = {F[0].x, F[0].y, F[0].z, 1.0};
    K[t + 2] = K[t + 1] + T[t - 1].Distance(T[t - 2]);
    for (std::size_t k = t + 3; k <= t + 5; ++k) K[k] = K[t + 2];
  }
  geometry::SplineControlPointsFromFitPoints(C, T, K, FP3, FP4);
  // The solve worked on local lists, so an exception there leaves the stored curve as it was. The
  // fields must be filled before Evaluate, which reads them; from now on the non-empty control
  // list keeps GetSplinePoints from building again.
  FFitPoints = std::move(T);
  FControlPoints = std::move(C);
  FKnotValue = std::move(K);
  Evaluate(aResult);
}

// The dirty mark is cleared last: if the evaluation throws, the points are empty and the next call
// tries again. One or two control points match neither branch and give an empty curve, which
// counts as evaluated.
const core::TPointList& TSpline_::GetSplinePoints() {
  if (!FSplineOptions.Contains(TSplineOption::soPointsDirty)) return FSplinePoints;
  FSplinePoints.clear();
  core::TPoint3DList R;
  if (FControlPoints.size() > 2) Evaluate(R);
  else if (FControlPoints.empty() && !FFitPoints.empty()) BuildFromFitPoints(R);
  FSplinePoints = R.ToPointList();
  FSplineOptions.Exclude(TSplineOption::soPointsDirty);
  return FSplinePoints;
}

// Evaluates here and not on demand, because BuildList and RebuildExtents read FSplinePoints
// without asking the getter.
void TSpline_::NotifyChange(TGLPersistent* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  FSplineOptions.Include(TSplineOption::soPointsDirty);
  GetSplinePoints();
}

void TSpline_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  // The guard pops the matrix on both ways out, the early return of the line-type branch and the
  // end of the strip.
  struct TPop {
    document::TGLApi& GL;
    ~TPop() { GL.PopMatrix(); }
  } pop{gl};
  document::TCAD_LType* LT = FParentEntityList ? FParentEntityList->GetEntityLineType(*this) : nullptr;
  if (LT && LT->Linestyle().Flag73() != 0 && !LT->Handle().empty()) {
    RenderLineTypePattern(*LT, rci, ParentDrawStates);
    return;
  }
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  gl.Begin(GL_LINE_STRIP);
  for (const TPoint3D& p : FSplinePoints) gl.Vertex3d(p);
  gl.End();
}

// The dirty mark is dropped only when there are curve points; an empty spline stays dirty even if
// its control points widened the box.
void TSpline_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  if (!FSplinePoints.empty()) {
    for (const TPoint3D& p : FSplinePoints) WidenExtents(core::PointTransform(p, M));
    FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
  }
  const document::TCAD_Document* doc = Document();
  if (doc && doc->Globals->SPLFrame() == 1)
    for (const core::TPoint4D& p : FControlPoints) WidenExtents(core::PointTransform({p.x, p.y, p.z}, M));
}

void TSpline_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  if (TSpline_::XMLLayout().AssignFields(*this, Source)) GetSplinePoints();
}

// Knots, weights and end tangents stay as they are, since a translation changes neither chord
// lengths nor directions.
void TSpline_::Move_(const TPoint3D& Relativ_dPoint) {
  for (TPoint3D& p : FSplinePoints) p = p + Relativ_dPoint;
  for (core::TPoint4D& p : FControlPoints) {
    p.x += Relativ_dPoint.x;
    p.y += Relativ_dPoint.y;
    p.z += Relativ_dPoint.z;
  }
  for (TPoint3D& p : FFitPoints) p = p + Relativ_dPoint;
  NotifyChange(this);
}

std::vector<TPoint> TSpline_::Project(const TFangContextInfo& FCI) {
  return ProjectChain(FCI, ContextMatrix(FCI), GetSplinePoints());
}

bool TSpline_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (GetSplinePoints().empty()) return true;
  return FangContext.map_fn && ChainInsideRect(Project(FangContext), RectP1, RectP2);
}

bool TSpline_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  return ChainTouchesRect(Project(FangContext), (FSplineFlag & kClosed) != 0, RectP1, RectP2);
}

bool TSpline_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!(FSplineFlag & kClosed)) return false;
  const std::vector<TPoint> S = Project(FangContext);
  return !S.empty() && PolygonContainsPoint(S, aPoint);
}

void TSpline_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const auto offer = SnapOffer(P_, FCI, Fangresult);
  if (osmode & 1) {
    // The first two and the last two control points, each once, and only those there are.
    const int n = static_cast<int>(FControlPoints.size());
    // Three control points give the candidates 0, 1, 1, 2, of which 0, 1, 2 remain; a single one
    // gives 0, 1, -1, 0 and leaves 0.
    std::vector<int> ends;
    for (int i : {0, 1, n - 2, n - 1})
      if (i >= 0 && i < n && std::find(ends.begin(), ends.end(), i) == ends.end()) ends.push_back(i);
    for (int i : ends) {
      const core::TPoint4D& c = FControlPoints[static_cast<std::size_t>(i)];
      offer({c.x, c.y, c.z}, 1);
    }
  }
  // The middle is taken by index, not by arc length: of 5 points it is the one at index 2. The
  // touch test above has already brought the points up to date.
  if ((osmode & 2) && !FSplinePoints.empty()) offer(FSplinePoints[FSplinePoints.size() / 2], 2);
}

const TEntityXMLLayout& TSpline_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TSpline_>(
      TCAD_Entity::XMLLayout(),
      {XMLField("FP3", &TSpline_::FP3),
       XMLField("FP4", &TSpline_::FP4),
       XMLField("FDegree", &TSpline_::FDegree),
       XMLField("FSplineFlag", &TSpline_::FSplineFlag),
       XMLField("FKnoteTolerance", &TSpline_::FKnoteTolerance),
       XMLField("FControlPointsTolerance", &TSpline_::FControlPointsTolerance),
       XMLField("FFitTolerance", &TSpline_::FFitTolerance),
       XMLField("FControlPoints", &TSpline_::FControlPoints, XMLWritePointList, XMLReadPointList4D),
       XMLField("FFitPoints", &TSpline_::FFitPoints, XMLWritePointList, XMLReadPointList),
       XMLField("FKnotValue", &TSpline_::FKnotValue, XMLWriteFloatList, XMLReadFloatList),
       // The source's points as its reader gives them: evaluated from the same lists when dirty.
       AssignedField<TSpline_>("FSplinePoints", &TSpline_::FSplinePoints),
       AssignedField<TSpline_>("FSplineOptions", &TSpline_::FSplineOptions)},
      [](TSpline_& o) {
        // A stored curve must be one of its degree: a clamped NURBS has control points + degree
        // + 1 knots; fit points beside control points are the cubic's, one fewer than its inner
        // points.
        const std::size_t n = o.FControlPoints.size();
        if (n > 2) {
          // The degree is tested first, so the cast and the sum after it see a positive value. Six
          // control points of degree 3 need 10 knots, and fit points stored beside them must
          // number 4.
          if (o.FDegree < 1 || static_cast<std::size_t>(o.FDegree) >= n || o.FKnotValue.size() != n + o.FDegree + 1)
            return false;
          if (o.FFitPoints.size() >= 2 && (o.FDegree != 3 || o.FFitPoints.size() + 2 != n)) return false;
        }
        o.FSplineOptions.Include(TSplineOption::soPointsDirty);
        try {
          // Evaluated during the load, so that lists the evaluation rejects fail it here instead
          // of throwing later from a draw or a hit test.
          o.GetSplinePoints();
        } catch (const std::exception&) {
          o.FSplinePoints.clear();
          return false;
        }
        return true;
      });
  return layout;
}

}  // namespace cad::entities
