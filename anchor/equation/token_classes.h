#pragma once
// The token tree of the equation renderer: the base token, the root, commands with arguments,
// brace groups and delimiters, the syntax error, and the class descriptors that bind each token
// class to the text it matches. Parsing is driven by the tokens themselves: each one consumes
// the text that belongs to it and hands the rest back to its parent.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "anchor/equation/equation_canvas.h"
#include "anchor/equation/equation_settings.h"

namespace anchor::equation {

class TCustomToken;
class TRegex;
class TTokenClassDescriptions;
using ITokenClassDescriptions = std::shared_ptr<TTokenClassDescriptions>;


/// Argument count of a token that ends only at its end token.
constexpr std::int32_t kUnboundedArgumentCount = 2147483647;
/// Deepest nesting of tokens a formula may have; real formulas stay far below it. Deeper
/// formulas would exhaust the stack of the recursive parser.
constexpr int kMaxNestingDepth = 200;

/// What a token class states about itself: its symbol (a regular expression matched at the
/// start of the remaining formula), its argument count and how to make one.
struct TTokenClass {
  using TFactory = std::unique_ptr<TCustomToken> (*)(TCustomToken* aParent, std::string aText);
  using TDescriptions = ITokenClassDescriptions (*)();

  TTokenClass(std::string_view aName, std::string aSymbol, std::int32_t aArgumentCount, bool aCaseSensitive,
              TFactory aFactory, TDescriptions aDescriptions, std::string_view aGroupName = {});
  ~TTokenClass();

  std::string_view Name;
  std::string Symbol;          // empty without a symbol attribute
  std::int32_t ArgumentCount;  // -1 without an argument-count attribute
  bool CaseSensitive;
  TFactory Factory;             // null for classes that are never created
  TDescriptions Descriptions;   // the help catalogue entries of the class
  std::string_view GroupName;  // catalogue group of a literal class

  /// Byte length of the symbol's match at the start of aFormula; none without a match.
  /// aFormula must be valid UTF-8 (TRootToken::ParseFormula checks the whole formula once).
  std::optional<std::size_t> MatchAtStart(std::string_view aFormula) const;
  /// A new token with the matched text when the symbol matches, null otherwise.
  std::unique_ptr<TCustomToken> GetToken(std::string_view aFormula, TCustomToken* aParent) const;

 private:
  std::unique_ptr<TRegex> FPattern;
};

/// The three ordered tables that GetToken tries.
std::span<const TTokenClass* const> CommandTokenClasses();
std::span<const TTokenClass* const> SpaceTokenClasses();
std::span<const TTokenClass* const> LiteralTokenClasses();

/// Owning list of tokens in reading order. Each token keeps its position in the list that holds
/// it, so IndexOf answers in constant time: the parser asks for a token's siblings once per token.
class TTokenList {
 public:
  /// A token to go before the item at Index.
  struct TPlacement {
    std::size_t Index;
    std::unique_ptr<TCustomToken> Token;
  };

  std::size_t Count() const { return FItems.size(); }
  bool Empty() const { return FItems.empty(); }
  TCustomToken* operator[](std::size_t aIndex) const { return FItems[aIndex].get(); }
  TCustomToken* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  TCustomToken* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  TCustomToken* Add(std::unique_ptr<TCustomToken> aToken);
  TCustomToken* Insert(std::size_t aIndex, std::unique_ptr<TCustomToken> aToken);
  /// Places every token before the item at its index (0..Count, indices of the list as it is;
  /// tokens for one index keep their order), in one pass over the list.
  void InsertAll(std::vector<TPlacement> aPlacements);
  /// Removes the token without freeing it.
  std::unique_ptr<TCustomToken> Extract(std::size_t aIndex);
  /// Removes the first aCount tokens (at most Count) without freeing them, in their order.
  std::vector<std::unique_ptr<TCustomToken>> ExtractFront(std::size_t aCount);
  /// -1 when the token is not in the list.
  std::ptrdiff_t IndexOf(const TCustomToken* aToken) const;
  void Clear() { FItems.clear(); }
  template <class F>
  void ForEach(F&& aVisit) const {
    for (const auto& item : FItems) aVisit(item.get());
  }

