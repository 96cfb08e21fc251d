#include "model/formula/calc_formula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <thread>

using namespace model;

namespace {

std::string ErrorOf(const std::function<double()>& f) {
  try {
    f();
  } catch (const EParserException& e) {
    return e.what();
  }
  return {};
}

}  // namespace

TEST(FormulaClass, EveryOperationBindsItsSymbols) {
  TCalcFormulaClass c;
  struct TCase {
    const char* Operation;
    std::function<double()> Evaluate;
    double Expected;
  };
  const TCase cases[] = {
      {"Asp", [&] { return c.Asp("Nrksp_0*2", 5); }, 10},
      // 1 + 2 + 3 (d) + 3 (dnom) + 4 + 5 + 6
      {"ccrsp", [&] { return c.ccrsp("hef+h+d+dnom+hsp+asp+hmin", 1, 2, 3, 4, 5, 6); }, 24},
      {"cmin_fi", [&] { return c.cmin_fi("cmin+hef", 1, 2); }, 3},
      {"d0", [&] { return c.d0("d+dnom", 6); }, 12},
      {"deltaN0", [&] { return c.deltaN0("N_Rk/10", 20); }, 2},
      {"deltaNinf", [&] { return c.deltaNinf("DELTAN0*2", 1.5); }, 3},  // letter case does not matter
      {"deltaV0", [&] { return c.deltaV0("v_rk/4", 8); }, 2},
      {"deltaVinf", [&] { return c.deltaVinf("DeltaV0*3", 2); }, 6},
      // 10 (hef) + 10 (lv) + 20 + 5
      {"h0", [&] { return c.h0("hef+lv+hnom+tfix", 10, 20, 5); }, 45},
      // 100 + 100 + 110 + 110 + 3 * 12
      {"hmin", [&] { return c.hmin("hef+lv+h0+h1+d0+do+d", 100, 110, 12); }, 456},
      {"hsp", [&] { return c.hsp("hef+c+h", 1, 2, 3); }, 6},
      {"lf", [&] { return c.lf("hef+hnom+d+dnom", 1, 2, 3); }, 9},
      {"N_displacement", [&] { return c.N_displacement("deltaN0*2", 0.25); }, 0.5},
      {"Psic", [&] { return c.Psic("fck/10", 30); }, 3},
      {"scrn", [&] { return c.scrn("ccrn*2+hef", 1.5, 10); }, 13},
      {"scrsp", [&] { return c.scrsp("ccrsp*2+hef", 1.5, 10); }, 13},
      {"smin_fi", [&] { return c.smin_fi("smin*2", 50); }, 100},
      {"VRks", [&] { return c.VRks("gap*7", true); }, 7},
      {"V_displacement", [&] { return c.V_displacement("deltaV0*2", 1.25); }, 2.5},
      {"EvaluateHefFormula", [&] { return c.EvaluateHefFormula("hef/2", 9); }, 4.5},
      {"EvaluateHefGapFormula", [&] { return c.EvaluateHefGapFormula("hef*(1+gap)", true, 10); }, 20},
      {"ccrN", [&] { return c.ccrN()("2*hef", 50); }, 100},
      {"smin", [&] { return c.smin()("hef", 70); }, 70},
      {"VRks0_seis", [&] { return c.VRks0_seis()("gap*hef", true, 30); }, 30},
      {"deltaV_seis", [&] { return c.deltaV_seis()("gap*hef", false, 30); }, 0},
  };
  for (const TCase& t : cases) EXPECT_DOUBLE_EQ(t.Evaluate(), t.Expected) << t.Operation;
}

TEST(FormulaClass, ExamplesOfTheApprovalData) {
  TCalcFormulaClass c;
  EXPECT_EQ(c.hmin("2*hef", 100, 0, 0), 200);
  EXPECT_EQ(c.hmin("max(2*lv;100)", 40, 0, 0), 100);     // max(80; 100)
  EXPECT_DOUBLE_EQ(c.Psic("1+(fck-25)/100", 30), 1.05);  // 1 + 5/100
  EXPECT_EQ(c.Psic("0,5*fck", 30), 15);                   // the decimal comma is a point
  EXPECT_EQ(c.VRks("10*(1-0,5*gap)", true), 5);           // 10 * (1 - 0.5)
  EXPECT_EQ(c.VRks("10*(1-0,5*gap)", false), 10);
  EXPECT_EQ(c.hmin("max3(1,5*hef;hef+2*d0;100)", 100, 0, 12), 150);  // max(150; 124; 100)
  // A comma between arguments becomes a point: max(hef.100) does not compile.
  EXPECT_THROW(c.hmin("max(hef,100)", 40, 0, 0), EParserException);
}

