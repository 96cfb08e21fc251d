// Behaviour of the property objects and their kinds: status bits, PS table, change tests, value
// and limit setters with their messages, value copies across kinds and the calendar defaults.

#include <cmath>

#include "cad/object/pr_date_time.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_kinds.h"
#include "cad/object/tests/object_test_support.h"
#include "persistence/date_time.h"
#include "persistence/exceptions.h"

namespace cad::object {
namespace {

using testing::ObjectModelTest;

// The expected texts must match the setters' messages letter for letter: %1 stands for the refused
// value and %2 for the limit that refused it, both already formatted as text.
constexpr const char* kBelowMin =
    "Der neue Wert (%1) ist kleiner als der minimal erforderliche Wert von %2. Der Wert wird nicht übernommen.";
constexpr const char* kAboveMax =
    "Der neue Wert (%1) ist größer als der maximal zulässige Wert von %2. Der Wert wird nicht übernommen.";

// Takes the pattern by value and edits that copy, so the shared constants stay as they are. Both
// placeholders must be present: a failed find gives npos, and replace then throws
// std::out_of_range.
std::string Msg(std::string aPattern, const std::string& a, const std::string& b) {
  aPattern.replace(aPattern.find("%1"), 2, a);
  aPattern.replace(aPattern.find("%2"), 2, b);
  return aPattern;
}

using PropertyObjectTest = ObjectModelTest;

TEST_F(PropertyObjectTest, KindsAndTheirClasses) {
  // The name is not a plain copy of the enumerator: pkMultilist answers with a capital L, and
  // pkTableFormel below has an empty name.
  EXPECT_EQ(PropertyKindToString(TPropertyKind::pkMultilist), "pkMultiList");
  EXPECT_EQ(PropertyKindToString(TPropertyKind::pkTableFormel), "");
  EXPECT_EQ(PropertyKindToString(TPropertyKind::pkWideString), "pkWideString");
  EXPECT_EQ(PropertyKindToString(TPropertyKind::pkText), "pkText");
  // For these three kinds both factories answer null without throwing, so a caller must test the
  // pointer before use.
  for (auto kind : {TPropertyKind::pkKWELUser, TPropertyKind::pkMultiBit, TPropertyKind::pkTableFormel}) {
    EXPECT_EQ(CreatePropertyObject(kind, 1, "x", nullptr), nullptr);
    EXPECT_EQ(CreatePropertyObject_Short(kind, nullptr, nullptr), nullptr);
  }
  // pkWideString takes the other path and throws. ADD_FAILURE fails the test when no exception
  // comes, and the catch block compares the exact text, which EXPECT_THROW alone would not do.
  try {
    CreatePropertyObject(TPropertyKind::pkWideString, 1, "x", nullptr);
    ADD_FAILURE();
  } catch (const EUniListError& e) {
    EXPECT_STREQ(e.what(), "Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!");
  }
  try {
    CreatePropertyObject_Short(TPropertyKind::pkError, nullptr, nullptr);
    ADD_FAILURE();
  } catch (const EUniListError& e) {
    EXPECT_STREQ(e.what(), "Die angeforderte Eigenschaftsart wird nicht unterstützt.");
  }
  // The short CharN class takes its length from the kind; the kind byte is kept.
  auto shortChar = CreatePropertyObject_Short(TPropertyKind::pkChar35, nullptr, nullptr);
  // The cast to a reference throws std::bad_cast if the factory picked another class, so this line
  // tests the class as well as the length.
  EXPECT_EQ(dynamic_cast<TPr_CharN_Short&>(*shortChar).MaxCharCount(), 35);
  EXPECT_EQ(shortChar->PropertyKind(), TPropertyKind::pkChar35);
  // The full class built directly with a length of 12 reports pkText, whereas the short object
  // above keeps pkChar35.
  EXPECT_EQ(TPr_CharN(1, "n", nullptr, 12).PropertyKind(), TPropertyKind::pkText);
}

TEST_F(PropertyObjectTest, StartStateAndStatusBits) {
  TPr_Double p(3, "Breite", nullptr);
  // A property starts as New and Changed, so tests that watch for a status change have to call
  // ResetStatus first.
  EXPECT_TRUE(p.Status_New());
  EXPECT_TRUE(p.Status_Changed());
  EXPECT_EQ(p.LastUpdate(), kUniDefaultLastUpdate);
  EXPECT_EQ(p.PropServerInfo(), TServerInfo::siNone);
  EXPECT_EQ(p.InternPSList(), nullptr);

  p.ResetStatus();
  EXPECT_FALSE(p.Status_New() || p.Status_Changed() || p.Status_Deleted());
  // Taking back a deletion that was not set leaves Changed clear; setting it two lines below
  // raises Changed together with Deleted.
  p.SetStatus_Deleted(false);
  EXPECT_FALSE(p.Status_Changed());
  p.SetStatus_Deleted(true);
  EXPECT_TRUE(p.Status_Changed());
  p.ResetStatus();
  // SetEmpty raises Changed even when it is called with false.
  p.SetEmpty(false);
  EXPECT_TRUE(p.Status_Changed());

  // PS values: 0 on a property without a table creates nothing and changes no status.
  p.ResetStatus();
  p.SetPropSourceIDex(1, 0);
  EXPECT_EQ(p.InternPSList(), nullptr);
  EXPECT_FALSE(p.Status_Changed());
  // 0x1FF is 511; its low byte 0xFF, 255, is what reads back below. A value other than 0 also
  // creates the table that the 0 before it did not.
  p.SetPropSourceID2ex(2, 0x1FF);  // byte-valued: the low byte
  ASSERT_NE(p.InternPSList(), nullptr);
  // The table of a full property has five columns; that of a short one, created further down, has
  // two.
  EXPECT_EQ(p.InternPSList()->ColCount(), 5);
  EXPECT_EQ(p.GetPropSourceID2ex(2), 0xFF);
  EXPECT_TRUE(p.Status_Changed());
  // Once the values of key 2 are deleted, reading the key gives 0, the same answer as for a key
  // that was not set.
  p.DeletePropSourceValues(2);
  EXPECT_EQ(p.GetPropSourceID2ex(2), 0);

  // The short form takes its ID, 3, from the definition passed as first argument.
  TPr_Double_Short s(&p, nullptr, TPropertyKind::pkDouble);
  EXPECT_EQ(s.ID(), 3);
  s.SetQueryResultex(4, 11);
  EXPECT_EQ(s.InternPSList()->ColCount(), 2);
  EXPECT_EQ(s.GetQueryResultex(4), 11);

  // The sort order changes the status only when it differs.
  p.ResetStatus();
  // The order of a fresh property is already 0, so this call writes the same number and Changed
  // stays clear; the 2 that follows differs and raises it.
  p.SetPropSortOrder(0);
  EXPECT_FALSE(p.Status_Changed());
  p.SetPropSortOrder(2);
  EXPECT_TRUE(p.Status_Changed());
}

TEST_F(PropertyObjectTest, ChangeTests) {
  using enum TSearchTyp;
  TPr_Text full(1, "t", nullptr);
  full.ResetStatus();
  // stAll matches a property with no status bit set, while stAllChanging needs at least one of
  // them.
  EXPECT_TRUE(full.HasPropertyChanges(stAll));
  EXPECT_FALSE(full.HasPropertyChanges(stAllChanging));
  // ResetStatus has cleared New, so the new text leaves the property Changed but not New. That is
  // why the search for new properties below finds nothing.
  full.SetValue_Text("x");
  EXPECT_TRUE(full.HasPropertyChanges(stPropertyChanged));
  EXPECT_TRUE(full.HasPropertyChanges(stObjectAllChanging));
  EXPECT_FALSE(full.HasPropertyChanges(stPropertyNew));
  EXPECT_FALSE(full.HasPropertyChanges(stProperty_ShortChanged));

  // Search types are split by form: those for short properties do not match the full object above,
  // and stPropertyToDelete does not match this short one although it is deleted.
  TPr_Text_Short shortForm(&full, nullptr, TPropertyKind::pkText);
  shortForm.ResetStatus();
  shortForm.SetStatus_Deleted(true);
  EXPECT_TRUE(shortForm.HasPropertyChanges(stRefToDelete));
  EXPECT_TRUE(shortForm.HasPropertyChanges(stProperty_ShortToDelete));
  EXPECT_TRUE(shortForm.HasPropertyChanges(stRefAllChanging));
  EXPECT_FALSE(shortForm.HasPropertyChanges(stPropertyToDelete));
}

TEST_F(PropertyObjectTest, AssignCopiesTheCommonPartAndTheDefinition) {
  TPr_LongInt source(4, "Anzahl", nullptr);
  // The arguments are value, lower limit and upper limit: 5 in 1 to 9.
  source.SetAllValuesWithInteger(5, 1, 9);
  source.SetUnitDefID(-3);
  source.SetPropSourceIDex(1, 8);
  source.SetPropSortOrder(6);
  source.SetUpdateNr(2);
  TPr_LongInt copy(0, "", nullptr);
  // This entry exists in the target alone. It reads 0 after Assign, which shows that the source's
  // table replaces the old one and is not merged into it.
  copy.SetPropSourceIDex(2, 1);
  copy.Assign(source);
  EXPECT_EQ(copy.ID(), 4);
  EXPECT_EQ(copy.Name(), "Anzahl");
  EXPECT_EQ(copy.Value_LongInt(), 5);
  EXPECT_EQ(copy.MaxValue(), 9);
  EXPECT_EQ(copy.UnitDefID(), -3);
  EXPECT_TRUE(copy.HasProperty_NegativeUnitID());
  EXPECT_EQ(copy.GetPropSourceIDex(1), 8);
  EXPECT_EQ(copy.GetPropSourceIDex(2), 0);
  EXPECT_EQ(copy.PropSortOrder(), 6);
  EXPECT_EQ(copy.UpdateNr(), 2);
  // Assign needs the same kind on both sides: a byte into a long integer throws, although
  // AssignValue accepts that pair of kinds.
  TPr_Byte other(0, "", nullptr);
  EXPECT_THROW(copy.Assign(other), persistence::EInvalidCast);
  // A full kind's value never compares.
  EXPECT_EQ(copy.CompareValue(&source), -2);
}

TEST_F(PropertyObjectTest, NumbersAsDoubles) {
  bool ok = false;
  TPr_Byte byte(1, "b", nullptr);
  // The flag tells whether the number counts. Each call writes it anew, so the checks below see it
  // change from true to false and back.
  byte.SetValueWithInteger(9);
  EXPECT_EQ(byte.GetValueAsDouble(ok), 9.0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(byte.GetMaxValueAsDouble(ok), 255.0);
  // The full cardinal gives no double: the answer is 0.0 with the flag false. The short cardinal
  // does answer, so the two forms differ here.
  TPr_Cardinal cardinal(1, "c", nullptr);
  EXPECT_EQ(cardinal.GetValueAsDouble(ok), 0.0);
  EXPECT_FALSE(ok);
  TPr_Cardinal_Short cardinalShort(nullptr, nullptr, TPropertyKind::pkCardinal);
  // 4294967295 is 2^32 - 1. A double holds it exactly, so the comparison for equality is valid;
  // read as a signed number it would be -1.
  cardinalShort.SetValue_Cardinal(4294967295u);
  EXPECT_EQ(cardinalShort.GetValueAsDouble(ok), 4294967295.0);
  EXPECT_TRUE(ok);
  TPr_Text text(1, "t", nullptr);
  // The flag is still true from the cardinal above, so the false below must come from this call.
  text.GetValueAsDouble(ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(text.IsPropertyToView());
}

TEST_F(PropertyObjectTest, TheOwnerMayReplaceTheValueText) {
  TPr_LongInt p(1, "n", nullptr);
  p.SetValueWithInteger(-12);
  EXPECT_EQ(p.GetValueAsString(), "-12");
  // The handler receives the finished text by reference and may extend or replace it: "-12"
  // becomes "-12 Stk.". The stored number is not touched.
  p.OnGetValueAsString = [](const TCustomPropertyObject*, std::string& aValue) { aValue += " Stk."; };
  EXPECT_EQ(p.GetValueAsString(), "-12 Stk.");
  TPr_Text_Short s(nullptr, nullptr, TPropertyKind::pkText);
  // The handler is set before the value here; it acts when the text is read, so the order of the
  // two does not matter.
  s.OnGetValueAsString = [](const TCustomPropertyObject*, std::string& aValue) { aValue = "[" + aValue + "]"; };
  s.SetValue_Text("x");
  EXPECT_EQ(s.GetValueAsString(), "[x]");
}

// --- the double kind ---------------------------------------------------------------------------

using DoubleKindTest = ObjectModelTest;

TEST_F(DoubleKindTest, LimitsAndMessages) {
  TPr_Double p(1, "d", nullptr);
  EXPECT_EQ(p.GetMinValueAsDouble(), -1.6e307);
  EXPECT_EQ(p.GetMaxValueAsDouble(), 1.7e307);
  p.ResetStatus();
  // SetValue_Double raises Changed even for 0.0.
  p.SetValue_Double(0.0);
  EXPECT_TRUE(p.Status_Changed());

  p.SetValue_Double(5.0);
  // A lower limit above the current value, 6 over 5, is refused and the old limit stays. A limit
  // equal to the value is accepted, as the call with 5.0 shows.
  EXPECT_FALSE(p.SetMinValue(6.0));
  EXPECT_EQ(LastText(),
            "Der neue Minimalwert ist größer als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen Wert, bevor "
            "der Minimalwert auf den gewünschten Wert gesetzt werden kann.");
  EXPECT_EQ(Messages.back().Type, TMsgDlgType::mtError);
  EXPECT_EQ(p.MinValue(), -1.6e307);
  EXPECT_TRUE(p.SetMinValueWithDouble(5.0));
  // The upper limit follows the same rule from the other side: 4 lies below the value 5, so
  // 1.7e307 remains.
  EXPECT_FALSE(p.SetMaxValueWithDouble(4.0));
  EXPECT_EQ(p.MaxValue(), 1.7e307);

  // The value 5 lies below the lower limit 10 too, but the message speaks of the crossed limits:
  // they are checked against each other before the value.
  EXPECT_FALSE(p.SetAllValuesWithDouble(5, 10, 1));
  EXPECT_EQ(LastText(), "Der neue Maximalwert ist kleiner als der neue Minimalwert!");
  // From here the messages show a decimal comma. The setting is global, and later tests expect a
  // point, so it must not outlast this test.
  UniList_FormatSettings = core::TFormatSettings{u',', u'.'};
  EXPECT_FALSE(p.SetAllValuesWithDouble(0, 1, 10));
  EXPECT_EQ(LastText(), Msg(kBelowMin, "0,000", "1,000"));
  // A value outside its limits gives a warning, whereas the refused limit above gave an error.
  EXPECT_EQ(Messages.back().Type, TMsgDlgType::mtWarning);
  EXPECT_TRUE(p.SetAllValuesWithDouble(5, 1, 10));
  EXPECT_FALSE(p.SetValueWithDouble(11));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "11,000", "10,000"));
  EXPECT_EQ(p.Value_Double(), 5.0);
  // The value text drops trailing zeros, giving "5" and "2,25", while the messages print three
  // decimals, as in "11,000".
  EXPECT_EQ(p.GetValueAsString(), "5");
  p.SetValue_Double(2.25);
  EXPECT_EQ(p.GetValueAsString(), "2,25");

  // With value messages off, the three setters still refuse and answer false. At this point the
  // value is 2.25 in 1 to 10, so each call breaks a rule and would otherwise be reported.
  const auto shown = Messages.size();
  UniList_ShowValueMessages = false;
  EXPECT_FALSE(p.SetAllValuesWithDouble(5, 10, 1));
  EXPECT_FALSE(p.SetMinValueWithDouble(6));
  EXPECT_FALSE(p.SetValueWithDouble(0));
  EXPECT_EQ(Messages.size(), shown);
}

TEST_F(DoubleKindTest, ShortFormTestsAgainstItsDefinition) {
  TPr_Double def(1, "d", nullptr);
  def.SetAllValuesWithDouble(3, 0, 10);
  TPr_Double_Short s(&def, nullptr, TPropertyKind::pkDouble);
  // The short value starts at 0.0 and not at the definition's 3; SetStandardValue is the step that
  // copies it.
  EXPECT_EQ(s.Value_Double(), 0.0);
  s.SetStandardValue();
  EXPECT_EQ(s.Value_Double(), 3.0);
  EXPECT_FALSE(s.SetValueWithDouble(11));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "11.000", "10.000"));
  // With the test against the definition switched off, 11 passes although the upper limit is 10.
  s.SetValueTest_BySourceProperty(false);
  EXPECT_TRUE(s.SetValueWithDouble(11));
  s.SetValueTest_BySourceProperty(true);
  // The test is on again, but without a definition there are no limits to test against, so 12
  // passes.
  s.SetSourcePropertyNil();
  EXPECT_TRUE(s.SetValueWithDouble(12));

