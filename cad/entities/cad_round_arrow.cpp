#include "cad/entities/cad_round_arrow.h"

#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/cube_points.h"
#include "core/geometry/matrix_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cad::entities {

namespace {

using geometry::TVector3f;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegToRad = std::numbers::pi / 180.0;

TPoint3D ToPoint(const TVector3f& v) { return {v.x, v.y, v.z}; }

// The counter-clockwise tangent of the arc at an angle in degrees.
TPoint3D Tangent(double aAngleDeg) {
  return {std::cos((aAngleDeg + 90.0) * kDegToRad), std::sin((aAngleDeg + 90.0) * kDegToRad), 0.0};
}

using TRing = std::vector<TPoint3D>;

// The rings, fans and bands of one drawing: the cosine and sine table is made once, and
// every ring is scaled by the shaft radius value on top of its own radius (the arrows' look).
class TTube {
 public:
  TTube(document::TGLApi& aGL, int aSegments, double aRadiusSchaft)
      : FGL(aGL), FSegments(aSegments), FRadiusSchaft(aRadiusSchaft), FCos(Size()), FSin(Size()) {
    for (std::size_t j = 0; j < Size(); ++j) {
      const double a = static_cast<double>(j) * kTwoPi / aSegments;
      FCos[j] = static_cast<float>(std::cos(a));
      FSin[j] = static_cast<float>(std::sin(a));
    }
  }

  std::size_t Size() const { return static_cast<std::size_t>(FSegments) + 1; }

  // The ring of radius r x RadiusSchaft round c in the plane across the unit direction n.
  void CalculateRow(TRing& aRing, const TPoint3D& c, double r, const TPoint3D& n) const {
    TPoint3D U = core::UnitZ3D.Cross(n), V;
    if (U.VectorLength() < 1e-7 && n.VectorLength() < 1e-7) {
      U = core::UnitX3D;
      V = core::UnitZ3D;
    } else {
      if (U.VectorLength() < 1e-7) U = core::UnitX3D.Cross(n);
      U = U.Normalize();
      V = n.Cross(U);
    }
    V = V.Normalize();
    U = U * FRadiusSchaft;
    V = V * FRadiusSchaft;
    aRing.resize(Size());
    for (std::size_t j = 0; j < Size(); ++j) aRing[j] = c + (U * FCos[j] + V * FSin[j]) * r;
  }

  void RenderFan(const TRing& aRing, const TPoint3D& aCentre, const TPoint3D& aNormal, bool aReversed) const {
    FGL.Begin(GL_TRIANGLE_FAN);
    FGL.Normal3d(aNormal.x, aNormal.y, aNormal.z);
    FGL.Vertex3d(aCentre);
    if (aReversed) std::for_each(aRing.rbegin(), aRing.rend(), [this](const TPoint3D& p) { FGL.Vertex3d(p); });
    else std::for_each(aRing.begin(), aRing.end(), [this](const TPoint3D& p) { FGL.Vertex3d(p); });
    FGL.End();
  }

  // One quad a strip from the current ring B to the previous ring A, with its facet normal.
  void RenderBand(const TRing& A, const TRing& B, double v, double dv) const {
    const double du = 1.0 / FSegments;
    for (int j = 0; j < FSegments; ++j) {
      const TPoint3D& a = B[j];
      const TPoint3D& b = B[j + 1];
      const TPoint3D& c = A[j];
      const TPoint3D& d = A[j + 1];
      const TPoint3D N = (b - a).Cross(c - a).Normalize();
      const double u = j * du;
      FGL.Begin(GL_TRIANGLE_STRIP);
      FGL.Normal3d(N.x, N.y, N.z);
      FGL.TexCoord2d(u, v);
      FGL.Vertex3d(a);
      FGL.TexCoord2d(u + du, v);
      FGL.Vertex3d(b);
      FGL.TexCoord2d(u, v + dv);
      FGL.Vertex3d(c);
      FGL.TexCoord2d(u + du, v + dv);
      FGL.Vertex3d(d);
      FGL.End();
    }
  }

