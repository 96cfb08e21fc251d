/*
 * Draws, measures, picks, snaps to and stores a flat rectangle centred on its local origin in the
 * z = 0 plane. Width and height fix its four corners, which Outline hands to the extents, the
 * rectangle tests and the snap points, while drawing and the screen rectangle compute the same
 * corners themselves. Drawing places it with the GetOCS_WCS matrix, and picking goes through the
 * context's projection function and matrix. Tile counts, scopes and offsets affect only the
 * texture coordinates and the subdivision when drawing.
 */
#include "cad/entities/cad_plane.h"

#include "cad/document/cad_document.h"
#include "cad/document/gl_scene.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/matrix_utils.h"

#include <algorithm>
#include <cmath>

namespace cad::entities {

namespace {

// These values serve both as the bits tested in the document's snap mode and as the kind passed on
// with each offered point.
constexpr int kEndPoint = 1;
constexpr int kMidPoint = 2;

// A single-precision or unsigned value stored as the XML number it reads back as.
template <class V>
TXMLField<TPlane_> NumberField(const char* aName, V TPlane_::*aMember) {
  return {aName,
          [aMember](const TPlane_& o, pugi::xml_node p, const char* n) {
            XMLWriteFloat(static_cast<double>(o.*aMember), p, n);
          },
          [aMember](TPlane_& o, pugi::xml_node c) {
            // The current value is the fallback, so an element without a usable number leaves the
            // field as it is.
            const double v = XMLReadFloat(c, static_cast<double>(o.*aMember));
            // Converting a negative or too large double to an unsigned type is undefined in C++,
            // hence the range test before the cast. A fraction is cut off, so 2.9 tiles are read
            // as 2.
            if constexpr (std::is_unsigned_v<V>) {
              // Counts out of range keep the value they had.
              if (v >= 0.0 && v <= 4294967295.0) o.*aMember = static_cast<V>(v);
            } else {
              o.*aMember = static_cast<V>(v);
            }
            return true;
          },
          [aMember](TPlane_& t, const TPlane_& s) { t.*aMember = s.*aMember; }};
}

}  // namespace

TPlane_::TPlane_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
                 const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TPlane_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TPlane_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0, 0, 0, aList);
}

// Caps the value at 1 but sets no lower limit: 1.5 is stored as 1.0, while -2 stays -2.
void TPlane_::SetScope(float& aField, float aValue) {
  if (aField == aValue) return;
  aField = std::min(aValue, 1.0f);
  NotifyChange(this);
}

void TPlane_::Assign(const TGLPersistent& Source) {
  TPoint_::Assign(Source);
  TPlane_::XMLLayout().AssignFields(*this, Source);
}

// Neighbours in the array share an edge, and the last joins the first; the edge loop and the
// midpoints rely on this order. A width of 4 and a height of 2 give (-2,1), (2,1), (2,-1),
// (-2,-1).
std::array<TPoint3D, 4> TPlane_::Outline() const {
  const double hw = FWidth * 0.5, hh = FHeight * 0.5;
  return {TPoint3D{-hw, hh, 0.0}, TPoint3D{hw, hh, 0.0}, TPoint3D{hw, -hh, 0.0}, TPoint3D{-hw, -hh, 0.0}};
}

