/*
 * Keeps a matrix of doubles as a vector of columns and offers editing, arithmetic, linear solvers,
 * inversion, determinants and binary storage. Positions passed to the cell and editing methods
 * count from 1, those passed to At from 0, both with the column first. Acol and Arow must match
 * the sizes of AItems, so a resize updates them together. The solvers overwrite the matrix with
 * its factors, and a Cholesky factor can then serve several right sides. Loading fills a separate
 * matrix and takes it over once everything has been read.
 */
#include "cad/geometry/double_matrix.h"

#include "core/base/errors.h"
#include "core/format/number_format.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <span>
#include <utility>

namespace cad::geometry {

namespace {

constexpr std::uint16_t kStreamHeaderWord = 9554;
constexpr std::uint16_t kStreamVersion = 257;
// A stored matrix without elements may still name many columns; beyond this it is damage.
constexpr std::int32_t kMaxEmptyCount = 65536;

bool DoubleEqual(long double a, long double b) { return std::fabs(b - a) < 1e-15L; }
// True when the second argument exceeds the first by at least 1e-15, so the call in
// GetDeterminate_2 asks whether q beats best.
bool DoubleGreater(long double a, long double b) { return !DoubleEqual(a, b) && b > a; }

[[noreturn]] void ThrowNullDiagonal(int aIndex) { throw EMathError(kMatrixNullDiagonal + std::to_string(aIndex)); }

}  // namespace

TMatrix::TMatrix(int x, int y) { RecreateMatrix(x, y); }

double TMatrix::getvalues(int x, int y) const {
  // A position outside the matrix reads as 0, and setvalues ignores a write there; the methods
  // that copy or place parts rely on both to clip at the edges.
  if (x < 1 || x > Acol || y < 1 || y > Arow) return 0.0;
  return AItems[x - 1][y - 1];
}

void TMatrix::setvalues(int x, int y, double aValue) {
  if (x < 1 || x > Acol || y < 1 || y > Arow) return;
  AItems[x - 1][y - 1] = aValue;
}

void TMatrix::RecreateMatrix(int x, int y) {
  // Checked before the casts, which would turn a negative count into a huge size; the old contents
  // are still intact here.
  if (x < 0 || y < 0) throw core::EArgumentOutOfRangeException();
  AItems.assign(static_cast<std::size_t>(x), std::vector<double>(static_cast<std::size_t>(y), 0.0));
  Acol = x;
  Arow = y;
}

void TMatrix::CopyFromMatrix(const TMatrix& z) {
  if (this == &z) return;
  Acol = z.Acol;
  Arow = z.Arow;
  AItems = z.AItems;
}

void TMatrix::AddRow() {
  for (auto& column : AItems) column.push_back(0.0);
  ++Arow;
}

void TMatrix::AddCOl() {
  AItems.emplace_back(static_cast<std::size_t>(Arow), 0.0);
  ++Acol;
}

void TMatrix::InsertRow(int x) {
  // Arow + 1 is ignored here, while InsertCol accepts Acol + 1 and can therefore append.
  if (x < 1 || x > Arow) return;
  for (auto& column : AItems) column.insert(column.begin() + (x - 1), 0.0);
  ++Arow;
}

void TMatrix::InsertCol(int x) {
  if (x < 1 || x > Acol + 1) return;
  AItems.insert(AItems.begin() + (x - 1), std::vector<double>(static_cast<std::size_t>(Arow), 0.0));
  ++Acol;
}

void TMatrix::DeleteRow(int x) { DeleteRows(x, x); }

void TMatrix::DeleteCol(int x) { DeleteCols(x, x); }

void TMatrix::DeleteRows(int StartDelIndex, int EndDelIndex) {
  const int from = std::min(StartDelIndex, EndDelIndex);
  // The bounds may come in either order, and the upper one is cut to the last row: with 4 rows,
  // DeleteRows(5, 2) removes rows 2 to 4 and leaves one.
  const int to = std::min(std::max(StartDelIndex, EndDelIndex), Arow);
  if (from < 1 || from > Arow) return;
  for (auto& column : AItems) column.erase(column.begin() + (from - 1), column.begin() + to);
  Arow -= to - from + 1;
}

void TMatrix::DeleteCols(int StartDelIndex, int EndDelIndex) {
  const int from = std::min(StartDelIndex, EndDelIndex);
  const int to = std::min(std::max(StartDelIndex, EndDelIndex), Acol);
  if (from < 1 || from > Acol) return;
  AItems.erase(AItems.begin() + (from - 1), AItems.begin() + to);
  Acol -= to - from + 1;
}

void TMatrix::Exchange(int x, int y, int x2, int y2) {
  const double first = getvalues(x, y);
  setvalues(x, y, getvalues(x2, y2));
  setvalues(x2, y2, first);
}

void TMatrix::ExchangeCols(int x1, int x2) {
  if (x1 < 1 || x1 > Acol || x2 < 1 || x2 > Acol) return;
  std::swap(AItems[x1 - 1], AItems[x2 - 1]);
}

void TMatrix::ExchangeRows(int y1, int y2) {
  if (y1 < 1 || y1 > Arow || y2 < 1 || y2 > Arow) return;
  SwapRows(y1 - 1, y2 - 1, 0);
}

// Takes zero-based rows, unlike ExchangeRows. aFromCol spares the columns that the caller no
// longer reads.
void TMatrix::SwapRows(int r1, int r2, int aFromCol) {
  for (int c = aFromCol; c < Acol; ++c) std::swap(AItems[c][r1], AItems[c][r2]);
}

void TMatrix::FillMatrixWithValue(double z) {
  for (auto& column : AItems) std::fill(column.begin(), column.end(), z);
}

void TMatrix::FillMatrix(int aMode) {
  const int count = Acol * Arow;
  thread_local std::mt19937 generator{std::random_device{}()};
  for (int c = 0; c < Acol; ++c) {
    for (int r = 0; r < Arow; ++r) {
      // With 3 columns and 2 rows, the second element of the second row has number 1 * 3 + 1 + 1 =
      // 5; mode 3 stores 6 - 5 + 1 = 2 there.
      const int number = r * Acol + c + 1;  // row after row, columns within a row
      switch (aMode) {
        case 0: At(c, r) = 0.0; break;
        case 1: At(c, r) = (c == r) ? 1.0 : 0.0; break;
        case 2: At(c, r) = number; break;
        case 3: At(c, r) = count - number + 1; break;
        case 4:
        case 5: At(c, r) = std::uniform_int_distribution<int>(0, count - 1)(generator); break;
        default: return;
      }
    }
  }
}

void TMatrix::FillRow(int aMode, int Row_) {
  if (aMode != 0 || Row_ < 1 || Row_ > Arow) return;
  for (auto& column : AItems) column[Row_ - 1] = 0.0;
}

void TMatrix::FillGridWithMatrix(TStringGrid* Grid, int x, int y) const {
  if (!Grid) return;
  // An offset below 0 would put the first elements before the grid's first cell; one that
  // takes a count past the largest integer names no grid.
  if (x < 0 || y < 0 || x > std::numeric_limits<int>::max() - Acol || y > std::numeric_limits<int>::max() - Arow)
    throw core::EArgumentOutOfRangeException();
  Grid->SetColCount(Acol + x);
  Grid->SetRowCount(Arow + y);
  for (int column = 1; column <= Acol; ++column)
    for (int row = 1; row <= Arow; ++row)
      Grid->SetCells(x + column - 1, y + row - 1, core::FormatFixedPrecision(At(column - 1, row - 1), 5, 8));
}

void TMatrix::AddMatrix(const TMatrix& m) {
  if (m.Acol != Acol || m.Arow != Arow) throw EMathError(kMatrixNotSameSize);
  for (int c = 0; c < Acol; ++c)
    for (int r = 0; r < Arow; ++r) At(c, r) += m.At(c, r);
}

void TMatrix::SubMatrix(const TMatrix& m) {
  if (m.Acol != Acol || m.Arow != Arow) throw EMathError(kMatrixNotSameSize);
  for (int c = 0; c < Acol; ++c)
    for (int r = 0; r < Arow; ++r) At(c, r) -= m.At(c, r);
}

void TMatrix::MulMatrixPerDouble(double z) {
  for (auto& column : AItems)
    for (double& value : column) value *= z;
}

void TMatrix::DivMatrixPerDouble(double z) {
  if (z == 0.0) throw EDivByZero(kMatrixDivByZero);
  for (auto& column : AItems)
    for (double& value : column) value /= z;
}

void TMatrix::MulMatrix(const TMatrix& s, const TMatrix& t) {
  if (s.Acol != t.Arow) throw EMathError(kMatrixNotMultipliable);
  // Built apart, so that s or t may be self.
  TMatrix product(t.Acol, s.Arow);
  for (int c = 0; c < t.Acol; ++c)
    for (int r = 0; r < s.Arow; ++r) {
      double sum = 0.0;
      for (int k = 0; k < s.Acol; ++k) sum += s.At(k, r) * t.At(c, k);
      product.At(c, r) = sum;
    }
  *this = std::move(product);
}

void TMatrix::TakeMatrixPart(int x, int y, int x1, int y1, std::unique_ptr<TMatrix>& A) const {
  // Both corners belong to the part, so x = 2 and x1 = 4 give three columns. An x1 below x - 1
  // gives a negative count, which RecreateMatrix rejects.
  const int cols = x1 - x + 1;
  const int rows = y1 - y + 1;
  if (!A)
    A = std::make_unique<TMatrix>(cols, rows);
  else if (A->Acol != cols || A->Arow != rows)
    A->RecreateMatrix(cols, rows);
  TakePartsOfMatrixPart(x, y, x1, y1, 1, 1, 0, 0, *A);
}

void TMatrix::TakePartsOfMatrixPart(int x, int y, int x1, int y1, int v, int w, int v1, int w1, TMatrix& A) const {
  for (int c = x; c <= x1; ++c)
    for (int r = y; r <= y1; ++r) A.setvalues(v + c - x, w + r - y, getvalues(c, r));
}

void TMatrix::PlaceMatrixPart(const TMatrix& A, int x, int y) {
  for (int c = 1; c <= A.Acol; ++c)
    for (int r = 1; r <= A.Arow; ++r) setvalues(x + c - 1, y + r - 1, A.At(c - 1, r - 1));
}

void TMatrix::AddAndPlaceMatrixPart(const TMatrix& A, int x, int y) {
  for (int c = 1; c <= A.Acol; ++c)
    for (int r = 1; r <= A.Arow; ++r)
      setvalues(x + c - 1, y + r - 1, getvalues(x + c - 1, y + r - 1) + A.At(c - 1, r - 1));
}

void TMatrix::RequireSquare() const {
  if (Acol != Arow) throw EMathError(kMatrixNotSquare);
}

void TMatrix::RequireSquareWith(const TMatrix& V1) const {
  // The solvers read just the first column of V1; further columns are accepted and ignored.
  if (Acol != Arow || V1.Arow != Arow || V1.Acol < 1) throw EMathError(kMatrixNotSquare);
}

void TMatrix::Substitute(const std::vector<double>& aRightSide, TMatrix& LoesV) const {
  const int n = Arow;
  std::vector<double> y(static_cast<std::size_t>(n));
  // Forward pass with the multipliers stored below the diagonal. The diagonal of that factor is an
  // implied 1, so nothing is divided.
  for (int i = 0; i < n; ++i) {
    double value = aRightSide[i];
    for (int j = 0; j < i; ++j) value -= y[j] * At(j, i);
    y[i] = value;
  }
  // LoesV may be the matrix that holds aRightSide, because the right side has been read in full
  // before this resize discards it.
  LoesV.RecreateMatrix(1, n);
  for (int i = n - 1; i >= 0; --i) {
    // The elimination loops stop before the last pivot, so a zero there is caught here.
    if (At(i, i) == 0.0) ThrowNullDiagonal(i + 1);
    double value = y[i];
    for (int j = n - 1; j > i; --j) value -= LoesV.At(0, j) * At(j, i);
    LoesV.At(0, i) = value / At(i, i);
  }
}

void TMatrix::DreieckSolve(const TMatrix& V1, TMatrix& LoesV) {
  RequireSquareWith(V1);
  const int n = Arow;
  // Rows (2, 1) and (4, 5) with right side (3, 9): the multiplier is 4 / 2 = 2, the last pivot 5 -
  // 2 * 1 = 3, and Substitute gets y = (3, 3) and the solution (1, 1). Self then holds the
  // factors, so a second call would solve a different system.
  for (int k = 0; k < n - 1; ++k) {
    // No rows are exchanged, so a zero here raises even where the system has a solution, and self
    // keeps the steps done so far.
    if (At(k, k) == 0.0) ThrowNullDiagonal(k + 1);
    for (int i = k + 1; i < n; ++i) {
      const double f = At(k, i) / At(k, k);
      At(k, i) = f;  // the multiplier is kept in place
      for (int j = k + 1; j < Acol; ++j) At(j, i) -= f * At(j, k);
    }
  }
  Substitute(V1.AItems[0], LoesV);
}

void TMatrix::DreieckSolve_WithPivot(const TMatrix& V1, TMatrix& LoesV) {
  RequireSquareWith(V1);
  const int n = Arow;
  std::vector<int> order(static_cast<std::size_t>(n));  // the row permutation P as an index list
  for (int i = 0; i < n; ++i) order[i] = i;
  for (int k = 0; k < n - 1; ++k) {
    int p = k;
    double best = 0.0;
    for (int r = k; r < n; ++r)
      if (std::fabs(At(k, r)) > best) {
        best = std::fabs(At(k, r));
        p = r;
      }
    if (p != k) {
      // Whole rows move, including the multipliers left of column k, so that the stored factor
      // stays in step with order.
      SwapRows(k, p, 0);
      std::swap(order[k], order[p]);
    }
    if (At(k, k) == 0.0) ThrowNullDiagonal(k + 1);
    for (int i = k + 1; i < n; ++i) {
      const double f = At(k, i) / At(k, k);
      At(k, i) = f;
      for (int j = k + 1; j < Acol; ++j) At(j, i) -= f * At(j, k);
    }
  }
  std::vector<double> b(static_cast<std::size_t>(n));
  // Rows (0, 1) and (1, 0) with right side (5, 7) end with order (1, 0), so b is (7, 5), which is
  // also the solution.
  for (int i = 0; i < n; ++i) b[i] = V1.At(0, order[i]);
  Substitute(b, LoesV);
}

void TMatrix::CholeskyPreparation() {
  RequireSquare();
  const int n = Arow;
  // Which elements of the factor are non-zero, so that their products can be skipped.
  std::vector<std::vector<bool>> flag(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n)));
  // Input is taken from the diagonal and below it; what stood above is overwritten unread.
  for (int i = 0; i < n; ++i) {
    double d = At(i, i);
    for (int j = 0; j < i; ++j)
      if (flag[j][i]) d -= At(j, i) * At(j, i);
    // The negated comparison also rejects a NaN pivot. By the time this raises, earlier columns
    // already hold parts of the factor.
    if (!(d >= 1e-8)) throw EMathError(kMatrixSingular);
    // Rows (4, 2) and (2, 5) give the first pivot 2, the element 2 / 2 = 1 below it and the second
    // pivot sqrt(5 - 1) = 2.
    At(i, i) = std::sqrt(d);
    for (int r = i + 1; r < n; ++r) {
      double s = 0.0;
      for (int j = 0; j < i; ++j)
        if (flag[j][i] && flag[j][r]) s += At(j, r) * At(j, i);
      At(i, r) = (At(i, r) - s) * (1.0 / At(i, i));
      // An element no larger than 1e-12 stays stored but is left out of later products.
      flag[i][r] = std::fabs(At(i, r)) > 1e-12;
      At(r, i) = At(i, r);  // mirrored: L below, L transposed above the diagonal
    }
  }
}

