/*
 * Keeps the settings of formatted text, stores a format in a stream and draws runs from glyph
 * display lists. The plain value setters share one compare-and-store helper, so setting an equal
 * value fires no event. A run borrows its font entry from the font manager: Prepare fetches it,
 * BuildList calls the glyph lists it names, and Release or the manager's message lets go of it.
 * Prepare must therefore come before BuildList, which draws nothing without an entry. Lines and
 * texts only pass preparing and releasing down to their runs.
 */
#include "cad/entities/glqrt_text.h"

#include "core/base/errors.h"
#include "platform/wide_string.h"

#include <algorithm>
#include <cstdint>

namespace cad::entities {

namespace {

// Answers whether the field changed, so callers can notify on a real change. A NaN never equals
// itself, so storing NaN over NaN still counts as one.
template <class T>
bool SetValue(T& aField, const T& aValue) {
  if (aField == aValue) return false;
  aField = aValue;
  return true;
}

}  // namespace

// --- TGLTextLineSpace ---

void TGLTextLineSpace::Assign(const document::TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLTextLineSpace*>(&Source);
  if (!source) return TGLPersistent::Assign(Source);
  FSpaceValue = source->FSpaceValue;
  FSpaceStyle = source->FSpaceStyle;
}

void TGLTextLineSpace::SetSpaceValue(double aValue) {
  if (!SetValue(FSpaceValue, aValue)) return;
  // The style follows from an exact comparison: 1.5 gives lssOneAndAHalf, 1.2 gives lssAsDefinied.
  if (aValue == 1.0)
    FSpaceStyle = TGLTextLineSpaceStyle::lssOne;
  else if (aValue == 1.5)
    FSpaceStyle = TGLTextLineSpaceStyle::lssOneAndAHalf;
  else if (aValue == 2.0)
    FSpaceStyle = TGLTextLineSpaceStyle::lssTwo;
  else
    FSpaceStyle = TGLTextLineSpaceStyle::lssAsDefinied;
  Changed();
}

void TGLTextLineSpace::SetSpaceStyle(TGLTextLineSpaceStyle aValue) {
  if (!SetValue(FSpaceStyle, aValue)) return;
  // Writes the factor directly instead of calling SetSpaceValue, so one change of style fires one
  // event.
  switch (aValue) {
    case TGLTextLineSpaceStyle::lssOne: FSpaceValue = 1.0; break;
    case TGLTextLineSpaceStyle::lssOneAndAHalf: FSpaceValue = 1.5; break;
    case TGLTextLineSpaceStyle::lssTwo: FSpaceValue = 2.0; break;
    case TGLTextLineSpaceStyle::lssAsDefinied: break;
  }
  Changed();
}

void TGLTextLineSpace::SetSpaceType(TGLTextLineSpaceType aValue) {
  if (SetValue(FSpaceType, aValue)) Changed();
}

// --- TGLTextAdjust ---

void TGLTextAdjust::Assign(const document::TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLTextAdjust*>(&Source);
  if (!source) return TGLPersistent::Assign(Source);
  FHorz = source->FHorz;
  FVert = source->FVert;
  if (OnChange) OnChange(this);
}

void TGLTextAdjust::SetHorz(TGLTextHorzAdjust aValue) {
  if (SetValue(FHorz, aValue) && OnChange) OnChange(this);
}

void TGLTextAdjust::SetVert(TGLTextVertAdjust aValue) {
  if (SetValue(FVert, aValue) && OnChange) OnChange(this);
}

// --- TGLTextDescription ---

void TGLTextDescription::Assign(const document::TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLTextDescription*>(&Source);
  if (!source) return TGLPersistent::Assign(Source);
  // Only the values are taken over; the target keeps its own OnChanged handler.
  FFontName = source->FFontName;
  FTextStyles = source->FTextStyles;
  FTextHeight = source->FTextHeight;
  FVertAdjust = source->FVertAdjust;
  FColor = source->FColor;
  VerticalOffset = source->VerticalOffset;
  Changed();
}

void TGLTextDescription::SetFontname(const std::string& aValue) {
  if (SetValue(FFontName, aValue)) Changed();
}

void TGLTextDescription::SetTextStyle(TFontStyles aValue) {
  if (SetValue(FTextStyles, aValue)) Changed();
}

void TGLTextDescription::SetTextHeight(double aValue) {
  if (SetValue(FTextHeight, aValue)) Changed();
}

void TGLTextDescription::SetVertAdjust(TGLTextVertAdjust aValue) {
  if (SetValue(FVertAdjust, aValue)) Changed();
}

void TGLTextDescription::SetFontColor(document::TColor aValue) {
  if (SetValue(FColor, aValue)) Changed();
}

namespace {

constexpr std::int32_t kTextDescriptionVersion = 1;
// Bits 0..3 are the four styles; other bits of a stored byte have no style.
constexpr std::uint8_t kStyleMask = 0x0F;

}  // namespace

void TGLTextDescription::WriteData(core::TMemoryStream& aStream) const {
  core::WriteLE<std::int32_t>(aStream, kTextDescriptionVersion);
  core::WriteLE<std::uint8_t>(aStream, static_cast<std::uint8_t>(FTextStyles.ToInteger()));
  const std::u16string name = platform::Utf8ToUtf16(FFontName);
  // The length counts bytes, not characters: "Arial" is stored as 10, and the whole record then
  // takes 32 bytes.
  core::WriteLE<std::int32_t>(aStream, static_cast<std::int32_t>(name.size() * 2));
  for (char16_t c : name) core::WriteLE<std::uint16_t>(aStream, c);
  core::WriteLE<double>(aStream, FTextHeight);
  core::WriteLE<std::uint8_t>(aStream, static_cast<std::uint8_t>(FVertAdjust));
  core::WriteLE<std::int32_t>(aStream, FColor.Value);
}

void TGLTextDescription::ReadData(core::TMemoryStream& aStream) {
  const std::int64_t start = aStream.Position();
  try {
    // By now the four version bytes are consumed, and they stay consumed when this returns.
    if (core::ReadLE<std::int32_t>(aStream) != kTextDescriptionVersion) return;
    // Unknown style bits are dropped, 0xF3 becoming 0x03, whereas an unknown adjustment further
    // down is an error.
    const auto styles = static_cast<std::uint8_t>(core::ReadLE<std::uint8_t>(aStream) & kStyleMask);
    const std::int32_t length = core::ReadLE<std::int32_t>(aStream);
    // Checked before the string is allocated, so a damaged length cannot ask for more memory than
    // the stream could fill.
    if (length < 0 || length % 2 != 0 || length > aStream.Remaining())
      throw core::EReadError("TextDescription: invalid font name length " + std::to_string(length));
    std::u16string name(static_cast<std::size_t>(length / 2), u'\0');
    for (char16_t& c : name) c = core::ReadLE<std::uint16_t>(aStream);
    const double height = core::ReadLE<double>(aStream);
    const std::uint8_t adjust = core::ReadLE<std::uint8_t>(aStream);
    if (!core::EnumInRange<TGLTextVertAdjust>(adjust))
      throw core::EReadError("TextDescription: invalid vertical adjustment " + std::to_string(adjust));
    const document::TColor color(core::ReadLE<std::int32_t>(aStream));

    // Fields are written only after every read has succeeded; a failure above leaves the old
    // format whole.
    FFontName = platform::Utf16ToUtf8(name);
    FTextStyles = TFontStyles::FromInteger(styles);
    FTextHeight = height;
    FVertAdjust = static_cast<TGLTextVertAdjust>(adjust);
    FColor = color;
    Changed();
  } catch (const core::EReadError& e) {
    // Puts the stream back where the description began, so the caller finds it as it was before
    // the call.
    aStream.SetPosition(start);
    const std::string what = e.what();
    // Errors raised above already carry the prefix and pass on unchanged; a short read from ReadLE
    // gets one common message instead.
    if (what.rfind("TextDescription:", 0) == 0) throw;
    throw core::EReadError("TextDescription: the stream ends inside the description");
  }
}

// --- TGLTextItem ---

TGLTextItem::TGLTextItem(TFontManager* aFontManager)
    : FTextDescription(std::make_unique<TGLTextDescription>()), FFontManager(aFontManager) {}

// The manager received this run as the entry's client, so the entry goes back before the run dies.
// The manager must outlive a run that holds an entry.
TGLTextItem::~TGLTextItem() { Release(); }

void TGLTextItem::Assign(const document::TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLTextItem*>(&Source);
  if (!source) return TGLPersistent::Assign(Source);
  if (source == this) return;
  FTextDescription->Assign(*source->FTextDescription);
  // The held entry was fetched for the old string and font, so it goes back before the new string
  // is stored.
  Release();
  FString = source->FString;
  Changed();
}

void TGLTextItem::SetText(const std::string& aValue) {
  if (SetValue(FString, aValue)) Changed();
}

// A held entry stays, as with SetText, so another font name or style shows only after Release and
// a new Prepare.
void TGLTextItem::SetTextDescription(const TGLTextDescription& aValue) {
  if (&aValue == FTextDescription.get()) return;
  FTextDescription->Assign(aValue);
  Changed();
}

void TGLTextItem::SetExtrusion(float aValue) {
  if (SetValue(FExtrusion, aValue)) Changed();
}

// "Abc" gives 65 to 99. An empty string leaves FirstChar above LastChar, which marks an empty
// range; a character outside the basic plane counts as its two surrogates.
TGLTextCharRange TGLTextItem::CharRange() const {
  TGLTextCharRange range;
  for (char16_t c : platform::Utf8ToUtf16(FString)) {
    range.FirstChar = std::min(range.FirstChar, static_cast<int>(c));
    range.LastChar = std::max(range.LastChar, static_cast<int>(c));
  }
  return range;
}

void TGLTextItem::Prepare(document::TGLApi& aGL) {
  if (FString.empty()) return;
  // An entry that is not valid for this GL is given back below and fetched again.
  if (FTextFontEntry && FTextFontEntry->FVirtualHandle.IsValidFor(aGL)) return;
  Release();
  if (!FFontManager) return;
  // The run's own extrusion is not passed: runs are flat.
  FTextFontEntry = FFontManager->GetFontBase(aGL, FTextDescription->Fontname(), FString,
                                             FTextDescription->TextStyle(), 0.0f, 0.0f, this);
}

void TGLTextItem::Release() {
  if (FTextFontEntry && FFontManager) FFontManager->Release(FTextFontEntry, this);
  // Cleared even without a manager, since SetTextFontEntry may have set an entry on such a run.
  FTextFontEntry = nullptr;
}

// GL cannot open one display list inside another, so glyphs are fetched here, apart from
// BuildList, which runs while the owner's list is being compiled.
void TGLTextItem::DoRender(document::TRenderContextInfo& rci) { Prepare(rci.gl()); }

void TGLTextItem::BuildList(document::TRenderContextInfo& rci) {
  if (FString.empty() || !FTextFontEntry) return;
  document::TGLApi& gl = rci.gl();
  const std::u16string text = platform::Utf8ToUtf16(FString);
  const document::TglDataDictionary& glyphs = FTextFontEntry->glyphMetricsDict;
  gl.PushAttrib(GL_POLYGON_BIT);
  gl.ListBase(FTextFontEntry->FVirtualHandle.Handle());
  double tallest = 0.0;
  document::TGlyphData data;
  // A first pass over the whole run, because the shift of the first glyph already depends on the
  // tallest one.
  for (char16_t c : text)
    if (glyphs.TryGetValue(c, data)) tallest = std::max(tallest, static_cast<double>(data.GlyphMetricsFloat.gmfBlackBoxY));
  // With an offset of 0.6 and a tallest box of 0.7, each glyph moves up by 0.42.
  const double shift = FTextDescription->VerticalOffset * tallest;
  for (char16_t c : text) {
    if (!glyphs.TryGetValue(c, data) || !gl.IsList(data.Base)) continue;
    gl.Translated(0.0, shift, 0.0);
    gl.CallList(data.Base);
    // Only the vertical shift is undone, so an advance made by the glyph's list stays in the
    // matrix and places the next glyph.
    gl.Translated(0.0, -shift, 0.0);
  }
  gl.PopAttrib();
}

// Forgets the pointer without calling Release, because the notice comes from the manager itself;
// the next Prepare fetches a new entry.
void TGLTextItem::DefaultHandler(document::TFontMessage& aMessage) {
  if (aMessage.Msg == document::FontManagerMsgID()) FTextFontEntry = nullptr;
}

// --- lines ---

void TGLTextItemList::PrepareAll(document::TGLApi& aGL) {
  for (const auto& item : FItems) item->Prepare(aGL);
}

void TGLTextItemList::ReleaseAll() {
  for (const auto& item : FItems) item->Release();
}

void TGLTextLines::PrepareAll(document::TGLApi& aGL) {
  for (const auto& line : FItems) line->PrepareAll(aGL);
}

void TGLTextLines::ReleaseAll() {
  for (const auto& line : FItems) line->ReleaseAll();
}

}  // namespace cad::entities
