#pragma once
// A passive control that shows one typeset formula, e.g. the symbol beside an input field. It
// never fills its background; it can resize itself to the formula or fit its font to its size.

#include <QWidget>

#include <memory>

#include "anchor/graphics/formel_baum.h"

namespace anchor::graphics {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

class TFormelEditor : public QWidget {
  Q_OBJECT

 public:
  explicit TFormelEditor(QWidget* aParent = nullptr);
  ~TFormelEditor() override;

  bool AutoSize() const { return fAutoSize; }
  void SetAutoSize(bool aValue);
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment aValue);
  bool DrawSizeRects() const { return fDrawSizeRects; }
  void SetDrawSizeRects(bool aValue);
  const QString& Formel() const { return fFormel; }
  void SetFormel(const QString& aValue);
  bool ParentBackground() const { return fParentBackground; }
  void SetParentBackground(bool aValue);
  bool Scaled() const { return fScaled; }
  void SetScaled(bool aValue);
  TVerticalAlignment VerticalAlignment() const { return fVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment aValue);
  bool GreekSymbols() const { return fGreekSymbols; }
  void SetGreekSymbols(bool aValue);
  double SubscriptSize() const { return fSubScriptSize; }
  void SetSubscriptSize(double aValue);
  double SupscriptSize() const { return fSupScriptSize; }
  void SetSupscriptSize(double aValue);

  // The working copy of the control's font (name, points, text colour); in scaled mode its
  // size is the fitted one.
  const TFormelFont& WorkingFont() const { return fFont; }
  QPoint StartPunkt() const { return fStartPunkt; }

  // Measures, sizes or scales and draws the formula on aCanvas.
  void RenderFormel(FormulaCanvas* aCanvas);
  // The formula's extent on aCanvas; empty without a formula or canvas.
  QRect GetRect(FormulaCanvas* aCanvas);
  QPoint GetStartPunkt(FormulaCanvas& aCanvas);
  // Scaled mode: the font size that makes a formula of extent (aW, aH) fill the control,
  // with hysteresis against small changes.
  int FitFontSize(int aW, int aH, int aN) const;
  // With automatic size the formula's last measured extent, so that a layout keeps the size
  // the control gave itself.
  QSize sizeHint() const override;

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void changeEvent(QEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;

 private:
  void Changed();
  void Render();
  void FontChanged();

  TAlignment fAlignment = TAlignment::taCenter;
  TFormelFont fFont;
  QString fFormel;
  bool fScaled = false;
  QPoint fStartPunkt;
  TVerticalAlignment fVerticalAlignment = TVerticalAlignment::taVerticalCenter;
  bool fDrawSizeRects = false;
  int fLastFontSize = 0;
  bool fGreekSymbols = false;
  bool fAutoSize = false;
  double fSubScriptSize = 0.6;
  double fSupScriptSize = 0.6;
  bool fParentBackground = true;
  QSize fAutoExtent;
  std::unique_ptr<TFormelBaum> fFormelBaum;
};

}  // namespace anchor::graphics
