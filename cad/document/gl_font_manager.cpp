/*
 * Turns font outlines into display lists, one per character, that draw the glyph in em units and
 * then advance the matrix. A face cache loads an outline through FreeType, flattens its curves,
 * tessellates the fill and keeps the result without needing a GL context. Font entries, one per
 * name, style, extrusion and deviation, compile lists from that geometry and count their clients.
 * GetFontBase finds or makes an entry and adds the glyphs a text lacks; a matching Release gives
 * it back. Entries point into the face caches, and faces belong to the FreeType library, so
 * teardown runs in that order.
 */
#include "cad/document/gl_font_manager.h"

#include "platform/wide_string.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace cad::document {

namespace {

using TVertex2 = std::array<GLdouble, 2>;

// One Begin/End group of the tessellated fill; z is left out because CompileGlyph supplies it for
// the front and the back.
struct TGlyphPrimitive {
  GLenum Mode = GL_TRIANGLES;
  std::vector<TVertex2> Vertices;
};

// A glyph as the cache keeps it: metrics, the tessellated fill and the flattened contours
// (for the sides of extruded glyphs), all in em units.
struct TGlyphGeometry {
  TGlyphMetricsFloat Metrics;
  std::vector<TGlyphPrimitive> Fill;
  std::vector<std::vector<TVertex2>> Contours;
};

// Collects the flattened outline of one glyph.
struct TOutlineWalk {
  double Scale = 1.0;      // em units per font unit
  double Deviation = 0.0;  // largest chord-to-curve distance, em units
  std::vector<std::vector<TVertex2>> Contours;
  // FreeType passes a curve's control and end points but not its start, so the end of the previous
  // segment is remembered here.
  TVertex2 Last{0.0, 0.0};

  TVertex2 Point(const FT_Vector* v) const { return {v->x * Scale, v->y * Scale}; }
  void Add(const TVertex2& p) {
    Contours.back().push_back(p);
    Last = p;
  }
  // Segments for a curve whose second derivative is at most aBend: the chord of a step h
  // deviates by at most h² · aBend / 8.
  int Steps(double aBend) const {
    // Solves the chord bound for the step count, with h = 1/n. A bend of 0.72 at deviation 0.001
    // gives 0.72 / 0.008 = 90, whose root 9.49 rounds up to 10 segments. A straight curve gives 0
    // and is raised to 1, a non-finite result also becomes 1, and the cap of 64 takes precedence
    // over the deviation.
    const double n = std::ceil(std::sqrt(aBend / (8.0 * Deviation)));
    return std::clamp(static_cast<int>(std::isfinite(n) ? n : 1.0), 1, 64);
  }
};

double Distance(const TVertex2& a, const TVertex2& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// FreeType starts each contour with this callback, so Contours is never empty when Add reaches for
// its back. Returning 0 tells the decomposition to go on; another value would abort it.
int MoveTo(const FT_Vector* to, void* user) {
  auto* walk = static_cast<TOutlineWalk*>(user);
  walk->Contours.emplace_back();
  walk->Add(walk->Point(to));
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto* walk = static_cast<TOutlineWalk*>(user);
  walk->Add(walk->Point(to));
  return 0;
}

// Last must be copied before the loop, since each Add overwrites it.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* walk = static_cast<TOutlineWalk*>(user);
  const TVertex2 p0 = walk->Last, p1 = walk->Point(control), p2 = walk->Point(to);
  // B'' = 2 (p0 - 2 p1 + p2).
  const double bend = 2.0 * std::hypot(p0[0] - 2 * p1[0] + p2[0], p0[1] - 2 * p1[1] + p2[1]);
  const int n = walk->Steps(bend);
  // Starts at 1 because the curve's start is already in the contour; at i = n, t is 1 and the
  // point falls on the curve's end.
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1.0 - t;
    walk->Add({u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]});
  }
  return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  auto* walk = static_cast<TOutlineWalk*>(user);
  const TVertex2 p0 = walk->Last, p1 = walk->Point(control1), p2 = walk->Point(control2), p3 = walk->Point(to);
  // |B''| <= 6 · max(|p0 - 2 p1 + p2|, |p1 - 2 p2 + p3|).
  const double bend = 6.0 * std::max(std::hypot(p0[0] - 2 * p1[0] + p2[0], p0[1] - 2 * p1[1] + p2[1]),
                                     std::hypot(p1[0] - 2 * p2[0] + p3[0], p1[1] - 2 * p2[1] + p3[1]));
  // The bend is an upper bound over the whole curve, so the step count can be higher than needed
  // but stays uniform in t.
  const int n = walk->Steps(bend);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1.0 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    walk->Add({a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]});
  }
  return 0;
}

