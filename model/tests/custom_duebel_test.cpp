/*
 * Exercises anchors and the records around them: parsing of sizes, strength and material tables,
 * article and accessory filters, pictures, names, links, copying and the class registry. Most
 * tests build records through a TCatalogue, hang them on an anchor, run one query and compare the
 * entries in order with Items and Expected. The article filter tests describe the design situation
 * in a TCase, which Filter turns into lengths in millimetres. Expected lists follow from the
 * lengths, MSU and stored tfix given to cat.Article, so a changed number there changes the result
 * further down. The accessory tests share a fixture that is built anew for each test.
 */
#include "model/anchors/custom_duebel.h"

#include <gtest/gtest.h>

#include "model/anchors/ankerstange.h"
#include "model/anchors/duebel_class_registry.h"
#include "model/anchors/duebel_list.h"
#include "model/anchors/duebel_utils.h"
#include "model/tests/anchor_test_support.h"

using namespace model;
using namespace model::testing;
using core::TLengthUnit;

namespace {

// The design case of the article filter: member thickness, embedment, fixture, washer.
struct TCase {
  // Lengths in mm. A test names just the values it changes; with the defaults an article of 150
  // leaves 150 - 100 = 50 for the 30 mm fixture. Tests that judge an article by Thickness also set
  // UseLength.
  double Thickness = 1000, Einbindetiefe = 100, Anbauteil = 30, Scheibe = 0;
  bool Seismic = false, UseLength = false;
};

// Without aRange no article is dropped for its product range.
IDuebelArtikelList Filter(const TCustomDuebel& aDuebel, const TCase& c, const TProduktpalette* aRange = nullptr,
                          const TDuebelKopfform* aKopf = nullptr) {
  return aDuebel.GetFilteredDuebelartikelList(aRange, LengthInMM(c.Thickness), LengthInMM(c.Einbindetiefe),
                                              LengthInMM(c.Anbauteil), LengthInMM(c.Scheibe), c.Seismic, aKopf,
                                              c.UseLength);
}

}  // namespace

// The first run of digits and separators counts, with comma and point both read as the decimal
// sign. A run with two separators gives 0, not its valid beginning: "12.5.3" is 0, not 12.5.
// "M10x1,25" is still 10, because the x ends the run before the comma. Text without a digit gives
// 0 as well.
TEST(DiameterToFloat, FirstNumberOfTheText) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"M12", 12},   {"M 16", 16}, {"12,5", 12.5}, {"12.5", 12.5}, {"M8x80", 8}, {"M10x1,25", 10},
      {"3/8", 3},    {".5", 0.5},  {"12.", 12},    {"", 0},        {"-", 0},     {"12.5.3", 0},
      {"1,2,3", 0},  {"Ø 20 mm", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(TDuebelUtils::DiameterToFloat(c.text), c.expected);
  }
}

// For the bolt classes the name holds the numbers: 8.8 gives 8 * 100 = 800 and 0.8 * 800 = 640.
// The two strengths and the text are independent of each other: BjTS 700 has fyk 520 but fuk 0,
// and fkt1_4529 has both strengths but an empty text. A caller must therefore expect 0 for one
// value while the other is set.
TEST(CustomDuebelEU, SteelStrengthsByClass) {
  using enum TFestigkeitsklasseType;
  struct Case {
    TFestigkeitsklasseType klasse;
    double fuk, fyk;
    const char* text;
  } cases[] = {
      {fkt8_8, 800, 640, "8.8"},           {fkt10_9, 1000, 900, "10.9"},       {fkt50, 500, 210, "50"},
      {fkt550, 594, 550, "550"},           {fkt1_4529, 650, 300, ""},          {fkt600, 648, 600, ""},
      {fktBjTS550, 687.5, 550, "BjTS 550"}, {fktBjTS700, 0, 520, "BjTS 700"}, {fktBjTS420B, 0, 420, "BjTS 420 B"},
      {fktBjTS420A, 525, 420, "BjTS 420 A"}, {fktGrade60, 0, 0, ""},           {fkt250, 0, 0, ""},
      {fktNone, 0, 0, "-"},
  };
  // One anchor serves all rows, so strengths and text must follow the class set last.
  TTestDuebelEU duebel;
  for (const Case& c : cases) {
    SCOPED_TRACE(core::EnumName(c.klasse));
    duebel.SetFestigkeitsklasse(c.klasse);
    // Compared exactly, without a tolerance: a value calculated with a rounding error, say for
    // 687.5, would fail.
    EXPECT_EQ(duebel.fuk(), c.fuk);
    EXPECT_EQ(duebel.fyk(), c.fyk);
    EXPECT_EQ(duebel.FestigkeitsklasseToString(), c.text);
  }
}

