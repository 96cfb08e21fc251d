/*
 * Checks TMatrix on small matrices with known results: element access, structural edits,
 * arithmetic, solving, inversion, determinants, grid output and binary storage. Rows and Column
 * build the inputs from literals, a test calls the methods, and ExpectRows compares first the
 * shape and then the elements. ExpectError compares the whole exception text, so rewording a
 * message in the matrix code fails tests here. Positions are one-based with the column first,
 * while the literals read row by row. Tests share no matrices, but the number settings are
 * process-wide and must be put back after a change.
 */
#include "cad/geometry/double_matrix.h"

#include "core/base/errors.h"
#include "core/format/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace cad::geometry {
namespace {

// A matrix from its rows.
TMatrix Rows(std::initializer_list<std::initializer_list<double>> aRows) {
  // The first row alone fixes the column count, so all rows must be equally long: {{1, 2, 3}, {4,
  // 5, 6}} gives 3 columns and 2 rows. An empty list gives 0 x 0; the test on rows keeps begin()
  // from being dereferenced then.
  const int rows = static_cast<int>(aRows.size());
  const int cols = rows ? static_cast<int>(aRows.begin()->size()) : 0;
  // The constructor takes columns before rows. Swapping the two goes unnoticed with square
  // matrices and shows only with the others.
  TMatrix m(cols, rows);
  int y = 1;
  for (const auto& row : aRows) {
    int x = 1;
    for (double v : row) m.setvalues(x++, y, v);
    ++y;
  }
  return m;
}

// A matrix of one column with a row per value, the shape the solvers take as right-hand side.
TMatrix Column(std::initializer_list<double> aValues) {
  TMatrix m(1, static_cast<int>(aValues.size()));
  int y = 1;
  for (double v : aValues) m.setvalues(1, y++, v);
  return m;
}

// The tolerance is absolute, not relative to the element. A failed ASSERT leaves only this helper,
// so the calling test carries on after a shape mismatch.
void ExpectRows(const TMatrix& m, std::initializer_list<std::initializer_list<double>> aRows, double aTol = 1e-12) {
  ASSERT_EQ(m.RowCount(), static_cast<int>(aRows.size()));
  int y = 1;
  for (const auto& row : aRows) {
    // Checked again for each row, so an uneven literal fails too. With no expected rows the loop
    // never runs and the column count stays unchecked.
    ASSERT_EQ(m.ColCount(), static_cast<int>(row.size()));
    int x = 1;
    for (double v : row) {
      EXPECT_NEAR(m.Items(x, y), v, aTol) << "column " << x << " row " << y;
      ++x;
    }
    ++y;
  }
}

// E is named by the caller and F deduced. Types derived from E are accepted as well; an exception
// of another type passes through and ends the calling test as a failure.
template <class E, class F>
void ExpectError(F&& aCall, const std::string& aMessage) {
  try {
    aCall();
    ADD_FAILURE() << "no exception, expected " << aMessage;
  } catch (const E& e) {
    EXPECT_EQ(std::string(e.what()), aMessage);
  }
}

TEST(TMatrix, AccessOutsideReadsZeroAndWritesNothing) {
  TMatrix m(2, 3);
  EXPECT_EQ(m.ColCount(), 2);
  EXPECT_EQ(m.RowCount(), 3);
  ExpectRows(m, {{0, 0}, {0, 0}, {0, 0}});
  // Items hands out something assignable even outside the matrix. The later read of (3, 1) must
  // give 0 again, so a shared spare element that kept the 5 would fail here.
  m.Items(3, 1) = 5;
  m.Items(0, 1) = 5;
  EXPECT_EQ(m.Items(3, 1), 0);
  ExpectRows(m, {{0, 0}, {0, 0}, {0, 0}});
  // The last column and last row of a 2 x 3 matrix. With the indices swapped, (3, 2) would lie
  // outside and read 0 instead of 7.
  m.Items(2, 3) = 7;
  EXPECT_EQ(m.getvalues(2, 3), 7);
}

// The modes run on one matrix in a deliberate order: the unknown mode follows the diagonal fill,
// so that a change to any element would show. Mode 2 counts up row by row, mode 3 counts down, and
// mode 1 works on a matrix that isn't square.
TEST(TMatrix, FillModes) {
  TMatrix m(3, 2);
  m.FillMatrix(2);
  ExpectRows(m, {{1, 2, 3}, {4, 5, 6}});
  m.FillMatrix(3);
  ExpectRows(m, {{6, 5, 4}, {3, 2, 1}});
  m.FillMatrix(1);
  ExpectRows(m, {{1, 0, 0}, {0, 1, 0}});
  m.FillMatrix(9);  // unknown mode: nothing
  ExpectRows(m, {{1, 0, 0}, {0, 1, 0}});
  // Only the range and wholeness of the values are checked, 0 to 5 for six elements; repeated
  // values pass.
  m.FillMatrix(4);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 2; ++y) {
      const double v = m.Items(x, y);
      EXPECT_TRUE(v >= 0 && v < 6 && v == static_cast<int>(v)) << v;
    }
  m.FillMatrixWithValue(2.5);
  // The value comes first, then the row: row 2 is filled with 0.
  m.FillRow(0, 2);
  ExpectRows(m, {{2.5, 2.5, 2.5}, {0, 0, 0}});
  m.FillMatrix(0);
  ExpectRows(m, {{0, 0, 0}, {0, 0, 0}});
}

