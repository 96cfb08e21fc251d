/*
 * Exercises the product records through their public calls: fixture thickness limits, profile
 * names, links between families and articles, lists of ranges, pictures and accessories, and
 * starting values. Each test builds its own records as local objects and passes their addresses to
 * one another, so no test depends on another. The link tests read the far side after each change,
 * because one call has to update both records. The tests for refused or ignored input check that
 * what was stored before is still there.
 */
#include "model/records/product_records.h"

#include <gtest/gtest.h>

#include <memory>

using namespace model;

namespace {

// The three doubles stand in the order l, MSU, tfix, so a swapped pair still compiles. Case lists
// its first members in the same order.
std::unique_ptr<TDuebelArtikel> Article(double l, double msu, double tfix) {
  auto a = std::make_unique<TDuebelArtikel>();
  a->Setl(l);
  a->SetMSU(msu);
  a->Settfix(tfix);
  return a;
}

}  // namespace

TEST(DuebelArtikel, TfixmaxFromLengthOrStoredValue) {
  // The length decides only when l and hef are both positive and either MSU is set or no tfix is
  // stored. In the other rows the stored tfix comes back unchanged.
  struct Case {
    double l, msu, tfix, hef, expected;
  } cases[] = {
      {120, 0, 0, 80, 40},   // no stored tfix: 120 - 80 - 0
      {120, 0, 25, 80, 25},  // stored tfix and no MSU: the stored value wins
      {120, 5, 25, 80, 35},  // MSU set: 120 - 80 - 5
      {120, 5, 25, 0, 25},   // depth not positive
      {0, 5, 25, 80, 25},    // length not positive
  };
  for (const Case& c : cases) {
    // The rows have no names, so a failure prints their inputs instead.
    SCOPED_TRACE(testing::Message() << c.l << " " << c.msu << " " << c.tfix << " " << c.hef);
    EXPECT_DOUBLE_EQ(Article(c.l, c.msu, c.tfix)->GetTfixmax(c.hef), c.expected);
  }
  // The two-argument form uses the given length: 150 - 80 - 5.
  EXPECT_DOUBLE_EQ(Article(120, 5, 25)->GetTfixmax(80, 150), 65);
}

TEST(DuebelArtikel, TfixmaxWithWasher) {
  // Variable embedment depth: always from the length, 100 - 80 - 0 - 5.
  EXPECT_DOUBLE_EQ(Article(100, 0, 30)->GetTfixmax_WithWasher(80, 5, true), 15);
  // With the flag set, a stored tfix of 0 gives the same 15 as the stored 30 above, so the stored
  // value plays no part.
  EXPECT_DOUBLE_EQ(Article(100, 0, 0)->GetTfixmax_WithWasher(80, 5, true), 15);
  // Fixed depth and a stored tfix without MSU: 30 - 5.
  EXPECT_DOUBLE_EQ(Article(100, 0, 30)->GetTfixmax_WithWasher(80, 5, false), 25);
  // Fixed depth, MSU set: 100 - 80 - 2 - 5.
  EXPECT_DOUBLE_EQ(Article(100, 2, 30)->GetTfixmax_WithWasher(80, 5, false), 13);
}

TEST(DuebelArtikel, IsPossibleUpToTolerance) {
  auto a = Article(120, 0, 0);  // maximum 40 at hef 80
  // This is about 4e-12 over the maximum of 40 and must pass as rounding noise, while 40.001 below
  // is a real excess and must not.
  EXPECT_TRUE(a->IsPossible(40.0 * (1 + 1e-13), 80));
  EXPECT_TRUE(a->IsPossible(39, 80));
  EXPECT_FALSE(a->IsPossible(40.001, 80));
}

TEST(DBProfil, NameByKind) {
  TDBProfil p;
  EXPECT_EQ(p.ID(), 0);
  // The stored name is only the size. The caller's prefix goes in front exactly as given, blank
  // included, for ptHEB; ptRohr drops the prefix and ptCustom yields no text at all.
  p.SetName("200");
  p.SetTyp(TProfilType::ptHEB);
  EXPECT_EQ(p.GetName("HEB "), "HEB 200");
  EXPECT_EQ(p.GetName("HEB"), "HEB200");
  p.SetTyp(TProfilType::ptRohr);
  EXPECT_EQ(p.GetName("HEB "), "200");
  p.SetTyp(TProfilType::ptCustom);
  EXPECT_EQ(p.GetName("HEB "), "");

  TDBProfil copy;
  p.SetID(9);
  p.Setey(1.5);
  copy.Assign(p);
  EXPECT_EQ(copy.ID(), 9);
  EXPECT_EQ(copy.Typ(), TProfilType::ptCustom);
  EXPECT_EQ(copy.Name(), "200");
  EXPECT_DOUBLE_EQ(copy.ey(), 1.5);
  TBild other;
  other.SetID(3);
  copy.Assign(other);  // another class: only the ID
  EXPECT_EQ(copy.ID(), 3);
  EXPECT_EQ(copy.Name(), "200");
}

