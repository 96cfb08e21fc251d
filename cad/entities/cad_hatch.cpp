/*
 * Turns the boundary paths of a hatch into two derived sets, one point chain per path and the
 * generated pattern lines and dots, and draws, picks and measures the hatch from the paths and
 * these sets. NotifyChange is the hub: it samples the chains first and then cuts the pattern
 * families against them, so the setters and Assign end in it. Pattern generation runs from line
 * family to line number to region to stretch to dash. The solid fill uses the chains alone. Paths,
 * chains and pattern share the hatch's own coordinates, and GetOCS_WCS or ContextMatrix is applied
 * when drawing, measuring or picking.
 */
#include "cad/entities/cad_hatch.h"
#include "cad/entities/cad_spline.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/intersections.h"
#include "core/geometry/point_utils.h"
#include "core/geometry/polygon.h"
#include "core/geometry/vertex_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad::entities {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRadToDeg = 57.29577951308232;

// The angles an arc boundary runs between counter-clockwise: its own with the direction bit,
// else the mirrored ones (the arc runs clockwise there).
void BoundaryAngles(const TArc_& aArc, double& a, double& b, bool& aCcw) {
  aCcw = (aArc.ZTFlag() & TArc_::kCounterClockwiseFlag) != 0;
  a = aCcw ? aArc.Angle() : kTwoPi - aArc.EndAngle();
  b = aCcw ? aArc.EndAngle() : kTwoPi - aArc.Angle();
}

// Takes the points by value, so reversing them leaves the caller's list alone.
void AppendPoints(core::TPointList& aTarget, core::TPointList aPoints, bool aForward) {
  if (!aForward) std::reverse(aPoints.begin(), aPoints.end());
  aTarget.insert(aTarget.end(), aPoints.begin(), aPoints.end());
}

// The document's current colour index for the scope of a generation.
class TColorIndexScope {
 public:
  // A null document makes the whole scope a no-op; the destructor tests the same pointer.
  TColorIndexScope(document::TCAD_Document* aDoc, std::int16_t aValue) : FDoc(aDoc) {
    if (!FDoc) return;
    FSaved = FDoc->CurrentColIndex();
    FDoc->SetCurrentColIndex(aValue);
  }
  ~TColorIndexScope() {
    if (FDoc) FDoc->SetCurrentColIndex(FSaved);
  }
  // Not copyable, since a second object would write the saved index back a second time.
  TColorIndexScope(const TColorIndexScope&) = delete;
  TColorIndexScope& operator=(const TColorIndexScope&) = delete;

 private:
  document::TCAD_Document* FDoc;
  std::int16_t FSaved = 0;
};

}  // namespace

// Any SolidFill_ other than 1 gives a pattern hatch. The list of generated entities shares the
// parent list's document, or has none without a parent. No chains or pattern exist until paths are
// set and a change is notified.
THatch_::THatch_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex_, int LayerID_,
                 int LinetypeID_, TCAD_EntityList* ParentEntityList_, std::string NameStr_, double Angle_,
                 const TPoint3D& P1_, std::uint8_t SolidFill_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, 0.0, Angle_, P1_, ColIndex_, LayerID_, LinetypeID_, ParentEntityList_, EntityKind_,
              std::move(Entityhandle)),
      FName(std::move(NameStr_)),
      FSolidFill(SolidFill_ == 1),
      FHatchentities(std::make_unique<TCAD_EntityList>(ParentEntityList_ ? ParentEntityList_->Document() : nullptr,
                                                       TEntityListType::eltHatchlist)) {}

THatch_::~THatch_() = default;

std::unique_ptr<TCAD_Entity> THatch_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<THatch_>(1, 1.0, true, core::UnitZ3D, 0, 0, 0, aList, "", 0.0, TPoint3D{}, 0);
}

// The hatch owns the list. The pointer survives further AddPath calls, because only the owning
// pointers move when the array grows, but it dangles once SetPathListArray or Assign replaces the
// paths. Until the next NotifyChange the new path has no point chain.
TCAD_EntityList* THatch_::AddPath(int aListFlag) {
  auto path = std::make_unique<TCAD_EntityList>(Document(), TEntityListType::eltHatchlist);
  path->SetListFlag(aListFlag);
  FPathlistarray.push_back(std::move(path));
  return FPathlistarray.back().get();
}

