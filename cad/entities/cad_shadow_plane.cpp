/*
 * Draws a plane and, on it, the flattened shadows that one light casts from a chosen object or
 * from the document's floors. DoRender draws the plane first, marking its pixels in the stencil
 * buffer if asked, then RenderShadows draws the casters again through a projection matrix in a
 * single colour. The light and the object are not owned: each is a raw pointer paired with a weak
 * token, and is read through a getter that checks the token. Guard objects undo the GL and context
 * changes in reverse order on every way out.
 */
#include "cad/entities/cad_shadow_plane.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_objects.h"
#include "cad/document/gl_scene.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <algorithm>

namespace cad::entities {

TShadowPlane_::TShadowPlane_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                             double Angle_, const TPoint3D& p, std::int16_t ColIndex, int LayerID, int LinetypeID,
                             TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TPlane_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, std::move(Entityhandle)) {}

std::unique_ptr<TCAD_Entity> TShadowPlane_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TShadowPlane_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0, 0, 0, aList);
}

// The raw pointer may dangle once its object is gone, so it is handed out only while the token
// lives. Code in this class should come through here and not read the field.
document::TUniversalCADObject* TShadowPlane_::ShadowingObject() const {
  return FShadowingAlive.expired() ? nullptr : FShadowingObject;
}

TLight_* TShadowPlane_::ShadowedLight() const { return FLightAlive.expired() ? nullptr : FShadowedLight; }

void TShadowPlane_::SetShadowingObject(document::TUniversalCADObject* aValue) {
  // Compares with the live object, not the stored pointer: a new object that happens to reuse a
  // dead one's address is still taken as a change and gets its own token.
  if (aValue == ShadowingObject()) return;
  FShadowingObject = aValue;
  FShadowingAlive = aValue ? aValue->AliveToken() : std::weak_ptr<const void>();
  NotifyChange(this);
}

void TShadowPlane_::SetShadowedLight(TLight_* aValue) {
  if (aValue == ShadowedLight()) return;
  FShadowedLight = aValue;
  FLightAlive = aValue ? aValue->AliveToken() : std::weak_ptr<const void>();
  NotifyChange(this);
}

void TShadowPlane_::SetShadowOptions(TShadowPlaneOptions aValue) {
  if (aValue == FShadowOptions) return;
  FShadowOptions = aValue;
  NotifyChange(this);
}

void TShadowPlane_::Assign(const TGLPersistent& Source) {
  TPlane_::Assign(Source);
  // The qualified call picks this class's layout even when the object is of a derived class. A
  // shadow setting reaches the copy only if it is listed there.
  TShadowPlane_::XMLLayout().AssignFields(*this, Source);
}

namespace {

// The same object, or both gone or never set.
bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  // Ownership is compared by control block, which works for expired tokens too. It tells apart two
  // objects that had the same address at different times, where the pointers alone would look
  // equal.
  return !a.owner_before(b) && !b.owner_before(a);
}

// An object the plane refers to, copied with the token that tells whether it still lives.
template <class P>
TXMLField<TShadowPlane_> ReferenceField(const char* aName, P* TShadowPlane_::*aObject,
                                        std::weak_ptr<const void> TShadowPlane_::*aAlive) {
  return AssignedField<TShadowPlane_>(
      aName,
      [aObject, aAlive](TShadowPlane_& t, const TShadowPlane_& s) {
        // Pointer and token have to travel together, or the getter would judge one object by the
        // life of another.
        t.*aObject = s.*aObject;
        t.*aAlive = s.*aAlive;
      },
      [aObject, aAlive](const TShadowPlane_& a, const TShadowPlane_& b) {
        return a.*aObject == b.*aObject && SameOwner(a.*aAlive, b.*aAlive);
      });
}

// Events compare by whether one is set.
TXMLField<TShadowPlane_> EventField(const char* aName, TCAD_Entity::TNotifyEvent TShadowPlane_::*aEvent) {
  return AssignedField<TShadowPlane_>(
      aName, [aEvent](TShadowPlane_& t, const TShadowPlane_& s) { t.*aEvent = s.*aEvent; },
      [aEvent](const TShadowPlane_& a, const TShadowPlane_& b) {
        // Two different handlers count as equal here, though copying still replaces one with the
        // other.
        return static_cast<bool>(a.*aEvent) == static_cast<bool>(b.*aEvent);
      });
}

}  // namespace

const TEntityXMLLayout& TShadowPlane_::XMLLayout() const {
  // The plane's; the shadow's settings are not stored.
  static const TEntityXMLLayout layout = EntityXMLLayout<TShadowPlane_>(
      TPlane_::XMLLayout(),
      {AssignedField<TShadowPlane_>("FRendering", &TShadowPlane_::FRendering),
       ReferenceField("FShadowingObject", &TShadowPlane_::FShadowingObject, &TShadowPlane_::FShadowingAlive),
       ReferenceField("FShadowedLight", &TShadowPlane_::FShadowedLight, &TShadowPlane_::FLightAlive),
       AssignedField<TShadowPlane_>("FShadowColor", &TShadowPlane_::FShadowColor),
       AssignedField<TShadowPlane_>("FShadowOptions", &TShadowPlane_::FShadowOptions),
       EventField("OnBeginRenderingShadows", &TShadowPlane_::OnBeginRenderingShadows),
       EventField("OnEndRenderingShadows", &TShadowPlane_::OnEndRenderingShadows)});
  return layout;
}

