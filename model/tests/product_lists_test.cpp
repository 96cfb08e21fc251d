/*
 * Pins down the ordering rules for product texts and the filters and sorts of the product lists.
 * The comparison functions are checked pair by pair in both directions, since sorting, equality
 * and hashing build on them. The list tests then put a few records in a list, run queries and
 * compare names or addresses in the expected order. The lists hold plain pointers, so the records
 * sit on the stack or in a TStore declared before the list. Filters keep the insertion order, and
 * several cases show what an unset value means, which differs from filter to filter.
 */
#include "model/records/product_lists.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/records/duebel_db_utils.h"
#include "model/records/product_records.h"

using namespace model;

TEST(CompareNatural, EmbeddedNumbersByValue) {
  // Runs of digits count as one number: M8 precedes M10 because 8 < 10, although the character '8'
  // is above '1'. Leading zeros add nothing, so a7 equals a007. The first difference decides: 10a5
  // and 10b1 tie on 10, then a precedes b, and the 5 and 1 no longer matter.
  struct Case {
    const char *s1, *s2;
    int expected;
  } cases[] = {
      {"M8", "M10", -1},
      {"M10", "M8", 1},
      {"m10", "M10", 0},
      {"Item2", "item10", -1},
      {"a7", "a007", 0},
      {"abc", "abcd", -1},
      {"", "a", -1},
      {"", "", 0},
      {"10a5", "10b1", -1},
      {"a-1", "a-2", -1},  // the minus is a plain character
      {"a1", "ab", -1},    // '1' before 'b' by code unit
      // 25 digits do not fit a 64-bit integer and count as 0.
      {"x1234567890123456789012345", "x0", 0},
      {"x1234567890123456789012345", "x1", -1},
      {"x9223372036854775807", "x9223372036854775806", 1},  // the largest that fits
      {"\xC3\xA4", "\xC3\xB6", -1},                         // ä before ö
      {"\xEF\xBC\xA1", "\xF0\x9F\x98\x80", 1},              // U+FF21 after U+1F600 in UTF-16 order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s1 << " / " << c.s2);
    EXPECT_EQ(TDuebelDBUtils::CompareNatural(c.s1, c.s2), c.expected);
    // Swapping the texts must flip the sign, and a tie must stay a tie; a sort depends on this
    // symmetry.
    EXPECT_EQ(TDuebelDBUtils::CompareNatural(c.s2, c.s1), -c.expected);
  }
}

TEST(CompareMaterial, FixedMaterialOrder) {
  // The whole order, lowest first; every text outside it ranks before all of them, and texts
  // compare without regard to ASCII letter case.
  const std::vector<std::vector<const char*>> order = {
      {"verzinkt", "galv.", "Bst"}, {"./S", "./s"}, {"./A4", "./a4"}, {"./F", "./f"}, {"./HCR", "./hcr"},
      {"Bst400", "BST400"},         {"Bst500", "bst500"}, {"Bst550", "BSt550"}, {""}};
  // Pairs every text with every text, itself included; the row number is the rank and texts of one
  // row tie. "Bst" in the first row shows that the beginning of a known material is not enough,
  // and the empty text ranks above Bst550 instead of among the unknown ones.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = 0; j < order.size(); ++j)
      for (const char* a : order[i])
        for (const char* b : order[j])
          EXPECT_EQ(TDuebelDBUtils::CompareMaterial(a, b), i < j ? -1 : i > j ? 1 : 0) << a << " / " << b;
  TMaterialComparer comparer;
  // Equality is narrower than the order: these two tie in CompareMaterial but are different keys
  // here.
  EXPECT_FALSE(comparer.Equals("bst400", "Bst400"));
  EXPECT_EQ(comparer.GetHashCode("./S"), comparer.GetHashCode("./S"));
}