// The text does not tell whether a material is stainless: matA2, matA5 and matStainlessSteel_F593
// are stainless with an empty text.
TEST(CustomDuebel, MaterialTextsAndStainlessSteel) {
  TTestDuebelEU duebel;
  struct Case {
    TMaterialType material;
    const char* text;
    bool edelstahl;
  } cases[] = {
      {TMaterialType::matOther, "Other", false}, {TMaterialType::matGV, "./S", false},
      {TMaterialType::matR, "./A4", true},       {TMaterialType::matHCR, "./HCR", true},
      {TMaterialType::matBSt, "Bst", false},     {TMaterialType::matA2, "", true},
      {TMaterialType::matA5, "", true},          {TMaterialType::matStainlessSteel_F593, "", true},
  };
  for (const Case& c : cases) {
    duebel.SetMaterial(c.material);
    EXPECT_EQ(duebel.MaterialToString(), c.text);
    EXPECT_EQ(duebel.IsEdelstahl(), c.edelstahl);
  }
}

// These articles have no stored tfix, so the fixture they can take is l - hnom - MSU - washer. A
// lone cut-to-length article skips that check, since it can be cut to suit; as soon as the list
// holds a second article the check applies to each of them.
TEST(FilteredDuebelartikel, BondedAnchorKeepsASingleCutToLengthArticle) {
  TCatalogue cat;
  auto* range = cat.Make<TProduktpalette>();
  auto* other = cat.Make<TProduktpalette>();
  auto* duebel = cat.Anchor(/*aIsVerbund=*/true);
  auto* l999 = cat.Article(999, 0, 0, range);
  auto* l1000 = cat.Article(1000, 0, 0, range);
  auto* l150 = cat.Article(150, 0, 0, range);
  // Same measures as l150, so only the product range can keep it out.
  auto* elsewhere = cat.Article(150, 0, 0, other);

  // tfix max from the length: 999 - 100 (hnom) - 0 = 899 < 900, so the fixture filter drops it.
  TCase thick{.Anbauteil = 900};
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({l999}));
  // 899 is less than 900, yet the article stays because it is the only one.
  EXPECT_EQ(Items(Filter(*duebel, thick, range)), Expected(l999));
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({l1000}));
  EXPECT_EQ(Items(Filter(*duebel, thick, range)), Expected(l1000));
  // Two such articles: the fixture filter applies to both (1000 - 100 = 900 still takes 900).
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({l999, l1000}));
  EXPECT_EQ(Items(Filter(*duebel, thick, range)), Expected(l1000));

  // A thin fixture: 150 - 100 = 50 >= 30; the range keeps its own articles; seismic changes
  // nothing for a bonded anchor (no 200 mm limit).
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({l999, l150, elsewhere}));
  TCase thin{.Seismic = true};
  // The result keeps the order of the anchor's list, l999 before l150; it is not sorted by length.
  EXPECT_EQ(Items(Filter(*duebel, thin, range)), Expected(l999, l150));
  EXPECT_EQ(Items(Filter(*duebel, thin)), Expected(l999, l150, elsewhere));
  // The washer counts against the fixture: 150 - 100 - 25 = 25 < 30.
  TCase washer{.Scheibe = 25};
  EXPECT_EQ(Items(Filter(*duebel, washer, range)), Expected(l999));
}

// An article has to pass two checks here: the fixture must fit and its hmin must not exceed the
// member thickness. The cut-to-length l999 needs 0 and so remains at each thickness tried.
TEST(FilteredDuebelartikel, BondedAnchorByMemberThickness) {
  TCatalogue cat;
  auto* duebel = cat.Anchor(true);
  auto* l120 = cat.Article(120);
  auto* l150 = cat.Article(150, 0, 10);
  auto* l999 = cat.Article(999);
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({l120, l150, l999}));
  // hmin of an article = GetHmin(l - MSU - fixture) = 2 * (l - MSU - 20):
  //   l120: 2 * 100 = 200; l150: 2 * (150 - 10 - 20) = 240; l999: 0 (cut to length).
  // Fixture: 120 - 80 = 40, 150 - 80 - 10 = 60, 999 - 80 = 919, all >= 20.
  TCase c{.Thickness = 200, .Einbindetiefe = 80, .Anbauteil = 20, .UseLength = true};
  // The limit is inclusive: l120 needs exactly the 200 that are there, l150 needs 240 and drops
  // out.
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(l120, l999));
  // Only 0.01 below the 200 that l120 needs, so any tolerance in the comparison has to be smaller
  // than that.
  c.Thickness = 199.99;
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(l999));
  c.Thickness = 240;
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(l120, l150, l999));
  // The same in other units: 24 cm member, 8 cm embedment.
  EXPECT_EQ(Items(duebel->GetFilteredDuebelartikelList(nullptr, TLengthCustomValue(24, TLengthUnit::lu_cm),
                                                        TLengthCustomValue(8, TLengthUnit::lu_cm), LengthInMM(20),
                                                        LengthInMM(0), false, nullptr, true)),
            Expected(l120, l150, l999));
}

