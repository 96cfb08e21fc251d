#pragma once
// Expression words: the tokens of the formula parser, and the record of one compiled operation.
//
// Every word is one token kind: a number or string constant, a variable, a function or
// operator, a bracket or the argument separator. Words that are operands (constants and
// variables) execute the copy operation, reading their value cell through the record's first
// argument.

#include "core/base/enums.h"
#include "core/base/errors.h"
#include "core/format/number_format.h"
#include "model/formula/o_objects.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

SUITE_ENUM(TVarType, vtDouble, vtBoolean, vtString, vtLeftBracket, vtRightBracket, vtComma)
SUITE_ENUM(TOper, op_eq, op_gt, op_lt, op_ge, op_le, op_in)

/// Every error of the parser.
class EParserException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An evaluation that has no result: a value that cannot be rounded to an integer, an integer
/// division by zero.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TExpressionRec;
using PExpressionRec = TExpressionRec*;
using PDouble = double*;
using PString = std::string*;
/// The operation of a word: reads the record's arguments, writes its Res.
using TDoubleFunc = void (*)(TExpressionRec*);

/// The copy operation of constants and variables: Res becomes the value of the first argument.
void DoubleFuncCopy(TExpressionRec* Rec);

/// Reads a number written with the given decimal separator (no thousands separators);
/// raises core::EConvertError when the text is not a number.
double StrToFloatFS(std::string_view AValue, const core::TFormatSettings& aFormatSettings);

/// The decimal separator of the settings (process-wide when zero) as the byte formulas use;
/// the zero character when it is not ASCII, so it matches nothing.
char DecimalSeparatorChar(const core::TFormatSettings& aFormatSettings);

/// ASCII A to Z lowered; other characters unchanged.
std::string LowerAscii(std::string_view s);

class TExprWord {
 public:
  TExprWord(std::string_view AName, TDoubleFunc ADoubleFunc);
  TExprWord(const TExprWord&) = delete;
  TExprWord& operator=(const TExprWord&) = delete;
  virtual ~TExprWord() = default;

  const std::string& Name() const { return FName; }
  TDoubleFunc DoubleFunc() const { return FDoubleFunc; }

  virtual bool IsOper() const { return false; }
  virtual std::string AsString() const { return {}; }
  virtual bool CanVary() const { return false; }
  virtual TVarType VarType() const { return TVarType::vtDouble; }
  virtual int NFunctionArg() const { return 0; }
  virtual PDouble AsPointer() { return nullptr; }

  /// An operand: its value lies in a cell (constants as much as variables).
  bool isVariable() const { return FDoubleFunc == &DoubleFuncCopy; }

  /// A word every parser's vocabulary holds the same (the brackets, pi, the functions and
  /// operators): made once for the process, never changed, and freed by no parser.
  bool IsShared() const { return FShared; }
  void MarkShared() { FShared = true; }

 private:
  std::string FName;
  TDoubleFunc FDoubleFunc;
  bool FShared = false;
};

class TDoubleConstant : public TExprWord {
 public:
  /// Value is AValue read with the given format; an empty AValue yields NaN.
  TDoubleConstant(std::string_view AName, std::string_view AValue, const core::TFormatSettings& aFormatSettings);
  static std::unique_ptr<TDoubleConstant> CreateAsDouble(std::string_view AName, double AValue);

  PDouble AsPointer() override { return &Value; }

  double Value;

 protected:
  TDoubleConstant(std::string_view AName, double AValue);
};

class TBooleanConstant : public TDoubleConstant {
 public:
  TBooleanConstant(std::string_view AName, double AValue) : TDoubleConstant(AName, AValue) {}
  TVarType VarType() const override { return TVarType::vtBoolean; }
};

/// A name the parser met without knowing it; NaN until an assignment writes it.
class TGeneratedVariable : public TDoubleConstant {
 public:
  TGeneratedVariable(std::string_view AName, const core::TFormatSettings& aFormatSettings);
  std::string AsString() const override { return FAsString; }
  TVarType VarType() const override { return FVarType; }
  bool CanVary() const override { return true; }

  void SetAsString(std::string v) { FAsString = std::move(v); }
  void SetVarType(TVarType v) { FVarType = v; }

 private:
  std::string FAsString;
  TVarType FVarType = TVarType::vtDouble;
};

/// A variable on a Double cell. The cell belongs to the caller and must outlive every
/// evaluation that reads it, unless the word keeps it alive itself (AOwnCell): then it is one of
/// the parser's own variables, which a formula may assign to.
class TDoubleVariable : public TExprWord {
 public:
  TDoubleVariable(std::string_view AName, PDouble AValue, std::shared_ptr<double> AOwnCell = nullptr);
  PDouble AsPointer() override { return FValue; }
  bool CanVary() const override { return true; }
  bool OwnsCell() const { return FOwnCell != nullptr && FOwnCell.get() == FValue; }

 private:
  PDouble FValue;
  std::shared_ptr<double> FOwnCell;
};

class TStringConstant : public TExprWord {
 public:
  explicit TStringConstant(std::string_view AValue);
  std::string AsString() const override { return FValue; }
  TVarType VarType() const override { return TVarType::vtString; }