// A grid that keeps what it is told.
struct TRecordingGrid : TStringGrid {
  // Optional, so that a count never set differs from a count set to 0. The refused offsets below
  // rely on this.
  std::optional<int> ColCount, RowCount;
  std::map<std::pair<int, int>, std::string> Cells;  // (column, row)
  void SetColCount(int aCount) override { ColCount = aCount; }
  void SetRowCount(int aCount) override { RowCount = aCount; }
  void SetCells(int aCol, int aRow, const std::string& aText) override { Cells[{aCol, aRow}] = aText; }
};

// Restores the process-wide number settings a test changed.
struct TNumberSettingsGuard {
  // Read when the guard is constructed, so the guard has to be declared before the test sets
  // anything. The destructor also runs when the test is left early by a failed ASSERT or an
  // exception.
  core::TFormatSettings Saved = core::GetFormatSettings();
  ~TNumberSettingsGuard() { core::SetFormatSettings(Saved); }
};

// Two columns, three rows, offset by one column and two rows: 3 columns and 5 rows, e(c, r) in
// cell (c, r + 1). The texts, by hand: 5 significant digits or 8 decimals, whichever ends first,
// always 8 decimals; six integer digits go to general notation.
TEST(TMatrix, FillGridWithMatrixWritesEachElementAtItsOffsetCell) {
  TNumberSettingsGuard guard;
  core::SetFormatSettings({u'.', u','});
  TMatrix m = Rows({{1.23456789, 123456.789}, {99999.4, -0.000000004}, {0.0000123456, -2.5}});
  TRecordingGrid grid;
  grid.Cells[{0, 0}] = "head";
  m.FillGridWithMatrix(&grid, 1, 2);
  EXPECT_EQ(grid.ColCount, 3);
  EXPECT_EQ(grid.RowCount, 5);
  // In 99999.4 the five significant digits are used up before the decimal point, so the 4 is lost
  // and only zeros follow. The value -0.000000004 rounds to zero at eight decimals and must drop
  // its sign.
  const std::map<std::pair<int, int>, std::string> expected = {
      {{0, 0}, "head"},                                          // before the elements: kept
      {{1, 2}, "1.23460000"},     {{2, 2}, "1.2346E5"},          // 1.2345|6789; 1.2345|6789E5
      {{1, 3}, "99999.00000000"}, {{2, 3}, "0.00000000"},        // no minus in front of zeros
      {{1, 4}, "0.00001235"},     {{2, 4}, "-2.50000000"},       // 0.00001234|56: 8 decimals first
  };
  EXPECT_EQ(grid.Cells, expected);

  // The user's separators; without offsets e(1, 1) is cell (0, 0).
  core::SetFormatSettings({u',', u'.'});
  TRecordingGrid german;
  m.FillGridWithMatrix(&german, 0, 0);
  EXPECT_EQ(german.ColCount, 2);
  EXPECT_EQ(german.RowCount, 3);
  EXPECT_EQ(german.Cells.at({0, 0}), "1,23460000");
  EXPECT_EQ(german.Cells.at({1, 0}), "1,2346E5");
  EXPECT_EQ(german.Cells.at({1, 2}), "-2,50000000");
  EXPECT_EQ(german.Cells.size(), 6u);
}

