#include "model/formula/parse_expr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <string>
#include <vector>

using namespace model;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct TValueCase {
  const char* Text;
  double Expected;
};

// The message of the EParserException that compiling/evaluating the text raises ("" if none).
std::string ParserError(TExpressionParser& p, const std::string& text) {
  try {
    p.Evaluate(text);
  } catch (const EParserException& e) {
    return e.what();
  }
  return {};
}

}  // namespace

TEST(FormulaParser, ValuesOfTheLanguage) {
  const TValueCase cases[] = {
      {"2 + 3 * 4", 14},
      {"(2 + 3) * 4", 20},
      {"2 ^ 3 ^ 2", 64},  // left to right: (2^3)^2
      {"10 - 4 - 3", 3},
      {"-2 ^ 2", 4},  // the sign binds before the power
      {"2 ^ -1", 0.5},
      {"2 ^ 0.5", std::sqrt(2.0)},
      {"4 ^ 1e-1", std::pow(4.0, 0.1)},  // not rounded to an integer power
      {"2 ^ 10", 1024},
      {"3 - -2", 5},
      {"- - 2", 2},
      {"+-+2", -2},
      {"5!", 120},
      {"0!", 1},
      {"-3!", 1},  // (-3)!
      {"2 + 3!", 8},
      {"50%", 0.5},
      {"7 div 2", 3},
      {"-7 div 2", -3},
      {"-7 mod 2", -1},
      {"round(2.5)", 2},
      {"round(3.5)", 4},
      {"round(-2.5)", -2},
      {"trunc(-2.7)", -2},
      {"1 = 1.0000001", 0},
      {"2 = 2", 1},
      {"3 >= 3", 1},
      {"3 > 3", 0},
      {"3 <= 2", 0},
      {"2 <> 3", 1},
      {"2 in 2", 1},
      {"if(0.4; 1; 2)", 2},  // 0.4 rounds to 0
      {"interpol(15; 10; 100; 20; 200)", 150},  // k = 100/10 = 10; 15*10 + (200 - 20*10)
      {"max5(1; 9; 3; 7; 5)", 9},
      {"max3(1; 2; 3)", 3},
      {"max(2; 3) + min(2; 3)", 5},
      {"$ff + 1", 256},
      {"$FFFFFFFF", -1},  // a 32-bit signed number
      {".5 + .5", 1},
      {"1.5e2", 150},
      {"12 and 10", 8},  // 1100 & 1010
      {"12 or 10", 14},
      {"12 xor 10", 6},
      {"1 < 2 and 2 < 3", 1},
      {"2 * pi", 2 * 3.141592653589793},
      {"sqrt(16) + sqr(3) + abs(-1)", 4 + 9 + 1},
      {"logN(2; 8)", 3},
      {"log10(1000)", 3},
      {"ln(exp(2))", 2},
      {"intpower(2; 10)", 1024},
      {"power(4; 0.5) + pow(2; 3)", 2 + 8},
      {"arctan2(1; 1)", 3.141592653589793 / 4},
      {"degtorad(180)", 3.141592653589793},
      {"radtodeg(pi)", 180},
      {"sin(0) + cos(0)", 1},
      {"((1 + 2))", 3},
      {"(1 + 2) * (3 + 4)", 21},
      {"2 * (3 + max(1; 4)) - 1", 13},
      {"Unknown * 0 + 1", std::nan("")},  // without strict names a new name reads NaN
  };
  for (const TValueCase& c : cases) {
    TExpressionParser p;
    double v = p.Evaluate(c.Text);
    if (std::isnan(c.Expected)) {
      EXPECT_TRUE(std::isnan(v)) << c.Text;
    } else {
      EXPECT_DOUBLE_EQ(v, c.Expected) << c.Text;
    }
  }
}

TEST(FormulaParser, IfAndNotTestTheWholeValue) {
  const TValueCase cases[] = {
      {"if(256; 1; 2)", 1},  // 256 is not zero, even though its low byte is
      {"if(0; 1; 2)", 2},
      {"if(-1; 1; 2)", 1},
      {"if(0.6; 1; 2)", 1},
      {"not 0", 1},
      {"not 1", 0},
      {"not 2", 0},
      {"not 256", 0},
      {"not 0.4", 1},
      {"not not 0", 0},
      {"not (1 > 2)", 1},
  };
  for (const TValueCase& c : cases) {
    TExpressionParser p;
    EXPECT_EQ(p.Evaluate(c.Text), c.Expected) << c.Text;
  }
  TExpressionParser p;
  EXPECT_TRUE(std::isnan(p.Evaluate("if(0/0; 1; 2)")));  // no branch for NaN
}