  TPr_Double_Short a(nullptr, nullptr, TPropertyKind::pkDouble), b(nullptr, nullptr, TPropertyKind::pkDouble);
  a.SetValue_Double(1.0);
  // Doubles near 1.0 lie about 2.2e-16 apart, so adding 1e-16 rounds back to 1.0 and both sides
  // hold the same number.
  b.SetValue_Double(1.0 + 1e-16);
  EXPECT_EQ(a.CompareValue(&b), 0);
  b.SetValue_Double(1.1);
  EXPECT_EQ(a.CompareValue(&b), -1);
  EXPECT_EQ(b.CompareValue(&a), 1);
  // The answer -2 means "not comparable", apart from the order results -1, 0 and 1. It comes for
  // another kind, even a numeric one, and for a full property.
  TPr_Single_Short single(nullptr, nullptr, TPropertyKind::pkSingle);
  EXPECT_EQ(a.CompareValue(&single), -2);
  EXPECT_EQ(a.CompareValue(&def), -2);

  // A long integer is taken over as 7.0. Text and cardinal are refused, and the 7.0 stays in place
  // after both refusals.
  TPr_LongInt_Short seven(nullptr, nullptr, TPropertyKind::pkLongInt);
  seven.SetValueWithInteger(7);
  EXPECT_TRUE(a.AssignValue(&seven));
  EXPECT_EQ(a.Value_Double(), 7.0);
  TPr_Text_Short text(nullptr, nullptr, TPropertyKind::pkText);
  EXPECT_FALSE(a.AssignValue(&text));
  TPr_Cardinal_Short cardinal(nullptr, nullptr, TPropertyKind::pkCardinal);
  EXPECT_FALSE(a.AssignValue(&cardinal));
  EXPECT_EQ(a.Value_Double(), 7.0);