// Rebuilds even when the new paths equal the old ones, unlike the scalar setters, which skip an
// unchanged value.
void THatch_::SetPathListArray(TCAD_EntityListArray aValue) {
  FPathlistarray = std::move(aValue);
  NotifyChange(this);
}

void THatch_::SetSeedPoints(core::TPointList aValue) {
  FSeedPoints = std::move(aValue);
  NotifyChange(this);
}

void THatch_::SetPatternLineData(THatchPatternDataArray aValue) {
  FPatternLineData = std::move(aValue);
  NotifyChange(this);
}

// Copies the strings, so the caller keeps its vector. Null and an empty vector remain distinct
// states.
void THatch_::SetSourceBoundaries(const std::vector<std::string>* aValue) {
  FSourceBoundaries = aValue ? std::make_unique<std::vector<std::string>>(*aValue) : nullptr;
  NotifyChange(this);
}

// The qualified XMLLayout call selects this class's field table even for an object of a derived
// class. Self-assignment, or a false answer from AssignFields, ends here without the rebuild.
void THatch_::Assign(const TGLPersistent& Source) {
  TPoint_::Assign(Source);
  // A deep copy: the target gets lists of its own.
  if (&Source == this || !THatch_::XMLLayout().AssignFields(*this, Source)) return;
  NotifyChange(this);
}

// The table is built once, on first use, and extends the point's. Each special entry pairs a copy
// function with an equality test.
const TEntityXMLLayout& THatch_::XMLLayout() const {
  // The regenerated pattern entities are not copied.
  static const TEntityXMLLayout layout = EntityXMLLayout<THatch_>(
      TPoint_::XMLLayout(),
      {// Without paths in the source the target keeps its own.
       AssignedField<THatch_>(
           "FPathlistarray",
           [](THatch_& t, const THatch_& s) {
             if (s.FPathlistarray.empty()) return;
             // The copies are gathered aside and moved in at the end, so an exception half way
             // leaves the target's paths whole. They are created with the target's document, not
             // the source's.
             TCAD_EntityListArray paths;
             for (const auto& path : s.FPathlistarray) {
               auto copy = std::make_unique<TCAD_EntityList>(t.Document(), path->ListType());
               copy->assign(path.get());
               paths.push_back(std::move(copy));
             }
             t.FPathlistarray = std::move(paths);
           },
           [](const THatch_& a, const THatch_& b) {
             // A shallow test: two paths of the same list type with four entities each count as
             // equal, whatever their coordinates.
             return std::ranges::equal(a.FPathlistarray, b.FPathlistarray, [](const auto& x, const auto& y) {
               return x->ListType() == y->ListType() && x->Count() == y->Count();
             });
           }),
       AssignedField<THatch_>("FName", &THatch_::FName),
       AssignedField<THatch_>("FPointListarray", &THatch_::FPointListarray),
       AssignedField<THatch_>("FFlag41", &THatch_::FFlag41),
       AssignedField<THatch_>("FFlag47", &THatch_::FFlag47),
       AssignedField<THatch_>("FFlag52", &THatch_::FFlag52),
       AssignedField<THatch_>("FSolidFill", &THatch_::FSolidFill),
       AssignedField<THatch_>("FFlag71", &THatch_::FFlag71),
       AssignedField<THatch_>("FFlag75", &THatch_::FFlag75),
       AssignedField<THatch_>("FFlag76", &THatch_::FFlag76),
       AssignedField<THatch_>("FFlag77", &THatch_::FFlag77),
       AssignedField<THatch_>("FFlag78", &THatch_::FFlag78),
       AssignedField<THatch_>("FSeedPoints", &THatch_::FSeedPoints),
       // Without pattern lines in the source the target keeps its own.
       AssignedField<THatch_>(
           "FPatternLineData",
           [](THatch_& t, const THatch_& s) {
             if (!s.FPatternLineData.empty()) t.FPatternLineData = s.FPatternLineData;
           },
           [](const THatch_& a, const THatch_& b) { return a.FPatternLineData == b.FPatternLineData; }),
       AssignedField<THatch_>(
           "FSourceBoundaries",
           [](THatch_& t, const THatch_& s) {
             // A new vector for each hatch, as the owning pointer cannot be shared.
             t.FSourceBoundaries =
                 s.FSourceBoundaries ? std::make_unique<std::vector<std::string>>(*s.FSourceBoundaries) : nullptr;
           },
           [](const THatch_& a, const THatch_& b) {
             // Equal when both are null or both hold the same strings; null differs from an empty
             // vector.
             return a.FSourceBoundaries ? b.FSourceBoundaries && *a.FSourceBoundaries == *b.FSourceBoundaries
                                        : !b.FSourceBoundaries;
           })});
  return layout;
}

