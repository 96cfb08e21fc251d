#pragma once
// The rigid anchor plate under N, My and Mz (unit AP2Achsig).
//
// Plate, concrete under it and anchors form one transformed cross-section: the compressed
// concrete with its area, each anchor with its steel area times Es/Ecm. Stresses are linear
// over the plate; concrete takes no tension, so the compressed zone is found by iteration.
//
// Everything inside is in cm, kN and kNm; stresses in kN/cm². A positive stress is tension, a
// positive N is tension. The stress plane is sigma(x, y) = a*x + b*y + c; the neutral line is
// where it is 0 and the compression side where it is <= 0. With the anchor forces F_i at
// (x_i, y_i) and the concrete stresses the loads are, about the origin:
//   N = sum F,  My = 0.01 * (sum F*y - N*e.y),  Mz = 0.01 * (N*e.x - sum F*x)   (e: load point)

#include "core/base/enums.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"
#include "core/geometry/polygon.h"

#include <vector>

namespace engines::forces {

struct TDuebelrec {
  core::TPoint2D Position;   // cm
  double Kraft = 0.0;        // kN, positive tension
  double Durchmesser = 0.0;  // cm
  double Flaeche = 0.0;      // transformed area, cm²
};
using TDuebelreclist = std::vector<TDuebelrec>;

/// Zustand1 stops after the solution of the whole section, Zustand2 iterates the compressed zone.
SUITE_ENUM(TZustand, Zustand1, Zustand2)

class TAP {
 public:
  TAP();

  /// A vertex of the plate outline (cm).
  void AddPoint(double x, double y);
  void ClearPoints();
  void AddDuebel(double Posx, double Posy, double Durchmesser);
  void ClearDuebel();
  int DuebelCount() const { return static_cast<int>(FDuebelreclist.size()); }

  /// The stress plane and the anchor forces of the current loads: 0 on success, -1 when there
  /// is no section, a moment meets an axis without stiffness, or the iteration does not settle
  /// within its passes. On -1 the forces are those of the last plane (all 0 when that plane
  /// was no number).
  int iterate(TZustand Zustand);

  /// The force of anchor i (kN); 0 for a compression force when IgnorePressure is set.
  double Duebelkraft(int i, bool IgnorePressure) const;
  double PlattenSpannung(double x, double y) const { return FNulllinie.Value(x, y); }
  /// The plate outline (without the holes) on the compression side, clipped to the bearing.
  void PlattenInPoints(core::TPolygon& aTarget) const;
  /// The ends of the neutral line on the plate: the smallest and largest (by x, then y) of
  /// the compressed outline's vertices on the line; false when they do not make a line.
  bool NulllinienPunkte(core::TPoint2D& aP1, core::TPoint2D& aP2) const;
  /// The largest concrete compression (<= 0) over the compressed zone.
  double GetMaxSigmaB() const;
  /// The magnitude of the concrete compression force: sum of the anchor forces minus N.
  double GetresD() const;

  bool HasSchwerpunktDruck(core::TPoint2D& SDruck);
  bool HasSchwerpunktDruck(core::TPoint2D& SDruck, double& aKraft);
  bool HasSchwerpunktSog(core::TPoint2D& SSog);
  bool HasSchwerpunktSog(core::TPoint2D& SSog, double& aKraft);
  /// The distance between the compression and the tension resultant; 0 unless both exist.
  double InnererHebel();

  int Kreissegmente() const { return FKreisSegmente; }
  void SetKreissegmente(int aValue);
  double N() const { return FN; }
  void SetN(double aValue);
  double My() const { return FMy; }
  void SetMy(double aValue);
  double Mz() const { return FMz; }
  void SetMz(double aValue);
  double EsdurchEb() const { return FEsEb; }
  void SetEsdurchEb(double aValue) { FEsEb = aValue; }
  const core::TPoint2D& Exzentizitaet_cm() const { return FExzentizitaet; }
  void SetExzentizitaet_cm(const core::TPoint2D& aValue);
  const core::TDblRect& Auflageflaeche() const { return FAuflageflaeche; }
  void SetAuflageflaeche(const core::TDblRect& aValue) { FAuflageflaeche = aValue; }
  bool DuebelCanDruck() const { return FDuebelCanDruck; }
  void SetDuebelCanDruck(bool aValue) { FDuebelCanDruck = aValue; }
  /// The compression resultant point (z = 0), the origin when there is none.
  core::TPoint3D DruckSchwerpunkt();
  const core::TGerade& Nulllinie() const { return FNulllinie; }
  const TDuebelreclist& Duebel() const { return FDuebelreclist; }

 private:
  void ResetSection();
  void CalcAnchorAreas();
  void BuildAllPoints();
  void CalcAnchorSection(bool AllAnchors);
  bool SolveNulllinie(const core::TPolygon& aConcrete);
  double UpdateTrialForces(std::vector<double>& aTrial) const;
  void SetAnchorForces();
  bool CalcResultant(bool Compression, core::TPoint2D& aPoint, double& aKraft);

  double FN = 0.0;
  double FMy = 0.0;
  double FMz = 0.0;
  double FEsEb = 7.0;
  int FKreisSegmente = 32;
  core::TPoint2D FExzentizitaet;
  core::TGerade FNulllinie;
  core::TPolygon FPlattenPoints;
  core::TPolygon FAllPoints;
  core::TPolygon FInPoints;
  TDuebelreclist FDuebelreclist;
  core::TDblRect FAuflageflaeche;
  bool FDuebelCanDruck = true;
  core::TPoint2D FDuebelS;
  double FDuebelFlaeche = 0.0;
  double FDuebelIx = 0.0;
  double FDuebelIy = 0.0;
  double FDuebelIxy = 0.0;
};

}  // namespace engines::forces
