/*
 * Finds the linear stress plane under a loaded anchor plate and derives anchor forces, the neutral
 * line and the resultants from it. iterate weights the anchors, builds one polygon of plate and
 * holes, solves the plane and, for Zustand2, cuts the polygon at the neutral line and solves again
 * until the anchor forces settle. The plane in FNulllinie and the polygons are shared state: the
 * queries read what the last iterate left there. Setting a load clears the plane, so iterate has
 * to run again before results are read.
 */
#include "engines/forces/ap2achsig.h"

#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engines::forces {

namespace {

// Serves as an open bearing limit and as the start value of the end point search in
// NulllinienPunkte.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Zero test of the section solution (areas in cm², moments in kNm, stiffness in cm⁴).
constexpr double kSectionEps = 1e-5;

bool PlaneIsNumber(const core::TGerade& aPlane) {
  return std::isfinite(aPlane.A()) && std::isfinite(aPlane.B()) && std::isfinite(aPlane.C());
}

// Exact order by x, then y.
bool Before(const core::TPoint2D& p, const core::TPoint2D& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); }

}  // namespace

// The bearing area is unbounded at first, so clipping removes nothing until SetAuflageflaeche sets
// limits.
TAP::TAP() : FAuflageflaeche(-kInf, kInf, kInf, -kInf) {}

// The forces stored in the anchor records are not touched here; the next iterate overwrites them.
void TAP::ResetSection() {
  FNulllinie.Clear();
  FAllPoints.clear();
}

void TAP::AddPoint(double x, double y) { FPlattenPoints.emplace_back(x, y); }

void TAP::ClearPoints() {
  FPlattenPoints.clear();
  ResetSection();
}

void TAP::AddDuebel(double Posx, double Posy, double Durchmesser) {
  TDuebelrec rec;
  rec.Position = {Posx, Posy};
  rec.Durchmesser = Durchmesser;
  FDuebelreclist.push_back(rec);
}

void TAP::ClearDuebel() {
  FDuebelreclist.clear();
  ResetSection();
}

// Fewer than three corners enclose no area, and zero would be a divisor in BuildAllPoints.
void TAP::SetKreissegmente(int aValue) { FKreisSegmente = std::clamp(aValue, 3, 128); }

void TAP::SetN(double aValue) {
  FN = aValue;
  ResetSection();
}

void TAP::SetMy(double aValue) {
  FMy = aValue;
  ResetSection();
}

void TAP::SetMz(double aValue) {
  FMz = aValue;
  ResetSection();
}

void TAP::SetExzentizitaet_cm(const core::TPoint2D& aValue) {
  FExzentizitaet = aValue;
  ResetSection();
}

void TAP::CalcAnchorAreas() {
  // Steel counts as concrete of FEsEb times its area: with a diameter of 2 cm and a ratio of 7,
  // 3.14 cm² become about 22 cm². As iterate calls this first, a changed ratio takes effect on the
  // next run.
  for (TDuebelrec& d : FDuebelreclist) d.Flaeche = d.Durchmesser * d.Durchmesser * std::numbers::pi / 4 * FEsEb;
}

