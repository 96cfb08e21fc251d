/*
 * Tests the queries of anchor lists and of the lists beside them: collecting related records,
 * filters, lookups, sorts and the matching of drilling and cleaning types, plus Assign for the
 * seismic and fire records. The anchor list tests share a fixture with four anchors, two groups
 * and one family, attach further records and compare the results in order. Collected records
 * appear once, in the order in which the list's anchors lead to them.
 */
#include "model/anchors/duebel_list.h"

#include <gtest/gtest.h>

#include "model/anchors/ankerstange.h"
#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/seismic_beton_ec.h"
#include "model/tests/anchor_test_support.h"

using namespace model;
using namespace model::testing;

namespace {

// a and c belong to g1, b to g2, and both groups to f1; orphan has no group. cat comes first
// because the other members are made from it while the fixture is constructed.
struct TAnchors : ::testing::Test {
  TCatalogue cat;
  TGruppe* g1 = cat.Make<TGruppe>();
  TGruppe* g2 = cat.Make<TGruppe>();
  TFamilie* f1 = cat.Make<TFamilie>();
  TTestDuebelEU* a = cat.Make<TTestDuebelEU>();
  TTestDuebelEU* b = cat.Make<TTestDuebelEU>();
  TTestDuebelEU* c = cat.Make<TTestDuebelEU>();
  TTestDuebelEU* orphan = cat.Make<TTestDuebelEU>();
  TDuebelList<TCustomDuebel> list;

  void SetUp() override {
    g1->SetFamilie(f1);
    g2->SetFamilie(f1);
    a->SetGruppe(g1);
    b->SetGruppe(g2);
    c->SetGruppe(g1);
    // The groups alternate in this order, and orphan is included so that the queries also meet an
    // anchor without group and family.
    for (auto* d : {a, b, c, orphan}) list.Add(d);
  }
};

}  // namespace

TEST_F(TAnchors, RelatedRecordsOnceInOrderOfFirstOccurrence) {
  EXPECT_EQ(Items(list.GetGruppen()), Expected(g1, g2));
  // Reached through both groups but listed once.
  EXPECT_EQ(Items(list.GetFamilien()), Expected(f1));

  auto* m1 = cat.Make<TMoertelFamilie>();
  auto* m2 = cat.Make<TMoertelFamilie>();
  b->SetMoertelFamilie(m2);
  c->SetMoertelFamilie(m1);
  a->SetMoertelFamilie(m2);
  // The order of the list counts, not that of the calls above: a and b lead to m2 before c leads
  // to m1.
  EXPECT_EQ(Items(list.GetMoertelfamilien()), Expected(m2, m1));

  auto* s1 = cat.Make<TSiebhuelse>();
  c->SetSiebhuelse(s1);
  b->SetSiebhuelse(s1);
  EXPECT_EQ(Items(list.GetSiebhuelsen()), Expected(s1));

  auto* sf1 = cat.Make<TSchraubenFamilie>();
  auto* sf2 = cat.Make<TSchraubenFamilie>();
  a->SetSchraubenFamilien(ListOf<TSchraubenfamilieList>({sf2}));
  c->SetSchraubenFamilien(ListOf<TSchraubenfamilieList>({sf1, sf2}));
  // a yields sf2 first; c then adds sf1, and its sf2 is already there.
  EXPECT_EQ(Items(list.GetSchraubenFamilien()), Expected(sf2, sf1));
  // The group collects from its own anchors, a and c, and comes to the same order.
  EXPECT_EQ(Items(g1->SchraubenFamilien()), Expected(sf2, sf1));
}

TEST_F(TAnchors, HeadFormsWithAndWithoutTheStandardFlag) {
  auto head = [&](bool aStandard) {
    auto* k = cat.Make<TDuebelKopfform>();
    k->SetIsStandard(aStandard);
    return k;
  };
  auto* h1 = head(true);
  auto* h2 = head(false);
  auto* h3 = head(true);
  a->SetDuebelKopfformen(ListOf<TDuebelKopfformList>({h1, h2}));
  b->SetDuebelKopfformen(ListOf<TDuebelKopfformList>({h2, h3}));
  // Without an argument the flag is ignored; true and false each select one side. h2 hangs on both
  // a and b and is listed once.
  EXPECT_EQ(Items(list.GetDuebelkopfformen()), Expected(h1, h2, h3));
  EXPECT_EQ(Items(list.GetDuebelkopfformen(true)), Expected(h1, h3));
  EXPECT_EQ(Items(list.GetDuebelkopfformen(false)), Expected(h2));
  EXPECT_EQ(Items(list.GetDuebelByDuebelkopfform(h2)), Expected(a, b));
  EXPECT_EQ(Items(list.GetDuebelByDuebelkopfform(h3)), Expected(b));
  // Through the groups: g1 holds a and c, g2 holds b.
  auto groups = ListOf<TGruppeList>({g2, g1});
  // The order of the groups leads: g2 comes first with h2 and h3 from b, then g1 adds only h1 from
  // a.
  EXPECT_EQ(Items(groups->GetDuebelKopfformList()), Expected(h2, h3, h1));
}

