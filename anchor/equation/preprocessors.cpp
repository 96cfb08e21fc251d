/*
 * Rewrites formula text through ordered lists of patterns. The constructors fill the lists through
 * AddSimplePair and AddRegexPair, which compile each pair at once; Preprocess then checks the
 * encoding, sets the text blocks aside and runs the pieces between them through the compiled
 * pairs. Each pair sees the result of the ones before it, so the order of the Add calls is part of
 * the behaviour.
 */
#include "anchor/equation/preprocessors.h"

#include <stdexcept>

#include "anchor/equation/regex.h"

namespace anchor::equation {

// Patterns are compiled case-sensitive, which keeps "\Gamma" and "\gamma" apart.
struct TEquationPreprocessor::TCompiledPair {
  TRegex Pattern;
  std::string Replacement;
  TCompiledPair(std::string_view aPattern, std::string aReplacement)
      : Pattern(aPattern, true), Replacement(std::move(aReplacement)) {}
};

namespace {

// The text blocks that the preprocessors leave alone; '\Text{...}' counts too.
const TRegex& TextBlockPattern() {
  static const TRegex pattern("\\\\text{[^}]*}", false);
  return pattern;
}

// Reads left to right in pairs: "\\{" becomes "\{", while a single backslash, as in "\left(",
// passes unchanged.
std::string UndoubleBackslashes(std::string_view aText) {
  std::string result;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    result += aText[i];
    if (aText[i] == '\\' && i + 1 < aText.size() && aText[i + 1] == '\\') ++i;
  }
  return result;
}

}  // namespace

// Constructor and destructor are defined here because deleting a TCompiledPair through unique_ptr
// needs the complete type, which the header only declares.
TEquationPreprocessor::TEquationPreprocessor() = default;
TEquationPreprocessor::~TEquationPreprocessor() = default;

// Only the first character of aKey is escaped, and it must not be a letter or digit; the rest is
// read as pattern syntax, so it must hold no metacharacters. There is no word boundary: a key that
// begins with another key has to be added before it.
void TEquationPreprocessor::AddSimplePair(std::string aKey, std::string aReplacement) {
  // The backslash before the key's first character makes that character literal.
  const std::string pattern = "(?<!\\\\)\\" + aKey;
  // Simple pairs are applied before the regular-expression pairs, so they sit in front.
  const auto simpleCount = static_cast<std::ptrdiff_t>(FSimpleReplaceList.size());
  // The number of simple pairs marks where they end in FCompiled, so both lists have to grow
  // together.
  FCompiled.insert(FCompiled.begin() + simpleCount, std::make_unique<TCompiledPair>(pattern, aReplacement));
  FSimpleReplaceList.emplace_back(std::move(aKey), std::move(aReplacement));
}

void TEquationPreprocessor::AddRegexPair(std::string aPattern, std::string aReplacement) {
  FCompiled.push_back(std::make_unique<TCompiledPair>(aPattern, UndoubleBackslashes(aReplacement)));
  FRegexReplaceList.emplace_back(std::move(aPattern), std::move(aReplacement));
}

std::string TEquationPreprocessor::Preprocess(std::string_view aFormula) const {
  if (aFormula.empty()) return {};
  // The regex layer skips PCRE2's own UTF check, so invalid text has to be stopped here.
  if (FirstInvalidUtf8(aFormula) != std::string_view::npos)
    throw std::invalid_argument("The formula is not valid UTF-8 text.");
  auto process = [this](std::string_view aPiece) {
    std::string piece(aPiece);
    for (const auto& pair : FCompiled) piece = pair->Pattern.ReplaceAll(piece, pair->Replacement);
    return piece;
  };
  return MapOutsideTextBlocks(aFormula, process);
}

