/*
 * Draws the model of the document's Floors again inside a window on a sheet, and also picks,
 * measures and stores that window. DoRender marks the window's area in the stencil buffer, from
 * the outline of ClipEntity or from the rectangle of FrameCorners, and then renders Floors under
 * GetViewMatrix where the mark stands. The same corners serve the extents and the screen tests.
 * The field list macro feeds storage and Assign through XMLLayout, where the WriteValue and
 * ReadValue overloads pick the stored form by the type of the field.
 */
#include "cad/entities/cad_viewport.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_objects.h"
#include "cad/document/cad_tables.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_spline.h"
#include "cad/entities/cad_vertex_chain.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <charconv>
#include <utility>

namespace cad::entities {

namespace {

constexpr double kSame = 1e-10;
constexpr std::uint8_t kEllipseKind = 8;

// The stored forms of the viewport's field types.
void WriteValue(std::uint8_t v, pugi::xml_node p, const char* n) { XMLWriteInt(v, p, n); }
// Stored as text because XMLWriteInt takes a signed 32-bit number: 3000000000 is a valid value
// here but lies above its limit of 2147483647.
void WriteValue(std::uint32_t v, pugi::xml_node p, const char* n) { XMLWriteStr(std::to_string(v), p, n); }
void WriteValue(double v, pugi::xml_node p, const char* n) { XMLWriteFloat(v, p, n); }
void WriteValue(const std::string& v, pugi::xml_node p, const char* n) { XMLWriteStr(v, p, n); }
void WriteValue(const TPoint3D& v, pugi::xml_node p, const char* n) { XMLWritePoint3D(v, p, n); }
// The z of 0 is left out by XMLWritePoint3D, so the element carries x and y at most.
void WriteValue(const core::TPoint2D& v, pugi::xml_node p, const char* n) { XMLWritePoint3D({v.x, v.y, 0.0}, p, n); }
void ReadValue(pugi::xml_node c, std::uint8_t& v) { v = static_cast<std::uint8_t>(XMLReadInt(c, v)); }
void ReadValue(pugi::xml_node c, std::uint32_t& v) {
  const std::string text = XMLReadStr(c, "");
  std::uint32_t parsed = 0;
  const char* end = text.data() + text.size();
  // The number must reach to the end of the text. "12a" stops at the letter and leaves v as it
  // was, as does an empty string.
  if (!text.empty() && std::from_chars(text.data(), end, parsed).ptr == end) v = parsed;
}
void ReadValue(pugi::xml_node c, double& v) { v = XMLReadFloat(c, v); }
void ReadValue(pugi::xml_node c, std::string& v) { v = XMLReadStr(c, v); }
// The old value is no default here, unlike in the scalar overloads: a coordinate without an
// attribute does not keep what v held.
void ReadValue(pugi::xml_node c, TPoint3D& v) { v = XMLReadPoint3D(c); }
void ReadValue(pugi::xml_node c, core::TPoint2D& v) {
  const TPoint3D p = XMLReadPoint3D(c);
  v = {p.x, p.y};
}

}  // namespace

TViewport_::TViewport_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                       int LayerID, int LinetypeID, const std::string& name_, TCAD_EntityList* ParentEntityList_,
                       std::uint8_t EntityKind_, std::string Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0.0, ParentEntityList_, EntityKind_,
                  std::move(Entityhandle)),
      FName(name_) {}

std::unique_ptr<TCAD_Entity> TViewport_::NewNeutral(TCAD_EntityList* aList) {
  // The viewport's own fields start at zero or empty, so a neutral viewport has a FViewHeight of 0
  // and shows no model until it is filled.
  return std::make_unique<TViewport_>(1, 1.0, true, core::UnitZ3D, 0, 0, 0, "", aList);
}

void TViewport_::InitMatrix() {
  TCAD_Entity::InitMatrix();
  *FOCS_WCS = core::TMatrixUtils::TranslateMatrix(FCenter);
}

core::Matrix TViewport_::GetViewMatrix() const {
  core::Matrix R = core::IdentityMatrix;
  // For a direction along Z the cross product below would be the zero vector, which cannot be
  // normalised; the identity is the right frame there. Otherwise x lies level and y completes the
  // frame: a direction of (1, 0, 0) gives x = (0, 1, 0) and y = (0, 0, 1).
  if (!core::SamePoint3D(FViewDir, core::UnitZ3D, kSame)) {
    const TPoint3D x = core::UnitZ3D.Cross(FViewDir).Normalize();
    const TPoint3D y = FViewDir.Cross(x).Normalize();
    R = core::TMatrixUtilsLegacy::CreateTransformation(x, y, FViewDir.Normalize());
  }
  // No model height: no scale (DoRender then draws the frame only).
  const double scale = FViewHeight != 0.0 ? FHeight / FViewHeight : 1.0;
  // With row vectors the leftmost matrix acts first, so the order of the factors matters. The
  // scale comes last and leaves the offsets before it in model units: with FHeight 200 and
  // FViewHeight 50 it is 4, and a point 10 units from the view centre lands 40 from the middle of
  // the window. Without a twist the two translations by FCenter cancel out.
  return R.MatrixMultiply(core::TMatrixUtils::TranslateMatrix(FViewTarget))
      .MatrixMultiply(core::TMatrixUtils::TranslateMatrix({-FViewCenter.x, -FViewCenter.y, 0.0}))
      .MatrixMultiply(core::TMatrixUtils::TranslateMatrix(FCenter.Scale(-1.0)))
      .MatrixMultiply(core::TMatrixUtils::RotateMatrix(-FViewTwist, core::UnitZ3D))
      .MatrixMultiply(core::TMatrixUtils::TranslateMatrix(FCenter))
      .MatrixMultiply(core::TMatrixUtils::ScaleMatrix(scale));
}