TEST(FormulaParser, FactorialAbove170IsInfinite) {
  TExpressionParser p;
  // 170! = 7.2574156153079990e306 is the last one inside the Double range.
  double f170 = p.Evaluate("170!");
  EXPECT_TRUE(std::isfinite(f170));
  EXPECT_NEAR(f170 / 7.257415615307999e306, 1.0, 1e-12);
  EXPECT_EQ(p.Evaluate("171!"), kInf);
  EXPECT_EQ(p.Evaluate("1e300!"), kInf);  // returns at once
}

TEST(FormulaParser, FactorialOfAHugeNumberEndsAtOnce) {
  // Without the cap the product loop would run 1e15 times (and for good above 2^53, where
  // k += 1 no longer moves k).
  auto result = std::async(std::launch::async, [] { return TExpressionParser().Evaluate("1e15!"); });
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "1e15! did not end";
    std::_Exit(1);  // the loop never returns: do not wait for it
  }
  EXPECT_EQ(result.get(), kInf);
}

TEST(FormulaParser, IntegerOperationsWithoutAnInteger) {
  TExpressionParser p;
  EXPECT_THROW(p.Evaluate("7 div 0"), EMathError);
  EXPECT_THROW(p.Evaluate("7 mod 0"), EMathError);
  EXPECT_THROW(p.Evaluate("(0/0) and 1"), EMathError);
  EXPECT_THROW(p.Evaluate("1e300 or 1"), EMathError);
  double big = -9223372036854775808.0;
  p.DefineVariable("big", &big);
  EXPECT_EQ(p.Evaluate("big div -1"), 9223372036854775808.0);
  EXPECT_EQ(p.Evaluate("big mod -1"), 0);
}

TEST(FormulaParser, StringComparisons) {
  TExpressionParser p;
  EXPECT_TRUE(p.GetAsBoolean(p.AddExpression("'abc' = 'ABC'")));  // both literals are lowered
  EXPECT_TRUE(p.GetAsBoolean(p.AddExpression("'b' in 'a,b,c'")));
  EXPECT_FALSE(p.GetAsBoolean(p.AddExpression("'b' > 'c'")));
  std::string s = "xyz";
  p.DefineStringVariable("s", &s);
  int i = p.AddExpression("s = 'xyz'");
  EXPECT_TRUE(p.GetAsBoolean(i));
  s = "other";
  EXPECT_FALSE(p.GetAsBoolean(i));  // a string variable is never folded
  EXPECT_EQ(ParserError(p, "'a' <> 'b'"), "<> is not a valid string operand");
  EXPECT_EQ(ParserError(p, "'a' + 1"), "'a' is a string, not a number");
  EXPECT_EQ(ParserError(p, "'a'"), "'a' is a string, not a number");
}

