#pragma once
// The drawing surface of the formula typesetter: a font (name, size in points, colour) shared
// by every node, text extent and text at its top-left corner, a brush, a pen with a width and a
// current position, and the geometric pen of the root signs. The base class keeps that state;
// a back end only measures and paints.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace anchor::graphics {

struct TFormelFont {
  QString Name = QStringLiteral("Tahoma");
  int Size = 8;  // points
  QColor Color = Qt::black;

  bool operator==(const TFormelFont&) const = default;
};

enum class TFormelBrushStyle { bsSolid, bsClear };

struct TFormelPen {
  int Width = 1;
  // Solid black, square end caps and bevel joins (the root signs); otherwise a plain pen.
  bool Geometric = false;

  bool operator==(const TFormelPen&) const = default;
};

class FormulaCanvas {
 public:
  virtual ~FormulaCanvas() = default;

  const TFormelFont& Font() const { return FFont; }
  void SetFont(const TFormelFont& aFont) { FFont = aFont; }
  void SetFontName(const QString& aName) { FFont.Name = aName; }
  void SetFontSize(int aSize) { FFont.Size = aSize; }
  void SetFontColor(const QColor& aColor) { FFont.Color = aColor; }

  // A font below 1 pt has no glyphs here: it measures 0 x 0 and draws nothing, and the back
  // end never sees it (the toolkit would silently keep the previous size instead).
  QSize TextExtent(const QString& aText);
  int TextWidth(const QString& aText) { return TextExtent(aText).width(); }
  int TextHeight(const QString& aText) { return TextExtent(aText).height(); }
  // Text with its top-left corner at (aX, aY), on a transparent background.
  void TextOut(int aX, int aY, const QString& aText);

  QColor BrushColor() const { return FBrushColor; }
  TFormelBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushColor(const QColor& aColor) { FBrushColor = aColor; }
  void SetBrushStyle(TFormelBrushStyle aStyle) { FBrushStyle = aStyle; }

  const TFormelPen& Pen() const { return FPen; }
  int PenWidth() const { return FPen.Width; }
  // A plain pen of this width.
  void SetPenWidth(int aWidth) { FPen = TFormelPen{aWidth, false}; }
  void SetGeometricPen(int aWidth) { FPen = TFormelPen{aWidth, true}; }
  QPoint PenPos() const { return FPenPos; }
  void MoveTo(int aX, int aY) { FPenPos = QPoint(aX, aY); }
  void LineTo(int aX, int aY);
  // Outlined with the pen and filled with the brush, corner to corner; like the toolkit's
  // rectangle the right and bottom edges are outside.
  void Rectangle(int aX1, int aY1, int aX2, int aY2);

 protected:
  virtual QSize DoTextExtent(const TFormelFont& aFont, const QString& aText) = 0;
  virtual void DoTextOut(const TFormelFont& aFont, int aX, int aY, const QString& aText) = 0;
  virtual void DoLine(QPoint aFrom, QPoint aTo, const TFormelPen& aPen) = 0;
  virtual void DoRectangle(const QRect& aRect, const TFormelPen& aPen, const QColor& aBrushColor,
                           TFormelBrushStyle aBrushStyle) = 0;

 private:
  TFormelFont FFont;
  QColor FBrushColor = Qt::white;
  TFormelBrushStyle FBrushStyle = TFormelBrushStyle::bsSolid;
  TFormelPen FPen;
  QPoint FPenPos;
};

// Pixel size of a font at the logical 96 dpi the pictures are made at, rounded like the
// toolkit's MulDiv.
int FormelPixelSize(int aPoints);

// Measures with the toolkit's font metrics and paints through a QPainter; without a painter it
// only measures (automatic sizing outside a paint).
class TQtFormulaCanvas : public FormulaCanvas {
 public:
  explicit TQtFormulaCanvas(QPainter* aPainter = nullptr) : FPainter(aPainter) {}

 protected:
  QSize DoTextExtent(const TFormelFont& aFont, const QString& aText) override;
  void DoTextOut(const TFormelFont& aFont, int aX, int aY, const QString& aText) override;
  void DoLine(QPoint aFrom, QPoint aTo, const TFormelPen& aPen) override;
  void DoRectangle(const QRect& aRect, const TFormelPen& aPen, const QColor& aBrushColor,
                   TFormelBrushStyle aBrushStyle) override;

 private:
  QPainter* FPainter;
};

}  // namespace anchor::graphics
