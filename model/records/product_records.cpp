/*
 * Builds and maintains the links between catalogue records and answers questions about pictures,
 * range membership and fixture thickness. Each record creates its own lists in its constructor and
 * fills them through Add methods that drop nullptr, so the picture search can dereference entries
 * unchecked. Mortar families and head forms hand their range calls to one shared helper, which
 * keeps a list and two dictionaries in step. Mortar and screw articles also point back to their
 * family, and their family setters update both ends. The thickness methods of the anchor article
 * all rest on one test that chooses between the stored value and one derived from the length.
 */
#include "model/records/product_records.h"

#include "core/base/tolerance.h"

namespace model {

namespace {

// The first match in list order wins, so the order in which pictures were added decides between
// several of the same type. The predicate dereferences every entry it meets, so the list must not
// contain nullptr.
TBild* FirstBildOfType(const IBildList& aBilder, TBildType aTyp) {
  return aBilder->FirstOrDefault([aTyp](const TBild* b) { return b->BildTyp() == aTyp; });
}

}  // namespace

TProduktpalette::TProduktpalette() : FLaender(std::make_shared<TLandList>()) {}

// --- product ranges of a record

TProduktpaletteZuordnung::TProduktpaletteZuordnung()
    : FProduktpaletten(std::make_shared<TProduktPaletteList>()) {}

std::optional<std::int32_t> TProduktpaletteZuordnung::GetSortOrder(
    const TProduktpalette* aProduktpalette) const {
  auto it = FSortorder.find(aProduktpalette);
  // An empty optional means the record is not in the range, which callers can tell apart from a
  // real position 0.
  if (it == FSortorder.end()) return std::nullopt;
  return it->second;
}

bool TProduktpaletteZuordnung::GetUseForAutoCalculation(
    const TProduktpalette* aProduktpalette) const {
  auto it = FUseForAutoCalculation.find(aProduktpalette);
  // An unknown range, nullptr included, counts as not taking part. The lookup goes through find,
  // so asking never creates an entry.
  return it != FUseForAutoCalculation.end() && it->second;
}

void TProduktpaletteZuordnung::Add(TProduktpalette* aProduktpalette, std::int32_t aSortOrder,
                                   bool aUseForAutoCalculation) {
  if (aProduktpalette == nullptr) return;
  // Check before changing anything, so that list and dictionaries stay in step.
  if (FSortorder.count(aProduktpalette) != 0) throw EListError("Duplicates not allowed");
  // The check above covers the second dictionary and the list as well, because all three are
  // filled and emptied together.
  FSortorder.emplace(aProduktpalette, aSortOrder);
  FUseForAutoCalculation.emplace(aProduktpalette, aUseForAutoCalculation);
  FProduktpaletten->Add(aProduktpalette);
}

// All three containers must let go of the range: a key left in FSortorder would make a later Add
// of the same range throw.
void TProduktpaletteZuordnung::Remove(TProduktpalette* aProduktpalette) {
  if (aProduktpalette == nullptr) return;
  FProduktpaletten->Remove(aProduktpalette);
  FSortorder.erase(aProduktpalette);
  FUseForAutoCalculation.erase(aProduktpalette);
}

// Empties the list in place instead of replacing it, so holders of the pointer returned by
// Produktpaletten() see the change too.
void TProduktpaletteZuordnung::Clear() {
  FProduktpaletten->Clear();
  FSortorder.clear();
  FUseForAutoCalculation.clear();
}

// --- profiles

void TDBProfil::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  // A source of another type makes the cast yield nullptr, and then only the base part has been
  // copied.
  if (const auto* source = dynamic_cast<const TDBProfil*>(&aSource))
    SUITE_FIELDS_COPY(TDBPROFIL_FIELDS, *this, *source)
}

std::string TDBProfil::GetName(std::string_view aProfiltypName) const {
  switch (FTyp) {
    case TProfilType::ptI:
    case TProfilType::ptHEA:
    case TProfilType::ptHEB:
    case TProfilType::ptHEM:
    case TProfilType::ptIPE:
    case TProfilType::ptIPEo:
    case TProfilType::ptIPEv:
    case TProfilType::ptHD:
    case TProfilType::ptUPE:
    case TProfilType::ptU:
    case TProfilType::ptL:
    case TProfilType::ptZ:
    case TProfilType::ptUC:
    case TProfilType::pt1_2HEM:
      // Joined without a separator: prefix "HEB" and name "200" give "HEB200".
      return std::string(aProfiltypName) + FName;
    case TProfilType::ptFl:
    case TProfilType::ptVierkant:
    case TProfilType::ptRohr:
    case TProfilType::ptRechteckHohl:
    case TProfilType::ptQuadratHohl:
      return FName;
    default:
      // A type named in neither group yields an empty string, so a newly added profile type has to
      // be listed above to get a designation.
      return {};
  }
}

// --- pictured records

TPicturedDBObject::TPicturedDBObject() : FBilder(std::make_shared<TBildList>()) {}

