// The two preprocessors, case by case: strict mode runs only the standard one, loose mode both.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "anchor/equation/preprocessors.h"

namespace anchor::equation {
namespace {

std::string Strict(const std::string& aFormula) { return StandardPreprocessor().Preprocess(aFormula); }
std::string Loose(const std::string& aFormula) {
  return LooseSyntaxPreprocessor().Preprocess(StandardPreprocessor().Preprocess(aFormula));
}

struct TCase {
  const char* Input;
  const char* Strict;
  const char* Loose;
};

TEST(Preprocessors, RewriteFormulasOutsideTextBlocks) {
  const TCase cases[] = {
      {"", "", ""},
      // Operators become mathematical symbols; an escaped hyphen stays.
      {"a-b", "a\u2212b", "a\u2212b"},
      {"a\\-b", "a\\-b", "a\\-b"},
      {"a*b", "a\u2219b", "a\u2219b"},
      // Text blocks, none, one and three of them, are copied unchanged.
      {"\\text{a-b}", "\\text{a-b}", "\\text{a-b}"},
      {"x-\\text{a-b}-y", "x\u2212\\text{a-b}\u2212y", "x\u2212\\text{a-b}\u2212y"},
      {"\\text{a-b}-\\Text{c*d}*\\TEXT{e/f}/g", "\\text{a-b}\u2212\\Text{c*d}\u2219\\TEXT{e/f}/g",
       "\\text{a-b}\u2212\\Text{c*d}\u2219\\TEXT{e/f}\\overg"},
      // Loose pair 1: a slash becomes the infix fraction, an escaped one stays.
      {"{a / b}", "{a / b}", "{a \\over b}"},
      {"a\\/b", "a\\/b", "a\\/b"},
      // Pairs 2 and 3: plain parentheses become large ones, whitespace before them goes.
      {"f(x)", "f(x)", "f\\left(x\\right)"},
      {"f (x )", "f (x )", "f\\left(x\\right)"},
      {"\\left( x \\right)", "\\left( x \\right)", "\\left( x \\right)"},
      {"\\(x\\)", "\\(x\\)", "\\(x\\)"},
      // Pairs 4 and 5: escaped braces become large braces.
      {"\\{x\\}", "\\{x\\}", "\\left\\{x\\right\\}"},
      {"\\left\\{x\\right\\}", "\\left\\{x\\right\\}", "\\left\\{x\\right\\}"},
      // Pairs 6 and 7: a doubled backslash before a brace becomes one.
      {"\\\\{", "\\\\{", "\\{"},
      {"\\\\}", "\\\\}", "\\}"},
      // Greek names are case-sensitive prefixes.
      {"\\Alpha", "\\Alpha", "\\Alpha"},
      {"\\alphabet", "\u03B1bet", "\u03B1bet"},
      {"\\\\alpha", "\\\\alpha", "\\\\alpha"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Input);
    EXPECT_EQ(Strict(c.Input), c.Strict);
    EXPECT_EQ(Loose(c.Input), c.Loose);
  }
}

TEST(Preprocessors, StandardPairsMapEveryGreekName) {
  const std::pair<const char*, const char*> pairs[] = {
      {"*", "\u2219"},          {"-", "\u2212"},          {"\\alpha", "\u03B1"},   {"\\beta", "\u03B2"},
      {"\\gamma", "\u03B3"},    {"\\delta", "\u03B4"},    {"\\epsilon", "\u03F5"}, {"\\varepsilon", "\u03B5"},
      {"\\zeta", "\u03B6"},     {"\\eta", "\u03B7"},      {"\\theta", "\u03B8"},   {"\\iota", "\u03B9"},
      {"\\kappa", "\u03BA"},    {"\\lambda", "\u03BB"},   {"\\mu", "\u03BC"},      {"\\nu", "\u03BD"},
      {"\\xi", "\u03BE"},       {"\\omikron", "\u03BF"},  {"\\pi", "\u03C0"},      {"\\rho", "\u03C1"},
      {"\\varsigma", "\u03C2"}, {"\\sigma", "\u03C3"},    {"\\tau", "\u03C4"},     {"\\upsilon", "\u03C5"},
      {"\\phi", "\u03D5"},      {"\\varphi", "\u03C6"},   {"\\chi", "\u03C7"},     {"\\psi", "\u03C8"},
      {"\\omega", "\u03C9"},    {"\\vartheta", "\u03D1"}, {"\\varpi", "\u03D6"},   {"\\varrho", "\u03F1"},
      {"\\Gamma", "\u0393"},    {"\\Lambda", "\u039B"},   {"\\Sigma", "\u03A3"},   {"\\Delta", "\u0394"},
      {"\\Phi", "\u03A6"},      {"\\Pi", "\u03A0"},       {"\\Theta", "\u0398"},   {"\\Omega", "\u03A9"},
      {"\\Psi", "\u03A8"},      {"\\Upsilon", "\u03A5"},  {"\\Xi", "\u039E"},
  };
  ASSERT_EQ(StandardPreprocessor().SimpleReplaceList().size(), std::size(pairs));
  EXPECT_TRUE(StandardPreprocessor().RegexReplaceList().empty());
  for (const auto& [key, replacement] : pairs) {
    SCOPED_TRACE(key);
    // Between letters, so that each name is seen as a whole and nothing else is touched.
    EXPECT_EQ(Strict(std::string("x") + key + "y"), std::string("x") + replacement + "y");
    // Inside a text block the name stays.
    const std::string block = std::string("\\text{") + key + "}";
    EXPECT_EQ(Strict(block), block);
  }
}

TEST(Preprocessors, LooseListHasOneSimpleAndSixRegexPairs) {
  EXPECT_EQ(LooseSyntaxPreprocessor().SimpleReplaceList().size(), 1u);
  EXPECT_EQ(LooseSyntaxPreprocessor().RegexReplaceList().size(), 6u);
}

TEST(Preprocessors, MalformedTextIsRefused) {
  EXPECT_THROW(Strict("a\xC3"), std::invalid_argument);
  EXPECT_THROW(Loose("\xFF" "b"), std::invalid_argument);
}

}  // namespace
}  // namespace anchor::equation