 private:
  document::TGLApi& FGL;
  int FSegments;
  double FRadiusSchaft;
  std::vector<float> FCos, FSin;
};

}  // namespace

TRoundArrow_::TRoundArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int ASegments,
                           double AStartAngle, double AEndAngle, double ARadius, double ARadiusSchaft,
                           double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_, std::int16_t ColIndex,
                           int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                           std::string Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, 0.0, 0.0, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
              std::move(Entityhandle)),
      FStartAngle(AStartAngle),
      FLengthSpitze(ALengthSpitze),
      FEndAngle(AEndAngle),
      FRadius(ARadius),
      FRadiusSchaft(ARadiusSchaft),
      FRadiusSpitze(ARadiusSpitze),
      FSegments(ASegments) {}

std::unique_ptr<TCAD_Entity> TRoundArrow_::NewNeutral(TCAD_EntityList* aList) {
  auto arrow = std::make_unique<TRoundArrow_>(1, 1.0, true, core::UnitZ3D, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, TPoint3D{},
                                              0, 0, 0, aList);
  arrow->init();
  return arrow;
}

void TRoundArrow_::Assign(const TGLPersistent& Source) {
  TRoundArrow_::XMLLayout().AssignFields(*this, Source);
  TPoint_::Assign(Source);
}

void TRoundArrow_::NotifyChange(TGLPersistent* Sender) {
  TPoint_::NotifyChange(Sender);
  RebuildNodes();
}

void TRoundArrow_::RebuildNodes() {
  FNodes.clear();
  const double a0 = FStartAngle * kDegToRad;
  double a1 = FEndAngle * kDegToRad;
  if (FEndAngle < FStartAngle) a1 += kTwoPi;
  const double s = a1 - a0;
  const double count = s / kTwoPi * FSegments;
  // Checked before the narrowing: a count out of range would be undefined there.
  if (!(std::fabs(count) <= kMaxNodes)) return;
  const int N = static_cast<int>(std::nearbyint(static_cast<float>(count)));
  // One node has no direction and no step to the next: as none, nothing is drawn.
  if (N < 2) return;
  FNodes.reserve(static_cast<std::size_t>(N));
  for (int i = 0; i < N; ++i) {
    const double a = a0 + i * s / (N - 1);
    FNodes.push_back({static_cast<float>(FRadius * std::cos(a)), static_cast<float>(FRadius * std::sin(a)), 0.0f});
  }
}

void TRoundArrow_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  const std::size_t count = FNodes.size();
  if (count < 2 || FSegments <= 0) return;
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix& M = GetOCS_WCS();
  GLdouble m[16];
  for (int k = 0; k < 16; ++k) m[k] = static_cast<float>(M.val[k / 4][k % 4]);
  gl.MultMatrixd(m);
  const TTube tube(gl, FSegments, FRadiusSchaft);
  // The arc length over the shaft circumference: how often a texture wraps along the tube.
  const double F = FRadiusSchaft == 0.0 ? 0.0 : (FEndAngle - FStartAngle) * FRadius / (360.0 * FRadiusSchaft);
  const double dv = F / static_cast<double>(count);
  TRing rings[2];
  const TPoint3D first = ToPoint(FNodes.front());
  const TPoint3D ns = Tangent(FStartAngle);
  tube.CalculateRow(rings[0], first, FRadiusSchaft, ns);
  tube.RenderFan(rings[0], first, ns, true);
  const TPoint3D ne = Tangent(FEndAngle);
  for (std::size_t i = 1; i < count; ++i) {
    const TPoint3D n = i + 1 == count ? ne : (ToPoint(FNodes[i + 1]) - ToPoint(FNodes[i - 1])).Normalize();
    TRing& current = rings[i % 2];
    const TRing& previous = rings[(i - 1) % 2];
    tube.CalculateRow(current, ToPoint(FNodes[i]), FRadiusSchaft, n);
    // Both windings, so that the tube shows from either side.
    const double v = static_cast<double>(i) / static_cast<double>(count) * F;
    tube.RenderBand(previous, current, v, dv);
    tube.RenderBand(current, previous, v, dv);
  }
  const TPoint3D last = ToPoint(FNodes.back());
  // The last tube ring is the end cap's.
  tube.RenderFan(rings[(count - 1) % 2], last, ne, false);
  TRing base;
  tube.CalculateRow(base, last, FRadiusSpitze, ne);
  tube.RenderFan(base, last, ne, false);
  tube.RenderFan(base, last, ne, true);
  tube.RenderFan(base, last + ne * FLengthSpitze, ne, false);
  gl.PopMatrix();
}

