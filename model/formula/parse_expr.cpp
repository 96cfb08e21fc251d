/*
 * Compiles formula text into a chain of records and runs that chain to get a number. AddExpression
 * reuses an expression with the same text or has it compiled: the text is split into tokens, the
 * tokens are mapped to words and rewritten, a tree is built and checked, constant parts are
 * folded, and the tree is linked so that arguments run before their operation. Records hold raw
 * pointers to words and value cells, which must therefore outlive the expressions. Redefining a
 * word patches the compiled records, and a word still referred to is retired until
 * ClearExpressions.
 */
#include "model/formula/parse_expr.h"

// Must stand before the include: it makes the plain pcre2_ names mean the functions for 8-bit
// text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <typeinfo>

namespace model {

// ---------------------------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------------------------
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// An absolute tolerance, so it matters near zero only: 1 + 1e-30 is still exactly 1 in a Double.
constexpr double kCompareEps = 1e-30;
// Deeper trees than this are refused: product formulas are short, and the compiler recurses.
constexpr int kMaxDepth = 500;

// These read without a null test. CheckArgs has made sure that a word has as many arguments as it
// declares, so an operation must not read beyond its declared count.
double X(const TExpressionRec* r) { return *r->Args[0]; }
double Y(const TExpressionRec* r) { return *r->Args[1]; }
double Z(const TExpressionRec* r) { return *r->Args[2]; }

/// Nearest integer, halves to the even neighbour, independent of the rounding mode.
double RoundHalfEven(double x) {
  // std::round takes halves away from zero, so a half is recomputed through x / 2: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  return r;
}

/// x rounded as a 64-bit integer; NaN, infinities and values outside the range have none.
std::int64_t RoundToInt64(double x) {
  double r = RoundHalfEven(x);
  // The upper bound is exclusive because 2 to the 63rd no longer fits. The negated form also
  // catches NaN, for which both comparisons are false.
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
    throw EMathError("Invalid floating point operation");
  return static_cast<std::int64_t>(r);
}

double IntPower(double base, std::int64_t exponent) {
  // Negated as unsigned, since the smallest 64-bit integer has no positive counterpart of its own
  // type.
  std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
  double result = 1.0, factor = base;
  // Repeated squaring over the bits of n. For 3 to the 5th (binary 101) the result becomes 3, the
  // factor grows to 9 and 81, and the last bit gives 3 * 81 = 243. An exponent of 0 skips the loop
  // and yields 1.
  while (n != 0) {
    if (n & 1u) result *= factor;
    factor *= factor;
    n >>= 1;
  }
  return exponent < 0 ? 1.0 / result : result;
}

// One engine per thread, seeded at its first use there, so random and randg need no lock.
std::mt19937_64& RandomEngine() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

// The upper 53 bits of the engine's value fill a Double's precision exactly; the result is at
// least 0 and below 1.
double Random01() { return static_cast<double>(RandomEngine()() >> 11) * 0x1.0p-53; }

// The argument is rounded first, so 4.5 counts as 4 and gives 24. Zero, one and negative values
// give 1. 170 is the largest argument whose factorial a Double can hold.
void FuncFactorial(TExpressionRec* r) {
  double n = RoundHalfEven(X(r));
  if (std::isnan(n)) r->Res = kNaN;
  else if (n > 170.0) r->Res = std::numeric_limits<double>::infinity();  // beyond the Double range
  else if (!(n > 1.1)) r->Res = 1.0;
  else {
    double f = 1.0;
    for (double k = 2.0; k <= n; k += 1.0) f *= k;
    r->Res = f;
  }
}
void FuncPercent(TExpressionRec* r) { r->Res = X(r) * 0.01; }
void FuncNeg(TExpressionRec* r) { r->Res = -X(r); }
void FuncPos(TExpressionRec* r) { r->Res = X(r); }
void FuncPower(TExpressionRec* r) { r->Res = std::pow(X(r), Y(r)); }
void FuncIntPower(TExpressionRec* r) { r->Res = IntPower(X(r), RoundToInt64(Y(r))); }
void FuncMul(TExpressionRec* r) { r->Res = X(r) * Y(r); }
void FuncDiv(TExpressionRec* r) { r->Res = X(r) / Y(r); }
// Both operands are rounded before the division, and the quotient is cut toward zero: 7.5 div 2 is
// 8 / 2 = 4, and -7 div 2 is -3.
void FuncIntDiv(TExpressionRec* r) {
  std::int64_t a = RoundToInt64(X(r)), b = RoundToInt64(Y(r));
  if (b == 0) throw EMathError("Division by zero");
  // This one quotient, 2 to the 63rd, does not fit the integer type, and dividing would be
  // undefined; it is given directly as a Double.
  if (a == std::numeric_limits<std::int64_t>::min() && b == -1) r->Res = 9223372036854775808.0;
  else r->Res = static_cast<double>(a / b);
}
// The remainder takes the sign of the dividend: -7 mod 3 is -1.
void FuncMod(TExpressionRec* r) {
  std::int64_t a = RoundToInt64(X(r)), b = RoundToInt64(Y(r));
  if (b == 0) throw EMathError("Division by zero");
  // Dividing by -1 leaves no remainder; the case is split off because the smallest integer % -1 is
  // undefined.
  r->Res = (b == -1) ? 0.0 : static_cast<double>(a % b);
}
void FuncAdd(TExpressionRec* r) { r->Res = X(r) + Y(r); }
void FuncSub(TExpressionRec* r) { r->Res = X(r) - Y(r); }
// Comparisons are written so that a NaN operand compares false.
void FuncGt(TExpressionRec* r) { r->Res = X(r) > Y(r) ? 1.0 : 0.0; }
void FuncGe(TExpressionRec* r) { r->Res = X(r) + kCompareEps >= Y(r) ? 1.0 : 0.0; }
void FuncLe(TExpressionRec* r) { r->Res = Y(r) + kCompareEps >= X(r) ? 1.0 : 0.0; }
void FuncLt(TExpressionRec* r) { r->Res = X(r) < Y(r) ? 1.0 : 0.0; }
// Written with > and not as the negation of FuncEq: with a NaN operand both "=" and "<>" give 0.
void FuncNe(TExpressionRec* r) { r->Res = std::fabs(X(r) - Y(r)) > kCompareEps ? 1.0 : 0.0; }
void FuncEq(TExpressionRec* r) { r->Res = std::fabs(X(r) - Y(r)) < kCompareEps ? 1.0 : 0.0; }
// "not" and "if" look at the whole rounded value: 256 is as true as 1.
void FuncNot(TExpressionRec* r) {
  double x = X(r);
  r->Res = std::isnan(x) ? kNaN : (RoundHalfEven(x) == 0.0 ? 1.0 : 0.0);
}
// The three logic operations work on the bits of the rounded operands: 6 and 3 is 2, 6 or 3 is 7,
// 6 xor 3 is 5. A NaN or an operand outside the 64-bit range raises EMathError through
// RoundToInt64.
void FuncOr(TExpressionRec* r) { r->Res = static_cast<double>(RoundToInt64(X(r)) | RoundToInt64(Y(r))); }
void FuncAnd(TExpressionRec* r) { r->Res = static_cast<double>(RoundToInt64(X(r)) & RoundToInt64(Y(r))); }
void FuncXor(TExpressionRec* r) { r->Res = static_cast<double>(RoundToInt64(X(r)) ^ RoundToInt64(Y(r))); }
// Writes through the argument pointer straight into the variable's cell. CheckAssignments has made
// sure that the first argument is such a cell and not the result of another record. The assigned
// value is also the result of the operation.
void FuncAssign(TExpressionRec* r) {
  double y = Y(r);
  *r->Args[0] = y;
  r->Res = y;
}
void FuncExp(TExpressionRec* r) { r->Res = std::exp(X(r)); }
// This only picks a value. Records of both branches have run before this one, so an error raised
// in the branch not taken, such as a div by zero, still ends the evaluation, and an assignment in
// it still takes effect.
void FuncIf(TExpressionRec* r) {
  double x = X(r);
  r->Res = std::isnan(x) ? kNaN : (RoundHalfEven(x) != 0.0 ? Y(r) : Z(r));
}
// The first argument is the mean, the second the standard deviation. The distribution object may
// keep a spare value between calls, so it is per thread like the engine.
void FuncRandG(TExpressionRec* r) {
  thread_local std::normal_distribution<double> standard{0.0, 1.0};
  r->Res = X(r) + Y(r) * standard(RandomEngine());
}
void FuncRandom(TExpressionRec* r) { r->Res = Random01(); }
void FuncSqr(TExpressionRec* r) { r->Res = X(r) * X(r); }
void FuncSqrt(TExpressionRec* r) { r->Res = std::sqrt(X(r)); }
void FuncAbs(TExpressionRec* r) { r->Res = std::fabs(X(r)); }
void FuncRound(TExpressionRec* r) { r->Res = RoundHalfEven(X(r)); }
void FuncTrunc(TExpressionRec* r) { r->Res = std::trunc(X(r)); }
void FuncLn(TExpressionRec* r) { r->Res = std::log(X(r)); }
void FuncLog10(TExpressionRec* r) { r->Res = std::log10(X(r)); }
// The base comes first: logN(2, 8) is 3.
void FuncLogN(TExpressionRec* r) { r->Res = std::log(Y(r)) / std::log(X(r)); }
// Equal operands and a NaN on either side yield the first argument, because the comparison is then
// false; FuncMin works the same way.
void FuncMax(TExpressionRec* r) { r->Res = !(X(r) < Y(r)) ? X(r) : Y(r); }
void FuncMin(TExpressionRec* r) { r->Res = !(X(r) > Y(r)) ? X(r) : Y(r); }
void FuncSin(TExpressionRec* r) { r->Res = std::sin(X(r)); }
void FuncCos(TExpressionRec* r) { r->Res = std::cos(X(r)); }
void FuncTan(TExpressionRec* r) { r->Res = std::tan(X(r)); }
void FuncArcSin(TExpressionRec* r) { r->Res = std::asin(X(r)); }
void FuncArcCos(TExpressionRec* r) { r->Res = std::acos(X(r)); }
void FuncArcTan2(TExpressionRec* r) { r->Res = std::atan2(X(r), Y(r)); }
void FuncSinh(TExpressionRec* r) { r->Res = std::sinh(X(r)); }
void FuncCosh(TExpressionRec* r) { r->Res = std::cosh(X(r)); }
void FuncTanh(TExpressionRec* r) { r->Res = std::tanh(X(r)); }
void FuncArcSinh(TExpressionRec* r) { r->Res = std::asinh(X(r)); }
void FuncArcCosh(TExpressionRec* r) { r->Res = std::acosh(X(r)); }
void FuncArcTanh(TExpressionRec* r) { r->Res = std::atanh(X(r)); }
void FuncDegToRad(TExpressionRec* r) { r->Res = X(r) * 0.017453292519943295; }
void FuncRadToDeg(TExpressionRec* r) { r->Res = X(r) * 57.29577951308232; }
// The value at x of the straight line through the points (y1, z1) and (y2, z2), with the arguments
// in the order x, y1, z1, y2, z2. For 2, 1, 10, 3, 30 the slope k is 20 / 2 = 10 and the result 2
// * 10 + (30 - 3 * 10) = 20.
void FuncInterpol(TExpressionRec* r) {
  const double x = X(r), y1 = Y(r), z1 = Z(r), y2 = *r->Args[3], z2 = *r->Args[4];
  const double k = (z2 - z1) / (y2 - y1);
  r->Res = x * k + (z2 - y2 * k);
}
template <int N>
void FuncMaxN(TExpressionRec* r) {
  // A NaN in the first argument stays, as no comparison with it is true; a NaN in a later one is
  // passed over.
  double v = *r->Args[0];
  for (int i = 1; i < N; ++i)
    if (v < *r->Args[i]) v = *r->Args[i];
  r->Res = v;
}

// Selects the class MakeWord creates: B a function with a boolean result, V one whose value
// changes between evaluations and must not be folded, F a plain one.
enum class TWordKind { F, B, V };
// One row of the vocabulary. Func reads as many arguments as NArgs says. Prec counts for
// operators; functions carry 0. Names with an @ cannot come from a formula, since ReadTokens
// splits the two characters; PrepareTokens puts these words in place of a sign or a "^".
struct TWordDef {
  const char* Name;
  TWordKind Kind;
  bool IsOper;
  int Prec;
  int NArgs;
  TDoubleFunc Func;
};

// The vocabulary after the brackets, the separator and pi. A smaller precedence binds tighter.
constexpr TWordDef kWords[] = {
    {"random", TWordKind::V, false, 0, 0, &FuncRandom},
    {"!", TWordKind::F, true, 10, 1, &FuncFactorial},
    {"%", TWordKind::F, true, 10, 1, &FuncPercent},
    {"-@", TWordKind::F, true, 10, 1, &FuncNeg},
    {"+@", TWordKind::F, true, 10, 1, &FuncPos},
    {"^", TWordKind::F, true, 20, 2, &FuncPower},
    {"^@", TWordKind::F, true, 20, 2, &FuncIntPower},
    {"*", TWordKind::F, true, 30, 2, &FuncMul},
    {"/", TWordKind::F, true, 30, 2, &FuncDiv},
    {"div", TWordKind::F, true, 30, 2, &FuncIntDiv},
    {"mod", TWordKind::F, true, 30, 2, &FuncMod},
    {"+", TWordKind::F, true, 40, 2, &FuncAdd},
    {"-", TWordKind::F, true, 40, 2, &FuncSub},
    {">", TWordKind::B, true, 50, 2, &FuncGt},
    {">=", TWordKind::B, true, 50, 2, &FuncGe},
    {"<=", TWordKind::B, true, 50, 2, &FuncLe},
    {"<", TWordKind::B, true, 50, 2, &FuncLt},
    {"<>", TWordKind::B, true, 50, 2, &FuncNe},
    {"=", TWordKind::B, true, 50, 2, &FuncEq},
    {"in", TWordKind::B, true, 10, 2, &FuncEq},
    {"not", TWordKind::B, true, 60, 1, &FuncNot},
    {"or", TWordKind::B, true, 70, 2, &FuncOr},
    {"and", TWordKind::B, true, 70, 2, &FuncAnd},
    {"xor", TWordKind::B, true, 70, 2, &FuncXor},
    {":=", TWordKind::F, true, 200, 2, &FuncAssign},
    {"exp", TWordKind::F, false, 0, 1, &FuncExp},
    {"if", TWordKind::F, false, 0, 3, &FuncIf},
    {"randg", TWordKind::V, false, 0, 2, &FuncRandG},
    {"sqr", TWordKind::F, false, 0, 1, &FuncSqr},
    {"sqrt", TWordKind::F, false, 0, 1, &FuncSqrt},
    {"abs", TWordKind::F, false, 0, 1, &FuncAbs},
    {"round", TWordKind::F, false, 0, 1, &FuncRound},
    {"trunc", TWordKind::F, false, 0, 1, &FuncTrunc},
    {"ln", TWordKind::F, false, 0, 1, &FuncLn},
    {"log10", TWordKind::F, false, 0, 1, &FuncLog10},
    {"logN", TWordKind::F, false, 0, 2, &FuncLogN},
    {"power", TWordKind::F, false, 0, 2, &FuncPower},
    {"pow", TWordKind::F, false, 0, 2, &FuncPower},
    {"intpower", TWordKind::F, false, 0, 2, &FuncIntPower},
    {"max", TWordKind::F, false, 0, 2, &FuncMax},
    {"min", TWordKind::F, false, 0, 2, &FuncMin},
    {"sin", TWordKind::F, false, 0, 1, &FuncSin},
    {"cos", TWordKind::F, false, 0, 1, &FuncCos},
    {"tan", TWordKind::F, false, 0, 1, &FuncTan},
    {"arcsin", TWordKind::F, false, 0, 1, &FuncArcSin},
    {"arccos", TWordKind::F, false, 0, 1, &FuncArcCos},
    {"arctan2", TWordKind::F, false, 0, 2, &FuncArcTan2},
    {"sinh", TWordKind::F, false, 0, 1, &FuncSinh},
    {"cosh", TWordKind::F, false, 0, 1, &FuncCosh},
    {"tanh", TWordKind::F, false, 0, 1, &FuncTanh},
    {"arcsinh", TWordKind::F, false, 0, 1, &FuncArcSinh},
    {"arccosh", TWordKind::F, false, 0, 1, &FuncArcCosh},
    {"arctanh", TWordKind::F, false, 0, 1, &FuncArcTanh},
    {"degtorad", TWordKind::F, false, 0, 1, &FuncDegToRad},
    {"radtodeg", TWordKind::F, false, 0, 1, &FuncRadToDeg},
    {"interpol", TWordKind::F, false, 0, 5, &FuncInterpol},
    {"max3", TWordKind::F, false, 0, 3, &FuncMaxN<3>},
    {"max4", TWordKind::F, false, 0, 4, &FuncMaxN<4>},
    {"max5", TWordKind::F, false, 0, 5, &FuncMaxN<5>},
};

std::unique_ptr<TExprWord> MakeWord(const TWordDef& d) {
  switch (d.Kind) {
    case TWordKind::B: return std::make_unique<TBooleanFunction>(d.Name, d.Func, d.NArgs, d.IsOper, d.Prec);
    case TWordKind::V: return std::make_unique<TVaryingFunction>(d.Name, d.Func, d.NArgs, d.IsOper, d.Prec);
    case TWordKind::F: break;
  }
  return std::make_unique<TFunction>(d.Name, d.Func, d.NArgs, d.IsOper, d.Prec);
}

// The words of every vocabulary besides the separator: the brackets, pi, then kWords.
constexpr std::size_t kFixedWords = 3 + std::size(kWords);
static_assert(kFixedWords <= 256, "the order of the fixed words is kept in bytes");

// The index runs over 0 to kFixedWords - 1: three words made here, then kWords shifted by 3. The
// order does not matter, as SharedFixedWords sorts the result.
std::unique_ptr<TExprWord> MakeFixedWord(std::size_t aIndex) {
  switch (aIndex) {
    case 0: return std::make_unique<TLeftBracket>("(");
    case 1: return std::make_unique<TRightBracket>(")");
    case 2: return TDoubleConstant::CreateAsDouble("pi", 3.141592653589793);
    default: return MakeWord(kWords[aIndex - 3]);
  }
}

// The fixed words, made once for the process and shared by every vocabulary (none of them has
// anything a parser changes: the functions are operations, pi's cell is only read), in the
// vocabulary's order, so that building a vocabulary appends them instead of searching every
// word's place. They live as long as the process.
const std::array<TExprWord*, kFixedWords>& SharedFixedWords() {
  // Initialised on first use; the language lets one thread do it while others wait.
  static const std::array<TExprWord*, kFixedWords> words = [] {
    std::array<TExprWord*, kFixedWords> w{};
    for (std::size_t i = 0; i < kFixedWords; ++i) {
      // Ownership is given up on purpose. The mark keeps DisposeWord and FreeItem from deleting a
      // word that other parsers still hold.
      w[i] = MakeFixedWord(i).release();
      w[i]->MarkShared();
    }
    const auto compare = [](const TExprWord* a, const TExprWord* b) {
      return TExpressList::CompareNames(a->Name(), b->Name());
    };
    // Must be the order the vocabulary itself searches by, because FillWords appends these words
    // without looking for their place.
    std::sort(w.begin(), w.end(), [&](const TExprWord* a, const TExprWord* b) { return compare(a, b) < 0; });
    // After sorting, equal names are neighbours. Appending would not notice a duplicate, so it is
    // caught here, letter case ignored.
    for (std::size_t i = 1; i < kFixedWords; ++i)
      if (compare(w[i - 1], w[i]) == 0) throw std::logic_error("a word of the vocabulary is given twice");
    return w;
  }();
  return words;
}

// --- small helpers ---

bool IsLeft(const TExprWord* w) { return w->VarType() == TVarType::vtLeftBracket; }
bool IsRight(const TExprWord* w) { return w->VarType() == TVarType::vtRightBracket; }
bool IsComma(const TExprWord* w) { return w->VarType() == TVarType::vtComma; }
bool IsGenerated(const TExprWord* w) { return dynamic_cast<const TGeneratedVariable*>(w) != nullptr; }
// Words that are no TFunction count as 0, like functions, and so bind tighter than any operator of
// the table.
int PrecOf(const TExprWord* w) {
  auto* f = dynamic_cast<const TFunction*>(w);
  return f ? f->OperPrec() : 0;
}
// An assignment is known by its operation, not by the name of the word.
bool IsAssignment(const TExprWord* w) { return w->DoubleFunc() == &FuncAssign; }
// A formula may assign only to its own variables: generated ones and those of the automatic
// definition, never to a cell its caller bound nor to a constant.
bool IsAssignable(TExprWord* w) {
  if (IsGenerated(w)) return true;
  // A variable bound through DefineVariable has no cell of its own and is refused here.
  auto* v = dynamic_cast<TDoubleVariable*>(w);
  return v && v->OwnsCell();
}

// Ignoring case is right for whole formulas because Tokenize lowers the entire text, quoted
// strings included. Blanks do count: "a+b" and "a + b" are two expressions.
bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view TrimControl(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

[[noreturn]] void SyntaxError(std::string_view AnExpression) {
  throw EParserException("Syntax error in expression " + std::string(AnExpression));
}
[[noreturn]] void ArgumentCountError() {
  throw EParserException("Syntax error: function or operand has invalid number of arguments");
}

[[noreturn]] void ListIndexError(int AIndex) {
  throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
}

// Lower case letters suffice here and in the name tests, as the text has been lowered before it is
// split.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

/// A hexadecimal number with its prefix, read as a 32-bit signed integer (FFFFFFFF is -1).
std::int32_t ReadHexInt32(std::string_view text) {
  std::string_view digits = text.substr(1);
  std::uint64_t v = 0;
  // Eight digits fill 32 bits. More digits, none at all, or a fraction attached to the number are
  // refused.
  bool ok = !digits.empty() && digits.size() <= 8;
  for (char c : digits) {
    if (!IsHexDigit(c)) { ok = false; break; }
    v = v * 16 + static_cast<std::uint64_t>(IsDigit(c) ? c - '0' : c - 'a' + 10);
  }
  if (!ok) throw core::EConvertError("'" + std::string(text) + "' is not a valid integer value");
  // Going through the unsigned 32-bit type wraps the upper half to negative values: 80000000
  // becomes -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// The automatic definition's pattern: a letter, word characters, and then neither a word
// character nor a left bracket, i.e. every name not written as a function call.
class TNamePattern {
 public:
  TNamePattern() {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // The word character in the lookahead stops the match from backing off: without it "sqrt(x)"
    // would give "sqr", which is followed by "t" and not by a bracket. As written, the text yields
    // "x" alone.
    static constexpr char kPattern[] = "[a-zA-Z]{1}\\w*(?![\\w\\(])";
    FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr);
    if (!FCode) throw std::logic_error("name pattern does not compile");
  }
  ~TNamePattern() { pcre2_code_free(FCode); }
  TNamePattern(const TNamePattern&) = delete;
  TNamePattern& operator=(const TNamePattern&) = delete;

  // Returns the names in their order in the text, in their original letter case and with
  // repetitions; the caller sorts out which of them are variables.
  std::vector<std::string> Matches(std::string_view text) const {
    std::vector<std::string> found;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(FCode, nullptr);
    if (!md) throw std::bad_alloc();
    PCRE2_SIZE start = 0;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    while (start <= text.size()) {
      int rc = pcre2_match(FCode, subject, text.size(), start, 0, md, nullptr);
      // No further match and a matching error both end the search with what was found so far.
      if (rc < 0) break;
      const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
      if (ov[1] > ov[0]) found.emplace_back(text.substr(ov[0], ov[1] - ov[0]));
      // An empty match would leave the start where it is; the extra step keeps the loop moving.
      start = ov[1] > ov[0] ? ov[1] : ov[0] + 1;
    }
    pcre2_match_data_free(md);
    return found;
  }

 private:
  pcre2_code* FCode = nullptr;
};

// The pattern is compiled once and not changed afterwards; the match data is made anew in each
// call of Matches, so calls share no working state.
const TNamePattern& NamePattern() {
  static const TNamePattern pattern;
  return pattern;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Compiled form
// ---------------------------------------------------------------------------------------------

struct TExpressionParser::TCompiledExpression {
  std::string Text;
  // Reserved to its final size before linking, so the records never move.
  std::vector<TExpressionRec> Records;

  // Runs the chain from the first record. LinkNode puts the root last, so the last record holds
  // the value of the formula. Results are written into the records, so one expression must not be
  // evaluated by two threads at once.
  double Evaluate() {
    if (Records.empty()) return kNaN;
    for (TExpressionRec* r = &Records.front(); r; r = r->Next) r->Oper(r);
    return Records.back().Res;
  }
};

// A record of the operation tree before linking: an operand keeps its value cell, any other
// word its argument subtrees.
struct TExpressionParser::TExprNode {
  TExprWord* Word = nullptr;
  PDouble Cell = nullptr;
  std::array<std::unique_ptr<TExprNode>, 5> Args;
  // Height of the subtree, 1 for a leaf.
  int Depth = 1;

  bool IsOperand() const { return Cell != nullptr; }
  // Refuses a sixth argument even when surplus arguments are otherwise tolerated, as there is no
  // slot for it. The depth has to be checked here as well as in BuildTree: a long sum "1+1+1+..."
  // grows by one level per operator without deeper recursion there, yet the later passes recurse
  // through the finished tree.
  void SetArg(int slot, std::unique_ptr<TExprNode> arg) {
    if (slot >= 5) ArgumentCountError();
    Depth = std::max(Depth, arg->Depth + 1);
    if (Depth > kMaxDepth) throw EParserException("Expression is too deeply nested");
    Args[static_cast<std::size_t>(slot)] = std::move(arg);
  }
};

struct TExpressionParser::TToken {
  // Operators, brackets and separators are tkName too; they are looked up in the vocabulary like
  // any name. Text keeps the hexadecimal prefix and the apostrophes.
  enum TKind { tkNumber, tkHexNumber, tkString, tkName };
  std::string Text;
  TKind Kind;
};

namespace {

template <class Node>
bool CanVaryNode(const Node& n) {
  // One variable or random function anywhere below makes the whole subtree vary.
  if (n.Word->CanVary()) return true;
  for (const auto& a : n.Args)
    if (a && CanVaryNode(*a)) return true;
  return false;
}

template <class Node>
std::size_t CountRecords(const Node& n) {
  // Operands take no record, because the operation reads their cell directly: a + b * 2 needs two
  // records. The count must follow the same rule as LinkNode, which refuses to grow beyond it.
  if (n.IsOperand()) return 0;
  std::size_t c = 1;
  for (const auto& a : n.Args)
    if (a) c += CountRecords(*a);
  return c;
}

// Arguments before their record; returns the cell that holds the node's value.
template <class Node>
PDouble LinkNode(const Node& n, std::vector<TExpressionRec>& recs) {
  if (n.IsOperand()) return n.Cell;
  // Collected apart from the record, which does not exist until the arguments have added theirs.
  // For a + b * 2 the product is added first; the sum then points to the cell of a and to the
  // product's Res.
  std::array<PDouble, 5> args{};
  for (std::size_t k = 0; k < 5; ++k)
    if (n.Args[k]) args[k] = LinkNode(*n.Args[k], recs);
  // Growing the vector would move the records and leave the Args and Next pointers to them
  // dangling.
  if (recs.size() == recs.capacity()) throw std::logic_error("record chain exceeds its reserve");
  recs.emplace_back();
  TExpressionRec& r = recs.back();
  r.Oper = n.Word->DoubleFunc();
  r.ExprWord = n.Word;
  r.Args = args;
  // The chain follows the order of the vector, in which arguments precede their operation.
  if (recs.size() > 1) recs[recs.size() - 2].Next = &r;
  return &r.Res;
}

template <class Node>
void LinkTree(const Node& root, std::vector<TExpressionRec>& recs) {
  recs.clear();
  // A formula that is a single constant or variable has no operation, so one copy record is made
  // to give it a result.
  if (root.IsOperand()) {
    recs.reserve(1);
    recs.emplace_back();
    recs.back().Oper = &DoubleFuncCopy;
    recs.back().ExprWord = root.Word;
    recs.back().Args[0] = root.Cell;
    return;
  }
  recs.reserve(CountRecords(root));
  LinkNode(root, recs);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVariablesList
// ---------------------------------------------------------------------------------------------

void TVariablesList::Add(std::unique_ptr<TDoubleVar> doubleVar) {
  // Copied first, as the variable is moved away in the next statement. A variable already stored
  // under this name is replaced and destroyed; a word that shares its cell keeps the cell alive.
  std::string name = doubleVar->Name();
  FItems[name] = std::move(doubleVar);
}

TDoubleVar* TVariablesList::GetVariable(std::string_view variableName) const {
  auto it = FItems.find(std::string(variableName));
  return it == FItems.end() ? nullptr : it->second.get();
}

double TVariablesList::GetVariableValue(std::string_view variableName) const {
  TDoubleVar* v = GetVariable(variableName);
  return v ? v->Value() : kNaN;
}

// An unknown name gets an entry in this list with a cell of its own. No word is added to a
// parser's vocabulary by this.
void TVariablesList::SetVariableValue(std::string_view variableName, double value) {
  TDoubleVar* v = GetVariable(variableName);
  if (!v) {
    auto created = std::make_unique<TDoubleVar>(variableName);
    v = created.get();
    Add(std::move(created));
  }
  v->SetValue(value);
}

// ---------------------------------------------------------------------------------------------
// TExpressionParser
// ---------------------------------------------------------------------------------------------

TExpressionParser::TExpressionParser() { FillWords(); }

// Sets the field directly: SetAutoDefineVariables would look through the compiled expressions, and
// there are none yet.
TExpressionParser::TExpressionParser(bool AutodefineVariables) : TExpressionParser() {
  FAutoDefineVariables = AutodefineVariables;
}

TExpressionParser::~TExpressionParser() {
  // The expressions go first, since their records point to words of the vocabulary.
  ClearExpressions();
  WordsList.FreeAll();
}

void TExpressionParser::FillWords() {
  // Words a compiled expression still refers to are kept until the expressions are cleared.
  const bool referenced = !FExpressions.empty() || ConstantsList.Count() > 0;
  while (WordsList.Count() > 0) DisposeWord(WordsList.Delete(WordsList.Count() - 1), referenced);

  // Appending keeps the list sorted because the shared words come in the vocabulary's own order.
  for (TExprWord* w : SharedFixedWords()) WordsList.Append(w);
  // The separator comes after the brackets and before the other words: a separator spelt as a
  // bracket is no separator, one spelt as another word takes that word's place.
  auto comma = std::make_unique<TComma>(std::string(1, FArgSeparator));
  int at;
  if (!WordsList.Search(comma->Name(), at)) {
    WordsList.Insert(at, comma.release());
  } else if (TExprWord* taken = WordsList[at]; !IsLeft(taken) && !IsRight(taken)) {
    // The new word takes the slot before the old one is given to FreeItem, which leaves shared
    // words alone.
    WordsList.SetItem(at, comma.release());
    WordsList.FreeItem(taken);
  }
}

// Rebuilds the whole vocabulary: variables and functions defined earlier are no longer found by
// name, while expressions compiled with them go on using the retired words.
void TExpressionParser::SetArgSeparator(char v) {
  FArgSeparator = v;
  FillWords();
}

void TExpressionParser::SetAutoDefineVariables(bool v) {
  if (v == FAutoDefineVariables) return;
  FAutoDefineVariables = v;
  if (v) {
    // Names in formulas compiled earlier get their variables now; ReplaceInExpressions moves the
    // records to the new cells.
    for (std::size_t i = 0; i < FExpressions.size(); ++i) DefineAllVariables(FExpressions[i]->Text);
  } else {
    // Clears the list only. The words stay in the vocabulary and keep their cells alive through
    // the shared pointer.
    FVariables.Clear();
  }
}

TExprWord* TExpressionParser::RequireWord(std::string_view AName) const {
  TExprWord* w = WordsList.Find(AName);
  if (!w) throw EParserException(std::string(AName) + " is an unknown function");
  return w;
}

// AStillUsed must be true whenever a record or a string comparison still points to the word; such
// a word is kept until ClearExpressions.
void TExpressionParser::DisposeWord(TExprWord* AWord, bool AStillUsed) {
  if (AWord->IsShared()) return;  // outlives every parser
  if (AStillUsed) FRetiredWords.Append(AWord);
  else delete AWord;
}

// Has to run before anything is changed. A compiled assignment writes to the old word's cell; if
// its successor is missing or may not be assigned to, moving the record over would let a formula
// overwrite a constant or a caller's cell.
void TExpressionParser::CheckReplaceable(TExprWord* AOld, TExprWord* ANew) const {
  PDouble oldCell = AOld->AsPointer();
  if (!oldCell || (ANew && IsAssignable(ANew))) return;
  for (const auto& e : FExpressions)
    for (const TExpressionRec& r : e->Records)
      if (IsAssignment(r.ExprWord) && r.Args[0] == oldCell)
        throw EParserException("Assignment to " + AOld->Name() + " is not allowed");
}

// Moves compiled expressions from one word to another and tells whether something still refers to
// the old one. References exist in three forms: a record's own word, argument pointers to the old
// word's cell, and the operand words of string comparisons. A null ANew changes nothing and just
// reports the use.
bool TExpressionParser::ReplaceInExpressions(TExprWord* AOld, TExprWord* ANew) {
  PDouble oldCell = AOld->AsPointer();
  PDouble newCell = ANew ? ANew->AsPointer() : nullptr;
  bool used = false;
  for (auto& e : FExpressions) {
    for (TExpressionRec& r : e->Records) {
      if (r.ExprWord == AOld) {
        if (ANew && ANew->DoubleFunc()) {
          r.ExprWord = ANew;
          r.Oper = ANew->DoubleFunc();
          // A copy record reads its first argument, so the cell has to change together with the
          // word.
          if (ANew->isVariable() && newCell) r.Args[0] = newCell;
        } else {
          used = true;
        }
      }
      // Operations refer to a variable by its cell alone, not by its word, so the arguments are
      // searched by address. If the new word has no cell, the old one must stay alive.
      if (oldCell)
        for (PDouble& a : r.Args)
          if (a == oldCell) {
            if (newCell) a = newCell;
            else used = true;
          }
    }
  }
  // String comparisons hold the words themselves. They are kept in ConstantsList, so they are
  // found there, and they accept a new operand only if it is a string.
  const bool newIsString = ANew && ANew->VarType() == TVarType::vtString;
  for (TExprWord* w : ConstantsList) {
    auto* so = dynamic_cast<TLogicalStringOper*>(w);
    if (!so) continue;
    if (so->LeftArg() == AOld) {
      if (newIsString) so->SetLeftArg(ANew);
      else used = true;
    }
    if (so->RightArg() == AOld) {
      if (newIsString) so->SetRightArg(ANew);
      else used = true;
    }
  }
  return used;
}

// Checks that can raise come before the first change, so a refused replacement leaves vocabulary
// and expressions as they were. The old word is removed before the new one is added under the same
// name.
void TExpressionParser::ReplaceWord(std::unique_ptr<TExprWord> ANewWord) {
  int i;
  if (WordsList.Search(ANewWord->Name(), i)) {
    TExprWord* old = WordsList[i];
    if (old->NFunctionArg() != ANewWord->NFunctionArg())
      throw std::runtime_error("Cannot replace variable/function NFuntionArg doesn't match");
    CheckReplaceable(old, ANewWord.get());
    bool used = ReplaceInExpressions(old, ANewWord.get());
    WordsList.Delete(i);
    DisposeWord(old, used);
  }
  WordsList.Add(ANewWord.release());
}

void TExpressionParser::DefineVariableCell(std::string_view AVarName, PDouble AValue,
                                           const std::shared_ptr<double>& AOwnCell) {
  // Keeps the variable list in step with the vocabulary: the entry of that name points to the same
  // cell the formulas read.
  if (FAutoDefineVariables) {
    TDoubleVar* v = FVariables.GetVariable(AVarName);
    if (!v) {
      auto created = std::make_unique<TDoubleVar>(AVarName);
      v = created.get();
      FVariables.Add(std::move(created));
    }
    v->SetPValue(AValue);
  }
  // The same name on the same cell: nothing to replace.
  if (auto* existing = dynamic_cast<TDoubleVariable*>(WordsList.Find(AVarName));
      existing && existing->AsPointer() == AValue &&
      existing->OwnsCell() == (AOwnCell != nullptr && AOwnCell.get() == AValue))
    return;
  // With AOwnCell the word keeps the cell alive and formulas may assign to it; without it the cell
  // remains the caller's.
  ReplaceWord(std::make_unique<TDoubleVariable>(AVarName, AValue, AOwnCell));
}

void TExpressionParser::DefineVariable(std::string_view AVarName, PDouble AValue) {
  if (!AValue) throw std::invalid_argument("DefineVariable needs a value cell");
  DefineVariableCell(AVarName, AValue, nullptr);
}

// The pointer is stored, not the text, so the string must outlive the evaluations that read it.
void TExpressionParser::DefineStringVariable(std::string_view AVarName, PString AValue) {
  if (!AValue) throw std::invalid_argument("DefineStringVariable needs a text");
  ReplaceWord(std::make_unique<TStringVariable>(AVarName, AValue));
}

// Makes a plain function, which counts as constant when its arguments are: with FOptimize on, such
// a call is run once while compiling. A function whose value changes by itself has to be passed to
// ReplaceFunction as a TVaryingFunction.
void TExpressionParser::DefineFunction(std::string_view AFunctName, TDoubleFunc AFuncAddress, int NArguments) {
  if (!AFuncAddress) throw std::invalid_argument("DefineFunction needs an operation");
  ReplaceWord(std::make_unique<TFunction>(AFunctName, AFuncAddress, NArguments));
}

// The new function may bear another name than the old one; a null AFunction just removes the old
// word, and expressions that use it keep it as a retired word.
void TExpressionParser::ReplaceFunction(std::string_view OldName, std::unique_ptr<TExprWord> AFunction) {
  TExprWord* old = WordsList.Find(OldName);
  if (AFunction) {
    // Two words can be displaced, the one named OldName and one that already has the new name.
    // Both counts are checked first, because ReplaceWord would find a mismatch with the second
    // only after the first is gone.
    TExprWord* same = WordsList.Find(AFunction->Name());
    for (TExprWord* w : {old, same})
      if (w && w->NFunctionArg() != AFunction->NFunctionArg())
        throw std::runtime_error("Cannot replace variable/function NFuntionArg doesn't match");
  }
  if (old) {
    CheckReplaceable(old, AFunction.get());
    bool used = ReplaceInExpressions(old, AFunction.get());
    // The index is looked up by the word itself, and the slot is emptied before ReplaceWord
    // searches the vocabulary again.
    WordsList.Delete(WordsList.IndexOfItem(old));
    DisposeWord(old, used);
  }
  if (AFunction) ReplaceWord(std::move(AFunction));
}

void TExpressionParser::DefineAllVariables(std::string_view AnExpression) {
  std::vector<std::string> names;
  for (std::string& m : NamePattern().Matches(AnExpression)) {
    if (m == "pi") continue;
    // Operator words (div, mod, and, ...), functions and constants are not variables.
    TExprWord* w = WordsList.Find(m);
    // Generated words pass, so that a real variable takes their place. Variables pass too, because
    // their entry may have been cleared from FVariables while the word stayed. This test also
    // drops a function written with a blank before its bracket, which the pattern reports as a
    // name.
    if (w && !IsGenerated(w) && !dynamic_cast<TDoubleVariable*>(w)) continue;
    names.push_back(std::move(m));
  }
  for (const std::string& name : names) {
    // Covers repeated names in one formula as well as variables known from earlier ones.
    if (FVariables.GetVariable(name)) continue;
    auto v = std::make_unique<TDoubleVar>(name);
    // Taken before the variable is moved into the list. The cell starts at 0 and is shared between
    // list entry and word.
    std::shared_ptr<double> cell = v->OwnCell();
    FVariables.Add(std::move(v));
    DefineVariableCell(name, cell.get(), cell);
  }
}

// --- compiling ---

std::vector<TExpressionParser::TToken> TExpressionParser::ReadTokens(std::string_view s) const {
  // Splits text that is already lowered. The kinds of token are told apart by the first character,
  // with the hexadecimal prefix tested first.
  std::vector<TToken> tokens;
  const char dec = DecimalSeparatorChar(FFormatSettings);
  std::size_t i = 0;
  auto readDigits = [&](std::size_t& p) {
    while (p < s.size() && IsDigit(s[p])) ++p;
  };
  auto readFractionAndExponent = [&](std::size_t& p) {
    if (p < s.size() && dec != '\0' && s[p] == dec) readDigits(++p);
    // An "e" right after a number is taken as its exponent even if no digits follow; "2e" stays
    // one token and fails when it is converted.
    if (p < s.size() && s[p] == 'e') {
      ++p;
      if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
      readDigits(p);
    }
  };
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size()) break;
    const std::size_t begin = i;
    const char c = s[i];
    TToken::TKind kind = TToken::tkName;
    // The prefix counts as a number only if a hexadecimal digit follows; otherwise it begins a
    // name.
    if (c == FHexChar) {
      std::size_t p = i + 1;
      while (p < s.size() && IsHexDigit(s[p])) ++p;
      if (p > i + 1) {
        kind = TToken::tkHexNumber;
        // A fraction stays part of the token, so ReadHexInt32 refuses the whole instead of two
        // numbers being read side by side.
        readFractionAndExponent(p);
      } else {
        while (p < s.size() && IsNameChar(s[p])) ++p;
      }
      i = p;
    } else if ((dec != '\0' && c == dec) || IsDigit(c)) {
      kind = TToken::tkNumber;
      readDigits(i);
      readFractionAndExponent(i);
    } else if (IsNameStart(c)) {
      while (i < s.size() && IsNameChar(s[i])) ++i;
    } else if (c == '\'') {
      kind = TToken::tkString;
      // Without a closing apostrophe the string reaches to the end of the text.
      std::size_t close = s.find('\'', i + 1);
      i = close == std::string_view::npos ? s.size() : close + 1;
    } else if (c == '<' || c == '=' || c == '>') {
      // Two of these characters form one token, so "<=" is not read as "<" and "=". A pair the
      // vocabulary lacks is treated as an unknown name.
      ++i;
      if (i < s.size() && (s[i] == '<' || s[i] == '=' || s[i] == '>')) ++i;
    } else if (c == '!' || c == ':') {
      ++i;
      if (i < s.size() && s[i] == '=') ++i;
    } else if (c == '&' || c == '|') {
      ++i;
      if (i < s.size() && s[i] == c) ++i;
    } else {
      ++i;
      // One character, which in UTF-8 may be several bytes.
      if (static_cast<unsigned char>(c) >= 0xC0)
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    // The skipping above knows the blank only. A tab or line end comes through as a token of one
    // character, is trimmed to nothing and dropped here.
    std::string_view text = TrimControl(s.substr(begin, i - begin));
    if (!text.empty()) tokens.push_back({std::string(text), kind});
  }
  return tokens;
}

void TExpressionParser::CheckNames(const std::vector<TToken>& ATokens, std::string_view AnExpression) const {
  // It is enough that the name stands directly before a ":=" somewhere in the formula, even after
  // the place where it is read.
  auto assigned = [&](const std::string& name) {
    for (std::size_t j = 0; j + 1 < ATokens.size(); ++j)
      if (ATokens[j].Text == name && ATokens[j + 1].Text == ":=") return true;
    return false;
  };
  for (std::size_t i = 0; i < ATokens.size(); ++i) {
    const TToken& t = ATokens[i];
    if (t.Kind != TToken::tkName) continue;
    TExprWord* w = WordsList.Find(t.Text);
    // A word generated by an earlier formula does not count as known: this formula has to assign
    // to it too.
    if (w && !IsGenerated(w)) continue;
    if (!w && i + 1 < ATokens.size() && ATokens[i + 1].Text == "(")
      throw EParserException(t.Text + " is an unknown function");
    if (!assigned(t.Text))
      throw EParserException("Unknown name " + t.Text + " in expression " + std::string(AnExpression));
  }
}

void TExpressionParser::Tokenize(std::string_view AnExpression, TExprCollection& ATokens) {
  // Quoted strings are lowered along with the names, whereas the text of a string variable keeps
  // its case. A comparison between the two therefore matches lower case text only.
  const std::string lowered = LowerAscii(TrimControl(AnExpression));
  const std::vector<TToken> tokens = ReadTokens(lowered);
  // Runs before any word is created, so an unknown name leaves no trace in the vocabulary.
  if (!FGenerateVariables) CheckNames(tokens, AnExpression);
  for (const TToken& t : tokens) {
    switch (t.Kind) {
      case TToken::tkHexNumber: {
        // The number is named by its decimal text, which lets it pass as a whole number literal
        // after "^".
        std::string digits = std::to_string(ReadHexInt32(t.Text));
        ConstantsList.Append(new TDoubleConstant(digits, digits, FFormatSettings));
        break;
      }
      case TToken::tkNumber: ConstantsList.Append(new TDoubleConstant(t.Text, t.Text, FFormatSettings)); break;
      case TToken::tkString: ConstantsList.Append(new TStringConstant(t.Text)); break;
      case TToken::tkName: {
        TExprWord* w = WordsList.Find(t.Text);
        if (!w) {
          // Belongs to the vocabulary from now on and stays there even if compiling this formula
          // fails later.
          w = new TGeneratedVariable(t.Text, FFormatSettings);
          WordsList.Add(w);
        }
        ATokens.Append(w);
        // Skips the append below the switch, which is meant for the constant just created.
        continue;
      }
    }
    ATokens.Append(ConstantsList.Last());
  }
}

void TExpressionParser::PrepareTokens(TExprCollection& t) {
  t.Check();
  const char dec = DecimalSeparatorChar(FFormatSettings);
  for (int i = 0; i < t.Count(); ++i) {
    TExprWord* w = t[i];
    TExprWord* prev = i > 0 ? t[i - 1] : nullptr;
    // 1. A run of signs in front of an operand becomes one unary sign.
    if ((w->Name() == "-" || w->Name() == "+") &&
        (!prev || IsComma(prev) || IsLeft(prev) || (prev->IsOper() && prev->NFunctionArg() >= 2))) {
      // In "2--+3" the first sign follows an operand and stays a subtraction. The second follows
      // an operator, swallows the plus and becomes "-@", so the result is 2 - (-3) = 5.
      bool negative = w->Name() == "-";
      while (i + 1 < t.Count() && (t[i + 1]->Name() == "-" || t[i + 1]->Name() == "+")) {
        if (t[i + 1]->Name() == "-") negative = !negative;
        t.Delete(i + 1);
      }
      w = RequireWord(negative ? "-@" : "+@");
      t.SetItem(i, w);
    }
    // 2. A run of "not": an even count cancels out.
    if (w->Name() == "not" && (!prev || IsLeft(prev) || prev->IsOper())) {
      // "not not not a" becomes "not a", and "not not a" becomes "a".
      int n = 1;
      while (i + n < t.Count() && t[i + n]->Name() == "not") ++n;
      if (n % 2 == 0) {
        for (int k = 0; k < n; ++k) t.Delete(i);
        --i;  // look at the token that moved here, with the same predecessor
        continue;
      }
      for (int k = 1; k < n; ++k) t.Delete(i + 1);
    }
    // 3. Checks against the next token.
    TExprWord* next = i + 1 < t.Count() ? t[i + 1] : nullptr;
    // There is no implied multiplication: "2 a" is an error, and so are "2(a)" and "(a)2" below.
    if (w->isVariable() && next && next->isVariable())
      throw EParserException(w->Name() + " two space limited variables/constants");
    if (IsGenerated(w) && next && IsLeft(next)) throw EParserException(w->Name() + " is an unknown function");
    if (IsLeft(w) && (!next || IsRight(next))) throw EParserException("Empty brackets ()");
    if (IsRight(w) && next && IsLeft(next)) throw EParserException("Missing operand between )(");
    if (IsRight(w) && next && next->isVariable())
      throw EParserException("Missing operand between ) and constant/variable");
    if (w->isVariable() && next && IsLeft(next))
      throw EParserException("Missing operand between constant/variable and (");
    // 4. A power of a whole number literal is an integer power.
    if (w->Name() == "^" && next && typeid(*next) == typeid(TDoubleConstant) &&
        (dec == '\0' || next->Name().find(dec) == std::string::npos)) {
      double e = static_cast<TDoubleConstant*>(next)->Value;
      // "x^2" turns into the integer power. With a decimal point "x^2.0" keeps the general one,
      // since its name contains the separator, while "x^1e3" has none and is converted. The exact
      // type test leaves out generated variables, which derive from the constant.
      if (std::isfinite(e) && e == std::trunc(e)) t.SetItem(i, RequireWord("^@"));
    }
  }
  // Two strings around an operator become one string comparison.
  for (int i = t.Count() - 3; i >= 0; --i) {
    if (t[i]->VarType() == TVarType::vtString && t[i + 2]->VarType() == TVarType::vtString) {
      auto op = std::make_unique<TLogicalStringOper>(t[i + 1]->Name(), t[i], t[i + 2]);
      // Released only after the list has taken it, so an exception in between does not leak the
      // word.
      ConstantsList.Append(op.get());
      TExprWord* w = op.release();
      t.Delete(i + 2);
      t.Delete(i + 1);
      t.SetItem(i, w);
    }
  }
}

std::unique_ptr<TExpressionParser::TExprNode> TExpressionParser::BuildTree(TExprCollection& t,
                                                                         std::string_view AnExpression,
                                                                         int ALevel) {
  // Bounds the recursion over nested brackets and operands; SetArg bounds the height of the tree.
  if (ALevel > kMaxDepth) throw EParserException("Expression is too deeply nested");
  auto sub = [&](int from, int to) {  // tokens [from, to)
    // A copy of the tokens, so removing brackets in the part leaves the caller's positions valid.
    // An empty part, as in "max(,1)", ends in a syntax error.
    TExprCollection part(to - from);
    for (int k = from; k < to; ++k) part.Append(t[k]);
    return BuildTree(part, AnExpression, ALevel + 1);
  };
  std::unique_ptr<TExprNode> previous;
  int start = 0;
  do {
    auto rec = std::make_unique<TExprNode>();
    int slot = 0;
    // Takes effect in the first round. Later rounds find no enclosing pair any more, so start
    // remains a valid index.
    t.EraseExtraBrackets();
    if (!previous && t.Count() == 1) {
      TExprWord* w = t[0];
      // Brackets and separators have no operation and cannot stand alone as an operand.
      if (!w->DoubleFunc()) SyntaxError(AnExpression);
      if (w->isVariable()) {
        rec->Cell = w->AsPointer();
        // A string has no value cell: it can only be compared with another string.
        if (!rec->Cell) throw EParserException(w->Name() + " is a string, not a number");
      }
      rec->Word = w;
      return rec;
    }
    // Finds the operator or function that starts this round; in later rounds that is the token at
    // which the last operand ended.
    const int op = t.NextOper(start);
    if (op >= t.Count()) SyntaxError(AnExpression);
    TExprWord* w = t[op];
    rec->Word = w;
    // What has been built so far becomes the left operand, which makes operators of equal
    // precedence group from the left: a - b - c is (a - b) - c.
    if (previous) rec->SetArg(slot++, std::move(previous));
    int pos;
    if (w->IsOper()) {
      if (op > start) rec->SetArg(slot++, sub(start, op));
      pos = op + 1;
    } else {
      // A function takes the operands inside its brackets; anything in front of it would be lost.
      if (op > start || slot > 0) SyntaxError(AnExpression);
      if (op + 1 >= t.Count() || !IsLeft(t[op + 1])) SyntaxError(AnExpression);
      // Separators split arguments at depth 1 only, so in "max(a, min(b, c))" the one inside min
      // is left for the recursive call.
      int depth = 0, close = -1, partStart = op + 2;
      for (int k = op + 1; k < t.Count(); ++k) {
        if (IsLeft(t[k])) ++depth;
        else if (IsRight(t[k]) && --depth == 0) {
          close = k;
          break;
        } else if (depth == 1 && IsComma(t[k])) {
          rec->SetArg(slot++, sub(partStart, k));
          partStart = k + 1;
        }
      }
      if (close < 0) SyntaxError(AnExpression);
      rec->SetArg(slot++, sub(partStart, close));
      pos = close + 1;
    }
    // The right operand reaches up to the next operator that binds no tighter.
    const int prec = PrecOf(w);
    // In "a - b * c" the "*" (30) binds tighter than "-" (40), so the search goes on and the right
    // operand is "b * c". The unary sign has 10 and "^" has 20, so "-2^2" is (-2)^2 = 4. Powers
    // group from the left as well.
    int end = pos;
    for (;;) {
      end = t.NextOper(end);
      if (end >= t.Count() || PrecOf(t[end]) >= prec) break;
      ++end;
    }
    // A postfix operator such as "!" has nothing behind it and gets no right operand.
    if (end > pos) rec->SetArg(slot++, sub(pos, end));
    previous = std::move(rec);
    start = end;
  } while (start < t.Count());
  return previous;
}

// Has to run before CheckAssignments and linking, which rely on the declared arguments being
// there. A missing argument is an error in either mode.
void TExpressionParser::CheckArgs(TExprNode& n) const {
  const int nargs = n.Word->NFunctionArg();
  for (int k = 0; k < 5; ++k) {
    auto& a = n.Args[static_cast<std::size_t>(k)];
    if (k < nargs) {
      if (!a) ArgumentCountError();
      CheckArgs(*a);
    } else if (a) {
      if (FFullArgsCheck) ArgumentCountError();
      a.reset();  // surplus arguments are ignored without the full check
    }
  }
}

void TExpressionParser::CheckAssignments(const TExprNode& n) const {
  if (IsAssignment(n.Word)) {
    // Present because ":=" declares two arguments and CheckArgs has passed.
    const TExprNode& target = *n.Args[0];
    if (!target.IsOperand()) throw EParserException("Assignment needs a variable on its left side");
    if (!IsAssignable(target.Word)) throw EParserException("Assignment to " + target.Word->Name() + " is not allowed");
  }
  for (const auto& a : n.Args)
    if (a) CheckAssignments(*a);
}

// Replaces the largest subtrees without variables or random functions by their value: x * (2 + 3)
// becomes x * 5. An error in such a part, like 1 div 0, is thus raised while compiling and not on
// evaluation.
void TExpressionParser::FoldConstants(TExprNode& n) {
  if (n.IsOperand()) return;
  if (CanVaryNode(n)) {
    for (auto& a : n.Args)
      if (a) FoldConstants(*a);
    return;
  }
  std::vector<TExpressionRec> chain;
  // A temporary chain, run once; its value is copied out before the records are gone.
  LinkTree(n, chain);
  for (TExpressionRec* r = &chain.front(); r; r = r->Next) r->Oper(r);
  const double value = chain.back().Res;
  std::unique_ptr<TDoubleConstant> c;
  // The kind is carried over, so that a folded comparison still reports a boolean result.
  if (n.Word->VarType() == TVarType::vtBoolean) c = std::make_unique<TBooleanConstant>("", value);
  else c = TDoubleConstant::CreateAsDouble("", value);
  n.Word = c.get();
  // With a cell the node is an operand from here on. The cell lies in the constant, which
  // ConstantsList owns and keeps until the expressions are cleared.
  n.Cell = &c->Value;
  for (auto& a : n.Args) a.reset();
  ConstantsList.Append(c.release());
}

void TExpressionParser::CompileExpression(std::string_view AnExpression) {
  // Marks where this formula's constants begin, so that a failure can take back exactly those.
  const int constantsBefore = ConstantsList.Count();
  try {
    TExprCollection tokens;
    Tokenize(AnExpression, tokens);
    PrepareTokens(tokens);
    std::unique_ptr<TExprNode> root = BuildTree(tokens, AnExpression, 0);
    CheckArgs(*root);
    CheckAssignments(*root);
    if (FOptimize) FoldConstants(*root);
    auto e = std::make_unique<TCompiledExpression>();
    e->Text = std::string(AnExpression);
    LinkTree(*root, e->Records);
    // Last step, so a failed formula never appears in the list. The records stay in place, as just
    // the owning pointer moves.
    FExpressions.push_back(std::move(e));
  } catch (...) {
    // Constants made for the failed text are referred to by nothing.
    while (ConstantsList.Count() > constantsBefore) ConstantsList.AtFree(ConstantsList.Count() - 1);
    throw;
  }
}

int TExpressionParser::AddExpression(std::string_view AnExpression) {
  if (AnExpression.empty()) {
    // An empty text is no error: it deselects the current expression, and the index -1 is accepted
    // by GetResults, which answers NaN.
    FCurrentIndex = -1;
    FCurrent = nullptr;
    return -1;
  }
  // Comes before the search because the variables may have been cleared since the same text was
  // compiled, and before compiling because the names must be known by then.
  if (FAutoDefineVariables) DefineAllVariables(AnExpression);
  for (std::size_t i = 0; i < FExpressions.size(); ++i) {
    if (SameTextAscii(FExpressions[i]->Text, AnExpression)) {
      FCurrentIndex = static_cast<int>(i);
      FCurrent = FExpressions[i].get();
      return FCurrentIndex;
    }
  }
  CompileExpression(AnExpression);
  FCurrentIndex = static_cast<int>(FExpressions.size()) - 1;
  FCurrent = FExpressions.back().get();
  return FCurrentIndex;
}

// Repeated calls with the same text compile once and then only run the chain.
double TExpressionParser::Evaluate(std::string_view AnExpression) {
  if (AddExpression(AnExpression) < 0) return kNaN;
  return EvaluateCurrent();
}

double TExpressionParser::EvaluateCurrent() { return FCurrent ? FCurrent->Evaluate() : kNaN; }

TExpressionParser::TCompiledExpression& TExpressionParser::ExpressionAt(int AIndex) const {
  if (AIndex < 0 || static_cast<std::size_t>(AIndex) >= FExpressions.size()) ListIndexError(AIndex);
  return *FExpressions[static_cast<std::size_t>(AIndex)];
}

// Also makes the expression the current one for EvaluateCurrent. A negative index yields NaN; one
// past the end raises out_of_range.
double TExpressionParser::GetResults(int AIndex) {
  if (AIndex < 0) return kNaN;
  FCurrent = &ExpressionAt(AIndex);
  FCurrentIndex = AIndex;
  return FCurrent->Evaluate();
}

bool TExpressionParser::IsBooleanResult(int AIndex) const {
  if (AIndex < 0) return false;
  const TCompiledExpression& e = ExpressionAt(AIndex);
  // Decided by the word of the last record, the root of the formula, without evaluating anything.
  return !e.Records.empty() && e.Records.back().ExprWord &&
         e.Records.back().ExprWord->VarType() == TVarType::vtBoolean;
}

bool TExpressionParser::GetAsBoolean(int AIndex) {
  const double v = GetResults(AIndex);
  if (!IsBooleanResult(AIndex)) throw EParserException("Expression is not boolean");
  // Anything at least 0.1 away from zero is true, since the logic operations may yield numbers
  // other than 1.
  return !(v > -0.1 && v < 0.1);
}

std::string TExpressionParser::GetAsString(int AIndex) {
  const double v = GetResults(AIndex);
  if (IsBooleanResult(AIndex)) {
    // A boolean result near neither 0 nor 1 is written as a number: "6 or 1" gives 7.
    if (v > -0.1 && v < 0.1) return "False";
    if (v > 0.9 && v < 1.1) return "True";
  }
  // "%.10g" with the program's format settings.
  return core::FormatGeneral(v, core::GetFormatSettings(), 10);
}

std::string TExpressionParser::GetAsHexadecimal(int AIndex) {
  // Negative values appear as 64-bit two's complement, so -1 is written as sixteen F. NaN and
  // values outside the range raise EMathError.
  const auto v = static_cast<std::uint64_t>(RoundToInt64(GetResults(AIndex)));
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::string s(1, FHexChar);
  for (char* p = buf; p != res.ptr; ++p) s += (*p >= 'a' && *p <= 'f') ? static_cast<char>(*p - 'a' + 'A') : *p;
  return s;
}

std::string TExpressionParser::GetExpression(int AIndex) const { return ExpressionAt(AIndex).Text; }

int TExpressionParser::GetExprSize(int AIndex) const {
  if (AIndex < 0) return 0;
  int n = 0;
  // Copy records are left out, so a lone variable or a fully folded formula has size 0, and a + b
  // * 2 has size 2.
  for (const TExpressionRec& r : ExpressionAt(AIndex).Records)
    if (r.ExprWord && !r.ExprWord->isVariable()) ++n;
  return n;
}

void TExpressionParser::GetGeneratedVars(std::vector<TExprWord*>& AList) const {
  // Fills the list anew. The words still belong to the vocabulary, and a pointer is no longer
  // valid once its word has been replaced and freed.
  AList.clear();
  for (TExprWord* w : WordsList)
    if (typeid(*w) == typeid(TGeneratedVariable)) AList.push_back(w);
}

// The records are dropped first, as they point into the constants and retired words freed below.
// Words of the vocabulary stay. With automatic definition on, a name used again afterwards gets a
// new cell starting at 0, because its entry in FVariables is gone.
void TExpressionParser::ClearExpressions() {
  FExpressions.clear();
  FCurrentIndex = -1;
  FCurrent = nullptr;
  FVariables.Clear();
  // Nothing refers to the constants and the retired words any more.
  ConstantsList.FreeAll();
  FRetiredWords.FreeAll();
}

}  // namespace model