  TPr_Double_Short copy(nullptr, nullptr, TPropertyKind::pkDouble);
  copy.ResetStatus();
  copy.Assign(a);
  EXPECT_EQ(copy.Value_Double(), 7.0);
  EXPECT_THROW(copy.Assign(single), persistence::EInvalidCast);
}

// --- integer, cardinal, single and money kinds -------------------------------------------------

using NumericKindsTest = ObjectModelTest;

TEST_F(NumericKindsTest, IntegerKinds) {
  TPr_Byte byte(1, "b", nullptr);
  // 256 does not fit into a byte and is refused before the limits are looked at, hence no message.
  // 200 fits but exceeds the limit of 100, so that refusal is reported.
  EXPECT_FALSE(byte.SetValueWithInteger(256));
  EXPECT_TRUE(Messages.empty());
  byte.SetMaxValueWithInteger(100);
  EXPECT_FALSE(byte.SetValueWithInteger(200));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "200.000", "100.000"));
  EXPECT_EQ(byte.Value_Byte(), 0);

  TPr_LongInt longInt(1, "l", nullptr);
  // The lower limit lies one above the smallest 32-bit number. -2147483648 therefore fits the type
  // but breaks the limit, and the refusal comes with a message.
  EXPECT_EQ(longInt.MinValue(), -2147483647);
  EXPECT_FALSE(longInt.SetValueWithInteger(-2147483647 - 1));
  EXPECT_EQ(LastText(), Msg(kBelowMin, "-2147483648.000", "-2147483647.000"));

  TPr_SmallInt small(1, "s", nullptr);
  // -40000 is less than -32768, the smallest 16-bit number, so the whole triple is refused.
  EXPECT_FALSE(small.SetAllValuesWithInteger(0, -40000, 10));
  EXPECT_TRUE(small.SetAllValuesWithInteger(-5, -10, 10));
  EXPECT_EQ(small.GetValueAsString(), "-5");

  TPr_Byte_Short shortByte(nullptr, nullptr, TPropertyKind::pkByte);
  shortByte.SetValueWithInteger(7);
  EXPECT_TRUE(longInt.AssignValue(&shortByte));
  EXPECT_EQ(longInt.Value_LongInt(), 7);
  TPr_Double_Short shortDouble(nullptr, nullptr, TPropertyKind::pkDouble);
  shortDouble.SetValueWithDouble(7.0);
  // A double is refused by its kind, even when it holds the whole number 7.
  EXPECT_FALSE(longInt.AssignValue(&shortDouble));
  // 300 does not fit into the byte. AssignValue still answers true because the kinds match, and
  // the old 4 stays; true is therefore no proof that the value arrived.
  longInt.SetValueWithInteger(300);
  byte.SetValueWithInteger(4);
  EXPECT_TRUE(byte.AssignValue(&longInt));
  EXPECT_EQ(byte.Value_Byte(), 4);
}