void TAP::BuildAllPoints() {
  FAllPoints.clear();
  if (FPlattenPoints.empty()) return;
  FAllPoints = FPlattenPoints;
  // The area integrals need a closed outline; one whose last point already repeats the first gets
  // no second copy.
  if (!core::IsZero(FAllPoints.back().Distance(FAllPoints.front()))) FAllPoints.push_back(FAllPoints.front());
  // The holes run clockwise and are subtracted only from a counter-clockwise outline; an
  // outline entered the other way round would turn the whole section negative.
  if (FAllPoints.Flaeche() < 0) std::reverse(FAllPoints.begin(), FAllPoints.end());
  const core::TPoint2D first = FAllPoints.front();

  const int n = FKreisSegmente;
  const double dphi = 2 * std::numbers::pi / n;
  // The polygon's radius factor: n sin(dphi/2) cos(dphi/2) / pi.
  const double f = n * std::sin(dphi / 2) * std::cos(dphi / 2) / std::numbers::pi;
  // The unit circle's corners once, for every hole.
  std::vector<core::TPoint2D> circle;
  circle.reserve(static_cast<std::size_t>(n) + 1);
  // Counting k down gives the clockwise run. Both k = n and k = 0 are kept, so 32 segments give 33
  // points and each hole closes on itself.
  for (int k = n; k >= 0; --k) circle.emplace_back(std::cos(k * dphi), std::sin(k * dphi));
  for (const TDuebelrec& d : FDuebelreclist) {
    const double r = f / 2 * d.Durchmesser;
    for (const core::TPoint2D& c : circle) FAllPoints.emplace_back(d.Position.x + r * c.x, d.Position.y + r * c.y);
  }
  // Back over the bridges between the holes to the outline: each bridge is run both ways, so
  // it adds nothing to the area integrals.
  for (int i = static_cast<int>(FDuebelreclist.size()) - 2; i >= 0; --i) {
    // Each circle ends at k = 0, the point straight to the right of its centre, and the way back
    // must use that same point to cancel the bridge. With three holes the path goes out over 0, 1,
    // 2 and back over 1, 0; the last hole is skipped because the path already stands there.
    const TDuebelrec& d = FDuebelreclist[static_cast<std::size_t>(i)];
    FAllPoints.emplace_back(d.Position.x + f / 2 * d.Durchmesser, d.Position.y);
  }
  FAllPoints.push_back(first);
  FAllPoints.CutOutsideRect(FAuflageflaeche);
}

// Sums the area, centroid and second moments of the anchors, the moments about their own centroid
// FDuebelS. With AllAnchors false only anchors in tension by the present plane count; one exactly
// on the neutral line does not.
void TAP::CalcAnchorSection(bool AllAnchors) {
  double A = 0, Sx = 0, Sy = 0;
  auto counts = [&](const TDuebelrec& d) { return AllAnchors || FNulllinie.Value(d.Position) > 0; };
  for (const TDuebelrec& d : FDuebelreclist) {
    if (!counts(d)) continue;
    A += d.Flaeche;
    Sx += d.Flaeche * d.Position.x;
    Sy += d.Flaeche * d.Position.y;
  }
  FDuebelFlaeche = A;
  FDuebelS = core::IsZero(A) ? core::ZeroPoint2D : core::TPoint2D(Sx / A, Sy / A);
  FDuebelIx = FDuebelIy = FDuebelIxy = 0;
  // Without a plate outline the anchors are point areas, so their forces alone balance the
  // moments. A single straight row then has no stiffness about its own line, which SolveNulllinie
  // handles in its principal axes branch.
  const bool ownMoments = !FPlattenPoints.empty();
  for (const TDuebelrec& d : FDuebelreclist) {
    if (!counts(d)) continue;
    const double dx = FDuebelS.x - d.Position.x, dy = FDuebelS.y - d.Position.y;
    FDuebelIx += d.Flaeche * dy * dy;
    FDuebelIy += d.Flaeche * dx * dx;
    FDuebelIxy += d.Flaeche * dx * dy;
    if (ownMoments) {
      // The anchor's own disc: pi d^4 / 64 = area * d^2 / 16.
      FDuebelIx += d.Flaeche * d.Durchmesser * d.Durchmesser / 16;
      FDuebelIy += d.Flaeche * d.Durchmesser * d.Durchmesser / 16;
    }
  }
}

