// A matrix shown in a table widget: counts, the cell of each element (the widget names a cell
// row first) and the cells before the elements.
#include "cad/document/table_widget_grid.h"

#include "cad/document/tests/gl_test_env.h"
#include "core/format/number_format.h"

#include <gtest/gtest.h>

#include <QTableWidget>

namespace cad::document {
namespace {

QString Text(const QTableWidget& aTable, int aRow, int aColumn) {
  const QTableWidgetItem* item = aTable.item(aRow, aColumn);
  return item ? item->text() : QStringLiteral("(none)");
}

TEST(TableWidgetGrid, AMatrixFillsTheTableAtItsOffset) {
  testing::EnsureGuiApplication();
  const core::TFormatSettings saved = core::GetFormatSettings();
  core::SetFormatSettings({u'.', u','});
  // Two columns, three rows; one column and two rows before them.
  cad::geometry::TMatrix m(2, 3);
  m.Items(1, 1) = 1.23456789;  // "1.23460000": 5 significant digits, 8 decimals
  m.Items(2, 1) = 123456.789;  // "1.2346E5": six integer digits
  m.Items(2, 3) = -2.5;
  QTableWidget table(1, 1);
  table.setItem(0, 0, new QTableWidgetItem("head"));
  FillGridWithMatrix(m, &table, 1, 2);
  EXPECT_EQ(table.columnCount(), 3);
  EXPECT_EQ(table.rowCount(), 5);
  EXPECT_EQ(Text(table, 0, 0), "head");
  EXPECT_EQ(Text(table, 2, 1), "1.23460000");  // e(1, 1): row y, column x
  EXPECT_EQ(Text(table, 2, 2), "1.2346E5");    // e(2, 1)
  EXPECT_EQ(Text(table, 4, 1), "0.00000000");  // e(1, 3)
  EXPECT_EQ(Text(table, 4, 2), "-2.50000000"); // e(2, 3)
  EXPECT_EQ(Text(table, 1, 1), "(none)");      // the offset rows stay empty
  EXPECT_EQ(Text(table, 2, 0), "(none)");

  // A second, smaller matrix: the counts shrink, the cell keeps its item with the new text.
  QTableWidgetItem* first = table.item(2, 1);
  cad::geometry::TMatrix one(1, 1);
  one.Items(1, 1) = 0.0000123456;  // 8 decimals end before 5 significant digits
  FillGridWithMatrix(one, &table, 1, 2);
  EXPECT_EQ(table.columnCount(), 2);
  EXPECT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.item(2, 1), first);
  EXPECT_EQ(Text(table, 2, 1), "0.00001235");

  // No table: nothing. A cell outside the table is not written (and no item is lost).
  FillGridWithMatrix(m, nullptr, 1, 2);
  TTableWidgetGrid grid(table);
  grid.SetCells(5, 0, "x");
  grid.SetCells(0, -1, "x");
  EXPECT_EQ(table.columnCount(), 2);
  EXPECT_EQ(table.rowCount(), 3);
  core::SetFormatSettings(saved);
}

}  // namespace
}  // namespace cad::document