std::string MapOutsideTextBlocks(std::string_view aFormula,
                                 const std::function<std::string(std::string_view)>& aProcess) {
  std::string result;
  std::size_t pieceStart = 0;
  while (true) {
    const auto block = TextBlockPattern().Find(aFormula, pieceStart);
    if (!block) break;
    // For "a-\text{b-c}-d" aProcess gets "a-" and later "-d". A formula that starts with a block
    // makes it receive an empty piece.
    result += aProcess(aFormula.substr(pieceStart, block->first - pieceStart));
    result += aFormula.substr(block->first, block->second);
    pieceStart = block->first + block->second;
  }
  result += aProcess(aFormula.substr(pieceStart));
  return result;
}

TStandardPreprocessor::TStandardPreprocessor() {
  // "*" and "-" lie outside the Unicode class Sm, while U+2219 and U+2212 belong to it, and that
  // class is what the operation literal's pattern matches.
  static const char* const kPairs[][2] = {
      {"*", "\u2219"},          {"-", "\u2212"},           {"\\alpha", "\u03B1"},   {"\\beta", "\u03B2"},
      {"\\gamma", "\u03B3"},    {"\\delta", "\u03B4"},     {"\\epsilon", "\u03F5"}, {"\\varepsilon", "\u03B5"},
      {"\\zeta", "\u03B6"},     {"\\eta", "\u03B7"},       {"\\theta", "\u03B8"},   {"\\iota", "\u03B9"},
      {"\\kappa", "\u03BA"},    {"\\lambda", "\u03BB"},    {"\\mu", "\u03BC"},      {"\\nu", "\u03BD"},
      {"\\xi", "\u03BE"},       {"\\omikron", "\u03BF"},   {"\\pi", "\u03C0"},      {"\\rho", "\u03C1"},
      {"\\varsigma", "\u03C2"}, {"\\sigma", "\u03C3"},     {"\\tau", "\u03C4"},     {"\\upsilon", "\u03C5"},
      {"\\phi", "\u03D5"},      {"\\varphi", "\u03C6"},    {"\\chi", "\u03C7"},     {"\\psi", "\u03C8"},
      {"\\omega", "\u03C9"},    {"\\vartheta", "\u03D1"},  {"\\varpi", "\u03D6"},   {"\\varrho", "\u03F1"},
      {"\\Gamma", "\u0393"},    {"\\Lambda", "\u039B"},    {"\\Sigma", "\u03A3"},   {"\\Delta", "\u0394"},
      {"\\Phi", "\u03A6"},      {"\\Pi", "\u03A0"},        {"\\Theta", "\u0398"},   {"\\Omega", "\u03A9"},
      {"\\Psi", "\u03A8"},      {"\\Upsilon", "\u03A5"},   {"\\Xi", "\u039E"},
  };
  for (const auto& pair : kPairs) AddSimplePair(pair[0], pair[1]);
}

TLooseSyntaxPreprocessor::TLooseSyntaxPreprocessor() {
  AddSimplePair("/", "\\over");
  // Takes in the white space before the bracket, so "2 (" becomes "2\left("; "\(" and an existing
  // "\left(" stay as they are.
  AddRegexPair("((?<!(\\\\))(?<!(\\\\left))[\\s]*\\()", "\\left(");
  AddRegexPair("((?<!(\\\\))(?<!(\\\\right))[\\s]*\\))", "\\right)");
  AddRegexPair("((?<!(\\\\))(?<!(\\\\left))[\\s]*\\\\\\{)", "\\left\\{");
  AddRegexPair("((?<!(\\\\))(?<!(\\\\right))[\\s]*\\\\\\})", "\\right\\}");
  // Has to come after the brace rules above: they skip "\\{" because of its doubled backslash, and
  // here it shrinks to "\{". Run earlier, its result would be turned into "\left\{".
  AddRegexPair("\\\\\\\\\\{", "\\\\{");
  AddRegexPair("\\\\\\\\\\}", "\\\\}");
}

const TStandardPreprocessor& StandardPreprocessor() {
  static const TStandardPreprocessor instance;
  return instance;
}

const TLooseSyntaxPreprocessor& LooseSyntaxPreprocessor() {
  static const TLooseSyntaxPreprocessor instance;
  return instance;
}

}  // namespace anchor::equation
