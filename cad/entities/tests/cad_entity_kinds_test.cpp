// The kind table the factory and the comparer read, and the snap candidate rule.
#include "cad/entities/cad_entity_kinds.h"
#include "cad/entities/cad_fang.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace cad::entities {
namespace {

TEST(EntityKinds, FactoryNumbers) {
  struct Case {
    int kind;
    const char* cls;  // null: the factory makes nothing
  };
  const Case cases[] = {
      {0, nullptr},  {1, "TPoint_"},  {9, "TInsert_"}, {10, nullptr},
      {11, nullptr}, {22, nullptr},   {23, nullptr},   {26, nullptr},  // Add only
      {27, "TDimensionLinear_"},      {28, nullptr},   {30, nullptr},   {32, nullptr},
      {33, nullptr}, {36, nullptr},   {37, nullptr},   {38, nullptr},   {39, nullptr},
      {40, nullptr}, {41, "TDimensionAligned_"},      {42, "TDimensionAngular_"},   {43, nullptr},   {255, nullptr},
  };
  for (const Case& c : cases) {
    const TEntityKindInfo* info = FactoryKindInfo(static_cast<std::uint8_t>(c.kind));
    if (c.cls == nullptr) {
      EXPECT_EQ(info, nullptr) << c.kind;
    } else {
      ASSERT_NE(info, nullptr) << c.kind;
      EXPECT_EQ(info->ClassName, c.cls);
    }
  }
}

TEST(EntityKinds, SortOrderAndUniqueNames) {
  std::set<std::string_view> names;
  for (const TEntityKindInfo& k : EntityKindTable()) EXPECT_TRUE(names.insert(k.ClassName).second);
  struct Case {
    const char* cls;
    int sort;
    int kind;
  };
  for (const Case c : {Case{"TInsert_", 1, 9}, Case{"TDimensionAngular_", 90, 42},
                       Case{"TQuadricPoint_", 10, 0}, Case{"TViewport_", 110, 29},
                       Case{"TLensFlare_", 11, 33}}) {
    const TEntityKindInfo* info = EntityKindInfoOf(c.cls);
    ASSERT_NE(info, nullptr) << c.cls;
    EXPECT_EQ(info->SortOrder, c.sort) << c.cls;
    EXPECT_EQ(info->Kind, c.kind) << c.cls;
  }
  EXPECT_EQ(EntityKindInfoOf("TNoSuchEntity_"), nullptr);
  // Every base named is itself a row, or the entity root.
  for (const TEntityKindInfo& k : EntityKindTable())
    EXPECT_TRUE(k.BaseName == "TCAD_Entity" || EntityKindInfoOf(k.BaseName) != nullptr)
        << k.ClassName;
}

TEST(FangResult, ClosestVertexIsStrictlyCloser) {
  TFangResult result;
  result.SquareDistance = 25.0;  // 3-4-5: the point (3, 4) from the origin is exactly as far
  EXPECT_FALSE(Check_closest_vertex({3, 4}, {0, 0}, result, 8, {1, 2, 3}));
  EXPECT_EQ(result.OsModeFlag, 0);
  EXPECT_TRUE(Check_closest_vertex({3, 3}, {0, 0}, result, 8, {1, 2, 3}));
  EXPECT_DOUBLE_EQ(result.SquareDistance, 18.0);
  EXPECT_EQ(result.OsModeFlag, 8);
  EXPECT_EQ(result.closest_vertex, (core::TPoint3D{1, 2, 3}));
  // 100 000 px apart: 1e10 squared pixels, past the 32-bit range.
  TFangResult far;
  EXPECT_TRUE(Check_closest_vertex({-50000, 0}, {50000, 0}, far, 1, {}));
  EXPECT_DOUBLE_EQ(far.SquareDistance, 1e10);
  // Both axes across the whole screen type: 2 (2^32 - 1)^2, no wrap-around.
  TFangResult extreme;
  EXPECT_TRUE(Check_closest_vertex({-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647},
                                   extreme, 1, {}));
  EXPECT_DOUBLE_EQ(extreme.SquareDistance, 2.0 * 4294967295.0 * 4294967295.0);
}

}  // namespace
}  // namespace cad::entities