TEST(TMatrix, FillGridWithMatrixWithoutGridOrElements) {
  const TMatrix m = Rows({{1, 2}});
  // A null grid is accepted silently and is no error.
  EXPECT_NO_THROW(m.FillGridWithMatrix(nullptr, 1, 1));
  // No elements: the counts are the offsets alone, no cell is written.
  TRecordingGrid grid;
  TMatrix(0, 0).FillGridWithMatrix(&grid, 1, 2);
  EXPECT_EQ(grid.ColCount, 1);
  EXPECT_EQ(grid.RowCount, 2);
  EXPECT_TRUE(grid.Cells.empty());
  // An offset below the first cell, or past the largest count: refused, the grid untouched.
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{std::numeric_limits<int>::max(), 0}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    TRecordingGrid refused;
    // The matrix has 2 columns, so the largest int as offset would overflow the column count. The
    // check must come before either count is set, or the grid would be left half changed.
    EXPECT_THROW(m.FillGridWithMatrix(&refused, x, y), core::EArgumentOutOfRangeException);
    EXPECT_FALSE(refused.ColCount || refused.RowCount);
    EXPECT_TRUE(refused.Cells.empty());
  }
}

TEST(TMatrix, StructureEdits) {
  TMatrix m = Rows({{1, 2}, {3, 4}});
  // Rows and columns differ here: inserting at count + 1 does nothing for a row but appends a
  // column.
  m.InsertRow(3);  // RowCount + 1: nothing
  EXPECT_EQ(m.RowCount(), 2);
  m.InsertCol(3);  // ColCount + 1 appends
  ExpectRows(m, {{1, 2, 0}, {3, 4, 0}});
  m.InsertRow(1);
  m.InsertCol(1);
  ExpectRows(m, {{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 3, 4, 0}});
  m.DeleteRow(1);
  m.DeleteCol(1);
  // A column beyond the count is ignored, without an exception.
  m.DeleteCol(9);
  ExpectRows(m, {{1, 2, 0}, {3, 4, 0}});
  m.AddRow();
  m.AddCOl();
  ExpectRows(m, {{1, 2, 0, 0}, {3, 4, 0, 0}, {0, 0, 0, 0}});
  // Two positions, each column first: the 1 at (1, 1) trades places with the 0 at (4, 3). Swapping
  // columns 1 and 2 then gives rows (2,0,0,0), (4,3,0,0), (0,0,0,1), and the row swap puts
  // (4,3,0,0) on top.
  m.Exchange(1, 1, 4, 3);
  m.ExchangeCols(1, 2);
  m.ExchangeRows(1, 2);
  ExpectRows(m, {{4, 3, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 1}});

  TMatrix six(1, 6);
  six.FillMatrix(2);
  // The bounds are inclusive and may come in either order. Of the values 1 to 6 only the first and
  // last remain.
  six.DeleteRows(5, 2);  // removes rows 2 to 5
  ExpectRows(six, {{1}, {6}});
  TMatrix again(1, 6);
  again.FillMatrix(2);
  again.DeleteRows(3, 9);  // clipped at the last row
  ExpectRows(again, {{1}, {2}});
  again.DeleteRows(3, 4);  // the smaller index beyond the count: nothing
  EXPECT_EQ(again.RowCount(), 2);
  TMatrix wide(5, 1);
  wide.FillMatrix(2);
  wide.DeleteCols(4, 2);
  ExpectRows(wide, {{1, 5}});
}