TEST(DurchmesserComparer, OneRuleForOrderEqualityAndHash) {
  TDurchmesserComparer comparer;
  EXPECT_EQ(comparer.CompareResult("M8", "m10"), -1);
  for (auto [a, b] : {std::pair{"M10", "m10"}, std::pair{"a7", "A007"}}) {
    EXPECT_EQ(comparer.CompareResult(a, b), 0);
    EXPECT_TRUE(comparer.Equals(a, b));
    // Texts that compare equal need the same hash, or a hashed container would miss them; the hash
    // therefore has to ignore both letter case and leading zeros.
    EXPECT_EQ(comparer.GetHashCode(a), comparer.GetHashCode(b));
  }
  EXPECT_FALSE(comparer.Equals("M10", "M12"));

  TDurchmesserList list;
  for (const char* d : {"M12", "m8", "M10", "M16"}) list.Add(d);
  list.Sort();
  // By plain character codes m8 would come last, as small letters follow the capitals.
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"m8", "M10", "M12", "M16"}));
  EXPECT_TRUE(list.Contains("M8"));

  TProgramList programs;
  programs.Add("AnchorStudio");
  // Program names, in contrast to diameters, are matched with their letter case.
  EXPECT_TRUE(programs.Contains("AnchorStudio"));
  EXPECT_FALSE(programs.Contains("anchorstudio"));
}

namespace {

// Records owned by the test, the way the database layer's mappers own them.
template <class T>
struct TStore {
  // Each record is allocated on its own, so the pointers already handed to a list stay valid when
  // this vector grows.
  std::vector<std::unique_ptr<T>> items;
  T* New() { return items.emplace_back(std::make_unique<T>()).get(); }
};

// Takes the handle a query returns, not the list itself, and copies the names, so the result
// outlives the temporary list.
template <class L>
std::vector<std::string> Names(const L& aList) {
  std::vector<std::string> names;
  for (auto* item : *aList) names.push_back(item->Name());
  return names;
}

}  // namespace

TEST(DuebelartikelList, FiltersByLengthAndFixture) {
  TStore<TDuebelArtikel> store;
  TDuebelartikelList list;
  for (double l : {200.0, 200.5, 150.0}) {
    auto* a = store.New();
    a->Setl(l);
    a->SetName(l == 200.0 ? "A200" : (l == 150.0 ? "A150" : "A200.5"));
    list.Add(a);
  }
  // With true, the length may be 200 at most, and 200 itself still passes; with false, nothing is
  // filtered.
  EXPECT_EQ(Names(list.GetByErdbeben(true)), (std::vector<std::string>{"A200", "A150"}));
  EXPECT_EQ(list.GetByErdbeben(false)->Count(), 3u);
  // The length asked for is a minimum with a small tolerance: the request lies 2e-11 above 200 and
  // the article of exactly 200 must still be found, while 150 is too short.
  EXPECT_EQ(Names(list.GetByInnengewindelaenge(200.0 * (1 + 1e-13))),
            (std::vector<std::string>{"A200", "A200.5"}));
}

TEST(DuebelartikelList, BestArticleTakesTheSmallestSufficientMaximum) {
  TStore<TDuebelArtikel> store;
  TDuebelartikelList list;
  auto add = [&](const char* name, double tfix) {
    auto* a = store.New();
    a->SetName(name);
    a->Settfix(tfix);  // no length: the stored maximum applies
    list.Add(a);
    return a;
  };
  add("T10", 10);
  add("T30", 30);
  // Added last on purpose: for 15 both T30 and T20 suffice, and the smaller maximum has to win
  // over the earlier place in the list.
  auto* t20 = add("T20", 20);
  EXPECT_EQ(list.GetBestArtikelByTFix(15, 80, 0, false), t20);
  EXPECT_EQ(list.GetBestArtikelByTFix(35, 80, 0, false), nullptr);
  // An article without limit is the fallback when nothing takes the fixture.
  auto* unlimited = add("T0", 0);
  EXPECT_EQ(list.GetBestArtikelByTFix(35, 80, 0, false), unlimited);
  // A maximum of 0 means no limit, but it must not win as the smallest number: T0 stays behind any
  // article whose limit suffices.
  EXPECT_EQ(list.GetBestArtikelByTFix(15, 80, 0, false), t20);
  // The washer takes up clamping length: 20 - 6 < 15, so 30 - 6 wins.
  EXPECT_EQ(list.GetBestArtikelByTFix(15, 80, 6, false)->Name(), "T30");
}

