/*
 * Turns a formula into a tree of tokens and prepares that tree for layout. The root checks the
 * text, runs the preprocessors and starts a recursive descent: a token finds the class that fits
 * the next piece of text, appends the new child and lets it read on, and the unread rest travels
 * back up as a view into the root's preprocessed string. After a complete parse a second walk
 * inserts spacing tokens, and a separate walk hands fonts from parent to child. The tokens share
 * the root's settings through a raw pointer, so those settings must outlive them.
 */
#include "anchor/equation/token_classes.h"

#include <algorithm>
#include <iterator>

#include "anchor/equation/command_token_classes.h"
#include "anchor/equation/literal_descriptions.h"
#include "anchor/equation/literal_token_classes.h"
#include "anchor/equation/preprocessors.h"
#include "anchor/equation/regex.h"

namespace anchor::equation {

namespace {

std::string SyntaxErrorMessage(std::int32_t aPosition, const std::string& aParsed, const std::string& aUnparsed) {
  return "Parsing: Error: Syntax Error at Position " + std::to_string(aPosition) + " (marked with \u21D2): " +
         aParsed + " \u21D2" + aUnparsed;
}

// Stands in when a class passes no description function, so Descriptions is never null after
// construction and can be called without a test.
ITokenClassDescriptions NoDescriptions() { return TTokenClassDescriptions::Create(); }

}  // namespace

// The cast to unsigned char matters where char is signed: UTF-8 bytes from 0x80 up would be
// negative there, compare below the space and be cut off. The result is a view into the caller's
// text, which lets ParseFormula work out positions from the sizes of its views.
std::string_view TrimFormula(std::string_view aText) {
  while (!aText.empty() && static_cast<unsigned char>(aText.front()) <= ' ') aText.remove_prefix(1);
  while (!aText.empty() && static_cast<unsigned char>(aText.back()) <= ' ') aText.remove_suffix(1);
  return aText;
}

// --- class descriptors -------------------------------------------------------------------

TTokenClass::TTokenClass(std::string_view aName, std::string aSymbol, std::int32_t aArgumentCount,
                         bool aCaseSensitive, TFactory aFactory, TDescriptions aDescriptions,
                         std::string_view aGroupName)
    : Name(aName),
      Symbol(std::move(aSymbol)),
      ArgumentCount(aArgumentCount),
      CaseSensitive(aCaseSensitive),
      Factory(aFactory),
      Descriptions(aDescriptions ? aDescriptions : &NoDescriptions),
      GroupName(aGroupName) {
  // Built from the member, because the parameter has already been moved from. A class without a
  // symbol gets no pattern, so MatchAtStart never matches for it.
  if (!Symbol.empty()) FPattern = std::make_unique<TRegex>(Symbol, CaseSensitive);
}

// Defined here, where regex.h is included: the header only declares TRegex, and unique_ptr needs
// the complete type to delete it.
TTokenClass::~TTokenClass() = default;

std::optional<std::size_t> TTokenClass::MatchAtStart(std::string_view aFormula) const {
  if (!FPattern) return std::nullopt;
  return FPattern->MatchAtStart(aFormula);
}

// The token receives just the matched bytes, not the rest of the formula: for TArgumentToken and
// "{a}" the match is 1 byte long and the text is "{". The factory test comes first, so classes
// that are never created skip the match.
std::unique_ptr<TCustomToken> TTokenClass::GetToken(std::string_view aFormula, TCustomToken* aParent) const {
  if (!Factory) return nullptr;
  const auto length = MatchAtStart(aFormula);
  if (!length) return nullptr;
  return Factory(aParent, std::string(aFormula.substr(0, *length)));
}

// --- token list --------------------------------------------------------------------------

TCustomToken* TTokenList::Add(std::unique_ptr<TCustomToken> aToken) {
  // The size before push_back is the slot the token is about to take, so no other position has to
  // be renewed.
  aToken->FListIndex = FItems.size();
  FItems.push_back(std::move(aToken));
  return FItems.back().get();
}

TCustomToken* TTokenList::Insert(std::size_t aIndex, std::unique_ptr<TCustomToken> aToken) {
  TCustomToken* token = FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aToken))->get();
  PlacedFrom(aIndex);
  return token;
}