// Needs the mirrored factor that CholeskyPreparation or CholeskySolve left in self. As long as
// LoesV is another matrix the factor is unchanged, so this can run once for each right side. With
// factor rows (2, 1) and (1, 2) and right side (8, 12), y is (4, 4) and the solution (1, 2).
void TMatrix::CholeskyExecution(const TMatrix* V1, TMatrix& LoesV) {
  if (V1 == nullptr) return;
  RequireSquareWith(*V1);
  const int n = Arow;
  std::vector<double> y(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double value = V1->At(0, i);
    for (int j = 0; j < i; ++j) value -= y[j] * At(j, i);
    y[i] = value / At(i, i);
  }
  LoesV.RecreateMatrix(1, n);
  for (int i = n - 1; i >= 0; --i) {
    double value = y[i];
    for (int j = n - 1; j > i; --j) value -= LoesV.At(0, j) * At(j, i);
    LoesV.At(0, i) = value / At(i, i);
  }
}

// Factors self in place and then solves; a null V1 stops after the factoring. Further right sides
// belong to CholeskyExecution, since a second call here would factor the factor.
void TMatrix::CholeskySolve(const TMatrix* V1, TMatrix& LoesV, std::intptr_t ProgressHandle) {
  if (V1 != nullptr)
    RequireSquareWith(*V1);
  else
    RequireSquare();
  const int n = Arow;
  for (int i = 0; i < n; ++i) {
    double s = 0.0;
    for (int j = 0; j < i; ++j) s += At(j, i) * At(j, i);
    if (At(i, i) < s || std::fabs(s - At(i, i)) < 1e-8) throw EMathError(kMatrixSingular);
    At(i, i) = std::sqrt(At(i, i) - s);
    for (int r = i + 1; r < n; ++r) {
      double sum = 0.0;
      for (int j = 0; j < i; ++j) sum += At(j, r) * At(j, i);
      At(i, r) = (At(i, r) - sum) * (1.0 / At(i, i));
      At(r, i) = At(i, r);
    }
  }
  CholeskyExecution(V1, LoesV);
}