// For an internal thread the article length is compared with the embedment itself, and equality is
// enough: l100 passes at 100, l80 does not.
TEST(FilteredDuebelartikel, InternalThreadByThreadLength) {
  TCatalogue cat;
  auto* duebel = cat.Anchor(true, /*aIsInnengewinde=*/true);
  auto* l80 = cat.Article(80);
  auto* l100 = cat.Article(100);
  auto* l130 = cat.Article(130);
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({l80, l100, l130}));
  // Articles at least as long as the embedment; the fixture is not looked at.
  TCase c{.Einbindetiefe = 100, .Anbauteil = 500};
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(l100, l130));
  // hmin = GetHmin(l, 0) = 2 * l: 200 and 260.
  c.UseLength = true;
  c.Thickness = 200;
  // l130 needs 260 and is too much for 200. l80 would need only 160, but it is still out for being
  // shorter than the embedment.
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(l100));
}

// The articles are stored in another order than the expected one, so the sorting is tested along
// with the filters. The steps build on each other: Seismic stays on while UseLength is added.
TEST(FilteredDuebelartikel, MechanicalAnchorByFixtureSeismicLengthAndOrder) {
  TCatalogue cat;
  auto* duebel = cat.Anchor(false);
  // Stored tfix without MSU: tfix max is the stored tfix.
  auto* m1 = cat.Article(100, 10);
  auto* m2 = cat.Article(120, 30);
  auto* m3 = cat.Article(200.5, 50);
  auto* m4 = cat.Article(110, 30);
  auto* m5 = cat.Article(200, 40);
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({m1, m2, m3, m4, m5}));
  TCase c{.Einbindetiefe = 60, .Anbauteil = 20};
  // m1 takes only 10 mm; the rest by tfix, then length.
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(m4, m2, m5, m3));
  // Under seismic actions at most 200 mm long.
  c.Seismic = true;
  // The limit includes 200 itself: m5 with 200 stays, m3 with 200.5 goes.
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(m4, m2, m5));
  // hmin of an article with fixed embedment: hmin + tfix - fixture = 120 + tfix - 20.
  c.UseLength = true;
  c.Thickness = 130;
  // m2 and m4 need 120 + 30 - 20 = 130 and just fit. m5 needs 120 + 40 - 20 = 140 and is dropped.
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(m4, m2));
  // A washer counts against the stored tfix: 30 - 15 < 20 drops m2 and m4.
  c = TCase{.Einbindetiefe = 60, .Anbauteil = 20, .Scheibe = 15};
  // m5 has 40 - 15 = 25 and m3 has 50 - 15 = 35 left for the 20 mm fixture.
  EXPECT_EQ(Items(Filter(*duebel, c)), Expected(m5, m3));
}

// The filter answers with an empty list, not with nullptr, so callers can use the result without a
// null check.
TEST(FilteredDuebelartikel, NoArticlesOrNoFamilyYieldAnEmptyList) {
  TCatalogue cat;
  auto* duebel = cat.Anchor(true);
  EXPECT_TRUE(Filter(*duebel, TCase{})->IsEmpty());
  // Made without a group and therefore without a family. The kind of anchor is then unknown: it is
  // neither adhesive nor mechanical, so one predicate cannot stand for the negation of the other.
  auto* orphan = cat.Make<TTestDuebelEU>();
  auto* article = cat.Article(100);
  orphan->SetDuebelArtikel(ListOf<TDuebelartikelList>({article}));
  const auto result = Filter(*orphan, TCase{});
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->IsEmpty());
  EXPECT_FALSE(orphan->IsAdhesiveAnchor());
  EXPECT_FALSE(orphan->IsMechanicalAnchor());
  // Without a family no rule for hmin can be chosen, and the answer is 0.
  EXPECT_EQ(MM(orphan->GethminArticle(article, LengthInMM(100), LengthInMM(10), LengthInMM(80), LengthInMM(80))), 0);
  // Never the anchor's own list, even when no filter replaces it (a single cut-to-length
  // article of a bonded anchor).
  duebel->SetDuebelArtikel(ListOf<TDuebelartikelList>({cat.Article(999)}));
  const auto kept = Filter(*duebel, TCase{});
  EXPECT_EQ(Items(kept), Items(duebel->DuebelArtikel()));
  // Compares the list objects, not the entries: the contents are equal but the list is another
  // one, so a caller that sorts or shortens the result leaves the anchor's articles alone.
  EXPECT_NE(kept, duebel->DuebelArtikel());
}