TEST(FormulaClass, EmptyAndBlankFormulas) {
  TCalcFormulaClass c;
  EXPECT_EQ(c.Asp("", 5), 0);  // like the other splitting values, not NaN
  EXPECT_EQ(c.Asp("   ", 5), 0);
  EXPECT_EQ(c.scrsp("   ", 1, 2), 0);
  EXPECT_EQ(c.scrsp("", 1, 2), 0);
  EXPECT_EQ(c.ccrsp("", 1, 2, 3, 4, 5, 6), 0);
  EXPECT_THROW(c.ccrsp("  ", 1, 2, 3, 4, 5, 6), EParserException);  // only the empty text is no value
  EXPECT_EQ(c.VRks(" ", true), 0);
  EXPECT_EQ(c.EvaluateHefFormula(" ", 1), 0);
  EXPECT_EQ(c.EvaluateHefGapFormula("", true, 1), 0);
  EXPECT_TRUE(std::isnan(c.d0("", 12)));  // evaluated: the parser's value for no expression
}

TEST(FormulaClass, NamesOutsideTheOperationAreErrors) {
  TCalcFormulaClass c;
  EXPECT_EQ(ErrorOf([&] { return c.hmin("hx+30", 100, 0, 0); }), "Unknown name hx in expression hx+30");
  // A symbol that an earlier call bound is not readable by the next one.
  EXPECT_EQ(c.Psic("fck", 30), 30);
  EXPECT_EQ(ErrorOf([&] { return c.hmin("fck*2", 100, 0, 0); }), "Unknown name fck in expression fck*2");
  EXPECT_EQ(c.ccrsp("h", 1, 250, 3, 4, 5, 6), 250);
  EXPECT_EQ(ErrorOf([&] { return c.hmin("h+hef", 100, 0, 0); }), "Unknown name h in expression h+hef");
  EXPECT_EQ(ErrorOf([&] { return c.Psic("hef", 30); }), "Unknown name hef in expression hef");
  EXPECT_EQ(ErrorOf([&] { return c.hmin("foo(hef)", 100, 0, 0); }), "foo is an unknown function");
  // The errors leave the instance usable.
  EXPECT_EQ(c.hmin("2*hef", 60, 0, 0), 120);
}

TEST(FormulaClass, FormulasAssignOnlyTheirOwnVariables) {
  TCalcFormulaClass c;
  EXPECT_EQ(ErrorOf([&] { return c.hmin("hef := 5", 100, 0, 0); }), "Assignment to hef is not allowed");
  EXPECT_EQ(c.hmin("2*hef", 100, 0, 0), 200);
  // 1,5*100 = 150, then 150 + 150
  EXPECT_EQ(c.hmin("(t := 1,5*hef) + t", 100, 0, 0), 300);
  // t was that formula's own: the next one does not see it.
  EXPECT_EQ(ErrorOf([&] { return c.hmin("t", 100, 0, 0); }), "Unknown name t in expression t");
}

// Formulas are kept compiled per text and operation: each call still sees its own values, and
// one text means what its own operation's symbols say.
TEST(FormulaClass, KeptFormulasSeeEachCallsValues) {
  TCalcFormulaClass c;
  for (int i = 1; i <= 50; ++i) {
    ASSERT_EQ(c.hmin("hef+30", i, 0, 0), i + 30);
    ASSERT_EQ(c.Psic("fck*2", i), 2 * i);
    // "d" is d0 in hmin and dnom in d0: 3*i and 5*i.
    ASSERT_EQ(c.hmin("d*3", 0, 0, i), 3 * i);
    ASSERT_EQ(c.d0("d*3", 5 * i), 15 * i);
    // The decimal comma and the point are one text.
    ASSERT_EQ(c.EvaluateHefFormula(i % 2 ? "1,5*hef" : "1.5*hef", 2 * i), 3 * i);
  }
  // A kept formula of another operation gives no name to this one.
  EXPECT_EQ(ErrorOf([&] { return c.Psic("hef", 1); }), "Unknown name hef in expression hef");
}

TEST(FormulaClass, OneInstancePerThread) {
  TCalcFormulaClass* main = &GetCalcFormula();
  EXPECT_EQ(&GetCalcFormula(), main);
  bool sameAsMain = true;
  double inThread = 0;
  std::thread t([&] {
    sameAsMain = &GetCalcFormula() == main;
    for (int i = 0; i < 200; ++i) inThread += GetCalcFormula().hmin("2*hef", 1, 0, 0);
  });
  for (int i = 0; i < 200; ++i) EXPECT_EQ(GetCalcFormula().Psic("fck+1", i), i + 1);
  t.join();
  EXPECT_FALSE(sameAsMain);
  EXPECT_EQ(inThread, 400);

  FreeCalcFormula();
  EXPECT_EQ(GetCalcFormula().hmin("hef", 5, 0, 0), 5);  // a fresh instance
  InitCalcFormula();
}

