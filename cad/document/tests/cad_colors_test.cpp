// The colour palette and the document's colour table.
#include "cad/document/cad_colors.h"

#include <gtest/gtest.h>

namespace cad::document {
namespace {

TEST(ColorPaletteTest, SampledIndicesHoldTheirValues) {
  struct TCase {
    int Index;
    std::int32_t Value;  // stored number: blue, green, red
  };
  const TCase cases[] = {
      {0, 0xFFFFFF},   {1, 0x0000FF},   {5, 0xFF0000},   {7, 0x000000},   {9, 0xC0C0C0},
      {10, 0x0000FF},  {24, 0x003399},  {57, 0x264C4C},  {82, 0x00A61E},  {94, 0x009000},
      {131, 0xFFFF80}, {176, 0x4C0000}, {219, 0x261326}, {242, 0x29009F}, {250, 0x545454},
      {256, 0xFFFFFF},
  };
  EXPECT_EQ(kCADPalette.size(), 257u);
  for (const TCase& c : cases) EXPECT_EQ(kCADPalette[static_cast<std::size_t>(c.Index)].Value, c.Value) << c.Index;
}

TEST(ColorPaletteTest, BlendingRoundsHalvesToEven) {
  const TColor black(0x000000), white(0xFFFFFF);
  // 255 * 128 / 255 = 128 exactly in every channel.
  EXPECT_EQ(BlendColors(black, white, 0).Value, 0x000000);
  EXPECT_EQ(BlendColors(black, white, 128).Value, 0x808080);
  EXPECT_EQ(BlendColors(black, white, 255).Value, 0xFFFFFF);
  // Only the low byte of the weight counts: 256 + 128 blends like 128.
  EXPECT_EQ(BlendColors(black, white, 384).Value, 0x808080);
  // Nearest, not truncated: 1 + 1 * 127 / 255 = 1.498 -> 1; 1 + 128 / 255 = 1.502 -> 2;
  // 100 * 130 / 255 = 50.98 -> 51. With byte weights (c2 - c1) * w / 255 is never k + 1/2
  // (255 is odd), so no tie arises.
  EXPECT_EQ(BlendColors(TColor(0x000001), TColor(0x000002), 127).Value, 0x000001);
  EXPECT_EQ(BlendColors(TColor(0x000001), TColor(0x000002), 128).Value, 0x000002);
  EXPECT_EQ(BlendColors(TColor(0x000000), TColor(0x640000), 130).Value, 0x330000);
  // Channels are blended apart: red 255 -> 0, blue 0 -> 255 at 51 gives 204 and 51.
  EXPECT_EQ(BlendColors(TColor(0x0000FF), TColor(0xFF0000), 51).Value, 0x3300CC);
}

TEST(ColorTableTest, CreationHoldsThePalette) {
  TQRTCADColors colors;
  ASSERT_EQ(colors.Count(), 257);
  EXPECT_EQ(colors.Item(7).Color().Value, 0x000000);
  EXPECT_EQ(colors.Item(0).Color().Value, 0xFFFFFF);
  EXPECT_EQ(colors.Item(256).Color().Value, 0xFFFFFF);
  for (int i = 0; i < colors.Count(); ++i) {
    ASSERT_EQ(colors.Item(i).Color(), kCADPalette[static_cast<std::size_t>(i)]) << i;
    ASSERT_EQ(colors.Item(i).BackProperties().Emission().AsWinColor(), kCADPalette[static_cast<std::size_t>(i)]);
  }
}

TEST(ColorTableTest, BadIndicesUseTheDefaultEntry) {
  TQRTCADColors colors;
  EXPECT_EQ(&colors.BeginUse(-1), &colors.StdColor());
  EXPECT_EQ(&colors.BeginUse(9999), &colors.StdColor());
  EXPECT_EQ(colors.StdColor().RefCount(), 2);
  colors.EndUse(-1);
  colors.EndUse(9999);  // ignored
  EXPECT_EQ(colors.StdColor().RefCount(), 1);
  colors.EndUse(-1);
  colors.EndUse(-1);  // never below 0
  EXPECT_EQ(colors.StdColor().RefCount(), 0);
}

TEST(ColorTableTest, AddOrGetFindsThePaletteFirst) {
  TQRTCADColors colors;
  EXPECT_EQ(colors.AddOrGetColor(TColor(0x0000FF), true), 1);
  EXPECT_EQ(colors.Count(), 257);
  const int added = colors.AddOrGetColor(TColor(0x123456), true);
  EXPECT_EQ(added, 257);
  EXPECT_TRUE(colors.Item(added).RefCountDeletion());
  EXPECT_EQ(colors.AddOrGetColor(TColor(0x123456), false), added);
  EXPECT_TRUE(colors.Item(added).RefCountDeletion());  // an existing entry keeps its flag
}

// Entities hold their entry, not its index: releasing an earlier entry moves the later ones
// down but cannot change the colour an entity holds.
TEST(ColorTableTest, ReleasedEntryDiesAtItsLastUse) {
  TQRTCADColors colors;
  const int first = colors.AddColor(TColor(0x111111), true);
  const int second = colors.AddColor(TColor(0x222222), true);
  TQRTCADColor& a1 = colors.BeginUse(first);
  colors.BeginUse(first);
  TQRTCADColor& held = colors.BeginUse(second);
  colors.EndUse(a1);
  EXPECT_EQ(colors.Count(), 259);
  colors.EndUse(first);
  EXPECT_EQ(colors.Count(), 258);
  EXPECT_EQ(colors.IndexOf(held), 257);
  EXPECT_EQ(held.Color().Value, 0x222222);
  EXPECT_EQ(colors.Item(257).Color().Value, 0x222222);

  // Without the release flag an entry stays at count 0.
  colors.EndUse(colors.Item(3));
  EXPECT_EQ(colors.Count(), 258);
  colors.EndUse(held);
  EXPECT_EQ(colors.Count(), 257);
}

}  // namespace
}  // namespace cad::document