TEST(DuebelartikelList, ByTfixHonoursMinimumOnlyForCountersunkHeads) {
  TStore<TDuebelArtikel> articles;
  TStore<TDuebelKopfform> heads;
  auto* countersunk = heads.New();
  countersunk->SetTyp(THeadVersions::hv_SK_F);
  auto* hex = heads.New();
  hex->SetTyp(THeadVersions::hv_S);
  auto* internal = heads.New();
  internal->SetTyp(THeadVersions::hv_I);
  TDuebelartikelList list;
  auto add = [&](const char* name, TDuebelKopfform* head, double tfixMin, double tfix) {
    auto* a = articles.New();
    a->SetName(name);
    a->SetKopfform(head);
    a->Settfix_min(tfixMin);
    a->Settfix(tfix);
    list.Add(a);
  };
  add("SK", countersunk, 10, 30);
  add("S", hex, 10, 30);
  // The values 50 and 1 would exclude this article at both thicknesses below; it is found all the
  // same, so neither limit applies to an internal thread head.
  add("I", internal, 50, 1);
  add("short", hex, 0, 4);
  // At 5, SK drops out because its minimum is 10, S has the same minimum but another head and
  // stays, and "short" ends at 4. At 10 the minimum is just reached and SK joins.
  EXPECT_EQ(Names(list.GetByTfix(5, 80, 0, false)), (std::vector<std::string>{"S", "I"}));
  EXPECT_EQ(Names(list.GetByTfix(10, 80, 0, false)), (std::vector<std::string>{"SK", "S", "I"}));

  auto heads2 = std::make_shared<TDuebelKopfformList>();
  heads2->Add(hex);
  EXPECT_EQ(Names(list.GetByKopfform(heads2)), (std::vector<std::string>{"S", "short"}));
  // A missing list and a missing head form both select nothing. The types are spelt out because a
  // bare nullptr would fit either overload.
  EXPECT_TRUE(list.GetByKopfform(IDuebelKopfformList{})->IsEmpty());
  EXPECT_TRUE(list.GetByKopfform(static_cast<TDuebelKopfform*>(nullptr))->IsEmpty());
}

TEST(DuebelKopfformList, SortBySortOrderIsAStrictOrder) {
  TStore<TDuebelKopfform> store;
  TProduktpalette range;
  TDuebelKopfformList list;
  // Head forms without a position in the range follow the others, in list order.
  for (auto [name, order] : {std::pair{"none1", -1}, std::pair{"b", 2}, std::pair{"none2", -1},
                             std::pair{"c", 3}, std::pair{"a", 1}}) {
    auto* h = store.New();
    h->SetName(name);
    // The -1 is a marker of this test: such a head form gets no entry in the range at all, which
    // differs from having a negative position.
    if (order >= 0) h->AddProduktpalette(&range, order);
    list.Add(h);
  }
  EXPECT_EQ(Names(list.SortBySortOrder(&range, true)),
            (std::vector<std::string>{"a", "b", "c", "none1", "none2"}));
  // Descending order reverses just the entries that have a position; those without one stay last
  // and keep their list order.
  EXPECT_EQ(Names(list.SortBySortOrder(&range, false)),
            (std::vector<std::string>{"c", "b", "a", "none1", "none2"}));

  // Extreme positions must not overflow a difference.
  auto* low = store.New();
  low->SetName("low");
  // The smallest minus the largest 32-bit value is -4294967295, which does not fit 32 bits and
  // could wrap round to 1, turning the order about. The positions have to be compared, not
  // subtracted.
  low->AddProduktpalette(&range, std::numeric_limits<std::int32_t>::min());
  auto* high = store.New();
  high->SetName("high");
  high->AddProduktpalette(&range, std::numeric_limits<std::int32_t>::max());
  TDuebelKopfformList extremes;
  extremes.Add(high);
  extremes.Add(low);
  EXPECT_EQ(Names(extremes.SortBySortOrder(&range, true)),
            (std::vector<std::string>{"low", "high"}));

  // A large list with mixed entries sorts without fault and keeps every item.
  TDuebelKopfformList large;
  for (int i = 0; i < 500; ++i) {
    auto* h = store.New();
    // Every third head form has no position, and the others share the values 0 to 100, so
    // duplicates and gaps are mixed. For example, i = 1 gives 41, i = 2 gives 82 and i = 4 gives
    // 63. A comparison that is not a strict order could drive a standard sort out of bounds at
    // this size.
    if (i % 3 != 0) h->AddProduktpalette(&range, (i * 7919) % 101);
    large.Add(h);
  }
  auto sorted = large.SortBySortOrder(&range, true);
  ASSERT_EQ(sorted->Count(), 500u);
  for (std::size_t i = 1; i < sorted->Count(); ++i) {
    auto prev = (*sorted)[i - 1]->GetSortOrder(&range), cur = (*sorted)[i]->GetSortOrder(&range);
    // An entry without a position may follow anything, but one with a position needs a predecessor
    // that has one too and is not larger. Once the first gap appears, no position can follow it.
    EXPECT_TRUE(!cur || (prev && *prev <= *cur)) << i;
  }

  TStore<TMoertelFamilie> families;
  TMoertelFamilieList familyList;
  for (int order : {5, 1}) {
    auto* f = families.New();
    f->SetName(std::to_string(order));
    f->AddProduktpalette(&range, order, false);
    familyList.Add(f);
  }
  EXPECT_EQ(Names(familyList.SortBySortOrder(&range, true)), (std::vector<std::string>{"1", "5"}));
}