// Projects homogeneous points from L onto the plane through P with normal N. With P at the origin,
// N = (0,0,1) and L = (0,0,10,1), dot is 10 and the point (1,0,5) becomes (10,0,0,5), that is
// (2,0,0) after the division by w.
std::array<double, 16> TShadowPlane_::ShadowMatrix(const TPoint3D& P, const TPoint3D& N,
                                                   const std::array<double, 4>& L) {
  // The plane equation: q times a point is 0 on the plane. P = (0,0,2) with N = (0,0,1) gives
  // (0,0,1,-2). N need not have unit length, since a factor in q scales the whole matrix and
  // cancels in the division.
  const std::array<double, 4> q{N.x, N.y, N.z, -(N.x * P.x + N.y * P.y + N.z * P.z)};
  const double dot = q[0] * L[0] + q[1] * L[1] + q[2] * L[2] + q[3] * L[3];
  std::array<double, 16> m{};
  // Stored column by column, as MultMatrixd reads it.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) m[c * 4 + r] = (r == c ? dot : 0.0) - L[r] * q[c];
  return m;
}

// The extrusion is used as a world direction as it stands; only the point needs converting, and
// not even that when the extrusion is the Z axis within 1e-10.
TPoint3D TShadowPlane_::WorldP1() const {
  return core::SamePoint3D(FExtrusion, core::UnitZ3D, 1e-10) ? Fp1 : Fp1.FromOcsToWcs(FExtrusion);
}

void TShadowPlane_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool, TParentDrawStates ParentDrawStates) {
  // The casters can include this plane itself, when the floors being drawn contain it. The flag
  // ends that inner call at once instead of recursing without end.
  if (FRendering) return;
  FRendering = true;
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  struct TEnd {
    TShadowPlane_& Plane;
    document::TGLApi& GL;
    ~TEnd() {
      GL.PopMatrix();
      Plane.FRendering = false;
    }
  } end{*this, gl};
  const TPoint3D P = WorldP1();
  const TPoint3D camera = rci.Camera ? rci.Camera->Position() : TPoint3D{0.0, 0.0, 0.0};
  // A camera behind the plane or exactly in it sees neither plane nor shadows. The guard above
  // still pops the matrix and clears the flag on this return.
  if (!renderSelf || (camera - P).Dot(FExtrusion) <= 0.0) return;
  // Saves the masks, scissor box, stencil, blend, offset, colour and enable state changed from
  // here on, so the code below need not undo them one by one.
  gl.PushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
                GL_SCISSOR_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_FOG_BIT);
  struct TPop {
    TRenderContextInfo& Rci;
    ~TPop() {
      Rci.gl().PopAttrib();
      // The library restored the switches behind the cache's back.
      if (Rci.GLStates) Rci.GLStates->Invalidate();
    }
  } pop{rci};
  const int vw = rci.ViewPortWidth, vh = rci.ViewPortHeight;
  if (FShadowOptions.Contains(TShadowPlaneOption::spoScissor) && camera.VectorLength() > 0.0) {
    TScreenRect r = ScreenRect(rci);
    r.Left -= 1;
    r.Top -= 1;
    // Grown by one pixel on each side against rounding at the border; the maximum keeps the width
    // from going negative.
    r.Right = std::max(r.Right + 1, r.Left);
    r.Bottom = std::max(r.Bottom + 1, r.Top);
    const TScreenRect v{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, vw), std::min(r.Bottom, vh)};
    const TScreenRect s = (v.Left < v.Right && v.Top < v.Bottom) ? v : TScreenRect{};
    // The rectangle counts down from the top, GL up from the bottom: with a height of 600, top 100
    // and bottom 250 give y = 350 and height 150.
    gl.Scissor(s.Left, vh - s.Bottom, s.Right - s.Left, s.Bottom - s.Top);
    gl.Enable(GL_SCISSOR_TEST);
  }
  const bool stencil = FShadowOptions.Contains(TShadowPlaneOption::spoUseStencil);
  if (stencil) {
    gl.ClearStencil(0);
    // A clear obeys the scissor box, so with scissoring on only that region is reset; the scissor
    // has to be set before this.
    gl.Clear(GL_STENCIL_BUFFER_BIT);
    gl.Enable(GL_STENCIL_TEST);
    gl.StencilFunc(GL_ALWAYS, 1, 1);
    // Replacing in all three cases marks every pixel the plane covers with 1, even where the depth
    // test rejects it.
    gl.StencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
  }
  if (FShadowOptions.Contains(TShadowPlaneOption::spoTransparent)) {
    // The plane itself stays invisible and leaves the depth buffer alone; drawing it serves to
    // mark the stencil.
    gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.DepthMask(GL_FALSE);
    BuildList(rci, ParentDrawStates);
    gl.DepthMask(GL_TRUE);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  } else {
    ApplyMaterial(rci);
    // A material may need several passes, so the geometry is drawn once and then again for as long
    // as UnApplyMaterial returns true.
    do {
      BuildList(rci, ParentDrawStates);
    } while (UnApplyMaterial(rci));
  }
  // Set after the plane is drawn, so it affects only the shadows.
  if (FShadowOptions.Contains(TShadowPlaneOption::spoIgnoreZ)) gl.Disable(GL_DEPTH_TEST);
  else gl.Enable(GL_DEPTH_TEST);
  if (ShadowedLight()) RenderShadows(rci, ParentDrawStates);
}

