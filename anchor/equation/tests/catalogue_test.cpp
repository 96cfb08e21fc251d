// The help catalogue and the class tables.
#include <gtest/gtest.h>

#include "anchor/equation/command_token_classes.h"
#include "anchor/equation/literal_descriptions.h"
#include "anchor/equation/literal_token_classes.h"

namespace anchor::equation {
namespace {

// Flattens a catalogue to its captions in stored order, so one vector comparison checks content,
// order and duplicates together.
std::vector<std::string> Captions(const TTokenClassDescriptions& aDescriptions) {
  std::vector<std::string> captions;
  for (const auto& item : aDescriptions.GetItems()) captions.push_back(item.Caption);
  return captions;
}

TEST(Catalogue, GroupsOfAllCommandClasses) {
  TTokenClassDescriptions all;
  // Merges every command class into one list. Entries share groups (the binomial class alone has
  // two under "Operationen"), yet each group name must come back once.
  for (const TTokenClass* tokenClass : CommandTokenClasses()) all.AddDescriptions(*tokenClass->Descriptions());
  EXPECT_EQ(all.GetGroupNames(),
            (std::vector<std::string>{"Format", "Große Klammern", "Mathematische Funktionen", "Operationen"}));
  // Records keep their insertion order within a group.
  EXPECT_EQ(Captions(all).front(), "( )");
}

TEST(Catalogue, EntriesOfSingleClasses) {
  EXPECT_EQ(Captions(*TMathCommandToken::GetTokenClassDescriptions()),
            (std::vector<std::string>{"sin", "cos", "tan", "arcsin", "arccos", "arctan", "min", "max"}));
  // Index 3 follows sin, cos and tan in the list above. The last field is the text with the
  // backslash, here \arcsin.
  EXPECT_EQ(TMathCommandToken::GetTokenClassDescriptions()->GetItems()[3],
            (TTokenDescription{"arcsin", "Mathematische Funktionen", "arcsin", "\\arcsin"}));
  // The binomial list extends the fraction's; \over holds only its own entry.
  const auto binom = TBinomOperationToken::GetTokenClassDescriptions()->GetItems();
  // ASSERT rather than EXPECT: a shorter list must end the test before binom[0] and binom[1] read
  // past its end.
  ASSERT_EQ(binom.size(), 2u);
  EXPECT_EQ(binom[0], (TTokenDescription{"/", "Operationen", "Bruch", "\\frac{Zähler}{Nenner}"}));
  EXPECT_EQ(binom[1], (TTokenDescription{"/", "Operationen", "Binom", "\\binom{n}{k}"}));
  EXPECT_EQ(TOverOperationToken::GetTokenClassDescriptions()->GetItems(),
            (std::vector<TTokenDescription>{{"\u2215", "Operationen", "Bruch (deprecated)", "{ Zähler / Nenner }"}}));
  // Two entries for one class: the plain root, and the root with a raised n for its index.
  EXPECT_EQ(Captions(*TSqrtOperationToken::GetTokenClassDescriptions()),
            (std::vector<std::string>{"\u221A", "\u207F\u221A"}));
  EXPECT_EQ(TLeftOperationToken::GetTokenClassDescriptions()->GetItems()[2].Template,
            "\\left\\{ Inhalt \\right\\}");
  // Delimiters, exponents and literals offer nothing.
  EXPECT_TRUE(TParenthesisCommand::Class().Descriptions()->GetItems().empty());
  // The result is dereferenced, here and in the merging loop above, so a class without entries has
  // to hand out an empty list, not null.
  EXPECT_TRUE(TExponentToken::Class().Descriptions()->GetItems().empty());
  EXPECT_TRUE(TAsciiCharLiteral::Class().Descriptions()->GetItems().empty());
}

TEST(Catalogue, ClassTablesAndAttributes) {
  // Adding or removing a class means changing these counts. The ASSERT also keeps front() and
  // back() off an empty table.
  ASSERT_EQ(CommandTokenClasses().size(), 14u);
  EXPECT_EQ(CommandTokenClasses().front()->Name, "TLeftOperationToken");
  EXPECT_EQ(CommandTokenClasses().back()->Name, "TUnderlineCommandToken");
  ASSERT_EQ(SpaceTokenClasses().size(), 6u);
  ASSERT_EQ(LiteralTokenClasses().size(), 8u);
  // Space symbols are built from the editor captions.
  EXPECT_EQ(TThreeEighteenthSpaceToken::Class().Symbol, "^\\\\,");
  // Unescaped, the string is ^\\qquad: a pattern for a literal backslash followed by "qquad",
  // anchored at the start.
  EXPECT_EQ(TQquadToken::Class().Symbol, "^\\\\qquad");
  EXPECT_EQ(TQquadToken::GetEditorHinttext(), "2 * EN-Quad");
  // The sign is part of the numerator, so a narrowing gap gives -3, not 3.
  EXPECT_EQ(TNegativeThreeEighteenthSpaceToken(nullptr).GetQuadNumerator(), -3);
  EXPECT_EQ(TAsciiCharLiteral::Class().GroupName, "Buchstaben (lateinisch)");
  EXPECT_EQ(TFourEighteenthSpaceToken::Class().GroupName, "Leerzeichen / Zwischenräume");
  // Argument counts: the attribute, or the class's default without one.
  EXPECT_EQ(TSqrtOperationToken(nullptr, "").GetArgumentCount(), 2);
  // The optional argument is included in the total of 2: \sqrt[3]{x} fills both, \sqrt{x} only the
  // required one.
  EXPECT_EQ(TSqrtOperationToken(nullptr, "").GetOptionalArgumentCount(), 1);
  EXPECT_EQ(TLeftOperationToken(nullptr, "").GetArgumentCount(), kUnboundedArgumentCount);
  EXPECT_EQ(TArgumentToken(nullptr, "").GetArgumentCount(), kUnboundedArgumentCount);
  EXPECT_EQ(TBoldCommandToken(nullptr, "").GetArgumentCount(), 1);
  EXPECT_EQ(TExponentToken(nullptr, "").GetArgumentCount(), 1);
}

}  // namespace
}  // namespace anchor::equation
