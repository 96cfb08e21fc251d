/*
 * Links languages to countries and answers lookups and sorts over lists of both. The link is held
 * twice, as the language's country pointer and as an entry in the country's list, and SetLand is
 * the call that changes both sides together. List queries pass a test or comparison to the base
 * list and return new lists, while single lookups return the first match or nullptr.
 */
#include "model/records/land.h"

#include "model/records/text_compare.h"

namespace model {

void TSprache::SetLand(TLand* aLand) {
  // AddSprache makes no duplicate test, and removing and adding again would move the language to
  // the end of its country's list, so an unchanged country leaves at once.
  if (aLand == FLand) return;
  if (FLand != nullptr) FLand->RemoveSprache(this);
  if (aLand != nullptr) aLand->AddSprache(this);
  FLand = aLand;
}

TLand::TLand()
    : FSprachen(std::make_shared<TSprachList>()),
      FSprachFamilien(std::make_shared<TSprachFamilieList>()) {}

const std::string& TLand::NameTranslated() const {
  // Derived on first use and then kept, so a later change of FName does not reach it:
  // "DEUTSCHLAND" gives "Deutschland". The test for an empty FName also guards derived[0].
  if (FNameTranslated.empty() && !FName.empty()) {
    std::string derived = FName;
    for (char& c : derived) c = AsciiLowerChar(c);
    derived[0] = AsciiUpperChar(derived[0]);
    FNameTranslated = derived;
  }
  return FNameTranslated;
}

void TLand::AddSprache(TSprache* aSprache) {
  if (aSprache != nullptr) FSprachen->Add(aSprache);
}

void TLand::AddSprachFamilie(TSprachFamilie* aSprachFamilie) {
  if (aSprachFamilie != nullptr) FSprachFamilien->Add(aSprachFamilie);
}

void TLand::RemoveSprache(TSprache* aSprache) { FSprachen->Remove(aSprache); }

void TLand::RemoveSprachfamilie(TSprachFamilie* aSprachFamilie) {
  FSprachFamilien->Remove(aSprachFamilie);
}

void TLand::Clear() {
  FName.clear();
  FISO2Code.clear();
  FISO3Code.clear();
  FISONumber = 0;
  FFlagge16.clear();
  FFlagge32.clear();
  // Empties the shared lists in place, so holders of Sprachen() see them empty too. The languages'
  // own FLand is not reset and still points to this country.
  FSprachen->Clear();
  FSprachFamilien->Clear();
  FStandardSprache = nullptr;
}

TEinheit* TEinheitList::GetByTyp(TEinheitenType aEinheitenTyp) const {
  return FirstOrDefault([=](const TEinheit* e) { return e->Value() == aEinheitenTyp; });
}

ISprachList TSprachList::GetByLand(const TLand* aLand) const {
  // Compares pointers, so nullptr selects the languages that have no country.
  return FilterAs<TSprachList>([=](const TSprache* s) { return s->Land() == aLand; });
}

TSprache* TSprachList::GetByLCID(std::int32_t aLCID) const {
  return FirstOrDefault([=](const TSprache* s) { return s->LCID() == aLCID; });
}

ISprachList TSprachList::GetBySprachDllName(std::string_view aSprachDllName) const {
  return FilterAs<TSprachList>(
      [=](const TSprache* s) { return s->SprachDllName() == aSprachDllName; });
}

ISprachList TSprachList::GetBySprachfamilie(const TSprachFamilie* aSprachfamilie) const {
  return FilterAs<TSprachList>(
      [=](const TSprache* s) { return s->Sprachfamilie() == aSprachfamilie; });
}

ISprachList TSprachList::SortByNameTranslated() const {
  return SortedAs<TSprachList>([](const TSprache* a, const TSprache* b) {
    return CompareTextAsciiUpper(a->NameTranslated(), b->NameTranslated());
  });
}

TLand* TLandList::GetByISO2Code(std::string_view aISO2Code) const {
  return FirstOrDefault([=](const TLand* l) { return SameTextAscii(l->ISO2Code(), aISO2Code); });
}

TLand* TLandList::GetByISO3Code(std::string_view aISO3Code) const {
  return FirstOrDefault([=](const TLand* l) { return SameTextAscii(l->ISO3Code(), aISO3Code); });
}

TLand* TLandList::GetByISONumber(std::int32_t aISONumber) const {
  return FirstOrDefault([=](const TLand* l) { return l->ISONumber() == aISONumber; });
}

ILandList TLandList::SortByName() const {
  return SortedAs<TLandList>(
      [](const TLand* a, const TLand* b) { return CompareTextAsciiUpper(a->Name(), b->Name()); });
}

ILandList TLandList::SortByNameTranslated() const {
  // Comparing may derive and store a missing translated name in the country records, although the
  // list itself is const.
  return SortedAs<TLandList>([](const TLand* a, const TLand* b) {
    return CompareTextAsciiUpper(a->NameTranslated(), b->NameTranslated());
  });
}

}  // namespace model