// The kind of anchor picks the rule. A mechanical anchor with fixed embedment goes by the stored
// tfix; without a tfix, or with variable embedment, it goes by the article length. A bonded anchor
// asks GetHmin, which for the test anchor doubles the length it is given.
TEST(GethminArticle, ByKindOfAnchor) {
  TCatalogue cat;
  auto* mechanical = cat.Anchor(false);
  auto* fixedTfix = cat.Article(150, 20, 5);
  auto* noTfix = cat.Article(150, 0, 5);
  // Fixed embedment and a stored tfix: hmin + tfix - fixture = 100 + 20 - 10.
  auto result = mechanical->GethminArticle(fixedTfix, LengthInMM(100), LengthInMM(10), LengthInMM(80), LengthInMM(80));
  // StoredValue is the bare number in the internal unit, so 110 means something only once the unit
  // is known.
  EXPECT_EQ(result.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_DOUBLE_EQ(result.StoredValue(), 110);
  // No tfix: l - fixture - MSU + |hmin - hnom| = 150 - 10 - 5 + |100 - 80| = 155; hmin given in cm.
  EXPECT_DOUBLE_EQ(MM(mechanical->GethminArticle(noTfix, TLengthCustomValue(10, TLengthUnit::lu_cm), LengthInMM(10),
                                                 LengthInMM(80), LengthInMM(80))),
                   155);
  // A variable embedment depth takes the length rule also with a stored tfix.
  mechanical->SetHasVariableVerankerungstiefe(true);
  // The same article as in the first call: the flag alone moves the result from 110 to 150 - 10 -
  // 5 + 20 = 155.
  EXPECT_DOUBLE_EQ(
      MM(mechanical->GethminArticle(fixedTfix, LengthInMM(100), LengthInMM(10), LengthInMM(80), LengthInMM(80))), 155);

  // Bonded: GetHmin(l - MSU - fixture) = 2 * (150 - 5 - 10); cut-to-length articles need nothing.
  auto* bonded = cat.Anchor(true);
  // The 1 mm arguments do not enter the result; a bonded anchor uses only the article's length,
  // its MSU and the fixture.
  EXPECT_DOUBLE_EQ(MM(bonded->GethminArticle(noTfix, LengthInMM(1), LengthInMM(10), LengthInMM(1), LengthInMM(1))),
                   270);
  EXPECT_DOUBLE_EQ(
      MM(bonded->GethminArticle(cat.Article(999), LengthInMM(1), LengthInMM(10), LengthInMM(1), LengthInMM(1))), 0);
  // Internal thread: GetHmin(l) = 2 * 150.
  auto* innen = cat.Anchor(true, true);
  // Neither the MSU of 5 nor the fixture of 10 is taken off here, unlike for the bonded anchor
  // above.
  EXPECT_DOUBLE_EQ(MM(innen->GethminArticle(noTfix, LengthInMM(1), LengthInMM(10), LengthInMM(1), LengthInMM(1))), 300);
}

// The list asks the anchor for the hmin of each article and keeps those that the member thickness
// covers. At 110 the first article just passes and the second, with 130, does not.
TEST(DuebelartikelList, ByhminArticleNeedsAnAnchor) {
  TCatalogue cat;
  auto* mechanical = cat.Anchor(false);
  auto articles = ListOf<TDuebelartikelList>({cat.Article(150, 20), cat.Article(150, 40)});
  // 100 + tfix - 10: 110 and 130.
  EXPECT_EQ(articles->GetByhminArticle(mechanical, LengthInMM(110), LengthInMM(80), LengthInMM(10), LengthInMM(80),
                                       LengthInMM(100))
                ->Count(),
            1u);
  // An object of another class gives an empty list instead of an exception, even though 1000 mm
  // would be enough for both articles.
  TProduktpalette notAnAnchor;
  EXPECT_TRUE(articles
                  ->GetByhminArticle(&notAnAnchor, LengthInMM(1000), LengthInMM(80), LengthInMM(10), LengthInMM(80),
                                     LengthInMM(100))
                  ->IsEmpty());
}

namespace {

// The order of the members matters: cat has to exist before range and duebel are made from it, and
// it is destroyed after them.
struct TAccessoryCase : ::testing::Test {
  TCatalogue cat;
  TProduktpalette* range = cat.Make<TProduktpalette>();
  TTestDuebelEU* duebel = cat.Anchor(true);
  TMontageArten durchsteck{TMontageArt::maDurchsteck};
  TMontageArten vorsteck{TMontageArt::maVorsteck};

  // Accessories are judged against these two values. A misfit in the tests below differs in one of
  // them, the diameter or the installation.
  void SetUp() override {
    duebel->SetDurchmesser("M12");
    duebel->SetMontagearten(durchsteck);
  }
  // The range 10 to 14 takes in M12 but not M16 or M20, and durchsteck is the installation that
  // SetUp gives the anchor.
  TZubehoerArtikel* Fits(int id, TZubehoerartikelType typ = TZubehoerartikelType::zatReinigungsbuerste) {
    return cat.Accessory(id, 10, 14, range, typ, durchsteck);
  }
  // Fits the anchor like the others, so its type alone decides when it is left out.
  TZubehoerArtikel* FillingSet(int id) { return Fits(id, TZubehoerartikelType::zatVerfuellset); }
};

}  // namespace

TEST_F(TAccessoryCase, FamilyAndAnchorAccessoriesFitTheDiameterAndInstallation) {
  auto* familie = duebel->GetFamilie();
  auto* f1 = cat.Accessory(1, 8, 10, range);     // another diameter
  auto* f2 = cat.Accessory(2, 0, 0, range);      // every diameter
  auto* f3 = FillingSet(3);
  // Open to every diameter; only the installation vorsteck keeps it out.
  auto* f4 = cat.Accessory(4, 0, 0, range, TZubehoerartikelType::zatStatikmischer, vorsteck);
  for (auto* z : {f1, f2, f3, f4}) familie->AddZubehoerArtikel(z);
  auto* o1 = Fits(11);
  auto* o2 = cat.Accessory(12, 20, 30, range);
  auto* o3 = FillingSet(13);
  duebel->AddDuebelZubehoerArtikelList(ListOf<TZubehoerartikelList>({o1, o2, o3}));

  // The family's accessories that fit come first; the anchor's list repeats them, and the
  // ones the family filter dropped (f1, f4) and the anchor's own misfit (o2) stay out.
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, true)), Expected(f2, f3, o1, o3));
  // Outside concrete the anchor's filling sets stay out; the family's are not filtered.
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, false)), Expected(f2, f3, o1));
}

