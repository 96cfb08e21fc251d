#pragma once
// The expression parser of the product formulas.
//
// A formula text is compiled once into a chain of operation records and kept under its text;
// evaluating walks the chain without allocating, reading operands through pointers into their
// cells, so a caller can change its Double cells and evaluate again without compiling.
//
// Ownership: the vocabulary (WordsList) owns its words, except the fixed ones every vocabulary
// shares (brackets, pi, functions and operators: made once, never changed, kept for the
// process), ConstantsList the constants and string comparisons made while compiling; both live
// at least as long as a chain that refers to them.
// A word taken out of the vocabulary while a chain still refers to it (redefinition of a name to
// a word without a cell, ReplaceFunction without a replacement, rebuilding the vocabulary) is
// kept until the chains are cleared. Cells of variables the caller defines stay the caller's.

#include "model/formula/parse_class.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace model {

/// Variables created by the automatic definition, by name (letter case counts).
class TVariablesList {
 public:
  /// Stores the variable under its name, replacing an entry of the same name.
  void Add(std::unique_ptr<TDoubleVar> doubleVar);
  TDoubleVar* GetVariable(std::string_view variableName) const;
  /// NaN for an absent name.
  double GetVariableValue(std::string_view variableName) const;
  /// Creates the variable (with its own cell) when absent, then writes its value.
  void SetVariableValue(std::string_view variableName, double value);
  int Count() const { return static_cast<int>(FItems.size()); }
  void Clear() { FItems.clear(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<TDoubleVar>> FItems;
};

class TExpressionParser {
 public:
  TExpressionParser();
  /// Sets automatic definition without defining anything yet.
  explicit TExpressionParser(bool AutodefineVariables);
  TExpressionParser(const TExpressionParser&) = delete;
  TExpressionParser& operator=(const TExpressionParser&) = delete;
  virtual ~TExpressionParser();

  /// Binds AVarName to the caller's cell, which must outlive every evaluation that reads it.
  void DefineVariable(std::string_view AVarName, PDouble AValue);
  void DefineStringVariable(std::string_view AVarName, PString AValue);
  void DefineFunction(std::string_view AFunctName, TDoubleFunc AFuncAddress, int NArguments);
  /// Replaces the word OldName by AFunction in the compiled expressions and in the vocabulary;
  /// without AFunction the name leaves the vocabulary.
  void ReplaceFunction(std::string_view OldName, std::unique_ptr<TExprWord> AFunction);
  /// Defines every name of AnExpression that is not written as a function call as a variable
  /// on a cell of its own (see Variables).
  void DefineAllVariables(std::string_view AnExpression);

  /// Compiles AnExpression (or finds it compiled already, letter case ignored), makes it
  /// current and returns its index; -1 for an empty text.
  int AddExpression(std::string_view AnExpression);
  double Evaluate(std::string_view AnExpression);
  double EvaluateCurrent();
  double GetResults(int AIndex);
  bool GetAsBoolean(int AIndex);
  std::string GetAsString(int AIndex);
  std::string GetAsHexadecimal(int AIndex);
  std::string GetExpression(int AIndex) const;
  int GetExprSize(int AIndex) const;
  /// Empties AList, then appends every generated variable of the vocabulary in vocabulary order.
  void GetGeneratedVars(std::vector<TExprWord*>& AList) const;
  /// Frees every compiled expression and the constants made for them; the vocabulary stays.
  void ClearExpressions();

  const core::TFormatSettings& FormatSettings() const { return FFormatSettings; }
  /// A zero decimal separator stands for the process-wide settings.
  void SetFormatSettings(const core::TFormatSettings& v) { FFormatSettings = v; }
  char HexChar() const { return FHexChar; }
  void SetHexChar(char v) { FHexChar = v; }
  char ArgSeparator() const { return FArgSeparator; }
  /// Stores the separator and rebuilds the vocabulary (defined variables and functions are lost).
  void SetArgSeparator(char v);
  int CurrentIndex() const { return FCurrentIndex; }
  bool Optimize() const { return FOptimize; }
  void SetOptimize(bool v) { FOptimize = v; }
  bool AutoDefineVariables() const { return FAutoDefineVariables; }
  void SetAutoDefineVariables(bool v);
  bool FullArgsCheck() const { return FFullArgsCheck; }
  void SetFullArgsCheck(bool v) { FFullArgsCheck = v; }
  /// When false, a name outside the vocabulary is an error instead of a new generated variable,
  /// except as the target of an assignment in the same formula; a generated variable left by an
  /// earlier formula is then usable only in a formula that assigns it.
  bool GenerateVariables() const { return FGenerateVariables; }
  void SetGenerateVariables(bool v) { FGenerateVariables = v; }
  TVariablesList& Variables() { return FVariables; }
  const TVariablesList& Variables() const { return FVariables; }

 protected:
  /// Rebuilds the vocabulary: brackets, separator, pi, the functions and operators.
  virtual void FillWords();
  /// Adds a word to the vocabulary, replacing the word of the same name everywhere.
  void ReplaceWord(std::unique_ptr<TExprWord> ANewWord);

  TExpressList WordsList{30};
  TOCollection<TExprWord> ConstantsList{10};

 private:
  struct TCompiledExpression;
  struct TExprNode;
  struct TToken;

  void CompileExpression(std::string_view AnExpression);
  void Tokenize(std::string_view AnExpression, TExprCollection& ATokens);
  std::vector<TToken> ReadTokens(std::string_view ALowered) const;
  void CheckNames(const std::vector<TToken>& ATokens, std::string_view AnExpression) const;
  void PrepareTokens(TExprCollection& ATokens);
  std::unique_ptr<TExprNode> BuildTree(TExprCollection& ATokens, std::string_view AnExpression, int ALevel);
  void CheckArgs(TExprNode& ANode) const;
  void CheckAssignments(const TExprNode& ANode) const;
  void FoldConstants(TExprNode& ANode);
  void DefineVariableCell(std::string_view AVarName, PDouble AValue, const std::shared_ptr<double>& AOwnCell);
  TExprWord* RequireWord(std::string_view AName) const;
  bool IsBooleanResult(int AIndex) const;
  /// Points the compiled expressions at ANew instead of AOld; true when something still has to
  /// refer to AOld.
  bool ReplaceInExpressions(TExprWord* AOld, TExprWord* ANew);
  void CheckReplaceable(TExprWord* AOld, TExprWord* ANew) const;
  void DisposeWord(TExprWord* AWord, bool AStillUsed);
  TCompiledExpression& ExpressionAt(int AIndex) const;

  char FHexChar = '$';
  char FArgSeparator = ';';
  bool FOptimize = true;
  TOCollection<TExprWord> FRetiredWords;
  std::vector<std::unique_ptr<TCompiledExpression>> FExpressions;
  TCompiledExpression* FCurrent = nullptr;
  int FCurrentIndex = 0;
  // The decimal separator for reading numbers; the process-wide settings at construction.
  core::TFormatSettings FFormatSettings = core::GetFormatSettings();
  TVariablesList FVariables;
  bool FAutoDefineVariables = false;
  bool FFullArgsCheck = true;
  bool FGenerateVariables = true;
};

}  // namespace model
