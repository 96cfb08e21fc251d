/*
 * Carries what the entity kinds share: choice of colour and material, the render pass, the
 * object-to-world matrix, extents, snapping, line type patterns and XML storage. DoRender sets the
 * GL state and then has the kind draw itself through BuildList. A change passes through
 * NotifyChange, which marks matrix and extents as stale; GetOCS_WCS and Max_Min_Extents rebuild
 * them at the next request. GetRenderColorIndex settles the colour for both applying and
 * unapplying a material, with -2 standing for the entity's own material or colour entry. One field
 * layout per class serves saving, loading and Assign.
 */
#include "cad/entities/cad_entity.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_ltypes.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_point.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/base/errors.h"
#include "core/base/tolerance.h"
#include "core/geometry/convex_hull.h"
#include "core/geometry/cube_points.h"
#include "core/geometry/point_utils.h"
#include "core/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cad::entities {

namespace {

using document::TCADFang_Style;
using document::TGLLibMaterial;
using document::TGLState;

// Also the threshold of SetPointField: a new point this close to the old one is dropped without
// any notification.
constexpr double kSameDirection = 1e-10;

// Indices outside the table are clamped, so -2 reads entry 0 and 300 reads entry 256; the table
// must therefore hold 257 entries.
document::TColor PaletteColor(int aIndex) {
  return document::kCADPalette[static_cast<std::size_t>(std::clamp(aIndex, 0, 256))];
}

bool IsBlendedStyle(TCADFang_Style aStyle) {
  return aStyle == TCADFang_Style::fsBlendedAndBold || aStyle == TCADFang_Style::fsBlendedAndBold_OnlyBlendTextures;
}

// A colour entry's face records, with lighting or (without) as a flat emissive colour.
void ApplyFaces(TRenderContextInfo& rci, const TGLQRTFaceProperties& aFront, const TGLQRTFaceProperties& aBack,
                bool aLighting) {
  if (aLighting) {
    aFront.Apply(rci, GL_FRONT);
    aBack.Apply(rci, GL_BACK);
    return;
  }
  // Only the emission keeps a colour. Ambient, diffuse and specular are black, so light sources
  // add nothing to it. The front keeps the alphas of its entry, the back uses 1.
  rci.GLStates->SetGLMaterialColors(GL_FRONT, aFront.Emission().Color(), {0.0f, 0.0f, 0.0f, aFront.Ambient().Alpha()},
                                    {0.0f, 0.0f, 0.0f, aFront.Diffuse().Alpha()},
                                    {0.0f, 0.0f, 0.0f, aFront.Specular().Alpha()},
                                    static_cast<GLfloat>(aFront.Shininess()));
  rci.GLStates->SetGLMaterialColors(GL_BACK, aBack.Emission().Color(), {0.0f, 0.0f, 0.0f, 1.0f},
                                    {0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f},
                                    static_cast<GLfloat>(aBack.Shininess()));
}

void ApplyBlending(TRenderContextInfo& rci, document::TBlendingMode aMode) {
  auto& states = *rci.GLStates;
  switch (aMode) {
    case document::TBlendingMode::bmOpaque:
      states.Disable(TGLState::stBlend);
      states.Disable(TGLState::stAlphaTest);
      break;
    case document::TBlendingMode::bmTransparency:
      states.Enable(TGLState::stBlend);
      states.Enable(TGLState::stAlphaTest);
      // A source of 0.4 with alpha 0.5 over a background of 0.3 gives 0.2 + 0.15 = 0.35 here; the
      // additive mode below keeps the background whole and gives 0.2 + 0.3 = 0.5.
      states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case document::TBlendingMode::bmAdditive:
      states.Enable(TGLState::stBlend);
      states.Enable(TGLState::stAlphaTest);
      states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
}

}  // namespace

// A line type scale of 0 is stored as 1. The colour is set in the body because SetColIndex takes
// an entry from the document's colour library, and the document is reached through
// FParentEntityList, which must be set by then.
TCAD_Entity::TCAD_Entity(std::uint8_t LineWidth_, double LineTypeScale_, bool Visibility_, const TPoint3D& Extr_,
                         std::int16_t ColIndex_, int LayerID_, int LinetypeID_, double Thickness_,
                         TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle_)
    : FEntityKind(EntityKind_),
      FParentEntityList(ParentEntityList_),
      FLayerID(LayerID_),
      FLineTypID(LinetypeID_),
      FLineTypScale(LineTypeScale_ == 0.0 ? 1.0 : LineTypeScale_),
      FVisibility(Visibility_),
      FLineWidth(LineWidth_),
      FEntityHandle(std::move(Entityhandle_)),
      FExtrusion(Extr_),
      FThickness(Thickness_) {
  FObjectStyle.Include(document::TGLObjectStyle::osDirectDraw);
  // From 0: a colour index of 0 takes no colour-table entry.
  SetColIndex(ColIndex_);
}

TCAD_Entity::~TCAD_Entity() {
  // Gives back the entry that SetColIndex took with BeginUse. This is left out while the document
  // is being destroyed, and when there is no list through which to reach it.
  if (FEntityGLColor) {
    document::TCAD_Document* doc = Document();
    if (doc && !doc->Destroying()) doc->ColorLibrary().EndUse(*FEntityGLColor);
  }
  FLTypeElist.reset();
}

document::TCAD_Document* TCAD_Entity::Document() const {
  return FParentEntityList ? FParentEntityList->Document() : nullptr;
}

void TCAD_Entity::Assign(const TGLPersistent& Source) {
  // The qualified call bypasses the virtual override, so just the fields of this base level are
  // copied here; a derived kind copies its own in its own Assign.
  TCAD_Entity::XMLLayout().AssignFields(*this, Source);
  TGLQRTSceneObject::Assign(Source);
  NotifyChange(this);
}

void TCAD_Entity::DoRender(TRenderContextInfo& rci, bool renderSelf, bool, TParentDrawStates ParentDrawStates) {
  if (!renderSelf) return;
  rci.GLStates->SetPolygonMode(GL_FRONT_AND_BACK, GetPolygonMode());
  ApplyMaterial(rci);
  document::TGLApi& gl = rci.gl();
  gl.PushAttrib(GL_LINE_BIT);
  // The destructor pops the attributes even if BuildList throws, so the attribute stack stays
  // balanced. Only line state is saved this way; polygon mode and blending are not restored by it.
  struct TPop {
    document::TGLApi& GL;
    ~TPop() { GL.PopAttrib(); }
  } pop{gl};
  ApplyLineWidth(rci, ParentDrawStates);
  // A material with several passes draws the geometry once a pass.
  do {
    BuildList(rci, ParentDrawStates);
  } while (UnApplyMaterial(rci));
  // Switched off whatever the material did, so that a transparent entity does not leave blending
  // on for the one drawn after it.
  rci.GLStates->Disable(TGLState::stBlend);
  rci.GLStates->Disable(TGLState::stAlphaTest);
}

// The type of Sender decides how much is dropped. Face properties leave the pattern cache alone
// and do not reach FOnChange. Any other sender, null included, counts as a geometry change: the
// cached dashes were generated from the old shape and go, and the list is told. Both dirty flags
// are set in either case.
void TCAD_Entity::NotifyChange(TGLPersistent* Sender) {
  // A colour or material change alters no geometry.
  const bool material = dynamic_cast<document::TGLFaceProperties*>(Sender) != nullptr ||
                        dynamic_cast<TGLQRTFaceProperties*>(Sender) != nullptr;
  if (!material) {
    FLTypeElist.reset();
    if (FOnChange) FOnChange(Sender);
  }
  FEntityOptions.Include(TEntityOption::eoExtentsDirty).Include(TEntityOption::eoOCSWCSDirty);
  StructureChanged();
  TGLQRTSceneObject::NotifyChange(Sender);
}

GLenum TCAD_Entity::GetPolygonMode() const {
  const document::TCAD_Document* doc = Document();
  // Fill mode 0 alone gives outlines; an entity without a document is filled.
  return doc && doc->Globals->Fillmode() == 0 ? GL_LINE : GL_FILL;
}

void TCAD_Entity::InitMatrix() {
  FOCS_WCS.reset();
  // For these three kinds the stored extrusion becomes +Z as well, because init_OCS_WCS_matrix
  // writes the axis it is given back to FExtrusion.
  const bool worldZ = FEntityKind == 1 || FEntityKind == 19 || FEntityKind == 31;
  init_OCS_WCS_matrix(worldZ ? core::UnitZ3D : FExtrusion);
}

void TCAD_Entity::init_OCS_WCS_matrix(const TPoint3D& OCSaxis) {
  if (!FOCS_WCS) FOCS_WCS = std::make_unique<core::Matrix>();
  *FOCS_WCS = core::IdentityMatrix;
  // Kind 2 keeps the identity matrix, and its FExtrusion is not overwritten.
  if (FEntityKind == 2) return;
  FExtrusion = OCSaxis;
  if (core::SamePoint3D(OCSaxis, core::UnitZ3D, kSameDirection)) return;
  const TPoint3D& N = OCSaxis;
  constexpr double kArbitraryAxis = 1.0 / 64.0;
  // The arbitrary axis rule of DXF. Close to ±Z the cross product with world Z would almost
  // vanish, so world Y is used instead. N = (0, 0, -1) gives Ax = (-1, 0, 0) and Ay = (0, 1, 0), a
  // mirrored X; N = (1, 0, 0) gives Ax = (0, 1, 0) and Ay = (0, 0, 1).
  const TPoint3D W = std::fabs(N.x) < kArbitraryAxis && std::fabs(N.y) < kArbitraryAxis ? core::UnitY3D : core::UnitZ3D;
  const TPoint3D Ax = W.Cross(N).Normalize();
  const TPoint3D Ay = N.Cross(Ax).Normalize();
  // The axes form the rows, so a local point becomes x*Ax + y*Ay + z*N, a row vector times the
  // matrix.
  const TPoint3D rows[3] = {Ax, Ay, N};
  for (int r = 0; r < 3; ++r) {
    FOCS_WCS->val[r][0] = rows[r].x;
    FOCS_WCS->val[r][1] = rows[r].y;
    FOCS_WCS->val[r][2] = rows[r].z;
  }
}

// Rebuilds the matrix when NotifyChange has marked it, and marks the extents too, since they
// depend on it. The reference is good only until the next rebuild, because InitMatrix replaces the
// matrix object; copy it to keep it longer.
const core::Matrix& TCAD_Entity::GetOCS_WCS() {
  if (FEntityOptions.Contains(TEntityOption::eoOCSWCSDirty) || !FOCS_WCS) {
    InitMatrix();
    FEntityOptions.Exclude(TEntityOption::eoOCSWCSDirty);
    FEntityOptions.Include(TEntityOption::eoExtentsDirty);
  }
  return *FOCS_WCS;
}

document::TGLLibMaterial* TCAD_Entity::GetLibMaterial() const {
  // The material of a block goes before the entity's own. The result is null when neither is set,
  // so callers have to test it.
  if (FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock &&
      FParentEntityList->BlockMaterialInfo().LibMaterial)
    return FParentEntityList->BlockMaterialInfo().LibMaterial;
  return FMaterialInfo.LibMaterial;
}

// Returns an index into the colour library, or -2 when the entity's own material or colour entry
// is to be used. Lighting may be cleared here but is not switched on. FParentEntityList needs no
// test after the first check, as Document() finds a document only through that list.
int TCAD_Entity::GetRenderColorIndex(bool& Lighting) const {
  document::TCAD_Document* doc = Document();
  if (!doc) return -2;
  const document::TCAD_Fang& fang = doc->Fang();
  document::TQRTCADColors& colors = doc->ColorLibrary();
  const TSelectDrawStyle DS = FParentEntityList->DrawStyle();
  const bool inBlock = FParentEntityList->ListType() == TEntityListType::eltBlock;
  const TGLLibMaterial* Mat = GetLibMaterial();
  const bool fill = doc->Globals->Fillmode() == 1;

  // Index 256 takes the layer's colour, and 0 inside a block takes the block's. Any other index
  // gives -2, which leads ApplyMaterial to the entity's own entry, as does a layer that cannot be
  // found.
  const auto own = [&]() -> int {
    if (FColIndex == 256) {
      const document::TCAD_Layer* layer = doc->Layers->GetLayer_ByID(FLayerID);
      return layer ? layer->ColIndex() : -2;
    }
    if (FColIndex == 0 && inBlock) return FParentEntityList->BlockColInx();
    return -2;
  };
  const auto base = [&]() -> document::TColor {
    return Mat && fill ? document::ConvertColorVector(Mat->FrontProperties.Emission) : PaletteColor(FColIndex);
  };
  // The mixed colour is entered in the library, so that a blend can be returned as an index like
  // any other choice.
  const auto blended = [&](int aPick) {
    return colors.AddOrGetColor(document::BlendColors(base(), PaletteColor(aPick), fang.SelectionColorBlendIntensity),
                                false);
  };

  const bool marked = DS == TSelectDrawStyle::sdSelected || DS == TSelectDrawStyle::sdHighlighted;
  const int pick = DS == TSelectDrawStyle::sdSelected ? fang.SelectionColor : fang.HighlightColor;
  int C = -2;
  switch (fang.FangStyle()) {
    // Selection and highlighting do not alter the colour in this style.
    case TCADFang_Style::fsFangBold:
      C = own();
      break;
    // A marked entity is drawn in the pick colour without lighting. As long as anything at all is
    // selected, the unmarked ones take NotSelectionColor, also unlit. With nothing selected the
    // normal colours hold, except that index 0 outside a block is drawn as 7.
    case TCADFang_Style::fsRedAndGrey:
      if (marked) {
        C = pick;
        Lighting = false;
      } else if (fang.SelectedConstr.Count() > 0) {
        C = fang.NotSelectionColor;
        Lighting = false;
      } else {
        C = FColIndex == 0 && !inBlock ? 7 : own();
      }
      break;
    case TCADFang_Style::fsBlinking:
      break;
    case TCADFang_Style::fsRed_and_Bold:
      C = marked ? pick : own();
      break;
    case TCADFang_Style::fsBlendedAndBold:
      C = marked ? blended(pick) : own();
      break;
    case TCADFang_Style::fsBlendedAndBold_OnlyBlendTextures:
      C = marked ? (Mat && !Mat->Texture.Disabled ? blended(pick) : pick) : own();
      break;
  }
  // The list's own blend is laid over whatever the style chose. An index that is not in the
  // library, -2 included, starts from base() instead, so an entity in such a list ends up with a
  // library colour.
  if (FParentEntityList->HasBlendColor()) {
    const document::TColor chosen = C >= 0 && C < colors.Count() ? colors.Item(C).Color() : base();
    C = colors.AddOrGetColor(
        document::BlendColors(chosen, FParentEntityList->BlendColor(), FParentEntityList->BlendIntensity()), false);
  }
  return C;
}

// ApplyMaterial and UnApplyMaterial both ask this, so that an Apply is matched by its UnApply.
// With -2 the material stands alone and is applied. With a library colour it is applied only in
// fill mode, and then only under a list blend or a blended selection style.
bool TCAD_Entity::MaterialApplied(int aColor, const document::TGLLibMaterial* aMat) const {
  if (!aMat) return false;
  if (aColor == -2) return true;
  const document::TCAD_Document* doc = Document();
  return doc && doc->Globals->Fillmode() == 1 &&
         (FParentEntityList->HasBlendColor() || IsBlendedStyle(doc->Fang().FangStyle()));
}

void TCAD_Entity::ApplyMaterial(TRenderContextInfo& rci) {
  if (rci.IgnoreMaterials) return;
  TGLLibMaterial* Mat = GetLibMaterial();
  bool Lighting = !FEntityOptions.Contains(TEntityOption::eoNoLightning);
  const int C = GetRenderColorIndex(Lighting);
  // Without a library colour the material is used, or failing that the entity's colour entry. With
  // neither, the GL material state stays as it was.
  if (C == -2) {
    if (Mat) Mat->Apply(rci);
    else if (FEntityGLColor) ApplyFaces(rci, FEntityGLColor->FrontProperties(), FEntityGLColor->BackProperties(), Lighting);
    return;
  }
  // Dereferencing is sound here, since GetRenderColorIndex answers -2 when there is no document.
  document::TCAD_Document& doc = *Document();
  document::TQRTCADColors& colors = doc.ColorLibrary();
  document::TQRTCADColor& E = colors.BeginUse(C);
  // Ends the use on both return paths below and on an exception.
  struct TEndUse {
    document::TQRTCADColors& Colors;
    document::TQRTCADColor& Entry;
    ~TEndUse() { Colors.EndUse(Entry); }
  } endUse{colors, E};
  if (!Mat || doc.Globals->Fillmode() != 1) {
    ApplyFaces(rci, E.FrontProperties(), E.BackProperties(), Lighting);
    return;
  }
  if (!rci.IgnoreBlendingRequests) ApplyBlending(rci, Mat->BlendingMode);
  // The material's alphas go onto a copy: the entry is shared by every entity of that colour.
  TGLQRTFaceProperties front(nullptr);
  front.Assign(E.FrontProperties());
  // Colour comes from the entry and alpha from the material: an entry of (1, 0, 0) with a material
  // alpha of 0.3 is drawn as (1, 0, 0, 0.3).
  front.Ambient().Initialize({front.Ambient().Red(), front.Ambient().Green(), front.Ambient().Blue(),
                              Mat->FrontProperties.Ambient[3]});
  front.Diffuse().Initialize({front.Diffuse().Red(), front.Diffuse().Green(), front.Diffuse().Blue(),
                              Mat->FrontProperties.Diffuse[3]});
  front.Emission().Initialize({front.Emission().Red(), front.Emission().Green(), front.Emission().Blue(),
                               Mat->FrontProperties.Emission[3]});
  front.Specular().Initialize({front.Specular().Red(), front.Specular().Green(), front.Specular().Blue(),
                               Mat->FrontProperties.Specular[3]});
  // The faces are set after the material so that the chosen colour replaces the material's own.
  if (MaterialApplied(C, Mat)) Mat->Apply(rci);
  ApplyFaces(rci, front, E.BackProperties(), Lighting);
}

// True asks DoRender for one more pass. The colour is worked out again instead of being
// remembered, so nothing that feeds GetRenderColorIndex, such as the selection or the fill mode,
// may change between ApplyMaterial and this call.
bool TCAD_Entity::UnApplyMaterial(TRenderContextInfo& rci) {
  if (rci.IgnoreMaterials) return false;
  TGLLibMaterial* Mat = GetLibMaterial();
  bool Lighting = !FEntityOptions.Contains(TEntityOption::eoNoLightning);
  const int C = GetRenderColorIndex(Lighting);
  return MaterialApplied(C, Mat) && Mat->UnApply(rci);
}

void TCAD_Entity::ApplyLineWidth(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) {
  const int width = FParentEntityList ? FParentEntityList->GetEntityLineWidth(*this, ParentDrawStates) : FLineWidth;
  rci.gl().LineWidth(static_cast<GLfloat>(width));
}

bool TCAD_Entity::IsBlended() const {
  const TGLLibMaterial* Mat = GetLibMaterial();
  // A blending mode is not enough: with a diffuse alpha of 1 the entity still counts as opaque.
  return Mat && Mat->BlendingMode != document::TBlendingMode::bmOpaque && Mat->FrontProperties.Diffuse[3] < 1.0f;
}

// Draws the wall that a segment sweeps along local Z over FThickness. A segment without length, or
// an entity without thickness, has no wall and draws nothing.
void TCAD_Entity::DrawExtrudedSegment(TRenderContextInfo& rci, const TPoint3D& A, const TPoint3D& B, bool TwoSided) {
  TPoint3D a = A, b = B;
  TPoint3D a2 = a.IncZ(FThickness), b2 = b.IncZ(FThickness);
  const TPoint3D along = b - a, up = a2 - a;
  if (core::IsZero(along.VectorLength()) || core::IsZero(up.VectorLength())) return;
  if (along.Normalize().Equals(up.Normalize(), 0.0f)) return;
  TPoint3D N = along.Cross(up).Normalize();
  // Swapping bottom and top together with the normal keeps the wall facing the same way for either
  // sign. From (0, 0, 0) to (1, 0, 0), thickness 2 gives N = (0, -1, 0); thickness -2 gives (0, 1,
  // 0), which is negated to the same normal.
  if (FThickness < 0.0) {
    N = -N;
    std::swap(a, a2);
    std::swap(b, b2);
  }
  document::TGLApi& gl = rci.gl();
  const bool textured = !FPrivateBrush.empty() && GetPolygonMode() == GL_FILL;
  if (textured) {
    // The texture planes follow the wall's own X and Y axes. GL transforms an eye plane by the
    // inverse of the modelview matrix current at the TexGenfv call, so the modelview must already
    // be in place here.
    const TPoint3D s = core::UnitX3D.FromOcsToWcs(N), t = core::UnitY3D.FromOcsToWcs(N);
    const GLfloat sPlane[4] = {static_cast<GLfloat>(s.x), static_cast<GLfloat>(s.y), static_cast<GLfloat>(s.z), 0.0f};
    const GLfloat tPlane[4] = {static_cast<GLfloat>(t.x), static_cast<GLfloat>(t.y), static_cast<GLfloat>(t.z), 0.0f};
    gl.TexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    gl.TexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    gl.TexGenfv(GL_S, GL_EYE_PLANE, sPlane);
    gl.TexGenfv(GL_T, GL_EYE_PLANE, tPlane);
    gl.Enable(GL_TEXTURE_GEN_S);
    gl.Enable(GL_TEXTURE_GEN_T);
  }
  gl.Begin(GL_TRIANGLE_STRIP);
  gl.Normal3d(N.x, N.y, N.z);
  gl.Vertex3d(a);
  gl.Vertex3d(b);
  gl.Vertex3d(a2);
  gl.Vertex3d(b2);
  gl.End();
  // The second strip runs through the same corners in the opposite winding with the opposite
  // normal, so the back is lit as a surface of its own.
  if (TwoSided) {
    gl.Begin(GL_TRIANGLE_STRIP);
    gl.Normal3d(-N.x, -N.y, -N.z);
    gl.Vertex3d(b);
    gl.Vertex3d(a);
    gl.Vertex3d(b2);
    gl.Vertex3d(a2);
    gl.End();
  }
  if (textured) {
    gl.Disable(GL_TEXTURE_GEN_S);
    gl.Disable(GL_TEXTURE_GEN_T);
  }
}

void TCAD_Entity::TessellateFill(TRenderContextInfo& rci, const std::vector<document::TGLContour>& aContours,
                                 const TPoint3D& aNormal) {
  struct TSink : document::TGLTessSink {
    document::TGLApi& GL;
    bool Textured;
    TSink(document::TGLApi& aGL, bool aTextured) : GL(aGL), Textured(aTextured) {}
    void Begin(GLenum mode) override { GL.Begin(mode); }
    void Vertex(GLdouble x, GLdouble y, GLdouble z) override {
      // The coordinate must precede its vertex, as GL attaches the current one. Using x and y
      // directly lays the pattern out in drawing units rather than stretching it to the shape.
      if (Textured) GL.TexCoord2d(x, y);
      GL.Vertex3d(x, y, z);
    }
    void End() override { GL.End(); }
  } sink(rci.gl(), !FPrivateBrush.empty());
  // With the odd rule a contour inside another cuts a hole whatever its direction, as the inner
  // region has winding number 2 or 0.
  document::TessellateContours(aContours, sink, GLU_TESS_WINDING_ODD, aNormal);
}

void TCAD_Entity::DrawExtrudedStrip(TRenderContextInfo& rci, TPoint3D A, TPoint3D B, bool Reversed) {
  if (Reversed) std::swap(A, B);
  const double step = FThickness / FStacks;
  TPoint3D N = TPoint3D{B.y - A.y, A.x - B.x, 0.0}.Normalize();
  if (FThickness < 0.0) N = -N;
  const TPoint3D D = (B - A).Normalize();
  document::TGLApi& gl = rci.gl();
  const auto vertex = [&](TPoint3D p, double z) {
    p.z = z;
    // The first coordinate is the distance along the strip's direction measured from the origin,
    // not from A, so strips on one line continue the same pattern.
    gl.TexCoord2d(p.Dot(D), p.z);
    gl.Vertex3d(p);
  };
  gl.Begin(GL_TRIANGLE_STRIP);
  gl.Normal3d(N.x, N.y, N.z);
  vertex(A, A.z);
  // B and A alternate upwards. Thickness 10 in two stacks, with both points at z = 0, gives A 0, B
  // 0, A 5, B 5, A 10, and the call after the loop closes with B 10.
  for (int i = 1; i <= FStacks; ++i) {
    vertex(B, i == 1 ? B.z : (i - 1) * step);
    vertex(A, i * step);
  }
  vertex(B, FStacks * step);
  gl.End();
}

void TCAD_Entity::NotifyEntityDataChange(TGLPersistent*) {
  if (FOnDataChange) FOnDataChange(this);
}

// Tests the pick against the convex hull of the eight projected box corners, so a hit on the box
// counts even where the entity has nothing drawn; the hull's border counts too. The extents are
// used as they stand, so they must have been brought up to date by Max_Min_Extents before.
bool TCAD_Entity::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  const core::Matrix M = FangContext.OCS ? *FangContext.OCS : core::IdentityMatrix;
  core::TPointList2D screen;
  for (const TPoint3D& corner : core::BoxCornerPoints(FMinExtent, FMaxExtent)) {
    // map_fn takes a pointer to a matrix it may write to, so each corner gets a fresh copy.
    core::Matrix m = M;
    const TPoint s = FangContext.map_fn(corner, &m);
    screen.push_back({static_cast<double>(s.x), static_cast<double>(s.y)});
  }
  core::TPointList2D hull;
  core::ConvexHull2D(screen, false, hull);
  const core::TPolygon polygon(hull.begin(), hull.end());
  return polygon.IsPointInPolygon({static_cast<double>(aPoint.x), static_cast<double>(aPoint.y)}) !=
         core::TPointInPolygonRelationship::piOutside;
}

