/*
 * Lays out, draws, measures and picks single-line texts, attributes and multi-line texts. A single
 * line is drawn from the display lists of a font entry, fetched before drawing and given back when
 * the text changes; one layout function serves both its drawing and its measuring. A multi-line
 * text is parsed into lines of runs after a change, and its block size is computed at the next
 * render. Extent corners are measured through the font manager or FreeType, without the drawing's
 * glyph lists, and the hit tests refresh them when the extents are dirty. Angles reach GL in
 * degrees and the matrix helpers in radians.
 */
#include "cad/entities/cad_text.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/glqrt_text_parser.h"
#include "cad/entities/entity_xml.h"
#include "core/geometry/matrix_utils.h"
#include "platform/wide_string.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace cad::entities {

namespace {

constexpr double kSamePoint = 1e-10;
constexpr double kRadToDeg = 57.29577951308232;
// Distance between baselines as a multiple of the first line's height, before the spacing factor.
constexpr double kLineAdvance = 5.0 / 3.0;
// Start value of a reversed box, with the maximum at minus this and the minimum at plus this, so
// that the first point replaces both.
constexpr double kEmptyBox = 2147483647.0;

enum class THorz { Left, Center, Right };
enum class TVert { Baseline, Bottom, Middle, Top };

THorz SingleLineHorz(std::uint8_t aHorAlign) {
  // Aligned, middle and fit (3..5) are not laid out: drawn as left.
  if (aHorAlign == 1) return THorz::Center;
  if (aHorAlign == 2) return THorz::Right;
  return THorz::Left;
}

TVert SingleLineVert(std::uint8_t aFlag73) {
  switch (aFlag73) {
    case 1: return TVert::Bottom;
    case 2: return TVert::Middle;
    case 3: return TVert::Top;
    default: return TVert::Baseline;
  }
}

// Adds one character's metrics to a run's or a text's.
void Accumulate(TTextMetrics& aMetrics, const document::TGlyphMetricsFloat& m) {
  aMetrics.Width += m.gmfCellIncX;
  aMetrics.MaxHeight = std::max(aMetrics.MaxHeight, static_cast<double>(m.gmfptGlyphOrigin.y));
  // The underside is the glyph's top less its box height: 0.5 - 0.75 = -0.25 for a letter with a
  // tail. The minimum keeps the deepest one.
  aMetrics.MaxUnder =
      std::min(aMetrics.MaxUnder, static_cast<double>(m.gmfptGlyphOrigin.y) - static_cast<double>(m.gmfBlackBoxY));
}

// The metrics of a string through a lookup of one character.
template <class Lookup>
TTextMetrics MeasureString(const std::string& aText, Lookup aLookup) {
  // Goes through UTF-16 units, so a character outside the basic plane is looked up as two halves.
  // A unit the lookup does not know adds neither width nor height.
  TTextMetrics metrics;
  document::TGlyphMetricsFloat m;
  for (char16_t c : platform::Utf8ToUtf16(aText))
    if (aLookup(c, m)) Accumulate(metrics, m);
  return metrics;
}

// The placement of a single-line text's glyphs inside its object coordinates (row vectors:
// justification, then height, rotation, x scale), as BuildList applies it.
struct TSingleLineLayout {
  bool Measure = false;
  double Scale = 1.0;
  // In unscaled glyph units, because the shift acts on the glyphs before Scale does.
  TPoint3D Shift;
};

// With Width 4, MaxHeight 0.8 and height 2 the scale is 2.5; right alignment shifts by -4 glyph
// units, which is -10 after scaling. A left-aligned baseline text of height 0 skips all this and
// keeps the glyphs' own size.
TSingleLineLayout LayoutSingleLine(THorz aHorz, TVert aVert, double aHeight, const TTextMetrics& aMetrics) {
  TSingleLineLayout layout;
  layout.Measure = !(aHorz == THorz::Left && aVert == TVert::Baseline && aHeight == 0.0);
  if (!layout.Measure) return layout;
  // A text whose glyphs have no height above the baseline (spaces, underscores) stays
  // unscaled: the factor would divide by zero.
  if (aHeight != 0.0 && aMetrics.MaxHeight > 0.0) layout.Scale = aHeight / aMetrics.MaxHeight;
  if (aHorz == THorz::Center) layout.Shift.x = -aMetrics.Width * 0.5;
  else if (aHorz == THorz::Right) layout.Shift.x = -aMetrics.Width;
  switch (aVert) {
    case TVert::Top: layout.Shift.y = -aMetrics.MaxHeight; break;
    // Centres the span from underside to top on the insertion line: with 0.8 above and 0.2 below
    // the shift is 0.1 - 0.4 = -0.3, and the span's middle, at 0.3, lands on 0.
    case TVert::Middle: layout.Shift.y = std::fabs(aMetrics.MaxUnder) * 0.5 - aMetrics.MaxHeight * 0.5; break;
    case TVert::Bottom: layout.Shift.y = std::fabs(aMetrics.MaxUnder); break;
    case TVert::Baseline: break;
  }
  return layout;
}

// An FT face per font name and styles, for the length of one measurement.
class TCellFaces {
 public:
  TCellFaces() {
    // Without a library, Face still answers, with null, and the measuring skips such runs.
    if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
  }
  // Faces go before the library, because closing the library frees the faces it still holds and
  // their handles would then dangle.
  ~TCellFaces() {
    for (auto& [key, face] : FFaces)
      if (face) FT_Done_Face(face);
    if (FLibrary) FT_Done_FreeType(FLibrary);
  }
  TCellFaces(const TCellFaces&) = delete;
  TCellFaces& operator=(const TCellFaces&) = delete;

