// Display texts: the words come from the shipped English language library, so each expected
// text here also checks the text ID behind it.

#include "anchor/data/to_str.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/language_resources.h"
#include "app/tests/project_env.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/familie.h"
#include "model/records/dokument.h"

namespace app {
namespace {

using namespace model;
using calc::TNachweisKind;

// Google Test builds a fresh fixture per test, so the language library and the provider are set up
// again each time. FToStr gets no link to FTexts: the provider asks for its words through the free
// function GetLanguageText, and FTexts has to exist for the whole test so that those lookups can
// find something.
class ToStrTest : public test::TProjectTest {
 protected:
  // Declared before FToStr, so the texts are loaded before the provider is built and released
  // after it is gone.
  TLanguageResources FTexts{TLanguageResources::DefaultLibrary()};
  TToStr FToStr;
};

// When the library can't be loaded, the word comparisons in the other tests fail with unhelpful
// texts. This test puts the loader's own error message in the output, so look here first.
TEST_F(ToStrTest, LanguageLibraryIsLoaded) { ASSERT_TRUE(FTexts.IsLoaded()) << FTexts.LastError(); }

// Runs pairs of material and grade through Material. The pairs cover three ways of joining the
// grade: after a space ("Carbon 5.8"), after a hyphen ("Stainless A4-70") and not at all ("HCR",
// although a grade is passed).
TEST_F(ToStrTest, MaterialAndGrade) {
  struct TCase {
    TMaterialType Material;
    TFestigkeitsklasseType Grade;
    const char* Text;
  };
  // matR, matA2 and matA5 appear with and without a grade, because for them the missing grade also
  // drops the "A4-", "A2-" or "A5-" and leaves the plain word. The last row casts the
  // enumeration's count to a value, which lies one past the last ordinal, and shows that the grade
  // isn't appended to "?".
  const TCase cases[] = {
      {TMaterialType::matR, TFestigkeitsklasseType::fktNone, "Stainless"},
      {TMaterialType::matR, TFestigkeitsklasseType::fkt70, "Stainless A4-70"},
      {TMaterialType::matGV, TFestigkeitsklasseType::fkt5_8, "Carbon 5.8"},
      {TMaterialType::matFV, TFestigkeitsklasseType::fkt8_8, "Carbon HDG 8.8"},
      {TMaterialType::matHCR, TFestigkeitsklasseType::fkt70, "HCR"},
      {TMaterialType::matBSt, TFestigkeitsklasseType::fkt500, "BSt 500"},
      {TMaterialType::matCarbonSteel_ASTM_F_1554, TFestigkeitsklasseType::fktGrade36, "Carbon F1554 A36"},
      {TMaterialType::matCarbonSteel_ASTM_A_193, TFestigkeitsklasseType::fktGradeB7, "Carbon A193 B7"},
      {TMaterialType::matStainlessSteel_F593, TFestigkeitsklasseType::fktCW, "Stainless F593 CW"},
      {TMaterialType::matCarbonSteel_ASTM_A307, TFestigkeitsklasseType::fktGradeA, "Carbon A307 A"},
      {TMaterialType::matCarbonSteel_ASTM_A_615, TFestigkeitsklasseType::fktGrade60, "Carbon A615 60"},
      {TMaterialType::matCAN_CSA_G30_18, TFestigkeitsklasseType::fkt400, "CAN/CSA-G30.18-400"},
      {TMaterialType::matZincDiffusionCoating, TFestigkeitsklasseType::fkt5_8, "Carbon ZDC 5.8"},
      {TMaterialType::matA2, TFestigkeitsklasseType::fktNone, "Stainless"},
      {TMaterialType::matA2, TFestigkeitsklasseType::fkt80, "Stainless A2-80"},
      // The further materials of the product model, with and without a grade.
      {TMaterialType::matOther, TFestigkeitsklasseType::fkt8_8, "Other steel 8.8"},
      {TMaterialType::matOther, TFestigkeitsklasseType::fktNone, "Other steel"},
      {TMaterialType::matZlcs, TFestigkeitsklasseType::fkt8_8, "Carbon ZLCS 8.8"},
      {TMaterialType::matDP, TFestigkeitsklasseType::fkt5_8, "Carbon DP 5.8"},
      {TMaterialType::matDV, TFestigkeitsklasseType::fktNone, "Carbon DV"},
      {TMaterialType::matCarbonSteel_ASTM_A_449, TFestigkeitsklasseType::fktNone, "Carbon A449"},
      {TMaterialType::matCarbonSteel_F568M, TFestigkeitsklasseType::fkt8_8, "Carbon F568M 8.8"},
      {TMaterialType::matStainlessSteel_ASTM_A_193_A_193M, TFestigkeitsklasseType::fktGradeB7,
       "Stainless A193/A193M B7"},
      {TMaterialType::matASTM_A767, TFestigkeitsklasseType::fktGrade60, "ASTM A767 60"},
      {TMaterialType::matASTM_A996, TFestigkeitsklasseType::fktGrade40, "ASTM A996 40"},
      {TMaterialType::matASTM_A706, TFestigkeitsklasseType::fktGrade60, "ASTM A706 60"},
      {TMaterialType::matASTM_B633_SC1_type3, TFestigkeitsklasseType::fkt5_8, "Carbon B633 SC1 Type III 5.8"},
      {TMaterialType::matA5, TFestigkeitsklasseType::fkt70, "Stainless A5-70"},
      {TMaterialType::matA5, TFestigkeitsklasseType::fktNone, "Stainless"},
      // "?" only for a value the product model does not know.
      {static_cast<TMaterialType>(core::EnumCount<TMaterialType>()), TFestigkeitsklasseType::fkt8_8, "?"},
  };
  // The enumerator's name goes into the failure message, since several rows share the text
  // "Stainless" and the text alone wouldn't identify the row.
  for (const auto& c : cases) EXPECT_EQ(FToStr.Material(c.Material, c.Grade), c.Text) << core::EnumName(c.Material);
}

// The grade texts are looked up by position, so this test pins both ends of the table. A grade
// inserted or removed in the middle of the enumeration shifts every later text by one, and the
// checks on fktGrade36 and fkt1_4565 would then fail.
TEST_F(ToStrTest, SteelGradesByOrdinal) {
  // No grade gives an empty string and not "?", because Material builds on this result.
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fktNone), "");
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fkt3_6), "3.6");
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fkt10_9), "10.9");
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fktGrade36), "A36");
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fkt1_4565), "1.4565");  // ordinal 27
  // The first ordinal past the 27 table entries: the grade exists in the enumeration but has no
  // text, so the answer is "?".
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fktGrade55), "?");      // ordinal 28
  EXPECT_EQ(FToStr.Festigkeitsklasse(TFestigkeitsklasseType::fktBjTS550), "?");
}

