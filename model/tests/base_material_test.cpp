/*
 * Checks base materials and their strength classes: the strength each class stands for, the
 * category derived from material and format, copying with Assign, and the sorts and filters of the
 * two lists. The lists hold raw pointers, so records come from a TStore declared before the list
 * or from locals that outlive it. Sorts and filters return new lists, whose items are compared by
 * address.
 */
#include "model/records/base_material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model;
using S = TMemberStrengthClassType;

TEST(BaseMaterialStrength, CompressiveStrengthFromTheClassName) {
  // The underscore has two meanings in the names. In C30_37 it separates two numbers and the
  // second counts, giving 37; in SFK12_5 it is the decimal sign, giving 12.5. A zero after it must
  // survive: SFK31_07 is 31.07, not 31.7. PSI classes return their number as it stands, without
  // conversion to another unit.
  struct Case {
    S cls;
    double expected;
  } cases[] = {
      {S::msc_Custom, 0},
      {S::C12_15, 15},
      {S::C30_37, 37},
      {S::C90_105, 105},
      {S::LC12_13, 13},
      {S::LC80_88, 88},
      {S::SFK1_6, 1.6},
      {S::SFK2, 2},
      {S::SFK12_5, 12.5},
      {S::SFK54_81, 54.81},
      {S::SFK31_07, 31.07},
      {S::SFK31_90, 31.9},
      {S::B25, 25},
      {S::MPa15, 15},
      {S::MPa70, 70},
      {S::M15, 15},
      {S::M80, 80},
      {S::PSI2500, 2500},
      {S::PSI8500, 8500},
      // The last four classes carry their strength in the name like the others.
      {S::SFK6_9, 6.9},
      {S::SFK2_8, 2.8},
      {S::SFK3_5, 3.5},
      {S::SFK4_5, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(core::EnumName(c.cls)));
    TDBBaseMaterialStrength s;
    s.SetStrengthClass(c.cls);
    EXPECT_EQ(s.GetCompressiveStrength(), c.expected);  // exactly the double of the decimal
  }
  // A number that is not a class yields 0 and no error, the same as the custom class.
  EXPECT_EQ(GetCompressiveStrength(static_cast<S>(207)), 0.0);
  // Every class except the custom one has a strength.
  for (std::size_t i = 1; i < core::EnumCount<S>(); ++i)
    EXPECT_GT(GetCompressiveStrength(static_cast<S>(i)), 0.0) << core::EnumNames<S>()[i];
}

namespace {

template <class T>
struct TStore {
  // The vector may move its unique_ptrs as it grows, but the records stay where they are, so the
  // pointers handed out by New remain valid.
  std::vector<std::unique_ptr<T>> items;
  T* New() { return items.emplace_back(std::make_unique<T>()).get(); }
};

}  // namespace

TEST(BaseMaterialStrength, SortByStrengthThenDensity) {
  TStore<TDBBaseMaterialStrength> store;
  TDBBaseMaterialStrengthList list;
  auto add = [&](S cls, double density) {
    auto* s = store.New();
    s->SetStrengthClass(cls);
    s->SetDensity(density);
    list.Add(s);
    return s;
  };
  // Strengths are compared as plain numbers without regard to their unit, so 2500 psi ranks above
  // 25 MPa.
  auto* psi = add(S::PSI2500, 1);
  auto* mpa25 = add(S::MPa25, 2.4);
  auto* c20 = add(S::C20_25, 2.2);  // 25 as well: the density decides
  // Its strength is 0, so it comes first in ascending order; the density of 9 is not reached, as
  // it counts only between equal strengths.
  auto* custom = add(S::msc_Custom, 9);
  EXPECT_EQ(list.SortByStrengthClass(true)->Items(),
            (std::vector<TDBBaseMaterialStrength*>{custom, c20, mpa25, psi}));
  // Descending order also reverses the density tie: 2.4 now comes before 2.2.
  EXPECT_EQ(list.SortByStrengthClass(false)->Items(),
            (std::vector<TDBBaseMaterialStrength*>{psi, mpa25, c20, custom}));
  // The filter compares the class and not the strength: C20_25 also has 25 but is left out.
  EXPECT_EQ(list.GetByStrengthClass(S::MPa25)->Items(),
            (std::vector<TDBBaseMaterialStrength*>{mpa25}));
}