TEST_F(NumericKindsTest, CardinalIsUnsigned) {
  TPr_Cardinal_Short a(nullptr, nullptr, TPropertyKind::pkCardinal), b(nullptr, nullptr, TPropertyKind::pkCardinal);
  // As a signed number this would be -1 and compare lower than the fresh value; the result 1
  // proves an unsigned comparison.
  a.SetValue_Cardinal(4294967295u);
  EXPECT_EQ(a.CompareValue(&b), 1);
  EXPECT_EQ(a.GetValueAsString(), "4294967295");
  TPr_Cardinal full(1, "c", nullptr);
  TPr_LongInt_Short source(nullptr, nullptr, TPropertyKind::pkLongInt);
  EXPECT_FALSE(full.AssignValue(&source));
  // AssignValue refuses cardinals even from the same kind.
  EXPECT_FALSE(a.AssignValue(&b));
  EXPECT_FALSE(full.SetAllValues(1u, 5u, 2u));
  EXPECT_EQ(LastText(), "Der neue Maximalwert ist kleiner als der neue Minimalwert!");
  // All three numbers lie above 2147483647, the largest signed 32-bit number. The lower limit of
  // 4100000000 tried next exceeds the value and is refused.
  EXPECT_TRUE(full.SetAllValues(4000000000u, 3000000000u, 4294967295u));
  EXPECT_FALSE(full.SetMinValue(4100000000u));
  EXPECT_EQ(full.GetValueAsString(), "4000000000");
}

