#pragma once
// An independent check of a solved plate: the loads that the stress plane carries over the
// compressed concrete (plate outline minus the anchor holes, each cut at the neutral line) and
// over the anchors, about the origin, in kN and kNm with the sign rules of TAP.

#include "core/geometry/polygon.h"
#include "engines/forces/ap2achsig.h"

#include <cmath>
#include <numbers>

namespace forces_test {

struct TLoads {
  double N = 0.0;
  double My = 0.0;
  double Mz = 0.0;
};

// Integral of sigma, sigma*x and sigma*y of the plane over a polygon.
inline void AddPlaneIntegrals(const core::TPolygon& aPolygon, const core::TGerade& aPlane, double aSign,
                              double& F, double& Fx, double& Fy) {
  const core::TMomentValues m = aPolygon.AllMomentValues(core::ZeroPoint2D);
  const double a = aPlane.A(), b = aPlane.B(), c = aPlane.C();
  F += aSign * (a * m.INTx1y0 + b * m.INTx0y1 + c * m.INTx0y0);
  Fx += aSign * (a * m.INTx2y0 + b * m.INTx1y1 + c * m.INTx1y0);
  Fy += aSign * (a * m.INTx1y1 + b * m.INTx0y2 + c * m.INTx0y1);
}

/// The hole TAP cuts for an anchor: a regular n-gon of radius f d / 2 with
/// f = n sin(pi/n) cos(pi/n) / pi, counter-clockwise.
inline core::TPolygon HolePolygon(const core::TPoint2D& aCentre, double aDiameter, int n = 32) {
  const double dphi = 2 * std::numbers::pi / n;
  const double r = n * std::sin(dphi / 2) * std::cos(dphi / 2) / std::numbers::pi / 2 * aDiameter;
  core::TPolygon p;
  for (int k = 0; k < n; ++k) p.emplace_back(aCentre.x + r * std::cos(k * dphi), aCentre.y + r * std::sin(k * dphi));
  return p;
}

/// The loads carried by the solved plate: concrete of aPlate (counter-clockwise, may be empty)
/// on the compression side less the holes there, plus every anchor's force at its position and,
/// with a plate, the bending of its own disc (area d²/16 about each axis) when it carries.
inline TLoads CarriedLoads(const engines::forces::TAP& aAP, const core::TPolygon& aPlate) {
  const core::TGerade& plane = aAP.Nulllinie();
  double F = 0, Fx = 0, Fy = 0;
  if (!aPlate.empty()) {
    core::TPolygon cut;
    aPlate.CutAboveLine(plane, cut);
    AddPlaneIntegrals(cut, plane, 1, F, Fx, Fy);
    for (const engines::forces::TDuebelrec& d : aAP.Duebel()) {
      HolePolygon(d.Position, d.Durchmesser, aAP.Kreissegmente()).CutAboveLine(plane, cut);
      AddPlaneIntegrals(cut, plane, -1, F, Fx, Fy);
    }
  }
  for (const engines::forces::TDuebelrec& d : aAP.Duebel()) {
    F += d.Kraft;
    Fx += d.Kraft * d.Position.x;
    Fy += d.Kraft * d.Position.y;
    if (!aPlate.empty() && d.Kraft != 0) {
      Fx += plane.A() * d.Flaeche * d.Durchmesser * d.Durchmesser / 16;
      Fy += plane.B() * d.Flaeche * d.Durchmesser * d.Durchmesser / 16;
    }
  }
  const core::TPoint2D e = aAP.Exzentizitaet_cm();
  TLoads l;
  l.N = F;
  l.My = 0.01 * (Fy - F * e.y);
  l.Mz = 0.01 * (F * e.x - Fx);
  return l;
}

}  // namespace forces_test