// The ACI 318 edition counts only when the procedure is veACI318. Combinations without a text give
// an empty string here, unlike the enumeration texts, which give "?".
TEST_F(ToStrTest, DesignMethod) {
  using V = TVerfahrenSelect;
  using D = TDesignMethodACI318Type;
  // An ACI edition is passed along with TR 029 on purpose: it must not influence the result.
  EXPECT_EQ(FToStr.Designmethod(V::veTR029, D::dmACI318_14), "EOTA TR 029");
  EXPECT_EQ(FToStr.Designmethod(V::veACI318, D::dmACI318_08), "ACI 318-08 (IBC 2009)");
  EXPECT_EQ(FToStr.Designmethod(V::veACI318, D::dmACI318_11), "ACI 318-11 (IBC 2012)");
  EXPECT_EQ(FToStr.Designmethod(V::veACI318, D::dmACI318_14), "ACI 318-14 (IBC 2015)");
  EXPECT_EQ(FToStr.Designmethod(V::veACI318, D::dmACI318_None), "");
  // A procedure other than the two named ones ends in an empty text even though a valid ACI
  // edition is given.
  EXPECT_EQ(FToStr.Designmethod(V::veEN1992_4Mechanisch, D::dmACI318_14), "");
}

// These functions are static and need no provider object. The checks take samples from each table,
// plus values that are in the enumeration but not in the table.
TEST_F(ToStrTest, EnumerationTexts) {
  EXPECT_EQ(TToStr::Abstandsmontage(TDuebelBiegungType::dbtNone), "Without");
  EXPECT_EQ(TToStr::Abstandsmontage(TDuebelBiegungType::dbtUnterfuetterung), "Stand-off with grouting");
  EXPECT_EQ(TToStr::Abstandsmontage(TDuebelBiegungType::dbtAbstandOhneKlemmung), "Stand-off");
  EXPECT_EQ(TToStr::Abstandsmontage(TDuebelBiegungType::dbtAbstandMitKlemmung), "Stand-off with clamping");
  // dbtBiegung is a real enumerator without a table entry, so the lookup runs to the end and
  // returns "?".
  EXPECT_EQ(TToStr::Abstandsmontage(TDuebelBiegungType::dbtBiegung), "?");
  EXPECT_EQ(TToStr::AnchorPlateShape(TAnchorPlateShape::apsViereck), "Rectangle");
  EXPECT_EQ(TToStr::AnchorPlateShape(TAnchorPlateShape::apsKreis), "Circle");
  EXPECT_EQ(TToStr::AnchorPlateShape(TAnchorPlateShape::apsEllipse), "Ellipse");
  EXPECT_EQ(TToStr::AnchorPlateShape(TAnchorPlateShape::apsCustom), "?");
  EXPECT_EQ(TToStr::ConcreteReinforcement(TFlaechenbewehrungType::fbtDicht), "Dense");
  EXPECT_EQ(TToStr::ConcreteReinforcement(TFlaechenbewehrungType::fbtNormal), "Normal");
  EXPECT_EQ(TToStr::EdgeReinforcement(TRandbewehrungType::rbtAufhaenge), "Straight with stirrups");
  EXPECT_EQ(TToStr::EdgeReinforcement(TRandbewehrungType::rbtGerade), "Straight");
  EXPECT_EQ(TToStr::ErdbebenLastermittlungsartType(TErdbebenLastermittlungsArtType::elatB), "b) Ductility design");
  EXPECT_EQ(TToStr::ErdbebenLeistungskategorieType(TErdbebenLeistungskategorieType::elktC2), "C2");
  EXPECT_EQ(TToStr::ErdbebenVerfahrenType(TErdbebenVerfahrenType::evtTR045), "EOTA TR 045");
  EXPECT_EQ(TToStr::ErdbebenVerfahrenType(TErdbebenVerfahrenType::evtCustom), "Customized");
  // The custom class has a word from the library and is answered before the lookup by ordinal,
  // which would not find it among the literal class names.
  EXPECT_EQ(TToStr::ConcreteStrengthClassEN(TMemberStrengthClassType::msc_Custom), "Customized");
  EXPECT_EQ(TToStr::ConcreteStrengthClassEN(TMemberStrengthClassType::C12_15), "C12/15");
  EXPECT_EQ(TToStr::ConcreteStrengthClassEN(TMemberStrengthClassType::C90_105), "C90/105");
  EXPECT_EQ(TToStr::ConcreteStrengthClassEN(TMemberStrengthClassType::LC80_88), "LC80/88");  // ordinal 27
  // Comes after the last listed class, so the bounds check turns it into "?" where an unchecked
  // index would read past the table.
  EXPECT_EQ(TToStr::ConcreteStrengthClassEN(TMemberStrengthClassType::SFK1_6), "?");
}