void TPlane_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  const double hw = FWidth * 0.5, hh = FHeight * 0.5;
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  gl.Normal3d(0.0, 0.0, 1.0);
  // Zero tile counts would divide by zero below: at least one tile is drawn.
  const double nx = std::max<std::uint32_t>(FXTiles, 1), ny = std::max<std::uint32_t>(FYTiles, 1);
  double s0 = 0.0, t0 = 0.0, s1 = FXScope, t1 = FYScope;
  // Without this style the texture range is one scope for the whole plane. With it, 3 tiles, a
  // scope of 1 and an offset of 0.25 make s run from 0.25 to 3.25.
  if (FStyle.Contains(TPlaneStyle::psTileTexture)) {
    s0 = FXOffset;
    s1 = nx * FXScope + FXOffset;
    t0 = FYOffset;
    t1 = ny * FYScope + FYOffset;
  }
  // With depth writes off the plane is still depth tested but does not hide what is drawn after
  // it; they are switched on again before leaving.
  if (FNoZWrite) gl.DepthMask(GL_FALSE);
  // The corners run anticlockwise seen from +Z, which agrees with the normal set above.
  if (FStyle.Contains(TPlaneStyle::psSingleQuad)) {
    gl.Begin(GL_QUADS);
    gl.TexCoord2d(s1, t1);
    gl.Vertex3d(hw, hh, 0.0);
    gl.TexCoord2d(s0, t1);
    gl.Vertex3d(-hw, hh, 0.0);
    gl.TexCoord2d(s0, t0);
    gl.Vertex3d(-hw, -hh, 0.0);
    gl.TexCoord2d(s1, t0);
    gl.Vertex3d(hw, -hh, 0.0);
    gl.End();
  } else {
    const double ds = (s1 - s0) / nx, dt = (t1 - t0) / ny;
    // A width of 6 with 3 tiles gives dx = 2 and vertex columns at -3, -1, 1 and 3.
    const double dx = FWidth / nx, dy = FHeight / ny;
    for (int y = 0; y < static_cast<int>(ny); ++y) {
      gl.Begin(GL_TRIANGLE_STRIP);
      // The bound is inclusive because nx tiles need nx + 1 vertex pairs. The upper vertex of each
      // pair goes first, which keeps the triangles facing +Z like the single quad.
      for (int x = 0; x <= static_cast<int>(nx); ++x) {
        gl.TexCoord2d(s0 + x * ds, (y + 1) * dt);
        gl.Vertex3d(x * dx - hw, (y + 1) * dy - hh, 0.0);
        gl.TexCoord2d(s0 + x * ds, y * dt);
        gl.Vertex3d(x * dx - hw, y * dy - hh, 0.0);
      }
      gl.End();
    }
  }
  if (FNoZWrite) gl.DepthMask(GL_TRUE);
  gl.PopMatrix();
}

void TPlane_::RebuildExtents() {
  const core::Matrix& M = GetOCS_WCS();
  // Four corners are enough, since the matrix maps a flat rectangle to a flat shape spanned by
  // them.
  for (const TPoint3D& p : Outline()) WidenExtents(core::PointTransform(p, M));
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

bool TPlane_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const std::array<TPoint3D, 4> o = Outline();
  core::Matrix M = ContextMatrix(FangContext);
  // The index wraps, so the fourth edge runs from corner 3 back to corner 0.
  for (std::size_t i = 0; i < o.size(); ++i)
    if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(o[i], &M), FangContext.map_fn(o[(i + 1) % 4], &M),
                                          RectP1, RectP2))
      return true;
  return false;
}

bool TPlane_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  core::Matrix M = ContextMatrix(FangContext);
  // One corner outside is enough to fail, so a plane that merely crosses the rectangle is not
  // inside.
  for (const TPoint3D& p : Outline()) {
    const TPoint s = FangContext.map_fn(p, &M);
    if (!TCADEntityUtils::IsPointInRect({static_cast<double>(s.x), static_cast<double>(s.y)}, rect)) return false;
  }
  return true;
}

void TPlane_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  if (!FCI.map_fn) return;
  // Half the pick box, rounded down: a width of 9 reaches 4 pixels to each side.
  const int h = FCI.Fangrectwidth / 2;
  // The cursor counts as near when the box meets an edge or when it lies inside the plane; the
  // second test is needed because far from the edges the box touches none of them.
  if (!IsTouchRect3D(FCI, {P_.x - h, P_.y + h}, {P_.x + h, P_.y - h}) && !Is_Point_Inside_Object3D(P_, FCI)) return;
  // The plane being edited still offers its points; only the list entry is withheld.
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  // Without a document there is no snap mode to read; the entry in the entity list remains.
  if (!doc) return;
  const int osmode = doc->Globals->OSMode();
  const auto offer = SnapOffer(P_, FCI, Fangresult);
  const std::array<TPoint3D, 4> o = Outline();  // top left, top right, bottom right, bottom left
  // Each bit is tested separately, so end points and midpoints can both be offered in one call.
  if ((osmode & kEndPoint) == kEndPoint)
    for (const TPoint3D& p : {o[0], o[3], o[2], o[1]}) offer(p, kEndPoint);
  if ((osmode & kMidPoint) == kMidPoint)
    for (const auto& [a, b] : {std::pair{o[0], o[3]}, std::pair{o[3], o[2]}, std::pair{o[2], o[1]}, std::pair{o[1], o[0]}})
      offer(a.Middle(b), kMidPoint);
}

