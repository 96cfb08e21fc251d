// The calculation goldens handed to the built libraries, each damaged as a transfer or a hand may
// damage it: the member's edge list no list (its item array null or missing, a number, left out),
// an edge or an anchor coordinate left out or given as a word, a unit name that names no unit, a
// number given as a string, a list item of another class, an edge from a point the outline lacks.
// Read as it stood, each would calculate another fastening (no edge, an anchor moved to 0, f'c in
// another unit, the thickness's default). So would a key given twice (one of its two values taken
// without a word), an edge list that does not run once round the member's outline or an outline
// without area (a member without an edge), and a number given as null, "NaN" or an infinity where
// no writer gives one (the thin-member reduction dropped, f'c read as any value). The ACI 318 and
// resulting-forces libraries answer their failure code with the reason and the place in the text;
// the host's read of the TR 029 parameters (that library takes the objects themselves) refuses
// them alike; and both JSON readers refuse each text for the same reason at the same place. The
// infinities the host writes (an anchor's unlimited lengths, a force set's neutral axis through no
// point, an edge verification's distance to no edge) still read and calculate.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_duebel_forces.h"
#include "calc/calc_json.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "calc/tests/golden_file.h"
#include "core/base/errors.h"
#include "engines/aci318/tests/entry_point_call.h"
#include "persistence/backend/persist_json.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using calc::golden::ReadGolden;

const std::string kLibraryDir = SUITE_BINARY_DIR "/bin/lib/";

// A back end reading as the libraries read (strictly), through the one-pass reader where it takes
// the text or through the tree's walk alone.
template <class B>
class TStrictReader : public B {
 public:
  explicit TStrictReader(bool aOnePass) : fOnePass(aOnePass) {}
  std::unique_ptr<persistence::TPersist> MakePersist() const override {
    std::unique_ptr<persistence::TPersist> persist = B::MakePersist();
    calc::CalcJson_StrictOptions(persist->Options());
    return persist;
  }

 protected:
  bool LoadWithoutTree(std::string_view aText, persistence::TPersist& aPersist, persistence::TInstance aTarget,
                       const persistence::TPersistInstanceOptions& aOptions) const override {
    return fOnePass && B::LoadWithoutTree(aText, aPersist, aTarget, aOptions);
  }

 private:
  bool fOnePass;
};

