/*
 * Draws a point entity as the document's point symbol, and measures, picks, moves and copies it.
 * InitMatrix puts the insertion point into the entity's matrix, so the other methods work in local
 * coordinates where that point is the origin. PointDisplay supplies the symbol mode and size to
 * both drawing and the window test, and BuildList additionally passes the size through SymbolScale
 * to get drawing units. Picking goes through IsTouchRect3D, which ClosestVertex calls before it
 * offers a snap.
 */
#include "cad/entities/cad_point.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/base/tolerance.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace cad::entities {

namespace {

// FAngle is kept in degrees; this factor is applied where the symbol is drawn or tested.
constexpr double kDegToRad = 0.017453292519943295;
// About half the square root of 2, so the arms of the X in mode 3 are as long as those of the plus
// in mode 2, about 1 unit.
constexpr double kDiagonal = 0.707;

// The document's point display settings, as a list of this type draws them.
struct TPointDisplay {
  int Mode = 0;
  double Size = 0.0;
};

// Without a document the result stays mode 0, size 0, a plain dot. With aForDrawing false the
// document's values are returned unchanged, whatever list holds the entity.
TPointDisplay PointDisplay(const TCAD_Entity& aEntity, bool aForDrawing) {
  TPointDisplay d;
  if (const document::TCAD_Document* doc = aEntity.Document()) {
    d.Mode = doc->Globals->PDMode();
    d.Size = doc->Globals->PDSize();
  }
  if (aForDrawing && aEntity.ParentEntityList()) {
    const TEntityListType type = aEntity.ParentEntityList()->ListType();
    // Inside a linetype definition the point is a dot at scale 1, independent of the document's
    // settings. In a dimension only the mode is forced to the dot and the size is kept.
    if (type == TEntityListType::eltLinetype) d = {0, 1.0};
    else if (type == TEntityListType::eltDimension) d.Mode = 0;
  }
  return d;
}

// Each given end yields one segment starting at the local origin, so a full plus needs four ends.
void Lines(document::TGLApi& gl, std::initializer_list<TPoint3D> aEnds) {
  gl.Begin(GL_LINES);
  for (const TPoint3D& p : aEnds) {
    gl.Vertex3d(0.0, 0.0, 0.0);
    gl.Vertex3d(p);
  }
  gl.End();
}

void Figure(document::TGLApi& gl, int aFigure) {
  if (aFigure == 1) {
    gl.Begin(GL_LINE_STRIP);
    for (int i = 0; i <= 64; ++i) {
      // The modulo makes vertex 64 use the same angle as vertex 0, so the strip closes exactly on
      // its start without rounding error.
      const double a = (i % 64) * 2.0 * std::numbers::pi / 64.0;
      gl.Vertex3d(0.5 * std::cos(a), 0.5 * std::sin(a), 0.0);
    }
    gl.End();
  } else if (aFigure == 2) {
    // A unit square centred on the origin; the first corner is repeated as the fifth point because
    // a line strip does not close by itself.
    gl.Begin(GL_LINE_STRIP);
    for (const TPoint3D& p : {TPoint3D{0.5, 0.5, 0}, TPoint3D{0.5, -0.5, 0}, TPoint3D{-0.5, -0.5, 0},
                              TPoint3D{-0.5, 0.5, 0}, TPoint3D{0.5, 0.5, 0}})
      gl.Vertex3d(p);
    gl.End();
  }
}

}  // namespace

TPoint_::TPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
                 const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      Fp1(p),
      FAngle(Angle_) {}

std::unique_ptr<TCAD_Entity> TPoint_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TPoint_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0, 0, 0, aList);
}

void TPoint_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  // The qualified call picks the point's own layout even when the object is a derived kind such as
  // TPlane_, whose override returns a different one. The change is announced only when
  // AssignFields returns true.
  if (TPoint_::XMLLayout().AssignFields(*this, Source)) NotifyChange(this);
}