// Items [a, b, c] with x for index 2 and y for index 1 become [a, y, b, x, c]. Indices refer to
// the list before the call, so callers need not allow for tokens placed earlier. The sort is
// needed because AdjustGapToken delivers its gaps from right to left.
void TTokenList::InsertAll(std::vector<TPlacement> aPlacements) {
  if (aPlacements.empty()) return;
  std::stable_sort(aPlacements.begin(), aPlacements.end(),
                   [](const TPlacement& a, const TPlacement& b) { return a.Index < b.Index; });
  std::vector<std::unique_ptr<TCustomToken>> merged;
  merged.reserve(FItems.size() + aPlacements.size());
  auto next = aPlacements.begin();
  // Runs one step past the last item so that placements with an index equal to Count are taken in
  // as well; the inner test keeps that extra step from reading an item.
  for (std::size_t i = 0; i <= FItems.size(); ++i) {
    for (; next != aPlacements.end() && next->Index == i; ++next) merged.push_back(std::move(next->Token));
    if (i < FItems.size()) merged.push_back(std::move(FItems[i]));
  }
  // Indices past the end are placed at the end.
  for (; next != aPlacements.end(); ++next) merged.push_back(std::move(next->Token));
  FItems = std::move(merged);
  PlacedFrom(0);
}

// aIndex must be below Count. The extracted token keeps its old FListIndex, which IndexOf
// tolerates because it also compares the pointer in that slot.
std::unique_ptr<TCustomToken> TTokenList::Extract(std::size_t aIndex) {
  auto token = std::move(FItems[aIndex]);
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex));
  PlacedFrom(aIndex);
  return token;
}

std::vector<std::unique_ptr<TCustomToken>> TTokenList::ExtractFront(std::size_t aCount) {
  const auto end = FItems.begin() + static_cast<std::ptrdiff_t>(std::min(aCount, FItems.size()));
  // The move iterators leave null pointers in the first slots, so the erase has to follow before
  // anything visits the list. Taking 3 of 5 tokens leaves two, renumbered 0 and 1.
  std::vector<std::unique_ptr<TCustomToken>> front(std::make_move_iterator(FItems.begin()), std::make_move_iterator(end));
  FItems.erase(FItems.begin(), end);
  PlacedFrom(0);
  return front;
}

std::ptrdiff_t TTokenList::IndexOf(const TCustomToken* aToken) const {
  // A token sits in one list at a time and that list keeps its position: any other slot cannot
  // hold it.
  if (!aToken || aToken->FListIndex >= FItems.size() || FItems[aToken->FListIndex].get() != aToken) return -1;
  return static_cast<std::ptrdiff_t>(aToken->FListIndex);
}

void TTokenList::PlacedFrom(std::size_t aIndex) {
  for (std::size_t i = aIndex; i < FItems.size(); ++i) FItems[i]->FListIndex = i;
}

// --- syntax error ------------------------------------------------------------------------

ESyntaxError::ESyntaxError(std::int32_t aPosition, std::string aParsedText, std::string aUnparsedText)
    : std::runtime_error(SyntaxErrorMessage(aPosition, aParsedText, aUnparsedText)),
      FPosition(aPosition),
      FParsedText(std::move(aParsedText)),
      FUnparsedText(std::move(aUnparsedText)) {}

// --- TCustomToken ------------------------------------------------------------------------

const TTokenClass& TCustomToken::Class() {
  // Without symbol and factory this descriptor can neither match nor create a token; it only gives
  // the class a name. A static local is built on first use, so descriptors in other source files
  // can refer to it without depending on initialization order.
  static const TTokenClass c("TCustomToken", {}, -1, false, nullptr, nullptr);
  return c;
}
const TTokenClass& TCustomToken::GetClass() const { return Class(); }

// Settings and depth are copied from the parent once, at construction. The root has no parent,
// starts at depth 0 and sets its settings pointer in its own constructor, before any child exists.
TCustomToken::TCustomToken(TCustomToken* aParent, std::string aText)
    : FText(std::move(aText)),
      FSettings(aParent ? aParent->FSettings : nullptr),
      FParent(aParent),
      FDepth(aParent ? aParent->FDepth + 1 : 0) {}

TCustomToken::~TCustomToken() = default;

ITokenClassDescriptions TCustomToken::GetTokenClassDescriptions() { return TTokenClassDescriptions::Create(); }