void TRoundArrow_::RebuildExtents() {
  const core::Matrix& M = GetOCS_WCS();
  const double H = std::max(FRadiusSchaft, FRadiusSpitze);
  const double R = FRadius + H;
  for (const TPoint3D& p : core::BoxCornerPoints({-R, -R, -H}, {R, R, H})) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

bool TRoundArrow_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (FSegments <= 0 || !FangContext.map_fn) return false;
  const core::Matrix M = ContextMatrix(FangContext);
  // The hit shapes have the drawn radii: every ring is scaled by the shaft radius value.
  if (TCADEntityUtils::IsTouchRect_Torus(FRadius, FRadiusSchaft * FRadiusSchaft, FStartAngle, FEndAngle, FSegments,
                                         FSegments, RectP1, RectP2, FangContext.map_fn, M))
    return true;
  // The cone's axis turned from Z to X, then to the tangent at the end, then to the arc's end.
  const double e = FEndAngle * kDegToRad;
  const core::Matrix P = core::TMatrixUtils::RotateMatrix(std::numbers::pi / 2.0, core::UnitY3D)
                             .MatrixMultiply(core::TMatrixUtils::RotateMatrix((90.0 + FEndAngle) * kDegToRad,
                                                                              core::UnitZ3D))
                             .MatrixMultiply(core::TMatrixUtils::TranslateMatrix(
                                 {FRadius * std::cos(e), FRadius * std::sin(e), 0.0}))
                             .MatrixMultiply(M);
  return TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSpitze * FRadiusSchaft, 0.0, FLengthSpitze, FSegments,
                                               FSegments, RectP1, RectP2, FangContext.map_fn, P);
}

bool TRoundArrow_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  if (!FangContext.map_fn || !Max_Min_Extents(emax, emin)) return false;
  const core::TDblRect r = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  // The box is in world coordinates already: the context's matrix alone.
  const core::Matrix M = FangContext.OCS ? *FangContext.OCS : core::IdentityMatrix;
  for (const TPoint3D& corner : core::BoxCornerPoints(emin, emax)) {
    core::Matrix m = M;
    const TPoint s = FangContext.map_fn(corner, &m);
    if (!(r.Left < s.x && s.x < r.Right && r.Top < s.y && s.y < r.Bottom)) return false;
  }
  return true;
}

void TRoundArrow_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  ListWhenPickSquareTouches(*this, P_, FCI, Fangresult);
}

void TRoundArrow_::Move_(const TPoint3D& Relativ_dPoint) {
  Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  NotifyChange(this);
}

const TEntityXMLLayout& TRoundArrow_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TRoundArrow_>(
      TPoint_::XMLLayout(),
      {XMLField("FStartAngle", &TRoundArrow_::FStartAngle), XMLField("FLengthSpitze", &TRoundArrow_::FLengthSpitze),
       XMLField("FEndAngle", &TRoundArrow_::FEndAngle), XMLField("FRadius", &TRoundArrow_::FRadius),
       XMLField("FRadiusSchaft", &TRoundArrow_::FRadiusSchaft), XMLField("FRadiusSpitze", &TRoundArrow_::FRadiusSpitze),
       XMLField("FSegments", &TRoundArrow_::FSegments),
       // Through the setter before the point part copies it: the change is announced.
       AssignedField<TRoundArrow_>("Fp1", &TRoundArrow_::Fp1, &TRoundArrow_::SetP1)},
      [](TRoundArrow_& o) {
        o.RebuildNodes();
        return true;
      });
  return layout;
}

}  // namespace cad::entities