TEST_F(NumericKindsTest, Single) {
  TPr_Single p(1, "s", nullptr);
  // The limits are kept as floats. Widening the float literal gives the same double, which the
  // double literal -3.3e37 would not.
  EXPECT_EQ(p.GetMinValueAsDouble(), static_cast<double>(-3.3e37f));
  EXPECT_EQ(p.GetMaxValueAsDouble(), static_cast<double>(3.4e37f));
  EXPECT_FALSE(p.SetValueWithDouble(1e38));  // within the range, above the limit: a message
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(p.SetValueWithDouble(1e39));  // outside the range: none
  EXPECT_EQ(Messages.size(), 1u);
  // 0.1 has no exact float form: the nearest float is stored, yet the answer is false because it
  // differs from the request. 0.5 is exact and answers true.
  EXPECT_FALSE(p.SetValueWithDouble(0.1));
  EXPECT_EQ(p.GetValueAsDouble(), static_cast<double>(0.1f));
  EXPECT_EQ(p.GetValueAsString(), "0.100000001490116");
  EXPECT_TRUE(p.SetValueWithDouble(0.5));
}

TEST_F(NumericKindsTest, Money) {
  TPr_Money p(1, "m", nullptr);
  // 1.23456 x 10000 = 12345.6 -> 12346; 1.5 -> 15000 exactly.
  EXPECT_FALSE(p.SetValueWithDouble(1.23456));
  // The amount is kept as a whole number of ten-thousandths. The rounded value is stored although
  // the call answered false, which here reports the rounding.
  EXPECT_EQ(p.Value_Money(), 12346);
  EXPECT_TRUE(p.SetValueWithDouble(1.5));
  EXPECT_EQ(p.Value_Money(), 15000);
  EXPECT_EQ(p.GetMinValueAsDouble(), -9.1e14);
  EXPECT_EQ(p.GetMaxValueAsDouble(), 9.1e14);
  // The currency bounds themselves are refused without a message.
  EXPECT_FALSE(p.SetValueWithDouble(922337203685477.5807));
  EXPECT_FALSE(p.SetValueWithDouble(-922337203685477.5807));
  EXPECT_FALSE(p.SetMaxValueWithDouble(922337203685477.5807));
  EXPECT_FALSE(p.SetAllValuesWithDouble(0, -922337203685477.5807, 1));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(p.Value_Money(), 15000);
  // 9.2e14 lies between the upper limit 9.1e14 and the currency bound of about 9.22e14, so this
  // time the limit test refuses it and reports.
  EXPECT_FALSE(p.SetValueWithDouble(9.2e14));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "920000000000000.000", "910000000000000.000"));

  TPr_Money copy(0, "", nullptr);
  p.SetAllValuesWithDouble(2.5, -1, 3);
  copy.Assign(p);
  EXPECT_EQ(copy.Value_Money(), 25000);
  EXPECT_EQ(copy.MinValue(), -10000);

  TPr_Money_Short s(&p, nullptr, TPropertyKind::pkMoney);
  EXPECT_FALSE(s.SetValueWithDouble(4));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "4.000", "3.000"));
  EXPECT_TRUE(s.SetValueWithDouble(-0.5));
  TPr_Money_Short t(nullptr, nullptr, TPropertyKind::pkMoney);
  // -0.25 is stored as -2500 and the other value, -0.5, as -5000, so the other one compares lower.
  t.SetValueWithDouble(-0.25);
  EXPECT_EQ(s.CompareValue(&t), -1);
}

