/*
 * Checks the country, language and document records: lookups in lists, a name derived on first
 * read, sorting, and links that two records keep in step. The records live on each test's stack
 * and the lists hold plain pointers to them, so most results are compared by address. The document
 * tests share a fixture that hangs four files on one number through the setters; its queries then
 * go through the number's own file list, with the standard language as fallback.
 */
#include "model/records/land.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/records/dokument.h"

using namespace model;

TEST(Land, LookupsByCode) {
  TLand germany, austria;
  germany.SetISO2Code("de");
  germany.SetISO3Code("deu");
  // The codes are stored in lower case here and in capitals for austria, then asked for the other
  // way round, so the lookup has to ignore letter case on both sides.
  germany.SetISONumber(276);
  austria.SetISO2Code("AT");
  TLandList list;
  list.Add(&austria);
  list.Add(&germany);
  EXPECT_EQ(list.GetByISO2Code("DE"), &germany);
  EXPECT_EQ(list.GetByISO2Code("at"), &austria);
  // The two-letter lookup neither accepts a longer text by its first letters nor falls through to
  // the three-letter code, which does hold this value.
  EXPECT_EQ(list.GetByISO2Code("DEU"), nullptr);
  EXPECT_EQ(list.GetByISO3Code("DEU"), &germany);
  EXPECT_EQ(list.GetByISONumber(276), &germany);
  // austria was given no number, and none is derived from its code.
  EXPECT_EQ(list.GetByISONumber(40), nullptr);
}

TEST(Land, TranslatedNameDerivedFromName) {
  TLand land;
  // Reading an empty name must not count as the one derivation that gets stored, or the name set
  // next would never be translated.
  EXPECT_EQ(land.NameTranslated(), "");
  land.SetName("DEUTSCHLAND");
  EXPECT_EQ(land.NameTranslated(), "Deutschland");
  land.SetName("FRANCE");
  EXPECT_EQ(land.NameTranslated(), "Deutschland");  // stored once derived
  TLand stored;
  stored.SetName("OESTERREICH");
  stored.SetNameTranslated("Österreich");
  EXPECT_EQ(stored.NameTranslated(), "Österreich");
}

TEST(Land, SortByNameFoldsLettersToCapitals) {
  TLand underscore, lower, upper;
  underscore.SetName("_Test");
  lower.SetName("beta");
  upper.SetName("Alpha");
  TLandList list;
  for (TLand* l : {&underscore, &lower, &upper}) list.Add(l);
  // In ASCII the underscore lies between the capitals and the small letters: folded to capitals,
  // ALPHA and BETA come before _TEST, while folding to small letters would put _test first.
  EXPECT_EQ(list.SortByName()->Items(), (std::vector<TLand*>{&upper, &lower, &underscore}));
  EXPECT_EQ(list.Count(), 3u);
  // The sort returns another list; the source keeps its insertion order.
  EXPECT_EQ(list[0], &underscore);
}

TEST(Land, LanguageMovesBetweenCountries) {
  TLand a, b;
  TSprache german;
  german.SetLand(&a);
  german.SetLand(&b);
  // Setting the same country again must not enter the language twice.
  german.SetLand(&b);
  EXPECT_TRUE(a.Sprachen()->IsEmpty());
  EXPECT_EQ(b.Sprachen()->Items(), (std::vector<TSprache*>{&german}));

  TSprachFamilie family;
  b.AddSprachFamilie(&family);
  b.AddSprachFamilie(nullptr);
  b.SetStandardSprache(&german);
  b.SetName("B");
  b.SetFlagge16({0x89, 'P', 'N', 'G'});
  b.Clear();
  EXPECT_TRUE(b.Sprachen()->IsEmpty());
  EXPECT_TRUE(b.SprachFamilien()->IsEmpty());
  EXPECT_TRUE(b.Flagge16().empty());
  EXPECT_EQ(b.StandardSprache(), nullptr);
  EXPECT_EQ(b.Name(), "");
}

namespace {

// A document in German and English files whose standard language is English.
struct TDocumentFixture {
  // Members are destroyed in reverse order, so the files go before the number they point to. The
  // family fr has a language but no file, which is what drives the fallback cases.
  TSprachFamilie de, en, fr;
  TSprache german, english, englishUs, french;
  TDokumentNummer number;
  TDokumentDatei deFile, enFile, usFile, noLanguage;

  TDocumentFixture() {
    german.SetSprachfamilie(&de);
    english.SetSprachfamilie(&en);
    englishUs.SetSprachfamilie(&en);
    french.SetSprachfamilie(&fr);
    number.SetStandardSprache(&english);
    deFile.SetSprache(&german);
    enFile.SetSprache(&english);
    usFile.SetSprache(&englishUs);
    // Linking from the file's side also enters the file in the number's list, so this order is the
    // one the expected lists follow.
    for (TDokumentDatei* f : {&deFile, &enFile, &usFile, &noLanguage})
      f->SetDokumentNummer(&number);
  }
  // Returns a copy of the items, which does not depend on the temporary list a query hands back.
  std::vector<TDokumentDatei*> Items(const IDokumentDateiList& aList) { return aList->Items(); }
};

}  // namespace

