#include "cad/document/table_widget_grid.h"

#include <QTableWidget>

namespace cad::document {

void TTableWidgetGrid::SetColCount(int aCount) { FTable.setColumnCount(aCount); }

void TTableWidgetGrid::SetRowCount(int aCount) { FTable.setRowCount(aCount); }

void TTableWidgetGrid::SetCells(int aCol, int aRow, const std::string& aText) {
  // The widget would drop, and lose, an item handed to it for a cell it does not have.
  if (aCol < 0 || aRow < 0 || aCol >= FTable.columnCount() || aRow >= FTable.rowCount()) return;
  const QString text = QString::fromStdString(aText);
  if (QTableWidgetItem* item = FTable.item(aRow, aCol)) {
    item->setText(text);
  } else {
    FTable.setItem(aRow, aCol, new QTableWidgetItem(text));
  }
}

void FillGridWithMatrix(const cad::geometry::TMatrix& aMatrix, QTableWidget* aTable, int x, int y) {
  if (!aTable) return;
  TTableWidgetGrid grid(*aTable);
  aMatrix.FillGridWithMatrix(&grid, x, y);
}

}  // namespace cad::document