TScreenRect TPlane_::ScreenRect(const TRenderContextInfo& aRci) {
  const core::Matrix& M = GetOCS_WCS();
  if (!aRci.Buffer) return {};
  // The view being rendered, not the document's: an off-screen picture has its own, and a
  // frame without a view sees the world as it stands.
  const core::Matrix V = aRci.View ? aRci.View->GetCurrentOCS() : core::IdentityMatrix;
  const double hw = FWidth * 0.5, hh = FHeight * 0.5;
  // Starts inside out, so that the first corner replaces all four limits.
  TScreenRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const TPoint3D& c : {TPoint3D{-hw, -hh, 0.0}, TPoint3D{hw, -hh, 0.0}, TPoint3D{hw, hh, 0.0}, TPoint3D{-hw, hh, 0.0}}) {
    // The order matters: first from the plane to the world, then from the world to the view.
    const TPoint3D w = core::PointTransform(core::PointTransform(c, M), V);
    const TPoint3D s = aRci.Buffer->WorldToScreen(
        {static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(w.z)});
    const int x = static_cast<int>(std::lround(s.x));
    // Flips y so that it counts from the top: in a viewport 600 high a buffer y of 100 becomes
    // 500. Top is therefore the smaller value.
    const int y = aRci.ViewPortHeight - static_cast<int>(std::lround(s.y));
    r.Left = std::min(r.Left, x);
    r.Right = std::max(r.Right, x);
    r.Top = std::min(r.Top, y);
    r.Bottom = std::max(r.Bottom, y);
  }
  return r;
}

const TEntityXMLLayout& TPlane_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TPlane_>(
      TPoint_::XMLLayout(),
      {NumberField("FXOffset", &TPlane_::FXOffset), NumberField("FYOffset", &TPlane_::FYOffset),
       NumberField("FXScope", &TPlane_::FXScope), NumberField("FYScope", &TPlane_::FYScope),
       NumberField("FWidth", &TPlane_::FWidth), NumberField("FHeight", &TPlane_::FHeight),
       NumberField("FXTiles", &TPlane_::FXTiles), NumberField("FYTiles", &TPlane_::FYTiles),
       {"FStyle",
        [](const TPlane_& o, pugi::xml_node p, const char* n) {
          // The style is stored as a number from 0 to 3, where 3 means both styles are set.
          XMLWriteInt((o.FStyle.Contains(TPlaneStyle::psSingleQuad) ? 1 : 0) |
                          (o.FStyle.Contains(TPlaneStyle::psTileTexture) ? 2 : 0),
                      p, n);
        },
        [](TPlane_& o, pugi::xml_node c) {
          // The fallback -1 lies outside the accepted range, so a missing element keeps the style,
          // while a stored 0 clears it.
          const int bits = XMLReadInt(c, -1);
          if (bits < 0 || bits > 3) return true;  // anything else keeps the style
          o.FStyle = {};
          if (bits & 1) o.FStyle.Include(TPlaneStyle::psSingleQuad);
          if (bits & 2) o.FStyle.Include(TPlaneStyle::psTileTexture);
          return true;
        },
        [](TPlane_& t, const TPlane_& s) { t.FStyle = s.FStyle; }},
       XMLField("FNoZWrite", &TPlane_::FNoZWrite)},
      [](TPlane_& o) {
        // Reading writes the fields directly and bypasses SetScope, so its cap is repeated here
        // before the change is announced.
        o.FXScope = std::min(o.FXScope, 1.0f);
        o.FYScope = std::min(o.FYScope, 1.0f);
        o.NotifyChange(&o);
        return true;
      });
  return layout;
}

}  // namespace cad::entities