TEST(TMatrix, Arithmetic) {
  TMatrix a = Rows({{1, 2}, {3, 4}});
  // Each call changes the matrix in place: (1,2; 3,4) plus 1 is (2,3; 4,5), the subtraction leaves
  // 2 everywhere, times 4 is 8, and halved is 4.
  a.AddMatrix(Rows({{1, 1}, {1, 1}}));
  a.SubMatrix(Rows({{0, 1}, {2, 3}}));
  a.MulMatrixPerDouble(4);
  a.DivMatrixPerDouble(2);
  ExpectRows(a, {{4, 4}, {4, 4}});
  // The first mismatch differs in the columns only, the second in the rows only, so both counts
  // have to be compared.
  ExpectError<EMathError>([&] { a.AddMatrix(TMatrix(3, 2)); }, "Appliyng Matrix Not Same Size");
  ExpectError<EMathError>([&] { a.SubMatrix(TMatrix(2, 3)); }, "Appliyng Matrix Not Same Size");
  ExpectError<EDivByZero>([&] { a.DivMatrixPerDouble(0); }, "Evaluting Can't Complete Because Deviding By Zero");

  // s: 2 columns x 3 rows, t: 4 columns x 2 rows. Row (1,2) x t = 1*(1,0,2,1) + 2*(0,1,1,2) = (1,2,4,5);
  // (3,4) gives (3,4,10,11) and (5,6) gives (5,6,16,17).
  const TMatrix s = Rows({{1, 2}, {3, 4}, {5, 6}});
  const TMatrix t = Rows({{1, 0, 2, 1}, {0, 1, 1, 2}});
  // Starts without elements, so MulMatrix has to size the result itself: the columns of the right
  // factor and the rows of the left.
  TMatrix product(0, 0);
  product.MulMatrix(s, t);
  ExpectRows(product, {{1, 2, 4, 5}, {3, 4, 10, 11}, {5, 6, 16, 17}});
  // The left factor has 4 columns but the right one only 2 rows.
  ExpectError<EMathError>([&] { product.MulMatrix(t, t); }, "Diese Matrizen können nicht multipliziert werden");
}

TEST(TMatrix, Blocks) {
  TMatrix m(3, 3);
  m.FillMatrix(2);  // rows (1,2,3), (4,5,6), (7,8,9)
  std::unique_ptr<TMatrix> part;
  // The corners are inclusive and column first: (2, 2) to (3, 3) is the lower right block. The
  // call below, (1, 1) to (1, 2), shows the order, as it yields one column of two rows.
  m.TakeMatrixPart(2, 2, 3, 3, part);
  ASSERT_TRUE(part);
  ExpectRows(*part, {{5, 6}, {8, 9}});
  m.TakeMatrixPart(1, 1, 1, 2, part);  // recreated at the block's size
  ExpectRows(*part, {{1}, {4}});

  TMatrix target(3, 2);
  // Columns 1 to 2 of row 3, the values 7 and 8, land at column 2, row 2 of the target. Its other
  // elements keep their zeros.
  m.TakePartsOfMatrixPart(1, 3, 2, 3, 2, 2, 0, 0, target);
  ExpectRows(target, {{0, 0, 0}, {0, 7, 8}});

  TMatrix placed(3, 3);
  placed.PlaceMatrixPart(Rows({{1, 2}, {3, 4}}), 2, 2);
  // Adds to what is there instead of replacing it: 4 + 10 = 14 at (3, 3). The other three elements
  // fall beyond the edge and are dropped.
  placed.AddAndPlaceMatrixPart(Rows({{10, 10}, {10, 10}}), 3, 3);  // only (3,3) lies within
  ExpectRows(placed, {{0, 0, 0}, {0, 1, 2}, {0, 3, 14}});
}