// What a strict read of aText into a new T raises, by one reader ("" when it reads).
template <class T, class B>
std::string StrictRead(const std::string& aText, bool aOnePass) {
  T target;
  try {
    TStrictReader<B>(aOnePass).Object_LoadFromJsonString(aText, target);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

using engines::aci318::test_support::Call;
using engines::aci318::test_support::TAnswer;

// aText with its first aPiece replaced; empty when the piece is not there.
std::string Damaged(const std::string& aText, const std::string& aPiece, const std::string& aReplacement) {
  const std::size_t at = aText.find(aPiece);
  if (at == std::string::npos) return {};
  return aText.substr(0, at) + aReplacement + aText.substr(at + aPiece.size());
}

const std::string kRequired = "vOduruzodozu: Required field or prop is missing or of wrong type";
const std::string kTwice = "vOduruzodozu: Key given twice: ";
const std::string kNullNumber = "TPersist.ToFloatDirect: null could not be converted to Double";
std::string NotFinite(const char* aText) { return std::string("TPersist.ToFloatDirect: \"") + aText + "\" is no finite number"; }

// The member outline of the three parameter texts, and aCount points at (aX, aY) in its place.
const std::string kOutline =
    R"("FPoints":{"@Items":[{"Fx":0,"Fy":0,"@Type":"CalcParameter.TCalcParameterPoint2D"},)"
    R"({"Fx":1000,"Fy":0,"@Type":"CalcParameter.TCalcParameterPoint2D"},)"
    R"({"Fx":1000,"Fy":600,"@Type":"CalcParameter.TCalcParameterPoint2D"},)"
    R"({"Fx":0,"Fy":600,"@Type":"CalcParameter.TCalcParameterPoint2D"}]},"FEdges")";
std::string EqualPoints(std::size_t aCount, int aX, int aY) {
  const std::string point = R"({"Fx":)" + std::to_string(aX) + R"(,"Fy":)" + std::to_string(aY) +
                            R"(,"@Type":"CalcParameter.TCalcParameterPoint2D"})";
  std::string text = R"("FPoints":{"@Items":[)";
  text.reserve(text.size() + aCount * (point.size() + 1) + 16);
  for (std::size_t i = 0; i < aCount; ++i) text.append(i ? "," : "").append(point);
  return text + R"(]},"FEdges")";
}
// The fourth edge, the finite one from point 3 back to point 0.
const std::string kFourthEdge =
    R"(,{"FP1":3,"FP2":0,"FIsInfinite":false,"BreakPointsTop":[],"BreakPointsBottom":[],"BreakMatrix":[],)"
    R"("@Type":"CalcParameter.TCalcEdge"})";

// The three parameter texts share one fastening (a member 1000 x 600 with four edges, the upper
// one infinite, four anchors, the second of them in a slotted hole).
struct TDamage {
  const char* What;
  std::string Piece;
  std::string Replacement;
  std::string Reason;  // the message before its place
  const char* Place;   // below the text's root
  bool Read = false;   // the readers take the text; the check of the read parameters refuses it
};

std::vector<TDamage> GeometryDamages() {
  const std::string edges = kRequired + "\r\nClass: CalcParameter.TCalcEdgeList\r\nField or property: FEdges";
  const std::string edge = kRequired + "\r\nClass: CalcParameter.TCalcEdge\r\nField or property: ";
  const std::string anchor = kRequired + "\r\nClass: CalcParameter.TCalcParameterAnchorPoint2D\r\nField or property: Fy";
  const char* second = R"("FIsSlottedHole":true,"FHoleAngle":90,"Fx":75,"Fy":-50)";
  return {
      // The item array moved under a key no member has: the list object's own one is null or
      // missing; or the list's key holds a number, or is missing.
      {"the edges' item array null", R"("FEdges":{"@Items":[)", R"("FEdges":{"@Items":null,"FOld":[)", edges,
       "FGeometry.FMember.FEdges"},
      {"the edges without their item array", R"("FEdges":{"@Items":[)", R"("FEdges":{"FOld":[)", edges,
       "FGeometry.FMember.FEdges"},
      {"a number for the edges", R"("FEdges":{"@Items":[)", R"("FEdges":7,"FOld":{"@Items":[)", edges,
       "FGeometry.FMember.FEdges"},
      {"the edges left out", R"("FEdges":{"@Items":[)", R"("FOldEdges":{"@Items":[)", edges, "FGeometry.FMember.FEdges"},
      // Its default true would mean "no edge here".
      {"an edge without FIsInfinite", R"({"FP1":0,"FP2":1,"FIsInfinite":false,)", R"({"FP1":0,"FP2":1,)",
       edge + "FIsInfinite", "FGeometry.FMember.FEdges[0].FIsInfinite"},
      {"an empty edge",
       R"({"FP1":0,"FP2":1,"FIsInfinite":false,"BreakPointsTop":[],"BreakPointsBottom":[],"BreakMatrix":[],)"
       R"("@Type":"CalcParameter.TCalcEdge"})",
       "{}", edge + "FP1", "FGeometry.FMember.FEdges[0].FP1"},
      {"an anchor's y as a word", second, R"("FIsSlottedHole":true,"FHoleAngle":90,"Fx":75,"Fy":"x")", anchor,
       "FGeometry.FAnchorGroup.FPoints[1].Fy"},
      {"an anchor's y left out", second, R"("FIsSlottedHole":true,"FHoleAngle":90,"Fx":75)", anchor,
       "FGeometry.FAnchorGroup.FPoints[1].Fy"},
      {"the thickness as a string", R"("FThickness":250)", R"("FThickness":"250")",
       kRequired + "\r\nClass: CalcParameter.TCalcParameterMember\r\nField or property: FThickness",
       "FGeometry.FMember.FThickness"},
      {"an anchor of another class", R"("Fx":75,"Fy":-50,"@Type":"CalcParameter.TCalcParameterAnchorPoint2D")",
       R"("Fx":75,"Fy":-50,"@Type":"CalcParameter.TCalcEdge")",
       "Invalid class typecast: CalcParameter.TCalcEdge is no CalcParameter.TCalcParameterAnchorPoint2D",
       "FGeometry.FAnchorGroup.FPoints[1]"},
      // The fourth edge runs from point 3 back to point 0 of the four.
      {"an edge to a point the outline lacks", R"({"FP1":3,"FP2":0,)", R"({"FP1":3,"FP2":4,)",
       "Argument out of range: the member outline has no point 4 (it has 4)", "FGeometry.FMember.FEdges[3].FP2", true},
      // A key given twice: the later value would remove the first edge, move the anchor to the
      // axis, or make the member 25 mm thin.
      {"an edge's FIsInfinite given twice", R"({"FP1":0,"FP2":1,"FIsInfinite":false,)",
       R"({"FP1":0,"FP2":1,"FIsInfinite":false,"FIsInfinite":true,)", kTwice + "FIsInfinite",
       "FGeometry.FMember.FEdges[0].FIsInfinite"},
      {"an anchor's y given twice", second, std::string(second) + R"(,"Fy":0)", kTwice + "Fy",
       "FGeometry.FAnchorGroup.FPoints[1].Fy"},
      {"the thickness given twice", R"("FThickness":250)", R"("FThickness":250,"FThickness":25)",
       kTwice + "FThickness", "FGeometry.FMember.FThickness"},
      // Edges that do not run once round the outline, an outline without area.
      {"an edge list one short", kFourthEdge, "",
       "The member outline is not closed: 3 edges for 4 points (one from each point to the next)",
       "FGeometry.FMember.FEdges", true},
      {"100,000 equal points", kOutline, EqualPoints(100'000, 0, 0),
       "The member outline is not closed: 4 edges for 100000 points (one from each point to the next)",
       "FGeometry.FMember.FEdges", true},
      {"an edge that skips a point", R"({"FP1":1,"FP2":2,)", R"({"FP1":1,"FP2":3,)",
       "The member outline is not closed: edge 1 runs from point 1 to point 3, not from point 1 to point 2",
       "FGeometry.FMember.FEdges[1]", true},
      {"four equal points", kOutline, EqualPoints(4, 500, 300), "The member outline encloses no area (4 points)",
       "FGeometry.FMember.FPoints", true},
      // A number no writer gives: the thickness without its value or infinite.
      {"the thickness null", R"("FThickness":250)", R"("FThickness":null)", kNullNumber,
       "FGeometry.FMember.FThickness"},
      {"the thickness NaN", R"("FThickness":250)", R"("FThickness":"NaN")", NotFinite("NaN"),
       "FGeometry.FMember.FThickness"},
      {"the thickness infinite", R"("FThickness":250)", R"("FThickness":"Infinity")", NotFinite("Infinity"),
       "FGeometry.FMember.FThickness"},
  };
}

std::string Message(const TDamage& aDamage, const char* aRoot) {
  return aDamage.Reason + "\r\nCurrent path: " + aRoot + ": " + aDamage.Place;
}

class DamagedGoldenTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FAci.Load(kLibraryDir + calc::ACI318LibraryName, true)) << FAci.LastError();
    ASSERT_TRUE(FForces.Load(kLibraryDir + calc::ResultingForcesLibraryName, true)) << FForces.LastError();
    FAciEntry = FAci.Function<calc::TCalcJsonProc>(calc::CalcACI318_14_MechName);
    FForcesEntry = FForces.Function<calc::TCalcJsonProc>(calc::CalcJsonName);
    ASSERT_NE(FAciEntry, nullptr);
    ASSERT_NE(FForcesEntry, nullptr);
  }

  // The ACI 318 answer to a refused text: the failure code, the result as it came with the reason
  // as one error item more.
  void ExpectAciRefusal(const TAnswer& aAnswer, const std::string& aMessage) const {
    EXPECT_EQ(aAnswer.Code, calc::kCalcJsonFailed);
    calc::TDuebelResult back, sent;
    ASSERT_TRUE(back.FromJson(aAnswer.Result)) << aAnswer.Result.substr(0, 300);
    ASSERT_TRUE(sent.FromJson(FResult));
    const int count = sent.PlausibilityList()->Count();
    ASSERT_EQ(back.PlausibilityList()->Count(), count + 1);
    EXPECT_EQ((*back.PlausibilityList())[count]->Text(), std::string(calc::CalcACI318_14_MechName) + ": " + aMessage);
    back.PlausibilityList()->Delete(count);
    EXPECT_EQ(back.ToJson(), sent.ToJson());
  }
  // The resulting-forces answer: the failure code, the result as it came, the reason reported.
  void ExpectForcesRefusal(const TAnswer& aAnswer, const std::string& aMessage) const {
    EXPECT_EQ(aAnswer.Code, calc::kCalcJsonFailed);
    EXPECT_EQ(aAnswer.Result, FResult);
    EXPECT_NE(aAnswer.Reported.find(std::string(calc::CalcJsonName) + ": " + aMessage + "\n"), std::string::npos)
        << aAnswer.Reported;
  }

  const std::string FAciParameter = ReadGolden("parameter_aci318.json");
  const std::string FAciAnchor = ReadGolden("anchor_aci318_mechanic.json");
  const std::string FForcesParameter = ReadGolden("parameter_forces.json");
  const std::string FForcesAnchor = ReadGolden("anchor_forces_default.json");
  const std::string FTR029Parameter = ReadGolden("parameter_tr029.json");
  const std::string FResult = ReadGolden("result_full.json");
  platform::TDynamicLibrary FAci, FForces;
  calc::TCalcJsonProc FAciEntry = nullptr, FForcesEntry = nullptr;
};