 private:
  std::string FValue;
};

class TStringVariable : public TExprWord {
 public:
  TStringVariable(std::string_view AName, PString AValue);
  std::string AsString() const override;
  bool CanVary() const override { return true; }
  TVarType VarType() const override { return TVarType::vtString; }

 private:
  PString FValue;
};

class TLeftBracket : public TExprWord {
 public:
  explicit TLeftBracket(std::string_view AName) : TExprWord(AName, nullptr) {}
  TVarType VarType() const override { return TVarType::vtLeftBracket; }
};

class TRightBracket : public TExprWord {
 public:
  explicit TRightBracket(std::string_view AName) : TExprWord(AName, nullptr) {}
  TVarType VarType() const override { return TVarType::vtRightBracket; }
};

class TComma : public TExprWord {
 public:
  explicit TComma(std::string_view AName) : TExprWord(AName, nullptr) {}
  TVarType VarType() const override { return TVarType::vtComma; }
};

class TFunction : public TExprWord {
 public:
  /// CreateOper; with AIsOper false and AOperPrec 0 it is Create. More than five arguments
  /// raise "Too many arguments".
  TFunction(std::string_view AName, TDoubleFunc ADoubleFunc, int ANFunctionArg, bool AIsOper = false,
            int AOperPrec = 0);
  bool IsOper() const override { return FIsOper; }
  int NFunctionArg() const override { return FNFunctionArg; }
  int OperPrec() const { return FOperPrec; }

 private:
  bool FIsOper;
  int FOperPrec;
  int FNFunctionArg;
};

/// A function whose value changes between evaluations (random numbers).
class TVaryingFunction : public TFunction {
 public:
  using TFunction::TFunction;
  bool CanVary() const override { return true; }
};

/// Comparisons and logic.
class TBooleanFunction : public TFunction {
 public:
  using TFunction::TFunction;
  TVarType VarType() const override { return TVarType::vtBoolean; }
};

/// Comparison of two string words.
class TLogicalStringOper : public TExprWord {
 public:
  TLogicalStringOper(std::string_view AOper, TExprWord* ALeftArg, TExprWord* ARightArg);
  bool Evaluate() const;
  bool CanVary() const override;
  TVarType VarType() const override { return TVarType::vtBoolean; }

  TOper Oper() const { return FOper; }
  TExprWord* LeftArg() const { return FLeftArg; }
  TExprWord* RightArg() const { return FRightArg; }
  void SetLeftArg(TExprWord* w) { FLeftArg = w; }
  void SetRightArg(TExprWord* w) { FRightArg = w; }

 private:
  TOper FOper;
  TExprWord* FLeftArg;
  TExprWord* FRightArg;
};

/// A token list; the words belong to the parser's vocabulary or constant list.
class TExprCollection : public TNoOwnerCollection<TExprWord> {
 public:
  using TNoOwnerCollection<TExprWord>::TNoOwnerCollection;

  /// Raises "Unequal brackets" when left and right brackets do not balance.
  void Check() const;
  /// Removes, repeatedly, a pair of brackets that encloses the whole list.
  void EraseExtraBrackets();
  /// First index from IStart on outside all brackets opened from there whose word takes
  /// arguments; Count() when there is none.
  int NextOper(int IStart) const;
};

/// The parser's vocabulary, sorted by name without regard to letter case. It frees its words
/// except the shared ones.
class TExpressList : public TSortedCollection<TExprWord, std::string_view> {
 public:
  using TSortedCollection<TExprWord, std::string_view>::TSortedCollection;
  ~TExpressList() override { FreeAll(); }
  void FreeItem(TExprWord* Item) override {
    if (!Item->IsShared()) delete Item;
  }
  std::string_view KeyOf(TExprWord* Item) const override { return Item->Name(); }
  int Compare(const std::string_view& Key1, const std::string_view& Key2) const override;
  /// The order of the vocabulary: names compared without regard to ASCII letter case.
  static int CompareNames(std::string_view Key1, std::string_view Key2);
  /// The word of that name, or null.
  TExprWord* Find(std::string_view AName) const;
};

/// A named Double cell of the parser's automatically defined variables.
class TDoubleVar {
 public:
  explicit TDoubleVar(std::string_view varName);

  const std::string& Name() const { return FName; }
  PDouble PValue() const { return FPValue; }
  void SetPValue(PDouble p) { FPValue = p; }
  /// The value PValue points to; NaN while PValue is absent.
  double Value() const;
  /// Writes through PValue; nothing while it is absent.
  void SetValue(double v);
  /// The variable's own cell (shared, so a word bound to it can keep it alive).
  const std::shared_ptr<double>& OwnCell() const { return FOwnCell; }

 private:
  std::string FName;
  std::shared_ptr<double> FOwnCell;
  PDouble FPValue;
};

/// One compiled operation.
struct TExpressionRec {
  TDoubleFunc Oper = nullptr;
  PExpressionRec Next = nullptr;
  double Res = 0.0;
  TExprWord* ExprWord = nullptr;
  std::array<PDouble, 5> Args{};

  std::array<PDouble, 5>& ArgList() { return Args; }
};

}  // namespace model