// The order matters: BuildPatternEntities reads the chains that BuildBoundaryPointLists has just
// refreshed, and the base's handling comes last, when chains, pattern and boundary thickness
// already match the new fields.
void THatch_::NotifyChange(TGLPersistent* Sender) {
  BuildBoundaryPointLists();
  if (!FPointListarray.empty()) BuildPatternEntities();
  const bool thick = std::fabs(FThickness) > 1e-12;
  for (const auto& path : FPathlistarray)
    for (int i = 0; i < path->Count(); ++i) {
      TCAD_Entity* e = path->GetItem(i);
      e->SetThickness(FThickness);
      // Only the wall bit: the arc direction and the selection bits stay.
      if (thick) e->SetZTFlag(e->ZTFlag() | kThickBoundaryFlag);
    }
  TPoint_::NotifyChange(Sender);
}

void THatch_::BuildBoundaryPointLists() {
  // Chain p belongs to path p; FillContours and IsTouchRect3D rely on the shared index.
  FPointListarray.resize(FPathlistarray.size());
  for (std::size_t p = 0; p < FPathlistarray.size(); ++p) {
    const TCAD_EntityList& path = *FPathlistarray[p];
    // A path without entities keeps the chain it already has, which is empty for a newly added
    // slot.
    if (path.Count() == 0) continue;
    core::TPointList& points = FPointListarray[p];
    points.clear();
    for (int i = 0; i < path.Count(); ++i) {
      const TCAD_Entity* e = path.GetItem(i);
      switch (e->EntityKind()) {
        case TLine_::kKind: {
          const auto& line = static_cast<const TLine_&>(*e);
          // Both ends are stored, so corners shared by consecutive lines appear twice: a square of
          // four lines gives eight points.
          points.push_back(line.P1());
          points.push_back(line.P2());
          break;
        }
        case TArc_::kKind: {
          const auto& arc = static_cast<const TArc_&>(*e);
          double a, b;
          bool ccw;
          BoundaryAngles(arc, a, b, ccw);
          core::TPointList arcPoints = core::TPointUtils::GetArcPoints(arc.Radius(), a, b, 32, false);
          // GetArcPoints is given no centre, so its points are shifted to the arc's centre
          // afterwards.
          core::PointListMove(arcPoints, arc.P1());
          AppendPoints(points, std::move(arcPoints), ccw);
          break;
        }
        case TEllipse_::kKind: {
          const auto& ellipse = static_cast<const TEllipse_&>(*e);
          double a, b;
          bool ccw;
          BoundaryAngles(ellipse, a, b, ccw);
          while (a > b) a -= kTwoPi;
          // The loop before this handles arcs across angle zero: 3π/2 to π/2 becomes -π/2 to π/2,
          // a sweep of π. Equal angles mean the full ellipse, so 0 and 0 become 0 and 2π instead
          // of an empty sweep.
          if (a == b) b += kTwoPi;
          core::TPointList arcPoints;
          core::EllipseArcPoints(ellipse.P1(), ellipse.P2(), ellipse.Radius(), a, b, arcPoints);
          AppendPoints(points, std::move(arcPoints), ccw);
          break;
        }
        case TLWPolyline_::kKind: {
          const auto& lw = static_cast<const TLWPolyline_&>(*e);
          // The height comes from the polyline's Flag38, not from the vertex, so the whole
          // polyline is sampled at one level.
          for (const TPoint3D& v : lw.VirtualPoints()) points.push_back({v.x, v.y, lw.Flag38()});
          break;
        }
        case TSpline_::kKind: {
          // Evaluated after every notified change of the edge.
          const auto& spline = static_cast<const TSpline_&>(*e);
          points.insert(points.end(), spline.StoredSplinePoints().begin(), spline.StoredSplinePoints().end());
          break;
        }
        // Other kinds add no points to the chain, though BuildList still draws them and the hit
        // tests still ask them.
        default:
          break;
      }
    }
  }
}

