/*
 * Checks the formula parser's building blocks from the bottom up: pointer collections, the
 * vocabulary of words, constants and variables, string comparison, bracket handling in token
 * lists, and a variable's value cell. Ownership is made visible by an element type whose static
 * counter rises on construction and falls on destruction. Token lists are filled with the
 * addresses of words held in one struct, so results can be compared by pointer, which tells apart
 * two words that share a value.
 */
#include "model/formula/o_objects.h"
#include "model/formula/parse_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace model;

namespace {

// An element that counts its living instances, so freeing can be checked directly.
struct TCounted {
  explicit TCounted(int k) : Key(k) { ++Alive; }
  ~TCounted() { --Alive; }
  int Key;
  static inline int Alive = 0;
};

// The collection orders elements by what KeyOf extracts and Compare decides. Compare returns just
// a sign, so extreme keys cannot overflow as they could with a subtraction.
class TCountedList : public TSortedCollection<TCounted, int> {
 public:
  int KeyOf(TCounted* Item) const override { return Item->Key; }
  int Compare(const int& a, const int& b) const override { return a < b ? -1 : (a > b ? 1 : 0); }
};

std::vector<int> Keys(const TCountedList& l) {
  std::vector<int> k;
  for (TCounted* c : l) k.push_back(c->Key);
  return k;
}

}  // namespace

TEST(FormulaCollections, OwningListsFreeWhatTheyRemoveOrRefuse) {
  // The counter is static and shared by the tests of this process, so it is reset before counting.
  TCounted::Alive = 0;
  {
    TCountedList l;
    for (int k : {5, 1, 3}) l.Add(new TCounted(k));
    EXPECT_EQ(Keys(l), (std::vector<int>{1, 3, 5}));

    // A duplicate key is refused and, the list owning what it is given, freed.
    EXPECT_EQ(l.Add(new TCounted(3)), -1);
    EXPECT_EQ(l.Count(), 3);
    // Four elements were constructed so far; three alive means the refused one was deleted, and
    // its pointer must not be used again.
    EXPECT_EQ(TCounted::Alive, 3);

    // AddReplace frees the element it replaces.
    auto* replacement = new TCounted(3);
    l.AddReplace(replacement);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(TCounted::Alive, 3);
    // Keys are 1, 3, 5, so the new element took the place of the old 3.
    EXPECT_EQ(l.IndexOf(replacement), 1);

    l.AtFree(0);
    EXPECT_EQ(TCounted::Alive, 2);
    // DoFree finds the element by pointer and deletes it, so replacement dangles from here on.
    l.DoFree(replacement);
    EXPECT_EQ(Keys(l), (std::vector<int>{5}));
    EXPECT_EQ(TCounted::Alive, 1);
  }
  EXPECT_EQ(TCounted::Alive, 0);  // the destructor frees the rest

  // A list that does not own never frees.
  TCounted a(1), b(2);
  {
    TNoOwnerCollection<TCounted> n;
    n.Append(&a);
    n.Append(&b);
    // The entry leaves the list but a itself stays alive; deleting a stack object would be
    // undefined behaviour.
    n.AtFree(0);
    EXPECT_EQ(n.Count(), 1);
  }
  EXPECT_EQ(TCounted::Alive, 2);
}

TEST(FormulaCollections, SearchByHalvingWithAndWithoutDuplicates) {
  TCountedList l;
  // Set before the first Add: otherwise the later 2s would be refused and freed, leaving dangling
  // pointers in twos.
  l.Duplicates = true;
  std::vector<TCounted*> twos;
  for (int k : {2, 4, 2, 2, 8}) {
    auto* c = new TCounted(k);
    if (k == 2) twos.push_back(c);
    l.Add(c);
  }
  int i = -1;
  // The result tells whether the key exists; i receives a position either way, the insertion point
  // when it does not.
  EXPECT_TRUE(l.Search(2, i));
  EXPECT_EQ(i, 0);  // the first of several equal keys
  EXPECT_FALSE(l.Search(5, i));
  EXPECT_EQ(i, 4);  // where 5 would go: 2 2 2 4 | 8
  EXPECT_FALSE(l.Search(9, i));
  // A key above all others goes to the end, which is Count().
  EXPECT_EQ(i, 5);
  // With duplicates, IndexOf finds the element itself among equal keys.
  for (TCounted* c : twos) EXPECT_EQ(l[l.IndexOf(c)], c);
  TCounted stranger(2);
  // An equal key is not enough: the stranger was never added, so no entry has its address.
  EXPECT_EQ(l.IndexOf(&stranger), -1);
}

