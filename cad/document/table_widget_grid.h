#pragma once
// The matrix's string grid over a Qt table widget, so that a matrix can be shown in one while
// the matrix itself stays free of the widget library.

#include "cad/geometry/double_matrix.h"

#include <string>

class QTableWidget;

namespace cad::document {

class TTableWidgetGrid final : public cad::geometry::TStringGrid {
 public:
  explicit TTableWidgetGrid(QTableWidget& aTable) : FTable(aTable) {}
  /// The cells inside the new counts keep their texts.
  void SetColCount(int aCount) override;
  void SetRowCount(int aCount) override;
  /// The text of the cell in column aCol and row aRow (the widget names a cell row first); a
  /// cell outside the table is left alone.
  void SetCells(int aCol, int aRow, const std::string& aText) override;

 private:
  QTableWidget& FTable;
};

/// aMatrix's FillGridWithMatrix into the table; nothing when aTable is null.
void FillGridWithMatrix(const cad::geometry::TMatrix& aMatrix, QTableWidget* aTable, int x, int y);

}  // namespace cad::document