double TPoint_::SymbolScale(const TRenderContextInfo& rci, double aPDSize) {
  if (aPDSize > 0.0 && !core::IsZero(aPDSize)) return aPDSize;
  // The visible extent from two probes 100 units apart; without a view, or before the first
  // frame when both probes fall on one pixel, the size counts in drawing units.
  double extent = 0.0;
  if (rci.Buffer) {
    const TPoint3D p0 = rci.Buffer->WorldToScreen({0.0, 0.0, 0.0});
    const TPoint3D p1 = rci.Buffer->WorldToScreen({100.0, 100.0, 0.0});
    const double dx = std::fabs(p1.x - p0.x), dy = std::fabs(p1.y - p0.y);
    const double W = rci.Buffer->Width(), H = rci.Buffer->Height();
    // Probes less than a pixel apart would make the division meaningless, so extent stays 0 then.
    // Example: an 800 x 600 view where the probes lie 200 pixels apart both ways gives min(300,
    // 400) = 300 units; PDSize 0 then returns 15 and PDSize -10 returns 30.
    if (dx >= 1.0 && dy >= 1.0 && W > 0.0 && H > 0.0 && std::isfinite(dx) && std::isfinite(dy))
      extent = std::min(H * 100.0 / dy, W * 100.0 / dx);
  }
  if (extent <= 0.0) return std::fabs(aPDSize);
  if (core::IsZero(aPDSize)) return 0.05 * extent;
  return std::fabs(aPDSize) / 100.0 * extent;
}

void TPoint_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  const TPointDisplay display = PointDisplay(*this, true);
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const double k = SymbolScale(rci, display.Size);
  const float angle = static_cast<float>(FAngle * kDegToRad);
  const double c = std::cos(angle), s = std::sin(angle);
  // Column-major rotation about Z combined with the scale k in X and Y. With 90 degrees and k = 2
  // the local point (1, 0) lands on (0, 2). It is multiplied after M, so it acts on the vertices
  // first, about the insertion point.
  const GLdouble turn[16] = {c * k, s * k, 0, 0, -s * k, c * k, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  gl.MultMatrixd(turn);
  // The mode packs two choices: the remainder by 32 selects the inner mark, the quotient the
  // surrounding figure. Mode 34 gives 2 and 1, a plus in a circle; mode 99 gives 3 and 3, an X
  // with both square and circle.
  const int base = display.Mode % 32;
  const int figure = display.Mode / 32;
  switch (base) {
    case 0:
      gl.PointSize(FLineWidth);
      gl.Begin(GL_POINTS);
      gl.Vertex3d(0.0, 0.0, 0.0);
      gl.End();
      // The point size is GL state that PopMatrix does not restore, so it is set back by hand for
      // whatever is drawn next.
      gl.PointSize(1.0f);
      break;
    case 2:
      Lines(gl, {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}});
      break;
    case 3:
      Lines(gl, {{kDiagonal, kDiagonal, 0}, {-kDiagonal, -kDiagonal, 0}, {-kDiagonal, kDiagonal, 0},
                 {kDiagonal, -kDiagonal, 0}});
      break;
    case 4:
      Lines(gl, {{0, 0.5, 0}});
      break;
    // Mark 1 ends here and draws nothing itself; a figure chosen with it still follows below.
    default:
      break;
  }
  if (figure == 3) {
    Figure(gl, 2);
    Figure(gl, 1);
  } else if (figure < 3) {
    Figure(gl, figure);
  }
  gl.PopMatrix();
}

