// The parser: golden trees of the formula fixture, syntax errors, the nesting limit, the
// automatic gaps and the root's reaction to its settings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "anchor/equation/command_token_classes.h"
#include "anchor/equation/literal_token_classes.h"
#include "anchor/equation/token_classes.h"
#include "anchor/equation/token_dump.h"
#include "formula_fixture.h"

namespace anchor::equation {
namespace {

using testing::ParseDump;

std::unique_ptr<TRootToken> Parse(const std::string& aFormula, bool aStrict = true) {
  TEquationSettings settings;
  settings.SetStrictSyntax(aStrict);
  settings.SetFormula(aFormula);
  return TRootToken::CreateRootnode(settings);
}

// Class names of a child list, gaps included.
std::string Classes(const TCustomToken& aToken) {
  std::string out;
  aToken.ChildList().ForEach([&](const TCustomToken* child) {
    if (!out.empty()) out += ' ';
    out += child->ClassName();
  });
  return out;
}

TEST(Parser, GoldenTreesOfTheFormulaFixture) {
  const bool update = std::getenv("SUITE_UPDATE_REFERENCE") != nullptr;
  for (const auto& c : testing::LoadFormulaCases()) {
    SCOPED_TRACE(c.Name + ": " + c.Formula);
    const std::string strict = ParseDump(c.Formula, true), loose = ParseDump(c.Formula, false);
    const std::string actual = "strict:\n" + strict + "loose:\n" + loose;
    // Every case parses in both syntaxes, except the error cases and those whose brackets only
    // match while they stay small ("strict_").
    if (c.Name.rfind("error_", 0) != 0) {
      EXPECT_EQ(strict.rfind("ESyntaxError", 0), std::string::npos);
      if (c.Name.rfind("strict_", 0) != 0) {
        EXPECT_EQ(loose.rfind("ESyntaxError", 0), std::string::npos);
      }
    }
    const std::string path = testing::FixtureDir() + "/golden/" + c.Name + ".txt";
    if (update) {
      std::ofstream(path, std::ios::binary) << actual;
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is missing (SUITE_UPDATE_REFERENCE=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str());
  }
}

TEST(Parser, SyntaxErrorsNameWhereReadingStopped) {
  struct TCase {
    const char* Formula;
    std::int32_t Position;
    const char* Parsed;
    const char* Unparsed;
  } cases[] = {
      {"a}", 2, "a", "}"},
      {"  a  }  ", 4, "a  ", "}"},  // positions count in the trimmed text
      {"?", 1, "", "?"},
      {"a!", 2, "a", "!"},
      {"\u03B1\u03B2!", 3, "\u03B1\u03B2", "!"},  // characters, not bytes
      {"{a!}", 2, "a", "!}"},                      // inside a group: in the group's own text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Formula);
    try {
      Parse(c.Formula);
      ADD_FAILURE() << "no error";
    } catch (const ESyntaxError& e) {
      EXPECT_EQ(e.Position(), c.Position);
      EXPECT_EQ(e.ParsedText(), c.Parsed);
      EXPECT_EQ(e.UnparsedText(), c.Unparsed);
    }
  }
  try {
    Parse("a}");
  } catch (const ESyntaxError& e) {
    EXPECT_STREQ(e.what(), "Parsing: Error: Syntax Error at Position 2 (marked with \u21D2): a \u21D2}");
  }
}

TEST(Parser, LooseSyntaxFailsOnAStrayClosingParenthesis) {
  // ")" becomes "\right)"; outside large delimiters that reads as the escaped "r", the letters
  // "ight" and a ")" that closes nothing.
  try {
    Parse("a)", false);
    ADD_FAILURE() << "no error";
  } catch (const ESyntaxError& e) {
    EXPECT_EQ(e.Position(), 8);
    EXPECT_EQ(e.ParsedText(), "a\\right");
    EXPECT_EQ(e.UnparsedText(), ")");
  }
}

TEST(Parser, NestingIsLimited) {
  const auto nested = [](int aDepth, const std::string& aOpen, const std::string& aClose) {
    std::string text;
    for (int i = 0; i < aDepth; ++i) text += aOpen;
    text += "x";
    for (int i = 0; i < aDepth; ++i) text += aClose;
    return text;
  };
  // Up to the limit nothing changes.
  EXPECT_NO_THROW(Parse(nested(kMaxNestingDepth - 1, "{", "}")));
  EXPECT_NO_THROW(Parse(nested(60, "\\sqrt{", "}")));
  // Beyond it the group that cannot read its content fails at the start of its own text.
  try {
    Parse(nested(kMaxNestingDepth + 1, "{", "}"));
    ADD_FAILURE() << "no error";
  } catch (const ESyntaxError& e) {
    EXPECT_EQ(e.Position(), 1);
    EXPECT_EQ(e.ParsedText(), "");
    EXPECT_EQ(e.UnparsedText().substr(0, 2), "{x");
  }
  // Thousands of braces, of scripts on scripts or of roots end the same way, not in a crash.
  for (const std::string& deep :
       {std::string(20000, '{') + "x", "x" + [] { std::string s; for (int i = 0; i < 5000; ++i) s += "^2"; return s; }(),
        std::string(5000, '^') + "x", nested(3000, "\\sqrt", ""), nested(3000, "\\left(", "\\right)"),
        nested(3000, "a \\over {", "}")}) {
    EXPECT_THROW(Parse(deep), ESyntaxError);
    EXPECT_THROW(Parse(deep, false), ESyntaxError);
  }
}

TEST(Parser, MalformedUtf8IsASyntaxError) {
  try {
    Parse("ab\xC3(");
    ADD_FAILURE() << "no error";
  } catch (const ESyntaxError& e) {
    EXPECT_EQ(e.Position(), 3);
    EXPECT_EQ(e.ParsedText(), "ab");
    EXPECT_EQ(e.UnparsedText(), "\uFFFD(");
  }
}

TEST(Parser, AutomaticGaps) {
  struct TCase {
    const char* Formula;
    const char* Children;
  } cases[] = {
      {"a+b", "TAsciiCharLiteral TFourEighteenthSpaceToken TOperationLiteral TFourEighteenthSpaceToken TAsciiCharLiteral"},
      {"\u2212b", "TOperationLiteral TAsciiCharLiteral"},
      {"-b", "TOperationLiteral TAsciiCharLiteral"},
      {"a+-b", "TAsciiCharLiteral TFourEighteenthSpaceToken TOperationLiteral TFourEighteenthSpaceToken "
               "TOperationLiteral TAsciiCharLiteral"},
      {"2a", "TSimpleNumberLiteral TThreeEighteenthSpaceToken TAsciiCharLiteral"},
      {"a2", "TAsciiCharLiteral TFourEighteenthSpaceToken TSimpleNumberLiteral"},
      {"2\\!x", "TSimpleNumberLiteral TNegativeThreeEighteenthSpaceToken TAsciiCharLiteral"},
      // A command after a letter gets 5/18, an operator after a command 5/18.
      {"a\\sqrt{x}=", "TAsciiCharLiteral TFiveEighteenthSpaceToken TSqrtOperationToken "
                      "TFiveEighteenthSpaceToken TOperationLiteral"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Formula);
    EXPECT_EQ(Classes(*Parse(c.Formula)), c.Children);
  }
  // Scripts get no gaps: the exponent of x^{2a} keeps its group as it was read.
  const auto root = Parse("x^{2a}");
  const TCustomToken* exponent = root->ChildList()[0]->SuperScriptToken()->ChildList()[0];
  EXPECT_EQ(Classes(*exponent->ChildList()[0]), "TSimpleNumberLiteral TAsciiCharLiteral");
}

// Flat chains of tens of thousands of terms (a_1 and + alternating, 4 bytes a term) parse in time
// proportional to their length: each token finds its siblings and each gap its place in constant
// time. n terms give n letters (each with its subscript), n - 1 operators and a 4/18 gap on both
// sides of every operator: 4n - 3 children. The bound is only a guard against a quadratic parser
// (at 20000 terms 6.25 times the 0.33 s it needed for 8000 in Release, tens of seconds here), not a
// measurement; the benchmark times 200000 terms. Every term tries the token classes' patterns, so
// under the sanitizers a term costs tens of microseconds even in linear time.
TEST(Parser, LongFlatChainsParseInLinearTime) {
  const auto chain = [](int aTerms) {
    std::string text = "a_1";
    text.reserve(std::size_t(aTerms) * 4);
    for (int i = 1; i < aTerms; ++i) text += "+a_1";
    return text;
  };
  struct TCase {
    const char* Name;
    std::string Prefix, Suffix;
    bool Strict;
    int Terms;
    // The token whose children are the chain.
    std::function<const TCustomToken&(const TRootToken&)> Holder;
  };
  const auto root = [](const TRootToken& aRoot) -> const TCustomToken& { return aRoot; };
  const auto first = [](const TRootToken& aRoot) -> const TCustomToken& { return *aRoot.ChildList()[0]; };
  const auto numerator = [](const TRootToken& aRoot) -> const TCustomToken& {
    return *aRoot.ChildList()[0]->ChildList()[0];
  };
  const std::vector<TCase> cases = {
      {"plain, strict", "", "", true, 3, root},
      {"plain, strict", "", "", true, 50000, root},
      {"plain, loose", "", "", false, 20000, root},
      {"in braces", "{", "}", true, 3, first},
      {"in braces", "{", "}", true, 20000, first},
      {"over 2", "", " \\over 2", true, 3, numerator},
      {"over 2", "", " \\over 2", true, 20000, numerator},
  };
  const char* const pattern[] = {"TAsciiCharLiteral", "TFourEighteenthSpaceToken", "TOperationLiteral",
                                 "TFourEighteenthSpaceToken"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + ", " + std::to_string(c.Terms) + " terms");
    const auto start = std::chrono::steady_clock::now();
    const auto parsed = Parse(c.Prefix + chain(c.Terms) + c.Suffix, c.Strict);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
    const TCustomToken& holder = c.Holder(*parsed);
    const TTokenList& children = holder.ChildList();
    ASSERT_EQ(children.Count(), std::size_t(4) * std::size_t(c.Terms) - 3);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < children.Count(); ++i) {
      const bool letter = i % 4 == 0;
      if (children[i]->ClassName() != pattern[i % 4] || letter != (children[i]->SubScriptToken() != nullptr) ||
          children[i]->Parent() != &holder || children.IndexOf(children[i]) != std::ptrdiff_t(i))
        ++wrong;
    }
    EXPECT_EQ(wrong, 0u);
  }
}

TEST(Parser, CommandsReadTheirArguments) {
  // \sqrt with and without its index ends after "{x}"; \sqrt x y takes only x.
  auto root = Parse("\\sqrt[3]{x}");
  EXPECT_EQ(Classes(*root->ChildList()[0]), "TSqrtExponentToken TArgumentToken");
  root = Parse("\\sqrt{x}");
  EXPECT_EQ(Classes(*root->ChildList()[0]), "TArgumentToken");
  root = Parse("\\sqrt x y");
  EXPECT_EQ(Classes(*root), "TSqrtOperationToken TFourEighteenthSpaceToken TAsciiCharLiteral");
  // Large delimiters keep the bracket characters they were given.
  root = Parse("\\left( a \\right]");
  const auto* left = dynamic_cast<const TLeftOperationToken*>(root->ChildList()[0]);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->StartText(), "(");
  EXPECT_EQ(left->EndText(), "]");
  root = Parse("\\left\\{ a");
  left = dynamic_cast<const TLeftOperationToken*>(root->ChildList()[0]);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->StartText(), "{");
  EXPECT_EQ(left->EndText(), "");
  // \text keeps spaces and backslashes of its argument.
  root = Parse("\\text{a \\} b}");
  EXPECT_EQ(root->ChildList()[0]->ChildList()[0]->Text(), "a \\} b");
  // The escaped character is the caption of an unknown command.
  root = Parse("\\foo");
  const auto* escaped = dynamic_cast<const TEscapedLiteral*>(root->ChildList()[0]);
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->Caption(), "f");
}