// aRest must be a suffix of aTrimmed, because the parsed part is found by subtracting sizes. The
// position counts characters from 1, not bytes: with "ab" parsed it is 3.
ESyntaxError TCustomToken::SyntaxErrorAt(std::string_view aTrimmed, std::string_view aRest) {
  const std::string_view parsed = aTrimmed.substr(0, aTrimmed.size() - aRest.size());
  return ESyntaxError(static_cast<std::int32_t>(CharCount(parsed) + 1), std::string(parsed), std::string(aRest));
}

bool TCustomToken::IsParsingDone(std::string_view aFormula) {
  return FStopParsing || aFormula.empty() || (FEndTokenClass && FEndTokenClass->MatchAtStart(aFormula));
}

// Brace groups are tried first, then commands, then literals, and the first match wins. On success
// aFormula is moved past everything the child consumed; on failure it stays as it was, so the
// caller can report the exact spot.
bool TCustomToken::ParseNextToken(std::string_view& aFormula) {
  auto token = TArgumentToken::GetToken(aFormula, this);
  if (!token) token = TCustomCommandToken::GetToken(aFormula, this);
  if (!token) token = TLiteralToken::GetToken(aFormula, this);
  if (!token) return false;
  aFormula = AddTokenAndParseFormula(std::move(token), aFormula);
  return true;
}

// Each round tests for the end, reads one child and trims the blanks behind it. For "{a{b}c}" the
// inner group consumes "b}" and returns "c}", with which the outer group continues. The depth
// limit is tested after the end test, so a token at depth 200 may exist as long as it needs no
// children.
std::string_view TCustomToken::ParseFormula(std::string_view aFormula) {
  FStopParsing = false;
  const std::string_view trimmed = TrimFormula(aFormula);
  std::string_view rest = trimmed;
  while (true) {
    if (IsParsingDone(rest)) {
      // A token halted by StopParsing leaves its end token in the rest; otherwise the end token is
      // recorded and consumed here, so the parent does not see it.
      if (!FStopParsing && FEndTokenClass) {
        if (const auto length = FEndTokenClass->MatchAtStart(rest)) {
          FEndTokenText = std::string(rest.substr(0, *length));
          return rest.substr(*length);
        }
      }
      return rest;
    }
    // The parser recurses once per nesting level: a limit keeps malformed input off the end
    // of the stack.
    if (FDepth >= kMaxNestingDepth) throw SyntaxErrorAt(trimmed, rest);
    if (!ParseNextToken(rest)) throw SyntaxErrorAt(trimmed, rest);
    rest = TrimFormula(rest);
  }
}

// The child joins the list before it parses, so it can already ask its parent for the sibling on
// its left. The prefix is clamped because remove_prefix beyond the end of a view is undefined.
std::string_view TCustomToken::AddTokenAndParseFormula(std::unique_ptr<TCustomToken> aWorkToken,
                                                       std::string_view aFormula) {
  TCustomToken* token = FChildList.Add(std::move(aWorkToken));
  aFormula.remove_prefix(std::min(token->Text().size(), aFormula.size()));
  return token->ParseFormula(aFormula);
}

// aSlot selects the subscript or superscript chain. A second script of the same kind goes onto the
// first one, a third onto the second, so none is overwritten, and the depth follows the token that
// really holds it.
void TCustomToken::AddScriptToken(std::unique_ptr<TCustomToken> TCustomToken::*aSlot,
                                  std::unique_ptr<TCustomToken> aToken) {
  TCustomToken* holder = this;
  while (holder->*aSlot) holder = (holder->*aSlot).get();
  aToken->FDepth = holder->FDepth + 1;
  holder->*aSlot = std::move(aToken);
}

void TCustomToken::AddSubScriptToken(std::unique_ptr<TCustomToken> aSubScriptToken) {
  AddScriptToken(&TCustomToken::FSubScriptToken, std::move(aSubScriptToken));
}

void TCustomToken::AddSuperScriptToken(std::unique_ptr<TCustomToken> aSuperScriptToken) {
  AddScriptToken(&TCustomToken::FSuperScriptToken, std::move(aSuperScriptToken));
}