TEST_F(DamagedGoldenTexts, AreRefusedWithTheReasonAndThePlace) {
  // The sound texts calculate.
  const TAnswer aci = Call(FAciEntry, FAciParameter, FAciAnchor, FResult);
  ASSERT_NE(aci.Code, calc::kCalcJsonFailed) << aci.Reported << aci.Result.substr(0, 300);
  const TAnswer forces = Call(FForcesEntry, FForcesParameter, FForcesAnchor, FResult);
  ASSERT_NE(forces.Code, calc::kCalcJsonFailed) << forces.Reported;

  using persistence::TPersist_Json;
  using persistence::TPersist_Json_Jdo;
  const char* aciRoot = "CalcParameterACI318.TCalcParameterACI318_14";
  const char* forcesRoot = "CalcParameterForces.TCalcParameterForces";
  const char* tr029Root = "CalcParameterTR029.TCalcParameterTR029";
  for (const TDamage& d : GeometryDamages()) {
    SCOPED_TRACE(d.What);
    const std::string aciText = Damaged(FAciParameter, d.Piece, d.Replacement);
    const std::string forcesText = Damaged(FForcesParameter, d.Piece, d.Replacement);
    const std::string tr029Text = Damaged(FTR029Parameter, d.Piece, d.Replacement);
    ASSERT_FALSE(aciText.empty() || forcesText.empty() || tr029Text.empty()) << d.Piece;

    ExpectAciRefusal(Call(FAciEntry, aciText, FAciAnchor, FResult), Message(d, aciRoot));
    ExpectForcesRefusal(Call(FForcesEntry, forcesText, FForcesAnchor, FResult), Message(d, forcesRoot));

    // The host's read of the TR 029 parameters; the object read before keeps its values.
    calc::TCalcParameterTR029 tr029;
    tr029.FromJson(FTR029Parameter);
    try {
      tr029.FromJson(tr029Text);
      ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
      EXPECT_EQ(e.what(), Message(d, tr029Root));
    }
    EXPECT_EQ(tr029.ToJson(), FTR029Parameter);

    // Either reader, the same answer.
    for (bool onePass : {true, false}) {
      SCOPED_TRACE(onePass ? "one-pass reader" : "tree reader");
      const auto expected = [&](const char* aRoot) { return d.Read ? std::string() : Message(d, aRoot); };
      EXPECT_EQ((StrictRead<calc::TCalcParameterACI318_14, TPersist_Json_Jdo>(aciText, onePass)), expected(aciRoot));
      EXPECT_EQ((StrictRead<calc::TCalcParameterForces, TPersist_Json_Jdo>(forcesText, onePass)), expected(forcesRoot));
      EXPECT_EQ((StrictRead<calc::TCalcParameterTR029, TPersist_Json_Jdo>(tr029Text, onePass)), expected(tr029Root));
    }
  }

  // The TR 029 concrete's cracking given twice: the later value would take the uncracked
  // capacities.
  const std::string typ = Damaged(FTR029Parameter, R"("FTyp":"btUngerissen")", R"("FTyp":"btGerissen","FTyp":"btUngerissen")");
  ASSERT_FALSE(typ.empty());
  const std::string typMessage = kTwice + "FTyp\r\nCurrent path: " + tr029Root + ": FConcrete.FTyp";
  calc::TCalcParameterTR029 tr029;
  try {
    tr029.FromJson(typ);
    ADD_FAILURE() << "read";
  } catch (const persistence::EKeyGivenTwice& e) {
    EXPECT_EQ(e.what(), typMessage);
  }
  for (bool onePass : {true, false})
    EXPECT_EQ((StrictRead<calc::TCalcParameterTR029, TPersist_Json_Jdo>(typ, onePass)), typMessage) << onePass;

  // An outline of the other turn (clockwise: the same rectangle from (0, 0) up first) is a
  // closed outline too; its edges are the same sides, so the ACI 318 answer is the same.
  const std::string clockwise = Damaged(
      FAciParameter, kOutline,
      R"("FPoints":{"@Items":[{"Fx":0,"Fy":0,"@Type":"CalcParameter.TCalcParameterPoint2D"},)"
      R"({"Fx":0,"Fy":600,"@Type":"CalcParameter.TCalcParameterPoint2D"},)"
      R"({"Fx":1000,"Fy":600,"@Type":"CalcParameter.TCalcParameterPoint2D"},)"
      R"({"Fx":1000,"Fy":0,"@Type":"CalcParameter.TCalcParameterPoint2D"}]},"FEdges")");
  ASSERT_FALSE(clockwise.empty());
  calc::TCalcParameterACI318_14 turned;
  EXPECT_NO_THROW(turned.FromJson(clockwise));
  const TAnswer turnedAnswer = Call(FAciEntry, clockwise, FAciAnchor, FResult);
  EXPECT_NE(turnedAnswer.Code, calc::kCalcJsonFailed) << turnedAnswer.Reported;
}

