#pragma once
// The scene library's font manager: flat (or extruded) glyphs from the outlines of outline
// fonts, one display list per glyph, shared among the texts that ask for the same face.
//
// Face names resolve through fontconfig ("Arial" to its metric-compatible face), outlines come
// from FreeType in em units (1.0 = the em square), curves are flattened to the allowed
// deviation and the GLU tessellator fills them. The tessellated glyphs are kept on the CPU for
// the manager's lifetime, so emptying the manager (every frame, before the drawing) only drops
// GL lists: the next request compiles them again from the cache, it does not re-tessellate.
//
// List names are made through the door of the request; every context of the kit joins one
// share group, so export views reuse the lists of the views. A request through a door of
// another group makes the entry's lists anew there.
//
// Everything runs on the thread of the GL context. GetFontBase compiles lists, so it must not
// be called while a display list is being compiled.

#include "cad/document/gl_context.h"
#include "core/base/enums.h"
#include "platform/font_files.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cad::document {

SUITE_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
/// Bit 0 bold, 1 italic, 2 underline, 3 strike-out.
using TFontStyles = core::EnumSet<TFontStyle>;

struct TPointFloat {
  GLfloat x = 0.0f;
  GLfloat y = 0.0f;
};

/// A glyph's metrics in em units: the black box (the ink), its upper-left corner relative to
/// the glyph origin on the baseline, and the advance to the next origin.
struct TGlyphMetricsFloat {
  GLfloat gmfBlackBoxX = 0.0f;
  GLfloat gmfBlackBoxY = 0.0f;
  TPointFloat gmfptGlyphOrigin;
  GLfloat gmfCellIncX = 0.0f;
  GLfloat gmfCellIncY = 0.0f;
};

struct TGlyphData {
  /// The glyph's display list: draws it at the origin, then advances by the cell increment.
  GLuint Base = 0;
  TGlyphMetricsFloat GlyphMetricsFloat;
};

/// The glyphs of one font entry by UTF-16 code unit.
class TglDataDictionary {
 public:
  bool TryGetValue(char16_t aCharacter, TGlyphData& aValue) const;
  void AddOrSetValue(char16_t aCharacter, const TGlyphData& aValue) { FItems[aCharacter] = aValue; }
  std::size_t Count() const { return FItems.size(); }

 private:
  friend class TFontManager;
  std::unordered_map<char16_t, TGlyphData> FItems;
};

struct TFontMessage {
  unsigned Msg = 0;
};

/// The number of the manager's notification to its clients ("GLScene FontManagerMessage").
unsigned FontManagerMsgID();

/// What asks the manager for entries: told through DefaultHandler when its entry goes.
class TFontManagerClient {
 public:
  virtual ~TFontManagerClient() = default;
  virtual void DefaultHandler(TFontMessage& /*aMessage*/) {}
};

/// A face on disk as fontconfig resolved a name and a style.
using TFontFace = platform::TFontFile;

/// The face fontconfig picks for the name, bold and italic (underline and strike-out have no
/// face of their own); nothing when fontconfig has no font at all.
std::optional<TFontFace> ResolveFontFace(const std::string& aName, TFontStyles aStyles);

class TFontEntry {
 public:
  const std::string& Name() const { return FName; }
  TFontStyles Styles() const { return FStyles; }
  float Extrusion() const { return FExtrusion; }
  float AllowedDeviation() const { return FAllowedDeviation; }
  int RefCount() const { return FRefCount; }
  /// The resolved face; empty Family when none loaded (the entry then has no glyphs).
  const TFontFace& Face() const { return FFace; }

  /// The entry's list name in its share group; 0 while no lists exist.
  TGLListHandle FVirtualHandle;
  TglDataDictionary glyphMetricsDict;

 private:
  friend class TFontManager;
  struct TFaceCache;
  std::string FName;
  TFontStyles FStyles;
  float FExtrusion = 0.0f;
  float FAllowedDeviation = 0.0f;
  int FRefCount = 0;
  TFontFace FFace;
  TFaceCache* FCache = nullptr;
  std::vector<TFontManagerClient*> FClients;
  std::map<char16_t, std::unique_ptr<TGLListHandle>> FGlyphLists;
};

class TFontManager {
 public:
  TFontManager();
  /// Tells every client that its entry is gone.
  ~TFontManager();
  TFontManager(const TFontManager&) = delete;
  TFontManager& operator=(const TFontManager&) = delete;

  /// The entry of that name, styles, extrusion and deviation (shared with every client that
  /// asked for the same), with a glyph list and metrics for every character of AText that
  /// the face has, valid through aGL. Counts the client in. A deviation of 0 or less takes
  /// the manager's default. Never raises; a face that does not load gives an entry without
  /// glyphs.
  TFontEntry* GetFontBase(TGLApi& aGL, const std::string& AName, const std::string& AText, TFontStyles FStyles,
                          float FExtrusion, float allowedDeviation, TFontManagerClient* client);
  /// Counts the client out of the entry and notifies it; an entry nobody uses any more goes
  /// with its lists. Nothing for a null entry.
  void Release(TFontEntry* entry, TFontManagerClient* client);
  /// Drops every entry with its lists, notifying their clients; the glyph cache stays.
  void Clear();

  /// A character's metrics in the face of that name and styles, without GL: what its glyph
  /// list advances by once GetFontBase made it. False when the face has no glyph for it.
  bool GlyphMetrics(const std::string& AName, TFontStyles FStyles, char16_t aCharacter,
                    TGlyphMetricsFloat& aMetrics);

  int Count() const { return static_cast<int>(FEntries.size()); }
  /// Glyphs decomposed and tessellated so far (the misses of the glyph cache).
  std::size_t TessellatedGlyphs() const { return FTessellated; }

  /// The default deviation of the curve flattening, in em units.
  static constexpr float kDefaultDeviation = 0.002f;

 private:
  struct TLibrary;
  TFontEntry::TFaceCache& FaceCache(const std::string& aName, TFontStyles aStyles, float aDeviation);
  void DestroyEntry(TFontEntry* aEntry);
  static void Notify(TFontManagerClient* aClient);
  void CompileGlyph(TGLApi& aGL, TFontEntry& aEntry, char16_t aCharacter);

  std::unique_ptr<TLibrary> FLibrary;
  std::vector<std::unique_ptr<TFontEntry>> FEntries;
  std::map<std::string, std::unique_ptr<TFontEntry::TFaceCache>> FCaches;
  std::size_t FTessellated = 0;
};

}  // namespace cad::document