  FT_Face Face(const std::string& aName, TFontStyles aStyles) {
    const std::string key = aName + '\n' + std::to_string(aStyles.Contains(document::TFontStyle::fsBold)) +
                            std::to_string(aStyles.Contains(document::TFontStyle::fsItalic));
    const auto found = FFaces.find(key);
    // A null face is remembered too, so a font that cannot be opened is looked up once per
    // measurement.
    if (found != FFaces.end()) return found->second;
    FT_Face face = nullptr;
    const auto file = document::ResolveFontFace(aName, aStyles);
    if (FLibrary && file && FT_New_Face(FLibrary, file->Path.c_str(), file->Index, &face) != 0) face = nullptr;
    // The cell of height 50: the size request's cell mode (ascender minus descender) at 50
    // pixels. The metrics below are scaled in double from font units, not in 26.6.
    if (face) {
      // 50 * 64 is 50 pixels in FreeType's 26.6 format; the zero width follows the height, and
      // zero resolutions mean pixels and not points.
      FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, 50 * 64, 0, 0};
      // A cell height of zero or less is refused here, since CalcTextExtents divides by it.
      if (FT_Request_Size(face, &request) != 0 || face->ascender - face->descender <= 0) {
        FT_Done_Face(face);
        face = nullptr;
      }
    }
    return FFaces.emplace(key, face).first->second;
  }

 private:
  FT_Library FLibrary = nullptr;
  std::map<std::string, FT_Face> FFaces;
};

}  // namespace

// --- TText_ ---

TText_::TText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
               const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
               const std::string& TextStyleName_, double TextHeight_, double XScale_, double ObliqueAngle_,
               int Flag71_, int HorAlign_, int Flag73_, std::int16_t ColIndex, int LayerID, int LinetypeID,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, std::move(Entityhandle)),
      FTextStr(TextString_),
      FTextStyleName(TextStyleName_),
      FAlign_pt(AlignmentPoint_.VectorLength() < kSamePoint ? P1_ : AlignmentPoint_),
      FTextHeight(TextHeight_),
      FXScale(XScale_),
      FObliqueAngle(ObliqueAngle_),
      FFlag71(static_cast<std::uint8_t>(Flag71_ & 0xFF)),
      FHor_Align(static_cast<std::uint8_t>(HorAlign_ & 0xFF)),
      FFlag73(static_cast<std::uint8_t>(Flag73_ & 0xFF)) {}

TText_::~TText_() {
  FExtentPoints.clear();
  ReleaseFontEntry();
}

std::unique_ptr<TCAD_Entity> TText_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TText_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, TPoint3D{}, "", "", 0.0, 0.0,
                                  0.0, 0, 0, 0, 0, 0, 0, aList);
}

TFontManager* TText_::FontManager() const {
  document::TCAD_Document* doc = Document();
  return doc ? &doc->FontManager() : nullptr;
}

// The pointer is cleared even when no manager can be reached, so a second call has nothing left to
// release.
void TText_::ReleaseFontEntry() {
  if (FTextFontEntry)
    if (TFontManager* fonts = FontManager()) fonts->Release(FTextFontEntry, this);
  FTextFontEntry = nullptr;
}

// The manager's message makes the text forget its entry without releasing it; the next DoRender
// that needs glyphs fetches another.
void TText_::DefaultHandler(document::TFontMessage& aMessage) {
  if (aMessage.Msg == document::FontManagerMsgID()) FTextFontEntry = nullptr;
}

void TText_::DestroyHandle() {
  ReleaseFontEntry();
  TPoint_::DestroyHandle();
}

void TText_::Assign(const TGLPersistent& Source) {
  // Not the font object, the extrusion or the font entry.
  TPoint_::Assign(Source);
  if (TText_::XMLLayout().AssignFields(*this, Source)) NotifyChange(this);
}

void TText_::SetTextStr(const std::string& aValue) {
  if (aValue == FTextStr) return;
  // The entry holds the glyphs of the old text only.
  ReleaseFontEntry();
  FTextStr = aValue;
  NotifyChange(this);
}

void TText_::SetAlign_pt(const TPoint3D& aValue) {
  if (core::SamePoint3D(aValue, FAlign_pt, kSamePoint)) return;
  FAlign_pt = aValue;
  NotifyChange(this);
}

// Reads the glyphs of the fetched entry, so there is nothing to measure before the first fetch.
// UpdateSingleLineExtentPoints asks the font manager instead and can measure a text that was not
// drawn yet.
TTextMetrics TText_::TextMetrics() const {
  if (!FTextFontEntry) return {};
  const document::TglDataDictionary& glyphs = FTextFontEntry->glyphMetricsDict;
  return MeasureString(FTextStr, [&glyphs](char16_t c, document::TGlyphMetricsFloat& m) {
    document::TGlyphData data;
    if (!glyphs.TryGetValue(c, data)) return false;
    m = data.GlyphMetricsFloat;
    return true;
  });
}