void TCustomToken::AdjustGapToken() {
  // Right to left, each child adjusting its own list first. The gaps go in together at the end:
  // inserting each one at once would move the rest of a long list every time. Every question a
  // gap rule asks looks left of the child, where the list is the same either way.
  std::vector<TTokenList::TPlacement> gaps;
  // Index 0 gets no gap, so the first child of a list stays first, and as gaps go before a child
  // the last one stays last. TArgumentToken::GetGapToken and GetOuterRightToken rely on these two
  // ends and answer the same before and after the insertion.
  for (std::size_t i = FChildList.Count(); i-- > 0;) {
    FChildList[i]->AdjustGapToken();
    if (i > 0) {
      if (auto gap = FChildList[i]->GetGapToken(FChildList[i - 1]->GetOuterRightToken()))
        gaps.push_back({i, std::move(gap)});
    }
  }
  FChildList.InsertAll(std::move(gaps));
}

// A null aLeftToken fails the cast and gives no gap. The gap gets this token's parent as its own,
// since it becomes a sibling and not a child.
std::unique_ptr<TCustomToken> TCustomToken::GetGapToken(TCustomToken* aLeftToken) {
  if (dynamic_cast<TCommandToken*>(aLeftToken)) return std::make_unique<TFourEighteenthSpaceToken>(FParent);
  return nullptr;
}

// For "x{a}" the group asked about a finds index 0 and passes the question up; the root then finds
// x left of the group. A token outside the child list, index -1, also goes up. Null means that
// nothing stands to the left.
TCustomToken* TCustomToken::GetOuterLeftToken(TCustomToken* aRightToken) {
  const std::ptrdiff_t index = FChildList.IndexOf(aRightToken);
  if (index > 0) return FChildList[static_cast<std::size_t>(index) - 1]->GetOuterRightToken();
  return FParent ? FParent->GetOuterLeftToken(this) : nullptr;
}

TCustomToken* TCustomToken::GetOuterRightToken() {
  return FChildList.Empty() ? this : FChildList.Last()->GetOuterRightToken();
}

// The three level queries climb unchanged to the root, which answers 0, so an override on the way
// decides for the whole branch below it.
std::int32_t TCustomToken::GetScriptLevel() const { return FParent ? FParent->GetScriptLevel() : 0; }
std::int32_t TCustomToken::GetSubScriptLevel() const { return FParent ? FParent->GetSubScriptLevel() : 0; }
std::int32_t TCustomToken::GetSuperScriptLevel() const { return FParent ? FParent->GetSuperScriptLevel() : 0; }

std::int32_t TCustomToken::GetScriptSizeSetting() const {
  if (FParent) return FParent->GetScriptSizeSetting();
  if (!FSettings) throw std::runtime_error("No Fontsettings specified.");
  return FSettings->ScriptSize();
}

// The cached sizes and anchor point depend on the font and must go with it. The parent's font has
// to be up to date already, which is why InitFontSettings calls this before it visits the
// children.
void TCustomToken::InheritFont() {
  FSaveSize = {};
  FSaveAnchorpoint = {};
  FSaveBaseSize = {};
  if (FParent)
    FFont = FParent->FFont;
  else if (FSettings)
    FFont = FSettings->SymbolFont();
}

void TCustomToken::InitFontSettings() {
  InheritFont();
  InitChildFontSettings();
}

void TCustomToken::InitChildFontSettings() {
  FChildList.ForEach([](TCustomToken* child) { child->InitFontSettings(); });
  if (FSubScriptToken) FSubScriptToken->InitFontSettings();
  if (FSuperScriptToken) FSuperScriptToken->InitFontSettings();
}

// --- TRootToken --------------------------------------------------------------------------

const TTokenClass& TRootToken::Class() {
  static const TTokenClass c("TRootToken", {}, -1, false, nullptr, nullptr);
  return c;
}
const TTokenClass& TRootToken::GetClass() const { return Class(); }

// The settings are copied before the observer is attached: Assign reports a formula change, which
// would otherwise start a parse inside the constructor. The tree therefore stays empty until
// ParseFormula runs.
TRootToken::TRootToken(const TEquationSettings& aEquationSettings)
    : TCustomToken(nullptr, {}), FOwnSettings(std::make_unique<TEquationSettings>()) {
  FSettings = FOwnSettings.get();
  FOwnSettings->Assign(aEquationSettings);
  FOwnSettings->SetObserver(this);
}

// The explicit Clear is needed because C++ destroys FOwnSettings, a member of this class, before
// FChildList, a member of the base.
TRootToken::~TRootToken() {
  // The tree goes before the settings it points to.
  FChildList.Clear();
  FOwnSettings->SetObserver(nullptr);
}

