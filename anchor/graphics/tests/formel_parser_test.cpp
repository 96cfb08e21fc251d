/*
 * Feeds formula texts to the parser and to the tree built on it and compares what comes out. The
 * table test runs one parse per row, so it covers a single level of a formula. The tree tests go
 * through Init, which breaks the operands down again, and compare the printed form from Dump, so
 * one expected string pins a whole structure.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "anchor/graphics/formel_baum.h"
#include "anchor/graphics/formel_parser.h"
#include "recording_canvas.h"

namespace anchor::graphics {
namespace {

// The tree as text: a leaf is its text, an operator node op[left|right] with "-" for an
// absent operand.
QString Dump(const TFormelKnoten* aKnoten) {
  if (!aKnoten) return QStringLiteral("-");
  // Both children must be absent for the short form; a node with one operand keeps the brackets,
  // as sqrt{x} gives sqrt[x|-].
  if (!aKnoten->LinkesKind() && !aKnoten->RechtesKind()) return aKnoten->Operator_();
  return aKnoten->Operator_() + u'[' + Dump(aKnoten->LinkesKind()) + u'|' + Dump(aKnoten->RechtesKind()) + u']';
}

// One formula and the parts expected from it. For a leaf the operator is the whole text, and an
// empty operand also means that its valid flag must be false.
struct TParseCase {
  const char16_t* Formel;
  const char16_t* Operator;
  const char16_t* Left;
  const char16_t* Right;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failing row is shown as raw bytes.
void PrintTo(const TParseCase& aCase, std::ostream* aOut) { *aOut << QString::fromUtf16(aCase.Formel).toStdString(); }

class FormelParserTest : public ::testing::TestWithParam<TParseCase> {
 protected:
  TFormelBaum FBaum;
};

TEST_P(FormelParserTest, SplitsOperatorAndOperands) {
  const TParseCase& c = GetParam();
  TFormelParser parser;
  parser.Start(QString::fromUtf16(c.Formel), &FBaum.Tags());
  EXPECT_EQ(parser.Operator_(), QString::fromUtf16(c.Operator));
  EXPECT_EQ(parser.Left(), QString::fromUtf16(c.Left));
  EXPECT_EQ(parser.Right(), QString::fromUtf16(c.Right));
  // Tied to the text and not to the braces: the empty group in {}+{b} leaves the left operand
  // invalid.
  EXPECT_EQ(parser.isLeftChildValid(), !parser.Left().isEmpty());
  EXPECT_EQ(parser.isRightChildValid(), !parser.Right().isEmpty());
}

// Only the outer braces of a group are dropped, so sqrt{{a}+{b}} leaves {a}+{b} for a later parse.
// In {a}+{b}+{c} the second plus joins the operator to ++ and the third group is appended to the
// right operand, giving bc.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormelParserTest,
    ::testing::Values(
        // Well-formed infix, prefix and leaf texts.
        TParseCase{u"{N}_{u}", u"_", u"N", u"u"}, TParseCase{u"{V}_{yd}", u"_", u"V", u"yd"},
        TParseCase{u"sqrt{{a}+{b}}", u"sqrt", u"{a}+{b}", u""}, TParseCase{u"{3}nroot{x}", u"nroot", u"3", u"x"},
        TParseCase{u"y", u"y", u"", u""}, TParseCase{u"{{a}+{b}}over{c}", u"over", u"{a}+{b}", u"c"},
        TParseCase{u"Max({{a};{b}}", u"Max(", u"{a};{b}", u""},
        // No operator text: the whole text is the leaf, operands found on the way stay.
        TParseCase{u"}{a}", u"}{a}", u"", u""}, TParseCase{u"{a", u"{a", u"", u""},
        TParseCase{u"{a}{b}", u"{a}{b}", u"a", u""}, TParseCase{u"foo{x}", u"foo{x}", u"", u""},
        // The last character never joins an operand.
        TParseCase{u"{a}+{bc", u"+", u"a", u"b"}, TParseCase{u"{a}+{b", u"+", u"a", u""},
        TParseCase{u"sqrt{x", u"sqrt", u"", u""},
        // Text after the last group joins the operator text.
        TParseCase{u"{a}+{b}c", u"+c", u"a", u"b"}, TParseCase{u"sqrt{x}y", u"sqrty", u"x", u""},
        TParseCase{u"{a}+{b}+{c}", u"++", u"a", u"bc"}, TParseCase{u"{a}over{b}}", u"over", u"a", u"b"},
        // Prefix names in any case; infix names in prefix form; empty groups.
        TParseCase{u"abs{x}", u"abs", u"x", u""}, TParseCase{u"ABS{x}", u"ABS", u"x", u""}, TParseCase{u"SQRT{x}", u"SQRT", u"x", u""},
        TParseCase{u"over{x}", u"over", u"x", u""}, TParseCase{u"{}+{b}", u"+", u"", u"b"},
        TParseCase{u"){x}", u")", u"x", u""}, TParseCase{u"{a}-{}", u"-", u"a", u""}));

TEST(FormelBaumTest, BuildsNestedOperandsFromTheirOwnText) {
  TFormelBaum baum;
  const auto tree = [&](const QString& aFormel) {
    baum.Init(aFormel, TFormelFont{}, QPoint(), false, 0.6, 0.6);
    return Dump(baum.Wurzel());
  };
  EXPECT_EQ(tree(QStringLiteral("{N}_{u}")), QStringLiteral("_[N|u]"));
  EXPECT_EQ(tree(QStringLiteral("{{a}+{b}}over{c}")), QStringLiteral("over[+[a|b]|c]"));
  EXPECT_EQ(tree(QStringLiteral("Max({{a};{b}}")), QStringLiteral("Max([;[a|b]|-]"));
  // With no operator the node keeps the whole text, yet the operand a found on the way still
  // becomes a left child.
  EXPECT_EQ(tree(QStringLiteral("{a}{b}")), QStringLiteral("{a}{b}[a|-]"));
  // The outer ( takes {}over{b} as its operand; there the empty group gives no left child, hence
  // the dash before b.
  EXPECT_EQ(tree(QStringLiteral("({{}over{b}}")), QStringLiteral("([over[-|b]|-]"));
  EXPECT_EQ(tree(QStringLiteral("y")), QStringLiteral("y"));
}

TEST(FormelBaumTest, EveryInitBuildsAnEqualTreeAgain) {
  TFormelBaum baum;
  test::TRecordingCanvas canvas;
  const QString formel = QStringLiteral("{{{N}_{u}}over{sqrt{{a}+{b}}}}add{{n}binom{k}}");
  baum.Init(formel, TFormelFont{}, QPoint(), false, 0.99, 0.99);
  const QString first = Dump(baum.Wurzel());
  const TFormelRect firstSize = baum.GetGroesse(canvas);
  baum.Init(formel, TFormelFont{}, QPoint(), false, 0.99, 0.99);
  EXPECT_EQ(Dump(baum.Wurzel()), first);
  EXPECT_EQ(baum.GetGroesse(canvas), firstSize);
  // Rules out that both sizes are equal just because nothing was measured.
  EXPECT_NE(firstSize, TFormelRect{});
}

TEST(FormelBaumTest, TagListIsTheAcceptedPrefixNames) {
  const TFormelBaum baum;
  EXPECT_EQ(baum.Tags(), (QStringList{"abs", "(", ")", "add", "nroot", "over", "ortho", "parallel", "slash", "sum",
                                      "sqrt", "to", "+-", "-+", "+", "-", "[", "]", "Min(", "Max(", ",", ";"}));
}

TEST(FormelBaumTest, LongAndDeeplyNestedTextsParse) {
  // The parser walks in a loop, so a long text does not grow the stack per character.
  TFormelBaum baum;
  baum.Init(QString(200000, u'x'), TFormelFont{}, QPoint(), false, 0.6, 0.6);
  EXPECT_EQ(baum.Wurzel()->Operator_().size(), 200000);
  QString nested = QStringLiteral("x");
  for (int i = 0; i < 200; ++i) nested = QStringLiteral("sqrt{") + nested + u'}';
  baum.Init(nested, TFormelFont{}, QPoint(), false, 0.6, 0.6);
  int depth = 0;
  // A prefix operand is the left child, so this walk passes the 200 sqrt nodes and the leaf x, 201
  // in all.
  for (const TFormelKnoten* k = baum.Wurzel(); k; k = k->LinkesKind()) ++depth;
  EXPECT_EQ(depth, 201);
}

}  // namespace
}  // namespace anchor::graphics