// Looks the entity up by its handle on each call, so the viewport holds no pointer to it that
// could go stale.
TCAD_Entity* TViewport_::ClipEntity() const {
  document::TCAD_Document* doc = Document();
  if (!doc || FClipboundobjecthandle.empty()) return nullptr;
  TCAD_Entity* clip = doc->Floors ? doc->Floors->GetEntityByHandle(FClipboundobjecthandle, false) : nullptr;
  return clip ? clip : doc->PaperSpaces().GetEntityByHandle(FClipboundobjecthandle);
}

std::vector<TPoint3D> TViewport_::FrameCorners() const {
  const double w = FWidth / 2.0;
  const double h = FHeight / 2.0;
  const double z = FCenter.z;
  // The fifth point lets callers walk the four sides as consecutive pairs; those that need just
  // the corners must stop at four. A width of 200 and a height of 100 give (-100, 50), (100, 50),
  // (100, -50), (-100, -50) and (-100, 50) again.
  return {{-w, h, z}, {w, h, z}, {w, -h, z}, {-w, -h, z}, {-w, h, z}};
}

std::vector<TPoint3D> TViewport_::ClipOutline(TCAD_Entity& aClip) const {
  std::vector<TPoint3D> points;
  bool relative = true;
  switch (aClip.EntityKind()) {
    case TCircle_::kKind:
    case kEllipseKind:
      if (const auto* circle = dynamic_cast<const TCircle_*>(&aClip)) points = circle->VirtualPoints();
      // These points are used as they come. The other kinds have FCenter taken off below, because
      // DoRender draws the outline under a matrix that already moves it there.
      relative = false;
      break;
    case TLWPolyline_::kKind:
      points = static_cast<const TLWPolyline_&>(aClip).VertexList().ToPointList();
      break;
    case T3DFace_::kKind: {
      const auto& corners = static_cast<const T3DFace_&>(aClip).PolyPoints();
      points.assign(corners.begin(), corners.end());
      break;
    }
    case TSpline_::kKind:
      points = static_cast<TSpline_&>(aClip).GetSplinePoints();
      break;
    default:
      return {};
  }
  if (relative)
    for (TPoint3D& p : points) p = p - FCenter;
  return points;
}

void TViewport_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                          TParentDrawStates ParentDrawStates) {
  if (FID == kHiddenID || FRendering) return;
  FRendering = true;
  // Clears the flag on each way out, including the early return for a clip entity and an
  // exception. A flag left set would keep this viewport from being drawn again.
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FRendering};
  TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  const std::vector<TPoint3D> frame = FrameCorners();
  document::TCAD_Document* doc = Document();
  // No model height shows no model: the frame only.
  if (FViewHeight != 0.0 && doc && doc->Floors) {
    // First pass: the window's shape writes 1 into the cleared stencil buffer and no colour. The
    // depth test is off so that things drawn earlier cannot cut holes into the mark.
    gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.Enable(GL_STENCIL_TEST);
    gl.Clear(GL_STENCIL_BUFFER_BIT);
    gl.StencilFunc(GL_ALWAYS, 1, 1);
    gl.StencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    gl.Disable(GL_DEPTH_TEST);
    TCAD_Entity* clip = ClipEntity();
    const std::vector<TPoint3D> outline = clip ? ClipOutline(*clip) : std::vector<TPoint3D>{};
    if (outline.size() >= 3) {
      gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);
      const TPoint3D n =
          (outline[1] - outline[0]).Normalize().Cross((outline[2] - outline[0]).Normalize()).Normalize();
      std::vector<document::TGLContour> contour{outline};
      contour[0].push_back(outline.front());
      // Filled with the normal and again with its opposite. Covering a pixel twice changes
      // nothing, since GL_REPLACE writes the same 1 each time.
      TessellateFill(rci, contour, n);
      TessellateFill(rci, contour, n.Scale(-1.0));
    } else {
      // The rectangle, also for a clip entity without an outline: colour writes come on again.
      gl.Begin(GL_POLYGON);
      // The frame runs clockwise from the upper left, so it is read backwards to give a
      // counter-clockwise polygon, the front face by OpenGL's default.
      for (std::size_t i = 0; i < 4; ++i) gl.Vertex3d(frame[3 - i].x, frame[3 - i].y, 0.0);
      gl.End();
      // From here on the viewport counts as unclipped, so the frame is drawn at the end.
      clip = nullptr;
    }
    gl.Enable(GL_DEPTH_TEST);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Second pass: only pixels marked 1 are drawn, and GL_KEEP stops the model from changing the
    // mark while it is being drawn.
    gl.StencilFunc(GL_EQUAL, 1, 1);
    gl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl.PushMatrix();
    const core::Matrix V = GetViewMatrix();
    gl.MultMatrixd(&V.val[0][0]);
    doc->Floors->Render(rci, ParentDrawStates);
    gl.PopMatrix();
    gl.Disable(GL_STENCIL_TEST);
    if (clip) {
      // Balances the outer PushMatrix, which the early return would otherwise leave on the stack.
      gl.PopMatrix();
      return;
    }
  }
  for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
    gl.Begin(GL_LINE_STRIP);
    gl.Vertex3d(frame[i]);
    gl.Vertex3d(frame[i + 1]);
    gl.End();
  }
  gl.PopMatrix();
}

