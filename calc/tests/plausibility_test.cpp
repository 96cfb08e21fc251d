/*
 * Exercises the list of check messages: how items are told apart, queried by severity or code,
 * copied, merged and sorted, and how texts are filled in for certain codes. An item carries a
 * severity, a text, a code and an array of values. Most tests use the typed list; one uses the
 * generic template, whose order leaves the code out. Positions are asserted throughout, so
 * insertion order is part of the behaviour pinned here.
 */
#include "calc/plausibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

using model::TDuebelPlausibilityType;
using S = TSeverityType;

// Picks a code by its number where only the order matters, as in sorting. The cast does no range
// check; the count of 158 puts the valid numbers at 0 to 157.
TDuebelPlausibilityType Code(int aOrdinal) { return static_cast<TDuebelPlausibilityType>(aOrdinal); }

std::vector<std::string> Texts(const TDuebelPlausibilityList& aList) {
  std::vector<std::string> texts;
  for (const auto* i : aList) texts.push_back(i->FText);
  return texts;
}

// Pins absolute numbers, not just names: a code inserted before position 34 would shift the names
// checked here by one, and one appended at the end would still fail the count.
TEST(PlausibilityCodes, TheSharedCodesKeepTheirNumbers) {
  EXPECT_EQ(core::EnumCount<TDuebelPlausibilityType>(), 158u);
  EXPECT_EQ(core::EnumName(Code(34)), "ptAnchorKerndurchmesser");
  EXPECT_EQ(core::EnumName(Code(35)), "ptCalcSchnittkraftZug");
  EXPECT_EQ(core::EnumName(Code(36)), "ptCalcSchnittkraftQuer");
  EXPECT_EQ(core::EnumName(Code(74)), "ptCalcSchnittkraftZug_Sus");
  EXPECT_EQ(core::EnumName(Code(157)), "ptBasePlateAnchorHoleDiameter");
}

TEST(DuebelPlausibilityList, DuplicateKeyIsSeverityTextAndCode) {
  TDuebelPlausibilityList list;
  list.AddError("Text", TDuebelPlausibilityType::ptAnchorCmin);
  list.AddError("Text", TDuebelPlausibilityType::ptAnchorCmin);
  EXPECT_EQ(list.Count(), 1);
  list.AddError("Text", TDuebelPlausibilityType::ptAnchorSmin);  // another code
  EXPECT_EQ(list.Count(), 2);
  list.AddWarning("Text", TDuebelPlausibilityType::ptAnchorCmin);  // another severity
  EXPECT_EQ(list.Count(), 3);
  list.AddError("text", TDuebelPlausibilityType::ptAnchorCmin);  // texts compare exactly
  EXPECT_EQ(list.Count(), 4);
  // The first one stays in its place.
  EXPECT_EQ(list[0]->FType, TDuebelPlausibilityType::ptAnchorCmin);
  EXPECT_EQ(list[0]->FSeverity, S::Error);

  // The generic operations ignore the code: they add ptNone items keyed by severity and text.
  list.AddItem(S::Error, "Text");
  // The first item already has severity Error and the text "Text", so the generic add treats the
  // new one as a duplicate although the stored code is ptAnchorCmin.
  EXPECT_EQ(list.Count(), 4);
  list.AddHint("Other");
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list[4]->FType, TDuebelPlausibilityType::ptNone);
  EXPECT_TRUE(list[4]->FValues.empty());
}

TEST(DuebelPlausibilityList, SeverityQueries) {
  TDuebelPlausibilityList list;
  EXPECT_FALSE(list.HasItem());
  list.AddFatal("Abbruch");
  EXPECT_TRUE(list.HasItem());
  // HasError asks for exactly Error, so a lone Fatal does not satisfy it. The OrHigher queries
  // rank upward from Note over Hint, Warning and Error to Fatal.
  EXPECT_FALSE(list.HasError());
  EXPECT_TRUE(list.HasErrorOrHigher());
  EXPECT_TRUE(list.HasWarningOrHigher());
  EXPECT_TRUE(list.GetErrors().empty());
  EXPECT_TRUE(list.HasItem("Abbruch"));
  EXPECT_FALSE(list.HasItem("abbruch"));
  EXPECT_TRUE(list.HasItem(S::Fatal, "Abbruch"));
  EXPECT_FALSE(list.HasItem(S::Error, "Abbruch"));
  EXPECT_TRUE(list.HasSeverities({S::Hint, S::Fatal}));
  EXPECT_FALSE(list.HasSeverities({S::Note, S::Error}));

  list.AddHint("Hinweis", TDuebelPlausibilityType::ptAnchorTemperature);
  list.AddError("Fehler 1", TDuebelPlausibilityType::ptAnchorCmin);
  list.AddWarning("Warnung");
  list.AddError("Fehler 2", TDuebelPlausibilityType::ptAnchorSmin);
  EXPECT_TRUE(list.HasHint());
  EXPECT_TRUE(list.HasWarning());
  EXPECT_TRUE(list.HasError());
  const auto errors = list.GetErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]->FText, "Fehler 1");
  EXPECT_EQ(errors[1]->FText, "Fehler 2");

  TDuebelPlausibilityList notes;
  notes.AddNote("Notiz");
  EXPECT_FALSE(notes.HasHintOrHigher());
  EXPECT_FALSE(notes.HasHint());
}

