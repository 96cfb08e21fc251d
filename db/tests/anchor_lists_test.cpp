// The text hash of the partner keys, the partner links on hand-made anchors (pairing rules,
// failures, hash collisions) and the edge cases of the anchor-list filters and sorts.

#include "db/duebel_america_list.h"
#include "db/duebel_eu_list.h"
#include "db/lookup3_hash.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_en1992_4_mechanical.h"
#include "model/anchors/duebel_tr029.h"
#include "model/anchors/familie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace db {
namespace {

using namespace model;

// With a length of 0 the result is the seed added to 0xdeadbeef modulo 2^32: seed 0 gives
// 0xdeadbeef, and seed 0xdeadbeef gives 0x1bd5b7dde cut to 0xbd5b7dde.
TEST(Lookup3Hash, MatchesThePublishedValuesOfHashlittle) {
  EXPECT_EQ(HashLittle("", 0, 0), 0xdeadbeefu);
  EXPECT_EQ(HashLittle("", 0, 0xdeadbeef), 0xbd5b7ddeu);
  const char* text = "Four score and seven years ago";
  // The text has 30 characters, so the terminating zero is not hashed. Seeds 0 and 1 must lead to
  // different results for the same bytes.
  EXPECT_EQ(HashLittle(text, 30, 0), 0x17770551u);
  EXPECT_EQ(HashLittle(text, 30, 1), 0xcd628161u);
}

// The expected bytes are written out by hand, so the test depends neither on the conversion inside
// TextHash nor on the byte order of the machine. "VBA" becomes six bytes, 56 00 42 00 41 00,
// hashed with seed 0 and turned into a signed number.
TEST(Lookup3Hash, TextHashTakesTheUtf16CodeUnitsLowByteFirst) {
  const unsigned char a[] = {'V', 0, 'B', 0, 'A', 0};
  EXPECT_EQ(TextHash("VBA"), static_cast<std::int32_t>(HashLittle(a, sizeof a, 0)));
  const unsigned char umlaut[] = {0xD6, 0x00, 'l', 0};  // "Öl": U+00D6
  EXPECT_EQ(TextHash("\xC3\x96l"), static_cast<std::int32_t>(HashLittle(umlaut, sizeof umlaut, 0)));
  // Three UTF-8 bytes become one code unit here. Both of its bytes are non-zero, so a lost high
  // byte would show as well as a swapped order.
  const unsigned char euro[] = {0xAC, 0x20};  // U+20AC
  EXPECT_EQ(TextHash("\xE2\x82\xAC"), static_cast<std::int32_t>(HashLittle(euro, sizeof euro, 0)));
  EXPECT_NE(TextHash("VBA"), TextHash("vba"));
  EXPECT_EQ(TextHash(""), static_cast<std::int32_t>(0xdeadbeefu));
}

// Hand-made European anchors with the records they refer to.
class TAnchorWorld {
 public:
  // Two concretes that differ in their crack state and one brick as a material that is not
  // concrete are enough to tell the pairing rules apart.
  TAnchorWorld() {
    FCracked.SetMaterialType(TMemberMaterialType::mmt_ConcreteNormalCr);
    FCracked.SetVerankerungsgrundFormat(TVerankerungsgrundFormatType::Gerissen);
    FCracked.SetID(1);
    FUncracked.SetMaterialType(TMemberMaterialType::mmt_ConcreteNormalUcr);
    FUncracked.SetVerankerungsgrundFormat(TVerankerungsgrundFormatType::Ungerissen);
    FUncracked.SetID(2);
    FBrick.SetMaterialType(TMemberMaterialType::mmt_SolidClay);
    FBrick.SetVerankerungsgrundFormat(TVerankerungsgrundFormatType::Vollstein);
    FBrick.SetID(3);
    FGruppe.SetID(1);
    FOtherGruppe.SetID(2);
  }
  // The group links are dropped while groups and anchors still exist. After that the members go in
  // reverse order of declaration: the list, the anchors, then the groups and materials the anchors
  // refer to.
  ~TAnchorWorld() {
    for (auto& d : FAnchors) d->SetGruppe(nullptr);
  }
  // Anchors made with the defaults agree in depth, diameter and group, so a test varies just what
  // it names. The returned pointer stays valid when FAnchors grows, because the vector moves the
  // unique_ptr and not the anchor.
  TDuebel_TR029* Add(std::int32_t aID, const std::string& aName, bool aCracked, double aHef = 50.0,
                     const std::string& aDurchmesser = "M12") {
    auto d = std::make_unique<TDuebel_TR029>();
    d->SetID(aID);
    d->SetBezeichnung(aName);
    d->SetDurchmesser(aDurchmesser);
    d->Sethef(aHef);
    d->SetBaseMaterial(aCracked ? &FCracked : &FUncracked);
    d->SetGruppe(&FGruppe);
    d->SetVisible(true);
    // This must precede the move below, which empties d. The list gets the plain pointer; FAnchors
    // is the owner.
    FList->Add(d.get());
    FAnchors.push_back(std::move(d));
    return FAnchors.back().get();
  }
  TDBBaseMaterial FCracked, FUncracked, FBrick;
  TGruppe FGruppe, FOtherGruppe;
  std::vector<std::unique_ptr<TDuebel_TR029>> FAnchors;
  IDuebelEUList<TCustomDuebelEU> FList = std::make_shared<TDuebelEUList<TCustomDuebelEU>>();
};

// The IDs keep the order of the list, so the comparisons check order as well as content. The list
// pointer must not be null.
std::vector<std::int32_t> IDs(const auto& aList) {
  std::vector<std::int32_t> ids;
  for (auto* d : *aList) ids.push_back(d->ID());
  return ids;
}

// Partners agree in name and depth and differ in crack state. Depth links join anchors of the same
// crack state with different depths, which is why cracked anchor 1 links to 3 but not to 4.
TEST(PartnerDuebel, PairsCrackedAndUncrackedAndLinksDepths) {
  TAnchorWorld w;
  auto* cr50 = w.Add(1, "VBA", true, 50);
  auto* ucr50 = w.Add(2, "VBA", false, 50);
  auto* cr70 = w.Add(3, "VBA", true, 70);
  auto* ucr70 = w.Add(4, "VBA", false, 70);
  auto* brick = w.Add(5, "VBA", false, 50);
  // Added as uncracked with the name and depth of anchor 2, the brick would fit as partner of
  // anchor 1 if the material were not looked at.
  brick->SetBaseMaterial(&w.FBrick);
  auto* lower = w.Add(6, "vba", false, 90);  // no cracked twin: names differ in case only
  w.FList->UpdatePartnerDuebel();
  EXPECT_EQ(cr50->PartnerDuebel(), ucr50);
  EXPECT_EQ(ucr50->PartnerDuebel(), cr50);
  EXPECT_EQ(cr70->PartnerDuebel(), ucr70);
  EXPECT_EQ(IDs(cr50->PartnerDuebelVerankerungstiefe()), std::vector<std::int32_t>{3});
  // Anchor 4 is uncracked with depth 70, so it links the uncracked depths 50 and 90, anchors 2 and
  // 6. The brick, also 50 deep, stays out.
  EXPECT_EQ(IDs(ucr70->PartnerDuebelVerankerungstiefe()), (std::vector<std::int32_t>{2, 6}));
  // Not concrete: no links, and nobody's partner.
  EXPECT_EQ(brick->PartnerDuebel(), nullptr);
  EXPECT_TRUE(brick->PartnerDuebelVerankerungstiefe()->IsEmpty());
  EXPECT_EQ(lower->PartnerDuebel(), nullptr);
  // A depth group of its own (the diameter and everything else are equal, so "vba" shares it).
  EXPECT_EQ(IDs(lower->PartnerDuebelVerankerungstiefe()), (std::vector<std::int32_t>{2, 4}));

  // Running again rebuilds the same links (they are reset first).
  w.FList->UpdatePartnerDuebel();
  EXPECT_EQ(IDs(cr50->PartnerDuebelVerankerungstiefe()), std::vector<std::int32_t>{3});
}

TEST(PartnerDuebel, ACrackedAnchorWithoutPartnerRaises) {
  TAnchorWorld w;
  auto* first = w.Add(1, "VSA", true);
  auto* second = w.Add(2, "VSA", true);
  auto* uncracked = w.Add(3, "VSA", false);
  // The exception is caught by hand because its text is compared too; FAIL covers the path on
  // which nothing is thrown.
  try {
    w.FList->UpdatePartnerDuebel();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Partnerduebel for VSA not assigned");
  }
  // An uncracked anchor serves one cracked anchor only. The first in the list takes anchor 3, the
  // second finds nothing and raises, and the link made before the error remains.
  EXPECT_EQ(first->PartnerDuebel(), uncracked);
  EXPECT_EQ(second->PartnerDuebel(), nullptr);
  EXPECT_TRUE(first->PartnerDuebelVerankerungstiefe()->IsEmpty());  // depth links never ran

  // Another group is no partner either; only uncracked anchors raise nothing.
  TAnchorWorld v;
  v.Add(1, "VSA", true);
  v.Add(2, "VSA", false)->SetGruppe(&v.FOtherGruppe);
  EXPECT_THROW(v.FList->UpdatePartnerDuebel(), std::runtime_error);
  TAnchorWorld u;
  u.Add(1, "VSA", false);
  u.Add(2, "VSA", false);
  EXPECT_NO_THROW(u.FList->UpdatePartnerDuebel());
  EXPECT_NO_THROW(TDuebelEUList<TCustomDuebelEU>().UpdatePartnerDuebel());
}

TEST(PartnerDuebel, NamesWithTheSameHashStayApart) {
  // Two designations whose 32-bit text hashes collide.
  ASSERT_EQ(TextHash("VBA 25082"), TextHash("VBA 30372"));
  TAnchorWorld w;
  // In list order b comes before d, so a search by hash would meet the wrong name first.
  auto* a = w.Add(1, "VBA 25082", true);
  auto* b = w.Add(2, "VBA 30372", false);
  auto* c = w.Add(3, "VBA 30372", true);
  auto* d = w.Add(4, "VBA 25082", false);
  w.FList->UpdatePartnerDuebel();
  // Grouped by hash alone, a would have taken b.
  EXPECT_EQ(a->PartnerDuebel(), d);
  EXPECT_EQ(c->PartnerDuebel(), b);
}

// For ACI anchors two flags give the crack state, so an anchor allowed in both stands on both
// sides of the pairing and finds itself.
TEST(PartnerDuebel, AciAnchorsMayBeTheirOwnPartner) {
  TGruppe gruppe;
  gruppe.SetID(7);
  auto both = std::make_unique<TDuebel_ACI318_Mechanical>();
  both->SetBezeichnung("VBA-US");
  both->SetAllowedInCrackedConcrete(true);
  both->SetAllowedInUncrackedConcrete(true);
  both->SetGruppe(&gruppe);
  auto list = std::make_shared<TDuebelAmericaList<TCustomDuebelAmerica>>();
  list->Add(both.get());
  list->UpdatePartnerDuebel();
  EXPECT_EQ(both->PartnerDuebel(), both.get());

  both->SetAllowedInUncrackedConcrete(false);
  try {
    list->UpdatePartnerDuebel();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Partnerduebel for VBA-US not assigned");
  }
  // The link to itself from the first run is gone although the second run failed, so links are
  // cleared before pairing starts.
  EXPECT_EQ(both->PartnerDuebel(), nullptr);
  both->SetGruppe(nullptr);
}

TEST(EuropeanListQueries, EdgeCasesOfTheFilters) {
  TAnchorWorld w;
  auto* avba = w.Add(1, "AVBA", true);
  auto* alower = w.Add(2, "Avba", true);
  auto* adigit = w.Add(3, "A4-Bolt", true);
  auto* bolt = w.Add(4, "Bolt", true);
  auto* x = w.Add(5, "Xtra", true);
  auto* lowerB = w.Add(6, "bolt", true);
  bolt->SetFestigkeitsklasse(TFestigkeitsklasseType::fkt8_8);
  x->SetMaterial(TMaterialType::matGV);
  avba->SetDurchmesser("M8");

  // Every filter of an empty list is an empty list.
  const TDuebelEUList<TCustomDuebelEU> empty;
  ASSERT_TRUE(empty.GetDuebelByHef(1.0));
  EXPECT_TRUE(empty.GetDuebelByHef(1.0)->IsEmpty());
  EXPECT_TRUE(empty.ExcludeCorvinaDuebel()->IsEmpty());

  // Just "AVBA" drops out. "Avba" and "A4-Bolt" stay, so neither a leading A nor a match that
  // ignores case is enough.
  EXPECT_EQ(IDs(w.FList->ExcludeCorvinaDuebel()), (std::vector<std::int32_t>{2, 3, 4, 5, 6}));
  EXPECT_THROW(w.FList->ExcludeByName("(unclosed"), std::invalid_argument);
  // A sort by the A rule: designations beginning with A or a last, each part by code units.
  EXPECT_EQ(IDs(w.FList->SortByWAlphabet(true)), (std::vector<std::int32_t>{4, 5, 6, 3, 1, 2}));
  // Ascending, B (0x42), X (0x58) and b (0x62) give 4, 5, 6, then the A names follow by their
  // second character: 4 (0x34), V (0x56), v (0x76), giving 3, 1, 2. Descending reverses the whole
  // sequence, so the A names then come first.
  EXPECT_EQ(IDs(w.FList->SortByWAlphabet(false)), (std::vector<std::int32_t>{2, 1, 3, 6, 5, 4}));

  // A "0" among the diameters switches the filter off: the five M12 anchors come back as well.
  EXPECT_EQ(IDs(w.FList->GetDuebelByDurchmesserList({"M8", "0"})), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(IDs(w.FList->GetDuebelByDurchmesserList({"M8"})), (std::vector<std::int32_t>{1}));
  // An empty set keeps the anchors without steel class.
  EXPECT_EQ(IDs(w.FList->GetDuebelByFestigkeitsklasse(TFestigkeitsklasseTypeSet{})), (std::vector<std::int32_t>{1, 2, 3, 5, 6}));
  // As a single value matOther does not restrict, so even the anchor with matGV is counted. The
  // overload with a set, in the next check, keeps just the members of the set.
  EXPECT_EQ(w.FList->GetDuebelByMaterial(TMaterialType::matOther)->Count(), 6u);
  EXPECT_EQ(IDs(w.FList->GetDuebelByMaterial(TMaterialTypeSet{TMaterialType::matGV})), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(w.FList->GetDuebelByBohrlochType({TBohrlochType::bltTrocken})->Count(), 6u);
  EXPECT_TRUE(w.FList->GetDuebelByBohrlochType({TBohrlochType::bltWassergefuellt})->IsEmpty());
  EXPECT_EQ(w.FList->GetDuebelByMoertelfamilieName(TStringList{})->Count(), 6u);  // none has mortar
  (void)alower, (void)adigit, (void)lowerB;
}

TEST(EuropeanListQueries, AdjustableDepthsIncludeTheirBounds) {
  // Mechanical EN 1992-4 anchor adjustable from 60 to 100.
  TDuebel_EN1992_4Mechanical m;
  m.SetHasVariableVerankerungstiefe(true);
  m.Sethef(60.0);
  m.SethefMax(100.0);
  TDuebelEUList<TCustomDuebelEU> list{&m};
  EXPECT_EQ(list.GetDuebelByHef(60.0)->Count(), 1u);
  EXPECT_EQ(list.GetDuebelByHef(100.0)->Count(), 1u);
  EXPECT_TRUE(list.GetDuebelByHef(59.999)->IsEmpty());
  EXPECT_TRUE(list.GetDuebelByHef(100.001)->IsEmpty());
  // Without the flag the upper bound is ignored and only the depth 60 itself matches, so 80 no
  // longer fits.
  m.SetHasVariableVerankerungstiefe(false);
  EXPECT_TRUE(list.GetDuebelByHef(80.0)->IsEmpty());
  // Fixed depths are compared with a tolerance, so a rounding difference of 1e-13 must not lose
  // the anchor.
  EXPECT_EQ(list.GetDuebelByHef(60.0 + 1e-13)->Count(), 1u);  // fixed depth: same value
}

TEST(EuropeanListQueries, TheClearanceHoleDecidesByInstallation) {
  TAnchorWorld w;
  auto* d = w.Add(1, "VBA", true, 50, "M10");
  d->SetdfVorsteck(12.0);
  d->SetdfDurchsteck(0.0);
  d->SetBohrernenndurchmesser(10.0);
  // Pre-positioned: 10 <= hole <= 12.
  EXPECT_EQ(w.FList->GetDuebelByAnbauteilLochDurchmesser(12.0, {}, false)->Count(), 1u);
  EXPECT_TRUE(w.FList->GetDuebelByAnbauteilLochDurchmesser(13.0, {}, false)->IsEmpty());
  EXPECT_EQ(w.FList->GetDuebelByAnbauteilLochDurchmesser(13.0, {}, true)->Count(), 1u);  // filled: no upper bound
  // Through-setting is judged by dfDurchsteck, and its 0.0 means that this way of installation is
  // not available. The valid 12.0 for pre-positioning does not help here.
  EXPECT_TRUE(w.FList->GetDuebelByAnbauteilLochDurchmesser(12.0, {TMontageArt::maDurchsteck}, false)->IsEmpty());
  // With 0.0 the anchor is out even for a filled gap: filling lifts the upper bound but does not
  // replace a missing clearance hole.
  d->SetdfVorsteck(0.0);
  EXPECT_TRUE(w.FList->GetDuebelByAnbauteilLochDurchmesser(12.0, {}, true)->IsEmpty());
}

}  // namespace
}  // namespace db
