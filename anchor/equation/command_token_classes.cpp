#include "anchor/equation/command_token_classes.h"

#include "anchor/equation/literal_descriptions.h"
#include "anchor/equation/literal_token_classes.h"
#include "anchor/equation/regex.h"

namespace anchor::equation {

namespace {

// Fractions, roots, parentheses, large delimiters and root indexes: nothing lies left of their
// first child; left of any other child is the first child.
TCustomToken* FirstChildOuterLeft(const TTokenList& aChildren, TCustomToken* aRightToken) {
  if (aChildren.Empty() || aChildren.First() == aRightToken) return nullptr;
  return aChildren.First();
}

ITokenClassDescriptions Descriptions(std::initializer_list<TTokenDescription> aItems) {
  auto descriptions = TTokenClassDescriptions::Create();
  for (const auto& item : aItems) descriptions->AddDescription(item);
  return descriptions;
}

std::string LastChar(const std::string& aText) { return aText.empty() ? std::string() : aText.substr(aText.size() - 1); }

void ApplyFontStyleTree(const TFontStyleCommandToken& aCommand, TCustomToken& aToken) {
  TEquationFont font = aToken.Font();
  aCommand.ApplyFontStyle(font);
  aToken.SetFont(font);
  if (aToken.SubScriptToken()) ApplyFontStyleTree(aCommand, *aToken.SubScriptToken());
  if (aToken.SuperScriptToken()) ApplyFontStyleTree(aCommand, *aToken.SuperScriptToken());
  aToken.ChildList().ForEach([&](TCustomToken* child) { ApplyFontStyleTree(aCommand, *child); });
}

constexpr bool kCaseless = false;
constexpr bool kCaseSensitive = true;

}  // namespace

// --- class descriptors -------------------------------------------------------------------

EQUATION_DEFINE_TOKEN_CLASS(TCommandToken, {}, -1, kCaseless, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TFontStyleCommandToken, {}, -1, kCaseless, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TLeftOperationToken, "^\\\\left[\\s]*(([\\(\\[])|(\\\\{))", kUnboundedArgumentCount,
                            kCaseless, &MakeToken<TLeftOperationToken>,
                            &TLeftOperationToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TParenthesisCommand, "^(\\(|\\[|\\{)", kUnboundedArgumentCount, kCaseless,
                            &MakeToken<TParenthesisCommand>, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TSuperScriptCommandToken, "^\\^", 1, kCaseless, &MakeToken<TSuperScriptCommandToken>,
                            &TSuperScriptCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TSubScriptCommandToken, "^\\_", 1, kCaseless, &MakeToken<TSubScriptCommandToken>,
                            &TSubScriptCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TSqrtOperationToken, "^\\\\sqrt", 2, kCaseless, &MakeToken<TSqrtOperationToken>,
                            &TSqrtOperationToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TFracOperationToken, "^\\\\frac", 2, kCaseless, &MakeToken<TFracOperationToken>,
                            &TFracOperationToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TOverOperationToken, "^\\\\over", 2, kCaseless, &MakeToken<TOverOperationToken>,
                            &TOverOperationToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TBinomOperationToken, "^\\\\binom", 2, kCaseless, &MakeToken<TBinomOperationToken>,
                            &TBinomOperationToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TTextCommandToken, "^\\\\text", 1, kCaseless, &MakeToken<TTextCommandToken>,
                            &TTextCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TMathCommandToken, "(^\\\\)(sin|cos|tan|arcsin|arccos|arctan|min|max)", 1, kCaseless,
                            &MakeToken<TMathCommandToken>, &TMathCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TNormalCommandToken, "^\\\\(mathnormal|normal)", 1, kCaseless,
                            &MakeToken<TNormalCommandToken>, &TNormalCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TBoldCommandToken, "^\\\\(mathbold|bold)", 1, kCaseless, &MakeToken<TBoldCommandToken>,
                            &TBoldCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TItalicCommandToken, "^\\\\(mathit|it)", 1, kCaseless, &MakeToken<TItalicCommandToken>,
                            &TItalicCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TUnderlineCommandToken, "^\\\\(mathunderline|underline)", 1, kCaseless,
                            &MakeToken<TUnderlineCommandToken>, &TUnderlineCommandToken::GetTokenClassDescriptions)
EQUATION_DEFINE_TOKEN_CLASS(TExponentToken, {}, 1, kCaseless, &MakeToken<TExponentToken>, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TSqrtExponentToken, {}, 1, kCaseless, &MakeToken<TSqrtExponentToken>, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TRightBraceToken, "^\\}", -1, kCaseSensitive, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TRightBracketToken, "^\\]", -1, kCaseSensitive, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TRightParenthesisToken, "^([\\)]|[\\]]|[\\}])", -1, kCaseSensitive, nullptr, nullptr)
EQUATION_DEFINE_TOKEN_CLASS(TRightOperationToken, "^\\\\right[\\s]*([\\)\\]]|(\\\\}))", -1, kCaseSensitive, nullptr,
                            nullptr)

std::span<const TTokenClass* const> CommandTokenClasses() {
  static const TTokenClass* const table[] = {
      &TLeftOperationToken::Class(),    &TParenthesisCommand::Class(), &TSuperScriptCommandToken::Class(),
      &TSubScriptCommandToken::Class(), &TSqrtOperationToken::Class(), &TFracOperationToken::Class(),
      &TOverOperationToken::Class(),    &TBinomOperationToken::Class(), &TTextCommandToken::Class(),
      &TMathCommandToken::Class(),      &TNormalCommandToken::Class(), &TBoldCommandToken::Class(),
      &TItalicCommandToken::Class(),    &TUnderlineCommandToken::Class(),
  };
  return table;
}

// --- argument counts and levels ------------------------------------------------------------

std::int32_t TCommandToken::GetArgumentCount() const {
  const std::int32_t count = GetAttributeArgumentCount();
  return count < 0 ? 2 : count;
}

std::int32_t TExponentToken::GetScriptLevel() const { return TCustomCommandToken::GetScriptLevel() + 1; }
// The index of a root is set two levels smaller than its parent.
std::int32_t TSqrtExponentToken::GetScriptLevel() const { return TCustomCommandToken::GetScriptLevel() + 2; }
std::int32_t TSuperScriptCommandToken::GetSuperScriptLevel() const {
  return TScriptCommandToken::GetSuperScriptLevel() + 1;
}
std::int32_t TSubScriptCommandToken::GetSubScriptLevel() const { return TScriptCommandToken::GetSubScriptLevel() + 1; }
std::int32_t TFracOperationToken::GetSuperScriptLevel() const { return FParent ? FParent->GetSuperScriptLevel() : 0; }

// --- outer neighbours ----------------------------------------------------------------------

TCustomToken* TSqrtOperationToken::GetOuterLeftToken(TCustomToken* aRightToken) {
  return FirstChildOuterLeft(FChildList, aRightToken);
}
TCustomToken* TFracOperationToken::GetOuterLeftToken(TCustomToken* aRightToken) {
  return FirstChildOuterLeft(FChildList, aRightToken);
}
TCustomToken* TSqrtExponentToken::GetOuterLeftToken(TCustomToken* aRightToken) {
  return FirstChildOuterLeft(FChildList, aRightToken);
}
TCustomToken* TParenthesisCommand::GetOuterLeftToken(TCustomToken* aRightToken) {
  return FirstChildOuterLeft(FChildList, aRightToken);
}
TCustomToken* TLeftOperationToken::GetOuterLeftToken(TCustomToken* aRightToken) {
  return FirstChildOuterLeft(FChildList, aRightToken);
}
TCustomToken* TTextCommandToken::GetOuterLeftToken(TCustomToken*) { return nullptr; }
TCustomToken* TTextCommandToken::GetOuterRightToken() {
  return FChildList.Empty() ? this : FChildList.Last()->GetOuterRightToken();
}
// The closing bracket character.
TCustomToken* TParenthesisCommand::GetOuterRightToken() {
  return FChildList.Empty() ? this : FChildList.Last();
}

// --- reading -------------------------------------------------------------------------------

std::string_view TSqrtOperationToken::ParseFormula(std::string_view aFormula) {
  const std::string_view rest = TCustomCommandToken::ParseFormula(aFormula);
  if (FChildList.Count() == 2) {
    auto optional = FChildList.Extract(0);
    auto exponent = MakeChild<TSqrtExponentToken>(std::string());
    optional->SetParent(exponent.get());
    exponent->ChildList().Add(std::move(optional));
    FChildList.Insert(0, std::move(exponent));
  }
  return rest;
}

std::string_view TOverOperationToken::ParseFormula(std::string_view aFormula) {
  auto numerator = MakeChild<TArgumentToken>("LeftToken TOverOperationToken");
  if (FParent) {
    TTokenList& siblings = FParent->ChildList();
    const std::ptrdiff_t before = siblings.IndexOf(this);
    for (auto& sibling : siblings.ExtractFront(before > 0 ? static_cast<std::size_t>(before) : 0)) {
      sibling->SetParent(numerator.get());
      numerator->ChildList().Add(std::move(sibling));
    }
  }
  FChildList.Add(std::move(numerator));
  auto denominator = MakeChild<TArgumentToken>(std::string());
  denominator->SetEndTokenClass(FParent ? FParent->EndTokenClass() : nullptr);
  TCustomToken* second = denominator.get();
  const std::string_view rest = AddTokenAndParseFormula(std::move(denominator), aFormula);
  if (FParent) {
    FParent->StopParsing();
    FParent->SetEndTokenText(second->EndTokenText());
  }
  return rest;
}

std::string_view TTextCommandToken::ParseFormula(std::string_view aFormula) {
  const std::string_view formula = TrimFormula(aFormula);
  if (const auto length = TTextLiteral::Class().MatchAtStart(formula)) {
    FChildList.Add(MakeChild<TTextLiteral>(std::string(formula.substr(1, *length - 2))));
    return formula.substr(*length);
  }
  const std::size_t length = CharBytes(formula, 1);
  FChildList.Add(MakeChild<TTextLiteral>(std::string(formula.substr(0, length))));
  return formula.substr(length);
}

std::string_view TMathCommandToken::ParseFormula(std::string_view aFormula) {
  FChildList.Add(MakeChild<TMathFunctionLiteral>(Text().substr(1)));
  return aFormula;
}

std::string_view TScriptCommandToken::ParseFormula(std::string_view aFormula) {
  TCustomToken* parent = FParent;
  TTokenList& siblings = parent->ChildList();
  std::ptrdiff_t index = siblings.IndexOf(this);
  TCustomToken* base = nullptr;
  if (index <= 0) {
    // A script at the start of a group gets an empty base.
    base = siblings.Add(std::make_unique<TTextLiteral>(parent, std::string()));
    index = siblings.IndexOf(this);
  } else {
    base = siblings[static_cast<std::size_t>(index) - 1];
  }
  auto self = siblings.Extract(static_cast<std::size_t>(index));
  FParent = base;
  Attach(*base, std::move(self));
  return AddTokenAndParseFormula(MakeChild<TExponentToken>(std::string()), aFormula);
}

TParenthesisCommand::TParenthesisCommand(TCustomToken* aParent, std::string aText)
    : TOpeningDelimiterToken(aParent, std::move(aText), TRightParenthesisToken::Class()) {}

std::string_view TParenthesisCommand::ParseFormula(std::string_view aFormula) {
  FChildList.Add(MakeChild<TSimpleGroupLiteral>(Text()));
  const std::string_view rest = TOpeningDelimiterToken::ParseFormula(aFormula);
  FChildList.Add(MakeChild<TSimpleGroupLiteral>(EndTokenText()));
  return TrimFormula(rest);
}

TLeftOperationToken::TLeftOperationToken(TCustomToken* aParent, std::string aText)
    : TOpeningDelimiterToken(aParent, std::move(aText), TRightOperationToken::Class()) {}

std::string_view TLeftOperationToken::ParseFormula(std::string_view aFormula) {
  const std::string_view rest = TOpeningDelimiterToken::ParseFormula(aFormula);
  FStartText = LastChar(Text());
  FEndText = LastChar(EndTokenText());
  return TrimFormula(rest);
}

// --- fonts ---------------------------------------------------------------------------------

// Exponents and large delimiters change their own font after the inherited step and then set
// up their children again. A child's fonts follow from its parent's font alone, so the
// children are set up once, after the token's own font: nested exponents would otherwise
// repeat the work of every level below, doubling it per level.
void TExponentToken::InitFontSettings() {
  InheritFont();
  if (FSettings) {
    const std::int32_t size = GetScriptLevel() < 2 ? FSettings->ScriptSize() : FSettings->ScriptScriptSize();
    if (size != FFont.Size) FFont.Size = size;
  }
  InitChildFontSettings();
}

void TLeftOperationToken::InitFontSettings() {
  InheritFont();
  FFont.Style = 0;
  InitChildFontSettings();
}

// The style goes on after the children have set theirs: "\bold{x}" is bold and italic.
void TFontStyleCommandToken::InitFontSettings() {
  TCommandToken::InitFontSettings();
  ApplyFontStyleTree(*this, *this);
}

// --- help catalogue ------------------------------------------------------------------------

ITokenClassDescriptions TFracOperationToken::GetTokenClassDescriptions() {
  return Descriptions({{"/", "Operationen", "Bruch", "\\frac{Zähler}{Nenner}"}});
}

ITokenClassDescriptions TOverOperationToken::GetTokenClassDescriptions() {
  return Descriptions({{"\u2215", "Operationen", "Bruch (deprecated)", "{ Zähler / Nenner }"}});
}

ITokenClassDescriptions TBinomOperationToken::GetTokenClassDescriptions() {
  auto descriptions = TFracOperationToken::GetTokenClassDescriptions();
  descriptions->AddDescription({"/", "Operationen", "Binom", "\\binom{n}{k}"});
  return descriptions;
}

ITokenClassDescriptions TSqrtOperationToken::GetTokenClassDescriptions() {
  return Descriptions({{"\u221A", "Operationen", "Quadratwurzel", "\\sqrt{Radikant}"},
                       {"\u207F\u221A", "Operationen", "Wurzel mit Exponent", "\\sqrt[Exponent]{Radikant}"}});
}

ITokenClassDescriptions TLeftOperationToken::GetTokenClassDescriptions() {
  return Descriptions(
      {{"( )", "Große Klammern", "Großes rundes Klammernpaar", "\\left( Inhalt \\right)"},
       {"[ ]", "Große Klammern", "Großes eckiges Klammernpaar", "\\left[ Inhalt \\right]"},
       {"{ }", "Große Klammern", "Großes spitzes Klammernpaar", "\\left\\{ Inhalt \\right\\}"}});
}

ITokenClassDescriptions TSuperScriptCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"^", "Operationen", "Hochstellung", "^{Exponent}"}});
}