void TViewport_::RebuildExtents() {
  TCAD_Entity* clip = ClipEntity();
  // A viewport whose clip handle names itself is measured by its own frame; asking itself for its
  // extents here could recurse.
  if (clip && clip != this) {
    clip->Max_Min_Extents(FMaxExtent, FMinExtent);
  } else {
    const core::Matrix M = GetOCS_WCS();
    const std::vector<TPoint3D> frame = FrameCorners();
    for (std::size_t i = 0; i < 4; ++i) WidenExtents(core::PointTransformHomogeneous(frame[i], M));
  }
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

void TViewport_::Assign(const TGLPersistent& Source) {
  TCAD_Entity::Assign(Source);
  // Naming the class bypasses the virtual call, so an object of a derived class has this level's
  // fields copied here and not those of its own override.
  TViewport_::XMLLayout().AssignFields(*this, Source);
}

bool TViewport_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // With a clip handle the clip entity alone decides; the frame is not tried when the lookup finds
  // nothing.
  if (!FClipboundobjecthandle.empty()) {
    document::TCAD_Document* doc = Document();
    TCAD_Entity* clip = doc && doc->Floors ? doc->Floors->GetEntityByHandle(FClipboundobjecthandle, false) : nullptr;
    return clip && clip != this && clip->IsInsideRect3D(FangContext, RectP1, RectP2);
  }
  // ProjectChain returns an empty vector without a projection, and pop_back on that would be
  // undefined. With one it returns five points, the last of which just repeats the first corner.
  if (!FangContext.map_fn) return false;
  std::vector<TPoint> S = ProjectChain(FangContext, ContextMatrix(FangContext), FrameCorners());
  S.pop_back();
  return ChainInsideRect(S, RectP1, RectP2);
}

bool TViewport_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  // The repeated fifth corner already closes the frame, so the chain is passed as open. Without a
  // projection it is empty and touches nothing.
  return ChainTouchesRect(ProjectChain(FangContext, ContextMatrix(FangContext), FrameCorners()), false, RectP1, RectP2);
}

void TViewport_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  // The pick box reaches half the width to each side, rounded down: a width of 11 around (100,
  // 100) gives 5 and the corners (95, 105) and (105, 95).
  const int half = FCI.Fangrectwidth / 2;
  if (IsTouchRect3D(FCI, {P_.x - half, P_.y + half}, {P_.x + half, P_.y - half}) && this != FCI.ExcludeEntity)
    Fangresult.EntityList.push_back(this);
}

const TEntityXMLLayout& TViewport_::XMLLayout() const {
  // Built on the first call and shared by all viewports. Each entry of the field list expands to a
  // stored name, a writer, a reader and a copier, so Center is stored as "FCenter"; renaming an
  // entry also changes the name looked for in files.
  static const TEntityXMLLayout layout = EntityXMLLayout<TViewport_>(
      TCAD_Entity::XMLLayout(),
      {
#define CAD_VIEWPORT_XML(T, N)                                                                  \
  {"F" #N, [](const TViewport_& o, pugi::xml_node p, const char* n) { WriteValue(o.F##N, p, n); }, \
   [](TViewport_& o, pugi::xml_node c) {                                                         \
     ReadValue(c, o.F##N);                                                                       \
     return true;                                                                                \
   },                                                                                            \
   [](TViewport_& t, const TViewport_& s) { t.F##N = s.F##N; }},
          CAD_VIEWPORT_FIELDS(CAD_VIEWPORT_XML)
#undef CAD_VIEWPORT_XML
          // The frozen layers are copied, not stored.
          AssignedField<TViewport_>("FFrozenlayers", &TViewport_::FFrozenlayers),
      },
      [](TViewport_& o) {
        o.NotifyChange(&o);
        return true;
      });
  return layout;
}

}  // namespace cad::entities