// The family offers nothing here, so the result starts with the anchor's own accessories. The same
// conditions still hold: o2 fails on the diameter, o4 on the installation, and o3 outside
// concrete.
TEST_F(TAccessoryCase, AnchorAccessoriesTakenOverWholeAreFilteredToo) {
  auto* o1 = Fits(11);
  auto* o2 = cat.Accessory(12, 20, 30, range);
  auto* o3 = FillingSet(13);
  auto* o4 = cat.Accessory(14, 0, 0, range, TZubehoerartikelType::zatStatikmischer, vorsteck);
  auto* special = Fits(15);
  duebel->SetSpezialZubehoerartikel(ListOf<TZubehoerartikelList>({special}));
  duebel->AddDuebelZubehoerArtikelList(ListOf<TZubehoerartikelList>({o1, o2, o3, o4}));
  // The special accessory leads although it has the highest id, so the result is not ordered by
  // id.
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, true)), Expected(special, o1, o3));
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, false)), Expected(special, o1));
}

// The way leads from the anchor to its rod, then to the rod's entry for the anchor's diameter, and
// from there to the accessories. The mortar family matters only when the result already holds
// something.
TEST_F(TAccessoryCase, RodAccessoriesOfTheFirstRod) {
  auto* mortar = cat.Make<TMoertelFamilie>();
  duebel->SetMoertelFamilie(mortar);
  auto* rod = cat.Make<TAnkerstange>();
  auto* m12 = cat.Make<TAnkerstangeDurchmesser>();
  m12->SetDurchmesser("M12");
  rod->Durchmesser()->Add(m12);
  duebel->SetAnkerstangen(ListOf<TAnkerstangeList>({rod}));
  auto* r1 = Fits(21);
  auto* r2 = Fits(22);
  auto* r3 = FillingSet(23);
  auto* r4 = cat.Accessory(24, 16, 20, range);  // another diameter
  for (auto* z : {r1, r2, r3, r4}) m12->AddZubehoerArtikel(z);
  // r2 is left out on purpose of the comparison: it appears when the rod's list is taken as it is
  // and is missing when the mortar family decides.
  for (auto* z : {r1, r3}) mortar->AddZubehoerArtikel(z);

  // Nothing before: the rod's accessories for the diameter, filling sets only in concrete.
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, true)), Expected(r1, r2, r3));
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, false)), Expected(r1, r2));

  // With accessories already chosen, only those the mortar family offers are merged in.
  auto* f2 = cat.Accessory(2, 0, 0, range);
  duebel->GetFamilie()->AddZubehoerArtikel(f2);
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, true)), Expected(f2, r1, r3));
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, false)), Expected(f2, r1));

  // No mortar family: nothing is merged from the rod.
  duebel->SetMoertelFamilie(nullptr);
  // The rod still has r1 to r3, but with f2 already chosen and no mortar family to offer them they
  // stay out.
  EXPECT_EQ(Items(duebel->GetFilteredZubehoerList(range, true)), Expected(f2));

  // A rod without the anchor's diameter adds nothing, and the result is never nullptr.
  duebel->GetFamilie()->RemoveZubehoerArtikel(f2);
  duebel->SetDurchmesser("M16");
  const auto none = duebel->GetFilteredZubehoerList(range, true);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->IsEmpty());
}

// The filling set covers diameters 10 to 14: M12 finds its 6 mm, M20 finds no set.
TEST_F(TAccessoryCase, FillingWasherThickness) {
  auto* set = FillingSet(3);
  set->SetScheibenDicke(6);
  duebel->GetFamilie()->AddZubehoerArtikel(set);
  EXPECT_DOUBLE_EQ(MM(duebel->GetScheibenDicke(range, true, true)), 6);
  EXPECT_EQ(duebel->GetScheibenDicke(range, true, true).InternalUnit(), TLengthUnit::lu_mm);
  // The family still holds the set; the second argument alone brings the thickness down to 0.
  EXPECT_DOUBLE_EQ(MM(duebel->GetScheibenDicke(range, false, true)), 0);
  // No filling set for the diameter: 0.
  duebel->SetDurchmesser("M20");
  EXPECT_DOUBLE_EQ(MM(duebel->GetScheibenDicke(range, true, true)), 0);
}