// Makes sure of the glyphs before the base draws, since BuildList only reads the entry. Another
// one is fetched when there is none, when it has no lists, or when its lists are not valid for the
// current GL context. The old entry is released first, and only if there is a manager to supply
// the next.
void TText_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                      TParentDrawStates ParentDrawStates) {
  const bool textKind = FEntityKind == 5 || FEntityKind == 6 || FEntityKind == 7 || FEntityKind == 17;
  if (!FTextStr.empty() && textKind &&
      (!FTextFontEntry || FTextFontEntry->FVirtualHandle.Handle() == 0 ||
       !FTextFontEntry->FVirtualHandle.IsValidFor(rci.gl()))) {
    if (TFontManager* fonts = FontManager()) {
      ReleaseFontEntry();
      FTextFontEntry = fonts->GetFontBase(rci.gl(), FFontName, FTextStr, FFontStyles,
                                          static_cast<float>(FTextExtrusion), 0.0f, this);
    }
  }
  TPoint_::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

// GL applies the last matrix call first, so a glyph passes justification, height, rotation, x
// scale and then object to world. UpdateSingleLineExtentPoints multiplies the same steps in that
// order; a change in one must be made in the other, or the pick box leaves the text.
void TText_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  if (!FTextFontEntry) return;
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  if (!FTextStr.empty()) {
    gl.PushMatrix();
    // Single precision, as the scene library's float calls take them.
    if (FXScale != 0.0) gl.Scaled(static_cast<float>(FXScale), 1.0, 1.0);
    if (FAngle != 0.0) gl.Rotated(static_cast<float>(FAngle), 0.0, 0.0, 1.0);
    const TSingleLineLayout layout =
        LayoutSingleLine(SingleLineHorz(FHor_Align), SingleLineVert(FFlag73), FTextHeight, TextMetrics());
    if (layout.Measure) {
      if (layout.Scale != 1.0) gl.Scaled(static_cast<float>(layout.Scale), static_cast<float>(layout.Scale), 1.0);
      if (layout.Shift.x != 0.0 || layout.Shift.y != 0.0)
        gl.Translated(static_cast<float>(layout.Shift.x), static_cast<float>(layout.Shift.y), 0.0);
    }
    gl.PushAttrib(GL_POLYGON_BIT);
    gl.ListBase(FTextFontEntry->FVirtualHandle.Handle());
    const document::TglDataDictionary& glyphs = FTextFontEntry->glyphMetricsDict;
    document::TGlyphData data;
    // Characters with no entry or no list are passed over. Nothing here moves on between glyphs,
    // so the advance has to come from the lists.
    for (char16_t c : platform::Utf8ToUtf16(FTextStr))
      if (glyphs.TryGetValue(c, data) && gl.IsList(data.Base)) gl.CallList(data.Base);
    gl.PopAttrib();
    gl.PopMatrix();
  }
  gl.PopMatrix();
}

// Leaves four corners, or none when there is no document, the text is empty or no character has
// metrics. Callers take the empty list as not measured.
void TText_::UpdateSingleLineExtentPoints() {
  FExtentPoints.clear();
  TFontManager* fonts = FontManager();
  if (!fonts || FTextStr.empty()) return;
  // Tells a text without known glyphs from a measured one; otherwise a box collapsed to one point
  // would pass for a result.
  bool any = false;
  const TTextMetrics metrics = MeasureString(FTextStr, [&](char16_t c, document::TGlyphMetricsFloat& m) {
    const bool known = fonts->GlyphMetrics(FFontName, FFontStyles, c, m);
    any = any || known;
    return known;
  });
  if (!any) return;
  const TSingleLineLayout layout =
      LayoutSingleLine(SingleLineHorz(FHor_Align), SingleLineVert(FFlag73), FTextHeight, metrics);
  // Row vectors in the order the drawing multiplies them: justification, height, rotation,
  // x scale, object to world.
  core::Matrix M = core::IdentityMatrix;
  // Row vectors, so the left factor acts first: a right-aligned width of 4 at scale 2.5 puts the
  // left edge at (0 - 4) * 2.5 = -10.
  if (layout.Measure) {
    M = core::TMatrixUtils::TranslateMatrix(layout.Shift)
            .MatrixMultiply(core::TMatrixUtils::ScaleMatrix(TPoint3D{layout.Scale, layout.Scale, 1.0}));
  }
  if (FAngle != 0.0)
    M = M.MatrixMultiply(core::TMatrixUtils::RotateMatrix(FAngle / kRadToDeg, core::UnitZ3D));
  if (FXScale != 0.0) M = M.MatrixMultiply(core::TMatrixUtils::ScaleMatrix(TPoint3D{FXScale, 1.0, 1.0}));
  M = M.MatrixMultiply(GetOCS_WCS());
  // The corners run round the box: top left, bottom left, bottom right, top right. IsTouchRect3D
  // joins neighbours into edges and depends on that order.
  for (const TPoint3D& corner : {TPoint3D{0.0, metrics.MaxHeight, 0.0}, TPoint3D{0.0, metrics.MaxUnder, 0.0},
                                 TPoint3D{metrics.Width, metrics.MaxUnder, 0.0},
                                 TPoint3D{metrics.Width, metrics.MaxHeight, 0.0}})
    FExtentPoints.push_back(core::PointTransform(corner, M));
}