ITokenClassDescriptions TSubScriptCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"_", "Operationen", "Tiefstellung", "_{Index}"}});
}

ITokenClassDescriptions TTextCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"Text", "Operationen", "Text in Textschriftart", "\\text{Anzeigetext}"}});
}

// The function names are those of the class's own symbol: between its last "(" and last ")".
ITokenClassDescriptions TMathCommandToken::GetTokenClassDescriptions() {
  auto descriptions = TTokenClassDescriptions::Create();
  const std::string& symbol = Class().Symbol;
  const std::size_t open = symbol.rfind('('), close = symbol.rfind(')');
  const std::string names = symbol.substr(open + 1, close - open - 1);
  std::size_t start = 0;
  while (start <= names.size()) {
    std::size_t bar = names.find('|', start);
    if (bar == std::string::npos) bar = names.size();
    const std::string name = names.substr(start, bar - start);
    descriptions->AddDescription({name, "Mathematische Funktionen", name, "\\" + name});
    start = bar + 1;
  }
  return descriptions;
}

ITokenClassDescriptions TItalicCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"K", "Format", "Kursiv", "\\it{Kursiv}"}});
}

ITokenClassDescriptions TNormalCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"N", "Format", "Normal", "\\normal{Normal}"}});
}

ITokenClassDescriptions TBoldCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"F", "Format", "Fett", "\\bold{Fett}"}});
}

ITokenClassDescriptions TUnderlineCommandToken::GetTokenClassDescriptions() {
  return Descriptions({{"U", "Format", "Unterstreichung", "\\underline{Unterstreichung}"}});
}

}  // namespace anchor::equation