// Pictures are looked up at the head form, then the group, then the family, and the first place
// with a picture of the wanted role wins. The test fills these places from last to first, so each
// new picture takes over from the one before.
TEST(CustomDuebel, PicturesFromHeadFormGroupOrFamily) {
  TCatalogue cat;
  auto* duebel = cat.Anchor(true);
  auto picture = [&](TBildType typ, TMaterialType material = TMaterialType::matOther) {
    auto* b = cat.Make<TBild>();
    b->SetBildTyp(typ);
    b->SetMaterial(material);
    return b;
  };
  auto* familyPicture = picture(TBildType::btDuebel);
  duebel->GetFamilie()->AddBild(familyPicture);
  EXPECT_EQ(duebel->GetFirstBild(nullptr, TBildType::btDuebel), familyPicture);
  // No match gives nullptr here, not an empty list, so callers must check the result before using
  // it.
  EXPECT_EQ(duebel->GetFirstBildList(nullptr, TBildType::btMontage), nullptr);
  EXPECT_EQ(duebel->GetBild(nullptr, TBildType::btMontage), nullptr);

  auto* groupPicture = picture(TBildType::btDuebel);
  duebel->Gruppe()->AddBild(groupPicture);
  EXPECT_EQ(duebel->GetFirstBild(nullptr, TBildType::btDuebel), groupPicture);

  auto* k1 = cat.Make<TDuebelKopfform>();
  k1->SetID(1);
  auto* k2 = cat.Make<TDuebelKopfform>();
  k2->SetID(2);
  auto* k1Picture = picture(TBildType::btDuebel);
  k1->AddBild(k1Picture);
  auto* k2Plain = picture(TBildType::btDuebel);
  auto* k2Stainless = picture(TBildType::btDuebel, TMaterialType::matR);
  k2->AddBild(k2Plain);
  k2->AddBild(k2Stainless);
  duebel->SetDuebelKopfformen(ListOf<TDuebelKopfformList>({k1, k2}));
  // Without a given head form: the first head form's pictures.
  EXPECT_EQ(duebel->GetFirstBild(nullptr, TBildType::btDuebel), k1Picture);
  // A given head form of the anchor: its pictures, the one of the anchor's material first.
  EXPECT_EQ(duebel->GetFirstBild(k2, TBildType::btDuebel), k2Plain);
  duebel->SetMaterial(TMaterialType::matR);
  // k2Plain was added first, yet the picture with the anchor's own material is preferred.
  EXPECT_EQ(duebel->GetBild(k2, TBildType::btDuebel), k2Stainless);
  duebel->SetMaterial(TMaterialType::matHCR);
  // No picture has matHCR. The stainless one for matR is not taken as a near match; the plain one
  // is.
  EXPECT_EQ(duebel->GetBild(k2, TBildType::btDuebel), k2Plain);
  // A head form that is not the anchor's counts as none.
  TDuebelKopfform foreign;
  foreign.SetID(99);
  // Holds a picture of the wanted role, so k2Plain would be returned if this head form were
  // accepted.
  foreign.AddBild(k2Plain);
  EXPECT_EQ(duebel->GetFirstBild(&foreign, TBildType::btDuebel), k1Picture);
  // Head forms without a picture of the role fall through to the group.
  EXPECT_EQ(duebel->GetFirstBild(k2, TBildType::btAuswahl), nullptr);
  auto* groupSelection = picture(TBildType::btAuswahl);
  duebel->Gruppe()->AddBild(groupSelection);
  EXPECT_EQ(duebel->GetFirstBild(k2, TBildType::btAuswahl), groupSelection);
}

// The parts are joined with " + ": mortar, then the group's translated name with the diameter,
// then the sleeve. The short name uses the family instead of the group and leaves out the
// diameter. A text passed in replaces the group or family name but not the other parts.
TEST(CustomDuebelEU, DisplayNames) {
  TCatalogue cat;
  auto* duebel = cat.Anchor(true);
  duebel->Gruppe()->SetName("Group");
  duebel->Gruppe()->SetNameTranslated("Gruppe");
  duebel->GetFamilie()->SetName("Family");
  duebel->GetFamilie()->SetNameTranslated("Familie");
  duebel->SetDurchmesser("M12");
  EXPECT_EQ(duebel->GetName(""), "Gruppe M12");
  EXPECT_EQ(duebel->GetName("Rod"), "Rod M12");
  EXPECT_EQ(duebel->GetShortName(""), "Familie");

  auto* mortar = cat.Make<TMoertelFamilie>();
  mortar->SetName("VM 100");
  duebel->SetMoertelFamilie(mortar);
  auto* sleeve = cat.Make<TSiebhuelse>();
  // A sleeve named "-" counts as none and adds no part to the name.
  sleeve->SetName("-");
  duebel->SetSiebhuelse(sleeve);
  EXPECT_EQ(duebel->GetName(""), "VM 100 + Gruppe M12");
  mortar->SetDisplayName("VM 100 Pro");
  sleeve->SetName("SH 16x85");
  EXPECT_EQ(duebel->GetName(""), "VM 100 Pro + Gruppe M12 + SH 16x85");
  // The short name takes the mortar family's name, not its display name.
  EXPECT_EQ(duebel->GetShortName("Rod"), "VM 100 + Rod + SH 16x85");

  // Without group or family the names lack only those parts.
  TTestDuebelEU orphan;
  orphan.SetDurchmesser("M8");
  // The space before the diameter remains even when the name in front of it is empty.
  EXPECT_EQ(orphan.GetName(""), " M8");
  EXPECT_EQ(orphan.GetShortName(""), "");
}