// A thread's instance belongs to the module until that thread frees it, and freeing it leaves
// the other threads' instances alone.
TEST(FormulaClass, AThreadFreesItsOwnInstanceOnly) {
  TCalcFormulaClass* main = &GetCalcFormula();
  const std::size_t before = CalcFormulaInstanceCount();
  std::size_t whileUsed = 0, afterFree = 0;
  std::thread t([&] {
    GetCalcFormula().Psic("fck", 1);
    whileUsed = CalcFormulaInstanceCount();
    FreeCalcFormula();
    afterFree = CalcFormulaInstanceCount();
    FreeCalcFormula();  // none left: nothing happens
  });
  t.join();
  EXPECT_EQ(whileUsed, before + 1);
  EXPECT_EQ(afterFree, before);
  EXPECT_EQ(CalcFormulaInstanceCount(), before);
  EXPECT_EQ(&GetCalcFormula(), main);
  EXPECT_EQ(main->Psic("fck*3", 2), 6);
}

// A freed instance may serve the next thread with the formulas it compiled: it answers that
// thread's values as a fresh one does, keeps nothing a formula of the earlier thread named, and
// is never held by two threads at once.
TEST(FormulaClass, AFreedInstanceServesTheNextThreadAsAFreshOne) {
  TCalcFormulaClass* main = &GetCalcFormula();
  const std::size_t before = CalcFormulaInstanceCount();
  std::thread first([] {
    TCalcFormulaClass& c = GetCalcFormula();
    EXPECT_EQ(c.hmin("2*hef+h0", 10, 5, 0), 25);                 // 2*10 + 5
    EXPECT_EQ(c.hmin("(t := 1,5*hef) + t", 100, 0, 0), 300);    // 150 + 150
    EXPECT_TRUE(std::isnan(c.DataSetACI318("zz", {{"hef", 1}})));
    FreeCalcFormula();
  });
  first.join();
  std::thread second([&] {
    TCalcFormulaClass* held = &GetCalcFormula();
    EXPECT_NE(held, main);
    // The same texts with this thread's values: 2*7 + 3, 1.5*4 + 6.
    EXPECT_EQ(held->hmin("2*hef+h0", 7, 3, 0), 17);
    EXPECT_EQ(held->hmin("(t := 1,5*hef) + t", 4, 0, 0), 12);
    EXPECT_EQ(ErrorOf([&] { return held->hmin("t", 100, 0, 0); }), "Unknown name t in expression t");
    EXPECT_TRUE(std::isnan(held->DataSetACI318("zz", {{"hef", 1}})));
    EXPECT_EQ(held->DataSetACI318("2*hef", {{"hef", 4}}), 8);
    // A thread that needs one while this one holds its own gets another.
    TCalcFormulaClass* other = nullptr;
    double otherValue = 0;
    std::thread third([&] {
      other = &GetCalcFormula();
      otherValue = other->hmin("2*hef+h0", 1, 1, 0);  // 2*1 + 1
      FreeCalcFormula();
    });
    third.join();
    EXPECT_NE(other, held);
    EXPECT_NE(other, main);
    EXPECT_EQ(otherValue, 3);
    EXPECT_EQ(held->hmin("2*hef+h0", 7, 3, 0), 17);
    EXPECT_EQ(CalcFormulaInstanceCount(), before + 1);
    FreeCalcFormula();
  });
  second.join();
  EXPECT_EQ(CalcFormulaInstanceCount(), before);
  EXPECT_EQ(&GetCalcFormula(), main);
}

namespace {

// The database's formula texts and the fuzzer's kept inputs: each evaluates or raises the
// parser's error, and a second evaluation (of the kept compiled form) gives the same value.
TEST(FormulaClass, FuzzFixturesEvaluateOrRaise) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("fixtures/fuzz/model_formula_fuzz")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    SCOPED_TRACE(entry.path().filename().string());
    TCalcFormulaClass c;
    for (int run = 0; run < 2; ++run) {
      try {
        const double v = c.ccrsp(text, 100, 200, 12, 150, 1.5, 120);
        const double again = c.ccrsp(text, 100, 200, 12, 150, 1.5, 120);
        EXPECT_TRUE(again == v || (std::isnan(again) && std::isnan(v))) << v << " " << again;
      } catch (const EParserException&) {
      }
    }
    ++files;
  }
  EXPECT_GT(files, 0u);
}

}  // namespace