// --- text kinds ---------------------------------------------------------------------------------

using TextKindsTest = ObjectModelTest;

TEST_F(TextKindsTest, FixedLengthTexts) {
  TPr_Char5 p(1, "c", nullptr);
  // Text that is too long is cut and not refused: five of the eight characters stay.
  p.SetValue_CharN("abcdefgh");
  EXPECT_EQ(p.Value_CharN(), "abcde");
  p.ResetStatus();
  // Lowering the length cuts the stored text at once and raises Changed.
  p.SetMaxCharCount(3);
  EXPECT_EQ(p.Value_CharN(), "abc");
  EXPECT_TRUE(p.Status_Changed());
  p.ResetStatus();
  // A length of 0 is ignored: the old length stays and the status is untouched.
  p.SetMaxCharCount(0);
  EXPECT_EQ(p.MaxCharCount(), 3);
  EXPECT_FALSE(p.Status_Changed());
  // Characters are UTF-16 code units; a pair is never cut in half.
  TPr_CharN two(1, "c", nullptr, 2);
  // The letter and the pair need three code units, but two are allowed. Cutting after the second
  // would split the pair, so just the letter stays.
  two.SetValue_CharN("a\xF0\x9F\x98\x80");  // a, U+1F600
  EXPECT_EQ(two.Value_CharN(), "a");
  // Six bytes but three code units; the first two characters stay. Counting bytes would have kept
  // one.
  two.SetValue_CharN("\xC3\xA4\xC3\xB6\xC3\xBC");
  EXPECT_EQ(two.Value_CharN(), "\xC3\xA4\xC3\xB6");

  // Text into CharN is cut; the definition's text is copied uncut.
  TPr_Text text(1, "t", nullptr);
  text.SetValue_Text("123456789");
  EXPECT_TRUE(p.AssignValue(&text));
  EXPECT_EQ(p.Value_CharN(), "123");
  TPr_CharN_Short s(&text, nullptr, TPropertyKind::pkChar5);
  // The nine characters stay although the kind allows five, so the maximum length does not bound a
  // standard value.
  s.SetStandardValue();
  EXPECT_EQ(s.Value_CharN(), "123456789");
  TPr_Double number(1, "d", nullptr);
  EXPECT_FALSE(text.AssignValue(&number));
}