// Two filters with similar names look at different flags: one at the anchor's own, the other at
// those of its group and mortar family.
TEST_F(TAnchors, SupervisorProgrammeAndVisibilityFilters) {
  a->SetSupervisorOnly(true);
  g2->SetIsSupervisor(true);
  auto* mortar = cat.Make<TMoertelFamilie>();
  mortar->SetIsSupervisor(true);
  c->SetMoertelFamilie(mortar);
  EXPECT_EQ(Items(list.GetDuebelByNotSupervisorOnly()), Expected(b, c, orphan));
  // The anchor's own flag does not count here: a stays.
  EXPECT_EQ(Items(list.GetDuebelByNotSupervisor()), Expected(a, orphan));

  auto programmes = std::make_shared<TProgramList>();
  programmes->Add("AnchorStudio");
  b->SetProgrammeignungen(programmes);
  // Anchors without a programme list do not match, and the name is compared with regard to case.
  EXPECT_EQ(Items(list.GetDuebelByProgrammeignung("AnchorStudio")), Expected(b));
  EXPECT_TRUE(list.GetDuebelByProgrammeignung("anchorstudio")->IsEmpty());

  c->SetVisible(true);
  // Only c was set visible, so an anchor is not visible by default.
  EXPECT_EQ(Items(list.GetVisible()), Expected(c));
  EXPECT_EQ(Items(list.Where([&](const TCustomDuebel* d) { return d != b; })), Expected(a, c, orphan));
}

TEST_F(TAnchors, LookupByIDAndEmptyLists) {
  b->SetID(7);
  c->SetID(7);
  // b and c share the ID 7; the first in the list is returned.
  EXPECT_EQ(list.GetDuebelByID(7), b);
  EXPECT_EQ(list.GetDuebelByID(8), nullptr);

  TDuebelList<TCustomDuebelEU> empty;
  // A lookup of one anchor on an empty list gives nullptr, while the queries below give empty
  // lists.
  EXPECT_EQ(empty.GetDuebelByID(-1), nullptr);
  EXPECT_TRUE(empty.GetGruppen()->IsEmpty());
  EXPECT_TRUE(empty.GetFamilien()->IsEmpty());
  EXPECT_TRUE(empty.GetDuebelkopfformen()->IsEmpty());
  EXPECT_TRUE(empty.GetMoertelfamilien()->IsEmpty());
  EXPECT_TRUE(empty.GetSchraubenFamilien()->IsEmpty());
  EXPECT_TRUE(empty.GetSiebhuelsen()->IsEmpty());
  EXPECT_TRUE(empty.GetDuebelByNotSupervisor()->IsEmpty());
  EXPECT_TRUE(empty.GetVisible()->IsEmpty());
}

TEST(AnchorSideLists, SortsAndLookups) {
  TCatalogue cat;
  auto* g10 = cat.Make<TGruppe>();
  auto* g2 = cat.Make<TGruppe>();
  g10->SetName("VBA 10");
  // A plain character comparison would put "VBA 10" first, as V sorts before v and 1 before 2. The
  // expected order needs case to be ignored and 2 to count as less than 10.
  g2->SetName("vba 2");
  // The display names run the other way round, so sorting by the wrong name would show.
  g10->SetDisplayName("a");
  g2->SetDisplayName("b");
  auto groups = ListOf<TGruppeList>({g10, g2});
  EXPECT_EQ(Items(groups->SortByName()), Expected(g2, g10));
  EXPECT_EQ(Items(groups->SortByDisplayName()), Expected(g10, g2));
  EXPECT_EQ(Items(groups), Expected(g10, g2));  // the receiver keeps its order

  auto* f = cat.Make<TFamilie>();
  f->SetName("B");
  auto* e = cat.Make<TFamilie>();
  e->SetName("a");
  EXPECT_EQ(Items(ListOf<TFamilieList>({f, e})->SortByName()), Expected(e, f));

  auto* m12 = cat.Make<TAnkerstangeDurchmesser>();
  m12->SetDurchmesser("M12");
  auto* m16 = cat.Make<TAnkerstangeDurchmesser>();
  m16->SetDurchmesser("M16");
  auto diameters = ListOf<TAnkerstangeDurchmesserList>({m12, m16});
  // Diameters match within a small tolerance: 0.0009 off is still M12, 0.002 off is not.
  EXPECT_EQ(diameters->GetItemByDiameter(12.0009), m12);
  EXPECT_EQ(diameters->GetItemByDiameter(16), m16);
  EXPECT_EQ(diameters->GetItemByDiameter(12.002), nullptr);

  auto* range = cat.Make<TProduktpalette>();
  auto* rod = cat.Make<TAnkerstange>();
  auto rods = ListOf<TAnkerstangeList>({rod});
  EXPECT_FALSE(rods->HasProductRange(range));
  rod->Produktpaletten()->Add(range);
  EXPECT_TRUE(rods->HasProductRange(range));
}