TEST(DuebelKopfformList, IntersectionOrEmpty) {
  TDuebelKopfform a, b;
  auto empty = std::make_shared<TDuebelKopfformList>();
  auto withA = std::make_shared<TDuebelKopfformList>();
  withA->Add(&a);
  auto withB = std::make_shared<TDuebelKopfformList>();
  withB->Add(&b);
  auto withAB = std::make_shared<TDuebelKopfformList>();
  withAB->Add(&b);
  withAB->Add(&a);
  // A missing list counts as an empty one, and two empty lists match.
  EXPECT_TRUE(empty->IntersectionOrEmpty(nullptr));
  EXPECT_FALSE(withA->IntersectionOrEmpty(nullptr));
  EXPECT_TRUE(empty->IntersectionOrEmpty(std::make_shared<TDuebelKopfformList>()));
  // Emptiness on one side alone is no wildcard: it has to be empty on both sides, or there has to
  // be a common element.
  EXPECT_FALSE(empty->IntersectionOrEmpty(withA));
  EXPECT_FALSE(withA->IntersectionOrEmpty(empty));
  EXPECT_FALSE(withA->IntersectionOrEmpty(withB));
  EXPECT_TRUE(withA->IntersectionOrEmpty(withAB));
}

TEST(SchraubenartikelList, SelectedFamilyAlwaysYieldsANewList) {
  TSchraubenFamilie family, other;
  TSchraubenArtikel s1, s2, s3;
  s1.SetSchraubenFamilie(&family);
  s2.SetSchraubenFamilie(&other);
  s3.SetSchraubenFamilie(&family);
  auto list = std::make_shared<TSchraubenartikelList>();
  for (auto* s : {&s1, &s2, &s3}) list->Add(s);

  auto all = list->GetBySelectedSchraubenfamilie(nullptr);
  EXPECT_NE(all.get(), list.get());
  EXPECT_EQ(all->Items(), list->Items());
  // Changing the result must leave the source list alone, also when no family is selected and
  // nothing was filtered out.
  all->Remove(&s1);
  EXPECT_EQ(list->Count(), 3u);
  EXPECT_EQ(list->GetBySelectedSchraubenfamilie(&family)->Items(),
            (std::vector<TSchraubenArtikel*>{&s1, &s3}));

  TSchraubenfamilieList families;
  families.Add(&family);
  families.Add(&other);
  families.Add(&family);
  // The family was added twice, but its screws appear once, at the place of its first entry.
  EXPECT_EQ(families.SchraubenArtikel()->Items(), (std::vector<TSchraubenArtikel*>{&s1, &s3, &s2}));
}