// A x = b with A = (2,1,1; 4,3,3; 8,7,9) and x = (1,-1,2): b = (3, 7, 19).
TEST(TMatrix, TriangularSolvers) {
  for (bool pivot : {false, true}) {
    // Built anew in each round, so nothing the first solver does to its matrix can reach the
    // second. Without row swaps, elimination gives (2,1,1; 0,1,1; 0,0,2) with right side (3,1,4),
    // hence 2, -1 and 1 from the bottom up.
    TMatrix a = Rows({{2, 1, 1}, {4, 3, 3}, {8, 7, 9}});
    TMatrix x(1, 1);
    if (pivot)
      a.DreieckSolve_WithPivot(Column({3, 7, 19}), x);
    else
      a.DreieckSolve(Column({3, 7, 19}), x);
    ExpectRows(x, {{1}, {-1}, {2}}, 1e-12);
  }
  // The pivot swaps the rows of (0,1; 1,0): x = (3, 2) for b = (2, 3).
  TMatrix swap = Rows({{0, 1}, {1, 0}});
  TMatrix x(1, 1);
  swap.DreieckSolve_WithPivot(Column({2, 3}), x);
  ExpectRows(x, {{3}, {2}});
}

TEST(TMatrix, ZeroDiagonalsRaiseWithTheirIndex) {
  TMatrix x(1, 1);
  // The first column holds only zeros, so no row swap can supply a pivot. The number ending the
  // message is the one-based diagonal index.
  TMatrix zeroColumn = Rows({{0, 1, 2}, {0, 3, 4}, {0, 5, 7}});
  ExpectError<EMathError>([&] { zeroColumn.DreieckSolve_WithPivot(Column({1, 2, 3}), x); },
                          "Null-Wert in der Matrixdiagonalen 1");
  // Without pivoting the first diagonal of (0,1; 1,0) is 0.
  TMatrix swap = Rows({{0, 1}, {1, 0}});
  ExpectError<EMathError>([&] { swap.DreieckSolve(Column({2, 3}), x); }, "Null-Wert in der Matrixdiagonalen 1");
  // (1,2; 2,4): after the swap and the elimination the last diagonal is 4 - 2 * 2 ... = 0.
  TMatrix singular = Rows({{1, 2}, {2, 4}});
  ExpectError<EMathError>([&] { singular.DreieckSolve_WithPivot(Column({1, 2}), x); },
                          "Null-Wert in der Matrixdiagonalen 2");
  // Without a swap, row 2 minus twice row 1 is (0, 0), so the second diagonal vanishes here as
  // well.
  TMatrix singular2 = Rows({{1, 2}, {2, 4}});
  ExpectError<EMathError>([&] { singular2.DreieckSolve(Column({1, 2}), x); }, "Null-Wert in der Matrixdiagonalen 2");
}

TEST(TMatrix, NotSquare) {
  TMatrix x(1, 1);
  TMatrix wide(3, 2);
  ExpectError<EMathError>([&] { wide.InvertMatrix(); }, "Matrix Not Square.");
  ExpectError<EMathError>([&] { wide.InvertMatrix_LongWay(); }, "Matrix Not Square.");
  ExpectError<EMathError>([&] { wide.CholeskyPreparation(); }, "Matrix Not Square.");
  // The shape is refused even though the right-hand side is null.
  ExpectError<EMathError>([&] { wide.CholeskySolve(nullptr, x); }, "Matrix Not Square.");
  TMatrix square(2, 2);
  // The matrix itself is square here. A right-hand side whose row count differs from it is refused
  // with the same message.
  ExpectError<EMathError>([&] { square.DreieckSolve(Column({1, 2, 3}), x); }, "Matrix Not Square.");
  ExpectError<EMathError>([&] { square.DreieckSolve_WithPivot(Column({1}), x); }, "Matrix Not Square.");
  const TMatrix rhs = Column({1, 2, 3});
  ExpectError<EMathError>([&] { square.CholeskySolve(&rhs, x); }, "Matrix Not Square.");
}