TEST(ProductRecords, BackReferencesStayInStep) {
  TMoertelFamilie a, b;
  TMoertelArtikel cartridge;
  cartridge.SetMoertelFamilie(&a);
  // Setting the same family again must not enter the article twice.
  cartridge.SetMoertelFamilie(&a);
  EXPECT_EQ(a.MoertelArtikel()->Count(), 1u);
  // Moving to another family has to take the article out of the old list as well as enter it in
  // the new one.
  cartridge.SetMoertelFamilie(&b);
  EXPECT_TRUE(a.MoertelArtikel()->IsEmpty());
  EXPECT_EQ(b.MoertelArtikel()->Count(), 1u);
  cartridge.SetMoertelFamilie(nullptr);
  EXPECT_TRUE(b.MoertelArtikel()->IsEmpty());

  TSchraubenFamilie s1, s2;
  TSchraubenArtikel screw;
  screw.SetSchraubenFamilie(&s1);
  screw.SetSchraubenFamilie(&s2);
  EXPECT_TRUE(s1.SchraubenArtikel()->IsEmpty());
  EXPECT_EQ(s2.SchraubenArtikel()->First(), &screw);
}

TEST(ProductRecords, DuplicateRangeChangesNothingAndRaises) {
  TProduktpalette europe, asia;
  TMoertelFamilie family;
  family.AddProduktpalette(&europe, 3, true);
  // A null range is ignored, so the count below stays at 1.
  family.AddProduktpalette(nullptr, 1, true);
  EXPECT_THROW(family.AddProduktpalette(&europe, 7, false), EListError);
  EXPECT_EQ(family.Produktpaletten()->Count(), 1u);
  EXPECT_EQ(family.GetSortOrder(&europe), 3);
  EXPECT_TRUE(family.GetUseForAutoCalculation(&europe));
  EXPECT_FALSE(family.GetUseForAutoCalculation(&asia));

  TDuebelKopfform head;
  head.AddProduktpalette(&europe, 1);
  // EXPECT_THROW checks only the type, so the message needs a try block; FAIL ends the test if
  // nothing is thrown.
  try {
    head.AddProduktpalette(&europe, 2);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Duplicates not allowed");
  }
  EXPECT_EQ(head.Produktpaletten()->Count(), 1u);
  EXPECT_EQ(head.GetSortOrder(&europe), 1);

  family.RemoveProduktpalette(&europe);
  EXPECT_TRUE(family.Produktpaletten()->IsEmpty());
  // The sort order is an optional: a range that is not listed has none, rather than 0.
  EXPECT_FALSE(family.GetSortOrder(&europe).has_value());
  family.AddProduktpalette(&europe, 4, false);  // allowed again after removal
  family.ClearProduktpaletten();
  EXPECT_TRUE(family.Sortorder().empty());
}

TEST(ProductRecords, SiebhuelseAssignReplacesTheLists) {
  TArtikel article;
  TBild picture;
  TProduktpalette range;
  TSiebhuelse source, target;
  source.SetName("SH 16x85");
  source.SetLaenge(85);
  source.Artikel()->Add(&article);
  source.Bilder()->Add(&picture);
  source.Produktpaletten()->Add(&range);

  target.Assign(source);
  // The second Assign would raise each count to 2 if the lists were added to instead of replaced.
  target.Assign(source);
  EXPECT_EQ(target.Name(), "SH 16x85");
  EXPECT_DOUBLE_EQ(target.Laenge(), 85);
  EXPECT_EQ(target.Artikel()->Count(), 1u);
  EXPECT_EQ(target.Bilder()->Count(), 1u);
  EXPECT_EQ(target.Produktpaletten()->Count(), 1u);
  EXPECT_EQ(target.Bild(), &picture);
}

TEST(ProductRecords, PictureReadersAndFillingSet) {
  TBild anchor, mounting, selection;
  mounting.SetBildTyp(TBildType::btMontage);
  selection.SetBildTyp(TBildType::btAuswahl);
  TDuebelKopfform head;
  EXPECT_EQ(head.Bild(), nullptr);
  head.AddBild(&selection);
  head.AddBild(&mounting);
  head.AddBild(nullptr);
  // The default kind is btDuebel. Added last and still returned by Bild(), this picture shows that
  // the kind decides and not the position.
  head.AddBild(&anchor);
  EXPECT_EQ(head.Bilder()->Count(), 3u);
  EXPECT_EQ(head.Bild(), &anchor);
  EXPECT_EQ(head.Montagebild(), &mounting);
  EXPECT_EQ(head.BildKopf(), &selection);
  head.SetTyp(THeadVersions::hv_H);
  EXPECT_TRUE(head.IsHutmutter());

  TMoertelFamilie family;
  EXPECT_FALSE(family.HasVerfuellSet());
  TZubehoerArtikel brush, set;
  set.SetZubehoerTyp(TZubehoerartikelType::zatVerfuellset);
  family.AddZubehoerArtikel(&brush);
  // An accessory of the default type does not count as a filling set.
  EXPECT_FALSE(family.HasVerfuellSet());
  family.AddZubehoerArtikel(&set);
  EXPECT_TRUE(family.HasVerfuellSet());
}

TEST(ProductRecords, ConstructorDefaults) {
  // Pictures and mortar families start at -1, the other records here at 0.
  EXPECT_EQ(TBild().ID(), -1);
  EXPECT_EQ(TBild().BildTyp(), TBildType::btDuebel);
  EXPECT_EQ(TBild().Material(), TMaterialType::matOther);
  EXPECT_TRUE(TBild().Image().empty());
  EXPECT_EQ(TArtikel().ID(), 0);
  EXPECT_EQ(TDuebelArtikel().ID(), 0);
  EXPECT_EQ(TSiebhuelse().ID(), 0);
  EXPECT_EQ(TMoertelFamilie().ID(), -1);
  EXPECT_EQ(TSchraubenArtikel().Material(), TMaterialType::matOther);
}
