// libFuzzer target: any text as a formula. Parsing, measuring and drawing never fail and never
// read an absent operand, however the braces are set. Built only with clang (-DSUITE_FUZZ=ON);
// not part of the test run.

#include <QPalette>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "anchor/graphics/formel_baum.h"

namespace {

using namespace anchor::graphics;

// Fixed metrics, nothing drawn.
class TNullCanvas : public FormulaCanvas {
 protected:
  QSize DoTextExtent(const TFormelFont& aFont, const QString& aText) override {
    return {static_cast<int>(aText.size()) * aFont.Size / 2, aFont.Size * 5 / 4};
  }
  void DoTextOut(const TFormelFont&, int, int, const QString&) override {}
  void DoLine(QPoint, QPoint, const TFormelPen&) override {}
  void DoRectangle(const QRect&, const TFormelPen&, const QColor&, TFormelBrushStyle) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  if (aSize > 4096) return 0;  // formulas are short; longer texts only cost quadratic time
  const QString formel = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TNullCanvas canvas;
  TFormelBaum baum;
  baum.Init(formel, TFormelFont{QStringLiteral("Tahoma"), 8, Qt::black}, QPoint(0, 0), true, 0.6, 0.99);
  baum.GetGroesse(canvas);
  baum.DrawBaum(canvas, TFormelFont{QStringLiteral("Tahoma"), 8, Qt::black}, true, false, QPalette());
  return 0;
}