// btDuebel is also the type a new picture starts with, so a picture whose type was never set is
// found here.
TBild* TPicturedDBObject::Bild() const { return FirstBildOfType(FBilder, TBildType::btDuebel); }

TBild* TPicturedDBObject::Montagebild() const {
  return FirstBildOfType(FBilder, TBildType::btMontage);
}

void TPicturedDBObject::AddBild(TBild* aBild) {
  if (aBild != nullptr) FBilder->Add(aBild);
}

void TPicturedDBObject::RemoveBild(TBild* aBild) { FBilder->Remove(aBild); }

TMoertelFamilie::TMoertelFamilie()
    : FMoertelArtikel(std::make_shared<TMoertelartikelList>()),
      FZubehoerArtikel(std::make_shared<TZubehoerartikelList>()) {}

// Changes only the family's side. To move an article, call its SetMoertelFamilie, which uses this
// method and updates the back reference as well.
void TMoertelFamilie::AddMoertelArtikel(TMoertelArtikel* aMoertelArtikel) {
  if (aMoertelArtikel != nullptr) FMoertelArtikel->Add(aMoertelArtikel);
}

void TMoertelFamilie::RemoveMoertelArtikel(TMoertelArtikel* aMoertelArtikel) {
  FMoertelArtikel->Remove(aMoertelArtikel);
}

void TMoertelFamilie::AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (aZubehoerArtikel != nullptr) FZubehoerArtikel->Add(aZubehoerArtikel);
}

void TMoertelFamilie::RemoveZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  FZubehoerArtikel->Remove(aZubehoerArtikel);
}

void TMoertelFamilie::AddProduktpalette(TProduktpalette* aProduktpalette, std::int32_t aSortOrder,
                                        bool aUseForAutoCalculation) {
  FProduktpaletten.Add(aProduktpalette, aSortOrder, aUseForAutoCalculation);
}

void TMoertelFamilie::RemoveProduktpalette(TProduktpalette* aProduktpalette) {
  FProduktpaletten.Remove(aProduktpalette);
}

void TMoertelFamilie::ClearProduktpaletten() { FProduktpaletten.Clear(); }

bool TMoertelFamilie::GetUseForAutoCalculation(const TProduktpalette* aProduktpalette) const {
  return FProduktpaletten.GetUseForAutoCalculation(aProduktpalette);
}

std::optional<std::int32_t> TMoertelFamilie::GetSortOrder(
    const TProduktpalette* aProduktpalette) const {
  return FProduktpaletten.GetSortOrder(aProduktpalette);
}

bool TMoertelFamilie::HasVerfuellSet() const {
  return FZubehoerArtikel->GetFirstByZubehoerTyp(TZubehoerartikelType::zatVerfuellset) != nullptr;
}

TSchraubenFamilie::TSchraubenFamilie()
    : FSchraubenArtikel(std::make_shared<TSchraubenartikelList>()) {}

void TSchraubenFamilie::AddSchraubenArtikel(TSchraubenArtikel* aSchraubenArtikel) {
  if (aSchraubenArtikel != nullptr) FSchraubenArtikel->Add(aSchraubenArtikel);
}

void TSchraubenFamilie::RemoveSchraubenArtikel(TSchraubenArtikel* aSchraubenArtikel) {
  FSchraubenArtikel->Remove(aSchraubenArtikel);
}

void TDuebelKopfform::AddProduktpalette(TProduktpalette* aProduktpalette, std::int32_t aSortOrder) {
  // Head forms offer no automatic calculation flag, so the shared helper always receives false.
  FProduktpaletten.Add(aProduktpalette, aSortOrder, false);
}

void TDuebelKopfform::RemoveProduktpalette(TProduktpalette* aProduktpalette) {
  FProduktpaletten.Remove(aProduktpalette);
}

void TDuebelKopfform::ClearProduktpaletten() { FProduktpaletten.Clear(); }

std::optional<std::int32_t> TDuebelKopfform::GetSortOrder(
    const TProduktpalette* aProduktpalette) const {
  return FProduktpaletten.GetSortOrder(aProduktpalette);
}

TBild* TDuebelKopfform::BildKopf() const { return FirstBildOfType(FBilder, TBildType::btAuswahl); }

// --- articles

TArtikel::TArtikel() : TDBObject(0), FProduktpaletten(std::make_shared<TProduktPaletteList>()) {}

TDuebelArtikel::TDuebelArtikel()
    : FZubehoerArtikelList(std::make_shared<TZubehoerartikelList>()),
      FAnschlussgewindeDurchmesserList(std::make_shared<TAnschlussgewindeDurchmesserList>()) {}

void TDuebelArtikel::AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (aZubehoerArtikel != nullptr) FZubehoerArtikelList->Add(aZubehoerArtikel);
}

void TDuebelArtikel::AddAnschlussgewindeDurchmesser(TAnschlussgewindeDurchmesser* aDurchmesser) {
  if (aDurchmesser != nullptr) FAnschlussgewindeDurchmesserList->Add(aDurchmesser);
}