// Chooses by position in the array, not by the path flags that FillContours reads. With five
// paths, style 0 uses five, style 1 the first two and style 2 the first. An unknown style uses
// none and so yields no pattern lines.
int THatch_::PatternPathCount() const {
  const int n = static_cast<int>(FPointListarray.size());
  switch (FFlag75) {
    case 0: return n;
    case 1: return std::min(n, 2);
    case 2: return std::min(n, 1);
    default: return 0;
  }
}

void THatch_::BuildPatternEntities() {
  // Pattern entities are added while the document's current colour index is 0. The previous index
  // returns when the function ends, also through an exception.
  TColorIndexScope colour(FHatchentities->Document(), 0);
  FHatchentities->Clear();
  const int count = PatternPathCount();
  for (const THatchpatterndata& line : FPatternLineData) {
    const double a = line.PatternLineAngle, sa = std::sin(a), ca = std::cos(a);
    const core::TPoint2D B = line.PatternLineBasePoint, O = line.PatternLineOffset;
    // The expression sa * x - ca * y measures a point across the line direction, so s is the
    // signed spacing of the family. Angle 0 with offset (0, 2) gives s = -2; the sign cancels when
    // line numbers are computed.
    const double s = sa * O.x - ca * O.y;
    // The stored count may exceed the array or be negative, so it is limited to the items really
    // present.
    const int items = std::clamp<int>(line.NumberOfDashLengthItems, 0, static_cast<int>(line.DashLength.size()));
    double L = 0.0;
    for (int i = 0; i < items; ++i) L += std::fabs(line.DashLength[static_cast<std::size_t>(i)]);
    // A solid family has no dash period; L then only has to be positive, to set P1 apart from P0.
    // A positive count with an empty DashLength leaves L at 0, and the family is skipped.
    if (line.NumberOfDashLengthItems <= 0) L = 10.0;
    // No spacing or no dash length: the family has no lines to draw.
    if (!std::isfinite(s) || std::fabs(s) <= 1e-12 || !(L > 0.0) || !std::isfinite(L)) continue;
    const double c0 = sa * B.x - ca * B.y;
    // The limits start crossed over, so without any points last stays below first and the family
    // is skipped.
    double kmin = 2147483647.0, kmax = -2147483647.0;
    for (int p = 0; p < count; ++p)
      for (const TPoint3D& q : FPointListarray[static_cast<std::size_t>(p)]) {
        const double t = (sa * q.x - ca * q.y - c0) / s;
        kmin = std::min(kmin, t);
        kmax = std::max(kmax, t);
      }
    const double first = std::ceil(kmin), last = std::floor(kmax);
    // Line numbers far beyond any drawing are not counted in whole numbers.
    if (!(last >= first) || last - first + 1.0 > kMaxPatternLines || std::fabs(first) > 1e15 ||
        std::fabs(last) > 1e15)
      continue;
    // The bounds check just made keeps both values well inside the range of long long.
    const auto k0 = static_cast<long long>(first), k1 = static_cast<long long>(last);
    for (long long k = k0; k <= k1; ++k) {
      const TPoint3D P0(B.x + k * O.x, B.y + k * O.y, 0.0);
      const TPoint3D P1 = P0.NewPointPolar(L, a * kRadToDeg);
      // Consecutive paths form a region while each starts inside the one before; a region is
      // cut out when the next path starts outside.
      std::vector<TPoint3D> crossings;
      int regionStart = 0;
      for (int i = 0; i < count; ++i) {
        const core::TPointList& path = FPointListarray[static_cast<std::size_t>(i)];
        // Say path 1 lies inside path 0 and path 2 lies away from both: at i = 2 the region of
        // paths 0 and 1 is cut, and path 2 opens a new one. This must precede the intersection
        // with path i, whose crossings belong to the new region. An empty path never ends a
        // region.
        if (i > 0 && !path.empty() &&
            !core::PointInPolygon(path.front(), FPointListarray[static_cast<std::size_t>(i - 1)])) {
          AddPatternSegments(crossings, regionStart, i, line, L, P0);
          crossings.clear();
          regionStart = i;
        }
        core::TPoint3DList found;
        geometry::IntersectLinePolygon(P0, P1, path, found, false);
        for (int j = 0; j < found.Count(); ++j) crossings.push_back(found[j]);
      }
      // The last region has no successor to trigger it, so it is cut after the loop.
      AddPatternSegments(crossings, regionStart, count, line, L, P0);
    }
  }
}

