/*
 * Builds the outline of an ellipse or elliptic arc from its major axis end, axis ratio and two
 * parameter angles, and offers its snap points. UpdateVirtualPoints fills the inherited point list
 * around the origin, for the arc's code to work on. PointAt evaluates a single parameter exactly,
 * so the midpoint and axis-end snaps lie on the curve itself and not on a segment of the outline.
 */
#include "cad/entities/cad_ellipse.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/base/tolerance.h"
#include "core/geometry/point_utils.h"
#include "core/geometry/vertex_list.h"

#include <cmath>
#include <numbers>

namespace cad::entities {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr int kMidPoint = 2;
constexpr int kAxisEnd = 16;

}  // namespace

TEllipse_::TEllipse_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
                     double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_, double Radius_,
                     std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                     std::uint8_t EntityKind_, std::string Entityhandle)
    : TArc_(LW, LTS, Visi, Extr, Thickness_, Angle_, EndAngle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
            ParentEntityList_, EntityKind_, std::move(Entityhandle)),
      FP2(P2_) {
  // FP2 is set only after the arc's constructor has run, so the outline has to be built here.
  UpdateVirtualPoints();
}

std::unique_ptr<TCAD_Entity> TEllipse_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TEllipse_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, 0.0, TPoint3D{}, TPoint3D{}, 0.0, 0, 0, 0,
                                     aList);
}

void TEllipse_::Assign(const TGLPersistent& Source) {
  TEllipse_::XMLLayout().AssignFields(*this, Source);
  TArc_::Assign(Source);
  NotifyChange(this);
}

TPoint3D TEllipse_::PointAt(double aTheta) const {
  const TPoint3D u = FP2.FromWcsToOcs(FExtrusion);
  const double a = u.VectorLength(), b = FRadius * a;
  // The axis end (3, 4, 0) under a +Z extrusion gives a = 5, c = 0.6 and s = 0.8; parameter 0 then
  // returns (3, 4), the axis end itself.
  const double phi = core::VectorAngleXY(u) * std::numbers::pi / 180.0;
  const double c = std::cos(phi), s = std::sin(phi);
  const double x = a * std::cos(aTheta), y = b * std::sin(aTheta);
  return {x * c - y * s, x * s + y * c, u.z};
}

void TEllipse_::UpdateVirtualPoints() {
  // An object of another kind number keeps its point list untouched; it is not even cleared.
  if (FEntityKind != kKind) return;
  FVirtualPoints.clear();
  double S = 0.0, E = 0.0;
  OutlineAngles(S, E);
  // An end below the start passes the major axis end.
  if (E < S) E += kTwoPi;
  // A start of 3π/2 and an end of π/2 run here from 3π/2 to 5π/2.
  core::EllipseArcPointsAtOrigin(FP2.FromWcsToOcs(FExtrusion), FRadius, S, E, FVirtualPoints);
}

void TEllipse_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  if (core::IsZero(static_cast<core::Extended>(FAngle) - static_cast<core::Extended>(FEndAngle))) return;
  TArc_::ClosestVertex(P_, FCI, Fangresult);
  if (!FCI.map_fn) return;
  const int h = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - h, P_.y + h}, {P_.x + h, P_.y - h})) return;
  Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const bool top = !core::IsZero(FThickness, 1e-8);
  const auto offer = [&](TPoint3D p, int aFlag) {
    p.z = 0.0;
    Offer(P_, FCI, Fangresult, p, aFlag);
    if (top) Offer(P_, FCI, Fangresult, {p.x, p.y, FThickness}, aFlag);
  };
  const double s = core::NormalizeAngleRad(FAngle);
  double e = core::NormalizeAngleRad(FEndAngle);
  // Angles that normalise to the same value mean a full turn: s = e = 0 becomes 0 to 2π, with its
  // midpoint at π.
  if (e <= s) e += kTwoPi;
  if ((osmode & kMidPoint) == kMidPoint) offer(PointAt((s + e) / 2.0), kMidPoint);
  if ((osmode & kAxisEnd) == kAxisEnd)
    for (int k = 0; k < 8; ++k) {
      // Two turns of quarters are tried because e may have been raised by 2π: an arc from 3π/2 to
      // 5π/2 matches k = 3, 4 and 5.
      const double q = k * kHalfPi;
      if (s <= q && q <= e) offer(PointAt(q), kAxisEnd);
    }
}

}  // namespace cad::entities

namespace cad::entities {

const TEntityXMLLayout& TEllipse_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TEllipse_>(TArc_::XMLLayout(), {XMLField("FP2", &TEllipse_::FP2, &TEllipse_::SetP2)});
  return layout;
}

}  // namespace cad::entities
