/*
 * Selects, finds and sorts product records in typed lists. Most methods only supply a test or a
 * three-way comparison, and the base list template does the walking. Queries for several records
 * build a new list over the same record pointers, while lookups for one record return the first
 * match in list order or nullptr. Membership in a product range and the position within it are
 * decided by two shared helpers, so the different record types follow the same rules there.
 */
#include "model/records/product_lists.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/base/tolerance.h"
#include "model/records/duebel_db_utils.h"
#include "model/records/product_records.h"

namespace model {

namespace {

// Works for any record type with Produktpaletten(). A record without a list of ranges belongs to
// none, and ranges match by pointer, not by name or ID.
template <class R>
bool HasProduktpalette(const R* aRecord, const TProduktpalette* aProduktpalette) {
  const auto& ranges = aRecord->Produktpaletten();
  return ranges != nullptr && ranges->Contains(aProduktpalette);
}

// An article without a head form has no type at all, so the answer is false for every aTyp.
bool HasHeadForm(const TDuebelArtikel* aArtikel, THeadVersions aTyp) {
  return aArtikel->Kopfform() != nullptr && aArtikel->Kopfform()->Typ() == aTyp;
}

// Items with a position in the range first, by position (descending when not ascending);
// items without one after them in list order. Comparing positions instead of subtracting
// them keeps the order strict and free of overflow.
template <class R>
int CompareSortOrder(const R* a, const R* b, const TProduktpalette* aProduktpalette,
                     bool aAscending) {
  const std::optional<std::int32_t> sa = a->GetSortOrder(aProduktpalette);
  const std::optional<std::int32_t> sb = b->GetSortOrder(aProduktpalette);
  // Covers the cases where a position is missing: only a has one gives -1, only b has one gives 1,
  // neither gives 0. It returns before aAscending is looked at, so positions 3, none, 1 become 1,
  // 3, none or, descending, 3, 1, none.
  if (!sa || !sb) return (sa ? -1 : 0) + (sb ? 1 : 0);
  const int result = *sa < *sb ? -1 : (*sa > *sb ? 1 : 0);
  return aAscending ? result : -result;
}

}  // namespace

// --- articles

IArtikelList TArtikelList::GetByProduktpalette(const TProduktpalette* aProduktpalette) const {
  return FilterAs<TArtikelList>(
      [=](const TArtikel* a) { return HasProduktpalette(a, aProduktpalette); });
}

// --- pictures

IBildList TBildList::GetByTyp(TBildType aBildTyp) const {
  return FilterAs<TBildList>([=](const TBild* b) { return b->BildTyp() == aBildTyp; });
}

// Passes pictures whose type is any member of the set, in list order and not grouped by type.
IBildList TBildList::GetByTyp(TBildTypeSet aBildTypen) const {
  return FilterAs<TBildList>([=](const TBild* b) { return aBildTypen.Contains(b->BildTyp()); });
}

TBild* TBildList::GetBildByMaterial(TMaterialType aMaterial) const {
  return FirstOrDefault([=](const TBild* b) { return b->Material() == aMaterial; });
}

// --- anchor articles

IDuebelArtikelList TDuebelartikelList::GetByKopfform(const TDuebelKopfform* aDuebelKopfform) const {
  // Without this exit the pointer comparison below would match nullptr with nullptr and return the
  // articles that have no head form.
  if (aDuebelKopfform == nullptr) return std::make_shared<TDuebelartikelList>();
  return FilterAs<TDuebelartikelList>(
      [=](const TDuebelArtikel* a) { return a->Kopfform() == aDuebelKopfform; });
}

IDuebelArtikelList TDuebelartikelList::GetByKopfform(
    const IDuebelKopfformList& aDuebelKopfformen) const {
  if (aDuebelKopfformen == nullptr) return std::make_shared<TDuebelartikelList>();
  // Capturing the list by reference is enough, because FilterAs runs the test to the end before
  // this method returns. The null test keeps articles without a head form out even if the given
  // list held a nullptr.
  return FilterAs<TDuebelartikelList>([&](const TDuebelArtikel* a) {
    return a->Kopfform() != nullptr && aDuebelKopfformen->Contains(a->Kopfform());
  });
}

IDuebelArtikelList TDuebelartikelList::GetByTfix(double aTfix, double aHnom, double aWasher,
                                                 bool aHasVarHef) const {
  return FilterAs<TDuebelartikelList>([=](const TDuebelArtikel* a) {
    // Articles with this head form pass whatever their limits are, so neither tfix_min nor the
    // washer values are looked at for them.
    if (HasHeadForm(a, THeadVersions::hv_I)) return true;
    // Only countersunk heads need a minimum fixture thickness.
    const bool minTooLarge =
        core::CompareValue(a->tfix_min(), aTfix) > 0 &&
        (HasHeadForm(a, THeadVersions::hv_SK_F) || HasHeadForm(a, THeadVersions::hv_ST_SK));
    // The upper limit applies to the remaining head forms, and to articles without one. With
    // tfix_min 10 and a maximum of 30, a thickness of 5 passes for an ordinary head but fails for
    // hv_SK_F and hv_ST_SK; a thickness of 35 fails for both.
    const bool maxLargeEnough =
        core::CompareValue(a->GetTfixmax_WithWasher(aHnom, aWasher, aHasVarHef), aTfix) >= 0;
    return !minTooLarge && maxLargeEnough;
  });
}

IDuebelArtikelList TDuebelartikelList::GetByProduktpalette(const TProduktpalette* aPalette) const {
  return FilterAs<TDuebelartikelList>(
      [=](const TDuebelArtikel* a) { return HasProduktpalette(a, aPalette); });
}

IDuebelArtikelList TDuebelartikelList::GetByErdbeben(bool aIsErdbeben) const {
  // When aIsErdbeben is false every article passes, still in a new list. Otherwise the bound is
  // inclusive and compared without tolerance: 200.0 passes, 200.1 does not.
  return FilterAs<TDuebelartikelList>(
      [=](const TDuebelArtikel* a) { return !aIsErdbeben || a->l() <= 200.0; });
}

IDuebelArtikelList TDuebelartikelList::GetByInnengewindelaenge(double aEinbindetiefe) const {
  // The tolerant comparison lets an article through whose l() falls short of aEinbindetiefe by no
  // more than rounding.
  return FilterAs<TDuebelartikelList>(
      [=](const TDuebelArtikel* a) { return core::CompareValue(a->l(), aEinbindetiefe) >= 0; });
}

TDuebelArtikel* TDuebelartikelList::GetBestArtikelByTFix(double aAnbauteilDicke, double aHnom,
                                                         double aWasher, bool aHasVarhef) const {
  // Looks for the tightest fit, the smallest maximum that still takes the thickness. For a
  // thickness of 20 and maxima 50, 25 and 15, with minima of 0, the first article is taken, then
  // replaced by the second because 25 < 50; the third is too small. The result is nullptr when
  // nothing fits and there is no fallback.
  TDuebelArtikel* best = nullptr;
  double bestMax = std::numeric_limits<double>::infinity();
  for (TDuebelArtikel* a : FItems) {
    const double m = a->GetTfixmax_WithWasher(aHnom, aWasher, aHasVarhef);
    // An article without a limit is the fallback; any article that takes the fixture wins.
    if (core::IsZero(m) && best == nullptr) {
      // bestMax stays at infinity here, so the fallback sets no bar for the articles that follow.
      // The fallback is taken without testing its tfix_min.
      best = a;
      continue;
    }
    // The last test is strict, so among articles with the same maximum the first in the list is
    // kept.
    if (core::CompareValue(m, aAnbauteilDicke) >= 0 &&
        core::CompareValue(a->tfix_min(), aAnbauteilDicke) <= 0 &&
        core::CompareValue(m, bestMax) < 0) {
      best = a;
      bestMax = m;
    }
  }
  return best;
}

IDuebelArtikelList TDuebelartikelList::SortByName() const {
  return SortedAs<TDuebelartikelList>([](const TDuebelArtikel* a, const TDuebelArtikel* b) {
    // Natural order puts "M8" before "M10", where a plain text comparison would do the opposite.
    // Names that compare as 0 keep their list order.
    return TDuebelDBUtils::CompareNatural(a->Name(), b->Name());
  });
}

IDuebelArtikelList TDuebelartikelList::SortByTfixLaenge(double aHef) const {
  return SortedAs<TDuebelartikelList>([=](const TDuebelArtikel* a, const TDuebelArtikel* b) {
    // The largest fixture thickness at aHef decides, and l() only breaks ties. Articles with
    // thickness and l() of 20/100, 20/80 and 15/120 come out as 15/120, 20/80, 20/100.
    const int byTfix = core::CompareValue(a->GetTfixmax(aHef), b->GetTfixmax(aHef));
    return byTfix != 0 ? byTfix : core::CompareValue(a->l(), b->l());
  });
}

// --- head forms

TDuebelKopfform* TDuebelKopfformList::GetDuebelKopfformByID(std::int32_t aID) const {
  return GetByID(aID);
}

bool TDuebelKopfformList::HasKopfformType(THeadVersions aHeadVersions) const {
  return FirstOrDefault([=](const TDuebelKopfform* k) { return k->Typ() == aHeadVersions; }) !=
         nullptr;
}

TDuebelKopfform* TDuebelKopfformList::GetByName(std::string_view aName) const {
  // The name must match exactly, including case, although SortByName ignores ASCII case.
  return FirstOrDefault([=](const TDuebelKopfform* k) { return k->Name() == aName; });
}

bool TDuebelKopfformList::IntersectionOrEmpty(const IDuebelKopfformList& aList) const {
  // An empty or null list agrees only with an empty list. So {A, B} with {B, C} is true through B,
  // {A} with an empty list is false, two empty lists are true, and an empty list with {A} is false
  // because the search below finds nothing.
  if (aList == nullptr || aList->IsEmpty()) return IsEmpty();
  return FirstOrDefault([&](const TDuebelKopfform* k) { return aList->Contains(k); }) != nullptr;
}

IDuebelKopfformList TDuebelKopfformList::SortByName() const {
  return SortedAs<TDuebelKopfformList>([](const TDuebelKopfform* a, const TDuebelKopfform* b) {
    return TDuebelDBUtils::CompareNatural(a->Name(), b->Name());
  });
}

IDuebelKopfformList TDuebelKopfformList::SortBySortOrder(const TProduktpalette* aProduktpalette,
                                                         bool aAscending) const {
  return SortedAs<TDuebelKopfformList>([=](const TDuebelKopfform* a, const TDuebelKopfform* b) {
    // The position belongs to a head form and a product range together, so the same head forms can
    // come out in another order for another range.
    return CompareSortOrder(a, b, aProduktpalette, aAscending);
  });
}

TDuebelKopfform* TDuebelKopfformList::GetStandardHeadType() const {
  // Returns the first head form marked as standard; further marked ones are ignored.
  return FirstOrDefault([](const TDuebelKopfform* k) { return k->IsStandard(); });
}

// --- mortar articles and families

IMoertelArtikelList TMoertelartikelList::GetByDurchmesser(double aDurchmesser) const {
  return FilterAs<TMoertelartikelList>([=](const TMoertelArtikel* a) {
    // A diameter of 0 means the article is not tied to one and suits all. From articles with 0, 12
    // and 16, a request for 12 returns those with 0 and 12.
    return core::IsZero(a->Durchmesser()) || core::SameValue(a->Durchmesser(), aDurchmesser);
  });
}

TMoertelArtikel* TMoertelartikelList::GetByName(std::string_view aName) const {
  return FirstOrDefault([=](const TMoertelArtikel* a) { return a->Name() == aName; });
}

IMoertelArtikelList TMoertelartikelList::GetByVolumen(double aVolumen) const {
  // Equal within the tolerance; unlike in GetByDurchmesser, a volume of 0 is not a wildcard here.
  return FilterAs<TMoertelartikelList>(
      [=](const TMoertelArtikel* a) { return core::SameValue(a->Volumen(), aVolumen); });
}

IMoertelArtikelList TMoertelartikelList::GetByProduktpalette(
    const TProduktpalette* aPalette) const {
  return FilterAs<TMoertelartikelList>(
      [=](const TMoertelArtikel* a) { return HasProduktpalette(a, aPalette); });
}

IMoertelArtikelList TMoertelartikelList::GetByHef(double aHef) const {
  // A hef() of 0 stands for no limit. From articles with 0, 100 and 200, a request for 150 returns
  // those with 0 and 200. The limit itself is compared without tolerance.
  return FilterAs<TMoertelartikelList>(
      [=](const TMoertelArtikel* a) { return core::IsZero(a->hef()) || a->hef() >= aHef; });
}

IMoertelArtikelList TMoertelartikelList::SortByVolumen(bool aAscending) const {
  return SortedAs<TMoertelartikelList>([=](const TMoertelArtikel* a, const TMoertelArtikel* b) {
    const int result = core::CompareValue(a->Volumen(), b->Volumen());
    // Turning the sign instead of reversing the sorted list keeps articles of equal volume in list
    // order in both directions.
    return aAscending ? result : -result;
  });
}

TMoertelFamilie* TMoertelFamilieList::GetMoertelFamilieByID(std::int32_t aID) const {
  return GetByID(aID);
}

TMoertelFamilie* TMoertelFamilieList::GetMoertelFamilieByName(std::string_view aName) const {
  return FirstOrDefault([=](const TMoertelFamilie* f) { return f->Name() == aName; });
}

IMoertelFamilieList TMoertelFamilieList::GetMoertelFamilieByProduktpalette(
    const TProduktpalette* aPalette) const {
  return FilterAs<TMoertelFamilieList>(
      [=](const TMoertelFamilie* f) { return HasProduktpalette(f, aPalette); });
}

IExtendedList<TMoertelFamilie> TMoertelFamilieList::SortBySortOrder(
    const TProduktpalette* aProduktpalette, bool aAscending) const {
  // The result is the plain base list, so the name and range queries of TMoertelFamilieList are
  // not available on it.
  return SortedAs<TExtendedList<TMoertelFamilie>>(
      [=](const TMoertelFamilie* a, const TMoertelFamilie* b) {
        return CompareSortOrder(a, b, aProduktpalette, aAscending);
      });
}

// --- product ranges

IProduktpaletteList TProduktPaletteList::GetByLand(const TLand* aLand) const {
  return FilterAs<TProduktPaletteList>([=](const TProduktpalette* p) {
    // A range without a list of countries is left out rather than treated as valid everywhere.
    return p->Laender() != nullptr && p->Laender()->Contains(aLand);
  });
}

TProduktpalette* TProduktPaletteList::GetStandardPalette() const {
  return FirstOrDefault([](const TProduktpalette* p) { return p->IsStandard(); });
}

// --- profiles

IProfilList TProfilList::GetBySize(double aBreite, double aHoehe, double aDicke) const {
  return FilterAs<TProfilList>([=](const TDBProfil* p) {
    // Each of the three sizes may differ by up to 0.5 either way, bounds included, and all three
    // must hold. For a requested width of 100, 100.5 passes and 100.6 does not.
    return std::abs(p->Breite() - aBreite) <= 0.5 && std::abs(p->Hoehe() - aHoehe) <= 0.5 &&
           std::abs(p->Dicke() - aDicke) <= 0.5;
  });
}

IProfilList TProfilList::GetByTyp(TProfilTypes aProfilTypes) const {
  return FilterAs<TProfilList>([=](const TDBProfil* p) { return aProfilTypes.Contains(p->Typ()); });
}

IProfilList TProfilList::GetByTyp(TProfilType aProfilType) const {
  return FilterAs<TProfilList>([=](const TDBProfil* p) { return p->Typ() == aProfilType; });
}

IProfilList TProfilList::SortByName(bool aAscending) const {
  return SortedAs<TProfilList>([=](const TDBProfil* a, const TDBProfil* b) {
    // Descending order turns the sign of the natural comparison, so profiles with level names
    // still keep their list order.
    const int result = TDuebelDBUtils::CompareNatural(a->Name(), b->Name());
    return aAscending ? result : -result;
  });
}

// --- screws

ISchraubenArtikelList TSchraubenartikelList::GetByDurchmesser(double aDurchmesser) const {
  // Exact comparison of the two doubles, with neither the tolerance nor the 0 wildcard of the
  // mortar articles, so the caller must pass the stored value itself.
  return FilterAs<TSchraubenartikelList>(
      [=](const TSchraubenArtikel* a) { return a->Durchmesser() == aDurchmesser; });
}

ISchraubenArtikelList TSchraubenartikelList::GetByMontageart(TMontageArten aMontagearten) const {
  // Nothing of the request may be left after taking away what the screw supports, so the screw
  // must cover all requested kinds. A screw with {x, y} passes for {x}, one with {x} fails for {x,
  // y}, and an empty request passes every screw.
  return FilterAs<TSchraubenartikelList>(
      [=](const TSchraubenArtikel* a) { return (aMontagearten - a->MontageArten()).Empty(); });
}

ISchraubenArtikelList TSchraubenartikelList::GetByProduktpalette(
    const TProduktpalette* aPalette) const {
  return FilterAs<TSchraubenartikelList>(
      [=](const TSchraubenArtikel* a) { return HasProduktpalette(a, aPalette); });
}

ISchraubenArtikelList TSchraubenartikelList::GetBySelectedSchraubenfamilie(
    const TSchraubenFamilie* aSchraubenfamilie) const {
  // Without a family every screw qualifies, still in a new list.
  return FilterAs<TSchraubenartikelList>([=](const TSchraubenArtikel* a) {
    return aSchraubenfamilie == nullptr || a->SchraubenFamilie() == aSchraubenfamilie;
  });
}

TSchraubenFamilie* TSchraubenfamilieList::GetSchraubenfamilieByID(std::int32_t aID) const {
  return GetByID(aID);
}

ISchraubenArtikelList TSchraubenfamilieList::SchraubenArtikel() const {
  auto result = std::make_shared<TSchraubenartikelList>();
  // Joins the families' screws in family order, and AddAllNew adds a screw shared by several
  // families once: {s1, s2} and {s2, s3} give s1, s2, s3. A family whose list pointer is null adds
  // nothing.
  for (const TSchraubenFamilie* f : FItems) result->AddAllNew(f->SchraubenArtikel().get());
  return result;
}

// --- accessories

IZubehoerArtikelList TZubehoerartikelList::GetByDurchmesser(double aDurchmesser) const {
  return FilterAs<TZubehoerartikelList>([=](const TZubehoerArtikel* a) {
    // A minimum of 0 means no restriction, and the maximum is then not looked at. Otherwise both
    // bounds are inclusive: a range from 8 to 12 takes 12 but not 14.
    return core::IsZero(a->DurchmesserMin()) ||
           (a->DurchmesserMin() <= aDurchmesser && aDurchmesser <= a->DurchmesserMax());
  });
}

IZubehoerArtikelList TZubehoerartikelList::GetByDurchmesserPrefix(
    std::string_view aDurchmesserPrefix) const {
  // Compares the whole stored prefix, not the start of a text, so "M" does not find a stored "M1".
  return FilterAs<TZubehoerartikelList>(
      [=](const TZubehoerArtikel* a) { return a->DurchmesserPrefix() == aDurchmesserPrefix; });
}

IZubehoerArtikelList TZubehoerartikelList::GetByMontageart(TMontageArten aMontagearten) const {
  // The difference runs the other way than for screws: the accessory's own kinds must all lie
  // within the request. One with {x} passes for {x, y}, one with {x, y} fails for {x}, and one
  // without any kinds passes every request.
  return FilterAs<TZubehoerartikelList>(
      [=](const TZubehoerArtikel* a) { return (a->MontageArten() - aMontagearten).Empty(); });
}

IZubehoerArtikelList TZubehoerartikelList::GetByProduktpalette(
    const TProduktpalette* aPalette) const {
  return FilterAs<TZubehoerartikelList>(
      [=](const TZubehoerArtikel* a) { return HasProduktpalette(a, aPalette); });
}

IZubehoerArtikelList TZubehoerartikelList::GetByZubehoerTyp(
    TZubehoerartikelType aZubehoerArtikelTyp) const {
  return FilterAs<TZubehoerartikelList>(
      [=](const TZubehoerArtikel* a) { return a->ZubehoerTyp() == aZubehoerArtikelTyp; });
}

TZubehoerArtikel* TZubehoerartikelList::GetFirstByZubehoerTyp(
    TZubehoerartikelType aZubehoerArtikelTyp) const {
  // Uses the same test as GetByZubehoerTyp but stops at the first match and builds no list.
  return FirstOrDefault(
      [=](const TZubehoerArtikel* a) { return a->ZubehoerTyp() == aZubehoerArtikelTyp; });
}

TZubehoerArtikel* TZubehoerartikelList::GetByArtikelID(std::int32_t aArtikelID) const {
  // Searches by ArtikelID(), a different field from the ID() that the inherited GetByID compares.
  return FirstOrDefault([=](const TZubehoerArtikel* a) { return a->ArtikelID() == aArtikelID; });
}

}  // namespace model