// A = (4,2,2; 2,5,3; 2,3,6) = L L^T with L = (2,0,0; 1,2,0; 1,1,2). x = (1,2,3) gives
// b = (4+4+6, 2+10+9, 2+6+18) = (14, 21, 26).
TEST(TMatrix, Cholesky) {
  TMatrix a = Rows({{4, 2, 2}, {2, 5, 3}, {2, 3, 6}});
  // Replaces the matrix by its factor: the roots are 2, then 5 - 1 = 4 giving 2, then 6 - 1 - 1 =
  // 4 giving 2. Below the diagonal stand 2 / 2 = 1 twice and (3 - 1 * 1) / 2 = 1.
  a.CholeskyPreparation();
  ExpectRows(a, {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}});  // L below, L^T above the diagonal
  TMatrix x(1, 1);
  const TMatrix b = Column({14, 21, 26});
  // Needs the prepared matrix. Forward substitution gives y = (7, 7, 6), then back substitution
  // gives 3, (7 - 3) / 2 = 2 and (7 - 2 - 3) / 2 = 1.
  a.CholeskyExecution(&b, x);
  ExpectRows(x, {{1}, {2}, {3}});
  TMatrix untouched = Column({5});
  // With a null right-hand side the result keeps both its size and its value.
  a.CholeskyExecution(nullptr, untouched);
  ExpectRows(untouched, {{5}});

  TMatrix a2 = Rows({{4, 2, 2}, {2, 5, 3}, {2, 3, 6}});
  // Does the preparation and the execution in one call, so it must be given the original matrix
  // and not the factored one.
  a2.CholeskySolve(&b, x);
  ExpectRows(x, {{1}, {2}, {3}});

  TMatrix identity(3, 3);
  identity.FillMatrix(1);
  const TMatrix rhs = Column({7, -8, 9});
  identity.CholeskySolve(&rhs, x);
  ExpectRows(x, {{7}, {-8}, {9}});

  const std::string singular = "Die Matrix ist singulär und kann nicht zerlegt werden";
  const TMatrix rhs2 = Column({1, 1});
  // Both a zero and a negative value under the root must be refused, at the last diagonal element
  // in m and at the first in n.
  for (double diagonal : {0.0, -1.0}) {
    TMatrix m = Rows({{1, 0}, {0, diagonal}});
    ExpectError<EMathError>([&] { m.CholeskySolve(&rhs2, x); }, singular);
    TMatrix n = Rows({{diagonal, 0}, {0, 1}});
    ExpectError<EMathError>([&] { n.CholeskyPreparation(); }, singular);
  }
  // (1,2; 2,4) is only semi-definite: 4 - 2^2 = 0 under the root.
  TMatrix semi = Rows({{1, 2}, {2, 4}});
  ExpectError<EMathError>([&] { semi.CholeskyPreparation(); }, singular);
}