std::unique_ptr<TRootToken> TRootToken::CreateRootnode(const TEquationSettings& aEquationSettings) {
  auto root = std::make_unique<TRootToken>(aEquationSettings);
  if (!root->FOwnSettings->Formula().empty()) root->ParseFormula(root->FOwnSettings->Formula());
  return root;
}

std::string_view TRootToken::ParseFormula(std::string_view aFormula) {
  FChildList.Clear();
  // The copy allows aFormula to be a rest returned by an earlier call: that view points into
  // FPreprocessed, which is overwritten below.
  const std::string input(aFormula);
  // Formulas come from the product database and the report code: bytes that are no UTF-8
  // text stop the parse like any other unreadable character.
  if (const std::size_t bad = FirstInvalidUtf8(input); bad != std::string_view::npos) {
    // bad is a byte offset while the reported position counts characters: an invalid byte after a
    // single two-byte letter has offset 2 and position 2. The unreadable tail is sanitized before
    // it enters the message.
    const std::string_view parsed = std::string_view(input).substr(0, bad);
    throw ESyntaxError(static_cast<std::int32_t>(CharCount(parsed) + 1), std::string(parsed),
                       SanitizeUtf8(std::string_view(input).substr(bad)));
  }
  // The loose rules work on the output of the standard ones, so the order matters. The result is
  // kept in a member because the views of the parse and the returned rest point into it.
  FPreprocessed = StandardPreprocessor().Preprocess(input);
  if (!FOwnSettings->StrictSyntax()) FPreprocessed = LooseSyntaxPreprocessor().Preprocess(FPreprocessed);
  const std::string_view rest = TCustomToken::ParseFormula(FPreprocessed);
  // Gaps wait for a complete parse, since their rules look at finished neighbours.
  if (rest.empty()) AdjustGapToken();
  return rest;
}

// Only the formula and the syntax mode change the tree. Other changes, such as a scale factor
// reported as spUnknown, leave it alone. An ESyntaxError from the parse is not caught here.
void TRootToken::NotifySettingsChanged(TSettingProperties aChangedProperties) {
  if (aChangedProperties & (SettingBit(TSettingProperty::spFormula) | SettingBit(TSettingProperty::spStrictSyntax)))
    ParseFormula(FOwnSettings->Formula());
}

// --- commands ----------------------------------------------------------------------------

const TTokenClass& TCustomCommandToken::Class() {
  static const TTokenClass c("TCustomCommandToken", {}, -1, false, nullptr, nullptr);
  return c;
}
const TTokenClass& TCustomCommandToken::GetClass() const { return Class(); }

// The table order is the priority: if two symbols match the same text, the earlier entry wins.
std::unique_ptr<TCustomToken> TCustomCommandToken::GetToken(std::string_view aFormula, TCustomToken* aParent) {
  for (const TTokenClass* tokenClass : CommandTokenClasses())
    if (auto token = tokenClass->GetToken(aFormula, aParent)) return token;
  return nullptr;
}

// A class without an argument-count attribute (-1) takes one argument, while an explicit 0 stays 0
// and ends the command before it reads a child.
std::int32_t TCustomCommandToken::GetArgumentCount() const {
  const std::int32_t count = GetAttributeArgumentCount();
  return count < 0 ? 1 : count;
}

bool TCustomCommandToken::IsParsingDone(std::string_view aFormula) {
  if (TCustomToken::IsParsingDone(aFormula)) return true;
  // With 0..Count optional children the sum lies between these two; a group (unbounded count)
  // is never done by count, and its children are not counted once per child read.
  const std::int64_t count = static_cast<std::int64_t>(FChildList.Count());
  const std::int64_t wanted = GetArgumentCount(), optionalArguments = GetOptionalArgumentCount();
  if (wanted < optionalArguments || wanted > optionalArguments + count) return false;
  std::int64_t optional = 0;
  FChildList.ForEach([&](TCustomToken* child) { optional += child->IsOptional() ? 1 : 0; });
  // The attribute count includes the optional slots, and an optional argument left out counts as
  // given. With a count of 2 and one optional slot, "{8}" gives 1 + 1 - 0 = 2 and "[3]{8}" gives 1
  // + 2 - 1 = 2, so both are done.
  return optionalArguments + count - optional == wanted;
}