TEST_F(TextKindsTest, LinksAndTheirComparison) {
  TPr_Link_Short a(nullptr, nullptr, TPropertyKind::pkLink), b(nullptr, nullptr, TPropertyKind::pkLink);
  a.SetLinkTyp(2);
  b.SetLinkTyp(2);
  a.SetValue_Link("eins");
  b.SetValue_Link("zwei");
  a.SetDocumentID(4);
  b.SetDocumentID(4);
  // Two links of type 2 with the same document IDs are equal although their texts differ.
  EXPECT_EQ(a.CompareValue(&b), 0);
  b.SetDocumentID2(1);
  EXPECT_EQ(a.CompareValue(&b), -1);
  // With different link types the texts decide, no longer the documents.
  a.SetLinkTyp(1);
  EXPECT_EQ(a.CompareValue(&b), -1);  // "eins" < "zwei"
  TPr_Text_Short text(nullptr, nullptr, TPropertyKind::pkText);
  text.SetValue_Text("eins");
  // Against a plain text the link's text is compared, and the result is the same from either side.
  EXPECT_EQ(a.CompareValue(&text), 0);
  EXPECT_EQ(text.CompareValue(&a), 0);
  TPr_Double_Short number(nullptr, nullptr, TPropertyKind::pkDouble);
  EXPECT_EQ(text.CompareValue(&number), -2);

  TPr_Link full(1, "l", nullptr);
  full.ResetStatus();
  // A link takes the document IDs and the text of another link without raising Changed.
  EXPECT_TRUE(full.AssignValue(&b));
  EXPECT_FALSE(full.Status_Changed());
  EXPECT_EQ(full.DocumentID2(), 1);
  EXPECT_EQ(full.Value_Link(), "zwei");
  EXPECT_FALSE(full.AssignValue(&text));
  TPr_Text plain(1, "t", nullptr);
  plain.ResetStatus();
  // The exchange works one way: a text accepts a link's text and becomes Changed, whereas the link
  // above refused a plain text.
  EXPECT_TRUE(plain.AssignValue(&full));
  EXPECT_TRUE(plain.Status_Changed());
  EXPECT_EQ(plain.Value_Text(), "zwei");
}

// --- calendar kinds ------------------------------------------------------------------------------

class CalendarKindsTest : public ObjectModelTest {
 protected:
  // The clock must be fixed before a test builds a property, because the calendar kinds read it
  // for their start value.
  void SetUp() override {
    ObjectModelTest::SetUp();
    // 2024-03-01 = 45352; 18:30:15.500
    FNow = 45352.0 + persistence::EncodeTime(18, 30, 15, 500);
    // The lambda reads the member on each call, so a test could move the time by changing FNow. It
    // holds this object's address and must not be called after the fixture is gone.
    UniList_Clock = [this] { return FNow; };
  }
  // Days since 1899-12-30, with the time of day as the fraction.
  double FNow = 0.0;
};

TEST_F(CalendarKindsTest, StartValues) {
  TPr_Date date(1, "d", nullptr);
  // The date keeps the whole days and drops the time of the clock.
  EXPECT_EQ(date.Value_Date(), 45352.0);
  // Counted from day 0, the limits are 1753-01-01 and 9999-12-31.
  EXPECT_EQ(date.MinValue(), -53688.0);
  EXPECT_EQ(date.MaxValue(), 2958465.0);
  TPr_Time time(1, "t", nullptr);
  // The clock stands at 15.5 seconds, but start values drop the milliseconds. The comparison
  // allows a few units in the last place, since the fractions are computed on different paths.
  EXPECT_DOUBLE_EQ(time.Value_Time(), persistence::EncodeTime(18, 30, 15, 0));
  EXPECT_EQ(time.MaxValue(), 0.99999999);
  TPr_DateTime dateTime(1, "dt", nullptr);
  EXPECT_DOUBLE_EQ(dateTime.Value_DateTime(), 45352.0 + persistence::EncodeTime(18, 30, 15, 0));
  EXPECT_EQ(dateTime.DateTimeTyp(), 0);
  EXPECT_EQ(date.GetValueAsString(), "01.03.2024");
  EXPECT_EQ(time.GetValueAsString(), "18:30:15");
  EXPECT_EQ(dateTime.GetValueAsString(), "01.03.2024 18:30:15");
  TPr_Time_Short shortTime(nullptr, nullptr, TPropertyKind::pkTime);
  EXPECT_DOUBLE_EQ(shortTime.Value_Time(), persistence::EncodeTime(18, 30, 15, 0));
}

TEST_F(CalendarKindsTest, LimitsOfTimeAndDateTime) {
  TPr_Time time(1, "t", nullptr);
  // 23:59:59 is 86399/86400, about 0.999988, and thus below the limit of 0.99999999.
  EXPECT_TRUE(time.SetValue(persistence::EncodeTime(23, 59, 59, 0)));
  EXPECT_FALSE(time.SetValue(0.999999995));
  // Value and limit both lie in the last second of the day, so the message prints the same text
  // twice although the numbers differ.
  EXPECT_EQ(LastText(), Msg(kAboveMax, "23:59:59", "23:59:59"));

  TPr_DateTime dt(1, "dt", nullptr);
  const auto shown = Messages.size();
  EXPECT_TRUE(dt.SetValue(1.0e6));
  EXPECT_EQ(Messages.size(), shown);
  // Going straight from type 0 to type 4 sets the limits to 0 and 50000, and the unit ID then
  // answers with the type.
  dt.SetDateTimeTyp(4);
  EXPECT_EQ(dt.MinValue(), 0.0);
  EXPECT_EQ(dt.MaxValue(), 50000.0);
  EXPECT_EQ(dt.UnitDefID(), 4);
  EXPECT_FALSE(dt.SetValue(1.0e6));
  // Type 4 prints plain numbers in the message, not dates.
  EXPECT_EQ(LastText(), Msg(kAboveMax, "1000000.000", "50000.000"));

  // From 1 to 4 the limits stay.
  TPr_DateTime typed(1, "dt", nullptr);
  typed.SetDateTimeTyp(1);
  typed.SetDateTimeTyp(4);
  EXPECT_EQ(typed.MaxValue(), 2958465.0);
  EXPECT_EQ(typed.LimitMessageKind(), 0);
  // Back on type 1, the limit message prints dates.
  typed.SetDateTimeTyp(1);
  // Day 0 is 1899-12-30: day 10 is 1900-01-09, day 100 is 1900-04-09.
  EXPECT_FALSE(typed.SetAllValues(100.0, 0.0, 10.0));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "09.04.1900", "09.01.1900"));
}