 private:
  /// Renews the kept positions from aIndex to the end.
  void PlacedFrom(std::size_t aIndex);

  std::vector<std::unique_ptr<TCustomToken>> FItems;
};

/// A formula that no token class can read at some position.
class ESyntaxError : public std::runtime_error {
 public:
  ESyntaxError(std::int32_t aPosition, std::string aParsedText, std::string aUnparsedText);
  std::int32_t Position() const { return FPosition; }
  const std::string& ParsedText() const { return FParsedText; }
  const std::string& UnparsedText() const { return FUnparsedText; }

 private:
  std::int32_t FPosition;
  std::string FParsedText;
  std::string FUnparsedText;
};

/// The factory of a token class.
template <class T>
std::unique_ptr<TCustomToken> MakeToken(TCustomToken* aParent, std::string aText) {
  return std::make_unique<T>(aParent, std::move(aText));
}

#define EQUATION_TOKEN_CLASS     \
 public:                         \
  static const TTokenClass& Class(); \
  const TTokenClass& GetClass() const override;

/// Defines Class() and GetClass() of token class T; the arguments follow aName of TTokenClass.
#define EQUATION_DEFINE_TOKEN_CLASS(T, ...)                  \
  const TTokenClass& T::Class() {                           \
    static const TTokenClass tokenClass(#T, __VA_ARGS__);   \
    return tokenClass;                                      \
  }                                                         \
  const TTokenClass& T::GetClass() const { return Class(); }

/// Leading and trailing characters up to the space character removed, as the system trims.
std::string_view TrimFormula(std::string_view aText);

class TCustomToken {
 public:
  TCustomToken(TCustomToken* aParent, std::string aText);
  virtual ~TCustomToken();
  TCustomToken(const TCustomToken&) = delete;
  TCustomToken& operator=(const TCustomToken&) = delete;

  static const TTokenClass& Class();
  virtual const TTokenClass& GetClass() const;
  std::string_view ClassName() const { return GetClass().Name; }
  /// The symbol of the token's class (empty without one).
  const std::string& GetSymbol() const { return GetClass().Symbol; }

  TTokenList& ChildList() { return FChildList; }
  const TTokenList& ChildList() const { return FChildList; }
  const TTokenClass* EndTokenClass() const { return FEndTokenClass; }
  void SetEndTokenClass(const TTokenClass* aClass) { FEndTokenClass = aClass; }
  const std::string& EndTokenText() const { return FEndTokenText; }
  void SetEndTokenText(std::string aText) { FEndTokenText = std::move(aText); }
  const TEquationFont& Font() const { return FFont; }
  void SetFont(const TEquationFont& aFont) { FFont = aFont; }
  std::int32_t FracLevel() const { return FFracLevel; }
  bool IsOptional() const { return FIsOptional; }
  void SetIsOptional(bool aValue) { FIsOptional = aValue; }
  TCustomToken* Parent() const { return FParent; }
  void SetParent(TCustomToken* aParent) { FParent = aParent; }
  const std::string& Text() const { return FText; }
  void SetText(std::string aText) { FText = std::move(aText); }
  TEquationSettings* Settings() const { return FSettings; }
  TCustomToken* SubScriptToken() const { return FSubScriptToken.get(); }
  TCustomToken* SuperScriptToken() const { return FSuperScriptToken.get(); }
  bool ShowDebugRect() const { return FSettings && FSettings->ShowDebugRect(); }
  void SetShowDebugRect(bool aValue) {
    if (FSettings) FSettings->SetShowDebugRect(aValue);
  }

  /// The help catalogue entries of the class (empty for most classes).
  static ITokenClassDescriptions GetTokenClassDescriptions();

  /// The spacing token to insert between aLeftToken (the outer right token of the left
  /// sibling) and this token; null for none.
  virtual std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken);
  /// The visible token left of aRightToken, one of this token's children.
  virtual TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken);
  /// The visible token at this token's right end.
  virtual TCustomToken* GetOuterRightToken();
  virtual std::int32_t GetScriptLevel() const;
  virtual std::int32_t GetSubScriptLevel() const;
  virtual std::int32_t GetSuperScriptLevel() const;
  /// Reads this token's part of aFormula; returns the unconsumed rest.
  virtual std::string_view ParseFormula(std::string_view aFormula);
  /// Font cascade from the parent (or the settings' symbol font) down to the leaves.
  virtual void InitFontSettings();