void TText_::RebuildExtents() {
  UpdateSingleLineExtentPoints();
  // The extents stay at P1 as stored: the drawing limits of texts were always taken so.
  WidenExtents(Fp1);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

// The corners have already passed the entity's own matrix, so the context's matrix is applied to
// them, or none.
core::Matrix TText_::PointsMatrix(const TFangContextInfo& FC) { return FC.OCS ? *FC.OCS : core::IdentityMatrix; }

void TText_::EnsureExtentPoints() {
  // The points follow the entity: measure again when something changed.
  if (!FEntityOptions.Contains(TEntityOption::eoExtentsDirty)) return;
  // Widening can only enlarge the extents, so the old box is cleared before measuring again.
  // RebuildExtents is virtual: attributes and multi-line texts fill the corners their own way.
  ResetExtents();
  RebuildExtents();
}

bool TText_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  EnsureExtentPoints();
  if (FExtentPoints.size() < 4 || !FangContext.map_fn) return false;
  core::Matrix M = PointsMatrix(FangContext);
  TPoint screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = FangContext.map_fn(FExtentPoints[static_cast<std::size_t>(i)], &M);
  // The box's outline is tested edge by edge, the modulo closing it from corner 3 back to corner
  // 0.
  for (int i = 0; i < 4; ++i)
    if (TCADEntityUtils::IsTouchRect_Line(screen[i], screen[(i + 1) % 4], RectP1, RectP2)) return true;
  return false;
}

// The comparison is strict: a corner on the window's border counts as outside. The window may be
// given by its corners in either order, because it is normalized first.
bool TText_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  EnsureExtentPoints();
  // The measured box when there is one (the extents of a single-line text are P1 alone,
  // which would count a text half outside the window as inside); the extents otherwise.
  // Both are points of the list's coordinates: the entity's own matrix, which is translated
  // to P1, is not applied to them again.
  core::TPointList corners = FExtentPoints;
  if (corners.empty()) {
    TPoint3D eMax{-kEmptyBox, -kEmptyBox, -kEmptyBox}, eMin{kEmptyBox, kEmptyBox, kEmptyBox};
    if (!Max_Min_Extents(eMax, eMin)) return false;
    corners = core::BoxCornerPoints(eMin, eMax);
  }
  const core::TDblRect rect = TCADEntityUtils::NormalizedRect(RectP1, RectP2);
  core::Matrix M = PointsMatrix(FangContext);
  for (const TPoint3D& corner : corners) {
    const TPoint s = FangContext.map_fn(corner, &M);
    if (!(s.x > rect.Left && s.x < rect.Right && s.y > rect.Top && s.y < rect.Bottom)) return false;
  }
  return true;
}

void TText_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  const int w = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, {P_.x - w, P_.y + w}, {P_.x + w, P_.y - w})) return;
  if (this != FCI.ExcludeEntity) Fangresult.EntityList.push_back(this);
  const document::TCAD_Document* doc = Document();
  if (!doc || (doc->Globals->OSMode() & 64) == 0 || !FCI.map_fn) return;
  // P1 is the origin of the entity's matrix; the alignment point lies at its offset from P1.
  const auto offer = SnapOffer(P_, FCI, Fangresult);
  offer({}, 64);
  offer(FAlign_pt - Fp1, 64);
}

// Both points move by one vector, which keeps the offset between them that ClosestVertex snaps to.
// The closing call notifies even when SetAlign_pt found the shift too small.
void TText_::Move_(const TPoint3D& Relativ_dPoint) {
  SetP1(Fp1 + Relativ_dPoint);
  SetAlign_pt(FAlign_pt + Relativ_dPoint);
  NotifyChange(this);
}

const TEntityXMLLayout& TText_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TText_>(
      TPoint_::XMLLayout(),
      {// Another text gives up the glyphs of the one before.
       AssignedBy(XMLField("FTextStr", &TText_::FTextStr),
                  [](TText_& t, const TText_& s) {
                    // Compared before the copy, because afterwards the two texts are equal.
                    if (t.FTextStr != s.FTextStr) t.ReleaseFontEntry();
                    t.FTextStr = s.FTextStr;
                  }),
       XMLField("FTextStyleName", &TText_::FTextStyleName),
       XMLField("FAlign_pt", &TText_::FAlign_pt), XMLField("FTextHeight", &TText_::FTextHeight),
       XMLField("FXScale", &TText_::FXScale), XMLField("FObliqueAngle", &TText_::FObliqueAngle),
       XMLField("FFlag71", &TText_::FFlag71), XMLField("FHor_Align", &TText_::FHor_Align),
       XMLField("FFlag73", &TText_::FFlag73)},
      [](TText_& o) {
        // The entry holds the glyphs of the text before.
        o.ReleaseFontEntry();
        // Loading writes these fields past their setters, so the notification they would have sent
        // is made up for here.
        o.NotifyChange(&o);
        return true;
      });
  return layout;
}

// --- TAttrib_ / TAttdef_ ---

TAttrib_::TAttrib_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
                   const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                   const std::string& TagStr_, const std::string& TextStyle_, double TextHeight_, double XScale_,
                   double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_, int /*Flag73_*/, int Flag74_,
                   std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                   std::uint8_t EntityKind_, std::string Entityhandle)
    : TText_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_, TextStyle_, TextHeight_,
             XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag74_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
             EntityKind_, std::move(Entityhandle)),
      FTagStr(TagStr_),
      FAttribFlag(static_cast<std::uint8_t>(Flag70_ & 0xFF)),
      FFlag74(static_cast<std::uint8_t>(Flag74_ & 0xFF)) {
  // Angle1_ comes in radians and is stored in degrees, as the drawing takes it: pi / 2 becomes 90.
  // The base constructor received flag 74 in the place of flag 73, so the shared layout reads an
  // attribute's vertical alignment from it.
  FAngle = Angle1_ * kRadToDeg;
}

