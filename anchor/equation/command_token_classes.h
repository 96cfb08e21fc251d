/*
 * Forms the command part of the token tree through inheritance: each class overrides only the
 * hooks in which it differs, such as argument counts, parsing, neighbours, script levels,
 * measuring and painting. Commands with ordinary arguments descend from one base, while scripts
 * and delimiters have bases of their own because they read the formula differently. Ownership of a
 * token travels as a unique_ptr, whereas the raw token pointers passed to and returned by the
 * neighbour queries transfer none. Measuring and painting are separate calls on the same canvas
 * interface, so a class that changes one has to keep the other in step.
 */
#pragma once
// Command tokens: large delimiters, parentheses, scripts, roots, fractions, text, functions
// and font styles, with the end tokens and the exponent tokens they create.

#include "anchor/equation/token_classes.h"

namespace anchor::equation {

/// Commands whose argument count defaults to 2.
class TCommandToken : public TCustomCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCustomCommandToken::TCustomCommandToken;
  // Roots, fractions, text and math commands declare no count of their own and take this one, so a
  // change here reaches all of them. Only the font styles replace it.
  std::int32_t GetArgumentCount() const override;
};

// Shared base of the style commands. A concrete style supplies just its change to a font record,
// and the font initialisation is overridden once, here.
class TFontStyleCommandToken : public TCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCommandToken::TCommandToken;
  // With the inherited count, a style command followed by "{a}{b}" would claim both groups. With
  // one, "{b}" stays an ordinary sibling.
  std::int32_t GetArgumentCount() const override { return 1; }
  // Edits the caller's record in place and leaves the token untouched. The outcome depends on the
  // bits already in aFont, so styles can combine.
  virtual void ApplyFontStyle(TEquationFont& aFont) const = 0;
  void InitFontSettings() override;
};

class TItalicCommandToken : public TFontStyleCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TFontStyleCommandToken::TFontStyleCommandToken;
  // The OR keeps the other bits: bold text (1) becomes bold italic (3), and applying italic again
  // changes nothing.
  void ApplyFontStyle(TEquationFont& aFont) const override { aFont.Style |= TEquationFont::fsItalic; }
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

class TNormalCommandToken : public TFontStyleCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TFontStyleCommandToken::TFontStyleCommandToken;
  // Assigns instead of masking, so bold, italic, underline and strike-out all go at once: 7
  // becomes 0. Name, size and colour stay as they were.
  void ApplyFontStyle(TEquationFont& aFont) const override { aFont.Style = 0; }
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

class TBoldCommandToken : public TFontStyleCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TFontStyleCommandToken::TFontStyleCommandToken;
  void ApplyFontStyle(TEquationFont& aFont) const override { aFont.Style |= TEquationFont::fsBold; }
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

class TUnderlineCommandToken : public TFontStyleCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TFontStyleCommandToken::TFontStyleCommandToken;
  // Underline adds to what is there, so bold italic (3) becomes 7.
  void ApplyFontStyle(TEquationFont& aFont) const override { aFont.Style |= TEquationFont::fsUnderline; }
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

class TSqrtOperationToken : public TCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCommandToken::TCommandToken;
  // The optional argument is the root's index: "\sqrt[3]{x}" has one, "\sqrt{x}" has none, and
  // both forms are valid.
  std::int32_t GetOptionalArgumentCount() const override { return 1; }
  std::string_view ParseFormula(std::string_view aFormula) override;
  TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
  static ITokenClassDescriptions GetTokenClassDescriptions();

 protected:
  TEquationPoint DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) override;
  // The extents must cover all that DoPaintBaseTo draws, since the layout reserves no other room
  // for the root sign.
  TEquationSize DoGetBaseExtents(TEquationCanvas& aTargetCanvas) override;
  void DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor) override;
};

class TFracOperationToken : public TCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCommandToken::TCommandToken;
  TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
  std::int32_t GetSuperScriptLevel() const override;
  static ITokenClassDescriptions GetTokenClassDescriptions();
  /// The rule thickness of the fraction's font.
  virtual std::int32_t GetBarThickness(TEquationCanvas& aTargetCanvas);

 protected:
  TEquationPoint DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) override;
  TEquationSize DoGetBaseExtents(TEquationCanvas& aTargetCanvas) override;
  // aAnchor is a mutable reference, so a change made to it while painting is seen by the caller.
  void DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor) override;
};

/// Infix fraction: everything before it in the group is the numerator, the rest of the group
/// the denominator.
class TOverOperationToken : public TFracOperationToken {
  EQUATION_TOKEN_CLASS
 public:
  using TFracOperationToken::TFracOperationToken;
  // The prefix form finds both arguments after the command. In "a+b \over c" the numerator a+b
  // stands before it, which is why this fraction needs its own parsing.
  std::string_view ParseFormula(std::string_view aFormula) override;
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

/// A fraction without bar.
class TBinomOperationToken : public TFracOperationToken {
  EQUATION_TOKEN_CLASS
 public:
  using TFracOperationToken::TFracOperationToken;
  // Static functions are hidden, not overridden. Without this declaration the call through
  // TBinomOperationToken would resolve to the fraction's descriptions.
  static ITokenClassDescriptions GetTokenClassDescriptions();
  // Measuring and painting are inherited from the fraction, so the thickness is the one value that
  // differs. It is 0 for every font, and the canvas is not consulted.
  std::int32_t GetBarThickness(TEquationCanvas&) override { return 0; }
};

class TTextCommandToken : public TCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCommandToken::TCommandToken;
  std::string_view ParseFormula(std::string_view aFormula) override;
  // A null result means there is no gap token, so callers have to test the pointer before using
  // it.
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken*) override { return nullptr; }
  TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
  TCustomToken* GetOuterRightToken() override;
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