bool TAP::SolveNulllinie(const core::TPolygon& aConcrete) {
  const double Ac = aConcrete.Flaeche();
  const core::TPoint2D Sc = aConcrete.Schwerpunkt();
  const double As = FDuebelFlaeche;
  const core::TPoint2D Ss = FDuebelS;
  // The second test guards the division by the total area below.
  if ((std::fabs(Ac) <= kSectionEps && std::fabs(As) <= kSectionEps) || std::fabs(Ac + As) <= kSectionEps) {
    FNulllinie.Clear();
    return false;
  }
  const double A = Ac + As;
  const core::TPoint2D S = (Sc * Ac + Ss * As) / A;

  // Moments about S with the eccentric axial force (kN * cm * 0.01 = kNm).
  const core::TPoint2D e = FExzentizitaet;
  // FN acts at the load point, so its lever to S adds to the moments: 10 kN with S.x - e.x = 10 cm
  // adds 1 kNm to Mz_.
  const double My_ = 0.01 * FN * (S.y - e.y) - FMy;
  const double Mz_ = 0.01 * FN * (S.x - e.x) + FMz;

  // The anchor moments refer to FDuebelS and are moved to the common centroid S by area times
  // distance squared.
  const double dxs = Ss.x - S.x, dys = Ss.y - S.y;
  const double Ix = aConcrete.Ix(S) + As * dys * dys + FDuebelIx;
  const double Iy = aConcrete.Iy(S) + As * dxs * dxs + FDuebelIy;
  const double Ixy = aConcrete.Ixy(S) + As * dxs * dys + FDuebelIxy;
  const double D = Ix * Iy - Ixy * Ixy;

  double a = 0, b = 0;
  bool result = true;
  if (std::fabs(D) > kSectionEps) {
    // The factor 100 turns kNm into kNcm. With Ix = Iy = 1000, Ixy = 0 and Mz_ = 1, a is -0.1
    // kN/cm² per cm.
    a = 100 * (My_ * Ixy - Mz_ * Ix) / D;
    b = 100 * (Mz_ * Ixy - My_ * Iy) / D;
  } else {
    // No stiffness about one axis: solve in the principal axes, where the products vanish.
    double phi = 0;
    // Equal moments of inertia would make the divisor in the atan zero, so their angle is set
    // directly. For Ix = Iy = Ixy, 45 degrees gives I1 = 0 and I2 = 2 Ix.
    if (std::fabs(Ixy) <= kSectionEps)
      phi = 0;
    else if (core::SameValue(Ix, Iy, kSectionEps))
      phi = std::numbers::pi / 4;
    else
      phi = 0.5 * std::atan(2 * Ixy / (Iy - Ix));
    const double c = std::cos(phi), s = std::sin(phi), s2 = std::sin(2 * phi);
    const double I1 = Ix * c * c + Iy * s * s - Ixy * s2;
    const double I2 = Ix * s * s + Iy * c * c + Ixy * s2;
    const double S1 = My_ * c - Mz_ * s;
    const double S2 = My_ * s + Mz_ * c;
    // A negligible moment gives no slope and skips the division, so an axis without stiffness is
    // acceptable as long as nothing turns about it.
    const double b_ = std::fabs(S1) <= kSectionEps ? 0 : -100 * S1 / I1;
    const double a_ = std::fabs(S2) <= kSectionEps ? 0 : -100 * S2 / I2;
    a = a_ * c - b_ * s;
    b = a_ * s + b_ * c;
    result = !((std::fabs(S1) > kSectionEps && std::fabs(I1) <= kSectionEps) ||
               (std::fabs(S2) > kSectionEps && std::fabs(I2) <= kSectionEps));
  }
  // The constant is chosen so that the stress at S is FN / A, whatever the slopes are.
  FNulllinie.SetKonstanten(a, b, FN / A - a * S.x - b * S.y);
  return result;
}

// Returns the largest change of an anchor force against the previous pass and stores the new
// forces for the next comparison.
double TAP::UpdateTrialForces(std::vector<double>& aTrial) const {
  double delta = 0;
  for (std::size_t i = 0; i < FDuebelreclist.size(); ++i) {
    const double f = FNulllinie.Value(FDuebelreclist[i].Position) * FDuebelreclist[i].Flaeche;
    delta = std::max(delta, std::fabs(f - aTrial[i]));
    aTrial[i] = f;
  }
  return delta;
}