std::unique_ptr<TCAD_Entity> TAttrib_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TAttrib_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, TPoint3D{}, "", "", "", 0.0,
                                    0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, aList);
}

void TAttrib_::Assign(const TGLPersistent& Source) {
  TText_::Assign(Source);
  TAttrib_::XMLLayout().AssignFields(*this, Source);
}

// Unlike a plain text, whose extents are P1 alone, an attribute reports its measured box. When
// nothing could be measured the dirty mark stays set, so the next hit test tries again.
void TAttrib_::RebuildExtents() {
  UpdateSingleLineExtentPoints();
  if (FExtentPoints.empty()) {
    // Nothing measured: the attribute reports no extents.
    FZTFlag |= 256;
    return;
  }
  for (const TPoint3D& p : FExtentPoints) WidenExtents(p);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

const TEntityXMLLayout& TAttrib_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TAttrib_>(
      TText_::XMLLayout(),
      {XMLField("FTagStr", &TAttrib_::FTagStr), XMLField("FAttribFlag", &TAttrib_::FAttribFlag),
       XMLField("FFlag74", &TAttrib_::FFlag74), XMLField("FInsertRotation", &TAttrib_::FInsertRotation)});
  return layout;
}

TAttdef_::TAttdef_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
                   const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                   const std::string& TagStr_, const std::string& Promptstr_, const std::string& TextStyle_,
                   double TextHeight_, double XScale_, double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_,
                   int Flag73_, int Flag74_, std::int16_t ColIndex, int LayerID, int LinetypeID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, std::string Entityhandle)
    : TAttrib_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_, TagStr_, TextStyle_,
               TextHeight_, XScale_, ObliqueAngle_, Flag70_, Flag71_, HorAlign_, Flag73_, Flag74_, ColIndex, LayerID,
               LinetypeID, ParentEntityList_, EntityKind_, std::move(Entityhandle)) {
  SetPromptstr(Promptstr_);
}

std::unique_ptr<TCAD_Entity> TAttdef_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TAttdef_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, TPoint3D{}, "", "", "", "",
                                    0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, aList);
}

void TAttdef_::Assign(const TGLPersistent& Source) {
  TAttrib_::Assign(Source);
  TAttdef_::XMLLayout().AssignFields(*this, Source);
}

const TEntityXMLLayout& TAttdef_::XMLLayout() const {
  static const TEntityXMLLayout layout =
      EntityXMLLayout<TAttdef_>(TAttrib_::XMLLayout(), {XMLField("FPromptStr", &TAttdef_::FPromptStr, &TAttdef_::SetPromptstr)});
  return layout;
}

// --- TMText_ ---

void MTextAdjust(std::uint8_t aFlag71, TGLTextAdjust& aAdjust) {
  if (aFlag71 < 1 || aFlag71 > 9) {
    aAdjust.SetHorz(TGLTextHorzAdjust::haLeft);
    aAdjust.SetVert(TGLTextVertAdjust::vaBaseLine);
    return;
  }
  static constexpr TGLTextHorzAdjust kHorz[] = {TGLTextHorzAdjust::haLeft, TGLTextHorzAdjust::haCenter,
                                                TGLTextHorzAdjust::haRight};
  static constexpr TGLTextVertAdjust kVert[] = {TGLTextVertAdjust::vaTop, TGLTextVertAdjust::vaCenter,
                                                TGLTextVertAdjust::vaBottom};
  // Numbers 1 to 9 fill three rows from the top, left to right: 5 gives 4 % 3 = 1 and 4 / 3 = 1,
  // the centre both ways; 8 gives 1 and 2, centred at the bottom.
  aAdjust.SetHorz(kHorz[(aFlag71 - 1) % 3]);
  aAdjust.SetVert(kVert[(aFlag71 - 1) / 3]);
}

namespace {

// The line spacing a multi-line text draws with: its flag 73 and its factor.
void SetLineSpace(TGLTextLineSpace& aSpace, std::uint8_t aFlag73, double aFactor) {
  aSpace.SetSpaceStyle(TGLTextLineSpaceStyle::lssAsDefinied);
  if (aFlag73 == 1) aSpace.SetSpaceType(TGLTextLineSpaceType::lstMinimum);
  else if (aFlag73 == 2) aSpace.SetSpaceType(TGLTextLineSpaceType::lstExact);
  aSpace.SetSpaceValue(aFactor);
}

}  // namespace