TEST(ProductLists, InstallationKindFilters) {
  const TMontageArten push{TMontageArt::maDurchsteck},
      both{TMontageArt::maDurchsteck, TMontageArt::maVorsteck};
  TSchraubenArtikel pushOnly, pushAndPre;
  pushOnly.SetMontageArten(push);
  pushAndPre.SetMontageArten(both);
  TSchraubenartikelList screws;
  screws.Add(&pushOnly);
  screws.Add(&pushAndPre);
  // Screws must allow every requested kind.
  EXPECT_EQ(screws.GetByMontageart(both)->Items(), (std::vector<TSchraubenArtikel*>{&pushAndPre}));
  // An empty request is met by every screw, because nothing is left for it to allow.
  EXPECT_EQ(screws.GetByMontageart({})->Count(), 2u);

  // Without kinds of its own an accessory needs nothing, so it passes any request; bothTool fails
  // below because it also needs maVorsteck.
  TZubehoerArtikel anyKind, pushTool, bothTool;
  pushTool.SetMontageArten(push);
  bothTool.SetMontageArten(both);
  TZubehoerartikelList tools;
  for (auto* t : {&anyKind, &pushTool, &bothTool}) tools.Add(t);
  // Accessories must need nothing beyond the requested kinds.
  EXPECT_EQ(tools.GetByMontageart(push)->Items(),
            (std::vector<TZubehoerArtikel*>{&anyKind, &pushTool}));
}

TEST(ProductLists, DiameterAndSizeRanges) {
  TZubehoerArtikel ranged, universal;
  ranged.SetDurchmesserMin(8);
  ranged.SetDurchmesserMax(12);
  TZubehoerartikelList tools;
  tools.Add(&ranged);
  tools.Add(&universal);
  // Both ends of the range belong to it. The accessory without limits fits any of the three
  // diameters.
  EXPECT_EQ(tools.GetByDurchmesser(8)->Count(), 2u);
  EXPECT_EQ(tools.GetByDurchmesser(12)->Count(), 2u);
  EXPECT_EQ(tools.GetByDurchmesser(12.01)->Items(), (std::vector<TZubehoerArtikel*>{&universal}));

  TDBProfil w100, w99;
  w100.SetBreite(100);
  w99.SetBreite(99.4);
  TProfilList profiles;
  profiles.Add(&w100);
  profiles.Add(&w99);
  // The width need not be exact: 100 is found although 100.5 was asked for, while 99.4 is too far
  // off.
  EXPECT_EQ(profiles.GetBySize(100.5, 0, 0)->Items(), (std::vector<TDBProfil*>{&w100}));

  TMoertelArtikel anyDiameter, d12, shallow;
  d12.SetDurchmesser(12);
  d12.Sethef(100);
  shallow.SetDurchmesser(12);
  shallow.Sethef(60);
  TMoertelartikelList mortars;
  for (auto* m : {&anyDiameter, &d12, &shallow}) mortars.Add(m);
  // A rounding error in the request must not lose the articles of diameter 12; the one without a
  // diameter fits all requests.
  EXPECT_EQ(mortars.GetByDurchmesser(12.0 * (1 + 1e-13))->Count(), 3u);
  EXPECT_EQ(mortars.GetByDurchmesser(10)->Items(), (std::vector<TMoertelArtikel*>{&anyDiameter}));
  // The stored hef has to reach the value asked for: 100 covers 80, 60 does not, and an article
  // without one is not restricted.
  EXPECT_EQ(mortars.GetByHef(80)->Items(), (std::vector<TMoertelArtikel*>{&anyDiameter, &d12}));
}

TEST(ProductLists, RangesAndSortsByName) {
  TProduktpalette europe, asia;
  TLand germany;
  // The accessor gives access to the record's own list, so adding here links the country to the
  // range.
  europe.Laender()->Add(&germany);
  europe.SetIsStandard(true);
  TProduktPaletteList ranges;
  ranges.Add(&asia);
  // europe goes in second, so the standard range cannot be found merely by being first.
  ranges.Add(&europe);
  EXPECT_EQ(ranges.GetByLand(&germany)->Items(), (std::vector<TProduktpalette*>{&europe}));
  EXPECT_EQ(ranges.GetStandardPalette(), &europe);

  TDuebelArtikel m10, m8;
  m10.SetName("VBA M10");
  m8.SetName("vba M8");
  m10.Produktpaletten()->Add(&europe);
  TDuebelartikelList articles;
  articles.Add(&m10);
  articles.Add(&m8);
  // The names sort by the natural rule, 8 before 10 and without regard to case; plain character
  // codes would put the capital V first.
  EXPECT_EQ(Names(articles.SortByName()), (std::vector<std::string>{"vba M8", "VBA M10"}));
  EXPECT_EQ(articles.GetByProduktpalette(&europe)->Items(), (std::vector<TDuebelArtikel*>{&m10}));
  EXPECT_TRUE(articles.GetByProduktpalette(&asia)->IsEmpty());
}
