#pragma once
// The formula tree: every node holds an operator text and up to two operand nodes; a node
// without operands is a piece of plain text. Nodes are measured bottom-up in integer pixels
// for a font size (formel_size.cpp) and drawn top-down from a start point (formel_draw.cpp).

#include <QPalette>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

#include "anchor/graphics/formel_parser.h"
#include "anchor/graphics/formula_canvas.h"

namespace anchor::graphics {

// Left and top are 0; right is the width and bottom the height.
struct TFormelRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const TFormelRect&) const = default;
};

// The 33 Greek letters drawn in the special-character font when asked to.
inline const QString kGreekLetters = QStringLiteral(
    u"\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD\u03BE\u03C0\u03C1\u03C3"
    u"\u03C4\u03C5\u03C6\u03C7\u03C8\u03C9\u0393\u0394\u0398\u039B\u039E\u03A0\u03A3\u03A6\u03A8\u03A9");
inline const QString kSonderzeichenFont = QStringLiteral("Times New Roman");

bool IsGreekLetter(QChar aChar);
bool HasGreekLetter(const QString& aText);

class TFormelKnoten {
 public:
  TFormelKnoten(const QString& aFormel, const QStringList* aTags, bool aDoDrawGreekSymbols, double aSubScriptSize,
                double aSupScriptSize);

  TFormelKnoten* LinkesKind() const { return fLeft.get(); }
  void SetLinkesKind(std::unique_ptr<TFormelKnoten> aKnoten) { fLeft = std::move(aKnoten); }
  TFormelKnoten* RechtesKind() const { return fRight.get(); }
  void SetRechtesKind(std::unique_ptr<TFormelKnoten> aKnoten) { fRight = std::move(aKnoten); }
  const TFormelRect& Size() const { return fSize; }
  void SetSize(const TFormelRect& aSize) { fSize = aSize; }
  const QString& Operator_() const { return fOperator; }
  int FontSize() const { return fFontSize; }
  bool GreekSymbols() const { return fGreekSymbols; }
  double SubScriptSize() const { return fSubScriptSize; }
  double SupScriptSize() const { return fSupScriptSize; }
  const TFormelFont& FontSonderzeichen() const { return fFontSonderzeichen; }

  int Width() const { return fSize.Right; }
  int Height() const { return fSize.Bottom; }

  // Measures the node (and its operands) at aFontSize; stores and returns the extent.
  TFormelRect GetGroesse(FormulaCanvas& aCanvas, int aFontSize);
  // Draws with the top-left corner at aPosition, from the extents of the last GetGroesse.
  void DrawKnoten(FormulaCanvas& aCanvas, QPoint aPosition, bool aDrawSizeRects) const;

 private:
  TFormelParser fFormelParser;
  int fFontSize = 0;
  QString fOperator;
  TFormelRect fSize;
  std::unique_ptr<TFormelKnoten> fLeft;
  std::unique_ptr<TFormelKnoten> fRight;
  TFormelFont fFontSonderzeichen;
  bool fGreekSymbols = false;
  double fSubScriptSize = 0;
  double fSupScriptSize = 0;
};

// Extents of a possibly absent operand: a malformed text can leave out the operand of an
// operand that a rule looks at, which then counts as 0.
int WidthOf(const TFormelKnoten* aKnoten);
int HeightOf(const TFormelKnoten* aKnoten);
bool OperatorIs(const TFormelKnoten* aKnoten, QStringView aOperator);
// The first character of the operator text, or nothing.
QString FirstCharOf(const TFormelKnoten* aKnoten);

class TFormelBaum {
 public:
  TFormelBaum();

  const QStringList& Tags() const { return fTags; }
  TFormelKnoten* Wurzel() const { return fWurzel.get(); }
  QPoint StartPoint() const { return fStartPoint; }

  // Parses aFormel again into a new root; the font is kept as it is for measuring.
  void Init(const QString& aFormel, const TFormelFont& aFont, QPoint aPoint, bool aDoDrawGreekSymbols,
            double aSubScriptSize, double aSupScriptSize);
  // Extent of the whole formula in the tree's font; empty before the first Init.
  TFormelRect GetGroesse(FormulaCanvas& aCanvas);
  // Draws at the start point; disabled, an embossed copy in the palette's light and dark
  // colours (lines, brackets and root signs stay black).
  void DrawBaum(FormulaCanvas& aCanvas, const TFormelFont& aFont, bool aDrawSizeRects, bool aEnabled,
                const QPalette& aPalette);

 private:
  std::unique_ptr<TFormelKnoten> fWurzel;
  QStringList fTags;
  TFormelFont fFont;
  QPoint fStartPoint;
};

}  // namespace anchor::graphics