class TMathCommandToken : public TCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCommandToken::TCommandToken;
  std::string_view ParseFormula(std::string_view aFormula) override;
  static ITokenClassDescriptions GetTokenClassDescriptions();
};

/// The one argument of a script; reads exactly one token.
class TExponentToken : public TCustomCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCustomCommandToken::TCustomCommandToken;
  // No gap comes from here, whichever neighbour is passed in, so the script's argument adds no
  // spacing token of its own.
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken*) override { return nullptr; }
  std::int32_t GetScriptLevel() const override;
  void InitFontSettings() override;
};

/// The index of a root ("\sqrt[3]").
class TSqrtExponentToken : public TExponentToken {
  EQUATION_TOKEN_CLASS
 public:
  using TExponentToken::TExponentToken;
  // The index of a root sets its own level instead of sharing that of ordinary script arguments.
  std::int32_t GetScriptLevel() const override;
  TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
};

/// "^" and "_": hang the next token under the sibling before them.
class TScriptCommandToken : public TCustomCommandToken {
 public:
  using TCustomCommandToken::TCustomCommandToken;
  std::string_view ParseFormula(std::string_view aFormula) override;

 protected:
  // Takes the script token by value, so the caller's pointer is empty afterwards and anything
  // still needed from it must be fetched first. aBase is a reference: a base has to exist before
  // the call, even for a formula that begins with "^".
  virtual void Attach(TCustomToken& aBase, std::unique_ptr<TCustomToken> aSelf) = 0;
};

class TSuperScriptCommandToken : public TScriptCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TScriptCommandToken::TScriptCommandToken;
  std::int32_t GetSuperScriptLevel() const override;
  static ITokenClassDescriptions GetTokenClassDescriptions();

 protected:
  void Attach(TCustomToken& aBase, std::unique_ptr<TCustomToken> aSelf) override {
    // The token is handed to its base and becomes a script of it, not a further sibling: in "x^2"
    // the script belongs to x.
    aBase.AddSuperScriptToken(std::move(aSelf));
  }
};

class TSubScriptCommandToken : public TScriptCommandToken {
  EQUATION_TOKEN_CLASS
 public:
  using TScriptCommandToken::TScriptCommandToken;
  std::int32_t GetSubScriptLevel() const override;
  static ITokenClassDescriptions GetTokenClassDescriptions();

 protected:
  void Attach(TCustomToken& aBase, std::unique_ptr<TCustomToken> aSelf) override {
    aBase.AddSubScriptToken(std::move(aSelf));
  }
};

/// A small parenthesis group: the brackets stay characters in line.
class TParenthesisCommand : public TOpeningDelimiterToken {
  EQUATION_TOKEN_CLASS
 public:
  // Declares its own constructor where the commands above inherit theirs, so a new base
  // constructor does not become available here by itself.
  TParenthesisCommand(TCustomToken* aParent, std::string aText);
  std::string_view ParseFormula(std::string_view aFormula) override;
  TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
  TCustomToken* GetOuterRightToken() override;
};

/// Large delimiters "\left( ... \right)".
class TLeftOperationToken : public TOpeningDelimiterToken {
  EQUATION_TOKEN_CLASS
 public:
  TLeftOperationToken(TCustomToken* aParent, std::string aText);
  std::string_view ParseFormula(std::string_view aFormula) override;
  TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
  void InitFontSettings() override;
  static ITokenClassDescriptions GetTokenClassDescriptions();

  // Both accessors return references to the members, which stay valid only as long as the token
  // lives.
  const std::string& StartText() const { return FStartText; }
  const std::string& EndText() const { return FEndText; }

 protected:
  TEquationSize DoGetBaseExtents(TEquationCanvas& aTargetCanvas) override;
  // Superscripts get an offset of their own here, because the height of the delimiters follows the
  // content and not one line of text.
  TEquationPoint GetSuperScriptOffset(TEquationCanvas& aTargetCanvas) override;
  void DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor) override;

 private:
  /// Draws aChar stretched over the content's height with its baseline start at aAnchor.
  void PaintStretchedGlyph(TEquationCanvas& aTargetCanvas, std::string_view aChar, TEquationPoint aAnchor);

  // Opening and closing text are kept apart, so the two delimiters of a pair need not match.
  std::string FStartText;
  std::string FEndText;
};

// The closing tokens from here on add no behaviour. Their class alone tells them apart, so merging
// them would lose which delimiter was read.
class TRightBraceToken : public TClosingDelimiterToken {
  EQUATION_TOKEN_CLASS
};
class TRightBracketToken : public TClosingDelimiterToken {
  EQUATION_TOKEN_CLASS
};
class TRightParenthesisToken : public TClosingDelimiterToken {
  EQUATION_TOKEN_CLASS
};
class TRightOperationToken : public TClosingDelimiterToken {
  EQUATION_TOKEN_CLASS
};

}  // namespace anchor::equation