// With two items of one code, position decides and not severity: the earlier warning is returned
// although the later item is an error.
TEST(DuebelPlausibilityList, TypeLookupTakesTheFirst) {
  TDuebelPlausibilityList list;
  EXPECT_EQ(list.GetItemByType(TDuebelPlausibilityType::ptAnchorHmin), nullptr);
  EXPECT_FALSE(list.HasType(TDuebelPlausibilityType::ptAnchorHmin));
  list.AddWarning("erste", TDuebelPlausibilityType::ptAnchorHmin);
  list.AddError("zweite", TDuebelPlausibilityType::ptAnchorHmin);
  ASSERT_NE(list.GetItemByType(TDuebelPlausibilityType::ptAnchorHmin), nullptr);
  EXPECT_EQ(list.GetItemByType(TDuebelPlausibilityType::ptAnchorHmin)->FText, "erste");
  EXPECT_TRUE(list.HasType(TDuebelPlausibilityType::ptAnchorHmin));
}

// The item keeps a handle on the caller's array, not a copy, so a caller that reuses its array
// after adding a message changes that message too.
TEST(DuebelPlausibilityList, ValuesAreSharedWithTheCaller) {
  TValueArray values{TPlausibilityValue::Length(12.5, core::TLengthUnit::lu_mm), TPlausibilityValue::Integer(3),
                     TPlausibilityValue::String("M12")};
  TDuebelPlausibilityList list;
  list.AddError("hef zu klein", TDuebelPlausibilityType::ptHefKleinerZulassung, values);
  const TValueArray& stored = list[0]->Values();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_TRUE(stored.SharesWith(values));
  EXPECT_EQ(stored[0].Kind, TPlausibilityValueKind::pvkLength);
  EXPECT_EQ(stored[0].Number, 12.5);
  EXPECT_EQ(stored[2].Text, "M12");
  values[1] = TPlausibilityValue::Integer(4);  // one array: the item sees the change
  EXPECT_EQ(stored[1].Number, 4);
}

TEST(DuebelPlausibilityList, AssignAndMerge) {
  TValueArray values{TPlausibilityValue::Float(1.5)};
  TDuebelPlausibilityList source;
  source.AddError("A", TDuebelPlausibilityType::ptAnchorCmin, values);
  source.AddHint("B", TDuebelPlausibilityType::ptAnchorSmin);

  TDuebelPlausibilityList target;
  // Five items are present first, so replacing leaves 2 where appending would give 7.
  for (const char* t : {"1", "2", "3", "4", "5"}) target.AddNote(t);
  target.Assign(source);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_NE(target[0], source[0]);
  EXPECT_EQ(target[0]->FText, "A");
  EXPECT_EQ(target[0]->FSeverity, S::Error);
  EXPECT_EQ(target[0]->FType, TDuebelPlausibilityType::ptAnchorCmin);
  EXPECT_TRUE(target[0]->FValues.SharesWith(values));  // a deep copy apart from the values
  EXPECT_EQ(target[1]->FType, TDuebelPlausibilityType::ptAnchorSmin);

  TDuebelPlausibilityList copy;
  copy.Assign(source);
  copy.Merge(source);  // nothing new
  EXPECT_EQ(copy.Count(), 2);
  // Here one list is both read and possibly extended. As its items all find themselves as
  // duplicates, nothing is added and the count stays 2.
  source.Merge(source);
  EXPECT_EQ(source.Count(), 2);

  TDuebelPlausibilityList other;
  other.AddError("A", TDuebelPlausibilityType::ptAnchorSmin);  // another code: new
  other.AddHint("B", TDuebelPlausibilityType::ptAnchorSmin);   // present
  other.AddWarning("C", TDuebelPlausibilityType::ptNone);
  copy.Merge(other);
  // B matches in severity, text and code and is skipped. A with its new code and C are appended in
  // that order, at positions 2 and 3.
  EXPECT_EQ(Texts(copy), (std::vector<std::string>{"A", "B", "A", "C"}));
  EXPECT_EQ(copy[2]->FType, TDuebelPlausibilityType::ptAnchorSmin);
  EXPECT_NE(copy[3], other[2]);
}