// Each text joins two library entries, a group word and a phrase about slotted holes. The samples
// cover the singular and plural forms of the phrase, both with and without holes.
TEST_F(ToStrTest, AnchorArrangements) {
  using A = TAnchorArrangement;
  EXPECT_EQ(TToStr::AnchorArrangement(A::da1_0), "Single Anchor without slotted hole");
  EXPECT_EQ(TToStr::AnchorArrangement(A::da2_1), "Anchor pair with slotted hole");
  EXPECT_EQ(TToStr::AnchorArrangement(A::da3_0), "Group of three without slotted holes");
  EXPECT_EQ(TToStr::AnchorArrangement(A::da4_4), "Group of four with slotted holes");
  EXPECT_EQ(TToStr::AnchorArrangement(A::da6_3), "Group of six with slotted holes");
  EXPECT_EQ(TToStr::AnchorArrangement(A::da8_0), "Group of eight without slotted holes");
  // A number that matches no entry of the table; the function compares values and doesn't index by
  // them, so a foreign number is harmless to the lookup.
  EXPECT_EQ(TToStr::AnchorArrangement(static_cast<A>(15)), "?");
}

// The texts follow the ordinals of the enumeration, not the order in which the set was filled.
TEST_F(ToStrTest, DrillingMethods) {
  using B = TBohrverfahrenType;
  // An empty set gives an empty text without any separator.
  EXPECT_EQ(TToStr::Bohrverfahren({}), "");
  EXPECT_EQ(TToStr::Bohrverfahren({B::bvtDrehbohren}), "Rotary drill");
  // Rotary is named first in the set but hammer drilling comes first in the result, because the
  // function walks the ordinals.
  EXPECT_EQ(TToStr::Bohrverfahren({B::bvtDrehbohren, B::bvtHammerbohren}), "Hammer drill; Rotary drill");
  EXPECT_EQ(TToStr::Bohrverfahren({B::bvtHammerbohren, B::bvtDiamantbohren, B::bvtDrehbohren}),
            "Hammer drill; Diamond drill; Rotary drill");
  // Every method of the product model is named, in ordinal order.
  TBohrverfahrenTypeSet all;
  // The loop takes its limit from EnumCount, so a drilling method added to the enumeration enters
  // this set by itself. Without a table entry it would add "; ?" to the text and the comparison
  // would fail.
  for (int ordinal = 0; ordinal < static_cast<int>(core::EnumCount<B>()); ++ordinal) all.Include(static_cast<B>(ordinal));
  EXPECT_EQ(TToStr::Bohrverfahren(all),
            "Hammer drill; Diamond drill; Rotary drill; Hollow drill bit; Compressed-air drill; Percussion drill; "
            "Hammer drill with aerated-concrete ram; Vacuum drill bit; Core drill");
}