// (2,1,1; 4,3,3; 8,7,9): det = 2*6 - 1*12 + 1*4 = 4; the cofactors give the inverse
// (6,-2,0; -12,10,-2; 4,-6,2) / 4.
TEST(TMatrix, Inversions) {
  // An initializer_list only refers to its elements. They live as long as the cases array because
  // the braces stand in its own declaration; a Case returned from a function would be left with
  // dangling lists.
  struct Case {
    std::initializer_list<std::initializer_list<double>> a;
    std::initializer_list<std::initializer_list<double>> inverse;
  };
  const Case cases[] = {
      {{{2, 0}, {0, 4}}, {{0.5, 0}, {0, 0.25}}},
      {{{4, 7}, {2, 6}}, {{0.6, -0.7}, {-0.2, 0.4}}},  // (6,-7; -2,4) / 10
      {{{2, 1, 1}, {4, 3, 3}, {8, 7, 9}}, {{1.5, -0.5, 0}, {-3, 2.5, -0.5}, {1, -1.5, 0.5}}},
  };
  for (const Case& c : cases) {
    TMatrix a = Rows(c.a);
    a.InvertMatrix();
    ExpectRows(a, c.inverse, 1e-12);
    // A second copy, because the inversion overwrites its matrix and the other method needs the
    // original values.
    TMatrix b = Rows(c.a);
    b.InvertMatrix_LongWay();
    ExpectRows(b, c.inverse, 1e-12);
  }
  TMatrix swap = Rows({{0, 1}, {1, 0}});
  swap.InvertMatrix_LongWay();  // pivoting copes
  ExpectRows(swap, {{0, 1}, {1, 0}});
  TMatrix swap2 = Rows({{0, 1}, {1, 0}});
  // This matrix is invertible, but InvertMatrix swaps no rows and stops at the zero in the first
  // diagonal place.
  ExpectError<EMathError>([&] { swap2.InvertMatrix(); }, "Null-Wert in der Matrixdiagonalen 1");
  // Singular: after the first pivot the second column below is 2 - 2 * 1 = 0. The matrix stays.
  TMatrix singular = Rows({{1, 2}, {2, 4}});
  ExpectError<EMathError>([&] { singular.InvertMatrix_LongWay(); }, "Null-Wert in der Matrixdiagonalen 2");
  ExpectRows(singular, {{1, 2}, {2, 4}});
}