// Works in place without a pivot search, so a zero on the diagonal raises and leaves self partly
// changed. Rows (1, 2) and (3, 4) become (1, 2) and (-3, -2) after the first step, then (-2, 1)
// and (1.5, -0.5), the inverse.
void TMatrix::InvertMatrix() {
  RequireSquare();
  const int n = Arow;
  // The exchange method: row and column k trade places with the unknown k.
  for (int k = 0; k < n; ++k) {
    if (At(k, k) == 0.0) ThrowNullDiagonal(k + 1);
    const double p = 1.0 / At(k, k);
    for (int j = 0; j < n; ++j) {
      if (j == k || At(k, j) == 0.0) continue;
      At(k, j) = -At(k, j) * p;
      for (int i = 0; i < n; ++i)
        if (i != k && At(i, k) != 0.0) At(i, j) = At(k, j) * At(i, k) + At(i, j);
    }
    // The pivot and row k are scaled last, because the updates above need the old values of row k.
    At(k, k) = p;
    for (int i = 0; i < n; ++i)
      if (i != k && At(i, k) != 0.0) At(i, k) = At(i, k) * At(k, k);
  }
}

void TMatrix::InvertMatrix_LongWay() {
  RequireSquare();
  const int n = Arow;
  // Worked on a copy: a singular matrix raises and leaves self as it was.
  TMatrix work(*this);
  for (int i = 0; i < n; ++i) work.AItems.emplace_back(static_cast<std::size_t>(n), 0.0);
  // Acol has to cover the right half before the loop, as SwapRows takes its end from it.
  work.Acol = 2 * n;
  for (int i = 0; i < n; ++i) work.At(n + i, i) = 1.0;
  for (int k = 0; k < n; ++k) {
    int p = k;
    double best = std::fabs(work.At(k, k));
    for (int r = k + 1; r < n; ++r)
      if (std::fabs(work.At(k, r)) > best) {
        best = std::fabs(work.At(k, r));
        p = r;
      }
    if (best == 0.0) ThrowNullDiagonal(k + 1);
    const double scale = 1.0 / work.At(k, p);
    if (p != k) work.SwapRows(k, p, k);
    // From here on the diagonal counts as 1 and the elements below it as 0, though neither is
    // written; the back substitution does not read them.
    for (int c = k + 1; c < 2 * n; ++c) work.At(c, k) *= scale;
    for (int r = k + 1; r < n; ++r)
      for (int c = k + 1; c < 2 * n; ++c) work.At(c, r) -= work.At(c, k) * work.At(k, r);
  }
  for (int c = n; c < 2 * n; ++c)
    for (int r = n - 1; r >= 0; --r) {
      double value = work.At(c, r);
      for (int j = r + 1; j < n; ++j) value -= work.At(c, j) * work.At(j, r);
      work.At(c, r) = value;
    }
  AItems.assign(std::make_move_iterator(work.AItems.begin() + n), std::make_move_iterator(work.AItems.end()));
}