// The type word is put in front of the name when the type has one; otherwise the name stands
// alone. There is no "?" in this function.
TEST_F(ToStrTest, DocumentNames) {
  TDokumentNummer document;
  document.SetDokumentTyp(TDokumentType::dtZulassung);
  EXPECT_EQ(TToStr::DokumentNummer(&document, "ETA-12/0345"), "Approval ETA-12/0345");
  document.SetDokumentTyp(TDokumentType::dtTechnischesDatenblatt);
  EXPECT_EQ(TToStr::DokumentNummer(&document, "X"), "Technical data sheet X");
  // dtVideo has no word in the table, so the name comes back unchanged.
  document.SetDokumentTyp(TDokumentType::dtVideo);
  EXPECT_EQ(TToStr::DokumentNummer(&document, "X"), "X");
  // A missing document is allowed and gives the bare name as well.
  EXPECT_EQ(TToStr::DokumentNummer(nullptr, "X"), "X");
}

// Samples the mapping from many verification kinds to few texts: the standard, its edition and the
// seismic variants share one text per failure mode.
TEST_F(ToStrTest, VerificationKinds) {
  using K = TNachweisKind;
  struct TCase {
    K Kind;
    const char* Text;
  };
  // The two displacement rows are the ones whose text is joined from two library entries. The
  // A23_3 and ETAG001A kinds and nkNone belong to no row of the mapping and must give "?".
  const TCase cases[] = {
      {K::nkStahlversagenTR029, "Steel failure - Tension"},
      {K::nkStahlversagen_Seismic_ACI318_14, "Steel failure - Tension"},
      {K::nkHerausziehenBetonausbruchSeismicGerissenTR029, "Pullout and concrete cone failure - Tension"},
      {K::nkBetonausbruchGerissenSeismicTR029, "Concrete cone failure - Tension"},
      {K::nkConcreteBreakout_ACI318_11, "Concrete cone failure - Tension"},
      {K::nkSpaltenSeismicTR029, "Splitting failure - Tension"},
      {K::nkStahlversagenShear_Adhesive_Seismic_ACI318_08, "Steel failure - Shear"},
      {K::nkStahlversagenVHTR029, "Steel failure with lever arm - Shear"},
      {K::nkStahlversagenLeverArmShear_ACI318_11, "Steel failure with lever arm - Shear"},
      {K::nkStahlversagenLeverArmShear_ACI318_14, "Steel failure with lever arm - Shear"},
      {K::nkKurzzeitVerschiebungTR029, "Displacements - Short term"},
      {K::nkLangzeitVerschiebungTR029, "Displacements - Long term"},
      {K::nkPryoutAnchor_Adhesive_Seismic_ACI318_14, "Concrete pryout failure - Shear"},
      {K::nkPryoutGruppeTR029, "Concrete pryout failure - Shear"},
      {K::nkConcreteEdgeFailure_Seismic_ACI318_11, "Concrete edge failure - Shear"},
      {K::nkInteraktion_Seismic_ACI318, "Interaction"},
      {K::nkPullout_ACI318_08, "Pullout failure - Tension"},
      {K::nkBondStrength_Seismic_ACI318_11, "Bond failure - Tension"},
      {K::nkBondStrengthSustained_ACI318_14, "Bond failure (sustained) - Tension"},
      {K::nkStahlversagen_A23_3, "?"},
      {K::nkStahlversagenLeverArmShear_A23_3, "?"},
      {K::nkStahlversagenETAG001A, "?"},
      {K::nkNone, "?"},
  };
  // Several kinds share the same text, so the failure message carries the enumerator's name.
  for (const auto& c : cases) EXPECT_EQ(TToStr::NachweisKind(c.Kind), c.Text) << core::EnumName(c.Kind);
}