TEST(BohrverfahrenReinigungstypList, QueriesAndIntersection) {
  using enum TBohrverfahrenType;
  using enum TReinigungsType;
  TCatalogue cat;
  auto item = [&](TBohrverfahrenType b, TReinigungsType r) {
    auto* x = cat.Make<TBohrverfahren_Reinigungstyp>();
    x->SetBohrverfahrenTyp(b);
    x->SetReinigungsTyp(r);
    return x;
  };
  auto* hammerStandard = item(bvtHammerbohren, rtStandard);
  auto* hammerPremium = item(bvtHammerbohren, rtPremium);
  auto* diamondPremium = item(bvtDiamantbohren, rtPremium);
  auto list = ListOf<TBohrverfahren_ReinigungstypList>({hammerStandard, hammerPremium, diamondPremium});

  EXPECT_EQ(list->GetBohrverfahrenTypeSet(), (TBohrverfahrenTypeSet{bvtHammerbohren, bvtDiamantbohren}));
  EXPECT_EQ(list->GetItemByBohrverfahrenReinigungstyp(bvtHammerbohren, rtPremium), hammerPremium);
  // rtAuto in this lookup accepts any cleaning type, so the premium entry is found.
  EXPECT_EQ(list->GetItemByBohrverfahrenReinigungstyp(bvtDiamantbohren, rtAuto), diamondPremium);
  EXPECT_EQ(list->GetItemByBohrverfahrenReinigungstyp(bvtDiamantbohren, rtStandard), nullptr);
  EXPECT_EQ(Items(list->GetItemListByBohrverfahren(bvtHammerbohren)), Expected(hammerStandard, hammerPremium));
  EXPECT_EQ(Items(list->GetItemListByReinigungstyp(rtPremium)), Expected(hammerPremium, diamondPremium));
  // Here rtAuto is taken literally, and no entry has it.
  EXPECT_TRUE(list->GetItemListByReinigungstyp(rtAuto)->IsEmpty());

  auto empty = std::make_shared<TBohrverfahren_ReinigungstypList>();
  // Two empty sides count as a match, and nullptr counts as empty. If only one side is empty the
  // answer is false.
  EXPECT_TRUE(empty->IntersectionOrEmpty(nullptr));
  EXPECT_TRUE(empty->IntersectionOrEmpty(empty));
  EXPECT_FALSE(empty->IntersectionOrEmpty(list));
  EXPECT_FALSE(list->IntersectionOrEmpty(nullptr));
  EXPECT_FALSE(list->IntersectionOrEmpty(empty));
  auto other = ListOf<TBohrverfahren_ReinigungstypList>({item(bvtDiamantbohren, rtAuto)});
  // rtAuto is a wildcard of the query, not of a stored item.
  EXPECT_FALSE(list->IntersectionOrEmpty(other));
  // The receiver's items are the queries, so the call is not symmetric: bvtDiamantbohren with
  // rtAuto finds diamondPremium in list, while the reverse call looks for rtPremium and finds only
  // rtAuto. Swapping the two sides changes the answer.
  EXPECT_TRUE(other->IntersectionOrEmpty(list));
}

// The fields get differing values, so a mix-up between them in Assign would show.
TEST(SeismicBetonEC, AssignCopiesEveryField) {
  TSeismicBetonEC source;
  source.SetGeeignetFuerSeismicC2(true);
  source.SetNRks0Seis_C1(12.5);
  source.SetAlphaGap_Vcp_KeinLochspiel(0.5);
  source.SetAlphaSeis_Nsp_Gruppe(0.85);
  source.SetBohrverfahren({TBohrverfahrenType::bvtHammerbohren});
  source.SetID(4);
  TSeismicBetonEC copy;
  copy.Assign(source);
  EXPECT_EQ(copy.ID(), 4);
  EXPECT_TRUE(copy.GeeignetFuerSeismicC2());
  // Left unset in the source; it must not pick up the C2 flag.
  EXPECT_FALSE(copy.GeeignetFuerSeismicC1());
  EXPECT_EQ(copy.NRks0Seis_C1(), 12.5);
  EXPECT_EQ(copy.AlphaGap_Vcp_KeinLochspiel(), 0.5);
  EXPECT_EQ(copy.AlphaSeis_Nsp_Gruppe(), 0.85);
  EXPECT_EQ(copy.Bohrverfahren(), source.Bohrverfahren());

  TBrandbeanspruchungEC fire;
  fire.SetNrkcfi90(3.5);
  fire.Setcminfi(120);
  TBrandbeanspruchungEC fireCopy;
  fireCopy.Assign(fire);
  EXPECT_EQ(fireCopy.Nrkcfi90(), 3.5);
  EXPECT_EQ(fireCopy.cminfi(), 120);
  // Not set in the source, so it keeps the default 0.
  EXPECT_EQ(fireCopy.k8_fi(), 0);
  // From another kind of record only the ID.
  fireCopy.Assign(source);
  // The fire value from the earlier copy survives, as a seismic record has nothing to put in its
  // place.
  EXPECT_EQ(fireCopy.Nrkcfi90(), 3.5);
}