TEST(FormulaParser, ErrorMessages) {
  struct TErrorCase {
    const char* Text;
    const char* Message;
  };
  const TErrorCase cases[] = {
      {"(1 + 2", "Unequal brackets"},
      {"1 + 2)", "Unequal brackets"},
      {"3 4", "3 two space limited variables/constants"},
      {"foo(1)", "foo is an unknown function"},
      {"()", "Empty brackets ()"},
      {"2 * (", "Unequal brackets"},
      {"(1)(2)", "Missing operand between )("},
      {"(1) 2", "Missing operand between ) and constant/variable"},
      {"2 (1)", "Missing operand between constant/variable and ("},
      {"1;2", "Syntax error in expression 1;2"},
      {"max(1;)", "Syntax error in expression max(1;)"},
      {"5 sqrt(4)", "Syntax error in expression 5 sqrt(4)"},
      {"sqrt(4) sqrt(9)", "Syntax error in expression sqrt(4) sqrt(9)"},
      {"2 +", "Syntax error: function or operand has invalid number of arguments"},
      {"*", "Syntax error: function or operand has invalid number of arguments"},
      {"max(1; 2; 3)", "Syntax error: function or operand has invalid number of arguments"},
      {"max5(1; 2; 3; 4; 5; 6)", "Syntax error: function or operand has invalid number of arguments"},
      {"sqrt(4; 2)", "Syntax error: function or operand has invalid number of arguments"},
  };
  for (const TErrorCase& c : cases) {
    TExpressionParser p;
    EXPECT_EQ(ParserError(p, c.Text), c.Message) << c.Text;
  }
  TExpressionParser p;
  p.SetFullArgsCheck(false);
  EXPECT_EQ(p.Evaluate("sqrt(4; 2)"), 2);  // the surplus argument is ignored
  EXPECT_EQ(ParserError(p, "max(1)"), "Syntax error: function or operand has invalid number of arguments");

  EXPECT_THROW(p.Evaluate("1e"), core::EConvertError);
  EXPECT_THROW(p.Evaluate("$ff.5"), core::EConvertError);
  EXPECT_THROW(p.Evaluate("$123456789"), core::EConvertError);
  EXPECT_EQ(ParserError(p, "1 - (2 * (3 + (4 - ))))"), "Unequal brackets");

  // A deep nest is refused, not a stack overflow.
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "sqrt(";
  deep += "1";
  for (int i = 0; i < 2000; ++i) deep += ")";
  EXPECT_EQ(ParserError(p, deep), "Expression is too deeply nested");
  std::string sum = "1";
  for (int i = 0; i < 2000; ++i) sum += "+1";
  EXPECT_EQ(ParserError(p, sum), "Expression is too deeply nested");
}

TEST(FormulaParser, BooleanStringAndHexadecimalResults) {
  TExpressionParser p;
  EXPECT_EQ(p.GetAsString(p.AddExpression("1 > 0")), "True");
  EXPECT_EQ(p.GetAsString(p.AddExpression("1 < 0")), "False");
  EXPECT_EQ(p.GetAsString(p.AddExpression("2 * 0.5")), "1");
  EXPECT_EQ(p.GetAsString(p.AddExpression("1 / 3")), "0.3333333333");
  EXPECT_EQ(p.GetAsString(p.AddExpression("1e20")), "1E20");
  EXPECT_EQ(p.GetAsHexadecimal(p.AddExpression("255")), "$FF");
  EXPECT_EQ(p.GetAsHexadecimal(p.AddExpression("-1")), "$FFFFFFFFFFFFFFFF");
  // The text follows the program's format settings, not the parser's reading format.
  const core::TFormatSettings saved = core::GetFormatSettings();
  core::SetFormatSettings({u',', u'.'});
  EXPECT_EQ(p.GetAsString(p.AddExpression("1/4")), "0,25");
  core::SetFormatSettings(saved);
  EXPECT_TRUE(p.GetAsBoolean(p.AddExpression("2 > 1")));
  try {
    p.GetAsBoolean(p.AddExpression("2 * 0.5"));
    FAIL();
  } catch (const EParserException& e) {
    EXPECT_STREQ(e.what(), "Expression is not boolean");
  }
  EXPECT_THROW(p.GetResults(99), std::out_of_range);
  EXPECT_TRUE(std::isnan(p.GetResults(-1)));
  EXPECT_EQ(p.AddExpression(""), -1);
  EXPECT_TRUE(std::isnan(p.Evaluate("")));
  EXPECT_TRUE(std::isnan(p.EvaluateCurrent()));
}

TEST(FormulaParser, CompiledOnceFoldedAndEvaluatedAgainstCells) {
  TExpressionParser p;
  double r = 2;
  p.DefineVariable("r", &r);
  int i = p.AddExpression("2 * pi * r");
  EXPECT_EQ(p.AddExpression("2 * PI * R"), i);  // same text, letter case ignored: no recompilation
  EXPECT_EQ(p.GetExprSize(i), 1);               // 2*pi folded: one multiplication left
  EXPECT_DOUBLE_EQ(p.GetResults(i), 4 * 3.141592653589793);
  r = 0.5;
  EXPECT_DOUBLE_EQ(p.GetResults(i), 3.141592653589793);
  EXPECT_EQ(p.GetExpression(i), "2 * pi * r");

  int j = p.AddExpression("random * 2");
  EXPECT_EQ(p.GetExprSize(j), 2);  // random is never folded
  double v = p.GetResults(j);
  EXPECT_TRUE(v >= 0 && v < 2);

  p.ClearExpressions();
  EXPECT_EQ(p.CurrentIndex(), -1);
  EXPECT_EQ(p.AddExpression("r + 1"), 0);

  TExpressionParser plain;
  plain.SetOptimize(false);
  plain.DefineVariable("r", &r);
  EXPECT_EQ(plain.GetExprSize(plain.AddExpression("2 * pi * r")), 2);
}

