#pragma once
// Literal tokens: characters, numbers, operators, text and the spaces.

#include "anchor/equation/token_classes.h"

namespace anchor::equation {

class TLiteralToken : public TCustomToken {
  EQUATION_TOKEN_CLASS
 public:
  using TCustomToken::TCustomToken;
  /// The space table, then the literal table (case-insensitive); the first match wins.
  static std::unique_ptr<TCustomToken> GetToken(std::string_view aFormula, TCustomToken* aParent);
  /// The text drawn.
  virtual std::string GetCaption() const { return Text(); }
  std::string Caption() const { return GetCaption(); }
  std::string_view GetGroupname() const { return GetClass().GroupName; }

 protected:
  TEquationPoint DoGetBaseAnchorPoint(TEquationCanvas& aTargetCanvas) override;
  TEquationSize DoGetBaseExtents(TEquationCanvas& aTargetCanvas) override;
  void DoPaintBaseTo(TEquationCanvas& aTargetCanvas, const TEquationRect& aRect, TEquationPoint& aAnchor) override;
  // A literal reads nothing beyond its own text.
  bool IsParsingDone(std::string_view) override { return true; }
};

class TSimpleLiteral : public TLiteralToken {
  EQUATION_TOKEN_CLASS
 public:
  using TLiteralToken::TLiteralToken;
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
};

/// The braced argument of "\text", or a single character after it.
class TTextLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
  void InitFontSettings() override;
};

class TMathFunctionLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
  void InitFontSettings() override;
};

/// One bracket character of a small parenthesis group.
class TSimpleGroupLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
  void InitFontSettings() override;
};

class TSimpleNumberLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
  void InitFontSettings() override;
};

class TSeparatorLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
};

/// Letters (italic).
class TSimpleCharLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
  void InitFontSettings() override;
};

class TAsciiCharLiteral : public TSimpleCharLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleCharLiteral::TSimpleCharLiteral;
};

class TGreekCharLiteral : public TSimpleCharLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleCharLiteral::TSimpleCharLiteral;
};

class THanCharLiteral : public TSimpleCharLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleCharLiteral::TSimpleCharLiteral;
};

class TCyrillicCharLiteral : public TSimpleCharLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleCharLiteral::TSimpleCharLiteral;
};

/// A backslash and one character: the character, upright.
class TEscapedLiteral : public TSimpleCharLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleCharLiteral::TSimpleCharLiteral;
  std::string GetCaption() const override;
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
  void InitFontSettings() override;
};

class TCustomSpaceLiteral : public TSimpleLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TSimpleLiteral::TSimpleLiteral;
  /// Nothing is drawn for a space.
  std::string GetCaption() const override { return {}; }

 protected:
  TEquationSize DoGetExtents(TEquationCanvas& aTargetCanvas) override;
  /// Draws nothing and leaves the anchor where it is (the parent advances by the width).
  void DoPaintBaseTo(TEquationCanvas&, const TEquationRect&, TEquationPoint&) override {}
  /// Height of the caption's glyphs by the generic script rule (0 without a caption).
  std::int32_t CaptionHeight(TEquationCanvas& aTargetCanvas);
};

/// A space of a fraction of an en quad.
class TLatexSpaceLiteral : public TCustomSpaceLiteral {
  EQUATION_TOKEN_CLASS
 public:
  using TCustomSpaceLiteral::TCustomSpaceLiteral;
  virtual std::int32_t GetQuadDenominator() const { return 18; }
  virtual std::int32_t GetQuadNumerator() const = 0;

 protected:
  TEquationSize DoGetExtents(TEquationCanvas& aTargetCanvas) override;
};

#define EQUATION_SPACE_TOKEN(T, numerator)                                      \
  class T : public TLatexSpaceLiteral {                                         \
    EQUATION_TOKEN_CLASS                                                        \
   public:                                                                      \
    /* Gap tokens have an empty text; tokens read from the formula keep theirs. */ \
    explicit T(TCustomToken* aParent, std::string aText = {})                   \
        : TLatexSpaceLiteral(aParent, std::move(aText)) {}                      \
    std::int32_t GetQuadNumerator() const override { return numerator; }        \
    static std::string_view GetEditorCaption();                                 \
    static std::string_view GetEditorHinttext();                                \
  };

EQUATION_SPACE_TOKEN(TThreeEighteenthSpaceToken, 3)
EQUATION_SPACE_TOKEN(TFourEighteenthSpaceToken, 4)
EQUATION_SPACE_TOKEN(TFiveEighteenthSpaceToken, 5)
EQUATION_SPACE_TOKEN(TNegativeThreeEighteenthSpaceToken, -3)
EQUATION_SPACE_TOKEN(TQuadToken, 18)
EQUATION_SPACE_TOKEN(TQquadToken, 36)
#undef EQUATION_SPACE_TOKEN

class TOperationLiteral : public TLiteralToken {
  EQUATION_TOKEN_CLASS
 public:
  using TLiteralToken::TLiteralToken;
  std::unique_ptr<TCustomToken> GetGapToken(TCustomToken* aLeftToken) override;
  void InitFontSettings() override;
};

}  // namespace anchor::equation