// Sorts the crossings in the caller's vector and draws the stretches between neighbours that lie
// inside the region formed by paths aFirstPath up to, but not including, aEndPath.
void THatch_::AddPatternSegments(std::vector<TPoint3D>& aPoints, int aFirstPath, int aEndPath,
                                 const THatchpatterndata& aLine, double aDashTotal, const TPoint3D& P0) {
  if (aPoints.empty()) return;
  // A lone crossing bounds no stretch; it is kept as a line of zero length.
  if (aPoints.size() == 1) {
    FHatchentities->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, aPoints[0], aPoints[0]);
    return;
  }
  // Along the line's direction.
  const double ca = std::cos(aLine.PatternLineAngle), sa = std::sin(aLine.PatternLineAngle);
  // Sorting by the projection on the line's direction works at any angle, also for vertical lines,
  // whose crossings all share one x.
  std::stable_sort(aPoints.begin(), aPoints.end(),
                   [&](const TPoint3D& p, const TPoint3D& q) { return p.x * ca + p.y * sa < q.x * ca + q.y * sa; });
  // Inside the region: inside an odd number of its paths.
  const auto inside = [&](const TPoint3D& m) {
    int n = 0;
    for (int i = aFirstPath; i < aEndPath; ++i)
      if (core::PointInPolygon(m, FPointListarray[static_cast<std::size_t>(i)])) ++n;
    return n % 2 == 1;
  };
  for (std::size_t i = 0; i + 1 < aPoints.size(); ++i) {
    const TPoint3D& A = aPoints[i];
    const TPoint3D& Bp = aPoints[i + 1];
    // No crossing lies between two neighbours, so the midpoint decides for the whole stretch.
    if (!inside(A.Middle(Bp))) continue;
    if (aLine.NumberOfDashLengthItems <= 0 || aLine.DashLength.empty())
      FHatchentities->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, A, Bp);
    else
      AddDashes(A, Bp, aLine, aDashTotal, P0);
  }
}

// Walks the dash items from a period start S at or before A and draws what falls between A and B.
// Take items 3 and -1 (total 4), P0 at 0, A at 5 and B at 10: S is 4, and the dashes drawn are 5
// to 7 and 8 to 10. Counting from P0 rather than A keeps dashes in phase across holes.
void THatch_::AddDashes(const TPoint3D& A, const TPoint3D& B, const THatchpatterndata& aLine, double aDashTotal,
                        const TPoint3D& P0) {
  const double a = aLine.PatternLineAngle;
  const double dx = std::cos(a) * aDashTotal, dy = std::sin(a) * aDashTotal;
  // The period the segment starts in, counted from the base point's line origin.
  const double n = std::fabs(dx) > 1e-12 ? std::floor((A.x - P0.x) / dx) : std::floor((A.y - P0.y) / dy);
  const TPoint3D S(P0.x + n * dx, P0.y + n * dy, 0.0);
  const double dA = A.Subtract(S).VectorLength(), dB = B.Subtract(S).VectorLength();
  // The caller passes only a non-empty DashLength; with an empty one the upper limit would fall
  // below the lower, which std::clamp does not allow.
  const int items = std::clamp<int>(aLine.NumberOfDashLengthItems, 1, static_cast<int>(aLine.DashLength.size()));
  double pos = 0.0;
  TPoint3D C = S;
  int index = 0;
  // The item limit bounds the work when the period is tiny compared with the stretch; whatever
  // lies beyond it stays undrawn.
  for (int walked = 0; pos < dB && walked < kMaxDashItems; ++walked) {
    const double item = aLine.DashLength[static_cast<std::size_t>(index)];
    const double length = std::fabs(item);
    TPoint3D start = C;
    C = C.NewPointPolar(length, a * kRadToDeg);
    // A falls within this item, so a dash starts at A instead of at its own beginning outside the
    // region.
    if (pos < dA && dA < pos + length) start = A;
    pos += length;
    // Items that end at or before A are only walked over.
    if (pos > dA) {
      if (pos > dB) {
        // The item reaches past B: a dash is cut off at B and a gap draws nothing. A dot cannot
        // get here, since it does not advance pos, which the loop keeps below dB.
        if (item > 0.0) {
          FHatchentities->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, start, B);
          C = B;
        }
      } else if (item == 0.0) {
        FHatchentities->AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, C);
      } else if (item > 0.0) {
        FHatchentities->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, start, C);
      }
    }
    index = (index + 1) % items;
  }
}

