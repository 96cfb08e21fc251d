// The rows of the input forms: a formula caption keeps the size it gives itself to its formula
// inside the row's layout, with scripts big enough to read.
#include "anchor/ui/input_page_layout.h"

#include "anchor/graphics/formel_editor.h"
#include "anchor/graphics/formula_canvas.h"
#include "anchor/ui/tests/ui_env.h"

#include <QHBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace anchor::ui {
namespace {

using graphics::TFormelEditor;

TEST(InputPageLayoutTest, FormulaCaptionsTakeTheSizeOfTheirFormulaWithReadableScripts) {
  test::EnsureApplication();
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  TFormelEditor* formula = NewFormula("feVy");
  layout->addWidget(formula);
  layout->addStretch(1);
  row.resize(300, 40);
  EXPECT_EQ(formula->Alignment(), graphics::TAlignment::taLeftJustify);
  EXPECT_EQ(formula->font().family(), QStringLiteral("Tahoma"));
  // The forms set the symbol when they load their texts.
  formula->SetFormel(QStringLiteral("{V}_{uy}"));
  graphics::TQtFormulaCanvas canvas;
  const QRect extent = formula->GetRect(&canvas);
  ASSERT_GT(extent.width(), 0);
  layout->activate();
  EXPECT_EQ(formula->size(), extent.size());

  // A control with its own script factor 0.6 draws the subscript smaller: the forms' symbol
  // is wider and taller than that.
  QWidget other;
  auto* plain = new TFormelEditor(&other);
  plain->SetFormel(QStringLiteral("{V}_{uy}"));
  const QRect small = plain->GetRect(&canvas);
  EXPECT_GT(extent.width(), small.width());
  EXPECT_GT(extent.height(), small.height());
}

}  // namespace
}  // namespace anchor::ui