TEST(TMatrix, Determinants) {
  struct Case {
    const char* name;
    std::initializer_list<std::initializer_list<double>> a;
    double det;
  };
  const Case cases[] = {
      {"1 2 3 4", {{1, 2}, {3, 4}}, -2},  // 1*4 - 2*3
      {"swap", {{0, 1}, {1, 0}}, -1},
      {"zero first row", {{0, 0}, {1, 2}}, 0},
      {"three by three", {{2, 1, 1}, {4, 3, 3}, {8, 7, 9}}, 4},
      // Row 2 = 2 * row 1: after the first step rows 2 and 3 are (0,0,0), (0,-1,-2).
      {"rank two", {{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}, 0},
      // Rank one: column 2 is zero below the first row, and so is column 3 after the swap.
      {"rank one", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, 0},
      {"zero row", {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}, 0},
      {"zero column", {{0, 1, 2}, {0, 3, 4}, {0, 5, 7}}, 0},
      // 1*(5*10 - 6*8) - 2*(4*10 - 6*7) + 3*(4*8 - 5*7) = 2 + 4 - 9 = -3.
      {"dense", {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, -3},
  };
  // A singular matrix yields 0 here and no exception, unlike in the solvers. The swap case gives
  // -1 only if each row exchange flips the sign.
  for (const Case& c : cases) {
    const TMatrix a = Rows(c.a);
    EXPECT_NEAR(static_cast<double>(a.GetDeterminante()), c.det, 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(a.GetDeterminate_2()), c.det, 1e-12) << c.name;
    ExpectRows(a, c.a);  // both work on a copy
  }
}

TEST(TMatrixStream, TwoByTwoBytes) {
  const TMatrix m = Rows({{1, 2}, {3, 4}});
  core::TMemoryStream stream;
  m.SaveToStream(stream);
  const std::vector<std::uint8_t> header = {0x03, 0x4D, 0x4D, 0x45, 0x52, 0x25, 0x01, 0x01,
                                            0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  // 16 header bytes and four elements of 8 bytes each.
  ASSERT_EQ(stream.Size(), 48);
  EXPECT_EQ(std::vector<std::uint8_t>(stream.Bytes().begin(), stream.Bytes().begin() + 16), header);
  // e(1,1), e(2,1), e(1,2), e(2,2): row after row.
  stream.SetPosition(16);
  for (double expected : {1.0, 2.0, 3.0, 4.0}) EXPECT_EQ(core::ReadLE<double>(stream), expected);

  stream.SetPosition(0);
  // Larger than the stored matrix, so loading has to replace the size along with the elements.
  TMatrix loaded(5, 5);
  loaded.LoadFromStream(stream);
  ExpectRows(loaded, {{1, 2}, {3, 4}});
}

TEST(TMatrixStream, DamagedStreamsLeaveTheMatrix) {
  core::TMemoryStream good;
  Rows({{1, 2}, {3, 4}}).SaveToStream(good);
  struct Case {
    const char* name;
    // The patch overwrites bytes from this offset on. It must end within the 48 bytes of the good
    // stream, since std::copy doesn't grow the vector.
    std::size_t offset;
    std::vector<std::uint8_t> patch;
    std::int64_t size;  // -1: keep
    std::string message;
  };
  const Case cases[] = {
      {"signature", 3, {'X'}, -1, "Wrong signature of matrix"},
      {"length byte", 0, {4}, -1, "Wrong signature of matrix"},
      {"header word 9553", 4, {0x51, 0x25}, -1, "Wrong header of matrix"},
      {"version 256", 6, {0x00, 0x01}, -1, "Version of file not supported"},
      {"negative count", 8, {0xFF, 0xFF, 0xFF, 0xFF}, -1, "Wrong size of matrix"},
      {"huge count", 12, {0xFF, 0xFF, 0xFF, 0x7F}, -1, "Matrix stream too short"},
      // 2^30 x 2^30 elements: eight bytes each overflow a 64-bit size.
      {"overflowing counts", 8, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40}, -1, "Matrix stream too short"},
      {"huge empty matrix", 8, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F}, -1, "Wrong size of matrix"},
      {"truncated elements", 0, {}, 47, "Matrix stream too short"},
      {"truncated header", 0, {}, 10, "Matrix stream too short"},
  };
  for (const Case& c : cases) {
    // A fresh copy per case, so each damage is tested alone. Cutting to 47 bytes removes the last
    // byte of the last element; cutting to 10 ends inside the header.
    std::vector<std::uint8_t> bytes = good.Bytes();
    std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
    if (c.size >= 0) bytes.resize(static_cast<std::size_t>(c.size));
    core::TMemoryStream stream(bytes);
    // Its shape, one row of three, differs from the stored 2 x 2, so a load that changed the size
    // before failing would be noticed.
    TMatrix m = Rows({{7, 8, 9}});
    // Caught through the base type, so the cases are told apart by their message alone.
    ExpectError<Exception>([&] { m.LoadFromStream(stream); }, c.message);
    ExpectRows(m, {{7, 8, 9}});
  }
}

TEST(TMatrixStream, Files) {
  // The process id keeps test processes running at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("cad_geometry_matrix_" + std::to_string(::getpid()) + ".mme");
  TMatrix m(3, 2);
  m.FillMatrix(3);
  m.SaveToFile(path.string());
  EXPECT_EQ(std::filesystem::file_size(path), 16u + 6 * 8);
  TMatrix loaded(1, 1);
  loaded.LoadFromFile(path.string());
  ExpectRows(loaded, {{6, 5, 4}, {3, 2, 1}});
  std::filesystem::remove(path);
  // The file has just been removed. A failed open must raise and leave the matrix loaded before as
  // it was.
  EXPECT_THROW(loaded.LoadFromFile(path.string()), Exception);
  ExpectRows(loaded, {{6, 5, 4}, {3, 2, 1}});
}

}  // namespace
}  // namespace cad::geometry