void TPoint_::RebuildExtents() {
  const core::Matrix M = GetOCS_WCS();
  WidenExtents(core::PointTransform(TPoint3D{}, M));
  if (FThickness != 0.0) WidenExtents(core::PointTransform(FExtrusion * FThickness, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// The base call has to come first, because the next statement multiplies the translation into the
// matrix found in FOCS_WCS.
void TPoint_::InitMatrix() {
  TCAD_Entity::InitMatrix();
  *FOCS_WCS = core::TMatrixUtils::TranslateMatrix(Fp1).MatrixMultiply(*FOCS_WCS);
}

bool TPoint_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  TPoint screen;
  // The screen point is read only after a successful projection; a point that cannot be projected
  // counts as not touched.
  return ProjectLocal(FangContext, {}, screen) && TCADEntityUtils::IsTouchRect_Point(screen, RectP1, RectP2);
}

bool TPoint_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  const TPointDisplay display = PointDisplay(*this, false);
  const int base = display.Mode % 32, figure = display.Mode / 32;
  const double size = display.Size;
  std::vector<TPoint3D> outline;
  const auto corners = [&outline](double h) {
    outline = {{h, h, 0}, {-h, h, 0}, {-h, -h, 0}, {h, -h, 0}};
  };
  // The plus and the X take the larger box whatever figure surrounds them: size 2 gives corners at
  // 1.414, while a circle or square around another mark gives corners at 1.
  if (base == 2 || base == 3) corners(kDiagonal * size);
  else if ((base == 0 || base == 1 || base == 4) && figure >= 1 && figure <= 3) corners(size / 2.0);
  else if (base == 0 && figure == 0) outline = {{0, 0, 0}, {0, core::IsZero(size) ? 0.0 : 0.01 / size, 0}};
  else if (base == 4 && figure == 0) outline = {{0, 0, 0}, {0, size / 2.0, 0}};
  else return false;  // base 1 alone draws nothing; other modes have no outline
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  const double a = FAngle * kDegToRad;
  for (const TPoint3D& p : outline) {
    // The outline is built unrotated, and the matrix used by ProjectLocal does not contain FAngle,
    // so the rotation is applied here by hand. One corner that fails to project or lies outside
    // the rectangle rejects the whole symbol.
    const TPoint3D turned{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), 0.0};
    TPoint screen;
    if (!ProjectLocal(FangContext, turned, screen)) return false;
    if (!TCADEntityUtils::IsPointInRect({static_cast<double>(screen.x), static_cast<double>(screen.y)}, rect))
      return false;
  }
  return true;
}

void TPoint_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // Integer division: a pick width of 9 gives half = 4, a square reaching 4 pixels to each side of
  // the cursor.
  const int half = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half})) return;
  // The excluded entity is left out of the hit list but may still offer its snap point below.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  // Bit 8 of OSMode enables the node snap. Without it, or without a document, the entity is only
  // reported as hit.
  if (!doc || (doc->Globals->OSMode() & 8) == 0) return;
  TPoint screen;
  // The result can be ignored, since IsTouchRect3D has just projected the same local origin
  // successfully.
  ProjectLocal(FCI, {}, screen);
  const bool inBlock = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock;
  // For an entity in a block list the world position comes from the context matrix instead of the
  // entity's own matrix.
  const core::Matrix world = inBlock ? ContextMatrix(FCI) : GetOCS_WCS();
  if (Check_closest_vertex(screen, P_, Fangresult, 8, core::PointTransformHomogeneous({}, world)))
    Fangresult.Entity = this;
}

void TPoint_::Move_(const TPoint3D& Relativ_dPoint) {
  // SetP1 ignores tiny differences, but the notice after it is sent in every case.
  SetP1(Fp1 + Relativ_dPoint);
  NotifyChange(this);
}

const TEntityXMLLayout& TPoint_::XMLLayout() const {
  // Built once on first use and shared by all points, so it must hold nothing that depends on a
  // single object.
  static const TEntityXMLLayout layout = EntityXMLLayout<TPoint_>(
      TCAD_Entity::XMLLayout(),
      {XMLField("Fp1", &TPoint_::Fp1), XMLField("FAngle", &TPoint_::FAngle),
       // Once more after the base's part: a change announced in between may have rebuilt the
       // matrix, which sets the extrusion of the kinds that take the world Z axis.
       AssignedField<TPoint_>("FExtrusion", &TPoint_::FExtrusion)});
  return layout;
}

void TPoint_::SetP1(const TPoint3D& aValue) { SetPointField(Fp1, aValue); }

void TPoint_::SetAngle(double Value) { SetField(FAngle, Value); }

}  // namespace cad::entities