TEST(Dokument, LanguageFallbacks) {
  TDocumentFixture f;
  const auto& files = f.number.DokumentDateien();
  ASSERT_EQ(files->Count(), 4u);
  using Files = std::vector<TDokumentDatei*>;
  // Country variants of one language family are found alike.
  EXPECT_EQ(f.Items(files->GetBySprache(&f.english)), (Files{&f.enFile, &f.usFile}));
  // No file is French, so the family of the standard language steps in, with both English
  // variants.
  EXPECT_EQ(f.Items(files->GetBySprachFamilieOrDefaultSprachFamilie(&f.fr)),
            (Files{&f.enFile, &f.usFile}));
  // A hit of its own suppresses the fallback; the "And" form below adds the default family to the
  // hit instead.
  EXPECT_EQ(f.Items(files->GetBySprachFamilieOrDefaultSprachFamilie(&f.de)), (Files{&f.deFile}));
  EXPECT_EQ(f.Items(files->GetBySprachFamilieAndDefaultSprachFamilie(&f.de)),
            (Files{&f.deFile, &f.enFile, &f.usFile}));
  EXPECT_EQ(f.Items(files->GetBySpracheOrDefaultSprache(&f.french)), (Files{&f.enFile, &f.usFile}));
  // No language asks for nothing, even though the number has a standard language.
  EXPECT_TRUE(files->GetBySpracheAndDefaultSprache(nullptr)->IsEmpty());
  EXPECT_TRUE(files->GetBySprachFamilie(nullptr)->IsEmpty());  // never the file without language

  EXPECT_EQ(f.Items(f.number.GetFilesBySprachFamilie(&f.fr)), (Files{&f.enFile, &f.usFile}));
  EXPECT_EQ(f.Items(f.number.GetFilesBySprachFamilie(&f.de)), (Files{&f.deFile}));
  // The fallback is looked up at query time: files, obtained before this change, follows it too.
  f.number.SetStandardSprache(nullptr);
  EXPECT_TRUE(f.number.GetFilesBySprachFamilie(&f.fr)->IsEmpty());
  // Without a standard language there is no default family to fall back on.
  EXPECT_TRUE(files->GetBySprachFamilieOrDefaultSprachFamilie(&f.fr)->IsEmpty());
}

TEST(Dokument, NumbersByLanguageAndType) {
  TDocumentFixture f;
  TDokumentNummer flyer;
  flyer.SetDokumentTyp(TDokumentType::dtFlyer);
  TDokumentNummerList numbers;
  numbers.Add(&f.number);
  numbers.Add(&flyer);
  EXPECT_EQ(numbers.GetBySprache(&f.german)->Items(), (std::vector<TDokumentNummer*>{&f.number}));
  EXPECT_TRUE(numbers.GetBySprache(&f.french)->IsEmpty());
  EXPECT_TRUE(numbers.GetBySprache(nullptr)->IsEmpty());
  // Two files match the family, yet their number is listed once.
  EXPECT_EQ(numbers.GetBySprachFamilie(&f.en)->Count(), 1u);
  // An empty set of types selects nothing; it does not mean "no filter".
  EXPECT_TRUE(numbers.GetByTyp(TDokumentTypeSet{})->IsEmpty());
  // The fixture never sets a type on its number, so a new number has to count as dtZulassung for
  // both to be found.
  EXPECT_EQ(numbers.GetByTyp(TDokumentTypeSet{TDokumentType::dtFlyer, TDokumentType::dtZulassung})
                ->Count(),
            2u);
  EXPECT_EQ(numbers.GetByTyp(TDokumentType::dtFlyer)->Items(),
            (std::vector<TDokumentNummer*>{&flyer}));

  // Moving a file to another number keeps both file lists in step.
  f.deFile.SetDokumentNummer(&flyer);
  EXPECT_EQ(f.number.DokumentDateien()->Count(), 3u);
  EXPECT_EQ(flyer.DokumentDateien()->Items(), (std::vector<TDokumentDatei*>{&f.deFile}));
  EXPECT_EQ(TDokumentDatei().ID(), 0);
  EXPECT_EQ(TDokumentNummer().ID(), -1);
}

TEST(Sprache, ListQueries) {
  TLand land;
  TSprachFamilie de;
  TSprache a, b;
  a.SetLCID(1031);
  a.SetNameTranslated("deutsch");
  a.SetSprachfamilie(&de);
  a.SetSprachDllName("Locale.de");
  b.SetLCID(2055);
  b.SetNameTranslated("Deutsch (Schweiz)");
  b.SetLand(&land);
  TSprachList list;
  list.Add(&b);
  list.Add(&a);
  EXPECT_EQ(list.GetByLCID(1031), &a);
  EXPECT_EQ(list.GetByLand(&land)->Items(), (std::vector<TSprache*>{&b}));
  EXPECT_EQ(list.GetBySprachfamilie(&de)->Items(), (std::vector<TSprache*>{&a}));
  // Unlike the ISO codes, this name is matched with its letter case.
  EXPECT_TRUE(list.GetBySprachDllName("locale.de")->IsEmpty());
  EXPECT_EQ(list.GetBySprachDllName("Locale.de")->Count(), 1u);
  // With case ignored, "deutsch" is the beginning of "Deutsch (Schweiz)" and comes first; by plain
  // character codes the capital D would win.
  EXPECT_EQ(list.SortByNameTranslated()->Items(), (std::vector<TSprache*>{&a, &b}));

  TEinheit metric, imperial;
  metric.SetValue(TEinheitenType::et2);
  TEinheitList units;
  // The unit without a set value goes in first, so taking the first entry would not pass.
  units.Add(&imperial);
  units.Add(&metric);
  EXPECT_EQ(units.GetByTyp(TEinheitenType::et2), &metric);
  EXPECT_EQ(units.GetByTyp(TEinheitenType::et4), nullptr);
}