void TMatrix::Triangularise() {
  ReverseBit = false;
  for (int k = 0; k < Arow - 1; ++k) {
    if (At(k, k) == 0.0) {
      int j = k + 1;
      while (j < Arow && At(k, j) == 0.0) ++j;
      if (j < Arow)
        SwapRows(k, j, 0);
      else if (k + 1 < Acol)
        std::swap(AItems[k], AItems[k + 1]);
      // An exchange of two rows or two columns flips the sign of the determinant.
      ReverseBit = !ReverseBit;
      // Column k is zero from row k down: the matrix is singular, its determinant 0.
      if (At(k, k) == 0.0) return;
    }
    for (int r = k + 1; r < Arow; ++r) {
      const double f = -At(k, r) / At(k, k);  // taken before column k is eliminated
      for (int c = k; c < Acol; ++c) At(c, r) += At(c, k) * f;
    }
  }
}

long double TMatrix::GetDeterminante() const {
  TMatrix copy(*this);
  if (Acol >= Arow) copy.Triangularise();
  long double result = 1.0L;
  // Rows (0, 2) and (3, 4) are swapped into (3, 4) and (0, 2), so the product 6 is returned as -6.
  // An empty matrix gives 1.
  for (int i = 0; i < std::min(Acol, Arow); ++i) result *= copy.At(i, i);
  return copy.ReverseBit ? -result : result;
}