// SetGruppe and SetFamilie keep both directions in step: the new owner's list gains the entry and
// the former owner's list loses it.
TEST(CustomDuebel, GroupAndFamilyLinks) {
  TCatalogue cat;
  auto* g1 = cat.Make<TGruppe>();
  auto* g2 = cat.Make<TGruppe>();
  auto* duebel = cat.Make<TTestDuebelEU>();
  duebel->SetGruppe(g1);
  // Setting the same group again must not enter the anchor twice.
  duebel->SetGruppe(g1);
  EXPECT_EQ(g1->DuebelList()->Count(), 1u);
  duebel->SetGruppe(g2);
  EXPECT_TRUE(g1->DuebelList()->IsEmpty());
  EXPECT_EQ(Items(g2->DuebelList()), Expected(duebel));
  duebel->SetGruppe(nullptr);
  EXPECT_TRUE(g2->DuebelList()->IsEmpty());
  // Family and product ranges are reached through the group, so both are gone once the anchor has
  // none.
  EXPECT_EQ(duebel->GetFamilie(), nullptr);
  EXPECT_EQ(duebel->GetProduktpaletten(), nullptr);

  auto* f1 = cat.Make<TFamilie>();
  auto* f2 = cat.Make<TFamilie>();
  g1->SetFamilie(f1);
  g1->SetFamilie(f2);
  EXPECT_TRUE(f1->Gruppen()->IsEmpty());
  EXPECT_EQ(Items(f2->Gruppen()), Expected(g1));
  EXPECT_FALSE(g1->IsVerbund());
  // The group reads the flag from its family: setting it on f2 alone changes the answer of g1 and,
  // once linked, of the anchor.
  f2->SetIsVerbund(true);
  EXPECT_TRUE(g1->IsVerbund());
  duebel->SetGruppe(g1);
  EXPECT_EQ(duebel->GetFamilie(), f2);
  EXPECT_TRUE(duebel->IsVerbund());
  EXPECT_TRUE(duebel->IsAdhesiveAnchor());
  EXPECT_FALSE(duebel->IsMechanicalAnchor());
}

TEST(Familie, ProductRangesAndNames) {
  TFamilie familie;
  familie.SetName("VBA");
  // Without a translation the plain name is returned; setting one later leaves Name as it was.
  EXPECT_EQ(familie.NameTranslated(), "VBA");
  familie.SetNameTranslated("VBA (en)");
  EXPECT_EQ(familie.Name(), "VBA");
  TProduktpalette a, b;
  familie.AddProduktpalette(&a, 3, true);
  familie.AddProduktpalette(&b, 1, false);
  // The refused second entry must leave the first untouched: the order stays 3, not 5, and the
  // flag stays true.
  EXPECT_THROW(familie.AddProduktpalette(&a, 5, false), EListError);
  EXPECT_EQ(familie.Produktpaletten()->Count(), 2u);
  EXPECT_EQ(familie.Sortorder().at(&a), 3);
  EXPECT_TRUE(familie.GetUseForAutoCalculation(&a));
  EXPECT_FALSE(familie.GetUseForAutoCalculation(&b));
  TProduktpalette never;
  // A range that was not added answers false instead of throwing.
  EXPECT_FALSE(familie.GetUseForAutoCalculation(&never));
  familie.RemoveProduktpalette(&a);
  EXPECT_EQ(familie.Produktpaletten()->Count(), 1u);
  // Sortorder is kept by range pointer beside the list, so removal has to clear both.
  EXPECT_EQ(familie.Sortorder().count(&a), 0u);
  familie.ClearProduktpaletten();
  EXPECT_TRUE(familie.Produktpaletten()->IsEmpty());
}