// Collects the tessellator's primitives.
class TPrimitiveSink : public TGLTessSink {
 public:
  explicit TPrimitiveSink(std::vector<TGlyphPrimitive>& aOut) : FOut(aOut) {}
  void Begin(GLenum mode) override { FOut.push_back({mode, {}}); }
  // The contours are handed over at z = 0, so dropping the coordinate loses nothing.
  void Vertex(GLdouble x, GLdouble y, GLdouble) override {
    if (!FOut.empty()) FOut.back().Vertices.push_back({x, y});
  }
  void End() override {}
  bool TrianglesOnly() const override { return true; }

 private:
  std::vector<TGlyphPrimitive>& FOut;
};

}  // namespace

// If FreeType fails to start, the pointer stays null and FaceCache opens no face: texts then have
// no glyphs, but nothing is raised.
struct TFontManager::TLibrary {
  FT_Library Library = nullptr;
  TLibrary() {
    if (FT_Init_FreeType(&Library) != 0) Library = nullptr;
  }
  ~TLibrary() {
    if (Library) FT_Done_FreeType(Library);
  }
};

// Owns the FreeType face of one name, style and deviation together with the glyphs made from it.
// It must be destroyed before the library, as FT_Done_Face needs the library alive.
struct TFontEntry::TFaceCache {
  TFontFace Face;
  FT_Face FTFace = nullptr;
  double Deviation = TFontManager::kDefaultDeviation;
  // Characters the face has no glyph for are kept as nothing, so they are looked up once.
  std::unordered_map<char16_t, std::optional<TGlyphGeometry>> Glyphs;
  ~TFaceCache() {
    if (FTFace) FT_Done_Face(FTFace);
  }

  // The returned reference stays good while other glyphs are added, because an unordered_map does
  // not move its elements when it rehashes. aTessellated rises only when an outline is really
  // loaded, not on a cache hit.
  const std::optional<TGlyphGeometry>& Glyph(char16_t aCharacter, std::size_t& aTessellated) {
    auto found = Glyphs.find(aCharacter);
    if (found != Glyphs.end()) return found->second;
    return Glyphs.emplace(aCharacter, Make(aCharacter, aTessellated)).first->second;
  }