long double TMatrix::GetDeterminate_2() const {
  // The storage's first index acts as the row: this is the determinant of the transpose.
  std::vector<std::vector<long double>> a(static_cast<std::size_t>(Acol));
  for (int c = 0; c < Acol; ++c) a[c].assign(AItems[c].begin(), AItems[c].end());
  const int n = Arow;
  if (Acol < 1 || n < 1) return 1.0L;
  long double det = 1.0L;
  for (int k = 0; k < Acol - 1; ++k) {
    long double best = 0.0L;
    int chosen = 0;
    for (int i = k; i < Acol; ++i) {
      long double sum = 0.0L;
      // The sum starts at k because the elements before it hold old multipliers.
      for (int c = k; c < n; ++c) sum += std::fabs(a[i][c]);
      if (sum == 0.0L) return 0.0L;  // a zero row
      // Weighing an element against the rest of its row keeps a row from winning by scale alone:
      // (1, 100) gives 1/101 and (1, 1) gives 1/2, so the second is chosen and the result is -(1 *
      // 99) = -99.
      const long double q = std::fabs(a[i][k]) / sum;
      if (DoubleGreater(best, q)) {
        best = q;
        chosen = i;
      }
    }
    // If no q beat 0, chosen still holds its starting value, so this return must come before the
    // swap.
    if (DoubleEqual(best, 0.0L)) return 0.0L;
    if (chosen != k) {
      det = -det;
      std::swap(a[k], a[chosen]);
    }
    if (DoubleEqual(a[k][k], 0.0L)) return 0.0L;
    det *= a[k][k];
    for (int i = k + 1; i < Acol; ++i) {
      a[i][k] /= a[k][k];
      for (int c = k + 1; c < n; ++c) a[i][c] -= a[i][k] * a[k][c];
    }
  }
  return det * a[Acol - 1][n - 1];
}

