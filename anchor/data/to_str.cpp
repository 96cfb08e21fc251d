/*
 * Turns anchors, enumeration values and dimensions into the texts shown to the user. Words come
 * from the language library by numeric ID, while designations of standards, grades and strength
 * classes are literals in tables here. Enumeration lookups go through two small helpers, one that
 * searches by value and one that indexes by ordinal, and mostly fall back to "?". Anchor names are
 * composed from the group name, the material and the grade, so an override of the grade text
 * reaches them. Depths depend on state outside the arguments: the unit system of the current
 * position and, for metric cases, the global display length unit.
 */
#include "anchor/data/to_str.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/language_resources.h"
#include "app/project/anchor_position.h"
#include "core/format/number_format.h"
#include "core/units/quantity_values.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/familie.h"
#include "model/records/dokument.h"

namespace app {

using namespace model;
using calc::TNachweisKind;

namespace {

// Stands for a value without a text. Functions where a missing text is an ordinary case, such as
// Designmethod and DokumentNummer, don't use it and return an empty string or the bare name.
constexpr const char* kUnknown = "?";
// The typographic double prime, a multi-byte character in UTF-8, and not the ASCII quotation mark.
// Code that compares or measures these texts has to allow for that.
constexpr const char* kInch = "″";

// One text ID per listed value; every other value has no text.
template <class E>
struct TTextId {
  // Matched by comparison, so the order of a table's rows has no meaning and gaps in the
  // enumeration do no harm.
  E Value;
  int Id;
};

// Searches the table from the front and fetches the text of the first match. The library is asked
// at each call, so no text is kept here.
template <class E, std::size_t N>
std::string TextOf(const std::array<TTextId<E>, N>& aTable, E aValue) {
  for (const auto& entry : aTable)
    if (entry.Value == aValue) return GetLanguageText(entry.Id);
  // Reached for an enumerator that has no row as well as for a number outside the enumeration.
  return kUnknown;
}

// Literal texts for the ordinals 1..N of an enumeration; ordinal 0 and later ones are handled
// by the caller.
template <std::size_t N>
const char* LiteralOf(const std::array<const char*, N>& aTable, int aOrdinal) {
  // Ordinal 1 is the first entry, hence the subtraction. With 27 entries, 27 reads index 26, while
  // 0 and 28 give nullptr. The caller has to check for that before building a string, because a
  // std::string must not be made from a null pointer.
  return aOrdinal >= 1 && aOrdinal <= static_cast<int>(N) ? aTable[aOrdinal - 1] : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- anchor names

std::string TToStr::ShortAnchorName(const TCustomDuebel* aAnchor) {
  // An anchor without a group and a missing anchor both give an empty name.
  return aAnchor && aAnchor->Gruppe() ? aAnchor->Gruppe()->DisplayName() : std::string();
}

// The long name: "VA-M 12" with galvanised material and grade 8.8 becomes "VA-M 12 - Carbon 8.8".
std::string TToStr::AnchorName(const TCustomDuebel* aAnchor) const {
  // Needed before the anchor is dereferenced for its material; it also keeps the separator from
  // appearing on its own when there is no anchor.
  if (!aAnchor) return {};
  return ShortAnchorName(aAnchor) + " - " + Material(aAnchor->Material(), aAnchor->Festigkeitsklasse());
}

// Selection list and result use the group's name alone, so anchors of one group that differ in
// material or grade read the same here.
std::string TToStr::AnchorNameForSelection(const TCustomDuebel* aAnchor) const { return ShortAnchorName(aAnchor); }
std::string TToStr::AnchorNameForResult(const TCustomDuebel* aAnchor) const { return ShortAnchorName(aAnchor); }
// The two report names include material and grade and are not static, because the grade text can
// be replaced in a derived class.
std::string TToStr::AnchorNameForReportProductInfo(const TCustomDuebel* aAnchor) const { return AnchorName(aAnchor); }
std::string TToStr::AnchorNameForReportHeader(const TCustomDuebel* aAnchor) const { return AnchorName(aAnchor); }

// Finds the name of the approval document in the documents of the anchor's group. The documents
// belong to the group, so all anchors of a group get the same answer.
std::string TToStr::AnchorApprovalName(const TCustomDuebel* aAnchor) const {
  // Anchor, group and document list may each be missing; the order of the checks matters, since
  // each one dereferences what the one before has tested.
  if (!aAnchor || !aAnchor->Gruppe() || !aAnchor->Gruppe()->Dokumente()) return {};
  std::string name;
  // The name is overwritten at each match, so the last approval in the list wins: with ETA-10/0001
  // followed by ETA-12/0345 the result is ETA-12/0345. Null entries are skipped, and with no
  // approval the name stays empty.
  if (auto approvals = aAnchor->Gruppe()->Dokumente()->GetByTyp(TDokumentType::dtZulassung))
    for (auto* document : *approvals)
      if (document && document->DokumentTyp() == TDokumentType::dtZulassung) name = document->Name();
  return name;
}

// Has the same signature as AnchorApprovalName but gives an empty text for whatever anchor is
// passed.
std::string TToStr::AnchorApprovalNone(const TCustomDuebel*) const { return {}; }

// ---------------------------------------------------------------- material and design method

std::string TToStr::Material(TMaterialType aMaterial, TFestigkeitsklasseType aFestigkeitsklasse) const {
  // A virtual call, so a derived class that rewrites grades changes the material text as well.
  const std::string grade = Festigkeitsklasse(aFestigkeitsklasse);
  const std::string carbon = GetLanguageText(20000185);
  const std::string stainless = GetLanguageText(20000186);
  // Tested on the value and not on the text, so the decision stays the same when a derived class
  // returns an unusual grade text.
  const bool hasGrade = aFestigkeitsklasse != TFestigkeitsklasseType::fktNone;
  // Every case in this switch returns, so only materials not listed here reach the second one.
  // Apart from matR, matA2 and matHCR, these cases append the grade text without looking at
  // hasGrade.
  switch (aMaterial) {
    case TMaterialType::matFV: return carbon + " HDG " + grade;
    case TMaterialType::matGV: return carbon + " " + grade;
    // The "A4-" prefix ends in a hyphen that makes sense only with a grade behind it, so without
    // one the word stands alone: "Stainless A4-70" or "Stainless".
    case TMaterialType::matR: return hasGrade ? stainless + " A4-" + grade : stainless;
    // The grade is left out on purpose of the format: HCR with grade 70 is still "HCR".
    case TMaterialType::matHCR: return "HCR";
    case TMaterialType::matBSt: return "BSt " + grade;
    case TMaterialType::matCarbonSteel_ASTM_F_1554: return carbon + " F1554 " + grade;
    case TMaterialType::matCarbonSteel_ASTM_A_193: return carbon + " A193 " + grade;
    case TMaterialType::matStainlessSteel_F593: return stainless + " F593 " + grade;
    case TMaterialType::matCarbonSteel_ASTM_A307: return carbon + " A307 " + grade;
    case TMaterialType::matCarbonSteel_ASTM_A_615: return carbon + " A615 " + grade;
    case TMaterialType::matCAN_CSA_G30_18: return "CAN/CSA-G30.18-" + grade;
    case TMaterialType::matZincDiffusionCoating: return carbon + " ZDC " + grade;
    case TMaterialType::matA2: return hasGrade ? stainless + " A2-" + grade : stainless;
    default: break;
  }
  // The materials the product model knows beyond the list above: a word or the standard's
  // designation, then the grade when there is one.
  const auto named = [&](const std::string& aName) { return hasGrade ? aName + " " + grade : aName; };
  // These names pass through the helper above, which adds a space and the grade only if there is
  // one, so a missing grade leaves no trailing space: "Carbon DV", but "Carbon DP 5.8".
  switch (aMaterial) {
    case TMaterialType::matOther: return named(GetLanguageText(20091610));
    case TMaterialType::matZlcs: return named(carbon + " ZLCS");
    case TMaterialType::matDP: return named(carbon + " DP");
    case TMaterialType::matDV: return named(carbon + " DV");
    case TMaterialType::matCarbonSteel_ASTM_A_449: return named(carbon + " A449");
    case TMaterialType::matCarbonSteel_F568M: return named(carbon + " F568M");
    case TMaterialType::matStainlessSteel_ASTM_A_193_A_193M: return named(stainless + " A193/A193M");
    case TMaterialType::matASTM_A767: return named("ASTM A767");
    case TMaterialType::matASTM_A996: return named("ASTM A996");
    case TMaterialType::matASTM_A706: return named("ASTM A706");
    case TMaterialType::matASTM_B633_SC1_type3: return named(carbon + " B633 SC1 Type III");
    // Doesn't use the helper, because it follows the pattern of matR and matA2, where the type
    // designation disappears along with the grade.
    case TMaterialType::matA5: return hasGrade ? stainless + " A5-" + grade : stainless;
    // The grade is dropped here: an unknown material with grade 8.8 gives "?" and not "? 8.8".
    default: return kUnknown;
  }
}

std::string TToStr::Festigkeitsklasse(TFestigkeitsklasseType aFestigkeitsklasse) const {
  // The position in this list is the meaning: entry n belongs to ordinal n, counted from 1. "8.8"
  // is the ninth entry and so belongs to ordinal 9. A change in the order of the enumeration has
  // to be repeated here, or grades get each other's texts without any compile error.
  static constexpr std::array<const char*, 27> kGrades = {
      "3.6", "4.6", "4.8", "5.6", "5.8", "6.6", "6.8", "6.9", "8.8",  "10.9",   "12.9",  "14.9", "50", "70",
      "80",  "400", "500", "550", "A",  "B7",  "A36", "40",  "60",  "CW", "SH", "1.4529", "1.4565"};
  // Answered before the lookup, since no grade must add nothing to a material text, whereas a
  // grade without an entry shows up as "?".
  if (aFestigkeitsklasse == TFestigkeitsklasseType::fktNone) return {};
  const char* text = LiteralOf(kGrades, static_cast<int>(aFestigkeitsklasse));
  // The null check covers grades past the 27th ordinal, such as fktGrade55.
  return text ? text : kUnknown;
}

std::string TToStr::Designmethod(TVerfahrenSelect aVerfahren, TDesignMethodACI318Type aDesignmethoACI318) const {
  // TR 029 has no editions here, so the second argument is ignored.
  if (aVerfahren == TVerfahrenSelect::veTR029) return "EOTA TR 029";
  // After this line the procedure is known to be veACI318, which is what makes the edition below
  // meaningful. Other procedures get an empty text.
  if (aVerfahren != TVerfahrenSelect::veACI318) return {};
  switch (aDesignmethoACI318) {
    case TDesignMethodACI318Type::dmACI318_08: return "ACI 318-08 (IBC 2009)";
    case TDesignMethodACI318Type::dmACI318_11: return "ACI 318-11 (IBC 2012)";
    case TDesignMethodACI318Type::dmACI318_14: return "ACI 318-14 (IBC 2015)";
    // An ACI case without a chosen edition gives an empty text, the same as a procedure without a
    // name.
    default: return {};
  }
}

// ---------------------------------------------------------------- enumerations

std::string TToStr::Abstandsmontage(TDuebelBiegungType aValue) {
  // dbtBiegung has no row and therefore reads "?". The ID for dbtNone is the word "Without", which
  // the two reinforcement texts below share, so a change to that library entry shows in all three.
  static constexpr std::array<TTextId<TDuebelBiegungType>, 4> kTexts = {{
      {TDuebelBiegungType::dbtNone, 20000129},
      {TDuebelBiegungType::dbtUnterfuetterung, 20000810},
      {TDuebelBiegungType::dbtAbstandOhneKlemmung, 20000808},
      {TDuebelBiegungType::dbtAbstandMitKlemmung, 20000809},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::AnchorPlateShape(TAnchorPlateShape aValue) {
  // apsCustom is not listed and gives "?".
  static constexpr std::array<TTextId<TAnchorPlateShape>, 3> kTexts = {{
      {TAnchorPlateShape::apsViereck, 20000866},
      {TAnchorPlateShape::apsKreis, 20000867},
      {TAnchorPlateShape::apsEllipse, 20000868},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::ConcreteReinforcement(TFlaechenbewehrungType aValue) {
  // Surface reinforcement; the value for none gives the same shared word as a missing stand-off.
  static constexpr std::array<TTextId<TFlaechenbewehrungType>, 3> kTexts = {{
      {TFlaechenbewehrungType::fbtNone, 20000129},
      {TFlaechenbewehrungType::fbtNormal, 20000618},
      {TFlaechenbewehrungType::fbtDicht, 20000619},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::EdgeReinforcement(TRandbewehrungType aValue) {
  // rbtAufhaenge stands for straight edge bars with stirrups, as its text says, and rbtGerade for
  // the straight bars alone.
  static constexpr std::array<TTextId<TRandbewehrungType>, 3> kTexts = {{
      {TRandbewehrungType::rbtNone, 20000129},
      {TRandbewehrungType::rbtGerade, 20000812},
      {TRandbewehrungType::rbtAufhaenge, 20000813},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::ErdbebenLastermittlungsartType(TErdbebenLastermittlungsArtType aValue) {
  // The letter of the option is part of the library text, as in "b) Ductility design", so callers
  // must not put their own in front.
  static constexpr std::array<TTextId<TErdbebenLastermittlungsArtType>, 3> kTexts = {{
      {TErdbebenLastermittlungsArtType::elatA1, 20000654},
      {TErdbebenLastermittlungsArtType::elatA2, 20000655},
      {TErdbebenLastermittlungsArtType::elatB, 20000656},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::ErdbebenLeistungskategorieType(TErdbebenLeistungskategorieType aValue) {
  // Two categories have texts; a value for no category would come out as "?", so a caller that can
  // have none must deal with it before calling.
  static constexpr std::array<TTextId<TErdbebenLeistungskategorieType>, 2> kTexts = {{
      {TErdbebenLeistungskategorieType::elktC1, 20000604},
      {TErdbebenLeistungskategorieType::elktC2, 20000605},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::ErdbebenVerfahrenType(TErdbebenVerfahrenType aValue) {
  // The custom entry uses the same library word, "Customized", as the custom concrete class.
  static constexpr std::array<TTextId<TErdbebenVerfahrenType>, 3> kTexts = {{
      {TErdbebenVerfahrenType::evtETA, 20000609},
      {TErdbebenVerfahrenType::evtTR045, 20000610},
      {TErdbebenVerfahrenType::evtCustom, 20000811},
  }};
  return TextOf(kTexts, aValue);
}

std::string TToStr::ConcreteStrengthClassEN(TMemberStrengthClassType aValue) {
  // Ordered by ordinal, counted from 1: the 14 normal-weight classes take 1 to 14, with "C90/105"
  // last, and the "LC" classes take 15 to 27. An entry inserted in one place but not in the
  // enumeration would shift all later classes.
  static constexpr std::array<const char*, 27> kClasses = {
      "C12/15",  "C16/20",  "C20/25",  "C25/30",  "C30/37",  "C35/45",  "C40/50",  "C45/55",  "C50/60",
      "C55/67",  "C60/75",  "C70/85",  "C80/95",  "C90/105", "LC12/13", "LC16/18", "LC20/22", "LC25/28",
      "LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66", "LC70/77", "LC80/88"};
  // The one value here whose text is a translated word and not a designation, so it is handled
  // before the table is consulted.
  if (aValue == TMemberStrengthClassType::msc_Custom) return GetLanguageText(20000811);
  const char* text = LiteralOf(kClasses, static_cast<int>(aValue));
  // Values beyond ordinal 27, such as SFK1_6, have no text here.
  return text ? text : kUnknown;
}

std::string TToStr::AnchorArrangement(TAnchorArrangement aValue) {
  // Group word and slotted-hole phrase per arrangement.
  struct TArrangementText {
    // Searched by comparison, so rows may be added in any order.
    TAnchorArrangement Value;
    // Text ID of the words for the group, which form the start of the sentence.
    int Group;
    // Text ID of the phrase about slotted holes, placed after the group words with one space
    // between.
    int Phrase;
  };
  static constexpr int kSingle = 20000072, kPair = 20000062, kThree = 20000063, kFour = 20000126,
                       kSix = 20000114, kEight = 20000165;
  // Singular and plural are separate library entries, because the phrase can't be derived from a
  // number in every language. The single anchor uses the singular even without a hole, and a
  // plural phrase goes with two or more holes.
  static constexpr int kWithoutHole = 20000161, kWithoutHoles = 20000163, kWithHole = 20000162,
                       kWithHoles = 20000164;
  // The number of holes isn't shown beyond singular and plural, so da4_2 and da4_4 share one text,
  // as do da6_2, da6_3 and da6_4. Such a text therefore can't be turned back into an arrangement.
  static constexpr std::array<TArrangementText, 15> kTexts = {{
      {TAnchorArrangement::da1_0, kSingle, kWithoutHole},
      {TAnchorArrangement::da2_0, kPair, kWithoutHoles},
      {TAnchorArrangement::da2_1, kPair, kWithHole},
      {TAnchorArrangement::da2_2, kPair, kWithHoles},
      {TAnchorArrangement::da3_0, kThree, kWithoutHoles},
      {TAnchorArrangement::da3_1, kThree, kWithHole},
      {TAnchorArrangement::da3_2, kThree, kWithHoles},
      {TAnchorArrangement::da4_0, kFour, kWithoutHoles},
      {TAnchorArrangement::da4_2, kFour, kWithHoles},
      {TAnchorArrangement::da4_4, kFour, kWithHoles},
      {TAnchorArrangement::da6_0, kSix, kWithoutHoles},
      {TAnchorArrangement::da6_2, kSix, kWithHoles},
      {TAnchorArrangement::da6_3, kSix, kWithHoles},
      {TAnchorArrangement::da6_4, kSix, kWithHoles},
      {TAnchorArrangement::da8_0, kEight, kWithoutHoles},
  }};
  for (const auto& entry : kTexts)
    if (entry.Value == aValue) return GetLanguageText(entry.Group) + " " + GetLanguageText(entry.Phrase);
  return kUnknown;
}

// Lists the methods contained in the set, joined by semicolons; an empty set gives an empty
// string.
std::string TToStr::Bohrverfahren(TBohrverfahrenTypeSet aBohrverfahren) {
  std::string text;
  // Walks the whole enumeration instead of the set, which fixes the order: a set of rotary and
  // hammer drilling reads "Hammer drill; Rotary drill" however it was filled.
  for (int ordinal = 0; ordinal < static_cast<int>(core::EnumCount<TBohrverfahrenType>()); ++ordinal) {
    const auto method = static_cast<TBohrverfahrenType>(ordinal);
    if (!aBohrverfahren.Contains(method)) continue;
    // Placed before an entry and only when something already stands there, so the text neither
    // starts nor ends with a separator.
    if (!text.empty()) text += "; ";
    // Every method of the product model has its text; "?" stands only for a value it does not know.
    static constexpr std::array<TTextId<TBohrverfahrenType>, 9> kTexts = {{
        {TBohrverfahrenType::bvtHammerbohren, 20000875},
        {TBohrverfahrenType::bvtDiamantbohren, 20091601},
        {TBohrverfahrenType::bvtDrehbohren, 20000876},
        {TBohrverfahrenType::bvtHohlbohren, 20091602},
        {TBohrverfahrenType::bvtPressluftbohren, 20091603},
        {TBohrverfahrenType::bvtSchlagbohren, 20091604},
        {TBohrverfahrenType::bvtHammerbohrenMitPorenbetonstoeszel, 20091605},
        {TBohrverfahrenType::bvtSaugbohren, 20091606},
        {TBohrverfahrenType::bvtKernbohren, 20091607},
    }};
    text += TextOf(kTexts, method);
  }
  return text;
}

// Puts the word for the document's type in front of a name supplied by the caller. The name is
// taken from the argument, not from the document, so the two may differ.
std::string TToStr::DokumentNummer(const TDokumentNummer* aDokumentNummer, const std::string& aName) {
  // The fallback differs from the other enumeration texts, which is why the table is searched by
  // hand below and not through TextOf: a type without a word must not put "?" in front of the
  // name.
  static constexpr std::array<TTextId<TDokumentType>, 7> kTypes = {{
      {TDokumentType::dtZulassung, 20000128},
      {TDokumentType::dtFlyer, 20000181},
      {TDokumentType::dtKatalog, 20000180},
      {TDokumentType::dtInstallationsAnleitung, 20000634},
      {TDokumentType::dtProduktDatenblatt, 20000635},
      {TDokumentType::dtSicherheitsDatenblatt, 20000636},
      {TDokumentType::dtTechnischesDatenblatt, 20000637},
  }};
  if (aDokumentNummer)
    for (const auto& entry : kTypes)
      if (entry.Value == aDokumentNummer->DokumentTyp()) return GetLanguageText(entry.Id) + " " + aName;
  // Reached without a document and for types without a row, such as dtVideo.
  return aName;
}

// Maps the many kinds, split by standard, edition, anchor type and seismic case, to one text per
// failure mode. Readers therefore see "Steel failure - Tension" for TR 029 and for the ACI 318
// editions alike.
std::string TToStr::NachweisKind(TNachweisKind aNachweisKind) {
  using K = TNachweisKind;
  struct TKindText {
    // Library ID of the text, or of its first half when SecondId is set.
    int Id;
    std::initializer_list<K> Kinds;
    // Zero means that there is no second half, so the rows can leave it out.
    int SecondId = 0;  // joined to the first as "%s - %s"
  };
  // Only the kinds of TR 029 and ACI 318 have a text; every kind their libraries produce has one,
  // since a performed verification is named on the result page and in the report.
  static const TKindText kTexts[] = {
      {20000111,
       {K::nkStahlversagenTR029, K::nkStahlversagenSeismicTR029, K::nkStahlversagen_ACI318_08,
        K::nkStahlversagen_ACI318_11, K::nkStahlversagen_ACI318_14, K::nkStahlversagen_Seismic_ACI318_08,
        K::nkStahlversagen_Seismic_ACI318_11, K::nkStahlversagen_Seismic_ACI318_14}},
      {20000652,
       {K::nkHerausziehenBetonausbruchTR029, K::nkHerausziehenBetonausbruchSeismicTR029,
        K::nkHerausziehenBetonausbruchGerissenTR029, K::nkHerausziehenBetonausbruchSeismicGerissenTR029}},
      {20000028,
       {K::nkBetonausbruchTR029, K::nkBetonausbruchSeismicTR029, K::nkBetonausbruchGerissenTR029,
        K::nkBetonausbruchGerissenSeismicTR029, K::nkConcreteBreakout_ACI318_08, K::nkConcreteBreakout_ACI318_11,
        K::nkConcreteBreakout_ACI318_14, K::nkConcreteBreakout_Seismic_ACI318_08,
        K::nkConcreteBreakout_Seismic_ACI318_11, K::nkConcreteBreakout_Seismic_ACI318_14}},
      {20000650, {K::nkSpaltenTR029, K::nkSpaltenSeismicTR029}},
      {20000112,
       {K::nkStahlversagenVTR029, K::nkStahlversagenVSeismicTR029, K::nkStahlversagenShear_ACI318_08,
        K::nkStahlversagenShear_ACI318_11, K::nkStahlversagenShear_ACI318_14,
        K::nkStahlversagenShear_Mechanical_Seismic_ACI318_08, K::nkStahlversagenShear_Mechanical_Seismic_ACI318_11,
        K::nkStahlversagenShear_Mechanical_Seismic_ACI318_14, K::nkStahlversagenShear_Adhesive_Seismic_ACI318_08,
        K::nkStahlversagenShear_Adhesive_Seismic_ACI318_11, K::nkStahlversagenShear_Adhesive_Seismic_ACI318_14}},
      {20000651,
       {K::nkStahlversagenVHTR029, K::nkStahlversagenLeverArmShear_ACI318_11,
        K::nkStahlversagenLeverArmShear_ACI318_14}},
      {20000099,
       {K::nkPryoutDuebelTR029,
        K::nkPryoutDuebelSeismicTR029,
        K::nkPryoutGruppeTR029,
        K::nkPryoutGruppeSeismicTR029,
        K::nkPryoutGroup_Mechanical_ACI318_08,
        K::nkPryoutGroup_Mechanical_ACI318_11,
        K::nkPryoutGroup_Mechanical_ACI318_14,
        K::nkPryoutGroup_Mechanical_Seismic_ACI318_08,
        K::nkPryoutGroup_Mechanical_Seismic_ACI318_11,
        K::nkPryoutGroup_Mechanical_Seismic_ACI318_14,
        K::nkPryoutGroup_Adhesive_ACI318_08,
        K::nkPryoutGroup_Adhesive_ACI318_11,
        K::nkPryoutGroup_Adhesive_ACI318_14,
        K::nkPryoutGroup_Adhesive_Seismic_ACI318_08,
        K::nkPryoutGroup_Adhesive_Seismic_ACI318_11,
        K::nkPryoutGroup_Adhesive_Seismic_ACI318_14,
        K::nkPryoutAnchor_Mechanical_ACI318_08,
        K::nkPryoutAnchor_Mechanical_ACI318_11,
        K::nkPryoutAnchor_Mechanical_ACI318_14,
        K::nkPryoutAnchor_Mechanical_Seismic_ACI318_08,
        K::nkPryoutAnchor_Mechanical_Seismic_ACI318_11,
        K::nkPryoutAnchor_Mechanical_Seismic_ACI318_14,
        K::nkPryoutAnchor_Adhesive_ACI318_08,
        K::nkPryoutAnchor_Adhesive_ACI318_11,
        K::nkPryoutAnchor_Adhesive_ACI318_14,
        K::nkPryoutAnchor_Adhesive_Seismic_ACI318_08,
        K::nkPryoutAnchor_Adhesive_Seismic_ACI318_11,
        K::nkPryoutAnchor_Adhesive_Seismic_ACI318_14}},
      {20000029,
       {K::nkBetonkantenbruchTR029, K::nkBetonkantenbruchSeismicTR029, K::nkConcreteEdgeFailure_ACI318_08,
        K::nkConcreteEdgeFailure_ACI318_11, K::nkConcreteEdgeFailure_ACI318_14,
        K::nkConcreteEdgeFailure_Seismic_ACI318_08, K::nkConcreteEdgeFailure_Seismic_ACI318_11,
        K::nkConcreteEdgeFailure_Seismic_ACI318_14}},
      {20000087,
       {K::nkInteraktionTR029, K::nkInteraktionSeismicTR029, K::nkInteraktion_ACI318,
        K::nkInteraktion_Seismic_ACI318}},
      {20000080,
       {K::nkPullout_ACI318_08, K::nkPullout_ACI318_11, K::nkPullout_ACI318_14, K::nkPullout_Seismic_ACI318_08,
        K::nkPullout_Seismic_ACI318_11, K::nkPullout_Seismic_ACI318_14}},
      {20000210,
       {K::nkBondStrength_ACI318_08, K::nkBondStrength_ACI318_11, K::nkBondStrength_ACI318_14,
        K::nkBondStrength_Seismic_ACI318_08, K::nkBondStrength_Seismic_ACI318_11,
        K::nkBondStrength_Seismic_ACI318_14}},
      {20000626,
       {K::nkBondStrengthSustained_ACI318_08, K::nkBondStrengthSustained_ACI318_11,
        K::nkBondStrengthSustained_ACI318_14, K::nkBondStrengthSustained_Seismic_ACI318_08,
        K::nkBondStrengthSustained_Seismic_ACI318_11, K::nkBondStrengthSustained_Seismic_ACI318_14}},
      {20000214, {K::nkKurzzeitVerschiebungTR029}, 20000154},
      {20000214, {K::nkLangzeitVerschiebungTR029}, 20000155},
  };
  // The first row that lists the kind decides, so a kind entered twice would show the text of the
  // earlier row. For nkKurzzeitVerschiebungTR029 the row has a SecondId, and the two library texts
  // are joined to "Displacements - Short term".
  for (const auto& entry : kTexts)
    for (K kind : entry.Kinds)
      if (kind == aNachweisKind)
        return entry.SecondId ? GetLanguageText(entry.Id) + " - " + GetLanguageText(entry.SecondId)
                              : GetLanguageText(entry.Id);
  // Kinds of other standards, such as the A23_3 ones, and nkNone end here.
  return kUnknown;
}

// ---------------------------------------------------------------- sizes of ACI 318 anchors

std::string TToStr::Fraction(double aValue) {
  // The keys are the sixteenths in ten-thousandths: 3/8 is 0.375 and has the key 3750. Four
  // decimals are enough to write every sixteenth exactly.
  static constexpr std::array<std::pair<int, const char*>, 15> kSixteenths = {{
      {625, "1/16"}, {1250, "1/8"}, {1875, "3/16"}, {2500, "1/4"}, {3125, "5/16"},
      {3750, "3/8"}, {4375, "7/16"}, {5000, "1/2"}, {5625, "9/16"}, {6250, "5/8"},
      {6875, "11/16"}, {7500, "3/4"}, {8125, "13/16"}, {8750, "7/8"}, {9375, "15/16"},
  }};
  // Infinity and NaN have no whole part to split off; subtracting infinity from itself would give
  // NaN.
  if (!std::isfinite(aValue)) return core::FormatGeneral(aValue);
  const double whole = std::trunc(aValue);
  std::string text;
  // The whole part is prepared here but used only if a fraction follows. Below 1 it is left out,
  // so 0.375 reads "3/8" and not "0 3/8".
  if (aValue >= 1) text = core::FormatFixed(whole, 0) + " ";
  // For 2.5 the rest 0.5 becomes 5000, which gives "2 1/2". Truncation drops what lies beyond the
  // fourth decimal, so 0.37504 still counts as 3/8. A negative value has a negative key, matches
  // no row and keeps its decimal form.
  const double key = std::trunc((aValue - whole) * 10000);
  for (const auto& [sixteenth, name] : kSixteenths)
    if (key == sixteenth) return text + name;
  // Whole numbers come here with key 0, and so do values that aren't sixteenths. The original
  // value is formatted and the prepared whole part is discarded: 3.0 gives "3" and 1.3 gives
  // "1.3".
  return core::FormatGeneral(aValue);
}

// Writes the nominal size in the notation of the anchor's own diameter type. The unit system of
// the current position plays no part, in contrast to the depths below.
std::string TToStr::Diameter(const TCustomDuebel_ACI318* aDuebel) {
  if (!aDuebel) return {};
  const bool metric = aDuebel->DiameterType() == TAnchorDiameterType::adMetric;
  // Each data set holds the size in its own unit, inches or millimetres, so choosing the set
  // replaces a conversion. The chosen one may be missing, which the next check turns into an empty
  // text.
  const TCustomAnchorData_ACI318* data = metric ? aDuebel->Metric() : aDuebel->Imperial();
  if (!data) return {};
  // Threaded rods: a metric 12.7 is cut to "M12", and 0.625 inches reads as 5/8 with the inch
  // sign.
  if (!aDuebel->IsRebar())
    return metric ? "M" + core::FormatFixed(std::trunc(data->d()), 0) : Fraction(data->d()) + kInch;
  if (metric) return "Ø" + core::FormatFixed(std::trunc(data->d()), 0);
  // Bar sizes by diameter in thousandths of an inch: 625 is "#5". A size without a row isn't
  // estimated.
  static constexpr std::array<std::pair<double, const char*>, 7> kBarSizes = {{
      {375, "#3"}, {500, "#4"}, {625, "#5"}, {750, "#6"}, {875, "#7"}, {1000, "#8"}, {1250, "#10"},
  }};
  // Truncated to whole thousandths before the comparison, so 0.5625 inches becomes 562 and finds
  // no row.
  const double key = std::trunc(data->d() * 1000);
  for (const auto& [size, name] : kBarSizes)
    if (key == size) return name;
  // Rebar with an inch size outside the list gets an empty text, not "?" and not a fraction.
  return {};
}

// Reads the unit system from the position that is being worked on. Without a host or a current
// position it falls back to metric, so the depth texts also work when no project is open.
TUnitSystem TToStr::CurrentUnitSystem() {
  const IAnchorModelHost* host = GetAnchorModelHost();
  const TAnchorPosition* position = host ? host->GetCurrentPosition() : nullptr;
  return position ? position->GetUnitSystem() : TUnitSystem::usMetric;
}

// Takes a bare number and trusts the caller for its unit: inches in an imperial case, millimetres
// in a metric one. The same 2.5 means different depths in the two cases, so a value with a known
// unit should go through the overload for length values.
std::string TToStr::Hef(double aHef) {
  if (CurrentUnitSystem() == TUnitSystem::usImperial) return Fraction(aHef) + kInch;
  // The number is declared as millimetres and written in the global display unit, so 80 reads "8
  // cm" when that unit is centimetres. The final zero leaves no decimals: 60.325 mm becomes "6
  // cm".
  return core::TLengthValue::ConvertedValueAsString(aHef, core::TLengthUnit::lu_mm, true, true, 0);
}

// For depths that carry their own unit. They are converted to the unit the overload for plain
// numbers expects, otherwise a depth of 60.325 mm would be printed as that many inches in an
// imperial case.
std::string TToStr::Hef(const TLengthCustomValue& aHef) {
  const bool imperial = CurrentUnitSystem() == TUnitSystem::usImperial;
  // 60.325 mm divided by 25.4 is 2.375 inches, which then reads "2 3/8″".
  return Hef(aHef.GetValueIn(imperial ? core::TLengthUnit::lu_in : core::TLengthUnit::lu_mm));
}

// A mechanical anchor has one depth and an adhesive one a range, so the concrete type has to be
// found first. The numbers go on without conversion, so Current() must deliver the data set in the
// unit of the current position's system. Set the anchor and the position to the same system before
// calling.
std::string TToStr::Hef(const TCustomDuebel_ACI318* aDuebel) {
  // dynamic_cast gives null for a null pointer as well as for another type, so no separate check
  // of the argument is needed.
  if (auto* mechanical = dynamic_cast<const TDuebel_ACI318_Mechanical*>(aDuebel)) {
    if (auto* data = mechanical->Current()) return Hef(data->h_ef());
  } else if (auto* adhesive = dynamic_cast<const TDuebel_ACI318_Adhesive*>(aDuebel)) {
    // The smallest and the largest depth are both written with their unit: 2.375 and 10 inches
    // give "2 3/8″ - 10″".
    if (auto* data = adhesive->Current()) {
      if (CurrentUnitSystem() == TUnitSystem::usImperial)
        return Fraction(data->h_ef_min()) + kInch + " - " + Fraction(data->h_ef_max()) + kInch;
      return Hef(data->h_ef_min()) + " - " + Hef(data->h_ef_max());
    }
  }
  // Covers a missing anchor, an anchor of another type and one without a current data set. The
  // dash marks the depth as not available where an empty string could look like an omission.
  return "-";
}

}  // namespace app