TEST(Parser, RootReparsesWhenFormulaOrSyntaxChange) {
  TEquationSettings settings;
  settings.SetFormula("f(x)");
  auto root = TRootToken::CreateRootnode(settings);
  EXPECT_EQ(Classes(*root), "TAsciiCharLiteral TFiveEighteenthSpaceToken TLeftOperationToken");
  root->OwnSettings().SetStrictSyntax(true);
  EXPECT_EQ(Classes(*root), "TAsciiCharLiteral TFiveEighteenthSpaceToken TParenthesisCommand");
  root->OwnSettings().SetFormula("a\u00B2");  // stored as "a^2"
  EXPECT_EQ(root->OwnSettings().Formula(), "a^2");
  ASSERT_EQ(root->ChildList().Count(), 1u);
  EXPECT_TRUE(root->ChildList()[0]->SuperScriptToken());
  // A formula that fails leaves the tokens read so far.
  EXPECT_THROW(root->OwnSettings().SetFormula("a b }"), ESyntaxError);
  EXPECT_EQ(Classes(*root), "TAsciiCharLiteral TAsciiCharLiteral");
  // Other settings do not parse again.
  root->OwnSettings().SetScriptSize(7);
  EXPECT_EQ(Classes(*root), "TAsciiCharLiteral TAsciiCharLiteral");
}