TMText_::TMText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
                 const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                 const std::string& TextStyleName_, double TextHeight_, double XScale_, double Flag42_,
                 double Flag43_, double Flag44_, double ObliqueAngle_, int Flag71_, int HorAlign_, int Flag73_,
                 std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
                 std::uint8_t EntityKind_, std::string Entityhandle)
    : TText_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_, TextStyleName_,
             TextHeight_, XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag73_, ColIndex, LayerID, LinetypeID,
             ParentEntityList_, EntityKind_, std::move(Entityhandle)),
      FFlag_42(Flag42_),
      FFlag_43(Flag43_),
      FFlag_44(Flag44_),
      FLineSpace(std::make_unique<TGLTextLineSpace>()) {
  FDecodedText = std::make_unique<TGLTextLines>(FontManager());
  // A reported change makes the measured block stale; measuring waits for the next DoRender. The
  // callback holds a bare pointer to this entity, so the lines must not outlive it.
  FDecodedText->OnChange = [this](TGLPersistent*) {
    FTextAttribsDirty = true;
    NotifyEntityDataChange(this);
  };
  // Here the alignment point serves as a direction and not as a place. The base constructor put P1
  // in its stead when it was near zero, and in that case the angle stored by the base stays.
  if (!core::SamePoint3D(FAlign_pt, Fp1, kSamePoint)) FAngle = core::VectorAngleXY(FAlign_pt);
  const std::string text = FTextStr;
  // Emptied first, or SetTextStr would find the text unchanged and return without parsing it.
  FTextStr.clear();
  FTextAttribsDirty = true;
  SetTextStr(text);
}

// The lines go first, while the entity their OnChange points back to is still whole.
TMText_::~TMText_() {
  FDecodedText.reset();
  FLineSpace.reset();
}

std::unique_ptr<TCAD_Entity> TMText_::NewNeutral(TCAD_EntityList* aList) {
  return std::make_unique<TMText_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, TPoint3D{}, "", "", 0.0, 0.0,
                                   0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, aList);
}

// The own fields are copied before the base, whose notification already parses the new text; the
// last call covers a source the base did not take its fields from.
void TMText_::Assign(const TGLPersistent& Source) {
  TMText_::XMLLayout().AssignFields(*this, Source);
  TText_::Assign(Source);
  NotifyChange(this);
}

// The old lines are cleared first, so that a second parse starts from nothing, and the block is
// marked stale because its size belongs to the former runs.
void TMText_::Parse() {
  FDecodedText->Clear();
  TGLTextACTextParser parser(FontManager());
  parser.Parse(FTextStr, FTextHeight, FDecodedText.get());
  FTextAttribsDirty = true;
}

void TMText_::NotifyChange(TGLPersistent* Sender) {
  TText_::NotifyChange(Sender);
  // Before the constructor made it, only the entity base is being notified.
  if (FDecodedText) Parse();
}

