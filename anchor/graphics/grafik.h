#pragma once
// The anchor scene: the design case being edited as a 3D picture (member with its edges or
// broken-off cuts, plate, anchors with nuts, numbers and slotted holes, dimension chains, load
// arrows with their labels, centre marks and a light). Aktualisize throws the previous scene
// away and builds it again; only the view (camera, rotation, zoom) survives a build.
//
// The measures the builders share are computed without GL (GrafikMasse, LoadArrowPoint, ...)
// so that they can be checked on their own.

#include "anchor/graphics/custom_grafik.h"
#include "core/geometry/point3d.h"
#include "core/geometry/vertex_list.h"

#include <random>
#include <string>

namespace app {
class TAnchorPosition;
}

namespace anchor::graphics {

/// The measures of one build, all in millimetres (scene X = design y, scene Y = design z).
struct TGrafikMasse {
  bool PlateVisible = false;
  double W = 0, L = 0, tP = 0;  // plate width, length (the width for a circular plate), thickness
  double h = 0;                 // plate top: max(tP, 4) + 0.5, or 0.5 without a plate
  double zA = 0;                // anchor base height: max(tP, 4), or 0 without a plate
  double zM = 0;                // height of the dimension chains: tP + 5, or 0 without a plate
  double T = 0, D = 0;          // member thickness and drawn depth max(T, 50)
  double yL = 0, yR = 0, zB = 0, zT = 0;  // group extents
  double xLeft = 0, xRight = 0, yBottom = 0, yTop = 0;  // outline of the drawn block
};

TGrafikMasse GrafikMasse(const app::TAnchorPosition& aCase);
/// Where the arrow of load component k (0 N, 1 Vy, 2 Vz, 3 Mx, 4 My, 5 Mz) starts.
core::TPoint3D LoadArrowPoint(const app::TAnchorPosition& aCase, const TGrafikMasse& aMasse, int k);
inline int SignOf(double v) { return v >= 0 ? 1 : -1; }
/// "Nu" ... "Muz" for ACI 318 design cases, "Nd" ... "Mzd" otherwise.
std::string LoadName(const app::TAnchorPosition& aCase, int k);
/// A broken-off cut from a to b: n points, the inner ones moved 0 ... 0.9 m to the right of
/// the direction of travel (r uniform in 0 ... 9 from aRandom).
core::TPointList BrokenEdgePoints(const core::TPoint3D& a, const core::TPoint3D& b, int n, double m,
                                  std::mt19937& aRandom);
/// The outline of a slotted hole of width w around c (length 4w, turned by 90 degrees when
/// vertical) at z 0, with its bulges.
void LanglochOutline(const core::TPoint3D& c, double w, bool vertical, core::TPointList& points,
                     core::TBulgeList& bulges);

class TGrafik : public TCustomGrafik {
 public:
  /// The seed of the cuts at every build: one design case gives one picture.
  static constexpr std::mt19937::result_type kCutSeed = 5489u;

  TGrafik(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary);

  /// Builds the scene of the model host's current design case (nothing without one).
  void Aktualisize();
  void Aktualisize(const app::TAnchorPosition& aCase);

  const TGrafikMasse& Masse() const { return FMasse; }

 private:
  void BuildLight();
  void BuildAnchors(const app::TAnchorPosition& aCase);
  void BuildMassketten(const app::TAnchorPosition& aCase);
  void BuildLoads(const app::TAnchorPosition& aCase);
  void BuildConcrete(const app::TAnchorPosition& aCase);
  void BuildAnchorPlate(const app::TAnchorPosition& aCase);
  void BuildMittelpunkte(const app::TAnchorPosition& aCase);
  void AddOffsetLeg(const core::TPoint3D& from, const core::TPoint3D& to, const std::string& text);

  TGrafikMasse FMasse;
  std::mt19937 FRandom{kCutSeed};
};

}  // namespace anchor::graphics