TEST(Parser, FontCascade) {
  TEquationSettings settings;
  TEquationFont symbol{"Times New Roman", 10, 0}, text{"Arial", 12, TEquationFont::fsBold};
  settings.SetSymbolFont(symbol);
  settings.SetTextFont(text);
  settings.SetScriptSize(8);
  settings.SetScriptScriptSize(6);
  settings.SetFormula("\\bold{x}\\normal{y}x^{2^{\\text{t}}}\\sin");
  auto root = TRootToken::CreateRootnode(settings);
  root->InitFontSettings();
  std::vector<const TCustomToken*> tokens;
  root->ChildList().ForEach([&](const TCustomToken* t) {
    if (!dynamic_cast<const TCustomSpaceLiteral*>(t)) tokens.push_back(t);
  });
  ASSERT_EQ(tokens.size(), 4u);
  // \bold applies its style after x set italic: bold and italic.
  EXPECT_EQ(tokens[0]->ChildList()[0]->ChildList()[0]->Font().Style, TEquationFont::fsBold | TEquationFont::fsItalic);
  EXPECT_EQ(tokens[1]->ChildList()[0]->ChildList()[0]->Font().Style, 0);
  // x^{2^{\text{t}}}: the first exponent is at script level 1 (script size), the second at 2.
  const TCustomToken* exponent1 = tokens[2]->SuperScriptToken()->ChildList()[0];
  EXPECT_EQ(exponent1->Font().Size, 8);
  const TCustomToken* two = exponent1->ChildList()[0]->ChildList()[0];
  EXPECT_EQ(two->Font().Style, 0);
  const TCustomToken* exponent2 = two->SuperScriptToken()->ChildList()[0];
  EXPECT_EQ(exponent2->Font().Size, 6);
  // The text literal at level 2: Arial bold, 12 * 6 / 10 = 7.2, to 7.
  const TCustomToken* t = exponent2->ChildList()[0]->ChildList()[0]->ChildList()[0];
  EXPECT_EQ(t->ClassName(), "TTextLiteral");
  EXPECT_EQ(t->Font(), (TEquationFont{"Arial", 7, TEquationFont::fsBold}));
  // The function name: upright in the symbol font.
  EXPECT_EQ(tokens[3]->ChildList()[0]->Font(), (TEquationFont{"Times New Roman", 10, 0}));

  // Exponents nested 45 deep are set up once per token (a second pass per level would take
  // 2^45 steps); from the second level on they use the second script size.
  std::string deep = "x";
  for (int i = 0; i < 45; ++i) deep += "^{x";
  deep += std::string(45, '}');
  root->OwnSettings().SetFormula(deep);
  root->InitFontSettings();
  const TCustomToken* token = root->ChildList()[0];
  for (int level = 1; level <= 45; ++level) {
    const TCustomToken* exponent = token->SuperScriptToken()->ChildList()[0];
    ASSERT_EQ(exponent->Font().Size, level < 2 ? 8 : 6) << level;
    token = exponent->ChildList()[0]->ChildList()[0];
    ASSERT_EQ(token->Font().Style, TEquationFont::fsItalic);
  }
}

}  // namespace
}  // namespace anchor::equation