// The base has no coordinates to shift, so the offset is ignored and only the change is reported.
void TCAD_Entity::Move_(const TPoint3D&) { NotifyChange(this); }

void TCAD_Entity::EnableLightning(bool Value) {
  if (Value) FEntityOptions.Exclude(TEntityOption::eoNoLightning);
  else FEntityOptions.Include(TEntityOption::eoNoLightning);
  NotifyChange(this);
}

const TEntityXMLLayout& TCAD_Entity::XMLLayout() const {
  // Assign takes neither the line width nor the handle, the tag or the extents (nor the kind,
  // the list, the stacks and the events, which are not listed).
  static const TEntityXMLLayout layout{
      nullptr,
      {
          // The colour index goes through its setter: the entity holds its colour entry.
          {"FColIndex", [](const TCAD_Entity& e, pugi::xml_node p, const char* n) { XMLWriteValue(e.FColIndex, p, n); },
           [](TCAD_Entity& e, pugi::xml_node c) {
             e.SetColIndex(XMLReadValue(c, e.FColIndex));
             return true;
           },
           [](TCAD_Entity& t, const TCAD_Entity& s) { t.SetColIndex(s.FColIndex); }},
          XMLField("FLayerID", &TCAD_Entity::FLayerID),
          XMLField("FLineTypID", &TCAD_Entity::FLineTypID),
          XMLField("FLineTypScale", &TCAD_Entity::FLineTypScale),
          XMLField("FVisibility", &TCAD_Entity::FVisibility),
          NotAssigned(XMLField("FLineWidth", &TCAD_Entity::FLineWidth)),
          NotAssigned(XMLField("FEntityHandle", &TCAD_Entity::FEntityHandle)),
          // With the selection bit.
          XMLField("FZTFlag", &TCAD_Entity::FZTFlag),
          NotAssigned(XMLField("FTag", &TCAD_Entity::FTag)),
          XMLField("FThickness", &TCAD_Entity::FThickness),
          // The private material goes through its setter, which looks it up.
          {"FPrivateBrush",
           [](const TCAD_Entity& e, pugi::xml_node p, const char* n) { XMLWriteValue(e.FPrivateBrush, p, n); },
           [](TCAD_Entity& e, pugi::xml_node c) {
             e.SetPrivateBrush(XMLReadValue(c, e.FPrivateBrush));
             return true;
           },
           [](TCAD_Entity& t, const TCAD_Entity& s) { t.SetPrivateBrush(s.FPrivateBrush); }},
          XMLField("FExtrusion", &TCAD_Entity::FExtrusion),
          NotAssigned(XMLField("FMaxExtent", &TCAD_Entity::FMaxExtent)),
          NotAssigned(XMLField("FMinExtent", &TCAD_Entity::FMinExtent)),
          AssignedField<TCAD_Entity>("FEntityOptions", &TCAD_Entity::FEntityOptions),
      },
      [](TCAD_Entity& e) {
        // Reading writes FExtrusion directly, without SetExtrusion, so the matrix has to be
        // rebuilt at its next use.
        e.FEntityOptions.Include(TEntityOption::eoOCSWCSDirty);
        return true;
      },
      [](const TGLPersistent& s) { return dynamic_cast<const TCAD_Entity*>(&s); }};
  return layout;
}