TEST(DuebelPlausibilityItem, AssignFromAPlainItemResetsCodeAndValues) {
  TDuebelPlausibilityItem item;
  item.FType = TDuebelPlausibilityType::ptAnchorCmin;
  item.FValues = TValueArray{TPlausibilityValue::Boolean(true)};
  TPlausibilityItem plain;
  plain.FSeverity = S::Warning;
  plain.FText = "schlicht";
  // The plain item has no code or values to give, so the typed one must drop its own; otherwise
  // the new text would stand beside the code of the old message.
  item.Assign(plain);
  EXPECT_EQ(item.FSeverity, S::Warning);
  EXPECT_EQ(item.FText, "schlicht");
  EXPECT_EQ(item.FType, TDuebelPlausibilityType::ptNone);
  EXPECT_TRUE(item.FValues.empty());

  TPlausibilityItem base;
  TDuebelPlausibilityItem typed;
  typed.FSeverity = S::Fatal;
  typed.FText = "x";
  typed.FType = TDuebelPlausibilityType::ptJoints;
  base.Assign(typed);
  EXPECT_EQ(base.FSeverity, S::Fatal);
  EXPECT_EQ(base.FText, "x");
}

TEST(DuebelPlausibilityList, SortBySeverityCodeAndText) {
  TDuebelPlausibilityList list;
  list.AddHint("Hinweis", Code(20));
  list.AddError("Fehler 47", Code(47));
  list.AddError("Fehler 11", Code(11));
  // The more severe goes first, then the lower code: errors 11 and 47 precede the hint although
  // its code 20 lies between them.
  list.Sort();
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Fehler 11", "Fehler 47", "Hinweis"}));

  // Equal severity and code: by text with the letters folded ('_' sorts after the letters then).
  TDuebelPlausibilityList texts;
  for (const char* t : {"beta", "Alpha", "_x", "ALPHA2", "Fatal"}) texts.AddWarning(t, Code(5));
  texts.AddFatal("zuletzt");
  texts.AddNote("Notiz", Code(1));
  // With letters folded to upper case "Alpha" is a prefix of "ALPHA2" and precedes it; raw bytes
  // would reverse the two. Severity is compared first, so the note comes last despite its low code
  // 1.
  texts.Sort();
  EXPECT_EQ(Texts(texts), (std::vector<std::string>{"zuletzt", "Alpha", "ALPHA2", "beta", "Fatal", "_x", "Notiz"}));
}

TEST(CustomPlausibilityList, TheGenericOrderIgnoresTheCode) {
  // Using the template directly applies its own order, severity and then text. The typed list
  // would put "b" with code 1 before "A" with code 99.
  TCustomPlausibilityList<TDuebelPlausibilityItem> list;
  list.AddWarning("b");
  list.AddError("z");
  list.AddWarning("A");
  list[0]->FType = Code(1);   // by code "b" would go first
  list[2]->FType = Code(99);
  list.Sort();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0]->FText, "z");
  EXPECT_EQ(list[1]->FText, "A");
  EXPECT_EQ(list[2]->FText, "b");
}

TEST(ForcesPlausibilityTexts, TheFourCodesOfTheForcesLibrary) {
  TDuebelPlausibilityList list;
  // The library adds error items without text, in this order.
  list.AddError("", TDuebelPlausibilityType::ptCalcSchnittkraftZug);
  list.AddError("", TDuebelPlausibilityType::ptCalcSchnittkraftQuer);
  list.AddError("", TDuebelPlausibilityType::ptAnchorKerndurchmesser);
  list.AddError("", TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus);
  list.AddError("bleibt", TDuebelPlausibilityType::ptAnchorCmin);
  // Texts are assigned by code. ptAnchorCmin is not among the four, so its item keeps "bleibt".
  SetForcesPlausibilityTexts(list);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Berechnung der Zugkräfte nicht möglich.",
                                                   "Berechnung der Querkräfte nicht möglich.",
                                                   "Dübel benötigt Kerndurchmesser.",
                                                   "Berechnung der Zugkräfte aus ständigen Lasten nicht möglich.",
                                                   "bleibt"}));
  EXPECT_EQ(GetForcesPlausibilityText(TDuebelPlausibilityType::ptAnchorKerndurchmesser).TextID, 20000576);
  EXPECT_EQ(GetForcesPlausibilityText(TDuebelPlausibilityType::ptCalcSchnittkraftZug).TextID, 20000577);
  EXPECT_EQ(GetForcesPlausibilityText(TDuebelPlausibilityType::ptCalcSchnittkraftQuer).TextID, 20000578);
  EXPECT_EQ(GetForcesPlausibilityText(TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus).TextID, 0);
  // A code outside the four yields a null Text, so a caller has to test the pointer before using
  // it.
  EXPECT_EQ(GetForcesPlausibilityText(TDuebelPlausibilityType::ptAnchorCmin).Text, nullptr);
}

}  // namespace
}  // namespace calc