bool TCustomCommandToken::ParseNextToken(std::string_view& aFormula) {
  const std::int32_t optionalArguments = GetOptionalArgumentCount();
  std::int32_t optional = 0;
  if (optionalArguments > 0)
    FChildList.ForEach([&](TCustomToken* child) { optional += child->IsOptional() ? 1 : 0; });
  // While an optional slot is free, a bracket is tried before the general readers; once the slots
  // are used, a further "[" goes to those readers like other text.
  if (optional < optionalArguments) {
    if (auto token = TOptionalArgumentToken::GetToken(aFormula, this)) {
      aFormula = AddTokenAndParseFormula(std::move(token), aFormula);
      return true;
    }
  }
  return TCustomToken::ParseNextToken(aFormula);
}

std::unique_ptr<TCustomToken> TCustomCommandToken::GetGapToken(TCustomToken* aLeftToken) {
  if (dynamic_cast<TCommandToken*>(aLeftToken) || dynamic_cast<TLiteralToken*>(aLeftToken))
    return std::make_unique<TFiveEighteenthSpaceToken>(FParent);
  return nullptr;
}

const TTokenClass& TArgumentToken::Class() {
  static const TTokenClass c("TArgumentToken", "^\\{", -1, true, &MakeToken<TArgumentToken>, nullptr);
  return c;
}
const TTokenClass& TArgumentToken::GetClass() const { return Class(); }

TArgumentToken::TArgumentToken(TCustomToken* aParent, std::string aText)
    : TCustomCommandToken(aParent, std::move(aText)) {
  // Together with the unbounded argument count this makes a group end at its closing brace or at
  // the end of the text, never after a number of children.
  FEndTokenClass = &TRightBraceToken::Class();
}

std::unique_ptr<TCustomToken> TArgumentToken::GetToken(std::string_view aFormula, TCustomToken* aParent) {
  return Class().GetToken(aFormula, aParent);
}

// Braces do not affect spacing: the first child decides as if it stood there itself, and an empty
// group gets no gap.
std::unique_ptr<TCustomToken> TArgumentToken::GetGapToken(TCustomToken* aLeftToken) {
  return FChildList.Empty() ? nullptr : FChildList.First()->GetGapToken(aLeftToken);
}

// Restores the descent to the last child, which TCustomCommandToken replaces by returning itself.
TCustomToken* TArgumentToken::GetOuterRightToken() {
  return FChildList.Empty() ? this : FChildList.Last()->GetOuterRightToken();
}

const TTokenClass& TOptionalArgumentToken::Class() {
  static const TTokenClass c("TOptionalArgumentToken", "^\\[", -1, true, &MakeToken<TOptionalArgumentToken>,
                             nullptr);
  return c;
}
const TTokenClass& TOptionalArgumentToken::GetClass() const { return Class(); }

TOptionalArgumentToken::TOptionalArgumentToken(TCustomToken* aParent, std::string aText)
    : TArgumentToken(aParent, std::move(aText)) {
  // This flag is what the command's two counting loops look for. The next line replaces the
  // closing brace that the base constructor has just set.
  FIsOptional = true;
  FEndTokenClass = &TRightBracketToken::Class();
}

std::unique_ptr<TCustomToken> TOptionalArgumentToken::GetToken(std::string_view aFormula, TCustomToken* aParent) {
  return Class().GetToken(aFormula, aParent);
}

const TTokenClass& TOpeningDelimiterToken::Class() {
  // No factory is given: MakeToken passes only parent and text, whereas this constructor also
  // needs an end-token class.
  static const TTokenClass c("TOpeningDelimiterToken", {}, -1, false, nullptr, nullptr);
  return c;
}
const TTokenClass& TOpeningDelimiterToken::GetClass() const { return Class(); }

TOpeningDelimiterToken::TOpeningDelimiterToken(TCustomToken* aParent, std::string aText,
                                               const TTokenClass& aEndTokenClass)
    : TCustomCommandToken(aParent, std::move(aText)) {
  // Only the address is kept, so the descriptor must outlive the token; the static objects behind
  // Class() do.
  FEndTokenClass = &aEndTokenClass;
}

const TTokenClass& TClosingDelimiterToken::Class() {
  static const TTokenClass c("TClosingDelimiterToken", {}, -1, true, nullptr, nullptr);
  return c;
}
const TTokenClass& TClosingDelimiterToken::GetClass() const { return Class(); }

}  // namespace anchor::equation