void TAP::SetAnchorForces() {
  for (TDuebelrec& d : FDuebelreclist) {
    const double v = FNulllinie.Value(d.Position);
    d.Kraft = (v <= 0 && !FDuebelCanDruck) ? 0.0 : v * d.Flaeche;
  }
}

int TAP::iterate(TZustand Zustand) {
  constexpr int kLastPass = 50;
  double t = 0.001;  // kN
  int i = 0;
  int result = -1;
  // The areas come first because the section sums are weighted with them. The first solution takes
  // all anchors and the whole polygon, as there is no plane yet to choose by.
  CalcAnchorAreas();
  CalcAnchorSection(true);
  BuildAllPoints();
  std::vector<double> trial(FDuebelreclist.size(), 0.0);

  if (core::IsZero(FN) && core::IsZero(FMy) && core::IsZero(FMz)) {
    FNulllinie.Clear();
    result = 0;
  } else if (SolveNulllinie(FAllPoints)) {
    UpdateTrialForces(trial);
    if (Zustand == TZustand::Zustand2) {
      for (;;) {
        // Each pass cuts the full section again, not the last zone, so the compressed zone can
        // grow as well as shrink. The anchors are chosen by the same plane, before SolveNulllinie
        // replaces it.
        FAllPoints.CutAboveLine(FNulllinie, FInPoints);
        if (!FDuebelCanDruck) CalcAnchorSection(false);
        double delta = 0;
        if (SolveNulllinie(FInPoints))
          delta = UpdateTrialForces(trial);
        else
          i = kLastPass;
        // The pass that starts with i = 49 accepts a change below 0.01 kN instead of 0.001. A
        // failed solution sets i to 50, the increment makes it 51, and the result is -1.
        if (i == kLastPass - 1) t *= 10;
        ++i;
        // A change that is no number never settles: the pass limit ends it.
        if (i > kLastPass || delta < t) break;
      }
      result = i <= kLastPass ? 0 : -1;
    } else {
      result = 0;
    }
  }
  SetAnchorForces();
  // Loads or a section beyond range: no plane and no forces rather than numbers that are none.
  const bool numbers = PlaneIsNumber(FNulllinie) &&
                       std::all_of(FDuebelreclist.begin(), FDuebelreclist.end(),
                                   [](const TDuebelrec& d) { return std::isfinite(d.Kraft); });
  if (!numbers) {
    FNulllinie.Clear();
    for (TDuebelrec& d : FDuebelreclist) d.Kraft = 0.0;
    result = -1;
  }
  return result;
}

double TAP::Duebelkraft(int i, bool IgnorePressure) const {
  // An index out of range throws std::out_of_range; a negative one becomes a huge unsigned value
  // and throws too.
  const double f = FDuebelreclist.at(static_cast<std::size_t>(i)).Kraft;
  return (f <= 0 && IgnorePressure) ? 0.0 : f;
}

void TAP::PlattenInPoints(core::TPolygon& aTarget) const {
  FPlattenPoints.CutAboveLine(FNulllinie, aTarget);
  aTarget.CutOutsideRect(FAuflageflaeche);
}

bool TAP::NulllinienPunkte(core::TPoint2D& aP1, core::TPoint2D& aP2) const {
  core::TPolygon poly;
  PlattenInPoints(poly);
  // The reversed infinities let the first vertex on the line replace both ends. If none lies on it
  // they stay infinite and the result is false.
  aP1 = {kInf, kInf};
  aP2 = {-kInf, -kInf};
  for (const core::TPoint2D& p : poly) {
    if (!core::IsZero(FNulllinie.Value(p))) continue;
    if (Before(p, aP1)) aP1 = p;
    if (Before(aP2, p)) aP2 = p;
  }
  return poly.size() >= 2 && std::isfinite(aP1.x) && std::isfinite(aP2.x) && !core::IsZero(aP1.Distance(aP2));
}

