#pragma once
// Rewriting of a formula before it is parsed: the standard preprocessor maps "*", "-" and the
// names of Greek letters onto the characters the parser understands; the loose-syntax
// preprocessor turns "/" into "\over" and plain parentheses and escaped braces into large
// delimiters. Text inside "\text{...}" is never rewritten.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace anchor::equation {

class TRegex;

class IEquationPreprocessor {
 public:
  virtual ~IEquationPreprocessor() = default;
  virtual std::string Preprocess(std::string_view aFormula) const = 0;
};

class TEquationPreprocessor : public IEquationPreprocessor {
 public:
  using TStringPair = std::pair<std::string, std::string>;

  TEquationPreprocessor();
  ~TEquationPreprocessor() override;

  /// Pure function of the two lists and the input. std::invalid_argument for a text that is
  /// not valid UTF-8.
  std::string Preprocess(std::string_view aFormula) const override;

  const std::vector<TStringPair>& SimpleReplaceList() const { return FSimpleReplaceList; }
  const std::vector<TStringPair>& RegexReplaceList() const { return FRegexReplaceList; }

 protected:
  /// Simple pair: aKey is plain text; a match that follows a backslash is left alone.
  void AddSimplePair(std::string aKey, std::string aReplacement);
  /// Regular-expression pair; a doubled backslash in aReplacement stands for one backslash.
  void AddRegexPair(std::string aPattern, std::string aReplacement);

 private:
  struct TCompiledPair;
  std::vector<TStringPair> FSimpleReplaceList;
  std::vector<TStringPair> FRegexReplaceList;
  std::vector<std::unique_ptr<TCompiledPair>> FCompiled;  // simple pairs first, then the others
};

class TStandardPreprocessor : public TEquationPreprocessor {
 public:
  TStandardPreprocessor();
};

class TLooseSyntaxPreprocessor : public TEquationPreprocessor {
 public:
  TLooseSyntaxPreprocessor();
};

/// aFormula with every piece outside the "\text{...}" blocks passed through aProcess; the
/// blocks stay as they stand. aFormula must be valid UTF-8.
std::string MapOutsideTextBlocks(std::string_view aFormula,
                                 const std::function<std::string(std::string_view)>& aProcess);

/// Process-wide instances (the lists never change, each pattern is compiled once).
const TStandardPreprocessor& StandardPreprocessor();
const TLooseSyntaxPreprocessor& LooseSyntaxPreprocessor();

}  // namespace anchor::equation