TEST(FormulaWords, NamesAreLowerCaseAndTheVocabularyIgnoresCase) {
  TExpressList words;
  auto* logn = new TFunction("LogN", &DoubleFuncCopy, 2);
  EXPECT_EQ(logn->Name(), "logn");
  words.Add(logn);
  words.Add(new TFunction("sqrt", &DoubleFuncCopy, 1));
  words.Add(new TFunction("_x", &DoubleFuncCopy, 1));
  EXPECT_EQ(words.Find("LOGN"), logn);
  // Neither a beginning of a name nor a longer text matches; the whole name has to be equal.
  EXPECT_EQ(words.Find("log"), nullptr);
  EXPECT_EQ(words.Find("logna"), nullptr);
  // A name sorts before a longer name it begins.
  EXPECT_LT(words.Compare("log", "logn"), 0);
  EXPECT_GT(words.Compare("LOGN", "log"), 0);
  EXPECT_EQ(words.Compare("SqRt", "sqrt"), 0);
}

TEST(FormulaWords, ConstantsVariablesAndFunctions) {
  // The first member is the decimal separator, as the conversions below show.
  const core::TFormatSettings point{u'.', u','};
  const core::TFormatSettings comma{u',', u'.'};
  EXPECT_EQ(TDoubleConstant("x", "1.25", point).Value, 1.25);
  EXPECT_EQ(TDoubleConstant("x", "1,25", comma).Value, 1.25);
  EXPECT_THROW(TDoubleConstant("x", "1,25", point), core::EConvertError);
  // The whole text must be a number: an exponent without digits raises, whereas empty text gives
  // NaN.
  EXPECT_THROW(TDoubleConstant("x", "1e", point), core::EConvertError);
  EXPECT_TRUE(std::isnan(TDoubleConstant("x", "", point).Value));

  TGeneratedVariable g("G", point);
  EXPECT_TRUE(std::isnan(g.Value));
  EXPECT_TRUE(g.CanVary());
  EXPECT_TRUE(g.isVariable());
  EXPECT_EQ(g.VarType(), TVarType::vtDouble);

  TStringConstant quoted("'abc'");
  EXPECT_EQ(quoted.AsString(), "abc");
  EXPECT_EQ(quoted.Name(), "'abc'");
  // Quotes are stripped only as a pair, so a lone leading quote stays part of the value.
  EXPECT_EQ(TStringConstant("'abc").AsString(), "'abc");
  std::string text = "'Ab'";
  TStringVariable sv("s", &text);
  EXPECT_EQ(sv.AsString(), "Ab");
  // The variable reads through its pointer at each call, so a change made after construction is
  // seen.
  text = "plain";
  EXPECT_EQ(sv.AsString(), "plain");

  double cell = 4;
  TDoubleVariable v("v", &cell);
  EXPECT_EQ(v.AsPointer(), &cell);
  EXPECT_TRUE(v.CanVary());
  // The cell belongs to the caller and has to live as long as the variable is evaluated.
  EXPECT_FALSE(v.OwnsCell());

  // Five arguments is the most a function may declare; the constructor itself rejects six.
  EXPECT_NO_THROW(TFunction("five", &DoubleFuncCopy, 5));
  try {
    TFunction("six", &DoubleFuncCopy, 6);
    FAIL();
  } catch (const EParserException& e) {
    EXPECT_STREQ(e.what(), "Too many arguments");
  }
}