TEST_F(CalendarKindsTest, CurrentMomentDefaultsStayWithinTheDefinitionsLimits) {
  TPr_Date def(1, "d", nullptr);
  ASSERT_TRUE(def.SetAllValues(persistence::EncodeDate(2000, 6, 1), persistence::EncodeDate(2000, 1, 1),
                               persistence::EncodeDate(2001, 12, 31)));
  // Bit 3 of the definition makes SetStandardValue use the clock in place of the stored value.
  def.SetPropStatusBit(3, true);
  TPr_Date_Short s(&def, nullptr, TPropertyKind::pkDate);
  s.ResetStatus();
  s.SetStandardValue();
  // The clock's 2024-03-01 lies after the upper limit, so the limit itself is taken. Setting the
  // standard value does not raise Changed.
  EXPECT_EQ(s.Value_Date(), persistence::EncodeDate(2001, 12, 31));
  EXPECT_FALSE(s.Status_Changed());
  def.SetPropStatusBit(3, false);
  s.SetStandardValue();
  EXPECT_EQ(s.Value_Date(), persistence::EncodeDate(2000, 6, 1));

  // Date-time definitions: type 1 today, type 2 the time of day with milliseconds.
  TPr_DateTime dtDef(1, "dt", nullptr);
  dtDef.SetPropStatusBit(3, true);
  dtDef.SetDateTimeTyp(2);
  TPr_DateTime_Short dt(&dtDef, nullptr, TPropertyKind::pkDateTime);
  dt.SetStandardValue();
  // The fraction of the clock's value, exact to far below a millisecond.
  EXPECT_NEAR(dt.Value_DateTime(), persistence::EncodeTime(18, 30, 15, 500), 1e-9);
  // The short value reads the type from its definition on each call, so this change takes effect
  // with the next SetStandardValue.
  dtDef.SetDateTimeTyp(1);
  dt.SetStandardValue();
  EXPECT_EQ(dt.Value_DateTime(), 45352.0);
  // The short date-time tests against the definition for every type.
  dtDef.SetAllValues(45352.0, 45000.0, 46000.0);
  // 46000 = 2024-03-01 + 648 days = 2025-12-09; 47000 = 1000 days later = 2028-09-04.
  EXPECT_FALSE(dt.SetValue(47000.0));
  EXPECT_EQ(LastText(), Msg(kAboveMax, "04.09.2028", "09.12.2025"));
}

TEST_F(CalendarKindsTest, ValuesAcrossCalendarKinds) {
  TPr_DateTime_Short source(nullptr, nullptr, TPropertyKind::pkDateTime);
  // Day 45000 is 2023-03-15 and .75 is 18:00. The date takes the whole part and the time takes the
  // fraction.
  source.SetValue_DateTime(45000.75);
  TPr_Date date(1, "d", nullptr);
  TPr_Time time(1, "t", nullptr);
  EXPECT_TRUE(date.AssignValue(&source));
  EXPECT_EQ(date.Value_Date(), 45000.0);
  EXPECT_TRUE(time.AssignValue(&source));
  EXPECT_EQ(time.Value_Time(), 0.75);
  TPr_DateTime dt(1, "dt", nullptr);
  // A time becomes a date-time on day 0. The other way is closed: the date below refuses a time,
  // which has no day.
  EXPECT_TRUE(dt.AssignValue(&time));
  EXPECT_EQ(dt.Value_DateTime(), 0.75);
  EXPECT_FALSE(date.AssignValue(&time));
  TPr_Double number(1, "n", nullptr);
  EXPECT_FALSE(dt.AssignValue(&number));

  TPr_DateTime copy(0, "", nullptr);
  dt.SetDateTimeTyp(3);
  // Assign also carries the date-time type, not just the value.
  copy.Assign(dt);
  EXPECT_EQ(copy.DateTimeTyp(), 3);
  EXPECT_EQ(copy.Value_DateTime(), 0.75);
}

}  // namespace
}  // namespace cad::object