// Two kinds of lists are involved: the article list itself is shared with the source, while the
// base material strengths and the partner anchors are copied entry by entry into lists that the
// target keeps.
TEST(CustomDuebelEU, AssignIsAShallowCopy) {
  TCatalogue cat;
  auto* source = cat.Anchor(true);
  source->SetBezeichnung("VAR");
  source->SetDurchmesser("M16");
  source->Sethnom("hef + 10");
  source->SetdfVorsteck(18);
  source->SetdfDurchsteck(20);
  source->SetNutzungsdauer(TNutzungsdauer::nd100Jahre);
  source->SetGUID(*core::TryStringToGUID("{8A1F2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D}"));
  auto articles = ListOf<TDuebelartikelList>({cat.Article(100)});
  source->SetDuebelArtikel(articles);
  auto* familyAccessory = cat.Accessory(1, 0, 0, nullptr);
  source->GetFamilie()->AddZubehoerArtikel(familyAccessory);
  auto* strength = cat.Make<TDBBaseMaterialStrength>();
  source->BaseMaterialStrengths()->Add(strength);
  auto* partner = cat.Make<TTestDuebelEU>();
  source->PartnerDuebelVerankerungstiefe()->Add(partner);

  TTestDuebelEU copy;
  // An entry the target had before; it must be gone after Assign.
  copy.BaseMaterialStrengths()->Add(cat.Make<TDBBaseMaterialStrength>());
  const auto ownStrengths = copy.BaseMaterialStrengths();
  copy.Assign(*source);
  copy.Assign(*source);
  EXPECT_EQ(copy.Bezeichnung(), "VAR");
  EXPECT_EQ(copy.Durchmesser(), "M16");
  EXPECT_EQ(copy.hnom(), "hef + 10");
  EXPECT_EQ(copy.GetdfVorsteck(), 18);
  EXPECT_EQ(copy.GetdfDurchsteck(), 20);
  EXPECT_EQ(copy.Nutzungsdauer(), TNutzungsdauer::nd100Jahre);
  EXPECT_EQ(copy.GUID(), source->GUID());
  EXPECT_EQ(copy.DuebelArtikel(), articles);  // shared
  // The copy points to the group without being entered in the group's list, so the two directions
  // differ here, unlike after SetGruppe.
  EXPECT_EQ(copy.Gruppe(), source->Gruppe());
  EXPECT_EQ(source->Gruppe()->DuebelList()->Count(), 1u);  // the copy is no member
  // Own list objects, emptied and refilled: the entry of the second Assign is there once.
  EXPECT_EQ(copy.BaseMaterialStrengths(), ownStrengths);
  EXPECT_EQ(Items(copy.BaseMaterialStrengths()), Expected(strength));
  EXPECT_EQ(Items(copy.PartnerDuebelVerankerungstiefe()), Expected(partner));
  // Emptying the target's list before reading the source would lose the entry here, as both are
  // the same object.
  copy.Assign(copy);
  EXPECT_EQ(Items(copy.BaseMaterialStrengths()), Expected(strength));
}

// Entries are shared, list objects are not: adding to the target's list later does not change the
// source.
TEST(Ankerstange, AssignReplacesTheListEntries) {
  TCatalogue cat;
  TAnkerstange source;
  source.SetName("VAR M12x160 gvz");
  source.SetMaterial(TMaterialType::matR);
  source.Bilder()->Add(cat.Make<TBild>());
  source.Durchmesser()->Add(cat.Make<TAnkerstangeDurchmesser>());
  source.Produktpaletten()->Add(cat.Make<TProduktpalette>());
  TAnkerstange target;
  // With this picture in place, a copy that only appended would end with 1 + 1 + 1 = 3 entries
  // after two runs instead of one.
  target.Bilder()->Add(cat.Make<TBild>());
  target.Assign(source);
  target.Assign(source);
  EXPECT_EQ(target.Name(), "VAR M12x160 gvz");
  EXPECT_EQ(target.Material(), TMaterialType::matR);
  EXPECT_EQ(Items(target.Bilder()), Items(source.Bilder()));
  EXPECT_EQ(Items(target.Durchmesser()), Items(source.Durchmesser()));
  EXPECT_EQ(Items(target.Produktpaletten()), Items(source.Produktpaletten()));
  EXPECT_NE(target.Bilder(), source.Bilder());
  // A target without a range list stays without one.
  target.SetProduktpaletten(nullptr);
  target.Assign(source);
  EXPECT_EQ(target.Produktpaletten(), nullptr);
}

TEST(DuebelClassRegistry, CreatesByClassAndName) {
  auto& registry = TDuebelClassRegistry::Instance();
  // Creating by type and by name both rest on this registration, so it has to come first.
  registry.Register<TTestDuebelEU>("TTestDuebelEU");
  auto duebel = registry.Create(typeid(TTestDuebelEU));
  EXPECT_NE(dynamic_cast<TTestDuebelEU*>(duebel.get()), nullptr);
  EXPECT_NE(dynamic_cast<TTestDuebelEU*>(registry.Create("TTestDuebelEU").get()), nullptr);
  EXPECT_EQ(registry.ClassName(typeid(TTestDuebelEU)), "TTestDuebelEU");
  // Starts from an existing object and must give its actual class, not the base class it is held
  // by.
  EXPECT_NE(dynamic_cast<TTestDuebelEU*>(duebel->CreateSameClass().get()), nullptr);
  // Written out with try because the message is compared too; FAIL reports the case where nothing
  // is thrown.
  try {
    registry.Create("TNoSuchDuebel");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_STREQ(e.what(), "Class TNoSuchDuebel not found");
  }
  // The lookup goes by the exact type: registering the test class does not make this one known.
  EXPECT_THROW(registry.Create(typeid(TCustomDuebelEU)), EClassNotFound);
}