// The ACI 318 texts alone: the member's material and the anchor.
TEST_F(DamagedGoldenTexts, ACI318MaterialAndAnchorAreRefusedWithTheReasonAndThePlace) {
  using persistence::TPersist_Json;
  using persistence::TPersist_Json_Jdo;
  // f'c read in psi is 4000 psi; with no unit named it would be read in another.
  const std::string unit = Damaged(FAciParameter, R"("FUnit":"su_psi")", R"("FUnit":"x")");
  ASSERT_FALSE(unit.empty());
  const std::string unitMessage =
      "TPersist.ToEnumerationDirect: Invalid value -1 for TStressUnit\r\nCurrent path: "
      "CalcParameterACI318.TCalcParameterACI318_14: FMaterial.FCompressiveStrength.FUnit";
  ExpectAciRefusal(Call(FAciEntry, unit, FAciAnchor, FResult), unitMessage);
  for (bool onePass : {true, false})
    EXPECT_EQ((StrictRead<calc::TCalcParameterACI318_14, TPersist_Json_Jdo>(unit, onePass)), unitMessage) << onePass;

  const std::string anchorPath = "\r\nCurrent path: CalcDuebelACI318.TCalcDuebelACI318_Mechanic: ";
  const std::string anchorField =
      kRequired + "\r\nClass: CalcDuebelACI318.TCalcDuebelACI318_Mechanic\r\nField or property: ";
  struct TRow {
    const char* Piece;
    const char* Replacement;
    std::string Message;
  };
  // f'c and the cracking given twice, or f'c without a finite value: the text would be read as
  // another concrete (4000 psi given again as 40000, cracked as uncracked, or no strength).
  const std::string materialPath = "\r\nCurrent path: CalcParameterACI318.TCalcParameterACI318_14: FMaterial.";
  const struct {
    const char* Piece;
    const char* Replacement;
    std::string Message;
  } materials[] = {
      {R"("FValue":4000)", R"("FValue":4000,"FValue":40000)", kTwice + "FValue" + materialPath + "FCompressiveStrength.FValue"},
      {R"("FCracked":false)", R"("FCracked":false,"FCracked":true)", kTwice + "FCracked" + materialPath + "FCracked"},
      {R"("FValue":4000)", R"("FValue":null)", kNullNumber + materialPath + "FCompressiveStrength.FValue"},
      {R"("FValue":4000)", R"("FValue":"NaN")", NotFinite("NaN") + materialPath + "FCompressiveStrength.FValue"},
      {R"("FValue":4000)", R"("FValue":"Infinity")", NotFinite("Infinity") + materialPath + "FCompressiveStrength.FValue"},
  };
  for (const auto& m : materials) {
    SCOPED_TRACE(m.Replacement);
    const std::string text = Damaged(FAciParameter, m.Piece, m.Replacement);
    ASSERT_FALSE(text.empty());
    ExpectAciRefusal(Call(FAciEntry, text, FAciAnchor, FResult), m.Message);
    for (bool onePass : {true, false})
      EXPECT_EQ((StrictRead<calc::TCalcParameterACI318_14, TPersist_Json_Jdo>(text, onePass)), m.Message) << onePass;
  }

  const TRow rows[] = {
      {R"("Fh_ef":80)", R"("Fh_ef":"80")", anchorField + "Fh_ef" + anchorPath + "Fh_ef"},
      {R"("Fk_cr":17,)", "", anchorField + "Fk_cr" + anchorPath + "Fk_cr"},
      {R"("[maVorsteck]")", R"("[maX]")",
       "TPersist.ToSetInternal: Invalid value -1 for set of TMontageArt" + anchorPath + "FMontagearten"},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Piece);
    const std::string text = Damaged(FAciAnchor, r.Piece, r.Replacement);
    ASSERT_FALSE(text.empty());
    ExpectAciRefusal(Call(FAciEntry, FAciParameter, text, FResult), r.Message);
    for (bool onePass : {true, false})
      EXPECT_EQ((StrictRead<calc::TCalcDuebelACI318_Mechanic, TPersist_Json>(text, onePass)), r.Message) << onePass;
  }

  // The resulting-forces anchor.
  const std::string forcesAnchor = Damaged(FForcesAnchor, R"("FCoreDiameter":0,)", "");
  const std::string forcesMessage = kRequired +
                                    "\r\nClass: CalcDuebelForces.TCalcDuebelForces\r\nField or property: FCoreDiameter"
                                    "\r\nCurrent path: CalcDuebelForces.TCalcDuebelForces: FCoreDiameter";
  ExpectForcesRefusal(Call(FForcesEntry, FForcesParameter, forcesAnchor, FResult), forcesMessage);
  for (bool onePass : {true, false})
    EXPECT_EQ((StrictRead<calc::TCalcDuebelForces, TPersist_Json>(forcesAnchor, onePass)), forcesMessage) << onePass;
}