// Returns a slot for every chain, so indexes still match the paths. A path flagged 16 alone is
// filled under style 1 but not under style 2; an unknown style fills nothing.
std::vector<std::vector<TPoint3D>> THatch_::FillContours() const {
  std::vector<std::vector<TPoint3D>> contours;
  for (std::size_t p = 0; p < FPointListarray.size(); ++p) {
    const int flag = p < FPathlistarray.size() ? FPathlistarray[p]->ListFlag() : 0;
    bool used = false;
    switch (FFlag75) {
      case 0: used = true; break;
      case 1: used = (flag & (kExternalPath | kOutermostPath)) != 0; break;
      case 2: used = (flag & kExternalPath) != 0; break;
      default: break;
    }
    contours.push_back(used ? FPointListarray[p] : std::vector<TPoint3D>{});
  }
  return contours;
}

void THatch_::Tessellate(TRenderContextInfo& rci, const std::vector<std::vector<TPoint3D>>& aContours) {
  document::TGLApi& gl = rci.gl();
  std::vector<document::TGLContour> contours;
  // Slots emptied by the style are dropped here; if none remain, no GL call is made.
  for (const auto& c : aContours)
    if (!c.empty()) contours.emplace_back(c.begin(), c.end());
  if (contours.empty()) return;
  // Front, then back face.
  gl.Normal3d(0.0, 0.0, 1.0);
  TessellateFill(rci, contours, core::UnitZ3D);
  gl.Normal3d(0.0, 0.0, -1.0);
  TessellateFill(rci, contours, core::NegUnitZ3D);
}

void THatch_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  // Boundaries, contours and pattern are all stored in the hatch's coordinates, so this one matrix
  // places everything drawn up to the matching PopMatrix.
  gl.MultMatrixd(&M.val[0][0]);
  for (const auto& path : FPathlistarray)
    for (int i = 0; i < path->Count(); ++i) path->GetItem(i)->BuildList(rci, ParentDrawStates);
  if (FSolidFill) {
    const auto contours = FillContours();
    Tessellate(rci, contours);
    if (FThickness != 0.0) {
      gl.PushMatrix();
      gl.Translated(0.0, 0.0, FThickness);
      Tessellate(rci, contours);
      gl.PopMatrix();
    }
  } else {
    // The pattern entities are sent as bare vertices instead of through their own BuildList, so
    // they take the drawing state in force here.
    for (int i = 0; i < FHatchentities->Count(); ++i) {
      const TCAD_Entity* e = FHatchentities->GetItem(i);
      if (e->EntityKind() == TPoint_::kKind) {
        const TPoint3D& p = static_cast<const TPoint_&>(*e).P1();
        // Must come before Begin, as OpenGL does not accept a size change between Begin and End.
        gl.PointSize(1.0f);
        gl.Begin(GL_POINTS);
        gl.Vertex3d(p.x, p.y, 0.0);
        gl.End();
      } else if (e->EntityKind() == TLine_::kKind) {
        const auto& line = static_cast<const TLine_&>(*e);
        gl.Begin(GL_LINE_STRIP);
        gl.Vertex3d(line.P1());
        gl.Vertex3d(line.P2());
        gl.End();
      }
    }
  }
  gl.PopMatrix();
}

void THatch_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  bool any = false;
  for (const core::TPointList& points : FPointListarray)
    for (const TPoint3D& p : points) {
      const TPoint3D w = core::PointTransform(p, M);
      WidenExtents(w);
      // The point is already in world coordinates, so the thickness is added along the extrusion
      // direction and not along z.
      if (FThickness != 0.0) WidenExtents(w.Add(FExtrusion.Scale(FThickness)));
      any = true;
    }
  // Without any chain point the extents stay marked as dirty.
  if (any) FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// The returned context points into aStorage, so the caller's matrix must outlive it.
TFangContextInfo THatch_::BoundaryContext(const TFangContextInfo& FCI, core::Matrix& aStorage) {
  TFangContextInfo c = FCI;
  aStorage = ContextMatrix(FCI);
  c.OCS = &aStorage;
  return c;
}