void TShadowPlane_::RenderShadows(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  // Dereferenced without a check: the caller must have found the light alive.
  const TLight_& light = *ShadowedLight();
  gl.PushMatrix();
  struct TPopMatrix {
    document::TGLApi& GL;
    ~TPopMatrix() { GL.PopMatrix(); }
  } popMatrix{gl};
  // The shadow matrix works in world coordinates, so the current matrix is replaced by the bare
  // view matrix, or by identity without a buffer.
  gl.LoadIdentity();
  if (rci.Buffer) gl.LoadMatrixd(&rci.Buffer->ModelViewMatrix().val[0][0]);
  const TPoint3D P = WorldP1();
  // A parallel light stands at infinity against its direction; the others at their point.
  std::array<double, 4> L{light.P1().x, light.P1().y, light.P1().z, 1.0};
  if (light.LightStyle() == TLightStyle::lsParallel)
    L = {-light.SpotDirection().x, -light.SpotDirection().y, -light.SpotDirection().z, 0.0};
  const std::array<double, 16> S = ShadowMatrix(P, FExtrusion, L);
  gl.MultMatrixd(S.data());
  // The drawing as the view being rendered orients it.
  const core::Matrix V = rci.View ? rci.View->GetCurrentOCS() : core::IdentityMatrix;
  // Multiplied last, so it acts on the vertices first: drawing orientation, then flattening onto
  // the plane, then the view.
  gl.MultMatrixd(&V.val[0][0]);
  // Flattening can reverse the winding of a face, and culling would then drop parts of the shadow.
  gl.Disable(GL_CULL_FACE);
  gl.Enable(GL_NORMALIZE);
  // The shadow lies in the plane itself; the negative offset pulls it towards the viewer so that
  // it wins the depth test there.
  gl.PolygonOffset(-1.0f, -1.0f);
  gl.Enable(GL_POLYGON_OFFSET_FILL);
  const bool ignoreMaterials = rci.IgnoreMaterials;
  // The casters must not bring their own materials, or they would replace the shadow colour.
  rci.IgnoreMaterials = true;
  struct TRestore {
    TRenderContextInfo& Rci;
    bool Value;
    ~TRestore() { Rci.IgnoreMaterials = Value; }
  } restore{rci, ignoreMaterials};
  gl.Disable(GL_TEXTURE_2D);
  gl.Disable(GL_LIGHTING);
  gl.Disable(GL_FOG);
  gl.Color4f(FShadowColor[0], FShadowColor[1], FShadowColor[2], FShadowColor[3]);
  if (FShadowOptions.Contains(TShadowPlaneOption::spoUseStencil)) {
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Only pixels marked by the plane pass, which cuts the shadow off at the plane's outline.
    gl.StencilFunc(GL_EQUAL, 1, 1);
    // A pixel darkened once is not darkened again.
    gl.StencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
  } else {
    // Without the stencil nothing stops overlapping casters from blending twice, so the colour is
    // written opaquely and its alpha does not mix.
    gl.Disable(GL_BLEND);
  }
  // The casters draw through the cache; it must not skip what was switched above.
  if (rci.GLStates) rci.GLStates->Invalidate();
  if (OnBeginRenderingShadows) OnBeginRenderingShadows(this);
  // An object that has died counts as none set, so the document's floors cast the shadows instead.
  if (document::TUniversalCADObject* object = ShadowingObject()) {
    if (object->HasObjectChilds() && object->ChildList()) object->ChildList()->Render(rci, ParentDrawStates);
    if (object->Entities() && object->Entities()->Count() > 0)
      object->Entities()->Render_Primitives(rci, object->Entities()->DrawStyle(), {false, core::TRenderMode::rmAll});
  } else if (document::TCAD_Document* doc = Document(); doc && doc->Floors) {
    doc->Floors->Render(rci, ParentDrawStates);
  }
  // Runs before the guards unwind, so the handler still finds the shadow matrix and
  // IgnoreMaterials in force.
  if (OnEndRenderingShadows) OnEndRenderingShadows(this);
}

}  // namespace cad::entities
