/*
 * Links document files with their document numbers in both directions and selects files and
 * numbers by language family. SetDokumentNummer changes both sides of the link, while
 * AddDokumentDatei and RemoveDokumentDatei change just the number's list. The queries depend on
 * that link, because a file finds its standard language through its number. Queries by language
 * reduce the language to its family and pass on to the family queries.
 */
#include "model/records/dokument.h"

namespace model {

void TDokumentDatei::SetDokumentNummer(TDokumentNummer* aDokumentNummer) {
  if (aDokumentNummer == FDokumentNummer) return;
  // The old number is still needed to take the file off its list, so the back reference is
  // overwritten last.
  if (FDokumentNummer != nullptr) FDokumentNummer->RemoveDokumentDatei(this);
  if (aDokumentNummer != nullptr) aDokumentNummer->AddDokumentDatei(this);
  FDokumentNummer = aDokumentNummer;
}

TSprachFamilie* TDokumentDatei::GetSprachFamilie() const {
  return FSprache != nullptr ? FSprache->Sprachfamilie() : nullptr;
}

TSprachFamilie* TDokumentDatei::GetDefaultSprachFamilie() const {
  // A file put on a list by AddDokumentDatei alone has no back reference, gets nullptr here and so
  // never counts as a file in the standard language.
  if (FDokumentNummer == nullptr || FDokumentNummer->StandardSprache() == nullptr) return nullptr;
  return FDokumentNummer->StandardSprache()->Sprachfamilie();
}

TDokumentNummer::TDokumentNummer() : FDokumentDateien(std::make_shared<TDokumentDateiList>()) {}

void TDokumentNummer::AddDokumentDatei(TDokumentDatei* aDokumentDatei) {
  if (aDokumentDatei != nullptr) FDokumentDateien->Add(aDokumentDatei);
}

void TDokumentNummer::RemoveDokumentDatei(TDokumentDatei* aDokumentDatei) {
  FDokumentDateien->Remove(aDokumentDatei);
}

IDokumentDateiList TDokumentNummer::GetFilesBySprachFamilie(
    const TSprachFamilie* aSprachFamilie) const {
  auto files = FDokumentDateien->GetBySprachFamilie(aSprachFamilie);
  // The fallback uses this number's own standard language, so it also works for files without a
  // back reference. It can come out empty too.
  if (files->IsEmpty() && FStandardSprache != nullptr)
    return FDokumentDateien->GetBySprachFamilie(FStandardSprache->Sprachfamilie());
  return files;
}

namespace {

bool InFamily(const TDokumentDatei* aFile, const TSprachFamilie* aSprachFamilie) {
  const TSprachFamilie* family = aFile->GetSprachFamilie();
  // Families match by address, so both sides must refer to the same object. The null test keeps
  // files without a family out of a query for nullptr.
  return family != nullptr && family == aSprachFamilie;
}

bool InDefaultFamily(const TDokumentDatei* aFile) {
  const TSprachFamilie* family = aFile->GetSprachFamilie();
  // Without the null test, a file with neither a family nor a default family would match, nullptr
  // being equal to nullptr.
  return family != nullptr && family == aFile->GetDefaultSprachFamilie();
}

}  // namespace

IDokumentDateiList TDokumentDateiList::GetBySprachFamilie(
    const TSprachFamilie* aSprachFamilie) const {
  return FilterAs<TDokumentDateiList>(
      [=](const TDokumentDatei* f) { return InFamily(f, aSprachFamilie); });
}

IDokumentDateiList TDokumentDateiList::GetBySprachFamilieAndDefaultSprachFamilie(
    const TSprachFamilie* aSprachFamilie) const {
  // One pass with a joined condition, so a file that meets both tests is not listed twice.
  return FilterAs<TDokumentDateiList>(
      [=](const TDokumentDatei* f) { return InFamily(f, aSprachFamilie) || InDefaultFamily(f); });
}

IDokumentDateiList TDokumentDateiList::GetBySprachFamilieOrDefaultSprachFamilie(
    const TSprachFamilie* aSprachFamilie) const {
  auto files = GetBySprachFamilie(aSprachFamilie);
  // The choice is made for the whole list: one file of the wanted family is enough to leave out
  // the standard-language files of all other documents.
  if (!files->IsEmpty()) return files;
  return FilterAs<TDokumentDateiList>(InDefaultFamily);
}

IDokumentDateiList TDokumentDateiList::GetBySprache(const TSprache* aSprache) const {
  if (aSprache == nullptr) return std::make_shared<TDokumentDateiList>();
  // Matches by family, so files in a sister language of aSprache are found as well.
  return GetBySprachFamilie(aSprache->Sprachfamilie());
}

IDokumentDateiList TDokumentDateiList::GetBySpracheAndDefaultSprache(
    const TSprache* aSprache) const {
  if (aSprache == nullptr) return std::make_shared<TDokumentDateiList>();
  return GetBySprachFamilieAndDefaultSprachFamilie(aSprache->Sprachfamilie());
}

IDokumentDateiList TDokumentDateiList::GetBySpracheOrDefaultSprache(
    const TSprache* aSprache) const {
  // No language gives an empty list, but a language without a family goes on and still gets the
  // standard-language files.
  if (aSprache == nullptr) return std::make_shared<TDokumentDateiList>();
  return GetBySprachFamilieOrDefaultSprachFamilie(aSprache->Sprachfamilie());
}

IDokumentNummerList TDokumentNummerList::GetBySprache(const TSprache* aSprache) const {
  if (aSprache == nullptr) return std::make_shared<TDokumentNummerList>();
  return FilterAs<TDokumentNummerList>([=](const TDokumentNummer* n) {
    // A number qualifies with one matching file; its standard language plays no part. GetBySprache
    // returns a list even for nullptr, so its result can be asked directly.
    return n->DokumentDateien() != nullptr &&
           !n->DokumentDateien()->GetBySprache(aSprache)->IsEmpty();
  });
}

IDokumentNummerList TDokumentNummerList::GetBySprachFamilie(
    const TSprachFamilie* aSprachFamilie) const {
  return FilterAs<TDokumentNummerList>([=](const TDokumentNummer* n) {
    return n->DokumentDateien() != nullptr &&
           !n->DokumentDateien()->GetBySprachFamilie(aSprachFamilie)->IsEmpty();
  });
}

IDokumentNummerList TDokumentNummerList::GetByTyp(TDokumentType aDokumentTyp) const {
  return FilterAs<TDokumentNummerList>(
      [=](const TDokumentNummer* n) { return n->DokumentTyp() == aDokumentTyp; });
}

IDokumentNummerList TDokumentNummerList::GetByTyp(TDokumentTypeSet aDokumentTypen) const {
  return FilterAs<TDokumentNummerList>(
      [=](const TDokumentNummer* n) { return aDokumentTypen.Contains(n->DokumentTyp()); });
}

}  // namespace model