  /// Stores the token in the empty script slot, or hands it on to the token already there.
  void AddSubScriptToken(std::unique_ptr<TCustomToken> aSubScriptToken);
  void AddSuperScriptToken(std::unique_ptr<TCustomToken> aSuperScriptToken);
  /// Appends aWorkToken, drops its text from the start of aFormula and lets it read the rest.
  std::string_view AddTokenAndParseFormula(std::unique_ptr<TCustomToken> aWorkToken, std::string_view aFormula);
  /// Inserts the automatic spacing tokens into the child lists of this subtree.
  void AdjustGapToken();
  void StopParsing() { FStopParsing = true; }
  /// The settings' script size; std::runtime_error when the tree has no settings.
  std::int32_t GetScriptSizeSetting() const;
  void InitChildFontSettings();

  // Measuring and painting (the layout engine fills these in).
  TEquationSize GetSize(TEquationCanvas& aTargetCanvas);
  TEquationSize GetBaseSize(TEquationCanvas& aTargetCanvas);
  TEquationPoint GetAnchorPoint(TEquationCanvas& aTargetCanvas);
  TEquationPoint GetSubScriptAnchorPoint(TEquationCanvas& aTargetCanvas);
  void PaintTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor);
  /// Metrics of the token's own font (the canvas keeps that font selected).
  TOutlineTextMetrics GetFontMetrics(TEquationCanvas& aCanvas);
  TGlyphMetrics GetGlyphMetrics(TEquationCanvas& aCanvas, char32_t aChar);

  /// Nesting depth below the root (the root is 0).
  int Depth() const { return FDepth; }

 protected:
  virtual bool IsParsingDone(std::string_view aFormula);
  /// Reads one child; false when no class matches.
  virtual bool ParseNextToken(std::string_view& aFormula);

  virtual void DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor);
  virtual void DoPaintScriptsTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint aAnchor);
  virtual void DoPaintSubScriptTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint aAnchor);
  virtual void DoPaintSuperScriptTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect,
                                    TEquationPoint aAnchor);
  virtual TEquationPoint DoGetAnchorPoint(TEquationCanvas& aTargetCanvas);
  virtual TEquationPoint DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas);
  virtual TEquationSize DoGetBaseExtents(TEquationCanvas& aTargetCanvas);
  virtual TEquationSize DoGetExtents(TEquationCanvas& aTargetCanvas);
  virtual TEquationPoint GetSubScriptOffset(TEquationCanvas& aTargetCanvas);
  virtual TEquationPoint GetSuperScriptOffset(TEquationCanvas& aTargetCanvas);
  virtual void DoPaintTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint aAnchor);

  /// First step of InitFontSettings: clears the caches and takes the parent's font (the
  /// settings' symbol font at the root).
  void InheritFont();

  /// The syntax error at rest within trimmed (rest is a suffix of trimmed).
  static ESyntaxError SyntaxErrorAt(std::string_view aTrimmed, std::string_view aRest);
  /// std::unique_ptr<T> made with this token as parent.
  template <class T, class... A>
  std::unique_ptr<T> MakeChild(A&&... aArgs) {
    return std::make_unique<T>(this, std::forward<A>(aArgs)...);
  }

  TTokenList FChildList;
  std::unique_ptr<TCustomToken> FSubScriptToken;
  std::unique_ptr<TCustomToken> FSuperScriptToken;
  TEquationFont FFont;
  std::int32_t FFracLevel = 0;
  bool FStopParsing = false;
  std::string FText;
  std::string FEndTokenText;
  TEquationSize FSaveSize;
  TEquationPoint FSaveAnchorpoint;
  TEquationSettings* FSettings = nullptr;  // the root's, shared by the whole tree
  TCustomToken* FParent = nullptr;
  TEquationSize FSaveBaseSize;
  bool FIsOptional = false;
  const TTokenClass* FEndTokenClass = nullptr;
  int FDepth = 0;

 private:
  friend class TTokenList;
  /// Position in the list that holds the token (kept by that list; stale once it is taken out).
  std::size_t FListIndex = 0;

  void AddScriptToken(std::unique_ptr<TCustomToken> TCustomToken::*aSlot, std::unique_ptr<TCustomToken> aToken);
};