TEST(FormulaParser, GeneratedVariablesAndAssignment) {
  TExpressionParser p;
  EXPECT_TRUE(std::isnan(p.Evaluate("x")));  // a new name reads NaN
  EXPECT_EQ(p.Evaluate("x := 5"), 5);
  EXPECT_EQ(p.Evaluate("x + 1"), 6);
  std::vector<TExprWord*> generated;
  p.GetGeneratedVars(generated);
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0]->Name(), "x");
}

TEST(FormulaParser, AssignmentOnlyToTheFormulasOwnVariables) {
  TExpressionParser p;
  double hef = 100;
  p.DefineVariable("hef", &hef);
  EXPECT_EQ(ParserError(p, "hef := 5"), "Assignment to hef is not allowed");
  EXPECT_EQ(ParserError(p, "pi := 3"), "Assignment to pi is not allowed");
  EXPECT_EQ(ParserError(p, "2 := 3"), "Assignment to 2 is not allowed");
  EXPECT_EQ(ParserError(p, "(1 + 2) := 3"), "Assignment needs a variable on its left side");
  EXPECT_EQ(hef, 100);
  EXPECT_DOUBLE_EQ(p.Evaluate("pi"), 3.141592653589793);

  // Binding the target of a compiled assignment to a caller's cell would let it write there.
  int i = p.AddExpression("y := hef * 2");
  EXPECT_EQ(p.GetResults(i), 200);
  double callers = 1;
  EXPECT_THROW(p.DefineVariable("y", &callers), EParserException);
  EXPECT_EQ(p.GetResults(i), 200);
  EXPECT_EQ(callers, 1);

  // Variables of the automatic definition are the parser's own.
  TExpressionParser a(true);
  EXPECT_EQ(a.Evaluate("z := 7"), 7);
  EXPECT_EQ(a.Variables().GetVariableValue("z"), 7);
}

TEST(FormulaParser, StrictNamesRejectUnknownNames) {
  TExpressionParser p;
  p.SetGenerateVariables(false);
  double hef = 50;
  p.DefineVariable("hef", &hef);
  EXPECT_EQ(p.Evaluate("2*hef"), 100);
  EXPECT_EQ(ParserError(p, "hx+30"), "Unknown name hx in expression hx+30");
  EXPECT_EQ(ParserError(p, "foo(1)"), "foo is an unknown function");
  EXPECT_EQ(ParserError(p, "hef == 50"), "Unknown name == in expression hef == 50");
  // A formula may still introduce its own variable by assigning it.
  EXPECT_EQ(p.Evaluate("(a := hef + 1) * 0 + a"), 51);
  // ... but a variable another formula assigned is unknown to this one.
  EXPECT_EQ(ParserError(p, "a + 1"), "Unknown name a in expression a + 1");
  std::vector<TExprWord*> generated;
  p.GetGeneratedVars(generated);
  EXPECT_EQ(generated.size(), 1u);  // nothing new entered the vocabulary
}

TEST(FormulaParser, AutomaticDefinition) {
  TExpressionParser p(true);
  int i = p.AddExpression("a * b + c");
  ASSERT_NE(p.Variables().GetVariable("a"), nullptr);
  p.Variables().SetVariableValue("a", 2);
  p.Variables().SetVariableValue("b", 3);
  p.Variables().SetVariableValue("c", 4);
  EXPECT_EQ(p.GetResults(i), 10);
  EXPECT_EQ(p.Variables().Count(), 3);
  EXPECT_TRUE(std::isnan(p.Variables().GetVariableValue("nothing")));

  // A caller's cell takes the place of the own one.
  double b = 10;
  p.DefineVariable("b", &b);
  EXPECT_EQ(p.GetResults(i), 24);
  EXPECT_EQ(p.Variables().GetVariable("b")->PValue(), &b);
}