void TMText_::SetTextStr(const std::string& aValue) {
  if (aValue == FTextStr) return;
  ReleaseFontEntry();
  FTextStr = aValue;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

// The metrics are for a text height of 1. Callers multiply by the run's own height, so runs of
// different sizes can share a line. A run with no font manager has no metrics to add.
TTextMetrics TMText_::RunMetrics(const TGLTextItem& aRun) const {
  TFontManager* fonts = aRun.FontManager();
  if (!fonts) return {};
  const TGLTextDescription& d = aRun.TextDescription();
  return MeasureString(aRun.Text(), [&](char16_t c, document::TGlyphMetricsFloat& m) {
    return fonts->GlyphMetrics(d.Fontname(), d.TextStyle(), c, m);
  });
}

// The tallest run decides, each scaled by its own height: 0.75 * 2 = 1.5 beside 0.75 * 4 = 3 gives
// 3.
double TMText_::CalcTextHeight(const TGLTextItemList& Line) const {
  double result = 0.0;
  for (int i = 0; i < Line.Count(); ++i) {
    const TGLTextItem& run = *Line.GetItem(i);
    result = std::max(result, RunMetrics(run).MaxHeight * run.TextDescription().TextHeight());
  }
  return result;
}

double TMText_::CalcTextWidth(const TGLTextItemList& Line) const {
  double result = 0.0;
  for (int i = 0; i < Line.Count(); ++i) {
    const TGLTextItem& run = *Line.GetItem(i);
    result += RunMetrics(run).Width * run.TextDescription().TextHeight();
  }
  return result;
}

double TMText_::CalcTextUnder(const TGLTextItemList& Line) const {
  double result = 0.0;
  for (int i = 0; i < Line.Count(); ++i) {
    const TGLTextItem& run = *Line.GetItem(i);
    result = std::min(result, RunMetrics(run).MaxUnder * run.TextDescription().TextHeight());
  }
  return result;
}

double TMText_::CalcTextDepth(const TGLTextItemList& Line) const {
  double result = 0.0;
  for (int i = 0; i < Line.Count(); ++i) result = std::max(result, static_cast<double>(Line.GetItem(i)->Extrusion()));
  return result;
}

void TMText_::CalcTextAttributes() {
  const int n = FDecodedText->Count();
  if (n == 0) return;
  TGLTextBlackBox box;
  for (int i = 0; i < n; ++i) {
    box.Width = std::max(box.Width, CalcTextWidth(*FDecodedText->GetItem(i)));
    box.Depth = std::max(box.Depth, CalcTextDepth(*FDecodedText->GetItem(i)));
  }
  // The height runs from the first line's top to the last line's underside: three lines with H0 =
  // 3 and an underside of -0.6 give 3 + 2 * 3 * 5 / 3 + 0.6 = 13.6. H0 sets the pitch even if
  // later lines are taller.
  const double H0 = CalcTextHeight(*FDecodedText->GetItem(0));
  // The spacing factor does not enter the height; the drawing advances by it.
  box.Height = H0 + (n - 1) * H0 * kLineAdvance - CalcTextUnder(*FDecodedText->GetItem(n - 1));
  FTextAttributes.BlackBox = box;
}

void TMText_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                       TParentDrawStates ParentDrawStates) {
  if (FDecodedText->Count() > 0 && FTextAttribsDirty) {
    CalcTextAttributes();
    FTextAttribsDirty = false;
  }
  // The runs are released and prepared again for the current GL context on each render, before the
  // base draws, because BuildList calls into them.
  FDecodedText->ReleaseAll();
  FDecodedText->PrepareAll(rci.gl());
  TText_::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

void TMText_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  document::TGLApi& gl = rci.gl();
  gl.PushMatrix();
  const core::Matrix M = GetOCS_WCS();
  gl.MultMatrixd(&M.val[0][0]);
  TGLTextAdjust adjust;
  MTextAdjust(FFlag71, adjust);
  SetLineSpace(*FLineSpace, FFlag73, FFlag_44);
  const int n = FDecodedText->Count();
  if (n > 0) {
    gl.Rotated(FAngle, 0.0, 0.0, 1.0);
    const double W = FTextAttributes.BlackBox.Width, H = FTextAttributes.BlackBox.Height;
    if (adjust.Horz() == TGLTextHorzAdjust::haCenter) gl.Translated(-W / 2.0, 0.0, 0.0);
    else if (adjust.Horz() == TGLTextHorzAdjust::haRight) gl.Translated(-W, 0.0, 0.0);
    // The block hangs down from P1 when nothing is shifted, so bottom alignment lifts it by its
    // height and centre by half of it.
    if (adjust.Vert() == TGLTextVertAdjust::vaBottom) gl.Translated(0.0, std::fabs(H), 0.0);
    else if (adjust.Vert() == TGLTextVertAdjust::vaCenter) gl.Translated(0.0, H / 2.0, 0.0);
    const double H0 = CalcTextHeight(*FDecodedText->GetItem(0));
    // Down from the block's top to the first baseline. With H 13.6, H0 3 and vertical centre, that
    // baseline lies at 6.8 - 3 = 3.8.
    gl.Translated(0.0, -H0, 0.0);
    gl.PushMatrix();
    for (int l = 0; l < n; ++l) {
      const TGLTextItemList& line = *FDecodedText->GetItem(l);
      gl.PushMatrix();
      // The block is already aligned as a whole; this indents one line within its width. For W 10
      // and a line of 6 the indent is 2 when centred, 4 at the right and 0 at the left.
      double d = W - CalcTextWidth(line);
      if (adjust.Horz() == TGLTextHorzAdjust::haCenter) d /= 2.0;
      else if (adjust.Horz() != TGLTextHorzAdjust::haRight) d = 0.0;
      if (d > 0.0) gl.Translated(d, 0.0, 0.0);
      gl.PushMatrix();
      for (int r = 0; r < line.Count(); ++r) {
        TGLTextItem& run = *line.GetItem(r);
        const double h = run.TextDescription().TextHeight();
        // The scale is confined to the run. The step to the next run is made outside it, so the
        // width is multiplied by h there: 3 at height 2 moves on by 6.
        gl.PushMatrix();
        gl.Scaled(h, h, 1.0);
        run.BuildList(rci);
        gl.PopMatrix();
        gl.Translated(RunMetrics(run).Width * h, 0.0, 0.0);
      }
      gl.PopMatrix();
      gl.PopMatrix();
      // Made outside the line's own matrix, so the steps add up from baseline to baseline: H0 3
      // with factor 1 goes down by 5.
      gl.Translated(0.0, -H0 * kLineAdvance * FLineSpace->SpaceValue(), 0.0);
    }
    gl.PopMatrix();
  }
  gl.PopMatrix();
}