// Sixteenths become fractions, and whatever is not a sixteenth keeps its decimal form.
TEST_F(ToStrTest, Fractions) {
  struct TCase {
    double Value;
    const char* Text;
  };
  // 1.0625 has the rest 0.0625, which is 625 ten-thousandths, and reads "1 1/16". 1.3 has the rest
  // 3000, which is no table key, so the whole value is written as "1.3" and not as "1" plus
  // something. 3.0 and 0.0 have no rest and take the same decimal path.
  const TCase cases[] = {
      {2.5, "2 1/2"}, {0.375, "3/8"}, {3.0, "3"},        {0.3, "0.3"},    {1.0625, "1 1/16"},
      {1.0, "1"},     {0.9375, "15/16"}, {1.3, "1.3"}, {0.0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(TToStr::Fraction(c.Value), c.Text) << c.Value;
}

// An ACI 318 anchor with both data sets owned by the test.
template <class TDuebel, class TData>
struct TAciAnchor {
  // The anchor receives the addresses of the two members beside it and reads them later, so a test
  // can change Imperial or Metric afterwards and see the new text. For the same reason don't copy
  // or move this struct: the copy's anchor would still point into the original.
  TAciAnchor(TAnchorDiameterType aType, double aImperialD, double aMetricD) {
    Imperial.Setd(aImperialD);
    Metric.Setd(aMetricD);
    Duebel.SetImperial(&Imperial);
    Duebel.SetMetric(&Metric);
    Duebel.SetDiameterType(aType);
  }
  // The data sets stand before Duebel, so they are built first and outlive the anchor that points
  // to them.
  TData Imperial;
  TData Metric;
  TDuebel Duebel;
};
using TMechanical = TAciAnchor<TDuebel_ACI318_Mechanical, TAnchorData_ACI318_Mechanical>;
using TAdhesive = TAciAnchor<TDuebel_ACI318_Adhesive, TAnchorData_ACI318_Adhesive>;

// The diameter type picks the data set, and the rebar property picks the notation: inches or "M"
// for rods, "#" or "Ø" for bars.
TEST_F(ToStrTest, Diameters) {
  TMechanical fractional(TAnchorDiameterType::adFractional, 0.625, 16.0);
  EXPECT_EQ(TToStr::Diameter(&fractional.Duebel), "5/8″");
  // The two data sets hold different numbers so that a mix-up shows. The metric 12.7 loses its
  // decimals by truncation and gives "M12"; rounding would give "M13".
  TMechanical metric(TAnchorDiameterType::adMetric, 0.5, 12.7);
  EXPECT_EQ(TToStr::Diameter(&metric.Duebel), "M12");

  TAdhesive bar(TAnchorDiameterType::adFractional, 0.625, 16.0);
  // The material turns the same adhesive anchor into a rebar; the assertion below stops the test
  // if that no longer holds, since the "#" texts would then make no sense.
  bar.Duebel.SetMaterial(TMaterialType::matBSt);
  ASSERT_TRUE(bar.Duebel.IsRebar());
  EXPECT_EQ(TToStr::Diameter(&bar.Duebel), "#5");
  // Changed through the data set behind the anchor. 1.25 inches times 1000 is 1250, which is the
  // key of "#10".
  bar.Imperial.Setd(1.25);
  EXPECT_EQ(TToStr::Diameter(&bar.Duebel), "#10");
  // 0.5625 times 1000 is cut to 562, which is no bar size, so the text is empty and not a
  // fraction.
  bar.Imperial.Setd(0.5625);
  EXPECT_EQ(TToStr::Diameter(&bar.Duebel), "");
  bar.Duebel.SetDiameterType(TAnchorDiameterType::adMetric);
  EXPECT_EQ(TToStr::Diameter(&bar.Duebel), "Ø16");
}

// Two settings have to agree. The unit system of the current position decides how a depth is
// written, and the one set on the anchor goes with the data set that Current() delivers. That is
// why both are switched together for each half of the test.
TEST_F(ToStrTest, EmbedmentDepthsFollowTheDesignCase) {
  TMechanical mechanical(TAnchorDiameterType::adFractional, 0.5, 12.0);
  mechanical.Imperial.Seth_ef(3.25);
  mechanical.Metric.Seth_ef(80.0);
  TAdhesive adhesive(TAnchorDiameterType::adFractional, 0.5, 12.0);
  adhesive.Imperial.Seth_ef_min(2.375);
  adhesive.Imperial.Seth_ef_max(10.0);
  adhesive.Metric.Seth_ef_min(60.0);
  adhesive.Metric.Seth_ef_max(240.0);

  InitCase(TUnitSystem::usImperial);
  mechanical.Duebel.SetUnitSystem(TUnitSystem::usImperial);
  adhesive.Duebel.SetUnitSystem(TUnitSystem::usImperial);
  // A plain number is taken as already being in the unit of the case, so 2.5 means inches here.
  EXPECT_EQ(TToStr::Hef(2.5), "2 1/2″");
  EXPECT_EQ(TToStr::Hef(&mechanical.Duebel), "3 1/4″");
  EXPECT_EQ(TToStr::Hef(&adhesive.Duebel), "2 3/8″ - 10″");
  // A result's depth is held in millimetres: 60.325 mm = 2 3/8 in, not "60.325″".
  const TLengthCustomValue resultHef(60.325, core::TLengthUnit::lu_mm);
  EXPECT_EQ(TToStr::Hef(resultHef), "2 3/8″");

  // Metric: millimetres in the display length unit, here centimetres (80 mm = 8 cm).
  InitCase(TUnitSystem::usMetric);
  // This is a global setting and not a property of the anchor or the case; Hef picks it up without
  // being told.
  core::TLengthValue::SetGlobalUnit(core::TLengthUnit::lu_cm);
  mechanical.Duebel.SetUnitSystem(TUnitSystem::usMetric);
  adhesive.Duebel.SetUnitSystem(TUnitSystem::usMetric);
  EXPECT_EQ(TToStr::Hef(&mechanical.Duebel), "8 cm");
  // Both ends of the range are converted separately, so each carries its own unit: 60 and 240 mm
  // read "6 cm - 24 cm".
  EXPECT_EQ(TToStr::Hef(&adhesive.Duebel), "6 cm - 24 cm");
  EXPECT_EQ(TToStr::Hef(resultHef), "6 cm");  // 60.325 mm in whole centimetres, as 80 mm above
  // nullptr selects the overload for anchors, whose type checks both fail on a null pointer and
  // lead to the dash.
  EXPECT_EQ(TToStr::Hef(nullptr), "-");
}

// Adds one mechanical anchor in a named group to the language set-up. The group starts with an
// empty document list, and tests that need documents add them.
class TAnchorNamesTest : public ToStrTest {
 protected:
  // The list is set even though it is empty, so that AddDocument can add to it and the approval
  // lookup gets past its null checks.
  TAnchorNamesTest() {
    FGruppe.SetDisplayName("VA-M 12");
    FGruppe.SetDokumente(std::make_shared<TDokumentNummerList>());
    FDuebel.SetGruppe(&FGruppe);
    FDuebel.SetMaterial(TMaterialType::matGV);
    FDuebel.SetFestigkeitsklasse(TFestigkeitsklasseType::fkt8_8);
  }
  // FDocuments owns the document while the group's list gets a bare pointer. The documents live on
  // the heap, so growth of the vector moves the owners but leaves the pointers in the list valid.
  void AddDocument(TDokumentType aType, const std::string& aName) {
    auto& document = FDocuments.emplace_back(std::make_unique<TDokumentNummer>());
    document->SetDokumentTyp(aType);
    document->SetName(aName);
    FGruppe.Dokumente()->Add(document.get());
  }
  // Declared before the group and the anchor, so the documents are destroyed after both of them.
  std::vector<std::unique_ptr<TDokumentNummer>> FDocuments;
  TGruppe FGruppe;
  TDuebel_ACI318_Mechanical FDuebel;
};

// The list and result names are the group's name alone; the two report names add material and
// grade. AnchorNoneApproval's counterpart of the real lookup stays empty for a valid anchor too.
TEST_F(TAnchorNamesTest, NamesForListsAndReport) {
  EXPECT_EQ(FToStr.AnchorNameForSelection(&FDuebel), "VA-M 12");
  EXPECT_EQ(FToStr.AnchorNameForResult(&FDuebel), "VA-M 12");
  EXPECT_EQ(FToStr.AnchorNameForReportProductInfo(&FDuebel), "VA-M 12 - Carbon 8.8");
  EXPECT_EQ(FToStr.AnchorNameForReportHeader(&FDuebel), "VA-M 12 - Carbon 8.8");
  EXPECT_EQ(FToStr.AnchorApprovalNone(&FDuebel), "");
}

// Overriding the grade text alone is enough to change the report name, because the name is built
// by way of Material, which calls the virtual Festigkeitsklasse.
TEST_F(TAnchorNamesTest, ADescendantsMaterialNamesTheAnchor) {
  struct TPlainSteel : TToStr {
    std::string Festigkeitsklasse(TFestigkeitsklasseType) const override { return "grade"; }
  } provider;
  EXPECT_EQ(provider.AnchorNameForReportHeader(&FDuebel), "VA-M 12 - Carbon grade");
}

// The catalogue entry between the two approvals must be skipped, and of the approvals the one
// added last wins.
TEST_F(TAnchorNamesTest, ApprovalIsTheLastApprovalOfTheGroup) {
  // With no documents the result is empty, not a placeholder.
  EXPECT_EQ(FToStr.AnchorApprovalName(&FDuebel), "");
  AddDocument(TDokumentType::dtZulassung, "ETA-10/0001");
  AddDocument(TDokumentType::dtKatalog, "Catalogue 2024");
  AddDocument(TDokumentType::dtZulassung, "ETA-12/0345");
  EXPECT_EQ(FToStr.AnchorApprovalName(&FDuebel), "ETA-12/0345");
}

}  // namespace
}  // namespace app
