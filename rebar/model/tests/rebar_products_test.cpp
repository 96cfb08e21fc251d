#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/format/number_format.h"
#include "rebar/model/tests/rebar_test_support.h"

namespace rebar::model {
namespace {

using namespace rebar::model::testing;
using enum TConcreteClass;
using enum TBohrverfahren;

class RebarProducts : public ::testing::Test {
 protected:
  CurrentCase c;
};

TEST_F(RebarProducts, EasfReducesLargeBarsInStrongConcrete) {
  TRebarProduct_Plom_EASF easf("", "", "", "", "", "");
  const auto steel = SteelWithBond(3.7);
  c.Set(C40_50);
  // C40/50: 25 <= d <= 32 x 2.7/3.7, 20 <= d <= 24.9 x 3.4/3.7, d 16 none.
  EXPECT_DOUBLE_EQ(easf.Getfbdn(steel.get(), 20, bvHammerOhne), 3.4);
  EXPECT_DOUBLE_EQ(easf.Getfbdn(steel.get(), 25, bvHammerOhne), 2.7);
  EXPECT_DOUBLE_EQ(easf.Getfbdn(steel.get(), 24.9, bvHammerOhne), 3.4);
  EXPECT_DOUBLE_EQ(easf.Getfbdn(steel.get(), 16, bvHammerOhne), 3.7);
  c.Set(C40_50, true);
  EXPECT_DOUBLE_EQ(easf.Getfbdn(steel.get(), 16, bvHammerOhne), 3.7 * 1.5 / 1.2);  // 4.625
  EXPECT_DOUBLE_EQ(easf.Getfbdn(steel.get(), 16, bvHammerOhne), 4.625);
}

TEST_F(RebarProducts, Ex3BondDependsOnTheDrillingMethod) {
  TRebarProduct_Plom_EX3 ex3("", "", "", "", "", "");
  const auto steel = SteelWithBond(4.3);
  c.Set(C50_60);
  EXPECT_DOUBLE_EQ(ex3.Getfbdn(steel.get(), 28, bvDiamantbohrenOhne), 4.0);  // 4.3 x 4.0/4.3
  EXPECT_DOUBLE_EQ(ex3.Getfbdn(steel.get(), 28, bvHammerOhne), 4.3);         // no d 28 row
  EXPECT_DOUBLE_EQ(ex3.Getfbdn(steel.get(), 32, bvPressluftOhne), 3.7);      // 4.3 x 3.7/4.3
  // Methods the product does not read have no bond strength, also in the accidental case.
  EXPECT_EQ(ex3.Getfbdn(steel.get(), 16, bvHammerMit), -1.0);
  c.Set(C50_60, true);
  EXPECT_EQ(ex3.Getfbdn(steel.get(), 16, bvHammerMit), -1.0);
  EXPECT_EQ(ex3.GetDrillingMethods(), (TBohrverfahrenSet{bvHammerOhne, bvPressluftOhne, bvDiamantbohrenOhne}));
}

TEST_F(RebarProducts, AMissingBondStrengthIsExactlyMinusOne) {
  TRebarProduct_Plom_EASFV easfv("", "", "", "", "", "");
  const auto withoutClass = SteelWithBond(std::vector<double>{});
  for (bool accidental : {false, true}) {
    c.Set(C30_37, accidental);
    EXPECT_EQ(easfv.Getfbdn(nullptr, 16, bvHammerOhne), -1.0) << accidental;
    EXPECT_EQ(easfv.Getfbdn(withoutClass.get(), 16, bvHammerOhne), -1.0) << accidental;
  }
  EXPECT_EQ(easfv.Getfbdn_base(static_cast<TConcreteClass>(9)), -1.0);
}

TEST_F(RebarProducts, BaseTablesOfTheLevelProducts) {
  TRebarProduct_Plom_EX1 ex1("", "", "", "", "", "");
  TRebarProduct_Plom_EX1_Level2 ex1l2("", "", "", "", "", "");
  EXPECT_EQ(ex1.Getfbdn_base(C40_50), 3.7);
  EXPECT_EQ(ex1.Getfbdn_base(C45_55), 4.0);
  EXPECT_EQ(ex1.Getfbdn_base(C50_60), 4.0);
  EXPECT_EQ(ex1l2.Getfbdn_base(C35_45), 3.4);
  for (auto k : {C40_50, C45_55, C50_60}) EXPECT_EQ(ex1l2.Getfbdn_base(k), 3.7);
  // X2 raises above the base on purpose: C50/60 d 16, 3.7 x 4.0/3.7 = 4.0.
  const auto steel = SteelWithBond(3.7);
  c.Set(C50_60);
  EXPECT_DOUBLE_EQ(ex1l2.Getfbdn(steel.get(), 16, bvHammerOhne), 4.0);
  EXPECT_EQ(ex1l2.Getalphalb(8), 1.5);
  // X1's C50/60 row divides by its own base 4.0: d 40, 4.0 x 1.6/4.0 = 1.6.
  const auto ex1Steel = SteelWithBond(4.0);
  EXPECT_DOUBLE_EQ(ex1.Getfbdn(ex1Steel.get(), 40, bvHammerOhne), 1.6);
}

TEST_F(RebarProducts, AlphaLbOfXs) {
  TRebarProduct_Plom_XS_C xs("", "", "", "", "", "");
  struct Row { TConcreteClass k; double d; double alpha; };
  for (const Row& r : {Row{C30_37, 32, 1.0}, Row{C35_45, 32, 1.1}, Row{C40_50, 32, 1.2}, Row{C45_55, 32, 1.3},
                       Row{C45_55, 28, 1.0}, Row{C50_60, 28, 1.1}, Row{C50_60, 32, 1.4}, Row{C50_60, 25, 1.0}}) {
    c.Set(r.k);
    EXPECT_EQ(xs.Getalphalb(r.d), r.alpha) << ConcreteClassText(r.k) << " d " << r.d;
  }
}

TEST_F(RebarProducts, RequiredCover) {
  TRebarProduct_Plom_EASF a("", "", "", "", "", "");
  TRebarProduct_Plom_XS b("", "", "", "", "", "");
  struct Row { const TRebarProduct* p; double d; TBohrverfahren m; int l; int c; };
  const Row rows[] = {
      {&a, 16, bvHammerOhne, 300, 48},         // max(32, 0.06 300 + 30 = 48)
      {&a, 25, bvHammerOhne, 50, 50},          // max(50, 33)
      {&a, 16, bvPressluftOhne, 300, 74},      // 0.08 300 + 50
      {&a, 16, bvDiamantbohrenOhne, 125, 60},  // 0.08 125 + 50 = 60
      {&a, 16, bvHammerMit, 300, 0},
      {&b, 25, bvPressluftOhne, 100, 68},      // max(50, 0.08 100 + 60)
      {&b, 20, bvPressluftOhne, 100, 58},      // 0.08 100 + 50
      {&b, 25, bvHammerOhne, 300, 58},         // max(50, 0.06 300 + 40)
      {&b, 32, bvPressluftMit, 100, 64},       // max(64, 0.02 100 + 60 = 62)
      {&b, 16, bvPressluftMit, 125, 53},       // 0.02 125 + 50 = 52.5 -> 53
      {&b, 32, bvDiamantbohrenMit, 300, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(r.p->Geterfc(r.d, r.m, r.l), r.c) << r.d << " " << core::EnumName(r.m) << " " << r.l;
  // d 24.5 with drilling aid: max(49, 36.2) = 49, the ceiling of 2 d.
  EXPECT_EQ(b.Geterfc(24.5, bvHammerMit, 310), 49);
  // d 25 within the tolerance counts as 25: 0.06 300 + 40 = 58, not + 30.
  EXPECT_EQ(b.Geterfc(25 * (1 - 1e-16), bvHammerOhne, 300), 58);
}

TEST_F(RebarProducts, DrillBitsAndDiameters) {
  TRebarProduct_Plom_EASF a("", "", "", "", "", "");
  TRebarProduct_Plom_EX3_Level2 x("", "", "", "", "", "");
  EXPECT_EQ(a.GetDrillingDiameter(8), "10 mm");
  EXPECT_EQ(a.GetDrillingDiameter(40), "");
  EXPECT_EQ(a.GetDrillingDiameter(18), "");
  EXPECT_EQ(x.GetDrillingDiameter(8), "12 mm");
  EXPECT_EQ(x.GetDrillingDiameter(40), "55 mm");
  EXPECT_EQ(x.GetNewSteelDiameters().back(), 32);
  EXPECT_EQ(TRebarProduct_Plom_EX3("", "", "", "", "", "").GetNewSteelDiameters().back(), 40);
  EXPECT_EQ(TRebarProduct_Plom_EASFV_Level2("", "", "", "", "", "").GetNewSteelDiameters(),
            (std::vector<double>{8, 10, 12, 14, 16, 20, 25}));
}

TEST_F(RebarProducts, GuidsAreDistinctAndFixed) {
  std::set<std::string> guids;
  for (const auto& p : AllProductClasses()) guids.insert(core::GUIDToString(p.make()->Guid()));
  EXPECT_EQ(guids.size(), 11u);
  EXPECT_TRUE(guids.contains("{A6653A9E-7521-4591-96B1-6B51F1F6AA5A}"));
}

TEST(RebarProductList, FilterAndLookUp) {
  TRebarProducts products;
  products.Add(nullptr);
  EXPECT_TRUE(products.IsEmpty());
  EXPECT_TRUE(products.AllProducts().empty());
  for (const auto& p : AllProductClasses()) products.Add(p.make());
  TRebarProduct* easf = products.FirstOrNil();
  ASSERT_NE(easf, nullptr);
  const core::TGUID easfGuid = easf->Guid();
  EXPECT_EQ(products.GetByGuid(easfGuid), easf);

  products.Filter([&](const TRebarProduct& p) { return p.Guid() != easfGuid; });
  EXPECT_EQ(products.GetByGuid(easfGuid), nullptr);
  EXPECT_FALSE(products.Contains(easf));
  EXPECT_EQ(products.AllProducts().size(), 11u);
  int n = 0;
  for (TRebarProduct* p : products) n += p != easf;
  EXPECT_EQ(n, 10);
  products.Filter([](const TRebarProduct&) { return false; });
  EXPECT_TRUE(products.IsEmpty());
  EXPECT_EQ(products.FirstOrNil(), nullptr);
  products.ResetFilter();
  EXPECT_EQ(products.FirstOrNil(), easf);
  products.Clear();
  EXPECT_TRUE(products.IsEmpty());
  EXPECT_TRUE(products.AllProducts().empty());
}

// --- golden table ---------------------------------------------------------------------------
// Every product x class x bar diameter: alpha_lb, drill bit, then per drilling method (in
// ordinal order) f_bd with the product's own new-steel grade (its base table) and the required
// cover at l = 300 mm. Basic combination.

std::string GoldenTable(CurrentCase& c) {
  std::ostringstream out;
  for (const auto& pc : AllProductClasses()) {
    const auto product = pc.make();
    for (std::size_t k = 0; k < core::EnumCount<TConcreteClass>(); ++k) {
      const auto concrete = static_cast<TConcreteClass>(k);
      c.Set(concrete);
      std::vector<double> base;
      for (std::size_t i = 0; i < 9; ++i) base.push_back(product->Getfbdn_base(static_cast<TConcreteClass>(i)));
      const auto steel = SteelWithBond(base);
      for (double d : product->GetNewSteelDiameters()) {
        out << pc.name << ' ' << ConcreteClassText(concrete) << " d " << core::FormatFixed(d, 0) << " a_lb "
            << core::FormatFixed(product->Getalphalb(d), 2) << " bit \"" << product->GetDrillingDiameter(d) << "\" |";
        for (std::size_t m = 0; m < core::EnumCount<TBohrverfahren>(); ++m) {
          const auto method = static_cast<TBohrverfahren>(m);
          out << ' ' << core::FormatFixed(product->Getfbdn(steel.get(), d, method), 3) << '/'
              << product->Geterfc(d, method, 300);
        }
        out << '\n';
      }
    }
  }
  return out.str();
}

std::string FixturePath() { return std::string(SUITE_SOURCE_DIR) + "/rebar/model/tests/fixtures/products_golden.txt"; }

TEST_F(RebarProducts, GoldenTableOfEveryProduct) {
  const std::string actual = GoldenTable(c);
  if (const char* update = std::getenv("SUITE_UPDATE_REFERENCE"); update && std::string(update) == "1") {
    std::ofstream(FixturePath(), std::ios::binary) << actual;
  }
  std::ifstream in(FixturePath(), std::ios::binary);
  ASSERT_TRUE(in) << FixturePath();
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(actual, expected);

  // Rows worked out by hand. Columns per method: HO HM PO PM DO DM.
  // Cover at l 300: rule A  HO max(2d, 48), PO and DO 74, others 0;
  //                 rule B  d < 25: HO max(2d, 48), HM max(2d, 36), PO 74, PM 56;
  //                         d >= 25: HO max(2d, 58), HM max(2d, 46), PO max(2d, 84), PM max(2d, 66).
  const char* handRows[] = {
      // E1, C40/50, base 3.7; d 20: 3.7 x 3.4/3.7 = 3.4.
      "TRebarProduct_Plom_EASF C40/50 d 20 a_lb 1.00 bit \"25 mm\" | 3.400/48 3.400/0 3.400/74 3.400/0 3.400/74 "
      "3.400/0",
      // E3 has no d 28 factor; Level2 stops at 25 anyway: C50/60 d 25: 4.3 x 3.0/4.3 = 3.0; rule B.
      "TRebarProduct_Plom_EASFV_Level2 C50/60 d 25 a_lb 1.00 bit \"32 mm\" | 3.000/58 3.000/50 3.000/84 3.000/66 "
      "3.000/0 3.000/0",
      // X1, C50/60 own base 4.0; d 40: 4.0 x 1.6/4.0 = 1.6; D2 "55 mm"; rule A d 40: max(80, 48) = 80.
      "TRebarProduct_Plom_EX1 C50/60 d 40 a_lb 1.00 bit \"55 mm\" | 1.600/80 1.600/0 1.600/74 1.600/0 1.600/74 "
      "1.600/0",
      // X2, C50/60 base 3.7; d 16: 3.7 x 4.0/3.7 = 4.0; alpha 1.5; rule B d 16.
      "TRebarProduct_Plom_EX1_Level2 C50/60 d 16 a_lb 1.50 bit \"20 mm\" | 4.000/48 4.000/36 4.000/74 4.000/56 "
      "4.000/0 4.000/0",
      // X3, C50/60 base 4.3, d 32: hammer and air 4.3 x 3.7/4.3 = 3.7, diamond 4.3 x 3.4/4.3 = 3.4,
      // other methods -1; rule A d 32: max(64, 48) = 64.
      "TRebarProduct_Plom_EX3 C50/60 d 32 a_lb 1.00 bit \"40 mm\" | 3.700/64 -1.000/0 3.700/74 -1.000/0 3.400/74 "
      "-1.000/0",
      // XS, C50/60 d 32: E2 4.3 x 2.3/4.3 = 2.3; A1 1.4; rule B d 32: HO 64, HM 64, PO 84, PM 66.
      "TRebarProduct_Plom_XS C50/60 d 32 a_lb 1.40 bit \"40 mm\" | 2.300/64 2.300/64 2.300/84 2.300/66 2.300/0 "
      "2.300/0",
  };
  for (const char* row : handRows) EXPECT_NE(expected.find(std::string(row) + "\n"), std::string::npos) << row;
  // E2, C45/55, base 4.0; d 28: 4.0 x 2.7/4.0 = 2.7 (the prefix: EASFVE inherits EASFV's table).
  EXPECT_NE(expected.find("TRebarProduct_Plom_EASFVE C45/55 d 28 a_lb 1.00 bit \"35 mm\" | 2.700/"), std::string::npos);
}

}  // namespace
}  // namespace rebar::model