TEST(FormulaParser, AutomaticDefinitionLeavesOperatorWordsAlone) {
  const TValueCase cases[] = {
      {"a div 2", 0},  {"7 div 2", 3},   {"7 mod 2", 1}, {"a and 1", 0}, {"1 or a", 1},
      {"a xor 3", 3},  {"not a", 1},     {"2 in 2", 1},  {"2 * PI", 2 * 3.141592653589793},
      {"sqrt (4)", 2}, {"random * 0", 0}, {"Pi", 3.141592653589793},
  };
  for (const TValueCase& c : cases) {
    TExpressionParser p(true);
    EXPECT_DOUBLE_EQ(p.Evaluate(c.Text), c.Expected) << c.Text;
  }
  // Switching the definition on defines the names of the stored expressions.
  TExpressionParser p;
  int i = p.AddExpression("q + 1");
  EXPECT_TRUE(std::isnan(p.GetResults(i)));
  p.SetAutoDefineVariables(true);
  EXPECT_EQ(p.GetResults(i), 1);  // q now has its own cell, 0
}

// A name whose word a compiled expression still refers to may be redefined or dropped, and
// the vocabulary rebuilt, without the expression reading freed memory (ASan would see it).
TEST(FormulaParser, CompiledExpressionsOutliveTheirWords) {
  {
    TExpressionParser p(true);
    int i = p.AddExpression("a + 1");
    p.Variables().SetVariableValue("a", 2);
    p.SetAutoDefineVariables(false);  // empties the variable list
    EXPECT_EQ(p.GetResults(i), 3);
    p.ClearExpressions();
    EXPECT_EQ(p.Evaluate("a * 3"), 6);  // the word a still has its cell
  }
  {
    TExpressionParser p;
    double v = 4;
    p.DefineVariable("v", &v);
    int i = p.AddExpression("v * 2");
    int j = p.AddExpression("v");
    p.ReplaceFunction("v", nullptr);
    EXPECT_EQ(p.GetResults(i), 8);
    EXPECT_EQ(p.GetResults(j), 4);
    EXPECT_TRUE(std::isnan(p.Evaluate("v + 0")));  // new texts no longer know v
  }
  {
    TExpressionParser p;
    double r = 1;
    p.DefineVariable("r", &r);
    int i = p.AddExpression("r * pi");
    p.SetArgSeparator(',');  // rebuilds the vocabulary
    EXPECT_DOUBLE_EQ(p.GetResults(i), 3.141592653589793);
    EXPECT_EQ(p.Evaluate("max(1, 2)"), 2);
  }
  {
    TExpressionParser p;
    int i = p.AddExpression("random * 0 + 1");
    double c = 5;
    p.DefineVariable("random", &c);  // a variable now runs where the function ran
    EXPECT_EQ(p.GetResults(i), 1);
    int j = p.AddExpression("random + 1");
    EXPECT_EQ(p.GetResults(j), 6);
    double d = 7;
    p.DefineVariable("random", &d);
    EXPECT_EQ(p.GetResults(j), 8);
  }
  {
    TExpressionParser p;
    std::string s1 = "abc", s2 = "xyz";
    p.DefineStringVariable("s", &s1);
    int i = p.AddExpression("s = 'abc'");
    EXPECT_TRUE(p.GetAsBoolean(i));
    p.DefineStringVariable("s", &s2);  // the comparison follows the new word
    EXPECT_FALSE(p.GetAsBoolean(i));
  }
}

