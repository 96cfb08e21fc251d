/*
 * Holds the words of the formula parser and the number reading behind them. A word pairs a lowered
 * name with an operation: constants and variables use DoubleFuncCopy, which reads a cell through
 * the record's first argument, while a string comparison keeps its two operand words and reads
 * their text on evaluation. The token list offers the bracket and operator searches by which an
 * expression is cut into operands. The vocabulary is ordered by CompareNames, so sorting and
 * lookup must both go through that one order.
 */
#include "model/formula/parse_class.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace model {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes are compared as unsigned, since with a signed char the bytes of a UTF-8 character
// would be negative and count as blanks.
std::string_view TrimControl(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Text between enclosing apostrophes, or the text itself when it is not enclosed.
std::string StripApostrophes(std::string_view s) {
  if (!s.empty() && s.front() == '\'' && s.back() == '\'') {
    // A lone apostrophe is both the first and the last character; without this case size() - 2
    // would wrap around.
    if (s.size() < 2) return {};
    return std::string(s.substr(1, s.size() - 2));
  }
  return std::string(s);
}

[[noreturn]] void NotAFloat(std::string_view text) {
  throw core::EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace

std::string LowerAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

char DecimalSeparatorChar(const core::TFormatSettings& aFormatSettings) {
  const char16_t c = core::ResolveFormatSettings(aFormatSettings).DecimalSeparator;
  return c < 0x80 ? static_cast<char>(c) : '\0';
}

double StrToFloatFS(std::string_view AValue, const core::TFormatSettings& aFormatSettings) {
  std::string_view s = TrimControl(AValue);
  const char dec = DecimalSeparatorChar(aFormatSettings);
  // Check the form first (sign, digits, separator, digits, exponent), then let from_chars,
  // which ignores the locale, convert the same text with a point.
  std::string normal;
  normal.reserve(s.size());
  std::size_t i = 0;
  bool negative = false;
  // from_chars takes no leading plus, so the sign stays out of the normal text and is applied at
  // the end. With a decimal comma, "-1,5e3" becomes "1.5e3" and then -1500.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) normal += s[i++], ++digits;
  if (i < s.size() && dec != '\0' && s[i] == dec) {
    normal += '.';
    ++i;
    while (i < s.size() && IsDigit(s[i])) normal += s[i++], ++digits;
  }
  // Digits of both sides count together: with a point as separator "5." and ".5" pass, a lone "."
  // does not.
  if (digits == 0) NotAFloat(AValue);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal += s[i++];
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) normal += s[i++], ++expDigits;
    if (expDigits == 0) NotAFloat(AValue);
  }
  if (i != s.size()) NotAFloat(AValue);
  double value = 0.0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  // A number beyond the Double range, such as 1e999, ends here too, with the same error as
  // malformed text.
  if (ec != std::errc() || end != normal.data() + normal.size()) NotAFloat(AValue);
  return negative ? -value : value;
}

// The address of this function also marks a word as an operand (isVariable), so a word with a
// value cell must use it and not an equal copy.
void DoubleFuncCopy(TExpressionRec* Rec) { Rec->Res = *Rec->Args[0]; }

// --- words ---

TExprWord::TExprWord(std::string_view AName, TDoubleFunc ADoubleFunc)
    : FName(LowerAscii(AName)), FDoubleFunc(ADoubleFunc) {}

TDoubleConstant::TDoubleConstant(std::string_view AName, double AValue)
    : TExprWord(AName, &DoubleFuncCopy), Value(AValue) {}

TDoubleConstant::TDoubleConstant(std::string_view AName, std::string_view AValue,
                                 const core::TFormatSettings& aFormatSettings)
    : TExprWord(AName, &DoubleFuncCopy),
      // All 64 bits set: the NaN the product data uses for "no value".
      Value(AValue.empty() ? std::bit_cast<double>(~std::uint64_t{0}) : StrToFloatFS(AValue, aFormatSettings)) {}

std::unique_ptr<TDoubleConstant> TDoubleConstant::CreateAsDouble(std::string_view AName, double AValue) {
  // make_unique has no access to the protected constructor, hence the plain new.
  return std::unique_ptr<TDoubleConstant>(new TDoubleConstant(AName, AValue));
}

TGeneratedVariable::TGeneratedVariable(std::string_view AName, const core::TFormatSettings& aFormatSettings)
    : TDoubleConstant(AName, std::string_view{}, aFormatSettings) {}

TDoubleVariable::TDoubleVariable(std::string_view AName, PDouble AValue, std::shared_ptr<double> AOwnCell)
    : TExprWord(AName, &DoubleFuncCopy), FValue(AValue), FOwnCell(std::move(AOwnCell)) {}

TStringConstant::TStringConstant(std::string_view AValue)
    : TExprWord(AValue, &DoubleFuncCopy), FValue(StripApostrophes(AValue)) {}

TStringVariable::TStringVariable(std::string_view AName, PString AValue)
    : TExprWord(AName, &DoubleFuncCopy), FValue(AValue) {}

// The text is read through the pointer at each call, so a change made by its owner shows in the
// next evaluation.
std::string TStringVariable::AsString() const { return FValue ? StripApostrophes(*FValue) : std::string(); }

TFunction::TFunction(std::string_view AName, TDoubleFunc ADoubleFunc, int ANFunctionArg, bool AIsOper,
                     int AOperPrec)
    : TExprWord(AName, ADoubleFunc), FIsOper(AIsOper), FOperPrec(AOperPrec), FNFunctionArg(ANFunctionArg) {
  // Five is the size of the argument array in TExpressionRec.
  if (ANFunctionArg > 5) throw EParserException("Too many arguments");
  if (ANFunctionArg < 0) throw std::invalid_argument("negative number of function arguments");
}