TEST(FormulaWords, StringComparisons) {
  auto compare = [](const char* op, const char* left, const char* right) {
    TStringConstant l(left), r(right);
    // The operator gets the addresses of two locals, so it is evaluated before they go out of
    // scope.
    return TLogicalStringOper(op, &l, &r).Evaluate();
  };
  EXPECT_TRUE(compare("=", "'abc'", "'abc'"));
  EXPECT_TRUE(compare(">", "'b'", "'a'"));
  EXPECT_TRUE(compare("<", "'a'", "'ab'"));
  EXPECT_TRUE(compare(">=", "'a'", "'a'"));
  EXPECT_TRUE(compare("<=", "'a'", "'b'"));
  EXPECT_FALSE(compare("<=", "'b'", "'a'"));
  // "in": one of the comma-separated parts, untrimmed.
  EXPECT_TRUE(compare("in", "'b'", "'a,b,c'"));
  EXPECT_FALSE(compare("in", "' b'", "'a,b,c'"));
  // Two adjacent commas enclose an empty part, which the empty string matches.
  EXPECT_TRUE(compare("in", "''", "'a,,c'"));
  EXPECT_TRUE(compare("in", "'abc'", "'abc'"));
  EXPECT_FALSE(compare("in", "'ab'", "'abc'"));
  try {
    compare("<>", "'a'", "'b'");
    FAIL();
  } catch (const EParserException& e) {
    EXPECT_STREQ(e.what(), "<> is not a valid string operand");
  }
}

namespace {

// Token lists built by hand from one set of words.
struct TTokens {
  TLeftBracket l{"("};
  TRightBracket r{")"};
  double av = 0, bv = 0, cv = 0;
  // x shares its cell with a but is a separate word, so pointer comparison keeps them apart.
  TDoubleVariable a{"a", &av}, b{"b", &bv}, c{"c", &cv}, x{"x", &av};
  TFunction sqrt{"sqrt", &DoubleFuncCopy, 1};
  TFunction plus{"+", &DoubleFuncCopy, 2, true, 40};
  TFunction times{"*", &DoubleFuncCopy, 2, true, 30};

  static void Fill(TExprCollection& t, std::initializer_list<TExprWord*> words) {
    for (TExprWord* w : words) t.Append(w);
  }
  static std::vector<TExprWord*> Words(const TExprCollection& t) { return {t.begin(), t.end()}; }
};

}  // namespace

TEST(FormulaTokenList, BracketsAndNextOperator) {
  // Declared before the lists, so the words they point to are destroyed after them.
  TTokens k;
  TExprCollection t, kept, deep, f, unequal;
  k.Fill(t, {&k.l, &k.l, &k.a, &k.plus, &k.b, &k.r, &k.r});
  t.EraseExtraBrackets();  // ((a+b)) -> a+b
  EXPECT_EQ(TTokens::Words(t), (std::vector<TExprWord*>{&k.a, &k.plus, &k.b}));

  k.Fill(kept, {&k.l, &k.a, &k.r, &k.times, &k.l, &k.b, &k.r});
  kept.EraseExtraBrackets();  // (a)*(b) stays
  // The first bracket closes before the end, so the outer brackets are not a pair; dropping them
  // would leave a)*(b.
  EXPECT_EQ(kept.Count(), 7);

  k.Fill(deep, {&k.l, &k.l, &k.l, &k.x, &k.r, &k.r, &k.r});
  deep.EraseExtraBrackets();
  EXPECT_EQ(TTokens::Words(deep), (std::vector<TExprWord*>{&k.x}));

  // sqrt(a+b)*c
  k.Fill(f, {&k.sqrt, &k.l, &k.a, &k.plus, &k.b, &k.r, &k.times, &k.c});
  // sqrt at index 0 counts as an operator itself. From index 1 the + at 3 is passed over because
  // it lies inside the brackets, giving * at 6. After that none is left, and the result is
  // Count().
  EXPECT_EQ(f.NextOper(0), 0);
  EXPECT_EQ(f.NextOper(1), 6);
  EXPECT_EQ(f.NextOper(7), f.Count());

  EXPECT_NO_THROW(f.Check());
  k.Fill(unequal, {&k.l, &k.a});
  try {
    unequal.Check();
    FAIL();
  } catch (const EParserException& e) {
    EXPECT_STREQ(e.what(), "Unequal brackets");
  }
}

TEST(FormulaWords, DoubleVarCell) {
  TDoubleVar v("Hef");
  EXPECT_EQ(v.Value(), 0.0);
  v.SetValue(3);
  // Until it is pointed elsewhere, the variable writes to its own cell.
  EXPECT_EQ(*v.OwnCell(), 3.0);
  double outside = 7;
  v.SetPValue(&outside);
  EXPECT_EQ(v.Value(), 7.0);
  v.SetPValue(nullptr);
  // With a null pointer the write is dropped and reading gives NaN; the outside cell keeps its 7.
  v.SetValue(9);  // nothing to write to
  EXPECT_TRUE(std::isnan(v.Value()));
  EXPECT_EQ(outside, 7.0);
}