TEST(FormulaParser, Definitions) {
  TExpressionParser p;
  double x = 3;
  try {
    p.DefineVariable("sqrt", &x);
    FAIL();
  } catch (const EParserException&) {
    FAIL() << "a plain error is expected";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot replace variable/function NFuntionArg doesn't match");
  }
  EXPECT_EQ(p.Evaluate("sqrt(9)"), 3);  // unchanged

  p.DefineFunction("twice", [](TExpressionRec* r) { r->Res = 2 * *r->Args[0]; }, 1);
  EXPECT_EQ(p.Evaluate("twice(4) + 1"), 9);
  p.DefineVariable("x", &x);
  int i = p.AddExpression("twice(x)");
  EXPECT_EQ(p.GetResults(i), 6);
  p.DefineFunction("twice", [](TExpressionRec* r) { r->Res = 3 * *r->Args[0]; }, 1);
  EXPECT_EQ(p.GetResults(i), 9);  // replaced in the compiled expression
  EXPECT_THROW(p.DefineFunction("twice", [](TExpressionRec* r) { r->Res = 0; }, 2), std::runtime_error);
  EXPECT_THROW(p.DefineVariable("n", nullptr), std::invalid_argument);
}

TEST(FormulaParser, DecimalCommaForm) {
  // The form of the ACI 318 data sets: decimal comma, thousands point, arguments by semicolon.
  TExpressionParser p;
  p.SetFormatSettings({u',', u'.'});
  p.SetArgSeparator(';');
  double hef = 100;
  p.DefineVariable("hef", &hef);
  EXPECT_EQ(p.Evaluate("1,5*hef"), 150);
  EXPECT_EQ(p.Evaluate("max(1,5*hef;200)"), 200);
  // A point is no number here; with strict names it is an error, not a NaN.
  p.SetGenerateVariables(false);
  EXPECT_EQ(ParserError(p, "1.5*hef"), "Unknown name . in expression 1.5*hef");
}

TEST(FormulaParser, ASeparatorSpeltAsAWordOfTheVocabulary) {
  // Spelt as an operator, the separator takes the operator's place; spelt as a bracket, it is
  // no separator and the bracket stays.
  TExpressionParser plus;
  plus.SetArgSeparator('+');
  EXPECT_EQ(plus.Evaluate("max(1+2)"), 2);
  EXPECT_EQ(plus.Evaluate("max(7-1+3)"), 6);
  EXPECT_EQ(ParserError(plus, "1+2"), "Syntax error in expression 1+2");
  TExpressionParser bracket;
  bracket.SetArgSeparator('(');
  EXPECT_EQ(bracket.Evaluate("2*(3+4)"), 14);
  EXPECT_EQ(ParserError(bracket, "max(1;2)"), "1 two space limited variables/constants");
  // The vocabulary of every new parser: each word once, in order, found by its name.
  TExpressionParser fresh;
  EXPECT_DOUBLE_EQ(fresh.Evaluate("max(2;pi) + min(1;2) + 5 mod 3 + sqrt(16) + (3 >= 2) + 2^3"),
                   3.141592653589793 + 1 + 2 + 4 + 1 + 8);
  EXPECT_EQ(ParserError(fresh, "max(1,2)"), "1 two space limited variables/constants");
}

TEST(FormulaParser, WhatOneParserRedefinesStaysItsOwn) {
  // Every vocabulary starts with the same brackets, pi, functions and operators; a parser that
  // redefines, removes or displaces one of them changes no other parser, before or after it.
  TExpressionParser before;
  const char* const kText = "max(1;2) + sin(0) + pi + 2+3";
  const double kExpected = 2 + 0 + 3.141592653589793 + 5;
  {
    TExpressionParser changed;
    changed.DefineFunction("max", [](TExpressionRec* r) { r->Res = *r->Args[0] * 100 + *r->Args[1]; }, 2);
    double three = 3;
    changed.DefineVariable("pi", &three);
    changed.ReplaceFunction("sin", nullptr);
    EXPECT_EQ(changed.Evaluate("max(1;2) + pi"), 105);
    EXPECT_EQ(ParserError(changed, "sin(0)"), "sin is an unknown function");
    TExpressionParser after;
    EXPECT_DOUBLE_EQ(after.Evaluate(kText), kExpected);
    changed.SetArgSeparator('+');  // displaces the operator
    EXPECT_EQ(changed.Evaluate("min(7+2)"), 2);
    EXPECT_DOUBLE_EQ(after.Evaluate("min(7;2) + 2+3"), 7);
  }
  EXPECT_DOUBLE_EQ(before.Evaluate(kText), kExpected);
  TExpressionParser later;
  EXPECT_DOUBLE_EQ(later.Evaluate(kText), kExpected);
}
