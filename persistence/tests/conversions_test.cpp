// Member values to nodes and back: numbers, infinities, dates, colours, enumerations, sets,
// characters, arrays and records.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "persistence/date_time.h"
#include "persistence/float_format.h"
#include "persistence/persist.h"
#include "test_classes.h"

namespace persistence {
namespace {

using testing::Load;
using testing::Save;
using testunit::TShapeKind;
using testunit::TValues;

constexpr double kInf = std::numeric_limits<double>::infinity();

// 2019-02-01 is day 43497 after 1899-12-30: 2000-01-01 is day 36526, plus 19 years of 365 days
// and 5 leap days (2000..2016) gives 43466 for 2019-01-01, plus 31 days of January.
constexpr double kFeb1st2019 = 43497;
// 13:45:10.500 as a fraction of a day: (13*3600 + 45*60 + 10.5) / 86400.
constexpr double kAfternoon = 49510.5 / 86400;

// These hand-worked numbers pin the epoch in both directions: EncodeDate counts days from year,
// month and day, and DecodeDateTime splits a day count and its fraction back into parts.
TEST(Dates, SerialNumbersWorkedOutByHand) {
  EXPECT_EQ(EncodeDate(2019, 2, 1), kFeb1st2019);
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  TDateParts p;
  // Near 43497 a double moves in steps of about 0.6 microseconds, so the sum cannot hold
  // 13:45:10.500 exactly. DecodeDateTime has to round to the millisecond; cutting off could give
  // 499 instead of 500.
  ASSERT_TRUE(DecodeDateTime(kFeb1st2019 + kAfternoon, p));
  EXPECT_EQ(p.Year, 2019);
  EXPECT_EQ(p.Day, 1);
  EXPECT_EQ(p.Hour, 13);
  EXPECT_EQ(p.Second, 10);
  EXPECT_EQ(p.Millisecond, 500);
  // Before the epoch the fraction still counts forward: -1.25 is 1899-12-29 06:00.
  ASSERT_TRUE(DecodeDateTime(-1.25, p));
  // The whole part -1 gives 29 December and the size of the fraction, 0.25 of 24 hours, gives 6
  // o'clock. Read as a plain point on a number line, -1.25 would be 18:00 on the 28th.
  EXPECT_EQ(p.Day, 29);
  EXPECT_EQ(p.Hour, 6);
}

TEST(Dates, TextForms) {
  TPersist p;
  EXPECT_EQ(TPersist::TUtils::String_FromDateTime(kFeb1st2019, &p), "2019-02-01");
  EXPECT_EQ(TPersist::TUtils::String_FromDateTime(kFeb1st2019 + kAfternoon, &p), "2019-02-01 13:45:10.500");
  EXPECT_EQ(TPersist::TUtils::String_FromDate(kFeb1st2019 + kAfternoon, &p), "2019-02-01");
  EXPECT_EQ(TPersist::TUtils::String_FromTime(kAfternoon, &p), "13:45:10.500");
  EXPECT_EQ(TPersist::TUtils::String_ToDateTime("2019-02-01 13:45:10.500", &p), kFeb1st2019 + kAfternoon);
  EXPECT_EQ(TPersist::TUtils::String_ToDate("2019-2-1", &p), kFeb1st2019);
  EXPECT_EQ(TPersist::TUtils::String_ToTime("13:45:10.500", &p), kAfternoon);
  // A day that does not exist in its month and an hour past 23 are refused, not carried over into
  // 2 March or the next day. The result is 0 while fDiag_DateTimeConvertError is off, and 0 is
  // also the serial number of 1899-12-30.
  EXPECT_EQ(TPersist::TUtils::String_ToDate("2019-02-30", &p), 0);
  EXPECT_EQ(TPersist::TUtils::String_ToTime("25:00", &p), 0);

  p.Options().fPersistDateTimeAsIsoString = true;
  EXPECT_EQ(TPersist::TUtils::String_FromDateTime(kFeb1st2019 + kAfternoon, &p), "2019-02-01T13:45:10.500Z");
  EXPECT_EQ(TPersist::TUtils::String_ToDateTime("2019-02-01T13:45:10.500Z", &p), kFeb1st2019 + kAfternoon);
  // An offset is converted to UTC: 15:45:10.5+02:00 is 13:45:10.5Z.
  EXPECT_NEAR(TPersist::TUtils::String_ToDateTime("2019-02-01T15:45:10.500+02:00", &p), kFeb1st2019 + kAfternoon, 1e-9);

  // Options are read from the engine at each call, so from here on the kind of input that gave 0
  // above throws. The message names the function and the rejected text.
  p.Options().fPersistDateTimeAsIsoString = false;
  p.Options().fDiag_DateTimeConvertError = true;
  try {
    TPersist::TUtils::String_ToDate("1.2.2019", &p);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "TPersist.TUtils.String_ToDate: String could not be converted to date (1.2.2019)");
  }
}

// Values are rounded to 15 significant digits, and their size decides the notation:
// 123456789012345 has 15 digits before the point and stays plain, while 1e15 would need 16 and
// becomes 1E15. At the small end 0.00001 is still plain and 0.000001 turns into 1E-6. The exponent
// has no plus sign and no leading zeros.
TEST(Numbers, GeneralFormatWith15Digits) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"}, {2, "2"}, {1.0 / 3, "0.333333333333333"}, {1e20, "1E20"}, {1.5e-7, "1.5E-7"},
      {-2.5, "-2.5"}, {0, "0"}, {0.00001, "0.00001"}, {0.000001, "1E-6"}, {123456789012345, "123456789012345"},
      {1e15, "1E15"}, {2.0 / 3, "0.666666666666667"}, {1234.5678, "1234.5678"}, {-1e-300, "-1E-300"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(FloatToStrGeneral15(value), text) << value;
}

// Surrounding blanks and a leading plus are accepted. Hexadecimal numbers, inf and nan, which
// strtod of the C library would take, are refused, as are a decimal comma and trailing characters.
TEST(Numbers, StringToDoubleTakesOnlyDecimalNumbers) {
  EXPECT_EQ(TPersist::TUtils::String_ToDouble(" 1.5e3 ", nullptr), 1500);
  EXPECT_EQ(TPersist::TUtils::String_ToDouble("+2", nullptr), 2);
  // NaN is the failure result, so callers must test with isnan: NaN is unequal to itself and a
  // comparison would never match.
  for (const char* bad : {"", "inf", "nan", "1,5", "0x10", "1.5x"})
    EXPECT_TRUE(std::isnan(TPersist::TUtils::String_ToDouble(bad, nullptr))) << bad;
}

TEST(Colors, TextForm) {
  EXPECT_EQ(TPersist::TUtils::String_FromColor(RGBColor(255, 0, 0)), "#FF0000");
  EXPECT_EQ(TPersist::TUtils::String_FromColor(RGBColor(0x12, 0xAB, 0x0C)), "#12AB0C");
  EXPECT_EQ(TPersist::TUtils::String_ToColor("#12ab0c"), RGBColor(0x12, 0xAB, 0x0C));
  EXPECT_EQ(TPersist::TUtils::String_ToColor("FF0000"), RGBColor(255, 0, 0));
  // The texts have too few digits, letters outside A to F, too many digits, a doubled # or a sign.
  // -F0000 has the right length of six, so a length check followed by a parser that takes signs
  // would let it through.
  for (const char* bad : {"#FF00", "#GG0000", "FF00001", "##FF0000", "-F0000", ""}) {
    try {
      TPersist::TUtils::String_ToColor(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Ungültiger Farb-String");
    }
  }
}

// The resolver turns a system colour index into a concrete colour while saving. Index 15 becomes
// RGB 1, 2, 3 here, so the node holds #010203 and no longer tells that the member was a system
// colour.
TEST(Colors, SystemColorsAreWrittenAsTheirCurrentColor) {
  SetSystemColorResolver([](int index) { return index == 15 ? RGBColor(1, 2, 3).Value : 0; });
  TValues v;
  v.FColor = SystemColor(15);
  TPersist p;
  auto* root = Save(p, v);
  EXPECT_EQ(root->Get_String("FColor")->Value(), "#010203");
  // The resolver is set through a free function and outlives this test's objects, so it is removed
  // again; otherwise later tests in the same process would get these made-up colours.
  SetSystemColorResolver(nullptr);
}

TEST(Base64, LinesOf76WithCrLf) {
  TBytes bytes(100);
  for (int i = 0; i < 100; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  std::string text = TPersist::TUtils::SaveBytesToBase64String(bytes, true);
  ASSERT_TRUE(text.starts_with("data:;base64,"));
  std::string body = text.substr(13);
  // 100 bytes make 136 characters: one full line of 76, CR LF, then 60.
  ASSERT_EQ(body.size(), 136u + 2);
  EXPECT_EQ(body.substr(76, 2), "\r\n");
  EXPECT_EQ(body.find("\r\n", 78), std::string::npos);
  TMemoryStream back;
  ASSERT_TRUE(TPersist::TUtils::LoadStreamFromBase64String(text, &back));
  EXPECT_EQ(back.Bytes(), bytes);
  EXPECT_EQ(TPersist::TUtils::SaveBytesToBase64String({'M', 'a'}, false), "TWE=");
  EXPECT_EQ(TPersist::TUtils::SaveBytesToBase64String({}, true, "image/png"), "data:image/png;base64,");
  // Refused are a character outside the alphabet, characters after the padding, and a null target
  // stream for text that is otherwise valid. The answer is false, not an exception.
  EXPECT_FALSE(TPersist::TUtils::LoadStreamFromBase64String("data:;base64,AQ*D", &back));
  EXPECT_FALSE(TPersist::TUtils::LoadStreamFromBase64String("AQ==AQ", &back));
  EXPECT_FALSE(TPersist::TUtils::LoadStreamFromBase64String("AQID", nullptr));
}

// Checks which node type and text a member gets, then saves the same object again with two options
// changed. Members not set here, such as FTime, show the values a new TValues starts with.
TEST(SaveForms, EveryKindOfMember) {
  TValues v;
  v.FInt = 42;
  v.FDouble = 0.5;
  v.FChar = u'\u00e4';
  v.FKind = TShapeKind::skFill;
  v.FSet = {TShapeKind::skLine, TShapeKind::skFill};
  v.FDateTime = TDateTime(kFeb1st2019 + kAfternoon);
  v.FDate = TDate(kFeb1st2019);
  v.FColor = RGBColor(255, 0, 0);
  v.FArray = {1, 2};
  TPersist p;
  auto* root = Save(p, v);
  EXPECT_EQ(root->Get_Number("FInt")->Value(), 42);
  EXPECT_EQ(root->Get_String("FChar")->Value(), "\xC3\xA4");
  // Get_Boolean returns the node, not the value: FBool is false here, and the check is that a
  // boolean node exists.
  EXPECT_TRUE(root->Get_Boolean("FBool"));
  EXPECT_EQ(root->Get_String("FKind")->Value(), "skFill");
  EXPECT_EQ(root->Get_String("FSet")->Value(), "[skLine,skFill]");
  EXPECT_EQ(root->Get_String("FDateTime")->Value(), "2019-02-01 13:45:10.500");
  EXPECT_EQ(root->Get_String("FDate")->Value(), "2019-02-01");
  EXPECT_EQ(root->Get_String("FTime")->Value(), "12:00:00.000");
  EXPECT_EQ(root->Get_String("FColor")->Value(), "#FF0000");
  // B is missing although the record has it, because DoNotPersist applies to the fields of a
  // record too.
  EXPECT_EQ(testing::Keys(root->Get_Object("FTagged")), (std::vector<std::string>{"A"}));
  EXPECT_EQ(root->Get_Array("FArray")->Count(), 2u);
  EXPECT_EQ(root->Get_Array("FPair")->Count(), 2u);
  EXPECT_FALSE(root->HasKey("FOnChange"));  // a method pointer converts to nothing

  p.Options().fPersistEnumAsString = false;
  p.Options().fPersistSetAsArray = true;
  v.FSet = {};
  auto* root2 = Save(p, v);
  EXPECT_EQ(root2->Get_Number("FKind")->Value(), 2);
  EXPECT_EQ(root2->Get_Array("FSet")->Count(), 0u);
}

// The same empty set has two texts, depending on whether it is reached through the field FKinds or
// the property Kinds, so code that reads saved data has to expect both.
TEST(SaveForms, EmptySetIsBracketsInAFieldAndEmptyInAProperty) {
  testunit::TShape s;
  TPersistInstanceOptions o = testing::kDefaultOptions;
  TPersist p;
  auto* fields = Save(p, s, o);
  EXPECT_EQ(fields->Get_String("FKinds")->Value(), "[]");
  o.PersistInstanceData = TPersistInstanceData::pidProperties;
  auto* props = Save(p, s, o);
  EXPECT_EQ(props->Get_String("Kinds")->Value(), "");
  EXPECT_EQ(props->Get_Number("Version")->Value(), 7);
}

// Without the option a member that has no conversion, here the method pointer FOnChange, is left
// out silently. The message is checked in two parts, which leaves the type name between them open.
TEST(SaveForms, UnhandledTypeIsReportedWithTheOption) {
  TValues v;
  TPersist p;
  p.Options().fDiag_UnhandledFieldOrPropType = true;
  try {
    Save(p, v);
    FAIL();
  } catch (const EUnhandledFieldOrPropType& e) {
    std::string m = e.what();
    EXPECT_TRUE(m.starts_with("vOduruzodozu: Unsupported type ")) << m;
    EXPECT_NE(m.find(" in TPersist.FromValue\r\nField or property: FOnChange"), std::string::npos) << m;
  }
}

// One key loaded into a TValues whose members hold known values.
struct LoadCase {
  const char* name;
  std::function<void(TPersistValue_Object*)> node;
  std::function<bool(const TValues&)> check;
};

// A value that does not fit raises nothing in these cases. Often the old value stays, which is why
// checks look for starting values such as -7, 7, '?', skArc and {9, 9}. Other input does change
// the member: null gives 0 or NaN, a bad date gives 0, an array item that does not convert becomes
// 0 in its place, and a set drops the unknown name.
TEST(LoadForms, NodesIntoMembers) {
  const TValues initial;
  // Limits behind some rows: a byte ends at 255, so 300 fails; int64 ends near 9.2e18, so 1e30
  // fails; 1.2e1 is exactly 12 and passes. The colour number 255 is pure red because red sits in
  // the lowest byte.
  const LoadCase cases[] = {
      // A fraction is no integer: the member keeps its value (-7) instead of taking 1 or -1.
      {"fraction into integer fails", [](auto* o) { o->Add_Number("FInt", 1.5); }, [](auto& v) { return v.FInt == -7; }},
      {"negative fraction into integer fails", [](auto* o) { o->Add_Number("FInt", -1.5); }, [](auto& v) { return v.FInt == -7; }},
      {"fraction into int64 fails", [](auto* o) { o->Add_Number("FInt64", 0.5); }, [](auto& v) { return v.FInt64 == -7; }},
      {"whole number in exponent form", [](auto* o) { o->Add_Number("FInt", 1.2e1); }, [](auto& v) { return v.FInt == 12; }},
      {"null is 0", [](auto* o) { o->Add_Null("FInt"); }, [](auto& v) { return v.FInt == 0; }},
      {"string into integer fails", [](auto* o) { o->Add_String("FInt", "12"); }, [](auto& v) { return v.FInt == -7; }},
      {"out of a byte's range fails", [](auto* o) { o->Add_Number("FByte", 300); }, [](auto& v) { return v.FByte == 7; }},
      {"huge into int64 fails", [](auto* o) { o->Add_Number("FInt64", 1e30); }, [](auto& v) { return v.FInt64 == -7; }},
      {"null float is NaN", [](auto* o) { o->Add_Null("FDouble"); }, [](auto& v) { return std::isnan(v.FDouble); }},
      {"Infinity text", [](auto* o) { o->Add_String("FDouble", "Infinity"); }, [](auto& v) { return v.FDouble == kInf; }},
      {"-Infinity text", [](auto* o) { o->Add_String("FDouble", "-Infinity"); }, [](auto& v) { return v.FDouble == -kInf; }},
      {"NaN text", [](auto* o) { o->Add_String("FSingle", "NaN"); }, [](auto& v) { return std::isnan(v.FSingle); }},
      {"other text into float fails", [](auto* o) { o->Add_String("FDouble", "1.5"); }, [](auto& v) { return v.FDouble == -7; }},
      {"one character", [](auto* o) { o->Add_String("FChar", "\xC3\xA4"); }, [](auto& v) { return v.FChar == u'\u00e4'; }},
      {"two characters fail", [](auto* o) { o->Add_String("FChar", "ab"); }, [](auto& v) { return v.FChar == u'?'; }},
      {"boolean", [](auto* o) { o->Add_Boolean("FBool", true); }, [](auto& v) { return v.FBool; }},
      {"text into boolean fails", [](auto* o) { o->Add_String("FBool", "true"); }, [](auto& v) { return !v.FBool; }},
      {"enum name in any case", [](auto* o) { o->Add_String("FKind", "SKFILL"); }, [](auto& v) { return v.FKind == TShapeKind::skFill; }},
      {"enum ordinal", [](auto* o) { o->Add_Number("FKind", 0); }, [](auto& v) { return v.FKind == TShapeKind::skLine; }},
      {"unknown enum name fails", [](auto* o) { o->Add_String("FKind", "skNone"); }, [](auto& v) { return v.FKind == TShapeKind::skArc; }},
      {"set with an unknown name keeps the rest", [](auto* o) { o->Add_String("FSet", "[skLine,skX]"); },
       [](auto& v) { return v.FSet == testunit::TShapeKinds{TShapeKind::skLine}; }},
      {"set as array", [](auto* o) { o->Add_Array("FSet")->Add_String("skArc"); },
       [](auto& v) { return v.FSet == testunit::TShapeKinds{TShapeKind::skArc}; }},
      {"empty set", [](auto* o) { o->Add_String("FSet", "[]"); }, [](auto& v) { return v.FSet.Empty(); }},
      {"date text", [](auto* o) { o->Add_String("FDate", "2019-02-01"); }, [](auto& v) { return v.FDate.Value == kFeb1st2019; }},
      {"bad date text is 0", [](auto* o) { o->Add_String("FDate", "yesterday"); }, [](auto& v) { return v.FDate.Value == 0; }},
      {"colour text", [](auto* o) { o->Add_String("FColor", "#0000FF"); }, [](auto& v) { return v.FColor == RGBColor(0, 0, 255); }},
      {"colour number", [](auto* o) { o->Add_Number("FColor", 255); }, [](auto& v) { return v.FColor == RGBColor(255, 0, 0); }},
      {"record field with DoNotPersist keeps its zero value",
       [](auto* o) { auto* r = o->Add_Object("FTagged"); r->Add_Number("A", 1); r->Add_Number("B", 2); },
       [](auto& v) { return v.FTagged == testunit::TTagged{1, 0}; }},
      {"record from a non-object fails", [](auto* o) { o->Add_Number("FTagged", 1); }, [](auto& v) { return v.FTagged.A == 5; }},
      {"array item that does not convert is 0",
       [](auto* o) { auto* a = o->Add_Array("FArray"); a->Add_Number(1); a->Add_String("x"); a->Add_Number(3); },
       [](auto& v) { return v.FArray == std::vector<double>{1, 0, 3}; }},
      {"static array of the wrong length fails", [](auto* o) { o->Add_Array("FPair")->Add_Number(1); },
       [](auto& v) { return v.FPair == std::array<int, 2>{{9, 9}}; }},
  };
  for (const LoadCase& c : cases) {
    // A fresh engine and a fresh TValues per case keep the path and the values of one case out of
    // the next.
    TPersist p;
    TPersistValue_Object* root = p.CreateRootObject();
    c.node(root);
    TValues v;
    Load(root, v);
    EXPECT_TRUE(c.check(v)) << c.name;
  }
}

// Texts are parsed according to the member's type, so "2" becomes the ordinal of skFill. The
// strict rules still hold after parsing: "12.9" leaves FInt64 at its starting value -7.
TEST(LoadForms, UntypedInputIsAcceptedWithTheOption) {
  TPersist p;
  p.Options().fAllowLoadFromUntyped = true;
  auto* root = p.CreateRootObject();
  root->Add_String("FInt", "12");
  root->Add_String("FInt64", "12.9");  // a fraction is no integer, from a text either
  root->Add_String("FBool", "true");
  root->Add_String("FKind", "2");
  root->Add_String("FDouble", "2.5");
  // An object can stand in for an array: its values become the items and its keys just give the
  // order. Natural order puts 2 before 10 and gives {2, 3}; sorting the keys as text, or keeping
  // the order of adding, would give {3, 2}.
  auto* arr = root->Add_Object("FArray");
  arr->Add_Number("10", 3);
  arr->Add_Number("2", 2);
  TValues v;
  Load(root, v);
  EXPECT_EQ(v.FInt, 12);
  EXPECT_EQ(v.FInt64, -7);
  EXPECT_TRUE(v.FBool);
  EXPECT_EQ(v.FKind, TShapeKind::skFill);
  EXPECT_EQ(v.FDouble, 2.5);
  EXPECT_EQ(v.FArray, (std::vector<double>{2, 3}));  // values in natural key order
}

// The two options govern reading as well: when they are off, these texts are treated like other
// text and the float members stay at -7.
TEST(LoadForms, InfinityTextsAreRefusedWhenTheOptionsAreOff) {
  TPersist p;
  p.Options().fPersistInfinityAsString = false;
  p.Options().fPersistNanAsString = false;
  auto* root = p.CreateRootObject();
  root->Add_String("FDouble", "-Infinity");
  root->Add_String("FSingle", "NaN");
  TValues v;
  Load(root, v);
  EXPECT_EQ(v.FDouble, -7);
  EXPECT_EQ(v.FSingle, -7);
}

// A number outside the enumeration throws without a diagnostic option, whereas an unknown name is
// passed over silently until fDiag_EnumConvertError is set. The ordinals run from 0 to 2, so 3 and
// -1 are the nearest wrong values at both ends.
TEST(LoadForms, EnumerationNumberOutsideTheEnumerationIsAnErrorNamingTheMember) {
  for (double bad : {99.0, 3.0, -1.0}) {
    TPersist p;
    auto* root = p.CreateRootObject();
    root->Add_Number("FKind", bad);
    TValues v;
    try {
      Load(root, v);
      FAIL() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "TPersist.ToEnumerationDirect: Invalid value " +
                                           std::to_string(static_cast<int>(bad)) +
                                           " for TShapeKind\r\nCurrent path: TestUnit.TValues: FKind");
    }
    EXPECT_EQ(v.FKind, TShapeKind::skArc);
  }
}

// Pairs an input with the option that turns its silent result into an exception, and with the full
// message. An unknown name is reported as -1. The colour case sets no option: a bad colour text
// throws anyway, and its message carries no path.
TEST(LoadForms, ConversionDiagnostics) {
  struct Case { std::function<void(TPersistValue_Object*)> node; std::function<void(TPersist::TOptions&)> option; const char* message; };
  const Case cases[] = {
      {[](auto* o) { o->Add_Null("FInt"); }, [](auto& x) { x.fDiag_NumberConvertError = true; },
       "TPersist.ToIntegerDirect: null could not be converted to Integer\r\nCurrent path: TestUnit.TValues: FInt"},
      {[](auto* o) { o->Add_Null("FInt64"); }, [](auto& x) { x.fDiag_NumberConvertError = true; },
       "TPersist.ToInt64Direct: null could not be converted to Int64\r\nCurrent path: TestUnit.TValues: FInt64"},
      {[](auto* o) { o->Add_Null("FDouble"); }, [](auto& x) { x.fDiag_NumberConvertError = true; },
       "TPersist.ToFloatDirect: null could not be converted to Double\r\nCurrent path: TestUnit.TValues: FDouble"},
      {[](auto* o) { o->Add_String("FKind", "skNone"); }, [](auto& x) { x.fDiag_EnumConvertError = true; },
       "TPersist.ToEnumerationDirect: Invalid value -1 for TShapeKind\r\nCurrent path: TestUnit.TValues: FKind"},
      {[](auto* o) { o->Add_String("FSet", "[skX]"); }, [](auto& x) { x.fDiag_EnumConvertError = true; },
       "TPersist.ToSetInternal: Invalid value -1 for set of TShapeKind\r\nCurrent path: TestUnit.TValues: FSet"},
      {[](auto* o) { o->Add_String("FDateTime", "x"); }, [](auto& x) { x.fDiag_DateTimeConvertError = true; },
       "TPersist.TUtils.String_ToDateTime: String could not be converted to datetime (x)\r\nCurrent path: TestUnit.TValues: FDateTime"},
      {[](auto* o) { o->Add_String("FColor", "red"); }, [](auto&) {}, "Ungültiger Farb-String"},
  };
  for (const Case& c : cases) {
    TPersist p;
    c.option(p.Options());
    auto* root = p.CreateRootObject();
    c.node(root);
    TValues v;
    try {
      Load(root, v);
      ADD_FAILURE() << c.message;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(RoundTrip, InfinitiesAndNaNKeepTheirValues) {
  TValues v;
  v.FArray = {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 1.5};
  v.FDouble = -kInf;
  TPersist p;
  auto* root = Save(p, v);
  TValues back;
  // The target's array is emptied so that the four items found afterwards can come from the load
  // alone.
  back.FArray.clear();
  Load(root, back);
  EXPECT_EQ(back.FDouble, -kInf);
  ASSERT_EQ(back.FArray.size(), 4u);
  EXPECT_EQ(back.FArray[0], kInf);
  EXPECT_EQ(back.FArray[1], -kInf);
  EXPECT_TRUE(std::isnan(back.FArray[2]));
  EXPECT_EQ(back.FArray[3], 1.5);
}

TEST(RoundTrip, EveryKindOfMember) {
  TValues v;
  v.FInt = 123;
  // 2^50 needs more than 32 bits but fewer than the 53 that a double holds exactly, so it survives
  // even where numbers are kept as doubles.
  v.FInt64 = -(std::int64_t{1} << 50);
  v.FByte = 255;
  v.FDouble = 0.1;
  v.FSingle = 0.25f;
  v.FChar = u'\u20ac';
  v.FBool = true;
  v.FKind = TShapeKind::skLine;
  v.FSet = {TShapeKind::skArc, TShapeKind::skFill};
  v.FText = "\"quoted\" \\ text";
  v.FDate = TDate(kFeb1st2019);
  v.FTime = TTime(kAfternoon);
  v.FDateTime = TDateTime(kFeb1st2019 + kAfternoon);
  v.FColor = RGBColor(1, 2, 3);
  // B is not persisted and comes back as 0; another value here would make the comparison of
  // FTagged fail.
  v.FTagged = {8, 0};
  v.FArray = {1, 2, 3};
  v.FPair = {{4, 5}};
  TPersist p;
  auto* root = Save(p, v);
  TValues back;
  Load(root, back);
  EXPECT_EQ(back.FInt, v.FInt);
  EXPECT_EQ(back.FInt64, v.FInt64);
  EXPECT_EQ(back.FByte, v.FByte);
  EXPECT_EQ(back.FDouble, v.FDouble);
  EXPECT_EQ(back.FSingle, v.FSingle);
  EXPECT_EQ(back.FChar, v.FChar);
  EXPECT_EQ(back.FBool, v.FBool);
  EXPECT_EQ(back.FKind, v.FKind);
  EXPECT_EQ(back.FSet, v.FSet);
  EXPECT_EQ(back.FText, v.FText);
  EXPECT_EQ(back.FDate, v.FDate);
  EXPECT_EQ(back.FTime, v.FTime);
  EXPECT_EQ(back.FDateTime, v.FDateTime);
  EXPECT_EQ(back.FColor, v.FColor);
  EXPECT_EQ(back.FTagged, v.FTagged);
  EXPECT_EQ(back.FArray, v.FArray);
  EXPECT_EQ(back.FPair, v.FPair);
}

}  // namespace
}  // namespace persistence