namespace {

// The layouts of a kind from the entity base to the kind itself.
std::vector<const TEntityXMLLayout*> LayoutChain(const TEntityXMLLayout& aLayout) {
  std::vector<const TEntityXMLLayout*> chain;
  for (const TEntityXMLLayout* layout = &aLayout; layout; layout = layout->Base) chain.push_back(layout);
  // The Base links lead from the kind down to the entity; reversed, the common fields are written
  // and read first.
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace

bool TCAD_Entity::SaveToXML(pugi::xml_node aParentNode, const std::string& aName) {
  if (!aParentNode) return false;
  pugi::xml_node node = aParentNode.append_child("entity");
  XMLWriteNameAttr(node, aName);
  XMLWriteEntityKind(node, FEntityKind);
  FEntityXMLNode = node;
  for (const TEntityXMLLayout* layout : LayoutChain(XMLLayout())) XMLWriteFields(*this, node, layout->Fields);
  return true;
}

bool TCAD_Entity::LoadFromXML(pugi::xml_node aEntityNode) {
  const std::vector<const TEntityXMLLayout*> chain = LayoutChain(XMLLayout());
  // A level that fails leaves the kinds above it unread: the reader discards such an entity.
  bool read = true;
  for (const TEntityXMLLayout* layout : chain)
    if (!XMLReadFields(*this, aEntityNode, layout->Fields)) {
      read = false;
      break;
    }
  // Derived data follows whatever the fields now hold, read whole or not.
  for (const TEntityXMLLayout* layout : chain)
    if (layout->Loaded && !layout->Loaded(*this)) read = false;
  return read;
}

bool TCAD_Entity::IsIntersection(const TPoint&, int, const TFangContextInfo&, TFangResult&) { return false; }

// A missing document or layer table counts as visible, but a layer ID that the table does not know
// counts as hidden.
bool TCAD_Entity::IsLayerVisible() const {
  const document::TCAD_Document* doc = Document();
  if (!doc || !doc->Layers) return true;
  const document::TCAD_Layer* layer = doc->Layers->GetLayer_ByID(FLayerID);
  return layer && layer->Visible();
}

// The box starts inverted, with the maximum at the lowest values and the minimum at the highest,
// so the first point passed to WidenExtents sets both.
void TCAD_Entity::ResetExtents() {
  FMaxExtent = core::MinPoint3D;
  FMinExtent = core::MaxPoint3D;
}

// Widens the caller's box instead of replacing it, so one pair can be passed over many entities:
// eMax (2, 2, 0) and an entity maximum of (5, 1, 0) give (5, 2, 0). On false both arguments are
// unchanged.
bool TCAD_Entity::Max_Min_Extents(TPoint3D& eMax, TPoint3D& eMin) {
  if (!IsLayerVisible() || !FVisibility) return false;
  // A block reference follows its block, which may have changed without telling it.
  if (FEntityKind == kInsertKind) FEntityOptions.Include(TEntityOption::eoExtentsDirty);
  if (FEntityOptions.Contains(TEntityOption::eoExtentsDirty)) {
    ResetExtents();
    RebuildExtents();
  }
  // RebuildExtents has to clear the flag itself; if it is still set, the entity has no usable
  // extents.
  if (FEntityOptions.Contains(TEntityOption::eoExtentsDirty)) return false;
  eMax = {std::max(eMax.x, FMaxExtent.x), std::max(eMax.y, FMaxExtent.y), std::max(eMax.z, FMaxExtent.z)};
  eMin = {std::min(eMin.x, FMinExtent.x), std::min(eMin.y, FMinExtent.y), std::min(eMin.z, FMinExtent.z)};
  return true;
}

void TCAD_Entity::DeleteLineTypeEntityList() { FLTypeElist.reset(); }

void TCAD_Entity::WidenExtents(const TPoint3D& aPoint) {
  FMaxExtent = {std::max(FMaxExtent.x, aPoint.x), std::max(FMaxExtent.y, aPoint.y), std::max(FMaxExtent.z, aPoint.z)};
  FMinExtent = {std::min(FMinExtent.x, aPoint.x), std::min(FMinExtent.y, aPoint.y), std::min(FMinExtent.z, aPoint.z)};
}

void TCAD_Entity::RenderLineTypePattern(document::TCAD_LType& LType, TRenderContextInfo& rci,
                                        TParentDrawStates ParentDrawStates) {
  // The dashes are generated at the first draw and kept until NotifyChange, SetLineWidth or
  // DeleteLineTypeEntityList drops them.
  if (!FLTypeElist) {
    auto cache = std::make_unique<TCAD_EntityList>(Document(), TEntityListType::eltStandard);
    cache->BeginWrite();
    // The guard refers to the list and not to the pointer, so EndWrite still reaches it after the
    // move into FLTypeElist. If generating throws, the member stays empty and the next draw tries
    // again.
    struct TEnd {
      TCAD_EntityList& List;
      ~TEnd() { List.EndWrite(); }
    } end{*cache};
    LType.GetLTypePoints(*this, cache.get());
    const bool lit = !FEntityOptions.Contains(TEntityOption::eoNoLightning);
    for (int i = 0; i < cache->Count(); ++i) cache->GetItem(i)->EnableLightning(lit);
    FLTypeElist = std::move(cache);
  }
  const TSelectDrawStyle style = FParentEntityList ? FParentEntityList->DrawStyle() : TSelectDrawStyle::sdLayer;
  TParentDrawStates states = ParentDrawStates;
  // Dashes have no selection of their own; they show as selected when this entity or one of its
  // parents is.
  states.ParentChoosed = ParentDrawStates.ParentChoosed || Choosed();
  FLTypeElist->Render_Primitives(rci, style, states);
}

void TCAD_Entity::RenderStackedLineTypePattern(document::TCAD_LType& LType, TRenderContextInfo& rci,
                                               TParentDrawStates ParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  // Draws the pattern FStacks + 1 times, evenly spread over the thickness: 10 in two stacks gives
  // copies at 0, 5 and 10 along the extrusion.
  for (int i = 0; i <= FStacks; ++i) {
    gl.PushMatrix();
    const TPoint3D up = FExtrusion * (static_cast<double>(i) / FStacks * FThickness);
    gl.Translated(up.x, up.y, up.z);
    RenderLineTypePattern(LType, rci, ParentDrawStates);
    gl.PopMatrix();
  }
  const TPoint3D E = FExtrusion * FThickness;
  // The loop above has run at least once, as SetStacks keeps the count at 1 or more, and
  // RenderLineTypePattern has filled the cache.
  TCAD_EntityList& dashes = *FLTypeElist;
  gl.Begin(GL_LINES);
  for (int i = 0; i < dashes.Count(); ++i) {
    TCAD_Entity* piece = dashes.GetItem(i);
    if (const auto* dot = dynamic_cast<const TPoint_*>(piece)) {
      gl.Vertex3d(dot->P1());
      gl.Vertex3d(dot->P1() + E);
    } else if (const auto* dash = dynamic_cast<const TLine_*>(piece)) {
      // A dash gets an upright at both ends and a dot gets one; pieces of other kinds get none.
      for (const TPoint3D& p : {dash->P1(), dash->P2()}) {
        gl.Vertex3d(p);
        gl.Vertex3d(p + E);
      }
    }
  }
  gl.End();
}

core::Matrix TCAD_Entity::ContextMatrix(const TFangContextInfo& FCI) {
  const core::Matrix& own = GetOCS_WCS();
  return FCI.OCS ? own.MatrixMultiply(*FCI.OCS) : own;
}

// The returned function holds FCI and Fangresult by reference and must not outlive them, while the
// matrices are copied. It calls map_fn without a test, so the caller has to make sure that one is
// set.
std::function<void(const TPoint3D&, int)> TCAD_Entity::SnapOffer(const TPoint& P_, const TFangContextInfo& FCI,
                                                                 TFangResult& Fangresult) {
  const bool inBlock = FParentEntityList && FParentEntityList->ListType() == TEntityListType::eltBlock;
  const core::Matrix M = ContextMatrix(FCI);
  // The screen position uses the full context, but the reported point takes the context's matrix
  // only inside a block; elsewhere the entity's own matrix already gives the world point.
  const core::Matrix M2 = inBlock ? M : GetOCS_WCS();
  return [this, P_, &FCI, &Fangresult, M, M2](const TPoint3D& aLocal, int aFlag) {
    core::Matrix m = M;
    if (Check_closest_vertex(FCI.map_fn(aLocal, &m), P_, Fangresult, aFlag, core::PointTransformHomogeneous(aLocal, M2)))
      Fangresult.Entity = this;
  };
}

// Tries the candidates from index inx onwards and lets aMeet compute the points shared with each.
// The result is true as soon as one such point is accepted as the closest; this entity is then
// recorded as the hit.
bool TCAD_Entity::SnapIntersections(
    const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult, bool aSkipExcluded,
    const std::function<bool(TCAD_Entity& aPartner, core::TPoint3DList& aPoints, const TPairPlacement& aPlace)>&
        aMeet) {
  if (!FCI.map_fn || inx < 0) return false;
  TPairPlacement place;
  if (FCI.BlockMatrix) place.First = place.Second = *FCI.BlockMatrix;
  bool result = false;
  // The partners' points are world points: the context's OCS alone takes them to the screen.
  core::Matrix screen = FCI.OCS ? *FCI.OCS : core::IdentityMatrix;
  for (std::size_t j = static_cast<std::size_t>(inx); j < Fangresult.EntityList.size(); ++j) {
    TCAD_Entity* partner = Fangresult.EntityList[j];
    if (!partner || (aSkipExcluded && partner == FCI.ExcludeEntity)) continue;
    core::TPoint3DList points;
    if (!aMeet(*partner, points, place)) continue;
    for (int k = 0; k < points.Count(); ++k) {
      const TPoint3D p = points[k];
      if (Check_closest_vertex(FCI.map_fn(p, &screen), P, Fangresult, 32, p)) {
        Fangresult.Entity = this;
        result = true;
      }
    }
  }
  return result;
}

bool TCAD_Entity::ProjectLocal(const TFangContextInfo& FCI, const TPoint3D& aLocal, TPoint& aScreen) {
  if (!FCI.map_fn) return false;
  core::Matrix M = ContextMatrix(FCI);
  aScreen = FCI.map_fn(aLocal, &M);
  return true;
}

void TCAD_Entity::Changed() {
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

// Changed() runs after the switch, so the new list is told and the old one is not. The callback
// holds a plain pointer: detach the entity with null before its list goes away.
void TCAD_Entity::SetParentEntityList(TCAD_EntityList* aValue) {
  if (aValue == FParentEntityList) return;
  FParentEntityList = aValue;
  if (aValue) FOnChange = [aValue](TGLPersistent* Sender) { aValue->EntityChanged(Sender); };
  else FOnChange = nullptr;
  Changed();
}

// Without a document only the index is stored. NotifyChange is not called, since a colour leaves
// the matrix, the extents and the cached dashes valid.
void TCAD_Entity::SetColIndex(std::int16_t aValue) {
  if (aValue == FColIndex) return;
  FColIndex = aValue;
  if (document::TCAD_Document* doc = Document()) {
    document::TQRTCADColors& colors = doc->ColorLibrary();
    if (FEntityGLColor) colors.EndUse(*FEntityGLColor);
    FEntityGLColor = &colors.BeginUse(aValue);
  }
  StructureChanged();
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLayerID(int aValue) { SetField(FLayerID, aValue); }

void TCAD_Entity::SetLineTypeID(int aValue) { SetField(FLineTypID, aValue); }

void TCAD_Entity::SetLineTypeScale(double aValue) { SetField(FLineTypScale, aValue); }

void TCAD_Entity::SetVisibility(bool aValue) { SetField(FVisibility, aValue); }

void TCAD_Entity::SetLineWidth(std::uint8_t aValue) {
  if (aValue == FLineWidth) return;
  FLineWidth = aValue;
  FLTypeElist.reset();
  StructureChanged();
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetEntityhandle(const std::string& aValue) { SetField(FEntityHandle, aValue); }

void TCAD_Entity::SetZTFlag(int aValue) { SetField(FZTFlag, aValue); }

// The stored vector has unit length: (0, 0, 2) becomes (0, 0, 1). The comparison comes before
// normalising, so a longer vector in the same direction still counts as a change.
void TCAD_Entity::SetExtrusion(const TPoint3D& aValue) {
  if (core::SamePoint3D(aValue, FExtrusion, kSameDirection)) return;
  FExtrusion = aValue.Normalize();
  init_OCS_WCS_matrix(FExtrusion);
  Changed();
}

void TCAD_Entity::SetThickness(double aValue) { SetField(FThickness, aValue); }

// At least 1, because drawing divides the thickness by this number.
void TCAD_Entity::SetStacks(int aValue) { SetField(FStacks, std::max(aValue, 1)); }

void TCAD_Entity::SetPointField(TPoint3D& aField, const TPoint3D& aValue) {
  if (core::SamePoint3D(aValue, aField, kSameDirection)) return;
  aField = aValue;
  Changed();
}

// An unchanged name is not skipped, so setting it again repeats the lookup in the current library.
// Without a library only the name is stored, and FMaterialInfo keeps its value.
void TCAD_Entity::SetPrivateBrush(const std::string& aValue) {
  FPrivateBrush = aValue;
  const document::TCAD_Document* doc = Document();
  if (doc && doc->MaterialLibrary())
    FMaterialInfo = {doc->MaterialLibrary(), doc->MaterialLibrary()->LibMaterialByName(aValue)};
  NotifyEntityDataChange(this);
}

// Selection is one bit of FZTFlag and the others are kept. It goes through Changed(), so the dash
// cache is dropped as well.
void TCAD_Entity::SetChoosed(bool aValue) {
  if (aValue) FZTFlag |= kChoosedFlag;
  else FZTFlag &= ~kChoosedFlag;
  Changed();
}

// Returns an angle in [0, 2π): -π/2 becomes 3π/2 and 2π becomes 0. The order of the loops matters:
// -1e-20 is rounded to exactly 2π by the first, and the second brings it to 0. Each step is one
// turn, so the input must be finite and should lie within a few turns.
double NormalizeAngle2Pi(double aAngle) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  while (aAngle < 0.0) aAngle += kTwoPi;
  while (aAngle >= kTwoPi) aAngle -= kTwoPi;
  return aAngle;
}

}  // namespace cad::entities