 private:
  std::optional<TGlyphGeometry> Make(char16_t aCharacter, std::size_t& aTessellated) const {
    if (!FTFace || FTFace->units_per_EM == 0) return std::nullopt;
    const FT_UInt index = FT_Get_Char_Index(FTFace, aCharacter);
    // FreeType answers index 0 for a character the face does not map; stopping here keeps the
    // font's substitute glyph from being drawn.
    if (index == 0) return std::nullopt;
    // Without scaling, FreeType reports metrics and points in font units, so the single factor
    // below serves both. With 2048 units per em, an advance of 1024 becomes 0.5.
    if (FT_Load_Glyph(FTFace, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
      return std::nullopt;
    const FT_GlyphSlot slot = FTFace->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
    ++aTessellated;
    const double scale = 1.0 / FTFace->units_per_EM;
    TGlyphGeometry glyph;
    const FT_Glyph_Metrics& m = slot->metrics;
    glyph.Metrics.gmfBlackBoxX = static_cast<GLfloat>(m.width * scale);
    glyph.Metrics.gmfBlackBoxY = static_cast<GLfloat>(m.height * scale);
    // The origin is the top left corner of the black box, measured from the pen position on the
    // baseline.
    glyph.Metrics.gmfptGlyphOrigin = {static_cast<GLfloat>(m.horiBearingX * scale),
                                      static_cast<GLfloat>(m.horiBearingY * scale)};
    glyph.Metrics.gmfCellIncX = static_cast<GLfloat>(m.horiAdvance * scale);
    glyph.Metrics.gmfCellIncY = 0.0f;

    TOutlineWalk walk;
    walk.Scale = scale;
    walk.Deviation = Deviation;
    FT_Outline_Funcs funcs{};
    funcs.move_to = &MoveTo;
    funcs.line_to = &LineTo;
    funcs.conic_to = &ConicTo;
    funcs.cubic_to = &CubicTo;
    if (FT_Outline_Decompose(&slot->outline, &funcs, &walk) != 0) return glyph;  // advance only
    std::vector<TGLContour> contours;
    for (auto& contour : walk.Contours) {
      // The outline closes itself; a repeated first point would make a zero-length edge.
      while (contour.size() > 1 && Distance(contour.front(), contour.back()) < 1e-9) contour.pop_back();
      // Fewer than three points enclose no area, so such a contour gets neither fill nor sides.
      if (contour.size() < 3) continue;
      TGLContour points;
      points.reserve(contour.size());
      for (const TVertex2& p : contour) points.emplace_back(p[0], p[1], 0.0);
      contours.push_back(std::move(points));
      // Moved only after its points were copied for the tessellator; the loop must not read the
      // contour after this.
      glyph.Contours.push_back(std::move(contour));
    }
    // A blank such as the space ends up with metrics but no contours. It still counts as a glyph,
    // so its list does nothing but advance.
    if (!contours.empty()) {
      // Non-zero winding serves both TrueType (clockwise) and PostScript (counter-clockwise)
      // outer contours.
      TPrimitiveSink sink(glyph.Fill);
      if (!TessellateContours(contours, sink, GLU_TESS_WINDING_NONZERO, core::TPoint3D(0.0, 0.0, 1.0)))
        glyph.Fill.clear();
    }
    return glyph;
  }
};

// Leaves aValue untouched when the character has no compiled list.
bool TglDataDictionary::TryGetValue(char16_t aCharacter, TGlyphData& aValue) const {
  const auto found = FItems.find(aCharacter);
  if (found == FItems.end()) return false;
  aValue = found->second;
  return true;
}

unsigned FontManagerMsgID() {
  // The platform registers the name once per session; here it is one fixed number.
  return 0xC1F0u;
}

std::optional<TFontFace> ResolveFontFace(const std::string& aName, TFontStyles aStyles) {
  try {
    return platform::MatchFontFile(aName, aStyles.Contains(TFontStyle::fsBold), aStyles.Contains(TFontStyle::fsItalic));
  } catch (const std::runtime_error&) {
    return std::nullopt;  // no fontconfig: texts without glyphs
  }
}

TFontManager::TFontManager() : FLibrary(std::make_unique<TLibrary>()) {}

TFontManager::~TFontManager() {
  // Entries go first, while the face caches they point to still exist and their clients can still
  // be told.
  Clear();
  FCaches.clear();  // before the library the faces belong to
}

TFontEntry::TFaceCache& TFontManager::FaceCache(const std::string& aName, TFontStyles aStyles, float aDeviation) {
  const bool bold = aStyles.Contains(TFontStyle::fsBold), italic = aStyles.Contains(TFontStyle::fsItalic);
  // The extrusion is not part of the key, so entries that differ only in depth share one set of
  // outlines. Bold "Sans" at 0.001 gives "Sans", "b-" and "0.001000", separated by newlines.
  const std::string key = aName + '\n' + (bold ? 'b' : '-') + (italic ? 'i' : '-') + '\n' + std::to_string(aDeviation);
  auto found = FCaches.find(key);
  if (found != FCaches.end()) return *found->second;
  auto cache = std::make_unique<TFontEntry::TFaceCache>();
  cache->Deviation = aDeviation;
  TFontStyles faceStyles;
  if (bold) faceStyles.Include(TFontStyle::fsBold);
  if (italic) faceStyles.Include(TFontStyle::fsItalic);
  // A font that is not found or cannot be opened still gets a cache, with a null face. Later
  // requests then find it in the map instead of searching for the file again.
  if (const auto face = ResolveFontFace(aName, faceStyles); face && FLibrary->Library) {
    if (FT_New_Face(FLibrary->Library, face->Path.c_str(), face->Index, &cache->FTFace) == 0)
      cache->Face = *face;
    else
      cache->FTFace = nullptr;
  }
  // The map holds pointers, so the address handed out, which entries keep, does not change as more
  // caches are added.
  return *FCaches.emplace(key, std::move(cache)).first->second;
}

// Null is accepted because GetFontBase registers whatever client it is given, null included.
void TFontManager::Notify(TFontManagerClient* aClient) {
  if (!aClient) return;
  TFontMessage message{FontManagerMsgID()};
  aClient->DefaultHandler(message);
}

void TFontManager::CompileGlyph(TGLApi& aGL, TFontEntry& aEntry, char16_t aCharacter) {
  const std::optional<TGlyphGeometry>& glyph = aEntry.FCache->Glyph(aCharacter, FTessellated);
  // No item is stored for a missing character, so a later GetFontBase asks for it again; the face
  // cache then answers without going back to FreeType.
  if (!glyph) return;
  auto& handle = aEntry.FGlyphLists[aCharacter];
  if (!handle) handle = std::make_unique<TGLListHandle>();
  // When the entry already holds a name valid through this door, the same name comes back and its
  // list is replaced.
  const GLuint name = handle->AllocateHandle(aGL);
  if (name == 0) return;
  const GLdouble depth = aEntry.FExtrusion;
  aGL.NewList(name, GL_COMPILE);
  const auto fill = [&](GLdouble z) {
    for (const TGlyphPrimitive& primitive : glyph->Fill) {
      aGL.Begin(primitive.Mode);
      for (const TVertex2& v : primitive.Vertices) aGL.Vertex3d(v[0], v[1], z);
      aGL.End();
    }
  };
  aGL.Normal3d(0.0, 0.0, 1.0);
  fill(0.0);
  if (depth > 0.0) {
    aGL.Normal3d(0.0, 0.0, -1.0);
    fill(-depth);
    // Each contour edge becomes one quad between the front at 0 and the back at -depth, holes
    // included, since they are contours too.
    for (const auto& contour : glyph->Contours) {
      aGL.Begin(GL_QUADS);
      for (std::size_t i = 0; i < contour.size(); ++i) {
        const TVertex2& a = contour[i];
        // The index wraps so that the last point joins the first; Make removed the repeated
        // closing point, and this edge closes the outline instead.
        const TVertex2& b = contour[(i + 1) % contour.size()];
        const double length = Distance(a, b);
        if (length > 0.0) aGL.Normal3d((b[1] - a[1]) / length, (a[0] - b[0]) / length, 0.0);
        aGL.Vertex3d(a[0], a[1], 0.0);
        aGL.Vertex3d(a[0], a[1], -depth);
        aGL.Vertex3d(b[0], b[1], -depth);
        aGL.Vertex3d(b[0], b[1], 0.0);
      }
      aGL.End();
    }
  }
  // Compiled into the list, so calling lists one after another sets the characters side by side.
  // An advance of 0.5 puts the next glyph half an em to the right, and the matrix stays moved
  // after the text.
  aGL.Translated(glyph->Metrics.gmfCellIncX, glyph->Metrics.gmfCellIncY, 0.0);
  aGL.EndList();
  // Recorded only once the list is complete: GetFontBase takes an item here as proof that the
  // character can be drawn.
  aEntry.glyphMetricsDict.FItems[aCharacter] = TGlyphData{name, glyph->Metrics};
}

TFontEntry* TFontManager::GetFontBase(TGLApi& aGL, const std::string& AName, const std::string& AText,
                                      TFontStyles FStyles, float FExtrusion, float allowedDeviation,
                                      TFontManagerClient* client) {
  // Zero or a negative deviation selects the default before the search, so such requests share an
  // entry with those that name the default outright.
  const float deviation = allowedDeviation > 0.0f ? allowedDeviation : kDefaultDeviation;
  TFontEntry* entry = nullptr;
  for (const auto& candidate : FEntries)
    if (candidate->FName == AName && candidate->FStyles == FStyles && candidate->FExtrusion == FExtrusion &&
        candidate->FAllowedDeviation == deviation) {
      entry = candidate.get();
      break;
    }
  if (!entry) {
    auto created = std::make_unique<TFontEntry>();
    created->FName = AName;
    created->FStyles = FStyles;
    created->FExtrusion = FExtrusion;
    created->FAllowedDeviation = deviation;
    created->FCache = &FaceCache(AName, FStyles, deviation);
    created->FFace = created->FCache->Face;
    entry = created.get();
    FEntries.push_back(std::move(created));
  }
  // Every call counts, even a repeated one by the same client, so each needs its own Release.
  ++entry->FRefCount;
  entry->FClients.push_back(client);

  // FVirtualHandle draws nothing here; it shows which share group the entry's lists were made for.
  if (!entry->FVirtualHandle.IsValidFor(aGL)) {
    // New lists, or lists of another share group: every glyph the entry knew is made again.
    entry->FVirtualHandle.AllocateHandle(aGL);
    std::vector<char16_t> known;
    // The characters are copied out first, because the items are cleared and CompileGlyph then
    // fills the same dictionary again.
    for (const auto& [character, data] : entry->glyphMetricsDict.FItems) known.push_back(character);
    entry->glyphMetricsDict.FItems.clear();
    for (char16_t character : known) CompileGlyph(aGL, *entry, character);
  }
  // Only characters without an item are compiled, so a letter repeated in the text, or known from
  // an earlier one, costs a lookup.
  for (char16_t character : platform::Utf8ToUtf16(AText))
    if (entry->glyphMetricsDict.FItems.count(character) == 0) CompileGlyph(aGL, *entry, character);
  return entry;
}

// Needs no GL door, as the metrics come from the face cache alone. On false, aMetrics is left as
// it was.
bool TFontManager::GlyphMetrics(const std::string& AName, TFontStyles FStyles, char16_t aCharacter,
                                TGlyphMetricsFloat& aMetrics) {
  const std::optional<TGlyphGeometry>& glyph = FaceCache(AName, FStyles, kDefaultDeviation).Glyph(aCharacter, FTessellated);
  if (!glyph) return false;
  aMetrics = glyph->Metrics;
  return true;
}

void TFontManager::Release(TFontEntry* entry, TFontManagerClient* client) {
  if (!entry) return;
  // Removes one registration, not all of the client's. A client that is not registered is still
  // notified, but it cannot lower the count or destroy the entry.
  const auto found = std::find(entry->FClients.begin(), entry->FClients.end(), client);
  const bool counted = found != entry->FClients.end();
  if (counted) {
    entry->FClients.erase(found);
    --entry->FRefCount;
  }
  Notify(client);
  if (counted && entry->FRefCount <= 0) DestroyEntry(entry);
}

// Erasing the owning pointer destroys the entry and the list handles in it, which free their names
// if their door still lives. The face cache stays, so asking for the font again needs no new
// tessellation.
void TFontManager::DestroyEntry(TFontEntry* aEntry) {
  const auto found = std::find_if(FEntries.begin(), FEntries.end(),
                                  [aEntry](const std::unique_ptr<TFontEntry>& e) { return e.get() == aEntry; });
  if (found != FEntries.end()) FEntries.erase(found);
}

void TFontManager::Clear() {
  // Taken out first: a client's handler must find no entry half gone.
  std::vector<std::unique_ptr<TFontEntry>> entries = std::move(FEntries);
  FEntries.clear();
  // A client is told once per registration, so one that holds two gets two messages. The entries
  // die when this function returns, after the last message, and pointers obtained from GetFontBase
  // end with them.
  for (const auto& entry : entries)
    for (TFontManagerClient* client : entry->FClients) Notify(client);
}

}  // namespace cad::document