namespace {

// What the data sets' formulas gave before they were kept: a fresh parser per evaluation,
// prepared for the data sets, every point made a comma.
double FreshDataSetParser(std::string_view aFormula, double hef, double d0) {
  TExpressionParser parser;
  TCalcFormulaClass::SetupDataSetParser(parser);
  double cells[2] = {hef, d0};
  parser.DefineVariable("hef", &cells[0]);
  parser.DefineVariable("d0", &cells[1]);
  std::string text(aFormula);
  std::replace(text.begin(), text.end(), '.', ',');
  return parser.GetResults(parser.AddExpression(text));
}

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

// The ACI 318 data sets' formulas, kept compiled: in the order of the table, each call sees its
// own values, names of its own or of another call's variables stay no number, and an error
// leaves nothing behind.
TEST(FormulaClass, DataSetFormulasKeptPerTextAndVariables) {
  TCalcFormulaClass c;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct TCase {
    const char* Formula;
    double hef, d0, h0;
    int Variables;  // hef; hef and d0; hef, d0 and h0
    double Expected;
  } const cases[] = {
      {"1,5*hef", 100, 0, 0, 1, 150},                   // 1.5 * 100
      {"1.5*hef", 40, 0, 0, 1, 60},                     // the same text, 1.5 * 40
      {"max(hef + 2*d0; 1,5*hef)", 30, 10, 0, 2, 50},   // 30 + 20 = 50 > 45
      {"max(hef + 2*d0; 1,5*hef)", 60, 10, 0, 2, 90},   // 80 < 90
      {"d0", 100, 0, 0, 1, nan},                        // k_cp knows hef only
      {"d0*2", 100, 7, 0, 2, 14},                       // here d0 is bound: 2 * 7
      {"d0", 100, 0, 0, 1, nan},                        // and stays unknown to hef alone
      {"(t := 2)*hef", 7, 0, 0, 1, 14},                 // a name of the formula's own
      {"t", 7, 0, 0, 1, nan},                           // not carried into the next text
      {"hef + d0 + h0", 1, 2, 4, 3, 7},                 // 1 + 2 + 4
      {"hef + d0 + h0", 10, 20, 40, 3, 70},             // 10 + 20 + 40
      {"hef + d0", 1, 2, 0, 2, 3},                      // the two-variable form: 1 + 2
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.Formula);
    const double v = t.Variables == 1   ? c.DataSetACI318(t.Formula, {{"hef", t.hef}})
                     : t.Variables == 2 ? c.DataSetACI318(t.Formula, {{"hef", t.hef}, {"d0", t.d0}})
                                        : c.DataSetACI318(t.Formula, {{"hef", t.hef}, {"d0", t.d0}, {"h0", t.h0}});
    EXPECT_TRUE(SameValue(v, t.Expected)) << v;
  }
  // Kept formulas see each call's values; the approval formulas of the same symbols are apart:
  // there "d0" is an error, here no number.
  for (int i = 1; i <= 50; ++i) {
    ASSERT_EQ(c.DataSetACI318("hef*3", {{"hef", double(i)}}), 3 * i);
    ASSERT_EQ(c.EvaluateHefFormula("hef*3", 2 * i), 6 * i);
  }
  EXPECT_EQ(ErrorOf([&] { return c.EvaluateHefFormula("d0", 1); }), "Unknown name d0 in expression d0");
  EXPECT_TRUE(std::isnan(c.DataSetACI318("d0", {{"hef", 1}})));
  // A failed text raises every time and leaves the instance usable.
  for (int run = 0; run < 2; ++run) EXPECT_THROW(c.DataSetACI318("foo(hef)", {{"hef", 1}}), EParserException);
  EXPECT_THROW(c.DataSetACI318("zz + (", {{"hef", 1}}), EParserException);
  EXPECT_TRUE(std::isnan(c.DataSetACI318("zz", {{"hef", 1}})));
  EXPECT_EQ(c.DataSetACI318("2*hef", {{"hef", 4}}), 8);
}

// Every fixture text gives kept what a fresh parser gives, or raises as it does, twice over.
TEST(FormulaClass, DataSetFormulasAsAFreshParserReadsThem) {
  std::size_t files = 0;
  TCalcFormulaClass c;
  for (const auto& entry : std::filesystem::directory_iterator("fixtures/fuzz/model_formula_fuzz")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    SCOPED_TRACE(entry.path().filename().string());
    bool freshFails = false;
    double fresh = 0.0;
    try {
      fresh = FreshDataSetParser(text, 100, 12);
    } catch (const std::exception&) {
      freshFails = true;
    }
    for (int run = 0; run < 2; ++run) {
      bool keptFails = false;
      double kept = 0.0;
      try {
        kept = c.DataSetACI318(text, {{"hef", 100}, {"d0", 12}});
      } catch (const std::exception&) {
        keptFails = true;
      }
      EXPECT_EQ(keptFails, freshFails);
      if (!keptFails && !freshFails) {
        EXPECT_TRUE(SameValue(kept, fresh)) << kept << " " << fresh;
      }
    }
    ++files;
  }
  EXPECT_GT(files, 0u);
}