/// The tree root; owns its copy of the settings and re-parses when the formula or the syntax
/// mode of that copy changes.
class TRootToken : public TCustomToken, public ISettingsObserver {
  EQUATION_TOKEN_CLASS
 public:
  explicit TRootToken(const TEquationSettings& aEquationSettings);
  ~TRootToken() override;
  /// A root with a copy of aEquationSettings that has parsed its formula (ESyntaxError
  /// propagates).
  static std::unique_ptr<TRootToken> CreateRootnode(const TEquationSettings& aEquationSettings);

  /// Preprocesses, parses and inserts the gaps; returns the unconsumed rest (empty after
  /// success). The previous tree is dropped first.
  std::string_view ParseFormula(std::string_view aFormula) override;
  void NotifySettingsChanged(TSettingProperties aChangedProperties) override;

  TEquationSettings& OwnSettings() { return *FOwnSettings; }

 private:
  std::unique_ptr<TEquationSettings> FOwnSettings;
  std::string FPreprocessed;  // the text the tree was read from; the returned rest points into it
};

/// A token that takes arguments.
class TCustomCommandToken : public TCustomToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCustomToken::TCustomToken;
  /// The first class of the command table whose symbol matches (case-insensitive).
  static std::unique_ptr<TCustomToken> GetToken(std::string_view aFormula, TCustomToken* aParent);

  virtual std::int32_t GetAttributeArgumentCount() const { return GetClass().ArgumentCount; }
  virtual std::int32_t GetArgumentCount() const;
  virtual std::int32_t GetOptionalArgumentCount() const { return 0; }

  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
  TCustomToken* GetOuterRightToken() override { return this; }

 protected:
  bool IsParsingDone(std::string_view aFormula) override;
  bool ParseNextToken(std::string_view& aFormula) override;
};

/// A brace group "{...}".
class TArgumentToken : public TCustomCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  TArgumentToken(TCustomToken* aParent, std::string aText);
  static std::unique_ptr<TCustomToken> GetToken(std::string_view aFormula, TCustomToken* aParent);
  std::int32_t GetArgumentCount() const override { return kUnboundedArgumentCount; }
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
  TCustomToken* GetOuterRightToken() override;
};

/// An optional argument "[...]".
class TOptionalArgumentToken : public TArgumentToken {
  EQUATION_TOKEN_CLASS
 public:
  TOptionalArgumentToken(TCustomToken* aParent, std::string aText);
  static std::unique_ptr<TCustomToken> GetToken(std::string_view aFormula, TCustomToken* aParent);
};

class TOpeningDelimiterToken : public TCustomCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  TOpeningDelimiterToken(TCustomToken* aParent, std::string aText, const TTokenClass& aEndTokenClass);
};

/// Closing delimiters only lend their symbols to the end-token tests; none is ever created.
class TClosingDelimiterToken : public TCustomCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCustomCommandToken::TCustomCommandToken;
};

}  // namespace anchor::equation
