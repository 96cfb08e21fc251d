// The settings of a token tree: the formula write, font changes and what is stored.
#include <gtest/gtest.h>

#include <vector>

#include "anchor/equation/equation_settings.h"

namespace anchor::equation {
namespace {

// Keeps each notification as its own entry in arrival order, so the tests below can check how many
// came and in which sequence, not just which bits were set at some point.
struct TRecorder : ISettingsObserver {
  std::vector<TSettingProperties> Calls;
  void NotifySettingsChanged(TSettingProperties aChanged) override { Calls.push_back(aChanged); }
};

// Each row gives a formula as set and as read back. Superscript digits turn into ^2 or ^3 only
// outside text blocks, while the no-break space of the last row becomes a plain space inside the
// block too.
TEST(EquationSettingsTest, FormulaRewritesScriptDigitsOutsideTextBlocksOnly) {
  struct {
    const char* Input;
    const char* Stored;
  } const cases[] = {
      {"a²", "a^2"},
      {"V³", "V^3"},
      {"A_{Nc} \\Quad \\Text{[mm²]}", "A_{Nc} \\Quad \\Text{[mm²]}"},
      {"σ \\quad \\text{[N/mm²]} + b²", "σ \\quad \\text{[N/mm²]} + b^2"},
      {"1\u00A0kN \\text{a\u00A0b}", "1 kN \\text{a b}"},
  };
  for (const auto& c : cases) {
    TEquationSettings settings;
    settings.SetFormula(c.Input);
    EXPECT_EQ(settings.Formula(), c.Stored) << c.Input;
  }
}

// A byte that is no UTF-8 must neither stop the rewrite nor be dropped: the setter stores it as it
// came, and the check that refuses it sits in TRootToken::ParseFormula.
TEST(EquationSettingsTest, InvalidTextStillLosesItsScriptDigits) {
  TEquationSettings settings;
  settings.SetFormula("\xFF a²");
  EXPECT_EQ(settings.Formula(), "\xFF a^2");
}

TEST(EquationSettingsTest, NotificationsNameWhatChanged) {
  TRecorder recorder;
  TEquationSettings settings;
  settings.SetObserver(&recorder);
  settings.SetFormula("x");
  settings.SetScaleFactor(2);
  settings.SetAlignmentHorizontal(TAlignmentHorizontal::taCenter);
  settings.SetStrictSyntax(true);
  TEquationFont bigger;
  bigger.Size = 12;
  settings.SetSymbolFont(bigger);   // an assignment
  settings.ChangeTextFont(bigger);  // a change of the font's data
  settings.ChangeTextFont(bigger);  // the same data again: nothing
  // Seven calls give six entries, since the repeated ChangeTextFont adds none. The two font routes
  // differ: SetSymbolFont reports spUnknown, ChangeTextFont reports spFont.
  const std::vector<TSettingProperties> expected = {
      SettingBit(TSettingProperty::spFormula),      SettingBit(TSettingProperty::spUnknown),
      SettingBit(TSettingProperty::spUnknown),      SettingBit(TSettingProperty::spStrictSyntax),
      SettingBit(TSettingProperty::spUnknown),      SettingBit(TSettingProperty::spFont)};
  EXPECT_EQ(recorder.Calls, expected);
}

TEST(EquationSettingsTest, AssignCopiesEveryValueAndNotifiesOnce) {
  TEquationSettings source;
  source.SetFormula("a+b");
  source.SetAlignmentHorizontal(TAlignmentHorizontal::taRightJustify);
  source.SetAlignmentVertical(TAlignmentVertical::taVerticalCenter);
  source.SetScaleFactor(1.5);
  source.SetScriptSize(7);
  source.SetScriptScriptSize(5);
  source.SetShowDebugRect(true);
  source.SetStrictSyntax(true);
  TEquationFont font;
  font.Name = "Arial";
  source.SetTextFont(font);
  TRecorder recorder;
  TEquationSettings target;
  // Attached after source is filled and just before the copy, so the one expected entry can come
  // from AssignTo alone.
  target.SetObserver(&recorder);
  source.AssignTo(target);
  EXPECT_EQ(target.Formula(), "a+b");
  EXPECT_EQ(target.AlignmentHorizontal(), TAlignmentHorizontal::taRightJustify);
  EXPECT_EQ(target.AlignmentVertical(), TAlignmentVertical::taVerticalCenter);
  EXPECT_EQ(target.ScaleFactor(), 1.5);
  EXPECT_EQ(target.ScriptSize(), 7);
  EXPECT_EQ(target.ScriptScriptSize(), 5);
  EXPECT_TRUE(target.ShowDebugRect());
  EXPECT_TRUE(target.StrictSyntax());
  EXPECT_EQ(target.TextFont().Name, "Arial");
  // ASSERT ends the test on a wrong count, because Calls[0] below would read past an empty vector.
  ASSERT_EQ(recorder.Calls.size(), 1u);
  // The single mask carries the two bits that make TRootToken parse again but no spFont, although
  // the text font was copied as well.
  EXPECT_EQ(recorder.Calls[0], SettingBit(TSettingProperty::spUnknown) | SettingBit(TSettingProperty::spFormula) |
                                   SettingBit(TSettingProperty::spStrictSyntax));
}

TEST(EquationSettingsTest, OnlyFontsOtherThanTheDefaultAreStored) {
  EXPECT_TRUE(Defaults::IsDefaultFont(nullptr));
  const TEquationFont standard = Defaults::GetDefaultSymbolFont();
  EXPECT_TRUE(Defaults::IsDefaultFont(&standard));
  TEquationSettings settings;
  EXPECT_FALSE(settings.IsSymbolFontStored());
  TEquationFont changed = standard;
  changed.Size = 11;
  EXPECT_FALSE(Defaults::IsDefaultFont(&changed));
  settings.ChangeSymbolFont(changed);
  EXPECT_TRUE(settings.IsSymbolFontStored());
  EXPECT_FALSE(settings.IsTextFontStored());
}

}  // namespace
}  // namespace anchor::equation