TEST(BaseMaterial, CategoryAndAssign) {
  TDBBaseMaterial m;
  m.SetVerankerungsgrundMaterial(TVerankerungsgrundMaterialType::PorenbetonBewehrt);
  m.SetVerankerungsgrundFormat(TVerankerungsgrundFormatType::Vollstein);
  // For reinforced aerated concrete the material decides, so solid and perforated formats give the
  // same category. For Ziegel below, the perforated format decides.
  EXPECT_EQ(m.GetCategory(), TMemberCategoryType::mc_AacMasonry);
  m.SetVerankerungsgrundFormat(TVerankerungsgrundFormatType::Lochstein);
  EXPECT_EQ(m.GetCategory(), TMemberCategoryType::mc_AacMasonry);
  m.SetVerankerungsgrundMaterial(TVerankerungsgrundMaterialType::Ziegel);
  EXPECT_EQ(m.GetCategory(), TMemberCategoryType::mc_PerforatedMasonry);
  EXPECT_TRUE(m.IsVerankerungsgrundFormatTypeLochstein());
  m.SetVerankerungsgrundFormat(TVerankerungsgrundFormatType::Gerissen);
  // The material is still Ziegel here; the cracked format alone is enough to make it concrete.
  EXPECT_EQ(m.GetCategory(), TMemberCategoryType::mc_Concrete);
  EXPECT_TRUE(m.IsBeton());

  TDBBaseMaterialStrength s1, s2;
  TBild picture;
  TDBBaseMaterial source;
  source.SetID(5);
  source.SetName("Hlz 12");
  source.SetBrickHeight(238);
  source.SetHersteller("Ziegelwerk");
  source.Strengths()->Add(&s1);
  source.AddBild(&picture);
  // The target starts with a strength of its own, so the check below shows that Assign replaces
  // the list and does not append to it.
  m.Strengths()->Add(&s2);
  m.Assign(source);
  EXPECT_EQ(m.ID(), 5);
  EXPECT_EQ(m.Name(), "Hlz 12");
  EXPECT_DOUBLE_EQ(m.BrickHeight(), 238);
  EXPECT_EQ(m.Hersteller(), "Ziegelwerk");
  EXPECT_EQ(m.Strengths()->Items(), (std::vector<TDBBaseMaterialStrength*>{&s1}));
  // Pictures are left out of the copy, although the source has one.
  EXPECT_TRUE(m.Bilder()->IsEmpty());

  TDBObject plain;
  plain.SetID(77);
  // From a plain TDBObject only the base data can be taken: the ID changes, while the name from
  // the earlier copy stays.
  m.Assign(plain);
  EXPECT_EQ(m.ID(), 77);
  EXPECT_EQ(m.Name(), "Hlz 12");
}

TEST(BaseMaterialList, QueriesAndSorts) {
  TStore<TDBBaseMaterial> store;
  TDBBaseMaterialList list;
  auto add = [&](const char* name, TMemberMaterialType type, double length,
                 TVerankerungsgrundMaterialType material, TVerankerungsgrundFormatType format) {
    auto* m = store.New();
    m->SetName(name);
    m->SetMaterialType(type);
    m->SetBrickLength(length);
    m->SetVerankerungsgrundMaterial(material);
    m->SetVerankerungsgrundFormat(format);
    list.Add(m);
    return m;
  };
  using MT = TMemberMaterialType;
  using VM = TVerankerungsgrundMaterialType;
  using VF = TVerankerungsgrundFormatType;
  auto* brick10 = add("Brick 10, Hersteller A", MT::mmt_SolidClay, 240, VM::Ziegel, VF::Vollstein);
  auto* brick9 = add("Brick 9", MT::mmt_SolidClay, 240, VM::Ziegel, VF::Vollstein);
  // By plain name "Brick 9" would come before "Brick 9,x"; in the combined sort the length of 200
  // against 240 puts this one first.
  auto* brick9short = add("Brick 9,x", MT::mmt_SolidClay, 200, VM::Ziegel, VF::Vollstein);
  auto* concrete = add("C20/25", MT::mmt_ConcreteNormalCr, 0, VM::Normalbeton, VF::Gerissen);
  auto* ks = add("KS", MT::mmt_SolidCalciumSilicate, 0, VM::Kalksandstein, VF::Vollstein);

  EXPECT_EQ(list.SortByMaterial_Name_Size(true)->Items(),
            (std::vector<TDBBaseMaterial*>{concrete, brick9short, brick9, brick10, ks}));
  EXPECT_EQ(list.SortByMaterial_Name_Size(false)->Items(),
            (std::vector<TDBBaseMaterial*>{ks, brick10, brick9, brick9short, concrete}));
  // Alphabetical by member name: Kalksandstein, Normalbeton, Ziegel.
  EXPECT_EQ(list.SortByVerankerungsgrundMaterialAndFormat(true)->Items().front(), ks);
  EXPECT_EQ(list.SortByVerankerungsgrundMaterialAndFormat(true)->Items()[1], concrete);
  // Numbers inside names are compared by value; letter by letter, "Brick 10" would come before
  // "Brick 9".
  EXPECT_EQ(list.SortByName(true)->Items().front(), brick9);

  // An empty set of types matches nothing; it does not mean "no filter".
  EXPECT_TRUE(list.GetByMaterialTypes({})->IsEmpty());
  EXPECT_EQ(
      list.GetByMaterialTypes({MT::mmt_ConcreteNormalCr, MT::mmt_SolidCalciumSilicate})->Items(),
      (std::vector<TDBBaseMaterial*>{concrete, ks}));
  EXPECT_EQ(list.GetByVerankerungsgrundTypen({VF::Gerissen})->Items(),
            (std::vector<TDBBaseMaterial*>{concrete}));
  EXPECT_EQ(list.GetByVerankerungsgrundMaterialien({VM::Ziegel})->Count(), 3u);
  // Sorting an empty list still returns a list object, so the result can be used without a null
  // check.
  EXPECT_TRUE(TDBBaseMaterialList().SortByName(true)->IsEmpty());
}
