/*
 * Defines the class descriptors of the literal tokens and the rules that read them from formula
 * text, space them and set their fonts. TLiteralToken::GetToken walks two fixed tables and returns
 * the first token that matches, so table order is part of the grammar. For spacing, a token is
 * handed its left neighbour and answers with a new space token parented to FParent, or null for no
 * gap. Each InitFontSettings calls its base class first and then adjusts FFont, so the most
 * derived class has the last word.
 */
#include "anchor/equation/literal_token_classes.h"

#include "anchor/equation/command_token_classes.h"

namespace anchor::equation {

namespace {

// Only the text literal is declared case-sensitive; the other patterns ignore case, so "\SIN"
// reads like "\sin".
constexpr bool kCaseless = false;
constexpr bool kCaseSensitive = true;
constexpr std::string_view kSpaceGroup = "Leerzeichen / Zwischenräume";

// The token left of an operator: the outer right token of the child before it when the
// operator stands at index 1 or later in aRightToken's parent's list, else what the operator's
// own parent answers.
TCustomToken* OperatorLeftNeighbour(const TCustomToken& aRightToken, TCustomToken* aOperator) {
  if (TCustomToken* parent = aRightToken.Parent()) {
    const std::ptrdiff_t index = parent->ChildList().IndexOf(aOperator);
    // With the children a, +, b the operator has index 1, and the child at index 0 answers. At
    // index 0 nothing stands before the operator in this list, hence the test for 1.
    if (index >= 1) return parent->ChildList()[static_cast<std::size_t>(index) - 1]->GetOuterRightToken();
  }
  return aOperator->Parent() ? aOperator->Parent()->GetOuterLeftToken(aOperator) : nullptr;
}

// Space classes match "\" followed by their editor caption.
std::string SpaceSymbol(std::string_view aEditorCaption) { return "^\\" + std::string(aEditorCaption); }

}  // namespace

// --- class descriptors -------------------------------------------------------------------

EQUATION_DEFINE_TOKEN_CLASS(TLiteralToken, {}, -1, kCaseless, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TSimpleLiteral, {}, -1, kCaseless, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TTextLiteral, "^{((\\\\}){1}|[^}])*}", -1, kCaseSensitive, &MakeToken<TTextLiteral>,
                            nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TMathFunctionLiteral, "^\\\\(sin|cos|tan|arctan)", -1, kCaseless,
                            &MakeToken<TMathFunctionLiteral>, nullptr, "Mathematische Funktionen")
EQUATION_DEFINE_TOKEN_CLASS(TSimpleGroupLiteral, {}, -1, kCaseless, &MakeToken<TSimpleGroupLiteral>, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TSimpleNumberLiteral, "^[0-9]+", -1, kCaseless, &MakeToken<TSimpleNumberLiteral>,
                            nullptr, "Zahlen")
EQUATION_DEFINE_TOKEN_CLASS(TSeparatorLiteral, "^[\\,\\.\\;\\:\\'\\´]", -1, kCaseless,
                            &MakeToken<TSeparatorLiteral>, nullptr, "Interpunktionszeichen")
EQUATION_DEFINE_TOKEN_CLASS(TSimpleCharLiteral, {}, -1, kCaseless, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TAsciiCharLiteral, "^([\\p{Latin}]|%)", -1, kCaseless, &MakeToken<TAsciiCharLiteral>,
                            nullptr, "Buchstaben (lateinisch)")
EQUATION_DEFINE_TOKEN_CLASS(TGreekCharLiteral, "^([\\p{Greek}]|%)", -1, kCaseless, &MakeToken<TGreekCharLiteral>,
                            nullptr, "Buchstaben (griechisch)")
EQUATION_DEFINE_TOKEN_CLASS(THanCharLiteral, "^([\\p{Han}]|%)", -1, kCaseless, &MakeToken<THanCharLiteral>,
                            nullptr, "Buchstaben (Chinesisch)")
EQUATION_DEFINE_TOKEN_CLASS(TCyrillicCharLiteral, "^([\\p{Cyrillic}]|%)", -1, kCaseless,
                            &MakeToken<TCyrillicCharLiteral>, nullptr, "Buchstaben (Kyrillisch)")
EQUATION_DEFINE_TOKEN_CLASS(TEscapedLiteral, "^\\\\.", -1, kCaseless, &MakeToken<TEscapedLiteral>, nullptr,
                            "Reservierte Zeichen")
EQUATION_DEFINE_TOKEN_CLASS(TCustomSpaceLiteral, {}, -1, kCaseless, nullptr, nullptr, kSpaceGroup)
EQUATION_DEFINE_TOKEN_CLASS(TLatexSpaceLiteral, {}, -1, kCaseless, nullptr, nullptr, kSpaceGroup)
EQUATION_DEFINE_TOKEN_CLASS(TOperationLiteral, "^[/\\p{Sm}·]", -1, kCaseless, &MakeToken<TOperationLiteral>,
                            nullptr, "Operationszeichen")

#define EQUATION_SPACE_CLASS(T, caption, hint)                                                        \
  EQUATION_DEFINE_TOKEN_CLASS(T, SpaceSymbol(caption), -1, kCaseless, &MakeToken<T>, nullptr, kSpaceGroup) \
  std::string_view T::GetEditorCaption() { return caption; }                                          \
  std::string_view T::GetEditorHinttext() { return hint; }

EQUATION_SPACE_CLASS(TThreeEighteenthSpaceToken, "\\,", "3/18 EN-Quad")
EQUATION_SPACE_CLASS(TFourEighteenthSpaceToken, "\\:", "4/18 EN-Quad")
EQUATION_SPACE_CLASS(TFiveEighteenthSpaceToken, "\\;", "5/18 EN-Quad")
EQUATION_SPACE_CLASS(TNegativeThreeEighteenthSpaceToken, "\\!", "-3/18 EN-Quad")
EQUATION_SPACE_CLASS(TQuadToken, "\\quad", "EN-Quad")
EQUATION_SPACE_CLASS(TQquadToken, "\\qquad", "2 * EN-Quad")
#undef EQUATION_SPACE_CLASS

std::span<const TTokenClass* const> SpaceTokenClasses() {
  static const TTokenClass* const table[] = {
      &TThreeEighteenthSpaceToken::Class(),         &TFourEighteenthSpaceToken::Class(),
      &TFiveEighteenthSpaceToken::Class(),          &TNegativeThreeEighteenthSpaceToken::Class(),
      &TQuadToken::Class(),                         &TQquadToken::Class(),
  };
  return table;
}

std::span<const TTokenClass* const> LiteralTokenClasses() {
  // Order decides ties: "%" is in the Latin, Greek, Han and Cyrillic patterns, and the Latin class
  // gets it because it stands first. TTextLiteral, TMathFunctionLiteral and TSimpleGroupLiteral
  // are not listed, so TLiteralToken::GetToken does not yield them.
  static const TTokenClass* const table[] = {
      &TSeparatorLiteral::Class(), &TOperationLiteral::Class(), &TSimpleNumberLiteral::Class(),
      &TAsciiCharLiteral::Class(), &TGreekCharLiteral::Class(), &TEscapedLiteral::Class(),
      &THanCharLiteral::Class(),   &TCyrillicCharLiteral::Class(),
  };
  return table;
}

std::unique_ptr<TCustomToken> TLiteralToken::GetToken(std::string_view aFormula, TCustomToken* aParent) {
  // Spaces go first because the escaped-literal pattern accepts a backslash with nearly any
  // character: tried earlier, it would take "\," as an escaped comma and cut "\quad" down to "\q".
  for (const auto table : {SpaceTokenClasses(), LiteralTokenClasses()})
    for (const TTokenClass* tokenClass : table)
      if (auto token = tokenClass->GetToken(aFormula, aParent)) return token;
  return nullptr;
}

// The backslash is a single byte, so dropping one byte leaves the character whole even when it is
// multi-byte: "\%" is drawn as "%". A text shorter than two bytes gives an empty caption.
std::string TEscapedLiteral::GetCaption() const { return Text().size() > 1 ? Text().substr(1) : std::string(); }

// --- automatic gaps ------------------------------------------------------------------------

std::unique_ptr<TCustomToken> TSimpleLiteral::GetGapToken(TCustomToken* aLeftToken) {
  // dynamic_cast of a null pointer yields null, so a null left token falls through to the base
  // rule.
  if (auto* op = dynamic_cast<TOperationLiteral*>(aLeftToken)) {
    // A sign at the start, or after another operator, keeps close to its operand.
    TCustomToken* opLeft = OperatorLeftNeighbour(*this, op);
    // In "a + b" the gap before "b" is 4/18, since "+" has "a" on its left. In "−b" opLeft is
    // null, and in "a · −b" it is "·", so "b" follows its sign without a gap.
    if (opLeft && !dynamic_cast<TOperationLiteral*>(opLeft)) return std::make_unique<TFourEighteenthSpaceToken>(FParent);
    return nullptr;
  }
  return TLiteralToken::GetGapToken(aLeftToken);
}

std::unique_ptr<TCustomToken> TSimpleCharLiteral::GetGapToken(TCustomToken* aLeftToken) {
  // TEscapedLiteral derives from TSimpleCharLiteral, so an escaped character on the left counts as
  // a letter here. "2a" and "ab" get 3/18, narrower than the 4/18 that the number rule gives "a2".
  if (dynamic_cast<TSimpleNumberLiteral*>(aLeftToken) || dynamic_cast<TSimpleCharLiteral*>(aLeftToken))
    return std::make_unique<TThreeEighteenthSpaceToken>(FParent);
  return TSimpleLiteral::GetGapToken(aLeftToken);
}

std::unique_ptr<TCustomToken> TSimpleNumberLiteral::GetGapToken(TCustomToken* aLeftToken) {
  if (dynamic_cast<TSimpleCharLiteral*>(aLeftToken)) return std::make_unique<TFourEighteenthSpaceToken>(FParent);
  return TSimpleLiteral::GetGapToken(aLeftToken);
}

namespace {
// Unlike the operand rules, this one always returns a token: 5/18 after a command, 4/18 after
// anything else, a null aLeftToken included.
std::unique_ptr<TCustomToken> OperatorGap(TCustomToken* aParent, TCustomToken* aLeftToken) {
  if (dynamic_cast<TCustomCommandToken*>(aLeftToken)) return std::make_unique<TFiveEighteenthSpaceToken>(aParent);
  return std::make_unique<TFourEighteenthSpaceToken>(aParent);
}
}  // namespace

std::unique_ptr<TCustomToken> TOperationLiteral::GetGapToken(TCustomToken* aLeftToken) {
  return OperatorGap(FParent, aLeftToken);
}

// Replaces the letter rule inherited from TSimpleCharLiteral: an escaped character is spaced like
// an operator.
std::unique_ptr<TCustomToken> TEscapedLiteral::GetGapToken(TCustomToken* aLeftToken) {
  return OperatorGap(FParent, aLeftToken);
}

// --- fonts ---------------------------------------------------------------------------------

void TOperationLiteral::InitFontSettings() {
  TLiteralToken::InitFontSettings();
  FFont.Style = 0;
}

void TSimpleNumberLiteral::InitFontSettings() {
  TSimpleLiteral::InitFontSettings();
  FFont.Style = 0;
}

void TSimpleGroupLiteral::InitFontSettings() {
  TSimpleLiteral::InitFontSettings();
  FFont.Style = 0;
}

void TSimpleCharLiteral::InitFontSettings() {
  TSimpleLiteral::InitFontSettings();
  FFont.Style = TEquationFont::fsItalic;
}

void TEscapedLiteral::InitFontSettings() {
  TSimpleCharLiteral::InitFontSettings();
  // The base call has just set fsItalic, so the reset has to come after it.
  FFont.Style = 0;
}

void TTextLiteral::InitFontSettings() {
  TSimpleLiteral::InitFontSettings();
  // Without settings the font stays as the base call left it.
  if (!FSettings) return;
  const TEquationFont& textFont = FSettings->TextFont();
  FFont.Name = textFont.Name;
  FFont.Style = textFont.Style;
  const std::int32_t level = GetScriptLevel();
  // Scales the text font by the ratio of script to symbol size: text 20, script 7 and symbol 10
  // give 14. At level 0 neither branch runs, and the size from the base call stays.
  if (level == 1)
    FFont.Size = MulDiv(textFont.Size, FSettings->ScriptSize(), FSettings->SymbolFont().Size);
  else if (level >= 2)
    FFont.Size = MulDiv(textFont.Size, FSettings->ScriptScriptSize(), FSettings->SymbolFont().Size);
}

void TMathFunctionLiteral::InitFontSettings() {
  TSimpleLiteral::InitFontSettings();
  FFont.Style = 0;
  if (FSettings) FFont.Name = FSettings->SymbolFont().Name;
}

}  // namespace anchor::equation
