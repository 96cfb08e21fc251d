/*
 * Holds the fixed colour palette, blends colours and manages the shared, use-counted list of
 * colour entries. A new list begins with the 257 palette entries, so a palette index is also a
 * list index, and further colours follow behind them. Users pair BeginUse with EndUse, and an
 * entry added with the deletion flag leaves the list when its last use ends. A separate standard
 * entry outside the list serves every index that is out of range.
 */
#include "cad/document/cad_colors.h"

#include <cmath>

namespace cad::document {

// Index 7 is black; 0 and 256 are white. 24, 82, 94 and 242 depart from their hue group's
// pattern and belong to the palette as they stand.
namespace {
// The position in the table is the colour index, so entries must not be inserted, removed or
// sorted. A missing value would go unnoticed, as the array would be filled up with zeros at its
// end.
constexpr std::int32_t kPaletteValues[257] = {
0xFFFFFF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0,
0x0000FF, 0x8080FF, 0x0000A6, 0x5353A6, 0x000080, 0x404080, 0x00004C, 0x26264C, 0x000026, 0x131326,
0x0040FF, 0x809FFF, 0x0029A6, 0x5368A6, 0x003399, 0x405080, 0x00134C, 0x26304C, 0x000A26, 0x131826,
0x0080FF, 0x80BFFF, 0x0053A6, 0x537CA6, 0x004080, 0x406080, 0x00264C, 0x26394C, 0x001326, 0x131D26,
0x00BFFF, 0x80DFFF, 0x007CA6, 0x5391A6, 0x006080, 0x407080, 0x00394C, 0x26434C, 0x001D26, 0x132126,
0x00FFFF, 0x80FFFF, 0x00A6A6, 0x53A6A6, 0x008080, 0x408080, 0x004C4C, 0x264C4C, 0x002626, 0x132626,
0x00FFBF, 0x80FFDF, 0x00A67C, 0x53A691, 0x008060, 0x408070, 0x004C39, 0x264C43, 0x00261D, 0x132621,
0x00FF80, 0x80FFBF, 0x00A653, 0x53A67C, 0x008040, 0x408060, 0x004C26, 0x264C39, 0x002613, 0x13261D,
0x00FF40, 0x80FF9F, 0x00A61E, 0x53A668, 0x008020, 0x408050, 0x004C13, 0x264C30, 0x00260A, 0x132618,
0x00FF00, 0x80FF80, 0x00A600, 0x53A653, 0x009000, 0x408040, 0x004C00, 0x264C26, 0x002600, 0x132613,
0x40FF00, 0x9FFF80, 0x29A600, 0x68A653, 0x208000, 0x508040, 0x134C00, 0x304C26, 0x0A2600, 0x182613,
0x80FF00, 0xBFFF80, 0x53A600, 0x7CA653, 0x408000, 0x608040, 0x264C00, 0x394C26, 0x132600, 0x1D2613,
0xBFFF00, 0xDFFF80, 0x7CA600, 0x91A653, 0x608000, 0x708040, 0x394C00, 0x434C26, 0x1D2600, 0x212613,
0xFFFF00, 0xFFFF80, 0xA6A600, 0xA6A653, 0x808000, 0x808040, 0x4C4C00, 0x4C4C26, 0x262600, 0x262613,
0xFFBF00, 0xFFDF80, 0xA67C00, 0xA69153, 0x806000, 0x807040, 0x4C3900, 0x4C4326, 0x261D00, 0x262113,
0xFF8000, 0xFFBF80, 0xA65300, 0xA67C53, 0x804000, 0x806040, 0x4C2600, 0x4C3926, 0x261300, 0x261D13,
0xFF4000, 0xFF9F80, 0xA62900, 0xA66853, 0x802000, 0x805040, 0x4C1300, 0x4C3026, 0x260A00, 0x261813,
0xFF0000, 0xFF8080, 0xA60000, 0xA65353, 0x800000, 0x804040, 0x4C0000, 0x4C2626, 0x260000, 0x261313,
0xFF0040, 0xFF809F, 0xA60029, 0xA65368, 0x800020, 0x804050, 0x4C0013, 0x4C2630, 0x26000A, 0x261318,
0xFF0080, 0xFF80BF, 0xA60053, 0xA6537C, 0x800040, 0x804060, 0x4C0026, 0x4C2639, 0x260013, 0x26131D,
0xFF00BF, 0xFF80DF, 0xA6007C, 0xA65391, 0x800060, 0x804070, 0x4C0039, 0x4C2643, 0x26001D, 0x261321,
0xFF00FF, 0xFF80FF, 0xA600A6, 0xA653A6, 0x800080, 0x804080, 0x4C004C, 0x4C264C, 0x260026, 0x261326,
0xBF00FF, 0xDF80FF, 0x7C00A6, 0x9153A6, 0x600080, 0x704080, 0x39004C, 0x43264C, 0x1D0026, 0x211326,
0x8000FF, 0xBF80FF, 0x5300A6, 0x7C53A6, 0x400080, 0x604080, 0x26004C, 0x39264C, 0x130026, 0x1D1326,
0x4000FF, 0x9F80FF, 0x29009F, 0x6853A6, 0x200080, 0x504080, 0x13004C, 0x30264C, 0x0A0026, 0x181326,
0x545454, 0x767676, 0x989898, 0xBBBBBB, 0xDDDDDD, 0xFFFFFF, 0xFFFFFF,
};

std::array<TColor, 257> MakePalette() {
  std::array<TColor, 257> result;
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = TColor(kPaletteValues[i]);
  return result;
}

}  // namespace

const std::array<TColor, 257> kCADPalette = MakePalette();

// Weight 0 gives aColor1 and 255 gives aColor2. Only the low eight bits count, so 256 acts like 0.
TColor BlendColors(TColor aColor1, TColor aColor2, int aWeight) {
  const double w = static_cast<double>(aWeight & 0xFF);
  std::int32_t result = 0;
  // Handles the three low bytes one by one; the top byte of the result stays 0.
  for (int shift = 0; shift <= 16; shift += 8) {
    const double c1 = static_cast<double>((aColor1.Value >> shift) & 0xFF);
    const double c2 = static_cast<double>((aColor2.Value >> shift) & 0xFF);
    // nearbyint rounds halves to even in the default rounding mode.
    const auto channel = static_cast<std::int32_t>(std::nearbyint(c1 + (c2 - c1) * w / 255.0));
    // For channels 100 and 200 with weight 51, the value is 100 + 100 * 51 / 255 = 120.
    result |= (channel & 0xFF) << shift;
  }
  return TColor(result);
}

TQRTCADColor::TQRTCADColor(TQRTCADColors* aOwnerList, bool aRefCountDeletion)
    : FRefCountDeletion(aRefCountDeletion),
      FOwnerList(aOwnerList),
      FFrontProperties(std::make_unique<entities::TGLQRTFaceProperties>(this)),
      FBackProperties(std::make_unique<entities::TGLQRTFaceProperties>(this)) {}

void TQRTCADColor::SetColor(TColor aColor) {
  FFrontProperties->ZTSetColor(aColor);
  FBackProperties->ZTSetColor(aColor);
}

// The standard entry is not part of FList, so it has no index, and without the deletion flag it is
// never removed by EndUse.
TQRTCADColors::TQRTCADColors() : FStdColor(std::make_unique<TQRTCADColor>(this, false)) {
  FList.reserve(kCADPalette.size());
  // Adds without looking for an equal colour, because the palette repeats some: indices 1 and 10
  // hold the same value, and merging them would shift every index after it. No flag is set, so
  // unused palette entries stay too.
  for (TColor color : kCADPalette) AddColor(color, false);
}

TQRTCADColors::~TQRTCADColors() {
  // The entries are destroyed in a fixed order, the standard one first and then the list from its
  // end, while the list object itself still exists.
  FStdColor.reset();
  while (!FList.empty()) FList.pop_back();
}

// Takes ownership and returns the entry's present position. That index drops by one whenever an
// entry before it is deleted.
int TQRTCADColors::AddColor(std::unique_ptr<TQRTCADColor> aEntry) {
  FList.push_back(std::move(aEntry));
  return Count() - 1;
}

int TQRTCADColors::AddColor(TColor aColor, bool aRefCountDeletion) {
  auto entry = std::make_unique<TQRTCADColor>(this, aRefCountDeletion);
  entry->SetColor(aColor);
  return AddColor(std::move(entry));
}

// The first match wins, so a colour that the palette repeats gives its lowest index.
// aRefCountDeletion applies only to a newly added entry; one that is found keeps its own setting.
int TQRTCADColors::AddOrGetColor(TColor aColor, bool aRefCountDeletion) {
  for (int i = 0; i < Count(); ++i)
    if (FList[static_cast<std::size_t>(i)]->Color() == aColor) return i;
  return AddColor(aColor, aRefCountDeletion);
}

// Never fails: -1 or an index past the end yields the standard entry, which is counted as well.
// The reference stays valid while other entries come and go, since the list holds pointers.
TQRTCADColor& TQRTCADColors::BeginUse(int aIndex) {
  TQRTCADColor& entry = aIndex >= 0 && aIndex < Count() ? *FList[static_cast<std::size_t>(aIndex)] : *FStdColor;
  ++entry.FRefCount;
  return entry;
}

void TQRTCADColors::EndUse(TQRTCADColor& aEntry) {
  // The count stops at 0, so a surplus call cannot make it negative.
  if (aEntry.FRefCount > 0) --aEntry.FRefCount;
  if (aEntry.FRefCount != 0 || !aEntry.FRefCountDeletion) return;
  // The position is looked up now, because deletions since BeginUse may have moved the entry.
  const int index = IndexOf(aEntry);
  // This destroys aEntry, so the caller's reference is dead afterwards. Later entries move down:
  // deleting 258 turns 259 into 258. The palette indices are unaffected, as flagged entries come
  // after them.
  if (index >= 0) FList.erase(FList.begin() + index);
}

// Here -1 stands for the standard entry, and other indices outside the list are ignored. The index
// must be the current one; a caller that has kept the reference from BeginUse does not depend on
// that.
void TQRTCADColors::EndUse(int aIndex) {
  if (aIndex == -1)
    EndUse(*FStdColor);
  else if (aIndex >= 0 && aIndex < Count())
    EndUse(*FList[static_cast<std::size_t>(aIndex)]);
}

// Compares addresses, not colours, since several entries may have the same colour. The standard
// entry gives -1.
int TQRTCADColors::IndexOf(const TQRTCADColor& aEntry) const {
  for (int i = 0; i < Count(); ++i)
    if (FList[static_cast<std::size_t>(i)].get() == &aEntry) return i;
  return -1;
}

}  // namespace cad::document