void TMText_::RebuildExtents() {
  TGLTextAdjust adjust;
  MTextAdjust(FFlag71, adjust);
  TGLTextLineSpace space;
  SetLineSpace(space, FFlag73, FFlag_44);
  if (FDecodedText->Count() == 0) return;
  const float big = static_cast<float>(kEmptyBox);
  geometry::TVector3f mx{-big, -big, -big}, mn{big, big, big};
  // Degrees become radians with the sign turned, because CalcTextExtents turns it back: 90 goes in
  // as -pi / 2 and the box is rotated by +pi / 2. The x scale is 1, as BuildList applies none.
  CalcTextExtents(mx, mn, &adjust, FTextHeight, -FAngle * std::numbers::pi / 180.0, 1.0, space.SpaceStyle(),
                  space.SpaceType(), space.SpaceValue(), FTextStr, FontManager());
  // The box is measured round the origin and moved to P1 in object coordinates; after that its
  // corners are taken to world by the extrusion.
  const TPoint3D Max = TPoint3D{mx.x, mx.y, mx.z} + Fp1, Min = TPoint3D{mn.x, mn.y, mn.z} + Fp1;
  FExtentPoints.clear();
  for (const TPoint3D& p : {TPoint3D{Min.x, Max.y, Max.z}, TPoint3D{Min.x, Min.y, Max.z},
                            TPoint3D{Max.x, Min.y, Max.z}, TPoint3D{Max.x, Max.y, Max.z}})
    FExtentPoints.push_back(p.FromOcsToWcs(FExtrusion));
  for (const TPoint3D& p : FExtentPoints) WidenExtents(p);
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

const TEntityXMLLayout& TMText_::XMLLayout() const {
  static const TEntityXMLLayout layout = EntityXMLLayout<TMText_>(
      TText_::XMLLayout(), {XMLField("FFlag_42", &TMText_::FFlag_42), XMLField("FFlag_43", &TMText_::FFlag_43),
                            XMLField("FFlag_44", &TMText_::FFlag_44)});
  return layout;
}

void TMText_::ForceRebuildExtents() {
  ResetExtents();
  RebuildExtents();
  // RebuildExtents returns early for a text without lines and leaves the mark set; here it is
  // cleared in that case too.
  FEntityOptions.Exclude(TEntityOption::eoExtentsDirty);
}

void TMText_::Move_(const TPoint3D& Relativ_dPoint) {
  // P1 is kept in object coordinates and the vector is in world ones, so the sum is made in world
  // and taken back. The alignment point is left alone, being a direction here.
  SetP1((Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
  NotifyChange(this);
}

// --- CalcTextExtents ---

void CalcTextExtents(geometry::TVector3f& AMax, geometry::TVector3f& AMin, const TGLTextAdjust* AAdjust,
                     double ATextHeight, double AAngle, double AXScale, TGLTextLineSpaceStyle, TGLTextLineSpaceType,
                     double, const std::string& AText, TFontManager* AFontManager) {
  if (!AAdjust) return;
  TGLTextLines lines(AFontManager);
  {
    TGLTextACTextParser parser(AFontManager);
    parser.Parse(AText, ATextHeight, &lines);
  }
  TCellFaces faces;
  const int n = lines.Count();
  double W = 0.0, H0 = 0.0, U = 0.0;
  for (int l = 0; l < n; ++l) {
    const TGLTextItemList& line = *lines.GetItem(l);
    double lineWidth = 0.0, lineTop = 0.0, lineUnder = 0.0;
    for (int r = 0; r < line.Count(); ++r) {
      const TGLTextItem& run = *line.GetItem(r);
      const TGLTextDescription& d = run.TextDescription();
      FT_Face face = faces.Face(d.Fontname(), d.TextStyle());
      // Such a run adds no width, while the other runs of the line still count.
      if (!face || d.TextHeight() == 0.0) continue;
      // Cell pixels per font unit at the cell height 50, and the run height per cell pixel.
      const double pixels = 50.0 / static_cast<double>(face->ascender - face->descender);
      // For a face with 1600 units above and 400 below, pixels is 50 / 2000 = 0.025. At run height
      // 4 toRun is 0.08, so an advance of 1000 units becomes 25 pixels and then 2.0.
      const double toRun = d.TextHeight() / 50.0;
      double runTop = 0.0, runWidth = 0.0;
      for (char16_t c : platform::Utf8ToUtf16(run.Text())) {
        // Index 0 means the face has no such glyph; it is left out, width included. Loading
        // without scale gives metrics in font units, which the two factors above expect.
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
          continue;
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        const double top = m.horiBearingY * pixels * toRun;
        runTop = std::max(runTop, top);
        runWidth += m.horiAdvance * pixels * toRun;
        lineUnder = std::min(lineUnder, top - std::fabs(static_cast<double>(m.height)) * pixels * toRun);
      }
      lineWidth += runWidth;
      lineTop = std::max(lineTop, runTop);
    }
    W = std::max(W, lineWidth);
    if (l == 0) H0 = lineTop;
    if (l == n - 1) U = lineUnder;
  }
  // The same sum as in CalcTextAttributes, again without the spacing factor. A text with no lines
  // gives 0.
  const double H = H0 + (n > 0 ? n - 1 : 0) * H0 * kLineAdvance - U;
  core::Matrix M = core::IdentityMatrix;
  // Multiplies on the right, so with row vectors the steps act in the order they are called:
  // place, stretch, turn.
  const auto then = [&M](const core::Matrix& aNext) { M = M.MatrixMultiply(aNext); };
  // The box is built upwards from 0 to H, so top alignment moves it down to lie between -H and 0;
  // bottom and baseline leave it where it is.
  if (AAdjust->Vert() == TGLTextVertAdjust::vaCenter) then(core::TMatrixUtils::TranslateMatrix({0.0, -H / 2.0, 0.0}));
  else if (AAdjust->Vert() == TGLTextVertAdjust::vaTop) then(core::TMatrixUtils::TranslateMatrix({0.0, -H, 0.0}));
  if (AAdjust->Horz() == TGLTextHorzAdjust::haRight) then(core::TMatrixUtils::TranslateMatrix({-W, 0.0, 0.0}));
  else if (AAdjust->Horz() == TGLTextHorzAdjust::haCenter)
    then(core::TMatrixUtils::TranslateMatrix({-W / 2.0, 0.0, 0.0}));
  then(core::TMatrixUtils::ScaleMatrix(TPoint3D{AXScale, 1.0, 1.0}));
  // The scene library turns clockwise for a positive angle.
  then(core::TMatrixUtils::RotateMatrix(-AAngle, core::UnitZ3D));
  // The turned corners widen the caller's box and do not replace it, so it has to start reversed,
  // as RebuildExtents passes it.
  for (double x : {0.0, W})
    for (double y : {0.0, H}) {
      // The box has no depth: its eight corners are these four twice.
      const TPoint3D p = core::PointTransformHomogeneous({x, y, 0.0}, M);
      const geometry::TVector3f v{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
      SingleVectorMax(AMax, v);
      SingleVectorMin(AMin, v);
    }
}

}  // namespace cad::entities