double TAP::GetMaxSigmaB() const {
  double s = 0;
  // A linear stress has its extreme at a corner, so the vertices suffice; an empty zone gives 0.
  for (const core::TPoint2D& p : FInPoints) s = std::min(s, FNulllinie.Value(p));
  return s;
}

double TAP::GetresD() const {
  double sum = 0;
  for (const TDuebelrec& d : FDuebelreclist) sum += d.Kraft;
  // Anchor forces of 30 kN under a tension of 10 kN leave 20 kN of concrete compression.
  return sum - FN;
}

bool TAP::CalcResultant(bool Compression, core::TPoint2D& aPoint, double& aKraft) {
  double A = 0, Sx = 0, Sy = 0, Sxx = 0, Syy = 0, Sxy = 0;
  if (Compression) {
    // The zone is cut anew from the current plane, which overwrites FInPoints.
    FAllPoints.CutAboveLine(FNulllinie, FInPoints);
    const core::TMomentValues m = FInPoints.AllMomentValues(core::ZeroPoint2D);
    A = m.INTx0y0;
    Sx = m.INTx1y0;
    Sy = m.INTx0y1;
    Sxx = m.INTx2y0;
    Syy = m.INTx0y2;
    Sxy = m.INTx1y1;
  }
  for (const TDuebelrec& d : FDuebelreclist) {
    if ((d.Kraft <= 0) != Compression) continue;
    const double x = d.Position.x, y = d.Position.y;
    A += d.Flaeche;
    Sx += d.Flaeche * x;
    Sy += d.Flaeche * y;
    Sxx += d.Flaeche * x * x;
    Syy += d.Flaeche * y * y;
    Sxy += d.Flaeche * x * y;
  }
  const double a = FNulllinie.A(), b = FNulllinie.B(), c = FNulllinie.C();
  // Integrates the plane over the areas. Two anchors of area 1 at x = 0 and 100 with a = 0.2 and c
  // = 10 carry 10 and 30: the force is 0.2·100 + 10·2 = 40 and its x is (0.2·10000 + 10·100) / 40
  // = 75.
  aKraft = a * Sx + b * Sy + c * A;
  if (core::IsZero(aKraft)) {
    aPoint = core::ZeroPoint2D;
    return false;
  }
  aPoint = {(a * Sxx + b * Sxy + c * Sx) / aKraft, (a * Sxy + b * Syy + c * Sy) / aKraft};
  return true;
}

bool TAP::HasSchwerpunktDruck(core::TPoint2D& SDruck) {
  double f = 0;
  return CalcResultant(true, SDruck, f);
}

// aKraft keeps the sign of the stresses, so a compression resultant is negative.
bool TAP::HasSchwerpunktDruck(core::TPoint2D& SDruck, double& aKraft) { return CalcResultant(true, SDruck, aKraft); }

bool TAP::HasSchwerpunktSog(core::TPoint2D& SSog) {
  double f = 0;
  return CalcResultant(false, SSog, f);
}

bool TAP::HasSchwerpunktSog(core::TPoint2D& SSog, double& aKraft) { return CalcResultant(false, SSog, aKraft); }

double TAP::InnererHebel() {
  core::TPoint2D d, z;
  if (!HasSchwerpunktDruck(d) || !HasSchwerpunktSog(z)) return 0.0;
  return d.Distance(z);
}

core::TPoint3D TAP::DruckSchwerpunkt() {
  core::TPoint2D p;
  if (!HasSchwerpunktDruck(p)) return {0.0, 0.0, 0.0};
  return {p.x, p.y, 0.0};
}

}  // namespace engines::forces