void TMatrix::SaveToStream(core::TMemoryStream& AStream) const {
  const std::uint8_t signature[4] = {3, 'M', 'M', 'E'};
  // The header takes 4 + 2 + 2 + 4 + 4 = 16 bytes, the minimum LoadFromStream asks for. Elements
  // follow row by row at 8 bytes each, so a 2 by 3 matrix fills 64 bytes.
  AStream.Write(signature, sizeof signature);
  core::WriteLE<std::uint16_t>(AStream, kStreamHeaderWord);
  core::WriteLE<std::uint16_t>(AStream, kStreamVersion);
  core::WriteLE<std::int32_t>(AStream, Acol);
  core::WriteLE<std::int32_t>(AStream, Arow);
  for (int r = 0; r < Arow; ++r)
    for (int c = 0; c < Acol; ++c) core::WriteLE<double>(AStream, At(c, r));
}

void TMatrix::LoadFromStream(core::TMemoryStream& AStream) {
  if (AStream.Remaining() < 16) throw Exception(kMatrixStreamTooShort);
  std::uint8_t signature[4];
  AStream.ReadBuffer(signature, sizeof signature);
  const auto headerWord = core::ReadLE<std::uint16_t>(AStream);
  const auto version = core::ReadLE<std::uint16_t>(AStream);
  const auto cols = core::ReadLE<std::int32_t>(AStream);
  const auto rows = core::ReadLE<std::int32_t>(AStream);
  if (std::memcmp(signature, "\x03MME", 4) != 0) throw Exception(kMatrixWrongSignature);
  if (headerWord != kStreamHeaderWord) throw Exception(kMatrixWrongHeader);
  if (version != kStreamVersion) throw Exception(kMatrixWrongVersion);
  if (cols < 0 || rows < 0) throw Exception(kMatrixWrongSize);
  // Widened first: 65536 by 65536 would already overflow 32 bits.
  const std::int64_t elements = static_cast<std::int64_t>(cols) * rows;
  // With 0 rows the element count puts no limit on the columns, yet RecreateMatrix makes one
  // vector for each of them.
  if (elements == 0 && (cols > kMaxEmptyCount || rows > kMaxEmptyCount)) throw Exception(kMatrixWrongSize);
  // Tested before anything is allocated, so counts that the remaining bytes cannot fill reserve no
  // memory.
  if (elements > AStream.Remaining() / 8) throw Exception(kMatrixStreamTooShort);
  // A read that fails leaves self as it was, though the stream position has moved. Bytes after the
  // last element stay unread.
  TMatrix loaded(cols, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) loaded.At(c, r) = core::ReadLE<double>(AStream);
  *this = std::move(loaded);
}

void TMatrix::SaveToFile(const std::string& Name) const {
  // The whole image is built in memory before the file is touched.
  core::TMemoryStream stream;
  SaveToStream(stream);
  try {
    platform::WriteFileAtomically(Name, std::span(stream.Bytes().data(), static_cast<std::size_t>(stream.Size())));
  } catch (const platform::EAtomicWriteError& e) {
    throw Exception(e.what());
  }
}

void TMatrix::LoadFromFile(const std::string& Name) {
  std::ifstream file(Name, std::ios::binary);
  if (!file) throw Exception("Cannot open file \"" + Name + "\"");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  core::TMemoryStream stream(std::move(bytes));
  LoadFromStream(stream);
}

}  // namespace cad::geometry