bool TDuebelArtikel::IsTfixmaxFromLength(double aLength, double aDepth) const {
  // Exact comparisons: a stored tfix wins unless MSU is set or tfix is not given.
  return aLength > 0.0 && aDepth > 0.0 && (FMSU > 0.0 || core::IsZero(Ftfix));
}

double TDuebelArtikel::GetTfixmax(double ahef) const { return GetTfixmax(ahef, Fl); }

// With aLength 120, ahef 70 and FMSU 10 the result is 40. With FMSU 0 and a stored tfix of 30 it
// is 30, whatever the length. The difference is not clamped, so a depth greater than the length
// gives a negative value.
double TDuebelArtikel::GetTfixmax(double ahef, double aLength) const {
  return IsTfixmaxFromLength(aLength, ahef) ? aLength - ahef - FMSU : Ftfix;
}

double TDuebelArtikel::GetTfixmax_WithWasher(double ahnom, double aWasher, bool aHasVarHef) const {
  // A variable embedment depth skips the test and ignores any stored tfix. Length 120, ahnom 70,
  // FMSU 10 and a 3 mm washer leave 37; in the other branch a stored 30 leaves 27.
  if (aHasVarHef || IsTfixmaxFromLength(Fl, ahnom)) return Fl - ahnom - FMSU - aWasher;
  return Ftfix - aWasher;
}

bool TDuebelArtikel::IsPossible(double atfix, double ahef) const {
  // A fixture exactly as thick as the maximum is still accepted.
  return core::CompareValue(atfix, GetTfixmax(ahef)) <= 0;
}

void TMoertelArtikel::SetMoertelFamilie(TMoertelFamilie* aMoertelFamilie) {
  // Without this early return, setting the same family again would take the article out and append
  // it at the end of the family's list.
  if (aMoertelFamilie == FMoertelFamilie) return;
  // The old family is dereferenced here, so it must still exist when the article changes family.
  // Passing nullptr only detaches the article.
  if (FMoertelFamilie != nullptr) FMoertelFamilie->RemoveMoertelArtikel(this);
  if (aMoertelFamilie != nullptr) aMoertelFamilie->AddMoertelArtikel(this);
  FMoertelFamilie = aMoertelFamilie;
}

// Works like the mortar setter: leave the old family, join the new one, then store the pointer, so
// that list and back reference agree afterwards.
void TSchraubenArtikel::SetSchraubenFamilie(TSchraubenFamilie* aSchraubenFamilie) {
  if (aSchraubenFamilie == FSchraubenFamilie) return;
  if (FSchraubenFamilie != nullptr) FSchraubenFamilie->RemoveSchraubenArtikel(this);
  if (aSchraubenFamilie != nullptr) aSchraubenFamilie->AddSchraubenArtikel(this);
  FSchraubenFamilie = aSchraubenFamilie;
}

TZubehoerArtikel::TZubehoerArtikel()
    : FBilder(std::make_shared<TBildList>()),
      FZubehoerartikelList(std::make_shared<TZubehoerartikelList>()) {}

TBild* TZubehoerArtikel::Bild() const { return FirstBildOfType(FBilder, TBildType::btDuebel); }

void TZubehoerArtikel::AddBild(TBild* aBild) {
  if (aBild != nullptr) FBilder->Add(aBild);
}

void TZubehoerArtikel::RemoveBild(TBild* aBild) { FBilder->Remove(aBild); }

void TZubehoerArtikel::AddZubehoerArtikel(TZubehoerArtikel* aZubehoerArtikel) {
  if (aZubehoerArtikel != nullptr) FZubehoerartikelList->Add(aZubehoerArtikel);
}

// --- sieve sleeves

TSiebhuelse::TSiebhuelse()
    : TDBObject(0),
      FArtikel(std::make_shared<TArtikelList>()),
      FBilder(std::make_shared<TBildList>()),
      FProduktpaletten(std::make_shared<TProduktPaletteList>()) {}

TBild* TSiebhuelse::Bild() const { return FirstBildOfType(FBilder, TBildType::btDuebel); }

void TSiebhuelse::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  const auto* source = dynamic_cast<const TSiebhuelse*>(&aSource);
  // Self-assignment has to stop here, because clearing the own lists below would also empty the
  // source.
  if (source == nullptr || source == this) return;
  FName = source->FName;
  FAussendurchmesser = source->FAussendurchmesser;
  FLaenge = source->FLaenge;
  // Replace, not append: assigning twice must not duplicate the entries.
  FArtikel->Clear();
  // Copies the entries, not the shared pointer to the list: both sleeves then refer to the same
  // articles, but adding to one list later leaves the other unchanged.
  FArtikel->AddRange(*source->FArtikel);
  FBilder->Clear();
  FBilder->AddRange(*source->FBilder);
  FProduktpaletten->Clear();
  FProduktpaletten->AddRange(*source->FProduktpaletten);
}

}  // namespace model