bool THatch_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (FPathlistarray.empty() || !FangContext.map_fn) return false;
  core::Matrix M;
  const TFangContextInfo inner = BoundaryContext(FangContext, M);
  for (std::size_t p = 0; p < FPathlistarray.size(); ++p) {
    const TCAD_EntityList& path = *FPathlistarray[p];
    for (int i = 0; i < path.Count(); ++i) {
      if (path.GetItem(i)->IsTouchRect3D(inner, RectP1, RectP2)) return true;
      // The vertical edges exist only with a thickness. The index test covers a path added since
      // the last rebuild, which has no chain yet.
      if (FThickness == 0.0 || p >= FPointListarray.size()) continue;
      for (const TPoint3D& q : FPointListarray[p]) {
        // The projection receives a pointer to a modifiable matrix, so each call gets a fresh copy
        // of M.
        core::Matrix m = M;
        const TPoint a = FangContext.map_fn(q, &m);
        m = M;
        const TPoint b = FangContext.map_fn(q.IncZ(FThickness), &m);
        if (TCADEntityUtils::IsTouchRect_Line(a, b, RectP1, RectP2)) return true;
      }
    }
  }
  return false;
}

bool THatch_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  core::Matrix M;
  const TFangContextInfo inner = BoundaryContext(FangContext, M);
  // The first boundary entity outside settles the answer; fill and pattern are not tested.
  for (const auto& path : FPathlistarray)
    for (int i = 0; i < path->Count(); ++i)
      if (!path->GetItem(i)->IsInsideRect3D(inner, RectP1, RectP2)) return false;
  return true;
}

// Each chain is tested on its own in screen coordinates, so a pick within a hole still hits
// through the outer path. A thick hatch is also tested by its raised outline and its side walls.
bool THatch_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  const core::Matrix M = ContextMatrix(FangContext);
  const core::TPoint2D pick(aPoint.x, aPoint.y);
  const auto holds = [&](const std::vector<TPoint3D>& aPoints) {
    core::TPolygon polygon;
    for (const TPoint3D& p : aPoints) {
      core::Matrix m = M;
      const TPoint s = FangContext.map_fn(p, &m);
      polygon.push_back({static_cast<double>(s.x), static_cast<double>(s.y)});
    }
    // A pick exactly on the outline counts as inside.
    return !polygon.empty() && polygon.IsPointInPolygon(pick) != core::TPointInPolygonRelationship::piOutside;
  };
  for (const core::TPointList& points : FPointListarray)
    if (holds(points)) return true;
  if (FThickness == 0.0) return false;
  for (const core::TPointList& points : FPointListarray) {
    const std::size_t n = points.size();
    if (n == 0) continue;
    std::vector<TPoint3D> raised;
    for (const TPoint3D& p : points) raised.push_back(p.IncZ(FThickness));
    if (holds(raised)) return true;
    for (std::size_t k = 0; k + 1 < n; ++k)
      if (holds({points[k], points[k + 1], raised[k + 1], raised[k]})) return true;
    // The loop builds walls between successive points only. An open chain of four points gets
    // three there, and this adds the fourth from last to first; a chain that repeats its first
    // point needs none.
    if (!points.front().Equals(points.back(), 0.0f) && holds({points[n - 1], points[0], raised[0], raised[n - 1]}))
      return true;
  }
  return false;
}

void THatch_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Integer half width: 10 and 11 pixels both reach 5 pixels to each side of the pick point.
  const int h = FCI.Fangrectwidth / 2;
  if (this == FCI.ExcludeEntity) return;
  if (IsTouchRect3D(FCI, {P_.x - h, P_.y + h}, {P_.x + h, P_.y - h})) Fangresult.EntityList.push_back(this);
}

void THatch_::Move_(const TPoint3D& Relativ_dPoint) {
  // Fp1 is stored in OCS while the displacement is in world coordinates, so the sum is formed in
  // world space and converted back.
  SetP1(Fp1.FromOcsToWcs(FExtrusion).Add(Relativ_dPoint).FromWcsToOcs(FExtrusion));
  for (THatchpatterndata& line : FPatternLineData) {
    line.PatternLineBasePoint.x += Relativ_dPoint.x;
    line.PatternLineBasePoint.y += Relativ_dPoint.y;
  }
  // The base points were changed in place, so the generated pattern is stale until this rebuild.
  NotifyChange(nullptr);
}

}  // namespace cad::entities