// The infinities the host writes read where their rows allow them, and the libraries calculate
// with them as with the sound texts: an anchor's lengths without limit ("Infinity" in the
// goldens; "-Infinity" as well), a force set's neutral-axis points and an edge verification's
// distances in the result the host hands on. Anywhere else, and "NaN" or null even there, the
// text is refused with the place.
TEST_F(DamagedGoldenTexts, TheInfinitiesTheHostWritesReadAndNothingElseThatIsNotFinite) {
  const TAnswer sound = Call(FAciEntry, FAciParameter, FAciAnchor, FResult);
  ASSERT_NE(sound.Code, calc::kCalcJsonFailed);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  using persistence::TPersist_Json;
  for (const auto& [text, value] : {std::pair{R"("Infinity")", kInf}, std::pair{R"("-Infinity")", -kInf}}) {
    SCOPED_TRACE(text);
    // The ACI 318 anchor's fixture length, infinite in the golden.
    const std::string anchor =
        Damaged(FAciAnchor, R"("FLaenge_Befestigung":"Infinity")", std::string(R"("FLaenge_Befestigung":)") + text);
    ASSERT_FALSE(anchor.empty());
    const TAnswer a = Call(FAciEntry, FAciParameter, anchor, FResult);
    EXPECT_NE(a.Code, calc::kCalcJsonFailed) << a.Reported;
    calc::TCalcDuebelACI318_Mechanic m;
    m.FromJson(anchor);
    EXPECT_EQ(m.Laenge_Befestigung(), value);
    for (bool onePass : {true, false})
      EXPECT_EQ((StrictRead<calc::TCalcDuebelACI318_Mechanic, TPersist_Json>(anchor, onePass)), "") << onePass;
    // The resulting-forces anchor's length.
    const std::string forcesAnchor = Damaged(FForcesAnchor, R"("FLaenge":"Infinity")", std::string(R"("FLaenge":)") + text);
    ASSERT_FALSE(forcesAnchor.empty());
    const TAnswer b = Call(FForcesEntry, FForcesParameter, forcesAnchor, FResult);
    EXPECT_NE(b.Code, calc::kCalcJsonFailed) << b.Reported;
  }

  // The result as the host hands it on after the forces: no neutral axis, no edge across.
  std::string result = Damaged(FResult, R"("FNulllinienPunkt1":{"x":0,"y":0})",
                               R"("FNulllinienPunkt1":{"x":"Infinity","y":"Infinity"})");
  result = Damaged(result, R"("FNulllinienPunkt2":{"x":0,"y":0})", R"("FNulllinienPunkt2":{"x":"-Infinity","y":"-Infinity"})");
  result = Damaged(result, R"("Fc2":0)", R"("Fc2":"Infinity")");
  result = Damaged(result, R"("Fc1":80)", R"("Fc1":"Infinity")");
  ASSERT_FALSE(result.empty());
  const TAnswer aci = Call(FAciEntry, FAciParameter, FAciAnchor, result);
  EXPECT_NE(aci.Code, calc::kCalcJsonFailed) << aci.Reported;
  EXPECT_EQ(aci.Reported, "");
  const TAnswer forces = Call(FForcesEntry, FForcesParameter, FForcesAnchor, result);
  EXPECT_NE(forces.Code, calc::kCalcJsonFailed) << forces.Reported;
  EXPECT_EQ(forces.Reported, "");
  calc::TDuebelResult read;
  ASSERT_TRUE(read.FromJson(result));
  const std::string again = read.ToJson();
  for (const char* piece : {R"("FNulllinienPunkt1":{"x":"Infinity","y":"Infinity"})",
                            R"("FNulllinienPunkt2":{"x":"-Infinity","y":"-Infinity"})", R"("Fc1":"Infinity")",
                            R"("Fc2":"Infinity")"})
    EXPECT_NE(again.find(piece), std::string::npos) << piece;

  // Refused: "NaN" and null where an infinity may stand, an infinity where none may.
  const std::string anchorPath = "\r\nCurrent path: CalcDuebelACI318.TCalcDuebelACI318_Mechanic: FLaenge_Befestigung";
  for (const auto& [text, reason] : {std::pair{"\"NaN\"", NotFinite("NaN")}, std::pair{"null", kNullNumber}}) {
    SCOPED_TRACE(text);
    const std::string anchor =
        Damaged(FAciAnchor, R"("FLaenge_Befestigung":"Infinity")", std::string(R"("FLaenge_Befestigung":)") + text);
    ExpectAciRefusal(Call(FAciEntry, FAciParameter, anchor, FResult), reason + anchorPath);
    for (bool onePass : {true, false})
      EXPECT_EQ((StrictRead<calc::TCalcDuebelACI318_Mechanic, TPersist_Json>(anchor, onePass)), reason + anchorPath)
          << onePass;
  }
  // The largest concrete compression of a force set: a number of the result, never infinite. The
  // result cannot be read, so it comes back as it went.
  const std::string sigma = Damaged(FResult, R"("FSigmaB":0)", R"("FSigmaB":"Infinity")");
  ASSERT_FALSE(sigma.empty());
  const std::string sigmaMessage = NotFinite("Infinity") +
                                   "\r\nCurrent path: CalcResult.TDuebelResult: "
                                   "FLastkombinationen[0].FLastfallResultList[0].FSchnittkraftList[0].FSigmaB";
  const TAnswer refusedAci = Call(FAciEntry, FAciParameter, FAciAnchor, sigma);
  EXPECT_EQ(refusedAci.Code, calc::kCalcJsonFailed);
  EXPECT_EQ(refusedAci.Result, sigma);
  EXPECT_NE(refusedAci.Reported.find(std::string(calc::CalcACI318_14_MechName) + ": " + sigmaMessage + "\n"),
            std::string::npos)
      << refusedAci.Reported;
  const TAnswer refusedForces = Call(FForcesEntry, FForcesParameter, FForcesAnchor, sigma);
  EXPECT_EQ(refusedForces.Code, calc::kCalcJsonFailed);
  EXPECT_NE(refusedForces.Reported.find(std::string(calc::CalcJsonName) + ": " + sigmaMessage + "\n"), std::string::npos)
      << refusedForces.Reported;
  try {
    calc::TDuebelResult unread;
    unread.FromJson(sigma);
    ADD_FAILURE() << "read";
  } catch (const std::exception& e) {
    EXPECT_EQ(e.what(), sigmaMessage);
  }
}

}  // namespace