namespace {

// The operands do not come through Args but through the record's word, so ExprWord must be the
// comparison itself.
void DoubleFuncStringOper(TExpressionRec* Rec) {
  Rec->Res = static_cast<const TLogicalStringOper*>(Rec->ExprWord)->Evaluate() ? 1.0 : 0.0;
}

}  // namespace

TLogicalStringOper::TLogicalStringOper(std::string_view AOper, TExprWord* ALeftArg, TExprWord* ARightArg)
    : TExprWord(AOper, &DoubleFuncStringOper), FLeftArg(ALeftArg), FRightArg(ARightArg) {
  if (AOper == "=") FOper = TOper::op_eq;
  else if (AOper == ">") FOper = TOper::op_gt;
  else if (AOper == "<") FOper = TOper::op_lt;
  else if (AOper == ">=") FOper = TOper::op_ge;
  else if (AOper == "<=") FOper = TOper::op_le;
  else if (AOper == "in") FOper = TOper::op_in;
  else throw EParserException(std::string(AOper) + " is not a valid string operand");
}

bool TLogicalStringOper::CanVary() const { return FLeftArg->CanVary() || FRightArg->CanVary(); }

bool TLogicalStringOper::Evaluate() const {
  const std::string left = FLeftArg->AsString();
  const std::string right = FRightArg->AsString();
  // Compared by character codes, as unsigned bytes.
  const int c = left.compare(right);
  switch (FOper) {
    case TOper::op_eq: return c == 0;
    case TOper::op_gt: return c > 0;
    case TOper::op_lt: return c < 0;
    case TOper::op_ge: return c >= 0;
    case TOper::op_le: return c <= 0;
    case TOper::op_in: {
      std::string_view rest = right;
      for (;;) {
        std::size_t comma = rest.find(',');
        // For b in "a,b,c" the first item a differs, the rest becomes "b,c" and its first item
        // matches. Items are taken as they stand, blanks included. On the last item comma is npos
        // and substr yields the whole rest.
        if (rest.substr(0, comma) == left) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
      }
    }
  }
  return false;
}

// --- token list ---

void TExprCollection::Check() const {
  // The sum does not see order: ")(" passes here and is refused by PrepareTokens.
  int sum = 0;
  for (TExprWord* w : *this) {
    if (w->VarType() == TVarType::vtLeftBracket) ++sum;
    else if (w->VarType() == TVarType::vtRightBracket) --sum;
  }
  if (sum != 0) throw EParserException("Unequal brackets");
}

void TExprCollection::EraseExtraBrackets() {
  while (Count() >= 2 && FItems.front()->VarType() == TVarType::vtLeftBracket) {
    int depth = 1;
    std::size_t i = 1;
    for (; i < FItems.size(); ++i) {
      TVarType t = FItems[i]->VarType();
      if (t == TVarType::vtLeftBracket) ++depth;
      else if (t == TVarType::vtRightBracket) --depth;
      if (depth == 0) break;
    }
    // The opening bracket must close at the very last token. "(a)+(b)" reaches depth 0 at index 2
    // of 6 and stays; "((a))" loses two pairs.
    if (depth != 0 || i != FItems.size() - 1 || FItems.back()->VarType() != TVarType::vtRightBracket) return;
    FItems.pop_back();
    FItems.erase(FItems.begin());
  }
}

int TExprCollection::NextOper(int IStart) const {
  // Depth is relative to IStart, and the closing bracket of an outer pair may take it below zero,
  // which still counts as outside. Words without arguments, such as random or a finished string
  // comparison, are passed over like operands.
  int depth = 0;
  for (int i = std::max(IStart, 0); i < Count(); ++i) {
    TExprWord* w = FItems[static_cast<std::size_t>(i)];
    if (depth < 1 && w->NFunctionArg() > 0) return i;
    if (w->VarType() == TVarType::vtLeftBracket) ++depth;
    else if (w->VarType() == TVarType::vtRightBracket) --depth;
  }
  return Count();
}

// --- vocabulary ---

int TExpressList::Compare(const std::string_view& Key1, const std::string_view& Key2) const {
  return CompareNames(Key1, Key2);
}

int TExpressList::CompareNames(std::string_view Key1, std::string_view Key2) {
  // Folding to upper case decides the order too: the underscore (95) sorts after the letters (65
  // to 90).
  auto upper = [](char c) -> int {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? u - 'a' + 'A' : u;
  };
  const std::size_t n = std::min(Key1.size(), Key2.size());
  for (std::size_t i = 0; i < n; ++i) {
    int d = upper(Key1[i]) - upper(Key2[i]);
    if (d != 0) return d;
  }
  // A name that is the start of the other sorts first, as if ended by a zero character.
  if (Key1.size() == Key2.size()) return 0;
  // "max" against "max3" gives minus the code of "3", -51, so the shorter name comes first.
  return Key1.size() < Key2.size() ? -upper(Key2[n]) : upper(Key1[n]);
}

TExprWord* TExpressList::Find(std::string_view AName) const {
  int i;
  return Search(AName, i) ? FItems[static_cast<std::size_t>(i)] : nullptr;
}

// --- variables ---

TDoubleVar::TDoubleVar(std::string_view varName)
    : FName(varName), FOwnCell(std::make_shared<double>(0.0)), FPValue(FOwnCell.get()) {}

double TDoubleVar::Value() const { return FPValue ? *FPValue : std::numeric_limits<double>::quiet_NaN(); }

// The write goes to the cell PValue points to now, which after SetPValue need not be FOwnCell.
void TDoubleVar::SetValue(double v) {
  if (FPValue) *FPValue = v;
}

}  // namespace model
